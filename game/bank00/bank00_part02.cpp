// Translated routines of $00:9000-$00:97FF: the tile-map upload and the work-RAM
// clears, the step routines of the timed presentation sequence (state $3A, sub-state
// $3B), the window opening step and the window set-up, the random fixed-colour flash
// and the slowly scrolling layer with its column update. The dispatch table and the
// other translated units enter them.
#include "game/bank00_part02.h"

#include "runtime/recomp_calls.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// The sub-state table of $935B at $936E.
static const RecompRoutine *const kTable936E[] = {&kRoutine009374, &kRoutine009383, &kRoutine009391};

// ---- Tile-map upload and work-RAM clears ------------------------------------------------

uint32_t body_00_90B6_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:90B6
  BLOCK(0x90B6, 20);
  STA8(DP, 0x00);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  STY16(ABS, 0x2116);
  LDY16(IMM, 0x0400);
  LDX16(IMM, 0x0000);
L_90C6:  // 00:90C6
  BLOCK(0x90C6, 31);
  LDA8(LONGX, 0x7F0000);
  STA8(ABS, 0x2118);
  LDA8(LONGX, 0x7F0001);
  AND8(IMM, 0xE3);
  ORA8(DP, 0x00);
  STA8(ABS, 0x2119);
  INX16();
  INX16();
  DEY16();
  BNE(L_90C6);
  // 00:90DD
  BLOCK(0x90DD, 6);
  RTS(0x0090DD);
}

uint32_t body_00_90DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:90DE
  BLOCK(0x90DE, 6);
  REP(0x30);
  LDX16(IMM, 0x010E);
L_90E3:  // 00:90E3
  BLOCK(0x90E3, 12);
  STZ16(ABSX, 0x09D8);
  DEX16();
  DEX16();
  BPL(L_90E3);
  // 00:90EA
  BLOCK(0x90EA, 9);
  SEP(0x30);
  RTS(0x0090EC);
}

uint32_t body_00_90ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:90ED
  BLOCK(0x90ED, 15);
  REP(0x30);
  PEA(0x067E);
  PLB();
  LDX16(IMM, 0x7DFE);
L_90F6:  // 00:90F6
  BLOCK(0x90F6, 12);
  STZ16(ABSX, 0x2800);
  DEX16();
  DEX16();
  BPL(L_90F6);
  // 00:90FD
  BLOCK(0x90FD, 13);
  PLB();
  SEP(0x30);
  RTS(0x009100);
}

uint32_t body_00_9101_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9101
  BLOCK(0x9101, 15);
  REP(0x30);
  PEA(0x067E);
  PLB();
  LDX16(IMM, 0x03FE);
L_910A:  // 00:910A
  BLOCK(0x910A, 12);
  STZ16(ABSX, 0xE800);
  DEX16();
  DEX16();
  BPL(L_910A);
  // 00:9111
  BLOCK(0x9111, 13);
  PLB();
  SEP(0x30);
  RTS(0x009114);
}

// ---- Sequence steps -------------------------------------------------------------------------

uint32_t body_00_9170_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9170
  BLOCK(0x9170, 19);
  LDA8(IMM, 0x30);
  STA8(DP, 0xD8);
  REP(0x10);
  LDY16(IMM, 0x011C);
  JSL_AT(0x009179, 0x01805B);
  // 00:917D
  BLOCK(0x917D, 11);
  SEP(0x10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3B);
  JMP_AT(0x009183, 0x8669);
}

uint32_t body_00_9186_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9186
  BLOCK(0x9186, 7);
  DEC8(DP, 0xD8);
  BNE(L_919C);
  // 00:918A
  BLOCK(0x918A, 20);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD8);
  LDA8(IMM, 0x80);
  STA8(DP, 0xD9);
  LDA8(IMM, 0x3E);
  JSL_AT(0x009194, 0x00E97B);
  // 00:9198
  BLOCK(0x9198, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x3B);
L_919C:  // 00:919C
  BLOCK(0x919C, 6);
  RTS(0x00919C);
}

uint32_t body_00_91D2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:91D2
  BLOCK(0x91D2, 7);
  DEC8(DP, 0xD9);
  BNE(L_91DA);
  // 00:91D6
  BLOCK(0x91D6, 10);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
L_91DA:  // 00:91DA
  BLOCK(0x91DA, 6);
  RTS(0x0091DA);
}

uint32_t body_00_9254_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9254
  BLOCK(0x9254, 34);
  LDA8(IMM, 0x30);
  STA8(DP, 0xD8);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
  LDA8(IMM, 0x92);
  STA8(DP, 0xCA);
  LDA8(IMM, 0x1F);
  STA8(DP, 0xCB);
  STA8(DP, 0xCC);
  STA8(DP, 0xCD);
  JMP_AT(0x009268, 0x8669);
}

uint32_t body_00_926B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:926B
  BLOCK(0x926B, 7);
  DEC8(DP, 0xD8);
  BNE(L_928B);
  // 00:926F
  BLOCK(0x926F, 20);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD8);
  LDA8(IMM, 0x80);
  STA8(DP, 0xD9);
  LDA8(IMM, 0x19);
  JSL_AT(0x009279, 0x00E97B);
  // 00:927D
  BLOCK(0x927D, 20);
  INC8(ABS, 0x1F2B);
  INC8(ABS, 0x1F55);
  JSL_AT(0x009283, 0x07FC50);
  // 00:9287
  BLOCK(0x9287, 10);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
L_928B:  // 00:928B
  BLOCK(0x928B, 6);
  RTS(0x00928B);
}

uint32_t body_00_92C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:92C1
  BLOCK(0x92C1, 6);
  LDA8(ABS, 0x1F50);
  BEQ(L_92DB);
  // 00:92C6
  BLOCK(0x92C6, 11);
  STZ8(DP, 0xB6);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x01);
  BNE(L_92DB);
  // 00:92CF
  BLOCK(0x92CF, 17);
  DEC8(DP, 0xCB);
  DEC8(DP, 0xCC);
  DEC8(DP, 0xCD);
  BNE(L_92DB);
  // 00:92D7
  BLOCK(0x92D7, 10);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
L_92DB:  // 00:92DB
  BLOCK(0x92DB, 6);
  RTS(0x0092DB);
}

uint32_t body_00_92DC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:92DC
  BLOCK(0x92DC, 6);
  LDA8(ABS, 0x0060);
  BNE(L_92E5);
  // 00:92E1
  BLOCK(0x92E1, 10);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
L_92E5:  // 00:92E5
  BLOCK(0x92E5, 6);
  RTS(0x0092E5);
}

uint32_t body_00_92E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:92E6
  BLOCK(0x92E6, 7);
  LDA8(DP, 0xD9);
  CMP8(IMM, 0x20);
  BNE(L_92EF);
  // 00:92EC
  BLOCK(0x92EC, 6);
  JSR_AT(0x0092EC, 0x867B);
L_92EF:  // 00:92EF
  BLOCK(0x92EF, 7);
  DEC8(DP, 0xD9);
  BNE(L_9302);
  // 00:92F3
  BLOCK(0x92F3, 24);
  LDA8(IMM, 0x60);
  STA8(DP, 0xD9);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1F36);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
  STZ8(DP, 0x3B);
L_9302:  // 00:9302
  BLOCK(0x9302, 6);
  RTS(0x009302);
}

uint32_t body_00_935B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:935B
  BLOCK(0x935B, 30);
  REP(0x20);
  LDA16(ABS, 0x00B9);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(ABS, 0x00B9);
  SEP(0x20);
  LDX8(DP, 0x3B);
  JMP_TABLE(0x00936B, 0x936E, kTable936E);
}

uint32_t body_00_9374_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9374
  BLOCK(0x9374, 7);
  DEC8(DP, 0xD8);
  BNE(L_9382);
  // 00:9378
  BLOCK(0x9378, 10);
  LDA8(IMM, 0x22);
  JSL_AT(0x00937A, 0x00E97B);
  // 00:937E
  BLOCK(0x937E, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3B);
L_9382:  // 00:9382
  BLOCK(0x9382, 6);
  RTS(0x009382);
}

uint32_t body_00_9383_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9383
  BLOCK(0x9383, 6);
  LDA8(ABS, 0x0060);
  BNE(L_9390);
  // 00:9388
  BLOCK(0x9388, 10);
  LDA8(IMM, 0xC0);
  STA8(DP, 0xD9);
  LDA8(IMM, 0x04);
  STA8(DP, 0x3B);
L_9390:  // 00:9390
  BLOCK(0x9390, 6);
  RTS(0x009390);
}

uint32_t body_00_9391_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9391
  BLOCK(0x9391, 7);
  LDA8(DP, 0xD9);
  CMP8(IMM, 0x20);
  BNE(L_939A);
  // 00:9397
  BLOCK(0x9397, 6);
  JSR_AT(0x009397, 0x867B);
L_939A:  // 00:939A
  BLOCK(0x939A, 7);
  DEC8(DP, 0xD9);
  BNE(L_93A8);
  // 00:939E
  BLOCK(0x939E, 18);
  LDA8(IMM, 0x20);
  STA8(DP, 0xD9);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
  STZ8(DP, 0x3B);
L_93A8:  // 00:93A8
  BLOCK(0x93A8, 6);
  RTS(0x0093A8);
}

uint32_t body_00_9415_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9415
  BLOCK(0x9415, 10);
  LDA8(IMM, 0x23);
  JSL_AT(0x009417, 0x00E97B);
  // 00:941B
  BLOCK(0x941B, 19);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00C1);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
  JMP_AT(0x009424, 0x8669);
}

// ---- Window opening effect and window set-up -------------------------------------------------

uint32_t body_00_947B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:947B
  BLOCK(0x947B, 9);
  REP(0x20);
  JSR(0x00947D, 0x95DC, kRoutine0095DC);
  // 00:9480
  BLOCK(0x9480, 9);
  LDA16(DP, 0xDE);
  CMP16(IMM, 0x0018);
  BEQ(L_9491);
  // 00:9487
  BLOCK(0x9487, 31);
  DEC16(DP, 0xDE);
  DEC16(DP, 0xDE);
  INC16(DP, 0xE0);
  INC16(DP, 0xE0);
  BRA(L_94A3);
L_9491:  // 00:9491 (runs on through the SEP at $94A3)
  BLOCK(0x9491, 34);
  SEP(0x20);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x00CA);
  STZ8(DP, 0xD9);
  STZ8(DP, 0xD8);
  INC8(ABS, 0x1F55);
  SEP(0x20);
  goto L_94A5;
L_94A3:  // 00:94A3
  BLOCK(0x94A3, 3);
  SEP(0x20);
L_94A5:  // 00:94A5
  BLOCK(0x94A5, 6);
  RTS(0x0094A5);
}

uint32_t body_00_9532_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9532
  BLOCK(0x9532, 7);
  DEC8(DP, 0xD9);
  BNE(L_953C);
  // 00:9536
  BLOCK(0x9536, 13);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
  STZ8(DP, 0x3B);
L_953C:  // 00:953C
  BLOCK(0x953C, 6);
  RTS(0x00953C);
}

uint32_t body_00_9571_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9571 (one block with the move)
  BLOCK(0x9571, 111);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x2109);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x00C2);
  STA8(ABS, 0x212E);
  LDA8(IMM, 0x33);
  STA8(ABS, 0x00C5);
  STA8(ABS, 0x00C8);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C6);
  LDA8(IMM, 0x08);
  TRB8(ABS, 0x00CF);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00CA);
  REP(0x30);
  STZ16(ABS, 0x00BD);
  STZ16(ABS, 0x00BF);
  PHB();
  LDX16(IMM, 0xB557);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x0006);
  MVN(0x95B6, 0x06, 0x00);
  PLB();
  SEP(0x30);
  RTS(0x0095BC);
}

uint32_t body_00_95BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:95BD (one block with both moves)
  BLOCK(0x95BD, 51);
  REP(0x30);
  PHB();
  LDX16(IMM, 0x883B);
  LDY16(IMM, 0x08D8);
  LDA16(IMM, 0x0006);
  MVN(0x95C9, 0x06, 0x00);
  LDX16(IMM, 0x8842);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x0013);
  MVN(0x95D5, 0x06, 0x00);
  PLB();
  SEP(0x30);
  RTS(0x0095DB);
}

uint32_t body_00_95DC_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:95DC
  BLOCK(0x95DC, 31);
  PHP();
  REP(0x20);
  PHD();
  PEA(0x00DA);
  PLD();
  SEP(0x10);
  JSL_AT(0x0095E6, 0x03B97C);
  // 00:95EA
  BLOCK(0x95EA, 15);
  PLD();
  PLP();
  RTS(0x0095EC);
}

// ---- Colour flash and scrolling layer ----------------------------------------------------------

uint32_t body_00_95ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:95ED
  BLOCK(0x95ED, 5);
  LDA8(DP, 0xCB);
  BEQ(L_95FC);
  // 00:95F1
  BLOCK(0x95F1, 10);
  DEC8(DP, 0xCB);
  LDA8(DP, 0xCC);
  BEQ(L_95FB);
  // 00:95F7
  BLOCK(0x95F7, 10);
  DEC8(DP, 0xCC);
  DEC8(DP, 0xCD);
L_95FB:  // 00:95FB
  BLOCK(0x95FB, 6);
  RTS(0x0095FB);
L_95FC:  // 00:95FC
  BLOCK(0x95FC, 5);
  LDA8(DP, 0xD8);
  BNE(L_960A);
  // 00:9600
  BLOCK(0x9600, 8);
  JSL_AT(0x009600, 0x04BE35);
  // 00:9604
  BLOCK(0x9604, 8);
  AND8(IMM, 0x1F);
  STA8(DP, 0xD8);
  BRA(L_95FB);
L_960A:  // 00:960A
  BLOCK(0x960A, 7);
  DEC8(DP, 0xD8);
  BNE(L_95FB);
  // 00:960E
  BLOCK(0x960E, 19);
  LDA8(IMM, 0x0A);
  STA8(DP, 0xCB);
  LDA8(IMM, 0x02);
  STA8(DP, 0xCC);
  STA8(DP, 0xCD);
  RTS(0x009618);
}

uint32_t body_00_9619_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9619
  BLOCK(0x9619, 6);
  JSR(0x009619, 0x9637, kRoutine009637);
  // 00:961C
  BLOCK(0x961C, 7);
  DEC8(DP, 0xD8);
  BNE(L_9636);
  // 00:9620
  BLOCK(0x9620, 26);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD8);
  REP(0x20);
  INC16(ABS, 0x00B9);
  LDA16(ABS, 0x00B9);
  CMP16(IMM, 0x0200);
  BNE(L_9634);
  // 00:9631
  BLOCK(0x9631, 5);
  STZ16(ABS, 0x00B9);
L_9634:  // 00:9634
  BLOCK(0x9634, 3);
  SEP(0x20);
L_9636:  // 00:9636
  BLOCK(0x9636, 6);
  RTS(0x009636);
}

// The column update goes on at $00:B868, a closing sequence without a dispatch row of
// its own that this routine runs as its continuation.
uint32_t body_00_9637_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9637
  BLOCK(0x9637, 32);
  REP(0x20);
  LDA16(ABS, 0x00B9);
  CLC();
  ADC16(IMM, 0x0108);
  STA16(DP, 0x00);
  LDA16(ABS, 0x00BB);
  STA16(DP, 0x02);
  SEP(0x20);
  JMP_LOCAL(L_B868);
L_B868:  // 00:B868
  BLOCK(0xB868, 24);
  PHB();
  PHD();
  PHP();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR_AT(0x00B871, 0xBCD5);
  // 00:B874
  BLOCK(0xB874, 6);
  JSR_AT(0x00B874, 0xB90B);
  // 00:B877
  BLOCK(0xB877, 19);
  PLP();
  PLD();
  PLB();
  RTS(0x00B87A);
}
