// Rewind (least form, see snes_rewind.h). Called by the presentation.
#include "host/snes_rewind.h"

int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}
