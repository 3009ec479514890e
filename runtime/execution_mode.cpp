// Execution-mode policy: resolves the mode once from the build default,
// HALYARD_EXECUTION_MODE and HALYARD_FORCE_FLOOR, reports the policy, and keeps
// the registry of optimized replacements and the count of fallbacks to the floor.
#include "runtime/execution_mode.h"

#include <strings.h>

#include <cstdio>

#include "base/env_switch.h"

enum : uint32_t { kOptimizationCap = 32 };

static const struct {
  const char *name;
  uint32_t mode;
} kModeNames[] = {
    {"off", kExecutionModeOff},       {"on", kExecutionModeOn},     {"force", kExecutionModeForce},
    {"verify", kExecutionModeVerify}, {"auto", kExecutionModeAuto}, {"lle", kExecutionModeOff},
    {"hle", kExecutionModeOn},
};

static const char *s_optimizations[kOptimizationCap];
static uint32_t s_optimization_count = 0;
static uint32_t s_fallback_count = 0;
static uint32_t s_mode = 0;
static bool s_resolved = false;

const char *halyard_execution_mode_name(uint32_t mode) {
  switch (mode) {
    case kExecutionModeOn: return "on";
    case kExecutionModeForce: return "force";
    case kExecutionModeVerify: return "verify";
    case kExecutionModeAuto: return "auto";
    default: return "off";
  }
}

static void report_policy(uint32_t mode, uint32_t build_default, const char *source) {
  const char *policy = "off", *optimized = "allowed", *publishes = "optimized";
  switch (mode) {
    case kExecutionModeOff:
      optimized = "blocked";
      publishes = "floor";
      break;
    case kExecutionModeVerify:
      policy = "verify";
      publishes = "floor";
      break;
    case kExecutionModeOn: policy = "on"; break;
    case kExecutionModeForce: policy = "force"; break;
    case kExecutionModeAuto: policy = "auto"; break;
    default: break;
  }
  fprintf(
      stderr, "[execution_mode] policy=%s (default %s, from %s) \xE2\x80\x94 optimized=%s publishes=%s registered=%u\n",
      policy, halyard_execution_mode_name(build_default), source, optimized, publishes, (unsigned)s_optimization_count);
  if (s_optimization_count == 0) {
    fputs(
        "[execution_mode] no optimized replacements are registered in this build \xE2\x80\x94 every policy runs the "
        "faithful floor.\n",
        stderr);
    return;
  }
  for (uint32_t i = 0; i < s_optimization_count && i < kOptimizationCap; i++)
    fprintf(stderr, "[execution_mode]   optimization[%u]=%s\n", (unsigned)i, s_optimizations[i]);
}

uint32_t halyard_execution_mode(uint32_t build_default) {
  if (s_resolved) return s_mode;
  uint32_t mode = build_default;
  const char *source = "build default";
  const char *env = getenv("HALYARD_EXECUTION_MODE");
  if (env && env[0]) {
    bool matched = false;
    for (const auto &entry : kModeNames) {
      if (strcasecmp(env, entry.name) == 0) {
        mode = entry.mode;
        source = "HALYARD_EXECUTION_MODE";
        matched = true;
        break;
      }
    }
    if (!matched)
      fprintf(stderr, "[execution_mode] ignoring HALYARD_EXECUTION_MODE='%s' (expected off|on|force|verify|auto)\n",
              env);
  }
  if (env_rule_on(getenv("HALYARD_FORCE_FLOOR"), EnvRule::kValue)) {
    mode = kExecutionModeOff;
    source = "HALYARD_FORCE_FLOOR";
  }
  report_policy(mode, build_default, source);
  s_mode = mode;
  s_resolved = true;
  return mode;
}

bool halyard_execution_optimized_allowed(uint32_t mode) { return mode != kExecutionModeOff; }

bool halyard_execution_publishes_floor(uint32_t mode) {
  return mode == kExecutionModeOff || mode == kExecutionModeVerify;
}

bool halyard_execution_fallback_is_failure(uint32_t mode) { return mode == kExecutionModeForce; }

void halyard_execution_register_optimization(const char *name) {
  if (!name || !name[0]) return;
  if (s_optimization_count < kOptimizationCap) s_optimizations[s_optimization_count] = name;
  s_optimization_count++;
  fprintf(stderr, "[execution_mode] registered optimization: %s\n", name);
}

uint32_t halyard_execution_optimization_count() { return s_optimization_count; }

uint32_t halyard_execution_note_fallback(const char *name) {
  uint32_t total = ++s_fallback_count;
  if (total <= 8 || total % 256 == 0)
    fprintf(stderr, "[execution_mode] FALLBACK to floor: %s (total %u)\n", name ? name : "(unnamed)", (unsigned)total);
  return total;
}

uint32_t halyard_execution_fallback_count() { return s_fallback_count; }
