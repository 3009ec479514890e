// Executable paths: absolute forms, the program's directory and name, the limits
// of the module path, and anchoring the working directory behind a probe file.
#include "host/exe_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/test_support.h"

namespace {

struct ExePathsTest : ::testing::Test {
  void TearDown() override { halyard_exe_paths_set_module_path_for_test(nullptr); }
};

TEST_F(ExePathsTest, AbsolutePaths) {
  char out[64] = "unchanged";
  EXPECT_FALSE(halyard_abspath("", out, sizeof out));
  EXPECT_FALSE(halyard_abspath(nullptr, out, sizeof out));
  EXPECT_STREQ(out, "unchanged");
  EXPECT_TRUE(halyard_abspath("/a/./b/../c//d", out, sizeof out));
  EXPECT_STREQ(out, "/a/c/d");
  EXPECT_FALSE(halyard_abspath("/a/very/long/path/that/does/not/fit/in/sixteen", out, 16));
  EXPECT_STREQ(out, "/a/c/d");
  char cwd[1024];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  char rel[1024];
  EXPECT_TRUE(halyard_abspath("x.sfc", rel, sizeof rel));
  EXPECT_EQ(std::string(rel), std::string(cwd) + "/x.sfc");
}

TEST_F(ExePathsTest, ProgramPathNameAndDirectory) {
  char out[256];
  EXPECT_TRUE(halyard_exe_path(out, sizeof out));  // the real program
  EXPECT_EQ(out[0], '/');

  halyard_exe_paths_set_module_path_for_test("/games/k3/GAME.EXE");
  EXPECT_TRUE(halyard_exe_basename(out, sizeof out));
  EXPECT_STREQ(out, "GAME");
  EXPECT_TRUE(halyard_exe_dir_path("rom.cfg", out, sizeof out));
  EXPECT_STREQ(out, "/games/k3/rom.cfg");
  // A result exactly `size` characters long does not fit.
  EXPECT_FALSE(halyard_exe_dir_path("rom.cfg", out, std::string("/games/k3/rom.cfg").size()));

  halyard_exe_paths_set_module_path_for_test("/games/.exe");
  EXPECT_TRUE(halyard_exe_basename(out, sizeof out));
  EXPECT_STREQ(out, ".exe");
}

TEST_F(ExePathsTest, ModulePathLimits) {
  char out[2048];
  std::string p1023 = "/" + std::string(1012, 'd') + "/prog12345";
  ASSERT_EQ(p1023.size(), 1023u);
  halyard_exe_paths_set_module_path_for_test(p1023.c_str());
  EXPECT_TRUE(halyard_exe_path(out, sizeof out));
  EXPECT_TRUE(halyard_exe_dir_path("x", out, sizeof out));

  std::string p1024 = p1023 + "6";
  halyard_exe_paths_set_module_path_for_test(p1024.c_str());
  EXPECT_FALSE(halyard_exe_path(out, sizeof out));
  EXPECT_FALSE(halyard_exe_dir_path("x", out, sizeof out));  // the "./" fallback is refused
  EXPECT_FALSE(halyard_anchor_to_exe_dir());

  halyard_exe_paths_set_module_path_for_test("prog");  // no directory part
  EXPECT_FALSE(halyard_exe_dir_path("x", out, sizeof out));
}

TEST_F(ExePathsTest, AnchoringMovesToAWritableDirectoryOnly) {
  char before[1024];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  krvtest::ScratchDir dir;

  std::string missing = dir.path() + "/no-such-dir/prog";
  halyard_exe_paths_set_module_path_for_test(missing.c_str());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_anchor_to_exe_dir());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[Launcher] Executable directory '" + dir.path() +
                "/no-such-dir/' is not writable; config and saves stay in the current directory.\n");
  char now[1024];
  ASSERT_NE(getcwd(now, sizeof now), nullptr);
  EXPECT_STREQ(now, before);

  std::string prog = dir.path() + "/prog";
  halyard_exe_paths_set_module_path_for_test(prog.c_str());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(halyard_anchor_to_exe_dir());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Launcher] Config/saves anchored to '" + dir.path() + "/'.\n");
  ASSERT_NE(getcwd(now, sizeof now), nullptr);
  EXPECT_EQ(std::string(now), dir.path());
  EXPECT_FALSE(krvtest::file_exists(dir.file(".halyard_write_probe")));
  ASSERT_EQ(chdir(before), 0);
}

TEST_F(ExePathsTest, PrivateTempFolder) {
  krvtest::ScratchDir base;
  const char *old = std::getenv("TMPDIR");
  std::string saved = old ? old : "";
  setenv("TMPDIR", base.path().c_str(), 1);
  char out[1024];
  ASSERT_TRUE(halyard_private_temp_dir("Korvane3Halyard", out, sizeof out));
  std::string want = base.path() + "/Korvane3Halyard-" + std::to_string(getuid());
  EXPECT_EQ(std::string(out), want);
  struct stat st;
  ASSERT_EQ(stat(out, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(halyard_private_temp_dir("Korvane3Halyard", out, sizeof out));  // already there: fine

  // A folder others can enter, or a link planted under the name, is refused.
  ASSERT_EQ(chmod(want.c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_private_temp_dir("Korvane3Halyard", out, sizeof out));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is not a private folder"), std::string::npos);
  ASSERT_EQ(symlink(base.path().c_str(), (base.path() + "/Planted-" + std::to_string(getuid())).c_str()), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_private_temp_dir("Planted", out, sizeof out));
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(halyard_private_temp_dir("a/b", out, sizeof out));
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace
