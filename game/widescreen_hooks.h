// Hooks by which the host widens the game's decisions for a widened picture: the
// spawn stream of $00:DE3A, the object windows and the landing camera. Each takes a
// 16-bit value (zero-extended); the caller uses the low 16 bits of the result. The
// host that widens the picture fills `g_k3_ws_spawn_hooks` at start-up; an empty
// entry leaves the value unchanged (no widening).
#pragma once

struct K3WsSpawnHooks {
  int (*left)(int x);       // left edge of the column scan when the camera moves left
  int (*right_add)(int x);  // added to the camera X for the column scan to the right
  int (*grid_pad)(int x);   // subtracted from the camera X for a row scan's first column
  int (*columns)(int x);    // columns of a row scan
  int (*obj_win_add)(int v);       // an on-screen margin of the running object's handler
  int (*obj_win_limit)(int v);     // an on-screen window limit of the running object's handler
  int (*landing_camera_y)(int y);  // the camera Y of a landing sequence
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
// An on-screen margin and window limit relative to the camera X at $1E5D.
inline int K3WsObjWinAdd(int v) { return g_k3_ws_spawn_hooks.obj_win_add ? g_k3_ws_spawn_hooks.obj_win_add(v) : v; }
inline int K3WsObjWinLimit(int v) {
  return g_k3_ws_spawn_hooks.obj_win_limit ? g_k3_ws_spawn_hooks.obj_win_limit(v) : v;
}
// The camera Y ($1E60) a landing sequence frames.
inline int K3HunterLandingCameraY(int y) {
  return g_k3_ws_spawn_hooks.landing_camera_y ? g_k3_ws_spawn_hooks.landing_camera_y(y) : y;
}
