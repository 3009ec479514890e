// Native and interpreted runs of the routines of bank 02 $F800-$FFFF agree: each routine
// runs natively and in the interpreter on tests/asm/bank02_part0f.s from the same noisy
// work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter.
#include "tests/game/bank02_high_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank02Case;
using krvtest::D;
using krvtest::pick;
using krvtest::pick16;
using krvtest::watched;

class Bank02Part0fDiff : public krvtest::Bank02HighDiff {};

using Setup = std::function<void(Bank01DiffTest &, std::mt19937 &)>;

// The state and sub-state bytes from the lists given.
Setup states(std::initializer_list<uint8_t> state, std::initializer_list<uint8_t> sub, Setup more = nullptr) {
  return [state = pick(state), sub = pick(sub), more](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state(r);
    t.rec(D(), 0x02) = sub(r);
    if (more) more(t, r);
  };
}

// A byte of the data bank as the routines read it (work RAM in bank $7E, else the ROM).
uint8_t &db_byte(Bank01DiffTest &t, uint16_t a) {
  return g_cpu.DB == 0x7E ? t.ram(a) : t.rom_at((uint32_t)g_cpu.DB << 16 | a);
}
uint16_t db_word(Bank01DiffTest &t, uint16_t a) { return (uint16_t)(db_byte(t, a) | db_byte(t, a + 1) << 8); }

TEST_F(Bank02Part0fDiff, Types1F20And21Agree) {
  auto t1f = [](Bank01DiffTest &t, std::mt19937 &r) { watched(t, r, 0x1E, {0, 1}, {3, 4}); };
  auto thrown = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x09CB) = (uint8_t)r();
    t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x7F, 0x01})(r);
    t.ram(0x0A85) = (uint8_t)r();
  };
  std::vector<Bank02Case> cases = {
      {"F820 type 1F state 4", 0xF820, true, t1f}, {"F825 root", 0xF825, false, states({0, 2, 4}, {0}, thrown)},
      {"F831 state 0", 0xF831, true, thrown},      {"F855 state 2", 0xF855, true, thrown},
      {"F86E state 4", 0xF86E, true, thrown},      {"F873 root", 0xF873, false, states({0, 2, 4}, {0}, thrown)},
      {"F87F state 0", 0xF87F, true, thrown},      {"F89A state 2", 0xF89A, true, thrown},
      {"F8B4 state 4", 0xF8B4, true, thrown},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0fDiff, Types25And27Agree) {
  auto placed = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = pick({0x00, 0x00, 0x01, 0x02, 0x41})(r);
    t.rec(D(), 0x02) = pick({0x00, 0x01, 0x02, 0x05})(r);
    t.ram(0x1F53) = pick({0, 1, 2, 3, 7, 0xFF})(r);
    t.ram(0x1F58) = pick({0, 1, 1})(r);
    // flag bytes inside work RAM (beyond $1FFF the data bank may show open bus)
    db_byte(t, (uint16_t)(0xDAC8 + (uint8_t)(t.rec(D(), 0x02) - 1))) = (uint8_t)(r() % 0x40);
    t.ram(0x1E81) = r() % 2 ? db_byte(t, (uint16_t)(0xDAC0 + t.rec(D(), 0x0B))) : (uint8_t)r();
  };
  auto follower = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t w = watched(t, r, 0x1A, {0, 1, 1, 1}, {2, 3, 4});
    t.ram(w + 0x1F) = pick({0, 1, 2, 3})(r);
  };
  std::vector<Bank02Case> cases = {
      {"F8B9 root", 0xF8B9, false, states({0, 2}, {0, 1, 2}, placed)},
      {"F8C2 state 0", 0xF8C2, false, placed},
      {"F8F6 state 2", 0xF8F6, false, placed},
      {"F92A flag byte", 0xF92A, true, placed},
      {"F938 root", 0xF938, false, states({0, 2, 4}, {0, 2, 4}, follower)},
      {"F945 state 0", 0xF945, false, follower},
      {"F957 state 2", 0xF957, false, states({2}, {0, 2, 4}, follower)},
      {"F9DF state 4", 0xF9DF, false, follower},
      {"F992 mode 0", 0xF992, true, follower},
      {"F9A4 mode 1", 0xF9A4, true, follower},
      {"F9B4 mode 2", 0xF9B4, true, follower},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0fDiff, Type2AAndItsSpawnServiceAgree) {
  auto effect = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 0, 1, 0x80})(r);
    t.rec(D(), 0x02) = t.rec(D(), 0x01) ? pick({0, 2, 4, 6})(r) : pick({0, 2, 4})(r);
    t.rec(D(), 0x04) = pick({0x80, 0x20, 0xF0, 0x00})(r);
    t.rec(D(), 0x05) = pick({0x50, 0x10, 0xE0, 0x80})(r);
    t.rec(D(), 0x07) = pick({0x58, 0x00, 0x10, 0x30})(r);
    t.rec(D(), 0x08) = pick({0x30, 0x00, 0x20, 0x40, 0x80})(r);
    t.rec(D(), 0x1A) = pick({0x58, 0x00, 0x10, 0x11, 0x30, 0x57})(r);
    t.rec(D(), 0x1B) = pick({0x30, 0x00, 0x20, 0x2F, 0x40, 0x7F, 0x80})(r);
    t.ram(0x1F38) = pick({0, 0, 1})(r);
    t.ram(0x0060) = pick({0, 0, 1})(r);
    t.ram(0x1FAE) = pick({0, 0, 1})(r);
    t.ram(0x1FB5) = pick({0, 0, 2})(r);
  };
  auto lines = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x04) = pick({0x80, 0x20, 0xF0, 0x00, 0x90})(r);
    t.rec(D(), 0x05) = pick({0x50, 0x10, 0xE0, 0x80, 0x20})(r);
    t.rec(D(), 0x1A) = pick({0x58, 0x00, 0x10, 0x90})(r);
    t.rec(D(), 0x1B) = pick({0x30, 0x00, 0x20, 0x40, 0x7F, 0x80, 0x10})(r);
  };
  auto split = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.A = (uint16_t)(r() & 0xFF00) | pick({0x80, 0xFF, 0xC0})(r);
    g_cpu.X = pick({0x00, 0x07, 0x0C})(r);
  };
  auto spawn = [](Bank01DiffTest &t, std::mt19937 &r) { krvtest::small_list(t, r); };
  std::vector<Bank02Case> cases = {
      {"F9E3 root", 0xF9E3, false, effect},         {"F9F5 queue", 0xF9F5, false, effect},
      {"FA0D colour save", 0xFA0D, false, effect},  {"FA2E set-up", 0xFA2E, false, effect},
      {"FAF0 opening", 0xFAF0, false, effect},      {"FB1C task wait", 0xFB1C, false, effect},
      {"FB26 closing", 0xFB26, false, effect},      {"FB9D end", 0xFB9D, false, effect},
      {"FBDD line tables", 0xFBDD, true, lines},    {"FC9E split", 0xFC9E, true, split},
      {"FD10 bit 2", 0xFD10, true, nullptr},        {"FD18 bit 3", 0xFD18, true, nullptr},
      {"FCB1 spawn service", 0xFCB1, false, spawn}, {"FCC8 spawn service, given", 0xFCC8, false, spawn},
  };
  run_all(cases, 24);
}

TEST_F(Bank02Part0fDiff, Types2B36And37Agree) {
  auto thrown = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 0, 1, 5})(r);
    t.rec(D(), 0x0A) = pick({0x2B, 0x36, 0x37})(r);
    g_cpu.X = (uint8_t)(2 * t.rec(D(), 0x0A));
    t.rec(D(), 0x0B) = pick({0x00, 0x05, 0x85, 0x7F, 0x20})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x10, 0x8F, 0x80})(r);
    t.rec(D(), 0x1E) = pick({0x00, 0x30, 0x30})(r);
    t.set_field_word(0x1C, pick16({0x0000, 0x0100, 0xFCFF, 0x8000})(r));
    const uint16_t y = t.field_word(0x08);
    t.set_field_word(0x0C, pick16({0, 0, 1, 2, 3})(r) ? (uint16_t)(y + pick({0, 1, 2})(r) - 1) : 0);
  };
  std::vector<Bank02Case> cases = {
      {"FD23 types 36 and 37", 0xFD23, false, thrown},
      {"FD2B type 2B", 0xFD2B, false, thrown},
  };
  run_all(cases, 64);
}

TEST_F(Bank02Part0fDiff, Types2F33And35Agree) {
  auto hanging = [](Bank01DiffTest &t, std::mt19937 &r) {
    watched(t, r, 0x1C, {0, 1, 1}, {2, 3, 4, 5});
    t.rec(D(), 0x0F) = pick({0x00, 0x80})(r);
    t.ram(0x1CD97) = pick({0, 0, 1})(r);
  };
  auto trigger = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x02) = 0;
    const uint8_t s = pick({0x00, 0x10, 0x11, 0x1F, 0x20, 0x57, 0x58, 0xFF})(r);
    t.rec(D(), 0x0B) = s;
    t.ram(0x1FAE) = pick({2, 2, 0})(r);
    t.ram(0x1FC0) = (uint8_t)r();
    t.ram(0x09FF) = pick({0x00, 0x80, 0x05, 0x05, 0x05})(r);
    t.ram(0x1F5F) = pick({0x00, 0x80, 0x7F, 0x7F})(r);
    const uint16_t own = t.field_word(0x00);
    krvtest::small_list(t, r);
    t.set_field_word(0x00, own);
    if (r() % 2) {  // another record of the same type and sub-type
      uint16_t other = (uint16_t)(0x1818 + 0x20 * (r() % 40));
      if (other == D()) other = (uint16_t)(other == 0x1818 ? 0x1838 : 0x1818);
      t.set_ram_word(other, 0x0101);
      t.set_ram_word((uint16_t)(other + 0x0A), t.field_word(0x0A));
    }
    // the sub-type's rectangle, mostly a proper one
    const uint16_t row = (uint16_t)(0xDBE1 + 8 * s);
    if (r() % 4) {
      const uint16_t x0 = (uint16_t)r(), y0 = (uint16_t)r();
      const uint16_t sides[] = {x0, (uint16_t)(x0 + 0x40), y0, (uint16_t)(y0 + 0x30)};
      for (int i = 0; i < 4; i++) {
        db_byte(t, (uint16_t)(row + 2 * i)) = (uint8_t)sides[i];
        db_byte(t, (uint16_t)(row + 2 * i + 1)) = (uint8_t)(sides[i] >> 8);
      }
    }
    const uint16_t left = db_word(t, row), right = db_word(t, row + 2);
    const uint16_t top = db_word(t, row + 4), bottom = db_word(t, row + 6);
    t.set_ram_word(0x09DD, pick16({left, (uint16_t)(left - 1), right, (uint16_t)(right - 1), (uint16_t)(left + 1)})(r));
    t.set_ram_word(0x09E0, pick16({top, (uint16_t)(top - 1), bottom, (uint16_t)(bottom - 1), (uint16_t)(top + 1)})(r));
  };
  auto flagged = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x02) = (uint8_t)r();
    t.ram(0x1CDA0u + t.rec(D(), 0x02)) = pick({0, 1, 2, 0xFF})(r);
  };
  std::vector<Bank02Case> cases = {
      {"FDF3 root", 0xFDF3, false, states({0, 2, 4}, {0, 2}, hanging)},
      {"FDFF state 0", 0xFDFF, true, hanging},
      {"FE13 state 2", 0xFE13, true, states({2}, {0, 2}, hanging)},
      {"FE37 state 4", 0xFE37, true, hanging},
      {"FE3C sub-state 0", 0xFE3C, true, hanging},
      {"FE45 sub-state 2", 0xFE45, true, hanging},
      {"FF2A root", 0xFF2A, false, states({0, 2, 4}, {0}, flagged)},
      {"FF36 state 0", 0xFF36, true, flagged},
      {"FF47 state 2", 0xFF47, true, flagged},
      {"FF6E state 4", 0xFF6E, true, flagged},
  };
  for (int x : {0, 1}) {
    cases.push_back({"FE6C root", 0xFE6C, false, states({0, 2, 4}, {0}, trigger), 1, x});
    cases.push_back({"FE77 state 0", 0xFE77, false, trigger, 1, x});
    cases.push_back({"FED1 state 2", 0xFED1, false, trigger, 1, x});
    cases.push_back({"FEE1 state 4", 0xFEE1, false, trigger, 1, x});
    cases.push_back({"FEEF trigger test", 0xFEEF, true, trigger, 1, x});
  }
  run_all(cases, 16);
}

}  // namespace
