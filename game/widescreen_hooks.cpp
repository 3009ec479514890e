// The least form of the spawn-stream widening hooks: no widening. A host that widens
// the picture links its own definitions, which take precedence over these.
#include "game/widescreen_hooks.h"

__attribute__((weak)) int K3WsSpawnStreamLeft(int x) { return x; }
__attribute__((weak)) int K3WsSpawnStreamRightAdd(int x) { return x; }
__attribute__((weak)) int K3WsSpawnStreamGridPad(int x) { return x; }
__attribute__((weak)) int K3WsSpawnStreamColumns(int x) { return x; }
