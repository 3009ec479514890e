// The netplay pages (see launcher_netplay_view.h). The host's service table has no
// sign-in, lobby or chat slots, so every page takes its path for a missing service:
// guest play on the online card, the plain "Player name" field, and empty lobby pages.
#include "launcher/launcher_netplay_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "launcher/launcher_model.h"
#include "launcher/launcher_pages.h"
#include "launcher/launcher_ui.h"

namespace {

constexpr char kPlayerName[] = "Player Name";

ImVec4 C(const float *c) { return theme_colour(c); }

ImU32 U(const float *c) { return ImGui::ColorConvertFloat4ToU32(theme_colour(c)); }

bool Service(const LauncherModel *m) { return m->netplay_available && m->netplay; }

void GoOnline(LauncherModel *m) {
  m->netplay_connection_mode = 2;
  m->lobby_list_requested = 0;
  safe_copy(m->netplay_status, sizeof m->netplay_status, "Connecting to lobby server\xE2\x80\xA6");
  launcher_model_set_view(m, 3);
}

}  // namespace

const char *np_effective_name(const LauncherModel *m) { return m ? m->settings.player_name : ""; }

bool np_mode_card(const LauncherTheme &t, const char *id, const char *title, const char *description, float width,
                  bool accent) {
  ImGui::PushID(id);
  ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width, p.y + 150);
  bool clicked = ImGui::InvisibleButton("##card", ImVec2(width, 150));
  bool lit = ImGui::IsItemHovered() || ImGui::IsItemFocused();
  ImDrawList *dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(p, q, U(lit ? t.surface_raised : t.surface), 10);
  dl->AddRect(p, q, U(lit ? (accent ? t.accent : t.focus_ring) : t.border), 10, 0, lit ? 2.0f : 1.0f);
  dl->AddText(ImVec2(p.x + 20, p.y + 18), U(accent ? t.eyebrow : t.text), title);
  dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(p.x + 20, p.y + 50), U(t.text_dim), description, nullptr,
              width - 20 - 48);
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 14));
  ImGui::PopID();
  return clicked;
}

void draw_netplay_mode_page(LauncherModel *m, const LauncherTheme &t) {
  if (!m) return;
  ImGui::TextColored(C(t.eyebrow), "NETPLAY");
  ImGui::Spacing();
  float avail = ImGui::GetContentRegionAvail().x;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::min(760.0f, avail));
  ImGui::TextColored(C(t.text_dim), "How do you want to play? You can change this any time by coming back here.");
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 18));
  float w = avail > 900 ? 420 : (avail - 30) * 0.5f;
  ImVec2 top = ImGui::GetCursorPos();
  if (np_mode_card(t, "lan", "LAN / Direct IP",
                   "Play with someone on your network, or connect straight to an address they give you. No account, "
                   "no lobby server.",
                   w, false)) {
    m->netplay_connection_mode = 1;
    m->lobby_list_requested = 0;
    m->netplay_status[0] = 0;
    launcher_model_set_view(m, 3);
  }
  ImGui::SetCursorPos(ImVec2(top.x + w + 24, top.y));
  // No service offers sign-in here: the online card is guest play.
  if (np_mode_card(t, "online", "Online Netplay",
                   "Find players on the lobby server. This server does not offer sign-in, so you will play as a guest.",
                   w, true))
    GoOnline(m);
  ImGui::SetCursorPos(ImVec2(top.x, top.y + 190));
}

bool np_save_player_name(LauncherModel *m) {
  if (!m || !m->player_name_edit[0]) return false;
  char old_default[96];
  std::snprintf(old_default, sizeof old_default, "%s's Lobby", m->settings.player_name);
  safe_copy(m->settings.player_name, sizeof m->settings.player_name, m->player_name_edit);
  if (!m->netplay_lobby_name[0] || !std::strcmp(m->netplay_lobby_name, old_default))
    std::snprintf(m->netplay_lobby_name, sizeof m->netplay_lobby_name, "%s's Lobby", np_effective_name(m));
  m->player_name_dialog_open = 0;
  m->player_name_error[0] = 0;
  return true;
}

void np_cancel_player_name(LauncherModel *m) {
  if (!m) return;
  safe_copy(m->player_name_edit, sizeof m->player_name_edit, np_effective_name(m));
  m->player_name_error[0] = 0;
  m->player_name_dialog_open = 0;
  if (m->player_name_edit[0]) return;
  m->player_name_prompted = 0;
  launcher_model_set_view(m, 0);
}

void draw_netplay_player_modal(LauncherModel *m, const LauncherTheme &t) {
  if (!m) return;
  if (m->player_name_dialog_open && !ImGui::IsPopupOpen(kPlayerName)) {
    ImGuiViewport *vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Appearing,
                            ImVec2(0.5f, 0.5f));
    ImGui::OpenPopup(kPlayerName);
  }
  if (!ImGui::BeginPopupModal(kPlayerName, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextColored(C(t.text_dim), "Player name");
  ImGui::SetNextItemWidth(320);
  bool enter = ImGui::InputText("##player_name", m->player_name_edit, sizeof m->player_name_edit,
                                ImGuiInputTextFlags_EnterReturnsTrue);
  if (ImGui::IsItemEdited()) {
    m->player_name_error[0] = 0;
  } else if (m->player_name_error[0]) {
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 320);
    ImGui::TextColored(C(t.bad), "%s", m->player_name_error);
    ImGui::PopTextWrapPos();
  }
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120, 0))) {
    np_cancel_player_name(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  bool empty = !m->player_name_edit[0];
  ImGui::BeginDisabled(empty);
  bool save = ImGui::Button("Save", ImVec2(120, 0));
  ImGui::EndDisabled();
  if ((save || enter) && np_save_player_name(m)) ImGui::CloseCurrentPopup();
  if (!m->player_name_dialog_open) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void draw_netplay(LauncherModel *m, const LauncherTheme &) {
  if (!m || !Service(m)) return;
  // The host's service has no lobby slots: nothing to list.
}

void draw_lobby(LauncherModel *m, const LauncherTheme &) {
  if (!m || !Service(m)) return;
  // The host's service has no lobby slots: there is no room to show.
}
