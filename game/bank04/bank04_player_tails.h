// Pieces of the player's state code that several handlers of $04:8000-$04:8FFF reach by
// JMP and that have no entry of their own: the shooting-pose tail and the wall-kick and
// fatal-wall state changes. Each translated unit of those windows includes this header
// after its policy line and runs the pieces in its own bodies.
#pragma once

#include "runtime/recomp_calls.h"

// Shooting-pose tail (A = the normal-group animation): while the pose countdown +$50
// runs the current animation steps; when it runs out animation A starts and the group
// offset +$6F returns to $50 (that frame does not step the animation).
static inline uint32_t tail_04_A617(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A617
  BLOCK(0xA617, 5);
  LDX8(DP, 0x50);
  BMI(L_A627);
  // 04:A61B
  BLOCK(0xA61B, 7);
  DEC8(DP, 0x50);
  BPL(L_A627);
  // 04:A61F
  BLOCK(0xA61F, 6);
  JSR_AT(0x04A61F, 0xB8F4);
  // 04:A622
  BLOCK(0xA622, 11);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  RTS(0x04A626);
L_A627:  // 04:A627
  BLOCK(0xA627, 3);
  JMP_AT(0x04A627, 0xB8FB);
}

// Wall kick off the side in Y: state $10 with the kick facing +$4F = Y XOR $40.
static inline uint32_t tail_04_A77D(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A77D
  BLOCK(0xA77D, 21);
  SEP(0x30);
  STZ8(DP, 0x55);
  STZ8(DP, 0x6C);
  TYA8();
  EOR8(IMM, 0x40);
  STA8(DP, 0x4F);
  LDA8(IMM, 0x10);
  JMP_AT(0x04A78A, 0xB900);
}

// Fatal wall: hit points $80 (none left), +$30 = $80, state $0C.
static inline uint32_t tail_04_A85D(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A85D
  BLOCK(0xA85D, 19);
  SEP(0x30);
  LDA8(IMM, 0x80);
  STA8(DP, 0x27);
  STA8(DP, 0x30);
  STZ8(DP, 0x6C);
  LDA8(IMM, 0x0C);
  JMP_AT(0x04A869, 0xB900);
}
