// Translated routines of $03:9000-$03:97FF: the hit-point bar, the gauge and the
// registered hit-point bar in the Cx4 sprite table, and the fixed object in slot $0CC8 in
// its type-0 form: main routine, set-up, per-frame sequence and the sub-states 0, 2, 4,
// 6, $1C, $1E, $2A, $2C and $2E.
#include "game/bank03_part02.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycles; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTable91A9[] = {&kRoutine0391B1, &kRoutine0391FB, &kRoutine0392AB, &kRoutine0392AA};
static const RecompRoutine *const kTable92D8[] = {&kRoutine0392E2, &kRoutine039322, &kRoutine0393C1, &kRoutine0393D9,
                                                  &kRoutine0392BE};
static const RecompRoutine *const kTable95DF[] = {&kRoutine0395E5, &kRoutine0395FA, &kRoutine0395FB};
// State 4 ($A144) and most sub-state handlers lie in other windows.
static const uint16_t kTable9415[] = {0x941B, 0x946F, 0xA144};
static const uint16_t kTable9516[] = {0x960E, 0x9683, 0x96E9, 0x97CE, 0x99B0, 0x9A5E, 0x9ADA, 0x9B56,
                                      0x9BD4, 0x9C28, 0x9CD8, 0x9D03, 0x9D79, 0x9E48, 0x97F4, 0x9767,
                                      0x98CF, 0x9908, 0x9815, 0x9F6E, 0xA134, 0x95A6, 0x95DA, 0x9546};

// ---- Hit-point bar ---------------------------------------------------------------------------

// Reservation bytes only: 16 sprite entries, 4 high-table bytes.
static uint32_t tail_03_919E(CpuState *cpu, const RecompFrame &rf_);
// mx 10
static uint32_t tail_03_9194(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9194
  BLOCK(0x9194, 13);
  LDA8(IMM, 0x10);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xE6);
  return tail_03_919E(cpu, rf_);
}

// mx 10
static uint32_t tail_03_919E(CpuState *cpu, const RecompFrame &rf_) {
  // 03:919E
  BLOCK(0x919E, 6);
  RTS(0x03919E);
}

// Draws the value in A against the maximum $0E for the hit-point byte at ($10), from
// entry 1 upward; clears the byte's redraw flag.
// mx 10
static uint32_t tail_03_907A(CpuState *cpu, const RecompFrame &rf_) {
  // 03:907A
  BLOCK(0x907A, 11);
  STA8(DP, 0x00);
  LDA8(IMM, 0x40);
  STA8(DP, 0x01);
  LDX16(IMM, 0x0004);
L_9083:  // 03:9083
  BLOCK(0x9083, 5);
  LDA8(DP, 0x00);
  BEQ(L_90BB);
  // 03:9087
  BLOCK(0x9087, 9);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_90A3);
  // 03:908E
  BLOCK(0x908E, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6001);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6002);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_9083);
L_90A3:  // 03:90A3
  BLOCK(0x90A3, 40);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x6001);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6002);
  INX16();
  INX16();
  INX16();
  INX16();
L_90BB:  // 03:90BB
  BLOCK(0x90BB, 25);
  LDA8(DPIND, 0x10);
  AND8(IMM, 0x7F);
  STA8(DPIND, 0x10);
  LDA8(DP, 0x0E);
  SEC();
  SBC8(DPIND, 0x10);
  STA8(DP, 0x00);
L_90C8:  // 03:90C8
  BLOCK(0x90C8, 12);
  LDA8(DP, 0x00);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_90E6);
  // 03:90D1
  BLOCK(0x90D1, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6001);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x6002);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_90C8);
L_90E6:  // 03:90E6
  BLOCK(0x90E6, 61);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x6001);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x6002);
  INX16();
  INX16();
  INX16();
  INX16();
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6001);
  LDA8(IMM, 0x84);
  STA8(ABSX, 0x6002);
  RTS(0x039108);
}

// The player's bar when its redraw flag is set (the hit points clamped to $1FD2).
// mx 10
static uint32_t tail_03_904E(CpuState *cpu, const RecompFrame &rf_) {
  // 03:904E
  BLOCK(0x904E, 36);
  LDA8(IMM, 0x10);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xE6);
  LDA8(ABS, 0x1FD2);
  STA8(DP, 0x0E);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x09);
  STA8(DP, 0x11);
  LDA8(ABS, 0x09FF);
  BMI(L_9173);
  // 03:906A
  BLOCK(0x906A, 3);
  return tail_03_9194(cpu, rf_);  // JMP $9194
L_9173:                           // 03:906D
  BLOCK(0x906D, 8);
  AND8(IMM, 0x7F);
  CMP8(ABS, 0x1FD2);
  BCC(L_917E);
  // 03:9074
  BLOCK(0x9074, 8);
  LDA8(ABS, 0x1FD2);
  STA8(ABS, 0x09FF);
L_917E:
  return tail_03_907A(cpu, rf_);
}

// The slot-$0CC8 object's bar when its redraw flag is set (clamped to $20).
// mx 10
static uint32_t tail_03_9155(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9155
  BLOCK(0x9155, 34);
  LDA8(IMM, 0x10);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xE6);
  LDA8(IMM, 0x20);
  STA8(DP, 0x0E);
  LDA8(IMM, 0xEF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x11);
  LDA8(ABS, 0x0CEF);
  BMI(L_9173);
  // 03:9170
  BLOCK(0x9170, 3);
  return tail_03_9194(cpu, rf_);  // JMP $9194
L_9173:                           // 03:9173
  BLOCK(0x9173, 7);
  AND8(IMM, 0x7F);
  CMP8(DP, 0x0E);
  BCC(L_917E);
  // 03:9179
  BLOCK(0x9179, 7);
  LDA8(DP, 0x0E);
  STA8(ABS, 0x0CEF);
L_917E:  // 03:917E
  BLOCK(0x917E, 3);
  return tail_03_907A(cpu, rf_);  // JMP $907A
}

// Player set-up: reservation bytes, high-table bytes, entries 0-15 parked with the bottom
// piece in entry 0, the redraw flag; then the redraw.
uint32_t body_03_9005_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9005
  BLOCK(0x9005, 42);
  LDA8(IMM, 0x10);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xE6);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x09FF);
  LDA8(IMM, 0xAA);
  STA8(ABS, 0x6200);
  STA8(ABS, 0x6201);
  STA8(ABS, 0x6202);
  STA8(ABS, 0x6203);
  LDX16(IMM, 0x0000);
L_9025:  // 03:9025
  BLOCK(0x9025, 41);
  LDA8(IMM, 0x08);
  STA8(ABSX, 0x6000);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6001);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6002);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x6003);
  INX16();
  INX16();
  INX16();
  INX16();
  CPX16(IMM, 0x0040);
  BNE(L_9025);
  // 03:9042
  BLOCK(0x9042, 12);
  LDA8(IMM, 0x50);
  STA8(ABS, 0x6001);
  LDA8(IMM, 0x86);
  STA8(ABS, 0x6002);
  return tail_03_904E(cpu, rf_);
}

uint32_t body_03_904E_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_904E(cpu, rf_);
}

// Object set-up: as the player's, with the object's redraw flag set and the player's
// cleared; then the object's redraw.
uint32_t body_03_9109_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9109
  BLOCK(0x9109, 48);
  LDA8(IMM, 0x10);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xE6);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x0CEF);
  TRB8(ABS, 0x09FF);
  LDA8(IMM, 0xAA);
  STA8(ABS, 0x6200);
  STA8(ABS, 0x6201);
  STA8(ABS, 0x6202);
  STA8(ABS, 0x6203);
  LDX16(IMM, 0x0000);
L_912C:  // 03:912C
  BLOCK(0x912C, 41);
  LDA8(IMM, 0x08);
  STA8(ABSX, 0x6000);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6001);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6002);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x6003);
  INX16();
  INX16();
  INX16();
  INX16();
  CPX16(IMM, 0x0040);
  BNE(L_912C);
  // 03:9149
  BLOCK(0x9149, 12);
  LDA8(IMM, 0x50);
  STA8(ABS, 0x6001);
  LDA8(IMM, 0x86);
  STA8(ABS, 0x6002);
  return tail_03_9155(cpu, rf_);
}

uint32_t body_03_9155_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9155(cpu, rf_);
}

// Park: entries 0-7 below the screen, state 4, then the reservation bytes.
uint32_t body_03_9181_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9181
  BLOCK(0x9181, 3);
  LDX16(IMM, 0x001C);
L_9184:  // 03:9184
  BLOCK(0x9184, 17);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6001);
  DEX16();
  DEX16();
  DEX16();
  DEX16();
  BPL(L_9184);
  // 03:918F
  BLOCK(0x918F, 6);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  return tail_03_9194(cpu, rf_);
}

uint32_t body_03_9194_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9194(cpu, rf_);
}

uint32_t body_03_919E_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_919E(cpu, rf_);
}

// ---- Gauge -------------------------------------------------------------------------------------

// The action of the gauge state $1F23.
uint32_t body_03_919F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:919F
  BLOCK(0x919F, 17);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(ABS, 0x1F23);
  TAX16();
  JMP_TABLE(0x0391A6, 0x91A9, kTable91A9);
}

static uint32_t tail_03_92AA(CpuState *cpu, const RecompFrame &rf_);
// Redraw of the gauge selected by $0A0B while its redraw flag is set (the value clamped to
// $1C); entries 8 and up.
// mx 10
static uint32_t tail_03_91FB(CpuState *cpu, const RecompFrame &rf_) {
  // 03:91FB
  BLOCK(0x91FB, 13);
  LDA8(ABS, 0x0A0B);
  TAY16();
  LDA8(ABSY, 0x1FBA);
  BMI(L_9207);
  // 03:9204
  BLOCK(0x9204, 3);
  return tail_03_92AA(cpu, rf_);  // JMP $92AA
L_9207:                           // 03:9207
  BLOCK(0x9207, 6);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x1C);
  BCC(L_9214);
  // 03:920D
  BLOCK(0x920D, 9);
  LDA8(IMM, 0x5C);
  STA8(ABSY, 0x1FBA);
  LDA8(IMM, 0x1C);
L_9214:  // 03:9214
  BLOCK(0x9214, 11);
  STA8(DP, 0x00);
  LDA8(IMM, 0x40);
  STA8(DP, 0x01);
  LDX16(IMM, 0x0004);
L_921D:  // 03:921D
  BLOCK(0x921D, 5);
  LDA8(DP, 0x00);
  BEQ(L_9255);
  // 03:9221
  BLOCK(0x9221, 9);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_923D);
  // 03:9228
  BLOCK(0x9228, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x601D);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x601E);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_921D);
L_923D:  // 03:923D
  BLOCK(0x923D, 40);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x601D);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x601E);
  INX16();
  INX16();
  INX16();
  INX16();
L_9255:  // 03:9255
  BLOCK(0x9255, 29);
  LDA8(ABSY, 0x1FBA);
  AND8(IMM, 0x7F);
  ORA8(IMM, 0x40);
  STA8(ABSY, 0x1FBA);
  AND8(IMM, 0x3F);
  STA8(DP, 0x02);
  LDA8(IMM, 0x1C);
  SEC();
  SBC8(DP, 0x02);
  STA8(DP, 0x00);
L_926A:  // 03:926A
  BLOCK(0x926A, 12);
  LDA8(DP, 0x00);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_9288);
  // 03:9273
  BLOCK(0x9273, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x601D);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x601E);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_926A);
L_9288:  // 03:9288
  BLOCK(0x9288, 61);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x601D);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x601E);
  INX16();
  INX16();
  INX16();
  INX16();
  LDA8(DP, 0x01);
  STA8(ABSX, 0x601D);
  LDA8(IMM, 0x84);
  STA8(ABSX, 0x601E);
  RTS(0x0392AA);
}

// mx 10
static uint32_t tail_03_92AA(CpuState *cpu, const RecompFrame &rf_) {
  // 03:92AA
  BLOCK(0x92AA, 6);
  RTS(0x0392AA);
}

// Set-up: state 6 with selector 0; else entries 7-15 with the attribute byte ($34 for
// selector $12), the bottom piece in entry 7 and the redraw flag; then the redraw.
uint32_t body_03_91B1_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:91B1
  BLOCK(0x91B1, 8);
  LDA8(ABS, 0x0A0B);
  TAY16();
  BNE(L_91BD);
  // 03:91B7
  BLOCK(0x91B7, 12);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x1F23);
  RTS(0x0391BC);
L_91BD:  // 03:91BD
  BLOCK(0x91BD, 7);
  LDA8(IMM, 0x34);
  CPY16(IMM, 0x0012);
  BEQ(L_91C6);
  // 03:91C4
  BLOCK(0x91C4, 2);
  LDA8(IMM, 0x36);
L_91C6:  // 03:91C6
  BLOCK(0x91C6, 18);
  STA8(DP, 0x0E);
  LDA8(ABSY, 0x1FBA);
  ORA8(IMM, 0x80);
  STA8(ABSY, 0x1FBA);
  LDX16(IMM, 0x0000);
L_91D3:  // 03:91D3
  BLOCK(0x91D3, 42);
  LDA8(IMM, 0x18);
  STA8(ABSX, 0x601C);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x601D);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x601E);
  LDA8(DP, 0x0E);
  STA8(ABSX, 0x601F);
  INX16();
  INX16();
  INX16();
  INX16();
  CPX16(IMM, 0x0024);
  BNE(L_91D3);
  // 03:91F0
  BLOCK(0x91F0, 12);
  LDA8(IMM, 0x50);
  STA8(ABS, 0x601D);
  LDA8(IMM, 0xAC);
  STA8(ABS, 0x601E);
  return tail_03_91FB(cpu, rf_);
}

uint32_t body_03_91FB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_91FB(cpu, rf_);
}

uint32_t body_03_92AA_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_92AA(cpu, rf_);
}

// Park: entries 8-15 below the screen; state 4.
uint32_t body_03_92AB_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:92AB
  BLOCK(0x92AB, 3);
  LDX16(IMM, 0x001C);
L_92AE:  // 03:92AE
  BLOCK(0x92AE, 17);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6021);
  DEX16();
  DEX16();
  DEX16();
  DEX16();
  BPL(L_92AE);
  // 03:92B9
  BLOCK(0x92B9, 12);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F23);
  RTS(0x0392BE);
}

// ---- Registered hit-point bar --------------------------------------------------------------------

// mx 10
static uint32_t tail_03_92BE(CpuState *cpu, const RecompFrame &rf_) {
  // 03:92BE
  BLOCK(0x92BE, 6);
  RTS(0x0392BE);
}

uint32_t body_03_92BE_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_92BE(cpu, rf_);
}

// While a record is registered in $1F1F: reservation bytes and the action of $1F21.
uint32_t body_03_92BF_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:92BF
  BLOCK(0x92BF, 7);
  LDX16(ABS, 0x1F1F);
  BEQ_TAIL(0x0392C2, 0x92BE, kRoutine0392BE);
  // 03:92C4
  BLOCK(0x92C4, 30);
  LDA8(IMM, 0x18);
  STA8(DP, 0xE4);
  STZ8(DP, 0xE5);
  LDA8(IMM, 0x06);
  STA8(DP, 0xE6);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(ABS, 0x1F21);
  TAX16();
  JMP_TABLE(0x0392D5, 0x92D8, kTable92D8);
}

// Redraw of the registered record's bar while its redraw flag is set; entries 17 and up.
// mx 10
static uint32_t tail_03_9322(CpuState *cpu, const RecompFrame &rf_) {
  // 03:9322
  BLOCK(0x9322, 12);
  LDY16(ABS, 0x1F1F);
  LDA8(ABSY, 0x0027);
  BMI(L_932D);
  // 03:932A
  BLOCK(0x932A, 3);
  JMP_LOCAL(L_93C0);
L_932D:  // 03:932D
  BLOCK(0x932D, 13);
  AND8(IMM, 0x7F);
  STA8(DP, 0x00);
  LDA8(IMM, 0x40);
  STA8(DP, 0x01);
  LDX16(IMM, 0x0004);
L_9338:  // 03:9338
  BLOCK(0x9338, 5);
  LDA8(DP, 0x00);
  BEQ(L_9370);
  // 03:933C
  BLOCK(0x933C, 9);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_9358);
  // 03:9343
  BLOCK(0x9343, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6041);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6042);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_9338);
L_9358:  // 03:9358
  BLOCK(0x9358, 40);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x6041);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6042);
  INX16();
  INX16();
  INX16();
  INX16();
L_9370:  // 03:9370
  BLOCK(0x9370, 24);
  LDA8(ABSY, 0x0027);
  AND8(IMM, 0x7F);
  STA8(ABSY, 0x0027);
  LDA8(IMM, 0x20);
  SEC();
  SBC8(ABSY, 0x0027);
  STA8(DP, 0x00);
L_9380:  // 03:9380
  BLOCK(0x9380, 12);
  LDA8(DP, 0x00);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x00);
  BMI(L_939E);
  // 03:9389
  BLOCK(0x9389, 33);
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6041);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x6042);
  INX16();
  INX16();
  INX16();
  INX16();
  BRA(L_9380);
L_939E:  // 03:939E
  BLOCK(0x939E, 55);
  ASL8(DP, 0x00);
  LDA8(DP, 0x01);
  SEC();
  SBC8(DP, 0x00);
  STA8(ABSX, 0x6041);
  SEC();
  SBC8(IMM, 0x10);
  STA8(DP, 0x01);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x6042);
  INX16();
  INX16();
  INX16();
  INX16();
  LDA8(DP, 0x01);
  STA8(ABSX, 0x6041);
  LDA8(IMM, 0x84);
  STA8(ABSX, 0x6042);
L_93C0:  // 03:93C0
  BLOCK(0x93C0, 6);
  RTS(0x0393C0);
}

// Set-up: high-table bytes, entries 16-23 parked with the bottom piece in entry 16, the
// registered record's redraw flag; then the redraw.
uint32_t body_03_92E2_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:92E2
  BLOCK(0x92E2, 17);
  LDA8(IMM, 0xAA);
  STA8(ABS, 0x6203);
  STA8(ABS, 0x6204);
  STA8(ABS, 0x6205);
  LDX16(IMM, 0x0000);
L_92F0:  // 03:92F0
  BLOCK(0x92F0, 41);
  LDA8(IMM, 0xE8);
  STA8(ABSX, 0x6040);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6041);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x6042);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x6043);
  INX16();
  INX16();
  INX16();
  INX16();
  CPX16(IMM, 0x0020);
  BNE(L_92F0);
  // 03:930D
  BLOCK(0x930D, 29);
  LDA8(IMM, 0x50);
  STA8(ABS, 0x6041);
  LDA8(IMM, 0xAA);
  STA8(ABS, 0x6042);
  LDY16(ABS, 0x1F1F);
  LDA8(ABSY, 0x0027);
  ORA8(IMM, 0x80);
  STA8(ABSY, 0x0027);
  return tail_03_9322(cpu, rf_);
}

uint32_t body_03_9322_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_9322(cpu, rf_);
}

// Park entries 16-22 and unregister.
uint32_t body_03_93C1_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:93C1
  BLOCK(0x93C1, 3);
  LDX16(IMM, 0x0018);
L_93C4:  // 03:93C4
  BLOCK(0x93C4, 17);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6041);
  DEX16();
  DEX16();
  DEX16();
  DEX16();
  BPL(L_93C4);
  // 03:93CF
  BLOCK(0x93CF, 18);
  STZ8(ABS, 0x1F21);
  STZ8(ABS, 0x1F1F);
  STZ8(ABS, 0x1F20);
  RTS(0x0393D8);
}

// Park entries 16-22; state 8.
uint32_t body_03_93D9_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:93D9
  BLOCK(0x93D9, 3);
  LDX16(IMM, 0x0018);
L_93DC:  // 03:93DC
  BLOCK(0x93DC, 17);
  LDA8(IMM, 0xE0);
  STA8(ABSX, 0x6041);
  DEX16();
  DEX16();
  DEX16();
  DEX16();
  BPL(L_93DC);
  // 03:93E7
  BLOCK(0x93E7, 12);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x1F21);
  RTS(0x0393EC);
}

// ---- Slot-$0CC8 object, type 0 -----------------------------------------------------------------

// Main routine: the player's words $0A0E/$0A12, the previous position, the state routine
// by +$01; then the hit flag cleared and the attribute byte rebuilt.
uint32_t body_03_93ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:93ED
  BLOCK(0x93ED, 51);
  REP(0x20);
  LDA16(ABS, 0x0A0E);
  STA16(DP, 0x36);
  LDA16(ABS, 0x0A12);
  STA16(DP, 0x3A);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
  SEP(0x20);
  LDX8(DP, 0x01);
  JSR_TABLE_AT(0x039405, 0x9415, kTable9415);
  // 03:9408
  BLOCK(0x9408, 24);
  LDA8(IMM, 0x20);
  TRB8(DP, 0x4C);
  LDA8(DP, 0x11);
  AND8(IMM, 0x3F);
  ORA8(DP, 0x33);
  STA8(DP, 0x11);
  RTL(0x039414);
}

// State 0: the set-up of a new record; state 2.
uint32_t body_03_941B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:941B
  BLOCK(0x941B, 38);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDX8(DP, 0x4B);
  LDA8(ABSX, 0xB517);
  STA8(DP, 0x16);
  STA8(DP, 0x30);
  LDA8(LONG, 0x7F8225);
  STA8(DP, 0x18);
  LDA8(IMM, 0x20);
  STA8(DP, 0x27);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BNE(L_943C);
  // 03:9438
  BLOCK(0x9438, 5);
  LDA8(IMM, 0x02);
  BRA(L_943E);
L_943C:  // 03:943C
  BLOCK(0x943C, 2);
  LDA8(IMM, 0x04);
L_943E:  // 03:943E
  BLOCK(0x943E, 60);
  STA8(DP, 0x12);
  STZ8(DP, 0x2F);
  STZ8(DP, 0x0B);
  STZ8(DP, 0x4C);
  STZ8(DP, 0x4D);
  STZ8(DP, 0x49);
  STZ8(DP, 0x48);
  STZ8(DP, 0x10);
  STZ8(DP, 0x0C);
  STZ8(DP, 0x0D);
  STZ8(DP, 0x4F);
  STZ8(DP, 0x47);
  STZ8(DP, 0x32);
  STZ8(DP, 0x26);
  STZ8(DP, 0x3E);
  STZ8(DP, 0x0F);
  STZ8(DP, 0x4A);
  STZ8(DP, 0x1F);
  JSR_AT(0x039462, 0xA7B2);
  // 03:9465
  BLOCK(0x9465, 19);
  REP(0x20);
  LDA16(IMM, 0xB50D);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x03946E);
}

// State 2: the per-frame sequence, ending in the closing bounds step at $A44E.
uint32_t body_03_946F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:946F
  BLOCK(0x946F, 6);
  JSR_AT(0x03946F, 0xA5EC);
  // 03:9472
  BLOCK(0x9472, 2);
  BCC(L_9479);
  // 03:9474
  BLOCK(0x9474, 8);
  JSL_AT(0x039474, 0x02D928);
  // 03:9478
  BLOCK(0x9478, 6);
  RTS(0x039478);
L_9479:  // 03:9479
  BLOCK(0x9479, 8);
  LDA8(IMM, 0x29);
  ORA8(DP, 0x33);
  STA8(DP, 0x11);
  // 03:947F
  BLOCK(0x947F, 7);
  LDA8(DP, 0x4C);
  AND8(IMM, 0x20);
  BEQ(L_94AF);
  // 03:9485
  BLOCK(0x9485, 5);
  LDA8(DP, 0x27);
  BNE(L_949A);
  // 03:9489
  BLOCK(0x9489, 26);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x1FE1);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x47);
  STA8(DP, 0x32);
  STZ8(DP, 0x26);
L_949A:  // 03:949A
  BLOCK(0x949A, 6);
  JSR_AT(0x03949A, 0xA678);
  // 03:949D
  BLOCK(0x949D, 10);
  LDA8(IMM, 0x0D);
  JSL_AT(0x03949F, 0x01802B);
  // 03:94A3
  BLOCK(0x94A3, 19);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x40);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_94AF:  // 03:94AF
  BLOCK(0x94AF, 5);
  LDA8(DP, 0x26);
  BEQ(L_94C2);
  // 03:94B3
  BLOCK(0x94B3, 7);
  DEC8(DP, 0x26);
  BNE(L_94C2);
  // 03:94B7
  BLOCK(0x94B7, 5);
  BIT8(DP, 0x0B);
  BVC(L_94C2);
  // 03:94BB
  BLOCK(0x94BB, 9);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x09E6);
  STZ8(DP, 0x30);
L_94C2:  // 03:94C2
  BLOCK(0x94C2, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x41);
  CMP8(IMM, 0x41);
  BNE(L_94D3);
  // 03:94CA
  BLOCK(0x94CA, 15);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x0B);
  LDA8(IMM, 0x16);
  JSR_AT(0x0394D0, 0xA272);
L_94D3:  // 03:94D3
  BLOCK(0x94D3, 6);
  JSR_AT(0x0394D3, 0xA3B2);
  // 03:94D6
  BLOCK(0x94D6, 6);
  JSR_AT(0x0394D6, 0xA419);
  // 03:94D9
  BLOCK(0x94D9, 6);
  JSR_AT(0x0394D9, 0xA74D);
  // 03:94DC
  BLOCK(0x94DC, 5);
  LDA8(DP, 0x3E);
  BNE(L_9510);
  // 03:94E0
  BLOCK(0x94E0, 6);
  JSR_AT(0x0394E0, 0xA7BF);
  // 03:94E3
  BLOCK(0x94E3, 2);
  BCC(L_94E8);
  // 03:94E5
  BLOCK(0x94E5, 6);
  JSR_AT(0x0394E5, 0xA7D9);
L_94E8:  // 03:94E8
  BLOCK(0x94E8, 11);
  LDX8(DP, 0x02);
  JSR_TABLE_AT(0x0394EA, 0x9516, kTable9516);
  // 03:94ED
  BLOCK(0x94ED, 6);
  JSR_AT(0x0394ED, 0xA554);
  // 03:94F0
  BLOCK(0x94F0, 8);
  JSL_AT(0x0394F0, 0x04C0F7);
  // 03:94F4
  BLOCK(0x94F4, 5);
  BIT8(DP, 0x0B);
  BVC(L_94FB);
  // 03:94F8
  BLOCK(0x94F8, 6);
  JSR_AT(0x0394F8, 0xA39E);
L_94FB:  // 03:94FB
  BLOCK(0x94FB, 6);
  JSR_AT(0x0394FB, 0xA4A3);
  // 03:94FE
  BLOCK(0x94FE, 6);
  JSR_AT(0x0394FE, 0xA4B7);
  // 03:9501
  BLOCK(0x9501, 7);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x04);
  BNE(L_9510);
  // 03:9507
  BLOCK(0x9507, 7);
  LDA8(DP, 0x26);
  LSR_A8();
  BCS(L_9510);
  // 03:950C
  BLOCK(0x950C, 8);
  JSL_AT(0x03950C, 0x02D611);
L_9510:  // 03:9510
  BLOCK(0x9510, 6);
  JSR_AT(0x039510, 0xA4D0);
  // 03:9513
  BLOCK(0x9513, 3);
  JMP_LOCAL(L_A44E);
  // The closing bounds step: a carrying record's X kept within the camera bounds; below the
  // bottom bound the record goes to state 4.
L_A44E:  // 03:A44E
  BLOCK(0xA44E, 9);
  REP(0x20);
  BIT16(DP, 0x0A);
  BVC(L_A486);
  // 03:A454
  BLOCK(0xA454, 31);
  LDA16(ABS, 0x1E68);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  CMP16(ABS, 0x0000);
  BMI(L_A472);
  // 03:A469
  BLOCK(0xA469, 14);
  LDA16(ABS, 0x1E68);
  CLC();
  ADC16(IMM, 0x00F0);
  STA16(DP, 0x05);
L_A472:  // 03:A472
  BLOCK(0xA472, 16);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  CMP16(ABS, 0x1E66);
  BPL(L_A486);
  // 03:A47D
  BLOCK(0xA47D, 14);
  LDA16(ABS, 0x1E66);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DP, 0x05);
L_A486:  // 03:A486
  BLOCK(0xA486, 31);
  LDA16(ABS, 0x1E6C);
  CLC();
  ADC16(IMM, 0x00E0);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0020);
  CMP16(ABS, 0x0000);
  BMI(L_A4A0);
  // 03:A49B
  BLOCK(0xA49B, 7);
  LDA16(IMM, 0x0004);
  STA16(DP, 0x01);
L_A4A0:  // 03:A4A0
  BLOCK(0xA4A0, 9);
  SEP(0x20);
  RTS(0x03A4A2);
}

// Sub-state $2E: the player steered by one pixel by the bits of +$3B, placed on the record,
// or its own frames cycled.
uint32_t body_03_9546_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9546
  BLOCK(0x9546, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x40);
  BNE(L_9581);
  // 03:954C
  BLOCK(0x954C, 4);
  BIT8(IMM, 0x80);
  BNE(L_95A0);
  // 03:9550
  BLOCK(0x9550, 4);
  BIT8(IMM, 0x02);
  BNE(L_9561);
  // 03:9554
  BLOCK(0x9554, 4);
  BIT8(IMM, 0x01);
  BNE(L_9569);
  // 03:9558
  BLOCK(0x9558, 4);
  BIT8(IMM, 0x08);
  BNE(L_9571);
  // 03:955C
  BLOCK(0x955C, 4);
  BIT8(IMM, 0x04);
  BNE(L_9579);
  // 03:9560
  BLOCK(0x9560, 6);
  RTS(0x039560);
L_9561:  // 03:9561
  BLOCK(0x9561, 20);
  REP(0x20);
  DEC16(ABS, 0x09DD);
  SEP(0x20);
  RTS(0x039568);
L_9569:  // 03:9569
  BLOCK(0x9569, 20);
  REP(0x20);
  INC16(ABS, 0x09DD);
  SEP(0x20);
  RTS(0x039570);
L_9571:  // 03:9571
  BLOCK(0x9571, 20);
  REP(0x20);
  DEC16(ABS, 0x09E0);
  SEP(0x20);
  RTS(0x039578);
L_9579:  // 03:9579
  BLOCK(0x9579, 20);
  REP(0x20);
  INC16(ABS, 0x09E0);
  SEP(0x20);
  RTS(0x039580);
L_9581:  // 03:9581
  BLOCK(0x9581, 12);
  INC8(DP, 0x4A);
  LDA8(DP, 0x4A);
  CMP8(IMM, 0x2F);
  BMI(L_958D);
  // 03:9589
  BLOCK(0x9589, 5);
  STZ8(DP, 0x4A);
  LDA8(IMM, 0x00);
L_958D:  // 03:958D
  BLOCK(0x958D, 30);
  STA8(DP, 0x17);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x09EF);
  PHD();
  LDA8(IMM, 0x09);
  XBA();
  LDA8(IMM, 0xD8);
  TCD();
  JSL_AT(0x03959B, 0x04BCA2);
  // 03:959F
  BLOCK(0x959F, 5);
  PLD();
L_95A0:  // 03:95A0
  BLOCK(0x95A0, 6);
  JSR_AT(0x0395A0, 0xA39E);
  // 03:95A3
  BLOCK(0x95A3, 9);
  SEP(0x30);
  RTS(0x0395A5);
}

// Sub-state $2A: takes the player over, loads the colour list of the variant, then starts
// sequence 0.
uint32_t body_03_95A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:95A6
  BLOCK(0x95A6, 5);
  LDA8(DP, 0x03);
  BNE(L_95C9);
  // 03:95AA
  BLOCK(0x95AA, 11);
  INC8(DP, 0x03);
  JSR_AT(0x0395AC, 0xA149);
  // 03:95AF
  BLOCK(0x95AF, 30);
  LDX8(DP, 0x4B);
  REP(0x30);
  LDA16(ABSX, 0xB549);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDX16(IMM, 0x0040);
  JSL_AT(0x0395BE, 0x01804A);
  // 03:95C2
  BLOCK(0x95C2, 10);
  LDA16(IMM, 0xB503);
  STA16(DP, 0x20);
  SEP(0x30);
L_95C9:  // 03:95C9
  BLOCK(0x95C9, 7);
  LDA8(DP, 0x03);
  DEC_A8();
  BNE(L_95D9);
  // 03:95CE
  BLOCK(0x95CE, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSR_AT(0x0395D2, 0xA267);
  // 03:95D5
  BLOCK(0x95D5, 8);
  JSL_AT(0x0395D5, 0x04B967);
L_95D9:  // 03:95D9
  BLOCK(0x95D9, 6);
  RTS(0x0395D9);
}

// Sub-state $2C: its step routine by +$03.
uint32_t body_03_95DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:95DA
  BLOCK(0x95DA, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0395DC, 0x95DF, kTable95DF);
}

// mx 11
static uint32_t tail_03_95FA(CpuState *cpu, const RecompFrame &rf_) {
  // 03:95FA
  BLOCK(0x95FA, 6);
  RTS(0x0395FA);
}

// Step 0: variant 0, class 6, the first animation number of DB:$B517 at sequence $1A.
uint32_t body_03_95E5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:95E5
  BLOCK(0x95E5, 35);
  STZ8(DP, 0x4B);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(ABS, 0xB517);
  STA8(DP, 0x16);
  LDA8(IMM, 0x1A);
  JSL_AT(0x0395F6, 0x04B967);
  return tail_03_95FA(cpu, rf_);
}

// Step 2: waits.
uint32_t body_03_95FA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_95FA(cpu, rf_);
}

// Step 4: collision set $B503, bit 0 of $1FD7; sub-state $18.
uint32_t body_03_95FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:95FB
  BLOCK(0x95FB, 26);
  REP(0x20);
  LDA16(IMM, 0xB503);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1FD7);
  LDA8(IMM, 0x18);
  JMP_AT(0x03960B, 0xA272);
}

// Sub-state 0: after its set-up, waits on the ground until its hitbox meets the player's
// and nothing forbids the grab; then takes the player over (sub-state $14).
uint32_t body_03_960E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:960E
  BLOCK(0x960E, 5);
  LDX8(DP, 0x03);
  BNE(L_9624);
  // 03:9612
  BLOCK(0x9612, 28);
  INC8(DP, 0x03);
  REP(0x20);
  LDA16(IMM, 0xB50D);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x09);
  JSL_AT(0x03961F, 0x04B967);
  // 03:9623
  BLOCK(0x9623, 6);
  RTS(0x039623);
L_9624:  // 03:9624
  BLOCK(0x9624, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  AND8(IMM, 0x04);
  BNE(L_9631);
  // 03:962C
  BLOCK(0x962C, 5);
  LDA8(IMM, 0x18);
  JMP_AT(0x03962E, 0xA272);
L_9631:  // 03:9631
  BLOCK(0x9631, 5);
  LDA8(DP, 0x0B);
  BMI(L_9682);
  // 03:9635
  BLOCK(0x9635, 4);
  BIT8(IMM, 0x02);
  BNE(L_9682);
  // 03:9639
  BLOCK(0x9639, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_9682);
  // 03:963E
  BLOCK(0x963E, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x76);
  BEQ(L_9682);
  // 03:9645
  BLOCK(0x9645, 6);
  LDA8(ABS, 0x1F1D);
  BNE(L_9682);
  // 03:964A
  BLOCK(0x964A, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x03964F, 0x04CC5C);
  // 03:9653
  BLOCK(0x9653, 5);
  SEP(0x10);
  BCC(L_9682);
  // 03:9657
  BLOCK(0x9657, 6);
  LDA8(ABS, 0x1F36);
  BNE(L_9682);
  // 03:965C
  BLOCK(0x965C, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_9682);
  // 03:9663
  BLOCK(0x9663, 6);
  LDA8(ABS, 0x0A60);
  BNE(L_9682);
  // 03:9668
  BLOCK(0x9668, 34);
  LDA8(IMM, 0x14);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  REP(0x20);
  LDA16(IMM, 0xB503);
  STA16(DP, 0x20);
  STZ16(ABS, 0x0A7F);
  SEP(0x20);
  LDA8(IMM, 0x09);
  JSR_AT(0x03967C, 0xA267);
  // 03:967F
  BLOCK(0x967F, 6);
  JSR_AT(0x03967F, 0xA149);
L_9682:  // 03:9682
  BLOCK(0x9682, 6);
  RTS(0x039682);
}

// Hand-over: step byte cleared, sub-state $1E when +$4B is 3, else 4.
// mx 11
static uint32_t tail_03_A277(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A277
  BLOCK(0xA277, 10);
  STZ8(DP, 0x03);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BEQ(L_A296);
  // 03:A27F
  BLOCK(0xA27F, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x03A283);
L_A296:  // 03:A284
  BLOCK(0xA284, 11);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x02);
  RTS(0x03A288);
}

// Hand-over: step byte cleared, sub-state $22 when +$4B is 3, else 8.
// mx 11
static uint32_t tail_03_A289(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A289
  BLOCK(0xA289, 10);
  STZ8(DP, 0x03);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BEQ(L_A296);
  // 03:A291
  BLOCK(0xA291, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  RTS(0x03A295);
L_A296:  // 03:A296
  BLOCK(0xA296, 11);
  LDA8(IMM, 0x22);
  STA8(DP, 0x02);
  RTS(0x03A29A);
}

// Hand-over on bit 6 of +$3B: sub-state 6; with bit 1 of +$4B, sub-state $1C and the pieces
// of $03:A301 while the piece count is below 6 (else nothing).
// mx 11
static uint32_t tail_03_A29B(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A29B
  BLOCK(0xA29B, 7);
  LDA8(DP, 0x4B);
  AND8(IMM, 0x02);
  BNE(L_A2A8);
  // 03:A2A1
  BLOCK(0xA2A1, 8);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_A2A7:  // 03:A2A7
  BLOCK(0xA2A7, 6);
  RTS(0x03A2A7);
L_A2A8:  // 03:A2A8
  BLOCK(0xA2A8, 6);
  JSR_AT(0x03A2A8, 0xA2F7);
  // 03:A2AB
  BLOCK(0xA2AB, 2);
  BCS(L_A2A7);
  // 03:A2AD
  BLOCK(0xA2AD, 11);
  LDA8(IMM, 0x1C);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP_AT(0x03A2B3, 0xA301);
}

// Sub-state 2, stationary: the hand-overs of the player's bits and the ground.
uint32_t body_03_9683_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9683
  BLOCK(0x9683, 5);
  LDX8(DP, 0x03);
  BNE(L_969C);
  // 03:9687
  BLOCK(0x9687, 26);
  INC8(DP, 0x03);
  STZ8(DP, 0x4A);
  LDA8(IMM, 0x30);
  STA8(DP, 0x34);
  LDA8(IMM, 0x01);
  STA8(DP, 0x35);
  LDA8(IMM, 0x00);
  JSR_AT(0x039695, 0xA267);
  // 03:9698
  BLOCK(0x9698, 8);
  JSL_AT(0x039698, 0x04B967);
L_969C:  // 03:969C
  BLOCK(0x969C, 7);
  LDA8(DP, 0x4C);
  AND8(IMM, 0x04);
  BNE(L_96AD);
  // 03:96A2
  BLOCK(0x96A2, 7);
  LDA8(DP, 0x49);
  CMP8(IMM, 0x04);
  BNE(L_96AD);
  // 03:96A8
  BLOCK(0x96A8, 5);
  LDA8(IMM, 0x1A);
  JMP_AT(0x0396AA, 0xA272);
L_96AD:  // 03:96AD
  BLOCK(0x96AD, 6);
  JSR_AT(0x0396AD, 0xA25C);
  // 03:96B0
  BLOCK(0x96B0, 2);
  BEQ(L_96B7);
  // 03:96B2
  BLOCK(0x96B2, 5);
  LDA8(IMM, 0x16);
  JMP_AT(0x0396B4, 0xA272);
L_96B7:  // 03:96B7
  BLOCK(0x96B7, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  AND8(IMM, 0x04);
  BNE(L_96C4);
  // 03:96BF
  BLOCK(0x96BF, 5);
  LDA8(IMM, 0x18);
  JMP_AT(0x0396C1, 0xA272);
L_96C4:  // 03:96C4
  BLOCK(0x96C4, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_96E8);
  // 03:96CA
  BLOCK(0x96CA, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_96E8);
  // 03:96D0
  BLOCK(0x96D0, 6);
  JSR_AT(0x0396D0, 0xA389);
  // 03:96D3
  BLOCK(0x96D3, 2);
  BEQ(L_96D8);
  // 03:96D5
  BLOCK(0x96D5, 3);
  return tail_03_A277(cpu, rf_);  // JMP $A277
L_96D8:                           // 03:96D8
  BLOCK(0x96D8, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
  BEQ(L_96E1);
  // 03:96DE
  BLOCK(0x96DE, 3);
  return tail_03_A289(cpu, rf_);  // JMP $A289
L_96E1:                           // 03:96E1
  BLOCK(0x96E1, 4);
  BIT8(IMM, 0x40);
  BEQ(L_96E8);
  // 03:96E5
  BLOCK(0x96E5, 3);
  return tail_03_A29B(cpu, rf_);  // JMP $A29B
L_96E8:                           // 03:96E8
  BLOCK(0x96E8, 6);
  RTS(0x0396E8);
}

// Sub-state 4, moving: the hand-overs, then a step in X, the animation and its sound request.
uint32_t body_03_96E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:96E9
  BLOCK(0x96E9, 5);
  LDX8(DP, 0x03);
  BNE(L_9700);
  // 03:96ED
  BLOCK(0x96ED, 23);
  INC8(DP, 0x03);
  LDA8(IMM, 0x30);
  STA8(DP, 0x34);
  LDA8(IMM, 0x01);
  STA8(DP, 0x35);
  LDA8(IMM, 0x01);
  JSR_AT(0x0396F9, 0xA267);
  // 03:96FC
  BLOCK(0x96FC, 8);
  JSL_AT(0x0396FC, 0x04B967);
L_9700:  // 03:9700
  BLOCK(0x9700, 7);
  LDA8(DP, 0x4C);
  AND8(IMM, 0x04);
  BNE(L_9711);
  // 03:9706
  BLOCK(0x9706, 7);
  LDA8(DP, 0x49);
  CMP8(IMM, 0x04);
  BNE(L_9711);
  // 03:970C
  BLOCK(0x970C, 5);
  LDA8(IMM, 0x1A);
  JMP_AT(0x03970E, 0xA272);
L_9711:  // 03:9711
  BLOCK(0x9711, 6);
  JSR_AT(0x039711, 0xA25C);
  // 03:9714
  BLOCK(0x9714, 2);
  BEQ(L_971B);
  // 03:9716
  BLOCK(0x9716, 5);
  LDA8(IMM, 0x16);
  JMP_AT(0x039718, 0xA272);
L_971B:  // 03:971B
  BLOCK(0x971B, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  AND8(IMM, 0x04);
  BNE(L_9728);
  // 03:9723
  BLOCK(0x9723, 5);
  LDA8(IMM, 0x18);
  JMP_AT(0x039725, 0xA272);
L_9728:  // 03:9728
  BLOCK(0x9728, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_9755);
  // 03:972E
  BLOCK(0x972E, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_9755);
  // 03:9734
  BLOCK(0x9734, 6);
  JSR_AT(0x039734, 0xA389);
  // 03:9737
  BLOCK(0x9737, 2);
  BNE(L_973E);
  // 03:9739
  BLOCK(0x9739, 5);
  LDA8(IMM, 0x02);
  JMP_AT(0x03973B, 0xA272);
L_973E:  // 03:973E
  BLOCK(0x973E, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
  BEQ(L_9747);
  // 03:9744
  BLOCK(0x9744, 3);
  return tail_03_A289(cpu, rf_);  // JMP $A289
L_9747:                           // 03:9747
  BLOCK(0x9747, 4);
  BIT8(IMM, 0x40);
  BEQ(L_974E);
  // 03:974B
  BLOCK(0x974B, 3);
  return tail_03_A29B(cpu, rf_);  // JMP $A29B
L_974E:                           // 03:974E
  BLOCK(0x974E, 6);
  JSR_AT(0x03974E, 0xA338);
  // 03:9751
  BLOCK(0x9751, 8);
  JSL_AT(0x039751, 0x02D7F3);
L_9755:  // 03:9755
  BLOCK(0x9755, 8);
  JSL_AT(0x039755, 0x04B94A);
  // 03:9759
  BLOCK(0x9759, 7);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x03);
  BEQ(L_9766);
  // 03:975F
  BLOCK(0x975F, 12);
  CLC();
  ADC8(IMM, 0x31);
  JSL_AT(0x039762, 0x01802B);
L_9766:  // 03:9766
  BLOCK(0x9766, 6);
  RTS(0x039766);
}

// Sub-state $1E, slow moving: the hand-overs, then a step in X for at most five calls
// (then sub-state $20) and the animation.
uint32_t body_03_9767_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:9767
  BLOCK(0x9767, 5);
  LDX8(DP, 0x03);
  BNE(L_9782);
  // 03:976B
  BLOCK(0x976B, 28);
  INC8(DP, 0x03);
  LDA8(IMM, 0x40);
  STA8(DP, 0x34);
  LDA8(IMM, 0x00);
  STA8(DP, 0x35);
  LDA8(IMM, 0x05);
  STA8(DP, 0x4A);
  LDA8(IMM, 0x00);
  JSR_AT(0x03977B, 0xA267);
  // 03:977E
  BLOCK(0x977E, 8);
  JSL_AT(0x03977E, 0x04B967);
L_9782:  // 03:9782
  BLOCK(0x9782, 6);
  JSR_AT(0x039782, 0xA25C);
  // 03:9785
  BLOCK(0x9785, 2);
  BEQ(L_978C);
  // 03:9787
  BLOCK(0x9787, 5);
  LDA8(IMM, 0x16);
  JMP_AT(0x039789, 0xA272);
L_978C:  // 03:978C
  BLOCK(0x978C, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  AND8(IMM, 0x04);
  BNE(L_9799);
  // 03:9794
  BLOCK(0x9794, 5);
  LDA8(IMM, 0x18);
  JMP_AT(0x039796, 0xA272);
L_9799:  // 03:9799
  BLOCK(0x9799, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_97C9);
  // 03:979F
  BLOCK(0x979F, 6);
  JSR_AT(0x03979F, 0xA389);
  // 03:97A2
  BLOCK(0x97A2, 2);
  BNE(L_97A9);
  // 03:97A4
  BLOCK(0x97A4, 5);
  LDA8(IMM, 0x02);
  JMP_AT(0x0397A6, 0xA272);
L_97A9:  // 03:97A9
  BLOCK(0x97A9, 7);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
  BEQ(L_97B2);
  // 03:97AF
  BLOCK(0x97AF, 3);
  return tail_03_A289(cpu, rf_);  // JMP $A289
L_97B2:                           // 03:97B2
  BLOCK(0x97B2, 4);
  BIT8(IMM, 0x40);
  BEQ(L_97B9);
  // 03:97B6
  BLOCK(0x97B6, 3);
  return tail_03_A29B(cpu, rf_);  // JMP $A29B
L_97B9:                           // 03:97B9
  BLOCK(0x97B9, 6);
  JSR_AT(0x0397B9, 0xA338);
  // 03:97BC
  BLOCK(0x97BC, 8);
  JSL_AT(0x0397BC, 0x02D7F3);
  // 03:97C0
  BLOCK(0x97C0, 7);
  DEC8(DP, 0x4A);
  BNE(L_97C9);
  // 03:97C4
  BLOCK(0x97C4, 5);
  LDA8(IMM, 0x20);
  JMP_AT(0x0397C6, 0xA272);
L_97C9:  // 03:97C9
  BLOCK(0x97C9, 8);
  JSL_AT(0x0397C9, 0x04B94A);
  // 03:97CD
  BLOCK(0x97CD, 6);
  RTS(0x0397CD);
}

// Sub-state 6: a record of type $19, sequence 2 for the record and the player, until the
// frame byte's bit 7; then sub-state 2.
uint32_t body_03_97CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:97CE
  BLOCK(0x97CE, 5);
  LDX8(DP, 0x03);
  BNE(L_97E6);
  // 03:97D2
  BLOCK(0x97D2, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x19);
  JSR_AT(0x0397D6, 0xA5D4);
  // 03:97D9
  BLOCK(0x97D9, 14);
  INC_A8();
  STA8(ABS, 0x1F1E);
  LDA8(IMM, 0x02);
  JSR_AT(0x0397DF, 0xA267);
  // 03:97E2
  BLOCK(0x97E2, 8);
  JSL_AT(0x0397E2, 0x04B967);
L_97E6:  // 03:97E6
  BLOCK(0x97E6, 5);
  LDA8(DP, 0x0F);
  BPL(L_97EF);
  // 03:97EA
  BLOCK(0x97EA, 5);
  LDA8(IMM, 0x02);
  JMP_AT(0x0397EC, 0xA272);
L_97EF:  // 03:97EF
  BLOCK(0x97EF, 8);
  JSL_AT(0x0397EF, 0x04B94A);
  // 03:97F3
  BLOCK(0x97F3, 6);
  RTS(0x0397F3);
}

// Sub-state $1C: sequence $10 for the record and the player, until the frame byte's bit 7;
// then sub-state 2.
uint32_t body_03_97F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:97F4
  BLOCK(0x97F4, 5);
  LDX8(DP, 0x03);
  BNE(L_9807);
  // 03:97F8
  BLOCK(0x97F8, 19);
  INC8(DP, 0x03);
  INC_A8();
  STA8(ABS, 0x1F1E);
  LDA8(IMM, 0x10);
  JSR_AT(0x039800, 0xA267);
  // 03:9803
  BLOCK(0x9803, 8);
  JSL_AT(0x039803, 0x04B967);
L_9807:  // 03:9807
  BLOCK(0x9807, 5);
  LDA8(DP, 0x0F);
  BPL(L_9810);
  // 03:980B
  BLOCK(0x980B, 5);
  LDA8(IMM, 0x02);
  JMP_AT(0x03980D, 0xA272);
L_9810:  // 03:9810
  BLOCK(0x9810, 8);
  JSL_AT(0x039810, 0x04B94A);
  // 03:9814
  BLOCK(0x9814, 6);
  RTS(0x039814);
}
