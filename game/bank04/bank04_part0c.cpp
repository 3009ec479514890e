// Translated routines of $04:E000-$04:E7FF: the position hand-off of the type $21 object
// to the terrain-map writer, the contact-triggered rising solid (main-list type $31), the
// sub-screen colour-addition effect (handler table T3b slot 16), the root and shared states
// of handler table T1 slot 43 and its five variants' initialisers and bodies.
#include "game/bank04_part0c.h"

#include "game/bank04_part0d.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Type $21 object: position hand-off ----

// $002C := X - $28, $002E := Y - $18, then block pattern 2 is stamped there.
uint32_t body_04_E034_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E034
  BLOCK(0xE034, 45);
  REP(0x20);
  CLC();
  LDA16(DP, 0x05);
  ADC16(IMM, 0xFFD8);
  STA16(ABS, 0x002C);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0xFFE8);
  STA16(ABS, 0x002E);
  LDA16(IMM, 0x0002);
  SEP(0x20);
  JSL_AT(0x04E04F, 0x02C411);
  // 04:E053
  BLOCK(0xE053, 6);
  RTS(0x04E053);
}

// ---- Main-list type $31: contact-triggered rising solid ----

static const RecompRoutine *const kTableE05A[] = {&kRoutine04E066, &kRoutine04E0C1, &kRoutine04E0DE,
                                                  &kRoutine04E0B0, &kRoutine04E0B6, &kRoutine04E0BC};
static const RecompRoutine *const kTableE0D6[] = {&kRoutine04E0E9, &kRoutine04E101, &kRoutine04E137, &kRoutine04E168};

// The motion step that ends the rise and the countdown's last call without contact.
static uint32_t tail_04_E14F(CpuState *cpu, const RecompFrame &rf_) {
  // 04:E14F
  BLOCK(0xE14F, 8);
  JSL_AT(0x04E14F, 0x02D78E);
  // 04:E153
  BLOCK(0xE153, 6);
  RTS(0x04E153);
}

uint32_t body_04_E054_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E054
  BLOCK(0xE054, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04E056, 0xE05A, kTableE05A);
  // 04:E059
  BLOCK(0xE059, 6);
  RTL(0x04E059);
}

// State 0: parameter row, class 6, start X from the table at $C532, start height, the
// type-$16 record; sub-state 0 (animation 1) when bit 6 of $1FC0 is set, else 6 (animation 0).
uint32_t body_04_E066_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E066
  BLOCK(0xE066, 8);
  JSL_AT(0x04E066, 0x02E15C);
  // 04:E06A
  BLOCK(0xE06A, 73);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(DP, 0x0B);
  ASL_A8();
  TAY8();
  REP(0x20);
  LDA16(ABSY, 0xC532);
  STA16(DP, 0x05);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xC51E);
  STA16(DP, 0x20);
  LDA16(DP, 0x08);
  STA16(DP, 0x35);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x37);
  JSR(0x04E094, 0xE172, kRoutine04E172);
  // 04:E097
  BLOCK(0xE097, 8);
  LDA8(ABS, 0x1FC0);
  AND8(IMM, 0x40);
  BNE(L_E0A9);
  // 04:E09E
  BLOCK(0xE09E, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x04E0A0, 0x04B967);
  // 04:E0A4
  BLOCK(0xE0A4, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  RTS(0x04E0A8);
L_E0A9:  // 04:E0A9
  BLOCK(0xE0A9, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x04E0AB, 0x04B967);
  // 04:E0AF
  BLOCK(0xE0AF, 6);
  RTS(0x04E0AF);
}

// States 6 and 8: back to state 2, run in the same call.
uint32_t body_04_E0B0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0B0
  BLOCK(0xE0B0, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04E0B4, 0xE0C1, kRoutine04E0C1);
}

uint32_t body_04_E0B6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0B6
  BLOCK(0xE0B6, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04E0BA, 0xE0C1, kRoutine04E0C1);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_E0BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0BC
  BLOCK(0xE0BC, 8);
  JSL_AT(0x04E0BC, 0x02DDF6);
  // 04:E0C0
  BLOCK(0xE0C0, 6);
  RTS(0x04E0C0);
}

// State 2: on-screen test, the sub-state routine, the animation step.
uint32_t body_04_E0C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0C1
  BLOCK(0xE0C1, 8);
  JSL_AT(0x04E0C1, 0x02D636);
  // 04:E0C5
  BLOCK(0xE0C5, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04E0C7, 0xE0D6, kTableE0D6);
  // 04:E0CA
  BLOCK(0xE0CA, 8);
  JSL_AT(0x04E0CA, 0x04B94A);
  // 04:E0CE
  BLOCK(0xE0CE, 6);
  RTS(0x04E0CE);
}

// State 4: the low byte of the link cleared, the record deleted.
uint32_t body_04_E0DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0DE
  BLOCK(0xE0DE, 5);
  LDA8(DP, 0x02);
  BNE(L_E0E2);  // both ways lead on
L_E0E2:         // 04:E0E2
  BLOCK(0xE0E2, 11);
  STZ8(DP, 0x3E);
  JSL_AT(0x04E0E4, 0x02D917);
  // 04:E0E8
  BLOCK(0xE0E8, 6);
  RTS(0x04E0E8);
}

// Sub-state 0: on contact, the countdown $60 with animation 2; the player is carried.
uint32_t body_04_E0E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E0E9
  BLOCK(0xE0E9, 6);
  JSR(0x04E0E9, 0xE1C0, kRoutine04E1C0);
  // 04:E0EC
  BLOCK(0xE0EC, 2);
  BNE(L_E100);
  // 04:E0EE
  BLOCK(0xE0EE, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  JSL_AT(0x04E0F4, 0x04B967);
  // 04:E0F8
  BLOCK(0xE0F8, 13);
  LDA8(IMM, 0x60);
  STA8(DP, 0x34);
  JSL_AT(0x04E0FC, 0x04C07F);
L_E100:  // 04:E100
  BLOCK(0xE100, 6);
  RTS(0x04E100);
}

// Sub-state 2: count down with unbroken contact (one set only); contact lost is sub-state
// 0; at zero the rise begins (Y speed $0180, sub-state 4).
uint32_t body_04_E101_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E101
  BLOCK(0xE101, 7);
  DEC8(DP, 0x34);
  BEQ(L_E120);
  // 04:E105
  BLOCK(0xE105, 8);
  JSL_AT(0x04E105, 0x04C07F);
  // 04:E109
  BLOCK(0xE109, 13);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSL_AT(0x04E10D, 0x04BFAE);
  // 04:E111
  BLOCK(0xE111, 7);
  LDA8(DP, 0x2C);
  LSR_A8();
  BCC(L_E117);
  // 04:E116
  BLOCK(0xE116, 6);
  RTS(0x04E116);
L_E117:  // 04:E117
  BLOCK(0xE117, 13);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x04E11B, 0x04B967);
  // 04:E11F
  BLOCK(0xE11F, 6);
  RTS(0x04E11F);
L_E120:  // 04:E120
  BLOCK(0xE120, 24);
  REP(0x20);
  LDA16(IMM, 0x0180);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  JSR(0x04E12D, 0xE1C0, kRoutine04E1C0);
  // 04:E130
  BLOCK(0xE130, 2);
  BNE(L_E14F);
  // 04:E132
  BLOCK(0xE132, 8);
  JSL_AT(0x04E132, 0x04C07F);
  // 04:E136
  BLOCK(0xE136, 6);
  RTS(0x04E136);
L_E14F:
  return tail_04_E14F(cpu, rf_);
}

// Sub-state 4: rise (carrying the player on contact) until start height - Y - $033A is
// not negative; then animation 0 and sub-state 6.
uint32_t body_04_E137_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E137
  BLOCK(0xE137, 23);
  REP(0x20);
  SEC();
  LDA16(DP, 0x35);
  SBC16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x033A);
  SEP(0x20);
  BPL(L_E154);
  // 04:E146
  BLOCK(0xE146, 6);
  JSR(0x04E146, 0xE1C0, kRoutine04E1C0);
  // 04:E149
  BLOCK(0xE149, 2);
  BNE(L_E14F);
  // 04:E14B
  BLOCK(0xE14B, 8);
  JSL_AT(0x04E14B, 0x04C07F);
L_E14F:
  return tail_04_E14F(cpu, rf_);
L_E154:  // 04:E154
  BLOCK(0xE154, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x04E156, 0x04B967);
  // 04:E15A
  BLOCK(0xE15A, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  JSR(0x04E15E, 0xE1C0, kRoutine04E1C0);
  // 04:E161
  BLOCK(0xE161, 2);
  BNE(L_E167);
  // 04:E163
  BLOCK(0xE163, 8);
  JSL_AT(0x04E163, 0x04C07F);
L_E167:  // 04:E167
  BLOCK(0xE167, 6);
  RTS(0x04E167);
}

// Sub-state 6: rest, carrying the player on contact.
uint32_t body_04_E168_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E168
  BLOCK(0xE168, 6);
  JSR(0x04E168, 0xE1C0, kRoutine04E1C0);
  // 04:E16B
  BLOCK(0xE16B, 2);
  BNE(L_E171);
  // 04:E16D
  BLOCK(0xE16D, 8);
  JSL_AT(0x04E16D, 0x04C07F);
L_E171:  // 04:E171
  BLOCK(0xE171, 6);
  RTS(0x04E171);
}

// A main-list type-$16 record at this object's place, linked to it (none when the third
// part of the list is full).
uint32_t body_04_E172_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E172
  BLOCK(0xE172, 11);
  REP(0x10);
  JSL_AT(0x04E174, 0x02D8DE);
  // 04:E178
  BLOCK(0xE178, 2);
  BNE(L_E1A4);
  // 04:E17A
  BLOCK(0xE17A, 74);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x16);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  TDC();
  STA16(ABSX, 0x003E);
L_E1A4:  // 04:E1A4
  BLOCK(0xE1A4, 3);
  SEP(0x30);
  // 04:E1A6
  BLOCK(0xE1A6, 6);
  RTS(0x04E1A6);
}

// The other collision set ($C51E / $C528) becomes active.
uint32_t body_04_E1A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E1A7
  BLOCK(0xE1A7, 8);
  LDA8(DP, 0x37);
  REP(0x20);
  BEQ(L_E1B2);
  // 04:E1AD
  BLOCK(0xE1AD, 6);
  LDA16(IMM, 0xC51E);
  BRA(L_E1B5);
L_E1B2:  // 04:E1B2
  BLOCK(0xE1B2, 3);
  LDA16(IMM, 0xC528);
L_E1B5:  // 04:E1B5
  BLOCK(0xE1B5, 21);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(DP, 0x37);
  EOR8(IMM, 0x01);
  STA8(DP, 0x37);
  RTS(0x04E1BF);
}

// Solid-object test with the active set, then with the other one: A = 0 and Z set on
// contact, A = 1 and Z clear without.
uint32_t body_04_E1C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E1C0
  BLOCK(0xE1C0, 13);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSL_AT(0x04E1C4, 0x04BFAE);
  // 04:E1C8
  BLOCK(0xE1C8, 7);
  LDA8(DP, 0x2C);
  LSR_A8();
  BCC(L_E1CF);
  // 04:E1CD
  BLOCK(0xE1CD, 3);
  BRA(L_E1DF);
L_E1CF:  // 04:E1CF
  BLOCK(0xE1CF, 6);
  JSR(0x04E1CF, 0xE1A7, kRoutine04E1A7);
  // 04:E1D2
  BLOCK(0xE1D2, 13);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSL_AT(0x04E1D6, 0x04BFAE);
  // 04:E1DA
  BLOCK(0xE1DA, 7);
  LDA8(DP, 0x2C);
  LSR_A8();
  BCC(L_E1E2);
L_E1DF:  // 04:E1DF
  BLOCK(0xE1DF, 2);
  LDA8(IMM, 0x00);
  // 04:E1E1
  BLOCK(0xE1E1, 6);
  RTS(0x04E1E1);
L_E1E2:  // 04:E1E2
  BLOCK(0xE1E2, 2);
  LDA8(IMM, 0x01);
  // 04:E1E4
  BLOCK(0xE1E4, 6);
  RTS(0x04E1E4);
}

// ---- Handler table T3b slot 16: sub-screen colour addition with colour fades ----

static const RecompRoutine *const kTableE1F0[] = {&kRoutine04E1F6, &kRoutine04E278, &kRoutine04E24F};
static const RecompRoutine *const kTableE27D[] = {&kRoutine04E28B, &kRoutine04E2A3, &kRoutine04E2A3, &kRoutine04E2BD,
                                                  &kRoutine04E2CE, &kRoutine04E316, &kRoutine04E327};

uint32_t body_04_E1E5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E1E5
  BLOCK(0xE1E5, 12);
  SEP(0x30);
  LDX8(DP, 0x01);
  JMP_TABLE(0x04E1E9, 0xE1F0, kTableE1F0);
}

// State 0: deleted at once when another record of this type exists or the camera is
// outside the rectangle; else colour addition is set up and colours 1-3 become $0421.
uint32_t body_04_E1F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E1F6
  BLOCK(0xE1F6, 8);
  JSL_AT(0x04E1F6, 0x04D3E8);
  // 04:E1FA
  BLOCK(0xE1FA, 4);
  TYA8();
  BNE(L_E1EC);
  // 04:E1FD
  BLOCK(0xE1FD, 6);
  JSR(0x04E1FD, 0xE366, kRoutine04E366);
  // 04:E200
  BLOCK(0xE200, 2);
  BCS(L_E1EC);
  // 04:E202
  BLOCK(0xE202, 114);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C9);
  STA8(ABS, 0x2130);
  LDA8(IMM, 0x3F);
  STA8(ABS, 0x00CA);
  STA8(ABS, 0x2131);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x212D);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x00CE);
  STA8(ABS, 0x2109);
  LDA8(IMM, 0x20);
  STA8(DP, 0x03);
  STZ8(DP, 0x1E);
  REP(0x20);
  STZ16(ABS, 0x00BF);
  STZ16(ABS, 0x00BD);
  STZ16(DP, 0x05);
  STZ16(DP, 0x08);
  LDA16(IMM, 0x0421);
  STA16(ABS, 0x0302);
  STA16(ABS, 0x0304);
  STA16(ABS, 0x0306);
  SEP(0x20);
  RTL(0x04E24E);
L_E1EC:  // 04:E1EC
  BLOCK(0xE1EC, 4);
  JML_AT(0x04E1EC, 0x02D917);
}

// State 4: the registers and their shadows restored, then the record is deleted.
uint32_t body_04_E24F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E24F
  BLOCK(0xE24F, 52);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x212D);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x00CE);
  STA8(ABS, 0x2109);
  STZ8(ABS, 0x2130);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x2131);
  STZ8(ABS, 0x00CA);
  STZ8(ABS, 0x1F60);
  JML_AT(0x04E274, 0x02D917);
}

// State 2: the sub-state.
uint32_t body_04_E278_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E278
  BLOCK(0xE278, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x04E27A, 0xE27D, kTableE27D);
}

// Sub-state 0: once task slot 1 is free, the effect task starts with parameter 2.
uint32_t body_04_E28B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E28B
  BLOCK(0xE28B, 6);
  LDA8(ABS, 0x0040);
  BNE(L_E2A2);
  // 04:E290
  BLOCK(0xE290, 14);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x1F19);
  JSL_AT(0x04E295, 0x00B5A5);
  // 04:E299
  BLOCK(0xE299, 11);
  LDA8(IMM, 0x64);
  STA8(ABS, 0x1F60);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_E2A2:  // 04:E2A2
  BLOCK(0xE2A2, 6);
  RTL(0x04E2A2);
}

// Sub-states 2 and 4: once the task is idle, the next sub-state; the task starts again
// while its parameter stays below 4.
uint32_t body_04_E2A3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E2A3
  BLOCK(0xE2A3, 8);
  LDA8(ABS, 0x1F5D);
  AND8(IMM, 0x04);
  BNE(L_E2BC);
  // 04:E2AA
  BLOCK(0xE2AA, 24);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(ABS, 0x1F19);
  LDA8(ABS, 0x1F19);
  CMP8(IMM, 0x04);
  BCS(L_E2BC);
  // 04:E2B8
  BLOCK(0xE2B8, 8);
  JSL_AT(0x04E2B8, 0x00B5A5);
L_E2BC:  // 04:E2BC
  BLOCK(0xE2BC, 6);
  RTL(0x04E2BC);
}

// Sub-state 6: 32 frames, then BG3 on the sub screen.
uint32_t body_04_E2BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E2BD
  BLOCK(0xE2BD, 7);
  DEC8(DP, 0x03);
  BNE(L_E2CD);
  // 04:E2C1
  BLOCK(0xE2C1, 15);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00C2);
  STA8(ABS, 0x212D);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_E2CD:  // 04:E2CD
  BLOCK(0xE2CD, 6);
  RTL(0x04E2CD);
}

// Sub-state 8: the three colours brighten by $0421 (colour 2 from step 4, colour 3 from
// step 5) for 12 frames.
uint32_t body_04_E2CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E2CE
  BLOCK(0xE2CE, 30);
  REP(0x20);
  CLC();
  LDA16(ABS, 0x0302);
  ADC16(IMM, 0x0421);
  STA16(ABS, 0x0302);
  LDA16(DP, 0x1E);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0004);
  BCC(L_E302);
  // 04:E2E4
  BLOCK(0xE2E4, 27);
  CLC();
  LDA16(ABS, 0x0304);
  ADC16(IMM, 0x0421);
  STA16(ABS, 0x0304);
  LDA16(DP, 0x1E);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0005);
  BCC(L_E302);
  // 04:E2F8
  BLOCK(0xE2F8, 15);
  CLC();
  LDA16(ABS, 0x0306);
  ADC16(IMM, 0x0421);
  STA16(ABS, 0x0306);
L_E302:  // 04:E302
  BLOCK(0xE302, 15);
  SEP(0x20);
  INC8(DP, 0x1E);
  LDA8(DP, 0x1E);
  CMP8(IMM, 0x0C);
  BNE(L_E312);
  // 04:E30C
  BLOCK(0xE30C, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
L_E312:  // 04:E312
  BLOCK(0xE312, 6);
  JSR(0x04E312, 0xE393, kRoutine04E393);
  // 04:E315
  BLOCK(0xE315, 6);
  RTL(0x04E315);
}

// Sub-state $0A: hold while the camera is inside; outside, 16 frames of darkening.
uint32_t body_04_E316_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E316
  BLOCK(0xE316, 6);
  JSR(0x04E316, 0xE366, kRoutine04E366);
  // 04:E319
  BLOCK(0xE319, 2);
  BCC(L_E323);
  // 04:E31B
  BLOCK(0xE31B, 10);
  LDA8(IMM, 0x10);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
L_E323:  // 04:E323
  BLOCK(0xE323, 6);
  JSR(0x04E323, 0xE393, kRoutine04E393);
  // 04:E326
  BLOCK(0xE326, 6);
  RTL(0x04E326);
}

// Sub-state $0C: each colour above $0421 darkens by $0421; after 16 frames, state 4.
uint32_t body_04_E327_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E327
  BLOCK(0xE327, 13);
  REP(0x20);
  LDA16(ABS, 0x0302);
  CMP16(IMM, 0x0421);
  BEQ(L_E338);
  // 04:E331
  BLOCK(0xE331, 10);
  SEC();
  SBC16(IMM, 0x0421);
  STA16(ABS, 0x0302);
L_E338:  // 04:E338
  BLOCK(0xE338, 10);
  LDA16(ABS, 0x0304);
  CMP16(IMM, 0x0421);
  BEQ(L_E347);
  // 04:E340
  BLOCK(0xE340, 10);
  SEC();
  SBC16(IMM, 0x0421);
  STA16(ABS, 0x0304);
L_E347:  // 04:E347
  BLOCK(0xE347, 10);
  LDA16(ABS, 0x0306);
  CMP16(IMM, 0x0421);
  BEQ(L_E356);
  // 04:E34F
  BLOCK(0xE34F, 10);
  SEC();
  SBC16(IMM, 0x0421);
  STA16(ABS, 0x0306);
L_E356:  // 04:E356
  BLOCK(0xE356, 10);
  SEP(0x20);
  DEC8(DP, 0x03);
  BNE(L_E362);
  // 04:E35C
  BLOCK(0xE35C, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_E362:  // 04:E362
  BLOCK(0xE362, 6);
  JSR(0x04E362, 0xE393, kRoutine04E393);
  // 04:E365
  BLOCK(0xE365, 6);
  RTL(0x04E365);
}

// Carry clear when the camera lies in the effect's rectangle: $0A00 <= X < $0E00 with
// Y < $0AC0, or $0E00 <= X < $0F80 with Y < $0880. The caller's widths are kept.
uint32_t body_04_E366_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E366
  BLOCK(0xE366, 16);
  PHP();
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x0A00);
  BCC(L_E390);
  // 04:E371
  BLOCK(0xE371, 5);
  CMP16(IMM, 0x0F80);
  BCS(L_E390);
  // 04:E376
  BLOCK(0xE376, 5);
  CMP16(IMM, 0x0E00);
  BCS(L_E385);
  // 04:E37B
  BLOCK(0xE37B, 10);
  LDA16(ABS, 0x1E60);
  CMP16(IMM, 0x0AC0);
  BCS(L_E390);
  // 04:E383
  BLOCK(0xE383, 3);
  BRA(L_E38D);
L_E385:  // 04:E385
  BLOCK(0xE385, 10);
  LDA16(ABS, 0x1E60);
  CMP16(IMM, 0x0880);
  BCS(L_E390);
L_E38D:  // 04:E38D
  BLOCK(0xE38D, 12);
  PLP();
  CLC();
  RTS(0x04E38F);
L_E390:  // 04:E390
  BLOCK(0xE390, 12);
  PLP();
  SEC();
  RTS(0x04E392);
}

// $00BD moves by -2 plus the camera's horizontal movement ($0000 := that movement).
uint32_t body_04_E393_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E393
  BLOCK(0xE393, 55);
  PHP();
  REP(0x20);
  SEC();
  LDA16(ABS, 0x1E5D);
  SBC16(ABS, 0x1E7A);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x00BD);
  SEC();
  SBC16(IMM, 0x0002);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x00BD);
  PLP();
  RTS(0x04E3B1);
}

// ---- Handler table T1 slot 43: root and variant dispatch ----

static const RecompRoutine *const kTableE3B8[] = {&kRoutine04E3E8, &kRoutine04E55F, &kRoutine04E9A9,
                                                  &kRoutine04E3C4, &kRoutine04E3D0, &kRoutine04E3D6};
static const RecompRoutine *const kTableE3ED[] = {&kRoutine04E3F7, &kRoutine04E41E, &kRoutine04E459, &kRoutine04E4C4,
                                                  &kRoutine04E50F};
static const RecompRoutine *const kTableE564[] = {&kRoutine04E56E, &kRoutine04E6A1, &kRoutine04E782, &kRoutine04E8C6,
                                                  &kRoutine04E922};

// States 6 and 8 run the variant body in the same frame.
static uint32_t tail_04_E3E1(CpuState *cpu, const RecompFrame &rf_) {
  // 04:E3E1
  BLOCK(0xE3E1, 3);
  JMP(0x04E3E1, 0xE55F, kRoutine04E55F);
}

uint32_t body_04_E3B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3B3
  BLOCK(0xE3B3, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x04E3B5, 0xE3B8, kTableE3B8);
}

// State 6: count +$30 down while the body runs; the interaction dispatcher at zero, or at
// once when bit 7 of +$33 is set.
uint32_t body_04_E3C4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3C4
  BLOCK(0xE3C4, 5);
  LDA8(DP, 0x33);
  BMI(L_E3CC);
  // 04:E3C8
  BLOCK(0xE3C8, 7);
  DEC8(DP, 0x30);
  BNE(L_E3E1);
L_E3CC:  // 04:E3CC
  BLOCK(0xE3CC, 4);
  JML_AT(0x04E3CC, 0x02DB3F);
L_E3E1:
  return tail_04_E3E1(cpu, rf_);
}

// State 8: back to state 2, the body runs at once.
uint32_t body_04_E3D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3D0
  BLOCK(0xE3D0, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  return tail_04_E3E1(cpu, rf_);
}

// State $0A: the shared per-frame routine; the standard effect when it set state 4.
uint32_t body_04_E3D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3D6
  BLOCK(0xE3D6, 8);
  JSL_AT(0x04E3D6, 0x02DDF6);
  // 04:E3DA
  BLOCK(0xE3DA, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x04);
  BEQ(L_E3E4);
  // 04:E3E0
  BLOCK(0xE3E0, 6);
  RTL(0x04E3E0);
L_E3E4:  // 04:E3E4
  BLOCK(0xE3E4, 4);
  JML_AT(0x04E3E4, 0x04D6E0);
}

// State 0: the variant's initialiser.
uint32_t body_04_E3E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3E8
  BLOCK(0xE3E8, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x04E3EA, 0xE3ED, kTableE3ED);
}

// State 2: the variant's body.
uint32_t body_04_E55F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E55F
  BLOCK(0xE55F, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x04E561, 0xE564, kTableE564);
}

// ---- Handler table T1 slot 43, variant 0: piece that rides an anchor record ----

static const RecompRoutine *const kTableE595[] = {&kRoutine04E599, &kRoutine04E5F2};

// Initialiser: bit 6 of +$00, collision set $F0DF, damage and hit points 8, column $0D,
// path step, +$3D and path select cleared, animation stream $0F.
uint32_t body_04_E3F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E3F7
  BLOCK(0xE3F7, 54);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xDF);
  STA8(DP, 0x20);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x21);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x28);
  STZ8(DP, 0x36);
  STZ8(DP, 0x3D);
  STZ8(DP, 0x34);
  LDA8(IMM, 0x0F);
  JSL_AT(0x04E419, 0x04B967);
  // 04:E41D
  BLOCK(0xE41D, 6);
  RTL(0x04E41D);
}

// Body: ends when 7E:1F54 is 4; else damage, hit points and timer restored, the sub-state,
// the on-screen test, the shot and contact checks and the animation step.
uint32_t body_04_E56E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E56E
  BLOCK(0xE56E, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E578);
  // 04:E575
  BLOCK(0xE575, 9);
  STA8(DP, 0x01);
  RTL(0x04E577);
L_E578:  // 04:E578
  BLOCK(0xE578, 22);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04E582, 0xE595, kTableE595);
  // 04:E585
  BLOCK(0xE585, 8);
  JSL_AT(0x04E585, 0x02D636);
  // 04:E589
  BLOCK(0xE589, 8);
  JSL_AT(0x04E589, 0x04CB74);
  // 04:E58D
  BLOCK(0xE58D, 8);
  JSL_AT(0x04E58D, 0x04CB31);
  // 04:E591
  BLOCK(0xE591, 4);
  JML_AT(0x04E591, 0x04B94A);
}

// Sub-state 0, attached: the anchor's position bytes taken, the piece placed on the anchor;
// with 7E:1F55 = 6 and bit 6 of the anchor's frame number it detaches onto path +$34 (path
// 1 from then on when the anchor's hit points are below 8).
uint32_t body_04_E599_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E599
  BLOCK(0xE599, 47);
  REP(0x10);
  LDX16(DP, 0x38);
  LDA8(ABSX, 0x0005);
  STA8(ABS, 0x1F58);
  LDA8(ABSX, 0x0006);
  STA8(DP, 0x06);
  LDA8(ABSX, 0x0008);
  STA8(ABS, 0x1F59);
  LDA8(ABSX, 0x0009);
  STA8(DP, 0x09);
  JSR(0x04E5B3, 0xE653, kRoutine04E653);
  // 04:E5B6
  BLOCK(0xE5B6, 8);
  LDA8(ABS, 0x1F55);
  CMP8(IMM, 0x06);
  BNE(L_E5EF);
  // 04:E5BD
  BLOCK(0xE5BD, 9);
  LDA8(ABSX, 0x000F);
  AND8(IMM, 0x40);
  BEQ(L_E5EF);
  // 04:E5C4
  BLOCK(0xE5C4, 27);
  LDA8(IMM, 0x01);
  STA8(LONG, 0x7FCD91);
  LDA8(ABSX, 0x0011);
  ORA8(IMM, 0x2B);
  STA8(DP, 0x11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(DP, 0x34);
  BNE(L_E5E4);
  // 04:E5D9
  BLOCK(0xE5D9, 9);
  LDA8(ABSX, 0x0027);
  CMP8(IMM, 0x08);
  BPL(L_E5E4);
  // 04:E5E0
  BLOCK(0xE5E0, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x34);
L_E5E4:  // 04:E5E4
  BLOCK(0xE5E4, 18);
  REP(0x10);
  CLC();
  LDA8(DP, 0x34);
  ADC8(IMM, 0x11);
  JSL_AT(0x04E5EB, 0x04B967);
L_E5EF:  // 04:E5EF
  BLOCK(0xE5EF, 9);
  SEP(0x10);
  RTS(0x04E5F1);
}

// Sub-state 2, on the path: the row +$36 of path +$34 relative to the anchor's saved low
// bytes; an X offset of 0 ends the path and runs the attached sub-state at once.
uint32_t body_04_E5F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E5F2
  BLOCK(0xE5F2, 8);
  LDX8(DP, 0x36);
  LDA8(DP, 0x34);
  BNE(L_E608);
  // 04:E5F8
  BLOCK(0xE5F8, 6);
  LDA8(ABSX, 0xF19B);
  BEQ(L_E61B);
  // 04:E5FD
  BLOCK(0xE5FD, 15);
  STA8(ABS, 0x0002);
  LDA8(ABSX, 0xF1D0);
  STA8(ABS, 0x0004);
  BRA(L_E616);
L_E608:  // 04:E608
  BLOCK(0xE608, 6);
  LDA8(ABSX, 0xF205);
  BEQ(L_E61B);
  // 04:E60D
  BLOCK(0xE60D, 12);
  STA8(ABS, 0x0002);
  LDA8(ABSX, 0xF276);
  STA8(ABS, 0x0004);
L_E616:  // 04:E616
  BLOCK(0xE616, 8);
  INX8();
  STX8(DP, 0x36);
  BRA(L_E631);
L_E61B:  // 04:E61B
  BLOCK(0xE61B, 28);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD91);
  STA8(DP, 0x02);
  STA8(DP, 0x36);
  CLC();
  LDA8(DP, 0x34);
  ADC8(IMM, 0x0F);
  JSL_AT(0x04E62A, 0x04B967);
  // 04:E62E
  BLOCK(0xE62E, 3);
  JMP(0x04E62E, 0xE599, kRoutine04E599);
L_E631:  // 04:E631
  BLOCK(0xE631, 7);
  LDA8(DP, 0x11);
  AND8(IMM, 0x40);
  BEQ(L_E640);
  // 04:E637
  BLOCK(0xE637, 12);
  LDA8(ABS, 0x0002);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(ABS, 0x0002);
L_E640:  // 04:E640
  BLOCK(0xE640, 32);
  CLC();
  LDA8(ABS, 0x0002);
  ADC8(ABS, 0x1F58);
  STA8(DP, 0x05);
  CLC();
  LDA8(ABS, 0x0004);
  ADC8(ABS, 0x1F59);
  STA8(DP, 0x08);
  RTS(0x04E652);
}

// Placement on the anchor (16-bit X = the anchor): class from $F187 and offsets from $F15F
// by the anchor's frame number AND $3F, the attribute byte the anchor's plus 2, the X offset
// mirrored when its bit 6 is set; 8-bit sums with the anchor's low bytes.
uint32_t body_04_E653_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E653
  BLOCK(0xE653, 76);
  REP(0x10);
  STZ8(ABS, 0x0001);
  LDA8(ABSX, 0x000F);
  AND8(IMM, 0x3F);
  STA8(ABS, 0x0000);
  LDY16(ABS, 0x0000);
  LDA8(ABSY, 0xF187);
  STA8(DP, 0x12);
  ASL8(ABS, 0x0000);
  LDY16(ABS, 0x0000);
  LDA8(ABSY, 0xF15F);
  STA8(ABS, 0x0002);
  LDA8(ABSY, 0xF160);
  STA8(ABS, 0x0004);
  LDA8(ABSX, 0x0011);
  INC_A8();
  INC_A8();
  STA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_E68E);
  // 04:E685
  BLOCK(0xE685, 12);
  LDA8(ABS, 0x0002);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(ABS, 0x0002);
L_E68E:  // 04:E68E
  BLOCK(0xE68E, 34);
  CLC();
  LDA8(ABS, 0x0002);
  ADC8(ABSX, 0x0005);
  STA8(DP, 0x05);
  CLC();
  LDA8(ABS, 0x0004);
  ADC8(ABSX, 0x0008);
  STA8(DP, 0x08);
  RTS(0x04E6A0);
}

// ---- Handler table T1 slot 43, variant 1: runner that bends and rises from a wall ----

static const RecompRoutine *const kTableE6BC[] = {&kRoutine04E6C4, &kRoutine04E6E7, &kRoutine04E750, &kRoutine04E775};

// Initialiser: 36 pixels toward the facing (bit 6 of +$11 set = right) and 8 up; damage
// and hit points 8, column 2, collision set $F0E3, animation stream $0A.
uint32_t body_04_E41E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E41E
  BLOCK(0xE41E, 10);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_E42B);
  // 04:E426
  BLOCK(0xE426, 6);
  LDA16(IMM, 0x0024);
  BRA(L_E42E);
L_E42B:  // 04:E42B
  BLOCK(0xE42B, 3);
  LDA16(IMM, 0xFFDC);
L_E42E:  // 04:E42E
  BLOCK(0xE42E, 60);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(IMM, 0xFFF8);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(IMM, 0xE3);
  STA8(DP, 0x20);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0A);
  JML_AT(0x04E456, 0x04B967);
}

// Body: ends when 7E:1F54 is 4; else the sub-state, the contact check, the on-screen test
// and the animation step.
uint32_t body_04_E6A1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E6A1
  BLOCK(0xE6A1, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E6AB);
  // 04:E6A8
  BLOCK(0xE6A8, 9);
  STA8(DP, 0x01);
  RTL(0x04E6AA);
L_E6AB:  // 04:E6AB
  BLOCK(0xE6AB, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04E6AD, 0xE6BC, kTableE6BC);
  // 04:E6B0
  BLOCK(0xE6B0, 8);
  JSL_AT(0x04E6B0, 0x04CB31);
  // 04:E6B4
  BLOCK(0xE6B4, 8);
  JSL_AT(0x04E6B4, 0x02D636);
  // 04:E6B8
  BLOCK(0xE6B8, 4);
  JML_AT(0x04E6B8, 0x04B94A);
}

// Sub-state 0: 4 pixels per frame toward the facing; the run start noted.
uint32_t body_04_E6C4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E6C4
  BLOCK(0xE6C4, 10);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_E6D1);
  // 04:E6CC
  BLOCK(0xE6CC, 6);
  LDA16(IMM, 0x0400);
  BRA(L_E6D4);
L_E6D1:  // 04:E6D1
  BLOCK(0xE6D1, 3);
  LDA16(IMM, 0xFC00);
L_E6D4:  // 04:E6D4
  BLOCK(0xE6D4, 38);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(DP, 0x05);
  STA16(DP, 0x34);
  LDA16(DP, 0x08);
  STA16(DP, 0x3E);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x04E6E6);
}

// Sub-state 2: the run. A wall snaps X's low byte and starts the rise; a bend index of 1
// or 2 (any but 0 and 3) bends once 16 pixels from the run start.
uint32_t body_04_E6E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E6E7
  BLOCK(0xE6E7, 8);
  JSL_AT(0x04E6E7, 0x02D7F3);
  // 04:E6EB
  BLOCK(0xE6EB, 8);
  JSL_AT(0x04E6EB, 0x04C0F7);
  // 04:E6EF
  BLOCK(0xE6EF, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BEQ(L_E71E);
  // 04:E6F5
  BLOCK(0xE6F5, 4);
  BIT8(IMM, 0x02);
  BNE(L_E700);
  // 04:E6F9
  BLOCK(0xE6F9, 10);
  LDA8(ABS, 0xF2E8);
  STA8(DP, 0x05);
  BRA(L_E705);
L_E700:  // 04:E700
  BLOCK(0xE700, 7);
  LDA8(ABS, 0xF2E7);
  STA8(DP, 0x05);
L_E705:  // 04:E705
  BLOCK(0xE705, 30);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xF0ED);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x0E);
  JSL_AT(0x04E715, 0x04B967);
  // 04:E719
  BLOCK(0xE719, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  RTS(0x04E71D);
L_E71E:  // 04:E71E
  BLOCK(0xE71E, 5);
  LDA8(DP, 0x37);
  BEQ(L_E74F);
  // 04:E722
  BLOCK(0xE722, 4);
  CMP8(IMM, 0x03);
  BEQ(L_E74F);
  // 04:E726
  BLOCK(0xE726, 15);
  REP(0x20);
  SEC();
  LDA16(DP, 0x34);
  SBC16(DP, 0x05);
  BPL(L_E733);
  // 04:E72F
  BLOCK(0xE72F, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_E733:  // 04:E733
  BLOCK(0xE733, 8);
  CMP16(IMM, 0x0010);
  SEP(0x20);
  BMI(L_E74F);
  // 04:E73A
  BLOCK(0xE73A, 35);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(DP, 0x37);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xF11F);
  STA16(DP, 0x1C);
  LDA16(DP, 0x08);
  STA16(DP, 0x3E);
  SEP(0x20);
L_E74F:  // 04:E74F
  BLOCK(0xE74F, 6);
  RTS(0x04E74F);
}

// Sub-state 4: the bend, both ways without terrain, until 24 pixels from its start Y.
uint32_t body_04_E750_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E750
  BLOCK(0xE750, 8);
  JSL_AT(0x04E750, 0x02D78E);
  // 04:E754
  BLOCK(0xE754, 15);
  REP(0x20);
  SEC();
  LDA16(DP, 0x3E);
  SBC16(DP, 0x08);
  BPL(L_E761);
  // 04:E75D
  BLOCK(0xE75D, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_E761:  // 04:E761
  BLOCK(0xE761, 8);
  CMP16(IMM, 0x0018);
  SEP(0x20);
  BMI(L_E774);
  // 04:E768
  BLOCK(0xE768, 18);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
L_E774:  // 04:E774
  BLOCK(0xE774, 6);
  RTS(0x04E774);
}

// Sub-state 6: the rise until the on-screen test finds the object off screen.
uint32_t body_04_E775_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E775
  BLOCK(0xE775, 8);
  JSL_AT(0x04E775, 0x02D812);
  // 04:E779
  BLOCK(0xE779, 5);
  LDA8(DP, 0x0E);
  BNE(L_E781);
  // 04:E77D
  BLOCK(0xE77D, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_E781:  // 04:E781
  BLOCK(0xE781, 6);
  RTS(0x04E781);
}

// ---- Handler table T1 slot 43, variant 3: horizontal mover that re-aims ----

// Initialiser: launch offset of row +$37 ($F143), collision set $F115, X speed high byte
// +2 or -2 by bit 1 of +$37, one re-aim, damage 8, one hit point, animation stream $11.
uint32_t body_04_E4C4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E4C4
  BLOCK(0xE4C4, 59);
  LDA8(DP, 0x37);
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0xF143);
  CLC();
  ADC8(DP, 0x05);
  STA8(DP, 0x05);
  LDA8(ABSX, 0xF144);
  CLC();
  ADC8(DP, 0x08);
  STA8(DP, 0x08);
  REP(0x20);
  LDA16(IMM, 0xF115);
  STA16(DP, 0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(DP, 0x37);
  AND8(IMM, 0x02);
  BEQ(L_E4EF);
  // 04:E4EB
  BLOCK(0xE4EB, 5);
  LDA8(IMM, 0x02);
  BRA(L_E4F1);
L_E4EF:  // 04:E4EF
  BLOCK(0xE4EF, 2);
  LDA8(IMM, 0xFE);
L_E4F1:  // 04:E4F1
  BLOCK(0xE4F1, 35);
  STA8(DP, 0x1B);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3D);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x28);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  LDA8(IMM, 0x01);
  STA8(DP, 0x27);
  LDA8(IMM, 0x11);
  JML_AT(0x04E509, 0x04B967);
}

// ---- Handler table T1 slot 43, variant 4: steers toward the player ----

// Initialiser: launch offset of row +$37 ($F14B), direction from $F153 with its aimed
// speed, collision set $F115, steering time $3C, damage and hit points $0E, stream $12.
uint32_t body_04_E50F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E50F
  BLOCK(0xE50F, 114);
  LDA8(DP, 0x37);
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0xF14B);
  CLC();
  ADC8(DP, 0x05);
  STA8(DP, 0x05);
  LDA8(ABSX, 0xF14C);
  CLC();
  ADC8(DP, 0x08);
  STA8(DP, 0x08);
  LDX8(DP, 0x37);
  LDA8(ABSX, 0xF153);
  STA8(DP, 0x3A);
  ASL_A8();
  ASL_A8();
  REP(0x20);
  TAX8();
  LDA16(ABSX, 0xE18E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xF115);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x36);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3D);
  STA8(DP, 0x01);
  STA8(DP, 0x28);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  LDA8(IMM, 0x12);
  JML_AT(0x04E556, 0x04B967);
}

// ---- Handler table T1 slot 43, variant 2: faller that crawls and climbs ----

static const RecompRoutine *const kTableE79F[] = {&kRoutine04E7AB, &kRoutine04E7DB, &kRoutine04E85A,
                                                  &kRoutine04E877, &kRoutine04E89C, &kRoutine04E8B7};

// Initialiser: spawn kind from the source record, spawn offset of the kind and facing,
// class 4, damage and hit points 1, column 2; collision set $F0F7 and stream $0B for kind
// 1, else $F101 and stream $0C (kind 3 turns round).
uint32_t body_04_E459_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E459
  BLOCK(0xE459, 31);
  REP(0x10);
  LDX16(DP, 0x38);
  LDA8(ABSX, 0x003C);
  STA8(DP, 0x3C);
  DEC_A8();
  ASL_A8();
  TAY16();
  SEP(0x10);
  LDA8(DP, 0x11);
  AND8(IMM, 0x40);
  BEQ(L_E472);
  // 04:E46D
  BLOCK(0xE46D, 8);
  TYA8();
  CLC();
  ADC8(IMM, 0x06);
  TAY8();
L_E472:  // 04:E472
  BLOCK(0xE472, 66);
  REP(0x20);
  CLC();
  LDA16(DP, 0x05);
  ADC16(ABSY, 0xF12B);
  STA16(DP, 0x05);
  CLC();
  LDA16(DP, 0x08);
  ADC16(ABSY, 0xF137);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(DP, 0x3C);
  CMP8(IMM, 0x01);
  BNE(L_E4AA);
  // 04:E49E
  BLOCK(0xE49E, 15);
  LDA8(IMM, 0xF7);
  STA8(DP, 0x20);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0B);
  BRA(L_E4C0);
L_E4AA:  // 04:E4AA
  BLOCK(0xE4AA, 17);
  LDA8(IMM, 0x01);
  STA8(DP, 0x20);
  LDA8(IMM, 0xF1);
  STA8(DP, 0x21);
  LDA8(DP, 0x3C);
  CMP8(IMM, 0x03);
  BNE(L_E4BE);
  // 04:E4B8
  BLOCK(0xE4B8, 8);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
L_E4BE:  // 04:E4BE
  BLOCK(0xE4BE, 2);
  LDA8(IMM, 0x0C);
L_E4C0:  // 04:E4C0
  BLOCK(0xE4C0, 4);
  JML_AT(0x04E4C0, 0x04B967);
}

// Body: ends when 7E:1F54 is 4; else the sub-state, the contact check, the on-screen test
// and the animation step.
uint32_t body_04_E782_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E782
  BLOCK(0xE782, 11);
  SEP(0x20);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E78E);
  // 04:E78B
  BLOCK(0xE78B, 9);
  STA8(DP, 0x01);
  RTL(0x04E78D);
L_E78E:  // 04:E78E
  BLOCK(0xE78E, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04E790, 0xE79F, kTableE79F);
  // 04:E793
  BLOCK(0xE793, 8);
  JSL_AT(0x04E793, 0x04CB31);
  // 04:E797
  BLOCK(0xE797, 8);
  JSL_AT(0x04E797, 0x02D636);
  // 04:E79B
  BLOCK(0xE79B, 4);
  JML_AT(0x04E79B, 0x04B94A);
}

// Sub-state 0: the fall speeds; a split piece (+$3C not 1) also moves 4 pixels per frame
// toward its facing.
uint32_t body_04_E7AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E7AB
  BLOCK(0xE7AB, 24);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  LDA8(DP, 0x3C);
  CMP8(IMM, 0x01);
  BEQ(L_E7D6);
  // 04:E7BC
  BLOCK(0xE7BC, 7);
  LDA8(DP, 0x11);
  AND8(IMM, 0x40);
  BNE(L_E7CD);
  // 04:E7C2
  BLOCK(0xE7C2, 16);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  STA16(DP, 0x1A);
  SEP(0x20);
  BRA(L_E7D6);
L_E7CD:  // 04:E7CD
  BLOCK(0xE7CD, 13);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1A);
  SEP(0x20);
L_E7D6:  // 04:E7D6
  BLOCK(0xE7D6, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x04E7DA);
}

// Sub-state 2, the fall: a wall snaps X's low byte and starts the climb; the floor starts
// the crawl, or splits a kind-1 faller into a right- and a left-moving clone and ends it.
uint32_t body_04_E7DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:E7DB
  BLOCK(0xE7DB, 11);
  SEP(0x20);
  JSL_AT(0x04E7DD, 0x02D78E);
  // 04:E7E1
  BLOCK(0xE7E1, 8);
  JSL_AT(0x04E7E1, 0x04C0F7);
  // 04:E7E5
  BLOCK(0xE7E5, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BNE(L_E7F1);
  // 04:E7EB
  BLOCK(0xE7EB, 4);
  BIT8(IMM, 0x04);
  BNE(L_E806);
  // 04:E7EF
  BLOCK(0xE7EF, 3);
  BRA(L_E859);
L_E7F1:  // 04:E7F1
  BLOCK(0xE7F1, 4);
  BIT8(IMM, 0x02);
  BNE(L_E7FC);
  // 04:E7F5
  BLOCK(0xE7F5, 10);
  LDA8(ABS, 0xF2E8);
  STA8(DP, 0x05);
  BRA(L_E801);
L_E7FC:  // 04:E7FC
  BLOCK(0xE7FC, 7);
  LDA8(ABS, 0xF2E7);
  STA8(DP, 0x05);
L_E801:  // 04:E801
  BLOCK(0xE801, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  RTS(0x04E805);
L_E806:  // 04:E806
  BLOCK(0xE806, 7);
  LDA8(DP, 0x3C);
  CMP8(IMM, 0x01);
  BEQ(L_E827);
  // 04:E80C
  BLOCK(0xE80C, 10);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_E819);
  // 04:E814
  BLOCK(0xE814, 6);
  LDA16(IMM, 0x0400);
  BRA(L_E81C);
L_E819:  // 04:E819
  BLOCK(0xE819, 3);
  LDA16(IMM, 0xFC00);
L_E81C:  // 04:E81C
  BLOCK(0xE81C, 22);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x04E826);
L_E827:  // 04:E827
  BLOCK(0xE827, 24);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BNE(L_E83C);
  // 04:E838
  BLOCK(0xE838, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
L_E83C:  // 04:E83C
  BLOCK(0xE83C, 6);
  JSR(0x04E83C, 0xE9C8, kRoutine04E9C8);
  // 04:E83F
  BLOCK(0xE83F, 20);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_E852);
  // 04:E84E
  BLOCK(0xE84E, 7);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
L_E852:  // 04:E852
  BLOCK(0xE852, 6);
  JSR(0x04E852, 0xE9C8, kRoutine04E9C8);
  // 04:E855
  BLOCK(0xE855, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_E859:  // 04:E859
  BLOCK(0xE859, 6);
  RTS(0x04E859);
}
