// The panel registry and the composed pages, drawn into an ImGui context without a
// window: which panels a console's lists compose, and how the Dashboard and the
// Settings page arrange them by width (one column below 820 pixels, two from 820).
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstring>
#include <memory>
#include <string>

#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"
#include "launcher_page_fixture.h"
#include "launcher_test_dir.h"

namespace {

using Page = LauncherPage;

constexpr auto Dashboard = launcher_page_dashboard;
constexpr auto Settings = launcher_page_settings;

TEST(LauncherPanels, RegistryLookupsAndComposition) {
  EXPECT_EQ(launcher_panel_find(nullptr), nullptr);
  EXPECT_EQ(launcher_panel_find("no_such_panel"), nullptr);
  ASSERT_NE(launcher_panel_find("game"), nullptr);
  EXPECT_FALSE(launcher_panel_available(nullptr, nullptr));
  EXPECT_TRUE(launcher_panel_available(launcher_panel_find("game"), nullptr));  // no test: always
  int rows = 0;
  for (const LauncherPanel *p = launcher_panels_all(); p->id; p++) rows++;
  EXPECT_GT(rows, 0);

  Page page;
  const char *const list[] = {"game", "", "bogus", "save", nullptr};
  EXPECT_EQ(find_composed(nullptr, "game", page.model.get()), nullptr);
  EXPECT_EQ(find_composed(list, "game", page.model.get()), launcher_panel_find("game"));
  EXPECT_EQ(find_composed(list, "bogus", page.model.get()), nullptr);       // not in the registry
  EXPECT_EQ(find_composed(list, "controller", page.model.get()), nullptr);  // not listed
  EXPECT_EQ(find_composed(list, "save", page.model.get()), nullptr);        // listed, test fails: no save file
  page.model->sram_path = "/saves/k3.srm";
  EXPECT_EQ(find_composed(list, "save", page.model.get()), launcher_panel_find("save"));
}

TEST(LauncherPanels, DashboardColumnsFollowTheWidth) {
  Page page;
  page.Draw(819, Dashboard);
  EXPECT_EQ(page.Child("dash_l"), nullptr);
  ImGuiWindow *game = page.Child("game"), *player = page.Child("player0");
  ASSERT_TRUE(game && player);
  EXPECT_EQ(game->Pos.x, player->Pos.x);  // stacked in one column
  EXPECT_GT(player->Pos.y, game->Pos.y + game->Size.y - 1);

  page.Draw(820, Dashboard);
  ImGuiWindow *left = page.Child("dash_l"), *right = page.Child("dash_r");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->Size.x, 400);
  EXPECT_EQ(right->Pos.x, left->Pos.x + 400 + page.theme.panel_gap);
  EXPECT_EQ(right->Pos.y, left->Pos.y);
}

TEST(LauncherPanels, SettingsPageUsesTwoColumnsWhenTheyFit) {
  Page page;
  page.Draw(1100, Settings);
  EXPECT_TRUE(g_settings_two_col);
  ImGuiWindow *video = page.Child("set_l"), *audio = page.Child("set_r");
  ASSERT_TRUE(video && audio);
  EXPECT_EQ(audio->Pos.y, video->Pos.y);
  EXPECT_GT(audio->Pos.x, video->Pos.x + video->Size.x);

  EXPECT_EQ(page.Child("set_r_system"), nullptr);  // no BIOS on this console: no gap for it

  // A console with a BIOS stacks the system card under the audio card.
  page.model->bios_used = 1;
  page.Draw(1100, Settings);
  ImGuiWindow *system = page.Child("set_r_system");
  ASSERT_NE(system, nullptr);
  audio = page.Child("set_r");
  EXPECT_EQ(system->Pos.x, audio->Pos.x);
  EXPECT_EQ(system->Pos.y, audio->Pos.y + audio->Size.y + page.theme.panel_gap);

  page.Draw(600, Settings);
  EXPECT_FALSE(g_settings_two_col);
  video = page.Child("set_l");
  audio = page.Child("set_r");
  system = page.Child("set_r_system");
  ASSERT_TRUE(video && audio && system);
  EXPECT_EQ(audio->Pos.x, video->Pos.x);
  EXPECT_EQ(audio->Pos.y, video->Pos.y + video->Size.y + page.theme.panel_gap);
  EXPECT_EQ(system->Pos.x, video->Pos.x);
  EXPECT_EQ(system->Pos.y, audio->Pos.y + audio->Size.y + page.theme.panel_gap);
}

void ConfigView(LauncherModel *m, const LauncherTheme &t, int) {
  const LauncherPanel *view = find_composed(profile_settings_panels(m), "controller_config", m);
  ASSERT_NE(view, nullptr);
  view->draw(m, &t);
}

TEST(LauncherPanels, ConfigViewShowsThePlayersBindings) {
  Page page;
  page.model->config_player = 1;
  page.model->settings.source[1] = 2;       // a gamepad player: the pad view
  page.model->settings.pad_bind[1][6] = 1;  // A on the first face button
  page.Draw(1100, ConfigView);
  ImGuiWindow *binds = page.Child("cfg_binds");
  ASSERT_NE(binds, nullptr);
  EXPECT_GT(binds->Size.y, 4 * ImGui::GetFrameHeight());
  char text[48];
  struct Case {
    int code;
    const char *text;
  } cases[] = {{0, "(unbound)"}, {-3, "(unbound)"}, {1, "a"}, {5, "select"}, {1000 + 0x3, "a + b"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    settings_pad_label(c.code, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace
