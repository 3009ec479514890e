// The flag sheet: one picture holding a 26 x 26 grid of flags addressed by two
// letters, loaded once by the launcher, scaled with an alpha-weighted box filter.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/recomp_emoji.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

struct Sheet {
  uint8_t *pixels = nullptr;  // RGBA
  int width = 0, height = 0;
  int cell_w = 0, cell_h = 0;
  bool present[26][26] = {};
};

Sheet g_sheet;

int letter(int c) {
  if (c >= 'a' && c <= 'z') c -= 32;
  return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

}  // namespace

int recomp_emoji_flags_load(const char *path) {
  if (!path || !*path) return 0;
  FILE *f = std::fopen(path, "rb");
  if (!f) return 0;
  int w = 0, h = 0, n = 0;
  uint8_t *pixels = stbi_load_from_file(f, &w, &h, &n, 4);
  std::fclose(f);
  if (!pixels) return 0;
  if (w <= 25 || h <= 25 || w % 26 || h % 26) {
    stbi_image_free(pixels);
    return 0;
  }
  recomp_emoji_flags_unload();
  g_sheet.pixels = pixels, g_sheet.width = w, g_sheet.height = h;
  g_sheet.cell_w = w / 26, g_sheet.cell_h = h / 26;
  for (int r = 0; r < 26; r++)
    for (int c = 0; c < 26; c++) {
      bool any = false;
      for (int y = 0; y < g_sheet.cell_h && !any; y++)
        for (int x = 0; x < g_sheet.cell_w && !any; x++)
          any = pixels[4 * ((size_t)(r * g_sheet.cell_h + y) * w + (size_t)(c * g_sheet.cell_w + x)) + 3] != 0;
      g_sheet.present[r][c] = any;
    }
  return 1;
}

void recomp_emoji_flags_unload() {
  if (g_sheet.pixels) stbi_image_free(g_sheet.pixels);
  g_sheet = Sheet();
}

int recomp_emoji_flags_available() { return g_sheet.pixels ? 1 : 0; }

int recomp_emoji_flags_has(int first, int second) {
  const int a = letter(first), b = letter(second);
  return g_sheet.pixels && a >= 0 && b >= 0 && g_sheet.present[a][b] ? 1 : 0;
}

int recomp_emoji_flags_code(const char *text, size_t length, char *first, char *second) {
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  if (!text || length != 8) return 0;
  for (int i = 0; i < 8; i += 4)
    if (s[i] != 0xF0 || s[i + 1] != 0x9F || s[i + 2] != 0x87 || s[i + 3] < 0xA6 || s[i + 3] > 0xBF) return 0;
  if (first) *first = (char)('A' + (s[3] - 0xA6));
  if (second) *second = (char)('A' + (s[7] - 0xA6));
  return 1;
}

int recomp_emoji_flags_render(int first, int second, int pixel_height, RecompEmojiImage *image) {
  if (!image) return 0;
  *image = RecompEmojiImage{};
  const int a = letter(first), b = letter(second);
  if (a < 0 || b < 0 || !g_sheet.pixels || !g_sheet.present[a][b] || pixel_height <= 0) return 0;
  const int cw = g_sheet.cell_w, ch = g_sheet.cell_h, H = pixel_height;
  const int W = (int)((float)cw * (float)H / (float)ch + 0.5f);
  if (W <= 0) return 0;
  uint8_t *out = static_cast<uint8_t *>(std::calloc((size_t)W * H, 4));
  if (!out) return 0;
  const float sx = (float)cw / (float)W, sy = (float)ch / (float)H;
  for (int i = 0; i < H; i++) {
    const int y0 = (int)(i * sy);
    int y1 = (int)((i + 1) * sy);
    if (y1 < y0 + 1) y1 = y0 + 1;
    if (y1 > ch) y1 = ch;
    for (int j = 0; j < W; j++) {
      const int x0 = (int)(j * sx);
      int x1 = (int)((j + 1) * sx);
      if (x1 < x0 + 1) x1 = x0 + 1;
      if (x1 > cw) x1 = cw;
      float sa = 0, sr = 0, sg = 0, sb = 0;
      int n = 0;
      for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++, n++) {
          const uint8_t *p = g_sheet.pixels + 4 * ((size_t)(a * ch + y) * g_sheet.width + (size_t)(b * cw + x));
          const float al = p[3] / 255.0f;
          sa += al, sr += p[0] * al, sg += p[1] * al, sb += p[2] * al;
        }
      uint8_t *o = out + 4 * ((size_t)i * W + j);
      if (n == 0 || sa <= 0) continue;
      o[0] = (uint8_t)(int)(sr / sa + 0.5f);
      o[1] = (uint8_t)(int)(sg / sa + 0.5f);
      o[2] = (uint8_t)(int)(sb / sa + 0.5f);
      o[3] = (uint8_t)(int)(sa / n * 255 + 0.5f);
    }
  }
  image->width = W, image->height = H, image->pixels = out;
  return 1;
}
