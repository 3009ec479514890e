// The cold paths of the translated-routine frame (runtime/recomp_frame.h): the
// return ladder for returns that leave through a frame other than the routine's
// own, and the abort of an alias that received a skip count.
#include "runtime/recomp_frame.h"

#include <cstdio>
#include <cstdlib>

int g_recomp_deadline_defer = 0;

uint32_t recomp_return_unbalanced(CpuState *cpu, const RecompFrame &f, uint16_t s_ret, uint32_t target, int size,
                                  uint32_t site) {
  uint16_t s_on_fail = (uint16_t)(f.entry_s + size);
  // A return on behalf of an ancestor: unwind the frames in between.
  int ancestor = cpu_resolve_ancestor_skip(s_ret);
  if (ancestor >= 0) {
    RecompStackPop();
    return (uint32_t)ancestor;
  }
  int16_t above = (int16_t)(s_ret - f.entry_s);
  if (f.kind == size && target == f.expected && above > 0) {
    RecompStackPop();
    return 0;
  }
  // The return climbs into the interpreter that called native code: it continues there.
  if (interp_bridge_return_targets_owner(s_ret, cpu->S)) {
    RecompStackPopYield();
    return interp_bridge_lle_yield_unwind(cpu, target);
  }
  if (above > 0) {
    bool paired = interp_bridge_has_direct_paired_bounce();
    RecompStackPop();
    if (paired) return interp_tier_dispatch_rewritten_return(cpu, target, site);
    return cpu_dispatch_pc_from(cpu, target, s_on_fail, site);
  }
  if (interp_bridge_has_direct_paired_bounce() || (int16_t)(cpu->S - f.entry_s) > 0) {
    RecompStackPop();
    return interp_tier_dispatch_rewritten_return(cpu, target, site);
  }
  if (cpu_dispatch_has_entry(cpu, target)) {
    RecompStackPop();
    return cpu_dispatch_pc_from(cpu, target, s_on_fail, site);
  }
  RecompStackPop();
  return interp_tier_dispatch_popped_return(cpu, target, site, s_on_fail);
}

void recomp_alias_leak(uint32_t count, const char *alias_name) {
  fprintf(stderr, "[recomp] non-local-return SKIP_%d leaked past void alias %s\n", (int)count, alias_name);
  fflush(stderr);
  abort();
}
