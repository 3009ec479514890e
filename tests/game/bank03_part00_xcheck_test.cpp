// Effects of the routines of $03:8000-$03:87FF that are built from their effects, entered
// on their own (the unit's tests reach them through their roots): the five states of the
// second camera record and the arrival test of the move-to-target step.
#include <gtest/gtest.h>

#include "game/bank03_part00.h"
#include "tests/game/bank03_part00_02_fixture.h"

namespace {

class Bank03Part00Xcheck : public krvtest::Bank03LowTest {};

constexpr uint16_t kCam = 0x1E98;

TEST_F(Bank03Part00Xcheck, SlideStatesEnteredOnTheirOwn) {
  struct Case {
    const char *name;
    RecompEntryFn fn;
    uint8_t state, hold, selector;
    uint16_t y;
    uint8_t want_state, want_hold, want_moving, want_copy;
    uint16_t want_y;
  };
  // +$2A holds $5A; +$29 starts at $77 and +$2B at $66 so that untouched bytes show.
  const Case cases[] = {
      {"state 0 initialises", bank_03_8184_M1X1, 0, 0x00, 0x3F, 0x0150, 2, 1, 0, 0x00, 0x0200},
      {"state 2 waits", bank_03_81A8_M1X1, 2, 0x00, 0x00, 0x0200, 2, 0x00, 0x77, 0x66, 0x0200},
      {"state 2 sees $3F", bank_03_81A8_M1X1, 2, 0x00, 0x3F, 0x0200, 4, 0x00, 0x77, 0x66, 0x0200},
      {"state 4 steps down", bank_03_81B5_M1X1, 4, 0x00, 0x3F, 0x0200, 4, 0x00, 1, 0x5A, 0x01FE},
      {"state 4 turns", bank_03_81B5_M1X1, 4, 0x00, 0x00, 0x0180, 6, 0x00, 1, 0x5A, 0x0180},
      {"state 4 reaches $0100", bank_03_81B5_M1X1, 4, 0x00, 0x3F, 0x0100, 4, 0xFF, 0, 0x5A, 0x0100},
      {"state 4 odd word wraps", bank_03_81B5_M1X1, 4, 0x00, 0x3F, 0x0001, 4, 0x00, 1, 0x5A, 0xFFFF},
      {"state 6 steps up", bank_03_81E2_M1X1, 6, 0x00, 0x00, 0x0100, 6, 0x00, 1, 0x5A, 0x0102},
      {"state 6 turns", bank_03_81E2_M1X1, 6, 0x00, 0x3F, 0x0180, 4, 0x00, 1, 0x5A, 0x0180},
      {"state 6 reaches $0200", bank_03_81E2_M1X1, 6, 0x00, 0x00, 0x0200, 2, 0x01, 0, 0x5A, 0x0200},
      {"state 8 holds at $0100", bank_03_8213_M1X1, 8, 0x80, 0x00, 0x0150, 8, 0x80, 0x77, 0xFF, 0x0100},
      {"state 8 holds at $0200", bank_03_8213_M1X1, 8, 0x7F, 0x3F, 0x0150, 8, 0x7F, 0x77, 0xFF, 0x0200},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ram(kCam + 0x01) = c.state;
    ram(kCam + 0x27) = c.hold;
    ram(kCam + 0x29) = 0x77;
    ram(kCam + 0x2A) = 0x5A;
    ram(kCam + 0x2B) = 0x66;
    set_ram_word(kCam + 0x05, 0x1234);
    set_ram_word(kCam + 0x08, c.y);
    set_ram_word(0x00B7, 0xBEEF);
    ram(0x1E81) = c.selector;
    ASSERT_EQ(enter(c.fn, kCam, 2), 0u);
    EXPECT_EQ(ram(kCam + 0x01), c.want_state);
    EXPECT_EQ(ram(kCam + 0x27), c.want_hold);
    EXPECT_EQ(ram(kCam + 0x29), c.want_moving);
    EXPECT_EQ(ram(kCam + 0x2B), c.want_copy);
    EXPECT_EQ(ram_word(kCam + 0x08), c.want_y);
    const bool init = c.fn == bank_03_8184_M1X1;
    EXPECT_EQ(ram_word(kCam + 0x05), init ? 0x0000 : 0x1234);
    EXPECT_EQ(ram(kCam + 0x2A), init ? 0x00 : 0x5A);
    EXPECT_EQ(ram_word(0x00B7), init ? 0x0000 : 0xBEEF);  // the root stores it, not the states
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank03Part00Xcheck, ArrivalTestOnItsOwn) {
  struct Case {
    const char *name;
    uint16_t x, y, tx, ty, tol_x, tol_y;
    bool arrived;
  };
  const Case cases[] = {
      {"inside both", 0x0102, 0x0050, 0x0100, 0x0050, 4, 1, true},
      {"X on the tolerance", 0x0104, 0x0050, 0x0100, 0x0050, 4, 1, false},
      {"X below the target", 0x00FD, 0x0050, 0x0100, 0x0050, 4, 1, true},
      {"Y one off", 0x0100, 0x004F, 0x0100, 0x0050, 4, 1, false},
      {"wider Y tolerance", 0x0100, 0x0052, 0x0100, 0x0050, 4, 3, true},
      {"-$8000 stays $8000: not below $8000", 0x8000, 0x0050, 0x0000, 0x0050, 0x8000, 1, false},
      {"-$8000 stays $8000: below $8001", 0x8000, 0x0050, 0x0000, 0x0050, 0x8001, 1, true},
      {"tolerances from the record", 0x0100, 0x0050, 0x0100, 0x0050, 0, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    set_ram_word(0x1118 + 0x05, c.x);
    set_ram_word(0x1118 + 0x08, c.y);
    set_ram_word(0x1118 + 0x36, c.tx);
    set_ram_word(0x1118 + 0x38, c.ty);
    set_ram_word(0x1118 + 0x27, c.tol_x);
    set_ram_word(0x1118 + 0x29, c.tol_y);
    ASSERT_EQ(enter(bank_03_840F_M1X1, 0x1118, 2), 0u);
    EXPECT_EQ(g_cpu.z, c.arrived ? 1 : 0);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(g_cpu.d, 0);
  }
}

}  // namespace
