// The tier entries: translated code's fallbacks into the interpreter. Each counts a
// hit, opens a coverage discovery, runs the guest code in a nested interpreter run,
// records how the run ended and turns the result into the skip count its native
// caller expects (a yield travels on as kRecompYieldUnwind). Called by translated
// routines through the frame library and by the dispatcher.
#include "runtime/interp_bridge_tier.h"

#include <cstdlib>

#include "base/env_switch.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp_bridge.h"
#include "runtime/interp_bridge_internal.h"
#include "runtime/tier2_capture.h"
#include "runtime/wlog.h"

static uint32_t s_tier_hits = 0;

uint32_t interp_tier_hit_count() { return s_tier_hits; }
void interp_tier_hit_reset() { s_tier_hits = 0; }

static inline uint8_t entry_mode(const CpuState *cpu) {
  return (uint8_t)((cpu->e & 1) << 2 | (cpu->m & 1) << 1 | (cpu->x & 1));
}

// The write-log scope target (default $BB:8DB5), read once.
static uint32_t wlog_scope_target() {
  static EnvSwitch s_target("HALYARD_WLOG_INTERP_TARGET");
  static int64_t s_value = -1;
  if (s_value < 0) {
    const char *v = s_target.value();
    s_value = (v && *v) ? (int64_t)(strtoul(v, nullptr, 16) & 0xFFFFFF) : 0xBB8DB5;
  }
  return (uint32_t)s_value;
}

// One tier run: discovery, nested run, outcome. The run's result is returned.
struct TierRun {
  uint32_t site;
  uint32_t target;
  uint8_t mode;
  uint8_t kind;
};

static int tier_run(CpuState *cpu, const TierRun &t, uint16_t entry_s, uint32_t *out_first_pc, uint32_t *out_return_pc,
                    bool rti_mode, bool scoped, bool discover) {
  if (discover) tier2_discover(t.site, t.target, t.mode, t.kind, -1);
  bool scope = scoped && (t.target & 0xFFFFFF) == wlog_scope_target();
  if (scope) wlog_scope_enter("interp:scoped_target");
  int r = interp_bridge_run_nested(cpu, t.target, entry_s, out_first_pc, out_return_pc, 0, nullptr, 0, rti_mode);
  if (scope) wlog_scope_exit();
  return r;
}

static void record_outcome(const TierRun &t, int r) {
  const InterpBridgeSched &s = g_interp_sched;
  int outcome = (s.lle_unwind_active || s.lle_wai_yield) ? kTier2Yielded : r != 0 ? kTier2Completed : kTier2Bail;
  tier2_record(t.site, t.target, t.mode, t.kind, outcome);
}

static inline bool bounce_active() { return g_interp_sched.interp_bounce_owner_depth > 0; }

// The post-return skip, clamped to at least 1.
static uint32_t post_return_at_least_one(uint16_t s) {
  int skip = cpu_resolve_post_return_skip(s);
  return skip < 1 ? 1u : (uint32_t)skip;
}

uint32_t interp_tier_dispatch(CpuState *cpu, uint32_t target24) {
  s_tier_hits++;
  TierRun t{target24 & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  int r = tier_run(cpu, t, cpu->S, nullptr, nullptr, false, false, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  return r >= 2 ? (uint32_t)(r - 2) : 0;
}

uint32_t interp_tier_run_call_frame(CpuState *cpu, uint32_t target24, uint32_t site, uint8_t frame_bytes,
                                    uint32_t *out_return_pc) {
  s_tier_hits++;
  TierRun t{site & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  uint16_t s0 = cpu->S;
  uint32_t first_pc = 0;
  int r = tier_run(cpu, t, s0, &first_pc, out_return_pc, false, false, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  uint16_t balanced = (uint16_t)(s0 + frame_bytes);
  if (r == 0) {
    cpu->S = balanced;
    return 0;
  }
  return cpu->S == balanced ? 0u : post_return_at_least_one(cpu->S);
}

uint32_t interp_tier_run_call(CpuState *cpu, uint32_t target24, uint32_t site) {
  return interp_tier_run_call_frame(cpu, target24, site, 2, nullptr);
}

uint32_t interp_tier_dispatch_popped_return(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t s_after) {
  s_tier_hits++;
  TierRun t{site & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  int r = tier_run(cpu, t, cpu->S, nullptr, nullptr, false, false, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  if (r == 0) cpu->S = s_after;
  return 0;
}

uint32_t interp_tier_dispatch_rewritten_return(CpuState *cpu, uint32_t target24, uint32_t site) {
  const InterpBridgeSched &s = g_interp_sched;
  if (bounce_active()) {
    int base = s.interp_bounce_recomp_base;
    if (base < 0) return interp_bridge_lle_yield_unwind(cpu, target24);
    bool shared_entry = true;
    for (int k = base + 1; k < g_recomp_stack_top && k < kRecompStackCap; k++)
      shared_entry &= g_cpu_entry_s[k] == g_cpu_entry_s[base];
    if (shared_entry && (base == 0 || !s.interp_owner_exit_valid || s.interp_owner_is_scheduler ||
                         (int16_t)(cpu->S - s.interp_owner_exit_s) <= 0))
      return interp_bridge_lle_yield_unwind(cpu, target24);
  }
  s_tier_hits++;
  TierRun t{site & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  uint16_t s_at_call = cpu->S;
  int r = tier_run(cpu, t, s_at_call, nullptr, nullptr, false, false, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  if (r == 0) {
    cpu->S = s_at_call;
    return 0;
  }
  return post_return_at_least_one(cpu->S);
}

// The balanced forms' result for a run that returned or stopped at a defined point.
static uint32_t balanced_result(const CpuState *cpu, uint16_t entry_s, uint8_t hrv) {
  if (cpu->S == (uint16_t)(entry_s + hrv)) return 0;
  int skip = cpu_resolve_post_return_skip(cpu->S);
  return skip > 0 ? (uint32_t)skip : 0u;
}

uint32_t interp_tier_dispatch_bank_miss(CpuState *cpu, uint32_t site24, uint16_t entry_s, uint8_t hrv) {
  s_tier_hits++;
  site24 &= 0xFFFFFF;
  TierRun t{site24, site24, entry_mode(cpu), kTier2SiteBankMiss};
  int r = tier_run(cpu, t, entry_s, nullptr, nullptr, false, false, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  if (r == 0) return cpu_unresolved_abandon_balanced(cpu, site24, entry_s, hrv);
  return 0;
}

uint32_t interp_tier_dispatch_balanced(CpuState *cpu, uint32_t start24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                       uint8_t kind) {
  s_tier_hits++;
  start24 &= 0xFFFFFF;
  TierRun t{site & 0xFFFFFF, start24, entry_mode(cpu), kind ? kind : (uint8_t)kTier2SiteIndirectDispatch};
  uint32_t first_pc = 0;
  int r = tier_run(cpu, t, entry_s, &first_pc, nullptr, false, true, kind == 0);
  uint32_t recorded_site = t.site;
  if (kind != 0) {
    // The run performed the computed jump: the row is the dispatching instruction and
    // the address it reached.
    t.site = start24;
    t.target = first_pc;
    recorded_site = start24;
  }
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  if (r == 0) return cpu_unresolved_abandon_balanced(cpu, recorded_site, entry_s, hrv);
  return balanced_result(cpu, entry_s, hrv);
}

uint32_t interp_tier_dispatch_interrupt(CpuState *cpu, uint32_t target24) {
  s_tier_hits++;
  TierRun t{target24 & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  cpu_interrupt_context_enter();
  int r = tier_run(cpu, t, cpu->S, nullptr, nullptr, true, false, true);
  cpu_interrupt_context_leave();
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  return r >= 2 ? (uint32_t)(r - 2) : 0;
}

uint32_t interp_tier_dispatch_tail(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv) {
  if (bounce_active()) return interp_bridge_lle_yield_unwind(cpu, target24);
  if (cpu_interrupt_context_active() && hrv == 0) return interp_tier_dispatch_interrupt(cpu, target24);
  s_tier_hits++;
  TierRun t{site & 0xFFFFFF, target24 & 0xFFFFFF, entry_mode(cpu), kTier2SiteIndirectDispatch};
  int r = tier_run(cpu, t, entry_s, nullptr, nullptr, false, true, true);
  record_outcome(t, r);
  if (g_interp_sched.lle_unwind_active) return kRecompYieldUnwind;
  if (r >= 2) return (uint32_t)(r - 2);
  if (r == 0) return cpu_unresolved_abandon_balanced(cpu, t.site, entry_s, hrv);
  return balanced_result(cpu, entry_s, hrv);
}

uint32_t interp_tier_dispatch_tail_ex(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                      uint8_t kind) {
  if (bounce_active()) return interp_bridge_lle_yield_unwind(cpu, target24);
  if (hrv != 0 || !cpu_interrupt_context_active())
    return interp_tier_dispatch_balanced(cpu, target24, site, entry_s, hrv, kind);
  return interp_tier_dispatch_interrupt(cpu, target24);
}
