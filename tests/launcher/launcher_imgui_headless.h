// A Dear ImGui context without a window for page tests: the default font built, no
// settings file; g_th points at the default theme while it lives.
#pragma once

#include <imgui_internal.h>

#include "launcher/launcher_theme.h"
#include "launcher/launcher_ui.h"

struct HeadlessImGui {
  LauncherTheme theme;
  HeadlessImGui() {
    launcher_theme_by_name(&theme, nullptr);
    g_th = &theme;
    ImGui::CreateContext();
    ImGuiIO &io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontDefault();
    unsigned char *pixels;
    int w, h;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~HeadlessImGui() {
    ImGui::DestroyContext();
    g_th = nullptr;
  }
};
