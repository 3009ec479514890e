// Tests of the translated routines of $04:D000-$04:D7FF: the player requests with damage,
// the camera shake starts, the weighted random creation of list-1518 records and the
// contact point.
#include "game/bank04_part0a.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/bank04_part09_0b_fixture.h"

namespace {

class Bank04Part0ATest : public krvtest::Bank04Part090BTest {};

TEST_F(Bank04Part0ATest, ShakeStartsFillTheAxisBytes) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    bool vertical;
    uint8_t x, y, want_x, want_y;
  };
  const Case cases[] = {
      {"horizontal fixed", bank_04_D577_M1X1, false, 0x44, 0x55, 3, 1},
      {"horizontal", bank_04_D580_M1X1, false, 0x01, 0x02, 1, 2},
      {"vertical fixed", bank_04_D599_M1X1, true, 0x44, 0x55, 3, 1},
      {"vertical", bank_04_D5A2_M1X1, true, 0x07, 0x00, 7, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 0x0E; i++) ram(0x1E88 + i) = 0xEE;
    ram(0x1E88) = 0x40;
    g_cpu.A = 0x3410;
    g_cpu.X = c.x;
    g_cpu.Y = c.y;
    g_cpu.c = 1;
    EXPECT_EQ(jsl(c.fn), 0u);
    const int k = c.vertical ? 1 : 0;
    EXPECT_EQ(ram(0x1E88), 0x40 | (1 << k));
    EXPECT_EQ(ram(0x1E89 + k), 0x10);
    EXPECT_EQ(ram(0x1E92 + k), c.want_x);
    EXPECT_EQ(ram(0x1E8E + k), c.want_y);
    EXPECT_EQ(ram(0x1E90 + k), c.want_y);
    EXPECT_EQ(ram(0x1E94 + k), 0);
    EXPECT_EQ(ram(0x1E89 + 1 - k), 0xEE);  // the other axis untouched
    EXPECT_EQ(ram(0x1E92 + 1 - k), 0xEE);
    EXPECT_EQ(g_cpu.A, 0x3400 | (1 << k));
    EXPECT_EQ(g_cpu.X, c.want_x);
    EXPECT_EQ(g_cpu.Y, c.want_y);
    EXPECT_EQ(g_cpu.c, 1);  // P as at entry
  }
}

TEST_F(Bank04Part0ATest, WeightedRandomCreation) {
  struct Case {
    const char *name;
    uint8_t row, random;
    bool full;
    int type;  // 0: nothing
    uint8_t sub;
  };
  // Row 1 weights: 16 each for outcomes 0-6, the rest (144) for outcome 7.
  const Case cases[] = {
      {"outcome 0", 1, 0x05, false, 0, 0},        {"outcome 1", 1, 0x10, false, 2, 2},
      {"outcome 2", 1, 0x2F, false, 2, 0},        {"outcome 3", 1, 0x30, false, 1, 1},
      {"outcome 4", 1, 0x45, false, 1, 0},        {"outcome 5", 1, 0x50, false, 4, 0x99},
      {"outcome 6", 1, 0x6F, false, 5, 0},        {"outcome 7", 1, 0xFF, false, 0, 0},
      {"row 33 is row 1", 33, 0x10, false, 2, 2}, {"list full", 1, 0x30, true, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    object(0x1100);
    set_field_word(0x05, 0x1234);
    set_field_word(0x08, 0x5678);
    g_cpu.DB = 0x7E;  // the weight table lies in work RAM here
    for (int k = 0; k < 8; k++) ram(0xB473 + 8 + k) = k < 7 ? 16 : 144;
    const uint8_t random = c.random;
    stub(0x04BE35, 3, [random](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | random); });
    stub(0x02D83F, 3, krvtest::free_slot_finder(0x1518, 16, 48, true));
    for (int i = 0; i < 16 * 48; i++) ram(0x1518 + i) = 0;
    for (int r = 0; r < 16; r++) ram(0x1518 + 48 * r + 0x0B) = 0x99;
    if (c.full)
      for (int r = 0; r < 16; r++) ram(0x1518 + 48 * r) = 1;
    ram(0x1518 + 0x07) = 0xAB;
    g_cpu.A = c.row;
    EXPECT_EQ(jsl(bank_04_D5E5_M1X1), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    if (c.type == 0) {
      EXPECT_EQ(ram(0x1518), c.full ? 1 : 0);
      if (!c.full) {
        EXPECT_EQ(calls_to(0x02D83F).size(), 0u);
      }
      continue;
    }
    EXPECT_EQ(ram(0x1518), 1);
    EXPECT_EQ(ram(0x1518 + 0x0A), c.type);
    EXPECT_EQ(ram(0x1518 + 0x0B), c.sub);
    EXPECT_EQ(ram_word(0x1518 + 0x05), 0x1234);
    EXPECT_EQ(ram_word(0x1518 + 0x08), 0x5678);
    EXPECT_EQ(ram(0x1518 + 0x07), 0xAB);
    EXPECT_EQ(g_cpu.A, 0x5678);
    EXPECT_EQ(g_cpu.X, 0x18);
    EXPECT_EQ(calls_to(0x02D83F)[0].x_flag, c.type <= 2 ? 0 : 1);
  }
}

TEST_F(Bank04Part0ATest, DamageEntryJumpsToTheContactDamage) {
  stub(0x04CD6A, 3);
  widths(1, 0);
  g_cpu.X = 0x1234;
  EXPECT_EQ(jsl(bank_04_D062_M1X0), 0u);
  ASSERT_EQ(calls_to(0x04CD6A).size(), 1u);
  EXPECT_EQ(calls_to(0x04CD6A)[0].x, 0x1234);
  EXPECT_EQ(calls_to(0x04CD6A)[0].x_flag, 0);
}

TEST_F(Bank04Part0ATest, RequestsHitCountersAndHoldOff) {
  for (uint8_t flags : {0x00, 0x90}) {
    SCOPED_TRACE(flags);
    SetUp();
    ram(0x0A7D) = flags;
    ram(0x0A60) = 1;
    EXPECT_EQ(jsl(bank_04_D034_M1X1), 0u);
    EXPECT_EQ(ram(0x0A7B), 0x96);
    EXPECT_EQ(ram(0x0A7D), flags & 0x7F);
    EXPECT_EQ(ram(0x0A07), 8);
    EXPECT_EQ(ram(0x0A08), 8);
    EXPECT_EQ(ram(0x0A60), 0);
    ram(0x0A7D) = flags;
    EXPECT_EQ(jsl(bank_04_D0C0_M1X1), 0u);
    const bool held = flags & 0x10;
    EXPECT_EQ(ram(0x0A7B), held ? 0x96 : 0x88);
    EXPECT_EQ(ram(0x0A08), held ? 8 : 0);
    EXPECT_EQ(ram(0x0A7D), held ? flags : flags & 0x7F);
  }
}

TEST_F(Bank04Part0ATest, SaveAndRestoreTheReturnPoint) {
  struct Case {
    const char *name;
    uint8_t action, step, pending;
    uint8_t want_saved, want_step, want_restore_flags;
  };
  const Case cases[] = {
      {"current action", 0x20, 3, 0x00, 0x20, 3, 0x80}, {"pending request", 0x20, 3, 0x96, 0x96, 0, 0x80},
      {"action $5C", 0x5C, 3, 0x96, 0x00, 0, 0x80},     {"action $5E", 0x5E, 3, 0x00, 0x00, 0, 0x80},
      {"action $55", 0x55, 3, 0x00, 0x55, 3, 0x00},     {"action $56", 0x56, 3, 0x00, 0x56, 3, 0x80},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09DA) = c.action;
    ram(0x09DB) = c.step;
    ram(0x0A7B) = c.pending;
    ram(0x0A7D) = 0x80;
    ram(0x1F4F) = 4;
    widths(1, 0);
    g_cpu.X = 0x1234;
    EXPECT_EQ(jsl(bank_04_D0E8_M1X1), 0u);
    EXPECT_EQ(ram(0x0A42), c.want_saved);
    EXPECT_EQ(ram(0x0A7E), c.want_step);
    EXPECT_EQ(ram(0x0A46), 1);
    EXPECT_EQ(ram(0x0A7B), 0x98);
    EXPECT_EQ(ram(0x0A7D), 0x00);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(jsl(bank_04_D130_M1X1), 0u);
    EXPECT_EQ(ram(0x0A7B), c.want_saved | 0x80);
    EXPECT_EQ(ram(0x0A7D), c.want_restore_flags);
    EXPECT_EQ(ram(0x0A46), 0);
    EXPECT_EQ(ram(0x1F4F), 0);
  }
  // In action $18 only the pending bit goes.
  SetUp();
  ram(0x09DA) = 0x18;
  ram(0x0A7B) = 0x96;
  ram(0x0A42) = 0x33;
  EXPECT_EQ(jsl(bank_04_D0E8_M1X1), 0u);
  EXPECT_EQ(ram(0x0A7B), 0x16);
  EXPECT_EQ(ram(0x0A42), 0x33);
  EXPECT_EQ(ram(0x0A46), 0);
}

TEST_F(Bank04Part0ATest, ActionZeroOrSlotObjectBack) {
  for (int m : {1, 0}) {
    for (bool slot : {false, true}) {
      SCOPED_TRACE(m * 10 + slot);
      SetUp();
      widths(m, 1);
      g_cpu.A = 0xABCD;
      ram(0x0CD3) = slot ? 0x40 : 0xBF;
      ram(0x0A7B) = 0x22;
      ram(0x0A7D) = 0x90;
      ram(0x0A46) = ram(0x1F1D) = ram(0x0CF8) = 1;
      ram(0x1F4F) = 0;
      ram(0x0CCA) = ram(0x0CCB) = 9;
      EXPECT_EQ(jsl(m ? bank_04_D169_M1X1 : bank_04_D169_M0X1), 0u);
      EXPECT_EQ(ram(0x0A7B), slot ? 0x22 : 0x80);
      EXPECT_EQ(ram(0x0A7D), slot ? 0x90 : 0x10);
      EXPECT_EQ(ram(0x0CCA), slot ? 2 : 9);
      EXPECT_EQ(ram(0x0CCB), slot ? 0 : 9);
      EXPECT_EQ(ram(0x0CF8), slot ? 0 : 1);
      EXPECT_EQ(ram(0x0A46), 0);
      EXPECT_EQ(ram(0x1F1D), 0);
      EXPECT_EQ(ram(0x1F4F), 0xFF);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_EQ(g_cpu.A >> 8, 0xAB);
    }
  }
}

TEST_F(Bank04Part0ATest, SecondGroupRequests) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t action, hp, flags;
    uint8_t want_code, want_flags, want_a46, want_a;
  };
  const Case cases[] = {
      {"$1C", bank_04_D19E_M1X1, 0x05, 1, 0x80, 0x9C, 0x00, 0x05, 0x80},
      {"$1C already", bank_04_D19E_M1X1, 0x1C, 1, 0x80, 0x11, 0x80, 0x77, 0x1C},
      {"$1E", bank_04_D1CA_M1X1, 0x05, 1, 0x80, 0x9E, 0x00, 0x80, 0x80},
      {"$1E no hit points", bank_04_D1CA_M1X1, 0x05, 0x80, 0x80, 0x11, 0x80, 0x77, 0x00},
      {"$1E held off", bank_04_D1CA_M1X1, 0x05, 1, 0x90, 0x11, 0xB0, 0x77, 0x20},
      {"end $1E", bank_04_D1EF_M1X1, 0x1E, 1, 0xA0, 0x80, 0x00, 0x00, 0x20},
      {"end $1E other action", bank_04_D1EF_M1X1, 0x05, 1, 0xB0, 0x11, 0xB0, 0x77, 0x05},
      {"end $1E held off", bank_04_D1EF_M1X1, 0x1E, 1, 0xB0, 0x11, 0xB0, 0x77, 0x40},
      {"$38", bank_04_D217_M1X1, 0x05, 1, 0x80, 0xB8, 0x00, 0x77, 0x80},
      {"$34", bank_04_D2D6_M1X1, 0x05, 1, 0x80, 0xB4, 0x00, 0x77, 0x80},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09DA) = c.action;
    ram(0x09FF) = c.hp;
    ram(0x0A7D) = c.flags;
    ram(0x0A7B) = 0x11;
    ram(0x0A46) = 0x77;
    ram(0x0A84) = 0;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(ram(0x0A7B), c.want_code);
    EXPECT_EQ(ram(0x0A7D), c.want_flags);
    EXPECT_EQ(ram(0x0A46), c.want_a46);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(ram(0x0A84), std::string(c.name) == "end $1E held off" ? 0x40 : 0);
  }
  // $1C saves the action; the request back names it.
  SetUp();
  ram(0x09DA) = 0x21;
  EXPECT_EQ(jsl(bank_04_D19E_M1X1), 0u);
  EXPECT_EQ(jsl(bank_04_D1B9_M1X1), 0u);
  EXPECT_EQ(ram(0x0A7B), 0xA1);
  EXPECT_EQ(ram(0x0A46), 0);
}

TEST_F(Bank04Part0ATest, ParameterRequest) {
  struct Case {
    const char *name;
    bool self;
    uint8_t flags, subtype;
    bool player, slot;
    uint8_t want_1f4f;
  };
  const Case cases[] = {
      {"player", false, 0x80, 0x00, true, false, 5},           {"slot object", false, 0x80, 0x40, false, true, 5},
      {"held off", false, 0x90, 0x00, false, false, 4},        {"self, player", true, 0x80, 0x00, true, false, 4},
      {"self, slot object", true, 0x80, 0x40, false, true, 4}, {"self, held off", true, 0x90, 0x00, false, false, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x0A7D) = c.flags;
    ram(0x0CD3) = c.subtype;
    ram(0x0A7B) = 0x11;
    ram(0x1F4F) = 4;
    ram(0x1F1D) = 2;
    ram(0x0CF8) = 7;
    ram(0x0A46) = ram(0x0A60) = ram(0x0A62) = ram(0x0A08) = 9;
    widths(0, 1);
    g_cpu.A = 0xBEEF;
    EXPECT_EQ(jsl(c.self ? bank_04_D23A_M0X1 : bank_04_D24B_M0X1), 0u);
    EXPECT_EQ(ram_word(0x0000), 0xBEEF);
    EXPECT_EQ(ram(0x0A7B), c.player ? 0xE6 : 0x11);
    EXPECT_EQ(ram_word(0x0A88), c.player ? 0xBEEF : 0);
    EXPECT_EQ(ram_word(0x0D04), c.slot ? 0xBEEF : 0);
    EXPECT_EQ(ram(0x0CCA), c.slot ? 0x26 : 0);
    EXPECT_EQ(ram(0x1F4F), c.want_1f4f);
    EXPECT_EQ(ram(0x0CF8), (c.self ? 0 : 7) + (c.slot ? 1 : 0));
    EXPECT_EQ(ram(0x1F1D), (c.self ? 0 : 2) + (c.player ? 1 : 0));
    EXPECT_EQ(ram(0x0A46), c.player ? 0x80 : (c.self ? 0 : 9));
    EXPECT_EQ(ram(0x0A62), c.player ? 0 : 9);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.A, c.flags & 0x10 ? 0xBE00 | c.flags : 0xBEBE);
  }
}

TEST_F(Bank04Part0ATest, ConditionalRequestEC) {
  struct Case {
    const char *name;
    uint8_t flags, a8b, pending, action;
    bool made;
  };
  const Case cases[] = {
      {"made", 0x80, 0x00, 0x11, 0x05, true},         {"held off", 0x10, 0x00, 0x11, 0x05, false},
      {"$0A8B = $34", 0x00, 0x34, 0x11, 0x05, false}, {"pending", 0x00, 0x00, 0x91, 0x05, false},
      {"action $0C", 0x00, 0x00, 0x11, 0x0C, false},  {"action $0E", 0x00, 0x00, 0x11, 0x0E, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x0A7D) = c.flags;
    ram(0x0A8B) = c.a8b;
    ram(0x0A7B) = c.pending;
    ram(0x09DA) = c.action;
    g_cpu.A = 0x1234;
    g_cpu.z = 1;
    EXPECT_EQ(jsl(bank_04_D2A5_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0000), 0x1234);
    EXPECT_EQ(ram(0x0A7B), c.made ? 0xEC : c.pending);
    EXPECT_EQ(ram(0x0A7D), c.flags);
    EXPECT_EQ(g_cpu.c, c.made ? 0 : 1);
    EXPECT_EQ(g_cpu.z, 1);
  }
}

TEST_F(Bank04Part0ATest, SameTypeRecordLists) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t first, stride, end;
  };
  const Case cases[] = {
      {"main list", bank_04_D3B3_M1X1, 0x0D18, 0x40, 0x10D8},
      {"list 1D18", bank_04_D3E8_M1X1, 0x1D18, 0x10, 0x1E18},
      {"small list", bank_04_D452_M1X1, 0x1818, 0x20, 0x1D18},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint16_t a = c.first; a < c.end; a++) ram(a) = 0;
    auto rec = [&](int i) { return (uint16_t)(c.first + i * c.stride); };
    // Records 1, 3 (self), 4 and 6 of type 7; record 5 of type 7 but free; record 2 of type 8.
    for (int i : {1, 3, 4, 6}) {
      ram(rec(i)) = 1;
      ram(rec(i) + 0x0A) = 7;
    }
    ram(rec(5) + 0x0A) = 7;
    ram(rec(2)) = 1;
    ram(rec(2) + 0x0A) = 8;
    object(rec(3));
    widths(0, 0);
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(g_cpu.Y, 6);
    EXPECT_EQ(ram_word(0x0000), rec(1));
    EXPECT_EQ(ram_word(0x0002), rec(4));
    EXPECT_EQ(ram_word(0x0004), rec(6));
    EXPECT_EQ(ram_word(0x002C), rec(3));
    EXPECT_EQ(g_cpu.X, c.end & 0xFF);
    EXPECT_EQ(g_cpu.A, c.end);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.z, 1);
    EXPECT_EQ(g_cpu.c, 1);
  }
  // Alone of its type: Y = 0, its own address left at $0000.
  SetUp();
  for (uint16_t a = 0x1D18; a < 0x1E18; a++) ram(a) = 0;
  ram(0x1D38) = 1;
  ram(0x1D38 + 0x0A) = 3;
  object(0x1D38);
  EXPECT_EQ(jsl(bank_04_D3E8_M1X1), 0u);
  EXPECT_EQ(g_cpu.Y, 0);
  EXPECT_EQ(ram_word(0x0000), 0x1D38);
}

TEST_F(Bank04Part0ATest, ListClearers) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint16_t first, stride, end;
    bool hit_points;
  };
  const Case cases[] = {
      {"main first part", bank_04_D394_M1X1, 0x0D18, 0x40, 0x10D8, true},
      {"list 1518", bank_04_D487_M1X1, 0x1518, 0x30, 0x1818, false},
      {"main third part", bank_04_D4A3_M1X1, 0x1318, 0x40, 0x1518, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint16_t a = (uint16_t)(c.first - 0x40); a < c.end + 0x40; a++) ram(a) = 0x5A;
    widths(0, 0);
    EXPECT_EQ(jsl(c.fn), 0u);
    for (uint16_t r = c.first; r < c.end; r = (uint16_t)(r + c.stride)) {
      SCOPED_TRACE(r);
      EXPECT_EQ(ram_word(r), 0);
      EXPECT_EQ(ram_word(r + 2), 0);
      EXPECT_EQ(ram_word(r + 0x0E), 0);
      EXPECT_EQ(ram_word(r + 0x27), c.hit_points ? 0 : 0x5A5A);
      EXPECT_EQ(ram(r + 0x04), 0x5A);
    }
    EXPECT_EQ(ram(c.end), 0x5A);
    EXPECT_EQ(ram(c.first - 1), 0x5A);
    EXPECT_EQ(g_cpu.A, c.end);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part0ATest, ListClearingAndPlayerReset) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    SetUp();
    object(0x1100);
    g_cpu.DB = 0x7E;  // the byte table lies in work RAM here
    for (uint16_t a = 0x10D8; a < 0x1318; a++) ram(a) = 0x5A;
    for (int i = 0; i < 12; i++) {
      const uint16_t r = (uint16_t)(0x0B48 + 0x20 * i);
      set_ram_word(r, 0x0101);
      ram(r + 0x0A) = (uint8_t)i;
    }
    for (int i = 0; i < 40; i++) {
      const uint16_t r = (uint16_t)(0x1818 + 0x20 * i);
      set_ram_word(r, i == 3 ? 0x0288 : 0x0201);
      set_ram_word(r + 5, 0x1234);
    }
    set_ram_word(0x1E5D, 0xFF00);
    ram(0x0A0B) = 0x0B;
    ram(0xB380 + 5) = 0x66;
    for (uint16_t a : {0x0A3B, 0x0A0D, 0x0A55, 0x0A65, 0x0A82, 0x0A61, 0x0A9C}) ram(a) = 9;
    ram(0x0A7D) = 0xFF;
    ram(0x1F45) = ram(0x1F32) = ram(0x1F64) = ram(0x1F35) = 9;
    ram(0x1F5F) = 0;
    widths(keep ? 1 : 0, keep ? 0 : 1);
    EXPECT_EQ(jsl(keep ? bank_04_D4BF_M1X0 : bank_04_D4C9_M0X1), 0u);
    for (uint16_t r = 0x10D8; r < 0x1318; r = (uint16_t)(r + 0x40)) EXPECT_EQ(ram_word(r), 0) << r;
    for (int i = 0; i < 12; i++) {
      const uint16_t r = (uint16_t)(0x0B48 + 0x20 * i);
      const bool kept = i == 1 || i == 4 || i == 7;
      EXPECT_EQ(ram_word(r), kept ? 0x0101 : 0) << i;
    }
    EXPECT_EQ(ram_word(0x1818 + 0x20 * 3), 0);
    EXPECT_EQ(ram_word(0x1818 + 0x20 * 3 + 5), 0x0080);
    EXPECT_EQ(ram_word(0x1818 + 0x20 * 4), 0x0201);
    EXPECT_EQ(ram_word(0x1818 + 0x20 * 4 + 5), 0x1234);
    EXPECT_EQ(ram(0x0A3F), 0x66);
    for (uint16_t a : {0x0A3B, 0x0A0D, 0x0A55, 0x0A65, 0x0A82, 0x0A61, 0x0A9C}) EXPECT_EQ(ram(a), 0) << a;
    EXPECT_EQ(ram(0x0A7D), 0xFB);
    EXPECT_EQ(ram(0x1F5F), 0x40);
    EXPECT_EQ(ram(0x1F45), keep ? 9 : 0);
    EXPECT_EQ(ram(0x1F32) | ram(0x1F64) | ram(0x1F35), 0);
    EXPECT_EQ(ram_word(0x0000), keep ? 1 : 0);
    EXPECT_EQ(g_cpu.D, 0x1100);
    EXPECT_EQ(g_cpu.X, 5);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.A, 0x1D04);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part0ATest, DirectionToThePlayer) {
  struct Case {
    const char *name;
    uint16_t x1, y1, x2, y2;
    uint8_t index, y;
  };
  const Case cases[] = {
      {"equal points", 100, 100, 100, 100, 0x00, 4},   {"straight above", 100, 100, 100, 50, 0x00, 4},
      {"straight below", 100, 100, 100, 150, 0x10, 4}, {"straight right", 100, 100, 150, 100, 0x08, 4},
      {"straight left", 100, 100, 50, 100, 0x28, 4},   {"diagonal up right", 100, 100, 120, 80, 0x04, 0},
      {"diagonal up left", 100, 100, 80, 80, 0x24, 0}, {"dx 2, dy 1", 100, 100, 102, 99, 0x0A, 2},
      {"worked example", 100, 200, 130, 190, 0x09, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;  // the octant table lies in work RAM here
    for (int i = 0; i < 0x40; i++) ram(0xB42C + i) = (uint8_t)(0x80 + i);
    set_ram_word(0x0000, c.x1);
    set_ram_word(0x0002, c.y1);
    set_ram_word(0x0004, c.x2);
    set_ram_word(0x0006, c.y2);
    widths(0, 0);
    g_cpu.c = 1;
    EXPECT_EQ(jsl(bank_04_D323_M0X0), 0u);
    EXPECT_EQ(g_cpu.X, c.index);
    EXPECT_EQ(g_cpu.Y, c.y);
    EXPECT_EQ(g_cpu.A & 0xFF, 0x80 + c.index);
    EXPECT_EQ(g_cpu.A >> 8, ram_word(0x000A) >> 8);
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.D, 0x09D8);
  }
  // The worked example's final comparison value; and the object-to-player entry.
  EXPECT_EQ(ram_word(0x000A), 90);
  SetUp();
  g_cpu.DB = 0x7E;
  object(0x1100);
  set_field_word(0x05, 100);
  set_field_word(0x08, 200);
  set_ram_word(0x09DD, 130);
  set_ram_word(0x09E0, 190);
  EXPECT_EQ(jsl(bank_04_D308_M1X1), 0u);
  EXPECT_EQ(g_cpu.X, 0x09);
  EXPECT_EQ(ram_word(0x0000), 100);
  EXPECT_EQ(ram_word(0x0006), 190);
  EXPECT_EQ(g_cpu.D, 0x1100);
  EXPECT_EQ(g_cpu.m, 1);
}

class Bank04SpawnTest : public Bank04Part0ATest {
 public:
  void SetUp() override {
    Bank04Part0ATest::SetUp();
    object(0x1100);
    set_field_word(0x05, 0x0120);
    set_field_word(0x08, 0x0340);
    for (uint16_t a = 0x1818; a < 0x1D18; a++) ram(a) = 0;
    stub(0x02D859, 3, krvtest::free_slot_finder(0x1818, 40, 0x20));
    stub(0x018000, 3);
  }
};

TEST_F(Bank04SpawnTest, StandardEffectAndPlainSpawn) {
  for (int full : {0, 1}) {
    SCOPED_TRACE(full);
    SetUp();
    if (full)
      for (int i = 0; i < 40; i++) ram(0x1818 + 0x20 * i) = 1;
    ram(0x1818 + 0x18) = 0x77;
    widths(1, 1);
    g_cpu.Y = 0x42;
    g_cpu.c = 1;
    EXPECT_EQ(jsl(bank_04_D6E0_M1X1), 0u);
    ASSERT_EQ(calls_to(0x018000).size(), 1u);
    EXPECT_EQ(calls_to(0x018000)[0].a & 0xFF, 0x23);
    EXPECT_EQ(ram_word(0x0000), 0x0120);
    EXPECT_EQ(ram_word(0x0002), 0x0340);
    EXPECT_EQ(ram_word(0x0004), 0x0508);
    EXPECT_EQ(ram(0x1818), 1);
    EXPECT_EQ(ram(0x1818 + 0x0A), full ? 0 : 2);
    EXPECT_EQ(ram(0x1818 + 0x0B), full ? 0 : 5);
    EXPECT_EQ(ram(0x1818 + 0x16), full ? 0 : 8);
    EXPECT_EQ(ram(0x1818 + 0x18), full ? 0x77 : 0);
    EXPECT_EQ(ram_word(0x1818 + 0x05), full ? 0 : 0x0120);
    EXPECT_EQ(ram_word(0x1818 + 0x08), full ? 0 : 0x0340);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.Y, 0x42);
  }
  // Plain spawn from the scratch words, 16-bit registers kept.
  SetUp();
  set_ram_word(0x0000, 0x1111);
  set_ram_word(0x0002, 0x2222);
  set_ram_word(0x0004, 0x0403);
  ram(0x1818) = 1;
  widths(0, 0);
  EXPECT_EQ(jsl(bank_04_D6AE_M0X0), 0u);
  EXPECT_EQ(g_cpu.X, 0x1838);
  EXPECT_EQ(ram(0x1838 + 0x16), 3);
  EXPECT_EQ(ram(0x1838 + 0x0B), 4);
  EXPECT_EQ(ram_word(0x1838 + 0x05), 0x1111);
  EXPECT_EQ(ram_word(0x1838 + 0x08), 0x2222);
  EXPECT_EQ(g_cpu.m, 0);
  EXPECT_EQ(g_cpu.x, 0);
}

TEST_F(Bank04SpawnTest, PeriodicEffect) {
  struct Case {
    const char *name;
    uint8_t frame, mask;
    size_t sounds, randoms;
    bool spawned;
  };
  const Case cases[] = {
      {"frame 0, mask 0", 0x00, 0x00, 1, 3, true},   {"frame 3, mask 0", 0x03, 0x00, 0, 2, true},
      {"frame 3, mask 1", 0x03, 0x01, 0, 0, false},  {"frame $10, mask $FF", 0x10, 0xFF, 1, 1, false},
      {"frame 0, mask $FF", 0x00, 0xFF, 1, 3, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;  // the sound table lies in work RAM here
    ram(0xB471) = 0x31;
    ram(0xB472) = 0x32;
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0x35); });
    ram(0x09CC) = c.frame;
    set_ram_word(0x0000, 0x0010);
    set_ram_word(0x0002, 0xFFF0);
    set_ram_word(0x0004, 0x000F);
    set_ram_word(0x0006, 0x0000);
    ram(0x0008) = c.mask;
    widths(0, 1);
    EXPECT_EQ(jsl(bank_04_D6FB_M0X1), 0u);
    EXPECT_EQ(calls_to(0x018000).size(), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(calls_to(0x018000)[0].a & 0xFF, 0x32);
    }
    EXPECT_EQ(calls_to(0x04BE35).size(), c.randoms);
    EXPECT_EQ(ram(0x1818), c.spawned ? 1 : 0);
    if (c.spawned) {
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0120 + 0x10 + (0x35 & 0x0F));
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0340 - 0x10);
      EXPECT_EQ(ram(0x1818 + 0x0B), 5);
    }
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04SpawnTest, LinkedObject) {
  set_field_word(0x33, 0x0AAA);
  set_field_word(0x35, 0x0BBB);
  EXPECT_EQ(jsl(bank_04_D757_M1X1), 0u);
  EXPECT_EQ(ram(0x1818), 1);
  EXPECT_EQ(ram(0x1818 + 0x0A), 9);
  EXPECT_EQ(ram(0x1818 + 0x0B), 1);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0AAA);
  EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0BBB);
  EXPECT_EQ(ram_word(0x1818 + 0x1A), 0x1100);
  EXPECT_EQ(g_cpu.X, 0x18);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank04Part0ATest, PlayerRequestWithDamage) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int m, x;
    uint8_t damage, hp;
    uint8_t want_hp, want_code;
    bool request_part, sound;
  };
  const Case cases[] = {
      {"damage 4 of 5", bank_04_D06F_M1X0, 1, 0, 4, 5, 0x81, 0x8E, true, true},
      {"damage 5 of 5", bank_04_D06F_M1X1, 1, 1, 5, 5, 0x80, 0x8C, true, false},
      {"no damage", bank_04_D06F_M1X0, 1, 0, 0, 5, 0x85, 0x8E, true, true},
      {"damage $90 of 10", bank_04_D06F_M1X1, 1, 1, 0x90, 10, 0xFA, 0x8E, true, true},
      {"16-bit A entry", bank_04_D06A_M0X1, 0, 1, 2, 0x83, 0x81, 0x8E, true, true},
      {"hit points part only", bank_04_D065_M1X1, 1, 1, 2, 5, 0x83, 0x11, false, true},
      {"hit points part, out", bank_04_D065_M1X1, 1, 1, 9, 5, 0x80, 0x8C, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x01802B, 3);
    ram(0x09FE) = c.damage;
    ram(0x09FF) = c.hp;
    ram(0x0A7B) = 0x11;
    ram(0x0A7D) = 0xFF;
    ram(0x0A08) = 4;
    ram(0x0A07) = 0;
    ram(0x0A8E) = 0;
    ram(0x1FD1) = 0;
    g_cpu.m = (uint8_t)c.m;
    g_cpu.x = (uint8_t)c.x;
    g_cpu.c = 1;
    cpu_mirrors_to_p(&g_cpu);
    g_cpu.X = c.x ? 0x34 : 0x1234;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(ram(0x09FF), c.want_hp);
    EXPECT_EQ(ram(0x0A7B), c.want_code);
    EXPECT_EQ(ram(0x0A7D), c.want_code == 0x11 ? 0xFF : 0x7F);
    EXPECT_EQ(ram(0x0A08), c.request_part ? 5 : 4);
    EXPECT_EQ(ram(0x0A07), c.request_part ? 8 : 0);
    ASSERT_EQ(calls_to(0x01802B).size(), c.sound ? 1u : 0u);
    if (c.sound) EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x0D);
    EXPECT_EQ(g_cpu.m, c.m);
    EXPECT_EQ(g_cpu.x, c.x);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.X, 0x34);
    EXPECT_EQ(g_cpu.D, 0x09D8);
  }
}

TEST_F(Bank04Part0ATest, ContactPoint) {
  struct Case {
    const char *name;
    uint16_t obj_x, obj_y;
    uint8_t attr;
    uint16_t shot_x, shot_y;
    uint8_t shot_half_w, shot_half_h;
    uint16_t want_x, want_y;
  };
  const Case cases[] = {
      {"far edges, X offset mirrored, Y offset not", 100, 50, 0xC0, 106, 70, 4, 12, 103, 68},
      {"near X edge, the shot's Y", 122, 50, 0x00, 116, 54, 4, 30, 119, 54},
      {"the shot's X, near Y edge", 100, 50, 0x00, 100, 36, 2, 4, 100, 39},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.D = 0x1000;
    g_cpu.DB = 0x7E;
    set_field_word(0x05, c.obj_x);
    set_field_word(0x08, c.obj_y);
    field(0x11) = c.attr;
    set_field_word(0x20, 0x8000);
    ram(0x8000) = 4;
    ram(0x8001) = 4;
    ram(0x8002) = 8;
    ram(0x8003) = 16;
    set_ram_word(0x1105, c.shot_x);
    set_ram_word(0x1108, c.shot_y);
    set_ram_word(0x1120, 0x8010);
    ram(0x8010) = 0;
    ram(0x8011) = 0;
    ram(0x8012) = c.shot_half_w;
    ram(0x8013) = c.shot_half_h;
    g_cpu.X = 0x1100;
    g_cpu.m = 1;
    g_cpu.x = 0;
    g_cpu.c = 1;
    cpu_mirrors_to_p(&g_cpu);
    EXPECT_EQ(jsl(bank_04_D781_M1X0), 0u);
    EXPECT_EQ(ram_word(0x0000), c.want_x);
    EXPECT_EQ(ram_word(0x0002), c.want_y);
    EXPECT_EQ(ram_word(0x0010), 0x1100);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.X, 0x8000);
  }
}

}  // namespace
