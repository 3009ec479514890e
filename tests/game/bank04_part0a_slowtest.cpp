// Native and interpreted runs of the object library of bank 04 $D000-$D7FF agree: the
// damage entries, the camera shake starts, the weighted random record creation and the
// type-$02 small object run natively and in the interpreter on tests/asm/bank04_part0a.s
// (the random step on bank04_part07.s) from the same noisy work RAM, and once more
// stopped by the deadline at each of their blocks in turn and finished by the
// interpreter. The weight rows at $00:B473 are seeded noise.
#include "tests/game/bank01_high_diff.h"
#include "tests/game/bank04_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::pick;

// The routines of other units these reach, as small 65816 stand-ins; the two free-record
// finders search their lists as the real ones do.
const std::initializer_list<krvtest::Bank04Callee> kCallees = {
    {0x04CD6A, {0xE2, 0x30, 0xEE, 0xFB, 0x1E, 0xA9, 0x01, 0x6B}},  // contact damage: $1EFB += 1
    {0x04CE3C, {0x4E, 0x00, 0x00, 0x60}},                          // damage modifier: $0000 >>= 1
    {0x01802B, {0x08, 0x8D, 0xF8, 0x1E, 0x28, 0x6B}},              // request: $1EF8 = A
    {0x018000, {0x08, 0x8D, 0xF9, 0x1E, 0x28, 0x6B}},              // positional sound: $1EF9 = A
    // free record of list 1518: 16 of $30 bytes; Z set and X = the record, else A = 1, X = $1818
    {0x02D83F, {0xC2, 0x30, 0xA2, 0x18, 0x15, 0xBD, 0x00, 0x00, 0xF0, 0x10, 0x8A, 0x18, 0x69, 0x30, 0x00,
                0xAA, 0xE0, 0x18, 0x18, 0x90, 0xF0, 0xE2, 0x20, 0xA9, 0x01, 0x6B, 0xE2, 0x20, 0x6B}},
    // free record of the small list: 40 of $20 bytes; Z set, A = 0, X = the record, else A = 1,
    // X = $1D18
    {0x02D859, {0xC2, 0x30, 0xA2, 0x18, 0x18, 0xBD, 0x00, 0x00, 0xF0, 0x10, 0x8A, 0x18, 0x69, 0x20, 0x00, 0xAA,
                0xE0, 0x18, 0x1D, 0x90, 0xF0, 0xE2, 0x20, 0xA9, 0x01, 0x6B, 0xE2, 0x20, 0xA9, 0x00, 0x6B}},
};

class Bank04Part0aDiff : public krvtest::Bank04DiffTest {
 public:
  Bank04Part0aDiff() : Bank04DiffTest({"bank04_part07", "bank04_part0a"}, kCallees) {
    // 40 weight rows of eight bytes at $00:B473: most rows sum to about 256, some of
    // their weights are 0.
    std::mt19937 fill(36);
    for (uint32_t a = 0x00B473; a < 0x00B473 + 8 * 40; a++)
      rom[krvtest::lorom_offset(a)] = fill() % 4 == 0 ? 0 : (uint8_t)(fill() % 64);
  }
};

// Free and used records in a list: the word +$00 of each is 0 or not; now and then the
// list is full.
void records(Bank01DiffTest &t, std::mt19937 &r, uint16_t base, int count, uint16_t size) {
  const bool full = r() % 5 == 0;
  for (int i = 0; i < count; i++) {
    const uint16_t at = (uint16_t)(base + i * size);
    if (full || r() % 3 != 0)
      t.set_ram_word(at, (uint16_t)(1 + r() % 0xFFFF));
    else
      t.set_ram_word(at, 0);
  }
}

TEST_F(Bank04Part0aDiff, DamageEntriesAgree) {
  auto damage = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.ram(0x09FE) = pick({0x00, 0x02, 0x05, 0x7F, 0x90, 0x0A})(r);
    t.ram(0x09FF) = pick({0x05, 0x85, 0x80, 0x0A, 0x7F, 0x01, 0x00})(r);
    t.ram(0x0A7D) = pick({0x00, 0x80, 0xFF})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"D06F damage by $09FE", 0xD06F, false, damage, 1, 0},
      {"D06F damage by $09FE, 8-bit index", 0xD06F, false, damage, 1, 1},
      {"D06A damage by $09FE, 16-bit A", 0xD06A, false, damage, 0, 1},
      {"D065 hit points only", 0xD065, false, damage, 1, 1},
      {"D062 contact damage", 0xD062, false, damage, 1, 0},
  };
  run_all(cases, 40);
}

TEST_F(Bank04Part0aDiff, CameraShakeStartsAgree) {
  auto shake = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    t.ram(0x1E88) = pick({0x00, 0x01, 0x02, 0x03, 0xFC})(r);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"D577 horizontal shake, fixed", 0xD577, false, shake},
      {"D580 horizontal shake", 0xD580, false, shake},
      {"D599 vertical shake, fixed", 0xD599, false, shake},
      {"D5A2 vertical shake", 0xD5A2, false, shake},
  };
  run_all(cases, 16);
}

TEST_F(Bank04Part0aDiff, WeightedRandomRecordAgrees) {
  auto row = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x80, 0x7E})(r);
    g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | pick({0, 1, 2, 5, 31, 33, 0xFF})(r));
    records(t, r, 0x1518, 16, 0x30);
    g_cpu.d = r() % 6 == 0;  // the weight subtraction follows the decimal flag
  };
  std::vector<krvtest::Bank04Case> cases = {{"D5E5 weighted random record", 0xD5E5, false, row}};
  const struct {
    const char *name;
    uint16_t entry;
  } outcomes[] = {
      {"D60D type 1, sub-type 0", 0xD60D},
      {"D611 type 1, sub-type 1", 0xD611},
      {"D616 type 2, sub-type 0", 0xD616},
      {"D61A type 2, sub-type 2", 0xD61A},
      {"D61F type 4", 0xD61F},
      {"D622 type 5", 0xD622},
      {"D625 nothing", 0xD625},
  };
  for (const auto &o : outcomes) cases.push_back({o.name, o.entry, false, row});
  run_all(cases, 40);
}

TEST_F(Bank04Part0aDiff, SmallObjectsAgree) {
  auto spot = [](Bank01DiffTest &t, std::mt19937 &r) {
    g_cpu.DB = pick({0x00, 0x7E, 0x80})(r);
    records(t, r, 0x1818, 40, 0x20);
  };
  std::vector<krvtest::Bank04Case> cases = {
      {"D6AE small object", 0xD6AE, false, spot, 0, 0},
      {"D6AE small object, 8-bit index", 0xD6AE, false, spot, 0, 1},
      {"D6AE small object, 8-bit A and index", 0xD6AE, false, spot, 1, 1},
      {"D6E0 standard effect", 0xD6E0, false, spot, 1, 0},
      {"D6E0 standard effect, 8-bit index", 0xD6E0, false, spot, 1, 1},
  };
  run_all(cases, 32);
}

}  // namespace
