// Translated routines of $01:D800-$01:DFFF: the collected steps of the T6 slot-1 pickup,
// the trees of handler table T6 slot 2 (a pickup counted in $1FB4) and slot 3 (a reserve
// pickup), and the tree of T6 slot 4 (the trigger of the player's vertical transfer)
// with its block writers. The interpreter enters them through the dispatch table.
#include "game/bank01_part0b.h"

#include "game/bank01_part0a.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;
// The trees of T6 slots 2 and 4 choose their state and sub-state routines by X / 2: an
// odd index inside the table runs the entry below it.
using RecompPolicyHalfIndex = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableD825[] = {&kRoutine01D82D, &kRoutine01D8C7, &kRoutine01D8FC, &kRoutine01D921};
static const RecompRoutine *const kTableD93C[] = {&kRoutine01D942, &kRoutine01D96A, &kRoutine01DA9C};
static const RecompRoutine *const kTableD983[] = {&kRoutine01D989, &kRoutine01D9E7, &kRoutine01DA46};
static const RecompRoutine *const kTableDADB[] = {&kRoutine01DAE1, &kRoutine01DB23, &kRoutine01DCAA};
static const RecompRoutine *const kTableDB33[] = {&kRoutine01DB3B, &kRoutine01DB83, &kRoutine01DBD5, &kRoutine01DC1F};
static const RecompRoutine *const kTableDC24[] = {&kRoutine01DC2A, &kRoutine01DC7F, &kRoutine01DC88};
static const RecompRoutine *const kTableDCCD[] = {&kRoutine01DCD9, &kRoutine01DD07, &kRoutine01DD84,
                                                  &kRoutine01DDCF, &kRoutine01DE1E, &kRoutine01DE6E};

// ---- Pickup of handler table T6 slot 1: collected steps ------------------------------------

// Sub-state 6: jump on the step +$03.
uint32_t body_01_D820_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D820
  BLOCK(0xD820, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x01D822, 0xD825, kTableD825);
}

// Step 0: the refill when the hit points are below the maximum; at the maximum one or two
// levels into the first present reserve counter that is not full (sounds $16, $17).
uint32_t body_01_D82D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D82D
  BLOCK(0xD82D, 12);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  CMP8(ABS, 0x1FD2);
  BNE(L_D88B);
  // 01:D837
  BLOCK(0xD837, 6);
  LDA8(ABS, 0x0A8E);
  BEQ(L_D841);
  // 01:D83C
  BLOCK(0xD83C, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D840);
L_D841:  // 01:D841
  BLOCK(0xD841, 11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  STA8(ABS, 0x0000);
  LDX8(IMM, 0x00);
L_D84A:  // 01:D84A
  BLOCK(0xD84A, 6);
  LDA8(ABSX, 0x1FB7);
  BPL(L_D879);
  // 01:D84F
  BLOCK(0xD84F, 4);
  CMP8(IMM, 0x8E);
  BCS(L_D879);
  // 01:D853
  BLOCK(0xD853, 13);
  PHA8();
  LDA8(IMM, 0x16);
  JSL_AT(0x01D856, 0x01802B);
  // 01:D85A
  BLOCK(0xD85A, 15);
  PLA8();
  INC_A8();
  STA8(ABSX, 0x1FB7);
  CMP8(IMM, 0x8E);
  BEQ(L_D883);
  // 01:D863
  BLOCK(0xD863, 6);
  LDY8(ABS, 0x0000);
  BNE(L_D87E);
  // 01:D868
  BLOCK(0xD868, 11);
  INC_A8();
  STA8(ABSX, 0x1FB7);
  CMP8(IMM, 0x8E);
  BEQ(L_D883);
  // 01:D870
  BLOCK(0xD870, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  RTS(0x01D878);
L_D879:  // 01:D879
  BLOCK(0xD879, 6);
  INX8();
  CPX8(IMM, 0x04);
  BNE(L_D84A);
L_D87E:  // 01:D87E
  BLOCK(0xD87E, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D882);
L_D883:  // 01:D883
  BLOCK(0xD883, 10);
  LDA8(IMM, 0x17);
  JSL_AT(0x01D885, 0x01802B);
  // 01:D889
  BLOCK(0xD889, 3);
  BRA(L_D87E);
L_D88B:  // 01:D88B
  BLOCK(0xD88B, 66);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F25);
  STA8(ABS, 0x1F26);
  STA8(ABS, 0x1F27);
  STA8(ABS, 0x1F28);
  STA8(ABS, 0x1F29);
  STA8(ABS, 0x1F2A);
  STA8(ABS, 0x1F2B);
  STA8(ABS, 0x09E6);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x1F4F);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  LDX8(IMM, 0x08);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_D8C0);
  // 01:D8BE
  BLOCK(0xD8BE, 2);
  LDX8(IMM, 0x02);
L_D8C0:  // 01:D8C0
  BLOCK(0xD8C0, 11);
  STX8(DP, 0x27);
  JSL_AT(0x01D8C2, 0x04D0E8);
  // 01:D8C6
  BLOCK(0xD8C6, 6);
  RTS(0x01D8C6);
}

// Step 2: one hit point every fourth frame (never above $1FD2), sound $15 each.
uint32_t body_01_D8C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D8C7
  BLOCK(0xD8C7, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D8F7);
  // 01:D8CE
  BLOCK(0xD8CE, 7);
  DEC8(DP, 0x26);
  BNE(L_D8FB);
  // 01:D8D2
  BLOCK(0xD8D2, 19);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  INC_A8();
  CMP8(ABS, 0x1FD2);
  BCC(L_D8E8);
  // 01:D8E1
  BLOCK(0xD8E1, 9);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(ABS, 0x1FD2);
L_D8E8:  // 01:D8E8
  BLOCK(0xD8E8, 16);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x09FF);
  LDA8(IMM, 0x15);
  JSL_AT(0x01D8EF, 0x01802B);
  // 01:D8F3
  BLOCK(0xD8F3, 7);
  DEC8(DP, 0x27);
  BNE(L_D8FB);
L_D8F7:  // 01:D8F7
  BLOCK(0xD8F7, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_D8FB:  // 01:D8FB
  BLOCK(0xD8FB, 6);
  RTS(0x01D8FB);
}

// Step 4: the refill flags cleared, state 4, the player released.
uint32_t body_01_D8FC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D8FC
  BLOCK(0xD8FC, 52);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F2A);
  STZ8(ABS, 0x1F2B);
  STZ8(ABS, 0x1F4F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x00);
  JSL_AT(0x01D91C, 0x04D130);
  // 01:D920
  BLOCK(0xD920, 6);
  RTS(0x01D920);
}

// Step 6: four frames later the second sound $16, then the delete of $D92E.
uint32_t body_01_D921_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D921
  BLOCK(0xD921, 7);
  DEC8(DP, 0x26);
  BNE(L_D92D);
  // 01:D925
  BLOCK(0xD925, 10);
  LDA8(IMM, 0x16);
  JSL_AT(0x01D927, 0x01802B);
  // 01:D92B
  BLOCK(0xD92B, 3);
  BRA_TAIL(0x01D92B, 0xD92E, kRoutine01D92E);
L_D92D:  // 01:D92D
  BLOCK(0xD92D, 6);
  RTS(0x01D92D);
}

// State 4 of slot 1: the delete routine.
uint32_t body_01_D92E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D92E
  BLOCK(0xD92E, 8);
  JSL_AT(0x01D92E, 0x02D928);
  // 01:D932
  BLOCK(0xD932, 6);
  RTS(0x01D932);
}

// ---- Pickup of handler table T6 slot 2 --------------------------------------------------------

// Root: the state routine, then the collision-set selector.
uint32_t body_01_D933_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D933
  BLOCK(0xD933, 11);
  LDX8(DP, 0x01);
  RECOMP_AFTER_CALL(recomp_jsr_table<RecompPolicyHalfIndex>(cpu, 0x01D935, 0xD93C, kTableD93C));
  // 01:D938
  BLOCK(0xD938, 6);
  JSR(0x01D938, 0xDABD, kRoutine01DABD);
  // 01:D93B
  BLOCK(0xD93B, 6);
  RTL(0x01D93B);
}

// State 0: attribute from the player's (palette bit 1), life $FF, animation $11 stream 0.
uint32_t body_01_D942_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D942
  BLOCK(0xD942, 41);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  STZ8(DP, 0x28);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x26);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x02);
  STA8(DP, 0x11);
  STA8(DP, 0x2F);
  JSL_AT(0x01D95B, 0x02D636);
  // 01:D95F
  BLOCK(0xD95F, 15);
  LDA8(IMM, 0x11);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01D965, 0x04B967);
  // 01:D969
  BLOCK(0xD969, 6);
  RTS(0x01D969);
}

// State 2: outside the wide window, state 4 (placed pickups: deleted with the link);
// else the sub-state routine.
uint32_t body_01_D96A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D96A
  BLOCK(0xD96A, 8);
  JSL_AT(0x01D96A, 0x02D58A);
  // 01:D96E
  BLOCK(0xD96E, 2);
  BCC(L_D97E);
  // 01:D970
  BLOCK(0xD970, 5);
  LDA8(DP, 0x0B);
  BPL(L_D979);
  // 01:D974
  BLOCK(0xD974, 8);
  JSL_AT(0x01D974, 0x02D917);
  // 01:D978
  BLOCK(0xD978, 6);
  RTS(0x01D978);
L_D979:  // 01:D979
  BLOCK(0xD979, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D97D);
L_D97E:  // 01:D97E
  BLOCK(0xD97E, 9);
  LDX8(DP, 0x02);
  return recomp_jmp_table<RecompPolicyHalfIndex>(cpu, rf_, 0x01D980, 0xD983, kTableD983);
}

// The code at $DAA1: the item counter $1FB4 raised toward 9 (sound $1A), state 4.
static uint32_t tail_01_DAA1(CpuState *cpu, const RecompFrame &rf_) {
  // 01:DAA1
  BLOCK(0xDAA1, 8);
  LDA8(IMM, 0x09);
  CMP8(ABS, 0x1FB4);
  BEQ(L_DAB8);
  // 01:DAA8
  BLOCK(0xDAA8, 2);
  BCS(L_DAAF);
  // 01:DAAA
  BLOCK(0xDAAA, 7);
  STA8(ABS, 0x1FB4);
  BRA(L_DAB8);
L_DAAF:  // 01:DAAF
  BLOCK(0xDAAF, 10);
  LDA8(IMM, 0x1A);
  JSL_AT(0x01DAB1, 0x01802B);
  // 01:DAB5
  BLOCK(0xDAB5, 6);
  INC8(ABS, 0x1FB4);
L_DAB8:  // 01:DAB8
  BLOCK(0xDAB8, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01DABC);
}

// Rise: the hop set up in its first frame; then up until the ceiling or the turn.
uint32_t body_01_D989_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D989
  BLOCK(0xD989, 5);
  LDX8(DP, 0x03);
  BNE(L_D9A7);
  // 01:D98D
  BLOCK(0xD98D, 24);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x02F5);
  STA16(DP, 0x1C);
  LDY8(DP, 0x0B);
  BPL(L_D99E);
  // 01:D99C
  BLOCK(0xD99C, 4);
  STZ16(DP, 0x1C);
L_D99E:  // 01:D99E
  BLOCK(0xD99E, 17);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTS(0x01D9A6);
L_D9A7:  // 01:D9A7
  BLOCK(0xD9A7, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_D9B9);
  // 01:D9AD
  BLOCK(0xD9AD, 8);
  JSL_AT(0x01D9AD, 0x02D6F8);
  // 01:D9B1
  BLOCK(0xD9B1, 8);
  JSL_AT(0x01D9B1, 0x02D636);
  // 01:D9B5
  BLOCK(0xD9B5, 5);
  LDA8(DP, 0x1D);
  BPL(L_D9C2);
L_D9B9:  // 01:D9B9
  BLOCK(0xD9B9, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01D9C1);
L_D9C2:  // 01:D9C2
  BLOCK(0xD9C2, 8);
  JSL(0x01D9C2, 0x01D614, kRoutine01D614);
  // 01:D9C6
  BLOCK(0xD9C6, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D9E2);
  // 01:D9CD
  BLOCK(0xD9CD, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_D9E2);
  // 01:D9D2
  BLOCK(0xD9D2, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01D9D7, 0x04CC5C);
  // 01:D9DB
  BLOCK(0xD9DB, 5);
  SEP(0x10);
  BCC(L_D9E2);
  // 01:D9DF
  BLOCK(0xD9DF, 3);
  return tail_01_DAA1(cpu, rf_);
L_D9E2:  // 01:D9E2
  BLOCK(0xD9E2, 8);
  JSL_AT(0x01D9E2, 0x04B94A);
  // 01:D9E6
  BLOCK(0xD9E6, 6);
  RTS(0x01D9E6);
}

// Fall: landing on a floor contact (life $F0 at the first landing); the downward speed
// limited to 5 pixels; the on-screen test skipped on even frames in the last 60.
uint32_t body_01_D9E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D9E7
  BLOCK(0xD9E7, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_D9FD);
  // 01:D9ED
  BLOCK(0xD9ED, 13);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(DP, 0x26);
  BPL(L_D9FB);
  // 01:D9F7
  BLOCK(0xD9F7, 5);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x26);
L_D9FB:  // 01:D9FB
  BLOCK(0xD9FB, 3);
  STZ8(DP, 0x27);
L_D9FD:  // 01:D9FD
  BLOCK(0xD9FD, 8);
  JSL_AT(0x01D9FD, 0x02D6F8);
  // 01:DA01
  BLOCK(0xDA01, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_DA0F);
  // 01:DA0A
  BLOCK(0xDA0A, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_DA0F:  // 01:DA0F
  BLOCK(0xDA0F, 10);
  SEP(0x20);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_DA1D);
  // 01:DA17
  BLOCK(0xDA17, 8);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCC(L_DA21);
L_DA1D:  // 01:DA1D
  BLOCK(0xDA1D, 8);
  JSL_AT(0x01DA1D, 0x02D636);
L_DA21:  // 01:DA21
  BLOCK(0xDA21, 8);
  JSL(0x01DA21, 0x01D614, kRoutine01D614);
  // 01:DA25
  BLOCK(0xDA25, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_DA41);
  // 01:DA2A
  BLOCK(0xDA2A, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_DA41);
  // 01:DA31
  BLOCK(0xDA31, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01DA36, 0x04CC5C);
  // 01:DA3A
  BLOCK(0xDA3A, 5);
  SEP(0x10);
  BCC(L_DA41);
  // 01:DA3E
  BLOCK(0xDA3E, 3);
  return tail_01_DAA1(cpu, rf_);
L_DA41:  // 01:DA41
  BLOCK(0xDA41, 8);
  JSL_AT(0x01DA41, 0x04B94A);
  // 01:DA45
  BLOCK(0xDA45, 6);
  RTS(0x01DA45);
}

// Rest: back to the fall without a floor; the life timer and blink counter run unless
// the pickup is fixed or placed; state 4 when the life is over.
uint32_t body_01_DA46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DA46
  BLOCK(0xDA46, 8);
  JSL(0x01DA46, 0x01D614, kRoutine01D614);
  // 01:DA4A
  BLOCK(0xDA4A, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_DA59);
  // 01:DA50
  BLOCK(0xDA50, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01DA58);
L_DA59:  // 01:DA59
  BLOCK(0xDA59, 5);
  LDA8(DP, 0x28);
  BNE(L_DA78);
  // 01:DA5D
  BLOCK(0xDA5D, 5);
  LDA8(DP, 0x0B);
  BMI(L_DA78);
  // 01:DA61
  BLOCK(0xDA61, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_DA69);
  // 01:DA67
  BLOCK(0xDA67, 5);
  DEC8(DP, 0x27);
L_DA69:  // 01:DA69
  BLOCK(0xDA69, 7);
  DEC8(DP, 0x26);
  BNE(L_DA72);
  // 01:DA6D
  BLOCK(0xDA6D, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01DA71);
L_DA72:  // 01:DA72
  BLOCK(0xDA72, 7);
  LDA8(DP, 0x27);
  BIT8(IMM, 0x01);
  BNE(L_DA7C);
L_DA78:  // 01:DA78
  BLOCK(0xDA78, 8);
  JSL_AT(0x01DA78, 0x02D636);
L_DA7C:  // 01:DA7C
  BLOCK(0xDA7C, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_DA97);
  // 01:DA81
  BLOCK(0xDA81, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_DA97);
  // 01:DA88
  BLOCK(0xDA88, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01DA8D, 0x04CC5C);
  // 01:DA91
  BLOCK(0xDA91, 5);
  SEP(0x10);
  BCC(L_DA97);
  // 01:DA95
  BLOCK(0xDA95, 3);
  return tail_01_DAA1(cpu, rf_);
L_DA97:  // 01:DA97
  BLOCK(0xDA97, 8);
  JSL_AT(0x01DA97, 0x04B94A);
  // 01:DA9B
  BLOCK(0xDA9B, 6);
  RTS(0x01DA9B);
}

// State 4: the delete routine.
uint32_t body_01_DA9C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DA9C
  BLOCK(0xDA9C, 8);
  JSL_AT(0x01DA9C, 0x02D928);
  // 01:DAA0
  BLOCK(0xDAA0, 6);
  RTS(0x01DAA0);
}

// Collision-set selector: $D4DF when fixed, else $D501.
uint32_t body_01_DABD_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DABD
  BLOCK(0xDABD, 8);
  REP(0x10);
  LDA8(DP, 0x28);
  BEQ(L_DACA);
  // 01:DAC3
  BLOCK(0xDAC3, 10);
  LDX16(IMM, 0xD4DF);
  STX16(DP, 0x20);
  BRA(L_DACF);
L_DACA:  // 01:DACA
  BLOCK(0xDACA, 7);
  LDX16(IMM, 0xD501);
  STX16(DP, 0x20);
L_DACF:  // 01:DACF
  BLOCK(0xDACF, 9);
  SEP(0x10);
  RTS(0x01DAD1);
}

// ---- Pickup of handler table T6 slot 3 --------------------------------------------------------

// Root: the state routine, then the collision-set selector.
uint32_t body_01_DAD2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DAD2
  BLOCK(0xDAD2, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01DAD4, 0xDADB, kTableDADB);
  // 01:DAD7
  BLOCK(0xDAD7, 6);
  JSR(0x01DAD7, 0xDCB2, kRoutine01DCB2);
  // 01:DADA
  BLOCK(0xDADA, 6);
  RTL(0x01DADA);
}

// State 0: deleted at once when already collected ($1FD1 & +$0B); else the attributes
// from the tables at $7F:828C/$7F:838C and the player's, animation $96 stream 0.
uint32_t body_01_DAE1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DAE1
  BLOCK(0xDAE1, 9);
  LDA8(ABS, 0x1FD1);
  AND8(DP, 0x0B);
  BEQ(L_DAED);
  // 01:DAE8
  BLOCK(0xDAE8, 8);
  JSL_AT(0x01DAE8, 0x02D928);
  // 01:DAEC
  BLOCK(0xDAEC, 6);
  RTS(0x01DAEC);
L_DAED:  // 01:DAED
  BLOCK(0xDAED, 61);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  STZ8(DP, 0x28);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x26);
  STA8(DP, 0x2F);
  LDA8(LONG, 0x7F828C);
  STA8(DP, 0x18);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  LDA8(LONG, 0x7F838C);
  AND8(IMM, 0x01);
  TSB8(DP, 0x11);
  JSL_AT(0x01DB14, 0x02D636);
  // 01:DB18
  BLOCK(0xDB18, 15);
  LDA8(IMM, 0x96);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01DB1E, 0x04B967);
  // 01:DB22
  BLOCK(0xDB22, 6);
  RTS(0x01DB22);
}

// State 2: outside the wide window, deleted with the link; else the sub-state routine.
uint32_t body_01_DB23_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DB23
  BLOCK(0xDB23, 8);
  JSL_AT(0x01DB23, 0x02D58A);
  // 01:DB27
  BLOCK(0xDB27, 2);
  BCC(L_DB2E);
  // 01:DB29
  BLOCK(0xDB29, 8);
  JSL_AT(0x01DB29, 0x02D917);
  // 01:DB2D
  BLOCK(0xDB2D, 6);
  RTS(0x01DB2D);
L_DB2E:  // 01:DB2E
  BLOCK(0xDB2E, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01DB30, 0xDB33, kTableDB33);
}

// Start: the first frame stops the pickup; then up until the ceiling or the turn.
uint32_t body_01_DB3B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DB3B
  BLOCK(0xDB3B, 5);
  LDX8(DP, 0x03);
  BNE(L_DB50);
  // 01:DB3F
  BLOCK(0xDB3F, 33);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTS(0x01DB4F);
L_DB50:  // 01:DB50
  BLOCK(0xDB50, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_DB62);
  // 01:DB56
  BLOCK(0xDB56, 8);
  JSL_AT(0x01DB56, 0x02D6F8);
  // 01:DB5A
  BLOCK(0xDB5A, 8);
  JSL_AT(0x01DB5A, 0x02D636);
  // 01:DB5E
  BLOCK(0xDB5E, 5);
  LDA8(DP, 0x1D);
  BPL(L_DB6B);
L_DB62:  // 01:DB62
  BLOCK(0xDB62, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01DB6A);
L_DB6B:  // 01:DB6B
  BLOCK(0xDB6B, 8);
  JSL(0x01DB6B, 0x01D614, kRoutine01D614);
  // 01:DB6F
  BLOCK(0xDB6F, 8);
  JSL(0x01DB6F, 0x01D699, kRoutine01D699);
  // 01:DB73
  BLOCK(0xDB73, 2);
  BEQ(L_DB7E);
  // 01:DB75
  BLOCK(0xDB75, 12);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
L_DB7E:  // 01:DB7E
  BLOCK(0xDB7E, 8);
  JSL_AT(0x01DB7E, 0x04B94A);
  // 01:DB82
  BLOCK(0xDB82, 6);
  RTS(0x01DB82);
}

// Fall: landing on a floor contact (life $F0 at the first landing); the downward speed
// limited to 5 pixels; the on-screen test skipped on even frames in the last 60.
uint32_t body_01_DB83_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DB83
  BLOCK(0xDB83, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_DB99);
  // 01:DB89
  BLOCK(0xDB89, 13);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(DP, 0x26);
  BPL(L_DB97);
  // 01:DB93
  BLOCK(0xDB93, 5);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x26);
L_DB97:  // 01:DB97
  BLOCK(0xDB97, 3);
  STZ8(DP, 0x27);
L_DB99:  // 01:DB99
  BLOCK(0xDB99, 8);
  JSL_AT(0x01DB99, 0x02D6F8);
  // 01:DB9D
  BLOCK(0xDB9D, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_DBAB);
  // 01:DBA6
  BLOCK(0xDBA6, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_DBAB:  // 01:DBAB
  BLOCK(0xDBAB, 10);
  SEP(0x20);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_DBB9);
  // 01:DBB3
  BLOCK(0xDBB3, 8);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCC(L_DBBD);
L_DBB9:  // 01:DBB9
  BLOCK(0xDBB9, 8);
  JSL_AT(0x01DBB9, 0x02D636);
L_DBBD:  // 01:DBBD
  BLOCK(0xDBBD, 8);
  JSL(0x01DBBD, 0x01D614, kRoutine01D614);
  // 01:DBC1
  BLOCK(0xDBC1, 8);
  JSL(0x01DBC1, 0x01D699, kRoutine01D699);
  // 01:DBC5
  BLOCK(0xDBC5, 2);
  BEQ(L_DBD0);
  // 01:DBC7
  BLOCK(0xDBC7, 12);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
L_DBD0:  // 01:DBD0
  BLOCK(0xDBD0, 8);
  JSL_AT(0x01DBD0, 0x04B94A);
  // 01:DBD4
  BLOCK(0xDBD4, 6);
  RTS(0x01DBD4);
}

// Rest: back to the fall without a floor; the life timer and blink counter run unless
// the pickup is fixed or +$0B is non-zero; state 4 when the life is over.
uint32_t body_01_DBD5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DBD5
  BLOCK(0xDBD5, 8);
  JSL(0x01DBD5, 0x01D614, kRoutine01D614);
  // 01:DBD9
  BLOCK(0xDBD9, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_DBE8);
  // 01:DBDF
  BLOCK(0xDBDF, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01DBE7);
L_DBE8:  // 01:DBE8
  BLOCK(0xDBE8, 5);
  LDA8(DP, 0x28);
  BNE(L_DC07);
  // 01:DBEC
  BLOCK(0xDBEC, 5);
  LDA8(DP, 0x0B);
  BNE(L_DC07);
  // 01:DBF0
  BLOCK(0xDBF0, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_DBF8);
  // 01:DBF6
  BLOCK(0xDBF6, 5);
  DEC8(DP, 0x27);
L_DBF8:  // 01:DBF8
  BLOCK(0xDBF8, 7);
  DEC8(DP, 0x26);
  BNE(L_DC01);
  // 01:DBFC
  BLOCK(0xDBFC, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01DC00);
L_DC01:  // 01:DC01
  BLOCK(0xDC01, 7);
  LDA8(DP, 0x27);
  BIT8(IMM, 0x01);
  BNE(L_DC0B);
L_DC07:  // 01:DC07
  BLOCK(0xDC07, 8);
  JSL_AT(0x01DC07, 0x02D636);
L_DC0B:  // 01:DC0B
  BLOCK(0xDC0B, 8);
  JSL(0x01DC0B, 0x01D699, kRoutine01D699);
  // 01:DC0F
  BLOCK(0xDC0F, 2);
  BEQ(L_DC1A);
  // 01:DC11
  BLOCK(0xDC11, 12);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
L_DC1A:  // 01:DC1A
  BLOCK(0xDC1A, 8);
  JSL_AT(0x01DC1A, 0x04B94A);
  // 01:DC1E
  BLOCK(0xDC1E, 6);
  RTS(0x01DC1E);
}

// Sub-state 6: jump on the step +$03.
uint32_t body_01_DC1F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DC1F
  BLOCK(0xDC1F, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x01DC21, 0xDC24, kTableDC24);
}

// Step 0: the first absent reserve counter made present ($80) and the pickup's bits
// set in $1FD1, the player held, $50 frames of wait, sound $19; or state 4.
uint32_t body_01_DC2A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DC2A
  BLOCK(0xDC2A, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_DC49);
  // 01:DC31
  BLOCK(0xDC31, 2);
  LDX8(IMM, 0x00);
L_DC33:  // 01:DC33
  BLOCK(0xDC33, 6);
  LDA8(ABSX, 0x1FB7);
  BMI(L_DC44);
  // 01:DC38
  BLOCK(0xDC38, 19);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x1FB7);
  LDA8(DP, 0x0B);
  TSB8(ABS, 0x1FD1);
  BRA(L_DC4E);
L_DC44:  // 01:DC44
  BLOCK(0xDC44, 6);
  INX8();
  CPX8(IMM, 0x04);
  BNE(L_DC33);
L_DC49:  // 01:DC49
  BLOCK(0xDC49, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01DC4D);
L_DC4E:  // 01:DC4E
  BLOCK(0xDC4E, 54);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F25);
  STA8(ABS, 0x1F26);
  STA8(ABS, 0x1F27);
  STA8(ABS, 0x1F28);
  STA8(ABS, 0x1F29);
  STA8(ABS, 0x1F2A);
  STA8(ABS, 0x1F2B);
  STA8(ABS, 0x09E6);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  JSL_AT(0x01DC70, 0x04D0E8);
  // 01:DC74
  BLOCK(0xDC74, 15);
  LDA8(IMM, 0x50);
  STA8(DP, 0x27);
  LDA8(IMM, 0x19);
  JSL_AT(0x01DC7A, 0x01802B);
  // 01:DC7E
  BLOCK(0xDC7E, 6);
  RTS(0x01DC7E);
}

// Step 2: the wait counted down.
uint32_t body_01_DC7F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DC7F
  BLOCK(0xDC7F, 7);
  DEC8(DP, 0x27);
  BNE(L_DC87);
  // 01:DC83
  BLOCK(0xDC83, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_DC87:  // 01:DC87
  BLOCK(0xDC87, 6);
  RTS(0x01DC87);
}

// Step 4: the flags cleared, state 4, the player released.
uint32_t body_01_DC88_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DC88
  BLOCK(0xDC88, 48);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F2A);
  STZ8(ABS, 0x1F2B);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x00);
  JSL_AT(0x01DCA5, 0x04D130);
  // 01:DCA9
  BLOCK(0xDCA9, 6);
  RTS(0x01DCA9);
}

// State 4: $1F4F cleared and the delete routine.
uint32_t body_01_DCAA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DCAA
  BLOCK(0xDCAA, 12);
  STZ8(ABS, 0x1F4F);
  JSL_AT(0x01DCAD, 0x02D928);
  // 01:DCB1
  BLOCK(0xDCB1, 6);
  RTS(0x01DCB1);
}

// Collision-set selector: $D4DF when fixed, else $D50B.
uint32_t body_01_DCB2_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DCB2
  BLOCK(0xDCB2, 8);
  REP(0x10);
  LDA8(DP, 0x28);
  BEQ(L_DCBF);
  // 01:DCB8
  BLOCK(0xDCB8, 10);
  LDX16(IMM, 0xD4DF);
  STX16(DP, 0x20);
  BRA(L_DCC4);
L_DCBF:  // 01:DCBF
  BLOCK(0xDCBF, 7);
  LDX16(IMM, 0xD50B);
  STX16(DP, 0x20);
L_DCC4:  // 01:DCC4
  BLOCK(0xDCC4, 9);
  SEP(0x10);
  RTS(0x01DCC6);
}

// ---- Trigger of handler table T6 slot 4 ---------------------------------------------------------

// Root: the state routine.
uint32_t body_01_DCC7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DCC7
  BLOCK(0xDCC7, 11);
  LDX8(DP, 0x01);
  RECOMP_AFTER_CALL(recomp_jsr_table<RecompPolicyHalfIndex>(cpu, 0x01DCC9, 0xDCCD, kTableDCCD));
  // 01:DCCC
  BLOCK(0xDCCC, 6);
  RTL(0x01DCCC);
}

// State 0: attributes from $7F:8238/$7F:8338, home Y kept in +$1A, collision set $D515,
// animation $1B stream 2.
uint32_t body_01_DCD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DCD9
  BLOCK(0xDCD9, 64);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(LONG, 0x7F8238);
  STA8(DP, 0x18);
  LDA8(LONG, 0x7F8338);
  ORA8(IMM, 0x20);
  STA8(DP, 0x11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  REP(0x20);
  LDA16(DP, 0x08);
  STA16(DP, 0x1A);
  LDA16(IMM, 0xD515);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x1B);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  JSL_AT(0x01DD02, 0x04B967);
  // 01:DD06
  BLOCK(0xDD06, 6);
  RTS(0x01DD06);
}

// State 2: on overlap with the player the transfer starts: the player held, the object
// lists cleared, the record kept, the block pattern (not in stage $0D), three sounds.
uint32_t body_01_DD07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DD07
  BLOCK(0xDD07, 6);
  LDA8(ABS, 0x0A08);
  BEQ(L_DD11);
  // 01:DD0C
  BLOCK(0xDD0C, 6);
  LDA8(ABS, 0x0A43);
  BEQ(L_DD1E);
L_DD11:  // 01:DD11
  BLOCK(0xDD11, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01DD16, 0x04CC5C);
  // 01:DD1A
  BLOCK(0xDD1A, 5);
  SEP(0x10);
  BCS(L_DD1F);
L_DD1E:  // 01:DD1E
  BLOCK(0xDD1E, 6);
  RTS(0x01DD1E);
L_DD1F:  // 01:DD1F
  BLOCK(0xDD1F, 8);
  JSL_AT(0x01DD1F, 0x04D0E8);
  // 01:DD23
  BLOCK(0xDD23, 23);
  REP(0x20);
  LDA16(ABS, 0x09F4);
  STA16(DP, 0x1C);
  REP(0x10);
  JSL_AT(0x01DD2C, 0x04B6D0);
  // 01:DD30
  BLOCK(0xDD30, 43);
  SEP(0x30);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x09E6);
  STA8(ABS, 0x1F25);
  STA8(ABS, 0x1F26);
  STA8(ABS, 0x1F27);
  STA8(ABS, 0x1F28);
  STA8(ABS, 0x1F29);
  STA8(ABS, 0x1F2A);
  JSL_AT(0x01DD49, 0x04D394);
  // 01:DD4D
  BLOCK(0xDD4D, 8);
  JSL_AT(0x01DD4D, 0x04D4A3);
  // 01:DD51
  BLOCK(0xDD51, 8);
  JSL_AT(0x01DD51, 0x04D487);
  // 01:DD55
  BLOCK(0xDD55, 8);
  JSL_AT(0x01DD55, 0x04D4C9);
  // 01:DD59
  BLOCK(0xDD59, 18);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x00);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0D);
  BEQ(L_DD6F);
  // 01:DD68
  BLOCK(0xDD68, 6);
  JSR(0x01DD68, 0xDF1E, kRoutine01DF1E);
  // 01:DD6B
  BLOCK(0xDD6B, 8);
  JSL_AT(0x01DD6B, 0x02D636);
L_DD6F:  // 01:DD6F
  BLOCK(0xDD6F, 12);
  LDY8(IMM, 0x01);
  LDA8(IMM, 0xF6);
  JSL_AT(0x01DD73, 0x00856D);
  // 01:DD77
  BLOCK(0xDD77, 10);
  LDA8(IMM, 0xF1);
  JSL_AT(0x01DD79, 0x00856D);
  // 01:DD7D
  BLOCK(0xDD7D, 10);
  LDA8(IMM, 0x36);
  JSL_AT(0x01DD7F, 0x01802B);
  // 01:DD83
  BLOCK(0xDD83, 6);
  RTS(0x01DD83);
}

// State 4: until the stream's last frame, the animation; then the block pattern again,
// the player's speed and the camera targets (stage $0D: at once, rising to $0A00).
uint32_t body_01_DD84_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DD84
  BLOCK(0xDD84, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0D);
  BEQ(L_DDB7);
  // 01:DD8B
  BLOCK(0xDD8B, 8);
  JSL_AT(0x01DD8B, 0x04B94A);
  // 01:DD8F
  BLOCK(0xDD8F, 5);
  LDA8(DP, 0x0F);
  BMI(L_DD98);
  // 01:DD93
  BLOCK(0xDD93, 8);
  JSL_AT(0x01DD93, 0x02D636);
  // 01:DD97
  BLOCK(0xDD97, 6);
  RTS(0x01DD97);
L_DD98:  // 01:DD98
  BLOCK(0xDD98, 6);
  JSR(0x01DD98, 0xDF1E, kRoutine01DF1E);
  // 01:DD9B
  BLOCK(0xDD9B, 41);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0xFF40);
  STA16(ABS, 0x09F4);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABS, 0x1E78);
  STA16(ABS, 0x1E7E);
  SEP(0x20);
  BRA(L_DDCE);
L_DDB7:  // 01:DDB7
  BLOCK(0xDDB7, 32);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0x00C0);
  STA16(ABS, 0x09F4);
  LDA16(IMM, 0x0A00);
  STA16(ABS, 0x1E78);
  STA16(ABS, 0x1E7E);
  SEP(0x20);
L_DDCE:  // 01:DDCE
  BLOCK(0xDDCE, 6);
  RTS(0x01DDCE);
}

// State 6: the player moved vertically until the camera's Y reaches its target; then
// animation 3, the object at its home Y (+$10 outside stage $0D) and sound $37 or $36.
uint32_t body_01_DDCF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DDCF
  BLOCK(0xDDCF, 22);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x01DDD4, 0x02D812);
  // 01:DDD8
  BLOCK(0xDDD8, 23);
  PLD();
  REP(0x20);
  LDA16(ABS, 0x1E60);
  CMP16(ABS, 0x1E78);
  SEP(0x20);
  BNE(L_DE16);
  // 01:DDE5
  BLOCK(0xDDE5, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x01DDE7, 0x04B967);
  // 01:DDEB
  BLOCK(0xDDEB, 21);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x000D);
  BEQ(L_DE06);
  // 01:DDFC
  BLOCK(0xDDFC, 16);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DP, 0x08);
  BRA(L_DE0A);
L_DE06:  // 01:DE06
  BLOCK(0xDE06, 8);
  LDA16(DP, 0x1A);
  STA16(DP, 0x08);
L_DE0A:  // 01:DE0A
  BLOCK(0xDE0A, 8);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BPL(L_DE17);
  // 01:DE10
  BLOCK(0xDE10, 10);
  LDA8(IMM, 0x37);
  JSL_AT(0x01DE12, 0x01802B);
L_DE16:  // 01:DE16
  BLOCK(0xDE16, 6);
  RTS(0x01DE16);
L_DE17:  // 01:DE17
  BLOCK(0xDE17, 10);
  LDA8(IMM, 0x36);
  JSL_AT(0x01DE19, 0x01802B);
  // 01:DE1D
  BLOCK(0xDE1D, 6);
  RTS(0x01DE1D);
}

// State 8: until the stream's last frame, the animation; then the final blocks, the
// player released, the flags cleared, the player's speed back; deleted (stage $0D: $0A).
uint32_t body_01_DE1E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DE1E
  BLOCK(0xDE1E, 8);
  JSL_AT(0x01DE1E, 0x04B94A);
  // 01:DE22
  BLOCK(0xDE22, 5);
  LDA8(DP, 0x0F);
  BMI(L_DE2B);
  // 01:DE26
  BLOCK(0xDE26, 8);
  JSL_AT(0x01DE26, 0x02D636);
  // 01:DE2A
  BLOCK(0xDE2A, 6);
  RTS(0x01DE2A);
L_DE2B:  // 01:DE2B
  BLOCK(0xDE2B, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0D);
  BEQ(L_DE37);
  // 01:DE32
  BLOCK(0xDE32, 6);
  JSR(0x01DE32, 0xDE7F, kRoutine01DE7F);
  // 01:DE35
  BLOCK(0xDE35, 3);
  BRA(L_DE3A);
L_DE37:  // 01:DE37
  BLOCK(0xDE37, 6);
  JSR(0x01DE37, 0xDFD5, kRoutine01DFD5);
L_DE3A:  // 01:DE3A
  BLOCK(0xDE3A, 8);
  JSL_AT(0x01DE3A, 0x04D130);
  // 01:DE3E
  BLOCK(0xDE3E, 8);
  JSL_AT(0x01DE3E, 0x04D1CA);
  // 01:DE42
  BLOCK(0xDE42, 47);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F2A);
  REP(0x20);
  LDA16(DP, 0x1C);
  STA16(ABS, 0x09F4);
  SEP(0x20);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0D);
  BEQ(L_DE69);
  // 01:DE64
  BLOCK(0xDE64, 8);
  JSL_AT(0x01DE64, 0x02D928);
  // 01:DE68
  BLOCK(0xDE68, 6);
  RTS(0x01DE68);
L_DE69:  // 01:DE69
  BLOCK(0xDE69, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTS(0x01DE6D);
}

// State $0A: once the player's terrain result has bit 2, the player released and the
// record deleted.
uint32_t body_01_DE6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DE6E
  BLOCK(0xDE6E, 8);
  LDA8(ABS, 0x0A03);
  BIT8(IMM, 0x04);
  BNE(L_DE76);
  // 01:DE75
  BLOCK(0xDE75, 6);
  RTS(0x01DE75);
L_DE76:  // 01:DE76
  BLOCK(0xDE76, 8);
  JSL_AT(0x01DE76, 0x04D1EF);
  // 01:DE7A
  BLOCK(0xDE7A, 8);
  JSL_AT(0x01DE7A, 0x02D928);
  // 01:DE7E
  BLOCK(0xDE7E, 6);
  RTS(0x01DE7E);
}

// ---- Block writers of the slot-4 trigger ---------------------------------------------------

// Three columns of two cells around the object, the words of row $1FAE of the table at
// $D519 (left, middle, right), each cell into the terrain map and the tile buffer.
uint32_t body_01_DE7F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DE7F
  BLOCK(0xDE7F, 74);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(DP, 0x27);
  ASL_A16();
  ADC16(DP, 0x27);
  CLC();
  ADC16(IMM, 0xD519);
  STA16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DEA6, 0x04BEC0);
  // 01:DEAA
  BLOCK(0xDEAA, 8);
  JSL_AT(0x01DEAA, 0x00BB6C);
  // 01:DEAE
  BLOCK(0xDEAE, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DEB7, 0x04BEC0);
  // 01:DEBB
  BLOCK(0xDEBB, 8);
  JSL_AT(0x01DEBB, 0x00BB6C);
  // 01:DEBF
  BLOCK(0xDEBF, 51);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0002);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01DED2, 0x04BEC0);
  // 01:DED6
  BLOCK(0xDED6, 8);
  JSL_AT(0x01DED6, 0x00BB6C);
  // 01:DEDA
  BLOCK(0xDEDA, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DEE3, 0x04BEC0);
  // 01:DEE7
  BLOCK(0xDEE7, 8);
  JSL_AT(0x01DEE7, 0x00BB6C);
  // 01:DEEB
  BLOCK(0xDEEB, 56);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0002);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01DF02, 0x04BEC0);
  // 01:DF06
  BLOCK(0xDF06, 8);
  JSL_AT(0x01DF06, 0x00BB6C);
  // 01:DF0A
  BLOCK(0xDF0A, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DF13, 0x04BEC0);
  // 01:DF17
  BLOCK(0xDF17, 8);
  JSL_AT(0x01DF17, 0x00BB6C);
  // 01:DF1B
  BLOCK(0xDF1B, 9);
  SEP(0x20);
  RTS(0x01DF1D);
}

// Two rows of three cells around the object, the six words of row +$0B & $3F of the
// table at $D573, each cell into the terrain map and the tile buffer.
uint32_t body_01_DF1E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DF1E
  BLOCK(0xDF1E, 77);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x003F);
  ASL_A16();
  ASL_A16();
  STA16(ABS, 0x0000);
  ASL_A16();
  ADC16(ABS, 0x0000);
  CLC();
  ADC16(IMM, 0xD573);
  STA16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DF47, 0x04BEC0);
  // 01:DF4B
  BLOCK(0xDF4B, 8);
  JSL_AT(0x01DF4B, 0x00BB6C);
  // 01:DF4F
  BLOCK(0xDF4F, 42);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  JSL_AT(0x01DF5D, 0x04BEC0);
  // 01:DF61
  BLOCK(0xDF61, 8);
  JSL_AT(0x01DF61, 0x00BB6C);
  // 01:DF65
  BLOCK(0xDF65, 47);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  JSL_AT(0x01DF77, 0x04BEC0);
  // 01:DF7B
  BLOCK(0xDF7B, 8);
  JSL_AT(0x01DF7B, 0x00BB6C);
  // 01:DF7F
  BLOCK(0xDF7F, 61);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DF9A, 0x04BEC0);
  // 01:DF9E
  BLOCK(0xDF9E, 8);
  JSL_AT(0x01DF9E, 0x00BB6C);
  // 01:DFA2
  BLOCK(0xDFA2, 42);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  JSL_AT(0x01DFB0, 0x04BEC0);
  // 01:DFB4
  BLOCK(0xDFB4, 8);
  JSL_AT(0x01DFB4, 0x00BB6C);
  // 01:DFB8
  BLOCK(0xDFB8, 47);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  JSL_AT(0x01DFCA, 0x04BEC0);
  // 01:DFCE
  BLOCK(0xDFCE, 8);
  JSL_AT(0x01DFCE, 0x00BB6C);
  // 01:DFD2
  BLOCK(0xDFD2, 9);
  SEP(0x20);
  RTS(0x01DFD4);
}

// One row of three cells around the object, the words of row $1FAE of the table at
// $D519, each cell into the terrain map and the tile buffer.
uint32_t body_01_DFD5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:DFD5
  BLOCK(0xDFD5, 74);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(DP, 0x27);
  ASL_A16();
  ADC16(DP, 0x27);
  CLC();
  ADC16(IMM, 0xD519);
  STA16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0002);
  JSL_AT(0x01DFFC, 0x04BEC0);
  // 01:E000
  BLOCK(0xE000, 8);
  JSL_AT(0x01E000, 0x00BB6C);
  // 01:E004
  BLOCK(0xE004, 42);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01E012, 0x04BEC0);
  // 01:E016
  BLOCK(0xE016, 8);
  JSL_AT(0x01E016, 0x00BB6C);
  // 01:E01A
  BLOCK(0xE01A, 47);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01E02C, 0x04BEC0);
  // 01:E030
  BLOCK(0xE030, 8);
  JSL_AT(0x01E030, 0x00BB6C);
  // 01:E034
  BLOCK(0xE034, 9);
  SEP(0x20);
  RTS(0x01E036);
}
