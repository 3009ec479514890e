// Native and interpreted runs of the routines of bank 01 $F800-$FFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part0f.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Cases that run through a routine given by its
// effects ($FBF0, $FCB5, $FD3F, $FD71, $FEC9) compare the end state only.
#include "tests/game/bank01_top_diff.h"

namespace {

using krvtest::attribute_above;
using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kParent;
using krvtest::pick;
using krvtest::pick_word;

class Bank01Part0fDiff : public krvtest::Bank01TopDiff {};

TEST_F(Bank01Part0fDiff, RiserAndThrownEndAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0, 3})(r);
      t.set_ram_word((uint16_t)(D() + 0x0C), kParent);
      t.rec(kParent, 0x03) = pick({0, 1})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
      // The vertical step of the stand-in moves the fraction only.
      attribute_above(t, r, 0x12);
    };
  };
  run_all({{"F805 delete", 0xF805, true, fields(4)},
           {"F80A set-up", 0xF80A, false, fields(0)},
           {"F80A waiting", 0xF80A, false, fields(2)},
           {"F80A rising", 0xF80A, false, fields(4)},
           {"F815 set-up", 0xF815, false, fields(0)},
           {"F84A waiting", 0xF84A, false, fields(2)},
           {"F861 rising", 0xF861, false, fields(4)},
           {"F881 probe", 0xF881, true, fields(4)}},
          32);
}

TEST_F(Bank01Part0fDiff, BubbleOfType18Agrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) { t.ram(0x0A83) = pick({0, 1})(r); };
  run_all({{"F9A2 bubble", 0xF9A2, true, fields}}, 16);
}

TEST_F(Bank01Part0fDiff, BoomerangOfType24Agrees) {
  auto fields = [](uint8_t state, uint8_t sub) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x80, 0x81})(r);
      t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
      t.rec(D(), 0x19) = pick({1, 2, 0x18})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x0100, 0xFF00, 0x0001, 0xFFFF, 0x0000, 0x0003})(r));
      t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0x0100, 0xFF00, 0x0001, 0xFFFF, 0x0000, 0x0003})(r));
      t.set_ram_word((uint16_t)(D() + 0x1E), kParent);
      t.rec(kParent, 0x00) = pick({0, 1, 1})(r);
      t.rec(kParent, 0x01) = pick({2, 2, 4})(r);
      t.rec(kParent, 0x02) = pick({0, 4, 6, 8})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
    };
  };
  run_all({{"F9DB set-up", 0xF9DB, false, fields(0, 0)},
           {"F9DB out", 0xF9DB, false, fields(2, 0)},
           {"F9DB wait", 0xF9DB, false, fields(2, 2)},
           {"F9DB back", 0xF9DB, false, fields(2, 4)},
           {"F9DB fall", 0xF9DB, false, fields(2, 6)},
           {"F9DB end", 0xF9DB, false, fields(4, 0)},
           {"F9E7 set-up", 0xF9E7, true, fields(0, 0)},
           {"FA25 out", 0xFA25, true, fields(2, 0)},
           {"FA5A end", 0xFA5A, true, fields(4, 0)},
           {"FA61 out", 0xFA61, true, fields(2, 0)},
           {"FA6E wait", 0xFA6E, true, fields(2, 2)},
           {"FA9C back", 0xFA9C, true, fields(2, 4)},
           {"FAA1 fall", 0xFAA1, true, fields(2, 6)}},
          24);
}

TEST_F(Bank01Part0fDiff, GluedAndOneShotAgree) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0, 2})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), kParent);
      t.set_ram_word((uint16_t)(D() + 0x0C), pick_word({0, kParent})(r));
      t.rec(kParent, 0x01) = pick({2, 4})(r);
      t.rec(kParent, 0x34) = pick({0, 0, 0x80, 0x05})(r);
      t.rec(kParent, 0x3B) = pick({0x07, 0x08, 0x87, 0x88})(r);
    };
  };
  run_all({{"FAAF set-up", 0xFAAF, false, fields(0)},
           {"FAAF follow", 0xFAAF, false, fields(2)},
           {"FAAF second", 0xFAAF, false, fields(4)},
           {"FABA set-up", 0xFABA, false, fields(0)},
           {"FAC4 follow", 0xFAC4, false, fields(2)},
           {"FAEC second", 0xFAEC, false, fields(4)},
           {"FB24 set-up", 0xFB24, false, fields(0)},
           {"FB24 active", 0xFB24, false, fields(1)}},
          24);
}

TEST_F(Bank01Part0fDiff, TiedObjectOfType2DAgrees) {
  auto fields = [](uint8_t state, uint8_t sub, uint8_t variant) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = sub;
      t.rec(D(), 0x03) = variant;
      t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x02, 0x81, 0x82})(r);
      t.rec(D(), 0x1A) = pick({1, 2, 0})(r);
      t.rec(D(), 0x1B) = pick({0x0E, 0x10, 0x05})(r);
      t.rec(D(), 0x1C) = (uint8_t)(r() & 7);
      t.rec(D(), 0x1D) = pick({0, 8, 0x0E, 0x0F})(r);
      t.set_ram_word((uint16_t)(D() + 0x1E), kParent);
      t.rec(kParent, 0x00) = pick({0, 1, 1, 1})(r);
      t.rec(kParent, 0x01) = pick({2, 2, 4})(r);
      t.rec(kParent, 0x02) = pick({0, 2, 8, 0x0E, 0x0F, 0x10, 0x11, 0x12})(r);
      t.rec(kParent, 0x35) = pick({0x0E, 0x10, 0x05})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
    };
  };
  run_all({{"FB67 set-up, follow", 0xFB67, false, fields(0, 0, 0)},
           {"FB67 set-up, timed", 0xFB67, false, fields(0, 0, 2)},
           {"FB67 animated", 0xFB67, false, fields(2, 2, 0)},
           {"FB67 still", 0xFB67, false, fields(2, 4, 0)},
           {"FB67 end", 0xFB67, false, fields(4, 0, 0)},
           {"FB73 follow", 0xFB73, true, fields(0, 0, 0)},
           {"FB73 timed", 0xFB73, true, fields(0, 0, 2)},
           {"FB83 follow", 0xFB83, true, fields(0, 0, 0)},
           {"FBA4 timed", 0xFBA4, true, fields(0, 0, 2)},
           {"FC47 animated", 0xFC47, true, fields(2, 2, 0)},
           {"FC53 end", 0xFC53, true, fields(4, 0, 0)},
           {"FC93 animated", 0xFC93, true, fields(2, 2, 0)},
           {"FCA6 still", 0xFCA6, true, fields(2, 4, 0)}},
          24);
  // Through the set-up variant 4 and the stream choice, given by their effects.
  run_all({{"FB67 set-up, still", 0xFB67, false, fields(0, 0, 4), 1, 1, false},
           {"FB67 partner", 0xFB67, false, fields(2, 0, 0), 1, 1, false},
           {"FB73 still", 0xFB73, true, fields(0, 0, 4), 1, 1, false},
           {"FC47 partner", 0xFC47, true, fields(2, 0, 0), 1, 1, false},
           {"FC58 partner", 0xFC58, true, fields(2, 0, 0), 1, 1, false}},
          24);
}

TEST_F(Bank01Part0fDiff, RisingObjectOfType31Agrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = pick({0, 1})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
      t.rec(D(), 0x11) = (uint8_t)r();
    };
  };
  run_all({{"FE20 set-up", 0xFE20, false, fields(0)}, {"FE20 active", 0xFE20, false, fields(1)}}, 24);
}

// The type-$2E object and the handler of T3a slot 16 run through routines given by their
// effects.
TEST_F(Bank01Part0fDiff, SwingAndEdgesAgree) {
  auto swing = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x0B) = 0;
      t.rec(D(), 0x02) = (uint8_t)(r() & 3);
      t.rec(D(), 0x03) = (uint8_t)(r() & 0x1F);
      t.rec(D(), 0x11) = pick({0x00, 0x40})(r);
      t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0xFF00, 0x0100, 0x0000, 0xFFE0})(r));
      t.set_ram_word((uint16_t)(D() + 0x1E), kParent);
      t.rec(kParent, 0x01) = pick({2, 4})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
    };
  };
  auto edges = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.ram(0x1F3F) = pick({0, 0, 1})(r);
      t.set_ram_word(0x1E5D, pick_word({0x0800, 0x0801, 0x08FF, 0x0900, 0x0A60, 0x0A61, 0x0B5F, 0x0B60, 0x0100})(r));
      t.set_ram_word(0x1E60, pick_word({0x00E0, 0x015F, 0x0160, 0x0060, 0x0100, 0x0080, 0x0000})(r));
    };
  };
  run_all({{"FD2F set-up", 0xFD2F, false, swing(0), 1, 1, false},
           {"FD2F active", 0xFD2F, false, swing(2), 1, 1, false},
           {"FD38 set-up", 0xFD38, false, swing(0), 1, 1, false},
           {"FE64 set-up", 0xFE64, false, edges(0), 1, 1, false},
           {"FE64 running", 0xFE64, false, edges(1), 1, 1, false}},
          32);
}

}  // namespace
