// Guarded patches: replace a short run of bytes (1 to 256) in memory the program owns,
// but only where the expected bytes are found, and put them back on request. A global
// registry of up to 64 patches lets all of them be suspended (nested), resumed or
// reverted together. The records belong to their users; the registry only points to
// them. One thread.
#pragma once

#include <cstddef>
#include <cstdint>

enum : int {
  kGuardedOk = 0,
  kGuardedAlreadyApplied = 1,
  kGuardedNotApplied = 2,
  kGuardedExpectedMismatch = 3,
  kGuardedPatchMismatch = 4,
  kGuardedInvalid = 5,
  kGuardedRegistryFull = 6,
};

struct GuardedPatch {
  const char *name;  // "guarded_patch" when none was given
  uint8_t *target;
  size_t length;  // 1..256
  uint8_t expected[256];
  uint8_t replacement[256];
  int32_t applied;    // in effect (possibly suspended)
  int32_t suspended;  // in effect but undone for a while
  uint32_t apply_count;
  uint32_t mismatch_count;
  int32_t last_status;
};

int guarded_patch_init(GuardedPatch *p, const char *name, void *target, size_t length, const void *expected,
                       const void *replacement);
int guarded_patch_apply(GuardedPatch *p);
int guarded_patch_revert(GuardedPatch *p);
int guarded_patch_verify(GuardedPatch *p);
int guarded_patch_register(GuardedPatch *p);
void guarded_patch_unregister(GuardedPatch *p);
void guarded_patch_suspend_all();
void guarded_patch_resume_all();
void guarded_patch_revert_all();
unsigned guarded_patch_registered_count();
GuardedPatch *guarded_patch_registered_at(unsigned i);
const char *guarded_patch_status_name(int status);
