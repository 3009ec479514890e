// Program-module registry: generated code trees register here from their static
// constructors (at most 16, unique non-empty ids); the content-variant layer finds
// one by id, checks it against the loaded ROM and selects it, which makes its
// dispatch table and RAM guards the active program of the dispatcher.
#include "runtime/program_module.h"

#include <cstdio>
#include <cstring>

#include "base/digest.h"
#include "runtime/common_rtl.h"

enum : uint32_t { kProgramModuleCap = 16 };

static ProgramModule *s_modules[kProgramModuleCap];
static uint32_t s_module_count = 0;
static ProgramModule *s_active_module = nullptr;

int snes_program_module_register(ProgramModule *module) {
  if (!module || !module->id || !module->id[0]) {
    fputs("[program-module] refusing a module with no id\n", stderr);
    return 0;
  }
  if (snes_program_module_find(module->id)) {
    fprintf(stderr,
            "[program-module] duplicate module id '%s' -- two generated trees claim the same identity; the second is "
            "ignored\n",
            module->id);
    return 0;
  }
  if (s_module_count >= kProgramModuleCap) {
    fprintf(stderr, "[program-module] registry full (%u); module '%s' dropped\n", (unsigned)kProgramModuleCap,
            module->id);
    return 0;
  }
  s_modules[s_module_count++] = module;
  return 1;
}

uint32_t snes_program_module_count() { return s_module_count; }

ProgramModule *snes_program_module_at(uint32_t index) { return index < s_module_count ? s_modules[index] : nullptr; }

ProgramModule *snes_program_module_find(const char *id) {
  if (!id) return nullptr;
  for (uint32_t i = 0; i < s_module_count; i++)
    if (strcmp(s_modules[i]->id, id) == 0) return s_modules[i];
  return nullptr;
}

// Value of n hex digits, or -1 when the text is not exactly that.
static int64_t hex_value(const char *text, size_t n, uint8_t *bytes) {
  if (strlen(text) != n) return -1;
  int64_t v = 0;
  for (size_t i = 0; i < n; i++) {
    char c = text[i];
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return -1;
    if (bytes) bytes[i / 2] = (uint8_t)(bytes[i / 2] << 4 | d);
    v = (v << 4 | d) & 0xFFFFFFFF;
  }
  return v;
}

int snes_program_module_set_rom(ProgramModule *module, const char *sha256_hex, const char *crc32_hex) {
  if (!module) return 0;
  memset(module->rom_sha256, 0, sizeof module->rom_sha256);
  module->rom_crc32 = 0;
  bool no_sha = !sha256_hex || !*sha256_hex, no_crc = !crc32_hex || !*crc32_hex;
  if (no_sha && no_crc) return 1;
  uint8_t digest[32] = {};
  int64_t crc = no_crc ? -1 : hex_value(crc32_hex, 8, nullptr);
  if (no_sha || no_crc || hex_value(sha256_hex, 64, digest) < 0 || crc < 0) {
    fprintf(stderr,
            "[program-module] module '%s': the supported image needs a SHA-256 of 64 and a CRC-32 of 8 "
            "hexadecimal digits; it names none\n",
            module->id ? module->id : "");
    return 0;
  }
  memcpy(module->rom_sha256, digest, sizeof digest);
  module->rom_crc32 = (uint32_t)crc;
  return 1;
}

int snes_program_module_names_rom(const ProgramModule *module) {
  if (!module) return 0;
  for (uint8_t b : module->rom_sha256)
    if (b) return 1;
  return 0;
}

int snes_program_module_select_for_rom(ProgramModule *module, const uint8_t *rom, size_t size) {
  if (snes_program_module_rom_matches(module, rom, size)) {
    snes_program_module_select(module);
    return 1;
  }
  static bool s_told = false;
  if (module && !snes_program_module_names_rom(module) && !s_told) {
    s_told = true;
    fprintf(stderr,
            "[program-module] translated code is off: this build names no supported image, so every image "
            "runs in the interpreter (configure with KRV_ROM_SHA256 and KRV_ROM_CRC32 to name one)\n");
  }
  snes_program_module_select(nullptr);
  cpu_select_interpreted_program();
  return 0;
}

int snes_program_module_rom_matches(const ProgramModule *module, const uint8_t *rom, size_t size) {
  if (!module || !rom || size == 0 || !snes_program_module_names_rom(module)) return 0;
  if (module->rom_size != 0 && module->rom_size != size) return 0;
  uint8_t digest[32];
  sha256_compute(rom, size, digest);
  return memcmp(digest, module->rom_sha256, sizeof digest) == 0;
}

void snes_program_module_select(ProgramModule *module) {
  s_active_module = module;
  if (module)
    cpu_select_program(module->table, module->table_rows, module->guards, module->guard_count);
  else
    cpu_select_program(nullptr, 0, nullptr, 0);
}

ProgramModule *snes_program_module_active() { return s_active_module; }
