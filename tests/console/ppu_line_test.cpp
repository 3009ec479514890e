// The line renderer against the per-pixel renderer: with no extra space both draw
// the same picture of a busy register state in every BG mode the line renderer
// draws (four layers of varied tiles, sprites of every priority, colour math with
// the sub screen, a colour window), plus the differences the two keep on purpose,
// and tiles drawn to the last column of the line buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "console/ppu.h"
#include "console/ppu_fixture.h"
#include "console/ppu_widescreen.h"

using namespace ppufix;

namespace {

uint32_t s_seed;
uint32_t next_random() {
  s_seed = s_seed * 1103515245u + 12345u;
  return s_seed >> 8;
}

// A busy picture: random VRAM, tilemaps, CGRAM and OAM; BG maps at $4000-$4C00,
// characters at $0000-$3000, sprites (16/32) at $6000.
void busy_fixture(Ppu *p, uint8_t bgmode, uint32_t seed) {
  s_seed = seed;
  for (int i = 0; i < 0x8000; i++) p->vram[i] = (uint16_t)next_random();
  for (int i = 0; i < 256; i++) p->cgram[i] = (uint16_t)(next_random() & 0x7FFF);
  p->inidisp = 0x0F;
  p->bgmode = bgmode;
  for (int n = 0; n < 4; n++) {
    p->bgsc[n] = (uint8_t)(0x40 + 4 * n);
    p->hscroll[n] = (uint16_t)(n * 37 + 5);
    p->vscroll[n] = (uint16_t)(n * 11 + 3);
  }
  p->bg12nba = 0x10;
  p->bg34nba = 0x32;
  p->obsel = 0x03 << 5 | 0x03;
  for (int s = 0; s < 128; s++) {
    p->oam[2 * s] = (uint16_t)((next_random() & 0xFF) | (next_random() % 224) << 8);
    p->oam[2 * s + 1] = (uint16_t)(next_random() & 0xFFFF);
  }
  for (int i = 0; i < 32; i++) p->oam_high[i] = (uint8_t)(next_random() & 0xAA);
  p->tm = 0x1F;
  p->ts = 0x0F;
  p->cgwsel = 0x12;   // add the sub screen inside the colour window
  p->cgadsub = 0x2F;  // add on BG1-BG4 and the backdrop
  p->wobjsel = 0x20;
  p->window[0] = 40;
  p->window[1] = 200;
  p->fixed_color = 0x1084;
  // Mode 7: a gentle rotation around the picture's centre.
  p->m7matrix[0] = 0x00F0;
  p->m7matrix[1] = 0x0030;
  p->m7matrix[2] = -0x0030;
  p->m7matrix[3] = 0x00F0;
  p->m7_center_x = 128;
  p->m7_center_y = 112;
}

std::vector<uint32_t> draw(Ppu *p, uint32_t flags) {
  std::vector<uint32_t> frame(256 * 240, 0xDEADBEEF);
  PpuBeginDrawing(p, frame.data(), 1024, flags);
  for (int line = 0; line <= 224; line++) ppu_runLine(p, line);
  return frame;
}

int first_difference(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
  for (size_t i = 0; i < 256 * 224; i++)
    if (a[i] != b[i]) return (int)i;
  return -1;
}

TEST(PpuLineRenderer, MatchesThePerPixelRendererWithoutExtraSpace) {
  struct Case {
    const char *name;
    uint8_t bgmode;
    uint8_t cgwsel, cgadsub;
  };
  const Case cases[] = {
      {"mode 0", 0x00, 0x12, 0x2F},
      {"mode 0, BG4 alone takes colour math", 0x00, 0x12, 0x08},
      {"mode 0, BG2 alone takes colour math", 0x00, 0x02, 0x02},
      {"mode 1", 0x01, 0x12, 0x2F},
      {"mode 1, BG3 priority", 0x09, 0x12, 0x2F},
      {"mode 1, 16x16 tiles", 0x31, 0x02, 0xA3},
      {"mode 2", 0x02, 0x12, 0x23},
      {"mode 3", 0x03, 0x12, 0x23},
      {"mode 3, direct colour", 0x03, 0x13, 0x23},
      {"mode 7", 0x07, 0x12, 0x21},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Ppu *p = ppu_init();
    ASSERT_NE(p, nullptr);
    busy_fixture(p, c.bgmode, 777u + c.bgmode);
    p->cgwsel = c.cgwsel;
    p->cgadsub = c.cgadsub;
    if ((c.bgmode & 7) == 2) {
      // Offset-per-tile: horizontal entries only (the renderers read vertical entries
      // differently, see the test below).
      for (int i = 0; i < 0x400; i++) p->vram[0x4800 + i] &= 0x9FFF;
      for (int col = 0; col < 32; col++) p->vram[0x4800 + col] |= (col & 1) ? 0x2000 : 0x4000;
      p->vscroll[2] = 7;   // horizontal entries in BG3 row 0, vertical ones in row 1
      p->hscroll[2] = 80;  // BG3 fine scroll 0: both read the entry of the tile column before
    }
    std::vector<uint32_t> legacy = draw(p, 0);
    std::vector<uint32_t> span = draw(p, kPpuRenderNew);
    int d = first_difference(legacy, span);
    EXPECT_EQ(d, -1) << "x=" << d % 256 << " y=" << d / 256 << " per-pixel " << std::hex << legacy[d] << " line "
                     << span[d];
    ppu_free(p);
  }
}

// Where the two renderers differ on purpose, each with a fixture that shows it.
TEST(PpuLineRenderer, NamedDifferencesFromThePerPixelRenderer) {
  struct Case {
    const char *name;
    uint8_t bgmode, cgwsel;
    bool vertical_entries;
  };
  const Case cases[] = {
      // The line renderer draws the mode-7 plane's pixel as a CGRAM index.
      {"mode-7 direct colour", 0x07, 0x03, false},
      // The line renderer replaces the vertical scroll by entry + 1, the per-pixel
      // renderer by entry + line.
      {"mode-2 vertical offsets", 0x02, 0x02, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Ppu *p = ppu_init();
    ASSERT_NE(p, nullptr);
    busy_fixture(p, c.bgmode, 4242u);
    p->cgwsel = c.cgwsel;
    p->cgadsub = 0x21;
    if (c.vertical_entries) {
      for (int i = 0; i < 0x400; i++) p->vram[0x4800 + i] &= 0x9FFF;
      for (int col = 0; col < 32; col++) p->vram[0x4800 + 32 + col] = (uint16_t)(0x2000 | (col * 13));
      p->vscroll[2] = 7;
      p->hscroll[2] = 80;
    }
    std::vector<uint32_t> legacy = draw(p, 0);
    std::vector<uint32_t> span = draw(p, kPpuRenderNew);
    EXPECT_NE(first_difference(legacy, span), -1);
    ppu_free(p);
  }
}

// A view anchored to the left with the widest right margin: the layer's spans end at
// the last column of the line buffer (x = 799), where the final partial group of
// eight pixels cannot be written as a whole. Tiles of columns 0-3 in colour 1 and
// 4-7 in colour 2, scrolled by 3, in 2 and 4 bits per pixel.
TEST(PpuLineRenderer, TilesReachTheLastColumnOfTheLineBuffer) {
  struct Case {
    const char *name;
    uint8_t bgmode;
    int tile_words;
  };
  const Case cases[] = {{"mode 0, 2 bits", 0x00, 8}, {"mode 1, 4 bits", 0x01, 16}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Ppu *p = ppu_init();
    ASSERT_NE(p, nullptr);
    PpuSetExtraSpace(p, kPpuMaxExtra);
    PpuSetWidescreenViewAnchor(p, 1);
    PpuSetExtraSideSpace(p, 0, 2 * kPpuMaxExtra, 0);
    ASSERT_EQ(p->render_extent_left, 0);
    ASSERT_EQ(PpuFrameRowPixels(p), 800);
    p->inidisp = 0x0F;
    p->bgmode = c.bgmode;
    p->bgsc[0] = 0x41;  // 64x32 map at $4000
    p->bg12nba = 0x00;
    for (int i = 0; i < 0x800; i++) p->vram[0x4000 + i] = 1;
    for (int row = 0; row < 8; row++) p->vram[c.tile_words + row] = 0x0FF0;  // plane 0: columns 0-3, plane 1: 4-7
    p->hscroll[0] = 3;
    p->cgram[0] = bgr(0, 0, 8);
    p->cgram[1] = bgr(31, 0, 0);
    p->cgram[2] = bgr(0, 31, 0);
    p->tm = 0x01;
    std::vector<uint32_t> frame(800 * 240, 0xDEADBEEF);
    PpuBeginDrawing(p, frame.data(), 800 * 4, kPpuRenderNew);
    for (int line = 0; line <= 4; line++) ppu_runLine(p, line);
    int wrong = -1;
    for (int x = 0; x < 800 && wrong < 0; x++)
      if (frame[800 * 2 + x] != rgb(p->cgram[((x + 3) & 7) < 4 ? 1 : 2])) wrong = x;
    EXPECT_EQ(wrong, -1) << std::hex << frame[800 * 2 + wrong];
    ppu_free(p);
  }
}

}  // namespace
