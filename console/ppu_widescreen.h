// The picture unit's widescreen settings: the extra width per side and its split,
// the view anchor, the HUD regions, the sprite-X aids, the per-layer masks and
// bands (clamp, repeat, stretch, anchor, margin gap, viewport inset, world and
// elastic bands), the mode-2 capture, the mode-7 HD and overlay surfaces and the
// line-enhancer and extra-object hooks. Plain stores with bounds: the renderers
// read them. The host calls PpuSetExtraSpace for each frame; the game's frame-begin
// hook then sets the bands of that frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/ppu.h"

// Pixels in one host row the renderers write: 256 plus both render extents.
int PpuFrameRowPixels(const Ppu *ppu);

// ---- Extra space ----
void PpuSetExtraSpace(Ppu *ppu, uint16_t extra);
void PpuSetExtraSpaceCentered(Ppu *ppu, uint16_t extra);
void PpuSetExtraSideSpace(Ppu *ppu, int left, int right, int margin);
void PpuSetWidescreenViewAnchor(Ppu *ppu, uint8_t anchor);
int PpuWsExtraOverride();

// ---- HUD ----
void PpuSetWidescreenHudSplit(Ppu *ppu, uint8_t lines, uint8_t x0, uint8_t x1);
void PpuSetWidescreenHudAlwaysVisible(Ppu *ppu, uint8_t on);
void PpuSetWsHudOamBand(Ppu *ppu, uint8_t lines, uint8_t x0, uint8_t x1);
void PpuSetWsHudOamShift(Ppu *ppu, uint8_t n);
void PpuSetWsHudOamShiftRange(Ppu *ppu, uint8_t first, uint8_t count);
void PpuSetWsHudOamShiftRange2(Ppu *ppu, uint8_t first, uint8_t count);

// ---- Layers ----
void PpuSetWidescreenBg3Widen(Ppu *ppu, uint8_t line);
void PpuSetWidescreenLayerMask(Ppu *ppu, uint8_t mask);
void PpuSetWidescreenLayerClamp(Ppu *ppu, uint8_t mask);
void PpuSetWidescreenLayerMirror(Ppu *ppu, uint8_t mask);
void PpuSetWidescreenLayerRepeat(Ppu *ppu, uint8_t mask);
void PpuSetWidescreenWindowExpansion(Ppu *ppu, uint8_t expansion, uint8_t mode);
void PpuSetMode2LayerCapture(Ppu *ppu, unsigned layer);
const uint8_t *PpuGetMode2LayerCapture(const Ppu *ppu);
const uint8_t *PpuGetMode2Bg1Palette(const Ppu *ppu);

// ---- Sprites ----
void PpuWsSetOamLeftHints(Ppu *ppu, const uint8_t *hints16);
void PpuWsSetOamRightHints(Ppu *ppu, const uint8_t *hints16);
void PpuWsEnableOamFullX(Ppu *ppu, uint8_t on);
void PpuWsSetOamFullX(Ppu *ppu, uint8_t index, int16_t x);
int PpuSetExtraObjects(Ppu *ppu, const PpuExtraObject *objects, int count);

// ---- Hooks and surfaces ----
int PpuSetWidescreenLineEnhancer(Ppu *ppu, PpuLineEnhancerFn fn, void *ctx);
bool PpuBindMode7HdSurface(Ppu *ppu, uint32_t *pixels, uint64_t size, uint64_t pitch, uint32_t width, uint32_t height,
                           uint32_t scale);
bool PpuBindOverlaySurface(Ppu *ppu, uint32_t index, uint32_t *pixels, uint32_t pitch);
bool PpuSetOverlayCapture(Ppu *ppu, uint32_t index, int x, int y, int w, int h, uint32_t flag);
bool PpuSetOverlayOamRange(Ppu *ppu, uint8_t first, uint8_t count);
void PpuClearOverlayCaptures(Ppu *ppu);
void PpuClearOverlayBindings(Ppu *ppu);

// ---- Bands (layer 0-3 = BG1-BG4; world clip bands also take 4, the sprites) ----
void PpuSetWidescreenLayerClampBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1);
void PpuSetWidescreenLayerRepeatBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1);
void PpuSetWidescreenLayerStretchBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1);
void PpuSetWidescreenLayerMarginGap(Ppu *ppu, uint8_t layer, uint8_t left, uint8_t right);
void PpuSetWidescreenLayerViewportInset(Ppu *ppu, uint8_t layer, uint8_t left, uint8_t right);
void PpuSetWidescreenLayerAnchorBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t x0, uint8_t x1);
void PpuSetWidescreenLayerAnchorBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t x0,
                                         uint8_t x1);
void PpuSetWidescreenLayerWorldMirrorBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint16_t x0, uint16_t x1);
void PpuSetWidescreenLayerWorldMirrorBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                              uint16_t x0, uint16_t x1);
void PpuSetWidescreenLayerWorldClipBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint8_t source, uint16_t x0,
                                        uint16_t x1);
void PpuSetWidescreenLayerWorldClipBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                            uint8_t source, uint16_t x0, uint16_t x1);
void PpuSetWidescreenLayerWorldRepeatBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1, uint16_t x0, uint16_t x1,
                                          uint16_t period);
void PpuSetWidescreenLayerWorldRepeatBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                              uint16_t x0, uint16_t x1, uint16_t period);
void PpuSetWidescreenLayerElasticBand(Ppu *ppu, uint8_t layer, uint8_t y0, uint8_t y1,
                                      const PpuElasticSegment *segments, uint8_t count);
void PpuSetWidescreenLayerElasticBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                          const PpuElasticSegment *segments, uint8_t count);
bool PpuSetWidescreenLayerElasticSplitBandSlot(Ppu *ppu, uint8_t slot, uint8_t layer, uint8_t y0, uint8_t y1,
                                               uint16_t a, uint16_t b, uint16_t c, uint16_t d);
