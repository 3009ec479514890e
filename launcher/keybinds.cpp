// The launcher's keyboard bind table (see keybinds.h).
#include "launcher/keybinds.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/bind_text.h"
#include "launcher/launcher_model.h"

namespace {

constexpr int kRows = 8;  // players 1..2 are the table; 3..8 are kept for the host
const char *const kButtonNames[kVesperKeybindButtons] = {"a",  "b",    "x",    "y",     "l",  "r",  "start", "select",
                                                         "up", "down", "left", "right", "l2", "r2", "l3",    "r3"};
const int32_t kDefaultRow[kVesperKeybindButtons] = {27, 29, 22, 4, 6, 25, 40, 229, 82, 81, 80, 79, 20, 8, 0, 0};

int32_t s_table[kRows][kVesperKeybindButtons];
bool s_table_ready;
uint8_t s_named;  // bit n: the file had a section for player n + 1 (3..8)
char s_path[512] = "keybinds.ini";
bool s_read_failed;  // the file exists but could not be read: never rewritten

const char kHeader[] =
    "# Controller Keybinds\n"
    "# Edit values to customize. Restart the game to apply.\n"
    "# Use SDL key names. Common: A B C ... Z, 0-9, F1-F12, Up Down Left Right,\n"
    "# Return, Tab, Space, Left Shift, Right Shift, Left Ctrl, Right Ctrl,\n"
    "# Backspace, Escape, Backslash. Use \"None\" to leave a button unbound.\n"
    "#\n"
    "# l2/r2/l3/r3 are only used by systems with a deeper button set than\n"
    "# SNES (e.g. PSX L2/R2 shoulders, L3/R3 stick clicks); harmless if unused.\n"
    "#\n"
    "# Both players default to the same keys. Only a player whose Input\n"
    "# source is Keyboard reads them, so this is not a conflict unless you\n"
    "# put BOTH players on the keyboard -- rebind one if you do.\n"
    "\n";

void reset_table() {
  std::memset(s_table, 0, sizeof s_table);
  for (int row = 0; row < 2; row++) std::memcpy(s_table[row], kDefaultRow, sizeof kDefaultRow);
  s_named = 0;
  s_table_ready = true;
}

void ensure_table() {
  if (!s_table_ready) reset_table();
}

int row_of(int player) { return player == 2 ? 1 : 0; }

// Row of a section: "player1".."player8" exactly; -1 for any other.
int section_row(const std::string &name) {
  if (name.size() == 7 && name.compare(0, 6, "player") == 0 && name[6] >= '1' && name[6] <= '8') return name[6] - '1';
  return -1;
}

std::string file_text() {
  std::string out = kHeader;
  char buf[128];
  for (int row = 0; row < kRows; row++) {
    if (row >= 2) {
      bool any = false;
      for (int32_t code : s_table[row]) any |= code != 0;
      if (!any && !(s_named & (1u << row))) continue;
    }
    std::snprintf(buf, sizeof buf, "[player%d]\n", row + 1);
    out += buf;
    for (int b = 0; b < kVesperKeybindButtons; b++) {
      std::snprintf(buf, sizeof buf, "%-7s = %s\n", kButtonNames[b], bind_key_file_name(s_table[row][b], false));
      out += buf;
    }
    out += "\n";
  }
  return out;
}

}  // namespace

void vesperui_keybinds_init(const char *path) {
  reset_table();
  const char *cut = nullptr;
  for (const char *p = path; p && *p; p++)
    if (*p == '/' || *p == '\\') cut = p + 1;
  safe_copy(s_path, sizeof s_path, "keybinds.ini");
  if (cut && (size_t)(cut - path) + sizeof "keybinds.ini" <= sizeof s_path)
    std::snprintf(s_path, sizeof s_path, "%.*skeybinds.ini", (int)(cut - path), path);
  std::vector<std::string> lines;
  bool missing = false;
  s_read_failed = !bind_read_lines(s_path, &lines, &missing);
  if (s_read_failed) return;
  if (missing) {
    vesperui_keybinds_save();
    return;
  }
  int row = -1;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (std::string name; bind_section_name(t, &name)) {
      row = section_row(name);
      if (row >= 2) s_named |= (uint8_t)(1u << row);
      continue;
    }
    size_t eq = t.find('=');
    if (row < 0 || eq == std::string::npos) continue;
    std::string name = bind_lower(bind_trim(t.substr(0, eq)));
    std::string value = bind_trim(t.substr(eq + 1));
    for (int b = 0; b < kVesperKeybindButtons; b++)
      if (name == kButtonNames[b]) s_table[row][b] = bind_key_from_name(value.c_str(), false);
  }
  std::printf("[Keybinds] Loaded %s\n", s_path);
  std::fflush(stdout);
}

const int32_t (*vesperui_keybinds_get())[kVesperKeybindButtons] {
  ensure_table();
  return s_table;
}

int vesperui_keybinds_button_count() { return kVesperKeybindButtons; }

const char *vesperui_keybinds_button_name(int row) {
  return row >= 0 && row < kVesperKeybindButtons ? kButtonNames[row] : "?";
}

int vesperui_keybinds_get_button(int player, int row) {
  ensure_table();
  return row >= 0 && row < kVesperKeybindButtons ? s_table[row_of(player)][row] : 0;
}

void vesperui_keybinds_set_button(int player, int row, int scancode) {
  ensure_table();
  if (row >= 0 && row < kVesperKeybindButtons) s_table[row_of(player)][row] = scancode;
}

void vesperui_keybinds_reset_player(int player) {
  ensure_table();
  std::memcpy(s_table[row_of(player)], kDefaultRow, sizeof kDefaultRow);
}

int vesperui_keybinds_save() {
  ensure_table();
  if (!s_path[0]) safe_copy(s_path, sizeof s_path, "keybinds.ini");
  if (s_read_failed) {
    std::fprintf(stderr, "[launcher] %s could not be read; it is left unchanged\n", s_path);
    return 0;
  }
  if (!bind_write_text(s_path, file_text())) return 0;
  std::printf("[Keybinds] Wrote %s\n", s_path);
  std::fflush(stdout);
  return 1;
}

uint16_t vesperui_keybinds_read_player(const uint8_t *state, int player) {
  if (!state) return 0;
  ensure_table();
  // Table row of each result bit 0..11: r l x a right left down up start select y b.
  static const int kBitRow[12] = {5, 4, 2, 0, 11, 10, 9, 8, 6, 7, 3, 1};
  const int32_t *row = s_table[row_of(player)];
  uint16_t word = 0;
  for (int bit = 0; bit < 12; bit++) {
    int32_t sc = row[kBitRow[bit]];
    if (sc > 0 && sc < 512 && state[sc]) word |= (uint16_t)(1u << bit);
  }
  return word;
}
