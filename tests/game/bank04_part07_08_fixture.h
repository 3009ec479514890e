// Fixture of the tests of the shared object library's translated routines of
// $04:B800-$04:C7FF: bank 01's fixture with the routines' bank set to $04 and the player
// record $09D8 as the direct page. Each test puts stand-ins only at the routines of other
// units that it needs.
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04Part0708Test : public Bank01Test {
 public:
  Bank04Part0708Test() { bank = 0x04; }
  void SetUp() override {
    Bank01Test::SetUp();
    object(0x09D8);
  }
};

}  // namespace krvtest
