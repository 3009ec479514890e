// Emoji sprites and the display form of launcher text (see launcher_emoji_text.h).
#include "launcher/launcher_emoji_text.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_theme.h"
#include "launcher/launcher_ui.h"
#include "launcher/recomp_emoji.h"

bool g_emoji_atlas_dirty;
int (*g_emoji_render)(const char *, size_t, int, RecompEmojiImage *) = recomp_emoji_render;

namespace {

struct EmojiSprite {
  std::string sequence;
  uint32_t code_point;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  bool ready = false;
  int glyph = -1;
};

constexpr size_t kMaxSpriteBytes = 8388607;
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

std::vector<EmojiSprite> g_emoji_sprites;
std::unordered_map<std::string, int> g_emoji_lookup;
size_t g_emoji_sprite_bytes;
int g_emoji_px;

// Bytes of the UTF-8 character starting with lead (1 for a stray byte).
size_t CharLen(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

// The code point of a whole character at s with n bytes, or 0 when it is not one.
uint32_t Decode(const char *s, size_t n) {
  const unsigned char *u = (const unsigned char *)s;
  if (n == 3) return (uint32_t)(u[0] & 0x0F) << 12 | (uint32_t)(u[1] & 0x3F) << 6 | (u[2] & 0x3F);
  return 0;
}

bool IsPrivateUse(uint32_t cp) { return cp >= 0xE000 && cp <= 0xF8FF; }

// Appends bytes when they fit whole before the terminator; false when they do not.
bool Put(std::string &out, size_t size, const char *bytes, size_t n) {
  if (out.size() + n > size - 1) return false;
  out.append(bytes, n);
  return true;
}

// Copies plain text character by character; private-use characters become U+FFFD.
bool PutPlain(std::string &out, size_t size, const char *s, size_t n) {
  for (size_t i = 0; i < n;) {
    size_t len = CharLen((unsigned char)s[i]);
    if (i + len > n) len = 1;
    bool pua = len == 3 && IsPrivateUse(Decode(s + i, 3));
    if (!(pua ? Put(out, size, kReplacement, 3) : Put(out, size, s + i, len))) return false;
    i += len;
  }
  return true;
}

bool Render(EmojiSprite &s) {
  RecompEmojiImage image{};
  if (!g_emoji_render || !g_emoji_render(s.sequence.data(), s.sequence.size(), g_emoji_px, &image)) return false;
  bool ok = image.pixels && image.width > 0 && image.height > 0;
  if (ok) {
    s.width = image.width;
    s.height = image.height;
    s.pixels.assign(image.pixels, image.pixels + (size_t)image.width * image.height * 4);
    g_emoji_sprite_bytes += s.pixels.size();
  }
  recomp_emoji_free(&image);
  return ok;
}

// The sprite of a sequence, made (and rendered) on first sight; null when none may be made.
const EmojiSprite *SpriteFor(const std::string &seq) {
  auto it = g_emoji_lookup.find(seq);
  if (it != g_emoji_lookup.end()) return &g_emoji_sprites[(size_t)it->second];
  if ((int)g_emoji_sprites.size() >= kEmojiMaxSprites || g_emoji_sprite_bytes > kMaxSpriteBytes) return nullptr;
  EmojiSprite s;
  s.sequence = seq;
  s.code_point = kEmojiFirstCodePoint + (uint32_t)g_emoji_sprites.size();
  s.ready = Render(s);
  if (s.ready) g_emoji_atlas_dirty = true;
  g_emoji_lookup.emplace(seq, (int)g_emoji_sprites.size());
  g_emoji_sprites.push_back(std::move(s));
  return &g_emoji_sprites.back();
}

void EncodeSprite(uint32_t cp, char out[3]) {
  out[0] = (char)(0xE0 | cp >> 12);
  out[1] = (char)(0x80 | (cp >> 6 & 0x3F));
  out[2] = (char)(0x80 | (cp & 0x3F));
}

// The display form of text as a string limited to size - 1 bytes.
std::string Display(const char *text, size_t size) {
  std::string out;
  size_t n = std::strlen(text), pos = 0, at, len;
  while (pos < n) {
    if (!recomp_emoji_scan(text, n, pos, &at, &len)) {
      PutPlain(out, size, text + pos, n - pos);
      break;
    }
    if (!PutPlain(out, size, text + pos, at - pos)) break;
    std::string seq(text + at, len);
    const EmojiSprite *s = g_emoji_px > 0 ? SpriteFor(seq) : nullptr;
    bool fits;
    if (s && s->ready) {
      char cp[3];
      EncodeSprite(s->code_point, cp);
      fits = Put(out, size, cp, 3);
    } else {
      fits = PutPlain(out, size, seq.data(), seq.size());
    }
    if (!fits) break;
    pos = at + len;
  }
  return out;
}

std::string Restore(const char *text, size_t n) {
  std::string out;
  for (size_t i = 0; i < n;) {
    size_t len = CharLen((unsigned char)text[i]);
    if (i + len > n) len = 1;
    uint32_t cp = len == 3 ? Decode(text + i, 3) : 0;
    bool sprite = cp >= kEmojiFirstCodePoint && cp < kEmojiFirstCodePoint + g_emoji_sprites.size();
    const std::string piece = sprite ? g_emoji_sprites[cp - kEmojiFirstCodePoint].sequence : std::string(text + i, len);
    if (out.size() + piece.size() > 1023) break;
    out += piece;
    i += len;
  }
  return out;
}

// Keeps a character boundary: moves back over continuation bytes.
size_t Boundary(const std::string &s, size_t i) {
  while (i > 0 && i < s.size() && ((unsigned char)s[i] & 0xC0) == 0x80) i--;
  return i;
}

// The display text the edit callback last saw in the field being edited, to tell what
// was typed from what it wrote itself.
std::string s_last_field;
ImGuiID s_last_id;

}  // namespace

void emoji_display(const char *text, char *out, size_t size) {
  if (!out || size == 0) return;
  std::string d = Display(text ? text : "", size);
  std::memcpy(out, d.c_str(), d.size() + 1);
}

void emoji_restore(const char *text, char *out) {
  if (!out) return;
  std::string r = Restore(text ? text : "", text ? std::strlen(text) : 0);
  std::memcpy(out, r.c_str(), r.size() + 1);
}

int emoji_input_callback(ImGuiInputTextCallbackData *data) {
  if (!data || data->EventFlag != ImGuiInputTextFlags_CallbackEdit) return 0;
  std::string buf(data->Buf, (size_t)data->BufTextLen);
  ImGuiID id = ImGui::GetCurrentContext() ? ImGui::GetActiveID() : 0;
  if (id != s_last_id) {
    // The first edit of another field: the character before the cursor was typed.
    s_last_id = id;
    size_t cur = (size_t)std::min(std::max(data->CursorPos, 0), data->BufTextLen);
    size_t start = Boundary(buf, cur > 0 ? cur - 1 : 0);
    s_last_field = buf.substr(0, start) + buf.substr(cur);
  }
  // What the user typed or pasted is the middle that differs from the last display
  // text; only the unchanged ends may hold sprite code points of ours.
  size_t pre = 0, max = std::min(buf.size(), s_last_field.size());
  while (pre < max && buf[pre] == s_last_field[pre]) pre++;
  pre = Boundary(buf, pre);
  size_t suf = 0;
  while (suf < max - pre && buf[buf.size() - 1 - suf] == s_last_field[s_last_field.size() - 1 - suf]) suf++;
  size_t tail = Boundary(buf, buf.size() - suf);
  if (tail < pre) tail = pre;
  std::string typed = buf.substr(pre, tail - pre), plain_typed;
  PutPlain(plain_typed, 1024, typed.data(), typed.size());
  std::string source = Restore(buf.data(), pre) + plain_typed + Restore(buf.data() + tail, buf.size() - tail);
  std::string d = Display(source.c_str(), 1024);
  if (d == buf) {
    s_last_field = d;
    return 0;
  }
  if ((int)d.size() >= data->BufSize) return (int)d.size();
  int cursor = std::min(std::max(data->CursorPos, 0), data->BufTextLen);
  std::string head = buf.substr(0, (size_t)cursor);
  size_t head_pre = std::min(pre, head.size()), head_tail = std::max(head_pre, std::min(tail, head.size()));
  std::string head_typed;
  PutPlain(head_typed, 1024, head.data() + head_pre, head_tail - head_pre);
  std::string head_src =
      Restore(head.data(), head_pre) + head_typed + Restore(head.data() + head_tail, head.size() - head_tail);
  int n = (int)Display(head_src.c_str(), 1024).size();
  data->DeleteChars(0, data->BufTextLen);
  data->InsertChars(0, d.c_str());
  data->CursorPos = data->SelectionStart = data->SelectionEnd = n;
  s_last_field = d;
  return n;
}

void np_draw_country_flag(const LauncherTheme &theme, const char *code) {
  if (!code || !std::isalpha((unsigned char)code[0]) || !std::isalpha((unsigned char)code[1])) return;
  char a = (char)std::toupper((unsigned char)code[0]), b = (char)std::toupper((unsigned char)code[1]);
  if (recomp_emoji_flags_has(a, b)) {
    // Two regional indicator symbols: U+1F1E6 + letter.
    char seq[9] = {'\xF0', '\x9F', '\x87', (char)(0xA6 + a - 'A'), '\xF0', '\x9F', '\x87', (char)(0xA6 + b - 'A'), 0};
    char shown[32];
    emoji_display(seq, shown, sizeof shown);
    ImGui::TextUnformatted(shown);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%c%c", a, b);
  } else {
    ImGui::TextColored(theme_colour(theme.text_dim), "[%c%c]", a, b);
  }
  ImGui::SameLine(0, 6);
}

void emoji_sprites_add_glyphs(ImFontAtlas *atlas, ImFont *font, float font_size) {
  int px = (int)(font_size + 0.5f);
  if (px != g_emoji_px) {
    g_emoji_px = px;
    g_emoji_sprite_bytes = 0;
    for (EmojiSprite &s : g_emoji_sprites) {
      s.ready = false;
      s.pixels.clear();
      if (g_emoji_sprite_bytes <= kMaxSpriteBytes) s.ready = Render(s);
    }
  }
  for (EmojiSprite &s : g_emoji_sprites) {
    s.glyph = -1;
    if (s.ready && font)
      s.glyph = atlas->AddCustomRectFontGlyph(font, (ImWchar)s.code_point, s.width, s.height, (float)s.width + 1,
                                              ImVec2(0, (font_size - (float)s.height) * 0.5f));
  }
}

void emoji_sprites_copy_pixels(ImFontAtlas *atlas) {
  bool any = false;
  for (const EmojiSprite &s : g_emoji_sprites) any |= s.glyph >= 0;
  g_emoji_atlas_dirty = false;
  if (!any) return;
  unsigned char *pixels = nullptr;
  int tw = 0, th = 0;
  atlas->GetTexDataAsRGBA32(&pixels, &tw, &th);
  if (!pixels) return;
  for (const EmojiSprite &s : g_emoji_sprites) {
    if (s.glyph < 0) continue;
    const ImFontAtlasCustomRect *r = atlas->GetCustomRectByIndex(s.glyph);
    int w = std::min<int>(s.width, r->Width), h = std::min<int>(s.height, r->Height);
    for (int y = 0; y < h; y++)
      std::memcpy(pixels + ((size_t)(r->Y + y) * tw + r->X) * 4, s.pixels.data() + (size_t)y * s.width * 4,
                  (size_t)w * 4);
  }
}

int emoji_sprite_count() { return (int)g_emoji_sprites.size(); }

void emoji_sprites_reset() {
  g_emoji_sprites.clear();
  g_emoji_lookup.clear();
  g_emoji_sprite_bytes = 0;
  g_emoji_px = 0;
  g_emoji_atlas_dirty = false;
  s_last_field.clear();
  s_last_id = 0;
}
