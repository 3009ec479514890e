// The audio stream: block sizes, the priming rule of the callback (silence until more
// than 2,135 samples are queued, again after an underrun), the gain of the Volume
// setting, the producer wait's 250 ms cap and its stall memory, the timeline reset,
// and opening a stream on SDL's dummy audio driver.
#include "host/audio_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/apu_lock.h"
#include "console/apu.h"
#include "console/dsp.h"
#include "console/snes.h"
#include "runtime/rtl_audio.h"

namespace {

// A console with nothing but a sound unit and its DSP ring.
class AudioStream : public ::testing::Test {
 protected:
  void SetUp() override {
    apu_ = static_cast<Apu *>(std::calloc(1, sizeof(Apu)));
    apu_->dsp = dsp_init(apu_->sound_ram);
    snes_.apu = apu_;
    saved_ = g_snes;
    g_snes = &snes_;
    rtl_audio_output_reset();
    RtlSetAudioOutputRate(32040);
    g_frames_per_block = AudioFramesPerBlock(32040);
    g_audio_channels = 2;
    block_.assign((size_t)g_frames_per_block * 2, 0);
    g_audiobuffer = block_.data();
    g_audiobuffer_cur = g_audiobuffer_end = g_audiobuffer;
    g_audio_primed = false;
    g_sdl_audio_mixer_volume = 128;
    SDL_AudioSpec spec = {SDL_AUDIO_S16LE, 2, 32040};
    stream_ = SDL_CreateAudioStream(&spec, &spec);
  }
  void TearDown() override {
    SDL_DestroyAudioStream(stream_);
    g_audiobuffer = g_audiobuffer_cur = g_audiobuffer_end = nullptr;
    g_frames_per_block = 0;
    g_snes = saved_;
    dsp_free(apu_->dsp);
    std::free(apu_);
    g_audio_producer_active = false;
    RtlAudioSetProducerWait(nullptr);
  }

  Dsp *dsp() { return apu_->dsp; }
  // Queues n frames of a loud square wave behind what the ring holds.
  void Queue(uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
      int16_t v = (i / 20) % 2 ? 12000 : -12000;
      dsp()->ring[dsp()->ring_write % kDspRingFrames] = DspFrame{v, (int16_t)-v};
      dsp()->ring_write++;
    }
  }
  // One callback asking for a whole block; returns what it delivered.
  std::vector<int16_t> Pull() {
    int bytes = g_frames_per_block * 4;
    AudioStreamCallback(nullptr, stream_, bytes, bytes);
    std::vector<int16_t> out((size_t)bytes / 2);
    EXPECT_EQ(SDL_GetAudioStreamData(stream_, out.data(), bytes), bytes);
    return out;
  }
  static bool Silent(const std::vector<int16_t> &v) {
    for (int16_t s : v) {
      if (s) return false;
    }
    return true;
  }

  Snes snes_ = {};
  Snes *saved_ = nullptr;
  Apu *apu_ = nullptr;
  std::vector<int16_t> block_;
  SDL_AudioStream *stream_ = nullptr;
};

TEST(AudioStreamBlocks, OneFrameOfOutputPerBlock) {
  EXPECT_EQ(AudioFramesPerBlock(48000), 800);
  EXPECT_EQ(AudioFramesPerBlock(44100), 735);
  EXPECT_EQ(AudioFramesPerBlock(32000), 533);
  EXPECT_EQ(AudioFramesPerBlock(32040), 534);
  EXPECT_EQ(AudioGainForVolume(100), 128);
  EXPECT_EQ(AudioGainForVolume(50), 64);
  EXPECT_EQ(AudioGainForVolume(1), 1);
  EXPECT_EQ(AudioGainForVolume(0), 0);
}

TEST_F(AudioStream, RendersOnlyOnceMoreThan2135SamplesAreQueued) {
  Queue(2135);
  for (int i = 0; i < 3; i++) EXPECT_TRUE(Silent(Pull()));
  EXPECT_EQ(dsp()->ring_read, 0u);
  EXPECT_FALSE(g_audio_primed);

  Queue(1);
  Pull();
  EXPECT_TRUE(g_audio_primed);
  Pull();  // the renderer fades its own start in, then consumes
  EXPECT_GT(dsp()->ring_read, 0u);
}

TEST_F(AudioStream, AnUnderrunReturnsToSilenceUntilTheRingRefills) {
  Queue(3000);
  Pull();
  ASSERT_TRUE(g_audio_primed);
  dsp()->ring_read = dsp()->ring_write - 2;  // the ring ran down
  Pull();
  EXPECT_FALSE(g_audio_primed);

  Queue(1000);
  uint32_t read = dsp()->ring_read;
  EXPECT_TRUE(Silent(Pull()));
  EXPECT_EQ(dsp()->ring_read, read);
  Queue(1200);
  Pull();
  EXPECT_TRUE(g_audio_primed);
  EXPECT_GT(dsp()->ring_read, read);
}

TEST_F(AudioStream, VolumeScalesTheBlock) {
  struct Case {
    const char *name;
    int volume;
  };
  const Case cases[] = {{"full volume copies bit for bit", 100}, {"half", 50}, {"silent", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Queue(8000);
    for (int i = 0; i < 4; i++) Pull();  // past the renderer's fade-in
    g_sdl_audio_mixer_volume = AudioGainForVolume(c.volume);
    std::vector<int16_t> out = Pull();
    int loud = 0;
    for (size_t i = 0; i < out.size(); i++) {
      int expect = block_[i] * g_sdl_audio_mixer_volume / 128;
      if (c.volume == 100) {
        ASSERT_EQ(out[i], block_[i]) << i;
      } else {
        ASSERT_NEAR(out[i], expect, 1) << i;
      }
      loud += block_[i] > 1000 || block_[i] < -1000;
    }
    EXPECT_GT(loud, 100);  // the block really carried sound
    g_sdl_audio_mixer_volume = 128;
  }
}

TEST_F(AudioStream, ProducerWaitGivesUpAfter250msAndRemembersTheStall) {
  RtlAudioSetProducerWait(HostWaitForAudioProducer);
  g_audio_producer_active = true;
  Queue(5000);
  using clock = std::chrono::steady_clock;
  auto ms_since = [](clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock::now() - t).count();
  };

  auto t = clock::now();
  RtlAudioWaitForConsumer();
  EXPECT_GE(ms_since(t), 245);
  EXPECT_LT(ms_since(t), 1000);
  EXPECT_TRUE(g_audio_consumer_stalled);

  t = clock::now();
  RtlAudioWaitForConsumer();  // nothing consumed since: no second wait
  EXPECT_LT(ms_since(t), 50);

  dsp()->ring_read += 10;  // the device consumed something: waiting again is worth it
  t = clock::now();
  RtlAudioWaitForConsumer();
  EXPECT_GE(ms_since(t), 245);

  dsp()->ring_read = dsp()->ring_write - 4096;  // at the backlog limit: no wait
  t = clock::now();
  RtlAudioWaitForConsumer();
  EXPECT_LT(ms_since(t), 50);
  EXPECT_FALSE(g_audio_consumer_stalled);

  g_audio_producer_active = false;  // only the producer thread waits
  Queue(5000);
  t = clock::now();
  RtlAudioWaitForConsumer();
  EXPECT_LT(ms_since(t), 50);
}

TEST_F(AudioStream, TimelineResetDropsTheBlockAndTheStream) {
  Queue(3000);
  AudioStreamCallback(nullptr, stream_, 64, 64);  // leaves most of a block unread
  ASSERT_TRUE(g_audio_primed);
  ASSERT_LT(g_audiobuffer_cur, g_audiobuffer_end);
  g_audio_stream = stream_;
  ResetAudioTimeline();
  g_audio_stream = nullptr;
  EXPECT_FALSE(g_audio_primed);
  EXPECT_EQ(g_audiobuffer_cur, g_audiobuffer_end);
  EXPECT_EQ(SDL_GetAudioStreamQueued(stream_), 0);
}

TEST(AudioStreamDevice, OpensOnTheDefaultDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
  ASSERT_TRUE(AudioStreamOpen(48000, 512));
  EXPECT_NE(g_audio_stream, nullptr);
  EXPECT_NE(g_audio_device, 0u);
  EXPECT_EQ(g_frames_per_block, 800);
  EXPECT_EQ(g_audio_channels, 2);
  EXPECT_NE(g_audiobuffer, nullptr);
  EXPECT_TRUE(SDL_AudioStreamDevicePaused(g_audio_stream));  // the main loop resumes it
  AudioStreamClose();
  EXPECT_EQ(g_audio_stream, nullptr);
  EXPECT_EQ(g_audio_device, 0u);
  EXPECT_EQ(g_audiobuffer, nullptr);
  RtlAudioSetProducerWait(nullptr);
  SDL_Quit();
}

}  // namespace
