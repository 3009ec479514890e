// Key bindings file: defaults written when missing, parsing rules (sections, names,
// aliases, unbinding), the written form, the two joypad word orders, player rows.
#include "host/keybinds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/key_names.h"
#include "support/test_support.h"

namespace {

std::string slurp(const std::string &path) {
  auto b = krvtest::read_file(path);
  return std::string(b.begin(), b.end());
}

void write_file(const std::string &path, const std::string &text) {
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

const char kHeader[] =
    "# SNES Controller Keybinds\n"
    "# Edit values to customize. Restart the game to apply.\n"
    "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
    "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
    "# Backspace, Escape, Backslash. Use \"None\" to leave a button unbound.\n"
    "#\n"
    "# Both players default to the same keys. Only a player whose Input\n"
    "# source is Keyboard reads them, so this is not a conflict unless you\n"
    "# put BOTH players on the keyboard -- rebind one if you do.\n"
    "\n";
const char kDefaultSection[] =
    "a       = X\nb       = Z\nx       = S\ny       = A\nl       = C\nr       = V\n"
    "start   = Return\nselect  = Right Shift\nup      = Up\ndown    = Down\nleft    = Left\nright   = Right\n\n";

TEST(Keybinds, MissingFileIsWrittenWithDefaults) {
  krvtest::ScratchDir dir;
  std::string prog = dir.file("korvane3");
  testing::internal::CaptureStdout();
  keybinds_init(prog.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Keybinds] Wrote " + dir.file("keybinds.ini") + "\n");
  EXPECT_EQ(slurp(dir.file("keybinds.ini")),
            std::string(kHeader) + "[player1]\n" + kDefaultSection + "[player2]\n" + kDefaultSection);
  EXPECT_STREQ(keybinds_path(), dir.file("keybinds.ini").c_str());
  // Read back: the same table and the "Loaded" message.
  testing::internal::CaptureStdout();
  keybinds_init(prog.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Keybinds] Loaded " + dir.file("keybinds.ini") + "\n");
  EXPECT_EQ(keybinds_get_button(1, 0), 27);
  EXPECT_EQ(keybinds_get_button(2, 7), 229);
  EXPECT_EQ(keybinds_get_button(3, 0), 0);
}

TEST(Keybinds, ParsingRules) {
  krvtest::ScratchDir dir;
  write_file(dir.file("keybinds.ini"),
             "a = Q\n"  // before any section: ignored
             "[player1]\n"
             "  A = Space  \n"
             "start=enter\n"
             "x = NoSuchKey\n"
             "; comment\n"
             "y = None\n"
             "L =\n"
             "bogus = Z\n"
             "[Player2]\n"
             "a = Q\n"
             "[player5]\n"
             "[player9]\n"
             "b = K\n");
  testing::internal::CaptureStdout();
  keybinds_init(dir.file("prog").c_str());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(keybinds_get_button(1, 0), key_scancode_from_name("Space"));
  EXPECT_EQ(keybinds_get_button(1, 6), 40);  // the alias "enter"
  EXPECT_EQ(keybinds_get_button(1, 2), 0);
  EXPECT_EQ(keybinds_get_button(1, 3), 0);
  EXPECT_EQ(keybinds_get_button(1, 4), 0);
  EXPECT_EQ(keybinds_get_button(1, 1), 29);  // untouched default
  EXPECT_EQ(keybinds_get_button(2, 0), 27);  // "[Player2]" is not a section of ours
  for (int i = 0; i < 12; i++) EXPECT_EQ(keybinds_get_button(5, i), 0);

  // The named but empty player5 comes back as a section of "None" lines; player 4 does not.
  testing::internal::CaptureStdout();
  ASSERT_TRUE(keybinds_save());
  testing::internal::GetCapturedStdout();
  std::string text = slurp(dir.file("keybinds.ini"));
  EXPECT_NE(text.find("[player5]\na       = None\nb       = None\n"), std::string::npos);
  EXPECT_EQ(text.find("[player4]"), std::string::npos);
  EXPECT_NE(text.find("[player1]\na       = Space\n"), std::string::npos);
}

TEST(Keybinds, JoypadWordsAndPlayerRows) {
  krvtest::ScratchDir dir;
  testing::internal::CaptureStdout();
  keybinds_init(dir.file("prog").c_str());
  testing::internal::GetCapturedStdout();
  uint8_t keys[512] = {};
  keys[29] = keys[25] = 1;  // z = b, v = r
  EXPECT_EQ(keybinds_read_player_runner(keys, 1), 0x801);
  EXPECT_EQ(keybinds_read_player(keys, 1), 0x801);
  keys[29] = keys[25] = 0;
  keys[27] = 1;  // x = a
  EXPECT_EQ(keybinds_read_player_runner(keys, 1), 0x100);
  EXPECT_EQ(keybinds_read_player(keys, 1), 0x008);
  EXPECT_EQ(keybinds_read_player_runner(nullptr, 1), 0);
  EXPECT_EQ(keybinds_read_player_runner(keys, 3), 0);  // player 3 unbound

  // Players 0 and 9 mean player 1.
  keybinds_set_button(0, 0, 44);
  EXPECT_EQ(keybinds_get_button(1, 0), 44);
  EXPECT_EQ(keybinds_get_button(9, 0), 44);
  keybinds_set_button(1, 12, 5);  // ignored
  EXPECT_EQ(keybinds_get_button(1, 12), 0);
  keybinds_reset_player(9);
  EXPECT_EQ(keybinds_get_button(1, 0), 27);
  keybinds_set_button(3, 0, 9999);  // out of the keyboard's range: never reads as held
  uint8_t all[512];
  std::fill(all, all + 512, 1);
  EXPECT_EQ(keybinds_read_player_runner(all, 3), 0);
  EXPECT_STREQ(keybinds_button_name(7), "select");
  EXPECT_STREQ(keybinds_button_name(12), "?");
  EXPECT_EQ(keybinds_button_count(), 12);
}

TEST(Keybinds, LongLinesAndNoDirectory) {
  krvtest::ScratchDir dir;
  write_file(dir.file("keybinds.ini"),
             "[player1]\n# " + std::string(400, 'c') + "\nb = " + std::string(300, ' ') + "K\n");
  testing::internal::CaptureStdout();
  keybinds_init(dir.file("prog").c_str());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(keybinds_get_button(1, 1), key_scancode_from_name("K"));
}

TEST(KeyNames, NamesAndCodes) {
  EXPECT_EQ(key_scancode_from_name("return"), 40);
  EXPECT_EQ(key_scancode_from_name("Right Shift"), 229);
  EXPECT_EQ(key_scancode_from_name("Keypad +"), 87);
  EXPECT_EQ(key_scancode_from_name("nope"), 0);
  EXPECT_STREQ(key_scancode_name(79), "Right");
  EXPECT_STREQ(key_scancode_name(0), "");
  EXPECT_EQ(key_from_name("P"), (uint32_t)'p');
  EXPECT_EQ(key_from_name("="), (uint32_t)'=');
  EXPECT_EQ(key_from_name("Return"), (uint32_t)'\r');
  EXPECT_EQ(key_from_name("F1"), 58u | kKeyScancodeMask);
  EXPECT_EQ(key_from_name("Keypad -"), 86u | kKeyScancodeMask);
  EXPECT_EQ(key_from_name("Delete"), 0x7Fu);
  EXPECT_EQ(key_from_name("Bogus"), 0u);
}

}  // namespace
