// The shadow tilemap: for BG1 and BG2, a map of the game's world in tile units
// (4096 columns x 1024 rows) that keeps every tilemap word the game writes to VRAM
// at its world position, so that widened frames can show the world beyond the
// console's 32- or 64-column tilemaps. The background renderers ask WsShadowTile for
// the tiles in and next to the side margins; the game binding tells it each frame
// where the view stands in the world (and may supply a world provider), and
// WsShadowFrame brings the layers up to date once per frame. The picture unit's VRAM
// data port and the runtime's word-write shim call WsShadowOnVramWrite. Main thread only.
#pragma once

#include <cstdint>

struct Ppu;

// Margin filter: (context, VRAM word index, tilemap word) -> the word to show, 0 for none.
typedef uint16_t (*WsShadowVramFilter)(void *ctx, uint16_t index, uint16_t word);
// World provider: (context, world column, world row, out word) -> 0 no tile (use the
// world map), 1 tile supplied (stored, then used), 2 use without storing, 3 use for
// margin positions only.
typedef int (*WsShadowWorldProvider)(void *ctx, int column, int row, uint16_t *out);

// ---- Set-up (the game binding, each frame) ----
int WsShadowReset();
void WsShadowSetWorld(int layer, int world_x, int world_y);
void WsShadowSetWorldProvider(int layer, WsShadowWorldProvider provider, void *ctx, uint32_t flags);
void WsShadowSetScroll(int layer, int scroll_x, int scroll_y);
void WsShadowUseVram(int layer);
void WsShadowUseFilteredVram(int layer, const Ppu *ppu, WsShadowVramFilter filter, void *ctx);
void WsShadowSetPeriodicFold(int layer);
void WsShadowSetBlankTile(int layer, uint32_t tile);
void WsShadowSetRetainHistory(int layer, uint8_t on);
void WsShadowSetCaptureCols(int layer, int cols);
void WsShadowSetRejectEastEcho(int layer, uint8_t on);
void WsShadowSetWestKeep(int layer, int cols);
void WsShadowSetEastKeep(int layer, int cols);
void WsShadowSetRespectGameWrites(int layer, int frames);

// ---- Capture ----
// `address` is the VRAM word index, `word` the whole VRAM word after the write.
void WsShadowOnVramWrite(uint16_t address, uint16_t word);

// ---- Lookup (the background renderers) ----
// The tile word to draw for the tile at view-relative pixel column x (negative = left
// margin), layer line y (screen line + vertical scroll) and horizontal scroll hofs,
// given the hardware tilemap's word index and word at the wrapped position.
uint16_t WsShadowTile(int layer, int x, uint32_t y, uint32_t hofs, uint16_t index, uint16_t word);
bool WsShadowLayerActive(int layer);
int WsShadowWorldX(int layer);
int WsShadowWorldY(int layer);
int WsShadowScrollX(int layer);
int WsShadowScrollY(int layer);
int WsShadowPresentWorldY(int layer);

// ---- Direct tile access ----
void WsShadowPrefillTile(int layer, uint32_t column, uint32_t row, uint16_t word);
void WsShadowForceTile(int layer, uint32_t column, uint32_t row, uint16_t word);
void WsShadowForceWestViewportTile(int layer, uint32_t column, uint32_t row, uint16_t word);
void WsShadowPrefillWestViewportTile(int layer, uint32_t column, uint32_t row, uint16_t word);
void WsShadowInvalidateTile(int layer, uint32_t column, uint32_t row);
bool WsShadowLookupWorldTile(int layer, uint32_t column, uint32_t row, uint16_t *out);
int WsShadowDebugCell(int layer, uint32_t column, uint32_t row, uint16_t *out);
// Twelve counters: hits, misses (left, right each), prefilled new, replaced, folds,
// blanks, fallbacks (left, right each).
void WsShadowGetMarginStats(int layer, uint64_t out[12]);
void WsShadowExtendEdges();
void WsShadowExtendSolidEdges();
void WsShadowContinueSeam();

// ---- Frame update ----
// Once per frame: turns each layer's request into this frame's capture and copies the
// visible tilemap words into the world map at the view's world position.
int WsShadowFrame(const Ppu *ppu);
// History mode: the match score of a deck snapshot displaced by dy rows against the
// live one (tiles and non-blank masks of 32 columns per row), -1 when fewer than 16
// cells or 4 shared columns count; the counted cells go to *count.
int ScoreLiveViewportDy(const uint16_t *deck_tiles, const uint8_t *deck_mask, int deck_cols, int deck_rows,
                        int deck_first, const uint16_t *live_tiles, const uint8_t *live_mask, int live_cols,
                        int live_rows, int live_first, int dy, int *count);
