// The NES bindings file (see nes_binds.h).
#include "launcher/nes_binds.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/bind_text.h"
#include "launcher/launcher_ini.h"

namespace {

constexpr int kPlayers = 4, kButtons = 8, kCamera = 12;
const char *const kNesKbKeyName[kButtons] = {"up", "down", "left", "right", "a", "b", "start", "select"};
const int kNewFileOrder[kButtons] = {4, 5, 7, 6, 0, 1, 2, 3};  // a b select start up down left right
const int kNesDefaultsP1[kButtons] = {82, 81, 80, 79, 29, 27, 40, 49};
const int kNesDefaultsP2[kButtons] = {26, 22, 4, 7, 14, 15, 49, 229};
const char *const kNesCameraKeyName[kCamera] = {"look_up",        "look_down",     "look_left", "look_right",
                                                "roll_left",      "roll_right",    "zoom_in",   "zoom_out",
                                                "sprite_smaller", "sprite_larger", "reset",     "toggle"};
const int kNesCameraDefaults[kCamera] = {96, 90, 92, 94, 95, 97, 87, 86, 89, 91, 93, 98};

int s_nes_binds[kPlayers][kButtons];
int s_nes_camera_binds[kCamera];
bool s_nes_camera_seen[kCamera];
int s_nes_zapper_mouse = 1, s_nes_zapper_crosshair = 1;
bool s_nes_binds_init;

const char *path_or_default(const char *path) { return path && *path ? path : "keybinds.ini"; }

void set_defaults() {
  s_nes_zapper_mouse = s_nes_zapper_crosshair = 1;
  std::memset(s_nes_binds, 0, sizeof s_nes_binds);
  std::memcpy(s_nes_binds[0], kNesDefaultsP1, sizeof kNesDefaultsP1);
  std::memcpy(s_nes_binds[1], kNesDefaultsP2, sizeof kNesDefaultsP2);
  std::memcpy(s_nes_camera_binds, kNesCameraDefaults, sizeof kNesCameraDefaults);
  std::memset(s_nes_camera_seen, 0, sizeof s_nes_camera_seen);
}

void write_key(const char *path, const char *section, const char *name, int key) {
  launcher_ini_kv_write(path_or_default(path), section, name, bind_key_file_name(key, false));
}

void create_file(const char *path) {
  std::string out =
      "# NES Controller Keybinds\n"
      "# Edit key names to customize. Use SDL key names.\n"
      "# Common keys: Z, X, Tab, Return, Up, Down, Left, Right\n"
      "# A, B, C, ..., W, S, D, K, L, Space, Left Shift, Right Shift\n"
      "\n";
  for (int p = 0; p < 2; p++) {
    out += "[player" + std::to_string(p + 1) + "]\n";
    for (int b : kNewFileOrder)
      out += std::string(kNesKbKeyName[b]) + " = " + bind_key_file_name(s_nes_binds[p][b], false) + "\n";
    out += "\n";
  }
  out +=
      "[zapper]\n"
      "# Mouse as the Zapper light gun (default on for Zapper games):\n"
      "# left click = trigger, mouse position = aim.  Set false to disable.\n";
  out += std::string("mouse = ") + (s_nes_zapper_mouse ? "true" : "false") + "\n";
  out += "# Show a crosshair at the aim point (and hide the OS cursor).\n";
  out += std::string("crosshair = ") + (s_nes_zapper_crosshair ? "true" : "false") + "\n\n";
  out += "[camera]\n# Optional Zovuv/3D camera keys. Gamepad look defaults to the right stick.\n";
  for (int a = 0; a < kCamera; a++)
    out += std::string(kNesCameraKeyName[a]) + " = " + bind_key_file_name(s_nes_camera_binds[a], false) + "\n";
  out +=
      "\n"
      "# Gamepad bindings (SDL game-controller button names).\n"
      "# Values may list multiple buttons separated by commas, e.g. \"a, b\".\n"
      "# Valid names: a b x y back start guide leftshoulder rightshoulder\n"
      "#   leftstick rightstick dpup dpdown dpleft dpright (use \"none\" to unbind).\n"
      "# deadzone: left-stick threshold 0-32767.  analog: stick also moves the d-pad.\n"
      "# Names are positional (a=bottom, b=right, x=left, y=top on an Xbox pad).\n"
      "\n";
  for (int g = 1; g <= 2; g++)
    out += "[gamepad" + std::to_string(g) +
           "]\na = a,b\nb = x,y\nselect = back\nstart = start\nup = dpup\ndown = dpdown\nleft = dpleft\n"
           "right = dpright\ndeadzone = 16000\nanalog = true\n\n";
  bind_write_text(path_or_default(path), out);
}

void load_lines(const std::vector<std::string> &lines) {
  enum { kNone, kZapper, kCameraSection } kind = kNone;
  int player = -1;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (std::string name; bind_section_name(t, &name)) {
      player = -1;
      kind = kNone;
      if (name.size() == 7 && name.compare(0, 6, "player") == 0 && name[6] >= '1' && name[6] <= '4')
        player = name[6] - '1';
      else if (name == "zapper")
        kind = kZapper;
      else if (name == "camera")
        kind = kCameraSection;
      continue;
    }
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string name = bind_lower(bind_trim(t.substr(0, eq))), value = bind_trim(t.substr(eq + 1));
    if (player >= 0) {
      for (int b = 0; b < kButtons; b++)
        if (name == kNesKbKeyName[b]) s_nes_binds[player][b] = bind_key_from_name(value.c_str(), false);
    } else if (kind == kZapper) {
      std::string v = bind_lower(value.substr(0, 15));
      int on = v == "true" || v == "1" || v == "yes";
      if (name == "mouse") s_nes_zapper_mouse = on;
      if (name == "crosshair") s_nes_zapper_crosshair = on;
    } else if (kind == kCameraSection) {
      for (int a = 0; a < kCamera; a++)
        if (name == kNesCameraKeyName[a]) {
          s_nes_camera_binds[a] = bind_key_from_name(value.c_str(), false);
          s_nes_camera_seen[a] = true;
        }
    }
  }
}

void load(const char *path) {
  set_defaults();
  s_nes_binds_init = true;
  std::vector<std::string> lines;
  bool missing = false;
  if (!bind_read_lines(path_or_default(path), &lines, &missing)) return;  // never rewrite what could not be read
  if (missing) {
    create_file(path);
    return;
  }
  load_lines(lines);
  for (int a = 0; a < kCamera; a++)
    if (!s_nes_camera_seen[a]) write_key(path, "camera", kNesCameraKeyName[a], s_nes_camera_binds[a]);
}

void ensure(const char *path) {
  if (!s_nes_binds_init) load(path);
}

void write_player_key(const char *path, int player, int button) {
  std::string section = "player" + std::to_string(player + 1);
  write_key(path, section.c_str(), kNesKbKeyName[button], s_nes_binds[player][button]);
}

}  // namespace

void vui_nes_binds_init(const char *path) { load(path); }

int vui_nes_binds_get(const char *path, int player, int button) {
  ensure(path);
  return player >= 0 && player < kPlayers && button >= 0 && button < kButtons ? s_nes_binds[player][button] : 0;
}

void vui_nes_binds_set(const char *path, int player, int button, int key) {
  ensure(path);
  if (player < 0 || player >= kPlayers || button < 0 || button >= kButtons) return;
  s_nes_binds[player][button] = key;
  write_player_key(path, player, button);
}

void vui_nes_binds_reset(const char *path, int player) {
  ensure(path);
  if (player < 0 || player >= kPlayers) return;
  std::memset(s_nes_binds[player], 0, sizeof s_nes_binds[player]);
  if (player < 2) std::memcpy(s_nes_binds[player], player ? kNesDefaultsP2 : kNesDefaultsP1, sizeof kNesDefaultsP1);
  for (int b = 0; b < kButtons; b++) write_player_key(path, player, b);
}

void vui_nes_zapper_get(const char *path, int *mouse, int *crosshair) {
  ensure(path);
  if (mouse) *mouse = s_nes_zapper_mouse;
  if (crosshair) *crosshair = s_nes_zapper_crosshair;
}

void vui_nes_zapper_set(const char *path, int mouse, int crosshair) {
  s_nes_zapper_mouse = mouse != 0;
  s_nes_zapper_crosshair = crosshair != 0;
  launcher_ini_kv_write(path_or_default(path), "zapper", "mouse", s_nes_zapper_mouse ? "true" : "false");
  launcher_ini_kv_write(path_or_default(path), "zapper", "crosshair", s_nes_zapper_crosshair ? "true" : "false");
}

int vui_nes_camera_bind_get(const char *path, int action) {
  ensure(path);
  return action >= 0 && action < kCamera ? s_nes_camera_binds[action] : 0;
}

void vui_nes_camera_bind_set(const char *path, int action, int key) {
  ensure(path);
  if (action < 0 || action >= kCamera) return;
  s_nes_camera_binds[action] = key;
  write_key(path, "camera", kNesCameraKeyName[action], key);
}

void vui_nes_camera_bind_reset(const char *path) {
  ensure(path);
  std::memcpy(s_nes_camera_binds, kNesCameraDefaults, sizeof kNesCameraDefaults);
  for (int a = 0; a < kCamera; a++) write_key(path, "camera", kNesCameraKeyName[a], s_nes_camera_binds[a]);
}
