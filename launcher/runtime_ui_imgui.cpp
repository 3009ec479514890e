// The ImGui renderer of the in-game menu (see runtime_ui_imgui.h). Keyboard and pad
// navigation stay with the host (recomp_runtime_ui_handle_input), so the menu window
// refuses ImGui's own navigation except while a text field is edited.
#include "launcher/runtime_ui_imgui.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_theme.h"
#include "launcher/recomp_runtime_ui.h"

namespace {

ImVec4 Col(const float *c, float alpha = 1.0f) { return ImVec4(c[0], c[1], c[2], c[3] * alpha); }
ImU32 U32(const float *c, float alpha = 1.0f) { return ImGui::GetColorU32(Col(c, alpha)); }

// The value column of an item row.
std::string ValueText(const RecompRuntimeUi *ui, const RecompRuntimeUiItem *item) {
  if (item->kind == RECOMP_RUNTIME_UI_ACTION) return "OPEN";
  if (item->kind == RECOMP_RUNTIME_UI_TEXT) {
    char text[128];
    recomp_runtime_ui_current_text(ui, item, text, sizeof text);
    return text[0] ? text : "(not set)";
  }
  int32_t v = 0;
  if (!recomp_runtime_ui_current_value(ui, item, &v)) return "Unavailable";
  if (item->kind == RECOMP_RUNTIME_UI_TOGGLE) return v ? "On" : "Off";
  if (item->kind == RECOMP_RUNTIME_UI_CHOICE && item->choice_labels) {
    if (item->choice_values) {
      for (size_t i = 0; i < item->choice_count; i++)
        if (item->choice_values[i] == v) return item->choice_labels[i] ? item->choice_labels[i] : "Unavailable";
      return "Unavailable";
    }
    if (v < item->min) return "Unavailable";
    size_t index = (size_t)((int64_t)v - item->min);
    return index < item->choice_count && item->choice_labels[index] ? item->choice_labels[index] : "Unavailable";
  }
  char text[32];
  if (item->id && !std::strcmp(item->id, "input.gyro_sensitivity"))
    std::snprintf(text, sizeof text, "%.2fx", v / 100.0);
  else
    std::snprintf(text, sizeof text, "%d", (int)v);
  return text;
}

void DrawSections(RecompRuntimeUi *ui, const LauncherTheme &t, bool single_pane) {
  for (size_t s = 0; s < ui->section_count; s++) {
    ImGui::PushID((int)s);
    bool current = s == ui->current_section;
    if (ImGui::Selectable(ui->section_names[s], current, 0, ImVec2(0, t.row_height))) {
      if (single_pane)
        recomp_runtime_ui_enter_section(ui, s);
      else
        ui->current_section = s;
    }
    if (ImGui::IsItemHovered() && !current) {
      ui->current_section = s;
      ui->selection = 0;
    }
    ImGui::PopID();
  }
}

// One item row; false when the page changed under it (a folder was entered).
void DrawItem(RecompRuntimeUi *ui, const LauncherTheme &t, bool touch, size_t i, const RecompRuntimeUiItem *item) {
  float g = touch ? 12.0f : 6.0f;
  bool enabled = recomp_runtime_ui_item_enabled(ui, item) != 0;
  bool range = item->kind == RECOMP_RUNTIME_UI_RANGE, text_item = item->kind == RECOMP_RUNTIME_UI_TEXT;
  bool help = item->help && *item->help;
  float m = t.row_height + (help ? t.item_gap : 0.0f);
  float bw = touch ? std::max(76.0f, 0.9f * m) : 38.0f;
  float bh = touch ? std::max(0.72f * m, ImGui::GetFrameHeight()) : ImGui::GetFrameHeight();
  bool selected = ui->items_focused && ui->selection == i;
  std::string value = ValueText(ui, item);
  ImGui::BeginDisabled(!enabled);
  ImVec2 p = ImGui::GetCursorScreenPos();
  ImGuiSelectableFlags flags = range || text_item ? ImGuiSelectableFlags_AllowItemOverlap : 0;
  bool clicked = ImGui::Selectable("##setting", selected, flags, ImVec2(0, m));
  ImVec2 q = ImGui::GetItemRectMax();
  if (ImGui::IsItemHovered()) {
    ui->selection = i;
    ui->items_focused = 1;
  }
  if (clicked) {
    ui->selection = i;
    ui->items_focused = 1;
    if (!range) recomp_runtime_ui_adjust_current(ui, +1, 1, 0);
  }
  ImDrawList *dl = ImGui::GetWindowDrawList();
  float line = ImGui::GetTextLineHeight();
  dl->AddText(ImVec2(p.x + t.panel_gap, p.y + t.item_gap), enabled ? U32(t.text) : U32(t.text_dim, 0.65f),
              item->label ? item->label : "");
  if (help) dl->AddText(ImVec2(p.x + t.panel_gap, p.y + t.item_gap + line + 2), U32(t.text_dim), item->help);
  bool editing = ui->text_active && selected && enabled && text_item;
  float r = range ? 2 * bw + g + t.item_gap : 0.0f;
  if (!editing) {
    float vw = ImGui::CalcTextSize(value.c_str()).x;
    dl->AddText(ImVec2(q.x - t.panel_gap - vw - r, p.y + t.item_gap),
                selected && enabled ? U32(t.eyebrow) : U32(t.text_dim), value.c_str());
  }
  ImVec2 after = ImGui::GetCursorScreenPos();
  if (editing) {
    float w = touch ? std::clamp(0.42f * (q.x - p.x), 240.0f, 520.0f) : 200.0f;
    float h = touch ? std::max(0.72f * m, ImGui::GetFrameHeight()) : ImGui::GetFrameHeight();
    ImGui::SetCursorScreenPos(ImVec2(q.x - t.panel_gap - w, p.y + (m - h) * 0.5f));
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(w);
    if (ImGui::InputText("##edit", ui->text, sizeof ui->text,
                         ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll)) {
      recomp_runtime_ui_commit_text(ui, item, ui->text);
      ui->text_active = 0;
    } else if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
      ui->text_active = 0;
    }
  }
  if (range && enabled) {
    ImGui::SetCursorScreenPos(ImVec2(q.x - t.item_gap - 2 * bw - g, p.y + (m - bh) * 0.5f));
    if (ImGui::Button("-", ImVec2(bw, bh))) {
      ui->selection = i;
      recomp_runtime_ui_adjust_current(ui, -1, 1, 0);
    }
    ImGui::SameLine(0, g);
    if (ImGui::Button("+", ImVec2(bw, bh))) {
      ui->selection = i;
      recomp_runtime_ui_adjust_current(ui, +1, 1, 0);
    }
  }
  ImGui::SetCursorScreenPos(after);
  ImGui::EndDisabled();
}

void DrawItems(RecompRuntimeUi *ui, const LauncherTheme &t, bool touch) {
  size_t n = recomp_runtime_ui_page_entry_count(ui);
  for (size_t i = 0; i < n; i++) {
    char name[96] = "";
    const RecompRuntimeUiItem *item = recomp_runtime_ui_page_entry(ui, i, name, sizeof name);
    ImGui::PushID((int)i);
    if (!item) {
      char label[112];
      std::snprintf(label, sizeof label, "%s  >", name);
      bool selected = ui->items_focused && ui->selection == i;
      bool clicked = ImGui::Selectable(label, selected, 0, ImVec2(0, t.row_height));
      if (ImGui::IsItemHovered() || clicked) {
        ui->selection = i;
        ui->items_focused = 1;
      }
      if (clicked && recomp_runtime_ui_enter_folder(ui, i)) {
        ImGui::PopID();
        return;
      }
    } else {
      DrawItem(ui, t, touch, i, item);
    }
    ImGui::PopID();
  }
}

void DrawToast(const RecompRuntimeUi *ui, const LauncherTheme &t) {
  ImGuiIO &io = ImGui::GetIO();
  if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) return;
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, t.window_padding), ImGuiCond_Always, ImVec2(0.5f, 0));
  ImGui::SetNextWindowBgAlpha(0.92f * ui->backdrop_opacity);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, t.panel_rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(t.window_padding, t.panel_gap));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Col(t.surface));
  ImGui::PushStyleColor(ImGuiCol_Border, Col(t.eyebrow, 0.85f));
  ImGui::PushStyleColor(ImGuiCol_Text, Col(t.text));
  if (ImGui::Begin("##recomp-runtime-ui-toast", nullptr,
                   ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMouseInputs |
                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav)) {
    if (ui->toast_title[0]) ImGui::TextColored(Col(t.eyebrow), "%s", ui->toast_title);
    if (ui->toast_title[0] && ui->toast_body[0]) ImGui::Separator();
    if (ui->toast_body[0]) ImGui::TextUnformatted(ui->toast_body);
  }
  ImGui::End();
  ImGui::PopStyleColor(3);
  ImGui::PopStyleVar(3);
}

// Counts the status line down by the frame's time at 60 frames a second.
void RunStatus(RecompRuntimeUi *ui) {
  float x = 60.0f * ImGui::GetIO().DeltaTime;
  if (x <= 0) return;
  ui->status_fraction += x;
  if (ui->status_fraction >= (float)ui->status_frames) {
    ui->status_frames = 0;
    ui->status_fraction = 0;
    return;
  }
  int whole = (int)ui->status_fraction;
  ui->status_frames -= whole;
  ui->status_fraction -= (float)whole;
}

void DrawMenu(RecompRuntimeUi *ui, const LauncherTheme &base, bool touch) {
  ImGuiIO &io = ImGui::GetIO();
  LauncherTheme t = base;
  float e = std::min(io.DisplaySize.x, io.DisplaySize.y), threshold;
  ImVec2 size;
  if (touch) {
    float k = std::clamp(0.085f * e, 92.0f, 124.0f) / t.row_height;
    for (float *v : {&t.item_gap, &t.panel_gap, &t.window_padding, &t.rounding, &t.panel_rounding, &t.row_height})
      *v *= k;
    float margin = 2 * std::max(20.0f, 0.025f * e);
    size = ImVec2(io.DisplaySize.x - margin, io.DisplaySize.y - margin);
    threshold = 900;
  } else {
    size = ImVec2(std::min(io.DisplaySize.x - 48, 780.0f), std::min(io.DisplaySize.y - 48, 680.0f));
    threshold = 640;
  }
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  ImGuiStyle &style = ImGui::GetStyle();
  float grab = touch ? std::max(30.0f, 1.5f * t.window_padding) : 0.0f;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, t.panel_rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, t.rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, t.rounding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(t.window_padding, t.window_padding));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(t.item_gap, t.item_gap));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, touch ? grab : style.ScrollbarSize);
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, touch ? grab : style.GrabMinSize);
  float opacity = ui->backdrop_opacity;
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Col(t.bg, 0.98f * opacity));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, Col(t.surface, 0.96f * opacity));
  ImGui::PushStyleColor(ImGuiCol_Border, Col(t.border));
  ImGui::PushStyleColor(ImGuiCol_Text, Col(t.text));
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, Col(t.text_dim));
  ImGui::PushStyleColor(ImGuiCol_Header, Col(t.frame_hover));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, Col(t.surface_raised));
  ImGui::PushStyleColor(ImGuiCol_HeaderActive, Col(t.accent_deep));
  ImGui::PushStyleColor(ImGuiCol_Button, Col(t.frame_bg));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Col(t.frame_hover));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, Col(t.accent_deep));
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                           ImGuiWindowFlags_NoSavedSettings;
  if (!ui->text_active) flags |= ImGuiWindowFlags_NoNavInputs;
  if (ImGui::Begin("##recomp-runtime-ui", nullptr, flags)) {
    if (touch) {
      float target = std::clamp(0.036f * e, 34.0f, 48.0f);
      float now = ImGui::GetFontSize();
      ImGui::SetWindowFontScale(std::clamp(target / (now > 0 ? now : 1.0f), 1.0f, 4.0f));
    }
    ImGui::TextColored(Col(t.eyebrow), "%s", ui->desc.title && *ui->desc.title ? ui->desc.title : "Settings");
    if (ui->desc.subtitle && *ui->desc.subtitle) {
      ImGui::SameLine(ImGui::GetWindowWidth() - t.window_padding - ImGui::CalcTextSize(ui->desc.subtitle).x);
      ImGui::TextDisabled("%s", ui->desc.subtitle);
    }
    ImGui::Separator();
    float bh = std::max(0.82f * t.row_height, ImGui::GetFrameHeight());
    float hb = ImGui::GetContentRegionAvail().y -
               (touch ? 2 * t.item_gap + bh : ImGui::GetTextLineHeightWithSpacing() + t.window_padding + 2);
    char title[96];
    recomp_runtime_ui_page_title(ui, title, sizeof title);
    if (ImGui::GetWindowWidth() >= threshold) {
      float sw = touch ? std::clamp(0.2f * ImGui::GetWindowWidth(), 280.0f, 520.0f) : 190.0f;
      ImGui::BeginChild("##sections", ImVec2(sw, hb), true);
      DrawSections(ui, t, false);
      ImGui::EndChild();
      ImGui::SameLine();
      ImGui::BeginChild("##items", ImVec2(0, hb), true);
      if (ui->folder_depth > 0) {
        if (ImGui::SmallButton("< Back")) recomp_runtime_ui_leave_folder(ui);
        ImGui::SameLine();
        ImGui::TextColored(Col(t.eyebrow), "%s", title);
        ImGui::Separator();
      }
      DrawItems(ui, t, touch);
      ImGui::EndChild();
    } else {
      ImGui::BeginChild("##content", ImVec2(0, hb), true);
      if (ui->items_focused) {
        if (ImGui::SmallButton("< Back") && !recomp_runtime_ui_leave_folder(ui)) recomp_runtime_ui_leave_section(ui);
        ImGui::SameLine();
        ImGui::TextUnformatted(title);
        ImGui::Separator();
        DrawItems(ui, t, touch);
      } else {
        DrawSections(ui, t, true);
      }
      ImGui::EndChild();
    }
    ImGui::Separator();
    if (touch)
      ImGui::TextDisabled("Tap a section or setting");
    else
      ImGui::TextDisabled("%s  Select    %s  Back    D-pad / Arrows  Navigate",
                          ui->desc.select_label ? ui->desc.select_label : "Select",
                          ui->desc.back_label ? ui->desc.back_label : "Back");
    if (ui->status_frames > 0) {
      ImGui::SameLine();
      ImGui::TextColored(Col(t.eyebrow), "%s", ui->status);
      RunStatus(ui);
    }
    float rw = ImGui::CalcTextSize("Resume").x + 2 * t.window_padding;
    if (touch) rw = std::max(rw, 320.0f);
    ImGui::SameLine(ImGui::GetWindowWidth() - t.window_padding - rw);
    if (ImGui::Button("Resume", ImVec2(rw, touch ? bh : 0.0f))) recomp_runtime_ui_close(ui);
  }
  ImGui::End();
  ImGui::PopStyleColor(11);
  ImGui::PopStyleVar(7);
  if (recomp_runtime_ui_toast_visible(ui)) DrawToast(ui, t);
}

}  // namespace

void recomp_runtime_ui_render_imgui(RecompRuntimeUi *ui) {
  if (!ui || !ImGui::GetCurrentContext()) return;
  ImGuiIO &io = ImGui::GetIO();
  LauncherTheme theme;
  launcher_theme_by_name(&theme, ui->desc.system);
  if (io.DisplaySize.x <= 0 || io.DisplaySize.y <= 0) return;
  if (!recomp_runtime_ui_is_open(ui)) {
    if (recomp_runtime_ui_toast_visible(ui)) DrawToast(ui, theme);
    return;
  }
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize,
                                                IM_COL32(0, 0, 0, (int)(255 * ui->backdrop_dim + 0.5f)));
  DrawMenu(ui, theme, (ui->desc.flags & 1) != 0);
}
