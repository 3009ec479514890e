// The launcher's frame loop and pages in a real X server (Xvfb with Mesa's software
// OpenGL), driven by ZAV_SCRIPT: screenshots of the dashboard, settings and
// controller views, PLAY handing back the chosen ROM, a settings change reaching
// config.ini when the launcher closes, and ZAV_SMOKE_FRAMES ending the run. The test
// program runs itself again under xvfb-run for the window part.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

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
    if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS"))
      EXPECT_EQ(std::system(("cp '" + dir.file(name) + "' '" + keep + "/" + name + "'").c_str()), 0);
  }
};

TEST(LauncherShell, ViewsDrawAndScreenshot) {
  if (!InXvfb("LauncherShell.ViewsDrawAndScreenshot")) return;
  Session run;
  std::string shots[] = {"dashboard.png", "settings.png", "controller.png"};
  int result = run.Launch("size:900x700;shot:" + run.dir.file(shots[0]) + ";view:settings;wait:2;shot:" +
                          run.dir.file(shots[1]) + ";view:controller;wait:2;shot:" + run.dir.file(shots[2]) + ";quit");
  EXPECT_EQ(result, 1);
  for (const std::string &s : shots) {
    SCOPED_TRACE(s);
    EXPECT_GT(run.dir.read(s).size(), 1000u);
    run.Keep(s);
  }
}

// PLAY sits at the footer's right edge: 210 x 46 ending at the content edge (900 - 24).
constexpr char kPlay[] = "click:771,638";

TEST(LauncherShell, PlayReturnsTheChosenRom) {
  if (!InXvfb("LauncherShell.PlayReturnsTheChosenRom")) return;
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
  if (!InXvfb("LauncherShell.SettingsChangeReachesConfigWhenTheLauncherCloses")) return;
  Session run;
  run.dir.write("config.ini", "[Sound]\nVolume = 50\n");
  // Volume "+" on the audio card of the two-column settings page.
  int result = run.Launch("size:900x700;view:settings;wait:2;click:834,232;wait:2;click:834,232;wait:2;quit");
  EXPECT_EQ(result, 1);
  EXPECT_NE(run.dir.read("config.ini").find("Volume = 60"), std::string::npos) << run.dir.read("config.ini");
  EXPECT_EQ(run.settings->volume, 60);
}

TEST(LauncherShell, SmokeFramesEndTheRun) {
  if (!InXvfb("LauncherShell.SmokeFramesEndTheRun")) return;
  Session run;
  setenv("ZAV_SMOKE_FRAMES", "3", 1);
  int result = run.Launch("");
  unsetenv("ZAV_SMOKE_FRAMES");
  EXPECT_EQ(result, 1);  // quit
}

}  // namespace
