// The in-game menu drawn through ImGui without a window: the window's size and its
// one or two panes by display size, nothing at all on an empty display, the toast
// of a closed menu, and Resume closing the menu.
#include "launcher/runtime_ui_imgui.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstring>

#include "launcher/recomp_runtime_ui.h"

namespace {

int32_t s_value = 125;
int GetValue(void *, const RecompRuntimeUiItem *, int32_t *out) {
  *out = s_value;
  return 1;
}

const RecompRuntimeUiItem kItems[] = {
    {"input.gyro_sensitivity", "Input", "Gyro", nullptr, RECOMP_RUNTIME_UI_RANGE, 25, 400, 5, nullptr, 0, nullptr},
    {"video.vsync", "Video", "VSync", "Waits for the display", RECOMP_RUNTIME_UI_TOGGLE, 0, 1, 1, nullptr, 0, nullptr},
};

struct Menu {
  RecompRuntimeUi *ui;
  Menu() {
    RecompRuntimeUiDesc d{};
    d.title = "Settings";
    d.items = kItems;
    d.item_count = 2;
    d.get_value = GetValue;
    ui = recomp_runtime_ui_create(&d);
    ImGui::CreateContext();
    ImGuiIO &io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontDefault();
    unsigned char *px;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);
  }
  ~Menu() {
    ImGui::DestroyContext();
    recomp_runtime_ui_destroy(ui);
  }
  void Frame(float w, float h) {
    ImGuiIO &io = ImGui::GetIO();
    io.DisplaySize = ImVec2(w, h);
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    recomp_runtime_ui_render_imgui(ui);
    ImGui::Render();
  }
  ImGuiWindow *Window(const char *name, bool child = false) {
    for (ImGuiWindow *w : GImGui->Windows) {
      const char *own = child && std::strrchr(w->Name, '/') ? std::strrchr(w->Name, '/') + 1 : w->Name;
      if (w->Active && (child ? std::strncmp(own, name, std::strlen(name)) == 0 : !std::strcmp(own, name))) return w;
    }
    return nullptr;
  }
};

TEST(RuntimeUiImgui, WindowSizeAndPanesFollowTheDisplay) {
  Menu menu;
  recomp_runtime_ui_open(menu.ui);
  struct Case {
    float w, h;
    float win_w, win_h;
    bool two_panes;
  } cases[] = {{1000, 600, 780, 552, true}, {600, 600, 552, 552, false}, {1920, 1080, 780, 680, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.w);
    menu.Frame(c.w, c.h);
    ImGuiWindow *win = menu.Window("##recomp-runtime-ui");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->Size.x, c.win_w);
    EXPECT_EQ(win->Size.y, c.win_h);
    EXPECT_EQ(menu.Window("##sections", true) != nullptr, c.two_panes);
    EXPECT_EQ(menu.Window("##content", true) != nullptr, !c.two_panes);
  }
}

TEST(RuntimeUiImgui, EmptyDisplayDrawsNothingAndAClosedMenuOnlyItsToast) {
  Menu menu;
  recomp_runtime_ui_open(menu.ui);
  recomp_runtime_ui_set_toast(menu.ui, "Saved", "State 1");
  menu.Frame(0, 0);
  EXPECT_EQ(menu.Window("##recomp-runtime-ui"), nullptr);
  EXPECT_EQ(menu.Window("##recomp-runtime-ui-toast"), nullptr);
  recomp_runtime_ui_close(menu.ui);
  menu.Frame(800, 600);
  EXPECT_EQ(menu.Window("##recomp-runtime-ui"), nullptr);
  EXPECT_NE(menu.Window("##recomp-runtime-ui-toast"), nullptr);
}

TEST(RuntimeUiImgui, ResumeClosesTheMenu) {
  Menu menu;
  recomp_runtime_ui_open(menu.ui);
  menu.Frame(1000, 600);
  ImGuiWindow *win = menu.Window("##recomp-runtime-ui");
  ASSERT_NE(win, nullptr);
  // Resume ends the footer line at the window's right padding; find its line by
  // clicking upwards from the bottom padding.
  ImGuiIO &io = ImGui::GetIO();
  float x = win->Pos.x + win->Size.x - 24 - 10;
  for (float y = win->Pos.y + win->Size.y - 25; y > win->Pos.y + win->Size.y - 120; y -= 4) {
    if (!recomp_runtime_ui_is_open(menu.ui)) break;
    io.MousePos = ImVec2(x, y);
    menu.Frame(1000, 600);
    io.MouseDown[0] = true;
    menu.Frame(1000, 600);
    io.MouseDown[0] = false;
    menu.Frame(1000, 600);
  }
  EXPECT_FALSE(recomp_runtime_ui_is_open(menu.ui));
}

}  // namespace
