// The SPC700 core of the sound unit: registers, flags and an interpreter of the
// 256 opcodes. Every memory access goes through the sound unit's bus (apu_cpuRead,
// apu_cpuWrite). The sound unit calls spc_runOpcode whenever the previous
// instruction's cycles are used up. Optional trace of the last 65,536 instructions.
#pragma once

#include <cstdint>

struct Apu;
struct serializer;

// Field order matters: a .. stopped are saved as one 15-byte block.
struct Spc {
  Apu *apu;
  uint8_t a, x, y, sp;
  uint16_t pc;
  uint8_t c, z, v, n, i, h, p, b;  // PSW flags, one per byte
  uint8_t stopped;  // SLEEP or STOP: idle until reset
  uint8_t opcode_cycles;  // cycles of the instruction being executed
};

enum { kSpcSaveBlockSize = 15 };

Spc *spc_init(Apu *apu);
void spc_free(Spc *spc);
void spc_reset(Spc *spc);
// Executes one instruction and returns its cycles (1 while stopped).
int spc_runOpcode(Spc *spc);
// Executes the instructions that start within the next `window` cycles (the first
// one now) and returns the cycles they take, which may reach past the window. The
// sound unit's owed timer cycles grow by each instruction's cycles as it ends.
uint32_t spc_runWindow(Spc *spc, uint32_t window);
void spc_saveload(Spc *spc, serializer *s);

// PSW packing: bit 7 N, 6 V, 5 P, 4 B, 3 H, 2 I, 1 Z, 0 C.
uint8_t spc_getPsw(const Spc *spc);
void spc_setPsw(Spc *spc, uint8_t psw);

// Memory-to-memory ADC/SBC (read src, read dst, write dst) and the opcode switch.
void spc_adcm(Spc *spc, uint16_t dst, uint16_t src);
void spc_sbcm(Spc *spc, uint16_t dst, uint16_t src);
void spc_doOpcode(Spc *spc, uint8_t opcode);
