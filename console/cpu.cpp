// The console model's 65816 register record: creation, reset values, the packed
// status byte and its 24-byte save/load. Owned by the console aggregate.
#include "console/cpu.h"

#include <cstdlib>
#include <cstring>

#include "base/serializer.h"

SnesCpu *cpu_init() { return static_cast<SnesCpu *>(calloc(1, sizeof(SnesCpu))); }

void cpu_free(SnesCpu *cpu) { free(cpu); }

void cpu_reset(SnesCpu *cpu) {
  if (!cpu) return;
  memset(cpu, 0, sizeof(*cpu));
  cpu->S = 0x0100;
  cpu->flag_i = 1;
  cpu->flag_x = 1;
  cpu->flag_m = 1;
  cpu->flag_e = 1;
}

void cpu_saveload(SnesCpu *cpu, serializer *s) {
  if (!cpu || !s) return;
  sl_bytes(s, cpu, sizeof(SnesCpu));
}

uint8_t cpu_getFlags(const SnesCpu *cpu) {
  return (uint8_t)(cpu->flag_c | cpu->flag_z << 1 | cpu->flag_i << 2 | cpu->flag_d << 3 | cpu->flag_x << 4 |
                   cpu->flag_m << 5 | cpu->flag_v << 6 | cpu->flag_n << 7);
}

void cpu_setFlags(SnesCpu *cpu, uint8_t p) {
  cpu->flag_c = p & 1;
  cpu->flag_z = (p >> 1) & 1;
  cpu->flag_i = (p >> 2) & 1;
  cpu->flag_d = (p >> 3) & 1;
  cpu->flag_x = (p >> 4) & 1;
  cpu->flag_m = (p >> 5) & 1;
  cpu->flag_v = (p >> 6) & 1;
  cpu->flag_n = (p >> 7) & 1;
  if (cpu->flag_e) {
    cpu->S = (uint16_t)((cpu->S & 0xFF) | 0x100);
    cpu->flag_x = 1;
    cpu->flag_m = 1;
  }
  if (cpu->flag_x) {
    cpu->X &= 0xFF;
    cpu->Y &= 0xFF;
  }
}
