// Widescreen ROM patches (least form, see k3_ws_patches.h).
#include "host/k3_ws_patches.h"

void K3WsRomPatchesFrame() {}
