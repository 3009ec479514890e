// Overlay drawing (least form, see snes_overlay_draw.h). Called by the presentation.
#include "host/snes_overlay_draw.h"

void snes_ovl_upscale_frame(uint32_t *, int, int, int, const uint32_t *, int, int, int) {}
void snes_ovl_blit_panel_rect(uint32_t *, int, int, int, const uint32_t *, int, int, int, int, int, int) {}
void snes_ovl_blit_panel(uint32_t *, int, int, int, const uint32_t *, int, int) {}
