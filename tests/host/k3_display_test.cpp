// Display geometry of this game: frame widths for window shapes, the presented size,
// viewports (fractional with gap absorption, integer with its fallback), the stage
// scroll expansion and the scenes that keep the native frame.
#include "host/k3_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/snes.h"

namespace {

TEST(K3Display, FrameWidthFillsTheDrawableShape) {
  struct Case {
    const char *name;
    int w, h;
    bool wide;
    int expect;
  };
  const Case cases[] = {
      {"16:9", 1920, 1080, true, 342},     {"4:3", 640, 480, true, 256},
      {"21:9", 2560, 1080, true, 456},     {"very wide", 10000, 100, true, 800},
      {"portrait", 1080, 1920, true, 256}, {"wide off", 1920, 1080, false, 256},
      {"no drawable", 0, 0, true, 256},    {"odd result rounds up", 1000, 601, true, 320},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(K3Display_ComputeFrameWidth(c.w, c.h, c.wide), c.expect);
  }
}

TEST(K3Display, PresentationSizeAndWindowBase) {
  int w = 0, h = 0;
  K3Display_ComputePresentationSize(256, 224, &w, &h);
  EXPECT_EQ(w, 299);
  EXPECT_EQ(h, 224);
  K3Display_ComputePresentationSize(0, 0, &w, &h);
  EXPECT_EQ(w, 299);
  EXPECT_EQ(h, 224);
  K3Display_ComputePresentationSize(342, 224, &w, &h);
  EXPECT_EQ(w, 399);
  w = h = -1;
  K3Display_ComputePresentationSize(256, 224, &w, nullptr);
  EXPECT_EQ(w, -1);  // nothing written without both outputs

  EXPECT_EQ(K3Display_GetWindowBaseWidth(256), 320);
  EXPECT_EQ(K3Display_GetWindowBaseWidth(342), 428);
  EXPECT_EQ(K3Display_GetWindowBaseWidth(0), 320);
  EXPECT_EQ(K3Display_GetWindowBaseHeight(), 240);
}

TEST(K3Display, ViewportFitsTheFrame) {
  struct Case {
    const char *name;
    int fw, fh, dw, dh;
    bool fill, integer;
    K3Viewport expect;
  };
  const Case cases[] = {
      {"fill takes the whole drawable", 256, 224, 800, 600, true, false, {0, 0, 800, 600}},
      {"no frame takes the whole drawable", 0, 224, 800, 600, false, false, {0, 0, 800, 600}},
      {"pillarbox at 1080p", 256, 224, 1920, 1080, false, false, {240, 0, 1440, 1080}},
      {"one column of slack is stretched over", 256, 224, 1441, 1080, false, false, {0, 0, 1441, 1080}},
      {"letterbox", 256, 224, 1000, 1000, false, false, {0, 125, 1000, 750}},
      {"integer scale", 256, 224, 1920, 1080, false, true, {362, 92, 1195, 896}},
      {"integer scale falls back below 1x", 256, 224, 200, 100, false, true, {33, 0, 133, 100}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    K3Viewport v = {-1, -1, -1, -1};
    ASSERT_EQ(K3Display_ComputeViewport(c.fw, c.fh, c.dw, c.dh, c.fill, c.integer, &v), &v);
    EXPECT_EQ(v.x, c.expect.x);
    EXPECT_EQ(v.y, c.expect.y);
    EXPECT_EQ(v.width, c.expect.width);
    EXPECT_EQ(v.height, c.expect.height);
  }
  EXPECT_EQ(K3Display_ComputeViewport(256, 224, 100, 100, false, false, nullptr), nullptr);
}

TEST(K3Display, StageScrollTakesTheNearestValue) {
  EXPECT_EQ(K3Display_ExpandStageScroll(0x12F0, 0x05), 0x1305);
  EXPECT_EQ(K3Display_ExpandStageScroll(0x1205, 0xF0), 0x11F0);
  EXPECT_EQ(K3Display_ExpandStageScroll(0x1280, 0x00), 0x1200);  // 128 below stays in the page
  EXPECT_EQ(K3Display_ExpandStageScroll(0x0010, 0xF0), 0xFFF0);  // wraps below zero
}

TEST(K3Display, NativeFrameScenes) {
  std::vector<uint8_t> wram(0x20000);
  Snes snes = {};
  snes.wram = wram.data();
  Snes *saved = g_snes;
  g_snes = &snes;
  struct Case {
    const char *name;
    uint8_t mode, d2, stage, area;
    bool expect;
  };
  const Case cases[] = {
      {"mode 6 with $D2 = 0", 6, 0, 0, 0, true},
      {"mode 6 with $D2 = 1 keeps the wide frame", 6, 1, 0, 0, false},
      {"mode 4 stage 12 area 3", 4, 0, 12, 3, true},
      {"mode 4 stage 12 area 8", 4, 0, 12, 8, true},
      {"mode 4 stage 12 area 9", 4, 0, 12, 9, false},
      {"mode 4 stage 11 area 5", 4, 0, 11, 5, false},
      {"other mode", 2, 0, 12, 5, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    wram[0x00D1] = c.mode;
    wram[0x00D2] = c.d2;
    wram[0x1FAE] = c.stage;
    wram[0x1FB5] = c.area;
    EXPECT_EQ(K3UseNativeFrame(), c.expect);
  }
  g_snes = nullptr;
  EXPECT_FALSE(K3UseNativeFrame());
  g_snes = saved;
}

}  // namespace
