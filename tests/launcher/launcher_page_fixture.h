// A launcher page drawn into an ImGui context without a window: a model made from a
// descriptor (the SUPER NINTENDO by default), the default theme, and two frames per
// draw so that fitted child windows settle.
#pragma once

#include <imgui_internal.h>

#include <cstring>
#include <memory>
#include <string>

#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"
#include "launcher_test_dir.h"

inline LauncherGameDesc launcher_page_desc(const char *system = "SUPER NINTENDO") {
  LauncherGameDesc desc{};
  desc.title = "Korvane 3";
  desc.system_name = system;
  return desc;
}

struct LauncherPage {
  std::unique_ptr<LauncherModel> model{new LauncherModel{}};
  LauncherTheme theme;
  ImGuiContext *context = nullptr;
  explicit LauncherPage(LauncherGameDesc desc = launcher_page_desc()) {
    LauncherSettings settings{};
    init_isolated(model.get(), &settings, &desc, nullptr);
    launcher_theme_by_name(&theme, nullptr);
    g_th = &theme;
    context = ImGui::CreateContext();
    ImGuiIO &io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontDefault();
    unsigned char *pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~LauncherPage() {
    ImGui::DestroyContext(context);
    g_th = nullptr;
  }
  // Draws two frames of one page at a width.
  void Draw(int width, void (*body)(LauncherModel *, const LauncherTheme &, int)) {
    ImGui::SetCurrentContext(context);
    for (int frame = 0; frame < 2; frame++) {
      ImGuiIO &io = ImGui::GetIO();
      io.DisplaySize = ImVec2((float)width, 900);
      io.DeltaTime = 1.0f / 60;
      ImGui::NewFrame();
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(io.DisplaySize);
      ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
      body(model.get(), theme, width);
      ImGui::End();
      ImGui::Render();
    }
  }
  // The child window whose own name (after the parent's "/") begins with name.
  ImGuiWindow *Child(const char *name) {
    for (ImGuiWindow *w : GImGui->Windows) {
      const char *slash = std::strrchr(w->Name, '/');
      std::string own = slash ? slash + 1 : w->Name;
      if (own.rfind(std::string(name) + "_", 0) == 0 && w->Active) return w;
    }
    return nullptr;
  }
};

inline void launcher_page_dashboard(LauncherModel *m, const LauncherTheme &t, int width) {
  draw_dashboard(m, t, width);
}
inline void launcher_page_settings(LauncherModel *m, const LauncherTheme &t, int) { draw_settings(m, t); }
