// Execution-mode policy: names the modes in which optimized replacements of the
// translated code may run instead of the faithful translation (the floor), keeps the
// registry of such replacements and counts fallbacks to the floor. Configured once
// from HALYARD_EXECUTION_MODE and HALYARD_FORCE_FLOOR; asked by optimized code paths.
#pragma once

#include <cstdint>

enum : uint32_t {
  kExecutionModeOff = 0,
  kExecutionModeOn = 1,
  kExecutionModeForce = 2,
  kExecutionModeVerify = 3,
  kExecutionModeAuto = 4,
};

// Resolves the mode on the first call (the build default, then the environment) and
// returns the cached mode on every later call, whatever the argument.
uint32_t halyard_execution_mode(uint32_t build_default);
const char *halyard_execution_mode_name(uint32_t mode);
bool halyard_execution_optimized_allowed(uint32_t mode);
bool halyard_execution_publishes_floor(uint32_t mode);
bool halyard_execution_fallback_is_failure(uint32_t mode);

void halyard_execution_register_optimization(const char *name);
uint32_t halyard_execution_optimization_count();
// Counts one fallback to the floor; returns the total.
uint32_t halyard_execution_note_fallback(const char *name);
uint32_t halyard_execution_fallback_count();
