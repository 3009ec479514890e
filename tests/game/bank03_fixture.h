// Fixture of the differential tests of the translated routines of bank 03: bank 01's
// with the routines' bank set to $03 and the image made a Cx4 cartridge, so that
// $6000-$7FFF of the low banks reach the Cx4 RAM (compared with the rest of the state).
#pragma once

#include "tests/console/console_fixture.h"
#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03Test : public Bank01Test {
 public:
  Bank03Test() { bank = 0x03; }
};

class Bank03DiffTest : public Bank01DiffTest {
 public:
  Bank03DiffTest(std::initializer_list<const char *> units, std::initializer_list<Bank01Callee> list)
      : Bank01DiffTest(units, list, 0x03) {
    // The header of a Cx4 image of the same size (bank 00 $FFB0-$FFFF).
    const std::vector<uint8_t> cx4 = cx4_rom(rom.size());
    std::copy(cx4.begin() + 0x7FB0, cx4.begin() + 0x8000, rom.begin() + 0x7FB0);
  }
};

using Bank03Case = Bank01Case;
using Bank03Callee = Bank01Callee;

}  // namespace krvtest
