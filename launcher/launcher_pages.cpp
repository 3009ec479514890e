// The launcher model's page and settings-page operations (see launcher_pages.h).
#include "launcher/launcher_pages.h"

#include <cstdio>

#include "launcher/launcher_values.h"

const char *const kViewNames[8] = {"Dashboard", "Settings",     "Controller", "Netplay",
                                   "Mods",      "Assist Tools", "Credits",    "Lobby"};

namespace {

const int32_t kFrequencies[] = {32000, 44100, 48000, 32040};
const int32_t kRewindDepths[] = {50, 100, 150, 200};
const int32_t kRewindIntervals[] = {1, 4, 8, 12, 15, 30};

bool is_netplay_view(int view) { return view == 3 || view == 7 || view == 8 || view == 9; }

}  // namespace

void launcher_model_set_view(LauncherModel *model, int view) {
  if (!model || view < 0 || view > 9) return;
  LauncherModel *m = model;
  if (is_netplay_view(view) && m->netplay_available && !m->netplay_notified) {
    m->netplay_notified = 1;
    if (m->netplay_notify) m->netplay_notify(1);
  } else if (view == 0 && m->netplay_notified) {
    m->netplay_notified = 0;
    if (m->netplay_notify) m->netplay_notify(0);
  }
  if (m->view == 3 && view != 3) m->netplay_lobby_entered = 0;
  m->view = view;
}

void launcher_model_open_config(LauncherModel *model, int player) {
  if (!model) return;
  model->view = 2;
  model->config_player = lm_clamp(player, 0, 7);
}

int launcher_model_can_restore_defaults(LauncherModel *model) { return model && model->defaults_supplied ? 1 : 0; }

void launcher_model_request_restore_defaults(LauncherModel *model) {
  if (launcher_model_can_restore_defaults(model)) model->restore_confirm_open = 1;
}

void launcher_model_cancel_restore_defaults(LauncherModel *model) {
  if (model) model->restore_confirm_open = 0;
}

void launcher_model_restore_defaults(LauncherModel *model) {
  if (!launcher_model_can_restore_defaults(model)) return;
  LauncherSettings &s = model->settings;
  s = model->defaults;
  if (lm_index_of(kRewindDepths, s.rewind_depth) < 0) s.rewind_depth = 50;
  if (s.rewind_interval > 15 || lm_index_of(kRewindIntervals, s.rewind_interval) < 0) s.rewind_interval = 15;
  s.run_ahead = lm_clamp(s.run_ahead, 0, 4);
  model->restore_confirm_open = 0;
}

void launcher_model_set_run_ahead(LauncherModel *model, int frames) {
  if (model && model->run_ahead_offered) model->settings.run_ahead = lm_clamp(frames, 0, 4);
}

void launcher_model_cycle_freq(LauncherModel *model) {
  if (model) model->settings.audio_freq = lm_cycle(kFrequencies, model->settings.audio_freq, 32000);
}

void launcher_model_volume_delta(LauncherModel *model, int delta) {
  if (model) model->settings.volume = lm_clamp(model->settings.volume + delta, 0, 100);
}

void launcher_model_toggle_spu_hq(LauncherModel *model) {
  if (model) model->settings.spu_hq = !model->settings.spu_hq;
}

void launcher_model_toggle_skip_fmv(LauncherModel *model) {
  if (model) model->settings.skip_fmv = !model->settings.skip_fmv;
}

int launcher_model_toggle_turbo_loads(LauncherModel *model) {
  if (!model) return 0;
  model->settings.turbo_loads = !model->settings.turbo_loads;
  return model->settings.turbo_loads;
}

void launcher_model_toggle_rewind_enabled(LauncherModel *model) {
  if (model && model->rewind_offered) model->settings.rewind_enabled = !model->settings.rewind_enabled;
}

void launcher_model_cycle_rewind_depth(LauncherModel *model) {
  if (model && model->rewind_offered)
    model->settings.rewind_depth = lm_cycle(kRewindDepths, model->settings.rewind_depth, 100);
}

const char *launcher_model_rewind_depth_label(LauncherModel *model) {
  static char s_label[16];
  int32_t v = model ? model->settings.rewind_depth : 50;
  std::snprintf(s_label, sizeof s_label, "%d", (int)(lm_index_of(kRewindDepths, v) < 0 ? 50 : v));
  return s_label;
}

void launcher_model_cycle_rewind_interval(LauncherModel *model) {
  if (model && model->rewind_offered)
    model->settings.rewind_interval = lm_cycle(kRewindIntervals, model->settings.rewind_interval, 30);
}

const char *launcher_model_rewind_interval_label(LauncherModel *model) {
  static char s_label[16];
  int32_t v = model ? model->settings.rewind_interval : 15;
  std::snprintf(s_label, sizeof s_label, "%d", (int)(lm_index_of(kRewindIntervals, v) < 0 ? 15 : v));
  return s_label;
}

void launcher_model_cycle_language(LauncherModel *model) {
  if (model && model->language_count > 0)
    model->settings.language =
        ((model->settings.language + 1) % model->language_count + model->language_count) % model->language_count;
}

const char *launcher_model_language_label(LauncherModel *model) {
  if (!model || model->language_count <= 0 || !model->language_names) return "";
  const char *name = model->language_names[lm_clamp(model->settings.language, 0, model->language_count - 1)];
  return name ? name : "";
}

int launcher_model_cycle_deadzone_pct(LauncherModel *model) {
  if (!model) return 0;
  int32_t d = lm_clamp(model->settings.deadzone[0], 0, 50) / 5 * 5 + 5;
  if (d > 50) d = 0;
  model->settings.deadzone[0] = model->settings.deadzone[1] = d;
  return d;
}

const char *launcher_model_deadzone_pct_label(LauncherModel *model) {
  static char s_label[8];
  std::snprintf(s_label, sizeof s_label, "%d%%", (int)lm_clamp(model ? model->settings.deadzone[0] : 0, 0, 50));
  return s_label;
}
