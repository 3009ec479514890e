// Fixture of the tests of the translated routines of $04:C800-$04:DFFF, the shared object
// library: bank 01's fixture with the routines' bank set to $04, the data bank on the low
// work RAM and the I/O registers, and the player record $09D8 as the default direct page.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04Part090BTest : public Bank01Test {
 public:
  Bank04Part090BTest() { bank = 0x04; }
  void SetUp() override {
    Bank01Test::SetUp();
    object(0x09D8);
    g_cpu.DB = 0x00;
  }
  // Flags as the routine left them: N, Z, C.
  std::string nzc() const { return std::string(g_cpu.n ? "N" : "-") + (g_cpu.z ? "Z" : "-") + (g_cpu.c ? "C" : "-"); }
};

}  // namespace krvtest
