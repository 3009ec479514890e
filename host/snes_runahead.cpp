// Run-ahead (see snes_runahead.h). The snapshot buffer is allocated once at the
// engine's bound and only grown; all speculative frames but the last skip drawing.
#include "host/snes_runahead.h"

#include <cstdio>
#include <cstdlib>

#include "console/snes.h"
#include "runtime/common_rtl.h"
#include "runtime/rollback.h"
#include "runtime/rtl_audio.h"
#include "runtime/rtl_game.h"

namespace {

constexpr int kMaxFrames = 4, kRefusalLimit = 120;

int s_frames;
SnesRunaheadCapture s_capture;
const uint32_t *s_capture_ctx;
uint8_t *s_blob;
size_t s_cap;
int s_unrewindable;
int s_warned;

void SetFrames(int frames) {
  if (frames < 0) frames = 0;
  if (frames > kMaxFrames) frames = kMaxFrames;
  if (frames == s_frames) return;
  s_frames = frames;
  std::fprintf(stderr, "[runahead] %d frame(s)%s\n", frames, frames > 0 ? "" : " (off)");
}

void WarnOnce(const char *message) {
  if (s_warned) return;
  s_warned = 1;
  std::fputs(message, stderr);
}

void Capture(bool present) { s_capture(s_capture_ctx, present); }

// The title may refuse a rollback this frame; true when it did.
bool TitleRefuses() {
  const RtlGameInfo *g = g_rtl_game_info;
  if (!g || !g->rollback_extra_size || g->rollback_extra_size() != 0) {
    s_unrewindable = 0;
    return false;
  }
  if (++s_unrewindable >= kRefusalLimit) {
    std::fprintf(stderr, "[runahead] this build cannot rewind the game's execution position; disabling run-ahead\n");
    s_frames = 0;
  }
  return true;
}

bool EnsureBuffer() {
  size_t bound = RtlRollbackSnapshotBound();
  if (bound == 0) return false;
  if (s_blob && s_cap >= bound) return true;
  uint8_t *grown = static_cast<uint8_t *>(std::realloc(s_blob, bound));
  if (!grown) return false;
  s_blob = grown;
  s_cap = bound;
  std::fprintf(stderr, "[runahead] snapshot buffer is %zu bytes\n", s_cap);
  return true;
}

}  // namespace

bool snes_runahead_active() { return s_frames > 0 && g_snes; }
void snes_runahead_set_frames(int frames) { SetFrames(frames); }
int snes_runahead_frames() { return s_frames; }
int snes_runahead_next_setting(int frames) { return frames < 0 || frames >= kMaxFrames ? 0 : frames + 1; }

void snes_runahead_configure() {
  const char *v = std::getenv("HALYARD_RUNAHEAD");
  if (v && *v) SetFrames(std::atoi(v));
}

void snes_runahead_set_capture(SnesRunaheadCapture capture, const uint32_t *context) {
  s_capture = capture;
  s_capture_ctx = context;
}

int snes_runahead_run_frame(uint32_t input) {
  if (s_frames <= 0 || !g_snes) return 0;
  if (!s_capture) {
    WarnOnce("[runahead] host provided no frame capture; disabling run-ahead\n");
    s_frames = 0;
    return 0;
  }
  RtlRunFrame(input);
  if (TitleRefuses()) {
    Capture(true);
    return 1;
  }
  if (!EnsureBuffer()) {
    WarnOnce("[runahead] no snapshot buffer; running normally\n");
    Capture(true);
    return 1;
  }
  // The real frame's picture work first: what the renderer leaves behind (range and
  // time-over flags, the field bit) is part of the state the game reads next frame,
  // so it must be in the snapshot exactly as a plain run leaves it.
  Capture(false);
  size_t n = RtlRollbackSaveToMemory(s_blob, s_cap);
  if (n == 0) {
    Capture(true);
    return 1;
  }
  Snes *snes = g_snes;
  uint8_t skip = snes->skip_present;
  uint32_t counter = snes_frame_counter;
  uint32_t cursor = RtlAudioProducerCursor();
  RtlSetSpeculativeFrame(true);
  for (int i = 1; i <= s_frames; i++) {
    snes->skip_present = i < s_frames;
    RtlRunFrame(input);
  }
  snes->skip_present = skip;
  Capture(true);
  RtlAudioRewindProducer(cursor);
  if (!RtlRollbackLoadFromMemory(s_blob, n)) {
    std::fprintf(stderr,
                 "[runahead] rollback load FAILED; disabling run-ahead (the guest has advanced %d extra frame(s))\n",
                 s_frames);
    s_frames = 0;
  }
  snes_frame_counter = counter;
  if (g_snes) g_snes->skip_present = skip;
  RtlSetSpeculativeFrame(false);
  return 1;
}

void snes_runahead_shutdown() {
  std::free(s_blob);
  s_blob = nullptr;
  s_cap = 0;
}
