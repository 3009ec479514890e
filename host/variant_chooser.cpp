// The variant selector (see variant_chooser.h): the group of the active variant in
// selector order, the pad filter that browses it, and the band's drawing.
#include "host/variant_chooser.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "host/snes_overlay_draw.h"
#include "host/variant_registry.h"

namespace {

enum : uint32_t {
  kPadB = 1u << 0,
  kPadY = 1u << 1,
  kPadStart = 1u << 3,
  kPadUp = 1u << 4,
  kPadDown = 1u << 5,
  kPadLeft = 1u << 6,
  kPadRight = 1u << 7,
  kPadA = 1u << 8,
  kPadX = 1u << 9,
  kBrowseMask = 0x3FB,  // every button but Select, L and R
};

SnesVariant *s_group[kVariantMax];
int s_group_count;
int s_visible;
int s_highlight;
int s_profile = 1;
uint32_t s_prev;
uint32_t s_guard;
int s_switch_pending;
SnesVariant *s_switch_variant;
int s_switch_profile;
uint32_t s_frame;

void build_group() {
  s_group_count = 0;
  SnesVariant *active = snes_variant_active();
  if (!active) return;
  for (int i = 0; i < snes_variant_count() && s_group_count < kVariantMax; i++) {
    SnesVariant *v = snes_variant_at(i);
    if (std::strcmp(v->selector_group, active->selector_group) != 0) continue;
    int at = s_group_count;
    while (at > 0 && s_group[at - 1]->selector_order > v->selector_order) {
      s_group[at] = s_group[at - 1];
      at--;
    }
    s_group[at] = v;
    s_group_count++;
  }
}

int active_index() {
  SnesVariant *active = snes_variant_active();
  for (int i = 0; i < s_group_count; i++)
    if (s_group[i] == active) return i;
  return -1;
}

bool band_wanted(const uint8_t *wram) {
  const SnesVariant *a = snes_variant_active();
  return s_group_count > 1 && a && a->selector_wram_test && wram && a->selector_wram_address <= 0x1FFFF &&
         wram[a->selector_wram_address] == a->selector_wram_value;
}

// The browsing steps once the band shows; true when the game gets its buttons.
bool browse(uint32_t pressed, int a) {
  if (pressed & (kPadLeft | kPadRight)) {
    if (pressed & kPadLeft) s_highlight = (s_highlight + s_group_count - 1) % s_group_count;
    if (pressed & kPadRight) s_highlight = (s_highlight + 1) % s_group_count;
    s_guard |= pressed & (kPadLeft | kPadRight);
    bool home = s_highlight == a;
    s_profile = home ? snes_variant_active_profile() : 1;
    return home;
  }
  if (s_highlight == a) return true;
  if (pressed & (kPadUp | kPadDown)) {
    if (pressed & kPadUp) s_profile = s_profile <= 1 ? 3 : s_profile - 1;
    if (pressed & kPadDown) s_profile = s_profile >= 3 ? 1 : s_profile + 1;
    s_guard |= pressed & (kPadUp | kPadDown);
    return false;
  }
  if (pressed & (kPadA | kPadStart)) {
    if (s_group[s_highlight]->available) {
      s_switch_pending = 1;
      s_switch_variant = s_group[s_highlight];
      s_switch_profile = s_profile;
    }
    s_guard |= pressed & (kPadA | kPadStart);
    return false;
  }
  if (pressed & (kPadB | kPadY | kPadX)) {
    if (a >= 0) s_highlight = a;
    s_profile = snes_variant_active_profile();
    s_guard |= pressed & (kPadB | kPadY | kPadX);
    return s_highlight == a;
  }
  return false;
}

// Text in upper case, at most 95 characters.
int upper(const char *text, char out[96]) {
  int n = 0;
  for (; text && text[n] && n < 95; n++) out[n] = (char)std::toupper((unsigned char)text[n]);
  out[n] = '\0';
  return n;
}

}  // namespace

void snes_variant_selector_sync() {
  build_group();
  int a = active_index();
  s_highlight = a < 0 ? 0 : a;
  s_profile = snes_variant_active_profile();
  s_switch_pending = 0;
  s_switch_variant = nullptr;
  s_guard = 0;
}

uint32_t snes_variant_selector_filter_input(uint32_t pad, const uint8_t *wram) {
  s_frame++;
  build_group();
  uint32_t cur = pad & 0xFFF;
  s_guard &= cur;
  uint32_t pressed = cur & ~s_prev;
  s_prev = cur;
  int a = active_index();
  if (!band_wanted(wram)) {
    s_visible = 0;
    if (a >= 0) s_highlight = a;
    return pad & ~s_guard;
  }
  s_visible = 1;
  if (s_highlight >= s_group_count) s_highlight = 0;
  bool open = browse(pressed, a);
  return open ? pad & ~s_guard : pad & ~(s_guard | kBrowseMask);
}

int snes_variant_selector_take_switch(SnesVariant **out_variant, int *out_profile) {
  if (!s_switch_pending) return 0;
  s_switch_pending = 0;
  if (out_variant) *out_variant = s_switch_variant;
  if (out_profile) *out_profile = s_switch_profile;
  return 1;
}

int snes_variant_selector_visible() { return s_visible; }
int snes_variant_selector_highlight_index() { return s_highlight; }
int snes_variant_selector_highlight_profile() { return s_profile; }

void snes_variant_selector_draw(uint32_t *pixels, int pitch_bytes, int width, int height) {
  build_group();
  if (!s_visible || !pixels || width <= 0 || height <= 0 || s_highlight < 0 || s_highlight >= s_group_count) return;
  int pitch = pitch_bytes / 4;
  int s = width >= 512 ? 2 : 1;
  int top = 4 * s, row1 = 7 * s, row2 = 17 * s;
  snes_ovl_fill_rect(pixels, pitch, height, 0, top, width, 26 * s, 0xC0101018);
  const SnesVariant *v = s_group[s_highlight];
  bool home = v == snes_variant_active();
  char title[96];
  int n = upper(v->label, title);
  int x = (width - 8 * s * n) / 2;
  snes_ovl_draw_text(pixels, pitch, height, x, row1, title, home ? 0xFF6BE06B : 0xFFF0F0F0, s);
  if (s_group_count > 1 && (!home || (s_frame & 16))) {
    snes_ovl_draw_char(pixels, pitch, height, x - 16 * s, row1, '<', 0xFFFFD24D, s);
    snes_ovl_draw_char(pixels, pitch, height, x + 8 * s * n + 8 * s, row1, '>', 0xFFFFD24D, s);
  }
  char line[160];
  uint32_t colour;
  if (home) {
    std::snprintf(line, sizeof line, "PLAYING  PROFILE %d", snes_variant_active_profile());
    colour = 0xFF8A8A96;
  } else if (v->available) {
    std::snprintf(line, sizeof line, "PROFILE %d/%d  A: PLAY  B: BACK", s_profile, 3);
    colour = 0xFFF0F0F0;
  } else {
    std::snprintf(line, sizeof line, "%s", v->status);
    colour = 0xFFFF8A6B;
  }
  char shown[96];
  n = upper(line, shown);
  x = (width - 8 * s * n) / 2;
  snes_ovl_draw_text(pixels, pitch, height, x < 0 ? 0 : x, row2, shown, colour, s);
  int mark_x = (width - 6 * s * s_group_count) / 2, mark_y = top + 26 * s - 3 * s;
  for (int i = 0; i < s_group_count; i++)
    snes_ovl_fill_rect(pixels, pitch, height, mark_x + i * 6 * s, mark_y, 4 * s, 2 * s,
                       i == s_highlight ? 0xFFFFD24D : 0xFF8A8A96);
}
