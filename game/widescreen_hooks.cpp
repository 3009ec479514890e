// The spawn-stream widening hooks: empty until the host that widens the picture fills
// them at start-up.
#include "game/widescreen_hooks.h"

K3WsSpawnHooks g_k3_ws_spawn_hooks;
