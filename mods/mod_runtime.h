// The mod runtime as the console, the runtime and the desktop host see it: the
// per-frame tick, the filter on sound-port writes, the battery-RAM size that the
// committed mod selection asks for, and the host's start-up calls (ROM catalogue,
// initialisation, commit of the selection, plugin activation, the launcher's
// catalogue). Least form until the mod runtime is built: no mods; initialisation
// fails with a last error that says so, so the host runs without mods.
#pragma once

#include <cstdint>

struct SnesRomRevision;
struct RecompLauncherCModProvider;

void snes_mod_runtime_frame_tick_c();
int snes_mod_runtime_filter_apu_write_c(uint16_t address, uint8_t value);
int snes_mod_runtime_synthetic_sram_size_c();

void snes_mod_runtime_set_rom_catalog_c(const SnesRomRevision *rows, int count);
// 1 ready, 0 failure (the last error says why).
int snes_mod_runtime_initialize_c(const char *mods_root, const char *game_id, const char *expected_sha256);
// 1 when the mod set for the ROM was resolved and published, 0 when the plan is rejected.
int snes_mod_runtime_commit_c(const char *rom_path);
const char *snes_mod_runtime_last_error_c();
void snes_mod_runtime_activate_plugins_c();
RecompLauncherCModProvider *snes_mod_runtime_launcher_provider_c();
