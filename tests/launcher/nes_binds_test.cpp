// The NES bindings file: the commented file it creates, single keys changed in place,
// camera keys added to older files, the light-gun switches.
#include "launcher/nes_binds.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

TEST(NesBinds, MissingFileIsCreatedWithAllSections) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  vui_nes_binds_init(path.c_str());
  EXPECT_EQ(vui_nes_binds_get(path.c_str(), 0, 4), 29);
  std::string text = dir.read("keybinds.ini");
  EXPECT_EQ(text.rfind("# NES Controller Keybinds\n", 0), 0u);
  EXPECT_NE(text.find("[player1]\na = Z\nb = X\nselect = \\\nstart = Return\n"), std::string::npos);
  EXPECT_NE(text.find("[gamepad1]\na = a,b\n"), std::string::npos);
  EXPECT_NE(text.find("[gamepad2]\n"), std::string::npos);
  EXPECT_NE(text.find("zoom_in = Keypad +\n"), std::string::npos);
  EXPECT_EQ(text.find("[player3]"), std::string::npos);
}

TEST(NesBinds, RoundTripOfAFixture) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  const char *before =
      "up = W\n"  // before any section: ignored
      "[player1]\n"
      "A = tab\n"
      "[zapper]\n"
      "mouse = Yes\n"
      "crosshair = on\n"
      "[camera]\n"
      "look_up = I\n"
      "[gamepad1]\n"
      "a = a\n";
  dir.write("keybinds.ini", before);
  vui_nes_binds_init(path.c_str());
  EXPECT_EQ(vui_nes_binds_get(path.c_str(), 0, 4), 43);
  EXPECT_EQ(vui_nes_binds_get(path.c_str(), 0, 0), 82);
  int mouse = -1, crosshair = -1;
  vui_nes_zapper_get(path.c_str(), &mouse, &crosshair);
  EXPECT_EQ(mouse, 1);
  EXPECT_EQ(crosshair, 0);
  EXPECT_EQ(vui_nes_camera_bind_get(path.c_str(), 0), 12);
  std::string text = dir.read("keybinds.ini");
  EXPECT_NE(text.find("look_up = I\nlook_down = Keypad 2\n"), std::string::npos);  // older file gained the others
  EXPECT_NE(text.find("[gamepad1]\na = a\n"), std::string::npos);

  vui_nes_binds_reset(path.c_str(), 2);
  EXPECT_NE(dir.read("keybinds.ini").find("[player3]\nup = None\n"), std::string::npos);
  vui_nes_binds_set(path.c_str(), 0, 4, 44);
  vui_nes_zapper_set(path.c_str(), 0, 1);
  vui_nes_binds_init(path.c_str());
  EXPECT_EQ(vui_nes_binds_get(path.c_str(), 0, 4), 44);
  vui_nes_zapper_get(path.c_str(), &mouse, &crosshair);
  EXPECT_EQ(mouse, 0);
  EXPECT_EQ(crosshair, 1);
}

}  // namespace
