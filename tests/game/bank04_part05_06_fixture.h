// Fixture of the tests of the player's translated routines of $04:A800-$04:B7FF: bank 01's
// fixture with the routines' bank set to $04 and the player record $09D8 as the direct page.
// The routines of these windows call each other natively; each test puts stand-ins only at
// the routines of other windows that it needs.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04Part0506Test : public Bank01Test {
 public:
  Bank04Part0506Test() { bank = 0x04; }
  void SetUp() override {
    Bank01Test::SetUp();
    object(0x09D8);
  }
  // The stand-in of the state change $04:B900: +$02 = A, +$03 = 0.
  void stub_state_change() {
    stub(0x04B900, 2, [](CpuState *cpu) {
      cpu->wram[0x09DA] = (uint8_t)cpu->A;
      cpu->wram[0x09DB] = 0;
    });
  }
  // A long-called stand-in at pc24 that answers with the carry `carry`.
  void stub_carry(uint32_t pc24, bool carry) {
    stub(pc24, 3, [carry](CpuState *cpu) { cpu->c = carry; });
  }
};

}  // namespace krvtest
