// Program modules: one generated code tree of the translated game (its dispatch
// table, its work-RAM routine guards, and the digests of the ROM it was made from).
// Modules register themselves from static constructors before main; start-up and
// the content-variant layer select the active one.
#pragma once

#include <cstddef>
#include <cstdint>

struct CpuState;

// A translated routine's entry: returns the skip count (0 go on, n > 0 unwind n - 1
// more frames, kRecompYieldUnwind yield to the scheduler).
typedef uint32_t (*RecompEntryFn)(CpuState *cpu);

// One row of a dispatch table; rows are sorted by pc24 and searched by halving.
struct DispatchEntry {
  uint32_t pc24;               // bank << 16 | address
  RecompEntryFn entries[4];    // indexed by (m << 1) | x; null = no native variant
  uint8_t inline_arg_bytes;    // argument bytes placed inline after a call
};

// A work-RAM routine's guard: the FNV-1a-32 of the code bytes its native entry was made from.
struct RamRoutineGuard {
  uint32_t pc24;
  uint32_t length;
  uint32_t fnv;
};

struct ProgramModule {
  const char *id;
  const char *label;
  const DispatchEntry *table;
  uint32_t table_rows;
  const RamRoutineGuard *guards;
  uint32_t guard_count;
  uint32_t rom_size;  // 0 accepts any size
  uint8_t rom_sha256[32];  // the supported image; all zero: the build names none
  const char *identity;    // 64 lowercase hex digits
  const char *build;       // 64 lowercase hex digits
  uint32_t rom_crc32;      // the supported image's CRC-32 (0 with no image named)
};

// The game's generated program, defined by the game library (which installs it as the
// built-in program with cpu_set_builtin_program); the runtime itself never names these.
extern const DispatchEntry g_dispatch_table[];
extern const uint32_t g_dispatch_table_count;
extern const RamRoutineGuard g_ram_routine_guards[];
extern const uint32_t g_ram_routine_guard_count;
extern ProgramModule g_program_module;

int snes_program_module_register(ProgramModule *module);
uint32_t snes_program_module_count();
ProgramModule *snes_program_module_at(uint32_t index);
ProgramModule *snes_program_module_find(const char *id);
// Names the module's supported image by its digests in hex (64 and 8 digits, any
// case); null or empty texts name none. Malformed text names none and returns 0.
int snes_program_module_set_rom(ProgramModule *module, const char *sha256_hex, const char *crc32_hex);
int snes_program_module_names_rom(const ProgramModule *module);
// 1 when rom (size bytes) is the module's supported image; never for a module that names none.
int snes_program_module_rom_matches(const ProgramModule *module, const uint8_t *rom, size_t size);
// Start-up choice of the program for a loaded image: the module's translated code
// when rom is its supported image, else the interpreter alone. A module that names no
// image is reported once per process. Returns 1 when the translated code runs.
int snes_program_module_select_for_rom(ProgramModule *module, const uint8_t *rom, size_t size);
void snes_program_module_select(ProgramModule *module);
ProgramModule *snes_program_module_active();
