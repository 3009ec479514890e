// Translated routines of $04:F000-$04:F7FF: state 4 and the terrain check of handler table
// T1 slot 7, the roots of slots 8 to 11 and the states 6, 8 and $0A of slots 8 to 10. The other states of these
// handlers run in the interpreter.
#include "game/bank04_part0e.h"

#include "game/bank04_part0f.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Handler table T1 slot 7: state 4 and the terrain check ----

// State 4: the standard effect on the first call (+$02 0 -> 1), then the record is deleted.
uint32_t body_04_F004_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F004
  BLOCK(0xF004, 5);
  LDA8(DP, 0x02);
  BNE(L_F010);
  // 04:F008
  BLOCK(0xF008, 8);
  JSL_AT(0x04F008, 0x04D6E0);
  // 04:F00C
  BLOCK(0xF00C, 8);
  INC8(DP, 0x02);
  BRA(L_F014);
L_F010:  // 04:F010
  BLOCK(0xF010, 8);
  JSL_AT(0x04F010, 0x02D933);
L_F014:  // 04:F014
  BLOCK(0xF014, 6);
  RTS(0x04F014);
}

// Terrain contact (any of bits 0-3 of +$2B after the collision) ends the object: state 4,
// sub-state 0. Entered with either accumulator width; P is kept.
uint32_t body_04_F015_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F015
  BLOCK(0xF015, 6);
  PHP();
  SEP(0x20);
  // 04:F018
  BLOCK(0xF018, 8);
  JSL_AT(0x04F018, 0x04C0F7);
  // 04:F01C
  BLOCK(0xF01C, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x0C);
  BNE(L_F026);
  // 04:F022
  BLOCK(0xF022, 4);
  BIT8(IMM, 0x03);
  BEQ(L_F02C);
L_F026:  // 04:F026
  BLOCK(0xF026, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_F02C:  // 04:F02C
  BLOCK(0xF02C, 10);
  PLP();
  RTS(0x04F02D);
}

// ---- Handler table T1 slot 8: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF034[] = {&kRoutine04F040, &kRoutine04F0F2, &kRoutine04F1E3,
                                                  &kRoutine04F0C0, &kRoutine04F0CD, &kRoutine04F0D3};

uint32_t body_04_F02E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F02E
  BLOCK(0xF02E, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F030, 0xF034, kTableF034);
  // 04:F033
  BLOCK(0xF033, 6);
  RTL(0x04F033);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F0C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0C0
  BLOCK(0xF0C0, 5);
  LDA8(DP, 0x33);
  BMI(L_F0C8);
  // 04:F0C4
  BLOCK(0xF0C4, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F0C6, 0xF0F2, kRoutine04F0F2);
L_F0C8:  // 04:F0C8
  BLOCK(0xF0C8, 8);
  JSL_AT(0x04F0C8, 0x02DB3F);
  // 04:F0CC
  BLOCK(0xF0CC, 6);
  RTS(0x04F0CC);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F0CD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0CD
  BLOCK(0xF0CD, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F0D1, 0xF0F2, kRoutine04F0F2);
}

// State $0A: the saved attribute bits back in +$11; state 4 first while +$3D is 0; the
// shared per-frame routine; an object left in state 4 starts it at sub-state 0 with +$36
// = $30 and +$3D cleared.
uint32_t body_04_F0D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0D3
  BLOCK(0xF0D3, 13);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  LDA8(DP, 0x3D);
  BNE(L_F0DF);
  // 04:F0DB
  BLOCK(0xF0DB, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F0DF:  // 04:F0DF
  BLOCK(0xF0DF, 8);
  JSL_AT(0x04F0DF, 0x02DDF6);
  // 04:F0E3
  BLOCK(0xF0E3, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x04);
  BNE(L_F0F1);
  // 04:F0E9
  BLOCK(0xF0E9, 11);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x30);
  STA8(DP, 0x36);
  STZ8(DP, 0x3D);
L_F0F1:  // 04:F0F1
  BLOCK(0xF0F1, 6);
  RTS(0x04F0F1);
}

// ---- Handler table T1 slot 9: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF248[] = {&kRoutine04F254, &kRoutine04F2B4, &kRoutine04F2E2,
                                                  &kRoutine04F29C, &kRoutine04F2A9, &kRoutine04F2AF};

uint32_t body_04_F242_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F242
  BLOCK(0xF242, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F244, 0xF248, kTableF248);
  // 04:F247
  BLOCK(0xF247, 6);
  RTL(0x04F247);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F29C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F29C
  BLOCK(0xF29C, 5);
  LDA8(DP, 0x33);
  BMI(L_F2A4);
  // 04:F2A0
  BLOCK(0xF2A0, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F2A2, 0xF2B4, kRoutine04F2B4);
L_F2A4:  // 04:F2A4
  BLOCK(0xF2A4, 8);
  JSL_AT(0x04F2A4, 0x02DB3F);
  // 04:F2A8
  BLOCK(0xF2A8, 6);
  RTS(0x04F2A8);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F2A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2A9
  BLOCK(0xF2A9, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F2AD, 0xF2B4, kRoutine04F2B4);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F2AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2AF
  BLOCK(0xF2AF, 8);
  JSL_AT(0x04F2AF, 0x02DDF6);
  // 04:F2B3
  BLOCK(0xF2B3, 6);
  RTS(0x04F2B3);
}

// ---- Handler table T1 slot 10: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF631[] = {&kRoutine04F63D, &kRoutine04F6D5, &kRoutine04F75B,
                                                  &kRoutine04F6BD, &kRoutine04F6CA, &kRoutine04F6D0};

uint32_t body_04_F62B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F62B
  BLOCK(0xF62B, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F62D, 0xF631, kTableF631);
  // 04:F630
  BLOCK(0xF630, 6);
  RTL(0x04F630);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F6BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6BD
  BLOCK(0xF6BD, 5);
  LDA8(DP, 0x33);
  BMI(L_F6C5);
  // 04:F6C1
  BLOCK(0xF6C1, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F6C3, 0xF6D5, kRoutine04F6D5);
L_F6C5:  // 04:F6C5
  BLOCK(0xF6C5, 8);
  JSL_AT(0x04F6C5, 0x02DB3F);
  // 04:F6C9
  BLOCK(0xF6C9, 6);
  RTS(0x04F6C9);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F6CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6CA
  BLOCK(0xF6CA, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F6CE, 0xF6D5, kRoutine04F6D5);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F6D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6D0
  BLOCK(0xF6D0, 8);
  JSL_AT(0x04F6D0, 0x02DDF6);
  // 04:F6D4
  BLOCK(0xF6D4, 6);
  RTS(0x04F6D4);
}

// ---- Handler table T1 slot 11: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF7CF[] = {&kRoutine04F7DB, &kRoutine04F834, &kRoutine04F89B,
                                                  &kRoutine04F818, &kRoutine04F828, &kRoutine04F830};

uint32_t body_04_F7CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F7CA
  BLOCK(0xF7CA, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x04F7CC, 0xF7CF, kTableF7CF);
}
