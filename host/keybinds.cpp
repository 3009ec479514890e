// Key bindings file (see keybinds.h). Names are the keyboard's key names
// (key_names.h) with a few aliases; the file is replaced crash-safely.
#include "host/keybinds.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/key_names.h"
#include "base/safe_file.h"

struct ButtonName {
  const char *name;
  int index;
};
static const ButtonName s_buttons[] = {{"a", 0},     {"b", 1},      {"x", 2},      {"y", 3},  {"l", 4},
                                       {"r", 5},     {"start", 6},  {"select", 7}, {"up", 8}, {"down", 9},
                                       {"left", 10}, {"right", 11}, {nullptr, -1}};
#define KRV_DEFAULT_KEY_ROW \
  { 27, 29, 22, 4, 6, 25, 40, 229, 82, 81, 80, 79 }
// Button index of each joypad bit 0..11 (b y select start up down left right a x l r).
static const int kBitButton[kKeybindButtons] = {1, 3, 7, 6, 8, 9, 10, 11, 0, 2, 4, 5};

static const int s_default_binds[kKeybindPlayers][kKeybindButtons] = {KRV_DEFAULT_KEY_ROW, KRV_DEFAULT_KEY_ROW};
static int s_binds[kKeybindPlayers][kKeybindButtons] = {KRV_DEFAULT_KEY_ROW, KRV_DEFAULT_KEY_ROW};
static uint8_t s_extra_named;  // bit 0 = player 3 ... bit 5 = player 8
static char s_ini_path[512] = "keybinds.ini";

static int row_of(int player) { return (player >= 2 && player <= 8) ? player - 1 : 0; }

static void reset_defaults() {
  std::memcpy(s_binds, s_default_binds, sizeof s_binds);
  s_extra_named = 0;
}

static std::string trim(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && std::strchr(" \t\r\n\f\v", s[a])) a++;
  while (b > a && std::strchr(" \t\r\n\f\v", s[b - 1])) b--;
  return s.substr(a, b - a);
}

static std::string lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return s;
}

static int scancode_of_value(const std::string &value) {
  if (value.empty()) return 0;
  if (int sc = key_scancode_from_name(value.c_str())) return sc;
  static const struct {
    const char *alias;
    int scancode;
  } kAliases[] = {{"enter", 40},     {"return", 40},  {"tab", 43},    {"space", 44},
                  {"lshift", 225},   {"rshift", 229}, {"lctrl", 224}, {"rctrl", 228},
                  {"backslash", 49}, {"escape", 41},  {"esc", 41},    {"backspace", 42}};
  std::string l = lower(value.substr(0, 31));
  for (const auto &a : kAliases)
    if (l == a.alias) return a.scancode;
  return 0;
}

// Row of a section name, -1 for any other section.
static int section_row(const std::string &name) {
  if (name == "player1") return 0;
  if (name == "player2") return 1;
  if (name.size() == 7 && name.compare(0, 6, "player") == 0 && name[6] >= '3' && name[6] <= '8') return name[6] - '1';
  return -1;
}

static void parse(FILE *f) {
  int row = -1;
  char *line = nullptr;
  size_t cap = 0;
  while (getline(&line, &cap, f) >= 0) {
    std::string t = trim(line);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (t[0] == '[') {
      size_t end = t.find(']');
      row = section_row(t.substr(1, end == std::string::npos ? std::string::npos : end - 1));
      if (row >= 2) s_extra_named |= (uint8_t)(1u << (row - 2));
      continue;
    }
    if (row < 0) continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    std::string name = lower(trim(t.substr(0, eq)));
    std::string value = trim(t.substr(eq + 1));
    for (const ButtonName *b = s_buttons; b->name; b++)
      if (name == b->name) s_binds[row][b->index] = scancode_of_value(value);
  }
  std::free(line);
}

static std::string file_text() {
  std::string out =
      "# SNES Controller Keybinds\n"
      "# Edit values to customize. Restart the game to apply.\n"
      "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
      "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
      "# Backspace, Escape, Backslash. Use \"None\" to leave a button unbound.\n"
      "#\n"
      "# Both players default to the same keys. Only a player whose Input\n"
      "# source is Keyboard reads them, so this is not a conflict unless you\n"
      "# put BOTH players on the keyboard -- rebind one if you do.\n"
      "\n";
  char buf[128];
  for (int row = 0; row < kKeybindPlayers; row++) {
    if (row >= 2) {
      bool any = false;
      for (int i = 0; i < kKeybindButtons; i++) any |= s_binds[row][i] != 0;
      if (!any && !(s_extra_named & (1u << (row - 2)))) continue;
    }
    std::snprintf(buf, sizeof buf, "[player%d]\n", row + 1);
    out += buf;
    for (const ButtonName *b = s_buttons; b->name; b++) {
      int sc = s_binds[row][b->index];
      const char *name = sc ? key_scancode_name(sc) : "";
      std::snprintf(buf, sizeof buf, "%-7s = %s\n", b->name, *name ? name : "None");
      out += buf;
    }
    out += "\n";
  }
  return out;
}

const char *keybinds_path() { return s_ini_path; }

bool keybinds_save() {
  std::string text = file_text();
  if (!safe_file_replace(s_ini_path, text.data(), text.size())) {
    std::fprintf(stderr, "[Keybinds] Could not write %s\n", s_ini_path);
    return false;
  }
  std::printf("[Keybinds] Wrote %s\n", s_ini_path);
  std::fflush(stdout);
  return true;
}

void keybinds_init(const char *path) {
  const char *cut = nullptr;
  for (const char *p = path; p && *p; p++)
    if (*p == '/' || *p == '\\') cut = p + 1;
  std::strcpy(s_ini_path, "keybinds.ini");
  if (cut && (size_t)(cut - path) + std::strlen("keybinds.ini") <= 511)
    std::snprintf(s_ini_path, sizeof s_ini_path, "%.*skeybinds.ini", (int)(cut - path), path);
  reset_defaults();
  FILE *f = std::fopen(s_ini_path, "r");
  if (!f) {
    // Only a missing file is created; one that exists but cannot be read is left alone.
    if (errno == ENOENT) {
      keybinds_save();
    } else {
      std::fprintf(stderr, "[Keybinds] Cannot read %s (%s); using the default keys\n", s_ini_path,
                   std::strerror(errno));
    }
    return;
  }
  parse(f);
  std::fclose(f);
  std::printf("[Keybinds] Loaded %s\n", s_ini_path);
  std::fflush(stdout);
}

static bool held(const uint8_t *key_state, int scancode) {
  return scancode > 0 && scancode < kScancodeCount && key_state[scancode];
}

uint16_t keybinds_read_player_runner(const uint8_t *key_state, int player) {
  if (!key_state) return 0;
  const int *row = s_binds[row_of(player)];
  uint16_t word = 0;
  for (int bit = 0; bit < kKeybindButtons; bit++)
    if (held(key_state, row[kBitButton[bit]])) word |= (uint16_t)(1u << bit);
  return word;
}

uint16_t keybinds_read_player(const uint8_t *key_state, int player) {
  if (!key_state) return 0;
  const int *row = s_binds[row_of(player)];
  uint16_t word = 0;
  for (int bit = 0; bit < kKeybindButtons; bit++)
    if (held(key_state, row[kBitButton[bit]])) word |= (uint16_t)(1u << (11 - bit));
  return word;
}

const int (*keybinds_get())[kKeybindButtons] { return s_binds; }
int keybinds_button_count() { return kKeybindButtons; }

const char *keybinds_button_name(int i) {
  for (const ButtonName *b = s_buttons; b->name; b++)
    if (b->index == i) return b->name;
  return "?";
}

int keybinds_get_button(int player, int i) {
  if (i < 0 || i >= kKeybindButtons) return 0;
  return s_binds[row_of(player)][i];
}

void keybinds_set_button(int player, int i, int scancode) {
  if (i < 0 || i >= kKeybindButtons) return;
  s_binds[row_of(player)][i] = scancode;
}

void keybinds_reset_player(int player) {
  int row = row_of(player);
  std::memcpy(s_binds[row], s_default_binds[row], sizeof s_binds[row]);
}
