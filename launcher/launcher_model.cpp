// The launcher model (see launcher_model.h): init from the descriptor and the host's
// settings, commit back, the loaded medium with its identity verdicts, the password
// record and the model's small file helpers. Called by the launcher entry and pages.
#include "launcher/launcher_model.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/digest.h"
#include "base/safe_file.h"
#include "launcher/launcher_binds.h"
#include "launcher/launcher_devices.h"
#include "launcher/launcher_display.h"
#include "launcher/launcher_hashes.h"
#include "launcher/launcher_ini.h"
#include "launcher/launcher_setup.h"
#include "launcher/launcher_values.h"

bool (*g_launcher_exe_dir_hook)(char *out, size_t size) = nullptr;

namespace {

const char *const kSnesPatterns[] = {"*.sfc", "*.smc", "*.fig", "*.swc"};
const char *const kPsxPatterns[] = {"*.cue", "*.bin", "*.car", "*.sbi", "*.chd"};
const char *const kN64Patterns[] = {"*.z64", "*.n64", "*.v64"};
const char *const kGbaPatterns[] = {"*.gba", "*.agb", "*.bin"};
const char *const kGbPatterns[] = {"*.gb", "*.gbc", "*.sgb"};
const char *const kGenesisPatterns[] = {"*.bin", "*.md", "*.gen", "*.smd"};
const char *const kNesPatterns[] = {"*.nes"};
const char *const kNdsPatterns[] = {"*.nds", "*.srl"};

#define KRV_PATTERNS(p) p, (int32_t)(sizeof p / sizeof p[0])

// id, system name, binds id, medium, buttons, pad image, ports, key slots, pad modes,
// widescreen cells, disc based, hotkey mask, screen kinds, patterns, filter label.
const LauncherSystemProfile kSystemProfileSnes = {"snes",
                                                  "SUPER NINTENDO",
                                                  nullptr,
                                                  "ROM",
                                                  12,
                                                  "pad.tga",
                                                  2,
                                                  1,
                                                  0,
                                                  0,
                                                  0,
                                                  0xC7FFu,
                                                  0,
                                                  KRV_PATTERNS(kSnesPatterns),
                                                  "SNES ROM (.sfc .smc .fig .swc)",
                                                  nullptr,
                                                  {nullptr, nullptr},
                                                  nullptr};
const LauncherSystemProfile kSystemProfilePsx = {"psx",
                                                 "PLAYSTATION",
                                                 "psx",
                                                 "Disc",
                                                 24,
                                                 "pad.tga",
                                                 8,
                                                 2,
                                                 0,
                                                 0,
                                                 1,
                                                 0x2C391u,
                                                 0,
                                                 KRV_PATTERNS(kPsxPatterns),
                                                 "PlayStation disc / SBI (.cue/.bin/.car/.sbi/.chd)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherSystemProfile kSystemProfileN64 = {"n64",
                                                 "NINTENDO 64",
                                                 "n64",
                                                 "ROM",
                                                 18,
                                                 "pad_n64.tga",
                                                 4,
                                                 1,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 KRV_PATTERNS(kN64Patterns),
                                                 "N64 ROM (.z64 .n64 .v64)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherSystemProfile kSystemProfileGba = {"gba",
                                                 "GAME BOY ADVANCE",
                                                 "gba",
                                                 "ROM",
                                                 10,
                                                 "pad_gba.tga",
                                                 1,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0x3F5u,
                                                 5,
                                                 KRV_PATTERNS(kGbaPatterns),
                                                 "Game Boy Advance ROM (.gba)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherSystemProfile kSystemProfileGb = {"gb",
                                                "GAME BOY",
                                                "gb",
                                                "ROM",
                                                8,
                                                "pad_gb.tga",
                                                1,
                                                2,
                                                0,
                                                0,
                                                0,
                                                0,
                                                7,
                                                KRV_PATTERNS(kGbPatterns),
                                                "Game Boy ROM (.gb/.gbc)",
                                                nullptr,
                                                {nullptr, nullptr},
                                                nullptr};
const LauncherSystemProfile kSystemProfileGbc = {"gbc",
                                                 "GAME BOY COLOR",
                                                 "gb",
                                                 "ROM",
                                                 8,
                                                 "pad_gbc.tga",
                                                 1,
                                                 2,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 7,
                                                 KRV_PATTERNS(kGbPatterns),
                                                 "Game Boy Color ROM (.gbc/.gb)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherPadMode kGenesisPadModes[] = {{0, "3-Button", 8}, {1, "6-Button", 12}};
const LauncherSystemProfile kSystemProfileGenesis = {"genesis",
                                                     "SEGA GENESIS",
                                                     "genesis",
                                                     "ROM",
                                                     12,
                                                     "pad_genesis.tga",
                                                     4,
                                                     1,
                                                     2,
                                                     0,
                                                     0,
                                                     0,
                                                     0,
                                                     KRV_PATTERNS(kGenesisPatterns),
                                                     "Sega Genesis ROM (.bin/.md/.gen/.smd)",
                                                     nullptr,
                                                     {nullptr, nullptr},
                                                     kGenesisPadModes};
const LauncherSystemProfile kSystemProfileNes = {"nes",
                                                 "NINTENDO ENTERTAINMENT SYSTEM",
                                                 "nes",
                                                 "ROM",
                                                 8,
                                                 "pad_nes.tga",
                                                 4,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 KRV_PATTERNS(kNesPatterns),
                                                 "NES ROM (.nes)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherSystemProfile kSystemProfileNds = {"nds",
                                                 "NINTENDO DS",
                                                 "nds",
                                                 "ROM",
                                                 12,
                                                 "pad_nds.tga",
                                                 1,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 0,
                                                 KRV_PATTERNS(kNdsPatterns),
                                                 "Nintendo DS ROM (.nds .srl)",
                                                 nullptr,
                                                 {nullptr, nullptr},
                                                 nullptr};
const LauncherSystemProfile kSystemProfile_smsgg = {
    "smsgg", "MASTER SYSTEM", "smsgg", "ROM",   12,      "pad.tga",          2,      0, 0, 0, 0, 0x7FFu,
    0,       nullptr,         0,       nullptr, nullptr, {nullptr, nullptr}, nullptr};
const LauncherSystemProfile kSystemProfile_vb = {
    "vb", "VIRTUAL BOY", "vb", "ROM",   12,      "pad.tga",          2,      0, 0, 0, 0, 0x7FFu,
    0,    nullptr,       0,    nullptr, nullptr, {nullptr, nullptr}, nullptr};

#undef KRV_PATTERNS

struct ProfileName {
  const char *name;
  const LauncherSystemProfile *profile;
};

const ProfileName kProfileNames[] = {
    {"PLAYSTATION", &kSystemProfilePsx},
    {"SUPER NINTENDO", &kSystemProfileSnes},
    {"NINTENDO 64", &kSystemProfileN64},
    {"SEGA GENESIS", &kSystemProfileGenesis},
    {"genesis", &kSystemProfileGenesis},
    {"GAME BOY ADVANCE", &kSystemProfileGba},
    {"NINTENDO ENTERTAINMENT SYSTEM", &kSystemProfileNes},
    {"NINTENDO", &kSystemProfileNes},
    {"FAMICOM", &kSystemProfileNes},
    {"FAMICOM DISK SYSTEM", &kSystemProfileNes},
    {"GAME BOY COLOR", &kSystemProfileGbc},
    {"GAME BOY", &kSystemProfileGb},
    {"NINTENDO DS", &kSystemProfileNds},
    {"MASTER SYSTEM", &kSystemProfile_smsgg},
    {"VIRTUAL BOY", &kSystemProfile_vb},
};

const int32_t kRewindIntervals[] = {1, 4, 8, 12, 15};
const int32_t kWindowSizes[] = {960, 1280, 1600, 1920};
const int32_t kInterpRates[] = {0, 90, 120, 144, 165, 240};
const uint8_t kLmKrvPassMagic[8] = {'K', 'R', 'V', 'P', 'A', 'S', 'S', 0};
enum { kPasswordRecordSize = 22, kPasswordDigits = 12 };

uint8_t flag(int32_t v) { return v != 0; }
bool empty(const char *s) { return !s || !*s; }

bool opens_for_reading(const char *path) {
  if (empty(path)) return false;
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

const char *file_part(const char *path) {
  const char *slash = std::strrchr(path, '/');
  const char *back = std::strrchr(path, '\\');
  if (back && (!slash || back > slash)) slash = back;
  return slash ? slash + 1 : path;
}

const LauncherSystemProfile *choose_profile(const LauncherGameDesc *desc) {
  if (!desc) return &kSystemProfileSnes;
  if (desc->system_name)
    for (const ProfileName &p : kProfileNames)
      if (lps_streq_ci(desc->system_name, p.name)) return p.profile;
  bool psx_like = desc->pad_modes_offered || desc->window_size_offered || desc->renderer_offered || desc->bios_used ||
                  desc->internal_resolution_offered;
  return psx_like ? &kSystemProfilePsx : &kSystemProfileSnes;
}

void copy_descriptor(LauncherModel *m, const LauncherGameDesc *d) {
  safe_copy(m->title, sizeof m->title, d->title ? d->title : "Unknown Game");
  safe_copy(m->subtitle, sizeof m->subtitle, d->subtitle);
  m->system_name = d->system_name;
  m->rom_cache_file = d->rom_cache_file;
  m->widescreen_offered = flag(d->widescreen_offered);
  m->msu1_offered = flag(d->msu1_offered);
  m->msu1_note = d->msu1_note;
  m->msu1_patch_path = d->msu1_patch_path;
  m->sram_present = !empty(d->sram_path);
  m->sram_path = d->sram_path;
  m->solar_offered = flag(d->solar_offered);
  m->identity_offered = flag(d->identity_panel_offered);
  m->identity_note = d->identity_note;
  m->assist_offered = flag(d->assist_controls);
  m->assist_notice = d->assist_note;
  m->assist_action_names = d->assist_action_names;
  m->binding_grid_hidden = flag(d->binding_tables_hidden);
  m->in_game = flag(d->in_game);
  m->launcher_hotkey_offered = flag(d->launcher_hotkey_offered);
  m->integer_scale_offered = flag(d->integer_scale_offered);
  m->hdpack_offered = flag(d->hdpack_offered);
  m->password_text_path = d->password_text_path;
  m->password_text_label = d->password_text_label;
  m->password_save_path = d->password_save_path;
  m->password_save_label = d->password_save_label;
  m->password_file_size = d->password_file_size;
  m->password_offset = d->password_offset;
  m->zapper_offered = flag(d->zapper_offered);
  m->memcard_inspect = d->memcard_inspect;
  m->stylus_offered = flag(d->stylus_offered);
  m->assist_bindings_offered = flag(d->assist_bindings_offered);
  m->tpak_ports = lm_clamp(d->tpak_ports, 0, 4);
  m->tpak_inspect = d->tpak_inspect;
  m->boxart_path = d->boxart_path;
  m->mouse_offered = flag(d->mouse_offered);
  m->gyro_offered = flag(d->gyro_offered);
  m->scaling_filter_offered = flag(d->scaling_filter_offered);
  m->affine_filter_offered = flag(d->affine_filter_offered);
  m->frame_blend_offered = flag(d->frame_blend_offered);
  m->run_ahead_offered = flag(d->run_ahead_offered);
  m->shader_offered = flag(d->shader_offered);
  m->netplay_available = d->netplay_offered && d->netplay;
  m->netplay = d->netplay;
  m->netplay_notify = d->netplay_notify;
  m->lobby_type_names = d->lobby_type_names;
  m->lobby_type_count = d->lobby_type_names ? lm_clamp(d->lobby_type_count, 0, 16) : 0;
  m->setup_offered = flag(d->setup_offered);
  m->mod_provider = d->mod_provider;
  m->rom_patch_offered = flag(d->rom_patch_offered);
  m->patch_note = d->patch_note;
  m->patch_cache_dir = d->patch_cache_dir;
  m->patched_sha1 = d->patched_sha1;
  m->view_names = d->view_names && d->view_count > 0 ? d->view_names : nullptr;
  m->view_count = m->view_names ? d->view_count : 0;
  m->adaptive_view_offered = flag(d->adaptive_view_offered);
  bool layouts = d->display_layout_names && d->display_layout_count >= 1;
  m->display_layout_names = layouts ? d->display_layout_names : nullptr;
  m->display_layout_count = layouts ? d->display_layout_count : 0;
  m->assist_action_count = lm_clamp(d->assist_action_count, 0, 8);
  m->assist_mask_action =
      d->assist_mask_action >= 1 && d->assist_mask_action <= m->assist_action_count ? d->assist_mask_action - 1 : -1;
  m->assist_speed_min = d->assist_speed_min < 1 ? 2 : d->assist_speed_min;
  m->assist_speed_max = d->assist_speed_max < m->assist_speed_min ? m->assist_speed_min : d->assist_speed_max;
  m->max_players = d->max_players == 0 ? 2 : lm_clamp(d->max_players, 1, 8);
  m->expected_crc32 = d->expected_crc32;
  m->expected_crc32_set = flag(d->expected_crc32_set);
  bool sha256 = d->expected_sha256 && d->expected_sha256_count;
  m->expected_sha256 = sha256 ? d->expected_sha256 : nullptr;
  m->expected_sha256_count = sha256 ? d->expected_sha256_count : 0;
  bool sha1 = d->expected_sha1 && d->expected_sha1_count;
  m->expected_sha1 = sha1 ? d->expected_sha1 : nullptr;
  m->expected_sha1_count = sha1 ? d->expected_sha1_count : 0;
  m->pad_modes_offered = flag(d->pad_modes_offered);
  m->analog_modes_offered = flag(d->analog_modes_offered);
  m->default_pad_mode = lm_clamp(d->default_pad_mode, 0, 2);
  m->aspect_mask = d->aspect_mask;
  m->window_size_offered = flag(d->window_size_offered);
  m->renderer_offered = flag(d->renderer_offered);
  m->internal_resolution_offered = flag(d->internal_resolution_offered);
  m->texture_filter_offered = flag(d->texture_filter_offered);
  m->renderer_labels = d->renderer_labels;
  m->renderer_ids = d->renderer_ids;
  m->renderer_count = d->renderer_count;
  m->renderer_note = d->renderer_note;
  m->resolution_labels = d->resolution_labels;
  m->resolution_values = d->resolution_values;
  m->resolution_count = d->resolution_count;
  m->resolution_note = d->resolution_note;
  m->dynamic_resolution_offered = flag(d->dynamic_resolution_offered);
  m->render_pipeline_offered = flag(d->render_pipeline_offered);
  m->scanlines_offered = flag(d->scanlines_offered);
  m->quality_preset_mask = d->quality_preset_mask;
  m->quality_detected = d->quality_detected;
  m->quality_note = d->quality_note;
  m->quality_apply = d->quality_apply;
  m->quality_detect = d->quality_detect;
  bool filters = d->texture_filter_values && d->texture_filter_count >= 1;
  m->texture_filter_labels = filters ? d->texture_filter_labels : nullptr;
  m->texture_filter_values = filters ? d->texture_filter_values : nullptr;
  m->texture_filter_count = filters ? d->texture_filter_count : 0;
  m->fmv_filter_offered = flag(d->fmv_filter_offered);
  m->screen_model_offered = flag(d->screen_model_offered);
  m->frame_interp_offered = flag(d->frame_interp_offered);
  m->rewind_offered = flag(d->rewind_offered);
  m->vsync_offered = flag(d->vsync_offered);
  m->bios_used = flag(d->bios_used);
  m->deadzone_steps = flag(d->deadzone_steps);
  m->media_noun = d->media_noun ? d->media_noun : "ROM";
  bool languages = d->language_names && d->language_count >= 1;
  m->language_names = languages ? d->language_names : nullptr;
  m->language_count = languages ? d->language_count : 0;
  m->sbi_apply = d->sbi_apply;
  m->disc_identify = d->disc_identify;
  m->bios_status = d->bios_status;
  m->bios_validate = d->bios_validate;
  m->bios_validate_context = d->bios_validate_context;
  m->bios_note = d->bios_note;
  m->host_persists_media = flag(d->host_persists_media);
  m->setup_persist = d->setup_persist;
  m->setup_persist_discs = d->setup_persist_discs;
  m->setup_persist_context = d->setup_persist_context;
  m->disc_prepare = d->disc_prepare;
  m->bios_prepare = d->bios_prepare;
  m->bios_prepare_title = d->bios_prepare_title;
  m->bios_prepare_note = d->bios_prepare_note;
  m->bios_prepare_button = d->bios_prepare_button;
  m->bios_prepare_status = d->bios_prepare_status;
  m->bios_prepare_done = d->bios_prepare_done;
  m->setup_action_label = d->setup_action_label;
  m->disc_prepare_note = d->disc_prepare_note;
  if (d->setup_offered) {  // the fields from prepare_uses_loaded_media through toolchain_versions
    m->prepare_uses_loaded_media = flag(d->prepare_uses_loaded_media);
    m->disc_prepare_title = d->disc_prepare_title;
    m->disc_prepare_status = d->disc_prepare_status;
    m->disc_prepare_done = d->disc_prepare_done;
    m->rebuild = d->rebuild;
    m->rebuild_status = d->rebuild_status;
    m->rebuild_done = d->rebuild_done;
    m->pgo_optimize = d->pgo_optimize;
    m->pgo_status = d->pgo_status;
    m->pgo_done = d->pgo_done;
    m->fmv_timing = d->fmv_timing;
    m->fmv_timing_status = d->fmv_timing_status;
    m->fmv_timing_done = d->fmv_timing_done;
    m->disc_prepare_progress = d->disc_prepare_progress;
    m->build_after_prepare = flag(d->build_after_prepare);
    m->relaunch_after_build = flag(d->relaunch_after_build);
    m->setup_build_required = flag(d->setup_build_required);
    m->toolchain_step_offered = flag(d->toolchain_step_offered);
    m->toolchain_present = d->toolchain_present;
    m->toolchain_ensure = d->toolchain_ensure;
    m->toolchain_versions = d->toolchain_versions;
  }
  int discs = 0;
  while (d->discs && discs < d->disc_count && discs < 8 && !empty(d->discs[discs].default_path)) discs++;
  m->disc_list = discs ? d->discs : nullptr;
  m->disc_count = discs;
}

void repair_settings(LauncherModel *m, const LauncherGameDesc *d, bool given) {
  LauncherSettings &s = m->settings;
  if (s.lobby_type < 0 || s.lobby_type >= m->lobby_type_count) s.lobby_type = 0;
  if (given) {
    if (s.rewind_depth != 50 && s.rewind_depth != 100 && s.rewind_depth != 150 && s.rewind_depth != 200)
      s.rewind_depth = 50;
    if (lm_index_of(kRewindIntervals, s.rewind_interval) < 0) s.rewind_interval = 15;
  }
  if (d && d->rom_patch_offered) {
    if (!s.rom_patch_path[0]) s.rom_patch_enabled = 0;
  } else {
    s.rom_patch_enabled = 0;
    s.rom_patch_path[0] = 0;
  }
  s.rom_patch_source[0] = s.rom_patch_hash[0] = s.rom_patch_crc[0] = 0;
  s.assist_speed =
      s.assist_speed < 1 ? m->assist_speed_min : lm_clamp(s.assist_speed, m->assist_speed_min, m->assist_speed_max);
  if (d && d->assist_default_keys && d->assist_default_pads) {
    std::memcpy(m->assist_default_keys, d->assist_default_keys, sizeof m->assist_default_keys);
    std::memcpy(m->assist_default_pads, d->assist_default_pads, sizeof m->assist_default_pads);
    for (int i = 0; i < m->assist_action_count; i++) {
      if (!s.assist_key[i]) s.assist_key[i] = m->assist_default_keys[i];
      if (!s.assist_pad[i]) s.assist_pad[i] = m->assist_default_pads[i];
    }
  } else {
    std::memcpy(m->assist_default_keys, s.assist_key, sizeof m->assist_default_keys);
    std::memcpy(m->assist_default_pads, s.assist_pad, sizeof m->assist_default_pads);
  }
  if (m->scaling_filter_offered) {
    s.linear_filtering = flag(s.linear_filtering);
    if (s.linear_filtering) s.sharp_fractional = 0;
  }
  if (m->frame_blend_offered) s.frame_blend = flag(s.frame_blend);
  if (m->run_ahead_offered) s.run_ahead = lm_clamp(s.run_ahead, 0, 4);
}

void repair_display(LauncherModel *m) {
  LauncherSettings &s = m->settings;
  const LauncherSystemProfile *p = m->profile;
  if (m->view_count) {
    s.display_aspect = lm_clamp(s.display_aspect, 0, m->view_count - 1);
  } else if (m->aspect_mask && s.display_aspect >= 1) {
    s.display_aspect = (m->aspect_mask & 4) ? 2 : ((m->aspect_mask & 2) && s.display_aspect != 1) ? 1 : 0;
  }
  s.display_layout = m->display_layout_count ? lm_clamp(s.display_layout, 0, m->display_layout_count - 1) : 0;
  if (m->window_size_offered && lm_index_of(kWindowSizes, s.window_size) < 0) s.window_size = 960;
  if (m->internal_resolution_offered) {
    s.supersampling = lm_clamp(s.supersampling, 1, 4);
    if (m->resolution_values && m->resolution_count > 0 &&
        lm_index_of(m->resolution_values, m->resolution_count, s.internal_resolution) < 0)
      s.internal_resolution = m->resolution_values[0];
  }
  if (m->screen_model_offered) {
    int32_t kinds = p && p->screen_kind_count >= 1 ? p->screen_kind_count : 4;
    s.screen_kind = lm_clamp(s.screen_kind, 0, kinds - 1);
  }
  if (m->texture_filter_offered) {
    if (m->texture_filter_count) {
      if (lm_index_of(m->texture_filter_values, m->texture_filter_count, s.texture_filter) < 0)
        s.texture_filter = m->texture_filter_values[0];
    } else {
      s.texture_filter = flag(s.texture_filter);
    }
  }
  if (m->fmv_filter_offered && (s.fmv_filter < 1 || s.fmv_filter > 4)) s.fmv_filter = 4;
  if (m->frame_interp_offered && lm_index_of(kInterpRates, s.interp_fps) < 0) s.interp_fps = 0;
  if (m->vsync_offered && (s.vsync < 1 || s.vsync > 3)) s.vsync = 1;
  if (m->language_count) s.language = lm_clamp(s.language, 0, m->language_count - 1);
  if (m->deadzone_steps) s.deadzone[0] = s.deadzone[1] = lm_clamp(s.deadzone[0] / 5 * 5, 0, 50);
  if (m->mouse_offered) {
    if (s.mouse_sensitivity <= 0) {
      s.source[0] = 1;
      s.mouse_enabled = 1;
      s.mouse_sensitivity = 0.06f;
      s.mouse_invert_x = 0;
      s.mouse_invert_y = 1;
      s.mouse_bind[0] = 0;
      s.mouse_bind[1] = 2;
      s.mouse_bind[2] = -1;
    } else {
      s.mouse_sensitivity = s.mouse_sensitivity < 0.01f  ? 0.01f
                            : s.mouse_sensitivity > 0.5f ? 0.5f
                                                         : s.mouse_sensitivity;
    }
  }
  if (m->gyro_offered)
    s.gyro_sensitivity = s.gyro_sensitivity > 0 ? (s.gyro_sensitivity < 0.25f ? 0.25f
                                                   : s.gyro_sensitivity > 4   ? 4.0f
                                                                              : s.gyro_sensitivity)
                                                : 1.0f;
  if (p && p->ws_cells_offered) s.ws_cells = s.ws_cells == 0 ? 8 : lm_clamp(s.ws_cells, 1, 16);
}

void choose_rom(LauncherModel *m, const char *rom_path) {
  const char *cache = empty(m->rom_cache_file) ? "rom.cfg" : m->rom_cache_file;
  char cached[1024] = "";
  const char *path = nullptr;
  if (opens_for_reading(rom_path)) {
    path = rom_path;
  } else if (lm_try_cached_rom_name(cache, cached) ||
             (!lm_same_cache_name(cache, "rom.cfg") && lm_try_cached_rom_name("rom.cfg", cached)) ||
             (!lm_same_cache_name(cache, "disc.cfg") && lm_try_cached_rom_name("disc.cfg", cached))) {
    path = cached;
  }
  launcher_model_set_rom(m, path);
  launcher_model_password_reload(m);
}

// The player name, the signed-in account and the netplay page defaults.
void init_netplay_page(LauncherModel *m) {
  const RecompLauncherCNetplayCallbacks *n = m->netplay;
  if (!m->settings.player_name[0] && n && n->display_name)
    safe_copy(m->settings.player_name, sizeof m->settings.player_name, n->display_name(n->user_data));
  safe_copy(m->netplay_player_name, sizeof m->netplay_player_name, m->settings.player_name);
  const char *account = n && n->account_name ? n->account_name(n->user_data) : nullptr;
  safe_copy(m->netplay_signed_in_name, sizeof m->netplay_signed_in_name, account);
  if (m->settings.player_name[0])
    std::snprintf(m->netplay_lobby_name, sizeof m->netplay_lobby_name, "%s's Lobby", m->settings.player_name);
  safe_copy(m->netplay_host_port, sizeof m->netplay_host_port, "7777");
  safe_copy(m->netplay_host_address, sizeof m->netplay_host_address, "Detecting...");
  safe_copy(m->netplay_direct_address, sizeof m->netplay_direct_address, "127.0.0.1");
  safe_copy(m->netplay_direct_port, sizeof m->netplay_direct_port, "7777");
  m->netplay_input_delay = 6;
  m->netplay_input_prediction = 10;
}

void open_netplay_at_start(LauncherModel *m, const LauncherGameDesc *d) {
  const RecompLauncherCNetplayCallbacks *n = m->netplay;
  if (!m->netplay_available || !n) return;
  if (!m->netplay_notified) {
    if (m->netplay_notify) m->netplay_notify(1);
    m->netplay_notified = 1;
  }
  m->view = 3;
  if (!n->signed_in || !n->signed_in(n->user_data)) return;
  safe_copy(m->netplay_lobby_hint, sizeof m->netplay_lobby_hint, d->netplay_lobby_hint);
  if (n->room_flag) m->netplay_room_flag = n->room_flag(n->user_data) != 0;
  if (n->input_delay) {
    int delay = n->input_delay(n->user_data);
    m->netplay_input_delay = delay < 2 ? 6 : delay;
  }
}

// The setup wizard's first state and the toolchain check.
void start_setup(LauncherModel *m, const LauncherGameDesc *d) {
  m->setup_step = 1;
  m->toolchain_auto_download = 1;
  if (!d || !d->toolchain_step_offered) {
    m->toolchain_step_offered = 0;
    m->toolchain_present = nullptr;
    m->toolchain_ensure = nullptr;
    m->toolchain_versions = nullptr;
  }
  launcher_model_refresh_bios_status(m);
  if (d && d->netplay_open_at_start) open_netplay_at_start(m, d);
  m->setup_active =
      m->setup_offered && (!m->media_loaded || std::strcmp(m->media_size_text, "--") == 0 ||
                           (m->bios_used && !m->bios_ok && !m->bios_needs_generate) || (d && d->setup_force));
  if (!m->toolchain_step_offered) {
    m->toolchain_ready = 1;
    m->setup_step = 1;
    return;
  }
  m->toolchain_update_available = 0;
  m->toolchain_installed_version[0] = m->toolchain_available_version[0] = 0;
  if (!m->toolchain_present || !m->toolchain_present()) {
    m->toolchain_ready = 0;
    const char *text = d->toolchain_status_text ? d->toolchain_status_text() : nullptr;
    if (!empty(text)) safe_copy(m->job_status, sizeof m->job_status, text);
  } else {
    m->toolchain_ready = 1;
    if (m->toolchain_versions &&
        m->toolchain_versions(m->toolchain_installed_version, sizeof m->toolchain_installed_version,
                              m->toolchain_available_version, sizeof m->toolchain_available_version))
      m->toolchain_update_available = 1;
    m->toolchain_installed_version[sizeof m->toolchain_installed_version - 1] = 0;
    m->toolchain_available_version[sizeof m->toolchain_available_version - 1] = 0;
  }
  if (!m->setup_active)
    m->setup_step = 1;
  else
    m->setup_step = !m->toolchain_ready ? 0 : !m->toolchain_update_available ? 1 : m->toolchain_update_skipped;
}

// The image without its copier or iNES header.
size_t header_bytes(const uint8_t *data, size_t size) {
  bool copier = rom_copier_header_bytes(size) != 0;
  if ((size >= 17 || copier) && size >= 4 && std::memcmp(data, "NES\x1A", 4) == 0) return 16;
  if (copier) return 512;
  return 0;
}

void hash_medium(LauncherModel *m) {
  void *data = nullptr;
  size_t size = 0;
  if (!lm_read_whole_file(m->rom_path, &data, &size)) return;
  const uint8_t *bytes = (const uint8_t *)data;
  size_t skip = header_bytes(bytes, size);
  bytes += skip;
  size -= skip;
  m->crc32_ok = m->expected_crc32_set && vesperui_crc32_compute(bytes, size) == m->expected_crc32;
  uint8_t sha256[32];
  vesperui_sha256_compute(bytes, size, sha256);
  for (uint64_t i = 0; i < m->expected_sha256_count && !m->sha256_ok; i++)
    m->sha256_ok = std::memcmp(sha256, m->expected_sha256[i], 32) == 0;
  if (m->expected_sha1_count) {
    uint8_t sha1[20];
    vesperui_sha1_compute(bytes, size, sha1);
    vesperui_sha1_hex(sha1, m->rom_sha1_text);
    for (uint64_t i = 0; i < m->expected_sha1_count && !m->sha1_ok; i++) {
      const char *e = m->expected_sha1[i];
      if (!e || std::strlen(e) != 40) continue;
      bool same = true;
      for (int k = 0; k < 40 && same; k++) same = std::tolower((unsigned char)e[k]) == m->rom_sha1_text[k];
      m->sha1_ok = same;
    }
  }
  std::free(data);
}

// The disc of the set that holds path becomes the selected one; without a match the
// path becomes the selected disc's chosen path.
void select_disc_of(LauncherModel *m, const char *path) {
  if (!m->disc_count) {
    m->disc_selected = -1;
    m->settings.disc_number = 0;
    return;
  }
  if (m->disc_selected < 0 || m->disc_selected >= m->disc_count) m->disc_selected = 0;
  if (path) {
    char stem[128], other[128];
    lm_path_stem(path, stem);
    int found = -1;
    for (int i = 0; i < m->disc_count && found < 0; i++) {
      const char *disc = m->disc_paths[i][0] ? m->disc_paths[i] : m->disc_list[i].default_path;
      if (disc && (std::strcmp(disc, path) == 0 || (lm_path_stem(disc, other) && std::strcmp(stem, other) == 0)))
        found = i;
    }
    if (found >= 0)
      m->disc_selected = found;
    else
      safe_copy(m->disc_paths[m->disc_selected], sizeof m->disc_paths[0], path);
  }
  int32_t number = m->disc_list[m->disc_selected].number;
  m->settings.disc_number = number > 0 ? number : m->disc_selected + 1;
}

void identify_disc(LauncherModel *m) {
  m->disc_serial[0] = m->disc_region[0] = m->disc_title[0] = m->disc_details[0] = 0;
  m->disc_header_ok = 0;
  m->disc_verdict = m->disc_track_count = m->disc_tracks_ok = m->disc_sbi_state = 0;
  if (!m->media_loaded) return;
  LauncherDiscIdentity id{};
  if (m->disc_identify && m->disc_identify(m->rom_path, &id)) {
    id.serial[sizeof id.serial - 1] = id.region[sizeof id.region - 1] = 0;
    id.title[sizeof id.title - 1] = id.details[sizeof id.details - 1] = 0;
    safe_copy(m->disc_serial, sizeof m->disc_serial, id.serial);
    safe_copy(m->disc_region, sizeof m->disc_region, id.region);
    m->disc_header_ok = id.header_ok != 0;
    m->disc_verdict = id.verdict;
    m->disc_track_count = id.track_count;
    m->disc_tracks_ok = id.tracks_ok;
    safe_copy(m->disc_title, sizeof m->disc_title, id.title);
    safe_copy(m->disc_details, sizeof m->disc_details, id.details);
    m->disc_sbi_state = id.sbi_state;
    return;
  }
  // No identifier: a fixed serial of the sibling console's game, accepted.
  safe_copy(m->disc_serial, sizeof m->disc_serial, "SLUS-00000");
  safe_copy(m->disc_region, sizeof m->disc_region, m->subtitle[0] ? m->subtitle : "NTSC-U");
  m->disc_header_ok = 1;
  m->disc_verdict = 1;
}

bool write_text_file(const char *path, const std::string &text) {
  return safe_file_replace(path, text.data(), text.size());
}

}  // namespace

int lps_streq_ci(const char *a, const char *b) {
  if (!a || !b) return 0;
  for (; *a && *b; a++, b++) {
    char x = *a >= 'A' && *a <= 'Z' ? *a + 32 : *a;
    char y = *b >= 'A' && *b <= 'Z' ? *b + 32 : *b;
    if (x != y) return 0;
  }
  return *a == *b;
}

size_t safe_copy(char *dst, size_t dst_size, const char *src) {
  if (!dst || !dst_size) return 0;
  size_t n = src ? std::strlen(src) : 0;
  if (n >= dst_size) n = dst_size - 1;
  if (n) std::memcpy(dst, src, n);
  dst[n] = 0;
  return n;
}

void launcher_model_init(LauncherModel *model, const LauncherSettings *settings, const LauncherGameDesc *desc,
                         const char *rom_path) {
  if (!model) return;
  std::memset(model, 0, sizeof *model);
  LauncherModel *m = model;
  if (desc) {
    copy_descriptor(m, desc);
  } else {
    m->max_players = 2;
    m->assist_mask_action = -1;
    m->assist_speed_min = m->assist_speed_max = 2;
    m->media_noun = "ROM";
    safe_copy(m->title, sizeof m->title, "Unknown Game");
  }
  if (settings) m->settings = *settings;
  m->disc_selected = m->disc_count ? lm_clamp(m->settings.disc_number - 1, 0, m->disc_count - 1) : -1;
  repair_settings(m, desc, settings != nullptr);
  std::memset(m->settings.netplay_match, 0, sizeof m->settings.netplay_match);
  init_netplay_page(m);
  if (desc && desc->default_settings) {
    m->defaults = *desc->default_settings;
    m->defaults_supplied = 1;
  }
  for (int32_t &card : m->settings.memcard_enabled) card = card >= 0 ? 1 : 0;
  m->settings.adaptive_view = m->adaptive_view_offered ? flag(m->settings.adaptive_view) : 0;

  m->profile = choose_profile(desc);
  m->max_players = m->max_players < m->profile->ports ? m->max_players : m->profile->ports;
  if (m->max_players <= 0) m->max_players = 1;
  int32_t room = m->max_players;
  if (m->netplay_available && m->netplay->room_size) {
    int32_t asked = m->netplay->room_size(m->netplay->user_data, 0);
    if (asked > 1) room = asked > 8 ? 8 : asked;
  }
  m->netplay_room_size = room < 2 ? 2 : room > 8 ? 8 : room;
  m->netplay_room_flag = 1;
  if (m->netplay && m->netplay->room_flag_for_size) {
    int r = m->netplay->room_flag_for_size(m->netplay->user_data, m->netplay_room_size);
    if (r >= 0) m->netplay_room_flag = r != 0;
  }
  if (m->pad_modes_offered && !m->analog_modes_offered) {
    for (int32_t &mode : m->settings.pad_mode) mode = m->default_pad_mode;
  } else if (m->pad_modes_offered && (m->profile->pad_mode_count <= 0 || !m->profile->pad_modes)) {
    // Analog modes without a console list of modes: digital unless on the keyboard.
    for (int p = 0; p < kLauncherMaxPlayers; p++) {
      if (m->settings.pad_mode[p] == 0) m->settings.pad_mode[p] = 1;
      if (m->settings.source[p] == 1) m->settings.pad_mode[p] = 2;
    }
  } else if (m->pad_modes_offered) {
    // A console list of modes: a mode it does not list becomes its first.
    for (int32_t &mode : m->settings.pad_mode) {
      bool listed = false;
      for (int i = 0; i < m->profile->pad_mode_count; i++) listed |= m->profile->pad_modes[i].id == mode;
      if (!listed) mode = m->profile->pad_modes[0].id;
    }
  }
  for (int port = 0; port < launcher_model_pak_ports(m); port++) lm_inspect_tpak(m, port);
  repair_display(m);
  launcher_model_apply_renderer_settings(m);
  m->settings_persist = desc && lps_streq_ci(desc->system_name, "SUPER NINTENDO");

  choose_rom(m, rom_path);
  for (int slot = 0; slot < 2; slot++) lm_inspect_memcard(m, slot);
  m->view = m->exit_action = m->config_player = 0;
  start_setup(m, desc);
  launcher_binds_init_display(m);
}

int lm_inspect_tpak(LauncherModel *model, int port) {
  if (!model || port < 0 || port >= 4) return 0;
  LauncherModel *m = model;
  std::memset(&m->tpak_info[port], 0, sizeof m->tpak_info[port]);
  m->tpak_inspected[port] = 0;
  const char *rom = m->settings.tpak_rom_path[port];
  if (!m->tpak_inspect || !rom[0]) return 0;
  const char *save = m->settings.tpak_save_path[port];
  LauncherTpakInfo info{};
  int result = m->tpak_inspect(rom, save[0] ? save : nullptr, &info);
  if (!result) return 0;
  m->tpak_info[port] = info;
  m->tpak_inspected[port] = 1;
  return result;
}

void launcher_model_commit(LauncherModel *model, LauncherSettings *out) {
  if (!model) return;
  if (out) *out = model->settings;
  lm_persist_cart_rom(model);
}

void launcher_model_set_rom(LauncherModel *model, const char *path) {
  if (!model) return;
  LauncherModel *m = model;
  size_t len = path ? std::strlen(path) : 0;
  if (len > 3 && path[len - 4] == '.' && lps_streq_ci(path + len - 3, "sbi")) {
    m->setup_message[0] = 0;
    if (m->media_loaded && m->sbi_apply) {
      char out[512] = "";
      if (m->sbi_apply(m->rom_path, path, out, sizeof out, m->setup_message, sizeof m->setup_message)) {
        out[sizeof out - 1] = 0;
        launcher_model_set_rom(m, out);
      }
      return;
    }
    safe_copy(m->setup_message, sizeof m->setup_message,
              "Select a supported disc first, then select its matching SBI file.");
    return;
  }
  m->setup_message[0] = 0;
  m->media_loaded = len > 0;
  safe_copy(m->rom_path, sizeof m->rom_path, m->media_loaded ? path : "");
  m->rom_sha1_text[0] = m->patched_rom_path[0] = m->patched_rom_sha1[0] = 0;
  safe_copy(m->media_display_name, sizeof m->media_display_name, m->media_loaded ? file_part(m->rom_path) : "(none)");
  safe_copy(m->media_size_text, sizeof m->media_size_text, "--");
  m->crc32_ok = m->sha256_ok = m->sha1_ok = 0;
  if (m->media_loaded) {
    FILE *f = std::fopen(m->rom_path, "rb");
    long size = 0;
    if (f) {
      if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
      std::fclose(f);
    }
    if (size > 0) {
      std::snprintf(m->media_size_text, sizeof m->media_size_text, "%.2f MB (%ld Mbit)", size / 1048576.0,
                    size / 131072);
      if (!m->profile || !m->profile->disc_based) hash_medium(m);
    }
  }
  select_disc_of(m, len ? m->rom_path : nullptr);
  if (m->profile && m->profile->disc_based) identify_disc(m);
  m->msu1_patch_offer =
      m->msu1_offered && !empty(m->msu1_patch_path) && m->media_loaded && m->crc32_ok && !m->msu1_patch_done;
}

const char *launcher_model_rom_path(LauncherModel *model) { return model ? model->rom_path : ""; }

const char *launcher_model_effective_rom_path(LauncherModel *model) {
  if (!model) return "";
  return model->patched_rom_path[0] ? model->patched_rom_path : model->rom_path;
}

bool launcher_model_rom_verified(LauncherModel *model) {
  if (!model || !model->media_loaded) return false;
  const LauncherModel &m = *model;
  if (!m.expected_crc32_set && !m.expected_sha256_count && !m.expected_sha1_count) return false;
  return (!m.expected_crc32_set || m.crc32_ok) && (!m.expected_sha256_count || m.sha256_ok) &&
         (!m.expected_sha1_count || m.sha1_ok);
}

// ---- Password record ------------------------------------------------------------

namespace {

uint8_t password_check(const uint8_t *digits) {
  uint8_t x = 0x9A ^ digits[0];
  for (int k = 1; k < kPasswordDigits; k++) x = (uint8_t)(x * 33) ^ digits[k];
  return x;
}

bool parse_password(const char *text, uint8_t *digits) {
  int n = 0;
  for (const char *c = text; *c; c++) {
    if (*c == '\t' || *c == '\n' || *c == '\r' || *c == ' ' || *c == '-') continue;
    if (*c < '1' || *c > '8' || n == kPasswordDigits) return false;
    digits[n++] = (uint8_t)(*c - '0');
  }
  return n == kPasswordDigits;
}

int32_t password_offset(const LauncherModel *m) { return m->password_offset < 0 ? 0 : m->password_offset; }

}  // namespace

void launcher_model_password_reload(LauncherModel *model) {
  if (!model) return;
  LauncherModel *m = model;
  m->password_text[0] = 0;
  if (!empty(m->password_save_path)) {
    FILE *f = std::fopen(m->password_save_path, "rb");
    if (!f) return;
    uint8_t r[kPasswordRecordSize];
    bool ok = (m->password_offset <= 0 || std::fseek(f, m->password_offset, SEEK_SET) == 0) &&
              std::fread(r, 1, sizeof r, f) == sizeof r;
    std::fclose(f);
    if (!ok || std::memcmp(r, kLmKrvPassMagic, 8) || r[8] != 1) return;
    const uint8_t *d = r + 9;
    for (int k = 0; k < kPasswordDigits; k++)
      if (d[k] < 1 || d[k] > 8) return;
    if (password_check(d) != r[21]) return;
    std::snprintf(m->password_text, sizeof m->password_text, "%u%u%u%u-%u%u%u%u-%u%u%u%u", d[0], d[1], d[2], d[3], d[4],
                  d[5], d[6], d[7], d[8], d[9], d[10], d[11]);
    return;
  }
  if (empty(m->password_text_path)) return;
  FILE *f = std::fopen(m->password_text_path, "rb");
  if (!f) return;
  char line[128] = "";
  if (std::fgets(line, sizeof line, f)) {
    line[std::strcspn(line, "\r\n")] = 0;
    safe_copy(m->password_text, sizeof m->password_text, line);
  }
  std::fclose(f);
}

void launcher_model_password_commit(LauncherModel *model, const char *text) {
  if (!model) return;
  LauncherModel *m = model;
  if (empty(m->password_save_path)) {
    if (empty(m->password_text_path)) return;
    if (write_text_file(m->password_text_path, std::string(text ? text : "") + "\n")) launcher_model_password_reload(m);
    return;
  }
  uint8_t digits[kPasswordDigits];
  if (empty(text) || !parse_password(text, digits)) return;
  std::string image;
  if (!launcher_read_file(m->password_save_path, &image)) {
    std::fprintf(stderr, "[launcher] cannot read %s; the password was not written\n", m->password_save_path);
    return;
  }
  size_t offset = (size_t)password_offset(m);
  size_t target = (size_t)(m->password_file_size > 0 ? m->password_file_size : 2048);
  if (target < offset + kPasswordRecordSize) target = offset + kPasswordRecordSize;
  if (image.size() < target) image.resize(target, '\0');
  uint8_t r[kPasswordRecordSize];
  std::memcpy(r, kLmKrvPassMagic, 8);
  r[8] = 1;
  std::memcpy(r + 9, digits, kPasswordDigits);
  r[21] = password_check(digits);
  std::memcpy(&image[offset], r, sizeof r);
  if (!safe_file_replace(m->password_save_path, image.data(), image.size())) {
    std::fprintf(stderr, "[launcher] cannot write %s\n", m->password_save_path);
    return;
  }
  launcher_model_password_reload(m);
}

// ---- File helpers ---------------------------------------------------------------

bool lm_cache_candidate_path(const char *dir, const char *name, char *out, size_t size) {
  if (empty(name) || !out || !size) return false;
  bool as_given = std::strpbrk(name, "/\\") || (std::strlen(name) > 2 && name[1] == ':') || empty(dir);
  int n = as_given ? std::snprintf(out, size, "%s", name) : std::snprintf(out, size, "%s/%s", dir, name);
  return n >= 0 && (size_t)n < size;
}

bool lm_try_cached_rom_name(const char *name, char out[1024]) {
  if (empty(name) || !out) return false;
  auto try_file = [&](const char *path) {
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    char line[1024] = "";
    bool got = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!got) return false;
    line[std::strcspn(line, "\r\n")] = 0;
    if (!line[0] || !opens_for_reading(line)) return false;
    safe_copy(out, 1024, line);
    return true;
  };
  if (try_file(name)) return true;
  char dir[1024], path[1100];
  return g_launcher_exe_dir_hook && g_launcher_exe_dir_hook(dir, sizeof dir) &&
         lm_cache_candidate_path(dir, name, path, sizeof path) && try_file(path);
}

bool lm_same_cache_name(const char *a, const char *b) {
  if (empty(a) || empty(b)) return false;
  return lps_streq_ci(file_part(a), file_part(b));
}

void lm_write_sidecar_in_dir(const char *dir, const char *name, const char *value) {
  if (empty(name)) return;
  std::string path;
  if (!empty(dir)) {
    path = dir;
    if (path.back() != '/' && path.back() != '\\') path += '/';
  }
  path += name;
  if (path.size() >= 1100) return;
  if (empty(value)) {
    std::remove(path.c_str());
    return;
  }
  write_text_file(path.c_str(), std::string(value) + "\n");
}

size_t lm_path_stem(const char *path, char out[128]) {
  out[0] = 0;
  if (empty(path)) return 0;
  const char *name = file_part(path);
  const char *dot = std::strrchr(name, '.');
  size_t n = dot && dot != name ? (size_t)(dot - name) : std::strlen(name);
  if (n > 127) n = 127;
  for (size_t i = 0; i < n; i++) out[i] = name[i] >= 'A' && name[i] <= 'Z' ? name[i] + 32 : name[i];
  out[n] = 0;
  return n;
}

bool lm_read_whole_file(const char *path, void **data, size_t *size) {
  if (empty(path) || !data || !size) return false;
  std::string bytes;
  bool missing;
  if (!launcher_read_file(path, &bytes, &missing) || missing) return false;
  void *block = std::malloc(bytes.empty() ? 1 : bytes.size());
  if (!block) return false;
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  *data = block;
  *size = bytes.size();
  return true;
}

void lm_copy_file(const char *from, const char *to) {
  void *data = nullptr;
  size_t size = 0;
  if (!lm_read_whole_file(from, &data, &size)) return;
  if (!safe_file_replace(to, data, size)) std::fprintf(stderr, "[launcher] cannot write %s\n", to);
  std::free(data);
}

void lm_persist_cart_rom(LauncherModel *model) {
  if (!model) return;
  LauncherModel *m = model;
  if (m->setup_offered || (m->profile && m->profile->disc_based) || m->disc_count > 1) return;
  if (!m->media_loaded || !opens_for_reading(m->rom_path)) return;
  bool declared = m->expected_crc32_set || m->expected_sha256_count || m->expected_sha1_count;
  if (declared && !launcher_model_rom_verified(m)) return;
  char full[1024];
  char *resolved = realpath(m->rom_path, nullptr);
  safe_copy(full, sizeof full, resolved ? resolved : m->rom_path);
  std::free(resolved);
  const char *name = empty(m->rom_cache_file) ? "rom.cfg" : m->rom_cache_file;
  std::string text = std::string(full) + "\n";
  if (std::strlen(name) < 1100) write_text_file(name, text);
  char dir[1024], path[1100];
  if (g_launcher_exe_dir_hook && g_launcher_exe_dir_hook(dir, sizeof dir) &&
      lm_cache_candidate_path(dir, name, path, sizeof path) && std::strcmp(path, name) != 0)
    write_text_file(path, text);
}
