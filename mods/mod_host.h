// What the mod runtime asks of the layers around it, as one record of function
// pointers that the desktop host fills at start-up: the ROM identity check that
// explains a wrong file, the content-variant registry and the coverage-capture
// switch. An empty entry gives the least answer noted beside it.
#pragma once

#include <cstddef>
#include <cstdint>

struct SnesRomRevision;

// One declared content variant as the host's variant registry takes it: the leading
// fields of its variant record. Texts end with NUL and are cut to their size - 1.
struct DeclaredVariant {
  char id[64];
  char label[64];
  char module_id[64];
  char save_namespace[64];
  char selector_group[64];
  int32_t selector_order;
  int32_t has_selector_wram;
  uint32_t selector_wram_address;
  uint8_t selector_wram_value;
  char package_id[64];
  char feature_id[64];
  char source_resource_id[64];
  uint8_t source_sha256[32];
  int32_t has_source_sha256;
  char patch_path[1024];
  uint8_t patched_sha256[32];
  int32_t has_patched_sha256;
  struct {
    uint32_t address;
    uint8_t value;
  } boot_pokes[8];
  int32_t boot_poke_count;
  uint32_t boot_entry;
};

// The console's memories as the text patcher writes them between frames.
struct ModConsoleMemory {
  bool console;       // the console exists
  uint8_t *rom;       // the cartridge's ROM image, null when none
  uint32_t rom_size;  // its size as the cartridge records it
  uint8_t *wram;      // 128 KiB of work RAM, null when none
  uint16_t *vram;     // 32 Ki words of video RAM, null without a picture unit
};

struct ModHostServices {
  // Classifies the file against the expected digest and the known dumps; a status
  // other than 0 comes with a one-line message. Empty: status 0 (no explanation).
  int (*rom_identity_check_file)(const char *path, const SnesRomRevision *rows, int row_count,
                                 const char *expected_sha256, char *message, size_t message_size);
  // The content-variant registry. Empty: variants are not published.
  void (*variant_clear_declared)();
  const char *(*variant_register_declared)(const DeclaredVariant *variant);
  // Coverage capture. Empty: never offered, never on.
  void (*capture_set_selection)(bool enabled);
  bool (*capture_exposed)();
  bool (*capture_enabled)();
  const char *(*capture_setting_source)();
  // Fills the console's memories. Empty: no console.
  void (*console_memory)(ModConsoleMemory *out);
};

extern ModHostServices g_mod_host_services;
