// Effects tests of the first steps of the player states $50, $61, $40 and $47 of
// $04:9800-$04:9FFF, entered through their state handlers.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank04_part03.h"
#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part03XcheckTest : public krvtest::Bank04Part0204Test {
 public:
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    g_cpu.DB = 0x7E;
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04B900u, 0x04B645u}) stub(pc, 2);
  }
  size_t count(uint32_t pc24) const { return calls_to(pc24).size(); }
};

TEST_F(Bank04Part03XcheckTest, StateFiftySteps) {
  // Step 0 sets the counters and animation $5C; steps 2-10 step the animation; 12 does nothing.
  for (uint8_t step = 0; step <= 12; step += 2) {
    SCOPED_TRACE(step);
    SetUp();
    field(0x02) = 0x50, field(0x03) = step, field(0x30) = field(0x64) = field(0x7D) = 9;
    EXPECT_EQ(jsr(bank_04_9827_M1X1), 0u);
    EXPECT_EQ(field(0x03), step == 0 ? 2 : step);
    uint8_t counters = step == 0 ? 2 : 9;
    EXPECT_EQ(field(0x30), counters);
    EXPECT_EQ(field(0x64), counters);
    EXPECT_EQ(field(0x7D), counters);
    EXPECT_EQ(a_of_calls(0x04B8F4), step == 0 ? std::vector<uint8_t>{0x5C} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04B8FB), step >= 2 && step <= 10 ? 1u : 0u);
  }
}

TEST_F(Bank04Part03XcheckTest, StateSixtyOneHandsOverToStateTwentyEight) {
  field(0x02) = 0x61, field(0x2F) = 8;
  EXPECT_EQ(jsr(bank_04_9859_M1X1), 0u);
  EXPECT_EQ(field(0x2F), 0);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x50});
  EXPECT_EQ(a_of_calls(0x04B900), std::vector<uint8_t>{0x1C});
}

TEST_F(Bank04Part03XcheckTest, StateFortyFirstStep) {
  struct Case {
    const char *name;
    uint8_t flags, offset, anim, flags_after;
  };
  const Case cases[] = {
      {"plain", 0x00, 0x00, 0x49, 0x00},
      {"request bit taken", 0x02, 0x00, 0x3D, 0x00},
      {"offset added", 0x06, 0x03, 0x40, 0x04},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x40, field(0x03) = 0, field(0x7E) = 0x80, field(0x64) = 5, field(0x1E) = 0;
    field(0x87) = c.flags, field(0x90) = c.offset, field(0xA5) = 0xFF;
    EXPECT_EQ(jsr(bank_04_99F4_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x7E), 0x81);
    EXPECT_EQ(field(0x64), 0);
    EXPECT_EQ(field(0x1E), 0x40);
    EXPECT_EQ(field(0x87), c.flags_after);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{c.anim});
    EXPECT_EQ(field(0xA5), 0xF7);
    EXPECT_EQ(field(0x90), 0);
  }
}

TEST_F(Bank04Part03XcheckTest, StateFortySevenFirstStep) {
  struct Case {
    uint8_t look, offset;
    uint8_t pair_lo, pair_hi, anim;
  };
  const Case cases[] = {{0x00, 0x00, 0x34, 0xD3, 0x0E}, {0x02, 0x00, 0x47, 0xDB, 0x0E}, {0x00, 0x05, 0x34, 0xD3, 0x13}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.look) << "/" << int(c.offset));
    SetUp();
    field(0x02) = 0x47, field(0x03) = 0, field(0x64) = 5, field(0xB6) = c.look, field(0x90) = c.offset;
    EXPECT_EQ(jsr(bank_04_9B2F_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x64), 0);
    EXPECT_EQ(field(0x1E), 0x40);
    EXPECT_EQ(field(0x31), c.pair_lo);
    EXPECT_EQ(field(0x32), c.pair_hi);
    EXPECT_EQ(count(0x04B645), 1u);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{c.anim});
    EXPECT_EQ(field(0x90), 0);
    EXPECT_EQ(ram(0x1F44), 7);
  }
}

TEST_F(Bank04Part03XcheckTest, StateThirteenFirstStep) {
  struct Case {
    const char *name;
    uint8_t contact, stage, facing;
    uint16_t x;
    uint8_t step, facing_after;
    uint16_t xspeed;
  };
  const Case cases[] = {
      {"in the air: falls", 0x00, 3, 0x40, 0x0200, 2, 0x40, 0x1111},
      {"ground, stage 0 keeps the facing right", 0x04, 0, 0x40, 0x0100, 4, 0x40, 0x0178},
      {"ground, stage 0 keeps the facing left", 0x04, 0, 0x00, 0x0300, 4, 0x00, 0xFE88},
      {"ground, left half faces right", 0x04, 3, 0x00, 0x017F, 4, 0x40, 0x0178},
      {"ground, centre faces left", 0x04, 3, 0x40, 0x0180, 4, 0x00, 0xFE88},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x04B6D6u, 0x04AF67u}) stub(pc, 2);
    set_ram_word(0x1E60, 0x0345);
    set_ram_word(0x1E5D, 0x0100);
    ram(0x1FAE) = c.stage;
    field(0x02) = 0x13, field(0x03) = 0, field(0x5E) = c.contact, field(0x69) = c.facing, field(0x30) = 1;
    field(0x5B) = 7;
    set_field_word(0x05, c.x);
    set_field_word(0x1A, 0x1111);
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(ram_word(0x1E78), 0x0345);
    EXPECT_EQ(ram_word(0x1E7E), 0x0345);
    EXPECT_EQ(ram_word(0x1E80), 0xFFE0);
    EXPECT_EQ(ram_word(0x1E84), 0xFFE0);
    EXPECT_EQ(ram_word(0x1E82), 0x0120);
    EXPECT_EQ(ram_word(0x1E86), 0x0120);
    EXPECT_EQ(field(0x30), 2);
    EXPECT_EQ(count(0x04B6D6), 1u);
    EXPECT_EQ(ram(0x09A2), 0x03);  // sound request 3 in the ring
    EXPECT_EQ(field(0x5B), 0);
    EXPECT_EQ(field(0x69), c.facing_after);
    EXPECT_EQ(field_word(0x1A), c.xspeed);
    EXPECT_EQ(count(0x04AF67), c.contact ? 0u : 1u);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.contact ? std::vector<uint8_t>{} : std::vector<uint8_t>{0x57});
  }
}

TEST_F(Bank04Part03XcheckTest, StateThirteenFallAndPauseChoice) {
  // Step 2: falls until the terrain reports contact, then step 0 again.
  for (uint8_t terrain : {0x00, 0x04}) {
    SCOPED_TRACE(terrain);
    SetUp();
    stub(0x04B86C, 2);
    field(0x02) = 0x13, field(0x03) = 2, field(0x2B) = terrain, field(0x2F) = 8;
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field(0x03), terrain ? 0 : 2);
    EXPECT_EQ(field(0x2F), terrain ? 0 : 8);
    EXPECT_EQ(count(0x04B86C), terrain ? 0u : 1u);
  }
  // Step 4: the long pause only in the long variant.
  struct Case {
    const char *name;
    uint8_t flag, area, stage, cleared;
    uint16_t pause;
  };
  const Case cases[] = {
      {"flag clear", 0, 0, 3, 0, 0x0020},
      {"long variant", 1, 0, 3, 0, 0x00F8},
      {"area 5", 1, 5, 3, 0, 0x0020},
      {"stage $0C", 1, 0, 0x0C, 0, 0x0020},
      {"early stage already cleared", 1, 0, 8, 1, 0x0020},
      {"stage 9 cleared or not", 1, 0, 9, 1, 0x00F8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1F39) = c.flag, ram(0x1FAF) = c.area, ram(0x1FAE) = c.stage, ram(0x1FD5) = c.cleared;
    field(0x02) = 0x13, field(0x03) = 4;
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field(0x03), 6);
    EXPECT_EQ(field_word(0x8B), c.pause);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x50});
  }
}

TEST_F(Bank04Part03XcheckTest, StateThirteenLongAnimationAndRise) {
  struct Case {
    const char *name;
    uint8_t step, flags;
    uint8_t step_after;
    bool sound, spawned, animated, restarted;
    uint8_t sound_code;
  };
  const Case cases[] = {
      {"step $0A plain frame", 0x0A, 0x00, 0x0A, false, false, true, false, 0},
      {"step $0A marked frame", 0x0A, 0x01, 0x0A, true, true, true, false, 0x1D},
      {"step $0C running", 0x0C, 0x00, 0x0C, false, false, true, false, 0},
      {"step $0C end: straight up", 0x0C, 0x80, 0x0E, true, false, true, true, 0x11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04B127, 2);
    field(0x02) = 0x13, field(0x03) = c.step, field(0x0F) = c.flags, field(0x64) = 1;
    set_field_word(0x1A, 0x0123);
    set_field_word(0x1C, 0x0456);
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(ram(0x09A2), c.sound ? c.sound_code : 0);
    EXPECT_EQ(count(0x04B127), c.spawned ? 1u : 0u);
    EXPECT_EQ(count(0x04B8FB), c.animated ? 1u : 0u);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.restarted ? std::vector<uint8_t>{0x7D} : std::vector<uint8_t>{});
    EXPECT_EQ(field_word(0x1A), c.restarted ? 0 : 0x0123);
    EXPECT_EQ(field_word(0x1C), c.restarted ? 0x0AA6 : 0x0456);
    EXPECT_EQ(field(0x64), c.restarted ? 2 : 1);
  }
}

TEST_F(Bank04Part03XcheckTest, StateEighteenAlignsToTheColumnMiddle) {
  struct Case {
    const char *name;
    uint8_t offset;
    uint16_t x, x_after;
  };
  const Case cases[] = {
      {"no offset", 0x00, 0x0123, 0x0128},
      {"positive offset", 0x10, 0x0123, 0x0138},
      {"negative offset", 0xF0, 0x0123, 0x0118},
      {"negative across a column", 0xFC, 0x0121, 0x0118},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x18, field(0x03) = 0, field(0x86) = c.offset, field(0x87) = 0x55, field(0x50) = 3;
    field(0x0F) = 0;
    set_field_word(0x05, c.x);
    set_field_word(0x79, 0x1234);
    EXPECT_EQ(jsr(bank_04_9E9D_M1X1), 0u);
    EXPECT_EQ(field(0x03), 1);
    EXPECT_EQ(field_word(0x05), c.x_after);
    EXPECT_EQ(field_word(0x79), 0);
    EXPECT_EQ(field(0x50), 0xFF);  // cleared, then the pose tail of the same frame restarts its count
    EXPECT_EQ(a_of_calls(0x04B8F4).at(0), 0x76);
    EXPECT_TRUE(calls_to(0x04B900).empty());
  }
  // At the animation's end the state kept in +$4E.
  SetUp();
  field(0x02) = 0x18, field(0x03) = 1, field(0x0F) = 0x80, field(0x4E) = 0x22;
  EXPECT_EQ(jsr(bank_04_9E9D_M1X1), 0u);
  EXPECT_EQ(a_of_calls(0x04B900), std::vector<uint8_t>{0x22});
}

TEST_F(Bank04Part03XcheckTest, StateNineteenRisesFourFramesThenEnds) {
  stub(0x04B867, 2);
  field(0x02) = 0x19, field(0x03) = 0, field(0x50) = 3, field(0x0F) = 0;
  set_field_word(0x08, 0x0234);
  EXPECT_EQ(jsr(bank_04_9EDD_M1X1), 0u);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(field_word(0x08), 0x0229);  // row $0230, 7 up
  EXPECT_EQ(field_word(0x1C), 0x0200);
  EXPECT_EQ(field(0x50), 0);
  EXPECT_EQ(field(0x4E), 3);
  EXPECT_EQ(a_of_calls(0x04B8F4).at(0), 0x77);
  for (int frame = 2; frame <= 4; frame++) EXPECT_EQ(jsr(bank_04_9EDD_M1X1), 0u);
  EXPECT_EQ(count(0x04B867), 4u);
  EXPECT_EQ(field(0x4E), 0);
  EXPECT_EQ(field_word(0x1C), 0x0200);
  // The rise over: speed 0; the state ends with the animation.
  EXPECT_EQ(jsr(bank_04_9EDD_M1X1), 0u);
  EXPECT_EQ(field_word(0x1C), 0);
  EXPECT_EQ(count(0x04B867), 4u);
  EXPECT_EQ(field(0x02), 0x19);
  field(0x0F) = 0x80, field(0x64) = 2;
  EXPECT_EQ(jsr(bank_04_9EDD_M1X1), 0u);
  EXPECT_EQ(field(0x64), 0);
  EXPECT_EQ(field(0x02), 0);
}

TEST_F(Bank04Part03XcheckTest, StateTwentyFirstFrameAlignsToTheColumn) {
  struct Case {
    uint16_t x, x_after;
  };
  const Case cases[] = {{0x0120, 0x0128}, {0x012F, 0x0128}, {0x0000, 0x0008}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    stub(0x04A8BA, 2);
    field(0x02) = 0x20, field(0x03) = 0, field(0x0F) = 0, field(0x50) = 0x80;
    set_field_word(0x05, c.x);
    set_field_word(0x08, 0x0100);
    EXPECT_EQ(jsr(bank_04_9F1C_M1X1), 0u);
    EXPECT_EQ(field(0x03), 1);
    EXPECT_EQ(field_word(0x05), c.x_after);
    EXPECT_EQ(field_word(0x08), 0x0100);
    EXPECT_EQ(a_of_calls(0x04B8F4).at(0), 0x78);
    EXPECT_TRUE(calls_to(0x04A8BA).empty());
  }
}

TEST_F(Bank04Part03XcheckTest, StateThirteenRisesOutOfView) {
  for (bool out : {false, true}) {
    SCOPED_TRACE(out);
    SetUp();
    stub(0x04B871, 2);
    set_ram_word(0x1E5D, 0x0700);
    set_ram_word(0x1E60, 0x0300);
    set_field_word(0x05, 0x0780);
    set_field_word(0x08, out ? 0x0100 : 0x0380);
    field(0x02) = 0x13, field(0x03) = 0x0E;
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(count(0x04B871), 1u);
    EXPECT_EQ(ram(0x1F36), out ? 0xFF : 0x00);
    EXPECT_EQ(a_of_calls(0x04B900), out ? std::vector<uint8_t>{0x18} : std::vector<uint8_t>{});
  }
}

}  // namespace
