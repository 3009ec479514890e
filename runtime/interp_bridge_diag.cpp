// The interpreter bridge's diagnostic rings (resume addresses, control-flow edges,
// recent steps), their text dumps, the run core's bail dump and the rollback block of
// the bridge's cross-frame state. The run core and the scheduler write the rings; the
// bus write log reaches the dump through g_interp_recent_dump_hook.
#include "runtime/interp_bridge_diag.h"

#include <cstring>

#include "runtime/common_rtl.h"
#include "runtime/interp_bridge_internal.h"

InterpResumeRecord g_resume_ring[kResumeRingSize];
uint64_t g_resume_ring_n = 0;
InterpEdgeRecord g_interp_edges[kEdgeRingSize];
uint64_t g_interp_edges_n = 0;
InterpStepRecord g_itrace_recent[kStepRingSize];
uint64_t g_itrace_recent_n = 0;
InterpRecentDumpHook g_interp_recent_dump_hook = nullptr;

// Installed before main, so the write log's halt can print the bridge's history.
static struct ItraceInstallDumpHook {
  ItraceInstallDumpHook() { g_interp_recent_dump_hook = interp_bridge_dump_recent; }
} s_itrace_install_dump_hook;

static inline FILE *or_stderr(FILE *out) { return out ? out : stderr; }

// Index of the first entry to print: the last n of the held ones (all held when n is
// outside 1..held).
static uint64_t last_first(uint64_t total, uint64_t capacity, int n, uint64_t *shown) {
  uint64_t held = total < capacity ? total : capacity;
  uint64_t k = held;
  if (n > 0 && (uint64_t)n <= held) k = (uint64_t)n;
  *shown = k;
  return total - k;
}

// ---- Resume ring ---------------------------------------------------------------------------

void resume_ring_note(uint8_t site, uint8_t kind, uint32_t from, uint32_t to, uint16_t s) {
  InterpResumeRecord &r = g_resume_ring[g_resume_ring_n % kResumeRingSize];
  r.from = from & 0xFFFFFF;
  r.to = to & 0xFFFFFF;
  r.frame = snes_frame_counter;
  r.s = s;
  r.site = site;
  r.kind = kind;
  r.depth = (uint8_t)g_interp_sched.interp_bridge_depth;
  r.sched_depth = (uint8_t)g_interp_sched.lle_sched_depth;
  r.zero[0] = r.zero[1] = 0;
  g_resume_ring_n++;
}

uint64_t interp_bridge_resume_total() { return g_resume_ring_n; }
uint32_t interp_bridge_resume_capacity() { return kResumeRingSize; }

bool interp_bridge_resume_get(uint64_t index, InterpResumeRecord *out) {
  if (!out || index >= g_resume_ring_n) return false;
  if (g_resume_ring_n - index > kResumeRingSize) return false;
  *out = g_resume_ring[index % kResumeRingSize];
  return true;
}

const char *interp_bridge_resume_site_name(int site) {
  static const char *const kNames[16] = {"irq_pending",     "deadline",    "d9_irq",          "d9_deadline",
                                         "quiescent",       "stable_poll", "joypad_wait",     "nested_handoff",
                                         "yield_flag",      "wai",         "deadline_unwind", "yield_unwind",
                                         "yield_primitive", "step_cap",    "external",        "rollback"};
  return site >= 0 && site < 16 ? kNames[site] : "?";
}

const char *interp_bridge_resume_kind_name(int kind) {
  static const char *const kNames[4] = {"set", "unwind_arm", "unwind_consume", "restore"};
  return kind >= 0 && kind < 4 ? kNames[kind] : "?";
}

void interp_bridge_dump_resume_ring(int n, FILE *out) {
  out = or_stderr(out);
  uint64_t k;
  uint64_t first = last_first(g_resume_ring_n, kResumeRingSize, n, &k);
  fprintf(out, "[interp_resume] last %d resume-PC writes (of %llu total):\n", (int)k,
          (unsigned long long)g_resume_ring_n);
  for (uint64_t i = first; i < g_resume_ring_n; i++) {
    const InterpResumeRecord &r = g_resume_ring[i % kResumeRingSize];
    fprintf(out, "  f%-6d %-15s %-14s $%06X -> $%06X sp=%04X depth=%d sched=%d\n", (int)r.frame,
            interp_bridge_resume_site_name(r.site), interp_bridge_resume_kind_name(r.kind), r.from, r.to, r.s, r.depth,
            r.sched_depth);
  }
}

// ---- Edge ring -----------------------------------------------------------------------------

uint64_t g_interp_edge_last[256];

void interp_edge_note(uint32_t from, uint32_t to, uint8_t kind, uint8_t opcode, uint16_t s) {
  to &= 0xFFFFFF;
  uint64_t n = g_interp_edges_n;
  uint64_t look = n < 8 ? n : 8;
  uint64_t &last = g_interp_edge_last[interp_edge_slot(from, to, kind)];
  for (uint64_t i = 1; i <= look; i++) {
    InterpEdgeRecord &e = g_interp_edges[(n - i) % kEdgeRingSize];
    if (e.to == to && e.from == from && e.kind == kind) {
      e.count++;
      e.last_frame = snes_frame_counter;
      last = n - i + 1;
      return;
    }
  }
  last = n + 1;
  InterpEdgeRecord &e = g_interp_edges[n % kEdgeRingSize];
  e.from = from;
  e.to = to;
  e.first_frame = e.last_frame = snes_frame_counter;
  e.count = 1;
  e.s = s;
  e.kind = kind;
  e.opcode = opcode;
  g_interp_edges_n = n + 1;
}

uint64_t interp_bridge_edge_total() { return g_interp_edges_n; }
uint32_t interp_bridge_edge_capacity() { return kEdgeRingSize; }

bool interp_bridge_edge_get(uint64_t index, InterpEdgeRecord *out) {
  if (!out || index >= g_interp_edges_n) return false;
  if (g_interp_edges_n - index > kEdgeRingSize) return false;
  *out = g_interp_edges[index % kEdgeRingSize];
  return true;
}

const char *interp_bridge_edge_kind_name(int kind) {
  static const char *const kNames[9] = {"?",      "branch",   "jump",     "call", "return",
                                        "vector", "external", "aot_call", "entry"};
  return kind >= 1 && kind <= 8 ? kNames[kind] : "?";
}

void interp_bridge_dump_recent_edges(int n, FILE *out) {
  out = or_stderr(out);
  uint64_t k;
  uint64_t first = last_first(g_interp_edges_n, kEdgeRingSize, n, &k);
  fprintf(out, "[interp_edges] last %d control transfers (of %llu recorded):\n", (int)k,
          (unsigned long long)g_interp_edges_n);
  for (uint64_t i = first; i < g_interp_edges_n; i++) {
    const InterpEdgeRecord &e = g_interp_edges[i % kEdgeRingSize];
    fprintf(out, "  f%-6d..%-6d %-8s $%06X -> $%06X op=%02X sp=%04X x%u\n", (int)e.first_frame, (int)e.last_frame,
            interp_bridge_edge_kind_name(e.kind), e.from, e.to, e.opcode, e.s, e.count);
  }
}

// ---- Recent steps ----------------------------------------------------------------------------

void interp_bridge_dump_recent_steps(int n, FILE *out) {
  out = or_stderr(out);
  uint64_t total = g_itrace_recent_n;
  uint64_t held = total < (uint64_t)kStepRingSize ? total : (uint64_t)kStepRingSize;
  uint64_t k = (n >= 1 && (uint64_t)n <= total) ? (uint64_t)n : held;
  if (k > held) k = held;
  fprintf(out, "[interp_recent] last %d interp steps (of %llu total):\n", (int)k, (unsigned long long)total);
  for (uint64_t i = total - k; i < total; i++) {
    const InterpStepRecord &r = g_itrace_recent[i % kStepRingSize];
    fprintf(out, "  f%-6d $%06X op=%02X sp=%04X\n", (int)r.frame, r.pc24, r.opcode, r.s);
  }
}

void interp_bridge_dump_recent(int n, FILE *out) {
  interp_bridge_dump_recent_steps(n, out);
  interp_bridge_dump_recent_edges(n < 4 ? n : n / 4, out);
  interp_bridge_dump_resume_ring(64, out);
}

void itrace_dump(uint32_t entry_pc24, const InterpTracePair *head, uint64_t head_count, const InterpTracePair *ring,
                 long total_steps) {
  fprintf(stderr, "[interp_trace] BAIL entry=$%06X total_steps=%ld\n", entry_pc24, total_steps);
  fprintf(stderr, "[interp_trace] entry path:\n");
  for (uint64_t i = 0; i < head_count && i < 8; i++)
    fprintf(stderr, "    [%d] $%06X op=$%02X\n", (int)i, head[i].pc24, head[i].opcode);
  long last = total_steps < 48 ? total_steps : 48;
  fprintf(stderr, "[interp_trace] last %ld steps (the spin):\n", last);
  for (long i = total_steps - last; i < total_steps; i++) {
    const InterpTracePair &p = ring[i % 256];
    fprintf(stderr, "    $%06X op=$%02X\n", p.pc24, p.opcode);
  }
}

// ---- Rollback block --------------------------------------------------------------------------

enum : uint32_t { kRbMagic = 0x49425253 };

template <typename T>
static void put(uint8_t *block, size_t offset, T value) {
  memcpy(block + offset, &value, sizeof(T));
}
template <typename T>
static T get(const uint8_t *block, size_t offset) {
  T value;
  memcpy(&value, block + offset, sizeof(T));
  return value;
}

uint32_t interp_bridge_rb_state_size() { return kInterpRbStateSize; }

void interp_bridge_rb_state_save(void *out) {
  if (!out) return;
  uint8_t *b = static_cast<uint8_t *>(out);
  memset(b, 0, kInterpRbStateSize);
  put<uint32_t>(b, 0, kRbMagic);
  put<uint64_t>(b, 8, g_interp_bus.apu_pending_master);
  put<uint64_t>(b, 16, g_interp_bridge_write_epoch);
  put<uint64_t>(b, 24, g_interp_bus.continuous_read_epoch);
  put<uint64_t>(b, 32, g_interp_bus.dynamic_progress_epoch);
  put<uint64_t>(b, 40, g_interp_bus.bus_master);
  put<uint32_t>(b, 48, g_interp_bus.bus_cycles);
  put<uint32_t>(b, 52, g_interp_bus.timing_active ? 1u : 0u);
  put<uint32_t>(b, 56, g_interp_sched.lle_resume_pc24);
  put<uint32_t>(b, 60, g_interp_sched.lle_wai_yield ? 1u : 0u);
  put<uint64_t>(b, 64, g_interp_sched.lle_master_deadline);
  for (int i = 0; i < 64; i++) {
    const InterpBridgeCacheEntry &e = g_interp_bus.cache[i];
    put<uint32_t>(b, 72 + i * 8, e.address24);
    b[72 + i * 8 + 4] = e.value;
    b[72 + i * 8 + 5] = e.valid;
  }
}

void interp_bridge_rb_state_load(const void *in) {
  if (!in) return;
  const uint8_t *b = static_cast<const uint8_t *>(in);
  if (get<uint32_t>(b, 0) != kRbMagic) return;
  g_interp_bus.apu_pending_master = get<uint64_t>(b, 8);
  g_interp_bridge_write_epoch = get<uint64_t>(b, 16);
  g_interp_bus.continuous_read_epoch = get<uint64_t>(b, 24);
  g_interp_bus.dynamic_progress_epoch = get<uint64_t>(b, 32);
  g_interp_bus.bus_master = get<uint64_t>(b, 40);
  g_interp_bus.bus_cycles = get<uint32_t>(b, 48);
  g_interp_bus.timing_active = get<uint32_t>(b, 52) != 0;
  g_interp_sched.lle_wai_yield = get<uint32_t>(b, 60) != 0;
  g_interp_sched.lle_master_deadline = get<uint64_t>(b, 64);
  for (int i = 0; i < 64; i++) {
    InterpBridgeCacheEntry &e = g_interp_bus.cache[i];
    e.address24 = get<uint32_t>(b, 72 + i * 8);
    e.value = b[72 + i * 8 + 4];
    e.valid = b[72 + i * 8 + 5];
  }
  uint32_t resume = get<uint32_t>(b, 56);
  if (resume != g_interp_sched.lle_resume_pc24) {
    resume_ring_note(kResumeRollback, kResumeKindRestore, g_interp_sched.lle_resume_pc24, resume, 0);
    g_interp_sched.lle_resume_pc24 = resume;
  }
}
