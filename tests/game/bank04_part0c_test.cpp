// Tests of the translated routines of $04:E000-$04:E7FF: the position hand-off of the type
// $21 object, the type-$31 solid, the colour-addition effect and the handler of T1 slot 43
// (root, shared states and its variants), with the clone spawner of variant 2.
#include "game/bank04_part0c.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0CTest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0CTest, PositionHandOffWrapsAndPassesPatternTwo) {
  struct Case {
    const char *name;
    uint16_t x, y, want_2c, want_2e;
  };
  const Case cases[] = {
      {"inside", 0x0128, 0x0058, 0x0100, 0x0040},
      {"x below $28 wraps", 0x0010, 0x0018, 0xFFE8, 0x0000},
      {"y below $18 wraps", 0x0028, 0x0000, 0x0000, 0xFFE8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x02C411, 3);
    set_field_word(0x05, c.x);
    set_field_word(0x08, c.y);
    g_cpu.A = 0x7777;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsr(bank_04_E034_M1X1), 0u);
    EXPECT_EQ(ram_word(0x002C), c.want_2c);
    EXPECT_EQ(ram_word(0x002E), c.want_2e);
    EXPECT_EQ(field_word(0x05), c.x);
    EXPECT_EQ(field_word(0x08), c.y);
    EXPECT_EQ(g_cpu.S, s);
    auto calls = calls_to(0x02C411);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].a, 0x0002);
    EXPECT_EQ(calls[0].m, 1);
  }
}

// Stand-ins of the type-$31 tree's callees; the solid-object test answers contact from
// `contact` in call order (bit 0 of +$2C set when true; no contact once the list is used).
class Bank04Type31Test : public krvtest::Bank04Part0C0FTest {
 public:
  std::vector<bool> contact;
  size_t tests = 0;
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    contact.clear();
    tests = 0;
    for (uint32_t pc : {0x02E15Cu, 0x04B967u, 0x02D636u, 0x04B94Au, 0x02DDF6u, 0x02D917u, 0x04C07Fu, 0x02D78Eu})
      stub(pc, 3);
    stub(0x04BFAE, 3, [this](CpuState *) {
      bool hit = tests < contact.size() && contact[tests];
      tests++;
      field(0x2C) = hit ? 0x81 : 0x80;
    });
  }
  uint8_t animation() {
    auto calls = calls_to(0x04B967);
    return calls.empty() ? 0xEE : (uint8_t)calls.back().a;
  }
};

TEST_F(Bank04Type31Test, InitialiserSetsUpAndLinksATypeSixteenRecord) {
  struct Case {
    const char *name;
    uint8_t subtype, flags;
    bool free_record;
    uint16_t want_x;
    uint8_t want_sub, want_anim;
  };
  const Case cases[] = {
      {"waits for contact", 0x01, 0x40, true, 0x0222, 0, 1},
      {"only rests", 0x01, 0xBF, true, 0x0222, 6, 0},
      {"sub-type $80 reads row 0", 0x80, 0x40, false, 0x0111, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x02D8DE, 3, [free = c.free_record](CpuState *cpu) {
      cpu->X = 0x1318;
      cpu->z = free;
    });
    ram(0x1318) = 0;
    ram(0x1318 + 0x0A) = 0xEE;
    set_ram_word(0xC532, 0x0111);
    set_ram_word(0xC534, 0x0222);
    ram(0x1FC0) = c.flags;
    field(0x01) = 0;
    field(0x0B) = c.subtype;
    field(0x11) = 0x11, field(0x16) = 0x16, field(0x18) = 0x18;
    set_field_word(0x08, 0x0345);
    set_field_word(0x1C, 0x1234);
    field(0x37) = 1;
    EXPECT_EQ(jsl(bank_04_E054_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x12), 6);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(animation(), c.want_anim);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x35), 0x0345);
    EXPECT_EQ(field_word(0x1C), 0);
    EXPECT_EQ(field_word(0x20), 0xC51E);
    EXPECT_EQ(field(0x37), 0);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(calls_to(0x02D8DE).at(0).x_flag, 0);
    if (c.free_record) {
      EXPECT_EQ(ram(0x1318), 1);
      EXPECT_EQ(ram(0x1318 + 0x0A), 0x16);
      EXPECT_EQ(ram(0x1318 + 0x11), 0x11);
      EXPECT_EQ(ram(0x1318 + 0x16), 0x16);
      EXPECT_EQ(ram(0x1318 + 0x18), 0x18);
      EXPECT_EQ(ram_word(0x1318 + 0x05), c.want_x);
      EXPECT_EQ(ram_word(0x1318 + 0x08), 0x0345);
      EXPECT_EQ(ram_word(0x1318 + 0x3E), 0x1000);
    } else {
      EXPECT_EQ(ram(0x1318), 0);
      EXPECT_EQ(ram(0x1318 + 0x0A), 0xEE);
    }
  }
}

TEST_F(Bank04Type31Test, TwoSetContactTestKeepsTheSwap) {
  struct Case {
    const char *name;
    std::vector<bool> contact;
    uint8_t set_before;
    uint8_t want_a, want_set;
    uint16_t want_pointer;
  };
  const Case cases[] = {
      {"first set touches", {true}, 0, 0, 0, 0x1111},
      {"second set touches", {false, true}, 0, 0, 1, 0xC528},
      {"no contact", {false, false}, 0, 1, 1, 0xC528},
      {"no contact from set 1", {false, false}, 1, 1, 0, 0xC51E},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    contact = c.contact;
    field(0x37) = c.set_before;
    set_field_word(0x20, 0x1111);
    EXPECT_EQ(jsr(bank_04_E1C0_M1X1), 0u);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
    EXPECT_EQ(g_cpu.z, c.want_a == 0);
    EXPECT_EQ(field(0x37), c.want_set);
    EXPECT_EQ(field_word(0x20), c.want_pointer);
    EXPECT_EQ(tests, c.contact.size());
  }
}

TEST_F(Bank04Type31Test, ActiveSubStatesCarryCountAndRise) {
  struct Case {
    const char *name;
    uint8_t state, sub, count;
    uint16_t start, y;
    std::vector<bool> contact;
    uint8_t want_sub, want_count;
    int carried, moved;
    uint8_t want_anim;
    uint16_t want_speed;
  };
  const Case cases[] = {
      {"contact starts the countdown", 2, 0, 0, 0, 0, {true}, 2, 0x60, 1, 0, 2, 0},
      {"no contact keeps waiting", 2, 0, 0, 0, 0, {false, false}, 0, 0, 0, 0, 0xEE, 0},
      {"odd sub-state 1 waits", 2, 1, 0, 0, 0, {true}, 2, 0x60, 1, 0, 2, 0},
      {"countdown goes on", 2, 2, 5, 0, 0, {true}, 2, 4, 1, 0, 0xEE, 0},
      {"contact lost (one set only)", 2, 2, 5, 0, 0, {false}, 0, 4, 1, 0, 1, 0},
      {"countdown ends in contact", 2, 2, 1, 0, 0, {true}, 4, 0, 1, 0, 0xEE, 0x0180},
      {"countdown ends without contact", 2, 2, 1, 0, 0, {false, false}, 4, 0, 0, 1, 0xEE, 0x0180},
      {"rising with the player", 2, 4, 0, 0x0400, 0x0100, {true}, 4, 0, 1, 1, 0xEE, 0},
      {"rising alone", 2, 4, 0, 0x0400, 0x0100, {false, false}, 4, 0, 0, 1, 0xEE, 0},
      {"top reached", 2, 4, 0, 0x0400, 0x00C6, {true}, 6, 0, 1, 0, 0, 0},
      {"resting", 2, 6, 0, 0, 0, {false, true}, 6, 0, 1, 0, 0xEE, 0},
      {"state 6 runs the active state", 6, 6, 0, 0, 0, {true}, 6, 0, 1, 0, 0xEE, 0},
      {"state 8 runs the active state", 8, 6, 0, 0, 0, {false, false}, 6, 0, 0, 0, 0xEE, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    contact = c.contact;
    field(0x01) = c.state;
    field(0x02) = c.sub;
    field(0x34) = c.count;
    field(0x37) = 0;
    set_field_word(0x35, c.start);
    set_field_word(0x08, c.y);
    set_field_word(0x1C, 0);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_E054_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x34), c.want_count);
    EXPECT_EQ(calls_to(0x04C07F).size(), (size_t)c.carried);
    EXPECT_EQ(calls_to(0x02D78E).size(), (size_t)c.moved);
    EXPECT_EQ(animation(), c.want_anim);
    EXPECT_EQ(field_word(0x1C), c.want_speed);
    EXPECT_EQ(tests, c.contact.size());
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  }
}

TEST_F(Bank04Type31Test, EndAndSharedStates) {
  field(0x01) = 4;
  set_field_word(0x3E, 0x1234);
  EXPECT_EQ(jsl(bank_04_E054_M1X1), 0u);
  EXPECT_EQ(field_word(0x3E), 0x1200);
  EXPECT_EQ(calls_to(0x02D917).size(), 1u);
  field(0x01) = 0x0A;
  EXPECT_EQ(jsl(bank_04_E054_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02DDF6).size(), 1u);
}

// Stand-ins of the colour-effect tree's callees; the camera at (x, y).
class Bank04ColourEffectTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    stub(0x02D917, 3);
    stub(0x00B5A5, 3);
  }
  void camera(uint16_t x, uint16_t y) {
    set_ram_word(0x1E5D, x);
    set_ram_word(0x1E60, y);
  }
};

TEST_F(Bank04ColourEffectTest, CameraRectangleEdges) {
  struct Case {
    uint16_t x, y;
    bool outside;
  };
  const Case cases[] = {
      {0x0A00, 0x0ABF, false}, {0x0A00, 0x0AC0, true}, {0x0E00, 0x087F, false}, {0x0E00, 0x0880, true},
      {0x0DFF, 0x0ABF, false}, {0x0F80, 0x0000, true}, {0x0F7F, 0x0000, false}, {0x09FF, 0x0000, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
    SetUp();
    camera(c.x, c.y);
    EXPECT_EQ(jsr(bank_04_E366_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.outside);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04ColourEffectTest, FirstCallDeletesOrSetsUp) {
  struct Case {
    const char *name;
    uint8_t others;
    uint16_t x;
    bool deleted;
  };
  const Case cases[] = {
      {"set up", 0, 0x0B00, false},
      {"another record of the type", 2, 0x0B00, true},
      {"camera outside", 0, 0x0900, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04D3E8, 3, [y = c.others](CpuState *cpu) { cpu->Y = y; });
    camera(c.x, 0x0100);
    field(0x01) = 0;
    field(0x02) = 0xEE;
    ram(0x00C9) = ram(0x00CA) = ram(0x00C1) = ram(0x00C2) = ram(0x00CE) = 0xEE;
    set_ram_word(0x0302, 0x7777);
    set_ram_word(0x00BD, 0x7777);
    EXPECT_EQ(jsl(bank_04_E1E5_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D917).size(), c.deleted ? 1u : 0u);
    if (c.deleted) {
      EXPECT_EQ(ram(0x00C9), 0xEE);
      EXPECT_EQ(ram_word(0x0302), 0x7777);
      continue;
    }
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x03), 0x20);
    EXPECT_EQ(ram(0x00C9), 0x02);
    EXPECT_EQ(ram(0x00CA), 0x3F);
    EXPECT_EQ(ram(0x00C1), 0x13);
    EXPECT_EQ(ram(0x00C2), 0x00);
    EXPECT_EQ(ram(0x00CE), 0x09);
    EXPECT_EQ(ram_word(0x00BD), 0);
    for (uint16_t a : {0x0302, 0x0304, 0x0306}) EXPECT_EQ(ram_word(a), 0x0421);
  }
}

TEST_F(Bank04ColourEffectTest, WholeRunFromTheTaskStartsToTheDeletion) {
  auto call = [&] { EXPECT_EQ(jsl(bank_04_E1E5_M1X1), 0u); };
  stub(0x04D3E8, 3, [](CpuState *cpu) { cpu->Y = 0; });
  camera(0x0B00, 0x0100);
  set_ram_word(0x1E7A, 0x0B00);
  field(0x01) = 0;
  call();
  ram(0x0040) = 1;
  call();
  EXPECT_EQ(field(0x02), 0);
  ram(0x0040) = 0;
  call();
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(ram(0x1F19), 2);
  EXPECT_EQ(ram(0x1F60), 0x64);
  EXPECT_EQ(calls_to(0x00B5A5).size(), 1u);
  ram(0x1F5D) = 0x04;
  call();
  EXPECT_EQ(field(0x02), 2);
  ram(0x1F5D) = 0;
  call();
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(ram(0x1F19), 3);
  EXPECT_EQ(calls_to(0x00B5A5).size(), 2u);
  call();
  EXPECT_EQ(field(0x02), 6);
  EXPECT_EQ(ram(0x1F19), 4);
  EXPECT_EQ(calls_to(0x00B5A5).size(), 2u);
  for (int i = 0; i < 31; i++) call();
  EXPECT_EQ(field(0x02), 6);
  call();
  EXPECT_EQ(field(0x02), 8);
  EXPECT_EQ(ram(0x00C2), 0x04);
  for (int i = 0; i < 12; i++) call();
  EXPECT_EQ(field(0x02), 0x0A);
  EXPECT_EQ(ram_word(0x0302), 0x35AD);
  EXPECT_EQ(ram_word(0x0304), 0x2529);
  EXPECT_EQ(ram_word(0x0306), 0x2108);
  EXPECT_EQ(ram_word(0x00BD), (uint16_t)-24);
  camera(0x0B03, 0x0100);  // the camera moved 3 pixels right since the last step
  call();
  EXPECT_EQ(field(0x02), 0x0A);
  EXPECT_EQ(ram_word(0x0000), 3);
  EXPECT_EQ(ram_word(0x00BD), (uint16_t)(-26 + 3));
  camera(0x0F80, 0x0100);
  set_ram_word(0x1E7A, 0x0F80);
  call();
  EXPECT_EQ(field(0x02), 0x0C);
  EXPECT_EQ(field(0x03), 0x10);
  for (int i = 0; i < 15; i++) call();
  EXPECT_EQ(field(0x01), 2);
  for (uint16_t a : {0x0302, 0x0304, 0x0306}) EXPECT_EQ(ram_word(a), 0x0421);
  call();
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(calls_to(0x02D917).size(), 0u);
  call();
  EXPECT_EQ(calls_to(0x02D917).size(), 1u);
  EXPECT_EQ(ram(0x00C1), 0x13);
  EXPECT_EQ(ram(0x00C2), 0x00);
  EXPECT_EQ(ram(0x00CE), 0x08);
  EXPECT_EQ(ram(0x00C9), 0x00);
  EXPECT_EQ(ram(0x00CA), 0x00);
  EXPECT_EQ(ram(0x1F60), 0x00);
}

TEST_F(Bank04Part0CTest, SlotFortyThreeSharedStates) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer, after_shared;
    uint32_t callee;
    bool effect;
    uint8_t want_timer;
  };
  const Case cases[] = {
      {"state 4 deletes", 4, 0, 7, 0, 0x02D933, false, 7},
      {"odd state 5 deletes", 5, 0, 7, 0, 0x02D933, false, 7},
      {"state 6 reaching zero dispatches", 6, 0, 1, 0, 0x02DB3F, false, 0},
      {"state 6 with mode bit 7", 6, 0x80, 1, 0, 0x02DB3F, false, 1},
      {"state $0A still $0A", 0x0A, 0, 7, 0x0A, 0x02DDF6, false, 7},
      {"state $0A ended", 0x0A, 0, 7, 0x04, 0x02DDF6, true, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x02D933u, 0x02DB3Fu, 0x04D6E0u}) stub(pc, 3);
    stub(0x02DDF6, 3, [this, v = c.after_shared](CpuState *) { field(0x01) = v; });
    field(0x01) = c.state;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(calls_to(c.callee).size(), 1u);
    EXPECT_EQ(calls_to(0x04D6E0).size(), c.effect ? 1u : 0u);
    EXPECT_EQ(field(0x30), c.want_timer);
  }
}

// Stand-ins of the slot-43 variant-1 callees; the object runs through the slot's root.
class Bank04RunnerTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04CB31u, 0x02D636u, 0x02D7F3u, 0x02D78Eu, 0x02D812u}) stub(pc, 3);
    field(0x0B) = 2;
    ram(0x1F54) = 0;
  }
  void frame() { EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u); }
};

TEST_F(Bank04RunnerTest, StartAndFirstFrame) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    SetUp();
    field(0x01) = 0;
    field(0x02) = 0;
    field(0x11) = right ? 0x40 : 0x00;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    frame();
    EXPECT_EQ(field_word(0x05), right ? 0x0124 : 0x00DC);
    EXPECT_EQ(field_word(0x08), 0x0078);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x26), 8);
    EXPECT_EQ(field(0x27), 8);
    EXPECT_EQ(field(0x28), 2);
    EXPECT_EQ(field_word(0x20), 0xF0E3);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 0x0A);
    frame();
    EXPECT_EQ(field_word(0x1A), right ? 0x0400 : 0xFC00);
    EXPECT_EQ(field_word(0x1C), 0);
    EXPECT_EQ(field_word(0x34), field_word(0x05));
    EXPECT_EQ(field(0x02), 2);
    EXPECT_EQ(calls_to(0x02D7F3).size(), 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  }
}

TEST_F(Bank04RunnerTest, RunWallBendAndEnd) {
  struct Case {
    const char *name;
    uint8_t terrain, bend;
    uint16_t start_x, x;
    uint8_t want_sub, want_x_low;
    uint16_t want_y_speed;
  };
  const Case cases[] = {
      {"plain run", 0, 0, 0x0100, 0x0180, 2, 0x80, 0},
      {"wall, bit 1", 0x02, 1, 0x0100, 0x0180, 6, 0x17, 0x0400},
      {"wall, bit 0", 0x01, 1, 0x0100, 0x0180, 6, 0x18, 0x0400},
      {"wall, both bits", 0x03, 1, 0x0100, 0x0180, 6, 0x17, 0x0400},
      {"bend at 16 pixels", 0, 2, 0x0100, 0x00F0, 4, 0xF0, 0x0222},
      {"no bend at 15 pixels", 0, 2, 0x0100, 0x010F, 2, 0x0F, 0},
      {"bend index 3 never bends", 0, 3, 0x0100, 0x0180, 2, 0x80, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C0F7, 3, [this, t = c.terrain](CpuState *) { field(0x2B) = t; });
    ram(0xF2E7) = 0x17;
    ram(0xF2E8) = 0x18;
    set_ram_word(0xF11F + 4, 0x0222);
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x37) = c.bend;
    set_field_word(0x34, c.start_x);
    set_field_word(0x05, c.x);
    set_field_word(0x08, 0x0050);
    set_field_word(0x1C, 0);
    frame();
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x05), c.want_x_low);
    EXPECT_EQ(field(0x06), c.x >> 8);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    if (c.want_sub == 4) {
      EXPECT_EQ(field_word(0x3E), 0x0050);
    }
    if (c.want_sub == 6) {
      EXPECT_EQ(field_word(0x20), 0xF0ED);
    }
  }
  // The bend ends 24 pixels from its start Y; the rise ends off screen; 7E:1F54 = 4 ends.
  SetUp();
  field(0x01) = 2;
  field(0x02) = 4;
  field(0x37) = 1;
  set_field_word(0x3E, 0x0050);
  set_field_word(0x08, 0x0039);
  set_field_word(0x1C, 0x0300);
  frame();
  EXPECT_EQ(field(0x02), 4);
  set_field_word(0x08, 0x0038);
  frame();
  EXPECT_EQ(field(0x02), 2);
  EXPECT_EQ(field(0x37), 0);
  EXPECT_EQ(field_word(0x1C), 0);
  field(0x02) = 6;
  field(0x0E) = 0;
  frame();
  EXPECT_EQ(field(0x01), 4);
  SetUp();
  ram(0x1F54) = 4;
  field(0x01) = 2;
  frame();
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(calls_to(0x04CB31).size(), 0u);
}

TEST_F(Bank04Part0CTest, FallerFallSpeeds) {
  struct Case {
    const char *name;
    uint8_t pieces, attr;
    uint16_t want_x_speed;
  };
  const Case cases[] = {
      {"whole faller", 1, 0x40, 0x0000},
      {"piece facing right", 2, 0x40, 0x0400},
      {"piece facing left", 3, 0x00, 0xFC00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x3C) = c.pieces;
    field(0x11) = c.attr;
    field(0x02) = 0;
    EXPECT_EQ(jsr(bank_04_E7AB_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), 0xFC00);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field(0x02), 2);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part0CTest, FallerEndsOnTheSignal) {
  stub(0x04CB31, 3);
  ram(0x1F54) = 4;
  field(0x01) = 2;
  field(0x0B) = 4;
  EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(calls_to(0x04CB31).size(), 0u);
}

// Stand-ins of the slot-43 variant-0 callees; the piece rides the anchor record at $1200 and
// runs through the slot's root.
class Bank04AnchorPieceTest : public krvtest::Bank04Part0C0FTest {
 public:
  static constexpr uint16_t kAnchor = 0x1200;
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04CB31u, 0x04CB74u, 0x02D636u}) stub(pc, 3);
    field(0x01) = 2;
    field(0x0B) = 0;
    set_field_word(0x38, kAnchor);
    ram(0x1F54) = 0;
    ram(0x1F55) = 0;
  }
  uint8_t &anchor(int offset) { return ram(kAnchor + offset); }
  uint8_t &flag() { return ram(0x1CD91); }
  // Offset row `row` of the anchor table and the class byte of that row.
  void offsets(int row, uint8_t dx, uint8_t dy, uint8_t cls) {
    ram(0xF15F + 2 * row) = dx;
    ram(0xF160 + 2 * row) = dy;
    ram(0xF187 + row) = cls;
  }
  void frame() {
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(g_cpu.x, 1);
  }
  uint8_t stream() {
    auto calls = calls_to(0x04B967);
    return calls.empty() ? 0xEE : (uint8_t)calls.back().a;
  }
};

TEST_F(Bank04AnchorPieceTest, InitialiserThenEndSignal) {
  field(0x01) = 0;
  field(0x00) = 0x01;
  field(0x34) = 1, field(0x36) = 5, field(0x3D) = 7;
  frame();
  EXPECT_EQ(field(0x00), 0x41);
  EXPECT_EQ(field(0x01), 2);
  EXPECT_EQ(field_word(0x20), 0xF0DF);
  EXPECT_EQ(field(0x26), 8);
  EXPECT_EQ(field(0x27), 8);
  EXPECT_EQ(field(0x28), 0x0D);
  EXPECT_EQ(field(0x34), 0);
  EXPECT_EQ(field(0x36), 0);
  EXPECT_EQ(field(0x3D), 0);
  EXPECT_EQ(stream(), 0x0F);
  // 7E:1F54 = 4: state 4 and nothing else, not even the placement.
  ram(0x1F54) = 4;
  field(0x26) = 1;
  anchor(0x05) = 0x40;
  frame();
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x26), 1);
  EXPECT_EQ(calls_to(0x04B94A).size(), 0u);
  EXPECT_EQ(calls_to(0x02D636).size(), 0u);
}

TEST_F(Bank04AnchorPieceTest, AttachedPlacementOnTheAnchor) {
  struct Case {
    const char *name;
    uint16_t anchor_x, anchor_y;
    uint8_t attr, frame_number, dx, dy;
    uint16_t want_x, want_y;
    uint8_t want_attr;
  };
  const Case cases[] = {
      {"plain", 0x0180, 0x0090, 0x00, 0x03, 0x10, 0x08, 0x0190, 0x0098, 0x02},
      {"low byte wraps, high byte kept", 0x01F8, 0x00FC, 0x00, 0x03, 0x10, 0x08, 0x0108, 0x0004, 0x02},
      {"negative offset keeps the high byte", 0x0208, 0x0080, 0x00, 0x03, 0xF0, 0x00, 0x02F8, 0x0080, 0x02},
      {"mirrored", 0x0180, 0x0090, 0x40, 0x03, 0x10, 0x08, 0x0170, 0x0098, 0x42},
      {"attribute $3E mirrors", 0x0180, 0x0090, 0x3E, 0x03, 0x10, 0x08, 0x0170, 0x0098, 0x40},
      {"frame $47 takes row 7", 0x0180, 0x0090, 0x00, 0x47, 0x20, 0x01, 0x01A0, 0x0091, 0x02},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    offsets(3, 0x10, 0x08, 0x33);
    offsets(7, 0x20, 0x01, 0x77);
    ram(0xF15F + 2 * (c.frame_number & 0x3F)) = c.dx;
    ram(0xF160 + 2 * (c.frame_number & 0x3F)) = c.dy;
    set_ram_word(kAnchor + 0x05, c.anchor_x);
    set_ram_word(kAnchor + 0x08, c.anchor_y);
    anchor(0x0F) = c.frame_number;
    anchor(0x11) = c.attr;
    set_field_word(0x05, 0x0555);
    set_field_word(0x08, 0x0666);
    field(0x26) = 0, field(0x27) = 0, field(0x30) = 9;
    frame();
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(field(0x12), (c.frame_number & 0x3F) == 7 ? 0x77 : 0x33);
    EXPECT_EQ(ram(0x1F58), c.anchor_x & 0xFF);
    EXPECT_EQ(ram(0x1F59), c.anchor_y & 0xFF);
    EXPECT_EQ(field(0x02), 0);
    EXPECT_EQ(field(0x26), 8);
    EXPECT_EQ(field(0x27), 8);
    EXPECT_EQ(field(0x30), 0);
    for (uint32_t pc : {0x02D636u, 0x04CB74u, 0x04CB31u, 0x04B94Au}) EXPECT_EQ(calls_to(pc).size(), 1u);
  }
}

TEST_F(Bank04AnchorPieceTest, DetachChoosesThePath) {
  struct Case {
    const char *name;
    uint8_t signal, frame_number, hit_points, select;
    uint8_t want_sub, want_select, want_stream;
  };
  const Case cases[] = {
      {"no signal", 5, 0x40, 8, 0, 0, 0, 0xEE},
      {"frame bit 6 clear", 6, 0x03, 8, 0, 0, 0, 0xEE},
      {"healthy anchor, path 0", 6, 0x43, 8, 0, 2, 0, 0x11},
      {"hit points $87 count as healthy", 6, 0x43, 0x87, 0, 2, 0, 0x11},
      {"hurt anchor, path 1", 6, 0x43, 7, 0, 2, 1, 0x12},
      {"hit points $88 count as hurt", 6, 0x43, 0x88, 0, 2, 1, 0x12},
      {"path 1 kept after recovery", 6, 0x43, 8, 1, 2, 1, 0x12},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1F55) = c.signal;
    anchor(0x0F) = c.frame_number;
    anchor(0x11) = 0x04;
    anchor(0x27) = c.hit_points;
    field(0x34) = c.select;
    frame();
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x34), c.want_select);
    EXPECT_EQ(stream(), c.want_stream);
    EXPECT_EQ(flag(), c.want_sub ? 1 : 0);
    if (c.want_sub) {
      EXPECT_EQ(field(0x11), 0x2F);
      EXPECT_EQ(calls_to(0x04B967).at(0).x_flag, 0);
    }
  }
}

TEST_F(Bank04AnchorPieceTest, PathRowsThenReattach) {
  // Path 1: two rows, then the end; relative to the anchor's saved low bytes.
  ram(0xF205) = 0x10, ram(0xF276) = 0x20;
  ram(0xF206) = 0x30, ram(0xF277) = 0xF0;
  ram(0xF207) = 0x00;
  ram(0x1F58) = 0x80, ram(0x1F59) = 0x40;
  offsets(3, 0x05, 0x06, 0x33);
  set_ram_word(kAnchor + 0x05, 0x0123);
  set_ram_word(kAnchor + 0x08, 0x0045);
  anchor(0x0F) = 0x03;
  field(0x02) = 2, field(0x34) = 1, field(0x36) = 0, field(0x11) = 0x40;
  set_field_word(0x05, 0x0700);
  set_field_word(0x08, 0x0800);
  flag() = 1;
  frame();
  EXPECT_EQ(field_word(0x05), 0x0770);  // mirrored: $80 - $10
  EXPECT_EQ(field_word(0x08), 0x0860);
  EXPECT_EQ(field(0x36), 1);
  field(0x11) = 0x00;
  frame();
  EXPECT_EQ(field_word(0x05), 0x07B0);
  EXPECT_EQ(field_word(0x08), 0x0830);
  EXPECT_EQ(field(0x36), 2);
  EXPECT_EQ(calls_to(0x04B967).size(), 0u);
  // The end row: attached again in the same frame, at the anchor.
  frame();
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(field(0x02), 0);
  EXPECT_EQ(field(0x36), 0);
  EXPECT_EQ(stream(), 0x10);
  EXPECT_EQ(field_word(0x05), 0x0128);
  EXPECT_EQ(field_word(0x08), 0x004B);
  EXPECT_EQ(calls_to(0x04B94A).size(), 3u);
  // Path 0 reads its own tables.
  SetUp();
  ram(0xF19B) = 0x01, ram(0xF1D0) = 0x02;
  ram(0x1F58) = 0x10, ram(0x1F59) = 0x20;
  field(0x02) = 2, field(0x34) = 0, field(0x36) = 0, field(0x11) = 0;
  frame();
  EXPECT_EQ(field(0x05), 0x11);
  EXPECT_EQ(field(0x08), 0x22);
}

// Stand-ins of the variant-2 callees.
class Bank04FallerTest : public krvtest::Bank04Part0C0FTest {
 public:
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04CB31u, 0x02D636u, 0x02D78Eu}) stub(pc, 3);
    stub(0x02D8DE, 3, krvtest::free_slot_finder(0x1318, 8, 0x40, true));
    field(0x0B) = 4;
    ram(0x1F54) = 0;
  }
  void frame() {
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_E3B3_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
  }
};

TEST_F(Bank04FallerTest, InitialiserSpawnOffsetsAndKinds) {
  struct Case {
    const char *name;
    uint8_t kind, attr;
    uint8_t row_offset;  // byte offset into the spawn tables
    uint16_t want_set;
    uint8_t want_stream, want_attr;
  };
  const Case cases[] = {
      {"kind 1 facing left", 1, 0x00, 0, 0xF0F7, 0x0B, 0x00},
      {"kind 2 facing right", 2, 0x40, 8, 0xF101, 0x0C, 0x40},
      {"kind 3 facing right turns", 3, 0x40, 10, 0xF101, 0x0C, 0x00},
      {"kind 3 facing left turns", 3, 0x00, 4, 0xF101, 0x0C, 0x40},
      {"kind 0 wraps to $FE", 0, 0x00, 0xFE, 0xF101, 0x0C, 0x00},
      {"kind 0 facing right wraps to $04", 0, 0x40, 0x04, 0xF101, 0x0C, 0x40},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0xF12B + c.row_offset, (uint16_t)(0x0100 + c.row_offset));
    set_ram_word(0xF137 + c.row_offset, (uint16_t)(0xFF00 + c.row_offset));
    ram(0x1300 + 0x3C) = c.kind;
    set_field_word(0x38, 0x1300);
    set_field_word(0x05, 0x10F0);
    set_field_word(0x08, 0x2010);
    field(0x01) = 0;
    field(0x11) = c.attr;
    frame();
    EXPECT_EQ(field(0x3C), c.kind);
    EXPECT_EQ(field_word(0x05), (uint16_t)(0x10F0 + 0x0100 + c.row_offset));
    EXPECT_EQ(field_word(0x08), (uint16_t)(0x2010 + 0xFF00 + c.row_offset));
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x12), 4);
    EXPECT_EQ(field(0x26), 1);
    EXPECT_EQ(field(0x27), 1);
    EXPECT_EQ(field(0x28), 2);
    EXPECT_EQ(field_word(0x20), c.want_set);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, c.want_stream);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04FallerTest, FallOutcomes) {
  struct Case {
    const char *name;
    uint8_t terrain, kind, attr;
    uint8_t want_sub, want_state, want_x_low;
    uint16_t want_x_speed, want_y_speed;
  };
  const Case cases[] = {
      {"nothing", 0x00, 2, 0x40, 2, 2, 0x80, 0x0400, 0xFC00},
      {"wall bit 0", 0x01, 2, 0x40, 8, 2, 0x18, 0x0400, 0xFC00},
      {"wall bit 1", 0x02, 2, 0x40, 8, 2, 0x17, 0x0400, 0xFC00},
      {"wall beats floor", 0x05, 2, 0x40, 8, 2, 0x18, 0x0400, 0xFC00},
      {"floor, facing right", 0x04, 2, 0x40, 4, 2, 0x80, 0x0400, 0x0000},
      {"floor, facing left", 0x04, 3, 0x00, 4, 2, 0x80, 0xFC00, 0x0000},
      {"floor splits kind 1", 0x04, 1, 0x00, 2, 4, 0x80, 0xFC00, 0x0000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C0F7, 3, [this, t = c.terrain](CpuState *) { field(0x2B) = t; });
    ram(0xF2E7) = 0x17;
    ram(0xF2E8) = 0x18;
    field(0x01) = 2, field(0x02) = 2;
    field(0x3C) = c.kind, field(0x11) = c.attr;
    field(0x05) = 0x80;
    set_field_word(0x1A, 0x0400);
    set_field_word(0x1C, 0xFC00);
    frame();
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x05), c.want_x_low);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(calls_to(0x02D78E).size(), 1u);
    EXPECT_EQ(calls_to(0x02D8DE).size(), c.want_state == 4 ? 2u : 0u);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04FallerTest, SplitMakesTwoCrawlerClones) {
  for (int free_records : {2, 1, 0}) {
    SCOPED_TRACE(free_records);
    SetUp();
    stub(0x04C0F7, 3, [this](CpuState *) { field(0x2B) = 0x04; });
    for (int i = 0; i < 8; i++) set_ram_word(0x1318 + 0x40 * i, i < free_records ? 0 : 0x0101);
    ram(0x1318 + 0x0A) = 0xEE;
    field(0x01) = 2, field(0x02) = 2, field(0x3C) = 1;
    field(0x11) = 0x21, field(0x16) = 0x16, field(0x18) = 0x18;
    set_field_word(0x05, 0x0345);
    set_field_word(0x08, 0x0456);
    frame();
    EXPECT_EQ(field(0x01), 4);
    EXPECT_EQ(field(0x11), 0x21);
    if (free_records == 0) {
      EXPECT_EQ(ram(0x1318 + 0x0A), 0xEE);
      continue;
    }
    struct Want {
      uint16_t base, x_speed;
      uint8_t attr;
    };
    const Want clones[] = {{0x1318, 0x0400, 0x61}, {0x1358, 0xFC00, 0x21}};
    for (int i = 0; i < free_records; i++) {
      const Want &w = clones[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(ram(w.base + 0x00), 1);
      EXPECT_EQ(ram(w.base + 0x01), 2);
      EXPECT_EQ(ram(w.base + 0x02), 4);
      EXPECT_EQ(ram(w.base + 0x0A), 0x2C);
      EXPECT_EQ(ram(w.base + 0x0B), 4);
      EXPECT_EQ(ram(w.base + 0x11), w.attr);
      EXPECT_EQ(ram(w.base + 0x16), 0x16);
      EXPECT_EQ(ram(w.base + 0x18), 0x18);
      EXPECT_EQ(ram_word(w.base + 0x05), 0x0345);
      EXPECT_EQ(ram_word(w.base + 0x08), 0x0456);
      EXPECT_EQ(ram_word(w.base + 0x1A), w.x_speed);
      EXPECT_EQ(ram_word(w.base + 0x1C), 0);
      EXPECT_EQ(ram_word(w.base + 0x38), 0x1000);
    }
  }
}

}  // namespace
