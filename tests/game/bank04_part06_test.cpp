// Tests of the translated routines of $04:B000-$04:B7FF: the low hit-point latch, the colour
// brighten pass, the X step, the collision sets, the refill spawn and the colour set.
#include "game/bank04_part06.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part05_06_fixture.h"

namespace {

class Bank04Part06Test : public krvtest::Bank04Part0506Test {};

TEST_F(Bank04Part06Test, LowHitPointLatch) {
  struct Case {
    const char *name;
    uint8_t limit, hp, latch, state, b6a;
    uint8_t want_latch, want_step;
  };
  const Case cases[] = {
      {"at the quarter", 0x28, 0x0A, 0x00, 0x05, 0, 0x25, 7},
      {"above, released", 0x27, 0x0A, 0x00, 0x05, 0, 0x00, 7},
      {"release in state 0", 0x10, 0x20, 0x25, 0x00, 0, 0x00, 0},
      {"release in state $18", 0x10, 0x20, 0x25, 0x18, 0, 0x00, 0},
      {"release in state $18, +$6A set", 0x10, 0x20, 0x25, 0x18, 1, 0x00, 7},
      {"release in state 5", 0x10, 0x20, 0x25, 0x05, 0, 0x00, 7},
      {"no hit points", 0x00, 0x00, 0x00, 0x05, 0, 0x25, 7},
      {"bit 7 counts", 0xFF, 0x40, 0x00, 0x05, 0, 0x00, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1FD2) = c.limit;
    field(0x27) = c.hp;
    field(0x73) = c.latch;
    field(0x02) = c.state;
    field(0x03) = 7;
    field(0x6A) = c.b6a;
    EXPECT_EQ(jsr(bank_04_B104_M1X1), 0u);
    EXPECT_EQ(field(0x73), c.want_latch);
    EXPECT_EQ(field(0x03), c.want_step);
  }
}

TEST_F(Bank04Part06Test, BrightenPass) {
  struct Case {
    uint16_t in, out;
  };
  const Case cases[] = {{0x7FFF, 0x7FFF}, {0x0000, 0x0421}, {0x001F, 0x043F},
                        {0x7C00, 0x7C21}, {0x8000, 0x0421}, {0xFFFF, 0x7FFF}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.in);
    SetUp();
    g_cpu.DB = 0x7E;
    set_ram_word(0x0300, c.in);
    set_ram_word(0x04FE, c.in);
    ram(0x00A1) = 0xFF;
    EXPECT_EQ(jsl(bank_04_B4BC_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0300), c.out);
    EXPECT_EQ(ram_word(0x04FE), c.out);
    EXPECT_EQ(ram_word(0x0000), c.in);
    EXPECT_EQ(ram_word(0x0002), c.out);
    EXPECT_EQ(ram(0x00A1), 0x00);
    EXPECT_EQ(g_cpu.X, 0x00FE);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, ThirtyOnePassesGiveWhite) {
  g_cpu.DB = 0x7E;
  for (int i = 0; i < 0x200; i += 2) set_ram_word(0x0300 + i, (uint16_t)(i * 0x3B));
  for (int n = 0; n < 31; n++) ASSERT_EQ(jsr(bank_04_B4C0_M1X1), 0u);
  for (int i = 0; i < 0x200; i += 2) ASSERT_EQ(ram_word(0x0300 + i), 0x7FFF) << i;
}

TEST_F(Bank04Part06Test, XStep) {
  struct Case {
    const char *name;
    uint16_t speed;
    uint8_t hi, mid, lo;
    bool carry;
    uint8_t want_hi, want_mid, want_lo;
    uint16_t sign;
  };
  const Case cases[] = {
      {"forward", 0x0180, 0x00, 0x12, 0x80, false, 0x00, 0x14, 0x00, 0x0000},
      {"back one pixel", 0xFF00, 0x01, 0x00, 0x00, false, 0x00, 0xFF, 0x00, 0xFFFF},
      {"carry in", 0x0000, 0x00, 0x00, 0x10, true, 0x00, 0x00, 0x11, 0x0000},
      {"standing", 0x0000, 0x03, 0x04, 0x05, false, 0x03, 0x04, 0x05, 0x0000},
  };
  for (const Case &c : cases) {
    for (RecompEntryFn fn : {bank_04_B540_M1X1, bank_04_B540_M0X1}) {
      SCOPED_TRACE(c.name);
      SetUp();
      g_cpu.DB = 0x7E;
      if (fn == bank_04_B540_M0X1) cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x20));
      set_field_word(0x79, c.speed);
      field(0x06) = c.hi;
      field(0x05) = c.mid;
      field(0x04) = c.lo;
      g_cpu.c = c.carry;
      EXPECT_EQ(jsr(fn), 0u);
      EXPECT_EQ(field(0x06), c.want_hi);
      EXPECT_EQ(field(0x05), c.want_mid);
      EXPECT_EQ(field(0x04), c.want_lo);
      EXPECT_EQ(ram_word(0x0000), c.sign);
      EXPECT_EQ(g_cpu.A & 0xFF, c.want_hi);
      EXPECT_EQ(g_cpu.m, 1);
    }
  }
}

TEST_F(Bank04Part06Test, CollisionSets) {
  struct Case {
    RecompEntryFn fn;
    bool a16;
    uint8_t b6;
    uint16_t want;
  };
  const Case cases[] = {
      {bank_04_B645_M1X1, false, 0x00, 0xB404}, {bank_04_B645_M1X1, false, 0x01, 0xB40E},
      {bank_04_B645_M0X1, true, 0xFF, 0xB40E},  {bank_04_B658_M0X1, true, 0x00, 0xB418},
      {bank_04_B658_M0X1, true, 0x02, 0xB422},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.want << "/" << int(c.b6));
    SetUp();
    if (c.a16) cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x20));
    field(0xB6) = c.b6;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field_word(0x20), c.want);
    EXPECT_EQ(g_cpu.Y & 0xFF, c.b6);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_TRUE(g_cpu.n);
    EXPECT_FALSE(g_cpu.z);
  }
}

TEST_F(Bank04Part06Test, RefillSpawn) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "list full" : "free record");
    SetUp();
    g_cpu.DB = 0x7E;
    if (full)
      for (int i = 0; i < 12; i++) ram(0x0B48 + i * 32) = 1;
    stub(0x02D873, 3, krvtest::free_slot_finder(0x0B48, 12, 32, true));
    EXPECT_EQ(jsr(bank_04_B6A7_M1X1), 0u);
    EXPECT_EQ(ram(0x0000), 0x01);
    EXPECT_EQ(ram(0x0B48), full ? 0x01 : 0xFF);
    EXPECT_EQ(ram(0x0B48 + 0x0A), full ? 0x00 : 0x07);
    EXPECT_EQ(ram(0x0B48 + 0x0B), full ? 0x00 : 0x01);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, ColourSetLists) {
  struct Case {
    const char *name;
    uint8_t b6, sel, b1fd7;
    std::vector<uint16_t> lists;
  };
  const Case cases[] = {
      {"appearance set", 0x03, 0x12, 0xFF, {0x00D0}},
      {"selection $12 with the extra", 0x00, 0x12, 0xF4, {0x0112, 0x01B8}},
      {"selection $12 without", 0x00, 0x12, 0xE0, {0x0112}},
      {"selection 0 with the extra", 0x00, 0x00, 0xF0, {0x0100, 0x01B8}},
      {"selection $0A", 0x00, 0x0A, 0xFF, {0x010A}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x01805B, 3, [](CpuState *cpu) { cpu->wram[0x00A1] = 1; });
    ram(0x0A8E) = c.b6;
    ram(0x0A0B) = c.sel;
    ram(0x1FD7) = c.b1fd7;
    ram(0x00A2) = 0xFF;
    EXPECT_EQ(jsr(bank_04_B6D6_M1X1), 0u);
    std::vector<uint16_t> got;
    for (const krvtest::StubCall &call : calls_to(0x01805B)) got.push_back(call.y);
    EXPECT_EQ(got, c.lists);
    EXPECT_EQ(ram(0x0004), c.sel);
    EXPECT_EQ(ram(0x00A1), 0);
    EXPECT_EQ(ram(0x00A2), 0);
    EXPECT_TRUE(g_cpu.z);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, ColourSetFarEntryKeepsTheCallersStatus) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "16-bit" : "8-bit");
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x01805B, 3);
    ram(0x0A0B) = 0x04;
    uint8_t p = wide ? 0x03 : 0x33;  // carry and zero set
    cpu_unpack_p(&g_cpu, p);
    EXPECT_EQ(jsl(wide ? bank_04_B6D0_M0X0 : bank_04_B6D0_M1X1), 0u);
    EXPECT_EQ(cpu_pack_p(&g_cpu), p);
    ASSERT_EQ(calls_to(0x01805B).size(), 1u);
    EXPECT_EQ(calls_to(0x01805B)[0].y, 0x0104);
  }
}

TEST_F(Bank04Part06Test, LeavingSelectionTwelve) {
  for (uint8_t sel : {0x12, 0x10, 0x00}) {
    SCOPED_TRACE(int(sel));
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    field(0x33) = sel;
    field(0xAC) = 0xFF;
    field(0x87) = 0x40;
    for (int f : {0xBE, 0x8E, 0x8F, 0xB7, 0x58, 0x5B, 0x5A, 0x57}) field(f) = 9;
    g_cpu.D = 0x0000;
    ram(0x0033) = sel;
    EXPECT_EQ(jsl(bank_04_B097_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0x0000);
    g_cpu.D = 0x09D8;
    bool acts = sel == 0x12;
    EXPECT_EQ(field(0xAC), acts ? 0x79 : 0xFF);
    EXPECT_EQ(field(0x87), acts ? 0x00 : 0x40);
    for (int f : {0xBE, 0x8E, 0x8F, 0xB7, 0x58, 0x5B, 0x5A, 0x57}) {
      EXPECT_EQ(field(f), acts ? 0 : 9) << f;
    }
    EXPECT_EQ(calls_to(0x01802B).size(), acts ? 1u : 0u);
    EXPECT_EQ(calls_to(0x01805B).size(), acts ? 1u : 0u);
  }
}

TEST_F(Bank04Part06Test, FlashSetUpOfTheNewSelection) {
  struct Case {
    const char *name;
    uint8_t sel, b57, b1fb2, b1fd1;
    uint8_t want57, want82, wantb7, want58;
  };
  const Case cases[] = {
      {"0 below the cap", 0, 0xC8, 0x80, 0x02, 0xC8, 9, 9, 9},
      {"0 capped, $1FB2 wins", 0, 0xFF, 0x80, 0x02, 0xC9, 8, 2, 9},
      {"0 capped, $1FD1", 0, 0xC9, 0x7F, 0x02, 0xC9, 4, 9, 9},
      {"0 capped, no flags", 0, 0xC9, 0x7F, 0xFD, 0xC9, 9, 9, 9},
      {"4", 4, 0x10, 0, 0, 0x10, 0x0C, 0, 9},
      {"$12", 0x12, 0x10, 0, 0, 0x10, 0, 9, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    field(0x33) = c.sel;
    field(0x57) = c.b57;
    ram(0x1FB2) = c.b1fb2;
    ram(0x1FD1) = c.b1fd1;
    field(0x82) = field(0xB7) = field(0x58) = field(0x5A) = field(0x5B) = 9;
    EXPECT_EQ(jsr(bank_04_B0C5_M1X1), 0u);
    EXPECT_EQ(field(0x57), c.want57);
    EXPECT_EQ(field(0x82), c.want82);
    EXPECT_EQ(field(0xB7), c.wantb7);
    EXPECT_EQ(field(0x58), c.want58);
    EXPECT_EQ(field(0x5A), c.want58);
  }
}

TEST_F(Bank04Part06Test, SpawnsOfSelectionFour) {
  struct Case {
    const char *name;
    uint8_t b37, b1f71, b89, b1fbe;
    int free_records;
    size_t spawned;
    bool closed, sound;
  };
  const Case cases[] = {
      {"four", 0x01, 0, 0, 0xC5, 9, 4, true, true},
      {"two free", 0x01, 0, 0, 0xC5, 2, 2, true, true},
      {"none free", 0x01, 0, 0, 0xC5, 0, 0, true, true},
      {"cancel", 0x00, 1, 0, 0xC5, 9, 0, true, false},
      {"bit clear, $1F71 zero", 0x00, 0, 0, 0xC5, 9, 4, true, true},
      {"no table bits", 0x01, 0, 0, 0x40, 9, 0, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    stub(0x02D8C4, 3, krvtest::free_slot_finder(0x10D8, 9, 64, true));
    for (int i = c.free_records; i < 9; i++) ram(0x10D8 + i * 64) = 0x80;
    field(0x33) = 4;
    field(0x58) = 2;
    field(0x5B) = 1;
    field(0x37) = c.b37;
    ram(0x1F71) = c.b1f71;
    field(0x89) = c.b89;
    ram(0x1FBE) = c.b1fbe;
    for (int f : {0x8E, 0x8F, 0xB7, 0x5A}) field(f) = 9;
    EXPECT_EQ(jsr(bank_04_B753_M1X1), 0u);
    for (size_t i = 0; i < c.spawned; i++) {
      EXPECT_EQ(ram(0x10D8 + i * 64), 1) << i;
      EXPECT_EQ(ram(0x10D8 + i * 64 + 0x0A), 0x11) << i;
      EXPECT_EQ(ram(0x10D8 + i * 64 + 0x0B), i) << i;
    }
    EXPECT_EQ(field(0x35), c.spawned);
    EXPECT_EQ(field(0x89), c.spawned);
    EXPECT_EQ(field(0x7D), c.spawned);
    EXPECT_EQ(calls_to(0x01802B).size(), c.sound ? 1u : 0u);
    EXPECT_EQ(field(0x58), c.closed ? 0 : 2);
    EXPECT_EQ(field(0x8E), c.closed ? 0 : 9);
    EXPECT_EQ(calls_to(0x01805B).size(), c.closed ? 1u : 0u);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, SpawnOfSelectionSixteen) {
  struct Case {
    const char *name;
    uint8_t state, b35, bc4;
    bool free_record;
    uint8_t want_state;
    bool spawned, closed;
  };
  const Case cases[] = {
      {"state $6A", 0x6A, 0, 0, true, 0x08, true, true},
      {"state 2, none free", 0x02, 0, 0, false, 0x02, false, true},
      {"+$35 set", 0x02, 1, 0, true, 0x02, false, false},
      {"state $2C", 0x2C, 0, 0, true, 0x2C, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x01802B, 3);
    stub(0x01805B, 3);
    stub(0x04B900, 2, [](CpuState *cpu) {
      cpu->wram[0x09DA] = (uint8_t)cpu->A;
      cpu->wram[0x09DB] = 0;
    });
    stub(0x02D8C4, 3, krvtest::free_slot_finder(0x10D8, 9, 64, true));
    if (!c.free_record) {
      for (int i = 0; i < 9; i++) ram(0x10D8 + i * 64) = 0x80;
    }
    field(0x02) = c.state;
    field(0x33) = 0x10;
    field(0x35) = c.b35;
    field(0xC4) = c.bc4;
    field(0x58) = 4;
    field(0x5B) = 1;
    field(0x37) = 0x01;
    ram(0x1FCA) = 0x01;
    EXPECT_EQ(jsr(bank_04_B7C5_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.want_state);
    EXPECT_EQ(ram(0x10D8 + 0x0A), c.spawned ? 0x17 : 0x00);
    EXPECT_EQ(field(0xC4), c.spawned ? 1 : c.bc4);
    EXPECT_EQ(field(0x58), c.closed ? 0 : 4);
    EXPECT_EQ(calls_to(0x01805B).size(), c.closed ? 1u : 0u);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, PointAndRowProbes) {
  // The terrain probe answers $12 at the X offsets listed in `hits` (0: none).
  struct Case {
    const char *name;
    uint8_t b7e, b6;
    int hit;  // X offset whose code is $12, or -1
    uint8_t want86, want2a;
    bool z;
    size_t probes;
  };
  const Case cases[] = {
      {"first", 0x00, 0, 0x00, 0x00, 0x00, true, 1},
      {"second", 0x00, 1, 0x08, 0x08, 0x04, true, 2},
      {"none", 0x00, 0, -1, 0xF8, 0x00, false, 3},
      {"bit 4 of +$7E", 0x10, 0, 0x00, 0xF8, 0x00, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    int hit = c.hit;
    stub(0x04BE4F, 3, [hit](CpuState *cpu) {
      uint8_t off = cpu->wram[0x09D8 + 0x29];
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (hit >= 0 && off == hit ? 0x12 : 0x30));
    });
    field(0x7E) = c.b7e;
    field(0xB6) = c.b6;
    EXPECT_EQ(jsr(bank_04_B723_M1X1), 0u);
    EXPECT_EQ(field(0x86), c.want86);
    EXPECT_EQ(field(0x29), c.want86);
    EXPECT_EQ(field(0x2A), c.want2a);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want86);
    EXPECT_EQ(g_cpu.z, c.z);
    EXPECT_EQ(calls_to(0x04BE4F).size(), c.probes);
  }
}

TEST_F(Bank04Part06Test, BoxEdgeProbe) {
  struct Case {
    uint8_t b4f, e7, code;
    uint8_t want29;
    bool carry, z;
  };
  const Case cases[] = {{0x40, 0x04, 0x3C, 0x1C, true, true},
                        {0x00, 0x04, 0x30, 0x04, false, false},
                        {0x00, 0xF8, 0x3E, 0x10, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.b4f) << " " << int(c.e7));
    SetUp();
    g_cpu.DB = 0x7E;
    uint8_t code = c.code;
    stub(0x04BE4F, 3, [code](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | code); });
    set_field_word(0x20, 0x1800);
    const uint8_t entry[] = {0, 0, 0, 0, 0, 0x10, 0xF0, c.e7, 0x08, 0x04};
    for (int i = 0; i < 10; i++) ram(0x1800 + i) = entry[i];
    field(0x4F) = c.b4f;
    g_cpu.c = 1;
    EXPECT_EQ(jsr(bank_04_B513_M1X1), 0u);
    EXPECT_EQ(field(0x29), c.want29);
    EXPECT_EQ(field(0x2A), 0xF4);
    EXPECT_EQ(g_cpu.c, c.carry);
    EXPECT_EQ(g_cpu.z, c.z);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.X, 0x00);
  }
}

TEST_F(Bank04Part06Test, TerrainCollisionWithLimit) {
  struct Case {
    uint8_t b64;
    uint16_t y, limit, want_y;
    size_t collisions;
  };
  const Case cases[] = {{0, 0x0100, 0x0120, 0x0110, 1},
                        {0, 0x0100, 0x0110, 0x0100, 1},
                        {0, 0x0100, 0x8200, 0x0100, 1},
                        {1, 0x0100, 0x0120, 0x0100, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.y << "/" << c.limit << "/" << int(c.b64));
    SetUp();
    g_cpu.DB = 0x7E;
    stub(0x04C0F7, 3);
    g_cpu.D = 0x1D38;
    ram(0x09D8 + 0x64) = c.b64;
    set_ram_word(0x09D8 + 0x08, c.y);
    set_ram_word(0x1E6A, c.limit);
    EXPECT_EQ(jsl(bank_04_B58A_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0x1D38);
    EXPECT_EQ(ram_word(0x09D8 + 0x08), c.want_y);
    EXPECT_EQ(calls_to(0x04C0F7).size(), c.collisions);
    if (c.collisions) {
      EXPECT_EQ(calls_to(0x04C0F7)[0].d, 0x09D8);
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

class Bank04Part06ContactTest : public Bank04Part06Test {
 public:
  // The terrain probe answers `first` at the position row and `second` at the next probe.
  void probes(uint8_t first, uint8_t second) {
    int n = 0;
    stub(0x04BE4F, 3, [first, second, n](CpuState *cpu) mutable {
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (n++ == 0 ? first : second));
    });
    stub(0x01802B, 3);
    stub(0x02D859, 3, krvtest::free_slot_finder(0x1818, 40, 32, true));
  }
};

TEST_F(Bank04Part06ContactTest, ContactUnderThePlayer) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int history;
    uint8_t code, hp, hist_in;
    uint16_t y, saved_y;
    bool spawned;
    uint8_t type, sub;
    uint16_t rec_y;
    uint8_t want74;
  };
  const Case cases[] = {
      {"$0E begins, level", bank_04_B1A8_M1X1, 0x72, 0x0E, 5, 0, 0x0123, 0x0123, true, 0x0C, 0, 0x0120, 0x20},
      {"$0E begins, above", bank_04_B1A8_M1X1, 0x72, 0x0E, 5, 0, 0x0123, 0x0124, true, 0x0C, 1, 0x0120, 0},
      {"$0E held", bank_04_B1A8_M1X1, 0x72, 0x0E, 5, 1, 0x0123, 0x0123, false, 0, 0, 0, 0},
      {"$0E, no hit points", bank_04_B1A8_M1X1, 0x72, 0x0E, 0, 0, 0x0123, 0x0123, false, 0, 0, 0, 0},
      {"$30 begins", bank_04_B209_M1X1, 0xAE, 0x30, 5, 0, 0x0123, 0, true, 0x10, 0x12, 0x0128, 0},
      {"$30 begins at $0118", bank_04_B209_M1X1, 0xAE, 0x30, 5, 0, 0x0118, 0, true, 0x10, 0x12, 0x0128, 0},
      {"other code", bank_04_B209_M1X1, 0xAE, 0x31, 5, 0, 0x0123, 0, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    probes(c.code, c.code);
    field(c.history) = c.hist_in;
    field(0x27) = c.hp;
    field(0x11) = 0xFF;
    set_field_word(0x05, 0x0135);
    set_field_word(0x08, c.y);
    set_field_word(0x24, c.saved_y);
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(field(c.history) & 1, c.code == (c.fn == bank_04_B1A8_M1X1 ? 0x0E : 0x30) && c.hp ? 1 : 0);
    EXPECT_EQ(ram(0x1818), c.spawned ? 1 : 0);
    EXPECT_EQ(calls_to(0x01802B).size(), c.spawned ? 1u : 0u);
    if (c.spawned) {
      EXPECT_EQ(ram(0x1818 + 0x0A), c.type);
      EXPECT_EQ(ram(0x1818 + 0x0B), c.sub);
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0135);
      EXPECT_EQ(ram_word(0x1818 + 0x08), c.rec_y);
      EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x14);
    }
    EXPECT_EQ(field(0x74), c.want74);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06ContactTest, ContactAboveThePlayer) {
  struct Case {
    const char *name;
    uint8_t first, second, hist_in, hp;
    uint16_t x;
    bool spawned;
    uint16_t rec_x;
    uint8_t rec11;
  };
  const Case cases[] = {
      {"begins, second finds $31", 0x31, 0x31, 0, 5, 0x0135, true, 0x0130, 0x70},
      {"begins, second finds other", 0x31, 0x00, 0, 5, 0x0135, true, 0x0140, 0x30},
      {"ends, second finds $31", 0x00, 0x31, 1, 5, 0x0135, true, 0x0140, 0x70},
      {"ends, second other", 0x00, 0x00, 1, 5, 0x0135, true, 0x0130, 0x30},
      {"ends without hit points", 0x00, 0x31, 1, 0, 0x0135, false, 0, 0},
      {"held", 0x31, 0x31, 1, 5, 0x0135, false, 0, 0},
      {"carry into the high byte", 0x31, 0x00, 0, 5, 0x00F5, true, 0x0100, 0x30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    probes(c.first, c.second);
    field(0xAF) = c.hist_in;
    field(0x27) = c.hp;
    field(0x11) = 0xFF;
    set_field_word(0x05, c.x);
    set_field_word(0x08, 0x0100);
    EXPECT_EQ(jsr(bank_04_B264_M1X1), 0u);
    EXPECT_EQ(ram(0x1818), c.spawned ? 1 : 0);
    EXPECT_EQ(calls_to(0x01802B).size(), c.spawned ? 1u : 0u);
    if (c.spawned) {
      EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
      EXPECT_EQ(ram(0x1818 + 0x0B), 0x14);
      EXPECT_EQ(ram_word(0x1818 + 0x05), c.rec_x);
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x00F8);
      EXPECT_EQ(ram(0x1818 + 0x11), c.rec11);
      EXPECT_EQ(field(0x29), (c.x & 7) + 8);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06ContactTest, LevelLineCrossing) {
  struct Case {
    uint16_t line, saved, y;
    int sub;  // -1: nothing
    uint8_t want74;
  };
  const Case cases[] = {{0x0100, 0x00F8, 0x0104, 0, 0x20}, {0x0100, 0x0104, 0x00F8, 1, 0},
                        {0x0100, 0x0100, 0x0101, 0, 0x20}, {0x0100, 0x0101, 0x0100, 1, 0},
                        {0x0100, 0x0100, 0x0100, -1, 0},   {0x0100, 0x00F0, 0x00F0, -1, 0},
                        {0x0100, 0x0110, 0x0110, -1, 0},   {0x0000, 0x00F8, 0x0104, -1, 0}};
  for (const Case &c : cases) {
    for (bool x16 : {false, true}) {
      SCOPED_TRACE(testing::Message() << std::hex << c.line << " " << c.saved << " " << c.y << (x16 ? " X16" : ""));
      SetUp();
      g_cpu.DB = 0x7E;
      probes(0, 0);
      if (x16) {
        cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x10));
      }
      set_ram_word(0x1F40, c.line);
      set_field_word(0x24, c.saved);
      set_field_word(0x08, c.y);
      set_field_word(0x05, 0x0321);
      EXPECT_EQ(jsr(x16 ? bank_04_B180_M1X0 : bank_04_B180_M1X1), 0u);
      EXPECT_EQ(ram(0x1818), c.sub >= 0 ? 1 : 0);
      EXPECT_EQ(field(0x74), c.want74);
      EXPECT_EQ(calls_to(0x01802B).size(), c.sub >= 0 ? 1u : 0u);
      if (c.sub >= 0) {
        EXPECT_EQ(ram(0x1818 + 0x0A), 0x0C);
        EXPECT_EQ(ram(0x1818 + 0x0B), c.sub);
        EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0321);
        EXPECT_EQ(ram_word(0x1818 + 0x08), c.line);
        EXPECT_EQ(g_cpu.x, 1);
      } else {
        EXPECT_EQ(g_cpu.x, x16 ? 0 : 1);
      }
      EXPECT_EQ(g_cpu.m, 1);
    }
  }
}

TEST_F(Bank04Part06ContactTest, TransferSpawner) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "free");
    SetUp();
    g_cpu.DB = 0x7E;
    probes(0, 0);
    stub(0x00872F, 3);
    if (full) {
      for (int i = 0; i < 40; i++) ram(0x1818 + i * 32) = 0x80;
    }
    field(0x11) = 0xFF;
    set_field_word(0x05, 0x0321);
    set_field_word(0x08, 0x0123);
    g_cpu.wram[0x1839B] = 0;
    g_cpu.wram[0x1829B] = 0;
    EXPECT_EQ(jsr(bank_04_B127_M1X1), 0u);
    ASSERT_EQ(calls_to(0x00872F).size(), 1u);
    EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x16);
    EXPECT_EQ(ram(0x1818 + 0x0A), full ? 0x00 : 0x10);
    if (!full) {
      EXPECT_EQ(ram(0x1818 + 0x0B), 0x22);
      EXPECT_EQ(ram(0x1818 + 0x11), 0x70);
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0321);
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x0123);
    }
    EXPECT_EQ(g_cpu.wram[0x1839B], full ? 0x00 : 0x30);
    EXPECT_EQ(g_cpu.wram[0x1829B], full ? 0x00 : 0x10);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06ContactTest, BurstSpawner) {
  struct Case {
    uint8_t b74, want74;
    int free_records;
    int spawned;
  };
  const Case cases[] = {{0, 0, 40, 0}, {1, 0, 40, 3}, {3, 2, 40, 0}, {5, 4, 2, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.b74) << " free " << c.free_records);
    SetUp();
    g_cpu.DB = 0x7E;
    probes(0, 0);
    int n = 0;
    stub(0x04BE35, 3,
         [n](CpuState *cpu) mutable { cpu->A = (uint16_t)((cpu->A & 0xFF00) | (n++ % 2 == 0 ? 0x1F : 0x0D)); });
    for (int i = c.free_records; i < 40; i++) ram(0x1818 + i * 32) = 0x80;
    field(0x74) = c.b74;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    EXPECT_EQ(jsr(bank_04_B332_M1X1), 0u);
    EXPECT_EQ(field(0x74), c.want74);
    for (int i = 0; i < c.spawned; i++) {
      uint16_t r = (uint16_t)(0x1818 + i * 32);
      EXPECT_EQ(ram(r), 1) << i;
      EXPECT_EQ(ram(r + 0x0A), 0x0C) << i;
      EXPECT_EQ(ram(r + 0x0B), 0x02) << i;
      EXPECT_EQ(ram_word(r + 0x05), 0x0100 + 0x0F - 8) << i;
      EXPECT_EQ(ram_word(r + 0x08), 0x0080 + 0x05 + 8) << i;
    }
    EXPECT_EQ(ram(0x1818 + c.spawned * 32), c.spawned < c.free_records ? 0 : 0x80);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part06ContactTest, PeriodicSpawner) {
  struct Case {
    const char *name;
    bool x16;
    uint8_t b70, hp, b71, facing;
    uint16_t x;
    uint8_t want71;
    bool spawned;
    uint16_t rec_x, rec_y;
  };
  const Case cases[] = {
      {"facing", false, 1, 5, 59, 0x40, 0x0100, 0, true, 0x0107, 0x007A},
      {"back", true, 1, 5, 59, 0x00, 0x0100, 0, true, 0x00F9, 0x007B},
      {"back at 3", false, 1, 5, 59, 0x00, 0x0003, 0, true, 0xFFFC, 0x007A},
      {"wraps", false, 1, 5, 0xFF, 0x40, 0x0100, 0, false, 0, 0},
      {"counting", false, 1, 5, 10, 0x40, 0x0100, 11, false, 0, 0},
      {"no hit points", false, 1, 0, 200, 0x40, 0x0100, 200, false, 0, 0},
      {"late count", false, 1, 5, 200, 0x40, 0x0100, 0, true, 0x0107, 0x007A},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    probes(0, 0);
    if (c.x16) {
      cpu_unpack_p(&g_cpu, (uint8_t)(cpu_pack_p(&g_cpu) & ~0x10));
    }
    field(0x70) = c.b70;
    field(0x27) = c.hp;
    field(0x71) = c.b71;
    field(0x69) = c.facing;
    set_field_word(0x05, c.x);
    set_field_word(0x08, 0x0080);
    EXPECT_EQ(jsr(c.x16 ? bank_04_B380_M1X0 : bank_04_B380_M1X1), 0u);
    EXPECT_EQ(field(0x71), c.want71);
    EXPECT_EQ(ram(0x1818), c.spawned ? 1 : 0);
    if (c.spawned) {
      EXPECT_EQ(ram(0x1818 + 0x0B), 0x03);
      EXPECT_EQ(ram_word(0x1818 + 0x05), c.rec_x);
      EXPECT_EQ(ram_word(0x1818 + 0x08), c.rec_y);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Part06Test, LevelLineAndYAcceleration) {
  struct Case {
    uint16_t line, y;
    uint8_t want1e;
  };
  const Case cases[] = {{0x0000, 0x00C0, 0x40},
                        {0x00C0, 0x00C0, 0x40},
                        {0x00C0, 0x00C1, 0x20},
                        {0x00C0, 0x00BF, 0x40},
                        {0x0010, 0xFFF0, 0x20}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.line << "/" << c.y);
    SetUp();
    g_cpu.DB = 0x7E;
    set_ram_word(0x1F40, c.line);
    set_field_word(0x08, c.y);
    EXPECT_EQ(jsr(bank_04_B162_M1X1), 0u);
    EXPECT_EQ(field(0x1E), c.want1e);
    EXPECT_EQ(g_cpu.X, c.want1e);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Part06Test, DirectionTests) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t b7e, b69, b37, b36;
    bool z;
    uint8_t a;
  };
  const Case cases[] = {
      {"facing bit set", bank_04_B563_M1X1, 0, 0x40, 0x01, 0, false, 0x01},
      {"other bit", bank_04_B563_M1X1, 0, 0x40, 0x02, 0, true, 0x01},
      {"facing back", bank_04_B563_M1X1, 0, 0x00, 0x02, 0, false, 0x02},
      {"shared, opposite set", bank_04_B563_M1X1, 0x40, 0x40, 0x02, 0xFF, true, 0x00},
      {"shared, +$36 bit 7", bank_04_B55A_M1X1, 0x40, 0x40, 0x00, 0x80, false, 0x80},
      {"shared, +$36 clear", bank_04_B55A_M1X1, 0x40, 0x40, 0x00, 0x7F, true, 0x80},
      {"bit 3", bank_04_B55A_M1X1, 0, 0, 0x08, 0, false, 0x08},
      {"no bit 3", bank_04_B55A_M1X1, 0, 0, 0x07, 0, true, 0x08},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x7E) = c.b7e;
    field(0x69) = c.b69;
    field(0x37) = c.b37;
    field(0x36) = c.b36;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.z, c.z);
    EXPECT_EQ(g_cpu.A & 0xFF, c.a);
  }
}

TEST_F(Bank04Part06ContactTest, SmallObjectSpawners) {
  // $04:B42F: gates, then a type-$31 record at (X, Y + 15).
  struct Gate {
    const char *name;
    uint8_t b70, b75, frame, code1, code2;
    uint16_t line;
    bool spawned;
  };
  const Gate gates[] = {
      {"open", 0, 5, 0x08, 0x00, 0x00, 0x0000, true},
      {"+$70 bit 0", 1, 0, 0x08, 0x00, 0x00, 0x0000, false},
      {"six", 0, 6, 0x08, 0x00, 0x00, 0x0000, false},
      {"frame", 0, 0, 0x05, 0x00, 0x00, 0x0000, false},
      {"below the line", 0, 0, 0x08, 0x00, 0x00, 0x0050, false},
      {"above the line", 0, 0, 0x08, 0x00, 0x00, 0x0090, true},
      {"terrain $11 far", 0, 0, 0x08, 0x11, 0x00, 0x0000, false},
      {"terrain $11 near", 0, 0, 0x08, 0x00, 0x11, 0x0000, false},
  };
  for (const Gate &c : gates) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.DB = 0x7E;
    probes(c.code1, c.code2);
    field(0x70) = c.b70;
    field(0x75) = c.b75;
    ram(0x09CC) = c.frame;
    set_ram_word(0x1F40, c.line);
    field(0x11) = 0x25;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    EXPECT_EQ(jsr(bank_04_B42F_M1X1), 0u);
    EXPECT_EQ(ram(0x1818), c.spawned ? 1 : 0);
    EXPECT_EQ(field(0x75), c.b75 + (c.spawned ? 1 : 0));
    if (c.spawned) {
      EXPECT_EQ(ram(0x1818 + 0x0A), 0x31);
      EXPECT_EQ(ram(0x1818 + 0x11), 0x25);
      EXPECT_EQ(ram_word(0x1818 + 0x05), 0x0100);
      EXPECT_EQ(ram_word(0x1818 + 0x08), 0x008F);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }

  // $04:B497: type $0B with the sub-type of A.
  for (uint8_t b6 : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "B497 +$B6 " << int(b6));
    SetUp();
    g_cpu.DB = 0x7E;
    probes(0, 0);
    field(0xB6) = b6;
    field(0xA2) = 0x20;
    field(0x69) = 0x40;
    g_cpu.A = 0x02;
    EXPECT_EQ(jsr(bank_04_B497_M1X1), 0u);
    EXPECT_EQ(ram(0x1818 + 0x0A), b6 ? 0 : 0x0B);
    EXPECT_EQ(ram(0x1818 + 0x0B), b6 ? 0 : 0x02);
    EXPECT_EQ(ram(0x1818 + 0x11), b6 ? 0 : 0x60);
    EXPECT_EQ(g_cpu.Y, b6);
    EXPECT_EQ(g_cpu.x, 1);
  }

  // $04:B5FB: type $10 beside the player.
  struct Side {
    uint8_t facing, table;
    uint16_t rec_x, rec_y;
  };
  const Side sides[] = {{0x40, 0xF0, 0x010E, 0x0070}, {0x00, 0x05, 0x00F2, 0x0085}};
  for (const Side &c : sides) {
    SCOPED_TRACE(testing::Message() << "B5FB " << int(c.facing));
    SetUp();
    g_cpu.DB = 0x7E;
    probes(0, 0);
    field(0x69) = c.facing;
    field(0x81) = 3;
    ram(0xB3B1 + 3) = c.table;
    field(0x11) = 0x4E;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    EXPECT_EQ(jsr(bank_04_B5FB_M1X1), 0u);
    EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
    EXPECT_EQ(ram(0x1818 + 0x0B), 0x0E);
    EXPECT_EQ(ram(0x1818 + 0x11), 0x44);
    EXPECT_EQ(ram_word(0x1818 + 0x05), c.rec_x);
    EXPECT_EQ(ram_word(0x1818 + 0x08), c.rec_y);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

}  // namespace
