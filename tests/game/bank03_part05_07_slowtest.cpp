// Native and interpreted runs of the routines of bank 03 $A800-$BFFF agree: each
// routine runs natively and in the interpreter on tests/asm/bank03_part05_07.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. The dispatchers run against stand-ins at every
// routine their tables name; state 2 of the type-1 object runs its own sub-states.
#include <algorithm>
#include <set>
#include <string>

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

const Bank03Callee kOnScreen = {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}};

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
  Bank03DispatchDiff() : Bank03DiffTest({"bank03_part05_07"}, {kOnScreen}) {}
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

// A dispatcher run natively until the deadline stops it at the routine its table names
// must hand that routine the state the interpreter reaches there on the transcription:
// registers, flags, work RAM and the cycles spent. An odd index, or the first beyond
// the table, whose ROM word falls in low work RAM runs the whole way on both sides, with
// a stand-in at that word.
class Bank03HandOff : public Bank03DispatchDiff {
 public:
  std::set<uint32_t> blocks;  // the dispatcher blocks the deadline stopped at
  void hand_off(const Dispatcher &d, int x, uint32_t seed) {
    SCOPED_TRACE(std::to_string(seed));
    boot();
    for (const Bank03Callee &k : callees) stub_interpreted(k.pc24);
    std::mt19937 rng(seed);
    for (auto &b : console->wram) b = (uint8_t)rng();
    widths(1, 1);
    g_cpu.A = (uint16_t)rng();
    g_cpu.X = (uint8_t)rng();
    g_cpu.Y = (uint8_t)rng();
    g_cpu.D = d.record;
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(rng);
    g_cpu.n = rng() & 1, g_cpu.v = rng() & 1, g_cpu.z = rng() & 1, g_cpu.c = rng() & 1;
    g_cpu.d = 0, g_cpu.i = 1, g_cpu.e = 0;
    g_cpu.master_cycles = 1000000;
    g_cpu.cpu_cycles = 0;
    rec(D(), 0x01) = rec(D(), 0x02) = rec(D(), 0x03) = 0;
    rec(D(), d.field) = (uint8_t)x;
    cpu_mirrors_to_p(&g_cpu);
    set_ram(kCallPc, {0x22, (uint8_t)d.entry, (uint8_t)(d.entry >> 8), 0x03, 0xCB});
    g_cpu.S = kCallerS;
    g_cpu.PB = 0;
    g_cpu.hrv = 0;
    const uint32_t target = 0x030000u | rom_word((uint16_t)(d.table + x));
    const Start s0{console->wram, g_cpu, io_take()};

    // the cycles from the dispatcher's entry to the routine, on both sides
    const uint32_t entry = 0x030000u | d.entry;
    const uint64_t to_entry =
        krvtest::interpret(kCallPc, [entry](const Interp816 &ip) { return ((uint32_t)ip.PB << 16 | ip.PC) == entry; });
    restore(s0);
    const uint64_t n = krvtest::interpret(
        kCallPc, [target](const Interp816 &ip) { return ((uint32_t)ip.PB << 16 | ip.PC) == target; });
    const krvtest::Bank01End interpreted = end(n - to_entry);
    uint64_t at_entry = 0;

    uint64_t deadline = s0.cpu.master_cycles + 1;
    for (int k = 0; k < 64; k++) {
      restore(s0);
      interp_bridge_set_master_deadline(deadline);
      interp_bridge_run_until_quiescent(&g_cpu, kCallPc);
      interp_bridge_set_master_deadline(0);
      const uint32_t pc = interp_bridge_lle_resume_pc();
      ASSERT_NE(pc, 0x000804u) << "the native run never reached the routine of the table";
      if (pc == entry) at_entry = g_cpu.master_cycles;
      if (pc != target && (pc >> 16) == 0x03) {
        // stopped at one of the dispatcher's blocks: the interpreter goes on from there
        const uint64_t stopped_at = g_cpu.master_cycles;
        krvtest::interpret(pc, [target](const Interp816 &ip) { return ((uint32_t)ip.PB << 16 | ip.PC) == target; });
        g_cpu.PB = 0x03;
        expect_same(interpreted, end(0), "resumed at " + std::to_string(pc & 0xFFFF), false);
        blocks.insert(pc);
        g_cpu.master_cycles = stopped_at;
      }
      if (pc == target) {
        EXPECT_EQ(g_recomp_stack_top, 0);
        ASSERT_NE(at_entry, 0u);
        g_cpu.PB = 0x03;
        expect_same(interpreted, end((g_cpu.master_cycles - at_entry) / 8), "at the routine", true);
        return;
      }
      deadline = g_cpu.master_cycles + 1;
    }
    ADD_FAILURE() << "no yield at the routine of the table";
  }
};

const Dispatcher kDispatchers[] = {
    {0xA822, 0xA827, 12, 0x01, 0x0CC8}, {0xA83F, 0xA844, 12, 0x02, 0x0CC8}, {0xAA02, 0xAA07, 17, 0x02, 0x0CC8},
    {0xAD0F, 0xAD14, 9, 0x02, 0x0CC8},  {0xAEF9, 0xAEFE, 8, 0x02, 0x0CC8},  {0xAFD5, 0xAFDA, 4, 0x02, 0x0CC8},
    {0xB020, 0xB025, 15, 0x02, 0x0CC8}, {0xB0DC, 0xB0E1, 13, 0x02, 0x0CC8}, {0xB21C, 0xB229, 9, 0x02, 0x0CC8},
    {0xB373, 0xB378, 11, 0x02, 0x0CC8}, {0xB53D, 0xB542, 23, 0x02, 0x0CC8}, {0xB863, 0xB86F, 4, 0x03, 0x0CC8},
    {0xBB98, 0xBB9D, 3, 0x01, 0x1548},  {0xBBC5, 0xBBCA, 9, 0x02, 0x1578},  {0xBD80, 0xBD85, 2, 0x01, 0x15A8},
    {0xBDBF, 0xBDC4, 4, 0x02, 0x1608},  {0xBDCC, 0xBDD1, 11, 0x03, 0x1638}, {0xBEDF, 0xBEE4, 6, 0x03, 0x1668},
    {0xBEF0, 0xBEF5, 6, 0x03, 0x1698},  {0xBF01, 0xBF06, 6, 0x03, 0x16C8},
};

TEST_F(Bank03HandOff, EveryEntryOfEveryTableAgrees) {
  for (const Dispatcher &d : kDispatchers)
    for (int x = 0; x < 2 * d.count; x += 2) {
      SCOPED_TRACE(testing::Message() << std::hex << d.entry << " index " << x);
      for (uint32_t seed = 1; seed <= 3; seed++) hand_off(d, x, seed);
      if (HasFailure()) return;
    }
  // every dispatcher stopped at its entry, and the window-mask dispatcher after its call too
  for (const Dispatcher &d : kDispatchers) EXPECT_TRUE(blocks.count(0x030000u | d.entry)) << std::hex << d.entry;
  EXPECT_TRUE(blocks.count(0x03B867));
}

TEST_F(Bank03DispatchDiff, OddAndOutOfTableIndexesAgree) {
  static std::vector<std::string> names;
  names.clear();
  names.reserve(200);
  std::vector<Bank03Case> cases;
  for (const Dispatcher &d : kDispatchers) {
    for (int x = 1; x <= 2 * d.count; x += (x == 2 * d.count - 1 ? 1 : 2)) {
      const uint16_t word = rom_word((uint16_t)(d.table + x));
      const bool low_ram = word < 0x2000 && (word < 0x0100 || word >= 0x0200) && (word < 0x0800 || word >= 0x0810);
      const bool own = word + 8 > d.record && word < d.record + 0x50;
      if (!low_ram || own) continue;
      char name[64];
      snprintf(name, sizeof name, "%04X index %02X to %04X", d.entry, x, word);
      names.emplace_back(name);
      cases.push_back({names.back().c_str(), d.entry, false, [d, x, word](Bank01DiffTest &t, std::mt19937 &r) {
                         g_cpu.D = d.record;
                         g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
                         t.rec(D(), 0x01) = t.rec(D(), 0x02) = t.rec(D(), 0x03) = 0;
                         t.rec(D(), d.field) = (uint8_t)x;
                         t.set_ram(word, {0xA9, (uint8_t)word, 0xA2, (uint8_t)(word >> 8), 0x6B});
                       }});
    }
  }
  EXPECT_FALSE(cases.empty());
  run_all(cases, 3);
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
