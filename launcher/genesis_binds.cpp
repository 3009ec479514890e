// The Genesis bindings in settings.ini (see genesis_binds.h). Keys are stored as
// scancode numbers ("key.Up = 82"), pad controls as "button:%d" or "axis:%d:%c".
#include "launcher/genesis_binds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/bind_text.h"

namespace {

constexpr int kPlayers = 4, kButtons = 12;
struct PadBind {
  int kind, index, direction;
};
const char *const kGenKeyName[kButtons] = {"Up", "Down",  "Left", "Right", "A", "B",
                                           "C",  "Start", "X",    "Y",     "Z", "Mode"};
const int kGenDefaultKeyP1[kButtons] = {82, 81, 80, 79, 29, 27, 6, 40, 4, 22, 7, 42};
const int kGenDefaultKeyP2[kButtons] = {12, 14, 13, 15, 17, 16, 54, 229, 24, 18, 19, 56};
const PadBind kGenDefaultPad[kButtons] = {{1, 11, 0}, {1, 12, 0}, {1, 13, 0}, {1, 14, 0}, {1, 1, 0},  {1, 0, 0},
                                          {1, 2, 0},  {1, 6, 0},  {1, 3, 0},  {1, 9, 0},  {1, 10, 0}, {1, 4, 0}};

int s_key[kPlayers][kButtons];
PadBind s_pad[kPlayers][kButtons];
bool s_init;
bool s_read_failed;  // the file exists but could not be read: never rewritten

const char *path_or_default(const char *path) { return path && *path ? path : "settings.ini"; }

void default_player(int p) {
  std::memset(s_key[p], 0, sizeof s_key[p]);
  if (p < 2) std::memcpy(s_key[p], p ? kGenDefaultKeyP2 : kGenDefaultKeyP1, sizeof kGenDefaultKeyP1);
  std::memcpy(s_pad[p], kGenDefaultPad, sizeof kGenDefaultPad);
}

void parse_pad(const std::string &value, PadBind *b) {
  *b = {0, 0, 0};
  if (value.compare(0, 7, "button:") == 0) {
    *b = {1, std::atoi(value.c_str() + 7), 0};
  } else if (value.compare(0, 5, "axis:") == 0) {
    size_t last = value.rfind(':');
    bool negative = last + 1 < value.size() && value[last + 1] == '-';
    *b = {2, std::atoi(value.c_str() + 5), negative ? -1 : 1};
  }
}

void load(const char *path) {
  for (int p = 0; p < kPlayers; p++) default_player(p);
  s_init = true;
  std::vector<std::string> lines;
  s_read_failed = !bind_read_lines(path_or_default(path), &lines);
  int player = -1;
  for (const std::string &raw : lines) {
    std::string t = bind_trim(raw);
    if (t.empty() || t[0] == '#' || t[0] == ';') continue;
    if (std::string name; bind_section_name(t, &name)) {
      player = name.size() == 8 && name.compare(0, 7, "input.p") == 0 && name[7] >= '1' && name[7] <= '4'
                   ? name[7] - '1'
                   : -1;
      continue;
    }
    size_t eq = t.find('=');
    if (player < 0 || eq == std::string::npos) continue;
    std::string name = bind_trim(t.substr(0, eq)), value = bind_trim(t.substr(eq + 1));
    for (int b = 0; b < kButtons; b++) {
      if (name == std::string("key.") + kGenKeyName[b]) s_key[player][b] = std::atoi(value.c_str());
      if (name == std::string("pad.") + kGenKeyName[b]) parse_pad(value, &s_pad[player][b]);
    }
  }
}

void ensure(const char *path) {
  if (!s_init) load(path);
}

std::vector<std::string> player_lines(int p) {
  std::vector<std::string> out;
  char buf[96];
  for (int b = 0; b < kButtons; b++) {
    std::snprintf(buf, sizeof buf, "key.%s = %d", kGenKeyName[b], s_key[p][b]);
    out.push_back(buf);
  }
  for (int b = 0; b < kButtons; b++) {
    const PadBind &pb = s_pad[p][b];
    if (pb.kind == 1)
      std::snprintf(buf, sizeof buf, "pad.%s = button:%d", kGenKeyName[b], pb.index);
    else if (pb.kind == 2)
      std::snprintf(buf, sizeof buf, "pad.%s = axis:%d:%c", kGenKeyName[b], pb.index, pb.direction < 0 ? '-' : '+');
    else
      std::snprintf(buf, sizeof buf, "pad.%s = none", kGenKeyName[b]);
    out.push_back(buf);
  }
  return out;
}

bool is_header(const std::string &line) {
  size_t p = line.find_first_not_of(" \t");
  return p != std::string::npos && line[p] == '[';
}

void gen_write_player(const char *path, int p) {
  if (s_read_failed) return;
  std::vector<std::string> lines;
  if (!bind_read_lines(path_or_default(path), &lines)) return;
  std::string header = "[input.p" + std::to_string(p + 1) + "]";
  std::vector<std::string> mine = player_lines(p);
  size_t start = lines.size();
  for (size_t i = 0; i < lines.size() && start == lines.size(); i++)
    if (is_header(lines[i]) && lines[i].compare(lines[i].find_first_not_of(" \t"), header.size(), header) == 0)
      start = i;
  if (start == lines.size()) {
    if (!lines.empty() && !lines.back().empty()) lines.push_back("");
    lines.push_back(header);
    lines.insert(lines.end(), mine.begin(), mine.end());
  } else {
    size_t stop = start + 1;
    while (stop < lines.size() && !is_header(lines[stop])) stop++;
    for (int k = 0; k < 2 * kButtons; k++) {
      std::string name = mine[k].substr(0, mine[k].find(' '));
      size_t found = stop;
      for (size_t i = start + 1; i < stop && found == stop; i++)
        if (bind_line_sets(lines[i], name)) found = i;
      if (found != stop) {
        lines[found] = mine[k];
        continue;
      }
      size_t after = start;
      for (size_t i = start + 1; i < stop; i++)
        if (lines[i].find_first_not_of(" \t") != std::string::npos) after = i;
      lines.insert(lines.begin() + (long)after + 1, mine[k]);
      stop++;
    }
  }
  bind_write_lines(path_or_default(path), lines);
}

bool valid(int player, int button) { return player >= 0 && player < kPlayers && button >= 0 && button < kButtons; }

}  // namespace

void vui_genesis_binds_init(const char *path) { load(path); }

int vui_genesis_binds_get_key(const char *path, int player, int button) {
  ensure(path);
  return valid(player, button) ? s_key[player][button] : 0;
}

int vui_genesis_binds_get_pad(const char *path, int player, int button, int *kind, int *index, int *direction) {
  ensure(path);
  PadBind b = valid(player, button) ? s_pad[player][button] : PadBind{0, 0, 0};
  if (kind) *kind = b.kind;
  if (index) *index = b.index;
  if (direction) *direction = b.direction;
  return b.direction;
}

void vui_genesis_binds_set_key(const char *path, int player, int button, int key) {
  ensure(path);
  if (!valid(player, button)) return;
  s_key[player][button] = key;
  gen_write_player(path, player);
}

void vui_genesis_binds_set_pad(const char *path, int player, int button, int kind, int index, int direction) {
  ensure(path);
  if (!valid(player, button)) return;
  s_pad[player][button] = {kind, index, kind == 2 ? (direction < 0 ? -1 : 1) : 0};
  gen_write_player(path, player);
}

void vui_genesis_binds_reset(const char *path, int player) {
  ensure(path);
  if (player < 0 || player >= kPlayers) return;
  default_player(player);
  gen_write_player(path, player);
}
