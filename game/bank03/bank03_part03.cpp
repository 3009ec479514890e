// Translated routines of $03:9800-$03:9FFF: the type-0 form of the fixed object at
// $0CC8 (the record that carries the player). Its state handlers of the jumps (states
// $08, $20, $22, $24), landings ($0A, $0C), horizontal and standing states ($0E, $10,
// $12, $14, $16), airborne motion ($18), grounded sequence ($1A) and the first steps of
// the move to a target ($26), with their step routines; its per-frame routine calls them.
#include "game/bank03_part03.h"

#include "game/bank03_part04.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

static const RecompRoutine *const kTable981A[] = {&kRoutine03981E, &kRoutine039860};
static const RecompRoutine *const kTable98D4[] = {&kRoutine0398DA, &kRoutine039941, &kRoutine039956};
static const RecompRoutine *const kTable990D[] = {&kRoutine039913, &kRoutine039941, &kRoutine039956};
static const RecompRoutine *const kTable99B5[] = {&kRoutine0399BB, &kRoutine0399EC, &kRoutine0399FF};
static const RecompRoutine *const kTable9E4D[] = {&kRoutine039E59, &kRoutine039E6F, &kRoutine039EDD,
                                                  &kRoutine039F02, &kRoutine039F10, &kRoutine039EDD};
static const RecompRoutine *const kTable9F73[] = {&kRoutine039F87, &kRoutine03A00E, &kRoutine03A038, &kRoutine03A064,
                                                  &kRoutine03A080, &kRoutine039FF3, &kRoutine03A02D, &kRoutine03A0AD,
                                                  &kRoutine03A0C6, &kRoutine03A0F5};

// ---- Shared exits ----------------------------------------------------------------------------

// $A277: step 0 and state $1E (+$4B = 3) or $04.
static uint32_t tail_03_A277(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A277
  BLOCK(0xA277, 10);
  STZ8(DP, 0x03);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BEQ(L_A284);
  // 03:A27F
  BLOCK(0xA27F, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x03A283);
L_A284:  // 03:A284
  BLOCK(0xA284, 11);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x02);
  RTS(0x03A288);
}

// $A289: step 0 and state $22 (+$4B = 3) or $08.
static uint32_t tail_03_A289(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A289
  BLOCK(0xA289, 10);
  STZ8(DP, 0x03);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BEQ(L_A296);
  // 03:A291
  BLOCK(0xA291, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  RTS(0x03A295);
L_A296:  // 03:A296
  BLOCK(0xA296, 11);
  LDA8(IMM, 0x22);
  STA8(DP, 0x02);
  RTS(0x03A29A);
}

// $A29B: state $06 with bit 1 of +$4B clear; else state $1C and a spawn through $A301,
// unless the spawn count is reached.
static uint32_t tail_03_A29B(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A29B
  BLOCK(0xA29B, 7);
  LDA8(DP, 0x4B);
  AND8(IMM, 0x02);
  BNE(L_A2A8);
  // 03:A2A1
  BLOCK(0xA2A1, 8);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_A2A7:  // 03:A2A7
  BLOCK(0xA2A7, 6);
  RTS(0x03A2A7);
L_A2A8:  // 03:A2A8
  BLOCK(0xA2A8, 6);
  JSR(0x03A2A8, 0xA2F7, kRoutine03A2F7);
  // 03:A2AB
  BLOCK(0xA2AB, 2);
  BCS(L_A2A7);
  // 03:A2AD
  BLOCK(0xA2AD, 11);
  LDA8(IMM, 0x1C);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP(0x03A2B3, 0xA301, kRoutine03A301);
}

// $A2B6, the spawn exit: state $0C with bit 1 of +$4B clear; else, unless the spawn count
// is reached, the spawn animation $11 and a spawn through $A301.
static uint32_t tail_03_A2B6(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A2B6
  BLOCK(0xA2B6, 7);
  LDA8(DP, 0x4B);
  AND8(IMM, 0x02);
  BNE(L_A2C3);
  // 03:A2BC
  BLOCK(0xA2BC, 8);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_A2C2:  // 03:A2C2
  BLOCK(0xA2C2, 6);
  RTS(0x03A2C2);
L_A2C3:  // 03:A2C3
  BLOCK(0xA2C3, 6);
  JSR(0x03A2C3, 0xA2F7, kRoutine03A2F7);
  // 03:A2C6
  BLOCK(0xA2C6, 2);
  BCS(L_A2C2);
  // 03:A2C8
  BLOCK(0xA2C8, 15);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x4C);
  LDA8(IMM, 0x11);
  JSR(0x03A2CE, 0xA267, kRoutine03A267);
  // 03:A2D1
  BLOCK(0xA2D1, 8);
  JSL_AT(0x03A2D1, 0x04B967);
  // 03:A2D5
  BLOCK(0xA2D5, 3);
  BRA_TAIL(0x03A2D5, 0xA301, kRoutine03A301);
}

// ---- State $24, the repeated-launch jump -----------------------------------------------------

// Handler of state $24: jump on the step +$03.
uint32_t body_03_9815_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9815
  BLOCK(0x9815, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x039817, 0x981A, kTable981A);
}

// The launch from $9840: X speed +-$0178 by the facing, Y speed $0340, renewal window
// $10, gravity from bit 0 of +$4C, no X deceleration.
static uint32_t tail_03_9840(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9840
  BLOCK(0x9840, 12);
  REP(0x20);
  LDA16(IMM, 0x0178);
  BIT16(DP, 0x32);
  BVS(L_984D);
  // 03:9849
  BLOCK(0x9849, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_984D:  // 03:984D
  BLOCK(0x984D, 25);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0340);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x10);
  STA8(DP, 0x4A);
  JSR(0x03985A, 0xA7B2, kRoutine03A7B2);
  // 03:985D
  BLOCK(0x985D, 9);
  STZ8(DP, 0x1F);
  RTS(0x03985F);
}

// Step 0: without bit 0 of +$4C the object turns to state $22 at once; else state $24
// with five renewals, animation $0F and the first launch.
uint32_t body_03_981E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:981E
  BLOCK(0x981E, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x01);
  BNE(L_982B);
  // 03:9824
  BLOCK(0x9824, 8);
  LDA8(IMM, 0x22);
  STA8(DP, 0x02);
  JMP(0x039828, 0x9908, kRoutine039908);
L_982B:  // 03:982B
  BLOCK(0x982B, 28);
  LDA8(IMM, 0x24);
  STA8(DP, 0x02);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x05);
  STA8(DP, 0x48);
  LDA8(IMM, 0x0F);
  JSR(0x039839, 0xA267, kRoutine03A267);
  // 03:983C
  BLOCK(0x983C, 8);
  JSL_AT(0x03983C, 0x04B967);
  return tail_03_9840(cpu, rf_);
}

// Step 2, airborne: spawn requests, the exits to states $16, $0A and $18, and a new launch
// when bit 7 of +$3A comes inside the renewal window while falling.
uint32_t body_03_9860_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9860
  BLOCK(0x9860, 5);
  BIT8(DP, 0x4C);
  BVC(L_986D);
  // 03:9864
  BLOCK(0x9864, 6);
  JSR(0x039864, 0x9B4B, kRoutine039B4B);
  // 03:9867
  BLOCK(0x9867, 8);
  JSL_AT(0x039867, 0x04B94A);
  // 03:986B
  BLOCK(0x986B, 3);
  BRA(L_987B);
L_986D:  // 03:986D
  BLOCK(0x986D, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BEQ(L_987B);
  // 03:9873
  BLOCK(0x9873, 6);
  JSR(0x039873, 0xA2F7, kRoutine03A2F7);
  // 03:9876
  BLOCK(0x9876, 2);
  BCS(L_987B);
  // 03:9878
  BLOCK(0x9878, 6);
  JSR(0x039878, 0xA301, kRoutine03A301);
L_987B:  // 03:987B
  BLOCK(0x987B, 6);
  JSR(0x03987B, 0xA25C, kRoutine03A25C);
  // 03:987E
  BLOCK(0x987E, 2);
  BEQ(L_9885);
  // 03:9880
  BLOCK(0x9880, 5);
  LDA8(IMM, 0x16);
  JMP(0x039882, 0xA272, kRoutine03A272);
L_9885:  // 03:9885
  BLOCK(0x9885, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_98CA);
  // 03:988B
  BLOCK(0x988B, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x08);
  BNE(L_98A1);
  // 03:9893
  BLOCK(0x9893, 4);
  BIT8(IMM, 0x04);
  BEQ(L_98A5);
  // 03:9897
  BLOCK(0x9897, 5);
  LDA8(IMM, 0x0A);
  JMP(0x039899, 0xA272, kRoutine03A272);
L_989C:  // 03:989C
  BLOCK(0x989C, 5);
  LDA8(IMM, 0x18);
  JMP(0x03989E, 0xA272, kRoutine03A272);
L_98A1:  // 03:98A1
  BLOCK(0x98A1, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_98A5:  // 03:98A5
  BLOCK(0x98A5, 5);
  LDA8(DP, 0x1D);
  BPL(L_98C6);
  // 03:98A9
  BLOCK(0x98A9, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x01);
  BEQ(L_989C);
  // 03:98AF
  BLOCK(0x98AF, 5);
  LDA8(DP, 0x48);
  BEQ(L_989C);
  // 03:98B3
  BLOCK(0x98B3, 5);
  LDA8(DP, 0x4A);
  BEQ(L_98C4);
  // 03:98B7
  BLOCK(0x98B7, 12);
  DEC8(DP, 0x4A);
  LDA8(DP, 0x3A);
  BIT8(IMM, 0x80);
  BEQ(L_98C6);
  // 03:98BF
  BLOCK(0x98BF, 8);
  DEC8(DP, 0x48);
  // JMP $9840
  return tail_03_9840(cpu, rf_);
L_98C4:  // 03:98C4
  BLOCK(0x98C4, 3);
  STZ8(DP, 0x48);
L_98C6:  // 03:98C6
  BLOCK(0x98C6, 8);
  JSL_AT(0x0398C6, 0x02D6F8);
L_98CA:  // 03:98CA
  BLOCK(0x98CA, 8);
  JSL_AT(0x0398CA, 0x04B94A);
  // 03:98CE
  BLOCK(0x98CE, 6);
  RTS(0x0398CE);
}

// ---- States $20 and $22, jumps with a wind-up -----------------------------------------------

// Handler of state $20: jump on the step +$03.
uint32_t body_03_98CF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:98CF
  BLOCK(0x98CF, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0398D1, 0x98D4, kTable98D4);
}

// The take-off from $99D1: bit 7 of +$4C cleared, the companion spawn, one more take-off,
// sound $31 and animation 3.
static uint32_t tail_03_99D1(CpuState *cpu, const RecompFrame &rf_) {
  // 03:99D1
  BLOCK(0x99D1, 16);
  SEP(0x20);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x4C);
  JSR(0x0399D7, 0xA67C, kRoutine03A67C);
  // 03:99DA
  BLOCK(0x99DA, 15);
  INC8(DP, 0x2F);
  LDA8(IMM, 0x31);
  JSL_AT(0x0399DE, 0x01802B);
  // 03:99E2
  BLOCK(0x99E2, 8);
  LDA8(IMM, 0x03);
  JSR(0x0399E4, 0xA267, kRoutine03A267);
  // 03:99E7
  BLOCK(0x99E7, 8);
  JSL_AT(0x0399E7, 0x04B967);
  // 03:99EB
  BLOCK(0x99EB, 6);
  RTS(0x0399EB);
}

// Step 0 of state $20: launch with $0178 across (signed by the facing unless bit 0 of
// +$4C) and $0340 up.
uint32_t body_03_98DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:98DA
  BLOCK(0x98DA, 19);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0x1F);
  JSR(0x0398E0, 0xA7B2, kRoutine03A7B2);
  // 03:98E3
  BLOCK(0x98E3, 12);
  REP(0x20);
  LDA16(DP, 0x4C);
  BIT16(IMM, 0x0001);
  BNE(L_98F9);
  // 03:98EC
  BLOCK(0x98EC, 9);
  LDA16(IMM, 0x0178);
  BIT16(DP, 0x32);
  BVS(L_98FC);
  // 03:98F3
  BLOCK(0x98F3, 8);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  BRA(L_98FC);
L_98F9:  // 03:98F9
  BLOCK(0x98F9, 3);
  LDA16(IMM, 0x0178);
L_98FC:  // 03:98FC
  BLOCK(0x98FC, 18);
  STA16(DP, 0x1A);
  STA16(DP, 0x34);
  LDA16(IMM, 0x0340);
  STA16(DP, 0x1C);
  // JMP $99D1
  return tail_03_99D1(cpu, rf_);
}

// Handler of state $22: jump on the step +$03.
uint32_t body_03_9908_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9908
  BLOCK(0x9908, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03990A, 0x990D, kTable990D);
}

// Step 0 of state $22: launch with $0130 across and $0553 up.
uint32_t body_03_9913_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9913
  BLOCK(0x9913, 19);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0x1F);
  JSR(0x039919, 0xA7B2, kRoutine03A7B2);
  // 03:991C
  BLOCK(0x991C, 12);
  REP(0x20);
  LDA16(DP, 0x4C);
  BIT16(IMM, 0x0001);
  BNE(L_9932);
  // 03:9925
  BLOCK(0x9925, 9);
  LDA16(IMM, 0x0130);
  BIT16(DP, 0x32);
  BVS(L_9935);
  // 03:992C
  BLOCK(0x992C, 8);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  BRA(L_9935);
L_9932:  // 03:9932
  BLOCK(0x9932, 3);
  LDA16(IMM, 0x0130);
L_9935:  // 03:9935
  BLOCK(0x9935, 18);
  STA16(DP, 0x1A);
  STA16(DP, 0x34);
  LDA16(IMM, 0x0553);
  STA16(DP, 0x1C);
  // JMP $99D1
  return tail_03_99D1(cpu, rf_);
}

// Step 4 from $9956, airborne: the spawn exit, the exits to states $16 and $0A, the
// horizontal speed again from +$34, the fall limited to $FA80, one motion step.
static uint32_t tail_03_9956(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9956
  BLOCK(0x9956, 5);
  BIT8(DP, 0x4C);
  BVC(L_9963);
  // 03:995A
  BLOCK(0x995A, 6);
  JSR(0x03995A, 0x9B4B, kRoutine039B4B);
  // 03:995D
  BLOCK(0x995D, 8);
  JSL_AT(0x03995D, 0x04B94A);
  // 03:9961
  BLOCK(0x9961, 3);
  BRA(L_996C);
L_9963:  // 03:9963
  BLOCK(0x9963, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BEQ(L_996C);
  // 03:9969
  BLOCK(0x9969, 3);
  // JMP $A2B6
  return tail_03_A2B6(cpu, rf_);
L_996C:  // 03:996C
  BLOCK(0x996C, 6);
  JSR(0x03996C, 0xA25C, kRoutine03A25C);
  // 03:996F
  BLOCK(0x996F, 2);
  BEQ(L_9976);
  // 03:9971
  BLOCK(0x9971, 5);
  LDA8(IMM, 0x16);
  JMP(0x039973, 0xA272, kRoutine03A272);
L_9976:  // 03:9976
  BLOCK(0x9976, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_99AF);
  // 03:997C
  BLOCK(0x997C, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x01);
  BEQ(L_9989);
  // 03:9982
  BLOCK(0x9982, 12);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  JSR(0x039986, 0xA35B, kRoutine03A35B);
L_9989:  // 03:9989
  BLOCK(0x9989, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x08);
  BNE(L_999A);
  // 03:9991
  BLOCK(0x9991, 4);
  BIT8(IMM, 0x04);
  BEQ(L_999E);
  // 03:9995
  BLOCK(0x9995, 5);
  LDA8(IMM, 0x0A);
  JMP(0x039997, 0xA272, kRoutine03A272);
L_999A:  // 03:999A
  BLOCK(0x999A, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_999E:  // 03:999E
  BLOCK(0x999E, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_99A9);
  // 03:99A7
  BLOCK(0x99A7, 4);
  STA16(DP, 0x1C);
L_99A9:  // 03:99A9
  BLOCK(0x99A9, 11);
  SEP(0x20);
  JSL_AT(0x0399AB, 0x02D6F8);
L_99AF:  // 03:99AF
  BLOCK(0x99AF, 6);
  RTS(0x0399AF);
}

// Step 2, the wind-up: the animation steps until its frame number is non-zero, then step
// 4 runs at once with the ground bits cleared.
uint32_t body_03_9941_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9941
  BLOCK(0x9941, 8);
  JSL_AT(0x039941, 0x04B94A);
  // 03:9945
  BLOCK(0x9945, 7);
  LDA8(DP, 0x0F);
  BIT8(IMM, 0x7F);
  BNE(L_994C);
  // 03:994B
  BLOCK(0x994B, 6);
  RTS(0x03994B);
L_994C:  // 03:994C
  BLOCK(0x994C, 22);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x04);
  TRB8(DP, 0x2B);
  TRB8(DP, 0x2C);
  return tail_03_9956(cpu, rf_);
}

// Step 4 of states $20 and $22: airborne.
uint32_t body_03_9956_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9956(cpu, rf_);
}

// ---- State $08, the jump ------------------------------------------------------------------

// Handler of state $08: jump on the step +$03.
uint32_t body_03_99B0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:99B0
  BLOCK(0x99B0, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0399B2, 0x99B5, kTable99B5);
}

// Step 0, set-up: Y speed $0553 (the X speed cleared unless bit 7 of +$4C), then the
// take-off.
uint32_t body_03_99BB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:99BB
  BLOCK(0x99BB, 19);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0x1F);
  JSR(0x0399C1, 0xA7B2, kRoutine03A7B2);
  // 03:99C4
  BLOCK(0x99C4, 9);
  REP(0x20);
  BIT16(DP, 0x4B);
  BMI(L_99CC);
  // 03:99CA
  BLOCK(0x99CA, 4);
  STZ16(DP, 0x1A);
L_99CC:  // 03:99CC
  BLOCK(0x99CC, 7);
  LDA16(IMM, 0x0553);
  STA16(DP, 0x1C);
  return tail_03_99D1(cpu, rf_);
}

// Step 4 from $99FF, flight: the spawn exit, state $16, then the fall change to state $18
// (contact above, falling, or +$4B = 2 without bit 7 of +$37); else one motion step.
static uint32_t tail_03_99FF(CpuState *cpu, const RecompFrame &rf_) {
  // 03:99FF
  BLOCK(0x99FF, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9A1B);
  // 03:9A05
  BLOCK(0x9A05, 5);
  BIT8(DP, 0x4C);
  BVC(L_9A12);
  // 03:9A09
  BLOCK(0x9A09, 6);
  JSR(0x039A09, 0x9B4B, kRoutine039B4B);
  // 03:9A0C
  BLOCK(0x9A0C, 8);
  JSL_AT(0x039A0C, 0x04B94A);
  // 03:9A10
  BLOCK(0x9A10, 3);
  BRA(L_9A1B);
L_9A12:  // 03:9A12
  BLOCK(0x9A12, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BEQ(L_9A1B);
  // 03:9A18
  BLOCK(0x9A18, 3);
  // JMP $A2B6
  return tail_03_A2B6(cpu, rf_);
L_9A1B:  // 03:9A1B
  BLOCK(0x9A1B, 6);
  JSR(0x039A1B, 0xA25C, kRoutine03A25C);
  // 03:9A1E
  BLOCK(0x9A1E, 2);
  BEQ(L_9A25);
  // 03:9A20
  BLOCK(0x9A20, 5);
  LDA8(IMM, 0x16);
  JMP(0x039A22, 0xA272, kRoutine03A272);
L_9A25:  // 03:9A25
  BLOCK(0x9A25, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BEQ(L_9A2C);
  // 03:9A2B
  BLOCK(0x9A2B, 6);
  RTS(0x039A2B);
L_9A2C:  // 03:9A2C
  BLOCK(0x9A2C, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BEQ(L_9A33);
  // 03:9A32
  BLOCK(0x9A32, 6);
  RTS(0x039A32);
L_9A33:  // 03:9A33
  BLOCK(0x9A33, 12);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  JSR(0x039A37, 0xA35B, kRoutine03A35B);
  // 03:9A3A
  BLOCK(0x9A3A, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x08);
  BNE(L_9A55);
  // 03:9A42
  BLOCK(0x9A42, 5);
  LDA8(DP, 0x1D);
  BMI(L_9A55);
  // 03:9A46
  BLOCK(0x9A46, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x02);
  BNE(L_9A50);
  // 03:9A4C
  BLOCK(0x9A4C, 5);
  LDA8(DP, 0x37);
  BPL(L_9A55);
L_9A50:  // 03:9A50
  BLOCK(0x9A50, 8);
  JSL_AT(0x039A50, 0x02D6F8);
  // 03:9A54
  BLOCK(0x9A54, 6);
  RTS(0x039A54);
L_9A55:  // 03:9A55
  BLOCK(0x9A55, 12);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x4C);
  LDA8(IMM, 0x18);
  JMP(0x039A5B, 0xA272, kRoutine03A272);
}

// Step 2, take-off: horizontal motion only while the frame number is 0, then step 4 runs
// in the same frame.
uint32_t body_03_99EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:99EC
  BLOCK(0x99EC, 8);
  JSL_AT(0x0399EC, 0x04B94A);
  // 03:99F0
  BLOCK(0x99F0, 8);
  JSL_AT(0x0399F0, 0x02D7F3);
  // 03:99F4
  BLOCK(0x99F4, 7);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x7F);
  BNE(L_99FB);
  // 03:99FA
  BLOCK(0x99FA, 6);
  RTS(0x0399FA);
L_99FB:  // 03:99FB
  BLOCK(0x99FB, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  return tail_03_99FF(cpu, rf_);
}

// Step 4, flight.
uint32_t body_03_99FF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_99FF(cpu, rf_);
}

// ---- States $0A and $0C, landing and airborne spawn -------------------------------------------

// State $0A, landing: the set-up (camera bytes, debris, sound $32, sequence 4), then the
// exits to states $16, $02, $18 and $A29B; otherwise horizontal motion on a direction.
uint32_t body_03_9A5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9A5E
  BLOCK(0x9A5E, 5);
  LDX8(DP, 0x03);
  BNE(L_9A94);
  // 03:9A62
  BLOCK(0x9A62, 32);
  INC8(DP, 0x03);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x30);
  STA8(DP, 0x34);
  LDA8(IMM, 0x01);
  STA8(DP, 0x35);
  LDA8(IMM, 0x0A);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x039A74, 0x04D5A2);
  // 03:9A78
  BLOCK(0x9A78, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x01);
  BNE(L_9A81);
  // 03:9A7E
  BLOCK(0x9A7E, 6);
  JSR(0x039A7E, 0xA6D9, kRoutine03A6D9);
L_9A81:  // 03:9A81
  BLOCK(0x9A81, 10);
  LDA8(IMM, 0x32);
  JSL_AT(0x039A83, 0x01802B);
  // 03:9A87
  BLOCK(0x9A87, 8);
  LDA8(IMM, 0x04);
  JSR(0x039A89, 0xA267, kRoutine03A267);
  // 03:9A8C
  BLOCK(0x9A8C, 8);
  JSL_AT(0x039A8C, 0x04B967);
  // 03:9A90
  BLOCK(0x9A90, 7);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x2B);
L_9A94:  // 03:9A94
  BLOCK(0x9A94, 6);
  JSR(0x039A94, 0xA25C, kRoutine03A25C);
  // 03:9A97
  BLOCK(0x9A97, 2);
  BEQ(L_9A9E);
  // 03:9A99
  BLOCK(0x9A99, 5);
  LDA8(IMM, 0x16);
  JMP(0x039A9B, 0xA272, kRoutine03A272);
L_9A9E:  // 03:9A9E
  BLOCK(0x9A9E, 5);
  LDA8(DP, 0x0F);
  BPL(L_9AA7);
  // 03:9AA2
  BLOCK(0x9AA2, 5);
  LDA8(IMM, 0x02);
  JMP(0x039AA4, 0xA272, kRoutine03A272);
L_9AA7:  // 03:9AA7
  BLOCK(0x9AA7, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9AD5);
  // 03:9AAD
  BLOCK(0x9AAD, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9AD5);
  // 03:9AB3
  BLOCK(0x9AB3, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9AC0);
  // 03:9ABB
  BLOCK(0x9ABB, 5);
  LDA8(IMM, 0x18);
  JMP(0x039ABD, 0xA272, kRoutine03A272);
L_9AC0:  // 03:9AC0
  BLOCK(0x9AC0, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BEQ(L_9AC9);
  // 03:9AC6
  BLOCK(0x9AC6, 3);
  // JMP $A29B
  return tail_03_A29B(cpu, rf_);
L_9AC9:  // 03:9AC9
  BLOCK(0x9AC9, 6);
  JSR(0x039AC9, 0xA389, kRoutine03A389);
  // 03:9ACC
  BLOCK(0x9ACC, 2);
  BEQ(L_9AD5);
  // 03:9ACE
  BLOCK(0x9ACE, 6);
  JSR(0x039ACE, 0xA338, kRoutine03A338);
  // 03:9AD1
  BLOCK(0x9AD1, 8);
  JSL_AT(0x039AD1, 0x02D7F3);
L_9AD5:  // 03:9AD5
  BLOCK(0x9AD5, 8);
  JSL_AT(0x039AD5, 0x04B94A);
  // 03:9AD9
  BLOCK(0x9AD9, 6);
  RTS(0x039AD9);
}

// State $0C, airborne spawn: the set-up (a type-$19 record, 7E:1F1E, sequence 5), then
// state $0A on ground, the X speed from +$37, the Y speed rules and state $18 at the end
// of the animation; else a fall limited to $FA80.
uint32_t body_03_9ADA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9ADA
  BLOCK(0x9ADA, 5);
  LDX8(DP, 0x03);
  BNE(L_9AF2);
  // 03:9ADE
  BLOCK(0x9ADE, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x19);
  JSR(0x039AE2, 0xA5D4, kRoutine03A5D4);
  // 03:9AE5
  BLOCK(0x9AE5, 14);
  INC_A8();
  STA8(ABS, 0x1F1E);
  LDA8(IMM, 0x05);
  JSR(0x039AEB, 0xA267, kRoutine03A267);
  // 03:9AEE
  BLOCK(0x9AEE, 8);
  JSL_AT(0x039AEE, 0x04B967);
L_9AF2:  // 03:9AF2
  BLOCK(0x9AF2, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_9AFF);
  // 03:9AFA
  BLOCK(0x9AFA, 5);
  LDA8(IMM, 0x0A);
  JMP(0x039AFC, 0xA272, kRoutine03A272);
L_9AFF:  // 03:9AFF
  BLOCK(0x9AFF, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9B40);
  // 03:9B05
  BLOCK(0x9B05, 12);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  JSR(0x039B09, 0xA371, kRoutine03A371);
  // 03:9B0C
  BLOCK(0x9B0C, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x08);
  BNE(L_9B1C);
  // 03:9B14
  BLOCK(0x9B14, 5);
  LDA8(DP, 0x1D);
  BMI(L_9B20);
  // 03:9B18
  BLOCK(0x9B18, 5);
  LDA8(DP, 0x37);
  BMI(L_9B20);
L_9B1C:  // 03:9B1C
  BLOCK(0x9B1C, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9B20:  // 03:9B20
  BLOCK(0x9B20, 5);
  LDA8(DP, 0x0F);
  BPL(L_9B2F);
  // 03:9B24
  BLOCK(0x9B24, 21);
  LDA8(IMM, 0x10);
  TSB8(DP, 0x4C);
  LDA8(IMM, 0x18);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x039B2E);
L_9B2F:  // 03:9B2F
  BLOCK(0x9B2F, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_9B3A);
  // 03:9B38
  BLOCK(0x9B38, 4);
  STA16(DP, 0x1C);
L_9B3A:  // 03:9B3A
  BLOCK(0x9B3A, 11);
  SEP(0x20);
  JSL_AT(0x039B3C, 0x02D6F8);
L_9B40:  // 03:9B40
  BLOCK(0x9B40, 8);
  JSL_AT(0x039B40, 0x04B94A);
  // 03:9B44
  BLOCK(0x9B44, 6);
  RTS(0x039B44);
}

// Bit 6 of +$4C cleared once the animation stands at its jump entry.
uint32_t body_03_9B4B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9B4B
  BLOCK(0x9B4B, 5);
  LDA8(DP, 0x0F);
  BMI(L_9B51);
  // 03:9B4F
  BLOCK(0x9B4F, 3);
  BRA(L_9B55);
L_9B51:  // 03:9B51
  BLOCK(0x9B51, 7);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x4C);
L_9B55:  // 03:9B55
  BLOCK(0x9B55, 6);
  RTS(0x039B55);
}

// ---- States $0E and $10 -------------------------------------------------------------------

// State $0E, horizontal motion: speed and countdown from $A78E with sequence 6 on the first
// frame (+$4B = 3 hands over to state $24 instead); the exits to states $16, $08/$22, $12,
// $18 and $10; else one X step while $A60D allows it and the countdown lasts.
uint32_t body_03_9B56_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9B56
  BLOCK(0x9B56, 5);
  LDX8(DP, 0x03);
  BNE(L_9B73);
  // 03:9B5A
  BLOCK(0x9B5A, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BNE(L_9B63);
  // 03:9B60
  BLOCK(0x9B60, 3);
  JMP(0x039B60, 0x9815, kRoutine039815);
L_9B63:  // 03:9B63
  BLOCK(0x9B63, 13);
  INC8(DP, 0x03);
  LDY8(IMM, 0x00);
  JSR(0x039B67, 0xA78E, kRoutine03A78E);
  // 03:9B6A
  BLOCK(0x9B6A, 8);
  LDA8(IMM, 0x06);
  JSR(0x039B6C, 0xA267, kRoutine03A267);
  // 03:9B6F
  BLOCK(0x9B6F, 8);
  JSL_AT(0x039B6F, 0x04B967);
L_9B73:  // 03:9B73
  BLOCK(0x9B73, 6);
  JSR(0x039B73, 0xA71B, kRoutine03A71B);
  // 03:9B76
  BLOCK(0x9B76, 6);
  JSR(0x039B76, 0xA25C, kRoutine03A25C);
  // 03:9B79
  BLOCK(0x9B79, 2);
  BEQ(L_9B80);
  // 03:9B7B
  BLOCK(0x9B7B, 5);
  LDA8(IMM, 0x16);
  JMP(0x039B7D, 0xA272, kRoutine03A272);
L_9B80:  // 03:9B80
  BLOCK(0x9B80, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9BCF);
  // 03:9B86
  BLOCK(0x9B86, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9B99);
  // 03:9B8C
  BLOCK(0x9B8C, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
  BEQ(L_9B99);
  // 03:9B92
  BLOCK(0x9B92, 10);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x4C);
  // JMP $A289
  return tail_03_A289(cpu, rf_);
L_9B99:  // 03:9B99
  BLOCK(0x9B99, 5);
  BIT8(DP, 0x4C);
  BVC(L_9BA2);
  // 03:9B9D
  BLOCK(0x9B9D, 6);
  JSR(0x039B9D, 0x9B4B, kRoutine039B4B);
  // 03:9BA0
  BLOCK(0x9BA0, 3);
  BRA(L_9BAC);
L_9BA2:  // 03:9BA2
  BLOCK(0x9BA2, 4);
  BIT8(IMM, 0x40);
  BEQ(L_9BAC);
  // 03:9BA6
  BLOCK(0x9BA6, 6);
  JSR(0x039BA6, 0xA2D7, kRoutine03A2D7);
  // 03:9BA9
  BLOCK(0x9BA9, 2);
  BCC(L_9BAC);
  // 03:9BAB
  BLOCK(0x9BAB, 6);
  RTS(0x039BAB);
L_9BAC:  // 03:9BAC
  BLOCK(0x9BAC, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9BB9);
  // 03:9BB4
  BLOCK(0x9BB4, 5);
  LDA8(IMM, 0x18);
  JMP(0x039BB6, 0xA272, kRoutine03A272);
L_9BB9:  // 03:9BB9
  BLOCK(0x9BB9, 4);
  BIT8(IMM, 0x03);
  BNE(L_9BC2);
  // 03:9BBD
  BLOCK(0x9BBD, 6);
  JSR(0x039BBD, 0xA60D, kRoutine03A60D);
  // 03:9BC0
  BLOCK(0x9BC0, 2);
  BNE(L_9BC7);
L_9BC2:  // 03:9BC2
  BLOCK(0x9BC2, 5);
  LDA8(IMM, 0x10);
  JMP(0x039BC4, 0xA272, kRoutine03A272);
L_9BC7:  // 03:9BC7
  BLOCK(0x9BC7, 8);
  JSL_AT(0x039BC7, 0x02D7F3);
  // 03:9BCB
  BLOCK(0x9BCB, 7);
  DEC8(DP, 0x4F);
  BMI(L_9BC2);
L_9BCF:  // 03:9BCF
  BLOCK(0x9BCF, 8);
  JSL_AT(0x039BCF, 0x04B94A);
  // 03:9BD3
  BLOCK(0x9BD3, 6);
  RTS(0x039BD3);
}

// State $10, standing: sequence 7 on the first frame; the exits to states $16, $02, and
// through $A289, $A29B and $A277; else one animation step.
uint32_t body_03_9BD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9BD4
  BLOCK(0x9BD4, 5);
  LDX8(DP, 0x03);
  BNE(L_9BEB);
  // 03:9BD8
  BLOCK(0x9BD8, 23);
  INC8(DP, 0x03);
  LDA8(IMM, 0x30);
  STA8(DP, 0x34);
  LDA8(IMM, 0x01);
  STA8(DP, 0x35);
  LDA8(IMM, 0x07);
  JSR(0x039BE4, 0xA267, kRoutine03A267);
  // 03:9BE7
  BLOCK(0x9BE7, 8);
  JSL_AT(0x039BE7, 0x04B967);
L_9BEB:  // 03:9BEB
  BLOCK(0x9BEB, 6);
  JSR(0x039BEB, 0xA25C, kRoutine03A25C);
  // 03:9BEE
  BLOCK(0x9BEE, 2);
  BEQ(L_9BF5);
  // 03:9BF0
  BLOCK(0x9BF0, 5);
  LDA8(IMM, 0x16);
  JMP(0x039BF2, 0xA272, kRoutine03A272);
L_9BF5:  // 03:9BF5
  BLOCK(0x9BF5, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9C23);
  // 03:9BFB
  BLOCK(0x9BFB, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9C23);
  // 03:9C01
  BLOCK(0x9C01, 5);
  LDA8(DP, 0x0F);
  BPL(L_9C0A);
  // 03:9C05
  BLOCK(0x9C05, 5);
  LDA8(IMM, 0x02);
  JMP(0x039C07, 0xA272, kRoutine03A272);
L_9C0A:  // 03:9C0A
  BLOCK(0x9C0A, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
  BEQ(L_9C13);
  // 03:9C10
  BLOCK(0x9C10, 3);
  // JMP $A289
  return tail_03_A289(cpu, rf_);
L_9C13:  // 03:9C13
  BLOCK(0x9C13, 4);
  BIT8(IMM, 0x40);
  BEQ(L_9C1A);
  // 03:9C17
  BLOCK(0x9C17, 3);
  // JMP $A29B
  return tail_03_A29B(cpu, rf_);
L_9C1A:  // 03:9C1A
  BLOCK(0x9C1A, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x03);
  BEQ(L_9C23);
  // 03:9C20
  BLOCK(0x9C20, 3);
  // JMP $A277
  return tail_03_A277(cpu, rf_);
L_9C23:  // 03:9C23
  BLOCK(0x9C23, 8);
  JSL_AT(0x039C23, 0x04B94A);
  // 03:9C27
  BLOCK(0x9C27, 6);
  RTS(0x039C27);
}

// ---- States $12, $14 and $16 ----------------------------------------------------------------

// State $12: a type-$19 record and sequence 8 on the first frame; +$4F counted every
// frame; state $18 off the ground, $0E or $10 (by the sign of +$4F) on the terrain bits
// or the end of the animation; else an X step while $A60D allows it.
uint32_t body_03_9C28_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9C28
  BLOCK(0x9C28, 5);
  LDX8(DP, 0x03);
  BNE(L_9C40);
  // 03:9C2C
  BLOCK(0x9C2C, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x19);
  JSR(0x039C30, 0xA5D4, kRoutine03A5D4);
  // 03:9C33
  BLOCK(0x9C33, 14);
  INC_A8();
  STA8(ABS, 0x1F1E);
  LDA8(IMM, 0x08);
  JSR(0x039C39, 0xA267, kRoutine03A267);
  // 03:9C3C
  BLOCK(0x9C3C, 8);
  JSL_AT(0x039C3C, 0x04B967);
L_9C40:  // 03:9C40
  BLOCK(0x9C40, 15);
  DEC8(DP, 0x4F);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9C4F);
  // 03:9C4A
  BLOCK(0x9C4A, 5);
  LDA8(IMM, 0x18);
  JMP(0x039C4C, 0xA272, kRoutine03A272);
L_9C4F:  // 03:9C4F
  BLOCK(0x9C4F, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9C7B);
  // 03:9C55
  BLOCK(0x9C55, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9C7B);
  // 03:9C5B
  BLOCK(0x9C5B, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x03);
  BNE(L_9C67);
  // 03:9C63
  BLOCK(0x9C63, 5);
  LDA8(DP, 0x0F);
  BPL(L_9C72);
L_9C67:  // 03:9C67
  BLOCK(0x9C67, 7);
  LDX8(IMM, 0x0E);
  LDA8(DP, 0x4F);
  BPL(L_9C6F);
  // 03:9C6D
  BLOCK(0x9C6D, 2);
  LDX8(IMM, 0x10);
L_9C6F:  // 03:9C6F
  BLOCK(0x9C6F, 9);
  STX8(DP, 0x02);
  RTS(0x039C71);
L_9C72:  // 03:9C72
  BLOCK(0x9C72, 6);
  JSR(0x039C72, 0xA60D, kRoutine03A60D);
  // 03:9C75
  BLOCK(0x9C75, 2);
  BEQ(L_9C7B);
  // 03:9C77
  BLOCK(0x9C77, 8);
  JSL_AT(0x039C77, 0x02D7F3);
L_9C7B:  // 03:9C7B
  BLOCK(0x9C7B, 8);
  JSL_AT(0x039C7B, 0x04B94A);
  // 03:9C7F
  BLOCK(0x9C7F, 6);
  RTS(0x039C7F);
}

// State $14: sequence 9 to its end, then state $02 (+$30 cleared when +$26 is 0).
uint32_t body_03_9CD8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9CD8
  BLOCK(0x9CD8, 5);
  LDX8(DP, 0x03);
  BNE(L_9CE7);
  // 03:9CDC
  BLOCK(0x9CDC, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x09);
  JSR(0x039CE0, 0xA267, kRoutine03A267);
  // 03:9CE3
  BLOCK(0x9CE3, 8);
  JSL_AT(0x039CE3, 0x04B967);
L_9CE7:  // 03:9CE7
  BLOCK(0x9CE7, 5);
  LDA8(DP, 0x0F);
  BPL(L_9CF8);
  // 03:9CEB
  BLOCK(0x9CEB, 5);
  LDA8(DP, 0x26);
  BNE(L_9CF1);
  // 03:9CEF
  BLOCK(0x9CEF, 3);
  STZ8(DP, 0x30);
L_9CF1:  // 03:9CF1
  BLOCK(0x9CF1, 14);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x039CF7);
L_9CF8:  // 03:9CF8
  BLOCK(0x9CF8, 4);
  LSR_A8();
  BCC(L_9CFE);
  // 03:9CFB
  BLOCK(0x9CFB, 6);
  JSR(0x039CFB, 0xA6B3, kRoutine03A6B3);
L_9CFE:  // 03:9CFE
  BLOCK(0x9CFE, 8);
  JSL_AT(0x039CFE, 0x04B94A);
  // 03:9D02
  BLOCK(0x9D02, 6);
  RTS(0x039D02);
}

// State $16: on the first frame the knock-back savings reset, the rise $01DC (unless bit 1
// of +$0B), the player released while carried, state $18 off the ground, else sequence
// $0A; then the Y speed held at 0 on the ground, state $00 at the end of the animation.
uint32_t body_03_9D03_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9D03
  BLOCK(0x9D03, 5);
  LDX8(DP, 0x03);
  BNE(L_9D56);
  // 03:9D07
  BLOCK(0x9D07, 38);
  INC8(DP, 0x03);
  INC8(DP, 0x30);
  REP(0x20);
  STZ16(DP, 0x41);
  STZ16(DP, 0x43);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x45);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9D2E);
  // 03:9D1E
  BLOCK(0x9D1E, 26);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x01DC);
  STA16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x1F);
  JSR(0x039D2B, 0xA7B2, kRoutine03A7B2);
L_9D2E:  // 03:9D2E
  BLOCK(0x9D2E, 5);
  BIT8(DP, 0x0B);
  BVC(L_9D43);
  // 03:9D32
  BLOCK(0x9D32, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9D43);
  // 03:9D38
  BLOCK(0x9D38, 14);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1E);
  SEP(0x20);
  // 03:9D40
  BLOCK(0x9D40, 6);
  JSR(0x039D40, 0xA1E3, kRoutine03A1E3);
L_9D43:  // 03:9D43
  BLOCK(0x9D43, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9D50);
  // 03:9D4B
  BLOCK(0x9D4B, 5);
  LDA8(IMM, 0x18);
  JMP(0x039D4D, 0xA272, kRoutine03A272);
L_9D50:  // 03:9D50
  BLOCK(0x9D50, 10);
  LDA8(IMM, 0x0A);
  JSL_AT(0x039D52, 0x04B967);
L_9D56:  // 03:9D56
  BLOCK(0x9D56, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_9D62);
  // 03:9D5E
  BLOCK(0x9D5E, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9D62:  // 03:9D62
  BLOCK(0x9D62, 5);
  LDA8(DP, 0x0F);
  BPL(L_9D6A);
  // 03:9D66
  BLOCK(0x9D66, 6);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
L_9D6A:  // 03:9D6A
  BLOCK(0x9D6A, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9D74);
  // 03:9D70
  BLOCK(0x9D70, 8);
  JSL_AT(0x039D70, 0x02D6F8);
L_9D74:  // 03:9D74
  BLOCK(0x9D74, 8);
  JSL_AT(0x039D74, 0x04B94A);
  // 03:9D78
  BLOCK(0x9D78, 6);
  RTS(0x039D78);
}

// ---- State $18, airborne motion ------------------------------------------------------------

// State $18: on the first frame the speeds reset (unless bit 4 of +$4C), the rise
// allowance and animation $1A; then the exits to states $16 and $0A/$16 on landing; the
// control part (spawn exit, X speed, a slow rise while bit 7 of +$37 is held) while the
// object carries the player; the fall limited to $FA80 and one motion step.
uint32_t body_03_9D79_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9D79
  BLOCK(0x9D79, 5);
  LDX8(DP, 0x03);
  BNE(L_9DB7);
  // 03:9D7D
  BLOCK(0x9D7D, 14);
  INC8(DP, 0x03);
  LDA8(IMM, 0x10);
  TRB8(DP, 0x4C);
  BNE(L_9D96);
  // 03:9D85
  BLOCK(0x9D85, 6);
  JSR(0x039D85, 0xA7B2, kRoutine03A7B2);
  // 03:9D88
  BLOCK(0x9D88, 25);
  STZ8(DP, 0x1F);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(DP, 0x1E);
  STA16(DP, 0x45);
  SEP(0x20);
L_9D96:  // 03:9D96
  BLOCK(0x9D96, 15);
  LDA8(IMM, 0x28);
  STA8(DP, 0x4A);
  INC8(DP, 0x2F);
  BIT8(DP, 0x0B);
  BVS(L_9DA8);
  // 03:9DA0
  BLOCK(0x9DA0, 10);
  LDA8(IMM, 0x1A);
  JSL_AT(0x039DA2, 0x04B967);
  // 03:9DA6
  BLOCK(0x9DA6, 3);
  BRA(L_9DB7);
L_9DA8:  // 03:9DA8
  BLOCK(0x9DA8, 9);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x4C);
  BNE(L_9DB7);
  // 03:9DAE
  BLOCK(0x9DAE, 8);
  LDA8(IMM, 0x1A);
  JSR(0x039DB0, 0xA267, kRoutine03A267);
  // 03:9DB3
  BLOCK(0x9DB3, 8);
  JSL_AT(0x039DB3, 0x04B967);
L_9DB7:  // 03:9DB7
  BLOCK(0x9DB7, 5);
  BIT8(DP, 0x0B);
  BVC(L_9DC5);
  // 03:9DBB
  BLOCK(0x9DBB, 6);
  JSR(0x039DBB, 0xA25C, kRoutine03A25C);
  // 03:9DBE
  BLOCK(0x9DBE, 2);
  BEQ(L_9DC5);
  // 03:9DC0
  BLOCK(0x9DC0, 5);
  LDA8(IMM, 0x16);
  JMP(0x039DC2, 0xA272, kRoutine03A272);
L_9DC5:  // 03:9DC5
  BLOCK(0x9DC5, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_9DE7);
  // 03:9DCD
  BLOCK(0x9DCD, 5);
  BIT8(DP, 0x0B);
  BVC(L_9DD6);
  // 03:9DD1
  BLOCK(0x9DD1, 5);
  LDA8(IMM, 0x0A);
  JMP(0x039DD3, 0xA272, kRoutine03A272);
L_9DD6:  // 03:9DD6
  BLOCK(0x9DD6, 17);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x0A);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x039DDE, 0x04D5A2);
  // 03:9DE2
  BLOCK(0x9DE2, 5);
  LDA8(IMM, 0x16);
  JMP(0x039DE4, 0xA272, kRoutine03A272);
L_9DE7:  // 03:9DE7
  BLOCK(0x9DE7, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BEQ(L_9DEE);
  // 03:9DED
  BLOCK(0x9DED, 6);
  RTS(0x039DED);
L_9DEE:  // 03:9DEE
  BLOCK(0x9DEE, 5);
  BIT8(DP, 0x0B);
  BVC(L_9E33);
  // 03:9DF2
  BLOCK(0x9DF2, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9E33);
  // 03:9DF8
  BLOCK(0x9DF8, 5);
  BIT8(DP, 0x4C);
  BVC(L_9E05);
  // 03:9DFC
  BLOCK(0x9DFC, 6);
  JSR(0x039DFC, 0x9B4B, kRoutine039B4B);
  // 03:9DFF
  BLOCK(0x9DFF, 8);
  JSL_AT(0x039DFF, 0x04B94A);
  // 03:9E03
  BLOCK(0x9E03, 3);
  BRA(L_9E0E);
L_9E05:  // 03:9E05
  BLOCK(0x9E05, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BEQ(L_9E0E);
  // 03:9E0B
  BLOCK(0x9E0B, 3);
  // JMP $A2B6
  return tail_03_A2B6(cpu, rf_);
L_9E0E:  // 03:9E0E
  BLOCK(0x9E0E, 12);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  JSR(0x039E12, 0xA35B, kRoutine03A35B);
  // 03:9E15
  BLOCK(0x9E15, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x02);
  BNE(L_9E33);
  // 03:9E1B
  BLOCK(0x9E1B, 5);
  LDA8(DP, 0x37);
  BPL(L_9E33);
  // 03:9E1F
  BLOCK(0x9E1F, 5);
  LDA8(DP, 0x4A);
  BEQ(L_9E33);
  // 03:9E23
  BLOCK(0x9E23, 4);
  AND8(IMM, 0x03);
  BNE(L_9E2A);
  // 03:9E27
  BLOCK(0x9E27, 6);
  JSR(0x039E27, 0xA67C, kRoutine03A67C);
L_9E2A:  // 03:9E2A
  BLOCK(0x9E2A, 15);
  DEC8(DP, 0x4A);
  REP(0x20);
  LDA16(IMM, 0x0100);
  STA16(DP, 0x1C);
L_9E33:  // 03:9E33
  BLOCK(0x9E33, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_9E3E);
  // 03:9E3C
  BLOCK(0x9E3C, 4);
  STA16(DP, 0x1C);
L_9E3E:  // 03:9E3E
  BLOCK(0x9E3E, 8);
  JSL_AT(0x039E3E, 0x02D6F8);
  // 03:9E42
  BLOCK(0x9E42, 9);
  SEP(0x20);
  RTS(0x039E44);
}

// ---- State $1A, grounded sequence --------------------------------------------------------------

// Handler of state $1A: jump on the step +$03.
uint32_t body_03_9E48_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9E48
  BLOCK(0x9E48, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x039E4A, 0x9E4D, kTable9E4D);
}

// Step 2 from $9E6F: sound $35 every 16 frames; state $16 or $18; with bit 4 of +$0B step
// 8 (countdown and animation $0C), with the hold stage 0 step 4 (animation $0D).
static uint32_t tail_03_9E6F(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9E6F
  BLOCK(0x9E6F, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x0F);
  BNE(L_9E7C);
  // 03:9E76
  BLOCK(0x9E76, 10);
  LDA8(IMM, 0x35);
  JSL_AT(0x039E78, 0x01802B);
L_9E7C:  // 03:9E7C
  BLOCK(0x9E7C, 6);
  JSR(0x039E7C, 0xA25C, kRoutine03A25C);
  // 03:9E7F
  BLOCK(0x9E7F, 2);
  BEQ(L_9E86);
  // 03:9E81
  BLOCK(0x9E81, 5);
  LDA8(IMM, 0x16);
  JMP(0x039E83, 0xA272, kRoutine03A272);
L_9E86:  // 03:9E86
  BLOCK(0x9E86, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9ED8);
  // 03:9E8C
  BLOCK(0x9E8C, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9EBE);
  // 03:9E92
  BLOCK(0x9E92, 6);
  JSR(0x039E92, 0xA389, kRoutine03A389);
  // 03:9E95
  BLOCK(0x9E95, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9EA2);
  // 03:9E9D
  BLOCK(0x9E9D, 5);
  LDA8(IMM, 0x18);
  JMP(0x039E9F, 0xA272, kRoutine03A272);
L_9EA2:  // 03:9EA2
  BLOCK(0x9EA2, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x10);
  BEQ(L_9EBF);
  // 03:9EA8
  BLOCK(0x9EA8, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDY8(IMM, 0x00);
  JSR(0x039EAE, 0xA78E, kRoutine03A78E);
  // 03:9EB1
  BLOCK(0x9EB1, 15);
  LDA8(IMM, 0x10);
  TRB8(DP, 0x0B);
  LDA8(IMM, 0x0C);
  JSR(0x039EB7, 0xA267, kRoutine03A267);
  // 03:9EBA
  BLOCK(0x9EBA, 8);
  JSL_AT(0x039EBA, 0x04B967);
L_9EBE:  // 03:9EBE
  BLOCK(0x9EBE, 6);
  RTS(0x039EBE);
L_9EBF:  // 03:9EBF
  BLOCK(0x9EBF, 5);
  LDA8(DP, 0x49);
  BNE(L_9ED8);
  // 03:9EC3
  BLOCK(0x9EC3, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  JSR(0x039EC7, 0xA67C, kRoutine03A67C);
  // 03:9ECA
  BLOCK(0x9ECA, 8);
  LDY8(IMM, 0x02);
  JSR(0x039ECC, 0xA78E, kRoutine03A78E);
  // 03:9ECF
  BLOCK(0x9ECF, 8);
  LDA8(IMM, 0x0D);
  JSR(0x039ED1, 0xA267, kRoutine03A267);
  // 03:9ED4
  BLOCK(0x9ED4, 8);
  JSL_AT(0x039ED4, 0x04B967);
L_9ED8:  // 03:9ED8
  BLOCK(0x9ED8, 8);
  JSL_AT(0x039ED8, 0x04B94A);
  // 03:9EDC
  BLOCK(0x9EDC, 6);
  RTS(0x039EDC);
}

// Step 0: a type-$19 record, 7E:1F1E, animation $0B, then step 2 at once.
uint32_t body_03_9E59_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9E59
  BLOCK(0x9E59, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x19);
  JSR(0x039E5F, 0xA5D4, kRoutine03A5D4);
  // 03:9E62
  BLOCK(0x9E62, 14);
  INC_A8();
  STA8(ABS, 0x1F1E);
  LDA8(IMM, 0x0B);
  JSR(0x039E68, 0xA267, kRoutine03A267);
  // 03:9E6B
  BLOCK(0x9E6B, 8);
  JSL_AT(0x039E6B, 0x04B967);
  return tail_03_9E6F(cpu, rf_);
}

// Step 2.
uint32_t body_03_9E6F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9E6F(cpu, rf_);
}

// Steps 4 and $0A: a type-$22 record on frames without bit 6 of the frame byte; at the end
// of the countdown step 6 with animation $0E.
uint32_t body_03_9EDD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9EDD
  BLOCK(0x9EDD, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9EFD);
  // 03:9EE3
  BLOCK(0x9EE3, 5);
  BIT8(DP, 0x0F);
  BVS(L_9EEC);
  // 03:9EE7
  BLOCK(0x9EE7, 8);
  LDA8(IMM, 0x22);
  JSR(0x039EE9, 0xA5D4, kRoutine03A5D4);
L_9EEC:  // 03:9EEC
  BLOCK(0x9EEC, 7);
  DEC8(DP, 0x4F);
  BNE(L_9EFD);
  // 03:9EF0
  BLOCK(0x9EF0, 13);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0E);
  JSR(0x039EF6, 0xA267, kRoutine03A267);
  // 03:9EF9
  BLOCK(0x9EF9, 8);
  JSL_AT(0x039EF9, 0x04B967);
L_9EFD:  // 03:9EFD
  BLOCK(0x9EFD, 8);
  JSL_AT(0x039EFD, 0x04B94A);
  // 03:9F01
  BLOCK(0x9F01, 6);
  RTS(0x039F01);
}

// Step 6: state $02 once the animation stands at its jump entry.
uint32_t body_03_9F02_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9F02
  BLOCK(0x9F02, 5);
  LDA8(DP, 0x0F);
  BPL(L_9F0B);
  // 03:9F06
  BLOCK(0x9F06, 5);
  LDA8(IMM, 0x02);
  JMP(0x039F08, 0xA272, kRoutine03A272);
L_9F0B:  // 03:9F0B
  BLOCK(0x9F0B, 8);
  JSL_AT(0x039F0B, 0x04B94A);
  // 03:9F0F
  BLOCK(0x9F0F, 6);
  RTS(0x039F0F);
}

// Step 8: spawns, state $16 or $18, horizontal motion while $A60D allows it and the
// countdown lasts (then step 2), step $0A when the hold stage is 0.
uint32_t body_03_9F10_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9F10
  BLOCK(0x9F10, 6);
  JSR(0x039F10, 0xA71B, kRoutine03A71B);
  // 03:9F13
  BLOCK(0x9F13, 6);
  JSR(0x039F13, 0xA25C, kRoutine03A25C);
  // 03:9F16
  BLOCK(0x9F16, 2);
  BEQ(L_9F1D);
  // 03:9F18
  BLOCK(0x9F18, 5);
  LDA8(IMM, 0x16);
  JMP(0x039F1A, 0xA272, kRoutine03A272);
L_9F1D:  // 03:9F1D
  BLOCK(0x9F1D, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9F50);
  // 03:9F23
  BLOCK(0x9F23, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9F50);
  // 03:9F29
  BLOCK(0x9F29, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9F36);
  // 03:9F31
  BLOCK(0x9F31, 5);
  LDA8(IMM, 0x18);
  JMP(0x039F33, 0xA272, kRoutine03A272);
L_9F36:  // 03:9F36
  BLOCK(0x9F36, 8);
  JSL_AT(0x039F36, 0x02D7F3);
  // 03:9F3A
  BLOCK(0x9F3A, 6);
  JSR(0x039F3A, 0xA60D, kRoutine03A60D);
  // 03:9F3D
  BLOCK(0x9F3D, 2);
  BEQ(L_9F43);
  // 03:9F3F
  BLOCK(0x9F3F, 7);
  DEC8(DP, 0x4F);
  BNE(L_9F50);
L_9F43:  // 03:9F43
  BLOCK(0x9F43, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0B);
  JSR(0x039F49, 0xA267, kRoutine03A267);
  // 03:9F4C
  BLOCK(0x9F4C, 8);
  JSL_AT(0x039F4C, 0x04B967);
L_9F50:  // 03:9F50
  BLOCK(0x9F50, 5);
  LDA8(DP, 0x49);
  BNE(L_9F69);
  // 03:9F54
  BLOCK(0x9F54, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  JSR(0x039F58, 0xA67C, kRoutine03A67C);
  // 03:9F5B
  BLOCK(0x9F5B, 8);
  LDY8(IMM, 0x02);
  JSR(0x039F5D, 0xA78E, kRoutine03A78E);
  // 03:9F60
  BLOCK(0x9F60, 8);
  LDA8(IMM, 0x0D);
  JSR(0x039F62, 0xA267, kRoutine03A267);
  // 03:9F65
  BLOCK(0x9F65, 8);
  JSL_AT(0x039F65, 0x04B967);
L_9F69:  // 03:9F69
  BLOCK(0x9F69, 8);
  JSL_AT(0x039F69, 0x04B94A);
  // 03:9F6D
  BLOCK(0x9F6D, 6);
  RTS(0x039F6D);
}

// ---- State $26, move to a target: dispatcher and first steps ------------------------------------

// Handler of state $26: jump on the step +$03.
uint32_t body_03_9F6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9F6E
  BLOCK(0x9F6E, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x039F70, 0x9F73, kTable9F73);
}

// The falling code of step $02 (at $A00E), run on from step $0A's code: ground contact
// advances the step; otherwise the fall is limited to $FA80 and the object moves.
static uint32_t tail_03_A00E(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A00E
  BLOCK(0xA00E, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_A01B);
  // 03:A016
  BLOCK(0xA016, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x03A01A);
L_A01B:  // 03:A01B
  BLOCK(0xA01B, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_A026);
  // 03:A024
  BLOCK(0xA024, 4);
  STA16(DP, 0x1C);
L_A026:  // 03:A026
  BLOCK(0xA026, 8);
  JSL_AT(0x03A026, 0x02D6F8);
  // 03:A02A
  BLOCK(0xA02A, 9);
  SEP(0x20);
  RTS(0x03A02C);
}

// Step $0A from $9FF3: the X speed cleared within 2 pixels of the target, then the code of
// step $02.
static uint32_t tail_03_9FF3(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9FF3
  BLOCK(0x9FF3, 15);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(DP, 0x3C);
  BPL(L_A000);
  // 03:9FFC
  BLOCK(0x9FFC, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A000:  // 03:A000
  BLOCK(0xA000, 12);
  CMP16(IMM, 0x0002);
  SEP(0x20);
  JSR(0x03A005, 0xA121, kRoutine03A121);
  // 03:A008
  BLOCK(0xA008, 2);
  BCS(L_A00E);
  // 03:A00A
  BLOCK(0xA00A, 6);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
L_A00E:
  return tail_03_A00E(cpu, rf_);
}

// Step $00: face the target; the jumping manner (+$4B = 3) takes off or stays airborne,
// the walking manner walks or starts to fall (running on into steps $0A and $02).
uint32_t body_03_9F87_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9F87
  BLOCK(0x9F87, 16);
  REP(0x20);
  LDA16(DP, 0x3C);
  CMP16(DP, 0x05);
  SEP(0x20);
  BPL(L_9F97);
  // 03:9F91
  BLOCK(0x9F91, 10);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x33);
  BRA(L_9F9B);
L_9F97:  // 03:9F97
  BLOCK(0x9F97, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x33);
L_9F9B:  // 03:9F9B
  BLOCK(0x9F9B, 10);
  STZ8(DP, 0x40);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BNE(L_9FBE);
  // 03:9FA3
  BLOCK(0x9FA3, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BNE(L_9FB0);
  // 03:9FAB
  BLOCK(0x9FAB, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  RTS(0x039FAF);
L_9FB0:  // 03:9FB0
  BLOCK(0x9FB0, 13);
  LDA8(IMM, 0x10);
  STA8(DP, 0x03);
  LDA8(IMM, 0x03);
  JSR(0x039FB6, 0xA267, kRoutine03A267);
  // 03:9FB9
  BLOCK(0x9FB9, 8);
  JSL_AT(0x039FB9, 0x04B967);
  // 03:9FBD
  BLOCK(0x9FBD, 6);
  RTS(0x039FBD);
L_9FBE:  // 03:9FBE
  BLOCK(0x9FBE, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_9FD7);
  // 03:9FC6
  BLOCK(0x9FC6, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  JSR(0x039FCC, 0xA267, kRoutine03A267);
  // 03:9FCF
  BLOCK(0x9FCF, 8);
  JSL_AT(0x039FCF, 0x04B967);
  // 03:9FD3
  BLOCK(0x9FD3, 6);
  JSR(0x039FD3, 0xA338, kRoutine03A338);
  // 03:9FD6
  BLOCK(0x9FD6, 6);
  RTS(0x039FD6);
L_9FD7:  // 03:9FD7
  BLOCK(0x9FD7, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x039FDB, 0xA7B2, kRoutine03A7B2);
  // 03:9FDE
  BLOCK(0x9FDE, 30);
  STZ8(DP, 0x1F);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  INC8(DP, 0x2F);
  LDA8(IMM, 0x1A);
  JSR(0x039FEC, 0xA267, kRoutine03A267);
  // 03:9FEF
  BLOCK(0x9FEF, 8);
  JSL_AT(0x039FEF, 0x04B967);
  return tail_03_9FF3(cpu, rf_);
}

// Step $0A: airborne in a jump.
uint32_t body_03_9FF3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9FF3(cpu, rf_);
}
