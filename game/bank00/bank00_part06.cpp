// Translated routines of $00:B000-$00:B7FF: the later steps and sub-steps of the
// sequence on the control block $D4-$E1 (colour fade, bounds block, queued VRAM
// transfers, the timed colour copier, the record spawner), the task starters with
// their far entries, the graphic pointer table clear and the colour set loader.
#include "game/bank00_part06.h"

#include "game/bank00_part05.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Colour fade and bounds-block steps ------------------------------------------------

// The twin of $00:AFE3: when the colours have arrived, step 6 again, or step $12
// once the pass counter has reached $7A.
uint32_t body_00_B00F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B00F
  BLOCK(0xB00F, 24);
  REP(0x10);
  LDX16(IMM, 0x0180);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x0008);
  STZ8(ABS, 0x0009);
  JSL_AT(0x00B01C, 0x02E016);
  // 00:B020
  BLOCK(0xB020, 2);
  BCS(L_B03E);
  // 00:B022
  BLOCK(0xB022, 15);
  STZ8(DP, 0xDE);
  LDA8(IMM, 0x78);
  STA8(DP, 0xE0);
  LDA8(DP, 0xDF);
  CMP8(IMM, 0x7A);
  BCC(L_B03A);
  // 00:B02E
  BLOCK(0xB02E, 16);
  STZ8(ABS, 0x08D1);
  STZ8(ABS, 0x00C9);
  LDA8(IMM, 0x12);
  STA8(DP, 0xD4);
  BRA(L_B03E);
L_B03A:  // 00:B03A
  BLOCK(0xB03A, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0xD4);
L_B03E:  // 00:B03E
  BLOCK(0xB03E, 6);
  RTS(0x00B03E);
}

// Countdown; at 0 the step advances, $00:9571 sets BG3 and the windows, and $00:B050 runs.
uint32_t body_00_B03F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B03F
  BLOCK(0xB03F, 7);
  DEC8(DP, 0xE0);
  BNE(L_B04F);
  // 00:B043
  BLOCK(0xB043, 20);
  INC8(DP, 0xD4);
  INC8(DP, 0xD4);
  STZ8(ABS, 0x08D8);
  JSR_AT(0x00B04A, 0x9571);
  // 00:B04D
  BLOCK(0xB04D, 3);
  BRA_TAIL(0x00B04D, 0xB050, kRoutine00B050);
L_B04F:  // 00:B04F
  BLOCK(0xB04F, 6);
  RTS(0x00B04F);
}

// Closes $DA/$DC by 4 from each side and rebuilds the row table; once they have
// passed, $1F36 = $FF instead.
uint32_t body_00_B050_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B050
  BLOCK(0xB050, 35);
  REP(0x20);
  LDA16(DP, 0xDA);
  CLC();
  ADC16(IMM, 0x0004);
  STA16(DP, 0xDA);
  LDA16(DP, 0xDC);
  SEC();
  SBC16(IMM, 0x0004);
  STA16(DP, 0xDC);
  CMP16(DP, 0xDA);
  BMI(L_B069);
  // 00:B066
  BLOCK(0xB066, 3);
  JMP(0x00B066, 0xAF1D, kRoutine00AF1D);
L_B069:  // 00:B069
  BLOCK(0xB069, 15);
  SEP(0x20);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1F36);
  RTS(0x00B070);
}

// Countdown; at 0 step 4 with sub-step 0.
uint32_t body_00_B0CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B0CA
  BLOCK(0xB0CA, 7);
  DEC8(DP, 0xE0);
  BNE(L_B0D4);
  // 00:B0CE
  BLOCK(0xB0CE, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD4);
  STZ8(DP, 0xD5);
L_B0D4:  // 00:B0D4
  BLOCK(0xB0D4, 6);
  RTS(0x00B0D4);
}

// ---- Sub-steps: queued VRAM transfers and the timed colour copier ----------------------------

// VRAM transfer $48, sub-step 2.
uint32_t body_00_B0EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B0EC
  BLOCK(0xB0EC, 8);
  LDA8(IMM, 0x48);
  JSR_AT(0x00B0EE, 0x8691);
  // 00:B0F1
  BLOCK(0xB0F1, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0xD5);
  RTS(0x00B0F5);
}

// VRAM transfer $49, sub-step 4.
uint32_t body_00_B0F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B0F6
  BLOCK(0xB0F6, 8);
  LDA8(IMM, 0x49);
  JSR_AT(0x00B0F8, 0x8691);
  // 00:B0FB
  BLOCK(0xB0FB, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD5);
  RTS(0x00B0FF);
}

// VRAM transfer $4A, the copier armed (step 0, countdown $4B), sub-step 6.
uint32_t body_00_B100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B100
  BLOCK(0xB100, 8);
  LDA8(IMM, 0x4A);
  JSR_AT(0x00B102, 0x8691);
  // 00:B105
  BLOCK(0xB105, 21);
  STZ8(ABS, 0x1F55);
  LDA8(IMM, 0x4B);
  STA8(ABS, 0x1F56);
  LDA8(IMM, 0x06);
  STA8(DP, 0xD5);
  RTS(0x00B111);
}

// One call of the copier 07:FBDB; sub-step 8 after its seventh copy.
uint32_t body_00_B112_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B112
  BLOCK(0xB112, 8);
  JSL_AT(0x00B112, 0x07FBDB);
  // 00:B116
  BLOCK(0xB116, 2);
  BEQ(L_B11C);
  // 00:B118
  BLOCK(0xB118, 5);
  LDA8(IMM, 0x08);
  STA8(DP, 0xD5);
L_B11C:  // 00:B11C
  BLOCK(0xB11C, 6);
  RTS(0x00B11C);
}

// The empty sub-step.
uint32_t body_00_B11C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B11C
  BLOCK(0xB11C, 6);
  RTS(0x00B11C);
}

// ---- Record spawner -------------------------------------------------------------------------

// Spawn index in A: one type-$66 record from the table word at $898B + A (two for
// index 0), unless the pass counter has reached $79 or the word is $FFFF.
uint32_t body_00_B12E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B12E
  BLOCK(0xB12E, 22);
  SEP(0x30);
  STA8(ABS, 0x0000);
  TAY8();
  LSR_A8();
  STA8(ABS, 0x0002);
  LDA8(DP, 0xDF);
  CMP8(IMM, 0x79);
  BPL(L_B15A);
  // 00:B13E
  BLOCK(0xB13E, 18);
  INC8(DP, 0xDE);
  REP(0x20);
  LDA16(ABSY, 0x898B);
  CMP16(IMM, 0xFFFF);
  BEQ(L_B15A);
  // 00:B14A
  BLOCK(0xB14A, 6);
  JSR(0x00B14A, 0xB15D, kRoutine00B15D);
  // 00:B14D
  BLOCK(0xB14D, 6);
  LDA8(ABS, 0x0000);
  BNE(L_B15A);
  // 00:B152
  BLOCK(0xB152, 12);
  LDA8(IMM, 0x0F);
  STA8(ABS, 0x0002);
  JSR(0x00B157, 0xB15D, kRoutine00B15D);
L_B15A:  // 00:B15A
  BLOCK(0xB15A, 3);
  SEP(0x30);
  // 00:B15C
  BLOCK(0xB15C, 6);
  RTS(0x00B15C);
}

// A free record of the main list's first part (02:D8A7) filled as a type-$66 record.
uint32_t body_00_B15D_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B15D
  BLOCK(0xB15D, 11);
  SEP(0x30);
  JSL_AT(0x00B15F, 0x02D8A7);
  // 00:B163
  BLOCK(0xB163, 2);
  BNE(L_B1A6);
  // 00:B165
  BLOCK(0xB165, 104);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x66);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(ABS, 0x0000);
  TAY16();
  LDA8(ABS, 0x0002);
  CLC();
  ADC8(IMM, 0x2F);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x60);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0xFF);
  STA8(ABSX, 0x0010);
  LDA8(IMM, 0x20);
  STA8(ABSX, 0x0002);
  REP(0x20);
  LDA16(IMM, 0x0038);
  STA16(ABSX, 0x0005);
  LDA16(IMM, 0x0740);
  STA16(ABSX, 0x0008);
  LDA16(ABSY, 0x898B);
  STA16(ABSX, 0x0031);
  LDA16(IMM, 0x00DE);
  STA16(ABSX, 0x000C);
  SEP(0x30);
  goto L_B1A8;
L_B1A6:  // 00:B1A6
  BLOCK(0xB1A6, 3);
  SEP(0x30);
L_B1A8:  // 00:B1A8
  BLOCK(0xB1A8, 6);
  RTS(0x00B1A8);
}

// ---- Colour save ------------------------------------------------------------------------------

// Colours $0480-$049F to their fade targets at $7F:CAC0, then $0480-$04A1 cleared.
uint32_t body_00_B1A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B1A9
  BLOCK(0xB1A9, 32);
  REP(0x30);
  PHB();
  LDY16(IMM, 0xCAC0);
  LDX16(IMM, 0x0480);
  LDA16(IMM, 0x001F);
  MVN(0xB1B5, 0x00, 0x7F);
  PLB();
  LDX16(IMM, 0x0020);
  LDA16(IMM, 0x0000);
L_B1BF:  // 00:B1BF
  BLOCK(0xB1BF, 12);
  STA16(ABSX, 0x0480);
  DEX16();
  DEX16();
  BPL(L_B1BF);
  // 00:B1C6
  BLOCK(0xB1C6, 9);
  SEP(0x30);
  RTS(0x00B1C8);
}

// ---- Task starters --------------------------------------------------------------------------

uint32_t body_00_B1DC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B1DC
  BLOCK(0xB1DC, 6);
  JSR(0x00B1DC, 0xB1E0, kRoutine00B1E0);
  // 00:B1DF
  BLOCK(0xB1DF, 6);
  RTL(0x00B1DF);
}

// Task slot $10 (direct page $40) with the entry $00:B1FD.
uint32_t body_00_B1E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B1E0
  BLOCK(0xB1E0, 39);
  PHX8();
  PHY8();
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x10);
  LDA16(IMM, 0xB1FC);
  LDX8(IMM, 0x10);
  STX8(ABS, 0x0040);
  JSR_AT(0x00B1F4, 0x81A3);
  // 00:B1F7
  BLOCK(0xB1F7, 23);
  PLD();
  PLP();
  PLY8();
  PLX8();
  RTS(0x00B1FB);
}

// ---- Graphic pointer table clear --------------------------------------------------------------

// $7F:8000-$7F:83FF cleared, one word per pass.
uint32_t body_00_B297_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B297
  BLOCK(0xB297, 12);
  PHP();
  REP(0x30);
  LDX16(IMM, 0x03FE);
  LDA16(IMM, 0x0000);
L_B2A0:  // 00:B2A0
  BLOCK(0xB2A0, 12);
  STA16(LONGX, 0x7F8000);
  DEX16();
  DEX16();
  BPL(L_B2A0);
  // 00:B2A8
  BLOCK(0xB2A8, 10);
  PLP();
  RTS(0x00B2A9);
}

// ---- Task starters (continued) ------------------------------------------------------------------

uint32_t body_00_B4FF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B4FF
  BLOCK(0xB4FF, 6);
  JSR(0x00B4FF, 0xB503, kRoutine00B503);
  // 00:B502
  BLOCK(0xB502, 6);
  RTL(0x00B502);
}

// Task slot $10 (direct page $40) with the entry $00:B51D.
uint32_t body_00_B503_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B503
  BLOCK(0xB503, 35);
  PHX8();
  PHY8();
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x10);
  LDA16(IMM, 0xB51C);
  LDX8(IMM, 0x10);
  JSR_AT(0x00B514, 0x81A3);
  // 00:B517
  BLOCK(0xB517, 23);
  PLD();
  PLP();
  PLY8();
  PLX8();
  RTS(0x00B51B);
}

uint32_t body_00_B5A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B5A5
  BLOCK(0xB5A5, 6);
  JSR(0x00B5A5, 0xB5A9, kRoutine00B5A9);
  // 00:B5A8
  BLOCK(0xB5A8, 6);
  RTL(0x00B5A8);
}

// Bit 2 of $1F5D set; task slot $20 (direct page $50) with the entry $00:B5CD.
uint32_t body_00_B5A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B5A9
  BLOCK(0xB5A9, 50);
  PHX8();
  PHY8();
  PHP();
  PHD();
  SEP(0x20);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x1F5D);
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x10);
  LDA16(IMM, 0xB5CC);
  LDX8(IMM, 0x20);
  STX8(ABS, 0x0050);
  JSR_AT(0x00B5C4, 0x81A3);
  // 00:B5C7
  BLOCK(0xB5C7, 23);
  PLD();
  PLP();
  PLY8();
  PLX8();
  RTS(0x00B5CB);
}

// ---- Colour set loader ----------------------------------------------------------------------------

uint32_t body_00_B67A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B67A
  BLOCK(0xB67A, 20);
  PHD();
  PEA(0x0000);
  PLD();
  JSR(0x00B67F, 0xB684, kRoutine00B684);
  // 00:B682
  BLOCK(0xB682, 11);
  PLD();
  RTL(0x00B683);
}

// The colour set that $1FAE and $1F1A select, row by row from bank $0C into the colour
// buffer; then the upload flag word $00A1 + 1.
uint32_t body_00_B684_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B684
  BLOCK(0xB684, 13);
  PHP();
  REP(0x30);
  STZ16(DP, 0x02);
  JMP_LOCAL(L_B6B1);
L_B6B1:  // 00:B6B1
  BLOCK(0xB6B1, 54);
  LDA16(ABS, 0x1F1A);
  AND16(IMM, 0x00FF);
  ASL_A16();
  CLC();
  ADC16(DP, 0x02);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDA16(ABSY, 0xA172);
  CLC();
  ADC16(DP, 0x00);
  TAY16();
  LDA16(ABSY, 0xA172);
  TAY16();
L_B6D0:  // 00:B6D0
  BLOCK(0xB6D0, 11);
  LDA16(ABSY, 0xA172);
  CMP16(IMM, 0xFFFF);
  BEQ(L_B708);
  // 00:B6D8
  BLOCK(0xB6D8, 47);
  STA16(DP, 0x10);
  LDA16(IMM, 0x000C);
  STA16(DP, 0x12);
  LDA16(ABSY, 0xA174);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  PEA(0x060C);
  PLB();
  PHY16();
  LDA16(IMM, 0x0010);
  STA16(DP, 0x02);
  LDY16(IMM, 0x0000);
L_B6F4:  // 00:B6F4
  BLOCK(0xB6F4, 30);
  LDA16(DPINDY, 0x10);
  STA16(ABSX, 0x0300);
  INX16();
  INX16();
  INY16();
  INY16();
  DEC16(DP, 0x02);
  BNE(L_B6F4);
  // 00:B701
  BLOCK(0xB701, 18);
  PLY16();
  INY16();
  INY16();
  INY16();
  PLB();
  BRA(L_B6D0);
L_B708:  // 00:B708
  BLOCK(0xB708, 18);
  INC16(ABS, 0x00A1);
  PLP();
  RTS(0x00B70C);
}

// ---- Task starter of slot $60 -------------------------------------------------------------------

// Task slot $60 (direct page $90) with the entry $00:B731, then $00F5 = 1; one body
// per entry width (the pushes and pulls of X and Y follow the index width).
uint32_t body_00_B711_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B711
  BLOCK(0xB711, 35);
  PHX8();
  PHY8();
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x10);
  LDA16(IMM, 0xB730);
  LDX8(IMM, 0x60);
  JSR_AT(0x00B722, 0x81A3);
  // 00:B725
  BLOCK(0xB725, 31);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(DP, 0xF5);
  PLD();
  PLP();
  PLY8();
  PLX8();
  RTS(0x00B72F);
}

uint32_t body_00_B711_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B711
  BLOCK(0xB711, 37);
  PHX16();
  PHY16();
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x10);
  LDA16(IMM, 0xB730);
  LDX8(IMM, 0x60);
  JSR_AT(0x00B722, 0x81A3);
  // 00:B725
  BLOCK(0xB725, 33);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(DP, 0xF5);
  PLD();
  PLP();
  PLY16();
  PLX16();
  RTS(0x00B72F);
}
