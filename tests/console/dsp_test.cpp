// S-DSP: BRR decoding, envelope steps, echo buffer, noise, key-on/off and ENDX,
// a generated tone's frequency, the output ring and the save block.
#include "console/dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "base/serializer.h"

namespace {

// A Dsp over its own 64 KiB of sound RAM, out of reset with sound on.
struct DspFixture {
  std::vector<uint8_t> ram = std::vector<uint8_t>(65536);
  Dsp *dsp;
  DspFixture() : dsp(dsp_init(ram.data())) {
    dsp_reset(dsp);
    dsp_write(dsp, 0x6C, 0x20);  // FLG: out of reset, unmuted, echo writes off
    dsp_write(dsp, 0x0C, 127);
    dsp_write(dsp, 0x1C, 127);
    dsp_write(dsp, 0x5D, 0x02);  // directory at $0200
  }
  ~DspFixture() { dsp_free(dsp); }
  void source(int n, uint16_t start, uint16_t loop) {
    uint16_t a = (uint16_t)(0x200 + 4 * n);
    ram[a] = (uint8_t)start;
    ram[a + 1] = (uint8_t)(start >> 8);
    ram[a + 2] = (uint8_t)loop;
    ram[a + 3] = (uint8_t)(loop >> 8);
  }
  void voice(int v, int reg, uint8_t value) { dsp_write(dsp, (uint8_t)(v * 16 + reg), value); }
  void pitch(int v, uint16_t p) {
    voice(v, 2, (uint8_t)p);
    voice(v, 3, (uint8_t)(p >> 8));
  }
  void frames(int n) {
    for (int i = 0; i < n; i++) dsp_cycle(dsp);
  }
  // Runs frames until the pending key-on of voice v has been taken.
  void key_on(int v) {
    dsp_write(dsp, 0x4C, (uint8_t)(1 << v));
    for (int i = 0; i < 2 && dsp->voices[v].key_on; i++) dsp_cycle(dsp);
    dsp_write(dsp, 0x4C, 0);
  }
};

TEST(DspBrr, BlockDecodingCases) {
  struct Case {
    const char *name;
    uint8_t header;
    uint8_t first_byte;  // two nibbles: samples 0 and 1
    int16_t prev1, prev2;
    int16_t sample0, sample1;
  };
  const Case cases[] = {
      {"shift 12 filter 0", 0xC0, 0x78, 0, 0, 14336, -16384},
      {"shift 0 filter 0", 0x00, 0x1F, 0, 0, 0, -1},
      {"shift 13 clamps to -2048/0", 0xD0, 0x87, 0, 0, -2048, 0},
      {"shift 15 clamps to -2048/0", 0xF0, 0xF1, 0, 0, -2048, 0},
      {"filter 1", 0x04, 0x00, 1000, 0, 937, 878},
      {"filter 2", 0x08, 0x00, 1000, 500, 1437, 1801},
      {"filter 3", 0x0C, 0x00, 1000, 500, 1389, 1682},
      {"15-bit wrap", 0xC4, 0x70, 16000, 0, -3432, -3218},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DspFixture f;
    f.source(0, 0x0300, 0x0300);
    f.ram[0x0300] = c.header;
    f.ram[0x0301] = c.first_byte;
    f.pitch(0, 0x3FFF);
    f.key_on(0);
    DspVoice *v = &f.dsp->voices[0];
    v->prev1 = c.prev1;
    v->prev2 = c.prev2;
    for (int i = 0; i < 8 && v->brr_address == 0x0300; i++) f.frames(1);
    ASSERT_EQ(v->brr_address, 0x0309);
    EXPECT_EQ(v->decoded[3], c.sample0);
    EXPECT_EQ(v->decoded[4], c.sample1);
  }
}

TEST(DspBrr, EndAndLoopBitsAndEndx) {
  DspFixture f;
  f.source(0, 0x0300, 0x0309);
  f.source(1, 0x0400, 0x0400);
  f.ram[0x0300] = 0xB3;  // end + loop
  f.ram[0x0309] = 0xB2;  // loop bit only, no end
  f.ram[0x0400] = 0xB1;  // end without loop
  f.pitch(0, 0x1000);
  f.pitch(1, 0x1000);
  f.voice(0, 5, 0x8F);  // ADSR, attack 15
  f.voice(1, 5, 0x8F);
  f.voice(1, 4, 1);
  dsp_write(f.dsp, 0x7C, 0x00);
  dsp_write(f.dsp, 0x4C, 0x03);
  f.frames(2);
  dsp_write(f.dsp, 0x4C, 0x00);
  EXPECT_EQ(dsp_read(f.dsp, 0x7C), 0x00);  // key-on cleared both end flags
  f.frames(16);  // first blocks decoded at the first wrap
  f.frames(16);  // second wraps: both blocks had their end bit
  EXPECT_EQ(dsp_read(f.dsp, 0x7C), 0x03);
  EXPECT_EQ(f.dsp->voices[0].brr_address, 0x0309 + 9);  // looped
  EXPECT_EQ(f.dsp->voices[1].env_state, kDspEnvRelease);  // no loop bit: silent
  EXPECT_EQ(f.dsp->voices[1].envelope, 0);
  dsp_write(f.dsp, 0x7C, 0xFF);  // any write clears ENDX
  EXPECT_EQ(dsp_read(f.dsp, 0x7C), 0x00);
}

TEST(DspKeys, KeyOnCancelledBeforeAnEvenFrameNeverStarts) {
  DspFixture f;
  f.source(0, 0x0300, 0x0300);
  f.voice(0, 7, 0x7F);  // direct gain
  f.frames(2);  // the next frame is odd: keys are not taken
  ASSERT_FALSE(f.dsp->even_sample);
  dsp_write(f.dsp, 0x4C, 0x01);
  dsp_write(f.dsp, 0x4C, 0x00);
  f.frames(4);
  EXPECT_EQ(f.dsp->voices[0].brr_address, 0);
  // A key-on restarts the pitch position.
  f.dsp->voices[0].pitch_counter = 0x5555;
  f.key_on(0);
  EXPECT_EQ(f.dsp->voices[0].brr_address, 0x0300);
  EXPECT_EQ(f.dsp->voices[0].pitch_counter, 0);
}

// A voice at pitch 0 with a silent released envelope is left as it is frame after
// frame, yet still takes a key-on, and its ENVX/OUTX read 0 again after the
// sound program wrote them.
TEST(DspKeys, StillSilentVoiceStaysQuietAndStillTakesAKeyOn) {
  DspFixture f;
  f.source(0, 0x0300, 0x0300);
  f.ram[0x0300] = 0xB3;  // one looping block of loud samples
  memset(&f.ram[0x0301], 0x77, 8);
  f.voice(0, 0, 100);
  f.voice(0, 5, 0x00);
  f.voice(0, 7, 0x7F);  // direct gain
  f.dsp->voices[0].env_state = kDspEnvRelease;
  f.dsp->voices[0].pitch_counter = 0x2340;
  f.voice(0, 8, 0x55);
  f.voice(0, 9, 0x66);
  f.frames(3);
  EXPECT_EQ(dsp_read(f.dsp, 0x08), 0);
  EXPECT_EQ(dsp_read(f.dsp, 0x09), 0);
  EXPECT_EQ(f.dsp->voices[0].pitch_counter, 0x2340);
  EXPECT_EQ(f.dsp->voices[0].brr_address, 0);
  f.key_on(0);
  f.frames(2);
  EXPECT_EQ(f.dsp->voices[0].env_state, kDspEnvAttack);
  EXPECT_EQ(f.dsp->voices[0].envelope, 0x7F * 16);
  EXPECT_EQ(dsp_read(f.dsp, 0x08), 0x7F);
  EXPECT_EQ(f.dsp->voices[0].brr_address, 0x0300);
  f.pitch(0, 0x1000);
  f.frames(20);
  EXPECT_NE(f.dsp->voices[0].output, 0);
}

TEST(DspEnvelope, AdsrAndGainSteps) {
  struct Case {
    const char *name;
    uint8_t adsr1, adsr2, gain;
    uint16_t start;  // envelope before the frames (after key-on)
    uint8_t state;
    int frames;
    uint16_t envelope;
    uint8_t state_after;
  };
  const Case cases[] = {
      {"attack 15 adds 1024", 0x8F, 0x00, 0, 0, kDspEnvAttack, 1, 1024, kDspEnvAttack},
      {"attack 15 caps and decays", 0x8F, 0x00, 0, 0, kDspEnvAttack, 2, 0x7FF, kDspEnvDecay},
      {"attack 14 adds 32 every 3 frames", 0x8E, 0x00, 0, 0, kDspEnvAttack, 6, 64, kDspEnvAttack},
      {"decay 7 steps every 2 frames", 0xF0, 0xE0, 0, 0x7FF, kDspEnvDecay, 2, 0x7FF - 8, kDspEnvSustain},
      {"decay reaches sustain level", 0xF0, 0x00, 0, 0x102, kDspEnvDecay, 2, 0x100, kDspEnvDecay},
      {"below sustain level", 0xF0, 0x00, 0, 0x101, kDspEnvDecay, 2, 0xFF, kDspEnvSustain},
      {"sustain rate 31", 0x80, 0x1F, 0, 0x400, kDspEnvSustain, 1, 0x400 - 4, kDspEnvSustain},
      {"sustain rate 0 holds", 0x80, 0x00, 0, 0x400, kDspEnvSustain, 10, 0x400, kDspEnvSustain},
      {"release 8 per frame", 0x8F, 0x00, 0, 0x20, kDspEnvRelease, 3, 0x08, kDspEnvRelease},
      {"release stops at 0", 0x8F, 0x00, 0, 0x05, kDspEnvRelease, 1, 0, kDspEnvRelease},
      {"direct gain", 0x00, 0x00, 0x40, 0, kDspEnvAttack, 1, 0x400, kDspEnvAttack},
      {"gain linear down", 0x00, 0x00, 0x9F, 0x100, kDspEnvAttack, 2, 0xC0, kDspEnvAttack},
      {"gain linear down stops at 0", 0x00, 0x00, 0x9F, 0x10, kDspEnvAttack, 1, 0, kDspEnvAttack},
      {"gain exponential down", 0x00, 0x00, 0xBF, 0x400, kDspEnvAttack, 1, 0x400 - 4, kDspEnvAttack},
      {"gain linear up caps", 0x00, 0x00, 0xDF, 0x7F0, kDspEnvAttack, 1, 0x7FF, kDspEnvDecay},
      {"gain bent up fast", 0x00, 0x00, 0xFF, 0x5F0, kDspEnvAttack, 1, 0x610, kDspEnvAttack},
      {"gain bent up slow", 0x00, 0x00, 0xFF, 0x610, kDspEnvAttack, 1, 0x618, kDspEnvAttack},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DspFixture f;
    f.source(0, 0x0300, 0x0300);
    f.voice(0, 5, c.adsr1);
    f.voice(0, 6, c.adsr2);
    f.voice(0, 7, c.gain);
    f.key_on(0);
    DspVoice *v = &f.dsp->voices[0];
    v->envelope = c.start;
    v->env_state = c.state;
    v->rate_counter = 0;
    f.frames(c.frames);
    EXPECT_EQ(v->envelope, c.envelope);
    EXPECT_EQ(v->env_state, c.state_after);
    EXPECT_EQ(dsp_read(f.dsp, 0x08), v->envelope >> 4);  // ENVX
  }
}

TEST(DspNoise, ShiftRegisterRunsItsFullPeriodAtTheChosenRate) {
  DspFixture f;
  dsp_write(f.dsp, 0x6C, 0x20 | 31);  // noise every frame
  std::set<int16_t> seen;
  int16_t first = f.dsp->noise_sample;
  EXPECT_EQ(first, (int16_t)0xC000);
  int period = 0;
  do {
    seen.insert(f.dsp->noise_sample);
    f.frames(1);
    period++;
  } while (f.dsp->noise_sample != first && period < 40000);
  EXPECT_EQ(period, 32767);
  EXPECT_EQ(seen.size(), 32767u);
  dsp_write(f.dsp, 0x6C, 0x20 | 28);  // rate index 28: every 4 frames
  int16_t before = f.dsp->noise_sample;
  f.frames(3);
  EXPECT_EQ(f.dsp->noise_sample, before);
  f.frames(1);
  EXPECT_NE(f.dsp->noise_sample, before);
}

TEST(DspEcho, BufferWritesReadsAndLength) {
  DspFixture f;
  dsp_write(f.dsp, 0x6C, 0x00);  // echo writes on
  dsp_write(f.dsp, 0x6D, 0x40);  // ESA $4000
  dsp_write(f.dsp, 0x7D, 0x00);  // EDL 0: one frame
  dsp_write(f.dsp, 0x4D, 0x01);  // voice 0 feeds the echo
  f.voice(0, 0, 64);
  f.voice(0, 1, 32);
  dsp_write(f.dsp, 0x3D, 0x01);  // the voice plays noise at a fixed gain
  f.voice(0, 5, 0x00);
  f.voice(0, 7, 0x7F);
  f.frames(1);
  int out = f.dsp->voices[0].output;
  ASSERT_NE(out, 0);
  int16_t left = (int16_t)(f.ram[0x4000] | f.ram[0x4001] << 8);
  int16_t right = (int16_t)(f.ram[0x4002] | f.ram[0x4003] << 8);
  EXPECT_EQ(left, ((64 * out) >> 6) & ~1);
  EXPECT_EQ(right, ((32 * out) >> 6) & ~1);
  EXPECT_EQ(f.dsp->echo_index, 0);  // a one-frame buffer
  // Reading back: a stored value passes the FIR (C7 = 64 takes the newest) and EVOL.
  f.voice(0, 0, 0);
  f.voice(0, 1, 0);
  dsp_write(f.dsp, 0x4D, 0x00);
  dsp_write(f.dsp, 0x3D, 0x00);
  dsp_write(f.dsp, 0x6C, 0x20);  // writes off: the buffer keeps its value
  f.ram[0x4000] = 0x00;
  f.ram[0x4001] = 0x10;  // 4096
  dsp_write(f.dsp, 0x7F, 64);
  dsp_write(f.dsp, 0x2C, 64);
  f.frames(1);
  int16_t l, r;
  dsp_peek(f.dsp, dsp_available(f.dsp) - 1, &l, &r);
  EXPECT_EQ(l, (64 * (4096 >> 1)) >> 7);
  // EDL changes take effect when the current pass ends.
  dsp_write(f.dsp, 0x7D, 0x01);
  EXPECT_EQ(f.dsp->echo_length, 512);
  EXPECT_EQ(f.dsp->echo_remain, 1);
  f.frames(1);
  EXPECT_EQ(f.dsp->echo_remain, 512);
  f.frames(10);
  EXPECT_EQ(f.dsp->echo_index, 10);
}

// A looping 32-sample sine in two BRR blocks.
void write_sine(DspFixture &f, uint16_t at) {
  for (int b = 0; b < 2; b++) {
    uint8_t *block = &f.ram[at + 9 * b];
    block[0] = (uint8_t)(0xB0 | (b == 1 ? 0x03 : 0x00));  // shift 11, filter 0
    for (int i = 0; i < 16; i++) {
      int n = (int)std::lround(7 * std::sin(2 * M_PI * (16 * b + i) / 32.0));
      uint8_t nib = (uint8_t)(n & 15);
      if (i % 2 == 0) {
        block[1 + i / 2] = (uint8_t)(nib << 4);
      } else {
        block[1 + i / 2] |= nib;
      }
    }
  }
}

TEST(DspTone, GeneratedToneMatchesItsPitch) {
  const uint16_t pitches[] = {0x0800, 0x1000, 0x0555};
  for (uint16_t p : pitches) {
    SCOPED_TRACE(p);
    DspFixture f;
    write_sine(f, 0x0300);
    f.source(0, 0x0300, 0x0300);
    f.voice(0, 0, 127);
    f.voice(0, 1, 127);
    f.voice(0, 5, 0x00);  // GAIN mode
    f.voice(0, 7, 0x7F);
    f.pitch(0, p);
    f.key_on(0);
    f.frames(200);  // settle
    dsp_advance(f.dsp, dsp_available(f.dsp));
    const int kFrames = 8000;
    f.frames(kFrames);
    ASSERT_EQ(dsp_available(f.dsp), (uint32_t)kFrames);
    double first = -1, last = -1;
    int crossings = 0;
    int16_t prev, r;
    dsp_peek(f.dsp, 0, &prev, &r);
    for (int i = 1; i < kFrames; i++) {
      int16_t cur;
      dsp_peek(f.dsp, i, &cur, &r);
      if (prev < 0 && cur >= 0) {
        double t = i - 1 + (double)-prev / (cur - prev);
        if (first < 0) first = t;
        last = t;
        crossings++;
      }
      prev = cur;
    }
    ASSERT_GT(crossings, 10);
    double measured = 32040.0 * (crossings - 1) / (last - first);
    double expected = 32040.0 * p / 4096.0 / 32.0;
    EXPECT_NEAR(measured / expected, 1.0, 0.005);
  }
}

TEST(DspRing, FullRingDropsAndCursorsStayBehindTheConsumer) {
  DspFixture f;
  f.frames(kDspRingFrames);
  EXPECT_EQ(dsp_available(f.dsp), (uint32_t)kDspRingFrames);  // the 8,192nd frame is stored
  f.frames(1);
  EXPECT_EQ(f.dsp->ring_write, (uint32_t)kDspRingFrames);  // the next one is dropped
  EXPECT_EQ(dsp_trimSamples(f.dsp, 2136), (uint32_t)(kDspRingFrames - 2136));
  EXPECT_EQ(dsp_available(f.dsp), 2136u);
  dsp_output_ring_set_write(f.dsp, f.dsp->ring_read - 5);
  EXPECT_EQ(dsp_available(f.dsp), 0u);
  f.frames(10);
  int16_t out[2 * 8];
  EXPECT_EQ(dsp_getSamples(f.dsp, out, 8), 8);
  EXPECT_EQ(dsp_getSamples(f.dsp, out, 8), 2);
  EXPECT_EQ(dsp_getSamples(f.dsp, out, 0), 0);
  dsp_set_output_suppressed(f.dsp, true);
  f.frames(10);
  EXPECT_EQ(dsp_available(f.dsp), 0u);
}

TEST(DspReset, SilentUntilFlagIsCleared) {
  std::vector<uint8_t> ram(65536);
  Dsp *dsp = dsp_init(ram.data());
  dsp_reset(dsp);
  EXPECT_EQ(dsp_read(dsp, 0x7C), 0xFF);
  dsp->voices[0].output = 5000;  // even a loud voice is not heard
  dsp->voices[0].vol_l = 127;
  dsp->main_vol_l = 127;
  dsp_cycle(dsp);
  int16_t l, r;
  dsp_peek(dsp, 0, &l, &r);
  EXPECT_EQ(l, 0);
  dsp_free(dsp);
}

TEST(DspSaveload, RoundTripIsByteForByteAndRunsOnIdentically) {
  DspFixture a;
  write_sine(a, 0x0300);
  a.source(0, 0x0300, 0x0300);
  a.voice(0, 0, 100);
  a.voice(0, 5, 0x8A);
  a.pitch(0, 0x0C00);
  dsp_write(a.dsp, 0x6C, 0x00);
  dsp_write(a.dsp, 0x6D, 0x40);
  dsp_write(a.dsp, 0x7D, 0x01);
  dsp_write(a.dsp, 0x4D, 0x01);
  a.key_on(0);
  a.frames(777);
  std::vector<uint8_t> buf(kDspSaveBlockSize);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  dsp_saveload(a.dsp, &save.base);
  ASSERT_EQ(save.position, (size_t)kDspSaveBlockSize);
  DspFixture b;
  b.ram = a.ram;
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  dsp_saveload(b.dsp, &load.base);
  EXPECT_EQ(memcmp(a.dsp->regs, b.dsp->regs, kDspSaveBlockSize), 0);
  a.frames(500);
  b.frames(500);
  EXPECT_EQ(memcmp(a.dsp->regs, b.dsp->regs, kDspSaveBlockSize), 0);
  EXPECT_EQ(a.ram, b.ram);
}

TEST(DspRing, SaveAndRestoreThePlayingRing) {
  DspFixture f;
  f.frames(100);
  std::vector<uint8_t> piece(kDspRingSaveSize);
  dsp_output_ring_save(f.dsp, piece.data());
  f.frames(50);
  dsp_output_ring_restore(f.dsp, piece.data());
  EXPECT_EQ(dsp_available(f.dsp), 100u);
  dsp_output_ring_save(f.dsp, nullptr);
}

TEST(DspSubset, OnlyChosenVoicesAreHeard) {
  DspFixture f;
  f.dsp->voices[0].vol_l = 64;
  f.dsp->voices[1].vol_l = 64;
  f.voice(0, 0, 64);
  f.voice(1, 0, 64);
  EXPECT_TRUE(dsp_set_output_voices(f.dsp, 0x02));
  // Voice outputs as produced in the frame: force them through direct gain on noise.
  dsp_write(f.dsp, 0x3D, 0x03);
  f.voice(0, 7, 0x7F);
  f.voice(1, 7, 0x7F);
  f.frames(1);
  int16_t l, r;
  dsp_peek(f.dsp, 0, &l, &r);
  int one_voice = ((64 * f.dsp->voices[1].output) >> 6) * 127 >> 7;
  EXPECT_EQ(l, one_voice);
  dsp_suspend_output_filter(f.dsp, true);
  f.frames(1);
  dsp_peek(f.dsp, 1, &l, &r);
  EXPECT_EQ(l, (((64 * f.dsp->voices[0].output) >> 6) + ((64 * f.dsp->voices[1].output) >> 6)) * 127 >> 7);
}

}  // namespace
