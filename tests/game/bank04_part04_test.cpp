// Tests of the translated routines of $04:A000-$04:A7FF: the state setters, the request
// gate, the motion set-up of state 6, the appearance sets, the facing, the mode counters and
// the terrain test.
#include "game/bank04_part04.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part04Test : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    // The state setter: +$02 = A, +$03 = 0.
    stub(0x04B900, 2, [](CpuState *cpu) {
      cpu->wram[0x09DA] = (uint8_t)cpu->A;
      cpu->wram[0x09DB] = 0;
    });
    for (uint32_t pc : {0x04AF67u, 0x04B905u, 0x04B8F4u, 0x04B8FBu}) stub(pc, 2);
    g_cpu.DB = 0x7E;  // the tables read through the data bank lie in work RAM here
  }
};

TEST_F(Bank04Part04Test, SettersChangeTheStateAndTheirCompanionBytes) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t state, b2f, b55, b6c;
  };
  const Case cases[] = {
      {"base state", bank_04_A6EA_M1X1, 0x00, 0, 0, 9}, {"state 4", bank_04_A6F5_M1X1, 0x04, 9, 0, 9},
      {"state 8", bank_04_A75B_M1X1, 0x08, 8, 9, 9},    {"state $0A", bank_04_A767_M1X1, 0x0A, 0, 0, 0},
      {"state $12", bank_04_A78D_M1X1, 0x12, 0, 0, 0},  {"state $6E", bank_04_A7ED_M1X1, 0x6E, 9, 9, 9},
      {"state $70", bank_04_A7F5_M1X0, 0x70, 9, 9, 9},  {"state $72", bank_04_A7FD_M1X1, 0x72, 9, 9, 9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x40;
    field(0x03) = 3;
    field(0x2F) = field(0x55) = field(0x6C) = 9;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field(0x03), 0);
    EXPECT_EQ(field(0x2F), c.b2f);
    EXPECT_EQ(field(0x55), c.b55);
    EXPECT_EQ(field(0x6C), c.b6c);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part04Test, RequestGate) {
  struct Case {
    uint8_t state, request;
    bool z;
    uint8_t a;
  };
  const Case cases[] = {
      {0x0C, 0x8C, true, 0x0C}, {0x58, 0x8C, false, 0x01}, {0x58, 0x8D, true, 0x00}, {0x10, 0x80, false, 0x10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.state) << "/" << int(c.request));
    SetUp();
    field(0x02) = c.state;
    field(0xA3) = c.request;
    EXPECT_EQ(jsr(bank_04_A6D4_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, c.z);
    EXPECT_EQ(g_cpu.A & 0xFF, c.a);
  }
}

TEST_F(Bank04Part04Test, MotionSetUpOfStateSix) {
  struct Case {
    const char *name;
    uint8_t state, b55;
    uint16_t speed, want5c, want1c;
    bool table, b905;
  };
  const Case cases[] = {
      {"left $01C8", 0x04, 0, 0xFE38, 0x01C8, 0x0621, false, false},
      {"right $0198", 0x04, 0, 0x0198, 0x0198, 0x05C9, false, false},
      {"other speed", 0x04, 0, 0x0100, 0x0100, 0x7777, true, false},
      {"$8000", 0x04, 0, 0x8000, 0x8000, 0x7777, true, false},
      {"not from 4, +$55 clear", 0x08, 0, 0x0100, 0x7777, 0x7777, true, true},
      {"not from 4, +$55 set", 0x08, 1, 0x0100, 0x0375, 0x7777, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = c.state;
    field(0x55) = c.b55;
    set_field_word(0x1A, c.speed);
    set_field_word(0x1C, 0x7777);
    set_field_word(0x5C, 0x7777);
    EXPECT_EQ(jsr(bank_04_A6FE_M1X1), 0u);
    EXPECT_EQ(field(0x02), 6);
    EXPECT_EQ(field(0x2F), 8);
    EXPECT_EQ(field_word(0x5C), c.want5c);
    EXPECT_EQ(field_word(0x1C), c.want1c);
    EXPECT_EQ(field_word(0x1A), c.speed);
    EXPECT_EQ(calls_to(0x04AF67).size(), c.table ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04B905).size(), c.b905 ? 1u : 0u);
    if (!c.table) {
      EXPECT_EQ(field(0x1E), 0x40);
    }
  }
}

TEST_F(Bank04Part04Test, AppearanceSets) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t look, flags, want31, want16, want_state, want_graphic;
  };
  const Case cases[] = {
      {"first, look 0", bank_04_A63C_M1X1, 0, 0, 0x11, 0x00, 0x00, 0x5D},
      {"first, look 0, bit 0", bank_04_A63C_M0X0, 0, 1, 0x11, 0x18, 0x00, 0x5D},
      {"first, look 1", bank_04_A63C_M1X1, 1, 0, 0x13, 0x4A, 0xFF, 0x77},
      {"second, look 0", bank_04_A68A_M1X1, 0, 0, 0x15, 0x33, 0x00, 0x35},
      {"second, look 0, bit 0", bank_04_A68A_M1X1, 0, 1, 0x15, 0x34, 0x00, 0x35},
      {"second, look 1", bank_04_A68A_M1X1, 1, 0, 0x17, 0x4B, 0xFF, 0x77},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 8; i++) ram(0xB268 + i) = (uint8_t)(0x11 + i);
    field(0xB6) = c.look;
    ram(0x1FD1) = c.flags;
    for (uint16_t r : {0x0AE8, 0x0B08, 0x0B28}) {
      ram(r + 1) = 0x55;
      ram(r + 0x10) = 0x77;
    }
    if (c.fn == bank_04_A63C_M0X0) widths(0, 0);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(0x31), c.want31);
    EXPECT_EQ(field(0x32), c.want31 + 1);
    EXPECT_EQ(field(0x16), c.want16);
    for (uint16_t r : {0x0AE8, 0x0B08, 0x0B28}) {
      EXPECT_EQ(ram(r + 1), c.want_state);
      EXPECT_EQ(ram(r + 0x10), c.want_graphic);
    }
  }
}

TEST_F(Bank04Part04Test, DeferredActionTenComputesPlusThirtyTwo) {
  set_field_word(0xAD, 0x0300);
  ram(0x0302) = 0x0F;
  field(0x31) = 0x44;
  g_cpu.A = 0x35;
  g_cpu.Y = 2;
  g_cpu.c = 1;
  EXPECT_EQ(jsr(bank_04_A660_M1X1), 0u);
  EXPECT_EQ(field(0x32), (uint8_t)((0x35 & 0x0F) + 0xB2 + 1));
  EXPECT_EQ(field(0x31), 0x44);
  EXPECT_EQ(ram(0x0AF8), 0x5D);
}

TEST_F(Bank04Part04Test, FacingFromTheHeldBits) {
  struct Case {
    uint8_t held, before, after;
  };
  const Case cases[] = {{0x02, 0x40, 0x00}, {0x01, 0x00, 0x40}, {0x03, 0x40, 0x00}, {0x00, 0x12, 0x12}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.held));
    SetUp();
    field(0x37) = c.held;
    field(0x69) = c.before;
    EXPECT_EQ(jsr(bank_04_A62A_M1X1), 0u);
    EXPECT_EQ(field(0x69), c.after);
    if (!(c.held & 2)) {
      EXPECT_EQ(g_cpu.A & 0xFF, c.held);
    }
  }
}

TEST_F(Bank04Part04Test, ModeCounterCharges) {
  struct Case {
    const char *name;
    uint8_t mode, level;
    uint16_t counter, modifiers, want_counter;
    bool empty;
  };
  const Case cases[] = {
      {"mode 0 is never charged", 0, 0, 0x0100, 0, 0x0100, false},
      {"plain charge", 4, 0, 0x0100, 0, 0xC0F0, false},
      {"halved by bits 0 and 2", 4, 0, 0x0100, 5, 0xC0F8, false},
      {"floor at 0", 4, 0, 0x0008, 0, 0xC000, false},
      {"empty", 4, 0, 0xC000, 0, 0xC000, true},
      {"level 4 charges twice", 4, 4, 0x0100, 0, 0xC0E0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x0A0B) = c.mode;
    set_ram_word(0xB352 + 4, 0x0010);
    set_ram_word(0xB368 + 4, 0x0010);
    set_ram_word(0x1FD1, c.modifiers);
    set_ram_word(0x1FB9 + c.mode, c.counter);
    g_cpu.A = c.level;
    g_cpu.Y = 0x34;
    EXPECT_EQ(jsr(bank_04_A55A_M1X1), 0u);
    EXPECT_EQ(ram_word(0x1FB9 + c.mode), c.want_counter);
    EXPECT_EQ(g_cpu.c, c.empty);
    EXPECT_EQ(g_cpu.Y, 0x34);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part04Test, TerrainTestAtTwoPoints) {
  for (uint8_t first : {0x0E, 0x01}) {
    SCOPED_TRACE(int(first));
    SetUp();
    int n = 0;
    stub(0x04BE4F, 3, [&n, first](CpuState *cpu) {
      uint8_t v = n++ == 0 ? first : 0x0E;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    });
    EXPECT_EQ(jsr(bank_04_A30F_M1X1), 0u);
    EXPECT_EQ(g_cpu.z, 1);
    EXPECT_EQ(n, first == 0x0E ? 1 : 2);
    EXPECT_EQ(field(0x2A), first == 0x0E ? 0x10 : 0x00);
  }
}

TEST_F(Bank04Part04Test, SpawnTypeChoice) {
  struct Case {
    const char *name;
    uint8_t level, mode, b3c, b35, b7d, table, b55, b63;
    bool refused;
    uint8_t type;
  };
  const Case cases[] = {
      {"level 0 in mode $12 takes the table", 0, 0x12, 1, 1, 1, 0x21, 0, 0, false, 0x21},
      {"mode 4 refuses level 2", 2, 4, 0, 0, 0, 0x21, 0, 0, true, 0},
      {"mode $10 refuses level 2", 2, 0x10, 0, 0, 0, 0x21, 0, 0, true, 0},
      {"mode 6 refuses with +$3C", 2, 6, 1, 0, 0, 0x21, 0, 0, true, 0},
      {"other mode refuses with spawns alive", 2, 8, 0, 1, 0, 0x21, 0, 0, true, 0},
      {"other mode refuses with +$7D", 2, 8, 0, 0, 1, 0x21, 0, 0, true, 0},
      {"mode 0 level 2 takes the table", 2, 0, 0, 0, 0, 0x23, 0, 0, false, 0x23},
      {"a zero type becomes 6", 0, 0, 0, 0, 0, 0x00, 1, 0, false, 0x06},
      {"a zero type stays with +$63", 0, 0, 0, 0, 0, 0x00, 1, 1, false, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    widths(1, 0);
    field(0x59) = c.level;
    field(0x33) = c.mode;
    field(0x3C) = c.b3c;
    field(0x35) = c.b35;
    field(0x7D) = c.b7d;
    field(0x55) = c.b55;
    field(0x63) = c.b63;
    field(0xAC) = 0x08;  // no charge (mode $12 then takes no override either)
    field(0xB6) = 1;
    ram(0xB336 + 4 + (c.level >> 1)) = c.table;
    ram(0x1118 + 0x0A) = 0x99;
    g_cpu.A = 0;
    g_cpu.X = 0x1118;
    EXPECT_EQ(jsr(bank_04_A4CA_M1X0), 0u);
    if (c.refused) {
      EXPECT_EQ(g_cpu.A & 0xFF, 0);
      EXPECT_EQ(g_cpu.z, 1);
      EXPECT_EQ(ram(0x1118 + 0x0A), 0x99);
    } else {
      EXPECT_EQ(ram(0x1118 + 0x0A), c.type);
      EXPECT_EQ(g_cpu.A & 0xFF, c.type);
      EXPECT_EQ(g_cpu.X, 0x1118);
      EXPECT_EQ(g_cpu.z, 0);
    }
  }
}

TEST_F(Bank04Part04Test, SpawnRequestGatesAndRecord) {
  struct Case {
    const char *name;
    uint8_t ac, level, marker, followup;
    bool spawned;
    uint8_t b8;
  };
  const Case cases[] = {
      {"bit 5 of +$AC blocks", 0x20, 0, 0, 0, false, 0},
      {"a spawn marker blocks", 0x00, 0, 5, 0, false, 0},
      {"level $20 schedules action 8", 0x00, 0x20, 0, 0, false, 8},
      {"spawn without follow-up", 0x00, 0, 0, 0, true, 0},
      {"spawn with a deferred follow-up", 0x00, 0, 0, 4, true, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04B829, 2);
    field(0xAC) = c.ac;
    field(0x59) = c.level;
    ram(0x1F1E) = c.marker;
    field(0x33) = 0;
    field(0x35) = 0;
    field(0x67) = 3;
    field(0xB6) = 0;
    ram(0xB336) = 0x2A;               // type of look 0, level 0
    ram(0xB3DB + 0x2B) = c.followup;  // by the marker, type + 1
    EXPECT_EQ(jsr(bank_04_A32F_M1X1), 0u);
    EXPECT_EQ(field(0x59), 0);
    EXPECT_EQ(field(0xB8), c.b8);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram(0x10D8), c.spawned ? 1 : 0);
    if (c.spawned) {
      EXPECT_EQ(ram(0x10D8 + 0x0A), 0x2A);
      EXPECT_EQ(ram(0x1F1E), 0x2B);
      EXPECT_EQ(field(0x35), 1);
    }
  }
}

TEST_F(Bank04Part04Test, CountdownRestartsTheAnimationOnce) {
  struct Case {
    uint8_t countdown, after;
    bool restart;
  };
  const Case cases[] = {{0, 0xFF, true}, {1, 0, false}, {0x80, 0x80, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.countdown));
    SetUp();
    stub(0x04B8F4, 2, [](CpuState *cpu) { cpu->wram[0x09EB] = 0x77; });
    field(0x50) = c.countdown;
    field(0x0F) = 0x93;
    field(0x13) = 5;
    g_cpu.A = 0x20;
    EXPECT_EQ(jsr(bank_04_A5D9_M1X1), 0u);
    EXPECT_EQ(field(0x50), c.after);
    EXPECT_EQ(field(0x13), 5);
    EXPECT_EQ(calls_to(0x04B8FB).size(), 1u);
    if (c.restart) {
      EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x23});
      EXPECT_EQ(field(0x6F), 0x50);
    } else {
      EXPECT_TRUE(calls_to(0x04B8F4).empty());
    }
  }
}

}  // namespace
