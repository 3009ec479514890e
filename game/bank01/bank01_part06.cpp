// Translated routines of $01:B000-$01:B7FF: the target selection and claim, the player-side
// test, the slot-18 tree, the slot-19 tree (parent and children on the player's hand) and
// the root and set-up of the slot-20 tree.
#include "game/bank01_part06.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTableB16C[] = {&kRoutine01B178, &kRoutine01B1A6, &kRoutine01B1A6,
                                                  &kRoutine01B1A6, &kRoutine01B1A6, &kRoutine01B413};
static const RecompRoutine *const kTableB1AB[] = {&kRoutine01B1AF, &kRoutine01B1CB};
static const RecompRoutine *const kTableB428[] = {&kRoutine01B434, &kRoutine01B521, &kRoutine01B75C,
                                                  &kRoutine01B753, &kRoutine01B75C, &kRoutine01B7A9};
static const RecompRoutine *const kTableB548[] = {&kRoutine01B55C, &kRoutine01B5B8, &kRoutine01B5FE, &kRoutine01B671,
                                                  &kRoutine01B689, &kRoutine01B6A6, &kRoutine01B6AE, &kRoutine01B6E3,
                                                  &kRoutine01B6F6, &kRoutine01B720};
static const uint16_t kTableB7BB[] = {0xB7C7, 0xB80F, 0xB87C, 0xB87C, 0xB87C, 0xB886};

static uint32_t tail_01_B1B6(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B577(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B57A(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B697(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B6E3(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B6F6(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_B720(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_B1B6(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B1B6
  BLOCK(0xB1B6, 19);
  INC8(DP, 0x30);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01B1BE);
}

static uint32_t tail_01_B577(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B577
  BLOCK(0xB577, 6);
  JSR_AT(0x01B577, 0x8C2F);
  return tail_01_B57A(cpu, rf_);
}

static uint32_t tail_01_B57A(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B57A
  BLOCK(0xB57A, 2);
  BCS(L_B59F);
  // 01:B57C
  BLOCK(0xB57C, 22);
  REP(0x20);
  LDA16(DP, 0x38);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  BIT16(DP, 0x10);
  BVS(L_B58E);
  // 01:B58A
  BLOCK(0xB58A, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_B58E:  // 01:B58E
  BLOCK(0xB58E, 18);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  JSL_AT(0x01B593, 0x04B94A);
  // 01:B597
  BLOCK(0xB597, 8);
  JSL_AT(0x01B597, 0x04BCA2);
  // 01:B59B
  BLOCK(0xB59B, 4);
  JML(0x01B59B, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B59F:  // 01:B59F
  BLOCK(0xB59F, 19);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0xF800);
  JSL_AT(0x01B5A8, 0x018CA4);
  // 01:B5AC
  BLOCK(0xB5AC, 18);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  return tail_01_B697(cpu, rf_);
}

static uint32_t tail_01_B697(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B697
  BLOCK(0xB697, 8);
  SEP(0x20);
  LDA8(DP, 0x0E);
  BNE(L_B6A2);
  // 01:B69D
  BLOCK(0xB69D, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01B6A1);
L_B6A2:  // 01:B6A2
  BLOCK(0xB6A2, 4);
  JML(0x01B6A2, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// ---- Target selection and the player-side service -----------------------------------------------

// Target selection: the closest unclaimed record of the list's first part this type can hurt, claimed for the slot.
uint32_t body_01_B025_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B025
  BLOCK(0xB025, 25);
  PHP();
  REP(0x30);
  STZ16(DP, 0x3C);
  LDA16(DP, 0x0A);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  LDY16(IMM, 0x0D18);
L_B035:  // 01:B035
  BLOCK(0xB035, 8);
  STY16(ABS, 0x0002);
  LDX16(IMM, 0x0006);
L_B03B:  // 01:B03B
  BLOCK(0xB03B, 8);
  LDA16(LONGX, 0x7FB800);
  BEQ(L_B046);
  // 01:B041
  BLOCK(0xB041, 7);
  CMP16(ABS, 0x0002);
  BEQ(L_B089_M0X0);
L_B046:  // 01:B046
  BLOCK(0xB046, 6);
  DEX16();
  DEX16();
  BPL(L_B03B);
  // 01:B04A
  BLOCK(0xB04A, 10);
  SEP(0x20);
  LDA8(ABSY, 0x0000);
  BEQ(L_B089_M1X0);
  // 01:B051
  BLOCK(0xB051, 7);
  LDA8(ABSY, 0x000E);
  BEQ(L_B089_M1X0);
  // 01:B056
  BLOCK(0xB056, 9);
  LDA8(ABSY, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_B089_M1X0);
  // 01:B05D
  BLOCK(0xB05D, 7);
  LDA8(ABSY, 0x0030);
  BNE(L_B089_M1X0);
  // 01:B062
  BLOCK(0xB062, 42);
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
  BEQ(L_B089_M0X0);
  // 01:B07E
  BLOCK(0xB07E, 26);
  LDX16(DP, 0x3C);
  TYA16();
  STA16(LONGX, 0x7FB808);
  INC16(DP, 0x3C);
  INC16(DP, 0x3C);
L_B089_M0X0:  // 01:B089
  BLOCK(0xB089, 3);
  REP(0x20);
  goto L_B08B;
L_B089_M1X0:  // 01:B089
  BLOCK(0xB089, 3);
  REP(0x20);
L_B08B:  // 01:B08B
  BLOCK(0xB08B, 14);
  TYA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAY16();
  CPY16(IMM, 0x10D8);
  BCC(L_B035);
  // 01:B096
  BLOCK(0xB096, 6);
  LDA16(DP, 0x3C);
  BNE(L_B09D);
  // 01:B09A
  BLOCK(0xB09A, 12);
  PLP();
  CLC();
  RTS(0x01B09C);
L_B09D:  // 01:B09D
  BLOCK(0xB09D, 24);
  LDX16(IMM, 0x0000);
  LDY16(IMM, 0x0000);
  STX16(ABS, 0x0010);
  LDA16(IMM, 0x7FFF);
  STA16(ABS, 0x0000);
  STA16(ABS, 0x0002);
L_B0AF:  // 01:B0AF
  BLOCK(0xB0AF, 27);
  LDX16(ABS, 0x0010);
  LDA16(LONGX, 0x7FB808);
  TAX16();
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_B0C3);
  // 01:B0BF
  BLOCK(0xB0BF, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_B0C3:  // 01:B0C3
  BLOCK(0xB0C3, 19);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(DP, 0x08);
  BPL(L_B0D2);
  // 01:B0CE
  BLOCK(0xB0CE, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_B0D2:  // 01:B0D2
  BLOCK(0xB0D2, 19);
  STA16(ABS, 0x0006);
  LDA16(ABS, 0x0004);
  SEC();
  SBC16(ABS, 0x0000);
  BMI(L_B0F4);
  // 01:B0DE
  BLOCK(0xB0DE, 14);
  LDA16(ABS, 0x0006);
  SEC();
  SBC16(ABS, 0x0002);
  BMI(L_B0F4);
  // 01:B0E7
  BLOCK(0xB0E7, 22);
  LDA16(ABS, 0x0006);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0004);
  STA16(ABS, 0x0000);
  TXY16();
L_B0F4:  // 01:B0F4
  BLOCK(0xB0F4, 20);
  LDA16(ABS, 0x0010);
  INC_A16();
  INC_A16();
  STA16(ABS, 0x0010);
  CMP16(DP, 0x3C);
  BMI(L_B0AF);
  // 01:B100
  BLOCK(0xB100, 45);
  TYX16();
  LDA16(LONGX, 0x7FB808);
  STA16(DP, 0x0C);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  ASL_A16();
  TAX16();
  LDA16(DP, 0x0C);
  STA16(LONGX, 0x7FB800);
  PLP();
  SEC();
  RTS(0x01B116);
}

// Player-side test: clears the player's counters unless bit 6 of $0A0F is set and the sub-state is none of the listed
// ones.
uint32_t body_01_B117_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B117
  BLOCK(0xB117, 8);
  LDA8(ABS, 0x0A0F);
  AND8(IMM, 0x40);
  BEQ(L_B148);
  // 01:B11E
  BLOCK(0xB11E, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x16);
  BEQ(L_B148);
  // 01:B125
  BLOCK(0xB125, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_B148);
  // 01:B129
  BLOCK(0xB129, 4);
  CMP8(IMM, 0x0C);
  BEQ(L_B148);
  // 01:B12D
  BLOCK(0xB12D, 4);
  CMP8(IMM, 0x1A);
  BEQ(L_B148);
  // 01:B131
  BLOCK(0xB131, 4);
  CMP8(IMM, 0x1C);
  BEQ(L_B148);
  // 01:B135
  BLOCK(0xB135, 4);
  CMP8(IMM, 0x1E);
  BEQ(L_B148);
  // 01:B139
  BLOCK(0xB139, 4);
  CMP8(IMM, 0x24);
  BEQ(L_B148);
  // 01:B13D
  BLOCK(0xB13D, 4);
  CMP8(IMM, 0x2C);
  BEQ(L_B148);
  // 01:B141
  BLOCK(0xB141, 4);
  CMP8(IMM, 0x30);
  BEQ(L_B148);
  // 01:B145
  BLOCK(0xB145, 8);
  CMP8(IMM, 0x3A);
  RTS(0x01B147);
L_B148:  // 01:B148
  BLOCK(0xB148, 6);
  JSR(0x01B148, 0xB150, kRoutine01B150);
  // 01:B14B
  BLOCK(0xB14B, 11);
  SEP(0x30);
  LDA8(IMM, 0x00);
  RTS(0x01B14F);
}

// Clears $0A30, $0A32, $0A33 and $0A67, sound request 3.
uint32_t body_01_B150_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B150
  BLOCK(0xB150, 26);
  STZ8(ABS, 0x0A30);
  STZ8(ABS, 0x0A32);
  STZ8(ABS, 0x0A33);
  STZ8(ABS, 0x0A67);
  LDA8(IMM, 0x03);
  JSL_AT(0x01B15E, 0x01802B);
  // 01:B162
  BLOCK(0xB162, 6);
  RTS(0x01B162);
}

// Far entry of the player-side test.
uint32_t body_01_B163_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B163
  BLOCK(0xB163, 6);
  JSR(0x01B163, 0xB117, kRoutine01B117);
  // 01:B166
  BLOCK(0xB166, 6);
  RTL(0x01B166);
}

// ---- Slot-18 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_B167_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B167
  BLOCK(0xB167, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01B169, 0xB16C, kTableB16C);
}

// Start: sound $48, descriptor $3A, children 0 and 1.
uint32_t body_01_B178_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B178
  BLOCK(0xB178, 35);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  INC8(ABS, 0x0A55);
  INC8(DP, 0x30);
  STZ8(DP, 0x04);
  STZ8(DP, 0x07);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x48);
  JSL_AT(0x01B189, 0x01802B);
  // 01:B18D
  BLOCK(0xB18D, 10);
  LDY8(IMM, 0x3A);
  JSL_AT(0x01B18F, 0x00872F);
  // 01:B193
  BLOCK(0xB193, 8);
  LDA8(IMM, 0x00);
  JSR(0x01B195, 0xB201, kRoutine01B201);
  // 01:B198
  BLOCK(0xB198, 8);
  LDA8(IMM, 0x01);
  JSR(0x01B19A, 0xB201, kRoutine01B201);
  // 01:B19D
  BLOCK(0xB19D, 16);
  LDA8(IMM, 0x72);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  RTL(0x01B1A5);
}

// Active state: jump to the sub-state.
uint32_t body_01_B1A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B1A6
  BLOCK(0xB1A6, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01B1A8, 0xB1AB, kTableB1AB);
}

// Waiting: leaves unless the player's sub-state is $72; follows the camera once bit 5 of $0A27 is set.
uint32_t body_01_B1AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B1AF
  BLOCK(0xB1AF, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x72);
  BEQ(L_B1BF);
  return tail_01_B1B6(cpu, rf_);
L_B1BF:  // 01:B1BF
  BLOCK(0xB1BF, 8);
  LDA8(ABS, 0x0A27);
  AND8(IMM, 0x20);
  BEQ(L_B1CA);
  // 01:B1C6
  BLOCK(0xB1C6, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B1CA:  // 01:B1CA
  BLOCK(0xB1CA, 6);
  RTL(0x01B1CA);
}

// Following the camera; an effect on every eighth frame.
uint32_t body_01_B1CB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B1CB
  BLOCK(0xB1CB, 47);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0080);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0070);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0E);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x72);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_B1B6(cpu, rf_);
  }
  // 01:B1EC
  BLOCK(0xB1EC, 10);
  STZ8(DP, 0x30);
  LDA8(DP, 0x39);
  AND8(IMM, 0x07);
  BNE(L_B1FE);
  // 01:B1F4
  BLOCK(0xB1F4, 14);
  LDA8(IMM, 0x06);
  LDX8(IMM, 0x03);
  LDY8(IMM, 0x01);
  JSL_AT(0x01B1FA, 0x04D5A2);
L_B1FE:  // 01:B1FE
  BLOCK(0xB1FE, 11);
  INC8(DP, 0x39);
  RTL(0x01B200);
}

// A child of type $0F with sub-type A; carry set when none is free.
uint32_t body_01_B201_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B201
  BLOCK(0xB201, 21);
  PHP();
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0001);
  JSL_AT(0x01B209, 0x02D8C4);
  // 01:B20D
  BLOCK(0xB20D, 2);
  BEQ(L_B212);
  // 01:B20F
  BLOCK(0xB20F, 12);
  PLP();
  SEC();
  RTS(0x01B211);
L_B212:  // 01:B212
  BLOCK(0xB212, 54);
  INC8(ABS, 0x0A0D);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x0F);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x000B);
  STZ8(ABSX, 0x0001);
  PLP();
  CLC();
  RTS(0x01B22F);
}

// Leaving: sound $4A, counters down, record deleted.
uint32_t body_01_B413_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B413
  BLOCK(0xB413, 10);
  LDA8(IMM, 0x4A);
  JSL_AT(0x01B415, 0x01802B);
  // 01:B419
  BLOCK(0xB419, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x01B41F, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Slot-19 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_B423_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B423
  BLOCK(0xB423, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01B425, 0xB428, kTableB428);
}

// Set-up: the parent launches from the player's hand and makes children 1 and 2; the children start their sub-states.
uint32_t body_01_B434_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B434
  BLOCK(0xB434, 61);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  INC8(ABS, 0x1F35);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x16);
  LDA8(IMM, 0xE4);
  STA8(DP, 0x31);
  LDA8(IMM, 0xE0);
  STA8(DP, 0x32);
  STZ8(DP, 0x38);
  STZ8(DP, 0x3B);
  STZ8(DP, 0x3A);
  STZ8(DP, 0x39);
  JSR_AT(0x01B45B, 0x8C2F);
  // 01:B45E
  BLOCK(0xB45E, 5);
  LDA8(DP, 0x0B);
  BEQ(L_B49E_D);
  // 01:B462
  BLOCK(0xB462, 4);
  CMP8(IMM, 0x01);
  BNE(L_B480_D);
  // 01:B466
  BLOCK(0xB466, 32);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  INC8(ABS, 0x0A0D);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0x07);
  JSL_AT(0x01B474, 0x04B967);
  // 01:B478
  BLOCK(0xB478, 8);
  JSL_AT(0x01B478, 0x04BCA2);
  // 01:B47C
  BLOCK(0xB47C, 4);
  JML(0x01B47C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B480_D:  // 01:B480
  BLOCK(0xB480, 32);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  INC8(ABS, 0x0A0D);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0x05);
  JSL_AT(0x01B48E, 0x04B967);
  // 01:B492
  BLOCK(0xB492, 8);
  JSL_AT(0x01B492, 0x04BCA2);
  // 01:B496
  BLOCK(0xB496, 9);
  LDA8(IMM, 0x02);
  STA8(DP, 0x38);
  JML(0x01B49A, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B49E_D:  // 01:B49E
  BLOCK(0xB49E, 18);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(IMM, 0x10);
  BIT8(DP, 0x11);
  BVS(L_B4AF_D);
  // 01:B4AD
  BLOCK(0xB4AD, 2);
  LDA8(IMM, 0x30);
L_B4AF_D:  // 01:B4AF
  BLOCK(0xB4AF, 19);
  STA8(DP, 0x39);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0x04);
  JSL_AT(0x01B4B6, 0x04B967);
  // 01:B4BA
  BLOCK(0xB4BA, 8);
  JSL_AT(0x01B4BA, 0x04BCA2);
  // 01:B4BE
  BLOCK(0xB4BE, 18);
  LDA8(IMM, 0xE0);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  LDA8(IMM, 0x3F);
  JSL_AT(0x01B4C6, 0x01802B);
  // 01:B4CA
  BLOCK(0xB4CA, 14);
  REP(0x20);
  LDA16(IMM, 0xF800);
  JSL_AT(0x01B4CF, 0x018CA4);
  // 01:B4D3
  BLOCK(0xB4D3, 26);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xBA82);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x01);
  JSR(0x01B4E0, 0xB4F2, kRoutine01B4F2);
  // 01:B4E3
  BLOCK(0xB4E3, 8);
  LDA8(IMM, 0x02);
  JSR(0x01B4E5, 0xB4F2, kRoutine01B4F2);
  // 01:B4E8
  BLOCK(0xB4E8, 4);
  JML(0x01B4E8, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// A child of the same type with sub-type A, linked to the parent; carry set when none is free.
uint32_t body_01_B4F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B4F2
  BLOCK(0xB4F2, 21);
  PHP();
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0001);
  JSL_AT(0x01B4FA, 0x02D8C4);
  // 01:B4FE
  BLOCK(0xB4FE, 2);
  BEQ(L_B503);
  // 01:B500
  BLOCK(0xB500, 12);
  PLP();
  SEC();
  RTS(0x01B502);
L_B503:  // 01:B503
  BLOCK(0xB503, 55);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x000B);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  PLP();
  CLC();
  RTS(0x01B520);
}

// State 2: a child ends with its parent; the parent counts +$3B; then the sub-state.
uint32_t body_01_B521_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B521
  BLOCK(0xB521, 5);
  LDA8(DP, 0x0B);
  BEQ(L_B541);
  // 01:B525
  BLOCK(0xB525, 6);
  JSR_AT(0x01B525, 0x8C2F);
  // 01:B528
  BLOCK(0xB528, 2);
  BCS(L_B53A_M1X1);
  // 01:B52A
  BLOCK(0xB52A, 16);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_B53A_M1X0);
  // 01:B535
  BLOCK(0xB535, 7);
  LDA8(ABSX, 0x0030);
  BEQ(L_B53F);
L_B53A_M1X0:  // 01:B53A
  BLOCK(0xB53A, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01B53E);
L_B53A_M1X1:  // 01:B53A
  BLOCK(0xB53A, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01B53E);
L_B53F:  // 01:B53F
  BLOCK(0xB53F, 3);
  SEP(0x10);
L_B541:  // 01:B541
  BLOCK(0xB541, 14);
  INC8(DP, 0x3B);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01B545, 0xB548, kTableB548);
}

// Reach: +$38 grows to 10 on every second frame, then the hold for 120 frames; the hand tail.
uint32_t body_01_B55C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B55C
  BLOCK(0xB55C, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x01);
  BEQ(L_B574);
  // 01:B562
  BLOCK(0xB562, 7);
  LDA8(DP, 0x38);
  CMP8(IMM, 0x0A);
  BPL(L_B56C);
  // 01:B568
  BLOCK(0xB568, 8);
  INC8(DP, 0x38);
  BRA(L_B574);
L_B56C:  // 01:B56C
  BLOCK(0xB56C, 15);
  LDA8(IMM, 0x78);
  STA8(DP, 0x3C);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B574:  // 01:B574
  BLOCK(0xB574, 6);
  INC8(ABS, 0x0A28);
  return tail_01_B577(cpu, rf_);
}

// Hold: counts +$3C down, then pulls back; the player's direction bits start a swing.
uint32_t body_01_B5B8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B5B8
  BLOCK(0xB5B8, 13);
  INC8(ABS, 0x0A28);
  DEC8(DP, 0x3C);
  BNE(L_B5CB);
  // 01:B5BF
  BLOCK(0xB5BF, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x38);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  JML(0x01B5C7, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B5CB:  // 01:B5CB
  BLOCK(0xB5CB, 8);
  LDA8(ABS, 0x0A0F);
  AND8(IMM, 0x0C);
  BNE(L_B5D5);
  // 01:B5D2
  BLOCK(0xB5D2, 3);
  return tail_01_B577(cpu, rf_);
L_B5D5:  // 01:B5D5
  BLOCK(0xB5D5, 13);
  LDA8(IMM, 0x20);
  STA8(DP, 0x38);
  LDA8(ABS, 0x0A0F);
  AND8(IMM, 0x08);
  BEQ(L_B5EC);
  // 01:B5E0
  BLOCK(0xB5E0, 7);
  LDA8(IMM, 0x02);
  BIT8(DP, 0x11);
  BVC(L_B5E8);
  // 01:B5E6
  BLOCK(0xB5E6, 2);
  LDA8(IMM, 0xFE);
L_B5E8:  // 01:B5E8
  BLOCK(0xB5E8, 6);
  STA8(DP, 0x3A);
  BRA(L_B5F6);
L_B5EC:  // 01:B5EC
  BLOCK(0xB5EC, 7);
  LDA8(IMM, 0xFE);
  BIT8(DP, 0x11);
  BVC(L_B5F4);
  // 01:B5F2
  BLOCK(0xB5F2, 2);
  LDA8(IMM, 0x02);
L_B5F4:  // 01:B5F4
  BLOCK(0xB5F4, 3);
  STA8(DP, 0x3A);
L_B5F6:  // 01:B5F6
  BLOCK(0xB5F6, 9);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  JML(0x01B5FA, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Swing: the angle +$39 steps by +$3A about the hand; loose, it flies off along the angle.
uint32_t body_01_B5FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B5FE
  BLOCK(0xB5FE, 13);
  INC8(ABS, 0x0A28);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x01);
  BEQ(L_B61C);
  // 01:B607
  BLOCK(0xB607, 7);
  DEC8(DP, 0x38);
  BNE(L_B613);
  // 01:B60B
  BLOCK(0xB60B, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x38);
L_B613:  // 01:B613
  BLOCK(0xB613, 13);
  LDA8(DP, 0x39);
  CLC();
  ADC8(DP, 0x3A);
  AND8(IMM, 0x3F);
  STA8(DP, 0x39);
L_B61C:  // 01:B61C
  BLOCK(0xB61C, 6);
  JSR_AT(0x01B61C, 0x8C2F);
  // 01:B61F
  BLOCK(0xB61F, 2);
  BCS(L_B64D);
  // 01:B621
  BLOCK(0xB621, 19);
  LDX8(DP, 0x39);
  REP(0x20);
  LDA16(ABSX, 0xBA86);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_B633);
  // 01:B630
  BLOCK(0xB630, 3);
  ORA16(IMM, 0xFF00);
L_B633:  // 01:B633
  BLOCK(0xB633, 23);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xBA87);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_B646);
  // 01:B643
  BLOCK(0xB643, 3);
  ORA16(IMM, 0xFF00);
L_B646:  // 01:B646
  BLOCK(0xB646, 13);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  BRA(L_B665);
L_B64D:  // 01:B64D
  BLOCK(0xB64D, 40);
  LDA8(DP, 0x39);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  ASL_A16();
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_B665:  // 01:B665
  BLOCK(0xB665, 8);
  JSL_AT(0x01B665, 0x04B94A);
  // 01:B669
  BLOCK(0xB669, 8);
  JSL_AT(0x01B669, 0x04BCA2);
  // 01:B66D
  BLOCK(0xB66D, 4);
  JML(0x01B66D, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Pull back: +$38 down on every second frame, state $0A at 0; the hand tail.
uint32_t body_01_B671_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B671
  BLOCK(0xB671, 13);
  INC8(ABS, 0x0A28);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x01);
  BEQ(L_B686);
  // 01:B67A
  BLOCK(0xB67A, 5);
  LDA8(DP, 0x38);
  BNE(L_B684);
  // 01:B67E
  BLOCK(0xB67E, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  BRA(L_B686);
L_B684:  // 01:B684
  BLOCK(0xB684, 5);
  DEC8(DP, 0x38);
L_B686:  // 01:B686
  BLOCK(0xB686, 3);
  return tail_01_B577(cpu, rf_);
}

// Loose: accelerated motion and animation, then the loose check.
uint32_t body_01_B689_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B689
  BLOCK(0xB689, 8);
  JSL_AT(0x01B689, 0x02D6F8);
  // 01:B68D
  BLOCK(0xB68D, 8);
  JSL_AT(0x01B68D, 0x04B94A);
  // 01:B691
  BLOCK(0xB691, 8);
  JSL_AT(0x01B691, 0x04BCA2);
  // $B695-$B696: two bytes that no step accounts for before the loose check.
  return tail_01_B697(cpu, rf_);
}

// Sub-state $0A: the first child animates.
uint32_t body_01_B6A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B6A6
  BLOCK(0xB6A6, 8);
  JSL_AT(0x01B6A6, 0x04B94A);
  // 01:B6AA
  BLOCK(0xB6AA, 4);
  JML(0x01B6AA, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state $0C: the child's frame follows the parent's reach; when the parent holds, stream 6 and sub-state $0E.
uint32_t body_01_B6AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B6AE
  BLOCK(0xB6AE, 14);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0002);
  BEQ(L_B6C7);
  // 01:B6B7
  BLOCK(0xB6B7, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x06);
  JSL_AT(0x01B6BD, 0x04B967);
  // 01:B6C1
  BLOCK(0xB6C1, 8);
  JSL_AT(0x01B6C1, 0x04BCA2);
  // 01:B6C5
  BLOCK(0xB6C5, 3);
  return tail_01_B6E3(cpu, rf_);
L_B6C7:  // 01:B6C7: the link frame by reach
  BLOCK(0xB6C7, 11);
  LDA8(ABSX, 0x0038);
  SEC();
  SBC8(IMM, 0x02);
  BMI(L_B6E2);
  // 01:B6CF
  BLOCK(0xB6CF, 9);
  CLC();
  ADC8(IMM, 0x1E);
  CMP8(DP, 0x17);
  BEQ(L_B6DE);
  // 01:B6D6
  BLOCK(0xB6D6, 13);
  ORA8(IMM, 0x80);
  STA8(DP, 0x17);
  JSL_AT(0x01B6DA, 0x04BCA2);
L_B6DE:  // 01:B6DE
  BLOCK(0xB6DE, 4);
  JML(0x01B6DE, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B6E2:  // 01:B6E2
  BLOCK(0xB6E2, 6);
  RTL(0x01B6E2);
}

// Sub-state $0E: waits while the parent holds, then sub-state $10.
static uint32_t tail_01_B6E3(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B6E3
  BLOCK(0xB6E3, 16);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x02);
  BNE(L_B6F2);
  // 01:B6EE
  BLOCK(0xB6EE, 4);
  JML(0x01B6EE, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B6F2:  // 01:B6F2
  BLOCK(0xB6F2, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_01_B6F6(cpu, rf_);
}

uint32_t body_01_B6E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_B6E3(cpu, rf_);
}

// Sub-state $10: the child's frame follows the parent's angle while it swings, then sub-state $12.
static uint32_t tail_01_B6F6(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B6F6
  BLOCK(0xB6F6, 16);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x04);
  BEQ(L_B707);
  // 01:B701
  BLOCK(0xB701, 13);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_01_B720(cpu, rf_);
L_B707:  // 01:B707
  BLOCK(0xB707, 32);
  LDA8(DP, 0x11);
  AND8(IMM, 0xBF);
  STA8(DP, 0x11);
  LDA8(ABSX, 0x0039);
  LSR_A8();
  CLC();
  ADC8(IMM, 0x2A);
  ORA8(IMM, 0x80);
  STA8(DP, 0x17);
  JSL_AT(0x01B718, 0x04BCA2);
  // 01:B71C
  BLOCK(0xB71C, 4);
  JML(0x01B71C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

uint32_t body_01_B6F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_B6F6(cpu, rf_);
}

// Sub-state $12: follows the parent's pull-back with its facing, else closes.
static uint32_t tail_01_B720(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B720
  BLOCK(0xB720, 16);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x06);
  BNE(L_B74C);
  // 01:B72B: the parent's facing, then the link frame by reach
  BLOCK(0xB72B, 19);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  LDA8(ABSX, 0x0038);
  SEC();
  SBC8(IMM, 0x02);
  BMI(L_B74B);
  // 01:B738
  BLOCK(0xB738, 9);
  CLC();
  ADC8(IMM, 0x1E);
  CMP8(DP, 0x17);
  BEQ(L_B747);
  // 01:B73F
  BLOCK(0xB73F, 13);
  ORA8(IMM, 0x80);
  STA8(DP, 0x17);
  JSL_AT(0x01B743, 0x04BCA2);
L_B747:  // 01:B747
  BLOCK(0xB747, 4);
  JML(0x01B747, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_B74B:  // 01:B74B
  BLOCK(0xB74B, 6);
  RTL(0x01B74B);
L_B74C:  // 01:B74C
  BLOCK(0xB74C, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01B752);
}

uint32_t body_01_B720_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_B720(cpu, rf_);
}

// State 6: back to state 2, run at once.
uint32_t body_01_B753_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B753
  BLOCK(0xB753, 11);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JMP(0x01B759, 0xB521, kRoutine01B521);
}

// States 4 and 8: thrown off at 8 pixels per frame with a spark; state 2 runs at once.
uint32_t body_01_B75C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B75C
  BLOCK(0xB75C, 23);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0800);
  STA16(DP, 0x1C);
  JSL_AT(0x01B767, 0x018CA4);
  // 01:B76B
  BLOCK(0xB76B, 13);
  STA16(DP, 0x1A);
  SEP(0x20);
  JSR(0x01B76F, 0xB775, kRoutine01B775);
  // 01:B772
  BLOCK(0xB772, 3);
  JMP(0x01B772, 0xB521, kRoutine01B521);
}

// A spark of type $10 at the saved position with the reversed facing.
uint32_t body_01_B775_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B775
  BLOCK(0xB775, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01B77A, 0x02D859);
  // 01:B77E
  BLOCK(0xB77E, 2);
  BNE(L_B7A7_M1X0);
  // 01:B780
  BLOCK(0xB780, 66);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x2D);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  REP(0x20);
  LDA16(DP, 0x33);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x35);
  STA16(ABSX, 0x0008);
  PLP();
  goto L_B7A8;
L_B7A7_M1X0:  // 01:B7A7
  BLOCK(0xB7A7, 4);
  PLP();
L_B7A8:  // 01:B7A8
  BLOCK(0xB7A8, 6);
  RTS(0x01B7A8);
}

// Removal: counters down, record deleted.
uint32_t body_01_B7A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B7A9
  BLOCK(0xB7A9, 22);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  DEC8(ABS, 0x1F35);
  JML(0x01B7B2, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Slot-20 object: root and set-up ------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_B7B6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B7B6
  BLOCK(0xB7B6, 9);
  LDX8(DP, 0x01);
  JMP_TABLE_AT(0x01B7B8, 0xB7BB, kTableB7BB);
}

// Set-up: placed at the player, rising at 3 pixels per frame under gravity $20, animation $0D.
uint32_t body_01_B7C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B7C7
  BLOCK(0xB7C7, 47);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01B7E3, 0x018C7C);
  // 01:B7E7
  BLOCK(0xB7E7, 57);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  STZ8(DP, 0x3D);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xBAC6);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE2DC);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01B80A, 0x04B967);
  // 01:B80E
  BLOCK(0xB80E, 6);
  RTL(0x01B80E);
}
