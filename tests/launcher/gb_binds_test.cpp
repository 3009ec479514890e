// The Game Boy key bindings in the runtime preferences: keys made unique at load,
// set rules, and only the sixteen lines of the store rewritten.
#include "launcher/gb_binds.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

TEST(GbBinds, LoadKeepsEachKeyOnce) {
  struct Case {
    const char *name, *text;
    int action, slot, key, loser_action, loser_slot;
  } cases[] = {
      {"user's choice over a default", "keyboard.a.0=key:82\n", 4, 0, 82, 0, 0},
      {"primary over secondary", "keyboard.b.1=key:9\nkeyboard.select.0=key:9\n", 7, 0, 9, 5, 1},
      {"lower action", "keyboard.down.1=key:9\nkeyboard.right.1=key:9\n", 1, 1, 9, 3, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LauncherTestDir dir;
    std::string path = dir.file("runtime_prefs.ini");
    dir.write("runtime_prefs.ini", c.text);
    vui_gb_binds_init(path.c_str());
    EXPECT_EQ(vui_gb_binds_get_slot(path.c_str(), c.action, c.slot), c.key);
    EXPECT_EQ(vui_gb_binds_get_slot(path.c_str(), c.loser_action, c.loser_slot), 0);
    EXPECT_EQ(dir.read("runtime_prefs.ini"), c.text);  // nothing written at load
  }
}

TEST(GbBinds, RoundTripKeepsOtherLines) {
  LauncherTestDir dir;
  std::string path = dir.file("runtime_prefs.ini");
  dir.write("runtime_prefs.ini", "# prefs\r\nvolume=3\r\n  keyboard.up.0 = key:82\r\n");
  vui_gb_binds_init(path.c_str());
  vui_gb_binds_set(path.c_str(), 0, 26);  // W: up's secondary is cleared
  EXPECT_EQ(vui_gb_binds_get_slot(path.c_str(), 0, 1), 0);
  vui_gb_binds_set_slot(path.c_str(), 2, 0, 600);  // out of range: nothing
  EXPECT_EQ(vui_gb_binds_get(path.c_str(), 2), 80);
  vui_gb_binds_set_slot(path.c_str(), 6, 0, 0);
  std::string text = dir.read("runtime_prefs.ini");
  EXPECT_EQ(text.rfind("# prefs\nvolume=3\nkeyboard.up.0=key:26\nkeyboard.up.1=none\nkeyboard.down.0=key:81\n", 0), 0u);
  EXPECT_NE(text.find("keyboard.start.0=none\n"), std::string::npos);
  vui_gb_binds_init(path.c_str());
  EXPECT_EQ(vui_gb_binds_get(path.c_str(), 0), 26);
  EXPECT_EQ(vui_gb_binds_get(path.c_str(), 6), 0);
}

}  // namespace
