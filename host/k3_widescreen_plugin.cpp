// Widescreen configuration (least form, see k3_widescreen_plugin.h). Called by the
// game's frame function and its begin-frame hook.
#include "host/k3_widescreen_plugin.h"

void k3_install_oam_observers() {}
void K3ConfigureWsHud() {}
void K3ConfigureWsBgMargins() {}

static int16_t s_cx4_oam_x[128];
static uint8_t s_cx4_oam_valid[16];
int16_t *k3_ws_cx4_oam_x() { return s_cx4_oam_x; }
uint8_t *k3_ws_cx4_oam_valid() { return s_cx4_oam_valid; }
