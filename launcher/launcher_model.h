// The launcher's shared records: the game descriptor the host fills before the
// launcher window runs (LauncherGameDesc), the settings block host and launcher
// share (LauncherSettings) and the netplay callback table. Plain C layout; the
// launcher only reads the descriptor and edits its own working copy of the settings.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompLauncherCModProvider;
// What a disc identifier reports; zeroed by the launcher before the call.
struct LauncherDiscIdentity {
  char serial[16];
  char region[8];
  int32_t header_ok;
  int32_t verdict;  // 1 verified, 2 with warnings, 3 failed, else not verified
  int32_t track_count;
  int32_t tracks_ok;
  char title[65];
  char details[163];
  int32_t sbi_state;  // 2 present, 1 missing
};

// What a BIOS validator reports; zeroed by the launcher before each call.
struct LauncherBiosStatus {
  int32_t valid;  // the file is a usable BIOS
  int32_t flag;   // second report flag, for the status colour
  char message[160];
  int32_t needs_generate;  // valid, but not compiled into this build
  int32_t not_needed;      // the media needs no BIOS
};

// What a memory-card inspector reports: formatted, and one byte per block 1..15,
// non-zero when the block is used.
struct LauncherMemcardInfo {
  int32_t formatted;
  int32_t reserved;
  uint8_t block_used[15];
};

// What a Transfer Pak inspector reports; its layout is the host's, the launcher
// stores it unchanged for the pages.
struct LauncherTpakInfo {
  uint8_t bytes[256];
};

// Progress report of a background job: fraction done 0..1 and a status line.
typedef void (*LauncherProgressFn)(void *context, float fraction, const char *status);

// The netplay service of a game host. No host of this system supplies one: every
// slot is optional and a null slot switches its feature off.
struct RecompLauncherCNetplayCallbacks {
  void *user_data;
  const char *(*account_name)(void *user_data);
  const char *(*display_name)(void *user_data);
  int (*signed_in)(void *user_data);
  void (*match_begin)(void *user_data);
  int (*match_get)(void *user_data, void *match_out);
  const char *(*last_error)(void *user_data);
  int (*input_delay)(void *user_data);
  int (*room_flag)(void *user_data);
  int (*room_size)(void *user_data, int for_host);
  int (*room_flag_for_size)(void *user_data, int room_size);
  int (*launch_record)(void *user_data, const char *text, char *why, int why_size);
};

struct LauncherDiscRow {
  int32_t number;
  const char *label;
  const char *default_path;
};

enum { kLauncherMaxPlayers = 8, kLauncherBindButtons = 24, kLauncherNetplayMatchSize = 248 };

struct LauncherSettings {
  int32_t output_method;  // 0 SDL renderer, 1 SDL software, 2 OpenGL
  int32_t window_scale;
  int32_t fullscreen;  // 0 off, 1 borderless, 2 exclusive
  int32_t ignore_aspect_ratio;
  int32_t linear_filtering;
  int32_t widescreen;
  int32_t audio_enabled;
  int32_t audio_freq;
  int32_t volume;                         // 0..100
  int32_t source[kLauncherMaxPlayers];    // 0 none, 1 keyboard, 2 gamepad
  int32_t deadzone[kLauncherMaxPlayers];  // percent
  int32_t skip_launcher;
  int32_t msu1_enabled;
  char msu1_dir[512];
  int32_t pad_mode[kLauncherMaxPlayers];
  int32_t display_aspect;  // 0 4:3, 1 8:7, 2 1:1; also the view-mode index
  int32_t window_size;     // 960, 1280, 1600 or 1920
  int32_t renderer_index;
  int32_t supersampling;
  int32_t antialiasing;
  int32_t texture_filter;
  int32_t screen_kind;
  int32_t frame_interp;
  int32_t interp_fps;
  int32_t spu_hq;
  int32_t skip_fmv;
  int32_t turbo_loads;
  int32_t language;
  char bios_path[512];
  char memcard_path[2][512];
  int32_t memcard_enabled[2];  // -1 off
  char audio_device[128];
  char tpak_rom_path[4][512];
  char tpak_save_path[4][512];
  int32_t tpak_enabled[4];  // 1 on, -1 off, 0 follow the ROM path
  int32_t mouse_enabled;
  float mouse_sensitivity;  // 0.01..0.5
  int32_t mouse_invert_x, mouse_invert_y;
  int32_t mouse_bind[3];
  int32_t integer_scale;
  int32_t hdpack_enabled;
  char hdpack_dir[512];
  int32_t ws_cells;  // 1..16
  int32_t adaptive_view;
  char player_name[64];
  uint8_t netplay_match[kLauncherNetplayMatchSize];  // match record of a netplay hand-off
  char pad_guid[kLauncherMaxPlayers][40];
  float gyro_sensitivity;  // 0.25..4
  int32_t sharp_fractional;
  int32_t affine_filter;
  char solar_zip[16];
  char solar_country[8];
  int32_t solar_source, solar_manual_step, solar_full_sun;
  int32_t display_layout;
  int32_t geometry_correction;
  int32_t perspective_texturing;
  int32_t multitap;
  int32_t multitap_analog;
  int32_t key_bind[kLauncherMaxPlayers][kLauncherBindButtons];
  int32_t pad_bind[kLauncherMaxPlayers][kLauncherBindButtons];
  int32_t assist_speed;
  int32_t assist_key[8], assist_pad[8];
  int32_t rewind_depth;     // seconds
  int32_t rewind_interval;  // frames between snapshots
  char shader_path[512];
  int32_t fmv_filter;  // 1..4
  int32_t vsync;       // 1 on, 2 off, 3 adaptive
  int32_t rom_patch_enabled;
  char rom_patch_path[512];
  char rom_patch_source[512];
  char rom_patch_hash[41];
  char rom_patch_crc[9];
  int32_t rewind_enabled;
  int32_t disc_number;
  int32_t virtual_stylus;  // -1 off
  int32_t frame_blend;
  int32_t run_ahead;  // 0..4
  char renderer_id[64];
  int32_t pad_slot[kLauncherMaxPlayers];  // chosen gamepad + 1, 0 none
  int32_t scanlines, scanline_strength;
  int32_t lobby_type;
  int32_t internal_resolution;
  int32_t zapper_mouse, zapper_crosshair;  // 1 on, -1 off, 0 none
  int32_t quality_tracked[5];
  int32_t quality_preset;  // 0 none, 1..4 presets, 5 Custom
  int32_t quality_preset_before;
  char console_nickname[64];
  int32_t assist_enabled;  // the host's Assist Tools / Cheats mode  // the name other players see online; empty = the console's
};

// What a game host tells the launcher. All pointers are borrowed; a zero flag, a null
// callback or a table without both pointer and count switches its feature off.
struct LauncherGameDesc {
  const char *title;
  const char *subtitle;
  uint32_t expected_crc32;
  int32_t expected_crc32_set;
  const uint8_t (*expected_sha256)[32];
  uint64_t expected_sha256_count;
  const char *const *expected_sha1;
  uint64_t expected_sha1_count;
  int32_t widescreen_offered;
  int32_t max_players;  // 0 means 2, otherwise 1..8
  int32_t msu1_offered;
  const char *msu1_note;
  const char *msu1_patch_path;
  const char *sram_path;
  const char *system_name;
  const char *theme_key;
  const char *config_path;  // "config.ini" when null or empty
  const char *keybinds_path;
  int32_t pad_modes_offered;
  int32_t analog_modes_offered;
  int32_t default_pad_mode;
  int32_t tpak_offered;
  int32_t aspect_mask;
  int32_t window_size_offered;
  int32_t renderer_offered;
  int32_t internal_resolution_offered;
  int32_t antialiasing_offered;
  int32_t texture_filter_offered;
  int32_t screen_model_offered;
  int32_t frame_interp_offered;
  int32_t spu_hq_offered;
  int32_t skip_fmv_offered;
  int32_t aux_flag;
  int32_t bios_used;
  int32_t deadzone_steps;
  const char *media_noun;
  const char *const *language_names;
  int32_t language_count;
  int (*disc_identify)(const char *disc_path, LauncherDiscIdentity *out);
  int (*memcard_inspect)(const char *card_path, LauncherMemcardInfo *info);
  const char *boxart_path;
  const char *const *view_names;
  int32_t view_count;
  int32_t view_experimental;
  const char *const *audio_device_names;
  int32_t audio_device_count;
  const char *const *renderer_labels;
  int32_t renderer_count;
  const char *const *renderer_ids;
  const char *renderer_note;
  int32_t tpak_ports;
  int (*tpak_inspect)(const char *rom_path, const char *save_path, LauncherTpakInfo *info);
  int32_t binding_tables_hidden;
  int32_t mouse_offered;
  int32_t integer_scale_offered;
  int32_t hdpack_offered;
  const char *password_text_path;
  const char *password_text_label;
  const char *password_save_path;
  const char *password_save_label;
  int32_t password_file_size;  // 2048 when 0 or negative
  int32_t password_offset;     // negative means 0
  int32_t zapper_offered;
  int32_t solar_offered;
  int32_t adaptive_view_offered;
  int32_t netplay_offered;
  const RecompLauncherCNetplayCallbacks *netplay;
  int32_t netplay_open_at_start;
  const char *netplay_lobby_hint;
  int32_t setup_force;
  void (*bios_status)(const char *bios_path, LauncherBiosStatus *status);
  int (*disc_prepare)(const char *disc_path, char *out_path, int out_size, char *status, int status_size);
  const char *setup_action_label;
  const char *disc_prepare_note;
  const char *rom_cache_file;  // "rom.cfg" when null or empty
  void (*setup_persist)(void *context, const char *rom_path, const char *bios_path);
  void *setup_persist_context;
  const RecompLauncherCModProvider *mod_provider;
  int32_t gyro_offered;
  int32_t scaling_filter_offered;
  int32_t affine_filter_offered;
  const char *const *display_layout_names;
  int32_t display_layout_count;
  int32_t prepare_uses_loaded_media;
  const char *disc_prepare_title;
  const char *disc_prepare_status;
  const char *disc_prepare_done;
  int (*disc_prepare_progress)(const char *disc_path, char *out_path, int out_size, char *status, int status_size,
                               LauncherProgressFn progress, void *context);
  int (*rebuild)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                 LauncherProgressFn progress, void *context);
  int32_t build_after_prepare;
  int32_t relaunch_after_build;
  const char *rebuild_status;
  const char *rebuild_done;
  int (*pgo_optimize)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                      LauncherProgressFn progress, void *context);
  const char *pgo_status;
  const char *pgo_done;
  int (*fmv_timing)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                    LauncherProgressFn progress, void *context);
  const char *fmv_timing_status;
  const char *fmv_timing_done;
  int32_t setup_build_required;
  int32_t toolchain_step_offered;
  int (*toolchain_present)();
  int (*toolchain_ensure)(int mode, const char *zip_path, char *status, int status_size, LauncherProgressFn progress,
                          void *context);
  int32_t perspective_offered;
  int32_t rewind_offered;
  int32_t vsync_offered;
  int32_t setup_offered;
  int (*toolchain_versions)(char *installed, int installed_size, char *available, int available_size);
  const char *(*toolchain_status_text)();
  const char *view_label;  // "Aspect ratio" when null
  const char *view_help;
  const LauncherSettings *default_settings;
  int32_t assist_controls;
  const char *assist_note;
  const char *credits_text;
  int32_t assist_bindings_offered;
  const char *const *assist_action_names;
  int32_t assist_action_count;  // 0..8
  int32_t identity_panel_offered;
  const char *identity_note;
  int32_t shader_offered;
  int32_t fmv_filter_offered;
  const int32_t *assist_default_keys;  // 8 entries
  const int32_t *assist_default_pads;  // 8 entries
  int32_t assist_speed_min;
  int32_t assist_speed_max;
  int32_t rom_patch_offered;
  const char *patch_note;
  const char *patch_cache_dir;
  const char *patched_sha1;
  const LauncherDiscRow *discs;
  int32_t disc_count;
  const char *icon_path;
  void (*setup_persist_discs)(void *context, const char *const *disc_paths, int disc_count, const char *bios_path);
  int32_t stylus_offered;
  int (*sbi_apply)(const char *disc_path, const char *sbi_path, char *out_path, int out_size, char *message,
                   int message_size);
  int32_t frame_blend_offered;
  int32_t run_ahead_offered;
  int32_t display_aspect_offered;
  int32_t in_game;  // the launcher runs over a frozen game: config.ini is not reread
  int32_t launcher_hotkey_offered;
  int32_t scanlines_offered;
  const char *const *lobby_type_names;
  int32_t lobby_type_count;
  const char *const *game_list_names;
  int32_t game_list_count;
  const char *game_list_current;
  const char *bios_note;
  const char *const *bios_patterns;
  int32_t bios_pattern_count;
  const char *bios_filter_label;
  int (*bios_validate)(void *context, const char *bios_path, const char *media_path, LauncherBiosStatus *status);
  void *bios_validate_context;
  int32_t host_persists_media;
  const char *const *resolution_labels;
  const int32_t *resolution_values;
  int32_t resolution_count;
  const char *resolution_note;
  int32_t dynamic_resolution_offered;
  int32_t render_pipeline_offered;
  void (*netplay_notify)(int32_t entering);
  int (*bios_prepare)(const char *bios_path, char *status, int status_size, LauncherProgressFn progress, void *context);
  const char *bios_prepare_title;
  const char *bios_prepare_note;
  const char *bios_prepare_button;
  const char *bios_prepare_status;
  const char *bios_prepare_done;
  int32_t assist_mask_action;
  int32_t quality_preset_mask;
  int32_t quality_detected;
  const char *quality_note;
  const char *aux_text_5;
  void (*quality_apply)(int preset, LauncherSettings *working);
  int (*quality_detect)();
  const char *const *texture_filter_labels;
  const int32_t *texture_filter_values;
  int32_t texture_filter_count;
  // The desktop start-up's own hook: told when it is done with the launcher (0); may be null.
  void (*on_complete)(int result);
};

// One pad mode of a console that lists its own (the Genesis 3- and 6-button pads).
struct LauncherPadMode {
  int32_t id;
  const char *label;
  int32_t button_count;
};

// The read-only facts of one console that the launcher does not take from the
// descriptor (kSystemProfileSnes and its siblings).
struct LauncherSystemProfile {
  const char *id;
  const char *system_name;
  const char *binds_id;  // the console's name in the binding stores; null for the SNES
  const char *media_noun;
  int32_t button_count;
  const char *pad_image;
  int32_t ports;      // the console's player limit
  int32_t key_slots;  // keys per button in the binding rows
  int32_t pad_mode_count;
  int32_t ws_cells_offered;
  int32_t disc_based;  // such media are identified, not hashed
  uint32_t hotkey_mask;
  int32_t screen_kind_count;
  const char *const *file_patterns;
  int32_t file_pattern_count;
  const char *filter_label;
  const char *const *screen_kind_names;  // null: the built-in screen kinds
  const char *renderer_labels[2];        // null: the built-in renderer labels
  const LauncherPadMode *pad_modes;      // pad_mode_count rows; null: no list
};

enum { kLauncherHotkeys = 18, kLauncherCameraActions = 12, kLauncherLabelSize = 32 };

// The capture state of the controller, hotkey and assist pages.
struct BindingCapture {
  uint8_t capturing;  // a button or assist capture runs
  int32_t capture_button;
  int32_t capture_slot;  // 0 primary key, 1 second key
  uint8_t capture_pad;   // waits for a gamepad input instead of a key
  uint8_t map_all, map_all_pad;
  int32_t map_all_step;   // 0..23
  uint8_t capture_mouse;  // mouse buttons may answer
  uint8_t camera_capturing;
  int32_t camera_action;  // 0..11
  uint8_t assist_capturing;
  uint8_t hotkey_capturing;
  int32_t hotkey_index;  // 0..17
};

// One label per binding a page can show (at most 31 characters each).
struct BindingDisplay {
  char key_label[kLauncherMaxPlayers][kLauncherBindButtons][kLauncherLabelSize];
  char key_label_alt[kLauncherMaxPlayers][kLauncherBindButtons][kLauncherLabelSize];
  char pad_label[kLauncherMaxPlayers][kLauncherBindButtons][kLauncherLabelSize];
  char camera_label[kLauncherCameraActions][kLauncherLabelSize];
  char hotkey_label[kLauncherHotkeys][kLauncherLabelSize];
};

// The whole state of one launcher run: descriptor copies, the console profile, the
// working settings, the loaded medium and its identity, the page state. Plain data,
// zero-filled and built by launcher_model_init; no teardown.
struct LauncherModel {
  // Descriptor copies.
  char title[128];
  char subtitle[128];
  const char *system_name;
  const char *rom_cache_file;
  uint8_t widescreen_offered, msu1_offered;
  const char *msu1_note;
  const char *msu1_patch_path;
  uint8_t msu1_patch_offer, msu1_patch_done;
  uint8_t sram_present;
  const char *sram_path;
  uint8_t identity_offered;
  const char *identity_note;
  uint8_t assist_offered;  // Assist Tools offered (assist wording instead of host)
  const char *assist_notice;
  const char *const *assist_action_names;
  uint8_t binding_grid_hidden;  // the configuration view ends above the binding grid
  // The pak cards stand in a Dashboard panel of their own instead of beside the
  // player card; no descriptor asks for it, a host may set it.
  uint8_t pak_panel_separate;
  uint8_t solar_offered, in_game, launcher_hotkey_offered, integer_scale_offered, hdpack_offered;
  const char *password_text_path;
  const char *password_text_label;
  const char *password_save_path;
  const char *password_save_label;
  int32_t password_file_size;
  int32_t password_offset;
  char password_text[128];
  uint8_t zapper_offered;
  uint8_t zapper_mouse_on, zapper_crosshair_on;
  uint16_t memcard_block_mask[2];
  uint8_t memcard_new[2], memcard_formatted[2], memcard_inspected[2];
  int (*memcard_inspect)(const char *card_path, LauncherMemcardInfo *info);
  uint8_t stylus_offered, assist_bindings_offered;
  const char *boxart_path;
  int32_t tpak_ports;  // 0..4
  int (*tpak_inspect)(const char *rom_path, const char *save_path, LauncherTpakInfo *info);
  LauncherTpakInfo tpak_info[4];
  uint8_t tpak_inspected[4];
  uint8_t mouse_offered, gyro_offered, scaling_filter_offered, affine_filter_offered, frame_blend_offered,
      run_ahead_offered, shader_offered;
  uint8_t netplay_available, netplay_notified, netplay_lobby_entered;
  const RecompLauncherCNetplayCallbacks *netplay;
  void (*netplay_notify)(int32_t entering);
  const char *const *lobby_type_names;
  int32_t lobby_type_count;
  uint8_t setup_offered;
  const RecompLauncherCModProvider *mod_provider;
  char shell_message[256];
  // The Mods page: its one status line, the shared search text, the selections (in
  // the provider's order) and the installed-packages view instead of features.
  char mod_message[256];
  char mod_search[96];
  int32_t mod_feature_selected, mod_package_selected;
  uint8_t mod_show_packages;
  uint8_t rom_patch_offered;
  const char *patch_note;
  const char *patch_cache_dir;
  const char *patched_sha1;
  char patch_message[256];
  char patched_rom_path[512];
  char patched_rom_sha1[41];
  const char *const *view_names;
  int32_t view_count;
  uint8_t adaptive_view_offered;
  const char *const *display_layout_names;
  int32_t display_layout_count;
  int32_t assist_action_count;  // 0..8
  int32_t assist_mask_action;   // 0-based, -1 none
  int32_t assist_speed_min, assist_speed_max;
  int32_t assist_default_keys[8], assist_default_pads[8];
  int32_t max_players;  // the player count, 1..8
  uint32_t expected_crc32;
  uint8_t expected_crc32_set;
  const uint8_t (*expected_sha256)[32];
  uint64_t expected_sha256_count;
  const char *const *expected_sha1;
  uint64_t expected_sha1_count;
  uint8_t pad_modes_offered, analog_modes_offered;
  int32_t default_pad_mode;  // 0..2
  int32_t aspect_mask;
  uint8_t window_size_offered, renderer_offered, internal_resolution_offered, texture_filter_offered;
  const char *const *renderer_labels;
  const char *const *renderer_ids;
  int32_t renderer_count;
  const char *renderer_note;
  const char *const *resolution_labels;
  const int32_t *resolution_values;
  int32_t resolution_count;
  const char *resolution_note;
  uint8_t dynamic_resolution_offered, render_pipeline_offered, scanlines_offered;
  int32_t quality_preset_mask;
  int32_t quality_detected;
  const char *quality_note;
  void (*quality_apply)(int preset, LauncherSettings *working);
  int (*quality_detect)();
  LauncherSettings quality_snapshot;
  uint8_t quality_snapshot_valid;
  const char *const *texture_filter_labels;
  const int32_t *texture_filter_values;
  int32_t texture_filter_count;
  uint8_t fmv_filter_offered, screen_model_offered, frame_interp_offered, rewind_offered, vsync_offered, bios_used,
      deadzone_steps;
  const char *media_noun;
  const char *const *language_names;
  int32_t language_count;
  int (*sbi_apply)(const char *disc_path, const char *sbi_path, char *out_path, int out_size, char *message,
                   int message_size);
  int (*disc_identify)(const char *disc_path, LauncherDiscIdentity *out);
  // Setup and job copies (taken only when the descriptor offers the setup).
  void (*bios_status)(const char *bios_path, LauncherBiosStatus *status);
  int (*bios_validate)(void *context, const char *bios_path, const char *media_path, LauncherBiosStatus *status);
  void *bios_validate_context;
  const char *bios_note;
  uint8_t host_persists_media;
  void (*setup_persist)(void *context, const char *rom_path, const char *bios_path);
  void (*setup_persist_discs)(void *context, const char *const *disc_paths, int disc_count, const char *bios_path);
  void *setup_persist_context;
  int (*disc_prepare)(const char *disc_path, char *out_path, int out_size, char *status, int status_size);
  int (*disc_prepare_progress)(const char *disc_path, char *out_path, int out_size, char *status, int status_size,
                               LauncherProgressFn progress, void *context);
  int (*rebuild)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                 LauncherProgressFn progress, void *context);
  int (*pgo_optimize)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                      LauncherProgressFn progress, void *context);
  int (*fmv_timing)(const char *argument, char *out_path, int out_size, char *status, int status_size,
                    LauncherProgressFn progress, void *context);
  int (*bios_prepare)(const char *bios_path, char *status, int status_size, LauncherProgressFn progress, void *context);
  const char *bios_prepare_title, *bios_prepare_note, *bios_prepare_button, *bios_prepare_status, *bios_prepare_done;
  const char *setup_action_label, *disc_prepare_note, *disc_prepare_title;
  const char *disc_prepare_status, *disc_prepare_done, *rebuild_status, *rebuild_done, *pgo_status, *pgo_done,
      *fmv_timing_status, *fmv_timing_done;
  uint8_t prepare_uses_loaded_media, build_after_prepare, relaunch_after_build, setup_build_required,
      toolchain_step_offered;
  int (*toolchain_present)();
  int (*toolchain_ensure)(int mode, const char *zip_path, char *status, int status_size, LauncherProgressFn progress,
                          void *context);
  int (*toolchain_versions)(char *installed, int installed_size, char *available, int available_size);
  uint8_t build_ready;
  char build_output_path[512];

  const LauncherSystemProfile *profile;

  // The loaded medium.
  uint8_t media_loaded;
  char rom_path[512];
  char rom_sha1_text[41];
  char media_display_name[128];
  char media_size_text[48];
  uint8_t crc32_ok, sha256_ok, sha1_ok;

  // The disc identity (disc-based consoles).
  char disc_serial[16];
  char disc_region[8];
  uint8_t disc_header_ok;
  int32_t disc_verdict;
  int32_t disc_track_count, disc_tracks_ok;
  char disc_title[65];
  char disc_details[160];
  int32_t disc_sbi_state;
  // The disc set.
  const LauncherDiscRow *disc_list;
  int32_t disc_count;     // 0..8
  int32_t disc_selected;  // -1 without a set
  char disc_paths[8][512];
  char disc_label_buf[8][32];

  LauncherSettings settings;  // the working copy every settings operation edits
  LauncherSettings defaults;
  uint8_t defaults_supplied;
  uint8_t settings_persist;  // config.ini persistence applies (the SNES console)

  int32_t view;         // 0 Dashboard .. 9
  int32_t exit_action;  // 0 running, 1 play, 2 quit, 3 relaunch
  int32_t config_player;
  uint8_t skip_confirm_open;  // the question before SkipLauncher is turned on
  uint8_t restore_confirm_open;
  // Setup wizard.
  uint8_t pgo_confirm_open, fmv_timing_confirm_open, setup_active;
  int32_t setup_step;  // 0 toolchain, 1 media
  uint8_t toolchain_auto_download, toolchain_ready, toolchain_update_available, toolchain_update_skipped;
  char toolchain_installed_version[64];
  char toolchain_available_version[64];
  char toolchain_zip_path[512];
  // BIOS state.
  uint8_t bios_ok, bios_status_flag, bios_needs_generate;
  char bios_status_text[256];
  uint8_t bios_not_needed, bios_error_shown, bios_confirm_open;
  char bios_pending_path[512];
  uint8_t bios_return_to_setup, bios_swapped;
  char bios_prev_path[512];
  uint8_t bios_play_prompt_open;
  // Background job.
  uint8_t job_running;
  float job_phase;
  float job_progress;  // -1 unknown
  char job_title[128];
  char job_status[256];
  char setup_message[256];
  // Netplay page state.
  char netplay_player_name[64];
  char netplay_signed_in_name[256];
  char netplay_lobby_name[96];
  char netplay_host_port[8];
  char netplay_host_address[64];
  char netplay_direct_address[64];
  char netplay_direct_port[8];
  char netplay_lobby_hint[96];
  int32_t netplay_input_delay;       // frames
  int32_t netplay_input_prediction;  // frames
  int32_t netplay_room_size;         // 2..8
  uint8_t netplay_room_flag;
  // Netplay pages: the chosen mode (1 LAN / Direct IP, 2 online), their one status
  // line, whether the lobby list was asked for since the page opened, and the Player
  // Name dialog (opened once by the lobby list when no name is set).
  int32_t netplay_connection_mode;
  char netplay_status[160];
  uint8_t lobby_list_requested;
  uint8_t player_name_dialog_open, player_name_prompted;
  char player_name_edit[64];
  char player_name_error[128];

  // Bindings: each player's chosen gamepad, the capture state and the display rows.
  int32_t pad_id[kLauncherMaxPlayers];  // joystick id of the chosen gamepad
  char pad_name[kLauncherMaxPlayers][64];
  BindingCapture capture;
  BindingDisplay display;
};

// Upward hook, installed by the host at start-up: writes the executable's folder into
// out (no trailing separator) and returns true. Null: the launcher knows no such folder.
extern bool (*g_launcher_exe_dir_hook)(char *out, size_t size);

void launcher_model_init(LauncherModel *model, const LauncherSettings *settings, const LauncherGameDesc *desc,
                         const char *rom_path);
// Hands the working settings back and remembers a verified ROM for the next start.
void launcher_model_commit(LauncherModel *model, LauncherSettings *out);
int lps_streq_ci(const char *a, const char *b);
// Inspects the Transfer Pak of a port again; the inspector's result (0 without one).
int lm_inspect_tpak(LauncherModel *model, int port);

// The medium: measures, strips a copier or iNES header, hashes and compares with the
// descriptor's identities. Null or "" unloads it.
void launcher_model_set_rom(LauncherModel *model, const char *path);
const char *launcher_model_rom_path(LauncherModel *model);
const char *launcher_model_effective_rom_path(LauncherModel *model);
bool launcher_model_rom_verified(LauncherModel *model);

// The game password (three groups of four digits 1..8): from the record inside the
// save file when the descriptor names one, else from the one-line text file.
void launcher_model_password_reload(LauncherModel *model);
void launcher_model_password_commit(LauncherModel *model, const char *text);

// File helpers of the model.
bool lm_try_cached_rom_name(const char *name, char out[1024]);
bool lm_cache_candidate_path(const char *dir, const char *name, char *out, size_t size);
bool lm_same_cache_name(const char *a, const char *b);
void lm_write_sidecar_in_dir(const char *dir, const char *name, const char *value);
size_t lm_path_stem(const char *path, char out[128]);
bool lm_read_whole_file(const char *path, void **data, size_t *size);
void lm_copy_file(const char *from, const char *to);
size_t safe_copy(char *dst, size_t dst_size, const char *src);
void lm_persist_cart_rom(LauncherModel *model);
