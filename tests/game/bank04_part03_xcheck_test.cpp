// Effects tests of the player states of $04:9800-$04:9FFF built from what they do
// ($50, $61, $40, $47, 13, 18 to 21), entered through their state handlers; state 13's
// sound set runs the real upload by table and state 21 the real fire routine.
#include <gtest/gtest.h>

#include <vector>

#include "console/apu.h"
#include "game/bank04_part03.h"
#include "runtime/rtl_audio.h"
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

// State 13, step 3: the sound set $24 through the real upload by table $00:84BC, whose
// lookup tables lie at $8077 and $8087 of the data bank (bank $00 here, so that the
// sound ports are on the bus too). The step is entered through its handler, which leaves
// X = +$03 = 6: with no final number for $24, a fallback 6 equal to the last number
// uploaded ($7E:FFFD) becomes the sound request $FB.
TEST_F(Bank04Part03XcheckTest, StateThirteenUploadsTheSoundSetInTheLongVariant) {
  struct Case {
    const char *name;
    uint8_t b1f39, b1faf, b1fae, b1fd5, lock;
    bool uploads;
  };
  const Case cases[] = {
      {"$1F39 = 0 fails", 0, 0, 0x0A, 0, 0, false},
      {"$1FAF = 5 fails", 1, 5, 0x0A, 0, 0, false},
      {"$1FAE = $0C fails though at least 9", 1, 0, 0x0C, 0, 0, false},
      {"$1FAE = 9 holds", 1, 0, 0x09, 1, 0, true},
      {"$1FAE = 10 holds whatever $1FD5", 1, 0, 0x0A, 0xFF, 0, true},
      {"$1FAE below 9 with $1FD5 = 0 holds", 1, 0, 0x08, 0, 0, true},
      {"$1FAE below 9 with $1FD5 set fails", 1, 0, 0x08, 1, 0, false},
      {"holds, upload locked by $1FB2", 1, 0, 0x0A, 0, 0x02, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x1F39) = c.b1f39, ram(0x1FAF) = c.b1faf, ram(0x1FAE) = c.b1fae, ram(0x1FD5) = c.b1fd5;
    ram(0x1FB2) = c.lock;
    g_cpu.DB = 0x00;
    set_rom(0x008077 + 0x24, {3});  // list index of $24
    set_rom(0x008087 + 3, {0});     // no final number
    ram(0xFFFD) = 6;
    field(0x02) = 0x1A, field(0x03) = 6;
    EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
    EXPECT_EQ(field(0x03), 8);
    EXPECT_EQ(ram(0x09A2), c.uploads ? 0xFB : 0);
    EXPECT_EQ(ram(0x09A3), 0);
    EXPECT_EQ(ram(0x09D3), c.uploads ? 2 : 0);
    EXPECT_EQ(ram(0xFFFD), 6);
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_TRUE(krvtest::g_stub_calls.empty());
  }
}

TEST_F(Bank04Part03XcheckTest, StateThirteenSoundSetReachesTheSoundUnit) {
  // The sound unit keeps no time until the CPU first writes a port.
  RtlEnableExtendedFrameTiming();
  rtl_apu_frame_start();
  cpu_write8(&g_cpu, 0x00, 0x2143, 0x00);
  // $24: list index 3, final number 1, nothing sent before it; upload 1 is read from
  // $0A:8000 (offset $8000, bank base 1) and puts three bytes at $5000 of sound RAM.
  g_cpu.DB = 0x00;
  set_rom(0x008077 + 0x24, {3});
  set_rom(0x008087 + 3, {1, 0xFF});
  set_rom(0x098003, {0x00, 0x80, 0x01});
  set_rom(0x0A8000, {0x03, 0x00, 0x00, 0x50, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x04});
  for (int i = 0; i < 32; i++) ram(0x09A2 + i) = 0xEE;
  ram(0x09D3) = 8, ram(0x09D4) = 6;
  ram(0xFFFE) = 0;  // what port 2 reads while the boot ROM waits
  ram(0x1F39) = 1, ram(0x1FAE) = 0x0A;
  field(0x02) = 0x1A, field(0x03) = 6;
  EXPECT_EQ(jsr(bank_04_9CFD_M1X1), 0u);
  const uint8_t *sound = console->snes->apu->sound_ram;
  EXPECT_EQ(sound[0x5000], 1);
  EXPECT_EQ(sound[0x5001], 2);
  EXPECT_EQ(sound[0x5002], 3);
  EXPECT_EQ(ram(0xFFFD), 1);
  EXPECT_EQ(ram(0xFFFE), 1);
  for (int i = 0; i < 32; i++) EXPECT_EQ(ram(0x09A2 + i), 0) << i;
  EXPECT_EQ(ram(0x09D3), 0);
  EXPECT_EQ(ram(0x09D4), 0);
  EXPECT_EQ(field(0x03), 8);
  EXPECT_EQ(g_cpu.D, 0x09D8);
  EXPECT_EQ(g_cpu.m, 1);
  EXPECT_EQ(g_cpu.x, 1);
}

// State 21 with the terrain probe, the motion and speed services stubbed; the facing
// $04:A62A, the fire routine $04:A407 and the state setters run for real.
class Bank04Part03StateTwentyOneTest : public Bank04Part03XcheckTest {
 public:
  uint8_t upper = 0, lower = 1, foot = 0;  // the terrain under each probe point
  std::vector<uint8_t> probes;             // +$2A at each probe
  void SetUp() override {
    Bank04Part03XcheckTest::SetUp();
    probes.clear();
    stub(0x04B900, 2, [this](CpuState *cpu) {
      field(0x02) = (uint8_t)cpu->A;
      field(0x03) = 0;
    });
    // The probe leaves the flags as its bit-4 test left them: Z set, N clear.
    stub(0x04B5AD, 2, [this](CpuState *cpu) {
      const uint8_t dy = field(0x2A);
      probes.push_back(dy);
      const uint8_t code = dy == 0xEA ? upper : dy == 0x10 ? foot : lower;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | code);
      cpu->z = 1, cpu->n = 0;
    });
    stub(0x04AF67, 2, [this](CpuState *) {
      set_field_word(0x1A, 0x0567);
      set_field_word(0x1C, 0x1234);
      field(0x1E) = 0x30;
    });
    for (uint32_t pc : {0x04B905u, 0x04B867u}) stub(pc, 2);
  }
};

TEST_F(Bank04Part03StateTwentyOneTest, ProbesSpeedsAndExits) {
  struct Case {
    const char *name;
    uint8_t step, b37, b3b, b6, b50;
    uint16_t fd1;
    uint8_t upper, lower, foot;
    uint8_t state;  // +$02 afterwards
    uint16_t yspeed;
    std::vector<uint8_t> probes;  // +$2A at each probe
    bool moved, stepped;
    std::vector<uint8_t> animations;
  };
  const Case cases[] = {
      {"first frame", 0, 0x00, 0, 0, 0x00, 0, 0, 1, 0, 0x2A, 0, {0x00, 0x10}, false, false, {0x39, 0x79}},
      {"up with room above", 1, 0x08, 0, 0, 0x80, 0, 0x32, 1, 0, 0x2A, 0x0178, {0xEA, 0x00, 0x10}, true, true, {}},
      {"up blocked at $33", 1, 0x08, 0, 0, 0x80, 0, 0x33, 1, 0, 0x2A, 0, {0xEA, 0x00, 0x10}, false, false, {}},
      {"down", 1, 0x04, 0, 0, 0x80, 0, 0, 1, 0, 0x2A, 0xFE88, {0x00, 0x10}, true, true, {}},
      {"both bits, room: down", 1, 0x0C, 0, 0, 0x80, 0, 0x00, 1, 0, 0x2A, 0xFE88, {0xEA, 0x00, 0x10}, true, true, {}},
      {"both bits blocked", 1, 0x0C, 0, 0, 0x80, 0, 0x40, 1, 0, 0x2A, 0, {0xEA, 0x00, 0x10}, false, false, {}},
      {"down doubled", 1, 0x04, 0, 0, 0x80, 0x000A, 0, 1, 0, 0x2A, 0xFD10, {0x00, 0x10}, true, true, {}},
      {"up doubled", 1, 0x08, 0, 0, 0x80, 0x800A, 0, 1, 0, 0x2A, 0x02F0, {0xEA, 0x00, 0x10}, true, true, {}},
      {"one bit of $1FD1: single", 1, 0x04, 0, 0, 0x80, 0x0008, 0, 1, 0, 0x2A, 0xFE88, {0x00, 0x10}, true, true, {}},
      {"blocked, doubled: 0", 1, 0x08, 0, 0, 0x80, 0x000A, 0x33, 1, 0, 0x2A, 0, {0xEA, 0x00, 0x10}, false, false, {}},
      {"+$B6 lowers the probe", 1, 0x04, 0, 1, 0x80, 0, 0, 1, 0, 0x2A, 0xFE88, {0x04, 0x10}, true, true, {}},
      {"nothing below: state 4", 1, 0x04, 0, 0, 0x80, 0, 0, 0, 0, 0x08, 0xFE88, {0x00}, false, false, {}},
      {"$13 going up: state 19", 1, 0x08, 0, 0, 0x80, 0, 0, 0x13, 0, 0x26, 0x0178, {0xEA, 0x00}, false, false, {}},
      {"$13 going down goes on", 1, 0x04, 0, 0, 0x80, 0, 0, 0x13, 0, 0x2A, 0xFE88, {0x00, 0x10}, true, true, {}},
      {"bit 7 of +$3B: state 4", 1, 0x04, 0x80, 0, 0x80, 0, 0, 1, 0, 0x08, 0xFE88, {0x00}, false, false, {}},
      {"$3B at the foot: state 0", 1, 0x04, 0, 0, 0x80, 0, 0, 1, 0x3B, 0x00, 0xFE88, {0x00, 0x10}, false, false, {}},
      {"countdown running: no motion", 1, 0x04, 0, 0, 0x05, 0, 0, 1, 0, 0x2A, 0xFE88, {0x00, 0x10}, false, true, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    upper = c.upper, lower = c.lower, foot = c.foot;
    field(0x02) = 0x2A, field(0x03) = c.step, field(0x37) = c.b37, field(0x3B) = c.b3b, field(0xB6) = c.b6;
    field(0x50) = c.b50, field(0x29) = 7, field(0x64) = 5, field(0x6F) = 0x10, field(0x2F) = 3, field(0x55) = 4;
    field(0x5E) = field(0x2B) = field(0x2C) = 9;
    set_ram_word(0x1FD1, c.fd1);
    EXPECT_EQ(jsr(bank_04_9F51_M1X1), 0u);
    EXPECT_EQ(field(0x02), c.state);
    EXPECT_EQ(field_word(0x1C), c.yspeed);
    EXPECT_EQ(probes, c.probes);
    EXPECT_EQ(field(0x29), c.b37 & 0x08 ? 0 : 7);  // the lower probes keep +$29
    EXPECT_EQ(count(0x04B867), c.moved ? 1u : 0u);
    EXPECT_EQ(count(0x04B8FB), c.stepped ? 1u : 0u);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.animations);
    const bool first = c.step == 0, left = c.state != 0x2A;
    EXPECT_EQ(field(0x03), left ? 0 : 1);
    EXPECT_EQ(field(0x64), c.state == 0x08 || c.state == 0x00 ? 0 : first ? 6 : 5);
    EXPECT_EQ(field(0x2F), c.state == 0x08 ? 8 : c.state == 0x00 ? 0 : 3);
    EXPECT_EQ(field(0x55), c.state == 0x00 ? 0 : 4);
    EXPECT_EQ(count(0x04AF67), first ? 1u : 0u);
    EXPECT_EQ(count(0x04B905), first ? 1u : 0u);
    EXPECT_EQ(field(0x5E), first ? 0 : 9);
    EXPECT_EQ(field(0x2B) | field(0x2C), first ? 0 : 9);
    if (first) {
      EXPECT_EQ(field_word(0x1A), 0x0567);  // the loaded X speed stays, the Y speed does not
      EXPECT_EQ(field(0x1E), 0x30);
    }
    EXPECT_EQ(field(0x50), c.b50 & 0x80 ? c.b50 : (uint8_t)(c.b50 - 1));
    EXPECT_EQ(field(0x6F), !left && !(c.b50 & 0x80) && c.b50 == 0 ? 0x50 : 0x10);
    EXPECT_EQ(ram(0x0000), 0);  // no fire request: no call of the fire routine
  }
}

TEST_F(Bank04Part03StateTwentyOneTest, FireRequestsTurnAndCallTheFireRoutine) {
  struct Case {
    const char *name;
    uint8_t b59, b3b, b37;
    bool fires;
    uint8_t facing;
  };
  const Case cases[] = {
      {"no request", 0, 0x00, 0x05, false, 0x41},
      {"+$59 set, facing by bit 0", 1, 0x00, 0x05, true, 0x40},
      {"bit 6 of +$3B, facing by bit 1", 0, 0x40, 0x06, true, 0x00},
      {"request without a facing bit", 2, 0x00, 0x04, true, 0x41},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x2A, field(0x03) = 1, field(0x50) = 0x80, field(0x69) = 0x41;
    field(0x59) = c.b59, field(0x3B) = c.b3b, field(0x37) = c.b37;
    field(0xAC) = 0x20;  // the fire routine refuses at its first gate
    EXPECT_EQ(jsr(bank_04_9F51_M1X1), 0u);
    EXPECT_EQ(field(0x69), c.facing);
    EXPECT_EQ(ram(0x0000), c.fires ? 0x29 : 0);  // the fire routine's animation number
    EXPECT_EQ(field(0x59), 0);
    EXPECT_EQ(field_word(0x1C), 0xFE88);  // the frame goes on
    EXPECT_EQ(count(0x04B867), 1u);
  }
}

}  // namespace
