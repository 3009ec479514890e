// Sprites of the picture unit: sizes and flips, priorities against backgrounds,
// the order between sprites, the 32-sprite and 34-sliver limits with their flags,
// priority rotation, name tables, interlace, X decoding and extra host objects.
#include <gtest/gtest.h>

#include "console/ppu.h"
#include "console/ppu_fixture.h"
#include "console/ppu_render.h"

using namespace ppufix;

namespace {

class PpuSprites : public PpuFixture {
 protected:
  void SetUp() override {
    PpuFixture::SetUp();
    hide_sprites();
    for (int i = 0; i < 256; i++) p->cgram[i] = bgr((i * 5) & 31, i & 31, (i >> 3) & 31);
    p->cgram[0] = bgr(2, 2, 2);
    p->bgmode = 1;
    p->tm = 0x10;
  }
  uint32_t obj(int palette, int value) const { return rgb(p->cgram[0x80 + palette * 16 + value]); }
  uint32_t backdrop() const { return rgb(p->cgram[0]); }
};

TEST_F(PpuSprites, SizesAndFlips) {
  p->obsel = 0x60;  // 16x16 small, 32x32 large, characters at $0000
  solid_tile(0, 0x00, 4, 1);
  solid_tile(0, 0x01, 4, 2);
  solid_tile(0, 0x10, 4, 3);
  solid_tile(0, 0x11, 4, 4);
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 4; c++) solid_tile(0, (unsigned)(0x20 + r * 16 + c), 4, 5);
  solid_tile(0, 0x53, 4, 6);
  sprite(0, 0, 0, 0x00, 0x00);         // 16x16: tiles 00 01 / 10 11
  sprite(1, 32, 0, 0x20, 0x00, true);  // 32x32 from tile 20
  sprite(2, 80, 0, 0x00, 0x40);        // horizontal flip
  sprite(3, 112, 0, 0x00, 0x80);       // vertical flip
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 40);
    EXPECT_EQ(px(3, 3), obj(0, 1));
    EXPECT_EQ(px(11, 3), obj(0, 2));
    EXPECT_EQ(px(3, 11), obj(0, 3));
    EXPECT_EQ(px(11, 11), obj(0, 4));
    EXPECT_EQ(px(3, 16), backdrop());  // 16 lines tall
    EXPECT_EQ(px(32 + 3, 30), obj(0, 5));
    EXPECT_EQ(px(32 + 24 + 3, 24 + 3), obj(0, 6));  // column 3, row 3 of the large sprite
    EXPECT_EQ(px(32, 31), obj(0, 5));
    EXPECT_EQ(px(32 + 32, 3), backdrop());
    EXPECT_EQ(px(80 + 3, 3), obj(0, 2));  // flipped: tile 01 on the left
    EXPECT_EQ(px(80 + 11, 3), obj(0, 1));
    EXPECT_EQ(px(112 + 3, 3), obj(0, 3));  // flipped: tile 10 on top
    EXPECT_EQ(px(112 + 3, 11), obj(0, 1));
  }
}

TEST_F(PpuSprites, PrioritiesAgainstBackground) {
  p->tm = 0x11;
  p->bgsc[0] = 0x10;
  p->bg12nba = 0x02;
  solid_tile(0x2000, 1, 4, 1);
  for (int c = 0; c < 8; c++) map(0, c, 0, 0x2001);   // BG1 high at x 0-63
  for (int c = 8; c < 16; c++) map(0, c, 0, 0x0001);  // BG1 low at x 64-127
  solid_tile(0, 1, 4, 7);
  for (int prio = 0; prio < 4; prio++) {
    sprite(prio, prio * 16, 0, 1, (uint8_t)(prio << 4));
    sprite(4 + prio, 64 + prio * 16, 0, 1, (uint8_t)(prio << 4));
  }
  // Mode 1: sprite 3 > BG1 high > sprite 2 > BG1 low > sprite 1 > sprite 0.
  const bool over_high[4] = {false, false, false, true}, over_low[4] = {false, false, true, true};
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 4);
    for (int prio = 0; prio < 4; prio++) {
      EXPECT_EQ(px(prio * 16 + 2, 2), over_high[prio] ? obj(0, 7) : rgb(p->cgram[1])) << prio;
      EXPECT_EQ(px(64 + prio * 16 + 2, 2), over_low[prio] ? obj(0, 7) : rgb(p->cgram[1])) << prio;
    }
  }
}

// Sprites are not sorted by priority among themselves: the first sprite in OAM wins
// the pixel, and its own priority then decides against the backgrounds.
TEST_F(PpuSprites, FirstSpriteWinsThePixel) {
  p->tm = 0x11;
  p->bgsc[0] = 0x10;
  p->bg12nba = 0x02;
  solid_tile(0x2000, 1, 4, 1);
  map(0, 1, 0, 0x0001);  // BG1 low at x 8-15
  solid_tile(0, 1, 4, 7);
  sprite(0, 0, 0, 1, 0x02);  // palette 1, priority 0
  sprite(1, 0, 0, 1, 0x34);  // palette 2, priority 3, behind sprite 0
  sprite(2, 8, 0, 1, 0x02);  // priority 0 under BG1 low ...
  sprite(3, 8, 0, 1, 0x34);  // ... although sprite 3 would be in front
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 4);
    EXPECT_EQ(px(2, 2), obj(1, 7));
    EXPECT_EQ(px(10, 2), rgb(p->cgram[1]));
  }
}

TEST_F(PpuSprites, RangeLimitOf32SpritesPerLine) {
  solid_tile(0, 1, 4, 3);
  for (int n = 0; n < 33; n++) sprite(n, n * 7, 0, 1, 0);
  sprite(40, 300, 0, 1, 0);  // off the picture: not counted
  struct Case {
    const char *name;
    uint32_t flags;
    bool last_shown;
    uint8_t status;
  } cases[] = {{"per-pixel", 0, false, 0x41},
               {"span", kPpuRenderNew, false, 0x41},
               {"no limit", kPpuRenderNoSpriteLimit, true, 0x01}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    render(c.flags, 2);
    EXPECT_EQ(px(31 * 7 + 1, 0), obj(0, 3));
    EXPECT_EQ(px(32 * 7 + 5, 0), c.last_shown ? obj(0, 3) : backdrop());
    EXPECT_EQ(ppu_read(p, 0x3E), c.status);
  }
  ppu_runLine(p, 0);  // a new frame clears the flags
  EXPECT_EQ(ppu_read(p, 0x3E), 0x01);
}

TEST_F(PpuSprites, TimeLimitOf34SliversDropsFirstSprites) {
  p->obsel = 0x60;  // 16x16: two slivers each
  for (unsigned t : {0x00u, 0x01u, 0x10u, 0x11u}) solid_tile(0, t, 4, 3);
  for (int n = 0; n < 18; n++) sprite(n, n * 14, 0, 0, 0);
  for (uint32_t flags : {0u, (uint32_t)kPpuRenderNew}) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 2);
    // Drawing runs from sprite 17 down: sprites 17..1 use 34 slivers, sprite 0 gets none.
    EXPECT_EQ(px(3, 0), backdrop());
    EXPECT_EQ(px(14 + 3, 0), obj(0, 3));
    EXPECT_EQ(ppu_read(p, 0x3E), 0x81);
  }
  render(kPpuRenderNoSpriteLimit, 2);
  EXPECT_EQ(px(3, 0), obj(0, 3));
  EXPECT_EQ(ppu_read(p, 0x3E), 0x01);
}

TEST_F(PpuSprites, PriorityRotationChangesTheFirstSprite) {
  solid_tile(0, 1, 4, 3);
  sprite(16, 0, 0, 1, 0x02);  // palette 1
  sprite(17, 0, 0, 1, 0x04);  // palette 2
  struct Case {
    const char *name;
    uint8_t oamaddl, oamaddh;
    int palette;
  } cases[] = {{"no rotation", 0x22, 0x00, 1}, {"from sprite 16", 0x21, 0x80, 1}, {"from sprite 17", 0x22, 0x80, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    p->oamaddl = c.oamaddl;
    p->oamaddh = c.oamaddh;
    render(0, 2);
    EXPECT_EQ(px(2, 0), obj(c.palette, 3));
  }
}

TEST_F(PpuSprites, TileNumbersWrapWithinTheirNameTable) {
  p->obsel = 0x60;  // 16x16, name base $0000, second table at $1000
  solid_tile(0, 0xFF, 4, 1);
  solid_tile(0, 0xF0, 4, 2);
  solid_tile(0, 0x0F, 4, 3);
  solid_tile(0, 0x00, 4, 4);
  solid_tile(0, 0x10F, 4, 5);  // where an unwrapped tile number would land
  sprite(0, 0, 0, 0xFF, 0x00);
  // Second name table: obsel gap 1 -> $2000.
  solid_tile(0x2000, 0x01, 4, 6);
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    p->obsel = 0x60;
    sprite(1, 64, 0, 0x01, 0x00);
    render(flags, 20);
    EXPECT_EQ(px(3, 3), obj(0, 1));
    EXPECT_EQ(px(11, 3), obj(0, 2));  // column 1: low nibble wraps, F -> 0
    EXPECT_EQ(px(3, 11), obj(0, 3));  // row 1: $F0 + $10 wraps to $00
    EXPECT_EQ(px(11, 11), obj(0, 4));
    p->obsel = 0x68;
    sprite(1, 64, 0, 0x01, 0x01);  // name select
    render(flags, 4);
    EXPECT_EQ(px(64 + 3, 3), obj(0, 6));
  }
}

TEST_F(PpuSprites, PartlyLeftOfTheScreen) {
  uint8_t cols[8][8];
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) cols[r][c] = (uint8_t)(c + 1);
  put_tile(0, 1, 4, cols);
  sprite(0, 0x1FC, 0, 1, 0x00);  // X = -4
  sprite(1, 0x1FC, 8, 1, 0x40);  // X = -4, flipped
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 12);
    for (int x = 0; x < 4; x++) {
      EXPECT_EQ(px(x, 0), obj(0, x + 5));
      EXPECT_EQ(px(x, 8), obj(0, 4 - x));
    }
    EXPECT_EQ(px(4, 0), backdrop());
  }
}

TEST_F(PpuSprites, InterlaceShowsAlternateRowsPerField) {
  p->obsel = 0x60;
  p->setini = 0x02;
  uint8_t top[8][8], bottom[8][8];
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) top[r][c] = (uint8_t)(r + 1), bottom[r][c] = (uint8_t)(r + 8);
  put_tile(0, 0x00, 4, top);
  put_tile(0, 0x01, 4, top);
  put_tile(0, 0x10, 4, bottom);
  put_tile(0, 0x11, 4, bottom);
  sprite(0, 0, 0, 0x00, 0x00);
  for (int field = 0; field < 2; field++) {
    SCOPED_TRACE(field);
    render(0, 10);
    int odd = 1 - p->even_frame;
    for (int y = 0; y < 8; y++) {
      int row = 2 * y + odd;
      EXPECT_EQ(px(2, y), obj(0, row < 8 ? row + 1 : row)) << y;
    }
    EXPECT_EQ(px(2, 8), backdrop());
  }
}

TEST(PpuSpriteX, DecodesNineBitPositions) {
  Ppu *p = ppu_init();
  struct Case {
    const char *name;
    int x9;
    uint16_t extra_right;
    bool right_hints, hinted;
    int expect;
  } cases[] = {
      {"on screen", 100, 0, false, false, 100},
      {"wraps to the left", 300, 0, false, false, -212},
      {"right margin wide enough", 300, 64, false, false, 300},
      {"right margin too narrow", 300, 32, false, false, -212},
      {"right hints, unhinted", 260, 64, true, false, -252},
      {"right hints, hinted", 260, 64, true, true, 260},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    p->oam[10] = (uint16_t)(c.x9 & 0xFF);
    p->oam_high[1] = (uint8_t)(((c.x9 >> 8) & 1) << 2);  // sprite 5: bits 2-3 of byte 1
    p->extra_right = c.extra_right;
    p->oam_right_hints_on = c.right_hints;
    p->oam_right_hints[0] = c.hinted ? 0x20 : 0;
    EXPECT_EQ(PpuDecodeOamX(p, 10), c.expect);
  }
  // A game-supplied X wins while its low nine bits match the OAM X.
  p->extra_right = 0;
  p->oam_right_hints_on = 0;
  p->oam[10] = 0xF0;
  p->oam_high[1] = 0x04;  // X9 = $1F0
  p->oam_full_x_on = 1;
  p->oam_full_x[5] = -16;  // $1F0 in nine bits
  p->oam_full_x_valid[0] = 0x20;
  EXPECT_EQ(PpuDecodeOamX(p, 10), -16);
  p->oam_full_x[5] = 496;
  EXPECT_EQ(PpuDecodeOamX(p, 10), 496);
  p->oam_full_x[5] = 40;  // does not match: the OAM X decides
  EXPECT_EQ(PpuDecodeOamX(p, 10), -16);
  ppu_free(p);
}

TEST_F(PpuSprites, ExtraObjectsSortBetweenSpriteRanks) {
  solid_tile(0, 1, 4, 3);
  sprite(0, 0, 0, 1, 0x00);
  sprite(1, 8, 0, 1, 0x00);
  int16_t pixels[16];
  for (int i = 0; i < 16; i++) pixels[i] = (int16_t)(0x8000 | bgr(31, 0, 31));
  PpuExtraObject e = {};
  e.x = 0;
  e.y = 0;
  e.width = 16;
  e.height = 1;
  e.stride = 16;
  e.priority = 3;
  e.order = 0;
  e.depth = 1;
  e.pixels = pixels;
  p->extra_objects = &e;
  p->extra_object_count = 1;
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 2);
    EXPECT_EQ(px(2, 0), obj(0, 3));             // sprite of rank 0 stays in front
    EXPECT_EQ(px(10, 0), rgb(bgr(31, 0, 31)));  // rank 1 is behind the object
    EXPECT_EQ(px(10, 1), obj(0, 3));            // one row tall
    EXPECT_EQ(px(16, 0), backdrop());
  }
}

}  // namespace
