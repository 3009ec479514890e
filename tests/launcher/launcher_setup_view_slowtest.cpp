// The first-run setup dialog in the launcher window (Xvfb) for a disc console whose
// descriptor offers setup and has no disc yet; KRV_KEEP_SCREENSHOTS keeps the shot.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"
#include "launcher_xvfb.h"

namespace {

TEST(LauncherSetupWindow, DiscConsoleWithoutADiscOpensTheSetup) {
  if (!launcher_rerun_in_xvfb("LauncherSetupWindow.DiscConsoleWithoutADiscOpensTheSetup")) return;
  LauncherTestDir dir;
  std::string shot = dir.file("setup.png");
  setenv("ZAV_SCRIPT", ("size:1000x760;wait:3;shot:" + shot + ";quit").c_str(), 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.title = "Quarry";
  desc.config_path = config.c_str();
  desc.system_name = "PLAYSTATION";
  desc.setup_offered = 1;
  desc.bios_used = 1;
  auto settings = std::make_unique<LauncherSettings>();
  char rom_out[512] = "";
  recomp_launcher_run_window("Quarry", settings.get(), &desc, ".", nullptr, rom_out, sizeof rom_out);
  EXPECT_STREQ(rom_out, "");
  EXPECT_GT(dir.read("setup.png").size(), 1000u);
  if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS"))
    EXPECT_EQ(std::system(("cp '" + shot + "' '" + keep + "/'").c_str()), 0);
}

}  // namespace
