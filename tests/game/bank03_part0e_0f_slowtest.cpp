// Native and interpreted runs of the routines of bank 03 $F000-$FFFF agree: each routine
// runs natively and in the interpreter on tests/asm/bank03_part0e_0f.s from the same noisy
// work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank03_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;

// The routines of other banks that these call, as small 65816 stand-ins.
const std::initializer_list<krvtest::Bank03Callee> kCallees = {
    {0x04D3E8, {0xAC, 0xF0, 0x1E, 0x6B}},                                // same-type count: Y = $1EF0
    {0x02D917, {0xE2, 0x20, 0xC2, 0x10, 0x64, 0x00, 0x64, 0x01, 0x6B}},  // delete: +$00/+$01 = 0
};

auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

class Bank03Part0e0fDiff : public krvtest::Bank03DiffTest {
 public:
  Bank03Part0e0fDiff() : Bank03DiffTest({"bank03_part0e_0f"}, kCallees) {}
  // run_all with D one of the small records and a data bank that shows the low work RAM.
  void run_all(std::vector<krvtest::Bank03Case> list, uint32_t seeds) {
    for (krvtest::Bank03Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        g_cpu.D = pick16({0x1818, 0x1838, 0x1A58, 0x1D00})(r);
        g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
        if (inner) inner(t, r);
      };
    Bank03DiffTest::run_all(list, seeds);
  }
};

// All 58 value handlers, entered as the dispatcher's JSR enters them.
TEST_F(Bank03Part0e0fDiff, ValueHandlersAgree) {
  const uint16_t handlers[] = {0xF5C0, 0xF5D4, 0xF5E8, 0xF5FC, 0xF610, 0xF61D, 0xF62A, 0xF637, 0xF644, 0xF651,
                               0xF65E, 0xF66B, 0xF67F, 0xF693, 0xF6A0, 0xF6AD, 0xF6BA, 0xF6C7, 0xF6D4, 0xF6E1,
                               0xF6F5, 0xF6FD, 0xF70A, 0xF71E, 0xF732, 0xF746, 0xF75A, 0xF767, 0xF774, 0xF781,
                               0xF78E, 0xF79B, 0xF7A8, 0xF7B5, 0xF7C2, 0xF7CF, 0xF7E3, 0xF7F0, 0xF804, 0xF818,
                               0xF82C, 0xF840, 0xF854, 0xF868, 0xF87C, 0xF890, 0xF8A4, 0xF8B8, 0xF8CC, 0xF8D9,
                               0xF8E6, 0xF8F3, 0xF907, 0xF91B, 0xF928, 0xF935, 0xF942, 0xF94F};
  std::vector<krvtest::Bank03Case> cases;
  for (uint16_t h : handlers) cases.push_back({"value handler", h, true, nullptr, 0, 1});
  run_all(cases, 4);
}

// The slot-21 object: a slot table whose first free slot is one of the first few, the
// camera around the window's edges. `states`: the state bytes to try; `deleting`: whether
// the same-type count says another record exists. The paths that end in the deletion
// return by RTL and are entered as the stub's JSL enters them; the others end with RTS
// and are entered by a JSR. (An odd state byte selects the entry below it natively, while
// the console reads a word across two entries: only even ones are compared.)
auto slot21(std::initializer_list<uint8_t> states, bool deleting) {
  return [states = std::vector<uint8_t>(states), deleting](Bank01DiffTest &t, std::mt19937 &r) {
    const int free_slot = (int)(r() % 6);
    for (int k = 0; k <= free_slot; k++) t.ram((uint16_t)(0x08D1 + 7 * k)) = k == free_slot ? 0 : pick({1, 2, 0x80})(r);
    t.rec(D(), 0x01) = states[r() % states.size()];
    t.rec(D(), 0x02) = (uint8_t)(7 * (r() % 6));
    t.ram(0x1EF0) = deleting ? pick({2, 4, 0x1E})(r) : 0;
    t.set_ram_word(0x1E5D, pick16({0x0AFF, 0x0B00, 0x0B01, 0x1000, 0x167F, 0x1680, 0x0000, 0xFFFF})(r));
    if (r() % 3 == 0) t.set_ram_word(0x1E5D, (uint16_t)r());
    t.set_ram_word(0x1E60, pick16({0x0400, 0x03FF, 0x0000, 0x05A8, 0x0800, 0xFFFF})(r));
    if (r() % 3 == 0) t.set_ram_word(0x1E60, (uint16_t)r());
    t.set_field_word(0x05, pick16({0x0000, 0x0001, 0xFFFF, 0x8000})(r));
    if (r() % 2) t.set_field_word(0x05, (uint16_t)r());
  };
}

TEST_F(Bank03Part0e0fDiff, Slot21ObjectAgrees) {
  run_all({{"F95C root, set-up or window", 0xF95C, true, slot21({0, 2}, false)},
           {"F95C root, deletion", 0xF95C, false, slot21({0, 4}, true)},
           {"F967 set-up", 0xF967, true, slot21({0}, false)},
           {"F967 set-up, another record", 0xF967, false, slot21({0}, true)},
           {"F991 camera window", 0xF991, true, slot21({2}, false)},
           {"F988 leave", 0xF988, false, slot21({4}, false)},
           {"F9AD row table", 0xF9AD, true, slot21({2}, false)},
           {"FA34 slot", 0xFA34, true, slot21({0}, false)}},
          32);
}

}  // namespace
