// The DSP-1 command executor: the command-shape table, sine and cosine, the inverse,
// and the commands computed in fixed point, with the projection state of $02/$06/$0A.
// The console's DSP-1 consults only the shape table (its timing trace).
#include "console/dsp1_hle.h"

#include <cmath>
#include <cstdint>
#include <cstring>

struct Dsp1CommandShape {
  uint8_t command, inputs, outputs;
};

static const Dsp1CommandShape kShapes[] = {
    {0x00, 2, 1}, {0x20, 2, 1}, {0x02, 7, 4}, {0x04, 2, 2}, {0x06, 3, 3}, {0x08, 3, 2},
    {0x0A, 1, 4}, {0x0C, 3, 2}, {0x10, 2, 2}, {0x18, 4, 1}, {0x28, 3, 1}, {0x80, 0, 0},
};

bool dsp1_hle_command_shape(uint8_t command, uint8_t *inputs, uint8_t *outputs) {
  for (const Dsp1CommandShape &s : kShapes) {
    if (s.command != command) continue;
    if (inputs) *inputs = s.inputs;
    if (outputs) *outputs = s.outputs;
    return true;
  }
  return false;
}

void dsp1_hle_state_reset(Dsp1HleState *state) {
  if (state) memset(state, 0, sizeof(*state));
}

// ---- Arithmetic helpers ---------------------------------------------------------------------

static inline int16_t s16(int64_t v) { return (int16_t)(uint16_t)(uint64_t)v; }

// Shift that normalises a 16-bit value: 0 when bit 14 of its fold is set ... 15 for 0.
static int norm16_shift(int16_t x) {
  uint16_t f = (uint16_t)(x < 0 ? ~x : x) & 0x7FFF;
  if (!f) return 15;
  int top = 31 - __builtin_clz(f);
  return 14 - top;
}

static int norm31_shift(int32_t p) {
  uint16_t y = (uint16_t)(p >> 15);
  uint16_t f = (uint16_t)(((p >> 30) & 1) ? ~y : y) & 0x7FFF;
  if (!f) return 15;
  return 14 - (31 - __builtin_clz(f));
}

static int16_t sat(int32_t x, int e) {
  if (e > 0) return x > 0 ? 0x7FFF : x < 0 ? -0x7FFF : 0;
  if (e < 0) return -e < 16 ? s16(x >> -e) : 0;
  return s16(x);
}

// Normalises a 32-bit value to a 16-bit coefficient; *shift receives i (30 when no bit).
static int16_t norm30(int32_t v, int *shift) {
  uint32_t f = (uint32_t)(v ^ (v >> 31));
  for (int i = 1; i <= 29; i++) {
    if ((f >> (29 - i)) & 1) {
      int32_t c = (int32_t)((uint32_t)v << i) >> 15;
      if (i == 4) c -= (v >> 11) & 15;
      *shift = i;
      return s16(c);
    }
  }
  *shift = 30;
  return s16((int32_t)((uint32_t)v << 30) >> 15);
}

static int32_t clamp_sine(double v) {
  if (v >= 32767.0) return 0x7FFF;
  if (v <= -32768.0) return -32768;
  return (int32_t)v;
}

static const double kAngle = 9.587379924285257e-05;

static void sin_cos_positive(int32_t a, int16_t *sin_out, int16_t *cos_out) {
  int32_t h = a & 0xFF00;
  int32_t k = ((a & 0xFF) * 102944) >> 15;
  int32_t p = clamp_sine(std::sin(h * kAngle) * 32768.0);
  double q_raw = std::sin((int16_t)((a + 0x4000) & 0xFF00) * kAngle) * 32768.0;
  int32_t q = clamp_sine(q_raw);
  int32_t s = p + ((q * k) >> 15);
  if (sin_out) *sin_out = s16(s > 0x7FFF ? 0x7FFF : s);
  int32_t c = (q_raw >= 32767.0 ? 0x7FFF : q) - ((p * k) >> 15);
  if (cos_out) *cos_out = s16(c < -0x8000 ? -0x7FFF : c);
}

int16_t dsp1_sin(int16_t angle) {
  if (angle < 0) return angle == -32768 ? 0 : s16(-dsp1_sin(s16(-angle)));
  int16_t s;
  sin_cos_positive(angle, &s, nullptr);
  return s;
}

int16_t dsp1_cos(int16_t angle) {
  if (angle < 0) return angle == -32768 ? (int16_t)-32768 : dsp1_cos(s16(-angle));
  int16_t c;
  sin_cos_positive(angle, nullptr, &c);
  return c;
}

void dsp1_inverse(int16_t x, int16_t e, int16_t *coef, int16_t *exp) {
  if (x == 0) {
    *coef = 0x7FFF;
    *exp = 47;
    return;
  }
  if (x == -32768) {
    *coef = s16(0xC000);
    *exp = s16(1 - e);
    return;
  }
  int sign = x < 0 ? -1 : 1;
  int32_t n = x < 0 ? -x : x;
  int32_t ex = e;
  while (n < 0x4000) {
    n *= 2;
    ex--;
  }
  if (n == 0x4000) {
    if (sign > 0) {
      *coef = 0x7FFF;
    } else {
      *coef = s16(0xC000);
      ex--;
    }
  } else {
    uint32_t num = ((((uint32_t)n >> 1) - 0x2000) & 0x7FFFFFC0u) + 0x20002000u;
    uint32_t den = (((uint32_t)n - 0x4000) & 0x7FFFFF80u) + 0x4000;
    int32_t g = (int32_t)(num / den);
    if (g > 0x7FFF) g = 0x7FFF;
    int32_t a = s16(2 * (g + ((((n * g) >> 15) * -g) >> 15)));
    int32_t b = a + ((((n * a) >> 15) * -a) >> 15);
    *coef = s16(sign * 2 * b);
  }
  *exp = s16(1 - ex);
}

// ---- Commands -------------------------------------------------------------------------------

static inline int32_t mul15(int32_t a, int32_t b) { return (a * b) >> 15; }

static uint64_t isqrt64(uint64_t v) {
  uint64_t r = (uint64_t)std::sqrt((double)v);
  while (r * r > v) r--;
  while ((r + 1) * (r + 1) <= v) r++;
  return r;
}

static bool distance(const int16_t *in, int16_t *out) {
  uint32_t t = (uint32_t)(in[0] * in[0]) + (uint32_t)(in[1] * in[1]) + (uint32_t)(in[2] * in[2]);
  if (t == 0) {
    out[0] = 0;
    return true;
  }
  uint32_t f = t ^ (uint32_t)((int32_t)t >> 31);
  int i = 30;
  for (int j = 0; j <= 29; j++)
    if ((f >> (29 - j)) & 1) {
      i = j;
      break;
    }
  uint32_t h;
  if (i == 0)
    h = t >> 15;
  else if (i == 30)
    h = (t << 15) & 0x8000;
  else
    h = ((t << i) >> 15) - (i == 4 ? ((t & 0x7FFF) >> 11) : 0);
  int32_t hs = (int16_t)(uint16_t)h;
  if (i & 1) hs >>= 1;
  int32_t x = hs >> 9;
  if (x < 16 || x > 63) return false;
  int64_t y0 = (int64_t)isqrt64(((uint64_t)x * 0x3FFF0005ull) >> 6);
  int64_t y1 = (int64_t)isqrt64(((uint64_t)(x + 1) * 0x3FFF0005ull) >> 6);
  int64_t d = y1 - y0;
  int64_t r = y0 + (((hs & 0x1FF) * d) >> 9);
  if (x & 1) r -= d;
  out[0] = s16(r >> (i >> 1));
  return true;
}

static bool projection_parameters(Dsp1HleState *st, const int16_t *in, int16_t *out) {
  st->valid = 0;
  int16_t bx = in[0], by = in[1], bz = in[2], de = in[3], ds = in[4], az = in[5], ze = in[6];
  if (ze < -0x3800 || ze > 0x3800) return false;
  st->sin_azimuth = dsp1_sin(az);
  st->cos_azimuth = dsp1_cos(az);
  st->sin_zenith = dsp1_sin(ze);
  st->cos_zenith = dsp1_cos(ze);
  st->normal_x = s16(mul15(st->sin_zenith, -st->sin_azimuth));
  st->normal_y = s16(mul15(st->sin_zenith, st->cos_azimuth));
  st->normal_z = s16(mul15(st->cos_zenith, 0x7FFF));
  int32_t cx = bx + mul15(st->normal_x, de), cy = by + mul15(st->normal_y, de), cz = bz + mul15(st->normal_z, de);
  st->origin_x = s16(cx - mul15(st->normal_x, ds));
  st->origin_y = s16(cy - mul15(st->normal_y, ds));
  st->origin_z = s16(cz - mul15(st->normal_z, ds));
  st->screen_distance = ds;
  int n = norm16_shift(ds);
  st->screen_coef = s16(ds << n);
  st->screen_exp = s16(-n);
  int m = norm16_shift(s16(cz));
  st->centre_coef = s16(s16(cz) << m);
  st->centre_exp = s16(-m);
  int16_t i1, e1;
  dsp1_inverse(st->cos_zenith, 0, &i1, &e1);
  int16_t p = s16(mul15(st->centre_coef, i1));
  int l = norm16_shift(p);
  int16_t w1 = sat(s16(p << l), e1 - m - l);
  st->vertical_offset = s16(mul15(st->cos_zenith, ds));
  int16_t i2, e2;
  dsp1_inverse(st->sin_zenith, 0, &i2, &e2);
  int h = norm16_shift(st->vertical_offset);
  int32_t q = i2 * s16(st->vertical_offset << h);
  int g = norm31_shift(q);
  int16_t vo = sat(-(int32_t)s16((q >> 15) << g), e2 - h - g);
  int32_t t = mul15(st->sin_zenith, w1);
  out[0] = 0;
  out[1] = vo;
  out[2] = s16(cx + mul15(s16(t), st->sin_azimuth));
  out[3] = s16(cy - mul15(st->cos_azimuth, s16(t)));
  dsp1_inverse(st->cos_zenith, 0, &st->sec_zenith_coef, &st->sec_zenith_exp);
  st->valid = 1;
  return true;
}

// y = product >> 15; the normalised y saturated at the exponent less its shift.
static int16_t norm_sat(int32_t product, int exponent) {
  int16_t y = s16(product >> 15);
  int s = norm16_shift(y);
  return sat(s16(y << s), exponent - s);
}

static void project_point(const Dsp1HleState *st, const int16_t *in, int16_t *out) {
  int32_t dv[3] = {in[0] - st->origin_x, in[1] - st->origin_y, in[2] - st->origin_z};
  int16_t pc[3];
  int L[3];
  for (int k = 0; k < 3; k++) {
    int i;
    pc[k] = norm30(dv[k], &i);
    L[k] = i - 1;
  }
  int P = L[0] < L[1] ? L[0] : L[1];
  if (L[2] < P) P = L[2];
  int A = 16 - P;
  int32_t q[3];
  for (int k = 0; k < 3; k++) {
    int gap = L[k] - P;
    q[k] = gap < 1 ? mul15(pc[k] >> 1, 0x7FFF) : gap < 16 ? (pc[k] >> 1) >> gap : 0;
  }
  int64_t a = s16(-mul15(q[0], st->normal_x) - mul15(q[1], st->normal_y) - mul15(q[2], st->normal_z));
  a = A >= 0 ? a * ((int64_t)1 << A) : a >> -A;
  uint16_t sd = (uint16_t)st->screen_distance;
  int32_t v = a == -1 ? sd : (int32_t)(uint32_t)(uint64_t)(sd + (a >> 1));
  int16_t vc;
  int T;
  uint32_t fold = (uint32_t)(v ^ (v >> 31));
  if ((fold >> 29) & 1) {
    vc = s16(v >> 15);
    T = -15;
  } else {
    int i;
    vc = norm30(v, &i);
    T = i - 15;
  }
  int16_t inv, E;
  dsp1_inverse(vc, 0, &inv, &E);
  int16_t z2 = s16(mul15(inv, st->screen_coef));
  int exponent = A + st->screen_exp + T;
  int16_t u = s16(mul15(q[0], s16(mul15(st->cos_azimuth, 0x7FFF))) + mul15(q[1], s16(mul15(st->sin_azimuth, 0x7FFF))));
  out[0] = norm_sat(z2 * u, exponent);
  int16_t u2 =
      s16(mul15(q[0], s16(mul15(st->cos_zenith, -st->sin_azimuth))) +
          mul15(q[1], s16(mul15(st->cos_zenith, st->cos_azimuth))) + mul15(q[2], s16(mul15(-st->sin_zenith, 0x7FFF))));
  out[1] = norm_sat(z2 * u2, exponent);
  int d = norm16_shift(z2);
  out[2] = sat(s16(z2 << d), T + E + st->screen_exp - d - 7);
}

static void raster_factors(const Dsp1HleState *st, int16_t v, int16_t *out) {
  int16_t inv, w;
  dsp1_inverse(s16(mul15(st->sin_zenith, v) + st->vertical_offset), 7, &inv, &w);
  int32_t r = inv * st->centre_coef;
  int j = norm31_shift(r);
  int16_t a = sat(s16((r >> 15) << j), w + st->centre_exp - j);
  out[0] = s16(mul15(a, st->cos_azimuth));
  out[2] = s16(mul15(a, st->sin_azimuth));
  int32_t r2 = s16(r >> 15) * st->sec_zenith_coef;
  int b = norm31_shift(r2);
  int16_t a2 = sat(s16((r2 >> 15) << b), w + st->centre_exp + st->sec_zenith_exp - b);
  out[1] = s16(mul15(a2, -st->sin_azimuth));
  out[3] = s16(mul15(a2, st->cos_azimuth));
}

int dsp1_hle_execute_state(Dsp1HleState *state, uint8_t command, const int16_t *in, int input_count, int16_t *out,
                           uint8_t output_capacity, int *out_count) {
  if (out_count) *out_count = 0;
  if (command > 0x28) return command == 0x80 && input_count == 0 ? 1 : 0;
  uint8_t inputs, outputs;
  if (!dsp1_hle_command_shape(command, &inputs, &outputs) || input_count != inputs || output_capacity < outputs ||
      !in || !out)
    return 0;
  bool needs_state = command == 0x02 || command == 0x06 || command == 0x0A;
  if (needs_state && (!state || (command != 0x02 && !state->valid))) return 0;
  int16_t s, k, c, e;
  switch (command) {
    case 0x00: out[0] = s16(mul15(in[0], in[1])); break;
    case 0x20: out[0] = s16(mul15(in[0], in[1]) | 1); break;
    case 0x04:
      out[0] = s16(mul15(dsp1_sin(in[0]), in[1]));
      out[1] = s16(mul15(dsp1_cos(in[0]), in[1]));
      break;
    case 0x08: {
      uint32_t t = (uint32_t)(2 * ((int64_t)in[0] * in[0] + (int64_t)in[1] * in[1] + (int64_t)in[2] * in[2]));
      out[0] = s16(t & 0xFFFF);
      out[1] = s16(t >> 16);
      break;
    }
    case 0x0C:
      s = dsp1_sin(in[0]);
      k = dsp1_cos(in[0]);
      out[0] = s16(mul15(in[2], s) + mul15(in[1], k));
      out[1] = s16(mul15(in[2], k) - mul15(in[1], s));
      break;
    case 0x10:
      dsp1_inverse(in[0], in[1], &c, &e);
      out[0] = c;
      out[1] = e;
      break;
    case 0x18: {
      int64_t sum = (int64_t)in[0] * in[0] + (int64_t)in[1] * in[1] + (int64_t)in[2] * in[2] - (int64_t)in[3] * in[3];
      out[0] = s16(sum >> 15);
      break;
    }
    case 0x28:
      if (!distance(in, out)) return 0;
      break;
    case 0x02:
      if (!projection_parameters(state, in, out)) return 0;
      break;
    case 0x06: project_point(state, in, out); break;
    case 0x0A: raster_factors(state, in[0], out); break;
    default: return 0;
  }
  if (out_count) *out_count = outputs;
  return 1;
}

int dsp1_hle_execute(uint8_t command, const int16_t *inputs, int input_count, int16_t *outputs, uint8_t output_capacity,
                     int *out_count) {
  return dsp1_hle_execute_state(nullptr, command, inputs, input_count, outputs, output_capacity, out_count);
}
