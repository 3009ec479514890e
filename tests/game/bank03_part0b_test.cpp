// Tests of the translated routines of $03:D800-$03:DFFF: the type-$2F selection column,
// selection, cancel and re-arm steps, confirm sequence, window helpers and removal; the
// small-object type $06 tree; and the zone trigger of handler table T3a slot 15.
#include "game/bank03_part0b.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part0a_0b_fixture.h"

namespace {

constexpr uint16_t kRec = 0x0D58;     // a type-$2F record of the main object list
constexpr uint16_t kSmall = 0x1838;   // a record of the small object list
constexpr uint32_t kLines = 0x1B800;  // the window line table, 7F:B800

class Bank03Part0bTest : public krvtest::Bank03D000Test {
 public:
  void SetUp() override {
    krvtest::Bank03D000Test::SetUp();
    object(kRec);
    ram(kRec) = 1;
  }
  uint16_t line(int n) { return ram_word(kLines + 2 * n); }
  std::vector<uint8_t> requests() {
    std::vector<uint8_t> out;
    for (int i = 0; i < ram(0x09D3); i += 2) out.push_back(ram(0x09A2 + i));
    return out;
  }
};

// ---- Selection column --------------------------------------------------------------------------

TEST_F(Bank03Part0bTest, ColumnOpensGrowsAndCloses) {
  set_rom(0x06C471, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  set_rom(0x06B0F4 + 2, {0xF0});  // offset -16 for stage 3
  ram(0x1FAE) = 3;
  set_ram_word(kLines + 0x40, 0x1234);
  field(0x02) = 0x04;
  set_field_word(0x05, 0x0180);
  set_field_word(0x08, 0x00B0);
  set_ram_word(0x1E5D, 0x0100);
  set_ram_word(0x1E60, 0x0020);
  EXPECT_EQ(handler(bank_03_D821_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x06);
  EXPECT_EQ(count(0x048C7F), 1u);
  EXPECT_EQ(field_word(0x38), 0x9070);  // left $70, right $90
  EXPECT_EQ(field(0x36), 0x6C);
  EXPECT_EQ(field(0x37), 0x6C);
  EXPECT_EQ(field(0x35), 0x34);
  EXPECT_EQ(line(0x6C), 0x9070);
  EXPECT_EQ(line(0x20), 0xFFFF);
  EXPECT_EQ(ram(0x00C5), 0x22);
  EXPECT_EQ(ram(0x00C1), 0x13);
  EXPECT_EQ(ram(0x1FA9), 0x17);
  EXPECT_EQ(ram(0x08D1), 2);  // copied, then counted
  EXPECT_EQ(ram(0x08D7), 7);
  EXPECT_EQ(ram(0x0952), 8);
  EXPECT_EQ(ram(0x095B), 17);
  EXPECT_EQ(g_cpu.DB, 0x06);
  for (int f = 0; f < 0x33; f++) EXPECT_EQ(handler(bank_03_D87F_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x06);
  EXPECT_EQ(line(0x6C - 0x33), 0x9070);
  EXPECT_EQ(line(0x6C + 0x33), 0x9070);
  EXPECT_EQ(line(0x6C + 0x34), 0xFFFF);
  EXPECT_EQ(handler(bank_03_D87F_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x08);
  EXPECT_EQ(field(0x3A), 1);
  // The selection ends with bit 7: the end lines are erased and the column closes.
  ram(0x0A13) = 0x80;
  EXPECT_EQ(handler(bank_03_D8B1_M1X1), 0u);
  EXPECT_EQ(field(0x03), 0x0C);
  EXPECT_EQ(field(0x02), 0x0A);
  EXPECT_EQ(line(0x6C - 0x33), 0x00FF);
  EXPECT_TRUE(requests().empty());
  for (int f = 0; f < 0x33; f++) EXPECT_EQ(handler(bank_03_D91E_M1X1), 0u);
  EXPECT_EQ(line(0x6C), 0x00FF);
  EXPECT_EQ(field(0x02), 0x0A);
  EXPECT_EQ(handler(bank_03_D91E_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x0C);
  EXPECT_EQ(count(0x048CD4), 1u);
  EXPECT_EQ(line(0x6C), 0xFFFF);
}

TEST_F(Bank03Part0bTest, SelectionMovesAmongEnabledEntries) {
  struct Case {
    const char *name;
    uint8_t buttons, entry, enabled;
    uint8_t want_entry, want_sub;
    std::vector<uint8_t> sounds;
  } cases[] = {
      {"up to an enabled entry", 0x08, 2, 0x01, 0, 0x08, {0x1C}},
      {"up with none enabled", 0x08, 1, 0x02, 1, 0x08, {}},
      {"down", 0x04, 0, 0x04, 2, 0x08, {0x1C}},
      {"down from the last", 0x04, 3, 0x0F, 3, 0x08, {}},
      {"up and down together", 0x0C, 1, 0x0F, 0, 0x08, {0x1C}},
      {"bit 6 wins", 0xC0, 1, 0x0F, 1, 0x0A, {0x11}},
      {"nothing", 0x00, 1, 0x0F, 1, 0x08, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x06;
    set_rom(0x06C46D, {0x01, 0x02, 0x04, 0x08});
    field(0x02) = 0x08;
    field(0x34) = c.entry;
    ram(0x1FD7) = c.enabled;
    ram(0x0A13) = c.buttons;
    EXPECT_EQ(handler(bank_03_D8B1_M1X1), 0u);
    EXPECT_EQ(field(0x34), c.want_entry);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(requests(), c.sounds);
    if (c.want_sub == 0x0A) {
      EXPECT_EQ(field(0x03), 0x10);
    }
  }
}

// ---- Cancel and re-arm -----------------------------------------------------------------------------

TEST_F(Bank03Part0bTest, ReArmStepWaitsWhileThePlayerIsNear) {
  struct Case {
    int offset;  // object X - player X
    uint8_t contact;
    bool drops;
  } cases[] = {{0x26, 0, false}, {0x27, 0, true},      {-0x48, 0, false},
               {-0x49, 0, true}, {0x100, 0x01, false}, {0x100, 0x82, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.offset);
    SetUp();
    field(0x02) = 0x0E;
    field(0x2C) = c.contact;
    set_field_word(0x05, 0x0400);
    set_ram_word(0x09DD, (uint16_t)(0x0400 - c.offset));
    EXPECT_EQ(handler(bank_03_D955_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.drops ? 0x00 : 0x0E);
  }
}

TEST_F(Bank03Part0bTest, CancelStepUndoesTheOpening) {
  struct Case {
    uint8_t count, want;
  } cases[] = {{2, 1}, {0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    SetUp();
    field(0x02) = 0x0C;
    ram(0x0A54) = c.count;
    ram(0x1F3F) = 0x81;
    ram(0x08D1) = 5;
    set_field_word(0x3D, 0x0456);
    EXPECT_EQ(handler(bank_03_D937_M1X1), 0u);
    EXPECT_EQ(ram(0x0A54), c.want);
    EXPECT_EQ(ram(0x1F3F), 0x01);
    EXPECT_EQ(ram(0x08D1), 0);
    EXPECT_EQ(field(0x02), 0x0E);
    EXPECT_EQ(ram_word(0x1E78), 0x0456);
    EXPECT_EQ(count(0x04D169), 1u);
  }
}

// ---- Confirm sequence ---------------------------------------------------------------------------

TEST_F(Bank03Part0bTest, ConfirmSetUpDerivesTheColumnWindow) {
  struct Case {
    uint16_t screen_x;
    uint16_t window;
  } cases[] = {{5, 0x0604}, {0, 0xFFFF}, {255, 0x00FF}, {300, 0x2D2B}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.screen_x);
    SetUp();
    field(0x02) = 0x10;
    set_ram_word(0x1E5D, 0x0200);
    set_ram_word(0x1E60, 0x0100);
    set_field_word(0x05, (uint16_t)(0x0200 + c.screen_x));
    set_field_word(0x08, 0x0190);
    EXPECT_EQ(handler(bank_03_D979_M1X1), 0u);
    EXPECT_EQ(field_word(0x38), c.window);
    EXPECT_EQ(field(0x36), 0x88);
    EXPECT_EQ(field(0x37), 0x88);
    EXPECT_EQ(field(0x02), 0x12);
    EXPECT_EQ(requests(), std::vector<uint8_t>{0x4D});
    EXPECT_EQ(ram(0x00C9), 0x90);
    EXPECT_EQ(ram(0x00CA), 0x7F);
    EXPECT_EQ(ram(0x00CC), 0x18);
    EXPECT_EQ(ram(0x1FA9), 0x10);
  }
}

TEST_F(Bank03Part0bTest, ConfirmSequenceDrawsWidensAndBringsUpTheSlotRecord) {
  field(0x02) = 0x12;
  field(0x36) = 5;  // an odd line
  field(0x37) = 5;
  set_field_word(0x38, 0x0604);
  EXPECT_EQ(handler(bank_03_D9B5_M1X1), 0u);
  EXPECT_EQ(line(4), 0x0604);
  EXPECT_EQ(line(3), 0x0604);
  EXPECT_EQ(field(0x36), 3);
  EXPECT_EQ(handler(bank_03_D9B5_M1X1), 0u);
  EXPECT_EQ(field(0x36), 1);
  EXPECT_EQ(line(0), 0);  // line 0 is left for the widening
  EXPECT_EQ(handler(bank_03_D9B5_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x14);
  EXPECT_EQ(field(0x35), 0x1D);
  EXPECT_EQ(field(0x36), 0);
  ram(0x09CC) = 0x05;
  for (int f = 0; f < 30; f++) EXPECT_EQ(handler(bank_03_D9EB_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x16);
  EXPECT_EQ(field(0x35), 0xFF);
  EXPECT_EQ(field_word(0x38), 0x24E6);  // left $04 - 30, right $06 + 30
  EXPECT_EQ(line(0), 0x24E6);
  EXPECT_EQ(line(5), 0x24E6);
  EXPECT_EQ(ram(0x00CC), 0x05);
  ram(0x0CC8) = 1;
  EXPECT_EQ(handler(bank_03_DA02_M1X1), 0u);
  EXPECT_EQ(ram(0x0CC8), 0);
  field(0x34) = 3;
  EXPECT_EQ(handler(bank_03_DA0F_M1X1), 0u);
  EXPECT_EQ(ram(0x00F2), 0xD6);
  EXPECT_EQ(field(0x35), 0x78);
  EXPECT_EQ(field(0x02), 0x1A);
  EXPECT_EQ(g_cpu.D, kRec);
  for (int f = 0; f < 0x78; f++) EXPECT_EQ(handler(bank_03_DA6A_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x1C);
  EXPECT_EQ(field(0x35), 0x1E);
  set_field_word(0x05, 0x0345);
  set_field_word(0x08, 0x0100);
  for (int f = 0; f < 0x1E; f++) EXPECT_EQ(handler(bank_03_DA30_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x1E);
  EXPECT_EQ(ram(0x0CC8), 1);
  EXPECT_EQ(ram_word(0x0CCD), 0x0345);
  EXPECT_EQ(ram_word(0x0CD0), 0x00D9);
  EXPECT_EQ(ram_word(0x0CC9), 0x2A00);
  EXPECT_EQ(ram(0x0D13), 3);
  set_field_word(0x3D, 0x0777);
  ram(0x1F3F) = 0x80;
  for (int f = 0; f < 61; f++) EXPECT_EQ(handler(bank_03_DA7B_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x1E);
  EXPECT_EQ(field_word(0x38), 0xE723);  // then narrowed by 61
  EXPECT_EQ(handler(bank_03_DA7B_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x0E);
  EXPECT_EQ(ram(0x1F3F), 0x00);
  EXPECT_EQ(ram_word(0x1E78), 0x0777);
  EXPECT_EQ(count(0x048CD4), 1u);
  EXPECT_EQ(count(0x04D169), 1u);
}

TEST_F(Bank03Part0bTest, ColumnFillWritesTheLineRange) {
  struct Case {
    uint8_t top, bottom;
    int first, last;
  } cases[] = {{3, 3, 3, 3}, {0, 255, 0, 255}, {9, 4, 4, 4}, {10, 20, 10, 20}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.top);
    SetUp();
    field(0x36) = c.top;
    field(0x37) = c.bottom;
    set_field_word(0x38, 0x5A5A);
    g_cpu.DB = 0x7E;
    EXPECT_EQ(near_call(bank_03_DB86_M1X1), 0u);
    for (int n = 0; n < 256; n++) EXPECT_EQ(line(n), n >= c.first && n <= c.last ? 0x5A5A : 0) << n;
    EXPECT_EQ(g_cpu.DB, 0x06);
    EXPECT_EQ(ram_word(0x1CD90), 2 * c.top);
  }
}

TEST_F(Bank03Part0bTest, FixedColourStepFollowsTheFrameCounter) {
  ram(0x00CC) = 0x1D;
  ram(0x09CC) = 0xFA;
  EXPECT_EQ(near_call(bank_03_DB75_M1X1), 0u);
  EXPECT_EQ(ram(0x00CC), 0x1A);
}

// ---- Removal and the list reset ---------------------------------------------------------------

TEST_F(Bank03Part0bTest, RemovalClearsTheTableThenDeletes) {
  field(0x01) = 0x04;
  set_ram_word(kLines + 0x10, 0x0102);
  ram(0x1F3F) = 0x80;
  ram(0x08D1) = 3;
  EXPECT_EQ(handler(bank_03_DBAF_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x01);
  EXPECT_EQ(line(8), 0xFFFF);
  EXPECT_EQ(field(0x00), 1);
  EXPECT_EQ(ram(0x1F3F), 0x80);
  EXPECT_EQ(handler(bank_03_DBAF_M1X1), 0u);
  EXPECT_EQ(ram(0x1F3F), 0x00);
  EXPECT_EQ(ram(0x08D1), 0x00);
  EXPECT_EQ(field_word(0x00), 0);
}

TEST_F(Bank03Part0bTest, ListResetClearsTheStateOfTypeEightRecords) {
  for (int i = 0; i < 16; i++) {
    uint16_t r = (uint16_t)(0x1D18 + i * 0x10);
    ram(r) = i % 3 ? 1 : 0;
    ram(r + 0x0A) = i % 2 ? 8 : 7;
    ram(r + 1) = 5;
  }
  EXPECT_EQ(near_call(bank_03_DBC5_M1X1), 0u);
  for (int i = 0; i < 16; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ram(0x1D18 + i * 0x10 + 1), (i % 3) && (i % 2) ? 0 : 5);
  }
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Small-object type $06 ---------------------------------------------------------------------

class Bank03Type06Test : public Bank03Part0bTest {
 public:
  void SetUp() override {
    Bank03Part0bTest::SetUp();
    object(kSmall);
    ram(kSmall) = 1;
    field(0x0A) = 0x06;
  }
};

TEST_F(Bank03Type06Test, SetUpsBySubType) {
  struct Case {
    uint8_t sub;
    uint8_t cls, anim, set, attr, y;
  } cases[] = {{0, 4, 3, 0x20, 0x30, 0x10}, {2, 4, 0x0F, 0x21, 0x32, 0xF0}, {4, 6, 7, 0x21, 0x32, 0x10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sub);
    SetUp();
    field(0x0B) = c.sub;
    field(0x16) = 0x20;
    field(0x11) = 0x30;
    set_field_word(0x08, 0x0110);
    field(0x03) = 0x55;
    EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x12), c.cls);
    EXPECT_EQ(animations(), std::vector<uint8_t>{c.anim});
    EXPECT_EQ(field(0x16), c.set);
    EXPECT_EQ(field(0x11), c.attr);
    EXPECT_EQ(field(0x08), c.y);
    EXPECT_EQ(field(0x09), 0x01);
    if (c.sub == 0) {
      EXPECT_EQ(field(0x03), 0x10);
      EXPECT_EQ(field_word(0x1A), 0xFF00);
      EXPECT_EQ(field_word(0x1C), 0x0200);
      EXPECT_EQ(field(0x1E), 0x20);
    }
    if (c.sub == 4) {
      EXPECT_EQ(field(0x03), 0);
    }
  }
}

TEST_F(Bank03Type06Test, SubTypeZeroRisesAndLeaves) {
  field(0x01) = 0x02;
  field(0x0B) = 0x01;  // an odd sub-type runs sub-type 0
  field(0x03) = 0x00;
  field(0x1F) = 0x00;
  field(0x1E) = 0x00;
  set_field_word(0x1A, 0xFFC0);
  ram(0x09CC) = 1;
  EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
  EXPECT_EQ(field_word(0x1A), 0xFFE0);
  EXPECT_EQ(field(0x01), 0x02);
  EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
  EXPECT_EQ(field_word(0x1A), 0x0000);
  EXPECT_EQ(field(0x01), 0x04);
  EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
  EXPECT_EQ(field_word(0x00), 0);
}

TEST_F(Bank03Type06Test, SubTypeTwoRidesOnThePartner) {
  const uint16_t partner = 0x0D98;
  g_cpu.DB = 0x06;
  set_rom(0x06D8BF, {0x02, 0x00, 0x04, 0x00, 0xFE, 0xFF, 0x00, 0x01});
  field(0x01) = 0x02;
  field(0x0B) = 0x02;
  field(0x02) = 0x02;
  set_field_word(0x1E, partner);
  set_ram_word(partner + 0x08, 0x0200);
  std::vector<uint16_t> ys;
  for (int f = 0; f < 5; f++) {
    EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
    ys.push_back(field_word(0x08));
  }
  EXPECT_EQ(ys, (std::vector<uint16_t>{0x0202, 0x0204, 0x01FE, 0x0300, 0x0202}));
  EXPECT_EQ(count(0x04B94A), 5u);
  ram(0x1F56) = 0x08;
  EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x01E0);
  EXPECT_EQ(field(0x02), 0x04);
  EXPECT_EQ(animations(), std::vector<uint8_t>{0x11});
  ram(0x1F54) = 0x04;
  EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
  EXPECT_EQ(field(0x01), 0x04);
  EXPECT_EQ(count(0x04B94A), 6u);
}

TEST_F(Bank03Type06Test, SubTypeFourFollowsThePartnersStep) {
  struct Case {
    const char *name;
    uint8_t state, step, flip, started;
    uint8_t want_state, want_x, want_y, want_started;
    std::vector<uint8_t> anims;
    size_t steps;
  } cases[] = {
      {"step 8", 2, 0x08, 0, 0, 2, 0x11, 0x10, 0, {}, 1},  // the carry is lost
      {"step $0A, first", 2, 0x0A, 0, 0, 2, 0x11, 0x22, 1, {8}, 0},
      {"step $0A, later", 2, 0x0A, 0, 1, 2, 0x11, 0x22, 1, {}, 0},
      {"step $0C, flipped", 2, 0x0C, 0x40, 0, 2, 0xF8, 0x02, 0, {}, 1},
      {"step $0C", 2, 0x0C, 0x00, 0, 2, 0x18, 0x02, 0, {}, 1},
      {"step $0E", 2, 0x0E, 0, 0, 4, 0x11, 0x22, 0, {}, 0},
      {"partner state 4", 4, 0x08, 0, 0, 4, 0x11, 0x22, 0, {}, 0},
      {"other step", 2, 0x06, 0, 0, 2, 0x11, 0x22, 0, {}, 0},
  };
  const uint16_t partner = 0x0D98;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0x02;
    field(0x0B) = 0x04;
    field(0x03) = c.started;
    field(0x11) = c.flip;
    set_field_word(0x05, 0x0111);
    set_field_word(0x08, 0x0122);
    set_field_word(0x1E, partner);
    ram(partner + 0x01) = c.state;
    ram(partner + 0x03) = c.step;
    set_ram_word(partner + 0x05, 0x0208);
    set_ram_word(partner + 0x08, 0x02F0);
    EXPECT_EQ(handler(bank_03_DBEB_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x05), c.want_x);
    EXPECT_EQ(field(0x06), 0x01);
    EXPECT_EQ(field(0x08), c.want_y);
    EXPECT_EQ(field(0x09), 0x01);
    EXPECT_EQ(field(0x03), c.want_started);
    EXPECT_EQ(animations(), c.anims);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Zone trigger ---------------------------------------------------------------------------------

class Bank03ZoneTest : public Bank03Part0bTest {
 public:
  void SetUp() override {
    Bank03Part0bTest::SetUp();
    object(0x1E20);
    field(0x00) = 1;
    field(0x0B) = 1;
    ram(0x1FAE) = 2;
    set_rom_word(0x03DE43 + 4, 0xE000);  // stage 2's zone list
    set_rom_word(0x03E002, 0xE100);      // sub-type 1's zone record
    zone(0x0300, 0x0200, 0x0180, 0x0100);
    set_rom(0x03E108, {2, 1, 0});
    set_rom_word(0x03F2CC, 0x1F80);  // entry 1: $1F80 = $1111
    set_rom_word(0x03F2CE, 0x1111);
    set_rom_word(0x03F2D0, 0x1F82);  // entry 2: $1F82 = $2222
    set_rom_word(0x03F2D2, 0x2222);
    set_ram_word(0x1E5D, 0x0180);
    set_ram_word(0x1E60, 0x0080);
    g_cpu.DB = 0x7E;
  }
  void zone(uint16_t x_limit, uint16_t x_start, uint16_t y_limit, uint16_t y_start) {
    set_rom_word(0x03E100, x_limit);
    set_rom_word(0x03E102, x_start);
    set_rom_word(0x03E104, y_limit);
    set_rom_word(0x03E106, y_start);
  }
};

TEST_F(Bank03ZoneTest, InsideTheRectangleTheWritesRepeat) {
  struct Case {
    uint16_t x, y;
    bool inside;
  } cases[] = {{0x0200, 0x0100, true},  {0x02FF, 0x017F, true},  {0x0300, 0x0120, false},
               {0x01FF, 0x0120, false}, {0x0250, 0x0180, false}, {0x0250, 0x00FF, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    set_ram_word(0x09DD, c.x);
    set_ram_word(0x09E0, c.y);
    EXPECT_EQ(handler(bank_03_DD76_M1X1), 0u);
    EXPECT_EQ(field(0x01), 0x02);
    EXPECT_EQ(field_word(0x04), 0xE100);
    EXPECT_EQ(ram_word(0x1E62), c.inside ? 0x0002 : 0);
    EXPECT_EQ(ram_word(0x1F80), c.inside ? 0x1111 : 0);
    EXPECT_EQ(ram_word(0x1F82), c.inside ? 0x2222 : 0);
    EXPECT_EQ(g_cpu.DB, 0x7E);
    EXPECT_EQ(field(0x00), 1);
  }
}

TEST_F(Bank03ZoneTest, ViewCheckDeletesZonesOutOfView) {
  struct Case {
    const char *name;
    uint16_t x_limit, x_start, y_limit, y_start;
    bool stays;
  } cases[] = {
      {"inside", 0x0300, 0x0200, 0x0180, 0x0100, true},
      {"left of the view", 0x0130, 0x0100, 0x0180, 0x0100, false},
      {"right of the view", 0x0400, 0x0300, 0x0180, 0x0100, false},
      {"wider than the view", 0x0500, 0x0000, 0x0180, 0x0100, true},
      {"above the view", 0x0300, 0x0200, 0x0030, 0x0000, false},
      {"below the view", 0x0300, 0x0200, 0x0300, 0x0200, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    zone(c.x_limit, c.x_start, c.y_limit, c.y_start);
    field(0x01) = 0x02;
    set_field_word(0x04, 0xE100);
    EXPECT_EQ(handler(bank_03_DD76_M1X1), 0u);
    EXPECT_EQ(field_word(0x00) != 0, c.stays);
    if (c.stays) {
      EXPECT_EQ(field_word(0x06), 0x01C0);
      EXPECT_EQ(field_word(0x08), 0x0040);
    }
  }
}

}  // namespace
