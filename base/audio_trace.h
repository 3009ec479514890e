// The audio trace: an always-on, fixed-size recorder of the audio path. The sound
// unit, the runtime's audio glue and the host's audio output call its hooks (every
// output sample, drops, pulls, underflows, DSP register writes, the four CPU/SPC700
// ports); readers copy its rings under the audio lock; it can print one statistics
// line per second (HALYARD_AUDIO_STATS) and write the recent samples as a WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr uint32_t kAudioTracePcmRing = 65536;
constexpr uint32_t kAudioTraceEventRing = 16384;
constexpr uint32_t kAudioTracePortRing = 65536;
constexpr uint32_t kAudioTraceSnapRing = 512;
constexpr int kAudioTraceStatWords = 46;

// Event kinds of the event and port rings.
enum : uint8_t {
  kAudioEvRegWrite = 1,
  kAudioEvDropRun = 2,
  kAudioEvConsume = 3,
  kAudioEvCpuPortWrite = 4,
  kAudioEvSpcPortRead = 5,
  kAudioEvSpcPortWrite = 6,
  kAudioEvCpuPortRead = 7,
  kAudioEvCpuPortApply = 8,
};

struct AudioTraceEvent {
  uint64_t sample;  // samples produced when the event happened
  uint32_t arg;
  uint8_t kind;
  uint8_t reg;  // register or port
  uint8_t value;
  uint8_t producer;
};

struct AudioTracePortEvent {
  uint64_t sample;
  uint32_t frame;  // the installed frame counter
  int16_t line;    // beam position, 0 without a probe
  uint16_t dot;
  uint8_t kind;
  uint8_t port;
  uint8_t value;
  uint8_t reserved;
};

struct AudioTraceSnap {
  uint64_t wall_ms;
  uint64_t produced;
  uint64_t dropped;
  uint64_t consumed;
  uint32_t occupancy;
};

// Beam probe: writes the current scanline and dot, returns the dot.
typedef uint16_t (*AudioTraceBeamProbe)(int16_t *line, uint16_t *dot);

// Hooks (sound unit, runtime audio glue, host audio output).
void audio_trace_set_producer(int tag);
void audio_trace_set_beam_probe(AudioTraceBeamProbe probe);
// The console frame counter that port events are stamped with (the runtime's
// snes_frame_counter, installed at start-up); without one they read frame 0.
void audio_trace_set_frame_source(const uint32_t *frame_counter);
void audio_trace_on_sample(int16_t left, int16_t right, bool dropped, uint32_t occupancy);
void audio_trace_on_reg_write(uint8_t reg, uint8_t value);
void audio_trace_on_consume(uint32_t old_read, uint32_t frames, uint32_t frames_left);
void audio_trace_on_fast_forward_discard(uint32_t dropped, uint32_t frames_left);
void audio_trace_on_output_underflow(uint32_t occupancy, uint32_t silent_frames);
void audio_trace_on_output_priming(uint32_t occupancy);
bool audio_trace_on_pace(bool paced, int cycles);
void audio_trace_on_guest_sync(bool frame_boundary, uint64_t cycles);
void audio_trace_on_cpu_port_write(uint8_t port, uint8_t value);
void audio_trace_on_cpu_port_apply(uint8_t port, uint8_t value);
void audio_trace_on_spc_port_read(uint8_t port, uint8_t value);
void audio_trace_on_spc_port_write(uint8_t port, uint8_t value);
void audio_trace_on_cpu_port_read(uint8_t port, uint8_t value);
// Mixer and decoder comparisons (no caller in this build).
void audio_trace_on_shadow_div(double a, double b);
void audio_trace_on_faithful_div(double x);
void audio_trace_on_echo_div(double x);
// BRR decode comparison: the sample difference, the voice and block position, and
// four words of decoder context kept for the first mismatch.
void audio_trace_on_brr_compare(int16_t diff, uint8_t voice, uint8_t index, int32_t a, int32_t b, int32_t c, int32_t d);

// Readers; the copies hold the audio lock.
void audio_trace_get_stats(uint64_t out[kAudioTraceStatWords]);
uint32_t audio_trace_copy_events(uint64_t first, uint32_t max, AudioTraceEvent *items, uint64_t *oldest);
uint32_t audio_trace_copy_port_events(uint64_t first, uint32_t max, AudioTracePortEvent *items, uint64_t *oldest,
                                      uint64_t *total);
uint32_t audio_trace_copy_snaps(uint64_t first, uint32_t max, AudioTraceSnap *items, uint64_t *oldest);
void audio_trace_sample_clocks(uint64_t *produced, uint64_t *consumed);
// Largest pull seen, at least one frame's worth (534).
uint32_t audio_trace_consume_quantum();
uint64_t audio_trace_wall_ms();
uint64_t audio_trace_wall_ns();
// Writes up to max recent samples from first on as a 32,040 Hz stereo WAV file; 0 or -1.
int audio_trace_dump_wav(const char *path, uint64_t first, uint64_t max, uint64_t *out_first, uint64_t *out_count);

// Tests: forget everything recorded and re-read HALYARD_AUDIO_STATS at the next
// snapshot; replace the millisecond clock (null restores the monotonic clock).
void audio_trace_reset_for_test();
void audio_trace_set_clock_for_test(uint64_t (*now_ms)(void));
