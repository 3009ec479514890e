// The netplay pages in the launcher window without a netplay service (Xvfb): the
// scripted driver opens the mode page, the lobby list and the lobby and takes a
// screenshot of each; KRV_KEEP_SCREENSHOTS keeps them for a look.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"
#include "launcher_xvfb.h"

namespace {

TEST(LauncherNetplayWindow, PagesWithoutAServiceShowTheirUnavailableStates) {
  if (!launcher_rerun_in_xvfb("LauncherNetplayWindow.PagesWithoutAServiceShowTheirUnavailableStates")) return;
  LauncherTestDir dir;
  const char *const pages[] = {"netplay_mode", "netplay", "lobby"};
  std::string script = "size:1000x700";
  for (const char *p : pages) script += std::string(";view:") + p + ";wait:2;shot:" + dir.file(std::string(p) + ".png");
  script += ";quit";
  setenv("ZAV_SCRIPT", script.c_str(), 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.config_path = config.c_str();
  desc.system_name = "SUPER NINTENDO";
  auto settings = std::make_unique<LauncherSettings>();
  char rom_out[256] = "";
  recomp_launcher_run_window("Korvane 3", settings.get(), &desc, ".", "/roms/korvane3.sfc", rom_out, sizeof rom_out);
  for (const char *p : pages) {
    std::string png = dir.read(std::string(p) + ".png");
    EXPECT_GT(png.size(), 1000u) << p;
    if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS"))
      EXPECT_EQ(std::system(("cp '" + dir.file(std::string(p) + ".png") + "' '" + keep + "/'").c_str()), 0);
  }
}

}  // namespace
