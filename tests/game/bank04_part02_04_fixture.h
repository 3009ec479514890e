// Fixture of the tests of the player's translated routines of $04:9000-$04:A7FF: bank 01's
// fixture with the routines' bank set to $04 and the player record $09D8 as the direct page.
// The routines of these windows call each other natively; each test puts stand-ins only at
// the routines of other windows that it needs.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04Part0204Test : public Bank01Test {
 public:
  Bank04Part0204Test() { bank = 0x04; }
  void SetUp() override {
    Bank01Test::SetUp();
    object(0x09D8);
  }
  // The A of every call that reached the stand-in at pc24 (low byte).
  std::vector<uint8_t> a_of_calls(uint32_t pc24) const {
    std::vector<uint8_t> out;
    for (const StubCall &c : calls_to(pc24)) out.push_back((uint8_t)c.a);
    return out;
  }
};

}  // namespace krvtest
