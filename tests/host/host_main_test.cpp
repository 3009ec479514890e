// The desktop main's own checks: which files can be a cartridge image (and the reason
// a player is given for the rest), and which resume file the program may delete.
#include "host/host_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/digest.h"
#include "host/exe_paths.h"
#include "host/host_args.h"
#include "host/krv_entry.h"
#include "support/test_support.h"

namespace {

void Write(const std::string &path, const std::vector<uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()), (std::streamsize)bytes.size());
}

TEST(HostMain, CartridgeImageCheck) {
  krvtest::ScratchDir dir;
  std::vector<uint8_t> text(40000, 'x');
  std::vector<uint8_t> zip(40000, 0);
  zip[0] = 'P', zip[1] = 'K', zip[2] = 3, zip[3] = 4;
  std::vector<uint8_t> image(0x8000);
  for (size_t i = 0; i < image.size(); i++) image[i] = (uint8_t)(i * 7);
  std::vector<uint8_t> headered(0x8000 + 512, 0xEA);  // a copier header before a 32 KiB image
  Write(dir.file("text.sfc"), text);
  Write(dir.file("game.zip"), zip);
  Write(dir.file("empty.sfc"), {});
  Write(dir.file("small.sfc"), std::vector<uint8_t>(0x7FFF, 0xEA));
  Write(dir.file("image.sfc"), image);
  Write(dir.file("headered.smc"), headered);
  mkdir(dir.file("folder.sfc").c_str(), 0755);
  struct Case {
    const char *name;
    bool usable;
    const char *reason;
  } cases[] = {
      {"missing.sfc", false, "does not exist"},
      {"folder.sfc", false, "folder"},
      {"empty.sfc", false, "empty"},
      {"small.sfc", false, "too small"},
      {"text.sfc", false, "text file"},
      {"game.zip", false, "ZIP archive"},
      {"image.sfc", true, ""},
      {"headered.smc", true, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char why[256] = "";
    EXPECT_EQ(HostCartridgeImageUsable(dir.file(c.name).c_str(), why, sizeof why), c.usable);
    EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << why;
  }
  std::string hello = krvtest::testroms_dir() + "/HelloWorld/HelloWorld.sfc";
  if (krvtest::file_exists(hello)) {
    EXPECT_TRUE(HostCartridgeImageUsable(hello.c_str(), nullptr, 0));
  }
}

TEST(HostMain, OnlyTheProgramsOwnResumeFileIsDeleted) {
  krvtest::ScratchDir dir;
  char cwd[1024];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  mkdir("saves", 0755);
  Write("saves/resume.sav", {1});
  Write("mine.sav", {1});
  EXPECT_TRUE(HostIsOwnResumeFile("saves/resume.sav"));
  EXPECT_TRUE(HostIsOwnResumeFile((dir.path() + "/saves/../saves/resume.sav").c_str()));
  EXPECT_FALSE(HostIsOwnResumeFile("mine.sav"));
  ASSERT_EQ(symlink("../mine.sav", "saves/link.sav"), 0);
  EXPECT_FALSE(HostIsOwnResumeFile("saves/link.sav"));
  EXPECT_FALSE(HostIsOwnResumeFile("saves/none.sav"));
  ASSERT_EQ(chdir(cwd), 0);
}

TEST(HostMain, DescriptorWithoutItsRequiredFieldsIsRefused) {
  DesktopGameDescriptor game = {};
  char arg0[] = "korvane3";
  char *argv[] = {arg0, nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(halyard_desktop_main(&game, 1, argv), 2);
  EXPECT_EQ(halyard_desktop_main(nullptr, 1, argv), 2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("descriptor needs display_name and game_info"), std::string::npos);
}

TEST(HostMain, AModSelectionThatDoesNotValidateEndsTheRunBeforeTheConsole) {
  // The game's descriptor naming a test program as its supported image, and a mods
  // root with an enabled feature that asks for a plugin this program does not have.
  const std::string hello = krvtest::testroms_dir() + "/HelloWorld/HelloWorld.sfc";
  if (!krvtest::file_exists(hello)) GTEST_SKIP() << "no test programs";
  std::vector<uint8_t> image = krvtest::read_file(hello);
  const size_t skip = rom_copier_header_bytes(image.size());
  uint8_t digest[32];
  sha256_compute(image.data() + skip, image.size() - skip, digest);
  char sha[65];
  for (int i = 0; i < 32; i++) std::snprintf(sha + i * 2, 3, "%02x", digest[i]);
  krvtest::ScratchDir dir;
  const std::filesystem::path pkg = std::filesystem::path(dir.path()) / "mods/preloaded/packages/pkg/1";
  std::filesystem::create_directories(pkg);
  std::ofstream(pkg / "manifest.toml") << "format_version = 1\nid = \"pkg\"\nversion = \"1\"\nname = \"P\"\n"
                                          "[[target]]\ngame_id = \"korvane-3-us\"\nrom_sha256 = \""
                                       << sha
                                       << "\"\n[[feature]]\nid = \"f\"\nname = \"F\"\ndefault_enabled = true\n"
                                          "[[plugin]]\nfeature = \"f\"\nid = \"nobody.provides.this\"\n";
  Write(dir.file("config.ini"), {});
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(dir.path().c_str()) != 0 || !std::freopen("stderr.txt", "w", stderr)) _exit(99);
    DesktopGameDescriptor game = *KrvGameDescriptor();
    game.rom_sha256 = sha;
    game.rom_crc32 = nullptr;
    std::string rom = hello;
    char a0[] = "korvane3", a1[] = "--config", a2[] = "config.ini", a3[] = "--rom";
    char *argv[] = {a0, a1, a2, a3, rom.data(), nullptr};
    int rc = halyard_desktop_main(&game, 5, argv);
    std::fflush(stderr);
    _exit(rc);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(dir.file("stderr.txt"));
  std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(err.find("mods: plan rejected: Resolve the highlighted mod conflicts before Play."), std::string::npos)
      << err;
}

TEST(HostMain, LauncherOpensOnlyWhenTheStartUpBranchSaysSo) {
  struct Case {
    const char *name;
    const char *rom, *script, *framedump;
    int paused, launcher, no_launcher;
    const char *video, *no_launcher_env;
    bool skip;
    HostLauncherChoice want;
  } cases[] = {
      {"plain start", nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, false, kHostLauncher},
      {"ROM argument", "k3.sfc", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, false, kHostResolver},
      {"--launcher with a ROM", "k3.sfc", nullptr, nullptr, 0, 1, 0, nullptr, nullptr, true, kHostLauncher},
      {"SkipLauncher", nullptr, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, true, kHostLauncherUnlessRemembered},
      {"--script", nullptr, "s.txt", nullptr, 0, 1, 0, nullptr, nullptr, false, kHostResolver},
      {"--framedump", nullptr, nullptr, "dump", 0, 0, 0, nullptr, nullptr, false, kHostResolver},
      {"--paused", nullptr, nullptr, nullptr, 1, 1, 0, nullptr, nullptr, false, kHostResolver},
      {"dummy video", nullptr, nullptr, nullptr, 0, 1, 0, "dummy", nullptr, false, kHostResolver},
      {"x11 video", nullptr, nullptr, nullptr, 0, 0, 0, "x11", nullptr, false, kHostLauncher},
      {"--no-launcher", nullptr, nullptr, nullptr, 0, 1, 1, nullptr, nullptr, false, kHostResolver},
      {"HALYARD_NO_LAUNCHER", nullptr, nullptr, nullptr, 0, 1, 0, nullptr, "1", false, kHostResolver},
      {"HALYARD_NO_LAUNCHER empty", nullptr, nullptr, nullptr, 0, 0, 0, nullptr, "", false, kHostLauncher},
      {"empty ROM argument", "", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, false, kHostLauncher},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    HostArgs args{};
    args.rom_path = c.rom;
    args.script_path = c.script;
    args.framedump_dir = c.framedump;
    args.paused = c.paused;
    args.launcher = c.launcher;
    args.no_launcher = c.no_launcher;
    EXPECT_EQ(host_launcher_choice(args, c.video, c.no_launcher_env, c.skip), c.want);
  }
}

// Without a writable program folder the start-up looks for config.ini in the working
// folder and above it; a file others can change is never used.
TEST(HostMain, OnlyAConfigFileNobodyElseCanWriteIsAdopted) {
  struct Case {
    const char *name;
    mode_t parent_mode;  // config.ini in the parent of the working folder
    bool here;           // a group-writable config.ini in the working folder too
    const char *expected;
  } const kCases[] = {
      {"own file above is adopted", 0644, false, "Found config.ini in"},
      {"writable by others above is skipped", 0666, false, "is not used"},
      {"writable by others here, own file above", 0644, true, "Found config.ini in"},
      {"writable by others here and above ends the start-up", 0666, true, "Start the game from a folder of your own"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    krvtest::ScratchDir dir;
    std::filesystem::create_directories(dir.file("work"));
    Write(dir.file("config.ini"), {});
    ASSERT_EQ(chmod(dir.file("config.ini").c_str(), c.parent_mode), 0);
    if (c.here) {
      Write(dir.file("work/config.ini"), {});
      ASSERT_EQ(chmod(dir.file("work/config.ini").c_str(), 0664), 0);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (chdir(dir.file("work").c_str()) != 0 || !std::freopen("../out.txt", "w", stdout) ||
          dup2(fileno(stdout), 2) < 0)
        _exit(99);
      // A program folder nobody can write to, and a ROM that does not exist.
      halyard_exe_paths_set_module_path_for_test("/proc/no-such-folder/korvane3");
      setenv("HALYARD_NO_LAUNCHER", "1", 1);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      char a0[] = "korvane3", a1[] = "--rom", a2[] = "missing.sfc";
      char *argv[] = {a0, a1, a2, nullptr};
      int rc = halyard_desktop_main(KrvGameDescriptor(), 3, argv);
      std::fflush(nullptr);
      _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(dir.file("out.txt"));
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    if (c.parent_mode != 0644) {
      EXPECT_EQ(out.find("Found config.ini"), std::string::npos) << out;
    }
  }
}

}  // namespace
