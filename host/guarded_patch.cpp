// Guarded patches (see guarded_patch.h): each operation compares the target with the
// bytes it must hold before writing, counts the mismatches it meets and records its
// status in the patch; the registry is a fixed array of 64 pointers.
#include "host/guarded_patch.h"

#include <cstring>

namespace {

constexpr unsigned kRegistrySize = 64;
GuardedPatch *s_registry[kRegistrySize];
unsigned s_registered;
unsigned s_suspend_depth;

bool valid(const GuardedPatch *p) { return p && p->target && p->length >= 1 && p->length <= 256; }
bool holds(const GuardedPatch *p, const uint8_t *bytes) { return std::memcmp(p->target, bytes, p->length) == 0; }
void put(GuardedPatch *p, const uint8_t *bytes) { std::memcpy(p->target, bytes, p->length); }

int finish(GuardedPatch *p, int status) {
  if (status == kGuardedExpectedMismatch || status == kGuardedPatchMismatch) p->mismatch_count++;
  p->last_status = status;
  return status;
}

bool active(const GuardedPatch *p) { return p->applied && !p->suspended; }

// Puts the expected bytes back over a patch in effect; 4 when the replacement was gone.
int undo(GuardedPatch *p) {
  int status = holds(p, p->replacement) ? kGuardedOk : kGuardedPatchMismatch;
  put(p, p->expected);
  return finish(p, status);
}

int find(const GuardedPatch *p) {
  for (unsigned i = 0; i < s_registered; i++)
    if (s_registry[i] == p) return (int)i;
  return -1;
}

}  // namespace

int guarded_patch_init(GuardedPatch *p, const char *name, void *target, size_t length, const void *expected,
                       const void *replacement) {
  if (!p) return kGuardedInvalid;
  std::memset(p, 0, sizeof *p);
  if (length < 1 || length > 256 || !target || !expected || !replacement) return p->last_status = kGuardedInvalid;
  p->name = name ? name : "guarded_patch";
  p->target = static_cast<uint8_t *>(target);
  p->length = length;
  std::memcpy(p->expected, expected, length);
  std::memcpy(p->replacement, replacement, length);
  return p->last_status = kGuardedOk;
}

int guarded_patch_apply(GuardedPatch *p) {
  if (!valid(p)) return kGuardedInvalid;
  if (active(p)) return finish(p, kGuardedAlreadyApplied);
  if (!holds(p, p->expected)) return finish(p, kGuardedExpectedMismatch);
  put(p, p->replacement);
  p->apply_count++;
  p->applied = 1;
  p->suspended = 0;
  return finish(p, kGuardedOk);
}

int guarded_patch_revert(GuardedPatch *p) {
  if (!valid(p)) return kGuardedInvalid;
  if (!active(p)) return finish(p, kGuardedNotApplied);
  int status = undo(p);
  p->applied = 0;
  p->suspended = 0;
  return status;
}

int guarded_patch_verify(GuardedPatch *p) {
  if (!valid(p)) return kGuardedInvalid;
  if (!active(p)) return finish(p, holds(p, p->expected) ? kGuardedOk : kGuardedExpectedMismatch);
  return finish(p, holds(p, p->replacement) ? kGuardedOk : kGuardedPatchMismatch);
}

int guarded_patch_register(GuardedPatch *p) {
  if (!valid(p)) return kGuardedInvalid;
  if (find(p) >= 0) return finish(p, kGuardedOk);
  if (s_registered == kRegistrySize) return finish(p, kGuardedRegistryFull);
  s_registry[s_registered++] = p;
  return finish(p, kGuardedOk);
}

void guarded_patch_unregister(GuardedPatch *p) {
  int i = find(p);
  if (i < 0) return;
  s_registry[i] = s_registry[--s_registered];
  s_registry[s_registered] = nullptr;
}

void guarded_patch_suspend_all() {
  if (++s_suspend_depth != 1) return;
  for (unsigned i = 0; i < s_registered; i++) {
    GuardedPatch *p = s_registry[i];
    if (!active(p)) continue;
    if (!holds(p, p->replacement)) finish(p, kGuardedPatchMismatch);
    put(p, p->expected);
    p->suspended = 1;
  }
}

void guarded_patch_resume_all() {
  if (s_suspend_depth == 0 || --s_suspend_depth != 0) return;
  for (unsigned i = 0; i < s_registered; i++) {
    GuardedPatch *p = s_registry[i];
    if (!p->suspended) continue;
    if (holds(p, p->expected)) {
      put(p, p->replacement);
      p->suspended = 0;
      finish(p, kGuardedOk);
    } else {
      finish(p, kGuardedExpectedMismatch);
      p->applied = 0;
      p->suspended = 0;
    }
  }
}

void guarded_patch_revert_all() {
  for (unsigned i = 0; i < s_registered; i++)
    if (active(s_registry[i])) undo(s_registry[i]);
  for (unsigned i = 0; i < s_registered; i++) s_registry[i]->applied = s_registry[i]->suspended = 0;
  s_suspend_depth = 0;
}

unsigned guarded_patch_registered_count() { return s_registered; }

GuardedPatch *guarded_patch_registered_at(unsigned i) { return i < s_registered ? s_registry[i] : nullptr; }

const char *guarded_patch_status_name(int status) {
  static const char *const kNames[] = {
      "ok", "already-applied", "not-applied", "expected-mismatch", "patch-mismatch", "invalid", "registry-full"};
  return status >= 0 && status <= 6 ? kNames[status] : "unknown";
}
