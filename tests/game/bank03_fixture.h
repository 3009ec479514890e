// Fixture of the tests of the translated routines of bank 03: bank 01's fixture with
// the routines' bank set to $03. Bank03Test enters routines as a JSR from $03:9000 or
// as a handler table's long call from $00:F000 does; Bank03DiffTest runs the
// differential test on the assembled bank-03 images (tests/asm/bank03_*.s).
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03Test : public Bank01Test {
 public:
  Bank03Test() { bank = 0x03; }
};

class Bank03DiffTest : public Bank01DiffTest {
 public:
  Bank03DiffTest(std::initializer_list<const char *> units, std::initializer_list<Bank01Callee> list)
      : Bank01DiffTest(units, list, 0x03) {}
};

using Bank03Case = Bank01Case;
using Bank03Callee = Bank01Callee;

}  // namespace krvtest
