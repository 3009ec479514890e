// The launcher's keyboard bind table: the file it creates (exact header and
// defaults), the spellings it reads, the host reading what it writes, and the host's
// extra player sections surviving a save.
#include "launcher/keybinds.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/keybinds.h"
#include "launcher_test_dir.h"

namespace {

const char kExpectedFile[] =
    "# Controller Keybinds\n"
    "# Edit values to customize. Restart the game to apply.\n"
    "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
    "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
    "# Backspace, Escape, Backslash. Use \"None\" to leave a button unbound.\n"
    "#\n"
    "# l2/r2/l3/r3 are only used by systems with a deeper button set than\n"
    "# SNES (e.g. PSX L2/R2 shoulders, L3/R3 stick clicks); harmless if unused.\n"
    "#\n"
    "# Both players default to the same keys. Only a player whose Input\n"
    "# source is Keyboard reads them, so this is not a conflict unless you\n"
    "# put BOTH players on the keyboard -- rebind one if you do.\n"
    "\n";
const char kDefaultRows[] =
    "a       = X\n"
    "b       = Z\n"
    "x       = S\n"
    "y       = A\n"
    "l       = C\n"
    "r       = V\n"
    "start   = Return\n"
    "select  = Right Shift\n"
    "up      = Up\n"
    "down    = Down\n"
    "left    = Left\n"
    "right   = Right\n"
    "l2      = Q\n"
    "r2      = E\n"
    "l3      = None\n"
    "r3      = None\n"
    "\n";

TEST(LauncherKeybinds, MissingFileIsCreatedWithHeaderAndDefaults) {
  LauncherTestDir dir;
  vesperui_keybinds_init(dir.file("config.ini").c_str());
  EXPECT_EQ(dir.read("keybinds.ini"),
            std::string(kExpectedFile) + "[player1]\n" + kDefaultRows + "[player2]\n" + kDefaultRows);
  EXPECT_EQ(vesperui_keybinds_get_button(3, 6), 40);  // player 3 reads player 1's row
}

TEST(LauncherKeybinds, ReadsSpellingsAndSections) {
  LauncherTestDir dir;
  dir.write("keybinds.ini",
            "[player1]\n"
            "  START = esc  \n"
            "select = rshift\n"
            "a = None\n"
            "b = NoSuchKey\n"
            "x =\n"
            "[PLAYER2]\n"  // case matters: ignored
            "a = Q\n"
            "[player2]\n"
            "l = lctrl\n");
  vesperui_keybinds_init(dir.file("keybinds.ini").c_str());
  struct Row {
    int player, row, code;
  } rows[] = {{1, 6, 41}, {1, 7, 229}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 4}, {2, 0, 27}, {2, 4, 224}};
  for (const Row &r : rows) {
    SCOPED_TRACE(vesperui_keybinds_button_name(r.row));
    EXPECT_EQ(vesperui_keybinds_get_button(r.player, r.row), r.code);
  }
  uint8_t state[512] = {};
  state[27] = 1;  // X: player 2's "a"
  EXPECT_EQ(vesperui_keybinds_read_player(state, 2), 8);
  EXPECT_EQ(vesperui_keybinds_read_player(state, 1), 0);  // player 1's "a" is unbound
  EXPECT_EQ(vesperui_keybinds_read_player(nullptr, 1), 0);
}

TEST(LauncherKeybinds, HostReadsWhatTheLauncherWritesAndKeepsItsPlayers) {
  LauncherTestDir dir;
  dir.write("keybinds.ini", "[player1]\nup = W\n\n[player5]\nup = I\n");
  vesperui_keybinds_init(dir.file("keybinds.ini").c_str());
  vesperui_keybinds_set_button(2, 6, 44);  // player 2 start: Space
  ASSERT_EQ(vesperui_keybinds_save(), 1);
  std::string text = dir.read("keybinds.ini");
  size_t fifth = text.find("[player5]\n");
  ASSERT_NE(fifth, std::string::npos);
  EXPECT_NE(text.find("up      = I\n", fifth), std::string::npos);

  keybinds_init(dir.file("korvane3").c_str());
  EXPECT_EQ(keybinds_get_button(1, 8), 26);  // up = W
  EXPECT_EQ(keybinds_get_button(2, 6), 44);
  EXPECT_EQ(keybinds_get_button(5, 8), 12);  // the host's fifth player survived
}

TEST(LauncherKeybinds, UnreadableFileIsNotRewritten) {
  LauncherTestDir dir;
  mkdir(dir.file("keybinds.ini").c_str(), 0755);
  vesperui_keybinds_init(dir.file("keybinds.ini").c_str());
  EXPECT_EQ(vesperui_keybinds_save(), 0);
  struct stat st;
  ASSERT_EQ(stat(dir.file("keybinds.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(LauncherKeybinds, FileThatFailedToReadIsNotRewrittenLater) {
  LauncherTestDir dir;
  const std::string own = "[player1]\na = Q\n";
  dir.write("keybinds.ini", own);
  // The read fails for want of a free descriptor; by the time of the capture one is free.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  rlimit low = old;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> held;
  for (int fd; (fd = dup(0)) >= 0;) held.push_back(fd);
  vesperui_keybinds_init(dir.file("keybinds.ini").c_str());
  for (int fd : held) close(fd);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &old), 0);

  vesperui_keybinds_set_button(1, 0, 20);
  EXPECT_EQ(vesperui_keybinds_save(), 0);
  EXPECT_EQ(dir.read("keybinds.ini"), own);
  vesperui_keybinds_init(dir.file("keybinds.ini").c_str());
  vesperui_keybinds_set_button(1, 1, 20);
  EXPECT_EQ(vesperui_keybinds_save(), 1) << "a later read that succeeds allows the write again";
}

}  // namespace
