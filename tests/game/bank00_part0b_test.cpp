// Tests of the translated routines of $00:D800-$00:DFFF: the boot copy, the runners of
// the fixed record, the small object list and the object lists 0B48 and 0AE8, the layer
// anchor, the spawn table clear and build, the spawn stream and the camera runner.
#include "game/bank00_part0b.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;

// A 2 MiB image, so that the placement lists of bank $3C have a place.
class Bank00WideRomTest : public Bank00HighTest {
 public:
  Bank00WideRomTest() {
    krvtest::RomSpec layout;
    layout.size = 0x200000;
    rom = krvtest::make_rom(layout);
    put_program();
  }
};

TEST_F(Bank00HighTest, BootCopyMovesTheTableLastByteFirst) {
  for (int i = 0; i < 0x14F; i++) rom_at(0x00D770 + i) = (uint8_t)(i * 7 + 3);
  ram(0x27EF) = 0x5A;
  uint64_t cycles = g_cpu.cpu_cycles;
  EXPECT_EQ(jsl(bank_00_D8BF_M1X1), 0u);
  for (int i = 0; i < 0x14F; i++) ASSERT_EQ(ram(0x26A0 + i), (uint8_t)(i * 7 + 3)) << i;
  EXPECT_EQ(ram(0x27EF), 0x5A);
  EXPECT_EQ(g_cpu.cpu_cycles - cycles, 5039u);
  EXPECT_EQ(g_cpu.X, 0xFF);
  EXPECT_EQ(g_cpu.A & 0xFF, 3);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank00HighTest, FixedRecordRunnersChooseHandlerOrOnScreenTest) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t in_use, type, flags;
    uint32_t called;  // 0: nothing
  };
  const Case cases[] = {
      {"free", bank_00_DA3B_M1X1, 0, 0, 0, 0},
      {"DA3B type 0", bank_00_DA3B_M1X1, 0x01, 0, 0, 0x0393ED},
      {"DA3B type 1", bank_00_DA3B_M1X1, 0x01, 1, 0, 0x03A822},
      {"DA3B type $81 as 1", bank_00_DA3B_M1X1, 0x01, 0x81, 0, 0x03A822},
      {"DA4E bit 7 runs the handler", bank_00_DA4E_M1X1, 0x80, 1, 0, 0x03A822},
      {"DA4E on-screen test", bank_00_DA4E_M1X1, 0x01, 1, 0, 0x02D636},
      {"DA4E nothing with +$0B bit 2", bank_00_DA4E_M1X1, 0x01, 1, 0x04, 0},
      {"DA4E free", bank_00_DA4E_M1X1, 0, 1, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    stub(0x0393ED, 3);
    stub(0x03A822, 3);
    stub(0x02D636, 3);
    ram(0x0CC8) = c.in_use;
    ram(0x0CD2) = c.type;
    ram(0x0CD3) = c.flags;
    EXPECT_EQ(jsr(c.fn), 0u);
    if (c.called == 0) {
      EXPECT_TRUE(krvtest::g_stub_calls.empty());
    } else {
      ASSERT_EQ(krvtest::g_stub_calls.size(), 1u);
      EXPECT_EQ(krvtest::g_stub_calls[0].pc24, c.called);
      EXPECT_EQ(krvtest::g_stub_calls[0].d, 0x0CC8);
    }
    EXPECT_EQ(g_cpu.D, c.in_use ? 0x0CC8 : 0);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank00HighTest, SmallObjectPassesClearOnScreenBitAndRunHandlers) {
  stub(0x01F2BB, 3);  // type 1 through $F5B4
  stub(0x01ED50, 3);  // types $3A-$40 through $F6C2
  stub(0x02D636, 3, [](CpuState *c) { c->wram[c->D + 0x0E] = 0x81; });
  auto rec = [&](int n) { return 0x1818 + 0x20 * n; };
  ram(rec(0)) = 0x80, ram(rec(0) + 0x0A) = 0x01, ram(rec(0) + 0x0E) = 0xC3;
  ram(rec(3)) = 0x01, ram(rec(3) + 0x0A) = 0x3C, ram(rec(3) + 0x0E) = 0x80;
  ram(rec(5)) = 0x01, ram(rec(5) + 0x0A) = 0x3C, ram(rec(5) + 0x0E) = 0x00;
  ram(rec(7)) = 0x80, ram(rec(7) + 0x0A) = 0x00, ram(rec(7) + 0x0E) = 0xFF;  // bare return
  EXPECT_EQ(jsr(bank_00_DB2C_M1X1), 0u);
  EXPECT_EQ(calls_to(0x01F2BB).size(), 1u);
  EXPECT_TRUE(calls_to(0x01ED50).empty());
  ASSERT_EQ(calls_to(0x02D636).size(), 1u);
  EXPECT_EQ(calls_to(0x02D636)[0].d, rec(3));
  EXPECT_EQ(ram(rec(0) + 0x0E), 0x43);
  EXPECT_EQ(ram(rec(5) + 0x0E), 0x00);
  EXPECT_EQ(ram(rec(7) + 0x0E), 0x7F);

  krvtest::g_stub_calls.clear();
  EXPECT_EQ(jsr(bank_00_DB07_M1X1), 0u);
  EXPECT_EQ(calls_to(0x01F2BB).size(), 1u);
  EXPECT_EQ(calls_to(0x01ED50).size(), 2u);
  EXPECT_EQ(calls_to(0x01ED50)[0].x, 0x78);
  EXPECT_EQ(ram(rec(3) + 0x0E), 0x01);
  EXPECT_EQ(g_cpu.D, 0x1CF8);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank00HighTest, EmptySmallObjectPassCosts1054Cycles) {
  uint64_t cycles = g_cpu.cpu_cycles;
  EXPECT_EQ(jsr(bank_00_DB07_M1X1), 0u);
  EXPECT_EQ(g_cpu.cpu_cycles - cycles, 1054u);
}

TEST_F(Bank00HighTest, ObjectList0B48TypesShareTheirStubs) {
  stub(0x0185FC, 3);
  stub(0x018851, 3);
  stub(0x02F263, 3);
  stub(0x0183A0, 3);
  stub(0x02D636, 3);
  const uint8_t types[] = {2, 3, 5, 6, 7, 8, 9, 0x0A};
  for (int n = 0; n < 8; n++) {
    ram(0x0B48 + 0x20 * n) = 0x80;
    ram(0x0B48 + 0x20 * n + 0x0A) = types[n];
    ram(0x0B48 + 0x20 * n + 0x0E) = 0x85;
  }
  ram(0x0B48 + 0x20 * 9) = 0x01;  // selective pass: on-screen test only
  ram(0x0B48 + 0x20 * 9 + 0x0E) = 0x80;
  EXPECT_EQ(jsr(bank_00_DC23_M1X1), 0u);
  EXPECT_EQ(calls_to(0x0185FC).size(), 2u);
  EXPECT_EQ(calls_to(0x018851).size(), 3u);
  EXPECT_EQ(calls_to(0x02F263).size(), 3u);
  EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  EXPECT_EQ(ram(0x0B48 + 0x0E), 0x05);
  EXPECT_EQ(g_cpu.S, 0x01F0);
  krvtest::g_stub_calls.clear();
  EXPECT_EQ(jsr(bank_00_DC06_M1X1), 0u);
  EXPECT_EQ(krvtest::g_stub_calls.size(), 8u + 1u);  // record 9's type 0 goes to $01:83A0
}

TEST_F(Bank00HighTest, ObjectList0AE8RunsType0ThroughItsStub) {
  stub(0x01836B, 3);
  ram(0x0AE8) = 1;
  ram(0x0B28) = 1;
  ram(0x0B28 + 0x0E) = 0x80;
  EXPECT_EQ(jsr(bank_00_DA7F_M1X1), 0u);
  ASSERT_EQ(calls_to(0x01836B).size(), 2u);
  EXPECT_EQ(calls_to(0x01836B)[1].d, 0x0B28);
  EXPECT_EQ(ram(0x0B28 + 0x0E), 0x80);  // kept
}

TEST_F(Bank00HighTest, LayerAnchorFromTheRegisteredRecord) {
  set_ram_word(0x1F42, 0x0D18);
  set_ram_word(0x0D18 + 0x05, 0x0100);
  set_ram_word(0x0D18 + 0x08, 0x0080);
  set_ram_word(0x0D18 + 0x12, 0x0040);
  set_ram_word(0x0D18 + 0x14, 0x0010);
  set_ram_word(0x1E5D, 0x0300);
  set_ram_word(0x1E60, 0x0200);
  EXPECT_EQ(jsr(bank_00_DD27_M1X1), 0u);
  EXPECT_EQ(ram_word(0x1E9D), 0x0240);
  EXPECT_EQ(ram_word(0x1EA0), 0x0190);
  EXPECT_EQ(ram_word(0x1F42), 0);
  EXPECT_EQ(g_cpu.m, 1);
  set_ram_word(0x1E9D, 0x1111);
  EXPECT_EQ(jsr(bank_00_DD27_M1X1), 0u);  // nothing registered
  EXPECT_EQ(ram_word(0x1E9D), 0x1111);
  EXPECT_EQ(g_cpu.c, 0);
}

TEST_F(Bank00HighTest, SpawnEntryClearLeavesTheRest) {
  for (uint32_t a = 0xF9F0; a < 0xFE10; a++) ram(a) = 0xAA;
  g_cpu.D = 0x0123;
  g_cpu.DB = 0x00;
  EXPECT_EQ(jsr(bank_00_DD5E_M1X1), 0u);
  EXPECT_EQ(ram(0xFA01), 0xAA);
  for (uint32_t a = 0xFA02; a < 0xFE02; a++) ASSERT_EQ(ram(a), 0) << std::hex << a;
  EXPECT_EQ(ram(0xFE02), 0xAA);
  EXPECT_EQ(g_cpu.D, 0x0123);
  EXPECT_EQ(g_cpu.DB, 0x00);
}

// The placement list of stage 2 at $3C:9000: column 3 with two records, column 5 with
// one, then the end marker (column 5 again).
void put_placements(Bank00HighTest &t) {
  t.set_rom_word(0x3CCE4B + 4, 0x9000);
  t.set_rom(0x3C9000, {0x03,                                      // column 3
                       0x01, 0x40, 0x00, 0x21, 0x05, 0x70, 0x00,  // kind 1, Y $40, X $70
                       0x01, 0x90, 0x01, 0x22, 0x06, 0x78, 0x80,  // Y $190, last of the group
                       0x05,                                      // column 5
                       0x03, 0x20, 0x00, 0x23, 0x07, 0xA0, 0x80,  // kind 3, Y $20, X $A0
                       0x05});
}

TEST_F(Bank00WideRomTest, SpawnTableBuildWritesIndexAndEntries) {
  put_placements(*this);
  ram(0x1FAE) = 0x82;  // bit 7 ignored by the doubling
  ram(0xFA02) = 0x87;  // kept
  ram(0xFA07) = 0x01;  // cleared
  g_cpu.D = 0x0400;
  EXPECT_EQ(jsr(bank_00_DD75_M1X1), 0u);
  for (int c = 0; c <= 3; c++) EXPECT_EQ(ram_word(0xF800 + 2 * c), 0xFA02) << c;
  EXPECT_EQ(ram_word(0xF808), 0xFA0C);
  EXPECT_EQ(ram_word(0xF80A), 0xFA0C);
  for (int c = 6; c <= 256; c++) ASSERT_EQ(ram_word(0xF800 + 2 * c), 0xFA11) << c;
  EXPECT_EQ(ram(0xFA02), 0x87);
  EXPECT_EQ(ram_word(0xFA03), 0x0040);
  EXPECT_EQ(ram_word(0xFA05), 0x9001);
  EXPECT_EQ(ram(0xFA07), 0x00);
  EXPECT_EQ(ram_word(0xFA08), 0x0190);
  EXPECT_EQ(ram_word(0xFA0A), 0x9008);
  EXPECT_EQ(ram_word(0xFA0D), 0x0020);
  EXPECT_EQ(ram_word(0xFA0F), 0x9010);
  EXPECT_EQ(g_cpu.D, 0x0400);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank00WideRomTest, SpawnStreamCreatesTheObjectsThatComeIntoRange) {
  put_placements(*this);
  ram(0x1FAE) = 2;
  EXPECT_EQ(jsr(bank_00_DD75_M1X1), 0u);
  // The finder: record $1838 free for kind 1, list full for kind 3.
  stub(0x02D832, 3, [](CpuState *c) {
    cpu_unpack_p(c, (uint8_t)((cpu_pack_p(c) & ~0x20) | 0x20));
    if (c->X == 2) {
      c->X = 0x1838;
      c->z = 1;
    } else {
      c->z = 0;
    }
  });
  set_ram_word(0x1E7A, 0x0000);  // previous X
  set_ram_word(0x1E5D, 0x0040);
  set_ram_word(0x1E60, 0x0040);
  set_ram_word(0x1E7C, 0x0040);
  g_cpu.D = 0x0400;
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  // Camera X $0040 moved right: the column at $0140 (column 10) is scanned: empty.
  EXPECT_TRUE(calls_to(0x02D832).empty());

  set_ram_word(0x1E7A, 0x0000);
  set_ram_word(0x1E5D, 0xFF80);  // moved left (previous - camera positive): column of $FF80
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x02D832).empty());  // X of $2000 or more scans nothing

  // A row scan: camera Y moved up by one, band $0040-$005F over the columns 1-10 from
  // camera X - 32: column 3's first record (Y $40) is created, its second (Y $190) not.
  set_ram_word(0x1E7A, 0x0040);
  set_ram_word(0x1E5D, 0x0040);
  set_ram_word(0x1E60, 0x0060);
  set_ram_word(0x1E7C, 0x0061);
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  ASSERT_EQ(calls_to(0x02D832).size(), 1u);  // Y $40 in the band $40-$5F
  EXPECT_EQ(ram(0x1838 + 0x00), 1);
  EXPECT_EQ(ram_word(0x1838 + 0x08), 0x0040);
  EXPECT_EQ(ram(0x1838 + 0x0A), 0x21);
  EXPECT_EQ(ram(0x1838 + 0x0B), 0x05);
  EXPECT_EQ(ram(0x1838 + 0x05), 0x70);
  EXPECT_EQ(ram(0x1838 + 0x06), 0x00);
  EXPECT_EQ(ram_word(0x1838 + 0x0C), 0xFA02);
  EXPECT_EQ(ram(0xFA02), 1);
  EXPECT_EQ(g_cpu.D, 0x0400);
  EXPECT_EQ(g_cpu.S, 0x01F0);

  // Rows that hold no placement: nothing is asked of the finder.
  krvtest::g_stub_calls.clear();
  set_ram_word(0x1E60, 0xFFF0);
  set_ram_word(0x1E7C, 0xFFEF);  // moved down: band $00E0-$00FF
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x02D832).empty());
  set_ram_word(0x1E60, 0x0000);
  set_ram_word(0x1E7C, 0x0001);  // moved up: band $FFE0-$FFFF
  ram(0xFA0C) = 0;
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  EXPECT_TRUE(calls_to(0x02D832).empty());

  // Band $0020-$003F: column 3's Y $40 lies at the band's end (outside); column 5's
  // kind-3 placement finds its list full and keeps its flag 0.
  set_ram_word(0x1E60, 0x0040);
  set_ram_word(0x1E7C, 0x0041);
  EXPECT_EQ(jsr(bank_00_DE3A_M1X1), 0u);
  ASSERT_EQ(calls_to(0x02D832).size(), 1u);
  EXPECT_EQ(calls_to(0x02D832)[0].x, 6);
  EXPECT_EQ(ram(0xFA0C), 0);
}

TEST_F(Bank00HighTest, CameraRunnerCallsStepsByFlagsAndPublishesThePosition) {
  struct Case {
    uint16_t flags;
    uint8_t bg;
    std::vector<uint32_t> calls;
  };
  const Case cases[] = {
      {0x0000, 0, {0x00E379}},
      {0x0003, 0, {0x00E317, 0x00E348, 0x00E379}},
      {0xFC02, 1, {0x00E348, 0x00E379, 0x00B87B}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.flags);
    boot();
    for (uint32_t pc : {0x00E317, 0x00E348, 0x00B87B}) stub(pc, 2);
    stub(0x00E379, 2, [](CpuState *cpu) { cpu->wram[0x1E5D] = 0x34; });  // after the call
    ram(0x1E59) = 5;                                                     // odd state: the idle routine of state 4
    set_ram_word(0x1E88, c.flags);
    ram(0x1E58) = c.bg;
    set_ram_word(0x1E5D, 0x1200);
    set_ram_word(0x1E60, 0x0456);
    g_cpu.D = 0x0777;
    g_cpu.c = 1;
    EXPECT_EQ(jsr(bank_00_DFC6_M1X1), 0u);
    std::vector<uint32_t> got;
    for (const krvtest::StubCall &k : krvtest::g_stub_calls) got.push_back(k.pc24);
    EXPECT_EQ(got, c.calls);
    EXPECT_EQ(ram_word(0x00B5), 0x1234);
    EXPECT_EQ(ram_word(0x00B7), 0x0456);
    EXPECT_EQ(g_cpu.D, 0x0777);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.c, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
