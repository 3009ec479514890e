// Bus write logs of translated code: the routine-scope log (every bus write while a
// selected routine runs) and the address-range log (writes to a window of addresses,
// with an optional halt). The recomp call stack opens and closes scopes; the bus
// writers offer each write. Least form: both logs stay off and record nothing.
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
// One CPU bus write of `size` bytes (1 or 2), offered before the store.
void wlog_note_cpu_write(uint8_t bank, uint16_t addr, uint16_t value, int size);
// The console's work-RAM write hook (writes through the console's own paths).
void wlog_addr_note_direct(uint32_t wram_offset, uint8_t value, const char *source);

// True when a CPU write must be offered to the logs (one test of cached flags).
inline bool wlog_cpu_write_watched() { return g_wlog_active != 0 || g_wlog_addr_enabled != 0; }
