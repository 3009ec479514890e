// Native and interpreted runs of the routines of bank 03 $C000-$CFFF agree: each routine
// runs natively and in the interpreter on tests/asm/bank03_part08_09.s (with the value
// handlers of tests/asm/bank03_part0e_0f.s) from the same noisy work RAM, and once more
// stopped by the deadline at each of its blocks in turn and finished by the interpreter.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank03_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::pick;

// The routines of other banks that these call, as small 65816 stand-ins.
const std::initializer_list<krvtest::Bank03Callee> kCallees = {
    {0x0084BC, {0x8D, 0xE7, 0x1E, 0x6B}},                                            // sound set: $1EE7 = A
    {0x00850F, {0x8D, 0xE6, 0x1E, 0x6B}},                                            // sound data: $1EE6 = A
    {0x00B1DC, {0xEE, 0xE2, 0x1E, 0x6B}},                                            // task slot 1
    {0x018000, {0x8D, 0xEE, 0x1E, 0x6B}},                                            // sound: $1EEE = A
    {0x01802B, {0x8D, 0xE9, 0x1E, 0x6B}},                                            // request: $1EE9 = A
    {0x02D8DE, {0xC2, 0x10, 0xAE, 0xF6, 0x1E, 0xAD, 0xF8, 0x1E, 0x6B}},              // main free: X = $1EF6, Z
    {0x02DF8A, {0xEE, 0xE8, 0x1E, 0xE2, 0x30, 0x6B}},                                // type-$10 record
    {0x02E0BA, {0xE6, 0x3A, 0xE6, 0x3A, 0x6B}},                                      // closing start: +$3A += 2
    {0x02E0E6, {0xC6, 0x39, 0x6B}},                                                  // closing step: +$39 -= 1
    {0x02E13F, {0xA9, 0x40, 0x04, 0x11, 0x6B}},                                      // face the player
    {0x02E15C, {0xA9, 0x02, 0x85, 0x01, 0x6B}},                                      // initialise: +$01 = 2
    {0x04B967, {0x85, 0x17, 0x6B}},                                                  // animation start: +$17 = A
    {0x04BCA2, {0xEE, 0xEB, 0x1E, 0x6B}},                                            // frame graphics
    {0x04C0F7, {0xAD, 0xEC, 0x1E, 0x85, 0x2B, 0x6B}},                                // terrain: +$2B = $1EEC
    {0x04CC5C, {0xAD, 0xEF, 0x1E, 0x4A, 0x6B}},                                      // overlap: carry = bit 0 of $1EEF
    {0x04D034, {0xEE, 0xE3, 0x1E, 0x6B}},                                            // grab
    {0x04D0C0, {0xEE, 0xE5, 0x1E, 0x6B}},                                            // let go
    {0x04D1CA, {0xEE, 0xE4, 0x1E, 0x6B}},                                            // player halt
    {0x04D1EF, {0xEE, 0xEA, 0x1E, 0x6B}},                                            // player free
    {0x04D580, {0x8D, 0xED, 0x1E, 0x6B}},                                            // shake: $1EED = A
    {0x04D8CF, {0xAD, 0xAE, 0x1F, 0xC9, 0x0C, 0x6B}},                                // A = $1FAE, compared with $0C
    {0x04D8E1, {0xA9, 0x80, 0x8D, 0x36, 0x1F, 0x6B}},                                // sounds of index $0C
    {0x00B5A5, {0xA9, 0x04, 0x0C, 0x5D, 0x1F, 0x6B}},                                // task slot 2: $1F5D |= 4
    {0x02C400, {0x8D, 0xE0, 0x1E, 0x6B}},                                            // terrain: $1EE0 = A
    {0x02D636, {0x08, 0xE2, 0x20, 0xA5, 0x0A, 0x29, 0x81, 0x85, 0x0E, 0x28, 0x6B}},  // on-screen: +$0E
    {0x02D78E, {0xE6, 0x07, 0x6B}},                                                  // motion: +$07 += 1
    {0x02D859, {0xC2, 0x10, 0xAE, 0xF2, 0x1E, 0xAD, 0xF4, 0x1E, 0x6B}},              // small free: X = $1EF2, Z
    {0x02D8A7, {0xC2, 0x10, 0xAE, 0xF6, 0x1E, 0xAD, 0xF8, 0x1E, 0x6B}},              // main free: X = $1EF6, Z
    {0x02D917, {0xE2, 0x20, 0xC2, 0x10, 0x64, 0x00, 0x64, 0x01, 0x6B}},              // delete: +$00/+$01 = 0
    {0x02D928, {0xC2, 0x20, 0x64, 0x00, 0x64, 0x02, 0x64, 0x0E, 0xE2, 0x20, 0x6B}},  // bare delete
    {0x04B94A, {0xC6, 0x13, 0xC6, 0x0F, 0x6B}},                                      // animation step
    {0x04D24B, {0x8D, 0xFA, 0x1E, 0x6B}},                                            // player request
    {0x04D3B3, {0xAC, 0xFC, 0x1E, 0x6B}},                                            // type list: Y = $1EFC
    {0x04D3E8, {0xAC, 0xF0, 0x1E, 0x6B}},                                            // same type: Y = $1EF0
    {0x04D4C9, {0xEE, 0xFE, 0x1E, 0x6B}},                                            // list clear
    {0x04DC97, {0xE2, 0x30, 0x8D, 0xFF, 0x1E, 0x6B}},                                // fixed object reset
};

auto pick16(std::initializer_list<uint16_t> values) {
  return [v = std::vector<uint16_t>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}

class Bank03Part0809Diff : public krvtest::Bank03DiffTest {
 public:
  Bank03Part0809Diff() : Bank03DiffTest({"bank03_part08_09", "bank03_part0e_0f"}, kCallees) {
    // the two blocks that the window set-up copies, as seeded noise
    std::mt19937 fill(33);
    for (uint32_t a = 0x06EAAB; a < 0x06EAC7; a++) rom[krvtest::lorom_offset(a)] = (uint8_t)fill();
  }
  // run_all with D one of `records` and a data bank that shows the low work RAM.
  void run_all(std::vector<krvtest::Bank03Case> list, uint32_t seeds,
               std::initializer_list<uint16_t> records = {0x1D18, 0x1D28, 0x1D58, 0x1E08}) {
    for (krvtest::Bank03Case &c : list)
      c.setup = [inner = c.setup, d = pick16(records)](Bank01DiffTest &t, std::mt19937 &r) {
        g_cpu.D = d(r);
        g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
        if (inner) inner(t, r);
      };
    Bank03DiffTest::run_all(list, seeds);
  }
};

// A word of a table that the routines read through the data bank: in ROM for the banks
// $00 and $80, in work RAM for $7E.
void data_word(Bank01DiffTest &t, uint16_t addr, uint16_t v) {
  t.set_rom_word(addr, v);
  t.set_ram_word(addr, v);
}

// The camera somewhere and the box at `table` + `offset` around it, inside or on an edge.
void box(Bank01DiffTest &t, std::mt19937 &r, uint16_t table, uint16_t offset) {
  const uint16_t cx = t.ram_word(0x1E5D), cy = t.ram_word(0x1E60);
  auto near = pick16({0, 1, 2, 0x40, 0x40, 0x40});
  data_word(t, (uint16_t)(table + offset), (uint16_t)(cx + near(r)));
  data_word(t, (uint16_t)(table + offset + 2), (uint16_t)(cx - near(r)));
  data_word(t, (uint16_t)(table + offset + 4), (uint16_t)(cy + near(r)));
  data_word(t, (uint16_t)(table + offset + 6), (uint16_t)(cy - near(r)));
}
// The camera well inside the start and outer boxes of `table`, the count at 1 and no end
// request.
void inside(Bank01DiffTest &t, uint16_t table) {
  t.set_ram_word(0x1E5D, 0x4000);
  t.set_ram_word(0x1E60, 0x4000);
  for (uint16_t off : {0, 0x10}) {
    data_word(t, (uint16_t)(table + off), 0x4001);
    data_word(t, (uint16_t)(table + off + 2), 0x3FFF);
    data_word(t, (uint16_t)(table + off + 4), 0x4100);
    data_word(t, (uint16_t)(table + off + 6), 0x3000);
  }
  t.rec(D(), 0x03) = 1;
  t.ram(0x1F53) = 0;
}
void camera(Bank01DiffTest &t, std::mt19937 &r) {
  t.set_ram_word(0x1E5D, pick16({0x0000, 0x0100, 0x0B00, 0x7FFF, 0xFFFF})(r));
  t.set_ram_word(0x1E60, pick16({0x0000, 0x0200, 0x0400, 0x8000, 0xFFFE})(r));
  if (r() % 2) t.set_ram_word(0x1E5D, (uint16_t)r());
}
// The task hand-shake bytes free or busy.
void tasks(Bank01DiffTest &t, std::mt19937 &r) {
  t.ram(0x0040) = pick({0, 0, 1})(r);
  t.ram(0x1F5D) = pick({0x00, 0x04, 0xFB, 0xFF})(r);
  t.ram(0x1F19) = pick({0, 1, 2, 3, 4})(r);
  t.ram(0x1F53) = pick({0, 0, 1, 0xFE})(r);
  t.ram(0x1EF0) = pick({0, 0, 0, 2})(r);  // same-type count
}

// ---- T3a slot 18 object ----
void slot18(Bank01DiffTest &t, std::mt19937 &r) {
  camera(t, r);
  for (uint16_t off : {0, 8, 0x10}) box(t, r, 0xDF70, off);
  tasks(t, r);
  t.rec(D(), 0x01) = pick({0, 2, 4})(r);
  t.rec(D(), 0x02) = pick({0, 2, 4, 6, 8, 0x0A, 0x0C, 0x0E, 0x10})(r);
  t.rec(D(), 0x03) = pick({0, 1, 2, 0x1E, 0x3F, 0x40, 0x3E, 0x80})(r);
  // the fade tables: masks of the three components, targets and steps often met
  for (int i = 0; i < 9; i++) {
    const uint16_t mask = (uint16_t)(0x1F << (5 * (i % 3)));
    const uint16_t colour = t.ram_word((uint16_t)(0x030A + 2 * (i / 3)));
    data_word(t, (uint16_t)(0xDF9A + 2 * i), r() % 4 ? mask : (uint16_t)r());
    data_word(t, (uint16_t)(0xDF88 + 2 * i), r() % 2 ? (uint16_t)(colour & mask) : (uint16_t)r());
    data_word(t, (uint16_t)(0xDFAC + 2 * i), r() % 2 ? (uint16_t)(colour & mask) : (uint16_t)(1 << (5 * (i % 3))));
  }
}

TEST_F(Bank03Part0809Diff, Slot18ObjectAgrees) {
  std::vector<krvtest::Bank03Case> cases = {
      {"C17B root", 0xC17B, false, slot18},       {"C186 state 0", 0xC186, false, slot18},
      {"C205 state 2", 0xC205, false, slot18},    {"C1C9 state 4", 0xC1C9, false, slot18},
      {"C35D layer drift", 0xC35D, true, slot18}, {"C3BF fade up", 0xC3BF, true, slot18},
      {"C419 fade down", 0xC419, true, slot18}};
  for (uint16_t sub : {0xC21D, 0xC260, 0xC278, 0xC292, 0xC2D4, 0xC2E3, 0xC2FD, 0xC339})
    cases.push_back({"slot 18 sub-state", sub, true, slot18});
  for (uint8_t x : {0, 8, 0x10})
    cases.push_back({"C392 box", 0xC392, true, [x](Bank01DiffTest &t, std::mt19937 &r) {
                       slot18(t, r);
                       g_cpu.X = x;
                     }});
  // the last run of the wait: inside both boxes with the count at 1
  cases.push_back({"C21D counted out", 0xC21D, true, [](Bank01DiffTest &t, std::mt19937 &r) {
                     slot18(t, r);
                     inside(t, 0xDF70);
                   }});
  run_all(cases, 24);
}

// ---- variant dispatcher ----
TEST_F(Bank03Part0809Diff, VariantDispatcherAgrees) {
  auto variant = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = (uint8_t)(r() % 90 | (r() % 4 == 0 ? 0x80 : 0));
    if (r() % 4 == 0) t.rec(D(), 0x0B) = pick({0x00, 0x03, 0x3C, 0x59, 0x80})(r);
  };
  std::vector<krvtest::Bank03Case> cases = {{"C4A3 dispatcher", 0xC4A3, true, variant, 0, 1},
                                            {"C4C3 comparison", 0xC4C3, true, variant, 0, 1}};
  run_all(cases, 64, {0x1818, 0x1838, 0x0D18, 0x1100});
}

// ---- T3a slot 20 object ----
auto slot20(bool drifting) {
  return [drifting](Bank01DiffTest &t, std::mt19937 &r) {
    tasks(t, r);
    t.rec(D(), 0x01) = drifting ? 2 : pick({0, 2, 4})(r);
    t.rec(D(), 0x02) = drifting ? 6 : pick({0, 2, 4})(r);
    t.set_ram_word(0x09DD, pick16({0x09FF, 0x0A00, 0x0A01, 0x0000, 0xFFFF})(r));
    t.set_ram_word(0x09CC, (uint16_t)r());
  };
}

TEST_F(Bank03Part0809Diff, Slot20ObjectAgrees) {
  std::vector<krvtest::Bank03Case> cases = {{"C4CF root", 0xC4CF, false, slot20(false)}};
  for (uint16_t e : {0xC4DA, 0xC512, 0xC519, 0xC526, 0xC548, 0xC556})
    cases.push_back({"slot 20 state", e, false, slot20(false)});
  // The drift step spans five bytes more than its instructions; the transcription fills
  // them with NOPs, so its cycles are not compared.
  for (krvtest::Bank03Case c : {krvtest::Bank03Case{"C4CF root, drifting", 0xC4CF, false, slot20(true)},
                                krvtest::Bank03Case{"C519 state 2, drifting", 0xC519, false, slot20(true)},
                                krvtest::Bank03Case{"C566 sub-state 6", 0xC566, false, slot20(true)},
                                krvtest::Bank03Case{"C56D drift", 0xC56D, true, slot20(true)}}) {
    c.index_cycles = true;
    cases.push_back(c);
  }
  run_all(cases, 24);
}

// ---- T3a slot 23 object ----
void slot23(Bank01DiffTest &t, std::mt19937 &r) {
  camera(t, r);
  for (uint16_t off : {0, 8, 0x10}) box(t, r, 0xE013, off);
  tasks(t, r);
  t.rec(D(), 0x01) = pick({0, 2, 4})(r);
  t.rec(D(), 0x02) = pick({0, 2, 4, 6, 8, 0x0A, 0x0C, 0x0E, 0x10})(r);
  t.rec(D(), 0x03) = pick({0, 1, 2, 0x1E, 0x3F, 0x40, 0x3E, 0x80})(r);
  t.rec(D(), 0x0B) = pick({0, 0, 1, 0x80})(r);
  t.ram(0x1FC0) = (uint8_t)r();
}

TEST_F(Bank03Part0809Diff, Slot23ObjectAgrees) {
  std::vector<krvtest::Bank03Case> cases = {
      {"C5A5 root", 0xC5A5, false, slot23},    {"C5B0 state 0", 0xC5B0, false, slot23},
      {"C61F state 2", 0xC61F, false, slot23}, {"C600 state 4", 0xC600, false, slot23},
      {"C741 offsets", 0xC741, true, slot23},  {"C799 colours", 0xC799, true, slot23}};
  for (uint16_t sub : {0xC637, 0xC668, 0xC680, 0xC69A, 0xC6D3, 0xC6E1, 0xC6F4, 0xC720})
    cases.push_back({"slot 23 sub-state", sub, true, slot23});
  for (uint8_t x : {0, 8, 0x10})
    cases.push_back({"C76C box", 0xC76C, true, [x](Bank01DiffTest &t, std::mt19937 &r) {
                       slot23(t, r);
                       g_cpu.X = x;
                     }});
  cases.push_back({"C637 counted out", 0xC637, true, [](Bank01DiffTest &t, std::mt19937 &r) {
                     slot23(t, r);
                     inside(t, 0xE013);
                   }});
  run_all(cases, 24);
}

// ---- step helpers of the T6 slot 13 object ----
void stepper(Bank01DiffTest &t, std::mt19937 &r) {
  t.rec(D(), 0x2D) = pick({0, 1, 2})(r);
  t.rec(D(), 0x0B) = (uint8_t)(r() % 4);
  t.rec(D(), 0x0F) = pick({0, 0, 3})(r);
  t.ram(0x1F51) = pick({0, 0, 1})(r);
  t.ram(0x1F50) = r() % 2 ? t.rom_at(0x03C0F2 + t.rec(D(), 0x0B)) : (uint8_t)r();
  t.set_ram_word(0x1EF2, pick16({0x1898, 0x1A18, 0x1CF8})(r));  // the free record
  t.ram(0x1EF4) = pick({0, 0, 1})(r);
  t.set_field_word(0x1E, pick16({0x1898, 0x1A18})(r));  // the last child
  t.rec(D(), 0x0E) = pick({0, 1, 0x81})(r);
  t.set_field_word(0x05, pick16({0x0000, 0x01FF, 0x0200, 0xFFFF, 0x1234})(r));
  t.set_field_word(0x08, pick16({0x0000, 0xFDFF, 0xFE00, 0xFFFF, 0x1234})(r));
  t.set_field_word(0x1A, pick16({0x0000, 0x8000, 0xFF80, 0x0100})(r));
  t.set_field_word(0x1C, pick16({0x0000, 0x8000, 0xFF80, 0x0100})(r));
}

TEST_F(Bank03Part0809Diff, StepHelpersAgree) {
  run_all({{"C001 step 8", 0xC001, false, stepper},
           {"C025 step 10", 0xC025, false, stepper},
           {"C0D4 tail", 0xC0D4, false, stepper},
           {"C079 spawn", 0xC079, true, stepper},
           {"C055 spawn left", 0xC055, true, stepper, 0, 1},
           {"C067 spawn below", 0xC067, true, stepper, 0, 1}},
          24, {0x1818, 0x1838, 0x1A58, 0x1B00});
}

// ---- small-object type $30 ----
// `fire`: the trigger fires (or a flag deletes the object), which ends by RTL; a waiting
// run ends by RTS. `fixed`: the variant of the trigger at X $07F0.
auto type30(bool fire, bool fixed) {
  return [fire, fixed](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0B) = fixed ? 4 : pick({0, 2})(r);
    t.set_field_word(0x05, pick16({0x0100, 0x07F0, 0x8000, 0x0000})(r));
    const uint16_t ref = fixed ? 0x07F0 : t.field_word(0x05);
    t.set_ram_word(0x1FB2, fire ? pick16({0x0000, 0x0040, 0xFFFF})(r) : 0xFFBF);
    t.set_ram_word(0x1FE0, fire ? pick16({0x0000, 0x0001, 0x0000})(r) : 0xFFFE);
    t.set_ram_word(0x09DD, (uint16_t)(ref + (fire ? pick16({0, 1, 0x7FFF})(r) : pick16({0xFFFF, 0x8000})(r))));
    t.set_ram_word(0x1EF6, pick16({0x0D18, 0x0D58, 0x1098})(r));
    t.ram(0x1EF8) = pick({0, 0, 1})(r);
  };
}

TEST_F(Bank03Part0809Diff, Type30TriggersAgree) {
  run_all({{"C0F6 root, waiting at its own X", 0xC0F6, true, type30(false, false)},
           {"C0F6 root, waiting at $07F0", 0xC0F6, true, type30(false, true)},
           {"C0F6 root, firing at its own X", 0xC0F6, false, type30(true, false)},
           {"C0F6 root, firing at $07F0", 0xC0F6, false, type30(true, true)},
           {"C101 own X, waiting", 0xC101, true, type30(false, false)},
           {"C101 own X, firing", 0xC101, false, type30(true, false)},
           {"C142 fixed X, waiting", 0xC142, true, type30(false, true)},
           {"C142 fixed X, firing", 0xC142, false, type30(true, true)}},
          24, {0x1818, 0x1838, 0x1A58});
}

// ---- T3b slot 1 group spawner ----
auto group(std::initializer_list<uint8_t> states, bool deleting) {
  return [states = std::vector<uint8_t>(states), deleting](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x01) = states[r() % states.size()];
    t.rec(D(), 0x02) = deleting ? 0 : pick({0, 2})(r);
    t.rec(D(), 0x0B) = (uint8_t)(r() % 8);
    t.rec(D(), 0x0E) = pick({0, 1, 2, 5})(r);
    t.ram(0x1EF0) = deleting ? 2 : 0;
    t.set_ram_word(0x1EF6, pick16({0x0D18, 0x0D58, 0x1098})(r));
    t.ram(0x1EF8) = pick({0, 0, 1})(r);
    const uint8_t v = t.rec(D(), 0x0B);
    const uint16_t cx = t.ram_word(0x1E5D);
    data_word(t, (uint16_t)(0xE043 + 4 * v), (uint16_t)(cx - pick16({0, 1, 0x100, 0xFFFF})(r)));
    data_word(t, (uint16_t)(0xE045 + 4 * v), (uint16_t)(cx + pick16({0, 1, 0x100})(r)));
    const int n = (int)(r() % 5);
    for (int i = 0; i < n; i++) t.set_ram_word((uint16_t)(2 * i), (uint16_t)(0x0D18 + 0x40 * (r() % 15)));
    t.ram(0x1EFC) = (uint8_t)(2 * n);
  };
}

TEST_F(Bank03Part0809Diff, GroupSpawnerAgrees) {
  run_all({{"C7B3 root, spawning or watching", 0xC7B3, true, group({0, 2}, false)},
           {"C7B3 root, deleting", 0xC7B3, false, group({0, 4}, true)},
           {"C7BE state 0", 0xC7BE, true, group({0}, false)},
           {"C7C7 first frame", 0xC7C7, true, group({0}, false)},
           {"C7C7 first frame, another record", 0xC7C7, false, group({0}, true)},
           {"C7D9 spawn", 0xC7D9, true, group({0}, false)},
           {"C81A window", 0xC81A, true, group({2}, false)},
           {"C837 spawn one", 0xC837, true, group({0}, false)},
           {"C7E7 removal", 0xC7E7, false, group({4}, false)}},
          24);
}

// ---- the large object of $C800-$CFFF ----
void large(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.DB = pick({0x00, 0x80})(r);  // the window set-up writes the picture unit through DB
  t.ram(0x1FAE) = pick({0x0C, 0x0C, 0x0B, 0x00})(r);
  t.ram(0x09DA) = pick({0x00, 0x00, 0x74, 0x01})(r);
  t.ram(0x0040) = pick({0, 0, 1})(r);
  t.ram(0x1F39) = pick({0, 1})(r);
  t.ram(0x09FF) = pick({0, 1, 1})(r);
  t.ram(0x1EEC) = pick({0, 0, 1, 2, 4})(r);
  t.ram(0x1EEF) = pick({0, 1})(r);
  t.set_ram_word(0x1EF2, pick16({0x1898, 0x1A18})(r));
  t.ram(0x1EF4) = pick({0, 0, 1})(r);
  t.set_ram_word(0x1EF6, pick16({0x1398, 0x1458})(r));
  t.ram(0x1EF8) = pick({0, 0, 1})(r);
  t.rec(D(), 0x02) = pick({0, 2, 4})(r);
  t.rec(D(), 0x03) = pick({0, 2, 4, 6, 8})(r);
  t.rec(D(), 0x0F) = pick({0x00, 0x40, 0x80, 0xC0})(r);
  t.rec(D(), 0x11) = pick({0x00, 0x40, 0x41, 0xFF})(r);
  t.rec(D(), 0x27) = pick({0x00, 0x1F, 0x9F, 0xA0, 0x20, 0x7F})(r);
  t.rec(D(), 0x35) = pick({0, 4, 5, 6, 0xFF})(r);
  t.rec(D(), 0x39) = pick({0, 1, 1, 2, 8, 9, 0x11, 0x1D, 0x1E})(r);
  t.rec(D(), 0x3A) = pick({0, 1, 3, 4, 5, 0x80})(r);
  t.ram(0x0A13) = (uint8_t)r();
  const uint16_t cx = (uint16_t)r();
  t.set_ram_word(0x1E5D, cx);
  t.set_field_word(0x05, (uint16_t)(cx + pick16({0x00BF, 0x00C0, 0x00C1, 0x8000, 0x0140})(r)));
  for (uint16_t a = 0xEA97; a < 0xEAA5; a += 2) data_word(t, a, (uint16_t)r());
  data_word(t, 0xEAA1, (uint16_t)(t.field_word(0x05) + pick16({0, 1, 0xFFFF, 0x8000})(r)));
  data_word(t, 0xEAA3, (uint16_t)(t.field_word(0x05) + pick16({0, 1, 0xFFFF, 0x8000})(r)));
}
// `field` set to one of `steps` before the rest of the large object.
auto large_at(int field, std::initializer_list<uint8_t> steps) {
  return [field, steps = std::vector<uint8_t>(steps)](Bank01DiffTest &t, std::mt19937 &r) {
    large(t, r);
    t.rec(D(), field) = steps[r() % steps.size()];
  };
}

TEST_F(Bank03Part0809Diff, LargeObjectAgrees) {
  const std::initializer_list<uint16_t> records = {0x0D18, 0x0D58, 0x1318, 0x1100};
  std::vector<krvtest::Bank03Case> cases = {// entered within a long call: every path ends by RTL
                                            {"C896 entrance", 0xC896, false, large_at(0x02, {0, 2, 4})},
                                            {"C8A1 arena", 0xC8A1, false, large},
                                            {"C8F0 placement", 0xC8F0, false, large},
                                            {"C95A walk-in", 0xC95A, false, large_at(0x03, {0, 2, 4, 6, 8})},
                                            {"CD7A closing", 0xCD7A, false, large_at(0x3A, {0, 2, 4})},
                                            {"CD85 closing start", 0xCD85, false, large},
                                            {"CD8B closing step", 0xCD8B, false, large},
                                            {"CD8F removal", 0xCD8F, false, large},
                                            // the step trees and their steps: entered by a JSR, ending by RTS
                                            {"CB2E step tree", 0xCB2E, true, large_at(0x03, {0, 2, 4, 6})},
                                            {"CBBB step tree", 0xCBBB, true, large_at(0x03, {0, 2, 4, 6})},
                                            {"CC1E step tree", 0xCC1E, true, large_at(0x03, {0, 2, 4, 6, 8, 0x0A})},
                                            {"CCEE step tree", 0xCCEE, true, large_at(0x03, {0, 2, 4})},
                                            {"CAF9 sub-state", 0xCAF9, true, large_at(0x03, {0, 1, 2, 3})},
                                            {"CD3A sub-state", 0xCD3A, true, large},
                                            {"CE6D child", 0xCE6D, true,
                                             [](Bank01DiffTest &t, std::mt19937 &r) {
                                               large(t, r);
                                               g_cpu.X = pick16({0x1398, 0x1458})(r);
                                             },
                                             1, 0}};
  for (uint16_t e :
       {0xC975, 0xC980, 0xC9A2, 0xC9B1, 0xC9BE, 0xCB3B, 0xCB52, 0xCB8F, 0xCBA2, 0xCBCA, 0xCBDF, 0xCBF5, 0xCC04, 0xCC2F,
        0xCC42, 0xCC80, 0xCCAC, 0xCCD4, 0xCCD9, 0xCCF9, 0xCD16, 0xCD25, 0xCDE0, 0xCE08, 0xCE2F, 0xCF94, 0xCFB4, 0xCFD9})
    cases.push_back({"large object step", e, true, large});
  run_all(cases, 32, records);
}

}  // namespace
