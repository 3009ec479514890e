// Least form of the host's run-ahead (see snes_runahead.h). Called by the main loop,
// its commands and the runtime's sound glue.
#include "host/snes_runahead.h"

#include <cstdio>
#include <cstdlib>

static int s_frames;
static SnesRunaheadCapture s_capture;
static const uint32_t *s_capture_context;

static void SetFrames(int frames) {
  if (frames < 0) frames = 0;
  if (frames > 4) frames = 4;
  if (frames == s_frames) return;
  s_frames = frames;
  std::fprintf(stderr, "[runahead] %d frame(s)%s\n", frames, frames > 0 ? "" : " (off)");
}

bool snes_runahead_active() { return false; }
void snes_runahead_set_frames(int frames) { SetFrames(frames); }
int snes_runahead_frames() { return s_frames; }

void snes_runahead_configure() {
  const char *v = std::getenv("HALYARD_RUNAHEAD");
  if (v && *v) SetFrames(std::atoi(v));
}

void snes_runahead_set_capture(SnesRunaheadCapture capture, const uint32_t *context) {
  s_capture = capture;
  s_capture_context = context;
}

int snes_runahead_run_frame(uint32_t) { return 0; }
void snes_runahead_shutdown() {}
