// The title's record for the desktop host: names, expected ROM, frame geometry,
// feature flags and the hooks through which the generic host reaches the game. The
// game supplies one instance; the host keeps a pointer to it in g_game for the life
// of the process and never names the game otherwise.
#pragma once

#include <cstdint>

struct RtlGameInfo;
struct SnesRomRevision;
struct SpcPlayer;
struct LauncherGameDesc;
struct RecompLauncherCModProvider;

// What the host hands the after-frame hook after each simulated frame.
struct DesktopFrameTiming {
  uint32_t frame;
  double seconds_since_start;
  double seconds_since_input;
  int32_t audio_rate;  // 0 without audio
};

// A rectangle in output pixels (the destination of the picture).
struct DesktopRect {
  int32_t x, y, w, h;
};

struct DesktopGameDescriptor {
  const char *display_name;  // required
  const char *window_title;  // empty or null: "<display name> (Recompiled)"
  const char *launcher_title;
  const char *region;
  const char *default_rom_file;
  const char *rom_sha256;
  const char *rom_crc32;
  const char *variant_id;
  const char *version;     // null: "dev"
  const char *env_prefix;  // second prefix of HostGetenv; null: none
  const void *launcher_startup_data;
  const char *default_config;  // null: the built-in config.ini text
  RtlGameInfo *game_info;      // required
  int32_t player_count;        // used clamped to 2..8
  int32_t launcher_word_1, launcher_word_2;
  double simulation_hz;               // not above 0: 60.098811862
  int32_t frame_width, frame_height;  // below 1: 256 and 224
  int32_t wide_frames;                // the frame may be wider than 256
  int32_t state_menu_keys;            // F7 menu, F8 rewind key layout
  int32_t offers_display_aspect;
  int32_t offers_shader;
  SpcPlayer *(*sound_player_factory)();
  RecompLauncherCModProvider *(*mod_provider_factory)();
  void (*after_config)();
  void (*rom_loaded)(const uint8_t *bytes, uint32_t size);
  void (*after_state_load)();
  void (*before_frame)();
  void (*after_frame)(const DesktopFrameTiming *timing);
  int (*catch_up)();
  // Frame-size hook: may replace the frame size for the drawable's size.
  void (*prepare_frame)(int drawable_w, int drawable_h, int *frame_w, int *frame_h);
  void (*begin_frame)(uint32_t frame);
  void (*frame_captured)(uint32_t *pixels, uint32_t frame);
  // Non-zero: the hook presented the frame itself.
  int (*present_frame)(uint32_t *dst, int dst_pitch, const uint32_t *src, int width, int height, double alpha);
  double (*presentation_hz)(double display_hz);  // null or not above 0: the simulation rate
  int (*window_base_width)(int frame_width);     // null: (frame width * 5 + 2) / 4
  int (*window_base_height)();                   // null: 240
  void (*present_rect)(int frame_w, int frame_h, int window_w, int window_h, DesktopRect *rect);
  const char *const *aspect_names;
  int32_t aspect_count;
  const char *aspect_label;
  const char *aspect_help;
  const char *const *rom_sha1_list;
  int32_t rom_sha1_count;
  int32_t rewind_keys;
  int32_t ingame_launcher;
  void (*launcher_desc_hook)(LauncherGameDesc *desc);
  void (*shutdown)();
  const SnesRomRevision *revisions;
  int32_t revision_count;
  const char *identity_hint;
  void (*frame_exported)(uint32_t *pixels, uint32_t frame);
};

// The running title's record; null before the desktop main sets it.
extern const DesktopGameDescriptor *g_game;
