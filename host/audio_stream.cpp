// The audio stream (see audio_stream.h): the SDL stream callback with its priming rule
// and gain, the producer wait, the timeline reset, and opening and closing the stream.
// The callback runs on SDL's audio thread; everything else on the main thread.
#include "host/audio_stream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"
#include "base/audio_trace.h"
#include "base/host_report.h"
#include "console/apu.h"
#include "console/dsp.h"
#include "console/snes.h"
#include "runtime/rtl_audio.h"

SDL_AudioStream *g_audio_stream;
SDL_AudioDeviceID g_audio_device;
uint8_t g_audio_channels = 2;
int32_t g_frames_per_block;
int16_t *g_audiobuffer;
int16_t *g_audiobuffer_cur, *g_audiobuffer_end;
bool g_audio_primed;
uint8_t *g_audio_stream_buffer;
size_t g_audio_stream_buffer_size;
int32_t g_sdl_audio_mixer_volume = 128;
std::atomic<int> first_cb;
thread_local bool g_audio_consumer_stalled;
thread_local uint32_t g_audio_stalled_read;

namespace {

Dsp *CurrentDsp() { return g_snes && g_snes->apu ? g_snes->apu->dsp : nullptr; }

// Renders the next block, or silence while the ring has not filled up since an
// underrun. Called with the audio mutex held.
void MakeBlock() {
  size_t samples = (size_t)g_frames_per_block * g_audio_channels;
  Dsp *dsp = CurrentDsp();
  uint32_t queued = dsp ? dsp_available(dsp) : 0;
  if (g_audio_primed || queued > kAudioPrimeSamples) {
    g_audio_primed = true;
    RtlRenderAudio(g_audiobuffer, g_frames_per_block, g_audio_channels);
    if ((dsp ? dsp_available(dsp) : 0) <= kAudioUnderrunSamples) g_audio_primed = false;
  } else {
    std::memset(g_audiobuffer, 0, samples * sizeof(int16_t));
    audio_trace_on_output_underflow(queued, (uint32_t)g_frames_per_block);
  }
  g_audiobuffer_cur = g_audiobuffer;
  g_audiobuffer_end = g_audiobuffer + samples;
}

}  // namespace

int32_t AudioFramesPerBlock(int rate) { return (int32_t)(((int64_t)rate * 534 + 16020) / 32040); }

int32_t AudioGainForVolume(int volume) {
  if (volume < 0) volume = 0;
  if (volume > 100) volume = 100;
  return (volume * 128 + 50) / 100;
}

void AudioStreamCallback(void *userdata, SDL_AudioStream *stream, int additional, int total) {
  (void)userdata;
  (void)total;
  int n = additional & ~3;  // whole stereo frames
  if (n <= 0) return;
  if ((size_t)n > g_audio_stream_buffer_size) {
    uint8_t *grown = static_cast<uint8_t *>(std::realloc(g_audio_stream_buffer, (size_t)n));
    if (!grown) return;
    g_audio_stream_buffer = grown;
    g_audio_stream_buffer_size = (size_t)n;
  }
  int expected = 0;
  if (first_cb.compare_exchange_strong(expected, 1)) host_report_breadcrumb("first audio callback (len=%d)", n);

  uint8_t *out = g_audio_stream_buffer;
  g_audio_mutex.lock();
  if (!g_audiobuffer || g_frames_per_block <= 0) {
    std::memset(out, 0, (size_t)n);
  } else {
    int32_t gain = g_sdl_audio_mixer_volume;
    for (int left = n; left > 0;) {
      if (g_audiobuffer_cur >= g_audiobuffer_end) MakeBlock();
      int take = (int)((g_audiobuffer_end - g_audiobuffer_cur) * 2);
      if (take > left) take = left;
      if (gain >= 128) {
        std::memcpy(out, g_audiobuffer_cur, (size_t)take);
      } else {
        std::memset(out, 0, (size_t)take);
        SDL_MixAudio(out, reinterpret_cast<const uint8_t *>(g_audiobuffer_cur), SDL_AUDIO_S16LE, (uint32_t)take,
                     (float)gain * (1.0f / 128.0f));
      }
      g_audiobuffer_cur += take / 2;
      out += take;
      left -= take;
    }
  }
  g_audio_mutex.unlock();
  SDL_PutAudioStreamData(stream, g_audio_stream_buffer, n);
}

void HostWaitForAudioProducer() {
  if (!g_audio_producer_active || !CurrentDsp()) return;
  uint64_t start = SDL_GetTicks();
  for (;;) {
    RtlApuLock();
    Dsp *dsp = CurrentDsp();
    uint32_t queued = dsp ? dsp_available(dsp) : 0;
    uint32_t read = dsp ? dsp->ring_read : 0;
    RtlApuUnlock();  // may re-enter the consumer wait; the runtime's guard stops it
    if (queued <= kAudioProducerBacklog) {
      g_audio_consumer_stalled = false;
      return;
    }
    // After giving up once, do not wait again until the device has consumed something.
    if (g_audio_consumer_stalled && read == g_audio_stalled_read) return;
    g_audio_consumer_stalled = false;
    if (SDL_GetTicks() - start >= kAudioProducerWaitMs) {
      g_audio_consumer_stalled = true;
      g_audio_stalled_read = read;
      return;
    }
    SDL_Delay(1);
  }
}

void ResetAudioTimeline() {
  g_audio_mutex.lock();
  g_audio_primed = false;
  g_audiobuffer_end = g_audiobuffer_cur;
  g_audio_mutex.unlock();
  if (g_apu_lock_depth == 0 && g_audio_producer_active) RtlAudioWaitForConsumer();
  if (g_audio_stream) SDL_ClearAudioStream(g_audio_stream);
}

bool AudioStreamOpen(int rate, int samples_setting) {
  int count = 0;
  SDL_AudioDeviceID *devices = SDL_GetAudioPlaybackDevices(&count);
  host_report_breadcrumb("audio outputs: %d device(s)", count);
  for (int i = 0; i < count && i < 8; i++) {
    const char *name = SDL_GetAudioDeviceName(devices[i]);
    host_report_breadcrumb("audio output[%d]: %s", i, name ? name : "(unknown)");
  }
  SDL_free(devices);

  SDL_AudioSpec want = {SDL_AUDIO_S16LE, 2, rate};
  SDL_AudioSpec got = want;
  g_audio_stream = SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &want, AudioStreamCallback, nullptr);
  if (g_audio_stream) {
    g_audio_device = SDL_GetAudioStreamDevice(g_audio_stream);
    SDL_GetAudioStreamFormat(g_audio_stream, &got, nullptr);
  }
  if (g_audio_device == 0) {
    host_report_breadcrumb("audio device open FAILED: %s", SDL_GetError());
    std::printf("Failed to open audio device: %s\n", SDL_GetError());
    if (g_audio_stream) SDL_DestroyAudioStream(g_audio_stream);
    g_audio_stream = nullptr;
    return false;
  }

  int32_t frames = AudioFramesPerBlock(got.freq);
  int16_t *block = static_cast<int16_t *>(std::calloc((size_t)frames * 2, sizeof(int16_t)));
  if (!block) {
    host_report_breadcrumb("audio device open FAILED: %s", "out of memory");
    std::printf("Failed to open audio device: %s\n", "out of memory");
    SDL_DestroyAudioStream(g_audio_stream);
    g_audio_stream = nullptr;
    g_audio_device = 0;
    return false;
  }
  g_audio_mutex.lock();
  g_audio_channels = 2;
  g_frames_per_block = frames;
  g_audiobuffer = block;
  g_audiobuffer_cur = g_audiobuffer_end = block;
  g_audio_primed = false;
  g_audio_mutex.unlock();
  RtlAudioSetProducerWait(HostWaitForAudioProducer);
  RtlSetAudioOutputRate(got.freq);
  host_report_breadcrumb("audio device opened: freq=%d (want %d) ch=%d samples=%d frames_per_block=%d", got.freq, rate,
                         got.channels, samples_setting, frames);
  return true;
}

void AudioStreamClose() {
  if (g_audio_stream) {
    SDL_PauseAudioStreamDevice(g_audio_stream);
    SDL_DestroyAudioStream(g_audio_stream);
  }
  g_audio_stream = nullptr;
  g_audio_device = 0;
  g_audio_mutex.lock();
  std::free(g_audiobuffer);
  g_audiobuffer = g_audiobuffer_cur = g_audiobuffer_end = nullptr;
  g_frames_per_block = 0;
  g_audio_mutex.unlock();
  std::free(g_audio_stream_buffer);
  g_audio_stream_buffer = nullptr;
  g_audio_stream_buffer_size = 0;
}
