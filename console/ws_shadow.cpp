// The shadow tilemap (see ws_shadow.h): two world maps, the capture of VRAM writes
// into them, the renderers' margin lookup with its world provider, periodic fold and
// blank-tile fallbacks, and the per-frame update that copies the visible tilemap.
#include "console/ws_shadow.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "console/ppu.h"
#include "console/ppu_wlog.h"

namespace {

constexpr int kWorldCols = 4096, kWorldRows = 1024;
constexpr size_t kWorldCells = (size_t)kWorldCols * kWorldRows;

struct FoldEntry {
  uint8_t valid, column, period;
};

struct WsShadowLayer {
  uint8_t request, active, wide_map, periodic_fold, world_known;
  int32_t world_dir;
  uint8_t tile_shift;
  int32_t world_x, world_y, scroll_x, scroll_y;
  WsShadowWorldProvider provider;
  void *provider_ctx;
  uint8_t provider_covers_view;
  WsShadowVramFilter filter;
  void *filter_ctx;
  uint16_t map_base;
  uint16_t *world;
  uint8_t *known;      // bit set
  uint8_t *synthetic;  // bit set
  uint8_t *stamp;
  int32_t blank_tile;  // word + 1, 0 none
  uint8_t retain_history;
  int32_t respect_game_writes;
  const uint16_t *fold_vram;
  FoldEntry fold_cache[32];
  // History mode settings and bookkeeping.
  int32_t capture_cols, west_keep, east_keep;
  uint8_t reject_east_echo;
  uint16_t history_base;
  uint8_t history_was_on;
  uint8_t deck_world_valid, deck_valid;
};

enum Stat {
  kHitL,
  kHitR,
  kMissL,
  kMissR,
  kPrefillNew,
  kPrefillReplaced,
  kFoldL,
  kFoldR,
  kBlankL,
  kBlankR,
  kFallbackL,
  kFallbackR
};
// Counter order of WsShadowGetMarginStats.
const int kStatOrder[12] = {kHitL,  kMissL, kHitR,   kMissR,  kPrefillNew, kPrefillReplaced,
                            kFoldL, kFoldR, kBlankL, kBlankR, kFallbackL,  kFallbackR};

WsShadowLayer s_layers[2];
uint64_t s_marginStats[2][12];

inline bool bad(int layer) { return layer < 0 || layer > 1; }
inline size_t cell(uint32_t col, uint32_t row) { return (size_t)col + (size_t)row * kWorldCols; }
inline bool in_world(long col, long row) { return col >= 0 && col < kWorldCols && row >= 0 && row < kWorldRows; }
inline bool bit_get(const uint8_t *set, size_t i) { return (set[i >> 3] >> (i & 7)) & 1; }
inline void bit_set(uint8_t *set, size_t i) { set[i >> 3] |= (uint8_t)(1 << (i & 7)); }
inline void bit_clear(uint8_t *set, size_t i) { set[i >> 3] &= (uint8_t) ~(1 << (i & 7)); }
inline int shift_of(const WsShadowLayer &L) { return L.tile_shift ? L.tile_shift : 3; }

uint8_t frame_stamp() { return (uint8_t)ppu_wlog_position(nullptr, nullptr); }

void free_maps(WsShadowLayer &L) {
  free(L.world);
  free(L.known);
  free(L.synthetic);
  free(L.stamp);
  L.world = nullptr;
  L.known = L.synthetic = L.stamp = nullptr;
}

bool alloc_maps(WsShadowLayer &L) {
  if (L.world) return true;
  L.world = static_cast<uint16_t *>(calloc(kWorldCells, sizeof(uint16_t)));
  L.known = static_cast<uint8_t *>(calloc(kWorldCells / 8, 1));
  L.synthetic = static_cast<uint8_t *>(calloc(kWorldCells / 8, 1));
  L.stamp = static_cast<uint8_t *>(calloc(kWorldCells, 1));
  if (L.world && L.known && L.synthetic && L.stamp) return true;
  free_maps(L);
  return false;
}

void clear_maps(WsShadowLayer &L) {
  if (!L.world) return;
  memset(L.world, 0, kWorldCells * sizeof(uint16_t));
  memset(L.known, 0, kWorldCells / 8);
  memset(L.synthetic, 0, kWorldCells / 8);
  memset(L.stamp, 0, kWorldCells);
}

// A game write within the last respect_game_writes frames protects the cell.
bool protected_cell(const WsShadowLayer &L, size_t i) {
  if (!L.respect_game_writes || !L.stamp[i]) return false;
  return (uint8_t)(frame_stamp() - L.stamp[i]) <= L.respect_game_writes;
}

void store_game(WsShadowLayer &L, size_t i, uint16_t word, bool stamp) {
  L.world[i] = word;
  bit_set(L.known, i);
  bit_clear(L.synthetic, i);
  if (stamp && L.respect_game_writes) L.stamp[i] = frame_stamp();
}

// Periodic continuation of the visible tilemap row: 0 nothing, 1 the word itself
// (the column lies within the visible 32), 2 a folded tile in *out.
int fold(WsShadowLayer &L, uint32_t hofs, uint16_t index, uint16_t *out) {
  uint16_t rel = (uint16_t)(index - L.map_base);
  if (!L.fold_vram || rel > 2047) return 0;
  int shift = shift_of(L);
  int q = (rel >> 5) & 31;
  unsigned row_base = L.map_base + (rel & 0x3E0u);
  int c0 = (int)((hofs >> shift) & 63);
  auto tile = [&](int c) { return L.fold_vram[(row_base + (c & 31) + ((c >> 5) & 1) * 1024) & 0x7FFF]; };
  FoldEntry &f = L.fold_cache[q];
  if (!f.valid || f.column != c0) {
    int period = 0;
    for (int P : {4, 8, 16}) {
      bool same = true;
      for (int c = c0; c <= c0 + 31 - P && same; c++) same = tile(c) == tile(c + P);
      if (same) {
        period = P;
        break;
      }
    }
    f = FoldEntry{1, (uint8_t)c0, (uint8_t)period};
  }
  if (!f.period) return 0;
  int k = (int)((((rel >> 5) & 32) | (rel & 31))) - c0;
  if (!(k & 32)) return 1;
  *out = tile(c0 + (k & 63) % f.period);
  return 2;
}

uint16_t fall_back(int layer, WsShadowLayer &L, bool right, uint32_t hofs, uint16_t index, uint16_t word) {
  uint64_t *st = s_marginStats[layer];
  uint16_t out;
  int folded = L.periodic_fold ? fold(L, hofs, index, &out) : 0;
  if (folded == 1) return word;
  if (folded == 2) {
    st[right ? kFoldR : kFoldL]++;
    return out;
  }
  if (L.blank_tile) {
    st[right ? kBlankR : kBlankL]++;
    return (uint16_t)(L.blank_tile - 1);
  }
  st[right ? kFallbackR : kFallbackL]++;
  return word;
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

int WsShadowReset() {
  for (WsShadowLayer &L : s_layers) {
    clear_maps(L);
    L.request = L.active = L.periodic_fold = L.world_known = 0;
    L.world_dir = 0;
    L.provider = nullptr;
    L.provider_ctx = nullptr;
    L.provider_covers_view = 0;
    L.fold_vram = nullptr;
    memset(L.fold_cache, 0, sizeof L.fold_cache);
    L.history_base = 0;
    L.history_was_on = 0;
    L.deck_world_valid = L.deck_valid = 0;
  }
  return 0;
}

void WsShadowSetWorld(int layer, int world_x, int world_y) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  if (!alloc_maps(L)) {
    L = WsShadowLayer{};
    return;
  }
  L.request = 1;
  L.provider = nullptr;
  L.provider_ctx = nullptr;
  L.provider_covers_view = 0;
  if (L.world_known && world_x != L.world_x) L.world_dir = world_x > L.world_x ? 1 : -1;
  L.world_known = 1;
  L.world_x = L.scroll_x = world_x;
  L.world_y = L.scroll_y = world_y;
}

void WsShadowSetWorldProvider(int layer, WsShadowWorldProvider provider, void *ctx, uint32_t flags) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  L.provider = provider;
  L.provider_ctx = ctx;
  L.provider_covers_view = provider && (flags & 1);
}

void WsShadowSetScroll(int layer, int scroll_x, int scroll_y) {
  if (bad(layer)) return;
  s_layers[layer].scroll_x = scroll_x;
  s_layers[layer].scroll_y = scroll_y;
}

void WsShadowUseVram(int layer) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  L.request = L.active = L.periodic_fold = 0;
  L.provider = nullptr;
  L.provider_ctx = nullptr;
  L.provider_covers_view = 0;
  L.filter = nullptr;
  L.filter_ctx = nullptr;
}

void WsShadowUseFilteredVram(int layer, const Ppu *ppu, WsShadowVramFilter filter, void *ctx) {
  if (bad(layer)) return;
  WsShadowUseVram(layer);
  if (!ppu || !filter) return;
  WsShadowLayer &L = s_layers[layer];
  L.filter = filter;
  L.filter_ctx = ctx;
  L.active = 1;
  L.tile_shift = ((ppu->bgmode >> (4 + layer)) & 1) ? 4 : 3;
}

void WsShadowSetPeriodicFold(int layer) {
  if (bad(layer)) return;
  s_layers[layer].request = 1;
  s_layers[layer].periodic_fold = 1;
}

void WsShadowSetBlankTile(int layer, uint32_t tile) {
  if (!bad(layer)) s_layers[layer].blank_tile = tile < 65536 ? (int32_t)tile + 1 : 0;
}
void WsShadowSetRetainHistory(int layer, uint8_t on) {
  if (!bad(layer)) s_layers[layer].retain_history = on;
}
void WsShadowSetCaptureCols(int layer, int cols) {
  if (!bad(layer)) s_layers[layer].capture_cols = cols;
}
void WsShadowSetRejectEastEcho(int layer, uint8_t on) {
  if (!bad(layer)) s_layers[layer].reject_east_echo = on;
}
void WsShadowSetWestKeep(int layer, int cols) {
  if (!bad(layer)) s_layers[layer].west_keep = cols < 0 ? 0 : cols > 32 ? 32 : cols;
}
void WsShadowSetEastKeep(int layer, int cols) {
  if (!bad(layer)) s_layers[layer].east_keep = cols < 0 ? 0 : cols > 32 ? 32 : cols;
}
void WsShadowSetRespectGameWrites(int layer, int frames) {
  if (!bad(layer)) s_layers[layer].respect_game_writes = frames < 0 ? 0 : frames > 250 ? 250 : frames;
}

// ---------------------------------------------------------------------------
// Capture

void WsShadowOnVramWrite(uint16_t address, uint16_t word) {
  for (WsShadowLayer &L : s_layers) {
    if (!L.active || !L.world) continue;
    int shift = shift_of(L);
    unsigned d = (uint16_t)(address - L.map_base);
    int S = L.world_x >> (shift + 5);
    long col;
    int r;
    if (L.wide_map) {
      if (d >= 2048) continue;
      int c = d & 31, s = (d >> 10) & 1;
      r = (d >> 5) & 31;
      if (s == (S & 1))
        col = (long)S * 32 + c;
      else
        col = (long)(L.world_dir >= 0 ? S + 1 : S - 1) * 32 + c;
    } else {
      if (d >= 1024) continue;
      r = (int)(d >> 5);
      col = (long)S * 32 + (d & 31);
    }
    int T = L.world_y >> shift;
    long row = T + ((r - T) & 31);
    if (!in_world(col, row)) continue;
    store_game(L, cell((uint32_t)col, (uint32_t)row), word, true);
  }
}

// ---------------------------------------------------------------------------
// Lookup

uint16_t WsShadowTile(int layer, int x, uint32_t y, uint32_t hofs, uint16_t index, uint16_t word) {
  if (bad(layer)) return word;
  WsShadowLayer &L = s_layers[layer];
  const int shift = shift_of(L), T = 1 << shift;
  const bool right = x > 255, margin = right || x + T <= 0;
  if (margin) {
    if (L.filter) return L.filter(L.filter_ctx, index, word);
    if (!L.active) return word;
  } else {
    if (L.filter || !L.active) return word;
    if (x >= 0 && x + T <= 256 && !L.provider_covers_view) return word;
  }
  const bool side_r = x >= 0;
  uint64_t *st = s_marginStats[layer];
  const int wx = L.world_x + x;
  const int dy = (int)((y - (uint32_t)L.scroll_y) & 0x3FF);
  long col, row;
  if (L.retain_history) {
    col = wx >> shift;
    row = (dy + (L.scroll_y & (T - 1))) >> shift;
  } else if (L.provider) {
    if (!margin && !L.provider_covers_view) return word;
    int M = (L.wide_map ? 64 : 32) << shift;
    int k = (int)(((hofs & 0xFFFF) - (uint32_t)L.scroll_x) & (uint32_t)(M - 1));
    if (k >= M / 2) k -= M;
    int X = k + wx;
    int dys = (int)((y - (uint32_t)L.scroll_y) & 0x3FF);
    if (dys & 0x200) dys -= 0x400;
    int Y = L.world_y + dys;
    if (X < 0 || Y < 0) return margin ? fall_back(layer, L, side_r, hofs, index, word) : word;
    uint16_t out = 0;
    int r = L.provider(L.provider_ctx, X >> shift, Y >> shift, &out);
    if (r == 2 || (r == 3 && margin)) return out;
    if (!margin) return word;
    col = X >> shift;
    row = Y >> shift;
    if (r == 1) {
      if (!L.world) return fall_back(layer, L, side_r, hofs, index, word);
      if (in_world(col, row)) {
        size_t i = cell((uint32_t)col, (uint32_t)row);
        if ((L.active || L.request) && !protected_cell(L, i)) store_game(L, i, out, false);
        st[side_r ? kHitR : kHitL]++;
        return bit_get(L.known, i) ? L.world[i] : out;
      }
      st[side_r ? kHitR : kHitL]++;
      return out;
    }
  } else {
    col = wx >> shift;
    row = (L.world_y + dy) >> shift;
  }
  if (!L.world || col < 0 || row < 0) return fall_back(layer, L, side_r, hofs, index, word);
  if (in_world(col, row)) {
    size_t i = cell((uint32_t)col, (uint32_t)row);
    if (bit_get(L.known, i)) {
      st[side_r ? kHitR : kHitL]++;
      return L.world[i];
    }
  }
  st[side_r ? kMissR : kMissL]++;
  return fall_back(layer, L, side_r, hofs, index, word);
}

bool WsShadowLayerActive(int layer) {
  if (bad(layer)) return false;
  const WsShadowLayer &L = s_layers[layer];
  return L.active && !L.filter && !L.periodic_fold && L.world;
}
int WsShadowWorldX(int layer) { return bad(layer) ? 0 : s_layers[layer].world_x; }
int WsShadowWorldY(int layer) { return bad(layer) ? 0 : s_layers[layer].world_y; }
int WsShadowScrollX(int layer) { return bad(layer) ? 0 : s_layers[layer].scroll_x; }
int WsShadowScrollY(int layer) { return bad(layer) ? 0 : s_layers[layer].scroll_y; }
int WsShadowPresentWorldY(int layer) {
  if (bad(layer)) return 0;
  return s_layers[layer].retain_history ? s_layers[layer].scroll_y : s_layers[layer].world_y;
}

// ---------------------------------------------------------------------------
// Direct tile access

void WsShadowPrefillTile(int layer, uint32_t column, uint32_t row, uint16_t word) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  if (L.retain_history || !L.world || !(L.active || L.request)) return;
  if (column < (uint32_t)kWorldCols && row < (uint32_t)kWorldRows) {
    size_t i = cell(column, row);
    if (!bit_get(L.known, i)) {
      L.world[i] = word;
      bit_set(L.known, i);
      bit_set(L.synthetic, i);
    } else if (L.world[i] != word && bit_get(L.synthetic, i)) {
      L.world[i] = word;
      s_marginStats[layer][kPrefillReplaced]++;
      return;
    } else {
      return;
    }
  }
  s_marginStats[layer][kPrefillNew]++;
}

void WsShadowForceTile(int layer, uint32_t column, uint32_t row, uint16_t word) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  if (L.retain_history || !L.world || !(L.active || L.request)) return;
  if (column >= (uint32_t)kWorldCols || row >= (uint32_t)kWorldRows) return;
  size_t i = cell(column, row);
  if (protected_cell(L, i)) return;
  store_game(L, i, word, false);
}

static void west_viewport_tile(int layer, uint32_t column, uint32_t row, uint16_t word, bool force) {
  if (bad(layer)) return;
  WsShadowLayer &L = s_layers[layer];
  if (!L.retain_history || !L.world || !(L.active || L.request)) return;
  int shift = shift_of(L);
  if ((long)column >= (long)(L.world_x >> shift) || column >= (uint32_t)kWorldCols) return;
  if (row >= (shift == 4 ? 16u : 29u)) return;
  size_t i = cell(column, row);
  if (!force && bit_get(L.known, i)) return;
  store_game(L, i, word, false);
}

void WsShadowForceWestViewportTile(int layer, uint32_t column, uint32_t row, uint16_t word) {
  west_viewport_tile(layer, column, row, word, true);
}
void WsShadowPrefillWestViewportTile(int layer, uint32_t column, uint32_t row, uint16_t word) {
  west_viewport_tile(layer, column, row, word, false);
}

void WsShadowInvalidateTile(int layer, uint32_t column, uint32_t row) {
  if (bad(layer) || !s_layers[layer].world || column >= (uint32_t)kWorldCols || row >= (uint32_t)kWorldRows) return;
  bit_clear(s_layers[layer].known, cell(column, row));
}

bool WsShadowLookupWorldTile(int layer, uint32_t column, uint32_t row, uint16_t *out) {
  if (bad(layer) || !s_layers[layer].world || column >= (uint32_t)kWorldCols || row >= (uint32_t)kWorldRows)
    return false;
  size_t i = cell(column, row);
  if (!bit_get(s_layers[layer].known, i)) return false;
  if (out) *out = s_layers[layer].world[i];
  return true;
}

int WsShadowDebugCell(int layer, uint32_t column, uint32_t row, uint16_t *out) {
  if (!WsShadowLookupWorldTile(layer, column, row, out)) return 0;
  return bit_get(s_layers[layer].synthetic, cell(column, row)) ? 2 : 1;
}

void WsShadowGetMarginStats(int layer, uint64_t out[12]) {
  if (!out) return;
  for (int i = 0; i < 12; i++) out[i] = bad(layer) ? 0 : s_marginStats[layer][kStatOrder[i]];
}

void WsShadowExtendEdges() {}
void WsShadowExtendSolidEdges() {}
void WsShadowContinueSeam() {}

// ---------------------------------------------------------------------------
// Frame update

int WsShadowFrame(const Ppu *ppu) {
  if (!ppu) return 0;
  for (int n = 0; n < 2; n++) {
    WsShadowLayer &L = s_layers[n];
    L.filter = nullptr;
    L.filter_ctx = nullptr;
    L.active = L.request;
    L.request = 0;
    if (!L.active) continue;
    L.wide_map = ppu->bgsc[n] & 1;
    L.tile_shift = ((ppu->bgmode >> (4 + n)) & 1) ? 4 : 3;
    if (L.periodic_fold) {
      L.fold_vram = ppu->vram;
      memset(L.fold_cache, 0, sizeof L.fold_cache);
    }
    if (!L.world) continue;
    uint16_t B = (uint16_t)((ppu->bgsc[n] << 8) & 0xFC00);
    if (L.retain_history && (!L.history_was_on || L.history_base != B)) {
      clear_maps(L);
      L.deck_world_valid = L.deck_valid = 0;
    }
    L.history_base = B;
    L.history_was_on = L.retain_history;
    L.map_base = B;
    // History mode keeps a screen-relative history that this build does not analyse:
    // its world map is fed by the capture of VRAM writes alone.
    if (L.retain_history) continue;
    const int shift = L.tile_shift, size = 1 << shift;
    const int tx = L.world_x >> shift, ty = L.world_y >> shift;
    int cols = (256 >> shift) + ((L.world_x & (size - 1)) ? 1 : 0);
    if (cols < L.capture_cols) cols = L.capture_cols;
    const int C = cols < 32 ? cols : 32, R = shift == 4 ? 16 : 29;
    const int kmask = L.wide_map ? 63 : 31;
    for (int c = 0; c < C; c++) {
      int k = ((L.scroll_x >> shift) + c) & kmask;
      for (int r = 0; r < R; r++) {
        int q = ((L.scroll_y >> shift) + r) & 31;
        uint16_t word = ppu->vram[(B + ((k > 31 ? 1 : 0) << 10) + (k & 31) + (q << 5)) & 0x7FFF];
        if (!in_world((long)tx + c, (long)ty + r)) continue;
        store_game(L, cell((uint32_t)(tx + c), (uint32_t)(ty + r)), word, false);
      }
    }
  }
  return 0;
}
