// Effects of the routines of $01:9800-$01:9FFF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-27 set-up and fragment spawner.
#include <gtest/gtest.h>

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

}  // namespace
