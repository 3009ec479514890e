// The on-screen display (least form, see snes_osd.h). Called by the presentation and
// by the main loop's commands.
#include "host/snes_osd.h"

static int s_fps_visible;
static int s_turbo;
static int s_volume = 100;

static int Nothing(const uint32_t **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

int snes_osd_image(const uint32_t **pixels, int *width, int *height) { return Nothing(pixels, width, height); }
int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height) { return Nothing(pixels, width, height); }
void snes_osd_present_done() {}

void snes_osd_toggle_fps() { s_fps_visible = !s_fps_visible; }
void snes_osd_set_fps_visible(int on) { s_fps_visible = on != 0; }
int snes_osd_fps_visible() { return s_fps_visible; }
void snes_osd_note_frame() {}
void snes_osd_set_turbo(int on) { s_turbo = on != 0; }
int snes_osd_turbo() { return s_turbo; }
void snes_osd_note_volume(int percent) { s_volume = percent < 0 ? 0 : percent > 100 ? 100 : percent; }
int snes_osd_volume() { return s_volume; }
