// The mod runtime as the console, the runtime and the desktop host see it: the
// host's start-up calls (ROM catalogue, initialisation, commit of the selection,
// plugin activation), the per-frame tick, the filter on sound-port writes, the
// battery-RAM size a plugin asks for, the registries through which code of the
// executable offers trusted plugins, and the queries of the content-variant check.
// Functions return 1 or 0 and leave the reason of a failure in the last error.
#pragma once

#include <cstdint>

struct SnesRomRevision;
struct RecompLauncherCModProvider;

// ---- Start-up ------------------------------------------------------------------------------

void snes_mod_runtime_set_rom_catalog_c(const SnesRomRevision *rows, int count);
// Scans the mods root (null: "mods"), reads its state.toml and validates the
// selection for the game id and the supported image's SHA-256.
int snes_mod_runtime_initialize_c(const char *mods_root, const char *game_id, const char *expected_sha256);
// Checks the ROM (null or empty: not checked) and the selection, saves the selection,
// freezes the plugins to activate, sets HALYARD_MSU1 and publishes the variants.
int snes_mod_runtime_commit_c(const char *rom_path);
const char *snes_mod_runtime_last_error_c();
void snes_mod_runtime_activate_plugins_c();
// The launcher's provider table; null before a successful initialisation.
RecompLauncherCModProvider *snes_mod_runtime_launcher_provider_c();

// ---- Queries of the selection ----------------------------------------------------------------

int snes_mod_runtime_feature_enabled_c(const char *package_id, const char *feature_id);
int snes_mod_runtime_feature_option_value_c(const char *package_id, const char *feature_id, const char *option_id,
                                            char *out, unsigned out_size);
int snes_mod_runtime_resource_path_c(const char *package_id, const char *feature_id, const char *resource_id, char *out,
                                     unsigned out_size);
// Features of the package with a required file that fails its check; ids written comma-separated.
int snes_mod_runtime_missing_files_c(const char *package_id, char *out, unsigned out_size);
int snes_mod_runtime_begin_temporary_c();
void snes_mod_runtime_end_temporary_c();

// ---- Package archives, digests and mod sets -------------------------------------------------

struct ModPackageRow {
  char id[96];
  char version[32];
  char name[64];
  char features[192];  // plan rows: the counted features, comma-separated
};

// Installs received archive bytes whose SHA-256 the sender announced.
int snes_mod_runtime_install_blob_c(const void *data, unsigned size, const char *expected_sha256, char *id_out,
                                    unsigned id_cap, char *version_out, unsigned version_cap, char *error_out,
                                    unsigned error_cap);
int snes_mod_runtime_package_digest_c(const char *package_id, const char *version, char *out, unsigned out_cap);
// Packs an installed version as a stored archive; the buffer is freed with snes_mod_runtime_free_blob_c.
int snes_mod_runtime_export_package_c(const char *package_id, const char *version, void **blob_out, uint32_t *size_out,
                                      char *digest_out, unsigned digest_cap, char *error_out, unsigned error_cap);
void snes_mod_runtime_free_blob_c(void *blob);

// The part of the selection that can change the simulation, as one canonical text.
int snes_mod_runtime_effective_set_c(char *out, unsigned out_cap);
// 0 equal, 1 a package missing, 2 a version missing, 3 different, 4 local text too large.
unsigned snes_mod_runtime_check_set_c(const char *set_text, char *error_out, int error_cap);
unsigned snes_mod_runtime_adopt_set_c(const char *set_text, char *error_out, unsigned error_cap);
int snes_mod_runtime_plan_rows_c(ModPackageRow *rows, int row_count);
unsigned snes_mod_runtime_exempted_packages_c(char *out, unsigned out_cap);
void snes_mod_runtime_set_cosmetic_allow_c(const char *text);
uint64_t snes_mod_runtime_get_cosmetic_allow_c(char *out, unsigned out_cap);
unsigned snes_mod_runtime_unapproved_cosmetics_c(char *out, unsigned out_cap);
int snes_mod_runtime_installed_rows_c(ModPackageRow *rows, int row_count);
// -1 not installed, 0 installed but not at that version, 1 installed.
int snes_mod_runtime_have_package_c(const char *package_id, const char *version, char *name_out, unsigned name_cap);
int snes_mod_runtime_package_root_c(const char *package_id, const char *version, char *out, unsigned out_cap);

// ---- Plugins and per-frame hooks --------------------------------------------------------------

int snes_mod_register_activation_plugin(const char *plugin_id, void (*fn)(void));
int snes_mod_register_presentation_plugin(const char *plugin_id, void (*fn)(void));
int snes_mod_register_reset_callback(void (*fn)(void));
int snes_mod_register_frame_callback(void (*fn)(void));
int snes_mod_register_apu_write_callback(int (*fn)(uint16_t address, uint8_t value));
int snes_mod_request_synthetic_sram_c(uint32_t size);

void snes_mod_runtime_frame_tick_c();
// 1 when a plugin swallowed the CPU's write to a sound port ($2140-$217F).
int snes_mod_runtime_filter_apu_write_c(uint16_t address, uint8_t value);
int snes_mod_runtime_synthetic_sram_size_c();
