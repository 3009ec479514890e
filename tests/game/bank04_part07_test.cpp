// Tests of the translated routines of $04:B800-$04:BFFF: the player's sound request by
// state, the motion bridges, the sub-state and speed setters and the random numbers.
#include "game/bank04_part07.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part07_08_fixture.h"

namespace {

class Bank04Part07Test : public krvtest::Bank04Part0708Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0708Test::SetUp();
    g_cpu.DB = 0x7E;  // the sound code table read through the data bank lies in work RAM here
    for (int i = 0; i < 0x140; ++i) ram((uint16_t)(0xB3C4 + i)) = (uint8_t)(0x20 + i);
  }
  void widths(int m, int x) {
    g_cpu.m = (uint8_t)m;
    g_cpu.x = (uint8_t)x;
    cpu_mirrors_to_p(&g_cpu);
  }
};

TEST_F(Bank04Part07Test, SoundRequestByState) {
  struct Case {
    uint8_t row, state;
    int code;  // -1: no request
  };
  const Case cases[] = {
      {0x00, 0x02, 0x04}, {0x00, 0x06, 0x05}, {0x00, 0x08, 0x05}, {0x00, 0x04, 0x21}, {0x00, 0x03, 0x20},
      {0x03, 0x02, 0x23}, {0x03, 0x04, 0x24}, {0xFF, 0x04, 0x20}, {0x60, 0x00, -1},   {0x00, 0x00, 0x20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " state " << int(c.state));
    SetUp();
    ram(0xB3C4 + 0x60) = 0x80;
    ram(0x09D3) = 0x00;
    ram(0x09A2) = 0xEE;
    ram(0x09A3) = 0xEE;
    field(0x33) = c.row;
    field(0x59) = c.state;
    widths(1, 0);
    g_cpu.X = 0x1234;
    g_cpu.Y = 0x5678;
    EXPECT_EQ(jsr(bank_04_B829_M1X0), 0u);
    // The request ring: one {code, 0} entry, or none.
    EXPECT_EQ(ram(0x09D3), c.code >= 0 ? 2 : 0);
    EXPECT_EQ(ram(0x09A2), c.code >= 0 ? c.code : 0xEE);
    EXPECT_EQ(ram(0x09A3), c.code >= 0 ? 0 : 0xEE);
    EXPECT_EQ(g_cpu.X, 0x1234);
    EXPECT_EQ(g_cpu.Y, 0x0078);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank04Part07Test, SoundTableIndexPastThePagePaysACycle) {
  uint64_t cycles[2];
  for (int i = 0; i < 2; ++i) {
    SetUp();
    field(0x33) = (uint8_t)(0x3B + i);
    field(0x59) = 0;
    widths(1, 0);
    uint64_t before = g_cpu.cpu_cycles;
    EXPECT_EQ(jsr(bank_04_B829_M1X0), 0u);
    cycles[i] = g_cpu.cpu_cycles - before;
  }
  EXPECT_EQ(cycles[1], cycles[0] + 1);
}

TEST_F(Bank04Part07Test, AdjustWordDecay) {
  const uint16_t cases[][2] = {{0x0005, 0x0000}, {0x0100, 0x00F8}, {0xFFFD, 0x0000}, {0xFF00, 0xFF08},
                               {0x0008, 0x0000}, {0x0000, 0x0000}, {0xFFF8, 0x0000}, {0xFFF7, 0xFFFF}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c[0]);
    SetUp();
    set_field_word(0xA7, c[0]);
    widths(1, 0);
    EXPECT_EQ(jsr(bank_04_B876_M1X0), 0u);
    EXPECT_EQ(field_word(0xA7), c[1]);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part07Test, AdjustWordsMoveThePlayer) {
  struct Case {
    RecompEntryFn fn;
    int field;
    uint16_t adjust, pixel;
    uint8_t fraction;
    uint16_t want_pixel;
    uint8_t want_fraction;
  };
  const Case cases[] = {
      {bank_04_B892_M1X0, 0xA7, 0xFF80, 0x0100, 0x00, 0x00FF, 0x80},
      {bank_04_B892_M1X0, 0xA7, 0x0180, 0x01FF, 0x90, 0x0201, 0x10},
      {bank_04_B8DE_M1X0, 0xB4, 0xFF80, 0x0100, 0x00, 0x00FF, 0x80},
      {bank_04_B8DE_M1X0, 0xB4, 0x0180, 0x01FF, 0x90, 0x0201, 0x10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.field << " " << c.adjust);
    SetUp();
    set_field_word(c.field, c.adjust);
    field(0x04) = c.fraction;
    set_field_word(0x05, c.pixel);
    widths(1, 0);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field_word(0x05), c.want_pixel);
    EXPECT_EQ(field(0x04), c.want_fraction);
    if (c.field == 0xA7) EXPECT_EQ(ram_word(0x0000), (c.adjust & 0x8000) ? 0xFFFF : 0x0000);
  }
}

TEST_F(Bank04Part07Test, SecondAdjustWordDecayByMovement) {
  struct Case {
    uint16_t adjust;
    int moved;
    uint16_t want;
  };
  const Case cases[] = {{0x0100, 1, 0x0000},  {0x0100, 0, 0x00F1}, {0x0100, -1, 0x00F0},
                        {0xFF00, -1, 0x0000}, {0xFF00, 0, 0xFF11}, {0xFF00, 1, 0xFF11},
                        {0x0000, 5, 0x0000},  {0x0008, 0, 0x0000}, {0xFFF0, 0, 0x0000}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.adjust << " moved " << std::dec << c.moved);
    SetUp();
    set_field_word(0xB4, c.adjust);
    set_field_word(0x22, 0x0200);
    set_field_word(0x05, (uint16_t)(0x0200 + c.moved));
    widths(1, 1);
    EXPECT_EQ(jsr(bank_04_B8AC_M1X1), 0u);
    EXPECT_EQ(field_word(0xB4), c.want);
    EXPECT_EQ(ram_word(0x0000), (uint16_t)c.moved);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part07Test, SubStateAndSpeedSetters) {
  field(0x02) = 0x40;
  field(0x03) = 0x07;
  widths(1, 1);
  g_cpu.A = 0xAB06;
  EXPECT_EQ(jsr(bank_04_B900_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x06);
  EXPECT_EQ(field(0x03), 0x00);
  EXPECT_EQ(g_cpu.A, 0xAB06);

  EXPECT_EQ(jsr(bank_04_B905_M1X1), 0u);
  EXPECT_EQ(field_word(0x5C), 0x0178);
  EXPECT_EQ(g_cpu.A, 0x0178);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.n, 0);
  EXPECT_EQ(g_cpu.z, 0);
}

TEST_F(Bank04Part07Test, BothMotionStepsThroughTheBridge) {
  for (int i = 4; i <= 9; ++i) field(i) = 0;
  set_field_word(0x1A, 0x0180);
  set_field_word(0x1C, 0xFF00);
  widths(1, 1);
  g_cpu.c = 1;
  g_cpu.z = 1;
  EXPECT_EQ(jsr(bank_04_B871_M1X1), 0u);
  EXPECT_EQ(field(0x04), 0x80);
  EXPECT_EQ(field_word(0x05), 0x0001);
  EXPECT_EQ(field(0x07), 0x00);
  EXPECT_EQ(field_word(0x08), 0x0001);
  EXPECT_EQ(ram(0x0000), 0xFF);
  EXPECT_EQ(g_cpu.PB, 0x04);
  EXPECT_EQ(g_cpu.c, 1);
  EXPECT_EQ(g_cpu.z, 1);
}

TEST_F(Bank04Part07Test, RandomSequences) {
  struct Case {
    uint16_t seed;
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> seeds;
    uint8_t first_b;
  };
  const Case cases[] = {
      {0x0000, {0x00, 0x00}, {0x0000, 0x0000}, 0x00},
      {0x0001, {0x01, 0x01}, {0x0001, 0x0001}, 0x03},
      {0x1234, {0x6A, 0x0D, 0xF6, 0xB3, 0xEC}, {0x366A, 0xA30D, 0xE9F6, 0xBDB3, 0x39EC}, 0x9C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    SetUp();
    set_ram_word(0x09D6, c.seed);
    for (size_t i = 0; i < c.bytes.size(); ++i) {
      widths(1, 1);
      g_cpu.n = g_cpu.z = g_cpu.c = g_cpu.v = 0;
      g_cpu.X = 0x12;
      g_cpu.Y = 0x34;
      EXPECT_EQ(jsl(bank_04_BE35_M1X1), 0u);
      EXPECT_EQ(g_cpu.A & 0xFF, c.bytes[i]);
      if (i == 0) EXPECT_EQ(g_cpu.A >> 8, c.first_b);
      EXPECT_EQ(ram_word(0x09D6), c.seeds[i]);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 1);
      EXPECT_EQ(g_cpu.n | g_cpu.z | g_cpu.c | g_cpu.v, 0);
      EXPECT_EQ(g_cpu.X, 0x12);
      EXPECT_EQ(g_cpu.Y, 0x34);
    }
  }
}

TEST_F(Bank04Part07Test, RandomWithSixteenBitAccumulator) {
  set_ram_word(0x09D6, 0x1234);
  widths(0, 0);
  g_cpu.z = 1;
  EXPECT_EQ(jsl(bank_04_BE35_M0X0), 0u);
  EXPECT_EQ(g_cpu.A, 0x9C6A);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 0);
  EXPECT_EQ(g_cpu.z, 1);
}

}  // namespace

namespace {

// A stage for the terrain probe: attribute table at $7F:8000, DB = $7E.
class Bank04Part07TerrainTest : public Bank04Part07Test {
 public:
  void SetUp() override {
    Bank04Part07Test::SetUp();
    set_ram_word(0x09C2, 0x8000);
    set_ram_word(0x09C4, 0x007F);
  }
  void screen(uint32_t table, int row, int col, uint8_t page) { ram(table + row * 32 + col) = page; }
  void block(uint32_t index, uint16_t word) { set_ram_word(0x2800 + index, word); }
  void attribute(uint16_t word, uint8_t attr) {
    ram(0x18000 + word) = attr;
    ram(0x18000 + word + 1) = 0x99;
  }
};

TEST_F(Bank04Part07TerrainTest, ProbeAtTheRecordsOffsetPoint) {
  struct Case {
    const char *name;
    uint16_t x, y;
    uint8_t dx, dy;
    int row, col;
    uint32_t index;
    uint8_t c, e;
  };
  const Case cases[] = {
      {"offset -2 and +16", 0x0100, 0x0234, 0xFE, 0x10, 2, 0, 0x0A9E, 0x0F, 0x05},
      {"offset -128", 0x0180, 0x0230, 0x80, 0x00, 2, 1, 0x0A60, 0x01, 0x01},
      {"left of the stage", 0x0004, 0x2030, 0xF4, 0x00, 0, 31, 0x0A7E, 0x09, 0x01},
  };
  for (const Case &c : cases) {
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(testing::Message() << c.name << " variant " << variant);
      SetUp();
      field(0x29) = c.dx;
      field(0x2A) = c.dy;
      set_field_word(0x05, c.x);
      set_field_word(0x08, c.y);
      screen(0xE800, c.row, c.col, 0x85);
      block(c.index, 0x0123);
      attribute(0x0123, 0x47);
      set_ram_word(0x0008, 0xA5A5);
      ram(0x000D) = ram(0x000F) = 0x5A;
      const uint16_t record = g_cpu.D;
      uint32_t r;
      if (variant == 2) {
        widths(1, 0);
        g_cpu.X = record;
        g_cpu.D = 0;
        r = jsr(bank_04_BE62_M1X0);
      } else {
        widths(variant, 1);
        g_cpu.X = 0x44;
        r = jsl(variant == 0 ? bank_04_BE4F_M0X1 : bank_04_BE4F_M1X1);
      }
      EXPECT_EQ(r, 0u);
      EXPECT_EQ(g_cpu.A, 0x0047);
      EXPECT_EQ(g_cpu.Y, variant == 2 ? 0x0123 : 0x0023);
      EXPECT_EQ(g_cpu.X, variant == 2 ? record : 0x44);
      EXPECT_EQ(g_cpu.D, variant == 2 ? 0 : record);
      EXPECT_EQ(g_cpu.z, variant == 2 ? 1 : 0);
      EXPECT_EQ(ram_word(0x0000), (uint16_t)(c.x + (int8_t)c.dx));
      EXPECT_EQ(ram_word(0x0002), (uint16_t)(c.y + (int8_t)c.dy));
      EXPECT_EQ(ram_word(0x000A), (uint16_t)((c.y + (int8_t)c.dy) & 0xFFF0));
      EXPECT_EQ(ram(0x000C), c.c);
      EXPECT_EQ(ram(0x000E), c.e);
      EXPECT_EQ(ram_word(0x0008), 0xA5A5);
      EXPECT_EQ(ram(0x000D), 0x5A);
      EXPECT_EQ(ram(0x000F), 0x5A);
    }
  }
}

TEST_F(Bank04Part07TerrainTest, MapIndexOfBothLayers) {
  struct Case {
    RecompEntryFn fn;
    uint32_t table;
    uint16_t x, y;
    uint8_t page;
    uint16_t index;
  };
  const Case cases[] = {
      {bank_04_BF1B_M0X0, 0xE800, 0x0000, 0x0000, 0x6C, 0xD800},
      {bank_04_BF1B_M0X0, 0xE800, 0x1FFF, 0x1FFF, 0xFF, 0xFFFE},
      {bank_04_BF1B_M0X0, 0xE800, 0x0345, 0x0567, 0x85, 0x0AC8},
      {bank_04_BF1F_M0X0, 0xEC00, 0x0345, 0x0567, 0x05, 0x0AC8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y << " page " << int(c.page));
    SetUp();
    g_cpu.D = 0;
    set_ram_word(0x0000, c.x);
    set_ram_word(0x0002, c.y);
    screen(c.table, (c.y >> 8) & 0x1F, (c.x >> 8) & 0x1F, c.page);
    widths(0, 0);
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(g_cpu.X, c.index);
    EXPECT_EQ(g_cpu.A, c.index);
    EXPECT_EQ(g_cpu.Y, c.page);
    EXPECT_EQ(ram_word(0x0004), (c.x >> 8) & 0x1F);
    EXPECT_EQ(ram_word(0x0010), c.table);
  }
}

TEST_F(Bank04Part07TerrainTest, WriterAndReaderOfTheFirstLayer) {
  g_cpu.D = 0x0D00;
  set_ram_word(0x0000, 0x1FF8);
  set_ram_word(0x0002, 0x0010);
  screen(0xE800, 0, 31, 0x6C);
  block(0xD83E - 2, 0x1111);
  block(0xD83E + 2, 0x2222);
  set_ram_word(0x0008, 0xBEEF);
  widths(1, 1);
  g_cpu.c = 1;
  EXPECT_EQ(jsl(bank_04_BEC0_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1003E), 0xBEEF);  // $7E:2800 + $D83E = $7F:003E
  EXPECT_EQ(ram_word(0x1003C), 0x1111);
  EXPECT_EQ(ram_word(0x10040), 0x2222);
  EXPECT_EQ(g_cpu.A, 0xBEEF);
  EXPECT_EQ(g_cpu.X, 0x3E);
  EXPECT_EQ(g_cpu.D, 0x0D00);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.c, 1);

  set_ram_word(0x0008, 0);
  widths(0, 1);
  EXPECT_EQ(jsl(bank_04_BEF3_M0X1), 0u);
  EXPECT_EQ(g_cpu.A, 0xBEEF);
  EXPECT_EQ(g_cpu.Y, 0x6C);
  EXPECT_EQ(g_cpu.D, 0x0D00);
}

}  // namespace

namespace {

// Animation 2's stream table at $3F:9000 (the 512 KB image repeats from $10:8000, so bank
// $3F reads the bytes put at $0F), stream 6 at $3F:9100: a one-step entry, then a two-step
// entry that loops to itself through the jump word $FFFD.
class Bank04Part07AnimationTest : public Bank04Part07Test {
 public:
  void SetUp() override {
    Bank04Part07Test::SetUp();
    set_rom(0x0F8006, {0x00, 0x90, 0x3F});
    set_rom(0x0F900C, {0x00, 0x01});
    set_rom(0x0F9100, {0x01, 0x05, 0x03, 0x02, 0x85, 0x44, 0xFD, 0xFF});
    field(0x16) = 0x02;
    field(0x17) = 0x00;
  }
};

TEST_F(Bank04Part07AnimationTest, StartAndAdvanceThroughTheLoop) {
  widths(1, 0);
  g_cpu.A = 0x1206;
  g_cpu.DB = 0x7E;
  g_cpu.c = 1;
  EXPECT_EQ(jsl(bank_04_B967_M1X0), 0u);
  EXPECT_EQ(field_word(0x14), 0x9100);
  EXPECT_EQ(field(0x13), 0x01);
  EXPECT_EQ(field(0x0F), 0x05);
  EXPECT_EQ(field(0x17), 0x83);
  EXPECT_EQ(ram_word(0x000C), 0x0002);
  EXPECT_EQ(ram_word(0x000E), 0x1206);
  EXPECT_EQ(g_cpu.A, 0x9180);
  EXPECT_EQ(g_cpu.X, 0x0006);
  EXPECT_EQ(g_cpu.Y, 0x0002);
  EXPECT_EQ(g_cpu.DB, 0x7E);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 0);
  EXPECT_EQ(g_cpu.c, 1);

  struct Step {
    uint8_t timer, code, flags;
    uint16_t position;
  };
  const Step steps[] = {{2, 0x85, 0xC4, 0x9103}, {1, 0x85, 0x44, 0x9103}, {2, 0x85, 0xC4, 0x9103}};
  for (const Step &st : steps) {
    SCOPED_TRACE(testing::Message() << "timer " << int(st.timer));
    bool loads = st.timer == 2;
    field(0x17) &= 0x7F;
    g_cpu.A = 0x5555;
    g_cpu.X = 0x1234;
    g_cpu.Y = 0x5678;
    widths(1, 0);
    EXPECT_EQ(jsl(bank_04_B94A_M1X0), 0u);
    EXPECT_EQ(field(0x13), st.timer);
    EXPECT_EQ(field(0x0F), st.code);
    EXPECT_EQ(field(0x17), st.flags);
    EXPECT_EQ(field_word(0x14), st.position);
    EXPECT_EQ(g_cpu.A, loads ? 0x9180 : 0x5555);
    EXPECT_EQ(g_cpu.X, 0x0034);
    EXPECT_EQ(g_cpu.Y, loads ? 0x0002 : 0x0078);
    EXPECT_EQ(g_cpu.DB, 0x7E);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

TEST_F(Bank04Part07AnimationTest, PlayerEntriesStoreTheVariant) {
  set_field_word(0xAD, 0xEEEE);
  widths(1, 1);
  g_cpu.A = 0x3406;
  EXPECT_EQ(jsr(bank_04_B8F4_M1X0), 0u);
  EXPECT_EQ(field_word(0xAD), 0xEE06);
  EXPECT_EQ(field_word(0x14), 0x9100);

  widths(0, 0);
  g_cpu.A = 0x0006;
  EXPECT_EQ(jsr(bank_04_B8F4_M0X0), 0u);
  EXPECT_EQ(field_word(0xAD), 0x0006);
  EXPECT_EQ(field(0x13), 0x01);

  widths(1, 1);
  EXPECT_EQ(jsr(bank_04_B8FB_M1X0), 0u);
  EXPECT_EQ(field_word(0x14), 0x9103);
  EXPECT_EQ(field(0x17), 0xC4);
}

TEST_F(Bank04Part07AnimationTest, CyclesOfStartAndAdvance) {
  widths(1, 1);
  g_cpu.A = 0x0006;
  uint64_t before = g_cpu.cpu_cycles;
  EXPECT_EQ(jsl(bank_04_B967_M1X1), 0u);
  EXPECT_EQ(g_cpu.cpu_cycles - before, 144u + 12u);  // D = $09D8: one more per direct-page operand
  const uint64_t want[] = {97 + 11, 31 + 1, 109 + 13};
  for (uint64_t w : want) {
    before = g_cpu.cpu_cycles;
    EXPECT_EQ(jsl(bank_04_B94A_M1X1), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles - before, w);
  }
}

}  // namespace

namespace {

// Frame table at $05:9000 (frame 3's piece list at $05:9020), graphic 5's base word $0100.
class Bank04Part07FrameQueueTest : public Bank04Part07Test {
 public:
  void SetUp() override {
    Bank04Part07Test::SetUp();
    set_rom(0x059006, {0x20, 0x00});
    set_ram_word(0x1800A, 0x0100);
    field(0x10) = 0x05;
    field(0x17) = 0x83;
    field(0x18) = 0x20;
    set_field_word(0x31, 0x9000);
    ram(0x00A4) = 0x10;
    ram(0x1F38) = 0xFF;
    g_cpu.DB = 0x7E;
  }
  std::vector<uint8_t> entry(int k) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(ram(0x0510 + 8 * k + i));
    return out;
  }
};

TEST_F(Bank04Part07FrameQueueTest, PiecesBecomeTransferEntries) {
  set_rom(0x059020, {0x04, 0x34, 0x12, 0x0C, 0x10, 0x00,  //
                     0x01, 0x00, 0xFF, 0x0D, 0x00, 0x01,  //
                     0x00, 0x00, 0x00, 0x0E, 0x20, 0x80});
  widths(0, 1);
  g_cpu.c = 1;
  EXPECT_EQ(jsl(bank_04_BCA2_M1X1), 0u);
  EXPECT_EQ(field(0x17), 0x03);
  EXPECT_EQ(entry(0), (std::vector<uint8_t>{0x80, 0x10, 0x02, 0x40, 0x00, 0x34, 0x13, 0x0C}));
  EXPECT_EQ(entry(1), (std::vector<uint8_t>{0x80, 0x00, 0x03, 0x10, 0x00, 0x00, 0x00, 0x0D}));
  EXPECT_EQ(entry(2), (std::vector<uint8_t>{0x80, 0x20, 0x02, 0x00, 0x00, 0x00, 0x01, 0x0E}));
  EXPECT_EQ(ram(0x00A4), 0x10 + 24);
  EXPECT_EQ(ram(0x1F38), 0x01);  // $FF + 2 + 0 + 0, wrapped
  EXPECT_EQ(ram_word(0x0000), 0x0100);
  EXPECT_EQ(ram_word(0x0002), 0x0200);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.c, 1);
}

TEST_F(Bank04Part07FrameQueueTest, SecondEntryAddsTheOffsetAndEmptyFramesQueueNothing) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t flags, n;
    uint8_t want_a4;
    uint16_t want_destination;
  };
  const Case cases[] = {
      {"offset $1000", bank_04_BC95_M1X1, 0x83, 0x04, 0x18, 0x1210},
      {"first piece empty", bank_04_BCA2_M1X1, 0x83, 0x00, 0x10, 0x0000},
      {"nothing pending", bank_04_BC95_M1X1, 0x03, 0x04, 0x10, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_rom(0x059020, {c.n, 0x34, 0x12, 0x0C, 0x10, 0x80});
    field(0x17) = c.flags;
    set_ram_word(0x0000, 0xAAAA);
    set_ram_word(0x0002, 0xBBBB);
    widths(1, 1);
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(field(0x17), 0x03);
    EXPECT_EQ(ram(0x00A4), c.want_a4);
    EXPECT_EQ(ram(0x1F38), c.want_a4 == 0x10 ? 0xFF : 0x01);
    EXPECT_EQ(ram_word(0x0511), c.want_destination);
    EXPECT_EQ(ram_word(0x0000), c.flags & 0x80 ? 0x0100 : 0xAAAA);
    EXPECT_EQ(ram_word(0x0002), c.want_a4 == 0x10 ? 0xBBBB : 0x1200);
    EXPECT_EQ(g_cpu.DB, c.flags & 0x80 ? 0x06 : 0x7E);
  }
}

}  // namespace

namespace {

// Colour stream 3: offset $20, two colours; entries {2, $A000}, {1, $A010}, then a jump
// entry back to the first.
class Bank04Part07ColourTest : public Bank04Part07Test {
 public:
  void SetUp() override {
    Bank04Part07Test::SetUp();
    set_rom(0x058006, {0x00, 0x90});
    set_rom(0x059000, {0x20, 0x02, 0x02, 0x00, 0xA0, 0x01, 0x10, 0xA0, 0x00, 0xF9, 0xFF});
    set_rom(0x0CA000, {0x11, 0x11, 0x22, 0x22});
    set_rom(0x0CA010, {0x33, 0x33, 0x44, 0x44});
    ram(0x1F2C) = 0;
    ram(0x00A1) = 0;
    g_cpu.DB = 0x7E;
  }
  void expect_colours(uint16_t first, uint16_t second) {
    EXPECT_EQ(ram_word(0x0320), first);
    EXPECT_EQ(ram_word(0x0322), second);
    EXPECT_EQ(ram_word(0x0324), 0x0000);
  }
};

TEST_F(Bank04Part07ColourTest, StartStepAndJump) {
  widths(1, 1);
  g_cpu.A = 0xFF03;
  g_cpu.c = 1;
  EXPECT_EQ(jsl(bank_04_BC2D_M1X1), 0u);
  EXPECT_EQ(field(0x0F), 0x20);
  EXPECT_EQ(field(0x18), 0x02);
  EXPECT_EQ(field_word(0x14), 0x9002);
  EXPECT_EQ(field(0x13), 0x02);
  expect_colours(0x1111, 0x2222);
  EXPECT_EQ(ram(0x00A1), 1);
  EXPECT_EQ(g_cpu.DB, 0x06);
  EXPECT_EQ(g_cpu.D, 0x09D8);
  EXPECT_EQ(g_cpu.c, 1);

  struct Step {
    uint8_t timer;
    uint16_t position, first, second;
    uint8_t uploads;
  };
  const Step steps[] = {{1, 0x9002, 0x1111, 0x2222, 1}, {1, 0x9005, 0x3333, 0x4444, 2}, {2, 0x9002, 0x1111, 0x2222, 3}};
  for (const Step &st : steps) {
    SCOPED_TRACE(testing::Message() << "uploads " << int(st.uploads));
    g_cpu.DB = 0x7E;
    widths(1, 1);
    EXPECT_EQ(jsl(bank_04_BC02_M1X1), 0u);
    EXPECT_EQ(field(0x13), st.timer);
    EXPECT_EQ(field_word(0x14), st.position);
    expect_colours(st.first, st.second);
    EXPECT_EQ(ram(0x00A1), st.uploads);
    EXPECT_EQ(g_cpu.DB, st.uploads == 1 ? 0x7E : 0x06);
    EXPECT_EQ(g_cpu.D, 0x09D8);
  }
  ram(0x1F2C) = 1;
  EXPECT_EQ(jsl(bank_04_BC02_M1X1), 0u);
  EXPECT_EQ(field(0x13), 2);
  EXPECT_EQ(ram(0x00A1), 3);
}

}  // namespace

namespace {

// A solid object at $1000 and the player at $09D8 (X $0200, Y $0100); the overlap test
// and the player request with damage are stand-ins.
class Bank04Part07SolidTest : public Bank04Part07Test {
 public:
  struct Overlap {
    uint16_t push_x, push_y, overlap_x, overlap_y;
  };
  void SetUp() override {
    Bank04Part07Test::SetUp();
    g_cpu.DB = 0x00;
    object(0x1000);
    set_player_word(0x05, 0x0200);
    set_player_word(0x08, 0x0100);
    set_player_word(0x22, 0x01FD);
    set_player_word(0x2C, 0x0000);
    ram(0x09D8 + 0x2B) = 0;
    ram(0x09FF) = 0x05;
    set_ram_word(0x0A7F, 0x1234);
    set_ram_word(0x0A8C, 0x5678);
    stub(0x04D06F, 3);
  }
  void set_player_word(int offset, uint16_t v) { set_ram_word((uint16_t)(0x09D8 + offset), v); }
  uint16_t player_word(int offset) { return ram_word((uint16_t)(0x09D8 + offset)); }
  void overlap(const Overlap &o) {
    set_ram_word(0x0000, o.push_x);
    set_ram_word(0x0002, o.push_y);
    set_ram_word(0x0004, o.overlap_x);
    set_ram_word(0x0006, o.overlap_y);
  }
};

TEST_F(Bank04Part07SolidTest, PushOutStep) {
  struct Case {
    const char *name;
    Overlap o;
    uint8_t solid_2c, player_2b;
    int dx, dy;
    uint8_t contact;
    bool landed, crushed;
  };
  const Case cases[] = {
      {"sideways by nothing", {0x0001, 0x0000, 1, 8}, 0, 0, 0, 0, 0x02, false, false},
      {"object to the left", {0x000C, 0x0000, 12, 9}, 0, 0, 6, 0, 0x02, false, false},
      {"object to the right", {0xFFF4, 0x0000, 12, 9}, 0, 0, -6, 0, 0x01, false, false},
      {"landing", {0x0000, 0xFFFF, 5, 1}, 0, 0, 0, 0, 0x04, true, false},
      {"lifted by 2", {0x0000, 0xFFFB, 5, 5}, 0, 0, 0, -2, 0x04, true, false},
      {"pushed down 2", {0x0000, 0x0002, 5, 2}, 0, 0, 0, 2, 0x08, false, false},
      {"pushed down 3", {0x0000, 0x0006, 5, 6}, 0, 0, 0, 3, 0x08, false, false},
      {"crushed", {0x0000, 0x0002, 5, 2}, 0x00, 0x04, 0, 2, 0x08, false, true},
      {"no-crush object", {0x0000, 0x0002, 5, 2}, 0x80, 0x04, 0, 2, 0x08, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    overlap(c.o);
    field(0x2C) = c.solid_2c;
    field(0x2D) = 0x11;
    ram(0x09D8 + 0x2B) = c.player_2b;
    set_player_word(0x2C, 0x2240);
    widths(1, 0);
    g_cpu.X = 0x09D8;
    g_cpu.c = 1;
    EXPECT_EQ(jsl(bank_04_BFCF_M1X0), 0u);
    EXPECT_EQ(player_word(0x05), (uint16_t)(0x0200 + c.dx));
    EXPECT_EQ(player_word(0x08), (uint16_t)(0x0100 + c.dy));
    EXPECT_EQ(player_word(0x2C), 0x2240 | c.contact);
    EXPECT_EQ(field(0x2C), c.solid_2c | (c.landed ? 1 : 0));
    EXPECT_EQ(field(0x2D), 0x11);
    EXPECT_EQ(ram_word(0x0A7F), c.landed ? 0 : 0x1234);
    EXPECT_EQ(ram_word(0x0A8C), c.landed ? 0 : 0x5678);
    EXPECT_EQ(calls_to(0x04D06F).size(), c.crushed ? 1u : 0u);
    if (c.crushed) EXPECT_EQ(ram(0x09FE), 0x7F);
    EXPECT_EQ(ram_word(0x0008), 3);
    EXPECT_EQ(ram_word(0x0010), 0x09D8);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, 1);
  }
}

TEST_F(Bank04Part07SolidTest, SolidObjectTestGates) {
  struct Case {
    const char *name;
    uint8_t cd3, a3c, hp;
    bool overlap, tested, pushed;
  };
  const Case cases[] = {
      {"runs", 0x00, 0x00, 0x81, true, true, true},
      {"no overlap", 0x00, 0x00, 0x81, false, true, false},
      {"held off", 0x40, 0x00, 0x81, true, false, false},
      {"taken over", 0x00, 0x80, 0x81, true, false, false},
      {"no hit points", 0x00, 0x00, 0x80, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const bool hit = c.overlap;
    stub(0x04CC5C, 3, [hit](CpuState *cpu) {
      cpu->wram[0x0000] = 0x04;
      cpu->wram[0x0001] = 0x00;
      cpu->wram[0x0006] = 0x09;
      cpu->wram[0x0007] = 0x00;
      cpu->wram[0x0004] = 0x03;
      cpu->wram[0x0005] = 0x00;
      cpu->c = hit;
    });
    ram(0x0CD3) = c.cd3;
    ram(0x0A3C) = c.a3c;
    ram(0x09FF) = c.hp;
    widths(0, 1);
    g_cpu.c = 0;
    g_cpu.z = 1;
    EXPECT_EQ(jsl(bank_04_BFAE_M1X1), 0u);
    EXPECT_EQ(calls_to(0x04CC5C).size(), c.tested ? 1u : 0u);
    if (c.tested) EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x09D8);
    EXPECT_EQ(player_word(0x05), c.pushed ? 0x0202 : 0x0200);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 0);
    EXPECT_EQ(g_cpu.z, 1);
  }
}

TEST_F(Bank04Part07SolidTest, SlotTestRestoresTheCollisionSetPointer) {
  for (int in_use = 0; in_use < 2; ++in_use) {
    SCOPED_TRACE(in_use);
    SetUp();
    stub(0x04CC5C, 3, [](CpuState *cpu) {
      EXPECT_EQ(cpu->wram[0x0CE8] | cpu->wram[0x0CE9] << 8, 0x8105);
      cpu->wram[0x0000] = 0x0C;
      cpu->wram[0x0001] = 0x00;
      cpu->wram[0x0006] = 0x09;
      cpu->wram[0x0007] = 0x00;
      cpu->wram[0x0004] = 0x03;
      cpu->wram[0x0005] = 0x00;
      cpu->c = 1;
    });
    ram(0x0CC8) = (uint8_t)in_use;
    ram(0x0CEF) = 0x01;
    set_ram_word(0x0CE8, 0x8100);
    set_ram_word(0x0CC8 + 0x05, 0x0300);
    set_ram_word(0x0CC8 + 0x22, 0x0300);
    widths(1, 1);
    EXPECT_EQ(jsl(bank_04_BF72_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0CE8), 0x8100);
    EXPECT_EQ(calls_to(0x04CC5C).size(), (size_t)in_use);
    EXPECT_EQ(ram_word(0x0CC8 + 0x05), in_use ? 0x0302 : 0x0300);
    EXPECT_EQ(ram(0x0CC8 + 0x2C), in_use ? 0x02 : 0x00);
  }
}

}  // namespace
