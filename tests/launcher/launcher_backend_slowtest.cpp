// The launcher's frame loop and pages in a real X server (Xvfb with Mesa's software
// OpenGL), driven by ZAV_SCRIPT: screenshots of the dashboard, settings and
// controller views, PLAY handing back the chosen ROM, a settings change reaching
// config.ini when the launcher closes, and ZAV_SMOKE_FRAMES ending the run. The test
// program runs itself again under xvfb-run for the window part.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "launcher/launcher_browser.h"
#include "launcher/launcher_debug.h"
#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"
#include "launcher_xvfb.h"

namespace {

struct Session {
  LauncherTestDir dir;
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  std::unique_ptr<LauncherSettings> settings{new LauncherSettings{}};
  char rom_out[512] = "";
  char cwd[1024] = "";
  // Runs in the test folder: the launcher remembers a played ROM beside it (rom.cfg).
  Session() {
    if (!getcwd(cwd, sizeof cwd) || chdir(dir.path.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir.path;
    desc.title = "Korvane 3";
    desc.system_name = "SUPER NINTENDO";
    desc.config_path = config.c_str();
    unsetenv("ZAV_SMOKE_FRAMES");
    // SDL stays up between the windows of a test: Xvfb sometimes refuses a fresh X
    // connection right after one was closed.
    recomp_launcher_set_preserve_sdl(1);
  }
  ~Session() {
    if (cwd[0] && chdir(cwd) != 0) ADD_FAILURE() << "cannot return to " << cwd;
  }
  int Launch(const std::string &script, const char *rom = nullptr) {
    setenv("ZAV_SCRIPT", script.c_str(), 1);
    launcher_debug_load(script.c_str());
    return recomp_launcher_run_window("Korvane 3", settings.get(), &desc, ".", rom, rom_out, sizeof rom_out);
  }
  // Keeps a screenshot where KRV_KEEP_SCREENSHOTS points (to look at it).
  void Keep(const std::string &name) {
    if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS")) {
      EXPECT_EQ(std::system(("cp '" + dir.file(name) + "' '" + keep + "/" + name + "'").c_str()), 0);
    }
  }
};

TEST(LauncherShell, ViewsDrawAndScreenshot) {
  if (!launcher_rerun_in_xvfb("LauncherShell.ViewsDrawAndScreenshot")) return;
  Session run;
  run.dir.write("korvane3.sfc", std::string(512 * 1024, '\0'));
  run.dir.write("korvane3.srm", std::string(8192, '\0'));
  std::string sram = run.dir.file("korvane3.srm"), rom = run.dir.file("korvane3.sfc");
  run.desc.sram_path = sram.c_str();
  run.desc.pad_modes_offered = 1;
  std::string shots[] = {"dashboard.png", "settings.png", "controller.png"};
  int result = run.Launch("size:900x700;shot:" + run.dir.file(shots[0]) +
                              ";view:settings;wait:2;shot:" + run.dir.file(shots[1]) +
                              ";view:controller;wait:2;shot:" + run.dir.file(shots[2]) + ";quit",
                          rom.c_str());
  EXPECT_EQ(result, 1);
  for (const std::string &s : shots) {
    SCOPED_TRACE(s);
    EXPECT_GT(run.dir.read(s).size(), 1000u);
    run.Keep(s);
  }
}

// PLAY sits at the footer's right edge: 210 x 46 ending at the content edge (900 - 24).
constexpr char kPlay[] = "click:771,638";

// A console offering rewind, VSync modes and scanlines gets the display card's full layout.
TEST(LauncherShell, FullDisplayLayoutScreenshot) {
  if (!launcher_rerun_in_xvfb("LauncherShell.FullDisplayLayoutScreenshot")) return;
  Session run;
  run.desc.rewind_offered = run.desc.vsync_offered = run.desc.scanlines_offered = run.desc.run_ahead_offered = 1;
  run.desc.frame_blend_offered = run.desc.hdpack_offered = 1;
  std::string shot = run.dir.file("full.png");
  EXPECT_EQ(run.Launch("size:1100x1000;view:settings;wait:2;shot:" + shot + ";quit"), 1);
  EXPECT_GT(run.dir.read("full.png").size(), 1000u);
  run.Keep("full.png");
}

// The smaller cards in a window: the shader row and the solar card of the Settings
// page, the Assist Tools page with its shortcut table, and the configuration view's
// light-gun and shortcut sections.
TEST(LauncherShell, ExtraCardsScreenshot) {
  if (!launcher_rerun_in_xvfb("LauncherShell.ExtraCardsScreenshot")) return;
  Session run;
  run.desc.shader_offered = run.desc.solar_offered = run.desc.identity_panel_offered = 1;
  run.desc.identity_note = "Shown in lobbies and chat.";
  static const char *const kActions[] = {"Fast-forward", "Slow motion"};
  run.desc.assist_controls = run.desc.assist_bindings_offered = 1;
  run.desc.assist_action_names = kActions;
  run.desc.assist_action_count = 2;
  run.desc.assist_speed_min = 2;
  run.desc.assist_speed_max = 8;
  run.desc.zapper_offered = 1;
  std::string shots[] = {"cards.png", "assist.png", "shortcuts.png"};
  EXPECT_EQ(run.Launch("size:1100x1000;view:settings;wait:2;shot:" + run.dir.file(shots[0]) +
                       ";view:assist_tools;wait:2;shot:" + run.dir.file(shots[1]) +
                       ";view:controller;wait:4;shot:" + run.dir.file(shots[2]) + ";quit"),
            1);
  for (const std::string &s : shots) {
    SCOPED_TRACE(s);
    EXPECT_GT(run.dir.read(s).size(), 1000u);
    run.Keep(s);
  }
}

// A PlayStation game: memory cards on the Dashboard, and the configuration view's
// mouse and motion sections above the PlayStation key grid.
TEST(LauncherShell, PlayStationCardsAndGridScreenshot) {
  if (!launcher_rerun_in_xvfb("LauncherShell.PlayStationCardsAndGridScreenshot")) return;
  Session run;
  run.desc.system_name = "PLAYSTATION";
  run.desc.mouse_offered = run.desc.gyro_offered = 1;
  run.settings->source[0] = 1;
  std::string shots[] = {"psx_dashboard.png", "psx_controller.png"};
  EXPECT_EQ(run.Launch("size:1100x1000;wait:6;shot:" + run.dir.file(shots[0]) +
                       ";view:controller;wait:2;shot:" + run.dir.file(shots[1]) + ";quit"),
            1);
  for (const std::string &s : shots) {
    SCOPED_TRACE(s);
    EXPECT_GT(run.dir.read(s).size(), 1000u);
    run.Keep(s);
  }
}

// A Nintendo 64 game with a Transfer Pak: the pak card beside player 1's card.
TEST(LauncherShell, TransferPakCardScreenshot) {
  if (!launcher_rerun_in_xvfb("LauncherShell.TransferPakCardScreenshot")) return;
  Session run;
  run.desc.system_name = "NINTENDO 64";
  run.desc.tpak_ports = 1;
  std::strcpy(run.settings->tpak_rom_path[0], "/roms/pocket red.gb");
  std::string shot = run.dir.file("tpak.png");
  EXPECT_EQ(run.Launch("size:1300x800;wait:6;shot:" + shot + ";quit"), 1);
  EXPECT_GT(run.dir.read("tpak.png").size(), 1000u);
  run.Keep("tpak.png");
}

TEST(LauncherShell, PlayReturnsTheChosenRom) {
  if (!launcher_rerun_in_xvfb("LauncherShell.PlayReturnsTheChosenRom")) return;
  Session run;
  run.dir.write("korvane3.sfc", std::string(512 * 1024, '\0'));
  std::string rom = run.dir.file("korvane3.sfc");
  int result = run.Launch(std::string("size:900x700;wait:2;") + kPlay + ";wait:30;quit", rom.c_str());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::string(run.rom_out), rom);

  // Without a ROM (the remembered one removed) PLAY is disabled: the click does nothing.
  std::remove(run.dir.file("rom.cfg").c_str());
  std::snprintf(run.rom_out, sizeof run.rom_out, "untouched");
  result = run.Launch(std::string("size:900x700;wait:2;") + kPlay + ";wait:2;quit");
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(run.rom_out, "untouched");
}

TEST(LauncherShell, SettingsChangeReachesConfigWhenTheLauncherCloses) {
  if (!launcher_rerun_in_xvfb("LauncherShell.SettingsChangeReachesConfigWhenTheLauncherCloses")) return;
  Session run;
  run.dir.write("config.ini", "[Sound]\nVolume = 50\n");
  // Volume "+" on the audio card of the two-column settings page.
  int result = run.Launch("size:900x700;view:settings;wait:2;click:834,232;wait:2;click:834,232;wait:2;quit");
  EXPECT_EQ(result, 1);
  EXPECT_NE(run.dir.read("config.ini").find("Volume = 60"), std::string::npos) << run.dir.read("config.ini");
  EXPECT_EQ(run.settings->volume, 60);
}

TEST(LauncherShell, CaptureBindsPlayerOnesAButton) {
  if (!launcher_rerun_in_xvfb("LauncherShell.CaptureBindsPlayerOnesAButton")) return;
  Session run;
  std::string keybinds = run.dir.file("keybinds.ini");
  run.desc.keybinds_path = keybinds.c_str();
  std::string shot = run.dir.file("capture.png");
  // A's button in the second column of the grid; "z" answers the capture.
  int result =
      run.Launch("size:900x700;view:controller;wait:2;click:451,383;wait:1;shot:" + shot + ";key:z;wait:2;quit");
  EXPECT_EQ(result, 1);
  run.Keep("capture.png");
  // The row "a = Z" of [player1] (B already held Z by default and keeps it).
  std::string text = run.dir.read("keybinds.ini"), section, a_value;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '[') section = line;
    size_t eq = line.find('=');
    if (section == "[player1]" && eq != std::string::npos && line.compare(0, 2, "a ") == 0)
      a_value = line.substr(line.find_first_not_of(' ', eq + 1));
  }
  EXPECT_EQ(a_value, "Z") << text;
}

TEST(LauncherShell, AutoMapBindsTheGridRowByRow) {
  if (!launcher_rerun_in_xvfb("LauncherShell.AutoMapBindsTheGridRowByRow")) return;
  Session run;
  std::string keybinds = run.dir.file("keybinds.ini");
  run.desc.keybinds_path = keybinds.c_str();
  std::string shot = run.dir.file("automap.png");
  // "Auto Map All" under the grid; three keys fill Up, A and L (the first row), then
  // Escape ends the run and the capture.
  int result =
      run.Launch("size:900x700;view:controller;wait:2;click:90,549;wait:2;key:q;wait:2;key:w;wait:2;shot:" + shot +
                 ";key:e;wait:2;key:escape;wait:2;key:r;wait:2;quit");
  EXPECT_EQ(result, 1);
  run.Keep("automap.png");
  std::string text = run.dir.read("keybinds.ini"), section;
  std::map<std::string, std::string> p1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '[') section = line;
    size_t eq = line.find('=');
    if (section != "[player1]" || eq == std::string::npos) continue;
    std::string key = line.substr(0, line.find(' '));
    p1[key] = line.substr(line.find_first_not_of(' ', eq + 1));
  }
  EXPECT_EQ(p1["up"], "Q") << text;
  EXPECT_EQ(p1["a"], "W") << text;
  EXPECT_EQ(p1["l"], "E") << text;
  // Escape cancelled Down's capture and ended the run: "r" binds nothing after it.
  EXPECT_EQ(p1["down"], "Down") << text;
  EXPECT_EQ(p1["b"], "Z") << text;
}

TEST(LauncherShell, HotkeyCaptureWritesKeyMap) {
  if (!launcher_rerun_in_xvfb("LauncherShell.HotkeyCaptureWritesKeyMap")) return;
  Session run;
  run.dir.write("config.ini", "[KeyMap]\n");
  std::string shot = run.dir.file("hotkeys.png");
  // "Window smaller" (unbound) on the settings page's hotkey card; F5 answers the capture.
  int result =
      run.Launch("size:1100x1000;view:settings;wait:2;shot:" + shot + ";click:237,525;wait:1;key:F5;wait:2;quit");
  EXPECT_EQ(result, 1);
  run.Keep("hotkeys.png");
  std::string config = run.dir.read("config.ini");
  EXPECT_NE(config.find("WindowSmaller"), std::string::npos) << config;
  EXPECT_NE(config.find("F5"), std::string::npos) << config;
}

TEST(LauncherShell, ClosingTheWindowCancelsAnOpenBuiltInBrowser) {
  if (!launcher_rerun_in_xvfb("LauncherShell.ClosingTheWindowCancelsAnOpenBuiltInBrowser")) return;
  Session run;
  static int s_calls;
  static bool s_chosen;
  s_calls = 0;
  s_chosen = false;
  PickRequest request;
  request.on_pick = [](const char *path) {
    s_calls++;
    s_chosen = path != nullptr;
  };
  open_builtin_picker(nullptr, std::move(request));
  ASSERT_TRUE(g_picker.open);
  EXPECT_EQ(run.Launch("wait:2;quit"), 1);
  EXPECT_FALSE(g_picker.open) << "no browser request outlives the window's model";
  EXPECT_EQ(s_calls, 1);
  EXPECT_FALSE(s_chosen) << "closing the window cancels the pick";
}

TEST(LauncherShell, SmokeFramesEndTheRun) {
  if (!launcher_rerun_in_xvfb("LauncherShell.SmokeFramesEndTheRun")) return;
  Session run;
  run.dir.write("config.ini", "[Sound]\nVolume = 50\n");
  run.settings->volume = 30;
  setenv("ZAV_SMOKE_FRAMES", "3", 1);
  int result = run.Launch("");
  EXPECT_EQ(result, 1);  // quit
  EXPECT_EQ(run.settings->volume, 50);

  // Over a running game the window closing resumes it, and config.ini is not reread.
  run.desc.in_game = 1;
  run.settings->volume = 30;
  run.dir.write("korvane3.sfc", std::string(512 * 1024, '\0'));
  std::string rom = run.dir.file("korvane3.sfc");
  result = run.Launch("", rom.c_str());
  unsetenv("ZAV_SMOKE_FRAMES");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(run.settings->volume, 30);
}

}  // namespace
