// Translated routines of $04:D800-$04:DFFF, the second part of the shared object library:
// the stage-index test, the defeat mark and the sound upload start, the transfer-list rows
// and the block copy to bank $7F, the colour row save and fade, the forced blank and the NMI
// switches, and the player's small motion steps with their may-move test. Routines whose
// block addresses are not known run without a yield inside.
#include "game/bank04_part0b.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-crossing
// cycle; block moves test the deadline before every byte.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Small state helpers ----

// Stage index test: A = $1FAE compared with 12, the result in the flags.
uint32_t body_04_D8CF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D8CF
  BLOCK(0xD8CF, 12);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  RTL(0x04D8D4);
}

// Defeat mark: +$30 = 1 when the player has no hit points left.
uint32_t body_04_D8D5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D8D5
  BLOCK(0xD8D5, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BNE(L_D8E0);
  // 04:D8DC
  BLOCK(0xD8DC, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
L_D8E0:  // 04:D8E0
  BLOCK(0xD8E0, 6);
  RTL(0x04D8E0);
}

// Sound upload with the number at $8917, then $1FB5 = $01 and $1F36 = $80.
uint32_t body_04_D8E1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D8E1
  BLOCK(0xD8E1, 12);
  LDA8(ABS, 0x8917);
  JSL_AT(0x04D8E4, 0x0084BC);
  // 04:D8E8
  BLOCK(0xD8E8, 18);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1FB5);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1F36);
  RTL(0x04D8F2);
}

// ---- Table-driven transfers ----

// Transfer-list entries from the row at $B4CB + X: one per piece, destinations $7000 up
// by $0100, sources the row's address up by its step.
uint32_t body_04_D8F3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D8F3
  BLOCK(0xD8F3, 106);
  LDA8(ABSX, 0xB4D1);
  STA8(ABS, 0x0006);
  LDA8(ABSX, 0xB4D2);
  STA8(ABS, 0x0007);
  LDY8(ABS, 0x00A4);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x70);
  STA8(ABS, 0x0001);
  LDA8(ABSX, 0xB4CB);
  STA8(ABS, 0x0002);
  LDA8(ABSX, 0xB4CC);
  STA8(ABS, 0x0010);
  LDA8(ABSX, 0xB4CD);
  STA8(ABS, 0x0011);
  LDA8(ABSX, 0xB4CE);
  STA8(ABS, 0x0012);
  LDA8(ABSX, 0xB4CF);
  STA8(ABS, 0x0004);
  LDA8(ABSX, 0xB4D0);
  STA8(ABS, 0x0005);
  REP(0x20);
  LDA16(ABS, 0x0004);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(ABS, 0x0008);
  SEP(0x20);
L_D93F:  // 04:D93F
  BLOCK(0xD93F, 115);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0500);
  LDA8(ABS, 0x0010);
  STA8(ABSY, 0x0505);
  LDA8(ABS, 0x0011);
  STA8(ABSY, 0x0506);
  LDA8(ABS, 0x0012);
  STA8(ABSY, 0x0507);
  LDA8(ABS, 0x1F38);
  CLC();
  ADC8(ABS, 0x0008);
  STA8(ABS, 0x1F38);
  REP(0x20);
  LDA16(ABS, 0x0000);
  STA16(ABSY, 0x0501);
  LDA16(ABS, 0x0004);
  STA16(ABSY, 0x0503);
  LDA16(ABS, 0x0010);
  CLC();
  ADC16(ABS, 0x0006);
  STA16(ABS, 0x0010);
  SEP(0x20);
  INC8(ABS, 0x0001);
  TYA8();
  CLC();
  ADC8(IMM, 0x08);
  TAY8();
  DEC8(ABS, 0x0002);
  BNE(L_D93F);
  // 04:D987
  BLOCK(0xD987, 10);
  STY8(ABS, 0x00A4);
  RTL(0x04D98A);
}

// Block copy from bank $00 to bank $7F by the row at $B4D3 + 8 x A; DB kept.
uint32_t body_04_D98B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D98B (one block with the move at 04:D9A0)
  BLOCK(0xD98B, 64);
  PHB();
  REP(0x30);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xB4D3);
  PHA16();
  LDY16(ABSX, 0xB4D5);
  LDA16(ABSX, 0xB4D7);
  PLX16();
  MVN(0xD9A0, 0x00, 0x7F);
  SEP(0x30);
  PLB();
  RTL(0x04D9A6);
}

// ---- Colour row save and fade ----

// Saves Y bytes of colours from row A of the colour buffer to $0880.
uint32_t body_04_D9A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D9A7
  BLOCK(0xD9A7, 31);
  REP(0x30);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAX16();
  STA16(ABS, 0x08C0);
  STY16(ABS, 0x0000);
  LDY16(IMM, 0x0000);
L_D9BB:  // 04:D9BB
  BLOCK(0xD9BB, 27);
  LDA16(LONGX, 0x000300);
  STA16(ABSY, 0x0880);
  INX16();
  INX16();
  INY16();
  INY16();
  CPY16(ABS, 0x0000);
  BNE(L_D9BB);
  // 04:D9CB
  BLOCK(0xD9CB, 9);
  SEP(0x30);
  RTL(0x04D9CD);
}

// Writes the saved colours back darkened by level A, Y bytes; raises the upload flag.
uint32_t body_04_D9CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D9CE
  BLOCK(0xD9CE, 24);
  REP(0x30);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x08C2);
  STY16(ABS, 0x0002);
  LDX16(ABS, 0x08C0);
  LDY16(IMM, 0x0000);
L_D9DF:  // 04:D9DF
  BLOCK(0xD9DF, 12);
  LDA16(ABSY, 0x0880);
  JSR(0x04D9E2, 0xD9F8, kRoutine04D9F8);
  // 04:D9E5
  BLOCK(0xD9E5, 21);
  STA16(LONGX, 0x000300);
  INX16();
  INX16();
  INY16();
  INY16();
  CPY16(ABS, 0x0002);
  BNE(L_D9DF);
  // 04:D9F2
  BLOCK(0xD9F2, 15);
  SEP(0x30);
  INC8(ABS, 0x00A1);
  RTL(0x04D9F7);
}

// One colour darkened by the level $08C2: each channel lowered, stopping at 0.
uint32_t body_04_D9F8_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D9F8
  BLOCK(0xD9F8, 32);
  STA16(ABS, 0x08C4);
  LDA16(ABS, 0x08C2);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x08C4);
  AND16(IMM, 0x001F);
  SEC();
  SBC16(ABS, 0x0000);
  BPL(L_DA10);
  // 04:DA0D
  BLOCK(0xDA0D, 3);
  LDA16(IMM, 0x0000);
L_DA10:  // 04:DA10
  BLOCK(0xDA10, 11);
  STA16(ABS, 0x08C6);
  JSR(0x04DA13, 0xDA41, kRoutine04DA41);
  // 04:DA16
  BLOCK(0xDA16, 17);
  LDA16(ABS, 0x08C4);
  AND16(IMM, 0x03E0);
  SEC();
  SBC16(ABS, 0x0000);
  BPL(L_DA25);
  // 04:DA22
  BLOCK(0xDA22, 3);
  LDA16(IMM, 0x0000);
L_DA25:  // 04:DA25
  BLOCK(0xDA25, 16);
  ORA16(ABS, 0x08C6);
  STA16(ABS, 0x08C6);
  JSR(0x04DA2B, 0xDA41, kRoutine04DA41);
  // 04:DA2E
  BLOCK(0xDA2E, 17);
  LDA16(ABS, 0x08C4);
  AND16(IMM, 0x7C00);
  SEC();
  SBC16(ABS, 0x0000);
  BPL(L_DA3D);
  // 04:DA3A
  BLOCK(0xDA3A, 3);
  LDA16(IMM, 0x0000);
L_DA3D:  // 04:DA3D
  BLOCK(0xDA3D, 11);
  ORA16(ABS, 0x08C6);
  RTS(0x04DA40);
}

// Word $0000 times 32.
uint32_t body_04_DA41_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DA41
  BLOCK(0xDA41, 46);
  ASL16(ABS, 0x0000);
  ASL16(ABS, 0x0000);
  ASL16(ABS, 0x0000);
  ASL16(ABS, 0x0000);
  ASL16(ABS, 0x0000);
  RTS(0x04DA50);
}

// ---- Screen blanking and NMI switches ----

// Forced blank through the shadow $00B4, after clearing a pending NMI flag.
uint32_t body_04_DA51_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DA51
  BLOCK(0xDA51, 6);
  LDA8(ABS, 0x4210);
  BPL(L_DA59);
  // 04:DA56
  BLOCK(0xDA56, 4);
  LDA8(ABS, 0x4210);
L_DA59:  // 04:DA59
  BLOCK(0xDA59, 20);
  LDA8(ABS, 0x00B4);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x2100);
  STA8(ABS, 0x00B4);
  RTL(0x04DA6A);
}

// NMI on, the other enables as the shadow $00C3 holds them.
uint32_t body_04_DA6B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DA6B
  BLOCK(0xDA6B, 16);
  LDA8(ABS, 0x00C3);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x4200);
  RTL(0x04DA73);
}

// NMI and timer interrupts off, the automatic joypad read as in $00C3.
uint32_t body_04_DA74_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DA74
  BLOCK(0xDA74, 16);
  LDA8(ABS, 0x00C3);
  AND8(IMM, 0x01);
  STA8(ABS, 0x4200);
  RTL(0x04DA7C);
}

// ---- Player motion steps ----

// Horizontal step A (1/256 pixel) of the player when it may move and has speed; carry
// clear when applied.
uint32_t body_04_DB6F_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DB6F
  BLOCK(0xDB6F, 20);
  PHP();
  REP(0x20);
  STA16(ABS, 0x0000);
  SEP(0x20);
  JSR(0x04DB79, 0xDC23, kRoutine04DC23);
  // 04:DB7A
  BLOCK(0xDB7A, 2);
  BEQ(L_DBA3);
  // 04:DB7C
  BLOCK(0xDB7C, 15);
  REP(0x20);
  LDA16(ABS, 0x09F2);
  ORA16(ABS, 0x09F4);
  BEQ(L_DBA3);
  // 04:DB86
  BLOCK(0xDB86, 28);
  CLC();
  LDA16(ABS, 0x09DC);
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x09DC);
  SEP(0x20);
  LDA8(IMM, 0x00);
  BIT8(ABS, 0x0001);
  BPL(L_DB9A);
  // 04:DB99
  BLOCK(0xDB99, 2);
  DEC_A8();
L_DB9A:  // 04:DB9A
  BLOCK(0xDB9A, 20);
  ADC8(ABS, 0x09DE);
  STA8(ABS, 0x09DE);
  PLP();
  CLC();
  RTL(0x04DBA2);
L_DBA3:  // 04:DBA3
  BLOCK(0xDBA3, 12);
  PLP();
  SEC();
  RTL(0x04DBA5);
}

// ---- Stage, task and fixed-record helpers ----

// $1FD2 = $10 + 2 x the number of set bits of $1FD4.
uint32_t body_04_DBA6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DBA6
  BLOCK(0xDBA6, 16);
  PHP();
  SEP(0x30);
  STZ8(ABS, 0x0000);
  LDA8(ABS, 0x1FD4);
  LDX8(IMM, 0x08);
L_DBB1:  // 04:DBB1
  BLOCK(0xDBB1, 4);
  ROL_A8();
  BCC(L_DBB7);
  // 04:DBB4
  BLOCK(0xDBB4, 6);
  INC8(ABS, 0x0000);
L_DBB7:  // 04:DBB7
  BLOCK(0xDBB7, 4);
  DEX8();
  BNE(L_DBB1);
  // 04:DBBA
  BLOCK(0xDBBA, 24);
  LDA8(ABS, 0x0000);
  ASL_A8();
  CLC();
  ADC8(IMM, 0x10);
  STA8(ABS, 0x1FD2);
  PLP();
  RTL(0x04DBC5);
}

// ---- Player motion steps, continued ----

// Upward step of 32/256 pixel of the player when it may move and no ceiling bit is set;
// carry clear when applied.
uint32_t body_04_DBC6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DBC6
  BLOCK(0xDBC6, 16);
  PHP();
  REP(0x20);
  LDA16(ABS, 0x0A03);
  AND16(IMM, 0x0004);
  BNE(L_DBFE);
  // 04:DBD1
  BLOCK(0xDBD1, 17);
  LDA16(IMM, 0xFFE0);
  STA16(ABS, 0x0000);
  SEP(0x20);
  JSR(0x04DBDB, 0xDC23, kRoutine04DC23);
  // 04:DBDC
  BLOCK(0xDBDC, 2);
  BEQ(L_DBFE);
  // 04:DBDE
  BLOCK(0xDBDE, 8);
  LDA8(ABS, 0x0A03);
  AND8(IMM, 0x08);
  BNE(L_DBFE);
  // 04:DBE5
  BLOCK(0xDBE5, 45);
  REP(0x20);
  CLC();
  LDA16(ABS, 0x09DF);
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x09DF);
  SEP(0x20);
  LDA8(ABS, 0x09E1);
  ADC8(IMM, 0xFF);
  STA8(ABS, 0x09E1);
  PLP();
  CLC();
  RTL(0x04DBFD);
L_DBFE:  // 04:DBFE
  BLOCK(0xDBFE, 12);
  PLP();
  SEC();
  RTL(0x04DC00);
}

// May the player be moved: Z set when it has no hit points or its action forbids it.
uint32_t body_04_DC23_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DC23
  BLOCK(0xDC23, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_DC3F);
  // 04:DC2A
  BLOCK(0xDC2A, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x10);
  BEQ(L_DC3F);
  // 04:DC31
  BLOCK(0xDC31, 4);
  CMP8(IMM, 0x12);
  BEQ(L_DC3F);
  // 04:DC35
  BLOCK(0xDC35, 4);
  CMP8(IMM, 0x4A);
  BEQ(L_DC3F);
  // 04:DC39
  BLOCK(0xDC39, 4);
  CMP8(IMM, 0x4C);
  BEQ(L_DC3F);
  // 04:DC3D
  BLOCK(0xDC3D, 2);
  CMP8(IMM, 0x2C);
L_DC3F:  // 04:DC3F
  BLOCK(0xDC3F, 6);
  RTS(0x04DC3F);
}

// ---- Stage, task and fixed-record helpers, continued ----

// Stage task with colours: the task of slot 1 with the table byte for $1FAE, the window
// word and the colour list $0156; carry set when nothing was started.
uint32_t body_04_DC40_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DC40
  BLOCK(0xDC40, 16);
  PHP();
  SEP(0x30);
  LDA8(IMM, 0x10);
  TRB8(ABS, 0x1F5F);
  BNE(L_DC56);
  // 04:DC4A
  BLOCK(0xDC4A, 6);
  LDY8(ABS, 0x1FAE);
  BEQ(L_DC94);
  // 04:DC4F
  BLOCK(0xDC4F, 6);
  LDA8(ABS, 0x1F18);
  BNE(L_DC94);
  // 04:DC54
  BLOCK(0xDC54, 3);
  BRA(L_DC59);
L_DC56:  // 04:DC56
  BLOCK(0xDC56, 4);
  LDY8(ABS, 0x1FAE);
L_DC59:  // 04:DC59
  BLOCK(0xDC59, 10);
  LDA8(ABSY, 0x8934);
  STA8(ABS, 0x00F2);
  BEQ(L_DC94);
  // 04:DC61
  BLOCK(0xDC61, 30);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  PHD();
  PEA(0x0000);
  PLD();
  JSL_AT(0x04DC6E, 0x00B4FF);
  // 04:DC6F
  BLOCK(0xDC6F, 21);
  PLD();
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0001);
  BNE(L_DC82);
  // 04:DC7D
  BLOCK(0xDC7D, 6);
  LDA16(IMM, 0xFFF8);
  BRA(L_DC85);
L_DC82:  // 04:DC82
  BLOCK(0xDC82, 3);
  LDA16(IMM, 0x0000);
L_DC85:  // 04:DC85
  BLOCK(0xDC85, 19);
  STA16(ABS, 0x00BD);
  REP(0x10);
  LDY16(IMM, 0x0156);
  JSL_AT(0x04DC90, 0x01805B);
  // 04:DC91
  BLOCK(0xDC91, 12);
  PLP();
  CLC();
  RTL(0x04DC93);
L_DC94:  // 04:DC94
  BLOCK(0xDC94, 12);
  PLP();
  SEC();
  RTL(0x04DC96);
}

// The fixed object $0CC8 into its type-1 form in state A; 8-bit registers on return.
uint32_t body_04_DC97_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DC97
  BLOCK(0xDC97, 33);
  SEP(0x30);
  STA8(ABS, 0x0CC9);
  DEC8(ABS, 0x0CC8);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0CD2);
  STZ8(ABS, 0x0CCA);
  STZ8(ABS, 0x0CCB);
  RTL(0x04DCAA);
}

// Stage task without colours: the task of slot 1 when the table byte for $1FAE is not 0.
uint32_t body_04_DCAB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DCAB
  BLOCK(0xDCAB, 16);
  PHP();
  SEP(0x30);
  LDY8(ABS, 0x1FAE);
  LDA8(ABSY, 0x8943);
  BEQ(L_DCC3);
  // 04:DCB6
  BLOCK(0xDCB6, 26);
  STA8(ABS, 0x00F2);
  PHD();
  PEA(0x0000);
  PLD();
  JSL_AT(0x04DCC1, 0x00B4FF);
  // 04:DCC2
  BLOCK(0xDCC2, 5);
  PLD();
L_DCC3:  // 04:DCC3
  BLOCK(0xDCC3, 10);
  PLP();
  RTL(0x04DCC4);
}

// ---- Player transfer-list requests ----

// Descriptor $7E + $0A0B, then the appearance requests.
uint32_t body_04_DCC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DCC5
  BLOCK(0xDCC5, 6);
  LDA8(ABS, 0x0A0B);
  BEQ_TAIL(0x04DCC8, 0xDCE1, kRoutine04DCE1);
  // 04:DCCA
  BLOCK(0xDCCA, 14);
  CLC();
  ADC8(IMM, 0x7E);
  TAY8();
  JSL_AT(0x04DCD1, 0x00872F);
  // 04:DCD2
  BLOCK(0xDCD2, 3);
  BRA_TAIL(0x04DCD2, 0xDCE1, kRoutine04DCE1);
}

// Descriptor $3E + $0A0B, then the appearance requests.
uint32_t body_04_DCD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DCD4
  BLOCK(0xDCD4, 6);
  LDA8(ABS, 0x0A0B);
  BEQ_TAIL(0x04DCD7, 0xDCE1, kRoutine04DCE1);
  // 04:DCD9
  BLOCK(0xDCD9, 14);
  CLC();
  ADC8(IMM, 0x3E);
  TAY8();
  JSL_AT(0x04DCE0, 0x00872F);
  // 04:DCE1
  BLOCK(0xDCE1, 0);
  JMP(0x04DCE1, 0xDCE1, kRoutine04DCE1);
}

// Appearance requests: $5C (appearance set) or $5E (action $2C), then $60 (flag bit 3).
uint32_t body_04_DCE1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DCE1
  BLOCK(0xDCE1, 6);
  LDA8(ABS, 0x0A8E);
  BEQ(L_DCEE);
  // 04:DCE6
  BLOCK(0xDCE6, 10);
  LDY8(IMM, 0x5C);
  JSL_AT(0x04DCEB, 0x00872F);
  // 04:DCEC
  BLOCK(0xDCEC, 3);
  BRA(L_DCFB);
L_DCEE:  // 04:DCEE
  BLOCK(0xDCEE, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BNE(L_DCFB);
  // 04:DCF5
  BLOCK(0xDCF5, 10);
  LDY8(IMM, 0x5E);
  JSL_AT(0x04DCFA, 0x00872F);
L_DCFB:  // 04:DCFB
  BLOCK(0xDCFB, 8);
  LDA8(ABS, 0x1F5D);
  AND8(IMM, 0x08);
  BEQ(L_DD08);
  // 04:DD02
  BLOCK(0xDD02, 10);
  LDY8(IMM, 0x60);
  JSL_AT(0x04DD07, 0x00872F);
L_DD08:  // 04:DD08
  BLOCK(0xDD08, 6);
  RTL(0x04DD08);
}

// ---- Player push-out ----

// Makes the object at D solid for the player: pushes the player out of its box by at most
// 4 pixels per axis, notes the side in $0A04 and the player standing on it in +$2C.
uint32_t body_04_DD5A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DD5A
  BLOCK(0xDD5A, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_DE22);
  // 04:DD66
  BLOCK(0xDD66, 11);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x04DD6C, 0x04CC5C);
  // 04:DD6D
  BLOCK(0xDD6D, 2);
  BCC(L_DE22);
  // 04:DD6F
  BLOCK(0xDD6F, 13);
  REP(0x20);
  LDA16(ABS, 0x0004);
  CMP16(IMM, 0x0008);
  BCC(L_DDB4);
  // 04:DD79
  BLOCK(0xDD79, 7);
  LDA16(ABS, 0x0002);
  BPL(L_DD98);
  // 04:DD7E
  BLOCK(0xDD7E, 23);
  LDA16(IMM, 0x0001);
  TSB16(DP, 0x2C);
  LDX16(IMM, 0x0004);
  LDA16(ABS, 0x0006);
  CMP16(IMM, 0x0006);
  BCC(L_DD91);
  // 04:DD8E
  BLOCK(0xDD8E, 3);
  LDA16(IMM, 0x0005);
L_DD91:  // 04:DD91
  BLOCK(0xDD91, 10);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  INC_A16();
  BRA(L_DDA6);
L_DD98:  // 04:DD98
  BLOCK(0xDD98, 13);
  LDX16(IMM, 0x0008);
  LDA16(ABS, 0x0006);
  CMP16(IMM, 0x0006);
  BCC(L_DDA6);
  // 04:DDA3
  BLOCK(0xDDA3, 3);
  LDA16(IMM, 0x0000);
L_DDA6:  // 04:DDA6
  BLOCK(0xDDA6, 24);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(ABS, 0x09E0);
  TXA16();
  ORA16(ABS, 0x0A04);
  STA16(ABS, 0x0A04);
L_DDB4:  // 04:DDB4
  BLOCK(0xDDB4, 75);
  REP(0x30);
  LDX16(IMM, 0x09D8);
  SEP(0x20);
  LDA8(DP, 0x08);
  SEC();
  SBC8(ABS, 0x09E0);
  STA8(ABS, 0x000A);
  LDY16(ABS, 0x09F8);
  LDA8(ABSY, 0x0001);
  CLC();
  ADC8(ABSY, 0x0003);
  STA8(ABS, 0x000C);
  LDY16(DP, 0x20);
  LDA8(ABSY, 0x0001);
  EOR8(IMM, 0xFF);
  INC_A8();
  CLC();
  ADC8(ABSY, 0x0003);
  ADC8(ABS, 0x000C);
  SEC();
  SBC8(ABS, 0x000A);
  BPL(L_DDE9);
  // 04:DDE6
  BLOCK(0xDDE6, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_DDE9:  // 04:DDE9
  BLOCK(0xDDE9, 4);
  CMP8(IMM, 0x05);
  BCC(L_DE20);
  // 04:DDED
  BLOCK(0xDDED, 9);
  REP(0x20);
  BIT16(DP, 0x10);
  BVC(L_DDF6);
  // 04:DDF3
  BLOCK(0xDDF3, 3);
  LDX16(IMM, 0x0002);
L_DDF6:  // 04:DDF6
  BLOCK(0xDDF6, 10);
  LDA16(ABS, 0x0004);
  CMP16(IMM, 0x0006);
  BCC(L_DE01);
  // 04:DDFE
  BLOCK(0xDDFE, 3);
  LDA16(IMM, 0x0005);
L_DE01:  // 04:DE01
  BLOCK(0xDE01, 9);
  DEC_A16();
  BIT16(ABS, 0x0000);
  BPL(L_DE12);
  // 04:DE07
  BLOCK(0xDE07, 6);
  BIT16(DP, 0x10);
  BVS(L_DE0E);
  // 04:DE0B
  BLOCK(0xDE0B, 3);
  LDX16(IMM, 0x0001);
L_DE0E:  // 04:DE0E
  BLOCK(0xDE0E, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_DE12:  // 04:DE12
  BLOCK(0xDE12, 24);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(ABS, 0x09DD);
  TXA16();
  ORA16(ABS, 0x0A04);
  STA16(ABS, 0x0A04);
L_DE20:  // 04:DE20
  BLOCK(0xDE20, 3);
  SEP(0x30);
L_DE22:  // 04:DE22
  BLOCK(0xDE22, 10);
  PLP();
  RTL(0x04DE23);
}

// ---- Main-object type $21 handler ----

static const RecompRoutine *const kTableDF99[] = {&kRoutine04DFA5, &kRoutine04DFD8, &kRoutine04DFFC,
                                                  &kRoutine04DFC0, &kRoutine04DFCD, &kRoutine04DFD3};

// Root: the state routine of +$01.
uint32_t body_04_DF93_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DF93
  BLOCK(0xDF93, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04DF97, 0xDF99, kTableDF99);
  // 04:DF98
  BLOCK(0xDF98, 6);
  RTL(0x04DF98);
}

// State 0: parameter row, class $0C, state 2, trigger flag cleared, stream 0 started.
uint32_t body_04_DFA5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFA5
  BLOCK(0xDFA5, 8);
  JSL_AT(0x04DFA8, 0x02E15C);
  // 04:DFA9
  BLOCK(0xDFA9, 26);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD90);
  JSR_AT(0x04DFBB, 0xB967);
  // 04:DFBC
  BLOCK(0xDFBC, 6);
  RTS(0x04DFBC);
}

// State 6: +$30 counted down into the state-2 routine; the interaction dispatcher at 0 or
// with bit 7 of +$33.
uint32_t body_04_DFC0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFC0
  BLOCK(0xDFC0, 5);
  LDA8(DP, 0x33);
  BMI(L_DFC8);
  // 04:DFC4
  BLOCK(0xDFC4, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04DFC6, 0xDFD8, kRoutine04DFD8);
L_DFC8:  // 04:DFC8
  BLOCK(0xDFC8, 8);
  JSL_AT(0x04DFCB, 0x02DB3F);
  // 04:DFCC
  BLOCK(0xDFCC, 6);
  RTS(0x04DFCC);
}

// State 8: back to state 2 and its routine.
uint32_t body_04_DFCD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFCD
  BLOCK(0xDFCD, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04DFD1, 0xDFD8, kRoutine04DFD8);
}

// State $0A: the shared routine of the state convention.
uint32_t body_04_DFD3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFD3
  BLOCK(0xDFD3, 8);
  JSL_AT(0x04DFD6, 0x02DDF6);
  // 04:DFD7
  BLOCK(0xDFD7, 6);
  RTS(0x04DFD7);
}

// State 2: waits for the trigger flag; then on-screen test, count $20, class 8, stream 0
// restarted and state 4.
uint32_t body_04_DFD8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFD8
  BLOCK(0xDFD8, 7);
  LDA8(LONG, 0x7FCD90);
  BEQ(L_DFF5);
  // 04:DFDE
  BLOCK(0xDFDE, 8);
  JSL_AT(0x04DFE1, 0x02D636);
  // 04:DFE2
  BLOCK(0xDFE2, 18);
  LDA8(IMM, 0x20);
  STA8(DP, 0x34);
  LDA8(IMM, 0x08);
  STA8(DP, 0x12);
  LDA8(IMM, 0x00);
  JSR_AT(0x04DFEE, 0xB967);
  // 04:DFEF
  BLOCK(0xDFEF, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_DFF5:  // 04:DFF5
  BLOCK(0xDFF5, 6);
  RTS(0x04DFF5);
}

// State 4: on-screen test; when +$34 passes 0: sound $2C, four debris objects, block pattern
// 2 stamped beside the object, record deleted.
uint32_t body_04_DFFC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:DFFC
  BLOCK(0xDFFC, 8);
  JSL_AT(0x04DFFF, 0x02D636);
  // 04:E000
  BLOCK(0xE000, 7);
  DEC8(DP, 0x34);
  BPL(L_E025);
  // 04:E004
  BLOCK(0xE004, 10);
  LDA8(IMM, 0x2C);
  JSL_AT(0x04E009, 0x01802B);
  // 04:E00A
  BLOCK(0xE00A, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x04E00E, 0x02D96D);
  // 04:E00F
  BLOCK(0xE00F, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x04E013, 0x02D96D);
  // 04:E014
  BLOCK(0xE014, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x04E018, 0x02D96D);
  // 04:E019
  BLOCK(0xE019, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x04E01D, 0x02D96D);
  // 04:E01E
  BLOCK(0xE01E, 6);
  JSR_AT(0x04E020, 0xE034);
  // 04:E021
  BLOCK(0xE021, 8);
  JSL_AT(0x04E024, 0x02D928);
L_E025:  // 04:E025
  BLOCK(0xE025, 6);
  RTS(0x04E025);
}
