// Tests of the translated routines of $02:C400-$02:C7FF: the block-pattern stamper
// (map writes, visibility count, the queued tilemap records and their splits).
#include "game/bank02_part08.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank02_fixture.h"

namespace {

class Bank02Part08Test : public krvtest::Bank02Test {
 public:
  void SetUp() override {
    krvtest::Bank02Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    // The point-to-entry routines of the two layers, by their formula.
    for (uint32_t pc : {0x04BF1Bu, 0x04BF1Fu})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        const uint16_t x = ram_word(0x0000), y = ram_word(0x0002);
        const uint32_t table = pc == 0x04BF1B ? 0xE800 : 0xEC00;
        const uint8_t page = ram(table + ((y & 0x1F00) >> 3) + ((x >> 8) & 0x1F));
        const uint16_t offset = (uint16_t)(page * 512 + (y & 0xF0) * 2 + (x & 0xF0) / 8);
        cpu->A = cpu->X = offset;
        cpu->Y = page;
      });
    // Block definitions in bank $06 (both layers): block w's four entries are $w0..$w3.
    set_ram(0x09C5, {0x00, 0x80, 0x06, 0x00, 0x80, 0x06});
    for (uint16_t w = 0x10; w < 0x20; w++)
      for (int k = 0; k < 4; k++) set_rom_word(0x068000 + w * 8 + k * 2, (uint16_t)(w << 4 | k));
  }
  uint16_t map_word(uint32_t addr24) { return ram_word(addr24 - 0x7E0000); }

  // Pattern set `set` holds pattern `n` at $05:9000: its layer byte, its rows (header,
  // X, Y, block words) and the end mark.
  struct Row {
    uint8_t header;
    uint16_t x, y;
    std::vector<uint16_t> blocks;
  };
  void pattern(uint8_t set, uint8_t n, uint8_t layer, const std::vector<Row> &rows) {
    set_rom_word(0x05E739 + 2 * set, 0x0100);
    set_rom_word(0x05E739 + 0x0100 + 2 * n, 0x9000);
    uint32_t at = 0x059000;
    set_rom(at++, {layer});
    uint16_t list = (uint16_t)(1 + 7 * rows.size() + 1);
    for (const Row &r : rows) {
      set_rom(at, {r.header});
      set_rom_word(at + 1, r.x);
      set_rom_word(at + 3, r.y);
      set_rom_word(at + 5, list);
      for (size_t k = 0; k < r.blocks.size(); k++) set_rom_word(0x059000 + list + 2 * k, r.blocks[k]);
      list = (uint16_t)(list + 2 * r.blocks.size());
      at += 7;
    }
    set_rom(at, {0x00});
    ram(0x1FAE) = set;
  }
  uint32_t stamp(RecompEntryFn fn, uint8_t number) {
    widths(1, 1);
    g_cpu.A = number;
    g_cpu.D = 0x1818;
    g_cpu.DB = 0x00;
    g_cpu.c = 1;
    g_cpu.S = 0x01F0;
    return jsl(fn);
  }
  // A helper entered by JSR with 16-bit registers, D = 0 and DB = $05, as the stamper runs.
  uint32_t helper(RecompEntryFn fn) {
    widths(0, 0);
    g_cpu.D = 0;
    g_cpu.DB = 0x05;
    g_cpu.S = 0x01F0;
    return jsr(fn);
  }
  // The entries of one queued record at $7E:F000 + offset.
  std::vector<uint16_t> record_words(uint16_t offset) {
    std::vector<uint16_t> out;
    for (int k = 0; k < ram(0xF000 + offset + 3) / 2; k++) out.push_back(ram_word(0xF000 + offset + 4 + 2 * k));
    return out;
  }
};

TEST_F(Bank02Part08Test, StampsARowIntoLayerZeroAndQueuesItsTiles) {
  set_ram_word(0x1E5D, 0x0100);
  set_ram_word(0x1E60, 0x0080);
  set_ram_word(0x002C, 0x0100);
  set_ram_word(0x002E, 0x0080);
  ram(0xE801) = 2;  // page column 1, row 0 is page 2
  pattern(1, 5, 0x01, {{0x86, 0x0010, 0x0020, {0x0011, 0x0012, 0x0013}}});
  EXPECT_EQ(stamp(bank_02_C411_M1X1, 0x85), 0u);  // 128-255 act as 0-127
  // Blocks at X $110, $120, $130 and Y $A0: page 2, block row $A, columns 1 to 3.
  EXPECT_EQ(map_word(0x7E2800 + 0x0542), 0x0011);
  EXPECT_EQ(map_word(0x7E2800 + 0x0544), 0x0012);
  EXPECT_EQ(map_word(0x7E2800 + 0x0546), 0x0013);
  // One pair: the top tile line at $5682, the bottom one a tile row below.
  EXPECT_EQ(ram(0xF000), 0x80);
  EXPECT_EQ(ram_word(0xF001), 0x5682);
  EXPECT_EQ(ram(0xF003), 12);
  EXPECT_EQ(record_words(0x00), (std::vector<uint16_t>{0x110, 0x111, 0x120, 0x121, 0x130, 0x131}));
  EXPECT_EQ(ram(0xF010), 0x80);
  EXPECT_EQ(ram_word(0xF011), 0x56A2);
  EXPECT_EQ(record_words(0x10), (std::vector<uint16_t>{0x112, 0x113, 0x122, 0x123, 0x132, 0x133}));
  EXPECT_EQ(ram_word(0x00A6), 0x0020);
  EXPECT_EQ(ram_word(0x1FE2), 0x5000);
  EXPECT_EQ(ram_word(0x1FE4), 0);
  // P, D and the data bank as the caller had them; the origin kept.
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(g_cpu.D, 0x1818);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(ram_word(0x002C), 0x0100);
}

TEST_F(Bank02Part08Test, OwnCoordinatesIntoLayerOneWithARowDownwards) {
  set_ram_word(0x002C, 0x1234);
  set_ram_word(0x002E, 0x5678);
  set_ram_word(0x1E9D, 0x0000);
  set_ram_word(0x1EA0, 0x0000);
  ram(0xEC00) = 0x41;  // page $41 of layer 1: offset $8264 + $7E00 wraps to $0064
  set_ram_word(0x00A6, 0x0805);
  // Layer byte 0: layer 1; the row runs down from (X $20, Y $30), two blocks.
  pattern(0, 3, 0x00, {{0x05, 0x0020, 0x0030, {0x0014, 0x0015}}});
  EXPECT_EQ(stamp(bank_02_C400_M1X1, 3), 0u);
  EXPECT_EQ(ram_word(0x002C), 0);
  EXPECT_EQ(ram_word(0x002E), 0);
  const uint16_t first = (uint16_t)(0x8200 + 0x30 * 2 + 0x20 / 8);
  EXPECT_EQ(map_word(0x7E2800 + (uint16_t)(first + 0x7E00)), 0x0014);
  EXPECT_EQ(map_word(0x7E2800 + (uint16_t)(first + 0x7E00 + 32)), 0x0015);
  // Written at $7E:F005; the first record holds the left tile column, the second the
  // right one, one tilemap entry further on.
  EXPECT_EQ(ram(0xF005), 0x01);
  EXPECT_EQ(ram_word(0xF006), 0x5800 + 0x30 * 4 + 0x20 / 8);
  EXPECT_EQ(record_words(0x05), (std::vector<uint16_t>{0x140, 0x142, 0x150, 0x152}));
  EXPECT_EQ(ram_word(0xF005 + 12 + 1), 0x5800 + 0x30 * 4 + 0x20 / 8 + 1);
  EXPECT_EQ(record_words(0x05 + 12), (std::vector<uint16_t>{0x141, 0x143, 0x151, 0x153}));
  EXPECT_EQ(ram_word(0x00A6), 0x0005 + 8 + 16);
  EXPECT_EQ(ram_word(0x1FE2), 0x5800);
}

TEST_F(Bank02Part08Test, EmptyPatternsAndEndMarksWriteNothingMore) {
  // An empty pattern: nothing written, nothing queued.
  pattern(2, 0, 0x00, {});
  set_rom(0x059001, {0x00});
  EXPECT_EQ(stamp(bank_02_C411_M1X1, 0), 0u);
  EXPECT_EQ(ram_word(0x00A6), 0);
  EXPECT_EQ(g_cpu.D, 0x1818);
  EXPECT_EQ(g_cpu.DB, 0x00);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  for (uint32_t a = 0x2800; a < 0x10000; a++) ASSERT_EQ(ram(a), 0) << a;
  // A header of $80 ends the pattern like $00: the second row is never stamped.
  SetUp();
  set_ram_word(0x1E5D, 0x4000);  // far away: nothing visible
  pattern(2, 0, 0x01, {{0x02, 0x0000, 0x0000, {0x0016}}, {0x80, 0x0010, 0x0000, {0x0017}}});
  EXPECT_EQ(stamp(bank_02_C411_M1X1, 0), 0u);
  EXPECT_EQ(map_word(0x7E2800), 0x0016);
  EXPECT_EQ(map_word(0x7E2802), 0x0000);
  EXPECT_EQ(ram_word(0x00A6), 0);
}

TEST_F(Bank02Part08Test, VisibilityCountsTheBlocksNearTheScreen) {
  struct Case {
    uint16_t x, y;
    bool counted;
  };
  // Scroll X $0100, Y $0080: left edges from $00E0 to $020F, tops from $0070 to $0160;
  // the column of value $0130 ($0210) counts whatever its Y.
  const Case cases[] = {{0x00E0, 0x0100, true},  {0x0200, 0x0100, true},  {0x0210, 0x0100, true},
                        {0x0210, 0x4000, true},  {0x00D0, 0x0100, false}, {0x0220, 0x0100, false},
                        {0x0100, 0x0070, true},  {0x0100, 0x006F, false}, {0x0100, 0x016F, true},
                        {0x0100, 0x0170, false}, {0x0208, 0x0080, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SetUp();
    set_ram_word(0x1E5D, 0x0100);
    set_ram_word(0x1E60, 0x0080);
    set_ram_word(0x1FE2, 0x5000);
    set_ram_word(0x0000, c.x);
    set_ram_word(0x0002, c.y);
    set_ram_word(0x0024, 0x9123);
    for (int first : {0, 1}) {
      set_ram_word(0x1FE4, 4);
      set_ram_word(0x1FE6, (uint16_t)first);
      set_ram_word(0x001C, 0x7777);
      EXPECT_EQ(helper(bank_02_C4EF_M0X0), 0u);
      EXPECT_EQ(ram_word(0x1FE4), c.counted ? 5 : 4);
      const bool takes = c.counted && !first;
      EXPECT_EQ(ram_word(0x1FE6), first + (takes ? 1 : 0));
      EXPECT_EQ(ram_word(0x001C), takes ? 0x9123 : 0x7777);
      if (takes) {
        EXPECT_EQ(ram_word(0x000C), 0x5000 + (c.x & 0x100) * 4 + (c.y & 0xF0) * 4 + (c.x & 0xF0) / 8);
      }
      EXPECT_EQ(ram_word(0x0014), 0x1E5D);
      EXPECT_EQ(ram_word(0x0018), 0x1E60);
      EXPECT_EQ(g_cpu.S, 0x01F0);
    }
  }
}

TEST_F(Bank02Part08Test, RunsCrossingAnEdgeAreSplitThePartBeyondFirst) {
  struct Case {
    const char *name;
    uint16_t dir;  // $0008
    uint16_t layer, start, blocks;
    uint16_t beyond_at, beyond_blocks, first_blocks;  // 0 beyond: no split
  };
  const Case cases[] = {
      {"right, split", 0x0020, 0x0000, 0x501C, 3, 0x5400, 1, 2},
      {"right, screen 1 wraps to screen 0", 0x0020, 0x0000, 0x543A, 4, 0x5020, 1, 3},
      {"right, layer 1 screen 1", 0x0020, 0x7E00, 0x5C5E, 2, 0x5840, 1, 1},
      {"right, ends on the last tile", 0x0020, 0x0000, 0x5018, 4, 0, 0, 4},
      {"down, split", 0x0001, 0x0000, 0x5382, 3, 0x5002, 1, 2},
      {"down, last block at row 30", 0x0001, 0x0000, 0x5344, 3, 0, 0, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0x0008, c.dir);
    set_ram_word(0x1FEA, c.dir == 1 ? 2 : 0);
    set_ram_word(0x0028, c.layer);
    set_ram_word(0x1FEE, 0x8000);
    set_ram_word(0x000C, c.start);
    set_ram_word(0x1FE4, c.blocks);
    set_ram_word(0x1FE8, 0x0080 | (c.dir & 1));
    set_ram_word(0x001C, 0x9000);
    for (uint16_t k = 0; k < c.blocks; k++) set_rom_word(0x059000 + 2 * k, (uint16_t)(0x10 + k));
    g_cpu.Y = 0x1234;
    EXPECT_EQ(helper(bank_02_C55A_M0X0), 0u);
    EXPECT_EQ(g_cpu.Y, 0x1234);
    EXPECT_EQ(ram_word(0x1FE4), 0);
    EXPECT_EQ(ram_word(0x001C), 0x9000 + 2 * c.first_blocks);  // past the part queued last
    uint16_t at = 0;
    auto pair = [&](uint16_t addr, uint16_t n, uint16_t first_word) {
      EXPECT_EQ(ram(0xF000 + at), 0x80 | (c.dir & 1));
      EXPECT_EQ(ram_word(0xF001 + at), addr);
      EXPECT_EQ(ram(0xF003 + at), 4 * n);
      EXPECT_EQ(ram_word(0xF004 + at), (uint16_t)(first_word << 4));
      const uint16_t second = (uint16_t)(at + 4 + 4 * n);
      EXPECT_EQ(ram_word(0xF001 + second), (uint16_t)(addr + c.dir));
      at = (uint16_t)(second + 4 + 4 * n);
    };
    if (c.beyond_blocks) pair(c.beyond_at, c.beyond_blocks, (uint16_t)(0x10 + c.first_blocks));
    pair(c.start, c.first_blocks, 0x10);
    EXPECT_EQ(ram_word(0x00A6), at);
  }
}

}  // namespace
