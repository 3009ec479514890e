// The three shapes of the value handlers of $03:F5C0-$03:F94F (the targets of the
// variant dispatcher's table at $03:F50C): constant words into $1EA2/$1EA4 and a
// constant byte into $1E99. Each handler is one block entered with a 16-bit
// accumulator and 8-bit index registers; shared by the units of $03:F000-$03:FFFF.
#pragma once

#include "runtime/recomp_frame.h"

// LDA #w1; STA $1EA2; LDA #w2; STA $1EA4; SEP #$20; LDA #b; STA $1E99; RTS (20 bytes):
// returns with an 8-bit accumulator.
inline uint32_t bank03_value_long_form(CpuState *cpu, uint16_t addr, uint16_t w1, uint16_t w2, uint8_t b) {
  RECOMP_PROLOGUE();
  BLOCK(addr, 31);
  LDA16(IMM, w1);
  STA16(ABS, 0x1EA2);
  LDA16(IMM, w2);
  STA16(ABS, 0x1EA4);
  SEP(0x20);
  LDA8(IMM, b);
  STA8(ABS, 0x1E99);
  RTS(0x030000 | (uint16_t)(addr + 0x13));
}

// LDA #w1; STA $1EA2; LDA #w2; STA $1EA4; RTS (13 bytes): the accumulator stays 16-bit.
inline uint32_t bank03_value_short_form(CpuState *cpu, uint16_t addr, uint16_t w1, uint16_t w2) {
  RECOMP_PROLOGUE();
  BLOCK(addr, 22);
  LDA16(IMM, w1);
  STA16(ABS, 0x1EA2);
  LDA16(IMM, w2);
  STA16(ABS, 0x1EA4);
  RTS(0x030000 | (uint16_t)(addr + 0x0C));
}
