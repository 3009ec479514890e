// The launcher's page switch (see launcher_ui.h): the page window with its drawn CRT
// background, the header with brand, title and view controls, the body of the model's
// view, the footer with PLAY, and the confirmation dialogs; also the shared widgets.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/launcher_mod_provider.h"
#include "launcher/launcher_browser.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_jobs.h"
#include "launcher/launcher_mod_prep.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_netplay_view.h"
#include "launcher/launcher_mods_view.h"
#include "launcher/launcher_pages.h"
#include "launcher/launcher_panels_extra.h"
#include "launcher/launcher_rom_patch.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_setup_view.h"
#include "launcher/launcher_ui.h"

namespace {

const char *T(const char *s) { return launcher_i18n_text(s); }

ImU32 U32(const float *c, float alpha_scale = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32(theme_colour(c, alpha_scale));
}

bool Button(const char *label, ImVec2 size, bool enabled = true) {
  ImGui::BeginDisabled(!enabled);
  bool pressed = ImGui::Button(label, size);
  ImGui::EndDisabled();
  return pressed && enabled;
}

void Modal(const char *title) {
  ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Appearing,
                          ImVec2(0.5f, 0.5f));
  ImGui::OpenPopup(title);
}

void DrawRestoreDialog(LauncherModel *m) {
  if (m->restore_confirm_open) Modal("Restore default settings?");
  if (!ImGui::BeginPopupModal("Restore default settings?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420);
  ImGui::TextUnformatted(
      "This resets display, audio, controller, and launcher choices. Your selected ROM, SRAM, and save states are "
      "not changed.");
  ImGui::PopTextWrapPos();
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120, 0))) {
    launcher_model_cancel_restore_defaults(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  if (ImGui::Button("Restore Defaults", ImVec2(150, 0))) {
    launcher_model_restore_defaults(m);
    ImGui::CloseCurrentPopup();
  }
  if (!m->restore_confirm_open) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void DrawSkipDialog(LauncherModel *m) {
  if (m->skip_confirm_open) Modal("Skip the launcher on boot?");
  if (!ImGui::BeginPopupModal("Skip the launcher on boot?", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420);
  ImGui::TextUnformatted(
      "The launcher will no longer appear - the game boots straight in. Run with \"--launcher\" or set "
      "\"SkipLauncher = 0\" in config.ini to bring it back.");
  ImGui::PopTextWrapPos();
  ImGui::Spacing();
  if (ImGui::Button("Cancel", ImVec2(120, 0))) {
    launcher_model_skip_cancel(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  if (ImGui::Button("Skip on Boot", ImVec2(140, 0))) {
    launcher_model_skip_confirm(m);
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

// "Switch BIOS?" and "BIOS not ready to Play" share one layout.
void DrawBiosDialog(LauncherModel *m, bool play) {
  const char *title = play ? "BIOS not ready to Play" : "Switch BIOS?";
  bool want = play ? m->bios_play_prompt_open : m->bios_confirm_open;
  if (want) Modal(title);
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  const LauncherTheme &t = *g_th;
  bool prepare = launcher_model_bios_prepare_available(m);
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + (play ? 440 : 420));
  if (prepare)
    ImGui::TextUnformatted(launcher_model_bios_prepare_note(m));
  else if (play)
    ImGui::TextUnformatted(
        "The selected retail BIOS is not compiled into this build. Generate & rebuild with it (same disc and "
        "toolchain), switch to OpenBIOS to Play without rebuilding, or cancel and keep the current selection.");
  else
    ImGui::TextUnformatted(
        "This retail BIOS is not compiled into the current build yet. Generate & rebuild will emit its BIOS C and "
        "rebuild the game binary with your current disc and toolchain. OpenBIOS switches never need this \xE2\x80\x94 "
        "use Use OpenBIOS instead.");
  ImGui::Dummy(ImVec2(0, 8));
  const char *path = play ? m->settings.bios_path : m->bios_pending_path;
  const char *what = play ? "Current selection:" : "Selected:";
  if (path[0])
    ImGui::TextColored(theme_colour(t.text_dim), "%s %s", what, path);
  else
    ImGui::TextColored(theme_colour(t.text_dim), "%s OpenBIOS", what);
  if (m->bios_status_text[0]) {
    ImGui::Dummy(ImVec2(0, 6));
    ImGui::TextColored(theme_colour(t.bad), "%s", m->bios_status_text);
  }
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 12));
  bool can_generate = prepare || (m->media_loaded && m->rom_path[0] && (m->disc_prepare || m->disc_prepare_progress));
  const char *first = prepare ? launcher_model_bios_prepare_button(m) : "Generate & rebuild\xE2\x80\xA6";
  if (Button(first, ImVec2(200, 32), can_generate))
    play ? launcher_model_bios_play_generate(m) : launcher_model_bios_confirm_accept(m);
  if (!can_generate && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", m->disc_prepare || m->disc_prepare_progress
                                ? "Select a disc image first"
                                : "Generate is unavailable (project/SDK not found).\nLaunch from Fallowdeck, or run "
                                  "the game from its source tree (src/current).");
  ImGui::SameLine();
  if (ImGui::Button("Use OpenBIOS", ImVec2(130, 32))) {
    if (play) {
      launcher_model_bios_play_use_openbios(m);
    } else {
      launcher_model_bios_confirm_cancel(m);
      launcher_model_request_bios_path(m, "");
    }
  }
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(100, 32)))
    play ? launcher_model_bios_play_cancel(m) : launcher_model_bios_confirm_cancel(m);
  if (!(play ? m->bios_play_prompt_open : m->bios_confirm_open)) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

// "Optimize FMV Playback?" and "Apply FMV Timing Opt?" share one layout.
void DrawFmvDialog(LauncherModel *m, bool timing) {
  const char *title = timing ? "Apply FMV Timing Opt?" : "Optimize FMV Playback?";
  uint8_t &flag = timing ? m->fmv_timing_confirm_open : m->pgo_confirm_open;
  if (flag) Modal(title);
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  const LauncherTheme &t = *g_th;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 460);
  ImGui::TextUnformatted(timing
                             ? "This regenerates game C from game.toml (including load_charge_batch for VLC leaves), "
                               "then rebuilds. It does not disable load-delay and does not run PGO training."
                             : "This will rebuild an instrumented binary, run the intro FMV in PGO training mode "
                               "(video window open \xE2\x80\x94 do not close or interact with it), then rebuild the "
                               "game with those profiles. Existing generated C is reused; the setup wizard is not "
                               "run.");
  ImGui::Dummy(ImVec2(0, 8));
  ImGui::TextColored(theme_colour(t.bad), "%s",
                     timing ? "Expect a few minutes for generate + rebuild. The launcher will relaunch the new binary "
                              "when done."
                            : "Expect several minutes. Keep this launcher open until training finishes, then the "
                              "optimized binary relaunches.");
  ImGui::Dummy(ImVec2(0, 6));
  ImGui::TextColored(theme_colour(t.text_dim), "%s",
                     timing ? "Both peers need the same load_charge_batch setting for matching rollback digests."
                            : "Each peer may run this independently for rollback netplay. Digests must still match.");
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 12));
  if (ImGui::Button(timing ? "Generate & rebuild" : "Start training", ImVec2(timing ? 180 : 160, 32)))
    timing ? launcher_model_fmv_timing_confirm_accept(m) : launcher_model_pgo_confirm_accept(m);
  ImGui::SameLine();
  if (ImGui::Button("Cancel", ImVec2(100, 32)))
    timing ? launcher_model_fmv_timing_confirm_cancel(m) : launcher_model_pgo_confirm_cancel(m);
  if (!flag) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void DrawBrowserDialog(const LauncherTheme &theme) {
  if (!g_picker.open || g_picker.embedded) return;
  ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(vp->Pos.x + vp->Size.x * 0.5f, vp->Pos.y + vp->Size.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(720, 0), ImGuiCond_Always);
  ImGui::OpenPopup("##builtin_picker_modal");
  if (ImGui::BeginPopupModal(
          "##builtin_picker_modal", nullptr,
          ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoTitleBar)) {
    draw_builtin_rom_picker_contents(theme, true);
    ImGui::EndPopup();
  }
}

void DrawHeader(LauncherModel *m, const LauncherTheme &t) {
  ImVec2 start = ImGui::GetCursorPos();
  float y0 = start.y, line = ImGui::GetTextLineHeight();
  if (g_brand.id && g_brand.width > 0) {
    const LauncherSystemProfile *prof = m->profile;
    bool named = prof && prof->pad_image && g_brand.height > 0;  // the profile has no brand name: default mark
    (void)named;
    float bw = 44, bh = 33;
    float h = line * 1.55f + ImGui::GetStyle().ItemSpacing.y + line;
    float drawn = g_brand.height > 0 ? std::min(bw / g_brand.width, bh / g_brand.height) * g_brand.height : bh;
    ImGui::SetCursorPos(ImVec2(start.x, y0 + (h - drawn) * 0.5f));
    image_fit(g_brand, bw, bh);
    ImGui::SameLine(0, 12);
    ImGui::SetCursorPosY(y0);
  }
  ImGui::BeginGroup();
  ImGui::SetWindowFontScale(1.55f);
  ImGui::TextUnformatted(m->title);
  ImGui::SetWindowFontScale(1.0f);
  if (g_wordmark.id && g_wordmark.width > 0) {
    ImGui::Dummy(ImVec2(0, 2));
    image_fit(g_wordmark, 240, 20);
  } else if (m->system_name && *m->system_name) {
    ImGui::TextColored(theme_colour(t.text_dim), "%s", m->system_name);
  }
  ImGui::EndGroup();
  ImVec2 below = ImGui::GetCursorPos();
  float right = ImGui::GetWindowContentRegionMax().x;
  if (m->view == 0) {
    bool mods = m->mod_provider != nullptr, assist = m->assist_offered, credits = false;
    int n = 1 + (mods ? 1 : 0) + (assist ? 1 : 0) + (credits ? 1 : 0);
    float x = right - ((n - 1) * 6 + n * 110);
    ImGui::SetCursorPos(ImVec2(x, y0 + 6));
    if (ImGui::Button(T("Settings"), ImVec2(110, 34))) launcher_model_set_view(m, 1);
    if (mods) {
      ImGui::SameLine(0, 6);
      if (ImGui::Button(T("Mods"), ImVec2(110, 34))) launcher_model_set_view(m, 4);
    }
    if (assist) {
      ImGui::SameLine(0, 6);
      if (ImGui::Button(T("Assist Tools"), ImVec2(110, 34))) launcher_model_set_view(m, 5);
    }
  } else {
    ImGui::SetCursorPos(ImVec2(right - 110, y0 + 6));
    if (ImGui::Button(T("< Back"), ImVec2(110, 34))) launcher_model_set_view(m, m->view == 3 || m->view == 9 ? 8 : 0);
  }
  ImGui::SetCursorPos(below);
}

void DrawAccentRule(const LauncherTheme &t) {
  ImVec2 p = ImGui::GetCursorScreenPos();
  float w = ImGui::GetContentRegionAvail().x;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  ImU32 left = U32(t.eyebrow, 0.9f), right = U32(t.eyebrow, 0.15f);
  dl->AddRectFilledMultiColor(p, ImVec2(p.x + w, p.y + 2), left, right, right, left);
  for (int i = 3; i >= 1; i--) {
    float e = 2.0f * i;
    dl->AddRectFilled(ImVec2(p.x - e, p.y - e), ImVec2(p.x + w * 0.5f + e, p.y + 2 + e),
                      U32(t.eyebrow, (4 - i) * 0.05f / 3.0f), e);
  }
  ImGui::Dummy(ImVec2(w, 2));
  ImGui::Dummy(ImVec2(0, 12 - ImGui::GetStyle().ItemSpacing.y));
}

void DrawRomPatchPanel(LauncherModel *m, const LauncherTheme &t) {
  if (!m->rom_patch_offered) return;
  if (!ImGui::BeginChild("##rom_patch", ImVec2(-1, 170), true)) {
    ImGui::EndChild();
    return;
  }
  eyebrow_tracked(T("ROM PATCH"));
  bool on = m->settings.rom_patch_enabled != 0;
  if (ImGui::Checkbox(T("Enable ROM patch"), &on)) launcher_model_toggle_rom_patch(m);
  ImGui::SameLine(ImGui::GetContentRegionAvail().x - 95 - 70 - 8 + ImGui::GetCursorPosX() - ImGui::GetCursorPosX());
  if (ImGui::Button(T("Browse..."), ImVec2(95, 28)))
    ui_pick_file(m, "Select ROM patch", {"*.ips", "*.ips32", "*.bps"}, "ROM patches", [m](const char *path) {
      if (path) launcher_model_set_rom_patch(m, path);
    });
  ImGui::SameLine(0, 8);
  if (Button(T("Clear"), ImVec2(70, 28), m->settings.rom_patch_path[0] != 0)) launcher_model_clear_rom_patch(m);
  char shown[384];
  const char *path = m->settings.rom_patch_path;
  elide_left(path[0] ? path : T("No patch selected"), ImGui::GetContentRegionAvail().x, shown, sizeof shown);
  ImGui::TextColored(theme_colour(t.text_dim), "%s", shown);
  if (path[0] && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", path);
  if (m->patch_note && *m->patch_note) ImGui::TextWrapped("%s", m->patch_note);
  if (m->patch_message[0]) ImGui::TextColored(theme_colour(t.accent), "%s", m->patch_message);
  ImGui::EndChild();
}

void DrawCredits(const LauncherTheme &t) {
  ImGuiCompat::BeginChild("credits_page", ImVec2(-1, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("CREDITS"));
  ImGui::PushStyleColor(ImGuiCol_Text, theme_colour(t.text));
  ImGui::TextWrapped("%s", "Credits have not been supplied for this title.");
  ImGui::PopStyleColor();
  ImGuiCompat::EndChild();
}

// The sign-in page. This system has no netplay service, so its state stays 0: the
// explanation, a sign-in button without an operation behind it, and Back.
void DrawSignIn(LauncherModel *m, const LauncherTheme &t) {
  ImGui::TextColored(theme_colour(t.eyebrow), "SIGN IN");
  ImGui::Spacing();
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 640);
  ImGui::TextColored(theme_colour(t.text), "%s",
                     "Signing in with Discord gives you a name that is yours across sessions and devices, on this "
                     "server and any other that uses it.");
  ImGui::Spacing();
  ImGui::TextColored(theme_colour(t.text_dim), "%s",
                     "Online play on this server needs an account. LAN and Direct IP do not \xE2\x80\x94 go back and "
                     "pick those to play without signing in.");
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 16));
  ImGui::Button("Sign in with Discord", ImVec2(240, 40));
  ImGui::Dummy(ImVec2(0, 20));
  if (ImGui::Button("Back", ImVec2(120, 34))) launcher_model_set_view(m, 8);
}

void DrawBody(LauncherModel *m, const LauncherTheme &t, int width) {
  switch (m->view) {
    case 1: draw_settings(m, t); break;
    case 2:
      if (const LauncherPanel *p = find_composed(profile_settings_panels(m), "controller_config", m)) p->draw(m, &t);
      break;
    case 4:
      DrawRomPatchPanel(m, t);
      draw_mods_page(m, t);
      break;
    case 5: draw_assist_tools(m, t); break;
    case 6: DrawCredits(t); break;
    case 3: draw_netplay(m, t); break;
    case 7: draw_lobby(m, t); break;
    case 8: draw_netplay_mode_page(m, t); break;
    case 9: DrawSignIn(m, t); break;
    default: draw_dashboard(m, t, width); break;
  }
}

// The disabled PLAY's explanation: the first reason that applies.
void PlayTooltip(LauncherModel *m) {
  const char *noun = m->media_noun && *m->media_noun ? m->media_noun : "ROM";
  if (m->bios_used && !m->bios_ok)
    ImGui::SetTooltip("Select a valid BIOS first (or Use OpenBIOS when this build allows it).");
  else if (!m->media_loaded || !std::strcmp(m->media_size_text, "--"))
    ImGui::SetTooltip("Select a valid %s first", noun);
  else if (m->job_running)
    ImGui::SetTooltip("Wait for the current setup job to finish");
  else
    ImGui::SetTooltip("Select a valid %s first", noun);
}

void Play(LauncherModel *m) {
  if (launcher_model_bios_blocks_play(m)) {
    launcher_model_bios_play_prompt(m);
    return;
  }
  if (!launcher_model_prepare_rom_patch(m)) {
    if (m->rom_patch_offered && m->settings.rom_patch_enabled) launcher_model_set_view(m, 4);
    return;
  }
  if (launcher_mod_prep_play(s_launch_commit, m)) m->exit_action = 1;
}

void DrawPlayGroup(LauncherModel *m, float x0, float yb, float w) {
  ImGuiIO &io = ImGui::GetIO();
  bool pad = gamepad_focus_shortcut_pressed();  // every frame, so a held button is no new press
  bool shortcut = !io.WantTextInput && !ImGui::IsAnyItemActive() &&
                  !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel) &&
                  (pad || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Backspace), false));
  float px = x0 + w - 210;
  bool secondary = m->in_game || (m->netplay_available && m->view >= 0 && m->view <= 2);
  if (secondary) {
    ImGui::SetCursorScreenPos(ImVec2(px - 182, yb));
    if (shortcut) ImGui::SetKeyboardFocusHere();
    if (m->in_game) {
      if (ImGui::Button("QUIT GAME", ImVec2(170, 46))) m->exit_action = 2;
    } else if (ImGui::Button("NETPLAY", ImVec2(170, 46))) {
      launcher_model_set_view(m, 8);
    }
  }
  if (m->view == 8) return;
  bool enabled = launcher_model_can_launch(m) || launcher_model_bios_blocks_play(m);
  ImGui::SetCursorScreenPos(ImVec2(px, yb));
  if (shortcut && !secondary) ImGui::SetKeyboardFocusHere();
  if (neon_cta("##play", m->in_game ? "RESUME" : "PLAY", ImVec2(210, 46), enabled, true)) Play(m);
  ImGui::SetItemDefaultFocus();
  if (!enabled && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) PlayTooltip(m);
}

}  // namespace

ImVec4 theme_colour(const float *c, float alpha_scale) { return ImVec4(c[0], c[1], c[2], c[3] * alpha_scale); }

void state_mark(bool ok, const LauncherTheme &theme) {
  ImVec2 p = ImGui::GetCursorScreenPos();
  float h = ImGui::GetTextLineHeight(), x = p.x, cy = p.y + 0.5f * h;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  if (ok) {
    ImU32 c = U32(theme.good);
    dl->AddLine(ImVec2(x + 0.16f * h, cy), ImVec2(x + 0.40f * h, cy + 0.26f * h), c, 2.0f);
    dl->AddLine(ImVec2(x + 0.40f * h, cy + 0.26f * h), ImVec2(x + 0.84f * h, cy - 0.26f * h), c, 2.0f);
  } else {
    ImU32 c = U32(theme.bad);
    dl->AddLine(ImVec2(x + 0.22f * h, cy - 0.24f * h), ImVec2(x + 0.78f * h, cy + 0.24f * h), c, 2.0f);
    dl->AddLine(ImVec2(x + 0.78f * h, cy - 0.24f * h), ImVec2(x + 0.22f * h, cy + 0.24f * h), c, 2.0f);
  }
  ImGui::Dummy(ImVec2(h, h));
}

void eyebrow_tracked(const char *text) {
  ImVec2 p = ImGui::GetCursorScreenPos();
  float h = ImGui::GetTextLineHeight(), pen = p.x + 10;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  ImU32 c = U32(g_th->eyebrow);
  dl->AddRectFilled(ImVec2(p.x, p.y + 0.12f * h), ImVec2(p.x + 3, p.y + 0.9f * h), c, 1.5f);
  for (const char *s = text ? text : ""; *s; s++) {
    dl->AddText(ImVec2(pen, p.y), c, s, s + 1);
    pen += ImGui::CalcTextSize(s, s + 1).x + 2.2f;
  }
  ImGui::Dummy(ImVec2(pen - p.x, h));
  ImGui::Spacing();
}

bool neon_cta(const char *id, const char *label, ImVec2 size, bool enabled, bool play_icon) {
  const LauncherTheme &t = *g_th;
  ImVec2 mn = ImGui::GetCursorScreenPos(), mx(mn.x + size.x, mn.y + size.y);
  ImGui::BeginDisabled(!enabled);
  bool pressed = ImGui::InvisibleButton(id, size) && enabled;
  bool hovered = enabled && ImGui::IsItemHovered();
  bool focused = ImGui::IsItemFocused();
  ImDrawList *dl = ImGui::GetWindowDrawList();
  float r = t.rounding, g = hovered ? 0.16f : 0.10f;
  for (int n = 6; n >= 1; n--) {
    float e = 2.0f * n;
    dl->AddRectFilled(ImVec2(mn.x - e, mn.y - e), ImVec2(mx.x + e, mx.y + e),
                      ImGui::GetColorU32(theme_colour(t.accent, (7 - n) * g / 6.0f)), r + e);
  }
  dl->AddRectFilled(mn, mx, ImGui::GetColorU32(theme_colour(t.accent_deep)), r);
  dl->PushClipRect(mn, mx, true);
  ImU32 top = ImGui::GetColorU32(theme_colour(t.accent)), bottom = ImGui::GetColorU32(theme_colour(t.accent_deep));
  dl->AddRectFilledMultiColor(mn, mx, top, top, bottom, bottom);
  dl->PopClipRect();
  dl->AddRect(mn, mx, ImGui::GetColorU32(theme_colour(t.accent, hovered ? 0.9f : 0.5f)), r, 0, 1.0f);
  if (focused)
    dl->AddRect(ImVec2(mn.x - 2, mn.y - 2), ImVec2(mx.x + 2, mx.y + 2), ImGui::GetColorU32(theme_colour(t.focus_ring)),
                r + 2, 0, t.focus_thickness);
  float w = ImGui::CalcTextSize(label).x, h = ImGui::GetTextLineHeight();
  float reserved = play_icon ? w + 21 : w;
  float start = mn.x + (size.x - reserved) / 2, cy = mn.y + size.y / 2;
  ImU32 on = ImGui::GetColorU32(theme_colour(t.on_accent));
  if (play_icon)
    dl->AddTriangleFilled(ImVec2(start, cy - 6.05f), ImVec2(start, cy + 6.05f), ImVec2(start + 11, cy), on);
  dl->AddText(ImVec2(play_icon ? start + 21 : start, cy - h / 2), on, label);
  ImGui::EndDisabled();
  return pressed;
}

void elide_left(const char *text, float max_w, char *out, size_t size) {
  if (!out || size == 0) return;
  const char *s = text ? text : "";
  if (ImGui::CalcTextSize(s).x <= max_w) {
    std::snprintf(out, size, "%s", s);
    return;
  }
  char scratch[320];
  for (const char *tail = s + 1; *tail; tail++) {
    if (((unsigned char)*tail & 0xC0) == 0x80) continue;  // never start inside a character
    std::snprintf(scratch, sizeof scratch, "\xE2\x80\xA6%s", tail);
    if (ImGui::CalcTextSize(scratch).x <= max_w) {
      std::snprintf(out, size, "%s", scratch);
      return;
    }
  }
  std::snprintf(out, size, "\xE2\x80\xA6");
}

void setting_row(const char *label, float w, const LauncherTheme &theme) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(theme_colour(theme.text_dim), "%s", label);
  ImGui::SameLine();
  float avail = ImGui::GetContentRegionAvail().x;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(theme.panel_gap, avail - w));
}

void draw_crt_background(ImVec2 pos, ImVec2 size) {
  const LauncherTheme &t = *g_th;
  ImDrawList *dl = ImGui::GetBackgroundDrawList();
  float mid = pos.y + 0.42f * size.y;
  ImU32 bg = U32(t.bg), bg_mid = U32(t.bg_mid);
  dl->AddRectFilledMultiColor(pos, ImVec2(pos.x + size.x, mid), bg, bg, bg_mid, bg_mid);
  dl->AddRectFilledMultiColor(ImVec2(pos.x, mid), ImVec2(pos.x + size.x, pos.y + size.y), bg_mid, bg_mid, bg, bg);
  ImU32 glow = U32(t.accent, 0.10f), none = U32(t.accent, 0.0f);
  dl->AddRectFilledMultiColor(pos, ImVec2(pos.x + size.x, pos.y + 90), glow, glow, none, none);
  if (!t.scanlines) return;
  ImDrawList *fg = ImGui::GetForegroundDrawList();
  for (float y = pos.y; y < pos.y + size.y; y += 3)
    fg->AddLine(ImVec2(pos.x, y), ImVec2(pos.x + size.x, y), U32(t.scanline), 1.0f);
}

void image_fit(const LauncherTexture &tex, float max_w, float max_h) {
  if (tex.id && tex.width > 0 && tex.height > 0) {
    float s = std::min(max_w / tex.width, max_h / tex.height);
    ImGui::Image((ImTextureID)(intptr_t)tex.id, ImVec2(tex.width * s, tex.height * s));
  } else {
    ImGui::Dummy(ImVec2(max_w, max_h));
  }
}

void draw_ui(LauncherModel *m, const LauncherTheme &theme, int width) {
  ImGuiViewport *vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  draw_crt_background(vp->Pos, vp->Size);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
  ImGui::Begin("##launcher", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleColor();
  DrawHeader(m, theme);
  ImGui::Dummy(ImVec2(0, 8 - ImGui::GetStyle().ItemSpacing.y));
  DrawAccentRule(theme);
  float body_h = std::max(80.0f, ImGui::GetContentRegionAvail().y - 92);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::BeginChild("body", ImVec2(-1, body_h), false);
  ImGui::PopStyleColor();
  DrawBody(m, theme, width);
  ImGui::EndChild();
  draw_footer(m, theme);
  if (!s_launch_commit || !s_launch_commit->job.running) draw_setup_wizard_modal(m, theme);
  DrawBiosDialog(m, false);
  DrawBiosDialog(m, true);
  DrawFmvDialog(m, false);
  DrawFmvDialog(m, true);
  DrawBrowserDialog(theme);
  DrawSkipDialog(m);
  draw_netplay_player_modal(m, theme);
  DrawRestoreDialog(m);
  ImGui::End();
}

void draw_footer(LauncherModel *m, const LauncherTheme &t) {
  ImVec2 p = ImGui::GetCursorScreenPos();
  float w = ImGui::GetContentRegionAvail().x, yb = p.y + 23.75f;
  ImDrawList *dl = ImGui::GetWindowDrawList();
  ImU32 l = U32(t.border, 0.2f), r = U32(t.eyebrow, 0.7f);
  dl->AddRectFilledMultiColor(p, ImVec2(p.x + w, p.y + 1.5f), l, r, r, l);
  if (m->view == 0) {
    ImGui::SetCursorScreenPos(ImVec2(p.x, yb + (46 - ImGui::GetFrameHeight()) / 2));
    bool skip = m->settings.skip_launcher != 0;
    if (ImGui::Checkbox(T("Skip launcher on boot"), &skip)) launcher_model_request_skip_toggle(m);
  } else if (m->view == 1 && launcher_model_can_restore_defaults(m)) {
    ImGui::SetCursorScreenPos(ImVec2(p.x, yb + 6));
    if (ImGui::Button(T("Restore Defaults"), ImVec2(150, 34))) launcher_model_request_restore_defaults(m);
  }
  if (m->view != 3 && m->view != 7) DrawPlayGroup(m, p.x, yb, w);
  ImGui::SetCursorScreenPos(ImVec2(p.x, yb + 46));
  ImGui::Dummy(ImVec2(0, 0));
}
