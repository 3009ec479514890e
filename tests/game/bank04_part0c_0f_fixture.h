// Fixture of the tests of the translated object handlers of $04:E000-$04:FFFF: bank 01's
// fixture with the routines' bank set to $04, an object record at $1000 as the direct page
// and the data bank at $7E, so that the game-data tables a test writes lie in work RAM.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04Part0C0FTest : public Bank01Test {
 public:
  Bank04Part0C0FTest() { bank = 0x04; }
  void SetUp() override {
    Bank01Test::SetUp();
    object(0x1000);
    g_cpu.DB = 0x7E;
  }
  // A stand-in of a JSL-called routine that leaves the zero flag as `z` (a check's result).
  void stub_zero(uint32_t pc24, bool z) {
    stub(pc24, 3, [z](CpuState *cpu) { cpu->z = z; });
  }
  // A stand-in that leaves the carry as `c`.
  void stub_carry(uint32_t pc24, bool c) {
    stub(pc24, 3, [c](CpuState *cpu) { cpu->c = c; });
  }
};

}  // namespace krvtest
