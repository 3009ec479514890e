// Effects of the block-pattern stamper and its tile upload ($02:C400-$02:C7FF), known
// only by their effects, checked against their descriptions by a second reader: the
// map writes, the visibility window, the tilemap addresses and the records queued into
// the tilemap update buffer.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank02_part08.h"
#include "tests/game/bank02_fixture.h"

namespace {

using krvtest::Bank02Test;

constexpr uint32_t kSets = 0x05E739;

// The point-to-entry conversion of both layers as the terrain map lays it out: a page
// table of 32 x 32 page numbers, 512 bytes per page, 16 x 16 block words per page.
void point_to_entry(CpuState *cpu, uint32_t page_table) {
  const uint16_t x = (uint16_t)(cpu->wram[0] | cpu->wram[1] << 8), y = (uint16_t)(cpu->wram[2] | cpu->wram[3] << 8);
  const uint8_t page = cpu->wram[page_table + ((y >> 8) & 0x1F) * 32 + ((x >> 8) & 0x1F)];
  const uint16_t offset = (uint16_t)(page * 512 + ((y >> 4) & 0x0F) * 32 + ((x >> 4) & 0x0F) * 2);
  cpu->A = cpu->X = offset;
  cpu->Y = page;
}

class StamperEffects : public Bank02Test {
 public:
  void SetUp() override {
    Bank02Test::SetUp();
    stub(0x04BF1B, 3, [](CpuState *cpu) { point_to_entry(cpu, 0xE800); });
    stub(0x04BF1F, 3, [](CpuState *cpu) { point_to_entry(cpu, 0xEC00); });
    // Page number = page column + 3 in both layers; definitions at $7E:C000 and $7E:D000.
    for (int k = 0; k < 0x400; k++) ram(0xE800 + k) = ram(0xEC00 + k) = (uint8_t)((k & 0x1F) + 3);
    set_ram(0x09C5, {0x00, 0xC0, 0x7E, 0x00, 0xD0, 0x7E});
    for (int k = 0; k < 0x1000; k++) ram(0xC000 + k) = (uint8_t)k, ram(0xD000 + k) = (uint8_t)(k ^ 0x55);
    set_ram_word(0x002C, 0), set_ram_word(0x002E, 0);
    set_ram_word(0x1E5D, 0x0100), set_ram_word(0x1E60, 0x0100);
    set_ram_word(0x1E9D, 0x0300), set_ram_word(0x1EA0, 0x0000);
    set_ram_word(0x00A6, 0x0000);
    ram(0x1FAE) = 2;
    set_rom_word(kSets + 4, 0x0010);             // set 2: its list at $E749
    set_rom_word(kSets + 0x10 + 2 * 5, 0x9000);  // pattern 5
    set_rom_word(kSets + 0x10 + 2 * 6, 0x9100);  // pattern 6
  }
  // Pattern at $05:9000: its layer byte, rows (header, X, Y, block list offset) and
  // block words, the list of row k at offset $40 + $20 k.
  struct Row {
    uint8_t header;
    uint16_t x, y;
    std::vector<uint16_t> blocks;
  };
  void pattern(uint32_t at, uint8_t layer, const std::vector<Row> &rows, uint8_t end = 0x00) {
    set_rom(at, {layer});
    for (size_t k = 0; k < rows.size(); k++) {
      const uint32_t row = at + 1 + 7 * k;
      set_rom(row, {rows[k].header});
      set_rom_word(row + 1, rows[k].x), set_rom_word(row + 3, rows[k].y);
      set_rom_word(row + 5, (uint16_t)(0x40 + 0x20 * k));
      for (size_t b = 0; b < rows[k].blocks.size(); b++) set_rom_word(at + 0x40 + 0x20 * k + 2 * b, rows[k].blocks[b]);
    }
    set_rom(at + 1 + 7 * rows.size(), {end});
  }
  uint16_t map(uint32_t layer_offset, uint16_t x, uint16_t y) {
    const uint16_t offset = (uint16_t)((((x >> 8) & 0x1F) + 3) * 512 + ((y >> 4) & 0x0F) * 32 + ((x >> 4) & 0x0F) * 2);
    return ram_word(0x2800 + (uint16_t)(offset + layer_offset));
  }
  // Calls the stamper by long call with 8-bit registers, D = $1100, DB = $00; checks
  // that P, D and DB come back.
  void stamp(RecompEntryFn fn, uint8_t number) {
    widths(1, 1);
    g_cpu.A = number, g_cpu.D = 0x1100, g_cpu.DB = 0x00, g_cpu.c = 1, g_cpu.z = 0;
    cpu_mirrors_to_p(&g_cpu);
    const uint8_t p = cpu_pack_p(&g_cpu);
    ASSERT_EQ(jsl(fn), 0u);
    EXPECT_EQ(cpu_pack_p(&g_cpu), p);
    EXPECT_EQ(g_cpu.D, 0x1100);
    EXPECT_EQ(g_cpu.DB, 0x00);
  }
};

TEST_F(StamperEffects, PatternsLandInTheirLayer) {
  struct Case {
    const char *name;
    uint8_t number;
    uint8_t layer;
    uint8_t first_header;
    bool stamped;
    uint16_t base, definitions, layer_offset;
  };
  const Case cases[] = {
      {"layer 0", 5, 0x01, 0x02, true, 0x5000, 0xC000, 0x0000},
      {"layer byte 0 with a row: layer 1", 5, 0x00, 0x02, true, 0x5800, 0xD000, 0x7E00},
      {"layer byte 2 (bit 0 clear): layer 1", 5, 0x02, 0x82, true, 0x5800, 0xD000, 0x7E00},
      {"number $85 is number 5", 0x85, 0x01, 0x02, true, 0x5000, 0xC000, 0x0000},
      {"first two bytes zero: empty", 5, 0x00, 0x00, false, 0x5000, 0xC000, 0},
      {"header $80 ends the pattern", 5, 0x01, 0x80, false, 0x5000, 0xC000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    pattern(0x059000, c.layer, {{c.first_header, 0x0130, 0x0140, {0xBEEF}}});
    set_ram_word(0x1FE2, 0x1234), set_ram_word(0x1FEE, 0x5678);
    const std::vector<uint8_t> before = console->wram;
    stamp(bank_02_C411_M1X1, c.number);
    EXPECT_EQ(ram_word(0x1FE2), c.base);
    EXPECT_EQ(ram_word(0x1FEE), c.definitions);
    if (c.stamped) {
      EXPECT_EQ(map(c.layer_offset, 0x0130, 0x0140), 0xBEEF);
    } else {
      EXPECT_EQ(ram_word(0x00A6), 0x0000);
      for (uint32_t a = 0x2000; a < 0x20000; a++)
        if (a < 0x1E000 && console->wram[a] != before[a]) ADD_FAILURE() << std::hex << "written: $" << a;
    }
  }
}

TEST_F(StamperEffects, OriginOfTheTwoEntries) {
  pattern(0x059000, 0x01, {{0x02, 0x0010, 0x0020, {0x1111}}});
  set_ram_word(0x002C, 0x0100), set_ram_word(0x002E, 0x0200);
  stamp(bank_02_C411_M1X1, 5);
  EXPECT_EQ(map(0, 0x0110, 0x0220), 0x1111);
  EXPECT_EQ(ram_word(0x002C), 0x0100);
  EXPECT_EQ(ram_word(0x002E), 0x0200);
  stamp(bank_02_C400_M1X1, 5);
  EXPECT_EQ(map(0, 0x0010, 0x0020), 0x1111);
  EXPECT_EQ(ram_word(0x002C), 0x0000);
  EXPECT_EQ(ram_word(0x002E), 0x0000);
}

// Layer 1 adds $7E00 to the entry offset and wraps in 16 bits.
TEST_F(StamperEffects, LayerOneOffsetWraps) {
  for (int k = 0; k < 0x400; k++) ram(0xEC00 + k) = 0x41;  // offset $8200 and above
  pattern(0x059000, 0x00, {{0x02, 0x0000, 0x0000, {0xCAFE}}});
  stamp(bank_02_C411_M1X1, 5);
  EXPECT_EQ(ram_word(0x2800 + ((0x41 * 512 + 0x7E00) & 0xFFFF)), 0xCAFE);
}

// Rows to the right and downwards: every block word lands in the map, the visible ones
// are queued with the tilemap address and block list position of the first of them.
TEST_F(StamperEffects, RowsQueueTheirVisibleBlocks) {
  struct Case {
    const char *name;
    Row row;
    std::vector<std::pair<uint16_t, uint16_t>> blocks;  // world positions of the row
    uint16_t visible, first_tile, records;
  };
  const Case cases[] = {
      {"across, all inside",
       {0x06, 0x0120, 0x0140, {0x0001, 0x0002, 0x0003}},
       {{0x0120, 0x0140}, {0x0130, 0x0140}, {0x0140, 0x0140}},
       3,
       0x5400 + 0x40 * 4 + 0x20 / 8,
       1},
      {"down, all inside",
       {0x05, 0x0150, 0x0120, {0x0004, 0x0005}},
       {{0x0150, 0x0120}, {0x0150, 0x0130}},
       2,
       0x5400 + 0x20 * 4 + 0x50 / 8,
       1},
      {"across, first outside",
       {0x06, 0x00C0, 0x0140, {0x0001, 0x0002, 0x0003}},
       {{0x00C0, 0x0140}, {0x00D0, 0x0140}, {0x00E0, 0x0140}},
       1,
       0x5000 + 0x40 * 4 + 0xE0 / 8,
       1},
      {"all outside", {0x04, 0x0400, 0x0140, {0x0007, 0x0008}}, {{0x0400, 0x0140}, {0x0410, 0x0140}}, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0x00A6, 0x0805);
    pattern(0x059000, 0x01, {c.row});
    stamp(bank_02_C411_M1X1, 5);
    for (size_t b = 0; b < c.blocks.size(); b++)
      EXPECT_EQ(map(0, c.blocks[b].first, c.blocks[b].second), c.row.blocks[b]) << b;
    EXPECT_EQ(ram_word(0x1FE4), 0);
    if (!c.records) {
      EXPECT_EQ(ram_word(0x00A6), 0x0805);
      continue;
    }
    const uint16_t n = c.visible;
    EXPECT_EQ(ram_word(0x00A6), 0x0005 + 8 + 8 * n);
    EXPECT_EQ(ram(0xF005), c.row.header & 0x81);
    EXPECT_EQ(ram_word(0xF006), c.first_tile);
    EXPECT_EQ(ram(0xF008), 4 * n);
    EXPECT_EQ(ram_word(0xF009 + 4 * n + 1), c.first_tile + ((c.row.header & 1) ? 1 : 0x20));
    // The first queued block's definition: block word x 8 + $C000 in bank $7E.
    const uint16_t first = c.row.blocks[c.row.blocks.size() - n];
    EXPECT_EQ(ram_word(0xF009), ram_word(0xC000 + first * 8));
  }
}

// The visibility window against the scroll words $0100/$0100 of layer 0, through the
// count of $02:C4EF: the zero flag is taken first, so the column of horizontal value
// $0130 counts whatever its vertical value.
TEST_F(StamperEffects, VisibilityWindow) {
  struct Case {
    uint16_t x, y;
    bool visible;
  };
  const Case cases[] = {
      {0x00E0, 0x0140, true},  {0x0200, 0x0140, true},  {0x0210, 0x0140, true},  {0x0210, 0x0500, true},
      {0x00D0, 0x0140, false}, {0x0220, 0x0140, false}, {0x00D0, 0x0500, false}, {0x0150, 0x01E0, true},
      {0x0150, 0x01F0, false}, {0x0150, 0x00F0, true},  {0x0150, 0x00E0, false}, {0x020F, 0x01EF, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
    widths(0, 0);
    g_cpu.D = 0, g_cpu.DB = 0x05;
    set_ram_word(0x0000, c.x), set_ram_word(0x0002, c.y), set_ram_word(0x0028, 0);
    set_ram_word(0x1FE4, 7), set_ram_word(0x1FE6, 1);
    ASSERT_EQ(jsr(bank_02_C4EF_M0X0), 0u);
    EXPECT_EQ(ram_word(0x1FE4), c.visible ? 8 : 7);
    EXPECT_EQ(ram_word(0x0014), 0x1E5D);
    EXPECT_EQ(ram_word(0x0018), 0x1E60);
  }
  // Layer 1 measures against $1E9D/$1EA0.
  set_ram_word(0x0028, 0x7E00), set_ram_word(0x0000, 0x0300), set_ram_word(0x0002, 0x0010);
  ASSERT_EQ(jsr(bank_02_C509_M0X0), 0u);
  EXPECT_EQ(ram_word(0x0014), 0x1E9D);
  EXPECT_EQ(ram_word(0x0018), 0x1EA0);
  EXPECT_EQ(ram_word(0x0022), 0x0000 + 0x0070);
  EXPECT_FALSE(g_cpu.c);
}

TEST_F(StamperEffects, TileAddressOfABlock) {
  struct Case {
    uint16_t x, y, base, want;
  };
  const Case cases[] = {
      {0x0130, 0x0050, 0x5000, 0x5546},
      {0x0000, 0x0000, 0x5800, 0x5800},
      {0x02F8, 0x01FF, 0x5000, 0x53DE},
      {0x00F0, 0x00F0, 0x5800, 0x5BDE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
    widths(0, 0);
    g_cpu.D = 0, g_cpu.DB = 0x05;
    set_ram_word(0x0000, c.x), set_ram_word(0x0002, c.y), set_ram_word(0x1FE2, c.base);
    ASSERT_EQ(jsr(bank_02_C719_M0X0), 0u);
    EXPECT_EQ(ram_word(0x000C), c.want);
    EXPECT_EQ(ram_word(0x000E), (c.x & 0xF0) / 8);
  }
}

// Queued runs: the split at the edge of a 32-tile line or of the tilemap's 32 rows, the
// part beyond the edge first; the entries of each block in the two records.
TEST_F(StamperEffects, RunsSplitAtTheTilemapEdge) {
  struct Case {
    const char *name;
    bool down;
    uint16_t layer_offset, tile, blocks;
    std::vector<std::pair<uint16_t, uint16_t>> runs;  // (tilemap address, blocks), in queue order
  };
  const Case cases[] = {
      {"across, ends on the line's last tile", false, 0, 0x5000 + 3 * 32 + 26, 3, {{0x5000 + 3 * 32 + 26, 3}}},
      {"across, screen 1 of layer 0 wraps to $5000",
       false,
       0,
       0x5400 + 4 * 32 + 28,
       4,
       {{0x5000 + 4 * 32, 2}, {0x5400 + 4 * 32 + 28, 2}}},
      {"across, screen 0 of layer 1", false, 0x7E00, 0x5800 + 30, 2, {{0x5C00, 1}, {0x5800 + 30, 1}}},
      {"down, last block at tile row 30", true, 0, 0x5000 + 26 * 32 + 4, 3, {{0x5000 + 26 * 32 + 4, 3}}},
      {"down, past the bottom", true, 0, 0x5400 + 28 * 32 + 6, 3, {{0x5400 + 6, 1}, {0x5400 + 28 * 32 + 6, 2}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    widths(0, 0);
    g_cpu.D = 0, g_cpu.DB = 0x05, g_cpu.Y = 0x0123;
    set_ram_word(0x00A6, 0x0010);
    set_ram_word(0x000C, c.tile), set_ram_word(0x1FE4, c.blocks);
    set_ram_word(0x001C, 0x9000);
    for (uint16_t b = 0; b < c.blocks; b++) set_rom_word(0x059000 + 2 * b, (uint16_t)(0x10 + b));
    set_ram_word(0x0008, c.down ? 1 : 0x20), set_ram_word(0x1FEA, c.down ? 2 : 0);
    set_ram_word(0x1FE8, c.down ? 0x81 : 0x00);
    set_ram_word(0x0028, c.layer_offset);
    set_ram_word(0x1FEE, 0xC000);
    ASSERT_EQ(jsr(bank_02_C55A_M0X0), 0u);
    EXPECT_EQ(g_cpu.Y, 0x0123);
    EXPECT_EQ(ram_word(0x1FE4), 0);
    EXPECT_EQ(ram_word(0x001C), 0x9000 + 2 * c.runs.back().second);
    // Blocks of the part beyond the edge come after those of the first part in the list.
    uint16_t at = 0xF010, first_block = (uint16_t)(c.blocks - c.runs[0].second);
    for (size_t k = 0; k < c.runs.size(); k++) {
      SCOPED_TRACE(k);
      const auto [tile, n] = c.runs[k];
      const uint16_t second = (uint16_t)(at + 4 + 4 * n);
      EXPECT_EQ(ram(at), c.down ? 0x81 : 0x00);
      EXPECT_EQ(ram_word(at + 1), tile);
      EXPECT_EQ(ram_word(second + 1), tile + (c.down ? 1 : 0x20));
      EXPECT_EQ(ram(at + 3), 4 * n);
      EXPECT_EQ(ram(second + 3), 4 * n);
      for (uint16_t b = 0; b < n; b++) {
        const uint16_t def = (uint16_t)(0xC000 + (0x10 + first_block + b) * 8);
        const uint16_t tl = ram_word(def), tr = ram_word(def + 2), bl = ram_word(def + 4), br = ram_word(def + 6);
        const uint16_t e1 = (uint16_t)(at + 4 + 4 * b), e2 = (uint16_t)(second + 4 + 4 * b);
        if (c.down) {
          EXPECT_EQ(ram_word(e1), tl);
          EXPECT_EQ(ram_word(e2), tr);
          EXPECT_EQ(ram_word(e1 + 2), bl);
          EXPECT_EQ(ram_word(e2 + 2), br);
        } else {
          EXPECT_EQ(ram_word(e1), tl);
          EXPECT_EQ(ram_word(e1 + 2), tr);
          EXPECT_EQ(ram_word(e2), bl);
          EXPECT_EQ(ram_word(e2 + 2), br);
        }
      }
      at = (uint16_t)(second + 4 + 4 * n);
      first_block = 0;
    }
    EXPECT_EQ(ram_word(0x00A6), at - 0xF000);
  }
}

}  // namespace
