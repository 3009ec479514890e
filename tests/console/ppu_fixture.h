// Small register-state fixtures for the picture unit's rendering tests: a fresh
// record, helpers that place characters, tilemap words, palettes and sprites, and a
// 256 x 240 host frame (pitch 1024 bytes) drawn through ppu_runLine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "console/ppu.h"

namespace ppufix {

// 8-bit output level of a 5-bit component at brightness 15.
inline uint8_t c8(int v) { return (uint8_t)((v << 3) | (v >> 2)); }
// Host pixel of a BGR555 colour at full brightness.
inline uint32_t rgb(uint16_t bgr) {
  return (uint32_t)c8(bgr & 31) << 16 | (uint32_t)c8((bgr >> 5) & 31) << 8 | c8((bgr >> 10) & 31);
}
inline uint16_t bgr(int r, int g, int b) { return (uint16_t)(r | g << 5 | b << 10); }

class PpuFixture : public testing::Test {
 protected:
  static constexpr int kPitchWords = 256;
  Ppu *p = nullptr;
  std::vector<uint32_t> frame;

  void SetUp() override {
    p = ppu_init();
    ASSERT_NE(p, nullptr);
    frame.assign((size_t)kPitchWords * 240, 0xDEADBEEF);
    // Output row r shows background row r: the first drawn line is line 1.
    for (int n = 0; n < 4; n++) p->vscroll[n] = 0x3FF;
    p->inidisp = 0x0F;
  }
  void TearDown() override { ppu_free(p); }

  // Planar character `tile` at word address `base` from 8x8 chunky pixels.
  void put_tile(unsigned base, unsigned tile, int bpp, const uint8_t pix[8][8]) {
    unsigned a = base + tile * (unsigned)(bpp * 4);
    for (int r = 0; r < 8; r++) {
      uint16_t w[4] = {0, 0, 0, 0};
      for (int c = 0; c < 8; c++)
        for (int plane = 0; plane < bpp; plane++)
          if ((pix[r][c] >> plane) & 1) w[plane / 2] |= (uint16_t)(1 << ((plane & 1) * 8 + (7 - c)));
      for (int k = 0; k < bpp / 2; k++) p->vram[(a + r + 8 * k) & 0x7FFF] = w[k];
    }
  }
  void solid_tile(unsigned base, unsigned tile, int bpp, uint8_t value) {
    uint8_t pix[8][8];
    memset(pix, value, sizeof(pix));
    put_tile(base, tile, bpp, pix);
  }
  // Tilemap word of `layer` at tile (col, row) of a 32x32 map at the layer's BGnSC base.
  void map(int layer, int col, int row, uint16_t word) {
    unsigned base = (unsigned)(p->bgsc[layer] & 0xFC) << 8;
    p->vram[(base + (unsigned)row * 32 + (unsigned)col) & 0x7FFF] = word;
  }
  // Sprite n: position, tile, attributes (vhoopppN), size bit, X bit 8.
  void sprite(int n, int x, int y, uint8_t tile, uint8_t attr, bool large = false) {
    p->oam[2 * n] = (uint16_t)((x & 0xFF) | (y & 0xFF) << 8);
    p->oam[2 * n + 1] = (uint16_t)(tile | attr << 8);
    int shift = (2 * n) & 7;
    uint8_t &hi = p->oam_high[n >> 2];
    hi = (uint8_t)((hi & ~(3 << shift)) | (((x >> 8) & 1) | (large ? 2 : 0)) << shift);
  }
  // Parks every sprite below the picture.
  void hide_sprites() {
    for (int n = 0; n < 128; n++) sprite(n, 0, 0xF0, 0, 0);
  }

  void render(uint32_t flags, int lines = 16) {
    PpuBeginDrawing(p, frame.data(), kPitchWords * 4, flags);
    for (int line = 0; line <= lines; line++) ppu_runLine(p, line);
  }
  uint32_t px(int x, int y) const { return frame[(size_t)y * kPitchWords + x]; }
};

// Both renderers: the per-pixel one (flags 0) and the span one.
constexpr uint32_t kBothRenderers[2] = {0, kPpuRenderNew};
inline const char *renderer_name(uint32_t flags) { return flags ? "span renderer" : "per-pixel renderer"; }

}  // namespace ppufix
