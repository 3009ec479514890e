// Native and interpreted runs of the routines of bank 03 $A800-$BFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank03_part05_07.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The dispatchers run against stand-ins at every
// routine their tables name; state 2 of the type-1 object runs its own sub-states.
#include <algorithm>

#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank03_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank03Callee;
using krvtest::Bank03Case;
using krvtest::D;
using krvtest::pick;

auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

// The routines the jump tables name: each a stand-in that leaves its address in A (low
// byte) and X (high byte), or only A where the next routine follows within five bytes.
const uint16_t kTargets[] = {
    0xA85C, 0xA8B1, 0xA8D6, 0xA90B, 0xA926, 0xA970, 0xA991, 0xA9B4, 0xA9CF, 0xA9EE, 0xA9FF, 0xAA29, 0xAA6F,
    0xAAE9, 0xAAFD, 0xAB59, 0xAB8D, 0xABBB, 0xABD1, 0xABDA, 0xABF2, 0xAC2D, 0xAC57, 0xACB6, 0xACC9, 0xACDC,
    0xAD26, 0xAD60, 0xAD70, 0xAD9C, 0xADC6, 0xADD3, 0xAE56, 0xAE85, 0xAEB6, 0xAF0E, 0xAF67, 0xAF89, 0xAFB3,
    0xAFE2, 0xB00E, 0xB01D, 0xB043, 0xB068, 0xB091, 0xB0AD, 0xB0BE, 0xB0FB, 0xB122, 0xB144, 0xB15A, 0xB185,
    0xB1CC, 0xB1FD, 0xB20F, 0xB23B, 0xB297, 0xB2A7, 0xB318, 0xB33D, 0xB38E, 0xB3D0, 0xB405, 0xB41D, 0xB443,
    0xB458, 0xB4B7, 0xB4C7, 0xB4E0, 0xB570, 0xB590, 0xB5DB, 0xB625, 0xB645, 0xB6A5, 0xB6D1, 0xB6EC, 0xB700,
    0xB741, 0xB747, 0xB76D, 0xB786, 0xB7AA, 0xB7BA, 0xB7E5, 0xB7FB, 0xB816, 0xB83B, 0xB84E, 0xB877, 0xB916,
    0xB93C, 0xB965, 0xBA33, 0xBA5E, 0xBAD1, 0xBBA3, 0xBBDC, 0xBC06, 0xBC53, 0xBC6D, 0xBC7E, 0xBC9D, 0xBCB2,
    0xBCC9, 0xBCE3, 0xBD7C, 0xBD8D, 0xBDE7, 0xBE10, 0xBE27, 0xBE3A, 0xBE4C, 0xBE5D, 0xBE6D, 0xBE7B, 0xBE8B,
    0xBE9C, 0xBEAD, 0xBF12, 0xBF5C, 0xBF76, 0xBFB8, 0xBFE5, 0xBFF1, 0xC001, 0xC025,
};
std::vector<uint8_t> stand_in(uint16_t at) {
  if (at == 0xA9FF || at == 0xB01D || at == 0xBD7C) return {0xA9, (uint8_t)at, 0x6B};
  return {0xA9, (uint8_t)at, 0xA2, (uint8_t)(at >> 8), 0x6B};
}

const Bank03Callee kOnScreen = {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}};

std::vector<Bank03Callee> dispatch_callees() {
  std::vector<Bank03Callee> list = {kOnScreen};
  for (uint16_t t : kTargets) list.push_back({0x030000u | t, stand_in(t)});
  return list;
}

// A free-slot finder over `count` records of `size` bytes from `base`: 16-bit index
// registers, X = the first record whose word +$00 is 0 and Z set, else Z clear; 8-bit A.
std::vector<uint8_t> finder(uint16_t base, uint16_t size, int count) {
  const uint16_t end = (uint16_t)(base + size * count);
  return {0xC2,
          0x30,
          0xA2,
          (uint8_t)base,
          (uint8_t)(base >> 8),
          0xBF,
          0x00,
          0x00,
          0x7E,
          0xF0,
          0x0D,
          0x8A,
          0x18,
          0x69,
          (uint8_t)size,
          (uint8_t)(size >> 8),
          0xAA,
          0xE0,
          (uint8_t)end,
          (uint8_t)(end >> 8),
          0xD0,
          0xEF,
          0xC2,
          0x02,
          0xE2,
          0x20,
          0x6B};
}

// The routines that state 2 calls, as small 65816 stand-ins.
std::vector<Bank03Callee> state2_callees() {
  return {
      kOnScreen,
      {0x04CC5C, {0xAD, 0x88, 0x0A, 0x4A, 0x6B}},                          // overlap: carry = bit 0 of $0A88
      {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                // request ring: $1EF0 = A
      {0x048E81, {0xE2, 0x30, 0xEE, 0xF2, 0x1E, 0x6B}},                    // player bytes: 8-bit widths, $1EF2 += 1
      {0x04B6D0, {0xAE, 0x83, 0x0A, 0x6B}},                                // player colours: X = $0A83
      {0x04B967, {0x85, 0x17, 0x6B}},                                      // animation start: +$17 = A
      {0x02D859, finder(0x1818, 0x20, 40)},                                // free small record
      {0x02D8A7, finder(0x0D18, 0x40, 15)},                                // free main record
      {0x02D78E, {0xE6, 0x04, 0x6B}},                                      // motion step: +$04 += 1
      {0x02FCB1, {0x8D, 0xF4, 0x1E, 0xA9, 0x80, 0x0C, 0x3F, 0x1F, 0x6B}},  // type $2A: $1EF4 = A, $1F3F |= $80
      {0x00872F, {0x8C, 0xE6, 0x1E, 0x6B}},                                // transfers: $1EE6 = Y
      {0x01805B, {0x8C, 0xE4, 0x1E, 0x6B}},                                // colours: $1EE4 = Y
      {0x048E49, {0xEE, 0xF6, 0x1E, 0x6B}},                                // player colour list
      {0x04D169, {0xCE, 0x4F, 0x1F, 0x6B}},                                // player request: $1F4F -= 1
      {0x04D1CA, {0xA9, 0x9E, 0x8D, 0x7B, 0x0A, 0x6B}},                    // hold the player
      {0x04D1EF, {0xEE, 0x7C, 0x0A, 0x6B}},                                // release the player
      {0x00B1DC, {0xEE, 0xF8, 0x1E, 0x6B}},                                // task slot 1
      {0x00B5A5, {0xEE, 0xF9, 0x1E, 0x6B}},                                // task slot 2
      {0x04B94A, {0xC6, 0x13, 0x6B}},                                      // animation step: +$13 -= 1
      {0x04BCA2, {0xA5, 0x17, 0x29, 0x7F, 0x85, 0x17, 0xEE, 0xFC, 0x1E, 0x6B}},  // graphics: +$17 &= $7F
      {0x03ABDA, {0xA9, 0xDA, 0x6B}},                                            // the sub-states the ROM
      {0x03ABF2, {0xA9, 0xF2, 0x6B}},                                            // keeps to the interpreter
  };
}

class Bank03DispatchDiff : public krvtest::Bank03DiffTest {
 public:
  Bank03DispatchDiff() : Bank03DiffTest({"bank03_part05_07"}, {}) {
    callees = dispatch_callees();
    for (const Bank03Callee &c : callees)
      std::copy(c.code.begin(), c.code.end(), rom.begin() + krvtest::lorom_offset(c.pc24));
  }
  uint16_t rom_word(uint16_t at) {
    const size_t o = krvtest::lorom_offset(0x030000u | at);
    return (uint16_t)(rom[o] | rom[o + 1] << 8);
  }
};

class Bank03State2Diff : public krvtest::Bank03DiffTest {
 public:
  Bank03State2Diff() : Bank03DiffTest({"bank03_part05_07"}, {}) {
    callees = state2_callees();
    for (const Bank03Callee &c : callees)
      std::copy(c.code.begin(), c.code.end(), rom.begin() + krvtest::lorom_offset(c.pc24));
  }
};

struct Dispatcher {
  uint16_t entry, table;
  int count, field;
  uint16_t record;  // the direct page it runs on
};

// Every dispatcher with every index it may meet: each even index of its table, and
// the odd ones and the first beyond the table whose ROM word falls in low work RAM,
// where a stand-in then waits.
TEST_F(Bank03DispatchDiff, JumpTablesAgree) {
  const Dispatcher list[] = {
      {0xA822, 0xA827, 12, 0x01, 0x0CC8}, {0xA83F, 0xA844, 12, 0x02, 0x0CC8}, {0xAA02, 0xAA07, 17, 0x02, 0x0CC8},
      {0xAD0F, 0xAD14, 9, 0x02, 0x0CC8},  {0xAEF9, 0xAEFE, 8, 0x02, 0x0CC8},  {0xAFD5, 0xAFDA, 4, 0x02, 0x0CC8},
      {0xB020, 0xB025, 15, 0x02, 0x0CC8}, {0xB0DC, 0xB0E1, 13, 0x02, 0x0CC8}, {0xB21C, 0xB229, 9, 0x02, 0x0CC8},
      {0xB373, 0xB378, 11, 0x02, 0x0CC8}, {0xB53D, 0xB542, 23, 0x02, 0x0CC8}, {0xB863, 0xB86F, 4, 0x03, 0x0CC8},
      {0xBB98, 0xBB9D, 3, 0x01, 0x1548},  {0xBBC5, 0xBBCA, 9, 0x02, 0x1578},  {0xBD80, 0xBD85, 2, 0x01, 0x15A8},
      {0xBDBF, 0xBDC4, 4, 0x02, 0x1608},  {0xBDCC, 0xBDD1, 11, 0x03, 0x1638}, {0xBEDF, 0xBEE4, 6, 0x03, 0x1668},
      {0xBEF0, 0xBEF5, 6, 0x03, 0x1698},  {0xBF01, 0xBF06, 6, 0x03, 0x16C8},
  };
  static std::vector<std::string> names;
  names.clear();
  names.reserve(600);
  auto table_of = [&](uint16_t entry) -> const Dispatcher * {
    for (const Dispatcher &d : list)
      if (d.entry == entry) return &d;
    return nullptr;
  };
  for (const Dispatcher &d : list) {
    // stand-ins at the routines of its table and, for the entries that are dispatchers
    // themselves, at the first entry of theirs (the tests clear their indexes)
    callees = {kOnScreen};
    std::function<void(const Dispatcher &, int)> add = [&](const Dispatcher &t, int entries) {
      for (int i = 0; i < entries; i++) {
        const uint16_t w = rom_word((uint16_t)(t.table + 2 * i));
        if (const Dispatcher *inner = table_of(w)) {
          add(*inner, 1);
        } else if (std::none_of(callees.begin(), callees.end(),
                                [w](const Bank03Callee &c) { return c.pc24 == (0x030000u | w); })) {
          callees.push_back({0x030000u | w, {}});
        }
      }
    };
    add(d, d.count);
    std::vector<Bank03Case> cases;
    for (int x = 0; x <= 2 * d.count; x++) {
      uint16_t word = 0;
      if (x % 2 || x == 2 * d.count) {
        word = rom_word((uint16_t)(d.table + x));
        const bool low_ram = word < 0x2000 && (word < 0x0100 || word >= 0x0200) && (word < 0x0800 || word >= 0x0810);
        const bool own = word + 8 > d.record && word < d.record + 0x50;
        if (!low_ram || own) continue;
      }
      char name[64];
      snprintf(name, sizeof name, "%04X index %02X", d.entry, x);
      names.emplace_back(name);
      cases.push_back({names.back().c_str(), d.entry, false, [d, x, word](Bank01DiffTest &t, std::mt19937 &r) {
                         g_cpu.D = d.record;
                         g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
                         t.rec(D(), 0x01) = t.rec(D(), 0x02) = t.rec(D(), 0x03) = 0;
                         t.rec(D(), d.field) = (uint8_t)x;
                         if (word) t.set_ram(word, {0xA9, (uint8_t)word, 0xA2, (uint8_t)(word >> 8), 0x6B});
                       }});
    }
    run_all(cases, 3);
    if (HasFailure()) break;
  }
}

// State 2 of the type-1 object and its record, the player's bytes and the lists it fills.
void state2(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.D = 0x0CC8;
  g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
  t.set_field_word(0x0C, pick16({0x0D58, 0x1558, 0x0E18})(r));
  t.set_field_word(0x1E, pick16({0x1608, 0x0D98})(r));
  t.set_field_word(0x3F, pick16({0x1838, 0x1A18, 0x1CF8})(r));
  t.set_field_word(0x41, pick16({0x1858, 0x1B38, 0x1D00})(r));
  t.rec(D(), 0x3C) = pick({0x01, 0x01, 0x02, 0x00, 0x78})(r);
  t.rec(D(), 0x43) = pick({0x01, 0x01, 0x02, 0x03, 0x00})(r);
  t.ram(0x0A88) = pick({0, 1, 1})(r);
  t.ram(0x0A83) = (uint8_t)r();
  t.ram(0x1F3F) = pick({0x00, 0x80, 0x7F, 0xFF})(r);
  t.ram(0x0040) = pick({0, 0, 1, 0x80})(r);
  t.ram(0x0A03) = pick({0x00, 0x04, 0xFB, 0xFF})(r);
  // the small list and the first part of the main list, mostly full
  for (uint16_t rec = 0x1818; rec < 0x1D18; rec += 0x20) t.set_ram_word(rec, r() % 8 ? 0x0101 : 0);
  for (uint16_t rec = 0x0D18; rec < 0x10D8; rec += 0x40) t.set_ram_word(rec, r() % 4 ? 0x0101 : 0);
  if (r() % 3 == 0)
    for (uint16_t rec = 0x1818; rec < 0x1D18; rec += 0x20) t.set_ram_word(rec, 0x0101);
  if (r() % 3 == 0)
    for (uint16_t rec = 0x0D18; rec < 0x10D8; rec += 0x40) t.set_ram_word(rec, 0x0101);
  // the second record and the camera near the end of its way down
  const uint16_t second = t.field_word(0x41);
  t.set_ram_word((uint16_t)(second + 0x08), pick16({0x0600, 0x068E, 0x068F, 0x0690, 0x8000, 0x7FFF})(r));
  t.set_ram_word((uint16_t)(second + 0x05), (uint16_t)(t.field_word(0x05) + pick16({0, 1, 0xFFFF, 0x8000})(r)));
}

TEST_F(Bank03State2Diff, SubStatesAgree) {
  // The translated blocks leave out the cycle that an indexed read with 16-bit index
  // registers adds (the record filled on contact reads +$11 of the record at +$1E, the
  // flicker reads +$03 of the first record): the paths that make such a read compare
  // everything but the cycles, and each routine runs once more on a path without one.
  auto quiet = [](Bank01DiffTest &t, std::mt19937 &r) {
    state2(t, r);
    t.ram(0x0A88) &= 0xFE;                           // no contact
    t.rec(D(), 0x43) = pick({0x02, 0x03, 0x00})(r);  // no flip this frame
  };
  const struct {
    const char *name;
    uint16_t entry;
    bool near;
  } list[] = {
      {"AA29 set-up", 0xAA29, false},        {"AA6F contact", 0xAA6F, false},  {"AAE9 first timer", 0xAAE9, false},
      {"AAFD second record", 0xAAFD, false}, {"AB59 way down", 0xAB59, false}, {"AB8D speeds", 0xAB8D, false},
      {"ABBB animation", 0xABBB, false},     {"ABD1 timer", 0xABD1, false},    {"AC2D type 20", 0xAC2D, false},
      {"AC57 player", 0xAC57, false},        {"ACB6 task 1", 0xACB6, false},   {"ACC9 task 2", 0xACC9, false},
      {"ACDC end", 0xACDC, false},           {"ACF8 flicker", 0xACF8, true},
  };
  std::vector<Bank03Case> cases;
  for (const auto &c : list) {
    cases.push_back({c.name, c.entry, c.near, state2, 1, 1, true, true});
    cases.push_back({c.name, c.entry, c.near, quiet});
  }
  // and through the root and the state's table, every entry
  auto by_root = [](Bank01DiffTest &t, std::mt19937 &r) {
    state2(t, r);
    t.rec(D(), 0x01) = 2;
    t.rec(D(), 0x02) = (uint8_t)(2 * (r() % 17));
  };
  cases.push_back({"A822 state 2", 0xA822, false, by_root, 1, 1, true, true});
  run_all(cases, 24);
}

}  // namespace
