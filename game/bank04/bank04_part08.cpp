// Translated routines of $04:C000-$04:C7FF, the shared object library's terrain side: the
// carry-along of the player and of the fixed slot's record by a moving object, the terrain
// collision driver with its probe-only entry and side pass, the position restore, the
// vertical pass, the side, top and floor dispatchers with their reactions and block
// handlers (walls, ceilings, open and physics-switch blocks, hurting blocks, flat floors,
// half and quarter slopes, the deferring floor block) and the no-contact handler.
#include "game/bank04_part08.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-cross
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

#include "game/bank04/bank04_block_handlers.h"

// ---- Carry-along by a moving object ---------------------------------------------------------

// The object's movement since +$22/+$24 added to the position words at `x_word` and the Y
// word after it (16-bit A on return).
static void carry_by_movement(CpuState *cpu, uint16_t x_word) {
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x22);
  CLC();
  ADC16(ABS, x_word);
  STA16(ABS, x_word);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x24);
  CLC();
  ADC16(ABS, (uint16_t)(x_word + 3));
  STA16(ABS, (uint16_t)(x_word + 3));
}

// The player carried along.
uint32_t body_04_C07F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C07F
  BLOCK(0xC07F, 63);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x09DD);
  SEP(0x20);
  PLP();
  RTL(0x04C09D);
}

// The fixed slot's record carried along.
uint32_t body_04_C09E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C09E
  BLOCK(0xC09E, 63);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x0CCD);
  SEP(0x20);
  PLP();
  RTL(0x04C0BC);
}

// The fixed slot's record carried along, then its terrain collision.
uint32_t body_04_C0BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0BD
  BLOCK(0xC0BD, 72);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x0CCD);
  PHD();
  PEA(0x0CC8);
  PLD();
  JSL_AT(0x04C0DD, 0x04C0F7);
  // 04:C0E1
  BLOCK(0xC0E1, 18);
  PLD();
  SEP(0x20);
  PLP();
  RTL(0x04C0E5);
}

// ---- Terrain collision driver ---------------------------------------------------------------

static uint32_t tail_04_C107(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_C114(CpuState *cpu, const RecompFrame &rf_);

// Probe-only collision: the passes run with $14 = 1, so every reaction's move is put back.
uint32_t body_04_C0E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0E6
  BLOCK(0xC0E6, 29);
  PHP();
  PHD();
  REP(0x30);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(IMM, 0x0001);
  STA16(DP, 0x14);
  return tail_04_C107(cpu, rf_);
}

// Terrain collision of the record at D (none without a collision set): +$2B cleared, then
// the side pass and the vertical pass build it up.
uint32_t body_04_C0F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0F7
  BLOCK(0xC0F7, 16);
  PHP();
  PHD();
  REP(0x30);
  LDA16(DP, 0x20);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_C114(cpu, rf_);
  }
  // 04:C0FF
  BLOCK(0xC0FF, 13);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  STZ16(DP, 0x14);
  return tail_04_C107(cpu, rf_);
}

// Result bits cleared, both passes, then D and P back.
static uint32_t tail_04_C107(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C107
  BLOCK(0xC107, 19);
  LDA16(DPX, 0x2B);
  AND16(IMM, 0xFF00);
  STA16(DPX, 0x2B);
  JSR_AT(0x04C10E, 0xC1E5);
  // 04:C111
  BLOCK(0xC111, 6);
  JSR_AT(0x04C111, 0xC126);
  return tail_04_C114(cpu, rf_);
}

static uint32_t tail_04_C114(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C114
  BLOCK(0xC114, 15);
  PLD();
  PLP();
  RTL(0x04C116);
}

// Vertical pass (16-bit A and index): the top points when the record moved up (or kept its
// height with an upward speed), else the bottom points with the look-ahead below the edge;
// each pass stops at its first contact. Equal Y, speed 0 and probe-only: no point at all.
uint32_t body_04_C126_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C126
  BLOCK(0xC126, 12);
  LDA16(DPX, 0x08);
  CMP16(DPX, 0x24);
  BEQ(L_C11E);
  // 04:C12C
  BLOCK(0xC12C, 2);
  BPL(L_C17B);
L_C12E:  // 04:C12E
  BLOCK(0xC12E, 35);
  SEP(0x20);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  SEC();
  SBC8(ABSY, 0x0008);
  STA8(DPX, 0x2A);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C145);
  // 04:C142
  BLOCK(0xC142, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C145:  // 04:C145
  BLOCK(0xC145, 10);
  STA8(DPX, 0x29);
  JSR_AT(0x04C147, 0xC3B3);
  // 04:C14A
  BLOCK(0xC14A, 2);
  BNE(L_C178);
  // 04:C14C
  BLOCK(0xC14C, 16);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C158);
  // 04:C155
  BLOCK(0xC155, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C158:  // 04:C158
  BLOCK(0xC158, 17);
  SEC();
  SBC8(ABSY, 0x0007);
  STA8(DPX, 0x29);
  JSR_AT(0x04C15E, 0xC3B3);
  // 04:C161
  BLOCK(0xC161, 2);
  BNE(L_C178);
  // 04:C163
  BLOCK(0xC163, 16);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C16F);
  // 04:C16C
  BLOCK(0xC16C, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C16F:  // 04:C16F
  BLOCK(0xC16F, 17);
  CLC();
  ADC8(ABSY, 0x0007);
  STA8(DPX, 0x29);
  JSR_AT(0x04C175, 0xC3B3);
L_C178:  // 04:C178
  BLOCK(0xC178, 9);
  REP(0x30);
  RTS(0x04C17A);
L_C11E:  // 04:C11E
  BLOCK(0xC11E, 7);
  LDA16(DPX, 0x1C);
  BEQ(L_C117);
  // 04:C122
  BLOCK(0xC122, 2);
  BPL(L_C12E);
  // 04:C124
  BLOCK(0xC124, 3);
  BRA(L_C17B);
L_C117:  // 04:C117
  BLOCK(0xC117, 6);
  LDA16(DP, 0x14);
  BEQ(L_C17B);
  // 04:C11B
  BLOCK(0xC11B, 9);
  SEP(0x30);
  RTS(0x04C11D);
L_C17B:  // 04:C17B
  BLOCK(0xC17B, 12);
  SEP(0x20);
  LDY16(IMM, 0x0004);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C188);
  // 04:C185
  BLOCK(0xC185, 3);
  LDY16(IMM, 0x0006);
L_C188:  // 04:C188
  BLOCK(0xC188, 6);
  LDA8(DPX, 0x2F);
  BEQ(L_C18F);
  // 04:C18C
  BLOCK(0xC18C, 3);
  LDY16(IMM, 0x0000);
L_C18F:  // 04:C18F
  BLOCK(0xC18F, 39);
  TYA8();
  ORA8(IMM, 0x80);
  STA8(DP, 0x08);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  CLC();
  ADC8(ABSY, 0x0008);
  STA8(DPX, 0x2A);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C1A9);
  // 04:C1A6
  BLOCK(0xC1A6, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C1A9:  // 04:C1A9
  BLOCK(0xC1A9, 10);
  STA8(DPX, 0x29);
  JSR_AT(0x04C1AB, 0xC4F7);
  // 04:C1AE
  BLOCK(0xC1AE, 2);
  BNE(L_C1E2);
  // 04:C1B0
  BLOCK(0xC1B0, 24);
  LDA8(DP, 0x08);
  AND8(IMM, 0x7F);
  STA8(DP, 0x08);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C1C2);
  // 04:C1BF
  BLOCK(0xC1BF, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C1C2:  // 04:C1C2
  BLOCK(0xC1C2, 17);
  SEC();
  SBC8(ABSY, 0x0007);
  STA8(DPX, 0x29);
  JSR_AT(0x04C1C8, 0xC4F7);
  // 04:C1CB
  BLOCK(0xC1CB, 2);
  BNE(L_C1E2);
  // 04:C1CD
  BLOCK(0xC1CD, 16);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C1D9);
  // 04:C1D6
  BLOCK(0xC1D6, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C1D9:  // 04:C1D9
  BLOCK(0xC1D9, 17);
  CLC();
  ADC8(ABSY, 0x0007);
  STA8(DPX, 0x29);
  JSR_AT(0x04C1DF, 0xC4F7);
L_C1E2:  // 04:C1E2
  BLOCK(0xC1E2, 9);
  REP(0x30);
  RTS(0x04C1E4);
}

// Side pass: when the record moved sideways, its three side points (the box's leading edge
// at the centre row, then below and above it) probed until one makes contact.
uint32_t body_04_C1E5_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C1E5
  BLOCK(0xC1E5, 24);
  REP(0x30);
  LDA16(DPX, 0x05);
  SEC();
  SBC16(DPX, 0x22);
  STA16(DP, 0x00);
  SEP(0x20);
  BEQ(L_C23E);
  // 04:C1F2
  BLOCK(0xC1F2, 16);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C1FE);
  // 04:C1FB
  BLOCK(0xC1FB, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C1FE:  // 04:C1FE
  BLOCK(0xC1FE, 5);
  BIT8(DP, 0x00);
  BPL(L_C208);
  // 04:C202
  BLOCK(0xC202, 10);
  SEC();
  SBC8(ABSY, 0x0007);
  BRA(L_C20C);
L_C208:  // 04:C208
  BLOCK(0xC208, 7);
  CLC();
  ADC8(ABSY, 0x0007);
L_C20C:  // 04:C20C
  BLOCK(0xC20C, 19);
  STA8(DPX, 0x29);
  LDA8(ABSY, 0x0006);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C213, 0xC24E);
  // 04:C216
  BLOCK(0xC216, 2);
  BNE(L_C23E);
  // 04:C218
  BLOCK(0xC218, 34);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  SEC();
  SBC8(ABSY, 0x0008);
  CLC();
  ADC8(ABSY, 0x0009);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C227, 0xC24E);
  // 04:C22A
  BLOCK(0xC22A, 2);
  BNE(L_C23E);
  // 04:C22C
  BLOCK(0xC22C, 34);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  CLC();
  ADC8(ABSY, 0x0008);
  SEC();
  SBC8(ABSY, 0x0009);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C23B, 0xC24E);
L_C23E:  // 04:C23E
  BLOCK(0xC23E, 9);
  REP(0x30);
  RTS(0x04C240);
}

// Position restore after a reaction in probe-only mode: +$05/+$08 = $10/$12.
uint32_t body_04_C241_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C241
  BLOCK(0xC241, 5);
  LDA8(DP, 0x14);
  BEQ(L_C24D);
  // 04:C245
  BLOCK(0xC245, 18);
  LDY16(DP, 0x10);
  STY16(DPX, 0x05);
  LDY16(DP, 0x12);
  STY16(DPX, 0x08);
L_C24D:  // 04:C24D
  BLOCK(0xC24D, 6);
  RTS(0x04C24D);
}

// ---- Side points and their reactions -------------------------------------------------------

// Side reaction of each block kind: kind 17 steps back, 51-61 are walls, 62 and 63 hurting
// walls, the rest no contact.
static const uint16_t kTableC296[64] = {
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 0-7
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 8-15
    0xC716, 0xC34B, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 16-23
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 24-31
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 32-39
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 40-47
    0xC716, 0xC716, 0xC716, 0xC316, 0xC316, 0xC316, 0xC316, 0xC316,  // 48-55
    0xC316, 0xC316, 0xC316, 0xC316, 0xC316, 0xC316, 0xC377, 0xC383,  // 56-63
};

// Side-point dispatcher: the block under the point, its reaction, and bit 0 (right-hand
// point) or bit 1 (left-hand point) of +$2B set or cleared as the reaction's flags ask. A = 1
// with Z clear after a contact, A = 0 with Z set otherwise.
uint32_t body_04_C24E_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C24E
  BLOCK(0xC24E, 6);
  JSR_AT(0x04C24E, 0xBE62);
  // 04:C251
  BLOCK(0xC251, 48);
  LDY16(DPX, 0x05);
  STY16(DP, 0x10);
  LDY16(DPX, 0x08);
  STY16(DP, 0x12);
  STA8(DPX, 0x2D);
  STX16(DP, 0x2C);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  AND8(IMM, 0x3F);
  ASL_A8();
  TAX16();
  JSR_TABLE_AT(0x04C265, 0xC296, kTableC296);
  // 04:C268
  BLOCK(0xC268, 15);
  PHP();
  LDX16(DP, 0x2C);
  LDA8(IMM, 0x01);
  BIT8(DPX, 0x29);
  BPL(L_C273);
  // 04:C271
  BLOCK(0xC271, 2);
  LDA8(IMM, 0x02);
L_C273:  // 04:C273
  BLOCK(0xC273, 6);
  PLP();
  BEQ(L_C282);
  // 04:C276
  BLOCK(0xC276, 2);
  BMI(L_C28E);
  // 04:C278
  BLOCK(0xC278, 8);
  ORA8(DPX, 0x2B);
  STA8(DPX, 0x2B);
L_C27C:  // 04:C27C
  BLOCK(0xC27C, 6);
  JSR_AT(0x04C27C, 0xC241);
  // 04:C27F
  BLOCK(0xC27F, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C281);
L_C282:  // 04:C282
  BLOCK(0xC282, 16);
  EOR8(IMM, 0xFF);
  AND8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  JSR_AT(0x04C288, 0xC241);
  // 04:C28B
  BLOCK(0xC28B, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C28D);
L_C28E:  // 04:C28E
  BLOCK(0xC28E, 13);
  EOR8(IMM, 0xFF);
  AND8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  BRA(L_C27C);
}

// Wall: the record pushed along X until the point lies on the first column outside the
// block (right of it for a left-hand point, left of it for a right-hand point); for the
// player the first adjust word cleared and the second one reversed.
uint32_t body_04_C316_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C316
  BLOCK(0xC316, 20);
  LDX16(DP, 0x2C);
  STZ8(DP, 0x01);
  LDA8(IMM, 0x11);
  SEC();
  SBC8(DP, 0x0C);
  BIT8(DPX, 0x29);
  BMI(L_C32A);
  // 04:C323
  BLOCK(0xC323, 12);
  DEC8(DP, 0x01);
  LDA8(DP, 0x0C);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C32A:  // 04:C32A
  BLOCK(0xC32A, 27);
  CLC();
  ADC8(DPX, 0x05);
  STA8(DPX, 0x05);
  LDA8(DPX, 0x06);
  ADC8(DP, 0x01);
  STA8(DPX, 0x06);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C348);
  // 04:C33A
  BLOCK(0xC33A, 26);
  REP(0x20);
  STZ16(DPX, 0xA7);
  LDA16(DPX, 0xB4);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DPX, 0xB4);
  SEP(0x20);
L_C348:  // 04:C348
  BLOCK(0xC348, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C34A);
}

// Half step back: X becomes the midpoint of the previous and the current X (an odd sum
// rounded toward the previous X); for the player bit 3 of $0A56. Contact with the side bit
// cleared (A = $FF).
uint32_t body_04_C34B_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C34B
  BLOCK(0xC34B, 22);
  REP(0x20);
  LDX16(DP, 0x2C);
  LDY16(IMM, 0x0001);
  LDA16(DPX, 0x22);
  CMP16(DPX, 0x05);
  BCS(L_C35B);
  // 04:C358
  BLOCK(0xC358, 3);
  LDY16(IMM, 0x0000);
L_C35B:  // 04:C35B
  BLOCK(0xC35B, 15);
  STY16(DP, 0x06);
  CLC();
  ADC16(DPX, 0x05);
  LSR_A16();
  BCC(L_C366);
  // 04:C363
  BLOCK(0xC363, 6);
  CLC();
  ADC16(DP, 0x06);
L_C366:  // 04:C366
  BLOCK(0xC366, 15);
  STA16(DPX, 0x05);
  SEP(0x20);
  LDX16(ABS, 0x1F2E);
  BEQ(L_C374);
  // 04:C36F
  BLOCK(0xC36F, 8);
  LDA8(IMM, 0x08);
  TSB8(ABS, 0x0A56);
L_C374:  // 04:C374
  BLOCK(0xC374, 8);
  LDA8(IMM, 0xFF);
  RTS(0x04C376);
}

// The hurting wall and ceiling blocks, one code at `base` ($C377 or $C4BB) with the snap
// at `snap`: for the player the damage (2 from the first entry, $7F from the second) is
// stored before the snap; after it the hit facing, the cleared adjust bytes and, unless
// guarded, the damage request.
static uint32_t hurting_block(CpuState *cpu, const RecompFrame &rf_, uint16_t base, bool second, uint16_t snap) {
  const uint16_t rebase = (uint16_t)(base - 0xC377);
  if (second) goto L_C383;
  // 04:C377 / 04:C4BB
  BLOCK(0xC377 + rebase, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C38D);
  // 04:C37C / 04:C4C0
  BLOCK(0xC37C + rebase, 9);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x09FE);
  BRA(L_C38D);
L_C383:  // 04:C383 / 04:C4C7
  BLOCK(0xC383 + rebase, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C38D);
  // 04:C388 / 04:C4CC
  BLOCK(0xC388 + rebase, 6);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x09FE);
L_C38D:  // 04:C38D / 04:C4D1
  BLOCK(0xC38D + rebase, 6);
  JSR_AT(0x04C38D + rebase, snap);
  // 04:C390 / 04:C4D4
  BLOCK(0xC390 + rebase, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C3B0);
  // 04:C395 / 04:C4D9
  BLOCK(0xC395 + rebase, 32);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x40);
  STA8(ABS, 0x1F2D);
  STZ8(DPX, 0xA7);
  STZ8(DPX, 0xA8);
  STZ8(DPX, 0xB4);
  STZ8(DPX, 0xB5);
  LDA8(ABS, 0x0A62);
  BNE(L_C3B0);
  // 04:C3AA / 04:C4EE
  BLOCK(0xC3AA + rebase, 8);
  JSL_AT(0x04C3AA + rebase, 0x04D06F);
  // 04:C3AE / 04:C4F2
  BLOCK(0xC3AE + rebase, 3);
  REP(0x10);
L_C3B0:  // 04:C3B0 / 04:C4F4
  BLOCK(0xC3B0 + rebase, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C3B2 + rebase);
}

// Hurting walls: a wall, and for the player damage 2 or $7F.
uint32_t body_04_C377_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return hurting_block(cpu, rf_, 0xC377, false, 0xC316);
}
uint32_t body_04_C383_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return hurting_block(cpu, rf_, 0xC377, true, 0xC316);
}

// ---- Top points ------------------------------------------------------------------------------

// Top handler of each block kind: open (0, 15, 16) and physics-switch (13, 14) blocks, the
// kind-17 mark, ceilings (51-61) and hurting ceilings (62, 63); the rest let the record pass.
static const uint16_t kTableC3E9[64] = {
    0xC469, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 0-7
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC496, 0xC496, 0xC469,  // 8-15
    0xC469, 0xC4B4, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 16-23
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 24-31
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 32-39
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 40-47
    0xC716, 0xC716, 0xC716, 0xC481, 0xC481, 0xC481, 0xC481, 0xC481,  // 48-55
    0xC481, 0xC481, 0xC481, 0xC481, 0xC481, 0xC481, 0xC4BB, 0xC4C7,  // 56-63
};

// Top-contact dispatcher: bit 3 of +$2B cleared, the block under the point and its handler;
// on contact bit 3 set and A = 1. Without contact A and Z are the position restore's.
uint32_t body_04_C3B3_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C3B3
  BLOCK(0xC3B3, 16);
  LDA8(IMM, 0xF7);
  AND8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  JSR_AT(0x04C3B9, 0xBE62);
  // 04:C3BC
  BLOCK(0xC3BC, 48);
  LDY16(DPX, 0x05);
  STY16(DP, 0x10);
  LDY16(DPX, 0x08);
  STY16(DP, 0x12);
  STA8(DPX, 0x2E);
  STX16(DP, 0x2C);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  AND8(IMM, 0x3F);
  ASL_A8();
  TAX16();
  JSR_TABLE_AT(0x04C3D0, 0xC3E9, kTableC3E9);
  // 04:C3D3
  BLOCK(0xC3D3, 2);
  BEQ(L_C3E3);
  // 04:C3D5
  BLOCK(0xC3D5, 20);
  LDX16(DP, 0x2C);
  LDA8(IMM, 0x08);
  ORA8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  JSR_AT(0x04C3DD, 0xC241);
  // 04:C3E0
  BLOCK(0xC3E0, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C3E2);
L_C3E3:  // 04:C3E3
  BLOCK(0xC3E3, 10);
  LDX16(DP, 0x2C);
  JSR_AT(0x04C3E5, 0xC241);
  // 04:C3E8
  BLOCK(0xC3E8, 6);
  RTS(0x04C3E8);
}

// Open block (top and floor tables alike), the code at `base` ($C469 or $C5D3): for the
// player bit 0 of $0A48 cleared, $09F6 = $40, $0A37 = $FA80; no contact.
static uint32_t open_block(CpuState *cpu, const RecompFrame &rf_, uint16_t base) {
  const uint16_t rebase = (uint16_t)(base - 0xC469);
  // 04:C469 / 04:C5D3
  BLOCK(0xC469 + rebase, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C47E);
  // 04:C46E / 04:C5D8
  BLOCK(0xC46E + rebase, 22);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x0A48);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x09F6);
  LDY16(IMM, 0xFA80);
  STY16(ABS, 0x0A37);
L_C47E:  // 04:C47E / 04:C5E8
  BLOCK(0xC47E + rebase, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C480 + rebase);
}

uint32_t body_04_C469_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return open_block(cpu, rf_, 0xC469);
}

// Ceiling: the record moved down until the point lies on the top row of the block below
// the one it hit. Contact.
uint32_t body_04_C481_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C481
  BLOCK(0xC481, 39);
  LDX16(DP, 0x2C);
  LDA8(IMM, 0x11);
  SEC();
  SBC8(DP, 0x0E);
  CLC();
  ADC8(DPX, 0x08);
  STA8(DPX, 0x08);
  LDA8(DPX, 0x09);
  ADC8(IMM, 0x00);
  STA8(DPX, 0x09);
  LDA8(IMM, 0x01);
  RTS(0x04C495);
}

// Physics-switch block seen from below: the switched player physics words; no contact.
uint32_t body_04_C496_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return physics_switch_block(cpu, rf_, 0xC496);
}

// Kind 17 seen from below: $001E = $63; no contact.
uint32_t body_04_C4B4_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C4B4
  BLOCK(0xC4B4, 13);
  LDA8(IMM, 0x63);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x00);
  RTS(0x04C4BA);
}

// Hurting ceilings: a ceiling, and for the player damage 2 or $7F.
uint32_t body_04_C4BB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return hurting_block(cpu, rf_, 0xC4BB, false, 0xC481);
}
uint32_t body_04_C4C7_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return hurting_block(cpu, rf_, 0xC4BB, true, 0xC481);
}

// ---- Bottom points ---------------------------------------------------------------------------

// Floor handler of each block kind.
static const uint16_t kTableC553[64] = {
    0xC5D3, 0xC627, 0xC63F, 0xC6AB, 0xC6BD, 0xC719, 0xC71D, 0xC721,  // 0-7
    0xC725, 0xC78D, 0xC791, 0xC795, 0xC799, 0xC8BA, 0xC8BA, 0xC5D3,  // 8-15
    0xC5D3, 0xC95C, 0xC716, 0xC5EB, 0xC716, 0xC716, 0xC716, 0xC716,  // 16-23
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 24-31
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 32-39
    0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716, 0xC716,  // 40-47
    0xC716, 0xC716, 0xC716, 0xC5EB, 0xC5EB, 0xC5EB, 0xC5EB, 0xC938,  // 48-55
    0xC92A, 0xC7FF, 0xC7FF, 0xC5EB, 0xC5EB, 0xC5EB, 0xC8D8, 0xC8E4,  // 56-63
};

static uint32_t tail_04_C519(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Floor dispatcher: the point probed the look-ahead distance lower (+$2A put back after the
// probe), the attribute, kind and record kept in scratch, then the dispatch from $C519.
uint32_t body_04_C4F7_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C4F7
  BLOCK(0xC4F7, 28);
  LDA8(DPX, 0x2A);
  PHA8();
  LDA8(DP, 0x08);
  AND8(IMM, 0x7F);
  CLC();
  ADC8(DPX, 0x2A);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C503, 0xBE62);
  // 04:C506
  BLOCK(0xC506, 66);
  STA8(DPX, 0x2E);
  STA8(DP, 0x18);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  AND8(IMM, 0x3F);
  ASL_A8();
  TAY16();
  STY16(DP, 0x28);
  STX16(DP, 0x2C);
  PLA8();
  STA8(DPX, 0x2A);
  return tail_04_C519(cpu, rf_, false);
}

// Dispatch re-entry: the handler of the kind in $0028 for the record in $002C, with the
// probe scratch its caller left.
uint32_t body_04_C519_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_04_C519(cpu, rf_, true);
}

// Bit 2 of +$2B cleared, the probe offset word and the saved position built, the handler
// called; on contact bit 2 set, the contact step and the position restore, A = 1; without
// contact A and Z are the position restore's.
static uint32_t tail_04_C519(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C519
    BLOCK(0xC519, 29);
  }
  LDX16(DP, 0x2C);
  LDA8(IMM, 0xFB);
  AND8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  STZ8(DP, 0x01);
  STZ8(DP, 0x03);
  LDA8(DPX, 0x2A);
  STA8(DP, 0x02);
  BPL(L_C52D);
  // 04:C52B
  BLOCK(0xC52B, 5);
  DEC8(DP, 0x03);
L_C52D:  // 04:C52D
  BLOCK(0xC52D, 30);
  LDY16(DPX, 0x05);
  STY16(DP, 0x10);
  LDY16(DPX, 0x08);
  STY16(DP, 0x12);
  LDX16(DP, 0x28);
  JSR_TABLE_AT(0x04C537, 0xC553, kTableC553);
  // 04:C53A
  BLOCK(0xC53A, 2);
  BEQ(L_C54D);
  // 04:C53C
  BLOCK(0xC53C, 20);
  LDX16(DP, 0x2C);
  LDA8(IMM, 0x04);
  ORA8(DPX, 0x2B);
  STA8(DPX, 0x2B);
  JSR_AT(0x04C544, 0xC97C);
  // 04:C547
  BLOCK(0xC547, 6);
  JSR_AT(0x04C547, 0xC241);
  // 04:C54A
  BLOCK(0xC54A, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C54C);
L_C54D:  // 04:C54D
  BLOCK(0xC54D, 10);
  LDX16(DP, 0x2C);
  JSR_AT(0x04C54F, 0xC241);
  // 04:C552
  BLOCK(0xC552, 6);
  RTS(0x04C552);
}

// Open block from above: the open-block player physics words; no contact.
uint32_t body_04_C5D3_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return open_block(cpu, rf_, 0xC5D3);
}

// The snap onto a flat floor (16-bit A, X = the record, $0000 = the probe row): Y grows by
// the look-ahead distance less the probe row, +$2F cleared, A = 1 in 8 bits.
static void flat_floor_snap(CpuState *cpu) {
  LDA16(DP, 0x08);
  AND16(IMM, 0x007F);
  CLC();
  ADC16(DPX, 0x08);
  SEC();
  SBC16(DP, 0x00);
  STA16(DPX, 0x08);
  SEP(0x20);
  STZ8(DPX, 0x2F);
  LDA8(IMM, 0x01);
}

// Flat floor: for the player the slide carries the adjust or X speed into +$B4 (else +$B4
// cleared) and +$A7 is cleared; then the snap onto the block's top edge. Contact.
uint32_t body_04_C5EB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C5EB
  BLOCK(0xC5EB, 26);
  LDX16(DP, 0x2C);
  LDA8(DP, 0x0E);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  REP(0x21);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C613);
  // 04:C5FD
  BLOCK(0xC5FD, 6);
  BIT16(DP, 0x17);
  BPL(L_C60F);
  // 04:C601
  BLOCK(0xC601, 7);
  LDA16(DPX, 0xB4);
  BNE(L_C60B);
  // 04:C605
  BLOCK(0xC605, 7);
  LDA16(DPX, 0xA7);
  BNE(L_C60B);
  // 04:C609
  BLOCK(0xC609, 5);
  LDA16(DPX, 0x1A);
L_C60B:  // 04:C60B
  BLOCK(0xC60B, 8);
  STA16(DPX, 0xB4);
  BRA(L_C611);
L_C60F:  // 04:C60F
  BLOCK(0xC60F, 5);
  STZ16(DPX, 0xB4);
L_C611:  // 04:C611
  BLOCK(0xC611, 5);
  STZ16(DPX, 0xA7);
L_C613:  // 04:C613
  BLOCK(0xC613, 40);
  flat_floor_snap(cpu);
  RTS(0x04C626);
}

// ---- Half slopes -----------------------------------------------------------------------------

static uint32_t tail_04_C65A(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_C6CA(CpuState *cpu, const RecompFrame &rf_);

// Rising half slope, lower half (surface 16 down to 8 rows): contact on the primary floor
// probe below the surface.
uint32_t body_04_C627_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C627
  BLOCK(0xC627, 5);
  LDA8(DP, 0x08);
  BMI(L_C62E);
  // 04:C62B
  BLOCK(0xC62B, 3);
  JMP(0x04C62B, 0xC716, kRoutine04C716);
L_C62E:  // 04:C62E
  BLOCK(0xC62E, 20);
  LDA8(DP, 0x0C);
  LSR_A8();
  STA8(DP, 0x00);
  LDA8(IMM, 0x10);
  SEC();
  SBC8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCC(L_C65A);
  // 04:C63C
  BLOCK(0xC63C, 3);
  JMP(0x04C63C, 0xC716, kRoutine04C716);
L_C65A:
  return tail_04_C65A(cpu, rf_);
}

// Rising half slope, upper half (surface 8 down to 0 rows).
uint32_t body_04_C63F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C63F
  BLOCK(0xC63F, 5);
  LDA8(DP, 0x08);
  BMI(L_C646);
  // 04:C643
  BLOCK(0xC643, 3);
  JMP(0x04C643, 0xC716, kRoutine04C716);
L_C646:  // 04:C646
  BLOCK(0xC646, 24);
  LDA8(DP, 0x0C);
  LSR_A8();
  CLC();
  ADC8(IMM, 0x08);
  STA8(DP, 0x00);
  LDA8(IMM, 0x10);
  SEC();
  SBC8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCC(L_C65A);
  // 04:C657
  BLOCK(0xC657, 3);
  JMP(0x04C657, 0xC716, kRoutine04C716);
L_C65A:
  return tail_04_C65A(cpu, rf_);
}

// Rising pair's contact: Y = block top + $0F - $0000 - probe offset word; for the player the
// slide takes the first adjust word $400 further left (no further than $FC00), else both
// adjust words cleared; the push bit moves the record 1.125 pixels left and runs the side
// pass again.
static uint32_t tail_04_C65A(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C65A
  BLOCK(0xC65A, 41);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(IMM, 0x000F);
  SEC();
  SBC16(DP, 0x00);
  SEC();
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C68F);
  // 04:C673
  BLOCK(0xC673, 6);
  BIT16(DP, 0x17);
  BPL(L_C68B);
  // 04:C677
  BLOCK(0xC677, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0xFC00);
  CMP16(IMM, 0xFC00);
  BPL(L_C685);
  // 04:C682
  BLOCK(0xC682, 3);
  LDA16(IMM, 0xFC00);
L_C685:  // 04:C685
  BLOCK(0xC685, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C68F);
L_C68B:  // 04:C68B
  BLOCK(0xC68B, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C68F:  // 04:C68F
  BLOCK(0xC68F, 6);
  BIT16(DP, 0x17);
  BVC(L_C6A6);
  // 04:C693
  BLOCK(0xC693, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0xFEE0);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  ADC8(IMM, 0xFF);
  STA8(DPX, 0x06);
  JSR_AT(0x04C6A3, 0xC1E5);
L_C6A6:  // 04:C6A6
  BLOCK(0xC6A6, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C6AA);
}

// Falling half slope, lower half (surface 8 up to 16 rows).
uint32_t body_04_C6AB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C6AB
  BLOCK(0xC6AB, 5);
  LDA8(DP, 0x08);
  BPL_TAIL(0x04C6AD, 0xC716, kRoutine04C716);
  // 04:C6AF
  BLOCK(0xC6AF, 17);
  LDA8(DP, 0x0C);
  LSR_A8();
  CLC();
  ADC8(IMM, 0x08);
  STA8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS_TAIL(0x04C6B9, 0xC716, kRoutine04C716);
  // 04:C6BB
  BLOCK(0xC6BB, 3);
  return tail_04_C6CA(cpu, rf_);
}

// Falling half slope, upper half (surface 0 up to 8 rows).
uint32_t body_04_C6BD_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C6BD
  BLOCK(0xC6BD, 5);
  LDA8(DP, 0x08);
  BPL_TAIL(0x04C6BF, 0xC716, kRoutine04C716);
  // 04:C6C1
  BLOCK(0xC6C1, 13);
  LDA8(DP, 0x0C);
  LSR_A8();
  STA8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS_TAIL(0x04C6C8, 0xC716, kRoutine04C716);
  return tail_04_C6CA(cpu, rf_);
}

// Falling pair's contact: Y = block top + $0000 - probe offset word - 1 (the borrow is the
// addition's carry); the slide takes the first adjust word $400 further right (no further
// than $0400); the push bit moves the record 1.125 pixels right and runs the side pass.
static uint32_t tail_04_C6CA(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C6CA
  BLOCK(0xC6CA, 34);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(DP, 0x00);
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C6FA);
  // 04:C6DE
  BLOCK(0xC6DE, 6);
  BIT16(DP, 0x17);
  BPL(L_C6F6);
  // 04:C6E2
  BLOCK(0xC6E2, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0x0400);
  CMP16(IMM, 0x0400);
  BMI(L_C6F0);
  // 04:C6ED
  BLOCK(0xC6ED, 3);
  LDA16(IMM, 0x0400);
L_C6F0:  // 04:C6F0
  BLOCK(0xC6F0, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C6FA);
L_C6F6:  // 04:C6F6
  BLOCK(0xC6F6, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C6FA:  // 04:C6FA
  BLOCK(0xC6FA, 6);
  BIT16(DP, 0x17);
  BVC(L_C711);
  // 04:C6FE
  BLOCK(0xC6FE, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0x0120);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  ADC8(IMM, 0x00);
  STA8(DPX, 0x06);
  JSR_AT(0x04C70E, 0xC1E5);
L_C711:  // 04:C711
  BLOCK(0xC711, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C715);
}

// ---- Block handlers -------------------------------------------------------------------------

// No contact: A = 0, Z set.
uint32_t body_04_C716_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C716
  BLOCK(0xC716, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C718);
}

// ---- Quarter slopes ------------------------------------------------------------------------

static uint32_t tail_04_C727(CpuState *cpu, const RecompFrame &rf_, bool own_block);
static uint32_t tail_04_C79B(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Rising quarter slope (surface one pixel higher every four to the right), slope base
// $10, $0C, $08 or $04 by the entry.
uint32_t body_04_C719_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C719
  BLOCK(0xC719, 5);
  LDA8(IMM, 0x10);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C71D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C71D
  BLOCK(0xC71D, 5);
  LDA8(IMM, 0x0C);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C721_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C721
  BLOCK(0xC721, 5);
  LDA8(IMM, 0x08);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C725_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C725
  BLOCK(0xC725, 13);
  LDA8(IMM, 0x04);
  return tail_04_C727(cpu, rf_, false);
}

// Rising family with slope base A: on the primary floor probe at or below the surface, the
// record set onto the row above it, the player's adjust words reset (sliding downhill
// when the slide bit is set) and, with the push bit, one pixel left and a new side pass.
static uint32_t tail_04_C727(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C727
    BLOCK(0xC727, 11);
  }
  STA8(DP, 0x06);
  STZ8(DP, 0x07);
  LDA8(DP, 0x08);
  BPL_TAIL(0x04C72D, 0xC716, kRoutine04C716);
  // 04:C72F
  BLOCK(0xC72F, 23);
  LDA8(DP, 0x0C);
  LSR_A8();
  LSR_A8();
  STA8(DP, 0x00);
  LDA8(DP, 0x06);
  SEC();
  SBC8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS_TAIL(0x04C73C, 0xC716, kRoutine04C716);
  // 04:C73E
  BLOCK(0xC73E, 40);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(DP, 0x06);
  SBC16(DP, 0x00);
  SEC();
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C771);
  // 04:C755
  BLOCK(0xC755, 6);
  BIT16(DP, 0x17);
  BPL(L_C76D);
  // 04:C759
  BLOCK(0xC759, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0xFC00);
  CMP16(IMM, 0xFC00);
  BPL(L_C767);
  // 04:C764
  BLOCK(0xC764, 3);
  LDA16(IMM, 0xFC00);
L_C767:  // 04:C767
  BLOCK(0xC767, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C771);
L_C76D:  // 04:C76D
  BLOCK(0xC76D, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C771:  // 04:C771
  BLOCK(0xC771, 6);
  BIT16(DP, 0x17);
  BVC(L_C788);
  // 04:C775
  BLOCK(0xC775, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0xFF00);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  SBC8(IMM, 0x00);
  STA8(DPX, 0x06);
  JSR_AT(0x04C785, 0xC1E5);
L_C788:  // 04:C788
  BLOCK(0xC788, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C78C);
}

// Falling quarter slope (surface one pixel lower every four to the right), slope base
// $0C, $08, $04 or $00 by the entry.
uint32_t body_04_C78D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C78D
  BLOCK(0xC78D, 5);
  LDA8(IMM, 0x0C);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C791_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C791
  BLOCK(0xC791, 5);
  LDA8(IMM, 0x08);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C795_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C795
  BLOCK(0xC795, 5);
  LDA8(IMM, 0x04);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C799_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C799
  BLOCK(0xC799, 13);
  LDA8(IMM, 0x00);
  return tail_04_C79B(cpu, rf_, false);
}

// Falling family with slope base A: as the rising family, with the slide toward the right
// and the push one pixel right.
static uint32_t tail_04_C79B(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C79B
    BLOCK(0xC79B, 11);
  }
  STA8(DP, 0x06);
  STZ8(DP, 0x07);
  LDA8(DP, 0x08);
  BPL(L_C7FC);
  // 04:C7A3
  BLOCK(0xC7A3, 20);
  LDA8(DP, 0x0C);
  LSR_A8();
  LSR_A8();
  CLC();
  ADC8(DP, 0x06);
  STA8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS(L_C7FC);
  // 04:C7B0
  BLOCK(0xC7B0, 34);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(DP, 0x00);
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C7E0);
  // 04:C7C4
  BLOCK(0xC7C4, 6);
  BIT16(DP, 0x17);
  BPL(L_C7DC);
  // 04:C7C8
  BLOCK(0xC7C8, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0x0400);
  CMP16(IMM, 0x0400);
  BMI(L_C7D6);
  // 04:C7D3
  BLOCK(0xC7D3, 3);
  LDA16(IMM, 0x0400);
L_C7D6:  // 04:C7D6
  BLOCK(0xC7D6, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C7E0);
L_C7DC:  // 04:C7DC
  BLOCK(0xC7DC, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C7E0:  // 04:C7E0
  BLOCK(0xC7E0, 6);
  BIT16(DP, 0x17);
  BVC(L_C7F7);
  // 04:C7E4
  BLOCK(0xC7E4, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  ADC8(IMM, 0x00);
  STA8(DPX, 0x06);
  JSR_AT(0x04C7F4, 0xC1E5);
L_C7F7:  // 04:C7F7
  BLOCK(0xC7F7, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C7FB);
L_C7FC:  // 04:C7FC
  BLOCK(0xC7FC, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C7FE);
}

// ---- Deferring floor block -------------------------------------------------------------------

// Deferring floor block (kinds 57, 58): the record raised one block less the look-ahead and
// the block above probed. The primary floor probe hands the point to that block's handler
// (probe row $80) and reports contact whatever it says; the other probes put the record
// back, let the slide of the block above move the player's first adjust word by $40 toward
// $0400 (58) or $FC00 (57), and end in a push floor (push bit) or a plain flat-floor snap.
uint32_t body_04_C7FF_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C7FF
  BLOCK(0xC7FF, 52);
  LDA8(DP, 0x08);
  AND8(IMM, 0x7F);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DPX, 0x08);
  ADC16(DP, 0x00);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(DPX, 0x08);
  SEP(0x20);
  LDA8(DP, 0x18);
  STA8(DP, 0x1A);
  JSR_AT(0x04C81B, 0xBE62);
  // 04:C81E
  BLOCK(0xC81E, 30);
  STA8(DPX, 0x2E);
  STA8(DP, 0x18);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  AND8(IMM, 0x3F);
  ASL_A8();
  TAY16();
  STY16(DP, 0x28);
  BIT8(DP, 0x08);
  BMI(L_C892);
  // 04:C830
  BLOCK(0xC830, 45);
  LDA8(DP, 0x08);
  AND8(IMM, 0x7F);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DPX, 0x08);
  ADC16(IMM, 0x0010);
  SEC();
  SBC16(DP, 0x00);
  STA16(DPX, 0x08);
  SEP(0x20);
  BIT8(DP, 0x18);
  BPL(L_C87D);
  // 04:C84C
  BLOCK(0xC84C, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C87D);
  // 04:C851
  BLOCK(0xC851, 12);
  LDA8(DP, 0x1A);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x3A);
  REP(0x21);
  BNE(L_C86A);
  // 04:C85B
  BLOCK(0xC85B, 13);
  LDA16(DPX, 0xA7);
  ADC16(IMM, 0x0040);
  CMP16(IMM, 0x0400);
  BMI(L_C877);
  // 04:C865
  BLOCK(0xC865, 6);
  LDA16(IMM, 0x0400);
  BRA(L_C877);
L_C86A:  // 04:C86A
  BLOCK(0xC86A, 13);
  LDA16(DPX, 0xA7);
  ADC16(IMM, 0xFFC0);
  CMP16(IMM, 0xFC00);
  BPL(L_C877);
  // 04:C874
  BLOCK(0xC874, 3);
  LDA16(IMM, 0xFC00);
L_C877:  // 04:C877
  BLOCK(0xC877, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  SEP(0x20);
L_C87D:  // 04:C87D
  BLOCK(0xC87D, 5);
  BIT8(DP, 0x1A);
  BVC(L_C88F);
  // 04:C881
  BLOCK(0xC881, 9);
  LDA8(DP, 0x1A);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x3A);
  BNE(L_C88C);
  // 04:C889
  BLOCK(0xC889, 3);
  JMP_AT(0x04C889, 0xC92A);
L_C88C:  // 04:C88C
  BLOCK(0xC88C, 3);
  JMP_AT(0x04C88C, 0xC938);
L_C88F:  // 04:C88F
  BLOCK(0xC88F, 3);
  JMP_LOCAL(L_C89C);
L_C892:  // 04:C892
  BLOCK(0xC892, 11);
  LDA8(IMM, 0x80);
  STA8(DP, 0x0E);
  JSR_AT(0x04C896, 0xC519);
  // 04:C899
  BLOCK(0xC899, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C89B);
L_C89C:  // 04:C89C
  BLOCK(0xC89C, 56);
  LDX16(DP, 0x2C);
  LDA8(DP, 0x0E);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  REP(0x20);
  flat_floor_snap(cpu);
  RTS(0x04C8B9);
}
