// The colour-emoji renderer over FreeType: the system's colour emoji font (Noto Color
// Emoji, a colour-bitmap font) loaded once, the glyph of the sequence's first emoji
// drawn from its colour strike and scaled to the requested height, premultiplied BGRA
// turned into straight RGBA. Without the font the renderer reports that it cannot draw.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "launcher/recomp_emoji.h"

namespace {

const char *const kFontPaths[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
};

struct FontState {
  bool tried = false;
  bool ok = false;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

FontState &font() {
  static FontState s;
  if (s.tried) return s;
  s.tried = true;
  if (FT_Init_FreeType(&s.library)) return s;
  for (const char *path : kFontPaths) {
    if (FT_New_Face(s.library, path, 0, &s.face) == 0) break;
    s.face = nullptr;
  }
  if (!s.face) return s;
  // A colour-bitmap font has fixed strikes: take the first.
  if (s.face->num_fixed_sizes > 0) {
    if (FT_Select_Size(s.face, 0)) return s;
  } else if (FT_Set_Pixel_Sizes(s.face, 0, 64)) {
    return s;
  }
  s.ok = true;
  return s;
}

uint32_t first_code_point(const unsigned char *s, size_t n) {
  if (!n) return 0;
  const unsigned char c = s[0];
  const size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
  if (extra == 9 || extra >= n) return c < 0x80 ? c : 0;
  uint32_t cp = c & (0x3F >> extra);
  for (size_t i = 1; i <= extra; i++) cp = cp << 6 | (s[i] & 0x3F);
  return cp;
}

}  // namespace

const char *recomp_emoji_freetype_name() { return font().ok ? "freetype" : "none"; }

int recomp_emoji_render_freetype(const char *text, size_t length, int pixel_size, RecompEmojiImage *image) {
  if (!image || !text || !length || pixel_size <= 0) return 0;
  *image = RecompEmojiImage{};
  FontState &f = font();
  if (!f.ok) return 0;
  const uint32_t cp = first_code_point(reinterpret_cast<const unsigned char *>(text), length);
  const FT_UInt glyph = cp ? FT_Get_Char_Index(f.face, cp) : 0;
  if (!glyph || FT_Load_Glyph(f.face, glyph, FT_LOAD_COLOR) ||
      (f.face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL)))
    return 0;
  const FT_Bitmap &bm = f.face->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || !bm.width || !bm.rows) return 0;
  const int sw = (int)bm.width, sh = (int)bm.rows;
  const int h = pixel_size, w = std::max(1, (int)((float)sw * h / sh + 0.5f));
  if (w > 1024 || h > 1024) return 0;
  uint8_t *out = static_cast<uint8_t *>(std::calloc((size_t)w * h, 4));
  if (!out) return 0;
  // Box filter over premultiplied source pixels, then straight alpha.
  for (int y = 0; y < h; y++) {
    const int y0 = y * sh / h, y1 = std::max(y0 + 1, (y + 1) * sh / h);
    for (int x = 0; x < w; x++) {
      const int x0 = x * sw / w, x1 = std::max(x0 + 1, (x + 1) * sw / w);
      uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
      for (int yy = y0; yy < y1 && yy < sh; yy++)
        for (int xx = x0; xx < x1 && xx < sw; xx++, n++) {
          const uint8_t *p = bm.buffer + (size_t)yy * bm.pitch + 4 * (size_t)xx;
          for (int k = 0; k < 4; k++) sum[k] += p[k];
        }
      if (!n) continue;
      const uint32_t a = sum[3] / n;
      uint8_t *o = out + 4 * ((size_t)y * w + x);
      if (a) {
        o[0] = (uint8_t)std::min<uint32_t>(255, sum[2] / n * 255 / a);
        o[1] = (uint8_t)std::min<uint32_t>(255, sum[1] / n * 255 / a);
        o[2] = (uint8_t)std::min<uint32_t>(255, sum[0] / n * 255 / a);
      }
      o[3] = (uint8_t)a;
    }
  }
  image->width = w, image->height = h, image->pixels = out;
  return 1;
}
