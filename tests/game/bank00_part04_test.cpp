// Routines of $00:A000-$00:A7FF on a synthetic ROM: the phase step with its copies,
// the empty step, the visible-list save and restore, the status word table, the map
// word buffer and the player state clear with the push-out; yields at every block
// finished by the interpreter.
#include "game/bank00_part04.h"

#include "bank00_part00_04_fixture.h"

namespace {

using b00::Bank00LowTest;

TEST_F(Bank00LowTest, PhaseStepWithCopies) {
  wram()[0x1FAE] = 0x05;
  wram()[0x1FB5] = 0x06;
  wram()[0x1FB6] = 0x33;
  EXPECT_EQ(call(bank_00_A0B4_M1X1), 0u);
  EXPECT_EQ(wram()[0x00E0], 0x05);
  EXPECT_EQ(wram()[0x00E1], 0x06);
  EXPECT_EQ(wram()[0x1FB6], 0x33);  // not cleared here
  EXPECT_EQ(wram()[0x00D3], 2);
  EXPECT_EQ(wram()[0x09A2], 0xF6);
  EXPECT_EQ(wram()[0x09A3], 0x02);
  EXPECT_EQ(wram()[0x00D6], 0x3C);
}

TEST_F(Bank00LowTest, EmptyStepChangesNothing) {
  g_cpu.A = 0x1234;
  g_cpu.X = 0x56;
  uint8_t p = cpu_mirrors_to_p(&g_cpu);
  EXPECT_EQ(call(bank_00_A17B_M1X1), 0u);
  EXPECT_EQ(g_cpu.A, 0x1234);
  EXPECT_EQ(g_cpu.X, 0x56);
  EXPECT_EQ(cpu_mirrors_to_p(&g_cpu), p);
  EXPECT_EQ(g_cpu.S, b00::kStackTop);
}

TEST_F(Bank00LowTest, VisibleListsSaveAndRestore) {
  for (int i = 0; i < 12; i++) wram()[0x00E2 + i] = (uint8_t)(0x40 + i);
  for (int i = 0; i < 0x180; i++) wram()[0x0700 + i] = (uint8_t)(i * 3);
  g_cpu.DB = 0x80;
  EXPECT_EQ(call(bank_00_A370_M1X1), 0u);
  EXPECT_EQ(wram()[0x1B400], 0x40);
  EXPECT_EQ(wram()[0x1B40B], 0x4B);
  EXPECT_EQ(wram()[0x1B58B], (uint8_t)(0x17F * 3));
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0x80);
  EXPECT_EQ(g_cpu.Y, 0x8C);
  EXPECT_EQ(g_cpu.DB, 0x80);
  memset(wram() + 0x00E2, 0, 12);
  memset(wram() + 0x0700, 0xFF, 0x180);
  EXPECT_EQ(call(bank_00_A38F_M1X1), 0u);
  for (int i = 0; i < 12; i++) EXPECT_EQ(wram()[0x00E2 + i], 0x40 + i);
  for (int i = 0; i < 0x180; i++) EXPECT_EQ(wram()[0x0700 + i], (uint8_t)(i * 3)) << i;
  EXPECT_EQ(g_cpu.X, 0x8C);
  EXPECT_EQ(g_cpu.Y, 0x80);
  EXPECT_EQ(g_cpu.n, 1);
}

// ---- Status word table --------------------------------------------------------------------

TEST_F(Bank00LowTest, StatusTableClearKeepsTheAccumulator) {
  for (int a = 0x1FB9; a < 0x1FD3; a++) wram()[a] = 0xAB;
  g_cpu.A = 0x1234;
  EXPECT_EQ(call(bank_00_A3AE_M1X1), 0u);
  EXPECT_EQ(wram()[0x1FBA], 0xAB);
  for (int a = 0x1FBB; a <= 0x1FD0; a++) EXPECT_EQ(wram()[a], 0) << std::hex << a;
  EXPECT_EQ(wram()[0x1FD1], 0xAB);
  EXPECT_EQ(g_cpu.A, 0x1234);
  EXPECT_EQ(g_cpu.X, 0xFE);
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank00LowTest, StatusTableReplacesSetEntries) {
  struct Case {
    const char *name;
    uint16_t entry, entry8, flags;
    uint16_t want_entry, want_entry8, want_flags;
  } cases[] = {
      {"nothing set", 0x0000, 0x0000, 0x1000, 0x0000, 0x0000, 0x1000},
      {"set entry", 0x4000, 0x0000, 0x0000, 0xDC00, 0x0000, 0x0000},
      {"bit 14 clear", 0xBFFF, 0x1B00, 0x0000, 0xBFFF, 0x1B00, 0x0000},
      {"entry 8 below $1C", 0x0000, 0x5B00, 0x0000, 0x0000, 0x5B00, 0x0000},
      {"entry 8 at $1C", 0x0000, 0x5C00, 0x0004, 0x0000, 0xDC00, 0x0006},
      {"entry 8 again", 0x0000, 0xDC00, 0x0002, 0x0000, 0xDC00, 0x0002},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (int k = 0; k < 11; k++) wram_word(0x1FBB + 2 * k, k == 8 ? c.entry8 : c.entry);
    wram_word(0x0A84, c.flags);
    EXPECT_EQ(call(bank_00_A3BC_M1X1), 0u);
    for (int k = 0; k < 11; k++) EXPECT_EQ(word(0x1FBB + 2 * k), k == 8 ? c.want_entry8 : c.want_entry) << k;
    EXPECT_EQ(word(0x0A84), c.want_flags);
    EXPECT_EQ(g_cpu.X, 0xFE);
  }
}

TEST_F(Bank00LowTest, StatusMaskAndCount) {
  struct Case {
    uint8_t set;  // entries 0-7 set
    bool entries_8_10;
    uint8_t want_count;
  } cases[] = {{0x00, true, 0}, {0xFF, false, 8}, {0x81, true, 2}, {0x7F, true, 7}};
  for (const Case &c : cases) {
    SCOPED_TRACE((int)c.set);
    boot();
    for (int k = 0; k < 11; k++) {
      bool set = k < 8 ? (c.set >> k & 1) : c.entries_8_10;
      wram_word(0x1FBB + 2 * k, set ? 0x4000 : 0xBFFF);
    }
    EXPECT_EQ(call(bank_00_A49D_M1X1), 0u);
    EXPECT_EQ(wram()[0x0000], c.set);
    EXPECT_EQ(wram()[0x0001], c.want_count);
    EXPECT_EQ(g_cpu.A & 0xFF, c.set);
    EXPECT_EQ(g_cpu.z, c.set == 0xFF);
    EXPECT_EQ(g_cpu.c, c.set == 0xFF);

    // The far entry runs it on the zero direct page and keeps D; Z and N describe D.
    boot();
    for (int k = 0; k < 8; k++) wram_word(0x1FBB + 2 * k, (c.set >> k & 1) ? 0x4000 : 0x0000);
    g_cpu.D = 0x8A18;
    EXPECT_EQ(call(bank_00_A493_M1X1, true), 0u);
    EXPECT_EQ(wram()[0x0000], c.set);
    EXPECT_EQ(g_cpu.D, 0x8A18);
    EXPECT_EQ(g_cpu.c, c.set == 0xFF);
    EXPECT_EQ(g_cpu.n, 1);
    EXPECT_EQ(g_cpu.z, 0);
  }
}

// ---- Map word buffer --------------------------------------------------------------------------

TEST_F(Bank00LowTest, MapWordBufferFill) {
  EXPECT_EQ(call(bank_00_A4BD_M1X1), 0u);
  auto w7f = [&](uint32_t a) { return (uint16_t)(wram()[0x10000 + a] | wram()[0x10001 + a] << 8); };
  for (int j = 0; j < 12; j++) EXPECT_EQ(w7f(0xD000 + 2 * j), 0x2000 + j) << j;
  EXPECT_EQ(w7f(0xD018), 0x0200);
  EXPECT_EQ(w7f(0xD040), 0x200C);
  EXPECT_EQ(w7f(0xD2D6), 0x208F);
  EXPECT_EQ(w7f(0xD300), 0x0200);
  EXPECT_EQ(w7f(0xDFFE), 0x0200);
  EXPECT_EQ(word(0x0000), 0x0300);
  EXPECT_EQ(word(0x0002), 0x0000);
  EXPECT_EQ(g_cpu.A, 0x2090);
  EXPECT_EQ(g_cpu.X, 0xD8);
  EXPECT_EQ(g_cpu.Y, 0x00);

  // With decimal mode set the row offsets add in BCD: $0000, $0040, $0080, $0120 ...
  boot();
  g_cpu.d = 1;
  g_cpu.P = cpu_pack_p(&g_cpu);
  call(bank_00_A4BD_M1X1);
  EXPECT_EQ(w7f(0xD080), 0x2018);
  EXPECT_EQ(w7f(0xD120), 0x2024);
  EXPECT_EQ(w7f(0xD0C0), 0x0200);
}

// ---- Player state clear and push-out ------------------------------------------------------------

TEST_F(Bank00LowTest, PlayerClearAndPushOut) {
  const uint16_t lists[] = {0x0740, 0x0780, 0x07C0, 0x0800};
  struct Slot {
    int list, index;
    uint16_t record;
    bool pushed;
  };
  // Two runs, so that records one byte apart do not share their X words.
  const std::vector<Slot> runs[] = {
      {{0, 0, 0x10D8, true}, {0, 31, 0x0B48, true}, {1, 3, 0x1318, false}, {1, 4, 0x0CC8, false}},
      {{2, 5, 0x10D7, false}, {2, 6, 0x0B47, false}, {3, 7, 0x1300, true}, {3, 8, 0x0000, false}},
  };
  for (const auto &slots : runs) {
    boot();
    for (const Slot &s : slots) {
      wram_word(lists[s.list] + 2 * s.index, s.record);
      wram_word(s.record + 5, 0x1111);
    }
    wram_word(0x0700 + 2, 0x10E0);  // class 5 is not walked
    wram_word(0x10E0 + 5, 0x2222);
    wram_word(0x1E5D, 0xFF00);
    for (uint16_t a : {0x0A32, 0x0A33, 0x0A66, 0x0A67, 0x0A8F}) wram()[a] = 0x44;
    wram()[0x0A66] = 0;
    wram()[0x0A7D] = 0xFF;
    wram()[0x1F45] = 0x7F;
    EXPECT_EQ(call(bank_00_A4FD_M1X1), 0u);
    for (const Slot &s : slots)
      if (s.record) {
        EXPECT_EQ(word(s.record + 5), s.pushed ? 0x0080 : 0x1111) << std::hex << s.record;
      }
    EXPECT_EQ(word(0x10E0 + 5), 0x2222);
    EXPECT_EQ(word(0x0000), 0x0080);  // camera X $FF00 + $180, wrapped
    for (uint16_t a : {0x0A32, 0x0A33, 0x0A66, 0x0A67, 0x0A8F}) EXPECT_EQ(wram()[a], 0) << std::hex << a;
    EXPECT_EQ(wram()[0x0A7D], 0xFB);
    EXPECT_EQ(wram()[0x1F45], 0x00);
    EXPECT_EQ(g_cpu.X, 0xFE);
    EXPECT_EQ(g_cpu.m, 1);
  }

  // With $0A66 set the player routine is skipped and the bytes stay.
  boot();
  for (uint16_t a : {0x0A32, 0x0A33, 0x0A66, 0x0A67, 0x0A8F}) wram()[a] = 0x44;
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(call(bank_00_A4FD_M1X1), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits);
  for (uint16_t a : {0x0A32, 0x0A33, 0x0A66, 0x0A67, 0x0A8F}) EXPECT_EQ(wram()[a], 0x44) << std::hex << a;
}

}  // namespace
