// Tests of the program-module registry: refusals and their messages, look-up by id,
// the ROM check, and selection as the dispatcher's active program.
#include "runtime/program_module.h"

#include <gtest/gtest.h>

#include <string>

#include "base/digest.h"
#include "runtime/common_rtl.h"

namespace {

uint32_t entry_main(CpuState *) { return 0; }
const DispatchEntry kRows[] = {{0x00C123, {nullptr, nullptr, nullptr, entry_main}, 0}};

ProgramModule make_module(const char *id) {
  ProgramModule m{};
  m.id = id;
  m.label = "";
  m.table = kRows;
  m.table_rows = 1;
  return m;
}

TEST(ProgramModuleTest, RegistryRefusesEmptyDuplicateAndOverflowingModules) {
  static ProgramModule first = make_module("pm-test-main");
  static ProgramModule twin = make_module("pm-test-main");
  static ProgramModule nameless = make_module("");
  uint32_t before = snes_program_module_count();
  ASSERT_EQ(snes_program_module_register(&first), 1);

  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_program_module_register(&twin), 0);
  EXPECT_EQ(snes_program_module_register(&nameless), 0);
  EXPECT_EQ(snes_program_module_register(nullptr), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[program-module] duplicate module id 'pm-test-main' -- two generated trees claim the same "
                     "identity; the second is ignored\n"),
            std::string::npos);
  EXPECT_NE(err.find("[program-module] refusing a module with no id\n"), std::string::npos);
  EXPECT_EQ(snes_program_module_find("pm-test-main"), &first);
  EXPECT_EQ(snes_program_module_find(nullptr), nullptr);

  static ProgramModule fill[16];
  static char ids[16][16];
  for (uint32_t i = 0; snes_program_module_count() < 16; i++) {
    snprintf(ids[i], sizeof ids[i], "pm-fill-%u", (unsigned)i);
    fill[i] = make_module(ids[i]);
    ASSERT_EQ(snes_program_module_register(&fill[i]), 1);
  }
  static ProgramModule extra = make_module("pm-test-17th");
  testing::internal::CaptureStderr();
  EXPECT_EQ(snes_program_module_register(&extra), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[program-module] registry full (16); module 'pm-test-17th' dropped\n");
  EXPECT_EQ(snes_program_module_at(before), &first);
  EXPECT_EQ(snes_program_module_at(16), nullptr);
}

TEST(ProgramModuleTest, RomCheckComparesSizeAndDigest) {
  const uint8_t rom[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ProgramModule m = make_module("pm-rom");
  sha256_compute(rom, sizeof rom, m.rom_sha256);
  struct Case {
    const char *name;
    uint32_t rom_size;
    size_t size;
    int want;
  } cases[] = {
      {"size and digest match", 8, 8, 1},
      {"size 0 accepts any size", 0, 8, 1},
      {"other size", 16, 8, 0},
      {"empty image", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    m.rom_size = c.rom_size;
    EXPECT_EQ(snes_program_module_rom_matches(&m, rom, c.size), c.want);
  }
  m.rom_size = 0;
  const uint8_t other[8] = {1, 2, 3, 4, 5, 6, 7, 9};
  EXPECT_EQ(snes_program_module_rom_matches(&m, other, sizeof other), 0);
  EXPECT_EQ(snes_program_module_rom_matches(nullptr, rom, sizeof rom), 0);
}

TEST(ProgramModuleTest, SelectionMakesTheTableActive) {
  static ProgramModule m = make_module("pm-select");
  CpuState cpu{};
  cpu.m = cpu.x = 1;
  snes_program_module_select(&m);
  EXPECT_EQ(snes_program_module_active(), &m);
  EXPECT_EQ(_cpu_dispatch_lookup(&cpu, 0x00C123), entry_main);
  snes_program_module_select(nullptr);
  EXPECT_EQ(snes_program_module_active(), nullptr);
}

}  // namespace
