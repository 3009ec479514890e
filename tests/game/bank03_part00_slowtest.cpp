// Native and interpreted runs of the routines of bank 03 $8000-$87FF agree: each routine
// runs natively and in the interpreter on tests/asm/bank03_part00_02.s from the same noisy
// work RAM, and once more stopped by the deadline at each of its blocks in turn and
// finished by the interpreter.
#include "tests/game/bank03_low_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank03Case;
using krvtest::D;
using krvtest::pick;
using krvtest::pick16;

class Bank03Part00Diff : public krvtest::Bank03LowDiff {};

krvtest::Bank03LowDiff &low(Bank01DiffTest &t) { return static_cast<krvtest::Bank03LowDiff &>(t); }

// A list of VRAM writes for list number A at $05:A000: entries of 1 to 6 data bytes.
void vram_list(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.A = (uint16_t)(g_cpu.A & 0xFF00) | pick({0x00, 0x80, 0x05, 0x7F, 0xC3})(r);
  const uint16_t slot = (uint16_t)(0x9CB2 + 2 * (g_cpu.A & 0x7F));
  low(t).set_table(slot, 0x00);
  low(t).set_table((uint16_t)(slot + 1), 0xA0);
  const int entries = (int)(r() % 4);
  uint16_t at = 0xA000;
  for (int e = 0; e < entries; e++) {
    const uint8_t n = (uint8_t)(1 + r() % 6);
    low(t).set_table(at++, n);
    for (int i = 0; i < n + 2; i++) low(t).set_table(at++, (uint8_t)r());
  }
  low(t).set_table(at, 0x00);
  t.ram(0x00A5) = pick({0x00, 0x10, 0xF0})(r);
}

// Cases marked `true, true` compare all but the cycles: their paths read across a page
// with an 8-bit index (the interpreter charges that cycle as the console does, the
// translated blocks do not) or run a routine built from its effects.
TEST_F(Bank03Part00Diff, QueueSpawnerAndTableObjectsAgree) {
  auto table_objects = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x0D19) = pick({0, 2, 2})(r);
    t.ram(0x0D59) = pick({0, 2, 2})(r);
    t.ram(0x1EBF) = pick({0, 1, 0xFF})(r);
    t.ram(0x1E81) = pick({0x00, 0x0A, 0x14, 0xF4})(r);
    if (r() & 1) low(t).set_table((uint16_t)(0x9C0C + t.ram(0x1E81)), 0x80);
  };
  auto spawn = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x0A83) = pick({0, 0, 1})(r);
    t.set_ram_word(0x1838, pick16({0x0000, 0x0100})(r));
  };
  std::vector<Bank03Case> cases = {
      {"807D queue appender", 0x807D, false, vram_list, 1, 1, true, true},
      {"80C8 object 0D18", 0x80C8, false, table_objects, 1, 1},
      {"810B object 0D58", 0x810B, false, table_objects, 1, 1},
      {"86E9 spawner", 0x86E9, false, spawn},
  };
  run_all(cases, 10);
}

TEST_F(Bank03Part00Diff, CameraSlideAgrees) {
  auto slide = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x1E99) = pick({0, 2, 4, 6, 8})(r);
    t.ram(0x1EBF) = pick({0, 0, 0, 1, 0xFF, 0x80, 0x7F})(r);
    t.set_ram_word(0x1EA0, pick16({0x0100, 0x0200, 0x0102, 0x01FE, 0x0201, 0x0150})(r));
    t.ram(0x1E81) = pick({0x3F, 0x3F, 0x00, 0x40})(r);
  };
  auto state = [slide](Bank01DiffTest &t, std::mt19937 &r) {
    slide(t, r);
    g_cpu.D = 0x1E98;
  };
  std::vector<Bank03Case> cases = {{"815A slide", 0x815A, false, slide, 1, 1, true, true}};
  for (uint16_t e : {0x8184, 0x81A8, 0x81B5, 0x81E2, 0x8213})
    cases.push_back({"slide state", e, true, state, 1, 1, false});
  run_all(cases, 12);
}

// An object record of the move-to-target kind at D.
void mover(Bank01DiffTest &t, std::mt19937 &r) {
  g_cpu.D = pick16({0x0D18, 0x1098, 0x1318})(r);
  t.rec(D(), 0x3E) = pick({0, 0, 1, 6})(r);
  t.rec(D(), 0x34) = pick({0x10, 0x90})(r);
  t.rec(D(), 0x35) = (r() % 3) ? t.rec(D(), 0x34) : pick({0x11, 0x80})(r);
  t.rec(D(), 0x3F) = pick({0, 0, 1})(r);
  t.set_ram_word((uint16_t)(D() + 0x3A), pick16({0x1002, 0x1003, 0x2000, 0x0800, 0xFFFF})(r));
  t.set_ram_word((uint16_t)(D() + 0x3C), pick16({0x0000, 0x0001, 0x0100, 0x2000})(r));
  const uint16_t tx = pick16({0x0100, 0x8000})(r), ty = pick16({0x0080, 0x0000})(r);
  t.set_ram_word((uint16_t)(D() + 0x36), tx);
  t.set_ram_word((uint16_t)(D() + 0x38), ty);
  t.set_ram_word((uint16_t)(D() + 0x05), (uint16_t)(tx + pick16({0, 3, 4, 0xFFFD, 0xFFFC, 0x8000})(r)));
  t.set_ram_word((uint16_t)(D() + 0x08), (uint16_t)(ty + pick16({0, 1, 0xFFFF})(r)));
  t.set_ram_word((uint16_t)(D() + 0x27), pick16({0x0004, 0x0000})(r));
  t.set_ram_word((uint16_t)(D() + 0x29), pick16({0x0001, 0x0000})(r));
}

TEST_F(Bank03Part00Diff, WatchAndMoveToTargetAgree) {
  std::vector<Bank03Case> cases = {
      {"8251 set-up", 0x8251, true, mover},
      {"837E move to target", 0x837E, true, mover},
      {"83EB change watch", 0x83EB, true, mover, 1, 1, false},
      {"840F arrival test", 0x840F, true, mover, 1, 1, false},
  };
  run_all(cases, 16);
}

void sequencer(Bank01DiffTest &t, std::mt19937 &r) {
  t.ram(0x1FD1) = (uint8_t)(r() | pick({0, 1, 1, 1})(r));
  if (!(t.ram(0x1FD1) & 1)) t.ram(0x1FD1) &= 0xFE;
  t.ram(0x0DD9) = pick({0, 2, 4, 6, 6})(r);
  t.ram(0x0E0E) = pick({0x00, 0x01, 0x05})(r);
  t.ram(0x0E0F) = (r() & 1) ? t.ram(0x0E0E) : pick({0xFF, 0x05})(r);
  t.ram(0x0E10) = pick({0, 1, 2, 5})(r);
  t.ram(0x0E11) = pick({1, 2, 0x10})(r);
  t.ram(0x0DFF) = pick({0, 1, 3})(r);
  t.ram(0x1EC1) = pick({0, 0, 1})(r);
  low(t).set_table((uint16_t)(0x9C0C + t.ram(0x0E0E)), pick({1, 2, 3, 4, 5, 6, 7, 8, 0x80, 0xFF, 0, 9, 0x57})(r));
  t.ram(0x1FD4) = (uint8_t)r();
  t.ram(0x1FD7) = (uint8_t)r();
}

TEST_F(Bank03Part00Diff, SequencerAgrees) {
  auto record = [](Bank01DiffTest &t, std::mt19937 &r) {
    sequencer(t, r);
    g_cpu.D = 0x0DD8;
  };
  auto selector = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.X = pick({0x00, 0x01, 0x05, 0x40})(r);
    low(t).set_table((uint16_t)(0x9C0C + g_cpu.X), pick({1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0xFF})(r));
    g_cpu.A = (uint16_t)(g_cpu.A & 0xFF00) | pick({0x00, 0x7F, 0xFF, 0x12})(r);
    t.ram(0x1FD1) = (uint8_t)r();
    t.ram(0x1FD4) = (uint8_t)r();
    t.ram(0x1FD7) = (uint8_t)r();
  };
  std::vector<Bank03Case> cases = {
      {"84B1 sequencer", 0x84B1, false, sequencer, 1, 1},
      {"84CC set-up state", 0x84CC, true, record},
      {"84F6 wait state", 0x84F6, true, record},
      {"8518 draw state", 0x8518, true, record},
      {"853A step state", 0x853A, true, record, 1, 1, true, true},
      {"85D0 empty", 0x85D0, true, nullptr},
      {"85D1 empty", 0x85D1, true, nullptr},
      {"85D2 step 0 flags", 0x85D2, true, selector, 1, 1, false},
      {"862F step 1 flags", 0x862F, true, selector, 1, 1, false},
      {"868C step 2 flags", 0x868C, true, selector, 1, 1, false},
  };
  run_all(cases, 24);
}

TEST_F(Bank03Part00Diff, PositionStepAndFlagCountAgree) {
  auto step = [](Bank01DiffTest &t, std::mt19937 &r) {
    t.ram(0x00AD) = pick({0x00, 0x01, 0x02, 0x04, 0x08, 0x09, 0x11, 0x80, 0x40, 0x03})(r);
    t.rec(D(), 0x29) = pick({0x00, 0x24, 0x2D, 0x51, 0x12, 0x3F, 0x30})(r);
  };
  auto count = [](Bank01DiffTest &t, std::mt19937 &r) {
    for (uint16_t a = 0x1FBC; a <= 0x1FCA; a += 2) t.ram(a) = pick({0xFF, 0x40, 0x80, 0x3F, 0x00})(r);
  };
  std::vector<Bank03Case> cases = {
      {"8000 position step", 0x8000, false, step, 1, 1, false},
      {"8063 flag count", 0x8063, false, count, 1, 1, false},
  };
  run_all(cases, 16);
}

}  // namespace
