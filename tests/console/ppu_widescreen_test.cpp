// The picture unit's widescreen settings: extra space and its anchored split, the
// HUD and sprite setters, the surfaces, and the band setters with their refusals.
#include "console/ppu_widescreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/ppu.h"

namespace {

class PpuWidescreen : public testing::Test {
 protected:
  Ppu *p = nullptr;
  void SetUp() override { p = ppu_init(); }
  void TearDown() override { ppu_free(p); }
};

TEST_F(PpuWidescreen, ExtraSpaceAndSideSplit) {
  struct Case {
    const char *name;
    uint16_t extra;
    bool anchored;
    int left, right;
    int el, er, rl, rr;
  };
  const Case cases[] = {
      {"plain 300 clamps to 272", 300, false, 272, 272, 272, 272, 272, 272},
      {"anchored 150 / 20", 100, true, 150, 20, 150, 20, 165, 35},
      {"anchored 250 / 0", 100, true, 250, 0, 200, 0, 200, 0},
      {"anchored all to the left", 272, true, 544, 0, 544, 0, 544, 0},
      {"not anchored all to the left", 272, false, 544, 0, 272, 0, 272, 272},
      {"negative sides count as 0", 64, false, -5, -1, 0, 0, 64, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PpuSetExtraSpace(p, c.extra);
    PpuSetWidescreenViewAnchor(p, c.anchored);
    PpuSetExtraSideSpace(p, c.left, c.right, 40);
    EXPECT_EQ(p->extra_left, c.el);
    EXPECT_EQ(p->extra_right, c.er);
    EXPECT_EQ(p->render_extent_left, c.rl);
    EXPECT_EQ(p->render_extent_right, c.rr);
    EXPECT_EQ(p->extra_margin, 16);
    EXPECT_EQ(PpuFrameRowPixels(p), 256 + 2 * p->extra_space);
  }
}

TEST_F(PpuWidescreen, ExtraSpaceClearsBandsAndKeepsHudSettings) {
  PpuSetExtraSpace(p, 64);
  PpuSetWidescreenLayerClampBand(p, 1, 0, 100);
  PpuSetWidescreenLayerWorldClipBand(p, 4, 0, 224, 1, 100, 300);
  PpuSetWidescreenLayerClamp(p, 2);
  PpuSetWidescreenBg3Widen(p, 30);
  PpuSetWidescreenHudSplit(p, 16, 32, 224);
  PpuWsEnableOamFullX(p, 1);
  PpuSetExtraSpace(p, 40);
  EXPECT_EQ(p->clamp_band_y1[1], 0);
  EXPECT_EQ(p->world_band_clip_mask[0], 0);
  EXPECT_EQ(p->world_band_x1[0][4], 0);
  EXPECT_EQ(p->ws_layer_clamp, 0);
  EXPECT_EQ(p->oam_full_x_on, 0);
  EXPECT_EQ(p->bg3_widen, 30);
  EXPECT_EQ(p->hud_flags & 0x7F, 16);
  EXPECT_EQ(p->hud_x1, 224);
}

TEST_F(PpuWidescreen, HudAndSpriteSetters) {
  PpuSetWidescreenHudAlwaysVisible(p, 1);
  PpuSetWidescreenHudSplit(p, 0x85, 0, 200);
  EXPECT_EQ(p->hud_flags, 0x80);
  EXPECT_EQ(p->hud_oam_lines, 0);
  EXPECT_EQ(p->hud_x0, 0);
  EXPECT_EQ(p->hud_x1, 200);
  PpuSetWsHudOamShiftRange(p, 120, 16);
  EXPECT_EQ(p->hud_oam_first, 120);
  EXPECT_EQ(p->hud_oam_count, 8);
  PpuSetWsHudOamShiftRange(p, 128, 4);
  EXPECT_EQ(p->hud_oam_first, 0);
  EXPECT_EQ(p->hud_oam_count, 0);
  PpuWsSetOamFullX(p, 5, -300);
  PpuWsSetOamFullX(p, 128, 77);
  EXPECT_EQ(p->oam_full_x[5], -300);
  EXPECT_EQ(p->oam_full_x_valid[0], 1 << 5);
  for (int i = 1; i < 16; i++) EXPECT_EQ(p->oam_full_x_valid[i], 0);
}

TEST_F(PpuWidescreen, SurfacesAndCaptures) {
  EXPECT_TRUE(PpuSetOverlayCapture(p, 4, -600, 10, 100, 300, 1));
  const PpuOverlayCapture &c = p->overlay_capture[4];
  EXPECT_EQ(c.x0, -544);
  EXPECT_EQ(c.x1, -500);
  EXPECT_EQ(c.y0, 10);
  EXPECT_EQ(c.y1, 240);
  EXPECT_EQ(c.flag, 1);
  EXPECT_EQ(c.oam_count, 128);
  EXPECT_FALSE(PpuSetOverlayOamRange(p, 100, 29));
  EXPECT_TRUE(PpuSetOverlayOamRange(p, 100, 28));
  static uint32_t surface[512 * 4 * 2];
  EXPECT_FALSE(PpuBindMode7HdSurface(p, surface, sizeof surface, 512 * 4, 257, 1, 1));  // odd width
  EXPECT_FALSE(PpuBindMode7HdSurface(p, surface, sizeof surface, 512 * 4, 512, 9, 1));  // too small
  EXPECT_TRUE(PpuBindMode7HdSurface(p, surface, sizeof surface, 512 * 4, 512, 2, 1));
  EXPECT_EQ(p->m7hd_width, 512u);
  EXPECT_FALSE(PpuBindOverlaySurface(p, 0, surface, 1020));
  EXPECT_TRUE(PpuBindOverlaySurface(p, 4, nullptr, 0));
  EXPECT_EQ(p->overlay_capture[4].x1, 0);
}

TEST_F(PpuWidescreen, AnchorAndWorldBands) {
  PpuSetWidescreenLayerAnchorBand(p, 1, 0, 100, 0, 200);
  EXPECT_EQ(p->anchor_band_y1[0][1], 0) << "x0 = 0 stores an empty band";
  PpuSetWidescreenLayerAnchorBandSlot(p, 1, 1, 0, 100, 16, 200);
  EXPECT_EQ(p->anchor_band_x0[1][1], 16);

  PpuSetWidescreenLayerWorldRepeatBand(p, 0, 0, 224, 640, 1024, 32);
  EXPECT_EQ(p->world_band_period[0][0], 32);
  PpuSetWidescreenLayerWorldRepeatBand(p, 0, 0, 224, 640, 1024, 1000);
  EXPECT_EQ(p->world_band_period[0][0], 384);
  PpuSetWidescreenLayerWorldRepeatBand(p, 0, 0, 224, 640, 1024, 0);
  EXPECT_EQ(p->world_band_y1[0][0], 0);
  EXPECT_EQ(p->world_band_x1[0][0], 0);

  PpuSetWidescreenLayerWorldClipBand(p, 4, 0, 224, 1, 100, 300);
  EXPECT_EQ(p->world_band_clip_mask[0], 0x10) << "the sprite layer takes clip bands";
  EXPECT_EQ(p->world_band_clip_source[0][4], 2);
  PpuSetWidescreenLayerWorldClipBand(p, 4, 0, 224, 4, 100, 300);
  EXPECT_EQ(p->world_band_clip_mask[0], 0);
  EXPECT_EQ(p->world_band_y1[0][4], 0);
  PpuSetWidescreenLayerWorldClipBand(p, 2, 0, 224, 0, 100, 300);
  PpuSetWidescreenLayerWorldMirrorBand(p, 2, 0, 224, 100, 300);
  EXPECT_EQ(p->world_band_clip_mask[0], 0) << "a mirror band over a clip band turns the clip off";
  EXPECT_EQ(p->world_band_clip_source[0][2], 0);
  EXPECT_EQ(p->world_band_x1[0][2], 300);
}

TEST_F(PpuWidescreen, ElasticBandsAndSplits) {
  const PpuElasticSegment bad[2] = {{0, 64, -64, 0}, {64, 128, -10, 128}};
  PpuSetWidescreenLayerElasticBand(p, 1, 0, 224, bad, 2);
  EXPECT_EQ(p->elastic_count[0][1], 0);
  EXPECT_EQ(p->elastic_y1[0][1], 0);

  PpuSetExtraSpace(p, 40);
  struct Case {
    const char *name;
    uint16_t a, b, c, d;
    bool ok;
    std::vector<PpuElasticSegment> segs;
  };
  const Case cases[] = {
      {"five pieces",
       16,
       64,
       192,
       240,
       true,
       {{0, 16, -40, -24}, {16, 64, -24, 64}, {64, 192, 64, 192}, {192, 240, 192, 280}, {240, 256, 280, 296}}},
      {"outermost columns", 0, 1, 255, 256, true, {{0, 1, -40, 1}, {1, 255, 1, 255}, {255, 256, 255, 296}}},
      {"identity", 10, 10, 250, 250, true, {{0, 256, 0, 256}}},
      {"b beyond c is refused", 0, 64, 32, 200, false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PpuSetWidescreenLayerElasticBand(p, 0, 0, 224, bad, 1);  // something to clear
    EXPECT_EQ(PpuSetWidescreenLayerElasticSplitBandSlot(p, 0, 0, 0, 224, c.a, c.b, c.c, c.d), c.ok);
    ASSERT_EQ(p->elastic_count[0][0], c.segs.size());
    for (size_t i = 0; i < c.segs.size(); i++) {
      const PpuElasticSegment &s = p->elastic_segments[0][0][i];
      EXPECT_EQ(s.sx0, c.segs[i].sx0);
      EXPECT_EQ(s.sx1, c.segs[i].sx1);
      EXPECT_EQ(s.dx0, c.segs[i].dx0);
      EXPECT_EQ(s.dx1, c.segs[i].dx1);
    }
  }
}

}  // namespace
