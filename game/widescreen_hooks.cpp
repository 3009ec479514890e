// The widening hooks of the spawn stream and of the objects' on-screen windows: empty
// until the host that widens the picture fills them at start-up.
#include "game/widescreen_hooks.h"

K3WsSpawnHooks g_k3_ws_spawn_hooks;
K3WsObjWinHooks g_k3_ws_obj_win_hooks;
