// The line job and composition: window spans, windows on layers, colour math
// (add, subtract, half, fixed colour, regions, clip to black), brightness, forced
// blank, mosaic, the choice of renderer and the host-row rules.
#include <gtest/gtest.h>

#include <string>

#include "console/ppu.h"
#include "console/ppu_fixture.h"
#include "console/ppu_render.h"

using namespace ppufix;

namespace {

// ---------------------------------------------------------------------------
// Window spans

struct SpanCase {
  const char *name;
  int slot;
  uint8_t w12sel, wobjsel, wbglog;
  uint8_t wh[4];
  uint16_t extra;
  uint8_t ws_clamp;
  std::vector<int> edges;
  uint8_t mask;
};

TEST(PpuWindowSpans, CutsTheLineAtWindowEdges) {
  const SpanCase cases[] = {
      {"no window", 0, 0x00, 0, 0, {10, 20, 30, 40}, 0, 0, {0, 256}, 0},
      {"window 1", 0, 0x02, 0, 0, {10, 20, 30, 40}, 0, 0, {0, 10, 21, 256}, 0b010},
      {"window 1 inverted", 0, 0x03, 0, 0, {10, 20, 30, 40}, 0, 0, {0, 10, 21, 256}, 0b101},
      {"invert without enable has no effect", 0, 0x01, 0, 0, {10, 20, 30, 40}, 0, 0, {0, 256}, 0},
      {"empty window", 0, 0x02, 0, 0, {50, 20, 30, 40}, 0, 0, {0, 256}, 0},
      {"empty inverted window covers all", 0, 0x03, 0, 0, {50, 20, 30, 40}, 0, 0, {0, 256}, 1},
      {"OR", 0, 0x0A, 0, 0x00, {10, 20, 30, 40}, 0, 0, {0, 10, 21, 30, 41, 256}, 0b01010},
      {"AND of overlapping", 0, 0x0A, 0, 0x01, {10, 35, 30, 40}, 0, 0, {0, 10, 30, 36, 41, 256}, 0b00100},
      {"XOR", 0, 0x0A, 0, 0x02, {10, 35, 30, 40}, 0, 0, {0, 10, 30, 36, 41, 256}, 0b01010},
      {"XNOR of disjoint windows", 0, 0x0A, 0, 0x03, {10, 20, 30, 40}, 0, 0, {0, 10, 21, 30, 41, 256}, 0b10101},
      {"full window, widened layer", 0, 0x02, 0, 0, {0, 255, 1, 0}, 64, 0, {-64, 320}, 1},
      {"full window, clamped layer", 0, 0x02, 0, 0, {0, 255, 1, 0}, 64, 1, {0, 256}, 1},
      {"colour window reaches the margins", 5, 0, 0x20, 0, {0, 100, 1, 0}, 32, 0, {-32, 101, 288}, 0b01},
  };
  Ppu *p = ppu_init();
  for (const SpanCase &c : cases) {
    SCOPED_TRACE(c.name);
    p->w12sel = c.w12sel;
    p->wobjsel = c.wobjsel;
    p->wbglog = c.wbglog;
    for (int i = 0; i < 4; i++) p->window[i] = c.wh[i];
    p->extra_left = p->extra_right = c.extra;
    p->ws_layer_clamp = c.ws_clamp;
    PpuWindows w;
    PpuWindows_CalcWithExtra(&w, p, c.slot, 10, c.extra, c.extra);
    ASSERT_EQ(w.count + 1u, c.edges.size());
    for (size_t i = 0; i < c.edges.size(); i++) EXPECT_EQ(w.edges[i], c.edges[i]) << i;
    EXPECT_EQ(w.mask, c.mask);
  }
  ppu_free(p);
}

TEST(PpuWindowSpans, ExpansionAndSplit) {
  Ppu *p = ppu_init();
  p->w12sel = 0x02;
  p->window[0] = 100;
  p->window[1] = 200;
  p->extra_left = p->extra_right = 32;
  p->window_expansion = 0x01;
  p->window_expansion_mode = 1;
  PpuWindows w;
  PpuWindows_CalcWithExtra(&w, p, 0, 10, 32, 32);
  ASSERT_EQ(w.count, 3);
  EXPECT_EQ(w.edges[1], 68);
  EXPECT_EQ(w.edges[2], 233);
  EXPECT_EQ(w.mask, 0b010);

  PpuWindows one = {{-64, 320}, 1, 1};
  int16_t offsets[8] = {5};
  PpuWindowsSplit(&one, offsets, 0);
  ASSERT_EQ(one.count, 2);
  EXPECT_EQ(one.edges[0], -64);
  EXPECT_EQ(one.edges[1], 0);
  EXPECT_EQ(one.edges[2], 320);
  EXPECT_EQ(offsets[1], 5);
  EXPECT_EQ(one.mask, 0b11);
  PpuWindowsSplit(&one, offsets, 0);  // on an edge: nothing changes
  EXPECT_EQ(one.count, 2);
  ppu_free(p);
}

TEST(PpuWindowSpans, PerPixelWindowIgnoresMargins) {
  Ppu *p = ppu_init();
  p->w12sel = 0x02;
  p->window[0] = 0;
  p->window[1] = 255;
  EXPECT_TRUE(ppu_window_contains(p, 0, 0));
  EXPECT_TRUE(ppu_window_contains(p, 0, 255));
  EXPECT_FALSE(ppu_window_contains(p, 0, -1));
  EXPECT_FALSE(ppu_window_contains(p, 0, 256));
  ppu_free(p);
}

// ---------------------------------------------------------------------------
// Composition fixtures: BG1 on the main screen at x 0-31, BG2 on the sub screen at x 16-47.

class PpuCompose : public PpuFixture {
 protected:
  static constexpr uint16_t kA = (10 | 4 << 5 | 20 << 10);   // BG1 colour (10, 4, 20)
  static constexpr uint16_t kB = (8 | 30 << 5 | 5 << 10);    // BG2 colour (8, 30, 5)
  static constexpr uint16_t kBack = (1 | 2 << 5 | 3 << 10);  // backdrop (1, 2, 3)
  void SetUp() override {
    PpuFixture::SetUp();
    hide_sprites();
    p->bgmode = 1;
    p->bgsc[0] = 0x10;
    p->bgsc[1] = 0x14;
    p->bg12nba = 0x22;
    solid_tile(0x2000, 1, 4, 1);
    solid_tile(0x2000, 2, 4, 2);
    for (int c = 0; c < 4; c++) map(0, c, 0, 0x0001);
    for (int c = 2; c < 6; c++) map(1, c, 0, 0x0002);
    p->cgram[0] = kBack;
    p->cgram[1] = kA;
    p->cgram[2] = kB;
    p->tm = 0x01;
    p->ts = 0x02;
    p->fixed_color = 3 | 3 << 5 | 3 << 10;
  }
  static uint32_t rgb5(int r, int g, int b) { return (uint32_t)c8(r) << 16 | (uint32_t)c8(g) << 8 | c8(b); }
};

struct MathCase {
  const char *name;
  uint8_t cgwsel, cgadsub;
  uint8_t wobjsel;     // colour window: window 1 [8, 23]
  uint32_t expect[4];  // x 0-15 (BG1 over sub backdrop), 16-31 (BG1 over BG2), 32-47 (backdrop over BG2), 48+
};

TEST_F(PpuCompose, ColourMath) {
  // A = (10,4,20), B = (8,30,5), fixed F = (3,3,3), backdrop K = (1,2,3); CGADSUB bits 0 and 5: BG1 and backdrop.
  const MathCase cases[] = {
      {"off", 0x02, 0x00, 0, {rgb5(10, 4, 20), rgb5(10, 4, 20), rgb5(1, 2, 3), rgb5(1, 2, 3)}},
      // Sub-screen backdrop gives the fixed colour: A + F, K + F.
      {"add sub screen", 0x02, 0x21, 0, {rgb5(13, 7, 23), rgb5(18, 31, 25), rgb5(9, 31, 8), rgb5(4, 5, 6)}},
      // Halving applies to the sub screen, not to the fixed colour standing in for its backdrop.
      {"add half", 0x02, 0x61, 0, {rgb5(13, 7, 23), rgb5(9, 17, 12), rgb5(4, 16, 4), rgb5(4, 5, 6)}},
      {"subtract", 0x02, 0xA1, 0, {rgb5(7, 1, 17), rgb5(2, 0, 15), rgb5(0, 0, 0), rgb5(0, 0, 0)}},
      {"subtract half", 0x02, 0xE1, 0, {rgb5(7, 1, 17), rgb5(1, 0, 7), rgb5(0, 0, 0), rgb5(0, 0, 0)}},
      // Fixed colour as the operand: halved.
      {"add fixed half", 0x00, 0x61, 0, {rgb5(6, 3, 11), rgb5(6, 3, 11), rgb5(2, 2, 3), rgb5(2, 2, 3)}},
      {"only BG1 takes part", 0x02, 0x01, 0, {rgb5(13, 7, 23), rgb5(18, 31, 25), rgb5(1, 2, 3), rgb5(1, 2, 3)}},
      {"math never", 0x32, 0x21, 0, {rgb5(10, 4, 20), rgb5(10, 4, 20), rgb5(1, 2, 3), rgb5(1, 2, 3)}},
      {"always black, then add", 0xC2, 0x21, 0, {rgb5(3, 3, 3), rgb5(8, 30, 5), rgb5(8, 30, 5), rgb5(3, 3, 3)}},
  };
  for (const MathCase &c : cases) {
    for (uint32_t flags : kBothRenderers) {
      SCOPED_TRACE(std::string(c.name) + ", " + renderer_name(flags));
      p->cgwsel = c.cgwsel;
      p->cgadsub = c.cgadsub;
      p->wobjsel = c.wobjsel;
      render(flags, 2);
      for (int region = 0; region < 4; region++)
        for (int x = region * 16; x < region * 16 + 16; x += 5) EXPECT_EQ(px(x, 0), c.expect[region]) << "x=" << x;
    }
  }
}

TEST_F(PpuCompose, ColourWindowRegions) {
  p->wobjsel = 0x20;  // colour window = window 1
  p->window[0] = 8;
  p->window[1] = 23;
  const uint32_t plain = rgb5(10, 4, 20), added = rgb5(13, 7, 23);  // BG1 at x 0-15 over the sub backdrop
  struct Case {
    const char *name;
    uint8_t cgwsel;
    uint32_t outside, inside;
  } cases[] = {
      {"math inside", 0x12, plain, added},
      {"math outside", 0x22, added, plain},
      {"black outside", 0x40, rgb5(0, 0, 0), plain},
      {"black inside", 0x80, plain, rgb5(0, 0, 0)},
  };
  for (const Case &c : cases) {
    for (uint32_t flags : kBothRenderers) {
      SCOPED_TRACE(std::string(c.name) + ", " + renderer_name(flags));
      p->cgwsel = c.cgwsel;
      p->cgadsub = (c.cgwsel & 0x30) ? 0x01 : 0x00;
      render(flags, 2);
      EXPECT_EQ(px(4, 0), c.outside);
      EXPECT_EQ(px(10, 0), c.inside);
    }
  }
}

TEST_F(PpuCompose, LayerWindowMasksTheLayer) {
  p->tmw = 0x01;
  p->w12sel = 0x02;  // BG1 window 1 [4, 11]
  p->window[0] = 4;
  p->window[1] = 11;
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 2);
    EXPECT_EQ(px(3, 0), rgb(kA));
    EXPECT_EQ(px(4, 0), rgb(kBack));
    EXPECT_EQ(px(11, 0), rgb(kBack));
    EXPECT_EQ(px(12, 0), rgb(kA));
  }
  p->w12sel = 0x03;  // inverted: only [4, 11] shows
  render(0, 2);
  EXPECT_EQ(px(3, 0), rgb(kBack));
  EXPECT_EQ(px(8, 0), rgb(kA));
}

TEST_F(PpuCompose, BrightnessLevels) {
  p->cgram[1] = 31 | 16 << 5;  // red 31, green 16, blue 0
  struct Case {
    int bright;
    uint32_t expect;
  } cases[] = {{15, 255u << 16 | 132u << 8}, {0, 0}, {8, (255u * 8 / 15) << 16 | (132u * 8 / 15) << 8}};
  for (const Case &c : cases) {
    for (uint32_t flags : kBothRenderers) {
      SCOPED_TRACE(std::to_string(c.bright) + ", " + renderer_name(flags));
      p->inidisp = (uint8_t)c.bright;
      render(flags, 2);
      EXPECT_EQ(px(0, 0), c.expect);
    }
  }
}

TEST_F(PpuCompose, ForcedBlankBlacksTheRowAndSkipsSprites) {
  p->tm = 0x11;
  solid_tile(0, 1, 4, 1);
  for (int n = 0; n < 40; n++) sprite(n, n * 4, 0, 1, 0);
  p->inidisp = 0x8F;
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    frame.assign(frame.size(), 0xDEADBEEF);
    render(flags, 3);
    for (int x = 0; x < 256; x += 51) EXPECT_EQ(px(x, 1), 0u);
    EXPECT_EQ(px(0, 3), 0xDEADBEEFu);  // rows beyond the drawn lines untouched
    EXPECT_EQ(ppu_read(p, 0x3E), 0x01);
  }
}

TEST_F(PpuCompose, LineZeroOnlyResetsFrameState) {
  PpuBeginDrawing(p, frame.data(), 1024, 0);
  p->obj_time_over = p->obj_range_over = 1;
  uint8_t field = p->even_frame;
  ppu_runLine(p, 0);
  EXPECT_EQ(p->even_frame, field ^ 1);
  EXPECT_EQ(p->mosaic_start, 1);
  EXPECT_EQ(ppu_read(p, 0x3E), 0x01);
  for (uint32_t v : frame) ASSERT_EQ(v, 0xDEADBEEFu);
}

TEST_F(PpuCompose, PlainPictureCoversExactly256Pixels) {
  std::vector<uint32_t> wide(300 * 4, 0xDEADBEEF);
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    PpuBeginDrawing(p, wide.data(), 300 * 4, flags);
    for (int line = 0; line <= 2; line++) ppu_runLine(p, line);
    EXPECT_EQ(wide[0], rgb(kA));
    EXPECT_EQ(wide[255], rgb(kBack));
    EXPECT_EQ(wide[256], 0xDEADBEEFu);
    EXPECT_EQ(wide[300], rgb(kA));
  }
}

TEST_F(PpuCompose, RowsTooNarrowForThePictureAreRefused) {
  std::vector<uint32_t> narrow(200 * 4, 0xDEADBEEF);
  testing::internal::CaptureStderr();
  PpuBeginDrawing(p, narrow.data(), 200 * 4, 0);
  for (int line = 0; line <= 2; line++) ppu_runLine(p, line);
  std::string err = testing::internal::GetCapturedStderr();
  for (uint32_t v : narrow) ASSERT_EQ(v, 0xDEADBEEFu);
  EXPECT_NE(err.find("[ppu]"), std::string::npos);  // once per process
}

TEST_F(PpuCompose, NewRendererFlagChoosesTheRenderer) {
  // Mode-7 direct colour is applied by the per-pixel renderer only; modes 4-6 always
  // use it, and both apply it in mode 3.
  p->bgmode = 3;
  p->tm = 0x01;
  p->cgwsel = 0x01;
  solid_tile(0x2000, 1, 8, 200);
  p->cgram[200] = bgr(1, 1, 1);
  const uint32_t direct = rgb(bgr(0, 4, 24)), indexed = rgb(bgr(1, 1, 1));
  render(0, 2);
  EXPECT_EQ(px(0, 0), direct);
  render(kPpuRenderNew, 2);
  EXPECT_EQ(px(0, 0), direct);
  p->bgmode = 4;
  render(kPpuRenderNew, 2);
  EXPECT_EQ(px(0, 0), direct);
  p->bgmode = 7;
  p->m7matrix[0] = p->m7matrix[3] = 0x100;
  for (int i = 0; i < 64; i++) p->vram[i] = 200 << 8;  // tile 0 everywhere, all pixels 200
  render(0, 2);
  EXPECT_EQ(px(0, 0), direct);
  render(kPpuRenderNew, 2);
  EXPECT_EQ(px(0, 0), indexed);
}

// ---------------------------------------------------------------------------
// Mosaic

class PpuMosaic : public PpuFixture {
 protected:
  void SetUp() override {
    PpuFixture::SetUp();
    hide_sprites();
    p->bgmode = 1;
    p->tm = 0x01;
    p->bgsc[0] = 0x10;
    p->bg12nba = 0x02;
    uint8_t pix[8][8];
    for (int r = 0; r < 8; r++)
      for (int c = 0; c < 8; c++) pix[r][c] = (uint8_t)((r * 8 + c) % 15 + 1);
    put_tile(0x2000, 1, 4, pix);
    for (int r = 0; r < 32; r++)
      for (int c = 0; c < 32; c++) map(0, c, r, 0x0001);
    for (int i = 0; i < 16; i++) p->cgram[i] = bgr(i, 31 - i, i * 2);
    p->mosaic = 0x31;  // size 4 on BG1
  }
  uint32_t at(int c, int r) const { return rgb(p->cgram[(((r & 7) * 8 + (c & 7)) % 15) + 1]); }
};

TEST_F(PpuMosaic, BlocksOfFourPixels) {
  // Output row y is line y + 1. The per-pixel renderer counts blocks from line 1, so
  // rows 0-3 repeat row 0; the span renderer counts from line 0, so rows 0-2 show
  // background row -1 (row 7 of the tile above) and rows 3-6 row 3.
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 12);
    for (int y = 0; y < 12; y++) {
      int row = flags ? (y + 1) - (y + 1) % 4 - 1 : y - y % 4;
      for (int x = 0; x < 16; x++) ASSERT_EQ(px(x, y), at(x - x % 4, row)) << "x=" << x << " y=" << y;
    }
  }
}

TEST_F(PpuMosaic, WriteDuringTheFrameRestartsTheCountAtLineZero) {
  PpuBeginDrawing(p, frame.data(), 1024, 0);
  ppu_runLine(p, 0);
  ppu_runLine(p, 1);
  ppu_write(p, 0x06, 0x31);  // same size, but blocks now count from line 0
  for (int line = 2; line <= 8; line++) ppu_runLine(p, line);
  // Line 5 (row 4) belongs to the block of lines 4-7 -> background row 3.
  EXPECT_EQ(px(0, 4), at(0, 3));
  EXPECT_EQ(px(0, 6), at(0, 3));
  EXPECT_EQ(px(0, 7), at(0, 7));
}

}  // namespace

namespace {

// Any register state, in any BG mode, with or without side margins, draws inside
// the bound rows and nowhere else (the sanitizer run checks the buffers too).
TEST(PpuRobustness, AnyRegisterStateStaysInsideTheRows) {
  uint32_t seed = 1;
  auto rnd = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  Ppu *p = ppu_init();
  for (int round = 0; round < 40; round++) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 0x8000; i++) p->vram[i] = (uint16_t)rnd();
    for (int i = 0; i < 256; i++) p->cgram[i] = (uint16_t)rnd(), p->oam[i] = (uint16_t)rnd();
    for (int i = 0; i < 32; i++) p->oam_high[i] = (uint8_t)rnd();
    uint8_t *regs = ppu_reg_block(p);
    for (int i = 0; i < kPpuRegBlockSize; i++) regs[i] = (uint8_t)rnd();
    p->inidisp &= 0x7F;
    uint16_t extra = round % 3 == 0 ? 0 : (uint16_t)(rnd() % 273);
    p->extra_space = p->render_extent_left = p->render_extent_right = extra;
    p->extra_left = (uint16_t)(rnd() % (extra + 1));
    p->extra_right = (uint16_t)(rnd() % (extra + 1));
    int width = 256 + 2 * extra;
    const int rows = 224, guard = 64;
    std::vector<uint32_t> buf((size_t)width * rows + guard, 0xA5A5A5A5u);
    uint32_t flags = (round & 1) ? (uint32_t)kPpuRenderNew : 0u;
    if (round & 2) flags |= kPpuRenderNoSpriteLimit;
    PpuBeginDrawing(p, buf.data(), width * 4, flags);
    for (int line = 0; line <= rows; line++) ppu_runLine(p, line);
    for (int i = 0; i < guard; i++) ASSERT_EQ(buf[(size_t)width * rows + i], 0xA5A5A5A5u);
  }
  ppu_free(p);
}

}  // namespace
