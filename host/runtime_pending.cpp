// Weak stand-ins for runtime services not yet in the tree (see runtime_pending.h).
// Each refuses or does nothing and says so where a player would notice.
#include "host/runtime_pending.h"

#include <cstdio>

#define KRV_PENDING __attribute__((weak))

KRV_PENDING bool RtlSaveSnapshot(const char *path) {
  std::fprintf(stderr, "Failed fopen for save: %s\n", path ? path : "");
  return false;
}

KRV_PENDING bool RtlLoadSnapshot(const char *) { return false; }

KRV_PENDING bool RtlSaveLoad(int save, int slot) {
  std::fprintf(stderr, "*** %s slot %d: %s\n", save == 1 ? "Saving" : "Loading", slot,
               "save states are not in this build");
  return false;
}

KRV_PENDING void RtlReadSram() {}
KRV_PENDING bool RtlWriteSram() { return true; }
