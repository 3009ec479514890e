// Translated routines of $04:C800-$04:CFFF, the first part of the shared object library: the
// player's speed index. Routines whose block addresses are not known run without a yield
// inside.
#include "game/bank04_part09.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-crossing
// cycle; block moves test the deadline before every byte.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Player speed index ----

// Class 0 to 4 of the byte +$2E by the thresholds 3, 5, 9 and 13; X = the byte.
uint32_t body_04_CAD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CAD9
  BLOCK(0xCAD9, 7);
  LDA8(IMM, 0x00);
  LDX8(DP, 0x2E);
  BNE(L_CAE2);
  // 04:CADF
  BLOCK(0xCADF, 8);
  LDA8(IMM, 0x04);
  RTL(0x04CAE1);
L_CAE2:  // 04:CAE2
  BLOCK(0xCAE2, 4);
  CPX8(IMM, 0x03);
  BMI(L_CAF6);
  // 04:CAE6
  BLOCK(0xCAE6, 6);
  INC_A8();
  CPX8(IMM, 0x05);
  BMI(L_CAF6);
  // 04:CAEB
  BLOCK(0xCAEB, 6);
  INC_A8();
  CPX8(IMM, 0x09);
  BMI(L_CAF6);
  // 04:CAF0
  BLOCK(0xCAF0, 6);
  INC_A8();
  CPX8(IMM, 0x0D);
  BMI(L_CAF6);
  // 04:CAF5
  BLOCK(0xCAF5, 2);
  INC_A8();
L_CAF6:  // 04:CAF6
  BLOCK(0xCAF6, 6);
  RTL(0x04CAF6);
}

// Speed index: the class, 5 for class 4 towards smaller X, the table byte at $B46C for
// classes 0 to 3 towards larger X (by the speed sign, or by the flip bit when standing).
uint32_t body_04_CAFB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CAFB
  BLOCK(0xCAFB, 8);
  LDA8(DP, 0x1A);
  ORA8(DP, 0x1B);
  BEQ(L_CB19);
  // 04:CB01
  BLOCK(0xCB01, 8);
  JSL(0x04CB04, 0x04CAD9, kRoutine04CAD9);
  // 04:CB05
  BLOCK(0xCB05, 4);
  CMP8(IMM, 0x04);
  BNE(L_CB10);
  // 04:CB09
  BLOCK(0xCB09, 5);
  BIT8(DP, 0x1B);
  BPL(L_CB0F);
  // 04:CB0D
  BLOCK(0xCB0D, 2);
  LDA8(IMM, 0x05);
L_CB0F:  // 04:CB0F
  BLOCK(0xCB0F, 6);
  RTL(0x04CB0F);
L_CB10:  // 04:CB10
  BLOCK(0xCB10, 5);
  BIT8(DP, 0x1B);
  BMI(L_CB18);
  // 04:CB14
  BLOCK(0xCB14, 6);
  TAX8();
  LDA8(ABSX, 0xB46C);
L_CB18:  // 04:CB18
  BLOCK(0xCB18, 6);
  RTL(0x04CB18);
L_CB19:  // 04:CB19
  BLOCK(0xCB19, 8);
  JSL(0x04CB1C, 0x04CAD9, kRoutine04CAD9);
  // 04:CB1D
  BLOCK(0xCB1D, 4);
  CMP8(IMM, 0x04);
  BNE(L_CB28);
  // 04:CB21
  BLOCK(0xCB21, 5);
  BIT8(DP, 0x11);
  BVS(L_CB27);
  // 04:CB25
  BLOCK(0xCB25, 2);
  LDA8(IMM, 0x05);
L_CB27:  // 04:CB27
  BLOCK(0xCB27, 6);
  RTL(0x04CB27);
L_CB28:  // 04:CB28
  BLOCK(0xCB28, 5);
  BIT8(DP, 0x11);
  BVC(L_CB30);
  // 04:CB2C
  BLOCK(0xCB2C, 6);
  TAX8();
  LDA8(ABSX, 0xB46C);
L_CB30:  // 04:CB30
  BLOCK(0xCB30, 6);
  RTL(0x04CB30);
}
