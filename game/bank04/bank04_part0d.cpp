// Translated routines of $04:E800-$04:EFFF, object handlers of handler table T1: the
// crawl, climb and clone spawner of slot 43's variant 2, its variants 3 and 4 and state 4,
// the object with a table start speed and a constant downward acceleration (slot 1), the
// shootable object bound to a linked record (slot 2), the object that follows a linked
// record (slot 3), the out-and-back object released from a linked record (slot 4) and the
// object that descends and then flies level (slot 7).
#include "game/bank04_part0d.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTableEA8A[] = {&kRoutine04EA96, &kRoutine04EAE6, &kRoutine04EB17,
                                                  &kRoutine04EAD0, &kRoutine04EADC, &kRoutine04EAE2};

// ---- Slot 43, variant 2: crawl and climb ----

// Sub-state 4: crawl set-up: collision set $F10B, Y on the crawl line ($F2E9), stream $0D.
uint32_t body_04_E85A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E85A
  BLOCK(0xE85A, 40);
  REP(0x20);
  LDA16(IMM, 0xF10B);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(ABS, 0xF2E9);
  STA8(DP, 0x08);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(IMM, 0x0D);
  JSL_AT(0x04E872, 0x04B967);
  // 04:E876
  BLOCK(0xE876, 6);
  RTS(0x04E876);
}

// Sub-state 6: crawl until a wall, which snaps X's low byte and starts the climb.
uint32_t body_04_E877_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E877
  BLOCK(0xE877, 11);
  SEP(0x20);
  JSL_AT(0x04E879, 0x02D7F3);
  // 04:E87D
  BLOCK(0xE87D, 8);
  JSL_AT(0x04E87D, 0x04C0F7);
  // 04:E881
  BLOCK(0xE881, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BEQ(L_E89B);
  // 04:E887
  BLOCK(0xE887, 4);
  BIT8(IMM, 0x02);
  BNE(L_E892);
  // 04:E88B
  BLOCK(0xE88B, 10);
  LDA8(ABS, 0xF2E8);
  STA8(DP, 0x05);
  BRA(L_E897);
L_E892:  // 04:E892
  BLOCK(0xE892, 7);
  LDA8(ABS, 0xF2E7);
  STA8(DP, 0x05);
L_E897:  // 04:E897
  BLOCK(0xE897, 5);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_E89B:  // 04:E89B
  BLOCK(0xE89B, 6);
  RTS(0x04E89B);
}

// Sub-state 8: climb set-up: 4 pixels per frame up, collision set $F0ED, stream $0E.
uint32_t body_04_E89C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E89C
  BLOCK(0xE89C, 39);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xF0ED);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  LDA8(IMM, 0x0E);
  JSL_AT(0x04E8B2, 0x04B967);
  // 04:E8B6
  BLOCK(0xE8B6, 6);
  RTS(0x04E8B6);
}

// Sub-state $0A: climb until the on-screen test finds the object off screen.
uint32_t body_04_E8B7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E8B7
  BLOCK(0xE8B7, 11);
  SEP(0x20);
  JSL_AT(0x04E8B9, 0x02D812);
  // 04:E8BD
  BLOCK(0xE8BD, 5);
  LDA8(DP, 0x0E);
  BNE(L_E8C5);
  // 04:E8C1
  BLOCK(0xE8C1, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_E8C5:  // 04:E8C5
  BLOCK(0xE8C5, 6);
  RTS(0x04E8C5);
}

// ---- Slot 43, variants 3 and 4 ----

static const RecompRoutine *const kTableE950[] = {&kRoutine04E954, &kRoutine04E98F};

// End of a variant-3 or variant-4 body: state 4 (the root deletes the record next frame).
static uint32_t tail_04_E8D1(CpuState *cpu, const RecompFrame &rf_) {
  // 04:E8D1
  BLOCK(0xE8D1, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04E8D5);
}

// The same end after the standard effect.
static uint32_t tail_04_E8CD(CpuState *cpu, const RecompFrame &rf_) {
  // 04:E8CD
  BLOCK(0xE8CD, 8);
  JSL_AT(0x04E8CD, 0x04D6E0);
  return tail_04_E8D1(cpu, rf_);
}

// Variant-3 body: ends with the standard effect when 7E:1F54 is 4, outside the span, shot
// down or touching the player; without it when off screen.
uint32_t body_04_E8C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E8C6
  BLOCK(0xE8C6, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E8D6);
  return tail_04_E8CD(cpu, rf_);
L_E8D6:  // 04:E8D6
  BLOCK(0xE8D6, 9);
  LDX8(DP, 0x02);
  JSR(0x04E8D8, 0xE8F8, kRoutine04E8F8);
  // 04:E8DB
  BLOCK(0xE8DB, 8);
  JSL_AT(0x04E8DB, 0x02D636);
  // 04:E8DF
  BLOCK(0xE8DF, 5);
  LDA8(DP, 0x0E);
  BEQ(L_E8D1);
  // 04:E8E3
  BLOCK(0xE8E3, 6);
  JSR(0x04E8E3, 0xE9AD, kRoutine04E9AD);
  // 04:E8E6
  BLOCK(0xE8E6, 2);
  BCS(L_E8CD);
  // 04:E8E8
  BLOCK(0xE8E8, 8);
  JSL_AT(0x04E8E8, 0x04CB74);
  // 04:E8EC
  BLOCK(0xE8EC, 2);
  BMI(L_E8CD);
  // 04:E8EE
  BLOCK(0xE8EE, 8);
  JSL_AT(0x04E8EE, 0x04CB31);
  // 04:E8F2
  BLOCK(0xE8F2, 2);
  BNE(L_E8CD);
  // 04:E8F4
  BLOCK(0xE8F4, 4);
  JML_AT(0x04E8F4, 0x04B94A);
L_E8CD:
  return tail_04_E8CD(cpu, rf_);
L_E8D1:
  return tail_04_E8D1(cpu, rf_);
}

// Motion; while a re-aim is left (+$3D), terrain contact aims the speeds at the player
// from the aimed speed table at $E18E.
uint32_t body_04_E8F8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E8F8
  BLOCK(0xE8F8, 11);
  SEP(0x20);
  JSL_AT(0x04E8FA, 0x02D78E);
  // 04:E8FE
  BLOCK(0xE8FE, 5);
  LDA8(DP, 0x3D);
  BEQ(L_E921);
  // 04:E902
  BLOCK(0xE902, 8);
  JSL_AT(0x04E902, 0x04C0F7);
  // 04:E906
  BLOCK(0xE906, 5);
  LDA8(DP, 0x2B);
  BEQ(L_E921);
  // 04:E90A
  BLOCK(0xE90A, 13);
  DEC8(DP, 0x3D);
  JSL_AT(0x04E90C, 0x04D308);
  // 04:E910
  BLOCK(0xE910, 30);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  SEP(0x20);
L_E921:  // 04:E921
  BLOCK(0xE921, 6);
  RTS(0x04E921);
}

// Variant-4 body: ends with the standard effect when 7E:1F54 is 4, outside the span
// (through the variant-3 end), shot down or touching the player.
uint32_t body_04_E922_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E922
  BLOCK(0xE922, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E932);
L_E929:  // 04:E929
  BLOCK(0xE929, 8);
  JSL_AT(0x04E929, 0x04D6E0);
  // 04:E92D
  BLOCK(0xE92D, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04E931);
L_E932:  // 04:E932
  BLOCK(0xE932, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04E934, 0xE950, kTableE950);
  // 04:E937
  BLOCK(0xE937, 8);
  JSL_AT(0x04E937, 0x02D636);
  // 04:E93B
  BLOCK(0xE93B, 6);
  JSR(0x04E93B, 0xE9AD, kRoutine04E9AD);
  // 04:E93E
  BLOCK(0xE93E, 2);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_04_E8CD(cpu, rf_);
  }
  // 04:E940
  BLOCK(0xE940, 8);
  JSL_AT(0x04E940, 0x04CB74);
  // 04:E944
  BLOCK(0xE944, 2);
  BMI(L_E929);
  // 04:E946
  BLOCK(0xE946, 8);
  JSL_AT(0x04E946, 0x04CB31);
  // 04:E94A
  BLOCK(0xE94A, 2);
  BNE(L_E929);
  // 04:E94C
  BLOCK(0xE94C, 4);
  JML_AT(0x04E94C, 0x04B94A);
}

// Sub-state 0: steer one of 32 directions toward the player every second frame; straight
// flight (sub-state 2) when +$36 runs out, or after lining up with the player.
uint32_t body_04_E954_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E954
  BLOCK(0xE954, 11);
  SEP(0x20);
  JSL_AT(0x04E956, 0x02D78E);
  // 04:E95A
  BLOCK(0xE95A, 7);
  DEC8(DP, 0x36);
  BPL(L_E963);
  // 04:E95E
  BLOCK(0xE95E, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x04E962);
L_E963:  // 04:E963
  BLOCK(0xE963, 7);
  DEC8(DP, 0x3D);
  BNE(L_E98E);
  // 04:E967
  BLOCK(0xE967, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3D);
  JSL_AT(0x04E96B, 0x04D308);
  // 04:E96F
  BLOCK(0xE96F, 5);
  CMP8(DP, 0x3A);
  BNE(L_E97A);
  // 04:E973
  BLOCK(0xE973, 6);
  JSR(0x04E973, 0xEA13, kRoutine04EA13);
  // 04:E976
  BLOCK(0xE976, 6);
  STZ8(DP, 0x36);
  BRA(L_E98B);
L_E97A:  // 04:E97A
  BLOCK(0xE97A, 19);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x3A);
  STA8(ABS, 0x0002);
  JSL_AT(0x04E982, 0x02E11F);
  // 04:E986
  BLOCK(0xE986, 9);
  STA8(DP, 0x3A);
  JSR(0x04E988, 0xEA29, kRoutine04EA29);
L_E98B:  // 04:E98B
  BLOCK(0xE98B, 6);
  JSR(0x04E98B, 0xEA45, kRoutine04EA45);
L_E98E:  // 04:E98E
  BLOCK(0xE98E, 6);
  RTS(0x04E98E);
}

// Sub-state 2: straight at twice the aimed speed; terrain contact ends with the effect.
uint32_t body_04_E98F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E98F
  BLOCK(0xE98F, 9);
  SEP(0x20);
  JSR(0x04E991, 0xEA13, kRoutine04EA13);
  // 04:E994
  BLOCK(0xE994, 8);
  JSL_AT(0x04E994, 0x02D78E);
  // 04:E998
  BLOCK(0xE998, 8);
  JSL_AT(0x04E998, 0x04C0F7);
  // 04:E99C
  BLOCK(0xE99C, 5);
  LDA8(DP, 0x2B);
  BEQ(L_E9A8);
  // 04:E9A0
  BLOCK(0xE9A0, 8);
  JSL_AT(0x04E9A0, 0x04D6E0);
  // 04:E9A4
  BLOCK(0xE9A4, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_E9A8:  // 04:E9A8
  BLOCK(0xE9A8, 6);
  RTS(0x04E9A8);
}

// Span test: carry set when the switch $1F58 is on and the X low byte lies after the left
// bound (7F:E000) and at or before the right bound (7F:E100) of the object's line.
uint32_t body_04_E9AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E9AD
  BLOCK(0xE9AD, 6);
  LDA8(ABS, 0x1F58);
  BEQ(L_E9C6);
  // 04:E9B2
  BLOCK(0xE9B2, 13);
  LDX8(DP, 0x08);
  LDA8(LONGX, 0x7FE000);
  CMP8(DP, 0x05);
  BCS(L_E9C6);
  // 04:E9BC
  BLOCK(0xE9BC, 10);
  LDA8(LONGX, 0x7FE100);
  CMP8(DP, 0x05);
  BCC(L_E9C6);
  // 04:E9C4
  BLOCK(0xE9C4, 8);
  SEC();
  RTS(0x04E9C5);
L_E9C6:  // 04:E9C6
  BLOCK(0xE9C6, 8);
  CLC();
  RTS(0x04E9C7);
}

// Clone spawner: a free record of the main list's third part becomes a crawler clone at
// sub-state 4 with this object's attributes, animation, variant, position and speeds, its
// source word this record; nothing when the list is full.
uint32_t body_04_E9C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E9C8
  BLOCK(0xE9C8, 11);
  REP(0x10);
  JSL_AT(0x04E9CA, 0x02D8DE);
  // 04:E9CE
  BLOCK(0xE9CE, 2);
  BNE(L_EA10);
  // 04:E9D0
  BLOCK(0xE9D0, 111);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x2C);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x0B);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0001);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0002);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x1A);
  STA16(ABSX, 0x001A);
  LDA16(DP, 0x1C);
  STA16(ABSX, 0x001C);
  TDC();
  STA16(ABSX, 0x0038);
L_EA10:  // 04:EA10
  BLOCK(0xEA10, 3);
  SEP(0x30);
  // 04:EA12
  BLOCK(0xEA12, 6);
  RTS(0x04EA12);
}

// ---- Slot 43: state 4 ----

uint32_t body_04_E9A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E9A9
  BLOCK(0xE9A9, 4);
  JML_AT(0x04E9A9, 0x02D933);
}

// ---- Slot 43, variant 4: aimed speeds, flips and streams of the direction ----

// Twice the aimed speed of direction +$3A.
uint32_t body_04_EA13_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA13
  BLOCK(0xEA13, 9);
  SEP(0x20);
  JSR(0x04EA15, 0xEA3D, kRoutine04EA3D);
  // 04:EA18
  BLOCK(0xEA18, 34);
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  ASL_A16();
  STA16(DP, 0x1C);
  SEP(0x20);
  RTS(0x04EA28);
}

// The aimed speed of direction +$3A.
uint32_t body_04_EA29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA29
  BLOCK(0xEA29, 9);
  SEP(0x20);
  JSR(0x04EA2B, 0xEA3D, kRoutine04EA3D);
  // 04:EA2E
  BLOCK(0xEA2E, 30);
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  SEP(0x20);
  RTS(0x04EA3C);
}

// X := 4 x +$3A (8 bits).
uint32_t body_04_EA3D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA3D
  BLOCK(0xEA3D, 18);
  SEP(0x20);
  LDA8(DP, 0x3A);
  ASL_A8();
  ASL_A8();
  TAX8();
  RTS(0x04EA44);
}

// The flip bits of direction +$3A and the animation stream of its octant ($F157).
uint32_t body_04_EA45_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA45
  BLOCK(0xEA45, 24);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x11);
  LDA8(DP, 0x3A);
  AND8(IMM, 0xFE);
  BEQ(L_EA75);
  // 04:EA55
  BLOCK(0xEA55, 4);
  CMP8(IMM, 0x17);
  BPL(L_EA75);
  // 04:EA59
  BLOCK(0xEA59, 4);
  CMP8(IMM, 0x10);
  BMI(L_EA63);
  // 04:EA5D
  BLOCK(0xEA5D, 10);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x11);
  BRA(L_EA75);
L_EA63:  // 04:EA63
  BLOCK(0xEA63, 4);
  CMP8(IMM, 0x0A);
  BMI(L_EA71);
  // 04:EA67
  BLOCK(0xEA67, 17);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x11);
  BRA(L_EA75);
L_EA71:  // 04:EA71
  BLOCK(0xEA71, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
L_EA75:  // 04:EA75
  BLOCK(0xEA75, 21);
  LDA8(DP, 0x3A);
  LSR_A8();
  AND8(IMM, 0x07);
  TAX8();
  LDA8(ABSX, 0xF157);
  JSL_AT(0x04EA80, 0x04B967);
  // 04:EA84
  BLOCK(0xEA84, 6);
  RTS(0x04EA84);
}

// ---- Slot 1: table start speed, constant downward acceleration ----

uint32_t body_04_EA85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA85
  BLOCK(0xEA85, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x04EA87, 0xEA8A, kTableEA8A);
}

// State 0: collision set, start speeds from the row +$1E of the table at $D13D, the
// downward acceleration, damage, hit points and class; animation entry $0B.
uint32_t body_04_EA96_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EA96
  BLOCK(0xEA96, 75);
  REP(0x20);
  LDA16(IMM, 0xD133);
  STA16(DP, 0x20);
  LDY8(DP, 0x1E);
  LDA16(ABSY, 0xD13D);
  STA16(DP, 0x1A);
  LDA16(ABSY, 0xD13F);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(IMM, 0x01);
  STA8(DP, 0x27);
  LDA8(IMM, 0x0B);
  JSL_AT(0x04EAC7, 0x04B967);
  // 04:EACB
  BLOCK(0xEACB, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x04EACF);
}

// State 6: count +$30 down while running state 2; the mode dispatcher at zero, or at once
// when bit 7 of +$33 is set.
uint32_t body_04_EAD0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EAD0
  BLOCK(0xEAD0, 5);
  LDA8(DP, 0x33);
  BMI(L_EAD8);
  // 04:EAD4
  BLOCK(0xEAD4, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04EAD6, 0xEAE6, kRoutine04EAE6);
L_EAD8:  // 04:EAD8
  BLOCK(0xEAD8, 4);
  JML_AT(0x04EAD8, 0x02DB3F);
}

// State 8: back to state 2, run at once.
uint32_t body_04_EADC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EADC
  BLOCK(0xEADC, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04EAE0, 0xEAE6, kRoutine04EAE6);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_EAE2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EAE2
  BLOCK(0xEAE2, 4);
  JML_AT(0x04EAE2, 0x02DDF6);
}

// State 2: wide window, motion with acceleration, terrain, shots and the player; the
// on-screen test, or the end (sub-state 4 when outside, 0 with the effect otherwise).
uint32_t body_04_EAE6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EAE6
  BLOCK(0xEAE6, 8);
  JSL_AT(0x04EAE6, 0x02D58A);
  // 04:EAEA
  BLOCK(0xEAEA, 2);
  BCS(L_EB0E);
  // 04:EAEC
  BLOCK(0xEAEC, 8);
  JSL_AT(0x04EAEC, 0x02D6F8);
  // 04:EAF0
  BLOCK(0xEAF0, 8);
  JSL_AT(0x04EAF0, 0x04C0F7);
  // 04:EAF4
  BLOCK(0xEAF4, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x0F);
  BNE(L_EB0A);
  // 04:EAFA
  BLOCK(0xEAFA, 8);
  JSL_AT(0x04EAFA, 0x04CB74);
  // 04:EAFE
  BLOCK(0xEAFE, 2);
  BNE(L_EB0A);
  // 04:EB00
  BLOCK(0xEB00, 8);
  JSL_AT(0x04EB00, 0x04CB31);
  // 04:EB04
  BLOCK(0xEB04, 2);
  BNE(L_EB0A);
  // 04:EB06
  BLOCK(0xEB06, 4);
  JML_AT(0x04EB06, 0x02D636);
L_EB0A:  // 04:EB0A
  BLOCK(0xEB0A, 6);
  STZ8(DP, 0x02);
  BRA(L_EB12);
L_EB0E:  // 04:EB0E
  BLOCK(0xEB0E, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_EB12:  // 04:EB12
  BLOCK(0xEB12, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04EB16);
}

// State 4: the standard effect once (sub-state 0 -> 1), then the record is freed.
uint32_t body_04_EB17_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB17
  BLOCK(0xEB17, 5);
  LDA8(DP, 0x02);
  BNE(L_EB22);
  // 04:EB1B
  BLOCK(0xEB1B, 8);
  JSL_AT(0x04EB1B, 0x04D6E0);
  // 04:EB1F
  BLOCK(0xEB1F, 11);
  INC8(DP, 0x02);
  RTL(0x04EB21);
L_EB22:  // 04:EB22
  BLOCK(0xEB22, 4);
  JML_AT(0x04EB22, 0x02D933);
}

// ---- Slot 2: shootable object bound to a linked record ----

static const RecompRoutine *const kTableEB2E[] = {&kRoutine04EB3A, &kRoutine04EB95, &kRoutine04EBD2,
                                                  &kRoutine04EB70, &kRoutine04EB7D, &kRoutine04EB83};

// End without anything created: state 4 with sub-state 4.
static uint32_t tail_04_EBC4(CpuState *cpu, const RecompFrame &rf_) {
  // 04:EBC4
  BLOCK(0xEBC4, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04EBCA);
}

uint32_t body_04_EB26_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB26
  BLOCK(0xEB26, 14);
  SEP(0x30);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04EB2A, 0xEB2E, kTableEB2E);
  // 04:EB2D
  BLOCK(0xEB2D, 6);
  RTL(0x04EB2D);
}

// State 0: class 6, 12 hit points, no contact damage, column 3, animation stream 1, speeds
// cleared, collision set $D14D.
uint32_t body_04_EB3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB3A
  BLOCK(0xEB3A, 42);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x27);
  STZ8(DP, 0x26);
  LDA8(IMM, 0x03);
  STA8(DP, 0x28);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x01);
  JSL_AT(0x04EB54, 0x04B967);
  // 04:EB58
  BLOCK(0xEB58, 42);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0xD14D);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x04EB6F);
}

// State 6: count +$30 down while running state 2; the mode dispatcher at zero, or at once
// when bit 7 of +$33 is set.
uint32_t body_04_EB70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB70
  BLOCK(0xEB70, 5);
  LDA8(DP, 0x33);
  BMI(L_EB78);
  // 04:EB74
  BLOCK(0xEB74, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04EB76, 0xEB95, kRoutine04EB95);
L_EB78:  // 04:EB78
  BLOCK(0xEB78, 8);
  JSL_AT(0x04EB78, 0x02DB3F);
  // 04:EB7C
  BLOCK(0xEB7C, 6);
  RTS(0x04EB7C);
}

// State 8: back to state 2, run at once.
uint32_t body_04_EB7D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB7D
  BLOCK(0xEB7D, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04EB81, 0xEB95, kRoutine04EB95);
}

// State $0A: ends with the linked record, else the shared per-frame routine.
uint32_t body_04_EB83_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB83
  BLOCK(0xEB83, 19);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BEQ(L_EBC4);
  // 04:EB90
  BLOCK(0xEB90, 8);
  JSL_AT(0x04EB90, 0x02DDF6);
  // 04:EB94
  BLOCK(0xEB94, 6);
  RTS(0x04EB94);
L_EBC4:
  return tail_04_EBC4(cpu, rf_);
}

// State 2: attribute restored, animation, wide window, linked record, shots, on-screen
// test. Spent hit points end with sub-state 0 (records and effect), the rest with 4.
uint32_t body_04_EB95_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EB95
  BLOCK(0xEB95, 14);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  JSL_AT(0x04EB99, 0x04B94A);
  // 04:EB9D
  BLOCK(0xEB9D, 8);
  JSL_AT(0x04EB9D, 0x02D58A);
  // 04:EBA1
  BLOCK(0xEBA1, 2);
  BCS(L_EBC4);
  // 04:EBA3
  BLOCK(0xEBA3, 19);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BEQ(L_EBC4);
  // 04:EBB0
  BLOCK(0xEBB0, 8);
  JSL_AT(0x04EBB0, 0x04CB74);
  // 04:EBB4
  BLOCK(0xEBB4, 2);
  BEQ(L_EBBC);
  // 04:EBB6
  BLOCK(0xEBB6, 2);
  BMI(L_EBCB);
  // 04:EBB8
  BLOCK(0xEBB8, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_EBBC:  // 04:EBBC
  BLOCK(0xEBBC, 8);
  JSL_AT(0x04EBBC, 0x02D636);
  // 04:EBC0
  BLOCK(0xEBC0, 5);
  LDA8(DP, 0x0E);
  BNE(L_EBD1);
L_EBC4:
  return tail_04_EBC4(cpu, rf_);
L_EBCB:  // 04:EBCB
  BLOCK(0xEBCB, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_EBD1:  // 04:EBD1
  BLOCK(0xEBD1, 6);
  RTS(0x04EBD1);
}

// State 4: two type-$2B small objects (sub-types 8 and 9) and the standard effect, then
// the record is deleted at the next call.
uint32_t body_04_EBD2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EBD2
  BLOCK(0xEBD2, 5);
  LDA8(DP, 0x02);
  BNE(L_EBF4);
  // 04:EBD6
  BLOCK(0xEBD6, 27);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x08);
  JSL_AT(0x04EBE4, 0x02D9C0);
  // 04:EBE8
  BLOCK(0xEBE8, 10);
  LDA8(IMM, 0x09);
  JSL_AT(0x04EBEA, 0x02D9C0);
  // 04:EBEE
  BLOCK(0xEBEE, 8);
  JSL_AT(0x04EBEE, 0x04D6E0);
  // 04:EBF2
  BLOCK(0xEBF2, 3);
  BRA(L_EBF8);
L_EBF4:  // 04:EBF4
  BLOCK(0xEBF4, 8);
  JSL_AT(0x04EBF4, 0x02D933);
L_EBF8:  // 04:EBF8
  BLOCK(0xEBF8, 6);
  RTS(0x04EBF8);
}

// ---- Slot 7: descends, then flies level ----

// State 4 lies in the next window.
static const uint16_t kTableEEFD[] = {0xEF09, 0xEF5E, 0xF004, 0xEF46, 0xEF53, 0xEF59};
static const RecompRoutine *const kTableEF9A[] = {&kRoutine04EF9E, &kRoutine04EFF0};

uint32_t body_04_EEF5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EEF5
  BLOCK(0xEEF5, 14);
  SEP(0x30);
  LDX8(DP, 0x01);
  JSR_TABLE_AT(0x04EEF9, 0xEEFD, kTableEEFD);
  // 04:EEFC
  BLOCK(0xEEFC, 6);
  RTL(0x04EEFC);
}

// State 0: class 6, 6 hit points, contact damage 3, column 3, flight countdown 120,
// animation stream 2, Y speed $FF00, collision set $D1EF.
uint32_t body_04_EF09_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF09
  BLOCK(0xEF09, 49);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x03);
  STA8(DP, 0x28);
  LDA8(IMM, 0x06);
  STA8(DP, 0x27);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  LDA8(IMM, 0x78);
  STA8(DP, 0x38);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  LDA8(IMM, 0x02);
  JSL_AT(0x04EF29, 0x04B967);
  // 04:EF2D
  BLOCK(0xEF2D, 42);
  REP(0x20);
  LDA16(IMM, 0xFF00);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0xD1EF);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04EF45);
}

// State 6: count +$30 down while running state 2; the mode dispatcher at zero, or at once
// when bit 7 of +$33 is set.
uint32_t body_04_EF46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF46
  BLOCK(0xEF46, 5);
  LDA8(DP, 0x33);
  BMI(L_EF4E);
  // 04:EF4A
  BLOCK(0xEF4A, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04EF4C, 0xEF5E, kRoutine04EF5E);
L_EF4E:  // 04:EF4E
  BLOCK(0xEF4E, 8);
  JSL_AT(0x04EF4E, 0x02DB3F);
  // 04:EF52
  BLOCK(0xEF52, 6);
  RTS(0x04EF52);
}

// State 8: back to state 2, run at once.
uint32_t body_04_EF53_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF53
  BLOCK(0xEF53, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04EF57, 0xEF5E, kRoutine04EF5E);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_EF59_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF59
  BLOCK(0xEF59, 8);
  JSL_AT(0x04EF59, 0x02DDF6);
  // 04:EF5D
  BLOCK(0xEF5D, 6);
  RTS(0x04EF5D);
}

// State 2: the sub-state, the animation, then the wide window, shots, the player and the
// screen. Outside or off screen: state 4 with sub-state 4; spent or touching: sub-state 0.
uint32_t body_04_EF5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF5E
  BLOCK(0xEF5E, 17);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04EF64, 0xEF9A, kTableEF9A);
  // 04:EF67
  BLOCK(0xEF67, 8);
  JSL_AT(0x04EF67, 0x04B94A);
  // 04:EF6B
  BLOCK(0xEF6B, 8);
  JSL_AT(0x04EF6B, 0x02D58A);
  // 04:EF6F
  BLOCK(0xEF6F, 2);
  BCS(L_EF8B);
  // 04:EF71
  BLOCK(0xEF71, 8);
  JSL_AT(0x04EF71, 0x04CB74);
  // 04:EF75
  BLOCK(0xEF75, 2);
  BEQ(L_EF7D);
  // 04:EF77
  BLOCK(0xEF77, 2);
  BMI(L_EF93);
  // 04:EF79
  BLOCK(0xEF79, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_EF7D:  // 04:EF7D
  BLOCK(0xEF7D, 8);
  JSL_AT(0x04EF7D, 0x04CB31);
  // 04:EF81
  BLOCK(0xEF81, 2);
  BNE(L_EF93);
  // 04:EF83
  BLOCK(0xEF83, 8);
  JSL_AT(0x04EF83, 0x02D636);
  // 04:EF87
  BLOCK(0xEF87, 5);
  LDA8(DP, 0x0E);
  BNE(L_EF99);
L_EF8B:  // 04:EF8B
  BLOCK(0xEF8B, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  BRA(L_EF99);
L_EF93:  // 04:EF93
  BLOCK(0xEF93, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_EF99:  // 04:EF99
  BLOCK(0xEF99, 6);
  RTS(0x04EF99);
}

// Sub-state 0: descend (bit 7 of +$0B) until Y, or Y + $18 with +$35 set, is no longer
// below the player's Y; then the level flight, reversed when bit 6 of +$11 is set.
uint32_t body_04_EF9E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EF9E
  BLOCK(0xEF9E, 12);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x0080);
  BEQ(L_EFD0);
  // 04:EFA7
  BLOCK(0xEFA7, 8);
  JSL_AT(0x04EFA7, 0x02D78E);
  // 04:EFAB
  BLOCK(0xEFAB, 6);
  JSR_AT(0x04EFAB, 0xF015);
  // 04:EFAE
  BLOCK(0xEFAE, 9);
  LDA16(DP, 0x35);
  AND16(IMM, 0x00FF);
  BNE(L_EFBE);
  // 04:EFB5
  BLOCK(0xEFB5, 11);
  LDA16(DP, 0x08);
  CMP16(ABS, 0x09E0);
  BCC(L_EFED);
  // 04:EFBC
  BLOCK(0xEFBC, 3);
  BRA(L_EFD0);
L_EFBE:  // 04:EFBE
  BLOCK(0xEFBE, 16);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0018);
  CMP16(ABS, 0x09E0);
  BCC(L_EFED);
  // 04:EFC9
  BLOCK(0xEFC9, 10);
  LDA16(IMM, 0xFDC0);
  STA16(DP, 0x1A);
  BRA(L_EFD5);
L_EFD0:  // 04:EFD0
  BLOCK(0xEFD0, 7);
  LDA16(IMM, 0xFDA0);
  STA16(DP, 0x1A);
L_EFD5:  // 04:EFD5
  BLOCK(0xEFD5, 19);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_EFED);
  // 04:EFE3
  BLOCK(0xEFE3, 16);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
L_EFED:  // 04:EFED
  BLOCK(0xEFED, 3);
  SEP(0x20);
  // 04:EFEF
  BLOCK(0xEFEF, 6);
  RTS(0x04EFEF);
}

// Sub-state 2: level flight until the countdown +$38 ends it (state 4, sub-state 0).
uint32_t body_04_EFF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EFF0
  BLOCK(0xEFF0, 7);
  DEC8(DP, 0x38);
  BEQ(L_EFFD);
  // 04:EFF4
  BLOCK(0xEFF4, 8);
  JSL_AT(0x04EFF4, 0x02D78E);
  // 04:EFF8
  BLOCK(0xEFF8, 6);
  JSR_AT(0x04EFF8, 0xF015);
  // 04:EFFB
  BLOCK(0xEFFB, 3);
  BRA(L_F003);
L_EFFD:  // 04:EFFD
  BLOCK(0xEFFD, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_F003:  // 04:F003
  BLOCK(0xF003, 6);
  RTS(0x04F003);
}

// ---- Slot 3: object that follows a linked record ----

static const RecompRoutine *const kTableEC12[] = {&kRoutine04EC1E, &kRoutine04EC79, &kRoutine04ECD5,
                                                  &kRoutine04EC61, &kRoutine04EC6E, &kRoutine04EC74};
static const RecompRoutine *const kTableECAC[] = {&kRoutine04ECB0, &kRoutine04ECBC};

uint32_t body_04_EC0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC0A
  BLOCK(0xEC0A, 14);
  SEP(0x30);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04EC0E, 0xEC12, kTableEC12);
  // 04:EC11
  BLOCK(0xEC11, 6);
  RTL(0x04EC11);
}

// State 0: class 6, contact damage 3, one hit point, animation entry 3, speeds cleared;
// variant A (bit 7 of +$0B clear) lives 7 frames with collision set $D17D, variant B
// starts its animation steps.
uint32_t body_04_EC1E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC1E
  BLOCK(0xEC1E, 33);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  LDA8(IMM, 0x01);
  STA8(DP, 0x27);
  STA8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x03);
  JSL_AT(0x04EC32, 0x04B967);
  // 04:EC36
  BLOCK(0xEC36, 34);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(DP, 0x0B);
  BMI(L_EC5D);
  // 04:EC4E
  BLOCK(0xEC4E, 21);
  LDA8(IMM, 0x07);
  STA8(DP, 0x39);
  REP(0x20);
  LDA16(IMM, 0xD17D);
  STA16(DP, 0x20);
  SEP(0x20);
  BRA(L_EC60);
L_EC5D:  // 04:EC5D
  BLOCK(0xEC5D, 6);
  JSR(0x04EC5D, 0xECDA, kRoutine04ECDA);
L_EC60:  // 04:EC60
  BLOCK(0xEC60, 6);
  RTS(0x04EC60);
}

// State 6: count +$30 down while running state 2; the mode dispatcher at zero, or at once
// when bit 7 of +$33 is set.
uint32_t body_04_EC61_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC61
  BLOCK(0xEC61, 5);
  LDA8(DP, 0x33);
  BMI(L_EC69);
  // 04:EC65
  BLOCK(0xEC65, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04EC67, 0xEC79, kRoutine04EC79);
L_EC69:  // 04:EC69
  BLOCK(0xEC69, 8);
  JSL_AT(0x04EC69, 0x02DB3F);
  // 04:EC6D
  BLOCK(0xEC6D, 6);
  RTS(0x04EC6D);
}

// State 8: back to state 2, run at once.
uint32_t body_04_EC6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC6E
  BLOCK(0xEC6E, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04EC72, 0xEC79, kRoutine04EC79);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_EC74_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC74
  BLOCK(0xEC74, 8);
  JSL_AT(0x04EC74, 0x02DDF6);
  // 04:EC78
  BLOCK(0xEC78, 6);
  RTS(0x04EC78);
}

// State 2: the variant's step, the follow step, then the linked record's state and screen,
// the animation, the wide window, the contact check and the on-screen test.
uint32_t body_04_EC79_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EC79
  BLOCK(0xEC79, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04EC7B, 0xECAC, kTableECAC);
  // 04:EC7E
  BLOCK(0xEC7E, 13);
  REP(0x10);
  LDX16(DP, 0x3E);
  JSR(0x04EC82, 0xED4F, kRoutine04ED4F);
  // 04:EC85
  BLOCK(0xEC85, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_ECA5);
  // 04:EC8C
  BLOCK(0xEC8C, 7);
  LDA8(ABSX, 0x000E);
  BEQ(L_ECA5);
  // 04:EC91
  BLOCK(0xEC91, 8);
  JSL_AT(0x04EC91, 0x04B94A);
  // 04:EC95
  BLOCK(0xEC95, 8);
  JSL_AT(0x04EC95, 0x02D58A);
  // 04:EC99
  BLOCK(0xEC99, 2);
  BCS(L_ECA5);
  // 04:EC9B
  BLOCK(0xEC9B, 8);
  JSL_AT(0x04EC9B, 0x04CB31);
  // 04:EC9F
  BLOCK(0xEC9F, 8);
  JSL_AT(0x04EC9F, 0x02D636);
  // 04:ECA3
  BLOCK(0xECA3, 3);
  BRA(L_ECA9);
L_ECA5:  // 04:ECA5
  BLOCK(0xECA5, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_ECA9:  // 04:ECA9
  BLOCK(0xECA9, 3);
  SEP(0x10);
  // 04:ECAB
  BLOCK(0xECAB, 6);
  RTS(0x04ECAB);
}

// Variant A: ends with the linked record's sub-state 4 or at the end of its 7 frames.
uint32_t body_04_ECB0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ECB0
  BLOCK(0xECB0, 6);
  JSR(0x04ECB0, 0xED03, kRoutine04ED03);
  // 04:ECB3
  BLOCK(0xECB3, 7);
  DEC8(DP, 0x39);
  BNE(L_ECBB);
  // 04:ECB7
  BLOCK(0xECB7, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_ECBB:  // 04:ECBB
  BLOCK(0xECBB, 6);
  RTS(0x04ECBB);
}

// Variant B: the horizontal flip toggles on each change of the linked record's attribute
// byte; the animation steps. Leaves the carry of the attribute comparison.
uint32_t body_04_ECBC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ECBC
  BLOCK(0xECBC, 17);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0011);
  CMP8(DP, 0x38);
  BEQ(L_ECCF);
  // 04:ECC7
  BLOCK(0xECC7, 11);
  STA8(DP, 0x38);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
L_ECCF:  // 04:ECCF
  BLOCK(0xECCF, 9);
  SEP(0x10);
  JSR(0x04ECD1, 0xED17, kRoutine04ED17);
  // 04:ECD4
  BLOCK(0xECD4, 6);
  RTS(0x04ECD4);
}

// State 4: the record is deleted.
uint32_t body_04_ECD5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ECD5
  BLOCK(0xECD5, 8);
  JSL_AT(0x04ECD5, 0x02D933);
  // 04:ECD9
  BLOCK(0xECD9, 6);
  RTS(0x04ECD9);
}

// Variant B's start: step period 5, the vertical flip toggled by bit 0 of +$0B, the copy
// of the linked attribute byte with bit 6 inverted, the animation and collision set.
uint32_t body_04_ECDA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ECDA
  BLOCK(0xECDA, 18);
  PHP();
  SEP(0x20);
  LDA8(IMM, 0x05);
  STA8(DP, 0x39);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x01);
  BEQ(L_ECED);
  // 04:ECE7
  BLOCK(0xECE7, 8);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x80);
  STA8(DP, 0x11);
L_ECED:  // 04:ECED
  BLOCK(0xECED, 26);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0011);
  EOR8(IMM, 0x40);
  STA8(DP, 0x38);
  SEP(0x10);
  JSR(0x04ECFA, 0xED33, kRoutine04ED33);
  // 04:ECFD
  BLOCK(0xECFD, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  PLP();
  RTS(0x04ED02);
}

// The linked record's sub-state 4 or more ends the object. The status register is kept.
uint32_t body_04_ED03_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED03
  BLOCK(0xED03, 22);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x04);
  BCC(L_ED15);
  // 04:ED11
  BLOCK(0xED11, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_ED15:  // 04:ED15
  BLOCK(0xED15, 10);
  PLP();
  RTS(0x04ED16);
}

// Every sixth frame (the first after five) the next of four animation steps. The status
// register is kept.
uint32_t body_04_ED17_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED17
  BLOCK(0xED17, 13);
  PHP();
  SEP(0x20);
  DEC8(DP, 0x39);
  BNE(L_ED31);
  // 04:ED1E
  BLOCK(0xED1E, 12);
  LDA8(IMM, 0x06);
  STA8(DP, 0x39);
  LDA8(DP, 0x3A);
  CMP8(IMM, 0x03);
  BPL(L_ED2C);
  // 04:ED28
  BLOCK(0xED28, 8);
  INC8(DP, 0x3A);
  BRA(L_ED2E);
L_ED2C:  // 04:ED2C
  BLOCK(0xED2C, 3);
  STZ8(DP, 0x3A);
L_ED2E:  // 04:ED2E
  BLOCK(0xED2E, 6);
  JSR(0x04ED2E, 0xED33, kRoutine04ED33);
L_ED31:  // 04:ED31
  BLOCK(0xED31, 10);
  PLP();
  RTS(0x04ED32);
}

// The animation entry of step +$3A from $D187 and the collision set of the sub-type from
// $D157. The status register is kept.
uint32_t body_04_ED33_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED33
  BLOCK(0xED33, 21);
  PHP();
  SEP(0x30);
  LDX8(DP, 0x3A);
  LDA8(ABSX, 0xD187);
  JSL_AT(0x04ED3B, 0x04B967);
  // 04:ED3F
  BLOCK(0xED3F, 33);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xD157);
  STA16(DP, 0x20);
  PLP();
  RTS(0x04ED4E);
}

// Follow step: this object at the linked record (X) moved by the linked record's speeds,
// X plus the X speed (with the carry-in), Y minus the Y speed. The status register is kept.
uint32_t body_04_ED4F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED4F
  BLOCK(0xED4F, 34);
  PHP();
  REP(0x30);
  LDA16(ABSX, 0x0004);
  ADC16(ABSX, 0x001A);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(IMM, 0x00);
  BIT8(ABSX, 0x001B);
  BPL(L_ED64);
  // 04:ED63
  BLOCK(0xED63, 2);
  LDA8(IMM, 0xFF);
L_ED64:  // 04:ED64
  BLOCK(0xED64, 43);
  ADC8(ABSX, 0x0006);
  STA8(DP, 0x06);
  REP(0x20);
  SEC();
  LDA16(ABSX, 0x0007);
  SBC16(ABSX, 0x001C);
  STA16(DP, 0x07);
  SEP(0x20);
  STZ8(ABS, 0x0000);
  BIT8(ABSX, 0x001D);
  BPL(L_ED81);
  // 04:ED7E
  BLOCK(0xED7E, 6);
  DEC8(ABS, 0x0000);
L_ED81:  // 04:ED81
  BLOCK(0xED81, 22);
  LDA8(ABSX, 0x0009);
  SBC8(ABS, 0x0000);
  STA8(DP, 0x09);
  PLP();
  RTS(0x04ED8A);
}

// ---- Slot 4: out-and-back object released from a linked record ----

static const RecompRoutine *const kTableED93[] = {&kRoutine04ED9F, &kRoutine04EDF0, &kRoutine04EEA5,
                                                  &kRoutine04EDEC, &kRoutine04EDEC, &kRoutine04EDEC};
static const RecompRoutine *const kTableEE2F[] = {&kRoutine04EE37, &kRoutine04EE57, &kRoutine04EE68, &kRoutine04EE85};

// The active frame after the sub-state: animation, wide window, shots while attached (a
// scored hit restores 32 hit points), contact, screen and the linked record's state.
static uint32_t tail_04_EDF9(CpuState *cpu, const RecompFrame &rf_) {
  // 04:EDF9
  BLOCK(0xEDF9, 8);
  JSL_AT(0x04EDF9, 0x04B94A);
  // 04:EDFD
  BLOCK(0xEDFD, 8);
  JSL_AT(0x04EDFD, 0x02D58A);
  // 04:EE01
  BLOCK(0xEE01, 2);
  BCS(L_EE2A);
  // 04:EE03
  BLOCK(0xEE03, 5);
  LDA8(DP, 0x02);
  BNE(L_EE11);
  // 04:EE07
  BLOCK(0xEE07, 8);
  JSL_AT(0x04EE07, 0x04CB74);
  // 04:EE0B
  BLOCK(0xEE0B, 2);
  BEQ(L_EE11);
  // 04:EE0D
  BLOCK(0xEE0D, 5);
  LDA8(IMM, 0x20);
  STA8(DP, 0x27);
L_EE11:  // 04:EE11
  BLOCK(0xEE11, 8);
  JSL_AT(0x04EE11, 0x04CB31);
  // 04:EE15
  BLOCK(0xEE15, 8);
  JSL_AT(0x04EE15, 0x02D636);
  // 04:EE19
  BLOCK(0xEE19, 5);
  LDA8(DP, 0x0E);
  BEQ(L_EE2A);
  // 04:EE1D
  BLOCK(0xEE1D, 19);
  REP(0x10);
  LDX16(DP, 0x35);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BCC(L_EE2E);
L_EE2A:  // 04:EE2A
  BLOCK(0xEE2A, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_EE2E:  // 04:EE2E
  BLOCK(0xEE2E, 6);
  RTS(0x04EE2E);
}

uint32_t body_04_ED8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED8B
  BLOCK(0xED8B, 14);
  SEP(0x30);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04ED8F, 0xED93, kTableED93);
  // 04:ED92
  BLOCK(0xED92, 6);
  RTL(0x04ED92);
}

// State 0: class 2, contact damage 3 (4 unless the linked record's is 2), 32 hit points,
// column 1, sub-type stepped by 2 when flipped, animation stream 3, home X, collision set
// $D18B.
uint32_t body_04_ED9F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ED9F
  BLOCK(0xED9F, 33);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  LDA8(IMM, 0x20);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x01);
  STA8(DP, 0x28);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  BIT8(IMM, 0x40);
  BEQ(L_EDBD);
  // 04:EDB9
  BLOCK(0xEDB9, 10);
  INC8(DP, 0x0B);
  INC8(DP, 0x0B);
L_EDBD:  // 04:EDBD
  BLOCK(0xEDBD, 16);
  REP(0x10);
  LDX16(DP, 0x35);
  LDA8(ABSX, 0x0026);
  CMP8(IMM, 0x02);
  BEQ(L_EDCA);
  // 04:EDC8
  BLOCK(0xEDC8, 5);
  INC8(DP, 0x26);
L_EDCA:  // 04:EDCA
  BLOCK(0xEDCA, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x04EDCC, 0x04B967);
  // 04:EDD0
  BLOCK(0xEDD0, 50);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(DP, 0x38);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0xD18B);
  STA16(DP, 0x20);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x04EDEB);
}

// States 6, 8 and $0A: back to state 2, then its frame.
uint32_t body_04_EDEC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EDEC
  BLOCK(0xEDEC, 22);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04EDF6, 0xEE2F, kTableEE2F);
  return tail_04_EDF9(cpu, rf_);
}

// State 2: the attribute byte restored, the sub-state, then the frame's tests.
uint32_t body_04_EDF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EDF0
  BLOCK(0xEDF0, 17);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04EDF6, 0xEE2F, kTableEE2F);
  return tail_04_EDF9(cpu, rf_);
}

// Sub-state 0: at the linked record's place until the animation marks the release; then
// the offset, the speeds, stream 4 and the outward leg of $43 frames.
uint32_t body_04_EE37_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EE37
  BLOCK(0xEE37, 6);
  JSR(0x04EE37, 0xEEAA, kRoutine04EEAA);
  // 04:EE3A
  BLOCK(0xEE3A, 5);
  LDA8(DP, 0x0F);
  BPL(L_EE56);
  // 04:EE3E
  BLOCK(0xEE3E, 6);
  JSR(0x04EE3E, 0xEEBB, kRoutine04EEBB);
  // 04:EE41
  BLOCK(0xEE41, 6);
  JSR(0x04EE41, 0xEEDC, kRoutine04EEDC);
  // 04:EE44
  BLOCK(0xEE44, 10);
  LDA8(IMM, 0x04);
  JSL_AT(0x04EE46, 0x04B967);
  // 04:EE4A
  BLOCK(0xEE4A, 15);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(IMM, 0x43);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_EE56:  // 04:EE56
  BLOCK(0xEE56, 6);
  RTS(0x04EE56);
}

// Sub-state 2: the outward leg; then a pause of $30 frames.
uint32_t body_04_EE57_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EE57
  BLOCK(0xEE57, 8);
  JSL_AT(0x04EE57, 0x02D78E);
  // 04:EE5B
  BLOCK(0xEE5B, 7);
  DEC8(DP, 0x3A);
  BNE(L_EE67);
  // 04:EE5F
  BLOCK(0xEE5F, 10);
  LDA8(IMM, 0x30);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_EE67:  // 04:EE67
  BLOCK(0xEE67, 6);
  RTS(0x04EE67);
}

// Sub-state 4: the pause; at its end both speeds are negated.
uint32_t body_04_EE68_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EE68
  BLOCK(0xEE68, 7);
  DEC8(DP, 0x3A);
  BNE(L_EE84);
  // 04:EE6C
  BLOCK(0xEE6C, 37);
  REP(0x20);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1C);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_EE84:  // 04:EE84
  BLOCK(0xEE84, 6);
  RTS(0x04EE84);
}

// Sub-state 6: the return leg until X passes the home X (below it when flipped, at or
// above it otherwise).
uint32_t body_04_EE85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EE85
  BLOCK(0xEE85, 8);
  JSL_AT(0x04EE85, 0x02D78E);
  // 04:EE89
  BLOCK(0xEE89, 25);
  REP(0x20);
  LDA16(DP, 0x05);
  CMP16(DP, 0x38);
  SEP(0x20);
  PHP();
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BNE(L_EE9D);
  // 04:EE98
  BLOCK(0xEE98, 6);
  PLP();
  BCC(L_EEA4);
  // 04:EE9B
  BLOCK(0xEE9B, 3);
  BRA(L_EEA0);
L_EE9D:  // 04:EE9D
  BLOCK(0xEE9D, 6);
  PLP();
  BCS(L_EEA4);
L_EEA0:  // 04:EEA0
  BLOCK(0xEEA0, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_EEA4:  // 04:EEA4
  BLOCK(0xEEA4, 6);
  RTS(0x04EEA4);
}

// State 4: the record is deleted.
uint32_t body_04_EEA5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EEA5
  BLOCK(0xEEA5, 8);
  JSL_AT(0x04EEA5, 0x02D933);
  // 04:EEA9
  BLOCK(0xEEA9, 6);
  RTS(0x04EEA9);
}

// The linked record's X and Y words (fractions kept). P is kept.
uint32_t body_04_EEAA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EEAA
  BLOCK(0xEEAA, 40);
  PHP();
  REP(0x30);
  LDX16(DP, 0x35);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  PLP();
  RTS(0x04EEBA);
}

// The release offset of row +$0B of $D1A3 (the X carry runs into Y) and collision set
// $D195. P is kept.
uint32_t body_04_EEBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EEBB
  BLOCK(0xEEBB, 65);
  PHP();
  SEP(0x30);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x21);
  LDA16(DP, 0x05);
  ADC16(ABSX, 0xD1A3);
  STA16(DP, 0x05);
  INX8();
  INX8();
  LDA16(DP, 0x08);
  ADC16(ABSX, 0xD1A3);
  STA16(DP, 0x08);
  LDA16(IMM, 0xD195);
  STA16(DP, 0x20);
  PLP();
  RTS(0x04EEDB);
}

// The release speeds: the row named by $D19F + sub-type in the table at $E20E. P is kept.
uint32_t body_04_EEDC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:EEDC
  BLOCK(0xEEDC, 50);
  PHP();
  SEP(0x30);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xD19F);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE20E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE210);
  STA16(DP, 0x1C);
  PLP();
  RTS(0x04EEF4);
}
