// Translated routines of $00:F000-$00:F7FF: the grid cell routines (the sweep over the
// 4 x 4 grid of small-object records, the update of one cell, and the set-up and step
// of the two type-$33 records after the grid). The long-call stubs and bare returns of
// handler tables T6, T0, T3a, T3b and the start of T5 are generated from the rows.
#include "game/bank00_part0e.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Grid cells ------------------------------------------------------------------------

// Runs the cell update on the 16 grid records $1818-$19F8; keeps the caller's P and D.
uint32_t body_00_F322_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F322
  BLOCK(0xF322, 13);
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x1818);
L_F329:  // 00:F329
  BLOCK(0xF329, 11);
  TCD();
  SEP(0x30);
  JSR(0x00F32C, 0xF33E, kRoutine00F33E);
  // 00:F32F
  BLOCK(0xF32F, 15);
  REP(0x20);
  TDC();
  CLC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x1A18);
  BCC(L_F329);
  // 00:F33B
  BLOCK(0xF33B, 15);
  PLD();
  PLP();
  RTL(0x00F33D);
}

// One grid cell at D: placed once from its cell index, then its sequence chosen (the
// override or its cell value) and started, and the on-screen test.
uint32_t body_00_F33E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F33E
  BLOCK(0xF33E, 5);
  LDA8(DP, 0x01);
  BNE(L_F379);
  // 00:F342
  BLOCK(0xF342, 45);
  INC8(DP, 0x01);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x55);
  STA8(DP, 0x16);
  REP(0x20);
  TDC();
  SEC();
  SBC16(IMM, 0x1818);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  SEP(0x20);
  STA8(DP, 0x0B);
  STZ8(DP, 0x07);
  BRA(L_F360);
L_F35E:  // 00:F35E
  BLOCK(0xF35E, 5);
  INC8(DP, 0x07);
L_F360:  // 00:F360
  BLOCK(0xF360, 6);
  SEC();
  SBC8(IMM, 0x04);
  BCS(L_F35E);
  // 00:F365
  BLOCK(0xF365, 29);
  CLC();
  ADC8(IMM, 0x04);
  TAX8();
  LDA8(ABSX, 0xB709);
  STA8(DP, 0x05);
  STZ8(DP, 0x06);
  LDX8(DP, 0x07);
  LDA8(ABSX, 0xB70D);
  STA8(DP, 0x08);
  STZ8(DP, 0x09);
L_F379:  // 00:F379
  BLOCK(0xF379, 6);
  LDA8(ABS, 0x1E99);
  BEQ(L_F387);
  // 00:F37E
  BLOCK(0xF37E, 12);
  LDA8(IMM, 0x38);
  STA8(DP, 0x11);
  LDA8(ABS, 0x1E98);
  BRA(L_F3A5);
L_F387:  // 00:F387
  BLOCK(0xF387, 45);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0x1E64);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAX8();
  LDA8(ABSX, 0xB719);
  TAX8();
  LDA8(ABSX, 0xB711);
  ORA8(IMM, 0x30);
  STA8(DP, 0x11);
  TXA8();
L_F3A5:  // 00:F3A5
  BLOCK(0xF3A5, 8);
  JSL_AT(0x00F3A5, 0x04B967);
  // 00:F3A9
  BLOCK(0xF3A9, 8);
  JSL_AT(0x00F3A9, 0x02D636);
  // 00:F3AD
  BLOCK(0xF3AD, 6);
  RTS(0x00F3AD);
}

// ---- The type-$33 pair ---------------------------------------------------------------------

// Records $1A38 and $1A58 become type $33, sub-types $49 and $4A, state 0; $09FF = 1.
uint32_t body_00_F3AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F3AE
  BLOCK(0xF3AE, 88);
  PHD();
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x09FF);
  REP(0x20);
  LDA16(IMM, 0x1A38);
  TCD();
  SEP(0x20);
  INC8(DP, 0x00);
  LDA8(IMM, 0x33);
  STA8(DP, 0x0A);
  LDA8(IMM, 0x49);
  STA8(DP, 0x0B);
  STZ8(DP, 0x01);
  STZ8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x1A58);
  TCD();
  SEP(0x20);
  INC8(DP, 0x00);
  LDA8(IMM, 0x33);
  STA8(DP, 0x0A);
  LDA8(IMM, 0x4A);
  STA8(DP, 0x0B);
  STZ8(DP, 0x01);
  STZ8(DP, 0x02);
  PLD();
  RTS(0x00F3E3);
}

// One step of the type-$33 handler on each of the two records.
uint32_t body_00_F3E4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F3E4
  BLOCK(0xF3E4, 23);
  PHD();
  REP(0x20);
  LDA16(IMM, 0x1A38);
  TCD();
  SEP(0x20);
  JSL_AT(0x00F3ED, 0x02FE6C);
  // 00:F3F1
  BLOCK(0xF3F1, 19);
  REP(0x20);
  LDA16(IMM, 0x1A58);
  TCD();
  SEP(0x20);
  JSL_AT(0x00F3F9, 0x02FE6C);
  // 00:F3FD
  BLOCK(0xF3FD, 11);
  PLD();
  RTS(0x00F3FE);
}
