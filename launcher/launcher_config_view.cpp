// The controller configuration view (see launcher_ui.h): the player's input source and
// deadzone, and the grid of the player's key or pad bindings laid out as the SNES pad
// (directions, face buttons, shoulders and Start/Select in three columns), each a
// button that starts a capture in the binding model. Reached from a player card's
// Configure button; also the source items the player cards share.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/launcher_binds.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_devices.h"
#include "launcher/launcher_emoji_text.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_panels_extra.h"
#include "launcher/launcher_ui.h"

int g_automap_i = -1, g_automap_player = -1;

namespace {

const char *T(const char *s) { return launcher_i18n_text(s); }

// The grid lists the buttons column by column (4 rows, 3 columns): directions, face
// buttons, then L, R, Start and Select, which is the binding rows' own order.
constexpr int kLayoutCols = 3, kLayoutRows = 4;

void Labelled(const char *label, const LauncherTheme &t) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(t.text_dim), "%s", T(label));
  ImGui::SameLine(0, t.panel_gap);
}

bool IsSnes(const LauncherModel *m) { return !m->profile || !std::strcmp(m->profile->id, "snes"); }

char s_snes_rename_buf[64];
bool s_snes_rename_open;

// Save, rename and delete of the player's SNES pad profile; all disabled without a pad.
void DrawProfileButtons(LauncherModel *m, int p) {
  bool pad = m->settings.source[p] == 2 && m->settings.pad_guid[p][0];
  ImGui::SameLine();
  ImGui::BeginDisabled(!pad);
  if (ImGui::Button("Save Profile")) launcher_binds_save_snes_gamepad(m, p + 1);
  if (pad && ImGui::IsItemHovered())
    ImGui::SetTooltip("Store this controller's mapping, name and deadzone so it comes back next time it is selected");
  ImGui::SameLine();
  if (ImGui::Button("Rename")) {
    std::snprintf(s_snes_rename_buf, sizeof s_snes_rename_buf, "%s", m->pad_name[p]);
    s_snes_rename_open = true;
  }
  float right = ImGui::GetWindowContentRegionMax().x - 130;
  ImGui::SameLine();
  if (ImGui::GetCursorPosX() < right) ImGui::SetCursorPosX(right);
  if (ImGui::Button("Delete Profile", ImVec2(130, 0))) launcher_binds_delete_snes_gamepad(m, p + 1);
  if (pad && ImGui::IsItemHovered())
    ImGui::SetTooltip("Forget this controller's saved profile. The mapping in use is not changed.");
  ImGui::EndDisabled();
}

void DrawRenameDialog(LauncherModel *m, int p) {
  if (!s_snes_rename_open) return;
  ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Appearing,
                          ImVec2(0.5f, 0.5f));
  ImGui::OpenPopup("Rename Controller");
  if (!ImGui::BeginPopupModal("Rename Controller", &s_snes_rename_open, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextUnformatted("Display name for this controller:");
  ImGui::SetNextItemWidth(320);
  bool enter = ImGui::InputText("##snes_rename_pad", s_snes_rename_buf, sizeof s_snes_rename_buf,
                                ImGuiInputTextFlags_EnterReturnsTrue);
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120, 0))) {
    s_snes_rename_open = false;
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  ImGui::BeginDisabled(!s_snes_rename_buf[0]);
  bool ok = ImGui::Button("OK", ImVec2(120, 0));
  ImGui::EndDisabled();
  if ((ok || enter) && s_snes_rename_buf[0]) {
    launcher_binds_rename_snes_gamepad(m, p + 1, s_snes_rename_buf);
    s_snes_rename_open = false;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void DrawSource(LauncherModel *m, const LauncherTheme &t, int p) {
  ImGui::TextColored(theme_colour(t.eyebrow), "%s %d", T("CONTROLLER - PLAYER"), p + 1);
  ImGui::Spacing();
  Labelled("Input source", t);
  ImGui::SetNextItemWidth(200);
  if (ImGui::BeginCombo("##csrc", T(launcher_model_player_src_label(m, p)))) {
    draw_source_selectables(m, p);
    ImGui::EndCombo();
  }
  if (IsSnes(m)) {
    DrawProfileButtons(m, p);
    DrawRenameDialog(m, p);
  }
  Labelled("Deadzone", t);
  int dz = m->settings.deadzone[p];
  ImGui::SetNextItemWidth(240);
  if (ImGui::SliderInt("##dz", &dz, 0, m->settings.deadzone[p] > 50 ? 100 : 50, "%d%%", ImGuiSliderFlags_AlwaysClamp))
    launcher_model_set_deadzone(m, p, dz);
}

// One binding button; a click starts its capture.
void BindButton(LauncherModel *m, const LauncherTheme &t, int p, int i, bool pad_view) {
  const BindingCapture &c = m->capture;
  bool capturing = c.capturing && !c.assist_capturing && c.capture_button == i && c.capture_pad == pad_view;
  const char *label = pad_view ? m->display.pad_label[p][i] : m->display.key_label[p][i];
  if (!label[0]) label = "(unbound)";
  if (capturing) {
    ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(t.accent));
    label = pad_view ? "[ press a button... ]" : "[ press a key... ]";
  }
  ImGui::PushID(pad_view ? "pad" : "key");
  bool clicked = ImGui::Button(label, ImVec2(160, 0));
  ImGui::PopID();
  if (capturing) ImGui::PopStyleColor();
  if (clicked) pad_view ? launcher_model_begin_pad_capture(m, i) : launcher_model_begin_capture(m, i);
}

// Auto map: one capture after another over the grid's buttons, in layout order.
void DrawAutoMap(LauncherModel *m, const LauncherTheme &t, int p, int n, bool layout, bool pad_view) {
  auto target = [&](int k) { return layout ? k / kLayoutCols + (k % kLayoutCols) * kLayoutRows : k; };
  bool active = g_automap_i >= 0 && g_automap_player == p;
  if (!active) {
    if (ImGui::Button(T("Auto Map All"))) {
      g_automap_i = 0;
      g_automap_player = p;
    }
    ImGui::SameLine();
    if (ImGui::Button(T("Reset to Defaults"))) launcher_binds_reset_player(m, p + 1);
    if (m->capture.capturing) ImGui::TextColored(theme_colour(t.bad), "Listening... (Esc cancels, Backspace unbinds)");
    return;
  }
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), true)) {
    g_automap_i = g_automap_player = -1;
    return;
  }
  int pad = m->pad_id[p];
  bool at_rest = !pad_view || !pad || launcher_input_gamepad_at_rest(pad);
  if (!m->capture.capturing && at_rest) {
    if (g_automap_i < n) {
      int b = target(g_automap_i++);
      pad_view ? launcher_model_begin_pad_capture(m, b) : launcher_model_begin_capture(m, b);
    } else {
      g_automap_i = g_automap_player = -1;
      return;
    }
  }
  if (ImGui::Button(T("Cancel Auto Map"))) {
    g_automap_i = g_automap_player = -1;
    launcher_model_cancel_capture(m);
  }
  ImGui::SameLine();
  if (ImGui::Button(T("Reset to Defaults"))) launcher_binds_reset_player(m, p + 1);
  int k = g_automap_i;
  const char *name = launcher_button_name(k - 1 >= 0 && k - 1 < n ? target(k - 1) : target(0));
  if (pad_view && pad && !at_rest && !m->capture.capturing)
    ImGui::TextColored(theme_colour(t.bad), "Auto Map - release the controller to continue");
  else
    ImGui::TextColored(theme_colour(t.accent), "Auto Map %d/%d - press %s%s", k, n, name,
                       pad_view ? " on the controller" : "");
}

void DrawGrid(LauncherModel *m, const LauncherTheme &t, int p) {
  bool pad_view = m->settings.source[p] == 2;
  ImGui::TextColored(theme_colour(t.eyebrow), "INPUT BINDINGS - PLAYER %d", p + 1);
  ImGui::Spacing();
  int n = std::min(launcher_model_active_button_count(m, p), kLayoutCols * kLayoutRows);
  float lw = 70;
  for (int i = 0; i < n; i++) lw = std::max(lw, ImGui::CalcTextSize(launcher_button_name(i)).x + 20);
  float cw = lw + 160 + 16;
  bool layout = n == kLayoutCols * kLayoutRows;
  int cols = layout ? kLayoutCols : std::clamp((int)(ImGui::GetContentRegionAvail().x / cw), 1, 4);
  if (ImGui::BeginTable("binds", cols, ImGuiTableFlags_SizingFixedFit)) {
    for (int c = 0; c < cols; c++) ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, cw);
    for (int j = 0; j < n; j++) {
      int i = layout ? j / kLayoutCols + (j % kLayoutCols) * kLayoutRows : j;
      ImGui::TableNextColumn();
      ImGui::PushID(i);
      const char *name = launcher_button_name(i);
      ImGui::AlignTextToFramePadding();
      ImGui::TextColored(theme_colour(t.text_dim), "%s", name);
      ImGui::SameLine(0, std::max(6.0f, lw - ImGui::CalcTextSize(name).x));
      BindButton(m, t, p, i, pad_view);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  ImGui::Spacing();
  DrawAutoMap(m, t, p, n, layout, pad_view);
}

}  // namespace

void draw_source_selectables(LauncherModel *m, int p) {
  int src = m->settings.source[p];
  if (ImGui::Selectable(T("None"), src == 0)) launcher_model_set_source(m, p, 0, 0, nullptr, nullptr);
  if (ImGui::Selectable(T("Keyboard"), src == 1)) launcher_model_set_source(m, p, 1, 0, nullptr, nullptr);
  if (g_pad_count == 0) {
    ImGui::BeginDisabled();
    ImGui::Selectable(T("(no gamepad connected)"));
    ImGui::EndDisabled();
  }
  int visible = launcher_model_visible_player_count(m);
  for (int i = 0; i < g_pad_count; i++) {
    const LauncherPadInfo &pad = g_pads[i];
    if (!pad.guid[0]) continue;
    bool taken = false;
    for (int o = 0; o < visible && o < kLauncherMaxPlayers; o++)
      taken |= o != p && m->settings.source[o] == 2 && !std::strcmp(m->settings.pad_guid[o], pad.guid);
    ImGui::PushID(i);
    ImGui::BeginDisabled(taken);
    bool mine = src == 2 && !std::strcmp(m->settings.pad_guid[p], pad.guid);
    const char *name = pad.name[0] && std::strcmp(pad.name, "Gamepad") ? pad.name : "Controller";
    char shown[96];
    emoji_display(name, shown, sizeof shown);
    if (ImGui::Selectable(shown, mine) && !taken) {
      launcher_model_set_source(m, p, 2, pad.joystick_id, name, pad.guid);
      if (IsSnes(m)) launcher_binds_apply_snes_pad_profile(m, p + 1);
      launcher_binds_refresh(m);
    }
    ImGui::EndDisabled();
    ImGui::PopID();
  }
}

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
  draw_config_extra_sections(m, *t, p);
  if (m->binding_grid_hidden) return;
  ImGuiCompat::BeginChild("cfg_binds", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  if (m->profile && !std::strcmp(m->profile->id, "psx"))
    draw_psx_binding_grid(m, *t, p);
  else
    DrawGrid(m, *t, p);
  ImGuiCompat::EndChild();
  draw_config_lower_sections(m, *t);
}

void panel_hotkeys_draw(LauncherModel *m, const LauncherTheme *t) {
  ImGuiCompat::BeginChild("hotkeys", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("HOTKEYS"));
  uint32_t mask = m->profile ? m->profile->hotkey_mask : 0x7FF;
  if (m->solar_offered) mask |= 7u << 11;
  if (m->launcher_hotkey_offered) mask |= 1u << 16;
  float d = 0;
  for (int i = 0; i < kLauncherHotkeys; i++)
    if (mask >> i & 1) d = std::max(d, ImGui::CalcTextSize(T(launcher_hotkey_name(i))).x);
  int cols = std::clamp((int)(ImGui::GetContentRegionAvail().x / 280), 1, 3);
  if (ImGui::BeginTable("hk", cols)) {
    for (int i = 0; i < kLauncherHotkeys; i++) {
      if (!(mask >> i & 1)) continue;
      ImGui::TableNextColumn();
      ImGui::PushID(i);
      const char *name = T(launcher_hotkey_name(i));
      ImGui::AlignTextToFramePadding();
      ImGui::TextColored(theme_colour(t->text_dim), "%s", name);
      ImGui::SameLine(0, d + 16 - ImGui::CalcTextSize(name).x);
      bool capturing = m->capture.hotkey_capturing && m->capture.hotkey_index == i;
      const char *label = m->display.hotkey_label[i][0] ? m->display.hotkey_label[i] : T("(unbound)");
      if (capturing) ImGui::PushStyleColor(ImGuiCol_Button, theme_colour(t->accent));
      if (ImGui::Button(capturing ? T("[ press... ]") : label, ImVec2(130, 0))) launcher_model_begin_hk_capture(m, i);
      if (capturing) ImGui::PopStyleColor();
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  ImGuiCompat::EndChild();
}
