// Input sources, capture state and name tables of the binding pages (see
// launcher_capture.h).
#include "launcher/launcher_capture.h"

#include <cstdio>
#include <cstring>

#include "base/key_names.h"
#include "launcher/bind_text.h"
#include "launcher/launcher_binds.h"

namespace {

const char *const kButtonNames[12] = {"Up", "Down", "Left", "Right", "A", "B", "X", "Y", "L", "R", "Start", "Select"};
const char *const kHotkeyNames[kLauncherHotkeys] = {"Fullscreen",
                                                    "Reset",
                                                    "Pause",
                                                    "Pause (dimmed)",
                                                    "Fast-forward",
                                                    "Window bigger",
                                                    "Window smaller",
                                                    "Volume up",
                                                    "Volume down",
                                                    "FPS readout",
                                                    "Toggle renderer",
                                                    "Solar level up",
                                                    "Solar level down",
                                                    "Resume live solar",
                                                    "Rewind",
                                                    "Save states menu",
                                                    "Open launcher",
                                                    "Fast-forward toggle"};
const char *const kViewNames[8] = {"Dashboard", "Settings",     "Controller", "Netplay",
                                   "Mods",      "Assist Tools", "Credits",    "Lobby"};
// PlayStation buttons in the order of a map-all run.
const int kPsxGamepadBindOrder[24] = {0,  1,  2,  3,  16, 17, 18, 19, 6,  5,  7,  4,
                                      20, 21, 22, 23, 8,  9,  10, 11, 14, 15, 12, 13};

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

bool analog_rule(const LauncherModel *m) {
  int count = 0;
  return m->pad_modes_offered && m->analog_modes_offered && !launcher_model_pad_modes(m, &count);
}

// Button limit of the capture operations: the profile's count (12 without one), at most 24.
int button_limit(const LauncherModel *m) {
  return m->profile ? clamp(m->profile->button_count, 0, kLauncherBindButtons) : 12;
}

bool is_psx(const LauncherModel *m) { return m->profile && m->profile->id && std::strcmp(m->profile->id, "psx") == 0; }

bool pad_player(const LauncherModel *m, int p) { return m->settings.source[p] == 2 && m->settings.pad_guid[p][0] != 0; }

void start_capture(LauncherModel *m, int button, int slot, bool pad) {
  BindingCapture &c = m->capture;
  c.capturing = 1;
  c.capture_button = button;
  c.capture_slot = slot;
  c.capture_mouse = 1;
  c.camera_capturing = 0;
  c.assist_capturing = 0;
  c.hotkey_capturing = 0;
  c.capture_pad = pad;
}

int begin(LauncherModel *m, int button, int slot, bool pad) {
  int limit = button_limit(m);
  if (button < 0 || button >= limit) {
    if (pad && m->capture.capturing) m->capture.capture_pad = 1;
    return limit;
  }
  start_capture(m, button, slot, pad);
  return 1;
}

// Captures one map-all button for the controller page's player.
void map_all_capture(LauncherModel *m, int button, bool first) {
  int p = clamp(m->config_player, 0, 7);
  if (pad_player(m, p)) {
    m->capture.map_all_pad = !first;
    begin(m, button, 0, true);
  } else {
    m->capture.map_all_pad = 0;
    if (button < button_limit(m)) start_capture(m, button, 0, false);
  }
}

}  // namespace

const LauncherPadMode *launcher_model_pad_modes(const LauncherModel *model, int *count) {
  *count = 0;
  if (!model || !model->profile || !model->profile->pad_modes || model->profile->pad_mode_count <= 0) return nullptr;
  *count = model->profile->pad_mode_count;
  return model->profile->pad_modes;
}

void launcher_model_set_source(LauncherModel *model, int player, int source, int pad_id, const char *name,
                               const char *guid) {
  if (!model) return;
  LauncherModel *m = model;
  int p = clamp(player, 0, 7);
  int src = source < 0 ? 0 : source > 2 ? 2 : source;
  if (src == 2 && guid && !bind_identity_ok(guid)) {
    std::fprintf(stderr, "[launcher] refused a gamepad whose identity holds a line break or bracket\n");
    return;
  }
  m->settings.source[p] = src;
  if (src == 2) {
    m->pad_id[p] = pad_id;
    m->settings.pad_slot[p] = pad_id + 1;
    bind_clean_name(m->pad_name[p], sizeof m->pad_name[p], name ? name : "Gamepad");
    safe_copy(m->settings.pad_guid[p], sizeof m->settings.pad_guid[p], guid ? guid : "");
  } else {
    m->pad_id[p] = 0;
    m->settings.pad_slot[p] = 0;
    m->pad_name[p][0] = 0;
    m->settings.pad_guid[p][0] = 0;
  }
  if (analog_rule(m) && src) m->settings.pad_mode[p] = src == 1 ? 2 : 1;
}

int launcher_model_cycle_player_src(LauncherModel *model, int player) {
  if (!model) return 0;
  int p = clamp(player, 0, 7);
  int src = (model->settings.source[p] + 1) % 3;
  if (src < 0) src = 0;
  model->settings.source[p] = src;
  if (analog_rule(model) && src) model->settings.pad_mode[p] = src == 1 ? 2 : 1;
  return src;
}

void launcher_model_set_pad_mode(LauncherModel *model, int player, int mode) {
  if (!model || !model->pad_modes_offered || !model->analog_modes_offered) return;
  int p = clamp(player, 0, 1);
  int count = 0;
  if (const LauncherPadMode *modes = launcher_model_pad_modes(model, &count)) {
    for (int i = 0; i < count; i++)
      if (modes[i].id == mode) model->settings.pad_mode[p] = mode;
    return;
  }
  if (model->settings.source[p] == 1) {
    if (mode == 2) model->settings.pad_mode[p] = 2;
    return;
  }
  model->settings.pad_mode[p] = clamp(mode < 0 ? 1 : mode, 1, 2);
}

int launcher_model_active_button_count(LauncherModel *model, int player) {
  if (!model || !model->profile) return 12;
  int n = model->profile->button_count;
  int count = 0;
  if (const LauncherPadMode *modes = launcher_model_pad_modes(model, &count)) {
    int mode = model->settings.pad_mode[clamp(player, 0, 1)];
    for (int i = 0; i < count; i++)
      if (modes[i].id == mode) n = modes[i].button_count;
  }
  return clamp(n, 0, kLauncherBindButtons);
}

void launcher_model_set_deadzone(LauncherModel *model, int player, int percent) {
  if (model) model->settings.deadzone[clamp(player, 0, 7)] = clamp(percent, 0, 100);
}

int launcher_model_deadzone_delta(LauncherModel *model, int player, int change) {
  if (model) {
    int p = clamp(player, 0, 7);
    model->settings.deadzone[p] = clamp(model->settings.deadzone[p] + change, 0, 100);
  }
  return 0;
}

void launcher_model_set_mouse_source(LauncherModel *model, int on) {
  if (!model || !model->mouse_offered) return;
  launcher_model_set_source(model, 0, 1, 0, nullptr, nullptr);
  if (analog_rule(model)) model->settings.pad_mode[0] = 2;
  model->settings.mouse_enabled = on ? 1 : 0;
}

void launcher_model_set_mouse_sensitivity(LauncherModel *model, float value) {
  if (model) model->settings.mouse_sensitivity = clampf(value, 0.01f, 0.5f);
}

void launcher_model_toggle_mouse_invert_x(LauncherModel *model) {
  if (model) model->settings.mouse_invert_x = !model->settings.mouse_invert_x;
}

void launcher_model_toggle_mouse_invert_y(LauncherModel *model) {
  if (model) model->settings.mouse_invert_y = !model->settings.mouse_invert_y;
}

void launcher_model_set_mouse_bind(LauncherModel *model, int mouse_button, int target) {
  if (model && mouse_button >= 0 && mouse_button <= 2)
    model->settings.mouse_bind[mouse_button] = target < 0 ? -1 : target;
}

void launcher_model_set_gyro_sensitivity(LauncherModel *model, float value) {
  if (model && model->gyro_offered) model->settings.gyro_sensitivity = clampf(value, 0.25f, 4.0f);
}

const char *launcher_model_player_src_label(LauncherModel *model, int player) {
  if (!model) return "None";
  int p = clamp(player, 0, 7);
  int src = model->settings.source[p];
  if (src <= 0) return "None";
  if (src == 1)
    return p == 0 && model->mouse_offered && model->settings.mouse_enabled ? "Keyboard + Mouse" : "Keyboard";
  if (model->pad_name[p][0] && std::strcmp(model->pad_name[p], "Gamepad") != 0) return model->pad_name[p];
  return model->settings.pad_guid[p][0] ? model->settings.pad_guid[p] : "Gamepad";
}

const char *launcher_model_scale_label(LauncherModel *model) {
  static char buf[8];
  int scale = model ? model->settings.window_scale : 1;
  std::snprintf(buf, sizeof buf, "%dx", scale < 1 ? 1 : scale > 99 ? 99 : scale);
  return buf;
}

const char *launcher_model_freq_label(LauncherModel *model) {
  static char buf[16];
  std::snprintf(buf, sizeof buf, "%d Hz", model ? model->settings.audio_freq : 0);
  return buf;
}

void launcher_model_request_skip_toggle(LauncherModel *model) {
  if (!model) return;
  if (model->settings.skip_launcher)
    model->settings.skip_launcher = 0;
  else
    model->skip_confirm_open = 1;
}

void launcher_model_skip_confirm(LauncherModel *model) {
  if (!model) return;
  model->settings.skip_launcher = 1;
  model->skip_confirm_open = 0;
}

void launcher_model_skip_cancel(LauncherModel *model) {
  if (model) model->skip_confirm_open = 0;
}

int launcher_model_begin_capture(LauncherModel *model, int button) {
  return model ? begin(model, button, 0, false) : 0;
}

int launcher_model_begin_capture_slot(LauncherModel *model, int button, int slot) {
  return model ? begin(model, button, slot == 1 ? 1 : 0, false) : 0;
}

int launcher_model_begin_pad_capture(LauncherModel *model, int button) {
  return model ? begin(model, button, 0, true) : 0;
}

void launcher_model_begin_map_all(LauncherModel *model) {
  if (!model || !is_psx(model)) return;
  model->capture.map_all_step = 0;
  model->capture.map_all = 1;
  model->capture.map_all_pad = 0;
  map_all_capture(model, kPsxGamepadBindOrder[0], true);
}

void launcher_model_map_all_advance(LauncherModel *model) {
  if (!model || !model->capture.map_all) return;
  BindingCapture &c = model->capture;
  if (++c.map_all_step > 23) {
    c.map_all = c.map_all_pad = 0;
    c.map_all_step = 0;
    c.capturing = c.capture_pad = 0;
    return;
  }
  map_all_capture(model, kPsxGamepadBindOrder[c.map_all_step], false);
}

void launcher_model_begin_assist_capture(LauncherModel *model, int action, int pad) {
  if (!model || action < 0 || action >= model->assist_action_count) return;
  BindingCapture &c = model->capture;
  c.capturing = 1;
  c.assist_capturing = 1;
  c.hotkey_capturing = 0;
  c.capture_pad = pad != 0;
  c.capture_button = action;
  c.capture_slot = 0;
}

static void store_captured(LauncherModel *m, int code, bool pad) {
  const BindingCapture &c = m->capture;
  if (!c.capturing || (c.capture_pad != 0) != pad) return;
  if (c.assist_capturing) {
    if (c.capture_button >= 0 && c.capture_button < m->assist_action_count)
      (pad ? m->settings.assist_pad : m->settings.assist_key)[c.capture_button] = code;
    return;
  }
  int p = clamp(m->config_player, 0, 7);
  if (c.capture_button >= 0 && c.capture_button < launcher_model_active_button_count(m, p))
    (pad ? m->settings.pad_bind : m->settings.key_bind)[p][c.capture_button] = code;
}

void launcher_model_set_captured_key(LauncherModel *model, int code) {
  if (model) store_captured(model, code, false);
}

void launcher_model_set_captured_pad(LauncherModel *model, int code) {
  if (model) store_captured(model, code, true);
}

int launcher_model_assist_pad_button_capture_binding(LauncherModel *model, int action, unsigned button) {
  if (button > 31) return 0;
  if (model && action == model->assist_mask_action) return 1000 + (int)(1u << button);
  return (int)button + 1;
}

void launcher_model_cancel_capture(LauncherModel *model) {
  if (!model) return;
  BindingCapture &c = model->capture;
  c.capturing = c.assist_capturing = c.capture_pad = c.map_all = c.map_all_pad = 0;
  c.map_all_step = 0;
}

void launcher_model_begin_hk_capture(LauncherModel *model, int hotkey) {
  if (!model || hotkey < 0 || hotkey >= kLauncherHotkeys) return;
  model->capture.capturing = 0;
  model->capture.camera_capturing = 0;
  model->capture.hotkey_capturing = 1;
  model->capture.hotkey_index = hotkey;
}

void launcher_model_cancel_hk_capture(LauncherModel *model) {
  if (model) model->capture.hotkey_capturing = 0;
}

void launcher_model_begin_camera_capture(LauncherModel *model, int action) {
  if (!model || action < 0 || action >= kLauncherCameraActions) return;
  BindingCapture &c = model->capture;
  c.capturing = c.capture_pad = c.hotkey_capturing = 0;
  c.camera_capturing = 1;
  c.camera_action = action;
}

void launcher_model_cancel_camera_capture(LauncherModel *model) {
  if (model) model->capture.camera_capturing = 0;
}

void launcher_model_reset_player_bindings(LauncherModel *model, int player) {
  if (!model || !model->assist_bindings_offered || !model->defaults_supplied) return;
  int p = clamp(player, 0, 7);
  std::memcpy(model->settings.key_bind[p], model->defaults.key_bind[p], sizeof model->settings.key_bind[p]);
  std::memcpy(model->settings.pad_bind[p], model->defaults.pad_bind[p], sizeof model->settings.pad_bind[p]);
}

void launcher_model_reset_assist_bindings(LauncherModel *model) {
  if (!model) return;
  std::memcpy(model->settings.assist_key, model->assist_default_keys, sizeof model->settings.assist_key);
  std::memcpy(model->settings.assist_pad, model->assist_default_pads, sizeof model->settings.assist_pad);
}

const char *launcher_button_name(int button) { return button >= 0 && button < 12 ? kButtonNames[button] : "?"; }
const char *launcher_hotkey_name(int hotkey) {
  return hotkey >= 0 && hotkey < kLauncherHotkeys ? kHotkeyNames[hotkey] : "?";
}
const char *launcher_view_name(int view) { return view >= 0 && view < 8 ? kViewNames[view] : "?"; }

const char *launcher_model_relay_error_text(const char *code, bool host_relay) {
  if (!code || !*code) return nullptr;
  if (std::strcmp(code, "ice_not_connected") == 0)
    return "Couldn't start: not every player has a connection to the host yet. Wait for each seat to show "
           "connected, remove anyone stuck, and press Play again. Spectators can't join a match carried by the host.";
  if (std::strcmp(code, "host_relay_unproven") == 0)
    return "Couldn't start through the host: a guest hasn't proven it can reach you. Wait for every seat to show "
           "connected, then press Play again.";
  if (std::strcmp(code, "host_relay_spectators") == 0)
    return "A match carried by the host can't include spectators. Remove them and press Play again.";
  if (std::strcmp(code, "relay_unavailable") == 0)
    return host_relay ? "Couldn't start through the host. A guest has no connection to you yet. Wait for each seat "
                        "to show connected and remove any spectators."
                      : "Couldn't start through the host. A guest can't reach your port, or no public endpoint was "
                        "found. Check port forwarding/UPnP and remove any spectators.";
  return nullptr;
}

// ---- Feeding input events to a capture -------------------------------------

namespace {

bool is_modifier_scancode(int sc) { return (sc >= 224 && sc <= 231); }

void finish(LauncherModel *m) {
  if (m->capture.map_all)
    launcher_model_map_all_advance(m);
  else
    launcher_model_cancel_capture(m);
}

bool multi_slot(const LauncherModel *m) { return m->profile && m->profile->key_slots >= 2; }
bool is_n64(const LauncherModel *m) { return m->profile && m->profile->id && std::strcmp(m->profile->id, "n64") == 0; }

// Stores a key code (0 clears) into the binding being captured.
void bind_key(LauncherModel *m, int code) {
  const BindingCapture &c = m->capture;
  int player = clamp(m->config_player, 0, 7) + 1;
  if (c.assist_capturing)
    launcher_model_set_captured_key(m, code);
  else if (multi_slot(m) && is_n64(m))
    launcher_binds_set_field(m, player, c.capture_button, c.capture_slot, code ? 1 : 0, code ? code : -1);
  else if (multi_slot(m))
    launcher_binds_set_button_slot(m, player, c.capture_button, c.capture_slot, code);
  else
    launcher_binds_set_button(m, player, c.capture_button, code);
}

int feed_key(LauncherModel *m, const LauncherInputEvent &e) {
  BindingCapture &c = m->capture;
  if (e.scancode == 41) {  // Escape: cancel whichever capture runs
    launcher_model_cancel_capture(m);
    launcher_model_cancel_hk_capture(m);
    launcher_model_cancel_camera_capture(m);
    return 1;
  }
  bool clear = e.scancode == 42;  // Backspace clears the binding
  if (c.camera_capturing) {
    launcher_binds_set_camera(m, c.camera_action, clear ? 0 : e.scancode);
    launcher_model_cancel_camera_capture(m);
    return 1;
  }
  if (c.hotkey_capturing) {
    if (is_modifier_scancode(e.scancode)) return 1;  // wait for the key itself
    launcher_binds_set_hotkey(m, c.hotkey_index, clear ? 0 : e.keycode, clear ? 0 : e.modifiers);
    launcher_model_cancel_hk_capture(m);
    return 1;
  }
  if (!c.capturing) return 0;
  if (c.capture_pad) {
    if (!clear) return 1;
    if (c.assist_capturing)
      launcher_model_set_captured_pad(m, 0);
    else
      launcher_binds_set_pad_button(m, clamp(m->config_player, 0, 7) + 1, c.capture_button, 0, 0, 0);
  } else {
    bind_key(m, clear ? 0 : e.scancode);
  }
  finish(m);
  return 1;
}

}  // namespace

int launcher_capture_feed(LauncherModel *model, const LauncherInputEvent &event) {
  if (!model) return 0;
  LauncherModel *m = model;
  BindingCapture &c = m->capture;
  switch (event.kind) {
    case LauncherInputEvent::kKey: return feed_key(m, event);
    case LauncherInputEvent::kMouseButton:
      if (!c.capturing || c.capture_pad || c.assist_capturing || !c.capture_mouse || !multi_slot(m)) return c.capturing;
      if (event.mouse_button < 1 || event.mouse_button > 5) return 1;
      bind_key(m, 512 + event.mouse_button);
      finish(m);
      return 1;
    case LauncherInputEvent::kPadButton:
    case LauncherInputEvent::kPadAxis: {
      if (!c.capturing || !c.capture_pad) return c.capturing;
      bool axis = event.kind == LauncherInputEvent::kPadAxis;
      if (axis && event.axis_value > -20000 && event.axis_value < 20000) return 1;
      int player = clamp(m->config_player, 0, 7) + 1;
      if (c.assist_capturing) {
        int code =
            axis ? 100 + 2 * event.pad_axis + (event.axis_value > 0)
                 : launcher_model_assist_pad_button_capture_binding(m, c.capture_button, (unsigned)event.pad_button);
        launcher_model_set_captured_pad(m, code);
        launcher_model_cancel_capture(m);
        return 1;
      }
      if (axis)
        launcher_binds_set_pad_button(m, player, c.capture_button, 2, event.pad_axis, event.axis_value < 0 ? -1 : 1);
      else
        launcher_binds_set_pad_button(m, player, c.capture_button, 1, event.pad_button, 0);
      finish(m);
      return 1;
    }
  }
  return 0;
}
