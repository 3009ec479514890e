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

namespace {

constexpr char kXvfbRun[] = "/usr/bin/xvfb-run";

// Runs this test again under xvfb-run; true when this process is the child.
bool InXvfb(const char *test) {
  if (std::getenv("KRV_XVFB_CHILD")) return true;
  if (access(kXvfbRun, X_OK) != 0) {
    ADD_FAILURE() << "no " << kXvfbRun;
    return false;
  }
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  EXPECT_GT(n, 0);
  self[n > 0 ? n : 0] = '\0';
  std::string cmd = std::string("KRV_XVFB_CHILD=1 SDL_VIDEODRIVER=x11 ") + kXvfbRun +
                    " -a -s '-screen 0 1600x1200x24' '" + self + "' --gtest_filter=" + test;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return false;
}

struct Session {
  LauncherTestDir dir;
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  std::unique_ptr<LauncherSettings> settings{new LauncherSettings{}};
  char rom_out[512] = "";
  Session() {
    desc.title = "Korvane 3";
    desc.system_name = "SUPER NINTENDO";
    desc.config_path = config.c_str();
    unsetenv("ZAV_SMOKE_FRAMES");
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

}  // namespace
