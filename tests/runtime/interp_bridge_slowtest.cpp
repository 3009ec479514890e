// The bridge driving a whole program the way romrun does (interpreter only, frames
// timed by the beam): the sound it makes must stay the same sample for sample. The
// digest below was taken from the bridge before its run core and sound catch-up were
// made cheaper; any change in when the sound unit is caught up shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/apu.h"
#include "console/dsp.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/beam_frame_driver.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

// FNV-1a over the interleaved 16-bit samples, low byte first.
struct Fnv {
  uint64_t h = 0xcbf29ce484222325ull;
  void add(uint8_t b) { h = (h ^ b) * 0x100000001b3ull; }
  void add16(int16_t v) {
    add((uint8_t)v);
    add((uint8_t)((uint16_t)v >> 8));
  }
};

// Runs the cartridge for `frames` frames and digests every sample the sound unit
// produced, draining its ring after each frame. `samples` receives the count, `peak`
// the loudest sample.
uint64_t audio_digest(const std::vector<uint8_t> &image, int frames, uint64_t *samples, int *peak) {
  cpu_select_interpreted_program();
  static RtlGameInfo info = {};
  info.id = "romrun";
  info.run_frame = snes_beam_frame_driver_run_frame;
  info.draw_ppu_frame = snes_beam_frame_driver_draw_ppu_frame;
  info.save_prefix = "save";
  info.on_reset = snes_beam_frame_driver_reset;
  snes_beam_frame_driver_set_line_render(true);
  RtlRegisterGame(&info);
  if (!SnesInit(image.data(), (uint32_t)image.size())) return 0;
  std::vector<uint32_t> pixels(256 * 240);
  PpuBeginDrawing(g_ppu, pixels.data(), 256 * 4, 0);
  Fnv fnv;
  *samples = 0;
  for (int f = 0; f < frames; f++) {
    RtlRunFrame(0);
    info.draw_ppu_frame();
    Dsp *dsp = g_snes->apu->dsp;
    uint32_t n = dsp_available(dsp);
    for (uint32_t i = 0; i < n; i++) {
      int16_t l, r;
      dsp_peek(dsp, i, &l, &r);
      fnv.add16(l);
      fnv.add16(r);
      *peak = std::max({*peak, std::abs((int)l), std::abs((int)r)});
    }
    dsp_advance(dsp, n);
    *samples += n;
  }
  return fnv.h;
}

TEST(InterpBridgeProgram, PlayBrrSampleSoundIsUnchanged) {
  std::string path = krvtest::testroms_dir() + "/SPC700/PlayBRRSample/PlayBRRSample.sfc";
  std::vector<uint8_t> image = krvtest::read_file(path);
  if (image.empty()) GTEST_SKIP() << "test program not found: " << path;
  uint64_t samples = 0;
  int peak = 0;
  uint64_t digest = audio_digest(image, 600, &samples, &peak);
  EXPECT_GT(peak, 1000) << "the program should be playing its sample";
  EXPECT_EQ(samples, 320668ull);
  EXPECT_EQ(digest, 0x352a6a2bd8961449ull);
}

}  // namespace
