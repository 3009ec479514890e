// Translated routines of $04:F800-$04:FFFF: states 6, 8 and $0A of handler table T1 slot
// 11, and the roots of slots 12 and 13 with their states 6, 8 and $0A. The other states of
// these handlers run in the interpreter.
#include "game/bank04_part0f.h"

#include "game/bank04_part0e.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Handler table T1 slot 11: states 6, 8 and $0A ----

// State 6: sub-state 0 runs state 8 at once; else +$30 counts down while the main state
// runs, and the interaction dispatcher ends the count (or runs at once with bit 7 of +$33).
uint32_t body_04_F818_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F818
  BLOCK(0xF818, 5);
  LDA8(DP, 0x02);
  BEQ_TAIL(0x04F81A, 0xF828, kRoutine04F828);
  // 04:F81C
  BLOCK(0xF81C, 5);
  LDA8(DP, 0x33);
  BMI(L_F824);
  // 04:F820
  BLOCK(0xF820, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F822, 0xF834, kRoutine04F834);
L_F824:  // 04:F824
  BLOCK(0xF824, 4);
  JML_AT(0x04F824, 0x02DB3F);
}

// State 8: state 2 with the timer cleared, run at once.
uint32_t body_04_F828_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F828
  BLOCK(0xF828, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  BRA_TAIL(0x04F82E, 0xF834, kRoutine04F834);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F830_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F830
  BLOCK(0xF830, 4);
  JML_AT(0x04F830, 0x02DDF6);
}

// ---- Handler table T1 slot 12: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF8E4[] = {&kRoutine04F8F0, &kRoutine04F99C, &kRoutine04F970,
                                                  &kRoutine04F958, &kRoutine04F965, &kRoutine04F96B};

uint32_t body_04_F8DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F8DE
  BLOCK(0xF8DE, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F8E0, 0xF8E4, kTableF8E4);
  // 04:F8E3
  BLOCK(0xF8E3, 6);
  RTL(0x04F8E3);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F958_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F958
  BLOCK(0xF958, 5);
  LDA8(DP, 0x33);
  BMI(L_F960);
  // 04:F95C
  BLOCK(0xF95C, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F95E, 0xF99C, kRoutine04F99C);
L_F960:  // 04:F960
  BLOCK(0xF960, 8);
  JSL_AT(0x04F960, 0x02DB3F);
  // 04:F964
  BLOCK(0xF964, 6);
  RTS(0x04F964);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F965_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F965
  BLOCK(0xF965, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F969, 0xF99C, kRoutine04F99C);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F96B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F96B
  BLOCK(0xF96B, 8);
  JSL_AT(0x04F96B, 0x02DDF6);
  // 04:F96F
  BLOCK(0xF96F, 6);
  RTS(0x04F96F);
}

// ---- Handler table T1 slot 13: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableFB2A[] = {&kRoutine04FB36, &kRoutine04FC22, &kRoutine04FC45,
                                                  &kRoutine04FC0A, &kRoutine04FC17, &kRoutine04FC1D};

uint32_t body_04_FB24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB24
  BLOCK(0xFB24, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04FB26, 0xFB2A, kTableFB2A);
  // 04:FB29
  BLOCK(0xFB29, 6);
  RTL(0x04FB29);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_FC0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC0A
  BLOCK(0xFC0A, 5);
  LDA8(DP, 0x33);
  BMI(L_FC12);
  // 04:FC0E
  BLOCK(0xFC0E, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04FC10, 0xFC22, kRoutine04FC22);
L_FC12:  // 04:FC12
  BLOCK(0xFC12, 8);
  JSL_AT(0x04FC12, 0x02DB3F);
  // 04:FC16
  BLOCK(0xFC16, 6);
  RTS(0x04FC16);
}

// State 8: back to state 2, run at once.
uint32_t body_04_FC17_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC17
  BLOCK(0xFC17, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04FC1B, 0xFC22, kRoutine04FC22);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_FC1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC1D
  BLOCK(0xFC1D, 8);
  JSL_AT(0x04FC1D, 0x02DDF6);
  // 04:FC21
  BLOCK(0xFC21, 6);
  RTS(0x04FC21);
}
