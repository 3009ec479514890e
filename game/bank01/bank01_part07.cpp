// Translated routines of $01:B800-$01:BFFF: the slot-20 states and burst; the slot-22 tree
// (follow and falling modes, line probe, burst and created records); the slot-23 tree
// (anchor placement, contact step, target test, flight).
#include "game/bank01_part07.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTableB814[] = {&kRoutine01B81A, &kRoutine01B83C, &kRoutine01B858};
static const RecompRoutine *const kTableBACD[] = {&kRoutine01BAD9, &kRoutine01BB5B, &kRoutine01BD19,
                                                  &kRoutine01BCFE, &kRoutine01BD19, &kRoutine01BD2A};
static const RecompRoutine *const kTableBB60[] = {&kRoutine01BB6E, &kRoutine01BBDF, &kRoutine01BC07, &kRoutine01BBDF,
                                                  &kRoutine01BC2F, &kRoutine01BC5F, &kRoutine01BC9B};
static const RecompRoutine *const kTableBE5D[] = {&kRoutine01BE69, &kRoutine01BEB4, &kRoutine01BF1B,
                                                  &kRoutine01BEAE, &kRoutine01BEAE, &kRoutine01BF52};

static uint32_t tail_01_B86D(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_BBF1(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_BC63(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_BCE9(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_BD21(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_BEB4(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_B86D(CpuState *cpu, const RecompFrame &rf_) {
  // 01:B86D
  BLOCK(0xB86D, 8);
  SEP(0x20);
  LDA8(DP, 0x0E);
  BNE(L_B878);
  // 01:B873
  BLOCK(0xB873, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01B877);
L_B878:  // 01:B878
  BLOCK(0xB878, 4);
  JML(0x01B878, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

static uint32_t tail_01_BBF1(CpuState *cpu, const RecompFrame &rf_) {
  // 01:BBF1
  BLOCK(0xBBF1, 12);
  INC8(ABS, 0x0A28);
  JSR_AT(0x01BBF4, 0x8C24);
  // 01:BBF7
  BLOCK(0xBBF7, 2);
  BCC(L_BC03);
  // 01:BBF9
  BLOCK(0xBBF9, 6);
  JSR(0x01BBF9, 0xBD9E, kRoutine01BD9E);
  // 01:BBFC
  BLOCK(0xBBFC, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BC02);
L_BC03:  // 01:BC03
  BLOCK(0xBC03, 4);
  JML(0x01BC03, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

static uint32_t tail_01_BC63(CpuState *cpu, const RecompFrame &rf_) {
  // 01:BC63
  BLOCK(0xBC63, 6);
  JSR(0x01BC63, 0xBD9E, kRoutine01BD9E);
  // 01:BC66
  BLOCK(0xBC66, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BC6C);
}

// state $0A off screen; +$37 from +$0F.
static uint32_t tail_01_BCE9(CpuState *cpu, const RecompFrame &rf_) {
  // 01:BCE9
  BLOCK(0xBCE9, 11);
  SEP(0x30);
  JSL_AT(0x01BCEB, 0x02D636);
  // 01:BCEF
  BLOCK(0xBCEF, 5);
  LDA8(DP, 0x0E);
  BNE(L_BCF9);
  // 01:BCF3
  BLOCK(0xBCF3, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_BCF9:  // 01:BCF9
  BLOCK(0xBCF9, 12);
  LDA8(DP, 0x0F);
  STA8(DP, 0x37);
  RTL(0x01BCFD);
}

static uint32_t tail_01_BD21(CpuState *cpu, const RecompFrame &rf_) {
  // 01:BD21
  BLOCK(0xBD21, 17);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BD29);
}

// ---- Slot-20 object -----------------------------------------------------------------------------

// State 2: jump to the sub-state.
uint32_t body_01_B80F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B80F
  BLOCK(0xB80F, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01B811, 0xB814, kTableB814);
}

// Wait: leaves unless the player's sub-state is $70; released by bit 6 of $09E7.
uint32_t body_01_B81A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B81A
  BLOCK(0xB81A, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x70);
  BEQ(L_B828);
  // 01:B821
  BLOCK(0xB821, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01B827);
L_B828:  // 01:B828
  BLOCK(0xB828, 8);
  LDA8(ABS, 0x09E7);
  AND8(IMM, 0x40);
  BEQ(L_B83B);
  // 01:B82F
  BLOCK(0xB82F, 18);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSL_AT(0x01B833, 0x018C7C);
  // 01:B837
  BLOCK(0xB837, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0E);
L_B83B:  // 01:B83B
  BLOCK(0xB83B, 6);
  RTL(0x01B83B);
}

// Rise: accelerated motion until the Y speed is 0, then the hover with stream 1.
uint32_t body_01_B83C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B83C
  BLOCK(0xB83C, 8);
  JSL_AT(0x01B83C, 0x04B94A);
  // 01:B840
  BLOCK(0xB840, 8);
  JSL_AT(0x01B840, 0x02D7C2);
  // 01:B844
  BLOCK(0xB844, 8);
  LDA8(DP, 0x1C);
  ORA8(DP, 0x1D);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_B86D(cpu, rf_);
  }
  // 01:B84A
  BLOCK(0xB84A, 23);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x01);
  JSL_AT(0x01B852, 0x04B967);
  // 01:B856
  BLOCK(0xB856, 3);
  return tail_01_B86D(cpu, rf_);
}

// Hover: a type-$1C record every eighth frame; the burst after 180 frames.
uint32_t body_01_B858_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B858
  BLOCK(0xB858, 12);
  INC8(DP, 0x37);
  LDA8(DP, 0x37);
  CMP8(IMM, 0xB4);
  BCS_TAIL(0x01B85E, 0xB87C, kRoutine01B87C);
  // 01:B860
  BLOCK(0xB860, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x07);
  BNE(L_B869);
  // 01:B866
  BLOCK(0xB866, 6);
  JSR(0x01B866, 0xB8E0, kRoutine01B8E0);
L_B869:  // 01:B869
  BLOCK(0xB869, 8);
  JSL_AT(0x01B869, 0x04B94A);
  return tail_01_B86D(cpu, rf_);
}

// Burst entry: state $0A and the burst.
uint32_t body_01_B87C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B87C
  BLOCK(0xB87C, 14);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JSR(0x01B882, 0xB890, kRoutine01B890);
  // 01:B885
  BLOCK(0xB885, 6);
  RTL(0x01B885);
}

// Removal: counters down, record deleted.
uint32_t body_01_B886_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B886
  BLOCK(0xB886, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x01B88C, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Burst: four type-$37 records, then one to each side.
uint32_t body_01_B890_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B890
  BLOCK(0xB890, 32);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x08);
  JSL_AT(0x01B8A1, 0x02D9A8);
  // 01:B8A5
  BLOCK(0xB8A5, 8);
  JSL_AT(0x01B8A5, 0x02D9A8);
  // 01:B8A9
  BLOCK(0xB8A9, 8);
  JSL_AT(0x01B8A9, 0x02D9A8);
  // 01:B8AD
  BLOCK(0xB8AD, 8);
  JSL_AT(0x01B8AD, 0x02D9A8);
  // 01:B8B1
  BLOCK(0xB8B1, 36);
  LDA8(IMM, 0xC0);
  TRB8(DP, 0x11);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(IMM, 0x07);
  JSL_AT(0x01B8C3, 0x02D9A8);
  // 01:B8C7
  BLOCK(0xB8C7, 35);
  LDA8(IMM, 0xC0);
  STA8(ABS, 0x0001);
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(IMM, 0x07);
  JSL_AT(0x01B8DA, 0x02D9A8);
  // 01:B8DE
  BLOCK(0xB8DE, 10);
  PLP();
  RTS(0x01B8DF);
}

// A type-$1C record with the next sub-type of sixteen at the object's position.
uint32_t body_01_B8E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:B8E0
  BLOCK(0xB8E0, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01B8E5, 0x02D8C4);
  // 01:B8E9
  BLOCK(0xB8E9, 2);
  BNE(L_B913_M1X0);
  // 01:B8EB
  BLOCK(0xB8EB, 71);
  LDA8(IMM, 0x1C);
  STA8(ABSX, 0x000A);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x0001);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x3D);
  INC_A8();
  AND8(IMM, 0x0F);
  STA8(DP, 0x3D);
  ORA8(IMM, 0x80);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  PLP();
  goto L_B914;
L_B913_M1X0:  // 01:B913
  BLOCK(0xB913, 4);
  PLP();
L_B914:  // 01:B914
  BLOCK(0xB914, 6);
  RTS(0x01B914);
}

// ---- Slot-22 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_BAC8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BAC8
  BLOCK(0xBAC8, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01BACA, 0xBACD, kTableBACD);
}

// Start: at the player's hand; follow mode with the count $0168, or falling mode.
uint32_t body_01_BAD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BAD9
  BLOCK(0xBAD9, 52);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  INC8(DP, 0x30);
  STZ8(DP, 0x12);
  INC8(ABS, 0x0A55);
  INC8(ABS, 0x1F35);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01BAF6, 0x018B99);
  // 01:BAFA
  BLOCK(0xBAFA, 23);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x10);
  STA8(DP, 0x16);
  LDA8(IMM, 0x85);
  STA8(DP, 0x31);
  LDA8(IMM, 0xE4);
  STA8(DP, 0x32);
  LDA8(DP, 0x0B);
  BMI(L_BB25);
  // 01:BB0C
  BLOCK(0xBB0C, 24);
  STZ8(ABS, 0x1F64);
  LDA8(IMM, 0x68);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3B);
  LDA8(IMM, 0x0A);
  JSL_AT(0x01BB19, 0x04B967);
  // 01:BB1D
  BLOCK(0xBB1D, 8);
  JSL_AT(0x01BB1D, 0x04BCA2);
  // 01:BB21
  BLOCK(0xBB21, 4);
  JML(0x01BB21, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_BB25:  // 01:BB25
  BLOCK(0xBB25, 14);
  REP(0x20);
  LDA16(IMM, 0xFF00);
  JSL_AT(0x01BB2A, 0x018CA4);
  // 01:BB2E
  BLOCK(0xBB2E, 60);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x3A);
  INC8(ABS, 0x0A0D);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  LDA8(IMM, 0xD8);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0F);
  JSL_AT(0x01BB53, 0x04B967);
  // 01:BB57
  BLOCK(0xBB57, 4);
  JML(0x01BB57, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State 2: jump to the sub-state.
uint32_t body_01_BB5B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BB5B
  BLOCK(0xBB5B, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01BB5D, 0xBB60, kTableBB60);
}

// Sub-state 0: at the hand until its stream ends; then before or past the limit line.
uint32_t body_01_BB6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BB6E
  BLOCK(0xBB6E, 6);
  JSR_AT(0x01BB6E, 0x8C24);
  // 01:BB71
  BLOCK(0xBB71, 2);
  BCC(L_BB7A);
  // 01:BB73
  BLOCK(0xBB73, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BB79);
L_BB7A:  // 01:BB7A
  BLOCK(0xBB7A, 14);
  INC8(ABS, 0x0A28);
  JSL_AT(0x01BB7D, 0x04B94A);
  // 01:BB81
  BLOCK(0xBB81, 8);
  JSL_AT(0x01BB81, 0x04BCA2);
  // 01:BB85
  BLOCK(0xBB85, 5);
  LDA8(DP, 0x0F);
  BPL(L_BBD9);
  // 01:BB89
  BLOCK(0xBB89, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BNE(L_BBD9);
  // 01:BB8F
  BLOCK(0xBB8F, 15);
  REP(0x20);
  LDA16(DP, 0x08);
  JSL_AT(0x01BB93, 0x02DF16);
  // 01:BB97
  BLOCK(0xBB97, 5);
  SEP(0x20);
  BCS(L_BBB3);
  // 01:BB9B
  BLOCK(0xBB9B, 25);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0xCA);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0C);
  JSL_AT(0x01BBA9, 0x04B967);
  // 01:BBAD
  BLOCK(0xBBAD, 8);
  JSL_AT(0x01BBAD, 0x04BCA2);
  // 01:BBB1
  BLOCK(0xBBB1, 3);
  BRA(L_BBD9);
L_BBB3:  // 01:BBB3
  BLOCK(0xBBB3, 50);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  INC8(DP, 0x39);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(IMM, 0xCE);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0D);
  JSL_AT(0x01BBD1, 0x04B967);
  // 01:BBD5
  BLOCK(0xBBD5, 8);
  JSL_AT(0x01BBD5, 0x04BCA2);
L_BBD9:  // 01:BBD9
  BLOCK(0xBBD9, 4);
  JML(0x01BBD9, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-states 2 and 6: the stream to its end, then the next sub-state; the follow step.
uint32_t body_01_BBDF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BBDF
  BLOCK(0xBBDF, 5);
  LDA8(DP, 0x0F);
  BPL(L_BBE9);
  // 01:BBE3
  BLOCK(0xBBE3, 13);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_01_BBF1(cpu, rf_);
L_BBE9:  // 01:BBE9
  BLOCK(0xBBE9, 8);
  JSL_AT(0x01BBE9, 0x04B94A);
  // 01:BBED
  BLOCK(0xBBED, 8);
  JSL_AT(0x01BBED, 0x04BCA2);
  return tail_01_BBF1(cpu, rf_);
}

// Sub-state 4: follows for the count +$3A/+$3B, clearing overlaps; at its end the burst and a type-$21 record.
uint32_t body_01_BC07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BC07
  BLOCK(0xBC07, 12);
  REP(0x20);
  DEC16(DP, 0x3A);
  BEQ(L_BC17);
  // 01:BC0D
  BLOCK(0xBC0D, 14);
  SEP(0x20);
  STZ8(DP, 0x30);
  JSL_AT(0x01BC11, 0x04CC0E);
  // 01:BC15
  BLOCK(0xBC15, 3);
  return tail_01_BBF1(cpu, rf_);
L_BC17:  // 01:BC17
  BLOCK(0xBC17, 29);
  SEP(0x20);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x3A);
  STA8(DP, 0x30);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(ABS, 0x0A28);
  JSR(0x01BC28, 0xBD9E, kRoutine01BD9E);
  // 01:BC2B
  BLOCK(0xBC2B, 6);
  JSR(0x01BC2B, 0xBD43, kRoutine01BD43);
  // 01:BC2E
  BLOCK(0xBC2E, 6);
  RTL(0x01BC2E);
}

// Sub-state 8: at the limit line; rises slowly while both probe points are past it.
uint32_t body_01_BC2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BC2F
  BLOCK(0xBC2F, 11);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSR(0x01BC33, 0xBE34, kRoutine01BE34);
  // 01:BC36
  BLOCK(0xBC36, 2);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_BC63(cpu, rf_);
  }
  // 01:BC38
  BLOCK(0xBC38, 2);
  BCS(L_BC45);
  // 01:BC3A
  BLOCK(0xBC3A, 18);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x3A);
  return tail_01_BCE9(cpu, rf_);
L_BC45:  // 01:BC45
  BLOCK(0xBC45, 12);
  REP(0x20);
  LDA16(IMM, 0x0100);
  CMP16(DP, 0x1C);
  BPL(L_BC50);
  // 01:BC4E
  BLOCK(0xBC4E, 4);
  STA16(DP, 0x1C);
L_BC50:  // 01:BC50
  BLOCK(0xBC50, 8);
  JSL_AT(0x01BC50, 0x02D7C2);
  // 01:BC54
  BLOCK(0xBC54, 8);
  JSL_AT(0x01BC54, 0x04BFAE);
  // 01:BC58
  BLOCK(0xBC58, 8);
  JSL_AT(0x01BC58, 0x04CA30);
  // 01:BC5C
  BLOCK(0xBC5C, 3);
  return tail_01_BCE9(cpu, rf_);
}

// Sub-state $0A: bobs at the line with the speed of the frame counter until +$3A runs out.
uint32_t body_01_BC5F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BC5F
  BLOCK(0xBC5F, 7);
  DEC8(DP, 0x3A);
  BNE(L_BC64_D);
  return tail_01_BC63(cpu, rf_);
L_BC64_D:  // 01:BC64
  BLOCK(0xBC64, 44);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  REP(0x30);
  LDA16(ABS, 0x09CC);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  AND16(IMM, 0x0006);
  TAX16();
  LDA16(ABSX, 0xBAE6);
  STA16(DP, 0x1C);
  JSL_AT(0x01BC7A, 0x02D812);
  // 01:BC7E
  BLOCK(0xBC7E, 6);
  LDA16(DP, 0x1C);
  BPL(L_BC86_D);
  // 01:BC82
  BLOCK(0xBC82, 8);
  JSL_AT(0x01BC82, 0x04C07F);
L_BC86_D:  // 01:BC86
  BLOCK(0xBC86, 8);
  JSL_AT(0x01BC86, 0x04BFAE);
  // 01:BC8A
  BLOCK(0xBC8A, 8);
  JSL_AT(0x01BC8A, 0x04CA30);
  // 01:BC8E
  BLOCK(0xBC8E, 3);
  return tail_01_BCE9(cpu, rf_);
}

// Sub-state $0C: falls with the speed limited to 8 pixels; on ground a type-$10 record and a push every eighth frame.
uint32_t body_01_BC9B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BC9B
  BLOCK(0xBC9B, 12);
  REP(0x20);
  LDA16(IMM, 0xF800);
  CMP16(DP, 0x1C);
  BMI(L_BCA6);
  // 01:BCA4
  BLOCK(0xBCA4, 4);
  STA16(DP, 0x1C);
L_BCA6:  // 01:BCA6
  BLOCK(0xBCA6, 10);
  SEP(0x20);
  DEC8(DP, 0x3A);
  BNE(L_BCB8);
  // 01:BCAC
  BLOCK(0xBCAC, 17);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STA8(DP, 0x30);
  STZ8(DP, 0x02);
  JSR(0x01BCB4, 0xBD9E, kRoutine01BD9E);
  // 01:BCB7
  BLOCK(0xBCB7, 6);
  RTL(0x01BCB7);
L_BCB8:  // 01:BCB8
  BLOCK(0xBCB8, 8);
  JSL_AT(0x01BCB8, 0x02D6F8);
  // 01:BCBC
  BLOCK(0xBCBC, 8);
  JSL_AT(0x01BCBC, 0x04C0F7);
  // 01:BCC0
  BLOCK(0xBCC0, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_BCE9(cpu, rf_);
  }
  // 01:BCC6
  BLOCK(0xBCC6, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_BCE9(cpu, rf_);
  }
  // 01:BCCC
  BLOCK(0xBCCC, 14);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x07);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_BCE9(cpu, rf_);
  }
  // 01:BCD7
  BLOCK(0xBCD7, 8);
  LDA8(IMM, 0x00);
  JSR(0x01BCD9, 0xBD65, kRoutine01BD65);
  // 01:BCDC
  BLOCK(0xBCDC, 14);
  REP(0x20);
  LDA16(IMM, 0xFD00);
  JSL_AT(0x01BCE1, 0x018CA4);
  // 01:BCE5
  BLOCK(0xBCE5, 7);
  STA16(DP, 0x1A);
  SEP(0x20);
  return tail_01_BCE9(cpu, rf_);
}

// State 6: a type-$21 record bursts; others take the sub-state of +$39 and run it at once.
uint32_t body_01_BCFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BCFE
  BLOCK(0xBCFE, 12);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x21);
  BNE(L_BD0D);
  // 01:BD08
  BLOCK(0xBD08, 6);
  JSR(0x01BD08, 0xBD9E, kRoutine01BD9E);
  // 01:BD0B
  BLOCK(0xBD0B, 3);
  return tail_01_BD21(cpu, rf_);
L_BD0D:  // 01:BD0D
  BLOCK(0xBD0D, 16);
  LDX8(DP, 0x39);
  LDA8(ABSX, 0xBAE4);
  STA8(DP, 0x02);
  STZ8(DP, 0x30);
  JMP(0x01BD16, 0xBB5B, kRoutine01BB5B);
}

// States 4 and 8: a small record, then state $0A.
uint32_t body_01_BD19_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BD19
  BLOCK(0xBD19, 8);
  JSL_AT(0x01BD19, 0x04D757);
  // 01:BD1D
  BLOCK(0xBD1D, 22);
  LDA8(IMM, 0x08);
  STA8(DP, 0x30);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BD29);
}

// State $0A: deleted once the sub-state is set; waits for an empty small-object count.
uint32_t body_01_BD2A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BD2A
  BLOCK(0xBD2A, 5);
  LDA8(DP, 0x02);
  BEQ(L_BD3B);
  // 01:BD2E
  BLOCK(0xBD2E, 22);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  DEC8(ABS, 0x1F35);
  JML(0x01BD37, 0x02D933, recomp_routine_at(cpu, 0x02D933));
L_BD3B:  // 01:BD3B
  BLOCK(0xBD3B, 6);
  LDA8(ABS, 0x0A82);
  BNE(L_BD42);
  // 01:BD40
  BLOCK(0xBD40, 5);
  INC8(DP, 0x02);
L_BD42:  // 01:BD42
  BLOCK(0xBD42, 6);
  RTL(0x01BD42);
}

// A type-$21 record at the object's position; returns with 16-bit index registers.
uint32_t body_01_BD43_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BD43
  BLOCK(0xBD43, 8);
  JSL_AT(0x01BD43, 0x02D8C4);
  // 01:BD47
  BLOCK(0xBD47, 2);
  BNE(L_BD62_M1X0);
  // 01:BD49
  BLOCK(0xBD49, 47);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x21);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  goto L_BD64;
L_BD62_M1X0:  // 01:BD62
  BLOCK(0xBD62, 3);
  SEP(0x20);
L_BD64:  // 01:BD64
  BLOCK(0xBD64, 6);
  RTS(0x01BD64);
}

// A type-$10 small record with sub-type A linked to the object; returns with 16-bit index registers.
uint32_t body_01_BD65_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BD65
  BLOCK(0xBD65, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x01BD68, 0x02D859);
  // 01:BD6C
  BLOCK(0xBD6C, 2);
  BNE(L_BD9B_M1X0);
  // 01:BD6E
  BLOCK(0xBD6E, 77);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x12);
  STA8(ABSX, 0x0002);
  STZ8(ABSX, 0x0018);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  goto L_BD9D;
L_BD9B_M1X0:  // 01:BD9B
  BLOCK(0xBD9B, 3);
  SEP(0x20);
L_BD9D:  // 01:BD9D
  BLOCK(0xBD9D, 6);
  RTS(0x01BD9D);
}

// Burst: four type-$37 records of the sub-type of +$39, sound $2C.
uint32_t body_01_BD9E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BD9E
  BLOCK(0xBD9E, 34);
  PHP();
  SEP(0x20);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDX8(DP, 0x39);
  LDA8(ABSX, 0xBAE2);
  JSL_AT(0x01BDB0, 0x02D9A8);
  // 01:BDB4
  BLOCK(0xBDB4, 8);
  JSL_AT(0x01BDB4, 0x02D9A8);
  // 01:BDB8
  BLOCK(0xBDB8, 8);
  JSL_AT(0x01BDB8, 0x02D9A8);
  // 01:BDBC
  BLOCK(0xBDBC, 8);
  JSL_AT(0x01BDBC, 0x02D9A8);
  // 01:BDC0
  BLOCK(0xBDC0, 10);
  LDA8(IMM, 0x2C);
  JSL_AT(0x01BDC2, 0x01802B);
  // 01:BDC6
  BLOCK(0xBDC6, 10);
  PLP();
  RTS(0x01BDC7);
}

// Line probe: Z clear short of the line; Z set past it, with the carry set when Y - 16 is past it too.
uint32_t body_01_BE34_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BE34
  BLOCK(0xBE34, 18);
  PHP();
  REP(0x20);
  LDA16(DP, 0x08);
  JSL_AT(0x01BE39, 0x02DF16);
  // 01:BE3D
  BLOCK(0xBE3D, 2);
  BCS(L_BE43);
  // 01:BE3F
  BLOCK(0xBE3F, 13);
  PLP();
  REP(0x02);
  RTS(0x01BE42);
L_BE43:  // 01:BE43
  BLOCK(0xBE43, 17);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0xFFF0);
  JSL_AT(0x01BE49, 0x02DF16);
  // 01:BE4D
  BLOCK(0xBE4D, 2);
  BCS(L_BE54);
  // 01:BE4F
  BLOCK(0xBE4F, 15);
  PLP();
  CLC();
  SEP(0x02);
  RTS(0x01BE53);
L_BE54:  // 01:BE54
  BLOCK(0xBE54, 13);
  PLP();
  SEP(0x03);
  RTS(0x01BE57);
}

// ---- Slot-23 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_BE58_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BE58
  BLOCK(0xBE58, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01BE5A, 0xBE5D, kTableBE5D);
}

// Start: anchored at the player's hand, the contact step, sound $44, collision set $BAEE.
uint32_t body_01_BE69_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BE69
  BLOCK(0xBE69, 48);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  STZ8(DP, 0x38);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x13);
  STA8(DP, 0x16);
  STZ8(DP, 0x3A);
  STZ8(DP, 0x3B);
  STZ8(DP, 0x37);
  JSR(0x01BE87, 0xBF62, kRoutine01BF62);
  // 01:BE8A
  BLOCK(0xBE8A, 6);
  JSR(0x01BE8A, 0xBFC4, kRoutine01BFC4);
  // 01:BE8D
  BLOCK(0xBE8D, 33);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  INC8(ABS, 0x0A55);
  INC8(ABS, 0x1F35);
  LDA8(IMM, 0x44);
  JSL_AT(0x01BE9E, 0x01802B);
  // 01:BEA2
  BLOCK(0xBEA2, 14);
  LDA8(IMM, 0xEE);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  JML(0x01BEAA, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// States 6 and 8: back to state 2, run at once.
uint32_t body_01_BEAE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BEAE
  BLOCK(0xBEAE, 8);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  return tail_01_BEB4(cpu, rf_);
}

static uint32_t tail_01_BEB4(CpuState *cpu, const RecompFrame &rf_) {
  // 01:BEB4
  BLOCK(0xBEB4, 8);
  JSL_AT(0x01BEB4, 0x01AF4A);
  // 01:BEB8
  BLOCK(0xBEB8, 2);
  BCS(L_BF11_D);
  // 01:BEBA
  BLOCK(0xBEBA, 12);
  INC8(DP, 0x37);
  LDA8(DP, 0x37);
  AND8(IMM, 0x3F);
  BNE(L_BEC8_D);
  // 01:BEC2
  BLOCK(0xBEC2, 10);
  LDA8(IMM, 0x04);
  JSL_AT(0x01BEC4, 0x04A556);
L_BEC8_D:  // 01:BEC8
  BLOCK(0xBEC8, 16);
  REP(0x20);
  LDA16(ABS, 0x0A09);
  CMP16(IMM, 0xCE45);
  SEP(0x20);
  BNE(L_BF11_D);
  // 01:BED4
  BLOCK(0xBED4, 10);
  LDA8(ABS, 0x09EF);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x2D);
  BEQ(L_BEE1_D);
  // 01:BEDD
  BLOCK(0xBEDD, 4);
  CMP8(IMM, 0x2E);
  BNE(L_BEE9_D);
L_BEE1_D:  // 01:BEE1
  BLOCK(0xBEE1, 10);
  SEC();
  SBC8(IMM, 0x05);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x09EF);
L_BEE9_D:  // 01:BEE9
  BLOCK(0xBEE9, 6);
  JSR(0x01BEE9, 0xBF62, kRoutine01BF62);
  // 01:BEEC
  BLOCK(0xBEEC, 2);
  BCS(L_BF11_D);
  // 01:BEEE
  BLOCK(0xBEEE, 12);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x0A28);
  JSR(0x01BEF3, 0xBFC4, kRoutine01BFC4);
  // 01:BEF6
  BLOCK(0xBEF6, 6);
  JSR_AT(0x01BEF6, 0xC030);
  // 01:BEF9
  BLOCK(0xBEF9, 7);
  LDA8(DP, 0x37);
  LSR_A8();
  BCS(L_BF0D_D);
  // 01:BEFE
  BLOCK(0xBEFE, 26);
  LDA8(DP, 0x3A);
  INC8(DP, 0x3A);
  AND8(IMM, 0x03);
  CLC();
  ADC8(IMM, 0x29);
  ASL_A8();
  TAY8();
  JSL_AT(0x01BF09, 0x00872F);
L_BF0D_D:  // 01:BF0D
  BLOCK(0xBF0D, 4);
  JML(0x01BF0D, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_BF11_D:  // 01:BF11
  BLOCK(0xBF11, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01BF15);
}

// State 2: follows the player's anchor while the player test allows and the level word matches.
uint32_t body_01_BEB4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_BEB4(cpu, rf_);
}

// State 4: flight, 3 pixels per frame up and forward under gravity $40; state $0A off screen.
uint32_t body_01_BF1B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BF1B
  BLOCK(0xBF1B, 5);
  LDA8(DP, 0x02);
  BNE(L_BF3B);
  // 01:BF1F
  BLOCK(0xBF1F, 23);
  INC8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  JSL_AT(0x01BF28, 0x018CA4);
  // 01:BF2C
  BLOCK(0xBF2C, 24);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x0E);
  JSL_AT(0x01BF37, 0x04B967);
L_BF3B:  // 01:BF3B
  BLOCK(0xBF3B, 5);
  LDA8(DP, 0x0E);
  BNE(L_BF46);
  // 01:BF3F
  BLOCK(0xBF3F, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01BF45);
L_BF46:  // 01:BF46
  BLOCK(0xBF46, 8);
  JSL_AT(0x01BF46, 0x04B94A);
  // 01:BF4A
  BLOCK(0xBF4A, 8);
  JSL_AT(0x01BF4A, 0x02D6F8);
  // 01:BF4E
  BLOCK(0xBF4E, 4);
  JML(0x01BF4E, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State $0A: counters down, record deleted.
uint32_t body_01_BF52_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BF52
  BLOCK(0xBF52, 28);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  DEC8(ABS, 0x0A9C);
  DEC8(ABS, 0x1F35);
  JML(0x01BF5E, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Anchor placement: the facing from the player, the position and pose from the anchor tables of bank $39.
uint32_t body_01_BF62_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BF62
  BLOCK(0xBF62, 40);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  AND8(ABS, 0x09E9);
  TSB8(DP, 0x11);
  REP(0x30);
  LDA16(ABS, 0x09EF);
  AND16(IMM, 0x007F);
  TAX16();
  LDA16(LONGX, 0x3990A0);
  AND16(IMM, 0x00FF);
  BNE(L_BF81);
  // 01:BF7D
  BLOCK(0xBF7D, 11);
  SEP(0x30);
  SEC();
  RTS(0x01BF80);
L_BF81:  // 01:BF81
  BLOCK(0xBF81, 16);
  TAX16();
  LDA16(LONGX, 0x399104);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_BF91);
  // 01:BF8E
  BLOCK(0xBF8E, 3);
  ORA16(IMM, 0xFF00);
L_BF91:  // 01:BF91
  BLOCK(0xBF91, 25);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  LDA16(LONGX, 0x399105);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_BFA6);
  // 01:BFA3
  BLOCK(0xBFA3, 3);
  ORA16(IMM, 0xFF00);
L_BFA6:  // 01:BFA6
  BLOCK(0xBFA6, 7);
  BIT16(ABS, 0x09E8);
  BVC(L_BFAF);
  // 01:BFAB
  BLOCK(0xBFAB, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_BFAF:  // 01:BFAF
  BLOCK(0xBFAF, 35);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(LONGX, 0x399106);
  ORA8(IMM, 0x80);
  STA8(DP, 0x17);
  CLC();
  SEP(0x30);
  RTS(0x01BFC2);
}

// Contact step: a wall ahead or a touched target counts a contact and spawns every sixteenth.
uint32_t body_01_BFC4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BFC4
  BLOCK(0xBFC4, 9);
  LDA8(DP, 0x17);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x0E);
  BNE(L_BFF8);
  // 01:BFCC
  BLOCK(0xBFCC, 10);
  LDA8(IMM, 0x08);
  JSL_AT(0x01BFCE, 0x018CA4);
  // 01:BFD2
  BLOCK(0xBFD2, 16);
  STA8(DP, 0x29);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x2A);
  JSL_AT(0x01BFD8, 0x04BE4F);
  // 01:BFDC
  BLOCK(0xBFDC, 4);
  CMP8(IMM, 0x33);
  BPL(L_BFE5);
  // 01:BFE0
  BLOCK(0xBFE0, 6);
  JSR(0x01BFE0, 0xBFFE, kRoutine01BFFE);
  // 01:BFE3
  BLOCK(0xBFE3, 2);
  BCC(L_BFF8);
L_BFE5:  // 01:BFE5
  BLOCK(0xBFE5, 23);
  INC8(ABS, 0x0A4F);
  LDA8(IMM, 0x8F);
  STA8(DP, 0x17);
  INC8(DP, 0x3B);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x0F);
  BNE(L_BFF7);
  // 01:BFF4
  BLOCK(0xBFF4, 6);
  JSR_AT(0x01BFF4, 0xC046);
L_BFF7:  // 01:BFF7
  BLOCK(0xBFF7, 6);
  RTS(0x01BFF7);
L_BFF8:  // 01:BFF8
  BLOCK(0xBFF8, 14);
  LDA8(IMM, 0x08);
  TRB8(ABS, 0x0A84);
  RTS(0x01BFFD);
}

// Target test: the record at $0D18 touched while marked, tested once per pass of Y up to $10D8.
uint32_t body_01_BFFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:BFFE
  BLOCK(0xBFFE, 13);
  REP(0x30);
  LDA16(IMM, 0xBB06);
  STA16(DP, 0x20);
  LDX16(IMM, 0x0D18);
L_C008:  // 01:C008
  BLOCK(0xC008, 10);
  SEP(0x20);
  LDA8(ABSX, 0x0000);
  BEQ(L_C01E);
  // 01:C00F
  BLOCK(0xC00F, 7);
  LDA8(ABSX, 0x002C);
  BPL(L_C01E);
  // 01:C014
  BLOCK(0xC014, 8);
  JSL_AT(0x01C014, 0x04CC5C);
  // 01:C018
  BLOCK(0xC018, 2);
  BCC(L_C01E);
  // 01:C01A
  BLOCK(0xC01A, 11);
  SEP(0x30);
  SEC();
  RTS(0x01C01D);
L_C01E:  // 01:C01E
  BLOCK(0xC01E, 15);
  REP(0x20);
  TYA16();
  CLC();
  ADC16(IMM, 0x0040);
  CMP16(IMM, 0x10D8);
  BCS(L_C02D);
  // 01:C02A
  BLOCK(0xC02A, 5);
  TAY16();
  BRA(L_C008);
L_C02D:  // 01:C02D
  BLOCK(0xC02D, 11);
  SEP(0x30);
  CLC();
  RTS(0x01C030);
}
