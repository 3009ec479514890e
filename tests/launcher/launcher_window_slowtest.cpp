// The launcher window in a real X server (Xvfb with Mesa's software OpenGL): the
// scripted driver resizes it, takes a PNG screenshot and quits; the window-size file
// keeps the live size; a size file with one line only falls back to the default. The
// test program runs itself again under xvfb-run for the window part.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "base/sdl3_compat.h"
#include "launcher/launcher_gl.h"
#include "launcher/launcher_imgui.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_platform_sdl3.h"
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
  if (!launcher_rerun_in_xvfb("LauncherWindow.ScriptResizesShootsAndQuits")) return;
  LauncherTestDir dir;
  // SDL stays up between the windows of this test: a fresh X connection right after
  // one was closed is sometimes refused by Xvfb.
  recomp_launcher_set_preserve_sdl(1);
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

  // On a usable area of 1024 x 700 the window is clipped to the room left by the
  // 2 x 16 margin (no window manager here, so no borders).
  setenv("ZAV_FORCE_USABLE_BOUNDS", "1024x700", 1);
  result = recomp_launcher_run_window(nullptr, settings.get(), &desc, ".", nullptr, rom_out, sizeof rom_out);
  unsetenv("ZAV_FORCE_USABLE_BOUNDS");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(dir.read("launcher-window.ini"),
            "# Launcher dimensions in logical UI units.\nlogical_width=992\nlogical_height=668\n");

  // The in-game launcher keeps SDL for its host; the pre-game one shuts it down.
  for (int preserve : {1, 0}) {
    SCOPED_TRACE(preserve);
    recomp_launcher_set_preserve_sdl(preserve);
    EXPECT_EQ(recomp_launcher_run_window(nullptr, settings.get(), &desc, ".", nullptr, rom_out, sizeof rom_out), 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO) != 0, preserve == 1);
  }
}

// Textures and screenshots on the window's own GL context: a colour-keyed upload
// reads back with the key's alpha cleared, and a screenshot is the right way up.
TEST(LauncherWindow, TexturesAndScreenshotsKeepTheirPixels) {
  if (!launcher_rerun_in_xvfb("LauncherWindow.TexturesAndScreenshotsKeepTheirPixels")) return;
  LauncherTestDir dir;
  LauncherPlatform p;
  ASSERT_TRUE(launcher_platform_open(&p, "textures", 320, 240));
  const uint8_t rgb[3 * 3] = {255, 0, 255, 10, 200, 30, 255, 0, 255};
  ASSERT_TRUE(stbi_write_png(dir.file("keyed.png").c_str(), 3, 1, 3, rgb, 9));

  LauncherTexture t;
  ASSERT_EQ(launcher_texture_load_colorkey(&t, dir.file("keyed.png").c_str(), 0), &t);
  ASSERT_NE(t.id, 0u);
  EXPECT_EQ(t.width, 3);
  EXPECT_EQ(t.height, 1);
  std::vector<uint8_t> back(3 * 4);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
  EXPECT_EQ(back, (std::vector<uint8_t>{255, 0, 255, 0, 10, 200, 30, 255, 255, 0, 255, 0}));
  launcher_texture_free(&t);
  EXPECT_EQ(t.id, 0u);

  LauncherTexture missing{7, 7, 7};
  launcher_texture_load(&missing, dir.file("missing.png").c_str());
  EXPECT_EQ(missing.id, 0u);
  EXPECT_EQ(missing.width, 0);
  LauncherTexture ph;
  launcher_texture_placeholder(&ph, 16);
  EXPECT_NE(ph.id, 0u);
  EXPECT_EQ(ph.width, 16);
  launcher_texture_free(&ph);

  // Top half green, bottom half red: the PNG's first row must be green.
  glViewport(0, 0, p.pixel_width, p.pixel_height);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, p.pixel_height / 2, p.pixel_width, p.pixel_height - p.pixel_height / 2);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  std::string shot = dir.file("halves.png");
  ASSERT_TRUE(launcher_capture_png(shot.c_str(), p.pixel_width, p.pixel_height));
  EXPECT_FALSE(launcher_capture_png(dir.file("none.png").c_str(), 0, 10));
  int w = 0, h = 0, n = 0;
  uint8_t *px = stbi_load(shot.c_str(), &w, &h, &n, 0);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(w, p.pixel_width);
  EXPECT_EQ((std::vector<uint8_t>{px[0], px[1], px[2]}), (std::vector<uint8_t>{0, 255, 0}));
  const uint8_t *last = px + ((size_t)(h - 1) * w) * 3;
  EXPECT_EQ((std::vector<uint8_t>{last[0], last[1], last[2]}), (std::vector<uint8_t>{255, 0, 0}));
  stbi_image_free(px);
  launcher_platform_close(&p);
  EXPECT_EQ(p.window, nullptr);
}

// A scripted click on Play hands the chosen game file back (result 0).
TEST(LauncherWindow, ScriptedClickOnPlayReturnsTheRom) {
  if (!launcher_rerun_in_xvfb("LauncherWindow.ScriptedClickOnPlayReturnsTheRom")) return;
  LauncherTestDir dir;
  dir.write("game.sfc", std::string(0x8000, '\0'));
  std::string rom = dir.file("game.sfc");
  // PLAY at the footer's right edge of a 900 x 700 window.
  setenv("ZAV_SCRIPT", "size:900x700;wait:1;click:771,638;wait:3", 1);
  std::string config = dir.file("config.ini");
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.config_path = config.c_str();
  auto settings = std::make_unique<LauncherSettings>();
  char rom_out[1024] = "";
  // In the test folder: a played ROM is remembered beside the program's working folder.
  char cwd[1024];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  EXPECT_EQ(recomp_launcher_run_window(nullptr, settings.get(), &desc, ".", rom.c_str(), rom_out, sizeof rom_out), 0);
  EXPECT_EQ(chdir(cwd), 0);
  EXPECT_EQ(std::string(rom_out), rom);
}

}  // namespace
