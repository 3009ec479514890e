// Native and interpreted runs of the routines of bank 02 $D000-$D7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank02_part0a.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank02_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank02Case;
using krvtest::Bank02DiffTest;

class Bank02Part0aDiff : public Bank02DiffTest {
 public:
  // Class $0E lies beyond the jump table: it continues at the word read there, $E8AD
  // (the first bytes of the list of class 10), where an RTL stands.
  Bank02Part0aDiff() : Bank02DiffTest({"bank02_part0a"}, {{0x02E8AD, {0x6B}}}) {}
};

template <typename T>
auto pick(std::initializer_list<T> values) {
  return [v = std::vector<T>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

// The record's class byte and the counts of the class lists: classes the table holds
// (bit 7 set counts as 10) and one beyond it, counts empty, nearly full, full and beyond.
void classes(Bank01DiffTest &t, std::mt19937 &r) {
  t.rec(D(), 0x12) = pick<uint8_t>({0, 2, 4, 6, 8, 10, 12, 0x80, 0xFE, 0x8B, 0x0E})(r);
  for (uint16_t c = 0x00E8; c <= 0x00ED; c++) t.ram(c) = pick<uint8_t>({0, 1, 0x1F, 0x20, 0x21, 0xFF, 0x0D})(r);
}

// A position around the camera on each axis: at the edges of a window of margin m and
// limit l, just beyond them, in the middle, or far away (wrapping).
auto around(uint16_t mx, uint16_t lx, uint16_t my, uint16_t ly) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t cx = (uint16_t)r(), cy = (uint16_t)r();
    t.set_ram_word(0x1E5D, cx);
    t.set_ram_word(0x1E60, cy);
    auto offset = [&](uint16_t m, uint16_t l) {
      const int k = (int)(r() % 6);
      const uint16_t edges[] = {(uint16_t)-m,      (uint16_t)(-m - 1),        (uint16_t)(l - m - 1),
                                (uint16_t)(l - m), (uint16_t)(r() % (l - m)), (uint16_t)r()};
      return edges[k];
    };
    t.set_ram_word((uint16_t)(D() + 0x05), (uint16_t)(cx + offset(mx, lx)));
    t.set_ram_word((uint16_t)(D() + 0x08), (uint16_t)(cy + offset(my, ly)));
    classes(t, r);
  };
}

TEST_F(Bank02Part0aDiff, OnScreenTestsAgree) {
  // The caller's margin: the low byte of A.
  auto margin = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint8_t m = pick<uint8_t>({0x00, 0x10, 0x20, 0x80, 0xFF, (uint8_t)r()})(r);
    g_cpu.A = (uint16_t)(r() << 8 | m);
    around(m, (uint16_t)(2 * m + 0x100), m, (uint16_t)(2 * m + 0x100))(t, r);
  };
  const auto standard = around(0x20, 0x140, 0x20, 0x120), wide = around(0x40, 0x180, 0x40, 0x160);
  run_all({{"D636 M0X0", 0xD636, false, standard, 0, 0},
           {"D636 M0X1", 0xD636, false, standard, 0, 1},
           {"D636 M1X0", 0xD636, false, standard, 1, 0},
           {"D636 M1X1", 0xD636, false, standard},
           {"D58A M0X1", 0xD58A, false, wide, 0, 1},
           {"D58A M1X0", 0xD58A, false, wide, 1, 0},
           {"D58A M1X1", 0xD58A, false, wide},
           {"D611 widest", 0xD611, false, around(0x60, 0x1C0, 0x50, 0x180)},
           {"D5DA caller's margin", 0xD5DA, false, margin},
           {"D65B visible path", 0xD65B, false, classes}},
          48);
}

TEST_F(Bank02Part0aDiff, ClassListsAgree) {
  run_all({{"D67A class 10", 0xD67A, false, classes},
           {"D68E class 12", 0xD68E, false, classes},
           {"D68F class 0", 0xD68F, false, classes},
           {"D6A4 class 2", 0xD6A4, false, classes},
           {"D6B9 class 4", 0xD6B9, false, classes},
           {"D6CE class 6", 0xD6CE, false, classes},
           {"D6E3 class 8", 0xD6E3, false, classes}},
          16);
}

TEST_F(Bank02Part0aDiff, MotionStepsAgree) {
  // Speeds and accelerations near the signs and the pixel carries; positions near the
  // wraps of the pixel words.
  auto motion = [](Bank01DiffTest &t, std::mt19937 &r) {
    auto word = pick<uint16_t>({0x0000, 0x0001, 0x0080, 0x0100, 0xFF80, 0xFF00, 0x7FF0, 0x8010, 0xFFFF});
    auto byte = pick<uint8_t>({0x00, 0x20, 0x7F, 0x80, 0xE0, 0xFF});
    t.set_ram_word((uint16_t)(D() + 0x1A), r() & 1 ? word(r) : (uint16_t)r());
    t.set_ram_word((uint16_t)(D() + 0x1C), r() & 1 ? word(r) : (uint16_t)r());
    t.rec(D(), 0x1E) = r() & 1 ? byte(r) : (uint8_t)r();
    t.rec(D(), 0x1F) = r() & 1 ? byte(r) : (uint8_t)r();
    t.set_ram_word((uint16_t)(D() + 0x05), pick<uint16_t>({0x0000, 0x00FF, 0x0100, 0xFFFF, (uint16_t)r()})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick<uint16_t>({0x0000, 0x00FF, 0x0100, 0xFFFF, (uint16_t)r()})(r));
  };
  run_all({{"D78E M0X0", 0xD78E, false, motion, 0, 0},
           {"D78E M0X1", 0xD78E, false, motion, 0, 1},
           {"D78E M1X0", 0xD78E, false, motion, 1, 0},
           {"D78E M1X1", 0xD78E, false, motion},
           {"D6F8 M0X1", 0xD6F8, false, motion, 0, 1},
           {"D6F8 M1X0", 0xD6F8, false, motion, 1, 0},
           {"D6F8 M1X1", 0xD6F8, false, motion},
           {"D719", 0xD719, false, motion},
           {"D736", 0xD736, false, motion},
           {"D753", 0xD753, false, motion},
           {"D76C", 0xD76C, false, motion},
           {"D7C2 M0X1", 0xD7C2, false, motion, 0, 1},
           {"D7C2 M1X1", 0xD7C2, false, motion},
           {"D7F3 M0X1", 0xD7F3, false, motion, 0, 1},
           {"D7F3 M1X1", 0xD7F3, false, motion}},
          16);
}

}  // namespace
