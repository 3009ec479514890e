// Native and interpreted runs of the routines of bank 02 $E000-$E7FF agree: each routine
// runs natively and in the interpreter on tests/asm/bank02_part0c.s from the same noisy
// work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter. Cases that run through a routine given by its effects
// ($E13F, $E24B, $E408, $E482, $E514, $E549, $E572, $E63A, $E65E) compare the end state only.
#include "tests/game/bank02_e000_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kLinked;
using krvtest::pick;
using krvtest::pick_word;
using krvtest::stand_ins;

class Bank02Part0cDiff : public krvtest::Bank02TopDiff {};

// ---- colour steps ----

TEST_F(Bank02Part0cDiff, ColourStepsAgree) {
  // A run of colours near their targets: some equal, some differing only in bit 15,
  // some a component or two away in either direction.
  auto colours = [](uint16_t from, uint16_t count) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      for (uint16_t i = 0; i < 0x100; i++) {
        const uint16_t target = (uint16_t)(r() & 0xFFFF);
        uint16_t now = target;
        switch (r() % 5) {
          case 0: break;
          case 1: now ^= 0x8000; break;
          default: now = (uint16_t)((target & 0x7FFF) ^ (r() & 0x7FFF)); break;
        }
        t.set_ram_word(0x1C940 + 2 * i, target);
        t.set_ram_word(0x0300 + 2 * i, now);
      }
      g_cpu.X = from;
      t.set_ram_word(0x0008, count);
    };
  };
  auto driver = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x09CB) = pick({0x00, 0x08, 0x03, 0x40})(r);
    t.ram(0x1F57) = pick({0x00, 0x01, 0x02, 0x03, 0xF0})(r);
    // Colours 16-127 and 192-223 all at their targets in some draws.
    const bool arrived = r() & 1;
    for (uint16_t i = 0; i < 0x100; i++) {
      const uint16_t target = (uint16_t)(r() & 0x7FFF);
      t.set_ram_word(0x1C940 + 2 * i, target);
      t.set_ram_word(0x0300 + 2 * i, arrived ? target : (uint16_t)(target ^ (r() & 0x0421)));
    }
  };
  run_all({{"E016 sixteen colours", 0xE016, false, colours(0x0040, 16), 0, 0},
           {"E016 one colour", 0xE016, false, colours(0x01FE, 1), 0, 0},
           {"E016 8-bit A", 0xE016, false, colours(0x0100, 5), 1, 0},
           {"E016 8-bit index", 0xE016, false, colours(0x0020, 8), 0, 1},
           {"E016 8-bit index, count byte", 0xE016, false, colours(0x0002, 0x0102), 0, 1},
           {"E1FD driver", 0xE1FD, false, driver},
           {"E219 first range", 0xE219, true, driver},
           {"E232 second range", 0xE232, true, driver}},
          12);
}

// ---- timed sequence, type $01, small tests ----

TEST_F(Bank02Part0cDiff, TimedSequenceAndSmallRoutinesAgree) {
  auto sequence = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x39) = pick({0x00, 0x01, 0x3C, 0x46})(r);
    t.rec(D(), 0x3A) = pick({0x00, 0x01, 0xFF, 0x02})(r);
    t.rec(D(), 0x34) = pick({0x00, 0xFF})(r);
    t.ram(0x09FF) = pick({0x00, 0x05, 0x80})(r);
    t.ram(0x0A7D) = pick({0x00, 0x10})(r);
  };
  auto slot = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.ram(0x0040) = pick({0x00, 0x01, 0x80})(r);
  };
  auto pairs = [](Bank01DiffTest &t, std::mt19937 &r) {
    for (uint16_t a = 0x1FBB; a < 0x1FCB; a++) t.ram(a) = pick({0x00, 0x00, 0x01, 0x80})(r);
    // Entries that select bytes of the area, read without crossing a page: the
    // interpreter and native code see different open-bus values past $2000, and this
    // unit charges no page-crossing cycle.
    t.ram(0x1FAE) = (uint8_t)(r() % 0xB3);
    for (uint32_t a = 0x00BC4D; a < 0x00BD00; a++) t.rom_at(a) = (uint8_t)(r() & 0x0F);
  };
  auto circle = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x0000) = (uint8_t)(r() & 0x3F);
    t.ram(0x0002) = pick({0x00, 0x1F, 0x03, 0x10, 0x11})(r);
  };
  auto spawn = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.set_ram_word(0x0000, pick_word({0x0010, 0xFFF0, 0x0000, 0x8000})(r));
    t.set_ram_word(0x0002, pick_word({0x0010, 0xFFF0, 0x0000, 0x7FFF})(r));
  };
  run_all({{"E0BA start", 0xE0BA, false, sequence},
           {"E0E6 step", 0xE0E6, false, sequence},
           {"E10E type 01", 0xE10E, false, slot},
           {"E0FB pair count", 0xE0FB, false, pairs},
           {"E27B selected flag", 0xE27B, false, pairs},
           {"E11F circular step", 0xE11F, false, circle},
           {"E1B6 spawn", 0xE1B6, false, spawn}},
          16);
}

// ---- record set-up and facing ----

TEST_F(Bank02Part0cDiff, RecordSetUpAndFacingAgree) {
  auto record = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.rec(D(), 0x0A) = pick({0x01, 0x33, 0x4C, 0xFF, 0x00})(r);
    g_cpu.A = (uint16_t)(pick({0x01, 0x4C, 0x33})(r) | pick({0x00, 0x01})(r) << 8);
  };
  auto row = [](Bank01DiffTest &, std::mt19937 &r) { g_cpu.X = (uint16_t)(5 * pick({0, 0x32, 0x4B, 0x63})(r)); };
  auto facing = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x05), pick_word({0x0100, 0x1000, 0x8000})(r));
    t.set_ram_word(0x09DD,
                   (uint16_t)(t.ram_word((uint16_t)(D() + 0x05)) + pick_word({0, 1, 0xFFFF, 0x8000, 0x7FFF})(r)));
  };
  run_all({{"E15C set-up", 0xE15C, false, record},
           {"E158 set-up, type in A", 0xE158, false, record},
           {"E17F row fields", 0xE17F, false, row, 1, 0},
           {"E13F facing", 0xE13F, false, facing, 1, 1, false},
           {"E13F facing, 16-bit index", 0xE13F, false, facing, 1, 0, false}},
          16);
}

TEST_F(Bank02Part0cDiff, AnimationSwitchAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x0060) = pick({0x02, 0x02, 0x01})(r);
    t.ram(0x0002) = pick({0x05, 0x06})(r);
    t.ram(0x1F50) = pick({0x05, 0x05, 0x06})(r);
    t.ram(0x1F51) = pick({0x03, 0x05})(r);
    t.ram(0x1F56) = pick({0x00, 0x03, 0x05})(r);
  };
  run_all({{"E24B switch", 0xE24B, false, fields, 1, 1, false}}, 24);
}

// ---- main-object type $33 ----

// A type-$33 record in `state` and `sub`, the stand-ins' answers drawn at random.
auto type33(uint8_t state, uint8_t sub) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x01) = state;
    t.rec(D(), 0x02) = sub;
    t.rec(D(), 0x0A) = 0x33;
    t.rec(D(), 0x0B) = pick({0x00, 0x01, 0x02, 0x03, 0x80, 0x82, 0x81})(r);
    t.rec(D(), 0x0E) = pick({0x00, 0x81})(r);
    t.rec(D(), 0x1E) = pick({0x00, 0x10, 0xF0})(r);
    t.rec(D(), 0x1F) = pick({0x00, 0x01, 0xFE})(r);
    t.set_ram_word((uint16_t)(D() + 0x1A),
                   pick_word({0x0000, 0xFFFF, 0x027F, 0x0280, 0x0281, 0xFD80, 0xFD7F, 0x8000, 0x7FFF})(r));
    t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0xFC00, 0xFBFF, 0x7C00, 0x0000, 0x0100})(r));
    t.rec(D(), 0x2F) = pick({0, 1})(r);
    t.rec(D(), 0x30) = pick({0x00, 0x01, 0x02, 0x1E})(r);
    t.rec(D(), 0x33) = pick({0x00, 0x80, 0x41})(r);
    t.rec(D(), 0x35) = pick({0x00, 0x01})(r);
    t.rec(D(), 0x36) = pick({0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x18, 0x20, 0x21, 0x40, 0x13})(r);
    t.rec(D(), 0x3B) = pick({0x00, 0x01})(r);
    // Start position near or $250 away.
    const uint16_t x = pick_word({0x0100, 0x0800, 0xFF00})(r), y = pick_word({0x0100, 0x0300})(r);
    t.set_ram_word((uint16_t)(D() + 0x05), x);
    t.set_ram_word((uint16_t)(D() + 0x08), y);
    t.set_ram_word((uint16_t)(D() + 0x39), (uint16_t)(x + pick_word({0, 0x24F, 0x250, 0xFDB1, 0xFDB0, 0x8000})(r)));
    t.set_ram_word((uint16_t)(D() + 0x37), (uint16_t)(y + pick_word({0, 0x24F, 0x250, 0xFDB0})(r)));
    // The linked record of sub-state $0C.
    t.set_ram_word((uint16_t)(D() + 0x3E), kLinked);
    t.rec(kLinked, 0x01) = pick({0x04, 0x02})(r);
    t.rec(kLinked, 0x02) = pick({0x00, 0x02})(r);
  };
}
// Contact bits that do not lead into the rebound (and so into $E572).
auto type33_no_rebound(uint8_t state, uint8_t sub) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    type33(state, sub)(t, r);
    t.ram(0x0A8F) = pick({0x00, 0x04, 0x07})(r);
  };
}

// Contact bits `contact` and the attribute `kind` under the probe point (+$29 = 0),
// with X speeds at and past the limits.
auto on_ground(uint8_t sub, uint8_t contact, uint8_t kind) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    type33(2, sub)(t, r);
    t.ram(0x0A8F) = contact;
    t.ram(0x0A90) = kind;
    t.set_ram_word((uint16_t)(D() + 0x1A),
                   pick_word({0x0280, 0x027F, 0xFD80, 0xFD7F, 0x8000, 0x7FFF, 0x0000, 0xFFFF})(r));
  };
}

TEST_F(Bank02Part0cDiff, Type33StatesAgree) {
  run_all({{"E28B set-up", 0xE28B, false, type33(0, 0)},
           {"E28B active, fall", 0xE28B, false, type33_no_rebound(2, 0)},
           {"E28B active, watch", 0xE28B, false, type33(2, 6)},
           {"E28B leave", 0xE28B, false, type33(4, 0)},
           {"E28B leave, silent", 0xE28B, false, type33(4, 2)},
           {"E28B interaction wait", 0xE28B, false, type33_no_rebound(6, 6)},
           {"E28B resume", 0xE28B, false, type33(8, 6)},
           {"E28B large step", 0xE28B, false, type33(0x0A, 6)},
           {"E29D set-up", 0xE29D, true, type33(0, 0)},
           {"E2E7 interaction wait", 0xE2E7, true, type33(6, 6)},
           {"E2FE resume", 0xE2FE, true, type33(8, 6)},
           {"E304 large step", 0xE304, true, type33(0x0A, 6)},
           {"E35B leave", 0xE35B, true, type33(4, 0)},
           {"E35B leave, silent", 0xE35B, true, type33(4, 4)}},
          16);
}

TEST_F(Bank02Part0cDiff, Type33ActiveDispatcherAgrees) {
  run_all({{"E30D fall", 0xE30D, true, type33_no_rebound(2, 0)},
           {"E30D watch", 0xE30D, true, type33(2, 6)},
           {"E30D release", 0xE30D, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              type33(2, 8)(t, r);
              t.rec(D(), 0x36) = pick({0x02, 0x03, 0x07})(r);
            }},
           {"E4D4 watch", 0xE4D4, true, type33(2, 6)},
           {"E624 range", 0xE624, true, type33(2, 6)},
           {"E6C8 start distance", 0xE6C8, true, type33(2, 6)},
           {"E30D through the routines given by their effects", 0xE30D, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              type33(2, pick({0, 2, 4, 8, 0x0A, 0x0C})(r))(t, r);
            },
            1, 1, false}},
          24);
}

TEST_F(Bank02Part0cDiff, Type33FallBurstAndFacingAgree) {
  run_all({{"E367 fall", 0xE367, true, type33_no_rebound(2, 0)},
           {"E6F4 spawn burst", 0xE6F4, true, type33(2, 0)},
           {"E6B9 facing animation", 0xE6B9, true, type33(2, 0)},
           {"E5D2 direction choice", 0xE5D2, true, type33(2, 4)},
           {"E693 next sub-state", 0xE693, true, type33(2, 8)},
           {"E72F spawn type 14", 0xE72F, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              type33(2, 8)(t, r);
              g_cpu.Y = r() & 0x0F;
            }},
           {"E4E2 release countdown", 0xE4E2, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              type33(2, 8)(t, r);
              t.rec(D(), 0x36) = pick({0x02, 0x03, 0x06, 0x07})(r);
            }},
           // Through the rebound into $E572 and through $E482, $E514, $E549, $E63A, $E65E.
           {"E367 fall with rebound", 0xE367, true, type33(2, 0), 1, 1, false},
           {"E4E2 release", 0xE4E2, true, type33(2, 8), 1, 1, false},
           {"E408 ground", 0xE408, true, type33(2, 2), 1, 1, false},
           {"E408 ground lost", 0xE408, true, on_ground(2, 0x00, 0x05), 1, 1, false},
           {"E408 ground, kind $3F", 0xE408, true, on_ground(2, 0x04, 0xBF), 1, 1, false},
           {"E408 ground, clamp", 0xE408, true, on_ground(2, 0x04, 0x05), 1, 1, false},
           {"E408 ground, rebound", 0xE408, true, on_ground(2, 0x07, 0x05), 1, 1, false},
           {"E482 drop, kind $3F", 0xE482, true, on_ground(4, 0x04, 0x3F), 1, 1, false},
           {"E482 drop, landing", 0xE482, true, on_ground(4, 0x04, 0x12), 1, 1, false},
           {"E482 drop", 0xE482, true, type33(2, 4), 1, 1, false},
           {"E514 dissolve", 0xE514, true, type33(2, 0x0A), 1, 1, false},
           {"E549 linked wait", 0xE549, true, type33(2, 0x0C), 1, 1, false},
           {"E572 spawn", 0xE572, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              type33(2, 2)(t, r);
              g_cpu.Y = r() & 0x0F;
            },
            1, 1, false},
           {"E63A stamp", 0xE63A, true, type33(2, 8), 1, 1, false},
           {"E65E first motion", 0xE65E, true, type33(2, 8), 1, 1, false},
           {"E65E first motion, 16-bit index", 0xE65E, true, type33(2, 8), 1, 0, false}},
          16);
}

// ---- small-object type $1D and the sub-state root $E7EB ----

TEST_F(Bank02Part0cDiff, Type1DAgrees) {
  auto fields = [](uint8_t state) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      stand_ins(t, r);
      t.rec(D(), 0x01) = state;
      t.set_ram_word((uint16_t)(D() + 0x1E), kLinked);
      t.rec(kLinked, 0x34) = pick({0x00, 0x01, 0x7F, 0x80, 0xFF})(r);
      t.ram(0x1F54) = pick({0x04, 0x03, 0x84})(r);
    };
  };
  auto copy = [](Bank01DiffTest &, std::mt19937 &r) { g_cpu.X = pick_word({kLinked, 0x1FF0, 0x0D18})(r); };
  run_all({{"E76F first", 0xE76F, false, fields(0)},
           {"E76F follow", 0xE76F, false, fields(2)},
           {"E76F last", 0xE76F, false, fields(4)},
           {"E77A first", 0xE77A, false, fields(0)},
           {"E78A follow", 0xE78A, false, fields(2)},
           {"E7B5 last", 0xE7B5, false, fields(4)},
           {"E7D1 position copy", 0xE7D1, true, copy, 1, 0}},
          16);
}

TEST_F(Bank02Part0cDiff, PartsRootWaitStepAgrees) {
  auto fields = [](uint8_t sub, uint8_t gate, uint8_t hand_over) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      stand_ins(t, r);
      t.rec(D(), 0x02) = sub;
      t.ram(0x1F18) = gate;
      t.ram(0x1FD3) = hand_over;
      t.ram(0x1F39) = pick({0x00, 0x01})(r);
      t.rec(D(), 0x0A) = pick({0x01, 0x33})(r);
      for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) t.set_ram_word(a, pick_word({0, 0, 0x0101})(r));
    };
  };
  run_all({{"E7EB wait", 0xE7EB, false, fields(0, 0x06, 0)},
           {"E7EB hand-over seen", 0xE7EB, false, fields(0, 0x06, 1)},
           {"E7EB set-up", 0xE7EB, false, fields(2, 0x06, 0)},
           {"E7F4 not yet", 0xE7F4, false, fields(0, 0x86, 0)},
           {"E7F4 request", 0xE7F4, false, fields(0, 0x06, 0)},
           {"E7F4 delete", 0xE7F4, false, fields(0, 0x06, 0x80)}},
          16);
}

}  // namespace
