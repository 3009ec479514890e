// Executable paths: the running program's path and directory, paths inside that
// directory, absolute forms of paths, and anchoring the working directory to the
// program's directory when a probe file proves it writable. Used by the command
// line, ROM resolution, the start-up, replays and relaunch.
#pragma once

#include <cstddef>

// Absolute form of path (lexically normalised; the file need not exist) into out
// when it fits; false for a null or empty path, null out, size 0 or no fit (out unchanged).
bool halyard_abspath(const char *path, char *out, size_t size);
// Full path of the running program; out emptied first.
bool halyard_exe_path(char *out, size_t size);
// The program's file name without directory and without a final ".exe" (any case).
bool halyard_exe_basename(char *out, size_t size);
// The program's directory (with its trailing separator) followed by name.
bool halyard_exe_dir_path(const char *name, char *out, size_t size);
// Makes the program's directory the working directory when it is writable.
bool halyard_anchor_to_exe_dir();

// A private folder of this user for temporary and fallback files: "<name>-<uid>"
// under $TMPDIR (when absolute) or /tmp, created with mode 0700. Refused (false, one
// message) when the folder exists but is not a directory of this user closed to others.
bool halyard_private_temp_dir(const char *name, char *out, size_t size);

// Tests: pretend the program lives at this path (null restores the real one).
void halyard_exe_paths_set_module_path_for_test(const char *path);
