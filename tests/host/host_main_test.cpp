// The desktop main's own checks: which files can be a cartridge image (and the reason
// a player is given for the rest), and which resume file the program may delete.
#include "host/host_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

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

}  // namespace
