// Native and interpreted runs of the routines of bank 02 $D800-$DFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank02_part0b.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank02_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;

// The routines of other units that these call, as small 65816 stand-ins, and the
// step by the scratch offsets ($02:DD7D, built from its effects) run by the interpreter
// on both sides.
const std::initializer_list<krvtest::Bank02Callee> kCallees = {
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D58A, {0xAD, 0x87, 0x0A, 0x4A, 0x6B}},  // wide window: carry = bit 0 of $0A87
    {0x02D7C2, {0xE6, 0x04, 0x6B}},              // motion with accelerations: +$04 += 1
    {0x02D320, {0xE6, 0x3F, 0x60}},              // code behind a table's last entry: +$3F += 1, RTS
    {0x04BE35, {0x08, 0xE2, 0x20, 0xEE, 0x85, 0x0A, 0xAD, 0x85, 0x0A, 0x28, 0x6B}},  // random byte
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04D6AE, {0xEE, 0xF0, 0x1E, 0xAD, 0x04, 0x00, 0x8D, 0xF4, 0x1E, 0x6B}},  // effect: $1EF0 += 1, $1EF4 = $0004
    {0x018000, {0x8D, 0xF2, 0x1E, 0x6B}},                                      // sound at the record: $1EF2 = A
    {0x04D323, {0xAD, 0x04, 0x00, 0x4D, 0x00, 0x00, 0x6B}},                    // direction: A = $0004 ^ $0000
    // shot check: N, V and Z from $1EFC, the other flags kept
    {0x04CB74, {0x08, 0x68, 0x29, 0x3D, 0x0D, 0xFC, 0x1E, 0x48, 0x28, 0x6B}},
    {0x02DD7D, std::vector<uint8_t>()},  // (an empty {} here loses the address under GCC 12)
};
// The same without the step by the scratch offsets, whose native form is then compared on
// its effects.
const std::initializer_list<krvtest::Bank02Callee> kCalleesNativeStep = {
    {0x04D323, {0xAD, 0x04, 0x00, 0x4D, 0x00, 0x00, 0x6B}},
};

// One of `values`, 16 bits wide.
auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

class Bank02Part0bDiff : public krvtest::Bank02DiffTest {
 public:
  Bank02Part0bDiff() : Bank02DiffTest({"bank02_part0b"}, kCallees) {
    // The tables read through the data bank and by long address, as seeded noise.
    std::mt19937 fill(11);
    for (uint32_t a = 0x00BC00; a < 0x00BC20; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x00E280; a < 0x00E400; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06A69F; a < 0x06AAA4; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
    for (uint32_t a = 0x06E10E; a < 0x06E210; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
  // run_all with the data bank set to one of the banks that show the low work RAM.
  void run_all(std::vector<krvtest::Bank02Case> list, uint32_t seeds) {
    for (krvtest::Bank02Case &c : list)
      c.setup = [inner = c.setup](Bank01DiffTest &t, std::mt19937 &r) {
        if (inner) inner(t, r);
        g_cpu.DB = pick({0x00, 0x06, 0x7E, 0x80})(r);
      };
    Bank02DiffTest::run_all(list, seeds);
  }
};

class Bank02Part0bStepDiff : public krvtest::Bank02DiffTest {
 public:
  Bank02Part0bStepDiff() : Bank02DiffTest({"bank02_part0b"}, kCalleesNativeStep) {}
};

// A list of `count` records of `size` bytes from `base`, all taken but (mostly) one;
// some taken records have only their state byte set.
void list(Bank01DiffTest &t, std::mt19937 &r, uint16_t base, int count, uint16_t size) {
  for (int i = 0; i < count; i++) {
    const uint16_t rec = (uint16_t)(base + i * size);
    t.ram(rec) = pick({0x00, 0x01, 0x80})(r);
    t.ram(rec + 1) = t.ram(rec) ? (uint8_t)r() : pick({0x02, 0x04})(r);
  }
  switch (r() % 4) {
    case 0:  // full
      break;
    case 1: t.set_ram_word(base, 0); break;
    default: t.set_ram_word((uint16_t)(base + (r() % count) * size), 0);
  }
}
void small_list(Bank01DiffTest &t, std::mt19937 &r) { list(t, r, 0x1818, 40, 0x20); }

// An object of the main list with the partner record at $10D8 in one of its states.
void partner(Bank01DiffTest &t, std::mt19937 &r) {
  t.ram(0x10D8) = pick({0, 1, 1, 1, 0x80})(r);
  t.ram(0x1108) = pick({0, 0, 0, 5})(r);
  t.ram(0x10E2) = pick({0x15, 0x0C, 0x0C, 0x03})(r);
  t.ram(0x10E6) = pick({0x00, 0x81, 0x81})(r);
}
// `timer`: the timer +$30, or -1 for one of the values at which the modes change course.
auto interaction(uint8_t mode, uint8_t sub, int timer = -1) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = (uint16_t)pick({0x0D, 0x0E, 0x12, 0x13})(r) << 8 | pick({0x18, 0x58, 0x00, 0xD8})(r);
    t.rec(D(), 0x33) = (uint8_t)(mode | sub << 3 | (r() & 0xE0));
    t.rec(D(), 0x30) = pick({0x00, 0x01, 0x02, 0x0D, 0x0E, 0x0F, 0x15, 0x16, 0x17, 0x1E, 0x80, 0xFF})(r);
    if (timer >= 0) t.rec(D(), 0x30) = (uint8_t)timer;
    t.ram(0x0000) = (uint8_t)(sub * 2);
    t.ram(0x0008) = pick({0, 1, 2})(r);
    t.ram(0x0A87) = pick({0, 0, 1})(r);
    partner(t, r);
    small_list(t, r);
  };
}

TEST_F(Bank02Part0bDiff, MotionFindersAndDeletionsAgree) {
  auto moving = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x1D) = pick({0x00, 0x01, 0x7F, 0x80, 0xFF})(r);
    t.rec(D(), 0x09) = pick({0x00, 0xFF, 0x01})(r);
  };
  auto lists = [](Bank01DiffTest &t, std::mt19937 &r) {
    list(t, r, 0x1518, 16, 0x30);
    small_list(t, r);
    list(t, r, 0x0B48, 12, 0x20);
    list(t, r, 0x1D18, 16, 0x10);
    list(t, r, 0x0D18, 15, 0x40);
    list(t, r, 0x10D8, 9, 0x40);
    list(t, r, 0x1318, 8, 0x40);
    g_cpu.X = (uint16_t)(pick({0, 2, 4, 6})(r));
  };
  auto linked = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x0C), pick({0x00, 0x00, 0x80})(r) << 8 | pick({0x00, 0x18, 0x40})(r));
    if (t.field_word(0x0C)) t.set_ram_word((uint16_t)(D() + 0x0C), pick16({0x1EF8, 0x1818, 0x0D58})(r));
  };
  std::vector<krvtest::Bank02Case> cases;
  for (int w = 0; w < 4; w++) {
    const int m = w >> 1, x = w & 1;
    cases.push_back({"D812 vertical step", 0xD812, false, moving, m, x});
    cases.push_back({"D8DE main list part 3", 0xD8DE, false, lists, m, x});
    cases.push_back({"D917 delete with link", 0xD917, false, linked, m, x});
    cases.push_back({"D928 delete", 0xD928, false, linked, m, x});
  }
  for (auto [m, x] : {std::pair{0, 0}, {1, 0}, {1, 1}}) {
    cases.push_back({"D83F list 1518", 0xD83F, false, lists, m, x});
    cases.push_back({"D859 small list", 0xD859, false, lists, m, x});
    cases.push_back({"D8A7 main list part 1", 0xD8A7, false, lists, m, x});
  }
  for (auto [m, x] : {std::pair{1, 0}, {1, 1}}) {
    cases.push_back({"D873 list 0B48", 0xD873, false, lists, m, x});
    cases.push_back({"D8C4 main list part 2", 0xD8C4, false, lists, m, x});
    cases.push_back({"D933 delete 64", 0xD933, false, linked, m, x});
    cases.push_back({"D88D list 1D18", 0xD88D, false, lists, x, 0});
  }
  cases.push_back({"D832 finder by X", 0xD832, false, lists, 0, 0});
  cases.push_back({"D902 delete and mark", 0xD902, false, linked, 1, 1});
  run_all(cases, 12);
}

TEST_F(Bank02Part0bDiff, CreationsAgree) {
  auto creator = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x0D18, 0x1100, 0x12D8})(r);
    small_list(t, r);
    g_cpu.A = (uint16_t)(r() & 0xFF00) | pick({0x00, 0x01, 0x02, 0x03, 0x80, 0x81, 0x83, 0x7E})(r);
    t.rec(D(), 0x0A) = (uint8_t)r();
    t.rec(D(), 0x11) = pick({0x00, 0x41, 0x80, 0xC3})(r);
  };
  auto effect = [creator](Bank01DiffTest &t, std::mt19937 &r) {
    creator(t, r);
    g_cpu.A = (uint16_t)(pick({0x00, 0x7F, 0x80, 0xF0})(r) << 8 | pick({0x00, 0x08, 0x80, 0xFF})(r));
  };
  std::vector<krvtest::Bank02Case> cases;
  for (int x : {0, 1}) {
    cases.push_back({"D9C0 create 2B", 0xD9C0, false, creator, 1, x});
    cases.push_back({"D9A8 create 37", 0xD9A8, false, creator, 1, x});
    cases.push_back({"D96D create by table", 0xD96D, false, creator, 1, x});
  }
  cases.push_back({"DF8A create 10", 0xDF8A, false, creator, 0, 1});
  cases.push_back({"DF8A create 10", 0xDF8A, false, creator, 1, 1});
  cases.push_back({"DED5 effect", 0xDED5, false, effect, 0, 0});
  cases.push_back({"DED5 effect", 0xDED5, false, effect, 0, 1});
  cases.push_back({"DED5 effect", 0xDED5, false, effect, 1, 1});
  run_all(cases, 16);
}

TEST_F(Bank02Part0bDiff, PositionTestsAgree) {
  auto near_player = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.Y = pick({0x00, 0x01, 0x10, 0x80, 0xFF})(r);
    t.set_ram_word(0x09DD, (uint16_t)(t.field_word(0x05) + (int)(r() % 41) - 20));
    t.set_ram_word(0x09E0, (uint16_t)(t.field_word(0x08) + (int)(r() % 41) - 20));
  };
  auto layer = [](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t cx = (uint16_t)r(), cy = (uint16_t)r();
    t.set_ram_word(0x1E5D, cx);
    t.set_ram_word(0x1E60, cy);
    t.set_field_word(0x05, (uint16_t)(cx + pick16({0x00, 0x60, 0x160, 0x161})(r) - pick({0, 0x5F, 0x60})(r)));
    t.set_field_word(0x08, (uint16_t)(cy + pick16({0x00, 0x60, 0x160, 0x161})(r) - pick({0, 0x5F, 0x60})(r)));
  };
  auto line = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word(0x1FAE, (uint16_t)(pick({0x04, 0x0B, 0x0B, 0x05})(r) | pick({0, 0, 1})(r) << 8));
    t.set_ram_word(0x1E5D, pick({0x0F, 0x10, 0x08})(r) << 8 | pick({0x00, 0xFF})(r));
    t.ram(0x1F53) = pick({0, 1, 0xFE, 0xFF})(r);
    g_cpu.A = (uint16_t)(pick16({0x03C0, 0x0830, 0x0200, 0x8200})(r) + (int)(r() % 3) - 1);
  };
  run_all({{"DA99 player X", 0xDA99, false, near_player, 0, 1},
           {"DA99 player X", 0xDA99, false, near_player, 1, 1},
           {"DAB8 player Y", 0xDAB8, false, near_player, 1, 1},
           {"DAE7 layer placement", 0xDAE7, false, layer, 1, 1},
           {"DF16 level line", 0xDF16, false, line, 0, 1}},
          24);
}

TEST_F(Bank02Part0bDiff, AttributeHelpersAndColourSaveAgree) {
  auto record = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.D = pick16({0x12D8, 0x1318, 0x1317, 0x0D00, 0x1818})(r);
    t.rec(D(), 0x0A) = pick({0x00, 0x01, 0x34, 0x35, 0x17, 0x80})(r);
    t.rec(D(), 0x11) = pick({0x00, 0x0E, 0x41, 0xFF})(r);
    t.rec(D(), 0x37) = pick({0, 0, 1, 2, 5})(r);
  };
  run_all({{"DEA3 attribute refresh, far", 0xDEA3, false, record, 1, 0},
           {"DEA7 attribute refresh", 0xDEA7, true, record, 1, 0},
           {"DEA7 attribute refresh", 0xDEA7, true, record, 1, 1},
           {"DF64 blink", 0xDF64, false, record, 1, 1},
           {"DFF7 colour save", 0xDFF7, false, nullptr, 1, 1}},
          12);
}

TEST_F(Bank02Part0bDiff, InteractionHelpersAgree) {
  std::vector<krvtest::Bank02Case> cases = {
      {"DDD3 anchor test", 0xDDD3, true, interaction(1, 1)},
      {"DD5C aim index", 0xDD5C, true, interaction(1, 1), 0, 0},
      {"DCCE shake", 0xDCCE, true, interaction(2, 2)},
      {"DC3A flash", 0xDC3A, true, interaction(2, 2), 0, 0},
      {"DC4D aimed spawn", 0xDC4D, true, interaction(1, 2), 0, 0},
      {"DC4D aimed spawn", 0xDC4D, true, interaction(2, 1)},
  };
  run_all(cases, 24);
}

TEST_F(Bank02Part0bDiff, InteractionModesAgree) {
  std::vector<krvtest::Bank02Case> cases;
  for (uint8_t sub : {0, 1, 2}) {
    cases.push_back({"DB76 mode 1", 0xDB76, true, interaction(1, sub)});
    cases.push_back({"DC83 mode 2", 0xDC83, true, interaction(2, sub)});
    cases.push_back({"DD20 mode 4", 0xDD20, true, interaction(4, sub)});
  }
  cases.push_back({"DC83 mode 2, sub-mode 3", 0xDC83, true, interaction(2, 3)});
  for (uint8_t sub : {0, 1, 2}) cases.push_back({"DD0A mode 3", 0xDD0A, true, interaction(3, sub)});
  const std::pair<uint16_t, uint8_t> direct[] = {{0xDB82, 0}, {0xDB92, 1}, {0xDBCD, 2}, {0xDC8F, 1},
                                                 {0xDCFC, 2}, {0xDD14, 1}, {0xDD2C, 0}, {0xDD41, 2}};
  for (auto [entry, sub] : direct) cases.push_back({"sub-mode routine", entry, true, interaction(4, sub)});
  // The timers at which the counting sub-modes switch, spawn or end.
  const std::pair<uint16_t, uint8_t> timed[] = {
      {0xDB92, 0x01}, {0xDB92, 0x00}, {0xDBCD, 0x01}, {0xDBCD, 0x17}, {0xDBCD, 0x16}, {0xDBCD, 0x0F}, {0xDBCD, 0x0E},
      {0xDBCD, 0x00}, {0xDC8F, 0x17}, {0xDC8F, 0x0F}, {0xDC8F, 0x01}, {0xDC8F, 0x00}, {0xDCFC, 0x01}, {0xDCFC, 0x02}};
  for (auto [entry, timer] : timed) cases.push_back({"timed sub-mode", entry, true, interaction(1, 1, timer)});
  for (uint8_t mode : {1, 2, 3, 4, 5})
    for (uint8_t sub : {0, 1, 2})
      if (!(mode == 3 && sub == 2)) cases.push_back({"DB3F dispatcher", 0xDB3F, false, interaction(mode, sub)});
  run_all(cases, 24);
}

TEST_F(Bank02Part0bDiff, LargeObjectStepAgrees) {
  auto large = [](uint8_t player) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      g_cpu.D = pick16({0x0D18, 0x1318, 0x1200})(r);
      t.ram(0x0A0B) = player;
      t.rec(D(), 0x27) = pick({0x00, 0x05, 0x45, 0x7F, 0x41, 0x3F})(r);
      t.rec(D(), 0x30) = pick({0x00, 0x01, 0x02, 0x80})(r);
      t.rec(D(), 0x33) = pick({0x00, 0x05, 0x06, 0xC0, 0x18})(r);
      t.rec(D(), 0x34) = pick({0x18, 0x0D})(r);
      const uint16_t link = t.field_word(0x33);
      t.ram(link) = pick({0x00, 0x40, 0x41})(r);
      t.ram((uint16_t)(link + 0x0E)) = pick({0x00, 0x81})(r);
      t.ram(0x1EFC) = pick({0x02, 0x40, 0x80, 0x00})(r);
      t.ram(0x0A87) = pick({0, 0, 1})(r);
    };
  };
  std::vector<krvtest::Bank02Case> cases;
  for (uint8_t player : {0x10, 0x04, 0x00, 0x12}) {
    cases.push_back({"DDF6 large object step", 0xDDF6, false, large(player)});
    cases.push_back({"DDFE large object step", 0xDDFE, false, large(player)});
  }
  run_all(cases, 24);
}

}  // namespace

namespace {

// $02:DD7D is built from its effects: its end state (not its cycles) is compared with the
// transcription's plausible form.
TEST_F(Bank02Part0bStepDiff, ScratchStepEffectsAgree) {
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word(0x0004, pick16({0x0000, 0x1FC0, 0x2000, 0x3FC0, 0x8000, 0xFFFF, 0x0100})(r));
    t.set_ram_word(0x0006, pick16({0x0000, 0x1FC0, 0x2000, 0x3FC0, 0x8000, 0xFFFF, 0x0100})(r));
  };
  krvtest::Bank02Case c{"DD7D scratch step", 0xDD7D, true, step, 0, 0};
  c.cycles = false;
  run_all({c}, 24);
}

}  // namespace
