// Translated routines of $00:C800-$00:CFFF: the list redraw of attribute set B and the
// level and fixed-row routines of both sets with their dispatchers, the slide steps
// of the word at $00B5, the player-flag step, the fixed records of object list 1818,
// the double-buffered row table and the screen state save.
#include "game/bank00_part09.h"

#include "game/bank00_part08.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- List redraw: row, level and fixed-row routines ----------------------------------------

// The end of the first block (BNE $C817) and the blocks from $C813 on: attribute set B
// of the row routine ($30, $28).
static uint32_t tail_00_C813(CpuState *cpu, const RecompFrame &rf_) {
  BNE(L_C817);
  // 00:C813
  BLOCK(0xC813, 5);
  LDY8(IMM, 0x1C);
  BRA(L_C81D);
L_C817:  // 00:C817
  BLOCK(0xC817, 8);
  LDA8(ABSY, 0x1FBA);
  AND8(IMM, 0x1F);
  TAY8();
L_C81D:  // 00:C81D
  BLOCK(0xC81D, 14);
  LDA8(ABSX, 0x9F65);
  TAX8();
  LDA8(IMM, 0x30);
  JSR_AT(0x00C823, 0xD2D7);
  // 00:C826
  BLOCK(0xC826, 8);
  LDA8(IMM, 0x30);
  JSR_AT(0x00C828, 0xD373);
  // 00:C82B
  BLOCK(0xC82B, 5);
  LDA8(IMM, 0x28);
  JMP_AT(0x00C82D, 0xD3C9);
}

// v in DP $0A.
uint32_t body_00_C80C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C80C
  BLOCK(0xC80C, 11);
  LDA8(DP, 0x0A);
  TAY8();
  LSR_A8();
  TAX8();
  return tail_00_C813(cpu, rf_);
}

// v in A.
uint32_t body_00_C80E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C80E
  BLOCK(0xC80E, 8);
  TAY8();
  LSR_A8();
  TAX8();
  return tail_00_C813(cpu, rf_);
}

// Level block of slot (v - $16) / 2, attribute set A; level 15 drawn as 14.
uint32_t body_00_C8D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C8D3
  BLOCK(0xC8D3, 20);
  SEC();
  SBC8(IMM, 0x16);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0x1FB7);
  AND8(IMM, 0x0F);
  TAY8();
  CMP8(IMM, 0x0F);
  BCC(L_C8E4);
  // 00:C8E2
  BLOCK(0xC8E2, 2);
  LDY8(IMM, 0x0E);
L_C8E4:  // 00:C8E4
  BLOCK(0xC8E4, 5);
  LDA8(IMM, 0x38);
  JMP_AT(0x00C8E6, 0xD4AF);
}

// Level block, attribute set B.
uint32_t body_00_C8EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C8EB
  BLOCK(0xC8EB, 20);
  SEC();
  SBC8(IMM, 0x16);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0x1FB7);
  AND8(IMM, 0x0F);
  TAY8();
  CMP8(IMM, 0x0F);
  BCC(L_C8FC);
  // 00:C8FA
  BLOCK(0xC8FA, 2);
  LDY8(IMM, 0x0E);
L_C8FC:  // 00:C8FC
  BLOCK(0xC8FC, 5);
  LDA8(IMM, 0x2C);
  JMP_AT(0x00C8FE, 0xD4AF);
}

// Text string and 2 x 2 block of row $16, attribute set A.
uint32_t body_00_C978_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C978
  BLOCK(0xC978, 10);
  LDX8(IMM, 0x16);
  LDA8(IMM, 0x3C);
  JSR_AT(0x00C97C, 0xD373);
  // 00:C97F
  BLOCK(0xC97F, 8);
  LDA8(IMM, 0x34);
  JSR_AT(0x00C981, 0xD3C9);
  // 00:C984
  BLOCK(0xC984, 9);
  SEP(0x20);
  RTS(0x00C986);
}

// Text string and 2 x 2 block of row $16, attribute set B.
uint32_t body_00_C987_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C987
  BLOCK(0xC987, 10);
  LDX8(IMM, 0x16);
  LDA8(IMM, 0x30);
  JSR_AT(0x00C98B, 0xD373);
  // 00:C98E
  BLOCK(0xC98E, 8);
  LDA8(IMM, 0x28);
  JSR_AT(0x00C990, 0xD3C9);
  // 00:C993
  BLOCK(0xC993, 9);
  SEP(0x20);
  RTS(0x00C995);
}

// ---- Slide steps of the word at $00B5 ----------------------------------------------------

// Down by 3 per call, held at $FF8D with sub-state 8; the entry redrawn in set A on
// the first call.
uint32_t body_00_C996_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C996
  BLOCK(0xC996, 5);
  LDA8(DP, 0x03);
  BNE(L_C99F);
  // 00:C99A
  BLOCK(0xC99A, 11);
  INC8(DP, 0x03);
  JSR(0x00C99C, 0xCAA9, kRoutine00CAA9);
L_C99F:  // 00:C99F
  BLOCK(0xC99F, 18);
  REP(0x20);
  LDA16(ABS, 0x00B5);
  SEC();
  SBC16(IMM, 0x0003);
  CMP16(IMM, 0xFF8D);
  BPL(L_C9C0);
  // 00:C9AD
  BLOCK(0xC9AD, 25);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x38);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STZ8(DP, 0x34);
  REP(0x20);
  LDA16(IMM, 0xFF8D);
L_C9C0:  // 00:C9C0
  BLOCK(0xC9C0, 8);
  STA16(ABS, 0x00B5);
  JMP(0x00C9C3, 0xCF2E, kRoutine00CF2E);
}

// Up by 3 per call; at 0 the parked sub-state and step come back and the entry is
// redrawn in set B.
uint32_t body_00_C9C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C9C6
  BLOCK(0xC9C6, 5);
  LDA8(DP, 0x03);
  BNE(L_C9CE);
  // 00:C9CA
  BLOCK(0xC9CA, 8);
  INC8(DP, 0x03);
  STZ8(DP, 0x38);
L_C9CE:  // 00:C9CE
  BLOCK(0xC9CE, 15);
  REP(0x20);
  LDA16(ABS, 0x00B5);
  CLC();
  ADC16(IMM, 0x0003);
  BMI(L_C9E9);
  // 00:C9D9
  BLOCK(0xC9D9, 17);
  LDA16(DP, 0x37);
  STA16(DP, 0x02);
  SEP(0x20);
  JSR(0x00C9DF, 0xCA81, kRoutine00CA81);
  // 00:C9E2
  BLOCK(0xC9E2, 9);
  STZ8(DP, 0x34);
  REP(0x20);
  LDA16(IMM, 0x0000);
L_C9E9:  // 00:C9E9
  BLOCK(0xC9E9, 8);
  STA16(ABS, 0x00B5);
  JMP(0x00C9EC, 0xCF2E, kRoutine00CF2E);
}

// ---- Player-flag step --------------------------------------------------------------------

// On bit 4 of $0A13 (unless +$39 is 4): request $1D, the task of $00:E97B, sub-state
// + 2 and record $1898's animation restarted; always the row table swap.
uint32_t body_00_C9EF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C9EF
  BLOCK(0xC9EF, 8);
  LDA8(ABS, 0x0A13);
  AND8(IMM, 0x10);
  BEQ(L_CA2B);
  // 00:C9F6
  BLOCK(0xC9F6, 7);
  LDA8(DP, 0x39);
  CMP8(IMM, 0x04);
  BEQ(L_CA2B);
  // 00:C9FC
  BLOCK(0xC9FC, 10);
  LDA8(IMM, 0x1D);
  JSL_AT(0x00C9FE, 0x01802B);
  // 00:CA02
  BLOCK(0xCA02, 26);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x1F5E);
  LDA8(ABS, 0x0A8E);
  LSR_A8();
  CLC();
  ADC8(IMM, 0x2D);
  JSL_AT(0x00CA0E, 0x00E97B);
  // 00:CA12
  BLOCK(0xCA12, 47);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(ABS, 0x0A0E);
  STZ8(ABS, 0x0A0F);
  PHD();
  PEA(0x1898);
  PLD();
  LDA8(DP, 0x0B);
  CLC();
  ADC8(IMM, 0x02);
  JSL_AT(0x00CA26, 0x04B967);
  // 00:CA2A
  BLOCK(0xCA2A, 5);
  PLD();
L_CA2B:  // 00:CA2B
  BLOCK(0xCA2B, 3);
  JMP(0x00CA2B, 0xCF2E, kRoutine00CF2E);
}

// ---- List redraw dispatchers ----------------------------------------------------------------

// Attribute set B by the entry value in DP $0A.
uint32_t body_00_CA81_M1X1(CpuState *cpu) {
  static const RecompRoutine *const kTable[] = {&kRoutine00C80E, &kRoutine00C80E, &kRoutine00C80E, &kRoutine00C80E,
                                                &kRoutine00C80E, &kRoutine00C80E, &kRoutine00C80E, &kRoutine00C80E,
                                                &kRoutine00C80E, &kRoutine00C80E, &kRoutine00C80E, &kRoutine00C8EB,
                                                &kRoutine00C8EB, &kRoutine00C8EB, &kRoutine00C8EB, &kRoutine00C987};
  RECOMP_PROLOGUE();
  // 00:CA81
  BLOCK(0xCA81, 14);
  SEP(0x30);
  LDX8(DP, 0x0A);
  TXA8();
  JMP_TABLE(0x00CA86, 0xCA89, kTable);
}

// Attribute set A by the entry value in DP $0A.
uint32_t body_00_CAA9_M1X1(CpuState *cpu) {
  static const RecompRoutine *const kTable[] = {&kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C7EA,
                                                &kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C7EA,
                                                &kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C7EA, &kRoutine00C8D3,
                                                &kRoutine00C8D3, &kRoutine00C8D3, &kRoutine00C8D3, &kRoutine00C978};
  RECOMP_PROLOGUE();
  // 00:CAA9
  BLOCK(0xCAA9, 14);
  SEP(0x30);
  LDX8(DP, 0x0A);
  TXA8();
  JMP_TABLE(0x00CAAE, 0xCAB1, kTable);
}

// ---- Fixed records of object list 1818 ---------------------------------------------------------

// Record 4 ($1898) with its variant, then record 5 ($18B8); P and D pulled at the end.
static uint32_t tail_00_CDCD(CpuState *cpu, const RecompFrame &rf_) {
  // 00:CDCD
  BLOCK(0xCDCD, 16);
  PEA(0x1898);
  PLD();
  LDA8(ABS, 0x1F11);
  BEQ(L_CDFB);
  // 00:CDD6
  BLOCK(0xCDD6, 4);
  CMP8(IMM, 0x04);
  BEQ(L_CDFB);
  // 00:CDDA
  BLOCK(0xCDDA, 10);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x05);
  CMP8(IMM, 0x05);
  BEQ(L_CDF7);
  // 00:CDE3
  BLOCK(0xCDE3, 4);
  CMP8(IMM, 0x01);
  BEQ(L_CDEF);
  // 00:CDE7
  BLOCK(0xCDE7, 4);
  CMP8(IMM, 0x04);
  BEQ(L_CDF3);
  // 00:CDEB
  BLOCK(0xCDEB, 5);
  LDA8(IMM, 0x00);
  BRA(L_CDFF);
L_CDEF:  // 00:CDEF
  BLOCK(0xCDEF, 5);
  LDA8(IMM, 0x04);
  BRA(L_CDFF);
L_CDF3:  // 00:CDF3
  BLOCK(0xCDF3, 5);
  LDA8(IMM, 0x08);
  BRA(L_CDFF);
L_CDF7:  // 00:CDF7
  BLOCK(0xCDF7, 5);
  LDA8(IMM, 0x0C);
  BRA(L_CDFF);
L_CDFB:  // 00:CDFB
  BLOCK(0xCDFB, 5);
  LDA8(IMM, 0x00);
L_CDFF:  // 00:CDFF
  BLOCK(0xCDFF, 9);
  STA8(DP, 0x0B);
  JSR(0x00CE01, 0xCE61, kRoutine00CE61);
  // 00:CE04
  BLOCK(0xCE04, 15);
  PEA(0x18B8);
  PLD();
  LDA8(DP, 0x01);
  BNE(L_CE2C);
  // 00:CE0C
  BLOCK(0xCE0C, 26);
  LDA8(IMM, 0x20);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x11);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x00CE1A, 0x04B967);
  // 00:CE1E
  BLOCK(0xCE1E, 20);
  REP(0x20);
  LDA16(IMM, 0x009C);
  STA16(DP, 0x05);
  LDA16(IMM, 0x002F);
  STA16(DP, 0x08);
  SEP(0x20);
L_CE2C:  // 00:CE2C
  BLOCK(0xCE2C, 8);
  JSL_AT(0x00CE2C, 0x02D636);
  // 00:CE30
  BLOCK(0xCE30, 15);
  PLD();
  PLP();
  RTS(0x00CE32);
}

// Chooses the set-up by the player's appearance index $0A8E.
uint32_t body_00_CD6E_M1X1(CpuState *cpu) {
  static const RecompRoutine *const kTable[] = {&kRoutine00CD7C, &kRoutine00CDC2};
  RECOMP_PROLOGUE();
  // 00:CD6E
  BLOCK(0xCD6E, 20);
  PHP();
  PHD();
  SEP(0x30);
  LDX8(ABS, 0x0A8E);
  JMP_TABLE(0x00CD75, 0xCD78, kTable);
}

// First set-up: records 0-2 by bits 3-1 of $1FD1, record 3 with the variant of bit 0.
uint32_t body_00_CD7C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CD7C
  BLOCK(0xCD7C, 20);
  PEA(0x1818);
  PLD();
  LDX8(IMM, 0x04);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x08);
  BEQ(L_CD8E);
  // 00:CD89
  BLOCK(0xCD89, 9);
  STX8(DP, 0x0B);
  JSR(0x00CD8B, 0xCE33, kRoutine00CE33);
L_CD8E:  // 00:CD8E
  BLOCK(0xCD8E, 20);
  PEA(0x1838);
  PLD();
  LDX8(IMM, 0x03);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x04);
  BEQ(L_CDA0);
  // 00:CD9B
  BLOCK(0xCD9B, 9);
  STX8(DP, 0x0B);
  JSR(0x00CD9D, 0xCE33, kRoutine00CE33);
L_CDA0:  // 00:CDA0
  BLOCK(0xCDA0, 20);
  PEA(0x1858);
  PLD();
  LDX8(IMM, 0x02);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x02);
  BEQ(L_CDB2);
  // 00:CDAD
  BLOCK(0xCDAD, 9);
  STX8(DP, 0x0B);
  JSR(0x00CDAF, 0xCE33, kRoutine00CE33);
L_CDB2:  // 00:CDB2
  BLOCK(0xCDB2, 25);
  PEA(0x1878);
  PLD();
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x01);
  STA8(DP, 0x0B);
  JSR(0x00CDBD, 0xCE33, kRoutine00CE33);
  // 00:CDC0
  BLOCK(0xCDC0, 3);
  return tail_00_CDCD(cpu, rf_);
}

// Second set-up: record 3 with variant 5.
uint32_t body_00_CDC2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CDC2
  BLOCK(0xCDC2, 21);
  PEA(0x1878);
  PLD();
  LDA8(IMM, 0x05);
  STA8(DP, 0x0B);
  JSR(0x00CDCA, 0xCE33, kRoutine00CE33);
  return tail_00_CDCD(cpu, rf_);
}

// Records 0-3 (D = the record): set up on the first call, then the on-screen test.
uint32_t body_00_CE33_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CE33
  BLOCK(0xCE33, 5);
  LDA8(DP, 0x01);
  BNE(L_CE5C);
  // 00:CE37
  BLOCK(0xCE37, 54);
  STZ8(DP, 0x06);
  STZ8(DP, 0x09);
  LDA8(IMM, 0xD0);
  STA8(DP, 0x05);
  LDA8(IMM, 0x31);
  STA8(DP, 0x08);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0x9F59);
  STA8(DP, 0x16);
  LDA8(IMM, 0x22);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  LDA8(IMM, 0xB0);
  STA8(DP, 0x18);
  INC8(DP, 0x01);
  LDA8(IMM, 0x50);
  JSL_AT(0x00CE58, 0x04B967);
L_CE5C:  // 00:CE5C
  BLOCK(0xCE5C, 8);
  JSL_AT(0x00CE5C, 0x02D636);
  // 00:CE60
  BLOCK(0xCE60, 6);
  RTS(0x00CE60);
}

// Record 4 ($1898): colour list, set-up and animation start on the first call; the
// animation step and the on-screen test on every call.
uint32_t body_00_CE61_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CE61
  BLOCK(0xCE61, 5);
  LDA8(DP, 0x01);
  BNE(L_CEA3);
  // 00:CE65
  BLOCK(0xCE65, 47);
  LDA8(ABS, 0x1F11);
  LSR_A8();
  TAY8();
  LDA8(ABSY, 0x9F91);
  STA8(DP, 0x16);
  REP(0x30);
  LDA16(ABS, 0x1F11);
  AND16(IMM, 0x00FF);
  TAY16();
  LDA16(ABSY, 0x9F94);
  TAY16();
  LDX16(IMM, 0x0020);
  JSL_AT(0x00CE7F, 0x01804A);
  // 00:CE83
  BLOCK(0xCE83, 48);
  SEP(0x20);
  LDA8(IMM, 0x24);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x80);
  STA8(DP, 0x18);
  STZ8(DP, 0x06);
  STZ8(DP, 0x09);
  LDA8(IMM, 0x44);
  STA8(DP, 0x05);
  LDA8(IMM, 0x38);
  STA8(DP, 0x08);
  INC8(DP, 0x01);
  LDA8(DP, 0x0B);
  JSL_AT(0x00CE9F, 0x04B967);
L_CEA3:  // 00:CEA3
  BLOCK(0xCEA3, 8);
  JSL_AT(0x00CEA3, 0x04B94A);
  // 00:CEA7
  BLOCK(0xCEA7, 8);
  JSL_AT(0x00CEA7, 0x02D636);
  // 00:CEAB
  BLOCK(0xCEAB, 6);
  RTS(0x00CEAB);
}

// ---- Double-buffered row table --------------------------------------------------------------------

// Both row buffers filled from the row that DP $38 selects.
uint32_t body_00_CF1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CF1D
  BLOCK(0xCF1D, 12);
  REP(0x30);
  LDA16(IMM, 0xC640);
  JSR(0x00CF22, 0xCF67, kRoutine00CF67);
  // 00:CF25
  BLOCK(0xCF25, 9);
  LDA16(IMM, 0xC740);
  JSR(0x00CF28, 0xCF67, kRoutine00CF67);
  // 00:CF2B
  BLOCK(0xCF2B, 9);
  SEP(0x30);
  RTS(0x00CF2D);
}

// Publishes the row buffer that DP $2E selects into the row table, refills the other
// one and toggles bit 0 of $2E.
uint32_t body_00_CF2E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CF2E
  BLOCK(0xCF2E, 8);
  LDA8(DP, 0x2E);
  REP(0x30);
  BNE(L_CF4A);
  // 00:CF34
  BLOCK(0xCF34, 32);
  PHB();
  LDX16(IMM, 0xC640);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x000C);
  MVN(0xCF3E, 0x7F, 0x00);
  PLB();
  LDA16(IMM, 0xC740);
  JSR(0x00CF45, 0xCF67, kRoutine00CF67);
  // 00:CF48
  BLOCK(0xCF48, 3);
  BRA(L_CF5E);
L_CF4A:  // 00:CF4A
  BLOCK(0xCF4A, 32);
  PHB();
  LDX16(IMM, 0xC740);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x000C);
  MVN(0xCF54, 0x7F, 0x00);
  PLB();
  LDA16(IMM, 0xC640);
  JSR(0x00CF5B, 0xCF67, kRoutine00CF67);
L_CF5E:  // 00:CF5E
  BLOCK(0xCF5E, 17);
  SEP(0x30);
  LDA8(DP, 0x2E);
  EOR8(IMM, 0x01);
  STA8(DP, 0x2E);
  RTS(0x00CF66);
}

// Fills the row buffer at $7F:A (A = its address) with bytes 0-16 of the row that the low byte of the
// caller's DP $38 selects through the pointer table at $9F70.
uint32_t body_00_CF67_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CF67
  BLOCK(0xCF67, 53);
  STA16(ABS, 0x0014);
  LDA16(DP, 0x38);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  PHD();
  LDA16(IMM, 0x0000);
  TCD();
  LDX16(ABS, 0x0000);
  LDA16(ABSX, 0x9F70);
  STA16(ABS, 0x0010);
  LDA16(IMM, 0x007F);
  STA16(ABS, 0x0016);
  LDY16(IMM, 0x000F);
L_CF89:  // 00:CF89
  BLOCK(0xCF89, 18);
  LDA16(DPINDY, 0x10);
  STA16(DPINDLY, 0x14);
  DEY16();
  BPL(L_CF89);
  // 00:CF90
  BLOCK(0xCF90, 11);
  PLD();
  RTS(0x00CF91);
}

// ---- Screen state save ------------------------------------------------------------------------------

// Descriptor records and row table to the save area in bank $7F, the records' first
// words cleared, HDMA off.
uint32_t body_00_CF92_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CF92
  BLOCK(0xCF92, 97);
  PHP();
  REP(0x30);
  PHB();
  LDX16(IMM, 0x08D1);
  LDY16(IMM, 0xB600);
  LDA16(IMM, 0x0030);
  MVN(0xCF9F, 0x00, 0x7F);
  LDX16(IMM, 0x0952);
  LDY16(IMM, 0xB680);
  LDA16(IMM, 0x004F);
  MVN(0xCFAB, 0x00, 0x7F);
  PLB();
  STZ16(ABS, 0x08D1);
  STZ16(ABS, 0x08D8);
  STZ16(ABS, 0x08DF);
  STZ16(ABS, 0x08E6);
  STZ16(ABS, 0x08ED);
  STZ16(ABS, 0x08F4);
  STZ16(ABS, 0x08FB);
  SEP(0x20);
  STZ8(ABS, 0x420C);
  PLP();
  RTS(0x00CFCA);
}

// The save area back into the descriptor records and the row table.
uint32_t body_00_CFCB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CFCB
  BLOCK(0xCFCB, 55);
  PHP();
  REP(0x30);
  PHB();
  LDX16(IMM, 0xB600);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x0030);
  MVN(0xCFD8, 0x7F, 0x00);
  LDX16(IMM, 0xB680);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x004F);
  MVN(0xCFE4, 0x7F, 0x00);
  PLB();
  PLP();
  RTS(0x00CFE9);
}

// Screen shadows and on-screen bytes saved into the caller's direct page, then the
// fixed screen of the effect set.
uint32_t body_00_CFEA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:CFEA
  BLOCK(0xCFEA, 106);
  LDA8(ABS, 0x00B4);
  STA8(DP, 0x14);
  LDA8(ABS, 0x00C1);
  STA8(DP, 0x15);
  LDA8(ABS, 0x00C2);
  STA8(DP, 0x16);
  LDA8(ABS, 0x1FAD);
  STA8(DP, 0x2F);
  LDA8(ABS, 0x00C5);
  STA8(DP, 0x19);
  LDA8(ABS, 0x00C6);
  STA8(DP, 0x1A);
  LDA8(ABS, 0x00C8);
  STA8(DP, 0x1B);
  LDA8(ABS, 0x00C9);
  STA8(DP, 0x1C);
  LDA8(ABS, 0x00CA);
  STA8(DP, 0x1D);
  LDA8(ABS, 0x00CF);
  STA8(DP, 0x1E);
  LDA8(ABS, 0x00CB);
  STA8(DP, 0x1F);
  LDA8(ABS, 0x00CC);
  STA8(DP, 0x20);
  LDA8(ABS, 0x00CD);
  STA8(DP, 0x21);
  LDA8(ABS, 0x09D1);
  STA8(DP, 0x26);
  LDA8(IMM, 0x13);
  BIT8(ABS, 0x1F5D);
  BVC(L_D039);
  // 00:D037
  BLOCK(0xD037, 2);
  LDA8(IMM, 0x12);
L_D039:  // 00:D039
  BLOCK(0xD039, 146);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C2);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x00CF);
  LDA8(IMM, 0x0C);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  STZ8(ABS, 0x09D1);
  STZ8(ABS, 0x212E);
  STZ8(ABS, 0x212F);
  STZ8(ABS, 0x1FAD);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  LDA8(IMM, 0x20);
  STA8(ABS, 0x00C8);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x82);
  STA8(ABS, 0x00CA);
  STZ8(ABS, 0x2126);
  STZ8(ABS, 0x2128);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2127);
  STA8(ABS, 0x2129);
  STZ8(ABS, 0x212A);
  STZ8(ABS, 0x212B);
  LDA8(ABS, 0x09E6);
  STA8(DP, 0x22);
  LDA8(ABS, 0x0AF6);
  STA8(DP, 0x23);
  LDA8(ABS, 0x0B16);
  STA8(DP, 0x24);
  LDA8(ABS, 0x0B36);
  STA8(DP, 0x25);
  STZ8(ABS, 0x09E6);
  STZ8(ABS, 0x0AF6);
  STZ8(ABS, 0x0B16);
  STZ8(ABS, 0x0B36);
  RTS(0x00D0A4);
}
