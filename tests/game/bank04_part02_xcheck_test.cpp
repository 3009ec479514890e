// Effects tests of the routines of $04:9000-$04:97FF built from what they do: the
// darkened-screen sequence's small-object spawners, the descent, defeat, drop-and-land
// steps and the scripted start sequence, some with the real motion step, fire routine,
// pose countdown, free-record finders, task start and colour-list load beneath them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bank04_part02.h"
#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part02XcheckTest : public krvtest::Bank04Part0204Test {
 public:
  static constexpr uint16_t kList = 0x1818;
  static constexpr int kRecords = 40;
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    g_cpu.DB = 0x7E;
  }
  uint16_t record(int i) const { return (uint16_t)(kList + 32 * i); }
  void fill_list(int used) {
    for (int i = 0; i < kRecords; i++) ram(record(i)) = i < used ? 1 : 0;
  }
};

TEST_F(Bank04Part02XcheckTest, RecordBesideThePlayer) {
  struct Case {
    const char *name;
    int used;  // records in use before the call
    uint8_t subtype;
    uint16_t link, x, y;
    uint8_t attributes;
  };
  const Case cases[] = {
      {"first free record", 0, 8, 0x0A93, 0x0100, 0x0080, 0xFF},
      {"after used ones", 5, 7, 0x0A94, 0x0010, 0x0005, 0x41},
      {"Y wraps below zero", 0, 9, 0x0A93, 0xFFFA, 0x0000, 0x00},
      {"list full", kRecords, 8, 0x0A93, 0x0100, 0x0080, 0x70},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill_list(c.used);
    field(0x11) = c.attributes;
    set_field_word(0x05, c.x);
    set_field_word(0x08, c.y);
    if (c.used < kRecords) ram(record(c.used) + 0x1F) = 0x5A;  // kept
    widths(1, 0);
    g_cpu.A = c.subtype;
    g_cpu.Y = c.link;
    EXPECT_EQ(jsr(bank_04_909A_M1X0), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram_word(0x0002), c.link);
    EXPECT_EQ(ram(0x0000), c.subtype);
    if (c.used == kRecords) {
      for (int i = 0; i < kRecords; i++) EXPECT_EQ(ram(record(i)), 1);
      continue;
    }
    uint16_t r = record(c.used);
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x01), 0);
    EXPECT_EQ(ram(r + 0x02), 0x1E);
    EXPECT_EQ(ram(r + 0x03), 0x1E);
    EXPECT_EQ(ram_word(r + 0x05), (uint16_t)(c.x + 10));
    EXPECT_EQ(ram_word(r + 0x08), (uint16_t)(c.y - 13));
    EXPECT_EQ(ram(r + 0x0A), 0x10);
    EXPECT_EQ(ram(r + 0x0B), c.subtype);
    EXPECT_EQ(ram_word(r + 0x0C), c.link);
    EXPECT_EQ(ram(r + 0x11), c.attributes & 0x70);
    EXPECT_EQ(ram(r + 0x18), 0x30);
    EXPECT_EQ(ram(r + 0x1F), 0x5A);
    EXPECT_EQ(ram(record(c.used + 1)), 0);  // one record only
  }
}

TEST_F(Bank04Part02XcheckTest, StageMarkersFromTheCamera) {
  struct Entry {
    uint8_t x, y, subtype;
    uint16_t flag;
    uint8_t mask;
  };
  struct Case {
    const char *name;
    uint8_t stage, mark_a, mark_b;
    std::vector<Entry> entries;
    uint8_t flag_value;     // the byte at every entry's flag address
    int used;               // records in use before the call
    std::vector<int> made;  // the entries that get a record, in order
    uint8_t same_stage;     // $000E afterwards
  };
  const Case cases[] = {
      {"empty list", 2, 0, 0, {}, 0x00, 0, {}, 0},
      {"mask 0 always made", 2, 0, 0, {{0x10, 0x20, 3, 0x1F90, 0x00}}, 0xFF, 0, {0}, 0},
      {"flag bit set: skipped, walk goes on",
       2,
       0,
       0,
       {{0x10, 0x20, 3, 0x1F90, 0x04}, {0x30, 0x40, 4, 0x1F91, 0x01}},
       0x04,
       0,
       {1},
       0},
      {"at the camera position", 2, 0, 0, {{0x00, 0x00, 5, 0x1F90, 0x02}}, 0x00, 0, {0}, 0},
      {"largest offsets", 2, 0, 0, {{0xFE, 0xFF, 6, 0x1F90, 0x80}}, 0x7F, 0, {0}, 0},
      {"stage equals $1FD8", 2, 2, 0, {}, 0x00, 0, {}, 1},
      {"stage equals $1FD9", 2, 9, 2, {}, 0x00, 0, {}, 1},
      {"list full: nothing, walk ends", 2, 0, 0, {{1, 2, 3, 0x1F90, 0}, {4, 5, 6, 0x1F90, 0}}, 0, kRecords, {}, 0},
      {"one free record for two", 2, 0, 0, {{1, 2, 3, 0x1F90, 0}, {4, 5, 6, 0x1F90, 0}}, 0, kRecords - 1, {0}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill_list(c.used);
    ram(0x1FAE) = c.stage, ram(0x1FD8) = c.mark_a, ram(0x1FD9) = c.mark_b;
    const uint16_t offset = 0x0030;
    set_ram_word(0xB00A + 2 * c.stage, offset);
    uint16_t e = 0xB00C + offset;
    for (const Entry &en : c.entries) {
      ram(e) = en.x, ram(e + 1) = en.y, ram(e + 2) = en.subtype;
      set_ram_word(e + 3, en.flag);
      ram(e + 5) = en.mask;
      ram(en.flag) = c.flag_value;
      e += 6;
    }
    ram(e) = 0xFF;
    set_ram_word(0x1E5D, 0x0200);
    set_ram_word(0x1E60, 0x0100);
    field(0x11) = 0xC7;
    widths(1, 1);
    EXPECT_EQ(jsr(bank_04_9036_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram(0x000C), 0xFF);
    EXPECT_EQ(ram(0x000E), c.same_stage);
    EXPECT_EQ(ram_word(0x0002), 0x0A93);
    for (size_t k = 0; k < c.made.size(); k++) {
      const Entry &en = c.entries[c.made[k]];
      uint16_t r = record(c.used + (int)k);
      SCOPED_TRACE(k);
      EXPECT_EQ(ram(r), 1);
      EXPECT_EQ(ram(r + 0x02), 0x1E);
      EXPECT_EQ(ram(r + 0x03), 0x1E);
      EXPECT_EQ(ram_word(r + 0x05), 0x0200 + en.x);
      EXPECT_EQ(ram_word(r + 0x08), 0x0100 + en.y);
      EXPECT_EQ(ram(r + 0x0A), 0x10);
      EXPECT_EQ(ram(r + 0x0B), en.subtype);
      EXPECT_EQ(ram_word(r + 0x0C), 0x0A93);
      EXPECT_EQ(ram(r + 0x11), 0x40);
      EXPECT_EQ(ram(r + 0x18), 0x30);
    }
    if (c.used + (int)c.made.size() < kRecords) {
      EXPECT_EQ(ram(record(c.used + (int)c.made.size())), 0);  // nothing more made
    }
  }
}

// The state steps below run with the animation, appearance and motion services stubbed.
class Bank04Part02StepXcheckTest : public Bank04Part02XcheckTest {
 public:
  void SetUp() override {
    Bank04Part02XcheckTest::SetUp();
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04B871u, 0x04A63Cu, 0x04B645u, 0x04B6D6u, 0x04A81Cu, 0x04B86Cu,
                        0x04AF67u, 0x04B905u, 0x04B4C0u})
      stub(pc, 2);
    for (uint32_t pc : {0x00E5ECu, 0x04B94Au}) stub(pc, 3);
  }
  size_t count(uint32_t pc24) const { return calls_to(pc24).size(); }
};

TEST_F(Bank04Part02StepXcheckTest, DescentLandingStep) {
  struct Case {
    const char *name;
    uint8_t end_flags, c3;
    bool animated, restarted;
  };
  const Case cases[] = {
      {"animation running", 0x00, 0x80, true, false},
      {"end with bit 7 of +$C3: animation $50", 0x80, 0x81, false, true},
      {"end without it", 0x80, 0x01, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = 0x22, field(0x03) = 4, field(0x0F) = c.end_flags, field(0xC3) = c.c3;
    EXPECT_EQ(jsr(bank_04_91E2_M1X1), 0u);
    EXPECT_EQ(count(0x04B8FB), c.animated ? 1u : 0u);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.restarted ? std::vector<uint8_t>{0x50} : std::vector<uint8_t>{});
    EXPECT_EQ(count(0x04A81C), c.animated ? 0u : 1u);
    EXPECT_EQ(field(0xC3), c.animated ? c.c3 : (c.c3 & 0x7F));
  }
}

TEST_F(Bank04Part02StepXcheckTest, DefeatFirstStep) {
  struct Case {
    uint8_t look, anim;
  };
  const Case cases[] = {{0x00, 0x7A}, {0x02, 0x1D}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.look);
    SetUp();
    field(0x02) = 0x0C, field(0x03) = 0, field(0xB6) = c.look, field(0x6E) = 4;
    field(0x6B) = field(0x58) = 9;
    EXPECT_EQ(jsr(bank_04_924B_M1X1), 0u);
    EXPECT_EQ(field(0x03), 2);
    EXPECT_EQ(field(0x6E), 5);
    for (uint16_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), 1) << std::hex << a;
    EXPECT_EQ(ram(0x1F2C), 0);
    EXPECT_EQ(count(0x04B6D6), 1u);
    EXPECT_EQ(field(0x6B) | field(0x58), 0);
    EXPECT_EQ(field(0x8B), 0x1E);
    EXPECT_EQ(field(0x64), 0x1E);
    EXPECT_EQ(field(0x0E), 0x1E);
    EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{c.anim});
  }
}

TEST_F(Bank04Part02StepXcheckTest, DefeatPoseStepAndItsEnd) {
  struct Case {
    const char *name;
    uint8_t timer, look;
    uint8_t step, timer_after, attributes_after;
  };
  const Case cases[] = {
      {"pose goes on", 5, 0, 2, 4, 0xFF},
      {"timer 2 hides the player", 2, 0, 2, 1, 0xF1},
      {"end: bursts start", 1, 0, 4, 0xA0, 0xFF},
      {"end with the other look", 1, 2, 4, 0xA0, 0xFF},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill_list(0);
    field(0x02) = 0x0C, field(0x03) = 2, field(0x8B) = c.timer, field(0xB6) = c.look, field(0x11) = 0xFF;
    field(0x19) = field(0x0E) = 7, field(0x4F) = 0;
    ram(0x0AE8) = ram(0x0B08) = ram(0x0B28) = 1;
    for (uint16_t a = 0x1F25; a <= 0x1F2B; a++) ram(a) = 1;
    ram(0x0000) = 0x33;
    EXPECT_EQ(jsr(bank_04_924B_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step);
    EXPECT_EQ(field(0x8B), c.timer_after);
    EXPECT_EQ(field(0x11), c.attributes_after);
    bool ended = c.step == 4;
    for (uint16_t a = 0x1F25; a <= 0x1F2B; a++) EXPECT_EQ(ram(a), ended ? 0 : 1) << std::hex << a;
    EXPECT_EQ(field(0x4F), ended ? 0x3C : 0);
    EXPECT_EQ(ram(0x09A2), ended ? 0x0F : 0);  // sound request $0F in the ring
    bool hidden = ended && c.look == 0;
    EXPECT_EQ(field(0x19), hidden ? 0 : 7);
    EXPECT_EQ(field(0x0E), hidden ? 0 : 7);
    EXPECT_EQ(ram(0x0AE8) | ram(0x0B08) | ram(0x0B28), hidden ? 0 : 1);
    // The first burst: sub-types 7 down to 0 when the look is 0.
    int made = 0;
    for (int i = 0; i < kRecords; i++) made += ram(record(i)) != 0;
    EXPECT_EQ(made, hidden ? 8 : 0);
    if (hidden) {
      EXPECT_EQ(ram(record(0) + 0x0B), 7);
      EXPECT_EQ(ram(record(7) + 0x0B), 0);
    }
  }
}

TEST_F(Bank04Part02StepXcheckTest, DefeatLastStepDoesNothing) {
  field(0x02) = 0x0C, field(0x03) = 6, field(0x8B) = 3, field(0x4F) = 1;
  std::vector<uint8_t> before(console->wram.begin(), console->wram.end());
  EXPECT_EQ(jsr(bank_04_924B_M1X1), 0u);
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x01E0, console->wram.begin()));  // below the stack
  EXPECT_TRUE(std::equal(before.begin() + 0x0200, before.end(), console->wram.begin() + 0x0200));
  EXPECT_TRUE(krvtest::g_stub_calls.empty());
}

TEST_F(Bank04Part02StepXcheckTest, StatesSixteenEighteenAndTwentyEight) {
  // State $16: appearance and animation $7B on the first frame, then the animation step.
  field(0x02) = 0x16, field(0x03) = 0;
  EXPECT_EQ(jsr(bank_04_9353_M1X1), 0u);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x7B});
  EXPECT_EQ(count(0x04B8FB), 0u);
  EXPECT_EQ(jsr(bank_04_9353_M1X1), 0u);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(count(0x04B8FB), 1u);
  EXPECT_EQ(count(0x04B8F4), 1u);
  // State $18: nothing.
  SetUp();
  field(0x02) = 0x18;
  EXPECT_EQ(jsr(bank_04_9364_M1X1), 0u);
  EXPECT_TRUE(krvtest::g_stub_calls.empty());
  // State $1C: the animation step only while +$2F is 0.
  for (uint8_t hold : {0, 1, 0x80}) {
    SCOPED_TRACE(hold);
    SetUp();
    field(0x02) = 0x1C, field(0x2F) = hold;
    EXPECT_EQ(jsr(bank_04_9365_M1X1), 0u);
    EXPECT_EQ(count(0x04B94A), hold ? 0u : 1u);
  }
}

TEST_F(Bank04Part02StepXcheckTest, DropAndLandSteps) {
  struct Case {
    const char *name;
    uint8_t state, step, contact;
    uint16_t yspeed;
    uint8_t step_after;
    std::vector<uint8_t> anims;
    bool speeds, moved;
    uint16_t yspeed_after;
  };
  const Case cases[] = {
      {"start on the ground stands at once", 0x1E, 0, 0x04, 0x0100, 4, {0x50}, false, false, 0x0100},
      {"start in the air falls", 0x46, 0, 0x00, 0x0100, 2, {0x57}, true, false, 0x0100},
      {"fall reaches the ground", 0x1E, 2, 0x04, 0x0100, 4, {0x50}, false, false, 0x0100},
      {"fall faster than the limit is held", 0x1E, 2, 0x00, 0xF000, 2, {}, false, true, 0xFA80},
      {"fall at the limit", 0x1E, 2, 0x00, 0xFA80, 2, {}, false, true, 0xFA80},
      {"fall slower than the limit", 0x1E, 2, 0x00, 0x0100, 2, {}, false, true, 0x0100},
      {"state $1E loses the ground", 0x1E, 4, 0x00, 0x0100, 0, {}, false, false, 0x0100},
      {"state $46 stays", 0x46, 4, 0x00, 0x0100, 4, {}, false, false, 0x0100},
      {"state $1E on the ground stays", 0x1E, 4, 0x04, 0x0100, 4, {}, false, false, 0x0100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x02) = c.state, field(0x03) = c.step, field(0x5E) = c.contact;
    field(0x6F) = 0x20, field(0x64) = 5, field(0x2F) = 8, field(0x55) = 3;
    set_field_word(0x5F, 0xFA80);
    set_field_word(0x1C, c.yspeed);
    EXPECT_EQ(jsr(bank_04_936E_M1X1), 0u);
    EXPECT_EQ(field(0x03), c.step_after);
    if (c.step != 4) {
      EXPECT_EQ(a_of_calls(0x04B8F4), c.anims);
    }
    EXPECT_EQ(count(0x04AF67), c.speeds ? 1u : 0u);
    EXPECT_EQ(count(0x04B86C), c.moved ? 1u : 0u);
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    if (c.step == 0) {
      EXPECT_EQ(field(0x6F), 0x50);
      EXPECT_EQ(field(0x64), 0);
      EXPECT_EQ(count(0x04B645), 1u);
    }
    if (c.step != 4 && c.step_after == 4) {
      EXPECT_EQ(field(0x2F), 0);
    }
    if (c.step == 0) {
      EXPECT_EQ(field(0x55), c.contact ? 0 : 3);
    }
    EXPECT_EQ(field(0x02), c.state);
  }
}

TEST_F(Bank04Part02StepXcheckTest, StateFortyEightJumpsInTheSecondFrame) {
  stub(0x04B900, 2);  // the state setter that the jump start ends in
  field(0x02) = 0x48, field(0x03) = 0, field(0xC2) = 0x80, field(0x6F) = 0x50, field(0x55) = 3;
  EXPECT_EQ(jsr(bank_04_93D9_M1X1), 0u);
  EXPECT_EQ(field(0x03), 1);
  EXPECT_EQ(field(0xC2), 0x81);
  EXPECT_EQ(field(0x4E), 1);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x5A});
  EXPECT_EQ(field(0x02), 0x48);
  EXPECT_EQ(jsr(bank_04_93D9_M1X1), 0u);
  EXPECT_EQ(field(0x4E), 0);
  EXPECT_EQ(field(0x55), 0);
  EXPECT_EQ(a_of_calls(0x04B900), std::vector<uint8_t>{0x06});  // state 6, the jump
}

}  // namespace

namespace {

// The scripted start sequence, entered through its step dispatcher.
class Bank04Part02StartXcheckTest : public Bank04Part02XcheckTest {
 public:
  static constexpr uint16_t kCarrier = 0x1838;
  uint8_t random = 1;  // the random byte the ambient effects see
  void SetUp() override {
    Bank04Part02XcheckTest::SetUp();
    for (uint32_t pc : {0x04B8F4u, 0x04B8FBu, 0x04A63Cu, 0x04B645u}) stub(pc, 2);
    for (uint32_t pc : {0x07FD20u, 0x04B94Au}) stub(pc, 3);
    stub(0x04BE35, 3, [this](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | random); });
    set_ram_word(0x1F57, kCarrier);
    field(0x02) = 0x5A;
  }
  uint32_t step(uint8_t s) {
    field(0x03) = s;
    widths(1, 1);
    return jsr(bank_04_956B_M1X1);
  }
};

TEST_F(Bank04Part02StartXcheckTest, AmbientEffectsSoundOnRandomBits) {
  struct Case {
    uint8_t random;
    bool sound;
  };
  const Case cases[] = {{0x00, true}, {0xE8, true}, {0x01, false}, {0x10, false}, {0x17, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.random);
    SetUp();
    random = c.random;
    widths(1, 0);
    EXPECT_EQ(jsr(bank_04_97C6_M1X0), 0u);
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
    EXPECT_EQ(ram(0x09D3), c.sound ? 2 : 0);
    EXPECT_EQ(ram(0x09A2), c.sound ? 0x23 : 0);
  }
}

TEST_F(Bank04Part02StartXcheckTest, WaitsForTheCameraAndTheCarrier) {
  struct Case {
    const char *name;
    uint8_t step;
    uint16_t camera, carrier_x;
    bool moves_on;
  };
  const Case cases[] = {
      {"camera short of $0660", 0x06, 0x065F, 0, false},       {"camera at $0660", 0x06, 0x0660, 0, true},
      {"carrier short of $0840", 0x0C, 0x0100, 0x083F, false}, {"carrier at $0840", 0x0C, 0x0100, 0x0840, true},
      {"carrier past it", 0x0C, 0x0100, 0x0900, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(0x1E5D, c.camera);
    set_ram_word(kCarrier + 5, c.carrier_x);
    set_field_word(0x05, 0x0011);
    field(0x0E) = 0, field(0x4E) = 0;
    EXPECT_EQ(step(c.step), 0u);
    EXPECT_EQ(field(0x03), c.moves_on ? c.step + 2 : c.step);
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);  // the ambient effects run in every frame
    if (c.step == 0x06) {
      EXPECT_EQ(field(0x4E), c.moves_on ? 0x3C : 0);
      EXPECT_EQ(ram(0x1F18), c.moves_on ? 0x0B : 0);
    } else {
      EXPECT_EQ(field_word(0x05), c.moves_on ? c.camera + 0x20 : 0x0011);
      EXPECT_EQ(field(0x0E), c.moves_on ? 1 : 0);
    }
  }
}

TEST_F(Bank04Part02StartXcheckTest, RidingFollowsTheCarrier) {
  struct Case {
    const char *name;
    uint8_t step, end_flags, timer;
    uint8_t step_after, timer_after;
  };
  const Case cases[] = {
      {"landing animation running", 0x10, 0x00, 7, 0x10, 7},
      {"landing animation ended", 0x10, 0x80, 7, 0x12, 0x3C},
      {"ride counts", 0x12, 0x00, 2, 0x12, 1},
      {"ride ends", 0x12, 0x00, 1, 0x14, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_ram_word(kCarrier + 5, 0x0400);
    set_ram_word(kCarrier + 8, 0x0008);
    field(0x0F) = c.end_flags, field(0x4E) = c.timer;
    EXPECT_EQ(step(c.step), 0u);
    EXPECT_EQ(field(0x03), c.step_after);
    EXPECT_EQ(field(0x4E), c.timer_after);
    EXPECT_EQ(field_word(0x05), 0x03E0);
    EXPECT_EQ(field_word(0x08), 0xFFF8);  // 16 above, wrapping
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
  }
}

TEST_F(Bank04Part02StartXcheckTest, HandBackWaitsForTheTask) {
  for (uint8_t task : {1, 0}) {
    SCOPED_TRACE(task);
    SetUp();
    ram(0x0040) = task;
    field(0x30) = field(0x64) = field(0x7D) = 1;
    ram(0x1F4F) = ram(0x1F45) = 1;
    set_ram_word(0x1F54, 0xBEEF);
    set_ram_word(0x09D6, 0x0D37);
    EXPECT_EQ(step(0x20), 0u);
    bool back = task == 0;
    EXPECT_EQ(field(0x30) | field(0x64) | field(0x7D), back ? 0 : 1);
    EXPECT_EQ(ram(0x1F4F) | ram(0x1F45), back ? 0 : 1);
    EXPECT_EQ(ram_word(0x09D6), back ? 0xBEEF : 0x0D37);
    EXPECT_EQ(field(0x02), back ? 0x00 : 0x5A);  // handed back to state 0
    EXPECT_TRUE(calls_to(0x07FD20).empty());
  }
}

TEST_F(Bank04Part02StartXcheckTest, WaitsForTheArmedObjectThenStartsTheTask) {
  for (uint8_t armed : {1, 0}) {
    SCOPED_TRACE(armed);
    SetUp();
    uint8_t parameter = 0;
    int tasks = 0;
    stub(0x0081A3, 2, [this, &parameter, &tasks](CpuState *) {
      parameter = ram(0x00F2);
      tasks++;
    });
    ram(0x0CC8) = armed;
    field(0x4E) = 0;
    EXPECT_EQ(step(0x1A), 0u);
    EXPECT_EQ(field(0x03), armed ? 0x1A : 0x1C);
    EXPECT_EQ(field(0x4E), armed ? 0 : 0x14);
    EXPECT_EQ(tasks, armed ? 0 : 1);
    EXPECT_EQ(parameter, armed ? 0 : 0xDC);
    EXPECT_EQ(g_cpu.D, 0x09D8);
  }
}

TEST_F(Bank04Part02StartXcheckTest, FirstStepPlacesThePlayerAndStartsTheTask) {
  int tasks = 0;
  stub(0x0081A3, 2, [&tasks](CpuState *) { tasks++; });
  set_ram_word(0x1E5D, 0x0400);
  set_ram_word(0x1E60, 0x0100);
  set_ram_word(0x09D6, 0x1234);
  field(0x0E) = 1, field(0x30) = 1, field(0x64) = 2, field(0x7D) = 3, field(0x69) = 0x01, field(0x6F) = 0x50;
  EXPECT_EQ(step(0), 0u);
  EXPECT_EQ(field(0x03), 2);
  EXPECT_EQ(field(0x0E), 0);
  EXPECT_EQ(field(0x30), 2);
  EXPECT_EQ(field(0x64), 3);
  EXPECT_EQ(field(0x7D), 4);
  EXPECT_EQ(field(0x69), 0x41);
  EXPECT_EQ(ram_word(0x1F54), 0x1234);
  EXPECT_EQ(ram_word(0x09D6), 0x0D37);
  EXPECT_EQ(field_word(0x05), 0x0420);
  EXPECT_EQ(field_word(0x08), 0x01C0);
  EXPECT_EQ(field_word(0x1C), 0x0800);
  EXPECT_EQ(field_word(0x1A), 0x0280);
  EXPECT_EQ(field_word(0x1E), 0x0040);
  EXPECT_EQ(ram(0x1F18), 0x0A);
  EXPECT_EQ(tasks, 1);
  EXPECT_EQ(field(0x4E), 0x3C);
  EXPECT_EQ(a_of_calls(0x04B8F4), std::vector<uint8_t>{0x53});
  EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
}

TEST_F(Bank04Part02StartXcheckTest, SpawnStepsFillTheMainList) {
  struct Case {
    const char *name;
    uint8_t step;
    int used;  // of the 15 records at $0D18
    std::vector<uint8_t> subtypes;
    uint8_t type;
  };
  const Case cases[] = {
      {"four walkers", 0x04, 0, {3, 2, 1, 0}, 0x14},
      {"two free records", 0x04, 13, {3, 2}, 0x14},
      {"list full", 0x04, 15, {}, 0x14},
      {"the carrier", 0x0A, 2, {0}, 0x17},
      {"no room for the carrier", 0x0A, 15, {}, 0x17},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 15; i++) ram((uint16_t)(0x0D18 + 0x40 * i)) = i < c.used ? 1 : 0;
    set_ram_word(0x1F57, 0x7777);
    EXPECT_EQ(step(c.step), 0u);
    EXPECT_EQ(field(0x03), c.step + 2);
    for (size_t k = 0; k < c.subtypes.size(); k++) {
      uint16_t r = (uint16_t)(0x0D18 + 0x40 * (c.used + (int)k));
      SCOPED_TRACE(k);
      EXPECT_EQ(ram(r), 1);
      EXPECT_EQ(ram(r + 0x0A), c.type);
      if (c.type == 0x14) {
        EXPECT_EQ(ram(r + 0x0B), c.subtypes[k]);
      }
    }
    if (c.type == 0x17) {
      EXPECT_EQ(ram_word(0x1F57), c.subtypes.empty() ? 0x7777 : 0x0D18 + 0x40 * c.used);
    }
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
  }
}

TEST_F(Bank04Part02StartXcheckTest, JumpLandsOnTheFirstFallingFrameAtItsLine) {
  // The motion step runs for real: the Y speed loses +$1E, then X grows by the X speed
  // (2.5 pixels) and Y shrinks by the Y speed, both with their fraction bytes.
  struct Case {
    const char *name;
    uint16_t y;
    uint8_t y_fraction;
    uint16_t yspeed;
    bool lands;
    uint16_t y_after;
    uint8_t fraction_after;
    uint16_t yspeed_after;
  };
  const Case cases[] = {
      {"rising at a Y past the line", 0x0200, 0x00, 0x0800, false, 0x01F8, 0x40, 0x07C0},
      {"level after the acceleration", 0x0180, 0x00, 0x0040, false, 0x0180, 0x00, 0x0000},
      {"falling above the line", 0x0100, 0x00, 0x0000, false, 0x0100, 0x40, 0xFFC0},
      {"falling onto the line", 0x016F, 0xC0, 0x0000, true, 0x0170, 0x00, 0xFFC0},
      {"falling past the line", 0x0160, 0x00, 0xF000, true, 0x0170, 0x40, 0xEFC0},
      {"bit 15 of Y - $0170 set", 0x8170, 0x00, 0x0000, false, 0x8170, 0x40, 0xFFC0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x04) = 0x00, set_field_word(0x05, 0x0100);
    field(0x07) = c.y_fraction, set_field_word(0x08, c.y);
    set_field_word(0x1A, 0x0280);
    set_field_word(0x1C, c.yspeed);
    set_field_word(0x1E, 0x0040);
    field(0x69) = 0x01, field(0x6F) = 0x50;
    EXPECT_EQ(step(0x0E), 0u);
    EXPECT_EQ(field(0x04), 0x80);
    EXPECT_EQ(field_word(0x05), 0x0102);
    EXPECT_EQ(field_word(0x1A), 0x0280);
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    EXPECT_EQ(field(0x07), c.fraction_after);
    EXPECT_EQ(field_word(0x08), c.y_after);
    EXPECT_EQ(field(0x03), c.lands ? 0x10 : 0x0E);
    EXPECT_EQ(field(0x69), c.lands ? 0x41 : 0x01);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.lands ? std::vector<uint8_t>{0x6F} : std::vector<uint8_t>{});
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// The ride's last step with the player's real fire routine: a shot record of the main
// list's second part, its type from the table at $B336 and its follow-up from $B3DB.
class Bank04Part02RideXcheckTest : public Bank04Part02StartXcheckTest {
 public:
  static constexpr uint16_t kShot = 0x10D8;
  void SetUp() override {
    Bank04Part02StartXcheckTest::SetUp();
    stub(0x04B829, 2);   // the shot's sound
    ram(0xB380) = 3;     // shot limit of mode 0
    ram(0xB336) = 0x2A;  // shot type of look 0, level 0
    set_ram_word(kCarrier + 5, 0x0A40);
    set_ram_word(kCarrier + 8, 0x0090);
  }
  // The A of each call of the animation start: 16 bits when it was entered with them.
  std::vector<uint16_t> animations() const {
    std::vector<uint16_t> out;
    for (const krvtest::StubCall &c : calls_to(0x04B8F4)) out.push_back(c.m ? (uint8_t)c.a : c.a);
    return out;
  }
};

TEST_F(Bank04Part02RideXcheckTest, RideFiresArmsAndDrops) {
  struct Case {
    const char *name;
    uint8_t frame;  // 7E:09CC
    uint16_t camera;
    uint8_t followup;
    bool fires, arms, drops;
    std::vector<uint16_t> animations;
  };
  const Case cases[] = {
      {"quiet frame", 0x01, 0x0900, 0, false, false, false, {}},
      {"every 8th frame fires", 0x08, 0x0900, 0, true, false, false, {}},
      {"the shot's pose", 0x10, 0x0900, 1, true, false, false, {0x21}},
      {"camera at $0920 arms", 0x01, 0x0920, 0, false, true, false, {}},
      {"camera at $0920 skips the drop test", 0x00, 0x0920, 0, true, true, false, {}},
      {"camera past $0920 arms nothing", 0x01, 0x0921, 0, false, false, false, {}},
      {"camera short of $0A00", 0x01, 0x09FF, 0, false, false, false, {}},
      {"camera at $0A00 drops", 0x01, 0x0A00, 0, false, false, true, {0x1956}},
      {"camera past $0A00 drops", 0x07, 0x0A10, 0, false, false, true, {0x1956}},
      {"bit 15 of camera - $0A00 set", 0x01, 0x8A00, 0, false, false, false, {}},
      {"the pose clears +$6F before the drop", 0x00, 0x0A00, 1, true, false, true, {0x21, 0x1906}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0x09CC) = c.frame;
    set_ram_word(0x1E5D, c.camera);
    ram(0xB3DB + 0x2B) = c.followup;  // by the shot marker, type + 1
    field(0x04) = 0x07, field(0x6F) = 0x50, field(0x70) = 0x01, field(0x50) = 0x80, field(0x67) = 3;
    for (int f = 0x1A; f <= 0x1E; f++) field(f) = 0x11;
    field(0x64) = field(0x65) = 0x22;
    for (uint16_t a : {0x0CC9, 0x0CCA, 0x0CCB}) ram(a) = 5;
    EXPECT_EQ(step(0x14), 0u);
    EXPECT_EQ(field(0x03), c.drops ? 0x16 : 0x14);
    EXPECT_EQ(field(0x04), 0x07);
    for (int f = 0x1A; f <= 0x1E; f++) EXPECT_EQ(field(f), c.drops ? 0 : 0x11) << std::hex << f;
    EXPECT_EQ(field(0x64), c.drops ? 0 : 0x22);
    EXPECT_EQ(field(0x65), c.drops ? 0 : 0x22);
    EXPECT_EQ(animations(), c.animations);
    // The fixed record 7E:0CC8 in its type-1 form.
    EXPECT_EQ(ram(0x0CC8), c.arms ? 1 : 0);
    EXPECT_EQ(ram(0x0CD2), c.arms ? 1 : 0);
    for (uint16_t a : {0x0CC9, 0x0CCA, 0x0CCB}) EXPECT_EQ(ram(a), c.arms ? 0 : 5) << std::hex << a;
    // The shot.
    EXPECT_EQ(ram(kShot), c.fires ? 1 : 0);
    EXPECT_EQ(ram(kShot + 0x0A), c.fires ? 0x2A : 0);
    EXPECT_EQ(ram(0x1F1E), c.fires ? 0x2B : 0);
    EXPECT_EQ(field(0x35), c.fires ? 1 : 0);
    EXPECT_EQ(ram(0x0000), c.fires ? 0x21 : 0);
    EXPECT_EQ(calls_to(0x04B829).size(), c.fires ? 1u : 0u);
    const bool pose = c.fires && c.followup == 1;
    EXPECT_EQ(field(0x50), pose ? 0x10 : 0x80);
    EXPECT_EQ(field(0x6F), pose ? 0 : 0x50);
    EXPECT_EQ(ram(0x1F44), pose ? 0x42 : 0);
    EXPECT_EQ(ram(kShot + 0x3C), pose ? 0x42 : 0);
    // The ride block in every frame: 32 pixels left of and 16 lines above the carrier.
    EXPECT_EQ(field_word(0x05), 0x0A20);
    EXPECT_EQ(field_word(0x08), 0x0080);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x07FD20).size(), 1u);
  }
}

TEST_F(Bank04Part02RideXcheckTest, ArmedAgainWhileTheCameraStaysAtItsMark) {
  set_ram_word(0x1E5D, 0x0920);
  ram(0x09CC) = 1;
  for (int frame = 1; frame <= 3; frame++) {
    SCOPED_TRACE(frame);
    ram(0x0CCA) = 9;
    EXPECT_EQ(step(0x14), 0u);
    EXPECT_EQ(ram(0x0CC8), frame);
    EXPECT_EQ(ram(0x0CCA), 0);
    EXPECT_EQ(field(0x03), 0x14);
  }
}

TEST_F(Bank04Part02StartXcheckTest, DropFallsUntilContactWithTheSpeedLimit) {
  // The pose countdown $04:A5D9 (base $55) and the motion step run for real.
  struct Case {
    const char *name;
    uint8_t countdown, contact;
    uint16_t yspeed;
    uint16_t yspeed_after, y_after;
    uint8_t fraction_after;
    std::vector<uint8_t> animations;
  };
  const Case cases[] = {
      {"slower than the limit", 0x05, 0x00, 0xFB00, 0xFAC0, 0x0105, 0x40, {}},
      {"faster than the limit is held", 0x80, 0x00, 0xF000, 0xFA80, 0x0110, 0x40, {}},
      {"reaching the limit", 0x80, 0x00, 0xFAC0, 0xFA80, 0x0105, 0x80, {}},
      {"an upward $7A81 is held too", 0x80, 0x00, 0x7AC1, 0xFA80, 0x0085, 0x7F, {}},
      {"contact lands", 0x80, 0x04, 0xFB00, 0xFAC0, 0x0105, 0x40, {0x20}},
      {"the countdown ends on the landing frame", 0x00, 0x04, 0xFB00, 0xFAC0, 0x0105, 0x40, {0x58, 0x50}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x50) = c.countdown, field(0x5E) = c.contact, field(0x6F) = 0x20, field(0x0F) = 0x93, field(0x13) = 5;
    field(0x4E) = 7, field(0x07) = 0x00, set_field_word(0x08, 0x0100);
    set_field_word(0x1C, c.yspeed);
    set_field_word(0x1E, 0x0040);
    EXPECT_EQ(step(0x16), 0u);
    const bool lands = c.contact != 0;
    EXPECT_EQ(field_word(0x1C), c.yspeed_after);
    EXPECT_EQ(field(0x07), c.fraction_after);
    EXPECT_EQ(field_word(0x08), c.y_after);
    EXPECT_EQ(field(0x03), lands ? 0x18 : 0x16);
    EXPECT_EQ(field(0x4E), lands ? 0x3C : 7);
    EXPECT_EQ(a_of_calls(0x04B8F4), c.animations);
    EXPECT_EQ(field(0x50), c.countdown == 0 ? 0xFF : c.countdown & 0x80 ? c.countdown : c.countdown - 1);
    EXPECT_EQ(field(0x6F), c.countdown == 0 ? 0x50 : 0x20);
    EXPECT_EQ(field(0x13), 5);
    EXPECT_EQ(calls_to(0x04B8FB).size(), 1u);  // the countdown's animation step
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);  // and the step's own
    EXPECT_TRUE(calls_to(0x07FD20).empty());   // no ambient effects here
  }
}

TEST_F(Bank04Part02StartXcheckTest, CountThenTheSmallObjectTaskAndColourList) {
  // The colour list $AE: its pointer at $8180 + $AE of the data bank, one run of two
  // colour words from bank $0C into colours 4 and 5.
  struct Case {
    const char *name;
    uint8_t count;
    int used;  // of the 40 small-list records
    bool ends;
  };
  const Case cases[] = {
      {"count runs", 5, 0, false},
      {"count ends", 1, 3, true},
      {"count ends with the list full", 1, 40, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_rom(0x0C8000, {0x34, 0x12, 0x78, 0x56});
    uint16_t task = 0;
    stub(0x0081A3, 2, [&task](CpuState *cpu) { task = cpu->A; });
    fill_list(c.used);
    if (c.used < kRecords) ram(record(c.used) + 0x1F) = 0x5A;
    set_ram_word(0x8180 + 0xAE, 0x9000);
    set_ram(0x9000, {0x02, 0x00, 0x80, 0x04, 0x00});
    set_ram_word(0x0306, 0x7777);
    field(0x4E) = c.count;
    ram(0x1F22) = ram(0x1F18) = 9;
    EXPECT_EQ(step(0x1C), 0u);
    EXPECT_EQ(field(0x03), c.ends ? 0x1E : 0x1C);
    EXPECT_EQ(field(0x4E), c.ends ? 0xDC : c.count - 1);
    EXPECT_EQ(ram(0x1F22), c.ends ? 0 : 9);
    EXPECT_EQ(ram(0x1F18), c.ends ? 0 : 9);
    EXPECT_EQ(task, c.ends ? 0xB1FC : 0);
    EXPECT_EQ(ram(0x0040), c.ends ? 0x10 : 0);
    EXPECT_EQ(ram_word(0x0308), c.ends ? 0x1234 : 0);
    EXPECT_EQ(ram_word(0x030A), c.ends ? 0x5678 : 0);
    EXPECT_EQ(ram_word(0x0306), 0x7777);
    EXPECT_EQ(ram(0x00A1), c.ends ? 1 : 0);
    int made = 0;
    for (int i = 0; i < kRecords; i++) made += ram(record(i)) == 1;
    EXPECT_EQ(made, c.used + (c.ends && c.used < kRecords ? 1 : 0));
    if (c.ends && c.used < kRecords) {
      const uint16_t r = record(c.used);
      EXPECT_EQ(ram(r + 0x01), 0);
      EXPECT_EQ(ram(r + 0x0A), 0x0A);
      EXPECT_EQ(ram(r + 0x0B), 0x01);
      EXPECT_EQ(ram(r + 0x1F), 0x5A);
    }
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

}  // namespace
