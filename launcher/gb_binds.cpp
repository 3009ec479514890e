// The Game Boy key bindings in the runtime preferences (see gb_binds.h).
#include "launcher/gb_binds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/bind_text.h"

namespace {

constexpr int kActions = 8;
const char *const kGbActionName[kActions] = {"up", "down", "left", "right", "a", "b", "start", "select"};
const int kGbDefaults[kActions][2] = {{82, 26}, {81, 22}, {80, 4}, {79, 7}, {29, 13}, {27, 14}, {40, 0}, {42, 229}};

int s_gb_binds[kActions][2];
bool s_gb_binds_init;
bool s_read_failed;  // the file exists but could not be read: never rewritten

std::string slot_name(int action, int slot) {
  return "keyboard." + std::string(kGbActionName[action]) + "." + std::to_string(slot);
}

void gb_load_prefs(const char *path) {
  std::vector<std::string> lines;
  s_read_failed = !bind_read_lines(path, &lines);
  for (const std::string &raw : lines) {
    size_t p = raw.find_first_not_of(" \t");
    if (p == std::string::npos || raw[p] == '#' || raw[p] == ';') continue;
    size_t eq = raw.find('=', p);
    if (eq == std::string::npos) continue;
    std::string name = bind_trim(raw.substr(p, eq - p)), value = bind_trim(raw.substr(eq + 1));
    for (int a = 0; a < kActions; a++)
      for (int s = 0; s < 2; s++) {
        if (name != slot_name(a, s)) continue;
        if (value.compare(0, 4, "key:") == 0)
          s_gb_binds[a][s] = std::atoi(value.c_str() + 4);
        else if (value == "none")
          s_gb_binds[a][s] = 0;
      }
  }
}

// Rank of a slot holding a shared key: a user's choice over a default, a primary
// over a second key, then the lower action.
int rank(int action, int slot) {
  bool chosen = s_gb_binds[action][slot] != kGbDefaults[action][slot];
  return (chosen ? 0 : 1000) + slot * 100 + action;
}

void make_unique() {
  for (int a = 0; a < kActions; a++)
    for (int s = 0; s < 2; s++) {
      int key = s_gb_binds[a][s];
      if (!key) continue;
      int best_a = a, best_s = s;
      for (int b = 0; b < kActions; b++)
        for (int t = 0; t < 2; t++)
          if (s_gb_binds[b][t] == key && rank(b, t) < rank(best_a, best_s)) best_a = b, best_s = t;
      for (int b = 0; b < kActions; b++)
        for (int t = 0; t < 2; t++)
          if (s_gb_binds[b][t] == key && (b != best_a || t != best_s)) s_gb_binds[b][t] = 0;
    }
}

void load(const char *path) {
  std::memcpy(s_gb_binds, kGbDefaults, sizeof s_gb_binds);
  s_read_failed = false;
  if (path) gb_load_prefs(path);
  make_unique();
  s_gb_binds_init = true;
}

void ensure(const char *path) {
  if (!s_gb_binds_init) load(path);
}

void gb_write_prefs(const char *path) {
  if (!path || s_read_failed) return;
  std::vector<std::string> lines;
  if (!bind_read_lines(path, &lines)) return;
  for (int a = 0; a < kActions; a++)
    for (int s = 0; s < 2; s++) {
      std::string name = slot_name(a, s);
      std::string line = s_gb_binds[a][s] ? name + "=key:" + std::to_string(s_gb_binds[a][s]) : name + "=none";
      bool replaced = false;
      for (std::string &l : lines)
        if (bind_line_sets(l, name)) {
          l = line;
          replaced = true;
          break;
        }
      if (!replaced) lines.push_back(line);
    }
  bind_write_lines(path, lines);
}

}  // namespace

void vui_gb_binds_init(const char *path) { load(path); }

int vui_gb_binds_get(const char *path, int action) {
  ensure(path);
  return action >= 0 && action < kActions ? s_gb_binds[action][0] : 0;
}

int vui_gb_binds_get_slot(const char *path, int action, int slot) {
  ensure(path);
  return action >= 0 && action < kActions && slot >= 0 && slot < 2 ? s_gb_binds[action][slot] : 0;
}

void vui_gb_binds_set_slot(const char *path, int action, int slot, int key) {
  ensure(path);
  if (key < 0 || key >= 512 || slot < 0 || slot > 1 || action < 0 || action >= kActions) return;
  if (key)
    for (int a = 0; a < kActions; a++)
      for (int s = 0; s < 2; s++)
        if (s_gb_binds[a][s] == key && (a != action || s != slot)) s_gb_binds[a][s] = 0;
  s_gb_binds[action][slot] = key;
  gb_write_prefs(path);
}

void vui_gb_binds_set(const char *path, int action, int key) { vui_gb_binds_set_slot(path, action, 0, key); }

void vui_gb_binds_reset(const char *path) {
  ensure(path);
  std::memcpy(s_gb_binds, kGbDefaults, sizeof s_gb_binds);
  gb_write_prefs(path);
}
