// Widescreen configuration (least form, see k3_widescreen_plugin.h). Called by the
// game's frame function and its begin-frame hook.
#include "host/k3_widescreen_plugin.h"

void k3_install_oam_observers() {}
void K3ConfigureWsHud() {}
void K3ConfigureWsBgMargins() {}
