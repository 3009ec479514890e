// The interpreter bridge's run core: the loop that steps guest 65816 code in an
// interpreter record built on its own stack, charges the master clock and keeps the
// console and the sound unit in step, bounces JSR/JSL targets with a native entry into
// translated code and consumes the yields that come back, and stops where the caller
// asks (deadline, WAI, RTI, return past its entry, stop addresses, the step cap). The
// scheduler stops and wait-loop accelerations of scheduler runs live here too, inside
// the same loop. Called only by the run entry points (interp_bridge.cpp).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/cx4.h"
#include "console/dma.h"
#include "console/snes.h"
#include "console/superfx.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/interp_bridge_bus.h"
#include "runtime/interp_bridge_diag.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/interp_bridge_ring.h"
#include "runtime/rtl_audio.h"
#include "runtime/tier2_capture.h"

// Parts of a step, kept in line in both builds of the loop (see run_loop).
#define STEP_INLINE static inline __attribute__((always_inline))

InterpBridgePcHook g_interp_bridge_pc_hook = nullptr;
InterpBridgePcHook g_interp_bridge_bounce_hook = nullptr;
uint32_t g_interp_wlog_pc24 = 0;

// Instruction lengths with 8-bit immediates (the edge detector's expected next address).
static constexpr uint8_t k_interp_op_len[256] = {
    2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $00
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $10
    3, 2, 4, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $20
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $30
    1, 2, 2, 2, 3, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $40
    2, 2, 2, 2, 3, 2, 2, 2, 1, 3, 1, 1, 4, 3, 3, 4,  // $50
    1, 2, 3, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $60
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $70
    2, 2, 3, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $80
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $90
    2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $A0
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $B0
    2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $C0
    2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $D0
    2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 3, 3, 3, 4,  // $E0
    2, 2, 2, 2, 3, 2, 2, 2, 1, 3, 1, 1, 3, 3, 3, 4,  // $F0
};

static constexpr uint8_t edge_kind_of(uint8_t op) {
  switch (op) {
    case 0x10:
    case 0x30:
    case 0x50:
    case 0x70:
    case 0x80:
    case 0x82:
    case 0x90:
    case 0xB0:
    case 0xD0:
    case 0xF0: return kEdgeBranch;
    case 0x4C:
    case 0x5C:
    case 0x6C:
    case 0x7C:
    case 0xDC: return kEdgeJump;
    case 0x20:
    case 0x22:
    case 0xFC: return kEdgeCall;
    case 0x40:
    case 0x60:
    case 0x6B: return kEdgeReturn;
    case 0x00:
    case 0x02: return kEdgeVector;
    default: return kEdgeExternal;
  }
}

// What the loop asks of each opcode, in one table: its length for each m/x (index
// m << 1 | x; one byte more for an immediate with a 16-bit accumulator or index), the
// edge kind it gives a following jump in control, the length of a call (JSR abs,
// JSR (abs,X): 3, JSL: 4, else 0), an indirect jump (JMP (abs), JMP (abs,X), JML [abs])
// and RTS/RTL.
struct OpInfo {
  uint8_t len[4];
  uint8_t edge_kind;
  uint8_t call_length;
  bool indirect_jump;
  bool subroutine_return;
};

static constexpr OpInfo op_info_of(uint8_t op) {
  OpInfo o{};
  bool imm_m = (op & 0x1F) == 0x09, imm_x = op == 0xA0 || op == 0xA2 || op == 0xC0 || op == 0xE0;
  for (int mx = 0; mx < 4; mx++)
    o.len[mx] = (uint8_t)(k_interp_op_len[op] + ((imm_m && !(mx & 2)) || (imm_x && !(mx & 1)) ? 1 : 0));
  o.edge_kind = edge_kind_of(op);
  o.call_length = (op == 0x20 || op == 0xFC) ? 3 : op == 0x22 ? 4 : 0;
  o.indirect_jump = op == 0x6C || op == 0x7C || op == 0xDC;
  o.subroutine_return = op == 0x60 || op == 0x6B;
  return o;
}

static constexpr auto k_op_info = [] {
  std::array<OpInfo, 256> t{};
  for (int op = 0; op < 256; op++) t[op] = op_info_of((uint8_t)op);
  return t;
}();

static inline uint32_t op_length(const OpInfo &o, const Interp816 &ip) { return o.len[(ip.m << 1 | ip.x) & 3]; }

// ---- Switches (read once) ----------------------------------------------------------------

static EnvSwitch s_sw_trace("HALYARD_INTERP_TRACE");
static EnvSwitch s_sw_dtrace("HALYARD_INTERP_DTRACE");
static EnvSwitch s_sw_pctrace("HALYARD_INTERP_PCTRACE");
static EnvSwitch s_sw_ibrwatch("HALYARD_IBRWATCH");
static EnvSwitch s_sw_ibrwatch_frame("HALYARD_IBRWATCH_FRAME");
static EnvSwitch s_sw_xce("HALYARD_XCE_TRACE");
static EnvSwitch s_sw_c2watch("HALYARD_C2WATCH");
static EnvSwitch s_sw_trap_badpb("HALYARD_TRAP_BADPB");
static EnvSwitch s_sw_cyc_watch("HALYARD_CYC_WATCH");
static EnvSwitch s_sw_step_cap("HALYARD_INTERP_STEP_CAP");
static EnvSwitch s_sw_no_d9ff("HALYARD_NO_D9FF");
static EnvSwitch s_sw_no_pollgate("HALYARD_NO_POLLGATE");
static EnvSwitch s_sw_no_vff("HALYARD_NO_VBLANK_FF");
static EnvSwitch s_sw_vff_log("HALYARD_VFF_LOG", EnvRule::kValue);
static EnvSwitch s_sw_yield_diag("HALYARD_YIELD_DIAG");
static EnvSwitch s_sw_wlog_state("HALYARD_WLOG_STATE");

static long step_cap() {
  static long s_cap = 0;
  if (s_cap == 0) {
    const char *v = s_sw_step_cap.value();
    long cap = v ? atol(v) : 2000000;
    s_cap = cap < 1000 ? 1000 : cap;
  }
  return s_cap;
}

static long pctrace_every() {
  static long s_every = -1;
  if (s_every < 0) {
    const char *v = s_sw_pctrace.value();
    long n = v ? atol(v) : 0;
    s_every = n > 0 ? n : 0;
  }
  return s_every;
}

// A "%lx-%lx" range switch; false when unset or unparsable.
static bool range_switch(const EnvSwitch &sw, unsigned long *lo, unsigned long *hi) {
  const char *v = sw.value();
  return v && sscanf(v, "%lx-%lx", lo, hi) == 2;
}

// "Off" switches of the wait-loop accelerations: on unless set to a value that is
// neither empty nor starts with '0'.
static bool accel_on(const EnvSwitch &off) {
  const char *v = off.value();
  return !(v && v[0] != '\0' && v[0] != '0');
}

// ---- Register transfer -----------------------------------------------------------------------

void sync_interp_to_cpu(const Interp816 *ip, CpuState *cpu) {
  cpu->A = ip->A;
  cpu->X = ip->X;
  cpu->Y = ip->Y;
  cpu->S = ip->S;
  cpu->D = ip->D;
  cpu->DB = ip->DB;
  cpu->PB = ip->PB;
  cpu->n = ip->n;
  cpu->v = ip->v;
  cpu->z = ip->z;
  cpu->c = ip->c;
  cpu->i = ip->i;
  cpu->d = ip->d;
  cpu->m = ip->m;
  cpu->x = ip->x;
  cpu->e = ip->e;
  cpu->P = (uint8_t)(ip->n << 7 | ip->v << 6 | ip->m << 5 | ip->x << 4 | ip->d << 3 | ip->i << 2 | ip->z << 1 | ip->c);
}

void interp_bridge_reload_regs(Interp816 *ip, const CpuState *cpu) {
  ip->A = cpu->A;
  ip->X = cpu->X;
  ip->Y = cpu->Y;
  ip->S = cpu->S;
  ip->D = cpu->D;
  ip->DB = cpu->DB;
  ip->PB = cpu->PB;
  ip->c = cpu->c & 1;
  ip->z = cpu->z & 1;
  ip->v = cpu->v & 1;
  ip->n = cpu->n & 1;
  ip->i = cpu->i & 1;
  ip->d = cpu->d & 1;
  ip->x = cpu->x & 1;
  ip->m = cpu->m & 1;
  ip->e = cpu->e & 1;
}

static bool tramp_read_word(void *user, uint32_t lo, uint32_t hi, uint16_t *out) {
  return bridge_bus_read_word(static_cast<CpuState *>(user), lo, hi, out);
}
static bool tramp_write_word(void *user, uint32_t lo, uint32_t hi, uint16_t v, bool high_first) {
  return bridge_bus_write_word(static_cast<CpuState *>(user), lo, hi, v, high_first);
}

// interp_edge_note with its most common case in line: an edge noted among the last 8
// records repeats (a loop), which only counts it. Each edge has at most one record
// among the last 8, so the record the hint names, when it matches, is the one
// interp_edge_note's search would find.
static inline void note_edge(uint32_t from, uint32_t to, uint8_t kind, uint8_t opcode, uint16_t s) {
  uint32_t to24 = to & 0xFFFFFF;
  uint64_t n = g_interp_edges_n, last = g_interp_edge_last[interp_edge_slot(from, to24, kind)];
  if (last != 0 && last <= n && n - last < 8) {
    InterpEdgeRecord &e = g_interp_edges[(last - 1) % kEdgeRingSize];
    if (e.to == to24 && e.from == from && e.kind == kind) {
      e.count++;
      e.last_frame = snes_frame_counter;
      return;
    }
  }
  interp_edge_note(from, to, kind, opcode, s);
}

// ---- Per-run state ---------------------------------------------------------------------------

struct CostEntry {
  uint64_t delta;
  uint8_t cycles;
  uint8_t mdr;
};

struct LoopHeadMemo {
  uint32_t pc24;
  uint16_t A, X, Y, S, D;
  uint8_t DB;
  uint16_t flags;
  uint64_t write_epoch, volatile_epoch;
  int32_t step;
  bool valid;
};

struct RunArgs {
  CpuState *cpu;
  uint32_t pc24;
  uint16_t entry_s;
  uint32_t *out_first_pc;
  uint32_t *out_return_pc;
  int yield_pc;
  uint16_t flag_addr;
  uint8_t flag_value;
  int step;
  const uint32_t *stop_pcs;
  int stop_count;
  bool rti_mode;
};

struct RunCtx {
  Interp816 ip;
  RunArgs a;
  bool scheduler;   // any scheduler mode
  bool quiescence;  // scheduler run in quiescence form
  bool yield_loop;  // scheduler run with a yield-flag loop
  bool poll_gated;  // the poll gate's checks apply to this run
  bool trace;
  bool opcode_watch;  // COP, XCE, $C2 window or bad-bank reports are on
  bool cyc_watch;     // the "[cyc]" range switch is set
  bool dtrace;        // "[interp_d]" reports of D changes
  bool ibr;
  bool wlog_state;
  bool first_step;
  long steps;     // towards the cap (restarted on progress in quiescence runs)
  long executed;  // instructions run
  InterpTracePair head[8];
  int head_count;
  InterpTracePair trace_ring[256];
  uint32_t prev_pc24;
  uint8_t prev_op;
  bool have_prev;
  uint32_t expected_next;
  uint64_t snap_write, snap_progress;
  uint64_t apu_threshold;  // bridge_apu_flush_threshold, fixed for the process
  // State ring and cost ring (quiescence form).
  QuietRing ring;
  CostEntry cost[64];
  // Loop-head memo (poll gate).
  LoopHeadMemo memo[4];
  int memo_next;
};

static inline uint32_t ip_pc24(const Interp816 &ip) { return (uint32_t)ip.PB << 16 | ip.PC; }
static inline void set_pc24(Interp816 &ip, uint32_t pc24) {
  ip.PB = (uint8_t)(pc24 >> 16);
  ip.PC = (uint16_t)pc24;
}

// The nine flag bytes (each 0 or 1) as bits 0-8 in the record's order: c z v n i d x m e.
// The eight bytes c..m are gathered with one multiply (each byte lands on its own bit).
static_assert(offsetof(Interp816, m) == offsetof(Interp816, c) + 7 && offsetof(Interp816, e) == offsetof(Interp816, c) + 8,
              "flag bytes c..e are consecutive");
static inline uint16_t pack_flags(const Interp816 &ip) {
  uint64_t bytes;
  memcpy(&bytes, &ip.c, sizeof bytes);
  return (uint16_t)((bytes * 0x0102040810204080ull) >> 56 | (uint32_t)ip.e << 8);
}

static inline void copy_back(RunCtx &r) { sync_interp_to_cpu(&r.ip, r.a.cpu); }

// Copy back and bring the sound unit up to date (every exit but the two noted).
static inline int exit_flushed(RunCtx &r, int result) {
  copy_back(r);
  bridge_apu_flush(r.a.cpu);
  return result;
}

static void set_resume(uint8_t site, uint32_t pc24, uint16_t s) {
  resume_ring_note(site, kResumeKindSet, g_interp_sched.lle_resume_pc24, pc24, s);
  g_interp_sched.lle_resume_pc24 = pc24 & 0xFFFFFF;
}

// What a run finds at its start and keeps (nothing inside a run changes them): the
// cartridge has a coprocessor to keep in step, and the run accumulates sound time.
static bool s_run_coprocessor = false;
static bool s_run_apu_time = true;

// The beam's quiet window, found anew at the start of every run.
static SnesQuietWindow s_beam_window;

// Moves the console and the cartridge's coprocessor up to the CPU's master clock.
static inline void advance_console(CpuState *cpu) {
  if (!g_snes) return;
  snes_sync_master_clock_windowed(g_snes, cpu->master_cycles, &s_beam_window);
  if (s_run_coprocessor) cart_sync_coprocessors(g_snes->cart, cpu->master_cycles);
}

// APU time is not accumulated here when an SA-1 drives the frame timeline itself.
static inline bool apu_time_accumulates() { return s_run_apu_time; }
static bool apu_time_accumulates_now() {
  Cart *cart = g_snes ? g_snes->cart : nullptr;
  return !(cart && cart->type == kCartSa1 && !rtl_apu_extended_frame_timing() && rtl_apu_frame_timeline_active());
}

// DRAM refresh up to the master clock; nothing to do when no clock passed since the last charge.
static inline void refresh_charge() {
  if (g_refresh_charged_upto != 0 && g_refresh_charged_upto == g_cpu.master_cycles) return;
  snes_refresh_charge();
}

// ---- Scheduler stops: interrupts, the $D9 wait, the V-blank fast-forward ---------------------

static bool irq_pending() {
  Snes *snes = g_snes;
  if (!snes) return false;
  if (snes->irq_flag) return true;
  return cart_irq_pending(snes->cart);
}

static inline bool deadline_passed(const CpuState *cpu) {
  uint64_t d = g_interp_sched.lle_master_deadline;
  return d != 0 && cpu->master_cycles >= d;
}

// Charges clocks the bridge ran without the interpreter.
static inline void charge_direct(CpuState *cpu, uint32_t cycles, uint32_t master) {
  cpu->cpu_cycles += cycles;
  cpu->master_cycles += master;
  advance_console(cpu);
}

// The wait loop "LDA $D9 / BEQ" at $C0:84B2 run without the interpreter, at one of
// its two addresses. Returns -1 to go on with the step, -2 when the step ended here,
// or a run result.
static int d9_path(RunCtx &r) {
  static int s_d9_bytes_ok = -1;
  Interp816 &ip = r.ip;
  CpuState *cpu = r.a.cpu;
  Snes *snes = g_snes;
  if (!accel_on(s_sw_no_d9ff) || !snes || !ip.m || ip.e || !snes->virq_enable || snes->vtime != 216) return -1;
  if (s_d9_bytes_ok < 0) {
    uint8_t b[4];
    for (int i = 0; i < 4; i++) b[i] = bridge_bus_read(cpu, 0xC084B2 + i);
    s_d9_bytes_ok = (b[0] == 0xA5 && b[1] == 0xD9 && b[2] == 0xF0 && b[3] == 0xFC) ? 1 : 0;
  }
  if (!s_d9_bytes_ok) return -1;
  auto stop_if_due = [&](uint16_t pc) -> int {
    uint8_t site = 0xFF;
    if (!ip.i && irq_pending())
      site = kResumeD9Irq;
    else if (deadline_passed(cpu))
      site = kResumeD9Deadline;
    if (site == 0xFF) return -1;
    ip.PC = pc;
    set_resume(site, ip_pc24(ip), ip.S);
    return exit_flushed(r, 1);
  };
  // Each round charges 36 clocks; without a deadline the wait still ends after two
  // frames of them (reported once), as at a deadline.
  for (long round = 0;; round++) {
    if (round > 2 * (long)kSnesClocksPerFrame / 36) {
      static bool s_reported = false;
      if (!s_reported) {
        s_reported = true;
        fprintf(stderr, "[interp_bridge] the $D9 wait at $%06X waited two frames without an end; it stops there\n",
                ip_pc24(ip));
      }
      set_resume(kResumeD9Deadline, ip_pc24(ip), ip.S);
      return exit_flushed(r, 1);
    }
    if (ip.PC == 0x84B2) {
      int s = stop_if_due(0x84B2);
      if (s >= 0) return s;
      uint8_t v = cpu->wram[0xD9];
      ip.A = (uint16_t)((ip.A & 0xFF00) | v);
      ip.z = v == 0;
      ip.n = v >> 7;
      charge_direct(cpu, 3, 18);
      s = stop_if_due(0x84B4);
      if (s >= 0) return s;
      if (v != 0) {
        ip.PC = 0x84B5;
        charge_direct(cpu, 2, 12);
        return -2;
      }
      ip.PC = 0x84B2;
      charge_direct(cpu, 3, 18);
    } else {
      if (ip.z) {
        ip.PC = 0x84B2;
        charge_direct(cpu, 3, 18);
      } else {
        ip.PC = 0x84B5;
        charge_direct(cpu, 2, 12);
        return -2;
      }
    }
  }
}

static const uint32_t kVffCandidates[22] = {
    0xC0849E, 0xC084A1, 0xC084A3, 0xC084A6, 0xC20B51, 0xC20B57, 0xC20B82, 0xC20B87, 0xC2DB39, 0xC2DB3E, 0xC618D1,
    0xC618D6, 0xC8F40F, 0xC8F414, 0xC8F425, 0xC8F42A, 0xCA6D13, 0xCA6D18, 0xCC0538, 0xCC053D, 0xCC054E, 0xCC0553};

static void apu_flush_in_chunks(CpuState *cpu, uint64_t clocks) {
  if (bridge_apu_dropped()) {
    g_interp_bus.apu_pending_master = 0;
    return;
  }
  for (int chunk = 0; chunk < 64 && clocks; chunk++) {
    uint64_t part = clocks < 188220 ? clocks : 188220;
    g_interp_bus.apu_pending_master += part;
    clocks -= part;
    bridge_apu_flush(cpu);
  }
}

// Skips whole iterations of a V-blank wait on $4212 (only in runs without a deadline).
static void vblank_fast_forward(RunCtx &r, uint32_t pc24) {
  CpuState *cpu = r.a.cpu;
  Snes *snes = g_snes;
  bool candidate = false;
  for (uint32_t c : kVffCandidates) candidate |= c == pc24;
  if (!candidate || !snes) return;
  uint64_t intra = cpu->master_cycles % kSnesClocksPerFrame;
  if (s_sw_vff_log.on())
    fprintf(stderr, "[VFF] entry f=%d pc=%06X m=%llu intra=%llu v=%u h=%u beamML=%llu apu_pend=%llu\n",
            (int)snes_frame_counter, pc24, (unsigned long long)cpu->master_cycles, (unsigned long long)intra,
            snes->vpos, snes->hpos, (unsigned long long)snes->master_clock,
            (unsigned long long)g_interp_bus.apu_pending_master);
  if (!accel_on(s_sw_no_vff) || snes_frame_counter <= 10 || snes->hirq_enable) return;
  uint8_t b0 = bridge_bus_read(cpu, pc24), b1 = bridge_bus_read(cpu, (pc24 + 1) & 0xFFFFFF),
          b2 = bridge_bus_read(cpu, (pc24 + 2) & 0xFFFFFF);
  uint64_t cost;
  uint32_t branch_at;
  if (b0 == 0xAD && b1 == 0x12 && b2 == 0x42) {
    cost = 42;
    branch_at = pc24 + 3;
  } else if (b0 == 0xAF && b1 == 0x12 && b2 == 0x42 && bridge_bus_read(cpu, (pc24 + 3) & 0xFFFFFF) == 0x00) {
    cost = 48;
    branch_at = pc24 + 4;
  } else {
    return;
  }
  uint8_t branch = bridge_bus_read(cpu, branch_at & 0xFFFFFF);
  uint32_t v = snes->vpos;
  uint64_t skip = 0;
  if (branch == 0x10 && v >= 1 && v <= 224) {
    uint32_t vt = snes->vtime;
    if (snes->virq_enable && v < vt && vt < 225) {
      uint64_t at = (uint64_t)vt * kSnesDotsPerLine;
      if (intra < at && at - intra - 1 >= cost) skip = at - intra - 1;
    } else if (306900 - intra >= cost && intra < 306900) {
      skip = 306899 + cost - intra;
    }
  } else if (branch == 0x30 && v >= 225 && v <= 261) {
    uint32_t vt = snes->vtime;
    if (!(snes->virq_enable && v <= vt && vt <= 261)) {
      uint64_t s = kSnesClocksPerFrame - intra;
      if (s >= cost) skip = s;
    }
  }
  skip -= skip % cost;
  uint64_t target = cpu->master_cycles + skip;
  if (target <= cpu->master_cycles) return;
  if (s_sw_vff_log.on())
    fprintf(stderr, "[VFF] fire f=%d pc=%06X m=%llu v=%u h=%u d=%llu target=%llu skip=%llu\n", (int)snes_frame_counter,
            pc24, (unsigned long long)cpu->master_cycles, snes->vpos, snes->hpos,
            (unsigned long long)g_interp_sched.lle_master_deadline, (unsigned long long)target,
            (unsigned long long)skip);
  apu_flush_in_chunks(cpu, skip);
  cpu->master_cycles = target;
  snes_sync_master_clock(snes, target);
}

// ---- Scheduler stops: the state ring ---------------------------------------------------------

static bool idle_poll_address(uint32_t pc24) {
  for (int i = 0; i < g_interp_bus.idle_poll_count; i++)
    if (g_interp_bus.idle_poll_pcs[i] == (pc24 & 0x7FFFFF)) return true;
  return false;
}

// HDMA that may write the work-RAM port ($2180-$2183) while it runs.
static bool hdma_reaches_wram_port() {
  Dma *dma = g_snes ? g_snes->dma : nullptr;
  if (!dma) return false;
  for (const DmaChannel &ch : dma->channel)
    if (ch.hdmaActive && !ch.terminated && ch.bAdr >= 0x7D && ch.bAdr <= 0x83) return true;
  return false;
}

static int step_cap_exit(RunCtx &r, bool report);

// The idle fast-forward of a matched loop of d steps. Returns a run result, or -1 when
// the conditions do not hold.
static int idle_fast_forward(RunCtx &r, const QuietEntryView &cand, int d) {
  CpuState *cpu = r.a.cpu;
  Snes *snes = g_snes;
  if (cand.idle_count < 1 || g_interp_sched.lle_master_deadline == 0 || d < 1 || d > 32 || !snes) return -1;
  if (!(r.ip.i || (!snes->hirq_enable && !snes->virq_enable))) return -1;
  Cart *cart = snes->cart;
  if (cart && (cart->superfx || cart->cx4 || cart->sa1)) return -1;
  if (hdma_reaches_wram_port()) return -1;
  bool polls = false, irq_open = false;
  for (int k = 0; k < d; k++) {
    QuietEntryView s = r.ring.at(cand.step + k);
    polls |= idle_poll_address(s.pc24());
    irq_open |= !s.irq_masked();
  }
  if (!polls || (irq_open && (snes->hirq_enable || snes->virq_enable))) return -1;
  long cap = step_cap();
  long i = 0;
  bool hit_deadline = false;
  for (; r.steps + i < cap; i++) {
    if (cpu->master_cycles >= g_interp_sched.lle_master_deadline) {
      hit_deadline = true;
      break;
    }
    const CostEntry &c = r.cost[(cand.step + i % d) & 63];
    cpu->cpu_cycles += c.cycles;
    cpu->master_cycles += c.delta;
    snes_refresh_charge();
    cpu->mdr = c.mdr;
    if (apu_time_accumulates()) {
      g_interp_bus.apu_pending_master += c.delta;
      if (g_interp_bus.apu_pending_master >= bridge_apu_flush_threshold()) {
        cpu->block_entry_master = cpu->master_cycles;
        snes_sync_master_clock(snes, cpu->master_cycles);
        bridge_apu_flush(cpu);
      }
    }
  }
  r.steps += i;
  QuietEntryView at = r.ring.at(cand.step + (int)(i % d));
  Interp816 &ip = r.ip;
  quiet_regs_restore(ip, at.regs);
  cpu->block_entry_master = cpu->master_cycles;
  advance_console(cpu);
  if (hit_deadline) {
    set_resume(kResumeDeadline, at.pc24(), ip.S);
    return exit_flushed(r, 1);
  }
  return step_cap_exit(r, false);
}

// The state ring's verdict at the top of a step: -1 to go on, or a run result.
STEP_INLINE int state_ring_check(RunCtx &r, uint32_t pc24) {
  QuietStep q;
  quiet_regs_of(r.ip, q.regs);
  q.write_epoch = g_interp_bridge_write_epoch;
  q.idle_live_epoch = g_interp_bus.idle_live_epoch;
  q.continuous_epoch = g_interp_bus.continuous_read_epoch;
  q.volatile_epoch = g_interp_bus.volatile_read_epoch;
  q.step = (int32_t)r.steps;
  int res = r.ring.step(q, g_interp_bus.idle_poll_count > 0,
                        [&r](const QuietEntryView &c, int d) { return idle_fast_forward(r, c, d); });
  if (res != QuietRing::kQuiescent) return res;
  set_resume(kResumeQuiescent, pc24, r.ip.S);
  g_interp_sched.lle_quiescent_yield = true;
  return exit_flushed(r, 1);
}

// The $D9 wait's two addresses.
static inline bool at_d9_wait(const Interp816 &ip) { return ip.PB == 0xC0 && (ip.PC == 0x84B2 || ip.PC == 0x84B4); }

// Item 3 of a step in quiescence runs. -1 to go on, -2 when the step ended, else a result.
STEP_INLINE int scheduler_checks(RunCtx &r, uint32_t pc24) {
  CpuState *cpu = r.a.cpu;
  Interp816 &ip = r.ip;
  if (!r.first_step && !ip.i && irq_pending()) {
    set_resume(kResumeIrqPending, pc24, ip.S);
    return exit_flushed(r, 1);
  }
  if (deadline_passed(cpu)) {
    set_resume(kResumeDeadline, pc24, ip.S);
    return exit_flushed(r, 1);
  }
  if (!ip.i) {
    int d9 = at_d9_wait(ip) ? d9_path(r) : -1;
    if (d9 != -1) return d9;
    if (g_interp_sched.lle_master_deadline == 0) vblank_fast_forward(r, pc24);
  }
  return state_ring_check(r, pc24);
}

// ---- Poll gate, cooperative yields and the yield-flag loop ------------------------------------

static uint8_t peek_code(RunCtx &r, uint32_t addr24) {
  uint64_t v = g_interp_bus.volatile_read_epoch;
  uint8_t b = bridge_bus_read(r.a.cpu, addr24 & 0xFFFFFF);
  g_interp_bus.volatile_read_epoch = v;
  return b;
}

static int cooperative_yield(RunCtx &r, uint8_t site, uint32_t pc24) {
  InterpBridgeSched &s = g_interp_sched;
  if (r.scheduler) {
    set_resume(site, pc24, r.ip.S);
  } else {
    resume_ring_note(site, kResumeKindUnwindArm, s.lle_unwind_active ? s.lle_unwind_pc24 : 0, pc24, r.ip.S);
    s.lle_unwind_active = true;
    s.lle_unwind_pc24 = pc24 & 0xFFFFFF;
    s.lle_unwind_owner_depth = s.interp_bridge_depth - 1;
    s.lle_unwind_is_deadline = false;
  }
  return exit_flushed(r, 1);
}

static int poll_gate(RunCtx &r, uint32_t pc24) {
  Interp816 &ip = r.ip;
  if (r.have_prev && (pc24 >> 16) == (r.prev_pc24 >> 16) && pc24 < r.prev_pc24 && r.prev_pc24 - pc24 <= 64) {
    uint16_t flags = pack_flags(ip);
    for (LoopHeadMemo &m : r.memo) {
      if (!m.valid || m.pc24 != pc24) continue;
      if (r.steps - m.step <= 256 && m.A == ip.A && m.X == ip.X && m.Y == ip.Y && m.S == ip.S && m.D == ip.D &&
          m.DB == ip.DB && m.flags == flags && m.write_epoch == g_interp_bridge_write_epoch &&
          m.volatile_epoch == g_interp_bus.volatile_read_epoch)
        return cooperative_yield(r, kResumeStablePoll, pc24);
      m.valid = false;
    }
    LoopHeadMemo *slot = nullptr;
    for (LoopHeadMemo &m : r.memo)
      if (m.valid && m.pc24 == pc24) slot = &m;
    if (!slot) {
      slot = &r.memo[r.memo_next];
      r.memo_next = (r.memo_next + 1) & 3;
    }
    *slot = LoopHeadMemo{pc24,
                         ip.A,
                         ip.X,
                         ip.Y,
                         ip.S,
                         ip.D,
                         ip.DB,
                         flags,
                         g_interp_bridge_write_epoch,
                         g_interp_bus.volatile_read_epoch,
                         (int32_t)r.steps,
                         true};
  }
  if (ip.z && peek_code(r, pc24) == 0xF0) {
    static const uint8_t kJoypadWait[8] = {0xAD, 0x18, 0x42, 0xD0, 0x05, 0xAD, 0x19, 0x42};
    int8_t offset = (int8_t)peek_code(r, pc24 + 1);
    bool match = offset < 0;
    for (int i = 0; match && i < 8; i++) match = peek_code(r, pc24 - 8 + i) == kJoypadWait[i];
    if (match) {
      uint32_t target = (pc24 & 0xFF0000) | (uint16_t)(pc24 + 2 + offset);
      return cooperative_yield(r, kResumeJoypadWait, target);
    }
  }
  return -1;
}

static int yield_flag_loop(RunCtx &r, uint32_t pc24) {
  Interp816 &ip = r.ip;
  const InterpBridgeSched &s = g_interp_sched;
  if ((pc24 & 0x7FFFFF) != (s.sched_yield_pc & 0x7FFFFF)) return -1;
  uint8_t flag = bridge_bus_read(r.a.cpu, s.sched_yield_flag_addr);
  bool code = peek_code(r, pc24) == 0xAD && peek_code(r, pc24 + 1) == (uint8_t)s.sched_yield_flag_addr &&
              peek_code(r, pc24 + 2) == (uint8_t)(s.sched_yield_flag_addr >> 8) && peek_code(r, pc24 + 3) == 0xD0 &&
              peek_code(r, pc24 + 4) == 0xFB;
  if (code && flag != s.sched_yield_flag_value) {
    ip.m = 1;
    ip.DB = ip.PB;
  }
  if (flag == s.sched_yield_flag_value) {
    set_resume(kResumeYieldFlag, pc24, ip.S);
    return exit_flushed(r, 1);
  }
  if (r.steps > 16 && s_sw_yield_diag.on()) {
    static int s_reports = 0;
    if (s_reports < 64) {
      s_reports++;
      fprintf(stderr, "[yield_diag] pc=$%06X flag=$%02X want=$%02X m=%u x=%u db=$%02X sp=$%04X a=$%04X z=%u\n", pc24,
              flag, s.sched_yield_flag_value, ip.m, ip.x, ip.DB, ip.S, ip.A, ip.z);
    }
  }
  if (code && r.steps > 16) return exit_flushed(r, 1);
  return -1;
}

static int nested_handoff(RunCtx &r, uint32_t pc24) {
  InterpBridgeSched &s = g_interp_sched;
  if ((pc24 & 0x7FFFFF) != (s.sched_yield_pc & 0x7FFFFF)) return -1;
  if (bridge_bus_read(r.a.cpu, s.sched_yield_flag_addr) != s.sched_yield_flag_value) return -1;
  resume_ring_note(kResumeNestedHandoff, kResumeKindUnwindArm, s.lle_unwind_active ? s.lle_unwind_pc24 : 0, pc24,
                   r.ip.S);
  s.lle_unwind_active = true;
  s.lle_unwind_pc24 = pc24;
  s.lle_unwind_owner_depth = s.interp_bridge_depth - 1;
  s.lle_unwind_is_deadline = false;
  if (r.ibr)
    fprintf(stderr, "[ibr] nested yield hand-off -> $%06X sp=$%04X flag=$%02X owner_depth=%d\n", pc24, r.ip.S,
            s.sched_yield_flag_value, s.lle_unwind_owner_depth);
  return exit_flushed(r, 1);
}

// Item 6 of a step: -1 to go on, or a run result.
static int yield_checks(RunCtx &r, uint32_t pc24) {
  if (r.poll_gated) {
    int g = poll_gate(r, pc24);
    if (g >= 0) return g;
  }
  if (r.yield_loop) return yield_flag_loop(r, pc24);
  if (!r.scheduler && g_interp_sched.sched_yield_set && g_interp_sched.interp_bridge_depth >= 2)
    return nested_handoff(r, pc24);
  return -1;
}

// ---- Exits ---------------------------------------------------------------------------------------

static void report_cap(RunCtx &r) {
  static int s_reports = 0;
  if (s_reports >= 32) return;
  s_reports++;
  Interp816 &ip = r.ip;
  uint8_t flag = r.scheduler ? peek_code(r, r.a.flag_addr) : 0;
  fprintf(stderr, "[interp_cap] entry=$%06X last=$%06X op=$%02X m=%u x=%u db=$%02X sp=$%04X a=$%04X flag=$%02X\n",
          r.a.pc24, r.prev_pc24, r.prev_op, ip.m, ip.x, ip.DB, ip.S, ip.A, flag);
  fprintf(stderr, "[interp_cap] head:");
  for (int i = 0; i < r.head_count; i++) fprintf(stderr, " $%06X/%02X", r.head[i].pc24, r.head[i].opcode);
  fputc('\n', stderr);
  fprintf(stderr, "[interp_cap] edges:");
  uint64_t n = g_interp_edges_n, k = n < 8 ? n : 8;
  for (uint64_t i = n - k; i < n; i++) {
    const InterpEdgeRecord &e = g_interp_edges[i % kEdgeRingSize];
    fprintf(stderr, " $%06X>$%06X(%s x%u)", e.from, e.to, interp_bridge_edge_kind_name(e.kind), e.count);
  }
  fputc('\n', stderr);
}

static int step_cap_exit(RunCtx &r, bool report) {
  static uint32_t s_last_diag_pc = 0xFFFFFFFF;
  if (report) report_cap(r);
  if (r.trace) {
    itrace_dump(r.a.pc24, r.head, (uint64_t)r.head_count, r.trace_ring, r.executed);
    interp_bridge_dump_recent_edges(64, nullptr);
    interp_bridge_dump_resume_ring(32, nullptr);
  }
  Interp816 &ip = r.ip;
  uint32_t pc24 = ip_pc24(ip);
  if (!r.a.rti_mode) set_resume(kResumeStepCap, pc24, ip.S);
  exit_flushed(r, 0);
  if (pc24 != s_last_diag_pc) {
    s_last_diag_pc = pc24;
    uint8_t op = peek_code(r, pc24);
    fprintf(stderr, "[diag] PC=$%06X op=$%02X m=%u x=%u db=$%02X a=$%04X x16=$%04X y16=$%04X sp=$%04X\n", pc24, op,
            ip.m, ip.x, ip.DB, ip.A, ip.X, ip.Y, ip.S);
    if (op == 0xCD) {
      uint16_t operand = (uint16_t)(peek_code(r, pc24 + 1) | peek_code(r, pc24 + 2) << 8);
      uint8_t mem = peek_code(r, (uint32_t)ip.DB << 16 | operand);
      fprintf(stderr, "  -> CMP $%04X mem=$%02X\n", operand, mem);
    }
  }
  return 0;
}

// A call or jump into code without a native entry, counted as observed.
static void note_gap(const Interp816 &ip, uint32_t site, uint32_t target, uint8_t kind) {
  if (!g_tier2_capture_active) return;
  uint8_t mode = (uint8_t)(ip.e << 2 | ip.m << 1 | ip.x);
  tier2_record(site, target, mode, kind, kTier2Observed);
  uint8_t bank = (uint8_t)(target >> 16);
  if (bank == 0x7E || bank == 0x7F) ram_routine_note(target, site, mode);
}

// ---- The bounce ------------------------------------------------------------------------------------

// Consumes a yield unwind that reached this run's bounce. Returns -1 to go on
// interpreting at the unwind address, or a run result.
static int consume_unwind(RunCtx &r, uint32_t site, uint16_t s_pre) {
  InterpBridgeSched &s = g_interp_sched;
  CpuState *cpu = r.a.cpu;
  if (!s.lle_unwind_is_deadline) {
    if (s.interp_bridge_depth != s.lle_unwind_owner_depth) {
      copy_back(r);
      return 1;
    }
    uint32_t target = s.lle_unwind_pc24;
    s.lle_unwind_active = false;
    s.lle_unwind_owner_depth = 0;
    s.lle_unwind_is_deadline = false;
    resume_ring_note(kResumeYieldUnwind, kResumeKindUnwindConsume, site, target, cpu->S);
    interp_bridge_reload_regs(&r.ip, cpu);
    set_pc24(r.ip, target);
    if (r.ibr)
      fprintf(stderr, "[ibr] yield-unwind -> $%06X sp=$%04X yield_pc=$%06X sched=%d depth=%d\n", target, cpu->S,
              r.a.yield_pc < 0 ? 0u : (uint32_t)r.a.yield_pc, s.lle_sched_depth, s.interp_bridge_depth);
    static EnvSwitch s_stack_diag("HALYARD_YIELD_STACK_DIAG");
    s_stack_diag.reset();  // read at each use
    if (s_stack_diag.on() && snes_frame_counter > 5389)
      fprintf(stderr, "[yield_stack] frame=%d bounce=$%06X sp_pre=$%04X sp_unwind=$%04X resume=$%06X\n",
              (int)snes_frame_counter, site, s_pre, cpu->S, target);
    return -1;
  }
  if (r.scheduler) {
    uint32_t target = s.lle_unwind_pc24;
    s.lle_unwind_active = false;
    s.lle_unwind_owner_depth = 0;
    s.lle_unwind_is_deadline = false;
    resume_ring_note(kResumeDeadlineUnwind, kResumeKindSet, s.lle_resume_pc24, target, cpu->S);
    s.lle_resume_pc24 = target;
    return exit_flushed(r, 1);
  }
  return exit_flushed(r, 1);
}

// The bounce into T's native entry after the interpreter executed the call at pc24.
// Returns -1 to go on interpreting, or a run result.
static int bounce(RunCtx &r, uint32_t pc24, uint8_t op, uint32_t call_length) {
  InterpBridgeSched &s = g_interp_sched;
  CpuState *cpu = r.a.cpu;
  Interp816 &ip = r.ip;
  uint32_t target = ip_pc24(ip);
  uint16_t s_pre = ip.S;
  if (g_interp_bus.apu_pending_master >= bridge_apu_flush_threshold()) bridge_apu_flush(cpu);
  rtl_apu_settle();  // translated code finds the sound unit where the flushes left it
  int saved_driving = g_interp_apu_driving;
  g_interp_apu_driving = 0;
  int saved_base = s.interp_bounce_recomp_base, saved_owner = s.interp_bounce_owner_depth;
  s.interp_bounce_recomp_base = g_recomp_stack_top;
  s.interp_bounce_owner_depth = s.interp_bridge_depth;
  if (g_interp_bridge_bounce_hook) g_interp_bridge_bounce_hook(target, ip.m, ip.x);
  s.lle_next_unwind_is_deadline = false;
  interp_edge_note(pc24, target, kEdgeAotCall, op, ip.S);
  g_interp_wlog_pc24 = 0;
  copy_back(r);
  uint32_t skip = cpu_dispatch_pc_paired(cpu, target, op == 0x22 ? 3 : 2);
  s.interp_bounce_recomp_base = saved_base;
  s.interp_bounce_owner_depth = saved_owner;
  g_interp_apu_driving = saved_driving;
  interp_bridge_reload_regs(&ip, cpu);
  if (r.ibr)
    fprintf(stderr, "[ibr] call op=$%02X pc=$%06X -> $%06X sp_pre=$%04X aot_ret=%d sp_post=$%04X\n", op, pc24, target,
            s_pre, (int)skip, ip.S);
  uint32_t inline_bytes = cpu_dispatch_inline_arg_bytes(target);
  bool above_exit =
      s.interp_owner_exit_valid && !s.interp_owner_is_scheduler && (int16_t)(ip.S - s.interp_owner_exit_s) > 0;
  if (skip == 0 || (skip == 1 && !above_exit)) {
    set_pc24(ip, (pc24 + call_length + inline_bytes) & 0xFFFFFF);
    if (r.a.step) r.steps = r.a.step - 1;  // the step's own increment brings it to `step`
    return -1;
  }
  if (!s.lle_unwind_active) {
    if (!r.scheduler) {
      copy_back(r);
      return s.interp_bridge_depth > 1 ? (int)(skip + 2) : 1;
    }
    static int s_reports = 0;
    if (s_reports < 8) {
      s_reports++;
      fprintf(stderr,
              "[interp_bridge] yield-mode NLR exit (non-unwind) _air=%d target=$%06X frame=%d site=$%06X sp_pre=$%04X "
              "sp=$%04X s_enter=$%04X - contained bail\n",
              (int)skip, target, (int)snes_frame_counter, pc24, s_pre, ip.S, r.a.entry_s);
    }
    return exit_flushed(r, 0);
  }
  return consume_unwind(r, pc24, s_pre);
}

// ---- The loop --------------------------------------------------------------------------------------

static void setup_run(RunCtx &r) {
  Interp816 &ip = r.ip;
  CpuState *cpu = r.a.cpu;
  memset(&ip, 0, sizeof ip);
  ip.user = cpu;
  ip.read = bridge_bus_read_user;
  ip.write = bridge_bus_write_user;
  ip.read_word = tramp_read_word;
  ip.write_word = tramp_write_word;
  ip.brk_hook_enabled = 1;
  interp_bridge_reload_regs(&ip, cpu);
  set_pc24(ip, r.a.pc24);
  bridge_bus_begin_run();
  s_beam_window = SnesQuietWindow{};
  s_run_coprocessor = g_snes && cart_has_coprocessor(g_snes->cart);
  s_run_apu_time = apu_time_accumulates_now();
  r.scheduler = r.a.yield_pc != 0;
  r.quiescence = r.a.yield_pc == -2;
  r.yield_loop = r.scheduler && !r.quiescence;
  r.poll_gated =
      accel_on(s_sw_no_pollgate) &&
      (r.yield_loop || (!r.scheduler && g_interp_sched.sched_yield_set && g_interp_sched.interp_bridge_depth >= 2));
  r.trace = s_sw_trace.on();
  r.opcode_watch = r.trace || s_sw_xce.on() || s_sw_c2watch.on() || s_sw_trap_badpb.on();
  r.wlog_state = s_sw_wlog_state.on();
  r.cyc_watch = s_sw_cyc_watch.on();
  r.dtrace = s_sw_dtrace.on();
  r.ibr = false;
  static unsigned long s_lo = 1, s_hi = 0;
  static bool s_read = false;
  if (!s_read) {
    s_read = true;
    if (!range_switch(s_sw_ibrwatch, &s_lo, &s_hi)) s_lo = 1, s_hi = 0;
  }
  if (r.a.pc24 >= s_lo && r.a.pc24 <= s_hi) {
    const char *f = s_sw_ibrwatch_frame.value();
    r.ibr = !f || strtol(f, nullptr, 0) == (long)snes_frame_counter;
  }
  if (r.ibr)
    fprintf(stderr, "[ibr] ENTER frame=%d pc=$%06X s_exit=$%04X cpu->S=$%04X\n", (int)snes_frame_counter, r.a.pc24,
            r.a.entry_s, cpu->S);
  interp_edge_note(0, r.a.pc24, kEdgeEntry, 0, cpu->S);
  r.first_step = true;
  r.steps = 0;
  r.executed = 0;
  r.head_count = 0;
  r.have_prev = false;
  r.prev_pc24 = r.a.pc24;
  r.prev_op = 0;
  r.expected_next = r.a.pc24;
  r.snap_write = g_interp_bridge_write_epoch;
  r.snap_progress = g_interp_bus.dynamic_progress_epoch;
  r.apu_threshold = bridge_apu_flush_threshold();
  // Entries are reached only through the ring's masks, so stale ones need no clearing.
  if (r.quiescence) r.ring.reset(g_interp_bridge_write_epoch, g_interp_bus.idle_live_epoch);
  if (r.poll_gated) {
    for (LoopHeadMemo &m : r.memo) m.valid = false;
    r.memo_next = 0;
  }
}

static void trace_low_exec(RunCtx &r, uint32_t pc24) {
  static int s_reports = 0;
  if (!r.have_prev || !(r.prev_pc24 & 0x8000) || (pc24 & 0x8000) || s_reports >= 8) return;
  s_reports++;
  const Interp816 &ip = r.ip;
  fprintf(stderr, "[interp_low_exec] from=$%06X/%02X to=$%06X m=%u x=%u db=$%02X sp=$%04X a=$%04X prior:", r.prev_pc24,
          r.prev_op, pc24, ip.m, ip.x, ip.DB, ip.S, ip.A);
  long n = r.executed < 64 ? r.executed : 64;
  for (long i = r.executed - n; i < r.executed; i++)
    fprintf(stderr, " $%06X/%02X", r.trace_ring[i & 255].pc24, r.trace_ring[i & 255].opcode);
  fputc('\n', stderr);
}

static void trace_opcode(RunCtx &r, uint32_t pc24, uint8_t op) {
  const Interp816 &ip = r.ip;
  if (op == 0x02 && r.trace) {
    static int s_reports = 0;
    if (s_reports < 8) {
      s_reports++;
      fprintf(stderr, "[interp_cop] pc=$%06X m=%u x=%u db=$%02X sp=$%04X a=$%04X prior:", pc24, ip.m, ip.x, ip.DB, ip.S,
              ip.A);
      long n = r.executed < 16 ? r.executed : 16;
      for (long i = r.executed - n; i < r.executed; i++)
        fprintf(stderr, " $%06X/%02X", r.trace_ring[i & 255].pc24, r.trace_ring[i & 255].opcode);
      fputc('\n', stderr);
    }
  }
  if (op == 0xFB && s_sw_xce.on())
    fprintf(stderr, "[xce] f=%d pc=$%06X e=%d->%d sp=$%04X\n", (int)snes_frame_counter, pc24, ip.e, ip.c, ip.S);
  if (s_sw_c2watch.on() && pc24 >= 0xC2FC40 && pc24 <= 0xC2FF00) {
    static int s_reports = 0;
    if (s_reports < 3000) {
      s_reports++;
      Cart *cart = g_snes ? g_snes->cart : nullptr;
      bool sdd1 = cart && cart->type == kCartSdd1;
      uint8_t reg[4];
      for (int i = 0; i < 4; i++) reg[i] = sdd1 ? cart_read(cart, 0, (uint16_t)(0x4804 + i)) : 0xFF;
      fprintf(stderr,
              "[c2w] f=%d pc=$%06X m=%u x=%u e=%u db=$%02X sp=$%04X a=$%04X b=%02X %02X %02X %02X r4804=%02X "
              "r4805=%02X r4806=%02X r4807=%02X\n",
              (int)snes_frame_counter, pc24, ip.m, ip.x, ip.e, ip.DB, ip.S, ip.A, op, peek_code(r, pc24 + 1),
              peek_code(r, pc24 + 2), peek_code(r, pc24 + 3), reg[0], reg[1], reg[2], reg[3]);
    }
  }
  if (s_sw_trap_badpb.on()) {
    uint8_t bank = (uint8_t)(pc24 >> 16);
    if ((bank >= 0x40 && bank <= 0x7D) || bank >= 0xC0) {
      fprintf(stderr,
              "[trap-badpb] interp entered PB=$%02X at pc=$%06X op=$%02X frame=%d sp=$%04X \xE2\x80\x94 corrupted "
              "control transfer\n",
              bank, pc24, op, (int)snes_frame_counter, ip.S);
      itrace_dump(r.a.pc24, r.head, (uint64_t)r.head_count, r.trace_ring, r.executed);
      interp_bridge_dump_recent(512, stderr);
      fflush(stderr);
      exit(43);
    }
  }
}

// Items 15-18: coverage, the master clock, the sound unit, the cost ring.
template <bool kDiag, bool kQuiet>
STEP_INLINE uint64_t account_instruction(RunCtx &r, uint32_t pc24, uint8_t op, int cycles) {
  CpuState *cpu = r.a.cpu;
  if (g_tier2_capture_active)
    tier2_capture_instruction(pc24, (uint8_t)(r.ip.m << 1 | r.ip.x), r.ip.e, (uint32_t)cycles);
  uint32_t accesses = g_interp_bus.bus_cycles;
  uint64_t delta = g_interp_bus.bus_master;
  if (accesses < (uint32_t)cycles) delta += 6ull * ((uint32_t)cycles - accesses);
  cpu->cpu_cycles += (uint64_t)cycles;
  cpu->master_cycles += delta;
  snes_refresh_charge();
  cpu->block_entry_master = cpu->master_cycles;
  advance_console(cpu);
  if (apu_time_accumulates()) {  // bridge_apu_charge in line, its threshold read at the run's start
    g_interp_bus.apu_pending_master += delta;
    if (g_interp_bus.apu_pending_master >= r.apu_threshold) bridge_apu_account(cpu);
  }
  if (kQuiet) r.cost[r.steps & 63] = CostEntry{delta, (uint8_t)cycles, cpu->mdr};
  if (!kDiag || !r.cyc_watch) return delta;
  static unsigned long s_lo = 1, s_hi = 0;
  static bool s_read = false;
  if (!s_read) {
    s_read = true;
    if (!range_switch(s_sw_cyc_watch, &s_lo, &s_hi)) s_lo = 1, s_hi = 0;
  }
  if (pc24 >= s_lo && pc24 <= s_hi)
    fprintf(stderr, "[cyc] f=%d pc=$%06X op=$%02X cyc=%d bus_xfers=%u bus_master=%llu internal=%u master_delta=%llu\n",
            (int)snes_frame_counter, pc24, op, cycles, accesses, (unsigned long long)g_interp_bus.bus_master,
            accesses < (uint32_t)cycles ? (uint32_t)cycles - accesses : 0u, (unsigned long long)delta);
  return delta;
}

static int wai_stop(RunCtx &r) {
  g_interp_sched.lle_wai_yield = true;
  set_resume(kResumeWai, ip_pc24(r.ip), r.ip.S);
  return exit_flushed(r, 1);
}

// Item 19: progress and WAI. -1 to go on, or a run result.
template <bool kQuiet>
STEP_INLINE int progress_and_wai(RunCtx &r) {
  Interp816 &ip = r.ip;
  if (kQuiet) {
    bool moved = g_interp_bridge_write_epoch != r.snap_write || g_interp_bus.dynamic_progress_epoch != r.snap_progress;
    if (moved) {
      bridge_apu_account(r.a.cpu);
      if (ip.waiting) return wai_stop(r);
      r.snap_write = g_interp_bridge_write_epoch;
      r.snap_progress = g_interp_bus.dynamic_progress_epoch;
      // The step's increment restarts the count at 0; a run without a deadline still
      // ends after 16 caps of steps in all.
      if (r.executed < 16 * step_cap()) r.steps = -1;
      return -1;
    }
    if (ip.waiting) return wai_stop(r);
    return -1;
  }
  if (ip.waiting) {
    ip.waiting = 0;
    if (r.yield_loop) return wai_stop(r);
  }
  return -1;
}

// An interrupt handler may finish past the frame's deadline, but one still running a
// whole frame later is off the rails: it stops there like one at the step cap, and a
// frame driver that resumes at the resume address lets it go on in the next frame.
static inline bool handler_overran(const CpuState *cpu) {
  uint64_t d = g_interp_sched.lle_master_deadline;
  return d != 0 && cpu->master_cycles >= d + kSnesClocksPerFrame;
}

static int handler_overrun_stop(RunCtx &r, uint32_t pc24) {
  static bool s_reported = false;
  if (!s_reported) {
    s_reported = true;
    fprintf(stderr,
            "[interp_bridge] an interrupt handler ran a frame past the frame's end at $%06X; the frame ends there "
            "(reported once)\n",
            pc24);
  }
  set_resume(kResumeDeadline, pc24, r.ip.S);
  return exit_flushed(r, 0);
}

// The loop. kDiag: some diagnostic of the loop is switched on (trace, opcode watch,
// pc trace, write-log state, D trace, "[cyc]" range); without them the loop is built
// without their tests. kQuiet: a scheduler run in quiescence form (the only kind with
// the scheduler checks and the rings; it has no poll gate, yield-flag loop or hand-off).
template <bool kDiag, bool kQuiet>
static int run_loop(RunCtx &r) {
  Interp816 &ip = r.ip;
  CpuState *cpu = r.a.cpu;
  const uint32_t *stop_pcs = r.a.stop_pcs;
  const int stop_count = r.a.stop_count;
  const bool rti_mode = r.a.rti_mode;
  const uint16_t entry_s = r.a.entry_s;
  uint32_t *out_first_pc = r.a.out_first_pc, *out_return_pc = r.a.out_return_pc;
  const long cap = step_cap();
  const long pc_every = kDiag ? pctrace_every() : 0;
  for (;;) {
    uint32_t at = ip_pc24(ip);
    if (rti_mode && handler_overran(cpu)) return handler_overrun_stop(r, at);
    refresh_charge();
    if (kDiag && pc_every && r.executed % pc_every == 0)
      fprintf(stderr, "[pctrace] step=%ld pc=%06X op=%02X\n", r.executed, at, peek_code(r, at));
    if (kQuiet) {
      int res = scheduler_checks(r, at);
      if (res == -2) {
        r.first_step = false;
        continue;
      }
      if (res >= 0) return res;  // -1: nothing moved PB:PC
    }
    r.first_step = false;
    if (interp_bridge_hooks_may_fire(at)) {
      rtl_apu_settle();
      if (interp_bridge_run_pre_opcode_hooks(&ip, cpu, at)) {
        if (++r.steps >= cap) break;
        continue;
      }
    }
    if (kDiag && r.trace) trace_low_exec(r, at);
    if (!kQuiet && (r.poll_gated || r.yield_loop || (!r.scheduler && g_interp_sched.sched_yield_set))) {
      int res = yield_checks(r, at);
      if (res >= 0) return res;
    }
    if (stop_count > 0) {
      bool hit = false;
      for (int i = 0; i < stop_count && !hit; i++) hit = (stop_pcs[i] & 0x7FFFFF) == (at & 0x7FFFFF);
      if (hit) {
        exit_flushed(r, 1);
        if (cpu_dispatch_has_entry(cpu, at)) cpu_dispatch_pc_paired(cpu, at, 0);
        return 1;
      }
    }
    BridgeRepeatableRead repeat;
    uint8_t op = bridge_bus_read_opcode(cpu, at, &repeat);
    if (r.head_count < 8) r.head[r.head_count++] = InterpTracePair{at, op};
    if (kDiag && r.trace) r.trace_ring[r.executed & 255] = InterpTracePair{at, op};
    interp_step_note(at, snes_frame_counter, ip.S, op);
    if (kDiag && r.opcode_watch) trace_opcode(r, at, op);
    if (r.have_prev && at != r.expected_next)
      note_edge(r.prev_pc24, at, k_op_info[r.prev_op].edge_kind, r.prev_op, ip.S);
    const OpInfo &info = k_op_info[op];
    r.expected_next = (at & 0xFF0000) | (uint16_t)(at + op_length(info, ip));
    uint32_t call_length = info.call_length;

    g_interp_bus.bus_cycles = 0;
    g_interp_bus.bus_master = 0;
    g_interp_wlog_pc24 = at;
    if (kDiag && r.wlog_state) copy_back(r);
    cpu->block_entry_master = cpu->master_cycles;
    if (g_interp_bridge_pc_hook) {
      rtl_apu_settle();
      g_interp_bridge_pc_hook(at, ip.m, ip.x);
    }
    g_interp_bus.idle_poll_now = g_interp_bus.idle_poll_count > 0 && idle_poll_address(at);
    g_interp_bus.timing_active = true;
    uint16_t d_before = ip.D, s_before = ip.S;
    if (kDiag && pc_every && r.executed < 4)
      fprintf(stderr, "[pctrace] step=%ld pre-runOpcode pc=%06X\n", r.executed, at);
    int cycles;
    if (!kDiag && repeat.master && !g_interp_bridge_pc_hook && interp816_plain_step(&ip)) {
      // The interpreter's own opcode read would repeat the one above: its clocks, bus note
      // and open bus are charged here and the step starts at the operands.
      g_interp_bus.bus_cycles = 1;
      g_interp_bus.bus_master = repeat.master;
      cart_note_cpu_bus(repeat.cart, (uint8_t)(at >> 16), (uint16_t)at);
      cpu->mdr = op;
      cycles = interp816_runFetched(&ip, op);
    } else {
      cycles = interp816_runOpcode(&ip);
    }
    g_interp_bus.idle_poll_now = false;
    g_interp_bus.timing_active = false;
    if (kDiag && pc_every && r.executed < 4)
      fprintf(stderr, "[pctrace] step=%ld post-runOpcode cyc=%d pc=%02X:%04X\n", r.executed, cycles, ip.PB, ip.PC);
    if (kDiag && ip.D != d_before && r.dtrace)
      fprintf(stderr, "[interp_d] f=%d pc=$%06X op=$%02X D=$%04X->$%04X S=$%04X->$%04X\n", (int)snes_frame_counter, at,
              op, d_before, ip.D, s_before, ip.S);
    if (cycles < 1) cycles = 1;
    r.executed++;
    account_instruction<kDiag, kQuiet>(r, at, op, cycles);

    int res = progress_and_wai<kQuiet>(r);
    if (res >= 0) return res;
    if (rti_mode && op == 0x40) return exit_flushed(r, 1);
    if (r.executed == 1 && out_first_pc) *out_first_pc = ip_pc24(ip);
    if (info.indirect_jump) {
      copy_back(r);
      if (!cpu_dispatch_has_entry(cpu, ip_pc24(ip))) note_gap(ip, at, ip_pc24(ip), kTier2SiteGotoGap);
    }
    if (call_length) {
      uint32_t target = ip_pc24(ip);
      copy_back(r);
      bool interpret = interp_bridge_bounce_interprets(target, r.scheduler);
      if (!interpret && !cpu_dispatch_has_entry(cpu, target)) {
        note_gap(ip, at, target, kTier2SiteCallGap);
        interpret = true;
        if (r.ibr)
          fprintf(stderr, "[ibr] call op=$%02X pc=$%06X -> $%06X (interp into target) sp=$%04X\n", op, at, target,
                  ip.S);
      }
      if (!interpret) {
        int b = bounce(r, at, op, call_length);
        if (b >= 0) return b;
      }
    }
    if (!kQuiet && info.subroutine_return && !r.scheduler && !rti_mode) {
      if (r.ibr)
        fprintf(stderr, "[ibr] ret  op=$%02X pc=$%06X sp=$%04X (s_enter=$%04X exit=%d)\n", op, at, ip.S, entry_s,
                entry_s < ip.S);
      if (entry_s < ip.S) {
        if (out_return_pc) *out_return_pc = ip_pc24(ip);
        return exit_flushed(r, 1);
      }
    }
    r.prev_pc24 = at;
    r.prev_op = op;
    r.have_prev = true;
    if (++r.steps >= cap) break;
  }
  return step_cap_exit(r, true);
}

int _interp_run_core(CpuState *cpu, uint32_t pc24, uint16_t entry_s, uint32_t *out_first_pc, uint32_t *out_return_pc,
                     int yield_pc, uint16_t flag_addr, uint8_t flag_value, int step, const uint32_t *stop_pcs,
                     int stop_count, bool rti_mode) {
  RunCtx r;
  r.a = RunArgs{cpu,       pc24 & 0xFFFFFF, entry_s, out_first_pc, out_return_pc, yield_pc,
                flag_addr, flag_value,      step,    stop_pcs,     stop_count,    rti_mode};
  setup_run(r);
  bool diag = r.trace || r.opcode_watch || r.wlog_state || r.dtrace || r.cyc_watch || pctrace_every() != 0;
  if (r.quiescence) return diag ? run_loop<true, true>(r) : run_loop<false, true>(r);
  return diag ? run_loop<true, false>(r) : run_loop<false, false>(r);
}
