// File pickers of the launcher: the desktop's own open, save and folder dialogs
// (zenity or kdialog, whichever is on the PATH), with the launcher's buffer rules and
// one rule of its own: an open dialog given patterns refuses a file that matches none.
// Without a dialog program every picker answers "nothing chosen" and the caller falls
// back to its own browser. Also the picker self-test of the launcher entry.
#pragma once

#include <cstddef>

// Whether a desktop dialog program was found.
bool launcher_native_file_picker_available();
// Every picker empties out first and writes the chosen path with truncation.
bool launcher_pick_rom(char *out, size_t size);
// 1 chosen, 0 cancelled (or refused, or no dialog), -1 for a null out or size 0.
int launcher_try_pick_folder(const char *title, char *out, size_t size);
bool launcher_pick_folder(const char *title, char *out, size_t size);
int launcher_try_pick_file(const char *title, const char *const *patterns, int count, const char *description,
                           char *out, size_t size);
bool launcher_pick_file(const char *title, const char *const *patterns, int count, const char *description, char *out,
                        size_t size);
int launcher_try_pick_save_file(const char *title, const char *const *patterns, int count, const char *description,
                                char *out, size_t size);
bool launcher_pick_save_file(const char *title, const char *const *patterns, int count, const char *description,
                             char *out, size_t size);

// Whether a chosen path passes the patterns ("*", "*.*" or "*.ext", case ignored).
bool launcher_file_matches_patterns(const char *path, const char *const *patterns, int count);
// Runs the self-test when VESPER_UI_PICKER_SELFTEST is on; true when it ran.
bool launcher_file_picker_selftest();
// The switch's rule: off when unset, empty, "0" or "false" (exact).
bool launcher_file_picker_selftest_wanted(const char *value);
