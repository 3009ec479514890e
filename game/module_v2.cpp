// The game's program module: the RAM-routine guard table, the record
// g_program_module and its registration with the engine's registry during static
// initialisation. The dispatch table itself and the module's digests come from
// the source that game/gen writes at build time (see module_v2.h); the supported
// image's digests are the build settings KRV_ROM_SHA256 and KRV_ROM_CRC32.
#include "game/module_v2.h"

#include "runtime/common_rtl.h"

// No translated routine lives in work RAM: one placeholder row that matches no
// 24-bit address, so the guard refuses any native entry there.
const RamRoutineGuard g_ram_routine_guards[] = {{0xFFFFFFFFu, 0, 0}};
const uint32_t g_ram_routine_guard_count = 1;

ProgramModule g_program_module;

int snes_program_module_register_generated() {
  const ModuleIdentity &m = g_module_identity;
  g_program_module.id = m.id;
  g_program_module.label = m.label;
  g_program_module.table = g_dispatch_table;
  g_program_module.table_rows = g_dispatch_table_count;
  g_program_module.guards = g_ram_routine_guards;
  g_program_module.guard_count = g_ram_routine_guard_count;
  g_program_module.rom_size = m.rom_size;
  snes_program_module_set_rom(&g_program_module, m.rom_sha256_hex, m.rom_crc32_hex);
  g_program_module.identity = m.identity;
  g_program_module.build = m.build;
  cpu_set_builtin_program(g_dispatch_table, g_dispatch_table_count, g_ram_routine_guards, g_ram_routine_guard_count);
  return snes_program_module_register(&g_program_module);
}

int dispatch_row_index(uint32_t pc24) {
  uint32_t lo = 0, hi = g_dispatch_table_count;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    uint32_t pc = g_dispatch_table[mid].pc24;
    if (pc == pc24) return (int)mid;
    if (pc < pc24)
      lo = mid + 1;
    else
      hi = mid;
  }
  return -1;
}

namespace {
// Runs once before main; nothing reads the result.
const int s_registered = snes_program_module_register_generated();
}  // namespace
