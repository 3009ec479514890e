// Translated routines of $01:9000-$01:97FF: the later states of the slot-3 object and its
// child spawner; the slot-7, slot-16 and slot-24 trees with their shared falling, countdown
// and landed phases, the landing children and the piece spawner; the slot-8 tree with its
// screen-exit tail; the root, start and opening of the slot-30 tree.
#include "game/bank01_part02.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle>;

static const RecompRoutine *const kTable906D[] = {&kRoutine019073, &kRoutine019094, &kRoutine0190A9};
static const RecompRoutine *const kTable90C2[] = {&kRoutine0190C6, &kRoutine0190DF};
static const RecompRoutine *const kTable9148[] = {&kRoutine019154, &kRoutine0191F1, &kRoutine019279,
                                                  &kRoutine019279, &kRoutine019279, &kRoutine0192C7};
static const RecompRoutine *const kTable91F6[] = {&kRoutine0191FC, &kRoutine01929A, &kRoutine01926A};
static const RecompRoutine *const kTable93B1[] = {&kRoutine0193BD, &kRoutine0193F9, &kRoutine019453,
                                                  &kRoutine019453, &kRoutine019453, &kRoutine0192CC};
static const RecompRoutine *const kTable93FE[] = {&kRoutine019402, &kRoutine01945D};
static const RecompRoutine *const kTable9472[] = {&kRoutine01947E, &kRoutine019548, &kRoutine0195FC,
                                                  &kRoutine0195FC, &kRoutine0195FC, &kRoutine01961C};
static const RecompRoutine *const kTable954D[] = {&kRoutine019555, &kRoutine019563, &kRoutine01929A, &kRoutine01926A};
static const uint16_t kTable96EF[] = {0x96FB, 0x9744, 0x974E, 0x9761, 0x9761, 0x99FA};
static const uint16_t kTable97B0[] = {0x97BC, 0x97EA, 0x99EF, 0x99EF, 0x99EF, 0x99FA};
static const uint16_t kTable97EF[] = {0x97F7, 0x982A, 0x98C2, 0x98E7};

static uint32_t tail_01_92AF(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_92B2(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9460(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_9563(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_979C(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_92AF(CpuState *cpu, const RecompFrame &rf_) {
  // 01:92AF
  BLOCK(0x92AF, 6);
  JSR(0x0192AF, 0x965B, kRoutine01965B);
  return tail_01_92B2(cpu, rf_);
}

static uint32_t tail_01_92B2(CpuState *cpu, const RecompFrame &rf_) {
  // 01:92B2
  BLOCK(0x92B2, 8);
  JSL_AT(0x0192B2, 0x04B94A);
  // 01:92B6
  BLOCK(0x92B6, 5);
  LDA8(DP, 0x0F);
  BPL(L_92C4);
  // 01:92BA
  BLOCK(0x92BA, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BNE(L_92C4);
  // 01:92C0
  BLOCK(0x92C0, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
L_92C4:  // 01:92C4
  BLOCK(0x92C4, 3);
  return tail_01_9460(cpu, rf_);
}

static uint32_t tail_01_9460(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9460
  BLOCK(0x9460, 8);
  JSL_AT(0x019460, 0x02D636);
  // 01:9464
  BLOCK(0x9464, 5);
  LDA8(DP, 0x0E);
  BNE(L_946C);
  // 01:9468
  BLOCK(0x9468, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
L_946C:  // 01:946C
  BLOCK(0x946C, 6);
  RTL(0x01946C);
}

static uint32_t tail_01_9563(CpuState *cpu, const RecompFrame &rf_) {
  // 01:9563
  BLOCK(0x9563, 8);
  JSL_AT(0x019563, 0x04B94A);
  // 01:9567
  BLOCK(0x9567, 8);
  JSL_AT(0x019567, 0x04BCA2);
  // 01:956B
  BLOCK(0x956B, 8);
  JSL_AT(0x01956B, 0x02D6F8);
  // 01:956F
  BLOCK(0x956F, 7);
  LDA8(IMM, 0xFB);
  CMP8(DP, 0x1D);
  BMI(L_9577);
  // 01:9575
  BLOCK(0x9575, 3);
  STA8(DP, 0x1D);
L_9577:  // 01:9577
  BLOCK(0x9577, 11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x01);
  AND8(ABS, 0x09CC);
  BNE(L_9593);
  // 01:9580
  BLOCK(0x9580, 8);
  JSL_AT(0x019580, 0x04BE4F);
  // 01:9584
  BLOCK(0x9584, 4);
  CMP8(IMM, 0x0E);
  BNE(L_9593);
  // 01:9588
  BLOCK(0x9588, 6);
  JSR(0x019588, 0x9340, kRoutine019340);
  // 01:958B
  BLOCK(0x958B, 11);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  BRA(L_95BC);
L_9593:  // 01:9593
  BLOCK(0x9593, 8);
  JSL_AT(0x019593, 0x04C0F7);
  // 01:9597
  BLOCK(0x9597, 5);
  LDA8(DP, 0x2B);
  BNE(L_959E);
  // 01:959B
  BLOCK(0x959B, 3);
  return tail_01_9460(cpu, rf_);
L_959E:  // 01:959E
  BLOCK(0x959E, 7);
  DEC8(DP, 0x39);
  BNE(L_95A6);
  // 01:95A2
  BLOCK(0x95A2, 5);
  LDX8(IMM, 0x0A);
  STX8(DP, 0x01);
L_95A6:  // 01:95A6
  BLOCK(0x95A6, 4);
  LSR_A8();
  BCS(L_95D2);
  // 01:95A9
  BLOCK(0x95A9, 4);
  LSR_A8();
  BCS(L_95D2);
  // 01:95AC
  BLOCK(0x95AC, 4);
  LSR_A8();
  BCS(L_95BC);
  // 01:95AF
  BLOCK(0x95AF, 17);
  REP(0x20);
  LDX8(IMM, 0x01);
  LDY8(IMM, 0x0A);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
  BRA(L_95C7);
L_95BC:  // 01:95BC
  BLOCK(0x95BC, 14);
  REP(0x20);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x07);
  LDA16(IMM, 0x0500);
  STA16(DP, 0x1C);
L_95C7:  // 01:95C7
  BLOCK(0x95C7, 11);
  LDA16(IMM, 0xFF00);
  JSL_AT(0x0195CA, 0x018CA4);
  // 01:95CE
  BLOCK(0x95CE, 7);
  STA16(DP, 0x1A);
  BRA(L_95E6);
L_95D2:  // 01:95D2
  BLOCK(0x95D2, 28);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(IMM, 0x0000);
  SEC();
  SBC16(DP, 0x1A);
  STA16(DP, 0x1A);
  LDX8(IMM, 0x00);
  LDY8(IMM, 0x0B);
L_95E6:  // 01:95E6
  BLOCK(0x95E6, 15);
  SEP(0x20);
  STX8(DP, 0x3A);
  STZ8(DP, 0x3B);
  JSR(0x0195EC, 0x962B, kRoutine01962B);
  // 01:95EF
  BLOCK(0x95EF, 10);
  LDA8(IMM, 0x42);
  JSL_AT(0x0195F1, 0x01802B);
  // 01:95F5
  BLOCK(0x95F5, 3);
  return tail_01_9460(cpu, rf_);
}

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

// ---- Slot-3 object: state-2 sub-states ----------------------------------------------------------

// Sub-state 0: animation sequence 0 until its marked frame, placed at the player.
uint32_t body_01_901F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:901F
  BLOCK(0x901F, 5);
  LDA8(DP, 0x03);
  BNE(L_902D);
  // 01:9023
  BLOCK(0x9023, 18);
  INC8(DP, 0x03);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x00);
  JSL_AT(0x019029, 0x04B967);
L_902D:  // 01:902D
  BLOCK(0x902D, 5);
  LDA8(DP, 0x0F);
  BPL(L_9037);
  // 01:9031
  BLOCK(0x9031, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_9037:  // 01:9037
  BLOCK(0x9037, 8);
  JSL_AT(0x019037, 0x04B94A);
  // 01:903B
  BLOCK(0x903B, 8);
  JSL_AT(0x01903B, 0x018B99);
  // 01:903F
  BLOCK(0x903F, 6);
  RTS(0x01903F);
}

// Sub-state 2: X speed 8 pixels per frame by the facing, then the horizontal motion step.
uint32_t body_01_9040_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9040
  BLOCK(0x9040, 5);
  LDA8(DP, 0x03);
  BNE(L_905F);
  // 01:9044
  BLOCK(0x9044, 20);
  INC8(DP, 0x03);
  STZ8(DP, 0x30);
  REP(0x21);
  LDA16(IMM, 0x0800);
  BIT16(DP, 0x10);
  BVS(L_9054);
  // 01:9051
  BLOCK(0x9051, 3);
  LDA16(IMM, 0xF800);
L_9054:  // 01:9054
  BLOCK(0x9054, 17);
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x01);
  JSL_AT(0x01905A, 0x04B967);
  // 01:905E
  BLOCK(0x905E, 6);
  RTS(0x01905E);
L_905F:  // 01:905F
  BLOCK(0x905F, 8);
  JSL_AT(0x01905F, 0x02D7F3);
  // 01:9063
  BLOCK(0x9063, 8);
  JSL_AT(0x019063, 0x04B94A);
  // 01:9067
  BLOCK(0x9067, 6);
  RTS(0x019067);
}

// ---- Slot-3 object: states 4 and 8 --------------------------------------------------------------

// State 8: jump to its sub-state.
uint32_t body_01_9068_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9068
  BLOCK(0x9068, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01906A, 0x906D, kTable906D);
}

// State 8, sub-state 0: back to the saved position, closing animation 2.
uint32_t body_01_9073_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9073
  BLOCK(0x9073, 40);
  REP(0x30);
  LDA16(DP, 0x33);
  STA16(DP, 0x05);
  LDA16(DP, 0x35);
  STA16(DP, 0x08);
  SEP(0x30);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  JSL_AT(0x019085, 0x02D636);
  // 01:9089
  BLOCK(0x9089, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x01908B, 0x04B967);
  // 01:908F
  BLOCK(0x908F, 8);
  JSL_AT(0x01908F, 0x04BCA2);
  // 01:9093
  BLOCK(0x9093, 6);
  RTS(0x019093);
}

// State 8, sub-state 2: animation until its end frame, then sub-state 4.
uint32_t body_01_9094_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9094
  BLOCK(0x9094, 5);
  LDA8(DP, 0x0F);
  BPL(L_909C);
  // 01:9098
  BLOCK(0x9098, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_909C:  // 01:909C
  BLOCK(0x909C, 8);
  JSL_AT(0x01909C, 0x02D636);
  // 01:90A0
  BLOCK(0x90A0, 8);
  JSL_AT(0x0190A0, 0x04BCA2);
  // 01:90A4
  BLOCK(0x90A4, 8);
  JSL_AT(0x0190A4, 0x04B94A);
  // 01:90A8
  BLOCK(0x90A8, 6);
  RTS(0x0190A8);
}

// State 8, sub-state 4: counters down, record deleted.
uint32_t body_01_90A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:90A9
  BLOCK(0x90A9, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JSL_AT(0x0190AF, 0x02D933);
  // 01:90B3
  BLOCK(0x90B3, 6);
  RTS(0x0190B3);
}

// State 4: its sub-state, frame graphics, on-screen test.
uint32_t body_01_90B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:90B4
  BLOCK(0x90B4, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x0190B6, 0x90C2, kTable90C2);
  // 01:90B9
  BLOCK(0x90B9, 8);
  JSL_AT(0x0190B9, 0x04BCA2);
  // 01:90BD
  BLOCK(0x90BD, 8);
  JSL_AT(0x0190BD, 0x02D636);
  // 01:90C1
  BLOCK(0x90C1, 6);
  RTS(0x0190C1);
}

// State 4, sub-state 0: back to the saved position, animation 3.
uint32_t body_01_90C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:90C6
  BLOCK(0x90C6, 42);
  REP(0x30);
  LDA16(DP, 0x33);
  STA16(DP, 0x05);
  LDA16(DP, 0x35);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x03);
  JSL_AT(0x0190DA, 0x04B967);
  // 01:90DE
  BLOCK(0x90DE, 6);
  RTS(0x0190DE);
}

// State 4, sub-state 2: animation until its end frame, then state 8, sub-state 4.
uint32_t body_01_90DF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:90DF
  BLOCK(0x90DF, 5);
  LDA8(DP, 0x0F);
  BPL(L_90EC);
  // 01:90E3
  BLOCK(0x90E3, 16);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x0190EB);
L_90EC:  // 01:90EC
  BLOCK(0x90EC, 8);
  JSL_AT(0x0190EC, 0x04B94A);
  // 01:90F0
  BLOCK(0x90F0, 6);
  RTS(0x0190F0);
}

// ---- Slot-3 object: child spawner ---------------------------------------------------------------

// A child of type $34 at the object's position while $0A82 - $10 is negative.
uint32_t body_01_9105_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9105
  BLOCK(0x9105, 11);
  REP(0x10);
  LDA8(ABS, 0x0A82);
  CMP8(IMM, 0x10);
  BPL(L_9140_M1X0);
  // 01:910E
  BLOCK(0x910E, 8);
  JSL_AT(0x01910E, 0x02D859);
  // 01:9112
  BLOCK(0x9112, 2);
  BNE(L_9140_M1X0);
  // 01:9114
  BLOCK(0x9114, 77);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x37);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  STZ8(ABSX, 0x0010);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  goto L_9142;
L_9140_M1X0:  // 01:9140
  BLOCK(0x9140, 3);
  SEP(0x20);
L_9142:  // 01:9142
  BLOCK(0x9142, 6);
  RTS(0x019142);
}

// ---- Slot-7 object: root and set-up -------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_9143_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9143
  BLOCK(0x9143, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x019145, 0x9148, kTable9148);
}

// Set-up: $1F64 bit, facing and place from the player; the countdown phase at once on the carry path, else a launch.
uint32_t body_01_9154_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9154
  BLOCK(0x9154, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JSR_AT(0x019158, 0xA331);
  // 01:915B
  BLOCK(0x915B, 40);
  STA8(DP, 0x3C);
  STZ8(DP, 0x18);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x30);
  STZ8(DP, 0x12);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3E);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSR_AT(0x019174, 0x8C2F);
  // 01:9177
  BLOCK(0x9177, 15);
  REP(0x20);
  LDA16(DP, 0x08);
  JSL_AT(0x01917B, 0x02DF16);
  // 01:917F
  BLOCK(0x917F, 5);
  SEP(0x20);
  BCC(L_9194);
  // 01:9183
  BLOCK(0x9183, 23);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x14);
  STA8(DP, 0x38);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  JMP(0x019191, 0x91F1, kRoutine0191F1);
L_9194:  // 01:9194
  BLOCK(0x9194, 18);
  REP(0x20);
  LDA16(ABS, 0x0A0F);
  AND16(IMM, 0x000F);
  LDX8(IMM, 0x00);
  CMP16(IMM, 0x0000);
  BEQ(L_91B3);
  // 01:91A3
  BLOCK(0x91A3, 7);
  LDX8(IMM, 0x04);
  BIT16(IMM, 0x0008);
  BNE(L_91B3);
  // 01:91AA
  BLOCK(0x91AA, 7);
  LDX8(IMM, 0x08);
  BIT16(IMM, 0x0004);
  BNE(L_91B3);
  // 01:91B1
  BLOCK(0x91B1, 2);
  LDX8(IMM, 0x00);
L_91B3:  // 01:91B3
  BLOCK(0x91B3, 11);
  LDA16(ABSX, 0xB893);
  BIT16(DP, 0x10);
  BVS(L_91BE);
  // 01:91BA
  BLOCK(0x91BA, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_91BE:  // 01:91BE
  BLOCK(0x91BE, 52);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xB895);
  STA16(DP, 0x1C);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x1E);
  LDA16(IMM, 0xB87F);
  STA16(DP, 0x20);
  LDA16(IMM, 0xDE72);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x05);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  JSL_AT(0x0191DC, 0x04B967);
  // 01:91E0
  BLOCK(0x91E0, 8);
  JSL_AT(0x0191E0, 0x04BCA2);
  // 01:91E4
  BLOCK(0x91E4, 3);
  return tail_01_9460(cpu, rf_);
}

// ---- Shared sub-state dispatcher, falling phase, countdown phase --------------------------------

// State 2 of the slot-7 tree: jump to the sub-state.
uint32_t body_01_91F1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:91F1
  BLOCK(0x91F1, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x0191F3, 0x91F6, kTable91F6);
}

// Falling phase: motion, fall-speed limit, terrain probe and collision; on landing the child set, animation and sound
// $42.
uint32_t body_01_91FC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:91FC
  BLOCK(0x91FC, 8);
  JSL_AT(0x0191FC, 0x02D6F8);
  // 01:9200
  BLOCK(0x9200, 7);
  LDA8(IMM, 0xFA);
  CMP8(DP, 0x1D);
  BMI(L_9208);
  // 01:9206
  BLOCK(0x9206, 3);
  STA8(DP, 0x1D);
L_9208:  // 01:9208
  BLOCK(0x9208, 11);
  STZ8(DP, 0x2A);
  JSL_AT(0x01920A, 0x04BE4F);
  // 01:920E
  BLOCK(0x920E, 4);
  CMP8(IMM, 0x0E);
  BNE(L_921D);
  // 01:9212
  BLOCK(0x9212, 6);
  JSR(0x019212, 0x9340, kRoutine019340);
  // 01:9215
  BLOCK(0x9215, 10);
  SEP(0x20);
  LDX8(IMM, 0x02);
  LDA8(IMM, 0x07);
  BRA(L_924F);
L_921D:  // 01:921D
  BLOCK(0x921D, 8);
  JSL_AT(0x01921D, 0x04C0F7);
  // 01:9221
  BLOCK(0x9221, 5);
  LDA8(DP, 0x2B);
  BNE(L_9230);
  // 01:9225
  BLOCK(0x9225, 8);
  JSL_AT(0x019225, 0x04B94A);
  // 01:9229
  BLOCK(0x9229, 8);
  JSL_AT(0x019229, 0x04BCA2);
  // 01:922D
  BLOCK(0x922D, 3);
  return tail_01_9460(cpu, rf_);
L_9230:  // 01:9230
  BLOCK(0x9230, 4);
  LSR_A8();
  BCS(L_9245);
  // 01:9233
  BLOCK(0x9233, 4);
  LSR_A8();
  BCS(L_9245);
  // 01:9236
  BLOCK(0x9236, 4);
  LSR_A8();
  BCS(L_923F);
  // 01:9239
  BLOCK(0x9239, 7);
  LDX8(IMM, 0x01);
  LDA8(IMM, 0x0A);
  BRA(L_924F);
L_923F:  // 01:923F
  BLOCK(0x923F, 7);
  LDX8(IMM, 0x02);
  LDA8(IMM, 0x07);
  BRA(L_924F);
L_9245:  // 01:9245
  BLOCK(0x9245, 12);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  LDX8(IMM, 0x00);
  LDA8(IMM, 0x0B);
L_924F:  // 01:924F
  BLOCK(0x924F, 14);
  STX8(DP, 0x3A);
  STZ8(DP, 0x3B);
  JSL_AT(0x019253, 0x04B967);
  // 01:9257
  BLOCK(0x9257, 18);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  STA8(DP, 0x37);
  LDA8(IMM, 0x42);
  JSL_AT(0x01925F, 0x01802B);
  // 01:9263
  BLOCK(0x9263, 13);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_01_9460(cpu, rf_);
}

// Countdown phase: +$39 frames of bursts, then state $0A.
uint32_t body_01_926A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:926A
  BLOCK(0x926A, 5);
  LDA8(DP, 0x39);
  BNE(L_9273);
  // 01:926E
  BLOCK(0x926E, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x019272);
L_9273:  // 01:9273
  BLOCK(0x9273, 11);
  DEC8(DP, 0x39);
  JSR(0x019275, 0x935B, kRoutine01935B);
  // 01:9278
  BLOCK(0x9278, 6);
  RTL(0x019278);
}

// ---- Slot-7 object: states 4-8 and end; shared landed phase and landing children ----------------

// States 4, 6, 8: back to state 2 once landed, else animation 6 and the landed phase's second half.
uint32_t body_01_9279_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9279
  BLOCK(0x9279, 5);
  LDA8(DP, 0x37);
  BEQ(L_9284);
  // 01:927D
  BLOCK(0x927D, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JMP(0x019281, 0x91F1, kRoutine0191F1);
L_9284:  // 01:9284
  BLOCK(0x9284, 5);
  LDA8(DP, 0x3E);
  BNE(L_9297);
  // 01:9288
  BLOCK(0x9288, 23);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3E);
  INC_A8();
  STA8(DP, 0x3A);
  STZ8(DP, 0x3B);
  LDA8(IMM, 0x06);
  JSL_AT(0x019293, 0x04B967);
L_9297:  // 01:9297
  BLOCK(0x9297, 3);
  return tail_01_92AF(cpu, rf_);
}

// Landed phase: the landing children once, then pieces, animation, end test and the common ending.
uint32_t body_01_929A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:929A
  BLOCK(0x929A, 5);
  LDA8(DP, 0x37);
  if (cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_92AF(cpu, rf_);
  }
  // 01:929E
  BLOCK(0x929E, 5);
  LDA8(DP, 0x0F);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_92AF(cpu, rf_);
  }
  // 01:92A2
  BLOCK(0x92A2, 2);
  if (cpu->n) {
    recomp_charge_extra(cpu);
    return tail_01_92AF(cpu, rf_);
  }
  // 01:92A4
  BLOCK(0x92A4, 5);
  LDA8(DP, 0x0B);
  BNE(L_92AB);
  // 01:92A8
  BLOCK(0x92A8, 6);
  JSR(0x0192A8, 0x92D3, kRoutine0192D3);
L_92AB:  // 01:92AB
  BLOCK(0x92AB, 11);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x37);
  JSR(0x0192AF, 0x965B, kRoutine01965B);
  return tail_01_92B2(cpu, rf_);
}

// Slot-7 end: the $1F64 bit back, then the slot-24 end.
uint32_t body_01_92C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:92C7
  BLOCK(0x92C7, 19);
  LDA8(DP, 0x3C);
  TRB8(ABS, 0x1F64);
  DEC8(ABS, 0x0A0D);
  JML(0x0192CF, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// End of the slot-24 object: $0A0D down, record deleted.
uint32_t body_01_92CC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:92CC
  BLOCK(0x92CC, 10);
  DEC8(ABS, 0x0A0D);
  JML(0x0192CF, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Landing children: up to four records of type $18 from the row +$3A of the placement tables.
uint32_t body_01_92D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:92D3
  BLOCK(0x92D3, 38);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x3D);
  REP(0x20);
  LDA16(DP, 0x3A);
  PHA16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  STA16(DP, 0x3A);
  SEP(0x20);
L_92E8:  // 01:92E8
  BLOCK(0x92E8, 8);
  JSL_AT(0x0192E8, 0x02D8C4);
  // 01:92EC
  BLOCK(0x92EC, 2);
  BNE(L_9339);
  // 01:92EE
  BLOCK(0x92EE, 133);
  INC8(ABS, 0x0A0D);
  TXY16();
  LDA8(IMM, 0x01);
  STA8(ABSY, 0x0000);
  LDA8(IMM, 0x18);
  STA8(ABSY, 0x000A);
  LDA8(IMM, 0x0A);
  STA8(ABSY, 0x0030);
  STA8(ABSY, 0x0039);
  LDA8(DP, 0x11);
  STA8(ABSY, 0x0011);
  REP(0x20);
  LDX16(DP, 0x3A);
  LDA16(DP, 0x05);
  CLC();
  ADC16(LONGX, 0x06B8AD);
  STA16(ABSY, 0x0005);
  LDA16(DP, 0x08);
  CLC();
  ADC16(LONGX, 0x06B8C5);
  STA16(ABSY, 0x0008);
  LDA16(LONGX, 0x06B8DD);
  STA16(ABSY, 0x001A);
  LDA16(LONGX, 0x06B8F5);
  STA16(ABSY, 0x001C);
  INC16(DP, 0x3A);
  INC16(DP, 0x3A);
  SEP(0x20);
  DEC8(DP, 0x3D);
  BNE(L_92E8);
L_9339:  // 01:9339
  BLOCK(0x9339, 22);
  REP(0x20);
  PLA16();
  STA16(DP, 0x3A);
  PLP();
  RTS(0x01933F);
}

// Grid snap: Y onto 16n - k, k the byte at $B887; returns with 16-bit A.
uint32_t body_01_9340_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9340
  BLOCK(0x9340, 47);
  REP(0x20);
  LDA16(ABS, 0xB887);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABS, 0x0000);
  AND16(IMM, 0xFFF0);
  SEC();
  SBC16(ABS, 0x0000);
  STA16(DP, 0x08);
  RTS(0x01935A);
}

// Burst: +$38 down; at each multiple of 4, three small objects of type $0C around the object.
uint32_t body_01_935B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:935B
  BLOCK(0x935B, 8);
  REP(0x10);
  LDA8(DP, 0x38);
  BEQ(L_93A9);
  // 01:9361
  BLOCK(0x9361, 9);
  DEC_A8();
  STA8(DP, 0x38);
  AND8(IMM, 0x03);
  BNE(L_93A9);
  // 01:9368
  BLOCK(0x9368, 3);
  LDY16(IMM, 0x0003);
L_936B:  // 01:936B
  BLOCK(0x936B, 8);
  JSL_AT(0x01936B, 0x02D859);
  // 01:936F
  BLOCK(0x936F, 2);
  BNE(L_93A9);
  // 01:9371
  BLOCK(0x9371, 42);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x22);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0x0E);
  STA8(ABSX, 0x0011);
  REP(0x21);
  JSL_AT(0x019387, 0x04BE35);
  // 01:938B
  BLOCK(0x938B, 26);
  AND16(IMM, 0x000F);
  ADC16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(ABSX, 0x0005);
  JSL_AT(0x019397, 0x04BE35);
  // 01:939B
  BLOCK(0x939B, 22);
  AND16(IMM, 0x0007);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  DEY16();
  BNE(L_936B);
L_93A9:  // 01:93A9
  BLOCK(0x93A9, 9);
  SEP(0x30);
  RTS(0x0193AB);
}

// ---- Slot-24 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_93AC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:93AC
  BLOCK(0x93AC, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x0193AE, 0x93B1, kTable93B1);
}

// Set-up: X speed by the facing, acceleration, collision set, animation 5 sequence 4.
uint32_t body_01_93BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:93BD
  BLOCK(0x93BD, 25);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  REP(0x20);
  BIT16(DP, 0x10);
  BVS(L_93D7);
  // 01:93CF
  BLOCK(0x93CF, 13);
  LDA16(IMM, 0x0000);
  SEC();
  SBC16(DP, 0x1A);
  STA16(DP, 0x1A);
L_93D7:  // 01:93D7
  BLOCK(0x93D7, 39);
  LDA16(IMM, 0x0030);
  STA16(DP, 0x1E);
  LDA16(IMM, 0xB8A3);
  STA16(DP, 0x20);
  LDA16(IMM, 0xDE72);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x05);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x0193EE, 0x04B967);
  // 01:93F2
  BLOCK(0x93F2, 8);
  JSL_AT(0x0193F2, 0x04BCA2);
  // 01:93F6
  BLOCK(0x93F6, 3);
  return tail_01_9460(cpu, rf_);
}

// State 2: jump to the sub-state.
uint32_t body_01_93F9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:93F9
  BLOCK(0x93F9, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x0193FB, 0x93FE, kTable93FE);
}

// Flight: motion, fall-speed limit, terrain tests after +$39 frames; landing starts sequence 5.
uint32_t body_01_9402_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9402
  BLOCK(0x9402, 5);
  LDA8(DP, 0x30);
  BEQ(L_9408);
  // 01:9406
  BLOCK(0x9406, 5);
  DEC8(DP, 0x30);
L_9408:  // 01:9408
  BLOCK(0x9408, 8);
  JSL_AT(0x019408, 0x02D6F8);
  // 01:940C
  BLOCK(0x940C, 7);
  LDA8(IMM, 0xFA);
  CMP8(DP, 0x1D);
  BMI(L_9414);
  // 01:9412
  BLOCK(0x9412, 3);
  STA8(DP, 0x1D);
L_9414:  // 01:9414
  BLOCK(0x9414, 5);
  LDA8(DP, 0x39);
  BEQ(L_941C);
  // 01:9418
  BLOCK(0x9418, 8);
  DEC8(DP, 0x39);
  BRA(L_9437);
L_941C:  // 01:941C
  BLOCK(0x941C, 8);
  JSL_AT(0x01941C, 0x04BE4F);
  // 01:9420
  BLOCK(0x9420, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_9442);
  // 01:9424
  BLOCK(0x9424, 4);
  CMP8(IMM, 0x0D);
  BEQ(L_9442);
  // 01:9428
  BLOCK(0x9428, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BEQ(L_9437);
  // 01:942F
  BLOCK(0x942F, 8);
  JSL_AT(0x01942F, 0x04C0F7);
  // 01:9433
  BLOCK(0x9433, 5);
  LDA8(DP, 0x2B);
  BNE(L_9442);
L_9437:  // 01:9437
  BLOCK(0x9437, 8);
  JSL_AT(0x019437, 0x04B94A);
  // 01:943B
  BLOCK(0x943B, 8);
  JSL_AT(0x01943B, 0x04BCA2);
  // 01:943F
  BLOCK(0x943F, 3);
  return tail_01_9460(cpu, rf_);
L_9442:  // 01:9442
  BLOCK(0x9442, 25);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(IMM, 0x05);
  JSL_AT(0x01944C, 0x04B967);
  // 01:9450
  BLOCK(0x9450, 3);
  return tail_01_9460(cpu, rf_);
}

// States 4, 6, 8: sub-state 4, child-set index 2, then the landed sub-state.
uint32_t body_01_9453_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9453
  BLOCK(0x9453, 16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3A);
  STZ8(DP, 0x3B);
  return tail_01_92B2(cpu, rf_);
}

// Landed sub-state: the landed phase's third entry.
uint32_t body_01_945D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:945D
  BLOCK(0x945D, 3);
  return tail_01_92B2(cpu, rf_);
}

// ---- Slot-16 object: root, set-up, flight, leaving, closing and spawner -------------------------

// Root: jump to the state routine.
uint32_t body_01_946D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:946D
  BLOCK(0x946D, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01946F, 0x9472, kTable9472);
}

// Set-up: contact records go to the landed phase; variants are placed at the player and launched, or take the carry
// path.
uint32_t body_01_947E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:947E
  BLOCK(0x947E, 46);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x18);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x30);
  INC8(ABS, 0x0A55);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x05);
  STA8(DP, 0x16);
  LDA8(IMM, 0x72);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDE);
  STA8(DP, 0x32);
  JSR_AT(0x01949B, 0xA331);
  // 01:949E
  BLOCK(0x949E, 10);
  STA8(DP, 0x3C);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_94C1);
  // 01:94A6
  BLOCK(0x94A6, 24);
  INC8(ABS, 0x0A0D);
  LDX8(IMM, 0x04);
  STX8(DP, 0x02);
  INC8(DP, 0x37);
  JSL_AT(0x0194AF, 0x04B967);
  // 01:94B3
  BLOCK(0x94B3, 21);
  INC8(DP, 0x3E);
  REP(0x20);
  LDA16(IMM, 0xB889);
  STA16(DP, 0x20);
  SEP(0x20);
  return tail_01_9460(cpu, rf_);
L_94C1:  // 01:94C1
  BLOCK(0x94C1, 12);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3E);
  JSR_AT(0x0194C5, 0x8C2F);
  // 01:94C8
  BLOCK(0x94C8, 37);
  STZ8(DP, 0x3A);
  STZ8(DP, 0x3B);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(IMM, 0x05);
  STA8(DP, 0x39);
  REP(0x20);
  LDA16(DP, 0x08);
  JSL_AT(0x0194DD, 0x02DF16);
  // 01:94E1
  BLOCK(0x94E1, 5);
  SEP(0x20);
  BCC(L_94F6);
  // 01:94E5
  BLOCK(0x94E5, 23);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x14);
  STA8(DP, 0x38);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  JMP(0x0194F3, 0x9548, kRoutine019548);
L_94F6:  // 01:94F6
  BLOCK(0x94F6, 10);
  LDA8(IMM, 0x0C);
  JSL_AT(0x0194F8, 0x04B967);
  // 01:94FC
  BLOCK(0x94FC, 8);
  JSL_AT(0x0194FC, 0x04BCA2);
  // 01:9500
  BLOCK(0x9500, 24);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x38);
  STA8(DP, 0x1E);
  REP(0x20);
  LDA16(IMM, 0xB875);
  STA16(DP, 0x20);
  BIT16(DP, 0x0A);
  BMI(L_9529);
  // 01:9511
  BLOCK(0x9511, 11);
  LDA16(IMM, 0xFF40);
  JSL_AT(0x019514, 0x018CA4);
  // 01:9518
  BLOCK(0x9518, 22);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0500);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDY8(IMM, 0x80);
  JSR(0x019523, 0x962B, kRoutine01962B);
  // 01:9526
  BLOCK(0x9526, 3);
  return tail_01_9460(cpu, rf_);
L_9529:  // 01:9529
  BLOCK(0x9529, 11);
  LDA16(IMM, 0xFE00);
  JSL_AT(0x01952C, 0x018CA4);
  // 01:9530
  BLOCK(0x9530, 23);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  SEP(0x20);
  INC8(ABS, 0x0A0D);
  return tail_01_9460(cpu, rf_);
}

// State 2: jump to the sub-state.
uint32_t body_01_9548_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9548
  BLOCK(0x9548, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01954A, 0x954D, kTable954D);
}

// Sub-state 0: the launch animation's closing frame switches to sub-state 2 and entry 0; then the flight.
uint32_t body_01_9555_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9555
  BLOCK(0x9555, 5);
  LDA8(DP, 0x0F);
  BPL_TAIL(0x019557, 0x9563, kRoutine019563);
  // 01:9559
  BLOCK(0x9559, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL_AT(0x01955F, 0x04B967);
  return tail_01_9563(cpu, rf_);
}

// Flight: animation, graphics, motion, speed cap, probe and collision; each contact counts down, reacts and spawns.
uint32_t body_01_9563_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_9563(cpu, rf_);
}

// States 4, 6, 8: contact records back to state 2; others play entry 6 and close at its end.
uint32_t body_01_95FC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:95FC
  BLOCK(0x95FC, 5);
  LDA8(DP, 0x37);
  BEQ(L_960B);
  // 01:9600
  BLOCK(0x9600, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  JMP(0x019608, 0x91F1, kRoutine0191F1);
L_960B:  // 01:960B
  BLOCK(0x960B, 5);
  LDA8(DP, 0x3E);
  BNE(L_9619);
  // 01:960F
  BLOCK(0x960F, 15);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3E);
  LDA8(IMM, 0x06);
  JSL_AT(0x019615, 0x04B967);
L_9619:  // 01:9619
  BLOCK(0x9619, 3);
  return tail_01_92AF(cpu, rf_);
}

// Closing: the $1F64 bit back, counters down, record deleted.
uint32_t body_01_961C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:961C
  BLOCK(0x961C, 25);
  LDA8(DP, 0x3C);
  TRB8(ABS, 0x1F64);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x019627, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Spawner: a record of the object's own type in $10D8-$1317 with sub-type Y.
uint32_t body_01_962B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:962B
  BLOCK(0x962B, 12);
  STY8(ABS, 0x0000);
  JSL_AT(0x01962E, 0x02D8C4);
  // 01:9632
  BLOCK(0x9632, 2);
  BNE(L_9658_M1X0);
  // 01:9634
  BLOCK(0x9634, 68);
  INC8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x3A);
  STA16(ABSX, 0x003A);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x30);
  goto L_965A;
L_9658_M1X0:  // 01:9658
  BLOCK(0x9658, 3);
  SEP(0x30);
L_965A:  // 01:965A
  BLOCK(0x965A, 6);
  RTS(0x01965A);
}

// ---- Shared piece spawner -----------------------------------------------------------------------

// On one frame in sixteen, three pieces from the row +$3A of the placement tables.
uint32_t body_01_965B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:965B
  BLOCK(0x965B, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x0F);
  BNE(L_969C_M1X0);
  // 01:9667
  BLOCK(0x9667, 32);
  LDA8(IMM, 0x03);
  STA8(DP, 0x3D);
  REP(0x20);
  LDA16(DP, 0x3A);
  PHA16();
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  STA16(DP, 0x3A);
  REP(0x20);
  goto L_967A;
L_9678_M1X0:  // 01:9678
  BLOCK(0x9678, 3);
  REP(0x20);
L_967A:  // 01:967A
  BLOCK(0x967A, 32);
  LDX16(DP, 0x3A);
  LDA16(LONGX, 0x06B90D);
  STA16(ABS, 0x0000);
  LDA16(LONGX, 0x06B8C5);
  STA16(ABS, 0x0002);
  JSR(0x01968A, 0x969E, kRoutine01969E);
  // 01:968D
  BLOCK(0x968D, 24);
  INC16(DP, 0x3A);
  INC16(DP, 0x3A);
  SEP(0x20);
  DEC8(DP, 0x3D);
  BNE(L_9678_M1X0);
  // 01:9697
  BLOCK(0x9697, 16);
  REP(0x20);
  PLA16();
  STA16(DP, 0x3A);
  PLP();
  goto L_969D;
L_969C_M1X0:  // 01:969C
  BLOCK(0x969C, 4);
  PLP();
L_969D:  // 01:969D
  BLOCK(0x969D, 6);
  RTS(0x01969D);
}

// One piece of type $10 at the offsets $0000/$0002 with an upward speed of $0100 plus a random byte.
uint32_t body_01_969E_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:969E
  BLOCK(0x969E, 14);
  PHP();
  SEP(0x20);
  JSL_AT(0x0196A1, 0x02D859);
  // 01:96A5
  BLOCK(0x96A5, 2);
  BNE(L_96E8_M1X0);
  // 01:96A7
  BLOCK(0x96A7, 94);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0D);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x0002);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0018);
  REP(0x20);
  LDA16(ABS, 0x0000);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x0002);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABSX, 0x0008);
  STZ16(ABSX, 0x001A);
  JSL_AT(0x0196DA, 0x04BE35);
  // 01:96DE
  BLOCK(0x96DE, 18);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(ABSX, 0x001C);
  PLP();
  goto L_96E9;
L_96E8_M1X0:  // 01:96E8
  BLOCK(0x96E8, 4);
  PLP();
L_96E9:  // 01:96E9
  BLOCK(0x96E9, 6);
  RTS(0x0196E9);
}

// ---- Slot-8 object ------------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_96EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:96EA
  BLOCK(0x96EA, 9);
  LDX8(DP, 0x01);
  JMP_TABLE_AT(0x0196EC, 0x96EF, kTable96EF);
}

// Set-up: placed at the player, 3 pixels per call by its facing, animation 6; then the on-screen test.
uint32_t body_01_96FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:96FB
  BLOCK(0x96FB, 44);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  INC8(ABS, 0x0A61);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x019715, 0x018B99);
  // 01:9719
  BLOCK(0x9719, 14);
  REP(0x20);
  LDA16(IMM, 0xFD00);
  JSL_AT(0x01971E, 0x018CA4);
  // 01:9722
  BLOCK(0x9722, 40);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB925);
  STA16(DP, 0x20);
  LDA16(IMM, 0xDFDC);
  STA16(DP, 0x31);
  SEP(0x20);
  LDA8(IMM, 0x06);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x019738, 0x04B967);
  // 01:973C
  BLOCK(0x973C, 8);
  JSL_AT(0x01973C, 0x04BCA2);
  // 01:9740
  BLOCK(0x9740, 4);
  JML(0x019740, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State 2: animation and horizontal motion, then the screen-exit tail.
uint32_t body_01_9744_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9744
  BLOCK(0x9744, 8);
  JSL_AT(0x019744, 0x04B94A);
  // 01:9748
  BLOCK(0x9748, 8);
  JSL_AT(0x019748, 0x02D7F3);
  // 01:974C
  BLOCK(0x974C, 3);
  return tail_01_979C(cpu, rf_);
}

// State 4: back to state 2 (the loads that follow change nothing that survives).
uint32_t body_01_974E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:974E
  BLOCK(0x974E, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x1A);
  EOR8(IMM, 0xFF);
  SBC8(LONGX, 0x1A851A);
  LDA8(IMM, 0x00);
  SBC8(ABSX, 0x1C85);
  return tail_01_979C(cpu, rf_);
}

// States 6, 8: the standard effect and state $0A, or turned into type $1E on the record at +$38.
uint32_t body_01_9761_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:9761
  BLOCK(0x9761, 5);
  LDA8(DP, 0x02);
  BNE(L_9770);
  // 01:9765
  BLOCK(0x9765, 16);
  SEP(0x30);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JSL_AT(0x01976B, 0x04D6E0);
  // 01:976F
  BLOCK(0x976F, 6);
  RTL(0x01976F);
L_9770:  // 01:9770
  BLOCK(0x9770, 34);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x0A);
  LDA8(DP, 0x00);
  ORA8(IMM, 0x40);
  STA8(DP, 0x00);
  STZ8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  JSL_AT(0x019784, 0x04B967);
  // 01:9788
  BLOCK(0x9788, 10);
  LDA8(IMM, 0x3B);
  JSL_AT(0x01978A, 0x01802B);
  // 01:978E
  BLOCK(0x978E, 27);
  REP(0x30);
  LDX16(DP, 0x38);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  return tail_01_979C(cpu, rf_);
}

// ---- Slot-30 object: root, start and opening ----------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_97AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:97AB
  BLOCK(0x97AB, 9);
  LDX8(DP, 0x01);
  JMP_TABLE_AT(0x0197AD, 0x97B0, kTable97B0);
}

// Start: the companion record in list 0B48 with its link, lifetime +$37 from $B939; then the state-2 dispatch.
uint32_t body_01_97BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:97BC
  BLOCK(0x97BC, 21);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
  REP(0x10);
  JSL_AT(0x0197C2, 0x02D873);
  // 01:97C6
  BLOCK(0x97C6, 2);
  BNE(L_97EE_D_M1X0);
  // 01:97C8
  BLOCK(0x97C8, 64);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x03);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x03);
  STA8(ABSX, 0x000B);
  SEC();
  SBC8(IMM, 0x02);
  LSR_A8();
  REP(0x20);
  AND16(IMM, 0x00FF);
  TAY16();
  SEP(0x20);
  LDA8(ABSY, 0xB939);
  STA8(DP, 0x37);
  STZ8(DP, 0x3E);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  SEP(0x30);
  goto L_97F0_D;
L_97EE_D_M1X0:  // 01:97EE
  BLOCK(0x97EE, 3);
  SEP(0x30);
L_97F0_D:  // 01:97F0
  BLOCK(0x97F0, 9);
  LDX8(DP, 0x02);
  JMP_TABLE_AT(0x0197EC, 0x97EF, kTable97EF);
}

// State 2: jump to the sub-state.
uint32_t body_01_97EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:97EA
  BLOCK(0x97EA, 9);
  LDX8(DP, 0x02);
  JMP_TABLE_AT(0x0197EC, 0x97EF, kTable97EF);
}

// Opening: animation until its marked frame; then the variant's sub-state, speeds cleared, stream 2, collision set
// $B92F.
uint32_t body_01_97F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:97F7
  BLOCK(0x97F7, 8);
  JSL_AT(0x0197F7, 0x04B94A);
  // 01:97FB
  BLOCK(0x97FB, 5);
  LDA8(DP, 0x0F);
  BPL(L_9827);
  // 01:97FF
  BLOCK(0x97FF, 31);
  STZ8(DP, 0x30);
  LDA8(DP, 0x03);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x06);
  BEQ(L_9819);
  // 01:9815
  BLOCK(0x9815, 6);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
L_9819:  // 01:9819
  BLOCK(0x9819, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x01981B, 0x04B967);
  // 01:981F
  BLOCK(0x981F, 10);
  LDA8(IMM, 0x2F);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB9);
  STA8(DP, 0x21);
L_9827:  // 01:9827
  BLOCK(0x9827, 3);
  return tail_01_979C(cpu, rf_);
}
