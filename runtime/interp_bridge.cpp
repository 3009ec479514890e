// Interpreter bridge (least form). There is no interpreter run behind the tier
// entries yet: each one counts a hit, says once per entry that nothing ran, and
// leaves the stack as the real entry does when the guest code never returns (the
// frame is dropped or balanced), so native callers carry on. The deadline is a
// plain master-clock comparison and a yield records its resume address directly.
#include "runtime/interp_bridge.h"

#include <cstdio>

#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"

static uint64_t s_lle_master_deadline = 0;
static uint32_t s_lle_resume_pc24 = 0;
static bool s_lle_next_unwind_is_deadline = false;
static uint32_t s_tier_hits = 0;

void interp_bridge_set_master_deadline(uint64_t deadline) { s_lle_master_deadline = deadline; }

bool interp_bridge_lle_master_deadline_reached(CpuState *cpu) {
  if (!cpu || s_lle_master_deadline == 0 || cpu->master_cycles < s_lle_master_deadline) return false;
  s_lle_next_unwind_is_deadline = true;
  return true;
}

uint32_t interp_bridge_lle_yield_unwind(CpuState *cpu, uint32_t resume_pc24) {
  (void)cpu;
  cpu_take_tailcall_return_context(nullptr, nullptr);
  s_lle_resume_pc24 = resume_pc24 & 0xFFFFFF;
  s_lle_next_unwind_is_deadline = false;
  return kRecompYieldUnwind;
}

bool interp_bridge_in_lle_scheduler() { return false; }

uint32_t interp_bridge_lle_resume_pc() { return s_lle_resume_pc24; }

bool interp_bridge_has_direct_paired_bounce() { return false; }

bool interp_bridge_return_targets_owner(uint16_t ret_s, uint16_t s) {
  (void)ret_s;
  (void)s;
  return false;
}

// One line per entry for the first time it is asked to run guest code.
static void note_not_run(bool *said, const char *entry, uint32_t target24) {
  s_tier_hits++;
  if (*said) return;
  *said = true;
  fprintf(stderr, "[interp_bridge] %s $%06X: the interpreter is not built yet; the code there does not run\n", entry,
          target24 & 0xFFFFFF);
}

uint32_t interp_tier_dispatch(CpuState *cpu, uint32_t target24) {
  static bool said = false;
  (void)cpu;
  note_not_run(&said, "interp_tier_dispatch", target24);
  return 0;
}

uint32_t interp_tier_run_call_frame(CpuState *cpu, uint32_t target24, uint32_t site, uint8_t frame_bytes,
                                    uint32_t *out_return_pc) {
  static bool said = false;
  (void)site;
  (void)out_return_pc;
  note_not_run(&said, "interp_tier_run_call_frame", target24);
  cpu->S = (uint16_t)(cpu->S + frame_bytes);
  return 0;
}

uint32_t interp_tier_run_call(CpuState *cpu, uint32_t target24, uint32_t site) {
  static bool said = false;
  (void)site;
  note_not_run(&said, "interp_tier_run_call", target24);
  cpu->S = (uint16_t)(cpu->S + 2);
  return 0;
}

uint32_t interp_tier_dispatch_popped_return(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t s_after) {
  static bool said = false;
  (void)site;
  note_not_run(&said, "interp_tier_dispatch_popped_return", target24);
  cpu->S = s_after;
  return 0;
}

uint32_t interp_tier_dispatch_rewritten_return(CpuState *cpu, uint32_t target24, uint32_t site) {
  static bool said = false;
  (void)cpu;
  (void)site;
  note_not_run(&said, "interp_tier_dispatch_rewritten_return", target24);
  return 0;
}

uint32_t interp_tier_dispatch_balanced(CpuState *cpu, uint32_t start24, uint32_t site, uint16_t entry_s, uint8_t hrv,
                                      uint8_t kind) {
  static bool said = false;
  note_not_run(&said, "interp_tier_dispatch_balanced", start24);
  return cpu_unresolved_abandon_balanced(cpu, kind ? start24 : site, entry_s, hrv);
}

uint32_t interp_tier_dispatch_tail(CpuState *cpu, uint32_t target24, uint32_t site, uint16_t entry_s, uint8_t hrv) {
  static bool said = false;
  note_not_run(&said, "interp_tier_dispatch_tail", target24);
  return cpu_unresolved_abandon_balanced(cpu, site, entry_s, hrv);
}

uint32_t interp_tier_hit_count() { return s_tier_hits; }

// ---- Rollback block (least form: of the bridge's state only the resume address
// and the master-clock deadline exist yet; the other fields stay zero) ----

static const uint8_t kRbStateMagic[4] = {'S', 'R', 'B', 'I'};

uint32_t interp_bridge_rb_state_size() { return kInterpBridgeRbStateSize; }

void interp_bridge_rb_state_save(void *block) {
  if (!block) return;
  uint8_t *b = static_cast<uint8_t *>(block);
  for (int i = 0; i < kInterpBridgeRbStateSize; i++) b[i] = i < 4 ? kRbStateMagic[i] : 0;
  for (int i = 0; i < 4; i++) b[56 + i] = (uint8_t)(s_lle_resume_pc24 >> (8 * i));
  for (int i = 0; i < 8; i++) b[64 + i] = (uint8_t)(s_lle_master_deadline >> (8 * i));
}

void interp_bridge_rb_state_load(const void *block) {
  if (!block) return;
  const uint8_t *b = static_cast<const uint8_t *>(block);
  for (int i = 0; i < 4; i++)
    if (b[i] != kRbStateMagic[i]) return;
  uint32_t resume = 0;
  uint64_t deadline = 0;
  for (int i = 0; i < 4; i++) resume |= (uint32_t)b[56 + i] << (8 * i);
  for (int i = 0; i < 8; i++) deadline |= (uint64_t)b[64 + i] << (8 * i);
  s_lle_resume_pc24 = resume & 0xFFFFFF;
  s_lle_master_deadline = deadline;
}
