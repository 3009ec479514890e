// Crash-safe file replacement for the files the program writes (config.ini,
// keybinds.ini, rom.cfg, snapshots, battery RAM): the new content goes to a private
// temporary file beside the target, is flushed to disk and renamed over the target,
// and the folder is synced, so a crash or a full disk leaves either the old file or
// the new one, never a cut one. A symbolic link is followed: its target is replaced.
#pragma once

#include <cstddef>
#include <string>

// Replaces (or creates) path with the bytes. False, with the target untouched, when
// the path is not a regular file (or a link to one), or the temporary file cannot be
// made, written or renamed. Temporaries a killed earlier write left behind for the
// same file are removed first.
bool safe_file_replace(const char *path, const void *data, size_t size);
// The file a write to path must replace: path itself, or the file a symbolic link at
// path leads to. False, with one line on standard error, when path exists as
// something other than a regular file or a link to one (a folder, a device, a FIFO).
bool safe_file_target(const char *path, std::string *target);
// Flushes the folder holding path, so a rename into it survives a power cut.
void safe_file_sync_folder(const std::string &path);
