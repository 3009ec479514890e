// Widescreen configuration of this game: the capture of the Cx4's 16-bit sprite X
// positions (a Cx4 RAM-write observer and the DMA OAM hook), the HUD band and the
// arena's elastic band set for each frame, and the background margins (the shared
// world provider, the stage-$0D column bands, the stage-0 room and the fixed-camera
// arenas). Called by the game's frame function and its begin-frame hook.
#pragma once

#include <cstdint>

// Run at the start of every game frame and of the HUD set-up: (re)installs the
// observers while the Cx4 program of the supported ROM is present.
void k3_install_oam_observers();
// Called once per captured frame by the game's begin-frame hook, in this order.
void K3ConfigureWsHud();
void K3ConfigureWsBgMargins();

// Observers (public for the tests): a Cx4 data-RAM write and a DMA write of a sprite's X/Y word.
void k3_cx4_ram_written(void *ctx, uint32_t program_position, uint32_t offset, uint32_t lane, uint32_t value);
void k3_oam_xy_uploaded(uint8_t bank, uint16_t address, int sprite_index, uint8_t b_address, int channel);
// Margin filter of the stage-0 room: the word when its tile number is 768 or more, else 0.
uint16_t k3_tolmak_margin_tile(void *ctx, uint16_t index, uint16_t word);
// The Cx4 program of the supported ROM was recognised by the last observer install.
bool k3_ws_cx4_oam_supported();

// The Cx4 sprites' full X positions (128 entries) and their valid bits (128 bits), kept
// with snapshots so a loaded one shows wide sprites from its first frame.
int16_t *k3_ws_cx4_oam_x();
uint8_t *k3_ws_cx4_oam_valid();
