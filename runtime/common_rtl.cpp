// The run-time core under every translated routine: recomp call stack, tail-call
// return context, interrupt-context depth, unresolved-return recovery, the dispatch
// table with its RAM guard, and the watchdog with DRAM refresh. Translated code
// reaches it through runtime/recomp_frame.h; the bridge, start-up and the host's
// crash reports call it directly.
#include "runtime/common_rtl.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "console/cart.h"
#include "console/snes.h"
#include "runtime/interp_bridge.h"
#include "runtime/recomp_frame.h"

// ================================================================================
// Recomp call stack
// ================================================================================

const char *g_recomp_stack[kRecompStackCap];
int g_recomp_stack_top = 0;
uint16_t g_cpu_entry_s[kRecompStackCap];
uint8_t g_cpu_entry_s_valid[kRecompStackCap];
uint8_t g_cpu_entry_tailcall[kRecompStackCap];
uint8_t g_cpu_entry_return_frame[kRecompStackCap];
int g_recomp_stack_overflow = 0;
const char *g_last_recomp_func = "(none)";

uint8_t g_tailcall_context_valid = 0;
uint16_t g_tailcall_entry_s = 0;
uint8_t g_tailcall_hrv = 0;

uint32_t g_interrupt_context_depth = 0;
uint32_t snes_frame_counter = 0;

static EnvSwitch s_stack_cap_abort("HALYARD_STACK_CAP_ABORT");

void recomp_stack_push_capped(const char *name) {
  if (s_stack_cap_abort.on()) {
    fprintf(stderr, "\n[recomp-stack-cap] next=%s depth=%d\n", name ? name : "(null)", g_recomp_stack_top);
    RecompStackDump();
    fflush(stderr);
    abort();
  }
  // The frame runs without a record; its pop must not take an outer frame's record.
  g_recomp_stack_overflow++;
  g_last_recomp_func = name;
}

void recomp_stack_wlog_after_push(const char *name) {
  if (g_wlog_aot_slot >= 0 || !name || !wlog_scope_available()) return;
  static const char *prefix = wlog_scope_prefix();
  static const size_t prefix_len = strlen(prefix);
  if (strncmp(name, prefix, prefix_len) != 0) return;
  wlog_scope_enter(name);
  g_wlog_aot_slot = g_recomp_stack_top - 1;
}

void recomp_stack_wlog_before_pop() {
  if (g_recomp_stack_top != g_wlog_aot_slot + 1) return;
  wlog_scope_exit();
  g_wlog_aot_slot = -1;
}

void RecompStackDump() {
  int top = g_recomp_stack_top;
  fprintf(stderr, "Recomp call stack (%d deep):\n", top);
  for (int i = 0; i < top && i < kRecompStackCap; i++) {
    const char *name = g_recomp_stack[top - 1 - i];
    fprintf(stderr, "  [%d] %s\n", i, name ? name : "?");
  }
}

void RecompStackBalDumpStderr() {
  fputs("=== stack-balance auditor: disabled ===\n", stderr);
  fflush(stderr);
}

void RecompStackBalDumpJson(FILE *out) {
  fputs("  \"stack_balance\": [],\n", out);
  fputs("  \"stack_balance_disabled\": true,\n", out);
}

void cpu_tailcall_context_save(RecompTailcallContext *out) {
  if (!out) return;
  out->valid = g_tailcall_context_valid;
  out->entry_s = g_tailcall_entry_s;
  out->kind = g_tailcall_hrv;
}

void cpu_tailcall_context_restore(const RecompTailcallContext *in) {
  if (!in) return;
  g_tailcall_context_valid = in->valid;
  g_tailcall_entry_s = in->entry_s;
  g_tailcall_hrv = in->kind;
}

void cpu_interrupt_context_enter() { g_interrupt_context_depth++; }

uint32_t cpu_interrupt_context_leave() {
  if (g_interrupt_context_depth > 0) g_interrupt_context_depth--;
  return g_interrupt_context_depth;
}

int cpu_interrupt_context_active() { return g_interrupt_context_depth != 0; }

// ================================================================================
// Unresolved-return recovery
// ================================================================================

CpuUnresolvedAbandon g_unresolved_abandons[kUnresolvedAbandonCap];
int g_unresolved_abandon_count = 0;
uint64_t g_unresolved_abandon_total = 0;
uint64_t g_unresolved_abandon_overflow = 0;

// Trap on ancestor resolutions: name pieces and a frame window, read once.
constexpr int kTrapPieces = 16;
constexpr size_t kTrapPieceLen = 63;
static char s_trap_pieces[kTrapPieces][kTrapPieceLen + 1];
static int s_trap_piece_count = -1;  // -1 until read
static int s_trap_frame_lo = 0;
static int s_trap_frame_hi = 0;

static void trap_settings_read() {
  s_trap_piece_count = 0;
  const char *list = getenv("HALYARD_TRAP_ANCESTOR");
  if (list) {
    const char *p = list;
    while (*p && s_trap_piece_count < kTrapPieces) {
      const char *end = strchr(p, ',');
      size_t len = end ? (size_t)(end - p) : strlen(p);
      if (len > 0) {
        size_t keep = len < kTrapPieceLen ? len : kTrapPieceLen;
        memcpy(s_trap_pieces[s_trap_piece_count], p, keep);
        s_trap_pieces[s_trap_piece_count][keep] = '\0';
        s_trap_piece_count++;
      }
      if (!end) break;
      p = end + 1;
    }
  }
  const char *frames = getenv("HALYARD_TRAP_ANCESTOR_FRAMES");
  int lo = 0, hi = 0;
  if (frames && sscanf(frames, "%d-%d", &lo, &hi) == 2) {
    s_trap_frame_lo = lo;
    s_trap_frame_hi = hi;
  }
}

static bool trap_matches_stack() {
  if (s_trap_piece_count <= 0) return false;
  if (s_trap_frame_hi != 0 && ((int)snes_frame_counter < s_trap_frame_lo || (int)snes_frame_counter > s_trap_frame_hi))
    return false;
  for (int j = 0; j < g_recomp_stack_top; j++) {
    const char *name = g_recomp_stack[j];
    if (!name) continue;
    for (int k = 0; k < s_trap_piece_count; k++)
      if (strstr(name, s_trap_pieces[k])) return true;
  }
  return false;
}

// Index of the innermost native frame: the top record, or one past it while frames
// run beyond the cap.
static int current_frame_index() {
  return g_recomp_stack_overflow > 0 ? g_recomp_stack_top + g_recomp_stack_overflow - 1 : g_recomp_stack_top - 1;
}

// Skip count that makes every native frame above frame k return, so that frame k
// itself returns to its caller: one, plus one per frame from k + 2 up to the innermost
// that was not tail-called (tail-called frames pass counts through). Frames past the
// cap have no record and count as called.
static int skip_to_frame(int k) {
  int n = 1;
  for (int j = k + 2; j < g_recomp_stack_top; j++)
    if (!g_cpu_entry_tailcall[j]) n++;
  int first_unrecorded = k + 2 > g_recomp_stack_top ? k + 2 : g_recomp_stack_top;
  int unrecorded = current_frame_index() - first_unrecorded + 1;
  return unrecorded > 0 ? n + unrecorded : n;
}

int cpu_resolve_ancestor_skip(uint16_t ret_s) {
  if (s_trap_piece_count < 0) trap_settings_read();
  int top = g_recomp_stack_top;
  if (top < 2 || top > kRecompStackCap) return -1;
  int cur = current_frame_index();
  int first = cur - 1 < top - 1 ? cur - 1 : top - 1;
  int result = -1;
  for (int k = first; k >= 0; k--) {
    if (g_cpu_entry_s_valid[k] && g_cpu_entry_s[k] == ret_s) {
      result = skip_to_frame(k);
      break;
    }
  }
  if (trap_matches_stack()) {
    fprintf(stderr, "[trap-anc] f%d ret_s=$%04X top=%d -> skip=%d\n", (int)snes_frame_counter, ret_s, top, result);
    recomp_dump_frame_array(stderr, ret_s);
  }
  return result;
}

int cpu_resolve_post_return_skip(uint16_t s_after) {
  int top = g_recomp_stack_top;
  if (top < 2 || top > kRecompStackCap) return -1;
  int cur = current_frame_index();
  int first = cur - 1 < top - 1 ? cur - 1 : top - 1;
  for (int k = first; k >= 0; k--) {
    if (g_cpu_entry_s_valid[k] && (uint16_t)(g_cpu_entry_s[k] + g_cpu_entry_return_frame[k]) == s_after)
      return skip_to_frame(k);
  }
  return -1;
}

uint32_t cpu_unresolved_abandon_balanced(CpuState *cpu, uint32_t site, uint16_t entry_s, uint8_t kind) {
  uint16_t new_s;
  if (kind == 1) {
    static bool warned = false;
    if (!warned) {
      warned = true;
      fprintf(stderr,
              "[abandon_balanced] LEGACY hrv==1 seen at $%06X (S=$%04X entry_s=$%04X) \xE2\x80\x94 a "
              "host_return_valid setter still writes boolean 1; frame size unknown, restoring entry baseline "
              "only\n",
              site, cpu->S, entry_s);
    }
    new_s = entry_s;
    kind = 0;
  } else {
    new_s = (uint16_t)(entry_s + kind);
  }
  g_unresolved_abandon_total++;
  CpuUnresolvedAbandon *row = nullptr;
  for (int i = 0; i < g_unresolved_abandon_count; i++) {
    if (g_unresolved_abandons[i].site == site) {
      row = &g_unresolved_abandons[i];
      break;
    }
  }
  if (!row) {
    if (g_unresolved_abandon_count >= kUnresolvedAbandonCap) {
      g_unresolved_abandon_overflow++;
    } else {
      row = &g_unresolved_abandons[g_unresolved_abandon_count++];
      row->site = site;
      row->hits = 0;
      row->first_frame = snes_frame_counter;
      fprintf(stderr,
              "[unresolved-abandon] first hit site=$%06X frame=%d entry_s=$%04X hrv=%u (handler side effects "
              "SKIPPED \xE2\x80\x94 authorize this dispatch)\n",
              site, (int)snes_frame_counter, entry_s, kind);
    }
  }
  if (row) {
    row->hits++;
    row->last_frame = snes_frame_counter;
    row->last_kind = kind;
  }
  cpu->S = new_s;
  return 0;
}

void CpuUnresolvedAbandonDumpJson(FILE *out) {
  fprintf(out,
          "  \"unresolved_abandons\": {\n    \"total_hits\": %llu,\n    \"distinct_sites\": %d,\n    "
          "\"overflowed_hits\": %llu,\n    \"sites\": [",
          (unsigned long long)g_unresolved_abandon_total, g_unresolved_abandon_count,
          (unsigned long long)g_unresolved_abandon_overflow);
  for (int i = 0; i < g_unresolved_abandon_count; i++) {
    const CpuUnresolvedAbandon &r = g_unresolved_abandons[i];
    fprintf(out,
            "%s\n      {\"site\": \"0x%06X\", \"hits\": %llu, \"first_frame\": %d, \"last_frame\": %d, "
            "\"last_hrv\": %u}",
            i ? "," : "", r.site, (unsigned long long)r.hits, (int)r.first_frame, (int)r.last_frame, r.last_kind);
  }
  fputs("\n    ]\n  },\n", out);
}

void recomp_dump_frame_array(FILE *out, uint16_t match_s) {
  int top = g_recomp_stack_top;
  for (int k = top - 1; k >= 0; k--) {
    const char *name = g_recomp_stack[k];
    fprintf(out, "    [%2d] entry_s=$%04X hrv=%u %s%s%s%s\n", k, g_cpu_entry_s[k], g_cpu_entry_return_frame[k],
            name ? name : "?", g_cpu_entry_tailcall[k] ? " (tail)" : "", k == top - 1 ? "   <- innermost" : "",
            (match_s != 0 && g_cpu_entry_s[k] == match_s) ? "   <== MATCH" : "");
  }
  fflush(out);
}

int recomp_snap_lookup() { return 0; }

// ================================================================================
// Dispatch table
// ================================================================================

uint64_t g_dispatch_found1 = 0;
uint64_t g_dispatch_found0 = 0;

static const DispatchEntry *s_builtin_dispatch = nullptr;
static uint32_t s_builtin_dispatch_count = 0;
static const RamRoutineGuard *s_builtin_guards = nullptr;
static uint32_t s_builtin_guard_count = 0;
static const DispatchEntry *s_program_dispatch = nullptr;
static uint32_t s_program_dispatch_count = 0;
static const RamRoutineGuard *s_program_guards = nullptr;
static uint32_t s_program_guard_count = 0;

void cpu_select_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *guards,
                        uint32_t guard_count) {
  s_program_dispatch = table;
  s_program_dispatch_count = rows;
  s_program_guards = guards;
  s_program_guard_count = guard_count;
}

void cpu_set_builtin_program(const DispatchEntry *table, uint32_t rows, const RamRoutineGuard *guards,
                             uint32_t guard_count) {
  s_builtin_dispatch = table;
  s_builtin_dispatch_count = rows;
  s_builtin_guards = guards;
  s_builtin_guard_count = guard_count;
}

const DispatchEntry *cpu_select_interpreted_program() {
  static const DispatchEntry kEmpty[1] = {};
  cpu_select_program(kEmpty, 0, nullptr, 0);
  return kEmpty;
}

static const DispatchEntry *active_table(uint32_t *rows) {
  if (s_program_dispatch) {
    *rows = s_program_dispatch_count;
    return s_program_dispatch;
  }
  *rows = s_builtin_dispatch_count;
  return s_builtin_dispatch;
}

static const RamRoutineGuard *active_guards(uint32_t *count) {
  if (s_program_dispatch) {
    *count = s_program_guard_count;
    return s_program_guards;
  }
  *count = s_builtin_guard_count;
  return s_builtin_guards;
}

static const DispatchEntry *find_row(uint32_t pc24) {
  uint32_t rows;
  const DispatchEntry *table = active_table(&rows);
  uint32_t lo = 0, hi = rows;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    uint32_t at = table[mid].pc24;
    if (at == pc24) return &table[mid];
    if (at < pc24)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

static const RamRoutineGuard *find_guard(uint32_t pc24) {
  uint32_t count;
  const RamRoutineGuard *guards = active_guards(&count);
  uint32_t lo = 0, hi = count;
  while (lo < hi) {
    uint32_t mid = lo + (hi - lo) / 2;
    if (guards[mid].pc24 == pc24) return &guards[mid];
    if (guards[mid].pc24 < pc24)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

static inline uint32_t mode_index(const CpuState *cpu) { return (uint32_t)((cpu->m & 1) << 1 | (cpu->x & 1)); }

static inline bool in_wram_bank(uint32_t pc24) {
  uint32_t bank = pc24 >> 16;
  return bank == 0x7E || bank == 0x7F;
}

uint32_t recomp_fnv1a32(const uint8_t *data, uint32_t length) {
  uint32_t h = 0x811C9DC5u;
  for (uint32_t i = 0; i < length; i++) {
    h ^= data[i];
    h *= 16777619u;
  }
  return h;
}

// Guarded addresses that were vetoed, with their veto counts.
enum { kGuardSeenCap = 32 };
static struct {
  uint32_t address;
  uint64_t vetoes;
} s_guard_seen[kGuardSeenCap];
static int s_guard_seen_count = 0;

static uint64_t guard_note_veto(uint32_t pc24) {
  for (int i = 0; i < s_guard_seen_count; i++)
    if (s_guard_seen[i].address == pc24) return ++s_guard_seen[i].vetoes;
  if (s_guard_seen_count < kGuardSeenCap) {
    s_guard_seen[s_guard_seen_count].address = pc24;
    s_guard_seen[s_guard_seen_count].vetoes = 0;
    return ++s_guard_seen[s_guard_seen_count++].vetoes;
  }
  return ++s_guard_seen[0].vetoes;
}

static inline bool is_power_of_two(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// 1 when the native entry of a work-RAM routine must not run (its bytes changed, or
// it has no guard record); 0 when it may.
static int ram_guard_blocks(CpuState *cpu, uint32_t pc24) {
  if (!in_wram_bank(pc24)) return 0;
  const RamRoutineGuard *guard = find_guard(pc24);
  if (guard) {
    uint8_t bank = (uint8_t)(pc24 >> 16);
    uint32_t h = 0x811C9DC5u;
    for (uint32_t i = 0; i < guard->length; i++) {
      h ^= cpu_read8(cpu, bank, (uint16_t)(pc24 + i));
      h *= 16777619u;
    }
    if (h == guard->fnv) return 0;
    uint64_t n = guard_note_veto(pc24);
    if (is_power_of_two(n)) {
      fprintf(stderr,
              "[ram-guard] $%06X live WRAM bytes no longer match the recompiled snapshot (expected FNV %08X, got "
              "%08X); running interpreter floor [x%llu]\n",
              pc24, guard->fnv, h, (unsigned long long)n);
      fflush(stderr);
    }
    return 1;
  }
  uint64_t n = guard_note_veto(pc24);
  if (is_power_of_two(n)) {
    fprintf(stderr,
            "[ram-guard] $%06X has an AOT body but no guard record; refusing to bounce, running interpreter floor "
            "[x%llu]\n",
            pc24, (unsigned long long)n);
    fflush(stderr);
  }
  return 1;
}

static inline Cart *console_cart() { return g_snes ? g_snes->cart : nullptr; }

int dispatch_has_full_hirom_mirror(uint32_t pc24) {
  Cart *cart = console_cart();
  if (!cart || cart->type != kCartHirom) return 0;
  uint8_t bank = (uint8_t)(pc24 >> 16);
  uint8_t low = bank & 0x7F;
  if (low < 0x40 || low > 0x7D) return 0;
  uint16_t addr = (uint16_t)pc24;
  const uint8_t *p = cart_getRomPtr(cart, bank, addr);
  return p && p == cart_getRomPtr(cart, bank ^ 0x80, addr);
}

int dispatch_has_rom_mirror(uint32_t pc24) {
  uint8_t bank = (uint8_t)(pc24 >> 16);
  uint16_t addr = (uint16_t)pc24;
  if (!(bank & 0x40) && addr >= 0x8000) {
    Cart *cart = console_cart();
    if (!cart) return 1;
    const uint8_t *p = cart_getRomPtr(cart, bank, addr);
    return p && p == cart_getRomPtr(cart, bank ^ 0x80, addr);
  }
  return dispatch_has_full_hirom_mirror(pc24);
}

RecompEntryFn _cpu_dispatch_lookup(CpuState *cpu, uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  const DispatchEntry *row = find_row(pc24);
  if (!row) return nullptr;
  RecompEntryFn fn = row->entries[mode_index(cpu)];
  if (!fn) return nullptr;
  if (in_wram_bank(pc24) && ram_guard_blocks(cpu, pc24)) return nullptr;
  return fn;
}

int cpu_dispatch_has_entry(CpuState *cpu, uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  if (_cpu_dispatch_lookup(cpu, pc24)) return 1;
  if (dispatch_has_rom_mirror(pc24) && _cpu_dispatch_lookup(cpu, pc24 ^ 0x800000)) return 1;
  return 0;
}

// The entry of pc24's ROM mirror row for the current widths, or null; `row_out`
// receives the mirror row when one exists.
static RecompEntryFn mirror_entry(CpuState *cpu, uint32_t pc24, const DispatchEntry **row_out) {
  *row_out = nullptr;
  if (!dispatch_has_rom_mirror(pc24)) return nullptr;
  const DispatchEntry *row = find_row(pc24 ^ 0x800000);
  *row_out = row;
  return row ? row->entries[mode_index(cpu)] : nullptr;
}

static inline uint32_t enter_found(CpuState *cpu, RecompEntryFn fn, uint32_t pc24) {
  cpu->hrv = 0;
  cpu->PB = (uint8_t)(pc24 >> 16);
  g_dispatch_found1++;
  return fn(cpu);
}

static inline uint32_t interpret_row(CpuState *cpu, uint32_t pc24, uint32_t site, uint16_t s_on_fail) {
  g_dispatch_found0++;
  cpu->hrv = 0;
  cpu->PB = (uint8_t)(pc24 >> 16);
  return interp_tier_dispatch_popped_return(cpu, pc24, site & 0xFFFFFF, s_on_fail);
}

uint32_t cpu_dispatch_pc_from(CpuState *cpu, uint32_t pc24, uint16_t s_on_fail, uint32_t site) {
  pc24 &= 0xFFFFFF;
  const DispatchEntry *row = find_row(pc24);
  const DispatchEntry *mirror_row;
  if (row) {
    RecompEntryFn fn = row->entries[mode_index(cpu)];
    if (fn && !ram_guard_blocks(cpu, pc24)) return enter_found(cpu, fn, pc24);
    RecompEntryFn mfn = mirror_entry(cpu, pc24, &mirror_row);
    if (mfn) return enter_found(cpu, mfn, pc24);
    return interpret_row(cpu, pc24, site, s_on_fail);
  }
  RecompEntryFn mfn = mirror_entry(cpu, pc24, &mirror_row);
  if (mfn) return enter_found(cpu, mfn, pc24);
  if (mirror_row) return interpret_row(cpu, pc24, site, s_on_fail);
  // Nothing is known at the address: the return is taken as balanced.
  g_dispatch_found0++;
  cpu->S = s_on_fail;
  cpu->PB = (uint8_t)(pc24 >> 16);
  return 0;
}

uint32_t cpu_dispatch_pc(CpuState *cpu, uint32_t pc24, uint16_t s_on_fail) {
  return cpu_dispatch_pc_from(cpu, pc24, s_on_fail, 0xFFFFFF);
}

// The entry for pc24 or, failing that, for its ROM mirror.
static RecompEntryFn lookup_with_mirror(CpuState *cpu, uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  RecompEntryFn fn = _cpu_dispatch_lookup(cpu, pc24);
  if (!fn && dispatch_has_rom_mirror(pc24)) fn = _cpu_dispatch_lookup(cpu, pc24 ^ 0x800000);
  return fn;
}

uint32_t cpu_dispatch_pc_paired(CpuState *cpu, uint32_t pc24, uint8_t kind) {
  RecompEntryFn fn = lookup_with_mirror(cpu, pc24);
  if (!fn) {
    g_dispatch_found0++;
    return 0;
  }
  cpu->hrv = kind;
  g_dispatch_found1++;
  return fn(cpu);
}

uint32_t cpu_dispatch_call_pc_pushed(CpuState *cpu, uint32_t target, uint32_t site, uint8_t kind, void *context) {
  RecompEntryFn fn = lookup_with_mirror(cpu, target);
  if (!fn) {
    g_dispatch_found0++;
    return interp_tier_run_call_frame(cpu, target, site & 0xFFFFFF, kind, (uint32_t *)context);
  }
  g_dispatch_found1++;
  uint8_t saved_pb = cpu->PB;
  if (kind == 3) cpu->PB = (uint8_t)(target >> 16);
  cpu->hrv = kind;
  uint32_t r = fn(cpu);
  cpu->PB = saved_pb;
  return r;
}

uint32_t cpu_dispatch_call_pc(CpuState *cpu, uint32_t target, uint32_t site) {
  uint16_t ret = (uint16_t)(site + 2);
  cpu_write8(cpu, 0, cpu->S, (uint8_t)(ret >> 8));
  cpu_write8(cpu, 0, (uint16_t)(cpu->S - 1), (uint8_t)ret);
  cpu->S = (uint16_t)(cpu->S - 2);
  RecompEntryFn fn = lookup_with_mirror(cpu, target);
  if (!fn) {
    g_dispatch_found0++;
    return interp_tier_run_call(cpu, target, site);
  }
  g_dispatch_found1++;
  cpu->hrv = 2;
  return fn(cpu);
}

uint8_t cpu_dispatch_inline_arg_bytes(uint32_t pc24) {
  pc24 &= 0xFFFFFF;
  const DispatchEntry *row = find_row(pc24);
  if (row) return row->inline_arg_bytes;
  if (dispatch_has_rom_mirror(pc24)) {
    row = find_row(pc24 ^ 0x800000);
    if (row) return row->inline_arg_bytes;
  }
  return 0;
}

const char *cpu_dispatch_entry_reason(uint32_t pc24, uint32_t mode) {
  pc24 &= 0xFFFFFF;
  const DispatchEntry *row = find_row(pc24);
  if (!row) {
    if (!dispatch_has_rom_mirror(pc24)) return "missing_entry";
    row = find_row(pc24 ^ 0x800000);
    if (!row) return "missing_entry";
  }
  if (!row->entries[mode & 3]) return "missing_exact_variant";
  if (!in_wram_bank(pc24)) return "compiled_entry_available_check_policy";
  const RamRoutineGuard *guard = find_guard(pc24);
  if (!guard) return "ram_guard_missing";
  const uint8_t *wram = g_cpu.wram;
  if (!wram) return "ram_guard_mismatch";
  uint32_t base = (pc24 >> 16) == 0x7F ? 0x10000u : 0u;
  uint32_t h = 0x811C9DC5u;
  for (uint32_t i = 0; i < guard->length; i++) {
    h ^= wram[base + ((pc24 + i) & 0xFFFF)];
    h *= 16777619u;
  }
  return h == guard->fnv ? "compiled_entry_available_check_policy" : "ram_guard_mismatch";
}

int cpu_aot_rom_mapping_matches(uint32_t pc24, uint32_t rom_offset, uint32_t length) {
  Cart *cart = console_cart();
  if (!cart || !cart->rom || cart->rom_size == 0) return 0;
  if (length < 1 || length > 4 || rom_offset >= cart->rom_size || cart->rom_size - rom_offset < length) return 0;
  uint8_t bank = (uint8_t)(pc24 >> 16);
  for (uint32_t i = 0; i < length; i++) {
    if (cart_getRomPtr(cart, bank, (uint16_t)(pc24 + i)) != cart->rom + rom_offset + i) return 0;
  }
  return 1;
}

void cpu_dispatch_found_totals(uint64_t *found, uint64_t *not_found) {
  if (found) *found = g_dispatch_found1;
  if (not_found) *not_found = g_dispatch_found0;
}

int cpu_dispatch_log_count() { return 0; }
int cpu_dispatch_log_at() { return 0; }

void CpuDispatchLogDumpJson(FILE *out) {
  fputs("  \"dispatch_log\": {\"disabled\":true,\"total\":0,\"shown\":0,\"events\":[]},\n", out);
}

// ================================================================================
// Watchdog, DRAM refresh and the master-clock charge
// ================================================================================

uint64_t g_refresh_charged_upto = 0;
uint64_t g_refresh_phase = 0;
int g_watchdog_enabled = 0;
int g_watchdog_counter = 0;
int64_t g_frame_start_clock = 0;
int g_watchdog_tripped = 0;
jmp_buf g_watchdog_jmp;
static int s_watchdog_batches = 0;  // batches of 10,000 checks since the frame started

// Wall time in milliseconds from a monotonic clock (processor time would stand still
// while the process waits, and runs faster than the wall on several threads).
static int64_t monotonic_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t WatchdogFrameStart() {
  g_frame_start_clock = monotonic_ms();
  g_watchdog_enabled = 1;
  g_watchdog_tripped = 0;
  g_watchdog_counter = 0;
  s_watchdog_batches = 0;
  g_recomp_stack_top = 0;
  g_recomp_stack_overflow = 0;
  g_tailcall_context_valid = 0;
  g_interrupt_context_depth = 0;
  g_recomp_deadline_defer = 0;
  return g_frame_start_clock;
}

void snes_refresh_charge_slow() {
  uint64_t m = g_cpu.master_cycles;
  uint64_t u = g_refresh_charged_upto;
  if (u == 0 || u > m) {
    g_refresh_charged_upto = m;
    return;
  }
  uint64_t elapsed = g_refresh_phase + (m - u);
  if (elapsed > kRefreshJumpLimit) {
    g_refresh_phase = 0;  // a discontinuity (a loaded snapshot): nothing to charge
  } else if (elapsed < kMasterClocksPerLine) {
    g_refresh_phase = elapsed;
  } else {
    uint64_t lines = elapsed / kMasterClocksPerLine;
    g_refresh_phase = elapsed % kMasterClocksPerLine;
    m += kRefreshClocksPerLine * lines;
    g_cpu.master_cycles = m;
  }
  g_refresh_charged_upto = m;
}

void watchdog_check_slow() {
  g_watchdog_counter = 0;
  s_watchdog_batches++;
  int64_t now = monotonic_ms();
  double seconds = (double)(now - g_frame_start_clock) / 1000.0;
  if (snes_frame_counter == 0 || seconds <= kWatchdogLimitSeconds) return;
  int game_mode = g_cpu.wram ? g_cpu.wram[0x0100] : 0;
  fprintf(stderr,
          "\n=== WATCHDOG: Frame %d exceeded %.1fs ===\nGame mode: %d | WatchdogCheck calls: %d\nCall stack (most "
          "recent first):\n",
          (int)snes_frame_counter, seconds, game_mode, s_watchdog_batches * kWatchdogCallsPerClockRead);
  int top = g_recomp_stack_top;
  if (top == 0) {
    fprintf(stderr, "  (empty \xE2\x80\x94 last was %s)\n", g_last_recomp_func ? g_last_recomp_func : "(none)");
  } else {
    for (int i = 0; i < top; i++) {
      const char *name = g_recomp_stack[top - 1 - i];
      fprintf(stderr, "  [%d] %s\n", i, name ? name : "?");
    }
  }
  fputc('\n', stderr);
  RecompStackBalDumpStderr();
  fflush(stderr);
  g_watchdog_tripped = 1;
  g_watchdog_enabled = 0;
  longjmp(g_watchdog_jmp, 1);
}

void snes_refresh_exempt() { g_refresh_charged_upto = g_cpu.master_cycles; }

void snes_refresh_state_get(uint64_t *phase, uint64_t *charged_upto) {
  if (phase) *phase = g_refresh_phase;
  if (charged_upto) *charged_upto = g_refresh_charged_upto;
}

void snes_refresh_state_set(uint64_t phase, uint64_t charged_upto) {
  g_refresh_phase = phase;
  g_refresh_charged_upto = charged_upto;
}

void rtl_snes_charge_master_cycles(Snes *snes, uint64_t clocks) {
  g_cpu.master_cycles += clocks;
  // A long DMA may cross several IRQ points; the CPU is past them all when it ends.
  snes_catch_up_master_clock(snes, g_cpu.master_cycles);
}

uint16_t snes_beam_probe_for_audio_trace(int16_t *line, uint16_t *dot) {
  int16_t l = 0;
  uint16_t d = 0;
  if (g_snes) {
    l = (int16_t)g_snes->vpos;
    d = g_snes->hpos;
  }
  if (line) *line = l;
  if (dot) *dot = d;
  return d;
}
