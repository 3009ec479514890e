// Tests of battery-RAM files and save paths: root names, slot names, folder
// creation, the crash-safe write and its rotation, reading back after a crash at
// every step of that rotation, the legacy migration and the slot save/load.
#include "runtime/sram_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/snapshot_fixture.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs a test inside a scratch folder, with the default roots, and puts both back.
struct InScratch {
  krvtest::ScratchDir dir;
  fs::path previous = fs::current_path();
  InScratch() {
    fs::current_path(dir.path());
    RtlSetSaveRoot(nullptr);
    RtlSetQuickSaveRoot(nullptr);
    RtlSetCartridgeDigest(nullptr, true);
  }
  ~InScratch() {
    fs::current_path(previous);
    RtlSetSaveRoot(nullptr);
    RtlSetQuickSaveRoot(nullptr);
    RtlSetCartridgeDigest(nullptr, true);
  }
};

void write_file(const std::string &path, const std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  ASSERT_TRUE(f) << path;
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

TEST(SaveRoot, Names) {
  struct Case {
    const char *name;
    const char *given;
    const char *stored;
  } cases[] = {
      {"null", nullptr, "saves"},
      {"empty", "", "saves"},
      {"three trailing slashes", "saves///", "saves"},
      {"mixed separators", "a/b\\/", "a/b"},
      {"a single slash is kept", "/", "/"},
      {"plain", "saves/alt", "saves/alt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RtlSetSaveRoot(c.given);
    EXPECT_STREQ(RtlSaveRoot(), c.stored);
  }
  // A name too long for a path is refused, never cut to a different folder.
  RtlSetSaveRoot("kept");
  std::string long_name(5000, 'x');
  testing::internal::CaptureStderr();
  RtlSetSaveRoot(long_name.c_str());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("too long"), std::string::npos);
  EXPECT_STREQ(RtlSaveRoot(), "kept");
  RtlSetSaveRoot(nullptr);
}

TEST(SaveSlots, FileNames) {
  RtlGameInfo prefixed{}, with_id{}, plain{};
  prefixed.save_prefix = "save";
  prefixed.id = "k3";
  with_id.id = "k3";
  struct Case {
    const char *name;
    const RtlGameInfo *game;
    const char *quick_root;
    int slot;
    const char *path;
  } cases[] = {
      {"prefix, numbered slot", &prefixed, nullptr, 3, "saves/save3.sav"},
      {"prefix, quick slot", &prefixed, nullptr, 12, "saves/savequick.sav"},
      {"prefix, quick slot in its own root", &prefixed, "q", 12, "q/savequick.sav"},
      {"prefix, numbered slot ignores the quick root", &prefixed, "q", 4, "saves/save4.sav"},
      {"id only", &with_id, nullptr, 0, "saves/k3_save0.sav"},
      {"id only, quick", &with_id, nullptr, 12, "saves/k3_quick.sav"},
      {"neither", &plain, nullptr, 11, "saves/save11.sav"},
      {"no game", nullptr, nullptr, 12, "saves/quick.sav"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    g_rtl_game_info = c.game;
    RtlSetQuickSaveRoot(c.quick_root);
    char buf[256];
    EXPECT_EQ(RtlSaveSlotPath(c.slot, buf, sizeof(buf)), (int)strlen(c.path));
    EXPECT_STREQ(buf, c.path);
  }
  g_rtl_game_info = nullptr;
  RtlSetQuickSaveRoot(nullptr);
  char buf[256];
  RtlSramFilePath(buf, sizeof(buf));
  EXPECT_STREQ(buf, "saves/save.srm");
}

TEST(SaveSlots, FoldersAreCreated) {
  InScratch scratch;
  RtlSetSaveRoot("saves/alt");
  RtlSetQuickSaveRoot("quick");
  RtlEnsureSaveDir();
  RtlEnsureSaveDir();  // existing folders are fine
  EXPECT_TRUE(fs::is_directory("saves/alt"));
  EXPECT_TRUE(fs::is_directory("quick"));
}

// ---- The crash-safe write -----------------------------------------------------------------

TEST(SramWrite, PublishesAndRotates) {
  InScratch scratch;
  std::string path = scratch.dir.file("save.srm");
  std::vector<uint8_t> one(2048, 1), two(2048, 2);
  ASSERT_TRUE(RtlWriteSramImage(path.c_str(), one.data(), one.size()));
  EXPECT_EQ(krvtest::read_file(path), one);
  EXPECT_FALSE(fs::exists(path + ".bak"));  // nothing to rotate the first time
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  ASSERT_TRUE(RtlWriteSramImage(path.c_str(), two.data(), two.size()));
  EXPECT_EQ(krvtest::read_file(path), two);
  EXPECT_EQ(krvtest::read_file(path + ".bak"), one);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  std::string empty = scratch.dir.file("empty.srm");
  ASSERT_TRUE(RtlWriteSramImage(empty.c_str(), nullptr, 0));
  EXPECT_TRUE(fs::exists(empty));
  EXPECT_EQ(fs::file_size(empty), 0u);

  EXPECT_FALSE(RtlWriteSramImage(nullptr, one.data(), 1));
  EXPECT_FALSE(RtlWriteSramImage("", one.data(), 1));
  EXPECT_FALSE(RtlWriteSramImage(path.c_str(), nullptr, 1));
}

TEST(SramWrite, FailuresKeepThePreviousFile) {
  InScratch scratch;
  std::string path = scratch.dir.file("save.srm");
  std::vector<uint8_t> old_bytes(64, 7), new_bytes(64, 8);
  ASSERT_TRUE(RtlWriteSramImage(path.c_str(), old_bytes.data(), old_bytes.size()));

  // The temporary file cannot be made (a folder stands in its place).
  fs::create_directory(path + ".tmp");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlWriteSramImage(path.c_str(), new_bytes.data(), new_bytes.size()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to write " + path + ".tmp\n");
  EXPECT_EQ(krvtest::read_file(path), old_bytes);
  fs::remove(path + ".tmp");

  // The rotation fails (the backup name is a folder that cannot be removed).
  fs::create_directories(path + ".bak/inside");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlWriteSramImage(path.c_str(), new_bytes.data(), new_bytes.size()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to rotate " + path + " to " + path + ".bak\n");
  EXPECT_EQ(krvtest::read_file(path), old_bytes);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Every state a crash can leave between the steps of a write, and what is read back.
TEST(SramRead, EveryCrashPointLosesNothing) {
  InScratch scratch;
  krvtest::RomSpec spec;
  spec.type = 0x02;
  spec.ram_exp = 1;
  krvtest::RuntimeConsole rc(krvtest::make_rom(spec));
  ASSERT_EQ(g_sram_size, 2048u);
  RtlEnsureSaveDir();
  const std::string path = "saves/save.srm";
  const std::vector<uint8_t> older(2048, 0x11), old_bytes(2048, 0x22), new_bytes(2048, 0x33);
  const std::vector<uint8_t> cut(1000, 0x44);
  const std::vector<uint8_t> none;
  struct Case {
    const char *name;
    std::vector<uint8_t> main, bak, tmp;  // empty = absent
    bool main_present_but_cut;
    uint8_t expect;
  } cases[] = {
      {"while writing the temporary file", old_bytes, older, cut, false, 0x22},
      {"temporary file complete", old_bytes, older, new_bytes, false, 0x22},
      {"backup removed", old_bytes, none, new_bytes, false, 0x22},
      {"main file rotated into the backup", none, old_bytes, new_bytes, false, 0x22},
      {"published", new_bytes, old_bytes, none, false, 0x33},
      {"main file cut short", none, old_bytes, none, true, 0x22},
      {"first write, not yet published", none, none, new_bytes, false, 0x00},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (const char *suffix : {"", ".bak", ".tmp"}) fs::remove(path + suffix);
    if (!c.main.empty()) write_file(path, c.main);
    if (c.main_present_but_cut) write_file(path, cut);
    if (!c.bak.empty()) write_file(path + ".bak", c.bak);
    if (!c.tmp.empty()) write_file(path + ".tmp", c.tmp);
    memset(g_sram, 0, g_sram_size);
    testing::internal::CaptureStderr();
    RtlReadSram();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_sram[0], c.expect);
    EXPECT_EQ(g_sram[2047], c.expect);
  }
}

TEST(SramRead, WrittenOnExitAndReadOnTheNextStart) {
  InScratch scratch;
  krvtest::RomSpec spec;
  spec.type = 0x02;
  spec.ram_exp = 3;  // 8 KiB
  {
    krvtest::RuntimeConsole first(krvtest::make_rom(spec));
    RtlReadSram();  // no file yet: the RAM stays as it is
    EXPECT_EQ(g_sram[10], 0);
    g_sram[10] = 0x5A;
    g_sram[8191] = 0xA5;
    ASSERT_TRUE(RtlWriteSram());
  }
  krvtest::RuntimeConsole second(krvtest::make_rom(spec));
  RtlReadSram();
  EXPECT_EQ(g_sram[10], 0x5A);
  EXPECT_EQ(g_sram[8191], 0xA5);

  // A short file with no backup of the right size is another cartridge's: not read.
  fs::remove("saves/save.srm.bak");
  write_file("saves/save.srm", std::vector<uint8_t>(4, 0x77));
  testing::internal::CaptureStderr();
  RtlReadSram();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("holds 4 bytes"), std::string::npos);
  EXPECT_EQ(g_sram[3], 0x00);
  EXPECT_EQ(g_sram[10], 0x5A);
}

// One save.srm served every cartridge: a cartridge with another battery-RAM size read
// the start of it and wrote back its own size. Such a file is never cut or replaced;
// the cartridge runs with a file of its own, named after its digest, as does every
// image that is not the supported game.
TEST(SramRead, ASaveOfAnotherSizeIsKeptAndTheCartridgeUsesItsOwnFile) {
  const uint8_t digest[32] = {0xAB, 0xCD};
  const std::string own = "saves/abcd" + std::string(60, '0') + ".srm";
  struct Case {
    const char *name;
    int ram_exp;      // the cartridge's battery RAM: 1 KiB << ram_exp
    size_t existing;  // bytes of the save.srm already there (0: none)
    bool has_digest;
    bool supported;    // the image is the supported game
    const char *used;  // the file the cartridge reads and writes; null: none
  } cases[] = {
      {"smaller cartridge, game's 8 KiB save", 1, 8192, true, true, nullptr},
      {"larger cartridge, 2 KiB save", 3, 2048, true, true, nullptr},
      {"another image, game's save", 3, 8192, true, false, nullptr},
      {"another image, no save yet", 1, 0, true, false, nullptr},
      {"longer save and no digest", 1, 8192, false, true, ""},
      {"right size", 3, 8192, true, true, "saves/save.srm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    InScratch scratch;
    fs::create_directory("saves");
    const std::vector<uint8_t> game(c.existing, 0x5A);
    if (c.existing) {
      write_file("saves/save.srm", game);
      write_file("saves/save.srm.bak", game);
    }
    krvtest::RomSpec spec;
    spec.type = 0x02;
    spec.ram_exp = (uint8_t)c.ram_exp;
    for (int run = 0; run < 2; run++) {
      krvtest::RuntimeConsole rc(krvtest::make_rom(spec));
      if (c.has_digest) RtlSetCartridgeDigest(digest, c.supported);
      testing::internal::CaptureStderr();
      RtlReadSram();
      std::string err = testing::internal::GetCapturedStderr();
      if (run == 0 && c.existing && c.existing != g_sram_size)
        EXPECT_NE(err.find("it is kept as it is"), std::string::npos);
      std::string used = c.used ? c.used : own;
      if (run == 1 && !used.empty()) EXPECT_EQ(g_sram[0], 0x10);  // the first run's write came back
      g_sram[0] = (uint8_t)(0x10 + run);
      testing::internal::CaptureStderr();
      bool wrote = RtlWriteSram();
      testing::internal::GetCapturedStderr();
      EXPECT_EQ(wrote, !used.empty());
      if (!used.empty()) EXPECT_EQ(krvtest::read_file(used).size(), g_sram_size);
    }
    if (c.used && std::string(c.used) == "saves/save.srm") continue;
    // The save of another size, and its backup, are exactly as they were.
    EXPECT_EQ(krvtest::read_file("saves/save.srm"), game);
    EXPECT_EQ(krvtest::read_file("saves/save.srm.bak"), game);
  }
}

TEST(SramRead, NoBatteryRamWritesNothing) {
  InScratch scratch;
  krvtest::RuntimeConsole rc;  // the Cx4 cartridge has none
  EXPECT_TRUE(RtlWriteSram());
  EXPECT_FALSE(fs::exists("saves/save.srm"));
  RtlReadSram();
}

TEST(SramRead, LegacyFileIsMigratedOnce) {
  InScratch scratch;
  krvtest::RomSpec spec;
  spec.type = 0x02;
  spec.ram_exp = 1;
  krvtest::RuntimeConsole rc(krvtest::make_rom(spec));
  RtlGameInfo g{};
  g.id = "k3";
  g_rtl_game_info = &g;
  fs::create_directory("saves");
  write_file("saves/k3.srm", std::vector<uint8_t>(2048, 0x66));
  testing::internal::CaptureStderr();
  RtlReadSram();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[saves] migrated legacy saves/k3.srm -> saves/save.srm\n");
  EXPECT_EQ(g_sram[100], 0x66);
  EXPECT_TRUE(fs::exists("saves/k3.srm"));  // the legacy file stays

  write_file("saves/k3.srm", std::vector<uint8_t>(2048, 0x67));
  testing::internal::CaptureStderr();
  RtlReadSram();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g_sram[100], 0x66);

  // Only the default root migrates.
  fs::remove("saves/save.srm");
  RtlSetSaveRoot("elsewhere");
  RtlMigrateLegacySram("k3");
  EXPECT_FALSE(fs::exists("saves/save.srm"));
}

TEST(SaveSlots, SaveAndLoadASlot) {
  InScratch scratch;
  krvtest::RuntimeConsole rc;
  RtlGameInfo g{};
  g.save_prefix = "save";
  g_rtl_game_info = &g;
  krvtest::stir_console(rc.snes(), 9);
  std::vector<uint8_t> saved = krvtest::snapshot_bytes();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(RtlSaveLoad(1, 3));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** Saving slot 3: saves/save3.sav\n");
  EXPECT_EQ(krvtest::read_file("saves/save3.sav"), saved);
  krvtest::stir_console(rc.snes(), 10);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(RtlSaveLoad(0, 3));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "*** Loading slot 3: saves/save3.sav\n");
  EXPECT_EQ(krvtest::snapshot_bytes(), saved);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(RtlSaveLoad(0, 7));  // an empty slot
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
}

}  // namespace
