// Software HDMA over tables in work RAM (writing INIDISP, whose value the picture unit
// keeps as it is written) and the presentation copy.
#include "runtime/widescreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "bridge_fixture.h"
#include "console/dma.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "runtime/rtl_game.h"

namespace {

class SimpleHdmaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(SnesInit(nullptr, 0), nullptr);
    std::memset(g_ram, 0, sizeof g_ram);
  }
  void TearDown() override { release_console(); }
  // A channel in mode 0 (one byte a line) to INIDISP, its table at $7E:1000 (or `table`).
  SimpleHdma start(std::initializer_list<uint8_t> bytes, uint32_t table = 0x7E1000, bool indirect = false) {
    uint32_t at = ((table >> 16) - 0x7E) << 16 | (table & 0xFFFF);
    for (uint8_t b : bytes) g_ram[(at++) & 0x1FFFF] = b;
    DmaChannel ch = {};
    ch.hdmaActive = 1;
    ch.aBank = (uint8_t)(table >> 16);
    ch.aAdr = (uint16_t)table;
    ch.bAdr = 0x00;
    ch.indirect = indirect;
    ch.indBank = 0x7E;
    SimpleHdma h;
    SimpleHdma_Init(&h, &ch);
    return h;
  }
  // Runs one line and answers the byte it wrote to INIDISP, or -1 (the register is
  // marked before the line).
  int line(SimpleHdma &h) {
    ppu_write(g_ppu, 0x00, 0x8F);
    SimpleHdma_DoLine(&h);
    return g_ppu->inidisp == 0x8F ? -1 : g_ppu->inidisp;
  }
};

TEST_F(SimpleHdmaTest, LineCountsWithAndWithoutRepeat) {
  struct Case {
    const char *name;
    std::initializer_list<uint8_t> table;
    std::vector<int> lines;
  } cases[] = {
      {"first byte 0 ends the channel", {0x00, 0x05}, {-1, -1}},
      {"count 3: one transfer, two silent lines, then the next entry",
       {0x03, 0x0A, 0x01, 0x0B, 0x00},
       {0x0A, -1, -1, 0x0B, -1}},
      {"count $83: a transfer on each of three lines", {0x83, 0x01, 0x02, 0x03, 0x00}, {0x01, 0x02, 0x03, -1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SimpleHdma h = start(c.table);
    std::vector<int> got;
    for (size_t i = 0; i < c.lines.size(); i++) got.push_back(line(h));
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(SimpleHdmaTest, IndirectEntryReadsItsDataThroughTheAddress) {
  g_ram[0x2000] = 0x07;
  g_ram[0x2001] = 0x08;
  SimpleHdma h = start({0x82, 0x00, 0x20, 0x00}, 0x7E1000, true);
  EXPECT_EQ(line(h), 0x07);
  EXPECT_EQ(line(h), 0x08);
  EXPECT_EQ(line(h), -1);
}

TEST_F(SimpleHdmaTest, IndirectAddressPastTheEndOfWorkRamEndsTheChannel) {
  SimpleHdma h = start({0x01, 0x00}, 0x7FFFFE, true);  // count at $7F:FFFE, address straddles the end
  EXPECT_EQ(line(h), -1);
  EXPECT_EQ(h.table, nullptr);
}

TEST_F(SimpleHdmaTest, InactiveChannelDoesNothing) {
  DmaChannel ch = {};
  SimpleHdma h;
  SimpleHdma_Init(&h, &ch);
  EXPECT_EQ(h.table, nullptr);
  EXPECT_EQ(line(h), -1);
}

TEST(WidescreenPresent, CopiesRowsIntoAPitchedSurface) {
  std::vector<uint32_t> src = {1, 2, 3, 4, 5, 6};
  std::vector<uint32_t> dst(2 * 5, 0xFFFFFFFF);
  RtlWidescreenPresent(dst.data(), 5 * 4, src.data(), 3, 2);
  EXPECT_EQ(dst, (std::vector<uint32_t>{1, 2, 3, 0xFFFFFFFF, 0xFFFFFFFF, 4, 5, 6, 0xFFFFFFFF, 0xFFFFFFFF}));
}

}  // namespace
