// Mode 7: the plane with the identity matrix, wrap and the outside rules, flips,
// rotation, sprites against the plane, the extended background, and the
// high-definition surface.
#include <gtest/gtest.h>

#include <string>

#include "console/ppu.h"
#include "console/ppu_fixture.h"

using namespace ppufix;

namespace {

class PpuMode7 : public PpuFixture {
 protected:
  void SetUp() override {
    PpuFixture::SetUp();
    hide_sprites();
    p->bgmode = 7;
    p->tm = 0x01;
    p->m7matrix[0] = p->m7matrix[3] = 0x100;
    // Character 0: pixel 200 + column; character 1: 1 + column + 8 x row; character 2: 100.
    for (int r = 0; r < 8; r++)
      for (int c = 0; c < 8; c++) {
        plane_char(0, c, r, (uint8_t)(200 + c));
        plane_char(1, c, r, (uint8_t)(1 + c + 8 * r));
        plane_char(2, c, r, 100);
      }
    plane_map(0, 0, 1);
    plane_map(1, 0, 2);
    for (int i = 0; i < 256; i++) p->cgram[i] = bgr(i & 31, (i >> 2) & 31, (i >> 3) & 31);
    p->cgram[0] = bgr(0, 0, 9);
  }
  void plane_char(int t, int c, int r, uint8_t v) {
    uint16_t &w = p->vram[t * 64 + r * 8 + c];
    w = (uint16_t)((w & 0x00FF) | v << 8);
  }
  void plane_map(int tx, int ty, uint8_t t) {
    uint16_t &w = p->vram[ty * 128 + tx];
    w = (uint16_t)((w & 0xFF00) | t);
  }
  uint32_t col(int index) const { return rgb(p->cgram[index]); }
  // Plane pixel at (x, y) of this fixture's plane (8x8 characters 1 and 2 at its corner).
  int plane(int x, int y) const {
    x &= 1023, y &= 1023;
    if (y < 8 && x < 8) return 1 + x + 8 * y;
    if (y < 8 && x < 16) return 100;
    return 200 + (x & 7);
  }
};

TEST_F(PpuMode7, IdentityShowsThePlaneRowOfEachLine) {
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 10);
    // Output row y is line y + 1, which shows plane row y + 1.
    for (int y = 0; y < 10; y++)
      for (int x = 0; x < 24; x++) ASSERT_EQ(px(x, y), col(plane(x, y + 1))) << "x=" << x << " y=" << y;
  }
}

TEST_F(PpuMode7, OutsideThePlane) {
  p->m7_hofs = 1016;  // screen x 8 reaches plane column 1024
  struct Case {
    const char *name;
    uint8_t m7sel;
    int x8;  // expected index at screen x 8, row 0 (plane row 1); -1 = backdrop
  } cases[] = {{"wraps", 0x00, plane(0, 1)}, {"transparent", 0x80, -1}, {"character 0", 0xC0, 200}};
  for (const Case &c : cases) {
    for (uint32_t flags : kBothRenderers) {
      SCOPED_TRACE(std::string(c.name) + ", " + renderer_name(flags));
      p->m7sel = c.m7sel;
      render(flags, 2);
      EXPECT_EQ(px(7, 0), col(plane(1023, 1)));
      EXPECT_EQ(px(8, 0), c.x8 < 0 ? col(0) : col(c.x8));
      EXPECT_EQ(px(11, 0), c.x8 < 0 ? col(0) : col(c.x8 + 3));
    }
  }
}

TEST_F(PpuMode7, FlipsAndRotation) {
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    p->m7sel = 0x01;  // horizontal flip: screen x 0 samples plane x 255
    render(flags, 2);
    EXPECT_EQ(px(0, 0), col(plane(255, 1)));
    EXPECT_EQ(px(250, 0), col(plane(5, 1)));
    p->m7sel = 0x02;  // vertical flip: line 1 samples plane row 254
    render(flags, 2);
    EXPECT_EQ(px(3, 0), col(plane(3, 254)));
    // A quarter turn: X = 256 x line, Y = -256 x screen x.
    p->m7sel = 0;
    p->m7matrix[0] = 0;
    p->m7matrix[1] = 0x100;
    p->m7matrix[2] = -0x100;
    p->m7matrix[3] = 0;
    render(flags, 6);
    for (int y = 0; y < 6; y++) {
      EXPECT_EQ(px(0, y), col(plane(y + 1, 0))) << y;
      EXPECT_EQ(px(1, y), col(plane(y + 1, -1))) << y;
    }
    p->m7matrix[0] = p->m7matrix[3] = 0x100;
    p->m7matrix[1] = p->m7matrix[2] = 0;
  }
}

TEST_F(PpuMode7, SpritePriorityZeroIsBehindThePlane) {
  p->tm = 0x11;
  p->obsel = 0x02;  // sprite characters at $4000, clear of the plane
  solid_tile(0x4000, 1, 4, 5);
  sprite(0, 0, 0, 1, 0x00);  // priority 0 over plane pixels
  sprite(1, 8, 0, 1, 0x10);  // priority 1
  for (uint32_t flags : kBothRenderers) {
    SCOPED_TRACE(renderer_name(flags));
    render(flags, 2);
    EXPECT_EQ(px(2, 0), col(plane(2, 1)));
    EXPECT_EQ(px(10, 0), col(0x85));
  }
}

TEST_F(PpuMode7, ExtendedBackgroundPriorityBit) {
  // BG2 of the extended mode: bit 7 of the plane pixel is its priority, bits 0-6 its colour.
  p->setini = 0x40;
  p->tm = 0x12;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) plane_char(3, c, r, (uint8_t)(c < 4 ? 0x85 : 0x05));
  plane_map(0, 0, 3);
  p->obsel = 0x02;
  solid_tile(0x4000, 1, 4, 6);
  sprite(0, 0, 0, 1, 0x10);   // priority 1: behind BG2's priority-1 pixels, in front of its priority-0 ones
  sprite(1, 16, 0, 1, 0x00);  // priority 0 over character 0, whose pixels (200+) all have bit 7 set
  render(0, 2);
  EXPECT_EQ(px(1, 0), col(5));
  EXPECT_EQ(px(5, 0), col(0x86));
  EXPECT_EQ(px(12, 0), col(100));  // character 2: priority 0, nothing in front
  EXPECT_EQ(px(17, 0), col(201 & 0x7F));
}

TEST_F(PpuMode7, HighDefinitionSurface) {
  // Zoom 2: the plane advances half a pixel per screen pixel. At scale 2, surface
  // column 2x + k samples plane column (x + k/2) / 2 and row (line + r/2) / 2.
  p->m7matrix[0] = p->m7matrix[3] = 0x80;
  std::vector<uint32_t> hd(512 * 2 * 16, 0xDEADBEEF);
  p->m7hd_pixels = hd.data();
  p->m7hd_pitch = 512 * 4;
  p->m7hd_width = 256;
  p->m7hd_height = 224;
  p->m7hd_scale = 2;
  render(kPpuRenderNew, 7);
  for (int line = 1; line <= 7; line++)
    for (int r = 0; r < 2; r++)
      for (int cx = 0; cx < 16; cx++) {
        int sample_x = cx / 4, sample_y = (2 * line + r) / 4;
        ASSERT_EQ(hd[(size_t)(2 * (line - 1) + r) * 512 + cx], col(plane(sample_x, sample_y)))
            << "line " << line << " r " << r << " column " << cx;
      }
  // Forced blank: an enlarged copy of the black host row.
  p->inidisp = 0x8F;
  render(kPpuRenderNew, 2);
  for (int cx = 0; cx < 512; cx += 37) EXPECT_EQ(hd[cx], 0u);
  p->m7hd_pixels = nullptr;
}

}  // namespace
