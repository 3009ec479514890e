// The launcher bridge: the value mappings between the configuration and the
// launcher's settings, the settings read back into config.ini, and the in-game
// launcher's decisions (quit, window not shown, live apply, restart) through a
// scripted launcher window.
#include "host/launcher_bridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "host/config.h"
#include "host/desktop_game.h"
#include "host/host_main.h"
#include "host/host_relaunch.h"
#include "launcher/launcher_model.h"
#include "runtime/rtl_game.h"
#include "support/test_support.h"

namespace {

TEST(LauncherBridge, ValueMappings) {
  EXPECT_EQ(LauncherDeadzonePercent(3277), 10);
  EXPECT_EQ(LauncherDeadzoneConfig(10), 3277);
  EXPECT_EQ(LauncherDeadzonePercent(0), 0);
  EXPECT_EQ(LauncherDeadzonePercent(32767), 100);
  EXPECT_EQ(LauncherDeadzoneConfig(100), 32767);
  struct Case {
    int mode, shown;
  } const kVsync[] = {{0, 2}, {1, 1}, {2, 3}};
  for (const Case &c : kVsync) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(LauncherVsyncShown(c.mode), c.shown);
    EXPECT_EQ(LauncherVsyncMode(c.shown), c.mode);
  }
  EXPECT_EQ(LauncherVsyncMode(0), 1) << "an unknown launcher value means on";
  EXPECT_EQ(LauncherVsyncMode(7), 1);
}

RtlGameInfo s_info = {};
DesktopGameDescriptor MakeGame() {
  DesktopGameDescriptor g = {};
  g.display_name = "Korvane 3";
  g.region = "USA";
  g.game_info = &s_info;
  g.player_count = 2;
  g.offers_display_aspect = 1;
  g.rewind_keys = 1;
  return g;
}

// A scratch working folder with a config file, and the host's globals reset.
class BridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(getcwd(cwd_, sizeof cwd_));
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    config_ = dir_.file("config.ini");
    std::ofstream(config_) << "[Graphics]\nWindowScale = 0\n";
    config_reset_for_test();
    ParseConfigFile(config_.c_str());
    game_ = MakeGame();
    g_game = &game_;
    g_active_config_file = config_.c_str();
    g_relaunch = HostRelaunch{};
    g_rom_path = nullptr;
  }
  void TearDown() override {
    launcher_bridge_set_window(nullptr);
    g_game = nullptr;
    g_active_config_file = nullptr;
    g_rom_path = nullptr;
    g_relaunch = HostRelaunch{};
    config_reset_for_test();
    ASSERT_EQ(chdir(cwd_), 0);
  }
  std::string ReadConfig() {
    std::ifstream f(config_);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  krvtest::ScratchDir dir_;
  char cwd_[4096];
  std::string config_;
  DesktopGameDescriptor game_;
};

TEST_F(BridgeTest, SettingsShowTheConfiguration) {
  g_config.window_scale = 0;
  g_config.vsync = 0;
  g_config.gamepad_deadzone = 3277;
  g_config.display_aspect = 5;
  LauncherSettings s;
  LauncherGameDesc d;
  BuildLauncherSettings(&s, &d, nullptr, true);
  EXPECT_EQ(s.window_scale, 2);
  EXPECT_EQ(s.vsync, 2);
  EXPECT_EQ(s.deadzone[0], 10);
  EXPECT_EQ(s.display_aspect, 0) << "an aspect above 2 shows as 4:3";
  EXPECT_STREQ(d.title, "Korvane 3");
  EXPECT_STREQ(d.subtitle, "(USA)");
  game_.region = "(Europe)";
  BuildLauncherSettings(nullptr, &d, nullptr, true);
  EXPECT_STREQ(d.subtitle, "(Europe)") << "a region in parentheses is not wrapped twice";
  EXPECT_STREQ(d.system_name, "SUPER NINTENDO");
  EXPECT_STREQ(d.media_noun, "ROM");
  EXPECT_STREQ(d.config_path, "config.ini");
  EXPECT_EQ(d.max_players, 2);
  EXPECT_EQ(d.view_count, 3);
  EXPECT_STREQ(d.view_names[1], "8:7");
  EXPECT_STREQ(d.view_label, "Display aspect");
  EXPECT_TRUE(d.in_game);
  EXPECT_TRUE(d.renderer_offered && d.vsync_offered && d.frame_blend_offered && d.run_ahead_offered);
  EXPECT_TRUE(d.rewind_offered);
  EXPECT_FALSE(d.shader_offered);
  EXPECT_GE(d.renderer_count, 2);
}

TEST_F(BridgeTest, SettingsReadBackIntoConfigIni) {
  LauncherSettings s;
  LauncherGameDesc d;
  BuildLauncherSettings(&s, &d, config_.c_str(), false);
  s.window_scale = 3;
  s.vsync = 3;
  s.deadzone[0] = 10;
  s.display_aspect = 1;
  s.source[1] = 2;
  s.rewind_depth = 0;  // not positive: kept
  int depth = g_config.rewind_depth;
  ApplyLauncherSettings(&s, config_.c_str());
  EXPECT_EQ(g_config.window_scale, 3);
  EXPECT_EQ(g_config.vsync, 2);
  EXPECT_EQ(g_config.gamepad_deadzone, 3277);
  EXPECT_EQ(g_config.display_aspect, 1);
  EXPECT_EQ(g_config.player_source[1], 2);
  EXPECT_EQ(g_config.enable_gamepad[1], 1);
  EXPECT_EQ(g_config.rewind_depth, depth);
  std::string text = ReadConfig();
  EXPECT_NE(text.find("WindowScale = 3"), std::string::npos) << text;
  EXPECT_NE(text.find("GamepadDeadzone = 3277"), std::string::npos) << text;
}

TEST_F(BridgeTest, UnofferedSettingsAreNotWrittenBack) {
  game_.offers_display_aspect = 0;
  g_config.display_aspect = 2;
  LauncherSettings s;
  BuildLauncherSettings(&s, nullptr, nullptr, false);
  s.display_aspect = 0;
  ApplyLauncherSettings(&s, config_.c_str());
  EXPECT_EQ(g_config.display_aspect, 2);
}

// The scripted launcher window: one action, optional edits and a chosen ROM.
struct Script {
  int action;
  void (*edit)(LauncherSettings *);
  std::string rom;
  int calls;
};
Script s_script;

int ScriptedWindow(const char *, LauncherSettings *settings, const LauncherGameDesc *desc, const char *, const char *,
                   char *out, size_t size) {
  s_script.calls++;
  EXPECT_TRUE(desc->in_game);
  if (s_script.edit) s_script.edit(settings);
  std::snprintf(out, size, "%s", s_script.rom.c_str());
  return s_script.action;
}

void WriteBytes(const std::string &path, const char *bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST_F(BridgeTest, InGameLauncherActions) {
  std::string rom = dir_.file("game.sfc"), copy = dir_.file("copy.sfc"), other = dir_.file("other.sfc");
  WriteBytes(rom, "ROM-A");
  WriteBytes(copy, "ROM-A");
  WriteBytes(other, "ROM-B");
  g_rom_path = rom.c_str();
  struct Case {
    const char *name;
    int action;
    void (*edit)(LauncherSettings *);
    std::string chosen;
    bool running;
    bool restart;
    const char *reason;
    const char *note;
  } const kCases[] = {
      // First: a configuration that names no renderer is no renderer change.
      {"unchanged resumes", 0, nullptr, "", true, false, "", "settings applied, guest resuming"},
      {"quit", 1, nullptr, "", false, false, "player quit from the in-game launcher", ""},
      {"no window: nothing applied", 2, [](LauncherSettings *s) { s->window_scale = 7; }, "", true, false, "",
       "the window did not open"},
      {"same content elsewhere is no new ROM", 0, nullptr, copy, true, false, "", "guest resuming"},
      {"different ROM restarts", 0, nullptr, other, false, true, "in-game launcher: restarting to apply a setting",
       "a different ROM changed"},
      // Without a console the game cannot be saved: the change waits for the next start.
      {"audio change unsaved", 0, [](LauncherSettings *s) { s->audio_enabled = !s->audio_enabled; }, "", true, false,
       "", "audio output changed but the game could not be saved"},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    g_relaunch = HostRelaunch{};
    s_script = Script{c.action, c.edit, c.chosen, 0};
    launcher_bridge_set_window(ScriptedWindow);
    int scale = g_config.window_scale;
    bool running = true;
    const char *reason = "";
    testing::internal::CaptureStderr();
    RunInGameLauncher(&running, &reason);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_script.calls, 1);
    EXPECT_EQ(running, c.running);
    EXPECT_STREQ(reason, c.reason);
    EXPECT_EQ(g_relaunch.requested != 0, c.restart);
    EXPECT_NE(err.find(c.note), std::string::npos) << err;
    if (c.action == 2) {
      EXPECT_EQ(g_config.window_scale, scale);
    }
    if (c.restart) {
      EXPECT_STREQ(g_relaunch.rom_path, c.chosen.c_str());
      EXPECT_EQ(g_relaunch.resume, 0) << "a new ROM starts fresh";
    }
  }
}

// The spawner sees the program and the argument vector the shut-down builds.
std::string s_spawned;
bool RecordingSpawner(const char *program, char *const *argv) {
  s_spawned = program;
  for (int i = 1; argv[i]; i++) s_spawned += std::string("|") + argv[i];
  return true;
}
bool FailingSpawner(const char *, char *const *) { return false; }

TEST_F(BridgeTest, RelaunchArgumentListsInOrder) {
  struct Case {
    const char *config;
    bool resume;
    const char *expected;
  } const kCases[] = {
      {nullptr, false, "/bin/k3|--no-launcher|--rom|/r/k3.sfc"},
      {"/c/config.ini", false, "/bin/k3|--no-launcher|--config|/c/config.ini|--rom|/r/k3.sfc"},
      {nullptr, true, "/bin/k3|--no-launcher|--resume-state|/s/resume.sav|--rom|/r/k3.sfc"},
      {"/c/config.ini", true,
       "/bin/k3|--no-launcher|--config|/c/config.ini|--resume-state|/s/resume.sav|--rom|/r/k3.sfc"},
  };
  halyard_relaunch_set_program_for_test("/bin/k3");
  halyard_relaunch_set_spawner(RecordingSpawner);
  EXPECT_EQ(halyard_relaunch_if_requested("/c/config.ini"), 0);
  EXPECT_EQ(s_spawned, "") << "nothing is started without a request";
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.expected);
    g_relaunch = HostRelaunch{};
    g_relaunch.requested = 1;
    g_relaunch.resume = c.resume;
    std::strcpy(g_relaunch.rom_path, "/r/k3.sfc");
    std::strcpy(g_relaunch.resume_path, "/s/resume.sav");
    s_spawned.clear();
    EXPECT_EQ(halyard_relaunch_if_requested(c.config), 0);
    EXPECT_EQ(s_spawned, c.expected);
  }
  halyard_relaunch_set_spawner(FailingSpawner);
  testing::internal::CaptureStderr();
  EXPECT_EQ(halyard_relaunch_if_requested(nullptr), 1) << "a failed restart is the exit code 1";
  EXPECT_NE(testing::internal::GetCapturedStderr().find("restart FAILED"), std::string::npos);
  halyard_relaunch_set_spawner(nullptr);
  halyard_relaunch_set_program_for_test(nullptr);
}

}  // namespace
