// Translated routines of $04:9800-$04:9FFF, the player's action states 13, 18 to 21, 39, 40,
// 47, 50 and 61 (D = the player record $09D8): the state 39 and 40 bodies with their exits,
// spawns and speed limit, state 47, the helpers that fill spawned records, the upward-speed
// set-up, the state 13 sequence and the grid-aligned climbing states with their animation
// tail. Routines whose block addresses are not known run without a yield inside.
#include "game/bank04_part03.h"

#include "game/bank00_part00.h"
#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "game/bank04_part04.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

#include "game/bank04/bank04_player_tails.h"

static const RecompRoutine *const kTable982C[] = {&kRoutine04983A, &kRoutine049849, &kRoutine04984C, &kRoutine04984F,
                                                  &kRoutine049852, &kRoutine049855, &kRoutine049858};
static const RecompRoutine *const kTable98B0[] = {&kRoutine0498B6, &kRoutine0498D5, &kRoutine0499EB};
static const RecompRoutine *const kTable99F9[] = {&kRoutine0499FF, &kRoutine049A2A, &kRoutine049B2E};
static const RecompRoutine *const kTable9B34[] = {&kRoutine049B3A, &kRoutine049B70, &kRoutine049C30};
static const RecompRoutine *const kTable9D02[] = {&kRoutine049D12, &kRoutine049D8A, &kRoutine049D98, &kRoutine049DF0,
                                                  &kRoutine049E18, &kRoutine049E4A, &kRoutine049E68, &kRoutine049E8C};
static uint32_t tail_04_A89D(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A8AC(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A8C1(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_9CCB(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_9CD6(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_9E4E(CpuState *cpu, const RecompFrame &rf_);

// Exit to state $24: the adjust words cleared.
static uint32_t tail_04_A89D(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A89D
  BLOCK(0xA89D, 20);
  SEP(0x30);
  STZ8(DP, 0xA7);
  STZ8(DP, 0xA8);
  STZ8(DP, 0xB4);
  STZ8(DP, 0xB5);
  LDA8(IMM, 0x24);
  JMP_AT(0x04A89D, 0xB900);
}

// State 19 ($26), step 0.
static uint32_t tail_04_A8AC(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A8AC
  BLOCK(0xA8AC, 8);
  SEP(0x30);
  LDA8(IMM, 0x26);
  JMP_AT(0x04A8AC, 0xB900);
}

// Exit to state $48.
static uint32_t tail_04_A8C1(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A8C1
  BLOCK(0xA8C1, 8);
  SEP(0x30);
  LDA8(IMM, 0x48);
  JMP_AT(0x04A8C1, 0xB900);
}

// Spawned record: sub-type +$B6 and request 5.
static uint32_t tail_04_9CCB(CpuState *cpu, const RecompFrame &rf_) {
  // 04:9CCB
  BLOCK(0x9CCB, 18);
  LDA8(DP, 0xB6);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x05);
  JSL(0x049CD2, 0x01802B, kRoutine01802B);
  // 04:9CD6
  return tail_04_9CD6(cpu, rf_);
}

// Spawned record in use; +$35 counts it.
static uint32_t tail_04_9CD6(CpuState *cpu, const RecompFrame &rf_) {
  // 04:9CD6
  BLOCK(0x9CD6, 18);
  INC8(ABSX, 0x0000);
  INC8(DP, 0x35);
  RTS(0x049CDB);
}

// State 13 step 6 begins: +$03 = +$64 = $0C and animation $7F.
static uint32_t tail_04_9E4E(CpuState *cpu, const RecompFrame &rf_) {
  // 04:9E4E
  BLOCK(0x9E4E, 13);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x03);
  STA8(DP, 0x64);
  LDA8(IMM, 0x7F);
  JMP_AT(0x049E4E, 0xB8F4);
}

// State 50: the step routine by +$03.
uint32_t body_04_9827_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9827
  BLOCK(0x9827, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x049829, 0x982C, kTable982C);
}

// State 50 step 0: +$03, +$30, +$64 and +$7D = 2; animation $5C.
uint32_t body_04_983A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:983A
  BLOCK(0x983A, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  STA8(DP, 0x30);
  STA8(DP, 0x64);
  STA8(DP, 0x7D);
  LDA8(IMM, 0x5C);
  JMP_AT(0x04983A, 0xB8F4);
}

// State 50 step 1: the animation step.
uint32_t body_04_9849_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9849
  BLOCK(0x9849, 3);
  JMP_AT(0x049849, 0xB8FB);
}

// State 50 step 2: the animation step.
uint32_t body_04_984C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:984C
  BLOCK(0x984C, 3);
  JMP_AT(0x04984C, 0xB8FB);
}

// State 50 step 3: the animation step.
uint32_t body_04_984F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:984F
  BLOCK(0x984F, 3);
  JMP_AT(0x04984F, 0xB8FB);
}

// State 50 step 4: the animation step.
uint32_t body_04_9852_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9852
  BLOCK(0x9852, 3);
  JMP_AT(0x049852, 0xB8FB);
}

// State 50 step 5: the animation step.
uint32_t body_04_9855_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9855
  BLOCK(0x9855, 3);
  JMP_AT(0x049855, 0xB8FB);
}

// State 50 step 6: nothing.
uint32_t body_04_9858_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9858
  BLOCK(0x9858, 6);
  RTS(0x049858);
}

// State 61: appearance, animation $50 and state $1C.
uint32_t body_04_9859_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9859
  BLOCK(0x9859, 6);
  JSR(0x049859, 0xA63C, kRoutine04A63C);
  // 04:985C
  BLOCK(0x985C, 11);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x50);
  JSR_AT(0x049860, 0xB8F4);
  // 04:9863
  BLOCK(0x9863, 5);
  LDA8(IMM, 0x1C);
  JMP_AT(0x049863, 0xB900);
}

// State 49: nothing.
uint32_t body_04_9868_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9868
  BLOCK(0x9868, 6);
  RTS(0x049868);
}

// State 48: nothing.
uint32_t body_04_986A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:986A
  BLOCK(0x986A, 6);
  RTS(0x04986A);
}

// Upward-speed set-up keeping the frame byte's low three bits in +$90.
uint32_t body_04_986B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:986B
  BLOCK(0x986B, 8);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x07);
  STA8(DP, 0x90);
  JMP(0x04986B, 0x9871, kRoutine049871);
}

// Upward-speed set-up: +$2F = 8, +$1E = $40, Y speed $0553 and the speed word +$5C.
uint32_t body_04_9871_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9871
  BLOCK(0x9871, 26);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  REP(0x20);
  LDA16(IMM, 0x0553);
  STA16(DP, 0x1C);
  SEP(0x20);
  JMP_AT(0x049871, 0xB905);
}

// State 39: the fire press latched into +$87, then the step routine by +$03.
uint32_t body_04_989B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:989B
  BLOCK(0x989B, 7);
  LDA8(DP, 0xAC);
  AND8(IMM, 0x01);
  BNE(L_98AB);
  // 04:98A1
  BLOCK(0x98A1, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_98AB);
  // 04:98A7
  BLOCK(0x98A7, 7);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x87);
L_98AB:  // 04:98AB
  BLOCK(0x98AB, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0498AD, 0x98B0, kTable98B0);
}

// State 39 step 0: marked in +$7E, appearance and animation $43 + +$90; then the body on the same frame.
uint32_t body_04_98B6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:98B6
  BLOCK(0x98B6, 26);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x7E);
  STZ8(DP, 0x64);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  JSR(0x0498C4, 0xA63C, kRoutine04A63C);
  // 04:98C7
  BLOCK(0x98C7, 13);
  LDA8(IMM, 0x43);
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x0498CC, 0xB8F4);
  // 04:98CF
  BLOCK(0x98CF, 10);
  LDA8(IMM, 0x02);
  TRB8(DP, 0xA5);
  STZ8(DP, 0x90);
  JMP(0x0498CF, 0x98D5, kRoutine0498D5);
}

// State 39 body: the exits by contacts and controls, the spawn, the animation marks, the speed limit, the move and
// +$79.
uint32_t body_04_98D5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:98D5
  BLOCK(0x98D5, 7);
  LDA8(DP, 0x5E);
  BIT8(IMM, 0x04);
  BEQ(L_98E6);
  // 04:98DB
  BLOCK(0x98DB, 14);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x07);
  STA8(DP, 0x90);
  STZ8(DP, 0x2F);
  JMP_AT(0x0498DB, 0xA873);
L_98E6:  // 04:98E6
  BLOCK(0x98E6, 4);
  BIT8(IMM, 0x08);
  BEQ(L_98EE);
  // 04:98EA
  BLOCK(0x98EA, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_98EE:  // 04:98EE
  BLOCK(0x98EE, 15);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1F);
  JSR_AT(0x0498F4, 0xAFA6);
  // 04:98F7
  BLOCK(0x98F7, 5);
  LDA8(DP, 0x1D);
  BMI(L_9905);
  // 04:98FB
  BLOCK(0x98FB, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x80);
  BNE(L_9905);
  // 04:9901
  BLOCK(0x9901, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9905:  // 04:9905
  BLOCK(0x9905, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_991D);
  // 04:990B
  BLOCK(0x990B, 6);
  JSR_AT(0x04990B, 0xB723);
  // 04:990E
  BLOCK(0x990E, 2);
  BNE(L_991D);
  // 04:9910
  BLOCK(0x9910, 6);
  JSR(0x049910, 0x9C31, kRoutine049C31);
  // 04:9913
  BLOCK(0x9913, 6);
  JSR(0x049913, 0x9CF7, kRoutine049CF7);
  // 04:9916
  BLOCK(0x9916, 8);
  LDA8(IMM, 0x2A);
  STA8(DP, 0x4E);
  return tail_04_A89D(cpu, rf_);
L_991D:  // 04:991D
  BLOCK(0x991D, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_9984);
  // 04:9923
  BLOCK(0x9923, 5);
  LDA8(DP, 0x2C);
  BPL(L_9937);
  // 04:9927
  BLOCK(0x9927, 18);
  AND8(IMM, 0x40);
  TAY8();
  STZ8(DP, 0x81);
  INC8(DP, 0x81);
  JSR(0x04992E, 0x9C31, kRoutine049C31);
  // 04:9931
  BLOCK(0x9931, 6);
  JSR(0x049931, 0x9CF7, kRoutine049CF7);
  // 04:9934
  BLOCK(0x9934, 3);
  return tail_04_A77D(cpu, rf_);
L_9937:  // 04:9937
  BLOCK(0x9937, 8);
  JSL_AT(0x049937, 0x04C988);
  // 04:993B
  BLOCK(0x993B, 2);
  BCS(L_9984);
  // 04:993D
  BLOCK(0x993D, 8);
  JSL_AT(0x04993D, 0x04CA52);
  // 04:9941
  BLOCK(0x9941, 2);
  BCC(L_996F);
  // 04:9943
  BLOCK(0x9943, 4);
  CMP8(IMM, 0x3E);
  BEQ(L_9956);
  // 04:9947
  BLOCK(0x9947, 4);
  CMP8(IMM, 0x3F);
  BNE(L_994D);
  // 04:994B
  BLOCK(0x994B, 3);
  BRA(L_9965);
L_994D:  // 04:994D
  BLOCK(0x994D, 6);
  JSR(0x04994D, 0x9C31, kRoutine049C31);
  // 04:9950
  BLOCK(0x9950, 6);
  JSR(0x049950, 0x9CF7, kRoutine049CF7);
  // 04:9953
  BLOCK(0x9953, 3);
  return tail_04_A77D(cpu, rf_);
L_9956:  // 04:9956
  BLOCK(0x9956, 5);
  LDA8(DP, 0x8A);
  BNE(L_994D);
  // 04:995A
  BLOCK(0x995A, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x04995E, 0x04D06F);
  // 04:9962
  BLOCK(0x9962, 3);
  JMP(0x049962, 0x9CF7, kRoutine049CF7);
L_9965:  // 04:9965
  BLOCK(0x9965, 5);
  LDA8(DP, 0x8A);
  BNE(L_994D);
  // 04:9969
  BLOCK(0x9969, 6);
  JSR(0x049969, 0x9CF7, kRoutine049CF7);
  // 04:996C
  BLOCK(0x996C, 3);
  return tail_04_A85D(cpu, rf_);
L_996F:  // 04:996F
  BLOCK(0x996F, 5);
  LDA8(DP, 0x3C);
  BEQ(L_9979);
  // 04:9973
  BLOCK(0x9973, 6);
  JSR(0x049973, 0x9CF7, kRoutine049CF7);
  // 04:9976
  BLOCK(0x9976, 3);
  JMP(0x049976, 0xA6FE, kRoutine04A6FE);
L_9979:  // 04:9979
  BLOCK(0x9979, 6);
  JSR(0x049979, 0xA30F, kRoutine04A30F);
  // 04:997C
  BLOCK(0x997C, 2);
  BNE(L_9984);
  // 04:997E
  BLOCK(0x997E, 6);
  JSR(0x04997E, 0x9CF7, kRoutine049CF7);
  // 04:9981
  BLOCK(0x9981, 3);
  return tail_04_A8C1(cpu, rf_);
L_9984:  // 04:9984
  BLOCK(0x9984, 10);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_999B);
  // 04:998C
  BLOCK(0x998C, 7);
  LDA8(DP, 0x2D);
  CMP8(IMM, 0x36);
  BEQ(L_999B);
  // 04:9992
  BLOCK(0x9992, 6);
  JSR(0x049992, 0x9C31, kRoutine049C31);
  // 04:9995
  BLOCK(0x9995, 6);
  JSR(0x049995, 0x9CF7, kRoutine049CF7);
  // 04:9998
  BLOCK(0x9998, 3);
  JMP(0x049998, 0xA78D, kRoutine04A78D);
L_999B:  // 04:999B
  BLOCK(0x999B, 5);
  BIT8(DP, 0x0F);
  BVC(L_99B6);
  // 04:999F
  BLOCK(0x999F, 8);
  JSL(0x04999F, 0x02D8C4, kRoutine02D8C4);
  // 04:99A3
  BLOCK(0x99A3, 2);
  BNE(L_99B6);
  // 04:99A5
  BLOCK(0x99A5, 6);
  JSR(0x0499A5, 0x9C86, kRoutine049C86);
  // 04:99A8
  BLOCK(0x99A8, 21);
  LDA8(IMM, 0x02);
  TSB8(DP, 0xA5);
  LDA8(IMM, 0x86);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_99B6:  // 04:99B6
  BLOCK(0x99B6, 7);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x10);
  BEQ(L_99C8);
  // 04:99BC
  BLOCK(0x99BC, 7);
  LDA8(DP, 0x87);
  AND8(IMM, 0x02);
  BEQ(L_99C8);
  // 04:99C2
  BLOCK(0x99C2, 6);
  JSR(0x0499C2, 0xA62A, kRoutine04A62A);
  // 04:99C5
  BLOCK(0x99C5, 3);
  return tail_04_A88F(cpu, rf_);
L_99C8:  // 04:99C8
  BLOCK(0x99C8, 5);
  LDA8(DP, 0x0F);
  BPL(L_99D6);
  // 04:99CC
  BLOCK(0x99CC, 13);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x87);
  JSR(0x0499D0, 0x9CF7, kRoutine049CF7);
  // 04:99D3
  BLOCK(0x99D3, 3);
  JMP(0x0499D3, 0xA75B, kRoutine04A75B);
L_99D6:  // 04:99D6
  BLOCK(0x99D6, 6);
  JSR_AT(0x0499D6, 0xB8FB);
  // 04:99D9
  BLOCK(0x99D9, 13);
  REP(0x20);
  LDA16(DP, 0x5F);
  CMP16(DP, 0x1C);
  BMI(L_99E3);
  // 04:99E1
  BLOCK(0x99E1, 4);
  STA16(DP, 0x1C);
L_99E3:  // 04:99E3
  BLOCK(0x99E3, 9);
  SEP(0x20);
  JSR_AT(0x0499E5, 0xB86C);
  // 04:99E8
  BLOCK(0x99E8, 3);
  JMP_AT(0x0499E8, 0xB540);
}

// State 39 step 4: +$84 counted down, then step 2 again.
uint32_t body_04_99EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:99EB
  BLOCK(0x99EB, 7);
  DEC8(DP, 0x84);
  BNE(L_99F3);
  // 04:99EF
  BLOCK(0x99EF, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
L_99F3:  // 04:99F3
  BLOCK(0x99F3, 6);
  RTS(0x0499F3);
}

// State 40: the step routine by +$03.
uint32_t body_04_99F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:99F4
  BLOCK(0x99F4, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0499F6, 0x99F9, kTable99F9);
}

// State 40 step 0: marked in +$7E, appearance and animation $49 (or $3D taking the request bit) + +$90.
uint32_t body_04_99FF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:99FF
  BLOCK(0x99FF, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x7E);
  JSR(0x049A07, 0xA63C, kRoutine04A63C);
  // 04:9A0A
  BLOCK(0x9A0A, 19);
  STZ8(DP, 0x64);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  LDX8(IMM, 0x49);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x87);
  BEQ(L_9A1A);
  // 04:9A18
  BLOCK(0x9A18, 2);
  LDX8(IMM, 0x3D);
L_9A1A:  // 04:9A1A
  BLOCK(0x9A1A, 13);
  TXA8();
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x049A1E, 0xB8F4);
  // 04:9A21
  BLOCK(0x9A21, 17);
  LDA8(DP, 0xA5);
  AND8(IMM, 0xF7);
  STA8(DP, 0xA5);
  STZ8(DP, 0x90);
  RTS(0x049A29);
}

// State 40 body: the state 39 body with exit $4C, helper $9C51, spawner $9CA6 and no exit to $50.
uint32_t body_04_9A2A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9A2A
  BLOCK(0x9A2A, 7);
  LDA8(DP, 0x5E);
  BIT8(IMM, 0x04);
  BEQ(L_9A3B);
  // 04:9A30
  BLOCK(0x9A30, 14);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x07);
  STA8(DP, 0x90);
  STZ8(DP, 0x2F);
  return tail_04_A87A(cpu, rf_);
L_9A3B:  // 04:9A3B
  BLOCK(0x9A3B, 4);
  BIT8(IMM, 0x08);
  BEQ(L_9A43);
  // 04:9A3F
  BLOCK(0x9A3F, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9A43:  // 04:9A43
  BLOCK(0x9A43, 15);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1F);
  JSR_AT(0x049A49, 0xAFA6);
  // 04:9A4C
  BLOCK(0x9A4C, 5);
  LDA8(DP, 0x1D);
  BMI(L_9A5A);
  // 04:9A50
  BLOCK(0x9A50, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x80);
  BNE(L_9A5A);
  // 04:9A56
  BLOCK(0x9A56, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9A5A:  // 04:9A5A
  BLOCK(0x9A5A, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_9A72);
  // 04:9A60
  BLOCK(0x9A60, 6);
  JSR_AT(0x049A60, 0xB723);
  // 04:9A63
  BLOCK(0x9A63, 2);
  BNE(L_9A72);
  // 04:9A65
  BLOCK(0x9A65, 6);
  JSR(0x049A65, 0x9C51, kRoutine049C51);
  // 04:9A68
  BLOCK(0x9A68, 6);
  JSR(0x049A68, 0x9CF7, kRoutine049CF7);
  // 04:9A6B
  BLOCK(0x9A6B, 8);
  LDA8(IMM, 0x2A);
  STA8(DP, 0x4E);
  return tail_04_A89D(cpu, rf_);
L_9A72:  // 04:9A72
  BLOCK(0x9A72, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_9AD9);
  // 04:9A78
  BLOCK(0x9A78, 5);
  LDA8(DP, 0x2C);
  BPL(L_9A8C);
  // 04:9A7C
  BLOCK(0x9A7C, 18);
  AND8(IMM, 0x40);
  TAY8();
  STZ8(DP, 0x81);
  INC8(DP, 0x81);
  JSR(0x049A83, 0x9C51, kRoutine049C51);
  // 04:9A86
  BLOCK(0x9A86, 6);
  JSR(0x049A86, 0x9CF7, kRoutine049CF7);
  // 04:9A89
  BLOCK(0x9A89, 3);
  return tail_04_A77D(cpu, rf_);
L_9A8C:  // 04:9A8C
  BLOCK(0x9A8C, 8);
  JSL_AT(0x049A8C, 0x04C988);
  // 04:9A90
  BLOCK(0x9A90, 2);
  BCS(L_9AD9);
  // 04:9A92
  BLOCK(0x9A92, 8);
  JSL_AT(0x049A92, 0x04CA52);
  // 04:9A96
  BLOCK(0x9A96, 2);
  BCC(L_9AC4);
  // 04:9A98
  BLOCK(0x9A98, 4);
  CMP8(IMM, 0x3E);
  BEQ(L_9AAB);
  // 04:9A9C
  BLOCK(0x9A9C, 4);
  CMP8(IMM, 0x3F);
  BNE(L_9AA2);
  // 04:9AA0
  BLOCK(0x9AA0, 3);
  BRA(L_9ABA);
L_9AA2:  // 04:9AA2
  BLOCK(0x9AA2, 6);
  JSR(0x049AA2, 0x9C51, kRoutine049C51);
  // 04:9AA5
  BLOCK(0x9AA5, 6);
  JSR(0x049AA5, 0x9CF7, kRoutine049CF7);
  // 04:9AA8
  BLOCK(0x9AA8, 3);
  return tail_04_A77D(cpu, rf_);
L_9AAB:  // 04:9AAB
  BLOCK(0x9AAB, 5);
  LDA8(DP, 0x8A);
  BNE(L_9AA2);
  // 04:9AAF
  BLOCK(0x9AAF, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x049AB3, 0x04D06F);
  // 04:9AB7
  BLOCK(0x9AB7, 3);
  JMP(0x049AB7, 0x9CF7, kRoutine049CF7);
L_9ABA:  // 04:9ABA
  BLOCK(0x9ABA, 5);
  LDA8(DP, 0x8A);
  BNE(L_9AA2);
  // 04:9ABE
  BLOCK(0x9ABE, 6);
  JSR(0x049ABE, 0x9CF7, kRoutine049CF7);
  // 04:9AC1
  BLOCK(0x9AC1, 3);
  return tail_04_A85D(cpu, rf_);
L_9AC4:  // 04:9AC4
  BLOCK(0x9AC4, 5);
  LDA8(DP, 0x3C);
  BEQ(L_9ACE);
  // 04:9AC8
  BLOCK(0x9AC8, 6);
  JSR(0x049AC8, 0x9CF7, kRoutine049CF7);
  // 04:9ACB
  BLOCK(0x9ACB, 3);
  JMP(0x049ACB, 0xA6FE, kRoutine04A6FE);
L_9ACE:  // 04:9ACE
  BLOCK(0x9ACE, 6);
  JSR(0x049ACE, 0xA30F, kRoutine04A30F);
  // 04:9AD1
  BLOCK(0x9AD1, 2);
  BNE(L_9AD9);
  // 04:9AD3
  BLOCK(0x9AD3, 6);
  JSR(0x049AD3, 0x9CF7, kRoutine049CF7);
  // 04:9AD6
  BLOCK(0x9AD6, 3);
  return tail_04_A8C1(cpu, rf_);
L_9AD9:  // 04:9AD9
  BLOCK(0x9AD9, 10);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_9AF0);
  // 04:9AE1
  BLOCK(0x9AE1, 7);
  LDA8(DP, 0x2D);
  CMP8(IMM, 0x36);
  BEQ(L_9AF0);
  // 04:9AE7
  BLOCK(0x9AE7, 6);
  JSR(0x049AE7, 0x9C51, kRoutine049C51);
  // 04:9AEA
  BLOCK(0x9AEA, 6);
  JSR(0x049AEA, 0x9CF7, kRoutine049CF7);
  // 04:9AED
  BLOCK(0x9AED, 3);
  JMP(0x049AED, 0xA78D, kRoutine04A78D);
L_9AF0:  // 04:9AF0
  BLOCK(0x9AF0, 5);
  BIT8(DP, 0x0F);
  BVC(L_9B0B);
  // 04:9AF4
  BLOCK(0x9AF4, 8);
  JSL(0x049AF4, 0x02D8C4, kRoutine02D8C4);
  // 04:9AF8
  BLOCK(0x9AF8, 2);
  BNE(L_9B0B);
  // 04:9AFA
  BLOCK(0x9AFA, 6);
  JSR(0x049AFA, 0x9CA6, kRoutine049CA6);
  // 04:9AFD
  BLOCK(0x9AFD, 21);
  LDA8(IMM, 0x08);
  TSB8(DP, 0xA5);
  LDA8(IMM, 0x92);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_9B0B:  // 04:9B0B
  BLOCK(0x9B0B, 5);
  LDA8(DP, 0x0F);
  BPL(L_9B19);
  // 04:9B0F
  BLOCK(0x9B0F, 13);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x87);
  JSR(0x049B13, 0x9CF7, kRoutine049CF7);
  // 04:9B16
  BLOCK(0x9B16, 3);
  JMP(0x049B16, 0xA75B, kRoutine04A75B);
L_9B19:  // 04:9B19
  BLOCK(0x9B19, 6);
  JSR_AT(0x049B19, 0xB8FB);
  // 04:9B1C
  BLOCK(0x9B1C, 13);
  REP(0x20);
  LDA16(DP, 0x5F);
  CMP16(DP, 0x1C);
  BMI(L_9B26);
  // 04:9B24
  BLOCK(0x9B24, 4);
  STA16(DP, 0x1C);
L_9B26:  // 04:9B26
  BLOCK(0x9B26, 9);
  SEP(0x20);
  JSR_AT(0x049B28, 0xB86C);
  // 04:9B2B
  BLOCK(0x9B2B, 3);
  JMP_AT(0x049B2B, 0xB540);
}

// State 40 step 4: nothing.
uint32_t body_04_9B2E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9B2E
  BLOCK(0x9B2E, 6);
  RTS(0x049B2E);
}

// State 47: the step routine by +$03.
uint32_t body_04_9B2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9B2F
  BLOCK(0x9B2F, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x049B31, 0x9B34, kTable9B34);
}

// State 47 step 0: appearance and collision set, attribute pair by +$B6, animation $0E + +$90, $1F44 = 7.
uint32_t body_04_9B3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9B3A
  BLOCK(0x9B3A, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  STZ8(DP, 0x64);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  JSR(0x049B44, 0xA68A, kRoutine04A68A);
  // 04:9B47
  BLOCK(0x9B47, 6);
  JSR_AT(0x049B47, 0xB645);
  // 04:9B4A
  BLOCK(0x9B4A, 5);
  LDA8(DP, 0xB6);
  BEQ(L_9B58);
  // 04:9B4E
  BLOCK(0x9B4E, 13);
  LDA8(IMM, 0x47);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDB);
  STA8(DP, 0x32);
  BRA(L_9B60);
L_9B58:  // 04:9B58
  BLOCK(0x9B58, 10);
  LDA8(IMM, 0x34);
  STA8(DP, 0x31);
  LDA8(IMM, 0xD3);
  STA8(DP, 0x32);
L_9B60:  // 04:9B60
  BLOCK(0x9B60, 13);
  LDA8(IMM, 0x0E);
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x049B65, 0xB8F4);
  // 04:9B68
  BLOCK(0x9B68, 15);
  STZ8(DP, 0x90);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x1F44);
  RTS(0x049B6F);
}

// State 47 body: exits by contacts and +$33, the spawn, the last frame, the speed limit, the move and +$79.
uint32_t body_04_9B70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9B70
  BLOCK(0x9B70, 7);
  LDA8(DP, 0x5E);
  BIT8(IMM, 0x04);
  BEQ(L_9B8C);
  // 04:9B76
  BLOCK(0x9B76, 16);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  STA8(DP, 0x90);
  STZ8(DP, 0x2F);
  LDA8(DP, 0x33);
  BEQ(L_9B89);
  // 04:9B82
  BLOCK(0x9B82, 4);
  CMP8(IMM, 0x12);
  BEQ(L_9B89);
  // 04:9B86
  BLOCK(0x9B86, 3);
  JMP(0x049B86, 0xA6EA, kRoutine04A6EA);
L_9B89:  // 04:9B89
  BLOCK(0x9B89, 3);
  JMP_AT(0x049B89, 0xA881);
L_9B8C:  // 04:9B8C
  BLOCK(0x9B8C, 4);
  BIT8(IMM, 0x08);
  BEQ(L_9B9F);
  // 04:9B90
  BLOCK(0x9B90, 11);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(DP, 0x33);
  BEQ(L_9B9F);
  // 04:9B98
  BLOCK(0x9B98, 4);
  CMP8(IMM, 0x12);
  BEQ(L_9B9F);
  // 04:9B9C
  BLOCK(0x9B9C, 3);
  JMP(0x049B9C, 0xA75B, kRoutine04A75B);
L_9B9F:  // 04:9B9F
  BLOCK(0x9B9F, 15);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1F);
  JSR_AT(0x049BA5, 0xAFA6);
  // 04:9BA8
  BLOCK(0x9BA8, 5);
  LDA8(DP, 0x1D);
  BMI(L_9BB6);
  // 04:9BAC
  BLOCK(0x9BAC, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x80);
  BNE(L_9BB6);
  // 04:9BB2
  BLOCK(0x9BB2, 6);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_9BB6:  // 04:9BB6
  BLOCK(0x9BB6, 8);
  JSL_AT(0x049BB6, 0x04C988);
  // 04:9BBA
  BLOCK(0x9BBA, 2);
  BCS(L_9BEE);
  // 04:9BBC
  BLOCK(0x9BBC, 8);
  JSL_AT(0x049BBC, 0x04CA52);
  // 04:9BC0
  BLOCK(0x9BC0, 2);
  BCC(L_9BE7);
  // 04:9BC2
  BLOCK(0x9BC2, 4);
  CMP8(IMM, 0x3E);
  BEQ(L_9BCE);
  // 04:9BC6
  BLOCK(0x9BC6, 4);
  CMP8(IMM, 0x3F);
  BEQ(L_9BDD);
  // 04:9BCA
  BLOCK(0x9BCA, 3);
  BRA(L_9BEE);
L_9BCC:  // 04:9BCC
  BLOCK(0x9BCC, 3);
  BRA(L_9BEE);
L_9BCE:  // 04:9BCE
  BLOCK(0x9BCE, 5);
  LDA8(DP, 0x8A);
  BNE(L_9BCC);
  // 04:9BD2
  BLOCK(0x9BD2, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x049BD6, 0x04D06F);
  // 04:9BDA
  BLOCK(0x9BDA, 3);
  JMP(0x049BDA, 0x9CF7, kRoutine049CF7);
L_9BDD:  // 04:9BDD
  BLOCK(0x9BDD, 5);
  LDA8(DP, 0x8A);
  BNE(L_9BCC);
  // 04:9BE1
  BLOCK(0x9BE1, 6);
  JSR(0x049BE1, 0x9CF7, kRoutine049CF7);
  // 04:9BE4
  BLOCK(0x9BE4, 3);
  return tail_04_A85D(cpu, rf_);
L_9BE7:  // 04:9BE7
  BLOCK(0x9BE7, 5);
  LDA8(DP, 0x3C);
  BEQ(L_9BEE);
  // 04:9BEB
  BLOCK(0x9BEB, 3);
  JMP(0x049BEB, 0xA6FE, kRoutine04A6FE);
L_9BEE:  // 04:9BEE
  BLOCK(0x9BEE, 5);
  LDA8(DP, 0x33);
  BEQ(L_9BF9);
  // 04:9BF2
  BLOCK(0x9BF2, 4);
  CMP8(IMM, 0x12);
  BEQ(L_9BF9);
  // 04:9BF6
  BLOCK(0x9BF6, 3);
  JMP(0x049BF6, 0xA75B, kRoutine04A75B);
L_9BF9:  // 04:9BF9
  BLOCK(0x9BF9, 5);
  BIT8(DP, 0x0F);
  BVC(L_9C10);
  // 04:9BFD
  BLOCK(0x9BFD, 8);
  JSL(0x049BFD, 0x02D8C4, kRoutine02D8C4);
  // 04:9C01
  BLOCK(0x9C01, 2);
  BNE(L_9C10);
  // 04:9C03
  BLOCK(0x9C03, 6);
  JSR(0x049C03, 0x9CDC, kRoutine049CDC);
  // 04:9C06
  BLOCK(0x9C06, 14);
  LDA8(IMM, 0x07);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_9C10:  // 04:9C10
  BLOCK(0x9C10, 5);
  LDA8(DP, 0x0F);
  BPL(L_9C1B);
  // 04:9C14
  BLOCK(0x9C14, 10);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x87);
  JMP(0x049C14, 0xA75B, kRoutine04A75B);
L_9C1B:  // 04:9C1B
  BLOCK(0x9C1B, 6);
  JSR_AT(0x049C1B, 0xB8FB);
  // 04:9C1E
  BLOCK(0x9C1E, 13);
  REP(0x20);
  LDA16(DP, 0x5F);
  CMP16(DP, 0x1C);
  BMI(L_9C28);
  // 04:9C26
  BLOCK(0x9C26, 4);
  STA16(DP, 0x1C);
L_9C28:  // 04:9C28
  BLOCK(0x9C28, 9);
  SEP(0x20);
  JSR_AT(0x049C2A, 0xB86C);
  // 04:9C2D
  BLOCK(0x9C2D, 3);
  JMP_AT(0x049C2D, 0xB540);
}

// State 47 step 4: nothing.
uint32_t body_04_9C30_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9C30
  BLOCK(0x9C30, 6);
  RTS(0x049C30);
}

// The pending +$8E into +$59 (6, or the table by +$8E), unless a record was spawned in the state.
uint32_t body_04_9C31_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9C31
  BLOCK(0x9C31, 7);
  LDA8(DP, 0xA5);
  AND8(IMM, 0x02);
  BNE(L_9C50);
  // 04:9C37
  BLOCK(0x9C37, 5);
  LDX8(DP, 0x8E);
  BEQ(L_9C50);
  // 04:9C3B
  BLOCK(0x9C3B, 5);
  LDA8(DP, 0xB6);
  BNE(L_9C43);
  // 04:9C3F
  BLOCK(0x9C3F, 5);
  LDA8(IMM, 0x06);
  BRA(L_9C48);
L_9C43:  // 04:9C43
  BLOCK(0x9C43, 7);
  LDA8(ABSX, 0xB332);
  BRA(L_9C48);
L_9C48:  // 04:9C48
  BLOCK(0x9C48, 11);
  STA8(DP, 0x59);
  STZ8(DP, 0x8E);
  LDA8(IMM, 0x08);
  STA8(DP, 0xA9);
L_9C50:  // 04:9C50
  BLOCK(0x9C50, 6);
  RTS(0x049C50);
}

// The pending +$8F into +$59 (8, or the table by +$8F), unless a record was spawned; then $04:AD88.
uint32_t body_04_9C51_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9C51
  BLOCK(0x9C51, 7);
  LDA8(DP, 0xA5);
  BIT8(IMM, 0x08);
  BNE(L_9C6F);
  // 04:9C57
  BLOCK(0x9C57, 5);
  LDX8(DP, 0x8F);
  BEQ(L_9C6F);
  // 04:9C5B
  BLOCK(0x9C5B, 5);
  LDA8(DP, 0xB6);
  BEQ(L_9C63);
  // 04:9C5F
  BLOCK(0x9C5F, 5);
  LDA8(IMM, 0x08);
  BRA(L_9C66);
L_9C63:  // 04:9C63
  BLOCK(0x9C63, 4);
  LDA8(ABSX, 0xB332);
L_9C66:  // 04:9C66
  BLOCK(0x9C66, 12);
  STA8(DP, 0x59);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xA9);
  JMP_AT(0x049C66, 0xAD88);
L_9C6F:  // 04:9C6F
  BLOCK(0x9C6F, 6);
  RTS(0x049C6F);
}

// Fills the spawned record X: type from the table by +$B6 and +$8E, sub-type +$B6, request 5, in use.
uint32_t body_04_9C86_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9C86
  BLOCK(0x9C86, 51);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(DP, 0xB6);
  ASL_A8();
  CLC();
  ADC8(DP, 0x8E);
  TAY16();
  LDA8(ABSY, 0xB3F4);
  STA8(ABSX, 0x000A);
  INC_A8();
  STA8(ABS, 0x1F1E);
  STZ8(DP, 0x8E);
  LDA8(IMM, 0x08);
  STA8(ABSX, 0x0018);
  STZ8(ABSX, 0x0012);
  return tail_04_9CCB(cpu, rf_);
}

// Fills the spawned record X: type from the table by +$B6 and +$8F, $04:AD88, sub-type +$B6, request 5, in use.
uint32_t body_04_9CA6_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9CA6
  BLOCK(0x9CA6, 59);
  STZ8(ABSX, 0x0018);
  STZ8(DP, 0x90);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0012);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(DP, 0xB6);
  ASL_A8();
  CLC();
  ADC8(DP, 0x8F);
  TAY16();
  LDA8(ABSY, 0xB3FC);
  STA8(ABSX, 0x000A);
  CLC();
  ADC8(IMM, 0x01);
  STA8(ABS, 0x1F1E);
  STZ8(DP, 0x8F);
  JSR_AT(0x049CC8, 0xAD88);
  // 04:9CCB
  return tail_04_9CCB(cpu, rf_);
}

// Fills the spawned record X with type 2 and sub-type +$B6; $04:AD9C; in use.
uint32_t body_04_9CDC_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9CDC
  BLOCK(0x9CDC, 39);
  STZ8(ABSX, 0x0018);
  STZ8(DP, 0x90);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0012);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0xB6);
  STA8(ABSX, 0x000B);
  STZ8(DP, 0xB7);
  JSR_AT(0x049CF2, 0xAD9C);
  // 04:9CF5
  BLOCK(0x9CF5, 3);
  return tail_04_9CD6(cpu, rf_);
}

// Clears bit 0 of +$7E.
uint32_t body_04_9CF7_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9CF7
  BLOCK(0x9CF7, 13);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x7E);
  RTS(0x049CFB);
}

// State 41: nothing.
uint32_t body_04_9CFC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9CFC
  BLOCK(0x9CFC, 6);
  RTS(0x049CFC);
}

// State 13: the step routine by +$03.
uint32_t body_04_9CFD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9CFD
  BLOCK(0x9CFD, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x049CFF, 0x9D02, kTable9D02);
}

// State 13 step 0: camera limits, colours and request 3; falling, or on the ground the facing toward the centre and the
// X speed +-$0178.
uint32_t body_04_9D12_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9D12
  BLOCK(0x9D12, 58);
  REP(0x20);
  LDA16(ABS, 0x1E60);
  STA16(ABS, 0x1E78);
  STA16(ABS, 0x1E7E);
  LDA16(IMM, 0xFFE0);
  STA16(ABS, 0x1E80);
  STA16(ABS, 0x1E84);
  LDA16(IMM, 0x0120);
  STA16(ABS, 0x1E82);
  STA16(ABS, 0x1E86);
  SEP(0x20);
  INC8(DP, 0x30);
  JSR_AT(0x049D33, 0xB6D6);
  // 04:9D36
  BLOCK(0x9D36, 10);
  LDA8(IMM, 0x03);
  JSL(0x049D38, 0x01802B, kRoutine01802B);
  // 04:9D3C
  BLOCK(0x9D3C, 10);
  STZ8(DP, 0x5B);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_9D54);
  // 04:9D44
  BLOCK(0x9D44, 14);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  REP(0x20);
  JSR_AT(0x049D4A, 0xAF67);
  // 04:9D4D
  BLOCK(0x9D4D, 8);
  SEP(0x20);
  LDA8(IMM, 0x57);
  JMP_AT(0x049D4D, 0xB8F4);
L_9D54:  // 04:9D54
  BLOCK(0x9D54, 18);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  BEQ(L_9D76);
  // 04:9D62
  BLOCK(0x9D62, 18);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, 0x0080);
  BPL(L_9D72);
  // 04:9D6E
  BLOCK(0x9D6E, 5);
  LDX8(IMM, 0x40);
  BRA(L_9D74);
L_9D72:  // 04:9D72
  BLOCK(0x9D72, 2);
  LDX8(IMM, 0x00);
L_9D74:  // 04:9D74
  BLOCK(0x9D74, 3);
  STX8(DP, 0x69);
L_9D76:  // 04:9D76
  BLOCK(0x9D76, 9);
  LDA16(IMM, 0x0178);
  BIT16(DP, 0x68);
  BVS(L_9D80);
  // 04:9D7D
  BLOCK(0x9D7D, 3);
  LDA16(IMM, 0xFE88);
L_9D80:  // 04:9D80
  BLOCK(0x9D80, 13);
  STA16(DP, 0x1A);
  SEP(0x20);
  JSR(0x049D84, 0xA63C, kRoutine04A63C);
  // 04:9D87
  BLOCK(0x9D87, 6);
  RTS(0x049D87);
}

// State 13 step 1: falls until the terrain contact, then step 0 again.
uint32_t body_04_9D8A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9D8A
  BLOCK(0x9D8A, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BNE(L_9D93);
  // 04:9D90
  BLOCK(0x9D90, 3);
  JMP_AT(0x049D90, 0xB86C);
L_9D93:  // 04:9D93
  BLOCK(0x9D93, 12);
  STZ8(DP, 0x03);
  STZ8(DP, 0x2F);
  RTS(0x049D97);
}

// State 13 step 2: the pause word ($00F8 in the long variant, else $0020) and animation $50.
uint32_t body_04_9D98_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9D98
  BLOCK(0x9D98, 3);
  BRA(L_9DB3);
L_9DB3:  // 04:9DB3
  BLOCK(0x9DB3, 12);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(LONG, 0x001F39);
  BEQ(L_9DDF);
  // 04:9DBD
  BLOCK(0x9DBD, 8);
  LDA8(ABS, 0x1FAF);
  CMP8(IMM, 0x05);
  BEQ(L_9DDF);
  // 04:9DC4
  BLOCK(0x9DC4, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  BEQ(L_9DDF);
  // 04:9DCB
  BLOCK(0x9DCB, 4);
  CMP8(IMM, 0x09);
  BCS(L_9DD4);
  // 04:9DCF
  BLOCK(0x9DCF, 6);
  LDA8(ABS, 0x1FD5);
  BNE(L_9DDF);
L_9DD4:  // 04:9DD4
  BLOCK(0x9DD4, 16);
  REP(0x20);
  LDA16(IMM, 0x00F8);
  STA16(DP, 0x8B);
  SEP(0x20);
  BRA(L_9DE8);
L_9DDF:  // 04:9DDF
  BLOCK(0x9DDF, 13);
  REP(0x20);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x8B);
  SEP(0x20);
L_9DE8:  // 04:9DE8
  BLOCK(0x9DE8, 8);
  LDA8(IMM, 0x50);
  JSR_AT(0x049DEA, 0xB8F4);
  // 04:9DED
  BLOCK(0x9DED, 6);
  RTS(0x049DED);
}

// State 13 step 3: sound set $24 in the long variant.
uint32_t body_04_9DF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9DF0
  BLOCK(0x9DF0, 12);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(LONG, 0x001F39);
  BEQ(L_9E17);
  // 04:9DFA
  BLOCK(0x9DFA, 8);
  LDA8(ABS, 0x1FAF);
  CMP8(IMM, 0x05);
  BEQ(L_9E17);
  // 04:9E01
  BLOCK(0x9E01, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  BEQ(L_9E17);
  // 04:9E08
  BLOCK(0x9E08, 4);
  CMP8(IMM, 0x09);
  BCS(L_9E11);
  // 04:9E0C
  BLOCK(0x9E0C, 6);
  LDA8(ABS, 0x1FD5);
  BNE(L_9E17);
L_9E11:  // 04:9E11
  BLOCK(0x9E11, 10);
  LDA8(IMM, 0x24);
  JSL(0x049E13, 0x0084BC, kRoutine0084BC);
L_9E17:  // 04:9E17
  BLOCK(0x9E17, 6);
  RTS(0x049E17);
}

// State 13 step 4: the pause counted down; then animation $84 (long variant) or step 6.
uint32_t body_04_9E18_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9E18
  BLOCK(0x9E18, 15);
  REP(0x20);
  DEC16(DP, 0x8B);
  SEP(0x20);
  BNE(L_9E46);
  // 04:9E20
  BLOCK(0x9E20, 7);
  LDA8(LONG, 0x001F39);
  BEQ(L_9E47);
  // 04:9E26
  BLOCK(0x9E26, 8);
  LDA8(ABS, 0x1FAF);
  CMP8(IMM, 0x05);
  BEQ(L_9E47);
  // 04:9E2D
  BLOCK(0x9E2D, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  BEQ(L_9E47);
  // 04:9E34
  BLOCK(0x9E34, 4);
  CMP8(IMM, 0x09);
  BCS(L_9E3D);
  // 04:9E38
  BLOCK(0x9E38, 6);
  LDA8(ABS, 0x1FD5);
  BNE(L_9E47);
L_9E3D:  // 04:9E3D
  BLOCK(0x9E3D, 13);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  LDA8(IMM, 0x84);
  JSR_AT(0x049E43, 0xB8F4);
L_9E46:  // 04:9E46
  BLOCK(0x9E46, 6);
  RTS(0x049E46);
L_9E47:  // 04:9E47
  BLOCK(0x9E47, 3);
  return tail_04_9E4E(cpu, rf_);
}

// State 13 step 5: animation $84 with request $1D and a small object on its marked frames; at its end step 6.
uint32_t body_04_9E4A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9E4A
  BLOCK(0x9E4A, 5);
  LDA8(DP, 0x0F);
  BPL(L_9E59);
  // 04:9E4E
  return tail_04_9E4E(cpu, rf_);
L_9E59:  // 04:9E59
  BLOCK(0x9E59, 4);
  LSR_A8();
  BCC(L_9E65);
  // 04:9E5C
  BLOCK(0x9E5C, 10);
  LDA8(IMM, 0x1D);
  JSL(0x049E5E, 0x01802B, kRoutine01802B);
  // 04:9E62
  BLOCK(0x9E62, 6);
  JSR_AT(0x049E62, 0xB127);
L_9E65:  // 04:9E65
  BLOCK(0x9E65, 3);
  JMP_AT(0x049E65, 0xB8FB);
}

// State 13 step 6: animation $7F; at its end request $11, straight up at $0AA6 and animation $7D.
uint32_t body_04_9E68_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9E68
  BLOCK(0x9E68, 5);
  LDA8(DP, 0x0F);
  BPL(L_9E88);
  // 04:9E6C
  BLOCK(0x9E6C, 20);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x03);
  INC8(DP, 0x64);
  LDA8(IMM, 0x11);
  JSL(0x049E74, 0x01802B, kRoutine01802B);
  // 04:9E78
  BLOCK(0x9E78, 25);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x7D);
  JSR_AT(0x049E85, 0xB8F4);
L_9E88:  // 04:9E88
  BLOCK(0x9E88, 6);
  JSR_AT(0x049E88, 0xB8FB);
L_9E8B:  // 04:9E8B
  BLOCK(0x9E8B, 6);
  RTS(0x049E8B);
}

// State 13 step 7: the motion step until outside the view, then $1F36 = $FF and state $18.
uint32_t body_04_9E8C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9E8C
  BLOCK(0x9E8C, 6);
  JSR_AT(0x049E8C, 0xB871);
  // 04:9E8F
  BLOCK(0x9E8F, 8);
  JSL(0x049E8F, 0x02D58A, kRoutine02D58A);
  // 04:9E93
  BLOCK(0x9E93, 2);
  BCC(L_9E8B);
  // 04:9E95
  BLOCK(0x9E95, 9);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1F36);
  return tail_04_A855(cpu, rf_);
L_9E8B:  // 04:9E8B
  BLOCK(0x9E8B, 6);
  RTS(0x049E8B);
}

// State 18: the X offset +$86 and the column middle on the first frame, animation $76; at its end the state in +$4E.
uint32_t body_04_9E9D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9E9D
  BLOCK(0x9E9D, 5);
  LDA8(DP, 0x03);
  BNE(L_9ECE);
  // 04:9EA1
  BLOCK(0x9EA1, 11);
  INC8(DP, 0x03);
  JSR(0x049EA3, 0xA63C, kRoutine04A63C);
  // 04:9EA6
  BLOCK(0x9EA6, 17);
  REP(0x20);
  CLC();
  LDA16(DP, 0x86);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_9EB6);
  // 04:9EB3
  BLOCK(0x9EB3, 3);
  ORA16(IMM, 0xFF00);
L_9EB6:  // 04:9EB6
  BLOCK(0x9EB6, 38);
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  AND16(IMM, 0xFFF0);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(DP, 0x05);
  STZ16(DP, 0x79);
  SEP(0x20);
  STZ8(DP, 0x50);
  LDA8(IMM, 0x76);
  JSR_AT(0x049ECB, 0xB8F4);
L_9ECE:  // 04:9ECE
  BLOCK(0x9ECE, 5);
  LDA8(DP, 0x0F);
  BPL(L_9ED7);
  // 04:9ED2
  BLOCK(0x9ED2, 6);
  LDA8(DP, 0x4E);
  JMP_AT(0x049ED2, 0xB900);
L_9ED7:  // 04:9ED7
  BLOCK(0x9ED7, 5);
  LDA8(IMM, 0x76);
  return tail_04_A617(cpu, rf_);
}

// State 19: row-aligned, rises 8 pixels over four frames, then animation $77 to its end and state 0.
uint32_t body_04_9EDD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9EDD
  BLOCK(0x9EDD, 5);
  LDA8(DP, 0x03);
  BNE(L_9F02);
  // 04:9EE1
  BLOCK(0x9EE1, 50);
  INC8(DP, 0x03);
  REP(0x20);
  CLC();
  LDA16(DP, 0x08);
  AND16(IMM, 0xFFF0);
  ADC16(IMM, 0xFFF9);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x50);
  LDA8(IMM, 0x04);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x77);
  JSR_AT(0x049EFF, 0xB8F4);
L_9F02:  // 04:9F02
  BLOCK(0x9F02, 5);
  LDA8(DP, 0x4E);
  BEQ(L_9F0B);
  // 04:9F06
  BLOCK(0x9F06, 8);
  DEC8(DP, 0x4E);
  JMP_AT(0x049F06, 0xB867);
L_9F0B:  // 04:9F0B
  BLOCK(0x9F0B, 11);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(DP, 0x0F);
  BPL(L_9F18);
  // 04:9F13
  BLOCK(0x9F13, 6);
  STZ8(DP, 0x64);
  JMP(0x049F13, 0xA6EA, kRoutine04A6EA);
L_9F18:  // 04:9F18
  BLOCK(0x9F18, 5);
  LDA8(IMM, 0x77);
  return tail_04_A617(cpu, rf_);
}

// State 20: column-aligned, animation $78; at its end 24 pixels down and state 21 at once.
uint32_t body_04_9F1C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9F1C
  BLOCK(0x9F1C, 5);
  LDA8(DP, 0x03);
  BNE(L_9F38);
  // 04:9F20
  BLOCK(0x9F20, 38);
  INC8(DP, 0x03);
  REP(0x20);
  CLC();
  LDA16(DP, 0x05);
  AND16(IMM, 0xFFF0);
  ADC16(IMM, 0x0008);
  STA16(DP, 0x05);
  SEP(0x20);
  STZ8(DP, 0x50);
  LDA8(IMM, 0x78);
  JSR_AT(0x049F35, 0xB8F4);
L_9F38:  // 04:9F38
  BLOCK(0x9F38, 5);
  LDA8(DP, 0x0F);
  BPL(L_9F4E);
  // 04:9F3C
  BLOCK(0x9F3C, 25);
  REP(0x20);
  CLC();
  LDA16(DP, 0x08);
  ADC16(IMM, 0x0018);
  STA16(DP, 0x08);
  SEP(0x20);
  JSR_AT(0x049F48, 0xA8BA);
  // 04:9F4B
  BLOCK(0x9F4B, 3);
  JMP(0x049F4B, 0x9F51, kRoutine049F51);
L_9F4E:  // 04:9F4E
  BLOCK(0x9F4E, 5);
  LDA8(IMM, 0x78);
  return tail_04_A617(cpu, rf_);
}

// State 21: the spawn request, the vertical speed by up/down, the three terrain probes and their exits, the move and
// the animation tail.
uint32_t body_04_9F51_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9F51
  BLOCK(0x9F51, 5);
  LDA8(DP, 0x03);
  BNE(L_9F6D);
  // 04:9F55
  BLOCK(0x9F55, 25);
  INC8(DP, 0x03);
  INC8(DP, 0x64);
  STZ8(DP, 0x5E);
  STZ8(DP, 0x2B);
  STZ8(DP, 0x2C);
  JSR_AT(0x049F5F, 0xAF67);
  // 04:9F62
  BLOCK(0x9F62, 6);
  JSR_AT(0x049F62, 0xB905);
  // 04:9F65
  BLOCK(0x9F65, 13);
  LDA8(IMM, 0x29);
  CLC();
  ADC8(DP, 0x6F);
  JSR_AT(0x049F6A, 0xB8F4);
L_9F6D:  // 04:9F6D
  BLOCK(0x9F6D, 5);
  LDA8(DP, 0x59);
  BNE(L_9F75);
  // 04:9F71
  BLOCK(0x9F71, 5);
  BIT8(DP, 0x3B);
  BVC(L_9F7D);
L_9F75:  // 04:9F75
  BLOCK(0x9F75, 6);
  JSR(0x049F75, 0xA62A, kRoutine04A62A);
  // 04:9F78
  BLOCK(0x9F78, 8);
  LDA8(IMM, 0x29);
  JSR(0x049F7A, 0xA407, kRoutine04A407);
L_9F7D:  // 04:9F7D
  BLOCK(0x9F7D, 13);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_9F94);
  // 04:9F87
  BLOCK(0x9F87, 14);
  STZ8(DP, 0x29);
  LDA8(IMM, 0xEA);
  STA8(DP, 0x2A);
  JSR_AT(0x049F8D, 0xB5AD);
  // 04:9F90
  BLOCK(0x9F90, 4);
  CMP8(IMM, 0x33);
  BCS(L_9FAA);
L_9F94:  // 04:9F94
  BLOCK(0x9F94, 10);
  REP(0x10);
  LDA8(DP, 0x37);
  AND8(IMM, 0x0C);
  BEQ(L_9FA8);
  // 04:9F9C
  BLOCK(0x9F9C, 7);
  LDX16(IMM, 0xFE88);
  AND8(IMM, 0x04);
  BNE(L_9FA6);
  // 04:9FA3
  BLOCK(0x9FA3, 3);
  LDX16(IMM, 0x0178);
L_9FA6:  // 04:9FA6
  BLOCK(0x9FA6, 4);
  STX16(DP, 0x1C);
L_9FA8:  // 04:9FA8
  BLOCK(0x9FA8, 3);
  SEP(0x10);
L_9FAA:  // 04:9FAA
  BLOCK(0x9FAA, 16);
  REP(0x20);
  LDA16(ABS, 0x1FD1);
  AND16(IMM, 0x000A);
  CMP16(IMM, 0x000A);
  BNE(L_9FB9);
  // 04:9FB7
  BLOCK(0x9FB7, 7);
  ASL16(DP, 0x1C);
L_9FB9:  // 04:9FB9
  BLOCK(0x9FB9, 8);
  SEP(0x20);
  LDA8(DP, 0xB6);
  BEQ(L_9FC1);
  // 04:9FBF
  BLOCK(0x9FBF, 2);
  LDA8(IMM, 0x04);
L_9FC1:  // 04:9FC1
  BLOCK(0x9FC1, 9);
  STA8(DP, 0x2A);
  JSR_AT(0x049FC3, 0xB5AD);
  // 04:9FC6
  BLOCK(0x9FC6, 4);
  CMP8(IMM, 0x00);
  BEQ(L_9FFC);
  // 04:9FCA
  BLOCK(0x9FCA, 4);
  CMP8(IMM, 0x13);
  BNE(L_9FD7);
  // 04:9FCE
  BLOCK(0x9FCE, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x08);
  BEQ(L_9FD7);
  // 04:9FD4
  BLOCK(0x9FD4, 3);
  return tail_04_A8AC(cpu, rf_);
L_9FD7:  // 04:9FD7
  BLOCK(0x9FD7, 5);
  LDA8(DP, 0x3B);
  BMI(L_9FFC);
  // 04:9FDB
  BLOCK(0x9FDB, 11);
  LDA8(IMM, 0x10);
  STA8(DP, 0x2A);
  JSR_AT(0x049FDF, 0xB5AD);
  // 04:9FE2
  BLOCK(0x9FE2, 4);
  CMP8(IMM, 0x3B);
  BNE(L_9FEB);
  // 04:9FE6
  BLOCK(0x9FE6, 6);
  STZ8(DP, 0x64);
  JMP(0x049FE6, 0xA6EA, kRoutine04A6EA);
L_9FEB:  // 04:9FEB
  BLOCK(0x9FEB, 5);
  LDA8(DP, 0x50);
  BPL(L_9FF7);
  // 04:9FEF
  BLOCK(0x9FEF, 5);
  LDA8(DP, 0x1D);
  BNE(L_9FF4);
  // 04:9FF3
  BLOCK(0x9FF3, 6);
  RTS(0x049FF3);
L_9FF4:  // 04:9FF4
  BLOCK(0x9FF4, 6);
  JSR_AT(0x049FF4, 0xB867);
L_9FF7:  // 04:9FF7
  BLOCK(0x9FF7, 5);
  LDA8(IMM, 0x79);
  return tail_04_A617(cpu, rf_);
L_9FFC:  // 04:9FFC
  BLOCK(0x9FFC, 6);
  STZ8(DP, 0x64);
  JMP(0x049FFC, 0xA75B, kRoutine04A75B);
}
