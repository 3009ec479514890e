// Terrain block handlers that the top table ($04:C496) and the floor table ($04:C8BA) reach
// at two addresses with one code. Each translated unit that runs one includes this header
// after its policy line.
#pragma once

#include "runtime/recomp_calls.h"

// Physics-switch block, the code at `base` ($C496 or $C8BA): for the player bit 0 of $0A48
// set, $09F6 = $21, $0A37 = $FD40 and $0A39 = $FF00; no contact either way.
static inline uint32_t physics_switch_block(CpuState *cpu, const RecompFrame &rf_, uint16_t base) {
  const uint16_t rebase = (uint16_t)(base - 0xC496);
  // 04:C496 / 04:C8BA
  BLOCK(0xC496 + rebase, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C4B1);
  // 04:C49B / 04:C8BF
  BLOCK(0xC49B + rebase, 30);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x0A48);
  LDA8(IMM, 0x21);
  STA8(ABS, 0x09F6);
  LDY16(IMM, 0xFD40);
  STY16(ABS, 0x0A37);
  LDY16(IMM, 0xFF00);
  STY16(ABS, 0x0A39);
L_C4B1:  // 04:C4B1 / 04:C8D5
  BLOCK(0xC4B1 + rebase, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C4B3 + rebase);
}
