// The sound unit as the console model reaches it: the record with its four ports,
// lifecycle, running and save/load. (Least form until the sound unit lands: the
// ports are plain bytes and no SPC700 runs.)
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;

struct Apu {
  uint8_t sound_ram[65536];
  uint8_t cpu_to_spc[4];  // main CPU -> SPC700
  uint8_t spc_to_cpu[4];  // SPC700 -> main CPU, read at $2140-$2143
  uint64_t cycles_run;
};

Apu *apu_init();
void apu_free(Apu *apu);
void apu_reset(Apu *apu);
void apu_runCycles(Apu *apu, int n);
void apu_saveload(Apu *apu, serializer *s);
