// The Genesis bindings in settings.ini: a player's section rewritten in place, a
// missing section appended, pad fields read and written, other lines kept.
#include "launcher/genesis_binds.h"

#include <gtest/gtest.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

TEST(GenesisBinds, RoundTripOfAFixture) {
  LauncherTestDir dir;
  std::string path = dir.file("settings.ini");
  dir.write("settings.ini",
            "[video]\r\n"
            "scale = 3\r\n"
            "[input.p1]\n"
            "# my keys\n"
            "key.Up = 12\n"
            "key.up = 13\n"  // lower case: not recognised
            "pad.A = axis:5:-\n"
            "pad.B = none\n"
            "pad.C = axis:3\n"
            "\n"
            "[audio]\n"
            "volume = 7\n");
  vui_genesis_binds_init(path.c_str());
  int kind, index, direction;
  EXPECT_EQ(vui_genesis_binds_get_key(path.c_str(), 0, 0), 12);
  EXPECT_EQ(vui_genesis_binds_get_pad(path.c_str(), 0, 4, &kind, &index, &direction), -1);
  EXPECT_EQ(kind * 100 + index, 205);
  vui_genesis_binds_get_pad(path.c_str(), 0, 5, &kind, &index, &direction);
  EXPECT_EQ(kind, 0);
  vui_genesis_binds_get_pad(path.c_str(), 0, 6, &kind, &index, &direction);
  EXPECT_EQ(direction, 1);

  vui_genesis_binds_set_key(path.c_str(), 0, 1, 22);
  std::string text = dir.read("settings.ini");
  EXPECT_EQ(text.rfind("[video]\nscale = 3\n[input.p1]\n# my keys\nkey.Up = 12\nkey.up = 13\npad.A = axis:5:-\n"
                       "pad.B = none\npad.C = axis:3:+\nkey.Down = 22\n",
                       0),
            0u);
  EXPECT_NE(text.find("pad.Mode = button:4\n\n[audio]\nvolume = 7\n"), std::string::npos);

  vui_genesis_binds_set_pad(path.c_str(), 1, 11, 2, 1, -5);
  text = dir.read("settings.ini");
  EXPECT_NE(text.find("volume = 7\n\n[input.p2]\nkey.Up = 12\n"), std::string::npos);
  EXPECT_NE(text.find("pad.Mode = axis:1:-\n"), std::string::npos);
  vui_genesis_binds_init(path.c_str());
  vui_genesis_binds_get_pad(path.c_str(), 1, 11, &kind, &index, &direction);
  EXPECT_EQ(kind * 100 + index * 10 + direction, 209);
  EXPECT_EQ(vui_genesis_binds_get_key(path.c_str(), 0, 1), 22);
}

}  // namespace
