// The launcher's config.ini rows: a fixture with comments, CRLF, mixed case and
// out-of-range values loads as the row table says; a save rewrites only the changed
// rows, byte for byte elsewhere, and the host's reader reads them back.
#include "launcher/launcher_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/config.h"
#include "launcher_test_dir.h"

namespace {

LauncherGameDesc snes_desc(const std::string &config) {
  static std::string path;
  path = config;
  LauncherGameDesc d{};
  d.system_name = "Super Nintendo";
  d.config_path = path.c_str();
  d.shader_offered = d.vsync_offered = d.rewind_offered = d.run_ahead_offered = 1;
  return d;
}

LauncherSettings base_settings() {
  LauncherSettings s{};
  s.window_scale = 2;
  s.volume = 50;
  s.audio_freq = 44100;
  s.vsync = 1;
  s.display_aspect = 0;
  s.rewind_depth = 50;
  s.source[0] = 1;
  return s;
}

const char kFixture[] =
    "# Korvane 3 settings\r\n"
    "[graphics]\r\n"
    "WindowScale = 9\r\n"  // out of range: ignored
    "windowscale = 3 ; big\r\n"
    "outputmethod=opengl\r\n"
    "Shader = C:\\presets\\crt;v2.glslp\r\n"
    "VSync = off\r\n"
    "VSync = FALSE\r\n"
    "DisplayAspect = SquareFrame\r\n"  // not offered by the descriptor
    "\r\n"
    "[Sound]\r\n"
    "Volume = 101\r\n"
    "AudioFreq = 48000x\r\n"
    "EnableAudio = true\r\n"
    "[Rewind]\r\n"
    "Depth = 150 # seconds\r\n"
    "[Controller]\r\n"
    "SourceP2 = 2\r\n";

TEST(LauncherSettings, LoadsRowsOfTheFixture) {
  LauncherTestDir dir;
  dir.write("config.ini", std::string("Volume = 7\r\n") + kFixture);  // before any section: no row
  LauncherGameDesc desc = snes_desc(dir.file("config.ini"));
  LauncherSettings s = base_settings();
  launcher_settings_load(&s, &desc);
  EXPECT_EQ(s.window_scale, 3);
  EXPECT_EQ(s.output_method, 2);
  EXPECT_STREQ(s.shader_path, "C:\\presets\\crt;v2.glslp");
  EXPECT_EQ(s.vsync, 2);
  EXPECT_EQ(s.display_aspect, 0);
  EXPECT_EQ(s.volume, 50);
  EXPECT_EQ(s.audio_freq, 44100);
  EXPECT_EQ(s.audio_enabled, 1);
  EXPECT_EQ(s.rewind_depth, 150);
  EXPECT_EQ(s.source[1], 2);

  desc.display_aspect_offered = 1;
  launcher_settings_load(&s, &desc);
  EXPECT_EQ(s.display_aspect, 2);
}

TEST(LauncherSettings, OtherConsolesAndMissingFilesLeaveTheBlock) {
  LauncherTestDir dir;
  dir.write("config.ini", kFixture);
  LauncherGameDesc desc = snes_desc(dir.file("config.ini"));
  desc.system_name = "PLAYSTATION";
  LauncherSettings s = base_settings(), before = s;
  launcher_settings_load(&s, &desc);
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  desc = snes_desc(dir.file("missing.ini"));
  launcher_settings_load(&s, &desc);
  EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  EXPECT_EQ(launcher_settings_supported(nullptr), 0);
}

TEST(LauncherSettings, LocalOverridesStayInForce) {
  LauncherTestDir dir;
  dir.write("config.ini", "[Graphics]\nWindowScale = 3\nFullscreen = 1\n");
  dir.write("config.local.ini", "[Graphics]\nWindowScale = 5\n");
  LauncherGameDesc desc = snes_desc(dir.file("config.ini"));
  LauncherSettings s = base_settings();
  launcher_settings_load(&s, &desc);
  EXPECT_EQ(s.window_scale, 5);
  EXPECT_EQ(s.fullscreen, 1);
}

TEST(LauncherSettings, SaveRewritesOnlyChangedRows) {
  LauncherTestDir dir;
  dir.write("config.ini", kFixture);
  LauncherGameDesc desc = snes_desc(dir.file("config.ini"));
  LauncherSettings initial = base_settings();
  launcher_settings_load(&initial, &desc);
  LauncherSettings working = initial;
  working.volume = 80;                                     // replaces Volume = 101
  working.output_method = 1;                               // replaces outputmethod=opengl
  working.source[0] = 2;                                   // SourceP1 and EnableGamepad1
  std::strcpy(working.shader_path, "a.glslp\nVSync = 3");  // never written
  working.window_scale = 12;                               // out of range: not written
  working.rewind_interval = 4;                             // new row at the end of [Rewind]
  launcher_settings_save(&working, &initial, &desc);

  std::string want = kFixture;
  want.replace(want.find("outputmethod=opengl"), 19, "OutputMethod = SDL-Software");
  want.replace(want.find("Volume = 101"), 12, "Volume = 80");
  want.replace(want.find("[Controller]"), 0, "Interval = 4\r\n");
  want += "SourceP1 = 2\r\n\r\n[GamepadMap]\r\nEnableGamepad1 = true\r\n";
  EXPECT_EQ(dir.read("config.ini"), want);

  // Saving the same block again changes nothing.
  launcher_settings_save(&initial, &initial, &desc);
  EXPECT_EQ(dir.read("config.ini"), want);

  ParseOneConfigFile(dir.file("config.ini").c_str(), 0);
  EXPECT_EQ(g_config.output_method, 1);
  EXPECT_EQ(g_config.volume, 80);
  EXPECT_EQ(g_config.window_scale, 3);
}

}  // namespace
