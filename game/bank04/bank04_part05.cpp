// Translated routines of $04:A800-$04:AFFF, the player object's fourth part (D = the player
// record $09D8): the stage-event check with its far entry.
#include "game/bank04_part05.h"

#include "game/bank04_part04.h"
#include "game/bank04_part06.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-cross
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

#include "game/bank04/bank04_player_tails.h"

static const RecompRoutine *const kTableA8D2[] = {&kRoutine04A8D6, &kRoutine04A8ED};
static const RecompRoutine *const kTableAA54[] = {&kRoutine04AA5C, &kRoutine04AABF, &kRoutine04AB3D, &kRoutine04AB4A};
static const RecompRoutine *const kTableABB5[] = {&kRoutine04ABC3, &kRoutine04ABD6, &kRoutine04AC10, &kRoutine04AC46,
                                                  &kRoutine04ACB8, &kRoutine04AD28, &kRoutine04AD6F};
static uint32_t tail_04_AA92(CpuState *cpu, const RecompFrame &rf_);

// The state setters of $04:A79A, $04:A7A1 and $04:A7BC, reached only by the jumps of the
// repeat detector and the trigger: the state set through $04:B900 with 8-bit registers.
static uint32_t tail_04_A79A(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A79A
  BLOCK(0xA79A, 8);
  LDA8(IMM, 0x14);
  SEP(0x30);
  JMP_AT(0x04A79E, 0xB900);
}

static uint32_t tail_04_A7A1(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A7A1
  BLOCK(0xA7A1, 8);
  SEP(0x30);
  LDA8(IMM, 0x54);
  JMP_AT(0x04A7A5, 0xB900);
}

static uint32_t tail_04_A7BC(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A7BC
  BLOCK(0xA7BC, 8);
  SEP(0x30);
  LDA8(IMM, 0x68);
  JMP_AT(0x04A7C0, 0xB900);
}

// ---- Stage event ----

// Far entry of the stage-event check: bit 4 of $1F5F set, the counters $1F45, $1F4F and the
// player's +$7D counted up, the check run on the player record, the caller's D restored.
uint32_t body_04_A805_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A805
  BLOCK(0xA805, 45);
  LDA8(IMM, 0x10);
  TSB8(ABS, 0x1F5F);
  PHD();
  PEA(0x09D8);
  PLD();
  INC8(ABS, 0x1F45);
  INC8(ABS, 0x1F4F);
  INC8(DP, 0x7D);
  JSR(0x04A817, 0xA81C, kRoutine04A81C);
  // 04:A81A
  BLOCK(0xA81A, 11);
  PLD();
  RTL(0x04A81B);
}

// A stage event starts (state $78) when bit 0 of $1FD1 is set, bit 1 of $1FE1 clear and
// $04:DC40 answers with the carry clear; otherwise the counters are cleared (kept for
// $1FAE = $0B with $1F18 = 3) and the player returns to its base state.
uint32_t body_04_A81C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A81C
  BLOCK(0xA81C, 11);
  SEP(0x30);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BEQ(L_A83C);
  // 04:A825
  BLOCK(0xA825, 8);
  LDA8(ABS, 0x1FE1);
  BIT8(IMM, 0x02);
  BNE(L_A83C);
  // 04:A82C
  BLOCK(0xA82C, 8);
  JSL_AT(0x04A82C, 0x04DC40);
  // 04:A830
  BLOCK(0xA830, 2);
  BCS(L_A83C);
  // 04:A832
  BLOCK(0xA832, 13);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x1FE1);
  LDA8(IMM, 0x78);
  JMP_AT(0x04A839, 0xB900);
L_A83C:  // 04:A83C
  BLOCK(0xA83C, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0B);
  BNE(L_A84A);
  // 04:A843
  BLOCK(0xA843, 8);
  LDA8(ABS, 0x1F18);
  CMP8(IMM, 0x03);
  BEQ(L_A852);
L_A84A:  // 04:A84A
  BLOCK(0xA84A, 11);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F4F);
  STZ8(DP, 0x7D);
L_A852:  // 04:A852
  BLOCK(0xA852, 3);
  JMP(0x04A852, 0xA6EA, kRoutine04A6EA);
}

// ---- State setters ----

// State $4A.
uint32_t body_04_A873_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A873
  BLOCK(0xA873, 8);
  SEP(0x30);
  LDA8(IMM, 0x4A);
  JMP_AT(0x04A877, 0xB900);
}

// State $5C with 8-bit registers.
uint32_t body_04_A881_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A881
  BLOCK(0xA881, 8);
  LDA8(IMM, 0x5C);
  SEP(0x30);
  JMP_AT(0x04A885, 0xB900);
}

// State $4E.
uint32_t body_04_A888_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A888
  BLOCK(0xA888, 8);
  SEP(0x30);
  LDA8(IMM, 0x4E);
  JMP_AT(0x04A88C, 0xB900);
}

// State $2A.
uint32_t body_04_A8BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A8BA
  BLOCK(0xA8BA, 8);
  SEP(0x30);
  LDA8(IMM, 0x2A);
  JMP_AT(0x04A8BE, 0xB900);
}

// ---- Repeat detector ----

// Nothing while $1F36 is set; otherwise the phase +$54 picks the case.
uint32_t body_04_A8C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A8C8
  BLOCK(0xA8C8, 6);
  LDA8(ABS, 0x1F36);
  BNE(L_A85C);
  // 04:A8CD
  BLOCK(0xA8CD, 9);
  LDX8(DP, 0x54);
  JMP_TABLE(0x04A8CF, 0xA8D2, kTableA8D2);
L_A85C:  // 04:A85C
  BLOCK(0xA85C, 6);
  RTS(0x04A85C);
}

// Phase 0: any of bits 0, 1, 3 of +$3B opens a window of 12 frames, remembering $08 when
// bit 3 came alone, else bits 0-1.
uint32_t body_04_A8D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A8D6
  BLOCK(0xA8D6, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x0B);
  BEQ(L_A8EC);
  // 04:A8DC
  BLOCK(0xA8DC, 4);
  CMP8(IMM, 0x08);
  BEQ(L_A8E2);
  // 04:A8E0
  BLOCK(0xA8E0, 2);
  AND8(IMM, 0x03);
L_A8E2:  // 04:A8E2
  BLOCK(0xA8E2, 13);
  STA8(DP, 0x53);
  LDA8(IMM, 0x02);
  STA8(DP, 0x54);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x51);
L_A8EC:  // 04:A8EC
  BLOCK(0xA8EC, 6);
  RTS(0x04A8EC);
}

// Phase 2: a remembered bit again goes to state $14, $54 or $68 when the clearance tests
// allow; otherwise the window counts down and closes at 0.
uint32_t body_04_A8ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A8ED
  BLOCK(0xA8ED, 8);
  LDA8(DP, 0x53);
  BIT8(DP, 0x3B);
  BEQ(L_A938);
  // 04:A8F3
  BLOCK(0xA8F3, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x02);
  BEQ(L_A8FD);
  // 04:A8F9
  BLOCK(0xA8F9, 4);
  CMP8(IMM, 0x08);
  BNE(L_A90B);
L_A8FD:  // 04:A8FD
  BLOCK(0xA8FD, 5);
  LDA8(DP, 0x2C);
  BMI(L_A907);
  // 04:A901
  BLOCK(0xA901, 8);
  JSL_AT(0x04A901, 0x04CA52);
  // 04:A905
  BLOCK(0xA905, 2);
  BCC(L_A90B);
L_A907:  // 04:A907
  BLOCK(0xA907, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x56);
L_A90B:  // 04:A90B
  BLOCK(0xA90B, 6);
  JSR(0x04A90B, 0xA93F, kRoutine04A93F);
  // 04:A90E
  BLOCK(0xA90E, 2);
  BNE(L_A920);
  // 04:A910
  BLOCK(0xA910, 7);
  LDA8(DP, 0x53);
  AND8(IMM, 0x03);
  BEQ(L_A938);
  // 04:A916
  BLOCK(0xA916, 6);
  JSR(0x04A916, 0xA62A, kRoutine04A62A);
  // 04:A919
  BLOCK(0xA919, 10);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x7E);
  return tail_04_A79A(cpu, rf_);
L_A920:  // 04:A920
  BLOCK(0xA920, 6);
  JSR(0x04A920, 0xA95B, kRoutine04A95B);
  // 04:A923
  BLOCK(0xA923, 2);
  BNE(L_A938);
  // 04:A925
  BLOCK(0xA925, 6);
  JSR(0x04A925, 0xA62A, kRoutine04A62A);
  // 04:A928
  BLOCK(0xA928, 14);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x7E);
  LDA8(DP, 0x53);
  BIT8(IMM, 0x08);
  BNE(L_A935);
  // 04:A932
  BLOCK(0xA932, 3);
  return tail_04_A7A1(cpu, rf_);
L_A935:  // 04:A935
  BLOCK(0xA935, 3);
  return tail_04_A7BC(cpu, rf_);
L_A938:  // 04:A938
  BLOCK(0xA938, 7);
  DEC8(DP, 0x51);
  BNE(L_A93E);
  // 04:A93C
  BLOCK(0xA93C, 3);
  STZ8(DP, 0x54);
L_A93E:  // 04:A93E
  BLOCK(0xA93E, 6);
  RTS(0x04A93E);
}

// ---- Clearance tests and trigger ----

// First test: states 0, 2, 4 and $0A with the box probe clear give A = 0 (Z set); else A = 1.
uint32_t body_04_A93F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A93F
  BLOCK(0xA93F, 5);
  LDA8(DP, 0x02);
  BEQ(L_A952);
  // 04:A943
  BLOCK(0xA943, 4);
  CMP8(IMM, 0x02);
  BEQ(L_A952);
  // 04:A947
  BLOCK(0xA947, 4);
  CMP8(IMM, 0x04);
  BEQ(L_A952);
  // 04:A94B
  BLOCK(0xA94B, 4);
  CMP8(IMM, 0x0A);
  BEQ(L_A952);
L_A94F:  // 04:A94F
  BLOCK(0xA94F, 8);
  LDA8(IMM, 0x01);
  RTS(0x04A951);
L_A952:  // 04:A952
  BLOCK(0xA952, 8);
  JSL_AT(0x04A952, 0x04C9E3);
  // 04:A956
  BLOCK(0xA956, 2);
  BCS(L_A94F);
  // 04:A958
  BLOCK(0xA958, 8);
  LDA8(IMM, 0x00);
  RTS(0x04A95A);
}

// Second test: no appearance set, bit 3 of $1FD1, states 6 and 8; at speed $0375 only with
// bit 7 of $1FD7 and the one-shot bit 0 of +$C2 (consumed); then the box probe decides.
uint32_t body_04_A95B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A95B
  BLOCK(0xA95B, 5);
  LDA8(DP, 0xB6);
  BNE(L_A970);
  // 04:A95F
  BLOCK(0xA95F, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x08);
  BEQ(L_A970);
  // 04:A966
  BLOCK(0xA966, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x06);
  BEQ(L_A973);
  // 04:A96C
  BLOCK(0xA96C, 4);
  CMP8(IMM, 0x08);
  BEQ(L_A973);
L_A970:  // 04:A970
  BLOCK(0xA970, 8);
  LDA8(IMM, 0x01);
  RTS(0x04A972);
L_A973:  // 04:A973
  BLOCK(0xA973, 15);
  REP(0x20);
  LDA16(DP, 0x5C);
  CMP16(IMM, 0x0375);
  SEP(0x20);
  BNE(L_A98B);
  // 04:A97E
  BLOCK(0xA97E, 8);
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x80);
  BEQ(L_A970);
  // 04:A985
  BLOCK(0xA985, 9);
  LDA8(IMM, 0x01);
  TRB8(DP, 0xC2);
  BEQ(L_A970);
L_A98B:  // 04:A98B
  BLOCK(0xA98B, 8);
  JSL_AT(0x04A98B, 0x04C9E3);
  // 04:A98F
  BLOCK(0xA98F, 2);
  BCS(L_A970);
  // 04:A991
  BLOCK(0xA991, 8);
  LDA8(IMM, 0x00);
  RTS(0x04A993);
}

// Trigger on bit 7 of +$3A: the countdown +$56 in states 2, 8, $10, $12, then state $14,
// $54 or $68 (bit 3 of +$37) as the clearance tests allow, with bit 6 of +$7E set.
uint32_t body_04_A994_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A994
  BLOCK(0xA994, 6);
  LDA8(ABS, 0x1F36);
  BNE(L_A993);
  // 04:A999
  BLOCK(0xA999, 7);
  LDA8(DP, 0x3A);
  BIT8(IMM, 0x80);
  BEQ(L_A993);
  // 04:A99F
  BLOCK(0xA99F, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x02);
  BEQ(L_A9B1);
  // 04:A9A5
  BLOCK(0xA9A5, 4);
  CMP8(IMM, 0x08);
  BEQ(L_A9B1);
  // 04:A9A9
  BLOCK(0xA9A9, 4);
  CMP8(IMM, 0x10);
  BEQ(L_A9B1);
  // 04:A9AD
  BLOCK(0xA9AD, 4);
  CMP8(IMM, 0x12);
  BNE(L_A9BF);
L_A9B1:  // 04:A9B1
  BLOCK(0xA9B1, 5);
  LDA8(DP, 0x2C);
  BMI(L_A9BB);
  // 04:A9B5
  BLOCK(0xA9B5, 8);
  JSL_AT(0x04A9B5, 0x04CA52);
  // 04:A9B9
  BLOCK(0xA9B9, 2);
  BCC(L_A9BF);
L_A9BB:  // 04:A9BB
  BLOCK(0xA9BB, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x56);
L_A9BF:  // 04:A9BF
  BLOCK(0xA9BF, 6);
  JSR(0x04A9BF, 0xA93F, kRoutine04A93F);
  // 04:A9C2
  BLOCK(0xA9C2, 2);
  BNE(L_A9CB);
  // 04:A9C4
  BLOCK(0xA9C4, 10);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x7E);
  return tail_04_A79A(cpu, rf_);
L_A9CB:  // 04:A9CB
  BLOCK(0xA9CB, 6);
  JSR(0x04A9CB, 0xA95B, kRoutine04A95B);
  // 04:A9CE
  BLOCK(0xA9CE, 2);
  BNE(L_A993);
  // 04:A9D0
  BLOCK(0xA9D0, 14);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x7E);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x08);
  BNE(L_A9DD);
  // 04:A9DA
  BLOCK(0xA9DA, 3);
  return tail_04_A7A1(cpu, rf_);
L_A9DD:  // 04:A9DD
  BLOCK(0xA9DD, 3);
  return tail_04_A7BC(cpu, rf_);
L_A993:  // 04:A993
  BLOCK(0xA993, 6);
  RTS(0x04A993);
}

// ---- Idle refill ----

// In state 0 with no input bits, no appearance set and bit 4 of $1FD7: after 308 frames,
// then every 180, one hit point (below the limit) or one active counter byte below $8E,
// with request $16 and a spawn.
uint32_t body_04_A9E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A9E0
  BLOCK(0xA9E0, 5);
  LDA8(DP, 0xB6);
  BNE(L_A9F5);
  // 04:A9E4
  BLOCK(0xA9E4, 8);
  LDA8(ABS, 0x1FD7);
  BIT8(IMM, 0x10);
  BEQ(L_A9F5);
  // 04:A9EB
  BLOCK(0xA9EB, 8);
  LDA8(DP, 0x36);
  ORA8(DP, 0x37);
  BNE(L_A9F5);
  // 04:A9F1
  BLOCK(0xA9F1, 5);
  LDA8(DP, 0x02);
  BEQ(L_A9FC);
L_A9F5:  // 04:A9F5
  BLOCK(0xA9F5, 15);
  STZ8(DP, 0xC1);
  STZ8(DP, 0xBF);
  STZ8(DP, 0xC0);
  RTS(0x04A9FB);
L_A9FC:  // 04:A9FC
  BLOCK(0xA9FC, 5);
  LDA8(DP, 0xC1);
  BNE(L_AA09);
  // 04:AA00
  BLOCK(0xAA00, 15);
  INC8(DP, 0xC1);
  REP(0x20);
  LDA16(IMM, 0x0134);
  STA16(DP, 0xBF);
L_AA09:  // 04:AA09
  BLOCK(0xAA09, 3);
  REP(0x20);
  // 04:AA0B
  BLOCK(0xAA0B, 9);
  DEC16(DP, 0xBF);
  BNE(L_AA43);
  // 04:AA0F
  BLOCK(0xAA0F, 21);
  LDA16(IMM, 0x00B4);
  STA16(DP, 0xBF);
  SEP(0x20);
  LDA8(DP, 0x27);
  AND8(IMM, 0x7F);
  CMP8(ABS, 0x1FD2);
  BPL(L_AA23);
  // 04:AA1F
  BLOCK(0xAA1F, 8);
  INC8(DP, 0x27);
  BRA(L_AA3A);
L_AA23:  // 04:AA23
  BLOCK(0xAA23, 2);
  LDX8(IMM, 0x00);
L_AA25:  // 04:AA25
  BLOCK(0xAA25, 6);
  LDA8(ABSX, 0x1FB7);
  BPL(L_AA33);
  // 04:AA2A
  BLOCK(0xAA2A, 4);
  CMP8(IMM, 0x8E);
  BCS(L_AA33);
  // 04:AA2E
  BLOCK(0xAA2E, 10);
  INC8(ABSX, 0x1FB7);
  BRA(L_AA3A);
L_AA33:  // 04:AA33
  BLOCK(0xAA33, 6);
  INX8();
  CPX8(IMM, 0x04);
  BCC(L_AA25);
  // 04:AA38
  BLOCK(0xAA38, 3);
  BRA(L_AA43);
L_AA3A:  // 04:AA3A
  BLOCK(0xAA3A, 10);
  LDA8(IMM, 0x16);
  JSL_AT(0x04AA3C, 0x01802B);
  // 04:AA40
  BLOCK(0xAA40, 6);
  JSR(0x04AA40, 0xB6A7, kRoutine04B6A7);
L_AA43:  // 04:AA43
  BLOCK(0xAA43, 3);
  SEP(0x20);
  // 04:AA45
  BLOCK(0xAA45, 6);
  RTS(0x04AA45);
}

// ---- Mode machine ----

// Start sequence of the mode: bits $02, $04 (a spawn when it was clear) and $80 of +$AC,
// +$57 cleared, +$5A = +$5B = 4, +$82 = 8 or 4 by bit 7 of $1FB2, request $02.
static uint32_t tail_04_AA92(CpuState *cpu, const RecompFrame &rf_) {
  // 04:AA92
  BLOCK(0xAA92, 16);
  LDA8(IMM, 0x02);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x04);
  TSB8(DP, 0xAC);
  BNE(L_AA9F);
  // 04:AA9C
  BLOCK(0xAA9C, 6);
  JSR(0x04AA9C, 0xB6A2, kRoutine04B6A2);
L_AA9F:  // 04:AA9F
  BLOCK(0xAA9F, 24);
  LDA8(IMM, 0x80);
  TSB8(DP, 0xAC);
  STZ8(DP, 0x57);
  LDA8(IMM, 0x04);
  STA8(DP, 0x5B);
  STA8(DP, 0x5A);
  BIT8(ABS, 0x1FB2);
  BPL(L_AAB4);
  // 04:AAB0
  BLOCK(0xAAB0, 5);
  LDA8(IMM, 0x08);
  BRA(L_AAB6);
L_AAB4:  // 04:AAB4
  BLOCK(0xAAB4, 2);
  LDA8(IMM, 0x04);
L_AAB6:  // 04:AAB6
  BLOCK(0xAAB6, 13);
  STA8(DP, 0x82);
  LDA8(IMM, 0x02);
  JSL_AT(0x04AABA, 0x01802B);
  // 04:AABE
  BLOCK(0xAABE, 6);
  RTS(0x04AABE);
}

// Mode 0 forced while the low six bits of $1FCC are zero; the mode +$BE picks the case.
uint32_t body_04_AA46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AA46
  BLOCK(0xAA46, 8);
  LDA8(ABS, 0x1FCC);
  AND8(IMM, 0x3F);
  BNE(L_AA4F);
  // 04:AA4D
  BLOCK(0xAA4D, 3);
  STZ8(DP, 0xBE);
L_AA4F:  // 04:AA4F
  BLOCK(0xAA4F, 9);
  LDX8(DP, 0xBE);
  JMP_TABLE(0x04AA51, 0xAA54, kTableAA54);
}

// Mode 0: with selection $12 (not in state $2C), code $5C starts the mode; any other code
// stops it, clearing the effect bytes and reloading the colours when bit $04 of +$AC was set.
uint32_t body_04_AA5C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AA5C
  BLOCK(0xAA5C, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x2C);
  BEQ(L_AABE);
  // 04:AA62
  BLOCK(0xAA62, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BNE(L_AABE);
  // 04:AA68
  BLOCK(0xAA68, 10);
  LDA8(ABS, 0x1FCC);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x5C);
  BEQ(L_AA8E);
  // 04:AA71
  BLOCK(0xAA71, 23);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x80);
  TRB8(DP, 0xAC);
  LDA8(IMM, 0x04);
  TRB8(DP, 0xAC);
  BEQ(L_AABE);
  // 04:AA7F
  BLOCK(0xAA7F, 21);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x82);
  JMP(0x04AA8B, 0xB6D6, kRoutine04B6D6);
L_AA8E:  // 04:AA8E
  BLOCK(0xAA8E, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0xBE);
  return tail_04_AA92(cpu, rf_);
L_AABE:  // 04:AABE
  BLOCK(0xAABE, 6);
  RTS(0x04AABE);
}

// Mode 2: with bit 6 of +$37 the activity bytes are set; states $10/$12 get their effect
// bytes and request $05, set A goes to state $4A, set B to $4E; those three make mode 4.
uint32_t body_04_AABF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AABF
  BLOCK(0xAABF, 5);
  LDA8(DP, 0x6E);
  BNE(L_AB3C);
  // 04:AAC3
  BLOCK(0xAAC3, 5);
  LDA8(DP, 0xA3);
  BMI(L_AB3C);
  // 04:AAC7
  BLOCK(0xAAC7, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x0E);
  BEQ(L_AB3C);
  // 04:AACD
  BLOCK(0xAACD, 4);
  CMP8(IMM, 0x4A);
  BEQ(L_AB3C);
  // 04:AAD1
  BLOCK(0xAAD1, 4);
  CMP8(IMM, 0x4E);
  BEQ(L_AB3C);
  // 04:AAD5
  BLOCK(0xAAD5, 4);
  CMP8(IMM, 0x4C);
  BEQ(L_AB3C);
  // 04:AAD9
  BLOCK(0xAAD9, 4);
  CMP8(IMM, 0x50);
  BEQ(L_AB3C);
  // 04:AADD
  BLOCK(0xAADD, 4);
  CMP8(IMM, 0x5C);
  BEQ(L_AB3C);
  // 04:AAE1
  BLOCK(0xAAE1, 4);
  CMP8(IMM, 0x5E);
  BEQ(L_AB3C);
  // 04:AAE5
  BLOCK(0xAAE5, 5);
  LDX8(DP, 0x7D);
  BEQ(L_AAEF);
  // 04:AAE9
  BLOCK(0xAAE9, 10);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  BRA(L_AB3C);
L_AAEF:  // 04:AAEF
  BLOCK(0xAAEF, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BEQ(L_AB3C);
  // 04:AAF5
  BLOCK(0xAAF5, 21);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x02);
  STA8(DP, 0x8E);
  STA8(DP, 0x8F);
  BIT8(ABS, 0x1FB2);
  BPL(L_AB08);
  // 04:AB04
  BLOCK(0xAB04, 6);
  STA8(DP, 0xB7);
  BRA(L_AB0A);
L_AB08:  // 04:AB08
  BLOCK(0xAB08, 3);
  STZ8(DP, 0xB7);
L_AB0A:  // 04:AB0A
  BLOCK(0xAB0A, 6);
  JSR(0x04AB0A, 0xADEB, kRoutine04ADEB);
  // 04:AB0D
  BLOCK(0xAB0D, 2);
  BNE(L_AB2E);
  // 04:AB0F
  BLOCK(0xAB0F, 2);
  BVC(L_AB27);
  // 04:AB11
  BLOCK(0xAB11, 30);
  LDA8(IMM, 0x08);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x06);
  STA8(DP, 0x59);
  LDA8(IMM, 0x08);
  STA8(DP, 0xA9);
  STZ8(DP, 0x8E);
  LDA8(IMM, 0x05);
  JSL_AT(0x04AB21, 0x01802B);
  // 04:AB25
  BLOCK(0xAB25, 3);
  BRA(L_AB38);
L_AB27:  // 04:AB27
  BLOCK(0xAB27, 9);
  STZ8(DP, 0x90);
  JSR(0x04AB29, 0xA873, kRoutine04A873);
  // 04:AB2C
  BLOCK(0xAB2C, 3);
  BRA(L_AB38);
L_AB2E:  // 04:AB2E
  BLOCK(0xAB2E, 6);
  JSR(0x04AB2E, 0xAE1F, kRoutine04AE1F);
  // 04:AB31
  BLOCK(0xAB31, 2);
  BNE(L_AB3C);
  // 04:AB33
  BLOCK(0xAB33, 9);
  STZ8(DP, 0x90);
  JSR(0x04AB35, 0xA888, kRoutine04A888);
L_AB38:  // 04:AB38
  BLOCK(0xAB38, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xBE);
L_AB3C:  // 04:AB3C
  BLOCK(0xAB3C, 6);
  RTS(0x04AB3C);
}

// Mode 4: back to mode 2 once +$8E, +$8F and +$B7 are all zero.
uint32_t body_04_AB3D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AB3D
  BLOCK(0xAB3D, 11);
  LDA8(DP, 0x8E);
  ORA8(DP, 0x8F);
  ORA8(DP, 0xB7);
  BNE(L_AB49);
  // 04:AB45
  BLOCK(0xAB45, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0xBE);
L_AB49:  // 04:AB49
  BLOCK(0xAB49, 6);
  RTS(0x04AB49);
}

// Mode 6 (not in state $22): the start sequence again, into mode 2 with +$8E set, else 4.
uint32_t body_04_AB4A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AB4A
  BLOCK(0xAB4A, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x22);
  BNE(L_AB51);
  // 04:AB50
  BLOCK(0xAB50, 6);
  RTS(0x04AB50);
L_AB51:  // 04:AB51
  BLOCK(0xAB51, 5);
  LDA8(DP, 0x8E);
  BEQ(L_AB59);
  // 04:AB55
  BLOCK(0xAB55, 5);
  LDA8(IMM, 0x02);
  BRA(L_AB5B);
L_AB59:  // 04:AB59
  BLOCK(0xAB59, 2);
  LDA8(IMM, 0x04);
L_AB5B:  // 04:AB5B
  BLOCK(0xAB5B, 6);
  STA8(DP, 0xBE);
  return tail_04_AA92(cpu, rf_);
}

// ---- Hold-stage machine ----

// The three per-frame routines, then the decision chain: a cancel (+$58, +$5B, +$5A cleared;
// request $03 when bit 6 of +$87 was set) or the dispatch on the hold stage +$58.
uint32_t body_04_AB61_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AB61
  BLOCK(0xAB61, 6);
  JSR(0x04AB61, 0xAE38, kRoutine04AE38);
  // 04:AB64
  BLOCK(0xAB64, 6);
  JSR(0x04AB64, 0xAEBD, kRoutine04AEBD);
  // 04:AB67
  BLOCK(0xAB67, 6);
  JSR(0x04AB67, 0xAF13, kRoutine04AF13);
  // 04:AB6A
  BLOCK(0xAB6A, 5);
  LDA8(DP, 0x7D);
  BNE(L_AB60);
  // 04:AB6E
  BLOCK(0xAB6E, 5);
  LDA8(DP, 0xB6);
  BNE(L_AB82);
  // 04:AB72
  BLOCK(0xAB72, 6);
  LDA8(ABS, 0x1FB2);
  BMI(L_AB82);
  // 04:AB77
  BLOCK(0xAB77, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x02);
  BNE(L_AB82);
  // 04:AB7E
  BLOCK(0xAB7E, 5);
  LDA8(DP, 0x33);
  BNE(L_AB8B);
L_AB82:  // 04:AB82
  BLOCK(0xAB82, 5);
  LDA8(DP, 0x7C);
  BNE(L_AB8B);
  // 04:AB86
  BLOCK(0xAB86, 6);
  LDA8(ABS, 0x1F36);
  BEQ(L_ABA0);
L_AB8B:  // 04:AB8B
  BLOCK(0xAB8B, 5);
  BIT8(DP, 0x87);
  BVC(L_AB99);
  // 04:AB8F
  BLOCK(0xAB8F, 17);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x03);
  JSL_AT(0x04AB95, 0x01802B);
L_AB99:  // 04:AB99
  BLOCK(0xAB99, 15);
  STZ8(DP, 0x58);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  RTS(0x04AB9F);
L_ABA0:  // 04:ABA0
  BLOCK(0xABA0, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BEQ(L_AB60);
  // 04:ABA6
  BLOCK(0xABA6, 7);
  LDA8(DP, 0xA3);
  CMP8(IMM, 0x8E);
  BEQ(L_AB60);
  // 04:ABAC
  BLOCK(0xABAC, 5);
  LDA8(DP, 0x6E);
  BNE(L_AB60);
  // 04:ABB0
  BLOCK(0xABB0, 9);
  LDX8(DP, 0x58);
  JMP_TABLE(0x04ABB2, 0xABB5, kTableABB5);
L_AB60:  // 04:AB60
  BLOCK(0xAB60, 6);
  RTS(0x04AB60);
}

// Stage 0: the hold bit with +$8F and +$B7 zero arms stage 2; the hold counter cleared.
uint32_t body_04_ABC3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ABC3
  BLOCK(0xABC3, 7);
  LDA8(IMM, 0x40);
  BIT8(DP, 0x37);
  BEQ(L_ABD3);
  // 04:ABC9
  BLOCK(0xABC9, 8);
  LDA8(DP, 0x8F);
  ORA8(DP, 0xB7);
  BNE(L_ABD3);
  // 04:ABCF
  BLOCK(0xABCF, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x58);
L_ABD3:  // 04:ABD3
  BLOCK(0xABD3, 9);
  STZ8(DP, 0x57);
  RTS(0x04ABD5);
}

// Stage 2: 20 held frames move to stage 4 with the flash set up (when +$8F and +$B7 are
// zero) and, unless bit 0 of +$87, request $02, bit 0 of +$A5 and a type-1 spawn.
uint32_t body_04_ABD6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ABD6
  BLOCK(0xABD6, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_ABDF);
  // 04:ABDC
  BLOCK(0xABDC, 9);
  STZ8(DP, 0x58);
  RTS(0x04ABDE);
L_ABDF:  // 04:ABDF
  BLOCK(0xABDF, 19);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  INC8(DP, 0x57);
  LDA8(DP, 0x57);
  CMP8(IMM, 0x14);
  BCC(L_AC0F);
  // 04:ABEB
  BLOCK(0xABEB, 8);
  LDA8(DP, 0x8F);
  ORA8(DP, 0xB7);
  BNE(L_ABF9);
  // 04:ABF1
  BLOCK(0xABF1, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x5B);
  STA8(DP, 0x5A);
  STZ8(DP, 0x82);
L_ABF9:  // 04:ABF9
  BLOCK(0xABF9, 12);
  LDA8(IMM, 0x04);
  STA8(DP, 0x58);
  LDA8(DP, 0x87);
  LSR_A8();
  BCS(L_AC0F);
  // 04:AC02
  BLOCK(0xAC02, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x04AC04, 0x01802B);
  // 04:AC08
  BLOCK(0xAC08, 10);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xA5);
  JMP_LOCAL(L_B691);
L_AC0F:  // 04:AC0F
  BLOCK(0xAC0F, 6);
  RTS(0x04AC0F);
L_B691:  // 04:B691
  BLOCK(0xB691, 8);
  JSL_AT(0x04B691, 0x02D873);
  // 04:B695
  BLOCK(0xB695, 2);
  BNE(L_B69F);
  // 04:B697
  BLOCK(0xB697, 14);
  DEC8(ABSX, 0x0000);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000A);
L_B69F:  // 04:B69F
  BLOCK(0xB69F, 9);
  SEP(0x10);
  RTS(0x04B6A1);
}

// Stage 4: held, $50 frames move to stage 6 (flash 2/2); released, the hold effects end and
// release code 2 is stored unless the state test matches; back to stage 0.
uint32_t body_04_AC10_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AC10
  BLOCK(0xAC10, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_AC2F);
  // 04:AC16
  BLOCK(0xAC16, 6);
  JSR(0x04AC16, 0xAD76, kRoutine04AD76);
  // 04:AC19
  BLOCK(0xAC19, 5);
  LDA8(DP, 0x8F);
  BNE(L_AC21);
  // 04:AC1D
  BLOCK(0xAC1D, 6);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
L_AC21:  // 04:AC21
  BLOCK(0xAC21, 6);
  JSR(0x04AC21, 0xADCA, kRoutine04ADCA);
  // 04:AC24
  BLOCK(0xAC24, 2);
  BEQ(L_AC2C);
  // 04:AC26
  BLOCK(0xAC26, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x59);
  STZ8(DP, 0xA9);
L_AC2C:  // 04:AC2C
  BLOCK(0xAC2C, 9);
  STZ8(DP, 0x58);
  RTS(0x04AC2E);
L_AC2F:  // 04:AC2F
  BLOCK(0xAC2F, 19);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  INC8(DP, 0x57);
  LDA8(DP, 0x57);
  CMP8(IMM, 0x50);
  BCC(L_AC45);
  // 04:AC3B
  BLOCK(0xAC3B, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x5B);
  STA8(DP, 0x5A);
  LDA8(IMM, 0x06);
  STA8(DP, 0x58);
L_AC45:  // 04:AC45
  BLOCK(0xAC45, 6);
  RTS(0x04AC45);
}

// Stage 6: held, $8C frames move to stage 8 when +$B6 or bit 1 of $1FD1 allows; released,
// release code 8, then stage 12 (flash 1/1, +$82 = 8, +$B7 = 1) or stage 0.
uint32_t body_04_AC46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AC46
  BLOCK(0xAC46, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_AC8A);
  // 04:AC4C
  BLOCK(0xAC4C, 6);
  JSR(0x04AC4C, 0xAD76, kRoutine04AD76);
  // 04:AC4F
  BLOCK(0xAC4F, 5);
  LDA8(DP, 0x8F);
  BNE(L_AC57);
  // 04:AC53
  BLOCK(0xAC53, 6);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
L_AC57:  // 04:AC57
  BLOCK(0xAC57, 6);
  JSR(0x04AC57, 0xADCA, kRoutine04ADCA);
  // 04:AC5A
  BLOCK(0xAC5A, 2);
  BEQ(L_AC87);
  // 04:AC5C
  BLOCK(0xAC5C, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x59);
  STZ8(DP, 0xA9);
  LDX8(DP, 0xB6);
  BNE(L_AC87);
  // 04:AC66
  BLOCK(0xAC66, 5);
  LDA8(DP, 0x33);
  BNE(L_AC87);
  // 04:AC6A
  BLOCK(0xAC6A, 6);
  LDA8(ABS, 0x1FB2);
  BPL(L_AC87);
  // 04:AC6F
  BLOCK(0xAC6F, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x02);
  BNE(L_AC87);
  // 04:AC76
  BLOCK(0xAC76, 27);
  LDA8(IMM, 0x01);
  STA8(DP, 0xB7);
  STA8(DP, 0x5B);
  STA8(DP, 0x5A);
  LDA8(IMM, 0x08);
  STA8(DP, 0x82);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x58);
  RTS(0x04AC86);
L_AC87:  // 04:AC87
  BLOCK(0xAC87, 9);
  STZ8(DP, 0x58);
  RTS(0x04AC89);
L_AC8A:  // 04:AC8A
  BLOCK(0xAC8A, 19);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  INC8(DP, 0x57);
  LDA8(DP, 0x57);
  CMP8(IMM, 0x8C);
  BCC(L_ACB7);
  // 04:AC96
  BLOCK(0xAC96, 5);
  LDA8(DP, 0xB6);
  BNE(L_ACA1);
  // 04:AC9A
  BLOCK(0xAC9A, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x02);
  BEQ(L_ACB7);
L_ACA1:  // 04:ACA1
  BLOCK(0xACA1, 29);
  LDA8(IMM, 0x08);
  STA8(DP, 0x58);
  LDA8(IMM, 0x01);
  STA8(DP, 0x5B);
  STA8(DP, 0x5A);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x82);
  LDA8(IMM, 0x01);
  STA8(DP, 0x8E);
  STA8(DP, 0x8F);
  STZ8(DP, 0xB7);
L_ACB7:  // 04:ACB7
  BLOCK(0xACB7, 6);
  RTS(0x04ACB7);
}

// Stage 8: held, $C8 frames move to stage 10 (+$8E = +$8F = 2; +$B7 and +$82 by +$B6, +$33
// and $1FB2); released, the hold effects end and the state class decides.
uint32_t body_04_ACB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ACB8
  BLOCK(0xACB8, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BNE(L_ACF8);
  // 04:ACBE
  BLOCK(0xACBE, 6);
  JSR(0x04ACBE, 0xAD76, kRoutine04AD76);
  // 04:ACC1
  BLOCK(0xACC1, 6);
  JSR(0x04ACC1, 0xADAC, kRoutine04ADAC);
  // 04:ACC4
  BLOCK(0xACC4, 2);
  BNE(L_AD27);
  // 04:ACC6
  BLOCK(0xACC6, 6);
  JSR(0x04ACC6, 0xADEB, kRoutine04ADEB);
  // 04:ACC9
  BLOCK(0xACC9, 2);
  BNE(L_ACE9);
  // 04:ACCB
  BLOCK(0xACCB, 2);
  BVC(L_ACE4);
  // 04:ACCD
  BLOCK(0xACCD, 5);
  LDA8(DP, 0xB6);
  BNE(L_ACD7);
  // 04:ACD1
  BLOCK(0xACD1, 8);
  LDA8(IMM, 0x06);
  STA8(DP, 0x59);
  BRA(L_ACDE);
L_ACD7:  // 04:ACD7
  BLOCK(0xACD7, 10);
  LDX8(DP, 0x8F);
  LDA8(ABSX, 0xB332);
  STA8(DP, 0x59);
L_ACDE:  // 04:ACDE
  BLOCK(0xACDE, 8);
  LDA8(IMM, 0x08);
  STA8(DP, 0xA9);
  BRA(L_ACF3);
L_ACE4:  // 04:ACE4
  BLOCK(0xACE4, 6);
  JSR(0x04ACE4, 0xA873, kRoutine04A873);
  // 04:ACE7
  BLOCK(0xACE7, 3);
  BRA(L_ACF5);
L_ACE9:  // 04:ACE9
  BLOCK(0xACE9, 6);
  JSR(0x04ACE9, 0xAE1F, kRoutine04AE1F);
  // 04:ACEC
  BLOCK(0xACEC, 2);
  BNE(L_ACF3);
  // 04:ACEE
  BLOCK(0xACEE, 6);
  JSR(0x04ACEE, 0xA888, kRoutine04A888);
  // 04:ACF1
  BLOCK(0xACF1, 3);
  BRA(L_ACF5);
L_ACF3:  // 04:ACF3
  BLOCK(0xACF3, 3);
  STZ8(DP, 0x8E);
L_ACF5:  // 04:ACF5
  BLOCK(0xACF5, 9);
  STZ8(DP, 0x58);
  RTS(0x04ACF7);
L_ACF8:  // 04:ACF8
  BLOCK(0xACF8, 19);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  INC8(DP, 0x57);
  LDA8(DP, 0x57);
  CMP8(IMM, 0xC8);
  BCC(L_AD27);
  // 04:AD04
  BLOCK(0xAD04, 18);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x58);
  LDA8(IMM, 0x02);
  STA8(DP, 0x8E);
  STA8(DP, 0x8F);
  LDA8(DP, 0xB6);
  BNE(L_AD1B);
  // 04:AD12
  BLOCK(0xAD12, 5);
  LDA8(DP, 0x33);
  BNE(L_AD27);
  // 04:AD16
  BLOCK(0xAD16, 6);
  LDA8(ABS, 0x1FB2);
  BPL(L_AD23);
L_AD1B:  // 04:AD1B
  BLOCK(0xAD1B, 11);
  STA8(DP, 0xB7);
  LDA8(IMM, 0x08);
  STA8(DP, 0x82);
  BRA(L_AD27);
L_AD23:  // 04:AD23
  BLOCK(0xAD23, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x82);
L_AD27:  // 04:AD27
  BLOCK(0xAD27, 6);
  RTS(0x04AD27);
}

// Stage 10: the counter pinned at $C9; released, the hold effects end, the state class
// decides and the stage becomes 12 with +$B7 set, else 0.
uint32_t body_04_AD28_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD28
  BLOCK(0xAD28, 12);
  LDA8(IMM, 0xC9);
  STA8(DP, 0x57);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x40);
  BEQ(L_AD38);
  // 04:AD32
  BLOCK(0xAD32, 10);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  BRA(L_AD6E);
L_AD38:  // 04:AD38
  BLOCK(0xAD38, 6);
  JSR(0x04AD38, 0xAD76, kRoutine04AD76);
  // 04:AD3B
  BLOCK(0xAD3B, 6);
  JSR(0x04AD3B, 0xADAC, kRoutine04ADAC);
  // 04:AD3E
  BLOCK(0xAD3E, 2);
  BNE(L_AD6E);
  // 04:AD40
  BLOCK(0xAD40, 6);
  JSR(0x04AD40, 0xADEB, kRoutine04ADEB);
  // 04:AD43
  BLOCK(0xAD43, 2);
  BNE(L_AD56);
  // 04:AD45
  BLOCK(0xAD45, 2);
  BVC(L_AD51);
  // 04:AD47
  BLOCK(0xAD47, 13);
  LDA8(IMM, 0x06);
  STA8(DP, 0x59);
  LDA8(IMM, 0x08);
  STA8(DP, 0xA9);
  BRA(L_AD60);
L_AD51:  // 04:AD51
  BLOCK(0xAD51, 6);
  JSR(0x04AD51, 0xA873, kRoutine04A873);
  // 04:AD54
  BLOCK(0xAD54, 3);
  BRA(L_AD62);
L_AD56:  // 04:AD56
  BLOCK(0xAD56, 6);
  JSR(0x04AD56, 0xAE1F, kRoutine04AE1F);
  // 04:AD59
  BLOCK(0xAD59, 2);
  BNE(L_AD60);
  // 04:AD5B
  BLOCK(0xAD5B, 6);
  JSR(0x04AD5B, 0xA888, kRoutine04A888);
  // 04:AD5E
  BLOCK(0xAD5E, 3);
  BRA(L_AD62);
L_AD60:  // 04:AD60
  BLOCK(0xAD60, 3);
  STZ8(DP, 0x8E);
L_AD62:  // 04:AD62
  BLOCK(0xAD62, 5);
  LDA8(DP, 0xB7);
  BNE(L_AD6A);
  // 04:AD66
  BLOCK(0xAD66, 6);
  STZ8(DP, 0x58);
  BRA(L_AD6E);
L_AD6A:  // 04:AD6A
  BLOCK(0xAD6A, 5);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x58);
L_AD6E:  // 04:AD6E
  BLOCK(0xAD6E, 6);
  RTS(0x04AD6E);
}

// Stage 12: back to stage 0 once +$B7 is zero.
uint32_t body_04_AD6F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD6F
  BLOCK(0xAD6F, 5);
  LDA8(DP, 0xB7);
  BNE(L_AD75);
  // 04:AD73
  BLOCK(0xAD73, 3);
  STZ8(DP, 0x58);
L_AD75:  // 04:AD75
  BLOCK(0xAD75, 6);
  RTS(0x04AD75);
}

// End of the hold effects (not while bit 7 of +$AC is set): bit 6 of +$87 cleared, request
// $03, the colours reloaded.
uint32_t body_04_AD76_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD76
  BLOCK(0xAD76, 5);
  LDA8(DP, 0xAC);
  BPL(L_AD7B);
  // 04:AD7A
  BLOCK(0xAD7A, 6);
  RTS(0x04AD7A);
L_AD7B:  // 04:AD7B
  BLOCK(0xAD7B, 17);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x03);
  JSL_AT(0x04AD81, 0x01802B);
  // 04:AD85
  BLOCK(0xAD85, 3);
  JMP(0x04AD85, 0xB6D6, kRoutine04B6D6);
}

// ---- Per-frame checks and the colour flasher ----

// Trigger check: with its chain of conditions, states $10/$12 get a release code and a spawn
// ($04:A407 or $04:A32F), request $05 and the guarded reload; set A goes to state $4C, set B
// to $50.
uint32_t body_04_AE38_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AE38
  BLOCK(0xAE38, 5);
  LDA8(DP, 0xB6);
  BNE(L_AE43);
  // 04:AE3C
  BLOCK(0xAE3C, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x02);
  BEQ(L_AEBC);
L_AE43:  // 04:AE43
  BLOCK(0xAE43, 5);
  LDA8(DP, 0x6E);
  BNE(L_AEBC);
  // 04:AE47
  BLOCK(0xAE47, 7);
  LDA8(IMM, 0x40);
  BIT8(DP, 0x3B);
  BEQ(L_AEBC);
  // 04:AE4D
  BLOCK(0xAE4D, 5);
  LDA8(DP, 0x8F);
  BEQ(L_AEBC);
  // 04:AE51
  BLOCK(0xAE51, 5);
  LDA8(DP, 0x33);
  BEQ(L_AE59);
  // 04:AE55
  BLOCK(0xAE55, 4);
  CMP8(IMM, 0x12);
  BNE(L_AEBC);
L_AE59:  // 04:AE59
  BLOCK(0xAE59, 8);
  LDA8(DP, 0x8E);
  ORA8(DP, 0x59);
  BNE(L_AEBC);
  // 04:AE5F
  BLOCK(0xAE5F, 6);
  JSR(0x04AE5F, 0xADEB, kRoutine04ADEB);
  // 04:AE62
  BLOCK(0xAE62, 2);
  BNE(L_AEB2);
  // 04:AE64
  BLOCK(0xAE64, 2);
  BVC(L_AEAD);
  // 04:AE66
  BLOCK(0xAE66, 5);
  LDA8(DP, 0xB6);
  BNE(L_AE71);
  // 04:AE6A
  BLOCK(0xAE6A, 10);
  LDX8(DP, 0x8F);
  LDA8(ABSX, 0xB332);
  BRA(L_AE73);
L_AE71:  // 04:AE71
  BLOCK(0xAE71, 2);
  LDA8(IMM, 0x08);
L_AE73:  // 04:AE73
  BLOCK(0xAE73, 21);
  STA8(DP, 0x59);
  STZ8(DP, 0xA9);
  STZ8(DP, 0x8F);
  LDA8(IMM, 0x05);
  STA8(DP, 0x67);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x12);
  BEQ(L_AE8E);
  // 04:AE83
  BLOCK(0xAE83, 15);
  LDA8(IMM, 0x08);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x22);
  JSR(0x04AE89, 0xA407, kRoutine04A407);
  // 04:AE8C
  BLOCK(0xAE8C, 3);
  BRA(L_AE97);
L_AE8E:  // 04:AE8E
  BLOCK(0xAE8E, 15);
  LDA8(IMM, 0x08);
  TSB8(DP, 0xAC);
  LDA8(IMM, 0x1F);
  JSR(0x04AE94, 0xA32F, kRoutine04A32F);
L_AE97:  // 04:AE97
  BLOCK(0xAE97, 31);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  LDA8(DP, 0x33);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(DP, 0x67);
  LDA8(IMM, 0x05);
  JSL_AT(0x04AEA6, 0x01802B);
  // 04:AEAA
  BLOCK(0xAEAA, 3);
  JMP(0x04AEAA, 0xAD88, kRoutine04AD88);
L_AEAD:  // 04:AEAD
  BLOCK(0xAEAD, 6);
  STZ8(DP, 0x90);
  return tail_04_A87A(cpu, rf_);
L_AEB2:  // 04:AEB2
  BLOCK(0xAEB2, 6);
  JSR(0x04AEB2, 0xAE1F, kRoutine04AE1F);
  // 04:AEB5
  BLOCK(0xAEB5, 2);
  BNE(L_AEBC);
  // 04:AEB7
  BLOCK(0xAEB7, 6);
  STZ8(DP, 0x90);
  return tail_04_A88F(cpu, rf_);
L_AEBC:  // 04:AEBC
  BLOCK(0xAEBC, 6);
  RTS(0x04AEBC);
}

// End check: with its chain of conditions, +$7D or +$AA only set bit 5 of +$AC; otherwise
// +$B7 cleared, the guarded reload, and states $10/$12 get release code $20, set A state $5C,
// set B state $5E.
uint32_t body_04_AEBD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AEBD
  BLOCK(0xAEBD, 5);
  LDA8(DP, 0xB6);
  BNE(L_AEC6);
  // 04:AEC1
  BLOCK(0xAEC1, 6);
  LDA8(ABS, 0x1FB2);
  BPL(L_AF12);
L_AEC6:  // 04:AEC6
  BLOCK(0xAEC6, 7);
  LDA8(DP, 0xAC);
  BIT8(IMM, 0x20);
  BNE(L_AF12);
  // 04:AECC
  BLOCK(0xAECC, 8);
  LDA8(DP, 0x8F);
  ORA8(DP, 0x59);
  BNE(L_AF12);
  // 04:AED2
  BLOCK(0xAED2, 5);
  LDA8(DP, 0x6E);
  BNE(L_AF12);
  // 04:AED6
  BLOCK(0xAED6, 7);
  LDA8(IMM, 0x40);
  BIT8(DP, 0x3B);
  BEQ(L_AF12);
  // 04:AEDC
  BLOCK(0xAEDC, 5);
  LDA8(DP, 0xB7);
  BEQ(L_AF12);
  // 04:AEE0
  BLOCK(0xAEE0, 5);
  LDA8(DP, 0x33);
  BEQ(L_AEE8);
  // 04:AEE4
  BLOCK(0xAEE4, 4);
  CMP8(IMM, 0x12);
  BNE(L_AF12);
L_AEE8:  // 04:AEE8
  BLOCK(0xAEE8, 8);
  LDA8(DP, 0x7D);
  ORA8(DP, 0xAA);
  BEQ(L_AEF4);
  // 04:AEEE
  BLOCK(0xAEEE, 10);
  LDA8(IMM, 0x20);
  TSB8(DP, 0xAC);
  BRA(L_AF12);
L_AEF4:  // 04:AEF4
  BLOCK(0xAEF4, 9);
  STZ8(DP, 0xB7);
  JSR(0x04AEF6, 0xAD9C, kRoutine04AD9C);
  // 04:AEF9
  BLOCK(0xAEF9, 6);
  JSR(0x04AEF9, 0xADEB, kRoutine04ADEB);
  // 04:AEFC
  BLOCK(0xAEFC, 2);
  BNE(L_AF0A);
  // 04:AEFE
  BLOCK(0xAEFE, 2);
  BVC(L_AF07);
  // 04:AF00
  BLOCK(0xAF00, 14);
  LDA8(IMM, 0x20);
  STA8(DP, 0x59);
  STZ8(DP, 0xA9);
  RTS(0x04AF06);
L_AF07:  // 04:AF07
  BLOCK(0xAF07, 3);
  JMP(0x04AF07, 0xA881, kRoutine04A881);
L_AF0A:  // 04:AF0A
  BLOCK(0xAF0A, 6);
  JSR(0x04AF0A, 0xAE1F, kRoutine04AE1F);
  // 04:AF0D
  BLOCK(0xAF0D, 2);
  BNE(L_AF12);
  // 04:AF0F
  BLOCK(0xAF0F, 3);
  JMP_LOCAL(L_A896);
L_AF12:  // 04:AF12
  BLOCK(0xAF12, 6);
  RTS(0x04AF12);
L_A896:  // 04:A896
  BLOCK(0xA896, 8);
  SEP(0x30);
  LDA8(IMM, 0x5E);
  JMP_AT(0x04A89A, 0xB900);
}

// Colour flasher: while +$5B is set, every time +$5A runs out it is reloaded with 2, the
// flash list of $B3B4 + (+$82) is loaded (0: the player's own set) and bit 1 of +$82 flips;
// in flash mode 1, request $07 every 16th frame while +$8F or +$B7 holds and hit points remain.
uint32_t body_04_AF13_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AF13
  BLOCK(0xAF13, 5);
  LDA8(DP, 0x5B);
  BEQ(L_AF42);
  // 04:AF17
  BLOCK(0xAF17, 7);
  DEC8(DP, 0x5A);
  BNE(L_AF42);
  // 04:AF1B
  BLOCK(0xAF1B, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x5A);
  LDX8(DP, 0x82);
  REP(0x30);
  LDY16(ABSX, 0xB3B4);
  BEQ(L_AF37);
  // 04:AF28
  BLOCK(0xAF28, 11);
  LDX16(IMM, 0x0010);
  JSL_AT(0x04AF2B, 0x01804A);
  // 04:AF2F
  BLOCK(0xAF2F, 16);
  STZ16(ABS, 0x00A1);
  INC16(ABS, 0x00A2);
  BRA(L_AF3A);
L_AF37:  // 04:AF37
  BLOCK(0xAF37, 6);
  JSR(0x04AF37, 0xB6D6, kRoutine04B6D6);
L_AF3A:  // 04:AF3A
  BLOCK(0xAF3A, 3);
  SEP(0x30);
  // 04:AF3C
  BLOCK(0xAF3C, 8);
  LDA8(DP, 0x82);
  EOR8(IMM, 0x02);
  STA8(DP, 0x82);
L_AF42:  // 04:AF42
  BLOCK(0xAF42, 7);
  LDA8(DP, 0x5B);
  CMP8(IMM, 0x01);
  BNE(L_AF66);
  // 04:AF48
  BLOCK(0xAF48, 5);
  LDA8(DP, 0x8E);
  BNE(L_AF66);
  // 04:AF4C
  BLOCK(0xAF4C, 8);
  LDA8(DP, 0x8F);
  ORA8(DP, 0xB7);
  BEQ(L_AF66);
  // 04:AF52
  BLOCK(0xAF52, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_AF66);
  // 04:AF59
  BLOCK(0xAF59, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x0F);
  BNE(L_AF66);
  // 04:AF60
  BLOCK(0xAF60, 10);
  LDA8(IMM, 0x07);
  JSL_AT(0x04AF62, 0x01802B);
L_AF66:  // 04:AF66
  BLOCK(0xAF66, 6);
  RTS(0x04AF66);
}

// ---- Speed setters ----

// X speed (negated unless the facing bit 14 of +$68 is set), Y speed and +$1E from the
// speed-table entry at offset X.
static uint32_t tail_04_AF7F(CpuState *cpu, const RecompFrame &rf_) {
  // 04:AF7F
  BLOCK(0xAF7F, 29);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xB274);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(ABSX, 0xB276);
  STA8(DP, 0x1E);
  RTS(0x04AF8D);
}

// Speeds from the speed-table entry of the state (offset 3 x +$02).
uint32_t body_04_AF67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AF67
  BLOCK(0xAF67, 31);
  LDA8(DP, 0x02);
  STA8(ABS, 0x0000);
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB272);
  BIT16(DP, 0x68);
  BVS(L_AF7F);
  // 04:AF7B
  BLOCK(0xAF7B, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_AF7F:
  return tail_04_AF7F(cpu, rf_);
}

uint32_t body_04_AF67_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AF67
  BLOCK(0xAF67, 34);
  LDA16(DP, 0x02);
  STA16(ABS, 0x0000);
  ASL_A16();
  CLC();
  ADC16(ABS, 0x0000);
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB272);
  BIT16(DP, 0x68);
  BVS(L_AF7F);
  // 04:AF7B
  BLOCK(0xAF7B, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_AF7F:
  return tail_04_AF7F(cpu, rf_);
}

// Speeds from the speed-table entry at offset X.
uint32_t body_04_AF72_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AF72
  BLOCK(0xAF72, 14);
  REP(0x20);
  LDA16(ABSX, 0xB272);
  BIT16(DP, 0x68);
  BVS(L_AF7F);
  // 04:AF7B
  BLOCK(0xAF7B, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_AF7F:
  return tail_04_AF7F(cpu, rf_);
}

// X speed from the table at $B326 by the speed class of $04:CAFB.
uint32_t body_04_AF8E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AF8E
  BLOCK(0xAF8E, 8);
  JSL_AT(0x04AF8E, 0x04CAFB);
  // 04:AF92
  BLOCK(0xAF92, 18);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB326);
  BIT16(DP, 0x68);
  BVS(L_AFA1);
  // 04:AF9D
  BLOCK(0xAF9D, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_AFA1:  // 04:AFA1
  BLOCK(0xAFA1, 13);
  STA16(DP, 0x1A);
  SEP(0x20);
  RTS(0x04AFA5);
}

// Turn by the direction bits of +$37; when turned, X speed from +$5C. The caller's status
// comes back.
uint32_t body_04_AFA6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AFA6
  BLOCK(0xAFA6, 12);
  PHP();
  SEP(0x30);
  JSR(0x04AFA9, 0xA62A, kRoutine04A62A);
  // 04:AFAC
  BLOCK(0xAFAC, 2);
  BEQ(L_AFBC);
  // 04:AFAE
  BLOCK(0xAFAE, 13);
  REP(0x20);
  LDA16(DP, 0x5C);
  BIT16(DP, 0x68);
  BVS(L_AFBA);
  // 04:AFB6
  BLOCK(0xAFB6, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_AFBA:  // 04:AFBA
  BLOCK(0xAFBA, 4);
  STA16(DP, 0x1A);
L_AFBC:  // 04:AFBC
  BLOCK(0xAFBC, 4);
  PLP();
  // 04:AFBD
  BLOCK(0xAFBD, 6);
  RTS(0x04AFBD);
}

// ---- Selection change ----

// Steps the selection +$33 down (bit 5 of +$3A) or up (bit 4) to the next one whose table
// byte at $1FBA has bit 6 set, or back to 0; then the transfer entries, +$67, the selection's
// colour list and the player's colour set.
uint32_t body_04_AFBF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AFBF
  BLOCK(0xAFBF, 5);
  LDA8(DP, 0xAB);
  BEQ(L_AFC6);
  // 04:AFC3
  BLOCK(0xAFC3, 11);
  DEC8(DP, 0xAB);
  RTS(0x04AFC5);
L_AFC6:  // 04:AFC6
  BLOCK(0xAFC6, 5);
  LDA8(DP, 0xB6);
  BNE(L_AFBE);
  // 04:AFCA
  BLOCK(0xAFCA, 6);
  LDA8(ABS, 0x1F36);
  BNE(L_AFBE);
  // 04:AFCF
  BLOCK(0xAFCF, 5);
  LDA8(DP, 0x6E);
  BNE(L_AFBE);
  // 04:AFD3
  BLOCK(0xAFD3, 5);
  LDA8(DP, 0x35);
  BNE(L_AFBE);
  // 04:AFD7
  BLOCK(0xAFD7, 5);
  LDA8(DP, 0xAA);
  BNE(L_AFBE);
  // 04:AFDB
  BLOCK(0xAFDB, 7);
  LDA8(DP, 0x7E);
  LSR_A8();
  BCS(L_AFBE);
  // 04:AFE0
  BLOCK(0xAFE0, 6);
  LDA8(ABS, 0x1F45);
  BNE(L_AFBE);
  // 04:AFE5
  BLOCK(0xAFE5, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x18);
  BEQ(L_AFBE);
  // 04:AFEB
  BLOCK(0xAFEB, 4);
  CMP8(IMM, 0x42);
  BEQ(L_AFBE);
  // 04:AFEF
  BLOCK(0xAFEF, 7);
  LDA8(DP, 0x3A);
  BIT8(IMM, 0x30);
  BEQ(L_AFFD);
  // 04:AFF5
  BLOCK(0xAFF5, 9);
  LDA8(DP, 0x36);
  AND8(IMM, 0x30);
  CMP8(IMM, 0x30);
  BEQ(L_B021);
L_AFFD:  // 04:AFFD
  BLOCK(0xAFFD, 7);
  LDA8(DP, 0x3A);
  BIT8(IMM, 0x20);
  BEQ(L_B02D);
  // 04:B003
  BLOCK(0xB003, 6);
  JSR(0x04B003, 0xB0A5, kRoutine04B0A5);
L_B006:  // 04:B006
  BLOCK(0xB006, 5);
  LDA8(DP, 0x33);
  BEQ(L_B01B);
  // 04:B00A
  BLOCK(0xB00A, 4);
  CMP8(IMM, 0x02);
  BEQ(L_B021);
  // 04:B00E
  BLOCK(0xB00E, 10);
  DEC8(DP, 0x33);
  DEC8(DP, 0x33);
L_B012:  // 04:B012
  BLOCK(0xB012, 9);
  LDX8(DP, 0x33);
  BIT8(ABSX, 0x1FBA);
  BVS(L_B045);
  // 04:B019
  BLOCK(0xB019, 3);
  BRA(L_B006);
L_B01B:  // 04:B01B
  BLOCK(0xB01B, 8);
  LDA8(IMM, 0x14);
  STA8(DP, 0x33);
  BRA(L_B012);
L_B021:  // 04:B021
  BLOCK(0xB021, 6);
  JSR(0x04B021, 0xB0A5, kRoutine04B0A5);
  // 04:B024
  BLOCK(0xB024, 12);
  STZ8(DP, 0x33);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F23);
  BRA(L_B06E);
L_B02D:  // 04:B02D
  BLOCK(0xB02D, 4);
  BIT8(IMM, 0x10);
  BEQ(L_B096);
  // 04:B031
  BLOCK(0xB031, 6);
  JSR(0x04B031, 0xB0A5, kRoutine04B0A5);
L_B034:  // 04:B034
  BLOCK(0xB034, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x14);
  BEQ(L_B021);
  // 04:B03A
  BLOCK(0xB03A, 19);
  INC8(DP, 0x33);
  INC8(DP, 0x33);
  LDX8(DP, 0x33);
  BIT8(ABSX, 0x1FBA);
  BVC(L_B034);
L_B045:  // 04:B045
  BLOCK(0xB045, 10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x11);
  LDA8(DP, 0x8E);
  BNE(L_B058);
  // 04:B04D
  BLOCK(0xB04D, 6);
  JSR(0x04B04D, 0xAD76, kRoutine04AD76);
  // 04:B050
  BLOCK(0xB050, 12);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
L_B058:  // 04:B058
  BLOCK(0xB058, 21);
  STZ8(ABS, 0x1F23);
  LDA8(DP, 0x33);
  CLC();
  ADC8(IMM, 0x3E);
  TAY8();
  JSL_AT(0x04B061, 0x00872F);
  // 04:B065
  BLOCK(0xB065, 12);
  LDA8(ABS, 0x1F38);
  CLC();
  ADC8(IMM, 0x20);
  STA8(ABS, 0x1F38);
L_B06E:  // 04:B06E
  BLOCK(0xB06E, 6);
  JSR(0x04B06E, 0xB0C5, kRoutine04B0C5);
  // 04:B071
  BLOCK(0xB071, 14);
  LDA8(DP, 0x33);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(DP, 0x67);
  // 04:B07A
  BLOCK(0xB07A, 19);
  LDX8(IMM, 0x30);
  LDA8(DP, 0x33);
  CLC();
  ADC8(IMM, 0x40);
  TAY8();
  JSL_AT(0x04B082, 0x01804A);
  // 04:B086
  BLOCK(0xB086, 3);
  REP(0x31);
  // 04:B088
  BLOCK(0xB088, 6);
  JSR(0x04B088, 0xB6D6, kRoutine04B6D6);
  // 04:B08B
  BLOCK(0xB08B, 17);
  SEP(0x30);
  STZ8(ABS, 0x00A1);
  INC8(ABS, 0x00A2);
  STZ8(ABS, 0x1F64);
L_B096:  // 04:B096
  BLOCK(0xB096, 6);
  RTS(0x04B096);
L_AFBE:  // 04:AFBE
  BLOCK(0xAFBE, 6);
  RTS(0x04AFBE);
}

// ---- Guarded colour reload ----

// Colours reloaded (+$5A, +$5B cleared first) unless bit 7 of +$AC or +$B7 is set; X and P kept.
uint32_t body_04_AD88_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD88
  BLOCK(0xAD88, 12);
  PHX16();
  PHP();
  LDA8(DP, 0xAC);
  BMI(L_AD99);
  // 04:AD8E
  BLOCK(0xAD8E, 5);
  LDA8(DP, 0xB7);
  BNE(L_AD99);
  // 04:AD92
  BLOCK(0xAD92, 12);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  JSR(0x04AD96, 0xB6D6, kRoutine04B6D6);
L_AD99:  // 04:AD99
  BLOCK(0xAD99, 4);
  PLP();
  // 04:AD9A
  BLOCK(0xAD9A, 11);
  PLX16();
  RTS(0x04AD9B);
}

// Colours reloaded (+$5A, +$5B cleared first) unless bit 7 of +$AC is set; X and P kept.
uint32_t body_04_AD9C_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD9C
  BLOCK(0xAD9C, 12);
  PHX16();
  PHP();
  LDA8(DP, 0xAC);
  BMI(L_ADA9);
  // 04:ADA2
  BLOCK(0xADA2, 12);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  JSR(0x04ADA6, 0xB6D6, kRoutine04B6D6);
L_ADA9:  // 04:ADA9
  BLOCK(0xADA9, 15);
  PLP();
  PLX16();
  RTS(0x04ADAB);
}

uint32_t body_04_AD9C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AD9C
  BLOCK(0xAD9C, 11);
  PHX8();
  PHP();
  LDA8(DP, 0xAC);
  BMI(L_ADA9);
  // 04:ADA2
  BLOCK(0xADA2, 12);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  JSR(0x04ADA6, 0xB6D6, kRoutine04B6D6);
L_ADA9:  // 04:ADA9
  BLOCK(0xADA9, 14);
  PLP();
  PLX8();
  RTS(0x04ADAB);
}

// ---- State tests ----

// Release of stages 8 and 10 (with +$33 set): flash fields and counters cleared, release
// code 4 unless the state test matches, stage 0; A = 1. With +$33 zero: A = 0, Z set.
uint32_t body_04_ADAC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ADAC
  BLOCK(0xADAC, 5);
  LDA8(DP, 0x33);
  BEQ(L_ADC9);
  // 04:ADB0
  BLOCK(0xADB0, 18);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  JSR(0x04ADB8, 0xADCA, kRoutine04ADCA);
  // 04:ADBB
  BLOCK(0xADBB, 2);
  BEQ(L_ADC3);
  // 04:ADBD
  BLOCK(0xADBD, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x59);
  STZ8(DP, 0xA9);
L_ADC3:  // 04:ADC3
  BLOCK(0xADC3, 8);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x58);
  LDA8(IMM, 0x01);
L_ADC9:  // 04:ADC9
  BLOCK(0xADC9, 6);
  RTS(0x04ADC9);
}

// Z set for the states $0E $16 $18 $1C $22 $2E $36 $42.
uint32_t body_04_ADCA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ADCA
  BLOCK(0xADCA, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x0E);
  BEQ(L_ADEA);
  // 04:ADD0
  BLOCK(0xADD0, 4);
  CMP8(IMM, 0x16);
  BEQ(L_ADEA);
  // 04:ADD4
  BLOCK(0xADD4, 4);
  CMP8(IMM, 0x18);
  BEQ(L_ADEA);
  // 04:ADD8
  BLOCK(0xADD8, 4);
  CMP8(IMM, 0x1C);
  BEQ(L_ADEA);
  // 04:ADDC
  BLOCK(0xADDC, 4);
  CMP8(IMM, 0x22);
  BEQ(L_ADEA);
  // 04:ADE0
  BLOCK(0xADE0, 4);
  CMP8(IMM, 0x2E);
  BEQ(L_ADEA);
  // 04:ADE4
  BLOCK(0xADE4, 4);
  CMP8(IMM, 0x36);
  BEQ(L_ADEA);
  // 04:ADE8
  BLOCK(0xADE8, 2);
  CMP8(IMM, 0x42);
L_ADEA:  // 04:ADEA
  BLOCK(0xADEA, 6);
  RTS(0x04ADEA);
}

// ---- State set tests ----

// Z set for set A ($00 $02 $04 $0A $10 $12 $14 $68 $6A $20 $54 $56), V set for $10/$12.
uint32_t body_04_ADEB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:ADEB
  BLOCK(0xADEB, 5);
  LDA8(DP, 0x02);
  BEQ(L_AE19);
  // 04:ADEF
  BLOCK(0xADEF, 4);
  CMP8(IMM, 0x02);
  BEQ(L_AE19);
  // 04:ADF3
  BLOCK(0xADF3, 4);
  CMP8(IMM, 0x04);
  BEQ(L_AE19);
  // 04:ADF7
  BLOCK(0xADF7, 4);
  CMP8(IMM, 0x0A);
  BEQ(L_AE19);
  // 04:ADFB
  BLOCK(0xADFB, 4);
  CMP8(IMM, 0x10);
  BEQ(L_AE1C);
  // 04:ADFF
  BLOCK(0xADFF, 4);
  CMP8(IMM, 0x12);
  BEQ(L_AE1C);
  // 04:AE03
  BLOCK(0xAE03, 4);
  CMP8(IMM, 0x14);
  BEQ(L_AE19);
  // 04:AE07
  BLOCK(0xAE07, 4);
  CMP8(IMM, 0x68);
  BEQ(L_AE19);
  // 04:AE0B
  BLOCK(0xAE0B, 4);
  CMP8(IMM, 0x6A);
  BEQ(L_AE19);
  // 04:AE0F
  BLOCK(0xAE0F, 4);
  CMP8(IMM, 0x20);
  BEQ(L_AE19);
  // 04:AE13
  BLOCK(0xAE13, 4);
  CMP8(IMM, 0x54);
  BEQ(L_AE19);
  // 04:AE17
  BLOCK(0xAE17, 2);
  CMP8(IMM, 0x56);
L_AE19:  // 04:AE19
  BLOCK(0xAE19, 9);
  REP(0x40);
  RTS(0x04AE1B);
L_AE1C:  // 04:AE1C
  BLOCK(0xAE1C, 9);
  SEP(0x40);
  RTS(0x04AE1E);
}

// Z set for set B ($06 $08 $24 $26 $28 $2A).
uint32_t body_04_AE1F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:AE1F
  BLOCK(0xAE1F, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x06);
  BEQ(L_AE37);
  // 04:AE25
  BLOCK(0xAE25, 4);
  CMP8(IMM, 0x08);
  BEQ(L_AE37);
  // 04:AE29
  BLOCK(0xAE29, 4);
  CMP8(IMM, 0x24);
  BEQ(L_AE37);
  // 04:AE2D
  BLOCK(0xAE2D, 4);
  CMP8(IMM, 0x26);
  BEQ(L_AE37);
  // 04:AE31
  BLOCK(0xAE31, 4);
  CMP8(IMM, 0x28);
  BEQ(L_AE37);
  // 04:AE35
  BLOCK(0xAE35, 2);
  CMP8(IMM, 0x2A);
L_AE37:  // 04:AE37
  BLOCK(0xAE37, 6);
  RTS(0x04AE37);
}
