// Fixture of the tests of the translated routines of bank 02: bank 01's fixture with
// the routines' bank set to $02. Bank02Test enters routines as a JSR from $02:9000 or
// as a handler table's long call from $00:F000 does; Bank02DiffTest runs the
// differential test on the assembled bank-02 images (tests/asm/bank02_*.s).
#pragma once

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank02Test : public Bank01Test {
 public:
  Bank02Test() { bank = 0x02; }
};

class Bank02DiffTest : public Bank01DiffTest {
 public:
  Bank02DiffTest(std::initializer_list<const char *> units, std::initializer_list<Bank01Callee> list)
      : Bank01DiffTest(units, list, 0x02) {}
};

using Bank02Case = Bank01Case;
using Bank02Callee = Bank01Callee;

}  // namespace krvtest
