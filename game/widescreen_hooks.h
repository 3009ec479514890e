// Hooks by which the host widens the spawn stream of $00:DE3A and the horizontal object
// windows of bank 02 with a widened picture. Each takes a 16-bit value (zero-extended);
// the caller uses the low 16 bits of the result. The host that widens the picture fills
// `g_k3_ws_spawn_hooks` and `g_k3_ws_obj_win_hooks` at start-up; an empty entry leaves
// the value unchanged (no widening).
#pragma once

struct K3WsSpawnHooks {
  int (*left)(int x);       // left edge of the column scan when the camera moves left
  int (*right_add)(int x);  // added to the camera X for the column scan to the right
  int (*grid_pad)(int x);   // subtracted from the camera X for a row scan's first column
  int (*columns)(int x);    // columns of a row scan
};
extern K3WsSpawnHooks g_k3_ws_spawn_hooks;

// Left edge of the column scan when the camera moves left: the camera X.
inline int K3WsSpawnStreamLeft(int x) { return g_k3_ws_spawn_hooks.left ? g_k3_ws_spawn_hooks.left(x) : x; }
// Added to the camera X for the column scan when the camera moves right: $0100.
inline int K3WsSpawnStreamRightAdd(int x) {
  return g_k3_ws_spawn_hooks.right_add ? g_k3_ws_spawn_hooks.right_add(x) : x;
}
// Subtracted from the camera X for the first column of a row scan: $0020.
inline int K3WsSpawnStreamGridPad(int x) { return g_k3_ws_spawn_hooks.grid_pad ? g_k3_ws_spawn_hooks.grid_pad(x) : x; }
// Columns of a row scan: $000A.
inline int K3WsSpawnStreamColumns(int x) { return g_k3_ws_spawn_hooks.columns ? g_k3_ws_spawn_hooks.columns(x) : x; }

struct K3WsObjWinHooks {
  int (*add)(int value);    // margin of a horizontal object window (the record at D of g_cpu decides)
  int (*limit)(int value);  // limit of the same window
};
extern K3WsObjWinHooks g_k3_ws_obj_win_hooks;

// Margin of a horizontal object window ($0020, $0040, $0060 or $0080 unwidened).
inline int K3WsObjWinAdd(int value) { return g_k3_ws_obj_win_hooks.add ? g_k3_ws_obj_win_hooks.add(value) : value; }
// Limit of a horizontal object window ($0140, $0180 or $01C0 unwidened).
inline int K3WsObjWinLimit(int value) {
  return g_k3_ws_obj_win_hooks.limit ? g_k3_ws_obj_win_hooks.limit(value) : value;
}
