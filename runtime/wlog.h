// Bus write logs of translated code: the routine-scope log (every bus write while a
// selected routine runs) and the address-range log (writes to a window of addresses,
// with an optional halt). The recomp call stack opens and closes scopes; the bus
// writers offer each write. Both are off unless their settings name a file; off,
// a write costs one test of cached flags.
//
//   HALYARD_WLOG=<path>                  routine-scope log file
//   HALYARD_WLOG_MAXCALLS=<n>            scopes to write (default 3)
//   HALYARD_WLOG_FUNC_PREFIX=<name>      routines whose scope is logged
//   HALYARD_WLOG_ADDR=<lo>:<hi>:<path>   address-range log (hex, any bank)
//   HALYARD_WLOG_ADDR_CAP=<n>            lines at most (default 2,000,000)
//   HALYARD_WLOG_STATE                   add the register state to each line
//   HALYARD_WLOG_ADDR_HALT=<off>:<min>   exit 42 when work RAM <off> gets >= <min>
#pragma once

#include <cstdint>

// -1 until the scope log's settings are read, then 1 when its file is open, else 0.
extern int g_wlog_configured;
// A scope is open and under its call limit.
extern int g_wlog_active;
// Recomp stack depth at which a translated routine's scope was opened; -1 = none.
extern int g_wlog_aot_slot;
// -1 until the address-range settings are read, then 1 or 0.
extern int g_wlog_addr_enabled;

int wlog_scope_available();
void wlog_scope_enter(const char *tag);
void wlog_scope_exit();
// The scope prefix that selects the routines whose writes are logged.
const char *wlog_scope_prefix();
// Reads the address-range settings (the first write that finds them unread).
void wlog_addr_lazy();
// One CPU bus write of `size` bytes (1 or 2), offered before the store.
void wlog_note_cpu_write(uint8_t bank, uint16_t addr, uint16_t value, int size);
// The console's work-RAM write hook (writes through the console's own paths).
void wlog_addr_note_direct(uint32_t wram_offset, uint8_t value, const char *source);

// True when a CPU write must be offered to the logs (one test of cached flags).
inline bool wlog_cpu_write_watched() { return g_wlog_active != 0 || g_wlog_addr_enabled != 0; }

// Tests: close both logs and forget their settings, so the next use reads them again.
void wlog_reset_for_test();
