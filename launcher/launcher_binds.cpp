// The binding model (see launcher_binds.h): store choice by console, display rows,
// write-through setters, hotkeys in config.ini [KeyMap], the SNES pad mappings and
// profiles in config.ini, and the PlayStation and N64 pad identities.
#include "launcher/launcher_binds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/key_names.h"
#include "launcher/bind_text.h"
#include "launcher/gb_binds.h"
#include "launcher/genesis_binds.h"
#include "launcher/keybinds.h"
#include "launcher/launcher_capture.h"
#include "launcher/launcher_devices.h"
#include "launcher/launcher_ini.h"
#include "launcher/n64_binds.h"
#include "launcher/nes_binds.h"
#include "launcher/pad_binds.h"
#include "launcher/psx_binds.h"

char g_launcher_config_path[1024];
char g_launcher_keybinds_path[1024];

namespace {

const char *const kHotkeyKey[kLauncherHotkeys] = {
    "Fullscreen",    "Reset",     "Pause",      "PauseDimmed",   "Turbo",          "WindowBigger",
    "WindowSmaller", "VolumeUp",  "VolumeDown", "DisplayPerf",   "ToggleRenderer", "SolarBrighter",
    "SolarDimmer",   "SolarLive", "Rewind",     "SaveStateMenu", "OpenLauncher",   "TurboToggle"};
const char *const kHotkeyDef[kLauncherHotkeys] = {"Alt+Return", "Ctrl+R",   "Shift+P",  "P",  "Tab",    "",
                                                  "",           "Keypad +", "Keypad -", "F",  "R",      "",
                                                  "",           "",         "F8",       "F7", "Ctrl+L", "F9"};
const char *const kP1Defaults[12] = {"Up", "Down", "Left", "Right", "X", "Z", "S", "A", "D", "C", "Enter", "RShift"};
// Keyboard table rows of the page buttons (Up Down Left Right A B X Y L R Start Select).
const int kTableRows[12] = {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7};
const int kGbaTableRows[10] = {8, 9, 10, 11, 0, 1, 4, 5, 6, 7};  // Up Down Left Right A B L R Start Select
const char *const kSnesGamepadDefaultControls[12] = {"DpadUp", "DpadDown", "DpadLeft", "DpadRight", "Back", "Start",
                                                     "B",      "A",        "Y",        "X",         "Lb",   "Rb"};
const int kSnesUiToGamepadConfig[12] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 5, 4};
const char kUnbound[] = "(unbound)";

char s_psx_pad_path[1024];
char s_n64_pad_path[1024];

void set_label(char *label, const char *text) { safe_copy(label, kLauncherLabelSize, text ? text : ""); }

const char *system_of(const LauncherModel *m) { return m && m->profile && m->profile->id ? m->profile->id : nullptr; }
bool is(const LauncherModel *m, const char *id) {
  const char *s = system_of(m);
  return s && std::strcmp(s, id) == 0;
}
bool is_gb(const LauncherModel *m) { return is(m, "gb") || is(m, "gbc"); }
// Consoles served by the keyboard bind table.
bool uses_table(const LauncherModel *m) {
  return !is(m, "psx") && !is(m, "n64") && !is(m, "nes") && !is(m, "genesis") && !is_gb(m);
}

const char *config_path() { return g_launcher_config_path[0] ? g_launcher_config_path : "config.ini"; }
const char *binding_path(const char *fallback) {
  return g_launcher_keybinds_path[0] ? g_launcher_keybinds_path : fallback;
}
const char *psx_pad_path() {
  vui_pad_binds_sibling_path(binding_path("keybinds.ini"), "input.ini", s_psx_pad_path, sizeof s_psx_pad_path);
  return s_psx_pad_path;
}
const char *n64_pad_path() {
  vui_n64_pad_binds_path(binding_path("input.cfg"), s_n64_pad_path, sizeof s_n64_pad_path);
  return s_n64_pad_path;
}
const char *table_path() { return g_launcher_keybinds_path[0] ? g_launcher_keybinds_path : nullptr; }

bool usable(const char *name) { return name && *name && std::strcmp(name, "Gamepad") != 0; }
// The player's (0-based) pad identity: the GUID of a gamepad player, else "".
const char *identity(const LauncherModel *m, int p) {
  return m->settings.source[p] == 2 ? m->settings.pad_guid[p] : "";
}
bool held_by_other(const LauncherModel *m, int p, const char *guid) {
  for (int q = 0; q < kLauncherMaxPlayers; q++)
    if (q != p && *identity(m, q) && std::strcmp(identity(m, q), guid) == 0) return true;
  return false;
}
int clamp100(int v) { return v < 0 ? 0 : v > 100 ? 100 : v; }

void table_labels(LauncherModel *m, int p) {
  bool gba = is(m, "gba");
  int n = gba ? 10 : 12;
  for (int i = 0; i < n; i++)
    set_label(m->display.key_label[p][i],
              launcher_binds_key_label(vesperui_keybinds_get_button(p + 1, gba ? kGbaTableRows[i] : kTableRows[i])));
  if (!is(m, "snes")) return;
  char tokens[12][48];
  snes_gamepad_read_config_order(p, tokens);
  for (int i = 0; i < 12; i++) snes_gamepad_label(tokens[kSnesUiToGamepadConfig[i]], m->display.pad_label[p][i]);
}

void genesis_pad_label(int kind, int index, int sign, char *out) {
  char buf[48];
  if (kind == 1) {
    const char *name = gamepad_button_name(index);
    safe_copy(buf, sizeof buf, name ? name : kUnbound);
  } else if (kind == 2) {
    const char *name = gamepad_axis_name(index);
    std::snprintf(buf, sizeof buf, "%s%c", name ? name : "axis", sign < 0 ? '-' : '+');
  } else {
    safe_copy(buf, sizeof buf, kUnbound);
  }
  set_label(out, buf);
}

void psx_key_labels(LauncherModel *m, int p) {
  const char *path = binding_path("keybinds.ini");
  for (int b = 0; b < kLauncherBindButtons; b++) {
    set_label(m->display.key_label[p][b], launcher_binds_key_label(vui_psx_binds_get_slot(path, p, b, 0)));
    set_label(m->display.key_label_alt[p][b], launcher_binds_key_label(vui_psx_binds_get_slot(path, p, b, 1)));
  }
}

// [KeyMap] of config.ini into the hotkey labels; silent when the file cannot be read.
void read_keymap(LauncherModel *m) {
  std::vector<std::string> lines;
  bool missing = false;
  if (!bind_read_lines(config_path(), &lines, &missing, true) || missing) return;
  bool in_keymap = false;
  for (const std::string &raw : lines) {
    std::string t =
        raw.substr(raw.find_first_not_of(" \t") == std::string::npos ? raw.size() : raw.find_first_not_of(" \t"));
    while (!t.empty() && (t.back() == '\t' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
    if (t.empty() || t[0] == '#') continue;
    if (std::string name; bind_section_name(t, &name)) {
      in_keymap = bind_lower(name) == "keymap";
      continue;
    }
    size_t eq = t.find('=');
    if (!in_keymap || eq == std::string::npos) continue;
    std::string key = t.substr(0, eq);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    std::string value = t.substr(eq + 1);
    value = value.substr(0, value.find('#'));
    size_t first = value.find_first_not_of(" \t");
    value = first == std::string::npos ? "" : value.substr(first);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    for (int h = 0; h < kLauncherHotkeys; h++) {
      if (bind_lower(key) != bind_lower(kHotkeyKey[h])) continue;
      std::string v = bind_lower(value);
      set_label(m->display.hotkey_label[h], v.empty() || v == "none" || v == "(unbound)" ? kUnbound : value.c_str());
    }
  }
}

}  // namespace

const char *launcher_binds_key_label(int code) { return bind_key_label(code); }

const char *launcher_hotkey_key(int hotkey) {
  return hotkey >= 0 && hotkey < kLauncherHotkeys ? kHotkeyKey[hotkey] : nullptr;
}

void launcher_binds_init_display(LauncherModel *model) {
  if (!model) return;
  BindingDisplay &d = model->display;
  int n = model->profile ? model->profile->button_count : 12;
  if (n > kLauncherBindButtons) n = kLauncherBindButtons;
  for (int i = 0; i < n; i++) {
    set_label(d.key_label[0][i], i < 12 ? kP1Defaults[i] : kUnbound);
    set_label(d.key_label[1][i], kUnbound);
    set_label(d.pad_label[0][i], kUnbound);
    set_label(d.pad_label[1][i], kUnbound);
  }
  std::memset(d.camera_label, 0, sizeof d.camera_label);
  std::memset(d.hotkey_label, 0, sizeof d.hotkey_label);
}

void launcher_binds_load(LauncherModel *model, const char *config, const char *binding) {
  safe_copy(g_launcher_config_path, sizeof g_launcher_config_path, config ? config : "");
  safe_copy(g_launcher_keybinds_path, sizeof g_launcher_keybinds_path, binding ? binding : "");
  if (!system_of(model) || uses_table(model)) {
    vesperui_keybinds_init(table_path());
  } else if (is(model, "psx")) {
    vui_psx_binds_init(binding_path("keybinds.ini"));
    vui_psx_pad_binds_init(psx_pad_path());
    launcher_binds_hydrate_psx_pad_names(model);
  } else if (is(model, "n64")) {
    vui_n64_binds_init(binding_path("input.cfg"));
    vui_n64_pad_binds_init(n64_pad_path());
  } else if (is(model, "nes")) {
    if (model->assist_bindings_offered) {
      model->zapper_mouse_on = model->settings.zapper_mouse >= 0;
      model->zapper_crosshair_on = model->settings.zapper_crosshair >= 0;
    } else {
      vui_nes_binds_init(binding_path("keybinds.ini"));
      int mouse = 1, crosshair = 1;
      vui_nes_zapper_get(binding_path("keybinds.ini"), &mouse, &crosshair);
      model->zapper_mouse_on = mouse != 0;
      model->zapper_crosshair_on = crosshair != 0;
    }
  } else if (is(model, "genesis")) {
    vui_genesis_binds_init(binding_path("settings.ini"));
  } else if (is_gb(model)) {
    vui_gb_binds_init(binding_path("runtime_prefs.ini"));
  }
  if (!model) return;
  launcher_binds_refresh(model);
  launcher_binds_refresh_camera(model);
  for (int h = 0; h < kLauncherHotkeys; h++) set_label(model->display.hotkey_label[h], kHotkeyDef[h]);
  read_keymap(model);
}

void launcher_binds_refresh(LauncherModel *model) {
  for (int player = 1; player <= kLauncherMaxPlayers; player++) reload_player_display(model, player);
}

void reload_player_display(LauncherModel *model, int player) {
  if (!model || player < 1 || player > kLauncherMaxPlayers) return;
  LauncherModel *m = model;
  int p = player - 1;
  BindingDisplay &d = m->display;
  if (is(m, "psx")) {
    psx_key_labels(m, p);
    for (int b = 0; b < kLauncherBindButtons; b++)
      vui_psx_pad_binds_label(psx_pad_path(), identity(m, p), b, d.pad_label[p][b], kLauncherLabelSize);
  } else if (is(m, "nes")) {
    if (m->assist_bindings_offered) return;
    for (int b = 0; b < 8; b++)
      set_label(d.key_label[p][b], launcher_binds_key_label(vui_nes_binds_get(binding_path("keybinds.ini"), p, b)));
  } else if (is(m, "genesis")) {
    const char *path = binding_path("settings.ini");
    for (int b = 0; b < 12; b++) {
      set_label(d.key_label[p][b], launcher_binds_key_label(vui_genesis_binds_get_key(path, p, b)));
      int kind = 0, index = 0, sign = 0;
      vui_genesis_binds_get_pad(path, p, b, &kind, &index, &sign);
      genesis_pad_label(kind, index, sign, d.pad_label[p][b]);
    }
  } else if (is_gb(m)) {
    if (p != 0) return;
    for (int b = 0; b < 8; b++) {
      const char *path = binding_path("runtime_prefs.ini");
      set_label(d.key_label[0][b], launcher_binds_key_label(vui_gb_binds_get_slot(path, b, 0)));
      set_label(d.key_label_alt[0][b], launcher_binds_key_label(vui_gb_binds_get_slot(path, b, 1)));
    }
  } else if (is(m, "n64")) {
    for (int i = 0; i < 18; i++) {
      int kind = 0, value = -1;
      vui_n64_binds_get(binding_path("input.cfg"), 0, i, 0, &kind, &value);
      vui_n64_binds_label(kind, value, d.key_label[p][i], kLauncherLabelSize);
      vui_n64_pad_binds_source(n64_pad_path(), identity(m, p), i, d.pad_label[p][i], kLauncherLabelSize);
    }
  } else if (p < 2) {
    table_labels(m, p);
  }
}

void launcher_binds_refresh_camera(LauncherModel *model) {
  if (!is(model, "nes") || model->assist_bindings_offered) return;
  for (int a = 0; a < kLauncherCameraActions; a++)
    set_label(model->display.camera_label[a],
              launcher_binds_key_label(vui_nes_camera_bind_get(binding_path("keybinds.ini"), a)));
}

void launcher_binds_set_button(LauncherModel *model, int player, int button, int code) {
  if (!model || player < 1 || player > kLauncherMaxPlayers) return;
  LauncherModel *m = model;
  int p = player - 1;
  if (is(m, "n64")) {
    if (button < 0 || button >= 18) return;
    vui_n64_binds_set(binding_path("input.cfg"), 0, button, 0, 1, code);
    launcher_binds_refresh(m);
  } else if (is(m, "psx")) {
    launcher_binds_set_button_slot(m, player, button, 0, code);
  } else if (is(m, "nes")) {
    if (button < 0 || button >= 8) return;
    vui_nes_binds_set(binding_path("keybinds.ini"), p, button, code);
    set_label(m->display.key_label[p][button], launcher_binds_key_label(code));
  } else if (player > 2) {
    return;
  } else if (is(m, "genesis")) {
    if (button < 0 || button >= 12) return;
    vui_genesis_binds_set_key(binding_path("settings.ini"), p, button, code);
    set_label(m->display.key_label[p][button], launcher_binds_key_label(code));
  } else if (is_gb(m)) {
    launcher_binds_set_button_slot(m, player, button, 0, code);
  } else {
    bool gba = is(m, "gba");
    if (button < 0 || button >= (gba ? 10 : 12)) return;
    vesperui_keybinds_set_button(player, gba ? kGbaTableRows[button] : kTableRows[button], code);
    vesperui_keybinds_save();
    set_label(m->display.key_label[p][button], launcher_binds_key_label(code));
  }
}

void launcher_binds_set_button_slot(LauncherModel *model, int player, int button, int slot, int code) {
  if (!model || player < 1 || player > kLauncherMaxPlayers) return;
  if (is(model, "psx")) {
    if (button < 0 || button >= 24) return;
    vui_psx_binds_set_slot(binding_path("keybinds.ini"), player - 1, button, slot, code);
    psx_key_labels(model, player - 1);
  } else if (is_gb(model)) {
    if (player != 1 || button < 0 || button >= 8) return;
    vui_gb_binds_set_slot(binding_path("runtime_prefs.ini"), button, slot, code);
    reload_player_display(model, 1);
  }
}

void launcher_binds_set_field(LauncherModel *model, int player, int input, int slot, int kind, int value) {
  if (!is(model, "n64") || player < 1 || player > kLauncherMaxPlayers || input < 0 || input >= 18) return;
  int device = kind == 1 ? 0 : model->settings.source[player - 1] == 2 ? 1 : 0;
  vui_n64_binds_set(binding_path("input.cfg"), device, input, slot, kind, value);
  launcher_binds_refresh(model);
}

void launcher_binds_set_pad_button(LauncherModel *model, int player, int button, int kind, int index, int sign) {
  if (!model || player < 1 || player > kLauncherMaxPlayers) return;
  LauncherModel *m = model;
  int p = player - 1;
  const char *guid = identity(m, p);
  if (is(m, "psx")) {
    if (button < 0 || button >= 24 || !*guid) return;
    vui_psx_pad_binds_set(psx_pad_path(), guid, button, kind, index, sign);
    vui_psx_pad_binds_remember(psx_pad_path(), guid, m->pad_name[p], -1);
    vui_psx_pad_binds_label(psx_pad_path(), guid, button, m->display.pad_label[p][button], kLauncherLabelSize);
  } else if (is(m, "n64")) {
    if (button < 0 || button >= 18 || !*guid) return;
    vui_n64_pad_binds_set(n64_pad_path(), guid, button, kind, index, sign);
    vui_n64_pad_binds_remember(n64_pad_path(), guid, m->pad_name[p], -1);
    int cfg_kind = kind == 1 ? 2 : kind == 2 ? (sign < 0 ? 4 : 3) : 0;
    vui_n64_binds_set(binding_path("input.cfg"), 1, button, 0, cfg_kind, cfg_kind ? index : -1);
    vui_n64_pad_binds_source(n64_pad_path(), guid, button, m->display.pad_label[p][button], kLauncherLabelSize);
  } else if (is(m, "snes")) {
    if (player <= 2) snes_gamepad_set_button(m, p, button, kind, index, sign);
  } else if (is(m, "genesis")) {
    if (player > 2 || button < 0 || button >= 12) return;
    vui_genesis_binds_set_pad(binding_path("settings.ini"), p, button, kind, index, sign);
    int k = 0, i = 0, s = 0;
    vui_genesis_binds_get_pad(binding_path("settings.ini"), p, button, &k, &i, &s);
    genesis_pad_label(k, i, s, m->display.pad_label[p][button]);
  }
}

void launcher_binds_reset_player(LauncherModel *model, int player) {
  if (!model || player < 1 || player > kLauncherMaxPlayers) return;
  LauncherModel *m = model;
  int p = player - 1;
  const char *guid = identity(m, p);
  if (is(m, "n64")) {
    if (*guid) {
      vui_n64_pad_binds_reset(n64_pad_path(), guid);
      vui_n64_binds_reset_device(binding_path("input.cfg"), 1);
    } else {
      vui_n64_binds_reset_device(binding_path("input.cfg"), 0);
    }
    launcher_binds_refresh(m);
    return;
  }
  if (is(m, "psx")) {
    if (*guid)
      vui_psx_pad_binds_reset(psx_pad_path(), guid);
    else
      vui_psx_binds_reset(binding_path("keybinds.ini"), p);
  } else if (is(m, "nes")) {
    vui_nes_binds_reset(binding_path("keybinds.ini"), p);
  } else if (player > 2) {
    return;
  } else if (is(m, "genesis")) {
    vui_genesis_binds_reset(binding_path("settings.ini"), p);
  } else if (is_gb(m)) {
    if (player != 1) return;
    vui_gb_binds_reset(binding_path("runtime_prefs.ini"));
  } else {
    vesperui_keybinds_reset_player(player);
    vesperui_keybinds_save();
    if (is(m, "snes")) snes_gamepad_reset_player(p);
  }
  reload_player_display(m, player);
}

void launcher_binds_set_hotkey(LauncherModel *model, int hotkey, int keycode, int modifiers) {
  if (!model || hotkey < 0 || hotkey >= kLauncherHotkeys) return;
  std::string text = "None";
  const char *name = keycode ? key_keycode_name((uint32_t)keycode) : "";
  if (*name) {
    text.clear();
    if (modifiers & (kKeyModLCtrl | kKeyModRCtrl)) text += "Ctrl+";
    if (modifiers & (kKeyModLAlt | kKeyModRAlt)) text += "Alt+";
    if (modifiers & (kKeyModLShift | kKeyModRShift)) text += "Shift+";
    text = (text + name).substr(0, 63);
  }
  launcher_ini_kv_write(config_path(), "KeyMap", kHotkeyKey[hotkey], text.c_str());
  set_label(model->display.hotkey_label[hotkey], text == "None" ? kUnbound : text.c_str());
}

void launcher_binds_set_zapper(int mouse, int crosshair) {
  vui_nes_zapper_set(binding_path("keybinds.ini"), mouse, crosshair);
}

void launcher_binds_set_camera(LauncherModel *model, int action, int code) {
  if (!is(model, "nes") || model->assist_bindings_offered || action < 0 || action >= kLauncherCameraActions) return;
  vui_nes_camera_bind_set(binding_path("keybinds.ini"), action, code);
  set_label(model->display.camera_label[action], launcher_binds_key_label(code));
}

void launcher_binds_reset_camera(LauncherModel *model) {
  if (!is(model, "nes") || model->assist_bindings_offered) return;
  vui_nes_camera_bind_reset(binding_path("keybinds.ini"));
  launcher_binds_refresh_camera(model);
}

void launcher_model_toggle_zapper_mouse(LauncherModel *model) {
  if (!model || !model->zapper_offered) return;
  model->zapper_mouse_on = !model->zapper_mouse_on;
  if (model->assist_bindings_offered)
    model->settings.zapper_mouse = model->zapper_mouse_on ? 1 : -1;
  else
    launcher_binds_set_zapper(model->zapper_mouse_on, model->zapper_crosshair_on);
}

void launcher_model_toggle_zapper_crosshair(LauncherModel *model) {
  if (!model || !model->zapper_offered) return;
  model->zapper_crosshair_on = !model->zapper_crosshair_on;
  if (model->assist_bindings_offered)
    model->settings.zapper_crosshair = model->zapper_crosshair_on ? 1 : -1;
  else
    launcher_binds_set_zapper(model->zapper_mouse_on, model->zapper_crosshair_on);
}

// ---- SNES pad mappings and profiles in config.ini ------------------------------

void snes_gamepad_read_config_order(int player_index, char out[12][48]) {
  for (int i = 0; i < 12; i++) safe_copy(out[i], 48, kSnesGamepadDefaultControls[i]);
  std::vector<std::string> lines;
  if (!bind_read_lines(config_path(), &lines, nullptr, true)) return;
  const char *want = player_index == 1 ? "controlsp2" : "controls";
  bool in_map = false;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#') continue;
    if (std::string name; bind_section_name(t, &name)) {
      in_map = bind_lower(name) == "gamepadmap";
      continue;
    }
    size_t eq = t.find('=');
    if (!in_map || eq == std::string::npos || bind_lower(bind_trim(t.substr(0, eq))) != want) continue;
    std::string value = t.substr(eq + 1);
    value = value.substr(0, value.find('#'));
    size_t pos = 0;
    for (int i = 0; i < 12; i++) {
      size_t comma = value.find(',', pos);
      safe_copy(out[i], 48,
                bind_trim(value.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos)).c_str());
      if (comma == std::string::npos) break;
      pos = comma + 1;
    }
    return;
  }
}

void snes_gamepad_write_config_order(int player_index, const char tokens[12][48]) {
  std::string text = tokens[0];
  for (int i = 1; i < 12; i++) text += std::string(", ") + tokens[i];
  launcher_ini_kv_write(config_path(), "GamepadMap", player_index == 1 ? "ControlsP2" : "Controls",
                        text.substr(0, 767).c_str());
}

void snes_gamepad_reset_player(int player_index) {
  char tokens[12][48];
  for (int i = 0; i < 12; i++) safe_copy(tokens[i], 48, kSnesGamepadDefaultControls[i]);
  snes_gamepad_write_config_order(player_index, tokens);
}

void snes_gamepad_set_button(LauncherModel *model, int player_index, int page_button, int kind, int index, int sign) {
  if (!is(model, "snes") || player_index < 0 || player_index > 1 || page_button < 0 || page_button >= 12) return;
  static const char *const kButtonTokens[15] = {"A",  "B",  "X",  "Y",      "Back",     "Guide",    "Start",    "L3",
                                                "R3", "Lb", "Rb", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
  const char *token = nullptr;
  if (kind == 0)
    token = "";
  else if (kind == 1 && index >= 0 && index < 15)
    token = kButtonTokens[index];
  else if (kind == 2 && sign >= 0 && (index == 4 || index == 5))
    token = index == 4 ? "L2" : "R2";
  if (!token) return;
  char tokens[12][48];
  snes_gamepad_read_config_order(player_index, tokens);
  safe_copy(tokens[kSnesUiToGamepadConfig[page_button]], 48, token);
  snes_gamepad_write_config_order(player_index, tokens);
  snes_gamepad_label(token, model->display.pad_label[player_index][page_button]);
}

void snes_gamepad_label(const char *token, char out[32]) {
  static const char *const kLabels[][2] = {{"Back", "Back"},
                                           {"Guide", "Guide"},
                                           {"Start", "Start"},
                                           {"DpadUp", "D-Pad Up"},
                                           {"DpadDown", "D-Pad Down"},
                                           {"DpadLeft", "D-Pad Left"},
                                           {"DpadRight", "D-Pad Right"},
                                           {"A", "A"},
                                           {"B", "B"},
                                           {"X", "X"},
                                           {"Y", "Y"}};
  std::string t = token ? token : "";
  if (t.empty()) return set_label(out, kUnbound);
  for (const auto &row : kLabels)
    if (bind_lower(t) == bind_lower(row[0])) return set_label(out, row[1]);
  if (t.size() == 2 && (t[0] == 'L' || t[0] == 'l' || t[0] == 'R' || t[0] == 'r')) {
    char side = (t[0] == 'L' || t[0] == 'l') ? 'L' : 'R';
    char c = t[1];
    char digit = c == '1' || c == 'B' || c == 'b' ? '1' : c == '2' ? '2' : c == '3' ? '3' : 0;
    if (digit) {
      char buf[3] = {side, digit, 0};
      return set_label(out, buf);
    }
  }
  set_label(out, t.c_str());
}

int snes_profile_get(const char *guid, const char *key, char *out, int size) {
  if (out && size > 0) out[0] = 0;
  if (!guid || !*guid || !key || !out || size <= 0) return 0;
  std::string section = bind_lower(("Controller." + std::string(guid)).substr(0, 95));
  std::vector<std::string> lines;
  if (!bind_read_lines(config_path(), &lines, nullptr, true)) return 0;
  bool active = false;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (std::string name; bind_section_name(t, &name)) {
      active = bind_lower(name) == section;
      continue;
    }
    size_t eq = t.find('=');
    if (!active || eq == std::string::npos || bind_lower(bind_trim(t.substr(0, eq))) != bind_lower(key)) continue;
    safe_copy(out, (size_t)size, bind_trim(t.substr(eq + 1)).c_str());
    return out[0] != 0;
  }
  return 0;
}

namespace {

// The [Controller.<guid>] section of a SNES player 1..2; empty when it has no usable identity.
std::string snes_section(LauncherModel *m, int player) {
  if (!is(m, "snes") || player < 1 || player > 2) return "";
  const char *guid = m->settings.pad_guid[player - 1];
  if (!*guid || !bind_identity_ok(guid)) return "";
  return "Controller." + std::string(guid);
}

}  // namespace

int launcher_binds_snes_profile_exists(LauncherModel *model, int player) {
  if (snes_section(model, player).empty()) return 0;
  char buf[768];
  const char *guid = model->settings.pad_guid[player - 1];
  return snes_profile_get(guid, "Controls", buf, sizeof buf) || snes_profile_get(guid, "Name", buf, sizeof buf);
}

void launcher_binds_save_snes_gamepad(LauncherModel *model, int player) {
  std::string section = snes_section(model, player);
  if (section.empty()) return;
  int p = player - 1;
  char tokens[12][48];
  snes_gamepad_read_config_order(p, tokens);
  std::string controls = tokens[0];
  for (int i = 1; i < 12; i++) controls += std::string(", ") + tokens[i];
  const char *path = config_path();
  launcher_ini_kv_write(path, section.c_str(), "Controls", controls.substr(0, 767).c_str());
  launcher_ini_kv_write(path, section.c_str(), "Deadzone",
                        std::to_string(clamp100(model->settings.deadzone[p])).c_str());
  char name[64];
  bind_clean_name(name, sizeof name, model->pad_name[p]);
  if (name[0]) launcher_ini_kv_write(path, section.c_str(), "Name", name);
}

void launcher_binds_rename_snes_gamepad(LauncherModel *model, int player, const char *name) {
  std::string section = snes_section(model, player);
  char clean[64];
  bind_clean_name(clean, sizeof clean, name);
  if (section.empty() || !clean[0]) return;
  launcher_ini_kv_write(config_path(), section.c_str(), "Name", clean);
  launcher_ini_kv_write(config_path(), section.c_str(), "NameCustom", "1");
  safe_copy(model->pad_name[player - 1], sizeof model->pad_name[0], clean);
}

void launcher_binds_delete_snes_gamepad(LauncherModel *model, int player) {
  std::string section = snes_section(model, player);
  if (section.empty()) return;
  for (const char *key : {"Controls", "Name"}) launcher_ini_kv_write(config_path(), section.c_str(), key, "");
  launcher_ini_kv_write(config_path(), section.c_str(), "NameCustom", "0");
  launcher_ini_kv_write(config_path(), section.c_str(), "Deadzone", "");
}

void launcher_binds_apply_snes_pad_profile(LauncherModel *model, int player) {
  if (snes_section(model, player).empty()) return;
  int p = player - 1;
  const char *guid = model->settings.pad_guid[p];
  char buf[768];
  if (snes_profile_get(guid, "Controls", buf, sizeof buf))
    launcher_ini_kv_write(config_path(), "GamepadMap", player == 2 ? "ControlsP2" : "Controls", buf);
  model->settings.deadzone[p] = snes_profile_get(guid, "Deadzone", buf, sizeof buf) ? clamp100(std::atoi(buf)) : 10;
  if (snes_profile_get(guid, "Name", buf, sizeof buf))
    bind_clean_name(model->pad_name[p], sizeof model->pad_name[p], buf);
  reload_player_display(model, player);
}

void launcher_binds_hydrate_snes_pad_names(LauncherModel *model, const LauncherPadInfo *pads, int count) {
  if (!is(model, "snes")) return;
  LauncherModel *m = model;
  LauncherSettings &s = m->settings;
  if (pads && count > 0) {
    for (int p = 0; p < 2; p++) {
      if (s.source[p] != 2 || s.pad_guid[p][0]) continue;
      int other = 1 - p;
      for (int i = 0; i < count; i++) {
        const char *guid = pads[i].guid;
        if (!guid[0] || (s.source[other] == 2 && std::strcmp(s.pad_guid[other], guid) == 0)) continue;
        launcher_model_set_source(m, p, 2, pads[i].joystick_id, pads[i].name, guid);
        launcher_binds_apply_snes_pad_profile(m, p + 1);
        break;
      }
    }
  }
  for (int p = 0; p < 2; p++) {
    if (s.source[p] != 2 || !s.pad_guid[p][0]) continue;
    char name[64];
    if (snes_profile_get(s.pad_guid[p], "Name", name, sizeof name)) {
      bind_clean_name(m->pad_name[p], sizeof m->pad_name[p], name);
      continue;
    }
    for (int i = 0; pads && i < count; i++)
      if (std::strcmp(pads[i].guid, s.pad_guid[p]) == 0) {
        bind_clean_name(m->pad_name[p], sizeof m->pad_name[p], pads[i].name);
        m->pad_id[p] = pads[i].joystick_id;
        break;
      }
  }
}

// ---- PlayStation and N64 pad identities -------------------------------------

void launcher_binds_default_pad_name(const char *guid, char out[64]) {
  size_t len = guid ? std::strlen(guid) : 0;
  if (!len)
    safe_copy(out, 64, "Controller");
  else if (len < 8)
    std::snprintf(out, 64, "Controller %s", guid);
  else
    std::snprintf(out, 64, "Controller \xE2\x80\xA6%s", guid + len - 8);
}

void launcher_binds_hydrate_psx_pad_names(LauncherModel *model) {
  if (!is(model, "psx")) return;
  for (int p = 0; p < kLauncherMaxPlayers; p++) {
    const char *guid = identity(model, p);
    if (!*guid || usable(model->pad_name[p])) continue;
    char stored[64];
    vui_psx_pad_binds_name(psx_pad_path(), guid, stored, sizeof stored);
    if (usable(stored))
      safe_copy(model->pad_name[p], 64, stored);
    else
      launcher_binds_default_pad_name(guid, model->pad_name[p]);
  }
}

void launcher_binds_sync_psx_pad_sources(LauncherModel *model, const LauncherPadInfo *pads, int count) {
  if (!is(model, "psx")) return;
  LauncherModel *m = model;
  int visible = launcher_model_visible_player_count(m);
  if (!pads) count = 0;
  for (int p = 0; p < visible && p < kLauncherMaxPlayers; p++) {
    if (m->settings.source[p] != 2) continue;
    if (!m->settings.pad_guid[p][0]) {
      if (count > 0) {
        int pick = 0;
        for (int i = 0; i < count; i++)
          if (pads[i].guid[0] && !held_by_other(m, p, pads[i].guid)) {
            pick = i;
            break;
          }
        launcher_model_set_source(m, p, 2, pads[pick].joystick_id, pads[pick].name, pads[pick].guid);
      } else {
        char guid[40], name[64];
        for (int i = 0; vui_psx_pad_binds_known_at(psx_pad_path(), i, guid, sizeof guid, name, sizeof name); i++) {
          if (held_by_other(m, p, guid)) continue;
          if (!usable(name)) launcher_binds_default_pad_name(guid, name);
          launcher_model_set_source(m, p, 2, 0, name, guid);
          break;
        }
      }
    }
    const char *guid = m->settings.pad_guid[p];
    if (!*guid) continue;
    const LauncherPadInfo *pad = nullptr;
    for (int i = 0; i < count && !pad; i++)
      if (std::strcmp(pads[i].guid, guid) == 0) pad = &pads[i];
    char stored[64];
    vui_psx_pad_binds_name(psx_pad_path(), guid, stored, sizeof stored);
    if (pad) {
      m->pad_id[p] = pad->joystick_id;
      if (vui_psx_pad_binds_name_is_custom(psx_pad_path(), guid)) {
        if (stored[0]) safe_copy(m->pad_name[p], 64, stored);
      } else if (usable(pad->name)) {
        bool changed = std::strcmp(pad->name, m->pad_name[p]) != 0;
        bind_clean_name(m->pad_name[p], 64, pad->name);
        if (changed) vui_psx_pad_binds_remember(psx_pad_path(), guid, m->pad_name[p], -1);
      }
    } else {
      if (usable(stored))
        safe_copy(m->pad_name[p], 64, stored);
      else if (!usable(m->pad_name[p]))
        launcher_binds_default_pad_name(guid, m->pad_name[p]);
      m->pad_id[p] = 0;
    }
  }
}

void launcher_binds_apply_psx_pad_profile(LauncherModel *model, int player_index) {
  if (!is(model, "psx")) return;
  int p = player_index < 0 ? 0 : player_index > 7 ? 7 : player_index;
  const char *guid = identity(model, p);
  if (!*guid) return;
  char stored[64];
  vui_psx_pad_binds_name(psx_pad_path(), guid, stored, sizeof stored);
  if (usable(stored)) safe_copy(model->pad_name[p], 64, stored);
  model->settings.deadzone[p] = vui_psx_pad_binds_deadzone(psx_pad_path(), guid);
  reload_player_display(model, p + 1);
}

namespace {

// Saves the pad of a player 1..8 as a profile of the store (name: the player's pad
// name when usable, else the default name), keeping the stored custom flag.
bool save_pad_profile(LauncherModel *m, int player, const VuiPadSpec *spec, const char *path) {
  if (player < 1 || player > kLauncherMaxPlayers) return false;
  int p = player - 1;
  const char *guid = identity(m, p);
  if (!*guid) return false;
  char name[64];
  if (usable(m->pad_name[p]))
    bind_clean_name(name, sizeof name, m->pad_name[p]);
  else
    launcher_binds_default_pad_name(guid, name);
  vui_pad_binds_save_profile(spec, path, guid, name, vui_pad_binds_name_is_custom(spec, path, guid),
                             clamp100(m->settings.deadzone[p]));
  safe_copy(m->pad_name[p], 64, name);
  return true;
}

void rename_pad(LauncherModel *m, int player, const char *name, const VuiPadSpec *spec, const char *path) {
  if (player < 1 || player > kLauncherMaxPlayers || !name || !*name) return;
  const char *guid = identity(m, player - 1);
  if (!*guid) return;
  vui_pad_binds_rename(spec, path, guid, name);
  bind_clean_name(m->pad_name[player - 1], 64, name);
}

void delete_pad(LauncherModel *m, int player, const VuiPadSpec *spec, const char *path) {
  if (player < 1 || player > kLauncherMaxPlayers) return;
  std::string guid = identity(m, player - 1);
  if (guid.empty()) return;
  vui_pad_binds_delete(spec, path, guid.c_str());
  for (int q = 0; q < kLauncherMaxPlayers; q++)
    if (guid == identity(m, q)) launcher_model_set_source(m, q, 1, 0, nullptr, nullptr);
  launcher_binds_refresh(m);
}

}  // namespace

void launcher_binds_save_psx_gamepad(LauncherModel *model, int player) {
  if (is(model, "psx") && save_pad_profile(model, player, &kPsxPadSpec, psx_pad_path()))
    reload_player_display(model, player);
}

void launcher_binds_rename_psx_gamepad(LauncherModel *model, int player, const char *name) {
  if (is(model, "psx")) rename_pad(model, player, name, &kPsxPadSpec, psx_pad_path());
}

void launcher_binds_delete_psx_gamepad(LauncherModel *model, int player) {
  if (is(model, "psx")) delete_pad(model, player, &kPsxPadSpec, psx_pad_path());
}

void launcher_binds_save_psx_keyboard(LauncherModel *model, int player) {
  if (!is(model, "psx") || player < 1 || player > kLauncherMaxPlayers) return;
  vui_psx_binds_save(binding_path("keybinds.ini"));
  reload_player_display(model, player);
}

void launcher_binds_prepare_psx_launch(LauncherModel *model, const LauncherPadInfo *pads, int count) {
  if (!is(model, "psx")) return;
  LauncherModel *m = model;
  if (!pads) count = 0;
  for (int p = 0; p < kLauncherMaxPlayers; p++) {
    if (m->settings.source[p] != 2) continue;
    if (!m->settings.pad_guid[p][0] && count > 0) {
      int pick = 0;
      for (int i = 0; p > 0 && i < count; i++) {
        bool held = false;
        for (int q = 0; q < p; q++) held |= *identity(m, q) && std::strcmp(identity(m, q), pads[i].guid) == 0;
        if (!held) {
          pick = i;
          break;
        }
      }
      launcher_model_set_source(m, p, 2, pads[pick].joystick_id, pads[pick].name, pads[pick].guid);
    }
    const char *guid = m->settings.pad_guid[p];
    if (!*guid) continue;
    int custom = vui_psx_pad_binds_name_is_custom(psx_pad_path(), guid);
    char name[64];
    if (custom) {
      vui_psx_pad_binds_name(psx_pad_path(), guid, name, sizeof name);
      if (!name[0]) launcher_binds_default_pad_name(guid, name);
    } else {
      if (usable(m->pad_name[p]))
        safe_copy(name, sizeof name, m->pad_name[p]);
      else
        launcher_binds_default_pad_name(guid, name);
      for (int i = 0; i < count; i++)
        if (std::strcmp(pads[i].guid, guid) == 0 && pads[i].name[0]) {
          bind_clean_name(name, sizeof name, pads[i].name);
          safe_copy(m->pad_name[p], 64, name);
          m->pad_id[p] = pads[i].joystick_id;
          break;
        }
    }
    vui_psx_pad_binds_save_profile(psx_pad_path(), guid, name, custom, clamp100(m->settings.deadzone[p]));
  }
}

int launcher_binds_psx_known_count() { return vui_psx_pad_binds_known_count(psx_pad_path()); }

int launcher_binds_psx_known_at(int index, char *guid_out, int guid_size, char *name_out, int name_size) {
  return vui_psx_pad_binds_known_at(psx_pad_path(), index, guid_out, guid_size, name_out, name_size);
}

int launcher_binds_psx_name_is_custom(const char *guid) {
  return guid && *guid ? vui_psx_pad_binds_name_is_custom(psx_pad_path(), guid) : 0;
}

void launcher_binds_save_n64_gamepad(LauncherModel *model, int player) {
  if (is(model, "n64") && save_pad_profile(model, player, &kN64PadSpec, n64_pad_path())) launcher_binds_refresh(model);
}

void launcher_binds_rename_n64_gamepad(LauncherModel *model, int player, const char *name) {
  if (is(model, "n64")) rename_pad(model, player, name, &kN64PadSpec, n64_pad_path());
}

void launcher_binds_delete_n64_gamepad(LauncherModel *model, int player) {
  if (is(model, "n64")) delete_pad(model, player, &kN64PadSpec, n64_pad_path());
}
