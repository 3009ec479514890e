// The launcher's single-key ini writer (see launcher_ini.h). Lines are kept as they
// stand, line endings included; only the one line written is new, and it takes the
// line ending the file already uses.
#include "launcher/launcher_ini.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/safe_file.h"

namespace {

struct Line {
  size_t begin, end;  // text without its line ending
  size_t next;        // start of the following line
};

std::vector<Line> split_lines(const std::string &text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    size_t end = lf == std::string::npos ? text.size() : lf;
    size_t next = lf == std::string::npos ? text.size() : lf + 1;
    if (end > pos && text[end - 1] == '\r') end--;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

size_t skip_blanks(const std::string &text, size_t pos, size_t end) {
  while (pos < end && (text[pos] == ' ' || text[pos] == '\t')) pos++;
  return pos;
}

bool equal_ci(const std::string &text, size_t pos, size_t len, const char *word) {
  if (std::strlen(word) != len) return false;
  for (size_t i = 0; i < len; i++)
    if (std::tolower((unsigned char)text[pos + i]) != std::tolower((unsigned char)word[i])) return false;
  return true;
}

// Name of a section header line, or false when the line is no header.
bool header_name(const std::string &text, const Line &l, size_t *name, size_t *len) {
  size_t p = skip_blanks(text, l.begin, l.end);
  if (p >= l.end || text[p] != '[') return false;
  size_t close = text.find(']', p + 1);
  if (close == std::string::npos || close > l.end) close = l.end;
  *name = p + 1;
  *len = close - (p + 1);
  return true;
}

// The line sets key (commented: after a '#').
bool sets_key(const std::string &text, const Line &l, const char *key, bool commented) {
  size_t p = skip_blanks(text, l.begin, l.end);
  bool hash = p < l.end && text[p] == '#';
  if (hash != commented) return false;
  if (commented) p = skip_blanks(text, p + 1, l.end);
  size_t klen = std::strlen(key);
  if (l.end - p < klen || !equal_ci(text, p, klen, key)) return false;
  p = skip_blanks(text, p + klen, l.end);
  return p < l.end && text[p] == '=';
}

bool has_any(const char *s, const char *chars) { return s && std::strpbrk(s, chars) != nullptr; }

}  // namespace

int launcher_read_file(const char *path, std::string *text, bool *missing) {
  text->clear();
  if (missing) *missing = false;
  FILE *f = std::fopen(path, "rb");
  if (!f) {
    if (errno != ENOENT) return 0;
    if (missing) *missing = true;
    return 1;
  }
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
  int ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

int launcher_ini_kv_write(const char *path, const char *section, const char *key, const char *value) {
  if (!path || !section || !key || !*key) return 0;
  if (has_any(section, "\r\n[]") || has_any(key, "\r\n=[") || has_any(value, "\r\n")) {
    std::fprintf(stderr, "[launcher] refused to write %s: the section, key or value holds a line break or bracket\n",
                 key);
    return 0;
  }
  std::string text;
  if (!launcher_read_file(path, &text)) {
    std::fprintf(stderr, "[launcher] cannot read %s; left it unchanged\n", path);
    return 0;
  }
  std::vector<Line> lines = split_lines(text);
  const char *eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::string entry = std::string(key) + " = " + (value ? value : "");
  std::string out;

  size_t start = lines.size(), stop = lines.size();
  for (size_t i = 0; i < lines.size(); i++) {
    size_t name, len;
    if (!header_name(text, lines[i], &name, &len)) continue;
    if (start == lines.size()) {
      if (equal_ci(text, name, len, section)) start = i;
    } else {
      stop = i;
      break;
    }
  }
  if (start == lines.size()) {
    out = text;
    if (!out.empty() && out.back() != '\n') out += eol;
    if (!lines.empty() && lines.back().end > lines.back().begin) out += eol;
    out += "[" + std::string(section) + "]" + eol + entry + eol;
  } else {
    size_t target = lines.size();
    for (int commented = 0; commented < 2 && target == lines.size(); commented++)
      for (size_t i = start + 1; i < stop; i++)
        if (sets_key(text, lines[i], key, commented)) {
          target = i;
          break;
        }
    if (target != lines.size()) {
      const Line &l = lines[target];
      out = text.substr(0, l.begin) + entry + text.substr(l.end);
    } else {
      size_t after = start;
      for (size_t i = start + 1; i < stop; i++)
        if (skip_blanks(text, lines[i].begin, lines[i].end) < lines[i].end) after = i;
      const Line &l = lines[after];
      bool ended = l.next > l.end;
      out = text.substr(0, l.next) + (ended ? "" : eol) + entry + eol + text.substr(l.next);
    }
  }
  if (out == text) return 1;
  if (!safe_file_replace(path, out.data(), out.size())) {
    std::fprintf(stderr, "[launcher] cannot write %s\n", path);
    return 0;
  }
  return 1;
}
