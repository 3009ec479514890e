// The console model's own small 65816 register record (SnesCpu), distinct from the
// runtime's CpuState: 24 bytes saved verbatim as the first block of every snapshot.
// The console aggregate owns it (g_snes_cpu); start-up and the pointer helpers read it.
#pragma once

#include <cstdint>

struct serializer;

struct SnesCpu {
  uint16_t A;
  uint16_t X;
  uint16_t Y;
  uint16_t S;
  uint16_t PC;
  uint16_t D;
  uint8_t PB;
  uint8_t DB;
  uint8_t flag_c;
  uint8_t flag_z;
  uint8_t flag_v;
  uint8_t flag_n;
  uint8_t flag_i;
  uint8_t flag_d;
  uint8_t flag_x;
  uint8_t flag_m;
  uint8_t flag_e;
  uint8_t reserved;
};
static_assert(sizeof(SnesCpu) == 24, "SnesCpu is saved as 24 bytes");

SnesCpu *cpu_init();
void cpu_free(SnesCpu *cpu);
void cpu_reset(SnesCpu *cpu);
void cpu_saveload(SnesCpu *cpu, serializer *s);
// P packed as C | Z<<1 | I<<2 | D<<3 | X<<4 | M<<5 | V<<6 | N<<7.
uint8_t cpu_getFlags(const SnesCpu *cpu);
// Stores the eight flags; emulation mode forces S high byte 1, X = M = 1 and
// clears the high bytes of X and Y (as does a set X flag in native mode).
void cpu_setFlags(SnesCpu *cpu, uint8_t p);
