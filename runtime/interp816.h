// The 65816 interpreter: a self-contained processor record stepped one instruction,
// interrupt entry or idle cycle per call, reaching memory only through its owner's
// bus callbacks. The interpreter bridge runs the main CPU's untranslated code on one;
// the SA-1 owns another. Also owns the process-wide interpreter counters and profiles.
#pragma once

#include <cstdint>

struct serializer;

typedef uint8_t (*Interp816ReadFn)(void *user, uint32_t addr24);
typedef void (*Interp816WriteFn)(void *user, uint32_t addr24, uint8_t value);
// Optional 16-bit hooks, offered the 24-bit addresses of the low and the high byte.
// True means the hook did the access; false falls back to two byte accesses.
typedef bool (*Interp816ReadWordFn)(void *user, uint32_t lo24, uint32_t hi24, uint16_t *out);
typedef bool (*Interp816WriteWordFn)(void *user, uint32_t lo24, uint32_t hi24, uint16_t value, bool high_first);

// One processor. The flag bytes hold 0 or 1 and carry the same names as CpuState's,
// so the shared ALU works on both: c z v n i d (decimal flag; D is the direct-page
// register), x (1 = 8-bit index; X is the register), m (1 = 8-bit accumulator), e.
struct Interp816 {
  void *user;
  Interp816ReadFn read;
  Interp816WriteFn write;
  Interp816ReadWordFn read_word;    // may be null
  Interp816WriteWordFn write_word;  // may be null

  // Saved register block: 28 bytes from A to brk_hook_enabled, in this order.
  uint16_t A;  // full 16 bits; in 8-bit accumulator mode the high byte is B
  uint16_t X;
  uint16_t Y;
  uint16_t S;
  uint16_t PC;
  uint16_t D;
  uint8_t PB;
  uint8_t DB;
  uint8_t c, z, v, n, i, d, x, m, e;
  uint8_t irq_wanted;  // set by the owner; taken when i = 0
  uint8_t nmi_wanted;  // set by the owner; always taken
  uint8_t waiting;     // after WAI, until an interrupt request
  uint8_t stopped;     // after STP, until reset or the owner clears it
  uint8_t brk_hook_enabled;

  uint8_t cycles_used;  // processor cycles of the current step
};

// 24-bit address of the opcode of the latest instruction step of any interpreter.
extern uint32_t g_interp816_cur_pc;

// Allocates a record with every register, flag and state 0 and the BRK report on;
// null when memory is exhausted. Call interp816_reset before the first step.
Interp816 *interp816_init(void *user, Interp816ReadFn read, Interp816WriteFn write);
void interp816_free(Interp816 *cpu);
// Power-on state in emulation mode; PC from the reset vector at $00FFFC.
void interp816_reset(Interp816 *cpu);
void interp816_set_brk_hook_enabled(Interp816 *cpu, bool enabled);
void interp816_saveload(Interp816 *cpu, serializer *s);
// One step; returns its processor cycles (1 to 255).
int interp816_runOpcode(Interp816 *cpu);
// True when the next step is a plain instruction (no stop, wait or interrupt request),
// the only kind interp816_runFetched may step.
inline bool interp816_plain_step(const Interp816 *cpu) {
  return !(cpu->stopped | cpu->nmi_wanted | cpu->irq_wanted | cpu->waiting);
}
// One plain instruction step whose opcode byte at PB:PC the owner has already read
// through its bus, with that read's timing and side effects: the rest of the step as
// interp816_runOpcode takes it.
int interp816_runFetched(Interp816 *cpu, uint8_t op);
uint8_t interp816_getFlags(const Interp816 *cpu);
void interp816_setFlags(Interp816 *cpu, uint8_t p);

// Fix-ups that only this game's code needs (a PEA operand with a side effect on Y).
// Process-wide, off by default: start-up turns them on once the loaded cartridge is
// known to be this game's, so any other program runs on a plain processor.
void interp816_set_game_fixups(bool enabled);
bool interp816_game_fixups();

// ---- Counters and profiles, fed by every step of every interpreter ----------------

// Host clock in nanoseconds (0 when the host has no usable counter).
uint64_t halyard_host_now_ns();
uint64_t interp816_insns_total();
uint64_t interp816_cycles_total();
// Instruction steps and cycles by 256-byte page of the opcode's 24-bit address; 0 past the end.
uint64_t interp816_page_insns(uint32_t page);
uint64_t interp816_page_cycles(uint32_t page);
uint32_t interp816_page_count();
// Phase-sampler report (HALYARD_PHASE_MS) on standard error, then clears the sampler.
void interp816_perf_dump();
// Opcode-timing report (HALYARD_INTERP_OPCODE_HIST) on standard error, then clears it.
void interp816_opcode_hist_dump();
