// Translated routines of $00:8800-$00:8FFF: the screen reset sequence with its helpers
// (HDMA off and descriptor records, the work-RAM clear of the object area) and the two
// layer hop records at $0A18 and $0A38 with their mode handlers, start point and the
// copy of their position words. The dispatch table and the other translated units
// enter them.
#include "game/bank00_part01.h"

#include "runtime/recomp_calls.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// Jump tables: by slot at $8A80 (both lead to the mode table), by mode at $8A8B.
static const RecompRoutine *const kTable8A80[] = {&kRoutine008A84, &kRoutine008A84};
static const RecompRoutine *const kTable8A8B[] = {&kRoutine008A9B, &kRoutine008ACA, &kRoutine008AD1, &kRoutine008AF7,
                                                  &kRoutine008B56, &kRoutine008ACA, &kRoutine008AD1, &kRoutine008B73};

// ---- Screen reset sequence ---------------------------------------------------------------

uint32_t body_00_8824_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8824
  BLOCK(0x8824, 38);
  STZ8(ABS, 0x08D1);
  STZ8(ABS, 0x08D8);
  STZ8(ABS, 0x08DF);
  STZ8(ABS, 0x08E6);
  STZ8(ABS, 0x08ED);
  STZ8(ABS, 0x08F4);
  STZ8(ABS, 0x08FB);
  STZ8(ABS, 0x420C);
  RTS(0x00883C);
}

uint32_t body_00_8841_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8841
  BLOCK(0x8841, 27);
  PHB();
  PHP();
  SEP(0x30);
  LDA8(IMM, 0x00);
  PHA8();
  PLB();
  REP(0x30);
  LDX16(IMM, 0x09D8);
  LDY16(IMM, 0x0ACF);
L_8851:  // 00:8851
  BLOCK(0x8851, 14);
  STZ16(ABSX, 0x0000);
  INX16();
  INX16();
  DEY16();
  BNE(L_8851);
  // 00:8859
  BLOCK(0x8859, 14);
  PLP();
  PLB();
  RTS(0x00885B);
}

uint32_t body_00_88E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:88E9
  BLOCK(0x88E9, 28);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(IMM, 0x3C);
  STA8(DP, 0xD6);
  STZ8(ABS, 0x09D1);
  STZ8(DP, 0xC4);
  STZ8(DP, 0xC4);
  LDX8(IMM, 0x00);
  JSR_AT(0x0088FA, 0x87D7);
  // 00:88FD
  BLOCK(0x88FD, 8);
  LDX8(IMM, 0x01);
  JSR_AT(0x0088FF, 0x87D7);
  // 00:8902
  BLOCK(0x8902, 6);
  JSR_AT(0x008902, 0x85C5);
  // 00:8905
  BLOCK(0x8905, 6);
  JSR(0x008905, 0x8841, kRoutine008841);
  // 00:8908
  BLOCK(0x8908, 6);
  JSR(0x008908, 0x8824, kRoutine008824);
  // 00:890B
  BLOCK(0x890B, 3);
  JMP_AT(0x00890B, 0x86F5);
}

// ---- Layer hop records ----------------------------------------------------------------------

uint32_t body_00_8A40_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8A40
  BLOCK(0x8A40, 13);
  PHD();
  LDA8(IMM, 0x0A);
  XBA();
  LDA8(IMM, 0x18);
  TCD();
L_8A47:  // 00:8A47
  BLOCK(0x8A47, 5);
  LDA8(DP, 0x00);
  BEQ(L_8A68);
  // 00:8A4B
  BLOCK(0x8A4B, 6);
  JSR(0x008A4B, 0x8A79, kRoutine008A79);
  // 00:8A4E
  BLOCK(0x8A4E, 43);
  LDA8(DP, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TAX8();
  LDA8(DP, 0x03);
  STA8(ABSX, 0x09D9);
  LDA8(DP, 0x04);
  STA8(ABSX, 0x09DA);
  LDA8(DP, 0x06);
  STA8(ABSX, 0x09DD);
  LDA8(DP, 0x07);
  STA8(ABSX, 0x09DE);
L_8A68:  // 00:8A68
  BLOCK(0x8A68, 20);
  REP(0x20);
  TDC();
  CLC();
  ADC16(IMM, 0x0020);
  TCD();
  CMP16(IMM, 0x0A58);
  SEP(0x20);
  BNE(L_8A47);
  // 00:8A77
  BLOCK(0x8A77, 11);
  PLD();
  RTS(0x008A78);
}

uint32_t body_00_8A79_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8A79
  BLOCK(0x8A79, 13);
  LDA8(DP, 0x01);
  ASL_A8();
  TAX8();
  JMP_TABLE(0x008A7D, 0x8A80, kTable8A80);
}

uint32_t body_00_8A84_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8A84
  BLOCK(0x8A84, 13);
  LDA8(DP, 0x08);
  ASL_A8();
  TAX8();
  JMP_TABLE(0x008A88, 0x8A8B, kTable8A8B);
}

uint32_t body_00_8A9B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8A9B
  BLOCK(0x8A9B, 6);
  JSR(0x008A9B, 0x8BA5, kRoutine008BA5);
  // 00:8A9E
  BLOCK(0x8A9E, 27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x13);
  LDX8(DP, 0x01);
  LDA8(ABSX, 0x87F4);
  STA8(DP, 0x0F);
  LDA8(ABSX, 0x87F6);
  STA8(DP, 0x10);
  LDA8(DP, 0x01);
  BNE(L_8ABA);
  // 00:8AB2
  BLOCK(0x8AB2, 12);
  LDA8(IMM, 0x02);
  LDY8(IMM, 0x20);
  JSL_AT(0x008AB6, 0x04D9A7);
L_8ABA:  // 00:8ABA
  BLOCK(0x8ABA, 19);
  LDA8(DP, 0x10);
  STA8(ABS, 0x08C0);
  LDA8(IMM, 0x1F);
  LDY8(IMM, 0x20);
  JSL_AT(0x008AC3, 0x04D9CE);
  // 00:8AC7
  BLOCK(0x8AC7, 11);
  INC8(DP, 0x08);
  RTS(0x008AC9);
}

uint32_t body_00_8ACA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8ACA
  BLOCK(0x8ACA, 7);
  DEC8(DP, 0x0F);
  BNE(L_8AD0);
  // 00:8ACE
  BLOCK(0x8ACE, 5);
  INC8(DP, 0x08);
L_8AD0:  // 00:8AD0
  BLOCK(0x8AD0, 6);
  RTS(0x008AD0);
}

uint32_t body_00_8AD1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8AD1
  BLOCK(0x8AD1, 11);
  LDA8(IMM, 0x1F);
  STA8(DP, 0x11);
  JSR(0x008AD5, 0x8BA5, kRoutine008BA5);
  // 00:8AD8
  BLOCK(0x8AD8, 47);
  STZ8(DP, 0x02);
  STZ8(DP, 0x05);
  LDA8(IMM, 0xCF);
  STA8(DP, 0x0C);
  LDA8(IMM, 0x03);
  STA8(DP, 0x0D);
  LDA8(IMM, 0x00);
  STA8(DP, 0x0E);
  LDA8(IMM, 0x83);
  STA8(DP, 0x09);
  LDA8(IMM, 0xF9);
  STA8(DP, 0x0A);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x0B);
  INC8(DP, 0x08);
  RTS(0x008AF6);
}

uint32_t body_00_8AF7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8AF7
  BLOCK(0x8AF7, 20);
  LDA8(DP, 0x10);
  STA8(ABS, 0x08C0);
  LDA8(DP, 0x11);
  LDY8(IMM, 0x20);
  JSL_AT(0x008B00, 0x04D9CE);
  // 00:8B04
  BLOCK(0x8B04, 15);
  DEC8(DP, 0x11);
  DEC8(DP, 0x11);
  LDA8(DP, 0x11);
  BPL(L_8B0E);
  // 00:8B0C
  BLOCK(0x8B0C, 3);
  STZ8(DP, 0x11);
L_8B0E:  // 00:8B0E
  BLOCK(0x8B0E, 5);
  LDA8(DP, 0x0B);
  BPL(L_8B4C);
  // 00:8B12
  BLOCK(0x8B12, 90);
  CLC();
  LDA8(DP, 0x02);
  ADC8(DP, 0x0C);
  STA8(DP, 0x02);
  LDA8(DP, 0x03);
  ADC8(DP, 0x0D);
  STA8(DP, 0x03);
  LDA8(DP, 0x04);
  ADC8(DP, 0x0E);
  STA8(DP, 0x04);
  CLC();
  LDA8(DP, 0x05);
  ADC8(DP, 0x09);
  STA8(DP, 0x05);
  LDA8(DP, 0x06);
  ADC8(DP, 0x0A);
  STA8(DP, 0x06);
  LDA8(DP, 0x07);
  ADC8(DP, 0x0B);
  STA8(DP, 0x07);
  CLC();
  LDA8(DP, 0x09);
  ADC8(IMM, 0x50);
  STA8(DP, 0x09);
  LDA8(DP, 0x0A);
  ADC8(IMM, 0x00);
  STA8(DP, 0x0A);
  LDA8(DP, 0x0B);
  ADC8(IMM, 0x00);
  STA8(DP, 0x0B);
  RTS(0x008B4B);
L_8B4C:  // 00:8B4C
  BLOCK(0x8B4C, 7);
  DEC8(DP, 0x13);
  BEQ(L_8B53);
  // 00:8B50
  BLOCK(0x8B50, 11);
  INC8(DP, 0x08);
  RTS(0x008B52);
L_8B53:  // 00:8B53
  BLOCK(0x8B53, 9);
  STZ8(DP, 0x00);
  RTS(0x008B55);
}

uint32_t body_00_8B56_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8B56
  BLOCK(0x8B56, 20);
  LDA8(DP, 0x10);
  STA8(ABS, 0x08C0);
  LDA8(DP, 0x11);
  LDY8(IMM, 0x20);
  JSL_AT(0x008B5F, 0x04D9CE);
  // 00:8B63
  BLOCK(0x8B63, 14);
  CLC();
  LDA8(DP, 0x11);
  ADC8(IMM, 0x03);
  STA8(DP, 0x11);
  CMP8(IMM, 0x20);
  BCC(L_8B72);
  // 00:8B6E
  BLOCK(0x8B6E, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x08);
L_8B72:  // 00:8B72
  BLOCK(0x8B72, 6);
  RTS(0x008B72);
}

uint32_t body_00_8B73_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8B73
  BLOCK(0x8B73, 11);
  LDA8(IMM, 0x03);
  STA8(DP, 0x08);
  RTS(0x008B77);
}

uint32_t body_00_8BA5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8BA5
  BLOCK(0x8BA5, 26);
  REP(0x20);
  LDA16(IMM, 0xFFB1);
  STA16(DP, 0x03);
  LDA16(IMM, 0x0047);
  STA16(DP, 0x06);
  SEP(0x20);
  RTS(0x008BB3);
}

uint32_t body_00_8BB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8BB8
  BLOCK(0x8BB8, 72);
  REP(0x20);
  LDA16(ABS, 0x09D9);
  STA16(ABS, 0x00B5);
  LDA16(ABS, 0x09DD);
  STA16(ABS, 0x00B7);
  LDA16(ABS, 0x09E1);
  STA16(ABS, 0x00B9);
  LDA16(ABS, 0x09E5);
  STA16(ABS, 0x00BB);
  LDA16(ABS, 0x09E9);
  STA16(ABS, 0x00BD);
  LDA16(ABS, 0x09ED);
  STA16(ABS, 0x00BF);
  SEP(0x20);
  RTS(0x008BE0);
}
