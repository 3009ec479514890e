// Pieces of the player's state code that several handlers of $04:8000-$04:A7FF reach by
// JMP and that have no entry of their own: the shooting-pose tail, the wall-kick and
// fatal-wall state changes, the exits to states $4C, $50 and $18 and the standing pose.
// Each translated unit of those windows includes this header after its policy line and
// runs the pieces in its own bodies.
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

// Exit to state $4C, step 0.
static inline uint32_t tail_04_A87A(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A87A
  BLOCK(0xA87A, 8);
  LDA8(IMM, 0x4C);
  SEP(0x30);
  JMP_AT(0x04A87A, 0xB900);
}

// Exit to state $50, step 0.
static inline uint32_t tail_04_A88F(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A88F
  BLOCK(0xA88F, 8);
  SEP(0x30);
  LDA8(IMM, 0x50);
  JMP_AT(0x04A88F, 0xB900);
}

// Standing pose: $87 with $0060 set, $1F51 clear and $1F50 = 2, else $50; restarted only when it is not the running
// one, then stepped.
static inline uint32_t tail_04_B90F(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B90F
  BLOCK(0xB90F, 6);
  LDA8(ABS, 0x0060);
  BEQ(L_B924);
  // 04:B914
  BLOCK(0xB914, 6);
  LDA8(ABS, 0x1F51);
  BNE(L_B924);
  // 04:B919
  BLOCK(0xB919, 8);
  LDA8(ABS, 0x1F50);
  CMP8(IMM, 0x02);
  BNE(L_B924);
  // 04:B920
  BLOCK(0xB920, 5);
  LDA8(IMM, 0x87);
  BRA(L_B926);
L_B924:  // 04:B924
  BLOCK(0xB924, 2);
  LDA8(IMM, 0x50);
L_B926:  // 04:B926
  BLOCK(0xB926, 10);
  PHA8();
  LDA8(DP, 0xB3);
  CMP8(IMM, 0x45);
  BEQ(L_B930);
  // 04:B92D
  BLOCK(0xB92D, 6);
  JSR_AT(0x04B92D, 0xA63C);
L_B930:  // 04:B930
  BLOCK(0xB930, 9);
  PLA8();
  CMP8(DP, 0xAD);
  BEQ(L_B938);
  // 04:B935
  BLOCK(0xB935, 6);
  JSR_AT(0x04B935, 0xB8F4);
L_B938:  // 04:B938
  BLOCK(0xB938, 6);
  JSR_AT(0x04B938, 0xB8FB);
  // 04:B93B
  BLOCK(0xB93B, 6);
  RTS(0x04B93B);
}

// State $18, step 0.
static inline uint32_t tail_04_A855(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A855
  BLOCK(0xA855, 11);
  SEP(0x30);
  LDA8(IMM, 0x18);
  JSR_AT(0x04A859, 0xB900);
  // 04:A85C
  BLOCK(0xA85C, 6);
  RTS(0x04A85C);
}
