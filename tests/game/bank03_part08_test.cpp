// Tests of the translated routines of $03:C000-$03:C7FF: the step helpers of the T6
// slot 13 object, the triggers of small-object type $30, the screen-effect objects of
// T3a slots 18, 20 and 23, the variant dispatcher and the group spawner of T3b slot 1.
#include "game/bank03_part08.h"

#include <gtest/gtest.h>

#include "tests/game/bank03_part08_0f_fixture.h"

namespace {

class Bank03Part08Test : public krvtest::Bank03HighTest {
 public:
  // A camera box of table `table` (data bank 0) at offset x.
  void box(uint16_t table, uint8_t x, uint16_t x_hi, uint16_t x_lo, uint16_t y_hi, uint16_t y_lo) {
    set_rom_word(table + x, x_hi);
    set_rom_word(table + x + 2, x_lo);
    set_rom_word(table + x + 4, y_hi);
    set_rom_word(table + x + 6, y_lo);
  }
  void camera(uint16_t x, uint16_t y) {
    set_ram_word(0x1E5D, x);
    set_ram_word(0x1E60, y);
  }
};

// ---- Variant dispatcher ---------------------------------------------------------------------

// The handler runs only when the player's word minus the record's is negative; +$0B's low
// seven bits choose it, the whole byte the compared field.
TEST_F(Bank03Part08Test, DispatcherRunsTheHandlerOnANegativeDifference) {
  struct Case {
    uint8_t variant;
    uint16_t player, own;
    int w1;  // $1EA2 afterwards, -1 when no handler runs
    uint8_t m;
  };
  const Case cases[] = {
      {0x00, 0x0200, 0x0200, -1, 0},     {0x00, 0x0010, 0x8020, -1, 0},     {0x00, 0x0100, 0x0200, 0x0080, 1},
      {0x80, 0x0100, 0x0200, 0x0080, 1}, {0x03, 0x0100, 0x0200, 0x0300, 0}, {0x59, 0x7000, 0x7001, 0x0080, 0},
      {0x3C, 0x0000, 0x0001, -1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << (int)c.variant << " player " << c.player);
    fresh();
    uint8_t t = (uint8_t)(0x20 + (c.variant & 0x0F));
    set_rom_word(0x00DFBE + c.variant, t);
    rec(0x0B) = c.variant;
    set_ram_word(0x09D8 + t, c.player);
    set_rec_word(t, c.own);
    set_ram_word(0x1EA2, 0xEEEE);
    EXPECT_EQ(enter(bank_03_C4A3_M0X1, 2, 0, 1), 0u);
    EXPECT_EQ(ram_word(0x1EA2), c.w1 < 0 ? 0xEEEE : c.w1);
    EXPECT_EQ(rec(0x02), (c.w1 < 0 && c.variant != 0x3C) ? 0 : 2);
    EXPECT_EQ(g_cpu.m, c.m);
  }
}

// ---- T3a slot 18 object ------------------------------------------------------------------------

TEST_F(Bank03Part08Test, Slot18SetUpOrDuplicateDelete) {
  for (bool duplicate : {false, true}) {
    SCOPED_TRACE(duplicate);
    fresh();
    effects[0x04D3E8] = [duplicate](CpuState *cpu) { cpu->Y = duplicate ? 4 : 0; };
    set_ram_word(0x00BD, 0x1234);
    EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), duplicate ? 1u : 0u);
    EXPECT_EQ(rec(0x01), duplicate ? 0 : 2);
    EXPECT_EQ(ram(0x00C1), duplicate ? 0 : 0x13);
    EXPECT_EQ(ram(0x00C2), duplicate ? 0 : 0x04);
    EXPECT_EQ(ram(0x00CE), duplicate ? 0 : 0x08);
    EXPECT_EQ(rec(0x03), duplicate ? 0 : 1);
    EXPECT_EQ(ram_word(0x00BD), duplicate ? 0x1234 : 0);
    EXPECT_EQ(ram_word(0x030C), duplicate ? 0 : 0x0421);
  }
}

TEST_F(Bank03Part08Test, Slot18EndChoosesTheDeleteByTheEndRequest) {
  for (uint8_t request : {0x00, 0x01}) {
    SCOPED_TRACE((int)request);
    fresh();
    rec(0x01) = 5;  // an odd state runs the even one below it
    ram(0x1F53) = request;
    ram(0x00CC) = 0x33;
    ram(0x1F60) = 0x3C;
    EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);
    EXPECT_EQ(count(0x02D917), request ? 0u : 1u);
    EXPECT_EQ(count(0x02D928), request ? 1u : 0u);
    EXPECT_EQ(ram(0x00C1), 0x13);
    EXPECT_EQ(ram(0x00CE), 0x0A);
    EXPECT_EQ(ram(0x00CB), 0xE0);
    EXPECT_EQ(ram(0x00CC), 0x33);
    EXPECT_EQ(ram(0x1F60), 0);
  }
}

// Inside means strictly between the bounds; the four bounds themselves are outside.
TEST_F(Bank03Part08Test, CameraBoxTestsAreStrict) {
  struct Case {
    RecompEntryFn fn;
    uint16_t table;
    uint16_t x, y;
    bool inside;
  };
  const Case cases[] = {
      {bank_03_C392_M1X1, 0xDF70, 0x0150, 0x0250, true},  {bank_03_C392_M1X1, 0xDF70, 0x0200, 0x0250, false},
      {bank_03_C392_M1X1, 0xDF70, 0x0100, 0x0250, false}, {bank_03_C392_M1X1, 0xDF70, 0x0150, 0x0300, false},
      {bank_03_C392_M1X1, 0xDF70, 0x0150, 0x0200, false}, {bank_03_C76C_M1X1, 0xE013, 0x01FF, 0x0201, true},
      {bank_03_C76C_M1X1, 0xE013, 0x0101, 0x02FF, true},  {bank_03_C76C_M1X1, 0xE013, 0x0150, 0x0300, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.table << " " << c.x << "," << c.y);
    fresh();
    box(c.table, 0x08, 0x0200, 0x0100, 0x0300, 0x0200);
    camera(c.x, c.y);
    g_cpu.X = 0x08;
    EXPECT_EQ(enter(c.fn, 2), 0u);
    EXPECT_EQ(g_cpu.c, c.inside ? 0 : 1);
    EXPECT_EQ(g_cpu.X, 0x08);
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank03Part08Test, LayerDriftFollowsTheCameraAndWraps) {
  camera(0x0120, 0x0080);
  set_ram_word(0x1E7A, 0x0110);
  set_ram_word(0x1E7C, 0x0088);
  set_ram_word(0x00BD, 0xFFFF);
  set_ram_word(0x00BF, 0x0000);
  EXPECT_EQ(enter(bank_03_C35D_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x00BD), 0x0010);
  EXPECT_EQ(ram_word(0x00BF), 0xFFF7);
  EXPECT_EQ(ram_word(0x0000), 0xFFF8);
}

// Each component moves one step toward its target unless already there; the fade-down
// stops at the step value.
TEST_F(Bank03Part08Test, ColourFadeStepsMoveEachComponentOnce) {
  for (int i = 0; i < 9; i++) {
    static const uint16_t mask[] = {0x001F, 0x03E0, 0x7C00};
    static const uint16_t step[] = {0x0001, 0x0020, 0x0400};
    set_rom_word(0x00DF9A + 2 * i, mask[i % 3]);
    set_rom_word(0x00DFAC + 2 * i, step[i % 3]);
    set_rom_word(0x00DF88 + 2 * i, (uint16_t)(mask[i % 3] & 0x4210));
  }
  set_ram_word(0x030A, 0x0421);
  set_ram_word(0x030C, 0x4210);
  set_ram_word(0x030E, 0x0010);
  EXPECT_EQ(enter(bank_03_C3BF_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x030A), 0x0842);
  EXPECT_EQ(ram_word(0x030C), 0x4210);
  EXPECT_EQ(ram_word(0x030E), 0x0430);
  EXPECT_EQ(g_cpu.X, 0x12);
  set_ram_word(0x030A, 0x0842);
  set_ram_word(0x030C, 0x0421);
  EXPECT_EQ(enter(bank_03_C419_M1X1, 2), 0u);
  EXPECT_EQ(ram_word(0x030A), 0x0421);
  EXPECT_EQ(ram_word(0x030C), 0x0421);
  EXPECT_EQ(g_cpu.m, 1);
}

// The whole cycle from the start box: three task starts, the 64-run ramp, 30 runs of fade,
// the hold, 30 runs of fade-out and the 64-run ramp back to sub-state 0 with +$03 = 60.
TEST_F(Bank03Part08Test, Slot18CycleRunsItsSubStates) {
  box(0xDF70, 0x00, 0x0200, 0x0100, 0x0300, 0x0200);
  box(0xDF70, 0x08, 0x0200, 0x0100, 0x0300, 0x0200);
  box(0xDF70, 0x10, 0x0200, 0x0100, 0x0300, 0x0200);
  camera(0x0150, 0x0250);
  rec(0x01) = 2;
  rec(0x03) = 1;
  EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(ram(0x00CA), 0xBF);
  int runs = 0;
  int starts = 0;
  effects[0x00B5A5] = [&](CpuState *) { starts++; };
  while (rec(0x02) != 0x0C && runs < 200) {
    EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);
    runs++;
  }
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ram(0x1F19), 3);
  EXPECT_EQ(ram(0x1F60), 0x3C);
  EXPECT_EQ(runs, 3 + 64 + 30);
  EXPECT_EQ(ram(0x00C1), 0x04);
  EXPECT_EQ(ram(0x00C2), 0x13);
  camera(0x0250, 0x0250);  // leaves the inner box
  runs = 0;
  while (rec(0x02) != 0x00 && runs < 200) {
    EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);
    runs++;
  }
  EXPECT_EQ(runs, 1 + 30 + 64);
  EXPECT_EQ(rec(0x03), 0x3C);
  EXPECT_EQ(ram(0x00CB), 0);
  EXPECT_EQ(ram(0x00CA), 0);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(enter(bank_03_C17B_M1X1), 0u);  // outside the outer box now
  EXPECT_EQ(rec(0x01), 4);
}

// ---- T3a slot 23 object ------------------------------------------------------------------------

TEST_F(Bank03Part08Test, Slot23OffsetModeAndOffsets) {
  struct Case {
    bool bit6;
    uint16_t cam_x, cam_y;
    uint16_t bd, bf;
  };
  const Case cases[] = {{true, 0x0C00, 0x0123, 0x0000, 0x0123},
                        {true, 0x0000, 0x0000, 0xF400, 0x0000},
                        {false, 0x0C00, 0x0123, 0x0000, 0x0100}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.bit6 << " " << c.cam_x);
    fresh();
    ram(0x1FC0) = c.bit6 ? 0x40 : 0x00;
    EXPECT_EQ(enter(bank_03_C5A5_M1X1), 0u);
    EXPECT_EQ(rec(0x0B), c.bit6 ? 0 : 1);
    EXPECT_EQ(ram(0x00C1), 0x17);
    EXPECT_EQ(ram_word(0x00BF), 0x0100);
    EXPECT_EQ(ram_word(0x0302), 0x39CE);
    EXPECT_EQ(ram_word(0x0306), 0x294A);
    camera(c.cam_x, c.cam_y);
    EXPECT_EQ(enter(bank_03_C741_M1X1, 2), 0u);
    EXPECT_EQ(ram_word(0x00BD), c.bd);
    EXPECT_EQ(ram_word(0x00BF), c.bf);
  }
}

TEST_F(Bank03Part08Test, Slot23LeavesOnlyFromSubStateZero) {
  box(0xE013, 0x10, 0x0200, 0x0100, 0x0300, 0x0200);
  camera(0x0300, 0x0250);
  rec(0x01) = 2;
  rec(0x02) = 0x0A;
  rec(0x03) = 5;
  EXPECT_EQ(enter(bank_03_C5A5_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x03), 4);
  rec(0x02) = 0;
  EXPECT_EQ(enter(bank_03_C5A5_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  EXPECT_EQ(rec(0x03), 4);
  ram(0x00CC) = 5;
  EXPECT_EQ(enter(bank_03_C5A5_M1X1), 0u);
  EXPECT_EQ(count(0x02D917), 1u);
  EXPECT_EQ(ram(0x00CB), 0xE0);
  EXPECT_EQ(ram(0x00CC), 5);
}

// ---- T3a slot 20 object ------------------------------------------------------------------------

TEST_F(Bank03Part08Test, Slot20WaitsForThePlayerThenSetsUp) {
  set_ram_word(0x09DD, 0x09FF);
  set_ram_word(0x1E9D, 0x4444);
  EXPECT_EQ(enter(bank_03_C4CF_M1X1), 0u);
  EXPECT_EQ(count(0x04D3E8), 0u);
  EXPECT_EQ(rec(0x01), 0);
  set_ram_word(0x09DD, 0x0A00);
  EXPECT_EQ(enter(bank_03_C4CF_M1X1), 0u);
  EXPECT_EQ(count(0x04D3E8), 1u);
  EXPECT_EQ(rec(0x01), 2);
  EXPECT_EQ(rec(0x00), 0x80);
  EXPECT_EQ(ram(0x1E99), 0x0C);
  EXPECT_EQ(ram_word(0x1E9D), 0);
  ram(0x1F18) = 0x21;
  EXPECT_EQ(enter(bank_03_C4CF_M1X1), 0u);
  EXPECT_EQ(count(0x00B1DC), 1u);
  EXPECT_EQ(rec(0x03), 0x21);
  EXPECT_EQ(ram(0x1F18), 0x13);
  EXPECT_EQ(ram(0x1F61), 0x68);
  EXPECT_EQ(rec(0x02), 2);
}

TEST_F(Bank03Part08Test, Slot20DriftLosesAPixelOnOddFrames) {
  struct Case {
    uint16_t parity, cam, prev, scroll, want;
  };
  const Case cases[] = {{0, 0x0110, 0x0100, 0x0020, 0x0030},
                        {1, 0x0110, 0x0100, 0x0020, 0x002F},
                        {1, 0x0100, 0x0100, 0x0000, 0xFFFF},
                        {0x0FFE, 0x0100, 0x0108, 0x0000, 0xFFF8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.parity << " " << c.cam);
    fresh();
    rec(0x01) = 2;
    rec(0x02) = 6;
    set_ram_word(0x09CC, c.parity);
    set_ram_word(0x1E5D, c.cam);
    set_ram_word(0x1E7A, c.prev);
    set_ram_word(0x1E9D, c.scroll);
    EXPECT_EQ(enter(bank_03_C4CF_M1X1), 0u);
    EXPECT_EQ(ram_word(0x1E9D), c.want);
    EXPECT_EQ(ram_word(0x0002), c.want);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

// ---- Step helpers of the T6 slot 13 object ------------------------------------------------------

TEST_F(Bank03Part08Test, CommonTailAdvancesTheAnimationWhenDue) {
  struct Case {
    uint8_t f51, f50, table, frame;
    bool advance;
  };
  const Case cases[] = {{1, 5, 5, 0, false}, {1, 5, 5, 2, true}, {0, 5, 5, 0, true}, {0, 5, 6, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (int)c.f51 << (int)c.f50 << (int)c.frame);
    fresh();
    ram(0x1F51) = c.f51;
    ram(0x1F50) = c.f50;
    rec(0x0B) = 1;
    set_rom(0x03C0F3, {c.table});
    rec(0x0F) = c.frame;
    EXPECT_EQ(enter(bank_03_C0D4_M1X1), 0u);
    EXPECT_EQ(count(0x04B94A), c.advance ? 1u : 0u);
    EXPECT_EQ(count(0x02D636), 1u);
  }
}

// Step 8 at the end of its count reverses the speeds' high bytes, moves to step 10 and
// spawns a child with the negated speed words.
TEST_F(Bank03Part08Test, StepEightReversesAndSpawns) {
  for (bool free_record : {true, false}) {
    SCOPED_TRACE(free_record);
    fresh();
    effects[0x02D859] = [free_record](CpuState *cpu) {
      if (free_record)
        found(cpu, 0x1838);
      else
        not_found(cpu);
    };
    rec(0x2D) = 1;
    rec(0x03) = 8;
    rec(0x0B) = 2;
    rec(0x11) = 0x21;
    set_rec_word(0x05, 0x0300);
    set_rec_word(0x08, 0x0140);
    set_rec_word(0x1A, 0x8010);
    set_rec_word(0x1C, 0x0410);
    EXPECT_EQ(enter(bank_03_C001_M1X1), 0u);
    EXPECT_EQ(rec(0x03), 10);
    EXPECT_EQ(rec_word(0x1A), 0x8010);
    EXPECT_EQ(rec_word(0x1C), 0xFC10);
    EXPECT_EQ(count(0x02D636), 1u);
    EXPECT_EQ(rec(0x2E), free_record ? 1 : 0);
    EXPECT_EQ(ram(0x1838), free_record ? 1 : 0);
    if (!free_record) continue;
    EXPECT_EQ(ram(0x1842), 0x10);
    EXPECT_EQ(ram(0x1843), 0x1E);
    EXPECT_EQ(ram(0x183A), 0x1E);
    EXPECT_EQ(ram(0x1849), 0x21);
    EXPECT_EQ(ram_word(0x1844), kRec + 0x2E);
    EXPECT_EQ(rec_word(0x1E), 0x1838);
    EXPECT_EQ(ram_word(0x1852), 0x7FF0);
    EXPECT_EQ(ram_word(0x1854), 0x03F0);
    EXPECT_EQ(ram_word(0x183D), 0x0300);
    EXPECT_EQ(ram_word(0x1840), 0x0140);
  }
}

TEST_F(Bank03Part08Test, SpawnEntriesOffsetTheChild) {
  effects[0x02D859] = [](CpuState *cpu) { found(cpu, 0x1838); };
  set_rec_word(0x05, 0x0100);
  set_rec_word(0x08, 0xFF00);
  EXPECT_EQ(enter(bank_03_C055_M0X1, 2, 0, 1), 0u);
  EXPECT_EQ(ram_word(0x183D), 0xFF00);
  EXPECT_EQ(ram_word(0x1840), 0xFF00);
  EXPECT_EQ(g_cpu.m, 1);
  set_ram_word(0x1838, 0);
  EXPECT_EQ(enter(bank_03_C067_M0X1, 2, 0, 1), 0u);
  EXPECT_EQ(ram_word(0x183D), 0x0100);
  EXPECT_EQ(ram_word(0x1840), 0x0100);
}

TEST_F(Bank03Part08Test, StepTenDeletesOffScreenOrRefreshesTheChild) {
  struct Case {
    uint8_t on_screen, frame;
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{1, 0}}) {
    SCOPED_TRACE(testing::Message() << (int)c.on_screen << (int)c.frame);
    fresh();
    rec(0x0E) = c.on_screen;
    rec(0x2E) = 3;
    set_rec_word(0x1E, 0x1838);
    ram(0x09CB) = c.frame;
    ram(0x183B) = 0x77;
    EXPECT_EQ(enter(bank_03_C025_M1X1), 0u);
    auto moves = calls_to(0x02D78E);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].d, 0x1838);
    EXPECT_EQ(g_cpu.D, kRec);
    EXPECT_EQ(count(0x02D928), c.on_screen ? 0u : 1u);
    EXPECT_EQ(rec(0x2E), c.on_screen ? 3 : 0);
    EXPECT_EQ(ram(0x183B), c.on_screen ? c.frame : 0x77);
    EXPECT_EQ(count(0x02D636), (c.on_screen && c.frame) ? 1u : 0u);
  }
}

// ---- Small-object type $30 ---------------------------------------------------------------------

TEST_F(Bank03Part08Test, TriggerAtTheObjectsX) {
  struct Case {
    uint16_t fb2, fe0, player;
    bool fires, writer, deleted;
  };
  const Case cases[] = {{0x0040, 0x0001, 0x0500, false, false, true},
                        {0x0000, 0x0001, 0x0100, false, true, true},
                        {0x0000, 0x0000, 0x03FF, false, false, false},
                        {0x0000, 0x0000, 0x0400, true, false, true},
                        {0x0000, 0x0000, 0xC400, false, false, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.fb2 << " " << c.fe0 << " " << c.player);
    fresh();
    rec(0x0B) = 2;
    set_rec_word(0x05, 0x0400);
    set_ram_word(0x1FB2, c.fb2);
    set_ram_word(0x1FE0, c.fe0);
    set_ram_word(0x09DD, c.player);
    EXPECT_EQ(enter(bank_03_C0F6_M1X1), 0u);
    EXPECT_EQ(count(0x04D24B), c.fires ? 1u : 0u);
    EXPECT_EQ(count(0x04DC97), c.fires ? 1u : 0u);
    EXPECT_EQ(count(0x04D4C9), c.fires ? 1u : 0u);
    EXPECT_EQ(count(0x02C400), c.writer ? 1u : 0u);
    EXPECT_EQ(count(0x02D917), c.deleted ? 1u : 0u);
    if (c.fires) {
      EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0440);
      EXPECT_EQ(calls_to(0x04DC97)[0].a & 0xFF, 0x10);
      EXPECT_EQ(ram_word(0x0CD4), 0x0400);
    }
    if (!c.deleted) {
      EXPECT_EQ(g_cpu.m, 0);
    }
  }
}

TEST_F(Bank03Part08Test, TriggerAtFixedXSpawnsTypeSixtyFour) {
  effects[0x02D8A7] = [](CpuState *cpu) { found(cpu, 0x0D58); };
  rec(0x0B) = 5;
  set_ram_word(0x09DD, 0x07EF);
  EXPECT_EQ(enter(bank_03_C0F6_M1X1), 0u);
  EXPECT_EQ(count(0x04D24B), 0u);
  set_ram_word(0x09DD, 0x07F0);
  EXPECT_EQ(enter(bank_03_C0F6_M1X1), 0u);
  EXPECT_EQ(calls_to(0x04D24B)[0].a, 0x0ADB);
  EXPECT_EQ(ram(0x0D58), 1);
  EXPECT_EQ(ram(0x0D62), 0x64);
  EXPECT_EQ(ram_word(0x0D5D), 0x07B0);
  EXPECT_EQ(ram_word(0x0D60), 0x0640);
  EXPECT_EQ(count(0x02D917), 1u);
}

// ---- T3b slot 1 object ---------------------------------------------------------------------------

// Two records spawned over two frames with sub-types base + 1 and base + 0; then the
// camera window; then the removal of the listed records and the object.
TEST_F(Bank03Part08Test, GroupSpawnerLifecycle) {
  uint16_t next = 0x0D58;
  effects[0x02D8A7] = [&next](CpuState *cpu) {
    found(cpu, next);
    next += 0x40;
  };
  rec(0x0B) = 1;
  rec(0x0A) = 0x40;
  set_rom(0x00E02C, {0x33});
  set_rom(0x00E034, {2});
  set_rom(0x00E03C, {0x10});
  set_rom_word(0x00E047, 0x0100);
  set_rom_word(0x00E049, 0x0200);
  set_rom(0x00E064, {0x33});
  EXPECT_EQ(enter(bank_03_C7B3_M1X1), 0u);
  EXPECT_EQ(rec(0x02), 2);
  EXPECT_EQ(rec(0x0E), 1);
  EXPECT_EQ(ram(0x0D62), 0x33);
  EXPECT_EQ(ram(0x0D63), 0x11);
  EXPECT_EQ(enter(bank_03_C7B3_M1X1), 0u);
  EXPECT_EQ(ram(0x0DA3), 0x10);
  EXPECT_EQ(rec(0x01), 2);
  for (uint16_t cam : {0x0100, 0x01FF}) {
    set_ram_word(0x1E5D, cam);
    EXPECT_EQ(enter(bank_03_C7B3_M1X1), 0u);
    EXPECT_EQ(rec(0x01), 2);
  }
  set_ram_word(0x1E5D, 0x0200);
  EXPECT_EQ(enter(bank_03_C7B3_M1X1), 0u);
  EXPECT_EQ(rec(0x01), 4);
  effects[0x04D3B3] = [this](CpuState *cpu) {
    set_ram_word(0x0000, 0x0D58);
    set_ram_word(0x0002, 0x0D98);
    cpu->Y = 4;
  };
  set_ram_word(0x0D66, 0x1234);
  EXPECT_EQ(enter(bank_03_C7B3_M1X1), 0u);
  EXPECT_EQ(calls_to(0x04D3B3)[0].a & 0xFF, 0x33);
  EXPECT_EQ(rec(0x0A), 0x0C);
  EXPECT_EQ(ram_word(0x0D58), 0);
  EXPECT_EQ(ram_word(0x0D98), 0);
  EXPECT_EQ(ram_word(0x0D66), 0);
  EXPECT_EQ(count(0x02D917), 1u);
}

}  // namespace
