// The in-game settings menu model (see recomp_runtime_ui.h): sections and folder pages
// from the items' paths, navigation by seven inputs, value changes through the host's
// callbacks, the status line, confirmations, text entry, toast and backdrop.
#include "launcher/recomp_runtime_ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kDefaultSection[] = "Settings";

const char *path_of(const RecompRuntimeUiItem &item) { return item.path && *item.path ? item.path : kDefaultSection; }

bool valid_path(const char *p) {
  const size_t n = std::strlen(p);
  return p[0] != '/' && p[n - 1] != '/' && !std::strstr(p, "//");
}

void copy_cut(char *dst, size_t size, const char *src) {
  if (size) std::snprintf(dst, size, "%s", src ? src : "");
}

void set_status(RecompRuntimeUi *ui, const char *text, int frames) {
  copy_cut(ui->status, sizeof ui->status, text);
  ui->status_fraction = 0;
  ui->status_frames = ui->status[0] ? frames : 0;
}

std::string page_path(const RecompRuntimeUi *ui) {
  std::string p = ui->section_names[ui->current_section];
  if (ui->folder_path[0]) p += std::string("/") + ui->folder_path;
  return p;
}

bool section_valid(const RecompRuntimeUi *ui) { return ui->current_section < ui->section_count; }

// One entry of the current page: an item row, or a folder row with its name.
struct Entry {
  const RecompRuntimeUiItem *item;
  std::string folder;
};

std::vector<Entry> page_entries(const RecompRuntimeUi *ui) {
  std::vector<Entry> out;
  if (!section_valid(ui)) return out;
  const std::string page = page_path(ui);
  for (size_t i = 0; i < ui->desc.item_count; i++) {
    const RecompRuntimeUiItem &item = ui->desc.items[i];
    const char *p = path_of(item);
    if (!valid_path(p)) continue;
    if (page == p) {
      out.push_back({&item, ""});
    } else if (std::strncmp(p, page.c_str(), page.size()) == 0 && p[page.size()] == '/' && p[page.size() + 1]) {
      std::string rest = p + page.size() + 1;
      const std::string name = rest.substr(0, rest.find('/'));
      bool seen = false;
      for (const Entry &e : out) seen = seen || (!e.item && e.folder == name);
      if (!seen) out.push_back({nullptr, name});
    }
  }
  return out;
}

bool same_id(const RecompRuntimeUiItem *a, const RecompRuntimeUiItem *b) {
  return std::strcmp(a->id ? a->id : "", b->id ? b->id : "") == 0;
}

const char *prompt_of(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item) {
  if (!ui->owned_prompts || item < ui->desc.items || item >= ui->desc.items + ui->desc.item_count) return nullptr;
  return ui->owned_prompts[item - ui->desc.items];
}

void clear_folder(RecompRuntimeUi *ui) {
  ui->folder_path[0] = '\0';
  ui->folder_depth = 0;
}

}  // namespace

RecompRuntimeUi *recomp_runtime_ui_create(const RecompRuntimeUiDesc *desc) {
  if (!desc || !desc->items || !desc->item_count) return nullptr;
  RecompRuntimeUi *ui = static_cast<RecompRuntimeUi *>(std::calloc(1, sizeof(RecompRuntimeUi)));
  if (!ui) return nullptr;
  ui->desc = *desc;
  ui->backdrop_dim = 150.0f / 255.0f;
  ui->backdrop_opacity = 1.0f;
  ui->section_names = static_cast<char **>(std::calloc(desc->item_count, sizeof(char *)));
  if (!ui->section_names) {
    std::free(ui);
    return nullptr;
  }
  for (size_t i = 0; i < desc->item_count; i++) {
    const char *p = path_of(desc->items[i]);
    if (!valid_path(p)) continue;
    const size_t n = std::strcspn(p, "/");
    bool exists = false;
    for (size_t s = 0; s < ui->section_count; s++)
      exists = exists || (std::strlen(ui->section_names[s]) == n && std::strncmp(ui->section_names[s], p, n) == 0);
    if (exists) continue;
    char *name = static_cast<char *>(std::malloc(n + 1));
    if (!name) continue;
    std::memcpy(name, p, n);
    name[n] = '\0';
    ui->section_names[ui->section_count++] = name;
  }
  return ui;
}

void recomp_runtime_ui_destroy(RecompRuntimeUi *ui) {
  if (!ui) return;
  if (ui->open && ui->desc.on_visibility) ui->desc.on_visibility(ui->desc.user, 0);
  for (size_t s = 0; s < ui->section_count; s++) std::free(ui->section_names[s]);
  std::free(ui->section_names);
  std::free(ui->owned_items);
  std::free(ui->owned_view_labels);
  std::free(ui->owned_view_values);
  std::free(ui->owned_prompts);
  std::free(ui);
}

void recomp_runtime_ui_open(RecompRuntimeUi *ui) {
  if (!ui) return;
  ui->items_focused = 0;
  ui->selection = 0;
  clear_folder(ui);
  if (!ui->open) {
    ui->open = 1;
    if (ui->desc.on_visibility) ui->desc.on_visibility(ui->desc.user, 1);
  }
}

void recomp_runtime_ui_close(RecompRuntimeUi *ui) {
  if (!ui) return;
  ui->text_active = 0;
  if (ui->pending_confirm) {
    ui->pending_confirm = nullptr;
    ui->status[0] = '\0';
    ui->status_frames = 0;
  }
  if (!ui->open) return;
  ui->open = 0;
  ui->items_focused = 0;
  clear_folder(ui);
  if (ui->desc.on_visibility) ui->desc.on_visibility(ui->desc.user, 0);
}

int recomp_runtime_ui_is_open(const RecompRuntimeUi *ui) { return ui ? ui->open : 0; }

void recomp_runtime_ui_enter_section(RecompRuntimeUi *ui, size_t section) {
  if (!ui || section >= ui->section_count) return;
  ui->current_section = section;
  ui->selection = 0;
  clear_folder(ui);
  ui->items_focused = 1;
}

void recomp_runtime_ui_leave_section(RecompRuntimeUi *ui) {
  if (!ui) return;
  ui->items_focused = 0;
  ui->selection = 0;
  clear_folder(ui);
}

int recomp_runtime_ui_enter_folder(RecompRuntimeUi *ui, size_t entry) {
  if (!ui || ui->folder_depth >= 8 || !section_valid(ui)) return 0;
  const std::vector<Entry> entries = page_entries(ui);
  if (entry >= entries.size() || entries[entry].item || entries[entry].folder.empty()) return 0;
  std::string path = ui->folder_path;
  if (!path.empty()) path += "/";
  path += entries[entry].folder;
  if (path.size() > 191) return 0;
  ui->folder_stack[ui->folder_depth++] = entry;
  std::memcpy(ui->folder_path, path.c_str(), path.size() + 1);
  ui->selection = 0;
  return 1;
}

int recomp_runtime_ui_leave_folder(RecompRuntimeUi *ui) {
  if (!ui || !ui->folder_path[0]) return 0;
  char *slash = std::strrchr(ui->folder_path, '/');
  if (slash) {
    *slash = '\0';
  } else {
    ui->folder_path[0] = '\0';
  }
  ui->selection = ui->folder_depth ? ui->folder_stack[--ui->folder_depth] : 0;
  return 1;
}

size_t recomp_runtime_ui_page_entry_count(const RecompRuntimeUi *ui) { return ui ? page_entries(ui).size() : 0; }

const RecompRuntimeUiItem *recomp_runtime_ui_page_entry(const RecompRuntimeUi *ui, size_t entry, char *name,
                                                        size_t size) {
  if (name && size) name[0] = '\0';
  if (!ui) return nullptr;
  const std::vector<Entry> entries = page_entries(ui);
  if (entry >= entries.size()) return nullptr;
  if (!entries[entry].item && name) copy_cut(name, size, entries[entry].folder.c_str());
  return entries[entry].item;
}

void recomp_runtime_ui_page_title(const RecompRuntimeUi *ui, char *out, size_t size) {
  if (!out || !size) return;
  out[0] = '\0';
  if (!ui || !section_valid(ui)) return;
  char path[256];
  if (ui->folder_path[0]) {
    std::snprintf(path, sizeof path, "%s/%s", ui->section_names[ui->current_section], ui->folder_path);
  } else {
    std::snprintf(path, sizeof path, "%s", ui->section_names[ui->current_section]);
  }
  size_t o = 0;
  for (const char *p = path; *p; p++) {
    if (o + 4 >= size) break;
    if (*p == '/') {
      std::memcpy(out + o, " > ", 3);
      o += 3;
    } else {
      out[o++] = *p;
    }
  }
  out[o] = '\0';
}

size_t recomp_runtime_ui_section_item_count(const RecompRuntimeUi *ui, size_t section) {
  if (!ui || section >= ui->section_count) return 0;
  size_t n = 0;
  for (size_t i = 0; i < ui->desc.item_count; i++) {
    const char *p = ui->desc.items[i].path;
    n += p && std::strcmp(p, ui->section_names[section]) == 0;
  }
  return n;
}

const RecompRuntimeUiItem *recomp_runtime_ui_section_item(const RecompRuntimeUi *ui, size_t section, size_t n) {
  if (!ui || section >= ui->section_count) return nullptr;
  for (size_t i = 0; i < ui->desc.item_count; i++) {
    const char *p = ui->desc.items[i].path;
    if (p && std::strcmp(p, ui->section_names[section]) == 0 && n-- == 0) return &ui->desc.items[i];
  }
  return nullptr;
}

int recomp_runtime_ui_item_enabled(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item) {
  return ui->desc.is_enabled ? (ui->desc.is_enabled(ui->desc.user, item) != 0) : 1;
}

int recomp_runtime_ui_current_value(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, int32_t *out) {
  return ui->desc.get_value && out && ui->desc.get_value(ui->desc.user, item, out) ? 1 : 0;
}

void recomp_runtime_ui_current_text(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, char *buffer,
                                    size_t size) {
  if (!buffer || !size) return;
  buffer[0] = '\0';
  if (!ui || !ui->desc.get_text || !ui->desc.get_text(ui->desc.user, item, buffer, size)) buffer[0] = '\0';
  buffer[size - 1] = '\0';
}

int recomp_runtime_ui_commit_text(RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, const char *text) {
  if (!ui || !ui->desc.commit_text || !ui->desc.commit_text(ui->desc.user, item, text)) return 0;
  set_status(ui, "Saved", 90);
  if (ui->desc.on_changed) ui->desc.on_changed(ui->desc.user);
  return 1;
}

int recomp_runtime_ui_wants_text_input(const RecompRuntimeUi *ui) { return ui && ui->open && ui->text_active; }

void recomp_runtime_ui_set_backdrop(RecompRuntimeUi *ui, float dim, float opacity) {
  if (!ui) return;
  ui->backdrop_dim = std::clamp(dim, 0.0f, 1.0f);
  ui->backdrop_opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void recomp_runtime_ui_set_status(RecompRuntimeUi *ui, const char *text) {
  if (!ui) return;
  set_status(ui, text, 180);
  ui->pending_confirm = nullptr;
}

int recomp_runtime_ui_confirm(RecompRuntimeUi *ui, const RecompRuntimeUiItem *item, const char *prompt) {
  if (!ui || !item) return 0;
  if (ui->pending_confirm && ui->status_frames > 0 && same_id(ui->pending_confirm, item)) {
    ui->pending_confirm = nullptr;
    return 1;
  }
  set_status(ui, prompt ? prompt : "Press again to confirm", 180);
  ui->pending_confirm = item;
  return 0;
}

void recomp_runtime_ui_set_toast(RecompRuntimeUi *ui, const char *title, const char *body) {
  if (!ui) return;
  copy_cut(ui->toast_title, sizeof ui->toast_title, title);
  copy_cut(ui->toast_body, sizeof ui->toast_body, body);
}

int recomp_runtime_ui_toast_visible(const RecompRuntimeUi *ui) {
  return ui && (ui->toast_title[0] || ui->toast_body[0]);
}

void recomp_runtime_ui_adjust_current(RecompRuntimeUi *ui, int direction, int activate, int repeat) {
  if (!ui || !section_valid(ui)) return;
  const std::vector<Entry> entries = page_entries(ui);
  if (ui->selection >= entries.size()) return;
  const Entry &e = entries[ui->selection];
  if (!e.item) {
    if (activate && !repeat && !e.folder.empty()) recomp_runtime_ui_enter_folder(ui, ui->selection);
    return;
  }
  const RecompRuntimeUiItem *item = e.item;
  if (!recomp_runtime_ui_item_enabled(ui, item)) return;
  const RecompRuntimeUiDesc &d = ui->desc;
  if (item->kind == RECOMP_RUNTIME_UI_ACTION) {
    if (!activate || repeat || !d.activate) return;
    if (const char *prompt = prompt_of(ui, item)) {
      if (!(ui->pending_confirm && ui->status_frames > 0 && same_id(ui->pending_confirm, item))) {
        set_status(ui, prompt, 180);
        ui->pending_confirm = item;
        return;
      }
      ui->pending_confirm = nullptr;
    }
    if (d.activate(d.user, item)) {
      set_status(ui, "Done", 90);
      ui->pending_confirm = nullptr;
    }
    return;
  }
  if (item->kind == RECOMP_RUNTIME_UI_TEXT) {
    if (!activate || repeat) return;
    recomp_runtime_ui_current_text(ui, item, ui->text, sizeof ui->text);
    ui->text_active = 1;
    return;
  }
  if (!d.set_value || !d.get_value) return;
  int32_t value = 0;
  if (!d.get_value(d.user, item, &value)) return;
  const int step = direction < 0 ? -1 : 1;
  int32_t next = value;
  if (item->kind == RECOMP_RUNTIME_UI_TOGGLE) {
    if (repeat) return;
    next = value == 0 ? 1 : 0;
  } else if (item->kind == RECOMP_RUNTIME_UI_CHOICE) {
    const int64_t n = item->choice_count ? (int64_t)item->choice_count : (int64_t)item->max - item->min + 1;
    if (n < 1) return;
    if (item->choice_values) {
      int64_t i = 0;
      for (int64_t k = 0; k < n; k++)
        if (item->choice_values[k] == value) {
          i = k;
          break;
        }
      next = item->choice_values[(i + n + step) % n];
    } else {
      next = (int32_t)(item->min + (((int64_t)value - item->min + n + step) % n));
    }
  } else {
    next = value + step * std::max(item->step, 1);
    next = std::max(next, item->min);
    next = std::min(next, item->max);
  }
  if (next != value && d.set_value(d.user, item, next)) {
    set_status(ui, "Saved", 90);
    ui->pending_confirm = nullptr;
    if (d.on_changed) d.on_changed(d.user);
  }
}

int recomp_runtime_ui_handle_input(RecompRuntimeUi *ui, int action, int pressed, int repeat) {
  if (!ui) return 0;
  if (!ui->open) {
    if (action != RECOMP_RUNTIME_UI_INPUT_MENU || !pressed || repeat) return 0;
    recomp_runtime_ui_open(ui);
    return 1;
  }
  if (!pressed || action < 0 || action > RECOMP_RUNTIME_UI_INPUT_ACCEPT) return 1;
  const size_t count = ui->items_focused ? recomp_runtime_ui_page_entry_count(ui) : 0;
  switch (action) {
    case RECOMP_RUNTIME_UI_INPUT_MENU:
      if (!repeat) recomp_runtime_ui_close(ui);
      break;
    case RECOMP_RUNTIME_UI_INPUT_BACK:
      if (repeat) break;
      if (!ui->items_focused) {
        recomp_runtime_ui_close(ui);
      } else if (!recomp_runtime_ui_leave_folder(ui)) {
        ui->items_focused = 0;
        ui->selection = 0;
        ui->folder_depth = 0;
      }
      break;
    case RECOMP_RUNTIME_UI_INPUT_UP:
    case RECOMP_RUNTIME_UI_INPUT_DOWN: {
      const int step = action == RECOMP_RUNTIME_UI_INPUT_UP ? -1 : 1;
      if (!ui->items_focused) {
        ui->current_section =
            ui->section_count ? (ui->current_section + ui->section_count + step) % ui->section_count : 0;
      } else {
        ui->selection = count && section_valid(ui) ? (ui->selection + count + step) % count : 0;
      }
      break;
    }
    case RECOMP_RUNTIME_UI_INPUT_LEFT:
    case RECOMP_RUNTIME_UI_INPUT_RIGHT:
      if (ui->items_focused)
        recomp_runtime_ui_adjust_current(ui, action == RECOMP_RUNTIME_UI_INPUT_LEFT ? -1 : 1, 0, repeat);
      break;
    case RECOMP_RUNTIME_UI_INPUT_ACCEPT:
      if (ui->items_focused) {
        recomp_runtime_ui_adjust_current(ui, 1, 1, repeat);
      } else if (!repeat && section_valid(ui)) {
        recomp_runtime_ui_enter_section(ui, ui->current_section);
      }
      break;
  }
  return 1;
}

// ---- Software renderer -----------------------------------------------------------------------

namespace {

struct Palette {
  uint32_t surface, frame_hover, border, accent, text, text_dim;
};

// The launcher theme colours of each console, as bytes.
Palette palette_of(const char *system) {
  auto starts = [&](const char *key) {
    if (!system) return false;
    for (size_t i = 0; key[i]; i++)
      if (std::toupper((unsigned char)system[i]) != key[i]) return false;
    return true;
  };
  if (starts("PS")) return {0x121725, 0x202C45, 0x283147, 0x2D7CFF, 0xE8EBF5, 0x7D89A2};
  if (starts("GBA")) return {0x17152A, 0x292545, 0x342F52, 0x766CF0, 0xEBEAF4, 0x8582A4};
  if (starts("GBC")) return {0x1A121D, 0x2D1F34, 0x3B2943, 0x9A5CFF, 0xEEEAF0, 0x97899E};
  if (starts("GB")) return {0x141A0F, 0x232C18, 0x2D381F, 0x9A5CFF, 0xE9ECDF, 0x8A9279};
  if (starts("GE")) return {0x111725, 0x1F2C43, 0x25344B, 0x16A1E6, 0xE9ECF5, 0x7E8AA3};
  if (starts("NDS")) return {0x13151A, 0x212A30, 0x343B44, 0x5392EC, 0xEBEFF4, 0x8E97A2};
  if (starts("N64")) return {0x181A1D, 0x2C2E34, 0x34363B, 0x3473DF, 0xECEDF0, 0x898E97};
  if (starts("NES")) return {0x181B1E, 0x2C2F36, 0x33373C, 0xE43127, 0xEBEBED, 0x898E95};
  return {0x131A28, 0x242F46, 0x2B3550, 0x9A5CFF, 0xEBEDF6, 0x8690A8};
}

// 5x7 glyphs for 0x20-0x5F: row r in bits 5r..5r+4, bit 4 the leftmost column.
const uint64_t kFallbackGlyph = 0x100420A2Eull;
const uint64_t kGlyphs[64] = {
    0,           0x100421084, 0x100420A2E, 0x15F52BEA,  0x100420A2E, 0x460821051, 0x100420A2E, 0x884,
    0x88842082,  0x208210888, 0x100420A2E, 0x84F9080,   0x10C600000, 0xF8000,     0x18C000000, 0x410820841,
    0x3A39ACE2E, 0x388421184, 0x7D041062E, 0x78217043E, 0x85F928C2,  0x7821F421F, 0x3A31F420E, 0x21082083F,
    0x3A317462E, 0x38217C62E, 0x8401080,   0x100420A2E, 0x88882082,  0x1F07C00,   0x208208888, 0x10041062E,
    0x100420A2E, 0x4631FC62E, 0x7A31F463E, 0x3A308422E, 0x7A318C63E, 0x7E10F421F, 0x4210F421F, 0x3E31BC22E,
    0x4631FC631, 0x38842108E, 0x325210847, 0x4654C5251, 0x7E1084210, 0x4631AD771, 0x46319D731, 0x3A318C62E,
    0x4210F463E, 0x36558C62E, 0x4654F463E, 0x78217420F, 0x10842109F, 0x3A318C631, 0x11518C631, 0x2AB5AC631,
    0x462A22A31, 0x108422A31, 0x7E082083F, 0x39084210E, 0x100420A2E, 0x38421084E, 0x100420A2E, 0x7C0000000,
};

uint64_t glyph_of(unsigned char c) {
  if (c >= 'a' && c <= 'z') c = (unsigned char)(c - 32);
  return c >= 0x20 && c <= 0x5F ? kGlyphs[c - 0x20] : kFallbackGlyph;
}

struct Canvas {
  uint32_t *pixels;
  int w, h, pitch;
  uint32_t *at(int x, int y) const {
    return reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(pixels) + (size_t)y * pitch) + x;
  }
};

void rect(const Canvas &c, int x, int y, int w, int h, uint32_t colour, int alpha) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, c.w), y1 = std::min(y + h, c.h);
  for (int yy = y0; yy < y1; yy++) {
    for (int xx = x0; xx < x1; xx++) {
      uint32_t *p = c.at(xx, yy);
      if (alpha >= 255) {
        *p = 0xFF000000u | (colour & 0xFFFFFF);
        continue;
      }
      uint32_t out = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t a = (colour >> shift) & 255, b = (*p >> shift) & 255;
        out |= ((a * (uint32_t)alpha + b * (uint32_t)(255 - alpha)) / 255) << shift;
      }
      *p = out;
    }
  }
}

void outline(const Canvas &c, int x, int y, int w, int h, int t, uint32_t colour) {
  rect(c, x, y, w, t, colour, 255);
  rect(c, x, y + h - t, w, t, colour, 255);
  rect(c, x, y, t, h, colour, 255);
  rect(c, x + w - t, y, t, h, colour, 255);
}

int text_width(const char *s, int scale) {
  int n = 0;
  for (; s && *s; s++) n += (unsigned char)*s < 0x80;
  return 6 * scale * n;
}

void draw_text(const Canvas &c, int x, int y, int scale, uint32_t colour, const char *s, int right) {
  for (; s && *s; s++) {
    const unsigned char ch = (unsigned char)*s;
    if (ch >= 0x80) continue;
    if (x + 5 * scale > right) break;
    const uint64_t g = glyph_of(ch);
    for (int row = 0; row < 7; row++)
      for (int col = 0; col < 5; col++)
        if (g >> (5 * row + (4 - col)) & 1) rect(c, x + col * scale, y + row * scale, scale, scale, colour, 255);
    x += 6 * scale;
  }
}

void render_toast_argb(const RecompRuntimeUi *ui, const Canvas &c, int s, const Palette &pal) {
  std::vector<std::string> lines;
  bool has_title = ui->toast_title[0] != '\0';
  if (has_title) lines.push_back(ui->toast_title);
  std::string body(ui->toast_body, strnlen(ui->toast_body, 319));
  size_t start = 0;
  while (lines.size() < 8 && start < body.size()) {
    const size_t nl = body.find('\n', start);
    lines.push_back(body.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  if (lines.empty()) return;
  int widest = 0;
  for (const std::string &l : lines) widest = std::max(widest, text_width(l.c_str(), s));
  const int w = std::min(widest + 8 * s, c.w - 2 * s), h = 9 * s * (int)lines.size() + 6 * s;
  const int x = (c.w - w) / 2, y = 4 * s;
  rect(c, x, y, w, h, pal.surface, (int)(230 * ui->backdrop_opacity));
  outline(c, x, y, w, h, s == 1 ? 1 : s / 2, pal.accent);
  for (size_t i = 0; i < lines.size(); i++)
    draw_text(c, x + 4 * s, 8 * s + 9 * s * (int)i, s, i == 0 && has_title ? pal.accent : pal.text, lines[i].c_str(),
              x + w - 4 * s);
}

std::string value_text(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item) {
  if (item->kind == RECOMP_RUNTIME_UI_ACTION) return ">";
  int32_t v = 0;
  if (!recomp_runtime_ui_current_value(ui, item, &v)) return "?";
  if (item->kind == RECOMP_RUNTIME_UI_TOGGLE) return v ? "On" : "Off";
  if (item->kind == RECOMP_RUNTIME_UI_CHOICE && item->choice_labels) {
    if (item->choice_values) {
      for (size_t i = 0; i < item->choice_count; i++)
        if (item->choice_values[i] == v) return item->choice_labels[i] ? item->choice_labels[i] : "?";
      return "?";
    }
    if (v < item->min) return "?";
    const size_t index = std::min((size_t)((int64_t)v - item->min), item->choice_count);
    return index < item->choice_count && item->choice_labels[index] ? item->choice_labels[index] : "?";
  }
  return std::to_string(v);
}

}  // namespace

void recomp_runtime_ui_render_argb8888(RecompRuntimeUi *ui, uint32_t *pixels, int width, int height, int pitch) {
  if (!ui || !pixels || width <= 0 || height <= 0 || pitch < width * 4) return;
  const Canvas c{pixels, width, height, pitch};
  const int s = std::max(1, height / 224);
  const Palette pal = palette_of(ui->desc.system);
  if (!ui->open) {
    if (recomp_runtime_ui_toast_visible(ui)) render_toast_argb(ui, c, s, pal);
    return;
  }
  const float dim_alpha = 130.0f * ui->backdrop_dim / 0.5882353f;
  rect(c, 0, 0, width, height, 0, std::min(255, (int)dim_alpha));
  const int pw = std::min(244 * s, width - 12 * s), x0 = (width - pw) / 2;
  rect(c, x0, 6 * s, pw, height - 12 * s, pal.surface, (int)(238 * ui->backdrop_opacity));
  outline(c, x0, 6 * s, pw, height - 12 * s, s, pal.accent);
  const int xl = x0 + 8 * s, xr = x0 + pw - 8 * s;

  const char *title = ui->desc.title ? ui->desc.title : "Settings";
  char page[256];
  const char *second = ui->desc.subtitle;
  if (ui->items_focused && ui->folder_path[0]) {
    recomp_runtime_ui_page_title(ui, page, sizeof page);
    second = page;
  }
  draw_text(c, xl, 14 * s, s, pal.accent, title, xr);
  int shift = 0;
  if (second && *second) {
    const int w2 = text_width(second, s);
    const bool one_line = text_width(title, s) + w2 + 4 * s <= pw - 16 * s;
    if (!one_line) shift = 10 * s;
    draw_text(c, std::max(xl, xr - w2), one_line ? 14 * s : 24 * s, s, pal.text_dim, second, xr);
  }
  const int rule_x = std::max(xl, 0);
  rect(c, rule_x, 30 * s + shift, pw - 16 * s, s, pal.border, 255);

  const int y0 = 38 * s + shift;
  const int visible = std::max(1, (height - 34 * s - y0) / (15 * s));
  const std::vector<Entry> entries = ui->items_focused ? page_entries(ui) : std::vector<Entry>();
  const size_t rows = ui->items_focused ? entries.size() : ui->section_count;
  const size_t current = ui->items_focused ? ui->selection : ui->current_section;
  const size_t first = current < (size_t)visible ? 0 : current - visible + 1;
  for (size_t k = first; k < rows && k < first + (size_t)visible; k++) {
    const int y = y0 + 15 * s * (int)(k - first);
    const bool on = k == current;
    if (on) rect(c, std::max(x0 + 4 * s, 0), y - 3 * s, pw - 8 * s, 15 * s, pal.frame_hover, 255);
    if (!ui->items_focused || !entries[k].item) {
      const char *name = ui->items_focused ? entries[k].folder.c_str() : ui->section_names[k];
      draw_text(c, xl, y, s, on ? pal.text : pal.text_dim, name, xr - 12 * s);
      draw_text(c, xr - 5 * s, y, s, on ? pal.accent : pal.text_dim, ">", xr + 6 * s);
      continue;
    }
    const RecompRuntimeUiItem *item = entries[k].item;
    const bool enabled = recomp_runtime_ui_item_enabled(ui, item);
    const std::string value = value_text(ui, item);
    const int vx = xr - text_width(value.c_str(), s);
    const bool bright = on && enabled;
    draw_text(c, xl, y, s, bright ? pal.text : pal.text_dim, item->label, vx - 8 * s);
    draw_text(c, vx, y, s, bright ? pal.accent : pal.text_dim, value.c_str(), xr);
  }

  rect(c, rule_x, height - 38 * s, pw - 16 * s, s, pal.border, 255);
  const char *hint = "UP/DOWN SELECT  LEFT/RIGHT CHANGE  ENTER ACCEPT";
  if (ui->items_focused && ui->selection < entries.size()) {
    const Entry &e = entries[ui->selection];
    if (e.item && e.item->help && *e.item->help) hint = e.item->help;
    if (!e.item) hint = "ENTER OPEN  ESC BACK";
  }
  draw_text(c, xl, height - 31 * s, s, pal.text_dim, hint, xr);
  if (ui->status_frames > 0) {
    draw_text(c, xr - text_width(ui->status, s), height - 18 * s, s, pal.accent, ui->status, xr);
    ui->status_frames--;
  }
  if (recomp_runtime_ui_toast_visible(ui)) render_toast_argb(ui, c, s, pal);
}
