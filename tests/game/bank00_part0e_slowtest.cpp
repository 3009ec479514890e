// The translated grid cell routines of $00:F322-$00:F3FE (grid sweep, grid cell update,
// pair set-up, pair step) against their 65816 code (tests/asm/bank00_part0e.s): native,
// interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Part0eDiffTest : public Bank00DiffTest {
 public:
  Part0eDiffTest() : Bank00DiffTest({{"bank00_part0e", 0xF322, 0xF3FE}}) {}
};

constexpr uint16_t kGrid = 0x1818;

// The animation start and the on-screen test write fields the differential run sees;
// the column and row tables keep the random filling of the image.
void grid_callees(T &t) {
  t.callee(0x04B967, {0x85, 0x13, 0xA5, 0x16, 0x85, 0x14, 0xE6, 0x17, 0x6B});
  t.callee(0x02D636, {0xA5, 0x05, 0x18, 0x65, 0x08, 0x85, 0x0E, 0x6B});
}

// Cell values `mask`ed from the random filling, states cleared where `fresh`, the
// override flag as given.
void grid(T &t, uint8_t mask, bool fresh, uint8_t override_flag) {
  grid_callees(t);
  for (int k = 0; k < 16; k++) {
    t.ram(0x1E64 + k) &= mask;
    if (fresh) t.ram(kGrid + 0x20 * k + 1) = 0;
  }
  t.ram(0x1E99) = override_flag;
}

// One cell k in state `state`; a set-up cell keeps a cell index `index` of its own.
void cell(T &t, int k, uint8_t state, uint8_t index, uint8_t value) {
  grid_callees(t);
  t.ram(kGrid + 0x20 * k + 1) = state;
  t.ram(kGrid + 0x20 * k + 0x0B) = index;
  t.ram(0x1E64 + index) = value;
  t.ram(0x1E99) = 0;
}

std::vector<DiffScenario> scenarios() {
  std::vector<DiffScenario> v = {
      {"F322 fresh grid",
       0xF322,
       1,
       1,
       true,
       0x0D00,
       [](T &t) { grid(t, 0x07, true, 0); },
       true,
       0,
       {0xF329, 0xF32F, 0xF33B, 0xF33E, 0xF342, 0xF35E, 0xF360, 0xF365, 0xF379, 0xF387, 0xF3A5, 0xF3A9, 0xF3AD}},
      {"F322 mixed states, values past 7", 0xF322, 1, 1, true, 0x4321,
       [](T &t) {
         grid(t, 0xFF, false, 0);
         t.ram(kGrid + 0x20 * 3 + 1) = 0, t.ram(kGrid + 0x20 * 14 + 1) = 0;
       }},
      {"F322 override",
       0xF322,
       1,
       1,
       true,
       0,
       [](T &t) {
         grid(t, 0xFF, true, 0x80);
         t.ram(0x1E98) = 0x42;
       },
       true,
       0,
       {0xF37E}},
  };
  // Row 0 takes no turn of the division loop at $F35E.
  for (int k : {0, 6, 15}) {
    std::vector<uint16_t> blocks = {0xF342, 0xF360, 0xF365, 0xF379, 0xF387, 0xF3A5, 0xF3A9, 0xF3AD};
    if (k >= 4) blocks.push_back(0xF35E);
    v.push_back({"F33E set-up", 0xF33E, 1, 1, false, (uint16_t)(kGrid + 0x20 * k),
                 [k](T &t) { cell(t, k, 0, (uint8_t)k, (uint8_t)(k + 3)); }, true, 0, blocks});
  }
  // A cell set up before keeps its fields; an index past the grid reads later bytes and
  // the sequence index wraps.
  v.push_back({"F33E kept, far index",
               0xF33E,
               1,
               1,
               false,
               kGrid + 0x20 * 9,
               [](T &t) { cell(t, 9, 0x01, 0xF3, 0x7E); },
               true,
               0,
               {0xF379, 0xF387}});
  v.push_back(
      {"F33E kept, state 2", 0xF33E, 1, 1, false, kGrid + 0x20 * 2, [](T &t) { cell(t, 2, 0x02, 0x1F, 0x05); }});
  v.push_back({"F3AE free records", 0xF3AE, 1, 1, false, 0x0D58,
               [](T &t) { t.set_ram_word(0x1A38, 0), t.set_ram_word(0x1A58, 0); }});
  v.push_back({"F3AE record in use", 0xF3AE, 1, 1, false, 0x4321,
               [](T &t) { t.set_ram_word(0x1A38, 1), t.set_ram_word(0x1A58, 0x00FF); }});
  // The handler's stand-ins: one step of the state, or one that leaves 16-bit index
  // registers (the second call then takes the other width) and a 16-bit accumulator.
  v.push_back({"F3E4",
               0xF3E4,
               1,
               1,
               false,
               0x0D00,
               [](T &t) {
                 t.callee(0x02FE6C, {0xE6, 0x01, 0xE6, 0x01, 0xA5, 0x0B, 0x85, 0x03, 0x6B});
               },
               true,
               0,
               {0xF3F1, 0xF3FD}});
  v.push_back({"F3E4 widths left by the handler",
               0xF3E4,
               1,
               1,
               false,
               0x4321,
               [](T &t) {
                 t.callee(0x02FE6C, {0xE6, 0x01, 0xC2, 0x30, 0xA6, 0x0A, 0x86, 0x1C, 0x6B});
               },
               true,
               0,
               {0xF3F1, 0xF3FD}});
  return v;
}

TEST_F(Part0eDiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
