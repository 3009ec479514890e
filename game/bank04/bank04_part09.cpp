// Translated routines of $04:C800-$04:CFFF, the first part of the shared object library: the
// special terrain block handlers, the player's terrain probe helpers, the player contact,
// the speed index and the release of touched records. Routines whose block addresses are not known run without a yield
// inside.
#include "game/bank04_part09.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-crossing
// cycle; block moves test the deadline before every byte.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

#include "game/bank04/bank04_block_handlers.h"

// ---- Special terrain block handlers ----

// Physics-switch block seen from above (kinds 13, 14): the switched player physics words; no
// contact.
uint32_t body_04_C8BA_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return physics_switch_block(cpu, rf_, 0xC8BA);
}

static uint32_t tail_04_C8EE(CpuState *cpu, const RecompFrame &rf_, bool own_block);
static uint32_t tail_04_C904(CpuState *cpu, const RecompFrame &rf_);

// Hurting floors (kinds 62, 63): for the player the damage (2 or $7F) is stored and, unless
// the point lies less than two rows below the block's top without the look-ahead (no
// contact then), the probe row is taken two deeper, so the player is snapped one pixel into
// the block; then the flat floor, and for the player the hit facing, the cleared adjust
// bytes and, unless guarded, the damage request. Contact.
uint32_t body_04_C8D8_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C8D8
  BLOCK(0xC8D8, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C904);
  // 04:C8DD
  BLOCK(0xC8DD, 9);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x09FE);
  return tail_04_C8EE(cpu, rf_, true);
L_C904:
  return tail_04_C904(cpu, rf_);
}

uint32_t body_04_C8E4_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C8E4
  BLOCK(0xC8E4, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C904);
  // 04:C8E9
  BLOCK(0xC8E9, 26);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x09FE);
  return tail_04_C8EE(cpu, rf_, false);
L_C904:
  return tail_04_C904(cpu, rf_);
}

static uint32_t tail_04_C8EE(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C8EE
    BLOCK(0xC8EE, 20);
  }
  LDA8(DP, 0x08);
  AND8(IMM, 0x7F);
  STA8(DP, 0x00);
  LDA8(DP, 0x0E);
  SEC();
  SBC8(DP, 0x00);
  CMP8(IMM, 0x02);
  BPL(L_C900);
  // 04:C8FD
  BLOCK(0xC8FD, 3);
  JMP_AT(0x04C8FD, 0xC716);
L_C900:  // 04:C900
  BLOCK(0xC900, 10);
  DEC8(DP, 0x0E);
  DEC8(DP, 0x0E);
  return tail_04_C904(cpu, rf_);
}

static uint32_t tail_04_C904(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C904
  BLOCK(0xC904, 6);
  JSR_AT(0x04C904, 0xC5EB);
  // 04:C907
  BLOCK(0xC907, 6);
  LDA8(ABS, 0x1F2E);
  BEQ(L_C927);
  // 04:C90C
  BLOCK(0xC90C, 32);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x40);
  STA8(ABS, 0x1F2D);
  STZ8(DPX, 0xA7);
  STZ8(DPX, 0xA8);
  STZ8(DPX, 0xB4);
  STZ8(DPX, 0xB5);
  LDA8(ABS, 0x0A62);
  BNE(L_C927);
  // 04:C921
  BLOCK(0xC921, 8);
  JSL_AT(0x04C921, 0x04D06F);
  // 04:C925
  BLOCK(0xC925, 3);
  REP(0x10);
L_C927:  // 04:C927
  BLOCK(0xC927, 8);
  LDA8(IMM, 0x01);
  RTS(0x04C929);
}

static uint32_t tail_04_C946(CpuState *cpu, const RecompFrame &rf_);

// Push floors: the flat floor, then the 24-bit X position half a pixel right (kind 56) or
// left (kind 55) and the side pass again. Contact.
uint32_t body_04_C92A_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C92A
  BLOCK(0xC92A, 6);
  JSR_AT(0x04C92A, 0xC5EB);
  // 04:C92D
  BLOCK(0xC92D, 2);
  BEQ(L_C95B);
  // 04:C92F
  BLOCK(0xC92F, 13);
  REP(0x21);
  LDA16(IMM, 0x0080);
  STZ16(DP, 0x18);
  return tail_04_C946(cpu, rf_);
L_C95B:  // 04:C95B
  BLOCK(0xC95B, 6);
  RTS(0x04C95B);
}

uint32_t body_04_C938_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C938
  BLOCK(0xC938, 6);
  JSR_AT(0x04C938, 0xC5EB);
  // 04:C93B
  BLOCK(0xC93B, 2);
  BEQ(L_C95B);
  // 04:C93D
  BLOCK(0xC93D, 17);
  REP(0x21);
  LDA16(IMM, 0xFF80);
  STZ16(DP, 0x18);
  DEC16(DP, 0x18);
  return tail_04_C946(cpu, rf_);
L_C95B:  // 04:C95B
  BLOCK(0xC95B, 6);
  RTS(0x04C95B);
}

static uint32_t tail_04_C946(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C946
  BLOCK(0xC946, 34);
  LDX16(DP, 0x2C);
  ADC16(DPX, 0x04);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  ADC8(DP, 0x18);
  STA8(DPX, 0x06);
  JSR_AT(0x04C954, 0xC1E5);
  // 04:C957
  BLOCK(0xC957, 5);
  SEP(0x20);
  LDA8(IMM, 0x01);
  // 04:C95B
  BLOCK(0xC95B, 6);
  RTS(0x04C95B);
}

// Sinking floor (kind 17): the 24-bit Y position grows by $20 plus the carry it is entered
// with (an eighth of a pixel), +$2F = 8, $001E = $63. Contact, without a snap.
uint32_t body_04_C95C_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C95C
  BLOCK(0xC95C, 55);
  REP(0x20);
  LDA16(DP, 0x2C);
  TAX16();
  LDA16(DPX, 0x07);
  ADC16(IMM, 0x0020);
  STA16(DPX, 0x07);
  SEP(0x20);
  LDA8(DPX, 0x09);
  ADC8(IMM, 0x00);
  STA8(ABSX, 0x0009);
  LDA8(IMM, 0x08);
  STA8(DPX, 0x2F);
  LDA8(IMM, 0x63);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x01);
  RTS(0x04C97B);
}

// After a floor contact: while bit 7 of the player flag is set, the player's $0A51/$0A52
// cleared.
uint32_t body_04_C97C_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C97C
  BLOCK(0xC97C, 6);
  LDA8(ABS, 0x1F2E);
  BPL(L_C987);
  // 04:C981
  BLOCK(0xC981, 8);
  STZ8(ABS, 0x0A51);
  STZ8(ABS, 0x0A52);
L_C987:  // 04:C987
  BLOCK(0xC987, 6);
  RTS(0x04C987);
}

// ---- Terrain probe helpers of the player object ----

// Head check: the block kinds 2 pixels above the box at its centre, +X and -X edges; carry
// set when blocked (kind $3F never, kind $3C unless bit 0 of $1FD1).
uint32_t body_04_C988_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C988
  BLOCK(0xC988, 40);
  REP(0x10);
  LDX16(DP, 0x20);
  LDA8(ABSX, 0x0006);
  SEC();
  SBC8(ABSX, 0x0008);
  SEC();
  SBC8(IMM, 0x02);
  STA8(DP, 0x2A);
  LDA8(ABSX, 0x0005);
  STA8(DP, 0x29);
  JSR_AT(0x04C99F, 0xBE53);
  // 04:C9A0
  BLOCK(0xC9A0, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x33);
  BCS(L_C9C8);
  // 04:C9A6
  BLOCK(0xC9A6, 21);
  LDA8(ABSX, 0x0005);
  CLC();
  ADC8(ABSX, 0x0007);
  STA8(DP, 0x29);
  JSR_AT(0x04C9B1, 0xBE53);
  // 04:C9B2
  BLOCK(0xC9B2, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x33);
  BCS(L_C9C8);
  // 04:C9B8
  BLOCK(0xC9B8, 21);
  LDA8(ABSX, 0x0005);
  SEC();
  SBC8(ABSX, 0x0007);
  STA8(DP, 0x29);
  JSR_AT(0x04C9C3, 0xBE53);
  // 04:C9C4
  BLOCK(0xC9C4, 4);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x33);
L_C9C8:  // 04:C9C8
  BLOCK(0xC9C8, 5);
  SEP(0x10);
  BCC(L_C9DE);
  // 04:C9CC
  BLOCK(0xC9CC, 4);
  CMP8(IMM, 0x3F);
  BEQ(L_C9DD);
  // 04:C9D0
  BLOCK(0xC9D0, 4);
  CMP8(IMM, 0x3C);
  BNE(L_C9DB);
  // 04:C9D4
  BLOCK(0xC9D4, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BNE(L_C9DD);
L_C9DB:  // 04:C9DB
  BLOCK(0xC9DB, 8);
  SEC();
  RTL(0x04C9DC);
L_C9DD:  // 04:C9DD
  BLOCK(0xC9DD, 2);
  CLC();
L_C9DE:  // 04:C9DE
  BLOCK(0xC9DE, 6);
  RTL(0x04C9DE);
}

// Front check: one pixel beyond the box on the facing side, near the bottom, then near the
// top; carry set when blocked (kind $3F free at the lower point).
uint32_t body_04_C9E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C9E3
  BLOCK(0xC9E3, 19);
  REP(0x11);
  LDX16(DP, 0x20);
  LDA8(ABSX, 0x0007);
  INC_A8();
  BIT8(DP, 0x11);
  BVS(L_C9F2);
  // 04:C9EF
  BLOCK(0xC9EF, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C9F2:  // 04:C9F2
  BLOCK(0xC9F2, 36);
  ADC8(ABSX, 0x0005);
  STA8(DP, 0x29);
  LDA8(ABSX, 0x0006);
  CLC();
  ADC8(ABSX, 0x0008);
  SEC();
  SBC8(ABSX, 0x0009);
  STA8(DP, 0x2A);
  JSR_AT(0x04CA06, 0xBE53);
  // 04:CA07
  BLOCK(0xCA07, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x3F);
  BEQ(L_CA28);
  // 04:CA0D
  BLOCK(0xCA0D, 4);
  CMP8(IMM, 0x33);
  BCS(L_CA2C);
  // 04:CA11
  BLOCK(0xCA11, 28);
  LDA8(ABSX, 0x0006);
  SEC();
  SBC8(ABSX, 0x0008);
  CLC();
  ADC8(ABSX, 0x0009);
  STA8(DP, 0x2A);
  JSR_AT(0x04CA20, 0xBE53);
  // 04:CA21
  BLOCK(0xCA21, 13);
  AND8(IMM, 0x3F);
  SEP(0x10);
  CMP8(IMM, 0x33);
  RTL(0x04CA27);
L_CA28:  // 04:CA28
  BLOCK(0xCA28, 11);
  SEP(0x10);
  CLC();
  RTL(0x04CA2B);
L_CA2C:  // 04:CA2C
  BLOCK(0xCA2C, 9);
  SEP(0x10);
  RTL(0x04CA2E);
}

// Either side: the +X side check (Y = $00), else the -X side check (Y = $40).
uint32_t body_04_CA52_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CA52
  BLOCK(0xCA52, 8);
  JSL(0x04CA55, 0x04CA64, kRoutine04CA64);
  // 04:CA56
  BLOCK(0xCA56, 2);
  BCC(L_CA5B);
  // 04:CA58
  BLOCK(0xCA58, 8);
  LDY8(IMM, 0x00);
  RTL(0x04CA5A);
L_CA5B:  // 04:CA5B
  BLOCK(0xCA5B, 8);
  JSL(0x04CA5E, 0x04CA71, kRoutine04CA71);
  // 04:CA5F
  BLOCK(0xCA5F, 2);
  BCC(L_CA63);
  // 04:CA61
  BLOCK(0xCA61, 2);
  LDY8(IMM, 0x40);
L_CA63:  // 04:CA63
  BLOCK(0xCA63, 6);
  RTL(0x04CA63);
}

// Side check at horizontal offset A from the box centre: bottom, centre and top points;
// carry set when blocked, V set when kind $3C lies at the lowest point.
static uint32_t tail_04_CA80(CpuState *cpu, const RecompFrame &rf_) {
  // 04:CA80
  BLOCK(0xCA80, 41);
  CLC();
  ADC8(ABSX, 0x0005);
  STA8(DP, 0x29);
  STZ8(DP, 0x81);
  LDA8(ABSX, 0x0006);
  CLC();
  ADC8(ABSX, 0x0008);
  SEC();
  SBC8(ABSX, 0x0009);
  STA8(DP, 0x2A);
  JSR_AT(0x04CA97, 0xBE53);
  // 04:CA98
  BLOCK(0xCA98, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x3C);
  BNE(L_CAA1);
  // 04:CA9E
  BLOCK(0xCA9E, 9);
  SEP(0x50);
  RTL(0x04CAA0);
L_CAA1:  // 04:CAA1
  BLOCK(0xCAA1, 4);
  CMP8(IMM, 0x33);
  BCS(L_CACC);
  // 04:CAA5
  BLOCK(0xCAA5, 19);
  INC8(DP, 0x81);
  LDA8(ABSX, 0x0006);
  STA8(DP, 0x2A);
  JSR_AT(0x04CAAE, 0xBE53);
  // 04:CAAF
  BLOCK(0xCAAF, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x33);
  BCS(L_CACC);
  // 04:CAB5
  BLOCK(0xCAB5, 26);
  INC8(DP, 0x81);
  LDA8(ABSX, 0x0006);
  SEC();
  SBC8(ABSX, 0x0008);
  STA8(DP, 0x2A);
  JSR_AT(0x04CAC2, 0xBE53);
  // 04:CAC3
  BLOCK(0xCAC3, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x33);
  BCS(L_CACC);
  // 04:CAC9
  BLOCK(0xCAC9, 9);
  SEP(0x10);
  RTL(0x04CACB);
L_CACC:  // 04:CACC
  BLOCK(0xCACC, 4);
  CMP8(IMM, 0x36);
  BNE(L_CAD4);
  // 04:CAD0
  BLOCK(0xCAD0, 11);
  SEP(0x10);
  CLC();
  RTL(0x04CAD3);
L_CAD4:  // 04:CAD4
  BLOCK(0xCAD4, 13);
  SEP(0x10);
  CLV();
  SEC();
  RTL(0x04CAD8);
}

// Side check 8 pixels beyond the +X edge of the box.
uint32_t body_04_CA64_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CA64
  BLOCK(0xCA64, 20);
  SEP(0x20);
  REP(0x11);
  LDX16(DP, 0x20);
  LDA8(ABSX, 0x0007);
  ADC8(IMM, 0x08);
  return tail_04_CA80(cpu, rf_);
}

// Side check 8 pixels beyond the -X edge of the box.
uint32_t body_04_CA71_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CA71
  BLOCK(0xCA71, 23);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x20);
  LDA8(ABSX, 0x0007);
  EOR8(IMM, 0xFF);
  INC_A8();
  SEC();
  SBC8(IMM, 0x08);
  return tail_04_CA80(cpu, rf_);
}

// ---- Player contact and record release ----

// Contact of the object at D with the player: bit 7 of $0A04, and bit 6 when the object
// lies at a smaller X than the player.
uint32_t body_04_CA30_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CA30
  BLOCK(0xCA30, 17);
  PHP();
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x04CA39, 0x04CC5C);
  // 04:CA3A
  BLOCK(0xCA3A, 2);
  BCC(L_CA50);
  // 04:CA3C
  BLOCK(0xCA3C, 23);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x0A04);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x0A04);
  LDY16(ABS, 0x0000);
  BPL(L_CA50);
  // 04:CA4B
  BLOCK(0xCA4B, 8);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A04);
L_CA50:  // 04:CA50
  BLOCK(0xCA50, 10);
  PLP();
  RTL(0x04CA51);
}

// ---- Player speed index ----

// Class 0 to 4 of the byte +$2E by the thresholds 3, 5, 9 and 13; X = the byte.
uint32_t body_04_CAD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CAD9
  BLOCK(0xCAD9, 7);
  LDA8(IMM, 0x00);
  LDX8(DP, 0x2E);
  BNE(L_CAE2);
  // 04:CADF
  BLOCK(0xCADF, 8);
  LDA8(IMM, 0x04);
  RTL(0x04CAE1);
L_CAE2:  // 04:CAE2
  BLOCK(0xCAE2, 4);
  CPX8(IMM, 0x03);
  BMI(L_CAF6);
  // 04:CAE6
  BLOCK(0xCAE6, 6);
  INC_A8();
  CPX8(IMM, 0x05);
  BMI(L_CAF6);
  // 04:CAEB
  BLOCK(0xCAEB, 6);
  INC_A8();
  CPX8(IMM, 0x09);
  BMI(L_CAF6);
  // 04:CAF0
  BLOCK(0xCAF0, 6);
  INC_A8();
  CPX8(IMM, 0x0D);
  BMI(L_CAF6);
  // 04:CAF5
  BLOCK(0xCAF5, 2);
  INC_A8();
L_CAF6:  // 04:CAF6
  BLOCK(0xCAF6, 6);
  RTL(0x04CAF6);
}

// Speed index: the class, 5 for class 4 towards smaller X, the table byte at $B46C for
// classes 0 to 3 towards larger X (by the speed sign, or by the flip bit when standing).
uint32_t body_04_CAFB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CAFB
  BLOCK(0xCAFB, 8);
  LDA8(DP, 0x1A);
  ORA8(DP, 0x1B);
  BEQ(L_CB19);
  // 04:CB01
  BLOCK(0xCB01, 8);
  JSL(0x04CB04, 0x04CAD9, kRoutine04CAD9);
  // 04:CB05
  BLOCK(0xCB05, 4);
  CMP8(IMM, 0x04);
  BNE(L_CB10);
  // 04:CB09
  BLOCK(0xCB09, 5);
  BIT8(DP, 0x1B);
  BPL(L_CB0F);
  // 04:CB0D
  BLOCK(0xCB0D, 2);
  LDA8(IMM, 0x05);
L_CB0F:  // 04:CB0F
  BLOCK(0xCB0F, 6);
  RTL(0x04CB0F);
L_CB10:  // 04:CB10
  BLOCK(0xCB10, 5);
  BIT8(DP, 0x1B);
  BMI(L_CB18);
  // 04:CB14
  BLOCK(0xCB14, 6);
  TAX8();
  LDA8(ABSX, 0xB46C);
L_CB18:  // 04:CB18
  BLOCK(0xCB18, 6);
  RTL(0x04CB18);
L_CB19:  // 04:CB19
  BLOCK(0xCB19, 8);
  JSL(0x04CB1C, 0x04CAD9, kRoutine04CAD9);
  // 04:CB1D
  BLOCK(0xCB1D, 4);
  CMP8(IMM, 0x04);
  BNE(L_CB28);
  // 04:CB21
  BLOCK(0xCB21, 5);
  BIT8(DP, 0x11);
  BVS(L_CB27);
  // 04:CB25
  BLOCK(0xCB25, 2);
  LDA8(IMM, 0x05);
L_CB27:  // 04:CB27
  BLOCK(0xCB27, 6);
  RTL(0x04CB27);
L_CB28:  // 04:CB28
  BLOCK(0xCB28, 5);
  BIT8(DP, 0x11);
  BVC(L_CB30);
  // 04:CB2C
  BLOCK(0xCB2C, 6);
  TAX8();
  LDA8(ABSX, 0xB46C);
L_CB30:  // 04:CB30
  BLOCK(0xCB30, 6);
  RTL(0x04CB30);
}

// Release of the first of main-list records 24 to 31 that the object at D touches, unless
// its +$28 is 0 (stop) or $0D (passed over); A = 1 when one was released.
uint32_t body_04_CC0E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CC0E
  BLOCK(0xCC0E, 8);
  REP(0x10);
  LDA8(DP, 0x30);
  BNE(L_CC57);
  // 04:CC14
  BLOCK(0xCC14, 5);
  LDA8(DP, 0x0E);
  BEQ(L_CC57);
  // 04:CC18
  BLOCK(0xCC18, 3);
  LDX16(IMM, 0x1318);
L_CC1B:  // 04:CC1B
  BLOCK(0xCC1B, 7);
  LDA8(ABSX, 0x0000);
  BEQ(L_CC49);
  // 04:CC20
  BLOCK(0xCC20, 4);
  BIT8(IMM, 0x40);
  BNE(L_CC49);
  // 04:CC24
  BLOCK(0xCC24, 8);
  JSL_AT(0x04CC27, 0x04CC5C);
  // 04:CC28
  BLOCK(0xCC28, 2);
  BCC(L_CC49);
  // 04:CC2A
  BLOCK(0xCC2A, 7);
  LDA8(ABSX, 0x0028);
  BNE(L_CC32);
  // 04:CC2F
  BLOCK(0xCC2F, 9);
  SEP(0xB0);
  RTL(0x04CC31);
L_CC32:  // 04:CC32
  BLOCK(0xCC32, 4);
  CMP8(IMM, 0x0D);
  BEQ(L_CC49);
  // 04:CC36
  BLOCK(0xCC36, 38);
  REP(0x20);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  STZ16(ABSX, 0x002C);
  SEP(0x30);
  LDA8(IMM, 0x01);
  RTL(0x04CC48);
L_CC49:  // 04:CC49
  BLOCK(0xCC49, 18);
  REP(0x21);
  TXA16();
  ADC16(IMM, 0x0040);
  TAX16();
  SEP(0x20);
  CPX16(IMM, 0x1518);
  BCC(L_CC1B);
L_CC57:  // 04:CC57
  BLOCK(0xCC57, 11);
  SEP(0x30);
  LDA8(IMM, 0x00);
  RTL(0x04CC5B);
}
