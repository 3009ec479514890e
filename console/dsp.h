// The S-DSP: eight BRR sample voices with pitch modulation, noise, ADSR/GAIN
// envelopes and stereo volume, the echo with its 8-tap FIR filter in sound RAM, and
// the 8,192-frame output ring that the audio thread drains. The sound unit calls
// dsp_cycle once every 32 SPC700 cycles; the runtime's audio output reads the ring.
#pragma once

#include <cstdint>

struct serializer;
struct DspShadow;
struct DspSubset;

struct DspFrame {
  int16_t left, right;
};

// Field order and sizes matter: the voice is saved as an 86-byte block.
struct DspVoice {
  uint16_t pitch;  // 14 bits
  uint16_t pitch_counter;  // bits 12-15 sample in block, bits 4-11 interpolation phase
  uint8_t pitch_mod;
  int16_t decoded[19];  // 0-2 tail of the previous block, 3-18 the current block
  uint8_t source;
  uint16_t brr_address;
  uint8_t block_flags;  // end (bit 0) and loop (bit 1) of the block playing
  int16_t prev1, prev2;
  uint8_t noise_on;
  uint16_t attack_rate, decay_rate, sustain_rate, gain_rate;  // frames per step, 0 = never
  uint16_t rate_counter;
  uint8_t env_state;  // 0 attack, 1 decay, 2 sustain, 4 release
  uint16_t sustain_level;
  uint8_t use_gain;
  uint8_t gain_mode;  // 0 linear down, 1 exponential down, 2 linear up, 3 bent up
  uint8_t direct_gain;
  uint16_t gain_value;
  uint16_t envelope;  // 0..$7FF
  uint8_t key_on, key_off;
  int16_t output;
  int8_t vol_l, vol_r;
  uint8_t echo_on;
};

enum {
  kDspRingFrames = 8192,
  kDspSaveBlockSize = 33664,
  kDspRingSaveSize = 32776,
};

enum { kDspEnvAttack = 0, kDspEnvDecay = 1, kDspEnvSustain = 2, kDspEnvRelease = 4 };

// Field order matters: regs .. the end of the record are saved as one block.
struct Dsp {
  uint8_t *ram;
  uint8_t output_suppressed;
  DspShadow *shadow;
  DspSubset *subset;
  uint8_t regs[128];
  DspVoice voices[8];
  uint16_t dir_page;
  uint8_t even_sample;  // key-on and key-off are taken only when set
  uint8_t mute;
  uint8_t reset_flag;
  int8_t main_vol_l, main_vol_r;
  int16_t noise_sample;
  uint16_t noise_rate;
  uint16_t noise_counter;
  uint8_t echo_writes;
  int8_t echo_vol_l, echo_vol_r, echo_feedback;
  uint16_t echo_start;
  uint16_t echo_length;  // in 4-byte frames
  uint16_t echo_remain;
  uint16_t echo_index;
  uint8_t fir_index;
  int8_t fir_coeff[8];
  int16_t fir_hist_l[8], fir_hist_r[8];
  DspFrame ring[kDspRingFrames];
  uint32_t ring_write, ring_read;  // free-running; held = write - read
};

Dsp *dsp_init(uint8_t *ram);
void dsp_free(Dsp *dsp);
void dsp_reset(Dsp *dsp);
uint8_t dsp_read(Dsp *dsp, uint8_t reg);
void dsp_write(Dsp *dsp, uint8_t reg, uint8_t value);
// Produces one stereo frame.
void dsp_cycle(Dsp *dsp);
int dsp_getSample(Dsp *dsp, int voice, int offset, int phase);

// Ring consumer side (audio thread, under the audio lock).
uint32_t dsp_available(Dsp *dsp);
void dsp_peek(Dsp *dsp, uint32_t offset, int16_t *left, int16_t *right);
void dsp_advance(Dsp *dsp, uint32_t n);
int dsp_getSamples(Dsp *dsp, int16_t *out, int frames);

// Ring producer-side controls (main thread).
uint32_t dsp_output_ring_write(Dsp *dsp);
void dsp_output_ring_set_write(Dsp *dsp, uint32_t cursor);
uint32_t dsp_trimSamples(Dsp *dsp, uint32_t keep);
void dsp_set_output_suppressed(Dsp *dsp, bool suppressed);
void dsp_output_ring_save(Dsp *dsp, void *dst);
void dsp_output_ring_restore(Dsp *dsp, const void *src);

void dsp_saveload(Dsp *dsp, serializer *s);

// Voice-subset mixer: only the voices in mask are audible ($FF = off).
bool dsp_set_output_voices(Dsp *dsp, uint8_t mask);
void dsp_suspend_output_filter(Dsp *dsp, bool suspend);

// Published S-DSP tables.
extern const uint16_t kDspRateValues[32];
extern const uint16_t kDspGaussValues[512];
