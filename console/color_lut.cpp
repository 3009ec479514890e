// Colour-response table: builds, for every BGR555 colour, the sRGB colour that a
// chosen kind of television shows, and maps frames of 32-bit pixels through it.
// Nothing in the picture unit depends on it; a host may apply it to finished frames.
#include "console/color_lut.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"

namespace {

struct Chroma {
  double x, y;
};

struct KindParams {
  double gamma, black, white_scale;
  Chroma r, g, b;
};

constexpr Chroma kWhiteD65 = {0.3127, 0.329};
constexpr KindParams kKinds[4] = {
    {1.0, 0.0, 1.0, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}},  // raw: unused
    {2.4, 0.004, 0.92, {0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}},
    {2.5, 0.012, 0.9, {0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}},
    {2.35, 0.002, 0.95, {0.625, 0.34}, {0.28, 0.595}, {0.155, 0.07}},
};
// The target primaries: sRGB.
constexpr KindParams kSrgb = {2.2, 0.0, 1.0, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
const char *const kNames[4] = {"raw", "crt", "composite", "trinitron"};
const char *const kDisplayNames[4] = {"Raw", "CRT", "Composite", "Trinitron"};

typedef double Mat3[3][3];

bool invert(const Mat3 m, Mat3 out) {
  double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
  double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
  double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
  double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
  if (std::fabs(det) < 1e-12) return false;
  out[0][0] = c00 / det;
  out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  out[1][0] = c01 / det;
  out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  out[2][0] = c02 / det;
  out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
  return true;
}

// RGB-to-XYZ matrix of a set of primaries with the D65 white point.
bool rgb_to_xyz(const KindParams &k, Mat3 out) {
  const Chroma prim[3] = {k.r, k.g, k.b};
  Mat3 p;
  for (int c = 0; c < 3; c++) {
    p[0][c] = prim[c].x / prim[c].y;
    p[1][c] = 1.0;
    p[2][c] = (1.0 - prim[c].x - prim[c].y) / prim[c].y;
  }
  double w[3] = {kWhiteD65.x / kWhiteD65.y, 1.0, (1.0 - kWhiteD65.x - kWhiteD65.y) / kWhiteD65.y};
  Mat3 inv;
  if (!invert(p, inv)) return false;
  for (int c = 0; c < 3; c++) {
    double s = inv[c][0] * w[0] + inv[c][1] * w[1] + inv[c][2] * w[2];
    for (int r = 0; r < 3; r++) out[r][c] = p[r][c] * s;
  }
  return true;
}

double srgb_encode(double v) {
  if (v >= 1.0) return 1.0;
  if (v <= 0.0031308) return 12.92 * v;
  return 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

uint8_t to_byte(double v, double black) {
  double lifted = v < 0 ? black : (v < 1.0 ? v : 1.0) * (1.0 - black) + black;
  double e = srgb_encode(lifted);
  if (e > 1.0) e = 1.0;
  return (uint8_t)(int)(e * 255.0 + 0.5);
}

}  // namespace

// The table (allocated on first build, kept for the process) and whether it is in use.
static uint32_t *g_lut = nullptr;
static bool g_active = false;

static EnvSwitch s_screen_env("HALYARD_SCREEN");

static bool build_table(int kind) {
  if (kind < 1 || kind > 3) return false;
  if (!g_lut) g_lut = static_cast<uint32_t *>(calloc(32768, sizeof(uint32_t)));
  if (!g_lut) {
    g_active = false;
    return false;
  }
  const KindParams &k = kKinds[kind];
  Mat3 src, dst, dst_inv, m;
  if (!rgb_to_xyz(k, src) || !rgb_to_xyz(kSrgb, dst) || !invert(dst, dst_inv)) return false;
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++)
      m[r][c] = dst_inv[r][0] * src[0][c] + dst_inv[r][1] * src[1][c] + dst_inv[r][2] * src[2][c];
  double level[32];
  for (int v = 0; v < 32; v++) {
    double l = std::pow(v / 31.0, k.gamma) * k.white_scale;
    level[v] = l < 1.0 ? l : 1.0;
  }
  for (int i = 0; i < 32768; i++) {
    double lin[3] = {level[i & 31], level[(i >> 5) & 31], level[i >> 10]};
    uint8_t out[3];
    for (int r = 0; r < 3; r++) out[r] = to_byte(m[r][0] * lin[0] + m[r][1] * lin[1] + m[r][2] * lin[2], k.black);
    g_lut[i] = (uint32_t)out[0] << 16 | (uint32_t)out[1] << 8 | out[2];
  }
  return true;
}

bool snes_color_lut_kind_from_name(const char *name, int *out_kind) {
  if (!name || !out_kind) return false;
  for (int k = 0; k < 4; k++) {
    if (strcmp(name, kNames[k]) == 0) {
      *out_kind = k;
      return true;
    }
  }
  return false;
}

const char *snes_color_lut_kind_name(int kind) {
  return (kind >= 1 && kind <= 3) ? kDisplayNames[kind] : kDisplayNames[0];
}

int snes_color_lut_setup_kind(int kind) {
  g_active = false;
  if (kind == 0) return 0;
  if (kind < 0 || kind > 3) return -1;
  if (!build_table(kind)) return -1;
  g_active = true;
  return 1;
}

int snes_color_lut_setup() {
  const char *v = s_screen_env.value();
  if (!v || !*v || strcmp(v, "raw") == 0) return 0;
  int kind;
  if (!snes_color_lut_kind_from_name(v, &kind)) return 0;
  g_active = false;
  if (!build_table(kind)) return 0;
  g_active = true;
  return 1;
}

bool snes_color_lut_active() { return g_active; }

void snes_color_lut_map(const uint32_t *src, uint32_t *dst, size_t count) {
  if (!src || !dst || !count) return;
  if (!g_active || !g_lut) {
    if (src != dst) memmove(dst, src, count * sizeof(uint32_t));
    return;
  }
  for (size_t i = 0; i < count; i++) {
    uint32_t p = src[i];
    uint32_t index = ((p >> 19) & 0x1F) | ((p >> 6) & 0x3E0) | ((p << 7) & 0x7C00);
    dst[i] = (p & 0xFF000000u) | g_lut[index];
  }
}
