// The standard in-game menu of a console runtime: one row per feature bit the host
// supports, laid out in a fixed order over Display, Graphics, Audio and System, then the
// host's own items. Values are read, stored and acted on by the host's callbacks, which
// recognise a row by its id.
#include <cstdlib>
#include <cstring>

#include "launcher/recomp_runtime_ui.h"

namespace {

const char *const kFullscreenChoices[] = {"Windowed", "Borderless", "Exclusive"};
const char *const kTextureFilterChoices[] = {"Nearest", "Linear"};
const char *const kFmvFilterChoices[] = {"Nearest", "Bilinear", "Sharp", "Bicubic"};

enum Kind { Toggle, Range, Choice, Action };

struct Row {
  int bit;
  const char *id, *path;
  Kind kind;
  const char *label, *help;
  const char *prompt;
};

const Row kRows[] = {
    {0, "display.fullscreen", "Display", Choice, "Fullscreen", "Choose windowed or fullscreen output.", nullptr},
    {1, "display.window_scale", "Display", Range, "Window scale", "Resize the window in native-size steps.", nullptr},
    {2, "display.view_mode", "Display", Choice, "View mode", "Native, fixed widescreen, or live window aspect.",
     nullptr},
    {3, "display.widescreen_hud", "Display", Toggle, "Edge HUD", "Anchor status groups to widescreen edges.", nullptr},
    {19, "display.menu_dim", "Display", Range, "Game dimming", "How dark the game gets behind a menu.", nullptr},
    {19, "display.menu_opacity", "Display", Range, "Menu opacity", "How solid the menus' backgrounds are.", nullptr},
    {4, "graphics.integer_scale", "Graphics", Toggle, "Integer scaling", "Snap output to whole native-pixel multiples.",
     nullptr},
    {5, "graphics.linear_filter", "Graphics", Toggle, "Linear filter", "Smooth the final game image.", nullptr},
    {6, "graphics.texture_filter", "Graphics", Choice, "Texture filtering", "Choose nearest or linear sampling.",
     nullptr},
    {16, "graphics.fmv_filter", "Graphics", Choice, "FMV filtering", "Choose how full-motion video is scaled up.",
     nullptr},
    {7, "graphics.resolution_scale", "Graphics", Range, "Resolution scale", "Set the internal rendering resolution.",
     nullptr},
    {8, "graphics.color_correction", "Graphics", Toggle, "Color correction",
     "Use display-aware handheld color correction.", nullptr},
    {9, "graphics.lcd_ghosting", "Graphics", Toggle, "LCD ghosting", "Simulate the original LCD response.", nullptr},
    {10, "audio.enabled", "Audio", Toggle, "Audio", "Enable or mute game audio output.", nullptr},
    {11, "audio.volume", "Audio", Range, "Volume", "Set the in-game mixer volume.", nullptr},
    {12, "system.resume", "System", Action, "Resume game", "Close settings and return to the game.", nullptr},
    {21, "system.state_slot", "System", Range, "State slot", "The slot Save state and Load state use.", nullptr},
    {13, "system.save_state", "System", Action, "Save state", "Save the current state.", nullptr},
    {14, "system.load_state", "System", Action, "Load state", "Load the current state slot.", nullptr},
    {20, "system.pause_in_menu", "System", Toggle, "Pause in menu", "Hold the game while a menu is open.", nullptr},
    {15, "system.reset", "System", Action, "Reset game", "Reset the emulated machine.", nullptr},
    {17, "system.return_to_launcher", "System", Action, "Return to launcher",
     "Close the game, open the launcher. Press twice.", "Press again for the launcher"},
    {18, "system.quit", "System", Action, "Quit game", "Close the game. Press twice.", "Press again to quit"},
};

}  // namespace

RecompRuntimeUi *recomp_runtime_ui_create_standard(const RecompRuntimeSettingsDesc *desc) {
  if (!desc) return nullptr;
  const uint64_t f = desc->features;
  const size_t count = (size_t)__builtin_popcountll(f) + ((f >> 19) & 1) + desc->extra_count;
  if (!count) return nullptr;
  RecompRuntimeUiItem *items = static_cast<RecompRuntimeUiItem *>(std::calloc(count, sizeof(RecompRuntimeUiItem)));
  const bool prompts_needed = (f >> 17 & 1) || (f >> 18 & 1);
  const char **prompts = prompts_needed ? static_cast<const char **>(std::calloc(count, sizeof(char *))) : nullptr;
  const char **view_labels = nullptr;
  int32_t *view_values = nullptr;
  auto fail = [&]() -> RecompRuntimeUi * {
    std::free(items), std::free(prompts), std::free(view_labels), std::free(view_values);
    return nullptr;
  };
  if (!items || (prompts_needed && !prompts)) return fail();
  size_t view_count = 0;
  if (f >> 2 & 1) {
    const size_t slots = 1 + (desc->view_modes >> 1 & 1) + (desc->view_modes >> 2 & 1);
    view_labels = static_cast<const char **>(std::calloc(slots, sizeof(char *)));
    view_values = static_cast<int32_t *>(std::calloc(slots, sizeof(int32_t)));
    if (!view_labels || !view_values) return fail();
    view_labels[view_count] = desc->native_label ? desc->native_label : "Native", view_values[view_count++] = 0;
    if (desc->view_modes >> 1 & 1)
      view_labels[view_count] = desc->fixed_label ? desc->fixed_label : "16:9 fixed", view_values[view_count++] = 1;
    if (desc->view_modes >> 2 & 1)
      view_labels[view_count] = desc->adaptive_label ? desc->adaptive_label : "Adaptive", view_values[view_count++] = 2;
  }
  const int32_t window_max = desc->window_scale_max > 0 ? desc->window_scale_max : 8;
  const int32_t resolution_max = desc->resolution_scale_max > 0 ? desc->resolution_scale_max : 8;
  const int32_t slots = desc->state_slots > 0 ? desc->state_slots : 10;
  size_t used = 0;
  for (const Row &r : kRows) {
    if (!(f >> r.bit & 1)) continue;
    RecompRuntimeUiItem &it = items[used];
    it.id = r.id, it.path = r.path, it.label = r.label, it.help = r.help;
    switch (r.kind) {
      case Toggle: it.kind = RECOMP_RUNTIME_UI_TOGGLE, it.min = 0, it.max = 1, it.step = 1; break;
      case Action: it.kind = RECOMP_RUNTIME_UI_ACTION; break;
      case Range: {
        it.kind = RECOMP_RUNTIME_UI_RANGE, it.min = 1, it.step = 1;
        if (!std::strcmp(r.id, "display.window_scale")) it.max = window_max;
        if (!std::strcmp(r.id, "graphics.resolution_scale")) it.max = resolution_max;
        if (!std::strcmp(r.id, "system.state_slot")) it.max = slots;
        if (!std::strcmp(r.id, "audio.volume")) it.min = 0, it.max = 100, it.step = 5;
        if (!std::strncmp(r.id, "display.menu_", 13)) it.min = 0, it.max = 100, it.step = 10;
        break;
      }
      case Choice: {
        it.kind = RECOMP_RUNTIME_UI_CHOICE, it.min = 0, it.step = 1;
        if (!std::strcmp(r.id, "display.fullscreen")) it.choice_labels = kFullscreenChoices, it.choice_count = 3;
        if (!std::strcmp(r.id, "graphics.texture_filter"))
          it.choice_labels = kTextureFilterChoices, it.choice_count = 2;
        if (!std::strcmp(r.id, "graphics.fmv_filter")) it.choice_labels = kFmvFilterChoices, it.choice_count = 4;
        if (!std::strcmp(r.id, "display.view_mode"))
          it.choice_labels = view_labels, it.choice_values = view_values, it.choice_count = view_count, it.max = 2;
        else
          it.max = (int32_t)it.choice_count - 1;
        break;
      }
    }
    if (r.prompt && prompts) prompts[used] = r.prompt;
    used++;
  }
  if (desc->extra_items && desc->extra_count) {
    std::memcpy(items + used, desc->extra_items, desc->extra_count * sizeof(RecompRuntimeUiItem));
    used += desc->extra_count;
  }
  RecompRuntimeUiDesc base = desc->base;
  base.items = items;
  base.item_count = used;
  RecompRuntimeUi *ui = recomp_runtime_ui_create(&base);
  if (!ui) return fail();
  ui->owned_items = items;
  ui->owned_view_labels = view_labels;
  ui->owned_view_values = view_values;
  ui->owned_prompts = prompts;
  return ui;
}
