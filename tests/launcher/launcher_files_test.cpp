// The file pickers: the extension rule of the open dialogs, the self-test switch, and
// a stand-in dialog program on the PATH that records the arguments it was started with.
#include "launcher/launcher_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

TEST(LauncherFiles, OpenDialogPatternsAcceptByExtension) {
  const char *cue_bin[] = {"*.cue", "*.bin"};
  const char *sfc_any[] = {"*.sfc", "*"};
  const char *bare[] = {"cue", ".cue", "*."};
  const char *gaps[] = {nullptr, "", "*.*"};
  struct Case {
    const char *path;
    const char *const *patterns;
    int count;
    bool want;
  } cases[] = {
      {"/g/Game.CUE", cue_bin, 2, true}, {"/g/game.bin", cue_bin, 2, true},    {"/g/game.cue.bak", cue_bin, 2, false},
      {"/g/game", cue_bin, 2, false},    {"C:\\g.x\\game", cue_bin, 2, false}, {"/g.cue/game", cue_bin, 2, false},
      {"/g/game.cu", cue_bin, 2, false}, {"/g/game.cuex", cue_bin, 2, false},  {"/g/anything.txt", sfc_any, 2, true},
      {"/g/game.cue", bare, 3, false},   {"/g/noext", gaps, 3, true},          {"/g/game.txt", cue_bin, 0, true},
      {"/g/game.txt", nullptr, 2, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(launcher_file_matches_patterns(c.path, c.patterns, c.count), c.want);
  }
}

TEST(LauncherFiles, SelfTestSwitch) {
  struct Case {
    const char *value;
    bool want;
  } cases[] = {{nullptr, false}, {"", false},     {"0", false}, {"false", false},
               {"1", true},      {"FALSE", true}, {"no", true}, {"00", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    EXPECT_EQ(launcher_file_picker_selftest_wanted(c.value), c.want);
  }
}

// A PATH holding only a stand-in "zenity": it appends its arguments (one per line)
// to args.txt and answers with the given path and exit status.
struct FakeDialog {
  LauncherTestDir dir;
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  explicit FakeDialog(const std::string &answer, int status = 0) {
    dir.write("zenity", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + dir.file("args.txt") +
                            "'; done\nprintf '%s\\n' '" + answer + "'\nexit " + std::to_string(status) + "\n");
    chmod(dir.file("zenity").c_str(), 0755);
    setenv("PATH", dir.path.c_str(), 1);
  }
  ~FakeDialog() { setenv("PATH", old_path.c_str(), 1); }
  std::string args() const { return dir.read("args.txt"); }
};

TEST(LauncherFiles, DialogProgramGetsAnArgumentArrayAndItsAnswerIsChecked) {
  const char *patterns[] = {"*.cue", "*.bin"};
  {
    FakeDialog dialog("/discs/Game.CUE");
    EXPECT_TRUE(launcher_native_file_picker_available());
    char out[64] = "old";
    EXPECT_EQ(launcher_try_pick_file("Pick; $(not run) 'quoted'", patterns, 2, "Discs", out, sizeof out), 1);
    EXPECT_STREQ(out, "/discs/Game.CUE");
    EXPECT_EQ(dialog.args(),
              "--file-selection\n--title=Pick; $(not run) 'quoted'\n--file-filter=Discs | *.cue *.bin\n");
  }
  {
    FakeDialog dialog("/discs/game.cue.bak");  // refused: a warning box, then nothing chosen
    char out[64] = "old";
    EXPECT_EQ(launcher_try_pick_file(nullptr, patterns, 2, nullptr, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    std::string args = dialog.args();
    EXPECT_NE(args.find("--warning\n--title=Select file\n--text=That file type is not allowed for this picker.\n"
                        "Please choose a file matching the filter (for PlayStation discs, select the .cue sheet).\n"),
              std::string::npos)
        << args;
  }
  {
    FakeDialog dialog("/saves/new.srm");  // save dialogs do not check extensions
    char out[8];
    EXPECT_EQ(launcher_try_pick_save_file(nullptr, patterns, 2, nullptr, out, sizeof out), 1);
    EXPECT_STREQ(out, "/saves/") << "cut to the buffer";
    EXPECT_EQ(dialog.args(),
              "--file-selection\n--title=Save file\n--save\n--confirm-overwrite\n"
              "--file-filter=Files | *.cue *.bin\n");
  }
  {
    FakeDialog dialog("/some/folder", 1);  // cancelled
    char out[64] = "old";
    EXPECT_EQ(launcher_try_pick_folder(nullptr, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(dialog.args(), "--file-selection\n--title=Select folder\n--directory\n");
    EXPECT_EQ(launcher_try_pick_folder(nullptr, nullptr, 4), -1);
    EXPECT_EQ(launcher_try_pick_file(nullptr, nullptr, 0, nullptr, out, 0), -1);
    EXPECT_FALSE(launcher_pick_folder(nullptr, nullptr, 4));
  }
}

TEST(LauncherFiles, WithoutADialogProgramNothingIsChosen) {
  LauncherTestDir empty;
  std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (empty.path + ":relative/dir:").c_str(), 1);
  char out[16] = "old";
  EXPECT_FALSE(launcher_native_file_picker_available());
  EXPECT_FALSE(launcher_pick_rom(out, sizeof out));
  EXPECT_STREQ(out, "");
  setenv("PATH", old_path.c_str(), 1);
}

}  // namespace
