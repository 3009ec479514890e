// The mod audio mixer: the resampling step, saturation, stale handles, which voice a
// ninth start takes over, loops, clip limits, and every lock matched by its unlock.
#include "mods/mod_audio.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/apu_lock.h"

namespace {

class ModAudioTest : public ::testing::Test {
 protected:
  void TearDown() override {
    snes_mod_audio_stop_all();
    for (int clip : clips) snes_mod_audio_unregister(clip);
    EXPECT_EQ(g_apu_lock_depth, 0);
  }
  int clip(std::vector<int16_t> samples, uint32_t rate = 32000, uint32_t channels = 1) {
    int c = snes_mod_audio_register_pcm_s16(samples.data(), (uint32_t)(samples.size() / channels), rate, channels);
    if (c) clips.push_back(c);
    return c;
  }
  std::vector<int> clips;
};

TEST_F(ModAudioTest, ResamplingStepAndInterpolation) {
  // A ramp 0, 1000, 2000, ... at 44.1 kHz mixed at 48 kHz: 0.91875 frames per output frame.
  std::vector<int16_t> ramp(64);
  for (size_t i = 0; i < ramp.size(); i++) ramp[i] = (int16_t)(i * 1000 % 30000);
  const int c = clip(ramp, 44100);
  ASSERT_GT(c, 0);
  ASSERT_EQ(snes_mod_audio_play(c, 100), 1);
  std::vector<int16_t> out(4, 0);
  snes_mod_audio_mix(out.data(), 4, 48000, 1);
  const uint64_t step = (44100ull << 32) / 48000;
  for (int i = 0; i < 4; i++) {
    const uint64_t pos = step * (uint64_t)i;
    const int64_t n = (int64_t)(pos >> 32), f = (int64_t)(uint32_t)pos;
    EXPECT_EQ(out[i], (int16_t)(n * 1000 + (1000 * f) / 4294967296LL)) << i;
  }
  EXPECT_EQ(g_apu_lock_depth, 0);
}

TEST_F(ModAudioTest, GainSaturatesAndStereoFoldsToMono) {
  const int loud = clip(std::vector<int16_t>(16, 30000));
  ASSERT_EQ(snes_mod_audio_play(loud, 200), 1);
  std::vector<int16_t> out(2, 10000);
  snes_mod_audio_mix(out.data(), 1, 32000, 2);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], 32767);
  snes_mod_audio_stop_all();
  const int stereo = clip({1000, -3001, 1000, -3001}, 32000, 2);
  ASSERT_EQ(snes_mod_audio_play(stereo, 100), 1);
  int16_t mono = 0;
  snes_mod_audio_mix(&mono, 1, 32000, 1);
  EXPECT_EQ(mono, -1000);  // (1000 - 3001) / 2, truncated
}

TEST_F(ModAudioTest, HandlesVoicesAndReplacement) {
  const int c = clip(std::vector<int16_t>(1000, 1));
  const int first = snes_mod_audio_play_voice(c, 100);
  ASSERT_GT(first, 0);
  EXPECT_EQ(snes_mod_audio_voice_active(first), 1);
  for (int i = 1; i < 8; i++) ASSERT_GT(snes_mod_audio_play_voice(c, 100), 0);
  // A ninth start over eight one-shots takes voice 0, then voice 1.
  const int ninth = snes_mod_audio_play_voice(c, 100);
  EXPECT_EQ(ninth & 15, 1);
  EXPECT_EQ(snes_mod_audio_voice_active(first), 0);  // stale
  EXPECT_EQ(snes_mod_audio_set_voice_gain(first, 50), 0);
  EXPECT_EQ(snes_mod_audio_play_voice(c, 100) & 15, 2);
  EXPECT_EQ(snes_mod_audio_set_voice_pitch(ninth, 99999), 1);
  for (int bad : {0, -17, 16, 9 + 16}) EXPECT_EQ(snes_mod_audio_voice_active(bad), 0) << bad;

  // Voices 0..6 looping and voice 7 one-shot: every overflow takes voice 7.
  snes_mod_audio_stop_all();
  for (int i = 0; i < 7; i++) ASSERT_GT(snes_mod_audio_play_loop(c, 100, 0, 0), 0);
  ASSERT_GT(snes_mod_audio_play_voice(c, 100), 0);
  EXPECT_EQ(snes_mod_audio_play_voice(c, 100) & 15, 8);
  EXPECT_EQ(snes_mod_audio_play_voice(c, 100) & 15, 8);

  const uint32_t before = snes_mod_audio_reset_generation();
  snes_mod_audio_stop_all();
  EXPECT_EQ(snes_mod_audio_reset_generation(), before + 1);
}

TEST_F(ModAudioTest, LoopsAndClipLimits) {
  const int one = clip({5});
  EXPECT_EQ(snes_mod_audio_play_loop(one, 100, 0, 0), 0);  // a one-frame clip cannot loop
  const int c = clip({10, 20, 30, 40});
  const int h = snes_mod_audio_play_loop(c, 100, 4, 0);  // start at the end: loops from frame 0
  ASSERT_GT(h, 0);
  std::vector<int16_t> out(10, 0);
  snes_mod_audio_mix(out.data(), 10, 32000, 1);
  EXPECT_EQ(out, (std::vector<int16_t>{10, 20, 30, 40, 10, 20, 30, 40, 10, 20}));
  snes_mod_audio_stop_voice(h);
  EXPECT_EQ(snes_mod_audio_voice_active(h), 0);

  // Unregistering a clip silences every voice that plays it.
  int handles[3];
  for (int &hh : handles) hh = snes_mod_audio_play_voice(c, 100);
  snes_mod_audio_unregister(c);
  clips.pop_back();
  for (int hh : handles) EXPECT_EQ(snes_mod_audio_voice_active(hh), 0);

  // 16 MiB in all: a second 10 MiB clip is refused.
  std::vector<int16_t> big(5 * 1024 * 1024);
  const int a = clip(big);
  ASSERT_GT(a, 0);
  EXPECT_EQ(clip(big), 0);
  for (uint32_t rate : {7999u, 192001u}) EXPECT_EQ(snes_mod_audio_register_pcm_s16(big.data(), 4, rate, 1), 0);
  EXPECT_EQ(snes_mod_audio_register_pcm_s16(big.data(), 4, 32000, 3), 0);
}

}  // namespace
