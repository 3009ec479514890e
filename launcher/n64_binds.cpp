// The N64 input bindings file (see n64_binds.h). Lines read "<dev>.<input>.<slot>=
// <field>" with no blanks; unbound slots are not written and read back as defaults.
#include "launcher/n64_binds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/key_names.h"
#include "launcher/bind_text.h"
#include "launcher/launcher_model.h"

namespace {

constexpr int kInputs = 18;
struct Binding {
  int kind, value;
};

const char *const kN64InputKey[kInputs] = {
    "A", "B",    "Z",      "START",  "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT",  "DPAD_RIGHT", "L",
    "R", "C_UP", "C_DOWN", "C_LEFT", "C_RIGHT", "STICK_UP",  "STICK_DOWN", "STICK_LEFT", "STICK_RIGHT"};
constexpr Binding kNone = {0, -1};
const Binding kN64DefaultsKb[kInputs][2] = {
    {{1, 27}, kNone}, {{1, 29}, kNone}, {{1, 225}, {1, 44}}, {{1, 40}, {1, 88}}, {{1, 82}, kNone}, {{1, 81}, kNone},
    {{1, 80}, kNone}, {{1, 79}, kNone}, {{1, 20}, kNone},    {{1, 8}, kNone},    {{1, 12}, kNone}, {{1, 14}, kNone},
    {{1, 13}, kNone}, {{1, 15}, kNone}, {{1, 26}, kNone},    {{1, 22}, kNone},   {{1, 4}, kNone},  {{1, 7}, kNone}};
const Binding kN64DefaultsPad[kInputs][2] = {
    {{2, 0}, kNone},  {{2, 1}, kNone},  {{3, 4}, {3, 5}}, {{2, 6}, kNone},  {{2, 11}, kNone}, {{2, 12}, kNone},
    {{2, 13}, kNone}, {{2, 14}, kNone}, {{2, 9}, kNone},  {{2, 10}, kNone}, {{4, 3}, kNone},  {{3, 3}, kNone},
    {{4, 2}, kNone},  {{3, 2}, kNone},  {{4, 1}, kNone},  {{3, 1}, kNone},  {{4, 0}, kNone},  {{3, 0}, kNone}};
// File text of kinds 1..7, in kind order.
const char *const kKindText[] = {"none", "key", "button", "axis+", "axis-", "joybtn", "joyaxis+", "joyaxis-"};

Binding s_binds[2][kInputs][2];
bool s_init;
bool s_read_failed;  // the file exists but could not be read: never rewritten

const char kHeader[] =
    "# Gannetmoor input bindings - managed by the launcher's\n"
    "# per-controller rebinding menu. Format: <dev>.<input>.<idx>=<field>\n"
    "#   dev:   kb (keyboard) | pad (controller, shared by all gamepads)\n"
    "#   field: key:<scancode> | button:<n> | axis+:<n> | axis-:<n> | none\n";

const char *path_or_default(const char *path) { return path && *path ? path : "input.cfg"; }

void reset_device(int device) {
  std::memcpy(s_binds[device], device == 0 ? kN64DefaultsKb : kN64DefaultsPad, sizeof s_binds[device]);
}

bool parse_number(const std::string &text, int *out) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *out = std::atoi(text.c_str());
  return true;
}

// One "<dev>.<input>.<slot>=<field>" line; false when it fails any test.
bool parse_line(const std::string &line) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  std::string name = line.substr(0, eq), value = line.substr(eq + 1);
  size_t d1 = name.find('.'), d2 = d1 == std::string::npos ? d1 : name.find('.', d1 + 1);
  if (d2 == std::string::npos) return false;
  std::string dev = name.substr(0, d1), input = name.substr(d1 + 1, d2 - d1 - 1);
  int device = dev == "kb" ? 0 : dev == "pad" ? 1 : -1, index = -1, slot = -1;
  for (int i = 0; i < kInputs; i++)
    if (input == kN64InputKey[i]) index = i;
  if (device < 0 || index < 0 || !parse_number(name.substr(d2 + 1), &slot) || slot > 1) return false;
  Binding b = kNone;
  if (value != "none") {
    size_t colon = value.find(':');
    if (colon == std::string::npos) return false;
    std::string head = value.substr(0, colon);
    b.kind = 0;
    for (int k = 1; k < 8; k++)
      if (head == kKindText[k]) b.kind = k;
    if (!b.kind || !parse_number(value.substr(colon + 1), &b.value)) return false;
  }
  s_binds[device][index][slot] = b;
  if (slot == 0) s_binds[device][index][1] = kNone;
  return true;
}

void load(const char *path) {
  reset_device(0);
  reset_device(1);
  s_init = true;
  std::vector<std::string> lines;
  s_read_failed = !bind_read_lines(path_or_default(path), &lines);
  for (const std::string &line : lines)
    if (!line.empty() && line[0] != '#') parse_line(line);
}

void ensure(const char *path) {
  if (!s_init) load(path);
}

void write_file(const char *path) {
  if (s_read_failed) return;
  std::string out = kHeader;
  char buf[96];
  for (int device = 0; device < 2; device++)
    for (int i = 0; i < kInputs; i++)
      for (int slot = 0; slot < 2; slot++) {
        const Binding &b = s_binds[device][i][slot];
        if (b.kind == 0) continue;
        const char *dev = device ? "pad" : "kb";
        if (b.kind < 0 || b.kind > 7)
          std::snprintf(buf, sizeof buf, "%s.%s.%d=none\n", dev, kN64InputKey[i], slot);
        else
          std::snprintf(buf, sizeof buf, "%s.%s.%d=%s:%d\n", dev, kN64InputKey[i], slot, kKindText[b.kind], b.value);
        out += buf;
      }
  bind_write_text(path_or_default(path), out);
}

bool valid(int device, int input, int slot) {
  return device >= 0 && device < 2 && input >= 0 && input < kInputs && slot >= 0 && slot < 2;
}

}  // namespace

void vui_n64_binds_init(const char *path) { load(path); }

void vui_n64_binds_get(const char *path, int device, int input, int slot, int *kind, int *value) {
  if (kind) *kind = 0;
  if (value) *value = -1;
  if (!valid(device, input, slot)) return;
  ensure(path);
  if (kind) *kind = s_binds[device][input][slot].kind;
  if (value) *value = s_binds[device][input][slot].value;
}

void vui_n64_binds_set(const char *path, int device, int input, int slot, int kind, int value) {
  if (!valid(device, input, slot)) return;
  ensure(path);
  s_binds[device][input][slot] = {kind, value};
  write_file(path);
}

void vui_n64_binds_reset_device(const char *path, int device) {
  if (device < 0 || device > 1) return;
  ensure(path);
  reset_device(device);
  write_file(path);
}

void vui_n64_binds_label(int kind, int value, char *out, size_t size) {
  if (!out || !size) return;
  static const char *const kButtons[] = {"A",  "B",  "X",  "Y",        "Back",       "Guide",      "Start",      "L3",
                                         "R3", "LB", "RB", "D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
  static const char *const kAxisPlus[] = {"L-Stick Right", "L-Stick Down", "R-Stick Right", "R-Stick Down", "LT", "RT"};
  static const char *const kAxisMinus[] = {"L-Stick Left", "L-Stick Up", "R-Stick Left", "R-Stick Up", "LT", "RT"};
  char buf[64];
  switch (kind) {
    case 1: {
      const char *name = key_scancode_name(value);
      if (*name)
        safe_copy(buf, sizeof buf, name);
      else
        std::snprintf(buf, sizeof buf, "Key %d", value);
      break;
    }
    case 2: safe_copy(buf, sizeof buf, value >= 0 && value < 15 ? kButtons[value] : "Button"); break;
    case 3: safe_copy(buf, sizeof buf, value >= 0 && value < 6 ? kAxisPlus[value] : "Axis+"); break;
    case 4: safe_copy(buf, sizeof buf, value >= 0 && value < 6 ? kAxisMinus[value] : "Axis-"); break;
    case 5: std::snprintf(buf, sizeof buf, "Btn %d", value); break;
    case 6: std::snprintf(buf, sizeof buf, "Axis %d+", value); break;
    case 7: std::snprintf(buf, sizeof buf, "Axis %d-", value); break;
    default: safe_copy(buf, sizeof buf, "\xE2\x80\x94"); break;
  }
  safe_copy(out, size, buf);
}
