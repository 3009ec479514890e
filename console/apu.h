// The sound unit: 64 KiB of sound RAM, the boot program, the SPC700's I/O registers
// and three timers, the four ports to the main CPU, and a time-stamped queue of
// main-CPU port writes. Owns the SPC700 core (spc) and the S-DSP (dsp). Driven by
// the console aggregate and the runtime's sound glue; it has no clock of its own.
#pragma once

#include <cstddef>
#include <cstdint>

struct Spc;
struct Dsp;
struct serializer;

struct ApuTimer {
  uint8_t countdown;  // cycles to the next tick of the timer's clock
  uint8_t divider;
  uint8_t target;  // 0 counts 256
  uint8_t counter;  // 4 bits
  uint8_t enabled;
};

struct ApuPortWrite {
  uint64_t due;  // queue_clock value at which the write becomes visible
  uint8_t port;
  uint8_t value;
};

enum {
  kApuPortQueueSize = 1024,
  kApuSaveBlockSize = 65576,
  kApuPortSchedSize = 16433,
};

// Field order matters: sound_ram .. opcode_cycles_left are saved as one block.
struct Apu {
  Spc *spc;
  Dsp *dsp;
  uint8_t sound_ram[65536];
  uint8_t ipl_mapped;  // SPC700 reads of $FFC0-$FFFF see the boot program
  uint8_t dsp_address;  // $F2 latch
  uint32_t cycle_count;  // SPC700 cycles run (wrapping); low 5 bits schedule the S-DSP
  uint8_t cpu_to_spc[4];  // main CPU -> SPC700, read at $F4-$F7
  uint8_t ram_f8, ram_f9;
  uint8_t spc_to_cpu[4];  // SPC700 -> main CPU, read at $2140-$2143
  ApuTimer timers[3];
  uint8_t opcode_cycles_left;  // 0: the next step fetches an instruction
  ApuPortWrite port_queue[kApuPortQueueSize];
  uint32_t queue_head, queue_tail;  // free-running; pending = tail - head
  uint64_t queue_clock;  // SPC700 cycles since reset (the queue's time axis)
  uint64_t guest_base;  // guest time of the current time base
  uint64_t queue_base;  // queue_clock that corresponds to guest_base
  uint64_t last_guest_time;
  uint64_t last_due;
  uint8_t time_base_valid;
  // Cycles the timers still owe inside a batched run (0 outside one); settled before
  // the core touches a timer register and when the run ends.
  uint32_t timer_owed;
};

// Lifecycle.
Apu *apu_init();
void apu_free(Apu *apu);
void apu_reset(Apu *apu);

// Main-CPU side of the ports (callers hold the audio lock). The main CPU reads
// spc_to_cpu[] directly.
void apu_writePortNow(Apu *apu, uint8_t port, uint8_t value);
bool apu_schedulePortWrite(Apu *apu, uint8_t port, uint8_t value, uint64_t guest_time);
uint32_t apu_portQueueDepth(Apu *apu);
void apu_clearPortQueue(Apu *apu);

// Running.
void apu_cycle(Apu *apu);
void apu_runCycles_native(Apu *apu, int n);
void apu_runCycles(Apu *apu, int n);
const char *apu_time_implementation();
// Runs until guest_time is reached and every write due by then is applied; false
// when the budget ran out. Without a time base the call anchors one and runs nothing.
bool apu_runToGuestCycle(Apu *apu, uint64_t guest_time, int budget);
// The queue clock apu_runToGuestCycle runs an empty queue up to for `guest_time`
// (0 when the time base is not set or the time lies before it).
uint64_t apu_guestTarget(const Apu *apu, uint64_t guest_time);
bool apu_runUntilPortQueueEmpty(Apu *apu, int budget);

// Boot-protocol helpers of the fast upload path.
bool apu_waitForTransferReady(Apu *apu, uint8_t port, uint8_t value, int budget);
bool apu_finishHleTransfer(Apu *apu, uint16_t start, int budget);

// The SPC700's bus (called by the core).
uint8_t apu_cpuRead(Apu *apu, uint16_t address);
void apu_cpuWrite(Apu *apu, uint16_t address, uint8_t value);

// Persistence: the unit's block, then the S-DSP's, then the core's.
void apu_saveload(Apu *apu, serializer *s);
// The port queue and its time base (run-back residue piece, kApuPortSchedSize bytes).
void apu_port_sched_save(Apu *apu, void *dst);
void apu_port_sched_restore(Apu *apu, const void *src);

// The console's 64-byte boot program.
extern const uint8_t kApuBootRom[64];
