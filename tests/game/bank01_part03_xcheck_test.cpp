// Effects of the routines of $01:9800-$01:9FFF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-27 set-up and fragment spawner.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part03.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

// 01:8CA4 and 01:8CB3: negate A by the horizontal (bit 6) or vertical (bit 7) flip of +$11.
void mirror_by(CpuState *cpu, uint8_t bit) {
  if (!(cpu->wram[(uint16_t)(cpu->D + 0x11)] & bit)) return;
  cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | ((0 - cpu->A) & 0xFF)) : (uint16_t)(0 - cpu->A);
}

class Bank01Part03Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1158;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  void services() {
    for (uint32_t pc : {0x02D636u, 0x04B967u, 0x01802Bu}) stub(pc, 3);
    stub(0x018CA4, 3, [](CpuState *cpu) { mirror_by(cpu, 0x40); });
    stub(0x018CB3, 3, [](CpuState *cpu) { mirror_by(cpu, 0x80); });
  }
  uint8_t &at(uint16_t record, int offset) { return ram((uint16_t)(record + offset)); }
};

// ---- Slot 27 set-up ----

TEST_F(Bank01Part03Effects, SlotTwentySevenSetUpPinnedOrLaunched) {
  struct Case {
    const char *name;
    uint8_t sub;     // +$0B
    uint8_t seq;     // its sequence byte
    uint8_t upside;  // $10E9
    uint8_t entry;   // direction entry at $06:B980 + k
  };
  const Case cases[] = {
      {"pinned, sub-type 0", 0x00, 0x05, 0x00, 0},
      {"pinned, sub-type 1, flipped face", 0x01, 0x83, 0x80, 0},
      {"launched, k = 2", 0x12, 0x07, 0x00, 1},
      {"launched, k = 1, upside down, face flipped", 0x21, 0x86, 0x80, 2},
      {"launched, entry $41 wraps to 1", 0x10, 0x02, 0x00, 0x41},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    g_cpu.DB = 0x06;
    const bool launched = c.sub & 0xF0;
    const uint8_t k = c.sub & 0x0F;
    // Speeds by direction entry, placement rows A (sub-types 0 and 1) and B; the tables
    // interleave in the data bank, so the sequence bytes are written last.
    for (int e = 0; e < 3; e++) {
      set_rom(0x06E18E + 4 * e, {(uint8_t)(0x10 * (e + 1)), 0x00, (uint8_t)(0x08 * (e + 1)), 0x00});
    }
    for (int r = 0; r < 2; r++) set_rom(0x06B989 + 4 * r, {(uint8_t)(0x10 + r), 0x00, (uint8_t)(0x20 + r), 0x00});
    for (int r = 0; r < 4; r++) set_rom(0x06B9B0 + 4 * r, {(uint8_t)(0x30 + r), 0x00, (uint8_t)(0x40 + r), 0x00});
    if (launched) {
      rom_at(0x06B995 + k) = c.seq;
    } else {
      rom_at(0x06B983 + c.sub) = c.seq;
    }
    rom_at(0x06B980 + k) = c.entry;
    set_ram_word(0x09DD, 0x0400);
    set_ram_word(0x09E0, 0x0300);
    ram(0x10E9) = c.upside;
    field(0x0B) = c.sub;
    field(0x0C) = 0x99;
    field(0x11) = 0xC6;
    field(0x30) = 4;
    for (int f : {0x02, 0x12, 0x18, 0x39, 0x3A}) field(f) = 0x5A;
    ASSERT_EQ(jsl(bank_01_9CE4_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x27), 0xFF);
    EXPECT_EQ(field(0x18), 0);
    EXPECT_EQ(field(0x12), 0);
    EXPECT_EQ(field(0x16), 0x0B);
    EXPECT_EQ(field_word(0x31), 0xE076);
    EXPECT_EQ(field(0x3A), 0);
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, launched ? 0x3E : 0x3D);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.seq & 0x7F);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    const bool hflip = c.seq & 0x80;
    if (!launched) {
      EXPECT_EQ(field_word(0x20), c.sub ? 0xB944 : 0xB940);
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(field(0x39), 0);
      EXPECT_EQ(field(0x38), 0x1E);
      EXPECT_EQ(field(0x30), 5);
      EXPECT_EQ(field(0x11), (0xC6 & ~0x40) | (hflip ? 0x40 : 0));
      // Placement A: row (+$0B x 4) & $FF; the Y offset follows the V-flip (bit 7 of +$11 set here).
      EXPECT_EQ(field_word(0x05), 0x0400 + 0x10 + c.sub);
      EXPECT_EQ(field_word(0x08), (uint16_t)(0x0300 - (0x20 + c.sub)));
    } else {
      EXPECT_EQ(field(0x02), 4);
      EXPECT_EQ(field(0x39), 4);
      EXPECT_EQ(field(0x30), 0);
      const bool vflip = c.upside & 0x80;
      EXPECT_EQ(field(0x11), (0xC6 & ~0xC0) | (hflip ? 0x40 : 0) | (vflip ? 0x80 : 0));
      const uint8_t j = (uint8_t)(c.entry * 4);
      const int e = j / 4;
      EXPECT_EQ(field_word(0x1A), (uint16_t)((0x10 * (e + 1)) << 2));
      EXPECT_EQ(field_word(0x1C), (uint16_t)(vflip ? -((0x08 * (e + 1)) << 2) : (0x08 * (e + 1)) << 2));
      // Placement B: row k x 4.
      EXPECT_EQ(field_word(0x05), 0x0400 + 0x30 + k);
      EXPECT_EQ(field_word(0x08), (uint16_t)(vflip ? 0x0300 - (0x40 + k) : 0x0300 + 0x40 + k));
    }
  }
}

// ---- Slot 27 fragment spawner ----

TEST_F(Bank01Part03Effects, FragmentSpawnerPlacesAndSpeedsAFragmentByTheFlips) {
  struct Case {
    const char *name;
    uint8_t flips;  // +$11
    bool free;
    uint16_t x, y, vx, vy;
  };
  const Case cases[] = {
      {"no flip", 0x06, true, 0x00F8, 0x0090, 0x0048, 0x0020},
      {"H-flip", 0x46, true, 0x0108, 0x0090, (uint16_t)-0x0048, 0x0020},
      {"V-flip", 0x86, true, 0x00F8, 0x0070, 0x0048, (uint16_t)-0x0020},
      {"list full", 0x06, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x02D859, 3, free_slot_finder(0x1818, c.free ? 40 : 0, 0x20, true));
    for (uint16_t a = 0x1818; a < 0x1D18; a += 0x20) set_ram_word(a, 0);
    set_rom(0x019FA0 + 0x0C, {0x02, 0xF8, 0x10});
    set_rom(0x06E196, {0x12, 0x00, 0x08, 0x00});
    set_field_word(0x3B, 0x000C);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0080);
    field(0x11) = c.flips;
    field(0x18) = 0x3C;
    widths(0, 0);
    cpu_unpack_p(&g_cpu, 0x03);  // 16-bit registers, carry and zero set
    ASSERT_EQ(jsr(bank_01_9F08_M0X0), 0u);
    EXPECT_EQ(cpu_pack_p(&g_cpu), 0x03);
    if (!c.free) {
      EXPECT_EQ(ram_word(0x1818), 0);
      continue;
    }
    EXPECT_EQ(at(0x1818, 0x00), 0x48);
    EXPECT_EQ(at(0x1818, 0x01), 0);
    EXPECT_EQ(at(0x1818, 0x02), 0x1C);
    EXPECT_EQ(at(0x1818, 0x0A), 0x10);
    EXPECT_EQ(at(0x1818, 0x0B), 0x11);
    EXPECT_EQ(at(0x1818, 0x11), c.flips);
    EXPECT_EQ(at(0x1818, 0x18), 0x3C);
    EXPECT_EQ(ram_word(0x1818 + 0x05), c.x);
    EXPECT_EQ(ram_word(0x1818 + 0x08), c.y);
    EXPECT_EQ(ram_word(0x1818 + 0x1A), c.vx);
    EXPECT_EQ(ram_word(0x1818 + 0x1C), c.vy);
    EXPECT_EQ(field_word(0x3B), 0x000C);
  }
}

// ---- Slot 30 target search ----

TEST_F(Bank01Part03Effects, TargetSearchListsWhatItCanHurtAndPicksTheClosestInBothAxes) {
  struct Cand {
    uint16_t at;
    uint8_t in_use, shown, state, column;
    uint16_t x, y;
  };
  struct Case {
    const char *name;
    std::vector<Cand> records;
    std::vector<uint16_t> listed;
    uint16_t chosen;  // record whose address picks the returned word; 0: none found
  };
  const uint16_t partner = 0x0D18;
  const Case cases[] = {
      {"nothing qualifies",
       {{0x0D18, 1, 1, 2, 0, 0x0100, 0x0100},
        {0x0D58, 1, 0, 2, 0, 0, 0},
        {0x0D98, 1, 1, 3, 0, 0, 0},
        {0x0DD8, 1, 1, 2, 1, 0, 0},
        {0x0E18, 0, 1, 2, 0, 0, 0}},
       {},
       0},
      {"closest in both axes wins",
       {{0x0D58, 1, 1, 2, 0, 0x0150, 0x0120},
        {0x0E58, 1, 0x81, 2, 0, 0x00C0, 0x0110},
        {0x0E98, 1, 1, 2, 0, 0x0140, 0x0105},
        {0x10D8 - 0x40, 1, 1, 2, 0, 0x0101, 0x0200}},
       {0x0D58, 0x0E58, 0x0E98, 0x1098},
       0x0E58},
      {"equal distance keeps the earlier",
       {{0x0D58, 1, 1, 2, 0, 0x0110, 0x0110}, {0x0D98, 1, 1, 2, 0, 0x00F0, 0x00F0}},
       {0x0D58, 0x0D98},
       0x0D58},
      {"too far: the first list entry's slot", {{0x0F18, 1, 1, 2, 0, 0x8100, 0x0100}}, {0x0F18}, 0xFFFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    g_cpu.DB = 0;
    for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) ram(a) = 0;
    // Damage table: column 0 hurts type 5, column 1 does not.
    set_rom(0x06E4A5, {0x10, 0x00, 0x20, 0x00});
    rom_at(0x06E4A5 + 0x10 + 5) = 3;
    rom_at(0x06E4A5 + 0x20 + 5) = 0;
    for (const Cand &r : c.records) {
      at(r.at, 0x00) = r.in_use, at(r.at, 0x0E) = r.shown, at(r.at, 0x01) = r.state, at(r.at, 0x28) = r.column;
      set_ram_word(r.at + 0x05, r.x);
      set_ram_word(r.at + 0x08, r.y);
    }
    for (uint32_t a = 0x1B800; a < 0x1D000; a += 2) set_ram_word(a, (uint16_t)(a ^ 0x5A5A));
    field(0x0A) = 5;
    set_field_word(0x38, partner);
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0100);
    widths(0, 0);
    ASSERT_EQ(jsr(bank_01_9927_M0X0), 0u);
    EXPECT_EQ(field_word(0x3C), 2 * c.listed.size());
    for (size_t i = 0; i < c.listed.size(); i++) EXPECT_EQ(ram_word(0x1B800 + 2 * i), c.listed[i]) << i;
    EXPECT_EQ(g_cpu.c, c.chosen != 0);
    // The word returned is read at $7F:B800 plus the chosen record's address (0 when none won).
    if (c.chosen) {
      const uint32_t slot = 0x1B800 + (c.chosen == 0xFFFF ? 0 : c.chosen);
      EXPECT_EQ(g_cpu.A, ram_word(slot));
    }
    EXPECT_EQ(g_cpu.m, 0);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

// ---- Slot 9 sub-state 4: hold, then turn or drop ----

TEST_F(Bank01Part03Effects, SlotNineHoldEndsInATurnOrTheFallSetUp) {
  struct Case {
    const char *name;
    bool group_whole;
    uint8_t timer;  // +$38 on entry
    uint8_t sub;    // +$0B (a member: not 0)
    uint8_t first;  // $10DA
    bool falls, first_entry;
  };
  const Case cases[] = {
      {"member missing: first entry", false, 5, 1, 0, true, true},
      {"timer running", true, 5, 1, 0, false, false},
      {"member, record at $10D8 moving: falls", true, 1, 2, 2, true, false},
      {"member, record at $10D8 in sub-state 0: turns", true, 1, 1, 0, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(0x1380);
    services();
    stub(0x04B94A, 3);
    stub(0x04BE35, 3, [](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | 0xFD); });
    stub(0x02D8C4, 3, free_slot_finder(0x1198, 1, 0x40, true));
    ram(0x1198) = 0, ram(0x1199) = 0;
    ram(0x1112) = 0x80, ram(0x1152) = c.group_whole ? 0xC0 : 0x7F, ram(0x1192) = 0x80;
    ram(0x10DA) = c.first;
    ram(0x09FF) = 0x10, ram(0x09DA) = 0, ram(0x0A13) = 0;
    set_ram_word(0x09DD, 0x0200), set_ram_word(0x09E0, 0x0300);
    field(0x01) = 2;
    field(0x02) = 4;
    field(0x0B) = c.sub;
    field(0x11) = 0x26;
    field(0x30) = 3;
    field(0x38) = c.timer;
    field(0x3A) = 0xC0;
    set_field_word(0x3B, 0x0200), set_field_word(0x3D, 0x0300);
    set_field_word(0x1A, 0x1111), set_field_word(0x1C, 0x2222);
    ASSERT_EQ(jsl(bank_01_9B4C_M1X1), 0u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.first_entry ? 0u : 1u);
    if (!c.falls) {
      EXPECT_EQ(field(0x38), c.timer == 1 ? 0x10 : c.timer - 1);
      EXPECT_EQ(field(0x02), c.timer == 1 ? 0 : 4);
      EXPECT_EQ(ram(0x1198 + 0x0A), 0);
      continue;
    }
    EXPECT_EQ(field(0x3A), c.first_entry ? 0 : 0xC0);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), 6);
    EXPECT_EQ(field(0x39), 6);
    EXPECT_EQ(field(0x38), 0x0A + 5);
    EXPECT_EQ(field(0x30), 4);
    ASSERT_EQ(calls_to(0x04B967).size(), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 2);
    EXPECT_EQ(field(0x1E), 0x20);
    EXPECT_EQ(field(0x1F), 0);
    EXPECT_EQ(field_word(0x1A), 0);
    EXPECT_EQ(field_word(0x1C), 0);
    EXPECT_EQ(ram(0x1198), 0x48);
    EXPECT_EQ(ram(0x1198 + 0x0A), 0x1B);
    EXPECT_EQ(ram(0x1198 + 0x0B), c.sub | 0x10);
    EXPECT_EQ(ram(0x1198 + 0x11), 0x26);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
