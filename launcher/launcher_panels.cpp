// The panel registry and the two composed pages (see launcher_ui.h): the Dashboard
// (game, controller, save) and the Settings page (display, audio, system) laid out in
// one or two columns by width, with the panels themselves. Panels read the model and
// change it through its operations.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/launcher_browser.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_devices.h"
#include "launcher/launcher_display.h"
#include "launcher/launcher_emoji_text.h"
#include "launcher/launcher_files.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_pages.h"
#include "launcher/launcher_panels_extra.h"
#include "launcher/launcher_rom_patch.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_ui.h"

float g_game_visible_h;
bool g_game_fill_h, g_save_fill_h, g_settings_two_col;

namespace {

const char *T(const char *s) { return launcher_i18n_text(s); }

ImVec4 C(const float *c) { return theme_colour(c); }

const char *Noun(const LauncherModel *m) { return m->media_noun && *m->media_noun ? m->media_noun : "ROM"; }

const char *FileNameOf(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// ---- Game panel -------------------------------------------------------------------

void DrawCartridge(float a, float e, const LauncherTheme &t) {
  float w = std::min(0.72f * a, e);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (e - w) * 0.5f);
  ImVec2 p = ImGui::GetCursorScreenPos();
  ImDrawList *dl = ImGui::GetWindowDrawList();
  auto col = [](const float *c) { return ImGui::GetColorU32(theme_colour(c)); };
  dl->AddRectFilled(p, ImVec2(p.x + w, p.y + a), col(t.surface_raised), 6);
  dl->AddRect(p, ImVec2(p.x + w, p.y + a), col(t.border), 6, 0, 1);
  float le = 0.52f * w, lf = 1.04f * le;
  ImVec2 l0(p.x + (w - le) * 0.5f, p.y + (a - lf) * 0.5f), l1(l0.x + le, l0.y + lf);
  dl->AddRectFilled(l0, l1, col(t.accent_deep), 0.1f * le);
  for (int i = 0; i < 3; i++) {
    float x = l0.x + (0.2f + 0.24f * i) * le;
    dl->AddRectFilled(ImVec2(x, l0.y - 0.05f * lf), ImVec2(x + 0.12f * le, l0.y + 0.1f * lf), col(t.accent),
                      0.03f * le);
  }
  dl->AddRectFilled(ImVec2(l0.x + 0.16f * le, l0.y + 0.3f * lf), ImVec2(l1.x - 0.16f * le, l1.y - 0.16f * lf),
                    col(t.surface), 0.04f * le);
  ImGui::Dummy(ImVec2(w, a));
}

bool SaveRowApplies(const LauncherModel *m);
bool MemoryCards(const LauncherModel *m);
void draw_save_row(LauncherModel *m, const LauncherTheme &t);

void DrawArt(LauncherModel *m, const LauncherTheme &t, float e) {
  float reserve = 198;
  if (SaveRowApplies(m)) reserve += 96;
  if (launcher_model_disc_count(m) > 1) reserve += 62;
  if (m->msu1_patch_offer) reserve += 198;
  if (g_native_picker_failed || !launcher_native_file_picker_available()) reserve += 84;
  float a = std::min(g_game_visible_h - 2 * ImGui::GetStyle().WindowPadding.y - reserve, 368.0f);
  if (a < 96) return;
  if (g_boxart.id && g_boxart.width > 0 && g_boxart.height > 0) {
    float w = a * g_boxart.width / g_boxart.height, h = a;
    if (w > e) {
      w = e;
      h = e * g_boxart.height / g_boxart.width;
    }
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (e - w) * 0.5f);
    ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList *dl = ImGui::GetWindowDrawList();
    dl->AddImageRounded((ImTextureID)(intptr_t)g_boxart.id, p, ImVec2(p.x + w, p.y + h), ImVec2(0, 0), ImVec2(1, 1),
                        IM_COL32_WHITE, 4);
    dl->AddRect(p, ImVec2(p.x + w, p.y + h), ImGui::GetColorU32(C(t.border)), 4, 0, 1);
    ImGui::Dummy(ImVec2(w, h));
  } else {
    DrawCartridge(a, e, t);
  }
  ImGui::Dummy(ImVec2(0, 10));
}

void DrawStatusLine(LauncherModel *m, const LauncherTheme &t, float e) {
  bool verified = m->media_loaded && launcher_model_rom_verified(m);
  char text[64];
  if (m->media_loaded)
    std::snprintf(text, sizeof text, verified ? "%s verified" : "%s not recognized", Noun(m));
  else
    std::snprintf(text, sizeof text, "No %s loaded", Noun(m));
  float h = ImGui::GetTextLineHeight(), tw = ImGui::CalcTextSize(text).x;
  float x = ImGui::GetCursorPosX() + std::max(0.0f, (e - (h + 6 + tw)) * 0.5f);
  ImGui::SetCursorPosX(x);
  state_mark(verified, t);
  ImGui::SameLine(0, 6);
  ImGui::TextColored(C(verified ? t.good : t.bad), "%s", text);
  ImGui::Dummy(ImVec2(0, 10));
}

void DrawBrowseButtons(LauncherModel *m, const LauncherTheme &t, float e) {
  const LauncherSystemProfile *prof = m->profile;
  const char *const *pats = prof ? prof->file_patterns : nullptr;
  int count = prof && prof->file_pattern_count > 0 ? prof->file_pattern_count : 0;
  const char *desc = prof ? prof->filter_label : nullptr;
  int disc = launcher_model_disc_count(m) >= 2 ? launcher_model_disc_number(m, launcher_model_disc_selected(m)) : 0;
  char label[48];
  if (disc > 0)
    std::snprintf(label, sizeof label, "%s %s %d", T("Browse For"), T(Noun(m)), disc);
  else
    std::snprintf(label, sizeof label, "%s %s", T("Browse For"), T(Noun(m)));
  if (ImGui::Button(label, ImVec2(e, 34))) {
    char title[64];
    if (disc > 0)
      std::snprintf(title, sizeof title, "Select %s %d", Noun(m), disc);
    else
      std::snprintf(title, sizeof title, "Select %s", Noun(m));
    request_rom_picker(m, title, pats, count, desc, false);
  }
  if (!g_native_picker_failed && launcher_native_file_picker_available()) return;
  ImGui::TextColored(C(t.text_dim), "%s",
                     g_native_picker_failed ? "The desktop file picker could not run."
                                            : "No desktop file picker (zenity/kdialog) found.");
  char builtin[64];
  std::snprintf(builtin, sizeof builtin, "%s %s (built-in)", T("Browse For"), T(Noun(m)));
  if (ImGui::Button(builtin, ImVec2(e, 28))) {
    char title[64];
    std::snprintf(title, sizeof title, "Select %s", Noun(m));
    PickRequest r = rom_pick_request(m, title, pats, count, desc, false);
    r.on_pick = [m](const char *path) {
      if (path) launcher_model_set_rom(m, path);
    };
    open_builtin_picker(m, std::move(r));
  }
}

void DrawMsu1Offer(LauncherModel *m, const LauncherTheme &t) {
  ImGui::Dummy(ImVec2(0, 10));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, C(t.surface_raised));
  ImGui::PushStyleColor(ImGuiCol_Border, C(t.bad));
  ImGuiCompat::BeginChild("msu1_patch_block", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  ImGui::PopStyleColor(2);
  ImGui::TextColored(C(t.bad), "MSU-1 patch available");
  ImGui::PushStyleColor(ImGuiCol_Text, C(t.text_dim));
  ImGui::TextWrapped("%s", m->msu1_note && *m->msu1_note ? m->msu1_note
                                                         : "An MSU-1 patch exists for this game. Patch a copy beside "
                                                           "your ROM (the original is never modified)?");
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(0, 8));
  if (ImGui::Button(T("Patch ROM"), ImVec2(-1, 32))) launcher_model_apply_msu1_patch(m);
  ImGui::Dummy(ImVec2(0, t.spacing));
  if (ImGui::Button(T("Skip (Play Unpatched)"), ImVec2(-1, 32))) launcher_model_skip_msu1_patch(m);
  ImGuiCompat::EndChild();
}

void DrawGamePanel(LauncherModel *m, const LauncherTheme &t, bool fill) {
  ImGuiCompat::BeginChild("game", ImVec2(0, fill ? -1.0f : 0.0f),
                          ImGuiChildFlags_Borders | (fill ? 0 : ImGuiChildFlags_AutoResizeY));
  float e = ImGui::GetContentRegionAvail().x;
  DrawArt(m, t, e);
  DrawStatusLine(m, t, e);
  if (ImGui::BeginTable("meta", 2, ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("k", ImGuiTableColumnFlags_WidthFixed, 76);
    ImGui::TableSetupColumn("v", ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextColored(C(t.text_dim), "%s", T("File"));
    ImGui::TableNextColumn();
    char shown[192], cut[128];
    emoji_display(m->media_display_name[0] ? m->media_display_name : FileNameOf(m->rom_path), shown, sizeof shown);
    elide_left(shown, ImGui::GetContentRegionAvail().x, cut, sizeof cut);
    ImGui::TextUnformatted(cut);
    ImGui::EndTable();
  }
  ImGui::Dummy(ImVec2(0, 12));
  DrawBrowseButtons(m, t, e);
  if (m->shell_message[0]) {
    ImGui::PushStyleColor(ImGuiCol_Text, C(t.bad));
    ImGui::TextWrapped("%s", m->shell_message);
    ImGui::PopStyleColor();
  }
  if (m->msu1_patch_offer) DrawMsu1Offer(m, t);
  if (SaveRowApplies(m)) {
    ImGui::Dummy(ImVec2(0, 8));
    ImGui::PushStyleColor(ImGuiCol_Separator, C(t.border));
    ImGui::Separator();
    ImGui::PopStyleColor();
    ImGui::Dummy(ImVec2(0, 6));
    draw_save_row(m, t);
  }
  ImGuiCompat::EndChild();
}

void panel_game_draw(LauncherModel *m, const LauncherTheme *t) { DrawGamePanel(m, *t, g_game_fill_h); }

// ---- Controller panel ---------------------------------------------------------------

int s_player_tab;

// The pad-mode buttons of a player: the console's list, else Analog and D-Pad.
void DrawPadModes(LauncherModel *m, const LauncherTheme &t, int p, float d) {
  int count = 0;
  const LauncherPadMode *list = launcher_model_pad_modes(m, &count);
  static const LauncherPadMode kDefault[] = {{1, "Analog"}, {2, "D-Pad"}};
  if (!list || count <= 0) {
    list = kDefault;
    count = 2;
  }
  count = std::min(count, 8);
  bool keyboard_lock = m->settings.source[p] == 1 && list == kDefault;
  float w = (d - (count - 1) * 4) / count;
  for (int i = 0; i < count; i++) {
    if (i) ImGui::SameLine(0, 4);
    ImGui::PushID(i);
    bool locked = keyboard_lock && list[i].id == 1, current = m->settings.pad_mode[p] == list[i].id;
    const float *bg = locked || !current ? t.frame_bg : t.accent;
    ImGui::PushStyleColor(ImGuiCol_Button, C(bg));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, C(locked ? t.frame_bg : current ? t.accent : t.frame_hover));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, C(locked ? t.frame_bg : t.accent));
    ImGui::PushStyleColor(ImGuiCol_Text, C(locked ? t.text_dim : current ? t.on_accent : t.text));
    ImGui::BeginDisabled(locked);
    if (ImGui::Button(T(list[i].label), ImVec2(w, 28)) && !locked) launcher_model_set_pad_mode(m, p, list[i].id);
    ImGui::EndDisabled();
    ImGui::PopStyleColor(4);
    ImGui::PopID();
  }
  ImGui::Dummy(ImVec2(0, 6));
}

void DrawPlayerCard(LauncherModel *m, const LauncherTheme &t, int p, float width) {
  char title[48];
  std::snprintf(title, sizeof title, "%s %d", T("PLAYER"), p + 1);
  char id[16];
  std::snprintf(id, sizeof id, "player%d", p);
  ImGuiCompat::BeginChild(id, ImVec2(width, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  ImGui::PushID(p);
  eyebrow_tracked(title);
  float d = ImGui::GetContentRegionAvail().x;
  if (g_pad.id && g_pad.width > 0 && g_pad.height > 0) {
    float s = std::min(120.0f / g_pad.width, 78.0f / g_pad.height);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (d - g_pad.width * s) / 2));
    image_fit(g_pad, g_pad.width * s, g_pad.height * s);
  } else {
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (d - 120) / 2));
    ImGui::Dummy(ImVec2(120, 78));
  }
  ImGui::Dummy(ImVec2(0, 6));
  if (m->pad_modes_offered) DrawPadModes(m, t, p, d);
  ImGui::SetNextItemWidth(d);
  if (ImGui::BeginCombo("##src", T(launcher_model_player_src_label(m, p)))) {
    draw_source_selectables(m, p);
    ImGui::EndCombo();
  }
  ImGui::Dummy(ImVec2(0, 4));
  float half = (d - t.item_gap) / 2;
  if (ImGui::Button(T("Configure"), ImVec2(half, 32))) launcher_model_open_config(m, p);
  ImGui::SameLine(0, t.item_gap);
  bool none = m->settings.source[p] == 0;
  const char *status = T(none ? "not assigned" : "connected");
  float tw = ImGui::CalcTextSize(status).x, line = ImGui::GetTextLineHeight();
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (half - (tw + 18)) / 2));
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (32 - line) / 2);
  ImVec2 c = ImGui::GetCursorScreenPos();
  ImDrawList *dl = ImGui::GetWindowDrawList();
  ImU32 col = ImGui::GetColorU32(C(none ? t.text_dim : t.good));
  if (none)
    dl->AddCircle(ImVec2(c.x + 5, c.y + line / 2), 5, col, 0, 1.5f);
  else
    dl->AddCircleFilled(ImVec2(c.x + 5, c.y + line / 2), 5, col);
  dl->AddText(ImVec2(c.x + 18, c.y), col, status);  // beside the dot, on its line
  ImGui::Dummy(ImVec2(tw + 18, line));
  if (p < launcher_model_pak_ports(m)) {
    ImGui::Dummy(ImVec2(0, 6));
    pak_kind_picker(m, p, d);
  }
  ImGui::PopID();
  ImGuiCompat::EndChild();
}

void panel_controller_draw(LauncherModel *m, const LauncherTheme *t) {
  if (m->pak_panel_separate) return;
  int n = std::clamp(launcher_model_visible_player_count(m), 1, 8);
  if (s_player_tab >= n) s_player_tab = 0;
  int p = s_player_tab;
  if (n > 1) {
    float a = ImGui::GetContentRegionAvail().x, w = std::min((a - (n - 1) * 4) / n, 120.0f);
    for (int i = 0; i < n; i++) {
      if (i) ImGui::SameLine(0, 4);
      char label[48];
      std::snprintf(label, sizeof label, "%s %d###ptab%d", T("PLAYER"), i + 1, i);
      bool shown = i == p;
      const float *text = shown ? t->on_accent : m->settings.source[i] ? t->text : t->text_dim;
      ImGui::PushStyleColor(ImGuiCol_Button, C(shown ? t->accent : t->frame_bg));
      ImGui::PushStyleColor(ImGuiCol_ButtonHovered, C(shown ? t->accent : t->frame_hover));
      ImGui::PushStyleColor(ImGuiCol_ButtonActive, C(t->accent));
      ImGui::PushStyleColor(ImGuiCol_Text, C(text));
      if (ImGui::Button(label, ImVec2(w, 30))) s_player_tab = i;
      ImGui::PopStyleColor(4);
    }
    ImGui::Dummy(ImVec2(0, t->item_gap));
  }
  float a = ImGui::GetContentRegionAvail().x, g = t->panel_gap;
  bool pak = p < launcher_model_pak_ports(m) && pak_kind_has_body(launcher_model_tpak_enabled(m, p));
  bool beside = p < launcher_model_pak_ports(m) && a >= 600 + g;
  float w = beside ? (a - g) / 2 : a;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGuiCompat::BeginChild("pc", ImVec2(w, 0), ImGuiChildFlags_AutoResizeY);
  ImGui::PopStyleColor();
  DrawPlayerCard(m, *t, p, w);
  ImGuiCompat::EndChild();
  if (!pak) return;
  if (beside)
    ImGui::SameLine(0, g);
  else
    ImGui::Dummy(ImVec2(0, g));
  draw_pak_card(m, *t, p, w);
}

// ---- Save rows and panel -------------------------------------------------------------

char s_pw_buf[128];
bool s_pw_editing;

// The consoles whose saves live on memory cards (the "psx" profiles).
bool MemoryCards(const LauncherModel *m) { return m->profile && !std::strcmp(m->profile->id, "psx"); }

bool SaveRowApplies(const LauncherModel *m) {
  return (m->sram_path && *m->sram_path) || m->password_text_path || m->password_save_path;
}

// The size of the save file, or -1 when there is none.
long SaveSize(const char *path) {
  if (!path || !*path) return -1;
  FILE *f = std::fopen(path, "rb");
  if (!f) return -1;
  long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
  std::fclose(f);
  return size;
}

void DrawPasswordRow(LauncherModel *m, const LauncherTheme &t) {
  const char *label = m->password_text_label && *m->password_text_label   ? m->password_text_label
                      : m->password_save_label && *m->password_save_label ? m->password_save_label
                                                                          : "Password";
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", label);
  ImGui::SameLine(0, t.window_padding);
  if (s_pw_editing) {
    ImGui::SetNextItemWidth(std::max(80.0f, ImGui::GetContentRegionAvail().x - 168 - 2 * t.item_gap));
    ImGui::InputText("##pwedit", s_pw_buf, sizeof s_pw_buf);
    ImGui::SameLine(0, t.item_gap);
    if (ImGui::Button(T("Save"), ImVec2(84, 30))) {
      launcher_model_password_commit(m, s_pw_buf);
      s_pw_editing = false;
    }
    ImGui::SameLine(0, t.item_gap);
    if (ImGui::Button(T("Cancel"), ImVec2(84, 30))) s_pw_editing = false;
    return;
  }
  if (m->password_text[0])
    ImGui::TextUnformatted(m->password_text);
  else
    ImGui::TextColored(C(t.text_dim), "(Not set)");
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 84);
  if (ImGui::Button(T("Edit"), ImVec2(84, 30))) {
    std::snprintf(s_pw_buf, sizeof s_pw_buf, "%s", m->password_text);
    s_pw_editing = true;
  }
}

// The file name cut at its end to fit room ("..." alone when nothing fits).
void CutEnd(const char *name, float room, char *out, size_t size) {
  std::snprintf(out, size, "%s", name);
  if (room <= 0 || ImGui::CalcTextSize(out).x <= room) return;
  for (size_t n = std::strlen(out); n > 0; n--) {
    if (((unsigned char)name[n] & 0xC0) == 0x80) continue;  // keep whole characters
    std::snprintf(out, size, "%.*s\xE2\x80\xA6", (int)n, name);
    if (ImGui::CalcTextSize(out).x <= room) return;
  }
  std::snprintf(out, size, "\xE2\x80\xA6");
}

void draw_save_row(LauncherModel *m, const LauncherTheme &t) {
  if (m->password_text_path || m->password_save_path) {
    DrawPasswordRow(m, t);
    if (!(m->sram_path && *m->sram_path)) return;
    ImGui::Dummy(ImVec2(0, 4));
  }
  long size = SaveSize(m->sram_path);
  float x0 = ImGui::GetCursorPosX();
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t.text_dim), "%s", T("Save"));
  ImGui::SameLine(x0 + 76);
  if (size < 0) {
    ImGui::TextColored(C(t.text_dim), "no save yet");
  } else {
    char name[160];
    CutEnd(FileNameOf(m->sram_path), ImGui::GetContentRegionAvail().x - (t.item_gap + 168) - t.panel_gap, name,
           sizeof name);
    ImGui::TextUnformatted(name);
  }
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 168 - t.item_gap);
  if (ImGui::Button(T("Import"), ImVec2(84, 30)))
    ui_pick_file(m, "Import SRAM save", {"*.srm", "*.sav"}, "Battery save (.srm .sav)", [m](const char *path) {
      if (path) launcher_model_import_sram(m, path);
    });
  ImGui::SameLine(0, t.item_gap);
  ImGui::BeginDisabled(size < 0);
  if (ImGui::Button(T("Clear"), ImVec2(84, 30))) launcher_model_clear_sram(m);
  ImGui::EndDisabled();
}

void panel_save_draw(LauncherModel *m, const LauncherTheme *t) {
  if (MemoryCards(m)) {
    draw_memcard_cards(m, *t);
    return;
  }
  ImGuiCompat::BeginChild("save", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("SAVES"));
  draw_save_row(m, *t);
  ImGuiCompat::EndChild();
}

// ---- Display panel ------------------------------------------------------------------

struct Choice {
  int value;
  const char *label;
};

const Choice kFullscreenChoices[] = {{0, "Off"}, {1, "Borderless"}, {2, "Exclusive"}},
             kScaleChoices[] = {{1, "1x"}, {2, "2x"}, {3, "3x"}, {4, "4x"}, {5, "5x"}, {6, "6x"}},
             kRunAheadChoices[] = {{0, "Off"}, {1, "1 frame"}, {2, "2 frames"}, {3, "3 frames"}, {4, "4 frames"}};

// A combo over a value table; returns the chosen value, or current when none was chosen.
template <size_t N>
int ChoiceCombo(const char *id, const Choice (&table)[N], int current, const char *preview) {
  int chosen = current;
  ImGui::SetNextItemWidth(150);
  if (ImGui::BeginCombo(id, preview)) {
    for (const auto &c : table)
      if (ImGui::Selectable(T(c.label), c.value == current)) chosen = c.value;
    ImGui::EndCombo();
  }
  return chosen;
}

template <size_t N>
const char *LabelOf(const Choice (&table)[N], int value) {
  for (const auto &c : table)
    if (c.value == value) return T(c.label);
  return "";
}

bool Check(const char *label, const char *id, bool on, const LauncherTheme &t) {
  setting_row(T(label), ImGui::GetFrameHeight(), t);
  return ImGui::Checkbox(id, &on);
}

bool CycleButton(const char *label, const char *caption, float w, const LauncherTheme &t) {
  setting_row(T(label), w, t);
  ImGui::PushID(label);
  bool pressed = ImGui::Button(T(caption), ImVec2(w, 30));
  ImGui::PopID();
  return pressed;
}

void Tip(const char *text) {
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_None)) ImGui::SetTooltip("%s", text);
}

void row_window_scale(LauncherModel *m, const LauncherTheme &t) {
  setting_row(T("Window scale"), 150, t);
  int cur = std::max(1, (int)m->settings.window_scale);
  const char *preview = m->settings.window_scale < 2 ? "1x" : LabelOf(kScaleChoices, m->settings.window_scale);
  launcher_model_set_scale(m, ChoiceCombo("##window_scale", kScaleChoices, cur, preview));
}

void row_fullscreen(LauncherModel *m, const LauncherTheme &t) {
  setting_row(T("Fullscreen"), 150, t);
  int cur = m->settings.fullscreen;
  launcher_model_set_fullscreen(m,
                                ChoiceCombo("##fullscreen", kFullscreenChoices, cur, LabelOf(kFullscreenChoices, cur)));
}

void row_run_ahead(LauncherModel *m, const LauncherTheme &t) {
  setting_row(T("Run-ahead"), 150, t);
  int cur = m->settings.run_ahead;
  launcher_model_set_run_ahead(m, ChoiceCombo("##run_ahead", kRunAheadChoices, cur, LabelOf(kRunAheadChoices, cur)));
  Tip("Emulate ahead and show a frame from the future, so\nthe game's own input lag is hidden. Each frame of depth\n"
      "costs one extra emulated frame -- start at 1.\n\nLocal only: the runtime turns it off during netplay,\nwhere "
      "a peer's input cannot be predicted.");
}

void draw_aspect_row(LauncherModel *m, const LauncherTheme &t) {
  if (!(m->view_count > 0 && m->view_names) && !m->aspect_mask) return;
  setting_row(T("Aspect ratio"), 180, t);
  ImGui::PushID("aspect_ratio");
  if (ImGui::Button(launcher_model_aspect_label(m), ImVec2(180, 30))) launcher_model_cycle_aspect(m);
  ImGui::PopID();
}

const char kFrameBlendTip[] =
    "Average each frame with the previous one.\nSteadies alternate-frame flicker transparency\n(thrusters, "
    "explosions) as a CRT would; costs a\nlittle motion ghosting.";

void DrawShortLayout(LauncherModel *m, const LauncherTheme &t) {
  LauncherSettings &s = m->settings;
  row_window_scale(m, t);
  row_fullscreen(m, t);
  if (m->display_layout_count > 0 && CycleButton("Screen layout", launcher_model_display_layout_label(m), 180, t))
    launcher_model_cycle_display_layout(m);
  draw_aspect_row(m, t);
  if (m->integer_scale_offered && Check("Integer scaling", "##intscale", s.integer_scale, t))
    launcher_model_toggle_integer_scale(m);
  if (m->scaling_filter_offered) {
    if (CycleButton("Scaling filter", launcher_model_scaling_filter_label(m), 180, t))
      launcher_model_cycle_scaling_filter(m);
  } else if (Check("Linear filtering", "##filter", s.linear_filtering, t)) {
    launcher_model_toggle_filter(m);
  }
  if (m->affine_filter_offered && Check("Affine background smoothing", "##affine_filter", s.affine_filter, t))
    launcher_model_toggle_affine_filter(m);
  if (m->frame_blend_offered) {
    if (Check("Frame blending", "##frame_blend", s.frame_blend, t)) launcher_model_toggle_frame_blend(m);
    Tip(kFrameBlendTip);
  }
  if (m->run_ahead_offered) row_run_ahead(m, t);
  if (m->vsync_offered) {
    if (Check("VSync", "##vsync", s.vsync != 2, t)) launcher_model_toggle_vsync(m);
    Tip("On: the swap waits for the panel \xE2\x80\x94 no tearing.\nOff: swap immediately \xE2\x80\x94 lowest display "
        "latency, may tear.\n\nThe runtime still paces frames to the console's own rate either way, so Off does not "
        "run the game fast.");
  }
  draw_shader_row(m, t);
  if (m->hdpack_offered) {
    bool on = s.hdpack_enabled != 0;
    if (ImGui::Checkbox(T("HD texture pack"), &on)) launcher_model_toggle_hdpack(m);
    ImGui::SameLine(0, 14);
    char cut[192];
    float room = std::max(50.0f, ImGui::GetContentRegionAvail().x - 78 - t.item_gap);
    elide_left(s.hdpack_dir[0] ? s.hdpack_dir : "(not set)", room, cut, sizeof cut);
    ImGui::TextColored(C(t.text_dim), "%s", cut);
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 78);
    if (ImGui::Button(T("Browse"), ImVec2(78, 30)))
      ui_pick_folder(m, "Select HD pack folder (contains hires.txt)", [m](const char *path) {
        if (path) launcher_model_set_hdpack_dir(m, path);
      });
  }
}

const char kVsyncTip[] =
    "On: the swap waits for the panel \xE2\x80\x94 no tearing.\nOff: swap immediately \xE2\x80\x94 lowest display "
    "latency, may tear.\nAdaptive: vsync while the game keeps up, immediate when it drops below the refresh rate.\n\n"
    "The runtime still paces frames to the console's own rate either way, so Off does not run the game fast.";

const Choice kVsync[] = {{2, "Off"}, {1, "On"}, {3, "Adaptive"}};

// A combo over index 0..count-1 of a model list; calls set with a chosen index.
void IndexCombo(const char *label, const char *id, const char *preview, int count, int current,
                const char *(*label_at)(LauncherModel *, int), void (*set)(LauncherModel *, int), LauncherModel *m,
                const LauncherTheme &t) {
  setting_row(T(label), 150, t);
  ImGui::SetNextItemWidth(150);
  if (!ImGui::BeginCombo(id, preview)) return;
  for (int i = 0; i < count; i++) {
    const char *l = label_at(m, i);
    if (!l || !*l) continue;
    ImGui::PushID(i);
    if (ImGui::Selectable(T(l), i == current)) set(m, i);
    ImGui::PopID();
  }
  ImGui::EndCombo();
}

void DimNote(const char *text, const LauncherTheme &t) {
  if (!text || !*text) return;
  ImGui::PushStyleColor(ImGuiCol_Text, C(t.text_dim));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

// The text after the last separator; a path ending in one keeps its last folder and
// that separator.
std::string LastComponent(const char *path) {
  std::string p = path;
  bool trailing = !p.empty() && (p.back() == '/' || p.back() == '\\');
  std::string body = trailing ? p.substr(0, p.size() - 1) : p;
  size_t cut = body.find_last_of("/\\");
  std::string last = cut == std::string::npos ? body : body.substr(cut + 1);
  if (trailing) last += p.back();
  return last;
}

void DrawFullLayout(LauncherModel *m, const LauncherTheme &t) {
  LauncherSettings &s = m->settings;
  if (m->window_size_offered) {
    if (CycleButton("Window size", launcher_model_window_size_label(m), 150, t)) launcher_model_cycle_window_size(m);
  } else {
    row_window_scale(m, t);
  }
  if (m->integer_scale_offered && Check("Integer scaling", "##intscale", s.integer_scale, t))
    launcher_model_toggle_integer_scale(m);
  if (launcher_model_renderer_offered(m)) {
    IndexCombo("Renderer", "##renderer", launcher_model_renderer_label(m), launcher_model_renderer_count(m),
               s.renderer_index, launcher_model_renderer_label_at, launcher_model_set_renderer, m, t);
    DimNote(launcher_model_renderer_note(m), t);
  }
  if (launcher_model_internal_resolution_offered(m)) {
    IndexCombo("Internal resolution", "##internal_resolution", launcher_model_internal_resolution_label(m),
               launcher_model_internal_resolution_count(m), launcher_model_internal_resolution_index(m),
               launcher_model_internal_resolution_label_at, launcher_model_set_internal_resolution, m, t);
    Tip("Renders the game at this height, not an upscale.\nCost grows with the square of the scale.\nMatch display "
        "uses your monitor's full resolution.\nApplies when the game starts.\nNetplay: your view only; other "
        "players are unaffected.");
    DimNote(launcher_model_internal_resolution_note(m), t);
  }
  row_fullscreen(m, t);
  if (m->display_layout_count > 0 && CycleButton("Screen layout", launcher_model_display_layout_label(m), 180, t))
    launcher_model_cycle_display_layout(m);
  draw_aspect_row(m, t);
  if (m->scaling_filter_offered) {
    if (CycleButton("Scaling filter", launcher_model_scaling_filter_label(m), 150, t))
      launcher_model_cycle_scaling_filter(m);
  } else if (m->texture_filter_offered) {
    if (CycleButton("Texture filtering", launcher_model_texture_filter_label(m), 150, t))
      launcher_model_toggle_texture_filter(m);
  } else if (Check("Linear filtering", "##filter", s.linear_filtering, t)) {
    launcher_model_toggle_filter(m);
  }
  if (m->frame_blend_offered) {
    if (Check("Frame blending", "##frame_blend", s.frame_blend, t)) launcher_model_toggle_frame_blend(m);
    Tip(kFrameBlendTip);
  }
  if (m->fmv_filter_offered && CycleButton("FMV filtering", launcher_model_fmv_filter_label(m), 150, t))
    launcher_model_cycle_fmv_filter(m);
  if (m->affine_filter_offered && Check("Affine background smoothing", "##affine_filter", s.affine_filter, t))
    launcher_model_toggle_affine_filter(m);
  draw_shader_row(m, t);
  if (m->screen_model_offered && CycleButton("Screen model", launcher_model_screen_kind_label(m), 220, t))
    launcher_model_cycle_screen_kind(m);
  if (m->scanlines_offered) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextColored(C(t.text_dim), "%s", T("Scanlines"));
    ImGui::SameLine(0, t.panel_gap);
    bool on = s.scanlines != 0;
    if (ImGui::Checkbox("##scanlines", &on)) launcher_model_toggle_scanlines(m);
    if (s.scanlines) {
      ImGui::AlignTextToFramePadding();
      ImGui::TextColored(C(t.text_dim), "%s", T("Scanline strength"));
      ImGui::SameLine(0, t.panel_gap);
      int pct = launcher_model_scanline_strength_pct(m);
      ImGui::PushID("scanline_strength");
      ImGui::SetNextItemWidth(150);
      if (ImGui::SliderInt("##scanline_strength", &pct, 1, 100, "%d%%"))
        launcher_model_set_scanline_strength_pct(m, pct);
      ImGui::PopID();
    }
  }
  if (m->frame_interp_offered && s.renderer_index != 0) {
    if (Check("Frame interpolation", "##fi", s.frame_interp, t)) launcher_model_toggle_frame_interp(m);
    if (s.frame_interp && CycleButton("Presentation target", launcher_model_interp_fps_label(m), 150, t))
      launcher_model_cycle_interp_fps(m);
  }
  if (m->vsync_offered) {
    setting_row(T("VSync"), 150, t);
    int v = ChoiceCombo("##vsync_mode", kVsync, s.vsync, launcher_model_vsync_label(m));
    if (v != s.vsync) launcher_model_set_vsync(m, v);
    Tip(kVsyncTip);
  }
  if (m->rewind_offered) {
    if (Check("Rewind", "##rewind_enabled", s.rewind_enabled, t)) launcher_model_toggle_rewind_enabled(m);
    ImGui::BeginDisabled(!s.rewind_enabled);
    if (CycleButton("Rewind buffer", launcher_model_rewind_depth_label(m), 150, t))
      launcher_model_cycle_rewind_depth(m);
    if (CycleButton("Rewind interval", launcher_model_rewind_interval_label(m), 150, t))
      launcher_model_cycle_rewind_interval(m);
    ImGui::EndDisabled();
  }
  if (m->run_ahead_offered) row_run_ahead(m, t);
  if (m->hdpack_offered) {
    bool on = s.hdpack_enabled != 0;
    if (ImGui::Checkbox(T("HD textures"), &on)) launcher_model_toggle_hdpack(m);
    ImGui::SameLine(0, 14);
    std::string last = LastComponent(s.hdpack_dir);
    char cut[192];
    elide_left(last.empty() ? "(none selected)" : last.c_str(), ImGui::GetContentRegionAvail().x, cut, sizeof cut);
    ImGui::TextColored(C(t.text_dim), "%s", cut);
    if (s.hdpack_dir[0] && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", s.hdpack_dir);
  }
}

bool ShortLayout(LauncherModel *m) {
  return !(m->window_size_offered || launcher_model_renderer_offered(m) || m->texture_filter_offered ||
           m->screen_model_offered || m->scanlines_offered || m->fmv_filter_offered || m->frame_interp_offered ||
           m->rewind_offered);
}

void draw_display_controls(LauncherModel *m, const LauncherTheme &t) {
  eyebrow_tracked(T("DISPLAY"));
  if (launcher_model_quality_offered(m)) launcher_model_quality_track(m);
  if (ShortLayout(m))
    DrawShortLayout(m, t);
  else
    DrawFullLayout(m, t);
}

bool DisplayTall(LauncherModel *m) {
  return m->window_size_offered || launcher_model_renderer_offered(m) || m->texture_filter_offered ||
         m->screen_model_offered || m->scanlines_offered || m->fmv_filter_offered || m->frame_interp_offered ||
         m->rewind_offered || (m->view_count > 0 && m->view_names) || m->shader_offered || m->scaling_filter_offered ||
         m->affine_filter_offered || m->frame_blend_offered || m->vsync_offered || m->run_ahead_offered ||
         m->display_layout_count > 0 || m->integer_scale_offered || m->hdpack_offered;
}

void panel_video_draw(LauncherModel *m, const LauncherTheme *t) {
  bool fit = DisplayTall(m) || !g_settings_two_col;
  ImGuiCompat::BeginChild("disp", ImVec2(0, fit ? 0.0f : -1.0f),
                          ImGuiChildFlags_Borders | (fit ? ImGuiChildFlags_AutoResizeY : 0),
                          fit ? 0 : ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  draw_display_controls(m, *t);
  ImGuiCompat::EndChild();
}

// ---- Audio and system panels ----------------------------------------------------------

void draw_audio_controls(LauncherModel *m, const LauncherTheme &t) {
  eyebrow_tracked(T("AUDIO"));
  LauncherSettings &s = m->settings;
  if (CycleButton("Sample rate", launcher_model_freq_label(m), 150, t)) launcher_model_cycle_freq(m);
  setting_row(T("Volume"), 150, t);
  ImGui::PushID("vol");
  bool minus = ImGui::Button("-", ImVec2(32, 30));
  ImGui::SameLine(0, 6);
  char vol[16];
  std::snprintf(vol, sizeof vol, "%d%s", (int)s.volume, "%");
  float x = ImGui::GetCursorPosX(), tw = ImGui::CalcTextSize(vol).x;
  ImGui::SetCursorPosX(x + (74 - tw) / 2);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(vol);
  ImGui::SameLine(x + 74 + 6);
  bool plus = ImGui::Button("+", ImVec2(32, 30));
  ImGui::PopID();
  if (plus)
    launcher_model_volume_delta(m, 5);
  else if (minus)
    launcher_model_volume_delta(m, -5);
  if (m->msu1_offered) {
    bool on = s.msu1_enabled != 0;
    if (ImGui::Checkbox(T("Enable MSU-1 music"), &on)) launcher_model_toggle_msu1(m);
    if (m->msu1_note && *m->msu1_note) {
      ImGui::SameLine(0, 6);
      ImGui::TextColored(C(t.accent), "(?)");
      if (ImGui::IsItemHovered()) {
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(360);
        ImGui::TextUnformatted(m->msu1_note);
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
      }
    }
    ImGui::SameLine(0, 14);
    char cut[192];
    float room = std::max(50.0f, ImGui::GetContentRegionAvail().x - 78 - t.item_gap);
    elide_left(s.msu1_dir[0] ? s.msu1_dir : "(not set)", room, cut, sizeof cut);
    ImGui::TextColored(C(t.text_dim), "%s", cut);
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 78);
    if (ImGui::Button(T("Browse"), ImVec2(78, 30)))
      ui_pick_folder(m, "Select MSU-1 music folder", [m](const char *path) {
        if (path) launcher_model_set_msu1_dir(m, path);
      });
  }
  if (m->language_count > 0) {
    ImGui::Dummy(ImVec2(0, 6));
    eyebrow_tracked(T("LOCALIZATION"));
    if (CycleButton("Language", launcher_model_language_label(m), 150, t)) launcher_model_cycle_language(m);
  }
}

void panel_audio_draw(LauncherModel *m, const LauncherTheme *t) {
  bool fit = m->language_count > 0 || !g_settings_two_col;
  ImGuiCompat::BeginChild("audio", ImVec2(0, fit ? 0.0f : -1.0f),
                          ImGuiChildFlags_Borders | (fit ? ImGuiChildFlags_AutoResizeY : 0),
                          fit ? 0 : ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  draw_audio_controls(m, *t);
  ImGuiCompat::EndChild();
}

void panel_system_draw(LauncherModel *m, const LauncherTheme *t) {
  ImGuiCompat::BeginChild("system", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(14, 8));
  eyebrow_tracked(T("SYSTEM"));
  const char *path = m->settings.bios_path;
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(C(t->text_dim), "%s", T("BIOS"));
  ImGui::SameLine(0, t->panel_gap);
  char cut[192];
  elide_left(path[0] ? path : "OpenBIOS", std::max(50.0f, ImGui::GetContentRegionAvail().x - 96 - t->item_gap), cut,
             sizeof cut);
  ImGui::TextColored(C(path[0] ? t->text : t->text_dim), "%s", cut);
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - 96);
  if (ImGui::Button(T("Browse"), ImVec2(96, 34))) request_bios_picker(m, "Select BIOS file", false);
  if (path[0]) {
    if (ImGui::Button(T("Clear"), ImVec2(0, 34))) launcher_model_request_bios_path(m, "");
    Tip("Stop using this BIOS and go back to the one included with this build.");
  }
  ImGui::PopStyleVar();
  ImGuiCompat::EndChild();
}

// ---- Input panel -----------------------------------------------------------------------

void panel_input_draw(LauncherModel *m, const LauncherTheme *t) {
  ImGuiCompat::BeginChild("input", ImVec2(0, 0), ImGuiChildFlags_Borders | ImGuiChildFlags_AutoResizeY);
  eyebrow_tracked(T("INPUT"));
  struct Row {
    const char *label;
    bool (*available)(LauncherModel *);
    bool (*enabled)(LauncherModel *);
    void (*toggle)(LauncherModel *);
    const char *tip;
  } rows[] = {
      {"Multitap", launcher_model_multitap_available, launcher_model_multitap_enabled, launcher_model_toggle_multitap,
       "Enable SCPH-1070 multitap for 3+ player seats. Off limits Play Local to two native controller ports. "
       "Netplay lobbies with 3 or more players always use multitap."},
      {"Multitap analog (hack)", launcher_model_multitap_analog_available, launcher_model_multitap_analog_enabled,
       launcher_model_toggle_multitap_analog,
       "Allow DualShock sticks on multitap tap seats (not faithful \xE2\x80\x94 many titles expect digital taps). "
       "Saved to game.toml / settings. Netplay hosts can enforce this for the lobby."},
      {"Virtual Stylus", launcher_model_virtual_stylus_available, launcher_model_virtual_stylus_enabled,
       launcher_model_toggle_virtual_stylus, nullptr},
  };
  bool first = true;
  for (const Row &r : rows) {
    if (!r.available(m)) continue;
    if (!first) ImGui::Dummy(ImVec2(0, t->item_gap));
    first = false;
    bool was = r.enabled(m), on = was;
    if (ImGui::Checkbox(T(r.label), &on) && on != was) r.toggle(m);
    if (r.tip && ImGui::IsItemHovered()) {
      ImGui::BeginTooltip();
      ImGui::PushTextWrapPos(320);
      ImGui::TextUnformatted(r.tip);
      ImGui::PopTextWrapPos();
      ImGui::EndTooltip();
    }
  }
  ImGuiCompat::EndChild();
}

int avail_input(const LauncherModel *model) {
  LauncherModel *m = const_cast<LauncherModel *>(model);
  return launcher_model_multitap_available(m) || launcher_model_multitap_analog_available(m) ||
         launcher_model_virtual_stylus_available(m);
}

// ---- Registry -------------------------------------------------------------------------

int avail_save(const LauncherModel *m) { return MemoryCards(m) || SaveRowApplies(m); }
int avail_system(const LauncherModel *m) { return launcher_model_bios_applies(const_cast<LauncherModel *>(m)); }

const LauncherPanel kPanelRegistry[] = {
    {"game", 0, 0, nullptr, panel_game_draw},
    {"controller", 0, 1, nullptr, panel_controller_draw},
    {"identity", 0, 1, avail_identity, panel_identity_draw},
    {"save", 0, 2, avail_save, panel_save_draw},
    {"tpak", 0, 1, avail_tpak, panel_tpak_draw},
    {"video", 1, 0, nullptr, panel_video_draw},
    {"audio", 1, 1, nullptr, panel_audio_draw},
    {"input", 1, 1, avail_input, panel_input_draw},
    {"system", 1, 1, avail_system, panel_system_draw},
    {"solar", 1, 1, avail_solar, panel_solar_draw},
    {"hotkeys", 1, 2, nullptr, panel_hotkeys_draw},
    {"controller_config", 2, 2, nullptr, panel_controller_config_draw},
    {nullptr, 0, 0, nullptr, nullptr},  // end of the registry
};

// The save row sits in the game panel of a cartridge console; the save panel is for
// the consoles with memory cards.
const char *const kDashboardPanels[] = {"game", "controller", "tpak", "identity", nullptr};
const char *const kCardDashboardPanels[] = {"game", "controller", "tpak", "identity", "save", nullptr};
const char *const kSettingsPanels[] = {"video", "audio", "input", "system", "solar", "hotkeys", "controller_config",
                                       nullptr};

// A child of transparent background (the panels draw their own cards).
bool Column(const char *id, ImVec2 size, ImGuiChildFlags flags = 0, ImGuiWindowFlags wflags = 0) {
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  bool open = ImGuiCompat::BeginChild(id, size, flags, wflags);
  ImGui::PopStyleColor();
  return open;
}

void Gap(float h) { ImGui::Dummy(ImVec2(0, h)); }

}  // namespace

const LauncherPanel *launcher_panels_all() { return kPanelRegistry; }

const LauncherPanel *launcher_panel_find(const char *id) {
  if (!id) return nullptr;
  for (const LauncherPanel *p = kPanelRegistry; p->id; p++)
    if (!std::strcmp(p->id, id)) return p;
  return nullptr;
}

bool launcher_panel_available(const LauncherPanel *panel, const LauncherModel *model) {
  if (!panel) return false;
  return !panel->available || panel->available(model) != 0;
}

const LauncherPanel *find_composed(const char *const *list, const char *id, LauncherModel *model) {
  if (!list || !id) return nullptr;
  for (const char *const *e = list; *e; e++) {
    if (std::strcmp(*e, id) != 0) continue;
    const LauncherPanel *p = launcher_panel_find(id);
    return launcher_panel_available(p, model) ? p : nullptr;
  }
  return nullptr;
}

const char *const *profile_dashboard_panels(const LauncherModel *m) {
  return MemoryCards(m) ? kCardDashboardPanels : kDashboardPanels;
}
const char *const *profile_settings_panels(const LauncherModel *) { return kSettingsPanels; }

void draw_dashboard(LauncherModel *m, const LauncherTheme &t, int width) {
  g_game_visible_h = ImGui::GetWindowHeight();
  const char *const *list = profile_dashboard_panels(m);
  const LauncherPanel *game = find_composed(list, "game", m), *ctrl = find_composed(list, "controller", m),
                      *save = find_composed(list, "save", m), *tpak = find_composed(list, "tpak", m),
                      *identity = find_composed(list, "identity", m);
  float gap = t.panel_gap;
  g_save_fill_h = false;
  if (width < 820) {
    g_game_fill_h = false;
    const LauncherPanel *first = game ? game : ctrl;
    if (first) first->draw(m, &t);
    for (const LauncherPanel *p : {game ? ctrl : nullptr, tpak, identity, save}) {
      if (!p) continue;
      ImGui::Spacing();
      p->draw(m, &t);
    }
    return;
  }
  if (game) {
    g_game_fill_h = !save;
    Column("dash_l", ImVec2(400, save ? 0.0f : -1.0f), save ? ImGuiChildFlags_AutoResizeY : 0);
    game->draw(m, &t);
    ImGuiCompat::EndChild();
    if (!ctrl) return;
    ImGui::SameLine(0, gap);
  } else if (!ctrl) {
    return;
  }
  bool crowded = save && launcher_model_visible_player_count(m) >= 3;
  if (!crowded) {
    Column("dash_r", ImVec2(0, save ? 0.0f : -1.0f), save ? ImGuiChildFlags_AutoResizeY : 0);
    if (ctrl) ctrl->draw(m, &t);
    for (const LauncherPanel *p : {tpak, identity, save}) {
      if (!p) continue;
      Gap(gap);
      p->draw(m, &t);
    }
    ImGuiCompat::EndChild();
    return;
  }
  Column("dash_r", ImVec2(0, std::max(80.0f, ImGui::GetContentRegionAvail().y)), 0, ImGuiWindowFlags_NoScrollbar);
  Column("dash_ctrl", ImVec2(0, std::max(100.0f, ImGui::GetContentRegionAvail().y - 300 - gap)));
  ctrl->draw(m, &t);
  ImGuiCompat::EndChild();
  for (const LauncherPanel *p : {tpak, identity}) {
    if (!p) continue;
    Gap(gap);
    p->draw(m, &t);
  }
  Gap(gap);
  g_save_fill_h = true;
  save->draw(m, &t);
  g_save_fill_h = false;
  ImGuiCompat::EndChild();
}

void draw_settings(LauncherModel *m, const LauncherTheme &t) {
  float gap = t.panel_gap, avail = ImGui::GetContentRegionAvail().x;
  float label = ImGui::CalcTextSize("Affine background smoothing").x, half = (avail - gap) * 0.5f;
  g_settings_two_col = half >= label + 150 + 3 * gap;
  float col = g_settings_two_col ? half : avail;
  const char *const *list = profile_settings_panels(m);
  const LauncherPanel *video = find_composed(list, "video", m), *audio = find_composed(list, "audio", m);
  bool tall_video = DisplayTall(m), tall_audio = m->language_count > 0;
  float left = ImGui::GetCursorPosX(), video_bottom = ImGui::GetCursorPosY(), right_x = left, right_bottom = 0;
  if (video) {
    Column("set_l", ImVec2(col, g_settings_two_col && !tall_video ? 240.0f : 0.0f),
           g_settings_two_col && !tall_video ? 0 : ImGuiChildFlags_AutoResizeY);
    video->draw(m, &t);
    ImGuiCompat::EndChild();
    video_bottom = ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + ImGui::GetScrollY();
  }
  if (audio) {
    if (video && g_settings_two_col)
      ImGui::SameLine(0, gap);
    else if (video)
      ImGui::SetCursorPos(ImVec2(left, video_bottom + gap));
    right_x = ImGui::GetCursorPosX();
    Column("set_r", ImVec2(col, g_settings_two_col && !tall_audio ? 240.0f : 0.0f),
           g_settings_two_col && !tall_audio ? 0 : ImGuiChildFlags_AutoResizeY);
    audio->draw(m, &t);
    ImGuiCompat::EndChild();
    right_bottom = ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + ImGui::GetScrollY();
  }
  int drawn = 0;
  for (const char *const *e = list; *e; e++) {
    if (!**e || !std::strcmp(*e, "video") || !std::strcmp(*e, "audio") || !std::strcmp(*e, "hotkeys")) continue;
    const LauncherPanel *p = find_composed(list, *e, m);
    if (!p || p->slot != 1) continue;
    if (!audio) {
      p->draw(m, &t);
      continue;
    }
    ImGui::SetCursorPos(ImVec2(right_x, right_bottom + gap));
    char id[56];
    std::snprintf(id, sizeof id, "set_r_%.47s", *e);
    Column(id, ImVec2(col, 0), ImGuiChildFlags_AutoResizeY);
    p->draw(m, &t);
    ImGuiCompat::EndChild();
    right_bottom = ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + ImGui::GetScrollY();
    drawn++;
  }
  if (audio && drawn) ImGui::SetCursorPos(ImVec2(left, std::max(video_bottom, right_bottom + gap)));
  if (const LauncherPanel *hotkeys = find_composed(list, "hotkeys", m)) {
    if (audio && !drawn) ImGui::SetCursorPos(ImVec2(left, std::max(video_bottom, right_bottom) + gap));
    hotkeys->draw(m, &t);
  }
}
