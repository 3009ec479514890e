// Rewind (least form, see snes_rewind.h). Called by the presentation and the main loop.
#include "host/snes_rewind.h"

static int s_host_enabled;
static int s_depth = 0;
static int s_interval = 0;

int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

void snes_rewind_set_defaults(int enabled, int depth, int interval) {
  s_host_enabled = enabled != 0;
  if (depth > 0) s_depth = depth;
  if (interval > 0) s_interval = interval;
}
void snes_rewind_configure() {}
void snes_rewind_shutdown() {}
int snes_rewind_enabled() { return 0; }
void snes_rewind_note_frame() {}
void snes_rewind_note_framebuffer(const uint32_t *, int, int) {}
int snes_rewind_open() { return 0; }
int snes_rewind_is_open() { return 0; }
int snes_rewind_step(int) { return 0; }
void snes_rewind_commit() {}
void snes_rewind_close() {}
