// The launcher model's peripheral and side-media options: memory cards, multitap and
// visible players, virtual stylus, Transfer Paks, audio device, the game's save RAM
// (import and clear), MSU-1, solar sensor, integer scaling and HD packs. Each is
// gated by the descriptor's flag or the console profile; called by the pages.
#pragma once

#include <cstdint>

#include "launcher/launcher_model.h"

void launcher_model_set_memcard_path(LauncherModel *model, int slot, const char *path);
void launcher_model_new_memcard(LauncherModel *model, int slot, const char *path);
void launcher_model_toggle_memcard(LauncherModel *model, int slot);
uint16_t launcher_model_memcard_blocks_used(LauncherModel *model, int slot);
// Asks the inspector about the card of a slot; clears what was known of it first.
void lm_inspect_memcard(LauncherModel *model, int slot);

bool launcher_model_multitap_available(LauncherModel *model);
bool launcher_model_multitap_enabled(LauncherModel *model);
void launcher_model_toggle_multitap(LauncherModel *model);
int launcher_model_visible_player_count(LauncherModel *model);
bool launcher_model_multitap_analog_available(LauncherModel *model);
bool launcher_model_multitap_analog_enabled(LauncherModel *model);
void launcher_model_toggle_multitap_analog(LauncherModel *model);
int launcher_model_netplay_room_max_players(LauncherModel *model, int for_host);

bool launcher_model_virtual_stylus_available(LauncherModel *model);
bool launcher_model_virtual_stylus_enabled(LauncherModel *model);
void launcher_model_toggle_virtual_stylus(LauncherModel *model);

int launcher_model_pak_ports(LauncherModel *model);
void launcher_model_set_tpak_rom(LauncherModel *model, int port, const char *path);
void launcher_model_set_tpak_save(LauncherModel *model, int port, const char *path);
void launcher_model_clear_tpak(LauncherModel *model, int port);
int launcher_model_tpak_enabled(LauncherModel *model, int port);
void launcher_model_toggle_tpak(LauncherModel *model, int port);

void launcher_model_set_audio_device(LauncherModel *model, const char *name);
const char *launcher_model_audio_device_label(LauncherModel *model);

// The save RAM file of the descriptor. Import replaces it with a file of the same
// size, whole or not at all; both keep the replaced save as "<save>.import.bak", apart
// from the ".bak" the host keeps of its own writes. Failures go to the shell message.
void launcher_model_import_sram(LauncherModel *model, const char *file);
void launcher_model_clear_sram(LauncherModel *model);

void launcher_model_toggle_msu1(LauncherModel *model);
void launcher_model_set_msu1_dir(LauncherModel *model, const char *dir);
void launcher_model_set_solar_zip(LauncherModel *model, const char *text);
void launcher_model_set_solar_country(LauncherModel *model, const char *text);
void launcher_model_set_solar_source(LauncherModel *model, int source);
void launcher_model_set_solar_manual_step(LauncherModel *model, int step);
void launcher_model_set_solar_full_sun(LauncherModel *model, int value);
void launcher_model_toggle_integer_scale(LauncherModel *model);
void launcher_model_toggle_hdpack(LauncherModel *model);
void launcher_model_set_hdpack_dir(LauncherModel *model, const char *dir);
