// Translated routines of $01:A800-$01:AFFF: the later states and sub-states of the slot-13
// tree with its keep-alive tail; the slot-14 tree with its motion pattern, partner and
// child; the slot-17 tree with its token, partner flight and copies; the player-state test.
#include "game/bank01_part05.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompPageCrossAnyIndexWidth>;

static const RecompRoutine *const kTableA9FB[] = {&kRoutine01AA07, &kRoutine01AAB6, &kRoutine01AC4A,
                                                  &kRoutine01AC1D, &kRoutine01AC1D, &kRoutine01AC79};
static const RecompRoutine *const kTableAABB[] = {&kRoutine01AAD4, &kRoutine01AAF1, &kRoutine01AB19, &kRoutine01AAC5,
                                                  &kRoutine01AACB};
static const RecompRoutine *const kTableAC87[] = {&kRoutine01AC93, &kRoutine01AD46, &kRoutine01AF0D,
                                                  &kRoutine01AF2F, &kRoutine01AF2F, &kRoutine01AF38};
static const RecompRoutine *const kTableAD4B[] = {&kRoutine01AD5B, &kRoutine01AD8B, &kRoutine01ADFE, &kRoutine01AE1C,
                                                  &kRoutine01AE42, &kRoutine01AE68, &kRoutine01AE9A, &kRoutine01AEB5};

static uint32_t tail_01_A871(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_A90D(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_A9CB(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AAD4(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AAF5(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AB17(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AB35(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AE87(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_AEFE(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_A90D(CpuState *cpu, const RecompFrame &rf_) {
  // 01:A90D
  BLOCK(0xA90D, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JSR(0x01A911, 0xA93A, kRoutine01A93A);
  // 01:A914
  BLOCK(0xA914, 6);
  RTL(0x01A914);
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

static uint32_t tail_01_AAF5(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AAF5
  BLOCK(0xAAF5, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x20);
  JSL_AT(0x01AAFB, 0x018CA4);
  // 01:AAFF
  BLOCK(0xAAFF, 28);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0x01);
  JSL_AT(0x01AB0D, 0x04B967);
  // 01:AB11
  BLOCK(0xAB11, 10);
  LDA8(IMM, 0x44);
  JSL_AT(0x01AB13, 0x01802B);
  return tail_01_AB17(cpu, rf_);
}

static uint32_t tail_01_AB17(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AB17
  BLOCK(0xAB17, 3);
  return tail_01_AB35(cpu, rf_);
}

static uint32_t tail_01_AB35(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AB35
  BLOCK(0xAB35, 8);
  SEP(0x20);
  LDA8(DP, 0x3A);
  BEQ(L_AB43);
  // 01:AB3B
  BLOCK(0xAB3B, 7);
  DEC8(DP, 0x3A);
  BNE(L_AB43);
  // 01:AB3F
  BLOCK(0xAB3F, 7);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x00);
L_AB43:  // 01:AB43
  BLOCK(0xAB43, 5);
  LDA8(DP, 0x0E);
  BNE(L_AB4C);
  // 01:AB47
  BLOCK(0xAB47, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01AB4B);
L_AB4C:  // 01:AB4C
  BLOCK(0xAB4C, 8);
  JSL_AT(0x01AB4C, 0x04B94A);
  // 01:AB50
  BLOCK(0xAB50, 4);
  JML(0x01AB50, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// the on-screen test, or sub-state $0A for ten frames when off screen.
static uint32_t tail_01_AE87(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AE87
  BLOCK(0xAE87, 8);
  SEP(0x30);
  LDA8(DP, 0x0E);
  BEQ(L_AE91);
  // 01:AE8D
  BLOCK(0xAE8D, 4);
  JML(0x01AE8D, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_AE91:  // 01:AE91
  BLOCK(0xAE91, 16);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x37);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  RTL(0x01AE99);
}

// the on-screen test, or state $0A when off screen.
static uint32_t tail_01_AEFE(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AEFE
  BLOCK(0xAEFE, 8);
  SEP(0x30);
  LDA8(DP, 0x0E);
  BEQ(L_AF08);
  // 01:AF04
  BLOCK(0xAF04, 4);
  JML(0x01AF04, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_AF08:  // 01:AF08
  BLOCK(0xAF08, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01AF0C);
}

// ---- Slot-13 object: states 4-8 and sub-states 4-$0C --------------------------------------------

// Rebound: reversed speed at a quarter, fall speeds of +$39; the second rebound closes.
uint32_t body_01_A80E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A80E
  BLOCK(0xA80E, 24);
  LDA8(IMM, 0x08);
  STA8(DP, 0x30);
  STZ8(DP, 0x1F);
  LDX8(DP, 0x39);
  LDA8(LONGX, 0x06BA1E);
  STA8(DP, 0x1E);
  LDA8(DP, 0x3B);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_A871(cpu, rf_);
  }
  // 01:A820
  BLOCK(0xA820, 6);
  JSR(0x01A820, 0xA93A, kRoutine01A93A);
  // 01:A823
  BLOCK(0xA823, 23);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3B);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x05);
  JSL_AT(0x01A82F, 0x04B967);
  // 01:A833
  BLOCK(0xA833, 80);
  REP(0x30);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  AND16(IMM, 0xC000);
  STA16(DP, 0x3E);
  LDA16(DP, 0x1A);
  LSR_A16();
  LSR_A16();
  ORA16(DP, 0x3E);
  STA16(DP, 0x1A);
  LDA16(DP, 0x39);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06BA20);
  STA16(DP, 0x1C);
  LDA16(LONGX, 0x06BA2A);
  STA16(DP, 0x3C);
  LDA16(IMM, 0xB9EA);
  STA16(DP, 0x20);
  return tail_01_A9CB(cpu, rf_);
}

// State 8: a type-9 record at the saved position, then state $0A.
uint32_t body_01_A869_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A869
  BLOCK(0xA869, 8);
  JSL_AT(0x01A869, 0x04D757);
  // 01:A86D
  BLOCK(0xA86D, 5);
  LDA8(IMM, 0x08);
  STA8(DP, 0x30);
  return tail_01_A871(cpu, rf_);
}

// State $0A; return.
static uint32_t tail_01_A871(CpuState *cpu, const RecompFrame &rf_) {
  // 01:A871
  BLOCK(0xA871, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A875);
}

// Sub-state 4: falls with its speed limited by +$3C; on ground sub-state 6.
uint32_t body_01_A878_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A878
  BLOCK(0xA878, 8);
  JSL_AT(0x01A878, 0x02D6F8);
  // 01:A87C
  BLOCK(0xA87C, 13);
  REP(0x20);
  LDA16(DP, 0x3C);
  CMP16(DP, 0x1C);
  BMI(L_A886);
  // 01:A884
  BLOCK(0xA884, 4);
  STA16(DP, 0x1C);
L_A886:  // 01:A886
  BLOCK(0xA886, 11);
  SEP(0x20);
  JSL_AT(0x01A888, 0x04C0F7);
  // 01:A88C
  BLOCK(0xA88C, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BEQ(L_A896);
  // 01:A892
  BLOCK(0xA892, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_A896:  // 01:A896
  BLOCK(0xA896, 3);
  return tail_01_A9CB(cpu, rf_);
}

// Sub-state 6: first animation on the ground; at its mark sub-state 8 and the entry of +$39.
uint32_t body_01_A899_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A899
  BLOCK(0xA899, 8);
  JSL_AT(0x01A899, 0x04C0F7);
  // 01:A89D
  BLOCK(0xA89D, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_A90D(cpu, rf_);
  }
  // 01:A8A3
  BLOCK(0xA8A3, 8);
  JSL_AT(0x01A8A3, 0x04B94A);
  // 01:A8A7
  BLOCK(0xA8A7, 6);
  JSR(0x01A8A7, 0xA9DE, kRoutine01A9DE);
  // 01:A8AA
  BLOCK(0xA8AA, 5);
  LDA8(DP, 0x0F);
  BPL(L_A8BE);
  // 01:A8AE
  BLOCK(0xA8AE, 30);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(DP, 0x39);
  ASL_A8();
  STA8(DP, 0x3E);
  CLC();
  ADC8(IMM, 0x06);
  JSL_AT(0x01A8BA, 0x04B967);
L_A8BE:  // 01:A8BE
  BLOCK(0xA8BE, 3);
  return tail_01_A9CB(cpu, rf_);
}

// Sub-state 8: second animation; at its mark sub-state $0A for 240 frames and its collision set.
uint32_t body_01_A8C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A8C1
  BLOCK(0xA8C1, 8);
  JSL_AT(0x01A8C1, 0x04C0F7);
  // 01:A8C5
  BLOCK(0xA8C5, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BNE(L_A8CE);
  // 01:A8CB
  BLOCK(0xA8CB, 3);
  return tail_01_A90D(cpu, rf_);
L_A8CE:  // 01:A8CE
  BLOCK(0xA8CE, 8);
  JSL_AT(0x01A8CE, 0x04B94A);
  // 01:A8D2
  BLOCK(0xA8D2, 6);
  JSR(0x01A8D2, 0xA9DE, kRoutine01A9DE);
  // 01:A8D5
  BLOCK(0xA8D5, 5);
  LDA8(DP, 0x0F);
  BPL(L_A8F7_M1X1);
  // 01:A8D9
  BLOCK(0xA8D9, 53);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x3A);
  REP(0x20);
  LDA16(DP, 0x39);
  AND16(IMM, 0x000F);
  ASL_A16();
  STA16(ABS, 0x0002);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x0002);
  ADC16(IMM, 0xBA08);
  STA16(DP, 0x20);
  return tail_01_A9CB(cpu, rf_);
L_A8F7_M1X1:  // 01:A8F7
  BLOCK(0xA8F7, 3);
  return tail_01_A9CB(cpu, rf_);
}

// Sub-state $0A: waits on the ground; closes at the end of the wait or off the ground.
uint32_t body_01_A8FA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A8FA
  BLOCK(0xA8FA, 5);
  LDA8(DP, 0x3A);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_A90D(cpu, rf_);
  }
  // 01:A8FE
  BLOCK(0xA8FE, 13);
  DEC8(DP, 0x3A);
  JSL_AT(0x01A900, 0x04C0F7);
  // 01:A904
  BLOCK(0xA904, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_A90D(cpu, rf_);
  }
  // 01:A90A
  BLOCK(0xA90A, 3);
  return tail_01_A9CB(cpu, rf_);
}

// Sub-state $0C: shakes by reversing its X speed until +$3A runs out.
uint32_t body_01_A915_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A915
  BLOCK(0xA915, 7);
  DEC8(DP, 0x3A);
  BNE(L_A91E);
  // 01:A919
  BLOCK(0xA919, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01A91D);
L_A91E:  // 01:A91E
  BLOCK(0xA91E, 24);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  JSL_AT(0x01A928, 0x02D7F3);
  // 01:A92C
  BLOCK(0xA92C, 8);
  JSL_AT(0x01A92C, 0x04B94A);
  // 01:A930
  BLOCK(0xA930, 3);
  return tail_01_A9CB(cpu, rf_);
}

// State $0A: $0A0D down, record deleted.
uint32_t body_01_A933_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A933
  BLOCK(0xA933, 10);
  DEC8(ABS, 0x0A0D);
  JML(0x01A936, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Four type-$37 records and the sound request of $BA31.
uint32_t body_01_A93A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A93A
  BLOCK(0xA93A, 29);
  PHP();
  SEP(0x20);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x04);
  JSL_AT(0x01A949, 0x02D9A8);
  // 01:A94D
  BLOCK(0xA94D, 8);
  JSL_AT(0x01A94D, 0x02D9A8);
  // 01:A951
  BLOCK(0xA951, 8);
  JSL_AT(0x01A951, 0x02D9A8);
  // 01:A955
  BLOCK(0xA955, 8);
  JSL_AT(0x01A955, 0x02D9A8);
  // 01:A959
  BLOCK(0xA959, 12);
  LDA8(ABS, 0xBA31);
  JSL_AT(0x01A95C, 0x01802B);
  // 01:A960
  BLOCK(0xA960, 10);
  PLP();
  RTS(0x01A961);
}

// One small object of type $0C beside the object with a random direction.
uint32_t body_01_A962_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A962
  BLOCK(0xA962, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01A967, 0x02D859);
  // 01:A96B
  BLOCK(0xA96B, 2);
  BNE(L_A9C9_M1X0);
  // 01:A96D
  BLOCK(0xA96D, 41);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x42);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0xF1);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x10);
  JSL_AT(0x01A983, 0x018CA4);
  // 01:A987
  BLOCK(0xA987, 26);
  STA8(ABSX, 0x001F);
  LDA8(IMM, 0xF0);
  STA8(ABSX, 0x001E);
  REP(0x20);
  LDA16(IMM, 0x000C);
  JSL_AT(0x01A994, 0x018CA4);
  // 01:A998
  BLOCK(0xA998, 32);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  TXY16();
  JSL_AT(0x01A9A4, 0x04BE35);
  // 01:A9A8
  BLOCK(0xA9A8, 14);
  AND16(IMM, 0x0003);
  CLC();
  ADC16(IMM, 0x0007);
  BIT16(DP, 0x10);
  BVC(L_A9B7);
  // 01:A9B3
  BLOCK(0xA9B3, 5);
  CLC();
  ADC16(IMM, 0x0010);
L_A9B7:  // 01:A9B7
  BLOCK(0xA9B7, 36);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  STA16(ABSY, 0x001A);
  LDA16(LONGX, 0x06E110);
  STA16(ABSY, 0x001C);
  PLP();
  goto L_A9CA;
L_A9C9_M1X0:  // 01:A9C9
  BLOCK(0xA9C9, 4);
  PLP();
L_A9CA:  // 01:A9CA
  BLOCK(0xA9CA, 6);
  RTS(0x01A9CA);
}

// Sound request of a newly shown frame from the table at $BA2E.
uint32_t body_01_A9DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A9DE
  BLOCK(0xA9DE, 7);
  LDA8(DP, 0x0F);
  BIT8(IMM, 0x7F);
  BEQ(L_A9F5);
  // 01:A9E4
  BLOCK(0xA9E4, 5);
  CMP8(DP, 0x37);
  BEQ(L_A9F5);
  // 01:A9E8
  BLOCK(0xA9E8, 12);
  AND8(IMM, 0x7F);
  DEC_A8();
  TAX8();
  LDA8(ABSX, 0xBA2E);
  BMI(L_A9F5);
  // 01:A9F1
  BLOCK(0xA9F1, 8);
  JSL_AT(0x01A9F1, 0x01802B);
L_A9F5:  // 01:A9F5
  BLOCK(0xA9F5, 6);
  RTS(0x01A9F5);
}

// ---- Slot-14 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_A9F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:A9F6
  BLOCK(0xA9F6, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01A9F8, 0xA9FB, kTableA9FB);
}

// Start: placed at the player with a partner when the others are marked; pattern row 0, animation $13.
uint32_t body_01_AA07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AA07
  BLOCK(0xAA07, 45);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x03);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x07);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(ABS, 0x09E9);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x81);
  BEQ(L_AA3E);
  // 01:AA2A
  BLOCK(0xAA2A, 8);
  JSL_AT(0x01AA2A, 0x018B99);
  // 01:AA2E
  BLOCK(0xAA2E, 6);
  JSR(0x01AA2E, 0xAB54, kRoutine01AB54);
  // 01:AA31
  BLOCK(0xAA31, 5);
  LDA8(DP, 0x0B);
  BNE(L_AA3B);
  // 01:AA35
  BLOCK(0xAA35, 10);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x00);
  BRA(L_AA3E);
L_AA3B:  // 01:AA3B
  BLOCK(0xAA3B, 6);
  JSR(0x01AA3B, 0xAA7F, kRoutine01AA7F);
L_AA3E:  // 01:AA3E
  BLOCK(0xAA3E, 14);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3A);
  STA8(DP, 0x37);
  JSR(0x01AA44, 0xAB9B, kRoutine01AB9B);
  // 01:AA47
  BLOCK(0xAA47, 15);
  LDA8(IMM, 0x13);
  STA8(DP, 0x16);
  LDA8(IMM, 0x0D);
  JSL_AT(0x01AA4D, 0x04B967);
  // 01:AA51
  BLOCK(0xAA51, 14);
  STZ8(DP, 0x29);
  STZ8(DP, 0x2A);
  JSL_AT(0x01AA55, 0x04BE4F);
  // 01:AA59
  BLOCK(0xAA59, 4);
  CMP8(IMM, 0x0D);
  BEQ(L_AA6A);
  // 01:AA5D
  BLOCK(0xAA5D, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_AA6A);
  // 01:AA61
  BLOCK(0xAA61, 13);
  REP(0x20);
  LDA16(IMM, 0xFD00);
  STA16(DP, 0x3E);
  BRA(L_AA71);
L_AA6A:  // 01:AA6A
  BLOCK(0xAA6A, 10);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  STA16(DP, 0x3E);
L_AA71:  // 01:AA71
  BLOCK(0xAA71, 18);
  LDA16(IMM, 0xBA32);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE5A5);
  STA16(DP, 0x31);
  JML(0x01AA7B, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Partner: a record of the same type with sub-type $81 at the object's position; carry set when none is free.
uint32_t body_01_AA7F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AA7F
  BLOCK(0xAA7F, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01AA84, 0x02D8C4);
  // 01:AA88
  BLOCK(0xAA88, 2);
  BEQ(L_AA8D);
  // 01:AA8A
  BLOCK(0xAA8A, 12);
  PLP();
  SEC();
  RTS(0x01AA8C);
L_AA8D:  // 01:AA8D
  BLOCK(0xAA8D, 76);
  INC8(ABS, 0x0A0D);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x81);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0001);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  PLP();
  CLC();
  RTS(0x01AAB5);
}

// State 2: jump to the sub-state.
uint32_t body_01_AAB6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AAB6
  BLOCK(0xAAB6, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01AAB8, 0xAABB, kTableAABB);
}

// Sub-state 6: the hit pattern until +$30 runs out, then the leave set-up.
uint32_t body_01_AAC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AAC5
  BLOCK(0xAAC5, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x01AAC7, 0xAAD4, kRoutine01AAD4);
  // 01:AAC9
  BLOCK(0xAAC9, 3);
  return tail_01_AAF5(cpu, rf_);
}

// Sub-state 8: back to sub-state 6 with pattern row 0.
uint32_t body_01_AACB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AACB
  BLOCK(0xAACB, 19);
  DEC8(DP, 0x02);
  DEC8(DP, 0x02);
  STZ8(DP, 0x03);
  JSR(0x01AAD1, 0xAB9B, kRoutine01AB9B);
  return tail_01_AAD4(cpu, rf_);
}

static uint32_t tail_01_AAD4(CpuState *cpu, const RecompFrame &rf_) {
  // 01:AAD4
  BLOCK(0xAAD4, 13);
  DEC8(DP, 0x37);
  JSL_AT(0x01AAD6, 0x02D78E);
  // 01:AADA
  BLOCK(0xAADA, 7);
  DEC8(DP, 0x3B);
  BNE(L_AAEF);
  // 01:AADE
  BLOCK(0xAADE, 11);
  INC8(DP, 0x03);
  JSR(0x01AAE0, 0xAB9B, kRoutine01AB9B);
  // 01:AAE3
  BLOCK(0xAAE3, 2);
  BCC(L_AAEF);
  // 01:AAE5
  BLOCK(0xAAE5, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL_AT(0x01AAEB, 0x04B967);
L_AAEF:  // 01:AAEF
  BLOCK(0xAAEF, 3);
  return tail_01_AB35(cpu, rf_);
}

// Sub-state 0: flies the rows of its pattern; at its end sub-state 2 with entry 0.
uint32_t body_01_AAD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_AAD4(cpu, rf_);
}

// Sub-state 2: hovers until +$37 runs out, then the leave set-up.
uint32_t body_01_AAF1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AAF1
  BLOCK(0xAAF1, 7);
  DEC8(DP, 0x37);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_AB17(cpu, rf_);
  }
  return tail_01_AAF5(cpu, rf_);
}

// Sub-state 4: leaves with its acceleration and the speed limit +$3E.
uint32_t body_01_AB19_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AB19
  BLOCK(0xAB19, 11);
  REP(0x20);
  JSL_AT(0x01AB1B, 0x02D7C2);
  // 01:AB1F
  BLOCK(0xAB1F, 6);
  BIT16(DP, 0x10);
  BVS(L_AB2B);
  // 01:AB23
  BLOCK(0xAB23, 10);
  LDA16(DP, 0x3E);
  CMP16(DP, 0x1A);
  if (!cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_AB35(cpu, rf_);
  }
  // 01:AB29
  BLOCK(0xAB29, 3);
  BRA(L_AB31);
L_AB2B:  // 01:AB2B
  BLOCK(0xAB2B, 10);
  LDA16(DP, 0x3E);
  CMP16(DP, 0x1A);
  if (cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_AB35(cpu, rf_);
  }
L_AB31:  // 01:AB31
  BLOCK(0xAB31, 8);
  LDA16(DP, 0x3E);
  STA16(DP, 0x1A);
  return tail_01_AB35(cpu, rf_);
}

// Partner check: +$0B = 1 when one of the two other first records is marked and $0A0D - 3 is negative.
uint32_t body_01_AB54_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AB54
  BLOCK(0xAB54, 14);
  PHP();
  SEP(0x20);
  LDA8(ABS, 0x0A0D);
  CMP8(IMM, 0x03);
  BPL(L_AB97);
  // 01:AB5E
  BLOCK(0xAB5E, 10);
  REP(0x30);
  TDC();
  CMP16(IMM, 0x1158);
  BNE(L_AB6E);
  // 01:AB66
  BLOCK(0xAB66, 9);
  LDX16(IMM, 0x0000);
  LDY16(IMM, 0x0040);
  BRA(L_AB81);
L_AB6E:  // 01:AB6E
  BLOCK(0xAB6E, 5);
  CMP16(IMM, 0x1118);
  BNE(L_AB7B);
  // 01:AB73
  BLOCK(0xAB73, 9);
  LDX16(IMM, 0x0000);
  LDY16(IMM, 0x0080);
  BRA(L_AB81);
L_AB7B:  // 01:AB7B
  BLOCK(0xAB7B, 6);
  LDX16(IMM, 0x0040);
  LDY16(IMM, 0x0080);
L_AB81:  // 01:AB81
  BLOCK(0xAB81, 11);
  SEP(0x20);
  LDA8(ABSX, 0x10D8);
  AND8(IMM, 0x40);
  BNE(L_AB91);
  // 01:AB8A
  BLOCK(0xAB8A, 8);
  LDA8(ABSY, 0x10D8);
  AND8(IMM, 0x40);
  BEQ(L_AB97);
L_AB91:  // 01:AB91
  BLOCK(0xAB91, 8);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0B);
  BRA(L_AB99);
L_AB97:  // 01:AB97
  BLOCK(0xAB97, 3);
  STZ8(DP, 0x0B);
L_AB99:  // 01:AB99
  BLOCK(0xAB99, 10);
  PLP();
  RTS(0x01AB9A);
}

// Loads motion row +$03 of the pattern of +$0B; carry set at the end row.
uint32_t body_01_AB9B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AB9B
  BLOCK(0xAB9B, 58);
  SEP(0x30);
  LDA8(DP, 0x03);
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(DP, 0x03);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x03);
  TAX8();
  LDA8(ABSX, 0xBA36);
  CLC();
  ADC8(ABS, 0x0000);
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xBA37);
  JSL_AT(0x01ABBC, 0x018CA4);
  // 01:ABC0
  BLOCK(0xABC0, 15);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xBA39);
  BIT16(DP, 0x0A);
  BPL(L_ABCD);
  // 01:ABC9
  BLOCK(0xABC9, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_ABCD:  // 01:ABCD
  BLOCK(0xABCD, 13);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(ABSX, 0xBA36);
  BNE(L_ABD8);
  // 01:ABD6
  BLOCK(0xABD6, 8);
  SEC();
  RTS(0x01ABD7);
L_ABD8:  // 01:ABD8
  BLOCK(0xABD8, 11);
  STA8(DP, 0x3B);
  CLC();
  RTS(0x01ABDB);
}

// The child: a type-$10 record at the saved position with the reversed facing, and sound $45.
uint32_t body_01_ABDC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ABDC
  BLOCK(0xABDC, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01ABE1, 0x02D859);
  // 01:ABE5
  BLOCK(0xABE5, 2);
  BNE(L_AC1B_M1X0);
  // 01:ABE7
  BLOCK(0xABE7, 83);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0B);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  REP(0x20);
  LDA16(DP, 0x33);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x35);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0x0045);
  JSL_AT(0x01AC17, 0x01802B);
  // 01:AC1B
  BLOCK(0xAC1B, 4);
  PLP();
  goto L_AC1C;
L_AC1B_M1X0:  // 01:AC1B
  BLOCK(0xAC1B, 4);
  PLP();
L_AC1C:  // 01:AC1C
  BLOCK(0xAC1C, 6);
  RTS(0x01AC1C);
}

// States 6 and 8: hit; the last hit makes the standard effect, the others the hit pattern and a child.
uint32_t body_01_AC1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AC1D
  BLOCK(0xAC1D, 7);
  DEC8(DP, 0x27);
  BNE(L_AC29);
  // 01:AC21
  BLOCK(0xAC21, 9);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JML(0x01AC25, 0x04D6E0, recomp_routine_at(cpu, 0x04D6E0));
L_AC29:  // 01:AC29
  BLOCK(0xAC29, 29);
  LDA8(IMM, 0x10);
  STA8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x0B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JSR(0x01AC3B, 0xAB9B, kRoutine01AB9B);
  // 01:AC3E
  BLOCK(0xAC3E, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x01AC40, 0x04B967);
  // 01:AC44
  BLOCK(0xAC44, 6);
  JSR(0x01AC44, 0xABDC, kRoutine01ABDC);
  // 01:AC47
  BLOCK(0xAC47, 3);
  JMP(0x01AC47, 0xAAB6, kRoutine01AAB6);
}

// State 4: knocked up, half its X speed, 3 pixels per frame upward; sub-state 4 at once.
uint32_t body_01_AC4A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AC4A
  BLOCK(0xAC4A, 23);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x03);
  JSL_AT(0x01AC56, 0x04B967);
  // 01:AC5A
  BLOCK(0xAC5A, 22);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x10);
  STA8(DP, 0x1E);
  REP(0x20);
  LDA16(DP, 0x1A);
  LSR_A16();
  BIT16(IMM, 0x4000);
  BEQ(L_AC6D);
  // 01:AC6A
  BLOCK(0xAC6A, 3);
  ORA16(IMM, 0x8000);
L_AC6D:  // 01:AC6D
  BLOCK(0xAC6D, 17);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  SEP(0x20);
  JMP(0x01AC76, 0xAAB6, kRoutine01AAB6);
}

// State $0A: sub-type 0, $0A0D down, record deleted.
uint32_t body_01_AC79_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AC79
  BLOCK(0xAC79, 13);
  STZ8(DP, 0x0B);
  DEC8(ABS, 0x0A0D);
  JML(0x01AC7E, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Slot-17 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_AC82_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AC82
  BLOCK(0xAC82, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01AC84, 0xAC87, kTableAC87);
}

// Set-up: a resting record claims a slot and its token and waits at the player; a launched one is placed and flies.
uint32_t body_01_AC93_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AC93
  BLOCK(0xAC93, 55);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x3E);
  INC8(DP, 0x30);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x16);
  LDA8(IMM, 0xDC);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDF);
  STA8(DP, 0x32);
  LDA8(DP, 0x0B);
  BMI(L_AD07);
  // 01:ACBC
  BLOCK(0xACBC, 10);
  LDA8(IMM, 0x08);
  JSL_AT(0x01ACBE, 0x04B967);
  // 01:ACC2
  BLOCK(0xACC2, 5);
  BIT8(DP, 0x0B);
  BVS(L_ACD3);
  // 01:ACC6
  BLOCK(0xACC6, 6);
  JSR_AT(0x01ACC6, 0xA331);
  // 01:ACC9
  BLOCK(0xACC9, 17);
  STA8(DP, 0x38);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ORA8(DP, 0x38);
  STA8(DP, 0x38);
L_ACD3:  // 01:ACD3
  BLOCK(0xACD3, 7);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  BNE(L_ACE6);
  // 01:ACD9
  BLOCK(0xACD9, 8);
  JSL_AT(0x01ACD9, 0x04BCA2);
  // 01:ACDD
  BLOCK(0xACDD, 5);
  BIT8(DP, 0x0B);
  BVS(L_ACE6);
  // 01:ACE1
  BLOCK(0xACE1, 8);
  LDA8(IMM, 0x10);
  TSB8(ABS, 0x1F64);
L_ACE6:  // 01:ACE6
  BLOCK(0xACE6, 44);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x0B);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  ASL_A8();
  TAX8();
  LDA8(IMM, 0x00);
  STA8(LONGX, 0x7FB800);
  STA8(LONGX, 0x7FB801);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x20);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x21);
  JSR(0x01AD02, 0xAFAB, kRoutine01AFAB);
  // 01:AD05
  BLOCK(0xAD05, 3);
  BRA(L_AD42_M0X1);
L_AD07:  // 01:AD07
  BLOCK(0xAD07, 36);
  INC8(ABS, 0x0A0D);
  INC8(ABS, 0x0A55);
  INC8(ABS, 0x0A61);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  STZ8(DP, 0x38);
  LDA8(IMM, 0x0C);
  JSL_AT(0x01AD18, 0x04B967);
  // 01:AD1C
  BLOCK(0xAD1C, 8);
  JSL_AT(0x01AD1C, 0x018B99);
  // 01:AD20
  BLOCK(0xAD20, 15);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x37);
  LDA8(IMM, 0xF0);
  JSL_AT(0x01AD26, 0x018CA4);
  // 01:AD2A
  BLOCK(0xAD2A, 20);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  REP(0x20);
  LDA16(IMM, 0xFD00);
  JSL_AT(0x01AD33, 0x018CA4);
  // 01:AD37
  BLOCK(0xAD37, 22);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xBA5E);
  STA16(DP, 0x20);
  SEP(0x20);
  JML(0x01AD42, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_AD42_M0X1:  // 01:AD42
  BLOCK(0xAD42, 4);
  JML(0x01AD42, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State 2: jump to the sub-state.
uint32_t body_01_AD46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AD46
  BLOCK(0xAD46, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01AD48, 0xAD4B, kTableAD4B);
}

// Sub-state 0: waits at the player; the token holder flies to its partner when one is registered.
uint32_t body_01_AD5B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AD5B
  BLOCK(0xAD5B, 6);
  JSR(0x01AD5B, 0xAF5D, kRoutine01AF5D);
  // 01:AD5E
  BLOCK(0xAD5E, 2);
  BCC(L_AD67);
  // 01:AD60
  BLOCK(0xAD60, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01AD66);
L_AD67:  // 01:AD67
  BLOCK(0xAD67, 11);
  LDA8(DP, 0x38);
  AND8(IMM, 0xF0);
  AND8(ABS, 0x1F64);
  BEQ(L_AD80);
  // 01:AD70
  BLOCK(0xAD70, 6);
  JSR_AT(0x01AD70, 0xB025);
  // 01:AD73
  BLOCK(0xAD73, 2);
  BCC(L_AD80);
  // 01:AD75
  BLOCK(0xAD75, 21);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x37);
  JSR(0x01AD7D, 0xAFC9, kRoutine01AFC9);
L_AD80:  // 01:AD80
  BLOCK(0xAD80, 6);
  JSR(0x01AD80, 0xAFAB, kRoutine01AFAB);
  // 01:AD83
  BLOCK(0xAD83, 8);
  JSL_AT(0x01AD83, 0x04B94A);
  // 01:AD87
  BLOCK(0xAD87, 4);
  JML(0x01AD87, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state 2: passes the token on, flies to the partner and lands on it within 5 pixels.
uint32_t body_01_AD8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AD8B
  BLOCK(0xAD8B, 6);
  JSR(0x01AD8B, 0xAF5D, kRoutine01AF5D);
  // 01:AD8E
  BLOCK(0xAD8E, 5);
  LDA8(DP, 0x37);
  BEQ(L_ADA5);
  // 01:AD92
  BLOCK(0xAD92, 7);
  DEC8(DP, 0x37);
  BNE(L_ADA5);
  // 01:AD96
  BLOCK(0xAD96, 15);
  LDA8(DP, 0x38);
  AND8(IMM, 0xF0);
  TRB8(ABS, 0x1F64);
  ASL_A8();
  BCC(L_ADA2);
  // 01:ADA0
  BLOCK(0xADA0, 2);
  LDA8(IMM, 0x10);
L_ADA2:  // 01:ADA2
  BLOCK(0xADA2, 6);
  TSB8(ABS, 0x1F64);
L_ADA5:  // 01:ADA5
  BLOCK(0xADA5, 20);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_ADB5);
  // 01:ADB1
  BLOCK(0xADB1, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_ADB5:  // 01:ADB5
  BLOCK(0xADB5, 5);
  CMP16(IMM, 0x0005);
  BMI(L_ADE1);
  // 01:ADBA
  BLOCK(0xADBA, 13);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(DP, 0x08);
  BPL(L_ADC6);
  // 01:ADC2
  BLOCK(0xADC2, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_ADC6:  // 01:ADC6
  BLOCK(0xADC6, 5);
  CMP16(IMM, 0x0005);
  BMI(L_ADE1);
  // 01:ADCB
  BLOCK(0xADCB, 11);
  SEP(0x20);
  JSL_AT(0x01ADCD, 0x04B94A);
  // 01:ADD1
  BLOCK(0xADD1, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_ADDB);
  // 01:ADD8
  BLOCK(0xADD8, 6);
  JSR(0x01ADD8, 0xAFC9, kRoutine01AFC9);
L_ADDB:  // 01:ADDB
  BLOCK(0xADDB, 8);
  JSL_AT(0x01ADDB, 0x02D78E);
  // 01:ADDF
  BLOCK(0xADDF, 3);
  BRA(L_ADFB);
L_ADE1:  // 01:ADE1
  BLOCK(0xADE1, 46);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x10);
  STA8(DP, 0x37);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x0A);
  JSL_AT(0x01ADF7, 0x04B967);
L_ADFB:  // 01:ADFB
  BLOCK(0xADFB, 3);
  return tail_01_AE87(cpu, rf_);
}

// Sub-state 4: follows the partner until +$37 runs out and the player test allows, then sub-state 6.
uint32_t body_01_ADFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ADFE
  BLOCK(0xADFE, 6);
  JSR(0x01ADFE, 0xAF5D, kRoutine01AF5D);
  // 01:AE01
  BLOCK(0xAE01, 5);
  LDA8(DP, 0x37);
  BEQ(L_AE09);
  // 01:AE05
  BLOCK(0xAE05, 7);
  DEC8(DP, 0x37);
  BNE(L_AE13);
L_AE09:  // 01:AE09
  BLOCK(0xAE09, 8);
  JSL_AT(0x01AE09, 0x04D2A5);
  // 01:AE0D
  BLOCK(0xAE0D, 2);
  BCS(L_AE13);
  // 01:AE0F
  BLOCK(0xAE0F, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_AE13:  // 01:AE13
  BLOCK(0xAE13, 6);
  JSR(0x01AE13, 0xAF85, kRoutine01AF85);
  // 01:AE16
  BLOCK(0xAE16, 8);
  JSL_AT(0x01AE16, 0x04B94A);
  // 01:AE1A
  BLOCK(0xAE1A, 3);
  return tail_01_AE87(cpu, rf_);
}

// Sub-state 6: back to sub-state 4 while $0A85 - $49 is positive, else a copy and the counter charge.
uint32_t body_01_AE1C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AE1C
  BLOCK(0xAE1C, 6);
  JSR(0x01AE1C, 0xAF5D, kRoutine01AF5D);
  // 01:AE1F
  BLOCK(0xAE1F, 8);
  LDA8(ABS, 0x0A85);
  CMP8(IMM, 0x49);
  BMI(L_AE2C);
  // 01:AE26
  BLOCK(0xAE26, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  BRA(L_AE39);
L_AE2C:  // 01:AE2C
  BLOCK(0xAE2C, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x01AE30, 0xAFFE, kRoutine01AFFE);
  // 01:AE33
  BLOCK(0xAE33, 10);
  LDA8(IMM, 0x04);
  JSL_AT(0x01AE35, 0x04A556);
L_AE39:  // 01:AE39
  BLOCK(0xAE39, 6);
  JSR(0x01AE39, 0xAF85, kRoutine01AF85);
  // 01:AE3C
  BLOCK(0xAE3C, 8);
  JSL_AT(0x01AE3C, 0x04B94A);
  // 01:AE40
  BLOCK(0xAE40, 3);
  return tail_01_AE87(cpu, rf_);
}

// Sub-state 8: follows while the copy lives, else sub-state $0A for 30 frames.
uint32_t body_01_AE42_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AE42
  BLOCK(0xAE42, 6);
  JSR(0x01AE42, 0xAF5D, kRoutine01AF5D);
  // 01:AE45
  BLOCK(0xAE45, 13);
  REP(0x10);
  LDX16(DP, 0x39);
  LDA8(ABSX, 0x0001);
  BEQ(L_AE5B);
  // 01:AE4E
  BLOCK(0xAE4E, 4);
  CMP8(IMM, 0x02);
  BEQ(L_AE5B);
  // 01:AE52
  BLOCK(0xAE52, 21);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x37);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  RTL(0x01AE5A);
L_AE5B:  // 01:AE5B
  BLOCK(0xAE5B, 6);
  JSR(0x01AE5B, 0xAF85, kRoutine01AF85);
  // 01:AE5E
  BLOCK(0xAE5E, 8);
  JSL_AT(0x01AE5E, 0x04B94A);
  // 01:AE62
  BLOCK(0xAE62, 4);
  JML(0x01AE62, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state $0A: waits, then restarts the record (state 0) or closes it by the player test.
uint32_t body_01_AE68_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AE68
  BLOCK(0xAE68, 5);
  LDA8(DP, 0x3E);
  BNE(L_AE79);
  // 01:AE6C
  BLOCK(0xAE6C, 6);
  JSR(0x01AE6C, 0xAF5D, kRoutine01AF5D);
  // 01:AE6F
  BLOCK(0xAE6F, 7);
  DEC8(DP, 0x37);
  BEQ(L_AE74);
  // 01:AE73
  BLOCK(0xAE73, 6);
  RTL(0x01AE73);
L_AE74:  // 01:AE74
  BLOCK(0xAE74, 6);
  JSR(0x01AE74, 0xAF5D, kRoutine01AF5D);
  // 01:AE77
  BLOCK(0xAE77, 2);
  BCC(L_AE80);
L_AE79:  // 01:AE79
  BLOCK(0xAE79, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01AE7F);
L_AE80:  // 01:AE80
  BLOCK(0xAE80, 12);
  STZ8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01AE84);
}

// Sub-state $0C: accelerated flight, then sub-state $0E aimed at the partner.
uint32_t body_01_AE9A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AE9A
  BLOCK(0xAE9A, 7);
  DEC8(DP, 0x37);
  BEQ(L_AEA4);
  // 01:AE9E
  BLOCK(0xAE9E, 8);
  JSL_AT(0x01AE9E, 0x02D7C2);
  // 01:AEA2
  BLOCK(0xAEA2, 3);
  BRA(L_AEAF);
L_AEA4:  // 01:AEA4
  BLOCK(0xAEA4, 21);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x78);
  STA8(DP, 0x37);
  JSR(0x01AEAC, 0xAFC9, kRoutine01AFC9);
L_AEAF:  // 01:AEAF
  BLOCK(0xAEAF, 8);
  JSL_AT(0x01AEAF, 0x04B94A);
  // 01:AEB3
  BLOCK(0xAEB3, 3);
  return tail_01_AEFE(cpu, rf_);
}

// Sub-state $0E: homes in on the partner, facing its X speed; the standard effect when +$37 runs out.
uint32_t body_01_AEB5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AEB5
  BLOCK(0xAEB5, 8);
  REP(0x10);
  LDA8(DP, 0x30);
  BNE(L_AEC8);
  // 01:AEBB
  BLOCK(0xAEBB, 7);
  DEC8(DP, 0x37);
  BNE(L_AEC8);
  // 01:AEBF
  BLOCK(0xAEBF, 8);
  JSL_AT(0x01AEBF, 0x04D6E0);
  // 01:AEC3
  BLOCK(0xAEC3, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01AEC7);
L_AEC8:  // 01:AEC8
  BLOCK(0xAEC8, 12);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x08);
  BNE(L_AEDE);
  // 01:AED1
  BLOCK(0xAED1, 6);
  LDA8(ABSX, 0x000E);
  BEQ(L_AEDE);
  // 01:AED6
  BLOCK(0xAED6, 8);
  JSL_AT(0x01AED6, 0x04CC5C);
  // 01:AEDA
  BLOCK(0xAEDA, 2);
  BCC(L_AEDE);
  // 01:AEDC
  BLOCK(0xAEDC, 3);
  STZ8(DP, 0x30);
L_AEDE:  // 01:AEDE
  BLOCK(0xAEDE, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_AEE8);
  // 01:AEE5
  BLOCK(0xAEE5, 6);
  JSR(0x01AEE5, 0xAFC9, kRoutine01AFC9);
L_AEE8:  // 01:AEE8
  BLOCK(0xAEE8, 7);
  LDA8(IMM, 0x40);
  BIT8(DP, 0x1B);
  BMI(L_AEF2);
  // 01:AEEE
  BLOCK(0xAEEE, 8);
  TSB8(DP, 0x11);
  BRA(L_AEF4);
L_AEF2:  // 01:AEF2
  BLOCK(0xAEF2, 5);
  TRB8(DP, 0x11);
L_AEF4:  // 01:AEF4
  BLOCK(0xAEF4, 8);
  JSL_AT(0x01AEF4, 0x02D78E);
  // 01:AEF8
  BLOCK(0xAEF8, 8);
  JSL_AT(0x01AEF8, 0x04B94A);
  // 01:AEFC
  BLOCK(0xAEFC, 3);
  return tail_01_AEFE(cpu, rf_);
}

// State 4: flips vertically and falls; state $0A once off screen.
uint32_t body_01_AF0D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF0D
  BLOCK(0xAF0D, 5);
  LDA8(DP, 0x02);
  BNE(L_AF29);
  // 01:AF11
  BLOCK(0xAF11, 37);
  LDA8(IMM, 0x27);
  STA8(DP, 0x17);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x11);
  INC8(DP, 0x02);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
L_AF29:  // 01:AF29
  BLOCK(0xAF29, 8);
  JSL_AT(0x01AF29, 0x02D6F8);
  // 01:AF2D
  BLOCK(0xAF2D, 3);
  return tail_01_AEFE(cpu, rf_);
}

// States 6 and 8: a type-9 record at the saved position, state $0A.
uint32_t body_01_AF2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF2F
  BLOCK(0xAF2F, 8);
  JSL_AT(0x01AF2F, 0x04D757);
  // 01:AF33
  BLOCK(0xAF33, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01AF37);
}

// State $0A: counters down, slot and token bits released, record deleted.
uint32_t body_01_AF38_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF38
  BLOCK(0xAF38, 31);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  DEC8(ABS, 0x0A61);
  LDA8(DP, 0x38);
  TRB8(ABS, 0x1F64);
  JML(0x01AF46, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Player-state test --------------------------------------------------------------------------

// Long entry: positive for the player's sub-states $68 and $6A too.
uint32_t body_01_AF4A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF4A
  BLOCK(0xAF4A, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x68);
  BEQ(L_AF59);
  // 01:AF51
  BLOCK(0xAF51, 4);
  CMP8(IMM, 0x6A);
  BEQ(L_AF59);
  // 01:AF55
  BLOCK(0xAF55, 6);
  JSR(0x01AF55, 0xAF5D, kRoutine01AF5D);
  // 01:AF58
  BLOCK(0xAF58, 6);
  RTL(0x01AF58);
L_AF59:  // 01:AF59
  BLOCK(0xAF59, 13);
  INC8(DP, 0x3E);
  SEC();
  RTL(0x01AF5C);
}

// Positive (carry set, +$3E counted) unless the counter is non-zero, the sub-state is not $2C or $1E and bit 6 of $0A0F
// is set.
uint32_t body_01_AF5D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF5D
  BLOCK(0xAF5D, 16);
  LDX8(ABS, 0x0A0B);
  LDA8(ABSX, 0x1FBA);
  AND8(IMM, 0x3F);
  ORA8(ABSX, 0x1FB9);
  BEQ(L_AF81);
  // 01:AF6A
  BLOCK(0xAF6A, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BEQ(L_AF81);
  // 01:AF71
  BLOCK(0xAF71, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1E);
  BEQ(L_AF81);
  // 01:AF78
  BLOCK(0xAF78, 8);
  LDA8(ABS, 0x0A0F);
  AND8(IMM, 0x40);
  BEQ(L_AF81);
  // 01:AF7F
  BLOCK(0xAF7F, 8);
  CLC();
  RTS(0x01AF80);
L_AF81:  // 01:AF81
  BLOCK(0xAF81, 13);
  INC8(DP, 0x3E);
  SEC();
  RTS(0x01AF84);
}

// Follows the partner while it is in state 2, else sub-state $0A for ten frames.
uint32_t body_01_AF85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AF85
  BLOCK(0xAF85, 21);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_AFA1);
  // 01:AF93
  BLOCK(0xAF93, 24);
  REP(0x20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  BRA(L_AFA9_M0X0);
L_AFA1:  // 01:AFA1
  BLOCK(0xAFA1, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x37);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  PLP();
  goto L_AFAA;
L_AFA9_M0X0:  // 01:AFA9
  BLOCK(0xAFA9, 4);
  PLP();
L_AFAA:  // 01:AFAA
  BLOCK(0xAFAA, 6);
  RTS(0x01AFAA);
}

// Places the record at the player plus the offset of its slot; returns with 16-bit A.
uint32_t body_01_AFAB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AFAB
  BLOCK(0xAFAB, 52);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xBA62);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xBA64);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  RTS(0x01AFC6);
}

// Aims at the partner: the speeds of the direction to it, doubled.
uint32_t body_01_AFC9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AFC9
  BLOCK(0xAFC9, 56);
  PHP();
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(ABSX, 0x0005);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  STA16(ABS, 0x0006);
  JSL_AT(0x01AFE4, 0x04D323);
  // 01:AFE8
  BLOCK(0xAFE8, 43);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  STA16(DP, 0x1C);
  PLP();
  RTS(0x01AFFD);
}

// A copy of the record with the launched sub-type, linked to it.
uint32_t body_01_AFFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:AFFE
  BLOCK(0xAFFE, 11);
  REP(0x10);
  JSL_AT(0x01B000, 0x02D8C4);
  // 01:B004
  BLOCK(0xB004, 2);
  BNE(L_B022_M1X0);
  // 01:B006
  BLOCK(0xB006, 51);
  INC8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x0B);
  ORA8(IMM, 0x80);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  STX16(DP, 0x39);
  SEP(0x30);
  goto L_B024;
L_B022_M1X0:  // 01:B022
  BLOCK(0xB022, 3);
  SEP(0x30);
L_B024:  // 01:B024
  BLOCK(0xB024, 6);
  RTS(0x01B024);
}
