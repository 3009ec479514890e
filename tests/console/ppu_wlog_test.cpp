// Register-write log: rows stamped with frame, line and writer, the frame window the
// collector hands to the state dump, and the loss report after the ring wrapped.
#include "console/ppu_wlog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

uint32_t g_frame;

class PpuWlogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ppu_wlog_reset_for_test();
    ppu_wlog_set_frame_source(&g_frame);
    g_frame = 0;
  }
  void TearDown() override { ppu_wlog_set_frame_source(nullptr); }
  std::vector<PpuWlogEntry> collect(uint32_t frame, int *overwritten) {
    std::vector<PpuWlogEntry> rows(kPpuWlogRows);
    rows.resize((size_t)ppu_wlog_collect(frame, rows.data(), (int)rows.size(), overwritten));
    return rows;
  }
};

TEST_F(PpuWlogTest, CollectTakesThePreviousBlankAndTheVisibleLines) {
  g_frame = 4;
  ppu_wlog_stamp_line(230);
  ppu_wlog_note_reg(0x2100, 0x80);  // frame 4's blank: belongs to frame 5's picture
  ppu_wlog_stamp_line(100);
  ppu_wlog_note_reg(0x2101, 1);  // frame 4, visible: not frame 5's
  g_frame = 5;
  ppu_wlog_note_reg(0x2102, 2);  // line tag of an older frame: line 0
  ppu_wlog_stamp_line(10);
  g_ppu_wlog_src = 2;
  ppu_wlog_note_reg(0x420C, 3);
  g_ppu_wlog_src = 0;
  ppu_wlog_stamp_line(240);
  ppu_wlog_note_reg(0x2105, 4);  // frame 5's blank: frame 6's
  int16_t line = 0;
  EXPECT_EQ(ppu_wlog_position(nullptr, &line), 5u);
  EXPECT_EQ(line, 240);
  int overwritten = -1;
  std::vector<PpuWlogEntry> rows = collect(5, &overwritten);
  EXPECT_EQ(overwritten, 0);
  ASSERT_EQ(rows.size(), 3u);
  struct {
    uint16_t reg;
    int16_t line;
    uint8_t source;
  } want[] = {{0x2100, -1, 0}, {0x2102, 0, 0}, {0x420C, 10, 2}};
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].frame, 5u);
    EXPECT_EQ(rows[i].reg, want[i].reg);
    EXPECT_EQ(rows[i].line, want[i].line);
    EXPECT_EQ(rows[i].source, want[i].source);
  }
}

TEST_F(PpuWlogTest, AfterTheRingWrapsTheLossIsReportedForAnEarlierWindow) {
  g_frame = 10;
  ppu_wlog_stamp_line(50);
  for (uint32_t i = 0; i < kPpuWlogRows; i++) ppu_wlog_note_reg(0x2118, (uint8_t)i);
  g_frame = 11;
  ppu_wlog_stamp_line(20);
  for (int i = 0; i < 5; i++) ppu_wlog_note_reg(0x2119, 1);
  int overwritten = -1;
  EXPECT_EQ(collect(10, &overwritten).size(), kPpuWlogRows - 5);
  EXPECT_EQ(overwritten, 1);  // the oldest surviving row is frame 10: frame 9's blank is gone
  EXPECT_EQ(collect(12, &overwritten).size(), 0u);
  EXPECT_EQ(overwritten, 0);  // frame 11's blank would start after the oldest row
}

}  // namespace
