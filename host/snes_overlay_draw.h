// Overlay drawing for the host's panels: scaled, blended panel blits and the
// nearest-neighbour upscale of a frozen frame. Least form until the host services
// are built: the calls draw nothing (no panel is ever shown in this build).
#pragma once

#include <cstdint>

void snes_ovl_upscale_frame(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *src, int src_pitch,
                            int src_w, int src_h);
void snes_ovl_blit_panel_rect(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *panel, int panel_w,
                              int panel_h, int x, int y, int w, int h);
void snes_ovl_blit_panel(uint32_t *dst, int dst_pitch, int dst_w, int dst_h, const uint32_t *panel, int panel_w,
                         int panel_h);
