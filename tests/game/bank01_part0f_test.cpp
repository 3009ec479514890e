// Tests of the translated routines of $01:F800-$01:FFFF: the handler trees of the small
// object list and the last state routine of the type-$14 tree.
#include "game/bank01_part0f.h"

#include <gtest/gtest.h>

#include "game/bank01_part0e.h"
#include "tests/game/bank01_part0a_0b_fixture.h"

namespace {

class Bank01Part0fTest : public krvtest::Bank01HighTest {
 public:
  void SetUp() override {
    krvtest::Bank01HighTest::SetUp();
    for (uint32_t pc : {0x04D452u, 0x04BF1Bu, 0x04BE4Fu, 0x02D7C2u, 0x02D736u})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
  }
  // The terrain probe finds block word `block` at map index $0020 and the attribute
  // table at $7E:3000 gives `attr` for it.
  void terrain(uint16_t block, uint16_t attr) {
    effects[0x04BF1B] = [](CpuState *cpu) { cpu->X = 0x0020; };
    set_ram_word(0x2820, block);
    set_ram_word(0x09C2, 0x3000);
    set_ram_word(0x09C4, 0x007E);
    set_ram_word((uint16_t)(0x3000 + block), attr);
  }
};

// ---- Type $14, state 4 --------------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeFourteenStateFourDeletesAtOnce) {
  rec(0x01) = 4;
  EXPECT_EQ(enter(bank_01_F7AB_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

// ---- Small-object type $17 ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeSeventeenSetUpChoosesByTheSubType) {
  struct Case {
    uint8_t sub_type;
    uint8_t state;
    uint16_t y_speed;
  };
  const Case cases[] = {{0x00, 2, 0x7777}, {0x03, 4, 0x0100}, {0x80, 4, 0x0100}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sub_type);
    SetUp();
    rec(0x0B) = c.sub_type;
    rec(0x11) = 0x42;
    set_rec_word(0x1C, 0x7777);
    far(0x7F8229) = 0x5A;
    EXPECT_EQ(enter(bank_01_F80A_M1X1), 0u);
    EXPECT_EQ(rec(0x01), c.state);
    EXPECT_EQ(rec(0x16), 0x2B);
    EXPECT_EQ(rec(0x18), 0x5A);
    EXPECT_EQ(rec(0x11), 0x67);
    EXPECT_EQ(rec_word(0x1C), c.y_speed);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.sub_type);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(count(0x02D812), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeSeventeenWaitsOnTheLinkedRecord) {
  for (uint8_t linked : {0x00, 0x01, 0x80}) {
    SCOPED_TRACE(linked);
    SetUp();
    rec(0x01) = 2;
    set_rec_word(0x0C, 0x1C58);
    ram(0x1C5B) = linked;
    EXPECT_EQ(enter(bank_01_F80A_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), linked ? 0u : 1u);
    EXPECT_EQ(count(0x04B94A), linked ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), linked ? 1u : 0u);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeSeventeenRisesThroughAttributesDAndE) {
  struct Case {
    uint8_t attr;
    bool on_screen;
    bool deleted;
    size_t steps;
  };
  const Case cases[] = {{0x0E, true, false, 1}, {0x0D, true, false, 1}, {0x0E, false, true, 1},
                        {0x0C, true, true, 0},  {0x0F, true, true, 0},  {0x00, true, true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.attr) << " " << c.on_screen);
    SetUp();
    rec(0x01) = 4;
    set_rec_word(0x05, 0x0340);
    set_rec_word(0x08, 0x0010);
    terrain(0x0046, (uint16_t)(0x1200 | c.attr));
    effects[0x02D636] = [this, c](CpuState *) { rec(0x0E) = c.on_screen ? 0x81 : 0; };
    EXPECT_EQ(enter(bank_01_F80A_M1X1), 0u);
    EXPECT_EQ(count(0x02D812), 1u);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(count(0x02D636), c.steps);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    // The probe point: the record's X and its Y - 18 (the motion stand-in leaves Y).
    EXPECT_EQ(ram_word(0x0000), 0x0340);
    EXPECT_EQ(ram_word(0x0002), 0xFFFE);
    ASSERT_EQ(count(0x04BF1B), 1u);
    EXPECT_EQ(calls_to(0x04BF1B)[0].d, 0);
    EXPECT_EQ(calls_to(0x04BF1B)[0].m, 0);
    EXPECT_EQ(calls_to(0x04BF1B)[0].x_flag, 0);
    EXPECT_EQ(g_cpu.D, kRec);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TerrainAttributeAboveKeepsDAndLeavesTheBlockInY) {
  set_rec_word(0x05, 0x0123);
  set_rec_word(0x08, 0x0200);
  terrain(0x0104, 0xAB0D);
  EXPECT_EQ(enter(bank_01_F881_M1X1, 2), 0u);
  EXPECT_EQ(g_cpu.A & 0xFF, 0x0D);
  EXPECT_EQ(g_cpu.Y, 0x04);
  EXPECT_EQ(ram_word(0x0002), 0x01EE);
  EXPECT_EQ(ram_word(0x0010), 0x3000);
  EXPECT_EQ(ram(0x0012), 0x7E);
  EXPECT_EQ(g_cpu.D, kRec);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Small-object type $18 ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeEighteenSetUpKeepsOneRecord) {
  for (uint16_t others : {0, 2}) {
    SCOPED_TRACE(others);
    SetUp();
    effects[0x04D452] = [others](CpuState *cpu) { cpu->Y = others; };
    far(0x7F8229) = 0x33;
    rec(0x12) = 9;
    EXPECT_EQ(enter(bank_01_F8B5_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), others ? 1u : 0u);
    EXPECT_EQ(rec(0x01), others ? 0 : 1);
    EXPECT_EQ(rec(0x12), others ? 9 : 0);
    EXPECT_EQ(rec(0x18), others ? 0 : 0x33);
    EXPECT_EQ(rec(0x1F), others ? 0 : 0xFF);
    EXPECT_EQ(rec(0x16), others ? 0 : 0x2B);
    ASSERT_EQ(count(0x04B967), others ? 0u : 1u);
    if (!others) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 3);
    EXPECT_EQ(count(0x02D636), 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeEighteenFollowsThePlayersSubState) {
  struct Case {
    const char *what;
    uint8_t attr, sub_state, prev, phase, count, frame_no, frame_counter;
    int stream;  // stream started, or -1
    size_t steps, creations;
    uint8_t phase_after, count_after;
    bool shown;
  };
  const Case cases[] = {
      {"no attribute $0E", 0x0D, 0x04, 0x04, 2, 1, 0, 0, -1, 0, 0, 2, 1, false},
      {"changed to $04", 0x0E, 0x04, 0xFF, 0, 0, 0, 0, 3, 0, 0, 2, 1, true},
      {"changed to $14", 0x0E, 0x14, 0x02, 4, 1, 0, 0, 3, 0, 0, 2, 2, true},
      {"held $02, fourth frame", 0x0E, 0x02, 0x02, 2, 1, 0, 8, -1, 1, 1, 2, 1, true},
      {"held $02, other frame", 0x0E, 0x02, 0x02, 2, 1, 0, 9, -1, 1, 0, 2, 1, true},
      {"other sub-state", 0x0E, 0x06, 0x00, 2, 1, 0, 0, -1, 0, 0, 2, 1, false},
      {"back to 0", 0x0E, 0x00, 0x04, 2, 1, 0, 0, 5, 0, 0, 4, 2, true},
      {"phase 4 running", 0x0E, 0x00, 0x00, 4, 2, 0x05, 0, -1, 1, 0, 4, 2, true},
      {"phase 4 ends", 0x0E, 0x00, 0x00, 4, 2, 0x85, 0, -1, 1, 0, 0, 0, true},
      {"idle, counted", 0x0E, 0x00, 0x00, 2, 1, 0, 0, -1, 1, 0, 2, 1, true},
      {"idle, first", 0x0E, 0x00, 0x00, 2, 0, 0, 0, 4, 0, 0, 0, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    rec(0x01) = 1;
    rec(0x1F) = c.prev;
    rec(0x02) = c.phase;
    rec(0x03) = c.count;
    rec(0x0F) = c.frame_no;
    rec(0x11) = 0x99;
    ram(0x09DA) = c.sub_state;
    ram(0x09CC) = c.frame_counter;
    effects[0x04BE4F] = [c](CpuState *cpu) { cpu->A = c.attr; };
    effects[0x02D859] = [](CpuState *cpu) {
      cpu->x = 0;
      cpu->X = 0x1C58;
      cpu->z = 1;
    };
    EXPECT_EQ(enter(bank_01_F8B5_M1X1), 0u);
    ASSERT_EQ(count(0x04B967), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(count(0x02D859), c.creations);
    EXPECT_EQ(rec(0x02), c.phase_after);
    EXPECT_EQ(rec(0x03), c.count_after);
    EXPECT_EQ(count(0x02D636), c.shown ? 1u : 0u);
    EXPECT_EQ(rec(0x11), c.shown ? 0x25 : 0x99);
    EXPECT_EQ(rec(0x1F), c.sub_state);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeEighteenProbesBelowTheRoundedPlayerY) {
  struct Case {
    uint16_t player_y, y;
    bool attribute_bit;
  };
  const Case cases[] = {{0x0107, 0x0100, false}, {0x0108, 0x0110, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.player_y);
    SetUp();
    rec(0x01) = 1;
    set_ram_word(0x09DD, 0x0456);
    set_ram_word(0x09E0, c.player_y);
    ram(0x09E9) = c.attribute_bit ? 0x40 : 0xBF;
    ram(0x09DA) = 0x04;
    set_rec_word(0x29, 0xBEEF);
    uint16_t probe_offsets = 0;
    effects[0x04BE4F] = [this, &probe_offsets](CpuState *cpu) {
      probe_offsets = rec_word(0x29);
      EXPECT_EQ(cpu->m, 0);
      EXPECT_EQ(cpu->x, 1);
      cpu->A = 0x000E;
    };
    EXPECT_EQ(enter(bank_01_F8B5_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), 0x0456);
    EXPECT_EQ(rec_word(0x08), c.y);
    EXPECT_EQ(probe_offsets, 0x0800);
    EXPECT_EQ(rec_word(0x29), 0xBEEF);
    EXPECT_EQ(rec(0x11), c.attribute_bit ? 0x65 : 0x25);
  }
}

TEST_F(Bank01Part0fTest, TypeEighteenDropsATypeTwelveRecord) {
  for (bool found : {true, false}) {
    SCOPED_TRACE(found);
    SetUp();
    set_rec_word(0x05, 0x0300);
    set_rec_word(0x08, 0x00F8);
    effects[0x02D859] = [found](CpuState *cpu) {
      cpu->x = 0;
      cpu->X = 0x1C58;
      cpu->z = found;
    };
    effects[0x04BE35] = [](CpuState *cpu) { cpu->A = 0x5A3B; };
    EXPECT_EQ(enter(bank_01_F9A2_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x1C58), found ? 1 : 0);
    EXPECT_EQ(ram(0x1C62), found ? 0x0C : 0);
    EXPECT_EQ(ram(0x1C63), found ? 0x83 : 0);
    EXPECT_EQ(ram_word(0x1C60), found ? 0x0108 : 0);
    EXPECT_EQ(ram_word(0x1C5D), found ? 0x0303 : 0);  // X - 8 + $0B
    EXPECT_EQ(count(0x04BE35), found ? 1u : 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Small-object type $24 ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeThirtySixSetUpByTheSubType) {
  struct Case {
    uint8_t sub_type, partner_sub_state;
    bool deleted;
    uint8_t time, cls, stream;
  };
  const Case cases[] = {
      {0x00, 0, false, 0x18, 4, 0x0D}, {0x81, 2, false, 0x0E, 6, 0x0E}, {0x01, 0, false, 0x18, 6, 0x0E},
      {0x80, 4, false, 0x0E, 4, 0x0D}, {0x00, 6, true, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sub_type) << " " << int(c.partner_sub_state));
    SetUp();
    rec(0x0B) = c.sub_type;
    set_rec_word(0x1E, 0x1C58);
    ram(0x1C5A) = c.partner_sub_state;
    rec(0x02) = 0x55;
    EXPECT_EQ(enter(bank_01_F9DB_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(rec(0x01), c.deleted ? 0 : 2);
    EXPECT_EQ(rec(0x02), c.deleted ? 0x55 : 0);
    EXPECT_EQ(rec(0x19), c.time);
    EXPECT_EQ(rec(0x12), c.cls);
    ASSERT_EQ(count(0x04B967), c.deleted ? 0u : 1u);
    if (!c.deleted) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);
    EXPECT_EQ(count(0x02D636) + count(0x02D78E), 0u);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeThirtySixTurnsBackAtHalfSpeed) {
  const uint16_t speeds[][2] = {{0x0100, 0xFF80}, {0xFF00, 0x0080}, {0x0001, 0xFFFF},
                                {0xFFFF, 0x0000}, {0x0000, 0x0000}, {0x0003, 0xFFFE}};
  for (const auto &x : speeds)
    for (const auto &y : speeds) {
      SCOPED_TRACE(testing::Message() << x[0] << " " << y[0]);
      SetUp();
      rec(0x01) = 2;
      rec(0x02) = 2;
      set_rec_word(0x1E, 0x1C58);
      ram(0x1C58) = 1;
      ram(0x1C5A) = 4;
      set_rec_word(0x1A, x[0]);
      set_rec_word(0x1C, y[0]);
      EXPECT_EQ(enter(bank_01_F9DB_M1X1), 0u);
      EXPECT_EQ(rec(0x02), 4);
      EXPECT_EQ(rec_word(0x1A), x[1]);
      EXPECT_EQ(rec_word(0x1C), y[1]);
      EXPECT_EQ(count(0x02D78E), 0u);
      EXPECT_EQ(count(0x02D636), 1u);
      EXPECT_EQ(g_cpu.m, 1);
      EXPECT_EQ(g_cpu.x, 1);
    }
}

TEST_F(Bank01Part0fTest, TypeThirtySixFollowsItsPartner) {
  struct Case {
    const char *what;
    uint8_t sub_state, partner_in_use, partner_state, partner_sub_state, on_screen, time;
    bool deleted;
    uint8_t state_after, sub_state_after;
    size_t moves, falls;
  };
  const Case cases[] = {
      {"flight goes on", 0, 1, 2, 0, 0x81, 5, false, 2, 0, 1, 0},
      {"flight ends, still moves", 0, 1, 2, 0, 0x81, 1, false, 2, 2, 1, 0},
      {"waiting, off screen", 2, 1, 2, 2, 0, 5, false, 2, 2, 0, 0},
      {"return flight", 4, 1, 2, 0, 0, 5, false, 2, 4, 1, 0},
      {"partner in sub-state 8 falls at once", 0, 1, 2, 8, 0x81, 5, false, 2, 6, 0, 1},
      {"partner in sub-state 8, off screen", 4, 1, 2, 8, 0, 5, false, 4, 6, 0, 0},
      {"partner freed", 4, 0, 2, 0, 0x81, 5, true, 2, 4, 0, 0},
      {"partner in state 4", 0, 1, 4, 0, 0x81, 5, true, 2, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The deletion reached with 16-bit index registers runs in the interpreter:
    // SEP #$10; JSL $02:D928; RTS.
    set_rom(0x01FA5A, {0xE2, 0x10, 0x22, 0x28, 0xD9, 0x02, 0x60});
    rec(0x01) = 2;
    rec(0x02) = c.sub_state;
    rec(0x19) = c.time;
    set_rec_word(0x1E, 0x1C58);
    ram(0x1C58) = c.partner_in_use;
    ram(0x1C59) = c.partner_state;
    ram(0x1C5A) = c.partner_sub_state;
    effects[0x02D636] = [this, c](CpuState *) { rec(0x0E) = c.on_screen; };
    EXPECT_EQ(enter(bank_01_F9DB_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(rec(0x01), c.state_after);
    EXPECT_EQ(rec(0x02), c.sub_state_after);
    EXPECT_EQ(rec(0x1E), c.sub_state_after == 6 ? 0x40 : 0x58);
    EXPECT_EQ(count(0x02D78E), c.moves);
    EXPECT_EQ(count(0x02D7C2), c.falls);
    EXPECT_EQ(count(0x02D636), c.deleted ? 0u : 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeThirtySixStateFourDeletes) {
  rec(0x01) = 4;
  EXPECT_EQ(enter(bank_01_F9DB_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Small-object type $26 ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeThirtyEightStartsAndFollows) {
  EXPECT_EQ(enter(bank_01_FAAF_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  ASSERT_EQ(count(0x04B967), 1u);
  EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 7);
  EXPECT_EQ(rec_word(0x05), 0);
  for (uint8_t partner_state : {0x02, 0x04}) {
    SCOPED_TRACE(partner_state);
    SetUp();
    rec(0x01) = 2;
    set_rec_word(0x1A, 0x1E40);
    ram(0x1E41) = partner_state;
    set_ram_word(0x1E45, 0x0567);
    set_ram_word(0x1E48, 0x0189);
    ram(0x1E51) = 0x65;
    EXPECT_EQ(enter(bank_01_FAAF_M1X1), 0u);
    EXPECT_EQ(rec(0x01), partner_state == 4 ? 4 : 2);
    EXPECT_EQ(rec_word(0x05), 0x0567);
    EXPECT_EQ(rec_word(0x08), 0x0189);
    EXPECT_EQ(rec(0x11), 0x65);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeThirtyEightSecondPhaseByThePartnersBytes) {
  struct Case {
    uint8_t b34, b3b;
    bool deleted, tested;
    size_t steps;
  };
  const Case cases[] = {{0x80, 0x10, true, false, 0},  {0xFF, 0x10, true, false, 0}, {0x01, 0x10, false, false, 0},
                        {0x7F, 0x10, false, false, 0}, {0x00, 0x08, false, true, 1}, {0x00, 0x87, false, true, 1},
                        {0x00, 0x07, false, true, 0},  {0x00, 0x00, false, true, 0}, {0x00, 0x88, false, true, 0},
                        {0x00, 0xFF, false, true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.b34) << " " << int(c.b3b));
    SetUp();
    rec(0x01) = 4;
    set_rec_word(0x1A, 0x1E40);
    set_ram_word(0x1E45, 0x0567);
    set_ram_word(0x1E48, 0x0189);
    ram(0x1E51) = 0x25;
    ram(0x1E74) = c.b34;
    ram(0x1E7B) = c.b3b;
    EXPECT_EQ(enter(bank_01_FAAF_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), 0x0567);
    EXPECT_EQ(rec_word(0x08), 0x0189);
    EXPECT_EQ(rec(0x11), 0x25);
    EXPECT_EQ(ram(0x0000), c.b3b);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), c.tested ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(rec(0x01), 4);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Small-object type $2C ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeFortyFourSetUpByTheSubType) {
  for (uint8_t sub_type : {0x00, 0x02}) {
    SCOPED_TRACE(sub_type);
    SetUp();
    rec(0x0B) = sub_type;
    rec(0x12) = 0x77;
    ram(0x0CDA) = 0x09;
    far(0x7F8225) = 0x44;
    set_rec_word(0x0C, 0x1E40);
    set_ram_word(0x1E45, 0x0567);
    EXPECT_EQ(enter(bank_01_FB24_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 1);
    EXPECT_EQ(rec(0x18), 0x44);
    EXPECT_EQ(rec(0x12), sub_type ? 0x09 : 0x00);
    EXPECT_EQ(rec(0x16), 0x3D);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, sub_type);
    EXPECT_EQ(rec_word(0x05), 0);
    EXPECT_EQ(count(0x04B94A) + count(0x02D636), 0u);
  }
}

TEST_F(Bank01Part0fTest, TypeFortyFourRidesAlongUntilTheFrameNumberEnds) {
  struct Case {
    uint16_t link;
    uint8_t frame_no;
    bool deleted;
  };
  const Case cases[] = {{0x0000, 0x05, false}, {0x1E40, 0x05, false}, {0x1E40, 0x80, true}, {0x0000, 0xFF, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.link << " " << int(c.frame_no));
    SetUp();
    rec(0x01) = 0x7E;
    rec(0x0F) = c.frame_no;
    set_rec_word(0x05, 0x0111);
    set_rec_word(0x08, 0x0222);
    set_rec_word(0x0C, c.link);
    set_ram_word(0x1E45, 0x0567);
    set_ram_word(0x1E48, 0x0189);
    EXPECT_EQ(enter(bank_01_FB24_M1X1), 0u);
    EXPECT_EQ(rec_word(0x05), c.link ? 0x0567 : 0x0111);
    EXPECT_EQ(rec_word(0x08), c.link ? 0x0189 : 0x0222);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.deleted ? 0u : 1u);
    EXPECT_EQ(count(0x02D636), c.deleted ? 0u : 1u);
    EXPECT_EQ(rec(0x01), 0x7E);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Small-object type $2D ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeFortyFiveVariantZeroStreamBySubType) {
  const uint8_t cases[][2] = {{0x00, 0x0D}, {0x01, 0x0E}, {0x02, 0x0F}, {0x80, 0x0D},
                              {0x81, 0x0E}, {0x82, 0x0F}, {0x7F, 0x0F}};
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c[0]));
    SetUp();
    rec(0x0B) = c[0];
    rec(0x1D) = 6;
    rec(0x02) = 6;
    EXPECT_EQ(enter(bank_01_FB67_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x12), 4);
    EXPECT_EQ(rec(0x1D), 0);
    EXPECT_EQ(rec(0x02), 0);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c[1]);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeFortyFiveTimedVariantsMoveOnceByTheTables) {
  struct Case {
    uint8_t variant, sub_type, row, column, db10;
    uint8_t x_index, y_index;
    uint8_t cls, frames, stream, sub_state;
  };
  const Case cases[] = {
      {2, 0x05, 0x10, 3, 0, 0x26, 0x06, 4, 0x20, 2, 2}, {2, 0x85, 0x10, 3, 0, 0x26, 0x16, 4, 0x20, 2, 2},
      {2, 0x00, 0x0D, 3, 0, 0xF6, 0x06, 4, 0x20, 2, 2},  // the row wraps
      {4, 0x81, 0x0F, 0, 2, 0x14, 0x08, 2, 0x30, 3, 4}, {4, 0x01, 0x0F, 0, 2, 0x14, 0x02, 2, 0x30, 3, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.variant) << " " << int(c.sub_type) << " " << int(c.row));
    SetUp();
    rec(0x03) = c.variant;
    rec(0x0B) = c.sub_type;
    rec(0x1B) = c.row;
    rec(0x1C) = c.column;
    rec(0x11) = 0xFF;
    set_rec_word(0x05, 0xFFF0);
    set_rec_word(0x08, 0x0100);
    rom_at(0x00DB10u + (c.sub_type & 0x7Fu)) = c.db10;
    set_rom_word(0x00DB2B + c.x_index, 0x0020);
    set_rom_word(c.variant == 2 ? 0x00DB7B + c.y_index : 0x00DB9B + c.y_index, 0xFFF8);
    EXPECT_EQ(enter(bank_01_FB67_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    EXPECT_EQ(rec(0x02), c.sub_state);
    EXPECT_EQ(rec(0x12), c.cls);
    EXPECT_EQ(rec(0x1A), c.frames);
    EXPECT_EQ(rec(0x11), c.variant == 4 ? 0xCF : 0xFF);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);
    EXPECT_EQ(rec_word(0x05), 0x0010);
    EXPECT_EQ(rec_word(0x08), 0x00F8);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeFortyFiveStateFourDeletes) {
  rec(0x01) = 4;
  EXPECT_EQ(enter(bank_01_FB67_M1X1), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank01Part0fTest, TypeFortyFiveFollowsThePartnersSubState) {
  struct Case {
    const char *what;
    uint8_t in_use, state, sub_state, last, sub_type, b35, frame;
    bool ends;
    int stream;  // -1: none
    uint8_t attr, attr10, cls;
    size_t tests, steps;
  };
  const Case cases[] = {
      {"partner freed", 0, 2, 3, 0, 0, 0, 1, true, -1, 0x25, 0x40, 4, 0, 0},
      {"partner in state 4", 1, 4, 3, 0, 0, 0, 1, true, -1, 0x25, 0x40, 4, 0, 0},
      {"unchanged, odd frame", 1, 2, 3, 3, 0, 0, 1, false, -1, 0x25, 0x40, 4, 1, 1},
      {"unchanged, even frame", 1, 2, 3, 3, 0, 0, 2, false, -1, 0x25, 0x40, 4, 0, 1},
      {"row 0", 1, 2, 3, 0, 0x80, 0, 2, false, 0x01, 0x25, 0x40, 4, 0, 1},
      {"8 flips, row 1", 1, 2, 8, 0, 0x01, 0, 2, false, 0x0C, 0x65, 0x65, 4, 0, 1},
      {"$0E flips, row 2, no step", 1, 2, 0x0E, 0, 0x02, 0, 2, false, 0x17, 0x65, 0x65, 4, 0, 0},
      {"$0F from the second table", 1, 2, 0x0F, 0, 0x01, 0x10, 2, false, 0x2A, 0x25, 0x40, 4, 0, 1},
      {"$10 wraps", 1, 2, 0x10, 0, 0x00, 0x0D, 2, false, 0x3F, 0x25, 0x40, 4, 0, 1},
      {"$11 and up: no stream", 1, 2, 0x11, 0, 0x00, 0, 2, false, -1, 0x25, 0x00, 0x0C, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    rec(0x01) = 2;
    rec(0x02) = 0;
    rec(0x0B) = c.sub_type;
    rec(0x1D) = c.last;
    rec(0x11) = 0x25;
    rec(0x10) = 0x40;
    rec(0x12) = 4;
    if (c.what[0] == '$' && c.what[1] == '1' && c.what[2] == '1') rec(0x11) = 0x65;
    set_rec_word(0x1E, 0x1E40);
    ram(0x1E40) = c.in_use;
    ram(0x1E41) = c.state;
    ram(0x1E42) = c.sub_state;
    ram(0x1E75) = c.b35;
    ram(0x09CC) = c.frame;
    for (int i = 0; i < 0x18; i++) rom_at(0x00DB13u + i) = (uint8_t)(0x00 + i);
    for (int i = 0; i < 0x100; i++) rom_at(0x00DBA7u + i) = (uint8_t)(0x20 + i);
    rom_at(0x00DBA7u + 0xFF) = 0x3F;
    EXPECT_EQ(enter(bank_01_FB67_M1X1), 0u);
    EXPECT_EQ(rec(0x01), c.ends ? 4 : 2);
    EXPECT_EQ(rec(0x02), c.ends ? 4 : 0);
    ASSERT_EQ(count(0x04B967), c.stream < 0 ? 0u : 1u);
    if (c.stream >= 0) EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, c.stream);
    EXPECT_EQ(rec(0x1D), c.ends ? c.last : c.sub_state);
    EXPECT_EQ(rec(0x11), c.attr);
    EXPECT_EQ(rec(0x10), c.attr10);
    EXPECT_EQ(rec(0x12), c.cls);
    EXPECT_EQ(count(0x02D636), c.tests);
    EXPECT_EQ(count(0x04B94A), c.steps);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeFortyFiveTimedSubStatesCountDown) {
  struct Case {
    uint8_t sub_state, frames;
    int calls;
    size_t steps_each;
  };
  const Case cases[] = {{2, 0x20, 32, 1}, {4, 0x30, 48, 0}, {4, 0x00, 256, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sub_state) << " " << int(c.frames));
    SetUp();
    rec(0x01) = 2;
    rec(0x02) = c.sub_state;
    rec(0x1A) = c.frames;
    int calls = 0;
    while (rec(0x01) == 2 && calls < 300) {
      EXPECT_EQ(enter(bank_01_FB67_M1X1), 0u);
      calls++;
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(rec(0x02), 4);
    EXPECT_EQ(count(0x02D636), (size_t)c.calls);
    EXPECT_EQ(count(0x04B94A), c.steps_each * c.calls);
  }
}

// ---- Small-object type $2E ----------------------------------------------------------------------

// Direction bits, first Y speed and Y bounds for pattern 0 (bounds $FF80, $0040).
static void type_2e_tables(krvtest::Bank01HighTest &t) {
  t.rom_at(0x00DBBFu) = 0x00;
  t.rom_at(0x00DBC0u) = 0x03;
  const uint16_t words[] = {0xFF80, 0x0040, 0, 0, 0, 0, 0, 0, 0xFFF0, 0x0010};
  for (int i = 0; i < 10; i++) {
    t.rom_at(0x00DBC1u + 2 * i) = (uint8_t)words[i];
    t.rom_at(0x00DBC2u + 2 * i) = (uint8_t)(words[i] >> 8);
  }
}

TEST_F(Bank01Part0fTest, TypeFortySixSetUpRunsTheFirstActiveFrame) {
  struct Case {
    uint8_t pattern, attr, bits;
    uint16_t x, x_speed, y_speed;
    uint8_t cls;
  };
  // Down first: 8 px right then 4 left; up first: 8 left then 4 right. The first frame
  // finds the Y speed on its bound and only turns bit 1 over.
  const Case cases[] = {{0x00, 0x00, 0x02, 0x1004, 0xFFE0, 0xFF80, 0x02},
                        {0x01, 0x40, 0x01, 0x0FFC, 0x0020, 0x0040, 0x08}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pattern);
    SetUp();
    type_2e_tables(*this);
    rec(0x03) = c.pattern;
    rec(0x11) = c.attr;
    set_rec_word(0x05, 0x1000);
    set_rec_word(0x1A, 0x5555);
    set_rec_word(0x1E, 0x1900);
    ram(0x1901) = 2;
    EXPECT_EQ(enter(bank_01_FD2F_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, 0x08);
    EXPECT_EQ(rec(0x02), c.bits);
    EXPECT_EQ(rec_word(0x05), c.x);
    EXPECT_EQ(rec_word(0x1A), c.x_speed);
    EXPECT_EQ(rec_word(0x1C), c.y_speed);
    EXPECT_EQ(rec(0x12), c.cls);
    EXPECT_EQ(count(0x02D78E), 1u);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, TypeFortySixActiveFrames) {
  struct Case {
    const char *what;
    uint8_t partner_state, bits_in;
    uint16_t x_speed_in, y_speed_in;
    uint8_t bits;
    uint16_t x_speed, y_speed;
    bool deleted;
  };
  const Case cases[] = {
      {"partner in state 4", 4, 0x00, 0x0000, 0x0000, 0x00, 0x0000, 0x0000, true},
      {"X speed on $FF00 turns", 2, 0x00, 0xFF00, 0x0000, 0x01, 0xFF00, 0xFFF0, false},
      {"X speed on $0100 turns", 2, 0x01, 0x0100, 0x0000, 0x00, 0x0100, 0xFFF0, false},
      {"Y speed steps up", 2, 0x02, 0x0000, 0x0000, 0x02, 0xFFE0, 0x0010, false},
      {"Y speed on second bound", 2, 0x02, 0x0000, 0x0040, 0x00, 0xFFE0, 0x0040, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    type_2e_tables(*this);
    rec(0x01) = 2;
    rec(0x02) = c.bits_in;
    set_rec_word(0x05, 0x1000);
    set_rec_word(0x1A, c.x_speed_in);
    set_rec_word(0x1C, c.y_speed_in);
    set_rec_word(0x1E, 0x1900);
    ram(0x1901) = c.partner_state;
    EXPECT_EQ(enter(bank_01_FD2F_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), c.deleted ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.deleted ? 0u : 1u);
    EXPECT_EQ(rec_word(0x05), 0x0FFC);
    EXPECT_EQ(rec(0x02), c.bits);
    EXPECT_EQ(rec_word(0x1A), c.x_speed);
    EXPECT_EQ(rec_word(0x1C), c.y_speed);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Handler table T3a, slot 16 -----------------------------------------------------------------

TEST_F(Bank01Part0fTest, HandlerSlotSixteenSetUpClaimsOneInstance) {
  for (uint8_t taken : {0, 1}) {
    SCOPED_TRACE(taken);
    SetUp();
    ram(0x1F3F) = taken;
    set_ram_word(0x1E5D, 0x0900);
    EXPECT_EQ(enter(bank_01_FE64_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), taken ? 1u : 0u);
    EXPECT_EQ(ram(0x1F3F), 1);
    EXPECT_EQ(rec(0x00), taken ? 0x00 : 0xFF);
    EXPECT_EQ(ram(0x08D0), taken ? 0 : 6);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, HandlerSlotSixteenEdgesFromTheCameraX) {
  struct Case {
    uint16_t camera_x;
    uint8_t left, right, b0001;
  };
  const Case cases[] = {{0x0000, 0xFF, 0x00, 0xAA}, {0x0800, 0xFF, 0x00, 0xAA}, {0x0801, 0xFF, 0xFF, 0xAA},
                        {0x08FF, 0x01, 0xFF, 0xAA}, {0x0900, 0x00, 0xFF, 0x00}, {0x0A60, 0x00, 0xFF, 0x00},
                        {0x0A61, 0x00, 0xFF, 0x00}, {0x0B5F, 0x00, 0x01, 0x00}, {0x0B60, 0xFF, 0x00, 0x00}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.camera_x);
    SetUp();
    rec(0x01) = 1;
    set_ram_word(0x1E5D, c.camera_x);
    ram(0x0001) = 0xAA;
    ram(0x0003) = 0xBB;
    ram(0x08D0) = 0xFC;
    EXPECT_EQ(enter(bank_01_FE64_M1X1), 0u);
    EXPECT_EQ(ram(0x0000), c.left);
    EXPECT_EQ(ram(0x0002), c.right);
    EXPECT_EQ(ram(0x0001), c.b0001);
    EXPECT_EQ(ram(0x0003), 0xBB);
    EXPECT_EQ(ram(0x0960), c.left);
    EXPECT_EQ(ram(0x0961), c.right);
    EXPECT_EQ(ram(0x08D0), 0x02);
    const uint8_t entry[] = {0x41, 0x26, 0x02, 0x09, 0x00, 0x00};
    for (int i = 0; i < 6; i++) EXPECT_EQ(ram(0x08D1 + 0xFC + i), entry[i]);
    EXPECT_EQ(rec(0x01), 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank01Part0fTest, HandlerSlotSixteenRowTableFromTheCameraY) {
  struct Case {
    uint16_t camera_y;
    uint8_t c0, c1, c2, b095b;
    uint16_t w1;
  };
  const Case cases[] = {
      {0x00E0, 0x7F, 0x00, 0x60, 0x00, 0x090E},  // v = $80
      {0x0070, 0x7F, 0x70, 0xF0, 0x00, 0x090E},  // v = $F0
      {0x015F, 0x00, 0x7F, 0x60, 0x00, 0x0910},  // v = $01
      {0x0100, 0x5F, 0x7F, 0x01, 0x00, 0x0910},  // v = $60
      {0x0160, 0xFF, 0xE1, 0x00, 0xAA, 0x0910},  // v = $00
      {0x00FE, 0x61, 0x7F, 0x00, 0xAA, 0x0910},  // v = $62
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.camera_y);
    SetUp();
    set_ram_word(0x1E60, c.camera_y);
    ram(0x095B) = 0xAA;
    set_ram_word(0x095E, 0x1234);
    EXPECT_EQ(enter(bank_01_FEC9_M1X1, 2), 0u);
    EXPECT_EQ(ram(0x0952), c.c0);
    EXPECT_EQ(ram(0x0955), c.c1);
    EXPECT_EQ(ram(0x0958), c.c2);
    EXPECT_EQ(ram(0x095B), c.b095b);
    EXPECT_EQ(ram_word(0x0953), 0x090E);
    EXPECT_EQ(ram_word(0x0956), c.w1);
    EXPECT_EQ(ram_word(0x0959), 0x0910);
    EXPECT_EQ(ram_word(0x095E), 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Small-object type $31 ----------------------------------------------------------------------

TEST_F(Bank01Part0fTest, TypeFortyNineSetUpAndLife) {
  for (uint8_t sub_type : {0x00, 0x03}) {
    SCOPED_TRACE(sub_type);
    SetUp();
    rec(0x0B) = sub_type;
    rec(0x11) = 0xFF;
    rec(0x18) = 9;
    set_rec_word(0x1A, 0x1234);
    EXPECT_EQ(enter(bank_01_FE20_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 1);
    EXPECT_EQ(rec(0x18), 0);
    EXPECT_EQ(rec(0x11), 0x74);
    EXPECT_EQ(rec_word(0x1A), 0);
    EXPECT_EQ(rec_word(0x1E), sub_type ? 0x0008 : 0x0010);
    EXPECT_EQ(rec(0x16), 0x17);
    ASSERT_EQ(count(0x04B967), 1u);
    EXPECT_EQ(calls_to(0x04B967)[0].a & 0xFF, sub_type);
    EXPECT_EQ(count(0x02D736) + count(0x02D636) + count(0x04B94A), 0u);
  }
  for (uint8_t frame_no : {0x05, 0x80}) {
    SCOPED_TRACE(frame_no);
    SetUp();
    rec(0x01) = 1;
    rec(0x0F) = frame_no;
    EXPECT_EQ(enter(bank_01_FE20_M1X1), 0u);
    EXPECT_EQ(count(0x02D928), frame_no >> 7);
    EXPECT_EQ(count(0x04B94A), 1u - (frame_no >> 7));
    EXPECT_EQ(count(0x02D736), 1u - (frame_no >> 7));
    EXPECT_EQ(count(0x02D636), 1u - (frame_no >> 7));
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

}  // namespace
