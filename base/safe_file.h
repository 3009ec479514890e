// Crash-safe file replacement for the host's own files (config.ini, keybinds.ini,
// rom.cfg): the new content goes to a private temporary file beside the target,
// is flushed to disk and renamed over the target, so a crash or a full disk leaves
// either the old file or the new one, never a cut one.
#pragma once

#include <cstddef>

// Replaces (or creates) path with the bytes. False, with the target untouched,
// when the temporary file cannot be made, written or renamed.
bool safe_file_replace(const char *path, const void *data, size_t size);
