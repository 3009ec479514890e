// The S-DSP: register file, eight voices (BRR decoding, Gaussian interpolation,
// pitch modulation, noise, ADSR/GAIN envelopes), echo with FIR filter, and the
// output ring. The sound unit calls dsp_cycle once every 32 SPC700 cycles on the
// main thread; the audio output drains the ring on the audio thread (audio lock).
#include "console/dsp.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "base/audio_trace.h"
#include "base/serializer.h"
#include "console/dsp_shadow.h"

static_assert(sizeof(DspVoice) == 86, "voice save block layout");
static_assert(offsetof(DspVoice, decoded) == 6 && offsetof(DspVoice, attack_rate) == 56 &&
                  offsetof(DspVoice, envelope) == 76 && offsetof(DspVoice, echo_on) == 84,
              "voice save block layout");
static_assert(sizeof(Dsp) - offsetof(Dsp, regs) == kDspSaveBlockSize, "S-DSP save block layout");
static_assert(offsetof(Dsp, ring) - offsetof(Dsp, regs) == 884, "S-DSP save block layout");
static_assert(offsetof(Dsp, ring_write) - offsetof(Dsp, regs) == 33652, "S-DSP save block layout");

// Frames per envelope/noise step for rate indexes 0..31 (0 = never).
const uint16_t kDspRateValues[32] = {0,   2048, 1536, 1280, 1024, 768, 640, 512, 384, 320, 256,
                                     192, 160,  128,  96,   80,   64,  48,  40,  32,  24,  20,
                                     16,  12,   10,   8,    6,    5,   4,   3,   2,   1};

// The chip's Gaussian interpolation table.
const uint16_t kDspGaussValues[512] = {
   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,   2,
   2,   2,   3,   3,   3,   3,   3,   4,   4,   4,   4,   4,   5,   5,   5,   5,
   6,   6,   6,   6,   7,   7,   7,   8,   8,   8,   9,   9,   9,  10,  10,  10,
  11,  11,  11,  12,  12,  13,  13,  14,  14,  15,  15,  15,  16,  16,  17,  17,
  18,  19,  19,  20,  20,  21,  21,  22,  23,  23,  24,  24,  25,  26,  27,  27,
  28,  29,  29,  30,  31,  32,  32,  33,  34,  35,  36,  36,  37,  38,  39,  40,
  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,
  58,  59,  60,  61,  62,  64,  65,  66,  67,  69,  70,  71,  73,  74,  76,  77,
  78,  80,  81,  83,  84,  86,  87,  89,  90,  92,  94,  95,  97,  99, 100, 102,
 104, 106, 107, 109, 111, 113, 115, 117, 118, 120, 122, 124, 126, 128, 130, 132,
 134, 137, 139, 141, 143, 145, 147, 150, 152, 154, 156, 159, 161, 163, 166, 168,
 171, 173, 175, 178, 180, 183, 186, 188, 191, 193, 196, 199, 201, 204, 207, 210,
 212, 215, 218, 221, 224, 227, 230, 233, 236, 239, 242, 245, 248, 251, 254, 257,
 260, 263, 267, 270, 273, 276, 280, 283, 286, 290, 293, 297, 300, 304, 307, 311,
 314, 318, 321, 325, 328, 332, 336, 339, 343, 347, 351, 354, 358, 362, 366, 370,
 374, 378, 381, 385, 389, 393, 397, 401, 405, 410, 414, 418, 422, 426, 430, 434,
 439, 443, 447, 451, 456, 460, 464, 469, 473, 477, 482, 486, 491, 495, 499, 504,
 508, 513, 517, 522, 527, 531, 536, 540, 545, 550, 554, 559, 563, 568, 573, 577,
 582, 587, 592, 596, 601, 606, 611, 615, 620, 625, 630, 635, 640, 644, 649, 654,
 659, 664, 669, 674, 678, 683, 688, 693, 698, 703, 708, 713, 718, 723, 728, 732,
 737, 742, 747, 752, 757, 762, 767, 772, 777, 782, 787, 792, 797, 802, 806, 811,
 816, 821, 826, 831, 836, 841, 846, 851, 855, 860, 865, 870, 875, 880, 884, 889,
 894, 899, 904, 908, 913, 918, 923, 927, 932, 937, 941, 946, 951, 955, 960, 965,
 969, 974, 978, 983, 988, 992, 997,1001,1005,1010,1014,1019,1023,1027,1032,1036,
1040,1045,1049,1053,1057,1061,1066,1070,1074,1078,1082,1086,1090,1094,1098,1102,
1106,1109,1113,1117,1121,1125,1128,1132,1136,1139,1143,1146,1150,1153,1157,1160,
1164,1167,1170,1174,1177,1180,1183,1186,1190,1193,1196,1199,1202,1205,1207,1210,
1213,1216,1219,1221,1224,1227,1229,1232,1234,1237,1239,1241,1244,1246,1248,1251,
1253,1255,1257,1259,1261,1263,1265,1267,1269,1270,1272,1274,1275,1277,1279,1280,
1282,1283,1284,1286,1287,1288,1290,1291,1292,1293,1294,1295,1296,1297,1297,1298,
1299,1300,1300,1301,1302,1302,1303,1303,1303,1304,1304,1304,1304,1304,1305,1305,
};

// The voice-subset mixer: a private image of the record and its own sound RAM.
struct DspSubset {
  Dsp image;
  uint8_t ram[65536];
  uint8_t mask;  // bit v: voice v audible; $FF: off
  uint8_t suspend;
};

static inline int clamp16(int v) {
  v = v < -32768 ? -32768 : v;
  return v > 32767 ? 32767 : v;
}

Dsp *dsp_init(uint8_t *ram) {
  Dsp *dsp = (Dsp *)calloc(1, sizeof(Dsp));
  if (!dsp) return nullptr;
  dsp->ram = ram;
  dsp->shadow = dsp_shadow_create();
  return dsp;
}

void dsp_free(Dsp *dsp) {
  if (!dsp) return;
  dsp_shadow_free(dsp->shadow);
  free(dsp->subset);
  free(dsp);
}

void dsp_reset(Dsp *dsp) {
  dsp->output_suppressed = 0;
  if (dsp->subset) {
    memset(&dsp->subset->image, 0, sizeof(dsp->subset->image));
    memset(dsp->subset->ram, 0, sizeof(dsp->subset->ram));
    dsp->subset->image.ram = dsp->subset->ram;
  }
  memset(dsp->regs, 0, sizeof(Dsp) - offsetof(Dsp, regs));
  dsp->regs[0x7C] = 0xFF;
  dsp->mute = 1;
  dsp->reset_flag = 1;
  dsp->noise_sample = (int16_t)0xC000;
  dsp->echo_length = 1;
  dsp->echo_remain = 1;
}

uint8_t dsp_read(Dsp *dsp, uint8_t reg) { return dsp->regs[reg & 0x7F]; }

static void write_voice(Dsp *dsp, DspVoice *v, int n, uint8_t value) {
  switch (n) {
    case 0: v->vol_l = (int8_t)value; break;
    case 1: v->vol_r = (int8_t)value; break;
    case 2: v->pitch = (uint16_t)((v->pitch & 0x3F00) | value); break;
    case 3: v->pitch = (uint16_t)((value << 8 | (v->pitch & 0xFF)) & 0x3FFF); break;
    case 4: v->source = value; break;
    case 5:
      v->attack_rate = kDspRateValues[2 * (value & 15) + 1];
      v->decay_rate = kDspRateValues[16 + 2 * ((value >> 4) & 7)];
      v->use_gain = !(value & 0x80);
      break;
    case 6:
      v->sustain_rate = kDspRateValues[value & 31];
      v->sustain_level = (uint16_t)(((value >> 5) + 1) * 256);
      break;
    case 7:
      v->direct_gain = !(value & 0x80);
      if (value & 0x80) {
        v->gain_mode = (value >> 5) & 3;
        v->gain_rate = kDspRateValues[value & 31];
      } else {
        v->gain_value = (uint16_t)((value & 0x7F) * 16);
      }
      break;
    default: (void)dsp; break;
  }
}

void dsp_write(Dsp *dsp, uint8_t reg, uint8_t value) {
  reg &= 0x7F;
  audio_trace_on_reg_write(reg, value);
  int lo = reg & 15, hi = reg >> 4;
  if (lo < 10) {
    write_voice(dsp, &dsp->voices[hi], lo, value);
  } else if (lo == 15) {
    dsp->fir_coeff[hi] = (int8_t)value;
  } else if (lo == 12) {
    switch (hi) {
      case 0: dsp->main_vol_l = (int8_t)value; break;
      case 1: dsp->main_vol_r = (int8_t)value; break;
      case 2: dsp->echo_vol_l = (int8_t)value; break;
      case 3: dsp->echo_vol_r = (int8_t)value; break;
      case 4: for (int i = 0; i < 8; i++) dsp->voices[i].key_on = (value >> i) & 1; break;
      case 5: for (int i = 0; i < 8; i++) dsp->voices[i].key_off = (value >> i) & 1; break;
      case 6:
        dsp->reset_flag = (value >> 7) & 1;
        dsp->mute = (value >> 6) & 1;
        dsp->echo_writes = !(value & 0x20);
        dsp->noise_rate = kDspRateValues[value & 31];
        break;
      case 7: value = 0; break;  // ENDX: any write clears it
    }
  } else if (lo == 13) {
    switch (hi) {
      case 0: dsp->echo_feedback = (int8_t)value; break;
      case 2: for (int i = 1; i < 8; i++) dsp->voices[i].pitch_mod = (value >> i) & 1; break;
      case 3: for (int i = 0; i < 8; i++) dsp->voices[i].noise_on = (value >> i) & 1; break;
      case 4: for (int i = 0; i < 8; i++) dsp->voices[i].echo_on = (value >> i) & 1; break;
      case 5: dsp->dir_page = (uint16_t)(value << 8); break;
      case 6: dsp->echo_start = (uint16_t)(value << 8); break;
      case 7: dsp->echo_length = (value & 15) ? (uint16_t)((value & 15) * 512) : 1; break;
      default: break;
    }
  }
  dsp->regs[reg] = value;
}

// --- Voices ---

static inline uint16_t dir_entry(const Dsp *dsp, uint8_t source, int which) {
  uint16_t a = (uint16_t)(dsp->dir_page + 4 * source + 2 * which);
  return (uint16_t)(dsp->ram[a] | dsp->ram[(uint16_t)(a + 1)] << 8);
}

// Decodes the next 16-sample BRR block of voice v into decoded[3..18].
static void decode_block(Dsp *dsp, DspVoice *v, int index) {
  memcpy(&v->decoded[0], &v->decoded[16], 3 * sizeof(int16_t));
  if (v->block_flags & 1) {  // the block just played ended the sample
    v->brr_address = dir_entry(dsp, v->source, 1);
    dsp->regs[0x7C] |= (uint8_t)(1 << index);
    if (v->block_flags == 1) {
      v->env_state = kDspEnvRelease;
      v->envelope = 0;
    }
  }
  const uint8_t *ram = dsp->ram;
  uint8_t header = ram[v->brr_address++];
  v->block_flags = header & 3;
  int filter = (header >> 2) & 3, shift = header >> 4;
  int o = v->prev1, q = v->prev2;
  uint8_t byte = 0;
  for (int i = 0; i < 16; i++) {
    int nibble;
    if ((i & 1) == 0) {
      byte = ram[v->brr_address++];
      nibble = (int8_t)byte >> 4;
    } else {
      nibble = (int8_t)(byte << 4) >> 4;
    }
    int s = shift <= 12 ? (nibble * (1 << shift)) >> 1 : (nibble < 0 ? -2048 : 0);
    switch (filter) {
      case 1: s += o + ((-o) >> 4); break;
      case 2: s += 2 * o + ((-3 * o) >> 5) - q + (q >> 4); break;
      case 3: s += 2 * o + ((-13 * o) >> 6) - q + ((3 * q) >> 4); break;
      default: break;
    }
    s = (int16_t)(clamp16(s) * 2) >> 1;  // keep 15 bits
    v->decoded[3 + i] = (int16_t)s;
    q = o;
    o = s;
  }
  v->prev1 = (int16_t)o;
  v->prev2 = (int16_t)q;
}

// The Gaussian interpolation of four decoded samples from d[0] at `phase`.
static inline int gauss_sample(const int16_t *d, int phase) {
  const uint16_t *g = kDspGaussValues;
  int t = (g[255 - phase] * d[0]) >> 10;
  t += (g[511 - phase] * d[1]) >> 10;
  t += (g[256 + phase] * d[2]) >> 10;
  t = (int16_t)t;
  t += (g[phase] * d[3]) >> 10;
  return clamp16(t) >> 1;
}

int dsp_getSample(Dsp *dsp, int voice, int offset, int phase) {
  return gauss_sample(dsp->voices[voice].decoded + offset, phase);
}

static inline void envelope_exp_down(DspVoice *v) {
  int e = v->envelope;
  v->envelope = (uint16_t)(e - (((e - 1) >> 8) + 1));
}

// One envelope update (release, ADSR or GAIN).
static void update_envelope(DspVoice *v) {
  if (v->env_state == kDspEnvRelease) {
    v->envelope = v->envelope > 8 ? (uint16_t)(v->envelope - 8) : 0;
    return;
  }
  if (v->use_gain && v->direct_gain) {
    v->envelope = v->gain_value;
    return;
  }
  uint16_t rate = v->use_gain ? v->gain_rate
                  : v->env_state == kDspEnvAttack ? v->attack_rate
                  : v->env_state == kDspEnvDecay ? v->decay_rate
                                                  : v->sustain_rate;
  if (rate == 0) return;
  if (++v->rate_counter < rate) return;
  v->rate_counter = 0;
  if (!v->use_gain) {
    if (v->env_state == kDspEnvAttack) {
      int e = v->envelope + (v->attack_rate == 1 ? 1024 : 32);
      v->envelope = (uint16_t)(e > 0x7FF ? 0x7FF : e);
      if (v->envelope > 0x7DF) v->env_state = kDspEnvDecay;
    } else if (v->env_state == kDspEnvDecay) {
      envelope_exp_down(v);
      if (v->envelope < v->sustain_level) v->env_state = kDspEnvSustain;
    } else {
      envelope_exp_down(v);
    }
    return;
  }
  int e = v->envelope;
  switch (v->gain_mode) {
    case 0: e = e > 32 ? e - 32 : 0; break;
    case 1: e -= ((e - 1) >> 8) + 1; break;
    case 2: e += 32; break;
    default: e += e <= 0x5FF ? 32 : 8; break;
  }
  v->envelope = (uint16_t)(e > 0x7FF ? 0x7FF : e);
  if (v->env_state == kDspEnvAttack && v->envelope > 0x7DF) v->env_state = kDspEnvDecay;
  else if (v->env_state == kDspEnvDecay && v->envelope < v->sustain_level) v->env_state = kDspEnvSustain;
}

static inline int voice_sample(const Dsp *dsp, const DspVoice *v) {
  if (v->noise_on) return dsp->noise_sample;
  return gauss_sample(v->decoded + (v->pitch_counter >> 12), (v->pitch_counter >> 4) & 0xFF);
}

// Steps 1-6 of a frame for voice i: pitch, block decode, sample, keys, envelope, output.
static inline void run_voice(Dsp *dsp, int i) {
  DspVoice *v = &dsp->voices[i];
  uint32_t p = v->pitch;
  if (i > 0 && v->pitch_mod) {
    int f = (int16_t)(dsp->voices[i - 1].output >> 4) + 0x400;
    p = (uint16_t)(((int)p * f) >> 10);
    if (p > 0x3FFF) p = 0x3FFF;
  }
  if (p == 0 && v->envelope == 0 && v->env_state == kDspEnvRelease && !v->key_on) {
    // A voice that neither moves nor sounds: the keys, the envelope and the output
    // would all leave it as it is.
    v->output = 0;
    dsp->regs[i * 16 + 8] = 0;
    dsp->regs[i * 16 + 9] = 0;
    return;
  }
  if ((uint32_t)v->pitch_counter + p > 0xFFFF) decode_block(dsp, v, i);
  v->pitch_counter = (uint16_t)(v->pitch_counter + p);
  // The sample is interpolated only when the envelope lets it through (a silent
  // voice's output is 0 whatever the sample), or before a key-on clears the block.
  int s = 0;
  bool have_sample = false;
  if (dsp->even_sample) {
    if (v->key_off) {
      v->env_state = kDspEnvRelease;
    } else if (v->key_on) {  // restart from the sample's start
      s = voice_sample(dsp, v);
      have_sample = true;
      v->key_on = 0;
      v->block_flags = 0;
      v->brr_address = dir_entry(dsp, v->source, 0);
      v->envelope = 0;
      memset(v->decoded, 0, sizeof(v->decoded));
      v->env_state = kDspEnvAttack;
      v->pitch_counter = 0;
      dsp->regs[0x7C] &= (uint8_t)~(1 << i);
    }
  }
  if (dsp->reset_flag) {
    v->env_state = kDspEnvRelease;
    v->envelope = 0;
  } else {
    update_envelope(v);
  }
  if (v->envelope != 0 && !have_sample) s = voice_sample(dsp, v);
  v->output = (int16_t)((s * v->envelope) >> 11);
  dsp->regs[i * 16 + 8] = (uint8_t)(v->envelope >> 4);
  dsp->regs[i * 16 + 9] = (uint8_t)(v->output >> 7);
}

// Mix of the voices' outputs, then main volume (steps 7-8); the voices with echo
// on are summed into the echo input in the same pass.
static inline void mix_voices(const Dsp *dsp, int *left, int *right, int *echo_in_l, int *echo_in_r) {
  int l = 0, r = 0, el = 0, er = 0;
  for (int i = 0; i < 8; i++) {
    const DspVoice *v = &dsp->voices[i];
    int out = v->output;
    if (out == 0) continue;  // adds nothing to sums that are already clamped
    int vl = (v->vol_l * out) >> 6, vr = (v->vol_r * out) >> 6;
    l = clamp16(l + vl);
    r = clamp16(r + vr);
    if (v->echo_on) {
      el = clamp16(el + vl);
      er = clamp16(er + vr);
    }
  }
  l = (l * dsp->main_vol_l) >> 7;
  r = (r * dsp->main_vol_r) >> 7;
  *left = l > 32767 ? 32767 : l;
  *right = r > 32767 ? 32767 : r;
  *echo_in_l = el;
  *echo_in_r = er;
}

static inline int fir(const int16_t *hist, const int8_t *coeff, int newest) {
  int16_t twice[16];  // the ring twice over: the taps oldest first without wrapping
  memcpy(twice, hist, 8 * sizeof(int16_t));
  memcpy(twice + 8, hist, 8 * sizeof(int16_t));
  const int16_t *oldest = twice + newest + 1;
  int sum = 0;
  for (int k = 0; k < 7; k++) sum += (oldest[k] * coeff[k]) >> 6;
  sum = (int16_t)sum;
  sum += (int16_t)((hist[newest] * coeff[7]) >> 6);
  return clamp16(sum) & ~1;
}

// The echo: reads the buffer through the FIR filter, adds it to the output and
// writes the voices' echo input plus feedback back (step 11).
static void run_echo(Dsp *dsp, int *left, int *right, int in_l, int in_r) {
  uint8_t *ram = dsp->ram;
  uint16_t a = (uint16_t)(dsp->echo_start + 4 * dsp->echo_index);
  int fi = dsp->fir_index & 7;
  int16_t sl = (int16_t)(ram[a] | ram[(uint16_t)(a + 1)] << 8);
  int16_t sr = (int16_t)(ram[(uint16_t)(a + 2)] | ram[(uint16_t)(a + 3)] << 8);
  dsp->fir_hist_l[fi] = (int16_t)(sl >> 1);
  dsp->fir_hist_r[fi] = (int16_t)(sr >> 1);
  uint64_t coeffs;
  memcpy(&coeffs, dsp->fir_coeff, sizeof(coeffs));
  int echo_l = 0, echo_r = 0;  // what the filter gives with every coefficient 0
  if (coeffs != 0) {
    echo_l = fir(dsp->fir_hist_l, dsp->fir_coeff, fi);
    echo_r = fir(dsp->fir_hist_r, dsp->fir_coeff, fi);
  }
  *left = clamp16(*left + ((dsp->echo_vol_l * echo_l) >> 7));
  *right = clamp16(*right + ((dsp->echo_vol_r * echo_r) >> 7));
  if (dsp->echo_writes) {
    in_l = clamp16(in_l + ((dsp->echo_feedback * echo_l) >> 7)) & ~1;
    in_r = clamp16(in_r + ((dsp->echo_feedback * echo_r) >> 7)) & ~1;
    ram[a] = (uint8_t)in_l;
    ram[(uint16_t)(a + 1)] = (uint8_t)(in_l >> 8);
    ram[(uint16_t)(a + 2)] = (uint8_t)in_r;
    ram[(uint16_t)(a + 3)] = (uint8_t)(in_r >> 8);
  }
  dsp->echo_index++;
  dsp->fir_index = (uint8_t)((fi + 1) & 7);
  if (--dsp->echo_remain == 0) {
    dsp->echo_remain = dsp->echo_length;
    dsp->echo_index = 0;
  }
}

// The frame of the chosen voices only, with the echo run on the subset's own RAM.
static void subset_frame(Dsp *dsp, DspSubset *sub, int *left, int *right) {
  Dsp *img = &sub->image;
  memcpy(img->regs, dsp->regs, offsetof(Dsp, fir_hist_l) - offsetof(Dsp, regs));
  img->ram = sub->ram;
  for (int i = 0; i < 8; i++)
    if (!((sub->mask >> i) & 1)) img->voices[i].output = 0;
  int in_l, in_r;
  mix_voices(img, left, right, &in_l, &in_r);
  run_echo(img, left, right, in_l, in_r);
}

void dsp_cycle(Dsp *dsp) {
  for (int i = 0; i < 8; i++) run_voice(dsp, i);
  int left, right, in_l, in_r;
  mix_voices(dsp, &left, &right, &in_l, &in_r);
  if (dsp->shadow) dsp_shadow_process(dsp->shadow, dsp, left, right, &left, &right);
  DspSubset *sub = dsp->subset;
  int sub_l = 0, sub_r = 0;
  bool use_subset = sub && sub->mask != 0xFF && !sub->suspend;
  if (use_subset) subset_frame(dsp, sub, &sub_l, &sub_r);
  run_echo(dsp, &left, &right, in_l, in_r);
  if (use_subset) {
    left = sub_l;
    right = sub_r;
  }
  if (dsp->mute) left = right = 0;
  if (dsp->noise_rate != 0 && ++dsp->noise_counter >= dsp->noise_rate) {
    int n = dsp->noise_sample;
    int bit = ((n ^ (n >> 1)) & 1) << 14;
    int next = ((n >> 1) & 0x3FFF) | bit;
    dsp->noise_sample = (int16_t)(next << 1) >> 1;  // sign-extend from bit 14
    dsp->noise_counter = 0;
  }
  if (!dsp->output_suppressed) {
    uint32_t held = dsp->ring_write - dsp->ring_read;
    bool dropped = held > kDspRingFrames - 1;
    if (!dropped) {
      DspFrame &f = dsp->ring[dsp->ring_write % kDspRingFrames];
      f.left = (int16_t)left;
      f.right = (int16_t)right;
      dsp->ring_write++;
    }
    audio_trace_on_sample((int16_t)left, (int16_t)right, dropped, held);
  }
  dsp->even_sample = !dsp->even_sample;
}

// --- Output ring ---

uint32_t dsp_available(Dsp *dsp) { return dsp->ring_write - dsp->ring_read; }

void dsp_peek(Dsp *dsp, uint32_t offset, int16_t *left, int16_t *right) {
  const DspFrame &f = dsp->ring[(dsp->ring_read + offset) % kDspRingFrames];
  *left = f.left;
  *right = f.right;
}

void dsp_advance(Dsp *dsp, uint32_t n) {
  uint32_t held = dsp_available(dsp);
  if (n > held) n = held;
  if (n == 0) return;
  uint32_t old = dsp->ring_read;
  dsp->ring_read += n;
  audio_trace_on_consume(old, n, held - n);
}

int dsp_getSamples(Dsp *dsp, int16_t *out, int frames) {
  if (frames <= 0) return 0;
  uint32_t held = dsp_available(dsp);
  uint32_t n = (uint32_t)frames < held ? (uint32_t)frames : held;
  for (uint32_t i = 0; i < n; i++) dsp_peek(dsp, i, &out[2 * i], &out[2 * i + 1]);
  dsp_advance(dsp, n);
  return (int)n;
}

uint32_t dsp_output_ring_write(Dsp *dsp) { return dsp ? dsp->ring_write : 0; }

void dsp_output_ring_set_write(Dsp *dsp, uint32_t cursor) {
  dsp->ring_write = (int32_t)(cursor - dsp->ring_read) >= 0 ? cursor : dsp->ring_read;
}

uint32_t dsp_trimSamples(Dsp *dsp, uint32_t keep) {
  uint32_t held = dsp_available(dsp);
  if (held <= keep) return 0;
  dsp->ring_read += held - keep;
  return held - keep;
}

void dsp_set_output_suppressed(Dsp *dsp, bool suppressed) { dsp->output_suppressed = suppressed; }

void dsp_output_ring_save(Dsp *dsp, void *dst) {
  if (!dsp || !dst) return;
  uint8_t *p = (uint8_t *)dst;
  memcpy(p, dsp->ring, sizeof(dsp->ring));
  memcpy(p + sizeof(dsp->ring), &dsp->ring_write, 4);
  memcpy(p + sizeof(dsp->ring) + 4, &dsp->ring_read, 4);
}

static void sanitize_ring(Dsp *dsp) {
  if (dsp->ring_write - dsp->ring_read > kDspRingFrames) dsp->ring_read = dsp->ring_write - kDspRingFrames;
}

void dsp_output_ring_restore(Dsp *dsp, const void *src) {
  if (!dsp || !src) return;
  const uint8_t *p = (const uint8_t *)src;
  memcpy(dsp->ring, p, sizeof(dsp->ring));
  memcpy(&dsp->ring_write, p + sizeof(dsp->ring), 4);
  memcpy(&dsp->ring_read, p + sizeof(dsp->ring) + 4, 4);
  sanitize_ring(dsp);
}

void dsp_saveload(Dsp *dsp, serializer *s) {
  sl_bytes(s, dsp->regs, kDspSaveBlockSize);
  if (!serializer_saving(s)) {
    dsp->fir_index &= 7;
    sanitize_ring(dsp);
  }
}

// --- Voice-subset mixer ---

bool dsp_set_output_voices(Dsp *dsp, uint8_t mask) {
  if (!dsp) return false;
  if (!dsp->subset) {
    if (mask == 0xFF) return true;
    dsp->subset = (DspSubset *)calloc(1, sizeof(DspSubset));
    if (!dsp->subset) return false;
    dsp->subset->mask = 0xFF;
  }
  DspSubset *sub = dsp->subset;
  if (sub->mask != mask) {
    memset(&sub->image, 0, sizeof(sub->image));
    memset(sub->ram, 0, sizeof(sub->ram));
    sub->image.ram = sub->ram;
    sub->mask = mask;
  }
  return true;
}

void dsp_suspend_output_filter(Dsp *dsp, bool suspend) {
  if (dsp && dsp->subset) dsp->subset->suspend = suspend;
}
