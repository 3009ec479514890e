// Input sources and capture: source and pad-mode rules, the capture starts and their
// limits, the map-all run, stored codes, events fed from an input source, and the
// name and relay-error tables.
#include "launcher/launcher_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/launcher_binds.h"
#include "launcher/psx_binds.h"
#include "launcher_test_dir.h"

namespace {

std::unique_ptr<LauncherModel> make_model(const char *system, bool pad_modes = false, bool analog = false) {
  LauncherGameDesc desc{};
  desc.system_name = system;
  desc.max_players = 8;
  desc.pad_modes_offered = pad_modes;
  desc.analog_modes_offered = analog;
  desc.mouse_offered = 1;
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &desc, nullptr);
  return m;
}

TEST(LauncherCapture, SourcesAndPadModes) {
  auto m = make_model("MYSTERY", true, true);  // the PlayStation rules, no list of pad modes
  std::string long_name(70, 'n');
  launcher_model_set_source(m.get(), 1, 5, 9, long_name.c_str(), "00ff");
  EXPECT_EQ(m->settings.source[1], 2);
  EXPECT_EQ(m->settings.pad_slot[1], 10);
  EXPECT_EQ(std::string(m->pad_name[1]), long_name.substr(0, 63));
  EXPECT_EQ(m->settings.pad_mode[1], 1);
  launcher_model_set_source(m.get(), 1, 2, 9, nullptr, "00ff");
  EXPECT_STREQ(m->pad_name[1], "Gamepad");
  EXPECT_STREQ(launcher_model_player_src_label(m.get(), 1), "00ff");
  launcher_model_set_source(m.get(), 1, 1, 0, "x", "y");
  EXPECT_EQ(m->settings.pad_mode[1], 2);
  launcher_model_set_pad_mode(m.get(), 1, 1);  // a keyboard player takes only mode 2
  EXPECT_EQ(m->settings.pad_mode[1], 2);
  launcher_model_set_source(m.get(), 1, -1, 3, "x", "y");
  EXPECT_EQ(m->settings.source[1], 0);
  EXPECT_STREQ(m->settings.pad_guid[1], "");
  EXPECT_STREQ(launcher_model_player_src_label(m.get(), 1), "None");
  launcher_model_set_mouse_source(m.get(), 1);
  EXPECT_STREQ(launcher_model_player_src_label(m.get(), 0), "Keyboard + Mouse");

  auto g = make_model("SEGA GENESIS", true, true);
  g->settings.pad_mode[0] = 0;
  EXPECT_EQ(launcher_model_active_button_count(g.get(), 0), 8);
  launcher_model_set_pad_mode(g.get(), 0, 2);  // not listed
  EXPECT_EQ(g->settings.pad_mode[0], 0);
  launcher_model_set_pad_mode(g.get(), 0, 1);
  EXPECT_EQ(launcher_model_active_button_count(g.get(), 0), 12);
}

TEST(LauncherCapture, StartsLimitsAndStoredCodes) {
  auto m = make_model("SUPER NINTENDO");
  EXPECT_EQ(launcher_model_begin_capture(m.get(), 12), 12);
  EXPECT_FALSE(m->capture.capturing);
  EXPECT_EQ(launcher_model_begin_capture_slot(m.get(), 3, 1), 1);
  EXPECT_TRUE(m->capture.capturing && m->capture.capture_mouse);
  EXPECT_EQ(m->capture.capture_slot, 1);
  launcher_model_set_captured_pad(m.get(), 5);  // a key capture takes no pad code
  launcher_model_set_captured_key(m.get(), 44);
  EXPECT_EQ(m->settings.pad_bind[0][3], 0);
  EXPECT_EQ(m->settings.key_bind[0][3], 44);
  EXPECT_EQ(launcher_model_begin_pad_capture(m.get(), 40), 12);  // out of range: switched to the pad
  EXPECT_TRUE(m->capture.capture_pad);
  launcher_model_begin_hk_capture(m.get(), 17);
  EXPECT_FALSE(m->capture.capturing);
  EXPECT_TRUE(m->capture.hotkey_capturing);
  launcher_model_begin_camera_capture(m.get(), 11);
  EXPECT_FALSE(m->capture.hotkey_capturing);
  EXPECT_EQ(launcher_model_assist_pad_button_capture_binding(m.get(), -1, 3), 1008);  // no mask action: -1
  EXPECT_EQ(launcher_model_assist_pad_button_capture_binding(m.get(), 0, 3), 4);
  EXPECT_EQ(launcher_model_assist_pad_button_capture_binding(m.get(), 0, 32), 0);
}

TEST(LauncherCapture, MapAllVisitsTwentyFourButtons) {
  auto m = make_model("PLAYSTATION");
  launcher_model_begin_map_all(m.get());
  EXPECT_TRUE(m->capture.map_all && m->capture.capturing && !m->capture.capture_pad);
  int visited = 1;
  while (m->capture.map_all) {
    launcher_model_map_all_advance(m.get());
    if (m->capture.capturing) visited++;
  }
  EXPECT_EQ(visited, 24);
  EXPECT_FALSE(m->capture.capturing);
  auto s = make_model("SUPER NINTENDO");
  launcher_model_begin_map_all(s.get());
  EXPECT_FALSE(s->capture.map_all);
}

TEST(LauncherCapture, EventsFromAnInputSource) {
  LauncherTestDir dir;
  auto m = make_model("PLAYSTATION");
  launcher_binds_load(m.get(), dir.file("config.ini").c_str(), dir.file("keybinds.ini").c_str());
  std::string path = dir.file("keybinds.ini");
  LauncherInputEvent key{};
  key.kind = LauncherInputEvent::kKey;

  launcher_model_begin_capture_slot(m.get(), 6, 1);  // cross, second key
  key.scancode = 44;
  EXPECT_EQ(launcher_capture_feed(m.get(), key), 1);
  EXPECT_EQ(vui_psx_binds_get_slot(path.c_str(), 0, 6, 1), 44);
  EXPECT_STREQ(m->display.key_label_alt[0][6], "Space");
  EXPECT_FALSE(m->capture.capturing);

  LauncherInputEvent mouse{};
  mouse.kind = LauncherInputEvent::kMouseButton;
  mouse.mouse_button = 2;
  launcher_model_begin_capture(m.get(), 5);
  launcher_capture_feed(m.get(), mouse);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 0, 5), 514);

  launcher_model_begin_capture(m.get(), 7);
  key.scancode = 42;  // Backspace clears
  launcher_capture_feed(m.get(), key);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 0, 7), 0);

  launcher_model_begin_capture(m.get(), 4);
  key.scancode = 41;  // Escape cancels, nothing stored
  launcher_capture_feed(m.get(), key);
  EXPECT_FALSE(m->capture.capturing);
  EXPECT_EQ(vui_psx_binds_get(path.c_str(), 0, 4), 4);

  launcher_model_begin_hk_capture(m.get(), 1);
  key.scancode = 224;  // Ctrl alone: the capture waits
  launcher_capture_feed(m.get(), key);
  EXPECT_TRUE(m->capture.hotkey_capturing);
  key.scancode = 62;
  key.keycode = (1 << 30) | 62;  // F5
  key.modifiers = 0x0040;
  launcher_capture_feed(m.get(), key);
  EXPECT_FALSE(m->capture.hotkey_capturing);
  EXPECT_STREQ(m->display.hotkey_label[1], "Ctrl+F5");
  EXPECT_NE(dir.read("config.ini").find("[KeyMap]\nReset = Ctrl+F5\n"), std::string::npos);
}

TEST(LauncherCapture, NameTablesAndRelayTexts) {
  EXPECT_STREQ(launcher_button_name(10), "Start");
  EXPECT_STREQ(launcher_button_name(12), "?");
  EXPECT_STREQ(launcher_hotkey_name(17), "Fast-forward toggle");
  EXPECT_STREQ(launcher_view_name(7), "Lobby");
  EXPECT_STREQ(launcher_view_name(8), "?");
  const char *a = launcher_model_relay_error_text("relay_unavailable", true);
  const char *b = launcher_model_relay_error_text("relay_unavailable", false);
  ASSERT_TRUE(a && b);
  EXPECT_STRNE(a, b);
  EXPECT_EQ(launcher_model_relay_error_text("nope", true), nullptr);
  EXPECT_EQ(launcher_model_relay_error_text("", true), nullptr);
}

TEST(LauncherCapture, SkipLauncherNeedsConfirmation) {
  auto m = make_model("SUPER NINTENDO");
  launcher_model_request_skip_toggle(m.get());
  EXPECT_EQ(m->settings.skip_launcher, 0);
  EXPECT_TRUE(m->skip_confirm_open);
  launcher_model_skip_confirm(m.get());
  EXPECT_EQ(m->settings.skip_launcher, 1);
  launcher_model_request_skip_toggle(m.get());
  EXPECT_EQ(m->settings.skip_launcher, 0);
}

}  // namespace
