// Content variants: the playable forms of the title (its own builtin variants, and
// variants that enabled mod packages declare: a program module, a source ROM, an
// optional patch, digests, a save namespace and a boot policy). The registry holds up
// to 32, checks whether each declared one can be played, prepares one for booting
// (program module, game info, patched image, per-variant save folder) and remembers
// the last selection. The mod runtime publishes declared variants through the mod
// host services; the variant selector reads the registry. Main thread.
#pragma once

#include <cstddef>
#include <cstdint>

struct ProgramModule;
struct RtlGameInfo;
struct DeclaredVariant;

struct SnesVariantPoke {
  uint32_t address;  // low 24 bits used
  uint8_t value;
};

struct SnesVariant {
  char id[64];
  char label[64];           // empty: the id
  char module[64];          // builtins: "main" by default
  char save_namespace[64];  // folder under "variants/"; empty: the id
  char selector_group[64];  // empty: "default"
  int32_t selector_order;
  int32_t selector_wram_test;
  uint32_t selector_wram_address;  // 0..0x1FFFF
  uint8_t selector_wram_value;
  char package_id[64];
  char feature_id[64];
  char source_resource[64];  // empty: the launched ROM
  uint8_t source_sha256[32];
  uint32_t source_sha256_present;
  char patch_path[1024];  // empty: no patch
  uint8_t patched_sha256[32];
  uint32_t patched_sha256_present;
  SnesVariantPoke boot_pokes[8];
  uint32_t boot_poke_count;  // 0..8
  uint32_t boot_entry;       // low 24 bits; 0 = the reset vector
  uint32_t builtin;
  int32_t available;
  char status[160];  // empty when playable, else the reason
  ProgramModule *module_ptr;
};

constexpr int kVariantMax = 32;

SnesVariant *snes_variant_register_builtin(const char *id, const char *label, const char *module,
                                           const char *selector_group, int selector_order, int wram_test,
                                           int wram_address, int wram_value);
// A declared variant (the fields from id through boot entry); the registered id, or
// null when refused (one line on standard error).
const char *snes_variant_register_declared(const SnesVariant *declared);
void snes_variant_clear_declared();
int snes_variant_count();
SnesVariant *snes_variant_at(int index);
const char *snes_variant_find(const char *id);
SnesVariant *snes_variant_active();
int snes_variant_active_profile();

void snes_variant_bind_game_info(const char *module_id, RtlGameInfo *info);
RtlGameInfo *snes_variant_game_info_for(const SnesVariant *v);
// Re-checks every variant against the launched ROM.
void snes_variant_refresh(const uint8_t *rom, size_t rom_len);
// The save folder of v and profile under root ("saves" when null or empty).
void snes_variant_save_root(const SnesVariant *v, int profile, const char *root, char *out, size_t out_size);
int snes_variant_load_last_selection(const char *root, char *out_id, size_t out_size, int *out_profile);
int snes_variant_store_last_selection(const char *root, const SnesVariant *v, int profile);
// 1 when the variant is ready to boot: *out_image is the launched ROM (out_owned 0) or
// a new buffer the caller frees (out_owned 1). 0 with the reason in error.
int snes_variant_prepare(const char *id, int profile, const uint8_t *rom, size_t rom_len, const uint8_t **out_image,
                         size_t *out_len, int *out_owned, char *error, size_t error_size);

// Whether text can name a save folder: letters, digits, '-', '_' and '.', not starting
// with '.', without "..", at most 63 characters.
bool snes_variant_namespace_ok(const char *text);
// The mod host services' entries.
const char *snes_variant_register_mod_declared(const DeclaredVariant *declared);
// Tests: empties the registry, the bindings and the remembered save root.
void snes_variant_reset_for_test();
