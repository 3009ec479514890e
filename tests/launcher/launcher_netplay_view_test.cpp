// The netplay pages without a netplay service (this system's case), drawn into an
// ImGui context without a window: the online card offers guest play and leads to the
// lobby list, the lobby pages draw nothing, and the Player Name dialog's save and
// cancel rules, including the lobby name that follows the player's name.
#include "launcher/launcher_netplay_view.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstring>
#include <memory>

#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"
#include "launcher_imgui_headless.h"
#include "launcher_test_dir.h"

namespace {

struct Page {
  std::unique_ptr<LauncherModel> model{new LauncherModel{}};
  HeadlessImGui imgui;
  const LauncherTheme &theme = imgui.theme;
  Page() {
    LauncherGameDesc desc{};
    desc.title = "Korvane 3";
    desc.system_name = "SUPER NINTENDO";
    init_isolated(model.get(), nullptr, &desc, nullptr);
  }
  // One frame of a page with the mouse at pos, its button down or up; the vertices
  // the page added and the rectangle of its last item.
  int Frame(void (*page)(LauncherModel *, const LauncherTheme &), ImVec2 mouse, bool down, ImRect *last = nullptr) {
    ImGuiIO &io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1200, 800);
    io.DeltaTime = 1.0f / 60;
    io.MousePos = mouse;
    io.MouseDown[0] = down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    int before = ImGui::GetWindowDrawList()->VtxBuffer.Size;
    page(model.get(), theme);
    int added = ImGui::GetWindowDrawList()->VtxBuffer.Size - before;
    if (last) *last = GImGui->LastItemData.Rect;
    ImGui::End();
    ImGui::Render();
    return added;
  }
};

TEST(LauncherNetplayView, OnlineCardOffersGuestPlayAndOpensTheLobbyList) {
  Page page;
  LauncherModel *m = page.model.get();
  m->view = 8;
  m->lobby_list_requested = 1;
  ImRect online;
  EXPECT_GT(page.Frame(draw_netplay_mode_page, ImVec2(-1, -1), false, &online), 0);
  ASSERT_GT(online.GetWidth(), 100);
  page.Frame(draw_netplay_mode_page, online.GetCenter(), true);
  page.Frame(draw_netplay_mode_page, online.GetCenter(), false);
  EXPECT_EQ(m->view, 3);
  EXPECT_EQ(m->netplay_connection_mode, 2);
  EXPECT_FALSE(m->lobby_list_requested);
  EXPECT_STREQ(m->netplay_status, "Connecting to lobby server\xE2\x80\xA6");

  // Without a service the lobby list and the lobby draw nothing.
  m->netplay_available = 1;  // even when netplay is offered
  EXPECT_EQ(page.Frame(draw_netplay, ImVec2(-1, -1), false), 0);
  EXPECT_EQ(page.Frame(draw_lobby, ImVec2(-1, -1), false), 0);
}

TEST(LauncherNetplayView, PlayerNameSaveAndCancel) {
  struct Case {
    const char *name, *old_name, *lobby, *typed;
    bool saved;
    const char *player_after, *lobby_after;
  } cases[] = {
      {"default lobby name follows", "Bob", "Bob's Lobby", "Ann", true, "Ann", "Ann's Lobby"},
      {"typed lobby name stays", "Bob", "Friday night", "Ann", true, "Ann", "Friday night"},
      {"empty lobby name is filled", "", "", "Ann", true, "Ann", "Ann's Lobby"},
      {"empty field saves nothing", "Bob", "Bob's Lobby", "", false, "Bob", "Bob's Lobby"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Page page;
    LauncherModel *m = page.model.get();
    std::snprintf(m->settings.player_name, sizeof m->settings.player_name, "%s", c.old_name);
    std::snprintf(m->netplay_lobby_name, sizeof m->netplay_lobby_name, "%s", c.lobby);
    std::snprintf(m->player_name_edit, sizeof m->player_name_edit, "%s", c.typed);
    std::snprintf(m->player_name_error, sizeof m->player_name_error, "old error");
    m->player_name_dialog_open = 1;
    EXPECT_EQ(np_save_player_name(m), c.saved);
    EXPECT_STREQ(np_effective_name(m), c.player_after);
    EXPECT_STREQ(m->netplay_lobby_name, c.lobby_after);
    EXPECT_EQ(m->player_name_dialog_open, c.saved ? 0 : 1);
  }

  // Cancel with no name at all goes back to the dashboard; with a name it only closes.
  Page page;
  LauncherModel *m = page.model.get();
  m->view = 3;
  m->player_name_dialog_open = m->player_name_prompted = 1;
  std::snprintf(m->player_name_edit, sizeof m->player_name_edit, "half typed");
  np_cancel_player_name(m);
  EXPECT_EQ(m->view, 0);
  EXPECT_FALSE(m->player_name_dialog_open);
  EXPECT_FALSE(m->player_name_prompted);
  EXPECT_STREQ(m->player_name_edit, "");
  m->view = 3;
  m->player_name_dialog_open = 1;
  std::snprintf(m->settings.player_name, sizeof m->settings.player_name, "Ann");
  np_cancel_player_name(m);
  EXPECT_EQ(m->view, 3);
  EXPECT_STREQ(m->player_name_edit, "Ann");
}

}  // namespace
