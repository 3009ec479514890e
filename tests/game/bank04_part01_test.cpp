// Tests of the translated routines of $04:8800-$04:8FFF: the player's wall kick, wall
// slide, dash moves, follow-through poses, ascent, appearance switch and darkened-screen
// steps, and the shadow save/restore and weapon byte services of other objects.
#include "game/bank04_part01.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part00_01_fixture.h"

namespace {

using krvtest::Bank04PlayerTest;

class Bank04Part01Test : public Bank04PlayerTest {};

// ---- Shadow save and restore, weapon bytes -------------------------------------------------------

TEST_F(Bank04Part01Test, ShadowSaveAndRestore) {
  const uint16_t shadows[] = {0x00C8, 0x00C5, 0x1FA9, 0x00C9, 0x00CA, 0x00CB,
                              0x00CC, 0x00CD, 0x1FAC, 0x00C2, 0x00C6, 0x00C1};
  g_cpu.DB = 0x00;
  for (int i = 0; i < 12; i++) ram(shadows[i]) = (uint8_t)(0x10 + i);
  EXPECT_EQ(run_long(bank_04_8C7F_M1X1), 0u);
  for (int i = 0; i < 12; i++) EXPECT_EQ(ram(0x1CD40 + i), 0x10 + i) << i;
  // A save by $8C86 (16-bit index registers, kept) leaves the TM byte of the last full save.
  for (int i = 0; i < 12; i++) ram(shadows[i]) = (uint8_t)(0x30 + i);
  g_cpu.X = 0x1234;
  EXPECT_EQ(run_long(bank_04_8C86_M1X0, 1, 0), 0u);
  EXPECT_EQ(g_cpu.X, 0x1234);
  EXPECT_EQ(g_cpu.x, 0);
  for (int i = 0; i < 11; i++) EXPECT_EQ(ram(0x1CD40 + i), 0x30 + i) << i;
  EXPECT_EQ(ram(0x1CD4B), 0x1B);
  for (uint16_t a : shadows) ram(a) = 0;
  EXPECT_EQ(run_long(bank_04_8CD4_M1X1), 0u);
  for (int i = 0; i < 11; i++) EXPECT_EQ(ram(shadows[i]), 0x30 + i) << i;
  EXPECT_EQ(ram(0x00C1), 0x1B);
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank04Part01Test, WeaponBytesClearedWithEightBitRegistersOnReturn) {
  for (uint16_t a = 0x0A2F; a <= 0x0A90; a++) ram(a) = 0x5A;
  g_cpu.X = 0x1234;
  g_cpu.Y = 0xABCD;
  g_cpu.D = 0x1818;
  EXPECT_EQ(run_long(bank_04_8E81_M1X0, 1, 0), 0u);
  for (uint16_t a : {0x0A30, 0x0A31, 0x0A32, 0x0A33, 0x0A66, 0x0A67, 0x0A8F}) EXPECT_EQ(ram(a), 0) << a;
  for (uint16_t a : {0x0A2F, 0x0A34, 0x0A65, 0x0A68, 0x0A8E, 0x0A90}) EXPECT_EQ(ram(a), 0x5A) << a;
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.X, 0x34);
  EXPECT_EQ(g_cpu.Y, 0xCD);
}

// ---- Wall kick ----------------------------------------------------------------------------------

TEST_F(Bank04Part01Test, KickLaunchSpeedAwayFromTheFacedSide) {
  struct Case {
    const char *name;
    uint8_t facing, dash, bar;
    uint16_t speed, air;
    uint8_t fast;
  };
  const Case cases[] = {
      {"right, slow", 0x40, 0, 0, 0xFE88, 0x0178, 0},         {"right, fast", 0x40, 0x0C, 0, 0xFC8B, 0x0375, 0x10},
      {"left, slow", 0x00, 0, 0, 0x0178, 0x0178, 0},          {"left, fast", 0x00, 0x0C, 0, 0x0375, 0x0375, 0x10},
      {"fast kick barred", 0x40, 0x0C, 1, 0xFE88, 0x0178, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    field(0x02) = 0x10, field(0x03) = 2, field(0x4E) = 0, field(0x69) = c.facing, field(0x56) = c.dash;
    field(0x6C) = c.bar;
    EXPECT_EQ(run(bank_04_8837_M1X1), 0u);
    EXPECT_EQ(field(0x03), 4);
    EXPECT_EQ(field(0x4E), 8);
    EXPECT_EQ(field_word(0x1A), c.speed);
    EXPECT_EQ(field_word(0x5C), c.air);
    EXPECT_EQ(field(0x55), c.fast);
    EXPECT_EQ(field(0x69), c.facing);
    EXPECT_EQ(count(0x04AF67), 1u);  // the speed row was loaded
    EXPECT_EQ(count(0x04B86C) + count(0x04B8FB), 0u);
  }
}

TEST_F(Bank04Part01Test, KickFirstFrameAndNaturalEnd) {
  stub_near({0xB5FB});
  field(0x02) = 0x10, field(0x4F) = 0x40, field(0x36) = 0x80, field(0x11) = 0xC5, field(0x6F) = 0x50;
  field(0x50) = 0x80;
  EXPECT_EQ(run(bank_04_8837_M1X1), 0u);
  EXPECT_EQ(field(0x69), 0x40);
  EXPECT_EQ(field(0x56), 0x10);
  EXPECT_EQ(field(0x11), 0x45);
  EXPECT_EQ(field(0x4E), 3);  // step 2 ran in the same call
  EXPECT_EQ(field(0xAD), 0x72);
  EXPECT_EQ(count(0x04B5FB), 1u);
  // The eighth move ends the action: a rise while jump is held, else the fall.
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    fresh();
    field(0x02) = 0x10, field(0x03) = 4, field(0x4E) = 1, field(0x37) = held ? 0x80 : 0, field(0x6F) = 0x50;
    EXPECT_EQ(run(bank_04_8837_M1X1), 0u);
    EXPECT_EQ(field(0x02), held ? 6 : 8);
    EXPECT_EQ(field(0x03), held ? 2 : 0);
    if (held) EXPECT_EQ(field(0xAD), 0x53);
    EXPECT_EQ(count(0x04B86C), 0u);
  }
}

TEST_F(Bank04Part01Test, KickAgainDuringTheLaunch) {
  struct Case {
    const char *name;
    uint8_t contacts, guard, code;
    bool ceiling, wall;
    uint8_t state, timer;
  };
  const Case cases[] = {
      {"object contact", 0x80, 0, 0, false, false, 0x10, 5},  {"side block", 0x00, 0, 0x34, false, true, 0x10, 5},
      {"harmful block", 0x00, 0, 0x3E, false, true, 0x10, 5}, {"harmful, guarded", 0x00, 1, 0x3E, false, true, 0x10, 5},
      {"fatal block", 0x00, 0, 0x3F, false, true, 0x0C, 5},   {"fatal, guarded", 0x00, 1, 0x3F, false, true, 0x10, 5},
      {"no head room", 0x00, 0, 0x34, true, true, 0x10, 4},   {"no side block", 0x00, 0, 0x00, false, false, 0x10, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    answer_carry(0x04C988, c.ceiling);
    effects[0x04CA52] = [&c](CpuState *cpu) {
      cpu->c = c.wall;
      cpu->A = c.code;
      cpu->Y = 0x40;
    };
    field(0x02) = 0x10, field(0x03) = 4, field(0x4E) = 5, field(0x3B) = 0x80, field(0x2C) = c.contacts;
    field(0x8A) = c.guard, field(0x37) = 0x80;
    EXPECT_EQ(run(bank_04_8837_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    bool restarted = c.state == 0x10 && field(0x03) == 0;
    EXPECT_EQ(field(0x4E), c.timer);
    if (restarted) EXPECT_EQ(field(0x4F), c.contacts ? 0x40 : 0x00);
    if (c.contacts) EXPECT_EQ(field(0x81), 1);
    if (c.code == 0x3E && !c.guard) {
      EXPECT_EQ(field(0x03), 4);
      EXPECT_EQ(count(0x04D06F), 1u);
    }
  }
}

// ---- Wall slide ---------------------------------------------------------------------------------

TEST_F(Bank04Part01Test, SlideExits) {
  stub_near({0xB513, 0xB871, 0xB174});
  struct Case {
    const char *name;
    uint8_t pressed, contact, held, end, guard, code;
    uint8_t state;
    bool moved;
  };
  const Case cases[] = {
      {"jump kicks off even on the ground", 0x80, 0x05, 0x01, 0, 0, 0, 0x10, false},
      {"ground", 0x00, 0x05, 0x01, 0, 0, 0, 0x00, false},
      {"released", 0x00, 0x01, 0x00, 0, 0, 0, 0x08, false},
      {"end value $36", 0x00, 0x01, 0x01, 0x36, 0, 0, 0x08, false},
      {"harmful terrain", 0x00, 0x01, 0x01, 0, 0, 0x3E, 0x12, false},
      {"harmful terrain, guarded", 0x00, 0x01, 0x01, 0, 1, 0x3E, 0x12, true},
      {"fatal terrain", 0x00, 0x01, 0x01, 0, 0, 0x3F, 0x0C, false},
      {"sliding", 0x00, 0x01, 0x01, 0, 0, 0x12, 0x12, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xB513, 0xB871, 0xB174});
    answer_z(0x04B513, false, c.code);
    field(0x02) = 0x12, field(0x03) = 2, field(0x4E) = 0x40, field(0x3B) = c.pressed, field(0x5E) = c.contact;
    field(0x37) = c.held, field(0x2D) = c.end, field(0x8A) = c.guard, field(0x70) = 1;
    EXPECT_EQ(run(bank_04_8958_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(count(0x04B871), c.moved ? 1u : 0u);
    EXPECT_EQ(count(0x04A5D9), 1u);  // the pose steps in every frame
    if (c.state == 0x10) EXPECT_EQ(field(0x4F), 0x40);
    if (c.code == 0x3E && !c.guard) EXPECT_EQ(field(0x26), 2);
  }
}

TEST_F(Bank04Part01Test, SlideClingsThenSlidesAndLeavesDust) {
  stub_near({0xB513, 0xB871, 0xB174});
  stub_far({0x04BE35});
  effects[0x04B174] = [](CpuState *cpu) { cpu->z = 1; };
  effects[0x04BE35] = [](CpuState *cpu) { cpu->A = 0xFFFE; };
  effects[0x04AF67] = [this](CpuState *) { set_field_word(0x1C, 0xFE00); };
  answer_z(0x04B513, false, 0);
  field(0x02) = 0x12, field(0x69) = 0x40, field(0x37) = 0x01, field(0x5E) = 0x01, field(0x11) = 0xFF;
  set_field_word(0x05, 0x0100);
  set_field_word(0x08, 0x0080);
  for (int frame = 1; frame <= 9; frame++) {
    SCOPED_TRACE(frame);
    ram(0x09CC) = (uint8_t)(frame == 8 ? 4 : 1);
    EXPECT_EQ(run(bank_04_8958_M1X1), 0u);
    EXPECT_EQ(field_word(0x1C), frame < 9 ? 0 : 0xFE00);
    EXPECT_EQ(ram(0x1818), frame < 8 ? 0 : 1);  // the dust of frame 8
  }
  EXPECT_EQ(ram(0x1818 + 0x0A), 0x10);
  EXPECT_EQ(ram(0x1818 + 0x0B), 0x0D);
  EXPECT_EQ(ram(0x1818 + 0x11), 0x75);  // (+$11 with the facing $40) AND $F1, OR 4
  EXPECT_EQ(ram_word(0x1818 + 0x08), 0x008C);
  EXPECT_EQ(ram_word(0x1818 + 0x05), 0x010E);  // 12 to the facing side plus 2
  EXPECT_EQ(g_cpu.x, 1);
}

// ---- Dash moves and follow-through ------------------------------------------------------------

TEST_F(Bank04Part01Test, DashMovesAtMostThirtyThreeTimes) {
  stub_near({0xB42F, 0xB563, 0xB658, 0xB497});
  answer_z(0x04B563, false);
  field(0x02) = 0x14, field(0x5E) = 0x04, field(0x69) = 0x40, field(0x0F) = 0x40;
  int frames = 0;
  while (field(0x02) == 0x14 && frames < 40) {
    EXPECT_EQ(run(bank_04_8A29_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(count(0x04B862), 33u);
  EXPECT_EQ(count(0x04B497), 32u);
  EXPECT_EQ(field(0x02), 0x20);
  EXPECT_EQ(field(0x55), 0x10);
  EXPECT_EQ(count(0x04B42F), 33u);
}

TEST_F(Bank04Part01Test, AirDashEndsByTheGround) {
  stub_near({0xB563, 0xB658, 0xB497});
  struct Case {
    const char *name;
    uint8_t facing, contact, hold;
    uint16_t speed;
    uint8_t state;
    size_t moves;
  };
  const Case cases[] = {
      {"right, in the air", 0x40, 0x00, 1, 0x0375, 0x56, 17},
      {"left, on the ground", 0x00, 0x04, 1, 0xFC8B, 0x20, 17},
      {"facing contact", 0x40, 0x01, 1, 0x0375, 0x56, 0},
      {"hold released", 0x40, 0x00, 0, 0x0375, 0x56, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xB563, 0xB658, 0xB497});
    answer_z(0x04B563, c.hold == 0);
    field(0x02) = 0x54, field(0x69) = c.facing, field(0x5E) = c.contact;
    int frames = 0;
    while (field(0x02) == 0x54 && frames < 20) {
      EXPECT_EQ(run(bank_04_8AB6_M1X1), 0u);
      frames++;
    }
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field_word(0x1A), c.speed);
    EXPECT_EQ(count(0x04B862), c.moves);
    EXPECT_EQ(field(0x55), 0x40);
  }
}

TEST_F(Bank04Part01Test, FollowThroughExits) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t state, pressed, held;
    uint8_t exit_state;
    int frames;
  };
  const Case cases[] = {
      {"ground pose times out", bank_04_8B30_M1X1, 0x20, 0, 0, 0x00, 8},
      {"ground pose jump", bank_04_8B30_M1X1, 0x20, 0x80, 0, 0x06, 1},
      {"ground pose walk", bank_04_8B30_M1X1, 0x20, 0, 0x02, 0x04, 1},
      {"air pose times out", bank_04_8B7A_M1X1, 0x56, 0x80, 0, 0x08, 8},
      {"air pose direction", bank_04_8B7A_M1X1, 0x56, 0, 0x01, 0x08, 1},
      {"ascent pose times out", bank_04_8BCA_M1X1, 0x6A, 0, 0, 0x08, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_near({0xA68A});
    field(0x02) = c.state, field(0x3B) = c.pressed, field(0x37) = c.held, field(0x4F) = 9, field(0x50) = 0x80;
    int frames = 0;
    while (field(0x02) == c.state && frames < 10) {
      EXPECT_EQ(run(c.fn), 0u);
      frames++;
    }
    EXPECT_EQ(field(0x02), c.exit_state);
    EXPECT_EQ(frames, c.frames);
    if (c.exit_state == 0x08) EXPECT_EQ(field(0x87) & 0x04, 0x04);
    if (c.exit_state == 0x08 || c.exit_state == 0x00) EXPECT_EQ(field(0x4F), 0);
    if (c.state != 0x20) EXPECT_EQ(count(0x04B86C), (size_t)(c.frames - 1));
  }
}

TEST_F(Bank04Part01Test, AscentSpeedFromTheFrameTable) {
  stub_near({0xA68A, 0xB658, 0xB55A, 0xB867, 0xB497});
  answer_z(0x04B55A, false);
  for (int i = 0; i < 16; i++) set_ram_word(0xB346 + 2 * i, (uint16_t)(0x0100 + i));
  field(0x02) = 0x68, field(0x0F) = 0x05;
  EXPECT_EQ(run(bank_04_8C05_M1X1), 0u);
  EXPECT_EQ(field_word(0x1C), 0x0105);
  EXPECT_EQ(field_word(0x31), 0xD434);
  EXPECT_EQ(field(0x52), 0x1F);
  int frames = 1;
  while (field(0x02) == 0x68 && frames < 40) {
    EXPECT_EQ(run(bank_04_8C05_M1X1), 0u);
    frames++;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(count(0x04B867), 33u);
  EXPECT_EQ(field(0x02), 0x6A);
  // The ceiling ends it before any move; on the ground the end is state $20.
  fresh();
  stub_near({0xA68A, 0xB658, 0xB55A, 0xB867, 0xB497});
  field(0x02) = 0x68, field(0x5E) = 0x0C;
  EXPECT_EQ(run(bank_04_8C05_M1X1), 0u);
  EXPECT_EQ(field(0x02), 0x20);
  EXPECT_EQ(count(0x04B867), 0u);
  EXPECT_EQ(field(0x1D), 0xFF);
}

// ---- Appearance switch --------------------------------------------------------------------------

TEST_F(Bank04Part01Test, AppearanceInstalledAfterTheFirstAnimation) {
  stub_far({0x04DBA6});
  struct Case {
    const char *name;
    uint8_t index, request, hp, kept;
    uint8_t index_after, hp_after, kept_after, max_after;
  };
  const Case cases[] = {
      {"to the other appearance", 0x00, 0x02, 0x0A, 0x05, 0x02, 0x1C, 0x0A, 0x1C},
      {"back to appearance 0", 0x02, 0x00, 0x03, 0x0F, 0x00, 0x0F, 0x0F, 0x00},
      {"other bits count as non-zero", 0x01, 0x00, 0x08, 0x05, 0x01, 0x1C, 0x08, 0x1C},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub_far({0x04DBA6});
    field(0x02) = 0x76, field(0x03) = 2, field(0x0F) = 0x80, field(0xB6) = c.index, field(0x27) = c.hp;
    field(0xBD) = c.kept;
    ram(0x1FFF) = c.request;
    EXPECT_EQ(run(bank_04_8D6D_M1X1), 0u);
    EXPECT_EQ(field(0x03), 4);
    EXPECT_EQ(field(0x4E), 0x1E);
    EXPECT_EQ(field(0xB6), c.index_after);
    EXPECT_EQ(field(0x27), c.hp_after);
    EXPECT_EQ(field(0xBD), c.kept_after);
    EXPECT_EQ(ram(0x1FD2), c.max_after);
    EXPECT_EQ(count(0x04DBA6), c.index_after ? 0u : 1u);
  }
}

TEST_F(Bank04Part01Test, AppearanceMovesThePlayerFourPixels) {
  for (uint8_t index : {0x00, 0x02}) {
    SCOPED_TRACE(index);
    fresh();
    stub_near({0xB6D6});
    field(0x02) = 0x76, field(0x03) = 4, field(0x4E) = 1, field(0xB6) = index;
    set_field_word(0x08, 0x0100);
    EXPECT_EQ(run(bank_04_8D6D_M1X1), 0u);
    EXPECT_EQ(field(0x03), 6);
    EXPECT_EQ(field_word(0x08), index ? 0x00FC : 0x0104);
    EXPECT_EQ(field_word(0x24), index ? 0x00FB : 0x0103);
    EXPECT_EQ(field(0xAD), 0x7E);
  }
}

// ---- Darkened-screen sequence -----------------------------------------------------------------

TEST_F(Bank04Part01Test, DarkeningStopsAtTheStageLimit) {
  struct Case {
    uint8_t limit;
    int frames;
  };
  const Case cases[] = {{0x00, 1}, {0x01, 1}, {0x05, 5}, {0x81, 0x81}, {0x82, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.limit);
    fresh();
    ram(0x1FAE) = 3;
    ram(0xB0B3 + 3) = c.limit;
    field(0x02) = 0x78, field(0x03) = 0x10;
    int frames = 0;
    while (field(0x03) == 0x10 && frames < 300) {
      EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
      frames++;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(ram(0x00CB), (uint8_t)frames);
    EXPECT_EQ(ram(0x00CD), (uint8_t)frames);
    EXPECT_EQ(ram(0x1F22), 4);
  }
}

TEST_F(Bank04Part01Test, WaitFlickerAndFadeOut) {
  // A wait of N calls.
  field(0x02) = 0x78, field(0x03) = 0x02, field(0x4E) = 3;
  for (int i = 0; i < 3; i++) EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
  EXPECT_EQ(field(0x03), 0x04);
  // Flicker: target on even frames, the halved colour on odd ones; a press moves on.
  struct Case {
    uint8_t frame, pressed;
    uint16_t colour;
    uint8_t step;
  };
  const Case cases[] = {{0, 0, 0x7FFF, 0x1A}, {1, 0, 0x3FFF, 0x1A}, {1, 0x40, 0x3FFF, 0x1C}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.frame);
    fresh();
    field(0x02) = 0x78, field(0x03) = 0x1A, field(0x3B) = c.pressed;
    set_field_word(0x9A, 0x7FFF);
    set_field_word(0x8B, 0x3FFF);
    ram(0x09CC) = c.frame;
    EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
    EXPECT_EQ(ram_word(0x0302), c.colour);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(ram(0x00A1), 1);
  }
  // Step $1C runs on into the first fade-out step; black colour 1 ends it there.
  fresh();
  stub_near({0x919B});
  answer_z(0x04919B, true);
  ram(0x00C1) = 0x17;
  field(0x02) = 0x78, field(0x03) = 0x1C, field(0xBB) = 1, field(0xBC) = 1;
  set_field_word(0x9A, 0x1234);
  EXPECT_EQ(run(bank_04_8E9F_M1X1), 0u);
  EXPECT_EQ(ram_word(0x0302), 0x1234);
  EXPECT_EQ(field(0x03), 0x20);
  EXPECT_EQ(field(0x4E), 0x1E);
  EXPECT_EQ(ram(0x00C1), 0x13);
  EXPECT_EQ(field(0xBB) | field(0xBC), 0);
}

}  // namespace
