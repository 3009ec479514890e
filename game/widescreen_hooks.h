// Hooks by which the host widens the spawn stream of $00:DE3A and the horizontal
// windows of the objects' on-screen tests with a widened picture. Each takes a 16-bit
// value (zero-extended); the caller uses the low 16 bits of the result. The host that
// widens the picture fills `g_k3_ws_spawn_hooks` and `g_k3_ws_obj_win_hooks` at
// start-up; an empty entry leaves the value unchanged (no widening).
#pragma once

#include <cstdint>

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
  uint32_t (*add)(uint32_t value);    // margin of a horizontal window (ADC operand)
  uint32_t (*limit)(uint32_t value);  // limit of the same window (CMP operand)
};
extern K3WsObjWinHooks g_k3_ws_obj_win_hooks;

// Margin of an object's horizontal window: $0020, $0040, $0060 or $0080 unwidened.
inline uint32_t K3WsObjWinAdd(uint32_t value) {
  return g_k3_ws_obj_win_hooks.add ? g_k3_ws_obj_win_hooks.add(value) : value;
}
// Limit of the same window: $0140, $0180 or $01C0 unwidened.
inline uint32_t K3WsObjWinLimit(uint32_t value) {
  return g_k3_ws_obj_win_hooks.limit ? g_k3_ws_obj_win_hooks.limit(value) : value;
}
