// The PlayStation keyboard bindings file: created with defaults, read with aliases,
// second keys and mouse codes, an older layout regenerated, slots kept distinct.
#include "launcher/psx_binds.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

TEST(PsxBinds, MissingFileIsCreatedWithFivePlayers) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  vui_psx_binds_init(path.c_str());
  std::string text = dir.read("keybinds.ini");
  EXPECT_EQ(text.rfind("# Quillon Keyboard Keybinds (keyboard -> DualShock).\n", 0), 0u);
  EXPECT_NE(text.find("[player5]\nup        = Up\n"), std::string::npos);
  EXPECT_NE(text.find("triangle  = A\n"), std::string::npos);
  EXPECT_EQ(text.find("[player6]"), std::string::npos);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 5, 0), 0);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 4, 14), 40);
}

TEST(PsxBinds, RoundTripOfAFixture) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  dir.write("keybinds.ini",
            "; mine\n"
            "[player1]\n"
            "CROSS = x, Space\n"
            "circle = Mouse2\n"
            "square = lalt\n"
            "[player2]\n"
            "l1 = rmb\n"
            "[player6]\n"
            "cross = Q\n");
  vui_psx_binds_init(path.c_str());
  EXPECT_EQ(dir.read("keybinds.ini").rfind("; mine", 0), 0u);  // a current layout is not rewritten at load
  struct Row {
    int player, input, slot, code;
  } rows[] = {{0, 6, 0, 27},  {0, 6, 1, 44}, {0, 5, 0, 514}, {0, 7, 0, 226},
              {1, 8, 0, 515}, {1, 0, 0, 82}, {2, 0, 0, 82}};
  for (const Row &r : rows) {
    SCOPED_TRACE(testing::Message() << r.player << "/" << r.input << "/" << r.slot);
    EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), r.player, r.input, r.slot), r.code);
  }
  vui_psx_binds_save(path.c_str());
  std::string text = dir.read("keybinds.ini");
  EXPECT_NE(text.find("cross     = X, Space\n"), std::string::npos);
  EXPECT_NE(text.find("circle    = Mouse2\n"), std::string::npos);
  vui_psx_binds_init(path.c_str());
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 6, 1), 44);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 0, 5), 514);
}

TEST(PsxBinds, OlderLayoutIsRegenerated) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  dir.write("keybinds.ini", "[player1]\nup = W\nl2 = Z\nstart = Space\n");
  vui_psx_binds_init(path.c_str());
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 0, 0), 82);
  EXPECT_NE(dir.read("keybinds.ini").find("# Quillon"), std::string::npos);
}

TEST(PsxBinds, SlotsOfOneInputStayDistinct) {
  LauncherTestDir dir;
  std::string path = dir.file("keybinds.ini");
  vui_psx_binds_init(path.c_str());
  vui_psx_binds_set_slot(path.c_str(), 0, 0, 1, 82);  // up's second key = its primary
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 0, 0), 0);
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 0, 1), 82);
  vui_psx_binds_set(path.c_str(), 0, 1, 82);  // another input keeps it too
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 0, 1), 82);
  vui_psx_binds_reset(path.c_str(), 0);
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 0, 0), 82);
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 0, 1), 0);
}

}  // namespace
