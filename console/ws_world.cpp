// The game's background world provider (see ws_world.h): scene recognition, the
// per-layer world position with its tilemap sample check, the room-tile and door
// lookups with their per-frame caches, and the shadow tilemap's frame update.
#include "console/ws_world.h"

#include <cstdio>
#include <cstring>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "console/ws_shadow.h"

namespace {

// One row per background layer (work-RAM offsets in bank $7E).
struct BgStream {
  uint16_t screen_table, block_table, block_pointer, camera_x, camera_y, bgsc, tilemap_base;
};
const BgStream kBgStreams[2] = {
    {0xE800, 0x2800, 0x09C5, 0x1E5D, 0x1E60, 0x0051, 0x5000},
    {0xEC00, 0xA600, 0x09C8, 0x1E9D, 0x1EA0, 0x0059, 0x5800},
};

EnvSwitch s_margins_env("HALYARD_WS_BG_MARGINS");
EnvSwitch s_debug_env("HALYARD_WS_BG_MARGINS_DEBUG", EnvRule::kValue);

Snes *s_snes;
Ppu *s_ppu;
uint8_t *s_wram;
uint8_t s_bg2_source_canvas;
uint16_t s_bg1_repeat_right;
bool s_scene_active;
uint32_t s_calls;

constexpr int kCacheSize = 4096;
uint32_t s_tile_keys[kCacheSize];
uint16_t s_tile_values[kCacheSize];
uint32_t s_door_keys[kCacheSize];
uint8_t s_door_values[kCacheSize];

inline unsigned slot_of(uint32_t key) { return (uint32_t)(key * 0x9E3779B1u) >> 20; }

inline uint8_t ram8(uint32_t a) { return s_wram[a & 0xFFFF]; }
inline uint16_t ram16(uint32_t a) { return (uint16_t)(ram8(a) | ram8(a + 1) << 8); }

// A ROM byte through the cartridge's image (LoROM map), never through the bus: the
// lookup runs inside the renderer and must not sync coprocessors.
uint8_t rom8(uint8_t bank, uint16_t address) {
  const Cart *cart = s_snes ? s_snes->cart : nullptr;
  if (!cart || !cart->rom || !cart->rom_size || address < 0x8000) return 0;
  uint32_t off = (uint32_t)(bank & 0x7F) * 0x8000u + (address & 0x7FFFu);
  return cart->rom[off & (cart->rom_size - 1)];
}

uint16_t room_word(const BgStream &s, uint32_t x, uint32_t y) {
  uint8_t screen = ram8(s.screen_table + ((y >> 8) & 31) * 32 + ((x >> 8) & 31));
  uint32_t idx = 2u * ((uint32_t)screen * 256 + ((y >> 4) & 15) * 16 + ((x >> 4) & 15));
  uint16_t block = ram16(s.block_table + idx);
  uint16_t address = (uint16_t)(ram16(s.block_pointer) + 4 * ((y >> 3) & 1) + 2 * ((x >> 3) & 1) + 8u * block);
  uint8_t bank = ram8(s.block_pointer + 2u);
  return (uint16_t)(rom8(bank, address) | rom8(bank, (uint16_t)(address + 1)) << 8);
}

// Room tile of a layer at world tile (c, w), cached for the frame.
uint16_t cached_tile(int layer, uint32_t c, uint32_t w) {
  uint32_t key = c | w << 10 | (layer ? 1u << 20 : 0u);
  unsigned slot = slot_of(key);
  if (s_tile_keys[slot] == key + 1) return s_tile_values[slot];
  uint16_t v = room_word(kBgStreams[layer], 8 * c, 8 * w);
  s_tile_keys[slot] = key + 1;
  s_tile_values[slot] = v;
  return v;
}

struct Block {
  uint16_t tl, tr, bl, br;
};
Block block_at(uint32_t bx, uint32_t by) {
  return Block{cached_tile(0, 2 * bx, 2 * by), cached_tile(0, 2 * bx + 1, 2 * by), cached_tile(0, 2 * bx, 2 * by + 1),
               cached_tile(0, 2 * bx + 1, 2 * by + 1)};
}

bool door_pattern(const Block &a, const Block &b, const Block &c) {
  return a.tr == (a.tl ^ 0x4000) && a.br == (a.bl ^ 0x4000) && b.tr == (b.tl ^ 0x4000) && b.bl == (b.tl ^ 0x8000) &&
         b.br == (b.tl ^ 0xC000) && c.tl == (a.bl ^ 0x8000) && c.tr == (a.bl ^ 0xC000) && c.bl == (a.tl ^ 0x8000) &&
         c.br == (a.tl ^ 0xC000) && (a.tl & 0x3FF) != (a.bl & 0x3FF) && (a.tl & 0x3FF) != (b.tl & 0x3FF);
}

uint8_t door_uncached(uint32_t X, uint32_t Y) {
  Block top = block_at(X, Y);
  if (top.tr != (top.tl ^ 0x4000)) return 0;
  for (int k = 0; k < 3; k++) {
    uint32_t i = Y - (uint32_t)k;
    if (i > 509) continue;
    Block a = block_at(X, i), b = block_at(X, i + 1), c = block_at(X, i + 2);
    if (door_pattern(a, b, c) && (a.bl & 0x3FF) != (b.tl & 0x3FF)) return 1;
  }
  return 0;
}

inline int sext(int v, int bits) {
  int m = 1 << (bits - 1);
  v &= (1 << bits) - 1;
  return (v ^ m) - m;
}

// World position of layer n, or false when the layer cannot be shadowed.
bool layer_position(int n, int *wx, int *wy) {
  const BgStream &s = kBgStreams[n];
  int cam_x = ram16(s.camera_x), cam_y = ram16(s.camera_y);
  *wx = cam_x + sext(s_ppu->hscroll[n] - cam_x, 9);
  *wy = cam_y + sext(s_ppu->vscroll[n] - cam_y, 8);
  if (*wx < 0 || *wy < 0) return false;
  return (ram8(s.block_pointer + 1u) & 0x80) != 0;
}

uint16_t vram_at(const BgStream &s, uint32_t x, uint32_t y) {
  return s_ppu->vram[(s.tilemap_base + ((x / 256) & 1) * 1024 + ((y / 8) & 31) * 32 + ((x / 8) & 31)) & 0x7FFF];
}

bool samples_match(int n, int wx, int wy) {
  const BgStream &s = kBgStreams[n];
  uint16_t v[12];
  int diffs = 0;
  for (int j = 0; j < 12; j++) {
    uint32_t x = (uint32_t)(wx + 10 + 20 * j), y = (uint32_t)(wy + 12 + (j % 6) * 36);
    v[j] = vram_at(s, x, y);
    if (room_word(s, x, y) != v[j]) diffs++;
  }
  if (diffs > 1) return false;
  if (n != 1 || s_bg2_source_canvas) return true;
  // A mostly uniform BG2 sample proves little: check the tiles that differ from it.
  for (int j = 0; j < 12; j++) {
    int same = 0;
    for (int i = 0; i < 12; i++) same += v[i] == v[j];
    if (same < 10) continue;
    uint16_t m = v[j];
    int matches = 0;
    diffs = 0;
    for (int y = wy + 4; y <= wy + 220; y += 8) {
      for (int x = wx + 4; x <= wx + 252; x += 8) {
        uint16_t r = room_word(s, (uint32_t)x, (uint32_t)y);
        if (r == m) continue;
        if (r != vram_at(s, (uint32_t)x, (uint32_t)y)) {
          if (++diffs >= 2) return false;
        } else if (++matches >= 6) {
          return true;
        }
      }
    }
    return false;
  }
  return true;
}

}  // namespace

void *ws_world_stream(int layer) { return const_cast<BgStream *>(&kBgStreams[layer ? 1 : 0]); }

uint16_t ws_world_tile(int layer, uint32_t x, uint32_t y) {
  if (!s_wram) return 0;
  return room_word(kBgStreams[layer ? 1 : 0], x, y);
}

uint8_t ws_world_door_body(uint32_t x, uint32_t y) {
  if (x > 8191 || !s_wram) return 0;
  uint32_t X = x / 16, Y = y / 16;
  uint32_t key = X | Y << 12;
  unsigned slot = slot_of(key);
  if (s_door_keys[slot] == key + 1) return s_door_values[slot];
  uint8_t v = door_uncached(X, Y);
  s_door_keys[slot] = key + 1;
  s_door_values[slot] = v;
  return v;
}

int ws_world_provider(void *ctx, int column, int row, uint16_t *out) {
  const BgStream *s = static_cast<const BgStream *>(ctx);
  if (!s_wram || column < 0 || row < 0 || column >= 1024 || row >= 1024) return 0;
  const uint32_t c = (uint32_t)column, w = (uint32_t)row;
  if (s == &kBgStreams[1]) {
    *out = cached_tile(1, c, w);
    return s_bg2_source_canvas ? 3 : 1;
  }
  const uint32_t R = s_bg1_repeat_right;
  if (R && c >= R / 8) {
    int src = (int)(R / 8 + ((c - R / 8) & 31)) - 32;
    if (src < 0) return 0;
    *out = cached_tile(0, (uint32_t)src, w);
    return 3;
  }
  uint32_t px = 8 * c, py = 8 * w;
  if (ws_world_door_body(px, py)) {
    bool left = ws_world_door_body(px - 16, py), right = ws_world_door_body(px + 16, py);
    if (left || right) {
      int centre = ram16(kBgStreams[0].camera_x) + 128;
      int edge = (int)(px & ~15u) + (right ? 16 : 0);
      int src = -1;
      if (edge <= centre && right)
        src = (int)c - 2;
      else if (edge > centre && left)
        src = (int)c + 2;
      if (src >= 0) {
        if (src > 1023) return 0;
        *out = cached_tile(0, (uint32_t)src, w);
        return 2;
      }
    }
  }
  *out = cached_tile(0, c, w);
  return 1;
}

void Krv23ConfigureWsBgMargins(Snes *snes, Ppu *ppu, uint8_t *wram, uint8_t widescreen_active) {
  Krv23ConfigureWsBgMarginsForRoom(snes, ppu, wram, widescreen_active, 0, 0);
}

void Krv23ConfigureWsBgMarginsForRoom(Snes *snes, Ppu *ppu, uint8_t *wram, uint8_t widescreen_active,
                                      uint16_t bg1_repeat_right, uint8_t bg2_source_canvas) {
  if (!ppu) return;
  s_snes = snes;
  s_wram = wram;
  s_ppu = ppu;
  s_bg2_source_canvas = bg2_source_canvas;
  s_bg1_repeat_right = (bg1_repeat_right > 255 && bg1_repeat_right % 8 == 0) ? bg1_repeat_right : 0;
  memset(s_tile_keys, 0, sizeof s_tile_keys);
  memset(s_door_keys, 0, sizeof s_door_keys);

  const char *sw = s_margins_env.value();
  const bool switch_on = !(sw && sw[0] == '0');
  const int mode = ppu->bgmode & 0x37;
  const bool scene = (mode == 1 || mode == 2) && ppu->bgsc[0] == 0x51 && ppu->bgsc[1] == 0x59;
  bool any = false;
  if (switch_on && widescreen_active && snes && wram && scene) {
    for (int n = 0; n < 2; n++) {
      int wx, wy;
      if (!layer_position(n, &wx, &wy) || !samples_match(n, wx, wy)) continue;
      WsShadowSetWorld(n, wx, wy);
      WsShadowSetScroll(n, ppu->hscroll[n], ppu->vscroll[n]);
      WsShadowSetWorldProvider(n, ws_world_provider, ws_world_stream(n), n == 0 ? 1 : 0);
      WsShadowSetBlankTile(n, 0xFFFFFFFFu);
      WsShadowSetRespectGameWrites(n, 60);
      any = true;
    }
  }
  if (!any && s_scene_active) WsShadowReset();
  s_scene_active = any;
  WsShadowFrame(ppu);
  if (s_debug_env.on() && s_calls % 120 == 0)
    fprintf(stderr, "[krv23_bg] scene=%u layers=%u/%u\n", scene ? 1u : 0u, WsShadowLayerActive(0) ? 1u : 0u,
            WsShadowLayerActive(1) ? 1u : 0u);
  s_calls++;
}
