// The mod audio mixer: 16-bit PCM clips registered by code of the executable, played
// on eight voices (one-shot or looping, with gain and pitch) and added into the host's
// output buffer on the audio thread. Every table access holds the audio lock; the mix
// runs inside the lock its caller holds and allocates nothing.
#include "mods/mod_audio.h"

#include <cstdlib>
#include <cstring>

#include "base/apu_lock.h"

namespace {

constexpr uint64_t kClipBytesCap = 16777216;
constexpr int kClips = 64;
constexpr int kVoices = 8;

struct ModAudioClip {
  int16_t *samples;
  uint32_t frames, rate, channels;
};

struct ModAudioVoice {
  int32_t clip;
  uint64_t position;  // 32.32 frames
  int32_t gain, pitch, loop;
  uint32_t loop_start, loop_end;
  uint32_t generation;
};

ModAudioClip s_clips[kClips];
ModAudioVoice s_voices[kVoices];
uint64_t s_clip_bytes;
uint32_t s_voice_generation;
uint32_t s_reset_generation;
uint32_t s_replace_cursor;

struct Locked {
  Locked() { RtlApuLock(); }
  ~Locked() { RtlApuUnlock(); }
};

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

bool clip_live(int clip) { return clip >= 1 && clip <= kClips && s_clips[clip - 1].samples; }

int choose_voice() {
  for (int i = 0; i < kVoices; i++)
    if (!s_voices[i].clip) return i;
  int chosen = (int)s_replace_cursor;
  for (int k = 0; k < kVoices; k++) {
    int i = (int)((s_replace_cursor + k) % kVoices);
    if (!s_voices[i].loop) {
      chosen = i;
      break;
    }
  }
  s_replace_cursor = (uint32_t)(chosen + 1) % kVoices;
  return chosen;
}

// Starts a voice; returns its handle, or 0.
int start(int clip, int gain, bool loop, uint32_t loop_start, uint32_t loop_end) {
  Locked lock;
  if (!clip_live(clip)) return 0;
  if (loop) {
    const uint32_t frames = s_clips[clip - 1].frames;
    const uint32_t end = loop_end && loop_end < frames ? loop_end : frames;
    if (loop_start >= end) {
      if (end < 2) return 0;
      loop_start = 0;
    } else if (end - loop_start <= 1) {
      return 0;
    }
    loop_end = end;
  }
  const int i = choose_voice();
  s_voice_generation++;
  s_voices[i] = ModAudioVoice{
      clip, 0, clamp(gain, 0, 200), 1024, loop ? 1 : 0, loop ? loop_start : 0, loop ? loop_end : 0, s_voice_generation};
  return (int)((s_voice_generation & 0x7FFFFFF) * 16 + (uint32_t)i + 1);
}

// The voice a handle names while it still plays that start, else null.
ModAudioVoice *live_voice(int handle) {
  if (handle <= 0 || (handle & 15) < 1 || (handle & 15) > kVoices) return nullptr;
  ModAudioVoice &v = s_voices[(handle & 15) - 1];
  if (!v.clip || (v.generation & 0x7FFFFFF) != (uint32_t)handle >> 4) return nullptr;
  return &v;
}

int16_t saturate(int64_t v) { return (int16_t)(v > 32767 ? 32767 : v < -32768 ? -32768 : v); }

// Sample of channel k at the voice's position, interpolated towards the next frame.
int64_t sample_at(const ModAudioClip &c, uint64_t position, uint32_t k) {
  const uint32_t n = (uint32_t)(position >> 32);
  const int64_t a = c.samples[(size_t)n * c.channels + k];
  if (n + 1 >= c.frames) return a;
  const int64_t b = c.samples[(size_t)(n + 1) * c.channels + k];
  return a + ((b - a) * (int64_t)(uint32_t)position) / 4294967296LL;
}

}  // namespace

int snes_mod_audio_register_pcm_s16(const int16_t *samples, uint32_t frames, uint32_t rate, uint32_t channels) {
  if (!samples || !frames || rate < 8000 || rate > 192000 || (channels != 1 && channels != 2)) return 0;
  const uint64_t size = (uint64_t)frames * channels * 2;
  if (size > kClipBytesCap) return 0;
  Locked lock;
  if (s_clip_bytes + size > kClipBytesCap) return 0;
  for (int slot = 0; slot < kClips; slot++) {
    if (s_clips[slot].samples) continue;
    int16_t *copy = static_cast<int16_t *>(std::malloc((size_t)size));
    if (!copy) return 0;
    std::memcpy(copy, samples, (size_t)size);
    s_clip_bytes += size;
    s_clips[slot] = ModAudioClip{copy, frames, rate, channels};
    return slot + 1;
  }
  return 0;
}

void snes_mod_audio_unregister(int clip) {
  Locked lock;
  if (!clip_live(clip)) return;
  for (ModAudioVoice &v : s_voices)
    if (v.clip == clip) v = ModAudioVoice{};
  ModAudioClip &c = s_clips[clip - 1];
  s_clip_bytes -= (uint64_t)c.frames * c.channels * 2;
  std::free(c.samples);
  c = ModAudioClip{};
}

int snes_mod_audio_play(int clip, int gain) { return start(clip, gain, false, 0, 0) ? 1 : 0; }
int snes_mod_audio_play_voice(int clip, int gain) { return start(clip, gain, false, 0, 0); }
int snes_mod_audio_play_loop(int clip, int gain, uint32_t loop_start, uint32_t loop_end) {
  return start(clip, gain, true, loop_start, loop_end);
}

int snes_mod_audio_set_voice_gain(int handle, int gain) {
  Locked lock;
  ModAudioVoice *v = live_voice(handle);
  if (v) v->gain = clamp(gain, 0, 200);
  return v ? 1 : 0;
}

int snes_mod_audio_set_voice_pitch(int handle, int pitch) {
  Locked lock;
  ModAudioVoice *v = live_voice(handle);
  if (v) v->pitch = clamp(pitch, 256, 4096);
  return v ? 1 : 0;
}

void snes_mod_audio_stop_voice(int handle) {
  Locked lock;
  if (ModAudioVoice *v = live_voice(handle)) *v = ModAudioVoice{};
}

int snes_mod_audio_voice_active(int handle) {
  Locked lock;
  return live_voice(handle) ? 1 : 0;
}

void snes_mod_audio_stop_all() {
  Locked lock;
  s_reset_generation++;
  for (ModAudioVoice &v : s_voices) v = ModAudioVoice{};
  s_replace_cursor = 0;
}

uint32_t snes_mod_audio_reset_generation() { return s_reset_generation; }

void snes_mod_audio_mix(int16_t *out, int frames, int output_rate, int channels) {
  if (!out || frames <= 0 || output_rate < 8000 || output_rate > 192000 || (channels != 1 && channels != 2)) return;
  bool any = false;
  for (const ModAudioVoice &v : s_voices) any = any || v.clip;
  if (!any) return;
  for (int i = 0; i < frames; i++) {
    int16_t *frame = out + (size_t)i * channels;
    int64_t left = frame[0], right = channels == 2 ? frame[1] : 0;
    for (ModAudioVoice &v : s_voices) {
      if (!v.clip) continue;
      if (!clip_live(v.clip) || (v.position >> 32) >= s_clips[v.clip - 1].frames) {
        v = ModAudioVoice{};
        continue;
      }
      const ModAudioClip &c = s_clips[v.clip - 1];
      if (c.channels == 2 && channels == 1) {
        left += ((sample_at(c, v.position, 0) + sample_at(c, v.position, 1)) / 2 * v.gain) / 100;
      } else if (c.channels == 1) {
        const int64_t s = (sample_at(c, v.position, 0) * v.gain) / 100;
        left += s;
        if (channels == 2) right += s;
      } else {
        left += (sample_at(c, v.position, 0) * v.gain) / 100;
        right += (sample_at(c, v.position, 1) * v.gain) / 100;
      }
      const uint64_t step = ((uint64_t)c.rate << 32) / (uint64_t)output_rate;
      const uint64_t pitch = v.pitch <= 0 ? 1024 : (uint64_t)v.pitch;
      const uint64_t advance = (pitch * step) >> 10;
      if (v.position + advance < v.position) {
        v = ModAudioVoice{};
        continue;
      }
      v.position += advance;
      const uint64_t n = v.position >> 32;
      if (v.loop) {
        if (n < v.loop_end) continue;
        v.position -= (uint64_t)(v.loop_end - v.loop_start) << 32;
        const uint64_t back = v.position >> 32;
        if (back >= v.loop_end || back < v.loop_start) v.position = (uint64_t)v.loop_start << 32;
      } else if (n >= c.frames) {
        v = ModAudioVoice{};
      }
    }
    frame[0] = saturate(left);
    if (channels == 2) frame[1] = saturate(right);
  }
}
