// Widened pictures of the line renderer: how each layer rule fills the side margins
// (clamp, repeat and mirror masks, stretch, elastic and world bands, world clip of
// layers and sprites, anchor and BG3 HUD splits, margin gap, shadow tilemap, mode 7),
// each checked against the same layer drawn without extra space or without the rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/ppu.h"
#include "console/ppu_fixture.h"
#include "console/ppu_render.h"
#include "console/ppu_widescreen.h"
#include "console/ws_shadow.h"

using namespace ppufix;

namespace {

uint32_t s_seed;
uint32_t next_random() {
  s_seed = s_seed * 1103515245u + 12345u;
  return s_seed >> 8;
}

class PpuWsLayers : public testing::Test {
 protected:
  Ppu *p = nullptr;
  std::vector<uint32_t> frame;
  int extent_left = 0;

  void SetUp() override {
    p = ppu_init();
    s_seed = 99;
    // Random 4bpp and 2bpp characters, random 64x32 maps, distinct colours.
    for (int i = 0; i < 0x8000; i++) p->vram[i] = (uint16_t)next_random();
    for (int i = 0; i < 256; i++) p->cgram[i] = (uint16_t)((i * 997 + 13) & 0x7FFF);
    p->cgram[0] = 0;
    p->inidisp = 0x0F;
    p->bgmode = 1;
    p->bgsc[0] = 0x41;  // 64 x 32 maps
    p->bgsc[1] = 0x49;
    p->bgsc[2] = 0x51;
    p->bg12nba = 0x10;
    p->bg34nba = 0x02;
    p->hscroll[0] = 100;
    p->hscroll[1] = 37;
    p->hscroll[2] = 3;
    for (int n = 0; n < 128; n++) p->oam[2 * n] = 0xF000;  // sprites below the picture
    p->tm = 0x01;
  }
  void TearDown() override {
    WsShadowReset();
    ppu_free(p);
  }

  // Draws lines 0..lines with `extra` per side; `setup` runs after PpuSetExtraSpace.
  template <typename F>
  void render(int extra, F setup, int lines = 8) {
    frame.assign((size_t)(256 + 2 * extra) * 240, 0xDEADBEEF);
    PpuSetExtraSpace(p, (uint16_t)extra);
    setup();
    PpuBeginDrawing(p, frame.data(), PpuFrameRowPixels(p) * 4, kPpuRenderNew);
    extent_left = p->render_extent_left;
    for (int line = 0; line <= lines; line++) ppu_runLine(p, line);
  }
  void render(int extra, int lines = 8) {
    render(
        extra, [] {}, lines);
  }
  // Screen x of row y (x relative to the 256-pixel view).
  uint32_t at(int x, int y = 3) const { return frame[(size_t)y * PpuFrameRowPixels(p) + (size_t)(x + extent_left)]; }
  std::vector<uint32_t> row(int from, int to, int y = 3) const {
    std::vector<uint32_t> r;
    for (int x = from; x < to; x++) r.push_back(at(x, y));
    return r;
  }
  uint32_t backdrop() const { return 0; }
};

TEST_F(PpuWsLayers, ClampRepeatAndMirrorMasks) {
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64, [&] { PpuSetWidescreenLayerClamp(p, 1); });
  for (int x = -64; x < 0; x++) ASSERT_EQ(at(x), backdrop()) << x;
  for (int x = 256; x < 320; x++) ASSERT_EQ(at(x), backdrop()) << x;
  EXPECT_EQ(row(0, 256), ref);
  render(64, [&] { PpuSetWidescreenLayerRepeat(p, 1); });
  for (int x = -64; x < 0; x++) ASSERT_EQ(at(x), ref[x + 256]) << x;
  for (int x = 256; x < 320; x++) ASSERT_EQ(at(x), ref[x - 256]) << x;
  render(64, [&] { PpuSetWidescreenLayerMirror(p, 1); });
  for (int x = -64; x < 0; x++) ASSERT_EQ(at(x), ref[-x]) << x;
  for (int x = 256; x < 320; x++) ASSERT_EQ(at(x), ref[510 - x]) << x;
}

TEST_F(PpuWsLayers, StretchAndElasticBands) {
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64, [&] { PpuSetWidescreenLayerStretchBand(p, 0, 0, 100); });
  EXPECT_EQ(at(-64), ref[0]);
  EXPECT_EQ(at(319), ref[255]);
  for (int x = -64; x < 320; x++) ASSERT_EQ(at(x), ref[(x + 64) * 256 / 384]) << x;
  // Source [0, 64) onto [-128, 0): each source column twice.
  const PpuElasticSegment seg[2] = {{0, 64, -128, 0}, {64, 256, 0, 192}};
  render(128, [&] { PpuSetWidescreenLayerElasticBand(p, 0, 0, 100, seg, 2); });
  for (int x = -128; x < 0; x++) ASSERT_EQ(at(x), ref[(x + 128) / 2]) << x;
}

TEST_F(PpuWsLayers, WorldBands) {
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64);
  std::vector<uint32_t> wide = row(-64, 320);
  auto plain = [&](int x) { return wide[(size_t)(x + 64)]; };
  // Repeat band of period 16 starting 8 pixels left of the view (scroll 100).
  render(64, [&] { PpuSetWidescreenLayerWorldRepeatBand(p, 0, 0, 100, 92, 400, 16); });
  for (int x = -64; x < -8; x++) ASSERT_EQ(at(x), plain(-8 + 15 - ((-8 - x - 1) % 16))) << x;
  for (int x = -8; x < 300; x++) ASSERT_EQ(at(x), plain(x)) << x;
  // Mirror band starting at screen x 100: the view's own columns 0..99 mirror too.
  render(64, [&] { PpuSetWidescreenLayerWorldMirrorBand(p, 0, 0, 100, 200, 1000); });
  for (int x = 0; x < 100; x++) ASSERT_EQ(at(x), ref[199 - x]) << x;
  for (int x = 100; x < 256; x++) ASSERT_EQ(at(x), ref[x]) << x;
}

TEST_F(PpuWsLayers, WorldClipOfALayerAndOfTheSprites) {
  p->tm = 0x02;  // BG2, scroll 37
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64);
  std::vector<uint32_t> wide = row(-64, 320);
  for (uint8_t mode : {1, 0}) {
    SCOPED_TRACE(mode == 1 ? "mode 1: spans cut" : "mode 0: scratch line and world merge");
    p->bgmode = mode;
    if (mode == 0) {
      render(64);
      wide = row(-64, 320);
      render(0);
      ref = row(0, 256);
    }
    // Band from 40 pixels right of the view's left edge to 20 pixels into the right margin.
    render(64, [&] { PpuSetWidescreenLayerWorldClipBand(p, 1, 0, 100, 1, 37 + 40, 37 + 276); });
    for (int x = -64; x < 0; x++) ASSERT_EQ(at(x), backdrop()) << x;
    for (int x = 0; x < 256; x++) ASSERT_EQ(at(x), ref[x]) << x;
    for (int x = 256; x < 276; x++) ASSERT_EQ(at(x), wide[x + 64]) << x;
    for (int x = 276; x < 320; x++) ASSERT_EQ(at(x), backdrop()) << x;
  }
  // Sprites: an 8x8 sprite at X -12 loses its columns left of a clip band at x = -8.
  p->tm = 0x10;
  p->obsel = 0x03;  // 8 / 16 sprites at $6000
  for (int i = 0; i < 16; i++) p->vram[0x6000 + i] = 0xFFFF;
  p->oam[0] = (uint16_t)(500 & 0xFF);  // X9 500: -12
  p->oam[1] = 0x3000;
  p->oam_high[0] = 0x01;
  render(64, [&] { PpuSetWidescreenLayerWorldClipBand(p, 4, 0, 100, 0, 100 - 8, 1000); });
  EXPECT_EQ(at(-12, 3), backdrop());
  EXPECT_EQ(at(-9, 3), backdrop());
  EXPECT_NE(at(-8, 3), backdrop());
  render(64);
  EXPECT_NE(at(-12, 3), backdrop());
}

TEST_F(PpuWsLayers, AnchorSplitAndBg3HudSplit) {
  p->tm = 0x04;  // BG3
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64, [&] { PpuSetWidescreenHudSplit(p, 16, 32, 224); });
  for (int c = 0; c < 32; c++) ASSERT_EQ(at(-64 + c), ref[c]) << c;
  for (int x = -32; x < 32; x++) ASSERT_EQ(at(x), backdrop()) << x;
  for (int x = 32; x < 224; x++) ASSERT_EQ(at(x), ref[x]) << x;
  for (int x = 224; x < 288; x++) ASSERT_EQ(at(x), backdrop()) << x;
  for (int c = 224; c < 256; c++) ASSERT_EQ(at(288 + c - 224), ref[c]) << c;

  p->tm = 0x01;
  render(0);
  ref = row(0, 256);
  render(40, [&] { PpuSetWidescreenLayerAnchorBand(p, 0, 0, 100, 16, 240); });
  for (int c = 0; c < 16; c++) ASSERT_EQ(at(-40 + c), ref[c]) << c;
  for (int x = -24; x < 16; x++) ASSERT_EQ(at(x), backdrop()) << x;
  for (int x = 16; x < 240; x++) ASSERT_EQ(at(x), ref[x]) << x;
  for (int x = 240; x < 280; x++) ASSERT_EQ(at(x), backdrop()) << x;
  for (int c = 240; c < 256; c++) ASSERT_EQ(at(280 + c - 240), ref[c]) << c;
}

TEST_F(PpuWsLayers, MarginGapShowsTheLayerFurtherOut) {
  render(64);
  std::vector<uint32_t> wide = row(-64, 320);
  render(64, [&] { PpuSetWidescreenLayerMarginGap(p, 0, 16, 8); });
  for (int x = -48; x < 0; x++) ASSERT_EQ(at(x), wide[x - 16 + 64]) << x;
  for (int x = 0; x < 256; x++) ASSERT_EQ(at(x), wide[x + 64]) << x;
  for (int x = 256; x < 312; x++) ASSERT_EQ(at(x), wide[x + 8 + 64]) << x;
}

TEST_F(PpuWsLayers, ShadowTilemapFillsTheMargins) {
  p->bgsc[0] = 0x40;  // 32 columns: the hardware map repeats every 256 pixels
  p->hscroll[0] = 0;
  p->vscroll[0] = 0x3FF;
  render(64);
  const uint32_t hardware = at(-48, 0);
  // Tile word 0x0005 at world column (512 - 48) / 8 = 58, row 0.
  WsShadowReset();
  WsShadowSetWorld(0, 512, 0);
  WsShadowSetScroll(0, 0, 0x3FF + 1);
  WsShadowFrame(p);
  WsShadowForceTile(0, 58, 0, 0x0005);
  render(
      64, [] {}, 2);
  p->vram[0x4000] = 0x0005;
  uint32_t shown = at(-48, 0);
  EXPECT_NE(shown, hardware);
  // The same tile drawn at the view's left edge through the hardware map.
  WsShadowReset();
  render(
      0, [] {}, 2);
  EXPECT_EQ(shown, at(0, 0));
}

TEST_F(PpuWsLayers, WidenedMode7) {
  p->bgmode = 7;
  p->m7matrix[0] = p->m7matrix[3] = 0x100;
  for (int i = 0; i < 0x4000; i++) p->vram[i] = (uint16_t)((p->vram[i] & 0xFF00) | ((i & 127) < 64 ? 1 : 2));
  render(0);
  std::vector<uint32_t> ref = row(0, 256);
  render(64);
  // x = -64 shows plane column 960; the plane wraps every 1,024 pixels.
  p->m7sel = 0;
  uint32_t wrapped = at(-64);
  p->m7_hofs = 960;
  render(0);
  EXPECT_EQ(at(0), wrapped);
  p->m7_hofs = 0;
  p->m7sel = 0x80;
  render(64);
  EXPECT_EQ(at(-64), backdrop());
  EXPECT_EQ(row(0, 256), ref);
}

TEST_F(PpuWsLayers, SpriteBeyond256AndWindowExpansion) {
  p->tm = 0x10;
  p->obsel = 0x03;
  for (int i = 0; i < 16; i++) p->vram[0x6000 + 16 + i] = 0xFFFF;
  p->oam[0] = (uint16_t)(300 & 0xFF);
  p->oam[1] = 0x3001;
  p->oam_high[0] = 0x01;  // X bit 8
  render(64);
  EXPECT_NE(at(300, 3), backdrop());
  render(32);
  EXPECT_EQ(PpuDecodeOamX(p, 0), -212);
  EXPECT_EQ(at(280, 3), backdrop());

  PpuWindows w;
  p->window[0] = 100;
  p->window[1] = 200;
  p->w12sel = 0x02;
  PpuSetExtraSpace(p, 32);
  PpuSetWidescreenWindowExpansion(p, 0x01, 1);
  PpuWindows_CalcWithExtra(&w, p, 0, 10, 32, 32);
  ASSERT_EQ(w.count, 3);
  EXPECT_EQ(w.edges[1], 68);
  EXPECT_EQ(w.edges[2], 233);
  EXPECT_EQ(w.mask, 0x02);
}

}  // namespace
