// Text helpers of the binding stores (see bind_text.h).
#include "launcher/bind_text.h"

#include <cstdio>
#include <cstring>

#include "base/key_names.h"
#include "base/safe_file.h"
#include "launcher/launcher_ini.h"

bool bind_read_lines(const char *path, std::vector<std::string> *lines, bool *missing, bool quiet) {
  lines->clear();
  std::string text;
  if (!launcher_read_file(path, &text, missing)) {
    if (!quiet) std::fprintf(stderr, "[launcher] cannot read %s; it is left unchanged\n", path);
    return false;
  }
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    size_t end = lf == std::string::npos ? text.size() : lf;
    size_t cut = end > pos && text[end - 1] == '\r' ? end - 1 : end;
    lines->push_back(text.substr(pos, cut - pos));
    pos = lf == std::string::npos ? text.size() : lf + 1;
  }
  return true;
}

bool bind_write_text(const char *path, const std::string &text) {
  if (safe_file_replace(path, text.data(), text.size())) return true;
  std::fprintf(stderr, "[launcher] cannot write %s\n", path);
  return false;
}

bool bind_write_lines(const char *path, const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &l : lines) text += l + "\n";
  return bind_write_text(path, text);
}

std::string bind_trim(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && std::strchr(" \t\r\n\f\v", s[a])) a++;
  while (b > a && std::strchr(" \t\r\n\f\v", s[b - 1])) b--;
  return s.substr(a, b - a);
}

std::string bind_lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
  return s;
}

bool bind_section_name(const std::string &line, std::string *name) {
  size_t p = line.find_first_not_of(" \t");
  if (p == std::string::npos || line[p] != '[') return false;
  size_t end = line.find(']', p);
  *name = line.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1);
  return true;
}

bool bind_line_sets(const std::string &line, const std::string &name, bool ignore_case) {
  size_t p = 0;
  while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) p++;
  if (line.size() - p < name.size()) return false;
  std::string head = line.substr(p, name.size());
  if (ignore_case ? bind_lower(head) != bind_lower(name) : head != name) return false;
  p += name.size();
  while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) p++;
  return p < line.size() && line[p] == '=';
}

int bind_key_from_name(const char *name, bool extra) {
  if (!name || !*name) return 0;
  if (int sc = key_scancode_from_name(name)) return sc;
  static const struct {
    const char *alias;
    int code;
    bool extra;
  } kAliases[] = {{"enter", 40, false},     {"return", 40, false},  {"tab", 43, false},    {"space", 44, false},
                  {"lshift", 225, false},   {"rshift", 229, false}, {"lctrl", 224, false}, {"rctrl", 228, false},
                  {"backslash", 49, false}, {"escape", 41, false},  {"esc", 41, false},    {"backspace", 42, false},
                  {"lalt", 226, true},      {"ralt", 230, true},    {"lmb", 513, true},    {"mmb", 514, true},
                  {"rmb", 515, true}};
  std::string l = bind_lower(std::string(name).substr(0, 31));
  for (const auto &a : kAliases)
    if ((extra || !a.extra) && l == a.alias) return a.code;
  if (extra && l.size() == 6 && l.compare(0, 5, "mouse") == 0 && l[5] >= '1' && l[5] <= '5') return 513 + (l[5] - '1');
  return 0;
}

static const char *const kMouseNames[] = {"Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5"};

const char *bind_key_file_name(int code, bool mouse) {
  if (mouse && code >= 513 && code <= 517) return kMouseNames[code - 513];
  const char *name = code > 0 ? key_scancode_name(code) : "";
  return *name ? name : "None";
}

const char *bind_key_label(int code) {
  if (code >= 513 && code <= 517) return kMouseNames[code - 513];
  const char *name = code > 0 ? key_scancode_name(code) : "";
  return *name ? name : "(unbound)";
}

void bind_clean_name(char *dst, size_t size, const char *src) {
  if (!dst || !size) return;
  size_t n = 0;
  for (; src && src[n] && n + 1 < size; n++) dst[n] = (unsigned char)src[n] < 0x20 ? ' ' : src[n];
  // A name cut short ends before the character it would cut, never inside it.
  if (src && src[n])
    while (n > 0 && ((unsigned char)src[n] & 0xC0) == 0x80) n--;
  dst[n] = 0;
}

bool bind_identity_ok(const char *guid) {
  if (!guid) return false;
  for (const char *p = guid; *p; p++)
    if ((unsigned char)*p < 0x20 || *p == '[' || *p == ']' || *p == '=') return false;
  return true;
}
