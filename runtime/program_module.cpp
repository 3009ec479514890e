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

int snes_program_module_rom_matches(const ProgramModule *module, const uint8_t *rom, size_t size) {
  if (!module || !rom || size == 0) return 0;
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
