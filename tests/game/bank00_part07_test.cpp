// Tests of the translated routines of $00:B800-$00:BFFF: the scroll edge update, the
// background parameter block and its geometry, the column, row and single-block
// writers, the stage layout decoder and set-up, and two timed steps of a record.
#include "game/bank00_part07.h"

#include <gtest/gtest.h>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

// A camera layer in work RAM: screen map $7E:E800 with screen numbers, block map
// $7E:2800 where block (row b, column c) of screen s is number s * 256 + b * 16 + c, and
// the definition table at $7E:4000 whose word k of block n is n * 4 + k.
class LayerTest : public Bank00HighTest {
 public:
  void SetUp() override {
    Bank00HighTest::SetUp();
    set_ram(0x09C5, {0x00, 0x40, 0x7E});
    for (uint32_t s = 0; s < 4; s++)
      for (uint32_t i = 0; i < 256; i++) set_ram_word(0x2800 + s * 0x200 + i * 2, (uint16_t)(s * 256 + i));
    for (uint32_t n = 0; n < 1024; n++)
      for (uint32_t k = 0; k < 4; k++) set_ram_word(0x4000 + n * 8 + k * 2, (uint16_t)(n * 4 + k));
  }
  static uint16_t def(uint32_t screen, uint32_t row, uint32_t col, int k) {
    return (uint16_t)((screen * 256 + row * 16 + col) * 4 + k);
  }
  uint32_t buf(uint32_t offset) { return 0xF000 + offset; }
  // Fills the parameter block for the camera layer (00:BC9E) with the view at (x, y).
  void camera(uint16_t x, uint16_t y, uint16_t prev_x, uint16_t prev_y) {
    set_ram_word(0x1E5D, x);
    set_ram_word(0x1E60, y);
    set_ram_word(0x1E7A, prev_x);
    set_ram_word(0x1E7C, prev_y);
  }
  void fill_block() {
    widths(0, 0);
    EXPECT_EQ(jsr(bank_00_BC9E_M0X0), 0u);
  }
};

// ---- Parameter block and geometry ---------------------------------------------------------------

TEST_F(Bank00HighTest, ParameterBlockFillersCopyTheirLayersRecords) {
  struct Case {
    RecompEntryFn fn;
    uint32_t record, cells;
    uint16_t tilemap, block_map, screen_map;
  };
  for (Case c : {Case{bank_00_BC9E_M0X0, 0x1E58, 0x09C5, 0x5000, 0x2800, 0xE800},
                 Case{bank_00_BCD5_M0X0, 0x1E98, 0x09C8, 0x5800, 0xA600, 0xEC00}}) {
    SCOPED_TRACE(c.tilemap);
    boot();
    set_ram_word(c.record + 0x05, 0x1111);
    set_ram_word(c.record + 0x08, 0x2222);
    set_ram_word(c.record + 0x22, 0x3333);
    set_ram_word(c.record + 0x24, 0x4444);
    set_ram(c.cells, {0xA1, 0xB2, 0xC3, 0xD4});
    widths(0, 0);
    g_cpu.c = 1;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(ram_word(0x1FE2), c.tilemap);
    EXPECT_EQ(ram_word(0x1FE4), 0x1111);
    EXPECT_EQ(ram_word(0x1FE6), 0x2222);
    EXPECT_EQ(ram_word(0x1FE8), 0x3333);
    EXPECT_EQ(ram_word(0x1FEA), 0x4444);
    EXPECT_EQ(ram_word(0x1FEC), c.block_map);
    EXPECT_EQ(ram(0x1FEE), 0xA1);
    EXPECT_EQ(ram(0x1FEF), 0xB2);
    EXPECT_EQ(ram(0x1FF0), 0xC3);
    EXPECT_EQ(ram_word(0x1FF1), c.screen_map);
    EXPECT_EQ(g_cpu.A, 0xC3B2);
    EXPECT_EQ(g_cpu.c, 1);
  }
}

TEST_F(Bank00HighTest, PositionToTilemapAndScreenMapAddresses) {
  struct Case {
    uint16_t x, y, tile, screen_byte;
  };
  const Case cases[] = {{0x0000, 0x0000, 0x5000, 0xE800},
                        {0x0135, 0x0047, 0x5506, 0xE801},
                        {0x2100, 0x0000, 0x5400, 0xE801},   // x wraps in the screen map
                        {0x010F, 0x010F, 0x5400, 0xE821}};  // y bit 8 moves only the screen byte
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    boot();
    set_ram_word(0x1FE2, 0x5000);
    set_ram_word(0x1FF1, 0xE800);
    set_ram_word(0x0000, c.x);
    set_ram_word(0x0002, c.y);
    widths(0, 0);
    EXPECT_EQ(jsr(bank_00_BC60_M0X0), 0u);
    EXPECT_EQ(ram_word(0x0010), c.tile);
    EXPECT_EQ(ram_word(0x0014), c.screen_byte);
    EXPECT_EQ(ram_word(0x000E), (c.x >> 8) & 0x1F);
    EXPECT_EQ(g_cpu.A, c.screen_byte);
  }
}

// ---- Scroll edge update ------------------------------------------------------------------------------

TEST_F(LayerTest, FrameEntryDrawsAColumnAtTheNewEdgeOnly) {
  struct Case {
    const char *name;
    uint16_t x, prev_x;
    int tile;  // the column entry's VRAM address, or -1 for no column
  };
  const Case cases[] = {
      {"same column", 0x0107, 0x0100, -1},
      {"moved right", 0x0130, 0x0120, 0x5006},  // X + $100 = $0230
      {"moved left", 0x0120, 0x0130, 0x5404},   // X = $0120
      {"wrapped left", 0xFFF8, 0x0000, 0x541E},
      {"sign of the difference", 0xF000, 0x7000, 0x5400},  // X + $100 = $F100
      {"more than a column", 0x0140, 0x0100, 0x5008},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    camera(c.x, 0x0000, c.prev_x, 0x0000);
    set_ram_word(0x00A6, 0x0010);
    widths(0, 1);
    g_cpu.D = 0x1E58;
    g_cpu.DB = 0x80;
    uint8_t p = cpu_mirrors_to_p(&g_cpu);
    EXPECT_EQ(jsr(bank_00_B87B_M0X1), 0u);
    if (c.tile < 0) {
      EXPECT_EQ(ram_word(0x00A6), 0x0010);
      EXPECT_EQ(ram_word(0x0000), 0x0000);  // the masked current Y of the row test
    } else {
      EXPECT_EQ(ram_word(0x00A6), 0x0010 + 0x88);
      EXPECT_EQ(ram(buf(0x10)), 0x81);
      EXPECT_EQ(ram_word(buf(0x11)), c.tile);
      EXPECT_EQ(ram(buf(0x13)), 0x40);
      EXPECT_EQ(ram(buf(0x10 + 0x44)), 0x81);
      EXPECT_EQ(ram_word(buf(0x10 + 0x45)), c.tile + 1);
    }
    EXPECT_EQ(g_cpu.P, p);
    EXPECT_EQ(g_cpu.D, 0x1E58);
    EXPECT_EQ(g_cpu.DB, 0x80);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(LayerTest, FrameEntryDrawsARowWhenTheViewMovesDown) {
  camera(0x0100, 0x0120, 0x0100, 0x0110);
  set_ram_word(0x00A6, 0x0000);
  widths(0, 1);
  EXPECT_EQ(jsr(bank_00_B87B_M0X1), 0u);
  EXPECT_EQ(ram_word(0x00A6), 160);
  EXPECT_EQ(ram(buf(0)), 0x80);
  EXPECT_EQ(ram_word(buf(1)), 0x5400);  // y = $0120 + $E8 = $0208: tile row 0 of the right half
  EXPECT_EQ(ram(buf(3)), 0x40);
}

// ---- Column writer ---------------------------------------------------------------------------------------

TEST_F(LayerTest, ColumnFromTheLastBlockRowContinuesInTheScreenBelow) {
  ram(0xE820) = 1;  // screen row 1, column 0
  ram(0xE840) = 2;  // the screen below
  fill_block();
  set_ram_word(0x00A6, 0x0100);
  set_ram_word(0x0000, 0x0000);
  set_ram_word(0x0002, 0x01F5);
  EXPECT_EQ(jsr(bank_00_B91B_M0X0), 0u);
  EXPECT_EQ(ram_word(0x00A6), 0x0188);
  EXPECT_EQ(ram(buf(0x100)), 0x81);
  EXPECT_EQ(ram_word(buf(0x101)), 0x5000);
  EXPECT_EQ(ram_word(buf(0x145)), 0x5001);
  for (uint32_t k = 0; k < 16; k++) {
    SCOPED_TRACE(k);
    uint32_t screen = k == 15 ? 1 : 2;
    EXPECT_EQ(ram_word(buf(0x104 + 4 * k)), def(screen, k, 0, 0));
    EXPECT_EQ(ram_word(buf(0x106 + 4 * k)), def(screen, k, 0, 2));
    EXPECT_EQ(ram_word(buf(0x148 + 4 * k)), def(screen, k, 0, 1));
    EXPECT_EQ(ram_word(buf(0x14A + 4 * k)), def(screen, k, 0, 3));
  }
  EXPECT_EQ(ram_word(0x0002), 0x0200);
  EXPECT_EQ(g_cpu.X, 0x0100 + 4 + 4 * 15);
  EXPECT_EQ(g_cpu.DB, 0x7E);
  EXPECT_EQ(g_cpu.A, 0x0188);
}

TEST_F(LayerTest, ColumnFromTheTopRowStaysInItsScreen) {
  ram(0xE803) = 3;
  fill_block();
  set_ram_word(0x00A6, 0x0000);
  set_ram_word(0x0000, 0x03F0);  // right half column of screen column 3
  set_ram_word(0x0002, 0x000C);
  EXPECT_EQ(jsr(bank_00_B91B_M0X0), 0u);
  EXPECT_EQ(ram_word(buf(1)), 0x541E);
  EXPECT_EQ(ram_word(buf(0x45)), 0x541F);
  EXPECT_EQ(ram_word(buf(4)), def(3, 0, 15, 0));
  EXPECT_EQ(ram_word(buf(0x44 - 2)), def(3, 15, 15, 2));
  EXPECT_EQ(ram_word(0x0002), 0x000C);
  EXPECT_EQ(g_cpu.X, 0x44);
}

// ---- Row writer ------------------------------------------------------------------------------------------------

TEST_F(LayerTest, RowIsSplitIntoStretchesAtScreenEdges) {
  struct Case {
    uint16_t x;
    std::vector<int> blocks;
  };
  const Case cases[] = {{0x0300, {16, 2}}, {0x03D0, {3, 15}}, {0x03E0, {2, 16}}, {0x03F0, {1, 16, 1}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    boot();
    SetUp();
    ram(0xE843) = 1, ram(0xE844) = 2, ram(0xE845) = 3;  // screen row 2, columns 3-5
    fill_block();
    set_ram_word(0x00A6, 0x0805);  // the writer starts at offset $0805 AND $07FF
    set_ram_word(0x0000, c.x);
    set_ram_word(0x0002, 0x0230);
    g_cpu.X = 0x1234;
    EXPECT_EQ(jsr(bank_00_BA32_M0X0), 0u);
    uint32_t p = 0x0005;
    uint16_t a = (uint16_t)(0x5000 + (c.x & 0x100) * 4 + 0x30 * 4 + (c.x & 0xF0) / 8);
    uint32_t screen = 1, col = (c.x & 0xF0) >> 4;
    for (size_t s = 0; s < c.blocks.size(); s++) {
      SCOPED_TRACE(s);
      int n = c.blocks[s];
      EXPECT_EQ(ram(buf(p)), 0x80);
      EXPECT_EQ(ram_word(buf(p + 1)), a);
      EXPECT_EQ(ram(buf(p + 3)), 4 * n);
      EXPECT_EQ(ram_word(buf(p + 4)), def(screen, 3, col, 0));
      EXPECT_EQ(ram_word(buf(p + 6)), def(screen, 3, col, 1));
      EXPECT_EQ(ram(buf(p + 4 + 4 * n)), 0x80);
      EXPECT_EQ(ram_word(buf(p + 5 + 4 * n)), a + 0x20);
      EXPECT_EQ(ram_word(buf(p + 8 + 4 * n)), def(screen, 3, col, 2));
      p += 8 + 8 * n;
      a = (uint16_t)((a ^ 0x0400) & 0xFFE0);
      screen++;
      col = 0;
    }
    EXPECT_EQ(ram_word(0x00A6), p);
    EXPECT_EQ(g_cpu.Y, 4 + 4 * c.blocks.back());
    EXPECT_EQ(g_cpu.X, 0x34);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Single-block writer -----------------------------------------------------------------------------------------

TEST_F(LayerTest, SingleBlockIsDrawnOnlyInsideTheWindowAroundTheView) {
  struct Case {
    uint16_t x, y;
    bool drawn;
  };
  const Case cases[] = {{0x00F0, 0x0180, true},  {0x00EF, 0x0180, false}, {0x020F, 0x0180, true},
                        {0x0210, 0x0180, false}, {0x0180, 0x00F0, true},  {0x0180, 0x01EF, true},
                        {0x0180, 0x01F0, false}, {0x0180, 0x00EF, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    boot();
    SetUp();
    camera(0x0100, 0x0100, 0, 0);
    set_ram_word(0x00A6, 0x07F8);
    set_ram_word(0x0000, c.x);
    set_ram_word(0x0002, c.y);
    EXPECT_EQ(jsl(bank_00_BB6C_M1X1), 0u);
    EXPECT_EQ(ram_word(0x00A6), c.drawn ? 0x0808 : 0x07F8);
    EXPECT_EQ(ram_word(0x1FE4), 0x0100);  // the parameter block holds the camera layer
  }
}

TEST_F(LayerTest, SingleBlockWritesTwoRowEntriesAndGivesTheCallerItsWidthsBack) {
  ram(0xE800) = 2;
  camera(0x0000, 0x0000, 0, 0);
  set_ram_word(0x00A6, 0x0020);
  set_ram_word(0x0000, 0x0035);
  set_ram_word(0x0002, 0x0047);
  widths(0, 1);
  g_cpu.A = 0x1234;
  g_cpu.X = 0x56;
  g_cpu.D = 0x0100;
  g_cpu.DB = 0x7E;
  EXPECT_EQ(jsl(bank_00_BB6C_M0X1), 0u);
  const uint8_t want[] = {0x80, 0x06, 0x51, 0x04, 0x80, 0x26, 0x51, 0x04};
  for (int i = 0; i < 4; i++) EXPECT_EQ(ram(buf(0x20 + i)), want[i]) << i;
  for (int i = 0; i < 4; i++) EXPECT_EQ(ram(buf(0x28 + i)), want[4 + i]) << i;
  EXPECT_EQ(ram_word(buf(0x24)), def(2, 4, 3, 0));
  EXPECT_EQ(ram_word(buf(0x26)), def(2, 4, 3, 1));
  EXPECT_EQ(ram_word(buf(0x2C)), def(2, 4, 3, 2));
  EXPECT_EQ(ram_word(buf(0x2E)), def(2, 4, 3, 3));
  EXPECT_EQ(ram_word(0x00A6), 0x0030);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.A, 0x0030);
  EXPECT_EQ(g_cpu.X, 0x24);
  EXPECT_EQ(g_cpu.D, 0x0100);
  EXPECT_EQ(g_cpu.DB, 0x7E);
}

// ---- Stage layout ------------------------------------------------------------------------------------------------

TEST_F(Bank00HighTest, LayoutDecoderExpandsRunsUpToTheEndMark) {
  struct Case {
    const char *name;
    std::vector<uint8_t> stream, decoded;
  };
  const Case cases[] = {
      {"counting run wraps",
       {2, 1, 1, 0x05, 0xFE, 0x82, 0x07, 0xFF},
       {2, 1, 1, 0xFE, 0xFF, 0x00, 0x01, 0x02, 0x07, 0x07}},
      {"header only", {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
      {"value $FF is data", {1, 1, 1, 0x81, 0xFF, 0xFF}, {1, 1, 1, 0xFF}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    uint32_t a = 0x058000;
    for (uint8_t b : c.stream) rom_at(a++) = b;
    set_ram(0x0010, {0x00, 0x80, 0x05});
    widths(1, 0);
    EXPECT_EQ(jsr(bank_00_BE3B_M1X0), 0u);
    for (size_t i = 0; i < c.decoded.size(); i++) EXPECT_EQ(ram(0xF000 + i), c.decoded[i]) << i;
    EXPECT_EQ(g_cpu.X, c.decoded.size() - 3);
    EXPECT_EQ(g_cpu.Y, c.stream.size() - 1);
    EXPECT_EQ(ram(0x10), 0x00);
    EXPECT_EQ(ram(0x11), 0xF0);
    EXPECT_EQ(ram(0x12), 0x7E);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x7E);
  }
}

TEST_F(Bank00HighTest, LayoutDecoderRunOfLengthZeroWrites256Bytes) {
  set_rom(0x058000, {1, 1, 1, 0x80, 0x33, 0x00, 0x10, 0xFF});
  set_ram(0x0010, {0x00, 0x80, 0x05});
  widths(1, 0);
  EXPECT_EQ(jsr(bank_00_BE3B_M1X0), 0u);
  for (uint32_t i = 0; i < 256; i++) ASSERT_EQ(ram(0xF003 + i), 0x33) << i;
  EXPECT_EQ(ram(0xF103), 0x10);
  EXPECT_EQ(ram(0xF202), 0x0F);
  EXPECT_EQ(g_cpu.X, 512);
}

TEST_F(Bank00HighTest, LayerBuilderWritesTheGridAndTheScreensBlocks) {
  set_rom(0x058000, {3, 2, 2, 0x86, 0x01, 0xFF});  // 3 x 2 screens of number 1, two screens of blocks
  set_rom_word(0x0089AB, 0x0000);
  set_rom_word(0x0089AF, 0x0000);
  set_ram(0x0010, {0x00, 0x80, 0x05});
  set_ram(0x0018, {0x00, 0x40, 0x7E});
  set_ram(0x0020, {0x00, 0x60, 0x7E});
  set_ram_word(0x00D6, 0);
  for (uint32_t q = 0; q < 128; q++) set_ram_word(0x4000 + 2 * q, (uint16_t)(q | 0x2000));  // the shift drops bit 13
  for (uint32_t q = 0; q < 128; q++)
    for (uint32_t k = 0; k < 4; k++) set_ram_word(0x6000 + q * 8 + 2 * k, (uint16_t)(q * 4 + k));
  ram(0xE803) = 0x55;
  EXPECT_EQ(jsr(bank_00_BD90_M1X1), 0u);
  for (uint32_t r = 0; r < 2; r++)
    for (uint32_t c = 0; c < 3; c++) EXPECT_EQ(ram(0xE800 + r * 0x20 + c), 1);
  EXPECT_EQ(ram(0xE803), 0x55);
  for (uint32_t s = 0; s < 2; s++)
    for (uint32_t i = 0; i < 8; i++)
      for (uint32_t j = 0; j < 8; j++) {
        uint32_t q = s * 64 + i * 8 + j, at = 0x2800 + s * 0x200 + i * 0x40 + j * 4;
        ASSERT_EQ(ram_word(at), q * 4) << q;
        ASSERT_EQ(ram_word(at + 2), q * 4 + 1) << q;
        ASSERT_EQ(ram_word(at + 0x20), q * 4 + 2) << q;
        ASSERT_EQ(ram_word(at + 0x22), q * 4 + 3) << q;
      }
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 0);
  EXPECT_EQ(g_cpu.X, 0x0400);
  EXPECT_EQ(g_cpu.Y, 0x0100);
  EXPECT_EQ(g_cpu.z, 1);
}

TEST_F(Bank00HighTest, LayoutIndexTakesItsThreeSubstitutions) {
  struct Case {
    uint8_t stage, fbe, fc0, index;
  };
  const Case cases[] = {{0x03, 0x00, 0xFF, 0x03}, {0x03, 0x40, 0x00, 0x0F}, {0x03, 0xBF, 0x00, 0x03},
                        {0x02, 0xFF, 0x00, 0x02}, {0x02, 0x00, 0x40, 0x0E}, {0x0E, 0x00, 0x00, 0x10},
                        {0x07, 0xFF, 0xFF, 0x07}, {0x56, 0x00, 0x00, 0x56}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stage);
    boot();
    ram(0x1FAE) = c.stage, ram(0x1FBE) = c.fbe, ram(0x1FC0) = c.fc0;
    EXPECT_EQ(jsr(bank_00_BE98_M1X1), 0u);
    EXPECT_EQ(ram(0x0000), c.index);
    EXPECT_EQ(g_cpu.X, (uint8_t)(3 * c.index));
  }
}

TEST_F(Bank00HighTest, StageSetUpClearsBothScreenMapsAndBuildsBothLayers) {
  const uint32_t x = 3 * 4;
  ram(0x1FAE) = 4;
  set_rom_word(0x0089AB, 0x0000);
  set_rom_word(0x0089AD, 0x0400);
  set_rom_word(0x0089AF, 0x0000);
  set_rom_word(0x0089B1, 0x7E00);
  auto put = [&](uint32_t table, uint32_t v) {
    set_rom(table + x, {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16)});
  };
  put(0x0089B3, 0x058000), put(0x008A22, 0x7E4000), put(0x008A91, 0x7E6000);
  put(0x008B00, 0x0C1234), put(0x008B6F, 0x0D5678);
  put(0x008BDE, 0x058100), put(0x008C4D, 0x7E4000), put(0x008CBC, 0x7E6000), put(0x008D2B, 0x0E9ABC);
  set_rom(0x058000, {2, 1, 1, 0x82, 0x00, 0xFF});
  set_rom(0x058100, {1, 2, 1, 0x82, 0x00, 0xFF});
  for (uint32_t i = 0xE800; i < 0xF000; i++) ram(i) = 0x77;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(jsr(bank_00_BD0C_M1X1), 0u);
  EXPECT_EQ(ram(0xE800), 0);
  EXPECT_EQ(ram(0xE802), 0);  // cleared, outside the 2 x 1 grid
  EXPECT_EQ(ram(0xEC00), 0);
  EXPECT_EQ(ram(0xEFFF), 0);
  EXPECT_EQ(ram(0x09C2), 0x78);
  EXPECT_EQ(ram(0x09C3), 0x56);
  EXPECT_EQ(ram(0x09C4), 0x0D);
  EXPECT_EQ(ram(0x09C5), 0x34);
  EXPECT_EQ(ram(0x09C6), 0x12);
  EXPECT_EQ(ram(0x09C7), 0x0C);
  EXPECT_EQ(ram(0x09C8), 0xBC);
  EXPECT_EQ(ram(0x09C9), 0x9A);
  EXPECT_EQ(ram(0x09CA), 0x0E);
  EXPECT_EQ(ram_word(0x00D6), 2);
  EXPECT_EQ(ram(0x10), 0x00);
  EXPECT_EQ(ram(0x11), 0xF0);
  EXPECT_EQ(ram(0x12), 0x7E);
  EXPECT_EQ(g_cpu.P, p);
}

// ---- Timed steps of the sequence record ------------------------------------------------------------------------

TEST_F(Bank00HighTest, BrightnessRampEndsWithTheBandsAndTwoRecords) {
  stub(0x018129, 3);
  g_cpu.D = 0x0D58;
  ram(0x0D58 + 0x35) = 0x1F;
  EXPECT_EQ(jsr(bank_00_BFAD_M1X1), 0u);
  EXPECT_EQ(ram(0x00B4), 0x0F);
  EXPECT_EQ(ram(0x0D58 + 0x35), 0x20);
  EXPECT_TRUE(calls_to(0x018129).empty());
  EXPECT_EQ(jsr(bank_00_BFAD_M1X1), 0u);
  EXPECT_EQ(ram(0x0D58 + 0x35), 0x18);
  EXPECT_EQ(ram(0x0D58 + 0x29), 0x6F);
  EXPECT_EQ(ram(0x0D58 + 0x2A), 0);
  EXPECT_EQ(ram(0x0000), 3);
  EXPECT_EQ(ram(0x0001), 5);
  EXPECT_EQ(calls_to(0x018129).size(), 1u);
  EXPECT_EQ(ram(0x00D3), 4);
}

TEST_F(Bank00HighTest, CountdownStepSpawnsAtFourAndLoadsTheDescriptorAtZero) {
  stub(0x018129, 3);
  stub(0x0180B8, 3);
  for (int i = 0; i < 7; i++) rom_at(0x069B6A + i) = (uint8_t)(0x30 + i);
  g_cpu.D = 0x0D58;
  g_cpu.DB = 0x80;
  ram(0x0D58 + 0x35) = 5;
  EXPECT_EQ(jsr(bank_00_BFD8_M1X1), 0u);
  EXPECT_EQ(calls_to(0x018129).size(), 1u);
  EXPECT_EQ(ram(0x0000), 5);
  EXPECT_EQ(ram(0x0001), 9);
  for (int i = 0; i < 3; i++) EXPECT_EQ(jsr(bank_00_BFD8_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x0180B8).empty());
  EXPECT_EQ(jsr(bank_00_BFD8_M1X1), 0u);
  ASSERT_EQ(calls_to(0x0180B8).size(), 1u);
  EXPECT_EQ(calls_to(0x0180B8)[0].d, 0x0D58);
  for (int i = 0; i < 7; i++) EXPECT_EQ(ram(0x08D1 + i), 0x30 + i);
  EXPECT_EQ(ram(0x0D58 + 0x35), 0x60);
  EXPECT_EQ(ram(0x00D3), 6);
  EXPECT_EQ(g_cpu.DB, 0x80);
  EXPECT_EQ(g_cpu.X, 0x71);
  EXPECT_EQ(g_cpu.x, 1);
}

}  // namespace
