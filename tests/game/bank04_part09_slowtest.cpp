// Native and interpreted runs of the special floor handlers of bank 04 $C800-$CFFF agree:
// the physics switch, the hurting, push and sinking floors and the floor-contact step run
// natively and in the interpreter on tests/asm/bank04_part09.s (the flat floor, the side
// pass, the dispatchers and the terrain probe on bank04_part07.s and bank04_part08.s)
// from the same noisy work RAM, on their own and through the floor dispatch, and once
// more stopped by the deadline at each of their blocks in turn and finished by the
// interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"
#include "tests/game/bank04_terrain_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::inside;
using krvtest::pick;

// The player request with damage, as a stand-in that counts its calls.
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04D06F, {0x08, 0xE2, 0x30, 0xEE, 0xF6, 0x1E, 0x28, 0x6B}},  // damage request: $1EF6 += 1
};

class Bank04Part09Diff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part09Diff() : Bank04DiffTest({"bank04_part07", "bank04_part08", "bank04_part09"}, kCallees) {}
};

// The special kinds of the floor table, the walls that the push floors' side pass meets,
// and a few plain floors.
const std::vector<uint8_t> kSpecialKinds = {13, 14, 17, 55, 56, 57, 58, 62, 63, 51, 0, 62, 63, 19};

TEST_F(Bank04Part09Diff, SpecialFloorsAgree) {
  // The player flag in its three meanings: none, set, set with bit 7.
  auto special = [](Bank01DiffTest &t, std::mt19937 &r) {
    inside(kSpecialKinds)(t, r);
    t.ram(0x1F2E) = pick({0x00, 0x01, 0x80, 0x7F})(r);
    t.ram(0x000E) = r() % 4 == 0 ? 0x80 : pick({1, 2, 3, 5, 6, 16})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"C8BA physics switch", 0xC8BA, true, special, 1, 0},
      {"C8D8 hurting floor, damage 2", 0xC8D8, true, special, 1, 0},
      {"C8E4 hurting floor, damage $7F", 0xC8E4, true, special, 1, 0},
      {"C92A push floor, right", 0xC92A, true, special, 1, 0},
      {"C938 push floor, left", 0xC938, true, special, 1, 0},
      {"C95C sinking floor", 0xC95C, true, special, 1, 0},
      {"C97C floor-contact step", 0xC97C, true, special, 1, 0},
      {"C519 floor dispatch onto the special kinds", 0xC519, true, special, 1, 0},
      {"C4F7 floor dispatcher over the special kinds", 0xC4F7, true, special, 1, 0},
  };
  run_all(cases, 48);
}

}  // namespace
