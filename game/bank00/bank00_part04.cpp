// Translated routines of $00:A000-$00:A7FF: the phase step with its copies, the
// second camera descent step, the empty step, the save and restore of the visible
// record lists, the status word table routines, the map word buffer fill and the
// player state clear with the push-out of listed records. The dispatch table and the
// other translated units enter them.
#include "game/bank00_part04.h"

#include "runtime/recomp_calls.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Phase step, second camera descent, empty step -----------------------------------------

uint32_t body_00_A0B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A0B4
  BLOCK(0xA0B4, 29);
  LDA8(IMM, 0x02);
  STA8(DP, 0xD3);
  LDA8(ABS, 0x1FAE);
  STA8(ABS, 0x00E0);
  LDA8(ABS, 0x1FB5);
  STA8(ABS, 0x00E1);
  LDY8(IMM, 0x02);
  JSR_AT(0x00A0C6, 0x8561);
  // 00:A0C9
  BLOCK(0xA0C9, 11);
  LDA8(IMM, 0x3C);
  STA8(DP, 0xD6);
  RTS(0x00A0CD);
}

uint32_t body_00_A0E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A0E6
  BLOCK(0xA0E6, 22);
  REP(0x21);
  LDA16(ABS, 0x1E60);
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x1E60);
  CMP16(DP, 0xD6);
  BEQ(L_A0F7);
  // 00:A0F5
  BLOCK(0xA0F5, 2);
  BPL(L_A0FC);
L_A0F7:  // 00:A0F7
  BLOCK(0xA0F7, 6);
  SEP(0x20);
  JMP_AT(0x00A0F9, 0xDE3A);
L_A0FC:  // 00:A0FC
  BLOCK(0xA0FC, 39);
  LDA16(DP, 0xD6);
  STA16(ABS, 0x1E60);
  STA16(ABS, 0x1E7C);
  SEP(0x20);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x00A10B, 0x00E5CC);
  // 00:A10F
  BLOCK(0xA10F, 47);
  PLD();
  REP(0x20);
  STZ16(ABS, 0x1E80);
  LDA16(IMM, 0x00E0);
  STA16(ABS, 0x1E82);
  STZ16(ABS, 0x1E84);
  STA16(ABS, 0x1E86);
  SEP(0x20);
  INC8(DP, 0xD3);
  INC8(DP, 0xD3);
  JMP_AT(0x00A127, 0x8669);
}

uint32_t body_00_A17B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A17B
  BLOCK(0xA17B, 6);
  RTS(0x00A17B);
}

// ---- Save and restore of the visible record lists ---------------------------------------------

uint32_t body_00_A370_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A370 (one block with both moves)
  BLOCK(0xA370, 51);
  PHB();
  REP(0x30);
  LDA16(IMM, 0x000B);
  LDX16(IMM, 0x00E2);
  LDY16(IMM, 0xB400);
  MVN(0xA37C, 0x00, 0x7F);
  LDX16(IMM, 0x0700);
  LDY16(IMM, 0xB40C);
  LDA16(IMM, 0x017F);
  MVN(0xA388, 0x00, 0x7F);
  SEP(0x30);
  PLB();
  RTS(0x00A38E);
}

uint32_t body_00_A38F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A38F (one block with both moves)
  BLOCK(0xA38F, 51);
  PHB();
  REP(0x30);
  LDA16(IMM, 0x000B);
  LDX16(IMM, 0xB400);
  LDY16(IMM, 0x00E2);
  MVN(0xA39B, 0x7F, 0x00);
  LDX16(IMM, 0xB40C);
  LDY16(IMM, 0x0700);
  LDA16(IMM, 0x017F);
  MVN(0xA3A7, 0x7F, 0x00);
  SEP(0x30);
  PLB();
  RTS(0x00A3AD);
}

// ---- Status word table --------------------------------------------------------------------------

uint32_t body_00_A3AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A3AE
  BLOCK(0xA3AE, 5);
  REP(0x20);
  LDX8(IMM, 0x14);
L_A3B2:  // 00:A3B2
  BLOCK(0xA3B2, 12);
  STZ16(ABSX, 0x1FBB);
  DEX8();
  DEX8();
  BPL(L_A3B2);
  // 00:A3B9
  BLOCK(0xA3B9, 9);
  SEP(0x20);
  RTS(0x00A3BB);
}

uint32_t body_00_A3BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A3BC
  BLOCK(0xA3BC, 5);
  REP(0x20);
  LDX8(IMM, 0x14);
L_A3C0:  // 00:A3C0
  BLOCK(0xA3C0, 7);
  BIT16(ABSX, 0x1FBB);
  BVC(L_A3E7);
  // 00:A3C5
  BLOCK(0xA3C5, 4);
  CPX8(IMM, 0x10);
  BEQ(L_A3D1);
L_A3C9:  // 00:A3C9
  BLOCK(0xA3C9, 12);
  LDA16(IMM, 0xDC00);
  STA16(ABSX, 0x1FBB);
  BRA(L_A3E7);
L_A3D1:  // 00:A3D1
  BLOCK(0xA3D1, 13);
  LDA16(ABSX, 0x1FBB);
  AND16(IMM, 0x1F00);
  CMP16(IMM, 0x1C00);
  BMI(L_A3E7);
  // 00:A3DC
  BLOCK(0xA3DC, 16);
  LDA16(IMM, 0x0002);
  ORA16(ABS, 0x0A84);
  STA16(ABS, 0x0A84);
  BRA(L_A3C9);
L_A3E7:  // 00:A3E7
  BLOCK(0xA3E7, 6);
  DEX8();
  DEX8();
  BPL(L_A3C0);
  // 00:A3EB
  BLOCK(0xA3EB, 9);
  SEP(0x20);
  RTS(0x00A3ED);
}

uint32_t body_00_A493_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A493
  BLOCK(0xA493, 20);
  PHD();
  PEA(0x0000);
  PLD();
  JSR(0x00A498, 0xA49D, kRoutine00A49D);
  // 00:A49B
  BLOCK(0xA49B, 11);
  PLD();
  RTL(0x00A49C);
}

uint32_t body_00_A49D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A49D
  BLOCK(0xA49D, 8);
  STZ8(DP, 0x00);
  STZ8(DP, 0x01);
  LDX8(IMM, 0x0E);
L_A4A3:  // 00:A4A3
  BLOCK(0xA4A3, 11);
  ASL8(DP, 0x00);
  BIT8(ABSX, 0x1FBC);
  BVC(L_A4B0);
  // 00:A4AA
  BLOCK(0xA4AA, 12);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x00);
  INC8(DP, 0x01);
L_A4B0:  // 00:A4B0
  BLOCK(0xA4B0, 6);
  DEX8();
  DEX8();
  BPL(L_A4A3);
  // 00:A4B4
  BLOCK(0xA4B4, 11);
  LDA8(DP, 0x00);
  CMP8(IMM, 0xFF);
  RTS(0x00A4B8);
}

// ---- Map word buffer fill ----------------------------------------------------------------------

uint32_t body_00_A4BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A4BD
  BLOCK(0xA4BD, 9);
  REP(0x30);
  LDA16(IMM, 0x0200);
  LDX16(IMM, 0x0FFE);
L_A4C5:  // 00:A4C5
  BLOCK(0xA4C5, 12);
  STA16(LONGX, 0x7FD000);
  DEX16();
  DEX16();
  BPL(L_A4C5);
  // 00:A4CD
  BLOCK(0xA4CD, 16);
  STZ16(ABS, 0x0000);
  LDA16(IMM, 0x000C);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x2000);
L_A4D9:  // 00:A4D9
  BLOCK(0xA4D9, 8);
  LDY16(IMM, 0x000C);
  LDX16(ABS, 0x0000);
L_A4DF:  // 00:A4DF
  BLOCK(0xA4DF, 16);
  STA16(LONGX, 0x7FD000);
  INC_A16();
  INX16();
  INX16();
  DEY16();
  BNE(L_A4DF);
  // 00:A4E9
  BLOCK(0xA4E9, 34);
  PHA16();
  CLC();
  LDA16(ABS, 0x0000);
  ADC16(IMM, 0x0040);
  STA16(ABS, 0x0000);
  PLA16();
  DEC16(ABS, 0x0002);
  BNE(L_A4D9);
  // 00:A4FA
  BLOCK(0xA4FA, 9);
  SEP(0x30);
  RTS(0x00A4FC);
}

// ---- Player state clear and visible-record push-out --------------------------------------------

// One walk over a visible record list, X from $3E down to 0, with its blocks from `at`
// on: every slot that holds an address in $10D8-$1317 or $0B48-$0CC7 gets the X word
// kept at direct page $00.
static uint32_t push_out_walk(CpuState *cpu, uint16_t list, uint16_t at) {
L_top:  // at + $00
  BLOCK(at, 11);
  LDA16(ABSX, list);
  CMP16(IMM, 0x10D8);
  BCC(L_0F);
  // at + $08
  BLOCK(at + 0x08, 5);
  CMP16(IMM, 0x1318);
  BCS(L_0F);
  // at + $0D
  BLOCK(at + 0x0D, 3);
  BRA(L_19);
L_0F:  // at + $0F
  BLOCK(at + 0x0F, 5);
  CMP16(IMM, 0x0B48);
  BCC(L_1F);
  // at + $14
  BLOCK(at + 0x14, 5);
  CMP16(IMM, 0x0CC8);
  BCS(L_1F);
L_19:  // at + $19
  BLOCK(at + 0x19, 12);
  TAY16();
  LDA16(DP, 0x00);
  STA16(ABSY, 0x0005);
L_1F:  // at + $1F
  BLOCK(at + 0x1F, 6);
  DEX16();
  DEX16();
  BPL(L_top);
  return 0;
}

uint32_t body_00_A4FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A4FD
  BLOCK(0xA4FD, 6);
  LDA8(ABS, 0x0A66);
  BNE(L_A517);
  // 00:A502
  BLOCK(0xA502, 8);
  JSL_AT(0x00A502, 0x04B6D0);
  // 00:A506
  BLOCK(0xA506, 23);
  SEP(0x30);
  STZ8(ABS, 0x0A33);
  STZ8(ABS, 0x0A32);
  STZ8(ABS, 0x0A66);
  STZ8(ABS, 0x0A67);
  STZ8(ABS, 0x0A8F);
L_A517:  // 00:A517
  BLOCK(0xA517, 27);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F32);
  STZ8(ABS, 0x1F64);
  STZ8(ABS, 0x1F35);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A7D);
  JMP_LOCAL(L_A3EE);
L_A3EE:  // 00:A3EE (the rest of this routine, without a row of its own)
  BLOCK(0xA3EE, 18);
  REP(0x31);
  LDA16(ABS, 0x1E5D);
  ADC16(IMM, 0x0180);
  STA16(DP, 0x00);
  LDX16(IMM, 0x003E);
  RECOMP_PASS(push_out_walk(cpu, 0x0740, 0xA3FB));
  // 00:A41E
  BLOCK(0xA41E, 3);
  LDX16(IMM, 0x003E);
  RECOMP_PASS(push_out_walk(cpu, 0x0780, 0xA421));
  // 00:A444
  BLOCK(0xA444, 3);
  LDX16(IMM, 0x003E);
  RECOMP_PASS(push_out_walk(cpu, 0x07C0, 0xA447));
  // 00:A46A
  BLOCK(0xA46A, 3);
  LDX16(IMM, 0x003E);
  RECOMP_PASS(push_out_walk(cpu, 0x0800, 0xA46D));
  // 00:A490
  BLOCK(0xA490, 9);
  SEP(0x30);
  RTS(0x00A492);
}
