// The pad profile store: the file a new store writes, when an existing file is
// rewritten at load, token reading and direction healing, per-pad mappings and
// names, and the sibling path rule.
#include "launcher/pad_binds.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "launcher_test_dir.h"

namespace {

std::string label(const VuiPadSpec *spec, const std::string &path, const char *guid, int button) {
  char out[32];
  vui_pad_binds_label(spec, path.c_str(), guid, button, out, sizeof out);
  return out;
}

TEST(PadBinds, NewStoreWritesHeaderAndDefaultMapping) {
  LauncherTestDir dir;
  std::string path = dir.file("input.ini");
  ASSERT_EQ(vui_pad_binds_init(&kSnesPadSpec, path.c_str()), 1);
  EXPECT_EQ(dir.read("input.ini"),
            "; halyard input mapping. A SNES button is active when any listed\n"
            "; source is pressed. Per-device overrides live in [mapping.<guid>],\n"
            "; keyed by SDL joystick GUID so each controller keeps its own layout.\n"
            "; [gamepads] lists previously used pads (guid = display name).\n"
            "\n"
            "[mapping]\n"
            "up          = dpup\n"
            "down        = dpdown\n"
            "left        = dpleft\n"
            "right       = dpright\n"
            "select      = back\n"
            "start       = start\n"
            "a           = b\n"
            "b           = a\n"
            "x           = y\n"
            "y           = x\n"
            "l           = leftshoulder\n"
            "r           = rightshoulder\n"
            "\n");
}

TEST(PadBinds, LoadRewritesOnlyOldOrHealedFiles) {
  struct Case {
    const char *name;
    const VuiPadSpec *spec;
    const char *text;
    bool rewritten;
  } cases[] = {
      {"psx file without stick lines", &kPsxPadSpec, "[mapping]\nup = dpup\n", true},
      {"psx file with stick lines", &kPsxPadSpec, "[mapping]\n  ls_up = lefty-\n", false},
      {"snes file needing no healing", &kSnesPadSpec, "# mine\n[mapping]\nup = dpup\n", false},
      {"snes file with two directions on one source", &kSnesPadSpec, "[mapping]\nup = dpdown, dpup\n", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LauncherTestDir dir;
    dir.write("input.ini", c.text);
    vui_pad_binds_init(c.spec, dir.file("input.ini").c_str());
    EXPECT_EQ(dir.read("input.ini") != c.text, c.rewritten);
  }
}

TEST(PadBinds, TokensHealingAndPadMappings) {
  LauncherTestDir dir;
  std::string path = dir.file("input.ini");
  dir.write("input.ini",
            "[mapping]\n"
            "UP = dpdown, dpup\n"  // first source only, then healed back to dpup
            "a = disabled\n"
            "[gamepads]\n"
            "03000000AABBCCDD11223344 = Arcade Stick\n"
            "[mapping.03000000AABBCCDD11223344]\n"
            "deadzone = 150\n"
            "x = Leftx-\n"
            "[other]\n"
            "keep = me\n");
  vui_pad_binds_init(&kSnesPadSpec, path.c_str());
  const char *guid = "03000000aabbccdd11223344";
  EXPECT_EQ(label(&kSnesPadSpec, path, nullptr, 0), "dpup");
  EXPECT_EQ(label(&kSnesPadSpec, path, nullptr, 6), "b");  // unbound current mapping: the default
  EXPECT_EQ(label(&kSnesPadSpec, path, guid, 8), "leftx-");
  EXPECT_EQ(label(&kSnesPadSpec, path, guid, 40), "(unbound)");
  EXPECT_EQ(vui_pad_binds_deadzone(&kSnesPadSpec, path.c_str(), guid), 100);
  char name[64];
  vui_pad_binds_name(&kSnesPadSpec, path.c_str(), guid, name, sizeof name);
  EXPECT_STREQ(name, "Arcade Stick");
  std::string text = dir.read("input.ini");
  EXPECT_NE(text.find("[other]\nkeep = me\n"), std::string::npos);
  EXPECT_NE(text.find("a           = none\n"), std::string::npos);  // disabled is written back as none

  ASSERT_EQ(vui_pad_binds_set(&kSnesPadSpec, path.c_str(), guid, 9, 2, 5, 1), 1);
  EXPECT_EQ(label(&kSnesPadSpec, path, guid, 9), "righttrigger+");
  ASSERT_EQ(vui_pad_binds_set(&kSnesPadSpec, path.c_str(), guid, 9, 1, 10, 0), 1);
  EXPECT_EQ(label(&kSnesPadSpec, path, guid, 9), "rightshoulder");
  vui_pad_binds_init(&kSnesPadSpec, path.c_str());  // read back from the file
  EXPECT_EQ(label(&kSnesPadSpec, path, guid, 9), "rightshoulder");
  EXPECT_EQ(vui_pad_binds_deadzone(&kSnesPadSpec, path.c_str(), guid), 100);
}

TEST(PadBinds, KnownPadsNamesAndCleaning) {
  LauncherTestDir dir;
  std::string path = dir.file("input.ini");
  vui_pad_binds_init(&kN64PadSpec, path.c_str());
  vui_pad_binds_remember(&kN64PadSpec, path.c_str(), "0123456789abcdef", nullptr, -1);
  vui_pad_binds_remember(&kN64PadSpec, path.c_str(), "abc123", "Gamepad", 40);
  vui_pad_binds_rename(&kN64PadSpec, path.c_str(), "feedfacefeedface", "My\npad]");
  EXPECT_EQ(vui_pad_binds_remember(&kN64PadSpec, path.c_str(), "bad]\n[x", "Pad", -1), 0);
  ASSERT_EQ(vui_pad_binds_known_count(&kN64PadSpec, path.c_str()), 3);
  struct Row {
    const char *guid, *name;
  } rows[] = {{"0123456789abcdef",
               "Controller \xE2\x80\xA6"
               "89abcdef"},
              {"abc123", "Controller"},
              {"feedfacefeedface", "My pad]"}};
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(rows[i].guid);
    char guid[40], name[64];
    ASSERT_EQ(vui_pad_binds_known_at(&kN64PadSpec, path.c_str(), i, guid, sizeof guid, name, sizeof name), 1);
    EXPECT_STREQ(guid, rows[i].guid);
    EXPECT_STREQ(name, rows[i].name);
  }
  EXPECT_EQ(vui_pad_binds_deadzone(&kN64PadSpec, path.c_str(), "abc123"), 40);
  EXPECT_EQ(vui_pad_binds_deadzone(&kN64PadSpec, path.c_str(), "0123456789abcdef"), 15);
  EXPECT_EQ(vui_pad_binds_name_is_custom(&kN64PadSpec, path.c_str(), "feedfacefeedface"), 1);
  EXPECT_EQ(dir.read("input.ini").find("[x"), std::string::npos);
  ASSERT_EQ(vui_pad_binds_delete(&kN64PadSpec, path.c_str(), "abc123"), 1);
  EXPECT_EQ(vui_pad_binds_known_count(&kN64PadSpec, path.c_str()), 2);
}

TEST(PadBinds, SiblingPath) {
  struct Case {
    const char *base, *name, *out;
  } cases[] = {{"a\\b/c\\keybinds.ini", "input.ini", "a\\b/c\\input.ini"},
               {"dir/x/input.cfg", "input.ini", "dir/x/input.ini"},
               {"keybinds.ini", "input.ini", "input.ini"},
               {nullptr, "input.ini", "input.ini"},
               {"dir/keybinds.ini", "", ""}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.out);
    char out[64] = "x";
    vui_pad_binds_sibling_path(c.base, c.name, out, sizeof out);
    EXPECT_STREQ(out, c.out);
  }
}

TEST(PadBinds, UnreadableFileIsNeverRewritten) {
  LauncherTestDir dir;
  mkdir(dir.file("input.ini").c_str(), 0755);
  vui_pad_binds_init(&kPsxPadSpec, dir.file("input.ini").c_str());
  EXPECT_EQ(vui_pad_binds_rename(&kPsxPadSpec, dir.file("input.ini").c_str(), "abcd", "Pad"), 0);
  struct stat st;
  ASSERT_EQ(stat(dir.file("input.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

}  // namespace
