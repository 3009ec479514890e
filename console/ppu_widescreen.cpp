// Widescreen settings of the picture unit (least form, see ppu_widescreen.h). Called
// by the host's frame preparation.
#include "console/ppu_widescreen.h"

#include "console/ppu.h"

void PpuSetExtraSpace(Ppu *ppu, uint16_t extra) {
  if (!ppu) return;
  uint16_t e = extra > 272 ? 272 : extra;
  ppu->extra_space = e;
  ppu->extra_left = ppu->extra_right = e;
  ppu->render_extent_left = ppu->render_extent_right = e;
  ppu->view_anchor = 0;
  ppu->oam_full_x_on = 0;
}

void PpuSetWidescreenBg3Widen(Ppu *, bool) {}

int PpuSetWidescreenLineEnhancer(Ppu *, PpuWidescreenLineEnhancer, void *) { return 0; }
