// Native and interpreted runs of the routines of bank 03 $8800-$8FFF agree (the Cx4 object
// table and the hit-point bar): each routine runs natively and in the interpreter on
// tests/asm/bank03_part00_02.s from the same noisy work RAM and Cx4 RAM, and once more
// stopped by the deadline at each of its blocks in turn and finished by the interpreter.
#include "tests/game/bank03_low_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank03Case;
using krvtest::pick;
using krvtest::pick16;

class Bank03Part01Diff : public krvtest::Bank03LowDiff {};

// Records the table builders read, with D = 0 and the entry count low enough to stay
// below the count byte.
void objects(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.D = 0x0000;
  g_cpu.X = pick16({0x0D18, 0x09D8, 0x1318, 0x0AE8})(r);
  g_snes->cart->cx4->ram[0x620] = pick({0, 5, 0x20, 0x3F})(r);
  for (uint16_t rec : {0x0AE8, 0x0B08, 0x0B28, 0x09D8}) {
    t.ram(rec) = pick({0, 1, 1})(r);
    t.ram(rec + 0x0E) = pick({0, 0x81, 0x81})(r);
  }
  for (uint16_t c = 0x00E8; c <= 0x00ED; c++) t.ram(c) = pick({0, 1, 2, 3})(r);
  for (uint16_t l = 0x0700; l < 0x0880; l += 2) t.set_ram_word(l, pick16({0x0D18, 0x0D58, 0x1318, 0x09D8})(r));
  t.ram(0x0D18 + 0x16) = pick({0x00, 0xFF, 0x12})(r);
  t.ram(0x0D18 + 0x17) = pick({0x85, 0x05, 0x7F})(r);
}

// The hit-point bar's bytes.
auto bar(std::initializer_list<uint8_t> states) {
  return [s = std::vector<uint8_t>(states)](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x1F22) = s[r() % s.size()];
    t.ram(0x1FD2) = pick({0x1C, 0x20, 0x10, 0x08, 0x30})(r);
    t.ram(0x09FF) = pick({0x93, 0x13, 0x80, 0xFF, 0x9C, 0x81, 0x20})(r);
    t.ram(0x0CEF) = pick({0xA0, 0x20, 0x80, 0x81, 0xBF, 0x8C})(r);
  };
}

// Cases marked `true, true` compare all but the cycles: their paths run a routine built
// from its effects (or read across a page with an 8-bit index).
TEST_F(Bank03Part01Diff, ObjectTableAgrees) {
  std::vector<Bank03Case> cases = {
      {"8F70 one entry", 0x8F70, true, objects, 1, 0},
      {"8EB3 lists 0700-0780", 0x8EB3, true, objects, 1, 0, false},
      {"8EF9 lists 07C0-0840", 0x8EF9, true, objects, 1, 0, false},
      {"8F3F list 0AE8", 0x8F3F, true, objects, 1, 0},
      {"8FE2 player", 0x8FE2, true, objects, 1, 0},
  };
  run_all(cases, 12);
}

TEST_F(Bank03Part01Diff, HitPointBarAgrees) {
  std::vector<Bank03Case> cases = {
      {"8FED root", 0x8FED, true, bar({0, 2, 4, 6, 8, 0x0A, 0x0C}), 1, 0, true, true},
  };
  run_all(cases, 40);
}

}  // namespace
