// The configuration writer: managed keys replaced in place, appended to their
// section or added in new sections; everything else kept byte for byte; the
// migrations; refusal to rewrite a file it could not read; the section reloads.
#include "host/config_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/config.h"
#include "host/keymap.h"
#include "support/test_support.h"

namespace {

void write_file(const std::string &path, const std::string &text) {
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f) << path;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string slurp(const std::string &path) {
  auto b = krvtest::read_file(path);
  return std::string(b.begin(), b.end());
}

struct ConfigWriterTest : ::testing::Test {
  krvtest::ScratchDir dir;
  std::string path = dir.file("config.ini");
  void SetUp() override { config_reset_for_test(); }
  void TearDown() override { config_reset_for_test(); }
  void parse(const std::string &text) {
    write_file(path, text);
    testing::internal::CaptureStderr();
    ParseConfigFile(path.c_str());
    testing::internal::GetCapturedStderr();
  }
  std::string write() {
    EXPECT_TRUE(WriteConfigFile(path.c_str()));
    return slurp(path);
  }
};

// Every managed key of this game, in the form the writer gives it.
const char kComplete[] =
    "[General]\r\n"
    "# keep me\r\n"
    "SkipLauncher = 0\r\n"
    "RunAhead = 0\r\n"
    "Unknown Line Without Equals\r\n"
    "\r\n"
    "[Graphics]\r\n"
    "WindowScale   =   3\r\n"
    "Fullscreen = 0\r\n"
    "DisplayAspect = 4:3\r\n"
    "OutputMethod = SDL\r\n"
    "LinearFiltering = 0\r\n"
    "Shader = \r\n"
    "Widescreen = 0\r\n"
    "FrameBlend = 0\r\n"
    "VSync = 1\r\n"
    "Renderer = auto\r\n"
    "NewRenderer = 1 # not managed\r\n"
    "[Sound]\r\n"
    "EnableAudio = 1\r\n"
    "AudioFreq = 32040\r\n"
    "Volume = 100\r\n"
    "[GamepadMap]\r\n"
    "EnableGamepad1 = true\r\n"
    "EnableGamepad2 = true\r\n"
    "GamepadDeadzone = 3277\r\n"
    "[Netplay]\r\n"
    "PlayerName = \r\n"
    "[Controller]\r\n"
    "SourceP1 = 1\r\n"
    "SourceP2 = 0\r\n"
    "[OtherProgram]\r\n"
    "WindowScale = 9\r\n"
    "x = "
    "\xC3\xA9"
    " no final line end";

TEST_F(ConfigWriterTest, NothingChangedMeansByteIdentical) {
  parse(kComplete);
  EXPECT_EQ(write(), kComplete);

  // The built-in text gains the missing managed keys once; after that, writes repeat it exactly.
  config_reset_for_test();
  parse(kDefaultConfigIniContent);
  std::string first = write();
  EXPECT_EQ(first.substr(0, 9), "[General]");
  EXPECT_NE(first.find("# Window scale (1=100%, 2=200%, 3=300%, etc.)\nWindowScale = 3\n"), std::string::npos);
  EXPECT_NE(first.find("Load =      F1,     F2,"), std::string::npos);
  config_reset_for_test();
  parse(first);
  EXPECT_EQ(write(), first);
}

// Values longer than the settings hold, and comments after managed values, come back
// byte for byte while the value is unchanged; a changed value keeps its comment.
TEST_F(ConfigWriterTest, LongValuesAndInlineCommentsAreNeverCut) {
  const std::string name(80, 'n'), renderer(40, 'r'), shader = "/s/" + std::string(700, 'x') + ".glsl";
  const std::string text =
      "[Graphics]\n"
      "Renderer = " +
      renderer +
      "\n"
      "Shader = " +
      shader +
      "\n"
      "VSync = 1   # tear-free\n"
      "Fullscreen = 0 # windowed\n"
      "[Netplay]\n"
      "PlayerName = " +
      name + "\n";
  parse(text);
  std::string out = write();
  for (const std::string &line : {"Renderer = " + renderer + "\n", "Shader = " + shader + "\n",
                                  std::string("VSync = 1   # tear-free\n"), "PlayerName = " + name + "\n"}) {
    SCOPED_TRACE(line.substr(0, 30));
    EXPECT_NE(out.find(line), std::string::npos) << out;
  }
  EXPECT_NE(out.find("Fullscreen = 0 # windowed\n"), std::string::npos) << out;
  // A changed value is written in place with the line's comment; a shorter name is a change.
  config_reset_for_test();
  parse(text);
  g_config.fullscreen = 1;
  std::strcpy(g_config.player_name, "Ann");
  out = write();
  EXPECT_NE(out.find("Fullscreen = 1 # windowed\n"), std::string::npos) << out;
  EXPECT_NE(out.find("PlayerName = Ann\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Shader = " + shader + "\n"), std::string::npos) << out;
  // A shader path too long for the writer and no line to hold it: nothing cut is added.
  config_reset_for_test();
  parse("[Graphics]\nShader = " + shader + "\n");
  write_file(path, "[Graphics]\n");
  out = write();
  EXPECT_EQ(out.find("Shader ="), std::string::npos) << out;
}

TEST_F(ConfigWriterTest, ManagedKeysInPlaceAppendedOrInNewSections) {
  parse(
      "[Graphics]\n"
      "# WindowScale = 2\n"
      "\n"
      "[KeyMap]\n"
      "Fullscreen = Alt+Return\n"
      "[Sound]\n"
      "Msu1Enabled = 1\n"
      "#Msu1Dir = x\n"
      "Volume=7\n"
      "[General]\n"
      "Msu1Dir = stays\n"
      "# " +
      std::string(3000, 'c') + "\n");
  g_config.window_scale = 0;
  g_config.fullscreen = 1;
  g_config.volume = 55;
  std::strcpy(g_config.player_name, "Ann");
  std::string out = write();
  const std::string graphics =
      "[Graphics]\n"
      "WindowScale = 3\n"  // the commented line became active, scale 0 written as 3
      "\n"
      "Fullscreen = 1\n"
      "DisplayAspect = 4:3\n"
      "OutputMethod = SDL\n"
      "LinearFiltering = 0\n"
      "Shader = \n"
      "Widescreen = 0\n"
      "FrameBlend = 0\n"
      "VSync = 1\n"
      "Renderer = auto\n"
      "[KeyMap]\n"
      "Fullscreen = Alt+Return\n";
  EXPECT_EQ(out.substr(0, graphics.size()), graphics);
  EXPECT_NE(out.find("[Sound]\nVolume = 55\nEnableAudio = 1\nAudioFreq = 32040\n[General]\n"), std::string::npos);
  EXPECT_EQ(out.find("Msu1Enabled"), std::string::npos);
  EXPECT_NE(out.find("Msu1Dir = stays\n"), std::string::npos);
  EXPECT_NE(out.find("# " + std::string(3000, 'c') + "\n"), std::string::npos);  // long lines are not cut
  EXPECT_NE(out.find("\n\n[Netplay]\nPlayerName = Ann\n"), std::string::npos);
  EXPECT_NE(out.find("\n\n[GamepadMap]\nEnableGamepad1 = true\nEnableGamepad2 = true\nGamepadDeadzone = 3277\n"),
            std::string::npos);
  EXPECT_NE(out.find("\n\n[Controller]\nSourceP1 = 1\nSourceP2 = 0\n"), std::string::npos);
  EXPECT_EQ(out.find("EnableGamepad3"), std::string::npos);  // two pad seats
  EXPECT_EQ(out.find("[Rewind]"), std::string::npos);
  EXPECT_EQ(out.find("VolumeUp"), std::string::npos);
}

TEST_F(ConfigWriterTest, ActiveLineWinsOverCommentedOne) {
  // Replacing the comment and leaving the old active line would let the old value win on the next read.
  parse("[Graphics]\n#WindowScale = 2\nwindowscale=4\n");
  g_config.window_scale = 5;
  std::string out = write();
  EXPECT_EQ(out.substr(0, 48), "[Graphics]\n#WindowScale = 2\nWindowScale = 5\nFull");
  config_reset_for_test();
  parse(out);
  EXPECT_EQ(g_config.window_scale, 5);
}

TEST_F(ConfigWriterTest, MigrationsAndSeats) {
  ConfigSetPadSeats(3);
  ConfigEnableRewindKeys();
  parse("[KeyMap]\nVolumeUp = Shift+=\nVolumeDown = Shift+-\n[GamepadMap]\nGamepadDeadzone = 10000\n");
  ASSERT_TRUE(ConfigKeyMapMigrated());
  ASSERT_TRUE(ConfigDeadzoneMigrated());
  std::string out = write();
  EXPECT_EQ(out.substr(0, 51), "[KeyMap]\nVolumeUp = Keypad +\nVolumeDown = Keypad -\n");
  EXPECT_NE(out.find("GamepadDeadzone = 3277\n"), std::string::npos);
  EXPECT_NE(out.find("EnableGamepad3 = false\n"), std::string::npos);
  EXPECT_NE(out.find("SourceP3 = 0\n"), std::string::npos);
  EXPECT_EQ(out.find("EnableGamepad4"), std::string::npos);
  EXPECT_NE(out.find("[Rewind]\nEnabled = 1\nDepth = 60\nInterval = 6\n"), std::string::npos);
}

TEST_F(ConfigWriterTest, MissingFileIsCreatedUnreadableOneIsLeftAlone) {
  parse("");
  ASSERT_EQ(std::remove(path.c_str()), 0);
  std::string out = write();
  EXPECT_EQ(out.substr(0, 27), "\n[Graphics]\nWindowScale = 3");

  // A folder where the file should be: it opens but cannot be read.
  std::string folder = dir.file("folder.ini");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteConfigFile(folder.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: unable to read config file " + folder + "; it was not rewritten\n");
}

TEST_F(ConfigWriterTest, CfgSetUnknownRowStops) {
  CfgRow rows[1] = {{"Graphics", "WindowScale", "", false}};
  CfgSet(rows, 1, "graphics", "windowscale", "%d", 7);
  EXPECT_STREQ(rows[0].value, "7");
  EXPECT_EXIT(CfgSet(rows, 1, "Sound", "Volume", "%d", 1), testing::ExitedWithCode(1),
              "WriteConfigFile: no kvs row for the requested key");
}

TEST_F(ConfigWriterTest, SectionReloads) {
  parse("[KeyMap]\nPause = q\n[GamepadMap]\nEnableGamepad2 = false\nControls = A\n");
  EXPECT_EQ(FindCmdForSdlKey('q', 0), kCmdPause);
  EXPECT_EQ(FindCmdForGamepadButton(kPadSouth, 0), kCmdPad1);
  write_file(path,
             "[KeyMap]\nPause = w\n[GamepadMap]\nEnableGamepad2 = true\nGamepadDeadzone = 1\nReset = Back+Start\n");
  ConfigReloadKeyMap(path.c_str());
  EXPECT_EQ(FindCmdForSdlKey('q', 0), 0);
  EXPECT_EQ(FindCmdForSdlKey('w', 0), kCmdPause);
  EXPECT_EQ(FindCmdForSdlKey('p', 0), kCmdPauseDimmed);  // defaults of the rows not named
  ConfigReloadGamepadMap(path.c_str());
  EXPECT_EQ(g_config.enable_gamepad[1], 0);  // left out of the reload
  EXPECT_EQ(g_config.gamepad_deadzone, 3277);
  EXPECT_EQ(FindCmdForGamepadButton(kPadStart, 1u << kPadBack), kCmdReset);
  EXPECT_EQ(FindCmdForGamepadButton(kPadEast, 0), kCmdPad1 + 6);  // Controls no longer named: defaults again
}

}  // namespace
