// Effects of the routines of $01:B800-$01:BFFF known only by their effects, checked case by
// case against their descriptions by a second reader: the slot-22 burst, first follow stream
// and bobbing, and the slot-23 start, follow and anchor placement.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part07.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;
using krvtest::free_slot_finder;

class Bank01Part07Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1118;
  void SetUp() override {
    boot();
    object(kRecord);
  }
  // Every service these call, as a recording stand-in that returns.
  void services() {
    for (uint32_t pc : {0x02D636u, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x01802Bu, 0x02D812u, 0x04C07Fu, 0x04BFAEu,
                        0x04CA30u, 0x02DF16u, 0x018B99u, 0x04A556u, 0x00872Fu})
      stub(pc, 3);
  }
};

// ---- Slot 22 burst ----

TEST_F(Bank01Part07Effects, BurstMakesFourAlikeRecordsAndRequestsSound2C) {
  struct Case {
    const char *name;
    uint8_t line;  // +$39
    uint8_t p;     // P at the call
  };
  const Case cases[] = {{"line 0", 0, 0x30}, {"line 1", 1, 0x33}, {"flags kept", 0, 0xF1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    std::vector<uint8_t> scratch;
    stub(0x02D9A8, 3, [&](CpuState *cpu) {
      scratch.push_back(cpu->wram[0]);
      scratch.push_back(cpu->wram[1]);
    });
    set_rom(0x00BAE2, {0x15, 0x26});
    g_cpu.DB = 0;
    field(0x12) = 0x0C;
    field(0x39) = c.line;
    cpu_unpack_p(&g_cpu, c.p);
    ASSERT_EQ(jsr(bank_01_BD9E_M1X1), 0u);
    auto made = calls_to(0x02D9A8);
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < made.size(); i++) {
      EXPECT_EQ(made[i].a & 0xFF, c.line ? 0x26 : 0x15);
      EXPECT_EQ(made[i].m, 1);
      EXPECT_EQ(scratch[2 * i], 0x0C);  // class
      EXPECT_EQ(scratch[2 * i + 1], 0x2B);
    }
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x2C);
    EXPECT_EQ(cpu_pack_p(&g_cpu), c.p);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Slot 22 sub-state 0: first stream and the limit-line test at its end ----

TEST_F(Bank01Part07Effects, FirstStreamPlacesAnimatesAndTestsTheLineAtItsEnd) {
  struct Case {
    const char *name;
    bool no_pose;          // 01:8C24 answers carry set
    uint8_t frame, timer;  // +$0F and +$13 after the animation step
    bool past;             // the limit-line test answers carry set
    uint8_t sub, line;     // +$02 and +$39 after
    uint16_t set;          // +$20/+$21 after (0: unchanged)
    int stream;            // stream started, -1: none
  };
  const Case cases[] = {
      {"pose without an entry", true, 0x80, 1, false, 0, 0, 0, -1},
      {"stream running", false, 0x05, 1, false, 0, 0, 0, -1},
      {"end entry, timer not 1", false, 0x85, 2, false, 0, 0, 0, -1},
      {"end, short of the line", false, 0x85, 1, false, 2, 0, 0xBACA, 0x0C},
      {"end, past the line", false, 0x85, 1, true, 6, 1, 0xBACE, 0x0D},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x018C24, 2, [&](CpuState *cpu) { cpu->c = c.no_pose; });
    stub(0x04B94A, 3, [&](CpuState *cpu) {
      cpu->wram[kRecord + 0x0F] = c.frame;
      cpu->wram[kRecord + 0x13] = c.timer;
    });
    stub(0x02DF16, 3, [&](CpuState *cpu) { cpu->c = c.past; });
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x39) = 0;
    set_field_word(0x08, 0x0345);
    set_field_word(0x1A, 0x1234);
    set_field_word(0x1C, 0x5678);
    set_field_word(0x1E, 0x0909);
    set_field_word(0x20, 0x4444);
    ram(0x0A28) = 7;
    ASSERT_EQ(jsl(bank_01_BB6E_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.no_pose ? 0x0A : 2);
    EXPECT_EQ(field(0x02), c.sub);
    EXPECT_EQ(field(0x39), c.line);
    EXPECT_EQ(ram(0x0A28), c.no_pose ? 7 : 8);
    EXPECT_EQ(calls_to(0x04B94A).size(), c.no_pose ? 0u : 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), c.no_pose ? 0u : 1u);
    EXPECT_EQ(calls_to(0x04BCA2).size(), c.no_pose ? 0u : (c.stream < 0 ? 1u : 2u));
    EXPECT_EQ(field_word(0x20), c.set ? c.set : 0x4444);
    const bool tested = !c.no_pose && (c.frame & 0x80) && c.timer == 1;
    ASSERT_EQ(calls_to(0x02DF16).size(), tested ? 1u : 0u);
    if (tested) {
      EXPECT_EQ(calls_to(0x02DF16)[0].a, 0x0345);
      EXPECT_EQ(calls_to(0x02DF16)[0].m, 0);
    }
    auto started = calls_to(0x04B967);
    ASSERT_EQ(started.size(), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) {
      EXPECT_EQ(started[0].a & 0xFF, c.stream);
    }
    // Past the line the speeds stop and the Y acceleration becomes -16.
    EXPECT_EQ(field_word(0x1A), c.past ? 0 : 0x1234);
    EXPECT_EQ(field_word(0x1C), c.past ? 0 : 0x5678);
    EXPECT_EQ(field_word(0x1E), c.past ? 0x00F0 : 0x0909);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Slot 22 sub-state $0A: bobbing ----

TEST_F(Bank01Part07Effects, BobbingCountsDownMovesByTheTableAndCarriesThePlayerDown) {
  struct Case {
    const char *name;
    uint8_t count;      // +$3A on entry
    uint8_t frame_ctr;  // $09CC
    uint8_t shown;      // +$0E left by the on-screen test
    uint16_t speed;     // the Y speed the table gives
  };
  const Case cases[] = {
      {"count runs out: burst", 1, 0x00, 0x81, 0},
      {"rising", 5, 0x00, 0x81, 0x0200},
      {"moving down carries the player", 5, 0x2F, 0x81, 0xFF00},
      {"still, bit 4 ignored", 5, 0x50, 0x81, 0x0000},
      {"row 3, off screen", 5, 0xE7, 0x00, 0xFE80},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x02D9A8, 3);
    stub(0x02D636, 3, [&](CpuState *cpu) { cpu->wram[kRecord + 0x0E] = c.shown; });
    set_rom(0x00BAE6, {0x00, 0x02, 0x00, 0xFF, 0x00, 0x00, 0x80, 0xFE});
    g_cpu.DB = 0;
    field(0x01) = 2;
    field(0x02) = 0x0A;
    field(0x3A) = c.count;
    field(0x0F) = 0x93;
    field(0x2C) = 0x01;
    field(0x37) = 0;
    set_field_word(0x1C, 0x1111);
    ram(0x09CC) = c.frame_ctr;
    ASSERT_EQ(jsl(bank_01_BC5F_M1X1), 0u);
    EXPECT_EQ(field(0x3A), c.count - 1);
    if (c.count == 1) {
      EXPECT_EQ(calls_to(0x02D9A8).size(), 4u);
      EXPECT_EQ(field(0x01), 0x0A);
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(calls_to(0x02D812).size(), 0u);
      EXPECT_EQ(field(0x2C), 0x01);
      continue;
    }
    EXPECT_EQ(calls_to(0x02D9A8).size(), 0u);
    EXPECT_EQ(field(0x2C), 0x80);
    EXPECT_EQ(field_word(0x1C), c.speed);
    ASSERT_EQ(calls_to(0x02D812).size(), 1u);
    EXPECT_EQ(calls_to(0x02D812)[0].m, 0);
    EXPECT_EQ(calls_to(0x02D812)[0].x_flag, 0);
    EXPECT_EQ(calls_to(0x04C07F).size(), (c.speed & 0x8000) ? 1u : 0u);
    EXPECT_EQ(calls_to(0x04BFAE).size(), 1u);
    EXPECT_EQ(calls_to(0x04CA30).size(), 1u);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
    EXPECT_EQ(field(0x37), 0x93);
    EXPECT_EQ(field(0x01), c.shown ? 2 : 0x0A);
    EXPECT_EQ(field(0x02), c.shown ? 0x0A : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Slot 23: anchor placement, target test, start and follow ----

// The frame anchor tables $39:90A0 and $39:9104, where the 512 KiB test image mirrors bank $39.
constexpr uint32_t kAnchorFirst = 0x0990A0;
constexpr uint32_t kAnchorSecond = 0x099104;

TEST_F(Bank01Part07Effects, AnchorPlacementFollowsThePlayersPoseAndFacing) {
  struct Case {
    const char *name;
    uint8_t pose;    // $09EF
    uint8_t facing;  // $09E9
    bool placed;
    uint16_t x, y;
  };
  const Case cases[] = {
      {"no anchor", 0x30, 0x40, false, 0x1111, 0x2222},
      {"anchor, facing left", 0x28, 0x00, true, 0x0508, 0x05F0},
      {"anchor, flipped", 0x28, 0x40, true, 0x04F8, 0x05F0},
      {"bit 7 of the pose ignored", 0xA8, 0x4F, true, 0x04F8, 0x05F0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    for (int p = 0; p < 0x80; p++) rom_at(kAnchorFirst + p) = 0;
    rom_at(kAnchorFirst + 0x28) = 6;
    set_rom(kAnchorSecond + 6, {0xF0, 0x08, 0x0E});
    ram(0x09EF) = c.pose;
    ram(0x09E9) = c.facing;
    set_ram_word(0x09DD, 0x0500);
    set_ram_word(0x09E0, 0x0600);
    field(0x11) = 0x86;
    field(0x17) = 0x13;
    field(0x04) = 0x77;
    set_field_word(0x05, 0x1111);
    set_field_word(0x08, 0x2222);
    ASSERT_EQ(jsr(bank_01_BF62_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, !c.placed);
    EXPECT_EQ(field(0x11), 0x86 | (c.facing & 0x40));
    EXPECT_EQ(field_word(0x05), c.x);
    EXPECT_EQ(field_word(0x08), c.y);
    EXPECT_EQ(field(0x17), c.placed ? 0x8E : 0x13);
    EXPECT_EQ(field(0x04), 0x77);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part07Effects, TargetTestRepeatsItsPassOnTheFirstRecordOnly) {
  struct Case {
    const char *name;
    uint8_t in_use, flags;  // $0D18 +$00 and +$2C
    bool overlap;
    uint8_t y;  // Y on entry
    int tests;  // hitbox tests run
  };
  const Case cases[] = {
      {"free record", 0, 0x80, true, 0, 0},
      {"bit 7 of +$2C clear", 1, 0x7F, true, 0, 0},
      {"contact at the first pass", 1, 0x80, true, 0x20, 1},
      {"no overlap, Y = 0: 68 passes", 1, 0x80, false, 0x00, 68},
      {"no overlap, Y = $FF: 64 passes", 1, 0xC0, false, 0xFF, 64},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    std::vector<uint16_t> tested;
    stub(0x04CC5C, 3, [&](CpuState *cpu) {
      tested.push_back(cpu->X);
      cpu->c = c.overlap;
    });
    ram(0x0D18) = c.in_use;
    ram(0x0D18 + 0x2C) = c.flags;
    set_field_word(0x20, 0x4444);
    g_cpu.Y = c.y;
    ASSERT_EQ(jsr(bank_01_BFFE_M1X1), 0u);
    EXPECT_EQ(g_cpu.c, c.overlap && c.tests > 0);
    EXPECT_EQ(field_word(0x20), 0xBB06);
    ASSERT_EQ(tested.size(), (size_t)c.tests);
    for (uint16_t x : tested) EXPECT_EQ(x, 0x0D18);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank01Part07Effects, SlotTwentyThreeStartSetsItsFieldsCountsAndRequestsSound44) {
  for (uint8_t facing : {0x4F, 0xFF, 0x00}) {
    SCOPED_TRACE(facing);
    boot();
    object(kRecord);
    services();
    for (int p = 0; p < 0x80; p++) rom_at(kAnchorFirst + p) = 0;
    ram(0x09EF) = 0x28;  // no anchor: the position stays
    ram(0x09E9) = facing;
    ram(0x0A55) = 0xFF;
    ram(0x1F35) = 3;
    ram(0x0A84) = 0xFF;
    for (int f = 0x01; f < 0x3C; f++) field(f) = 0x5A;
    field(0x17) = 0x13;
    ASSERT_EQ(jsl(bank_01_BE69_M1X1), 0u);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x10), 0xFF);
    EXPECT_EQ(field(0x27), 0xFF);
    for (int f : {0x18, 0x12, 0x30, 0x38, 0x39, 0x3A, 0x3B, 0x37}) EXPECT_EQ(field(f), 0) << f;
    EXPECT_EQ(field(0x16), 0x13);
    EXPECT_EQ(field(0x11), (facing & 0x70) | 0x06);
    EXPECT_EQ(field_word(0x05), 0x5A5A);
    EXPECT_EQ(ram(0x0A55), 0);
    EXPECT_EQ(ram(0x1F35), 4);
    EXPECT_EQ(ram(0x0A84), 0xF7);  // the contact step found no contact
    ASSERT_EQ(calls_to(0x01802B).size(), 1u);
    EXPECT_EQ(calls_to(0x01802B)[0].a & 0xFF, 0x44);
    EXPECT_EQ(field_word(0x20), 0xBAEE);
    EXPECT_EQ(calls_to(0x02D636).size(), 1u);
  }
}

TEST_F(Bank01Part07Effects, SlotTwentyThreeFollowsEndsOrFeedsTheTransferList) {
  struct Case {
    const char *name;
    uint8_t state;    // 2, or 6/8 through the twin entry
    bool player_end;  // 01:AF4A answers carry set
    uint16_t word;    // $0A09
    uint8_t pose;     // $09EF
    uint8_t frames;   // +$37 on entry
    bool ends;
  };
  const Case cases[] = {
      {"player-state end", 2, true, 0xCE45, 0x28, 0x3F, true},
      {"64th frame, $0A09 differs", 2, false, 0xCE44, 0x28, 0x3F, true},
      {"pose without an anchor", 2, false, 0xCE45, 0x30, 0x05, true},
      {"pose $2D uses $28's anchor", 2, false, 0xCE45, 0x2D, 0x01, false},
      {"odd frame, no append", 2, false, 0xCE45, 0x28, 0x02, false},
      {"state 6", 6, false, 0xCE45, 0x29, 0x07, false},
      {"state 8, pose $2E", 8, false, 0xCE45, 0x2E, 0x07, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    services();
    stub(0x01AF4A, 3, [&](CpuState *cpu) { cpu->c = c.player_end; });
    for (int p = 0; p < 0x80; p++) rom_at(kAnchorFirst + p) = 0;
    rom_at(kAnchorFirst + 0x28) = 3;
    rom_at(kAnchorFirst + 0x29) = 6;
    set_rom(kAnchorSecond + 3, {0x00, 0x00, 0x0D});
    set_rom(kAnchorSecond + 6, {0x00, 0x00, 0x10});
    field(0x01) = c.state;
    field(0x30) = 9;
    field(0x37) = c.frames;
    field(0x3A) = 0x07;
    set_field_word(0x20, 0x4444);
    set_ram_word(0x0A09, c.word);
    ram(0x09EF) = c.pose;
    ram(0x0A28) = 0;
    ASSERT_EQ(jsl(c.state == 2 ? bank_01_BEB4_M1X1 : bank_01_BEAE_M1X1), 0u);
    EXPECT_EQ(field(0x30), c.state == 2 ? 9 : 0);
    EXPECT_EQ(field(0x01), c.ends ? 0x0A : 2);
    const uint8_t frames = c.player_end ? c.frames : (uint8_t)(c.frames + 1);
    EXPECT_EQ(field(0x37), frames);
    EXPECT_EQ(calls_to(0x04A556).size(), !c.player_end && (frames & 0x3F) == 0 ? 1u : 0u);
    if (!c.player_end && c.word == 0xCE45 && (c.pose == 0x2D || c.pose == 0x2E))
      EXPECT_EQ(ram(0x09EF), c.pose == 0x2D ? 0xA8 : 0xA9);
    EXPECT_EQ(calls_to(0x02D636).size(), c.ends ? 0u : 1u);
    if (c.ends) {
      EXPECT_EQ(calls_to(0x00872F).size(), 0u);
      continue;
    }
    EXPECT_EQ(ram(0x0A28), 0x10);
    const uint8_t pose = (c.pose & 0x7F) == 0x29 || c.pose == 0x2E ? 0x10 : 0x0D;
    EXPECT_EQ(field(0x17), 0x80 | pose);
    EXPECT_EQ(field_word(0x20), 0xBAEE + 4 * (pose - 0x0C));
    const bool append = !(frames & 1);
    ASSERT_EQ(calls_to(0x00872F).size(), append ? 1u : 0u);
    EXPECT_EQ(field(0x3A), append ? 8 : 7);
    if (append) {
      EXPECT_EQ(calls_to(0x00872F)[0].y & 0xFF, ((7 & 3) + 0x29) * 2);
    }
  }
}

}  // namespace
