// The binding model: the SNES pad mapping in config.ini driven from a fake pad source
// (pad listed, button captured, profile saved, applied and deleted), the hotkeys in
// [KeyMap], the write-through setters of several consoles, the PlayStation pad
// identities and the refusal of text that would break config.ini.
#include "launcher/launcher_binds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/key_names.h"
#include "launcher/keybinds.h"
#include "launcher/launcher_capture.h"
#include "launcher/pad_binds.h"
#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const char *system, const LauncherSettings *settings = nullptr) {
  LauncherGameDesc desc{};
  desc.system_name = system;
  desc.max_players = 8;
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), settings, &desc, nullptr);
  return m;
}

// One connected pad as the pad poll lists it.
LauncherPadInfo pad(int32_t instance, const char *name, const char *guid) {
  LauncherPadInfo p{};
  p.joystick_id = instance;
  std::strncpy(p.name, name, sizeof p.name - 1);
  std::strncpy(p.guid, guid, sizeof p.guid - 1);
  return p;
}

std::string profile(const char *guid, const char *key) {
  char out[768];
  snes_profile_get(guid, key, out, sizeof out);
  return out;
}

TEST(LauncherBinds, NewModelShowsDefaultKeyNames) {
  auto m = make_model("SUPER NINTENDO");
  EXPECT_STREQ(m->display.key_label[0][0], "Up");
  EXPECT_STREQ(m->display.key_label[0][10], "Enter");
  EXPECT_STREQ(m->display.key_label[0][11], "RShift");
  EXPECT_STREQ(m->display.key_label[1][4], "(unbound)");
  EXPECT_STREQ(m->display.pad_label[1][11], "(unbound)");
  EXPECT_STREQ(m->display.key_label[0][12], "");  // beyond the console's 12 buttons
}

TEST(LauncherBinds, SnesPadListedCapturedSavedAppliedAndDeleted) {
  LauncherTestDir dir;
  dir.write("config.ini",
            "[General]\n"
            "SkipLauncher = 0\n"
            "[GamepadMap]\n"
            "Controls = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A, Y, X, Lb, Rb\n"
            "ControlsP2 = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A, Y, X, Lb, Rb\n");
  LauncherSettings s{};
  s.source[0] = 2;  // player 1 on a gamepad not chosen yet
  auto m = make_model("SUPER NINTENDO", &s);
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  EXPECT_STREQ(m->display.pad_label[0][4], "B");  // page button A is config position 6

  const char *guid = "03000000de280000ff11000001000000";
  LauncherPadInfo pads[] = {pad(7, "Fake Pad", guid)};
  launcher_binds_hydrate_snes_pad_names(m.get(), pads, 1);
  EXPECT_STREQ(m->settings.pad_guid[0], guid);
  EXPECT_STREQ(m->pad_name[0], "Fake Pad");
  EXPECT_EQ(m->pad_id[0], 7);
  EXPECT_EQ(m->settings.deadzone[0], 10);  // the new pad has no profile yet
  m->settings.deadzone[0] = 25;

  // The page asks for a pad input on button A; the pad source reports button 3 (Y).
  ASSERT_EQ(launcher_model_begin_pad_capture(m.get(), 4), 1);
  LauncherInputEvent press{};
  press.kind = LauncherInputEvent::kPadButton;
  press.pad_instance = 7;
  press.pad_button = 3;
  EXPECT_EQ(launcher_capture_feed(m.get(), press), 1);
  EXPECT_FALSE(m->capture.capturing);
  EXPECT_STREQ(m->display.pad_label[0][4], "Y");
  std::string text = dir.read("config.ini");
  EXPECT_NE(text.find("Controls = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, Y, A, Y, X, Lb, Rb\n"),
            std::string::npos);
  EXPECT_NE(text.find("ControlsP2 = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A"), std::string::npos);

  launcher_binds_save_snes_gamepad(m.get(), 1);
  EXPECT_EQ(profile(guid, "Controls"), "DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, Y, A, Y, X, Lb, Rb");
  EXPECT_EQ(profile(guid, "Deadzone"), "25");
  EXPECT_EQ(profile(guid, "Name"), "Fake Pad");
  EXPECT_EQ(launcher_binds_snes_profile_exists(m.get(), 1), 1);

  launcher_binds_reset_player(m.get(), 1);  // back to the default tokens
  EXPECT_STREQ(m->display.pad_label[0][4], "B");
  m->settings.deadzone[0] = 60;
  launcher_binds_apply_snes_pad_profile(m.get(), 1);
  EXPECT_STREQ(m->display.pad_label[0][4], "Y");
  EXPECT_EQ(m->settings.deadzone[0], 25);

  launcher_binds_delete_snes_gamepad(m.get(), 1);
  EXPECT_EQ(launcher_binds_snes_profile_exists(m.get(), 1), 0);
  text = dir.read("config.ini");
  EXPECT_NE(text.find("Controls = \nDeadzone = \nName = \nNameCustom = 0\n"), std::string::npos);
  launcher_binds_apply_snes_pad_profile(m.get(), 1);
  EXPECT_EQ(m->settings.deadzone[0], 10);         // a profile without Deadzone
  EXPECT_STREQ(m->display.pad_label[0][4], "Y");  // the mapping in use stays
}

TEST(LauncherBinds, SnesTokensAndPadRules) {
  LauncherTestDir dir;
  dir.write("config.ini", "[gamepadmap]\ncontrols=DpadUp, , L1,r3 # note\n");
  auto m = make_model("SUPER NINTENDO");
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  const char *expected[12] = {"D-Pad Up", "(unbound)", "L1", "R3", "B", "A", "Y", "X", "L1", "R1", "Start", "Back"};
  for (int i = 0; i < 12; i++) EXPECT_STREQ(m->display.pad_label[0][i], expected[i]) << i;
  std::string before = dir.read("config.ini");
  launcher_binds_set_pad_button(m.get(), 1, 0, 2, 2, 1);   // right stick: nothing
  launcher_binds_set_pad_button(m.get(), 1, 0, 2, 4, -1);  // left trigger pulled the wrong way: nothing
  launcher_binds_set_pad_button(m.get(), 3, 0, 1, 0, 0);   // no third SNES player
  EXPECT_EQ(dir.read("config.ini"), before);
  launcher_binds_set_pad_button(m.get(), 2, 9, 2, 5, 1);
  EXPECT_STREQ(m->display.pad_label[1][9], "R2");
  EXPECT_NE(dir.read("config.ini")
                .find("ControlsP2 = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A, Y, X, "
                      "Lb, R2\n"),
            std::string::npos);
}

TEST(LauncherBinds, SnesKeysGoToTheKeyTable) {
  LauncherTestDir dir;
  auto m = make_model("SUPER NINTENDO");
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  EXPECT_STREQ(m->display.key_label[1][11], "Right Shift");
  std::string before = dir.read("keybinds.ini");
  launcher_binds_set_button(m.get(), 3, 10, 44);
  EXPECT_EQ(dir.read("keybinds.ini"), before);
  launcher_binds_set_button(m.get(), 2, 10, 44);  // page button Start of player 2
  EXPECT_EQ(vesperui_keybinds_get_button(2, 6), 44);
  EXPECT_STREQ(m->display.key_label[1][10], "Space");
  std::string text = dir.read("keybinds.ini");
  EXPECT_NE(text.find("[player2]\na       = X\nb       = Z\nx       = S\ny       = A\nl       = C\nr       = V\n"
                      "start   = Space\n"),
            std::string::npos);
}

TEST(LauncherBinds, HotkeysInKeyMap) {
  LauncherTestDir dir;
  dir.write("config.ini", "[keymap]\nReset = none\n  Pause=Ctrl+P # mine\nTurbo =\n[Other]\nFullscreen = F1\n");
  auto m = make_model("SUPER NINTENDO");
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  struct Row {
    int hotkey;
    const char *label;
  } rows[] = {{0, "Alt+Return"}, {1, "(unbound)"}, {2, "Ctrl+P"}, {4, "(unbound)"}, {7, "Keypad +"}, {17, "F9"}};
  for (const Row &r : rows) EXPECT_STREQ(m->display.hotkey_label[r.hotkey], r.label) << r.hotkey;

  launcher_binds_set_hotkey(m.get(), 3, 0, 0);
  EXPECT_STREQ(m->display.hotkey_label[3], "(unbound)");
  launcher_binds_set_hotkey(m.get(), 9, 'f', kKeyModLCtrl | kKeyModRShift);
  EXPECT_STREQ(m->display.hotkey_label[9], "Ctrl+Shift+F");
  std::string text = dir.read("config.ini");
  EXPECT_NE(text.find("[keymap]\nReset = none\n  Pause=Ctrl+P # mine\nTurbo =\nPauseDimmed = None\n"
                      "DisplayPerf = Ctrl+Shift+F\n[Other]\n"),
            std::string::npos);
}

TEST(LauncherBinds, KeyLabels) {
  EXPECT_STREQ(launcher_binds_key_label(0), "(unbound)");
  EXPECT_STREQ(launcher_binds_key_label(514), "Mouse2");
  EXPECT_STREQ(launcher_binds_key_label(500), "(unbound)");
  EXPECT_STREQ(launcher_binds_key_label(41), "Escape");
}

TEST(LauncherBinds, N64KeyRowIsSharedByAllPlayers) {
  LauncherTestDir dir;
  auto m = make_model("NINTENDO 64");
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("input.cfg").c_str());
  EXPECT_STREQ(m->display.key_label[3][0], "X");
  launcher_binds_set_button(m.get(), 5, 0, 44);
  for (int p = 0; p < 8; p++) EXPECT_STREQ(m->display.key_label[p][0], "Space") << p;
  EXPECT_NE(dir.read("input.cfg").find("kb.A.0=key:44\n"), std::string::npos);
}

TEST(LauncherBinds, PsxPadIdentities) {
  LauncherTestDir dir;
  LauncherSettings s{};
  for (int p = 0; p < 3; p++) s.source[p] = 2;
  s.multitap = 1;
  auto m = make_model("PLAYSTATION", &s);
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  std::string before = file_exists_in(dir, "input.ini") ? dir.read("input.ini") : "";
  launcher_binds_set_pad_button(m.get(), 1, 6, 1, 2, 0);  // no identity yet: nothing
  EXPECT_EQ(dir.read("input.ini"), before);

  LauncherPadInfo pads[] = {pad(11, "First", "aaaaaaaa11111111"), pad(12, "Second", "bbbbbbbb22222222")};
  launcher_binds_sync_psx_pad_sources(m.get(), pads, 2);
  EXPECT_STREQ(m->settings.pad_guid[0], "aaaaaaaa11111111");
  EXPECT_STREQ(m->settings.pad_guid[1], "bbbbbbbb22222222");
  EXPECT_STREQ(m->settings.pad_guid[2], "aaaaaaaa11111111");  // no free pad left: the first one
  EXPECT_EQ(m->pad_id[1], 12);

  launcher_binds_set_pad_button(m.get(), 1, 6, 1, 2, 0);  // cross on button x
  EXPECT_STREQ(m->display.pad_label[0][6], "x");
  launcher_binds_save_psx_gamepad(m.get(), 2);
  EXPECT_EQ(launcher_binds_psx_known_count(), 2);

  launcher_binds_delete_psx_gamepad(m.get(), 1);  // players 1 and 3 hold that pad
  EXPECT_EQ(m->settings.source[0], 1);
  EXPECT_EQ(m->settings.source[2], 1);
  EXPECT_EQ(m->settings.source[1], 2);
  EXPECT_EQ(launcher_binds_psx_known_count(), 1);
}

TEST(LauncherBinds, TextThatWouldBreakTheFileIsRefusedOrCleaned) {
  LauncherTestDir dir;
  LauncherSettings s{};
  s.source[0] = 2;
  auto m = make_model("SUPER NINTENDO", &s);
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  LauncherPadInfo bad[] = {pad(3, "Evil\n[KeyMap]\nReset = F1", "abc]\n[KeyMap")};
  launcher_binds_hydrate_snes_pad_names(m.get(), bad, 1);
  EXPECT_STREQ(m->settings.pad_guid[0], "");  // the identity is refused
  LauncherPadInfo good[] = {pad(4, "Evil\n[KeyMap]\nReset = F1", "0300abcd")};
  launcher_binds_hydrate_snes_pad_names(m.get(), good, 1);
  EXPECT_STREQ(m->pad_name[0], "Evil [KeyMap] Reset = F1");  // the name is cleaned
  launcher_binds_save_snes_gamepad(m.get(), 1);
  launcher_binds_rename_snes_gamepad(m.get(), 1, "Mine\r\n[GamepadMap]");
  std::string text = dir.read("config.ini");
  EXPECT_NE(text.find("[Controller.0300abcd]\n"), std::string::npos);
  EXPECT_NE(text.find("Name = Mine  [GamepadMap]\n"), std::string::npos);
  EXPECT_EQ(text.find("\n[KeyMap]"), std::string::npos);
  EXPECT_EQ(text.find("\n[GamepadMap]\n"), std::string::npos);
}

TEST(LauncherBinds, LightGunToggles) {
  LauncherTestDir dir;
  LauncherGameDesc desc{};
  desc.system_name = "NINTENDO";
  desc.zapper_offered = 1;
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &desc, nullptr);
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  EXPECT_TRUE(m->zapper_mouse_on);
  launcher_model_toggle_zapper_mouse(m.get());
  EXPECT_FALSE(m->zapper_mouse_on);
  EXPECT_NE(dir.read("keybinds.ini").find("mouse = false\n"), std::string::npos);
  launcher_binds_set_camera(m.get(), 6, 44);
  EXPECT_STREQ(m->display.camera_label[6], "Space");
  launcher_binds_reset_camera(m.get());
  EXPECT_STREQ(m->display.camera_label[6], "Keypad +");
}

}  // namespace
