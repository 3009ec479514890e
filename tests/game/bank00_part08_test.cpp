// Tests of the translated routines of $00:C000-$00:C7FF: fades and timed steps of the
// sequence record, its set-up and animation list, the five-step sequence, brightness
// ramps with the exit test, colour-math flashes, the sub-state interrupt and the row
// routine of the list redraw.
#include "game/bank00_part08.h"

#include <gtest/gtest.h>

#include "tests/game/bank00_part05_09_fixture.h"

namespace {

using krvtest::Bank00HighTest;
using krvtest::g_stub_calls;

constexpr uint16_t kRecord = 0x0D58;

// 01:819A: the record's +$35 into the three fixed-colour shadows.
void shadows_from_record(CpuState *cpu) {
  uint8_t v = cpu->wram[(uint16_t)(cpu->D + 0x35)];
  cpu->wram[0xCB] = cpu->wram[0xCC] = cpu->wram[0xCD] = v;
  cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
}

class RecordTest : public Bank00HighTest {
 public:
  uint8_t &rec(uint8_t field) { return ram(kRecord + field); }
  void SetUp() override {
    Bank00HighTest::SetUp();
    g_cpu.D = kRecord;
  }
};

// ---- Fades and timed steps --------------------------------------------------------------------------

TEST_F(RecordTest, FadesCopyTheCountdownAndEndOnANegativeOne) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t count;
    bool tested;  // with the on-screen test
    uint8_t want_count, want_d3, want_d4;
    int want_shadow;
  };
  const Case cases[] = {
      {"C052 copies", bank_00_C052_M1X1, 0x25, false, 0x24, 0, 0, 0x25},
      {"C052 from 0", bank_00_C052_M1X1, 0x00, false, 0xFF, 0, 0, 0x00},
      {"C052 ends", bank_00_C052_M1X1, 0xFF, false, 0xFF, 0x0A, 0, -1},
      {"C0A8 ends", bank_00_C0A8_M1X1, 0x80, false, 0x80, 0x0E, 0, -1},
      {"C131 copies", bank_00_C131_M1X1, 0x7F, true, 0x7E, 0, 0, 0x7F},
      {"C131 ends", bank_00_C131_M1X1, 0x90, true, 0x90, 0, 4, -1},
      {"C1BC ends", bank_00_C1BC_M1X1, 0xFF, true, 0x5A, 0x12, 0, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    stub(0x01819A, 3, shadows_from_record);
    stub(0x02D636, 3);
    rec(0x35) = c.count;
    set_ram(0x00CB, {0x99, 0x99, 0x99});
    EXPECT_EQ(jsr(c.fn), 0u);
    EXPECT_EQ(rec(0x35), c.want_count);
    EXPECT_EQ(ram(0x00D3), c.want_d3);
    EXPECT_EQ(ram(0x00D4), c.want_d4);
    EXPECT_EQ(ram(0x00CB), c.want_shadow < 0 ? 0x99 : c.want_shadow);
    EXPECT_EQ(ram(0x00CD), c.want_shadow < 0 ? 0x99 : c.want_shadow);
    EXPECT_EQ(calls_to(0x02D636).size(), c.tested ? 1u : 0u);
    if (c.tested) {
      EXPECT_EQ(calls_to(0x02D636)[0].d, kRecord);
    }
    if (c.fn == bank_00_C131_M1X1 && c.want_d4 == 4) {
      EXPECT_EQ(ram(0x00CA), 0x3F);
    }
  }
}

TEST_F(RecordTest, TimedStepSpawnsAtCount18AndPreparesTheFadeAtZero) {
  stub(0x018129, 3);
  stub(0x01802B, 3);
  stub(0x01819A, 3, shadows_from_record);
  stub(0x0181BC, 3);
  stub(0x0181D3, 3);
  rec(0x35) = 0x19;
  EXPECT_EQ(jsr(bank_00_C06B_M1X1), 0u);
  EXPECT_EQ(calls_to(0x018129).size(), 1u);
  EXPECT_EQ(ram(0x0000), 0);
  EXPECT_EQ(ram(0x0001), 3);
  ASSERT_EQ(calls_to(0x01802B).size(), 1u);
  EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2B);
  EXPECT_EQ(ram(0x00D3), 0);

  rec(0x35) = 1;
  g_stub_calls.clear();
  EXPECT_EQ(jsr(bank_00_C06B_M1X1), 0u);
  EXPECT_EQ(ram(0x00CA), 0x3F);
  EXPECT_EQ(rec(0x35), 0x1F);
  EXPECT_EQ(ram(0x00CC), 0x1F);
  EXPECT_EQ(calls_to(0x0181BC).size(), 1u);
  ASSERT_EQ(calls_to(0x0181D3).size(), 1u);
  EXPECT_EQ(calls_to(0x0181D3)[0].a & 0xFF, 1);
  EXPECT_EQ(ram(0x00D3), 0x0C);
  EXPECT_TRUE(calls_to(0x018129).empty());
}

// ---- Sequence record set-up and animation list ---------------------------------------------------------

TEST_F(RecordTest, SetUpTakesItsEntryFromTheTablesOf1F18) {
  for (uint8_t entry : {0, 3}) {
    SCOPED_TRACE(entry);
    boot();
    SetUp();
    stub(0x04B967, 3);
    stub(0x04BCA2, 3);
    stub(0x01819A, 3, shadows_from_record);
    stub(0x018156, 3, [](CpuState *cpu) { cpu_unpack_p(cpu, (uint8_t)(cpu->P & ~0x10)); });
    ram(0x1F18) = entry;
    rom_at(0x009BDB + entry) = 0x21;
    set_rom_word(0x009BCB + 2 * entry, entry ? 0x0000 : 0x0100);
    set_rom_word(0x009BE3 + 2 * entry, 0x8800);
    rom_at(0x008800) = 0xC5;  // stream 5 (bits 6 and 7 not looked at by the set-up)
    EXPECT_EQ(jsr(bank_00_C0C7_M1X1), 0u);
    EXPECT_EQ(rec(0x10), 0xFF);
    EXPECT_EQ(rec(0x11), 0x39);
    EXPECT_EQ(rec(0x12), 2);
    EXPECT_EQ(rec(0x16), 0x21);
    EXPECT_EQ(rec(0x18), 0);
    EXPECT_EQ(ram_word(kRecord + 0x0C), 0x8800);
    EXPECT_EQ(ram_word(kRecord + 0x05), 0x0080);
    EXPECT_EQ(ram_word(kRecord + 0x08), 0x0070);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x05);
    EXPECT_EQ(calls_to(0x04BCA2).size(), entry ? 0u : 1u);
    EXPECT_EQ(calls_to(0x018156).size(), entry ? 0u : 1u);
    EXPECT_EQ(ram(0x00C1), 0x17);
    EXPECT_EQ(ram(0x00CA), 0x90);
    EXPECT_EQ(rec(0x35), 0x1F);
    EXPECT_EQ(ram(0x00D4), 2);
    EXPECT_EQ(g_cpu.x, entry ? 1 : 0);
  }
}

TEST_F(RecordTest, AnimationListStartsTheNextStreamOrEndsAtItsMark) {
  struct Case {
    const char *name;
    uint8_t frame, next;
    int stream;  // started, or -1
    bool ends;
  };
  const Case cases[] = {
      {"running", 0x05, 0x45, -1, false}, {"next stream", 0x85, 0x45, 5, false}, {"end mark", 0x85, 0x85, -1, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    SetUp();
    for (uint32_t pc : {0x04B967u, 0x02D636u, 0x04B94Au, 0x04BCA2u}) stub(pc, 3);
    rec(0x0F) = c.frame;
    set_ram_word(kRecord + 0x0C, 0x88FF);
    set_rom(0x008900, {c.next});
    set_ram_word(kRecord + 0x31, 0x0001);
    rec(0x35) = 0x33;
    EXPECT_EQ(jsr(bank_00_C14C_M1X1), 0u);
    EXPECT_EQ(ram_word(kRecord + 0x0C), c.frame & 0x80 ? 0x8900 : 0x88FF);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) {
      EXPECT_EQ(starts[0].a & 0xFF, c.stream);
    }
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.ends ? 0u : 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), c.ends ? 0u : 1u);
    EXPECT_EQ(rec(0x35), c.ends ? 0x14 : 0x33);
    EXPECT_EQ(ram(0x00D4), c.ends ? 6 : 0);
  }
}

// ---- Five-step sequence ---------------------------------------------------------------------------------------

TEST_F(RecordTest, FiveStepSequenceRunsItsCountsAndHandsBack) {
  for (uint32_t pc : {0x01802Bu, 0x0386E9u, 0x03807Du}) stub(pc, 3);
  rec(0x02) = 0;
  ram(0x1FB2) = 0x01;
  int calls = 0;
  std::vector<uint16_t> jitter;
  while (calls < 1000) {
    uint8_t step = rec(0x02);
    EXPECT_EQ(jsr(bank_00_C38F_M1X1), 0u);
    calls++;
    if (step == 4) jitter.push_back(ram_word(0x00B7));
    if (rec(0x01) == 0x0A) break;
  }
  EXPECT_EQ(calls, 1 + 80 + 60 + 120 + 80);
  EXPECT_EQ(ram(0x1FB2), 0x21);
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(rec(0x03), 0);
  EXPECT_EQ(ram_word(0x00B7), 0);
  EXPECT_EQ(ram_word(0x00BB), 0);
  int requests_48 = 0, requests_23 = 0;
  for (const auto &c : calls_to(0x01802B)) (c.a & 0xFF) == 0x48 ? requests_48++ : requests_23++;
  EXPECT_EQ(requests_48, 1);
  EXPECT_EQ(requests_23, 30);
  EXPECT_EQ(calls_to(0x0386E9).size(), 30u);
  EXPECT_EQ(calls_to(0x03807D).size(), 1u);
  EXPECT_EQ(calls_to(0x03807D)[0].a & 0xFF, 0);
  ASSERT_EQ(jitter.size(), 60u);
  // Counts $3C, $3B, $3A, $39, $38 ...: bit 1 of the count picks $0000 or $0002.
  const uint16_t pattern[] = {0, 2, 2, 0, 0, 2, 2, 0};
  for (int i = 0; i < 8; i++) EXPECT_EQ(jitter[i], pattern[i]) << i;
  EXPECT_EQ(jitter[59], 0);
}

TEST_F(RecordTest, DispatcherBeyondItsTableHandsTheWordToTheInterpreter) {
  // Sub-state 4 reads the word at $C348 + 4, the first bytes of $00:C34C (LDA #$01):
  // $01A9, work RAM, where an RTS returns to the dispatcher's caller.
  ram(0x01A9) = 0x60;
  rec(0x02) = 0x04;
  rec(0x28) = 0x77;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(jsr(bank_00_C343_M1X1), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(rec(0x28), 0x77);  // neither step ran
  EXPECT_EQ(g_cpu.S, 0x01F0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

// ---- Brightness ramps and the exit test -------------------------------------------------------------------------

TEST_F(RecordTest, ExitTestNeedsCount8NoFlagAndBit5Clear) {
  struct Case {
    uint8_t c2c, faf, fb2;
    int carry;
  };
  for (Case c :
       {Case{8, 0, 0xDF, 1}, Case{8, 0, 0x20, 0}, Case{8, 1, 0x00, 0}, Case{9, 0, 0x00, 0}, Case{7, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << (int)c.c2c << " " << (int)c.faf << " " << (int)c.fb2);
    boot();
    SetUp();
    rec(0x2C) = c.c2c, ram(0x1FAF) = c.faf, ram(0x1FB2) = c.fb2;
    EXPECT_EQ(jsr(bank_00_C41D_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.carry);
  }
}

TEST_F(RecordTest, TransferStepQueuesUnlessTheExitTestHolds) {
  struct Case {
    uint8_t c2c, faf;
    bool queued;
  };
  for (Case c : {Case{7, 1, false}, Case{8, 0, false}, Case{8, 1, true}, Case{9, 0, true}}) {
    SCOPED_TRACE(c.c2c);
    boot();
    SetUp();
    stub(0x03807D, 3);
    rec(0x2C) = c.c2c, ram(0x1FAF) = c.faf, ram(0x1FB2) = 0;
    EXPECT_EQ(jsr(bank_00_C304_M1X1), 0u);
    EXPECT_EQ(calls_to(0x03807D).size(), c.queued ? 1u : 0u);
    EXPECT_EQ(rec(0x02), 2);
  }
}

TEST_F(RecordTest, RampUpStoresOneStepEverySecondCallThenPicksTheState) {
  stub(0x03807D, 3);
  rec(0x02) = 0;
  rec(0x2C) = 8;
  ram(0x1FAF) = 0, ram(0x1FB2) = 0;
  set_ram(0x0DCC, {0x55, 0x55});
  EXPECT_EQ(jsr(bank_00_C343_M1X1), 0u);
  EXPECT_EQ(rec(0x28), 1);
  EXPECT_EQ(rec(0x02), 2);
  std::vector<uint8_t> stored;
  for (int call = 0; call < 30; call++) {
    ram(0x00B4) = 0xEE;
    EXPECT_EQ(jsr(bank_00_C343_M1X1), 0u);
    if (ram(0x00B4) != 0xEE) stored.push_back(ram(0x00B4));
  }
  ASSERT_EQ(stored.size(), 15u);
  for (int i = 0; i < 15; i++) EXPECT_EQ(stored[i], i + 1);
  EXPECT_EQ(rec(0x01), 6);  // the exit test held
  EXPECT_EQ(rec(0x02), 0);
  EXPECT_EQ(ram(0x0DCC), 0);
  EXPECT_EQ(ram(0x0DCD), 0xFF);
  EXPECT_EQ(g_cpu.D, kRecord);
}

TEST_F(RecordTest, RampDownEndsByMovingTheScreenIndexesOn) {
  rec(0x26) = 1;
  rec(0x28) = 0;
  set_ram(0x00D1, {4, 1, 2, 3, 4});
  EXPECT_EQ(jsr(bank_00_C58E_M1X1), 0u);
  EXPECT_EQ(ram(0x00B4), 0);
  EXPECT_EQ(rec(0x28), 0xFF);
  EXPECT_EQ(ram(0x00D1), 6);
  for (uint32_t a = 0x00D2; a <= 0x00D5; a++) EXPECT_EQ(ram(a), 0);
  EXPECT_EQ(console->snes->ppu->bgsc[0], 0x51);
}

// ---- Colour-math flashes -------------------------------------------------------------------------------------------

TEST_F(RecordTest, FlashesCountEightThenStopTheTaskAndQueueTheRequest) {
  stub(0x0081C0, 2);
  stub(0x008561, 2);
  EXPECT_EQ(jsr(bank_00_C52D_M1X1), 0u);
  EXPECT_EQ(rec(0x27), 8);
  EXPECT_EQ(ram(0x00CA), 0x3F);
  int flashes = 0;
  while (g_cpu.D == kRecord && flashes < 20) {
    EXPECT_EQ(jsr(bank_00_C54F_M1X1), 0u);
    EXPECT_EQ(ram(0x00CB), 0x1F);
    EXPECT_EQ(jsr(bank_00_C55F_M1X1), 0u);
    EXPECT_EQ(ram(0x00CB), 0);
    flashes++;
  }
  EXPECT_EQ(flashes, 8);
  ASSERT_EQ(calls_to(0x0081C0).size(), 1u);
  EXPECT_EQ(calls_to(0x0081C0)[0].a & 0xFF, 0x08);
  EXPECT_EQ(calls_to(0x0081C0)[0].d, 0);
  ASSERT_EQ(calls_to(0x008561).size(), 1u);
  EXPECT_EQ(calls_to(0x008561)[0].y, 4);
  EXPECT_EQ(ram(0x00CA), 0);
  EXPECT_EQ(ram(0x1E5A), 6);
  EXPECT_EQ(g_cpu.D, 0x1E58);
}

// ---- Sub-state interrupt --------------------------------------------------------------------------------------------

TEST_F(RecordTest, PlayerFlagInterruptsSmallSubStatesAndSubState8) {
  struct Case {
    uint8_t sub, flags;
    uint8_t want_sub, want_37, want_34;
    uint8_t want_a;
  };
  const Case cases[] = {{0x04, 0x10, 0x06, 0x04, 0x01, 0x06}, {0x04, 0x08, 0x04, 0xAA, 0x00, 0x08},
                        {0x08, 0x20, 0x0E, 0xAA, 0x01, 0x0E}, {0x08, 0x10, 0x08, 0xAA, 0x00, 0x10},
                        {0x0A, 0x30, 0x0A, 0xAA, 0x00, 0x0A}, {0x90, 0x10, 0x06, 0x90, 0x01, 0x06}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.sub << " " << (int)c.flags);
    boot();
    SetUp();
    rec(0x02) = c.sub, rec(0x03) = 0x07, rec(0x37) = 0xAA, rec(0x34) = 0;
    ram(0x0A12) = c.flags;
    EXPECT_EQ(jsr(bank_00_C72B_M1X1), 0u);
    EXPECT_EQ(rec(0x02), c.want_sub);
    EXPECT_EQ(rec(0x37), c.want_37);
    EXPECT_EQ(rec(0x34), c.want_34);
    EXPECT_EQ(rec(0x03), c.want_34 ? 0 : 7);
    EXPECT_EQ(g_cpu.A & 0xFF, c.want_a);
  }
}

// ---- Row routine of the list redraw
// ------------------------------------------------------------------------------------

TEST_F(RecordTest, RowRoutineDrawsGaugeTextAndBlockWithOneRowIndex) {
  struct Case {
    uint8_t v;
    uint8_t fill;
  };
  for (Case c : {Case{0x00, 0x1C}, Case{0x02, 0x1C}, Case{0x06, 0x05}}) {
    SCOPED_TRACE(c.v);
    boot();
    SetUp();
    stub(0x00D2D7, 2);
    stub(0x00D373, 2);
    stub(0x00D3C9, 2);
    for (int n = 0; n < 11; n++) rom_at(0x009F65 + n) = (uint8_t)(0x40 + n);
    ram(0x1FBC) = 0xDC;  // high byte of status word 0: fill $1C
    ram(0x1FC0) = 0xE5;  // status word 2: fill 5
    g_cpu.A = c.v;
    EXPECT_EQ(jsr(bank_00_C7EA_M1X1), 0u);
    auto gauge = calls_to(0x00D2D7), text = calls_to(0x00D373), block = calls_to(0x00D3C9);
    ASSERT_EQ(gauge.size(), 1u);
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(gauge[0].x, 0x40 + c.v / 2);
    EXPECT_EQ(gauge[0].y, c.fill);
    EXPECT_EQ(gauge[0].a & 0xFF, 0x3C);
    EXPECT_EQ(text[0].a & 0xFF, 0x3C);
    EXPECT_EQ(block[0].a & 0xFF, 0x34);
    EXPECT_EQ(block[0].x, 0x40 + c.v / 2);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(RecordTest, RowRoutineTakesItsEntryFromDirectPage36) {
  stub(0x00D2D7, 2);
  stub(0x00D373, 2);
  stub(0x00D3C9, 2);
  rom_at(0x009F6F) = 0x7A;
  ram(0x1FCF) = 0x13;
  rec(0x36) = 0x15;  // odd: Y = $15, X = $0A
  EXPECT_EQ(jsr(bank_00_C7E8_M1X1), 0u);
  ASSERT_EQ(calls_to(0x00D2D7).size(), 1u);
  EXPECT_EQ(calls_to(0x00D2D7)[0].x, 0x7A);
  EXPECT_EQ(calls_to(0x00D2D7)[0].y, 0x13);
}

}  // namespace
