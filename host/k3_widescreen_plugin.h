// Widescreen configuration of this game: the sprite-X observers, the HUD bands and
// background margins set for each scene, and the widescreen feature's registration
// with the mod runtime. Least form until widescreen is built: nothing is observed and
// no band or margin is set, so the game shows its native view.
#pragma once

// Run at the start of every game frame and of the HUD set-up.
void k3_install_oam_observers();
// Called once per captured frame by the game's begin-frame hook, in this order.
void K3ConfigureWsHud();
void K3ConfigureWsBgMargins();
