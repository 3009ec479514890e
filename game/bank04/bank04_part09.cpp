// Translated routines of $04:C800-$04:CFFF, the first part of the shared object library: the
// special terrain block handlers, the player's terrain probe helpers, the player contact,
// the speed index, the contact check, the shot-versus-object check, the release of touched
// records, the hitbox overlap test, the player damage and its reduction. Routines whose block addresses are not known
// run without a yield inside.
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

// ---- Contact check and shot-versus-object check ----

static uint32_t tail_04_CBBF(CpuState *cpu, const RecompFrame &rf_);

// Contact check of the object at D (on screen, hit points left, contacts not suppressed):
// against the player (its damage routine takes over on a touch) or, while a player guard
// flag is set, against the slot-$0CC8 object, which then loses the object's damage, gets its
// counter started, a side bit, a push value away from the toucher and bit 5 of +$4C.
uint32_t body_04_CB31_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CB31
  BLOCK(0xCB31, 10);
  REP(0x10);
  LDA8(DP, 0x27);
  BNE(L_CB3A);
  // 04:CB37
  BLOCK(0xCB37, 3);
  return tail_04_CBBF(cpu, rf_);
L_CB3A:  // 04:CB3A
  BLOCK(0xCB3A, 5);
  LDA8(DP, 0x0E);
  BEQ(L_CBBF);
  // 04:CB3E
  BLOCK(0xCB3E, 6);
  LDA8(ABS, 0x1F1D);
  BNE(L_CBBF);
  // 04:CB43
  BLOCK(0xCB43, 6);
  LDA8(ABS, 0x0A62);
  BNE(L_CB59);
  // 04:CB48
  BLOCK(0xCB48, 6);
  LDA8(ABS, 0x0A60);
  BNE(L_CB59);
  // 04:CB4D
  BLOCK(0xCB4D, 11);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x04CB50, 0x04CC5C);
  // 04:CB54
  BLOCK(0xCB54, 2);
  BCC(L_CBBF);
  // 04:CB56
  BLOCK(0xCB56, 3);
  JMP_AT(0x04CB56, 0xCD6A);
L_CB59:  // 04:CB59
  BLOCK(0xCB59, 6);
  LDA8(ABS, 0x0CC8);
  BEQ(L_CBBF);
  // 04:CB5E
  BLOCK(0xCB5E, 6);
  LDA8(ABS, 0x0CF8);
  BNE(L_CBBF);
  // 04:CB63
  BLOCK(0xCB63, 11);
  LDX16(IMM, 0x0CC8);
  JSL_AT(0x04CB66, 0x04CC5C);
  // 04:CB6A
  BLOCK(0xCB6A, 2);
  BCC(L_CBBF);
  // 04:CB6C
  BLOCK(0xCB6C, 5);
  LDA8(DP, 0x26);
  BPL(L_CB73);
  // 04:CB70
  BLOCK(0xCB70, 9);
  SEP(0x10);
  RTL(0x04CB72);
L_CB73:  // 04:CB73
  BLOCK(0xCB73, 29);
  INC8(ABS, 0x0CF8);
  LDA8(IMM, 0x79);
  STA8(ABS, 0x0CEE);
  REP(0x20);
  LDA16(DP, 0x05);
  CMP16(ABS, 0x0CCD);
  SEP(0x20);
  BCC(L_CB8D);
  // 04:CB86
  BLOCK(0xCB86, 11);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x0CFB);
  BRA(L_CB92);
L_CB8D:  // 04:CB8D
  BLOCK(0xCB8D, 8);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0CFB);
L_CB92:  // 04:CB92
  BLOCK(0xCB92, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x08);
  BCC(L_CB9A);
  // 04:CB98
  BLOCK(0xCB98, 2);
  LDA8(IMM, 0x07);
L_CB9A:  // 04:CB9A
  BLOCK(0xCB9A, 6);
  BIT8(ABS, 0x0CFB);
  BVC(L_CBA2);
  // 04:CB9F
  BLOCK(0xCB9F, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_CBA2:  // 04:CBA2
  BLOCK(0xCBA2, 17);
  STA8(ABS, 0x0D07);
  LDA8(ABS, 0x0CEF);
  AND8(IMM, 0x7F);
  SEC();
  SBC8(DP, 0x26);
  BPL(L_CBB1);
  // 04:CBAF
  BLOCK(0xCBAF, 2);
  LDA8(IMM, 0x00);
L_CBB1:  // 04:CBB1
  BLOCK(0xCBB1, 23);
  STA8(ABS, 0x0CEF);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x0D14);
  SEP(0x10);
  LDA8(IMM, 0x01);
  RTL(0x04CBBD);
L_CBBF:
  return tail_04_CBBF(cpu, rf_);
}

// The exit without a result: 8-bit A and index registers, A = 0.
static uint32_t tail_04_CBBF(CpuState *cpu, const RecompFrame &rf_) {
  // 04:CBBF
  BLOCK(0xCBBF, 11);
  SEP(0x30);
  LDA8(IMM, 0x00);
  RTL(0x04CBC3);
}

// Special entries of the damage table: offset 0 the no-damage handler, 2-6 the link handler.
static const uint16_t kTableCFE4[4] = {0xCFEC, 0xD00E, 0xD00E, 0xD00E};

// Shot-versus-object check of the object at D: the first shot record of $10D8-$12D8 whose box
// overlaps (types $0C and $15 end the scan, type $12 passes objects with +$2F) takes the
// damage-table entry of the object's column and the shot's type: damage (hit points, hit
// mark, sounds $34/$20, the shot's state and the type's own steps) or a special entry's
// handler; then the hit direction, the contact point in the shot record, and A/N/Z/V as
// the outcome (0, 1, $FF; V for the no-damage handler).
uint32_t body_04_CB74_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CB74
  BLOCK(0xCB74, 20);
  REP(0x10);
  CLV();
  LDA8(DP, 0x27);
  AND8(IMM, 0x7F);
  STA8(DP, 0x27);
  BEQ(L_CBBF);
  // 04:CB7F
  BLOCK(0xCB7F, 5);
  LDA8(DP, 0x30);
  BNE(L_CBBF);
  // 04:CB83
  BLOCK(0xCB83, 5);
  LDA8(DP, 0x0E);
  BEQ(L_CBBF);
  // 04:CB87
  BLOCK(0xCB87, 3);
  LDX16(IMM, 0x10D8);
L_CB8A:  // 04:CB8A
  BLOCK(0xCB8A, 7);
  LDA8(ABSX, 0x0000);
  BEQ(L_CBB3);
  // 04:CB8F
  BLOCK(0xCB8F, 7);
  LDA8(ABSX, 0x0030);
  BNE(L_CBB3);
  // 04:CB94
  BLOCK(0xCB94, 9);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x12);
  BNE(L_CBA5);
  // 04:CB9B
  BLOCK(0xCB9B, 5);
  LDA8(DP, 0x2F);
  BNE(L_CBB3);
  // 04:CB9F
  BLOCK(0xCB9F, 3);
  BRA(L_CBAD);
L_CBA5:  // 04:CBA5
  BLOCK(0xCBA5, 4);
  CMP8(IMM, 0x0C);
  BEQ(L_CBBF);
  // 04:CBA9
  BLOCK(0xCBA9, 4);
  CMP8(IMM, 0x15);
  BEQ(L_CBBF);
L_CBAD:  // 04:CBAD
  BLOCK(0xCBAD, 8);
  JSL_AT(0x04CBAD, 0x04CC5C);
  // 04:CBB1
  BLOCK(0xCBB1, 2);
  BCS(L_CBC4);
L_CBB3:  // 04:CBB3
  BLOCK(0xCBB3, 21);
  REP(0x21);
  TXA16();
  ADC16(IMM, 0x0040);
  TAX16();
  SEP(0x20);
  CPX16(IMM, 0x1318);
  BCC(L_CB8A);
L_CBBF:
  return tail_04_CBBF(cpu, rf_);
L_CBC4:  // 04:CBC4
  BLOCK(0xCBC4, 64);
  STZ8(DP, 0x33);
  STX16(ABS, 0x1F30);
  LDA8(ABSX, 0x000A);
  STA8(ABS, 0x1F2F);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  REP(0x20);
  LDA16(DP, 0x28);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDA16(ABSY, 0xE4A5);
  CLC();
  ADC16(ABS, 0x0000);
  TAY16();
  SEP(0x20);
  STZ8(ABS, 0x0005);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0004);
  LDA8(ABSY, 0xE4A5);
  BPL(L_CC0A);
  // 04:CBF8
  BLOCK(0xCBF8, 24);
  STX16(ABS, 0x0000);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  AND8(IMM, 0x7F);
  TAX16();
  JSR_TABLE_AT(0x04CC03, 0xCFE4, kTableCFE4);
  // 04:CC06
  BLOCK(0xCC06, 8);
  LDX16(ABS, 0x0000);
  BRA(L_CC8F);
L_CC0A:  // 04:CC0A
  BLOCK(0xCC0A, 6);
  STA8(ABS, 0x0002);
  BNE(L_CC12);
  // 04:CC0F
  BLOCK(0xCC0F, 4);
  STZ8(ABS, 0x0004);
L_CC12:  // 04:CC12
  BLOCK(0xCC12, 9);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x19);
  BEQ(L_CC1D);
  // 04:CC19
  BLOCK(0xCC19, 4);
  CMP8(IMM, 0x1A);
  BNE(L_CC23);
L_CC1D:  // 04:CC1D
  BLOCK(0xCC1D, 10);
  LDA8(IMM, 0x34);
  JSL_AT(0x04CC1F, 0x018000);
L_CC23:  // 04:CC23
  BLOCK(0xCC23, 15);
  LDA8(DP, 0x27);
  AND8(IMM, 0x7F);
  SEC();
  SBC8(ABS, 0x0002);
  BEQ(L_CC30);
  // 04:CC2E
  BLOCK(0xCC2E, 2);
  BPL(L_CC3E);
L_CC30:  // 04:CC30
  BLOCK(0xCC30, 21);
  STZ8(DP, 0x27);
  LDA8(IMM, 0x06);
  STA8(ABSX, 0x0001);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0004);
  BRA(L_CC8A);
L_CC3E:  // 04:CC3E
  BLOCK(0xCC3E, 15);
  STA8(DP, 0x27);
  LDA8(IMM, 0x20);
  JSL_AT(0x04CC44, 0x018000);
  // 04:CC48
  BLOCK(0xCC48, 32);
  LDA8(IMM, 0x08);
  STA8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  INC8(ABSX, 0x0030);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x04);
  BNE(L_CC6C);
  // 04:CC5F
  BLOCK(0xCC5F, 21);
  LDA8(ABSY, 0xE4A6);
  STA8(DP, 0x33);
  LDA8(IMM, 0x44);
  STA8(DP, 0x30);
  BRA(L_CC7E);
L_CC6C:  // 04:CC6C
  BLOCK(0xCC6C, 4);
  CMP8(IMM, 0x17);
  BEQ(L_CC74);
  // 04:CC70
  BLOCK(0xCC70, 4);
  CMP8(IMM, 0x0E);
  BNE(L_CC8A);
L_CC74:  // 04:CC74
  BLOCK(0xCC74, 5);
  LDA8(DP, 0x30);
  BNE(L_CC7E);
  // 04:CC78
  BLOCK(0xCC78, 5);
  LDA8(IMM, 0x10);
  STA8(DP, 0x30);
L_CC7E:  // 04:CC7E
  BLOCK(0xCC7E, 23);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x0038);
  SEP(0x20);
L_CC8A:  // 04:CC8A
  BLOCK(0xCC8A, 7);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x27);
L_CC8F:  // 04:CC8F
  BLOCK(0xCC8F, 16);
  STZ8(ABS, 0x1F2D);
  REP(0x20);
  LDA16(ABSX, 0x001A);
  BEQ(L_CC9D);
  // 04:CC99
  BLOCK(0xCC99, 2);
  BPL(L_CCA9);
  // 04:CC9B
  BLOCK(0xCC9B, 3);
  BRA(L_CCA3);
L_CC9D:  // 04:CC9D
  BLOCK(0xCC9D, 12);
  LDA16(ABSX, 0x0005);
  CMP16(DP, 0x05);
  BCC(L_CCA9);
L_CCA3:  // 04:CCA3
  BLOCK(0xCCA3, 9);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x1F2D);
L_CCA9:  // 04:CCA9
  BLOCK(0xCCA9, 36);
  SEP(0x20);
  LDA8(ABS, 0x0004);
  PHA8();
  LDA8(ABS, 0x0005);
  PHA8();
  PHX16();
  JSL_AT(0x04CCB6, 0x04D781);
  // 04:CCBA
  BLOCK(0xCCBA, 31);
  PLX16();
  REP(0x20);
  LDA16(ABS, 0x0000);
  STA16(ABSX, 0x0033);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x0035);
  SEP(0x30);
  CLV();
  PLA8();
  BEQ(L_CCD2);
  // 04:CCD0
  BLOCK(0xCCD0, 3);
  SEP(0x40);
L_CCD2:  // 04:CCD2
  BLOCK(0xCCD2, 10);
  PLA8();
  RTL(0x04CCD3);
}

// No-damage handler: the shot set to state 4 and, unless of type $12, spent with sound $2A;
// no damage ($0004 = 0) and the no-damage count $0005 raised.
uint32_t body_04_CFEC_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CFEC
  BLOCK(0xCFEC, 29);
  LDX16(ABS, 0x0000);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x12);
  BEQ(L_D005);
  // 04:CFFB
  BLOCK(0xCFFB, 17);
  INC8(ABSX, 0x0030);
  LDA8(IMM, 0x2A);
  JSL_AT(0x04D001, 0x018000);
L_D005:  // 04:D005
  BLOCK(0xD005, 20);
  STZ8(ABS, 0x0004);
  INC8(ABS, 0x0005);
  RTS(0x04D00D);
}

// ---- Player contact and record release (continued) ----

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

// ---- Hitbox overlap test ----

// One axis of the box test (16-bit A, D = 0, X/Y = the first/second record's collision set,
// $0000/$0002 the half-size sums): the centre difference into the depth ($0004 or $0006)
// and the push-out ($0000 or $0002); carry set when the boxes overlap on this axis. The
// horizontal axis at $CCAC (offset byte 0, mirror bit 6 as V), the vertical one at $CD09
// (offset byte 1, mirror bit 7 as N).
template <bool Wide>
static uint32_t box_axis(CpuState *cpu, bool vertical) {
  const uint16_t rebase = vertical ? 0xCD09 - 0xCCAC : 0;
  const uint8_t sum = vertical ? 0x02 : 0x00, depth = vertical ? 0x06 : 0x04, pos = vertical ? 0x0E : 0x0C;
  // 04:CCAC / 04:CD09
  BLOCK(0xCCAC + rebase, vertical ? (Wide ? 25 : 24) : (Wide ? 26 : 25));
  if (vertical) {
    CLC();
  } else {
    REP(0x21);
  }
  LDA16(ABSY, vertical ? 0x0001 : 0x0000);
  AND16(IMM, 0x00FF);
  EOR16(IMM, 0x0080);
  SEC();
  SBC16(IMM, 0x0080);
  BIT16(DP, 0x07);
  if (vertical ? !cpu->n : !cpu->v) {
    recomp_charge_extra(cpu);
    goto L_CCC3;
  }
  // 04:CCBF / 04:CD1B
  BLOCK(0xCCBF + rebase, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CCC3:  // 04:CCC3 / 04:CD1F
  BLOCK(0xCCC3 + rebase, Wide ? 31 : 30);
  STA16(DP, 0x0A);
  STZ16(DP, 0x10);
  LDA16(ABSX, vertical ? 0x0001 : 0x0000);
  AND16(IMM, 0x00FF);
  EOR16(IMM, 0x0080);
  SEC();
  SBC16(IMM, 0x0080);
  BIT16(DP, 0x08);
  if (vertical ? !cpu->n : !cpu->v) {
    recomp_charge_extra(cpu);
    goto L_CCDE;
  }
  // 04:CCDA / 04:CD34
  BLOCK(0xCCDA + rebase, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CCDE:  // 04:CCDE / 04:CD38
  BLOCK(0xCCDE + rebase, 20);
  CLC();
  ADC16(DP, pos);
  SEC();
  SBC16(DP, depth);
  SEC();
  SBC16(DP, 0x0A);
  BPL(L_CCF1);
  // 04:CCEB / 04:CD43
  BLOCK(0xCCEB + rebase, 12);
  DEC16(DP, 0x10);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CCF1:  // 04:CCF1 / 04:CD49
  BLOCK(0xCCF1 + rebase, 26);
  STA16(DP, depth);
  LDA16(DP, sum);
  SEC();
  SBC16(DP, depth);
  INC_A16();
  STA16(DP, depth);
  BIT16(DP, 0x10);
  BMI(L_CD05);
  // 04:CD01 / 04:CD57
  BLOCK(0xCD01 + rebase, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CD05:  // 04:CD05 / 04:CD5B
  BLOCK(0xCD05 + rebase, vertical ? 4 : 6);
  STA16(DP, sum);
  return 0;
}

// Hitbox overlap of the record at D (first) and the record at X (second): carry set when
// the boxes, each a mirrored centre offset with half-sizes from the collision set, overlap
// on both axes (touching counts); the push-outs and depths are left in $0000-$0006. A zero
// collision-set pointer on either side: carry clear, nothing written.
template <bool Wide>
static uint32_t hitbox_overlap(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CC5C
  BLOCK(0xCC5C, Wide ? 10 : 8);
  if (Wide) {
    PHY16();
    LDY16(DP, 0x20);
  } else {
    PHY8();
    LDY8(DP, 0x20);
  }
  BEQ(L_CD63);
  // 04:CC61
  BLOCK(0xCC61, Wide ? 8 : 6);
  if (Wide) {
    LDY16(ABSX, 0x0020);
  } else {
    LDY8(ABSX, 0x0020);
  }
  BEQ(L_CD63);
  // 04:CC66
  BLOCK(0xCC66, Wide ? 90 : 83);
  REP(0x20);
  if (Wide) {
    PHX16();
  } else {
    PHX8();
  }
  LDA16(ABSX, 0x0005);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x05);
  STA16(ABS, 0x000C);
  LDA16(DP, 0x08);
  STA16(ABS, 0x000E);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  STA8(ABS, 0x0008);
  LDA8(DP, 0x11);
  STA8(ABS, 0x0009);
  if (Wide) {
    LDY16(ABSX, 0x0020);
    LDX16(DP, 0x20);
  } else {
    LDY8(ABSX, 0x0020);
    LDX8(DP, 0x20);
  }
  PHD();
  PEA(0x0000);
  PLD();
  // 04:CC96
  BLOCK(0xCC96, Wide ? 36 : 32);
  LDA8(ABSX, 0x0002);
  CLC();
  ADC8(ABSY, 0x0002);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  LDA8(ABSX, 0x0003);
  CLC();
  ADC8(ABSY, 0x0003);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RECOMP_PASS(box_axis<Wide>(cpu, false));
  BCC(L_CD5D);
  RECOMP_PASS(box_axis<Wide>(cpu, true));
L_CD5D:  // 04:CD5D
  BLOCK(0xCD5D, Wide ? 24 : 22);
  SEP(0x20);
  PLD();
  if (Wide) {
    PLX16();
    PLY16();
  } else {
    PLX8();
    PLY8();
  }
  RTL(0x04CD62);
L_CD63:  // 04:CD63
  BLOCK(0xCD63, Wide ? 13 : 12);
  if (Wide) {
    PLY16();
  } else {
    PLY8();
  }
  CLC();
  RTL(0x04CD65);
}

uint32_t body_04_CC5C_M1X0(CpuState *cpu) { return hitbox_overlap<true>(cpu); }
uint32_t body_04_CC5C_M1X1(CpuState *cpu) { return hitbox_overlap<false>(cpu); }

// ---- Player damage ----

// Contact damage by the object at D (+$26, 1-$7F): $0A08 and the guard $0A62 counted, the
// damage gauge fed (sound $18 and bit 1 of $0A84 at its limit), the damage reduced, sound
// $0E (gauge grew) or $0D (unless in action $0C), the hit points lowered with request $8E or
// $8C, the hit mark set and the direction byte $0A41 from the object's side. A = 1 with
// 8-bit index registers.
uint32_t body_04_CD6A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CD6A
  BLOCK(0xCD6A, 11);
  SEP(0x20);
  REP(0x10);
  LDA8(DP, 0x26);
  BEQ(L_CE30);
  // 04:CD72
  BLOCK(0xCD72, 2);
  BMI(L_CE30);
  // 04:CD74
  BLOCK(0xCD74, 29);
  INC8(ABS, 0x0A08);
  INC8(ABS, 0x0A62);
  LDA8(DP, 0x26);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  LDA8(ABS, 0x0A8E);
  BNE(L_CDDC);
  // 04:CD87
  BLOCK(0xCD87, 8);
  LDA8(ABS, 0x1FD7);
  AND8(IMM, 0x20);
  BEQ(L_CDDC);
  // 04:CD8E
  BLOCK(0xCD8E, 6);
  LDA8(ABS, 0x0A84);
  BMI(L_CDDC);
  // 04:CD93
  BLOCK(0xCD93, 16);
  REP(0x20);
  LDA16(ABS, 0x1FCB);
  AND16(IMM, 0x3FFF);
  CMP16(IMM, 0x1C00);
  BCS(L_CDDC);
  // 04:CDA0
  BLOCK(0xCDA0, 50);
  INC16(ABS, 0x0001);
  LDA16(IMM, 0xC000);
  TRB16(ABS, 0x1FCB);
  LDA16(DP, 0x26);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x1FCB);
  CMP16(IMM, 0x1C00);
  BCC(L_CDD6);
  // 04:CDBD
  BLOCK(0xCDBD, 27);
  DEC16(ABS, 0x0001);
  DEC16(ABS, 0x0001);
  LDA16(IMM, 0x0018);
  JSL_AT(0x04CDC6, 0x01802B);
  // 04:CDCA
  BLOCK(0xCDCA, 17);
  SEP(0x20);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x0A84);
  REP(0x20);
  LDA16(IMM, 0x1C00);
L_CDD6:  // 04:CDD6
  BLOCK(0xCDD6, 8);
  ORA16(IMM, 0xC000);
  STA16(ABS, 0x1FCB);
L_CDDC:  // 04:CDDC
  BLOCK(0xCDDC, 9);
  SEP(0x20);
  JSR_AT(0x04CDDE, 0xCE3C);
  // 04:CDE1
  BLOCK(0xCDE1, 6);
  LDA8(ABS, 0x0001);
  BMI(L_CDF9);
  // 04:CDE6
  BLOCK(0xCDE6, 2);
  BNE(L_CDF3);
  // 04:CDE8
  BLOCK(0xCDE8, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x0C);
  BEQ(L_CDF9);
  // 04:CDEF
  BLOCK(0xCDEF, 5);
  LDA8(IMM, 0x0D);
  BRA(L_CDF5);
L_CDF3:  // 04:CDF3
  BLOCK(0xCDF3, 2);
  LDA8(IMM, 0x0E);
L_CDF5:  // 04:CDF5
  BLOCK(0xCDF5, 8);
  JSL_AT(0x04CDF5, 0x01802B);
L_CDF9:  // 04:CDF9
  BLOCK(0xCDF9, 18);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  SEC();
  SBC8(ABS, 0x0000);
  STA8(ABS, 0x09FF);
  BEQ(L_CE09);
  // 04:CE07
  BLOCK(0xCE07, 2);
  BPL(L_CE10);
L_CE09:  // 04:CE09
  BLOCK(0xCE09, 9);
  STZ8(ABS, 0x09FF);
  LDA8(IMM, 0x8C);
  BRA(L_CE12);
L_CE10:  // 04:CE10
  BLOCK(0xCE10, 2);
  LDA8(IMM, 0x8E);
L_CE12:  // 04:CE12
  BLOCK(0xCE12, 31);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  TSB8(ABS, 0x09FF);
  LDA8(IMM, 0x00);
  LDX16(DP, 0x05);
  CPX16(ABS, 0x09DD);
  BCC(L_CE28);
  // 04:CE26
  BLOCK(0xCE26, 2);
  LDA8(IMM, 0x40);
L_CE28:  // 04:CE28
  BLOCK(0xCE28, 15);
  STA8(ABS, 0x0A41);
  SEP(0x10);
  LDA8(IMM, 0x01);
  RTL(0x04CE2F);
L_CE30:  // 04:CE30
  BLOCK(0xCE30, 11);
  SEP(0x10);
  LDA8(IMM, 0x01);
  RTL(0x04CE34);
}

// Damage reduction: while the appearance index is 0 and bit 2 of $1FD1 is set, the damage
// in $0000 is halved, then lowered by 1 (with bit 7 of $1FFF cleared) when bits 7-6 of
// $1FFF are both set, by 2 when bits 5-4 are, else bit 7 (bit 5 when bit 6 of $1FD7) of
// $1FFF is set; a result of 0 or more than $7F becomes 1.
uint32_t body_04_CE3C_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:CE3C
  BLOCK(0xCE3C, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_CE8E);
  // 04:CE41
  BLOCK(0xCE41, 8);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x04);
  BEQ(L_CE8E);
  // 04:CE48
  BLOCK(0xCE48, 16);
  LSR8(ABS, 0x0000);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0xC0);
  CMP8(IMM, 0xC0);
  BNE(L_CE5E);
  // 04:CE54
  BLOCK(0xCE54, 17);
  DEC8(ABS, 0x0000);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1FFF);
  BRA(L_CE82);
L_CE5E:  // 04:CE5E
  BLOCK(0xCE5E, 10);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0x30);
  CMP8(IMM, 0x30);
  BNE(L_CE6F);
  // 04:CE67
  BLOCK(0xCE67, 15);
  DEC8(ABS, 0x0000);
  DEC8(ABS, 0x0000);
  BRA(L_CE82);
L_CE6F:  // 04:CE6F
  BLOCK(0xCE6F, 8);
  LDA8(ABS, 0x1FD7);
  AND8(IMM, 0x40);
  BEQ(L_CE7D);
  // 04:CE76
  BLOCK(0xCE76, 11);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x1FFF);
  BRA(L_CE82);
L_CE7D:  // 04:CE7D
  BLOCK(0xCE7D, 8);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1FFF);
L_CE82:  // 04:CE82
  BLOCK(0xCE82, 6);
  LDA8(ABS, 0x0000);
  BEQ(L_CE89);
  // 04:CE87
  BLOCK(0xCE87, 2);
  BPL(L_CE8E);
L_CE89:  // 04:CE89
  BLOCK(0xCE89, 6);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0000);
L_CE8E:  // 04:CE8E
  BLOCK(0xCE8E, 6);
  RTS(0x04CE8E);
}
