// The game's program module "main": the generated dispatch table (rows from the
// files game/bankBB/*.rows, made by game/gen at build time), the widths each row
// declares, the source unit of each row, the RAM-routine guards and the module
// record registered before main. Read by the engine, the host and tools/dispatch_report.
#pragma once

#include <cstdint>

#include "runtime/program_module.h"

// A source unit of the translated game: its name and the 24-bit window its rows lie in.
struct DispatchUnit {
  const char *name;
  uint32_t lo;
  uint32_t hi;
};

// Constants of the generated tree, written by the generator.
struct ModuleIdentity {
  const char *id;
  const char *label;
  uint32_t rom_size;
  uint8_t rom_sha256[32];
  const char *identity;  // digest of the rows, widths and built wrappers, 64 lowercase hex digits
  const char *build;     // digest of the generator that made the table, 64 lowercase hex digits
  // The supported image (build settings KRV_ROM_SHA256, KRV_ROM_CRC32) in lowercase
  // hex, or "" when the build names none.
  const char *rom_sha256_hex;
  const char *rom_crc32_hex;
};

// Per row of g_dispatch_table: bit (m << 1) | x set when the routine has a native
// entry for those widths. A declared slot stays null until its wrapper is built.
extern const uint8_t g_dispatch_declared[];
// Per row of g_dispatch_table: index into g_dispatch_units.
extern const uint16_t g_dispatch_row_unit[];
extern const DispatchUnit g_dispatch_units[];
extern const uint32_t g_dispatch_unit_count;
extern const ModuleIdentity g_module_identity;

// Fills g_program_module from the generated constants, registers it and makes the
// generated table the engine's built-in program; the static constructor of this unit
// calls it once before main (every program that links the game keeps this unit).
int snes_program_module_register_generated();

// Row index of pc24 in g_dispatch_table by halving search, or -1 (no mirror rule).
int dispatch_row_index(uint32_t pc24);
