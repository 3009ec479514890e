// Pre-opcode hooks and the bounce policy of the interpreter bridge: the hook table
// with its redirect request, and the rules (scheduler policy, single target, exclusion
// list, target file) that keep a call in the interpreter although a native entry
// exists. The run core calls the two internal entry points on every step and call.
#include "runtime/interp_bridge_hooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/env_switch.h"
#include "runtime/common_rtl.h"
#include "runtime/cpu_state.h"
#include "runtime/interp816.h"
#include "runtime/interp_bridge.h"
#include "runtime/interp_bridge_internal.h"

enum { kHookCap = 256, kExclusionCap = 16 };

struct PreOpcodeHookEntry {
  uint32_t address;  // bits 0-22
  InterpPreOpcodeHook hook;
};

static PreOpcodeHookEntry s_pre_opcode_hooks[kHookCap];
static int s_pre_opcode_hook_count = 0;
static bool s_pre_opcode_redirect_valid = false;
static uint32_t s_pre_opcode_redirect_pc24 = 0;
uint64_t g_interp_hook_filter[64];

static int s_scheduler_aot_policy = -1;
static uint32_t s_lle_bounce_exclusions[kExclusionCap];
static size_t s_lle_bounce_exclusion_count = 0;
static uint32_t *s_interp_file_targets = nullptr;
static EnvSwitch s_target_file("HALYARD_LLE_INTERP_TARGET_FILE");
static EnvSwitch s_single_target("HALYARD_LLE_INTERP_TARGET");
static EnvSwitch s_bounce("HALYARD_LLE_BOUNCE");
static size_t s_interp_file_target_count = 0;

static void filter_add(uint32_t address) { g_interp_hook_filter[(address >> 6) & 63] |= 1ull << (address & 63); }

static void filter_rebuild() {
  memset(g_interp_hook_filter, 0, sizeof g_interp_hook_filter);
  for (int i = 0; i < s_pre_opcode_hook_count; i++) filter_add(s_pre_opcode_hooks[i].address & 0xFFF);
}


bool interp_bridge_add_pre_opcode_hook(uint32_t pc, InterpPreOpcodeHook hook) {
  if (!hook) return false;
  uint32_t address = pc & 0x7FFFFF;
  for (int i = 0; i < s_pre_opcode_hook_count; i++)
    if (s_pre_opcode_hooks[i].address == address && s_pre_opcode_hooks[i].hook == hook) return true;
  if (s_pre_opcode_hook_count >= kHookCap) return false;
  s_pre_opcode_hooks[s_pre_opcode_hook_count++] = {address, hook};
  filter_add(address & 0xFFF);
  return true;
}

void interp_bridge_set_pre_opcode_hook(uint32_t pc, InterpPreOpcodeHook hook) {
  if (!hook) {
    s_pre_opcode_hook_count = 0;
    filter_rebuild();
    return;
  }
  uint32_t address = pc & 0x7FFFFF;
  for (int i = 0; i < s_pre_opcode_hook_count; i++) {
    if (s_pre_opcode_hooks[i].address == address) {
      s_pre_opcode_hooks[i].hook = hook;
      return;
    }
  }
  if (s_pre_opcode_hook_count >= kHookCap) {
    static bool s_told = false;
    if (!s_told) {
      s_told = true;
      fprintf(stderr, "[interp_bridge] pre-opcode hook table full (%d); pc=$%06X ignored\n", kHookCap, pc);
    }
    return;
  }
  s_pre_opcode_hooks[s_pre_opcode_hook_count++] = {address, hook};
  filter_add(address & 0xFFF);
}

void interp_bridge_pre_opcode_redirect(uint32_t pc24) {
  s_pre_opcode_redirect_valid = true;
  s_pre_opcode_redirect_pc24 = pc24 & 0xFFFFFF;
}

int interp816_opcode_hook() { return 0; }

bool interp_bridge_run_pre_opcode_hooks(Interp816 *ip, CpuState *cpu, uint32_t pc24) {
  uint32_t address = pc24 & 0x7FFFFF;
  for (int i = 0; i < s_pre_opcode_hook_count; i++) {
    if (s_pre_opcode_hooks[i].address != address) continue;
    sync_interp_to_cpu(ip, cpu);
    s_pre_opcode_redirect_valid = false;
    s_pre_opcode_hooks[i].hook(cpu, pc24);
    interp_bridge_reload_regs(ip, cpu);
    if (s_pre_opcode_redirect_valid) {
      s_pre_opcode_redirect_valid = false;
      ip->PB = (uint8_t)(s_pre_opcode_redirect_pc24 >> 16);
      ip->PC = (uint16_t)s_pre_opcode_redirect_pc24;
      return true;
    }
  }
  return false;
}

// ---- Bounce policy -------------------------------------------------------------------------

int interp_bridge_set_scheduler_aot_policy(int policy) {
  s_scheduler_aot_policy = policy < 0 ? -1 : (policy != 0 ? 1 : 0);
  return s_scheduler_aot_policy;
}

void interp_bridge_set_lle_bounce_exclusions(const uint32_t *pcs, size_t count) {
  if (!pcs) count = 0;
  s_lle_bounce_exclusion_count = count < (size_t)kExclusionCap ? count : (size_t)kExclusionCap;
  for (size_t i = 0; i < s_lle_bounce_exclusion_count; i++) s_lle_bounce_exclusions[i] = pcs[i] & 0xFFFFFF;
}

void ensure_interp_file_targets_loaded() {
  static bool s_loaded = false;
  if (s_loaded) return;
  s_loaded = true;
  const char *path = s_target_file.value();
  if (!path || !*path) return;
  FILE *f = fopen(path, "r");
  if (!f) return;
  size_t cap = 256, count = 0;
  uint32_t *list = static_cast<uint32_t *>(malloc(cap * sizeof(uint32_t)));
  if (!list) {
    fclose(f);
    return;
  }
  char line[64];
  while (fgets(line, sizeof line, f)) {
    char *end = nullptr;
    unsigned long v = strtoul(line, &end, 16);
    if (end == line) continue;
    if (count == cap) {
      uint32_t *grown = static_cast<uint32_t *>(realloc(list, cap * 2 * sizeof(uint32_t)));
      if (!grown) break;
      list = grown;
      cap *= 2;
    }
    list[count++] = (uint32_t)(v & 0xFFFFFF);
  }
  fclose(f);
  std::sort(list, list + count);
  s_interp_file_targets = list;
  s_interp_file_target_count = count;
}

// The single target of HALYARD_LLE_INTERP_TARGET, read at the first call decision.
static bool single_target(uint32_t *out) {
  static int s_state = -1;  // -1 unread, 0 none, 1 set
  static uint32_t s_target = 0;
  if (s_state < 0) {
    const char *v = s_single_target.value();
    s_state = (v && *v) ? 1 : 0;
    if (s_state) s_target = (uint32_t)(strtoul(v, nullptr, 16) & 0xFFFFFF);
  }
  *out = s_target;
  return s_state == 1;
}

static bool scheduler_policy_bounces() {
  if (s_scheduler_aot_policy >= 0) return s_scheduler_aot_policy != 0;
  const char *v = s_bounce.value();
  return !(v && v[0] == '0');
}

bool interp_bridge_bounce_interprets(uint32_t target24, bool scheduler_run) {
  if (scheduler_run && !scheduler_policy_bounces()) return true;
  uint32_t low = target24 & 0x7FFFFF;
  uint32_t single;
  if (single_target(&single) && (single & 0x7FFFFF) == low) return true;
  for (size_t i = 0; i < s_lle_bounce_exclusion_count; i++)
    if ((s_lle_bounce_exclusions[i] & 0x7FFFFF) == low) return true;
  ensure_interp_file_targets_loaded();
  if (s_interp_file_target_count &&
      std::binary_search(s_interp_file_targets, s_interp_file_targets + s_interp_file_target_count,
                         target24 & 0xFFFFFF))
    return true;
  return false;
}

bool rtl_aot_node_denied(uint32_t pc24) {
  ensure_interp_file_targets_loaded();
  return s_interp_file_target_count &&
         std::binary_search(s_interp_file_targets, s_interp_file_targets + s_interp_file_target_count, pc24 & 0xFFFFFF);
}
