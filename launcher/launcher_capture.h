// The model operations behind the controller, hotkey and assist pages: each player's
// input source and gamepad, pad mode and deadzone, the mouse and gyro settings, the
// SkipLauncher confirmation, the capture state through which the event loop binds a
// key, mouse button or gamepad input, and the pages' fixed name tables. Players are
// 0-based (0..7) here. They write no files (the binding model does). Main thread only.
#pragma once

#include "launcher/launcher_model.h"

void launcher_model_set_source(LauncherModel *model, int player, int source, int pad_id, const char *name,
                               const char *guid);
int launcher_model_cycle_player_src(LauncherModel *model, int player);
void launcher_model_set_pad_mode(LauncherModel *model, int player, int mode);
int launcher_model_active_button_count(LauncherModel *model, int player);
void launcher_model_set_deadzone(LauncherModel *model, int player, int percent);
int launcher_model_deadzone_delta(LauncherModel *model, int player, int change);
void launcher_model_set_mouse_source(LauncherModel *model, int on);
void launcher_model_set_mouse_sensitivity(LauncherModel *model, float value);
void launcher_model_toggle_mouse_invert_x(LauncherModel *model);
void launcher_model_toggle_mouse_invert_y(LauncherModel *model);
void launcher_model_set_mouse_bind(LauncherModel *model, int mouse_button, int target);
void launcher_model_set_gyro_sensitivity(LauncherModel *model, float value);
const char *launcher_model_player_src_label(LauncherModel *model, int player);
const char *launcher_model_scale_label(LauncherModel *model);  // static buffer
const char *launcher_model_freq_label(LauncherModel *model);   // static buffer
void launcher_model_request_skip_toggle(LauncherModel *model);
void launcher_model_skip_confirm(LauncherModel *model);
void launcher_model_skip_cancel(LauncherModel *model);

// Capture. The begin operations return 1, or the button limit when the button is out
// of range (nothing started).
int launcher_model_begin_capture(LauncherModel *model, int button);
int launcher_model_begin_capture_slot(LauncherModel *model, int button, int slot);
int launcher_model_begin_pad_capture(LauncherModel *model, int button);
void launcher_model_begin_map_all(LauncherModel *model);
void launcher_model_map_all_advance(LauncherModel *model);
void launcher_model_begin_assist_capture(LauncherModel *model, int action, int pad);
void launcher_model_set_captured_key(LauncherModel *model, int code);
void launcher_model_set_captured_pad(LauncherModel *model, int code);
int launcher_model_assist_pad_button_capture_binding(LauncherModel *model, int action, unsigned button);
void launcher_model_cancel_capture(LauncherModel *model);
void launcher_model_begin_hk_capture(LauncherModel *model, int hotkey);
void launcher_model_cancel_hk_capture(LauncherModel *model);
void launcher_model_begin_camera_capture(LauncherModel *model, int action);
void launcher_model_cancel_camera_capture(LauncherModel *model);
void launcher_model_reset_player_bindings(LauncherModel *model, int player);
void launcher_model_reset_assist_bindings(LauncherModel *model);

// The pad-mode rows of the model's console (null and 0 when it lists none).
const LauncherPadMode *launcher_model_pad_modes(const LauncherModel *model, int *count);

// Name tables ("?" out of range) and the relay error texts (null for other codes).
const char *launcher_button_name(int button);
const char *launcher_hotkey_name(int hotkey);
const char *launcher_view_name(int view);
const char *launcher_model_relay_error_text(const char *code, bool host_relay);

// One input event of a binding capture, as an input source reports it: a key (SDL
// keycode, scancode and modifiers), a mouse button 1..5, or a gamepad button or axis
// (axis value -32768..32767).
struct LauncherInputEvent {
  enum Kind { kKey, kMouseButton, kPadButton, kPadAxis } kind;
  int scancode;
  int keycode;
  int modifiers;
  int mouse_button;
  uint32_t pad_instance;
  int pad_button;
  int pad_axis;
  int axis_value;
};

// Feeds one event to the running capture: a key or mouse button goes to a key
// capture (mouse buttons only while capture_mouse is set and the console has two key
// slots), a gamepad button or an axis pushed past half way to a pad capture, through
// the binding model's setters, then ends the capture or advances the map-all run.
// Hotkey and camera captures take keys. Escape cancels a key capture. Returns 1 when
// the event was used.
int launcher_capture_feed(LauncherModel *model, const LauncherInputEvent &event);
