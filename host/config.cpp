// The configuration reader (see config.h): defaults, the ini dialect with includes,
// the keys of each section, HostGetenv and the built-in default text.
#include "host/config.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/safe_file.h"
#include "base/text_util.h"
#include "host/keymap.h"

HostConfig g_config;

static bool s_defaults_set;  // the first read of the process has set the defaults
static bool s_player_src_seen[8];
static int s_pad_seats = 2;
static bool s_rewind_keys;
static bool s_deadzone_migrated;
static char s_env_prefix[32];
// Every file text read: values such as the shader path point into them for the life of the process.
static std::vector<char *> s_kept_texts;

void ConfigSetPadSeats(int n) { s_pad_seats = n < 2 ? 2 : n > 8 ? 8 : n; }
int ConfigPadSeats() { return s_pad_seats; }
bool ConfigHasPlayerSource(int player) { return player >= 0 && player < 8 && s_player_src_seen[player]; }
void ConfigEnableRewindKeys() { s_rewind_keys = true; }
bool ConfigRewindKeysEnabled() { return s_rewind_keys; }
bool ConfigDeadzoneMigrated() { return s_deadzone_migrated; }

void ConfigSetEnvPrefix(const char *prefix) {
  std::snprintf(s_env_prefix, sizeof s_env_prefix, "%s", prefix ? prefix : "");
}

const char *HostGetenv(const char *name) {
  char var[96];
  std::snprintf(var, sizeof var, "HALYARD_%s", name);
  const char *v = std::getenv(var);
  if (v && *v) return v;
  if (s_env_prefix[0]) {
    std::snprintf(var, sizeof var, "%s_%s", s_env_prefix, name);
    v = std::getenv(var);
    if (v && *v) return v;
  }
  return nullptr;
}

static void set_defaults() {
  HostConfig &c = g_config;
  c.display_aspect = 0;
  c.enable_audio = 1;
  c.audio_freq = 32040;
  c.audio_channels = 2;
  c.audio_samples = 512;
  c.skip_launcher = 0;
  c.coverage_capture = -1;
  c.vsync = 1;
  c.rewind_enabled = 1;
  c.rewind_depth = 60;
  c.rewind_interval = 6;
  c.volume = 100;
  c.enable_snes9x_oracle = 1;
  static const uint8_t kPads[8] = {1, 1, 0, 0, 0, 0, 0, 0};
  std::memcpy(c.enable_gamepad, kPads, sizeof kPads);
  static const int32_t kSources[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  std::memcpy(c.player_source, kSources, sizeof kSources);
  c.gamepad_deadzone = 3277;
  std::memset(s_player_src_seen, 0, sizeof s_player_src_seen);
}

void config_reset_for_test() {
  for (char *text : s_kept_texts) std::free(text);
  s_kept_texts.clear();
  std::memset(&g_config, 0, sizeof g_config);
  s_defaults_set = false;
  std::memset(s_player_src_seen, 0, sizeof s_player_src_seen);
  s_pad_seats = 2;
  s_rewind_keys = false;
  s_deadzone_migrated = false;
  s_env_prefix[0] = '\0';
  keymap_reset_for_test();
}

// ---- Value forms ------------------------------------------------------------

static int32_t parse_int(const char *v) {
  long r = std::strtol(v, nullptr, 10);
  if (r > INT32_MAX) r = INT32_MAX;
  if (r < INT32_MIN) r = INT32_MIN;
  return (int32_t)r;
}

static bool parse_bool_u8(const char *v, uint8_t *field) {
  bool b;
  if (!ParseBool(v, &b)) return false;
  *field = b ? 1 : 0;
  return true;
}

static void copy_text(char *field, size_t size, const char *v) { std::snprintf(field, size, "%s", v); }

static bool parse_vsync(const char *v) {
  if (StringEqualsNoCase(v, "adaptive") || std::strcmp(v, "2") == 0) {
    g_config.vsync = 2;
    return true;
  }
  return parse_bool_u8(v, &g_config.vsync);
}

static bool parse_window_size(const char *v) {
  if (StringEqualsNoCase(v, "Auto")) {
    g_config.window_width = g_config.window_height = 0;
    return true;
  }
  g_config.window_width = parse_int(v);
  const char *x = std::strchr(v, 'x');
  if (!x) return false;
  g_config.window_height = parse_int(x + 1);
  return true;
}

static bool parse_display_aspect(const char *v) {
  static const struct {
    const char *name;
    uint8_t value;
  } kAspects[] = {{"4:3", 0}, {"CRT", 0}, {"0", 0},           {"8:7", 1}, {"SquarePixels", 1},
                  {"1", 1},   {"1:1", 2}, {"SquareFrame", 2}, {"2", 2}};
  for (const auto &a : kAspects) {
    if (StringEqualsNoCase(v, a.name)) {
      g_config.display_aspect = a.value;
      return true;
    }
  }
  return false;
}

// "<prefix><digit 1-8>" with nothing after it: the player index 0..7, else -1.
static int numbered_key(const char *key, const char *prefix) {
  const char *rest = StringStartsWithNoCase(key, prefix);
  if (!rest || rest[0] < '1' || rest[0] > '8' || rest[1]) return -1;
  return rest[0] - '1';
}

// ---- Keys per section -------------------------------------------------------

static bool handle_graphics(const char *key, const char *v) {
  HostConfig &c = g_config;
  struct BoolKey {
    const char *name;
    uint8_t *field;
  } bools[] = {{"FrameBlend", &c.frame_blend},
               {"NewRenderer", &c.new_renderer},
               {"IgnoreAspectRatio", &c.ignore_aspect_ratio},
               {"LinearFiltering", &c.linear_filtering},
               {"NoSpriteLimits", &c.no_sprite_limits},
               {"Widescreen", &c.widescreen}};
  for (const BoolKey &b : bools)
    if (StringEqualsNoCase(key, b.name)) return parse_bool_u8(v, b.field);
  if (StringEqualsNoCase(key, "VSync")) return parse_vsync(v);
  if (StringEqualsNoCase(key, "Renderer")) {
    copy_text(c.renderer, sizeof c.renderer, v);
    return true;
  }
  if (StringEqualsNoCase(key, "WindowSize")) return parse_window_size(v);
  if (StringEqualsNoCase(key, "DisplayAspect")) return parse_display_aspect(v);
  if (StringEqualsNoCase(key, "Fullscreen")) {
    c.fullscreen = (uint8_t)parse_int(v);
    return true;
  }
  if (StringEqualsNoCase(key, "WindowScale")) {
    c.window_scale = (uint8_t)parse_int(v);
    return true;
  }
  if (StringEqualsNoCase(key, "OutputMethod")) {
    c.output_method = StringEqualsNoCase(v, "SDL-Software") ? 1 : StringEqualsNoCase(v, "OpenGL") ? 2 : 0;
    return true;
  }
  if (StringEqualsNoCase(key, "Shader")) {
    c.shader = *v ? v : nullptr;  // the value lives in the kept file text
    return true;
  }
  return false;
}

static bool handle_sound(const char *key, const char *v) {
  HostConfig &c = g_config;
  if (StringEqualsNoCase(key, "Volume")) {
    int32_t n = parse_int(v);
    c.volume = n < 0 ? 0 : n > 100 ? 100 : n;
    return true;
  }
  if (StringEqualsNoCase(key, "EnableAudio")) return parse_bool_u8(v, &c.enable_audio);
  if (StringEqualsNoCase(key, "AudioFreq")) {
    c.audio_freq = (uint16_t)parse_int(v);
    return true;
  }
  if (StringEqualsNoCase(key, "AudioChannels")) {
    c.audio_channels = (uint8_t)parse_int(v);
    return true;
  }
  if (StringEqualsNoCase(key, "AudioSamples")) {
    c.audio_samples = (uint16_t)parse_int(v);
    return true;
  }
  return false;
}

static bool handle_general(const char *key, const char *v) {
  HostConfig &c = g_config;
  if (StringEqualsNoCase(key, "RunAhead")) {
    c.run_ahead = parse_int(v);
    return true;
  }
  if (StringEqualsNoCase(key, "Autosave")) {
    c.autosave = parse_int(v) != 0;
    return true;
  }
  struct BoolKey {
    const char *name;
    uint8_t *field;
  } bools[] = {{"DisplayPerfInTitle", &c.display_perf_in_title},
               {"DisableFrameDelay", &c.disable_frame_delay},
               {"EnableSnes9xOracle", &c.enable_snes9x_oracle},
               {"SkipLauncher", &c.skip_launcher}};
  for (const BoolKey &b : bools)
    if (StringEqualsNoCase(key, b.name)) return parse_bool_u8(v, b.field);
  return false;
}

static bool handle_gamepad_map(const char *key, const char *v) {
  int pad = numbered_key(key, "EnableGamepad");
  if (pad >= 0) return parse_bool_u8(v, &g_config.enable_gamepad[pad]);
  if (StringEqualsNoCase(key, "GamepadDeadzone")) {
    int32_t n = parse_int(v);
    if (n == 10000) {  // the former default
      n = 3277;
      s_deadzone_migrated = true;
    }
    g_config.gamepad_deadzone = n;
    return true;
  }
  return GamepadMapHandleIni(key, v);
}

static bool handle_controller(const char *key, const char *v) {
  HostConfig &c = g_config;
  if (StringEqualsNoCase(key, "RewindGesture")) {
    copy_text(c.rewind_gesture, sizeof c.rewind_gesture, v);
    return true;
  }
  if (StringEqualsNoCase(key, "LauncherGesture")) {
    copy_text(c.launcher_gesture, sizeof c.launcher_gesture, v);
    return true;
  }
  int player = numbered_key(key, "SourceP");
  if (player >= 0) {
    int32_t n = parse_int(v);
    if (n < 0 || n > 2) return false;
    c.player_source[player] = n;
    s_player_src_seen[player] = true;
  }
  return true;  // unknown keys are the launcher's and are accepted
}

static bool handle_video(const char *key, const char *v) {
  HostConfig &c = g_config;
  if (StringEqualsNoCase(key, "FrameBlend")) return parse_bool_u8(v, &c.frame_blend);
  if (StringEqualsNoCase(key, "LinearFilter")) return parse_bool_u8(v, &c.linear_filtering);
  if (StringEqualsNoCase(key, "Vsync")) return parse_vsync(v);
  if (StringEqualsNoCase(key, "Renderer")) {
    copy_text(c.renderer, sizeof c.renderer, v);
    return true;
  }
  if (StringEqualsNoCase(key, "RunAhead")) c.run_ahead = parse_int(v);
  return true;
}

static bool handle_rewind(const char *key, const char *v) {
  HostConfig &c = g_config;
  if (StringEqualsNoCase(key, "Enabled")) return parse_bool_u8(v, &c.rewind_enabled);
  if (StringEqualsNoCase(key, "Depth")) c.rewind_depth = parse_int(v);
  if (StringEqualsNoCase(key, "Interval")) c.rewind_interval = parse_int(v);
  return true;
}

static bool handle_diagnostics(const char *key, const char *v) {
  HostConfig &c = g_config;
  bool b;
  if (!ParseBool(v, &b)) return false;
  if (StringEqualsNoCase(key, "ExposeCoverageMod")) {
    c.expose_coverage_mod = b;
    return true;
  }
  if (StringEqualsNoCase(key, "CoverageCapture")) {
    c.coverage_capture = b;
    return true;
  }
  return false;
}

bool HandleIniConfig(int section, const char *key, const char *value) {
  const char *v = value ? value : "";
  switch (section) {
    case kCfgKeyMap: return KeyMapHandleIni(key, v);
    case kCfgGraphics: return handle_graphics(key, v);
    case kCfgSound: return handle_sound(key, v);
    case kCfgGeneral: return handle_general(key, v);
    case kCfgFeatures: return false;
    case kCfgGamepadMap: return handle_gamepad_map(key, v);
    case kCfgNetplay:
      if (!StringEqualsNoCase(key, "PlayerName")) return false;
      copy_text(g_config.player_name, sizeof g_config.player_name, v);
      return true;
    case kCfgController: return handle_controller(key, v);
    case kCfgControllerProfile: return true;
    case kCfgVideo: return handle_video(key, v);
    case kCfgRewind: return handle_rewind(key, v);
    case kCfgDiagnostics: return handle_diagnostics(key, v);
    default: return false;
  }
}

// ---- Files ------------------------------------------------------------------

static int section_number(const char *line) {
  static const struct {
    const char *header;
    int number;
  } kSections[] = {{"[KeyMap]", kCfgKeyMap},   {"[Graphics]", kCfgGraphics},     {"[Sound]", kCfgSound},
                   {"[General]", kCfgGeneral}, {"[Features]", kCfgFeatures},     {"[GamepadMap]", kCfgGamepadMap},
                   {"[Netplay]", kCfgNetplay}, {"[Controller]", kCfgController}, {"[Video]", kCfgVideo},
                   {"[Emulation]", kCfgVideo}, {"[Rewind]", kCfgRewind},         {"[Diagnostics]", kCfgDiagnostics}};
  for (const auto &s : kSections)
    if (StringEqualsNoCase(line, s.header)) return s.number;
  if (StringStartsWithNoCase(line, "[Controller.")) return kCfgControllerProfile;
  return -1;
}

constexpr int kMaxIncludeDepth = 11;
constexpr int kNoSection = -2;  // before the first header
constexpr int kBadSection = -1;

bool ParseOneConfigFile(const char *path, int depth) {
  char *text = ReadWholeFile(path, nullptr);
  if (!text) return false;
  s_kept_texts.push_back(text);
  g_config.config_text = text;
  int section = kNoSection;
  int line_no = 0;
  char *cursor = text;
  while (cursor) {
    char *line = NextLineStripComments(&cursor);
    line_no++;
    if (!*line) continue;
    if (line[0] == '[') {
      section = section_number(line);
      if (section == kBadSection) std::fprintf(stderr, "%s:%d: Invalid .ini section %s\n", path, line_no, line);
      continue;
    }
    if (const char *rest = SkipPrefix(line, "!include ")) {
      char *name_cursor = (char *)rest;
      char *name = NextPossiblyQuotedString(&name_cursor);
      char *included = ReplaceFilenameWithNewPath(path, name);
      if (depth >= kMaxIncludeDepth || !ParseOneConfigFile(included, depth + 1))
        std::fprintf(stderr, "Warning: Unable to read %s\n", included);
      std::free(included);
      continue;
    }
    if (section == kNoSection) {
      std::fprintf(stderr, "%s:%d: Expecting [section]\n", path, line_no);
      continue;
    }
    char *value = SplitKeyValue(line);
    if (!value) {
      std::fprintf(stderr, "%s:%d: Expecting 'key=value'\n", path, line_no);
      continue;
    }
    if (section == kBadSection) continue;
    if (!HandleIniConfig(section, line, value)) std::fprintf(stderr, "%s:%d: Can't parse '%s'\n", path, line_no, line);
  }
  return true;
}

void ParseConfigFile(const char *path) {
  if (!path) path = "config.ini";
  if (!s_defaults_set) {
    set_defaults();
    s_defaults_set = true;
  }
  if (!ParseOneConfigFile(path, 0)) std::fprintf(stderr, "Warning: Unable to read config file %s\n", path);
  KeyMapAddDefaults();
  AddDefaultGamepadControls();
}

// ---- Built-in text ----------------------------------------------------------

const char kDefaultConfigIniContent[] =
    "[General]\n"
    "# Automatically save state on quit and reload on start\n"
    "Autosave = 0\n"
    "\n"
    "# Disable the SDL_Delay that happens each frame (slightly better\n"
    "# perf if your display is set to exactly 60hz)\n"
    "DisableFrameDelay = 0\n"
    "\n"
    "[Graphics]\n"
    "# Window size (Auto or WidthxHeight)\n"
    "WindowSize = Auto\n"
    "\n"
    "# Fullscreen mode (0=windowed, 1=desktop fullscreen, 2=fullscreen w/mode change)\n"
    "Fullscreen = 0\n"
    "\n"
    "# Window scale (1=100%, 2=200%, 3=300%, etc.)\n"
    "WindowScale = 3\n"
    "\n"
    "# Use the optimized SNES PPU implementation\n"
    "NewRenderer = 1\n"
    "\n"
    "# Don't keep the aspect ratio\n"
    "IgnoreAspectRatio = 0\n"
    "\n"
    "# Remove the sprite limits per scan line\n"
    "NoSpriteLimits = 1\n"
    "\n"
    "[Sound]\n"
    "EnableAudio = 1\n"
    "# 0..100; VolumeUp / VolumeDown move it in 5% steps and show a bar.\n"
    "Volume = 100\n"
    "AudioFreq = 32000\n"
    "AudioChannels = 2\n"
    "AudioSamples = 512\n"
    "\n"
    "[KeyMap]\n"
    "# This section is for system-level shortcuts (save/load state,\n"
    "# fullscreen, pause, etc.). The 12 SNES controller buttons live\n"
    "# in keybinds.ini next to the executable.\n"
    "Fullscreen = Alt+Return\n"
    "Reset = Ctrl+r\n"
    "Pause = Shift+p\n"
    "PauseDimmed = p\n"
    "Turbo = Tab\n"
    "WindowBigger = Ctrl+Up\n"
    "WindowSmaller = Ctrl+Down\n"
    "VolumeUp = Keypad +\n"
    "VolumeDown = Keypad -\n"
    "DisplayPerf = f\n"
    "ToggleRenderer = r\n"
    "SaveStateMenu = F11\n"
    "Rewind = F12\n"
    "Load =      F1,     F2,     F3,     F4,     F5,     F6,     F7,     F8,     F9,     F10\n"
    "Save = Shift+F1,Shift+F2,Shift+F3,Shift+F4,Shift+F5,Shift+F6,Shift+F7,Shift+F8,Shift+F9,Shift+F10\n"
    "\n"
    "[GamepadMap]\n"
    "# Enable each player's gamepad slot. SDL_GameController-compatible\n"
    "# controllers (Xbox, PlayStation, Switch Pro, etc.) auto-detect\n"
    "# when plugged in. Set to false to force keyboard-only.\n"
    "EnableGamepad1 = true\n"
    "EnableGamepad2 = true\n"
    "\n"
    "# Default Xbox-layout mapping. Order matches kKeys_Controls:\n"
    "#   Up, Down, Left, Right, Select, Start, A, B, X, Y, L, R\n"
    "# Edit + restart to rebind. Shoulder = L1/Lb (top), trigger = L2.\n"
    "Controls =   DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A, Y, X, Lb, Rb\n"
    "ControlsP2 = DpadUp, DpadDown, DpadLeft, DpadRight, Back, Start, B, A, Y, X, Lb, Rb\n";

// The state-menu layout: lines 51-53 (the menu, rewind and load keys) replaced.
constexpr size_t kStateMenuHead = 1164;
constexpr size_t kStateMenuTail = 1285;

const char *ConfigDefaultText(bool state_menu_keys) {
  static char s_text[2112];
  if (!state_menu_keys) return kDefaultConfigIniContent;
  std::snprintf(s_text, sizeof s_text, "%.*s%s%s", (int)kStateMenuHead, kDefaultConfigIniContent,
                "SaveStateMenu = F7\nRewind = F8\nLoad = F1,F2,F3,F4,F5,F6,F11,F12,F9,F10\n",
                kDefaultConfigIniContent + kStateMenuTail);
  return s_text;
}

bool ConfigWriteDefaultFile(const char *path, const char *text) {
  struct stat st;
  if (!path || !text || stat(path, &st) == 0 || errno != ENOENT) return false;
  return safe_file_replace(path, text, std::strlen(text));
}
