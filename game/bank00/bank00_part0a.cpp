// Translated routines of $00:D000-$00:D7FF: the direct VRAM writers (gauges, strings,
// 2x2 blocks, the digit column) and the screen parameter copy; their queued forms that
// append to the VRAM transfer queue at $0600; the DMA channel 0 save and restore of the
// VRAM block at $5800; and the player selection switch with its two record sweeps.
#include "game/bank00_part0a.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Screen parameter copy ---------------------------------------------------------------

// The block at D+$15-D+$2F into the copies of the screen registers, the window
// registers and the on-screen bytes of the player and the 0AE8 records.
uint32_t body_00_D0A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D0A5
  BLOCK(0xD0A5, 157);
  LDA8(DP, 0x15);
  STA8(ABS, 0x00C1);
  LDA8(DP, 0x16);
  STA8(ABS, 0x00C2);
  LDA8(ABS, 0x1FA9);
  STA8(ABS, 0x212E);
  LDA8(ABS, 0x1FAA);
  STA8(ABS, 0x212F);
  LDA8(DP, 0x19);
  STA8(ABS, 0x00C5);
  LDA8(DP, 0x1A);
  STA8(ABS, 0x00C6);
  LDA8(DP, 0x1B);
  STA8(ABS, 0x00C8);
  LDA8(DP, 0x2F);
  STA8(ABS, 0x1FAD);
  LDA8(ABS, 0x1FAB);
  STA8(ABS, 0x212A);
  LDA8(ABS, 0x1FAC);
  STA8(ABS, 0x212B);
  LDA8(DP, 0x1C);
  STA8(ABS, 0x00C9);
  LDA8(DP, 0x1D);
  STA8(ABS, 0x00CA);
  LDA8(DP, 0x1E);
  STA8(ABS, 0x00CF);
  LDA8(DP, 0x1F);
  STA8(ABS, 0x00CB);
  LDA8(DP, 0x20);
  STA8(ABS, 0x00CC);
  LDA8(DP, 0x21);
  STA8(ABS, 0x00CD);
  LDA8(DP, 0x26);
  STA8(ABS, 0x09D1);
  LDA8(DP, 0x22);
  STA8(ABS, 0x09E6);
  LDA8(DP, 0x23);
  STA8(ABS, 0x0AF6);
  LDA8(DP, 0x24);
  STA8(ABS, 0x0B16);
  LDA8(DP, 0x25);
  STA8(ABS, 0x0B36);
  RTS(0x00D112);
}

// ---- Direct VRAM writers ---------------------------------------------------------------------

// Gauge rows: row $14 with 28 units, then rows $12-0 whose state byte has bit 6 set.
uint32_t body_00_D113_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D113
  BLOCK(0xD113, 22);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  LDA8(IMM, 0x28);
  STA8(ABS, 0x0004);
  LDX8(IMM, 0x14);
  LDY8(IMM, 0x1C);
  LDA8(ABS, 0x0A0B);
  BNE(L_D12A);
  // 00:D126
  BLOCK(0xD126, 5);
  LDA8(IMM, 0x30);
  BRA(L_D12C);
L_D12A:  // 00:D12A
  BLOCK(0xD12A, 2);
  LDA8(IMM, 0x3C);
L_D12C:  // 00:D12C
  BLOCK(0xD12C, 6);
  JSR(0x00D12C, 0xD191, kRoutine00D191);
  // 00:D12F
  BLOCK(0xD12F, 14);
  LDX8(IMM, 0x12);
  LDA8(ABS, 0x0A0B);
  DEC_A8();
  DEC_A8();
  STA8(ABS, 0x0006);
L_D139:  // 00:D139
  BLOCK(0xD139, 8);
  LDA8(ABSX, 0x1FBC);
  BIT8(IMM, 0x40);
  BEQ(L_D159);
  // 00:D140
  BLOCK(0xD140, 8);
  AND8(IMM, 0x1F);
  TAY8();
  CMP8(IMM, 0x1D);
  BCC(L_D149);
  // 00:D147
  BLOCK(0xD147, 2);
  LDY8(IMM, 0x1C);
L_D149:  // 00:D149
  BLOCK(0xD149, 6);
  CPX8(ABS, 0x0006);
  BNE(L_D152);
  // 00:D14E
  BLOCK(0xD14E, 5);
  LDA8(IMM, 0x30);
  BRA(L_D154);
L_D152:  // 00:D152
  BLOCK(0xD152, 2);
  LDA8(IMM, 0x3C);
L_D154:  // 00:D154
  BLOCK(0xD154, 9);
  PHX8();
  JSR(0x00D155, 0xD191, kRoutine00D191);
  // 00:D158
  BLOCK(0xD158, 4);
  PLX8();
L_D159:  // 00:D159
  BLOCK(0xD159, 9);
  SEP(0x20);
  DEX8();
  DEX8();
  BPL(L_D139);
  // 00:D15F
  BLOCK(0xD15F, 6);
  RTS(0x00D15F);
}

// The blocks of slots 0, 2, 4 and 6 that bits 0-3 of $1FD7 select.
uint32_t body_00_D160_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D160
  BLOCK(0xD160, 10);
  LDX8(IMM, 0x00);
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x01);
  BEQ(L_D16C);
  // 00:D169
  BLOCK(0xD169, 6);
  JSR(0x00D169, 0xD2AD, kRoutine00D2AD);
L_D16C:  // 00:D16C
  BLOCK(0xD16C, 12);
  INX8();
  INX8();
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x02);
  BEQ(L_D178);
  // 00:D175
  BLOCK(0xD175, 6);
  JSR(0x00D175, 0xD2AD, kRoutine00D2AD);
L_D178:  // 00:D178
  BLOCK(0xD178, 12);
  INX8();
  INX8();
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x04);
  BEQ(L_D184);
  // 00:D181
  BLOCK(0xD181, 6);
  JSR(0x00D181, 0xD2AD, kRoutine00D2AD);
L_D184:  // 00:D184
  BLOCK(0xD184, 12);
  INX8();
  INX8();
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x08);
  BEQ(L_D190);
  // 00:D18D
  BLOCK(0xD18D, 6);
  JSR(0x00D18D, 0xD2AD, kRoutine00D2AD);
L_D190:  // 00:D190
  BLOCK(0xD190, 6);
  RTS(0x00D190);
}

// One gauge row: left end $10, seven cells of 0-4 units ($11-$15), right end $16.
uint32_t body_00_D191_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D191
  BLOCK(0xD191, 45);
  STA8(ABS, 0x0004);
  STY8(DP, 0x00);
  LDA8(ABSX, 0x9FAA);
  STA8(ABS, 0x2116);
  LDA8(ABSX, 0x9FAB);
  STA8(ABS, 0x2117);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x2118);
  LDA8(ABS, 0x0004);
  STA8(ABS, 0x2119);
  LDX8(DP, 0x00);
  LDA8(IMM, 0x07);
  STA8(DP, 0x02);
L_D1B3:  // 00:D1B3
  BLOCK(0xD1B3, 4);
  LDY8(IMM, 0x04);
  LDA8(IMM, 0x11);
L_D1B7:  // 00:D1B7
  BLOCK(0xD1B7, 4);
  DEX8();
  BMI(L_D1BE);
  // 00:D1BA
  BLOCK(0xD1BA, 6);
  INC_A8();
  DEY8();
  BNE(L_D1B7);
L_D1BE:  // 00:D1BE
  BLOCK(0xD1BE, 19);
  STA8(ABS, 0x2118);
  LDA8(ABS, 0x0004);
  STA8(ABS, 0x2119);
  DEC8(DP, 0x02);
  BEQ(L_D1DF);
  // 00:D1CB
  BLOCK(0xD1CB, 4);
  CPX8(IMM, 0xFF);
  BNE(L_D1B3);
  // 00:D1CF
  BLOCK(0xD1CF, 3);
  LDX8(DP, 0x02);
L_D1D1:  // 00:D1D1
  BLOCK(0xD1D1, 18);
  LDA8(IMM, 0x11);
  STA8(ABS, 0x2118);
  LDA8(ABS, 0x0004);
  STA8(ABS, 0x2119);
  DEX8();
  BNE(L_D1D1);
L_D1DF:  // 00:D1DF
  BLOCK(0xD1DF, 20);
  LDA8(IMM, 0x16);
  STA8(ABS, 0x2118);
  LDA8(ABS, 0x0004);
  STA8(ABS, 0x2119);
  RTS(0x00D1EA);
}

// String and 2x2 block of row $14, then of rows $12-0 whose state byte has bit 6 set.
uint32_t body_00_D1EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D1EB
  BLOCK(0xD1EB, 14);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  LDX8(IMM, 0x14);
  LDA8(ABS, 0x0A0B);
  BNE(L_D203);
  // 00:D1F7
  BLOCK(0xD1F7, 8);
  LDA8(IMM, 0x30);
  JSR(0x00D1F9, 0xD250, kRoutine00D250);
  // 00:D1FC
  BLOCK(0xD1FC, 8);
  LDA8(IMM, 0x28);
  JSR(0x00D1FE, 0xD275, kRoutine00D275);
  // 00:D201
  BLOCK(0xD201, 3);
  BRA(L_D20D);
L_D203:  // 00:D203
  BLOCK(0xD203, 8);
  LDA8(IMM, 0x3C);
  JSR(0x00D205, 0xD250, kRoutine00D250);
  // 00:D208
  BLOCK(0xD208, 8);
  LDA8(IMM, 0x34);
  JSR(0x00D20A, 0xD275, kRoutine00D275);
L_D20D:  // 00:D20D
  BLOCK(0xD20D, 14);
  LDX8(IMM, 0x12);
  LDA8(ABS, 0x0A0B);
  DEC_A8();
  DEC_A8();
  STA8(ABS, 0x0006);
L_D217:  // 00:D217
  BLOCK(0xD217, 6);
  BIT8(ABSX, 0x1FBC);
  BVC(L_D237);
  // 00:D21C
  BLOCK(0xD21C, 6);
  CPX8(ABS, 0x0006);
  BNE(L_D22D);
  // 00:D221
  BLOCK(0xD221, 8);
  LDA8(IMM, 0x30);
  JSR(0x00D223, 0xD250, kRoutine00D250);
  // 00:D226
  BLOCK(0xD226, 8);
  LDA8(IMM, 0x28);
  JSR(0x00D228, 0xD275, kRoutine00D275);
  // 00:D22B
  BLOCK(0xD22B, 3);
  BRA(L_D237);
L_D22D:  // 00:D22D
  BLOCK(0xD22D, 8);
  LDA8(IMM, 0x3C);
  JSR(0x00D22F, 0xD250, kRoutine00D250);
  // 00:D232
  BLOCK(0xD232, 8);
  LDA8(IMM, 0x34);
  JSR(0x00D234, 0xD275, kRoutine00D275);
L_D237:  // 00:D237
  BLOCK(0xD237, 6);
  DEX8();
  DEX8();
  BPL(L_D217);
  // 00:D23B
  BLOCK(0xD23B, 6);
  RTS(0x00D23B);
}

// String and 2x2 block of row $16, not highlighted.
uint32_t body_00_D23C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D23C
  BLOCK(0xD23C, 16);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  LDX8(IMM, 0x16);
  LDA8(IMM, 0x3C);
  JSR(0x00D245, 0xD250, kRoutine00D250);
  // 00:D248
  BLOCK(0xD248, 8);
  LDA8(IMM, 0x34);
  JSR(0x00D24A, 0xD275, kRoutine00D275);
  // 00:D24D
  BLOCK(0xD24D, 9);
  SEP(0x20);
  RTS(0x00D24F);
}

// The zero-terminated string of row X, one tile-map word per byte; ends at the RTS of
// $00:D1EB.
uint32_t body_00_D250_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D250
  BLOCK(0xD250, 31);
  STA8(ABS, 0x0002);
  REP(0x20);
  LDA16(ABSX, 0x9FD8);
  STA16(ABS, 0x2116);
  LDA16(ABSX, 0xA010);
  STA16(DP, 0x10);
  SEP(0x20);
  LDY8(IMM, 0x00);
L_D264:  // 00:D264
  BLOCK(0xD264, 7);
  LDA8(DPINDY, 0x10);
  BEQ(L_D23B);
  // 00:D268
  BLOCK(0xD268, 17);
  STA8(ABS, 0x2118);
  LDA8(ABS, 0x0002);
  STA8(ABS, 0x2119);
  INY8();
  JMP_LOCAL(L_D264);
L_D23B:  // 00:D23B
  BLOCK(0xD23B, 6);
  RTS(0x00D23B);
}

// 2x2 block of row X: T, T + 1 over T + 16, T + 17.
uint32_t body_00_D275_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D275
  BLOCK(0xD275, 95);
  STA8(ABS, 0x0003);
  STZ8(ABS, 0x0002);
  REP(0x20);
  LDA16(ABSX, 0x9FC0);
  STA16(ABS, 0x2116);
  STA16(DP, 0x10);
  LDA16(ABSX, 0x9FF0);
  ORA16(ABS, 0x0002);
  STA16(ABS, 0x2118);
  INC_A16();
  STA16(ABS, 0x2118);
  STA16(DP, 0x00);
  LDA16(DP, 0x10);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x2116);
  LDA16(DP, 0x00);
  CLC();
  ADC16(IMM, 0x000F);
  STA16(ABS, 0x2118);
  INC_A16();
  STA16(ABS, 0x2118);
  SEP(0x20);
  RTS(0x00D2AC);
}

// 2x2 block of slot X with the fixed bottom row $2C95, $2C96.
uint32_t body_00_D2AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D2AD
  BLOCK(0xD2AD, 72);
  REP(0x20);
  LDA16(ABSX, 0x9F9A);
  STA16(ABS, 0x2116);
  STA16(DP, 0x10);
  LDA16(ABSX, 0xA008);
  STA16(ABS, 0x2118);
  INC_A16();
  STA16(ABS, 0x2118);
  LDA16(DP, 0x10);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x2116);
  LDA16(IMM, 0x2C95);
  STA16(ABS, 0x2118);
  INC_A16();
  STA16(ABS, 0x2118);
  SEP(0x20);
  RTS(0x00D2D6);
}

// ---- Queued writers ------------------------------------------------------------------------

// The gauge of $00:D191 as one queue entry.
uint32_t body_00_D2D7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D2D7
  BLOCK(0xD2D7, 85);
  PHX8();
  STA8(ABS, 0x0004);
  STY8(ABS, 0x0000);
  LDY8(ABS, 0x00A5);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0600);
  LDA8(IMM, 0x12);
  STA8(ABSY, 0x0603);
  LDA8(ABSX, 0x9FAA);
  STA8(ABSY, 0x0601);
  LDA8(ABSX, 0x9FAB);
  STA8(ABSY, 0x0602);
  LDA8(IMM, 0x10);
  STA8(ABSY, 0x0604);
  LDA8(ABS, 0x0004);
  STA8(ABSY, 0x0605);
  LDA8(ABS, 0x00A5);
  CLC();
  ADC8(IMM, 0x06);
  STA8(ABS, 0x0010);
  LDX8(ABS, 0x0000);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x0002);
L_D313:  // 00:D313
  BLOCK(0xD313, 4);
  LDY8(IMM, 0x04);
  LDA8(IMM, 0x11);
L_D317:  // 00:D317
  BLOCK(0xD317, 4);
  DEX8();
  BMI(L_D31E);
  // 00:D31A
  BLOCK(0xD31A, 6);
  INC_A8();
  DEY8();
  BNE(L_D317);
L_D31E:  // 00:D31E
  BLOCK(0xD31E, 45);
  PHY8();
  LDY8(ABS, 0x0010);
  STA8(ABSY, 0x0600);
  LDA8(ABS, 0x0004);
  STA8(ABSY, 0x0601);
  INC8(ABS, 0x0010);
  INC8(ABS, 0x0010);
  PLY8();
  DEC8(ABS, 0x0002);
  BEQ(L_D357);
  // 00:D337
  BLOCK(0xD337, 4);
  CPX8(IMM, 0xFF);
  BNE(L_D313);
  // 00:D33B
  BLOCK(0xD33B, 4);
  LDX8(ABS, 0x0002);
L_D33E:  // 00:D33E
  BLOCK(0xD33E, 43);
  PHY8();
  LDY8(ABS, 0x0010);
  LDA8(IMM, 0x11);
  STA8(ABSY, 0x0600);
  LDA8(ABS, 0x0004);
  STA8(ABSY, 0x0601);
  INC8(ABS, 0x0010);
  INC8(ABS, 0x0010);
  PLY8();
  DEX8();
  BNE(L_D33E);
L_D357:  // 00:D357
  BLOCK(0xD357, 46);
  LDY8(ABS, 0x0010);
  LDA8(IMM, 0x16);
  STA8(ABSY, 0x0600);
  LDA8(ABS, 0x0004);
  STA8(ABSY, 0x0601);
  LDA8(ABS, 0x00A5);
  CLC();
  ADC8(IMM, 0x16);
  STA8(ABS, 0x00A5);
  PLX8();
  LDA8(ABS, 0x0004);
  RTS(0x00D372);
}

// The string of $00:D250 as one queue entry (read through D = 0).
uint32_t body_00_D373_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D373
  BLOCK(0xD373, 66);
  PHX8();
  STA8(ABS, 0x0001);
  TXY8();
  LDX8(ABS, 0x00A5);
  STX8(ABS, 0x0002);
  STZ8(ABS, 0x0003);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0600);
  REP(0x20);
  LDA16(ABSY, 0x9FD8);
  STA16(ABSX, 0x0601);
  LDA16(ABSY, 0xA010);
  STA16(ABS, 0x0010);
  PHD();
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x20);
  LDY8(IMM, 0x00);
L_D39D:  // 00:D39D
  BLOCK(0xD39D, 7);
  LDA8(DPINDY, 0x10);
  BEQ(L_D3B2);
  // 00:D3A1
  BLOCK(0xD3A1, 29);
  STA8(ABSX, 0x0604);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x0605);
  INY8();
  INX8();
  INX8();
  INC8(ABS, 0x0003);
  BRA(L_D39D);
L_D3B2:  // 00:D3B2
  BLOCK(0xD3B2, 44);
  TXA8();
  CLC();
  ADC8(IMM, 0x04);
  STA8(ABS, 0x00A5);
  LDX8(ABS, 0x0002);
  LDA8(ABS, 0x0003);
  ASL_A8();
  STA8(ABSX, 0x0603);
  PLD();
  PLX8();
  LDA8(ABS, 0x0001);
  RTS(0x00D3C8);
}

// The 2x2 block of $00:D275 as two queue entries.
uint32_t body_00_D3C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D3C9
  BLOCK(0xD3C9, 125);
  STA8(ABS, 0x0001);
  STZ8(ABS, 0x0000);
  LDY8(ABS, 0x00A5);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0600);
  STA8(ABSY, 0x0608);
  LDA8(IMM, 0x04);
  STA8(ABSY, 0x0603);
  STA8(ABSY, 0x060B);
  REP(0x20);
  LDA16(ABSX, 0x9FC0);
  STA16(ABSY, 0x0601);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABSY, 0x0609);
  LDA16(ABSX, 0x9FF0);
  ORA16(ABS, 0x0000);
  STA16(ABSY, 0x0604);
  INC_A16();
  STA16(ABSY, 0x0606);
  ADC16(IMM, 0x000F);
  STA16(ABSY, 0x060C);
  INC_A16();
  STA16(ABSY, 0x060E);
  SEP(0x20);
  TYA8();
  CLC();
  ADC8(IMM, 0x10);
  STA8(ABS, 0x00A5);
  LDA8(ABS, 0x0001);
  RTS(0x00D414);
}

// The fixed string at $A07F as one queue entry (count byte $0A).
uint32_t body_00_D415_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D415
  BLOCK(0xD415, 49);
  STA8(ABS, 0x0001);
  LDY8(ABS, 0x00A5);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0600);
  REP(0x20);
  LDA16(ABS, 0xA07D);
  STA16(ABSY, 0x0601);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(ABSY, 0x0603);
  LDX8(IMM, 0x00);
  INY8();
  INY8();
  INY8();
  INY8();
L_D435:  // 00:D435
  BLOCK(0xD435, 6);
  LDA8(ABSX, 0xA07F);
  BEQ(L_D448);
  // 00:D43A
  BLOCK(0xD43A, 23);
  STA8(ABSY, 0x0600);
  LDA8(ABS, 0x0001);
  STA8(ABSY, 0x0601);
  INX8();
  INY8();
  INY8();
  BRA(L_D435);
L_D448:  // 00:D448
  BLOCK(0xD448, 17);
  SEP(0x20);
  STY8(ABS, 0x00A5);
  LDA8(ABS, 0x0001);
  RTS(0x00D450);
}

// ---- Digit column ------------------------------------------------------------------------------

// Tile [$1FB4] + $56 + carry at $58B5 and that tile + $10 at $58D5, attribute $30.
uint32_t body_00_D451_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D451
  BLOCK(0xD451, 77);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  REP(0x20);
  LDA16(IMM, 0x58B5);
  STA16(ABS, 0x2116);
  SEP(0x20);
  LDA8(ABS, 0x1FB4);
  ADC8(IMM, 0x56);
  STA8(ABS, 0x2118);
  PHA8();
  LDA8(IMM, 0x30);
  STA8(ABS, 0x2119);
  REP(0x20);
  LDA16(IMM, 0x58D5);
  STA16(ABS, 0x2116);
  SEP(0x20);
  PLA8();
  CLC();
  ADC8(IMM, 0x10);
  STA8(ABS, 0x2118);
  LDA8(IMM, 0x30);
  STA8(ABS, 0x2119);
  RTS(0x00D484);
}

// ---- Mirrored blocks and the variable gauge ------------------------------------------------

// Slots 0-2 while their byte at $1FB7 has bit 7 set; the slot D+$0A names is highlighted.
uint32_t body_00_D485_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D485
  BLOCK(0xD485, 2);
  LDX8(IMM, 0x00);
L_D487:  // 00:D487
  BLOCK(0xD487, 6);
  LDA8(ABSX, 0x1FB7);
  BPL(L_D4AE);
  // 00:D48C
  BLOCK(0xD48C, 8);
  AND8(IMM, 0x0F);
  TAY8();
  CMP8(IMM, 0x0F);
  BCC(L_D495);
  // 00:D493
  BLOCK(0xD493, 2);
  LDY8(IMM, 0x0E);
L_D495:  // 00:D495
  BLOCK(0xD495, 16);
  PHX8();
  TXA8();
  ASL_A8();
  CLC();
  ADC8(IMM, 0x16);
  CMP8(DP, 0x0A);
  BNE(L_D4A3);
  // 00:D49F
  BLOCK(0xD49F, 5);
  LDA8(IMM, 0x2C);
  BRA(L_D4A5);
L_D4A3:  // 00:D4A3
  BLOCK(0xD4A3, 2);
  LDA8(IMM, 0x38);
L_D4A5:  // 00:D4A5
  BLOCK(0xD4A5, 6);
  JSR(0x00D4A5, 0xD4AF, kRoutine00D4AF);
  // 00:D4A8
  BLOCK(0xD4A8, 10);
  PLX8();
  INX8();
  CPX8(IMM, 0x03);
  BNE(L_D487);
L_D4AE:  // 00:D4AE
  BLOCK(0xD4AE, 6);
  RTS(0x00D4AE);
}

// Slot X's block showing value Y: each row a tile and its mirror image.
uint32_t body_00_D4AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D4AF
  BLOCK(0xD4AF, 108);
  STA8(ABS, 0x0006);
  STY8(ABS, 0x0000);
  TXA8();
  ASL_A8();
  TAX8();
  LDY8(ABS, 0x00A5);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0600);
  STA8(ABSY, 0x0608);
  REP(0x20);
  LDA16(ABSX, 0x9FA2);
  STA16(ABSY, 0x0601);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABSY, 0x0609);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(ABSY, 0x0603);
  STA8(ABSY, 0x060B);
  LDA8(ABS, 0x0006);
  STA8(ABSY, 0x0605);
  STA8(ABSY, 0x060D);
  LDA8(ABS, 0x0006);
  ORA8(IMM, 0x40);
  STA8(ABSY, 0x0607);
  STA8(ABSY, 0x060F);
  LDA8(ABS, 0x0000);
  CMP8(IMM, 0x06);
  BCC(L_D4FB);
  // 00:D4F7
  BLOCK(0xD4F7, 5);
  LDA8(IMM, 0x26);
  BRA(L_D4FE);
L_D4FB:  // 00:D4FB
  BLOCK(0xD4FB, 4);
  CLC();
  ADC8(IMM, 0x20);
L_D4FE:  // 00:D4FE
  BLOCK(0xD4FE, 20);
  STA8(ABSY, 0x060C);
  STA8(ABSY, 0x060E);
  LDA8(ABS, 0x0000);
  SEC();
  SBC8(IMM, 0x06);
  BMI(L_D511);
  // 00:D50C
  BLOCK(0xD50C, 7);
  CLC();
  ADC8(IMM, 0x27);
  BRA(L_D513);
L_D511:  // 00:D511
  BLOCK(0xD511, 2);
  LDA8(IMM, 0x27);
L_D513:  // 00:D513
  BLOCK(0xD513, 26);
  STA8(ABSY, 0x0604);
  STA8(ABSY, 0x0606);
  TYA8();
  CLC();
  ADC8(IMM, 0x10);
  STA8(ABS, 0x00A5);
  RTS(0x00D520);
}

// The gauge at $5953 of ($1FD2 >> 2) cells filled from the units at $09FF.
uint32_t body_00_D521_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D521
  BLOCK(0xD521, 101);
  STA8(ABS, 0x0007);
  STZ8(ABS, 0x0006);
  LDX8(ABS, 0x00A5);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0600);
  REP(0x20);
  LDA16(IMM, 0x5953);
  STA16(ABSX, 0x0601);
  LDA16(IMM, 0x0010);
  ORA16(ABS, 0x0006);
  STA16(ABSX, 0x0604);
  SEP(0x20);
  LDA8(ABS, 0x1FD2);
  AND8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(ABS, 0x1FD2);
  LSR_A8();
  LSR_A8();
  STA8(ABS, 0x0002);
  ASL_A8();
  CLC();
  ADC8(IMM, 0x04);
  STA8(ABSX, 0x0603);
  INX8();
  INX8();
  INX8();
  INX8();
  INX8();
  INX8();
  LDA8(ABS, 0x09FF);
  STA8(ABS, 0x0004);
L_D565:  // 00:D565
  BLOCK(0xD565, 6);
  LDA8(ABS, 0x0004);
  BEQ(L_D576);
  // 00:D56A
  BLOCK(0xD56A, 4);
  CMP8(IMM, 0x04);
  BCS(L_D57A);
  // 00:D56E
  BLOCK(0xD56E, 11);
  STZ8(ABS, 0x0004);
  CLC();
  ADC8(IMM, 0x11);
  BRA(L_D582);
L_D576:  // 00:D576
  BLOCK(0xD576, 5);
  LDA8(IMM, 0x11);
  BRA(L_D582);
L_D57A:  // 00:D57A
  BLOCK(0xD57A, 10);
  SEC();
  SBC8(IMM, 0x04);
  STA8(ABS, 0x0004);
  LDA8(IMM, 0x15);
L_D582:  // 00:D582
  BLOCK(0xD582, 26);
  STA8(ABSX, 0x0600);
  LDA8(ABS, 0x0007);
  STA8(ABSX, 0x0601);
  INX8();
  INX8();
  DEC8(ABS, 0x0002);
  BNE(L_D565);
  // 00:D592
  BLOCK(0xD592, 6);
  LDA8(ABS, 0x0000);
  BNE(L_D5A4);
  // 00:D597
  BLOCK(0xD597, 19);
  LDA8(IMM, 0x16);
  STA8(ABSX, 0x0600);
  LDA8(ABS, 0x0007);
  STA8(ABSX, 0x0601);
  BRA(L_D5B3);
L_D5A4:  // 00:D5A4
  BLOCK(0xD5A4, 22);
  LDA8(IMM, 0x17);
  CLC();
  ADC8(ABS, 0x0004);
  STA8(ABSX, 0x0600);
  LDA8(ABS, 0x0007);
  STA8(ABSX, 0x0601);
L_D5B3:  // 00:D5B3
  BLOCK(0xD5B3, 14);
  INX8();
  INX8();
  STX8(ABS, 0x00A5);
  RTS(0x00D5B8);
}

// ---- DMA channel 0 ------------------------------------------------------------------------------

// VRAM $5800-$5FFF into $7F:A400-$7F:B3FF, with the NMI off around the transfer.
uint32_t body_00_D5B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D5B9
  BLOCK(0xD5B9, 8);
  JSL_AT(0x00D5B9, 0x04DA74);
  // 00:D5BD
  BLOCK(0xD5BD, 76);
  STZ8(ABS, 0x420C);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  LDA8(IMM, 0x39);
  STA8(ABS, 0x4301);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x4304);
  LDA8(IMM, 0x81);
  STA8(ABS, 0x4300);
  REP(0x20);
  LDA16(IMM, 0xA400);
  STA16(ABS, 0x4302);
  LDA16(IMM, 0x1000);
  STA16(ABS, 0x4305);
  LDA16(IMM, 0x5800);
  STA16(ABS, 0x2116);
  SEP(0x20);
  LDA8(ABS, 0x213A);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x420B);
  JSL_AT(0x00D5F2, 0x04DA6B);
  // 00:D5F6
  BLOCK(0xD5F6, 6);
  RTS(0x00D5F6);
}

// $7F:A400-$7F:B3FF back into VRAM from $5800, with the NMI off around the transfer.
uint32_t body_00_D5F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D5F7
  BLOCK(0xD5F7, 8);
  JSL_AT(0x00D5F7, 0x04DA74);
  // 00:D5FB
  BLOCK(0xD5FB, 72);
  STZ8(ABS, 0x420C);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  LDA8(IMM, 0x18);
  STA8(ABS, 0x4301);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x4304);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x4300);
  REP(0x20);
  LDA16(IMM, 0xA400);
  STA16(ABS, 0x4302);
  LDA16(IMM, 0x1000);
  STA16(ABS, 0x4305);
  LDA16(IMM, 0x5800);
  STA16(ABS, 0x2116);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x420B);
  JSL_AT(0x00D62D, 0x04DA6B);
  // 00:D631
  BLOCK(0xD631, 6);
  RTS(0x00D631);
}

// ---- Player selection switch ---------------------------------------------------------------------

// The selection $0A0B becomes D+$0A when that differs and lies below $16, with the
// player's fields, colours and partner records rebuilt; the colour routine always.
uint32_t body_00_D632_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D632
  BLOCK(0xD632, 12);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0x02);
  ORA8(ABS, 0x0A8E);
  BEQ(L_D63E);
  // 00:D63C
  BLOCK(0xD63C, 3);
  STZ8(DP, 0x0A);
L_D63E:  // 00:D63E
  BLOCK(0xD63E, 9);
  LDA8(ABS, 0x0A0B);
  CMP8(DP, 0x0A);
  BEQ(L_D64B);
  // 00:D645
  BLOCK(0xD645, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x16);
  BMI(L_D651);
L_D64B:  // 00:D64B
  BLOCK(0xD64B, 8);
  JSL_AT(0x00D64B, 0x04DCC5);
  // 00:D64F
  BLOCK(0xD64F, 3);
  BRA(L_D6CC);
L_D651:  // 00:D651
  BLOCK(0xD651, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x16);
  BCS(L_D6CC);
  // 00:D657
  BLOCK(0xD657, 8);
  JSL_AT(0x00D657, 0x04B097);
  // 00:D65B
  BLOCK(0xD65B, 11);
  LDA8(DP, 0x0A);
  STA8(ABS, 0x0A0B);
  CMP8(IMM, 0x00);
  BNE(L_D66A);
  // 00:D664
  BLOCK(0xD664, 8);
  JSL_AT(0x00D664, 0x04DCE1);
  // 00:D668
  BLOCK(0xD668, 3);
  BRA(L_D66E);
L_D66A:  // 00:D66A
  BLOCK(0xD66A, 8);
  JSL_AT(0x00D66A, 0x04DCD4);
L_D66E:  // 00:D66E
  BLOCK(0xD66E, 20);
  LDX8(IMM, 0x30);
  LDA8(ABS, 0x0A0B);
  CLC();
  ADC8(IMM, 0x40);
  TAY8();
  JSL_AT(0x00D677, 0x01804A);
  // 00:D67B
  BLOCK(0xD67B, 6);
  JSR(0x00D67B, 0xD6D6, kRoutine00D6D6);
  // 00:D67E
  BLOCK(0xD67E, 6);
  JSR(0x00D67E, 0xD712, kRoutine00D712);
  // 00:D681
  BLOCK(0xD681, 8);
  JSL_AT(0x00D681, 0x04D4C9);
  // 00:D685
  BLOCK(0xD685, 51);
  STZ8(ABS, 0x0A2F);
  STZ8(ABS, 0x0A30);
  STZ8(ABS, 0x0A66);
  STZ8(ABS, 0x0A67);
  STZ8(ABS, 0x0A8F);
  LDA8(DP, 0x0A);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(ABS, 0x0A3F);
  STZ8(ABS, 0x0A0D);
  STZ8(ABS, 0x0A3B);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x6E);
  BEQ(L_D6B3);
  // 00:D6AB
  BLOCK(0xD6AB, 4);
  CMP8(IMM, 0x70);
  BEQ(L_D6B3);
  // 00:D6AF
  BLOCK(0xD6AF, 4);
  CMP8(IMM, 0x72);
  BNE(L_D6C7);
L_D6B3:  // 00:D6B3
  BLOCK(0xD6B3, 8);
  LDA8(ABS, 0x0A36);
  BIT8(IMM, 0x04);
  BEQ(L_D6BF);
  // 00:D6BA
  BLOCK(0xD6BA, 7);
  STZ8(ABS, 0x09DA);
  BRA(L_D6C4);
L_D6BF:  // 00:D6BF
  BLOCK(0xD6BF, 6);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x09DA);
L_D6C4:  // 00:D6C4
  BLOCK(0xD6C4, 4);
  STZ8(ABS, 0x09DB);
L_D6C7:  // 00:D6C7
  BLOCK(0xD6C7, 8);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x1F37);
L_D6CC:  // 00:D6CC
  BLOCK(0xD6CC, 11);
  REP(0x30);
  JSL_AT(0x00D6CE, 0x04B6D0);
  // 00:D6D2
  BLOCK(0xD6D2, 9);
  SEP(0x30);
  RTS(0x00D6D4);
}

// With D+$35 = 4: each record of type $1E of $10D8-$12D8 puts its partner's X at the
// camera X + $180, and D+$0E is cleared.
uint32_t body_00_D6D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D6D6
  BLOCK(0xD6D6, 7);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x04);
  BNE(L_D711);
  // 00:D6DC
  BLOCK(0xD6DC, 6);
  REP(0x30);
  LDX16(IMM, 0x10D8);
L_D6E1:  // 00:D6E1
  BLOCK(0xD6E1, 8);
  LDA16(ABSX, 0x0000);
  BEQ(L_D704);
  // 00:D6E6
  BLOCK(0xD6E6, 14);
  LDA16(ABSX, 0x000A);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x001E);
  BNE(L_D704);
  // 00:D6F1
  BLOCK(0xD6F1, 31);
  LDY16(ABSX, 0x0038);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0180);
  STA16(ABSY, 0x0005);
  SEP(0x20);
  STZ8(DP, 0x0E);
  REP(0x20);
L_D704:  // 00:D704
  BLOCK(0xD704, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CMP16(IMM, 0x1318);
  BCC(L_D6E1);
  // 00:D70F
  BLOCK(0xD70F, 3);
  SEP(0x30);
L_D711:  // 00:D711
  BLOCK(0xD711, 6);
  RTS(0x00D711);
}

// With D+$35 = 0 or $12: each record of type 5 of $10D8-$12D8 wakes its partner (state
// 2, timer 0) and runs the attribute routine 02:DEA3 on it.
uint32_t body_00_D712_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D712
  BLOCK(0xD712, 5);
  LDA8(DP, 0x35);
  BEQ(L_D71A);
  // 00:D716
  BLOCK(0xD716, 4);
  CMP8(IMM, 0x12);
  BNE(L_D75C);
L_D71A:  // 00:D71A
  // The block runs on through the SEP at $D71F, the loop's return point.
  BLOCK(0xD71A, 9);
  REP(0x30);
  LDX16(IMM, 0x10D8);
  SEP(0x20);
  goto L_D721;
L_D71F:  // 00:D71F
  BLOCK(0xD71F, 3);
  SEP(0x20);
L_D721:  // 00:D721
  BLOCK(0xD721, 7);
  LDA8(ABSX, 0x0000);
  BEQ(L_D74D);
  // 00:D726
  BLOCK(0xD726, 9);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x05);
  BEQ(L_D732);
  // 00:D72D
  BLOCK(0xD72D, 3);
  BRA(L_D74D);
L_D732:  // 00:D732
  BLOCK(0xD732, 52);
  LDY16(ABSX, 0x0038);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0030);
  LDA8(IMM, 0x02);
  STA8(ABSY, 0x0001);
  PHX16();
  PHY16();
  PHP();
  PHD();
  PHY16();
  PLD();
  JSL_AT(0x00D745, 0x02DEA3);
  // 00:D749
  BLOCK(0xD749, 19);
  PLD();
  PLP();
  PLY16();
  PLX16();
L_D74D:  // 00:D74D
  BLOCK(0xD74D, 17);
  REP(0x20);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CMP16(IMM, 0x1318);
  BCC(L_D71F);
  // 00:D75A
  BLOCK(0xD75A, 3);
  SEP(0x30);
L_D75C:  // 00:D75C
  BLOCK(0xD75C, 6);
  RTS(0x00D75C);
}
