// The game's background world provider for widened frames: recognises the ordinary
// side-scrolling scenes from the picture unit's registers, tells the shadow tilemap
// where BG1 and BG2 stand in the room, and supplies the margin tiles straight from
// the room's layout in work RAM and the block graphics in ROM. It also runs the
// shadow tilemap's frame update every frame. The game binding calls
// Krv23ConfigureWsBgMargins once per captured frame. Main thread only.
#pragma once

#include <cstdint>

struct Snes;
struct Ppu;

// Per-frame set-up with the host's widescreen-active flag.
void Krv23ConfigureWsBgMargins(Snes *snes, Ppu *ppu, uint8_t *wram, uint8_t widescreen_active);
// The same with BG1's right repeat edge (world pixels, 0 none) and BG2's source-canvas switch.
void Krv23ConfigureWsBgMarginsForRoom(Snes *snes, Ppu *ppu, uint8_t *wram, uint8_t widescreen_active,
                                      uint16_t bg1_repeat_right, uint8_t bg2_source_canvas);

// The provider installed in the shadow tilemap; ctx is the layer's stream row
// (ws_world_stream of 0 for BG1, 1 for BG2).
int ws_world_provider(void *ctx, int column, int row, uint16_t *out);
void *ws_world_stream(int layer);
// The room's tilemap word of a layer (0 BG1, 1 BG2) at world pixel (x, y), from the
// work RAM and ROM of the last set-up call.
uint16_t ws_world_tile(int layer, uint32_t x, uint32_t y);
// The block column at world pixel (x, y) is part of a door (BG1).
uint8_t ws_world_door_body(uint32_t x, uint32_t y);
