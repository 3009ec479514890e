// Rendered pictures of small register-state fixtures: backgrounds of every BG mode,
// tile sizes, flips and priorities, drawn by both renderers of the line job where
// they agree, each compared with a reference picture worked out by hand.
#include <gtest/gtest.h>

#include "console/ppu.h"
#include "console/ppu_fixture.h"

using namespace ppufix;

namespace {

class PpuBackgrounds : public PpuFixture {
 protected:
  void SetUp() override {
    PpuFixture::SetUp();
    hide_sprites();
    for (int i = 0; i < 256; i++) p->cgram[i] = bgr(i & 31, (i * 7) & 31, (i * 3 + 1) & 31);
    p->cgram[0] = bgr(3, 4, 5);
  }
};

// Pixel value (1..15) of the pattern character at column c, row r.
uint8_t pattern(int c, int r) { return (uint8_t)((r * 8 + c) % 15 + 1); }

void make_pattern(uint8_t pix[8][8]) {
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) pix[r][c] = pattern(c, r);
}

TEST_F(PpuBackgrounds, Mode1FourBitTilesWithFlipsAndPalette) {
  p->bgmode = 1;
  p->tm = 0x01;
  p->bgsc[0] = 0x10;  // map at $1000
  p->bg12nba = 0x02;  // BG1 characters at $2000
  uint8_t pix[8][8];
  make_pattern(pix);
  put_tile(0x2000, 1, 4, pix);
  map(0, 0, 0, 0x0801);  // palette 2
  map(0, 1, 0, 0x4801);  // horizontal flip
  map(0, 0, 1, 0x8801);  // vertical flip
  map(0, 1, 1, 0xC801);  // both
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags);
    for (int y = 0; y < 16; y++) {
      for (int x = 0; x < 24; x++) {
        uint32_t expect = rgb(p->cgram[0]);  // tile 0 is empty: backdrop
        if (x < 16) {
          int c = x & 7, r = y & 7;
          if (x >= 8) c = 7 - c;
          if (y >= 8) r = 7 - r;
          expect = rgb(p->cgram[32 + pattern(c, r)]);
        }
        ASSERT_EQ(px(x, y), expect) << "x=" << x << " y=" << y;
      }
    }
  }
}

TEST_F(PpuBackgrounds, Mode0PaletteBasesAndLayerOrder) {
  p->bgmode = 0;
  p->tm = 0x0F;
  for (int n = 0; n < 4; n++) p->bgsc[n] = (uint8_t)(0x10 + 4 * n);
  solid_tile(0x0000, 1, 2, 2);  // every layer's characters at $0000
  // Columns 0-3: layer n alone with palette n -> CGRAM 32n + 4n + 2.
  for (int n = 0; n < 4; n++) map(n, n, 0, (uint16_t)(1 | n << 10));
  // Column 4: BG1 low under BG2 high. Column 5: BG3 high over BG4 high.
  // Column 6: BG2 low over BG3 high. Column 7: BG4 high over BG3 low.
  map(0, 4, 0, 0x0001);
  map(1, 4, 0, 0x2001);
  map(2, 5, 0, 0x2001);
  map(3, 5, 0, 0x2001);
  map(1, 6, 0, 0x0001);
  map(2, 6, 0, 0x2001);
  map(2, 7, 0, 0x0001);
  map(3, 7, 0, 0x2001);
  const int expect_index[8] = {2, 38, 64 + 8 + 2, 96 + 12 + 2, 34, 66, 34, 98};
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 8);
    for (int col = 0; col < 8; col++)
      for (int x = col * 8; x < col * 8 + 8; x += 7)
        EXPECT_EQ(px(x, 3), rgb(p->cgram[expect_index[col]])) << "column " << col;
  }
}

TEST_F(PpuBackgrounds, SixteenPixelTilesAndFlips) {
  p->bgmode = 0x11;  // mode 1, BG1 16x16
  p->tm = 0x01;
  p->bgsc[0] = 0x10;
  p->bg12nba = 0x02;
  solid_tile(0x2000, 2, 4, 1);
  solid_tile(0x2000, 3, 4, 2);
  solid_tile(0x2000, 18, 4, 3);
  solid_tile(0x2000, 19, 4, 4);
  map(0, 0, 0, 0x0002);
  map(0, 1, 0, 0x4002);
  map(0, 0, 1, 0x8002);
  // Quadrant values (TL, TR, BL, BR) of each 16x16 tile.
  const int plain[4] = {1, 2, 3, 4}, hflip[4] = {2, 1, 4, 3}, vflip[4] = {3, 4, 1, 2};
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 32);
    for (int q = 0; q < 4; q++) {
      int qx = (q & 1) * 8 + 3, qy = (q >> 1) * 8 + 3;
      EXPECT_EQ(px(qx, qy), rgb(p->cgram[plain[q]])) << q;
      EXPECT_EQ(px(16 + qx, qy), rgb(p->cgram[hflip[q]])) << q;
      EXPECT_EQ(px(qx, 16 + qy), rgb(p->cgram[vflip[q]])) << q;
    }
  }
}

TEST_F(PpuBackgrounds, Mode3EightBitAndDirectColour) {
  p->bgmode = 3;
  p->tm = 0x03;
  p->bgsc[0] = 0x10;
  p->bgsc[1] = 0x14;
  p->bg12nba = 0x42;  // BG1 characters at $2000, BG2 at $4000
  solid_tile(0x2000, 1, 8, 200);
  solid_tile(0x4000, 1, 4, 9);
  map(0, 0, 0, 0x1401);  // palette 5
  map(0, 1, 0, 0x0001);  // BG1 low ...
  map(1, 1, 0, 0x2001);  // ... under BG2 high
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    p->cgwsel = 0;
    render(flags, 4);
    EXPECT_EQ(px(2, 2), rgb(p->cgram[200]));
    EXPECT_EQ(px(10, 2), rgb(p->cgram[9]));
    // Direct colour: pixel 200 = bbgggrrr 11 001 000, palette 5 = bgr 101:
    // red 000 << 2 | 1 << 1 = 2, green 001 << 2 | 0 = 4, blue 11 << 3 | 1 << 2 = 28.
    p->cgwsel = 1;
    render(flags, 4);
    EXPECT_EQ(px(2, 2), rgb(bgr(2, 4, 28)));
  }
}

TEST_F(PpuBackgrounds, ScrollAcrossWideMap) {
  p->bgmode = 1;
  p->tm = 0x01;
  p->bgsc[0] = 0x11;  // 64 columns: the right half at $1400
  p->bg12nba = 0x02;
  solid_tile(0x2000, 1, 4, 5);
  solid_tile(0x2000, 2, 4, 6);
  p->vram[0x1400] = 0x0001;  // right map, column 0
  p->vram[0x1000] = 0x0002;  // left map, column 0
  struct Case {
    const char *name;
    uint16_t hofs;
    int first_x;  // first screen x of the 8 pixels shown
    int index;
  } cases[] = {{"into the right map", 253, 3, 5}, {"wrapping to the left map", 509, 3, 6}, {"fine scroll", 2, -2, 6}};
  for (const Case &c : cases) {
    for (uint32_t flags : kBothRenderers) {
      SCOPED_TRACE(std::string(c.name) + ", " + renderer_name(flags));
      p->hscroll[0] = c.hofs;
      render(flags, 2);
      for (int x = 0; x < 16; x++) {
        bool in = x >= c.first_x && x < c.first_x + 8;
        ASSERT_EQ(px(x, 0), in ? rgb(p->cgram[c.index]) : rgb(p->cgram[0])) << "x=" << x;
      }
    }
  }
}

TEST_F(PpuBackgrounds, Mode1Bg3PriorityBit) {
  p->bgmode = 1;
  p->tm = 0x15;  // BG1, BG3, sprites
  p->bgsc[0] = 0x10;
  p->bgsc[2] = 0x18;
  p->bg12nba = 0x02;
  p->bg34nba = 0x03;  // BG3 characters at $3000
  solid_tile(0x2000, 1, 4, 1);
  solid_tile(0x3000, 1, 2, 3);
  solid_tile(0x0000, 1, 4, 4);  // sprite characters at $0000
  map(0, 0, 0, 0x2001);         // BG1 high
  map(2, 0, 0, 0x2001);         // BG3 high at the same place
  map(2, 1, 0, 0x2001);         // BG3 high under a priority-1 sprite
  sprite(0, 8, 0, 1, 0x10);     // priority 1, palette 0
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    p->bgmode = 1;
    render(flags, 4);
    EXPECT_EQ(px(2, 2), rgb(p->cgram[1]));      // BG1 high over BG3 high
    EXPECT_EQ(px(10, 2), rgb(p->cgram[0x84]));  // sprite priority 1 over BG3 high
    p->bgmode = 9;
    render(flags, 4);
    EXPECT_EQ(px(2, 2), rgb(p->cgram[3]));  // BG3 high in front of everything
    EXPECT_EQ(px(10, 2), rgb(p->cgram[3]));
  }
}

// Mode 2: BG3's tilemap gives per-column scroll values to BG1. The two renderers
// differ by one line in where a vertical entry lands.
TEST_F(PpuBackgrounds, Mode2OffsetPerTile) {
  p->bgmode = 2;
  p->tm = 0x01;
  p->bgsc[0] = 0x10;
  p->bgsc[2] = 0x18;  // offset table at $1800
  p->bg12nba = 0x02;
  p->vscroll[2] = 4;  // the offset rows: 0 (horizontal) and 1 (vertical) in both renderers
  p->hscroll[2] = 0;
  solid_tile(0x2000, 1, 4, 7);
  solid_tile(0x2000, 2, 4, 3);
  uint8_t rows[8][8];
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) rows[r][c] = (uint8_t)(r + 1);
  put_tile(0x2000, 3, 4, rows);
  map(0, 2, 0, 0x0002);  // what column 2 shows without an entry
  map(0, 6, 0, 0x0001);  // column 6: reached by the horizontal entry
  for (int r = 0; r < 32; r++) map(0, 4, r, 0x0003);
  p->vram[0x1800 + 1] = 0x2000 | 0x20;  // row 0, column 1: screen column 2 scrolls by 32 pixels
  p->vram[0x1800 + 32 + 3] = 0x2005;    // row 1, column 3: screen column 4 reads row 5 on
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 12);
    EXPECT_EQ(px(17, 0), rgb(p->cgram[7]));
    // Output row r is line r + 1: the per-pixel renderer reads row line + 5, the span
    // renderer line + 6.
    for (int r = 0; r < 12; r++) {
      int row = flags ? r + 7 : r + 6;
      EXPECT_EQ(px(35, r), rgb(p->cgram[(row & 7) + 1])) << "row " << r;
    }
  }
}

TEST_F(PpuBackgrounds, Modes5And6HighResolutionSampleOddColumns) {
  p->tm = 0x01;
  p->bgsc[0] = 0x10;
  p->bg12nba = 0x02;
  solid_tile(0x2000, 1, 4, 1);
  solid_tile(0x2000, 2, 4, 2);
  map(0, 0, 0, 0x0001);  // 16 hi-res pixels wide: characters 1 and 2 side by side
  for (uint8_t mode : {5, 6}) {
    SCOPED_TRACE(mode);
    p->bgmode = mode;
    render(kPpuRenderNew, 2);  // modes 4-6 always use the per-pixel renderer
    // Screen x shows hi-res column 2x + 1: x 0-3 -> columns 1-7 (character 1), x 4-7 -> 9-15.
    for (int x = 0; x < 8; x++) EXPECT_EQ(px(x, 0), rgb(p->cgram[x < 4 ? 1 : 2])) << x;
  }
}

TEST_F(PpuBackgrounds, Mode4OffsetEntryChoosesDirection) {
  p->bgmode = 4;
  p->tm = 0x01;
  p->bgsc[0] = 0x10;
  p->bgsc[2] = 0x18;
  p->bg12nba = 0x02;
  p->vscroll[2] = 0;
  p->hscroll[2] = 0;
  solid_tile(0x2000, 1, 8, 40);
  solid_tile(0x2000, 2, 8, 41);
  map(0, 5, 0, 0x0001);
  map(0, 2, 3, 0x0002);
  p->vram[0x1800 + 1] = 0x2000 | 24;           // screen column 2: horizontal, +24 pixels -> map column 5
  p->vram[0x1800 + 2] = 0x8000 | 0x2000 | 23;  // screen column 3: vertical, row = line + 23
  map(0, 3, 3, 0x0002);
  render(0, 4);
  EXPECT_EQ(px(18, 0), rgb(p->cgram[40]));
  // Output row 0 is line 1: 1 + 23 = 24 -> map row 3.
  EXPECT_EQ(px(26, 0), rgb(p->cgram[41]));
}

}  // namespace
