// Shadow tilemap in its least form: VRAM writes are not mirrored anywhere.
#include "console/ws_shadow.h"

void WsShadowOnVramWrite(uint16_t, uint16_t) {}
