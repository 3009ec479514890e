// The launcher's single-key ini writer: sets one key of one section of an ini file
// (config.ini) and keeps every other line byte for byte. Used by the settings writer
// and the binding stores; the file is replaced through a temporary file and rename.
#pragma once

#include <string>

// Reads path whole into text. 1 when read, or when the file does not exist (text
// empty, *missing set when given); 0 on any other open or read error.
int launcher_read_file(const char *path, std::string *text, bool *missing = nullptr);

// Sets key = value in [section] of path: replaces the section's first line for that
// key (or a commented-out one), or adds the line after the section's last non-blank
// line, or appends the section. A null value is empty. Returns 1 when the file holds
// the line afterwards; 0 with one line on stderr when the file cannot be read or
// written, or when the section, key or value would break the file's lines (CR, LF;
// ']' in the section, '=' in the key). A read error never leads to a rewrite.
int launcher_ini_kv_write(const char *path, const char *section, const char *key, const char *value);
