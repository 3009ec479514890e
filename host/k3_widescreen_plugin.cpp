// Widescreen configuration of this game (see k3_widescreen_plugin.h). Reads the
// game's scene bytes in work RAM and the picture unit's registers, and sets the
// picture unit's widescreen bands for the frame about to be drawn.
#include "host/k3_widescreen_plugin.h"

#include <cstring>

#include "console/cart.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/ppu_widescreen.h"
#include "console/snes.h"
#include "console/ws_shadow.h"
#include "console/ws_world.h"
#include "host/present.h"

namespace {

int16_t s_cx4_oam_x[128];
uint8_t s_cx4_oam_valid[16];
bool s_cx4_oam_supported;

// The Cx4 program at $02:80DE (ROM offset $100DE) that lays out the sprite table.
const uint8_t kCx4OamProgram[10] = {0x60, 0x80, 0x68, 0x80, 0x66, 0xE0, 0x0C, 0xE0, 0x00, 0xEC};
constexpr uint32_t kCx4StoreX = 0x0280E6;  // the instruction that stores a sprite's X

// Fixed-camera arenas: stage, sub-area ($FF any), the limit words $1E68, $1E6A, $1E6C,
// $1E6E, $1E70, flag (1: $1E6A not compared), arena x0, x1 (x0 >= x1: no world bounds).
struct FixedArena {
  uint8_t stage, sub_area;
  uint16_t limits[5];
  uint16_t flag, x0, x1;
};
const FixedArena kFixedArenas[5] = {
    {0x0A, 0xFF, {0x1600, 0x0600, 0x0600, 0x1600, 0x1600}, 0, 0, 0},
    {0x0A, 0xFF, {0x1600, 0x0700, 0x0700, 0x1600, 0x1600}, 0, 0, 0},
    {0x0C, 0xFF, {0x0A00, 0x0400, 0x0400, 0x0A00, 0x0A00}, 0, 0, 0},
    {0x0D, 0xFF, {0x0700, 0x0A00, 0x0A00, 0x0700, 0x0700}, 0, 0, 0},
    {0x0B, 0x02, {0x1200, 0x0000, 0x0200, 0x1100, 0x1200}, 1, 0x0100, 0x0300},
};

uint8_t *wram() { return g_snes ? g_snes->wram : nullptr; }
uint8_t ram8(uint32_t a) { return wram()[a & 0x1FFFF]; }
uint16_t ram16(uint32_t a) { return (uint16_t)(ram8(a) | ram8(a + 1) << 8); }

inline bool valid_bit(int i) { return (s_cx4_oam_valid[i >> 3] >> (i & 7)) & 1; }

Cx4 *cx4_of_console() {
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  return cart && cart->type == kCartCx4 ? cart->cx4 : nullptr;
}

// OAM entry n: X (with bit 8), tile, attribute, Y.
struct OamEntry {
  int x;
  uint8_t tile, attr, y;
};
OamEntry oam_entry(const Ppu *ppu, int n) {
  uint16_t w0 = ppu->oam[2 * n], w1 = ppu->oam[2 * n + 1];
  int x9 = (w0 & 0xFF) | (((ppu->oam_high[n >> 2] >> (2 * n & 7)) & 1) << 8);
  return OamEntry{x9, (uint8_t)w1, (uint8_t)(w1 >> 8), (uint8_t)(w0 >> 8)};
}
bool hud_piece(const Ppu *ppu, int n, int x) {
  OamEntry e = oam_entry(ppu, n);
  return e.x == x && e.attr == 0x34 && e.y < 0x60;
}

inline int sext(int v, int bits) {
  int m = 1 << (bits - 1);
  v &= (1 << bits) - 1;
  return (v ^ m) - m;
}
inline int clampi(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool stage_scene(const Ppu *ppu) {
  return ram8(0x00D1) == 4 && (ppu->bgmode & 7) == 1 && ppu->bgsc[0] == 0x51 && ppu->bgsc[1] == 0x59;
}

// The arena of stage $0D: an elastic band of BG3 follows the anchored view.
void arena_elastic_band(Ppu *ppu) {
  const int E = g_ws_extra;
  if (!g_ws_active || !(E <= 128 || s_cx4_oam_supported) || !stage_scene(ppu) || ram8(0x1FAE) != 0x0D) return;
  if (ram16(0x1E6E) != 0x0100 || ram16(0x1E68) != 0x0600 || ram16(0x1E6A) != 0x0E00) return;
  int cam = ram16(0x1E5D);
  if (cam < 0x00F0 || cam > 0x0610) return;
  int c = clampi(cam, 0x0100, 0x0600);
  int L = c - 0x0100;
  if (E > 128 && L > (ppu->hscroll[1] & 0x3FF)) L = ppu->hscroll[1] & 0x3FF;
  int right = 2 * E - (E < L ? E : L);
  if (right > 0x0600 - c) right = 0x0600 - c;
  int left = L < 2 * E - right ? L : 2 * E - right;
  PpuSetWidescreenViewAnchor(ppu, 1);
  PpuWsEnableOamFullX(ppu, E > 128);
  PpuSetExtraSideSpace(ppu, left, right, 0);
  int sx0 = E - ppu->render_extent_left;
  PpuElasticSegment seg = {(int16_t)sx0, (int16_t)(sx0 + 256), 0, 256};
  PpuSetWidescreenLayerElasticBand(ppu, 2, 0, 224, &seg, 1);
}

void hud_sprites(Ppu *ppu) {
  bool left = false;
  if (g_ws_active) {
    OamEntry e0 = oam_entry(ppu, 0);
    int pieces = 0;
    for (int n = 1; n <= 4; n++) pieces += hud_piece(ppu, n, 8);
    left = e0.x == 8 && e0.tile == 0x86 && e0.attr == 0x34 && e0.y < 0x60 && pieces >= 3;
  }
  if (!left) {
    PpuSetWsHudOamShiftRange2(ppu, 0, 0);
    PpuSetWsHudOamShiftRange(ppu, 0, 0);
    return;
  }
  PpuSetWsHudOamBand(ppu, 96, 64, 192);
  PpuSetWsHudOamShiftRange(ppu, 0, 16);
  int right = 0;
  for (int n = 16; n <= 22; n++) right += hud_piece(ppu, n, 0xE8);
  PpuSetWsHudOamShiftRange2(ppu, 16, right >= 4 ? 7 : 0);
}

// Stage $0D outside its arena: BG1 repeats and BG2 and the sprites are clipped to
// the occupied columns of the 256-line rows the view covers.
void stage0d_column_bands(Ppu *ppu) {
  if (!g_ws_active || !stage_scene(ppu) || ram8(0x1FAE) != 0x0D) return;
  int cam_x = ram16(0x1E5D), cam_y = ram16(0x1E60);
  if (cam_y < 0x0A00 || cam_y > 0x0E00 || ram8(0xE947) != 0x0A || ram8(0xE9C1) != 0x11) return;
  if (ram16(0x1E6E) == 0x0100 && ram16(0x1E68) == 0x0600 && ram16(0x1E6A) == 0x0E00) return;
  if (ram16(0x1E6C) == ram16(0x1E6A) && ram16(0x1E6E) == ram16(0x1E68)) return;
  const int h = ppu->hscroll[0];
  const int u = cam_x + sext(h - cam_x, 9), v = cam_y + sext(ppu->vscroll[0] - cam_y, 8);
  const int top = v >> 8, fine = v & 0xFF;
  for (int k = 0; k < 2; k++) {
    int R = top + k;
    int y0 = k == 0 ? 0 : 256 - fine, y1 = k == 0 ? 256 - fine : 512 - fine;
    if (y1 > 224) y1 = 224;
    if (y0 >= y1) continue;
    int slot = k;
    if (R < 10) {
      if (k == 0) continue;  // the top row lies above row 10: slot 1 takes row 10
      R = 10;
    }
    if (R > 14) continue;
    int first = -1, last = -1;
    for (int col = 0; col < 32; col++) {
      if (!ram8(0xE800 + 32 * (uint32_t)R + (uint32_t)col)) continue;
      if (first < 0) first = col;
      last = col;
    }
    if (first < 0) continue;
    int x0 = clampi(256 * first - u + h, 0, h);
    int x1 = 256 * (last + 1) - u < 256 ? h + 256 : h + 256 * (last + 1) - u;
    PpuSetWidescreenLayerWorldRepeatBandSlot(ppu, (uint8_t)slot, 0, (uint8_t)y0, (uint8_t)y1, (uint16_t)x0,
                                             (uint16_t)x1, 1);
    PpuSetWidescreenLayerWorldClipBandSlot(ppu, (uint8_t)slot, 1, (uint8_t)y0, (uint8_t)y1, 0, (uint16_t)x0,
                                           (uint16_t)x1);
    PpuSetWidescreenLayerWorldClipBandSlot(ppu, (uint8_t)slot, 4, (uint8_t)y0, (uint8_t)y1, 0, (uint16_t)x0,
                                           (uint16_t)x1);
  }
}

void stage0_room(Ppu *ppu) {
  if (!g_ws_active || !stage_scene(ppu) || ram8(0x1FAE) != 0) return;
  int lim6e = ram16(0x1E6E), cam = ram16(0x1E5D);
  if (ram16(0x1E6A) != 0x0100 || ram16(0x1E6C) != 0x0100 || ram16(0x1E70) != 0x1B00) return;
  if (lim6e < 0x1A00 || lim6e > 0x1A80 || cam < 0x1A80 || cam > 0x1B00) return;
  WsShadowUseFilteredVram(1, ppu, k3_tolmak_margin_tile, nullptr);
  PpuSetWidescreenLayerWorldClipBand(ppu, 1, 0, 224, 1, 512, 1024);
  PpuSetWidescreenBg3Widen(ppu, 1);
  PpuSetWidescreenLayerWorldRepeatBand(ppu, 0, 0, 224, 640, 1024, 32);
}

void fixed_arenas(Ppu *ppu) {
  const FixedArena *a = nullptr;
  const uint16_t addr[5] = {0x1E68, 0x1E6A, 0x1E6C, 0x1E6E, 0x1E70};
  for (const FixedArena &row : kFixedArenas) {
    if (row.stage != ram8(0x1FAE) || (row.sub_area != 0xFF && row.sub_area != ram8(0x1FB5))) continue;
    bool same = true;
    for (int i = 0; i < 5 && same; i++)
      if (!(i == 1 && row.flag) && row.limits[i] != ram16(addr[i])) same = false;
    if (same) {
      a = &row;
      break;
    }
  }
  if (!a || !g_ws_active || ram8(0x00D1) != 4 || (ppu->bgmode & 7) != 1) return;
  if ((ppu->bgsc[0] & 0xFC) != 0x50 || (ppu->bgsc[1] & 0xFC) != 0x58) return;
  if (a->x0 >= a->x1) {
    PpuSetWidescreenLayerElasticSplitBandSlot(ppu, 0, 0, 0, 224, 0, 1, 255, 256);
    PpuSetWidescreenLayerClamp(ppu, 2);
    return;
  }
  int s = ppu->hscroll[0];
  if (s - ppu->render_extent_left >= a->x0 && s + ppu->render_extent_right + 256 <= a->x1) return;
  PpuSetWidescreenLayerWorldClipBand(ppu, 1, 0, 224, 0, a->x0, a->x1);
  PpuSetWidescreenLayerWorldMirrorBand(ppu, 0, 0, 224, (uint16_t)(a->x0 < s ? a->x0 : s),
                                       (uint16_t)(a->x1 > s + 256 ? a->x1 : s + 256));
}

}  // namespace

int16_t *k3_ws_cx4_oam_x() { return s_cx4_oam_x; }
uint8_t *k3_ws_cx4_oam_valid() { return s_cx4_oam_valid; }
bool k3_ws_cx4_oam_supported() { return s_cx4_oam_supported; }

uint16_t k3_tolmak_margin_tile(void *, uint16_t, uint16_t word) { return (word & 0x3FF) >= 768 ? word : 0; }

void k3_cx4_ram_written(void *, uint32_t program_position, uint32_t offset, uint32_t lane, uint32_t value) {
  if (offset & 0xFE03) return;
  int i = (int)(offset / 4);
  s_cx4_oam_valid[i >> 3] &= (uint8_t) ~(1 << (i & 7));
  if (program_position == kCx4StoreX && lane == 0) {
    s_cx4_oam_valid[i >> 3] |= (uint8_t)(1 << (i & 7));
    s_cx4_oam_x[i] = (int16_t)(value & 0xFFFF);
  }
}

void k3_oam_xy_uploaded(uint8_t bank, uint16_t address, int sprite_index, uint8_t, int) {
  if (!s_cx4_oam_supported || !cx4_of_console() || !g_ppu || sprite_index < 0 || sprite_index > 127) return;
  if (address < 0x6000 || address > 0x7FFF || (bank & 0x40) || (address & 0x0E03) != 0x0001) return;
  int i = (address & 0xFFF) / 4;
  if (!valid_bit(i)) return;
  if ((s_cx4_oam_x[i] & 0xFF) != (g_ppu->oam[2 * sprite_index] & 0xFF)) return;
  PpuWsSetOamFullX(g_ppu, (uint8_t)sprite_index, s_cx4_oam_x[i]);
}

void k3_install_oam_observers() {
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  Cx4 *cx4 = cart ? cart->cx4 : nullptr;
  bool ok = cx4 && cart->rom && cart->rom_size > 0x100E7 &&
            std::memcmp(cart->rom + 0x100DE, kCx4OamProgram, sizeof kCx4OamProgram) == 0;
  s_cx4_oam_supported = ok;
  if (ok) {
    cx4_set_ram_write_observer(cx4, k3_cx4_ram_written, nullptr);
    dma_set_oam_xy_notify_hook(k3_oam_xy_uploaded);
  } else {
    if (cx4) cx4_set_ram_write_observer(cx4, nullptr, nullptr);
    dma_set_oam_xy_notify_hook(nullptr);
  }
}

void K3ConfigureWsHud() {
  Ppu *ppu = g_ppu;
  if (!ppu) return;
  k3_install_oam_observers();
  if (wram()) arena_elastic_band(ppu);
  PpuSetWidescreenHudSplit(ppu, 0, 0, 0);
  hud_sprites(ppu);
}

void K3ConfigureWsBgMargins() {
  Krv23ConfigureWsBgMargins(g_snes, g_ppu, wram(), g_ws_active ? 1 : 0);
  Ppu *ppu = g_ppu;
  if (!ppu || !wram()) return;
  stage0d_column_bands(ppu);
  stage0_room(ppu);
  fixed_arenas(ppu);
}
