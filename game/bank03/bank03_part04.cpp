// Translated routines of $03:A000-$03:A7FF: the type-0 form of the fixed object at
// $0CC8 (the record that carries the player). The later steps of its move to a target
// (state $26), state $28, its per-frame services (window test, triggers into state $0E,
// hold counter, knock-back, Y-limit damage, end sequence, player take-over and release)
// and the small subroutines its state handlers share. Its root in bank 03 calls them.
#include "game/bank03_part04.h"

#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

static const RecompRoutine *const kTableA4D5[] = {&kRoutine03A512, &kRoutine03A4DB, &kRoutine03A513};
static const RecompRoutine *const kTableA566[] = {&kRoutine03A592, &kRoutine03A56C, &kRoutine03A593};
static const RecompRoutine *const kTableA758[] = {&kRoutine03A75E, &kRoutine03A773, &kRoutine03A785};

// ---- State $26: falling, landing and the later steps ---------------------------------------

// The falling code from $A00E: ground contact advances the step; otherwise the fall
// speed is limited to $FA80 and the object moves.
static uint32_t tail_03_A00E(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A00E
  BLOCK(0xA00E, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_A01B);
  // 03:A016
  BLOCK(0xA016, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x03A01A);
L_A01B:  // 03:A01B
  BLOCK(0xA01B, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_A026);
  // 03:A024
  BLOCK(0xA024, 4);
  STA16(DP, 0x1C);
L_A026:  // 03:A026
  BLOCK(0xA026, 8);
  JSL_AT(0x03A026, 0x02D6F8);
  // 03:A02A
  BLOCK(0xA02A, 9);
  SEP(0x20);
  RTS(0x03A02C);
}

// Step $02: falling until ground contact.
uint32_t body_03_A00E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_A00E(cpu, rf_);
}

// The code of step $06 from $A064: once the landing sequence stands at its jump entry,
// face the target, start sequence 1 and the walking speed; then one animation step.
static uint32_t tail_03_A064(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A064
  BLOCK(0xA064, 5);
  LDA8(DP, 0x0F);
  BPL(L_A07B);
  // 03:A068
  BLOCK(0xA068, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x03A06C, 0xA10C, kRoutine03A10C);
  // 03:A06F
  BLOCK(0xA06F, 8);
  LDA8(IMM, 0x01);
  JSR(0x03A071, 0xA267, kRoutine03A267);
  // 03:A074
  BLOCK(0xA074, 8);
  JSL_AT(0x03A074, 0x04B967);
  // 03:A078
  BLOCK(0xA078, 6);
  JSR(0x03A078, 0xA338, kRoutine03A338);
L_A07B:  // 03:A07B
  BLOCK(0xA07B, 8);
  JSL_AT(0x03A07B, 0x04B94A);
  // 03:A07F
  BLOCK(0xA07F, 6);
  RTS(0x03A07F);
}

// The landing code from $A048: debris unless bit 0 of +$4C, sound $32, sequence 4,
// bit 2 of +$2B set, then the code of step $06.
static uint32_t tail_03_A048(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A048
  BLOCK(0xA048, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x01);
  BNE(L_A051);
  // 03:A04E
  BLOCK(0xA04E, 6);
  JSR(0x03A04E, 0xA6D9, kRoutine03A6D9);
L_A051:  // 03:A051
  BLOCK(0xA051, 10);
  LDA8(IMM, 0x32);
  JSL_AT(0x03A053, 0x01802B);
  // 03:A057
  BLOCK(0xA057, 8);
  LDA8(IMM, 0x04);
  JSR(0x03A059, 0xA267, kRoutine03A267);
  // 03:A05C
  BLOCK(0xA05C, 8);
  JSL_AT(0x03A05C, 0x04B967);
  // 03:A060
  BLOCK(0xA060, 7);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x2B);
  return tail_03_A064(cpu, rf_);
}

// Step $0C: landing after a jump; far from the target the landing of step $04 runs,
// near it the step becomes $12 and the landing code runs without its increments.
uint32_t body_03_A02D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A02D
  BLOCK(0xA02D, 6);
  JSR(0x03A02D, 0xA121, kRoutine03A121);
  // 03:A030
  BLOCK(0xA030, 2);
  BCS_TAIL(0x03A030, 0xA038, kRoutine03A038);
  // 03:A032
  BLOCK(0xA032, 8);
  LDA8(IMM, 0x12);
  STA8(DP, 0x03);
  // 03:A03C
  BLOCK(0xA03C, 17);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x0A);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x03A044, 0x04D5A2);
  return tail_03_A048(cpu, rf_);
}

// Step $04: landing after a fall; camera bytes through $04:D5A2, then the landing code.
uint32_t body_03_A038_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A038
  BLOCK(0xA038, 27);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x0A);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x03A044, 0x04D5A2);
  return tail_03_A048(cpu, rf_);
}

// Step $06: wait for the landing sequence, then walk.
uint32_t body_03_A064_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_A064(cpu, rf_);
}

// Step $08: walk until less than 2 pixels from the target, then sequence 0 and state
// $28; a walking frame ends in the closing code of the state-$04 handler ($9755).
uint32_t body_03_A080_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A080
  BLOCK(0xA080, 15);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(DP, 0x3C);
  BPL(L_A08D);
  // 03:A089
  BLOCK(0xA089, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A08D:  // 03:A08D
  BLOCK(0xA08D, 8);
  CMP16(IMM, 0x0002);
  SEP(0x20);
  BCS(L_A0A3);
  // 03:A094
  BLOCK(0xA094, 8);
  LDA8(IMM, 0x00);
  JSR(0x03A096, 0xA267, kRoutine03A267);
  // 03:A099
  BLOCK(0xA099, 8);
  JSL_AT(0x03A099, 0x04B967);
  // 03:A09D
  BLOCK(0xA09D, 6);
  LDA8(IMM, 0x28);
  JML(0x03A09F, 0x03A272, kRoutine03A272);
L_A0A3:  // 03:A0A3
  BLOCK(0xA0A3, 6);
  JSR(0x03A0A3, 0xA338, kRoutine03A338);
  // 03:A0A6
  BLOCK(0xA0A6, 8);
  JSL_AT(0x03A0A6, 0x02D7F3);
  // 03:A0AA
  BLOCK(0xA0AA, 3);
  // 03:9755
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

// Step $0E: wait for the landing sequence, then face the target and start sequence 3.
uint32_t body_03_A0AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A0AD
  BLOCK(0xA0AD, 5);
  LDA8(DP, 0x0F);
  BPL(L_A0C1);
  // 03:A0B1
  BLOCK(0xA0B1, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x03A0B5, 0xA10C, kRoutine03A10C);
  // 03:A0B8
  BLOCK(0xA0B8, 8);
  LDA8(IMM, 0x03);
  JSR(0x03A0BA, 0xA267, kRoutine03A267);
  // 03:A0BD
  BLOCK(0xA0BD, 8);
  JSL_AT(0x03A0BD, 0x04B967);
L_A0C1:  // 03:A0C1
  BLOCK(0xA0C1, 8);
  JSL_AT(0x03A0C1, 0x04B94A);
  // 03:A0C5
  BLOCK(0xA0C5, 6);
  RTS(0x03A0C5);
}

// Step $10: when the take-off sequence ends, jump toward the target (X speed +-$0130,
// Y speed $0340, accelerations $40/$00) and move once.
uint32_t body_03_A0C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A0C6
  BLOCK(0xA0C6, 5);
  LDA8(DP, 0x0F);
  BPL(L_A0F0);
  // 03:A0CA
  BLOCK(0xA0CA, 6);
  JSR(0x03A0CA, 0xA10C, kRoutine03A10C);
  // 03:A0CD
  BLOCK(0xA0CD, 12);
  REP(0x20);
  LDA16(IMM, 0x0130);
  BIT16(DP, 0x32);
  BVS(L_A0DA);
  // 03:A0D6
  BLOCK(0xA0D6, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A0DA:  // 03:A0DA
  BLOCK(0xA0DA, 34);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0340);
  STA16(DP, 0x1C);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  JSL_AT(0x03A0EC, 0x02D6F8);
L_A0F0:  // 03:A0F0
  BLOCK(0xA0F0, 8);
  JSL_AT(0x03A0F0, 0x04B94A);
  // 03:A0F4
  BLOCK(0xA0F4, 6);
  RTS(0x03A0F4);
}

// Step $12: wait for the landing sequence, then sequence 0 and state $28.
uint32_t body_03_A0F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A0F5
  BLOCK(0xA0F5, 5);
  LDA8(DP, 0x0F);
  BPL(L_A107);
  // 03:A0F9
  BLOCK(0xA0F9, 8);
  LDA8(IMM, 0x00);
  JSR(0x03A0FB, 0xA267, kRoutine03A267);
  // 03:A0FE
  BLOCK(0xA0FE, 8);
  JSL_AT(0x03A0FE, 0x04B967);
  // 03:A102
  BLOCK(0xA102, 5);
  LDA8(IMM, 0x28);
  JMP(0x03A104, 0xA272, kRoutine03A272);
L_A107:  // 03:A107
  BLOCK(0xA107, 8);
  JSL_AT(0x03A107, 0x04B94A);
  // 03:A10B
  BLOCK(0xA10B, 6);
  RTS(0x03A10B);
}

// Face the target: bit 6 of +$33 set when the target X +$3C lies at or beyond +$05.
uint32_t body_03_A10C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A10C
  BLOCK(0xA10C, 16);
  REP(0x20);
  LDA16(DP, 0x3C);
  CMP16(DP, 0x05);
  SEP(0x20);
  BPL(L_A11C);
  // 03:A116
  BLOCK(0xA116, 10);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x33);
  BRA(L_A120);
L_A11C:  // 03:A11C
  BLOCK(0xA11C, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x33);
L_A120:  // 03:A120
  BLOCK(0xA120, 6);
  RTS(0x03A120);
}

// Distance test: carry set when |+$05 - +$3C| is 2 or more.
uint32_t body_03_A121_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A121
  BLOCK(0xA121, 15);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(DP, 0x3C);
  BPL(L_A12E);
  // 03:A12A
  BLOCK(0xA12A, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A12E:  // 03:A12E
  BLOCK(0xA12E, 12);
  CMP16(IMM, 0x0002);
  SEP(0x20);
  RTS(0x03A133);
}

// ---- State $28, deletion, player take-over and release ------------------------------------

// State $28: on its first frame sequence 0 for the object and the player.
uint32_t body_03_A134_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A134
  BLOCK(0xA134, 5);
  LDA8(DP, 0x03);
  BNE(L_A143);
  // 03:A138
  BLOCK(0xA138, 13);
  INC8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSR(0x03A13C, 0xA267, kRoutine03A267);
  // 03:A13F
  BLOCK(0xA13F, 8);
  JSL_AT(0x03A13F, 0x04B967);
L_A143:  // 03:A143
  BLOCK(0xA143, 6);
  RTS(0x03A143);
}

// Phase 4 of the root: delete the object.
uint32_t body_03_A144_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A144
  BLOCK(0xA144, 8);
  JSL_AT(0x03A144, 0x02D928);
  // 03:A148
  BLOCK(0xA148, 6);
  RTS(0x03A148);
}

// Player take-over: action $AC, the player's fields, the three records of list $0AE8,
// sound $03, the player's colours and transfer $5E; the object now carries the player,
// and $A39E puts the player at its position.
uint32_t body_03_A149_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A149
  BLOCK(0xA149, 78);
  LDA8(IMM, 0xAC);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x0A56);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  STA8(ABS, 0x0A08);
  STA8(ABS, 0x0A3C);
  STA8(ABS, 0x0A54);
  STZ8(ABS, 0x0A30);
  STZ8(ABS, 0x0A33);
  STZ8(ABS, 0x0A66);
  STZ8(ABS, 0x0A67);
  STZ8(ABS, 0x0A8F);
  STZ8(ABS, 0x0A43);
  STZ8(ABS, 0x0A03);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x09E6);
  LDA8(IMM, 0x03);
  JSL_AT(0x03A17D, 0x01802B);
  // 03:A181
  BLOCK(0xA181, 10);
  LDX8(IMM, 0x6A);
  LDA8(ABS, 0x1FD1);
  LSR_A8();
  BCC(L_A18B);
  // 03:A189
  BLOCK(0xA189, 2);
  LDX8(IMM, 0x6B);
L_A18B:  // 03:A18B
  BLOCK(0xA18B, 41);
  STX8(ABS, 0x09EE);
  LDA8(IMM, 0x6C);
  STA8(ABS, 0x0AF8);
  STA8(ABS, 0x0B18);
  STA8(ABS, 0x0B38);
  STZ8(ABS, 0x0AE9);
  STZ8(ABS, 0x0B09);
  STZ8(ABS, 0x0B29);
  REP(0x31);
  JSL_AT(0x03A1A4, 0x04B6D0);
  // 03:A1A8
  BLOCK(0xA1A8, 42);
  LDA16(IMM, 0xD568);
  STA16(ABS, 0x0A09);
  LDA16(IMM, 0xB51B);
  STA16(ABS, 0x09F8);
  SEP(0x30);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x1F22);
  LDY8(IMM, 0x5E);
  JSL_AT(0x03A1C1, 0x00872F);
  // 03:A1C5
  BLOCK(0xA1C5, 6);
  SEP(0x30);
  JMP(0x03A1C7, 0xA39E, kRoutine03A39E);
}

// The release shared by both routines from $A1F6: the player's fields, the three
// records of list $0AE8, its speeds, transfer $5A; the object no longer carries it.
static uint32_t tail_03_A1F6(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A1F6
  BLOCK(0xA1F6, 47);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x09E6);
  LDA8(IMM, 0x5D);
  STA8(ABS, 0x0AF8);
  STA8(ABS, 0x0B18);
  STA8(ABS, 0x0B38);
  STZ8(ABS, 0x0AE9);
  STZ8(ABS, 0x0B09);
  STZ8(ABS, 0x0B29);
  REP(0x30);
  LDA16(IMM, 0x0178);
  LDX16(DP, 0x34);
  CPX16(IMM, 0x0130);
  BEQ(L_A21E);
  // 03:A21B
  BLOCK(0xA21B, 3);
  LDA16(IMM, 0x0375);
L_A21E:  // 03:A21E
  BLOCK(0xA21E, 47);
  STA16(ABS, 0x0A34);
  STZ16(ABS, 0x09F2);
  LDA16(IMM, 0x0553);
  STA16(ABS, 0x09F4);
  LDA16(IMM, 0xB404);
  STA16(ABS, 0x09F8);
  LDA16(IMM, 0xCE45);
  STA16(ABS, 0x0A09);
  SEP(0x30);
  LDX8(IMM, 0x00);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BEQ(L_A243);
  // 03:A241
  BLOCK(0xA241, 2);
  LDX8(IMM, 0x18);
L_A243:  // 03:A243
  BLOCK(0xA243, 33);
  STX8(ABS, 0x09EE);
  STZ8(ABS, 0x09F7);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x09F6);
  TRB8(DP, 0x0B);
  STZ8(ABS, 0x1F22);
  LDY8(IMM, 0x5A);
  JSL_AT(0x03A255, 0x00872F);
  // 03:A259
  BLOCK(0xA259, 9);
  SEP(0x30);
  RTS(0x03A25B);
}

// Release through $04:D23A with the target word +$3C (state $26 or $28).
uint32_t body_03_A1CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A1CA
  BLOCK(0xA1CA, 34);
  STZ8(ABS, 0x0A08);
  STZ8(ABS, 0x0A3C);
  STZ8(ABS, 0x0A54);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x0B);
  REP(0x20);
  LDA16(DP, 0x3C);
  JSL_AT(0x03A1DB, 0x04D23A);
  // 03:A1DF
  BLOCK(0xA1DF, 6);
  SEP(0x20);
  // BRA $A1F6
  return tail_03_A1F6(cpu, rf_);
}

// Release with the player's action code $86.
uint32_t body_03_A1E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A1E3
  BLOCK(0xA1E3, 26);
  LDA8(IMM, 0x86);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  STZ8(ABS, 0x0A08);
  STZ8(ABS, 0x0A3C);
  STZ8(ABS, 0x0A54);
  return tail_03_A1F6(cpu, rf_);
}

// ---- State-step subroutines -------------------------------------------------------------

// Z clear exactly when bit 3 of +$37 and bit 7 of +$3B are both set.
uint32_t body_03_A25C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A25C
  BLOCK(0xA25C, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x08);
  BEQ(L_A266);
  // 03:A262
  BLOCK(0xA262, 5);
  LDA8(DP, 0x3B);
  BIT8(IMM, 0x80);
L_A266:  // 03:A266
  BLOCK(0xA266, 6);
  RTS(0x03A266);
}

// The animation number A handed to the player while +$3E is 0.
uint32_t body_03_A267_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A267
  BLOCK(0xA267, 5);
  LDX8(DP, 0x3E);
  BNE(L_A271);
  // 03:A26B
  BLOCK(0xA26B, 8);
  STA8(ABS, 0x0A53);
  STZ8(ABS, 0x09DB);
L_A271:  // 03:A271
  BLOCK(0xA271, 6);
  RTS(0x03A271);
}

// State change: +$02 = A, +$03 = 0.
uint32_t body_03_A272_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A272
  BLOCK(0xA272, 12);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x03A276);
}

// Entry to state $12 from state $0E: carry set when the state changed; with bit 1 of
// +$4B a spawn with animation $12 instead, unless the spawn count is reached.
uint32_t body_03_A2D7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A2D7
  BLOCK(0xA2D7, 7);
  LDA8(DP, 0x4B);
  AND8(IMM, 0x02);
  BNE(L_A2E5);
  // 03:A2DD
  BLOCK(0xA2DD, 16);
  LDA8(IMM, 0x12);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  SEC();
  RTS(0x03A2E4);
L_A2E5:  // 03:A2E5
  BLOCK(0xA2E5, 6);
  JSR(0x03A2E5, 0xA2F7, kRoutine03A2F7);
  // 03:A2E8
  BLOCK(0xA2E8, 2);
  BCC(L_A2EC);
  // 03:A2EA
  BLOCK(0xA2EA, 8);
  CLC();
  RTS(0x03A2EB);
L_A2EC:  // 03:A2EC
  BLOCK(0xA2EC, 8);
  LDA8(IMM, 0x12);
  JSR(0x03A2EE, 0xA267, kRoutine03A267);
  // 03:A2F1
  BLOCK(0xA2F1, 8);
  JSL_AT(0x03A2F1, 0x04B967);
  // 03:A2F5
  BLOCK(0xA2F5, 3);
  BRA_TAIL(0x03A2F5, 0xA301, kRoutine03A301);
}

// Carry set when bit 7 of +$4D - 6 is clear.
uint32_t body_03_A2F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A2F7
  BLOCK(0xA2F7, 7);
  LDA8(DP, 0x4D);
  CMP8(IMM, 0x06);
  BMI(L_A2FF);
  // 03:A2FD
  BLOCK(0xA2FD, 8);
  SEC();
  RTS(0x03A2FE);
L_A2FF:  // 03:A2FF
  BLOCK(0xA2FF, 8);
  CLC();
  RTS(0x03A300);
}

// ---- Spawn and motion subroutines -------------------------------------------------------

// Up to two records in $10D8-$1317 of the type at $B545 + (+$4B - 2), sub-types 1 and 0.
uint32_t body_03_A301_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A301
  BLOCK(0xA301, 29);
  REP(0x10);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(DP, 0x4B);
  SEC();
  SBC8(IMM, 0x02);
  TAY16();
  LDA8(ABSY, 0xB545);
  STA8(ABS, 0x0000);
  LDY16(IMM, 0x0001);
L_A315:  // 03:A315
  BLOCK(0xA315, 8);
  JSL_AT(0x03A315, 0x02D8C4);
  // 03:A319
  BLOCK(0xA319, 2);
  BNE(L_A334);
  // 03:A31B
  BLOCK(0xA31B, 42);
  INC8(DP, 0x4D);
  INC8(ABSX, 0x0000);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000A);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  ORA8(IMM, 0x29);
  STA8(ABSX, 0x0011);
  DEY16();
  BPL(L_A315);
L_A334:  // 03:A334
  BLOCK(0xA334, 11);
  SEP(0x30);
  CLC();
  RTS(0x03A337);
}

// X speed +-$0130 ($0040 when +$4B = 3) by the facing bit; +$1F = 0.
uint32_t body_03_A338_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A338
  BLOCK(0xA338, 15);
  REP(0x20);
  LDA16(DP, 0x4B);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0003);
  BEQ(L_A349);
  // 03:A344
  BLOCK(0xA344, 6);
  LDA16(IMM, 0x0130);
  BRA(L_A34C);
L_A349:  // 03:A349
  BLOCK(0xA349, 3);
  LDA16(IMM, 0x0040);
L_A34C:  // 03:A34C
  BLOCK(0xA34C, 6);
  BIT16(DP, 0x32);
  BVS(L_A354);
  // 03:A350
  BLOCK(0xA350, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A354:  // 03:A354
  BLOCK(0xA354, 16);
  STA16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x1F);
  RTS(0x03A35A);
}

// The facing from the direction bits, and the X speed from +$34 when it moves.
uint32_t body_03_A35B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A35B
  BLOCK(0xA35B, 6);
  JSR(0x03A35B, 0xA389, kRoutine03A389);
  // 03:A35E
  BLOCK(0xA35E, 2);
  BEQ(L_A370);
  // 03:A360
  BLOCK(0xA360, 13);
  REP(0x20);
  LDA16(DP, 0x34);
  BIT16(DP, 0x32);
  BVS(L_A36C);
  // 03:A368
  BLOCK(0xA368, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A36C:  // 03:A36C
  BLOCK(0xA36C, 7);
  STA16(DP, 0x1A);
  SEP(0x20);
L_A370:  // 03:A370
  BLOCK(0xA370, 6);
  RTS(0x03A370);
}

// X speed from the direction bits of +$37: +$34 for bit 0 alone, its negation for bit 1.
uint32_t body_03_A371_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A371
  BLOCK(0xA371, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BEQ(L_A388);
  // 03:A377
  BLOCK(0xA377, 13);
  TAX8();
  REP(0x20);
  LDA16(DP, 0x34);
  CPX8(IMM, 0x01);
  BEQ(L_A384);
  // 03:A380
  BLOCK(0xA380, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A384:  // 03:A384
  BLOCK(0xA384, 7);
  STA16(DP, 0x1A);
  SEP(0x20);
L_A388:  // 03:A388
  BLOCK(0xA388, 6);
  RTS(0x03A388);
}

// Facing from +$37: bit 1 clears bit 6 of +$33 (A = $41), else bit 0 sets it.
uint32_t body_03_A389_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A389
  BLOCK(0xA389, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x02);
  BEQ(L_A395);
  // 03:A38F
  BLOCK(0xA38F, 15);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x33);
  INC_A8();
  RTS(0x03A394);
L_A395:  // 03:A395
  BLOCK(0xA395, 4);
  BIT8(IMM, 0x01);
  BEQ(L_A39D);
  // 03:A399
  BLOCK(0xA399, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x33);
L_A39D:  // 03:A39D
  BLOCK(0xA39D, 6);
  RTS(0x03A39D);
}

// The RTS at $A3B1, the last byte of $A39E, where early exits of the triggers land.
static uint32_t tail_03_A3B1(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A3B1
  BLOCK(0xA3B1, 6);
  RTS(0x03A3B1);
}

// The player at the object's position, with its facing byte.
uint32_t body_03_A39E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A39E
  BLOCK(0xA39E, 31);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x09DD);
  LDA16(DP, 0x08);
  STA16(ABS, 0x09E0);
  SEP(0x20);
  LDA8(DP, 0x33);
  STA8(ABS, 0x0A41);
  return tail_03_A3B1(cpu, rf_);
}

// ---- Triggers into state $0E, player blink and flash countdown ------------------------

// Repeat trigger: a 12-frame window opened by bits 0-1 of +$3B; a latched bit seen again
// inside it moves states $02, $04, $0A to $0E (in state $1A step 2 it marks +$0B).
uint32_t body_03_A3B2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A3B2
  BLOCK(0xA3B2, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BEQ(L_A3B9);
  // 03:A3B8
  BLOCK(0xA3B8, 6);
  RTS(0x03A3B8);
L_A3B9:  // 03:A3B9
  BLOCK(0xA3B9, 5);
  LDA8(DP, 0x3E);
  BNE(L_A3B1);
  // 03:A3BD
  BLOCK(0xA3BD, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_A3B1);
  // 03:A3C3
  BLOCK(0xA3C3, 5);
  LDX8(DP, 0x10);
  BNE(L_A3D6);
  // 03:A3C7
  BLOCK(0xA3C7, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x03);
  BEQ(L_A3D5);
  // 03:A3CD
  BLOCK(0xA3CD, 13);
  STA8(DP, 0x0D);
  INC8(DP, 0x10);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x0C);
L_A3D5:  // 03:A3D5
  BLOCK(0xA3D5, 6);
  RTS(0x03A3D5);
L_A3D6:  // 03:A3D6
  BLOCK(0xA3D6, 8);
  LDA8(DP, 0x0D);
  AND8(DP, 0x3B);
  BEQ(L_A3FA);
  // 03:A3DC
  BLOCK(0xA3DC, 6);
  JSR(0x03A3DC, 0xA401, kRoutine03A401);
  // 03:A3DF
  BLOCK(0xA3DF, 2);
  BNE(L_A3FA);
  // 03:A3E1
  BLOCK(0xA3E1, 2);
  BVS(L_A3EC);
  // 03:A3E3
  BLOCK(0xA3E3, 12);
  LDA8(IMM, 0x08);
  TRB8(DP, 0x0B);
  LDA8(IMM, 0x0E);
  JMP(0x03A3E9, 0xA272, kRoutine03A272);
L_A3EC:  // 03:A3EC
  BLOCK(0xA3EC, 7);
  LDA8(DP, 0x03);
  CMP8(IMM, 0x02);
  BNE(L_A3FA);
  // 03:A3F2
  BLOCK(0xA3F2, 14);
  LDA8(IMM, 0x08);
  TRB8(DP, 0x0B);
  LDA8(IMM, 0x10);
  TSB8(DP, 0x0B);
L_A3FA:  // 03:A3FA
  BLOCK(0xA3FA, 7);
  DEC8(DP, 0x0C);
  BNE(L_A400);
  // 03:A3FE
  BLOCK(0xA3FE, 3);
  STZ8(DP, 0x10);
L_A400:  // 03:A400
  BLOCK(0xA400, 6);
  RTS(0x03A400);
L_A3B1:
  return tail_03_A3B1(cpu, rf_);
}

// State test: Z set for states $02, $04, $0A and $1A; V set for $1A.
uint32_t body_03_A401_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A401
  BLOCK(0xA401, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x02);
  BEQ(L_A413);
  // 03:A407
  BLOCK(0xA407, 4);
  CMP8(IMM, 0x04);
  BEQ(L_A413);
  // 03:A40B
  BLOCK(0xA40B, 4);
  CMP8(IMM, 0x0A);
  BEQ(L_A413);
  // 03:A40F
  BLOCK(0xA40F, 4);
  CMP8(IMM, 0x1A);
  BEQ(L_A416);
L_A413:  // 03:A413
  BLOCK(0xA413, 9);
  REP(0x40);
  RTS(0x03A415);
L_A416:  // 03:A416
  BLOCK(0xA416, 9);
  SEP(0x40);
  RTS(0x03A418);
}

// Bit-7 trigger: bit 7 of +$3A moves states $02, $04, $0A to $0E at once (in state $1A
// step 2 it marks +$0B).
uint32_t body_03_A419_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A419
  BLOCK(0xA419, 5);
  LDA8(DP, 0x3E);
  BNE(L_A3B1);
  // 03:A41D
  BLOCK(0xA41D, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_A3B1);
  // 03:A423
  BLOCK(0xA423, 7);
  LDA8(DP, 0x4C);
  BIT8(IMM, 0x04);
  BNE(L_A3B1);
  // 03:A429
  BLOCK(0xA429, 7);
  LDA8(DP, 0x3A);
  BIT8(IMM, 0x80);
  BEQ(L_A44D);
  // 03:A42F
  BLOCK(0xA42F, 6);
  JSR(0x03A42F, 0xA401, kRoutine03A401);
  // 03:A432
  BLOCK(0xA432, 2);
  BNE(L_A44D);
  // 03:A434
  BLOCK(0xA434, 2);
  BVS(L_A43F);
  // 03:A436
  BLOCK(0xA436, 12);
  LDA8(IMM, 0x08);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x0E);
  JMP(0x03A43C, 0xA272, kRoutine03A272);
L_A43F:  // 03:A43F
  BLOCK(0xA43F, 7);
  LDA8(DP, 0x03);
  CMP8(IMM, 0x02);
  BNE(L_A44D);
  // 03:A445
  BLOCK(0xA445, 14);
  LDA8(IMM, 0x08);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x10);
  TSB8(DP, 0x0B);
L_A44D:  // 03:A44D
  BLOCK(0xA44D, 6);
  RTS(0x03A44D);
L_A3B1:
  return tail_03_A3B1(cpu, rf_);
}

// Player blink: while carried, 7E:09E6 = 1 for an even +$26 and 0 for an odd one.
uint32_t body_03_A4A3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A4A3
  BLOCK(0xA4A3, 5);
  BIT8(DP, 0x0B);
  BVC(L_A4B6);
  // 03:A4A7
  BLOCK(0xA4A7, 5);
  LDA8(DP, 0x26);
  BEQ(L_A4B6);
  // 03:A4AB
  BLOCK(0xA4AB, 10);
  LDX8(IMM, 0x01);
  STX8(ABS, 0x09E6);
  LSR_A8();
  BCC(L_A4B6);
  // 03:A4B3
  BLOCK(0xA4B3, 4);
  STZ8(ABS, 0x09E6);
L_A4B6:  // 03:A4B6
  BLOCK(0xA4B6, 6);
  RTS(0x03A4B6);
}

// Flash countdown: each expiry of +$32 clears bits 1-3 of +$11 and reloads it from +$47,
// which counts down; its end selects the end sequence (+$3E = 2).
uint32_t body_03_A4B7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A4B7
  BLOCK(0xA4B7, 5);
  LDA8(DP, 0x0B);
  BPL(L_A4CF);
  // 03:A4BB
  BLOCK(0xA4BB, 7);
  DEC8(DP, 0x32);
  BNE(L_A4CF);
  // 03:A4BF
  BLOCK(0xA4BF, 20);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
  LDA8(DP, 0x47);
  STA8(DP, 0x32);
  DEC8(DP, 0x47);
  BNE(L_A4CF);
  // 03:A4CB
  BLOCK(0xA4CB, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3E);
L_A4CF:  // 03:A4CF
  BLOCK(0xA4CF, 6);
  RTS(0x03A4CF);
}

// ---- End sequence ----------------------------------------------------------------------

// Dispatcher on the end-sequence selector +$3E.
uint32_t body_03_A4D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A4D0
  BLOCK(0xA4D0, 9);
  LDX8(DP, 0x3E);
  JMP_TABLE(0x03A4D2, 0xA4D5, kTableA4D5);
}

// The RTS at $A512, selector 0, which also ends selector 2.
static uint32_t tail_03_A512(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A512
  BLOCK(0xA512, 6);
  RTS(0x03A512);
}

// Selector 2: selector 4, the player released when carried, break-up and 30 frames.
uint32_t body_03_A4DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A4DB
  BLOCK(0xA4DB, 25);
  LDA8(IMM, 0x04);
  STA8(DP, 0x3E);
  LDA8(IMM, 0x29);
  ORA8(DP, 0x33);
  STA8(DP, 0x11);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x26);
  LDA8(IMM, 0x0D);
  BIT8(DP, 0x0B);
  BVC(L_A503);
  // 03:A4EF
  BLOCK(0xA4EF, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x28);
  BEQ(L_A4FE);
  // 03:A4F5
  BLOCK(0xA4F5, 4);
  CMP8(IMM, 0x26);
  BEQ(L_A4FE);
  // 03:A4F9
  BLOCK(0xA4F9, 6);
  JSR(0x03A4F9, 0xA1E3, kRoutine03A1E3);
  // 03:A4FC
  BLOCK(0xA4FC, 3);
  BRA(L_A501);
L_A4FE:  // 03:A4FE
  BLOCK(0xA4FE, 6);
  JSR(0x03A4FE, 0xA1CA, kRoutine03A1CA);
L_A501:  // 03:A501
  BLOCK(0xA501, 2);
  LDA8(IMM, 0x00);
L_A503:  // 03:A503
  BLOCK(0xA503, 24);
  STA8(DP, 0x10);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x0B);
  STZ8(DP, 0x0E);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x4F);
  JSR(0x03A50F, 0xA63D, kRoutine03A63D);
  return tail_03_A512(cpu, rf_);
}

// Selector 0: nothing runs.
uint32_t body_03_A512_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_A512(cpu, rf_);
}

// Selector 4: count +$4F down with the periodic effect in a 32 x 32 box while on screen;
// at 0 the standard effect and phase 4 (deletion next frame).
uint32_t body_03_A513_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A513
  BLOCK(0xA513, 7);
  DEC8(DP, 0x4F);
  BNE(L_A520);
  // 03:A517
  BLOCK(0xA517, 8);
  JSL_AT(0x03A517, 0x04D6E0);
  // 03:A51B
  BLOCK(0xA51B, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x03A51F);
L_A520:  // 03:A520
  BLOCK(0xA520, 16);
  REP(0x20);
  LDA16(DP, 0x10);
  AND16(IMM, 0x00FF);
  BIT16(DP, 0x32);
  BVC(L_A52F);
  // 03:A52B
  BLOCK(0xA52B, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A52F:  // 03:A52F
  BLOCK(0xA52F, 45);
  SEC();
  SBC16(IMM, 0x000D);
  STA16(ABS, 0x0000);
  STZ16(ABS, 0x0002);
  LDA16(IMM, 0x001F);
  STA16(ABS, 0x0004);
  STA16(ABS, 0x0006);
  SEP(0x20);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x0008);
  JSL_AT(0x03A549, 0x02D58A);
  // 03:A54D
  BLOCK(0xA54D, 2);
  BCS(L_A553);
  // 03:A54F
  BLOCK(0xA54F, 8);
  JSL_AT(0x03A54F, 0x04D6FB);
L_A553:  // 03:A553
  BLOCK(0xA553, 6);
  RTS(0x03A553);
}

// ---- Knock-back --------------------------------------------------------------------------

// Knock-back service: state $26 cancels it; otherwise the stage +$40 is run.
uint32_t body_03_A554_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A554
  BLOCK(0xA554, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x26);
  BNE(L_A561);
  // 03:A55A
  BLOCK(0xA55A, 16);
  STZ8(DP, 0x40);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x0B);
  RTS(0x03A560);
L_A561:  // 03:A561
  BLOCK(0xA561, 9);
  LDX8(DP, 0x40);
  JMP_TABLE(0x03A563, 0xA566, kTableA566);
}

// The RTS at $A592, stage 0, which also ends stage 2.
static uint32_t tail_03_A592(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A592
  BLOCK(0xA592, 6);
  RTS(0x03A592);
}

// Stage 2: the speeds saved, X speed +$3F pixels, Y speed 0, the knock-back accelerations.
uint32_t body_03_A56C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A56C
  BLOCK(0xA56C, 53);
  LDA8(IMM, 0x04);
  STA8(DP, 0x40);
  REP(0x20);
  LDA16(DP, 0x1A);
  STA16(DP, 0x41);
  LDA16(DP, 0x1C);
  STA16(DP, 0x43);
  LDA16(DP, 0x1E);
  STA16(DP, 0x45);
  LDA16(DP, 0x3E);
  AND16(IMM, 0xFF00);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  JSR(0x03A587, 0xA7B2, kRoutine03A7B2);
  // 03:A58A
  BLOCK(0xA58A, 11);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1F);
  STZ8(DP, 0x31);
  return tail_03_A592(cpu, rf_);
}

// Stage 0: nothing.
uint32_t body_03_A592_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_A592(cpu, rf_);
}

// Stage 4: one motion step (mirrored when facing right); below $40 of X speed the
// knock-back ends and the saved X speed and accelerations return; ground stops the fall.
uint32_t body_03_A593_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A593
  BLOCK(0xA593, 5);
  BIT8(DP, 0x33);
  BVC(L_A59D);
  // 03:A597
  BLOCK(0xA597, 8);
  JSL_AT(0x03A597, 0x02D719);
  // 03:A59B
  BLOCK(0xA59B, 3);
  BRA(L_A5A1);
L_A59D:  // 03:A59D
  BLOCK(0xA59D, 8);
  JSL_AT(0x03A59D, 0x02D6F8);
L_A5A1:  // 03:A5A1
  BLOCK(0xA5A1, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BPL(L_A5AB);
  // 03:A5A7
  BLOCK(0xA5A7, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A5AB:  // 03:A5AB
  BLOCK(0xA5AB, 8);
  CMP16(IMM, 0x0040);
  SEP(0x20);
  BCS(L_A5C4);
  // 03:A5B2
  BLOCK(0xA5B2, 32);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x0B);
  STZ8(DP, 0x40);
  REP(0x20);
  LDA16(DP, 0x41);
  STA16(DP, 0x1A);
  LDA16(DP, 0x45);
  STA16(DP, 0x1E);
  SEP(0x20);
L_A5C4:  // 03:A5C4
  BLOCK(0xA5C4, 10);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  BIT8(IMM, 0x04);
  BEQ(L_A5D3);
  // 03:A5CC
  BLOCK(0xA5CC, 12);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  JSR(0x03A5D0, 0xA71B, kRoutine03A71B);
L_A5D3:  // 03:A5D3
  BLOCK(0xA5D3, 6);
  RTS(0x03A5D3);
}

// A record of type A in $10D8-$1317; A = 1 when none was free.
uint32_t body_03_A5D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A5D4
  BLOCK(0xA5D4, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x03A5D7, 0x02D8C4);
  // 03:A5DB
  BLOCK(0xA5DB, 2);
  BNE(L_A5E9);
  // 03:A5DD
  BLOCK(0xA5DD, 21);
  INC8(ABSX, 0x0000);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
L_A5E9:  // 03:A5E9
  BLOCK(0xA5E9, 9);
  SEP(0x10);
  RTS(0x03A5EB);
}

// ---- Window test, effect spawn, hold counter and Y-limit damage -----------------------------

// Window test: carry set when the object lies outside the camera window (the horizontal
// one widened with the picture).
uint32_t body_03_A5EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A5EC
  BLOCK(0xA5EC, 24);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, (uint16_t)K3WsObjWinAdd(0x0080));
  CMP16(IMM, (uint16_t)K3WsObjWinLimit(0x0200));
  BCS(L_A60A);
  // 03:A5FD
  BLOCK(0xA5FD, 19);
  LDA16(DP, 0x08);
  SEC();
  SBC16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0060);
  CMP16(IMM, 0x01A0);
L_A60A:  // 03:A60A
  BLOCK(0xA60A, 9);
  SEP(0x20);
  RTS(0x03A60C);
}

// Direction test against the facing: Z clear when +$37 asks to move the way the object
// faces (bit 3 of +$0B: the other way, or bit 7 of +$36).
uint32_t body_03_A60D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A60D
  BLOCK(0xA60D, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x08);
  BNE(L_A61E);
  // 03:A613
  BLOCK(0xA613, 7);
  LDA8(IMM, 0x01);
  BIT8(DP, 0x33);
  BVS(L_A61B);
  // 03:A619
  BLOCK(0xA619, 2);
  LDA8(IMM, 0x02);
L_A61B:  // 03:A61B
  BLOCK(0xA61B, 9);
  BIT8(DP, 0x37);
  RTS(0x03A61D);
L_A61E:  // 03:A61E
  BLOCK(0xA61E, 7);
  LDA8(IMM, 0x02);
  BIT8(DP, 0x33);
  BVS(L_A626);
  // 03:A624
  BLOCK(0xA624, 2);
  LDA8(IMM, 0x01);
L_A626:  // 03:A626
  BLOCK(0xA626, 5);
  BIT8(DP, 0x37);
  BNE(L_A62F);
  // 03:A62A
  BLOCK(0xA62A, 11);
  LDA8(DP, 0x36);
  BIT8(IMM, 0x80);
  RTS(0x03A62E);
L_A62F:  // 03:A62F
  BLOCK(0xA62F, 8);
  LDA8(IMM, 0x00);
  RTS(0x03A631);
}

// Break-up: sound $29 from the object's X and seven pieces of type $2B ($13-$19).
uint32_t body_03_A63D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A63D
  BLOCK(0xA63D, 10);
  LDA8(IMM, 0x29);
  JSL_AT(0x03A63F, 0x018000);
  // 03:A643
  BLOCK(0xA643, 24);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x11);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x13);
  JSL_AT(0x03A64F, 0x02D9C0);
  // 03:A653
  BLOCK(0xA653, 10);
  LDA8(IMM, 0x14);
  JSL_AT(0x03A655, 0x02D9C0);
  // 03:A659
  BLOCK(0xA659, 10);
  LDA8(IMM, 0x15);
  JSL_AT(0x03A65B, 0x02D9C0);
  // 03:A65F
  BLOCK(0xA65F, 10);
  LDA8(IMM, 0x16);
  JSL_AT(0x03A661, 0x02D9C0);
  // 03:A665
  BLOCK(0xA665, 10);
  LDA8(IMM, 0x17);
  JSL_AT(0x03A667, 0x02D9C0);
  // 03:A66B
  BLOCK(0xA66B, 10);
  LDA8(IMM, 0x18);
  JSL_AT(0x03A66D, 0x02D9C0);
  // 03:A671
  BLOCK(0xA671, 10);
  LDA8(IMM, 0x19);
  JSL_AT(0x03A673, 0x02D9C0);
  // 03:A677
  BLOCK(0xA677, 6);
  RTS(0x03A677);
}

// From $A685: a type-$2C record of sub-type A in the small object list, linked to this
// record, with its class and attributes.
static uint32_t tail_03_A685(CpuState *cpu, const RecompFrame &rf_) {
  // 03:A685
  BLOCK(0xA685, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x03A688, 0x02D859);
  // 03:A68C
  BLOCK(0xA68C, 2);
  BNE(L_A6B0);
  // 03:A68E
  BLOCK(0xA68E, 56);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x2C);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x12);
  STA8(ABSX, 0x0012);
  LDA8(DP, 0x11);
  ORA8(DP, 0x33);
  STA8(ABSX, 0x0011);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  SEP(0x20);
L_A6B0:  // 03:A6B0
  BLOCK(0xA6B0, 9);
  SEP(0x10);
  RTS(0x03A6B2);
}

// Effect spawn: the linked type-$2C record with sub-type 0.
uint32_t body_03_A678_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A678
  BLOCK(0xA678, 5);
  LDA8(IMM, 0x00);
  return tail_03_A685(cpu, rf_);
}

// The linked type-$2C record with sub-type 4, only when +$4B = 2.
uint32_t body_03_A67C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A67C
  BLOCK(0xA67C, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x02);
  BEQ(L_A683);
  // 03:A682
  BLOCK(0xA682, 6);
  RTS(0x03A682);
L_A683:  // 03:A683
  BLOCK(0xA683, 2);
  LDA8(IMM, 0x04);
  return tail_03_A685(cpu, rf_);
}

// An empty subroutine.
uint32_t body_03_A6B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A6B3
  BLOCK(0xA6B3, 6);
  RTS(0x03A6B3);
}

// Up to four type-$09 records $1C pixels below the object, 8 to 15 pixels to its left
// (to its right for the third), one per free record of the small object list.
uint32_t body_03_A6D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A6D9
  BLOCK(0xA6D9, 6);
  REP(0x10);
  LDY16(IMM, 0x0003);
L_A6DE:  // 03:A6DE
  BLOCK(0xA6DE, 8);
  JSL_AT(0x03A6DE, 0x02D859);
  // 03:A6E2
  BLOCK(0xA6E2, 2);
  BNE(L_A718);
  // 03:A6E4
  BLOCK(0xA6E4, 43);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x09);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x001C);
  STA16(ABSX, 0x0008);
  JSL_AT(0x03A6F9, 0x04BE35);
  // 03:A6FD
  BLOCK(0xA6FD, 13);
  AND16(IMM, 0x0007);
  CLC();
  ADC16(IMM, 0x0008);
  CPY16(IMM, 0x0001);
  BEQ(L_A70D);
  // 03:A709
  BLOCK(0xA709, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A70D:  // 03:A70D
  BLOCK(0xA70D, 19);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  SEP(0x20);
  DEY16();
  BPL(L_A6DE);
L_A718:  // 03:A718
  BLOCK(0xA718, 9);
  SEP(0x10);
  RTS(0x03A71A);
}

// A type-$09 record $1C pixels below the object, every fourth frame, while +$31 < 4.
uint32_t body_03_A71B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A71B
  BLOCK(0xA71B, 7);
  LDA8(DP, 0x31);
  CMP8(IMM, 0x04);
  BCS(L_A74A);
  // 03:A721
  BLOCK(0xA721, 8);
  LDA8(ABS, 0x09CC);
  BIT8(IMM, 0x03);
  BNE(L_A74A);
  // 03:A728
  BLOCK(0xA728, 8);
  JSL_AT(0x03A728, 0x02D859);
  // 03:A72C
  BLOCK(0xA72C, 2);
  BNE(L_A74A);
  // 03:A72E
  BLOCK(0xA72E, 59);
  INC8(DP, 0x31);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x09);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x001C);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  SEP(0x30);
  RTS(0x03A74C);
L_A74A:  // 03:A74A
  BLOCK(0xA74A, 9);
  SEP(0x30);
  RTS(0x03A74C);
}

// Hold counter: the stage +$49 is run unless bit 1 of +$0B pauses it.
uint32_t body_03_A74D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A74D
  BLOCK(0xA74D, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_A74C);
  // 03:A753
  BLOCK(0xA753, 9);
  LDX8(DP, 0x49);
  JMP_TABLE(0x03A755, 0xA758, kTableA758);
L_A74C:  // 03:A74C
  BLOCK(0xA74C, 6);
  RTS(0x03A74C);
}

// Stage 0: with +$4B = 1 and bit 6 of +$37, stage 2 with 60 frames to count.
uint32_t body_03_A75E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A75E
  BLOCK(0xA75E, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x01);
  BNE(L_A772);
  // 03:A764
  BLOCK(0xA764, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BEQ(L_A772);
  // 03:A76A
  BLOCK(0xA76A, 10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x49);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x48);
L_A772:  // 03:A772
  BLOCK(0xA772, 6);
  RTS(0x03A772);
}

// Stage 2: bit 6 of +$37 released returns to stage 0; +$48 run out gives stage 4.
uint32_t body_03_A773_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A773
  BLOCK(0xA773, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_A77C);
  // 03:A779
  BLOCK(0xA779, 9);
  STZ8(DP, 0x49);
  RTS(0x03A77B);
L_A77C:  // 03:A77C
  BLOCK(0xA77C, 7);
  DEC8(DP, 0x48);
  BNE(L_A784);
  // 03:A780
  BLOCK(0xA780, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x49);
L_A784:  // 03:A784
  BLOCK(0xA784, 6);
  RTS(0x03A784);
}

// Stage 4: bit 6 of +$37 released returns to stage 0.
uint32_t body_03_A785_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A785
  BLOCK(0xA785, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_A78D);
  // 03:A78B
  BLOCK(0xA78B, 3);
  STZ8(DP, 0x49);
L_A78D:  // 03:A78D
  BLOCK(0xA78D, 6);
  RTS(0x03A78D);
}

// Speed magnitude $B53F + Y with the facing's sign, countdown $B543 + Y/2, sound $30.
uint32_t body_03_A78E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A78E
  BLOCK(0xA78E, 18);
  REP(0x20);
  LDA16(ABSY, 0xB53F);
  STA16(DP, 0x34);
  BIT16(DP, 0x32);
  BVS(L_A79D);
  // 03:A799
  BLOCK(0xA799, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A79D:  // 03:A79D
  BLOCK(0xA79D, 33);
  STA16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x31);
  TYA8();
  LSR_A8();
  TAY8();
  LDA8(ABSY, 0xB543);
  STA8(DP, 0x4F);
  LDA8(IMM, 0x30);
  JSL_AT(0x03A7AD, 0x01802B);
  // 03:A7B1
  BLOCK(0xA7B1, 6);
  RTS(0x03A7B1);
}

// Y acceleration +$1E from $B547 by bit 0 of +$4C; leaves 8-bit registers.
uint32_t body_03_A7B2_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A7B2
  BLOCK(0xA7B2, 23);
  SEP(0x30);
  LDA8(DP, 0x4C);
  AND8(IMM, 0x01);
  TAX8();
  LDA8(ABSX, 0xB547);
  STA8(DP, 0x1E);
  RTS(0x03A7BE);
}

// Y-limit test of Y - $10 through $02:DF16: the carry, also kept in bit 0 of +$4C.
uint32_t body_03_A7BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A7BF
  BLOCK(0xA7BF, 27);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x4C);
  REP(0x20);
  CLC();
  LDA16(DP, 0x08);
  ADC16(IMM, 0xFFF0);
  JSL_AT(0x03A7CB, 0x02DF16);
  // 03:A7CF
  BLOCK(0xA7CF, 25);
  SEP(0x20);
  PHP();
  LDA8(IMM, 0x00);
  ROL_A8();
  TSB8(DP, 0x4C);
  PLP();
  RTS(0x03A7D8);
}

// Y-limit damage: 8 hit points at the first hit, again whenever the countdown +$4E
// reaches a multiple of $40; hit points run out mark the object finished.
uint32_t body_03_A7D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A7D9
  BLOCK(0xA7D9, 7);
  LDA8(DP, 0x4B);
  CMP8(IMM, 0x03);
  BNE(L_A7E0);
L_A7DF:  // 03:A7DF
  BLOCK(0xA7DF, 6);
  RTS(0x03A7DF);
L_A7E0:  // 03:A7E0
  BLOCK(0xA7E0, 5);
  LDA8(DP, 0x0B);
  BMI(L_A7DF);
  // 03:A7E4
  BLOCK(0xA7E4, 9);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x4C);
  BNE(L_A7F0);
  // 03:A7EA
  BLOCK(0xA7EA, 8);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x4E);
  BRA(L_A7FC);
L_A7F0:  // 03:A7F0
  BLOCK(0xA7F0, 5);
  LDA8(DP, 0x4E);
  BEQ(L_A7DF);
  // 03:A7F4
  BLOCK(0xA7F4, 12);
  DEC8(DP, 0x4E);
  LDA8(DP, 0x4E);
  AND8(IMM, 0x3F);
  BNE(L_A7DF);
L_A7FC:  // 03:A7FC
  BLOCK(0xA7FC, 9);
  LDA8(DP, 0x27);
  SEC();
  SBC8(IMM, 0x08);
  BEQ(L_A805);
  // 03:A803
  BLOCK(0xA803, 2);
  BPL(L_A816);
L_A805:  // 03:A805
  BLOCK(0xA805, 25);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x47);
  STA8(DP, 0x32);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x0B);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x1FE1);
  LDA8(IMM, 0x00);
L_A816:  // 03:A816
  BLOCK(0xA816, 19);
  STA8(DP, 0x27);
  LDA8(IMM, 0x20);
  TSB8(DP, 0x4C);
  STZ8(DP, 0x3F);
  JSR(0x03A81E, 0xA678, kRoutine03A678);
  // 03:A821
  BLOCK(0xA821, 6);
  RTS(0x03A821);
}
