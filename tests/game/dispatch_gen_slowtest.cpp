// Tests of the dispatch table generator as a program: the table it writes from
// small row files (order, built wrappers, labels) and the row files it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

const char kModule[] =
    "id main\nlabel\nrom_size 0x200000\n"
    "rom_sha256 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n";

struct GenRun {
  int status;
  std::string table;
  std::string errors;
};

void write(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

std::string slurp(const std::string &path) {
  std::vector<uint8_t> b = krvtest::read_file(path);
  return std::string(b.begin(), b.end());
}

// Runs the generator on the given unit files (name -> content) in a scratch folder.
GenRun generate(const krvtest::ScratchDir &dir, const std::vector<std::pair<std::string, std::string>> &units,
                const std::string &module = kModule, const std::string &options = "") {
  std::string gen = std::string(KRV_BUILD_DIR) + "/game/gen/krv_dispatch_gen";
  std::string source = std::string(KRV_SOURCE_DIR) + "/game/gen/dispatch_gen.cpp";
  write(dir.file("module.txt"), module);
  std::string cmd =
      "'" + gen + "' " + options + " '" + dir.file("out.cpp") + "' '" + source + "' '" + dir.file("module.txt") + "'";
  for (const auto &u : units) {
    write(dir.file(u.first), u.second);
    cmd += " '" + dir.file(u.first) + "'";
  }
  cmd += " 2> '" + dir.file("errors.txt") + "'";
  GenRun r;
  r.status = std::system(cmd.c_str());
  r.table = slurp(dir.file("out.cpp"));
  r.errors = slurp(dir.file("errors.txt"));
  return r;
}

TEST(DispatchGen, WritesSortedRowsWithBuiltWrappersOnly) {
  krvtest::ScratchDir dir;
  GenRun r = generate(dir, {{"bank01_part00.rows", "# comment\n01:8000 M1X0=diz_Emulation_RESET_M1X0* M1X1\n"},
                         {"bank00_part03.rows", "00:982F M1X1*\n00:9948 -   # interpreted\n00:9A4B M0X1 M1X1\n"}});
  ASSERT_EQ(r.status, 0) << r.errors;
  size_t a = r.table.find("{0x00982F, {nullptr, nullptr, nullptr, bank_00_982F_M1X1}, 0}");
  size_t b = r.table.find("{0x009948, {nullptr, nullptr, nullptr, nullptr}, 0}");
  size_t c = r.table.find("{0x009A4B, {nullptr, nullptr, nullptr, nullptr}, 0}");
  size_t d = r.table.find("{0x018000, {nullptr, nullptr, diz_Emulation_RESET_M1X0, nullptr}, 0}");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  EXPECT_TRUE(a < b && b < c && c < d);
  EXPECT_NE(r.table.find("uint32_t bank_00_982F_M1X1(CpuState *cpu);"), std::string::npos);
  EXPECT_EQ(r.table.find("bank_01_8000_M1X1"), std::string::npos);  // declared but not built: no reference
  EXPECT_NE(r.table.find("g_dispatch_table_count = 4;"), std::string::npos);
  EXPECT_NE(r.table.find("const uint8_t g_dispatch_declared[] = {\n    8,0,10,12,"), std::string::npos);
}

TEST(DispatchGen, IdentityFollowsTheBuiltWrappers) {
  krvtest::ScratchDir dir;
  std::string before = generate(dir, {{"bank00_part03.rows", "00:982F M1X1\n"}}).table;
  std::string after = generate(dir, {{"bank00_part03.rows", "00:982F M1X1*\n"}}).table;
  // The identity digest is the first string after the ROM digest's bytes.
  auto identity = [](const std::string &t) {
    size_t p = t.find("},\n    \"");
    return p == std::string::npos ? std::string() : t.substr(p + 8, 64);
  };
  ASSERT_EQ(identity(before).size(), 64u);
  EXPECT_NE(identity(before), identity(after));
}

TEST(DispatchGen, RefusesFaultyRowFiles) {
  struct Case {
    const char *name;
    std::vector<std::pair<std::string, std::string>> units;
    const char *message;
  };
  const Case kCases[] = {
      {"unsorted", {{"bank00_part03.rows", "00:9A4B M1X1\n00:982F M1X1\n"}}, "ascending address order"},
      {"outside its window", {{"bank00_part03.rows", "00:A000 M1X1\n"}}, "outside the window"},
      {"not a unit name", {{"bank00_part03b.rows", "00:982F M1X1\n"}}, "file name is not a source unit name"},
      {"listed in two units", {{"bank00_part03.rows", "00:982F M1X1\n"}, {"bank00_v2.rows", "00:982F M1X1\n"}},
       "also listed at"},
      {"unknown width", {{"bank00_part03.rows", "00:982F M2X1\n"}}, "unknown width"},
      {"no width", {{"bank00_part03.rows", "00:982F\n"}}, "names no width"},
      {"dash with widths", {{"bank00_part03.rows", "00:982F - M1X1\n"}}, "must stand alone"},
      {"bad label", {{"bank00_part03.rows", "00:982F M1X1=9lives\n"}}, "not an identifier"},
      {"bad address", {{"bank00_part03.rows", "0:982F M1X1\n"}}, "expected an address"},
      {"same wrapper twice",
       {{"bank00_part03.rows", "00:982F M1X1=shared*\n00:984E M1X1=shared*\n"}},
       "fills two slots"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    krvtest::ScratchDir dir;
    GenRun r = generate(dir, c.units);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("[dispatch_gen]"), std::string::npos);
    EXPECT_TRUE(r.table.empty()) << "nothing is written for faulty rows";
  }
}

TEST(DispatchGen, RefusesAModuleFileWithoutADigest) {
  krvtest::ScratchDir dir;
  GenRun r = generate(dir, {{"bank00_part03.rows", "00:982F M1X1\n"}}, "id main\nrom_sha256 1234\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.errors.find("64 hexadecimal digits"), std::string::npos) << r.errors;
}

TEST(DispatchGen, BuildSettingsNameTheSupportedImage) {
  krvtest::ScratchDir dir;
  const std::string sha(64, 'A');
  GenRun r = generate(dir, {{"bank00_part03.rows", "00:982F M1X1\n"}}, "id main\nrom_size 0x200000\n",
                      "--rom-sha256 " + sha + " --rom-crc32 0BADF00D");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.table.find("{0xAA, 0xAA, 0xAA"), std::string::npos);
  EXPECT_NE(r.table.find("\"" + std::string(64, 'a') + "\",\n    \"0badf00d\",\n};"), std::string::npos) << r.table;
  // Without them (and without a rom_sha256 in the module file) the build names no image.
  r = generate(dir, {{"bank00_part03.rows", "00:982F M1X1\n"}}, "id main\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.table.find(",\n    \"\",\n    \"\",\n};"), std::string::npos) << r.table;
  r = generate(dir, {{"bank00_part03.rows", "00:982F M1X1\n"}}, "id main\n", "--rom-crc32 123");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.errors.find("rom_crc32 must be 8 hexadecimal digits"), std::string::npos) << r.errors;
}

// With --units, each unit whose bodies stand beside its rows gets its header
// (wrappers, aliases, records) and its entry source.
TEST(DispatchGen, WritesTheScaffoldingOfUnitsWithBodies) {
  krvtest::ScratchDir dir;
  write(dir.file("bank00_part00.cpp"), "// bodies\n");
  std::string units = dir.file("gen");
  std::filesystem::create_directories(units + "/game");
  GenRun r = generate(dir,
                      {{"bank00_part00.rows",
                        "yield 00:8000 00:8162\ndeferred 00:8162\n00:8000 M1X1=I_RESET_M1X1*\n"
                        "00:8162 M0X0* M1X0@M0X0* M1X1\n00:8183 -\n00:818A -\nalias 00:818A\n"},
                       {"bank00_part01.rows", "00:8824 M1X1\n"}},
                      kModule, "--units '" + units + "'");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::string header = slurp(units + "/game/bank00_part00.h");
  std::string entries = slurp(units + "/game/bank00_part00_entries.cpp");
  for (const char *want : {"uint32_t I_RESET_M1X1(CpuState *cpu);\n", "uint32_t bank_00_8162_M1X0(CpuState *cpu);\n",
                           "uint32_t I_RESET(CpuState *cpu);\n", "uint32_t bank_00_818A(CpuState *cpu);\n",
                           "inline constexpr RecompRoutine kRoutine008162 = {0x008162, {bank_00_8162_M0X0, nullptr, "
                           "bank_00_8162_M1X0, nullptr}};\n",
                           "inline constexpr RecompRoutine kRoutine008183 = {0x008183, {nullptr, nullptr, nullptr, "
                           "nullptr}};\n"}) {
    SCOPED_TRACE(want);
    EXPECT_NE(header.find(want), std::string::npos) << header;
  }
  EXPECT_EQ(header.find("bank_00_8162_M1X1"), std::string::npos);  // declared, not built
  for (const char *want : {"#include \"game/bank00_part00.h\"\n", "uint32_t body_00_8162_M0X0(CpuState *cpu);\n",
                           "RECOMP_ENTRY_SCHEDULER_YIELD(I_RESET_M1X1, 0x8000, body_00_8000_M1X1)\n",
                           "RECOMP_ENTRY_DEFERRED_SCHEDULER_YIELD(bank_00_8162_M1X0, 0x8162, body_00_8162_M0X0)\n",
                           "RECOMP_ALIAS(I_RESET, kRoutine008000)\n", "RECOMP_ALIAS(bank_00_818A, kRoutine00818A)\n"}) {
    SCOPED_TRACE(want);
    EXPECT_NE(entries.find(want), std::string::npos) << entries;
  }
  EXPECT_EQ(entries.find("body_00_8162_M1X0"), std::string::npos);  // runs the body of M0X0
  EXPECT_EQ(entries.find("bank_00_8183"), std::string::npos);       // a row without variants has no alias
  EXPECT_FALSE(krvtest::file_exists(units + "/game/bank00_part01.h")) << "a unit without bodies has rows only";
}

TEST(DispatchGen, RefusesScaffoldingItCannotName) {
  struct Case {
    const char *name;
    const char *rows;
    const char *message;
  };
  const Case kCases[] = {
      {"yield of no row", "yield 00:8001\n00:8000 M1X1*\n", "which is no row of this file"},
      {"deferred without a built width", "deferred 00:8000\n00:8000 M1X1\n", "has no built wrapper"},
      {"label without its width", "00:8000 M1X1=reset*\n", "does not end in _M1X1"},
      {"labels of two stems", "00:8000 M0X1=a_M0X1* M1X1=b_M1X1*\n", "differ in more than their width"},
      {"unknown body width", "00:8000 M1X1@M2X1*\n", "unknown body width"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    krvtest::ScratchDir dir;
    write(dir.file("bank00_part00.cpp"), "// bodies\n");
    GenRun r = generate(dir, {{"bank00_part00.rows", c.rows}}, kModule, "--units '" + dir.file("gen") + "'");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
  }
  // A built width needs the unit's bodies.
  krvtest::ScratchDir dir;
  GenRun r = generate(dir, {{"bank00_part03.rows", "00:982F M1X1*\n"}}, kModule, "--units '" + dir.file("gen") + "'");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.errors.find("bank00_part03.cpp with the bodies is missing"), std::string::npos) << r.errors;
}

}  // namespace
