// The controller configuration view (see launcher_ui.h): the player's input source and
// deadzone, and the grid of the player's key and pad bindings laid out as the SNES pad
// (directions, face buttons, shoulders and Start/Select in three columns). Reached from
// a player card's Configure button; draws from the working settings.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/launcher_i18n.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_ui.h"

namespace {

const char *T(const char *s) { return launcher_i18n_text(s); }

// The SNES buttons in the order of the settings' binding rows, and the grid's layout
// listed column by column (4 rows, 3 columns).
const char *const kSnesButtons[12] = {"Up", "Down", "Left", "Right", "Select", "Start", "A", "B", "X", "Y", "L", "R"};
const int kSnesLayout[12] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 5, 4};
constexpr int kLayoutCols = 3, kLayoutRows = 4;

void Labelled(const char *label, const LauncherTheme &t) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(t.text_dim), "%s", T(label));
  ImGui::SameLine(0, t.panel_gap);
}

const char *KeyLabel(int code, char *buf, size_t size) {
  const char *name = code > 0 ? SDL_GetKeyName((SDL_Keycode)code) : "";
  std::snprintf(buf, size, "%s", name && *name ? name : "(unbound)");
  return buf;
}

void DrawSource(LauncherModel *m, const LauncherTheme &t, int p) {
  ImGui::TextColored(theme_colour(t.eyebrow), "%s %d", T("CONTROLLER - PLAYER"), p + 1);
  ImGui::Spacing();
  Labelled("Input source", t);
  LauncherSettings &s = m->settings;
  const char *src = s.source[p] == 1 ? "Keyboard" : s.source[p] == 2 ? "Gamepad" : "None";
  ImGui::SetNextItemWidth(200);
  if (ImGui::BeginCombo("##csrc", T(src))) {
    if (ImGui::Selectable(T("None"), s.source[p] == 0)) s.source[p] = 0;
    if (ImGui::Selectable(T("Keyboard"), s.source[p] == 1)) s.source[p] = 1;
    for (int i = 0; i < g_pad_count; i++) {
      ImGui::PushID(i);
      bool mine = s.source[p] == 2 && !std::strcmp(s.pad_guid[p], g_pads[i].guid);
      if (ImGui::Selectable(g_pads[i].name[0] ? g_pads[i].name : "Controller", mine)) {
        s.source[p] = 2;
        std::snprintf(s.pad_guid[p], sizeof s.pad_guid[p], "%s", g_pads[i].guid);
        s.pad_slot[p] = i + 1;
      }
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  Labelled("Deadzone", t);
  int dz = s.deadzone[p];
  ImGui::SetNextItemWidth(240);
  if (ImGui::SliderInt("##dz", &dz, 0, s.deadzone[p] > 50 ? 100 : 50, "%d%%", ImGuiSliderFlags_AlwaysClamp))
    s.deadzone[p] = dz;
}

void DrawGrid(LauncherModel *m, const LauncherTheme &t, int p) {
  bool pad_view = m->settings.source[p] == 2;
  ImGui::TextColored(theme_colour(t.eyebrow), "INPUT BINDINGS - PLAYER %d", p + 1);
  ImGui::Spacing();
  float lw = 70;
  for (const char *n : kSnesButtons) lw = std::max(lw, ImGui::CalcTextSize(n).x + 20);
  float cw = lw + 160 + 16;
  if (!ImGui::BeginTable("binds", kLayoutCols, ImGuiTableFlags_SizingFixedFit)) return;
  for (int c = 0; c < kLayoutCols; c++) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, cw);
  for (int j = 0; j < kLayoutCols * kLayoutRows; j++) {
    int i = kSnesLayout[j / kLayoutCols + (j % kLayoutCols) * kLayoutRows];
    ImGui::TableNextColumn();
    ImGui::PushID(i);
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(theme_colour(t.text_dim), "%s", kSnesButtons[i]);
    ImGui::SameLine(0, std::max(6.0f, lw - ImGui::CalcTextSize(kSnesButtons[i]).x));
    char label[48];
    if (pad_view)
      settings_pad_label(m->settings.pad_bind[p][i], label, sizeof label);
    else
      KeyLabel(m->settings.key_bind[p][i], label, sizeof label);
    ImGui::PushID(pad_view ? "pad" : "key");
    ImGui::Button(label, ImVec2(160, 0));
    ImGui::PopID();
    ImGui::PopID();
  }
  ImGui::EndTable();
}

}  // namespace

const char *settings_pad_button_label(int button) {
  const char *s = SDL_GameControllerGetStringForButton((SDL_GameControllerButton)button);
  if (!s || !*s) return "button";
  static const char *const kRenames[][2] = {
      {"back", "select"}, {"leftstick", "l3"}, {"rightstick", "r3"}, {"leftshoulder", "l1"}, {"rightshoulder", "r1"}};
  for (const auto &r : kRenames)
    if (!std::strcmp(s, r[0])) return r[1];
  return s;
}

void settings_pad_label(int code, char *out, size_t size) {
  if (!out || size == 0) return;
  if (code <= 0) {
    std::snprintf(out, size, "(unbound)");
  } else if (code < 100) {
    std::snprintf(out, size, "%s", settings_pad_button_label(code - 1));
  } else if (code < 1000) {
    std::snprintf(out, size, "axis %d%c", (code - 100) / 2, (code - 100) % 2 ? '-' : '+');
  } else {
    out[0] = '\0';
    size_t used = 0;
    for (int b = 0; b < 31 && used + 1 < size; b++) {
      if (!((code - 1000) >> b & 1)) continue;
      used += (size_t)std::snprintf(out + used, size - used, "%s%s", used ? " + " : "", settings_pad_button_label(b));
    }
  }
}

void panel_controller_config_draw(LauncherModel *m, const LauncherTheme *t) {
  int p = std::clamp((int)m->config_player, 0, 7);
  ImGuiCompat::BeginChild("cfg_src", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  DrawSource(m, *t, p);
  ImGuiCompat::EndChild();
  ImGui::Dummy(ImVec2(0, t->panel_gap));
  ImGuiCompat::BeginChild("cfg_binds", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  DrawGrid(m, *t, p);
  ImGuiCompat::EndChild();
}
