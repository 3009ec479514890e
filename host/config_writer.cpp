// The configuration writer and section reloads (see config_writer.h).
#include "host/config_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "base/text_util.h"
#include "host/config.h"
#include "host/host_main.h"
#include "host/keymap.h"

void CfgSet(CfgRow *rows, int count, const char *section, const char *key, const char *format, ...) {
  for (int i = 0; i < count; i++) {
    if (!StringEqualsNoCase(rows[i].section, section) || !StringEqualsNoCase(rows[i].key, key)) continue;
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(rows[i].value, sizeof rows[i].value, format, ap);
    va_end(ap);
    // A value too long for the row is never written cut: only a line holding it whole
    // (kept as it stands) can carry it.
    if (n >= (int)sizeof rows[i].value) rows[i].done = true;
    return;
  }
  Die("WriteConfigFile: no kvs row for the requested key");
}

static const char *bool_text(uint8_t v) { return v ? "true" : "false"; }

// The 38 managed rows with their values; rows not managed this time start done.
static void fill_rows(CfgRow rows[kCfgRowCount]) {
  static const char *const kKeys[kCfgRowCount][2] = {{"Graphics", "WindowScale"},
                                                     {"Graphics", "Fullscreen"},
                                                     {"Graphics", "DisplayAspect"},
                                                     {"Graphics", "OutputMethod"},
                                                     {"Graphics", "LinearFiltering"},
                                                     {"Graphics", "Shader"},
                                                     {"Graphics", "Widescreen"},
                                                     {"Sound", "EnableAudio"},
                                                     {"Sound", "AudioFreq"},
                                                     {"GamepadMap", "EnableGamepad1"},
                                                     {"GamepadMap", "EnableGamepad2"},
                                                     {"General", "SkipLauncher"},
                                                     {"GamepadMap", "GamepadDeadzone"},
                                                     {"Netplay", "PlayerName"},
                                                     {"Graphics", "FrameBlend"},
                                                     {"Graphics", "VSync"},
                                                     {"Graphics", "Renderer"},
                                                     {"General", "RunAhead"},
                                                     {"Sound", "Volume"},
                                                     {"Controller", "SourceP1"},
                                                     {"Controller", "SourceP2"},
                                                     {"GamepadMap", "EnableGamepad3"},
                                                     {"Controller", "SourceP3"},
                                                     {"GamepadMap", "EnableGamepad4"},
                                                     {"Controller", "SourceP4"},
                                                     {"GamepadMap", "EnableGamepad5"},
                                                     {"Controller", "SourceP5"},
                                                     {"GamepadMap", "EnableGamepad6"},
                                                     {"Controller", "SourceP6"},
                                                     {"GamepadMap", "EnableGamepad7"},
                                                     {"Controller", "SourceP7"},
                                                     {"GamepadMap", "EnableGamepad8"},
                                                     {"Controller", "SourceP8"},
                                                     {"Rewind", "Enabled"},
                                                     {"Rewind", "Depth"},
                                                     {"Rewind", "Interval"},
                                                     {"KeyMap", "VolumeUp"},
                                                     {"KeyMap", "VolumeDown"}};
  for (int i = 0; i < kCfgRowCount; i++) rows[i] = CfgRow{kKeys[i][0], kKeys[i][1], "", false, 0};
  const HostConfig &c = g_config;
  rows[13].held = sizeof c.player_name - 1;  // longer names are cut on reading
  rows[16].held = sizeof c.renderer - 1;
  static const char *const kAspects[] = {"4:3", "8:7", "1:1"};
  CfgSet(rows, kCfgRowCount, "Graphics", "WindowScale", "%d", c.window_scale ? c.window_scale : 3);
  CfgSet(rows, kCfgRowCount, "Graphics", "Fullscreen", "%d", c.fullscreen);
  CfgSet(rows, kCfgRowCount, "Graphics", "DisplayAspect", "%s", kAspects[c.display_aspect <= 2 ? c.display_aspect : 0]);
  CfgSet(rows, kCfgRowCount, "Graphics", "OutputMethod", "%s",
         c.output_method == 2   ? "OpenGL"
         : c.output_method == 1 ? "SDL-Software"
                                : "SDL");
  CfgSet(rows, kCfgRowCount, "Graphics", "LinearFiltering", "%d", c.linear_filtering ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "Graphics", "Shader", "%s", c.shader ? c.shader : "");
  CfgSet(rows, kCfgRowCount, "Graphics", "Widescreen", "%d", c.widescreen ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "Sound", "EnableAudio", "%d", c.enable_audio ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "Sound", "AudioFreq", "%d", c.audio_freq);
  CfgSet(rows, kCfgRowCount, "GamepadMap", "EnableGamepad1", "%s", bool_text(c.enable_gamepad[0]));
  CfgSet(rows, kCfgRowCount, "GamepadMap", "EnableGamepad2", "%s", bool_text(c.enable_gamepad[1]));
  CfgSet(rows, kCfgRowCount, "General", "SkipLauncher", "%d", c.skip_launcher ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "GamepadMap", "GamepadDeadzone", "%d", c.gamepad_deadzone);
  CfgSet(rows, kCfgRowCount, "Netplay", "PlayerName", "%s", c.player_name);
  CfgSet(rows, kCfgRowCount, "Graphics", "FrameBlend", "%d", c.frame_blend ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "Graphics", "VSync", "%s", c.vsync == 2 ? "adaptive" : c.vsync ? "1" : "0");
  CfgSet(rows, kCfgRowCount, "Graphics", "Renderer", "%s", c.renderer[0] ? c.renderer : "auto");
  CfgSet(rows, kCfgRowCount, "General", "RunAhead", "%d", c.run_ahead);
  CfgSet(rows, kCfgRowCount, "Sound", "Volume", "%d", c.volume);
  CfgSet(rows, kCfgRowCount, "Controller", "SourceP1", "%d", c.player_source[0]);
  CfgSet(rows, kCfgRowCount, "Controller", "SourceP2", "%d", c.player_source[1]);
  for (int seat = 2; seat < 8; seat++) {
    char key[32];
    std::snprintf(key, sizeof key, "EnableGamepad%d", seat + 1);
    CfgSet(rows, kCfgRowCount, "GamepadMap", key, "%s", bool_text(c.enable_gamepad[seat]));
    std::snprintf(key, sizeof key, "SourceP%d", seat + 1);
    CfgSet(rows, kCfgRowCount, "Controller", key, "%d", c.player_source[seat]);
    bool managed = seat < ConfigPadSeats();
    rows[21 + (seat - 2) * 2].done = !managed;
    rows[22 + (seat - 2) * 2].done = !managed;
  }
  CfgSet(rows, kCfgRowCount, "Rewind", "Enabled", "%d", c.rewind_enabled ? 1 : 0);
  CfgSet(rows, kCfgRowCount, "Rewind", "Depth", "%d", c.rewind_depth);
  CfgSet(rows, kCfgRowCount, "Rewind", "Interval", "%d", c.rewind_interval);
  for (int i = 33; i <= 35; i++) rows[i].done = !ConfigRewindKeysEnabled();
  CfgSet(rows, kCfgRowCount, "KeyMap", "VolumeUp", "Keypad +");
  CfgSet(rows, kCfgRowCount, "KeyMap", "VolumeDown", "Keypad -");
  rows[36].done = rows[37].done = !ConfigKeyMapMigrated();
}

// The output text; the growth failure of a std::string ends the program like any other.
struct CfgBuf {
  std::string text;
  const char *eol;
};

static void CfgBuf_EmitKV(CfgBuf *out, const CfgRow &row, const char *eol) {
  out->text += row.key;
  out->text += " = ";
  out->text += row.value;
  out->text += eol;
}

// When the output so far ends without a line end, give it one (a last line that had none).
static void end_open_line(CfgBuf *out) {
  if (!out->text.empty() && out->text.back() != '\n') out->text += out->eol;
}

static bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The key of a line: blanks, an optional "#" with its blanks, then key, blanks, "=".
// Returns whether the line names `key`; *commented tells whether it was behind "#";
// *value gets the active line's value text (trimmed) when given.
static bool line_names_key(const std::string &line, const char *key, bool *commented, std::string *value) {
  size_t i = 0;
  while (i < line.size() && is_blank(line[i])) i++;
  *commented = false;
  if (i < line.size() && line[i] == '#') {
    *commented = true;
    i++;
    while (i < line.size() && is_blank(line[i])) i++;
  }
  size_t n = std::strlen(key);
  if (line.size() - i < n || strncasecmp(line.c_str() + i, key, n) != 0) return false;
  i += n;
  while (i < line.size() && is_blank(line[i])) i++;
  if (i >= line.size() || line[i] != '=') return false;
  if (value) {
    size_t a = i + 1, b = line.size();
    while (a < b && is_blank(line[a])) a++;
    while (b > a && (is_blank(line[b - 1]) || line[b - 1] == '\r')) b--;
    *value = line.substr(a, b - a);
  }
  return true;
}

// The "#" comment at the end of a value text, or empty.
static std::string inline_comment(const std::string &value) {
  size_t hash = value.find('#');
  return hash == std::string::npos ? std::string() : value.substr(hash);
}

// Whether the line's value text (with its comment) reads as the row's value. A value
// longer than the setting holds counts as unchanged while the setting holds its
// start: it was cut on reading, and the file keeps it whole.
static bool value_unchanged(const CfgRow &row, const std::string &text) {
  std::string value = text.substr(0, text.find('#'));
  while (!value.empty() && is_blank(value.back())) value.pop_back();
  size_t held = row.held ? row.held : sizeof row.value - 1;
  size_t n = std::strlen(row.value);
  if (value.size() > held && n == held) return value.compare(0, n, row.value) == 0;
  return value == row.value;
}

static bool is_header(const std::string &line, std::string *name) {
  size_t i = 0;
  while (i < line.size() && is_blank(line[i])) i++;
  if (i >= line.size() || line[i] != '[') return false;
  size_t end = line.find(']', i + 1);
  *name = line.substr(i + 1, (end == std::string::npos ? line.size() : end) - (i + 1)).substr(0, 63);
  return true;
}

static bool is_msu1_line(const std::string &line) {
  bool commented;
  return line_names_key(line, "Msu1Enabled", &commented, nullptr) ||
         line_names_key(line, "Msu1Dir", &commented, nullptr);
}

// Reads the whole file. False when it exists but cannot be read in full.
static bool read_existing(const char *path, std::string *text, bool *exists) {
  *exists = false;
  FILE *f = std::fopen(path, "rb");
  if (!f) return errno == ENOENT;
  *exists = true;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text->append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

static std::vector<std::string> split_lines(const std::string &text, bool *last_open) {
  std::vector<std::string> lines;
  size_t start = 0;
  *last_open = false;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(text.substr(start));
      *last_open = true;
      break;
    }
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool WriteConfigFile(const char *path) {
  if (!path) path = "config.ini";
  CfgRow rows[kCfgRowCount];
  fill_rows(rows);
  std::string old;
  bool exists;
  if (!read_existing(path, &old, &exists)) {
    std::fprintf(stderr, "Warning: unable to read config file %s; it was not rewritten\n", path);
    return false;
  }
  bool last_open;
  std::vector<std::string> lines = split_lines(old, &last_open);
  CfgBuf out;
  out.eol = (!lines.empty() && !lines[0].empty() && lines[0].back() == '\r') ? "\r\n" : "\n";

  // Rows whose key stands active (not commented) somewhere in its section: those lines
  // are the ones replaced; a commented line is made active only when there is none.
  bool active_seen[kCfgRowCount] = {};
  std::string section;
  for (const std::string &line : lines) {
    std::string name;
    if (is_header(line, &name)) {
      section = name;
      continue;
    }
    for (int r = 0; r < kCfgRowCount; r++) {
      bool commented;
      if (StringEqualsNoCase(rows[r].section, section.c_str()) &&
          line_names_key(line, rows[r].key, &commented, nullptr) && !commented)
        active_seen[r] = true;
    }
  }

  auto flush_section = [&](const std::string &sec) {
    for (int r = 0; r < kCfgRowCount; r++) {
      if (rows[r].done || !StringEqualsNoCase(rows[r].section, sec.c_str())) continue;
      end_open_line(&out);
      CfgBuf_EmitKV(&out, rows[r], out.eol);
      rows[r].done = true;
    }
  };

  bool placed[kCfgRowCount] = {};
  section.clear();
  for (size_t li = 0; li < lines.size(); li++) {
    const std::string &line = lines[li];
    bool final_open = last_open && li + 1 == lines.size();
    bool cr = !line.empty() && line.back() == '\r';
    const char *eol = final_open ? "" : cr ? "\r\n" : "\n";
    std::string name;
    if (is_header(line, &name)) {
      flush_section(section);
      section = name;
      end_open_line(&out);
      out.text += line.substr(0, cr ? line.size() - 1 : line.size());
      out.text += eol;
      continue;
    }
    bool replaced = false;
    for (int r = 0; r < kCfgRowCount && !section.empty(); r++) {
      if (!StringEqualsNoCase(rows[r].section, section.c_str())) continue;
      bool commented;
      std::string value;
      if (!line_names_key(line, rows[r].key, &commented, &value)) continue;
      if (commented ? (active_seen[r] || rows[r].done) : (rows[r].done && !placed[r])) continue;
      end_open_line(&out);
      std::string comment = inline_comment(value);
      if (!commented && value_unchanged(rows[r], value)) {
        out.text += line.substr(0, cr ? line.size() - 1 : line.size());  // already right: keep it as written
        out.text += eol;
      } else if (!commented && !comment.empty()) {
        CfgBuf_EmitKV(&out, rows[r], "");
        out.text += " " + comment;  // the user's note on the line stays with it
        out.text += eol;
      } else {
        CfgBuf_EmitKV(&out, rows[r], eol);
      }
      rows[r].done = placed[r] = true;
      replaced = true;
      break;
    }
    if (replaced) continue;
    if (StringEqualsNoCase(section.c_str(), "Sound") && is_msu1_line(line)) continue;
    end_open_line(&out);
    out.text += line.substr(0, cr ? line.size() - 1 : line.size());
    out.text += eol;
  }
  flush_section(section);
  for (int r = 0; r < kCfgRowCount; r++) {
    if (rows[r].done) continue;
    end_open_line(&out);
    out.text += out.eol;
    out.text += "[";
    out.text += rows[r].section;
    out.text += "]";
    out.text += out.eol;
    flush_section(rows[r].section);
  }
  if (exists && out.text == old) return true;  // nothing to change
  if (!safe_file_replace(path, out.text.data(), out.text.size())) {
    std::fprintf(stderr, "Warning: unable to write config file %s\n", path);
    return false;
  }
  return true;
}

// ---- Section reloads ----------------------------------------------------------

static void reload_from(const char *path, const char *header, int section, bool skip_pad_basics) {
  char *text = ReadWholeFile(path, nullptr);
  if (!text) return;
  bool inside = false;
  char *cursor = text;
  while (cursor) {
    char *line = NextLineStripComments(&cursor);
    if (line[0] == '[') {
      inside = StringEqualsNoCase(line, header);
      continue;
    }
    if (!inside || !std::strchr(line, '=')) continue;
    char *value = SplitKeyValue(line);
    if (skip_pad_basics && (StringEqualsNoCase(line, "EnableGamepad1") || StringEqualsNoCase(line, "EnableGamepad2") ||
                            StringEqualsNoCase(line, "GamepadDeadzone")))
      continue;
    HandleIniConfig(section, line, value);
  }
  std::free(text);
}

void ReloadSection(const char *path, const char *header, int section, bool skip_pad_basics) {
  reload_from(path ? path : "config.ini", header, section, skip_pad_basics);
  reload_from("config.local.ini", header, section, skip_pad_basics);
}

void ConfigReloadKeyMap(const char *path) {
  KeyMapClear();
  ReloadSection(path, "[KeyMap]", kCfgKeyMap, false);
  KeyMapAddDefaults();
}

void ConfigReloadGamepadMap(const char *path) {
  GamepadMapClear();
  ReloadSection(path, "[GamepadMap]", kCfgGamepadMap, true);
  AddDefaultGamepadControls();
}
