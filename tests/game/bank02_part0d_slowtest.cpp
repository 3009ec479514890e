// Native and interpreted runs of the routines of bank 02 $E800-$EFFF agree: each routine
// runs natively and in the interpreter on tests/asm/bank02_part0d.s (with
// tests/asm/bank02_part0c.s for the record set-up it calls) from the same noisy work RAM,
// and once more stopped by the deadline at each of its blocks in turn and finished by the
// interpreter. Cases that run through a routine given by its effects ($E94B, $EA50,
// $EAF5, $EE1D) compare the end state only.
#include <array>

#include "tests/game/bank02_e000_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::D;
using krvtest::kLinked;
using krvtest::pick;
using krvtest::pick_word;
using krvtest::stand_ins;

class Bank02Part0dDiff : public krvtest::Bank02TopDiff {};

// Some records of the main list's first part free, the others in use.
void part_slots(Bank01DiffTest &t, std::mt19937 &r) {
  const uint16_t used = pick_word({0x0000, 0x0101})(r);
  for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) t.set_ram_word(a, (r() % 3) ? 0 : used);
  if (r() % 4 == 0)
    for (uint16_t a = 0x0D18; a < 0x10D8; a += 0x40) t.set_ram_word(a, 0x0101);
}

TEST_F(Bank02Part0dDiff, EightPartSetUpAgrees) {
  auto fields = [](uint8_t counter) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      stand_ins(t, r);
      t.rec(D(), 0x0A) = pick({0x01, 0x33, 0x50})(r);
      t.rec(D(), 0x39) = counter;
      t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x01D8, 0x0100, 0xFFFF})(r));
      part_slots(t, r);
    };
  };
  run_all({{"E81B set-up", 0xE81B, false, fields(0)},
           {"EF5C parts 1 and 0", 0xEF5C, true, fields(1)},
           {"EF5C parts from 3", 0xEF5C, true, fields(3)},
           {"EF75 parts 2 to 7", 0xEF75, true, fields(2)},
           {"EF75 parts from 7", 0xEF75, true, fields(7)},
           {"EF92 part fill", 0xEF92, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              t.rec(D(), 0x39) = pick({0, 1, 2, 7, 0xFF})(r);
              g_cpu.X = pick_word({0x0D18, 0x0D58, 0x1098})(r);
            },
            1, 0}},
          16);
}

TEST_F(Bank02Part0dDiff, SubStateStepsAgree) {
  auto gate = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.set_ram_word(0x09DD, pick_word({0x1AFD, 0x1AFE, 0x9AFD, 0x9AFE, 0xFFFF, 0x0000})(r));
    t.ram(0x1CDA0) = pick({0x00, 0x01, 0x80})(r);
    t.ram(0x1CDA1) = pick({0x00, 0xFF})(r);
  };
  auto climb = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.set_ram_word(0x09CC, pick_word({0x0020, 0x0021, 0x0000, 0xFFE0})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x013C, 0x013B, 0x013D, 0x8000, 0x0200})(r));
  };
  auto charge = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x39) = pick({0x01, 0x02, 0x00})(r);
    t.rec(D(), 0x27) = pick({0x1F, 0x20, 0x00, 0x21})(r);
  };
  auto untyped = [](Bank01DiffTest &t, std::mt19937 &r) { t.rec(D(), 0x0B) = pick({0x00, 0x03, 0x80})(r); };
  auto charged = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x39) = 0x01;
    t.rec(D(), 0x27) = 0x20;
  };
  run_all({{"E923 gate", 0xE923, true, gate},
           {"E97A charge", 0xE97A, true, charge},
           {"E97A charged", 0xE97A, true, charged},
           {"EA68 sub-type test", 0xEA68, true, untyped},
           {"EAC4 nothing", 0xEAC4, true, untyped},
           {"E94B climb", 0xE94B, true, climb, 1, 1, false}},
          16);
}

TEST_F(Bank02Part0dDiff, MoveChoiceAndHoverAgree) {
  auto choice = [](bool aimed) {
    return [=](Bank01DiffTest &t, std::mt19937 &r) {
      stand_ins(t, r);
      t.ram(0x1F56) = pick({0x00, 0x01, 0x02, 0x03})(r);
      // The stand-in's first bit is (bit 0 of $09D7 ^ 1 ^ bit 0 of $09D6): 1 leads to the aimed move.
      if (!aimed) t.ram(0x09D6) = (uint8_t)((t.ram(0x09D6) & 0xFE) | ((t.ram(0x09D7) & 1) ^ 1));
      t.set_ram_word(0x09DD, pick_word({0x1B7F, 0x1B80, 0x9B80, 0x0000})(r));
      t.rec(D(), 0x0B) = pick({0x80, 0x81, 0x00})(r);
    };
  };
  auto hover = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0x0000, 0x0100, 0xFF00, 0x00F0, 0xFF10, 0x8000, 0x0110})(r));
    t.set_ram_word((uint16_t)(D() + 0x1E), (uint16_t)(pick({0x10, 0xF0, 0x20, 0x80})(r) | (r() & 0xFF) << 8));
    t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x013B, 0x003A, 0x013C, 0x0000})(r));
    t.rec(D(), 0x07) = 0;
    t.rec(D(), 0x39) = pick({0x00, 0x01, 0x05})(r);
  };
  // The move of this call brings Y's low byte to $3B after the hover time.
  auto at_the_line = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.set_ram_word((uint16_t)(D() + 0x1C), 0x0000);
    t.rec(D(), 0x1E) = 0x10;
    t.rec(D(), 0x07) = 0;
    t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x013C, 0x003C, 0x003D})(r));
    t.rec(D(), 0x39) = 0;
  };
  run_all({{"E9B2 hover or rise", 0xE9B2, true, choice(false)},
           {"EA71 hover", 0xEA71, true, hover},
           {"EA71 hover at the line", 0xEA71, true, at_the_line},
           {"E9B2 move choice", 0xE9B2, true, choice(true), 1, 1, false},
           {"EA50 player side", 0xEA50, true, choice(true), 1, 1, false}},
          24);
}

// A record of the hand-over and drop-in tree in state `state`.
auto drop_in(uint8_t state) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x3B) = state;
    t.rec(D(), 0x02) = pick({0x14, 0x14, 0x00})(r);
    t.rec(D(), 0x03) = pick({0x02, 0x02, 0x01})(r);
    t.rec(D(), 0x39) = pick({0x00, 0x01, 0x02, 0xFA})(r);
    t.rec(D(), 0x3A) = pick({0x00, 0x01, 0x05})(r);
    t.set_ram_word((uint16_t)(D() + 0x3E), kLinked);
    t.rec(kLinked, 0x34) = pick({0x00, 0x01, 0x80})(r);
    t.set_ram_word(0x1E60, pick_word({0x0100, 0xFF80, 0x0000})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x0200, 0x0201, 0x01FF, 0x0080, 0x0000})(r));
    t.set_ram_word((uint16_t)(D() + 0x1C), 0xFB00);
  };
}

TEST_F(Bank02Part0dDiff, HandOverAndDropInAgree) {
  run_all({{"EAC5 first", 0xEAC5, false, drop_in(0)},
           {"EAC5 wait", 0xEAC5, false, drop_in(4)},
           {"EAC5 drop-in wait", 0xEAC5, false, drop_in(6)},
           {"EAC5 fall", 0xEAC5, false, drop_in(8)},
           {"EAC5 end", 0xEAC5, false, drop_in(0x0A)},
           {"EADB first", 0xEADB, false, drop_in(0)},
           {"EB08 wait", 0xEB08, false, drop_in(4)},
           {"EB26 drop-in wait", 0xEB26, false, drop_in(6)},
           {"EB85 fall", 0xEB85, false, drop_in(8)},
           {"EBB4 end", 0xEBB4, false, drop_in(0x0A)},
           {"EAC5 closing", 0xEAC5, false, drop_in(2), 1, 1, false},
           {"EAF5 closing", 0xEAF5, false, drop_in(2), 1, 1, false}},
          16);
}

TEST_F(Bank02Part0dDiff, MoveImpactAgrees) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.ram(0x0A8F) = pick({0x00, 0x04})(r);
    t.set_ram_word((uint16_t)(D() + 0x05), pick_word({0x1000, 0x1BFF, 0x1C00, 0x9BFF, 0x9C00})(r));
    t.set_ram_word(0x1CDA2, pick_word({0x0000, 0x0001, 0x0BB8})(r));
    t.set_ram_word(0x1CDA4, pick_word({0x0000, 0x0BB8, 0x0001})(r));
    t.set_ram_word((uint16_t)(D() + 0x08), pick_word({0x00FF, 0x0100, 0x0183, 0x0184, 0x80FF, 0x8100})(r));
    t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x0000, 0x0100})(r));
    t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0x0000, 0xFF00})(r));
    t.set_ram_word((uint16_t)(D() + 0x3E), kLinked);
    t.rec(D(), 0x39) = pick({0x00, 0xFF})(r);
  };
  run_all({{"EC68 move and impact", 0xEC68, true, fields}}, 32);
}

// A record of the countdown step with its linked record and a block buffer of the
// words the rules look for.
auto countdown(uint8_t count) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x3A) = count;
    t.set_ram_word((uint16_t)(D() + 0x08), (uint16_t)(pick({0x81, 0x82, 0x00})(r) | pick({0x00, 0x01})(r) << 8));
    t.rec(D(), 0x2B) = pick({0x04, 0x00, 0x07})(r);
    t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x0100, 0x8000, 0x0000})(r));
    t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0xFF80, 0x8000})(r));
    t.set_ram_word((uint16_t)(D() + 0x3E), kLinked);
    t.rec(D(), 0x35) = pick({0x00, 0x02, 0x12})(r);
    t.rec(D(), 0x36) = pick({0x00, 0x04})(r);
    for (uint16_t i = 0; i < 11; i++)
      t.set_ram_word(0x1CDB0 + 2 * i, pick_word({0x0000, 0x0019, 0x0018, 0x004D, 0x00AF, 0x00B0, 0x00F0, 0x00F1, 0x0123,
                                                 0x0124, 0x0127, 0x0050})(r));
  };
}

// The first five buffer words B0-B4 as given, B5-B9 drawn.
auto buffer(std::array<uint16_t, 5> b) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    countdown(0x3C)(t, r);
    for (int i = 0; i < 5; i++) t.set_ram_word(0x1CDB0 + 2 * i, b[i]);
  };
}

TEST_F(Bank02Part0dDiff, RulePassAgrees) {
  run_all(
      {{"EE1D toward F0, neighbours of F0", 0xEE1D, true, buffer({0x00F0, 0x0040, 0x0127, 0x0040, 0x00F0}), 0, 1,
        false},
       {"EE1D toward F0, plain neighbours", 0xEE1D, true, buffer({0x0000, 0x0040, 0x0019, 0x0040, 0x0001}), 0, 1,
        false},
       {"EE1D toward F0, open neighbours", 0xEE1D, true, buffer({0x00F0, 0x00F1, 0x00B0, 0x0000, 0x00F0}), 0, 1, false},
       {"EE1D toward F1, neighbours of F1", 0xEE1D, true, buffer({0x00F1, 0x0040, 0x0050, 0x0040, 0x00F1}), 0, 1,
        false},
       {"EE1D toward F1, plain neighbours", 0xEE1D, true, buffer({0x00F0, 0x0040, 0x0123, 0x0040, 0x00F0}), 0, 1,
        false},
       {"EE1D toward F1, open neighbours", 0xEE1D, true, buffer({0x00F1, 0x00F0, 0x0124, 0x00F1, 0x00F1}), 0, 1, false},
       {"EE1D open B2 $00F0", 0xEE1D, true, buffer({0x00F0, 0x0040, 0x00F0, 0x0040, 0x00F0}), 0, 1, false},
       {"EE1D open B2 $00F1", 0xEE1D, true, buffer({0x00F1, 0x0040, 0x00F1, 0x0040, 0x00F1}), 0, 1, false},
       {"EE1D open B2 $0000", 0xEE1D, true, buffer({0x00F1, 0x0040, 0x0000, 0x0040, 0x00F1}), 0, 1, false}},
      8);
}

TEST_F(Bank02Part0dDiff, CountdownAndTerrainRewriteAgree) {
  run_all({{"ECD4 countdown", 0xECD4, true, countdown(0x01)},
           {"ECD4 countdown, no rewrite", 0xECD4, true,
            [](Bank01DiffTest &t, std::mt19937 &r) {
              countdown(pick({0x01, 0x00, 0x05, 0x3C})(r))(t, r);
              t.rec(D(), 0x2B) = 0;
            }},
           {"EDEC read point", 0xEDEC, true, countdown(0x3C), 0, 1},
           {"EF14 write pass", 0xEF14, true, countdown(0x3C), 0, 1},
           {"ECD4 rewrite", 0xECD4, true, countdown(0x3C), 1, 1, false},
           {"EDBC rewrite", 0xEDBC, true, countdown(0x3C), 1, 1, false},
           {"EE1D rules", 0xEE1D, true, countdown(0x3C), 0, 1, false}},
          24);
}

TEST_F(Bank02Part0dDiff, LinkedRecordStepsAgree) {
  auto fields = [](Bank01DiffTest &t, std::mt19937 &r) {
    stand_ins(t, r);
    t.rec(D(), 0x39) = pick({0x00, 0x01, 0x02})(r);
    t.set_ram_word((uint16_t)(D() + 0x3E), pick_word({kLinked, kLinked, 0x0D18})(r));
    t.rec(kLinked, 0x03) = pick({0x00, 0x02, 0x06})(r);
    t.rec(0x0D18, 0x03) = pick({0x00, 0x02})(r);
    t.set_ram_word((uint16_t)(D() + 0x1A), pick_word({0x0100, 0x8000, 0x0000})(r));
    t.set_ram_word((uint16_t)(D() + 0x1C), pick_word({0xFF80, 0x8000})(r));
  };
  run_all({{"ED0F countdown", 0xED0F, true, fields},
           {"ED70 linked started", 0xED70, true, fields},
           {"ED84 linked turn", 0xED84, true, fields},
           {"EDA8 linked idle", 0xEDA8, true, fields}},
          16);
}

}  // namespace
