// Translated routines of $00:B800-$00:BFFF: the scroll edge update of the two
// background layers, the background parameter block and its map geometry, the
// column, row and single-block writers of the tilemap upload buffer, the stage layout
// decoder and set-up, and two timed steps of a record-driven screen sequence.
#include "game/bank00_part07.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Scroll edge update ----------------------------------------------------------------

// One row at Y = current Y + A; returns A - $10.
uint32_t body_00_B840_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B840
  BLOCK(0xB840, 30);
  PHA16();
  CLC();
  ADC16(ABS, 0x1FE6);
  STA16(DP, 0x02);
  LDA16(ABS, 0x1FE4);
  STA16(DP, 0x00);
  JSR(0x00B84C, 0xB913, kRoutine00B913);
  // 00:B84F
  BLOCK(0xB84F, 16);
  PLA16();
  SEC();
  SBC16(IMM, 0x0010);
  RTS(0x00B854);
}

// One row of the second layer at the position in $0000/$0002.
uint32_t body_00_B855_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B855
  BLOCK(0xB855, 24);
  PHB();
  PHD();
  PHP();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x00B85E, 0xBCD5, kRoutine00BCD5);
  // 00:B861
  BLOCK(0xB861, 6);
  JSR(0x00B861, 0xB913, kRoutine00B913);
  // 00:B864
  BLOCK(0xB864, 19);
  PLP();
  PLD();
  PLB();
  RTS(0x00B867);
}

// The tail shared by both frame entries ($B895-$B8A8): column test and column, row
// test and row, then P, D and DB back.
static uint32_t tail_00_B895(CpuState *cpu, const RecompFrame &rf_) {
  // 00:B895
  BLOCK(0xB895, 6);
  JSR(0x00B895, 0xB8A9, kRoutine00B8A9);
  // 00:B898
  BLOCK(0xB898, 2);
  BEQ(L_B89D);
  // 00:B89A
  BLOCK(0xB89A, 6);
  JSR(0x00B89A, 0xB8CB, kRoutine00B8CB);
L_B89D:  // 00:B89D
  BLOCK(0xB89D, 6);
  JSR(0x00B89D, 0xB8BA, kRoutine00B8BA);
  // 00:B8A0
  BLOCK(0xB8A0, 2);
  BEQ(L_B8A5);
  // 00:B8A2
  BLOCK(0xB8A2, 6);
  JSR(0x00B8A2, 0xB8EB, kRoutine00B8EB);
L_B8A5:  // 00:B8A5
  BLOCK(0xB8A5, 19);
  PLB();
  PLD();
  PLP();
  RTS(0x00B8A8);
}

// Frame entry of the camera layer.
uint32_t body_00_B87B_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B87B
  BLOCK(0xB87B, 24);
  PHP();
  PHD();
  PHB();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x00B884, 0xBC9E, kRoutine00BC9E);
  // 00:B887
  BLOCK(0xB887, 3);
  return tail_00_B895(cpu, rf_);
}

// Frame entry of the second layer.
uint32_t body_00_B889_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B889
  BLOCK(0xB889, 24);
  PHP();
  PHD();
  PHB();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x00B892, 0xBCD5, kRoutine00BCD5);
  return tail_00_B895(cpu, rf_);
}

// Column test: Z = same 8-pixel column, N from previous - current (masked).
uint32_t body_00_B8A9_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B8A9
  BLOCK(0xB8A9, 30);
  LDA16(ABS, 0x1FE4);
  AND16(IMM, 0xFFF8);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1FE8);
  AND16(IMM, 0xFFF8);
  CMP16(DP, 0x00);
  RTS(0x00B8B9);
}

// Row test on Y.
uint32_t body_00_B8BA_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B8BA
  BLOCK(0xB8BA, 30);
  LDA16(ABS, 0x1FE6);
  AND16(IMM, 0xFFF8);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1FEA);
  AND16(IMM, 0xFFF8);
  CMP16(DP, 0x00);
  RTS(0x00B8CA);
}

// Column position (current X, or current X + $100 when X increased), then the column step.
uint32_t body_00_B8CB_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B8CB
  BLOCK(0xB8CB, 2);
  BMI(L_B8DA);
  // 00:B8CD
  BLOCK(0xB8CD, 21);
  LDA16(ABS, 0x1FE4);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1FE6);
  STA16(DP, 0x02);
  JMP(0x00B8D7, 0xB90B, kRoutine00B90B);
L_B8DA:  // 00:B8DA
  BLOCK(0xB8DA, 26);
  LDA16(ABS, 0x1FE4);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1FE6);
  STA16(DP, 0x02);
  JMP(0x00B8E8, 0xB90B, kRoutine00B90B);
}

// Row position (current Y, or current Y + $E8 when Y increased), then the row step.
uint32_t body_00_B8EB_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B8EB
  BLOCK(0xB8EB, 2);
  BMI(L_B8FA);
  // 00:B8ED
  BLOCK(0xB8ED, 21);
  LDA16(ABS, 0x1FE6);
  STA16(DP, 0x02);
  LDA16(ABS, 0x1FE4);
  STA16(DP, 0x00);
  JMP(0x00B8F7, 0xB913, kRoutine00B913);
L_B8FA:  // 00:B8FA
  BLOCK(0xB8FA, 26);
  LDA16(ABS, 0x1FE6);
  CLC();
  ADC16(IMM, 0x00E8);
  STA16(DP, 0x02);
  LDA16(ABS, 0x1FE4);
  STA16(DP, 0x00);
  JMP(0x00B908, 0xB913, kRoutine00B913);
}

// Column step: the column writer with 16-bit registers, P kept.
uint32_t body_00_B90B_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B90B
  BLOCK(0xB90B, 12);
  PHP();
  REP(0x30);
  JSR(0x00B90E, 0xB91B, kRoutine00B91B);
  // 00:B911
  BLOCK(0xB911, 10);
  PLP();
  RTS(0x00B912);
}

// Row step: the row writer with 16-bit registers, P kept.
uint32_t body_00_B913_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B913
  BLOCK(0xB913, 12);
  PHP();
  REP(0x30);
  JSR(0x00B916, 0xBA32, kRoutine00BA32);
  // 00:B919
  BLOCK(0xB919, 10);
  PLP();
  RTS(0x00B91A);
}

// ---- Column writer ---------------------------------------------------------------------

// The 16 blocks of one block column from the block row of y down, as two column
// entries (left and right tile column) of the tilemap upload buffer.
uint32_t body_00_B91B_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B91B
  BLOCK(0xB91B, 6);
  JSR(0x00B91B, 0xBC60, kRoutine00BC60);
  // 00:B91E
  BLOCK(0xB91E, 137);
  LDA16(DP, 0x10);
  AND16(IMM, 0xFC1F);
  SEP(0x20);
  REP(0x10);
  LDX16(ABS, 0x00A6);
  STA8(LONGX, 0x7EF001);
  INC_A8();
  STA8(LONGX, 0x7EF045);
  XBA();
  STA8(LONGX, 0x7EF002);
  STA8(LONGX, 0x7EF046);
  LDA8(IMM, 0x81);
  STA8(LONGX, 0x7EF000);
  STA8(LONGX, 0x7EF044);
  LDA8(IMM, 0x40);
  STA8(LONGX, 0x7EF003);
  STA8(LONGX, 0x7EF047);
  INX16();
  INX16();
  INX16();
  INX16();
  REP(0x30);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  PHA16();
  STA16(DP, 0x0E);
  TXA16();
  CLC();
  ADC16(DP, 0x0E);
  TAX16();
  PLA16();
  LSR_A16();
  LSR_A16();
  STA16(DP, 0x04);
  LDA16(IMM, 0x0010);
  STA16(DP, 0x06);
  SEC();
  SBC16(DP, 0x04);
  STA16(DP, 0x04);
L_B974:  // 00:B974
  BLOCK(0xB974, 82);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  LDA8(DPIND, 0x14);
  REP(0x20);
  AND16(IMM, 0x00FF);
  XBA();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEC);
  STA16(DP, 0x0E);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  ASL_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x18);
L_B9A2:  // 00:B9A2
  BLOCK(0xB9A2, 191);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x18);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEE);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(LONG, 0x001FF0);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF000);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF044);
  INX16();
  INX16();
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF000);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF044);
  INX16();
  INX16();
  LDA16(DP, 0x18);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DP, 0x18);
  DEC16(DP, 0x06);
  BEQ(L_BA23);
  // 00:B9F8
  BLOCK(0xB9F8, 9);
  DEC16(DP, 0x04);
  BNE(L_B9A2);
  // 00:B9FC
  BLOCK(0xB9FC, 58);
  TXA16();
  SEC();
  SBC16(IMM, 0x0040);
  TAX16();
  LDA16(DP, 0x14);
  SEC();
  SBC16(ABS, 0x1FF1);
  CLC();
  ADC16(IMM, 0x0020);
  AND16(IMM, 0x03FF);
  CLC();
  ADC16(ABS, 0x1FF1);
  STA16(DP, 0x14);
  LDA16(DP, 0x02);
  AND16(IMM, 0xFF00);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x02);
  JMP_LOCAL(L_B974);
L_BA23:  // 00:BA23
  BLOCK(0xBA23, 27);
  REP(0x20);
  LDA16(ABS, 0x00A6);
  CLC();
  ADC16(IMM, 0x0088);
  STA16(ABS, 0x00A6);
  REP(0x20);
  RTS(0x00BA31);
}

// ---- Row writer --------------------------------------------------------------------------

// 18 blocks from the block of x rightwards, one pair of row entries (top and bottom
// tile row) per stretch of blocks inside one screen.
uint32_t body_00_BA32_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BA32
  BLOCK(0xBA32, 6);
  JSR(0x00BA32, 0xBC60, kRoutine00BC60);
  // 00:BA35
  BLOCK(0xBA35, 95);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(DP, 0x04);
  LDA16(IMM, 0x0010);
  SEC();
  SBC16(DP, 0x04);
  STA16(DP, 0x04);
  LDA16(IMM, 0x0012);
  SEC();
  SBC16(DP, 0x04);
  STA16(DP, 0x06);
  LDA16(ABS, 0x00A6);
  AND16(IMM, 0x07FF);
  CLC();
  ADC16(IMM, 0xF000);
  STA16(DP, 0x20);
  LDA16(DP, 0x04);
  ASL_A16();
  ASL_A16();
  ADC16(IMM, 0x0004);
  ADC16(DP, 0x20);
  STA16(DP, 0x24);
  LDA16(IMM, 0x007E);
  STA16(DP, 0x22);
  STA16(DP, 0x26);
  SEP(0x30);
  goto L_BA70;
L_BA6E:  // 00:BA6E
  BLOCK(0xBA6E, 3);
  SEP(0x30);
L_BA70:  // 00:BA70
  BLOCK(0xBA70, 154);
  LDY8(IMM, 0x00);
  LDA8(IMM, 0x80);
  STA8(DPINDLY, 0x20);
  STA8(DPINDLY, 0x24);
  INY8();
  REP(0x20);
  LDA16(DP, 0x10);
  STA16(DPINDLY, 0x20);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DPINDLY, 0x24);
  INY8();
  INY8();
  SEP(0x20);
  LDA8(DP, 0x04);
  ASL_A8();
  ASL_A8();
  STA8(DPINDLY, 0x20);
  STA8(DPINDLY, 0x24);
  INY8();
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  LDA8(DPIND, 0x14);
  REP(0x20);
  AND16(IMM, 0x00FF);
  XBA();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEC);
  STA16(DP, 0x0E);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  ASL_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x18);
L_BAC0:  // 00:BAC0
  BLOCK(0xBAC0, 204);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x18);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEE);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(LONG, 0x001FF0);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(DPINDLY, 0x20);
  INY8();
  INY8();
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(DPINDLY, 0x20);
  DEY8();
  DEY8();
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(DPINDLY, 0x24);
  INY8();
  INY8();
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(DPINDLY, 0x24);
  INY8();
  INY8();
  INC16(DP, 0x18);
  INC16(DP, 0x18);
  DEC16(DP, 0x04);
  BNE(L_BAC0);
  // 00:BB0E
  BLOCK(0xBB0E, 6);
  LDA16(DP, 0x06);
  BEQ(L_BB60);
  // 00:BB12
  BLOCK(0xBB12, 21);
  TYA16();
  CLC();
  ADC16(DP, 0x24);
  STA16(DP, 0x20);
  LDA16(DP, 0x06);
  CMP16(IMM, 0x0010);
  BCC(L_BB2C);
  // 00:BB1F
  BLOCK(0xBB1F, 19);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(DP, 0x06);
  LDA16(IMM, 0x0010);
  STA16(DP, 0x04);
  BRA(L_BB30);
L_BB2C:  // 00:BB2C
  BLOCK(0xBB2C, 8);
  STA16(DP, 0x04);
  STZ16(DP, 0x06);
L_BB30:  // 00:BB30
  BLOCK(0xBB30, 75);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(IMM, 0x0004);
  ADC16(DP, 0x20);
  STA16(DP, 0x24);
  LDA16(DP, 0x14);
  INC_A16();
  AND16(IMM, 0x001F);
  STA16(DP, 0x0E);
  LDA16(DP, 0x14);
  AND16(IMM, 0xFFE0);
  ORA16(DP, 0x0E);
  STA16(DP, 0x14);
  LDA16(DP, 0x00);
  ORA16(IMM, 0x00FF);
  INC_A16();
  STA16(DP, 0x00);
  LDA16(DP, 0x10);
  EOR16(IMM, 0x0400);
  AND16(IMM, 0xFFE0);
  STA16(DP, 0x10);
  JMP_LOCAL(L_BA6E);
L_BB60:  // 00:BB60
  BLOCK(0xBB60, 24);
  TYA16();
  CLC();
  ADC16(DP, 0x24);
  SEC();
  SBC16(IMM, 0xF000);
  STA16(ABS, 0x00A6);
  RTS(0x00BB6B);
}

// ---- Single-block writer -----------------------------------------------------------------

uint32_t body_00_BB6C_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BB6C
  BLOCK(0xBB6C, 6);
  JSR(0x00BB6C, 0xBB70, kRoutine00BB70);
  // 00:BB6F
  BLOCK(0xBB6F, 6);
  RTL(0x00BB6F);
}

// The camera layer's block at the pixel position in $0000/$0002, when it lies in the
// window around the view: two row entries of two tile words each.
uint32_t body_00_BB70_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BB70
  BLOCK(0xBB70, 24);
  PHB();
  PHD();
  PHP();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x00BB79, 0xBC9E, kRoutine00BC9E);
  // 00:BB7C
  BLOCK(0xBB7C, 18);
  LDA16(DP, 0x00);
  SEC();
  SBC16(ABS, 0x1FE4);
  CLC();
  ADC16(IMM, 0x0010);
  BPL(L_BB8B);
  // 00:BB88
  BLOCK(0xBB88, 3);
  JMP_LOCAL(L_BC5C);
L_BB8B:  // 00:BB8B
  BLOCK(0xBB8B, 5);
  CMP16(IMM, 0x0120);
  BMI(L_BB93);
  // 00:BB90
  BLOCK(0xBB90, 3);
  JMP_LOCAL(L_BC5C);
L_BB93:  // 00:BB93
  BLOCK(0xBB93, 18);
  LDA16(DP, 0x02);
  SEC();
  SBC16(ABS, 0x1FE6);
  CLC();
  ADC16(IMM, 0x0010);
  BPL(L_BBA2);
  // 00:BB9F
  BLOCK(0xBB9F, 3);
  JMP_LOCAL(L_BC5C);
L_BBA2:  // 00:BBA2
  BLOCK(0xBBA2, 5);
  CMP16(IMM, 0x0100);
  BMI(L_BBAA);
  // 00:BBA7
  BLOCK(0xBBA7, 3);
  JMP_LOCAL(L_BC5C);
L_BBAA:  // 00:BBAA
  BLOCK(0xBBAA, 6);
  JSR(0x00BBAA, 0xBC60, kRoutine00BC60);
  // 00:BBAD
  BLOCK(0xBBAD, 328);
  SEP(0x20);
  REP(0x10);
  LDX16(ABS, 0x00A6);
  LDA8(IMM, 0x80);
  STA8(LONGX, 0x7EF000);
  STA8(LONGX, 0x7EF008);
  INX16();
  REP(0x20);
  LDA16(DP, 0x10);
  STA16(LONGX, 0x7EF000);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(LONGX, 0x7EF008);
  INX16();
  INX16();
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(LONGX, 0x7EF000);
  STA8(LONGX, 0x7EF008);
  INX16();
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  LDA8(DPIND, 0x14);
  REP(0x20);
  AND16(IMM, 0x00FF);
  XBA();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEC);
  STA16(DP, 0x0E);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  ASL_A16();
  CLC();
  ADC16(DP, 0x0E);
  STA16(DP, 0x18);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x18);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(LONG, 0x001FEE);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(LONG, 0x001FF0);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF000);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF002);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF008);
  LDA16(DPIND, 0x1C);
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  STA16(LONGX, 0x7EF00A);
  LDA16(ABS, 0x00A6);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x00A6);
L_BC5C:  // 00:BC5C
  BLOCK(0xBC5C, 19);
  PLP();
  PLD();
  PLB();
  RTS(0x00BC5F);
}

// ---- Parameter block and map geometry --------------------------------------------------

// Pixel position in DP $00/$02 to the block's tilemap address (DP $10) and the
// screen's byte in the screen map (DP $14).
uint32_t body_00_BC60_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BC60
  BLOCK(0xBC60, 112);
  LDA16(DP, 0x00);
  AND16(IMM, 0x0100);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x1FE2);
  STA16(DP, 0x10);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  ASL_A16();
  AND16(IMM, 0x01E0);
  ASL_A16();
  CLC();
  ADC16(DP, 0x0E);
  ADC16(DP, 0x10);
  STA16(DP, 0x10);
  LDA16(DP, 0x00);
  XBA();
  AND16(IMM, 0x001F);
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  AND16(IMM, 0x1F00);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x0E);
  ADC16(ABS, 0x1FF1);
  STA16(DP, 0x14);
  RTS(0x00BC9D);
}

// The parameter block for the camera layer.
uint32_t body_00_BC9E_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BC9E
  BLOCK(0xBC9E, 90);
  LDA16(IMM, 0x5000);
  STA16(ABS, 0x1FE2);
  LDA16(ABS, 0x1E5D);
  STA16(ABS, 0x1FE4);
  LDA16(ABS, 0x1E60);
  STA16(ABS, 0x1FE6);
  LDA16(ABS, 0x1E7A);
  STA16(ABS, 0x1FE8);
  LDA16(ABS, 0x1E7C);
  STA16(ABS, 0x1FEA);
  LDA16(IMM, 0xE800);
  STA16(ABS, 0x1FF1);
  LDA16(IMM, 0x2800);
  STA16(ABS, 0x1FEC);
  LDA16(ABS, 0x09C5);
  STA16(ABS, 0x1FEE);
  LDA16(ABS, 0x09C6);
  STA16(ABS, 0x1FEF);
  RTS(0x00BCD4);
}

// The parameter block for the second layer.
uint32_t body_00_BCD5_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BCD5
  BLOCK(0xBCD5, 90);
  LDA16(IMM, 0x5800);
  STA16(ABS, 0x1FE2);
  LDA16(ABS, 0x1E9D);
  STA16(ABS, 0x1FE4);
  LDA16(ABS, 0x1EA0);
  STA16(ABS, 0x1FE6);
  LDA16(ABS, 0x1EBA);
  STA16(ABS, 0x1FE8);
  LDA16(ABS, 0x1EBC);
  STA16(ABS, 0x1FEA);
  LDA16(IMM, 0xEC00);
  STA16(ABS, 0x1FF1);
  LDA16(IMM, 0xA600);
  STA16(ABS, 0x1FEC);
  LDA16(ABS, 0x09C8);
  STA16(ABS, 0x1FEE);
  LDA16(ABS, 0x09C9);
  STA16(ABS, 0x1FEF);
  RTS(0x00BD0B);
}

// ---- Stage layout set-up and decoder ------------------------------------------------------

// Both screen maps cleared, then both layers built from the stage layout tables of
// the layout index.
uint32_t body_00_BD0C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BD0C
  BLOCK(0xBD0C, 12);
  PHP();
  SEP(0x30);
  JSR(0x00BD0F, 0xBE81, kRoutine00BE81);
  // 00:BD12
  BLOCK(0xBD12, 6);
  JSR(0x00BD12, 0xBE98, kRoutine00BE98);
  // 00:BD15
  BLOCK(0xBD15, 106);
  REP(0x20);
  STZ16(DP, 0xD6);
  LDA16(ABSX, 0x89B3);
  STA16(DP, 0x10);
  LDA16(ABSX, 0x89B5);
  STA16(DP, 0x12);
  LDA16(ABSX, 0x8A22);
  STA16(DP, 0x18);
  LDA16(ABSX, 0x8A24);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0x8A91);
  STA16(DP, 0x20);
  LDA16(ABSX, 0x8A93);
  STA16(DP, 0x22);
  LDA16(ABSX, 0x8B00);
  STA16(ABS, 0x09C5);
  LDA16(ABSX, 0x8B6F);
  STA16(ABS, 0x09C2);
  SEP(0x20);
  LDA8(ABSX, 0x8B02);
  STA8(ABS, 0x09C7);
  LDA8(ABSX, 0x8B71);
  STA8(ABS, 0x09C4);
  JSR(0x00BD51, 0xBD90, kRoutine00BD90);
  // 00:BD54
  BLOCK(0xBD54, 9);
  SEP(0x30);
  JSR(0x00BD56, 0xBE98, kRoutine00BE98);
  // 00:BD59
  BLOCK(0xBD59, 98);
  REP(0x20);
  INC16(DP, 0xD6);
  INC16(DP, 0xD6);
  LDA16(ABSX, 0x8BDE);
  STA16(DP, 0x10);
  LDA16(ABSX, 0x8BE0);
  STA16(DP, 0x12);
  LDA16(ABSX, 0x8C4D);
  STA16(DP, 0x18);
  LDA16(ABSX, 0x8C4F);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0x8CBC);
  STA16(DP, 0x20);
  LDA16(ABSX, 0x8CBE);
  STA16(DP, 0x22);
  LDA16(ABSX, 0x8D2B);
  STA16(ABS, 0x09C8);
  SEP(0x20);
  LDA8(ABSX, 0x8D2D);
  STA8(ABS, 0x09CA);
  JSR(0x00BD8B, 0xBD90, kRoutine00BD90);
  // 00:BD8E
  BLOCK(0xBD8E, 10);
  PLP();
  RTS(0x00BD8F);
}

// Layer builder: the decoded grid into the screen map, the screens' quads into the
// block map.
uint32_t body_00_BD90_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BD90
  BLOCK(0xBD90, 9);
  REP(0x10);
  JSR(0x00BD92, 0xBE3B, kRoutine00BE3B);
  // 00:BD95
  BLOCK(0xBD95, 53);
  LDY16(IMM, 0x0000);
  LDA8(DPINDLY, 0x10);
  STA8(DP, 0x00);
  INY16();
  LDA8(DPINDLY, 0x10);
  STA8(DP, 0x01);
  INY16();
  INY16();
  LDA8(IMM, 0x00);
  XBA();
  LDA8(DP, 0xD6);
  TAX16();
  LDA8(ABSX, 0x89AB);
  STA8(DP, 0x04);
  LDA8(ABSX, 0x89AC);
  STA8(DP, 0x05);
L_BDB3:  // 00:BDB3
  BLOCK(0xBDB3, 10);
  LDX16(DP, 0x04);
  LDA8(DP, 0x00);
  STA8(DP, 0x02);
L_BDB9:  // 00:BDB9
  BLOCK(0xBDB9, 22);
  LDA8(DPINDLY, 0x10);
  STA8(LONGX, 0x7EE800);
  INY16();
  INX16();
  DEC8(DP, 0x02);
  BNE(L_BDB9);
  // 00:BDC5
  BLOCK(0xBDC5, 25);
  LDA8(DP, 0x04);
  CLC();
  ADC8(IMM, 0x20);
  STA8(DP, 0x04);
  LDA8(DP, 0x05);
  ADC8(IMM, 0x00);
  STA8(DP, 0x05);
  DEC8(DP, 0x01);
  BNE(L_BDB3);
  // 00:BDD6
  BLOCK(0xBDD6, 37);
  REP(0x30);
  LDY16(IMM, 0x0002);
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x00);
  LDA16(DP, 0xD6);
  TAX16();
  LDA16(ABSX, 0x89AF);
  TAX16();
  LDY16(IMM, 0x0000);
L_BDEC:  // 00:BDEC
  BLOCK(0xBDEC, 11);
  PHY16();
  LDA16(IMM, 0x0008);
  STA16(DP, 0x02);
L_BDF2:  // 00:BDF2
  BLOCK(0xBDF2, 7);
  LDA16(IMM, 0x0008);
  STA16(DP, 0x04);
L_BDF7:  // 00:BDF7
  BLOCK(0xBDF7, 109);
  PHY16();
  LDA16(DPINDLY, 0x18);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAY16();
  LDA16(DPINDLY, 0x20);
  STA16(LONGX, 0x7E2800);
  INY16();
  INY16();
  LDA16(DPINDLY, 0x20);
  STA16(LONGX, 0x7E2802);
  INY16();
  INY16();
  LDA16(DPINDLY, 0x20);
  STA16(LONGX, 0x7E2820);
  INY16();
  INY16();
  LDA16(DPINDLY, 0x20);
  STA16(LONGX, 0x7E2822);
  PLY16();
  INY16();
  INY16();
  INX16();
  INX16();
  INX16();
  INX16();
  DEC16(DP, 0x04);
  BNE(L_BDF7);
  // 00:BE27
  BLOCK(0xBE27, 18);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  DEC16(DP, 0x02);
  BNE(L_BDF2);
  // 00:BE31
  BLOCK(0xBE31, 19);
  PLA16();
  ADC16(IMM, 0x0080);
  TAY16();
  DEC16(DP, 0x00);
  BNE(L_BDEC);
  // 00:BE3A
  BLOCK(0xBE3A, 6);
  RTS(0x00BE3A);
}

// Run-length decoder: the layout stream at [$10] expanded to $7E:F000; [$10] then
// points at the decoded copy.
uint32_t body_00_BE3B_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BE3B
  BLOCK(0xBE3B, 44);
  LDX16(IMM, 0x0000);
  TXY16();
  LDA8(DPINDLY, 0x10);
  STA8(LONG, 0x7EF000);
  INY16();
  LDA8(DPINDLY, 0x10);
  STA8(LONG, 0x7EF001);
  INY16();
  LDA8(DPINDLY, 0x10);
  STA8(LONG, 0x7EF002);
  INY16();
L_BE54:  // 00:BE54
  BLOCK(0xBE54, 10);
  LDA8(DPINDLY, 0x10);
  CMP8(IMM, 0xFF);
  BEQ(L_BE74);
  // 00:BE5A
  BLOCK(0xBE5A, 18);
  STA8(DP, 0x01);
  AND8(IMM, 0x7F);
  STA8(DP, 0x00);
  INY16();
  LDA8(DPINDLY, 0x10);
  INY16();
L_BE64:  // 00:BE64
  BLOCK(0xBE64, 10);
  STA8(LONGX, 0x7EF003);
  BIT8(DP, 0x01);
  BMI(L_BE6D);
  // 00:BE6C
  BLOCK(0xBE6C, 2);
  INC_A8();
L_BE6D:  // 00:BE6D
  BLOCK(0xBE6D, 9);
  INX16();
  DEC8(DP, 0x00);
  BNE(L_BE64);
  // 00:BE72
  BLOCK(0xBE72, 3);
  BRA(L_BE54);
L_BE74:  // 00:BE74
  BLOCK(0xBE74, 21);
  LDA8(IMM, 0x00);
  STA8(DP, 0x10);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x11);
  LDA8(IMM, 0x7E);
  STA8(DP, 0x12);
  RTS(0x00BE80);
}

// Both screen maps ($7E:E800-$7E:EFFF) cleared.
uint32_t body_00_BE81_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BE81
  BLOCK(0xBE81, 9);
  REP(0x30);
  LDA16(IMM, 0x0000);
  LDX16(IMM, 0x03FE);
L_BE89:  // 00:BE89
  BLOCK(0xBE89, 18);
  STA16(LONGX, 0x7EE800);
  STA16(LONGX, 0x7EEC00);
  DEX16();
  DEX16();
  BPL(L_BE89);
  // 00:BE95
  BLOCK(0xBE95, 9);
  SEP(0x30);
  RTS(0x00BE97);
}

// Layout index from $1FAE (with its three substitutions); X = 3 x the index.
uint32_t body_00_BE98_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BE98
  BLOCK(0xBE98, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x03);
  BEQ(L_BEB2);
  // 00:BE9F
  BLOCK(0xBE9F, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_BEBD);
  // 00:BEA3
  BLOCK(0xBEA3, 4);
  CMP8(IMM, 0x02);
  BNE(L_BEC4);
  // 00:BEA7
  BLOCK(0xBEA7, 6);
  BIT8(ABS, 0x1FC0);
  BVC(L_BEC1);
  // 00:BEAC
  BLOCK(0xBEAC, 5);
  LDA8(IMM, 0x0E);
  BRA(L_BEC4);
L_BEB2:  // 00:BEB2
  BLOCK(0xBEB2, 6);
  BIT8(ABS, 0x1FBE);
  BVC(L_BEC1);
  // 00:BEB7
  BLOCK(0xBEB7, 5);
  LDA8(IMM, 0x0F);
  BRA(L_BEC4);
L_BEBD:  // 00:BEBD
  BLOCK(0xBEBD, 5);
  LDA8(IMM, 0x10);
  BRA(L_BEC4);
L_BEC1:  // 00:BEC1
  BLOCK(0xBEC1, 4);
  LDA8(ABS, 0x1FAE);
L_BEC4:  // 00:BEC4
  BLOCK(0xBEC4, 20);
  STA8(ABS, 0x0000);
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAX8();
  RTS(0x00BECD);
}

// ---- Timed sequence steps of a record ------------------------------------------------------

// Brightness ramp from half the count; at $20 the band heights, two records of type
// $69 and phase 4.
uint32_t body_00_BFAD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BFAD
  BLOCK(0xBFAD, 7);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x20);
  BCS(L_BFBA);
  // 00:BFB3
  BLOCK(0xBFB3, 17);
  LSR_A8();
  STA8(ABS, 0x00B4);
  INC8(DP, 0x35);
  RTS(0x00BFB9);
L_BFBA:  // 00:BFBA
  BLOCK(0xBFBA, 33);
  LDA8(IMM, 0x18);
  STA8(DP, 0x35);
  LDA8(IMM, 0x6F);
  STA8(DP, 0x29);
  STZ8(DP, 0x2A);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x05);
  STA8(ABS, 0x0001);
  JSL_AT(0x00BFCE, 0x018129);
  // 00:BFD2
  BLOCK(0xBFD2, 12);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00D3);
  RTS(0x00BFD7);
}

// Countdown: four records of type $69 at 4; at 0 descriptor record 0 from ROM, the
// band list, $60 and phase 6.
uint32_t body_00_BFD8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:BFD8
  BLOCK(0xBFD8, 7);
  DEC8(DP, 0x35);
  BEQ(L_BFF1);
  // 00:BFDC
  BLOCK(0xBFDC, 7);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x04);
  BNE(L_BFF0);
  // 00:BFE2
  BLOCK(0xBFE2, 20);
  LDA8(IMM, 0x05);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x0001);
  JSL_AT(0x00BFEC, 0x018129);
L_BFF0:  // 00:BFF0
  BLOCK(0xBFF0, 6);
  RTS(0x00BFF0);
L_BFF1:  // 00:BFF1
  BLOCK(0xBFF1, 37);
  PHB();
  REP(0x30);
  LDX16(IMM, 0x9B6A);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x0006);
  MVN(0xBFFD, 0x06, 0x00);
  SEP(0x30);
  PLB();
  JSL_AT(0x00C003, 0x0180B8);
  // 00:C007
  BLOCK(0xC007, 17);
  LDA8(IMM, 0x60);
  STA8(DP, 0x35);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x00D3);
  RTS(0x00C010);
}
