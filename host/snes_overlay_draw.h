// Overlay drawing for the host's panels: a small software library over caller-owned
// ARGB images (0xAARRGGBB, pitch = width for the primitives) with the 8x8 glyphs,
// round button icons, the nearest-neighbour upscale of a frozen frame and the scaled,
// alpha-blended panel blit. No state; everything is clipped to the image. Called by
// the presentation, the on-screen display, the save-state browser and rewind.
#pragma once

#include <cstdint>

// Glyphs of the characters 32..126, 8 bytes each (row r top-down, bit b = column b from
// the left). The panels use the first 59 (' '..'Z') as FONT8.
extern const uint8_t FONT8X8[95][8];
extern const uint8_t (*const FONT8)[8];

void snes_ovl_fill_rect(uint32_t *pixels, int width, int height, int x, int y, int w, int h, uint32_t colour);
void snes_ovl_stroke_rect(uint32_t *pixels, int width, int height, int x, int y, int w, int h, uint32_t colour);
void snes_ovl_fill_disc(uint32_t *pixels, int width, int height, int cx, int cy, int r, uint32_t colour);
// Lower-case letters draw as upper case; bytes outside ' '..'Z' draw as '?'.
void snes_ovl_draw_char(uint32_t *pixels, int width, int height, int x, int y, char ch, uint32_t colour, int scale);
void snes_ovl_draw_text(uint32_t *pixels, int width, int height, int x, int y, const char *text, uint32_t colour,
                        int scale);
// The 19x19 round button icon with a letter.
void snes_ovl_draw_button(uint32_t *pixels, int width, int height, int x, int y, char letter, uint32_t colour);

// Destination pitches in bytes.
void snes_ovl_upscale_frame(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *src, int src_pitch,
                            int src_w, int src_h);
void snes_ovl_blit_panel_rect(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *panel, int panel_w,
                              int panel_h, int x, int y, int w, int h);
// Fits the panel into the destination keeping its aspect ratio, centred.
void snes_ovl_blit_panel(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *panel, int panel_w,
                         int panel_h);
