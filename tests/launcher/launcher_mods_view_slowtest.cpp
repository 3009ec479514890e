// The Mods page in the launcher window (Xvfb): PLAY with a selection the mod runtime
// refuses leaves the launcher on the Mods page with the runtime's reason; the
// screenshot (kept with KRV_KEEP_SCREENSHOTS) shows the features list and the reason.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "fake_mod_provider.h"
#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"
#include "launcher_xvfb.h"

namespace {

TEST(LauncherModsWindow, RefusedPlayShowsTheReasonOnTheModsPage) {
  if (!launcher_rerun_in_xvfb("LauncherModsWindow.RefusedPlayShowsTheReasonOnTheModsPage")) return;
  LauncherTestDir dir;
  dir.write("korvane3.sfc", std::string(32768, 'k'));
  std::string rom = dir.file("korvane3.sfc"), shot = dir.file("mods.png");
  FakeMods mods;
  mods.packages = {"goldsound", "snowfall"};
  mods.features = {{"goldsound", "audio", "Orchestral score", "Audio"},
                   {"snowfall", "drift", "Drifting snow", "Weather"},
                   {"snowfall", "probe", "Frame probe", ""}};
  mods.features[0].enabled = true;
  mods.features[2].maturity = 1;
  mods.table.commit = [](void *c, const char *) {
    FakeMods::Self(c).error = "Resolve the highlighted mod conflicts before Play.";
    return 0;
  };
  // PLAY sits at the footer's right end of a 1000 x 700 window.
  setenv("ZAV_SCRIPT", ("size:1000x700;wait:2;click:870,640;wait:3;shot:" + shot + ";quit").c_str(), 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.config_path = config.c_str();
  desc.system_name = "SUPER NINTENDO";
  desc.mod_provider = &mods.table;
  auto settings = std::make_unique<LauncherSettings>();
  char rom_out[512] = "";
  recomp_launcher_run_window("Korvane 3", settings.get(), &desc, ".", rom.c_str(), rom_out, sizeof rom_out);
  EXPECT_STREQ(rom_out, "");  // the script quit; PLAY did not start the game
  EXPECT_EQ(mods.features[0].enabled, true);
  EXPECT_GT(dir.read("mods.png").size(), 1000u);
  if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS"))
    EXPECT_EQ(std::system(("cp '" + shot + "' '" + keep + "/'").c_str()), 0);
}

}  // namespace
