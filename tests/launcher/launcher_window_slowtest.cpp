// The launcher window in a real X server (Xvfb with Mesa's software OpenGL): the
// scripted driver resizes it, takes a PNG screenshot and quits; the window-size file
// keeps the live size; a size file with one line only falls back to the default. The
// test program runs itself again under xvfb-run for the window part.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher_test_dir.h"
#include "launcher_xvfb.h"

namespace {

// Width and height from a PNG's header.
bool PngSize(const std::string &bytes, unsigned *w, unsigned *h) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&](size_t at) {
    return (unsigned)(uint8_t)bytes[at] << 24 | (unsigned)(uint8_t)bytes[at + 1] << 16 |
           (unsigned)(uint8_t)bytes[at + 2] << 8 | (unsigned)(uint8_t)bytes[at + 3];
  };
  *w = be32(16);
  *h = be32(20);
  return true;
}

TEST(LauncherWindow, ScriptResizesShootsAndQuits) {
  if (!InXvfb("LauncherWindow.ScriptResizesShootsAndQuits")) return;
  LauncherTestDir dir;
  std::string shot = dir.file("shot.png");
  setenv("ZAV_SCRIPT", ("size:900x700;shot:" + shot + ";quit").c_str(), 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.config_path = config.c_str();
  desc.system_name = "SUPER NINTENDO";
  auto settings = std::make_unique<LauncherSettings>();
  settings->netplay_match[0] = 1;  // left by an earlier hand-off: a quit clears it
  char rom_out[256] = "untouched";
  int result = recomp_launcher_run_window("Korvane 3", settings.get(), &desc, ".", "/roms/korvane3.sfc", rom_out,
                                          sizeof rom_out);
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(rom_out, "untouched");
  EXPECT_EQ(settings->netplay_match[0], 0);
  std::string png = dir.read("shot.png");
  unsigned w = 0, h = 0;
  ASSERT_TRUE(PngSize(png, &w, &h)) << "no PNG at " << shot;
  EXPECT_EQ(w, 900u);
  EXPECT_EQ(h, 700u);
  EXPECT_GT(png.size(), 1000u);
  EXPECT_EQ(dir.read("launcher-window.ini"),
            "# Launcher dimensions in logical UI units.\nlogical_width=900\nlogical_height=700\n");
  if (const char *keep = std::getenv("KRV_KEEP_SCREENSHOTS")) {
    EXPECT_EQ(std::system(("cp '" + shot + "' '" + keep + "/launcher.png'").c_str()), 0);
  }

  // The script has run out: the next window quits at its first frame. A size file
  // with a width line only gives the default size, written back whole.
  dir.write("launcher-window.ini", "logical_width=1600\n");
  result = recomp_launcher_run_window(nullptr, settings.get(), &desc, ".", nullptr, rom_out, sizeof rom_out);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dir.read("launcher-window.ini"),
            "# Launcher dimensions in logical UI units.\nlogical_width=1100\nlogical_height=880\n");
}

}  // namespace
