// Native and interpreted runs of the object library of bank 04 $C000-$C7FF agree: the
// carry-along, the terrain collision driver with its passes, the dispatchers, reactions
// and block handlers run natively and in the interpreter on tests/asm/bank04_part08.s
// (the terrain probe on bank04_part07.s) from the same noisy work RAM, and once more
// stopped by the deadline at each of their blocks in turn and finished by the
// interpreter. The block attributes come from a table in bank $7F filled with a chosen
// mix of block kinds, so every probe lands on one of the kinds a case drives.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"
#include "tests/game/bank04_terrain_diff.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::inside;
using krvtest::kFloorKinds;
using krvtest::kSideKinds;
using krvtest::kTopKinds;
using krvtest::pick;
using krvtest::pick16;
using krvtest::terrain;
constexpr uint16_t kPlayer = krvtest::kTerrainPlayer;

// The routines of $04:C800 on that the tables and handlers reach, as small stand-ins
// that count their calls in $1EF0-$1EF7 and give the handler result.
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04C97C, {0xEE, 0xF0, 0x1E, 0x60}},                          // floor-contact step: $1EF0 += 1
    {0x04C8BA, {0xEE, 0xF1, 0x1E, 0xA9, 0x00, 0x60}},              // physics switch: no contact
    {0x04C8D8, {0xEE, 0xF2, 0x1E, 0xA9, 0x01, 0x60}},              // hurting floor 2: contact
    {0x04C8E4, {0xEE, 0xF3, 0x1E, 0xA9, 0x01, 0x60}},              // hurting floor $7F: contact
    {0x04C92A, {0xEE, 0xF4, 0x1E, 0xA9, 0x01, 0x60}},              // push right: contact
    {0x04C938, {0xEE, 0xF5, 0x1E, 0xA9, 0x01, 0x60}},              // push left: contact
    {0x04C95C, {0xEE, 0xF7, 0x1E, 0xA9, 0x01, 0x60}},              // sinking floor: contact
    {0x04D06F, {0x08, 0xE2, 0x30, 0xEE, 0xF6, 0x1E, 0x28, 0x6B}},  // damage request: $1EF6 += 1
};

class Bank04Part08Diff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part08Diff() : Bank04DiffTest({"bank04_part07", "bank04_part08"}, kCallees) {}
};

// The driver's entry: D = the record.
auto driver(std::vector<uint8_t> kinds) {
  return [=](Bank01DiffTest &t, std::mt19937 &r) {
    const uint16_t rec = pick16({kPlayer, 0x1018, 0x1100})(r);
    terrain(t, r, rec, kinds);
    g_cpu.D = rec;
    if (r() % 8 == 0) t.set_ram_word(rec + 0x20, 0);
  };
}

// ---- Carry-along ----

TEST_F(Bank04Part08Diff, CarryAlongAgrees) {
  auto moving = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    const uint16_t x = pick16({0x0123, 0x0000, 0xFFFE, 0x8000})(r);
    const uint16_t y = pick16({0x0080, 0x0001, 0xFFFF})(r);
    t.set_ram_word(g_cpu.D + 0x05, x);
    t.set_ram_word(g_cpu.D + 0x08, y);
    t.set_ram_word(g_cpu.D + 0x22, (uint16_t)(x - pick16({0, 3, 0xFFFB, 0x8000})(r)));
    t.set_ram_word(g_cpu.D + 0x24, (uint16_t)(y - pick16({0, 0xFFFE, 2})(r)));
    g_cpu.d = r() % 5 == 0;  // the additions follow the decimal flag
  };
  auto slot = [=](Bank01DiffTest &t, std::mt19937 &r) {
    terrain(t, r, 0x0CC8, kFloorKinds);
    moving(t, r);
    g_cpu.d = 0;
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"C07F player carry", 0xC07F, false, moving},
      {"C07F player carry, 16-bit A and index", 0xC07F, false, moving, 0, 0},
      {"C09E slot carry", 0xC09E, false, moving},
      {"C0BD slot carry with terrain collision", 0xC0BD, false, slot},
  };
  run_all(cases, 32);
}

// ---- Terrain collision driver and its passes ----

TEST_F(Bank04Part08Diff, TerrainCollisionAgrees) {
  std::vector<krvtest::Bank04Case> cases = {
      {"C0F7 driver", 0xC0F7, false, driver(kFloorKinds)},
      {"C0F7 driver, 16-bit index", 0xC0F7, false, driver(kFloorKinds), 1, 0},
      {"C0F7 driver, 16-bit A", 0xC0F7, false, driver(kFloorKinds), 0, 1},
      {"C0F7 driver over walls and ceilings", 0xC0F7, false, driver(kTopKinds)},
      {"C0E6 probe only", 0xC0E6, false, driver(kFloorKinds)},
      {"C0E6 probe only over walls and ceilings", 0xC0E6, false, driver(kSideKinds)},
      {"C1E5 side pass", 0xC1E5, true, inside(kSideKinds), 1, 0},
      {"C1E5 side pass, 16-bit A", 0xC1E5, true, inside(kSideKinds), 0, 0},
      {"C126 vertical pass", 0xC126, true, inside(kFloorKinds), 0, 0},
      {"C126 vertical pass under ceilings", 0xC126, true, inside(kTopKinds), 0, 0},
      {"C241 position restore", 0xC241, true, inside(kSideKinds), 1, 0},
  };
  run_all(cases, 48);
}

// ---- Side points and their reactions ----

TEST_F(Bank04Part08Diff, SideReactionsAgree) {
  std::vector<krvtest::Bank04Case> cases = {
      {"C24E side-point dispatcher", 0xC24E, true, inside(kSideKinds), 1, 0},
      {"C316 wall", 0xC316, true, inside(kSideKinds), 1, 0},
      {"C34B half step back", 0xC34B, true, inside(kSideKinds), 1, 0},
      {"C377 hurting wall, damage 2", 0xC377, true, inside(kSideKinds), 1, 0},
      {"C383 hurting wall, damage $7F", 0xC383, true, inside(kSideKinds), 1, 0},
      {"C716 no contact", 0xC716, true, inside(kSideKinds), 1, 0},
  };
  run_all(cases, 40);
}

// ---- Top points and the first block table ----

TEST_F(Bank04Part08Diff, TopContactAgrees) {
  std::vector<krvtest::Bank04Case> cases = {
      {"C3B3 top-contact dispatcher", 0xC3B3, true, inside(kTopKinds), 1, 0},
      {"C469 open block from below", 0xC469, true, inside(kTopKinds), 1, 0},
      {"C481 ceiling snap", 0xC481, true, inside(kTopKinds), 1, 0},
      {"C496 physics switch from below", 0xC496, true, inside(kTopKinds), 1, 0},
      {"C4B4 kind 17 from below", 0xC4B4, true, inside(kTopKinds), 1, 0},
      {"C4BB hurting ceiling, damage 2", 0xC4BB, true, inside(kTopKinds), 1, 0},
      {"C4C7 hurting ceiling, damage $7F", 0xC4C7, true, inside(kTopKinds), 1, 0},
  };
  run_all(cases, 40);
}

// ---- Bottom points, the second block table and its handlers ----

TEST_F(Bank04Part08Diff, FloorContactAgrees) {
  // The block that reached the deferring floor is one of its own two kinds.
  auto deferring = [](Bank01DiffTest &t, std::mt19937 &r) {
    inside(kFloorKinds)(t, r);
    t.ram(0x0018) = (uint8_t)(pick({57, 58})(r) | (r() & 0xC0));
    t.ram(0x1F2E) = pick({0x00, 0x01, 0x01})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"C4F7 floor dispatcher", 0xC4F7, true, inside(kFloorKinds), 1, 0},
      {"C519 floor dispatch re-entry", 0xC519, true, inside(kFloorKinds), 1, 0},
      {"C5D3 open block", 0xC5D3, true, inside(kFloorKinds), 1, 0},
      {"C5EB flat floor", 0xC5EB, true, inside(kFloorKinds), 1, 0},
      {"C7FF deferring floor", 0xC7FF, true, inside(kFloorKinds), 1, 0},
      {"C7FF deferring floor of kind 57 or 58", 0xC7FF, true, deferring, 1, 0},
  };
  run_all(cases, 64);
}

TEST_F(Bank04Part08Diff, SlopesAgree) {
  std::vector<krvtest::Bank04Case> cases;
  const struct {
    const char *name;
    uint16_t entry;
  } slopes[] = {
      {"C627 rising half slope, lower", 0xC627},  {"C63F rising half slope, upper", 0xC63F},
      {"C6AB falling half slope, lower", 0xC6AB}, {"C6BD falling half slope, upper", 0xC6BD},
      {"C719 rising quarter, base 16", 0xC719},   {"C71D rising quarter, base 12", 0xC71D},
      {"C721 rising quarter, base 8", 0xC721},    {"C725 rising quarter, base 4", 0xC725},
      {"C78D falling quarter, base 12", 0xC78D},  {"C791 falling quarter, base 8", 0xC791},
      {"C795 falling quarter, base 4", 0xC795},   {"C799 falling quarter, base 0", 0xC799},
  };
  for (const auto &s : slopes) cases.push_back({s.name, s.entry, true, inside(kSideKinds), 1, 0});
  run_all(cases, 40);
}

}  // namespace
