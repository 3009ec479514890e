// The built-in file browser without drawing: the pattern filter and the listing's
// order, Up and Home, the starting folder of a request, the action button's rules
// (an existing fitting file, the overwrite confirmation of a save) and the callback
// that ends a request.
#include "launcher/launcher_browser.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "launcher_test_dir.h"

namespace {

struct Answer {
  bool called = false;
  std::string path;
  bool null = false;
};

PickRequest Request(int kind, Answer *a, std::vector<std::string> patterns = {}) {
  PickRequest r;
  r.kind = kind;
  r.patterns = std::move(patterns);
  r.on_pick = [a](const char *p) {
    a->called = true;
    a->null = !p;
    if (p) a->path = p;
  };
  return r;
}

TEST(LauncherBrowser, PatternsFitByTailIgnoringCase) {
  std::vector<std::string> roms = {"*.sfc", "*.smc"};
  struct Case {
    std::vector<std::string> patterns;
    const char *path;
    bool fits;
  } cases[] = {
      {roms, "/x/GAME.SFC", true},
      {roms, "/x/game.sfc.bak", false},
      {roms, "/x.sfc/readme", false},
      {{}, "/x/anything", true},
      {{"*"}, "/x/a", true},
      {{"*.*"}, "/x/noext", true},
      {{"*.tar.gz"}, "/x/a.tar.gz", true},
      {{"game.sfc"}, "/x/GAME.sfc", true},
      {{"game.sfc"}, "/x/my.game.sfc", false},
      {{"*.s?c"}, "/x/a.sfc", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(builtin_picker_matches(c.patterns, c.path), c.fits);
  }
}

TEST(LauncherBrowser, ListsFoldersFirstAndFittingFilesByName) {
  LauncherTestDir dir;
  dir.write("b.SFC", "x");
  dir.write("A.sfc", "x");
  dir.write("notes.txt", "x");
  mkdir(dir.file("zeta").c_str(), 0755);
  symlink(dir.file("zeta").c_str(), dir.file("link").c_str());
  symlink(dir.file("gone").c_str(), dir.file("dangling.sfc").c_str());
  Answer a;
  PickRequest r = Request(0, &a, {"*.sfc"});
  r.start_path = dir.path;
  open_builtin_picker(nullptr, std::move(r));
  std::vector<PickerEntry> list;
  ASSERT_TRUE(builtin_picker_list(&list));
  std::vector<std::string> names;
  for (const PickerEntry &e : list) names.push_back(e.path.substr(dir.path.size() + 1) + (e.is_dir ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"link/", "zeta/", "A.sfc", "b.SFC"}));
  builtin_picker_finish(nullptr);
  EXPECT_TRUE(a.called && a.null);
  EXPECT_FALSE(g_picker.open);
}

TEST(LauncherBrowser, UpAndHome) {
  LauncherTestDir dir;
  std::string home = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", dir.path.c_str(), 1);
  Answer a;
  open_builtin_picker(nullptr, Request(0, &a));
  EXPECT_EQ(std::string(g_picker.folder_text), dir.path);  // no start path: HOME
  struct Case {
    const char *folder, *after_up;
  } cases[] = {{"/a/b", "/a"}, {"/a", "/"}, {"/", "/"}, {"/a/b/", "/a/b"}, {"single", "single"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    std::snprintf(g_picker.folder_text, sizeof g_picker.folder_text, "%s", c.folder);
    std::snprintf(g_picker.file_text, sizeof g_picker.file_text, "kept?");
    builtin_picker_up();
    EXPECT_STREQ(g_picker.folder_text, c.after_up);
    EXPECT_EQ(g_picker.file_text[0] == '\0', std::string(c.folder) != "single");
  }
  std::snprintf(g_picker.message, sizeof g_picker.message, "old");
  builtin_picker_home();
  EXPECT_EQ(std::string(g_picker.folder_text), dir.path);
  EXPECT_STREQ(g_picker.message, "");
  unsetenv("HOME");
  builtin_picker_up();
  builtin_picker_home();  // without HOME nothing happens
  EXPECT_EQ(std::string(g_picker.folder_text), dir.path.substr(0, dir.path.rfind('/')));
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
  builtin_picker_finish(nullptr);
}

TEST(LauncherBrowser, StartPathFileIsSelectedInItsFolder) {
  LauncherTestDir dir;
  dir.write("game.sfc", "x");
  for (int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    Answer a;
    PickRequest r = Request(kind, &a);
    r.start_path = dir.file("game.sfc");
    open_builtin_picker(nullptr, std::move(r));
    EXPECT_EQ(std::string(g_picker.folder_text), dir.path);
    EXPECT_EQ(std::string(g_picker.file_text), kind == 2 ? "" : dir.file("game.sfc"));
    EXPECT_STREQ(g_picker.title, kind == 2 ? "Select folder" : "Select file");
    builtin_picker_finish(nullptr);
  }
}

TEST(LauncherBrowser, OpenAcceptsOnlyAnExistingFittingFile) {
  LauncherTestDir dir;
  dir.write("game.sfc", "x");
  dir.write("notes.txt", "x");
  Answer a;
  PickRequest r = Request(0, &a, {"*.sfc"});
  r.description = "SNES ROM";
  r.start_path = dir.path;
  open_builtin_picker(nullptr, std::move(r));
  builtin_picker_choose({dir.file("notes.txt"), false});
  builtin_picker_action(false);
  EXPECT_FALSE(a.called);
  EXPECT_STREQ(g_picker.message, "Select an existing file matching: SNES ROM");
  builtin_picker_choose({dir.file("game.sfc"), false});
  EXPECT_STREQ(g_picker.message, "");
  builtin_picker_action(false);
  EXPECT_TRUE(a.called);
  EXPECT_EQ(a.path, dir.file("game.sfc"));
  EXPECT_FALSE(g_picker.open);
}

TEST(LauncherBrowser, SaveAsksBeforeOverwriting) {
  LauncherTestDir dir;
  dir.write("card.mcd", "x");
  Answer a;
  PickRequest r = Request(1, &a);
  r.start_path = dir.path;
  open_builtin_picker(nullptr, std::move(r));
  EXPECT_STREQ(builtin_picker_action_label(), "Save here");
  builtin_picker_action(false);
  EXPECT_STREQ(g_picker.message, "Type a file name to save as.");
  std::snprintf(g_picker.file_text, sizeof g_picker.file_text, "card.mcd");
  builtin_picker_action(false);
  EXPECT_FALSE(a.called);
  EXPECT_TRUE(g_picker.overwrite_armed);
  EXPECT_STREQ(g_picker.message, "That file already exists. Press Overwrite to replace it.");
  EXPECT_STREQ(builtin_picker_action_label(), "Overwrite");
  builtin_picker_action(false);
  EXPECT_TRUE(a.called);
  EXPECT_EQ(a.path, dir.file("card.mcd"));

  Answer b;
  r = Request(1, &b);
  r.start_path = dir.path;
  open_builtin_picker(nullptr, std::move(r));
  std::snprintf(g_picker.file_text, sizeof g_picker.file_text, "missing/new.mcd");
  builtin_picker_action(false);
  EXPECT_STREQ(g_picker.message, "That folder does not exist.");
  std::snprintf(g_picker.file_text, sizeof g_picker.file_text, "new.mcd");
  builtin_picker_action(false);
  EXPECT_EQ(b.path, dir.file("new.mcd"));
}

TEST(LauncherBrowser, FolderKindReturnsTheFolderAndASecondRequestDropsTheFirst) {
  LauncherTestDir dir;
  Answer first, second;
  open_builtin_picker(nullptr, Request(2, &first));
  PickRequest r = Request(2, &second);
  r.start_path = dir.path;
  open_builtin_picker(nullptr, std::move(r));
  std::snprintf(g_picker.folder_text, sizeof g_picker.folder_text, "%s", dir.file("nope").c_str());
  builtin_picker_action(false);
  EXPECT_STREQ(g_picker.message, "Open an existing folder first.");
  std::snprintf(g_picker.folder_text, sizeof g_picker.folder_text, "%s", dir.path.c_str());
  builtin_picker_action(false);
  EXPECT_FALSE(first.called);
  EXPECT_EQ(second.path, dir.path);
}

}  // namespace
