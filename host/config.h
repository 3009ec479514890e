// The host's settings: the HostConfig record g_config, filled at start-up from
// config.ini (or the --config file) and then config.local.ini, which overrides only
// the settings it names. Parses the ini dialect (sections, key = value lines, "#"
// comments, include lines), hands [KeyMap] and the bindings of [GamepadMap] to the
// key map, and offers HostGetenv for the host's environment switches. The writer
// and section reloads are in config_writer.h.
#pragma once

#include <cstdint>

struct HostConfig {
  int32_t window_width, window_height;  // 0 x 0 = "Auto"
  uint8_t new_renderer;
  uint8_t ignore_aspect_ratio;
  uint8_t display_aspect;  // 0 = 4:3, 1 = 8:7, 2 = 1:1
  uint8_t fullscreen;      // 0 windowed, 1 desktop fullscreen, 2 with mode change
  uint8_t window_scale;
  uint8_t enable_audio;
  uint8_t linear_filtering;
  uint8_t output_method;  // 0 SDL renderer, 1 SDL software renderer, 2 OpenGL
  uint16_t audio_freq;
  uint8_t audio_channels;
  uint16_t audio_samples;
  uint8_t autosave;
  uint8_t no_sprite_limits;
  uint8_t widescreen;
  uint8_t display_perf_in_title;
  uint8_t disable_frame_delay;
  uint8_t skip_launcher;
  uint8_t expose_coverage_mod;
  int32_t coverage_capture;  // -1 not given, 0 off, 1 on
  char player_name[64];
  char rewind_gesture[64];
  char launcher_gesture[64];
  uint8_t frame_blend;
  uint8_t vsync;  // 0 off, 1 on, 2 adaptive
  uint8_t rewind_enabled;
  int32_t rewind_depth;
  int32_t rewind_interval;
  int32_t run_ahead;
  char renderer[32];
  int32_t volume;  // 0..100
  uint8_t enable_snes9x_oracle;
  char *config_text;   // text of the file read last, kept for the life of the process
  const char *shader;  // points into a kept file text; null when empty
  uint8_t enable_gamepad[8];
  int32_t player_source[8];  // 0 none, 1 keyboard, 2 gamepad
  int32_t gamepad_deadzone;
  uint8_t keyboard_pads_bound;  // bit 0: player 1's first pad command has a key, bit 1: player 2's
};

extern HostConfig g_config;

// Section numbers of the reader.
enum : int {
  kCfgKeyMap = 0,
  kCfgGraphics = 1,
  kCfgSound = 2,
  kCfgGeneral = 3,
  kCfgFeatures = 4,
  kCfgGamepadMap = 5,
  kCfgNetplay = 6,
  kCfgController = 7,
  kCfgControllerProfile = 8,
  kCfgVideo = 9,
  kCfgRewind = 10,
  kCfgDiagnostics = 11,
};

// Reads a configuration file (null means "config.ini"). The first read of the
// process sets the defaults; later reads (config.local.ini) change only what they
// name. Then the default keys of commands no file named and the default gamepad
// controls are added.
void ParseConfigFile(const char *path);
// One file at an include depth (0..11); false only when the file cannot be read.
bool ParseOneConfigFile(const char *path, int depth);
// Applies one key of a section; false when it cannot be parsed.
bool HandleIniConfig(int section, const char *key, const char *value);

// "HALYARD_<name>", then "<prefix>_<name>" when the game has an environment prefix;
// empty counts as unset. Null when neither is set.
const char *HostGetenv(const char *name);
void ConfigSetEnvPrefix(const char *prefix);

void ConfigSetPadSeats(int n);  // clamped to 2..8
int ConfigPadSeats();
bool ConfigHasPlayerSource(int player);
void ConfigEnableRewindKeys();
bool ConfigRewindKeysEnabled();
bool ConfigDeadzoneMigrated();

// The built-in config.ini text, in the state-menu key layout when asked.
const char *ConfigDefaultText(bool state_menu_keys);
extern const char kDefaultConfigIniContent[];
// Creates path with the text when no file exists there; an existing file, readable
// or not, is never touched. True when it wrote the file.
bool ConfigWriteDefaultFile(const char *path, const char *text);

// Tests: back to the zero record of process start (and empty binding tables).
void config_reset_for_test();
