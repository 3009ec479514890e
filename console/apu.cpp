// The sound unit: sound RAM, boot program, SPC700 I/O registers and timers, the
// four ports and the time-stamped queue of main-CPU port writes. Steps the SPC700
// core and the S-DSP. Called by the console aggregate (catch-up), the runtime's
// sound glue (guest-time runs, port writes, fast upload) and the console save/load.
#include "console/apu.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "base/audio_trace.h"
#include "base/serializer.h"
#include "console/dsp.h"
#include "console/spc.h"

// The console's SPC700 boot program (IPL), mapped at $FFC0-$FFFF.
const uint8_t kApuBootRom[64] = {
    0xCD, 0xEF, 0xBD, 0xE8, 0x00, 0xC6, 0x1D, 0xD0, 0xFC, 0x8F, 0xAA, 0xF4, 0x8F, 0xBB, 0xF5, 0x78,
    0xCC, 0xF4, 0xD0, 0xFB, 0x2F, 0x19, 0xEB, 0xF4, 0xD0, 0xFC, 0x7E, 0xF4, 0xD0, 0x0B, 0xE4, 0xF5,
    0xCB, 0xF4, 0xD7, 0x00, 0xFC, 0xD0, 0xF3, 0xAB, 0x01, 0x10, 0xEF, 0x7E, 0xF4, 0x10, 0xEB, 0xBA,
    0xF6, 0xDA, 0x00, 0xBA, 0xF4, 0xC4, 0xF4, 0xDD, 0x5D, 0xD0, 0xDB, 0x1F, 0x00, 0x00, 0xC0, 0xFF,
};

static_assert(offsetof(Apu, port_queue) - offsetof(Apu, sound_ram) == kApuSaveBlockSize,
              "sound unit save block layout");
static_assert(offsetof(Apu, cycle_count) - offsetof(Apu, sound_ram) == 65540, "sound unit save block layout");
static_assert(offsetof(Apu, opcode_cycles_left) - offsetof(Apu, sound_ram) == 65569, "sound unit save block layout");

static const uint8_t kTimerReload[3] = {127, 127, 15};

Apu *apu_init() {
  Apu *apu = (Apu *)calloc(1, sizeof(Apu));
  if (!apu) return nullptr;
  apu->spc = spc_init(apu);
  apu->dsp = dsp_init(apu->sound_ram);
  return apu;
}

void apu_free(Apu *apu) {
  if (!apu) return;
  spc_free(apu->spc);
  dsp_free(apu->dsp);
  free(apu);
}

void apu_reset(Apu *apu) {
  apu->ipl_mapped = 1;  // before the core reads its reset vector
  spc_reset(apu->spc);
  dsp_reset(apu->dsp);
  memset(apu->sound_ram, 0, sizeof(apu->sound_ram));
  apu->dsp_address = 0;
  apu->cycle_count = 0;
  memset(apu->cpu_to_spc, 0, 4);
  memset(apu->spc_to_cpu, 0, 4);
  apu->ram_f8 = apu->ram_f9 = 0;
  memset(apu->timers, 0, sizeof(apu->timers));
  apu->opcode_cycles_left = 7;
  apu->queue_head = apu->queue_tail = 0;
  apu->queue_clock = 0;
  apu->guest_base = apu->queue_base = 0;
  apu->last_guest_time = apu->last_due = 0;
  apu->time_base_valid = 0;
  apu->timer_owed = 0;
}

// --- Ports and queue ---

void apu_writePortNow(Apu *apu, uint8_t port, uint8_t value) {
  apu->cpu_to_spc[port & 3] = value;
  audio_trace_on_cpu_port_apply(port & 3, value);
}

bool apu_schedulePortWrite(Apu *apu, uint8_t port, uint8_t value, uint64_t guest) {
  if (apu->queue_tail - apu->queue_head > kApuPortQueueSize - 1) return false;
  uint64_t due;
  if (apu->time_base_valid && guest >= apu->last_guest_time) {
    due = guest + apu->queue_base - apu->guest_base;
    if (due < apu->queue_clock) {  // the unit already ran past that point
      apu->guest_base = guest;
      apu->queue_base = apu->queue_clock;
      due = apu->queue_clock;
    }
  } else {
    apu->guest_base = guest;
    apu->queue_base = apu->queue_clock;
    apu->time_base_valid = 1;
    due = apu->queue_clock;
  }
  if (due < apu->last_due) due = apu->last_due;
  ApuPortWrite &w = apu->port_queue[apu->queue_tail % kApuPortQueueSize];
  w.due = due;
  w.port = port & 3;
  w.value = value;
  apu->queue_tail++;
  apu->last_guest_time = guest;
  apu->last_due = due;
  return true;
}

uint32_t apu_portQueueDepth(Apu *apu) { return apu->queue_tail - apu->queue_head; }

void apu_clearPortQueue(Apu *apu) {
  apu->queue_head = apu->queue_tail = 0;
  apu->guest_base = apu->queue_base = 0;
  apu->last_guest_time = apu->last_due = 0;
  apu->time_base_valid = 0;
}

static inline void apply_due_writes(Apu *apu) {
  while (apu->queue_head != apu->queue_tail) {
    const ApuPortWrite &w = apu->port_queue[apu->queue_head % kApuPortQueueSize];
    if (w.due > apu->queue_clock) break;
    apu->cpu_to_spc[w.port & 3] = w.value;
    audio_trace_on_cpu_port_apply(w.port & 3, w.value);
    apu->queue_head++;
  }
}

// --- Stepping ---

static inline void timer_fire(ApuTimer *t) {
  if (!t->enabled) return;
  t->divider++;
  if (t->divider == t->target) {
    t->divider = 0;
    t->counter = (t->counter + 1) & 15;
  }
}

void apu_cycle(Apu *apu) {
  apply_due_writes(apu);
  if (apu->opcode_cycles_left == 0) apu->opcode_cycles_left = (uint8_t)spc_runOpcode(apu->spc);
  apu->opcode_cycles_left--;
  if ((apu->cycle_count & 31) == 0) dsp_cycle(apu->dsp);
  for (int i = 0; i < 3; i++) {
    ApuTimer *t = &apu->timers[i];
    if (t->countdown == 0) {
      timer_fire(t);
      t->countdown = kTimerReload[i];
    } else {
      t->countdown--;
    }
  }
  apu->cycle_count++;
  apu->queue_clock++;
}

// Ticks of a timer's clock at once; same result as `fires` single ticks. The divider
// counts up (wrapping at 256) until it equals the target (0 stands for 256).
static inline void timer_fire_n(ApuTimer *t, uint32_t fires) {
  if (!t->enabled || fires == 0) return;
  uint32_t first = (uint8_t)(t->target - t->divider);  // ticks to the next match
  if (first == 0) first = 256;
  if (fires < first) {
    t->divider = (uint8_t)(t->divider + fires);
    return;
  }
  fires -= first;
  uint32_t period = t->target ? t->target : 256;
  t->counter = (uint8_t)((t->counter + 1 + fires / period) & 15);
  t->divider = (uint8_t)(fires % period);
}

// Advances a timer by m cycles at once; same result as m single steps.
static inline void timer_advance(ApuTimer *t, uint32_t m, uint32_t period) {
  uint32_t k = t->countdown;
  if (m <= k) {
    t->countdown = (uint8_t)(k - m);
    return;
  }
  timer_fire_n(t, (m - k + period - 1) / period);
  t->countdown = (uint8_t)(period - 1 - ((m - k - 1) % period));
}

static inline void settle_timers(Apu *apu) {
  uint32_t m = apu->timer_owed;
  if (m == 0) return;
  apu->timer_owed = 0;
  timer_advance(&apu->timers[0], m, 128);
  timer_advance(&apu->timers[1], m, 128);
  timer_advance(&apu->timers[2], m, 16);
}

// The timers are not stepped per instruction: their cycles are owed and settled
// before the core reads or writes a timer register and when the run ends, which
// gives the same registers as stepping them cycle by cycle.
void apu_runCycles_native(Apu *apu, int n) {
  uint32_t left = n > 0 ? (uint32_t)n : 0;
  while (left > 0) {
    bool queued = apu->queue_head != apu->queue_tail;
    if (queued) apply_due_writes(apu);
    uint32_t phase = apu->cycle_count & 31;
    uint32_t m = left;
    if (32 - phase < m) m = 32 - phase;
    if (queued && apu->queue_head != apu->queue_tail) {
      uint64_t due = apu->port_queue[apu->queue_head % kApuPortQueueSize].due;
      if (due - apu->queue_clock < m) m = (uint32_t)(due - apu->queue_clock);
    }
    if (apu->opcode_cycles_left == 0 && phase != 0) {
      // Every instruction that starts before the next sample, the run's end or
      // the next port write, in one call.
      uint32_t over = spc_runWindow(apu->spc, m) - m;
      apu->timer_owed -= over;  // owed again by the next window's first cycles
      apu->opcode_cycles_left = (uint8_t)over;
      apu->cycle_count += m;
      apu->queue_clock += m;
      left -= m;
      continue;
    }
    if (apu->opcode_cycles_left == 0) apu->opcode_cycles_left = (uint8_t)spc_runOpcode(apu->spc);
    if (phase == 0) dsp_cycle(apu->dsp);
    if (apu->opcode_cycles_left < m) m = apu->opcode_cycles_left;
    apu->timer_owed += m;
    apu->opcode_cycles_left = (uint8_t)(apu->opcode_cycles_left - m);
    apu->cycle_count += m;
    apu->queue_clock += m;
    left -= m;
  }
  settle_timers(apu);
}

void apu_runCycles(Apu *apu, int n) { apu_runCycles_native(apu, n); }

const char *apu_time_implementation() { return "NATIVE"; }

// Runs `cycles` (at most the budget) in int-sized pieces.
static void run_u64(Apu *apu, uint64_t cycles) {
  while (cycles > 0) {
    int piece = cycles > 0x40000000 ? 0x40000000 : (int)cycles;
    apu_runCycles_native(apu, piece);
    cycles -= (uint64_t)piece;
  }
}

bool apu_runToGuestCycle(Apu *apu, uint64_t guest, int budget) {
  if (!apu->time_base_valid) {
    // No write has mapped guest time yet: anchor the mapping here so that the unit
    // runs from now on even before the main CPU's first port write.
    apu->guest_base = guest;
    apu->queue_base = apu->queue_clock;
    apu->last_guest_time = guest;
    apu->time_base_valid = 1;
    return true;
  }
  if (guest < apu->guest_base) return true;
  uint64_t target = apu_guestTarget(apu, guest);
  uint64_t left = budget > 0 ? (uint64_t)budget : 0;
  for (;;) {
    bool empty = apu->queue_head == apu->queue_tail;
    if (empty && apu->queue_clock >= target) return true;
    if (apu->queue_clock < target) {
      if (left == 0) return false;
      uint64_t run = target - apu->queue_clock;
      if (run > left) run = left;
      run_u64(apu, run);
      left -= run;
    } else {
      if (target < apu->port_queue[apu->queue_head % kApuPortQueueSize].due) return true;
      if (left == 0) return false;
      apu_runCycles_native(apu, 1);
      left--;
    }
  }
}

uint64_t apu_guestTarget(const Apu *apu, uint64_t guest) {
  if (!apu->time_base_valid || guest < apu->guest_base) return 0;
  uint64_t target = guest + apu->queue_base - apu->guest_base;
  return target < apu->last_due ? apu->last_due : target;
}

bool apu_runUntilPortQueueEmpty(Apu *apu, int budget) {
  uint64_t left = budget > 0 ? (uint64_t)budget : 0;
  while (apu->queue_head != apu->queue_tail) {
    if (left == 0) return false;
    uint64_t d = apu->port_queue[apu->queue_head % kApuPortQueueSize].due;
    if (apu->queue_clock < d && d - apu->queue_clock >= left) {
      run_u64(apu, left);
      return apu->queue_head == apu->queue_tail;
    }
    uint64_t run = apu->queue_clock < d ? d - apu->queue_clock + 1 : 1;
    run_u64(apu, run);
    left -= run;
  }
  return true;
}

// --- Boot-protocol helpers ---

static void store_port(Apu *apu, uint8_t port, uint8_t value) {
  apu->cpu_to_spc[port & 3] = value;
  audio_trace_on_cpu_port_apply(port & 3, value);
}

bool apu_waitForTransferReady(Apu *apu, uint8_t port, uint8_t value, int budget) {
  while (!(apu->spc_to_cpu[0] == 0xAA && apu->spc_to_cpu[1] == 0xBB)) {
    if (apu->cpu_to_spc[port & 3] != value) store_port(apu, port, value);
    if (budget <= 0) return false;
    budget--;
    apu_cycle(apu);
  }
  return true;
}

bool apu_finishHleTransfer(Apu *apu, uint16_t start, int budget) {
  store_port(apu, 2, (uint8_t)(start & 0xFF));
  store_port(apu, 3, (uint8_t)(start >> 8));
  store_port(apu, 1, 0);
  store_port(apu, 0, 0xCC);
  while (apu->spc_to_cpu[0] != 0xCC) {
    if (budget <= 0) return false;
    budget--;
    apu_cycle(apu);
  }
  memset(apu->cpu_to_spc, 0, 4);
  return true;
}

// --- The SPC700's bus ---

uint8_t apu_cpuRead(Apu *apu, uint16_t address) {
  if (address >= 0xF0 && address <= 0xFF) {
    switch (address) {
      case 0xF0: case 0xF1: case 0xFA: case 0xFB: case 0xFC: return 0;
      case 0xF2: return apu->dsp_address;
      case 0xF3: return dsp_read(apu->dsp, apu->dsp_address & 0x7F);
      case 0xF4: case 0xF5: case 0xF6: case 0xF7: {
        uint8_t port = (uint8_t)(address - 0xF4);
        uint8_t v = apu->cpu_to_spc[port];
        audio_trace_on_spc_port_read(port, v);
        return v;
      }
      case 0xF8: return apu->ram_f8;
      case 0xF9: return apu->ram_f9;
      default: {  // $FD-$FF: timer counters, cleared by the read
        settle_timers(apu);
        ApuTimer *t = &apu->timers[address - 0xFD];
        uint8_t v = t->counter;
        t->counter = 0;
        return v;
      }
    }
  }
  if (address >= 0xFFC0 && apu->ipl_mapped) return kApuBootRom[address - 0xFFC0];
  return apu->sound_ram[address];
}

void apu_cpuWrite(Apu *apu, uint16_t address, uint8_t value) {
  if (address >= 0xF0 && address <= 0xFF) {
    switch (address) {
      case 0xF1:
        settle_timers(apu);
        for (int i = 0; i < 3; i++) {
          ApuTimer *t = &apu->timers[i];
          uint8_t on = (value >> i) & 1;
          if (!t->enabled && on) {
            t->divider = 0;
            t->counter = 0;
          }
          t->enabled = on;
        }
        if (value & 0x10) apu->cpu_to_spc[0] = apu->cpu_to_spc[1] = 0;
        if (value & 0x20) apu->cpu_to_spc[2] = apu->cpu_to_spc[3] = 0;
        apu->ipl_mapped = (value >> 7) & 1;
        break;
      case 0xF2: apu->dsp_address = value; break;
      case 0xF3:
        if (apu->dsp_address < 0x80) dsp_write(apu->dsp, apu->dsp_address, value);
        break;
      case 0xF4: case 0xF5: case 0xF6: case 0xF7: {
        uint8_t port = (uint8_t)(address - 0xF4);
        apu->spc_to_cpu[port] = value;
        audio_trace_on_spc_port_write(port, value);
        break;
      }
      case 0xF8: apu->ram_f8 = value; break;
      case 0xF9: apu->ram_f9 = value; break;
      case 0xFA:
      case 0xFB:
      case 0xFC:
        settle_timers(apu);
        apu->timers[address - 0xFA].target = value;
        break;
      default: break;
    }
  }
  apu->sound_ram[address] = value;
}

// --- Persistence ---

void apu_saveload(Apu *apu, serializer *s) {
  sl_bytes(s, apu->sound_ram, kApuSaveBlockSize);
  dsp_saveload(apu->dsp, s);
  spc_saveload(apu->spc, s);
}

static uint8_t *put_u64(uint8_t *p, uint64_t v) {
  for (int i = 0; i < 8; i++) *p++ = (uint8_t)(v >> (8 * i));
  return p;
}
static uint8_t *put_u32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; i++) *p++ = (uint8_t)(v >> (8 * i));
  return p;
}
static uint64_t get_u64(const uint8_t *&p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; i++) v |= (uint64_t)*p++ << (8 * i);
  return v;
}
static uint32_t get_u32(const uint8_t *&p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; i++) v |= (uint32_t)*p++ << (8 * i);
  return v;
}

void apu_port_sched_save(Apu *apu, void *dst) {
  if (!apu || !dst) return;
  uint8_t *p = (uint8_t *)dst;
  for (int i = 0; i < kApuPortQueueSize; i++) {
    p = put_u64(p, apu->port_queue[i].due);
    *p++ = apu->port_queue[i].port;
    *p++ = apu->port_queue[i].value;
    memset(p, 0, 6);
    p += 6;
  }
  p = put_u32(p, apu->queue_head);
  p = put_u32(p, apu->queue_tail);
  p = put_u64(p, apu->queue_clock);
  p = put_u64(p, apu->guest_base);
  p = put_u64(p, apu->queue_base);
  p = put_u64(p, apu->last_guest_time);
  p = put_u64(p, apu->last_due);
  *p = apu->time_base_valid;
}

void apu_port_sched_restore(Apu *apu, const void *src) {
  if (!apu || !src) return;
  const uint8_t *p = (const uint8_t *)src;
  for (int i = 0; i < kApuPortQueueSize; i++) {
    apu->port_queue[i].due = get_u64(p);
    apu->port_queue[i].port = *p++ & 3;
    apu->port_queue[i].value = *p++;
    p += 6;
  }
  apu->queue_head = get_u32(p);
  apu->queue_tail = get_u32(p);
  // A damaged piece must not claim more pending writes than the ring holds.
  if (apu->queue_tail - apu->queue_head > kApuPortQueueSize) apu->queue_head = apu->queue_tail;
  apu->queue_clock = get_u64(p);
  apu->guest_base = get_u64(p);
  apu->queue_base = get_u64(p);
  apu->last_guest_time = get_u64(p);
  apu->last_due = get_u64(p);
  apu->time_base_valid = *p ? 1 : 0;
}
