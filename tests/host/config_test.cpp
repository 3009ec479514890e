// The configuration reader: value forms and keys per section with their messages,
// includes, the override file, HostGetenv, and the built-in default text.
#include "host/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

struct ConfigTest : ::testing::Test {
  krvtest::ScratchDir dir;
  void SetUp() override { config_reset_for_test(); }
  void TearDown() override { config_reset_for_test(); }
  // Reads a file holding `text`; returns standard error.
  std::string read(const std::string &text, const char *name = "config.ini") {
    write_file(dir.file(name), text);
    testing::internal::CaptureStderr();
    ParseConfigFile(dir.file(name).c_str());
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(ConfigTest, ValuesPerSection) {
  struct Case {
    const char *name;
    std::string text;
    bool (*check)();
    bool unparsable;
  } cases[] = {
      {"volume below", "[Sound]\nVolume = -5\n", [] { return g_config.volume == 0; }, false},
      {"volume above", "[Sound]\nVolume = 250\n", [] { return g_config.volume == 100; }, false},
      {"output opengl", "[Graphics]\nOutputMethod = opengl\n", [] { return g_config.output_method == 2; }, false},
      {"output unknown", "[Graphics]\nOutputMethod = Direct3D\n", [] { return g_config.output_method == 0; }, false},
      {"aspect name", "[Graphics]\nDisplayAspect = squarepixels\n", [] { return g_config.display_aspect == 1; }, false},
      {"aspect bad", "[Graphics]\nDisplayAspect = 2\nDisplayAspect = 16:9\n",
       [] { return g_config.display_aspect == 2; }, true},
      {"vsync adaptive", "[Graphics]\nVSync = Adaptive\n", [] { return g_config.vsync == 2; }, false},
      {"vsync two", "[Video]\nVsync = 2\n", [] { return g_config.vsync == 2; }, false},
      {"vsync on", "[Graphics]\nVSync = 0\nVSync = on\n", [] { return g_config.vsync == 1; }, false},
      {"vsync three", "[Graphics]\nVSync = 3\n", [] { return g_config.vsync == 1; }, true},
      {"window size", "[Graphics]\nWindowSize = 1280x720\n",
       [] { return g_config.window_width == 1280 && g_config.window_height == 720; }, false},
      {"window size width only", "[Graphics]\nWindowSize = 640x480\nWindowSize = 1280\n",
       [] { return g_config.window_width == 1280 && g_config.window_height == 480; }, true},
      {"window size auto", "[Graphics]\nWindowSize = 640x480\nWindowSize = auto\n",
       [] { return g_config.window_width == 0 && g_config.window_height == 0; }, false},
      {"source p3", "[Controller]\nSourceP3 = 2\n",
       [] { return g_config.player_source[2] == 2 && ConfigHasPlayerSource(2) && !ConfigHasPlayerSource(1); }, false},
      {"source out of range", "[Controller]\nSourceP3 = 3\n", [] { return g_config.player_source[2] == 0; }, true},
      {"source negative", "[Controller]\nSourceP3 = -1\n", [] { return !ConfigHasPlayerSource(2); }, true},
      {"source nine ignored", "[Controller]\nSourceP9 = 1\nGuidP1 = x\n", [] { return true; }, false},
      {"deadzone former default", "[GamepadMap]\nGamepadDeadzone = 10000\n",
       [] { return g_config.gamepad_deadzone == 3277 && ConfigDeadzoneMigrated(); }, false},
      {"deadzone kept", "[GamepadMap]\nGamepadDeadzone = 9999\n",
       [] { return g_config.gamepad_deadzone == 9999 && !ConfigDeadzoneMigrated(); }, false},
      {"shader cut at hash", "[Graphics]\nShader = a#b.glslp\n", [] { return std::strcmp(g_config.shader, "a") == 0; },
       false},
      {"shader empty", "[Graphics]\nShader =\n", [] { return g_config.shader == nullptr; }, false},
      {"bools", "[Graphics]\nWidescreen = yes\nFrameBlend = ON\n[General]\nSkipLauncher = true\n",
       [] { return g_config.widescreen && g_config.frame_blend && g_config.skip_launcher; }, false},
      {"bad bool keeps", "[Graphics]\nWidescreen = 1\nWidescreen = maybe\n", [] { return g_config.widescreen == 1; },
       true},
      {"autosave nonzero", "[General]\nAutosave = 7\n", [] { return g_config.autosave == 1; }, false},
      {"integer saturates then truncates", "[Graphics]\nWindowScale = 99999999999\n",
       [] { return g_config.window_scale == 0xFF; }, false},
      {"player name cut", "[Netplay]\nPlayerName = " + std::string(80, 'n') + "\n",
       [] { return std::strlen(g_config.player_name) == 63; }, false},
      {"gamepad slot", "[GamepadMap]\nEnableGamepad3 = true\nEnableGamepad2 = false\n",
       [] { return g_config.enable_gamepad[2] == 1 && g_config.enable_gamepad[1] == 0; }, false},
      {"diagnostics", "[Diagnostics]\nExposeCoverageMod = yes\nCoverageCapture = off\n",
       [] { return g_config.expose_coverage_mod == 1 && g_config.coverage_capture == 0; }, false},
      {"rewind and video unknown ignored", "[Rewind]\nDepth = 30\nFoo = 1\n[Emulation]\nRunAhead = 2\nBar = 1\n",
       [] { return g_config.rewind_depth == 30 && g_config.run_ahead == 2; }, false},
      {"controller profile", "[Controller.Xbox]\nAnything = at all\n", [] { return true; }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    config_reset_for_test();
    std::string err = read(c.text);
    EXPECT_TRUE(c.check());
    EXPECT_EQ(err.find("Can't parse") != std::string::npos, c.unparsable) << err;
  }
}

TEST_F(ConfigTest, Defaults) {
  std::string err = read("");
  EXPECT_EQ(err, "");
  EXPECT_EQ(g_config.enable_audio, 1);
  EXPECT_EQ(g_config.audio_freq, 32040);
  EXPECT_EQ(g_config.audio_samples, 512);
  EXPECT_EQ(g_config.coverage_capture, -1);
  EXPECT_EQ(g_config.vsync, 1);
  EXPECT_EQ(g_config.rewind_depth, 60);
  EXPECT_EQ(g_config.rewind_interval, 6);
  EXPECT_EQ(g_config.volume, 100);
  EXPECT_EQ(g_config.gamepad_deadzone, 3277);
  EXPECT_EQ(g_config.enable_gamepad[1], 1);
  EXPECT_EQ(g_config.enable_gamepad[2], 0);
  EXPECT_EQ(g_config.player_source[0], 1);
  // Default bindings are in place.
  EXPECT_EQ(FindCmdForSdlKey('p', 0), kCmdPauseDimmed);
  EXPECT_EQ(FindCmdForGamepadButton(kPadEast, 0), kCmdPad1 + 6);

  config_reset_for_test();
  testing::internal::CaptureStderr();
  ParseConfigFile(dir.file("missing.ini").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: Unable to read config file " + dir.file("missing.ini") + "\n");
  EXPECT_EQ(g_config.volume, 100);
  EXPECT_EQ(FindCmdForSdlKey('p', 0), kCmdPauseDimmed);
}

TEST_F(ConfigTest, LineMessages) {
  std::string p = dir.file("config.ini");
  std::string err = read(
      "NoSection\n"          // 1
      "[Sound]\n"            // 2
      "\n"                   // 3
      "Volume 50\n"          // 4
      "Bogus = 1\n"          // 5
      "[Nonsense]\n"         // 6
      "Volume = 10\n"        // 7 skipped silently
      "[Features]\n"         // 8
      "Anything = 1\n"       // 9
      "[sound]   # again\n"  // 10
      "volume = 42\n");      // 11
  EXPECT_EQ(err, p + ":1: Expecting [section]\n" + p + ":4: Expecting 'key=value'\n" + p + ":5: Can't parse 'Bogus'\n" +
                     p + ":6: Invalid .ini section [Nonsense]\n" + p + ":9: Can't parse 'Anything'\n");
  EXPECT_EQ(g_config.volume, 42);
}

TEST_F(ConfigTest, Includes) {
  ASSERT_EQ(mkdir(dir.file("cfg").c_str(), 0700), 0);
  write_file(dir.file("cfg/other.ini"), "[Sound]\nVolume = 33\n");
  std::string err = read("[Graphics]\n!include \"other.ini\"\nWindowScale = 4\n", "cfg/config.ini");
  EXPECT_EQ(err, "");
  EXPECT_EQ(g_config.volume, 33);
  EXPECT_EQ(g_config.window_scale, 4);  // the including file keeps its own section

  // A chain of twelve files: all are read; the twelfth's include line is refused.
  config_reset_for_test();
  for (int i = 1; i <= 12; i++)
    write_file(dir.file("c" + std::to_string(i) + ".ini"),
               "[General]\nRunAhead = " + std::to_string(i) + "\n!include c" + std::to_string(i + 1) + ".ini\n");
  testing::internal::CaptureStderr();
  ParseConfigFile(dir.file("c1.ini").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: Unable to read " + dir.file("c13.ini") + "\n");
  EXPECT_EQ(g_config.run_ahead, 12);

  config_reset_for_test();
  err = read("[General]\n!include missing.ini\n");
  EXPECT_EQ(err, "Warning: Unable to read " + dir.file("missing.ini") + "\n");
}

TEST_F(ConfigTest, LocalFileOverridesOnlyWhatItNames) {
  read(
      "[Sound]\nVolume = 40\nAudioFreq = 48000\n[Graphics]\nVSync = 0\nWindowScale = 2\n"
      "[Controller]\nSourceP1 = 2\n[General]\nSkipLauncher = 1\n");
  std::string err = read("[Graphics]\nWindowScale = 5\n", "config.local.ini");
  EXPECT_EQ(err, "");
  EXPECT_EQ(g_config.window_scale, 5);
  EXPECT_EQ(g_config.volume, 40);
  EXPECT_EQ(g_config.audio_freq, 48000);
  EXPECT_EQ(g_config.vsync, 0);
  EXPECT_EQ(g_config.skip_launcher, 1);
  EXPECT_EQ(g_config.player_source[0], 2);
  EXPECT_TRUE(ConfigHasPlayerSource(0));
}

TEST_F(ConfigTest, HostGetenv) {
  setenv("HALYARD_KRVTEST_FPS", "", 1);
  EXPECT_EQ(HostGetenv("KRVTEST_FPS"), nullptr);
  setenv("HALYARD_KRVTEST_FPS", "144", 1);
  EXPECT_STREQ(HostGetenv("KRVTEST_FPS"), "144");
  unsetenv("HALYARD_KRVTEST_FPS");
  setenv("K3_KRVTEST_FPS", "90", 1);
  EXPECT_EQ(HostGetenv("KRVTEST_FPS"), nullptr);
  ConfigSetEnvPrefix("K3");
  EXPECT_STREQ(HostGetenv("KRVTEST_FPS"), "90");
  unsetenv("K3_KRVTEST_FPS");
}

TEST_F(ConfigTest, PadSeats) {
  ConfigSetPadSeats(1);
  EXPECT_EQ(ConfigPadSeats(), 2);
  ConfigSetPadSeats(12);
  EXPECT_EQ(ConfigPadSeats(), 8);
  EXPECT_FALSE(ConfigHasPlayerSource(-1));
  EXPECT_FALSE(ConfigHasPlayerSource(8));
}

TEST_F(ConfigTest, BuiltInDefaultText) {
  std::string text = kDefaultConfigIniContent;
  EXPECT_EQ(text.size(), 1983u);
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 67u);
  EXPECT_EQ(text.substr(1164, 121),
            "SaveStateMenu = F11\nRewind = F12\nLoad =      F1,     F2,     F3,     F4,     "
            "F5,     F6,     F7,     F8,     F9,     F10\n");
  std::string menu = ConfigDefaultText(true);
  EXPECT_EQ(menu, text.substr(0, 1164) + "SaveStateMenu = F7\nRewind = F8\nLoad = F1,F2,F3,F4,F5,F6,F11,F12,F9,F10\n" +
                      text.substr(1285));
  EXPECT_EQ(std::string(ConfigDefaultText(false)), text);

  // Written only where no file exists; reading it back gives no message.
  std::string path = dir.file("config.ini");
  EXPECT_TRUE(ConfigWriteDefaultFile(path.c_str(), menu.c_str()));
  EXPECT_EQ(slurp(path), menu);
  EXPECT_FALSE(ConfigWriteDefaultFile(path.c_str(), "other"));
  EXPECT_EQ(slurp(path), menu);
  ConfigUseStateMenuDefaults();
  testing::internal::CaptureStderr();
  ParseConfigFile(path.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(FindCmdForSdlKey((uint32_t)64 | (1u << 30), 0), kCmdSaveStateMenu);  // F7
  EXPECT_EQ(FindCmdForSdlKey((uint32_t)68 | (1u << 30), 0), kCmdLoad + 6);       // F11 = slot 7
  EXPECT_EQ(FindCmdForGamepadButton(kPadEast, 0), kCmdPad1 + 6);
}

}  // namespace
