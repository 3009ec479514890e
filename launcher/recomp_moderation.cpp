// The moderation list (see recomp_moderation.h): process-wide table of at most 512
// entries, read from and written to moderation.ini. The file is replaced through a
// temporary name, so a failed write never leaves a cut list behind.
#include "launcher/recomp_moderation.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/safe_file.h"
#include "launcher/bind_text.h"

namespace {

struct RecompModerationEntry {
  char id[40];
  char label[64];
  int level;
};

constexpr int kMaxEntries = 512;
RecompModerationEntry g_entries[kMaxEntries];
int g_count;
bool g_loaded;
char g_path[1024];

const char kHeader[] =
    "# Players you have chosen not to hear from, or not to meet.\n"
    "#\n"
    "# The key on the left is an opaque account id from the lobby server.\n"
    "# The name on the right is only a LABEL, so this file is readable --\n"
    "# it is never matched on, and it is whatever the player was last\n"
    "# called. Renaming does not escape this list, and nobody inherits an\n"
    "# entry by taking a name.\n"
    "#\n"
    "#   [ignored]  their chat is hidden\n"
    "#   [blocked]  hidden everywhere, and the matchmaker is asked not to\n"
    "#              pair you\n"
    "#\n"
    "# Written by the launcher; safe to edit by hand while it is closed.\n";

void copy_cut(char *dst, size_t size, const char *src) { std::snprintf(dst, size, "%s", src ? src : ""); }

// Trims spaces and tabs at the start, spaces, tabs, CR and LF at the end.
char *trim(char *s) {
  while (*s == ' ' || *s == '\t') s++;
  size_t n = std::strlen(s);
  while (n && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\r' || s[n - 1] == '\n')) s[--n] = '\0';
  return s;
}

const RecompModerationEntry *find(const char *id) {
  if (!id || !*id) return nullptr;
  for (int i = 0; i < g_count; i++)
    if (std::strcmp(g_entries[i].id, id) == 0) return &g_entries[i];
  return nullptr;
}

}  // namespace

int recomp_moderation_load(const char *directory) {
  g_count = 0;
  g_loaded = true;
  std::snprintf(g_path, sizeof g_path, "%s/moderation.ini", directory && *directory ? directory : ".");
  FILE *f = std::fopen(g_path, "rb");
  if (!f) return 0;
  char line[512];
  int level = 0;
  while (std::fgets(line, sizeof line, f)) {
    char *s = trim(line);
    if (!*s || *s == '#' || *s == ';') continue;
    if (*s == '[') {
      level = std::strcmp(s, "[ignored]") == 0 ? 1 : std::strcmp(s, "[blocked]") == 0 ? 2 : 0;
      continue;
    }
    if (level == 0) continue;
    if (g_count == kMaxEntries) break;
    char *eq = std::strchr(s, '=');
    const char *label = "";
    if (eq) *eq = '\0', label = trim(eq + 1);
    const char *key = trim(s);
    if (!*key || std::strlen(key) > 39) continue;
    RecompModerationEntry &e = g_entries[g_count++];
    copy_cut(e.id, sizeof e.id, key);
    copy_cut(e.label, sizeof e.label, label);
    e.level = level;
  }
  std::fclose(f);
  return 0;
}

int recomp_moderation_save() {
  if (!g_loaded) return -1;
  std::string text = kHeader;
  for (int level = 1; level <= 2; level++) {
    bool any = false;
    for (int i = 0; i < g_count; i++) {
      if (g_entries[i].level != level) continue;
      if (!any) text += level == 1 ? "\n[ignored]\n" : "\n[blocked]\n";
      any = true;
      text += std::string(g_entries[i].id) + " = " + g_entries[i].label + "\n";
    }
  }
  return safe_file_replace(g_path, text.data(), text.size()) ? 0 : -1;
}

int recomp_moderation_level(const char *account_id) {
  const RecompModerationEntry *e = find(account_id);
  return e ? e->level : 0;
}

int recomp_moderation_is_ignored(const char *account_id) { return recomp_moderation_level(account_id) != 0; }
int recomp_moderation_is_blocked(const char *account_id) { return recomp_moderation_level(account_id) == 2; }

namespace {

// An account id that reads back as the same key of one line: at most 39 bytes, no
// control character, '=' or leading '[', '#' or ';', no blank at either end.
bool id_storable(const char *id) {
  size_t n = std::strlen(id);
  if (n > 39 || std::strchr("[#; \t", id[0]) || id[n - 1] == ' ' || id[n - 1] == '\t') return false;
  for (const char *p = id; *p; p++)
    if ((unsigned char)*p < 0x20 || *p == 0x7f || *p == '=') return false;
  return true;
}

}  // namespace

void recomp_moderation_set(const char *account_id, const char *label, int level) {
  if (!account_id || !*account_id) return;
  if (!id_storable(account_id)) {
    std::fprintf(stderr, "[launcher] refused a moderation entry whose account id cannot be stored as one line\n");
    return;
  }
  RecompModerationEntry *e = const_cast<RecompModerationEntry *>(find(account_id));
  if (e) {
    if (level == 0) {
      *e = g_entries[--g_count];
    } else {
      e->level = level;
      if (label && *label) bind_clean_name(e->label, sizeof e->label, label);
    }
  } else {
    if (level == 0 || g_count == kMaxEntries) return;
    RecompModerationEntry &n = g_entries[g_count++];
    copy_cut(n.id, sizeof n.id, account_id);
    bind_clean_name(n.label, sizeof n.label, label ? label : "");
    n.level = level;
  }
  recomp_moderation_save();
}

int recomp_moderation_count() { return g_count; }

int recomp_moderation_get(int index, char *id, size_t id_size, char *label, size_t label_size, int *level) {
  if (index < 0 || index >= g_count) return 0;
  if (id && id_size) copy_cut(id, id_size, g_entries[index].id);
  if (label && label_size) copy_cut(label, label_size, g_entries[index].label);
  if (level) *level = g_entries[index].level;
  return 1;
}

size_t recomp_moderation_blocked_list(char *buffer, size_t size) {
  size_t full = 0, used = 0;
  bool skipping = false;
  if (buffer && size) buffer[0] = '\0';
  for (int i = 0; i < g_count; i++) {
    if (g_entries[i].level != 2) continue;
    const size_t n = std::strlen(g_entries[i].id);
    const size_t sep = full ? 1 : 0;
    full += sep + n;
    if (!buffer || !size || skipping) continue;
    const size_t add = (used ? 1 : 0) + n;
    if (used + add + 1 > size) {
      skipping = true;
      continue;
    }
    if (used) buffer[used++] = ';';
    std::memcpy(buffer + used, g_entries[i].id, n + 1);
    used += n;
  }
  return full;
}
