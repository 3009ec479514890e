// The variant selector: a band over the top of the picture, shown while the active
// content variant's work-RAM test holds (a title screen, say), in which the player
// picks another variant of the same selector group and one of its three save
// profiles. It filters the pad word on its way to the game (browsing buttons are kept
// from the game) and records a confirmed choice for the host to collect. Main thread.
#pragma once

#include <cstdint>

struct SnesVariant;

// Rebuilds the group, highlights the active variant and its profile, and clears the
// pending switch and the consumed buttons. Call after a variant is prepared.
void snes_variant_selector_sync();
// Once per frame with the pad word (bits 0-11: B Y Select Start Up Down Left Right A
// X L R) and the 128 KiB of work RAM; returns the word the game gets.
uint32_t snes_variant_selector_filter_input(uint32_t pad, const uint8_t *wram);
// 1 and the confirmed variant and profile (either output may be null) when a switch
// is pending, which it clears; else 0.
int snes_variant_selector_take_switch(SnesVariant **out_variant, int *out_profile);
int snes_variant_selector_visible();
int snes_variant_selector_highlight_index();
int snes_variant_selector_highlight_profile();
// Draws the band into a frame of 32-bit pixels.
void snes_variant_selector_draw(uint32_t *pixels, int pitch_bytes, int width, int height);
