// Tests of the translated routines of $01:8800-$01:8FFF: the placement and mirroring
// services, by the effects their description gives.
#include "game/bank01_part01.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

class PlacementTest : public Bank00HighTest {
 public:
  PlacementTest() {
    krvtest::RomSpec layout;
    layout.size = 0x200000;  // bank $39 holds the player offset tables
    rom = krvtest::make_rom(layout);
    put_program();
  }
  static constexpr uint16_t kRecord = 0x0D58;
};

TEST_F(PlacementTest, OffsetTablePlacementWithFlipAndMissingEntry) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t frame, player_attr;
    bool placed;
    uint16_t want_x, want_y;
    uint8_t want_attr;
  };
  // Entry 5 -> pair at n = 6: Y offset $F0 (-16), X offset $05.
  const Case cases[] = {
      {"8C2F unflipped", bank_01_8C2F_M1X1, 0x85, 0x00, true, 0x0205, 0x00F0, 0x81},
      {"8C2F player flipped", bank_01_8C2F_M1X1, 0x05, 0x40, true, 0x01FB, 0x00F0, 0x81},
      {"8C24 copies the facing", bank_01_8C24_M1X1, 0x05, 0x40, true, 0x01FB, 0x00F0, 0xC1},
      {"8C24 no entry", bank_01_8C24_M1X1, 0x06, 0x00, false, 0x1111, 0x2222, 0x81},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    rom_at(0x399000 + 5) = 6;
    rom_at(0x399000 + 6) = 0;
    rom_at(0x399064 + 6) = 0xF0;
    rom_at(0x399065 + 6) = 0x05;
    set_ram_word(0x09DD, 0x0200);
    set_ram_word(0x09E0, 0x0100);
    ram(0x09EF) = c.frame;
    ram(0x09E9) = c.player_attr;
    set_ram_word(kRecord + 0x05, 0x1111);
    set_ram_word(kRecord + 0x08, 0x2222);
    ram(kRecord + 0x11) = 0xC1 & ~(c.fn == bank_01_8C24_M1X1 ? 0 : 0x40);
    g_cpu.D = kRecord;
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.c, c.placed ? 0 : 1);
    EXPECT_EQ(ram_word(kRecord + 0x05), c.want_x);
    EXPECT_EQ(ram_word(kRecord + 0x08), c.want_y);
    EXPECT_EQ(ram(kRecord + 0x11), c.want_attr);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, FixedOffsetFromThePlayer) {
  struct Case {
    uint8_t flip, fd1;
    uint16_t want_x, want_y;
  };
  for (Case c : {Case{0x40, 0x02, 0x01FE, 0x00D4}, Case{0x00, 0x00, 0x0202, 0x00DC}}) {
    boot();
    const uint16_t d = 0x0D58;
    set_ram_word(0x09DD, 0x0200);
    set_ram_word(0x09E0, 0x0100);
    ram(0x1FD1) = c.fd1;
    ram(d + 0x11) = c.flip;
    g_cpu.D = d;
    EXPECT_EQ(jsl(bank_01_8C7C_M1X1), 0u);
    EXPECT_EQ(ram_word(d + 0x05), c.want_x);
    EXPECT_EQ(ram_word(d + 0x08), c.want_y);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, MirrorNegatesByTheFlipBitAndKeepsP) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    int m;
    uint8_t attr;
    uint16_t a, want;
  };
  const Case cases[] = {
      {"8CA4 16-bit $8000", bank_01_8CA4_M0X1, 0, 0x40, 0x8000, 0x8000},
      {"8CA4 16-bit 0", bank_01_8CA4_M0X0, 0, 0x40, 0x0000, 0x0000},
      {"8CA4 unflipped", bank_01_8CA4_M1X1, 1, 0x80, 0x0002, 0x0002},
      {"8CA4 8-bit 2", bank_01_8CA4_M1X1, 1, 0x40, 0x0002, 0xFFFE},
      {"8CA4 8-bit 0 with B 1", bank_01_8CA4_M1X0, 1, 0x40, 0x0100, 0xFF00},
      {"8CB3 vertical", bank_01_8CB3_M0X1, 0, 0x80, 0x0010, 0xFFF0},
      {"8CB3 ignores horizontal", bank_01_8CB3_M1X1, 1, 0x40, 0x0010, 0x0010},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    const uint16_t d = 0x0D58;
    ram(d + 0x11) = c.attr;
    widths(c.m, 1);
    g_cpu.A = c.a;
    g_cpu.c = 1;
    g_cpu.z = 0;
    g_cpu.n = 1;
    g_cpu.D = d;
    EXPECT_EQ(jsl(c.fn), 0u);
    EXPECT_EQ(g_cpu.A, c.want);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.z, 0);
    EXPECT_EQ(g_cpu.n, 1);
    EXPECT_EQ(g_cpu.m, c.m);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace

namespace {

TEST_F(PlacementTest, PlayerOffsetPlacementBySetTypeAndFlip) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    bool long_call;
    uint8_t type, attr, look, frame;
    bool placed;
    uint16_t want_x, want_y;
    uint8_t want_attr;
  };
  // Set 0: entry 5 -> n = 4, pair (Y $F0, X $05). Set 1: entry 5 -> n = 2, pair (Y $10, X $F0).
  const Case cases[] = {
      {"8B99 set 0", bank_01_8B99_M1X1, true, 6, 0x00, 0, 0x85, true, 0x0205, 0x00F0, 0x00},
      {"8B99 set 1, flipped", bank_01_8B99_M1X1, true, 6, 0x40, 2, 0x05, true, 0x0210, 0x0110, 0x40},
      {"8B8B type 1 keeps Y", bank_01_8B8B_M1X1, false, 1, 0x00, 0, 0x05, true, 0x0205, 0x2222, 0x00},
      {"8B6B takes the facing", bank_01_8B6B_M1X1, false, 6, 0x00, 0, 0x05, true, 0x01FB, 0x00F0, 0x44},
      {"8B6B type 1", bank_01_8B6B_M1X1, false, 1, 0x00, 0, 0x05, true, 0x01FB, 0x2222, 0x46},
      {"no entry", bank_01_8B99_M1X1, true, 6, 0x00, 0, 0x06, false, 0x1111, 0x2222, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    rom_at(0x399000 + 5) = 4;
    rom_at(0x399000 + 6) = 0;
    set_rom(0x399064 + 4, {0xF0, 0x05});
    rom_at(0x399161 + 5) = 2;
    set_rom(0x3991D9 + 2, {0x10, 0xF0});
    set_ram_word(0x09DD, 0x0200);
    set_ram_word(0x09E0, 0x0100);
    ram(0x09E9) = 0xC5;
    ram(0x09EF) = c.frame;
    ram(0x0A8E) = c.look;
    ram(0x0A8F) = 1;
    set_ram_word(kRecord + 0x05, 0x1111);
    set_ram_word(kRecord + 0x08, 0x2222);
    ram(kRecord + 0x0A) = c.type;
    ram(kRecord + 0x11) = c.attr;
    ram(kRecord + 0x30) = 9;
    g_cpu.D = kRecord;
    EXPECT_EQ(c.long_call ? jsl(c.fn) : jsr(c.fn), 0u);
    EXPECT_EQ(g_cpu.c, c.placed ? 0 : 1);
    EXPECT_EQ(ram_word(kRecord + 0x05), c.want_x);
    EXPECT_EQ(ram_word(kRecord + 0x08), c.want_y);
    EXPECT_EQ(ram(kRecord + 0x11), c.want_attr);
    EXPECT_EQ(g_cpu.D, kRecord);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    if (c.fn == bank_01_8B6B_M1X1) {
      EXPECT_EQ(ram(kRecord + 0x01), 2);
      EXPECT_EQ(ram(kRecord + 0x30), 0);
    }
  }
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

class Type5Test : public Bank00HighTest {
 public:
  static constexpr uint16_t kRecord = 0x0BE8;
  void SetUp() override {
    Bank00HighTest::SetUp();
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D636, 0x02D928}) stub(pc, 3);
    ram(kRecord) = 1;
    ram(kRecord + 0x0A) = 6;
    ram(0x09FF) = 0x10;
    ram(0x09E9) = 0xC5;
    ram(0x0A84) = 0x04;
    ram(0x0A0B) = 0x12;
  }
  uint32_t frame() {
    g_cpu.D = kRecord;
    return jsl(bank_01_8851_M1X1);
  }
};

TEST_F(Type5Test, SubTypeZeroLivesOnThePlayersFlags) {
  set_ram_word(0x09DD, 0x0345);
  EXPECT_EQ(frame(), 0u);  // initialisation only
  EXPECT_EQ(ram(kRecord), 0x81);
  EXPECT_EQ(ram(kRecord + 0x11), 0x44);
  EXPECT_EQ(ram(kRecord + 0x16), 0x63);
  EXPECT_EQ(ram_word(kRecord + 0x05), 0);
  EXPECT_TRUE(calls_to(0x02D636).empty());
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x11), 0xC4);  // bit 7 too from the first active frame
  EXPECT_EQ(ram_word(kRecord + 0x05), 0x0345);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  ram(0x0A0B) = 0x11;  // ends, clearing bit 2 of $0A84
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram(0x0A84), 0x00);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Type5Test, OtherSubTypesEndAtTheStreamsJumpAndEndConditionsComeFirst) {
  ram(kRecord + 0x0B) = 2;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(kRecord + 0x16), 0x65);
  EXPECT_EQ(frame(), 0u);
  ram(kRecord + 0x0F) = 0x80;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram(0x0A84), 0x04);  // untouched

  boot();
  SetUp();
  ram(0x09DA) = 0x76;
  EXPECT_EQ(frame(), 0u);  // deleted before its initialisation
  EXPECT_EQ(calls_to(0x02D928).size(), 1u);
  EXPECT_EQ(ram(kRecord + 0x01), 0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, PlayersShotAcceleratesBouncesAndEnds) {
  const uint16_t d = 0x1118;
  ram(0x09E9) = 0x40;  // the placement gives the shot the player's facing
  auto accelerate = [](int sign) {
    return [sign](CpuState *c) {
      uint16_t v = (uint16_t)(c->wram[c->D + 0x1A] | c->wram[c->D + 0x1B] << 8);
      v = (uint16_t)(v + sign * c->wram[c->D + 0x1F]);
      c->wram[c->D + 0x1A] = (uint8_t)v;
      c->wram[c->D + 0x1B] = (uint8_t)(v >> 8);
    };
  };
  stub(0x02D719, 3, accelerate(1));
  stub(0x02D6F8, 3, accelerate(-1));
  stub(0x02D636, 3, [](CpuState *c) { c->wram[c->D + 0x0E] = 0x81; });
  for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D933, 0x04D757}) stub(pc, 3);
  ram(0x0A0D) = 2;
  auto frame = [&]() {
    g_cpu.D = d;
    return jsl(bank_01_88D2_M1X1);
  };
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0400);
  EXPECT_EQ(ram_word(d + 0x20), 0xB7FB);
  EXPECT_EQ(ram(d + 0x1F), 0x40);
  EXPECT_EQ(ram(d + 0x16), 8);
  std::vector<uint16_t> speeds;
  for (int f = 0; f < 9; f++) {
    EXPECT_EQ(frame(), 0u);
    speeds.push_back(ram_word(d + 0x1A));
  }
  EXPECT_EQ(speeds, (std::vector<uint16_t>{0x0440, 0x0480, 0x04C0, 0x0500, 0x0540, 0x0580, 0x05C0, 0x0600, 0x0600}));
  ram(d + 0x01) = 4;  // the check sends it back
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram_word(d + 0x1A), 0xFA00);
  EXPECT_EQ(ram_word(d + 0x1C), 0x0300);
  EXPECT_EQ(ram(d + 0x1F), 0);
  EXPECT_EQ(ram(d + 0x30), 1);
  EXPECT_EQ(ram(d + 0x01), 2);
  ram(d + 0x01) = 6;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x04D757).size(), 1u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  EXPECT_EQ(ram(0x0A0D), 1);
  EXPECT_EQ(ram(d + 0x30), 2);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace

namespace {

using krvtest::Bank00HighTest;

TEST_F(Bank00HighTest, SlotSixShotFliesBouncesAndLeavesAnObject) {
  const uint16_t d = 0x1158;
  ram(0x09E9) = 0x00;  // unflipped: towards smaller X
  stub(0x02D636, 3, [](CpuState *c) { c->wram[c->D + 0x0E] = c->wram[0x0100]; });
  for (uint32_t pc : {0x04B967, 0x04B94A, 0x02D6F8, 0x02D933, 0x04D757}) stub(pc, 3);
  ram(0x0100) = 0x81;  // what the on-screen test finds
  ram(0x0A0D) = 3;
  ram(0x0A3B) = 0;
  ram(d + 0x0A) = 6;
  auto frame = [&]() {
    g_cpu.D = d;
    return jsl(bank_01_8AE9_M1X1);
  };
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(0x0A3B), 1);
  EXPECT_EQ(ram_word(d + 0x1A), 0xFA00);
  EXPECT_EQ(ram_word(d + 0x20), 0xB7FB);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 4);
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  ram(d + 0x01) = 5;  // odd state: the bounce of state 4
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0600);
  EXPECT_EQ(ram_word(d + 0x1C), 0x0300);
  EXPECT_EQ(ram(d + 0x1E), 0x40);
  EXPECT_EQ(ram(d + 0x30), 1);
  EXPECT_EQ(ram(d + 0x01), 2);
  ram(0x0100) = 0x00;  // off screen: deleted
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
  EXPECT_EQ(ram(0x0A0D), 2);
  EXPECT_EQ(ram(0x0A3B), 0);
  ram(d + 0x01) = 8;  // the end state leaves a small object
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(calls_to(0x04D757).size(), 1u);
  EXPECT_EQ(ram(0x0A0D), 1);
  EXPECT_EQ(ram(0x0A3B), 0xFF);
  EXPECT_EQ(ram(d + 0x30), 2);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
