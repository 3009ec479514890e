// The save-state browser (see snes_savestate_menu.h). All buffers are static; the
// panel is rasterised only when dirty and the thumbnails are read from disk only
// when the cache was cleared (on opening) or after a save.
#include "host/snes_savestate_menu.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/safe_file.h"
#include "host/netplay.h"
#include "host/snes_osd.h"
#include "host/snes_overlay_draw.h"
#include "runtime/snapshot.h"
#include "runtime/sram_file.h"

namespace {

constexpr int kSlots = 13, kQuick = 12, kPanelW = 512, kPanelH = 448;
constexpr int kThumbPixels = kSlotThumbW * kSlotThumbH;
constexpr size_t kComposePixels = 262144;
constexpr uint32_t kSelect = 0x4, kR = 0x800, kB = 0x1, kA = 0x100, kX = 0x200, kUp = 0x10, kDown = 0x20;
constexpr uint32_t kGold = 0xFFFFD24Du, kText = 0xFFE2E5EBu, kDim = 0xFF7F8796u;

int s_open, s_mirror, s_selected, s_dirty = 1;
char s_status[48];
uint32_t s_prev_inputs, s_input_guard;
int s_repeat_dir;
uint32_t s_repeat_next;
SnesStateMenuCompose s_compose;
uint32_t s_live_thumb[kThumbPixels];
int s_have_live_thumb;
uint32_t s_thumbs[kSlots][kThumbPixels];
int s_have_thumb[kSlots];
int s_thumbs_scanned;
uint32_t s_panel[kPanelW * kPanelH];
uint32_t s_composed[kComposePixels];

bool Netplay() { return snes_netplay_active() != 0; }
int SlotCount() { return Netplay() ? 12 : kSlots; }

void SetStatus(const char *format, int number) {
  std::snprintf(s_status, sizeof s_status, format, number);
  s_dirty = 1;
}

bool SlotPath(int slot, char *path, size_t size) {
  int n = RtlSaveSlotPath(slot, path, size);
  return n > 0 && (size_t)n < size;
}

bool ThumbPath(int slot, char *path, size_t size) {
  char base[512];
  if (!SlotPath(slot, base, sizeof base)) return false;
  int n = std::snprintf(path, size, "%s.thumb", base);
  return n > 0 && (size_t)n < size;
}

// The slot file's modification time when it exists with a size above 0.
bool SlotFile(int slot, time_t *mtime) {
  char path[512];
  struct stat st;
  if (!SlotPath(slot, path, sizeof path) || stat(path, &st) != 0 || st.st_size <= 0) return false;
  if (mtime) *mtime = st.st_mtime;
  return true;
}

void Reduce(const uint32_t *pixels, int width, int height, uint32_t *thumb) {
  for (int y = 0; y < (int)kSlotThumbH; y++) {
    const uint32_t *src = pixels + (size_t)((int64_t)y * height / kSlotThumbH) * width;
    for (int x = 0; x < (int)kSlotThumbW; x++) {
      thumb[y * kSlotThumbW + x] = src[(int64_t)x * width / kSlotThumbW] | 0xFF000000u;
    }
  }
}

void PutU32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> 8 * i);
}
uint32_t GetU32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }

// Written to a temporary name and renamed, so a full disk keeps the previous file.
void WriteThumb(int slot) {
  char path[600];
  if (!ThumbPath(slot, path, sizeof path)) return;
  static uint8_t file[kSlotThumbFileSize];
  PutU32(file, kSlotThumbMagic);
  PutU32(file + 4, kSlotThumbW);
  PutU32(file + 8, kSlotThumbH);
  for (int i = 0; i < kThumbPixels; i++) PutU32(file + 12 + 4 * i, s_live_thumb[i]);
  safe_file_replace(path, file, sizeof file);
}

void RescanThumbs() {
  for (int i = 0; i < kSlots; i++) s_have_thumb[i] = snes_savestate_menu_read_thumb(i, s_thumbs[i]);
  s_thumbs_scanned = 1;
  s_dirty = 1;
}

void WriteSlotThumbs(int slot) {
  if (slot >= 0 && slot < kSlots && s_have_live_thumb) WriteThumb(slot);
  RescanThumbs();
}

void WriteSlot(int slot) {
  int w = 0, h = 0;
  if (s_compose && s_compose(s_composed, kComposePixels, &w, &h) && w > 0 && h > 0 &&
      (size_t)w * (size_t)h <= kComposePixels) {
    Reduce(s_composed, w, h, s_live_thumb);
    s_have_live_thumb = 1;
  }
  WriteSlotThumbs(slot);
}

void Close() {
  if (Netplay() && snes_netplay_menu_paused()) {
    if (snes_netplay_is_host()) snes_netplay_menu_close();
    return;
  }
  s_open = 0;
  s_mirror = 0;
  s_repeat_dir = 0;
  s_input_guard = s_prev_inputs;
  s_status[0] = 0;
  s_dirty = 1;
}

void Select(int slot) {
  s_selected = slot;
  s_status[0] = 0;
  s_dirty = 1;
  snes_netplay_menu_cursor(slot);
}

void Step(int direction) {
  int count = SlotCount();
  Select(((s_selected + direction) % count + count) % count);
}

void SubmitNetplay(bool save, int slot) {
  if (!snes_netplay_is_host() || !snes_netplay_menu_ready()) return;
  if (save) {
    SetStatus(snes_netplay_menu_save(slot) ? "SAVING SLOT %02d ON EVERY PEER" : "BUSY - TRY AGAIN: SLOT %02d",
              slot + 1);
  } else if (!SlotFile(slot, nullptr)) {
    SetStatus("SLOT %02d IS EMPTY", slot + 1);
  } else {
    SetStatus(snes_netplay_menu_load(slot) ? "LOADING SLOT %02d ON EVERY PEER" : "BUSY - TRY AGAIN: SLOT %02d",
              slot + 1);
  }
}

void Submit(bool save) {
  int slot = s_selected;
  bool quick = slot == kQuick;
  if (Netplay()) return SubmitNetplay(save, slot);
  char path[512];
  bool named = SlotPath(slot, path, sizeof path);
  if (save) {
    RtlEnsureSaveDir();
    if (named && RtlSaveSnapshot(path)) {
      WriteSlot(slot);
      SetStatus(quick ? "QUICK STATE SAVED" : "SAVED SLOT %02d", slot + 1);
      quick ? snes_osd_push("Quick state saved", 0) : snes_osd_push_slot_saved(slot);
    } else {
      SetStatus(quick ? "QUICK SAVE FAILED" : "SAVE FAILED: SLOT %02d", slot + 1);
    }
    return;
  }
  if (!named || !SlotFile(slot, nullptr)) {
    SetStatus(quick ? "QUICK SLOT IS EMPTY" : "SLOT %02d IS EMPTY", slot + 1);
    quick ? snes_osd_push("Quick slot is empty", 0) : snes_osd_push_slot_empty(slot);
    return;
  }
  if (RtlLoadSnapshot(path)) {
    quick ? snes_osd_push("Quick state loaded", 0) : snes_osd_push_slot_loaded(slot);
    Close();
  } else {
    SetStatus(quick ? "QUICK LOAD FAILED" : "LOAD FAILED: SLOT %02d", slot + 1);
  }
}

void Text(int x, int y, const char *text, uint32_t colour, int scale = 1) {
  snes_ovl_draw_text(s_panel, kPanelW, kPanelH, x, y, text, colour, scale);
}
void Fill(int x, int y, int w, int h, uint32_t colour) {
  snes_ovl_fill_rect(s_panel, kPanelW, kPanelH, x, y, w, h, colour);
}
void Stroke(int x, int y, int w, int h, uint32_t colour) {
  snes_ovl_stroke_rect(s_panel, kPanelW, kPanelH, x, y, w, h, colour);
}

void DrawRow(int slot, int y0) {
  bool selected = slot == s_selected;
  Fill(20, y0, 472, 106, selected ? 0xFF2B2830u : 0xFF191D27u);
  Stroke(20, y0, 472, 106, selected ? kGold : 0xFF303746u);
  char label[16];
  std::snprintf(label, sizeof label, slot == kQuick ? "QUICK" : "SLOT %02d", slot + 1);
  Text(32, y0 + 14, label, selected ? kGold : kText);
  time_t mtime = 0;
  bool exists = SlotFile(slot, &mtime);
  if (s_have_thumb[slot]) {
    for (int y = 0; y < 100; y++) {
      uint32_t *row = s_panel + (size_t)(y0 + 3 + y) * kPanelW + 108;
      for (int x = 0; x < 116; x++) row[x] = s_thumbs[slot][(y * 112 / 100) * 128 + x * 128 / 116] | 0xFF000000u;
    }
    Stroke(108, y0 + 3, 116, 100, 0xFF3A4352u);
  } else {
    Fill(108, y0 + 3, 116, 100, 0xFF242A35u);
    Stroke(108, y0 + 3, 116, 100, 0xFF3A4352u);
    Text(142, y0 + 46, exists ? "SAVED" : "NEW", exists ? 0xFF9AA3B2u : 0xFF707887u);
  }
  char date[32] = "NEW SLOT";
  struct tm local;
  if (exists && !(localtime_r(&mtime, &local) && std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local))) {
    std::snprintf(date, sizeof date, "----------");
  }
  Text(242, y0 + 42, date, selected ? 0xFFFFFFFFu : 0xFFB2B8C2u);
  if (selected) Text(420, y0 + 84, "SELECT", kGold);
}

void Rasterize() {
  Fill(0, 0, kPanelW, kPanelH, 0xFF0F1118u);
  Fill(0, 0, 512, 40, 0xFF171B25u);
  Text(20, 12, "SAVE STATES", kGold, 2);
  Text(384, 16, "SELECT+R MENU", 0xFFB8BDC8u);
  if (!s_thumbs_scanned) RescanThumbs();
  int last_first = Netplay() ? 9 : 10;
  int first = s_selected - 1 > 0 ? s_selected - 1 : 0;
  if (first > last_first) first = last_first;
  char range[32];
  std::snprintf(range, sizeof range, "%02d-%02d / %02d", first + 1, first + 3, SlotCount());
  Text(20, 42, range, kDim);
  for (int k = 0; k < 3; k++) DrawRow(first + k, 52 + 112 * k);
  Fill(0, 388, 512, 60, 0xFF171B25u);
  snes_ovl_draw_button(s_panel, kPanelW, kPanelH, 20, 398, 'A', 0xFF6BE06Bu);
  Text(44, 402, "LOAD", kText);
  snes_ovl_draw_button(s_panel, kPanelW, kPanelH, 116, 398, 'X', 0xFF5FA8FFu);
  Text(140, 402, "SAVE", kText);
  snes_ovl_draw_button(s_panel, kPanelW, kPanelH, 212, 398, 'B', 0xFFFF6B6Bu);
  Text(236, 402, "BACK", kText);
  Text(316, 402, "UP DOWN SLOT", kDim);
  Text(20, 422,
       s_mirror ? "NETPLAY: THE HOST CONTROLS THIS MENU" : "KEYS: ARROWS SLOT  X LOAD  S SAVE  ESC BACK  Q QUICK",
       0xFFB8BDC8u);
  if (s_status[0]) Text(20, 436, s_status, kGold);
  s_dirty = 0;
}

}  // namespace

int snes_savestate_menu_overlay_image(const uint32_t **pixels, int *width, int *height) {
  if (s_open && s_dirty) Rasterize();
  if (pixels) *pixels = s_open ? s_panel : nullptr;
  if (width) *width = s_open ? kPanelW : 0;
  if (height) *height = s_open ? kPanelH : 0;
  return s_open ? 1 : 0;
}

int snes_savestate_menu_is_open() { return s_open; }
int snes_savestate_menu_selected() { return s_selected; }

int snes_savestate_menu_poll_open(uint32_t pad) {
  uint32_t previous = s_prev_inputs;
  s_prev_inputs = pad;
  const uint32_t chord = kSelect | kR;
  if (s_open || (pad & chord) != chord || (previous & chord) == chord) return 0;
  if (Netplay() && !snes_netplay_menu_open()) return 0;
  if (Netplay() && s_selected == kQuick) s_selected = 0;
  s_open = 1;
  s_mirror = 0;
  std::snprintf(s_status, sizeof s_status, "%s", Netplay() ? "PAUSING EVERY PEER ON ONE FRAME..." : "");
  s_thumbs_scanned = 0;
  s_repeat_dir = 0;
  s_dirty = 1;
  return 1;
}

void snes_savestate_menu_poll_nav(uint32_t pad, uint32_t now_ms) {
  if (!s_open || (Netplay() && !(snes_netplay_is_host() && snes_netplay_menu_ready()))) {
    s_prev_inputs = pad;
    return;
  }
  uint32_t previous = s_prev_inputs;
  s_prev_inputs = pad;
  uint32_t pressed = pad & ~previous;
  if ((pressed & (kSelect | kR)) && (pad & (kSelect | kR)) == (kSelect | kR)) return Close();
  if (pressed & kB) return Close();
  if (pressed & kA) return Submit(false);
  if (pressed & kX) return Submit(true);
  int direction = pad & kDown ? 1 : pad & kUp ? -1 : 0;
  if (!direction) {
    s_repeat_dir = 0;
    return;
  }
  if (direction == s_repeat_dir) {
    if ((int32_t)(now_ms - s_repeat_next) < 0) return;
    Step(direction);
    s_repeat_next = now_ms + 90;
  } else {
    Step(direction);
    s_repeat_dir = direction;
    s_repeat_next = now_ms + 350;
  }
}

void snes_savestate_menu_handle_key(int keycode, int is_repeat) {
  if (!s_open || is_repeat) return;
  if (Netplay() && !(snes_netplay_is_host() && snes_netplay_menu_ready())) return;
  if (keycode == 8 || keycode == 27) return Close();
  if (keycode >= '1' && keycode <= '9') return Select(keycode - '1');
  if (keycode == '0') return Select(9);
  if (keycode == '-') return Select(10);
  if (keycode == '=') return Select(11);
  if (keycode == 'q' && !Netplay()) return Select(kQuick);
}

void snes_savestate_menu_close() { Close(); }

uint32_t snes_savestate_menu_filter_guest_input(uint32_t pad) {
  s_input_guard &= pad;
  return pad & ~s_input_guard;
}

void snes_savestate_menu_set_compose(SnesStateMenuCompose compose) { s_compose = compose; }

void snes_savestate_menu_note_frame(const uint32_t *pixels, int width, int height) {
  if (!pixels || width < 1 || height < 1) return;
  if (s_open && (!Netplay() || snes_netplay_menu_ready())) return;
  Reduce(pixels, width, height, s_live_thumb);
  s_have_live_thumb = 1;
}

void snes_savestate_menu_note_slot_saved(int slot) {
  if (slot >= 0 && slot < kSlots) WriteSlotThumbs(slot);
}

void snes_savestate_menu_viewport(int w, int h, int *x, int *y, int *vw, int *vh) {
  int rx = 0, ry = 0, rw = 0, rh = 0;
  if (w > 0 && h > 0) {
    if (3 * w > 4 * h) {
      rw = 4 * h / 3;
      rh = h;
      rx = (w - rw) / 2;
    } else {
      rw = w;
      rh = 3 * w / 4;
      ry = rh ? (h - rh) / 2 : 0;
    }
  }
  if (x) *x = rx;
  if (y) *y = ry;
  if (vw) *vw = rw;
  if (vh) *vh = rh;
}

void snes_savestate_menu_netplay_show() {
  if (s_selected == kQuick) s_selected = 0;
  if (!s_open) {
    s_open = 1;
    s_repeat_dir = 0;
    s_status[0] = 0;
  }
  s_mirror = !snes_netplay_is_host();
  s_thumbs_scanned = 0;
  s_dirty = 1;
  if (snes_netplay_is_host()) snes_netplay_menu_cursor(s_selected);
}

void snes_savestate_menu_netplay_hide() {
  if (!s_open) return;
  s_open = 0;
  s_mirror = 0;
  s_repeat_dir = 0;
  s_input_guard = s_prev_inputs;
  s_status[0] = 0;
  s_dirty = 1;
}

void snes_savestate_menu_netplay_cursor(int slot) {
  if (slot < 0 || slot > 11) return;
  s_selected = slot;
  s_status[0] = 0;
  s_dirty = 1;
}

void snes_savestate_menu_netplay_status(const char *format, int slot) {
  if (!format) return;
  // The format comes from the netplay layer's own table, with one %d/%02d for the slot.
  SetStatus(format, slot + 1);
  s_thumbs_scanned = 0;
}

int snes_savestate_menu_netplay_write_slot(int slot) {
  if (slot < 0 || slot > 11) return 0;
  RtlEnsureSaveDir();
  char path[512];
  if (!SlotPath(slot, path, sizeof path) || !RtlSaveSnapshot(path)) return 0;
  WriteSlot(slot);
  return 1;
}

bool snes_savestate_menu_read_thumb(int slot, uint32_t *dst) {
  char path[600];
  if (!dst || !ThumbPath(slot, path, sizeof path)) return false;
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  static uint8_t file[kSlotThumbFileSize];
  size_t got = std::fread(file, 1, sizeof file, f);
  std::fclose(f);
  if (got != sizeof file || GetU32(file) != kSlotThumbMagic || GetU32(file + 4) != kSlotThumbW ||
      GetU32(file + 8) != kSlotThumbH) {
    return false;
  }
  for (int i = 0; i < kThumbPixels; i++) dst[i] = GetU32(file + 12 + 4 * i);
  return true;
}

const char *snes_savestate_menu_status() { return s_status; }

void snes_savestate_menu_reset_for_test() {
  s_open = s_mirror = s_selected = s_repeat_dir = s_have_live_thumb = s_thumbs_scanned = 0;
  s_dirty = 1;
  s_status[0] = 0;
  s_prev_inputs = s_input_guard = s_repeat_next = 0;
  std::memset(s_have_thumb, 0, sizeof s_have_thumb);
}
