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

namespace {

// The handler trees of T5 slots 1 to 5 run the record at D with these stand-ins: the
// on-screen test writes +$0E from $0100, the free-record finders hand out the record at
// $0180/$0182 (zero flag set, 16-bit index registers) or none when that word is 0.
class HandlerTreeTest : public PlacementTest {
 public:
  static constexpr uint16_t kShot = 0x1118;
  void SetUp() override {
    PlacementTest::SetUp();
    stub(0x02D636, 3, [](CpuState *c) { c->wram[c->D + 0x0E] = c->wram[0x0100]; });
    for (uint32_t pc : {0x02D859, 0x02D8C4})
      stub(pc, 3, [pc](CpuState *c) {
        uint16_t free =
            (uint16_t)(c->wram[pc == 0x02D859 ? 0x0180 : 0x0182] | c->wram[pc == 0x02D859 ? 0x0181 : 0x0183] << 8);
        cpu_unpack_p(c, (uint8_t)(cpu_pack_p(c) & ~0x10));
        c->X = free;
        c->z = free != 0;
      });
    for (uint32_t pc : {0x04B967, 0x04B94A, 0x04BCA2, 0x02D933, 0x02D78E, 0x02D7F3, 0x04A556, 0x01802B, 0x00872F})
      stub(pc, 3);
    ram(0x0100) = 1;  // on screen
  }
  // A JSL from a stub of bank 00 with PB = $01, as the roots run.
  uint32_t frame(RecompEntryFn root, uint16_t d = kShot) {
    g_cpu.D = d;
    widths(1, 1);
    g_cpu.S -= 3;
    ram(g_cpu.S + 1) = 0x0A;
    ram(g_cpu.S + 2) = 0xF8;
    ram(g_cpu.S + 3) = 0x00;
    g_cpu.hrv = 3;
    g_cpu.PB = 0x01;
    return root(&g_cpu);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  uint8_t last_a(uint32_t pc) const { return (uint8_t)calls_to(pc).back().a; }
};

TEST_F(HandlerTreeTest, SlotOneChargesAtThePlayerFliesAndIsDeletedOffScreen) {
  const uint16_t d = kShot;
  ram(0x09E9) = 0x40;  // facing towards larger X
  ram(0x09EF) = 0x05;  // a pose without offset entry: X stays, $0002 keeps its word
  set_ram_word(0x09E0, 0x0100);
  set_ram_word(0x0002, 0xFFF0);
  ram(0x0A0D) = 1;
  ram(d + 0x0A) = 1;
  set_ram_word(d + 0x05, 0x0123);
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(d + 0x11), 0x46);
  EXPECT_EQ(ram(d + 0x10), 0xFF);
  EXPECT_EQ(ram_word(d + 0x05), 0x0123);
  EXPECT_EQ(ram_word(d + 0x08), 0x00F0);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0600);
  EXPECT_EQ(ram_word(d + 0x31), 0xDC19);
  EXPECT_EQ(ram(d + 0x16), 0x0E);
  EXPECT_EQ(last_a(0x04B967), 0);
  EXPECT_EQ(ram(0x0A55), 1);
  EXPECT_EQ(count(0x04BCA2), 1u);

  ram(d + 0x0F) = 0x03;  // the charge: collision set by the frame byte
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x03), 1);
  EXPECT_EQ(ram_word(d + 0x20), 0xB802);
  EXPECT_EQ(count(0x04B967), 2u);
  ram(0x0A8E) = 1;  // pose $55 of a changed appearance: the Y offset added once per frame
  ram(0x09EF) = 0x55;
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram_word(d + 0x08), 0x00E0);
  ram(0x09EF) = 0x05;

  ram(d + 0x0F) = 0x85;  // the mark: the flight armed, the charge's work still done
  ram(d + 0x30) = 7;
  set_ram_word(d + 0x1A, 0);
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x02), 2);
  EXPECT_EQ(ram(d + 0x03), 0);
  EXPECT_EQ(ram(d + 0x30), 0);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0600);
  EXPECT_EQ(ram_word(d + 0x20), 0xB804);
  EXPECT_EQ(count(0x02D78E), 0u);
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram_word(d + 0x20), 0xB80F);
  EXPECT_EQ(last_a(0x04B967), 1);
  EXPECT_EQ(count(0x02D78E), 1u);

  ram(d + 0x01) = 6;  // back to state 2 in the same frame, the hit lock untouched
  ram(d + 0x30) = 3;
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(d + 0x30), 3);
  EXPECT_EQ(count(0x02D78E), 2u);

  ram(0x0100) = 0;  // outside the window: deleted in the next frame
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x01), 8);
  EXPECT_EQ(ram(d + 0x02), 4);
  EXPECT_EQ(ram(d + 0x30), 4);
  EXPECT_EQ(count(0x02D933), 0u);
  const size_t queued = count(0x04BCA2);
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(count(0x02D933), 1u);
  EXPECT_EQ(count(0x04BCA2), queued + 1);
  EXPECT_EQ(ram(0x0A0D), 0);
  EXPECT_EQ(ram(0x0A55), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(HandlerTreeTest, SlotOneSecondSubTypeAndItsHitStates) {
  const uint16_t d = kShot;
  ram(d + 0x0A) = 1;
  ram(d + 0x0B) = 2;
  EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
  EXPECT_EQ(ram_word(d + 0x31), 0xDD84);
  EXPECT_EQ(ram(d + 0x16), 0x4D);
  EXPECT_EQ(ram_word(d + 0x1A), 0xFA00);

  struct Case {
    uint8_t state, stream;
  };
  for (Case c : {Case{4, 3}, Case{8, 2}}) {
    SCOPED_TRACE(c.state);
    ram(d + 0x01) = c.state;
    ram(d + 0x02) = 0;
    ram(d + 0x30) = 1;
    ram(d + 0x0F) = 0x00;
    set_ram_word(d + 0x33, 0x0234);
    set_ram_word(d + 0x35, 0x0056);
    const size_t screens = count(0x02D636), steps = count(0x04B94A);
    EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
    EXPECT_EQ(ram_word(d + 0x05), 0x0234);
    EXPECT_EQ(ram_word(d + 0x08), 0x0056);
    EXPECT_EQ(ram(d + 0x02), 2);
    EXPECT_EQ(ram(d + 0x30), 2);
    EXPECT_EQ(last_a(0x04B967), c.stream);
    EXPECT_EQ(count(0x02D636), screens + 1);
    ram(d + 0x0F) = 0x80;  // the impact's mark: state 4 returns at once, state 8 still steps
    EXPECT_EQ(frame(bank_01_8974_M1X1), 0u);
    EXPECT_EQ(ram(d + 0x01), 8);
    EXPECT_EQ(ram(d + 0x02), 4);
    EXPECT_EQ(count(0x04B94A), steps + (c.state == 8 ? 1 : 0));
    EXPECT_EQ(count(0x02D636), screens + 2);
  }
}

TEST_F(HandlerTreeTest, SlotTwoFollowsItsOwnerMakesCompanionsAndEnds) {
  const uint16_t d = kShot, companion = 0x1158;
  g_cpu.DB = 0x06;
  set_rom(0x06B863 + 4, {0x34, 0x12});
  ram(0x09DA) = 0x5C;
  ram(0x09E9) = 0x70;
  set_ram_word(0x09DD, 0x0200);
  set_ram_word(0x09E0, 0x0100);
  set_ram_word(0x0182, companion);
  ram(0x0A0D) = 1;
  ram(d + 0x0A) = 2;
  ram(d + 0x0B) = 0x04;
  ram(d + 0x0F) = 0x02;
  ram(d + 0x18) = 9;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(ram_word(d + 0x31), 0x1234);
  EXPECT_EQ(ram(d + 0x16), 0x51);
  EXPECT_EQ(ram(d + 0x18), 0);
  EXPECT_EQ(ram(d + 0x11), 0x76);
  EXPECT_EQ(last_a(0x01802B), 0x46);
  EXPECT_EQ(last_a(0x04A556), 0);
  EXPECT_EQ(ram(0x0A55), 1);
  EXPECT_EQ(count(0x04B967), 1u);  // no restart: $1F44 equals +$3C
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram_word(d + 0x20), 0xB83F);
  EXPECT_EQ(ram_word(d + 0x05), 0x0200);
  EXPECT_EQ(ram_word(d + 0x08), 0x0100);
  EXPECT_EQ(count(0x02D636), 1u);

  ram(0x1FD1) = 0x02;  // a new marked frame: one companion 32 pixels on the facing side
  ram(d + 0x0F) = 0x42;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(count(0x02D8C4), 1u);
  EXPECT_EQ(ram(d + 0x3A), 1);
  EXPECT_EQ(ram(companion + 0x00), 1);
  EXPECT_EQ(ram(companion + 0x0A), 4);
  EXPECT_EQ(ram(companion + 0x11), 0x76);
  EXPECT_EQ(ram_word(companion + 0x05), 0x0220);
  EXPECT_EQ(ram_word(companion + 0x08), 0x0100);
  EXPECT_EQ(g_cpu.x, 1);

  set_ram_word(0x1F44, 3);  // a new stream selector restarts the animation
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(last_a(0x04B967), 5);
  EXPECT_EQ(ram(d + 0x3C), 3);
  EXPECT_EQ(ram_word(d + 0x20), 0xB84B + 8);
  ram(d + 0x0F) = 0x12;  // bit 4 keeps the pointer
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x30), 0x10);
  EXPECT_EQ(ram_word(d + 0x20), 0xB84B + 8);

  ram(0x09DA) = 0x5E;  // the player's facing taken over
  ram(0x09E9) = 0x00;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x11), 0x36);

  ram(0x09DA) = 0x5D;  // any other sub-state ends it, without the position copy
  set_ram_word(0x09DD, 0x0300);
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(ram(d + 0x30), 0x0A);
  EXPECT_EQ(ram_word(d + 0x05), 0x0200);
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(count(0x02D933), 1u);
  EXPECT_EQ(ram(0x0A0D), 0);
  EXPECT_EQ(ram(0x0A55), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(HandlerTreeTest, SlotTwoOwnedByTheFixedRecordAndTheEndBeforeTheCompanion) {
  const uint16_t d = kShot;
  g_cpu.DB = 0x06;
  set_ram_word(0x0CCD, 0x0444);
  set_ram_word(0x0CD0, 0x0055);
  set_ram_word(0x0182, 0x1158);
  ram(0x09DA) = 0x00;  // ignored for this owner
  ram(0x1FD1) = 0x02;
  ram(0x1F44) = 7;
  ram(d + 0x0B) = 0x84;
  ram(d + 0x11) = 0x01;
  ram(d + 0x18) = 9;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(count(0x01802B), 0u);
  EXPECT_EQ(count(0x04A556), 0u);
  EXPECT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(ram(d + 0x11), 0x01);
  EXPECT_EQ(ram(d + 0x18), 9);
  EXPECT_EQ(ram(0x0A55), 0);
  EXPECT_EQ(ram_word(d + 0x05), 0x0444);
  EXPECT_EQ(ram_word(d + 0x08), 0x0055);
  EXPECT_EQ(ram_word(d + 0x20), 0xB827);

  ram(d + 0x0F) = 0xC0;  // marked and at its last tick: ends, no companion
  ram(d + 0x13) = 1;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(count(0x02D8C4), 0u);
  ram(0x0A0D) = 5;
  EXPECT_EQ(frame(bank_01_8CC2_M1X1), 0u);
  EXPECT_EQ(count(0x02D933), 1u);
  EXPECT_EQ(ram(0x0A0D), 5);
  EXPECT_EQ(ram(0x0A55), 0);
}

TEST_F(HandlerTreeTest, SlotsFourAndFiveMovePauseFollowAndSpawn) {
  const uint16_t d = 0x1158, linked = 0x1198, small = 0x1818;
  ram(d + 0x0A) = 4;
  ram(d + 0x11) = 0x40;
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram_word(d + 0x1A), 0x0800);
  EXPECT_EQ(ram_word(d + 0x20), 0xB85F);
  EXPECT_EQ(ram_word(d + 0x31), 0xE5EE);
  EXPECT_EQ(ram(d + 0x16), 0x4F);
  EXPECT_EQ(last_a(0x04B967), 0x0E);
  EXPECT_EQ(count(0x04BCA2), 1u);
  EXPECT_EQ(count(0x02D636), 1u);
  EXPECT_EQ(ram(0x0A0D), 1);
  EXPECT_EQ(ram(0x0A55), 1);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(count(0x02D7F3), 1u);

  ram(d + 0x01) = 8;  // hit: the next type, a small object at the contact point, the pause
  ram(d + 0x30) = 1;
  set_ram_word(d + 0x33, 0x0321);
  set_ram_word(d + 0x35, 0x0043);
  set_ram_word(0x0180, small);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x0A), 5);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(d + 0x02), 2);
  EXPECT_EQ(ram(d + 0x37), 14);
  EXPECT_EQ(ram(d + 0x30), 2);
  EXPECT_EQ(last_a(0x04B967), 0x10);
  EXPECT_EQ(ram(small + 0x00), 0x88);
  EXPECT_EQ(ram(small + 0x0A), 0x10);
  EXPECT_EQ(ram(small + 0x0B), 2);
  EXPECT_EQ(ram(small + 0x11), 0x40);
  EXPECT_EQ(ram_word(small + 0x05), 0x0321);
  EXPECT_EQ(ram_word(small + 0x08), 0x0043);
  ASSERT_EQ(count(0x00872F), 1u);
  EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, 0x24);
  EXPECT_EQ(calls_to(0x00872F)[0].m, 0);
  EXPECT_EQ(calls_to(0x00872F)[0].x_flag, 1);

  for (int f = 0; f < 13; f++) EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x02), 2);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x02), 4);
  EXPECT_EQ(ram(d + 0x37), 4);

  set_ram_word(d + 0x38, linked);
  set_ram(linked, {1, 0x0A});
  ram(linked + 0x0E) = 1;
  ram(linked + 0x27) = 1;
  ram(linked + 0x33) = 9;
  set_ram_word(linked + 0x05, 0x0150);
  set_ram_word(linked + 0x08, 0x0060);
  const uint8_t flips[] = {0x00, 0xC0, 0x80};  // +$11 after +$37 = 3, 2, 1
  for (int f = 0; f < 4; f++) {
    SCOPED_TRACE(f);
    ram(d + 0x0F) = (f == 0) ? 0xC0 : 0x80;
    EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(ram_word(d + 0x05), 0x0150);
    EXPECT_EQ(ram_word(d + 0x08), 0x0060);
    if (f < 3) EXPECT_EQ(ram(d + 0x11), flips[f]);
  }
  EXPECT_EQ(ram(linked + 0x27), 0x41);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(ram(linked + 0x33), 0);

  ram(d + 0x01) = 2;  // the linked record gone: the end at once, 16-bit index registers
  ram(d + 0x02) = 4;
  ram(linked + 0x00) = 0;
  const size_t steps = count(0x04B94A);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(count(0x04B94A), steps);
  EXPECT_EQ(g_cpu.x, 0);

  ram(d + 0x01) = 4;  // no free small object: nothing spawned, the end all the same
  set_ram_word(0x0180, 0);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(count(0x00872F), 1u);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(count(0x02D933), 1u);
  EXPECT_EQ(ram(0x0A0D), 0);
  EXPECT_EQ(ram(0x0A55), 0);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(HandlerTreeTest, SlotFourOffScreenInItsFirstMovingFrame) {
  const uint16_t d = 0x1158;
  ram(0x0100) = 0;
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram_word(d + 0x1A), 0xF800);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x01), 0x0A);
  EXPECT_EQ(count(0x02D7F3), 0u);
  EXPECT_EQ(frame(bank_01_8E3A_M1X1, d), 0u);
  EXPECT_EQ(ram(0x0A0D), 0);
  EXPECT_EQ(ram(0x0A55), 0);
  EXPECT_EQ(count(0x02D933), 1u);
}

TEST_F(HandlerTreeTest, SlotThreeInitialisesFliesAndLeavesSmallObjects) {
  const uint16_t d = 0x1198;
  g_cpu.DB = 0x06;
  set_rom(0x06B86F, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
  for (uint32_t pc : {0x01901F, 0x019040, 0x0190B4, 0x019068}) stub(pc, 2);
  stub(0x019105, 2, [](CpuState *c) { cpu_unpack_p(c, (uint8_t)(cpu_pack_p(c) & ~0x10)); });
  ram(0x09E9) = 0x50;
  ram(d + 0x0B) = 2;
  ram(d + 0x37) = 9;
  EXPECT_EQ(frame(bank_01_8FA2_M1X1, d), 0u);
  EXPECT_EQ(last_a(0x04A556), 0);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(d + 0x30), 2);
  EXPECT_EQ(ram(d + 0x37), 0);
  EXPECT_EQ(ram(d + 0x10), 0xFF);
  EXPECT_EQ(ram(d + 0x11), 0x56);
  EXPECT_EQ(ram_word(d + 0x31), 0x4433);
  EXPECT_EQ(ram(d + 0x16), 0x66);
  EXPECT_EQ(ram(0x0A55), 1);

  struct Case {
    uint8_t counter, frame_byte, sub, on_screen;
    size_t small;
    uint16_t pointer;
  };
  const Case cases[] = {
      {0x04, 0x13, 0, 1, 1, 0xB873},  // a fourth frame: a small object, +$37 counted
      {0x05, 0x01, 2, 1, 0, 0xB86B},  // other frames: nothing
      {0x08, 0x80, 2, 0, 0, 0xB867},  // off screen: no small object, deleted next frame
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.counter);
    ram(d + 0x01) = 2;
    ram(d + 0x02) = c.sub;
    ram(0x09CB) = c.counter;
    ram(d + 0x0F) = c.frame_byte;
    ram(0x0100) = c.on_screen;
    ram(d + 0x37) = 0;
    krvtest::g_stub_calls.clear();
    EXPECT_EQ(frame(bank_01_8FA2_M1X1, d), 0u);
    EXPECT_EQ(count(c.sub ? 0x019040 : 0x01901F), 1u);
    EXPECT_EQ(count(0x04BCA2), 1u);
    EXPECT_EQ(count(0x019105), c.small);
    EXPECT_EQ(ram(d + 0x37), c.small);
    EXPECT_EQ(g_cpu.x, c.small ? 0 : 1);
    EXPECT_EQ(ram_word(d + 0x20), c.pointer);
    EXPECT_EQ(ram(d + 0x01), c.on_screen ? 2 : 8);
  }
  EXPECT_EQ(ram(d + 0x02), 4);
  EXPECT_EQ(ram(d + 0x30), 4);

  ram(d + 0x01) = 6;  // back to the flight with the lock cleared
  ram(d + 0x02) = 2;
  ram(0x0100) = 1;
  ram(0x09CB) = 1;
  krvtest::g_stub_calls.clear();
  EXPECT_EQ(frame(bank_01_8FA2_M1X1, d), 0u);
  EXPECT_EQ(ram(d + 0x01), 2);
  EXPECT_EQ(ram(d + 0x30), 0);
  EXPECT_EQ(count(0x019040), 1u);
  for (uint8_t state : {4, 8}) {
    ram(d + 0x01) = state;
    EXPECT_EQ(frame(bank_01_8FA2_M1X1, d), 0u);
  }
  EXPECT_EQ(count(0x0190B4), 1u);
  EXPECT_EQ(count(0x019068), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

}  // namespace
