// Mode 7 of the line renderer (the rotated and scaled 1024x1024 plane as BG1, in
// the console's fixed-point arithmetic) and the high-definition mode-7 surface,
// which samples the plane at up to four times the resolution and composes it with
// the normal sprites, windows and colour math. PpuDrawBackgrounds and the line job call them.
#include <cmath>
#include <cstring>

#include "console/ppu_render.h"

namespace {

struct M7Base {
  int32_t xb, yb;
};

// Line bases of the plane for (possibly flipped) line y, products truncated to multiples of 64.
M7Base m7_line_base(const Ppu *ppu, int y) {
  int a = ppu->m7matrix[0], b = ppu->m7matrix[1], c = ppu->m7matrix[2], d = ppu->m7matrix[3];
  int x0 = ppu_sext13(ppu->m7_center_x), y0 = ppu_sext13(ppu->m7_center_y);
  int cx = ppu_m7_clip(ppu_sext13(ppu->m7_hofs) - x0);
  int cy = ppu_m7_clip(ppu_sext13(ppu->m7_vofs) - y0);
  M7Base r;
  r.xb = ((b * y) & ~63) + x0 * 256 + ((a * cx) & ~63) + ((b * cy) & ~63);
  r.yb = y0 * 256 + ((c * cx) & ~63) + ((d * cy) & ~63) + ((d * y) & ~63);
  return r;
}

// Plane sample at fixed-point position (X, Y); 0 is transparent.
inline uint8_t m7_sample(const uint16_t *vram, uint8_t m7sel, int32_t X, int32_t Y) {
  if ((m7sel & 0x80) && (((uint32_t)X | (uint32_t)Y) & ~0x3FFFFu)) {
    if (!(m7sel & 0x40)) return 0;
    return (uint8_t)(vram[((Y >> 8) & 7) * 8 + ((X >> 8) & 7)] >> 8);
  }
  return ppu_m7_pixel(vram, (unsigned)(X >> 8) & 1023, (unsigned)(Y >> 8) & 1023);
}

}  // namespace

void PpuDrawMode7Line(Ppu *ppu, uint16_t *dst, int line, int screen) {
  if (!ppu_layer_enabled(ppu, screen, 0)) return;
  PpuWindows win;
  if (ppu_layer_windowed(ppu, screen, 0))
    PpuWindows_CalcWithExtra(&win, ppu, 0, line, ppu->extra_left, ppu->extra_right);
  else
    PpuWindows_Clear(&win, ppu, 0, line);
  bool mosaic = (ppu->mosaic & 1) != 0;
  int size = (ppu->mosaic >> 4) + 1;
  int y = mosaic ? ppu->mosaic_offset[line & 255] : line;
  if (ppu->m7sel & 2) y = 255 - y;
  M7Base base = m7_line_base(ppu, y);
  int a = ppu->m7matrix[0], c = ppu->m7matrix[2];
  const uint16_t *vram = ppu_vram(ppu);
  bool hflip = ppu->m7sel & 1;
  int step_x = hflip ? -a : a, step_y = hflip ? -c : c;
  for (int k = 0; k < win.count; k++) {
    if ((win.mask >> k) & 1) continue;
    int x0 = win.edges[k], x1 = win.edges[k + 1];
    int xs = hflip ? 255 - x0 : x0;
    int32_t X = base.xb + a * xs, Y = base.yb + c * xs;
    uint16_t *d = dst + kPpuLineOrigin;
    if (!mosaic || size <= 1) {
      for (int x = x0; x < x1; x++, X += step_x, Y += step_y) {
        uint8_t p = m7_sample(vram, ppu->m7sel, X, Y);
        if (p) d[x] = (uint16_t)(0x5000 + p);
      }
      continue;
    }
    int first = x0 < 0 ? 0 : x0 > 255 ? 255 : x0;
    int x = x0;
    int end = ppu->mosaic_offset[first] + size;
    while (x < x1) {
      if (end <= x) end = x + size;
      if (end > x1) end = x1;
      uint8_t p = m7_sample(vram, ppu->m7sel, X, Y);
      int w = end - x;
      if (p)
        for (int i = x; i < end; i++) d[i] = (uint16_t)(0x5000 + p);
      X += step_x * w;
      Y += step_y * w;
      x = end;
      end = x + size;
    }
  }
}

// ---------------------------------------------------------------------------
// High-definition mode 7

static void hd_zero_rows(Ppu *ppu, int line, uint32_t width, uint32_t scale) {
  for (uint32_t r = 0; r < scale; r++) {
    uint8_t *row = reinterpret_cast<uint8_t *>(ppu->m7hd_pixels) + ((uint64_t)(line - 1) * scale + r) * ppu->m7hd_pitch;
    memset(row, 0, (size_t)width * scale * 4);
  }
}

static uint32_t *hd_row(Ppu *ppu, int line, uint32_t scale, uint32_t r) {
  uint8_t *row = reinterpret_cast<uint8_t *>(ppu->m7hd_pixels) + ((uint64_t)(line - 1) * scale + r) * ppu->m7hd_pitch;
  return reinterpret_cast<uint32_t *>(row);
}

// Scale-times enlargement of the host row into the line's surface rows.
static void hd_enlarge(Ppu *ppu, int line, uint32_t width, uint32_t scale) {
  const uint32_t *src = reinterpret_cast<const uint32_t *>(reinterpret_cast<const uint8_t *>(ppu->pixels) +
                                                           (int64_t)(line - 1) * ppu->pitch);
  uint32_t *row0 = hd_row(ppu, line, scale, 0);
  for (uint32_t x = 0; x < width; x++)
    for (uint32_t k = 0; k < scale; k++) row0[x * scale + k] = src[x];
  for (uint32_t r = 1; r < scale; r++) memcpy(hd_row(ppu, line, scale, r), row0, (size_t)width * scale * 4);
}

static bool hd_needs_fallback(const Ppu *ppu, int line) {
  if ((ppu->bgmode & 7) != 7 || (ppu->inidisp & 0x80)) return true;
  if (ppu->setini & (0x40 | 0x01 | 0x08)) return true;
  if (ppu->cgwsel & 1) return true;
  if ((ppu->mosaic & 1) && (ppu->mosaic >> 4) > 0) return true;
  if (ppu->line_enhancer_fn || (ppu->hud_flags & 0x80)) return true;
  for (int s = 0; s < 5; s++) {
    const PpuOverlayCapture &c = ppu->overlay_capture[s];
    if (ppu->overlay_pixels[s] && c.x0 < c.x1 && c.y0 < c.y1 && c.y0 <= line - 1 && line - 1 < c.y1) return true;
  }
  return false;
}

// Plane pixel at whole-pixel position (X, Y) with the outside rules of M7SEL.
static uint8_t hd_sample(const uint16_t *vram, uint8_t m7sel, double fx, double fy) {
  double xf = std::floor(fx), yf = std::floor(fy);
  bool outside = xf < 0 || xf > 1023 || yf < 0 || yf > 1023;
  if (outside && (m7sel & 0x80)) {
    if (!(m7sel & 0x40)) return 0;
    long long xi = (long long)std::fmod(xf, 1024.0), yi = (long long)std::fmod(yf, 1024.0);
    return (uint8_t)(vram[((yi & 7) * 8) + (xi & 7)] >> 8);
  }
  if (outside) {
    xf = std::fmod(xf, 1024.0);
    if (xf < 0) xf += 1024;
    yf = std::fmod(yf, 1024.0);
    if (yf < 0) yf += 1024;
  }
  return ppu_m7_pixel(vram, (unsigned)xf & 1023, (unsigned)yf & 1023);
}

static const uint8_t kCwBitsMod[8] = {0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};

void PpuDrawMode7HdLine(Ppu *ppu, int line) {
  if (line <= 0 || (uint32_t)line > ppu->m7hd_height || !ppu->m7hd_pixels) return;
  uint32_t scale = ppu->m7hd_scale, W = ppu->m7hd_width;
  if (!ppu->pixels || W != 2u * ppu->extra_space + 256 || ppu->pitch < (int64_t)W * 4) {
    hd_zero_rows(ppu, line, W, scale);
    return;
  }
  if (scale == 1 || hd_needs_fallback(ppu, line)) {
    hd_enlarge(ppu, line, W, scale);
    return;
  }
  for (uint32_t r = 0; r < scale; r++) memset(hd_row(ppu, line, scale, r), 0, (size_t)W * scale * 4);

  // Per-pixel mask over the content extents: BG1 main/sub (bits 0, 1), sprites main/sub (2, 3),
  // inside the colour window (4).
  static uint8_t mask[kPpuLineWords];
  int xl = -ppu->extra_left, xr = 256 + ppu->extra_right;
  for (int x = xl; x < xr; x++) mask[x + kPpuLineOrigin] = 0;
  PpuWindows win;
  for (int screen = 0; screen < 2; screen++) {
    for (int layer = 0; layer <= 4; layer += 4) {
      if (!ppu_layer_enabled(ppu, screen, layer)) continue;
      if (ppu_layer_windowed(ppu, screen, layer))
        PpuWindows_CalcWithExtra(&win, ppu, layer, line, ppu->extra_left, ppu->extra_right);
      else
        PpuWindows_Clear(&win, ppu, layer, line);
      uint8_t bit = (uint8_t)(1 << ((layer ? 2 : 0) + screen));
      for (int k = 0; k < win.count; k++) {
        if ((win.mask >> k) & 1) continue;
        for (int x = win.edges[k]; x < win.edges[k + 1]; x++)
          if (x >= xl && x < xr) mask[x + kPpuLineOrigin] |= bit;
      }
    }
  }
  PpuWindows_CalcWithExtra(&win, ppu, kPpuSlotColor, line, ppu->extra_left, ppu->extra_right);
  for (int k = 0; k < win.count; k++) {
    if (!((win.mask >> k) & 1)) continue;
    for (int x = win.edges[k]; x < win.edges[k + 1]; x++)
      if (x >= xl && x < xr) mask[x + kPpuLineOrigin] |= 16;
  }

  double a = ppu->m7matrix[0], b = ppu->m7matrix[1], c = ppu->m7matrix[2], d = ppu->m7matrix[3];
  int x0 = ppu_sext13(ppu->m7_center_x), y0 = ppu_sext13(ppu->m7_center_y);
  double cx = ppu_m7_clip(ppu_sext13(ppu->m7_hofs) - x0);
  double cy = ppu_m7_clip(ppu_sext13(ppu->m7_vofs) - y0);
  const uint16_t *vram = ppu_vram(ppu);
  uint8_t r_bits = (ppu->cgwsel >> 4) & 3, k_bits = (ppu->cgwsel >> 6) & 3;
  bool math_on = (ppu->cgadsub & 0x3F) != 0;
  bool half = (ppu->cgadsub & 0x40) != 0, subtract = (ppu->cgadsub & 0x80) != 0;
  bool add_sub = (ppu->cgwsel & 2) != 0;
  const uint8_t *bt = ppu->bright_table;

  for (uint32_t r = 0; r < scale; r++) {
    double v = (ppu->m7sel & 2) ? 255.0 - line - (double)r / scale : line + (double)r / scale;
    uint32_t *row = hd_row(ppu, line, scale, r);
    long long last_px = -1, last_py = -1;
    uint8_t last = 0;
    for (int x = xl; x < xr; x++) {
      uint8_t m = mask[x + kPpuLineOrigin];
      uint16_t obj = ppu->obj_line[x + kPpuLineOrigin];
      for (uint32_t k = 0; k < scale; k++) {
        double u = x + (double)k / scale;
        if (ppu->m7sel & 1) u = 255.0 - u;
        double X = (a * cx + b * (cy + v)) / 256.0 + x0 + a * u / 256.0;
        double Y = (c * cx + d * (cy + v)) / 256.0 + y0 + c * u / 256.0;
        double fx = std::floor(X), fy = std::floor(Y);
        uint8_t p;
        if ((long long)fx == last_px && (long long)fy == last_py && std::fabs(fx) < 9e18 && std::fabs(fy) < 9e18) {
          p = last;
        } else {
          p = hd_sample(vram, ppu->m7sel, fx, fy);
          if (std::fabs(fx) < 9e18 && std::fabs(fy) < 9e18) {
            last_px = (long long)fx;
            last_py = (long long)fy;
            last = p;
          }
        }
        uint16_t plane = p ? (uint16_t)(0x5000 + p) : kPpuLineEmpty;
        uint16_t mainw = (m & 1) ? plane : kPpuLineEmpty;
        uint16_t subw = (m & 2) ? plane : kPpuLineEmpty;
        if ((m & 4) && obj > mainw) mainw = obj;
        if ((m & 8) && obj > subw) subw = obj;

        unsigned w = (m >> 4) & 1;
        bool allowed = ((w & kCwBitsMod[r_bits]) ^ kCwBitsMod[r_bits + 4]) & 1;
        bool kept = ((w & kCwBitsMod[k_bits]) ^ kCwBitsMod[k_bits + 4]) & 1;
        int id = (mainw >> 8) & 15;
        uint16_t col = ppu->cgram[mainw & 0xFF];
        int msk = kept ? 31 : 0;
        int cr = col & msk, cg = (col >> 5) & msk, cb = (col >> 10) & msk;
        uint32_t out;
        if (allowed && math_on && ((ppu->cgadsub & 0x3F) >> id & 1)) {
          uint16_t sc = ppu->fixed_color;
          bool halve = half;
          if (add_sub) {
            if (subw & 0xFF)
              sc = ppu->cgram[subw & 0xFF];
            else
              halve = false;
          }
          int sr = sc & 31, sg = (sc >> 5) & 31, sb = (sc >> 10) & 31;
          int rr = subtract ? (cr - sr < 0 ? 0 : cr - sr) : cr + sr;
          int rg = subtract ? (cg - sg < 0 ? 0 : cg - sg) : cg + sg;
          int rb = subtract ? (cb - sb < 0 ? 0 : cb - sb) : cb + sb;
          if (halve) rr >>= 1, rg >>= 1, rb >>= 1;
          out = (uint32_t)bt[rr] << 16 | (uint32_t)bt[rg] << 8 | bt[rb];
        } else {
          out = (uint32_t)bt[cr] << 16 | (uint32_t)bt[cg] << 8 | bt[cb];
        }
        row[(uint32_t)(ppu->extra_space + x) * scale + k] = out;
      }
    }
  }
}
