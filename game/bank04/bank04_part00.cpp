// Translated routines of $04:8000-$04:87FF: the player's main routine (run once a frame
// with D = the player record $09D8), its record set-up and state dispatcher, and the
// player states standing, walk start, walking, rising, falling, landing, knock-back and
// stun, with the stun's timer and release presses and the effect request service that
// object code of bank $13 long-calls.
#include "game/bank04_part00.h"

#include "game/bank01_part00.h"
#include "game/bank02_part0b.h"
#include "game/bank04_part01.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads pay the page-crossing cycle.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

#include "game/bank04/bank04_player_tails.h"

// Main states: the set-up, then the state dispatcher.
static const RecompRoutine *const kTable80BF[] = {&kRoutine0480C3, &kRoutine0481D0};

// Player states $00-$7A by the state byte.
static const uint16_t kTable824B[] = {
    0x82C7, 0x8379, 0x83E3, 0x845C, 0x84DA, 0x85B8, 0x924B, 0x8613, 0x8837, 0x8958, 0x8A29, 0x9353, 0x9364,
    0x9CFD, 0x9365, 0x936E, 0x8B30, 0x91E2, 0x9E9D, 0x9EDD, 0x9F1C, 0x9F51, 0xA009, 0xA01D, 0xA01F, 0xA09D,
    0xA09E, 0xA105, 0xA106, 0xA127, 0xA01E, 0xA020, 0xA021, 0xA09A, 0xA09B, 0x936E, 0x93D9, 0x93FC, 0x9481,
    0x989B, 0x99F4, 0x9CFC, 0x8AB6, 0x8B7A, 0x8C73, 0x956B, 0x94EA, 0x9B2F, 0x986A, 0x9868, 0x9827, 0xA1BA,
    0x8C05, 0x8BCA, 0xA7D0, 0xA255, 0xA246, 0xA2B3, 0x86F8, 0x8D6D, 0x8E9F, 0x9859};

// Deferred actions by the code +$B8 - 2.
static const uint16_t kTableA60E[] = {0xA7ED, 0xA7F5, 0xA7FD, 0xA881, 0xA660};

// Step tables of the state handlers.
static const RecompRoutine *const kTable82CC[] = {&kRoutine0482D0, &kRoutine0482F8};
static const RecompRoutine *const kTable837E[] = {&kRoutine048382, &kRoutine048398};
static const RecompRoutine *const kTable83E8[] = {&kRoutine0483EC, &kRoutine048401};
static const RecompRoutine *const kTable8461[] = {&kRoutine048467, &kRoutine04847F, &kRoutine0484D1};
static const RecompRoutine *const kTable84DF[] = {&kRoutine0484E3, &kRoutine048508};
static const RecompRoutine *const kTable85BD[] = {&kRoutine0485C1, &kRoutine0485E1};
static const RecompRoutine *const kTable8618[] = {&kRoutine04861C, &kRoutine048680};
static const RecompRoutine *const kTable86FD[] = {&kRoutine048703, &kRoutine04874E, &kRoutine04878F};

// ---- Shared tails ---------------------------------------------------------------------------

// Up catch: adjust words cleared, state $24.
static uint32_t tail_04_A89D(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A89D
  BLOCK(0xA89D, 20);
  SEP(0x30);
  STZ8(DP, 0xA7);
  STZ8(DP, 0xA8);
  STZ8(DP, 0xB4);
  STZ8(DP, 0xB5);
  LDA8(IMM, 0x24);
  JMP_AT(0x04A8A9, 0xB900);
}

// Down catch: state $28.
static uint32_t tail_04_A8B3(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A8B3
  BLOCK(0xA8B3, 8);
  SEP(0x30);
  LDA8(IMM, 0x28);
  JMP_AT(0x04A8B7, 0xB900);
}

// Jump-button catch: state $48.
static uint32_t tail_04_A8C1(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A8C1
  BLOCK(0xA8C1, 8);
  LDA8(IMM, 0x48);
  SEP(0x30);
  JMP_AT(0x04A8C5, 0xB900);
}

// ---- Main routine ---------------------------------------------------------------------------

// One frame of the player: contact summary, guard byte and the per-frame services, the
// injected buttons, the set-up or the state dispatcher, the position adjusters, the
// frame graphics when the frame changed, and the attribute byte.
uint32_t body_04_8000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8000
  BLOCK(0x8000, 28);
  PHP();
  PHD();
  SEP(0x30);
  PEA(0x09D8);
  PLD();
  JSL_AT(0x048008, 0x04CAFB);
  // 04:800C
  BLOCK(0x800C, 31);
  STA8(DP, 0x65);
  LDA8(DP, 0x2B);
  ORA8(DP, 0x2C);
  STA8(DP, 0x5E);
  LDA8(ABS, 0x1F1D);
  ORA8(DP, 0x30);
  ORA8(DP, 0x88);
  STA8(DP, 0x8A);
  JSR_AT(0x04801D, 0xB162);
  // 04:8020
  BLOCK(0x8020, 6);
  JSR_AT(0x048020, 0xB1A8);
  // 04:8023
  BLOCK(0x8023, 6);
  JSR_AT(0x048023, 0xB209);
  // 04:8026
  BLOCK(0x8026, 6);
  JSR_AT(0x048026, 0xB264);
  // 04:8029
  BLOCK(0x8029, 6);
  JSR_AT(0x048029, 0xB332);
  // 04:802C
  BLOCK(0x802C, 24);
  REP(0x20);
  LDA16(DP, 0x3A);
  STA16(DP, 0xA0);
  LDA16(DP, 0x9C);
  ORA16(DP, 0x9E);
  AND16(IMM, 0x4000);
  BEQ(L_8041);
  // 04:803B
  BLOCK(0x803B, 21);
  TRB16(DP, 0x36);
  TRB16(DP, 0x3A);
  TRB16(DP, 0xA0);
L_8041:  // 04:8041
  BLOCK(0x8041, 31);
  LDA16(DP, 0x9C);
  TSB16(DP, 0x36);
  LDA16(DP, 0x9E);
  TSB16(DP, 0x3A);
  SEP(0x20);
  JSR_AT(0x04804B, 0xAFBF);
  // 04:804E
  BLOCK(0x804E, 6);
  JSR_AT(0x04804E, 0xB753);
  // 04:8051
  BLOCK(0x8051, 6);
  JSR_AT(0x048051, 0xB7C5);
  // 04:8054
  BLOCK(0x8054, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x048056, 0x80BF, kTable80BF);
  // 04:8059
  BLOCK(0x8059, 6);
  JSR_AT(0x048059, 0xB180);
  // 04:805C
  BLOCK(0x805C, 5);
  LDA8(DP, 0x6E);
  BNE(L_807A);
  // 04:8060
  BLOCK(0x8060, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x6E);
  BEQ(L_807A);
  // 04:8066
  BLOCK(0x8066, 4);
  CMP8(IMM, 0x70);
  BEQ(L_807A);
  // 04:806A
  BLOCK(0x806A, 4);
  CMP8(IMM, 0x72);
  BEQ(L_807A);
  // 04:806E
  BLOCK(0x806E, 6);
  JSR_AT(0x04806E, 0xB876);
  // 04:8071
  BLOCK(0x8071, 6);
  JSR_AT(0x048071, 0xB892);
  // 04:8074
  BLOCK(0x8074, 6);
  JSR_AT(0x048074, 0xB8AC);
  // 04:8077
  BLOCK(0x8077, 6);
  JSR_AT(0x048077, 0xB8DE);
L_807A:  // 04:807A
  BLOCK(0x807A, 29);
  REP(0x20);
  STZ16(DP, 0x9C);
  STZ16(DP, 0x9E);
  SEP(0x20);
  STZ8(DP, 0x2C);
  LDA8(DP, 0x65);
  STA8(DP, 0x66);
  JSR_AT(0x048088, 0xB380);
  // 04:808B
  BLOCK(0x808B, 6);
  BIT8(ABS, 0x0CD3);
  BVS(L_809E);
  // 04:8090
  BLOCK(0x8090, 8);
  LDA8(DP, 0x31);
  CMP8(DP, 0xB3);
  BNE(L_809E);
  // 04:8096
  BLOCK(0x8096, 10);
  LDA8(DP, 0x17);
  AND8(IMM, 0x7F);
  CMP8(DP, 0xA4);
  BEQ(L_80A2);
L_809E:  // 04:809E
  BLOCK(0x809E, 8);
  JSL_AT(0x04809E, 0x04BCA2);
L_80A2:  // 04:80A2
  BLOCK(0x80A2, 53);
  LDA8(DP, 0x31);
  STA8(DP, 0xB3);
  LDA8(DP, 0x17);
  AND8(IMM, 0x7F);
  STA8(DP, 0xA4);
  LDA8(IMM, 0x08);
  TRB8(DP, 0x7E);
  STZ8(DP, 0x19);
  LDA8(DP, 0x11);
  AND8(IMM, 0x0F);
  ORA8(DP, 0xA2);
  ORA8(DP, 0x69);
  STA8(DP, 0x11);
  PLD();
  PLP();
  RTL(0x0480BE);
}

// ---- Record set-up --------------------------------------------------------------------------

// The companion records of object list 0AE8 that bits 1-3 of the flag byte $1FD1 ask
// for, after the animation set by its bit 0.
static uint32_t tail_04_B5BB(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B5BB
  BLOCK(0xB5BB, 27);
  REP(0x10);
  STZ8(DP, 0x16);
  LDA8(ABS, 0x1FD1);
  LSR_A8();
  STA8(ABS, 0x0000);
  BCC(L_B5CB);
  // 04:B5C7
  BLOCK(0xB5C7, 5);
  LDA8(IMM, 0x18);
  STA8(DP, 0x16);
L_B5CB:  // 04:B5CB
  BLOCK(0xB5CB, 5);
  LDX16(IMM, 0x0AE8);
  LDY16(IMM, 0x0000);
L_B5D1:  // 04:B5D1
  BLOCK(0xB5D1, 8);
  LSR8(ABS, 0x0000);
  BCC(L_B5EB);
  // 04:B5D6
  BLOCK(0xB5D6, 32);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x000A);
  STZ8(ABSX, 0x0001);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x5D);
  STA8(ABSX, 0x0010);
L_B5EB:  // 04:B5EB
  BLOCK(0xB5EB, 15);
  REP(0x20);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  SEP(0x20);
  INY16();
  CPY16(IMM, 0x0003);
  BCC(L_B5D1);
  // 04:B5FA
  BLOCK(0xB5FA, 9);
  SEP(0x30);
  RTS(0x04B5FC);
}

// The player's first frame: counters and flags cleared, the first state chosen by the
// stage and section, the start position, appearance, colours, collision set and shot
// limit, and the companion records; main state 2 from the next frame.
uint32_t body_04_80C3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:80C3
  BLOCK(0x80C3, 11);
  STZ8(DP, 0xB6);
  JSL_AT(0x0480C5, 0x04DBA6);
  // 04:80C9
  BLOCK(0x80C9, 78);
  STZ8(ABS, 0x1FFF);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  STZ8(DP, 0xBF);
  STZ8(DP, 0xC0);
  STZ8(DP, 0xB8);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x73);
  STZ8(DP, 0x64);
  LDA8(IMM, 0x04);
  STA8(DP, 0x78);
  STZ8(DP, 0x04);
  STZ8(DP, 0x07);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  STZ8(DP, 0xB2);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x22);
  STA8(DP, 0x02);
  JSR_AT(0x0480F8, 0xA63C);
  // 04:80FB
  BLOCK(0x80FB, 8);
  LDA8(IMM, 0x7D);
  JSR_AT(0x0480FD, 0xB8F4);
  // 04:8100
  BLOCK(0x8100, 31);
  INC8(DP, 0x0E);
  INC8(ABS, 0x1F45);
  INC8(ABS, 0x1F4F);
  INC8(DP, 0x7D);
  LDA8(ABS, 0x1FAE);
  BNE(L_8132);
  // 04:810F
  BLOCK(0x810F, 6);
  LDA8(ABS, 0x1FB5);
  BNE(L_811C);
  // 04:8114
  BLOCK(0x8114, 11);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x02);
  STZ8(DP, 0x0E);
  BRA(L_814D);
L_811C:  // 04:811C
  BLOCK(0x811C, 4);
  CMP8(IMM, 0x04);
  BNE(L_814D);
  // 04:8120
  BLOCK(0x8120, 8);
  LDA8(ABS, 0x1FB3);
  CMP8(IMM, 0x01);
  BNE(L_812B);
  // 04:8127
  BLOCK(0x8127, 5);
  LDA8(IMM, 0x7A);
  BRA(L_812D);
L_812B:  // 04:812B
  BLOCK(0x812B, 2);
  LDA8(IMM, 0x64);
L_812D:  // 04:812D
  BLOCK(0x812D, 6);
  JSR_AT(0x04812D, 0xB900);
  // 04:8130
  BLOCK(0x8130, 3);
  BRA(L_814D);
L_8132:  // 04:8132
  BLOCK(0x8132, 4);
  CMP8(IMM, 0x0C);
  BNE(L_814D);
  // 04:8136
  BLOCK(0x8136, 8);
  LDA8(ABS, 0x1FB5);
  CMP8(IMM, 0x07);
  BNE(L_814D);
  // 04:813D
  BLOCK(0x813D, 25);
  STZ8(DP, 0x0E);
  INC8(DP, 0x6E);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  INC8(DP, 0x7C);
  LDA8(IMM, 0x18);
  JMP_AT(0x04814A, 0xB900);
L_814D:  // 04:814D
  BLOCK(0x814D, 40);
  LDA8(IMM, 0x02);
  STA8(DP, 0x11);
  LDX8(ABS, 0x1FAE);
  LDA8(ABSX, 0xB3A2);
  STA8(DP, 0xA2);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x66);
  STZ8(DP, 0x82);
  REP(0x20);
  JSL_AT(0x048163, 0x00E5CC);
  // 04:8167
  BLOCK(0x8167, 41);
  STZ16(DP, 0x79);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
  LDA16(IMM, 0xFA80);
  STA16(DP, 0x5F);
  STZ16(DP, 0xA7);
  STZ16(DP, 0xB4);
  JSR_AT(0x04817C, 0xA63C);
  // 04:817F
  BLOCK(0x817F, 6);
  JSR_AT(0x04817F, 0xB6D6);
  // 04:8182
  BLOCK(0x8182, 6);
  JSR_AT(0x048182, 0xB645);
  // 04:8185
  BLOCK(0x8185, 42);
  SEP(0x20);
  STZ8(DP, 0x30);
  STZ8(DP, 0x88);
  STZ8(DP, 0x8A);
  STZ8(DP, 0x7F);
  STZ8(DP, 0x80);
  STZ8(DP, 0xAB);
  LDA8(DP, 0x33);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(DP, 0x67);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  JMP_LOCAL(L_B5BB);
L_B5BB:
  return tail_04_B5BB(cpu, rf_);
}

// ---- State dispatcher -------------------------------------------------------------------------

// Forced state $1A, else the blink and countdown timers, the services, a pending
// action request, the handler of the state +$02 and the deferred action +$B8.
uint32_t body_04_81D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:81D0
  BLOCK(0x81D0, 6);
  LDA8(ABS, 0x1F36);
  BEQ(L_81E4);
  // 04:81D5
  BLOCK(0x81D5, 2);
  BMI(L_81E4);
  // 04:81D7
  BLOCK(0x81D7, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x1A);
  BEQ(L_81E4);
  // 04:81DD
  BLOCK(0x81DD, 5);
  LDA8(DP, 0x27);
  BEQ(L_81E4);
  // 04:81E1
  BLOCK(0x81E1, 3);
  JMP_LOCAL(L_A86C);
L_81E4:  // 04:81E4
  BLOCK(0x81E4, 5);
  LDA8(DP, 0x6B);
  BEQ(L_81FE);
  // 04:81E8
  BLOCK(0x81E8, 15);
  LDA8(DP, 0x6B);
  AND8(IMM, 0x01);
  STA8(DP, 0x0E);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x18);
  BEQ(L_81FE);
  // 04:81F4
  BLOCK(0x81F4, 7);
  DEC8(DP, 0x6B);
  BNE(L_81FE);
  // 04:81F8
  BLOCK(0x81F8, 8);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0E);
  STZ8(DP, 0x30);
L_81FE:  // 04:81FE
  BLOCK(0x81FE, 5);
  LDA8(DP, 0x56);
  BEQ(L_8204);
  // 04:8202
  BLOCK(0x8202, 5);
  DEC8(DP, 0x56);
L_8204:  // 04:8204
  BLOCK(0x8204, 6);
  JSR_AT(0x048204, 0xAA46);
  // 04:8207
  BLOCK(0x8207, 6);
  JSR_AT(0x048207, 0xAB61);
  // 04:820A
  BLOCK(0x820A, 6);
  JSR_AT(0x04820A, 0xA8C8);
  // 04:820D
  BLOCK(0x820D, 6);
  JSR_AT(0x04820D, 0xA994);
  // 04:8210
  BLOCK(0x8210, 6);
  JSR_AT(0x048210, 0xB104);
  // 04:8213
  BLOCK(0x8213, 5);
  LDA8(DP, 0xA3);
  BPL(L_823C);
  // 04:8217
  BLOCK(0x8217, 6);
  JSR_AT(0x048217, 0xA6D4);
  // 04:821A
  BLOCK(0x821A, 2);
  BEQ(L_823C);
  // 04:821C
  BLOCK(0x821C, 7);
  LDA8(DP, 0xA3);
  CMP8(IMM, 0xEC);
  BNE(L_8227);
  // 04:8222
  BLOCK(0x8222, 6);
  JSR_AT(0x048222, 0xA7D0);
  // 04:8225
  BLOCK(0x8225, 3);
  BRA(L_823A);
L_8227:  // 04:8227
  BLOCK(0x8227, 11);
  LDA8(DP, 0xA3);
  AND8(IMM, 0x7F);
  JSR_AT(0x04822B, 0xB900);
  // 04:822E
  BLOCK(0x822E, 5);
  LDA8(DP, 0xA5);
  BPL(L_823A);
  // 04:8232
  BLOCK(0x8232, 11);
  AND8(IMM, 0x7F);
  STA8(DP, 0xA5);
  LDA8(DP, 0xA6);
  STA8(DP, 0x03);
L_823A:  // 04:823A
  BLOCK(0x823A, 3);
  STZ8(DP, 0xA3);
L_823C:  // 04:823C
  BLOCK(0x823C, 6);
  JSR_AT(0x04823C, 0xA9E0);
  // 04:823F
  BLOCK(0x823F, 11);
  LDX8(DP, 0x02);
  JSR_TABLE_AT(0x048241, 0x824B, kTable824B);
  // 04:8244
  BLOCK(0x8244, 10);
  LDA8(IMM, 0x29);
  TRB8(DP, 0xAC);
  JMP_LOCAL(L_A600);
L_A600:  // 04:A600
  BLOCK(0xA600, 5);
  LDA8(DP, 0xB8);
  BNE(L_A605);
  // 04:A604
  BLOCK(0xA604, 6);
  RTS(0x04A604);
L_A605:  // 04:A605
  BLOCK(0xA605, 15);
  SEC();
  SBC8(IMM, 0x02);
  TAX8();
  STZ8(DP, 0xB8);
  JMP_TABLE_AT(0x04A60B, 0xA60E, kTableA60E);
L_A86C:  // 04:A86C
  BLOCK(0xA86C, 8);
  LDA8(IMM, 0x1A);
  SEP(0x30);
  JMP_AT(0x04A870, 0xB900);
}

// ---- State 0: standing ------------------------------------------------------------------------

uint32_t body_04_82C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:82C7
  BLOCK(0x82C7, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0482C9, 0x82CC, kTable82CC);
}

// First frame: flags, collision set, speeds, air speed, appearance, standing animation.
uint32_t body_04_82D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:82D0
  BLOCK(0x82D0, 31);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x7E);
  TSB8(DP, 0xC2);
  LDA8(IMM, 0x10);
  TRB8(DP, 0xA5);
  JSR_AT(0x0482DE, 0xB645);
  // 04:82E1
  BLOCK(0x82E1, 6);
  JSR_AT(0x0482E1, 0xAF67);
  // 04:82E4
  BLOCK(0x82E4, 6);
  JSR_AT(0x0482E4, 0xB905);
  // 04:82E7
  BLOCK(0x82E7, 6);
  JSR_AT(0x0482E7, 0xA63C);
  // 04:82EA
  BLOCK(0x82EA, 14);
  CLC();
  LDA8(DP, 0x6F);
  ADC8(DP, 0x73);
  JSR_AT(0x0482EF, 0xB8F4);
  // 04:82F2
  BLOCK(0x82F2, 6);
  RTS(0x0482F2);
}

// Later frames: ground, fire, jump, walk, Down and Up catches, standing animation.
uint32_t body_04_82F8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:82F8
  BLOCK(0x82F8, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_8301);
  // 04:82FE
  BLOCK(0x82FE, 3);
  JMP_AT(0x0482FE, 0xA75B);
L_8301:  // 04:8301
  BLOCK(0x8301, 5);
  LDA8(DP, 0x59);
  BNE(L_830B);
  // 04:8305
  BLOCK(0x8305, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8313);
L_830B:  // 04:830B
  BLOCK(0x830B, 13);
  CLC();
  LDA8(IMM, 0x00);
  ADC8(DP, 0x73);
  JSR_AT(0x048310, 0xA407);
L_8313:  // 04:8313
  BLOCK(0x8313, 5);
  LDA8(DP, 0x3B);
  BPL(L_8322);
  // 04:8317
  BLOCK(0x8317, 8);
  JSL_AT(0x048317, 0x04C988);
  // 04:831B
  BLOCK(0x831B, 2);
  BCS(L_8322);
  // 04:831D
  BLOCK(0x831D, 3);
  JMP_AT(0x04831D, 0xA6FE);
L_8322:  // 04:8322
  BLOCK(0x8322, 5);
  LDA8(DP, 0x4F);
  BEQ(L_8328);
  // 04:8326
  BLOCK(0x8326, 5);
  DEC8(DP, 0x4F);
L_8328:  // 04:8328
  BLOCK(0x8328, 6);
  JSR_AT(0x048328, 0xA62A);
  // 04:832B
  BLOCK(0x832B, 2);
  BEQ(L_8344);
  // 04:832D
  BLOCK(0x832D, 8);
  JSL_AT(0x04832D, 0x04C9E3);
  // 04:8331
  BLOCK(0x8331, 2);
  BCS(L_8344);
  // 04:8333
  BLOCK(0x8333, 8);
  LDA8(IMM, 0x02);
  JSR_AT(0x048335, 0xB900);
  // 04:8338
  BLOCK(0x8338, 5);
  LDA8(DP, 0x4F);
  BEQ(L_8344);
  // 04:833C
  BLOCK(0x833C, 5);
  LDA8(IMM, 0x04);
  JMP_AT(0x04833E, 0xB900);
L_8344:  // 04:8344
  BLOCK(0x8344, 6);
  LDA8(DP, 0x37);
  AND8(IMM, 0x04);
  BEQ(L_8363);
  // 04:834A
  BLOCK(0x834A, 12);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x18);
  LDX8(DP, 0xB6);
  BEQ(L_8354);
  // 04:8352
  BLOCK(0x8352, 2);
  LDA8(IMM, 0x1C);
L_8354:  // 04:8354
  BLOCK(0x8354, 9);
  STA8(DP, 0x2A);
  JSR_AT(0x048356, 0xB5AD);
  // 04:8359
  BLOCK(0x8359, 4);
  CMP8(IMM, 0x13);
  BNE(L_8363);
  // 04:835D
  BLOCK(0x835D, 3);
  JMP_LOCAL(L_A8B3);
L_8363:  // 04:8363
  BLOCK(0x8363, 6);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_8373);
  // 04:8369
  BLOCK(0x8369, 6);
  JSR_AT(0x048369, 0xB723);
  // 04:836C
  BLOCK(0x836C, 2);
  BNE(L_8373);
  // 04:836E
  BLOCK(0x836E, 8);
  LDA8(IMM, 0x2A);
  STA8(DP, 0x4E);
  JMP_LOCAL(L_A89D);
L_8373:  // 04:8373
  BLOCK(0x8373, 10);
  CLC();
  LDA8(IMM, 0x50);
  ADC8(DP, 0x73);
  return tail_04_A617(cpu, rf_);
L_A8B3:
  return tail_04_A8B3(cpu, rf_);
L_A89D:
  return tail_04_A89D(cpu, rf_);
}

// ---- State 2: walk start ----------------------------------------------------------------------

uint32_t body_04_8379_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8379
  BLOCK(0x8379, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04837B, 0x837E, kTable837E);
}

// First frame: start speed, five frames, appearance, walk-start animation; then a frame.
uint32_t body_04_8382_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8382
  BLOCK(0x8382, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR_AT(0x048386, 0xAF67);
  // 04:8389
  BLOCK(0x8389, 11);
  LDA8(IMM, 0x05);
  STA8(DP, 0x4E);
  JSR_AT(0x04838D, 0xA63C);
  // 04:8390
  BLOCK(0x8390, 13);
  CLC();
  LDA8(IMM, 0x24);
  ADC8(DP, 0x6F);
  JSR_AT(0x048395, 0xB8F4);
  JMP(0x048398, 0x8398, kRoutine048398);
}

// Every frame: fire, jump, wall stop, ground, direction, count, motion, animation.
uint32_t body_04_8398_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8398
  BLOCK(0x8398, 5);
  LDA8(DP, 0x59);
  BNE(L_83A2);
  // 04:839C
  BLOCK(0x839C, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_83A7);
L_83A2:  // 04:83A2
  BLOCK(0x83A2, 8);
  LDA8(IMM, 0x24);
  JSR_AT(0x0483A4, 0xA407);
L_83A7:  // 04:83A7
  BLOCK(0x83A7, 5);
  LDA8(DP, 0x3B);
  BPL(L_83B6);
  // 04:83AB
  BLOCK(0x83AB, 8);
  JSL_AT(0x0483AB, 0x04C988);
  // 04:83AF
  BLOCK(0x83AF, 2);
  BCS(L_83B6);
  // 04:83B1
  BLOCK(0x83B1, 3);
  JMP_AT(0x0483B1, 0xA6FE);
L_83B6:  // 04:83B6
  BLOCK(0x83B6, 9);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_83C1);
  // 04:83BE
  BLOCK(0x83BE, 3);
  JMP_AT(0x0483BE, 0xA6EA);
L_83C1:  // 04:83C1
  BLOCK(0x83C1, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_83CA);
  // 04:83C7
  BLOCK(0x83C7, 3);
  JMP_AT(0x0483C7, 0xA75B);
L_83CA:  // 04:83CA
  BLOCK(0x83CA, 6);
  JSR_AT(0x0483CA, 0xA62A);
  // 04:83CD
  BLOCK(0x83CD, 2);
  BNE(L_83D2);
  // 04:83CF
  BLOCK(0x83CF, 3);
  JMP_AT(0x0483CF, 0xA6EA);
L_83D2:  // 04:83D2
  BLOCK(0x83D2, 7);
  DEC8(DP, 0x4E);
  BNE(L_83DB);
  // 04:83D6
  BLOCK(0x83D6, 5);
  LDA8(IMM, 0x04);
  JMP_AT(0x0483D8, 0xB900);
L_83DB:  // 04:83DB
  BLOCK(0x83DB, 6);
  JSR_AT(0x0483DB, 0xB862);
  // 04:83DE
  BLOCK(0x83DE, 2);
  LDA8(IMM, 0x74);
  return tail_04_A617(cpu, rf_);
}

// ---- State 4: walking -------------------------------------------------------------------------

uint32_t body_04_83E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:83E3
  BLOCK(0x83E3, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0483E5, 0x83E8, kTable83E8);
}

// First frame: air speed, walking speeds, appearance, walking animation; then a frame.
uint32_t body_04_83EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:83EC
  BLOCK(0x83EC, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR_AT(0x0483F0, 0xB905);
  // 04:83F3
  BLOCK(0x83F3, 6);
  JSR_AT(0x0483F3, 0xAF67);
  // 04:83F6
  BLOCK(0x83F6, 6);
  JSR_AT(0x0483F6, 0xA63C);
  // 04:83F9
  BLOCK(0x83F9, 13);
  CLC();
  LDA8(IMM, 0x0C);
  ADC8(DP, 0x6F);
  JSR_AT(0x0483FE, 0xB8F4);
  JMP(0x048401, 0x8401, kRoutine048401);
}

// Every frame: fire, jump (the rise runs at once), wall stop, ground, direction,
// surface speed, motion, animation (every second frame with bit 3 of +$7E).
uint32_t body_04_8401_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8401
  BLOCK(0x8401, 5);
  LDA8(DP, 0x59);
  BNE(L_840B);
  // 04:8405
  BLOCK(0x8405, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8410);
L_840B:  // 04:840B
  BLOCK(0x840B, 8);
  LDA8(IMM, 0x0C);
  JSR_AT(0x04840D, 0xA32F);
L_8410:  // 04:8410
  BLOCK(0x8410, 5);
  LDA8(DP, 0x3B);
  BPL(L_8422);
  // 04:8414
  BLOCK(0x8414, 8);
  JSL_AT(0x048414, 0x04C988);
  // 04:8418
  BLOCK(0x8418, 2);
  BCS(L_8422);
  // 04:841A
  BLOCK(0x841A, 6);
  JSR_AT(0x04841A, 0xA6FE);
  // 04:841D
  BLOCK(0x841D, 3);
  JMP(0x04841D, 0x845C, kRoutine04845C);
L_8422:  // 04:8422
  BLOCK(0x8422, 9);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_842F);
  // 04:842A
  BLOCK(0x842A, 6);
  STZ8(DP, 0x4F);
  JMP_AT(0x04842C, 0xA6EA);
L_842F:  // 04:842F
  BLOCK(0x842F, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_8438);
  // 04:8435
  BLOCK(0x8435, 3);
  JMP_AT(0x048435, 0xA75B);
L_8438:  // 04:8438
  BLOCK(0x8438, 6);
  JSR_AT(0x048438, 0xA62A);
  // 04:843B
  BLOCK(0x843B, 2);
  BNE(L_8444);
  // 04:843D
  BLOCK(0x843D, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x4F);
  JMP_AT(0x048441, 0xA6EA);
L_8444:  // 04:8444
  BLOCK(0x8444, 6);
  JSR_AT(0x048444, 0xAF8E);
  // 04:8447
  BLOCK(0x8447, 6);
  JSR_AT(0x048447, 0xB862);
  // 04:844A
  BLOCK(0x844A, 7);
  LDA8(DP, 0x7E);
  AND8(IMM, 0x08);
  BEQ(L_8457);
  // 04:8450
  BLOCK(0x8450, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BNE(L_8457);
  // 04:8456
  BLOCK(0x8456, 6);
  RTS(0x048456);
L_8457:  // 04:8457
  BLOCK(0x8457, 5);
  LDA8(IMM, 0x5C);
  JMP_AT(0x048459, 0xA5D9);
}

// ---- State 6: rising ----------------------------------------------------------------------------

uint32_t body_04_845C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:845C
  BLOCK(0x845C, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04845E, 0x8461, kTable8461);
}

// First frame: air control, jump sound, appearance, jump animation; then the rising step.
uint32_t body_04_8467_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8467
  BLOCK(0x8467, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR_AT(0x04846B, 0xAFA6);
  // 04:846E
  BLOCK(0x846E, 10);
  LDA8(IMM, 0x08);
  JSL(0x048470, 0x01802B, kRoutine01802B);
  // 04:8474
  BLOCK(0x8474, 6);
  JSR_AT(0x048474, 0xA63C);
  // 04:8477
  BLOCK(0x8477, 13);
  CLC();
  LDA8(IMM, 0x01);
  ADC8(DP, 0x6F);
  JSR_AT(0x04847C, 0xB8F4);
  JMP(0x04847F, 0x847F, kRoutine04847F);
}

// Rising step: fire, ceiling, air control, top of the rise, button released, Up catch,
// motion with gravity and drift, animation.
uint32_t body_04_847F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:847F
  BLOCK(0x847F, 5);
  LDA8(DP, 0x59);
  BNE(L_8489);
  // 04:8483
  BLOCK(0x8483, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_848E);
L_8489:  // 04:8489
  BLOCK(0x8489, 8);
  LDA8(IMM, 0x01);
  JSR_AT(0x04848B, 0xA32F);
L_848E:  // 04:848E
  BLOCK(0x848E, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x08);
  BEQ(L_8497);
  // 04:8494
  BLOCK(0x8494, 3);
  JMP_AT(0x048494, 0xA75B);
L_8497:  // 04:8497
  BLOCK(0x8497, 15);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1F);
  JSR_AT(0x04849D, 0xAFA6);
  // 04:84A0
  BLOCK(0x84A0, 5);
  LDA8(DP, 0x1D);
  BPL(L_84AA);
  // 04:84A4
  BLOCK(0x84A4, 6);
  JSR_AT(0x0484A4, 0xA75B);
  // 04:84A7
  BLOCK(0x84A7, 3);
  JMP(0x0484A7, 0x84DA, kRoutine0484DA);
L_84AA:  // 04:84AA
  BLOCK(0x84AA, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x80);
  BNE(L_84B6);
  // 04:84B0
  BLOCK(0x84B0, 6);
  JSR_AT(0x0484B0, 0xA75B);
  // 04:84B3
  BLOCK(0x84B3, 3);
  JMP(0x0484B3, 0x84DA, kRoutine0484DA);
L_84B6:  // 04:84B6
  BLOCK(0x84B6, 4);
  AND8(IMM, 0x08);
  BEQ(L_84C6);
  // 04:84BA
  BLOCK(0x84BA, 6);
  JSR_AT(0x0484BA, 0xB723);
  // 04:84BD
  BLOCK(0x84BD, 2);
  BNE(L_84C6);
  // 04:84BF
  BLOCK(0x84BF, 8);
  LDA8(IMM, 0x2A);
  STA8(DP, 0x4E);
  return tail_04_A89D(cpu, rf_);
L_84C6:  // 04:84C6
  BLOCK(0x84C6, 6);
  JSR_AT(0x0484C6, 0xB86C);
  // 04:84C9
  BLOCK(0x84C9, 6);
  JSR_AT(0x0484C9, 0xB540);
  // 04:84CC
  BLOCK(0x84CC, 5);
  LDA8(IMM, 0x51);
  JMP_AT(0x0484CE, 0xA5D9);
}

// Waiting step: +$84 counted down, then the rising step from the next frame.
uint32_t body_04_84D1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:84D1
  BLOCK(0x84D1, 7);
  DEC8(DP, 0x84);
  BNE(L_84D9);
  // 04:84D5
  BLOCK(0x84D5, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
L_84D9:  // 04:84D9
  BLOCK(0x84D9, 6);
  RTS(0x0484D9);
}

// ---- State 8: falling ---------------------------------------------------------------------------

uint32_t body_04_84DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:84DA
  BLOCK(0x84DA, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0484DC, 0x84DF, kTable84DF);
}

// First frame: appearance; the speeds of the state-8 row and the falling animation, or
// animation $57 with the speeds kept when bit 2 of +$87 asks; then a frame.
uint32_t body_04_84E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:84E3
  BLOCK(0x84E3, 6);
  JSR_AT(0x0484E3, 0xA63C);
  // 04:84E6
  BLOCK(0x84E6, 12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(DP, 0x87);
  AND8(IMM, 0x04);
  BEQ(L_84FA);
  // 04:84F0
  BLOCK(0x84F0, 15);
  LDA8(IMM, 0x04);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x57);
  JSR_AT(0x0484F6, 0xB8F4);
  // 04:84F9
  BLOCK(0x84F9, 3);
  BRA(L_8505);
L_84FA:  // 04:84FA
  BLOCK(0x84FA, 6);
  JSR_AT(0x0484FA, 0xAF67);
  // 04:84FD
  BLOCK(0x84FD, 13);
  CLC();
  LDA8(IMM, 0x05);
  ADC8(DP, 0x6F);
  JSR_AT(0x048502, 0xB8F4);
L_8505:
  JMP(0x048505, 0x8508, kRoutine048508);
}

// Every frame: fire, touchdown (the landing runs at once), the jump button's wall kick,
// hazard, air jump and catch, the cling test, air control, the fall-speed limit,
// motion, drift, Up catch and the falling animation.
uint32_t body_04_8508_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8508
  BLOCK(0x8508, 5);
  LDA8(DP, 0x59);
  BNE(L_8512);
  // 04:850C
  BLOCK(0x850C, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8517);
L_8512:  // 04:8512
  BLOCK(0x8512, 8);
  LDA8(IMM, 0x05);
  JSR_AT(0x048514, 0xA32F);
L_8517:  // 04:8517
  BLOCK(0x8517, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_8523);
  // 04:851D
  BLOCK(0x851D, 6);
  JSR_AT(0x04851D, 0xA767);
  // 04:8520
  BLOCK(0x8520, 3);
  JMP(0x048520, 0x85B8, kRoutine0485B8);
L_8523:  // 04:8523
  BLOCK(0x8523, 5);
  LDA8(DP, 0x3B);
  BPL(L_8570);
  // 04:8527
  BLOCK(0x8527, 5);
  LDA8(DP, 0x2C);
  BPL(L_8536);
  // 04:852B
  BLOCK(0x852B, 17);
  AND8(IMM, 0x40);
  TAY8();
  STZ8(DP, 0x81);
  INC8(DP, 0x81);
  JMP_LOCAL(L_A77D);
L_8536:  // 04:8536
  BLOCK(0x8536, 8);
  JSL_AT(0x048536, 0x04C988);
  // 04:853A
  BLOCK(0x853A, 2);
  BCS(L_8570);
  // 04:853C
  BLOCK(0x853C, 8);
  JSL_AT(0x04853C, 0x04CA52);
  // 04:8540
  BLOCK(0x8540, 2);
  BCC(L_8561);
  // 04:8542
  BLOCK(0x8542, 4);
  CMP8(IMM, 0x3E);
  BNE(L_8553);
  // 04:8546
  BLOCK(0x8546, 5);
  LDX8(DP, 0x8A);
  BNE(L_855E);
  // 04:854A
  BLOCK(0x854A, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x04854E, 0x04D06F);
  // 04:8552
  BLOCK(0x8552, 6);
  RTS(0x048552);
L_8553:  // 04:8553
  BLOCK(0x8553, 4);
  CMP8(IMM, 0x3F);
  BNE(L_855E);
  // 04:8557
  BLOCK(0x8557, 5);
  LDX8(DP, 0x8A);
  BNE(L_855E);
  // 04:855B
  BLOCK(0x855B, 3);
  return tail_04_A85D(cpu, rf_);
L_855E:  // 04:855E
  BLOCK(0x855E, 3);
L_A77D:
  return tail_04_A77D(cpu, rf_);
L_8561:  // 04:8561
  BLOCK(0x8561, 5);
  LDA8(DP, 0x3C);
  BEQ(L_8568);
  // 04:8565
  BLOCK(0x8565, 3);
  JMP_AT(0x048565, 0xA6FE);
L_8568:  // 04:8568
  BLOCK(0x8568, 6);
  JSR_AT(0x048568, 0xA30F);
  // 04:856B
  BLOCK(0x856B, 2);
  BNE(L_8570);
  // 04:856D
  BLOCK(0x856D, 3);
  return tail_04_A8C1(cpu, rf_);
L_8570:  // 04:8570
  BLOCK(0x8570, 5);
  LDA8(DP, 0xB8);
  BNE(L_8584);
  // 04:8574
  BLOCK(0x8574, 9);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_8584);
  // 04:857A
  BLOCK(0x857A, 7);
  LDA8(DP, 0x2D);
  CMP8(IMM, 0x36);
  BEQ(L_8584);
  // 04:8580
  BLOCK(0x8580, 6);
  JSR_AT(0x048580, 0xA78D);
L_8584:  // 04:8584
  BLOCK(0x8584, 16);
  STZ8(DP, 0x1F);
  REP(0x20);
  STZ16(DP, 0x1A);
  JSR_AT(0x04858A, 0xAFA6);
  // 04:858D
  BLOCK(0x858D, 12);
  SEC();
  LDA16(DP, 0x5F);
  SBC16(DP, 0x1C);
  BMI(L_8598);
  // 04:8594
  BLOCK(0x8594, 8);
  LDA16(DP, 0x5F);
  STA16(DP, 0x1C);
L_8598:  // 04:8598
  BLOCK(0x8598, 6);
  JSR_AT(0x048598, 0xB86C);
  // 04:859B
  BLOCK(0x859B, 6);
  JSR_AT(0x04859B, 0xB540);
  // 04:859E
  BLOCK(0x859E, 10);
  SEP(0x20);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_85B0);
  // 04:85A6
  BLOCK(0x85A6, 6);
  JSR_AT(0x0485A6, 0xB723);
  // 04:85A9
  BLOCK(0x85A9, 2);
  BNE(L_85B0);
  // 04:85AB
  BLOCK(0x85AB, 8);
  LDA8(IMM, 0x2A);
  STA8(DP, 0x4E);
  return tail_04_A89D(cpu, rf_);
L_85B0:  // 04:85B0
  BLOCK(0x85B0, 5);
  LDA8(IMM, 0x55);
  JMP_AT(0x0485B2, 0xA5D9);
}

// ---- State $0A: landing -------------------------------------------------------------------------

uint32_t body_04_85B8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:85B8
  BLOCK(0x85B8, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0485BA, 0x85BD, kTable85BD);
}

// First frame: appearance, air speed, four frames, landing sound and animation; then a frame.
uint32_t body_04_85C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:85C1
  BLOCK(0x85C1, 13);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xC2);
  JSR_AT(0x0485C5, 0xA63C);
  // 04:85C8
  BLOCK(0x85C8, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR_AT(0x0485CC, 0xB905);
  // 04:85CF
  BLOCK(0x85CF, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x09);
  JSL(0x0485D5, 0x01802B, kRoutine01802B);
  // 04:85D9
  BLOCK(0x85D9, 13);
  CLC();
  LDA8(IMM, 0x0A);
  ADC8(DP, 0x6F);
  JSR_AT(0x0485DE, 0xB8F4);
  JMP(0x0485E1, 0x85E1, kRoutine0485E1);
}

// Every frame: fire, timer (state 0 at its end), jump, walk off (the walk runs at once),
// landing animation.
uint32_t body_04_85E1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:85E1
  BLOCK(0x85E1, 5);
  LDA8(DP, 0x59);
  BNE(L_85EB);
  // 04:85E5
  BLOCK(0x85E5, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_85F0);
L_85EB:  // 04:85EB
  BLOCK(0x85EB, 8);
  LDA8(IMM, 0x0A);
  JSR_AT(0x0485ED, 0xA32F);
L_85F0:  // 04:85F0
  BLOCK(0x85F0, 7);
  DEC8(DP, 0x4E);
  BNE(L_85F9);
  // 04:85F4
  BLOCK(0x85F4, 6);
  STZ8(DP, 0x4F);
  JMP_AT(0x0485F6, 0xA6EA);
L_85F9:  // 04:85F9
  BLOCK(0x85F9, 5);
  LDA8(DP, 0x3B);
  BPL(L_8600);
  // 04:85FD
  BLOCK(0x85FD, 3);
  JMP_AT(0x0485FD, 0xA6FE);
L_8600:  // 04:8600
  BLOCK(0x8600, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BEQ(L_860C);
  // 04:8606
  BLOCK(0x8606, 6);
  JSR_AT(0x048606, 0xA6F5);
  // 04:8609
  BLOCK(0x8609, 3);
  JMP(0x048609, 0x83E3, kRoutine0483E3);
L_860C:  // 04:860C
  BLOCK(0x860C, 5);
  LDA8(IMM, 0x5A);
  JMP_AT(0x04860E, 0xA5D9);
}

// ---- State $0E: knock-back ----------------------------------------------------------------------

uint32_t body_04_8613_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8613
  BLOCK(0x8613, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x048615, 0x8618, kTable8618);
}

// First frame: bytes reset (the hold of state $74 taken back), launch speeds of the
// state-$0E row (halved upward with bit 2 of $1FD1), appearance and knock-back animation.
uint32_t body_04_861C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:861C
  BLOCK(0x861C, 12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BNE(L_8630);
  // 04:8626
  BLOCK(0x8626, 8);
  STZ8(DP, 0x8E);
  LDA8(DP, 0x8F);
  BNE(L_862E);
  // 04:862C
  BLOCK(0x862C, 3);
  STZ8(DP, 0xB7);
L_862E:  // 04:862E
  BLOCK(0x862E, 3);
  BRA(L_8638);
L_8630:  // 04:8630
  BLOCK(0x8630, 7);
  LDA8(DP, 0x7E);
  AND8(IMM, 0x01);
  BEQ(L_8638);
  // 04:8636
  BLOCK(0x8636, 3);
  STZ8(DP, 0x8E);
L_8638:  // 04:8638
  BLOCK(0x8638, 6);
  JSR_AT(0x048638, 0x9CF7);
  // 04:863B
  BLOCK(0x863B, 27);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  STA8(DP, 0x30);
  STZ8(DP, 0x88);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x10);
  TRB8(DP, 0xAC);
  BEQ(L_8655);
  // 04:864F
  BLOCK(0x864F, 5);
  LDA8(DP, 0x7C);
  BEQ(L_8655);
  // 04:8653
  BLOCK(0x8653, 5);
  DEC8(DP, 0x7C);
L_8655:  // 04:8655
  BLOCK(0x8655, 16);
  REP(0x20);
  STZ16(DP, 0x79);
  SEP(0x20);
  JSR_AT(0x04865B, 0xB645);
  // 04:865E
  BLOCK(0x865E, 15);
  STZ8(DP, 0x6E);
  STZ8(DP, 0x64);
  STZ8(DP, 0x50);
  JSR_AT(0x048664, 0xAF67);
  // 04:8667
  BLOCK(0x8667, 8);
  LDX8(IMM, 0x7A);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x04);
  BEQ(L_8679);
  // 04:8671
  BLOCK(0x8671, 15);
  REP(0x20);
  LSR16(DP, 0x1C);
  SEP(0x20);
  LDX8(IMM, 0x83);
L_8679:  // 04:8679
  BLOCK(0x8679, 9);
  STX8(DP, 0xAD);
  JSR_AT(0x04867B, 0xA63C);
  // 04:867E
  BLOCK(0x867E, 15);
  LDA8(DP, 0xAD);
  JSR_AT(0x048680, 0xB8F4);
  RTS(0x048683);
}

// Later frames: fall-speed limit; at the animation's end frame state 0 on the ground
// (landing sound) or state 8 in the air; else animation, cling test, ground, motion,
// attributes and the spawn frame.
uint32_t body_04_8680_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8680
  BLOCK(0x8680, 13);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  SEC();
  SBC16(DP, 0x1C);
  BMI(L_868E);
  // 04:8689
  BLOCK(0x8689, 7);
  LDA16(IMM, 0xFA80);
  STA16(DP, 0x1C);
L_868E:  // 04:868E
  BLOCK(0x868E, 8);
  SEP(0x20);
  LDA8(DP, 0x0F);
  BPL(L_86B6);
  // 04:8694
  BLOCK(0x8694, 6);
  JSR(0x048694, 0x87FA, kRoutine0487FA);
  // 04:8697
  BLOCK(0x8697, 12);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x6B);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_86AA);
  // 04:86A1
  BLOCK(0x86A1, 10);
  LDA8(IMM, 0x09);
  JSL(0x0486A3, 0x01802B, kRoutine01802B);
  // 04:86A7
  BLOCK(0x86A7, 3);
  JMP_AT(0x0486A7, 0xA6EA);
L_86AA:  // 04:86AA
  BLOCK(0x86AA, 6);
  JSR_AT(0x0486AA, 0xA75B);
  // 04:86AD
  BLOCK(0x86AD, 10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x55);
  JMP_AT(0x0486B3, 0xB8F4);
L_86B6:  // 04:86B6
  BLOCK(0x86B6, 6);
  JSR_AT(0x0486B6, 0xB8FB);
  // 04:86B9
  BLOCK(0x86B9, 9);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_86D0);
  // 04:86C1
  BLOCK(0x86C1, 6);
  JSR_AT(0x0486C1, 0xA62A);
  // 04:86C4
  BLOCK(0x86C4, 6);
  JSR_AT(0x0486C4, 0xA78D);
  // 04:86C7
  BLOCK(0x86C7, 6);
  JSR(0x0486C7, 0x87FA, kRoutine0487FA);
  // 04:86CA
  BLOCK(0x86CA, 8);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x6B);
  STZ8(DP, 0x0F);
L_86D0:  // 04:86D0
  BLOCK(0x86D0, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_86DE);
  // 04:86D6
  BLOCK(0x86D6, 13);
  STZ8(DP, 0x2F);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
L_86DE:  // 04:86DE
  BLOCK(0x86DE, 6);
  JSR_AT(0x0486DE, 0xB86C);
  // 04:86E1
  BLOCK(0x86E1, 10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x11);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x01);
  BEQ(L_86F7);
  // 04:86EB
  BLOCK(0x86EB, 7);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x04);
  BNE(L_86F7);
  // 04:86F2
  BLOCK(0x86F2, 5);
  LDA8(IMM, 0x00);
  JMP_AT(0x0486F4, 0xB497);
L_86F7:  // 04:86F7
  BLOCK(0x86F7, 6);
  RTS(0x0486F7);
}

// ---- State $74: stun ----------------------------------------------------------------------------

uint32_t body_04_86F8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:86F8
  BLOCK(0x86F8, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0486FA, 0x86FD, kTable86FD);
}

// First frame: other objects cleared, weapon bytes reset with a sound, hold counted,
// colours, timers and guards, the knock-back launch, the stun animation.
uint32_t body_04_8703_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8703
  BLOCK(0x8703, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR_AT(0x048707, 0x9CF7);
  // 04:870A
  BLOCK(0x870A, 8);
  JSL_AT(0x04870A, 0x04D4C9);
  // 04:870E
  BLOCK(0x870E, 8);
  JSL(0x04870E, 0x048E81, kRoutine048E81);
  // 04:8712
  BLOCK(0x8712, 11);
  INC8(DP, 0x7C);
  JSR_AT(0x048714, 0xB6D6);
  // 04:8717
  BLOCK(0x8717, 53);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  STA8(DP, 0x30);
  STZ8(DP, 0x88);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x6B);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x10);
  TSB8(DP, 0xAC);
  STZ8(DP, 0x6E);
  STZ8(DP, 0x64);
  STZ8(DP, 0x50);
  LDX8(IMM, 0x2A);
  JSR_AT(0x048735, 0xAF72);
  // 04:8738
  BLOCK(0x8738, 6);
  JSR_AT(0x048738, 0xB645);
  // 04:873B
  BLOCK(0x873B, 16);
  REP(0x20);
  STZ16(DP, 0x79);
  SEP(0x20);
  JSR_AT(0x048741, 0xA68A);
  // 04:8744
  BLOCK(0x8744, 8);
  LDA8(IMM, 0x1D);
  JSR_AT(0x048746, 0xB8F4);
  // 04:8749
  BLOCK(0x8749, 9);
  STZ8(DP, 0xB9);
  RTS(0x04874B);
}

// In the air: stun timer, fall-speed limit, ground; at the end frame the effect request
// service and, on the ground, lying; else animation and motion.
uint32_t body_04_874E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:874E
  BLOCK(0x874E, 6);
  JSR(0x04874E, 0x8799, kRoutine048799);
  // 04:8751
  BLOCK(0x8751, 2);
  BCC(L_8754);
  // 04:8753
  BLOCK(0x8753, 6);
  RTS(0x048753);
L_8754:  // 04:8754
  BLOCK(0x8754, 13);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  SEC();
  SBC16(DP, 0x1C);
  BMI(L_8762);
  // 04:875D
  BLOCK(0x875D, 7);
  LDA16(IMM, 0xFA80);
  STA16(DP, 0x1C);
L_8762:  // 04:8762
  BLOCK(0x8762, 10);
  SEP(0x20);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_8772);
  // 04:876A
  BLOCK(0x876A, 13);
  STZ8(DP, 0x2F);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
L_8772:  // 04:8772
  BLOCK(0x8772, 5);
  LDA8(DP, 0x0F);
  BPL(L_8787);
  // 04:8776
  BLOCK(0x8776, 6);
  JSR(0x048776, 0x87FA, kRoutine0487FA);
  // 04:8779
  BLOCK(0x8779, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_8786);
  // 04:877F
  BLOCK(0x877F, 10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x1C);
  JMP_AT(0x048783, 0xB8F4);
L_8786:  // 04:8786
  BLOCK(0x8786, 6);
  RTS(0x048786);
L_8787:  // 04:8787
  BLOCK(0x8787, 6);
  JSR_AT(0x048787, 0xB8FB);
  // 04:878A
  BLOCK(0x878A, 6);
  JSR_AT(0x04878A, 0xB86C);
  // 04:878D
  BLOCK(0x878D, 6);
  RTS(0x04878E);
}

// Lying: stun timer (its end lowers the hold count), animation.
uint32_t body_04_878F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:878F
  BLOCK(0x878F, 6);
  JSR(0x04878F, 0x8799, kRoutine048799);
  // 04:8792
  BLOCK(0x8792, 2);
  BCC(L_8796);
  // 04:8794
  BLOCK(0x8794, 5);
  DEC8(DP, 0x7C);
L_8796:  // 04:8796
  BLOCK(0x8796, 3);
  JMP_AT(0x048796, 0xB8FB);
}

// ---- Stun timer and release presses -------------------------------------------------------------

// Stun timer: -1 a frame, -8 on a scoring frame; carry set when it has run out and the
// player is back in state 0.
uint32_t body_04_8799_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8799
  BLOCK(0x8799, 5);
  LDA8(DP, 0x4E);
  BEQ(L_87B1);
  // 04:879D
  BLOCK(0x879D, 6);
  JSR(0x04879D, 0x87C3, kRoutine0487C3);
  // 04:87A0
  BLOCK(0x87A0, 2);
  BCS(L_87A6);
  // 04:87A2
  BLOCK(0x87A2, 13);
  DEC8(DP, 0x4E);
  CLC();
  RTS(0x0487A5);
L_87A6:  // 04:87A6
  BLOCK(0x87A6, 12);
  LDA8(DP, 0x4E);
  SEC();
  SBC8(IMM, 0x08);
  STA8(DP, 0x4E);
  BCC(L_87B1);
  // 04:87AF
  BLOCK(0x87AF, 8);
  CLC();
  RTS(0x0487B0);
L_87B1:  // 04:87B1
  BLOCK(0x87B1, 9);
  STZ8(DP, 0x4E);
  JSR_AT(0x0487B3, 0xA6EA);
  // 04:87B6
  BLOCK(0x87B6, 8);
  SEC();
  RTS(0x0487B7);
}

// Release presses: a Left or Right press arms the counter within a window of 16 calls,
// and the call after an arming press scores (carry set).
uint32_t body_04_87C3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:87C3
  BLOCK(0x87C3, 5);
  LDA8(DP, 0xB9);
  BNE(L_87CD);
  // 04:87C7
  BLOCK(0x87C7, 8);
  LDA8(IMM, 0x10);
  STA8(DP, 0xB9);
  STZ8(DP, 0xBA);
L_87CD:  // 04:87CD
  BLOCK(0x87CD, 5);
  LDA8(DP, 0xBA);
  BNE(L_87E5);
  // 04:87D1
  BLOCK(0x87D1, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x03);
  BEQ(L_87E1);
  // 04:87D7
  BLOCK(0x87D7, 6);
  LDX8(IMM, 0x01);
  CMP8(IMM, 0x02);
  BEQ(L_87DF);
  // 04:87DD
  BLOCK(0x87DD, 2);
  LDX8(IMM, 0x02);
L_87DF:  // 04:87DF
  BLOCK(0x87DF, 3);
  STX8(DP, 0xBA);
L_87E1:  // 04:87E1
  BLOCK(0x87E1, 13);
  DEC8(DP, 0xB9);
  CLC();
  RTS(0x0487E4);
L_87E5:  // 04:87E5
  BLOCK(0x87E5, 5);
  LDA8(IMM, 0x3B);
  BIT8(DP, 0xBA);
  BEQ(L_87E1);
  // 04:87EB
  BLOCK(0x87EB, 16);
  LDA8(IMM, 0x10);
  STA8(DP, 0xB9);
  STZ8(DP, 0xBA);
  SEC();
  RTS(0x0487F2);
}

// ---- Effect request service ---------------------------------------------------------------------

// Long entry of the effect request service for the object code of bank $13.
uint32_t body_04_87F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:87F6
  BLOCK(0x87F6, 6);
  JSR(0x0487F6, 0x87FA, kRoutine0487FA);
  // 04:87F9
  BLOCK(0x87F9, 6);
  RTL(0x0487F9);
}

// Effect requests A (bit 7 of $1FFF) and B (bit 5): a type-4 record of object list
// 0B48 for a request not served yet (its out bit 6 or 4 set then), withdrawal of both
// requests once the object is out.
uint32_t body_04_87FA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:87FA
  BLOCK(0x87FA, 6);
  LDA8(ABS, 0x1FFF);
  BPL(L_8803);
  // 04:87FF
  BLOCK(0x87FF, 5);
  LDA8(IMM, 0x40);
  BRA(L_8809);
L_8803:  // 04:8803
  BLOCK(0x8803, 4);
  AND8(IMM, 0x20);
  BEQ(L_882F);
  // 04:8807
  BLOCK(0x8807, 2);
  LDA8(IMM, 0x10);
L_8809:  // 04:8809
  BLOCK(0x8809, 10);
  STA8(ABS, 0x0000);
  AND8(ABS, 0x1FFF);
  BEQ(L_8819);
  // 04:8811
  BLOCK(0x8811, 11);
  LDA8(IMM, 0xA0);
  TRB8(ABS, 0x1FFF);
  BRA(L_882F);
L_8819:  // 04:8819
  BLOCK(0x8819, 8);
  JSL(0x048819, 0x02D873, kRoutine02D873);
  // 04:881D
  BLOCK(0x881D, 2);
  BNE(L_882F);
  // 04:881F
  BLOCK(0x881F, 22);
  DEC8(ABSX, 0x0000);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  TSB8(ABS, 0x1FFF);
L_882F:  // 04:882F
  BLOCK(0x882F, 9);
  SEP(0x30);
  RTS(0x048831);
}
