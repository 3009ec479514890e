// LEAST FORM, to be replaced by the engine's program-module registry and
// dispatch lookup: just enough for the game's module to register before main
// and for its table to be searched. Registry of program modules (at most 16),
// the active program, and the halving-search lookup with the ROM mirror rule.
#include "runtime/program_module.h"

#include <cstdio>
#include <cstring>

#include "host/digest.h"
#include "runtime/cpu_state.h"

namespace {

constexpr uint32_t kMaxModules = 16;
ProgramModule *s_modules[kMaxModules];
uint32_t s_module_count;
ProgramModule *s_active;

const DispatchEntry *s_program_dispatch;
uint32_t s_program_dispatch_count;

const DispatchEntry *active_table(uint32_t *rows) {
  if (s_program_dispatch) {
    *rows = s_program_dispatch_count;
    return s_program_dispatch;
  }
  *rows = g_dispatch_table_count;
  return g_dispatch_table;
}

// Least mirror rule: ROM banks $00-$3F/$80-$BF at $8000-$FFFF and $40-$7D/$C0-$FD
// map the same ROM in both halves of the address space.
bool has_rom_mirror(uint32_t pc24) {
  uint32_t bank = (pc24 >> 16) & 0x7F;
  if (bank == 0x7E || bank == 0x7F) return false;
  return bank >= 0x40 || (pc24 & 0xFFFF) >= 0x8000;
}

}  // namespace

int snes_program_module_register(ProgramModule *module) {
  if (!module || !module->id || !module->id[0]) {
    std::fprintf(stderr, "[program-module] refusing a module with no id\n");
    return 0;
  }
  for (uint32_t i = 0; i < s_module_count; i++) {
    if (std::strcmp(s_modules[i]->id, module->id) == 0) {
      std::fprintf(stderr,
                   "[program-module] duplicate module id '%s' -- two generated trees claim the same identity; the "
                   "second is ignored\n",
                   module->id);
      return 0;
    }
  }
  if (s_module_count >= kMaxModules) {
    std::fprintf(stderr, "[program-module] registry full (%u); module '%s' is ignored\n", kMaxModules, module->id);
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
    if (std::strcmp(s_modules[i]->id, id) == 0) return s_modules[i];
  return nullptr;
}

int snes_program_module_rom_matches(const ProgramModule *module, const uint8_t *rom, size_t size) {
  if (!module || !rom || size == 0) return 0;
  if (module->rom_size != 0 && module->rom_size != size) return 0;
  uint8_t digest[32];
  sha256_compute(rom, size, digest);
  return std::memcmp(digest, module->rom_sha256, sizeof digest) == 0;
}

void cpu_select_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *, uint32_t) {
  s_program_dispatch = table;
  s_program_dispatch_count = table ? rows : 0;
}

void snes_program_module_select(ProgramModule *module) {
  s_active = module;
  if (module)
    cpu_select_program(module->table, module->table_rows, module->guards, module->guard_count);
  else
    cpu_select_program(nullptr, 0, nullptr, 0);
}

ProgramModule *snes_program_module_active() { return s_active; }

RecompEntryFn _cpu_dispatch_lookup(CpuState *cpu, uint32_t pc24) {
  uint32_t rows = 0;
  const DispatchEntry *table = active_table(&rows);
  uint32_t lo = 0, hi = rows;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    if (table[mid].pc24 == pc24) return table[mid].entries[(cpu->m & 1) << 1 | (cpu->x & 1)];
    if (table[mid].pc24 < pc24)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

int cpu_dispatch_has_entry(CpuState *cpu, uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  if (_cpu_dispatch_lookup(cpu, pc24)) return 1;
  return has_rom_mirror(pc24) && _cpu_dispatch_lookup(cpu, pc24 ^ 0x800000) ? 1 : 0;
}
