// The shadow tilemap: VRAM writes landing at their world position (32- and
// 64-column maps), the margin filter, the periodic fold, the blank tile and the
// per-frame activation.
#include "console/ws_shadow.h"

#include <gtest/gtest.h>

#include "console/ppu.h"

namespace {

class WsShadow : public testing::Test {
 protected:
  Ppu *p = nullptr;
  void SetUp() override {
    p = ppu_init();
    p->bgmode = 1;
    p->bgsc[0] = 0x50;  // 32 columns at $5000
    p->bgsc[1] = 0x58;
    WsShadowReset();
  }
  void TearDown() override {
    WsShadowReset();
    ppu_free(p);
  }
  void at_world(int layer, int x, int y) {
    WsShadowSetWorld(layer, x, y);
    WsShadowFrame(p);
  }
};

TEST_F(WsShadow, WriteLandsAtItsWorldPosition) {
  at_world(0, 600, 40);
  WsShadowOnVramWrite(0x5000 + 33, 0x1234);
  uint16_t w = 0;
  ASSERT_TRUE(WsShadowLookupWorldTile(0, 65, 33, &w));
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(WsShadowDebugCell(0, 65, 33, nullptr), 1);
  // Beyond the map's 1,024 words nothing is stored.
  WsShadowOnVramWrite(0x5000 + 1024 + 33, 0x5555);
  ASSERT_TRUE(WsShadowLookupWorldTile(0, 65 + 32, 33, &w));  // copied by the frame update
  EXPECT_NE(w, 0x5555);
}

TEST_F(WsShadow, SixtyFourColumnMapFollowsTheDirectionOfTravel) {
  p->bgsc[0] = 0x51;
  struct Case {
    const char *name;
    int from;       // world X before 256
    unsigned addr;  // tilemap-relative word address (row 20, column 3)
    long column;
  };
  const Case cases[] = {
      {"screen 0 moving left", 300, 20 * 32 + 3, 3},
      {"screen 0 moving right", 200, 20 * 32 + 3, 67},
      {"screen 1", 200, 1024 + 20 * 32 + 3, 35},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WsShadowReset();
    at_world(0, c.from, 0);
    at_world(0, 256, 0);
    WsShadowOnVramWrite((uint16_t)(0x5000 + c.addr), 0x0ABC);
    uint16_t w = 0;
    ASSERT_TRUE(WsShadowLookupWorldTile(0, (uint32_t)c.column, 20, &w));
    EXPECT_EQ(w, 0x0ABC);
  }
}

TEST_F(WsShadow, MarginLookupUsesTheWorldMapThenTheBlankTile) {
  at_world(0, 512, 0);
  uint64_t before[12];
  WsShadowGetMarginStats(0, before);  // the counters live for the process
  // x = -48 is world column (512 - 48) / 8 = 58, unknown: the hardware word shows.
  EXPECT_EQ(WsShadowTile(0, -48, 40, 0, 0x5000, 0x0111), 0x0111);
  WsShadowSetBlankTile(0, 0x0222);
  EXPECT_EQ(WsShadowTile(0, -48, 40, 0, 0x5000, 0x0111), 0x0222);
  WsShadowSetBlankTile(0, 65536);
  EXPECT_EQ(WsShadowTile(0, -48, 40, 0, 0x5000, 0x0111), 0x0111);
  WsShadowForceTile(0, 58, 5, 0x0777);
  EXPECT_EQ(WsShadowTile(0, -48, 40, 0, 0x5000, 0x0111), 0x0777);
  EXPECT_EQ(WsShadowTile(0, -48 + 256 + 48 + 16, 40, 0, 0x5000, 0x0111), 0x0111) << "column 98 unknown";
  EXPECT_EQ(WsShadowTile(0, 16, 40, 0, 0x5000, 0x0111), 0x0111) << "tiles inside the view keep their word";
  EXPECT_EQ(WsShadowTile(2, -48, 40, 0, 0x5000, 0x0111), 0x0111) << "layer 2 has no shadow";
  uint64_t stats[12];
  WsShadowGetMarginStats(0, stats);
  EXPECT_EQ(stats[0] - before[0], 1u);  // hits left
  EXPECT_EQ(stats[1] - before[1], 3u);  // misses left
  EXPECT_EQ(stats[8] - before[8], 1u);  // blanks left
}

uint16_t title_filter(void *, uint16_t, uint16_t word) { return (word & 0x3FF) >= 768 ? word : 0; }

TEST_F(WsShadow, FilteredLayerNeverReadsTheWorldMap) {
  at_world(1, 0, 0);
  WsShadowUseFilteredVram(1, p, title_filter, nullptr);
  EXPECT_FALSE(WsShadowLayerActive(1));
  EXPECT_EQ(WsShadowTile(1, -16, 0, 0, 0x5800, 0x0300), 0x0300);
  EXPECT_EQ(WsShadowTile(1, -16, 0, 0, 0x5800, 0x02FF), 0);
  EXPECT_EQ(WsShadowTile(1, 8, 0, 0, 0x5800, 0x02FF), 0x02FF) << "view tiles are not filtered";
  WsShadowFrame(p);  // the filter lasts one frame
  EXPECT_EQ(WsShadowTile(1, -16, 0, 0, 0x5800, 0x02FF), 0x02FF);
}

TEST_F(WsShadow, PeriodicFoldRepeatsTheVisibleRow) {
  p->bgsc[0] = 0x51;
  for (int c = 0; c < 32; c++) p->vram[0x5000 + c] = (uint16_t)(c % 8 + 1);
  at_world(0, 0, 64);  // the fold reads the tilemap base that a frame with a world map sets
  WsShadowSetPeriodicFold(0);
  WsShadowFrame(p);
  // Column c0 + 40 (screen 1, column 8) folds back onto column c0 + 0.
  EXPECT_EQ(WsShadowTile(0, 300, 0, 0, 0x5000 + 1024 + 8, 0x0AAA), 1);
  // A column within the 32 from c0 keeps its word.
  EXPECT_EQ(WsShadowTile(0, 300, 0, 0, 0x5000 + 5, 0x0AAA), 0x0AAA);
}

TEST_F(WsShadow, LayerIsActiveOnlyInFramesThatAskForIt) {
  at_world(0, 512, 0);
  EXPECT_TRUE(WsShadowLayerActive(0));
  WsShadowFrame(p);
  EXPECT_FALSE(WsShadowLayerActive(0));
  EXPECT_EQ(WsShadowWorldX(0), 512) << "the position is kept";
  WsShadowOnVramWrite(0x5000, 0x0999);  // not captured while inactive
  uint16_t w = 1;
  ASSERT_TRUE(WsShadowLookupWorldTile(0, 64, 0, &w));  // copied by the active frame
  EXPECT_EQ(w, 0);
}

TEST_F(WsShadow, FrameCopiesTheVisibleTilemap) {
  // 8-pixel tiles, world X 4: 33 columns wanted, 32 copied.
  for (int i = 0; i < 1024; i++) p->vram[0x5000 + i] = (uint16_t)(0x100 + i);
  WsShadowSetWorld(0, 4, 8);
  WsShadowFrame(p);
  uint16_t w = 0;
  ASSERT_TRUE(WsShadowLookupWorldTile(0, 0, 1, &w));
  EXPECT_EQ(w, 0x100 + 32);  // scroll equals the world position: tilemap column 0, row 1
  EXPECT_TRUE(WsShadowLookupWorldTile(0, 31, 29, nullptr));
  EXPECT_FALSE(WsShadowLookupWorldTile(0, 32, 1, nullptr));
  EXPECT_FALSE(WsShadowLookupWorldTile(0, 0, 30, nullptr));
}

TEST_F(WsShadow, ScoreNeedsFourSharedColumns) {
  static uint16_t tiles[32 * 32];
  static uint8_t mask[32 * 32];
  for (int i = 0; i < 32 * 32; i++) tiles[i] = (uint16_t)(0x100 + i), mask[i] = 1;
  int count = 0;
  EXPECT_EQ(ScoreLiveViewportDy(tiles, mask, 32, 29, 0, tiles, mask, 32, 29, 29, 0, &count), -1);
  EXPECT_EQ(ScoreLiveViewportDy(tiles, mask, 32, 29, 0, tiles, mask, 32, 29, 28, 0, &count), 4 * 29);  // words differ
  EXPECT_EQ(count, 4 * 29);
}

TEST_F(WsShadow, HistoryShiftsTheWestColumnsWithTheScene) {
  for (int i = 0; i < 1024; i++) p->vram[0x5000 + i] = (uint16_t)(0x100 + i);
  WsShadowSetRetainHistory(0, 1);
  at_world(0, 512, 0);
  WsShadowForceWestViewportTile(0, 60, 10, 0x0777);
  // The scene moves up one row: the remembered cell moves with it.
  WsShadowSetWorld(0, 512, 8);
  WsShadowFrame(p);
  uint16_t w = 0;
  ASSERT_TRUE(WsShadowLookupWorldTile(0, 60, 9, &w));
  EXPECT_EQ(w, 0x0777);
  EXPECT_FALSE(WsShadowLookupWorldTile(0, 60, 10, &w) && w == 0x0777);
  // The west extension fills the rows above from the live view.
  EXPECT_TRUE(WsShadowLookupWorldTile(0, 60, 0, nullptr));
  // A new tilemap base empties the history.
  p->bgsc[0] = 0x54;
  WsShadowSetWorld(0, 512, 8);
  WsShadowFrame(p);
  EXPECT_FALSE(WsShadowLookupWorldTile(0, 60, 9, nullptr));
  WsShadowSetRetainHistory(0, 0);
}

}  // namespace
