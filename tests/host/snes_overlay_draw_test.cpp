// Overlay drawing: glyph choice, clipping, outlines, the alpha blend of the panel
// blit and the aspect-keeping fit.
#include "host/snes_overlay_draw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Image = std::vector<uint32_t>;

TEST(OverlayDraw, TextIsCaseBlindAndUnknownBytesDrawAsQuestionMarks) {
  Image a(64 * 8), b(64 * 8), q(8 * 8), c(8 * 8);
  snes_ovl_draw_text(a.data(), 64, 8, 0, 0, "save", 0xFFFFFFFF, 1);
  snes_ovl_draw_text(b.data(), 64, 8, 0, 0, "SAVE", 0xFFFFFFFF, 1);
  EXPECT_EQ(a, b);
  snes_ovl_draw_char(q.data(), 8, 8, 0, 0, '?', 1, 1);
  for (char ch : {'[', '~', '\x7f'}) {
    SCOPED_TRACE(ch);
    std::fill(c.begin(), c.end(), 0);
    snes_ovl_draw_char(c.data(), 8, 8, 0, 0, ch, 1, 1);
    EXPECT_EQ(c, q);
  }
  snes_ovl_draw_text(a.data(), 64, 8, 0, 0, nullptr, 0, 1);  // null text draws nothing
}

TEST(OverlayDraw, ShapesClipToTheImage) {
  Image img(10 * 10, 0);
  snes_ovl_fill_rect(img.data(), 10, 10, -5, -5, 7, 7, 1);  // partly outside: 2 x 2 drawn
  int n = 0;
  for (uint32_t p : img) n += p == 1;
  EXPECT_EQ(n, 4);
  snes_ovl_fill_rect(img.data(), 10, 10, 20, 20, 5, 5, 2);  // wholly outside: nothing
  for (uint32_t p : img) EXPECT_NE(p, 2u);
  Image row(10 * 10, 0), col(10 * 10, 0);
  snes_ovl_stroke_rect(row.data(), 10, 10, 1, 1, 5, 1, 3);
  snes_ovl_stroke_rect(col.data(), 10, 10, 1, 1, 1, 5, 3);
  int rn = 0, cn = 0;
  for (int i = 0; i < 100; i++) {
    rn += row[i] == 3;
    cn += col[i] == 3;
  }
  EXPECT_EQ(rn, 5);
  EXPECT_EQ(cn, 5);
  EXPECT_EQ(row[1 * 10 + 5], 3u);
  EXPECT_EQ(col[5 * 10 + 1], 3u);
}

TEST(OverlayDraw, PanelBlitBlendsByAlpha) {
  struct Case {
    uint32_t panel, under, want;
  } cases[] = {
      {0x80FF4020u, 0xFF000000u, 0xFF000000u | (0xFF * 128 / 255) << 16 | (0x40 * 128 / 255) << 8 | (0x20 * 128 / 255)},
      {0x00FFFFFFu, 0x12345678u, 0x12345678u},
      {0xFF102030u, 0x12345678u, 0xFF102030u},
  };
  for (const Case &c : cases) {
    uint32_t dst = c.under;
    snes_ovl_blit_panel_rect(&dst, 4, 1, 1, &c.panel, 1, 1, 0, 0, 1, 1);
    EXPECT_EQ(dst, c.want);
  }
}

TEST(OverlayDraw, PanelFitKeepsTheAspectCentred) {
  Image panel(512 * 448, 0xFFFFFFFFu);
  struct Case {
    int w, h, x0, x1;  // first and last white column on row 100
  } cases[] = {{256, 224, 0, 255}, {400, 224, 72, 327}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.w);
    Image dst((size_t)c.w * c.h, 0);
    snes_ovl_blit_panel(dst.data(), c.w * 4, c.w, c.h, panel.data(), 512, 448);
    const uint32_t *row = dst.data() + 100 * c.w;
    int first = -1, last = -1;
    for (int x = 0; x < c.w; x++) {
      if (row[x]) {
        if (first < 0) first = x;
        last = x;
      }
    }
    EXPECT_EQ(first, c.x0);
    EXPECT_EQ(last, c.x1);
    EXPECT_NE(dst[(size_t)(c.h - 1) * c.w + c.x0], 0u);  // full height
  }
}

TEST(OverlayDraw, UpscaleIsNearestNeighbour) {
  const uint32_t src[4] = {1, 2, 3, 4};
  Image dst(4 * 4);
  snes_ovl_upscale_frame(dst.data(), 16, 4, 4, src, 8, 2, 2);
  EXPECT_EQ(dst, (Image{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

}  // namespace
