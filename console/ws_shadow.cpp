// The shadow tilemap (see ws_shadow.h): two world maps, the capture of VRAM writes
// into them, the renderers' margin lookup with its world provider, periodic fold and
// blank-tile fallbacks, and the per-frame update that copies the visible tilemap.
#include "console/ws_shadow.h"

#include <cstdio>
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
  int32_t deck_world_x, deck_world_y;
  uint16_t deck_tiles[32][32];  // rows x columns
  uint8_t deck_mask[32][32];
  int32_t deck_cols, deck_rows, deck_tile_x, deck_scroll_y;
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
// History mode: a screen-relative history of the columns west of the view, shifted
// by whole rows when the scene moves vertically.

namespace {

struct LiveSnapshot {
  uint16_t tiles[32][32];
  uint8_t mask[32][32];
};
LiveSnapshot s_live;
int s_ylog_lines;

inline bool blank_word(uint16_t w) { return w == 0x0DAE || (w & ~0x0200) == 0; }
inline int sign(int v) { return (v > 0) - (v < 0); }

// Row counts of non-blank tiles over a snapshot's own columns; the total.
int row_counts(const uint8_t mask[32][32], int cols, int rows, int *counts) {
  int total = 0;
  for (int r = 0; r < rows; r++) {
    counts[r] = 0;
    for (int c = 0; c < cols; c++) counts[r] += mask[r][c];
    total += counts[r];
  }
  return total;
}

// The boundary row of a snapshot: the last row of more than four tiles whose count
// does not fall below the last accepted one; else the last non-empty row; else -1.
int boundary_row(const int *counts, int rows) {
  int last = -1, last_count = -1, any = -1;
  for (int r = 0; r < rows; r++) {
    if (counts[r] > 0) any = r;
    if (counts[r] > 4 && counts[r] >= last_count) {
      last = r;
      last_count = counts[r];
    }
  }
  return last >= 0 ? last : any;
}

// Rounded mean non-blank row, (total + 2 x sum of row x count) / (2 x total).
int mean_row(const int *counts, int rows, int total) {
  long sum = 0;
  for (int r = 0; r < rows; r++) sum += (long)r * counts[r];
  return (int)((total + 2 * sum) / (2L * total));
}

struct Cell {
  bool known;
  uint16_t word;
};
Cell get_cell(const WsShadowLayer &L, long col, long row) {
  if (!in_world(col, row)) return Cell{false, 0};
  size_t i = cell((uint32_t)col, (uint32_t)row);
  return Cell{bit_get(L.known, i) != 0, L.world[i]};
}
void put_cell(WsShadowLayer &L, long col, long row, uint16_t word) {
  if (in_world(col, row)) store_game(L, cell((uint32_t)col, (uint32_t)row), word, false);
}

// Shifts the remembered west columns by one row (apply -1 or +1) and refills the uncovered row.
void history_shift(WsShadowLayer &L, int apply, int tx, int C, int R, int W) {
  for (long col = tx - W; col < tx; col++) {
    if (col < 0 || col > 4095) continue;
    Cell old[32];
    for (int r = 0; r < R; r++) {
      old[r] = get_cell(L, col, r);
      if (old[r].known) bit_clear(L.known, cell((uint32_t)col, (uint32_t)r));
    }
    bool any = false;
    for (int r = 0; r < R; r++) {
      int from = r + apply;
      if (from >= 0 && from < R && old[from].known) {
        put_cell(L, col, r, old[from].word);
        any = true;
      }
    }
    if (!any) continue;
    const int edge = apply < 0 ? 0 : R - 1;
    if (get_cell(L, col, edge).known) continue;
    int lc = (int)(tx - 1 - col) < C - 1 ? (int)(tx - 1 - col) : C - 1;
    uint16_t live = s_live.tiles[edge][lc];
    if (!blank_word(live)) {
      put_cell(L, col, edge, live);
      continue;
    }
    for (int r = edge - apply; r >= 0 && r < R; r -= apply) {
      Cell n = get_cell(L, col, r);
      if (!n.known) continue;
      if (!blank_word(n.word)) put_cell(L, col, edge, n.word);
      break;
    }
  }
}

// Extends the known runs of the west columns up and down from the live view's rows.
void history_west_extension(WsShadowLayer &L, int tx, int C, int R, int W) {
  const int scan = C < 12 ? C : 12;
  for (long col = tx - W; col < tx; col++) {
    if (col < 0 || col > 4095) continue;
    int f = -1, e = -1;
    uint16_t wf = 0, we = 0;
    for (int r = 0; r < R; r++) {
      Cell k = get_cell(L, col, r);
      if (!k.known || blank_word(k.word)) continue;
      if (f < 0) f = r, wf = k.word;
      e = r, we = k.word;
    }
    if (f < 0) continue;
    int best = -1, best_score = 0;
    for (int lc = 0; lc < scan; lc++) {
      int score = 0;
      for (int r = 0; r < R; r++) {
        Cell k = get_cell(L, col, r);
        if (!k.known || blank_word(k.word)) continue;
        score += s_live.mask[r][lc] ? 2 : -1;
      }
      if (best < 0 || score > best_score) best = lc, best_score = score;
    }
    const bool strong = best_score >= 2;
    const int lc = strong ? best : ((int)(tx - 1 - col) < C - 1 ? (int)(tx - 1 - col) : C - 1);
    int a = -1, b = -1;
    for (int r = 0; r < R; r++)
      if (s_live.mask[r][lc]) {
        a = r;
        break;
      }
    if (a >= 0) {
      b = a;
      for (int r = a + 1; r < R; r++) {
        if (s_live.mask[r][lc])
          b = r;
        else if (!(r + 1 < R && s_live.mask[r + 1][lc]))
          break;
      }
    }
    auto fill = [&](int r0, int r1, bool use_edge, uint16_t edge_word) {
      for (int r = r0; r <= r1; r++) {
        if (get_cell(L, col, r).known) continue;
        uint16_t live = s_live.tiles[r][lc];
        if (s_live.mask[r][lc])
          put_cell(L, col, r, live);
        else if (use_edge && !blank_word(edge_word))
          put_cell(L, col, r, edge_word);
      }
    };
    if (a >= 0 && a < f && strong)
      fill(a, f - 1, true, wf);
    else if (s_live.mask[f][lc])
      fill(0, f - 1, false, 0);
    if (L.reject_east_echo) continue;
    if (b >= 0 && e < b && strong)
      fill(e + 1, b, true, we);
    else if (s_live.mask[e][lc])
      fill(e + 1, R - 1, false, 0);
  }
}

// Deck against live snapshot at a vertical displacement; see ScoreLiveViewportDy.
int score(const WsShadowLayer &L, int live_cols, int R, int tx, int dy) {
  int count;
  return ScoreLiveViewportDy(&L.deck_tiles[0][0], &L.deck_mask[0][0], L.deck_cols, L.deck_rows, L.deck_tile_x,
                             &s_live.tiles[0][0], &s_live.mask[0][0], live_cols, R, tx, dy, &count);
}

void history_update(WsShadowLayer &L, int tx, int ty, int C, int R) {
  const int ts = 1 << L.tile_shift;
  int wrap = 0;
  if (L.deck_valid) {
    int pf = L.deck_scroll_y & (ts - 1), cf = L.scroll_y & (ts - 1);
    wrap = (pf >= ts - 3 && cf <= 2) || (pf < 3 && cf >= ts - 3);
  }
  int live_counts[32], deck_counts[32];
  const int live_total = row_counts(s_live.mask, C, R, live_counts);
  const int ldeck = boundary_row(live_counts, R);
  int world_dty = ty - L.deck_world_y;
  if (!L.deck_world_valid || world_dty < -8 || world_dty > 8) world_dty = 0;
  const int W = L.west_keep < 1 ? 12 : L.west_keep;
  int est = 0, mass = 0, reveal = 0, deck_d = 0, apply = 0, best = -1, id = -1;
  auto world_test = [&]() {
    const int cols4 = C < 4 ? C : 4;
    int s1 = score(L, cols4, R, tx, world_dty), s0 = score(L, cols4, R, tx, 0);
    return (s0 < 0 || (s1 >= 0 && s0 < s1)) ? sign(world_dty) : 0;
  };
  if (L.deck_valid && !wrap) {
    int best_dy = 0;
    for (int dy = -8; dy <= 8; dy++) {
      int sc = score(L, C, R, tx, dy);
      if (dy == 0) id = sc;
      if (sc >= 0 && sc > best) best = sc, best_dy = dy;
    }
    if (best_dy != 0 && best >= 0 && (id < 0 || id + 1 < best)) est = best_dy;
    const bool deck_ok = L.deck_rows > 0 && L.deck_cols > 0;
    int deck_total = 0, deck_boundary = -1;
    if (deck_ok) {
      deck_total = row_counts(L.deck_mask, L.deck_cols, L.deck_rows, deck_counts);
      deck_boundary = boundary_row(deck_counts, L.deck_rows);
      if (live_total >= 8 && deck_total >= 8) {
        int high = -1, high_s = 0, s_zero = -1;
        for (int sh = -8; sh <= 8; sh++) {
          int S = 0;
          for (int r = 0; r < R; r++)
            if (r + sh >= 0 && r + sh < L.deck_rows)
              S += live_counts[r] < deck_counts[r + sh] ? live_counts[r] : deck_counts[r + sh];
          if (sh == 0) s_zero = S;
          if (S > high) high = S, high_s = sh;
        }
        if (high_s != 0 && high >= 0 && (s_zero < 0 || s_zero + 2 < high)) mass = sign(high_s);
        const int lt = live_counts[0] + (R > 1 ? live_counts[1] : 0);
        const int dt = deck_counts[0] + (L.deck_rows > 1 ? deck_counts[1] : 0);
        const int lb = live_counts[R - 1] + (R > 1 ? live_counts[R - 2] : 0);
        const int db = deck_counts[L.deck_rows - 1] + (L.deck_rows > 1 ? deck_counts[L.deck_rows - 2] : 0);
        if (lt > (dt + 1 > 2 ? dt + 1 : 2)) {
          reveal = -1;
        } else if (lb > (db + 1 > 2 ? db + 1 : 2)) {
          reveal = 1;
        } else {
          int md = mean_row(deck_counts, L.deck_rows, deck_total), ml = mean_row(live_counts, R, live_total);
          reveal = md < ml ? -1 : md > ml ? 1 : 0;
        }
      }
    }
    const bool weak = id >= 0 && best >= 0 && id + 2 >= best;
    if (deck_ok && deck_boundary >= 0 && ldeck >= 0 && deck_boundary != ldeck) {
      deck_d = sign(deck_boundary - ldeck);
      apply = deck_d;
    } else if (deck_ok && reveal != 0 && !weak) {
      apply = mass ? mass : L.reject_east_echo ? 0 : reveal;
    } else if (deck_ok && mass != 0) {
      apply = mass;
      reveal = 0;
    } else if (L.reject_east_echo) {
      apply = 0;
    } else if (est != 0) {
      apply = sign(est);
    } else if (world_dty != 0) {
      apply = world_test();
    }
  } else if (!L.reject_east_echo && world_dty != 0 && L.deck_valid) {
    apply = world_test();
  }
  if (apply) history_shift(L, apply, tx, C, R, W);
  history_west_extension(L, tx, C, R, W);

  const char *yv = getenv("HALYARD_WS_YLOG");  // read at every use
  if (yv && yv[0] == '1' && s_ylog_lines < 200 &&
      (s_ylog_lines < 16 || reveal || est || deck_d || apply || mass || world_dty)) {
    s_ylog_lines++;
    fprintf(stderr,
            "[ws_ylog] est=%d mass=%d reveal=%d deck_d=%d world_dty=%d apply=%d ldeck=%d best=%d id=%d wy=%u sy=%u "
            "wrap=%d\n",
            est, mass, reveal, deck_d, world_dty, apply, ldeck, best, id, (unsigned)L.world_y, (unsigned)L.scroll_y,
            wrap);
  }

  L.deck_world_valid = 1;
  L.deck_world_x = tx;
  L.deck_world_y = ty;
  memcpy(L.deck_tiles, s_live.tiles, sizeof L.deck_tiles);
  memcpy(L.deck_mask, s_live.mask, sizeof L.deck_mask);
  L.deck_cols = C;
  L.deck_rows = R;
  L.deck_tile_x = tx;
  L.deck_scroll_y = L.scroll_y;
  L.deck_valid = 1;

  const int trim_rows = L.tile_shift == 4 ? 19 : 32;
  for (long col = tx - W - 16; col < tx + C + L.east_keep + 8; col++) {
    if (col < 0 || col > 4095 || (col >= tx - W && col < tx + C + L.east_keep)) continue;
    for (int r = 0; r <= trim_rows; r++) bit_clear(L.known, cell((uint32_t)col, (uint32_t)r));
  }
}

}  // namespace

int ScoreLiveViewportDy(const uint16_t *deck_tiles, const uint8_t *deck_mask, int deck_cols, int deck_rows,
                        int deck_first, const uint16_t *live_tiles, const uint8_t *live_mask, int live_cols,
                        int live_rows, int live_first, int dy, int *count) {
  int n = 0, total = 0;
  if (count) *count = 0;
  if (deck_rows <= 0 || deck_cols <= 0 || live_cols <= 0) return -1;
  const int c0 = deck_first > live_first ? deck_first : live_first;
  const int c1 = deck_first + deck_cols < live_first + live_cols ? deck_first + deck_cols : live_first + live_cols;
  if (c1 - c0 < 4) return -1;
  for (int c = c0; c < c1; c++) {
    const int dc = c - deck_first, lcol = c - live_first;
    for (int r = 0; r < live_rows; r++) {
      const int dr = r + dy;
      if (dr < 0 || dr >= deck_rows) continue;
      const bool d_on = deck_mask[dr * 32 + dc], l_on = live_mask[r * 32 + lcol];
      if (d_on) {
        n++;
        if (l_on) total += deck_tiles[dr * 32 + dc] == live_tiles[r * 32 + lcol] ? 2 : 1;
      } else if (l_on) {
        n++;
      }
    }
  }
  if (count) *count = n;
  return n > 15 ? total : -1;
}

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
        if (L.retain_history) {
          s_live.tiles[r][c] = word;
          s_live.mask[r][c] = !blank_word(word);
          continue;
        }
        if (!in_world((long)tx + c, (long)ty + r)) continue;
        store_game(L, cell((uint32_t)(tx + c), (uint32_t)(ty + r)), word, false);
      }
    }
    if (L.retain_history) history_update(L, tx, ty, C, R);
  }
  return 0;
}
