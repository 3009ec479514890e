// Widescreen configuration of this game: the sprite-X observers, the HUD bands and
// background margins set for each scene, and the widescreen feature's registration
// with the mod runtime. Least form until widescreen is built: nothing is observed and
// no band or margin is set, so the game shows its native view.
#pragma once

#include <cstdint>

// Run at the start of every game frame and of the HUD set-up.
void k3_install_oam_observers();
// Called once per captured frame by the game's begin-frame hook, in this order.
void K3ConfigureWsHud();
void K3ConfigureWsBgMargins();

// The Cx4 sprites' full X positions (128 entries) and their valid bits (128 bits), kept
// with snapshots so a loaded one shows wide sprites from its first frame.
int16_t *k3_ws_cx4_oam_x();
uint8_t *k3_ws_cx4_oam_valid();
