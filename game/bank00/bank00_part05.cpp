// Translated routines of $00:A800-$00:AFFF: the steps of the $00D4 screen sequence
// (fixed-colour fades, timers, the task start and the sound request), and the first
// steps of the sequence on the control block $D4-$E1 (set-up, bounds block, colour
// fade, spawn step). The interpreter enters them through the dispatch table.
#include "game/bank00_part05.h"

#include "game/bank00_part06.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Steps of the $00D4 sequence ------------------------------------------------------

// Step timer countdown.
uint32_t body_00_AC70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AC70
  BLOCK(0xAC70, 7);
  DEC8(DP, 0xDE);
  BNE(L_AC78);
  // 00:AC74
  BLOCK(0xAC74, 10);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
L_AC78:  // 00:AC78
  BLOCK(0xAC78, 6);
  RTS(0x00AC78);
}

// Fixed colour up, every fourth frame, until $00CB's intensity is 31.
uint32_t body_00_AC79_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AC79
  BLOCK(0xAC79, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x03);
  BNE(L_AC9E);
  // 00:AC80
  BLOCK(0xAC80, 28);
  INC8(ABS, 0x00CB);
  INC8(ABS, 0x00CC);
  INC8(ABS, 0x00CD);
  LDA8(ABS, 0x00CB);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x1F);
  BNE(L_AC9E);
  // 00:AC92
  BLOCK(0xAC92, 27);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  REP(0x20);
  LDA16(IMM, 0xFEC8);
  STA16(ABS, 0x00B5);
  RTS(0x00AC9E);
L_AC9E:  // 00:AC9E
  BLOCK(0xAC9E, 6);
  RTS(0x00AC9E);
}

// $00CC and $00CD down, every fourth frame, until $00CC's intensity is 0.
uint32_t body_00_AC9F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AC9F
  BLOCK(0xAC9F, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x03);
  BNE(L_ACB7);
  // 00:ACA6
  BLOCK(0xACA6, 20);
  DEC8(ABS, 0x00CC);
  DEC8(ABS, 0x00CD);
  LDA8(ABS, 0x00CC);
  AND8(IMM, 0x1F);
  BNE(L_ACB7);
  // 00:ACB3
  BLOCK(0xACB3, 10);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
L_ACB7:  // 00:ACB7
  BLOCK(0xACB7, 6);
  RTS(0x00ACB7);
}

// $00CB down, every eighth frame, until its intensity is 0; then a wait of 120 calls.
uint32_t body_00_ACB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:ACB8
  BLOCK(0xACB8, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x07);
  BNE(L_ACD1);
  // 00:ACBF
  BLOCK(0xACBF, 14);
  DEC8(ABS, 0x00CB);
  LDA8(ABS, 0x00CB);
  AND8(IMM, 0x1F);
  BNE(L_ACD1);
  // 00:ACC9
  BLOCK(0xACC9, 15);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  LDA8(IMM, 0x78);
  STA8(DP, 0xDE);
L_ACD1:  // 00:ACD1
  BLOCK(0xACD1, 6);
  RTS(0x00ACD1);
}

// Step timer countdown, then the task of $00:E97B with code $52.
uint32_t body_00_AD57_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AD57
  BLOCK(0xAD57, 7);
  DEC8(DP, 0xDE);
  BNE(L_AD72);
  // 00:AD5B
  BLOCK(0xAD5B, 16);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x1F5E);
  LDA8(IMM, 0x52);
  JSL_AT(0x00AD62, 0x00E97B);
  // 00:AD66
  BLOCK(0xAD66, 20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F48);
  STA8(ABS, 0x1F4B);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
L_AD72:  // 00:AD72
  BLOCK(0xAD72, 6);
  RTS(0x00AD72);
}

// Waits for task slot $60, then the next phase and sound request $F6 (parameter 2).
uint32_t body_00_AD73_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AD73
  BLOCK(0xAD73, 6);
  LDA8(ABS, 0x0060);
  BNE(L_AD8C);
  // 00:AD78
  BLOCK(0xAD78, 34);
  INC8(DP, 0xD3);
  INC8(DP, 0xD3);
  STZ8(DP, 0xD4);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  LDA8(IMM, 0xB4);
  STA8(DP, 0xDE);
  LDY8(IMM, 0x02);
  JSR_AT(0x00AD89, 0x8561);
L_AD8C:  // 00:AD8C
  BLOCK(0xAD8C, 6);
  RTS(0x00AD8C);
}

// ---- Bounds-block steps --------------------------------------------------------------

// The code at $AF1D: the row table rebuilt from the bounds block $00D6 (through
// 03:B97C), then RTL; shared by $00:AF1D and the fall-through path of $00:AEF4.
static uint32_t tail_00_AF1D(CpuState *cpu, const RecompFrame &rf_) {
  // 00:AF1D
  BLOCK(0xAF1D, 22);
  PHD();
  PEA(0x00D6);
  PLD();
  JSL_AT(0x00AF22, 0x03B97C);
  // 00:AF26
  BLOCK(0xAF26, 14);
  PLD();
  SEP(0x20);
  RTL(0x00AF29);
}

// Object $0CC8's Y from the player's; $D6 down by 8; at its first negative value the
// step advances and the task of $00:E97B with code $92 starts.
uint32_t body_00_AEF4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AEF4
  BLOCK(0xAEF4, 33);
  REP(0x20);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(ABS, 0x0CD0);
  LDA16(DP, 0xD6);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(DP, 0xD6);
  BPL_TAIL(0x00AF08, 0xAF1D, kRoutine00AF1D);
  // 00:AF0A
  BLOCK(0xAF0A, 32);
  SEP(0x20);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x1F5E);
  STZ8(DP, 0xDE);
  LDA8(IMM, 0x92);
  JSL_AT(0x00AF19, 0x00E97B);
  return tail_00_AF1D(cpu, rf_);
}

uint32_t body_00_AF1D_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_00_AF1D(cpu, rf_);
}

// ---- Sequence set-up and timed steps ---------------------------------------------------

// One call: descriptor records 0-1 and the row table head from ROM, window and colour
// shadows, step + 2, countdown $78, spawn index 0, $1F18 = $13, pass counter $69.
uint32_t body_00_AF4A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AF4A
  BLOCK(0xAF4A, 106);
  REP(0x30);
  PHB();
  LDX16(IMM, 0x8972);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x000D);
  MVN(0xAF56, 0x06, 0x00);
  LDX16(IMM, 0x8980);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x000A);
  MVN(0xAF62, 0x06, 0x00);
  PLB();
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C9);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x00C8);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x00CA);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  LDA8(IMM, 0x78);
  STA8(DP, 0xE0);
  STZ8(DP, 0xE1);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x1F18);
  LDA8(IMM, 0x69);
  STA8(DP, 0xDF);
  RTS(0x00AF90);
}

// Countdown; at 0 the task of $00:B1DC when $1F18 - $22 is negative, step + 2.
uint32_t body_00_AF91_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AF91
  BLOCK(0xAF91, 7);
  DEC8(DP, 0xE0);
  BNE(L_AFA8);
  // 00:AF95
  BLOCK(0xAF95, 8);
  LDA8(ABS, 0x1F18);
  CMP8(IMM, 0x22);
  BPL(L_AFA0);
  // 00:AF9C
  BLOCK(0xAF9C, 8);
  JSL(0x00AF9C, 0x00B1DC, kRoutine00B1DC);
L_AFA0:  // 00:AFA0
  BLOCK(0xAFA0, 15);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  LDA8(IMM, 0x3C);
  STA8(DP, 0xE0);
L_AFA8:  // 00:AFA8
  BLOCK(0xAFA8, 6);
  RTS(0x00AFA8);
}

// ---- Colour save and fade steps ----------------------------------------------------------

// Waits for task slot $40 and the countdown; then saves and clears the colours, starts
// the task of $00:E97B with the pass counter OR $80, and counts the pass.
uint32_t body_00_AFA9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AFA9
  BLOCK(0xAFA9, 6);
  LDA8(ABS, 0x0040);
  BNE(L_AFCF);
  // 00:AFAE
  BLOCK(0xAFAE, 7);
  DEC8(DP, 0xE0);
  BNE(L_AFCF);
  // 00:AFB2
  BLOCK(0xAFB2, 16);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  JSR(0x00AFB6, 0xB1A9, kRoutine00B1A9);
  // 00:AFB9
  BLOCK(0xAFB9, 19);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x1F5E);
  LDA8(DP, 0xDF);
  ORA8(IMM, 0x80);
  JSL_AT(0x00AFC2, 0x00E97B);
  // 00:AFC6
  BLOCK(0xAFC6, 16);
  INC8(ABS, 0x1F18);
  INC8(DP, 0xDF);
  LDA8(IMM, 0xF0);
  STA8(DP, 0xE0);
L_AFCF:  // 00:AFCF
  BLOCK(0xAFCF, 6);
  RTS(0x00AFCF);
}

// ---- Spawn step ---------------------------------------------------------------------------

// Waits for task slot $60; then step + 2 and the spawn of the spawn index, which + 2.
uint32_t body_00_AFD0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AFD0
  BLOCK(0xAFD0, 6);
  LDA8(ABS, 0x0060);
  BNE(L_AFE2);
  // 00:AFD5
  BLOCK(0xAFD5, 19);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  LDA8(DP, 0xE1);
  JSR(0x00AFDB, 0xB12E, kRoutine00B12E);
  // 00:AFDE
  BLOCK(0xAFDE, 10);
  INC8(DP, 0xE1);
  INC8(DP, 0xE1);
L_AFE2:  // 00:AFE2
  BLOCK(0xAFE2, 6);
  RTS(0x00AFE2);
}

// One fade step of colours $0480-$049F toward their targets; step + 2 once arrived.
uint32_t body_00_AFE3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:AFE3
  BLOCK(0xAFE3, 24);
  REP(0x10);
  LDX16(IMM, 0x0180);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x0008);
  STZ8(ABS, 0x0009);
  JSL_AT(0x00AFF0, 0x02E016);
  // 00:AFF4
  BLOCK(0xAFF4, 2);
  BCS(L_AFFA);
  // 00:AFF6
  BLOCK(0xAFF6, 10);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
L_AFFA:  // 00:AFFA
  BLOCK(0xAFFA, 6);
  RTS(0x00AFFA);
}
