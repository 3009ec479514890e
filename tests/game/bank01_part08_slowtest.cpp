// Native and interpreted runs of the routines of bank 01 $C000-$C7FF agree: each
// routine runs natively and in the interpreter on tests/asm/bank01_part08.s from the
// same noisy work RAM, and once more stopped by the deadline at each of its blocks in
// turn and finished by the interpreter. Slow: a fresh console for every yield point.
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Callee;
using krvtest::Bank01Case;
using krvtest::Bank01DiffTest;

// The routines of other units that these call, as small 65816 stand-ins.
const std::initializer_list<Bank01Callee> kCallees = {
    {0x018CA4, {0x1A, 0x6B}},                                            // horizontal mirror: A += 1
    {0x01802B, {0x8D, 0xF0, 0x1E, 0x6B}},                                // sound: $1EF0 = A
    {0x02D933, {0x64, 0x00, 0x64, 0x01, 0x64, 0x02, 0x64, 0x0E, 0x6B}},  // delete: clear +$00-$02, +$0E
    {0x02D636, {0xE2, 0x20, 0xA9, 0x81, 0x85, 0x0E, 0x6B}},              // on-screen test: +$0E = $81
    {0x02D8C4,
     {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xEE, 0x84, 0x0A, 0xAD, 0x84, 0x0A, 0x29, 0x02, 0x6B}},  // free main record
    {0x02D6F8, {0xC6, 0x1A, 0x6B}},                                                          // motion step: +$1A - 1
    {0x02D719, {0xE6, 0x1A, 0x6B}},                                                          // motion step: +$1A + 1
    {0x04A556, {0xEE, 0xF1, 0x1E, 0x6B}},                                                    // counter: $1EF1 + 1
    {0x04B967, {0x8D, 0xF2, 0x1E, 0x6B}},                                            // animation start: $1EF2 = A
    {0x04B94A, {0xE6, 0x0F, 0x6B}},                                                  // animation step: +$0F + 1
    {0x04BCA2, {0xEE, 0xF3, 0x1E, 0x6B}},                                            // frame graphics: $1EF3 + 1
    {0x04D757, {0xEE, 0xF4, 0x1E, 0x6B}},                                            // effect: $1EF4 + 1
    {0x02D7C2, {0xE6, 0x1C, 0x6B}},                                                  // motion step: +$1C + 1
    {0x04CC5C, {0xAD, 0x85, 0x0A, 0x4A, 0x6B}},                                      // hitbox: carry = $0A85 bit 0
    {0x018B99, {0xE6, 0x05, 0x18, 0x6B}},                                            // placement: +$05 + 1
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xAD, 0x83, 0x0A, 0x29, 0x01, 0x6B}},  // free small record
};

class Bank01Part08Diff : public Bank01DiffTest {
 public:
  Bank01Part08Diff() : Bank01DiffTest({"bank01_part08"}, kCallees) {}
};

auto pick(std::initializer_list<uint8_t> values) {
  return [v = std::vector<uint8_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t D() { return g_cpu.D; }

TEST_F(Bank01Part08Diff, Slot23CollisionSetAndContactSpawnAgree) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x11) = pick({0x00, 0x40, 0xC6})(r);
    t.rec(D(), 0x17) = pick({0x0C, 0x8F, 0x00, 0x7F})(r);
    t.ram(0x0A83) = pick({0, 1})(r) | (uint8_t)(r() & 0xFE);
  };
  run_all({
      {"C030 collision set", 0xC030, true, fields},
      {"C046 contact spawn", 0xC046, true, fields},
  });
}

TEST_F(Bank01Part08Diff, Slot25FollowerAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = pick({0, 2, 4, 6, 8})(r);
    t.ram(0x0CD7) = (uint8_t)r();
    g_cpu.X = t.rec(D(), 0x01);
  };
  auto fresh = [&](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    t.rec(D(), 0x01) = 0;
    g_cpu.X = 0;
  };
  auto gone = [&](Bank01DiffTest &t, std::mt19937 &r) {
    fields(t, r);
    t.ram(0x0CD7) &= 0xBF;
  };
  run_all({
      {"C095 root", 0xC095, false, fields},
      {"C095 root, bit 6 clear", 0xC095, false, gone},
      {"C0A4 set-up", 0xC0A4, false, fresh},
      {"C0AF follow", 0xC0AF, false, fields},
      {"C0AF follow, bit 6 clear", 0xC0AF, false, gone},
  });
}

TEST_F(Bank01Part08Diff, Slot29ParentStatesAgree) {
  auto parent = [](uint8_t state) {
    return [state](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = pick({0, 1})(r);
      t.rec(D(), 0x0B) = 0;
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x80, 0xFF})(r);
      t.ram(0x09E9) = (uint8_t)r();
      g_cpu.X = state;
    };
  };
  auto child_end = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = 8;
    t.rec(D(), 0x0B) = pick({1, 2, 3})(r);
  };
  run_all({
      {"C0E8 root, parent start", 0xC0E8, false, parent(0)},
      {"C0E8 root, parent state 4", 0xC0E8, false, parent(4)},
      {"C0E8 root, parent state 8", 0xC0E8, false, parent(8)},
      {"C0E8 root, parent state 0A", 0xC0E8, false, parent(0x0A)},
      {"C0E8 root, child state 8", 0xC0E8, false, child_end},
      {"C100 parent start", 0xC100, false, parent(0)},
      {"C21C parent finish", 0xC21C, false, parent(4)},
      {"C240 child end", 0xC240, false, child_end},
      {"C248 parent delete", 0xC248, false, parent(0x0A)},
  });
}

TEST_F(Bank01Part08Diff, Slot29ParentRunAgrees) {
  auto run = [](uint8_t state) {
    return [state](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = pick({0, 0, 1, 2})(r);
      t.rec(D(), 0x03) = pick({0, 1})(r);
      t.rec(D(), 0x0B) = 0;
      t.rec(D(), 0x0E) = pick({0, 0x81})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x80})(r);
      t.rec(D(), 0x11) = pick({0x00, 0x40})(r);
      t.rec(D(), 0x38) = pick({0, 1, 2})(r);
      t.rec(D(), 0x1B) = pick({0xFA, 0xFB, 0xFC, 0x7C, 0x01, 0x05, 0x06, 0x80})(r);
      for (uint16_t x = 0x10D8; x <= 0x12D8; x += 0x40) t.ram(x) = pick({0, 0, 1})(r);
      t.ram(0x10D8 + 0x0A) = 3, t.ram(0x10D8 + 0x01) = 2, t.ram(0x10D8 + 0x02) = 2;
      g_cpu.X = state;
    };
  };
  // The contact test and the spawn are built from their effects: only end states compare.
  auto spawned = [run](Bank01DiffTest &t, std::mt19937 &r) {
    run(2)(t, r);
    t.rec(D(), 0x02) = pick({1, 2})(r);
    t.rec(D(), 0x03) = 1;
  };
  run_all({
      {"C18F parent run", 0xC18F, false, run(2), 1, 1, false},
      {"C189 parent resume", 0xC189, false, run(6), 1, 1, false},
      {"C0E8 root, parent run", 0xC0E8, false, run(2), 1, 1, false},
      {"C18F parent run, spawn done", 0xC18F, false, spawned},
  });
}

TEST_F(Bank01Part08Diff, Slot29ParentContactAndSpawnAgree) {
  auto scan = [](Bank01DiffTest &t, std::mt19937 &r) {
    for (uint16_t x = 0x10D8; x <= 0x12D8; x += 0x40) {
      t.ram(x) = pick({0, 1, 1})(r);
      t.ram(x + 0x0A) = pick({3, 3, 4})(r);
      t.ram(x + 0x01) = pick({2, 6, 4})(r);
      t.ram(x + 0x02) = pick({2, 2, 1})(r);
    }
    t.ram(0x1E5D) = pick({0x00, 0x40, 0x90})(r);
    t.ram(0x1E5E) = pick({0x00, 0x12})(r);
  };
  run_all({
      {"C42F type-3 contact", 0xC42F, true, scan},
      {"C42F no type-3 record", 0xC42F, true,
       [scan](Bank01DiffTest &t, std::mt19937 &r) {
         scan(t, r);
         for (uint16_t x = 0x10D8; x <= 0x12D8; x += 0x40) t.ram(x + 0x0A) = 4;
       }},
      {"C49D five-record spawn", 0xC49D, true, scan, 1, 1, false},
  }, 32);
}

TEST_F(Bank01Part08Diff, Slot29ChildTrailAndEndAgree) {
  auto child = [](uint8_t state) {
    return [state](Bank01DiffTest &t, std::mt19937 &r) {
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = pick({0, 0, 1})(r);
      t.rec(D(), 0x0B) = pick({1, 2, 3})(r);
      t.rec(D(), 0x0F) = pick({0x00, 0x05, 0x80})(r);
      t.rec(D(), 0x38) = pick({1, 2, 30})(r);
      t.rec(D(), 0x39) = 0x00;
      t.rec(D(), 0x3A) = pick({0xB8, 0xB9, 0xBA})(r);
      t.rec(D(), 0x3D) = pick({0x00, 0x08, 0xF0, 0xF8})(r);
      g_cpu.X = state;
    };
  };
  auto launched = [child](uint8_t state) {
    return [child, state](Bank01DiffTest &t, std::mt19937 &r) {
      child(state)(t, r);
      t.rec(D(), 0x02) = 2;
      t.rec(D(), 0x0E) = pick({0, 0x81, 0x81})(r);
    };
  };
  auto parent_link = [child](Bank01DiffTest &t, std::mt19937 &r) {
    child(2)(t, r);
    const uint16_t p = pick({0x10, 0x11, 0x12})(r) << 8 | 0xD8;
    t.rec(D(), 0x0C) = (uint8_t)p, t.rec(D(), 0x0D) = (uint8_t)(p >> 8);
    t.rec(D(), 0x0A) = 0x1D;
    t.ram(p) = pick({0, 1, 1, 1})(r);
    t.ram(p + 0x0A) = pick({0x1D, 0x1D, 0x1E})(r);
    t.ram(p + 0x01) = pick({2, 4, 6, 8})(r);
    t.ram(p + 0x02) = pick({0, 0, 1})(r);
  };
  // The script is read through the data bank: here from work RAM, three rows then the end mark.
  auto script = [child](Bank01DiffTest &t, std::mt19937 &r) {
    child(2)(t, r);
    g_cpu.DB = 0x7E;
    for (int row = 0; row < 3; row++) t.ram(0xBB37 + 6 * row) = pick({1, 4, 0x20})(r);
    t.ram(0xBB37 + 18) = 0;
    t.rec(D(), 0x37) = pick({0, 6, 12, 18})(r);
  };
  run_all({
      {"C0E8 root, child state 4", 0xC0E8, false, child(4)},
      {"C0E8 root, child state 0A", 0xC0E8, false, child(0x0A)},
      {"C36D child finish", 0xC36D, false, child(4)},
      {"C38E child remove", 0xC38E, false, child(0x0A)},
      {"C4D0 trail append", 0xC4D0, true, child(2)},
      {"C0E8 root, child launched", 0xC0E8, false, launched(2)},
      {"C2FB child run, launched", 0xC2FB, false, launched(2)},
      {"C2F5 child resume, launched", 0xC2F5, false, launched(6)},
      {"C368 launched flight", 0xC368, true, launched(2)},
      {"C3FD parent test", 0xC3FD, true, parent_link},
      {"C3BE script step", 0xC3BE, true, script, 1, 1, false},
      {"C528 trail fill", 0xC528, true, child(0)},
  });
}

// ---- Slot 29 child start and first phase, slots 31 and 32 ----

// The trees below also run the trail-ring services of $01:A34B-$A3B7 and the slot-32
// placement and sub-states of $01:C803-$C894 from their own transcriptions.
const std::initializer_list<Bank01Callee> kTreeCallees = {
    {0x018CA4, {0x1A, 0x6B}},                                                        // horizontal mirror: A += 1
    {0x02D933, {0x64, 0x00, 0x64, 0x01, 0x64, 0x02, 0x64, 0x0E, 0x6B}},              // delete
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E = +$0A & $81
    {0x02D611,
     {0x08, 0xE2, 0x20, 0xA5, 0x0B, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // wide on-screen: +$0E = +$0B & $81
    {0x02D8C4,
     {0xC2, 0x10, 0xA2, 0xD8, 0x10, 0xEE, 0x84, 0x0A, 0xAD, 0x84, 0x0A, 0x29, 0x02, 0x6B}},  // free main record
    {0x02D859, {0xC2, 0x10, 0xA2, 0x38, 0x18, 0xEE, 0x83, 0x0A, 0xAD, 0x83, 0x0A, 0x29, 0x02, 0x6B}},  // free small
    {0x02D78E, {0xE6, 0x06, 0x6B}},        // position step: +$06 + 1
    {0x02D7C2, {0xE6, 0x1C, 0x6B}},        // motion step: +$1C + 1
    {0x04B967, {0x8D, 0xF2, 0x1E, 0x6B}},  // animation start: $1EF2 = A
    {0x04B94A, {0xE6, 0x0F, 0x6B}},        // animation step: +$0F + 1
    {0x04BCA2, {0xEE, 0xF3, 0x1E, 0x6B}},  // frame graphics: $1EF3 + 1
};

class Bank01Part08TreeDiff : public Bank01DiffTest {
 public:
  Bank01Part08TreeDiff() : Bank01DiffTest({"bank01_part04", "bank01_part08", "bank01_part09"}, kTreeCallees) {}
};

// The tables of the slot-29 tree, read through DB = $7E from work RAM; the script rows
// are read after the trail fill has left DB = $06, so they lie in ROM there.
void slot29_tables(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.DB = 0x7E;
  t.set_ram(0xBB22, {pick({0xFE, 0x02, 0x80})(r), pick({0x7F, 0x00, 0xF0})(r), (uint8_t)r(), (uint8_t)r(), (uint8_t)r(),
                     (uint8_t)r()});
  t.set_ram(0xBB28, {0xEE, 0x00, 0x06, 0x0C, 0x55, 0x02, 0x04, 0x08});
  t.set_ram(0xBB30, {pick({0x10, 0xF0})(r), pick({0x08, 0x80})(r)});
  for (int row = 0; row < 3; row++) {
    t.set_rom(0x06BB37 + 6 * row,
              {pick({1, 4, 0x20})(r), (uint8_t)r(), (uint8_t)r(), (uint8_t)r(), (uint8_t)r(), (uint8_t)r()});
    t.ram(0xBB37 + 6 * row) = pick({1, 4, 0x20})(r);
  }
  t.set_rom(0x06BB37 + 18, {0});
  t.ram(0xBB37 + 18) = 0;
}

TEST_F(Bank01Part08TreeDiff, Slot29ChildStartAndFirstPhaseAgree) {
  auto start = [](Bank01DiffTest &t, std::mt19937 &r) {
    slot29_tables(t, r);
    t.rec(D(), 0x01) = 0;
    t.rec(D(), 0x0B) = pick({1, 2, 3})(r);
    t.rec(D(), 0x11) = (uint8_t)r();
    t.ram(0x0A83) = pick({0, 1, 2, 3})(r);
  };
  auto first = [](uint8_t state) {
    return [state](Bank01DiffTest &t, std::mt19937 &r) {
      slot29_tables(t, r);
      t.rec(D(), 0x01) = state;
      t.rec(D(), 0x02) = 0;
      t.rec(D(), 0x0B) = pick({1, 2, 3})(r);
      t.rec(D(), 0x0E) = pick({0x81, 0x81, 0})(r);
      t.rec(D(), 0x37) = pick({0, 6, 12, 18})(r);
      t.rec(D(), 0x38) = pick({1, 2})(r);
      t.rec(D(), 0x39) = 0x00;
      t.rec(D(), 0x3A) = pick({0xB8, 0xB9, 0xBA})(r);
      t.rec(D(), 0x3D) = pick({0x00, 0xF8})(r);
      const uint16_t p = pick({0x10, 0x11, 0x12})(r) << 8 | 0xD8;
      t.rec(D(), 0x0C) = (uint8_t)p, t.rec(D(), 0x0D) = (uint8_t)(p >> 8);
      t.rec(D(), 0x0A) = 0x1D;
      t.ram(p) = pick({0, 1, 1, 1})(r);
      t.ram(p + 0x0A) = pick({0x1D, 0x1D, 0x1D, 0x1E})(r);
      t.ram(p + 0x01) = pick({0, 2, 4, 6, 8, 0x0A})(r);
      t.ram(p + 0x02) = pick({0, 0, 1})(r);
    };
  };
  auto followers = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = pick({1, 2, 3})(r);
    t.ram(0x0A83) = pick({0, 1, 2, 3})(r);
  };
  run_all({
      {"C4F2 followers", 0xC4F2, true, followers},
  });
  // Built from their effects, or running one: end states only.
  run_all({
      {"C2FB child run, first phase", 0xC2FB, false, first(2), 1, 1, false},
      {"C2F5 child resume, first phase", 0xC2F5, false, first(6), 1, 1, false},
      {"C263 child start", 0xC263, false, start, 1, 1, false},
      {"C0E8 root, child start", 0xC0E8, false, start, 1, 1, false},
      {"C316 first phase", 0xC316, true, first(2), 1, 1, false},
  });
}

// A slot-31 record of type $1F or $20 with its tables in work RAM (DB = $7E).
auto slot31(uint8_t state, std::initializer_list<uint8_t> subs) {
  return [state, subs = std::vector<uint8_t>(subs)](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = 0x7E;
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = subs[r() % subs.size()];
    t.rec(D(), 0x0A) = pick({0x1F, 0x20})(r);
    t.rec(D(), 0x38) = t.rec(D(), 0x0A) - 0x1F;
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x02, 0x10, 0x82, 0x20})(r);
    t.rec(D(), 0x0F) = pick({0x00, 0x80, 0x7F})(r);
    t.rec(D(), 0x11) = (uint8_t)r();
    t.rec(D(), 0x1A) = pick({0x00, 0xFF, 0x01})(r);
    t.rec(D(), 0x1B) = pick({0xF8, 0xF7, 0x08, 0x78, 0x88, 0x00, 0x80})(r);
    t.rec(D(), 0x37) = pick({1, 2, 10, 0xFF})(r);
    t.rec(D(), 0x39) = pick({0x00, 0x80})(r);
    t.rec(D(), 0x3A) = pick({0xB8, 0xBF})(r);
    t.rec(D(), 0x3D) = pick({0x00, 0x7C, 0x40})(r);
    t.ram(0x09CB) = pick({0, 4, 1, 3})(r);
    t.ram(0x0A82) = pick({0x0F, 0x10, 0x8F, 0x90, 0x00})(r);
    t.ram(0x0A83) = pick({0, 1, 2, 3})(r);
  };
}

TEST_F(Bank01Part08TreeDiff, Slot31Agrees) {
  run_all({
      {"C54D root, finish", 0xC54D, false, slot31(4, {0, 2})},
      {"C54D root, close", 0xC54D, false, slot31(0x0A, {0, 2})},
      {"C656 drops", 0xC656, true, slot31(2, {0})},
      {"C663 record", 0xC663, true, slot31(2, {2})},
      {"C666 finish", 0xC666, true, slot31(8, {0, 2})},
      {"C66F pin", 0xC66F, true, slot31(4, {0})},
      {"C68A play", 0xC68A, true, slot31(4, {2})},
      {"C6A8 close", 0xC6A8, true, slot31(0x0A, {0, 2})},
      {"C6B1 close set-up", 0xC6B1, true, slot31(0x0A, {0})},
      {"C6BA close wait", 0xC6BA, true, slot31(0x0A, {2})},
      {"C6CD drop", 0xC6CD, true, slot31(2, {0})},
      {"C70D followers", 0xC70D, true, slot31(0, {0})},
      {"C743 look", 0xC743, true, slot31(4, {0})},
  });
  // Built from their effects, or running one: end states only.
  run_all({
      {"C54D root, travel", 0xC54D, false, slot31(2, {0, 2}), 1, 1, false},
      {"C54D root, resume", 0xC54D, false, slot31(6, {0, 2}), 1, 1, false},
      {"C54D root, start", 0xC54D, false, slot31(0, {0}), 1, 1, false},
      {"C55F start", 0xC55F, true, slot31(0, {0}), 1, 1, false},
      {"C610 travel", 0xC610, true, slot31(2, {0, 2}), 1, 1, false},
      {"C60A resume", 0xC60A, true, slot31(6, {0, 2}), 1, 1, false},
  });
}

// A slot-32 record: parent (+$0B = 0) or child, beside the slot-0CC8 object.
auto slot32(uint8_t state, std::initializer_list<uint8_t> subs) {
  return [state, subs = std::vector<uint8_t>(subs)](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = subs[r() % subs.size()];
    t.rec(D(), 0x0B) = pick({0, 0, 1, 0xFF})(r);
    t.rec(D(), 0x17) = pick({9, 10, 15, 0x8F})(r);
    t.rec(D(), 0x37) = pick({1, 2, 0x1C})(r);
    t.rec(D(), 0x38) = pick({0, 2, 4})(r);
    t.rec(D(), 0x39) = pick({0, 1, 6, 7, 0x86, 0x87})(r);
    t.ram(0x0CD9) = (uint8_t)r();
    t.ram(0x0A84) = pick({0, 1, 2, 3})(r);
  };
}

TEST_F(Bank01Part08TreeDiff, Slot32Agrees) {
  run_all({
      {"C763 root, start", 0xC763, false, slot32(0, {0})},
      {"C763 root, run", 0xC763, false, slot32(2, {0, 2, 4, 6, 8, 0x0A})},
      {"C763 root, resume", 0xC763, false, slot32(6, {0})},
      {"C772 start", 0xC772, false, slot32(0, {0})},
      {"C7B3 resume", 0xC7B3, false, slot32(4, {2})},
      {"C7BD run", 0xC7BD, false, slot32(2, {0, 2})},
      {"C7D3 reach out", 0xC7D3, false, slot32(2, {0})},
      {"C7F0 hold", 0xC7F0, false, slot32(2, {2})},
  });
}

}  // namespace
