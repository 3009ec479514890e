// The save-state browser (least form, see snes_savestate_menu.h). Called by the presentation.
#include "host/snes_savestate_menu.h"

int snes_savestate_menu_overlay_image(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}
