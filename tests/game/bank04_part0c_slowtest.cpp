// Native and interpreted runs of the object handlers of bank 04 $E000-$E7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank04_part0c.s (with
// bank04_part0d.s for the routines it reaches there) from the same noisy work RAM, and
// once more stopped by the deadline at each of its blocks in turn and finished by the
// interpreter.
#include "tests/game/bank04_handlers_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kParent;
using krvtest::pick;
using namespace krvtest::handlers;

class Bank04Part0cDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0cDiff() : Bank04DiffTest({"bank04_part0c", "bank04_part0d"}, kCallees) { game_data(rom); }
};

TEST_F(Bank04Part0cDiff, PositionHandOffAgrees) {
  auto position = in({2}, {0}, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x05), pick16({0x0010, 0x0028, 0x1234, 0xFFFF})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick16({0x0000, 0x0018, 0x8000})(r));
  });
  // Two bytes of its block are not known (the transcription fills them), so its cycles
  // are not compared.
  run_all({{"E034 position hand-off", 0xE034, true, position, 1, 1, true, true}}, 16);
}

// The rising solid: its sub-type, start height and the contacts the solid-object test
// reports.
Setup solid(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs) {
  return in(states, subs, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x80, 0xFF})(r);
    t.ram(0x1FC0) = pick({0x00, 0x40, 0xBF})(r);
    t.rec(D(), 0x34) = pick({0x01, 0x02, 0x60, 0x00})(r);
    t.rec(D(), 0x37) = pick({0x00, 0x01})(r);
    t.set_ram_word((uint16_t)(D() + 0x08), 0x0100);
    t.set_ram_word((uint16_t)(D() + 0x35), pick16({0x0439, 0x043A, 0x043B, 0x0100})(r));
  });
}

TEST_F(Bank04Part0cDiff, RisingSolidAgrees) {
  std::vector<krvtest::Bank04Case> cases = {
      {"E054 root", 0xE054, false, solid(kStates, {0, 2, 4, 6}), 1, 1, true, true},
      {"E066 initialise", 0xE066, true, solid({0}, {0}), 1, 1, true, true},
      {"E0B0 state 6", 0xE0B0, true, solid({6}, {0, 2, 4, 6})},
      {"E0B6 state 8", 0xE0B6, true, solid({8}, {0, 2, 4, 6})},
      {"E0BC state $0A", 0xE0BC, true, solid({0x0A}, {0})},
      {"E0C1 active", 0xE0C1, true, solid({2}, {0, 2, 4, 6})},
      {"E0DE delete", 0xE0DE, true, solid({4}, {0, 2})},
      {"E0E9 wait for contact", 0xE0E9, true, solid({2}, {0})},
      {"E101 contact countdown", 0xE101, true, solid({2}, {2})},
      {"E137 rise", 0xE137, true, solid({2}, {4})},
      {"E168 rest", 0xE168, true, solid({2}, {6})},
      {"E172 create the type-$16 record", 0xE172, true, solid({0}, {0})},
      {"E1A7 collision-set swap", 0xE1A7, true, solid({2}, {0})},
      {"E1C0 two-set contact test", 0xE1C0, true, solid({2}, {0})},
  };
  run_all(cases, 24);
}

// The colour effect: the camera, the task slot and busy bit, the counters and colours.
Setup effect(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> subs) {
  return in(states, subs, [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word(0x1E5D, pick16({0x09FF, 0x0A00, 0x0DFF, 0x0E00, 0x0F7F, 0x0F80})(r));
    t.set_ram_word(0x1E60, pick16({0x087F, 0x0880, 0x0ABF, 0x0AC0})(r));
    t.set_ram_word(0x1E7A, pick16({0x09FF, 0x0A00, 0x0E02})(r));
    t.ram(0x0040) = pick({0x00, 0x01})(r);
    t.ram(0x1F5D) = pick({0x00, 0x04, 0xFB})(r);
    t.ram(0x1F19) = pick({0x02, 0x03})(r);
    t.rec(D(), 0x03) = pick({0x01, 0x02, 0x20})(r);
    t.rec(D(), 0x1E) = pick({0x00, 0x03, 0x04, 0x05, 0x0B})(r);
    for (uint16_t c = 0x0302; c <= 0x0306; c += 2) t.set_ram_word(c, pick16({0x0421, 0x35AD, 0x0842})(r));
  });
}

// Two bytes of the offset drift step (and of the end of the brightening) are not known
// (the transcription fills them): the cases that run them do not compare cycles.
TEST_F(Bank04Part0cDiff, ColourEffectAgrees) {
  const std::initializer_list<uint8_t> subs = {0, 2, 4, 6, 8, 0x0A, 0x0C};
  std::vector<krvtest::Bank04Case> cases = {
      {"E1E5 root", 0xE1E5, false, effect({0, 2, 4}, subs), 1, 1, true, true},
      {"E1F6 initialise", 0xE1F6, false, effect({0}, {0})},
      {"E24F restore and delete", 0xE24F, false, effect({4}, {0})},
      {"E278 sub-state dispatch", 0xE278, false, effect({2}, subs), 1, 1, true, true},
      {"E28B first task start", 0xE28B, false, effect({2}, {0})},
      {"E2A3 task wait", 0xE2A3, false, effect({2}, {2, 4})},
      {"E2BD 32-frame wait", 0xE2BD, false, effect({2}, {6})},
      {"E2CE brighten", 0xE2CE, false, effect({2}, {8}), 1, 1, true, true},
      {"E316 hold", 0xE316, false, effect({2}, {0x0A}), 1, 1, true, true},
      {"E327 darken", 0xE327, false, effect({2}, {0x0C}), 1, 1, true, true},
      {"E366 camera rectangle", 0xE366, true, effect({2}, {0})},
      {"E393 offset drift", 0xE393, true, effect({2}, {0}), 1, 1, true, true},
  };
  run_all(cases, 24);
}

// The slot-43 object: its variant, the anchor or source record at kParent, the launch
// and bend indexes, the path state and the switches 7E:1F54 and 7E:1F55.
Setup slot43(std::initializer_list<uint8_t> states, std::initializer_list<uint8_t> variants,
             std::initializer_list<uint8_t> subs) {
  return linked(states, subs, 0x38, [v = std::vector<uint8_t>(variants)](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = v[r() % v.size()];
    t.ram(0x1F55) = pick({0x06, 0x06, 0x00})(r);
    t.rec(kParent, 0x0F) = pick({0x00, 0x40, 0x47, 0x3F, 0xC0})(r);
    t.rec(kParent, 0x11) = pick({0x00, 0x3E, 0x3F, 0x40})(r);
    t.rec(kParent, 0x27) = pick({0x07, 0x08, 0x87, 0x88})(r);
    t.rec(kParent, 0x3C) = pick({0x00, 0x01, 0x02, 0x03})(r);
    t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC1})(r);
    t.rec(D(), 0x34) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x36) = pick({0x00, 0x03, 0xFF, 0x3C})(r);
    t.rec(D(), 0x37) = pick({0x00, 0x01, 0x02, 0x03, 0x81})(r);
    t.rec(D(), 0x3A) = pick({0x00, 0x05, 0x1F})(r);
    t.rec(D(), 0x3C) = pick({0x00, 0x01, 0x02, 0x03})(r);
    t.rec(D(), 0x3D) = pick({0x01, 0x02})(r);
    t.set_ram_word((uint16_t)(D() + 0x05), pick16({0x0100, 0x01F8, 0x0208})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick16({0x0100, 0x00E8, 0x0118})(r));
    t.set_ram_word((uint16_t)(D() + 0x34), pick16({0x0100, 0x0110, 0x010F, 0x00F0, 0x00F1})(r));
    t.set_ram_word((uint16_t)(D() + 0x3E), pick16({0x0100, 0x0118, 0x0117, 0x00E8, 0x00E9})(r));
  });
}

TEST_F(Bank04Part0cDiff, SlotFortyThreeRootAndInitialisersAgree) {
  const std::initializer_list<uint8_t> variants = {0, 2, 4, 6, 8};
  std::vector<krvtest::Bank04Case> cases = {
      {"E3B3 root", 0xE3B3, false, slot43(kStates, variants, {0, 2, 4, 6}), 1, 1, true, true},
      {"E3C4 state 6", 0xE3C4, false, slot43({6}, variants, {0, 2}), 1, 1, true, true},
      {"E3D0 state 8", 0xE3D0, false, slot43({8}, variants, {0, 2}), 1, 1, true, true},
      {"E3D6 state $0A", 0xE3D6, false, slot43({0x0A}, variants, {0})},
      {"E3E8 initialiser dispatch", 0xE3E8, false, slot43({0}, variants, {0}), 1, 1, true, true},
      {"E55F body dispatch", 0xE55F, false, slot43({2}, variants, {0, 2}), 1, 1, true, true},
      {"E3F7 variant-0 initialiser", 0xE3F7, false, slot43({0}, {0}, {0})},
      {"E41E variant-1 initialiser", 0xE41E, false, slot43({0}, {2}, {0})},
      {"E459 variant-2 initialiser", 0xE459, false, slot43({0}, {4}, {0}), 1, 1, true, true},
      {"E4C4 variant-3 initialiser", 0xE4C4, false, slot43({0}, {6}, {0}), 1, 1, true, true},
      {"E50F variant-4 initialiser", 0xE50F, false, slot43({0}, {8}, {0}), 1, 1, true, true},
  };
  run_all(cases, 24);
}

TEST_F(Bank04Part0cDiff, SlotFortyThreeVariantsAgree) {
  auto anchor = slot43({2}, {0}, {0});
  auto from_anchor = [anchor](Bank01DiffTest &t, std::mt19937 &r) {
    anchor(t, r);
    g_cpu.X = kParent;
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"E56E variant-0 body", 0xE56E, false, slot43({2}, {0}, {0, 2}), 1, 1, true, true},
      {"E599 attached", 0xE599, true, slot43({2}, {0}, {0}), 1, 1, true, true},
      {"E5F2 on the path", 0xE5F2, true, slot43({2}, {0}, {2}), 1, 1, true, true},
      {"E653 placement on the anchor", 0xE653, true, from_anchor, 1, 0, true, true},
      {"E6A1 variant-1 body", 0xE6A1, false, slot43({2}, {2}, {0, 2, 4, 6}), 1, 1, true, true},
      {"E6C4 start", 0xE6C4, true, slot43({2}, {2}, {0})},
      {"E6E7 run", 0xE6E7, true, slot43({2}, {2}, {2}), 1, 1, true, true},
      {"E750 bend", 0xE750, true, slot43({2}, {2}, {4})},
      {"E775 rise", 0xE775, true, slot43({2}, {2}, {6})},
      {"E782 variant-2 body", 0xE782, false, slot43({2}, {4}, {0, 2}), 1, 1, true, true},
      {"E7AB fall speeds", 0xE7AB, true, slot43({2}, {4}, {0})},
      {"E7DB fall", 0xE7DB, true, slot43({2}, {4}, {2})},
  };
  run_all(cases, 24);
}

}  // namespace
