// Fixture of the tests of the translated routines of bank 04: bank 01's fixture with
// the routines' bank set to $04. Bank04DiffTest runs the differential test on the
// assembled bank-04 images (tests/asm/bank04_*.s).
#pragma once

#include <random>
#include <vector>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04DiffTest : public Bank01DiffTest {
 public:
  Bank04DiffTest(std::initializer_list<const char *> units, std::initializer_list<Bank01Callee> list)
      : Bank01DiffTest(units, list, 0x04) {}
};

using Bank04Case = Bank01Case;
using Bank04Callee = Bank01Callee;

// One of `values`, 16 bits wide, drawn from a case's seeded generator.
inline auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

}  // namespace krvtest
