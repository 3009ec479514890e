// The sound unit in its least form: ports and sound RAM are kept and saved, the
// SPC700 does not run (running only counts cycles).
#include "console/apu.h"

#include <cstdlib>
#include <cstring>

#include "console/serializer.h"

Apu *apu_init() { return static_cast<Apu *>(calloc(1, sizeof(Apu))); }
void apu_free(Apu *apu) { free(apu); }

void apu_reset(Apu *apu) {
  if (apu) memset(apu, 0, sizeof(*apu));
}

void apu_runCycles(Apu *apu, int n) {
  if (apu && n > 0) apu->cycles_run += (uint64_t)n;
}

void apu_saveload(Apu *apu, serializer *s) {
  sl_bytes(s, apu->sound_ram, sizeof(apu->sound_ram));
  sl_bytes(s, apu->cpu_to_spc, 4);
  sl_bytes(s, apu->spc_to_cpu, 4);
}
