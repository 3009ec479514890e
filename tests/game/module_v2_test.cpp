// Tests of the game's program module: the shape of the declared dispatch table
// (rows, order, banks, declared widths), the module record and its registration,
// and lookups through the engine's dispatch functions on the generated rows.
#include "game/module_v2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/digest.h"
#include "runtime/cpu_state.h"
#include "support/test_support.h"

// Dispatch services of the engine (declared by the engine's own header once it lands).
void cpu_select_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *guards,
                        uint32_t guard_count);
RecompEntryFn _cpu_dispatch_lookup(CpuState *cpu, uint32_t pc24);
int cpu_dispatch_has_entry(CpuState *cpu, uint32_t pc24);

namespace {

enum : uint8_t { M0X0 = 1, M0X1 = 2, M1X0 = 4, M1X1 = 8 };

// The original tree has one more row without entries in each of banks $04 and
// $3C whose addresses are not known yet; the counts below leave them out.
struct BankShape {
  uint32_t bank, rows, empty, unlocated;
};
const BankShape kBanks[] = {
    {0x00, 730, 148, 0}, {0x01, 670, 6, 0}, {0x02, 278, 7, 0}, {0x03, 599, 17, 0}, {0x04, 674, 2, 1},
    {0x05, 543, 18, 0},  {0x07, 773, 7, 0}, {0x08, 507, 4, 0}, {0x13, 413, 0, 0}, {0x32, 44, 0, 0},
    {0x39, 276, 1, 0},   {0x3A, 12, 0, 0},  {0x3C, 333, 5, 1}, {0x3D, 53, 0, 0},  {0x3F, 116, 0, 0},
};
constexpr uint32_t kUnlocatedRows = 2;

uint32_t row_count_in(uint32_t lo, uint32_t hi, uint32_t *empty) {
  uint32_t n = 0;
  *empty = 0;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) {
    uint32_t pc = g_dispatch_table[i].pc24;
    if (pc < lo || pc > hi) continue;
    n++;
    if (!g_dispatch_declared[i]) ++*empty;
  }
  return n;
}

std::map<uint8_t, uint32_t> combinations(uint32_t lo, uint32_t hi) {
  std::map<uint8_t, uint32_t> c;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++)
    if (g_dispatch_table[i].pc24 >= lo && g_dispatch_table[i].pc24 <= hi) c[g_dispatch_declared[i]]++;
  return c;
}

TEST(ModuleTable, RowsAscendWithinTheGameBanks) {
  ASSERT_EQ(g_dispatch_table_count, 6021u - kUnlocatedRows);
  EXPECT_EQ(g_dispatch_table[0].pc24, 0x001FF3u);
  EXPECT_EQ(g_dispatch_table[1].pc24, 0x001FF7u);
  EXPECT_EQ(g_dispatch_declared[0], 0);
  EXPECT_EQ(g_dispatch_declared[1], 0);
  EXPECT_EQ(g_dispatch_table[g_dispatch_table_count - 1].pc24, 0x3FF16Au);
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) {
    const DispatchEntry &e = g_dispatch_table[i];
    SCOPED_TRACE(i);
    if (i) {
      ASSERT_LT(g_dispatch_table[i - 1].pc24, e.pc24);
    }
    uint32_t bank = e.pc24 >> 16;
    EXPECT_TRUE(bank < 0x7E) << "row in bank " << bank;
    EXPECT_EQ(e.inline_arg_bytes, 0);
    for (int s = 0; s < 4; s++) {  // a built wrapper only fills a declared slot
      if (e.entries[s]) {
        EXPECT_TRUE(g_dispatch_declared[i] >> s & 1);
      }
    }
  }
  uint32_t empty = 0;
  EXPECT_EQ(row_count_in(0x000000, 0x00FFFF, &empty), 730u);
  int last00 = -1;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++)
    if (g_dispatch_table[i].pc24 <= 0x00FFFF) last00 = (int)i;
  EXPECT_EQ(g_dispatch_table[last00].pc24, 0x00FD1Fu);
}

TEST(ModuleTable, RowsPerBank) {
  uint32_t total = 0, total_empty = 0;
  for (const BankShape &b : kBanks) {
    SCOPED_TRACE(b.bank);
    uint32_t empty = 0;
    uint32_t rows = row_count_in(b.bank << 16, b.bank << 16 | 0xFFFF, &empty);
    EXPECT_EQ(rows, b.rows - b.unlocated);
    EXPECT_EQ(empty, b.empty - b.unlocated);
    total += rows;
    total_empty += empty;
  }
  EXPECT_EQ(total, g_dispatch_table_count);  // no row outside the listed banks
  EXPECT_EQ(total_empty, 215u - kUnlocatedRows);
}

TEST(ModuleTable, DeclaredSlotCombinations) {
  struct Case {
    uint8_t widths;
    uint32_t rows;
  };
  const Case kCases[] = {
      {M1X1, 5347},
      {0, 215 - kUnlocatedRows},
      {M1X0, 132},
      {M0X1, 129},
      {M1X0 | M1X1, 64},
      {M0X0, 47},
      {M0X1 | M1X1, 36},
      {M0X0 | M0X1 | M1X0 | M1X1, 12},
      {M0X1 | M1X0 | M1X1, 9},
      {M0X0 | M1X0 | M1X1, 8},
      {M0X0 | M0X1 | M1X1, 7},
      {M0X0 | M1X1, 7},
      {M0X0 | M1X0, 4},
      {M0X0 | M0X1, 2},
      {M0X1 | M1X0, 1},
      {M0X0 | M0X1 | M1X0, 1},
  };
  std::map<uint8_t, uint32_t> got = combinations(0, 0xFFFFFF);
  uint32_t slots = 0;
  for (const Case &c : kCases) {
    SCOPED_TRACE(testing::Message() << "widths " << int(c.widths));
    EXPECT_EQ(got[c.widths], c.rows);
    slots += c.rows * __builtin_popcount(c.widths);
    got.erase(c.widths);
  }
  EXPECT_TRUE(got.empty()) << "a combination that the table should not have";
  uint32_t declared = 0;
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) declared += __builtin_popcount(g_dispatch_declared[i]);
  EXPECT_EQ(declared, 6006u);
  EXPECT_EQ(slots, 6006u);
}

TEST(ModuleTable, BankZeroMiddleStretch) {
  uint32_t empty = 0;
  EXPECT_EQ(row_count_in(0x009800, 0x00CFFF, &empty), 196u);
  EXPECT_EQ(empty, 67u);
  std::map<uint8_t, uint32_t> c = combinations(0x009800, 0x00CFFF);
  EXPECT_EQ(c[M1X1], 103u);
  EXPECT_EQ(c[M0X0], 15u);
  EXPECT_EQ(c[M0X1], 4u);
  EXPECT_EQ(c[M1X0], 3u);
  EXPECT_EQ(c[M0X1 | M1X1], 3u);
  EXPECT_EQ(c[M0X1 | M1X0], 1u);
  EXPECT_EQ(g_dispatch_declared[dispatch_row_index(0x00B711)], M0X1 | M1X0);
  EXPECT_EQ(g_dispatch_declared[dispatch_row_index(0x00982F)], M1X1);
}

TEST(ModuleTable, EveryRowLiesInItsUnit) {
  for (uint32_t i = 0; i < g_dispatch_table_count; i++) {
    const DispatchUnit &u = g_dispatch_units[g_dispatch_row_unit[i]];
    SCOPED_TRACE(u.name);
    EXPECT_GE(g_dispatch_table[i].pc24, u.lo);
    EXPECT_LE(g_dispatch_table[i].pc24, u.hi);
  }
}

TEST(ModuleTable, WrappersWithTheGameLabels) {
  struct Case {
    const char *file;
    const char *line;
  };
  const Case kCases[] = {
      {"bank00/bank00_part00.rows", "00:8000 M1X1=I_RESET_M1X1"},
      {"bank01/bank01_part00.rows", "01:8000 M1X0=diz_Emulation_RESET_M1X0 M1X1=diz_Emulation_RESET_M1X1"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes = krvtest::read_file(std::string(KRV_SOURCE_DIR) + "/game/" + c.file);
    std::string text;
    for (uint8_t b : bytes)
      if (b != '*') text += (char)b;  // built or not, the labels stand
    EXPECT_NE(text.find(std::string("\n") + c.line + "\n"), std::string::npos);
  }
}

bool is_hex64(const char *s) {
  if (!s || std::strlen(s) != 64) return false;
  for (const char *p = s; *p; p++)
    if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f'))) return false;
  return true;
}

TEST(ModuleRecord, RegisteredBeforeMain) {
  ProgramModule *m = snes_program_module_find("main");
  ASSERT_EQ(m, &g_program_module);
  EXPECT_STREQ(m->label, "");
  EXPECT_EQ(m->table, g_dispatch_table);
  EXPECT_EQ(m->table_rows, g_dispatch_table_count);
  EXPECT_EQ(m->guards, g_ram_routine_guards);
  ASSERT_EQ(m->guard_count, 1u);
  EXPECT_EQ(g_ram_routine_guards[0].pc24, 0xFFFFFFFFu);
  EXPECT_EQ(g_ram_routine_guards[0].length, 0u);
  EXPECT_EQ(g_ram_routine_guards[0].fnv, 0u);
  EXPECT_EQ(m->rom_size, 0x200000u);
  EXPECT_TRUE(is_hex64(m->identity));
  EXPECT_TRUE(is_hex64(m->build));
  EXPECT_STRNE(m->identity, m->build);
  // A second tree claiming the same id is refused and the first stays.
  ProgramModule twin = *m;
  EXPECT_EQ(snes_program_module_register(&twin), 0);
  EXPECT_EQ(snes_program_module_find("main"), &g_program_module);
}

TEST(ModuleRecord, RomOfAnotherDigestOrSizeIsRefused) {
  std::vector<uint8_t> image(0x200000, 0xA5);
  EXPECT_EQ(snes_program_module_rom_matches(&g_program_module, image.data(), image.size()), 0);
  image.resize(0x100000);
  EXPECT_EQ(snes_program_module_rom_matches(&g_program_module, image.data(), image.size()), 0);
}

// The build names the supported image by its digests; a record named at run time
// with a synthetic image's digests runs translated code for that image alone, and a
// record that names none runs every image in the interpreter and says so once.
TEST(ModuleRecord, SupportedImageFromItsDigests) {
  std::vector<uint8_t> image(0x200000);
  for (size_t i = 0; i < image.size(); i++) image[i] = (uint8_t)(i * 7 + (i >> 11));
  uint8_t sha[32];
  sha256_compute(image.data(), image.size(), sha);
  char sha_hex[65], crc_hex[9];
  for (int i = 0; i < 32; i++) std::snprintf(sha_hex + 2 * i, 3, "%02X", sha[i]);
  std::snprintf(crc_hex, sizeof crc_hex, "%08X", crc32_compute(image.data(), image.size()));
  std::vector<uint8_t> other = image;
  other[0x7FDC] ^= 1;

  ProgramModule m = g_program_module;
  m.id = "main-digests";
  ASSERT_EQ(snes_program_module_set_rom(&m, sha_hex, crc_hex), 1);
  EXPECT_EQ(snes_program_module_names_rom(&m), 1);
  EXPECT_EQ(m.rom_crc32, crc32_compute(image.data(), image.size()));
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_program_module_select_for_rom(&m, image.data(), image.size()), 1);
  EXPECT_EQ(snes_program_module_active(), &m);
  EXPECT_EQ(snes_program_module_select_for_rom(&m, other.data(), other.size()), 0);
  EXPECT_EQ(snes_program_module_active(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // a named image is no news

  struct Case {
    const char *name, *sha256, *crc32;
    int result;
  };
  const Case kNone[] = {
      {"empty", "", "", 1},
      {"null", nullptr, nullptr, 1},
      {"short digest", "1234", crc_hex, 0},
      {"SHA-256 without CRC-32", sha_hex, "", 0},
      {"not hex", sha_hex, "0000000G", 0},
  };
  for (const Case &c : kNone) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(snes_program_module_set_rom(&m, c.sha256, c.crc32), c.result);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.empty(), c.result == 1) << err;
    EXPECT_EQ(snes_program_module_names_rom(&m), 0);
    EXPECT_EQ(snes_program_module_rom_matches(&m, image.data(), image.size()), 0);
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_program_module_select_for_rom(&m, image.data(), image.size()), 0);
  EXPECT_EQ(snes_program_module_select_for_rom(&m, image.data(), image.size()), 0);
  std::string err = testing::internal::GetCapturedStderr();
  const std::string kOff = "[program-module] translated code is off: this build names no supported image";
  EXPECT_EQ(err.find(kOff), 0u) << err;
  EXPECT_EQ(err.find(kOff, 1), std::string::npos) << "said once";
  EXPECT_EQ(snes_program_module_active(), nullptr);
  cpu_select_program(nullptr, 0, nullptr, 0);

  // The built-in record carries what the build settings name (nothing by default).
  EXPECT_EQ(snes_program_module_names_rom(&g_program_module), g_module_identity.rom_sha256_hex[0] != 0);
}

// Lookups go through the engine on a copy of the generated rows whose declared
// slots hold a probe wrapper, so the search over the real row order is exercised.
uint32_t probe(CpuState *) { return 0; }

class ModuleLookup : public testing::Test {
 protected:
  void SetUp() override {
    rows_.assign(g_dispatch_table, g_dispatch_table + g_dispatch_table_count);
    for (uint32_t i = 0; i < rows_.size(); i++)
      for (int s = 0; s < 4; s++)
        if (g_dispatch_declared[i] >> s & 1) rows_[i].entries[s] = probe;
    for (int s = 0; s < 4; s++) {  // the first row has no entries of its own
      rows_.front().entries[s] = probe;
      rows_.back().entries[s] = probe;
    }
    cpu_select_program(rows_.data(), (uint32_t)rows_.size(), g_ram_routine_guards, g_ram_routine_guard_count);
    std::memset(&cpu_, 0, sizeof cpu_);
    cpu_.m = 1;
    cpu_.x = 1;
  }
  void TearDown() override { cpu_select_program(nullptr, 0, nullptr, 0); }

  std::vector<DispatchEntry> rows_;
  CpuState cpu_;
};

TEST_F(ModuleLookup, FirstLastBetweenAndMirror) {
  struct Case {
    const char *name;
    uint32_t pc24;
    bool found;
  };
  const Case kCases[] = {
      {"first row", 0x001FF3, true},   {"last row", 0x3FF16A, true},   {"between rows", 0x009830, false},
      {"before the table", 0x000000, false}, {"after the table", 0x3FFFFF, false},
      {"mirror bank $80", 0x80982F, true}, {"mirror of a gap", 0x809830, false},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cpu_dispatch_has_entry(&cpu_, c.pc24), c.found ? 1 : 0);
  }
  EXPECT_EQ(_cpu_dispatch_lookup(&cpu_, 0x00982F), probe);
  EXPECT_EQ(_cpu_dispatch_lookup(&cpu_, 0x80982F), nullptr);  // the mirror rule is not part of the plain search
}

TEST_F(ModuleLookup, EveryDeclaredWidthIsFoundAndNoOther) {
  for (uint32_t i = 1; i + 1 < rows_.size(); i++) {
    SCOPED_TRACE(testing::Message() << std::hex << rows_[i].pc24);
    for (int s = 0; s < 4; s++) {
      cpu_.m = (uint8_t)(s >> 1);
      cpu_.x = (uint8_t)(s & 1);
      bool declared = g_dispatch_declared[i] >> s & 1;
      ASSERT_EQ(_cpu_dispatch_lookup(&cpu_, rows_[i].pc24) != nullptr, declared) << "width " << s;
    }
  }
}

TEST(ModuleTable, RowIndexOfTheGameCode) {
  EXPECT_EQ(dispatch_row_index(0x001FF3), 0);
  EXPECT_EQ(dispatch_row_index(0x3FF16A), (int)g_dispatch_table_count - 1);
  EXPECT_EQ(dispatch_row_index(0x009830), -1);
  EXPECT_EQ(dispatch_row_index(0x80982F), -1);
}

}  // namespace
