// The configuration writer and section reloads. The writer puts the host's managed
// settings back into the user's own config.ini without disturbing anything else:
// comments, unknown keys, blank lines, line endings, other sections and key order
// survive; only the managed keys are replaced in place, added to the end of their
// section, or added in new sections at the end. The reloads re-read [KeyMap] or
// [GamepadMap] after the launcher edited the bindings. Called by the start-up (after
// a migration), the shut-down, the launcher bridge and the host control interface.
#pragma once

#include <cstdarg>
#include <cstddef>

struct CfgRow {
  const char *section;
  const char *key;
  char value[600];
  bool done;
  size_t held;  // longest value the setting holds in memory (0: the value's room)
};
constexpr int kCfgRowCount = 38;

// Rewrites path (null means "config.ini") crash-safely. A missing file is created; a
// file that exists but cannot be read in full is left untouched (false, one message).
bool WriteConfigFile(const char *path);
// Formats the value of the row of (section, key); a missing row stops the program.
void CfgSet(CfgRow *rows, int count, const char *section, const char *key, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

void ReloadSection(const char *path, const char *header, int section, bool skip_pad_basics);
void ConfigReloadKeyMap(const char *path);
void ConfigReloadGamepadMap(const char *path);
