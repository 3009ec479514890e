// Tests of the translated routines of $03:9000-$03:97FF: the gauge and the registered
// hit-point bar in the Cx4 sprite table, and the slot-$0CC8 object in its type-0 form.
#include "game/bank03_part02.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/bank03_part00_02_fixture.h"

namespace {

struct Seg {
  uint8_t y, tile;
};

class Bank03Part02Test : public krvtest::Bank03LowTest {
 public:
  static constexpr uint16_t kObj = 0x0CC8;
  void SetUp() override { fresh(); }
  // The stand-ins' flags as the quiet case: on screen, no hit, no overlap, no move, no
  // $A25C hand-over, piece count below 6.
  void fresh() {
    Bank03LowTest::fresh();
    for (uint32_t pc : {0x03A5EC, 0x03A7BF, 0x04CC5C, 0x03A2F7}) effects[pc] = [](CpuState *cpu) { cpu->c = 0; };
    for (uint32_t pc : {0x03A25C, 0x03A389}) effects[pc] = [](CpuState *cpu) { cpu->z = 1; };
  }
  uint32_t bar(RecompEntryFn fn) { return enter(fn, 0x0000, 2, 1, 0); }
  void expect_segments(uint16_t first, const std::vector<Seg> &want) {
    for (size_t i = 0; i < want.size(); i++) {
      SCOPED_TRACE(i);
      EXPECT_EQ(cx4(first + 1 + 4 * i), want[i].y);
      EXPECT_EQ(cx4(first + 2 + 4 * i), want[i].tile);
    }
  }
  uint8_t &obj(int offset) { return ram(kObj + offset); }
  uint16_t obj_word(int offset) { return ram_word(kObj + offset); }
  void set_obj_word(int offset, uint16_t v) { set_ram_word(kObj + offset, v); }
  // One call of the slot runner's long-call stub for type 0.
  uint32_t frame() { return enter(bank_03_93ED_M1X1, kObj, 3); }
  uint32_t handler(RecompEntryFn fn) { return enter(fn, kObj, 2); }
};

// ---- Gauge ----------------------------------------------------------------------------------------

TEST_F(Bank03Part02Test, GaugeRedrawCases) {
  struct Case {
    uint8_t byte, after;
    std::vector<Seg> want;
  };
  const Case cases[] = {
      {0x80, 0x40, {{0x40, 0x82}, {0x30, 0x82}, {0x20, 0x82}, {0x18, 0x82}, {0x08, 0x84}}},
      {0x81, 0x41, {{0x4E, 0x80}, {0x3E, 0x82}, {0x2E, 0x82}, {0x1E, 0x82}, {0x18, 0x82}, {0x08, 0x84}}},
      {0x88, 0x48, {{0x40, 0x80}, {0x30, 0x82}, {0x20, 0x82}, {0x18, 0x82}, {0x08, 0x84}}},
      {0x9C, 0x5C, {{0x40, 0x80}, {0x30, 0x80}, {0x20, 0x80}, {0x18, 0x80}, {0x18, 0x82}, {0x08, 0x84}}},
      {0xBF, 0x5C, {{0x40, 0x80}, {0x30, 0x80}, {0x20, 0x80}, {0x18, 0x80}, {0x18, 0x82}, {0x08, 0x84}}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.byte));
    fresh();
    ram(0x1F23) = 3;  // acts as 2
    ram(0x0A0B) = 5;
    ram(0x1FBA + 5) = c.byte;
    EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
    expect_segments(0x6020, c.want);
    EXPECT_EQ(ram(0x1FBA + 5), c.after);
    EXPECT_EQ(ram(0x1F23), 3);
  }
  fresh();  // the flag clear: nothing written
  ram(0x1F23) = 2;
  ram(0x0A0B) = 5;
  ram(0x1FBA + 5) = 0x05;
  set_cx4(0x6021, 0x99);
  EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
  EXPECT_EQ(cx4(0x6021), 0x99);
  EXPECT_EQ(ram(0x1FBA + 5), 0x05);
}

TEST_F(Bank03Part02Test, GaugeSetUpAttributeAndSelectorZero) {
  for (uint8_t sel : {0x12, 0x07}) {
    SCOPED_TRACE(int(sel));
    fresh();
    ram(0x1F23) = 0;
    ram(0x0A0B) = sel;
    ram(0x1FBA + sel) = 0x01;
    EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
    for (int n = 7; n < 16; n++) {
      EXPECT_EQ(cx4(0x6000 + 4 * n), 0x18);
      EXPECT_EQ(cx4(0x6003 + 4 * n), sel == 0x12 ? 0x34 : 0x36);
    }
    EXPECT_EQ(cx4(0x601D), 0x50);
    EXPECT_EQ(cx4(0x601E), 0xAC);
    EXPECT_EQ(ram(0x1FBA + sel), 0x41);
    expect_segments(0x6020, {{0x4E, 0x80}});
    EXPECT_EQ(ram(0x1F23), 0);
  }
  fresh();
  ram(0x1F23) = 1;
  ram(0x0A0B) = 0;
  set_cx4(0x601C, 0x99);
  EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
  EXPECT_EQ(ram(0x1F23), 6);
  EXPECT_EQ(cx4(0x601C), 0x99);
  EXPECT_EQ(ram(0x1FBA), 0);
}

TEST_F(Bank03Part02Test, GaugeParkKeepsTheBottomPiece) {
  for (int n = 7; n < 16; n++) set_cx4(0x6001 + 4 * n, 0x30);
  ram(0x1F23) = 5;
  for (int i = 0; i < 2; i++) EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
  EXPECT_EQ(cx4(0x601D), 0x30);
  for (int n = 8; n < 16; n++) EXPECT_EQ(cx4(0x6001 + 4 * n), 0xE0);
  EXPECT_EQ(ram(0x1F23), 4);
  ram(0x1F23) = 6;  // nothing
  set_cx4(0x6021, 0x11);
  EXPECT_EQ(bar(bank_03_919F_M1X0), 0u);
  EXPECT_EQ(cx4(0x6021), 0x11);
}

// ---- Registered hit-point bar -----------------------------------------------------------------------

TEST_F(Bank03Part02Test, RegisteredBarSetUpAndDraw) {
  set_ram_word(0x1F1F, 0x1118);
  ram(0x1118 + 0x27) = 12;
  ram(0x1F21) = 0;
  EXPECT_EQ(bar(bank_03_92BF_M1X0), 0u);
  expect_segments(0x6044, {{0x40, 0x80}, {0x38, 0x80}, {0x28, 0x82}, {0x18, 0x82}, {0x10, 0x82}, {0x00, 0x84}});
  EXPECT_EQ(cx4(0x6041), 0x50);
  EXPECT_EQ(cx4(0x6042), 0xAA);
  for (int n = 16; n < 24; n++) {
    EXPECT_EQ(cx4(0x6000 + 4 * n), 0xE8);
    EXPECT_EQ(cx4(0x6003 + 4 * n), 0x34);
  }
  for (uint16_t a = 0x6203; a <= 0x6205; a++) EXPECT_EQ(cx4(a), 0xAA);
  EXPECT_EQ(ram(0x1118 + 0x27), 12);
  EXPECT_EQ(ram(0x00E4), 0x18);
  EXPECT_EQ(ram(0x00E6), 0x06);
  // Redraw: value $20 with the flag, then the flag clear: nothing.
  ram(0x1F21) = 2;
  ram(0x1118 + 0x27) = 0xA0;
  EXPECT_EQ(bar(bank_03_92BF_M1X0), 0u);
  expect_segments(0x6044, {{0x40, 0x80}, {0x30, 0x80}, {0x20, 0x80}, {0x10, 0x80}, {0x10, 0x82}, {0x00, 0x84}});
  set_cx4(0x6045, 0x99);
  EXPECT_EQ(bar(bank_03_92BF_M1X0), 0u);
  EXPECT_EQ(cx4(0x6045), 0x99);
  EXPECT_EQ(ram(0x1118 + 0x27), 0x20);
}

TEST_F(Bank03Part02Test, RegisteredBarParksAndUnregisters) {
  struct Case {
    uint8_t state, after;
    uint16_t pointer_after;
  };
  for (Case c : {Case{4, 0, 0}, Case{7, 8, 0x1118}, Case{8, 8, 0x1118}}) {
    SCOPED_TRACE(int(c.state));
    fresh();
    set_ram_word(0x1F1F, 0x1118);
    ram(0x1F21) = c.state;
    for (int n = 16; n < 24; n++) set_cx4(0x6001 + 4 * n, 0x30);
    EXPECT_EQ(bar(bank_03_92BF_M1X0), 0u);
    for (int n = 16; n < 24; n++) EXPECT_EQ(cx4(0x6001 + 4 * n), c.state != 8 && n < 23 ? 0xE0 : 0x30) << n;
    EXPECT_EQ(ram(0x1F21), c.after);
    EXPECT_EQ(ram_word(0x1F1F), c.pointer_after);
    EXPECT_EQ(ram(0x00E4), 0x18);
  }
  fresh();  // no record registered: not even the reservation bytes
  ram(0x1F21) = 0;
  EXPECT_EQ(bar(bank_03_92BF_M1X0), 0u);
  EXPECT_EQ(ram(0x00E4), 0);
  EXPECT_EQ(cx4(0x6041), 0);
}

// ---- Slot-$0CC8 object: main routine, set-up and per-frame sequence -------------------------------

TEST_F(Bank03Part02Test, FirstFrameSetsTheRecordUp) {
  for (uint8_t variant : {3, 1}) {
    SCOPED_TRACE(int(variant));
    fresh();
    obj(0x4B) = variant;
    set_rom(0x03B517, {0x10, 0x11, 0x12, 0x13});
    ram(0x18225) = 0x5A;  // $7F:8225
    set_ram_word(0x0A0E, 0x0300);
    set_ram_word(0x0A12, 0x8000);
    set_obj_word(0x05, 0x0123);
    set_obj_word(0x08, 0x0456);
    obj(0x0B) = obj(0x4C) = obj(0x26) = obj(0x3E) = 0xFF;
    obj(0x11) = 0xFF;
    obj(0x33) = 0x40;
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(obj(0x01), 2);
    EXPECT_EQ(obj(0x16), 0x10 + variant);
    EXPECT_EQ(obj(0x30), 0x10 + variant);
    EXPECT_EQ(obj(0x18), 0x5A);
    EXPECT_EQ(obj(0x27), 0x20);
    EXPECT_EQ(obj(0x12), variant == 3 ? 2 : 4);
    EXPECT_EQ(obj(0x0B), 0);
    EXPECT_EQ(obj(0x4C), 0);
    EXPECT_EQ(obj(0x26), 0);
    EXPECT_EQ(obj(0x3E), 0);
    EXPECT_EQ(obj_word(0x20), 0xB50D);
    EXPECT_EQ(count(0x03A7B2), 1u);
    EXPECT_EQ(obj_word(0x36), 0x0300);
    EXPECT_EQ(obj_word(0x3A), 0x8000);
    EXPECT_EQ(obj_word(0x22), 0x0123);
    EXPECT_EQ(obj_word(0x24), 0x0456);
    EXPECT_EQ(obj(0x11), 0x7F);  // (+$11 AND $3F) OR +$33
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part02Test, FarAwayRecordIsFreedButStillRebuilt) {
  obj(0x01) = 2;
  obj(0x4C) = 0x20;
  obj(0x11) = 0x0E;
  obj(0x33) = 0x40;
  effects[0x03A5EC] = [](CpuState *cpu) { cpu->c = 1; };
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(count(0x02D928), 1u);
  EXPECT_EQ(count(0x03A678), 0u);
  EXPECT_EQ(count(0x03A3B2), 0u);
  EXPECT_EQ(obj(0x4C), 0);
  EXPECT_EQ(obj(0x11), 0x4E);
}

TEST_F(Bank03Part02Test, HitReactionAndDefeat) {
  for (uint8_t hp : {0x00, 0x80, 0x05}) {
    SCOPED_TRACE(int(hp));
    fresh();
    stub(0x039BD4, 2);  // sub-state $10
    obj(0x01) = 2;
    obj(0x02) = 0x10;
    obj(0x27) = hp;
    obj(0x4C) = 0x20;
    obj(0x11) = 0x0F;
    obj(0x26) = 3;
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(obj(0x0B) & 0x80, hp == 0 ? 0x80 : 0);
    EXPECT_EQ(ram(0x1FE1), hp == 0 ? 0x04 : 0);
    EXPECT_EQ(obj(0x47), hp == 0 ? 0x1E : 0);
    EXPECT_EQ(obj(0x26), hp == 0 ? 0 : 2);
    EXPECT_EQ(obj(0x0B) & 0x02, 0x02);
    EXPECT_EQ(obj(0x40), 2);
    EXPECT_EQ(count(0x03A678), 1u);
    EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x0D});
    EXPECT_EQ(count(0x039BD4), 1u);
    EXPECT_EQ(obj(0x4C), 0);
  }
}

TEST_F(Bank03Part02Test, PerFrameOrderBlinkAndOverride) {
  stub(0x039BD4, 2);
  obj(0x01) = 2;
  obj(0x02) = 0x10;
  obj(0x26) = 1;
  obj(0x30) = 9;
  obj(0x0B) = 0x41;  // bits 0 and 6: bit 0 cleared, sub-state $16 through $A272
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(ram(0x09E6), 1);
  EXPECT_EQ(obj(0x30), 0);
  EXPECT_EQ(obj(0x0B), 0x40);
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{0x16});
  EXPECT_EQ(count(0x039BD4), 1u);  // the stand-in of $A272 leaves +$02 as it was
  EXPECT_EQ(count(0x03A39E), 1u);  // carrying: the position copy
  EXPECT_EQ(count(0x02D611), 1u);  // timer 0 is even
  EXPECT_EQ(count(0x04C0F7), 1u);
  // Odd blink timer: no on-screen test; override mode: no damage test, handler or collision.
  obj(0x26) = 4;
  obj(0x3E) = 2;
  EXPECT_EQ(frame(), 0u);
  EXPECT_EQ(obj(0x26), 3);
  EXPECT_EQ(count(0x02D611), 1u);
  EXPECT_EQ(count(0x03A7BF), 1u);
  EXPECT_EQ(count(0x039BD4), 1u);
  EXPECT_EQ(count(0x04C0F7), 1u);
  EXPECT_EQ(count(0x03A4D0), 2u);
  EXPECT_EQ(count(0x03A74D), 2u);
}

TEST_F(Bank03Part02Test, ClosingBoundsClampAndRemove) {
  struct Case {
    const char *name;
    uint8_t flags;
    uint16_t x, y, want_x;
    bool removed;
  };
  // Camera: $1E66 = $0100, $1E68 = $0200, $1E6C = $0300.
  const Case cases[] = {
      {"right bound", 0x40, 0x02F0, 0x0100, 0x02F0, false},     {"past right", 0x40, 0x0350, 0x0100, 0x02F0, false},
      {"left bound kept", 0x40, 0x0110, 0x0100, 0x0110, false}, {"past left", 0x40, 0x0105, 0x0100, 0x0110, false},
      {"not carrying", 0x00, 0x0350, 0x0100, 0x0350, false},    {"bottom", 0x00, 0x0200, 0x0400, 0x0200, true},
      {"above bottom", 0x00, 0x0200, 0x03FF, 0x0200, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    stub(0x039BD4, 2);
    set_ram_word(0x1E66, 0x0100);
    set_ram_word(0x1E68, 0x0200);
    set_ram_word(0x1E6C, 0x0300);
    obj(0x01) = 2;
    obj(0x02) = 0x10;
    obj(0x0B) = c.flags;
    set_obj_word(0x05, c.x);
    set_obj_word(0x08, c.y);
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(obj_word(0x05), c.want_x);
    EXPECT_EQ(obj(0x01), c.removed ? 4 : 2);
    EXPECT_EQ(obj(0x02), c.removed ? 0 : 0x10);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

// ---- Sub-states 0, $2A, $2C and $2E -------------------------------------------------------------

TEST_F(Bank03Part02Test, SubStateZeroGrabsWhenEverythingAllows) {
  struct Case {
    const char *name;
    uint16_t addr;
    uint8_t value;
    bool grab, hitbox;
  };
  const Case cases[] = {{"all clear", 0x0000, 0, true, true},
                        {"defeated", kObj + 0x0B, 0x80, false, false},
                        {"hit", kObj + 0x0B, 0x02, false, false},
                        {"appearance", 0x0A8E, 1, false, false},
                        {"player sub-state $76", 0x09DA, 0x76, false, false},
                        {"$1F1D", 0x1F1D, 1, false, false},
                        {"$1F36", 0x1F36, 1, false, true},
                        {"hit points $80", 0x09FF, 0x80, false, true},
                        {"guard", 0x0A60, 1, false, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    obj(0x03) = 1;
    obj(0x2B) = 0x04;
    ram(0x09FF) = 0x10;
    set_ram_word(0x0A7F, 0x1234);
    if (c.addr) ram(c.addr) = c.value;
    effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
    EXPECT_EQ(handler(bank_03_960E_M1X1), 0u);
    EXPECT_EQ(count(0x04CC5C), c.hitbox ? 1u : 0u);
    if (c.hitbox) {
      EXPECT_EQ(calls_to(0x04CC5C)[0].x, 0x09D8);
      EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
    }
    EXPECT_EQ(obj(0x02), c.grab ? 0x14 : 0);
    EXPECT_EQ(count(0x03A149), c.grab ? 1u : 0u);
    EXPECT_EQ(obj_word(0x20), c.grab ? 0xB503 : 0);
    EXPECT_EQ(ram_word(0x0A7F), c.grab ? 0 : 0x1234);
    if (c.grab) {
      EXPECT_EQ(args(0x03A267), std::vector<uint8_t>{9});
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank03Part02Test, SubStateZeroSetUpAndGround) {
  EXPECT_EQ(handler(bank_03_960E_M1X1), 0u);  // set-up only
  EXPECT_EQ(obj(0x03), 1);
  EXPECT_EQ(obj_word(0x20), 0xB50D);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{9});
  EXPECT_EQ(count(0x04CC5C), 0u);
  effects[0x04CC5C] = [](CpuState *cpu) { cpu->c = 1; };
  EXPECT_EQ(handler(bank_03_960E_M1X1), 0u);  // no ground: sub-state $18 even while overlapping
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{0x18});
  EXPECT_EQ(count(0x04CC5C), 0u);
}

TEST_F(Bank03Part02Test, SubStateTwoATakesOverAndLoadsColours) {
  set_rom(0x03B549, {0x05, 0x07, 0x09});
  obj(0x4B) = 2;
  EXPECT_EQ(handler(bank_03_95A6_M1X1), 0u);
  EXPECT_EQ(obj(0x03), 2);
  EXPECT_EQ(count(0x03A149), 1u);
  ASSERT_EQ(count(0x01804A), 1u);
  const krvtest::StubCall load = calls_to(0x01804A)[0];
  EXPECT_EQ(load.y, 0x12);
  EXPECT_EQ(load.x, 0x0040);
  EXPECT_EQ(load.m, 0);
  EXPECT_EQ(obj_word(0x20), 0xB503);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0});
  EXPECT_EQ(args(0x03A267), std::vector<uint8_t>{0});
  EXPECT_EQ(g_cpu.x, 1);
  EXPECT_EQ(handler(bank_03_95A6_M1X1), 0u);  // step 2: nothing
  EXPECT_EQ(count(0x04B967), 1u);
  obj(0x03) = 1;  // step 1: only sequence 0
  EXPECT_EQ(handler(bank_03_95A6_M1X1), 0u);
  EXPECT_EQ(count(0x04B967), 2u);
  EXPECT_EQ(count(0x03A149), 1u);
}

TEST_F(Bank03Part02Test, SubStateTwoCSwitchesWaitsAndReleases) {
  set_rom(0x03B517, {0x44, 0x45});
  obj(0x4B) = 1;
  EXPECT_EQ(handler(bank_03_95DA_M1X1), 0u);
  EXPECT_EQ(obj(0x03), 2);
  EXPECT_EQ(obj(0x4B), 0);
  EXPECT_EQ(obj(0x12), 6);
  EXPECT_EQ(obj(0x16), 0x44);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x1A});
  obj(0x03) = 3;
  EXPECT_EQ(handler(bank_03_95DA_M1X1), 0u);
  EXPECT_EQ(count(0x03A272), 0u);
  obj(0x03) = 5;
  ram(0x1FD7) = 0x80;
  EXPECT_EQ(handler(bank_03_95DA_M1X1), 0u);
  EXPECT_EQ(obj_word(0x20), 0xB503);
  EXPECT_EQ(ram(0x1FD7), 0x81);
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{0x18});
  EXPECT_EQ(g_cpu.S, 0x01F0);
}

TEST_F(Bank03Part02Test, SubStateTwoESteersOrPlacesThePlayer) {
  struct Case {
    uint8_t bits;
    uint16_t want_x, want_y;
    bool placed;
  };
  const Case cases[] = {{0x03, 0xFFFF, 0x0100, false}, {0x01, 0x0001, 0x0100, false}, {0x0C, 0x0000, 0x00FF, false},
                        {0x04, 0x0000, 0x0101, false}, {0x83, 0x0000, 0x0100, true},  {0x00, 0x0000, 0x0100, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.bits));
    fresh();
    obj(0x3B) = c.bits;
    set_ram_word(0x09DD, 0x0000);
    set_ram_word(0x09E0, 0x0100);
    EXPECT_EQ(handler(bank_03_9546_M1X1), 0u);
    EXPECT_EQ(ram_word(0x09DD), c.want_x);
    EXPECT_EQ(ram_word(0x09E0), c.want_y);
    EXPECT_EQ(count(0x03A39E), c.placed ? 1u : 0u);
    EXPECT_EQ(count(0x04BCA2), 0u);
  }
  // Bit 6: the frame cycle runs 1 ... $2E, 0 and queues the player's frame each call.
  fresh();
  obj(0x3B) = 0x40;
  obj(0x4A) = 0x2D;
  for (uint8_t want : {0x2E, 0x00, 0x01}) {
    EXPECT_EQ(handler(bank_03_9546_M1X1), 0u);
    EXPECT_EQ(obj(0x17), want);
    EXPECT_EQ(ram(0x09EF), want | 0x80);
  }
  EXPECT_EQ(count(0x04BCA2), 3u);
  EXPECT_EQ(calls_to(0x04BCA2)[0].d, 0x09D8);
  EXPECT_EQ(count(0x03A39E), 3u);
  EXPECT_EQ(g_cpu.D, kObj);
}

// ---- Sub-states 2, 4 and $1E -----------------------------------------------------------------------

TEST_F(Bank03Part02Test, StationaryAndMovingHandOvers) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t d37, d3b, d4b, d49, d4c, d0b;
    uint8_t ground;
    int a272;          // the sub-state passed to $A272, or -1
    uint8_t want_sub;  // +$02 written by a shared tail (0: none)
    bool moved, animated;
  };
  const Case cases[] = {
      {"2: +$49 = 4", bank_03_9683_M1X1, 0, 0, 0, 4, 0, 0, 4, 0x1A, 0, false, false},
      {"2: $A25C", bank_03_9683_M1X1, 0x08, 0x80, 0, 0, 0, 0, 4, 0x16, 0, false, false},
      {"2: no ground", bank_03_9683_M1X1, 0, 0, 0, 0, 0, 0, 0, 0x18, 0, false, false},
      {"2: move", bank_03_9683_M1X1, 0x02, 0, 0, 0, 0, 0, 4, -1, 4, false, false},
      {"2: move slow", bank_03_9683_M1X1, 0x02, 0, 3, 0, 0, 0, 4, -1, 0x1E, false, false},
      {"2: bit 7", bank_03_9683_M1X1, 0, 0x80, 0, 0, 0, 0, 4, -1, 8, false, false},
      {"2: bit 6", bank_03_9683_M1X1, 0, 0x40, 0, 0, 0, 0, 4, -1, 6, false, false},
      {"4: no move", bank_03_96E9_M1X1, 0, 0, 0, 0, 0, 0, 4, 2, 0, false, false},
      {"4: moves", bank_03_96E9_M1X1, 0x02, 0, 0, 0, 0, 0, 4, -1, 0, true, true},
      {"4: hit only animates", bank_03_96E9_M1X1, 0x02, 0, 0, 0, 0, 0x02, 4, -1, 0, false, true},
      {"4: +$4C bit 2", bank_03_96E9_M1X1, 0x02, 0, 0, 4, 0x04, 0, 4, -1, 0, false, true},
      {"4: bit 7 slow", bank_03_96E9_M1X1, 0x02, 0x80, 3, 0, 0, 0, 4, -1, 0x22, false, false},
      {"1E: moves", bank_03_9767_M1X1, 0x02, 0, 3, 4, 0, 0, 4, -1, 0, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    obj(0x03) = 1;
    obj(0x4A) = 5;
    obj(0x37) = c.d37;
    obj(0x3B) = c.d3b;
    obj(0x4B) = c.d4b;
    obj(0x49) = c.d49;
    obj(0x4C) = c.d4c;
    obj(0x0B) = c.d0b;
    obj(0x2C) = c.ground;
    effects[0x03A25C] = [](CpuState *cpu) {
      cpu->z = !((cpu->wram[0x0CC8 + 0x37] & 0x08) && (cpu->wram[0x0CC8 + 0x3B] & 0x80));
    };
    effects[0x03A389] = [](CpuState *cpu) { cpu->z = !(cpu->wram[0x0CC8 + 0x37] & 0x03); };
    effects[0x03A2F7] = [](CpuState *cpu) { cpu->c = 0; };
    EXPECT_EQ(handler(c.fn), 0u);
    if (c.a272 >= 0) {
      EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{(uint8_t)c.a272});
    } else {
      EXPECT_EQ(count(0x03A272), 0u);
    }
    EXPECT_EQ(obj(0x02), c.want_sub);
    EXPECT_EQ(count(0x02D7F3), c.moved ? 1u : 0u);
    EXPECT_EQ(count(0x04B94A), c.animated ? 1u : 0u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

TEST_F(Bank03Part02Test, SetUpsAndTheSlowCountdown) {
  EXPECT_EQ(handler(bank_03_96E9_M1X1), 0u);  // set-up, then the tests: no ground -> $18
  EXPECT_EQ(obj(0x03), 1);
  EXPECT_EQ(obj_word(0x34), 0x0130);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{1});
  EXPECT_EQ(args(0x03A267), std::vector<uint8_t>{1});
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{0x18});
  // Sub-state $1E: five moves, the fifth hands over to $20 without an animation step.
  fresh();
  obj(0x2C) = 4;
  obj(0x37) = 0x01;
  obj(0x33) = 0x40;
  obj(0x4B) = 3;
  effects[0x03A389] = [](CpuState *cpu) { cpu->z = 0; };
  for (int i = 0; i < 5; i++) EXPECT_EQ(handler(bank_03_9767_M1X1), 0u);
  EXPECT_EQ(obj_word(0x34), 0x0040);
  EXPECT_EQ(count(0x02D7F3), 5u);
  EXPECT_EQ(count(0x04B94A), 4u);
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{0x20});
  // Sub-state 4: the request code of the frame byte's low bits.
  fresh();
  obj(0x03) = 1;
  obj(0x2C) = 4;
  obj(0x37) = 0x02;
  obj(0x0F) = 0x86;
  effects[0x03A389] = [](CpuState *cpu) { cpu->z = 0; };
  EXPECT_EQ(handler(bank_03_96E9_M1X1), 0u);
  EXPECT_EQ(args(0x01802B), std::vector<uint8_t>{0x33});
}

TEST_F(Bank03Part02Test, PiecesOnlyBelowSix) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    fresh();
    obj(0x03) = 1;
    obj(0x2C) = 4;
    obj(0x3B) = 0x40;
    obj(0x4B) = 2;
    effects[0x03A2F7] = [full](CpuState *cpu) { cpu->c = full; };
    EXPECT_EQ(handler(bank_03_9683_M1X1), 0u);
    EXPECT_EQ(obj(0x02), full ? 0 : 0x1C);
    EXPECT_EQ(count(0x03A301), full ? 0u : 1u);
    EXPECT_EQ(g_cpu.S, 0x01F0);
  }
}

// ---- Sub-states 6 and $1C ---------------------------------------------------------------------------

TEST_F(Bank03Part02Test, OneShotAnimationsEndOnBitSeven) {
  effects[0x03A5D4] = [](CpuState *cpu) { set_a8(cpu, 0x19); };
  EXPECT_EQ(handler(bank_03_97CE_M1X1), 0u);
  EXPECT_EQ(obj(0x03), 1);
  EXPECT_EQ(args(0x03A5D4), std::vector<uint8_t>{0x19});
  EXPECT_EQ(ram(0x1F1E), 0x1A);
  EXPECT_EQ(args(0x03A267), std::vector<uint8_t>{2});
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{2});
  EXPECT_EQ(count(0x04B94A), 1u);
  obj(0x0F) = 0x80;
  EXPECT_EQ(handler(bank_03_97CE_M1X1), 0u);
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{2});
  EXPECT_EQ(count(0x04B94A), 1u);
  // Sub-state $1C: $1F1E = A + 1; a first frame with bit 7 ends at once.
  fresh();
  obj(0x0F) = 0x80;
  g_cpu.A = 0;
  EXPECT_EQ(handler(bank_03_97F4_M1X1), 0u);
  EXPECT_EQ(ram(0x1F1E), 1);
  EXPECT_EQ(args(0x04B967), std::vector<uint8_t>{0x10});
  EXPECT_EQ(args(0x03A272), std::vector<uint8_t>{2});
  EXPECT_EQ(count(0x04B94A), 0u);
  EXPECT_EQ(count(0x03A5D4), 0u);
}

}  // namespace
