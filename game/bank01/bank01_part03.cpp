// Translated routines of $01:9800-$01:9FFF: the slot-30 flight, stay, fall, target search and
// leave steps; the slot-9 tree (set-up, record creator, move-out, hold, turn-around, fall,
// group test and follow step); the slot-27 tree with its placements, phases and break-up.
#include "game/bank01_part03.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle>;

static const RecompRoutine *const kTable9A10[] = {&kRoutine019A1C, &kRoutine019AD1, &kRoutine019CD0,
                                                  &kRoutine019CC5, &kRoutine019CD0, &kRoutine019F97};
static const RecompRoutine *const kTable9AE2[] = {&kRoutine019AEA, &kRoutine019B15, &kRoutine019B4C, &kRoutine019BBB};
static const RecompRoutine *const kTable9CD8[] = {&kRoutine019CE4, &kRoutine019DA4, &kRoutine019ED1,
                                                  &kRoutine019ECA, &kRoutine019ED1, &kRoutine019F97};
static const RecompRoutine *const kTable9DA9[] = {&kRoutine019DB1, &kRoutine019E0C, &kRoutine019E2D, &kRoutine019E72};

static uint32_t tail_01_979C(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9B7E(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9B80(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9C56(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9DC7(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9E4E(CpuState *cpu, const RecompFrame &rf_);

// state $0A when off screen, else the on-screen test.
static uint32_t tail_01_979C(CpuState *cpu, const RecompFrame &rf_) {
  // 01:979C
  BLOCK(0x979C, 8);
  SEP(0x30);
  LDA8(DP, 0x0E);
  BNE(L_97A7);
  // 01:97A2
  BLOCK(0x97A2, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x0197A6);
L_97A7:  // 01:97A7
  BLOCK(0x97A7, 4);
  JML(0x0197A7, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

static uint32_t tail_01_9B7E(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9B7E
  BLOCK(0x9B7E, 3);
  STZ8(DP, 0x3A);
  return tail_01_9B80(cpu, rf_);
}

static uint32_t tail_01_9B80(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9B80
  BLOCK(0x9B80, 17);
  LDA8(IMM, 0x1B);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x0B);
  ORA8(IMM, 0x10);
  JSR(0x019B89, 0x9AA1, kRoutine019AA1);
  // 01:9B8C
  BLOCK(0x9B8C, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STA8(DP, 0x39);
  JSL_AT(0x019B96, 0x04BE35);
  // 01:9B9A
  BLOCK(0x9B9A, 24);
  AND8(IMM, 0x07);
  CLC();
  ADC8(IMM, 0x0A);
  STA8(DP, 0x38);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  JSL_AT(0x019BA5, 0x04B967);
  // 01:9BA9
  BLOCK(0x9BA9, 24);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  JML(0x019BB7, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

static uint32_t tail_01_9C56(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9C56
  BLOCK(0x9C56, 33);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x80);
  STA8(DP, 0x11);
  INC8(DP, 0x30);
  LDA8(IMM, 0x00);
  STA8(DP, 0x02);
  LDA8(IMM, 0x10);
  STA8(DP, 0x38);
  LDA8(IMM, 0x00);
  JSL_AT(0x019C68, 0x04B967);
  // 01:9C6C
  BLOCK(0x9C6C, 30);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xB9A4);
  JSL_AT(0x019C79, 0x018CB3);
  // 01:9C7D
  BLOCK(0x9C7D, 18);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xB9A6);
  JSL_AT(0x019C82, 0x018CB3);
  // 01:9C86
  BLOCK(0x9C86, 16);
  STA16(DP, 0x1C);
  PLP();
  CLC();
  RTS(0x019C8A);
}

// then the on-screen test.
static uint32_t tail_01_9DC7(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9DC7
  BLOCK(0x9DC7, 41);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB989);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xB98B);
  JSL_AT(0x019DDA, 0x018CB3);
  // 01:9DDE
  BLOCK(0x9DDE, 15);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  JML(0x019DE4, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// then the on-screen test.
static uint32_t tail_01_9E4E(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9E4E
  BLOCK(0x9E4E, 47);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xB9B0);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xB9B2);
  JSL_AT(0x019E64, 0x018CB3);
  // 01:9E68
  BLOCK(0x9E68, 15);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  JML(0x019E6E, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// ---- Slot-30 object: steering flight, stay and fall ---------------------------------------------

// Steering flight: lifetime up to $B4; searches or aims on every fourth frame, wanders at half speed without a target.
uint32_t body_01_982A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:982A
  BLOCK(0x982A, 12);
  INC8(DP, 0x37);
  LDA8(DP, 0x37);
  CMP8(IMM, 0xB4);
  BCC(L_9835);
  // 01:9832
  BLOCK(0x9832, 3);
  JMP(0x019832, 0x99EF, kRoutine0199EF);
L_9835:  // 01:9835
  BLOCK(0x9835, 5);
  LDA8(DP, 0x03);
  BEQ(L_9841);
  // 01:9839
  BLOCK(0x9839, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BNE(L_9886_M1X1);
  // 01:983F
  BLOCK(0x983F, 3);
  BRA(L_9854_M1X1);
L_9841:  // 01:9841
  BLOCK(0x9841, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BNE(L_9886_M1X1);
  // 01:9847
  BLOCK(0x9847, 9);
  REP(0x30);
  JSR(0x019849, 0x9927, kRoutine019927);
  // 01:984C
  BLOCK(0x984C, 2);
  BCC(L_9893);
  // 01:984E
  BLOCK(0x984E, 15);
  STA16(DP, 0x3A);
  SEP(0x20);
  INC8(DP, 0x03);
  REP(0x30);
  goto L_9856;
L_9854_M1X1:  // 01:9854
  BLOCK(0x9854, 3);
  REP(0x30);
L_9856:  // 01:9856
  BLOCK(0x9856, 52);
  LDX16(DP, 0x3A);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(ABSX, 0x0005);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  STA16(ABS, 0x0006);
  JSL_AT(0x01986E, 0x04D323);
  // 01:9872
  BLOCK(0x9872, 44);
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
  SEP(0x20);
  JSL_AT(0x019888, 0x02D78E);
  goto L_988C_M1X0;
L_9886_M1X1:  // 01:9886
  BLOCK(0x9886, 11);
  SEP(0x20);
  JSL_AT(0x019888, 0x02D78E);
  goto L_988C_M1X1;
L_988C_M1X0:  // 01:988C
  BLOCK(0x988C, 8);
  JSL_AT(0x01988C, 0x04B94A);
  goto L_9890_M1X0;
L_988C_M1X1:  // 01:988C
  BLOCK(0x988C, 8);
  JSL_AT(0x01988C, 0x04B94A);
  goto L_9890_M1X1;
L_9890_M1X0:  // 01:9890
  BLOCK(0x9890, 3);
  return tail_01_979C(cpu, rf_);
L_9890_M1X1:  // 01:9890
  BLOCK(0x9890, 3);
  return tail_01_979C(cpu, rf_);
L_9893:  // 01:9893
  BLOCK(0x9893, 35);
  SEP(0x30);
  LDA8(DP, 0x3E);
  INC_A8();
  AND8(IMM, 0x1F);
  STA8(DP, 0x3E);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(LONGX, 0x06E10E);
  LSR_A16();
  BIT16(IMM, 0x4000);
  BEQ(L_98AE);
  // 01:98AB
  BLOCK(0x98AB, 3);
  ORA16(IMM, 0x8000);
L_98AE:  // 01:98AE
  BLOCK(0x98AE, 17);
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E110);
  LSR_A16();
  BIT16(IMM, 0x4000);
  BEQ(L_98BD);
  // 01:98BA
  BLOCK(0x98BA, 3);
  ORA16(IMM, 0x8000);
L_98BD:  // 01:98BD
  BLOCK(0x98BD, 7);
  STA16(DP, 0x1C);
  return tail_01_979C(cpu, rf_);
}

// Stay: animates in place until +$37 counts down to 0.
uint32_t body_01_98C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:98C2
  BLOCK(0x98C2, 8);
  REP(0x10);
  LDA8(DP, 0x03);
  BNE(L_98D9);
  // 01:98C8
  BLOCK(0x98C8, 23);
  INC8(DP, 0x03);
  LDA8(IMM, 0x2F);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB9);
  STA8(DP, 0x21);
  JSL_AT(0x0198D2, 0x04B94A);
  // 01:98D6
  BLOCK(0x98D6, 3);
  return tail_01_979C(cpu, rf_);
L_98D9:  // 01:98D9
  BLOCK(0x98D9, 7);
  DEC8(DP, 0x37);
  BNE(L_98E0);
  // 01:98DD
  BLOCK(0x98DD, 3);
  JMP(0x0198DD, 0x99EF, kRoutine0199EF);
L_98E0:  // 01:98E0
  BLOCK(0x98E0, 8);
  JSL_AT(0x0198E0, 0x04B94A);
  // 01:98E4
  BLOCK(0x98E4, 3);
  return tail_01_979C(cpu, rf_);
}

// Fall: the partner's collision set for one frame, gravity, terrain collision; leaves on contact bits 0-1 or at the end
// of +$37.
uint32_t body_01_98E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:98E7
  BLOCK(0x98E7, 14);
  REP(0x10);
  LDX16(DP, 0x38);
  LDA8(ABSX, 0x0021);
  BPL(L_98F7);
  // 01:98F0
  BLOCK(0x98F0, 11);
  STA8(DP, 0x21);
  LDA8(ABSX, 0x0020);
  STA8(DP, 0x20);
L_98F7:  // 01:98F7
  BLOCK(0x98F7, 7);
  DEC8(DP, 0x37);
  BEQ(L_9924);
  // 01:98FB
  BLOCK(0x98FB, 13);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  JSL_AT(0x0198FF, 0x02D6F8);
  // 01:9903
  BLOCK(0x9903, 8);
  JSL_AT(0x019903, 0x04C0F7);
  // 01:9907
  BLOCK(0x9907, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BNE(L_9924);
  // 01:990D
  BLOCK(0x990D, 4);
  BIT8(IMM, 0x04);
  BEQ(L_9915);
  // 01:9911
  BLOCK(0x9911, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9915:  // 01:9915
  BLOCK(0x9915, 18);
  LDA8(IMM, 0x2F);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB9);
  STA8(DP, 0x21);
  JSL_AT(0x01991D, 0x04B94A);
  // 01:9921
  BLOCK(0x9921, 3);
  return tail_01_979C(cpu, rf_);
L_9924:  // 01:9924
  BLOCK(0x9924, 3);
  JMP(0x019924, 0x99EF, kRoutine0199EF);
}

// Target search: the closest record of the list's first part that this type can hurt; carry set and the list word when
// found.
uint32_t body_01_9927_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9927
  BLOCK(0x9927, 22);
  LDX16(IMM, 0x0000);
  STX16(DP, 0x3C);
  LDA16(DP, 0x0A);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  LDY16(IMM, 0x0D18);
L_9937:  // 01:9937
  BLOCK(0x9937, 6);
  CPY16(DP, 0x38);
  BEQ(L_997A);
  // 01:993B
  BLOCK(0x993B, 10);
  SEP(0x20);
  LDA8(ABSY, 0x0000);
  BEQ(L_9978);
  // 01:9942
  BLOCK(0x9942, 7);
  LDA8(ABSY, 0x000E);
  BEQ(L_9978);
  // 01:9947
  BLOCK(0x9947, 9);
  LDA8(ABSY, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_9978);
  // 01:994E
  BLOCK(0x994E, 44);
  REP(0x20);
  LDA16(ABSY, 0x0028);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E4A5);
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  SEP(0x20);
  LDA8(LONGX, 0x06E4A5);
  REP(0x20);
  BEQ(L_997A);
  // 01:996B
  BLOCK(0x996B, 23);
  LDX16(DP, 0x3C);
  TYA16();
  STA16(LONGX, 0x7FB800);
  INX16();
  INX16();
  STX16(DP, 0x3C);
  BRA(L_997A);
L_9978:  // 01:9978
  BLOCK(0x9978, 3);
  REP(0x20);
L_997A:  // 01:997A
  BLOCK(0x997A, 14);
  TYA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAY16();
  CPY16(IMM, 0x10D8);
  BCC(L_9937);
  // 01:9985
  BLOCK(0x9985, 6);
  LDA16(DP, 0x3C);
  BNE(L_998B);
  // 01:9989
  BLOCK(0x9989, 8);
  CLC();
  RTS(0x01998A);
L_998B:  // 01:998B
  BLOCK(0x998B, 24);
  LDX16(IMM, 0x0000);
  LDY16(IMM, 0x0000);
  STX16(ABS, 0x0010);
  LDA16(IMM, 0x7FFF);
  STA16(ABS, 0x0000);
  STA16(ABS, 0x0002);
L_999D:  // 01:999D
  BLOCK(0x999D, 22);
  LDA16(LONGX, 0x7FB800);
  TAX16();
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_99AE);
  // 01:99AA
  BLOCK(0x99AA, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_99AE:  // 01:99AE
  BLOCK(0x99AE, 19);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(DP, 0x08);
  BPL(L_99BD);
  // 01:99B9
  BLOCK(0x99B9, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_99BD:  // 01:99BD
  BLOCK(0x99BD, 17);
  STA16(ABS, 0x0006);
  LDA16(ABS, 0x0004);
  CMP16(ABS, 0x0000);
  BCS(L_99DA);
  // 01:99C8
  BLOCK(0x99C8, 12);
  LDA16(ABS, 0x0006);
  CMP16(ABS, 0x0002);
  BCS(L_99DA);
  // 01:99D0
  BLOCK(0x99D0, 17);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0004);
  STA16(ABS, 0x0000);
  TXY16();
L_99DA:  // 01:99DA
  BLOCK(0x99DA, 22);
  LDA16(ABS, 0x0010);
  INC_A16();
  INC_A16();
  STA16(ABS, 0x0010);
  TAX16();
  CPX16(DP, 0x3C);
  BCC(L_999D);
  // 01:99E7
  BLOCK(0x99E7, 16);
  TYX16();
  LDA16(LONGX, 0x7FB800);
  SEC();
  RTS(0x0199ED);
}

// ---- Leave and delete steps ---------------------------------------------------------------------

// Leave step: state $0A, +$30 counted, sub-state 0.
uint32_t body_01_99EF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:99EF
  BLOCK(0x99EF, 22);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  INC8(DP, 0x30);
  STZ8(DP, 0x02);
  RTL(0x0199F9);
}

// State $0A: one frame's wait, then the counters down and the record deleted.
uint32_t body_01_99FA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:99FA
  BLOCK(0x99FA, 5);
  LDA8(DP, 0x02);
  BNE(L_9A01);
  // 01:99FE
  BLOCK(0x99FE, 11);
  INC8(DP, 0x02);
  RTL(0x019A00);
L_9A01:  // 01:9A01
  BLOCK(0x9A01, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A61);
  JML(0x019A07, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Slot-9 object: root, set-up, record creator and states -------------------------------------

// Root: jump to the state routine.
uint32_t body_01_9A0B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9A0B
  BLOCK(0x9A0B, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x019A0D, 0x9A10, kTable9A10);
}

// Set-up: present in the group; a leader makes members 1 and 2, queues sound $3C and descriptor $38; speeds of its row,
// placed at the player.
uint32_t body_01_9A1C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9A1C
  BLOCK(0x9A1C, 51);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  INC8(DP, 0x30);
  LDA8(IMM, 0x80);
  STA8(DP, 0x3A);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3F);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(DP, 0x0B);
  BNE(L_9A5C);
  // 01:9A41
  BLOCK(0x9A41, 15);
  LDA8(DP, 0x0A);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x01);
  JSR(0x019A48, 0x9AA1, kRoutine019AA1);
  // 01:9A4B
  BLOCK(0x9A4B, 8);
  LDA8(IMM, 0x02);
  JSR(0x019A4D, 0x9AA1, kRoutine019AA1);
  // 01:9A50
  BLOCK(0x9A50, 10);
  LDA8(IMM, 0x3C);
  JSL_AT(0x019A52, 0x01802B);
  // 01:9A56
  BLOCK(0x9A56, 10);
  LDY8(IMM, 0x38);
  JSL_AT(0x019A58, 0x00872F);
L_9A5C:  // 01:9A5C
  BLOCK(0x9A5C, 15);
  LDA8(IMM, 0x0B);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x019A62, 0x04B967);
  // 01:9A66
  BLOCK(0x9A66, 94);
  LDA8(IMM, 0x08);
  STA8(DP, 0x38);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB998);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xB99A);
  STA16(DP, 0x1C);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  CLC();
  ADC16(IMM, 0xFFF8);
  STA16(DP, 0x08);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x3B);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x3D);
  LDA16(IMM, 0xB93C);
  STA16(DP, 0x20);
  LDA16(IMM, 0xE076);
  STA16(DP, 0x31);
  JML(0x019A9D, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Record creator: a record of type $0000 with sub-type A in $10D8-$1317; carry set when none is free.
uint32_t body_01_9AA1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9AA1
  BLOCK(0x9AA1, 21);
  PHP();
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0001);
  JSL_AT(0x019AA9, 0x02D8C4);
  // 01:9AAD
  BLOCK(0x9AAD, 2);
  BEQ(L_9AB2);
  // 01:9AAF
  BLOCK(0x9AAF, 12);
  PLP();
  SEC();
  RTS(0x019AB1);
L_9AB2:  // 01:9AB2
  BLOCK(0x9AB2, 56);
  INC8(ABS, 0x0A0D);
  LDA8(IMM, 0x48);
  STA8(ABSX, 0x0000);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x000B);
  STZ8(ABSX, 0x0001);
  PLP();
  CLC();
  RTS(0x019AD0);
}

// State 2: closes when the player's sub-state is $2C, else jumps to the sub-state.
uint32_t body_01_9AD1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9AD1
  BLOCK(0x9AD1, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BNE(L_9ADD);
  // 01:9AD8
  BLOCK(0x9AD8, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x019ADC);
L_9ADD:  // 01:9ADD
  BLOCK(0x9ADD, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x019ADF, 0x9AE2, kTable9AE2);
}

// Sub-state 0: moves out with its speed and the player; at the end of its timer sub-state 2 and stream 1.
uint32_t body_01_9AEA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9AEA
  BLOCK(0x9AEA, 8);
  JSL_AT(0x019AEA, 0x04B94A);
  // 01:9AEE
  BLOCK(0x9AEE, 8);
  JSL_AT(0x019AEE, 0x02D78E);
  // 01:9AF2
  BLOCK(0x9AF2, 6);
  JSR(0x019AF2, 0x9CA0, kRoutine019CA0);
  // 01:9AF5
  BLOCK(0x9AF5, 7);
  DEC8(DP, 0x38);
  BEQ(L_9AFD);
  // 01:9AF9
  BLOCK(0x9AF9, 4);
  JML(0x019AF9, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_9AFD:  // 01:9AFD
  BLOCK(0x9AFD, 33);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x38);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x01);
  JSL_AT(0x019B0D, 0x04B967);
  // 01:9B11
  BLOCK(0x9B11, 4);
  JML(0x019B11, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state 2: hold counter, follow, group test; at the end of its timer sub-state 4 and a type-$1B record.
uint32_t body_01_9B15_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9B15
  BLOCK(0x9B15, 6);
  JSR(0x019B15, 0x9BE4, kRoutine019BE4);
  // 01:9B18
  BLOCK(0x9B18, 6);
  JSR(0x019B18, 0x9CA0, kRoutine019CA0);
  // 01:9B1B
  BLOCK(0x9B1B, 6);
  JSR(0x019B1B, 0x9C8B, kRoutine019C8B);
  // 01:9B1E
  BLOCK(0x9B1E, 2);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_01_9B7E(cpu, rf_);
  }
  // 01:9B20
  BLOCK(0x9B20, 8);
  JSL_AT(0x019B20, 0x04B94A);
  // 01:9B24
  BLOCK(0x9B24, 7);
  DEC8(DP, 0x38);
  BEQ(L_9B2C);
  // 01:9B28
  BLOCK(0x9B28, 4);
  JML(0x019B28, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_9B2C:  // 01:9B2C
  BLOCK(0x9B2C, 45);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x39);
  LDA8(IMM, 0x26);
  STA8(DP, 0x38);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x3A);
  REP(0x10);
  LDA8(IMM, 0x1B);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x0B);
  JSR(0x019B45, 0x9AA1, kRoutine019AA1);
  // 01:9B48
  BLOCK(0x9B48, 4);
  JML(0x019B48, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state 4: as sub-state 2; at the end of its timer a turn-around, or the fall set-up.
uint32_t body_01_9B4C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9B4C
  BLOCK(0x9B4C, 6);
  JSR(0x019B4C, 0x9BE4, kRoutine019BE4);
  // 01:9B4F
  BLOCK(0x9B4F, 6);
  JSR(0x019B4F, 0x9CA0, kRoutine019CA0);
  // 01:9B52
  BLOCK(0x9B52, 6);
  JSR(0x019B52, 0x9C8B, kRoutine019C8B);
  // 01:9B55
  BLOCK(0x9B55, 2);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_01_9B7E(cpu, rf_);
  }
  // 01:9B57
  BLOCK(0x9B57, 8);
  JSL_AT(0x019B57, 0x04B94A);
  // 01:9B5B
  BLOCK(0x9B5B, 7);
  DEC8(DP, 0x38);
  BEQ(L_9B63);
  // 01:9B5F
  BLOCK(0x9B5F, 4);
  JML(0x019B5F, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_9B63:  // 01:9B63
  BLOCK(0x9B63, 5);
  LDA8(DP, 0x0B);
  BNE(L_9B70);
  // 01:9B67
  BLOCK(0x9B67, 6);
  JSR(0x019B67, 0x9C17, kRoutine019C17);
  // 01:9B6A
  BLOCK(0x9B6A, 2);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_01_9B80(cpu, rf_);
  }
  // 01:9B6C
  BLOCK(0x9B6C, 4);
  JML(0x019B6C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_9B70:  // 01:9B70
  BLOCK(0x9B70, 6);
  LDA8(ABS, 0x10DA);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_9B80(cpu, rf_);
  }
  // 01:9B75
  BLOCK(0x9B75, 6);
  JSR(0x019B75, 0x9C53, kRoutine019C53);
  // 01:9B78
  BLOCK(0x9B78, 4);
  JML(0x019B78, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state 6: rides with the player while its timer runs, then falls with the speed limited to $FC00; closes off
// screen.
uint32_t body_01_9BBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9BBB
  BLOCK(0x9BBB, 5);
  LDA8(DP, 0x38);
  BEQ(L_9BC8);
  // 01:9BBF
  BLOCK(0x9BBF, 11);
  DEC8(DP, 0x38);
  JSR(0x019BC1, 0x9CA0, kRoutine019CA0);
  // 01:9BC4
  BLOCK(0x9BC4, 4);
  JML(0x019BC4, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_9BC8:  // 01:9BC8
  BLOCK(0x9BC8, 5);
  LDA8(DP, 0x0E);
  BNE(L_9BD1);
  // 01:9BCC
  BLOCK(0x9BCC, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x019BD0);
L_9BD1:  // 01:9BD1
  BLOCK(0x9BD1, 12);
  REP(0x20);
  LDA16(IMM, 0xFC00);
  CMP16(DP, 0x1C);
  BMI(L_9BDC);
  // 01:9BDA
  BLOCK(0x9BDA, 4);
  STA16(DP, 0x1C);
L_9BDC:  // 01:9BDC
  BLOCK(0x9BDC, 8);
  JSL_AT(0x019BDC, 0x02D6F8);
  // 01:9BE0
  BLOCK(0x9BE0, 4);
  JML(0x019BE0, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// ---- Slot-9 object: hold counter, turn-around, group test and follow step -----------------------

// Hold counter: counts held frames to 4 (bit 6 of +$3A), stops at $80; cleared when the player is down.
uint32_t body_01_9BE4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9BE4
  BLOCK(0x9BE4, 11);
  SEP(0x20);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_9C10);
  // 01:9BED
  BLOCK(0x9BED, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1E);
  BEQ(L_9C10);
  // 01:9BF4
  BLOCK(0x9BF4, 4);
  CMP8(IMM, 0x18);
  BEQ(L_9C10);
  // 01:9BF8
  BLOCK(0x9BF8, 8);
  LDA8(ABS, 0x0A13);
  AND8(IMM, 0x40);
  BEQ(L_9C0F);
  // 01:9BFF
  BLOCK(0x9BFF, 5);
  LDA8(DP, 0x37);
  BMI(L_9C0F);
  // 01:9C03
  BLOCK(0x9C03, 12);
  INC8(DP, 0x37);
  LDA8(DP, 0x37);
  CMP8(IMM, 0x04);
  BMI(L_9C0F);
  // 01:9C0B
  BLOCK(0x9C0B, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x3A);
L_9C0F:  // 01:9C0F
  BLOCK(0x9C0F, 6);
  RTS(0x019C0F);
L_9C10:  // 01:9C10
  BLOCK(0x9C10, 16);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x3A);
  RTS(0x019C16);
}

// Turn-around attempt: refused (carry set) unless the player is up, fewer than 3 turns, the hold reached and the
// counter charged.
uint32_t body_01_9C17_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9C17
  BLOCK(0x9C17, 14);
  PHP();
  SEP(0x20);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_9C4C);
  // 01:9C21
  BLOCK(0x9C21, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1E);
  BEQ(L_9C4C);
  // 01:9C28
  BLOCK(0x9C28, 4);
  CMP8(IMM, 0x18);
  BEQ(L_9C4C);
  // 01:9C2C
  BLOCK(0x9C2C, 10);
  STZ8(DP, 0x37);
  LDA8(DP, 0x3F);
  CMP8(IMM, 0x03);
  BPL(L_9C4C);
  // 01:9C34
  BLOCK(0x9C34, 4);
  CMP8(IMM, 0x02);
  BMI(L_9C3C);
  // 01:9C38
  BLOCK(0x9C38, 5);
  LDA8(IMM, 0x80);
  STA8(DP, 0x37);
L_9C3C:  // 01:9C3C
  BLOCK(0x9C3C, 5);
  BIT8(DP, 0x3A);
  BVC(L_9C4C);
  // 01:9C40
  BLOCK(0x9C40, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x019C42, 0x04A556);
  // 01:9C46
  BLOCK(0x9C46, 2);
  BCS(L_9C4C);
  // 01:9C48
  BLOCK(0x9C48, 8);
  INC8(DP, 0x3F);
  return tail_01_9C56(cpu, rf_);
L_9C4C:  // 01:9C4C
  BLOCK(0x9C4C, 19);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x3A);
  PLP();
  SEC();
  RTS(0x019C52);
}

// Turn-around: V-flip toggled, sub-state 0 with timer 16, animation 0, speeds of the row by the new facing.
uint32_t body_01_9C53_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9C53
  BLOCK(0x9C53, 6);
  PHP();
  SEP(0x20);
  return tail_01_9C56(cpu, rf_);
}

// Group test: carry clear when the three group records at $10D8, $1118 and $1158 are all present.
uint32_t body_01_9C8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9C8B
  BLOCK(0x9C8B, 9);
  SEP(0x20);
  BIT8(ABS, 0x1112);
  BPL(L_9C9E);
  // 01:9C92
  BLOCK(0x9C92, 6);
  BIT8(ABS, 0x1152);
  BPL(L_9C9E);
  // 01:9C97
  BLOCK(0x9C97, 6);
  BIT8(ABS, 0x1192);
  BPL(L_9C9E);
  // 01:9C9C
  BLOCK(0x9C9C, 8);
  CLC();
  RTS(0x019C9D);
L_9C9E:  // 01:9C9E
  BLOCK(0x9C9E, 8);
  SEC();
  RTS(0x019C9F);
}

// Player follow step: the player's movement since the last call added to the position.
uint32_t body_01_9CA0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9CA0
  BLOCK(0x9CA0, 72);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x3B);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x3D);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x3B);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x3D);
  SEP(0x20);
  RTS(0x019CC4);
}

// State 6: back to state 2 with the saved sub-state, dispatched at once.
uint32_t body_01_9CC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9CC5
  BLOCK(0x9CC5, 14);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x39);
  STA8(DP, 0x02);
  JMP(0x019CCD, 0x9AD1, kRoutine019AD1);
}

// States 4 and 8: the fall set-up.
uint32_t body_01_9CD0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9CD0
  BLOCK(0x9CD0, 3);
  return tail_01_9B7E(cpu, rf_);
}

// ---- Slot-27 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_9CD3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9CD3
  BLOCK(0x9CD3, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x019CD5, 0x9CD8, kTable9CD8);
}

// Set-up: pinned variant (countdown, placement A) or launched variant (speeds, V-flip from $10E9, placement B).
uint32_t body_01_9CE4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9CE4
  BLOCK(0x9CE4, 43);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STA8(DP, 0x27);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x0B);
  STA8(DP, 0x16);
  REP(0x20);
  LDA16(IMM, 0xE076);
  STA16(DP, 0x31);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00F0);
  BNE(L_9D43);
  // 01:9D04
  BLOCK(0x9D04, 9);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  BNE(L_9D10);
  // 01:9D0B
  BLOCK(0x9D0B, 6);
  LDA16(IMM, 0xB940);
  BRA(L_9D13);
L_9D10:  // 01:9D10
  BLOCK(0x9D10, 3);
  LDA16(IMM, 0xB944);
L_9D13:  // 01:9D13
  BLOCK(0x9D13, 23);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x02);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x3D);
  JSL_AT(0x019D1D, 0x01802B);
  // 01:9D21
  BLOCK(0x9D21, 29);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x38);
  INC8(DP, 0x30);
  STZ8(DP, 0x3A);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xB983);
  BPL(L_9D3C);
  // 01:9D34
  BLOCK(0x9D34, 16);
  AND8(IMM, 0x7F);
  PHA8();
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  PLA8();
L_9D3C:  // 01:9D3C
  BLOCK(0x9D3C, 8);
  JSL_AT(0x019D3C, 0x04B967);
  // 01:9D40
  BLOCK(0x9D40, 3);
  return tail_01_9DC7(cpu, rf_);
L_9D43:  // 01:9D43
  BLOCK(0x9D43, 13);
  SEP(0x30);
  LDA8(IMM, 0x3E);
  JSL_AT(0x019D47, 0x01802B);
  // 01:9D4B
  BLOCK(0x9D4B, 34);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STA8(DP, 0x39);
  STZ8(DP, 0x3A);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  TAX8();
  LDA8(ABSX, 0xB995);
  BPL(L_9D6B);
  // 01:9D63
  BLOCK(0x9D63, 16);
  AND8(IMM, 0x7F);
  PHA8();
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  PLA8();
L_9D6B:  // 01:9D6B
  BLOCK(0x9D6B, 8);
  JSL_AT(0x019D6B, 0x04B967);
  // 01:9D6F
  BLOCK(0x9D6F, 71);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x11);
  LDA8(ABS, 0x10E9);
  AND8(IMM, 0x80);
  TSB8(DP, 0x11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  TAX8();
  LDA8(LONGX, 0x06B980);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  ASL_A16();
  JSL_AT(0x019D96, 0x018CB3);
  // 01:9D9A
  BLOCK(0x9D9A, 7);
  STA16(DP, 0x1C);
  return tail_01_9E4E(cpu, rf_);
}

// State 2: jump to the sub-state.
uint32_t body_01_9DA4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9DA4
  BLOCK(0x9DA4, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x019DA6, 0x9DA9, kTable9DA9);
}

// Sub-state 0: pinned countdown; at its end the second sequence of the row.
uint32_t body_01_9DB1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9DB1
  BLOCK(0x9DB1, 6);
  JSR(0x019DB1, 0x9C8B, kRoutine019C8B);
  // 01:9DB4
  BLOCK(0x9DB4, 2);
  BCC(L_9DB9);
  // 01:9DB6
  BLOCK(0x9DB6, 3);
  JMP(0x019DB6, 0x9ED1, kRoutine019ED1);
L_9DB9:  // 01:9DB9
  BLOCK(0x9DB9, 5);
  LDA8(DP, 0x0F);
  BEQ(L_9DBF);
  // 01:9DBD
  BLOCK(0x9DBD, 3);
  STZ8(DP, 0x30);
L_9DBF:  // 01:9DBF
  BLOCK(0x9DBF, 7);
  DEC8(DP, 0x38);
  BEQ(L_9DE8);
  // 01:9DC3
  BLOCK(0x9DC3, 8);
  JSL_AT(0x019DC3, 0x04B94A);
  return tail_01_9DC7(cpu, rf_);
L_9DE8:  // 01:9DE8
  BLOCK(0x9DE8, 36);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(DP, 0x02);
  STA8(DP, 0x39);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  TAX8();
  LDA8(ABSX, 0xB986);
  BPL(L_9E06);
  // 01:9DFE
  BLOCK(0x9DFE, 16);
  AND8(IMM, 0x7F);
  PHA8();
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  PLA8();
L_9E06:  // 01:9E06
  BLOCK(0x9E06, 8);
  JSL_AT(0x019E06, 0x04B967);
  // 01:9E0A
  BLOCK(0x9E0A, 3);
  return tail_01_9DC7(cpu, rf_);
}

// Sub-state 2: pinned second sequence; closes at its closing frame.
uint32_t body_01_9E0C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9E0C
  BLOCK(0x9E0C, 6);
  JSR(0x019E0C, 0x9C8B, kRoutine019C8B);
  // 01:9E0F
  BLOCK(0x9E0F, 2);
  BCC(L_9E14);
  // 01:9E11
  BLOCK(0x9E11, 3);
  JMP(0x019E11, 0x9ED1, kRoutine019ED1);
L_9E14:  // 01:9E14
  BLOCK(0x9E14, 5);
  LDA8(DP, 0x0F);
  BEQ(L_9E1A);
  // 01:9E18
  BLOCK(0x9E18, 5);
  INC8(DP, 0x30);
L_9E1A:  // 01:9E1A
  BLOCK(0x9E1A, 8);
  JSL_AT(0x019E1A, 0x04B94A);
  // 01:9E1E
  BLOCK(0x9E1E, 5);
  LDA8(DP, 0x0F);
  if (!cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_9DC7(cpu, rf_);
  }
  // 01:9E22
  BLOCK(0x9E22, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_9DC7(cpu, rf_);
  }
  // 01:9E28
  BLOCK(0x9E28, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x019E2C);
}

// Sub-state 4: launched, still pinned until its sequence closes; then sub-state 6.
uint32_t body_01_9E2D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9E2D
  BLOCK(0x9E2D, 6);
  JSR(0x019E2D, 0x9C8B, kRoutine019C8B);
  // 01:9E30
  BLOCK(0x9E30, 2);
  BCC(L_9E35);
  // 01:9E32
  BLOCK(0x9E32, 3);
  JMP(0x019E32, 0x9ED1, kRoutine019ED1);
L_9E35:  // 01:9E35
  BLOCK(0x9E35, 8);
  JSL_AT(0x019E35, 0x04B94A);
  // 01:9E39
  BLOCK(0x9E39, 6);
  JSR(0x019E39, 0x9E8A, kRoutine019E8A);
  // 01:9E3C
  BLOCK(0x9E3C, 5);
  LDA8(DP, 0x0F);
  if (!cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_9E4E(cpu, rf_);
  }
  // 01:9E40
  BLOCK(0x9E40, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_9E4E(cpu, rf_);
  }
  // 01:9E46
  BLOCK(0x9E46, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(DP, 0x02);
  STA8(DP, 0x39);
  return tail_01_9E4E(cpu, rf_);
}

// Sub-state 6: flight; closes off screen.
uint32_t body_01_9E72_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9E72
  BLOCK(0x9E72, 8);
  JSL_AT(0x019E72, 0x04B94A);
  // 01:9E76
  BLOCK(0x9E76, 6);
  JSR(0x019E76, 0x9E8A, kRoutine019E8A);
  // 01:9E79
  BLOCK(0x9E79, 5);
  LDA8(DP, 0x0E);
  BNE(L_9E82);
  // 01:9E7D
  BLOCK(0x9E7D, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x019E81);
L_9E82:  // 01:9E82
  BLOCK(0x9E82, 8);
  JSL_AT(0x019E82, 0x02D78E);
  // 01:9E86
  BLOCK(0x9E86, 4);
  JML(0x019E86, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Collision-set chooser by row, frame number and frame timer.
uint32_t body_01_9E8A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9E8A
  BLOCK(0x9E8A, 15);
  PHP();
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  BNE(L_9EA1);
  // 01:9E94
  BLOCK(0x9E94, 19);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x007F);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(IMM, 0xB968);
  BRA(L_9EC6);
L_9EA1:  // 01:9EA1
  BLOCK(0x9EA1, 8);
  LDA16(DP, 0x13);
  LSR_A16();
  BCS(L_9EBB);
  // 01:9EA6
  BLOCK(0x9EA6, 9);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x0030);
  BEQ(L_9EBB);
  // 01:9EAD
  BLOCK(0x9EAD, 28);
  SEC();
  SBC16(IMM, 0x0010);
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(IMM, 0xB95C);
  STA16(DP, 0x20);
  PLP();
  RTS(0x019EBA);
L_9EBB:  // 01:9EBB
  BLOCK(0x9EBB, 16);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x007F);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(IMM, 0xB948);
L_9EC6:  // 01:9EC6
  BLOCK(0x9EC6, 14);
  STA16(DP, 0x20);
  PLP();
  RTS(0x019EC9);
}

// State 6: back to state 2, dispatched at once.
uint32_t body_01_9ECA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9ECA
  BLOCK(0x9ECA, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JMP(0x019ECE, 0x9DA4, kRoutine019DA4);
}

// ---- Slot-27 object: break-up into fragments ----------------------------------------------------

// Break-up: state $0A and one fragment per entry of the frame's list at $01:9FA0.
uint32_t body_01_9ED1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9ED1
  BLOCK(0x9ED1, 38);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  REP(0x30);
  LDA16(DP, 0x17);
  AND16(IMM, 0x007F);
  SEC();
  SBC16(IMM, 0x000A);
  TAX16();
  LDA16(LONGX, 0x019FA0);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x3B);
L_9EEC:  // 01:9EEC
  BLOCK(0x9EEC, 16);
  LDX16(DP, 0x3B);
  SEP(0x20);
  LDA8(LONGX, 0x019FA0);
  CMP8(IMM, 0xFF);
  BNE(L_9EF9);
  // 01:9EF8
  BLOCK(0x9EF8, 6);
  RTL(0x019EF8);
L_9EF9:  // 01:9EF9
  BLOCK(0x9EF9, 9);
  REP(0x20);
  JSR(0x019EFB, 0x9F08, kRoutine019F08);
  // 01:9EFE
  BLOCK(0x9EFE, 16);
  LDA16(DP, 0x3B);
  CLC();
  ADC16(IMM, 0x0003);
  STA16(DP, 0x3B);
  BRA(L_9EEC);
}

// Fragment spawner: a record of type $10 with speeds and offsets of the list entry, mirrored by the object's flips.
uint32_t body_01_9F08_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9F08
  BLOCK(0x9F08, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x019F0D, 0x02D859);
  // 01:9F11
  BLOCK(0x9F11, 2);
  BEQ(L_9F15);
  // 01:9F13
  BLOCK(0x9F13, 10);
  PLP();
  RTS(0x019F14);
L_9F15:  // 01:9F15
  BLOCK(0x9F15, 93);
  TXY16();
  LDX16(DP, 0x3B);
  LDA8(IMM, 0x48);
  STA8(ABSY, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSY, 0x000A);
  LDA8(IMM, 0x11);
  STA8(ABSY, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSY, 0x0011);
  LDA8(DP, 0x18);
  STA8(ABSY, 0x0018);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0001);
  LDA8(IMM, 0x1C);
  STA8(ABSY, 0x0002);
  REP(0x20);
  LDA16(LONGX, 0x019FA0);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  ASL_A16();
  JSL_AT(0x019F4D, 0x018CA4);
  // 01:9F51
  BLOCK(0x9F51, 24);
  STA16(ABSY, 0x001A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  ASL_A16();
  JSL_AT(0x019F5A, 0x018CB3);
  // 01:9F5E
  BLOCK(0x9F5E, 24);
  STA16(ABSY, 0x001C);
  LDX16(DP, 0x3B);
  LDA16(LONGX, 0x019FA1);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_9F72);
  // 01:9F6F
  BLOCK(0x9F6F, 3);
  ORA16(IMM, 0xFF00);
L_9F72:  // 01:9F72
  BLOCK(0x9F72, 8);
  JSL_AT(0x019F72, 0x018CA4);
  // 01:9F76
  BLOCK(0x9F76, 26);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSY, 0x0005);
  LDA16(LONGX, 0x019FA2);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_9F8B);
  // 01:9F88
  BLOCK(0x9F88, 3);
  ORA16(IMM, 0xFF00);
L_9F8B:  // 01:9F8B
  BLOCK(0x9F8B, 8);
  JSL_AT(0x019F8B, 0x018CB3);
  // 01:9F8F
  BLOCK(0x9F8F, 22);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABSY, 0x0008);
  PLP();
  RTS(0x019F96);
}

// Close: sub-type 0, $0A0D down, record deleted.
uint32_t body_01_9F97_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9F97
  BLOCK(0x9F97, 13);
  STZ8(DP, 0x0B);
  DEC8(ABS, 0x0A0D);
  JML(0x019F9C, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}
