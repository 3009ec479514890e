// The on-screen display (least form, see snes_osd.h). Called by the presentation.
#include "host/snes_osd.h"

static int Nothing(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

int snes_osd_image(const uint32_t **pixels, int *width, int *height) { return Nothing(pixels, width, height); }
int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height) { return Nothing(pixels, width, height); }
void snes_osd_present_done() {}
