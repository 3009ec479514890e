// Translated routines of $01:A000-$01:A7FF: the slot-10, slot-11 and slot-28 trees with the
// position lists and the slot claim of $1F64; the slot-12 tree with its hurt scans; the root,
// start, state dispatch, creep and cruise of the slot-13 tree.
#include "game/bank01_part04.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompPageCrossAnyIndexWidth>;

static const RecompRoutine *const kTableA03A[] = {&kRoutine01A046, &kRoutine01A100, &kRoutine01A150,
                                                  &kRoutine01A150, &kRoutine01A150, &kRoutine01A17C};
static const RecompRoutine *const kTableA105[] = {&kRoutine01A109, &kRoutine01A109};
static const RecompRoutine *const kTableA190[] = {&kRoutine01A19C, &kRoutine01A1D5, &kRoutine01A201,
                                                  &kRoutine01A201, &kRoutine01A201, &kRoutine01A206};
static const RecompRoutine *const kTableA248[] = {&kRoutine01A254, &kRoutine01A2CB, &kRoutine01A2E0,
                                                  &kRoutine01A2E0, &kRoutine01A2E0, &kRoutine01A30A};
static const RecompRoutine *const kTableA3D2[] = {&kRoutine01A3DE, &kRoutine01A452, &kRoutine01A594,
                                                  &kRoutine01A594, &kRoutine01A594, &kRoutine01A5A4};
static const RecompRoutine *const kTableA457[] = {&kRoutine01A461, &kRoutine01A4B3, &kRoutine01A4E6, &kRoutine01A520,
                                                  &kRoutine01A550};
static const uint16_t kTableA677[] = {0xA683, 0xA702, 0xA80E, 0xA80E, 0xA869, 0xA933};
static const uint16_t kTableA720[] = {0xA72E, 0xA7B1, 0xA878, 0xA899, 0xA8C1, 0xA8FA, 0xA915};

static uint32_t tail_01_A1D5(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_A5CF(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_A9CB(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_A5CF(CpuState *cpu, const RecompFrame &rf_) {
L_A5CF:  // 01:A5CF
  BLOCK(0xA5CF, 9);
  SEP(0x20);
  LDA8(ABSY, 0x0000);
  BEQ(L_A616_M1X0);
  // 01:A5D6
  BLOCK(0xA5D6, 8);
  LDA8(ABSY, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_A616_M1X0);
  // 01:A5DD
  BLOCK(0xA5DD, 6);
  LDA8(ABSY, 0x0030);
  BNE(L_A616_M1X0);
  // 01:A5E2
  BLOCK(0xA5E2, 52);
  LDA8(DP, 0x0A);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  REP(0x20);
  LDA16(ABSY, 0x0028);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E4A5);
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  LDA16(LONGX, 0x06E4A5);
  AND16(IMM, 0x00FF);
  BEQ(L_A616_M0X0);
  // 01:A606
  BLOCK(0xA606, 24);
  SEP(0x20);
  STA8(ABSY, 0x0033);
  LDA8(ABS, 0x0002);
  STA8(ABSY, 0x0030);
  LDA8(IMM, 0x06);
  STA8(ABSY, 0x0001);
  goto L_A616_M1X0;
L_A616_M0X0:  // 01:A616
  BLOCK(0xA616, 3);
  REP(0x20);
  goto L_A618;
L_A616_M1X0:  // 01:A616
  BLOCK(0xA616, 3);
  REP(0x20);
L_A618:  // 01:A618
  BLOCK(0xA618, 16);
  TYA16();
  CLC();
  ADC16(ABS, 0x0010);
  CMP16(ABS, 0x0014);
  BCS(L_A625);
  // 01:A622
  BLOCK(0xA622, 5);
  TAY16();
  BRA(L_A5CF);
L_A625:  // 01:A625
  BLOCK(0xA625, 9);
  SEP(0x30);
  RTS(0x01A627);
}

static uint32_t tail_01_A9CB(CpuState *cpu, const RecompFrame &rf_) {
  // 01:A9CB
  BLOCK(0xA9CB, 11);
  SEP(0x30);
  JSL_AT(0x01A9CD, 0x02D636);
  // 01:A9D1
  BLOCK(0xA9D1, 5);
  LDA8(DP, 0x0E);
  BNE(L_A9D9);
  // 01:A9D5
  BLOCK(0xA9D5, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
L_A9D9:  // 01:A9D9
  BLOCK(0xA9D9, 12);
  LDA8(DP, 0x0F);
  STA8(DP, 0x37);
  RTL(0x01A9DD);
}

// ---- Slot-10 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A035_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A035
  BLOCK(0xA035, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01A037, 0xA03A, kTableA03A);
}

// Start: the first object takes the player's facing and place and makes its twin; both get speeds, accelerations and
// animation $0C.
uint32_t body_01_A046_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A046
  BLOCK(0xA046, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(DP, 0x0B);
  BNE(L_A071);
  // 01:A05A
  BLOCK(0xA05A, 19);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x7F);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01A063, 0x018B99);
  // 01:A067
  BLOCK(0xA067, 15);
  LDA8(DP, 0x0A);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x01);
  JSR(0x01A06E, 0xA0C2, kRoutine01A0C2);
L_A071:  // 01:A071
  BLOCK(0xA071, 15);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01A077, 0x04B967);
  // 01:A07B
  BLOCK(0xA07B, 15);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x38);
  LDA8(IMM, 0xE0);
  JSL_AT(0x01A081, 0x018CA4);
  // 01:A085
  BLOCK(0xA085, 13);
  STA8(DP, 0x1F);
  LDA8(IMM, 0x10);
  JSL_AT(0x01A089, 0x018CB3);
  // 01:A08D
  BLOCK(0xA08D, 13);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x3F);
  JSL_AT(0x01A091, 0x01802B);
  // 01:A095
  BLOCK(0xA095, 14);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  JSL_AT(0x01A09A, 0x018CA4);
  // 01:A09E
  BLOCK(0xA09E, 15);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0000);
  JSL_AT(0x01A0A3, 0x018CB3);
  // 01:A0A7
  BLOCK(0xA0A7, 27);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xB9BC);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE0E4);
  STA16(DP, 0x31);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  BNE(L_A0BE);
  // 01:A0BA
  BLOCK(0xA0BA, 8);
  JSL_AT(0x01A0BA, 0x04BCA2);
L_A0BE:  // 01:A0BE
  BLOCK(0xA0BE, 4);
  JML(0x01A0BE, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// The twin: a record of type $0000 with sub-type A and the vertical flip, at the object's position; carry set when none
// is free.
uint32_t body_01_A0C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A0C2
  BLOCK(0xA0C2, 21);
  PHP();
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0001);
  JSL_AT(0x01A0CA, 0x02D8C4);
  // 01:A0CE
  BLOCK(0xA0CE, 2);
  BEQ(L_A0D3);
  // 01:A0D0
  BLOCK(0xA0D0, 12);
  PLP();
  SEC();
  RTS(0x01A0D2);
L_A0D3:  // 01:A0D3
  BLOCK(0xA0D3, 81);
  INC8(ABS, 0x0A0D);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0000);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  ORA8(IMM, 0x80);
  STA8(ABSX, 0x0011);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x000B);
  STZ8(ABSX, 0x0001);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  PLP();
  CLC();
  RTS(0x01A0FF);
}

// State 2: jump to the sub-state.
uint32_t body_01_A100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A100
  BLOCK(0xA100, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01A102, 0xA105, kTableA105);
}

// Move: accelerated motion with the vertical speed held at 0.75 pixel; leaves off screen.
uint32_t body_01_A109_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A109
  BLOCK(0xA109, 8);
  JSL_AT(0x01A109, 0x02D7C2);
  // 01:A10D
  BLOCK(0xA10D, 9);
  REP(0x20);
  BIT16(DP, 0x10);
  BMI(L_A11E);
  // 01:A113
  BLOCK(0xA113, 9);
  LDA16(IMM, 0xFF40);
  CMP16(DP, 0x1C);
  BMI(L_A127);
  // 01:A11A
  BLOCK(0xA11A, 7);
  STA16(DP, 0x1C);
  BRA(L_A127);
L_A11E:  // 01:A11E
  BLOCK(0xA11E, 9);
  LDA16(IMM, 0x00C0);
  CMP16(DP, 0x1C);
  BPL(L_A127);
  // 01:A125
  BLOCK(0xA125, 4);
  STA16(DP, 0x1C);
L_A127:  // 01:A127
  BLOCK(0xA127, 6);
  LDA16(DP, 0x1A);
  BNE(L_A131_M0X1);
  // 01:A12B
  BLOCK(0xA12B, 16);
  SEP(0x20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  SEP(0x20);
  goto L_A133;
L_A131_M0X1:  // 01:A131
  BLOCK(0xA131, 3);
  SEP(0x20);
L_A133:  // 01:A133
  BLOCK(0xA133, 5);
  LDA8(DP, 0x0E);
  BNE(L_A13C);
  // 01:A137
  BLOCK(0xA137, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A13B);
L_A13C:  // 01:A13C
  BLOCK(0xA13C, 8);
  JSL_AT(0x01A13C, 0x04B94A);
  // 01:A140
  BLOCK(0xA140, 4);
  JML(0x01A140, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Hit: state $0A and the standard effect; three type-$37 records while $0A82 - 10 is negative.
uint32_t body_01_A150_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A150
  BLOCK(0xA150, 13);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JSL_AT(0x01A154, 0x04D6E0);
  // 01:A158
  BLOCK(0xA158, 8);
  LDA8(ABS, 0x0A82);
  CMP8(IMM, 0x0A);
  BPL(L_A17B);
  // 01:A15F
  BLOCK(0xA15F, 25);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x11);
  AND8(IMM, 0xC0);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x01);
  JSL_AT(0x01A16D, 0x02D9A8);
  // 01:A171
  BLOCK(0xA171, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x01A173, 0x02D9A8);
  // 01:A177
  BLOCK(0xA177, 8);
  JSL_AT(0x01A177, 0x02D9A8);
L_A17B:  // 01:A17B
  BLOCK(0xA17B, 6);
  RTL(0x01A17B);
}

// Remove: sound $39, $0A0D down, record deleted.
uint32_t body_01_A17C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A17C
  BLOCK(0xA17C, 10);
  LDA8(IMM, 0x39);
  JSL_AT(0x01A17E, 0x01802B);
  // 01:A182
  BLOCK(0xA182, 13);
  STZ8(DP, 0x0B);
  DEC8(ABS, 0x0A0D);
  JML(0x01A187, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Slot-11 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A18B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A18B
  BLOCK(0xA18B, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01A18D, 0xA190, kTableA190);
}

// Start: facing from the player, sound $43, animation $0D entry $0A; the first active frame at once.
uint32_t body_01_A19C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A19C
  BLOCK(0xA19C, 70);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  INC8(DP, 0x30);
  INC8(ABS, 0x1F35);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  STZ8(DP, 0x3D);
  STZ8(DP, 0x37);
  REP(0x20);
  LDA16(IMM, 0xE2DC);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x43);
  JSL_AT(0x01A1C7, 0x01802B);
  // 01:A1CB
  BLOCK(0xA1CB, 15);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x16);
  LDA8(IMM, 0x0A);
  JSL_AT(0x01A1D1, 0x04B967);
  return tail_01_A1D5(cpu, rf_);
}

static uint32_t tail_01_A1D5(CpuState *cpu, const RecompFrame &rf_) {
  // 01:A1D5
  BLOCK(0xA1D5, 21);
  LDA8(ABS, 0x09E9);
  EOR8(DP, 0x11);
  AND8(IMM, 0x40);
  EOR8(DP, 0x11);
  STA8(DP, 0x11);
  JSR_AT(0x01A1E0, 0x8C24);
  // 01:A1E3
  BLOCK(0xA1E3, 2);
  BCS(L_A1FC);
  // 01:A1E5
  BLOCK(0xA1E5, 12);
  INC8(DP, 0x37);
  LDA8(DP, 0x37);
  CMP8(IMM, 0x3C);
  BCS(L_A1FC);
  // 01:A1ED
  BLOCK(0xA1ED, 4);
  AND8(IMM, 0x07);
  BNE(L_A1F4);
  // 01:A1F1
  BLOCK(0xA1F1, 6);
  JSR(0x01A1F1, 0xA210, kRoutine01A210);
L_A1F4:  // 01:A1F4
  BLOCK(0xA1F4, 8);
  JSL_AT(0x01A1F4, 0x04B94A);
  // 01:A1F8
  BLOCK(0xA1F8, 4);
  JML(0x01A1F8, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_A1FC:  // 01:A1FC
  BLOCK(0xA1FC, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A200);
}

// Active: follows the player's facing and place; a child every eighth of 60 frames.
uint32_t body_01_A1D5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_A1D5(cpu, rf_);
}

// States 4, 6, 8: state $0A.
uint32_t body_01_A201_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A201
  BLOCK(0xA201, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A205);
}

// End: $0A0D and $1F35 down, record deleted.
uint32_t body_01_A206_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A206
  BLOCK(0xA206, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x1F35);
  JML(0x01A20C, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// One child of type $1C with the next sub-type of eight, at the object's position.
uint32_t body_01_A210_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A210
  BLOCK(0xA210, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01A215, 0x02D8C4);
  // 01:A219
  BLOCK(0xA219, 2);
  BNE(L_A241_M1X0);
  // 01:A21B
  BLOCK(0xA21B, 69);
  LDA8(IMM, 0x1C);
  STA8(ABSX, 0x000A);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x0001);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x3D);
  STA8(ABSX, 0x000B);
  INC_A8();
  AND8(IMM, 0x07);
  STA8(DP, 0x3D);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  PLP();
  goto L_A242;
L_A241_M1X0:  // 01:A241
  BLOCK(0xA241, 4);
  PLP();
L_A242:  // 01:A242
  BLOCK(0xA242, 6);
  RTS(0x01A242);
}

// ---- Slot-28 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A243_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A243
  BLOCK(0xA243, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01A245, 0xA248, kTableA248);
}

// Start: direction from the sub-type and facing, speeds x8, a slot of $1F64 and its position list, two followers.
uint32_t body_01_A254_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A254
  BLOCK(0xA254, 32);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(DP, 0x0B);
  BMI(L_A277);
  // 01:A268
  BLOCK(0xA268, 11);
  TAX8();
  LDA8(ABSX, 0xB9C8);
  BIT8(DP, 0x11);
  BVS(L_A27D);
  // 01:A270
  BLOCK(0xA270, 9);
  CLC();
  ADC8(IMM, 0x10);
  AND8(IMM, 0x1F);
  BRA(L_A27D);
L_A277:  // 01:A277
  BLOCK(0xA277, 8);
  AND8(IMM, 0x7F);
  TAX8();
  LDA8(ABSX, 0xB9D0);
L_A27D:  // 01:A27D
  BLOCK(0xA27D, 73);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  STA16(DP, 0x1C);
  LDA16(IMM, 0xB9C4);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE2DC);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x16);
  LDA8(IMM, 0x03);
  JSL_AT(0x01A2A6, 0x04B967);
  // 01:A2AA
  BLOCK(0xA2AA, 6);
  JSR(0x01A2AA, 0xA331, kRoutine01A331);
  // 01:A2AD
  BLOCK(0xA2AD, 37);
  STA8(DP, 0x38);
  STZ8(DP, 0x3D);
  STZ8(DP, 0x3E);
  REP(0x20);
  TYA16();
  AND16(IMM, 0x00FF);
  XBA();
  LSR_A16();
  CLC();
  ADC16(IMM, 0xB800);
  STA16(DP, 0x39);
  JSR(0x01A2C1, 0xA3B7, kRoutine01A3B7);
  // 01:A2C4
  BLOCK(0xA2C4, 6);
  JSR(0x01A2C4, 0xA386, kRoutine01A386);
  // 01:A2C7
  BLOCK(0xA2C7, 4);
  JML(0x01A2C7, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Flight: moves while on screen, else state $0A; appends its position.
uint32_t body_01_A2CB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A2CB
  BLOCK(0xA2CB, 5);
  LDA8(DP, 0x0E);
  BNE(L_A2D5);
  // 01:A2CF
  BLOCK(0xA2CF, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  BRA(L_A2D9);
L_A2D5:  // 01:A2D5
  BLOCK(0xA2D5, 8);
  JSL_AT(0x01A2D5, 0x02D78E);
L_A2D9:  // 01:A2D9
  BLOCK(0xA2D9, 6);
  JSR(0x01A2D9, 0xA34B, kRoutine01A34B);
  // 01:A2DC
  BLOCK(0xA2DC, 4);
  JML(0x01A2DC, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// States 4, 6, 8: animation entry 6 once, then state $0A at its marked frame; end entries appended.
uint32_t body_01_A2E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A2E0
  BLOCK(0xA2E0, 5);
  LDA8(DP, 0x02);
  BNE(L_A2F5);
  // 01:A2E4
  BLOCK(0xA2E4, 15);
  LDA8(IMM, 0x01);
  STA8(DP, 0x02);
  LDA8(IMM, 0x06);
  JSL_AT(0x01A2EA, 0x04B967);
  // 01:A2EE
  BLOCK(0xA2EE, 6);
  JSR(0x01A2EE, 0xA369, kRoutine01A369);
  // 01:A2F1
  BLOCK(0xA2F1, 4);
  JML(0x01A2F1, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_A2F5:  // 01:A2F5
  BLOCK(0xA2F5, 8);
  JSL_AT(0x01A2F5, 0x04B94A);
  // 01:A2F9
  BLOCK(0xA2F9, 5);
  LDA8(DP, 0x0F);
  BPL(L_A303);
  // 01:A2FD
  BLOCK(0xA2FD, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_A303:  // 01:A303
  BLOCK(0xA303, 6);
  JSR(0x01A303, 0xA369, kRoutine01A369);
  // 01:A306
  BLOCK(0xA306, 4);
  JML(0x01A306, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Leaving: seven end entries, the slot of $1F64 released, then the record deleted.
uint32_t body_01_A30A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A30A
  BLOCK(0xA30A, 5);
  LDA8(DP, 0x02);
  BNE(L_A319);
  // 01:A30E
  BLOCK(0xA30E, 21);
  LDA8(IMM, 0x01);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x08);
  STA8(DP, 0x37);
  RTL(0x01A318);
L_A319:  // 01:A319
  BLOCK(0xA319, 4);
  CMP8(IMM, 0x02);
  BNE(L_A321);
  // 01:A31D
  BLOCK(0xA31D, 4);
  JML(0x01A31D, 0x02D933, recomp_routine_at(cpu, 0x02D933));
L_A321:  // 01:A321
  BLOCK(0xA321, 7);
  DEC8(DP, 0x37);
  BEQ(L_A329);
  // 01:A325
  BLOCK(0xA325, 6);
  JSR(0x01A325, 0xA369, kRoutine01A369);
  // 01:A328
  BLOCK(0xA328, 6);
  RTL(0x01A328);
L_A329:  // 01:A329
  BLOCK(0xA329, 20);
  INC8(DP, 0x02);
  LDA8(DP, 0x38);
  TRB8(ABS, 0x1F64);
  RTL(0x01A330);
}

// ---- Position-list routines ---------------------------------------------------------------------

// Claims the lowest clear bit of $1F64: its mask in A, its number in Y (8 when none).
uint32_t body_01_A331_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A331
  BLOCK(0xA331, 12);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0000);
  LDY8(IMM, 0x00);
  LDA8(ABS, 0x1F64);
L_A33B:  // 01:A33B
  BLOCK(0xA33B, 4);
  LSR_A8();
  BCC(L_A344);
  // 01:A33E
  BLOCK(0xA33E, 11);
  ASL8(ABS, 0x0000);
  INY8();
  BRA(L_A33B);
L_A344:  // 01:A344
  BLOCK(0xA344, 16);
  LDA8(ABS, 0x0000);
  TSB8(ABS, 0x1F64);
  RTS(0x01A34A);
}

// Appends the object's position to its list in bank $7F.
uint32_t body_01_A34B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A34B
  BLOCK(0xA34B, 65);
  REP(0x20);
  PEA(0x067F);
  PLB();
  LDY8(DP, 0x3D);
  LDA16(DP, 0x05);
  STA16(DPINDY, 0x39);
  INY8();
  INY8();
  LDA16(DP, 0x08);
  STA16(DPINDY, 0x39);
  PLB();
  SEP(0x20);
  TYA8();
  CLC();
  ADC8(IMM, 0x02);
  AND8(IMM, 0x7F);
  STA8(DP, 0x3D);
  RTS(0x01A368);
}

// Appends an end entry of two $FFFF words to the list.
uint32_t body_01_A369_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A369
  BLOCK(0xA369, 60);
  REP(0x20);
  PEA(0x067F);
  PLB();
  LDY8(DP, 0x3D);
  LDA16(IMM, 0xFFFF);
  STA16(DPINDY, 0x39);
  INY8();
  INY8();
  STA16(DPINDY, 0x39);
  PLB();
  SEP(0x20);
  TYA8();
  CLC();
  ADC8(IMM, 0x02);
  AND8(IMM, 0x7F);
  STA8(DP, 0x3D);
  RTS(0x01A385);
}

// Two followers of type $0F in the small object list, linked to the object and its list.
uint32_t body_01_A386_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A386
  BLOCK(0xA386, 6);
  REP(0x10);
  LDY16(IMM, 0x0001);
L_A38B:  // 01:A38B
  BLOCK(0xA38B, 8);
  JSL_AT(0x01A38B, 0x02D859);
  // 01:A38F
  BLOCK(0xA38F, 2);
  BNE(L_A3B4);
  // 01:A391
  BLOCK(0xA391, 57);
  LDA8(IMM, 0x0F);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  TYA8();
  STA8(ABSX, 0x000B);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x39);
  STA16(ABSX, 0x001A);
  SEP(0x20);
  DEY16();
  BPL(L_A38B);
L_A3B4:  // 01:A3B4
  BLOCK(0xA3B4, 9);
  SEP(0x10);
  RTS(0x01A3B6);
}

// Fills a fresh list with $7F00.
uint32_t body_01_A3B7_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A3B7
  BLOCK(0xA3B7, 18);
  REP(0x30);
  PEA(0x067F);
  PLB();
  LDY16(IMM, 0x007E);
  LDA16(IMM, 0x7F00);
L_A3C3:  // 01:A3C3
  BLOCK(0xA3C3, 13);
  STA16(DPINDY, 0x39);
  DEY16();
  DEY16();
  BPL(L_A3C3);
  // 01:A3C9
  BLOCK(0xA3C9, 13);
  PLB();
  SEP(0x30);
  RTS(0x01A3CC);
}

// ---- Slot-12 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A3CD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A3CD
  BLOCK(0xA3CD, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01A3CF, 0xA3D2, kTableA3D2);
}

// Set-up: placed at the player, speeds and the arrival point by its facing, animation $0F.
uint32_t body_01_A3DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A3DE
  BLOCK(0xA3DE, 51);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x08);
  TRB8(ABS, 0x1FFF);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01A3FE, 0x018B99);
  // 01:A402
  BLOCK(0xA402, 19);
  STZ8(DP, 0x39);
  STZ8(DP, 0x29);
  STZ8(DP, 0x2A);
  LDA8(IMM, 0xE0);
  JSL_AT(0x01A40A, 0x018CA4);
  // 01:A40E
  BLOCK(0xA40E, 20);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  JSL_AT(0x01A417, 0x018CA4);
  // 01:A41B
  BLOCK(0xA41B, 19);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xFF00);
  JSL_AT(0x01A422, 0x018CA4);
  // 01:A426
  BLOCK(0xA426, 15);
  STA16(DP, 0x3C);
  LDA16(IMM, 0xFFC0);
  JSL_AT(0x01A42B, 0x018CA4);
  // 01:A42F
  BLOCK(0xA42F, 42);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x37);
  LDA16(IMM, 0xB9E0);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE31D);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x0F);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01A446, 0x04B967);
  // 01:A44A
  BLOCK(0xA44A, 8);
  JSL_AT(0x01A44A, 0x04BCA2);
  // 01:A44E
  BLOCK(0xA44E, 4);
  JML(0x01A44E, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State 2: jump to the sub-state.
uint32_t body_01_A452_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A452
  BLOCK(0xA452, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01A454, 0xA457, kTableA457);
}

// Fly out: speed floor by the facing; at the arrival point sub-state 2, entry 1 and sound $38.
uint32_t body_01_A461_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A461
  BLOCK(0xA461, 8);
  JSL_AT(0x01A461, 0x04B94A);
  // 01:A465
  BLOCK(0xA465, 8);
  JSL_AT(0x01A465, 0x04BCA2);
  // 01:A469
  BLOCK(0xA469, 8);
  JSL_AT(0x01A469, 0x02D7C2);
  // 01:A46D
  BLOCK(0xA46D, 9);
  REP(0x20);
  BIT16(DP, 0x10);
  BVS(L_A47C);
  // 01:A473
  BLOCK(0xA473, 12);
  LDA16(DP, 0x3C);
  SEC();
  SBC16(DP, 0x1A);
  BPL(L_A487);
  // 01:A47A
  BLOCK(0xA47A, 3);
  BRA(L_A483);
L_A47C:  // 01:A47C
  BLOCK(0xA47C, 12);
  LDA16(DP, 0x3C);
  SEC();
  SBC16(DP, 0x1A);
  BMI(L_A487);
L_A483:  // 01:A483
  BLOCK(0xA483, 8);
  LDA16(DP, 0x3C);
  STA16(DP, 0x1A);
L_A487:  // 01:A487
  BLOCK(0xA487, 15);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x37);
  ADC16(IMM, 0x0002);
  BMI(L_A4AC);
  // 01:A491
  BLOCK(0xA491, 5);
  CMP16(IMM, 0x0004);
  BNE(L_A4AC);
  // 01:A496
  BLOCK(0xA496, 25);
  INC16(DP, 0x02);
  INC16(DP, 0x02);
  LDA16(IMM, 0x0001);
  JSL_AT(0x01A49D, 0x04B967);
  // 01:A4A1
  BLOCK(0xA4A1, 8);
  JSL_AT(0x01A4A1, 0x04BCA2);
  // 01:A4A5
  BLOCK(0xA4A5, 11);
  LDA16(IMM, 0x0038);
  JSL_AT(0x01A4A8, 0x01802B);
L_A4AC:  // 01:A4AC
  BLOCK(0xA4AC, 4);
  JML(0x01A4AC, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// First animation: at its last tick sub-state 4 for 180 frames with entry 2.
uint32_t body_01_A4B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A4B3
  BLOCK(0xA4B3, 5);
  LDA8(DP, 0x0F);
  BPL(L_A4DA);
  // 01:A4B7
  BLOCK(0xA4B7, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BNE(L_A4DA);
  // 01:A4BD
  BLOCK(0xA4BD, 28);
  STZ8(DP, 0x30);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x02);
  JSL_AT(0x01A4C9, 0x04B967);
  // 01:A4CD
  BLOCK(0xA4CD, 8);
  JSL_AT(0x01A4CD, 0x04BCA2);
  // 01:A4D1
  BLOCK(0xA4D1, 13);
  REP(0x20);
  LDA16(IMM, 0xB9E5);
  STA16(DP, 0x20);
  BRA(L_A4E2_M0X1);
L_A4DA:  // 01:A4DA
  BLOCK(0xA4DA, 8);
  JSL_AT(0x01A4DA, 0x04B94A);
  // 01:A4DE
  BLOCK(0xA4DE, 8);
  JSL_AT(0x01A4DE, 0x04BCA2);
  goto L_A4E2_M1X1;
L_A4E2_M0X1:  // 01:A4E2
  BLOCK(0xA4E2, 4);
  JML(0x01A4E2, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_A4E2_M1X1:  // 01:A4E2
  BLOCK(0xA4E2, 4);
  JML(0x01A4E2, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// The effect: main-list records into state 6 and flagged small records converted, until off screen or 180 frames.
uint32_t body_01_A4E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A4E6
  BLOCK(0xA4E6, 5);
  LDA8(DP, 0x0E);
  BEQ(L_A506);
  // 01:A4EA
  BLOCK(0xA4EA, 7);
  DEC8(DP, 0x3A);
  BEQ(L_A506);
  // 01:A4EE
  BLOCK(0xA4EE, 12);
  LDA8(IMM, 0x3C);
  STA8(ABS, 0x0002);
  JSR(0x01A4F3, 0xA5AB, kRoutine01A5AB);
  // 01:A4F6
  BLOCK(0xA4F6, 6);
  JSR(0x01A4F6, 0xA5BE, kRoutine01A5BE);
  // 01:A4F9
  BLOCK(0xA4F9, 6);
  JSR(0x01A4F9, 0xA628, kRoutine01A628);
  // 01:A4FC
  BLOCK(0xA4FC, 8);
  JSL_AT(0x01A4FC, 0x04B94A);
  // 01:A500
  BLOCK(0xA500, 8);
  JSL_AT(0x01A500, 0x04BCA2);
  // 01:A504
  BLOCK(0xA504, 3);
  BRA(L_A51C);
L_A506:  // 01:A506
  BLOCK(0xA506, 25);
  INC8(DP, 0x30);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x39);
  JSL_AT(0x01A50E, 0x01802B);
  // 01:A512
  BLOCK(0xA512, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x01A514, 0x04B967);
  // 01:A518
  BLOCK(0xA518, 8);
  JSL_AT(0x01A518, 0x04BCA2);
L_A51C:  // 01:A51C
  BLOCK(0xA51C, 4);
  JML(0x01A51C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Second animation: at its last tick sub-state 8, entry 0 and the aim at the player.
uint32_t body_01_A520_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A520
  BLOCK(0xA520, 5);
  LDA8(DP, 0x0F);
  BPL(L_A544);
  // 01:A524
  BLOCK(0xA524, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BNE(L_A544);
  // 01:A52A
  BLOCK(0xA52A, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL_AT(0x01A530, 0x04B967);
  // 01:A534
  BLOCK(0xA534, 8);
  JSL_AT(0x01A534, 0x04BCA2);
  // 01:A538
  BLOCK(0xA538, 6);
  JSR(0x01A538, 0xA578, kRoutine01A578);
  // 01:A53B
  BLOCK(0xA53B, 13);
  REP(0x20);
  LDA16(IMM, 0xB9E0);
  STA16(DP, 0x20);
  BRA(L_A54C_M0X1);
L_A544:  // 01:A544
  BLOCK(0xA544, 8);
  JSL_AT(0x01A544, 0x04B94A);
  // 01:A548
  BLOCK(0xA548, 8);
  JSL_AT(0x01A548, 0x04BCA2);
  goto L_A54C_M1X1;
L_A54C_M0X1:  // 01:A54C
  BLOCK(0xA54C, 4);
  JML(0x01A54C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_A54C_M1X1:  // 01:A54C
  BLOCK(0xA54C, 4);
  JML(0x01A54C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Home in: state $0A on touching the player; re-aims every fourth frame.
uint32_t body_01_A550_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A550
  BLOCK(0xA550, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01A555, 0x04CC5C);
  // 01:A559
  BLOCK(0xA559, 2);
  BCC(L_A562_D);
  // 01:A55B
  BLOCK(0xA55B, 14);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A561);
L_A562_D:  // 01:A562
  BLOCK(0xA562, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_A56C_D);
  // 01:A569
  BLOCK(0xA569, 6);
  JSR(0x01A569, 0xA578, kRoutine01A578);
L_A56C_D:  // 01:A56C
  BLOCK(0xA56C, 8);
  JSL_AT(0x01A56C, 0x02D78E);
  // 01:A570
  BLOCK(0xA570, 8);
  JSL_AT(0x01A570, 0x04B94A);
  // 01:A574
  BLOCK(0xA574, 8);
  JSL_AT(0x01A574, 0x04BCA2);
  // 01:A578
  BLOCK(0xA578, 4);
  JML(0x01A578, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Aim at the player: speeds of the direction, doubled.
uint32_t body_01_A578_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A578
  BLOCK(0xA578, 14);
  PHP();
  SEP(0x30);
  JSL_AT(0x01A57B, 0x04D308);
  // 01:A57F
  BLOCK(0xA57F, 43);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  STA16(DP, 0x1C);
  PLP();
  RTS(0x01A593);
}

// States 4, 6, 8: back to state 2, run at once.
uint32_t body_01_A594_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A594
  BLOCK(0xA594, 11);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JMP(0x01A59A, 0xA452, kRoutine01A452);
}

// Delete: $0A0D down, record deleted.
uint32_t body_01_A5A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A5A4
  BLOCK(0xA5A4, 10);
  DEC8(ABS, 0x0A0D);
  JML(0x01A5A7, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Hurt scan of the first part of the main object list.
uint32_t body_01_A5AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A5AB
  BLOCK(0xA5AB, 25);
  REP(0x30);
  LDA16(IMM, 0x0040);
  STA16(ABS, 0x0010);
  LDA16(IMM, 0x10D8);
  STA16(ABS, 0x0014);
  LDY16(IMM, 0x0D18);
  return tail_01_A5CF(cpu, rf_);
}

// Hurt scan of the third part of the main object list, then the shared loop.
uint32_t body_01_A5BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A5BE
  BLOCK(0xA5BE, 22);
  REP(0x30);
  LDA16(IMM, 0x0040);
  STA16(ABS, 0x0010);
  LDA16(IMM, 0x1518);
  STA16(ABS, 0x0014);
  LDY16(IMM, 0x1318);
  return tail_01_A5CF(cpu, rf_);
}

// Converts flagged records of the small object list to type 7 owned by this type.
uint32_t body_01_A628_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A628
  BLOCK(0xA628, 6);
  REP(0x30);
  LDY16(IMM, 0x1818);
L_A62D:  // 01:A62D
  BLOCK(0xA62D, 9);
  SEP(0x20);
  LDA8(ABSY, 0x0000);
  BEQ(L_A660);
  // 01:A634
  BLOCK(0xA634, 4);
  AND8(IMM, 0x40);
  BEQ(L_A660);
  // 01:A638
  BLOCK(0xA638, 6);
  LDA8(ABSY, 0x0001);
  BEQ(L_A660);
  // 01:A63D
  BLOCK(0xA63D, 52);
  LDA8(ABSY, 0x0000);
  AND8(IMM, 0x3F);
  STA8(ABSY, 0x0000);
  LDA8(ABSY, 0x000A);
  STA8(ABSY, 0x0010);
  LDA8(IMM, 0x07);
  STA8(ABSY, 0x000A);
  LDA8(DP, 0x0A);
  STA8(ABSY, 0x000B);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0001);
  STA8(ABSY, 0x0002);
  STA8(ABSY, 0x0003);
L_A660:  // 01:A660
  BLOCK(0xA660, 15);
  REP(0x20);
  TYA16();
  CLC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x1D18);
  BCS(L_A66F);
  // 01:A66C
  BLOCK(0xA66C, 5);
  TAY16();
  BRA(L_A62D);
L_A66F:  // 01:A66F
  BLOCK(0xA66F, 9);
  SEP(0x30);
  RTS(0x01A671);
}

// ---- Slot-13 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A672_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A672
  BLOCK(0xA672, 9);
  LDX8(DP, 0x01);
  JMP_TABLE_AT(0x01A674, 0xA677, kTableA677);
}

// Start: placed at the player, creeping speed by its facing, graphics claim of $1F64.
uint32_t body_01_A683_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A683
  BLOCK(0xA683, 45);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x04);
  STA8(DP, 0x30);
  STZ8(DP, 0x12);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x38);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01A6A0, 0x018B99);
  // 01:A6A4
  BLOCK(0xA6A4, 10);
  LDA8(IMM, 0xF0);
  JSL_AT(0x01A6A6, 0x018CA4);
  // 01:A6AA
  BLOCK(0xA6AA, 26);
  STA8(DP, 0x1F);
  STZ8(DP, 0x39);
  STZ8(DP, 0x3B);
  STZ8(DP, 0x29);
  STZ8(DP, 0x2A);
  STZ8(DP, 0x1E);
  JSL_AT(0x01A6B6, 0x04BE4F);
  // 01:A6BA
  BLOCK(0xA6BA, 4);
  CMP8(IMM, 0x0D);
  BEQ(L_A6C2);
  // 01:A6BE
  BLOCK(0xA6BE, 4);
  CMP8(IMM, 0x0E);
  BNE(L_A6C6);
L_A6C2:  // 01:A6C2
  BLOCK(0xA6C2, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x39);
L_A6C6:  // 01:A6C6
  BLOCK(0xA6C6, 14);
  REP(0x20);
  LDA16(IMM, 0xFFF0);
  JSL_AT(0x01A6CB, 0x018CA4);
  // 01:A6CF
  BLOCK(0xA6CF, 43);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB9EA);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE485);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x10);
  STA8(DP, 0x16);
  LDA8(DP, 0x39);
  ASL_A8();
  JSL_AT(0x01A6E6, 0x04B967);
  // 01:A6EA
  BLOCK(0xA6EA, 6);
  LDA8(ABS, 0x1F64);
  BNE(L_A6FC);
  // 01:A6EF
  BLOCK(0xA6EF, 19);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F64);
  STA8(DP, 0x38);
  LDY8(IMM, 0x66);
  JSL_AT(0x01A6F8, 0x00872F);
L_A6FC:  // 01:A6FC
  BLOCK(0xA6FC, 3);
  return tail_01_A9CB(cpu, rf_);
}

// State 2: graphics descriptors while +$38 counts, timer +$30, then the sub-state.
uint32_t body_01_A702_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A702
  BLOCK(0xA702, 5);
  LDA8(DP, 0x38);
  BMI(L_A715);
  // 01:A706
  BLOCK(0xA706, 16);
  ASL_A8();
  CLC();
  ADC8(IMM, 0x62);
  TAY8();
  JSL_AT(0x01A70B, 0x00872F);
  // 01:A70F
  BLOCK(0xA70F, 7);
  DEC8(DP, 0x38);
  BPL(L_A715);
  // 01:A713
  BLOCK(0xA713, 3);
  STZ8(DP, 0x30);
L_A715:  // 01:A715
  BLOCK(0xA715, 5);
  LDA8(DP, 0x30);
  BEQ(L_A71B);
  // 01:A719
  BLOCK(0xA719, 5);
  DEC8(DP, 0x30);
L_A71B:  // 01:A71B
  BLOCK(0xA71B, 9);
  LDX8(DP, 0x02);
  JMP_TABLE_AT(0x01A71D, 0xA720, kTableA720);
}

// Creep: on a wall or high attribute sub-state $0C; at the marked frame sub-state 2 with the cruise speeds of +$39.
uint32_t body_01_A72E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A72E
  BLOCK(0xA72E, 8);
  JSL_AT(0x01A72E, 0x04BE4F);
  // 01:A732
  BLOCK(0xA732, 4);
  CMP8(IMM, 0x33);
  BCS(L_A790);
  // 01:A736
  BLOCK(0xA736, 8);
  JSL_AT(0x01A736, 0x02D7F3);
  // 01:A73A
  BLOCK(0xA73A, 8);
  JSL_AT(0x01A73A, 0x04C0F7);
  // 01:A73E
  BLOCK(0xA73E, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BNE(L_A790);
  // 01:A744
  BLOCK(0xA744, 8);
  JSL_AT(0x01A744, 0x04B94A);
  // 01:A748
  BLOCK(0xA748, 6);
  JSR_AT(0x01A748, 0xA9DE);
  // 01:A74B
  BLOCK(0xA74B, 5);
  LDA8(DP, 0x0F);
  BMI(L_A752);
  // 01:A74F
  BLOCK(0xA74F, 3);
  return tail_01_A9CB(cpu, rf_);
L_A752:  // 01:A752
  BLOCK(0xA752, 29);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x3A);
  LDX8(DP, 0x39);
  LDA8(LONGX, 0x06BA1C);
  JSL_AT(0x01A75E, 0x018CA4);
  // 01:A762
  BLOCK(0xA762, 16);
  STA8(DP, 0x1F);
  LDA8(LONGX, 0x06BA24);
  JSL_AT(0x01A768, 0x04B967);
  // 01:A76C
  BLOCK(0xA76C, 32);
  REP(0x30);
  LDA16(DP, 0x39);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(DP, 0x3E);
  TAX16();
  LDA16(LONGX, 0x06BA26);
  JSL_AT(0x01A77B, 0x018CA4);
  // 01:A77F
  BLOCK(0xA77F, 28);
  STA16(DP, 0x3C);
  LDA16(DP, 0x3E);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(DP, 0x3E);
  ADC16(IMM, 0xB9F4);
  STA16(DP, 0x20);
  return tail_01_A9CB(cpu, rf_);
L_A790:  // 01:A790
  BLOCK(0xA790, 25);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  LDA8(IMM, 0x78);
  STA8(DP, 0x3A);
  LDA8(DP, 0x39);
  CLC();
  ADC8(IMM, 0x12);
  JSL_AT(0x01A79D, 0x04B967);
  // 01:A7A1
  BLOCK(0xA7A1, 14);
  REP(0x20);
  LDA16(IMM, 0xFE00);
  JSL_AT(0x01A7A6, 0x018CA4);
  // 01:A7AA
  BLOCK(0xA7AA, 11);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  return tail_01_A9CB(cpu, rf_);
}

// Cruise: small objects every eighth frame, a pixel up or down by $0A0F, the speed floor; a wall leads to the rebound.
uint32_t body_01_A7B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A7B1
  BLOCK(0xA7B1, 5);
  LDA8(DP, 0x39);
  BEQ(L_A7BF);
  // 01:A7B5
  BLOCK(0xA7B5, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x07);
  BNE(L_A7BF);
  // 01:A7BC
  BLOCK(0xA7BC, 6);
  JSR_AT(0x01A7BC, 0xA962);
L_A7BF:  // 01:A7BF
  BLOCK(0xA7BF, 12);
  LDA8(DP, 0x3A);
  INC_A8();
  STA8(DP, 0x3A);
  CMP8(IMM, 0x08);
  BNE(L_A7DD);
  // 01:A7C8
  BLOCK(0xA7C8, 11);
  STZ8(DP, 0x3A);
  LDA8(ABS, 0x0A0F);
  BIT8(IMM, 0x08);
  BEQ(L_A7D5);
  // 01:A7D1
  BLOCK(0xA7D1, 8);
  INC8(DP, 0x1D);
  BRA(L_A7DF);
L_A7D5:  // 01:A7D5
  BLOCK(0xA7D5, 4);
  BIT8(IMM, 0x04);
  BEQ(L_A7DD);
  // 01:A7D9
  BLOCK(0xA7D9, 8);
  DEC8(DP, 0x1D);
  BRA(L_A7DF);
L_A7DD:  // 01:A7DD
  BLOCK(0xA7DD, 3);
  STZ8(DP, 0x1D);
L_A7DF:  // 01:A7DF
  BLOCK(0xA7DF, 8);
  JSL_AT(0x01A7DF, 0x04B94A);
  // 01:A7E3
  BLOCK(0xA7E3, 8);
  JSL_AT(0x01A7E3, 0x02D7C2);
  // 01:A7E7
  BLOCK(0xA7E7, 9);
  REP(0x20);
  BIT16(DP, 0x10);
  BVC(L_A7F5);
  // 01:A7ED
  BLOCK(0xA7ED, 10);
  LDA16(DP, 0x3C);
  CMP16(DP, 0x1A);
  BPL(L_A7FF);
  // 01:A7F3
  BLOCK(0xA7F3, 3);
  BRA(L_A7FB);
L_A7F5:  // 01:A7F5
  BLOCK(0xA7F5, 10);
  LDA16(DP, 0x3C);
  CMP16(DP, 0x1A);
  BMI(L_A7FF);
L_A7FB:  // 01:A7FB
  BLOCK(0xA7FB, 8);
  LDA16(DP, 0x3C);
  STA16(DP, 0x1A);
L_A7FF:  // 01:A7FF
  BLOCK(0xA7FF, 11);
  SEP(0x20);
  JSL_AT(0x01A801, 0x04C0F7);
  // 01:A805
  BLOCK(0xA805, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BNE_TAIL(0x01A809, 0xA812, recomp_routine_at(cpu, 0x01A812));
  // 01:A80B
  BLOCK(0xA80B, 3);
  return tail_01_A9CB(cpu, rf_);
}
