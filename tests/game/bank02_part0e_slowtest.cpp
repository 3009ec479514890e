// Native and interpreted runs of the routines of bank 02 $F000-$F7FF agree: each routine
// runs natively and in the interpreter on tests/asm/bank02_part0e.s from the same noisy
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

class Bank02Part0eDiff : public krvtest::Bank02HighDiff {};

using Setup = std::function<void(Bank01DiffTest &, std::mt19937 &)>;

// The state and sub-state bytes from the lists given.
Setup states(std::initializer_list<uint8_t> state, std::initializer_list<uint8_t> sub, Setup more = nullptr) {
  return [state = pick(state), sub = pick(sub), more](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state(r);
    t.rec(D(), 0x02) = sub(r);
    if (more) more(t, r);
  };
}

TEST_F(Bank02Part0eDiff, FourObjectSpawnerAgrees) {
  auto caller = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x0D18, 0x0D58, 0x1100})(r);
    krvtest::small_list(t, r);
    int free = r() % 6;
    for (uint16_t rec = 0x1818; rec < 0x1D18 && free > 0; rec += 0x20)
      if (r() % 3 == 0) t.set_ram_word(rec, 0), free--;
    t.rec(D(), 0x11) = pick({0xC5, 0x00, 0x3F, 0x80})(r);
    t.rec(D(), 0x38) = pick({0x00, 0x01, 0x40})(r);
    t.set_field_word(0x08, pick16({0xFFF8, 0x0100, 0x00F0})(r));
  };
  auto made = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x0D18, 0x0D58})(r);
    t.set_ram_word(0x0002, pick16({0x1818, 0x1A38, 0x1CF8})(r));
  };
  run_all({{"F02D spawner", 0xF02D, true, caller}, {"F05F adjust", 0xF05F, true, made}}, 16);
}

TEST_F(Bank02Part0eDiff, Types05And07Agree) {
  auto rider = [](Bank01DiffTest &t, std::mt19937 &r) { watched(t, r, 0x1A, {0, 1, 0x80}, {2, 3, 4, 5, 0x84}); };
  auto homing = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x03) = pick({0, 0, 1})(r);
    t.rec(D(), 0x0B) = pick({0x15, 0x0C, 0x02})(r);
    t.rec(D(), 0x10) = pick({0x2B, 0x2B, 0x11})(r);
    t.ram(0x10D8) = pick({0, 1, 1, 1})(r);
    t.ram(0x1108) = pick({0, 0, 0, 3})(r);
    t.ram(0x10E2) = pick({0x15, 0x0C, 0x0C})(r);
    t.ram(0x10E6) = pick({0x00, 0x81, 0x81})(r);
    t.ram(0x09CC) = (uint8_t)r();
    t.ram(0x0A87) = pick({0, 0, 1})(r);
    const uint16_t tx = (uint16_t)r();
    t.set_ram_word(0x10DD, tx);
    t.set_field_word(0x05, (uint16_t)(tx + pick({0x00, 0x20, 0x21, 0x10, 0x80})(r) - pick({0, 0, 1})(r)));
  };
  std::vector<Bank02Case> cases = {
      {"F07C root", 0xF07C, false, states({0, 2, 4}, {0}, rider)},
      {"F089 state 0", 0xF089, false, rider},
      {"F09B state 2", 0xF09B, false, rider},
      {"F0C5 state 4", 0xF0C5, false, rider},
      {"F0C9 root", 0xF0C9, false, states({0, 0, 1, 0x80}, {0, 2}, homing)},
      {"F0F2 per frame", 0xF0F2, false, homing},
      {"F15C aim", 0xF15C, true, homing},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0eDiff, Type08Agrees) {
  auto rider = [](Bank01DiffTest &t, std::mt19937 &r) {
    watched(t, r, 0x1E, {1}, {2, 3, 4, 5, 4});
    t.rec(D(), 0x0B) = pick({0x03, 0x04, 0x08, 0x83, 0x0C})(r);
    t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
    t.ram(0x09CC) = (uint8_t)r();
  };
  std::vector<Bank02Case> cases = {
      {"F19E root", 0xF19E, false, states({0, 2, 4}, {0, 2}, rider)},
      {"F1AB state 0", 0xF1AB, false, rider},
      {"F1D3 state 2", 0xF1D3, false, states({2}, {0, 2}, rider)},
      {"F1DC riding", 0xF1DC, false, rider},
      {"F204 falling", 0xF204, false, rider},
      {"F232 delete", 0xF232, false, rider},
      {"F236 launch speeds", 0xF236, true, rider, 1, 0},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0eDiff, Type10Agrees) {
  auto record = [](Bank01DiffTest &t, std::mt19937 &r) {
    // also the records of list 0B48 and of the main list (a D with a zero low byte)
    if (r() % 2) {
      const uint16_t state = t.field_word(0x01);
      g_cpu.D = pick16({0x1100, 0x0B48, 0x0D00})(r);
      t.set_field_word(0x01, state);
      t.rec(D(), 0x12) = pick({0x00, 0x04, 0x0C})(r);
    }
    watched(t, r, 0x0C, {0, 1, 1}, {2});
    t.rec(D(), 0x03) = pick({0, 1, 2, 0x10})(r);
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x41, 0x85, 0x3F})(r);
    t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x0E, 0x81, 0xF1})(r);
    t.rec(D(), 0x1F) = pick({0, 1, 2, 0xFF})(r);
    t.ram(0x1F38) = pick({0, 0, 2})(r);
    t.ram(0x0A87) = pick({0, 0, 1})(r);
    t.rec(D(), 0x31) = pick({0, 0, 1})(r);
    t.rec(D(), 0x32) = pick({0, 0, 1})(r);
  };
  std::vector<Bank02Case> cases;
  cases.push_back({"F263 initialisation", 0xF263, false, states({0}, {0}, record)});
  for (uint8_t b = 0; b <= 0x20; b += 2)
    cases.push_back({"F263 behaviour", 0xF263, false, states({1, 2}, {b}, record)});
  const uint16_t behaviours[] = {0xF2CE, 0xF2DE, 0xF2EA, 0xF2F2, 0xF2FE, 0xF31A, 0xF330, 0xF34B, 0xF35B,
                                 0xF36F, 0xF38F, 0xF3BD, 0xF3DD, 0xF3F6, 0xF414, 0xF42A, 0xF456};
  for (uint16_t e : behaviours) cases.push_back({"behaviour routine", e, false, record});
  run_all(cases, 8);
}

TEST_F(Bank02Part0eDiff, Types11And12Agree) {
  auto attached = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t w = watched(t, r, 0x0C, {1}, {2, 2, 2, 1, 3});
    t.rec(D(), 0x0B) = pick({0x00, 0x03, 0x04, 0x84, 0x82})(r);
    t.rec(D(), 0x02) = (uint8_t)(2 * (t.rec(D(), 0x0B) & 0x7F));
    t.rec(D(), 0x03) = pick({0xFF, 0x00, 0x02})(r);
    t.ram(w + 0x34) = pick({0xFF, 0x00, 0x02, 0x05})(r);
    t.ram(w + 0x3A) = pick({0, 1, 1})(r);
    t.ram(0x1FD7) = (uint8_t)r();
  };
  auto window = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 0, 1, 5})(r);
    t.set_ram_word(0x1E6E, pick16({0x09FE, 0x09FF, 0x0800, 0x8A00, 0xFFFE, 0x0A00})(r));
    t.set_ram_word(0x00BD, pick16({0x00F8, 0x1234})(r));
  };
  std::vector<Bank02Case> cases = {
      {"F481 root", 0xF481, false, states({0, 2}, {0}, attached)},
      {"F4AB state 0", 0xF4AB, true, attached},
      {"F4F0 state 2", 0xF4F0, true, attached},
      {"F503 variants 0-3", 0xF503, true, attached},
      {"F514 variant 4", 0xF514, true, attached},
      {"F54F copy", 0xF54F, true, attached},
      {"F55C type 12", 0xF55C, false, window},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0eDiff, Types13And15Agree) {
  auto rider = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t w = watched(t, r, 0x0C, {1}, {2});
    t.ram(w + 2) = pick({0, 2, 2, 3})(r);
    t.rec(D(), 0x03) = pick({0, 0, 1})(r);
    t.rec(D(), 0x0E) = pick({0x00, 0x01})(r);
  };
  auto faller = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint8_t k = pick({0, 1, 7})(r);
    t.rec(D(), 0x0B) = k;
    const uint16_t w = pick16({0x1B18, 0x1D40, 0x0000})(r);
    t.ram(w) = pick({0, 1, 1})(r);
    t.ram(w + 2) = pick({0, 2, 3, 0x80})(r);
    t.rec(D(), 0x03) = pick({0, 1, 2, 3})(r);
    t.ram(0x0A87) = pick({0, 0, 1})(r);
    t.ram(0x1CD90u + 2 * k) = (uint8_t)w;  // the handler flag block in bank 7F
    t.ram(0x1CD91u + 2 * k) = (uint8_t)(w >> 8);
  };
  std::vector<Bank02Case> cases = {
      {"F5E2 root", 0xF5E2, false, states({0, 2, 4, 6}, {0, 1, 2}, rider)},
      {"F5EF state 0", 0xF5EF, false, rider},
      {"F5FE state 2", 0xF5FE, false, states({2}, {0, 0, 1, 2}, rider)},
      {"F652 state 4", 0xF652, false, rider},
      {"F657 state 6", 0xF657, false, rider},
      {"F65B root", 0xF65B, false, states({0, 2, 4}, {0, 2}, faller)},
      {"F667 state 0", 0xF667, true, faller},
      {"F682 state 2", 0xF682, true, states({2}, {0, 2}, faller)},
      {"F6AE sub-state 0", 0xF6AE, true, faller},
      {"F6D9 sub-state 2", 0xF6D9, true, faller},
      {"F6F1 state 4", 0xF6F1, true, faller},
  };
  run_all(cases, 16);
}

TEST_F(Bank02Part0eDiff, Types16_1EAnd1FAgree) {
  auto t16 = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t w = watched(t, r, 0x1E, {1}, {2});
    t.ram(w + 0x3B) = pick({1, 2, 2, 3, 0x82})(r);
  };
  auto t1e = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t w = watched(t, r, pick({0x1B, 0x1E})(r), {0, 1, 1, 1}, {2});
    t.set_field_word(0x1B, w);
    t.set_field_word(0x1E, w);
    t.ram(w + 0x3E) = pick({0, 1, 1, 2, 5})(r);
  };
  auto t1f = [](Bank01DiffTest &t, std::mt19937 &r) {
    watched(t, r, 0x1E, {0, 1, 1, 1}, {3, 4, 5, 0x84});
    t.set_field_word(0x08, pick16({0x0208, 0x0207, 0x0300, 0x9000, 0x0209})(r));
  };
  std::vector<Bank02Case> cases = {
      {"F6F6 root", 0xF6F6, false, states({0, 2, 4}, {0}, t16)},
      {"F702 state 0", 0xF702, true, t16},
      {"F717 state 2", 0xF717, true, t16},
      {"F72B state 4", 0xF72B, true, t16},
      {"F730 root", 0xF730, false, states({0, 2, 4}, {0, 2}, t1e)},
      {"F73C state 0", 0xF73C, true, t1e},
      {"F763 state 2", 0xF763, true, states({2}, {0, 2}, t1e)},
      {"F78C sub-state 0", 0xF78C, true, t1e},
      {"F7BD sub-state 2", 0xF7BD, true, t1e},
      {"F7C2 state 4", 0xF7C2, true, t1e},
      {"F7C7 root", 0xF7C7, false, states({0, 2, 4}, {0}, t1f)},
      {"F7D3 state 0", 0xF7D3, true, t1f},
      {"F7EF state 2", 0xF7EF, true, t1f},
  };
  run_all(cases, 16);
}

}  // namespace
