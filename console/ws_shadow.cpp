// The shadow tilemap (least form): no layer is ever active, so VRAM writes are not
// captured. The picture unit's VRAM data port calls the capture hook.
#include "console/ws_shadow.h"

void WsShadowOnVramWrite(uint16_t address, uint16_t word) {
  (void)address;
  (void)word;
}
void WsShadowReset() {}
