// Tests of the translated routines of $04:F800-$04:FFFF: the handlers of handler table T1
// slots 11 to 13 (the breakable part, the thrown timed charge, the projectiles and the
// attached part) with their roots and states.
#include "game/bank04_part0f.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0FTest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0FTest, StatesSixAndTenOfSlotsTwelveAndThirteen) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_timer;
  };
  const Case cases[] = {
      {"state 6 reaching zero", 6, 0x00, 1, 0x02DB3F, 0},
      {"state 6 with mode bit 7", 6, 0x80, 0, 0x02DB3F, 0},
      {"state $0B acts as $0A", 0x0B, 0x00, 5, 0x02DDF6, 5},
  };
  for (RecompEntryFn root : {bank_04_F8DE_M1X1, bank_04_FB24_M1X1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      for (uint32_t pc : {0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
      field(0x01) = c.state;
      field(0x33) = c.mode;
      field(0x30) = c.timer;
      const uint16_t s = g_cpu.S;
      EXPECT_EQ(jsl(root), 0u);
      EXPECT_EQ(g_cpu.S, s);
      EXPECT_EQ(calls_to(c.callee).size(), 1u);
      EXPECT_EQ(field(0x30), c.want_timer);
    }
  }
}

// Every routine the three trees call stands in as a plain RTL; the tests give the shot
// check, the contact check and the window tests their answers. The parent or creating
// record lies at $1200.
class Bank04Slots11To13Test : public krvtest::Bank04Part0C0FTest {
 public:
  static constexpr uint16_t kParent = 0x1200;
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    for (uint32_t pc : {0x018000u, 0x02D58Au, 0x02D636u, 0x02D7C2u, 0x02D933u, 0x02D9C0u, 0x02DB3Fu, 0x02DDF6u,
                        0x04B94Au, 0x04B967u, 0x04C0F7u, 0x04D5E5u, 0x04D6E0u, 0x04D6FBu})
      stub(pc, 3);
    stub(0x02D58A, 3, [](CpuState *cpu) { cpu->c = 0; });  // inside the wide window
    shots(0);
    contact(false);
    set_field_word(0x3E, kParent);
    set_field_word(0x1A, kParent);
  }
  // The shot check's result in A with N and Z from it, V as given, and the type of the
  // shot that hit in $1F2F.
  void shots(uint8_t result, bool v = false, uint8_t type = 0) {
    stub(0x04CB74, 3, [this, result, v, type](CpuState *cpu) {
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | result);
      cpu->z = result == 0;
      cpu->n = result >> 7;
      cpu->v = v;
      ram(0x1F2F) = type;
    });
  }
  void contact(bool hit) {
    stub(0x04CB31, 3, [hit](CpuState *cpu) {
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (hit ? 1 : 0));
      cpu->z = !hit;
    });
  }
  uint8_t &parent(int offset) { return ram((uint16_t)(kParent + offset)); }
  // The low bytes of A at the calls that reached pc24.
  std::vector<uint8_t> a_at(uint32_t pc24) const {
    std::vector<uint8_t> out;
    for (const krvtest::StubCall &c : calls_to(pc24)) out.push_back((uint8_t)c.a);
    return out;
  }
  size_t count(uint32_t pc24) const { return calls_to(pc24).size(); }
};

using U8s = std::vector<uint8_t>;

// ---- Slot 11: the breakable part ----

TEST_F(Bank04Slots11To13Test, BoundPartObeysItsCreatorsFlags) {
  struct Case {
    const char *name;
    uint8_t flags, want_state, want_sub;
    bool active;  // sub-state 2 ran in the same frame (in the interpreter: 16-bit index)
  };
  const Case cases[] = {
      {"bit 5 releases", 0x20, 2, 2, true},
      {"bit 5 wins over bit 6", 0x60, 2, 2, true},
      {"bit 6 bursts", 0x40, 4, 0, false},
      {"bit 7 bursts", 0x80, 4, 0, false},
      {"bit 6 wins over bit 0", 0x41, 4, 0, false},
      {"bit 0 alone vanishes", 0x01, 4, 1, false},
      {"no flag: active this frame", 0x00, 2, 0, true},
      {"other bits change nothing", 0x1E, 2, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_rom(0x04F866, {0xE6, 0x3B, 0x6B});  // INC $3B; RTL stands in for sub-state 2
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x10) = 0x3E;
    field(0x11) = 0x30;
    field(0x3B) = 0;
    parent(0x35) = c.flags;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F834_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x11), 0x3E);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x3B), c.active ? 1 : 0);
    EXPECT_EQ(g_cpu.x, 0);
    EXPECT_EQ(count(0x04CB31) + count(0x04CB74), 0u);
  }
}

TEST_F(Bank04Slots11To13Test, ActivePartByTheShotCheck) {
  struct Case {
    const char *name;
    uint8_t sub, result;
    bool v;
    uint8_t want_state, want_11;
    bool shown;
  };
  const Case cases[] = {
      {"no hit", 2, 0x00, false, 2, 0x3E, true},
      {"hit, part survives: one frame of flash", 2, 0x01, false, 2, 0x30, true},
      {"hit points used up", 2, 0xFF, false, 4, 0x3E, false},
      {"special reaction (V)", 2, 0x00, true, 2, 0x3E, true},
      {"V with a hit", 2, 0x01, true, 4, 0x3E, false},
      {"sub-state 3 acts as 2", 3, 0x00, false, 2, 0x3E, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    shots(c.result, c.v);
    field(0x01) = 2;
    field(0x02) = c.sub;
    field(0x10) = 0x3E;
    field(0x11) = 0x30;
    parent(0x35) = 0xFF;  // a released part no longer reads its creator
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F834_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(count(0x04CB31), 1u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_state == 4 ? 0 : c.sub);
    EXPECT_EQ(field(0x11), c.want_11);
    EXPECT_EQ(count(0x02D636), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(calls_to(0x02D636)[0].s, (uint16_t)(s - 3));  // the stand-in's RTL ends the call
    }
  }
}

TEST_F(Bank04Slots11To13Test, LeavingPartBurstsOnceThenIsDeleted) {
  struct Case {
    const char *name;
    uint8_t sub, bits;
    bool list_full;
    U8s pieces;  // A at each creation
    uint8_t want_1f54, want_sub;
  };
  const Case cases[] = {
      {"burst", 0, 0x0C, false, {3, 3, 3, 4, 4, 4}, 0xFF, 1},
      {"burst with the small list full", 0, 0x0C, true, {3, 1, 1, 2, 1, 1}, 0xFF, 1},
      {"deletion clears the part's bits", 1, 0x0C, false, {}, 0xF3, 1},
      {"deletion with no bits", 1, 0x00, false, {}, 0xFF, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.list_full)
      stub(0x02D9C0, 3, [](CpuState *cpu) {
        cpu->A = (uint16_t)((cpu->A & 0xFF00) | 1);
        cpu->c = 1;
      });
    field(0x01) = 4;
    field(0x02) = c.sub;
    field(0x12) = 0x05;
    field(0x1F) = c.bits;
    ram(0x1F54) = 0xFF;
    set_ram_word(0x0000, 0x7777);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F89B_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(a_at(0x02D9C0), c.pieces);
    EXPECT_EQ(ram(0x1F54), c.want_1f54);
    EXPECT_EQ(field(0x02), c.want_sub);
    const bool burst = c.sub == 0;
    EXPECT_EQ(count(0x02D933), burst ? 0u : 1u);
    EXPECT_EQ(a_at(0x04D5E5), burst ? U8s{0} : U8s{});
    EXPECT_EQ(count(0x04D6E0), burst ? 1u : 0u);
    EXPECT_EQ(a_at(0x018000), burst ? U8s{0x23} : U8s{});
    if (burst) {
      EXPECT_EQ(ram_word(0x0000), 0x0005);  // class +$12, no flips
    }
  }
}

// ---- Slot 12: the thrown timed charge ----

TEST_F(Bank04Slots11To13Test, ChargeSetUpTakesItsSpeedBySubTypeAndFacing) {
  struct Case {
    const char *name;
    uint8_t sub_type, attr;
    uint16_t word_at;  // address of the table word read
    uint16_t word, want_speed;
  };
  const Case cases[] = {
      {"facing right: the table word", 1, 0x40, 0xD28F, 0x0180, 0x0180},
      {"facing left: its one's complement", 1, 0x00, 0xD28F, 0x0180, 0xFE7F},
      {"sub-type 3", 3, 0x4E, 0xD293, 0x0240, 0x0240},
      {"sub-type 0 reads $D28F + $FE", 0, 0x40, 0xD38D, 0x1234, 0x1234},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x0B) = c.sub_type;
    field(0x11) = c.attr;
    set_ram_word(c.word_at, c.word);
    parent(0x3C) = 2;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F8DE_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field_word(0x1A), c.want_speed);
    EXPECT_EQ(field_word(0x1C), 0x0500);
    EXPECT_EQ(field_word(0x20), 0xD25D);
    EXPECT_EQ(parent(0x3C), 3);
    EXPECT_EQ(field(0x10), c.attr);
    const uint8_t want[][2] = {{0x01, 2}, {0x03, 0}, {0x12, 4}, {0x1E, 0x40}, {0x1F, 0}, {0x26, 2},   {0x27, 4},
                               {0x28, 7}, {0x2F, 1}, {0x30, 0}, {0x35, 0},    {0x39, 0}, {0x3A, 0xFF}};
    for (const auto &w : want) EXPECT_EQ(field(w[0]), w[1]) << "+$" << std::hex << int(w[0]);
    EXPECT_EQ(a_at(0x04B967), U8s{7});
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Slots11To13Test, ChargeMainStateOrder) {
  struct Case {
    const char *name;
    uint8_t parent_state, onscreen, step, result, type;
    uint8_t want_state, want_sub, want_step, want_11;
    bool moved, stepped, contact_and_animation;
  };
  // Step 6 (blinking) with +$3A = $20 changes nothing visible here; step 4 with the fuse
  // held and the parent far away only sets the ground collision set.
  const Case cases[] = {
      {"parent in state 4: burst before moving", 4, 0x81, 6, 0x00, 0, 4, 0, 6, 0x30, false, false, false},
      {"outside the window: vanish", 2, 0x00, 6, 0x00, 0, 4, 1, 6, 0x3E, true, false, false},
      {"no hit", 2, 0x81, 6, 0x00, 0, 2, 9, 6, 0x3E, true, true, true},
      {"hit points used up", 2, 0x81, 6, 0xFF, 3, 4, 0, 6, 0x3E, true, true, false},
      {"surviving hit flashes", 2, 0x81, 6, 0x01, 3, 2, 9, 6, 0x30, true, true, true},
      {"shot $12 on the ground marks it", 2, 0x81, 4, 0x01, 0x12, 2, 9, 2, 0x3E, true, true, false},
      {"shot $1B on the ground marks it", 2, 0x81, 4, 0x01, 0x1B, 2, 9, 2, 0x3E, true, true, false},
      {"shot $09 while blinking: nothing", 2, 0x81, 6, 0x01, 0x09, 2, 9, 6, 0x3E, true, true, true},
      {"shot $0F in flight: nothing", 2, 0x81, 0, 0x01, 0x0F, 2, 9, 0, 0x3E, true, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    shots(c.result, false, c.type);
    stub(0x02D636, 3, [this, v = c.onscreen](CpuState *) { field(0x0E) = v; });
    field(0x01) = 2;
    field(0x02) = 9;
    field(0x03) = c.step;
    field(0x10) = 0x0E;
    field(0x11) = 0x30;
    field(0x3A) = 0x20;
    set_field_word(0x1C, 0x0300);  // rising: the flight step keeps its pose
    parent(0x01) = c.parent_state;
    parent(0x36) = 1;
    set_field_word(0x05, 0x0100);
    set_ram_word(kParent + 0x05, 0x0180);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F8DE_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x11), c.want_11);
    EXPECT_EQ(count(0x02D7C2), c.moved ? 1u : 0u);
    EXPECT_EQ(field(0x3A), c.stepped && c.step == 6 ? 0x1F : 0x20);
    EXPECT_EQ(count(0x04CB74), c.stepped ? 1u : 0u);
    EXPECT_EQ(count(0x04CB31), c.contact_and_animation ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.contact_and_animation ? 1u : 0u);
  }
}

TEST_F(Bank04Slots11To13Test, ChargeFlight) {
  struct Case {
    const char *name;
    uint8_t terrain;
    uint16_t speed;
    uint8_t flipped;
    uint8_t want_state, want_step;
    uint16_t want_set;
    U8s animation;
    uint8_t want_11;
  };
  const Case cases[] = {
      {"wall bursts", 0x01, 0x0300, 0, 4, 0, 0xAAAA, {}, 0x40},
      {"ceiling bursts on the way up", 0x08, 0x0300, 0, 4, 0, 0xAAAA, {}, 0x40},
      {"rising fast: pose kept", 0x00, 0x0180, 0, 2, 0, 0xAAAA, {}, 0x40},
      {"near the top", 0x00, 0x017F, 0, 2, 0, 0xD285, {8}, 0x40},
      {"top band ends at $FE80", 0x00, 0xFE80, 0, 2, 0, 0xD285, {8}, 0x40},
      {"falling: facing flips once", 0x00, 0xFE7F, 0, 2, 0, 0xD25D, {7}, 0x00},
      {"falling, already flipped", 0x00, 0xFB00, 1, 2, 0, 0xD25D, {7}, 0x40},
      {"falling fast", 0x00, 0xFAFF, 0, 2, 0, 0xD267, {9}, 0x40},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C0F7, 3, [this, v = c.terrain](CpuState *) { field(0x2B) = v; });
    field(0x02) = 9;
    field(0x03) = 0;
    field(0x11) = 0x40;
    field(0x10) = 0x40;
    field(0x35) = c.flipped;
    set_field_word(0x1C, c.speed);
    set_field_word(0x20, 0xAAAA);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsr(bank_04_FA06_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), c.want_state == 4 ? 4 : 0);
    EXPECT_EQ(field(0x02), c.want_state == 4 ? 0 : 9);
    EXPECT_EQ(field_word(0x20), c.want_set);
    EXPECT_EQ(a_at(0x04B967), c.animation);
    EXPECT_EQ(field(0x11), c.want_11);
    EXPECT_EQ(field(0x10), c.want_11);
    EXPECT_EQ(field(0x35), c.want_11 != 0x40 ? 1 : c.flipped);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04Slots11To13Test, ChargeLandsOnTheFloor) {
  stub(0x04C0F7, 3, [this](CpuState *) { field(0x2B) = 0x04; });
  set_field_word(0x08, 0x00F8);
  set_field_word(0x1A, 0xFE7F);
  set_field_word(0x1C, 0xFA00);
  field(0x1E) = 0x40;
  field(0x2F) = 1;
  EXPECT_EQ(jsr(bank_04_FA06_M1X1), 0u);
  EXPECT_EQ(field_word(0x08), 0x0100);
  EXPECT_EQ(field_word(0x1A), 0);
  EXPECT_EQ(field_word(0x1C), 0);
  EXPECT_EQ(field_word(0x20), 0xD27B);
  EXPECT_EQ(field(0x1E), 0);
  EXPECT_EQ(field(0x2F), 0);
  EXPECT_EQ(field(0x03), 4);
  EXPECT_EQ(a_at(0x04B967), U8s{0x11});
  EXPECT_EQ(g_cpu.m, 1);
}

TEST_F(Bank04Slots11To13Test, ChargeOnTheGround) {
  struct Case {
    const char *name;
    uint8_t held, fuse;
    int16_t dx, dy;  // parent minus charge
    uint8_t want_fuse, want_step, want_state;
  };
  const Case cases[] = {
      {"fuse starts: $FF becomes $7F, then $7E", 0, 0xFF, 40, 0, 0x7E, 4, 2},
      {"fuse runs out: blink", 0, 0x01, 40, 0, 0x10, 6, 2},
      {"fuse held by the parent", 1, 0x05, 40, 0, 0x05, 4, 2},
      {"parent within 15 pixels: burst", 0, 0x40, 15, -15, 0x3F, 4, 4},
      {"parent behind within 15 pixels", 1, 0x40, -15, 15, 0x40, 4, 4},
      {"16 pixels apart in X", 1, 0x40, 16, 0, 0x40, 4, 2},
      {"16 pixels apart in Y", 1, 0x40, 0, -16, 0x40, 4, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 2;
    field(0x02) = 9;
    field(0x03) = 4;
    field(0x3A) = c.fuse;
    field(0x39) = 0x81;
    parent(0x36) = c.held;
    parent(0x39) = 0;
    set_field_word(0x05, 0x0400);
    set_field_word(0x08, 0x0200);
    set_ram_word(kParent + 0x05, (uint16_t)(0x0400 + c.dx));
    set_ram_word(kParent + 0x08, (uint16_t)(0x0200 + c.dy));
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsr(bank_04_FAA6_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x3A), c.want_fuse);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_state == 4 ? 0 : 9);
    EXPECT_EQ(parent(0x39), c.want_state == 4 ? 0x81 : 0);
    if (c.want_step == 4) {
      EXPECT_EQ(field_word(0x20), 0xD267);
    }
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Slots11To13Test, ChargeMarkedAndBlinkingSteps) {
  struct Case {
    const char *name;
    RecompEntryFn step;
    uint8_t fuse;
    uint8_t want_state, want_step, want_11, want_39;
  };
  const Case cases[] = {
      {"marked", bank_04_FA8D_M1X1, 0x30, 2, 4, 0x3E, 0x81},
      {"blink, even count: palette cleared", bank_04_FB0C_M1X1, 0x03, 2, 6, 0x30, 0x80},
      {"blink, odd count: shown", bank_04_FB0C_M1X1, 0x04, 2, 6, 0x3E, 0x80},
      {"blink over: burst", bank_04_FB0C_M1X1, 0x01, 4, 6, 0x3E, 0x80},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 2;
    field(0x02) = 9;
    field(0x03) = c.step == bank_04_FA8D_M1X1 ? 2 : 6;
    field(0x11) = 0x3E;
    field(0x39) = 0x80;
    field(0x3A) = c.fuse;
    EXPECT_EQ(jsr(c.step), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_state == 4 ? 0 : 9);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x11), c.want_11);
    EXPECT_EQ(field(0x39), c.want_39);
    if (c.step == bank_04_FA8D_M1X1) {
      EXPECT_EQ(field_word(0x20), 0xD271);
      EXPECT_EQ(a_at(0x04B967), U8s{0x0A});
    }
  }
}

TEST_F(Bank04Slots11To13Test, ChargeLeaves) {
  for (uint8_t sub : {0, 1, 4}) {
    SCOPED_TRACE(testing::Message() << "+$02 = " << int(sub));
    SetUp();
    field(0x01) = 4;
    field(0x02) = sub;
    parent(0x3C) = 3;
    set_ram_word(0x0000, 0x7777);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F8DE_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(parent(0x3C), 2);
    EXPECT_EQ(count(0x02D933), 1u);
    EXPECT_EQ(a_at(0x02D9C0), sub == 0 ? (U8s{0x0B, 0x0C}) : U8s{});
    EXPECT_EQ(count(0x04D6E0), sub == 0 ? 1u : 0u);
    EXPECT_EQ(ram_word(0x0000), sub == 0 ? 0x2D02 : 0x7777);
  }
}

// ---- Slot 13: the projectiles and the attached part ----

TEST_F(Bank04Slots11To13Test, ObjectSetUpBySubType) {
  struct Case {
    const char *name;
    uint8_t sub_type, attr, fast;
    uint8_t want_sub, want_12, want_26, want_27, want_28, want_2f, want_30, want_1e, want_36;
    uint16_t want_1a, want_1c, want_20;
    U8s animation;
  };
  const Case cases[] = {
      {"lobbed", 0, 0x40, 0, 0, 4, 6, 9, 0x0D, 1, 0, 0x40, 0xEE, 0x0123, 0x0400, 0xD295, {0x1A}},
      {"straight, right", 2, 0x40, 0, 2, 4, 4, 4, 1, 1, 4, 0, 0x60, 0x0300, 0, 0xD29F, {0x19}},
      {"straight, left", 2, 0x00, 0, 2, 4, 4, 4, 1, 1, 4, 0, 0x60, 0xFD00, 0, 0xD29F, {0x19}},
      {"straight, right, fast", 2, 0x40, 1, 2, 4, 4, 4, 1, 1, 4, 0, 0x50, 0x0400, 0, 0xD29F, {0x19}},
      {"straight, left, fast", 3, 0x00, 0x80, 2, 4, 4, 4, 1, 1, 4, 0, 0x50, 0xFC00, 0, 0xD29F, {0x19}},
      {"attached part", 4, 0x40, 0, 4, 0x0C, 10, 10, 2, 0, 0, 0, 0xEE, 0x0123, 0x5555, 0xD2A9, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x00) = 0x01;
    field(0x01) = 0;
    field(0x02) = field(0x03) = 0x55;
    field(0x0B) = c.sub_type;
    field(0x11) = c.attr;
    field(0x1E) = field(0x1F) = 0x55;
    field(0x2F) = field(0x30) = field(0x3A) = 0x55;
    field(0x36) = 0xEE;
    field(0x37) = c.fast;
    set_field_word(0x1A, 0x0123);
    set_field_word(0x1C, 0x5555);
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x03), 0);
    EXPECT_EQ(field(0x10), c.attr);
    EXPECT_EQ(field(0x12), c.want_12);
    EXPECT_EQ(field(0x1E), c.want_1e);
    EXPECT_EQ(field(0x1F), 0);
    EXPECT_EQ(field(0x26), c.want_26);
    EXPECT_EQ(field(0x27), c.want_27);
    EXPECT_EQ(field(0x28), c.want_28);
    EXPECT_EQ(field(0x2F), c.want_2f);
    EXPECT_EQ(field(0x30), c.want_30);
    EXPECT_EQ(field(0x36), c.want_36);
    EXPECT_EQ(field_word(0x1A), c.want_1a);
    EXPECT_EQ(field_word(0x1C), c.want_1c);
    EXPECT_EQ(field_word(0x20), c.want_20);
    EXPECT_EQ(a_at(0x04B967), c.animation);
    EXPECT_EQ(field(0x00), c.sub_type == 4 ? 0x41 : 0x01);
    EXPECT_EQ(field(0x3A), c.sub_type == 4 ? 0 : 0x55);
  }
}

TEST_F(Bank04Slots11To13Test, ObjectMainStateWindowTestsAndStateFour) {
  struct Case {
    const char *name;
    uint8_t state, sub, sub_type;
    bool outside;
    uint8_t want_state, want_sub, want_step;
    size_t tests, moves, effects, deletes;
  };
  const Case cases[] = {
      {"lobbed inside", 2, 0, 0, false, 2, 0, 0, 2, 1, 0, 0},
      {"lobbed outside the wide window", 2, 0, 0, true, 4, 4, 0, 2, 0, 0, 0},
      {"straight: no window tests", 2, 2, 2, true, 2, 2, 0, 0, 1, 0, 0},
      {"state 4, +$02 not 0: deleted", 4, 4, 0, false, 4, 4, 0, 0, 0, 0, 1},
      {"state 4, projectile: burst", 4, 0, 2, false, 4, 0, 0, 0, 0, 1, 1},
      {"state 4, attached part: dying phase", 4, 0, 4, false, 2, 4, 2, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x02D58A, 3, [o = c.outside](CpuState *cpu) { cpu->c = o; });
    field(0x01) = c.state;
    field(0x02) = c.sub;
    field(0x03) = 0;
    field(0x0B) = c.sub_type;
    field(0x35) = 0;
    field(0x36) = 0x40;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x35), c.want_step == 2 ? 0x60 : 0);
    EXPECT_EQ(count(0x02D58A), c.tests / 2);
    EXPECT_EQ(count(0x02D7C2), c.moves);
    EXPECT_EQ(count(0x04D6E0), c.effects);
    EXPECT_EQ(count(0x02D933), c.deletes);
  }
}

TEST_F(Bank04Slots11To13Test, LobbedProjectileChecksTerrainThenContactThenShots) {
  struct Case {
    const char *name;
    uint8_t terrain;
    bool touch;
    uint8_t result;
    bool ends;
    size_t contacts, shot_checks;
    uint8_t want_11;
  };
  const Case cases[] = {
      {"terrain", 0x02, true, 0xFF, true, 0, 0, 0x3E},
      {"contact with the player", 0x00, true, 0xFF, true, 1, 0, 0x3E},
      {"hit points used up", 0x00, false, 0xFF, true, 1, 1, 0x3E},
      {"surviving hit flashes", 0x00, false, 0x01, false, 1, 1, 0x30},
      {"nothing", 0x00, false, 0x00, false, 1, 1, 0x3E},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x04C0F7, 3, [this, v = c.terrain](CpuState *) { field(0x2B) = v; });
    contact(c.touch);
    shots(c.result);
    field(0x01) = 2;
    field(0x02) = 0;
    field(0x0E) = 0x81;
    field(0x10) = 0x0E;
    field(0x11) = 0x30;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(count(0x02D7C2), 1u);
    EXPECT_EQ(count(0x04CB31), c.contacts);
    EXPECT_EQ(count(0x04CB74), c.shot_checks);
    EXPECT_EQ(field(0x01), c.ends ? 4 : 2);
    EXPECT_EQ(field(0x11), c.want_11);
    EXPECT_EQ(count(0x04B94A), 0u);
  }
}

TEST_F(Bank04Slots11To13Test, StraightProjectileLifeTimerThinsItsDisplay) {
  struct Case {
    const char *name;
    uint8_t life, copy;
    bool shown;
  };
  const Case cases[] = {
      {"$30 and up: every frame", 0x32, 0x00, true},
      {"$30", 0x31, 0x00, true},
      {"$2F: odd, hidden", 0x30, 0x00, false},
      {"$20: even, shown", 0x21, 0x00, true},
      {"$1C: every fourth frame", 0x1D, 0x00, true},
      {"$1E: not a fourth", 0x1F, 0x00, false},
      {"$1C with +$10 = $32: every eighth", 0x1D, 0x32, false},
      {"$18 with +$10 = $32", 0x19, 0x32, true},
      {"$1C with +$10 = $9D: fourth again", 0x1D, 0x9D, true},
      {"$1C with +$10 = $1C", 0x1D, 0x1C, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 2;
    field(0x02) = 2;
    field(0x10) = c.copy;
    field(0x36) = c.life;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(field(0x36), (uint8_t)(c.life - 1));
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(count(0x02D636), c.shown ? 1u : 0u);
    EXPECT_EQ(count(0x04CB31), 1u);
    EXPECT_EQ(count(0x04B94A), 1u);
    EXPECT_EQ(count(0x04CB74), 0u);
  }
  SetUp();
  field(0x01) = 2;
  field(0x02) = 2;
  field(0x36) = 1;
  EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(count(0x02D636), 0u);
}

TEST_F(Bank04Slots11To13Test, AttachedPartFollowsItsParentAndShots) {
  struct Case {
    const char *name;
    uint8_t parent_use, parent_state, step, result;
    uint8_t want_state, want_sub, want_step, want_hit, want_35;
    size_t shot_checks;
  };
  const Case cases[] = {
      {"parent freed", 0x00, 2, 0, 0x01, 4, 4, 0, 0, 0x33, 0},
      {"parent in state 4", 0x01, 4, 0, 0x01, 4, 4, 0, 0, 0x33, 0},
      {"parent gone in the dying phase", 0x00, 2, 2, 0x01, 4, 4, 2, 0, 0x33, 0},
      {"no hit: the flag clears", 0x01, 2, 0, 0x00, 2, 4, 0, 0, 0x33, 1},
      {"surviving hit: the flag", 0x01, 2, 0, 0x01, 2, 4, 0, 1, 0x33, 1},
      {"hit points used up: dying phase next", 0x01, 2, 1, 0xFF, 2, 4, 2, 0, 0x60, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    shots(c.result);
    stub(0x02D636, 3);
    field(0x01) = 2;
    field(0x02) = 4;
    field(0x03) = c.step;
    field(0x35) = 0x33;
    field(0x3A) = 1;
    parent(0x00) = c.parent_use;
    parent(0x01) = c.parent_state;
    parent(0x0B) = 4;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x03), c.want_step);
    EXPECT_EQ(field(0x3A), c.want_hit);
    EXPECT_EQ(field(0x35), c.want_35);
    EXPECT_EQ(count(0x04CB74), c.shot_checks);
    EXPECT_EQ(count(0x04D6FB), 0u);
    EXPECT_EQ(parent(0x0B), 4);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04Slots11To13Test, AttachedPartDyingPhase) {
  struct Case {
    const char *name;
    uint8_t timer;
    U8s debris;
    bool ends;
  };
  const Case cases[] = {
      {"debris at $50", 0x50, {0x1B}, false}, {"debris at $10", 0x10, {0x1B}, false}, {"none at $51", 0x51, {}, false},
      {"none at $60", 0x60, {}, false},       {"last frame", 0x01, {}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    std::vector<uint16_t> params;
    stub(0x04D6FB, 3, [this, &params](CpuState *) {
      for (uint16_t a = 0; a < 8; a += 2) params.push_back(ram_word(a));
      params.push_back(ram(0x0008));
    });
    field(0x01) = 2;
    field(0x02) = 4;
    field(0x03) = 2;
    field(0x35) = c.timer;
    parent(0x00) = 1;
    parent(0x01) = 2;
    parent(0x0B) = 4;
    EXPECT_EQ(jsl(bank_04_FB24_M1X1), 0u);
    EXPECT_EQ(params, (std::vector<uint16_t>{0xFFF8, 0xFFF0, 0x0011, 0x0011, 0x07}));
    EXPECT_EQ(a_at(0x02D9C0), c.debris);
    if (!c.debris.empty()) {
      EXPECT_EQ(ram_word(0x0000), 0x2B02);
    }
    EXPECT_EQ(field(0x35), (uint8_t)(c.timer - 1));
    EXPECT_EQ(field(0x01), c.ends ? 4 : 2);
    EXPECT_EQ(field(0x02), 4);
    EXPECT_EQ(parent(0x0B), c.ends ? 0 : 4);
    EXPECT_EQ(parent(0x01), c.ends ? 0 : 2);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// A table index beyond the translated entries runs the routine at the ROM word there, in
// the interpreter (here: INC $3B and a return).
TEST_F(Bank04Slots11To13Test, IndexBeyondATableRunsTheRomWord) {
  struct Case {
    const char *name;
    RecompEntryFn root;
    uint8_t state, field_at, index;
    uint32_t word_at;
    bool long_return;
  };
  const Case cases[] = {
      {"slot 11 sub-state 4", bank_04_F834_M1X1, 2, 0x02, 4, 0x04F841, true},
      {"slot 12 step 8", bank_04_F8DE_M1X1, 2, 0x03, 8, 0x04FA06, false},
      {"slot 13 sub-type 6", bank_04_FB24_M1X1, 0, 0x0B, 6, 0x04FB56, false},
      {"slot 13 sub-state 6", bank_04_FB24_M1X1, 2, 0x02, 6, 0x04FC45, false},
      {"attached part step 4", bank_04_FB24_M1X1, 2, 0x03, 4, 0x04FCC8, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    stub(0x02D636, 3, [this](CpuState *) { field(0x0E) = 0x81; });
    set_rom(0x04FF20, {0xE6, 0x3B, (uint8_t)(c.long_return ? 0x6B : 0x60)});
    set_rom_word(c.word_at, 0xFF20);
    field(0x01) = c.state;
    field(0x02) = c.field_at == 0x03 ? 4 : 0;  // the attached part's sub-state when a step is wanted
    if (c.root == bank_04_F8DE_M1X1) field(0x02) = 9;
    field(c.field_at) = c.index;
    field(0x3B) = 0;
    parent(0x00) = 1;
    parent(0x01) = 2;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(c.root), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(field(0x3B), 1);
  }
}

}  // namespace
