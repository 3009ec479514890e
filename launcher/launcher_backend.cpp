// The launcher shell's frame loop, least form (see launcher_backend.h): the game
// title, the chosen ROM and Play/Quit, the scripted driver stepped every frame.
#include "launcher/launcher_backend.h"

#include <strings.h>

#include "launcher/imgui_compat.h"
#include "launcher/launcher_debug.h"
#include "launcher/launcher_frame.h"
#include "launcher/launcher_i18n.h"
#include "launcher/launcher_input.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_platform_sdl3.h"

namespace {

// Longer prefixes first, so "GBA" is not taken for "GB".
const char *const kThemePrefixes[] = {"PS", "GBA", "GBC", "GB", "GE", "NDS", "N64", "NES"};

const float kAccents[][4] = {
    {0.30f, 0.55f, 0.95f, 1.0f},  // default
    {0.20f, 0.45f, 0.85f, 1.0f}, {0.45f, 0.30f, 0.75f, 1.0f}, {0.30f, 0.65f, 0.40f, 1.0f}, {0.55f, 0.65f, 0.20f, 1.0f},
    {0.80f, 0.25f, 0.25f, 1.0f}, {0.50f, 0.50f, 0.55f, 1.0f}, {0.20f, 0.60f, 0.30f, 1.0f}, {0.75f, 0.20f, 0.20f, 1.0f},
};

void DrawPanel(LauncherModel *m, const LauncherTheme &theme) {
  ImGuiIO &io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(theme.accent[0], theme.accent[1], theme.accent[2], theme.accent[3]));
  ImGui::Begin("##launcher", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImFont *title_font = launcher_frame_title_font();
  if (title_font) ImGui::PushFont(title_font);
  ImGui::TextUnformatted(m->title[0] ? m->title : launcher_i18n_text("Launcher"));
  if (title_font) ImGui::PopFont();
  if (m->subtitle[0]) ImGui::TextDisabled("%s", m->subtitle);
  ImGui::Separator();
  const char *rom = launcher_model_rom_path(m);
  ImGui::Text("%s %s", launcher_i18n_text("Game file:"), rom && *rom ? rom : launcher_i18n_text("(none chosen)"));
  ImGui::Spacing();
  bool have_rom = rom && *rom;  // Play needs a game file to hand back
  ImGui::BeginDisabled(!have_rom);
  if (ImGui::Button(launcher_i18n_text("Play"), ImVec2(160, 0))) m->exit_action = 1;
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (ImGui::Button(launcher_i18n_text("Quit"), ImVec2(160, 0))) m->exit_action = 2;
  ImGui::End();
  ImGui::PopStyleColor();
}

}  // namespace

LauncherTheme launcher_theme_by_name(const char *key) {
  LauncherTheme t{};
  int preset = 0;
  for (int i = 0; key && i < (int)(sizeof kThemePrefixes / sizeof *kThemePrefixes); i++) {
    if (strncasecmp(key, kThemePrefixes[i], __builtin_strlen(kThemePrefixes[i])) == 0) {
      preset = i + 1;
      break;
    }
  }
  t.preset = preset;
  for (int c = 0; c < 4; c++) t.accent[c] = kAccents[preset][c];
  t.rounding = 4.0f;
  return t;
}

int launcher_backend_run(LauncherPlatform *platform, LauncherModel *model, const LauncherTheme &theme) {
  if (!platform || !model) return 2;
  if (!launcher_frame_init(platform)) return 2;
  ImGui::GetStyle().FrameRounding = theme.rounding;
  launcher_debug_init();
  while (!model->exit_action) {
    if (!launcher_frame_begin(platform)) {
      model->exit_action = 2;
      break;
    }
    LauncherPadInfo pads[8];
    launcher_input_poll(pads, 8, false);
    DrawPanel(model, theme);
    launcher_frame_end(platform);
    launcher_debug_step(platform, model);
    launcher_platform_present(platform);
  }
  launcher_input_shutdown();
  launcher_frame_shutdown();
  return model->exit_action;
}
