// Translated routines of $01:E800-$01:EFFF: the handler trees of T6 slot 9 (an item that
// rises, falls, rests and, once taken, raises the player's hit points), slot 11 (a touch
// switch that stamps block patterns), slots 10 and 16 (an object that captures and
// shakes the player) and the pattern stamper behind the T0 stub $00:F6C2.
#include "game/bank01_part0d.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

static const RecompRoutine *const kTableE842[] = {&kRoutine01E848, &kRoutine01E88D, &kRoutine01EA1D};
static const RecompRoutine *const kTableE89F[] = {&kRoutine01E8A7, &kRoutine01E8EE, &kRoutine01E92D, &kRoutine01E95B};
static const RecompRoutine *const kTableE960[] = {&kRoutine01E968, &kRoutine01E9B5, &kRoutine01E9C2, &kRoutine01E9FA};
static const RecompRoutine *const kTableEA5D[] = {&kRoutine01EA63, &kRoutine01EA70, &kRoutine01EB48};
static const RecompRoutine *const kTableEA75[] = {&kRoutine01EA7D, &kRoutine01EA98, &kRoutine01EAE6, &kRoutine01EAF8};
static const RecompRoutine *const kTableEC03[] = {&kRoutine01EC0B, &kRoutine01EC4C, &kRoutine01EC72, &kRoutine01ECB3};
static const RecompRoutine *const kTableECF8[] = {&kRoutine01EC15, &kRoutine01EC4C, &kRoutine01EC72, &kRoutine01ED00};

// ---- Item of handler table T6 slot 9 -----------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_E83D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E83D
  BLOCK(0xE83D, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01E83F, 0xE842, kTableE842);
}

// State 0: deleted when its bit is already in $1FD4; else the attributes, collision set
// $D831, the on-screen test and animation $38; state 2.
uint32_t body_01_E848_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E848
  BLOCK(0xE848, 9);
  LDA8(DP, 0x0B);
  BIT8(ABS, 0x1FD4);
  BEQ(L_E853);
  // 01:E84F
  BLOCK(0xE84F, 4);
  JML_AT(0x01E84F, 0x02D928);
L_E853:  // 01:E853
  BLOCK(0xE853, 67);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x28);
  LDA8(LONG, 0x7F8236);
  STA8(DP, 0x18);
  LDX8(ABS, 0x1FAE);
  LDA8(ABSX, 0xB3A2);
  STA8(ABS, 0x0000);
  LDA8(LONG, 0x7F8336);
  ORA8(ABS, 0x0000);
  STA8(DP, 0x11);
  STA8(DP, 0x2F);
  REP(0x20);
  LDA16(IMM, 0xD831);
  STA16(DP, 0x20);
  SEP(0x20);
  JSL_AT(0x01E87E, 0x02D636);
  // 01:E882
  BLOCK(0xE882, 15);
  LDA8(IMM, 0x38);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01E888, 0x04B967);
  // 01:E88C
  BLOCK(0xE88C, 6);
  RTL(0x01E88C);
}

// State 2: outside the wide window deleted with the link; the collision set, then the
// sub-state routine by +$02.
uint32_t body_01_E88D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E88D
  BLOCK(0xE88D, 8);
  JSL_AT(0x01E88D, 0x02D58A);
  // 01:E891
  BLOCK(0xE891, 2);
  BCC(L_E897);
  // 01:E893
  BLOCK(0xE893, 4);
  JML_AT(0x01E893, 0x02D917);
L_E897:  // 01:E897
  BLOCK(0xE897, 6);
  JSR(0x01E897, 0xEA43, kRoutine01EA43);
  // 01:E89A
  BLOCK(0xE89A, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01E89C, 0xE89F, kTableE89F);
}

// Rising: the first run stops the item and sets the gravity; later the motion step until
// the ceiling or a downward speed (fall start), the terrain and the pick-up test.
uint32_t body_01_E8A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E8A7
  BLOCK(0xE8A7, 5);
  LDA8(DP, 0x03);
  BNE(L_E8BC);
  // 01:E8AB
  BLOCK(0xE8AB, 33);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTL(0x01E8BB);
L_E8BC:  // 01:E8BC
  BLOCK(0xE8BC, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_E8CE);
  // 01:E8C2
  BLOCK(0xE8C2, 8);
  JSL_AT(0x01E8C2, 0x02D6F8);
  // 01:E8C6
  BLOCK(0xE8C6, 8);
  JSL_AT(0x01E8C6, 0x02D636);
  // 01:E8CA
  BLOCK(0xE8CA, 5);
  LDA8(DP, 0x1D);
  BPL(L_E8D7);
L_E8CE:  // 01:E8CE
  BLOCK(0xE8CE, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTL(0x01E8D6);
L_E8D7:  // 01:E8D7
  BLOCK(0xE8D7, 8);
  JSL_AT(0x01E8D7, 0x01D614);
  // 01:E8DB
  BLOCK(0xE8DB, 8);
  JSL_AT(0x01E8DB, 0x01D699);
  // 01:E8DF
  BLOCK(0xE8DF, 2);
  BEQ(L_E8ED);
  // 01:E8E1
  BLOCK(0xE8E1, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JMP(0x01E8EA, 0xE95B, kRoutine01E95B);
L_E8ED:  // 01:E8ED
  BLOCK(0xE8ED, 6);
  RTL(0x01E8ED);
}

// Falling: resting once the last terrain test found ground; the motion step with the fall
// speed held at $FB00, the terrain, the pick-up test and the animation.
uint32_t body_01_E8EE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E8EE
  BLOCK(0xE8EE, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_E8FA);
  // 01:E8F4
  BLOCK(0xE8F4, 8);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_E8FA:  // 01:E8FA
  BLOCK(0xE8FA, 8);
  JSL_AT(0x01E8FA, 0x02D6F8);
  // 01:E8FE
  BLOCK(0xE8FE, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_E90C);
  // 01:E907
  BLOCK(0xE907, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_E90C:  // 01:E90C
  BLOCK(0xE90C, 11);
  SEP(0x20);
  JSL_AT(0x01E90E, 0x02D636);
  // 01:E912
  BLOCK(0xE912, 8);
  JSL_AT(0x01E912, 0x01D614);
  // 01:E916
  BLOCK(0xE916, 8);
  JSL_AT(0x01E916, 0x01D699);
  // 01:E91A
  BLOCK(0xE91A, 2);
  BEQ(L_E928);
  // 01:E91C
  BLOCK(0xE91C, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JMP(0x01E925, 0xE95B, kRoutine01E95B);
L_E928:  // 01:E928
  BLOCK(0xE928, 8);
  JSL_AT(0x01E928, 0x04B94A);
  // 01:E92C
  BLOCK(0xE92C, 6);
  RTL(0x01E92C);
}

// Resting: the terrain first; without ground a fall start; the pick-up test and the
// animation.
uint32_t body_01_E92D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E92D
  BLOCK(0xE92D, 8);
  JSL_AT(0x01E92D, 0x01D614);
  // 01:E931
  BLOCK(0xE931, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_E940);
  // 01:E937
  BLOCK(0xE937, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTL(0x01E93F);
L_E940:  // 01:E940
  BLOCK(0xE940, 8);
  JSL_AT(0x01E940, 0x02D636);
  // 01:E944
  BLOCK(0xE944, 8);
  JSL_AT(0x01E944, 0x01D699);
  // 01:E948
  BLOCK(0xE948, 2);
  BEQ(L_E956);
  // 01:E94A
  BLOCK(0xE94A, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JMP(0x01E953, 0xE95B, kRoutine01E95B);
L_E956:  // 01:E956
  BLOCK(0xE956, 8);
  JSL_AT(0x01E956, 0x04B94A);
  // 01:E95A
  BLOCK(0xE95A, 6);
  RTL(0x01E95A);
}

// Collected: the step routine by +$03.
uint32_t body_01_E95B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E95B
  BLOCK(0xE95B, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x01E95D, 0xE960, kTableE960);
}

// Step 0: refused (state 4) without hit points or with $1FD2 at $20 (the bit kept then);
// else the flags, bit 7 of +$00, the player request, the counters and sound $19.
uint32_t body_01_E968_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E968
  BLOCK(0xE968, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_E97B);
  // 01:E96F
  BLOCK(0xE96F, 17);
  LDA8(DP, 0x0B);
  TSB8(ABS, 0x1FD4);
  LDA8(ABS, 0x1FD2);
  CMP8(IMM, 0x20);
  BCC(L_E980);
L_E97B:  // 01:E97B
  BLOCK(0xE97B, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x01E97F);
L_E980:  // 01:E980
  BLOCK(0xE980, 59);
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
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  JSL_AT(0x01E9A6, 0x04D0E8);
  // 01:E9AA
  BLOCK(0xE9AA, 15);
  LDA8(IMM, 0x50);
  STA8(DP, 0x27);
  LDA8(IMM, 0x19);
  JSL_AT(0x01E9B0, 0x01802B);
  // 01:E9B4
  BLOCK(0xE9B4, 6);
  RTL(0x01E9B4);
}

// Step 2: 80 frames; then step 4 with two ticks to go.
uint32_t body_01_E9B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E9B5
  BLOCK(0xE9B5, 7);
  DEC8(DP, 0x27);
  BNE(L_E9C1);
  // 01:E9B9
  BLOCK(0xE9B9, 10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  STA8(DP, 0x27);
L_E9C1:  // 01:E9C1
  BLOCK(0xE9C1, 6);
  RTL(0x01E9C1);
}

// Step 4: every 4th frame a tick ($1FD2 up to $20, a hit point, sound $15); step 6 after
// two ticks, at $20 or without hit points; bit 2 of the seven entries flipped every frame.
uint32_t body_01_E9C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E9C2
  BLOCK(0xE9C2, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_E9F4);
  // 01:E9C9
  BLOCK(0xE9C9, 7);
  DEC8(DP, 0x26);
  BNE(L_E9F8);
  // 01:E9CD
  BLOCK(0xE9CD, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  LDA8(ABS, 0x1FD2);
  INC_A8();
  CMP8(IMM, 0x20);
  BCC(L_E9DF);
  // 01:E9D9
  BLOCK(0xE9D9, 7);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x20);
L_E9DF:  // 01:E9DF
  BLOCK(0xE9DF, 28);
  STA8(ABS, 0x1FD2);
  INC8(ABS, 0x09FF);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x09FF);
  LDA8(IMM, 0x15);
  JSL_AT(0x01E9EC, 0x01802B);
  // 01:E9F0
  BLOCK(0xE9F0, 7);
  DEC8(DP, 0x27);
  BNE(L_E9F8);
L_E9F4:  // 01:E9F4
  BLOCK(0xE9F4, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
L_E9F8:  // 01:E9F8
  BLOCK(0xE9F8, 3);
  BRA(L_EA24);
L_EA24:  // 01:EA24
  BLOCK(0xEA24, 2);
  LDX8(IMM, 0x18);
L_EA26:  // 01:EA26
  BLOCK(0xEA26, 21);
  LDA8(ABSX, 0x6003);
  EOR8(IMM, 0x04);
  STA8(ABSX, 0x6003);
  DEX8();
  DEX8();
  DEX8();
  DEX8();
  BPL(L_EA26);
  // 01:EA34
  BLOCK(0xEA34, 6);
  RTL(0x01EA34);
}

// Step 6: the flags and bit 7 of +$00 cleared, state 4, the request ended, the seven
// entries set to $34.
uint32_t body_01_E9FA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E9FA
  BLOCK(0xE9FA, 48);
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
  JSL_AT(0x01EA17, 0x04D130);
  // 01:EA1B
  BLOCK(0xEA1B, 3);
  BRA(L_EA35);
L_EA35:  // 01:EA35
  BLOCK(0xEA35, 2);
  LDX8(IMM, 0x18);
L_EA37:  // 01:EA37
  BLOCK(0xEA37, 17);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x6003);
  DEX8();
  DEX8();
  DEX8();
  DEX8();
  BPL(L_EA37);
  // 01:EA42
  BLOCK(0xEA42, 6);
  RTL(0x01EA42);
}

// State 4: $1F4F cleared, deleted.
uint32_t body_01_EA1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA1D
  BLOCK(0xEA1D, 8);
  STZ8(ABS, 0x1F4F);
  JML_AT(0x01EA20, 0x02D928);
}

// Collision set: $D4DF while +$28 is set, else $D831.
uint32_t body_01_EA43_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA43
  BLOCK(0xEA43, 8);
  REP(0x10);
  LDA8(DP, 0x28);
  BEQ(L_EA50);
  // 01:EA49
  BLOCK(0xEA49, 10);
  LDX16(IMM, 0xD4DF);
  STX16(DP, 0x20);
  BRA(L_EA55);
L_EA50:  // 01:EA50
  BLOCK(0xEA50, 7);
  LDX16(IMM, 0xD831);
  STX16(DP, 0x20);
L_EA55:  // 01:EA55
  BLOCK(0xEA55, 9);
  SEP(0x10);
  RTS(0x01EA57);
}

// ---- Touch switch of handler table T6 slot 11 ----------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_EA58_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA58
  BLOCK(0xEA58, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01EA5A, 0xEA5D, kTableEA5D);
}

// State 0: collision set $D83B, state 2, and on into the sub-state routine.
uint32_t body_01_EA63_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA63
  BLOCK(0xEA63, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0xD83B);
  STA16(DP, 0x20);
  SEP(0x20);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01EA72, 0xEA75, kTableEA75);
}

// State 2: the sub-state routine by +$02.
uint32_t body_01_EA70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA70
  BLOCK(0xEA70, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01EA72, 0xEA75, kTableEA75);
}

// First contact wait: on a touch, sub-state 2 and collision set $D83F.
uint32_t body_01_EA7D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA7D
  BLOCK(0xEA7D, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01EA82, 0x04CC5C);
  // 01:EA86
  BLOCK(0xEA86, 5);
  SEP(0x10);
  BCC(L_EA97);
  // 01:EA8A
  BLOCK(0xEA8A, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0xD83F);
  STA16(DP, 0x20);
  SEP(0x20);
L_EA97:  // 01:EA97
  BLOCK(0xEA97, 6);
  RTL(0x01EA97);
}

// First stamp sequence: three ticks 8 frames apart, each sound $0C and pattern 9 at the
// rows 2, 1, 0 of $D843; then sub-state 4, step 0.
uint32_t body_01_EA98_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EA98
  BLOCK(0xEA98, 5);
  LDA8(DP, 0x03);
  BNE(L_EAA7);
  // 01:EA9C
  BLOCK(0xEA9C, 21);
  INC8(DP, 0x03);
  LDA8(IMM, 0x03);
  STA8(DP, 0x27);
  LDA8(IMM, 0x01);
  STA8(DP, 0x26);
  RTL(0x01EAA6);
L_EAA7:  // 01:EAA7
  BLOCK(0xEAA7, 7);
  DEC8(DP, 0x26);
  BNE(L_EAE5);
  // 01:EAAB
  BLOCK(0xEAAB, 7);
  DEC8(DP, 0x27);
  BNE(L_EAB5);
  // 01:EAAF
  BLOCK(0xEAAF, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_EAB5:  // 01:EAB5
  BLOCK(0xEAB5, 15);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  LDA8(IMM, 0x0C);
  JSL_AT(0x01EABB, 0x018000);
  // 01:EABF
  BLOCK(0xEABF, 28);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x002C);
  LDX8(DP, 0x27);
  LDA16(ABSX, 0xD843);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_EAD6);
  // 01:EAD3
  BLOCK(0xEAD3, 3);
  ORA16(IMM, 0xFF00);
L_EAD6:  // 01:EAD6
  BLOCK(0xEAD6, 22);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABS, 0x002E);
  LDA16(IMM, 0x0009);
  JSL_AT(0x01EADF, 0x02C411);
  // 01:EAE3
  BLOCK(0xEAE3, 3);
  SEP(0x20);
L_EAE5:  // 01:EAE5
  BLOCK(0xEAE5, 6);
  RTL(0x01EAE5);
}

// Second contact wait: on a touch, sub-state 6.
uint32_t body_01_EAE6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EAE6
  BLOCK(0xEAE6, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01EAEB, 0x04CC5C);
  // 01:EAEF
  BLOCK(0xEAEF, 5);
  SEP(0x10);
  BCC(L_EAF7);
  // 01:EAF3
  BLOCK(0xEAF3, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_EAF7:  // 01:EAF7
  BLOCK(0xEAF7, 6);
  RTL(0x01EAF7);
}

// Second stamp sequence: three ticks, each sound $0C and pattern $0A at the rows 0, 1, 2;
// state 4 with the third.
uint32_t body_01_EAF8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EAF8
  BLOCK(0xEAF8, 5);
  LDA8(DP, 0x03);
  BNE(L_EB07);
  // 01:EAFC
  BLOCK(0xEAFC, 21);
  INC8(DP, 0x03);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x27);
  LDA8(IMM, 0x01);
  STA8(DP, 0x26);
  RTL(0x01EB06);
L_EB07:  // 01:EB07
  BLOCK(0xEB07, 7);
  DEC8(DP, 0x26);
  BNE(L_EB47);
  // 01:EB0B
  BLOCK(0xEB0B, 12);
  INC8(DP, 0x27);
  LDA8(DP, 0x27);
  CMP8(IMM, 0x02);
  BNE(L_EB17);
  // 01:EB13
  BLOCK(0xEB13, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_EB17:  // 01:EB17
  BLOCK(0xEB17, 15);
  LDA8(IMM, 0x08);
  STA8(DP, 0x26);
  LDA8(IMM, 0x0C);
  JSL_AT(0x01EB1D, 0x018000);
  // 01:EB21
  BLOCK(0xEB21, 28);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x002C);
  LDX8(DP, 0x27);
  LDA16(ABSX, 0xD843);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_EB38);
  // 01:EB35
  BLOCK(0xEB35, 3);
  ORA16(IMM, 0xFF00);
L_EB38:  // 01:EB38
  BLOCK(0xEB38, 22);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABS, 0x002E);
  LDA16(IMM, 0x000A);
  JSL_AT(0x01EB41, 0x02C411);
  // 01:EB45
  BLOCK(0xEB45, 3);
  SEP(0x20);
L_EB47:  // 01:EB47
  BLOCK(0xEB47, 6);
  RTL(0x01EB47);
}

// State 4: deleted.
uint32_t body_01_EB48_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EB48
  BLOCK(0xEB48, 4);
  JML_AT(0x01EB48, 0x02D928);
}

// ---- Capture objects of handler table T6 slots 10 and 16 -------------------------------------

// The code at $EBBC: the initialisation of both roots. Collision set $D846; a type-$1A
// object stays when $1FAE is 9, or with 2-7 entries of $1FBC counted and bits 4-5 of
// $1FD8 clear, and then makes its companion; another type stays while its mask bit is
// clear in $1FDA. Deleted otherwise.
static uint32_t tail_01_EBBC(CpuState *cpu, const RecompFrame &rf_) {
  // 01:EBBC
  BLOCK(0xEBBC, 25);
  INC8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0xD846);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x1A);
  BNE(L_EBF3);
  // 01:EBCD
  BLOCK(0xEBCD, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x09);
  BEQ(L_EBEA);
  // 01:EBD4
  BLOCK(0xEBD4, 6);
  JSR_AT(0x01EBD4, 0xF0E6);
  // 01:EBD7
  BLOCK(0xEBD7, 4);
  CMP8(IMM, 0x02);
  BMI(L_EBE6);
  // 01:EBDB
  BLOCK(0xEBDB, 4);
  CMP8(IMM, 0x08);
  BEQ(L_EBE6);
  // 01:EBDF
  BLOCK(0xEBDF, 8);
  LDA8(ABS, 0x1FD8);
  AND8(IMM, 0x30);
  BEQ(L_EBEA);
L_EBE6:  // 01:EBE6
  BLOCK(0xEBE6, 4);
  JML_AT(0x01EBE6, 0x02D928);
L_EBEA:  // 01:EBEA
  BLOCK(0xEBEA, 14);
  LDA8(IMM, 0x02);
  TRB8(ABS, 0x1F5D);
  JSR_AT(0x01EBEF, 0xF0C5);
  // 01:EBF2
  BLOCK(0xEBF2, 6);
  RTL(0x01EBF2);
L_EBF3:  // 01:EBF3
  BLOCK(0xEBF3, 13);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xD849);
  BIT8(ABS, 0x1FDA);
  BNE(L_EBE6);
  // 01:EBFD
  BLOCK(0xEBFD, 6);
  RTL(0x01EBFD);
}

// Root of slot 10: the initialisation in the first frame, then the sub-state routine.
uint32_t body_01_EBB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EBB8
  BLOCK(0xEBB8, 5);
  LDX8(DP, 0x01);
  BNE(L_EBFE);
  return tail_01_EBBC(cpu, rf_);
L_EBFE:  // 01:EBFE
  BLOCK(0xEBFE, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01EC00, 0xEC03, kTableEC03);
}

// The code at $EC1A: contact with the player (type $1A: only with appearance 0, counted
// in $1F4F): the player put at the object, its contact request; sub-state 2.
static uint32_t tail_01_EC1A(CpuState *cpu, const RecompFrame &rf_) {
  // 01:EC1A
  BLOCK(0xEC1A, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01EC1F, 0x04CC5C);
  // 01:EC23
  BLOCK(0xEC23, 5);
  SEP(0x10);
  BCC(L_EC4B);
  // 01:EC27
  BLOCK(0xEC27, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x1A);
  BNE(L_EC35);
  // 01:EC2D
  BLOCK(0xEC2D, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_EC4B);
  // 01:EC32
  BLOCK(0xEC32, 6);
  INC8(ABS, 0x1F4F);
L_EC35:  // 01:EC35
  BLOCK(0xEC35, 37);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x09DD);
  LDA16(DP, 0x08);
  STA16(ABS, 0x09E0);
  SEP(0x20);
  JSL_AT(0x01EC47, 0x04D1CA);
L_EC4B:  // 01:EC4B
  BLOCK(0xEC4B, 6);
  RTL(0x01EC4B);
}

// Sub-state 0 of slot 10: nothing while the sub-type's mask bit is set in $1FDA; then the
// contact wait of $EC15.
uint32_t body_01_EC0B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EC0B
  BLOCK(0xEC0B, 13);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xD849);
  BIT8(ABS, 0x1FDA);
  BNE(L_EC4B);
  // 01:EC15
  BLOCK(0xEC15, 6);
  LDA8(ABS, 0x0A60);
  BNE(L_EC4B);
  return tail_01_EC1A(cpu, rf_);
L_EC4B:  // 01:EC4B
  BLOCK(0xEC4B, 6);
  RTL(0x01EC4B);
}

// Sub-state 0: the contact wait (nothing while the guard flag $0A60 is set).
uint32_t body_01_EC15_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EC15
  BLOCK(0xEC15, 6);
  LDA8(ABS, 0x0A60);
  BNE(L_EC4B);
  return tail_01_EC1A(cpu, rf_);
L_EC4B:  // 01:EC4B
  BLOCK(0xEC4B, 6);
  RTL(0x01EC4B);
}

// Sub-state 2: once bit 2 of the player's collision result is set (type $1A: bit 1 of
// $1F5D), sub-state 4 with the counter 0 and both camera targets at the camera X.
uint32_t body_01_EC4C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EC4C
  BLOCK(0xEC4C, 8);
  LDA8(ABS, 0x0A03);
  BIT8(IMM, 0x04);
  BEQ(L_EC71);
  // 01:EC53
  BLOCK(0xEC53, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x1A);
  BNE(L_EC5E);
  // 01:EC59
  BLOCK(0xEC59, 8);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x1F5D);
L_EC5E:  // 01:EC5E
  BLOCK(0xEC5E, 29);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STZ8(DP, 0x26);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  STA16(ABS, 0x1E6E);
  STA16(ABS, 0x1E70);
  SEP(0x20);
L_EC71:  // 01:EC71
  BLOCK(0xEC71, 6);
  RTL(0x01EC71);
}

// The code at $EC8D: the shake, the player's X at the object's X plus the amplitude +$26
// (minus on odd frames).
static uint32_t tail_01_EC8D(CpuState *cpu, const RecompFrame &rf_) {
  // 01:EC8D
  BLOCK(0xEC8D, 24);
  REP(0x20);
  LDA16(DP, 0x26);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x09CC);
  LSR_A16();
  BCC(L_ECA7);
  // 01:EC9D
  BLOCK(0xEC9D, 15);
  LDA16(ABS, 0x0000);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(ABS, 0x0000);
L_ECA7:  // 01:ECA7
  BLOCK(0xECA7, 25);
  LDA16(ABS, 0x0000);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABS, 0x09DD);
  SEP(0x20);
  RTL(0x01ECB2);
}

// Sub-state 4: 23 frames of a growing shake; in the 24th sub-state 6 with the countdown
// 24, the second player request, $0A07 counted and $09E6 cleared.
uint32_t body_01_EC72_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:EC72
  BLOCK(0xEC72, 12);
  INC8(DP, 0x26);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x18);
  BCC(L_EC8D);
  // 01:EC7A
  BLOCK(0xEC7A, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(IMM, 0x18);
  STA8(DP, 0x10);
  JSL_AT(0x01EC82, 0x04D19E);
  // 01:EC86
  BLOCK(0xEC86, 16);
  INC8(ABS, 0x0A07);
  STZ8(ABS, 0x09E6);
  RTL(0x01EC8C);
L_EC8D:
  return tail_01_EC8D(cpu, rf_);
}

// Sub-state 6 of slot 10: the shake while +$10 counts down; at 0 $1FB5 and $1FE0 from
// the sub-type's entries of $D86A and $D876, $1F36 = $80.
uint32_t body_01_ECB3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ECB3
  BLOCK(0xECB3, 7);
  DEC8(DP, 0x10);
  BNE(L_EC8D);
  // 01:ECB7
  BLOCK(0xECB7, 33);
  LDX8(DP, 0x0B);
  DEX8();
  LDA8(ABSX, 0xD86A);
  STA8(ABS, 0x1FB5);
  LDA8(ABSX, 0xD876);
  STA8(ABS, 0x1FE0);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1F36);
  RTL(0x01ECCB);
L_EC8D:
  return tail_01_EC8D(cpu, rf_);
}

// Root of slot 16: the initialisation of $EBBC in the first frame, then the sub-state
// routine.
uint32_t body_01_ECEC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ECEC
  BLOCK(0xECEC, 5);
  LDX8(DP, 0x01);
  BNE(L_ECF3);
  // 01:ECF0
  BLOCK(0xECF0, 3);
  return tail_01_EBBC(cpu, rf_);  // JMP $EBBC
L_ECF3:                           // 01:ECF3
  BLOCK(0xECF3, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01ECF5, 0xECF8, kTableECF8);
}

// Sub-state 6 of slot 16: the shake while +$10 counts down; at 0 the stage switch ($1FAE
// to 9 and back through $00E0), $1FB5, $1FDB = 9, $1F36 = $80 and the requests $F6, $F1.
uint32_t body_01_ED00_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ED00
  BLOCK(0xED00, 7);
  DEC8(DP, 0x10);
  BNE(L_EC8D);
  // 01:ED04
  BLOCK(0xED04, 5);
  LDA8(DP, 0x0B);
  BNE(L_ED18);
  // 01:ED08
  BLOCK(0xED08, 21);
  LDA8(ABS, 0x1FAE);
  STA8(ABS, 0x00E0);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x1FAE);
  STZ8(ABS, 0x1FB5);
  BRA(L_ED2A);
L_ED18:  // 01:ED18
  BLOCK(0xED18, 16);
  STZ8(ABS, 0x1FB5);
  LDA8(ABS, 0x00E0);
  STA8(ABS, 0x1FAE);
  CMP8(IMM, 0x05);
  BEQ(L_ED2A);
  // 01:ED25
  BLOCK(0xED25, 6);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1FB5);
L_ED2A:  // 01:ED2A
  BLOCK(0xED2A, 24);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x1FDB);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1F36);
  LDY8(IMM, 0x01);
  LDA8(IMM, 0xF6);
  JSL_AT(0x01ED38, 0x00856D);
  // 01:ED3C
  BLOCK(0xED3C, 10);
  LDA8(IMM, 0xF1);
  JSL_AT(0x01ED3E, 0x00856D);
  // 01:ED42
  BLOCK(0xED42, 6);
  RTL(0x01ED42);
L_EC8D:
  return tail_01_EC8D(cpu, rf_);
}

// ---- Pattern stamper of the T0 stub $00:F6C2 ------------------------------------------------

// Stage pattern 0 stamped at the origin of every entry of $D882 whose mask byte of $D84A
// shares a bit with $1FDA, in table order; then the record deleted.
uint32_t body_01_ED50_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:ED50
  BLOCK(0xED50, 2);
  LDX8(IMM, 0x00);
L_ED52:  // 01:ED52
  BLOCK(0xED52, 10);
  LDA8(ABSX, 0xD84A);
  BIT8(ABS, 0x1FDA);
  BEQ(L_ED76);
  // 01:ED5A
  BLOCK(0xED5A, 47);
  PHX8();
  TXA8();
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xD882);
  STA16(ABS, 0x002C);
  LDA16(ABSX, 0xD884);
  STA16(ABS, 0x002E);
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x01ED71, 0x02C411);
  // 01:ED75
  BLOCK(0xED75, 4);
  PLX8();
L_ED76:  // 01:ED76
  BLOCK(0xED76, 6);
  INX8();
  CPX8(IMM, 0x08);
  BNE(L_ED52);
  // 01:ED7B
  BLOCK(0xED7B, 7);
  SEP(0x30);
  JML_AT(0x01ED7D, 0x02D928);
}
