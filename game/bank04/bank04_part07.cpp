// Translated routines of $04:B800-$04:BFFF, the first part of the shared object library:
// the player's sound request by state, the bridges to the motion steps of bank 02, the
// sub-state and speed setters of the player, and the pseudo-random number generator.
#include "game/bank04_part07.h"

#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-cross
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Player sound request by state ----------------------------------------------------------

// Fixed code 4 in state 2 and 5 in states 6 and 8 while +$33 is 0; otherwise the code
// table at $B3C4 by +$33 (one further in state 4). Codes with bit 7 set request nothing.
uint32_t body_04_B829_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B829
  BLOCK(0xB829, 12);
  PHX16();
  SEP(0x10);
  LDA8(DP, 0x33);
  BNE(L_B846);
  // 04:B830
  BLOCK(0xB830, 7);
  LDA8(DP, 0x59);
  CMP8(IMM, 0x02);
  BEQ(L_B842);
  // 04:B836
  BLOCK(0xB836, 4);
  CMP8(IMM, 0x06);
  BEQ(L_B83E);
  // 04:B83A
  BLOCK(0xB83A, 4);
  CMP8(IMM, 0x08);
  BNE(L_B846);
L_B83E:  // 04:B83E
  BLOCK(0xB83E, 5);
  LDA8(IMM, 0x05);
  BRA(L_B858);
L_B842:  // 04:B842
  BLOCK(0xB842, 5);
  LDA8(IMM, 0x04);
  BRA(L_B858);
L_B846:  // 04:B846
  BLOCK(0xB846, 9);
  LDA8(IMM, 0x00);
  LDX8(DP, 0x59);
  CPX8(IMM, 0x04);
  BNE(L_B84F);
  // 04:B84E
  BLOCK(0xB84E, 2);
  INC_A8();
L_B84F:  // 04:B84F
  BLOCK(0xB84F, 13);
  CLC();
  ADC8(DP, 0x33);
  TAX8();
  LDA8(ABSX, 0xB3C4);
  BMI(L_B85C);
L_B858:  // 04:B858
  BLOCK(0xB858, 8);
  JSL(0x04B858, 0x01802B, kRoutine01802B);
L_B85C:  // 04:B85C
  BLOCK(0xB85C, 14);
  REP(0x10);
  PLX16();
  RTS(0x04B85F);
}

// ---- Bridges to the motion steps of bank 02 -------------------------------------------------

// X position += X speed.
uint32_t body_04_B862_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B862
  BLOCK(0xB862, 8);
  JSL(0x04B862, 0x02D7F3, kRoutine02D7F3);
  // 04:B866
  BLOCK(0xB866, 6);
  RTS(0x04B866);
}

// Y position -= Y speed.
uint32_t body_04_B867_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B867
  BLOCK(0xB867, 8);
  JSL(0x04B867, 0x02D812, kRoutine02D812);
  // 04:B86B
  BLOCK(0xB86B, 6);
  RTS(0x04B86B);
}

// Speeds less their decrements, then both position steps.
uint32_t body_04_B86C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B86C
  BLOCK(0xB86C, 8);
  JSL(0x04B86C, 0x02D6F8, kRoutine02D6F8);
  // 04:B870
  BLOCK(0xB870, 6);
  RTS(0x04B870);
}

// Both position steps.
uint32_t body_04_B871_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B871
  BLOCK(0xB871, 8);
  JSL(0x04B871, 0x02D78E, kRoutine02D78E);
  // 04:B875
  BLOCK(0xB875, 6);
  RTS(0x04B875);
}

// ---- Horizontal adjust words of the player --------------------------------------------------

// +$A7 eight steps of 1/256 pixel toward zero, never past it.
uint32_t body_04_B876_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B876
  BLOCK(0xB876, 9);
  REP(0x21);
  LDA16(DP, 0xA7);
  BEQ(L_B88F);
  // 04:B87C
  BLOCK(0xB87C, 2);
  BMI(L_B885);
  // 04:B87E
  BLOCK(0xB87E, 5);
  ADC16(IMM, 0xFFF8);
  BPL(L_B88D);
  // 04:B883
  BLOCK(0xB883, 3);
  BRA(L_B88A);
L_B885:  // 04:B885
  BLOCK(0xB885, 5);
  ADC16(IMM, 0x0008);
  BMI(L_B88D);
L_B88A:  // 04:B88A
  BLOCK(0xB88A, 3);
  LDA16(IMM, 0x0000);
L_B88D:  // 04:B88D
  BLOCK(0xB88D, 4);
  STA16(DP, 0xA7);
L_B88F:  // 04:B88F
  BLOCK(0xB88F, 9);
  SEP(0x20);
  RTS(0x04B891);
}

// X position (+$04-+$06) += sign-extended +$A7.
uint32_t body_04_B892_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B892
  BLOCK(0xB892, 14);
  REP(0x21);
  STZ16(ABS, 0x0000);
  LDA16(DP, 0xA7);
  BPL(L_B89E);
  // 04:B89B
  BLOCK(0xB89B, 8);
  DEC16(ABS, 0x0000);
L_B89E:  // 04:B89E
  BLOCK(0xB89E, 27);
  ADC16(DP, 0x04);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(DP, 0x06);
  ADC8(ABS, 0x0000);
  STA8(DP, 0x06);
  RTS(0x04B8AB);
}

// +$B4 toward zero by about 16, or to zero at once when the player moved its way.
uint32_t body_04_B8AC_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B8AC
  BLOCK(0xB8AC, 24);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(DP, 0x22);
  STA16(ABS, 0x0000);
  LDA16(DP, 0xB4);
  BEQ(L_B8DB);
  // 04:B8BA
  BLOCK(0xB8BA, 2);
  BMI(L_B8CC);
  // 04:B8BC
  BLOCK(0xB8BC, 7);
  LDA16(ABS, 0x0000);
  BEQ(L_B8C3);
  // 04:B8C1
  BLOCK(0xB8C1, 2);
  BPL(L_B8D6);
L_B8C3:  // 04:B8C3
  BLOCK(0xB8C3, 9);
  LDA16(DP, 0xB4);
  ADC16(IMM, 0xFFF0);
  BPL(L_B8D9);
  // 04:B8CA
  BLOCK(0xB8CA, 3);
  BRA(L_B8D6);
L_B8CC:  // 04:B8CC
  BLOCK(0xB8CC, 7);
  BIT16(ABS, 0x0000);
  BMI(L_B8D6);
  // 04:B8D1
  BLOCK(0xB8D1, 5);
  ADC16(IMM, 0x0010);
  BMI(L_B8D9);
L_B8D6:  // 04:B8D6
  BLOCK(0xB8D6, 3);
  LDA16(IMM, 0x0000);
L_B8D9:  // 04:B8D9
  BLOCK(0xB8D9, 4);
  STA16(DP, 0xB4);
L_B8DB:  // 04:B8DB
  BLOCK(0xB8DB, 9);
  SEP(0x20);
  RTS(0x04B8DD);
}

// X position (+$04-+$06) += sign-extended +$B4.
uint32_t body_04_B8DE_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B8DE
  BLOCK(0xB8DE, 25);
  REP(0x21);
  LDA16(DP, 0xB4);
  ADC16(DP, 0x04);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(IMM, 0x00);
  BIT8(DP, 0xB5);
  BPL(L_B8EF);
  // 04:B8EE
  BLOCK(0xB8EE, 2);
  DEC_A8();
L_B8EF:  // 04:B8EF
  BLOCK(0xB8EF, 12);
  ADC8(DP, 0x06);
  STA8(DP, 0x06);
  RTS(0x04B8F3);
}

// ---- Animation streams ----------------------------------------------------------------------

// Start from the player's code: +$AD = the variant in A, then the start.
uint32_t body_04_B8F4_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B8F4
  BLOCK(0xB8F4, 12);
  STA16(DP, 0xAD);
  JSL(0x04B8F6, 0x04B967, kRoutine04B967);
  // 04:B8FA
  BLOCK(0xB8FA, 6);
  RTS(0x04B8FA);
}
uint32_t body_04_B8F4_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B8F4
  BLOCK(0xB8F4, 11);
  STA8(DP, 0xAD);
  JSL(0x04B8F6, 0x04B967, kRoutine04B967);
  // 04:B8FA
  BLOCK(0xB8FA, 6);
  RTS(0x04B8FA);
}

// Advance from the player's code.
uint32_t body_04_B8FB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B8FB
  BLOCK(0xB8FB, 8);
  JSL(0x04B8FB, 0x04B94A, kRoutine04B94A);
  // 04:B8FF
  BLOCK(0xB8FF, 6);
  RTS(0x04B8FF);
}

// ---- Player sub-state and speed ------------------------------------------------------------

// Sub-state +$02 = A, step +$03 = 0.
uint32_t body_04_B900_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B900
  BLOCK(0xB900, 12);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x04B904);
}

// Speed word +$5C = $0178.
uint32_t body_04_B905_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B905
  BLOCK(0xB905, 19);
  REP(0x20);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x5C);
  SEP(0x20);
  RTS(0x04B90E);
}

static uint32_t tail_04_B998(CpuState *cpu, const RecompFrame &rf_, bool own_block);
static uint32_t tail_04_B9AF(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Advance: the timer runs down; when it runs out the following entry is loaded, through
// its jump word when the frame code has bit 7 set. P and DB kept.
uint32_t body_04_B94A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B94A
  BLOCK(0xB94A, 16);
  PHP();
  PHB();
  SEP(0x30);
  DEC8(DP, 0x13);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_B9AF(cpu, rf_, true);
  }
  // 04:B952
  BLOCK(0xB952, 24);
  LDA8(IMM, 0x3F);
  PHA8();
  PLB();
  REP(0x21);
  LDA16(DP, 0x14);
  ADC16(IMM, 0x0003);
  LDY8(DP, 0x0F);
  if (!cpu->n) {
    recomp_charge_extra(cpu);
    return tail_04_B998(cpu, rf_, true);
  }
  // 04:B961
  BLOCK(0xB961, 13);
  STA16(DP, 0x14);
  ADC16(DPIND, 0x14);
  return tail_04_B998(cpu, rf_, true);
}

// Start: stream k (low byte of A) of animation +$16, its first entry loaded; one block.
uint32_t body_04_B967_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B967
  BLOCK(0xB967, 144);
  PHP();
  PHB();
  REP(0x30);
  STA16(ABS, 0x000E);
  LDA16(DP, 0x16);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x000C);
  ASL_A16();
  CLC();
  ADC16(ABS, 0x000C);
  TAX16();
  LDA16(LONGX, 0x3F8000);
  STA16(DP, 0x14);
  SEP(0x20);
  LDA8(LONGX, 0x3F8002);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(ABS, 0x000E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDA16(DPINDY, 0x14);
  ADC16(DP, 0x14);
  return tail_04_B998(cpu, rf_, false);
}

// Entry load at position A: timer, frame code, frame index with the pending bit.
static uint32_t tail_04_B998(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:B998
    BLOCK(0xB998, 42);
  }
  STA16(DP, 0x14);
  SEP(0x30);
  LDA8(DPIND, 0x14);
  STA8(DP, 0x13);
  LDY8(IMM, 0x01);
  LDA8(DPINDY, 0x14);
  STA8(DP, 0x0F);
  INY8();
  LDA8(DPINDY, 0x14);
  STA8(DP, 0x17);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x17);
  return tail_04_B9AF(cpu, rf_, own_block);
}

static uint32_t tail_04_B9AF(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:B9AF
    BLOCK(0xB9AF, 14);
  }
  PLB();
  PLP();
  RTL(0x04B9B1);
}

// ---- Colour streams -------------------------------------------------------------------------

static uint32_t tail_04_BC58(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Step: unless held by $1F2C, the timer +$13 runs down; when it runs out the next entry
// (or the one a jump entry names) is loaded and its colours copied. P kept.
uint32_t body_04_BC02_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BC02
  BLOCK(0xBC02, 12);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x1F2C);
  BNE(L_BC00);
  // 04:BC0A
  BLOCK(0xBC0A, 7);
  DEC8(DP, 0x13);
  BNE(L_BC00);
  // 04:BC0E
  BLOCK(0xBC0E, 34);
  PEA(0x0605);
  PLB();
  REP(0x21);
  LDA16(DP, 0x14);
  ADC16(IMM, 0x0003);
  STA16(DP, 0x14);
  LDA16(DPIND, 0x14);
  AND16(IMM, 0x00FF);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_BC58(cpu, rf_, true);
  }
  // 04:BC22
  BLOCK(0xBC22, 26);
  INC16(DP, 0x14);
  LDA16(DP, 0x14);
  CLC();
  ADC16(DPIND, 0x14);
  STA16(DP, 0x14);
  return tail_04_BC58(cpu, rf_, true);
L_BC00:  // 04:BC00
  BLOCK(0xBC00, 10);
  PLP();
  RTL(0x04BC01);
}

// Start: stream A of the table at $05:8000; its colour offset +$0F and count +$18, then
// the first entry loaded and copied.
uint32_t body_04_BC2D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BC2D
  BLOCK(0xBC2D, 146);
  PHP();
  PEA(0x0605);
  PLB();
  REP(0x30);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0x8000);
  STA16(DP, 0x14);
  SEP(0x20);
  LDA8(DPIND, 0x14);
  STA8(DP, 0x0F);
  REP(0x20);
  LDA16(DP, 0x14);
  INC_A16();
  STA16(DP, 0x14);
  SEP(0x20);
  LDA8(DPIND, 0x14);
  STA8(DP, 0x18);
  REP(0x20);
  LDA16(DP, 0x14);
  INC_A16();
  STA16(DP, 0x14);
  return tail_04_BC58(cpu, rf_, false);
}

// Load of the entry at +$14: its timer, then its colours from bank $0C into the colour
// buffer at $0300 + +$0F, and the upload flag $A1 raised.
static uint32_t tail_04_BC58(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:BC58
    BLOCK(0xBC58, 66);
  }
  SEP(0x30);
  LDA8(DPIND, 0x14);
  STA8(DP, 0x13);
  REP(0x20);
  LDY8(IMM, 0x01);
  LDA16(DPINDY, 0x14);
  STA16(ABS, 0x0010);
  LDA16(IMM, 0x000C);
  STA16(ABS, 0x0012);
  LDA16(DP, 0x18);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0002);
  LDX8(DP, 0x0F);
  LDY8(IMM, 0x00);
  PHD();
  PEA(0x0000);
  PLD();
L_BC7E:  // 04:BC7E
  BLOCK(0xBC7E, 31);
  LDA16(DPINDLY, 0x10);
  STA16(ABSX, 0x0300);
  INX8();
  INX8();
  INY8();
  INY8();
  DEC16(ABS, 0x0002);
  BNE(L_BC7E);
  // 04:BC8C
  BLOCK(0xBC8C, 28);
  PLD();
  SEP(0x20);
  INC8(ABS, 0x00A1);
  PLB();
  PLP();
  RTL(0x04BC94);
}

// ---- Frame graphics queue -------------------------------------------------------------------

static uint32_t tail_04_BCAB(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// As $BCA2 with every destination $1000 further on.
uint32_t body_04_BC95_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BC95
  BLOCK(0xBC95, 19);
  PHP();
  SEP(0x30);
  STZ8(ABS, 0x0006);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x0007);
  return tail_04_BCAB(cpu, rf_, true);
}

// A pending frame (+$17 bit 7) queues one transfer entry per piece of its piece list at
// $0500 + $A4 and adds the pieces' sizes to the tally $1F38. P kept; DB = $06 after a
// queued frame.
uint32_t body_04_BCA2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BCA2
  BLOCK(0xBCA2, 19);
  PHP();
  SEP(0x30);
  STZ8(ABS, 0x0006);
  STZ8(ABS, 0x0007);
  return tail_04_BCAB(cpu, rf_, false);
}

static uint32_t tail_04_BCAB(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:BCAB
    BLOCK(0xBCAB, 5);
  }
  LDA8(DP, 0x17);
  BPL(L_BC93);
  // 04:BCAF
  BLOCK(0xBCAF, 85);
  AND8(IMM, 0x7F);
  STA8(DP, 0x17);
  PEA(0x0605);
  PLB();
  REP(0x30);
  LDA16(DP, 0x10);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x7F8000);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x17);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDA16(DPINDY, 0x31);
  CLC();
  ADC16(DP, 0x31);
  TAX16();
  LDA16(ABS, 0x00A4);
  AND16(IMM, 0x00FF);
  TAY16();
  SEP(0x20);
  LDA8(ABSX, 0x0000);
  BEQ(L_BD4C);
L_BCE2:  // 04:BCE2
  BLOCK(0xBCE2, 3);
  SEP(0x20);
  // 04:BCE4
  BLOCK(0xBCE4, 111);
  LDA8(IMM, 0x80);
  STA8(ABSY, 0x0500);
  LDA8(ABSX, 0x0000);
  LSR_A8();
  CLC();
  ADC8(ABS, 0x1F38);
  STA8(ABS, 0x1F38);
  LDA8(ABSX, 0x0003);
  STA8(ABSY, 0x0507);
  REP(0x21);
  LDA16(ABSX, 0x0000);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  STA16(ABSY, 0x0503);
  LDA16(ABSX, 0x0001);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABSY, 0x0505);
  LDA16(DP, 0x17);
  AND16(IMM, 0xFF00);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  ORA16(ABS, 0x0006);
  STA16(ABS, 0x0002);
  LDA16(ABSX, 0x0004);
  BMI(L_BD3A);
  // 04:BD27
  BLOCK(0xBD27, 30);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABSY, 0x0501);
  TYA16();
  ADC16(IMM, 0x0008);
  TAY16();
  TXA16();
  ADC16(IMM, 0x0006);
  TAX16();
  BRA(L_BCE2);
L_BD3A:  // 04:BD3A
  BLOCK(0xBD3A, 27);
  AND16(IMM, 0x7FFF);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABSY, 0x0501);
  SEP(0x20);
  TYA8();
  ADC8(IMM, 0x08);
  STA8(ABS, 0x00A4);
L_BD4C:  // 04:BD4C
  BLOCK(0xBD4C, 14);
  PLB();
  PLP();
  RTL(0x04BD4E);
L_BC93:  // 04:BC93
  BLOCK(0xBC93, 10);
  PLP();
  RTL(0x04BC94);
}

// ---- Pseudo-random numbers -----------------------------------------------------------------

// Seed high byte = high byte of 3 x seed, low byte = that plus the old low byte; the new
// low byte is the result. Caller's flags and widths kept.
uint32_t body_04_BE35_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BE35
  BLOCK(0xBE35, 50);
  PHP();
  REP(0x20);
  LDA16(ABS, 0x09D6);
  ASL_A16();
  CLC();
  ADC16(ABS, 0x09D6);
  SEP(0x20);
  XBA();
  STA8(ABS, 0x09D7);
  CLC();
  ADC8(ABS, 0x09D6);
  STA8(ABS, 0x09D6);
  PLP();
  RTL(0x04BE4E);
}

// ---- Terrain probe, block reader and writer -------------------------------------------------

// Long entry of the terrain probe.
uint32_t body_04_BE4F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BE4F
  BLOCK(0xBE4F, 6);
  JSR(0x04BE4F, 0xBE53, kRoutine04BE53);
  // 04:BE52
  BLOCK(0xBE52, 6);
  RTL(0x04BE52);
}

static uint32_t tail_04_BE69(CpuState *cpu, const RecompFrame &rf_, bool own_block, bool wide_index);

// Probe at the record's position plus its signed offsets (+$29, +$2A): A = the block
// attribute (high byte 0), Y = the block word; X, D and P kept. The pushes of X follow
// the caller's index width.
static uint32_t probe_BE53(CpuState *cpu, const RecompFrame &rf_, bool wide_index) {
  // 04:BE53
  BLOCK(0xBE53, wide_index ? 29 : 28);
  PHD();
  if (wide_index) {
    PHX16();
  } else {
    PHX8();
  }
  PHP();
  REP(0x30);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x20);
  return tail_04_BE69(cpu, rf_, true, wide_index);
}
uint32_t body_04_BE53_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return probe_BE53(cpu, rf_, true);
}
uint32_t body_04_BE53_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return probe_BE53(cpu, rf_, false);
}

// Probe entry of the terrain collision: X = the record, D = 0 already.
uint32_t body_04_BE62_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BE62
  BLOCK(0xBE62, 26);
  PHD();
  PHX16();
  PHP();
  SEP(0x20);
  REP(0x10);
  return tail_04_BE69(cpu, rf_, false, true);
}

// The probe proper from $BE69 (8-bit A, 16-bit X/Y, D = 0, X = the record). The entry at
// $BE62 runs its first instructions in its own first block.
static uint32_t tail_04_BE69(CpuState *cpu, const RecompFrame &rf_, bool own_block, bool wide_index) {
  if (own_block) {
    // 04:BE69
    BLOCK(0xBE69, 9);
  }
  STZ8(DP, 0x01);
  LDA8(DPX, 0x29);
  BPL(L_BE71);
  // 04:BE6F
  BLOCK(0xBE6F, 5);
  DEC8(DP, 0x01);
L_BE71:  // 04:BE71
  BLOCK(0xBE71, 28);
  CLC();
  ADC8(DPX, 0x05);
  STA8(DP, 0x00);
  LDA8(DPX, 0x06);
  ADC8(DP, 0x01);
  STA8(DP, 0x01);
  STZ8(DP, 0x03);
  LDA8(DPX, 0x2A);
  BPL(L_BE84);
  // 04:BE82
  BLOCK(0xBE82, 5);
  DEC8(DP, 0x03);
L_BE84:  // 04:BE84
  BLOCK(0xBE84, 56);
  CLC();
  ADC8(DPX, 0x08);
  STA8(DP, 0x02);
  AND8(IMM, 0xF0);
  STA8(DP, 0x0A);
  LDA8(DPX, 0x09);
  ADC8(DP, 0x03);
  STA8(DP, 0x03);
  STA8(DP, 0x0B);
  LDA8(DP, 0x00);
  AND8(IMM, 0x0F);
  INC_A8();
  STA8(DP, 0x0C);
  LDA8(DP, 0x02);
  AND8(IMM, 0x0F);
  INC_A8();
  STA8(DP, 0x0E);
  REP(0x20);
  JSR(0x04BEA5, 0xBF2F, kRoutine04BF2F);
  // 04:BEA8
  BLOCK(0xBEA8, wide_index ? 56 : 55);
  LDA16(LONGX, 0x7E2800);
  TAY16();
  LDA16(ABS, 0x09C2);
  STA16(DP, 0x10);
  LDA16(ABS, 0x09C4);
  STA16(DP, 0x12);
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  PLP();
  if (cpu->x) {
    PLX8();
  } else {
    PLX16();
  }
  PLD();
  RTS(0x04BEBF);
}

// Long entry of the block writer.
uint32_t body_04_BEC0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BEC0
  BLOCK(0xBEC0, 6);
  JSR(0x04BEC0, 0xBEC4, kRoutine04BEC4);
  // 04:BEC3
  BLOCK(0xBEC3, 6);
  RTL(0x04BEC3);
}

// Block word $08 stored into the first layer's cell at the point $00/$02; P and D kept.
uint32_t body_04_BEC4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BEC4
  BLOCK(0xBEC4, 21);
  PHP();
  PHD();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x04BECC, 0xBF2F, kRoutine04BF2F);
  // 04:BECF
  BLOCK(0xBECF, 25);
  LDA16(DP, 0x08);
  STA16(LONGX, 0x7E2800);
  PLD();
  PLP();
  RTS(0x04BED7);
}

// Long entry of the block reader.
uint32_t body_04_BEF3_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BEF3
  BLOCK(0xBEF3, 6);
  JSR(0x04BEF3, 0xBEF7, kRoutine04BEF7);
  // 04:BEF6
  BLOCK(0xBEF6, 6);
  RTL(0x04BEF6);
}

// A = the first layer's block word at the point $00/$02; P and D kept.
uint32_t body_04_BEF7_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BEF7
  BLOCK(0xBEF7, 21);
  PHP();
  PHD();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x04BEFF, 0xBF2F, kRoutine04BF2F);
  // 04:BF02
  BLOCK(0xBF02, 21);
  LDA16(LONGX, 0x7E2800);
  PLD();
  PLP();
  RTS(0x04BF08);
}

// Long entry of the first layer's map index.
uint32_t body_04_BF1B_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BF1B
  BLOCK(0xBF1B, 6);
  JSR(0x04BF1B, 0xBF2F, kRoutine04BF2F);
  // 04:BF1E
  BLOCK(0xBF1E, 6);
  RTL(0x04BF1E);
}

// Long entry of the second layer's map index.
uint32_t body_04_BF1F_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BF1F
  BLOCK(0xBF1F, 6);
  JSR(0x04BF1F, 0xBF23, kRoutine04BF23);
  // 04:BF22
  BLOCK(0xBF22, 6);
  RTL(0x04BF22);
}

static uint32_t tail_04_BF39(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Map index of the point $00/$02 in the second layer (screen table $7E:EC00).
uint32_t body_04_BF23_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BF23
  BLOCK(0xBF23, 17);
  LDA16(IMM, 0xEC00);
  STA16(DP, 0x10);
  LDA16(IMM, 0x007E);
  STA16(DP, 0x12);
  return tail_04_BF39(cpu, rf_, true);
}

// Map index of the point $00/$02 in the first layer (screen table $7E:E800): X = A = the
// index, Y = the page number; one block.
uint32_t body_04_BF2F_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BF2F
  BLOCK(0xBF2F, 119);
  LDA16(IMM, 0xE800);
  STA16(DP, 0x10);
  LDA16(IMM, 0x007E);
  STA16(DP, 0x12);
  return tail_04_BF39(cpu, rf_, false);
}

// Cell offset in the page, screen column and row, the page from the screen table, and the
// map index from them. Part of $BF2F's single block; a block of its own after $BF23.
static uint32_t tail_04_BF39(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:BF39
    BLOCK(0xBF39, 105);
  }
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  ASL_A16();
  STA16(DP, 0x04);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x04);
  STA16(DP, 0x06);
  LDA16(DP, 0x00);
  AND16(IMM, 0x1F00);
  XBA();
  STA16(DP, 0x04);
  LDA16(DP, 0x02);
  AND16(IMM, 0x1F00);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(DP, 0x04);
  TAY16();
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  TAY16();
  XBA();
  ASL_A16();
  AND16(IMM, 0xFE00);
  CLC();
  ADC16(DP, 0x06);
  TAX16();
  RTS(0x04BF71);
}

// ---- Solid objects --------------------------------------------------------------------------

static uint32_t tail_04_BFD0(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Solid-object test against the fixed slot $0CC8, with the second box of its collision
// set (the pointer raised by 5 for the overlap test).
uint32_t body_04_BF72_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BF72 (the block also holds a two-cycle instruction without effect)
  BLOCK(0xBF72, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDA8(ABS, 0x0CC8);
  BEQ(L_BFAC);
  // 04:BF7E
  BLOCK(0xBF7E, 8);
  LDA8(ABS, 0x0CEF);
  AND8(IMM, 0x7F);
  BEQ(L_BFAC);
  // 04:BF85
  BLOCK(0xBF85, 32);
  REP(0x20);
  LDX16(IMM, 0x0CC8);
  LDA16(ABS, 0x0CE8);
  CLC();
  ADC16(IMM, 0x0005);
  STA16(ABS, 0x0CE8);
  SEP(0x20);
  JSL_AT(0x04BF96, 0x04CC5C);
  // 04:BF9A
  BLOCK(0xBF9A, 2);
  BCC(L_BFA0);
  // 04:BF9C
  BLOCK(0xBF9C, 8);
  JSL(0x04BF9C, 0x04BFCF, kRoutine04BFCF);
L_BFA0:  // 04:BFA0
  BLOCK(0xBFA0, 22);
  REP(0x20);
  LDA16(ABS, 0x0CE8);
  SEC();
  SBC16(IMM, 0x0005);
  STA16(ABS, 0x0CE8);
  PLP();
  goto L_BFAD;
L_BFAC:  // 04:BFAC
  BLOCK(0xBFAC, 4);
  PLP();
L_BFAD:  // 04:BFAD
  BLOCK(0xBFAD, 6);
  RTL(0x04BFAD);
}

// Solid-object test of the record at D against the player; an overlap pushes the player
// out. Skipped while slot $0CC8 holds off solids, the player is taken over or has no hit
// points left.
uint32_t body_04_BFAE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BFAE
  BLOCK(0xBFAE, 15);
  PHP();
  SEP(0x20);
  REP(0x10);
  BIT8(ABS, 0x0CD3);
  BVS(L_BFCD);
  // 04:BFB8
  BLOCK(0xBFB8, 6);
  LDA8(ABS, 0x0A3C);
  BNE(L_BFCD);
  // 04:BFBD
  BLOCK(0xBFBD, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_BFCD);
  // 04:BFC4
  BLOCK(0xBFC4, 11);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x04BFC7, 0x04CC5C);
  // 04:BFCB
  BLOCK(0xBFCB, 2);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_04_BFD0(cpu, rf_, true);
  }
L_BFCD:  // 04:BFCD
  BLOCK(0xBFCD, 10);
  PLP();
  RTL(0x04BFCE);
}

// Push-out step: X = the pushed record, D = the solid object, $0000-$0007 from the overlap
// test.
uint32_t body_04_BFCF_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:BFCF
  BLOCK(0xBFCF, 42);
  PHP();
  return tail_04_BFD0(cpu, rf_, false);
}

// Sideways by up to 6 pixels when the Y overlap is 8 or more, else up by up to 2 (a
// landing: rider bit, the player's adjust words cleared) or down by up to 3 (with the
// crush); the push direction ORed into the pushed record's +$2C.
static uint32_t tail_04_BFD0(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:BFD0
    BLOCK(0xBFD0, 39);
  }
  REP(0x20);
  STX16(ABS, 0x0010);
  TXY16();
  LDA16(ABSY, 0x0005);
  SEC();
  SBC16(ABSY, 0x0022);
  STA16(ABS, 0x0008);
  LDA16(ABS, 0x0006);
  CMP16(IMM, 0x0008);
  BCC(L_C016);
  // 04:BFE8
  BLOCK(0xBFE8, 13);
  LDX16(IMM, 0x0002);
  LDA16(ABS, 0x0004);
  CMP16(IMM, 0x0008);
  BCC(L_BFF6);
  // 04:BFF3
  BLOCK(0xBFF3, 3);
  LDA16(IMM, 0x0007);
L_BFF6:  // 04:BFF6
  BLOCK(0xBFF6, 9);
  DEC_A16();
  BIT16(ABS, 0x0000);
  BPL(L_C003);
  // 04:BFFC
  BLOCK(0xBFFC, 8);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  LDX16(IMM, 0x0001);
L_C003:  // 04:C003
  BLOCK(0xC003, 36);
  LDY16(ABS, 0x0010);
  CLC();
  ADC16(ABSY, 0x0005);
  STA16(ABSY, 0x0005);
  TXA16();
  ORA16(ABSY, 0x002C);
  STA16(ABSY, 0x002C);
  BRA(L_C07D);
L_C016:  // 04:C016
  BLOCK(0xC016, 10);
  LDX16(IMM, 0x0008);
  LDA16(ABS, 0x0002);
  BPL(L_C046);
  // 04:C01E
  BLOCK(0xC01E, 20);
  LDA16(IMM, 0x0001);
  TSB16(DP, 0x2C);
  LDA16(ABS, 0x0010);
  CMP16(IMM, 0x09D8);
  BNE(L_C031);
  // 04:C02B
  BLOCK(0xC02B, 10);
  STZ16(ABS, 0x0A7F);
  STZ16(ABS, 0x0A8C);
L_C031:  // 04:C031
  BLOCK(0xC031, 13);
  LDX16(IMM, 0x0004);
  LDA16(ABS, 0x0006);
  CMP16(IMM, 0x0004);
  BCC(L_C03F);
  // 04:C03C
  BLOCK(0xC03C, 3);
  LDA16(IMM, 0x0003);
L_C03F:  // 04:C03F
  BLOCK(0xC03F, 10);
  DEC_A16();
  EOR16(IMM, 0xFFFF);
  INC_A16();
  BRA(L_C06C);
L_C046:  // 04:C046
  BLOCK(0xC046, 8);
  SEP(0x20);
  LDA8(DP, 0x2C);
  BMI(L_C05F);
  // 04:C04C
  BLOCK(0xC04C, 14);
  LDY16(ABS, 0x0010);
  LDA8(ABSY, 0x002B);
  AND8(IMM, 0x04);
  BEQ(L_C05F);
  // 04:C056
  BLOCK(0xC056, 14);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x09FE);
  JSL_AT(0x04C05B, 0x04D06F);
L_C05F:  // 04:C05F
  BLOCK(0xC05F, 13);
  REP(0x20);
  LDA16(ABS, 0x0006);
  CMP16(IMM, 0x0004);
  BCC(L_C06C);
  // 04:C069
  BLOCK(0xC069, 3);
  LDA16(IMM, 0x0003);
L_C06C:  // 04:C06C
  BLOCK(0xC06C, 33);
  LDY16(ABS, 0x0010);
  CLC();
  ADC16(ABSY, 0x0008);
  STA16(ABSY, 0x0008);
  TXA16();
  ORA16(ABSY, 0x002C);
  STA16(ABSY, 0x002C);
L_C07D:  // 04:C07D
  BLOCK(0xC07D, 10);
  PLP();
  RTL(0x04C07E);
}
