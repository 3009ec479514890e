// Text helpers shared by the launcher's binding stores: whole-file line reading and
// crash-safe writing, trimming, key names with the stores' aliases, and the cleaning
// of pad names and identities before they reach a file. No state.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Lines of path split at line feeds (a CR before the LF dropped, no extra empty line
// after a final LF). True when read or when the file is missing (*missing set, lines
// empty); false on any other read error, which must never lead to a rewrite (with one
// line on stderr unless quiet: reads repeated every frame stay silent).
bool bind_read_lines(const char *path, std::vector<std::string> *lines, bool *missing = nullptr, bool quiet = false);
// Writes every line followed by a line feed through a temporary file and rename.
bool bind_write_lines(const char *path, const std::vector<std::string> &lines);
bool bind_write_text(const char *path, const std::string &text);

std::string bind_trim(const std::string &s);  // blanks, tabs, CR, LF, FF, VT at both ends
std::string bind_lower(std::string s);
// The line sets name: after blanks and tabs, name (exactly, case as given or ignoring
// case), optional blanks and tabs, then '='.
// Name of a section header line (the text after '[' up to ']' or the line's end); false
// when the line, after blanks and tabs, does not begin with '['.
bool bind_section_name(const std::string &line, std::string *name);
bool bind_line_sets(const std::string &line, const std::string &name, bool ignore_case = false);

// Scancode of a key name: the keyboard's names, then the aliases enter/return, tab,
// space, lshift, rshift, lctrl, rctrl, backslash, escape/esc, backspace; with
// `extra` also lalt, ralt, none, mouse1..mouse5, lmb, mmb, rmb (codes 513..517 for
// the mouse). 0 for anything else.
int bind_key_from_name(const char *name, bool extra);
// Key name for a file: "None" for 0 or a code without a name, "Mouse1".."Mouse5" for
// 513..517 when `mouse` is set.
const char *bind_key_file_name(int code, bool mouse);
// Label of a key binding: "(unbound)", "Mouse1".."Mouse5" or the key's name.
const char *bind_key_label(int code);

// Copies a pad name with CR and LF (and other control characters) turned into blanks;
// a name longer than the buffer is cut before a whole character.
void bind_clean_name(char *dst, size_t size, const char *src);
// A pad identity that may name an ini section: no control character, '[', ']' or '='.
bool bind_identity_ok(const char *guid);
