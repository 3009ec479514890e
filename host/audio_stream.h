// The audio stream: SDL's audio thread pulls the console's sound through an SDL audio
// stream callback that renders whole blocks (one video frame's worth) from the S-DSP's
// output ring with the runtime's resampler, holding back until enough is queued after
// an underrun; the gain of the Volume setting; the producer-side wait that keeps the
// emulation thread from running far ahead of the device; and the reset of the audio
// timeline after a jump in emulated time. Opened by the desktop start-up, closed by
// its shut-down; the audio lock itself is apu_lock's.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/sdl3_compat.h"

// Samples queued in the DSP ring above which rendering starts (and stays on until the
// ring runs down to kAudioUnderrunSamples or fewer).
constexpr uint32_t kAudioPrimeSamples = 2135;
constexpr uint32_t kAudioUnderrunSamples = 3;
// The producer waits while more than this many samples are queued, 1 ms at a time.
constexpr uint32_t kAudioProducerBacklog = 4096;
constexpr uint64_t kAudioProducerWaitMs = 250;

extern SDL_AudioStream *g_audio_stream;
extern SDL_AudioDeviceID g_audio_device;  // 0 when audio is off
extern uint8_t g_audio_channels;
extern int32_t g_frames_per_block;
extern int16_t *g_audiobuffer;                          // one block
extern int16_t *g_audiobuffer_cur, *g_audiobuffer_end;  // unread part of the block
extern bool g_audio_primed;
extern uint8_t *g_audio_stream_buffer;
extern size_t g_audio_stream_buffer_size;
extern int32_t g_sdl_audio_mixer_volume;  // 0..128, 128 = unity
extern std::atomic<int> first_cb;
extern thread_local bool g_audio_consumer_stalled;
extern thread_local uint32_t g_audio_stalled_read;

// Output frames per block: the 534 DSP samples of one frame at 32,040 Hz, at rate.
int32_t AudioFramesPerBlock(int rate);
// The output gain for a Volume setting of 0..100.
int32_t AudioGainForVolume(int volume);

// The stream's callback (audio thread): `additional` bytes are wanted.
void AudioStreamCallback(void *userdata, SDL_AudioStream *stream, int additional, int total);
// The producer wait, installed with RtlAudioSetProducerWait when the stream opens.
void HostWaitForAudioProducer();
// Drops buffered output after a jump in emulated time (main thread).
void ResetAudioTimeline();

// Lists the playback devices, opens the default one as a stream (signed 16-bit, stereo,
// rate Hz, paused) and sets up the blocks and the producer wait. False when no device
// could be opened (nothing is left half set up).
bool AudioStreamOpen(int rate, int samples_setting);
// Pauses the device, destroys the stream and frees the block (shut-down).
void AudioStreamClose();
