// Translated routines of $00:E800-$00:EFFF: the stream byte reader of bank $39, the queued
// tile, the flag mask and the task start with its parameter block; the flag test and the
// 16-position code encoder.
#include "game/bank00_part0d.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// LDA ($68),Y as this routine has it: the pointer plus Y wraps within the data bank.
#define LDA8_DPINDY_IN_BANK(o) recomp_lda8(cpu, cpu_read8(cpu, cpu->DB, (uint16_t)(RECOMP_RD16_DP(o) + cpu->Y)))

// ---- Stream byte, queued tile, flag mask, task start -----------------------------------

// The next byte of the stream in bank $39 at the pointer DP $68 plus Y; Y advanced, DB = $06.
uint32_t body_00_E921_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E921
  BLOCK(0xE921, 26);
  PEA(0x0639);
  PLB();
  LDA8_DPINDY_IN_BANK(0x68);
  INY8();
  PLB();
  RTS(0x00E929);
}

// The code at $E934: the queue entry of the tile word DP $00 one row below DP $6A + DP $6C.
static uint32_t tail_00_E934(CpuState *cpu, const RecompFrame &rf_) {
  LDA8(IMM, 0x20);
  STA8(DP, 0x01);
  LDX8(DP, 0xA5);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0600);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0603);
  REP(0x21);
  LDA16(DP, 0x6A);
  ADC16(DP, 0x6C);
  CLC();
  ADC16(IMM, 0x0020);
  AND16(IMM, 0x07FF);
  ORA16(IMM, 0x0800);
  STA16(ABSX, 0x0601);
  LDA16(DP, 0x00);
  STA16(ABSX, 0x0604);
  SEP(0x20);
  TXA8();
  CLC();
  ADC8(IMM, 0x06);
  STA8(DP, 0xA5);
  RTS(0x00E964);
}

// Queued tile word $2000.
uint32_t body_00_E92A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E92A
  BLOCK(0xE92A, 8);
  LDA8(IMM, 0x00);
  STA8(DP, 0x00);
  BRA(L_E934);
L_E934:  // 00:E934
  BLOCK(0xE934, 78);
  return tail_00_E934(cpu, rf_);
}

// Queued tile word $2025; one block with the code at $E934.
uint32_t body_00_E930_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E930
  BLOCK(0xE930, 83);
  LDA8(IMM, 0x25);
  STA8(DP, 0x00);
  return tail_00_E934(cpu, rf_);
}

// The upper nibbles of $0A0E and $0A0F.
uint32_t body_00_E972_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E972
  BLOCK(0xE972, 16);
  LDA8(ABS, 0x0A0E);
  ORA8(ABS, 0x0A0F);
  AND8(IMM, 0xF0);
  RTS(0x00E97A);
}

// The parameter block $1F46-$1F4B and task slot 3 with the task at $00:E625; the caller's
// registers kept.
uint32_t body_00_E97B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E97B
  BLOCK(0xE97B, 63);
  PHX8();
  PHY8();
  PHP();
  PHD();
  SEP(0x30);
  STA8(ABS, 0x1F46);
  STZ8(ABS, 0x1F49);
  STZ8(ABS, 0x1F4B);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F47);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x1F48);
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  LDX8(IMM, 0x30);
  STX8(ABS, 0x0060);
  LDA16(IMM, 0xE624);
  JSR_AT(0x00E9A2, 0x81A3);
  // 00:E9A5
  BLOCK(0xE9A5, 23);
  PLD();
  PLP();
  PLY8();
  PLX8();
  RTL(0x00E9A9);
}

// ---- Flag test and code encoder ----------------------------------------------------------------

// DP $01 = 6 when a tested bit of $00A9 ($D0) or $00A8 ($C0) is set.
uint32_t body_00_EF94_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:EF94
  BLOCK(0xEF94, 8);
  LDA8(ABS, 0x00A9);
  AND8(IMM, 0xD0);
  BNE(L_EFA2);
  // 00:EF9B
  BLOCK(0xEF9B, 8);
  LDA8(ABS, 0x00A8);
  AND8(IMM, 0xC0);
  BEQ(L_EFA6);
L_EFA2:  // 00:EFA2
  BLOCK(0xEFA2, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
L_EFA6:  // 00:EFA6
  BLOCK(0xEFA6, 6);
  RTS(0x00EFA6);
}

// The 16-position code: game-state bytes and two random bits packed into DP $1C-$21 with
// parities, scrambled, spread over the positions by the mask tables and turned into output bytes.
uint32_t body_00_EFC9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:EFC9
  BLOCK(0xEFC9, 19);
  LDA8(ABS, 0x1FD1);
  STA8(DP, 0x1C);
  LDA8(ABS, 0x1FD4);
  STA8(DP, 0x1D);
  STZ8(DP, 0x1E);
  LDX8(IMM, 0x0E);
L_EFD7:  // 00:EFD7
  BLOCK(0xEFD7, 19);
  LDA8(ABSX, 0x1FBC);
  ASL_A8();
  ASL_A8();
  ROL8(DP, 0x1E);
  DEX8();
  DEX8();
  BPL(L_EFD7);
  // 00:EFE2
  BLOCK(0xEFE2, 14);
  LDA8(DP, 0x1E);
  EOR8(IMM, 0xFF);
  STA8(DP, 0x1E);
  LDA8(ABS, 0x1FD3);
  BEQ(L_EFF1);
  // 00:EFED
  BLOCK(0xEFED, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x21);
L_EFF1:  // 00:EFF1
  BLOCK(0xEFF1, 8);
  JSL_AT(0x00EFF1, 0x04BE35);
  // 00:EFF5
  BLOCK(0xEFF5, 11);
  AND8(IMM, 0x03);
  STA8(DP, 0x1F);
  BIT8(ABS, 0x1FB2);
  BPL(L_F002);
  // 00:EFFE
  BLOCK(0xEFFE, 7);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x1F);
L_F002:  // 00:F002
  BLOCK(0xF002, 40);
  LDA8(ABS, 0x1FB2);
  AND8(IMM, 0x40);
  ASL_A8();
  TSB8(DP, 0x21);
  LDA8(ABS, 0x1FD8);
  AND8(IMM, 0x3F);
  TSB8(DP, 0x21);
  LDA8(ABS, 0x1FD7);
  TSB8(DP, 0x20);
  LDX8(IMM, 0x08);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x1C);
L_F01C:  // 00:F01C
  BLOCK(0xF01C, 4);
  LSR_A8();
  BCC(L_F020);
  // 00:F01F
  BLOCK(0xF01F, 2);
  INY8();
L_F020:  // 00:F020
  BLOCK(0xF020, 4);
  DEX8();
  BNE(L_F01C);
  // 00:F023
  BLOCK(0xF023, 22);
  TYA8();
  AND8(IMM, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TSB8(DP, 0x1F);
  LDX8(IMM, 0x08);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x1D);
L_F031:  // 00:F031
  BLOCK(0xF031, 4);
  LSR_A8();
  BCC(L_F035);
  // 00:F034
  BLOCK(0xF034, 2);
  INY8();
L_F035:  // 00:F035
  BLOCK(0xF035, 4);
  DEX8();
  BNE(L_F031);
  // 00:F038
  BLOCK(0xF038, 24);
  TYA8();
  AND8(IMM, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TSB8(DP, 0x1F);
  LDX8(IMM, 0x08);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x1E);
L_F047:  // 00:F047
  BLOCK(0xF047, 4);
  LSR_A8();
  BCC(L_F04B);
  // 00:F04A
  BLOCK(0xF04A, 2);
  INY8();
L_F04B:  // 00:F04B
  BLOCK(0xF04B, 4);
  DEX8();
  BNE(L_F047);
  // 00:F04E
  BLOCK(0xF04E, 26);
  TYA8();
  AND8(IMM, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TSB8(DP, 0x1F);
  LDX8(IMM, 0x08);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x21);
L_F05E:  // 00:F05E
  BLOCK(0xF05E, 4);
  LSR_A8();
  BCC(L_F062);
  // 00:F061
  BLOCK(0xF061, 2);
  INY8();
L_F062:  // 00:F062
  BLOCK(0xF062, 4);
  DEX8();
  BNE(L_F05E);
  // 00:F065
  BLOCK(0xF065, 28);
  TYA8();
  AND8(IMM, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TSB8(DP, 0x1F);
  LDX8(IMM, 0x08);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x20);
L_F076:  // 00:F076
  BLOCK(0xF076, 4);
  LSR_A8();
  BCC(L_F07A);
  // 00:F079
  BLOCK(0xF079, 2);
  INY8();
L_F07A:  // 00:F07A
  BLOCK(0xF07A, 4);
  DEX8();
  BNE(L_F076);
  // 00:F07D
  BLOCK(0xF07D, 92);
  TYA8();
  AND8(IMM, 0x01);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TSB8(DP, 0x1F);
  LDA8(DP, 0x1F);
  AND8(IMM, 0x03);
  STA8(DP, 0x3C);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ORA8(DP, 0x3C);
  STA8(DP, 0x3C);
  LDA8(DP, 0x1C);
  EOR8(DP, 0x3C);
  STA8(DP, 0x1C);
  LDA8(DP, 0x1D);
  EOR8(DP, 0x3C);
  STA8(DP, 0x1D);
  LDA8(DP, 0x1E);
  EOR8(DP, 0x3C);
  STA8(DP, 0x1E);
  LDA8(DP, 0x21);
  EOR8(DP, 0x3C);
  STA8(DP, 0x21);
  LDA8(DP, 0x20);
  EOR8(DP, 0x3C);
  STA8(DP, 0x20);
  LDX8(IMM, 0x0F);
L_F0B7:  // 00:F0B7
  BLOCK(0xF0B7, 9);
  STZ8(DP, 0x3C);
  LDA8(ABSX, 0xB6A9);
  BEQ(L_F0C5);
  // 00:F0BE
  BLOCK(0xF0BE, 12);
  AND8(DP, 0x1C);
  CMP8(ABSX, 0xB6A9);
  ROL8(DP, 0x3C);
L_F0C5:  // 00:F0C5
  BLOCK(0xF0C5, 6);
  LDA8(ABSX, 0xB6B9);
  BEQ(L_F0D1);
  // 00:F0CA
  BLOCK(0xF0CA, 12);
  AND8(DP, 0x1D);
  CMP8(ABSX, 0xB6B9);
  ROL8(DP, 0x3C);
L_F0D1:  // 00:F0D1
  BLOCK(0xF0D1, 6);
  LDA8(ABSX, 0xB6C9);
  BEQ(L_F0DD);
  // 00:F0D6
  BLOCK(0xF0D6, 12);
  AND8(DP, 0x1E);
  CMP8(ABSX, 0xB6C9);
  ROL8(DP, 0x3C);
L_F0DD:  // 00:F0DD
  BLOCK(0xF0DD, 6);
  LDA8(ABSX, 0xB6D9);
  BEQ(L_F0E9);
  // 00:F0E2
  BLOCK(0xF0E2, 12);
  AND8(DP, 0x1F);
  CMP8(ABSX, 0xB6D9);
  ROL8(DP, 0x3C);
L_F0E9:  // 00:F0E9
  BLOCK(0xF0E9, 6);
  LDA8(ABSX, 0xB6E9);
  BEQ(L_F0F5);
  // 00:F0EE
  BLOCK(0xF0EE, 12);
  AND8(DP, 0x20);
  CMP8(ABSX, 0xB6E9);
  ROL8(DP, 0x3C);
L_F0F5:  // 00:F0F5
  BLOCK(0xF0F5, 6);
  LDA8(ABSX, 0xB6F9);
  BEQ(L_F101);
  // 00:F0FA
  BLOCK(0xF0FA, 12);
  AND8(DP, 0x21);
  CMP8(ABSX, 0xB6F9);
  ROL8(DP, 0x3C);
L_F101:  // 00:F101
  BLOCK(0xF101, 35);
  LDA8(DP, 0x3C);
  STA8(DPX, 0x0C);
  TXA8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(DP, 0x3C);
  TAY8();
  LDA8(ABSY, 0xB719);
  STA8(LONGX, 0x7EFFCB);
  DEX8();
  BPL(L_F0B7);
  // 00:F117
  BLOCK(0xF117, 6);
  RTS(0x00F117);
}
