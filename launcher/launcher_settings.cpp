// The launcher's config.ini rows (see launcher_settings.h). One table, kSettings, binds
// each row to a section, key, settings field, gate flag of the descriptor, value type
// and range; the reader and the writer walk it.
#include "launcher/launcher_settings.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "launcher/launcher_ini.h"

namespace {

enum SettingType { kInt = 0, kBool = 1, kText = 2, kOutputMethod = 3, kVsync = 4, kAspect = 5 };

struct SettingRow {
  const char *section;
  const char *key;
  size_t offset;
  size_t size;
  int32_t LauncherGameDesc::*gate;  // null: always
  int type;
  int32_t min, max;
};

#define KRV_FIELD(f) offsetof(LauncherSettings, f), sizeof(((LauncherSettings *)nullptr)->f)
#define KRV_ELEM(f, i)                                                               \
  offsetof(LauncherSettings, f) + (i) * sizeof(((LauncherSettings *)nullptr)->f[0]), \
      sizeof(((LauncherSettings *)nullptr)->f[0])

const SettingRow kSettings[] = {
    {"Graphics", "WindowScale", KRV_FIELD(window_scale), nullptr, kInt, 1, 8},
    {"Graphics", "Fullscreen", KRV_FIELD(fullscreen), nullptr, kInt, 0, 2},
    {"Graphics", "IgnoreAspectRatio", KRV_FIELD(ignore_aspect_ratio), nullptr, kBool, 0, 1},
    {"Graphics", "LinearFiltering", KRV_FIELD(linear_filtering), nullptr, kBool, 0, 1},
    {"Graphics", "OutputMethod", KRV_FIELD(output_method), nullptr, kOutputMethod, 0, 2},
    {"Graphics", "Shader", KRV_FIELD(shader_path), &LauncherGameDesc::shader_offered, kText, 0, 0},
    {"Graphics", "DisplayAspect", KRV_FIELD(display_aspect), &LauncherGameDesc::display_aspect_offered, kAspect, 0, 2},
    {"Graphics", "FrameBlend", KRV_FIELD(frame_blend), &LauncherGameDesc::frame_blend_offered, kBool, 0, 1},
    {"Graphics", "VSync", KRV_FIELD(vsync), &LauncherGameDesc::vsync_offered, kVsync, 1, 3},
    {"Graphics", "Renderer", KRV_FIELD(renderer_id), &LauncherGameDesc::renderer_offered, kText, 0, 0},
    {"Sound", "EnableAudio", KRV_FIELD(audio_enabled), nullptr, kBool, 0, 1},
    {"Sound", "AudioFreq", KRV_FIELD(audio_freq), nullptr, kInt, 8000, 96000},
    {"Sound", "Volume", KRV_FIELD(volume), nullptr, kInt, 0, 100},
    {"Sound", "Msu1Enabled", KRV_FIELD(msu1_enabled), &LauncherGameDesc::msu1_offered, kBool, 0, 1},
    {"Sound", "Msu1Dir", KRV_FIELD(msu1_dir), &LauncherGameDesc::msu1_offered, kText, 0, 0},
    {"General", "SkipLauncher", KRV_FIELD(skip_launcher), nullptr, kBool, 0, 1},
    {"General", "RunAhead", KRV_FIELD(run_ahead), &LauncherGameDesc::run_ahead_offered, kInt, 0, 4},
    {"Rewind", "Enabled", KRV_FIELD(rewind_enabled), &LauncherGameDesc::rewind_offered, kBool, 0, 1},
    {"Rewind", "Depth", KRV_FIELD(rewind_depth), &LauncherGameDesc::rewind_offered, kInt, 1, 600},
    {"Rewind", "Interval", KRV_FIELD(rewind_interval), &LauncherGameDesc::rewind_offered, kInt, 1, 60},
    {"Controller", "SourceP1", KRV_ELEM(source, 0), nullptr, kInt, 0, 2},
    {"Controller", "SourceP2", KRV_ELEM(source, 1), nullptr, kInt, 0, 2},
    {"GamepadMap", "Deadzone", KRV_ELEM(deadzone, 0), nullptr, kInt, 0, 100},
    {"GamepadMap", "DeadzoneP2", KRV_ELEM(deadzone, 1), nullptr, kInt, 0, 100},
    {"Controller", "GuidP1", KRV_ELEM(pad_guid, 0), nullptr, kText, 0, 0},
    {"Controller", "GuidP2", KRV_ELEM(pad_guid, 1), nullptr, kText, 0, 0},
};

#undef KRV_FIELD
#undef KRV_ELEM

const char *const kOutputMethodNames[] = {"SDL", "SDL-Software", "OpenGL"};
const char *const kAspectNames[] = {"4:3", "8:7", "1:1"};

bool eq_ci(const char *a, const char *b) {
  for (; *a && *b; a++, b++)
    if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b)) return false;
  return *a == *b;
}

char *trim(char *s) {
  while (std::isspace((unsigned char)*s)) s++;
  size_t n = std::strlen(s);
  while (n > 0 && std::isspace((unsigned char)s[n - 1])) s[--n] = 0;
  return s;
}

bool row_applies(const SettingRow &row, const LauncherGameDesc *desc) { return !row.gate || desc->*row.gate != 0; }

const char *config_path(const LauncherGameDesc *desc) {
  return desc->config_path && *desc->config_path ? desc->config_path : "config.ini";
}

bool parse_int(const char *text, int32_t min, int32_t max, int32_t *out) {
  errno = 0;
  char *end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (errno == ERANGE || end == text || *end || v < min || v > max) return false;
  *out = (int32_t)v;
  return true;
}

bool parse_value(const SettingRow &row, const char *v, int32_t *out) {
  switch (row.type) {
    case kBool:
      if (eq_ci(v, "true")) return *out = 1, true;
      if (eq_ci(v, "false")) return *out = 0, true;
      return parse_int(v, row.min, row.max, out);
    case kOutputMethod:
      for (int32_t i = 0; i < 3; i++)
        if (eq_ci(v, kOutputMethodNames[i])) return *out = i, true;
      return false;
    case kVsync:
      if (eq_ci(v, "adaptive")) return *out = 3, true;
      if (eq_ci(v, "0") || eq_ci(v, "false")) return *out = 2, true;
      if (eq_ci(v, "1") || eq_ci(v, "true")) return *out = 1, true;
      return false;
    case kAspect: {
      static const char *const kWords[3][3] = {
          {"4:3", "CRT", "0"}, {"8:7", "SquarePixels", "1"}, {"1:1", "SquareFrame", "2"}};
      for (int32_t i = 0; i < 3; i++)
        for (const char *w : kWords[i])
          if (eq_ci(v, w)) return *out = i, true;
      return false;
    }
    default: return parse_int(v, row.min, row.max, out);
  }
}

void apply_line(LauncherSettings *settings, const LauncherGameDesc *desc, const char *section, char *key, char *value) {
  for (const SettingRow &row : kSettings) {
    if (!eq_ci(row.section, section) || !eq_ci(row.key, key) || !row_applies(row, desc)) continue;
    char *field = (char *)settings + row.offset;
    if (row.type == kText) {
      size_t n = std::strlen(value);
      if (n < row.size) std::memcpy(field, value, n + 1);
      return;
    }
    value[std::strcspn(value, "#;")] = 0;
    int32_t v;
    if (parse_value(row, trim(value), &v)) std::memcpy(field, &v, sizeof v);
    return;
  }
}

// A file that cannot be opened leaves the settings as they are.
bool load_file(const char *path, LauncherSettings *settings, const LauncherGameDesc *desc) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  char buf[2048], section[64] = "";
  while (std::fgets(buf, sizeof buf, f)) {
    if (!std::strchr(buf, '\n') && !std::feof(f)) {  // too long: drop the whole physical line
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n') {
      }
      continue;
    }
    char *line = trim(buf);
    if (!*line || *line == '#' || *line == ';') continue;
    if (*line == '[') {
      char *close = std::strchr(line, ']');
      if (!close) {
        section[0] = 0;
        continue;
      }
      *close = 0;
      std::snprintf(section, sizeof section, "%s", trim(line + 1));
      continue;
    }
    char *eq = std::strchr(line, '=');
    if (!eq) continue;
    *eq = 0;
    apply_line(settings, desc, section, trim(line), trim(eq + 1));
  }
  std::fclose(f);
  return true;
}

// config.local.ini in the folder of the config.ini path.
std::string local_path(const char *path) {
  const char *slash = std::strrchr(path, '/');
  const char *back = std::strrchr(path, '\\');
  if (back && (!slash || back > slash)) slash = back;
  std::string dir = slash ? std::string(path, slash + 1 - path) : std::string();
  return dir + "config.local.ini";
}

}  // namespace

int launcher_settings_supported(const LauncherGameDesc *desc) {
  return desc && desc->system_name && eq_ci(desc->system_name, "SUPER NINTENDO") ? 1 : 0;
}

void launcher_settings_load(LauncherSettings *settings, const LauncherGameDesc *desc) {
  if (!settings || !launcher_settings_supported(desc)) return;
  const char *path = config_path(desc);
  load_file(path, settings, desc);
  // The host reads config.local.ini after config.ini and lets it win; so does the
  // launcher, or the settings it hands back would undo the local overrides.
  std::string local = local_path(path);
  if (local != path) load_file(local.c_str(), settings, desc);
}

void launcher_settings_save(const LauncherSettings *working, const LauncherSettings *initial,
                            const LauncherGameDesc *desc) {
  if (!working || !initial || !launcher_settings_supported(desc)) return;
  const char *path = config_path(desc);
  for (const SettingRow &row : kSettings) {
    if (!row_applies(row, desc)) continue;
    const char *now = (const char *)working + row.offset;
    const char *before = (const char *)initial + row.offset;
    if (row.type == kText) {
      if (!std::memchr(now, 0, row.size) || !std::memchr(before, 0, row.size)) continue;
      if (!std::strcmp(now, before) || std::strpbrk(now, "\r\n")) continue;
      launcher_ini_kv_write(path, row.section, row.key, now);
      continue;
    }
    int32_t v, old;
    std::memcpy(&v, now, sizeof v);
    std::memcpy(&old, before, sizeof old);
    if (v == old || v < row.min || v > row.max) continue;
    char text[16];
    const char *value = text;
    if (row.type == kOutputMethod)
      value = kOutputMethodNames[v];
    else if (row.type == kAspect)
      value = kAspectNames[v];
    else if (row.type == kVsync)
      value = v == 3 ? "adaptive" : v == 2 ? "0" : "1";
    else
      std::snprintf(text, sizeof text, "%d", (int)v);
    launcher_ini_kv_write(path, row.section, row.key, value);
  }
  for (int p = 0; p < 2; p++) {
    if (working->source[p] == initial->source[p]) continue;
    launcher_ini_kv_write(path, "GamepadMap", p ? "EnableGamepad2" : "EnableGamepad1",
                          working->source[p] == 2 ? "true" : "false");
  }
}
