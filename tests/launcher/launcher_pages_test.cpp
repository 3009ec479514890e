// The page switch tells the host once on entering netplay and once on returning to
// the dashboard; restore defaults repairs rewind and run-ahead; the audio, rewind,
// language and deadzone steps wrap as the pages show them.
#include "launcher/launcher_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "launcher_test_dir.h"

namespace {

std::vector<int> s_notified;

TEST(LauncherPages, NetplayNotifiedOncePerVisit) {
  RecompLauncherCNetplayCallbacks net{};
  LauncherGameDesc d{};
  d.netplay_offered = 1;
  d.netplay = &net;
  d.netplay_notify = [](int32_t entering) { s_notified.push_back(entering); };
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &d, nullptr);
  s_notified.clear();
  launcher_model_set_view(m.get(), 0);  // not notified yet: no call
  launcher_model_set_view(m.get(), 3);
  m->netplay_lobby_entered = 1;
  launcher_model_set_view(m.get(), 7);
  EXPECT_EQ(m->netplay_lobby_entered, 0);
  launcher_model_set_view(m.get(), 1);
  launcher_model_set_view(m.get(), 0);
  launcher_model_set_view(m.get(), 12);
  EXPECT_EQ(m->view, 0);
  EXPECT_EQ(s_notified, (std::vector<int>{1, 0}));
}

TEST(LauncherPages, RestoreDefaultsRepairs) {
  LauncherSettings defaults{};
  defaults.rewind_interval = 30;
  defaults.rewind_depth = 120;
  defaults.run_ahead = 9;
  defaults.volume = 77;
  LauncherGameDesc d{};
  d.default_settings = &defaults;
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &d, nullptr);
  launcher_model_request_restore_defaults(m.get());
  EXPECT_EQ(m->restore_confirm_open, 1);
  launcher_model_restore_defaults(m.get());
  EXPECT_EQ(m->settings.rewind_interval, 15);
  EXPECT_EQ(m->settings.rewind_depth, 50);
  EXPECT_EQ(m->settings.run_ahead, 4);
  EXPECT_EQ(m->settings.volume, 77);
  EXPECT_EQ(m->restore_confirm_open, 0);
}

TEST(LauncherPages, Steps) {
  const char *languages[] = {"English", "Deutsch", "Français"};
  LauncherGameDesc d{};
  d.rewind_offered = 1;
  d.language_names = languages;
  d.language_count = 3;
  auto m = std::make_unique<LauncherModel>();
  init_isolated(m.get(), nullptr, &d, nullptr);
  LauncherSettings &s = m->settings;
  s.audio_freq = 22050;
  launcher_model_cycle_freq(m.get());
  EXPECT_EQ(s.audio_freq, 32000);
  s.rewind_depth = 75;
  EXPECT_STREQ(launcher_model_rewind_depth_label(m.get()), "50");
  launcher_model_cycle_rewind_depth(m.get());
  EXPECT_EQ(s.rewind_depth, 100);
  s.rewind_interval = 15;
  launcher_model_cycle_rewind_interval(m.get());
  EXPECT_STREQ(launcher_model_rewind_interval_label(m.get()), "30");
  s.language = 2;
  launcher_model_cycle_language(m.get());
  EXPECT_STREQ(launcher_model_language_label(m.get()), "English");
  s.deadzone[0] = 52;
  EXPECT_EQ(launcher_model_cycle_deadzone_pct(m.get()), 0);
  s.deadzone[0] = 7;
  EXPECT_EQ(launcher_model_cycle_deadzone_pct(m.get()), 10);
  EXPECT_EQ(s.deadzone[1], 10);
  EXPECT_STREQ(launcher_model_deadzone_pct_label(m.get()), "10%");
  launcher_model_volume_delta(m.get(), 500);
  EXPECT_EQ(s.volume, 100);
}

}  // namespace
