// The emoji scanner and the render dispatch (see recomp_emoji.h): flags come from the
// flag sheet when it holds them, everything else from the colour-font renderer, which
// is probed once with U+1F600.
#include "launcher/recomp_emoji.h"

#include <cstdlib>

namespace {

struct Decoded {
  uint32_t cp;
  size_t len;
};

Decoded utf8_decode(const unsigned char *s, size_t remaining) {
  const unsigned char c = s[0];
  size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 99;
  if (extra == 0) return {c, 1};
  if (extra == 99 || extra >= remaining) return {0xFFFD, 1};
  uint32_t cp = c & (0x3F >> extra);
  for (size_t i = 1; i <= extra; i++) {
    if ((s[i] & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = cp << 6 | (s[i] & 0x3F);
  }
  return {cp, extra + 1};
}

bool in(uint32_t cp, const uint32_t (*ranges)[2], size_t n) {
  for (size_t i = 0; i < n; i++)
    if (cp >= ranges[i][0] && cp <= ranges[i][1]) return true;
  return false;
}

const uint32_t kDefaultEmoji[][2] = {
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F},
    {0x1F232, 0x1F236}, {0x1F238, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F7E0, 0x1F7EB}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF},
};

const uint32_t kTextDefaultEmoji[][2] = {
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x2328, 0x2328},   {0x23CF, 0x23CF},   {0x23ED, 0x23EF}, {0x23F1, 0x23F2},
    {0x23F8, 0x23FA},   {0x24C2, 0x24C2},   {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0}, {0x25FB, 0x25FC},
    {0x2600, 0x2604},   {0x260E, 0x260E},   {0x2611, 0x2611},   {0x2618, 0x2618},   {0x261D, 0x261D}, {0x2620, 0x2620},
    {0x2622, 0x2623},   {0x2626, 0x2626},   {0x262A, 0x262A},   {0x262E, 0x262F},   {0x2638, 0x263A}, {0x2640, 0x2640},
    {0x2642, 0x2642},   {0x265F, 0x2660},   {0x2663, 0x2663},   {0x2665, 0x2666},   {0x2668, 0x2668}, {0x267B, 0x267B},
    {0x267E, 0x267E},   {0x2692, 0x2692},   {0x2694, 0x2697},   {0x2699, 0x2699},   {0x269B, 0x269C}, {0x26A0, 0x26A0},
    {0x26A2, 0x26A7},   {0x26B0, 0x26B1},   {0x26C8, 0x26CD},   {0x26CF, 0x26CF},   {0x26D1, 0x26D1}, {0x26D3, 0x26D3},
    {0x26E9, 0x26E9},   {0x26EB, 0x26F1},   {0x26F4, 0x26F4},   {0x26F7, 0x26F9},   {0x2702, 0x2704}, {0x2708, 0x2709},
    {0x270C, 0x270D},   {0x270F, 0x270F},   {0x2712, 0x2712},   {0x2714, 0x2714},   {0x2716, 0x2716}, {0x271D, 0x271D},
    {0x2721, 0x2721},   {0x2733, 0x2734},   {0x2744, 0x2744},   {0x2747, 0x2747},   {0x2763, 0x2764}, {0x27A1, 0x27A1},
    {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297}, {0x3299, 0x3299},
    {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F202, 0x1F202}, {0x1F237, 0x1F237},
};

bool keycap_base(uint32_t cp) { return cp == '#' || cp == '*' || (cp >= '0' && cp <= '9'); }
bool regional(uint32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }
bool modifier(uint32_t cp) { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
bool default_emoji(uint32_t cp) { return in(cp, kDefaultEmoji, sizeof kDefaultEmoji / sizeof kDefaultEmoji[0]); }
bool text_default(uint32_t cp) {
  return in(cp, kTextDefaultEmoji, sizeof kTextDefaultEmoji / sizeof kTextDefaultEmoji[0]);
}

// The length of the emoji element starting at `pos`, or 0.
size_t scan_element(const unsigned char *s, size_t n, size_t pos) {
  auto at = [&](size_t p) -> Decoded { return p < n ? utf8_decode(s + p, n - p) : Decoded{0, 0}; };
  const Decoded base = at(pos);
  size_t p = pos + base.len;
  if (keycap_base(base.cp)) {
    if (at(p).len && at(p).cp == 0xFE0F) p += at(p).len;
    if (at(p).len && at(p).cp == 0x20E3) return p + at(p).len - pos;
    return 0;
  }
  if (regional(base.cp)) return at(p).len && regional(at(p).cp) ? p + at(p).len - pos : p - pos;
  if (default_emoji(base.cp)) {
    if (at(p).len && at(p).cp == 0xFE0F) p += at(p).len;
    if (!modifier(base.cp) && at(p).len && modifier(at(p).cp)) p += at(p).len;
    if (at(p).len && at(p).cp >= 0xE0020 && at(p).cp <= 0xE007E) {
      size_t q = p;
      while (at(q).len && at(q).cp >= 0xE0020 && at(q).cp <= 0xE007E) q += at(q).len;
      if (at(q).len && at(q).cp == 0xE007F) p = q + at(q).len;
    }
    return p - pos;
  }
  if (text_default(base.cp)) {
    if (!(at(p).len && at(p).cp == 0xFE0F)) return 0;
    p += at(p).len;
    if (at(p).len && modifier(at(p).cp)) p += at(p).len;
    return p - pos;
  }
  return 0;
}

int g_probed = 0, g_backend = 0;

void probe() {
  if (g_probed) return;
  g_probed = 1;
  RecompEmojiImage img{};
  g_backend = recomp_emoji_render_freetype("\xF0\x9F\x98\x80", 4, 16, &img) ? 1 : 0;
  recomp_emoji_free(&img);
}

}  // namespace

int recomp_emoji_scan(const char *text, size_t length, size_t start, size_t *at, size_t *len) {
  if (!text || !at || !len) return 0;
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  for (size_t pos = start; pos < length;) {
    size_t n = scan_element(s, length, pos);
    if (!n) {
      pos += utf8_decode(s + pos, length - pos).len;
      continue;
    }
    size_t end = pos + n;
    while (end < length) {
      const Decoded zwj = utf8_decode(s + end, length - end);
      if (zwj.cp != 0x200D) break;
      const size_t next = end + zwj.len < length ? scan_element(s, length, end + zwj.len) : 0;
      if (!next) break;
      end += zwj.len + next;
    }
    *at = pos, *len = end - pos;
    return 1;
  }
  return 0;
}

void recomp_emoji_free(RecompEmojiImage *image) {
  if (!image) return;
  std::free(image->pixels);
  image->pixels = nullptr;
  image->width = image->height = 0;
}

int recomp_emoji_render(const char *text, size_t length, int pixel_size, RecompEmojiImage *image) {
  if (!text || !length || pixel_size <= 0 || !image) return 0;
  *image = RecompEmojiImage{};
  char a, b;
  if (recomp_emoji_flags_code(text, length, &a, &b) && recomp_emoji_flags_has(a, b))
    return recomp_emoji_flags_render(a, b, pixel_size, image);
  probe();
  return g_backend ? recomp_emoji_render_freetype(text, length, pixel_size, image) : 0;
}

const char *recomp_emoji_backend_name() {
  probe();
  return g_backend ? "freetype" : "none";
}

int recomp_emoji_backend_available() {
  probe();
  return g_backend;
}
