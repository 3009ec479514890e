// Translated routines of $04:A000-$04:A7FF, the player's shared subroutines and action
// states 22 to 34 and 51 to 57 (D = the player record $09D8): the state and step setters,
// the appearance sets and animation starts, the motion set-up of state 6, the spawn
// requests with their type choice and mode counters, a terrain test, and the handlers and
// steps of those states. Routines whose block addresses are not known run without a yield
// inside.
#include "game/bank04_part04.h"

#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

#include "game/bank04/bank04_player_tails.h"

static const RecompRoutine *const kTableA026[] = {&kRoutine04A02C, &kRoutine04A074, &kRoutine04A081};
static const RecompRoutine *const kTableA0A3[] = {&kRoutine04A0A9, &kRoutine04A0B5, &kRoutine04A0ED};
static const RecompRoutine *const kTableA12C[] = {&kRoutine04A136, &kRoutine04A151, &kRoutine04A15F, &kRoutine04A18C,
                                                  &kRoutine04A1B9};
static const RecompRoutine *const kTableA1BF[] = {&kRoutine04A1C9, &kRoutine04A151, &kRoutine04A1E9, &kRoutine04A211,
                                                  &kRoutine04A243};
static const RecompRoutine *const kTableA251[] = {&kRoutine04A26B, &kRoutine04A28E};
static const RecompRoutine *const kTableA260[] = {&kRoutine04A266, &kRoutine04A283, &kRoutine04A2A4};
static const RecompRoutine *const kTableA2B8[] = {&kRoutine04A2BE, &kRoutine04A2DA, &kRoutine04A305};
static uint32_t tail_04_A292(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A2F7(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A32A(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A402(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A4C5(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A666(CpuState *cpu, const RecompFrame &rf_);

// Exit of states 55 and 56: state 0 on the ground, else state $08; the animation stepped.
static uint32_t tail_04_A292(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A292
  BLOCK(0xA292, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_A29E);
  // 04:A298
  BLOCK(0xA298, 6);
  JSR(0x04A298, 0xA6EA, kRoutine04A6EA);
  // 04:A29B
  BLOCK(0xA29B, 3);
  JMP_AT(0x04A29B, 0xB8FB);
L_A29E:  // 04:A29E
  BLOCK(0xA29E, 6);
  JSR(0x04A29E, 0xA75B, kRoutine04A75B);
  // 04:A2A1
  BLOCK(0xA2A1, 3);
  JMP_AT(0x04A2A1, 0xB8FB);
}

// End of state 57's motion: step 4, appearance, animation $22, then the step-4 test.
static uint32_t tail_04_A2F7(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A2F7
  BLOCK(0xA2F7, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  JSR(0x04A2FB, 0xA68A, kRoutine04A68A);
  // 04:A2FE
  BLOCK(0xA2FE, 8);
  LDA8(IMM, 0x22);
  JSR_AT(0x04A300, 0xB8F4);
  // 04:A303
  BLOCK(0xA303, 0);
  JMP(0x04A303, 0xA305, kRoutine04A305);
}

// Spawn request refused: +$59 cleared.
static uint32_t tail_04_A32A(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A32A
  BLOCK(0xA32A, 12);
  SEP(0x10);
  STZ8(DP, 0x59);
  RTS(0x04A32E);
}

// Spawn request done: +$59 cleared.
static uint32_t tail_04_A402(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A402
  BLOCK(0xA402, 12);
  SEP(0x10);
  STZ8(DP, 0x59);
  RTS(0x04A406);
}

// Spawn request done: +$59 cleared.
static uint32_t tail_04_A4C5(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A4C5
  BLOCK(0xA4C5, 12);
  SEP(0x10);
  STZ8(DP, 0x59);
  RTS(0x04A4C9);
}

// First appearance set, +$B6 = 0: animation set 0 or $18 by bit 0 of $1FD1, the three list records reset.
static uint32_t tail_04_A666(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A666
  BLOCK(0xA666, 13);
  SEP(0x20);
  LDX8(IMM, 0x00);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BEQ(L_A673);
  // 04:A671
  BLOCK(0xA671, 2);
  LDX8(IMM, 0x18);
L_A673:  // 04:A673
  BLOCK(0xA673, 35);
  STX8(DP, 0x16);
  LDA8(IMM, 0x5D);
  STA8(ABS, 0x0AF8);
  STA8(ABS, 0x0B18);
  STA8(ABS, 0x0B38);
  STZ8(ABS, 0x0AE9);
  STZ8(ABS, 0x0B09);
  STZ8(ABS, 0x0B29);
  RTS(0x04A689);
}

// State 22: animation +$7B started on the first frame, then stepped every frame.
uint32_t body_04_A009_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A009
  BLOCK(0xA009, 5);
  LDA8(DP, 0x03);
  BNE(L_A01A);
  // 04:A00D
  BLOCK(0xA00D, 24);
  INC8(DP, 0x03);
  LDA8(IMM, 0x04);
  TRB8(DP, 0xAC);
  STZ8(DP, 0xBE);
  LDA8(DP, 0x7B);
  JSR_AT(0x04A017, 0xB8F4);
L_A01A:  // 04:A01A
  BLOCK(0xA01A, 3);
  JMP_AT(0x04A01A, 0xB8FB);
}

// State 23: nothing.
uint32_t body_04_A01D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A01D
  BLOCK(0xA01D, 6);
  RTS(0x04A01D);
}

// State 30: nothing.
uint32_t body_04_A01E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A01E
  BLOCK(0xA01E, 6);
  RTS(0x04A01E);
}

// State 24: nothing.
uint32_t body_04_A01F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A01F
  BLOCK(0xA01F, 6);
  RTS(0x04A01F);
}

// State 31: nothing.
uint32_t body_04_A020_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A020
  BLOCK(0xA020, 6);
  RTS(0x04A020);
}

// State 32: the step routine by +$03.
uint32_t body_04_A021_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A021
  BLOCK(0xA021, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A023, 0xA026, kTableA026);
}

// State 32 step 0: player fields cleared, request 3, colours, lists re-initialised, 10 frames and animation $50.
uint32_t body_04_A02C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A02C
  BLOCK(0xA02C, 45);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  STZ8(DP, 0x33);
  STZ8(DP, 0x58);
  STZ8(DP, 0x59);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F23);
  LDA8(IMM, 0x03);
  JSL(0x04A047, 0x01802B, kRoutine01802B);
  // 04:A04B
  BLOCK(0xA04B, 12);
  LDX8(IMM, 0x30);
  LDY8(IMM, 0x40);
  JSL(0x04A04F, 0x01804A, kRoutine01804A);
  // 04:A053
  BLOCK(0xA053, 9);
  REP(0x10);
  JSR_AT(0x04A055, 0xB6D6);
  // 04:A058
  BLOCK(0xA058, 11);
  SEP(0x10);
  JSL_AT(0x04A05A, 0x04D4C9);
  // 04:A05E
  BLOCK(0xA05E, 19);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x8B);
  STA8(ABS, 0x1F45);
  STA8(ABS, 0x1F4F);
  JSR(0x04A068, 0xA63C, kRoutine04A63C);
  // 04:A06B
  BLOCK(0xA06B, 5);
  LDA8(IMM, 0x50);
  JMP_AT(0x04A06B, 0xB8F4);
}

// State 32 step 2: 10 frames, then step 4 for 200.
uint32_t body_04_A074_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A074
  BLOCK(0xA074, 7);
  DEC8(DP, 0x8B);
  BNE(L_A080);
  // 04:A078
  BLOCK(0xA078, 10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0xC8);
  STA8(DP, 0x8B);
L_A080:  // 04:A080
  BLOCK(0xA080, 6);
  RTS(0x04A080);
}

// State 32 step 4: spawn requests and the animation tail for 200 frames, then state 15.
uint32_t body_04_A081_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A081
  BLOCK(0xA081, 7);
  DEC8(DP, 0x8B);
  BNE(L_A090);
  // 04:A085
  BLOCK(0xA085, 13);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F4F);
  LDA8(IMM, 0x1E);
  JMP_AT(0x04A085, 0xB900);
L_A090:  // 04:A090
  BLOCK(0xA090, 8);
  LDA8(IMM, 0x00);
  JSR(0x04A092, 0xA407, kRoutine04A407);
  // 04:A095
  BLOCK(0xA095, 5);
  LDA8(IMM, 0x50);
  return tail_04_A617(cpu, rf_);
}

// State 33: nothing.
uint32_t body_04_A09A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A09A
  BLOCK(0xA09A, 6);
  RTS(0x04A09A);
}

// State 34: nothing.
uint32_t body_04_A09B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A09B
  BLOCK(0xA09B, 6);
  RTS(0x04A09B);
}

// State 25: nothing.
uint32_t body_04_A09D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A09D
  BLOCK(0xA09D, 6);
  RTS(0x04A09D);
}

// State 26: the step routine by +$03.
uint32_t body_04_A09E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A09E
  BLOCK(0xA09E, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A0A0, 0xA0A3, kTableA0A3);
}

// State 26 step 0: appearance and animation $7F.
uint32_t body_04_A0A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A0A9
  BLOCK(0xA0A9, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR(0x04A0AD, 0xA63C, kRoutine04A63C);
  // 04:A0B0
  BLOCK(0xA0B0, 5);
  LDA8(IMM, 0x7F);
  JMP_AT(0x04A0B0, 0xB8F4);
}

// State 26 step 2: animation $7F to its end; then request $11, straight up at $0AA6, camera limits and animation $7D.
uint32_t body_04_A0B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A0B5
  BLOCK(0xA0B5, 5);
  LDA8(DP, 0x0F);
  BPL(L_A0E9);
  // 04:A0B9
  BLOCK(0xA0B9, 21);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  STA8(DP, 0x64);
  STA8(DP, 0x30);
  LDA8(IMM, 0x11);
  JSL(0x04A0C3, 0x01802B, kRoutine01802B);
  // 04:A0C7
  BLOCK(0xA0C7, 55);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  LDA16(ABS, 0x1E5D);
  STA16(ABS, 0x1E6E);
  STA16(ABS, 0x1E70);
  LDA16(ABS, 0x1E60);
  STA16(ABS, 0x1E78);
  STA16(ABS, 0x1E7E);
  SEP(0x20);
  LDA8(IMM, 0x7D);
  JSR_AT(0x04A0E6, 0xB8F4);
L_A0E9:  // 04:A0E9
  BLOCK(0xA0E9, 6);
  JSR_AT(0x04A0E9, 0xB8FB);
  // 04:A0EC
  BLOCK(0xA0EC, 6);
  RTS(0x04A0EC);
}

// State 26 step 4: up until outside the view; then $1F36 = $FF unless bit 5 of $1F5F was set, and state $18.
uint32_t body_04_A0ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A0ED
  BLOCK(0xA0ED, 6);
  JSR_AT(0x04A0ED, 0xB867);
  // 04:A0F0
  BLOCK(0xA0F0, 8);
  JSL(0x04A0F0, 0x02D58A, kRoutine02D58A);
  // 04:A0F4
  BLOCK(0xA0F4, 2);
  BCC(L_A0EC);
  // 04:A0F6
  BLOCK(0xA0F6, 10);
  LDA8(IMM, 0x20);
  TRB8(ABS, 0x1F5F);
  BNE(L_A102);
  // 04:A0FD
  BLOCK(0xA0FD, 6);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1F36);
L_A102:  // 04:A102
  BLOCK(0xA102, 3);
  return tail_04_A855(cpu, rf_);
L_A0EC:  // 04:A0EC
  BLOCK(0xA0EC, 6);
  RTS(0x04A0EC);
}

// State 27: nothing.
uint32_t body_04_A105_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A105
  BLOCK(0xA105, 6);
  RTS(0x04A105);
}

// State 28: animation $84 with request $1D and a small object on its marked frames; at its end state 0.
uint32_t body_04_A106_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A106
  BLOCK(0xA106, 5);
  LDA8(DP, 0x03);
  BNE(L_A111);
  // 04:A10A
  BLOCK(0xA10A, 10);
  INC8(DP, 0x03);
  LDA8(IMM, 0x84);
  JMP_AT(0x04A10A, 0xB8F4);
L_A111:  // 04:A111
  BLOCK(0xA111, 5);
  LDA8(DP, 0x0F);
  BPL(L_A118);
  // 04:A115
  BLOCK(0xA115, 3);
  JMP(0x04A115, 0xA6EA, kRoutine04A6EA);
L_A118:  // 04:A118
  BLOCK(0xA118, 4);
  LSR_A8();
  BCC(L_A124);
  // 04:A11B
  BLOCK(0xA11B, 10);
  LDA8(IMM, 0x1D);
  JSL(0x04A11D, 0x01802B, kRoutine01802B);
  // 04:A121
  BLOCK(0xA121, 6);
  JSR_AT(0x04A121, 0xB127);
L_A124:  // 04:A124
  BLOCK(0xA124, 3);
  JMP_AT(0x04A124, 0xB8FB);
}

// State 29: the step routine by +$03.
uint32_t body_04_A127_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A127
  BLOCK(0xA127, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A129, 0xA12C, kTableA12C);
}

// State 29 step 0: on the ground straight to step 4, else animation $57 and the state's motion entry.
uint32_t body_04_A136_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A136
  BLOCK(0xA136, 12);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_A14C);
  // 04:A140
  BLOCK(0xA140, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x57);
  JSR_AT(0x04A146, 0xB8F4);
  // 04:A149
  BLOCK(0xA149, 3);
  JMP_AT(0x04A149, 0xAF67);
L_A14C:  // 04:A14C
  BLOCK(0xA14C, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  RTS(0x04A150);
}

// Moves with acceleration until ground contact, then step 4.
uint32_t body_04_A151_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A151
  BLOCK(0xA151, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_A15C);
  // 04:A157
  BLOCK(0xA157, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  RTS(0x04A15B);
L_A15C:  // 04:A15C
  BLOCK(0xA15C, 3);
  JMP_AT(0x04A15C, 0xB86C);
}

// State 29 step 4: animation $5C and the X speed toward screen X $30.
uint32_t body_04_A15F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A15F
  BLOCK(0xA15F, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x5C);
  JSR_AT(0x04A167, 0xB8F4);
  // 04:A16A
  BLOCK(0xA16A, 22);
  REP(0x30);
  LDX16(IMM, 0x0178);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  CMP16(IMM, 0x0030);
  BCC(L_A17D);
  // 04:A17A
  BLOCK(0xA17A, 3);
  LDX16(IMM, 0xFE88);
L_A17D:  // 04:A17D
  BLOCK(0xA17D, 14);
  STX16(DP, 0x1A);
  SEP(0x30);
  LDX8(IMM, 0x40);
  LDA8(DP, 0x1B);
  BPL(L_A189);
  // 04:A187
  BLOCK(0xA187, 2);
  LDX8(IMM, 0x00);
L_A189:  // 04:A189
  BLOCK(0xA189, 9);
  STX8(DP, 0x69);
  RTS(0x04A18B);
}

// State 29 step 6: walks until within one pixel of screen X $30, then animation $50 facing right.
uint32_t body_04_A18C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A18C
  BLOCK(0xA18C, 21);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, 0x0030);
  BPL(L_A19E);
  // 04:A19A
  BLOCK(0xA19A, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A19E:  // 04:A19E
  BLOCK(0xA19E, 8);
  CMP16(IMM, 0x0002);
  SEP(0x20);
  BCS(L_A1B3);
  // 04:A1A5
  BLOCK(0xA1A5, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(IMM, 0x50);
  JSR_AT(0x04A1AB, 0xB8F4);
  // 04:A1AE
  BLOCK(0xA1AE, 11);
  LDA8(IMM, 0x40);
  STA8(DP, 0x69);
  RTS(0x04A1B2);
L_A1B3:  // 04:A1B3
  BLOCK(0xA1B3, 6);
  JSR_AT(0x04A1B3, 0xB862);
  // 04:A1B6
  BLOCK(0xA1B6, 6);
  JSR_AT(0x04A1B6, 0xB8FB);
  // 04:A1B9
  BLOCK(0xA1B9, 0);
  JMP(0x04A1B9, 0xA1B9, kRoutine04A1B9);
}

// State 29 step 8: nothing.
uint32_t body_04_A1B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A1B9
  BLOCK(0xA1B9, 6);
  RTS(0x04A1B9);
}

// State 51: the step routine by +$03.
uint32_t body_04_A1BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A1BA
  BLOCK(0xA1BA, 11);
  LDA8(DP, 0x03);
  TAX8();
  JMP_TABLE(0x04A1BD, 0xA1BF, kTableA1BF);
}

// State 51 step 0: appearance; on the ground straight to step 4, else animation $57 and motion entry $AE.
uint32_t body_04_A1C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A1C9
  BLOCK(0xA1C9, 11);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  JSR(0x04A1CD, 0xA63C, kRoutine04A63C);
  // 04:A1D0
  BLOCK(0xA1D0, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_A1DB);
  // 04:A1D6
  BLOCK(0xA1D6, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  RTS(0x04A1DA);
L_A1DB:  // 04:A1DB
  BLOCK(0xA1DB, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x57);
  JSR_AT(0x04A1E1, 0xB8F4);
  // 04:A1E4
  BLOCK(0xA1E4, 5);
  LDX8(IMM, 0xAE);
  JMP_AT(0x04A1E4, 0xAF72);
}

// State 51 step 4: animation $5C and the X speed toward the target +$B0.
uint32_t body_04_A1E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A1E9
  BLOCK(0xA1E9, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x5C);
  JSR_AT(0x04A1F1, 0xB8F4);
  // 04:A1F4
  BLOCK(0xA1F4, 16);
  REP(0x30);
  LDX16(IMM, 0x0178);
  LDA16(DP, 0x05);
  CMP16(DP, 0xB0);
  BCC(L_A202);
  // 04:A1FF
  BLOCK(0xA1FF, 3);
  LDX16(IMM, 0xFE88);
L_A202:  // 04:A202
  BLOCK(0xA202, 14);
  STX16(DP, 0x1A);
  SEP(0x30);
  LDX8(IMM, 0x40);
  LDA8(DP, 0x1B);
  BPL(L_A20E);
  // 04:A20C
  BLOCK(0xA20C, 2);
  LDX8(IMM, 0x00);
L_A20E:  // 04:A20E
  BLOCK(0xA20E, 9);
  STX8(DP, 0x69);
  RTS(0x04A210);
}

// State 51 step 6: walks to within one pixel of +$B0 (animation $50 facing right); off the ground step 0 again.
uint32_t body_04_A211_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A211
  BLOCK(0xA211, 15);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0xB0);
  BPL(L_A21E);
  // 04:A21A
  BLOCK(0xA21A, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A21E:  // 04:A21E
  BLOCK(0xA21E, 8);
  CMP16(IMM, 0x0002);
  SEP(0x20);
  BCS(L_A233);
  // 04:A225
  BLOCK(0xA225, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(IMM, 0x50);
  JSR_AT(0x04A22B, 0xB8F4);
  // 04:A22E
  BLOCK(0xA22E, 11);
  LDA8(IMM, 0x40);
  STA8(DP, 0x69);
  RTS(0x04A232);
L_A233:  // 04:A233
  BLOCK(0xA233, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_A23E);
  // 04:A239
  BLOCK(0xA239, 6);
  JSR_AT(0x04A239, 0xB862);
  // 04:A23C
  BLOCK(0xA23C, 3);
  BRA(L_A240);
L_A23E:  // 04:A23E
  BLOCK(0xA23E, 3);
  STZ8(DP, 0x03);
L_A240:  // 04:A240
  BLOCK(0xA240, 3);
  JMP_AT(0x04A240, 0xB8FB);
}

// State 51 step 8: the standing pose.
uint32_t body_04_A243_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A243
  BLOCK(0xA243, 3);
  return tail_04_B90F(cpu, rf_);
}

// State 56: while +$33 = $0A the step routine by +$03, else the exit.
uint32_t body_04_A246_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A246
  BLOCK(0xA246, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x0A);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A292(cpu, rf_);
  }
  // 04:A24C
  BLOCK(0xA24C, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A24E, 0xA251, kTableA251);
}

// State 55: while +$33 = $0C the step routine by +$03, else the exit.
uint32_t body_04_A255_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A255
  BLOCK(0xA255, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x0C);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A292(cpu, rf_);
  }
  // 04:A25B
  BLOCK(0xA25B, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A25D, 0xA260, kTableA260);
}

// State 55 step 0: bit 3 of $1FFF set, then as state 56.
uint32_t body_04_A266_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A266
  BLOCK(0xA266, 8);
  LDA8(IMM, 0x08);
  TSB8(ABS, 0x1FFF);
  JMP(0x04A266, 0xA26B, kRoutine04A26B);
}

// State 56 step 0: appearance, animation $23 on the ground or $24, then the step-2 tests at once.
uint32_t body_04_A26B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A26B
  BLOCK(0xA26B, 6);
  JSR(0x04A26B, 0xA68A, kRoutine04A68A);
  // 04:A26E
  BLOCK(0xA26E, 20);
  STZ8(DP, 0x64);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_A27E);
  // 04:A27A
  BLOCK(0xA27A, 5);
  LDA8(IMM, 0x23);
  BRA(L_A280);
L_A27E:  // 04:A27E
  BLOCK(0xA27E, 2);
  LDA8(IMM, 0x24);
L_A280:  // 04:A280
  BLOCK(0xA280, 6);
  JSR_AT(0x04A280, 0xB8F4);
  // 04:A283
  BLOCK(0xA283, 0);
  JMP(0x04A283, 0xA283, kRoutine04A283);
}

// State 55 step 2: bit 5 of the frame byte gives step 4, else the bit-7 test.
uint32_t body_04_A283_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A283
  BLOCK(0xA283, 7);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x20);
  BEQ_TAIL(0x04A283, 0xA28E, kRoutine04A28E);
  // 04:A289
  BLOCK(0xA289, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x04A28D);
}

// State 56 step 2: the exit at the animation's last frame, else the animation step.
uint32_t body_04_A28E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A28E
  BLOCK(0xA28E, 5);
  LDA8(DP, 0x0F);
  BPL(L_A2A1);
  // 04:A292
  return tail_04_A292(cpu, rf_);
L_A2A1:  // 04:A2A1
  BLOCK(0xA2A1, 3);
  JMP_AT(0x04A2A1, 0xB8FB);
}

// State 55 step 4: held while bit 3 of $1FFF is set, then step 2 and the animation step.
uint32_t body_04_A2A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A2A4
  BLOCK(0xA2A4, 8);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0x08);
  BNE(L_A2B2);
  // 04:A2AB
  BLOCK(0xA2AB, 16);
  DEC8(DP, 0x03);
  DEC8(DP, 0x03);
  JSR_AT(0x04A2AF, 0xB8FB);
L_A2B2:  // 04:A2B2
  BLOCK(0xA2B2, 6);
  RTS(0x04A2B2);
}

// State 57: the step routine by +$03.
uint32_t body_04_A2B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A2B3
  BLOCK(0xA2B3, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04A2B5, 0xA2B8, kTableA2B8);
}

// State 57 step 0: on the ground the end at once, else animation $57 and motion entry $AE.
uint32_t body_04_A2BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A2BE
  BLOCK(0xA2BE, 10);
  STZ8(DP, 0x64);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A2F7(cpu, rf_);
  }
  // 04:A2C6
  BLOCK(0xA2C6, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x57);
  JSR_AT(0x04A2CC, 0xB8F4);
  // 04:A2CF
  BLOCK(0xA2CF, 5);
  LDX8(IMM, 0xAE);
  JMP_AT(0x04A2CF, 0xAF72);
}

// State 57 step 2: state $08 when +$3C is set; the end on the ground; else the fall limited to $FA80.
uint32_t body_04_A2DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A2DA
  BLOCK(0xA2DA, 5);
  LDA8(DP, 0x3C);
  BEQ(L_A2E1);
  // 04:A2DE
  BLOCK(0xA2DE, 3);
  JMP(0x04A2DE, 0xA75B, kRoutine04A75B);
L_A2E1:  // 04:A2E1
  BLOCK(0xA2E1, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A2F7(cpu, rf_);
  }
  // 04:A2E7
  BLOCK(0xA2E7, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_A2F2);
  // 04:A2F0
  BLOCK(0xA2F0, 4);
  STA16(DP, 0x1C);
L_A2F2:  // 04:A2F2
  BLOCK(0xA2F2, 6);
  SEP(0x20);
  JMP_AT(0x04A2F2, 0xB86C);
}

// State 57 step 4: state 0 at the animation's last frame; the animation step.
uint32_t body_04_A305_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A305
  BLOCK(0xA305, 5);
  LDA8(DP, 0x0F);
  BPL(L_A30C);
  // 04:A309
  BLOCK(0xA309, 6);
  JSR(0x04A309, 0xA6EA, kRoutine04A6EA);
L_A30C:  // 04:A30C
  BLOCK(0xA30C, 3);
  JMP_AT(0x04A30C, 0xB8FB);
}

// Terrain attribute $0E 16 pixels below the player or at its position: Z set.
uint32_t body_04_A30F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A30F
  BLOCK(0xA30F, 16);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x10);
  STA8(DP, 0x2A);
  JSL_AT(0x04A315, 0x04BE4F);
  // 04:A319
  BLOCK(0xA319, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_A329);
  // 04:A31D
  BLOCK(0xA31D, 16);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x00);
  STA8(DP, 0x2A);
  JSL_AT(0x04A323, 0x04BE4F);
  // 04:A327
  BLOCK(0xA327, 2);
  CMP8(IMM, 0x0E);
L_A329:  // 04:A329
  BLOCK(0xA329, 6);
  RTS(0x04A329);
}

// Spawn request with the animation follow-up from the frame byte: gates, a record, its type, sounds and the follow-up.
uint32_t body_04_A32F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A32F
  BLOCK(0xA32F, 11);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x20);
  BIT8(DP, 0xAC);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A32A(cpu, rf_);
  }
  // 04:A338
  BLOCK(0xA338, 5);
  LDA8(DP, 0x33);
  BEQ(L_A340);
  // 04:A33C
  BLOCK(0xA33C, 4);
  CMP8(IMM, 0x12);
  BNE(L_A344);
L_A340:  // 04:A340
  BLOCK(0xA340, 5);
  LDA8(DP, 0x59);
  BNE(L_A34A);
L_A344:  // 04:A344
  BLOCK(0xA344, 8);
  LDA8(DP, 0x35);
  CMP8(DP, 0x67);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_04_A32A(cpu, rf_);
  }
L_A34A:  // 04:A34A
  BLOCK(0xA34A, 6);
  LDA8(ABS, 0x1F1E);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A32A(cpu, rf_);
  }
  // 04:A34F
  BLOCK(0xA34F, 5);
  LDA8(DP, 0x33);
  BEQ(L_A361);
  // 04:A353
  BLOCK(0xA353, 4);
  CMP8(IMM, 0x12);
  BEQ(L_A361);
  // 04:A357
  BLOCK(0xA357, 7);
  LDA8(DP, 0xA5);
  AND8(IMM, 0x04);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A32A(cpu, rf_);
  }
  // 04:A35D
  BLOCK(0xA35D, 5);
  LDA8(DP, 0x7D);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A32A(cpu, rf_);
  }
L_A361:  // 04:A361
  BLOCK(0xA361, 7);
  LDA8(DP, 0x59);
  CMP8(IMM, 0x20);
  BNE(L_A36F);
  // 04:A367
  BLOCK(0xA367, 11);
  STZ8(DP, 0x59);
  LDA8(IMM, 0x08);
  STA8(DP, 0xB8);
  return tail_04_A32A(cpu, rf_);
L_A36F:  // 04:A36F
  BLOCK(0xA36F, 8);
  JSL(0x04A36F, 0x02D8C4, kRoutine02D8C4);
  // 04:A373
  BLOCK(0xA373, 2);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A375
  BLOCK(0xA375, 6);
  JSR(0x04A375, 0xA4CA, kRoutine04A4CA);
  // 04:A378
  BLOCK(0xA378, 2);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A37A
  BLOCK(0xA37A, 12);
  INC_A8();
  STA8(ABS, 0x1F1E);
  JSR_AT(0x04A37E, 0xB829);
  // 04:A381
  BLOCK(0xA381, 5);
  BIT8(DP, 0x87);
  BVC(L_A38F);
  // 04:A385
  BLOCK(0xA385, 17);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x87);
  LDA8(IMM, 0x03);
  JSL(0x04A38B, 0x01802B, kRoutine01802B);
L_A38F:  // 04:A38F
  BLOCK(0xA38F, 5);
  LDA8(DP, 0x3D);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A393
  BLOCK(0xA393, 22);
  INC8(DP, 0x35);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x0018);
  LDA8(DP, 0x59);
  BEQ(L_A3A4);
  // 04:A39F
  BLOCK(0xA39F, 8);
  LDA8(DP, 0xA9);
  STA8(ABSX, 0x0018);
L_A3A4:  // 04:A3A4
  BLOCK(0xA3A4, 8);
  LDY16(IMM, 0x0000);
  LDA8(DP, 0x33);
  BNE(L_A3AD);
  // 04:A3AB
  BLOCK(0xA3AB, 4);
  LDY16(DP, 0xB6);
L_A3AD:  // 04:A3AD
  BLOCK(0xA3AD, 22);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(ABS, 0x1F1E);
  AND8(IMM, 0xFF);
  TAY16();
  LDA8(ABSY, 0xB3DB);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A3BC
  BLOCK(0xA3BC, 4);
  CMP8(IMM, 0x02);
  BCC(L_A3C4);
  // 04:A3C0
  BLOCK(0xA3C0, 6);
  STA8(DP, 0xB8);
  return tail_04_A402(cpu, rf_);
L_A3C4:  // 04:A3C4
  BLOCK(0xA3C4, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x0A);
  BNE(L_A3CE);
  // 04:A3CA
  BLOCK(0xA3CA, 5);
  LDA8(IMM, 0x3C);
  BRA(L_A3D0);
L_A3CE:  // 04:A3CE
  BLOCK(0xA3CE, 2);
  LDA8(IMM, 0x10);
L_A3D0:  // 04:A3D0
  BLOCK(0xA3D0, 34);
  STA8(DP, 0x50);
  STZ8(DP, 0x6F);
  LDA8(DP, 0x13);
  STA8(ABS, 0x0001);
  PHX16();
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(ABS, 0x0000);
  JSR_AT(0x04A3E2, 0xB8F4);
  // 04:A3E5
  BLOCK(0xA3E5, 34);
  PLX16();
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(ABS, 0x0000);
  ASL_A8();
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  LDA8(ABS, 0x0001);
  STA8(DP, 0x13);
  return tail_04_A402(cpu, rf_);
}

// Spawn request with the limit from the mode table and the plain animation follow-up.
uint32_t body_04_A407_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A407
  BLOCK(0xA407, 11);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x20);
  BIT8(DP, 0xAC);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A410
  BLOCK(0xA410, 8);
  LDA8(DP, 0x35);
  CMP8(DP, 0x67);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A416
  BLOCK(0xA416, 20);
  LDA8(DP, 0x33);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(DP, 0x67);
  LDA8(ABS, 0x1F1E);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A424
  BLOCK(0xA424, 5);
  LDA8(DP, 0x33);
  BEQ(L_A436);
  // 04:A428
  BLOCK(0xA428, 4);
  CMP8(IMM, 0x12);
  BEQ(L_A436);
  // 04:A42C
  BLOCK(0xA42C, 7);
  LDA8(DP, 0xA5);
  AND8(IMM, 0x04);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A402(cpu, rf_);
  }
  // 04:A432
  BLOCK(0xA432, 5);
  LDA8(DP, 0x7D);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A4C5(cpu, rf_);
  }
L_A436:  // 04:A436
  BLOCK(0xA436, 7);
  LDA8(DP, 0x59);
  CMP8(IMM, 0x20);
  BNE(L_A444);
  // 04:A43C
  BLOCK(0xA43C, 11);
  STZ8(DP, 0x59);
  LDA8(IMM, 0x08);
  STA8(DP, 0xB8);
  return tail_04_A4C5(cpu, rf_);
L_A444:  // 04:A444
  BLOCK(0xA444, 8);
  JSL(0x04A444, 0x02D8C4, kRoutine02D8C4);
  // 04:A448
  BLOCK(0xA448, 2);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A4C5(cpu, rf_);
  }
  // 04:A44A
  BLOCK(0xA44A, 6);
  JSR(0x04A44A, 0xA4CA, kRoutine04A4CA);
  // 04:A44D
  BLOCK(0xA44D, 2);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A4C5(cpu, rf_);
  }
  // 04:A44F
  BLOCK(0xA44F, 12);
  INC_A8();
  STA8(ABS, 0x1F1E);
  JSR_AT(0x04A453, 0xB829);
  // 04:A456
  BLOCK(0xA456, 5);
  BIT8(DP, 0x87);
  BVC(L_A46A);
  // 04:A45A
  BLOCK(0xA45A, 14);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x87);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BEQ(L_A46A);
  // 04:A464
  BLOCK(0xA464, 10);
  LDA8(IMM, 0x03);
  JSL(0x04A466, 0x01802B, kRoutine01802B);
L_A46A:  // 04:A46A
  BLOCK(0xA46A, 5);
  LDA8(DP, 0x3D);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A4C5(cpu, rf_);
  }
  // 04:A46E
  BLOCK(0xA46E, 22);
  INC8(DP, 0x35);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x0018);
  LDA8(DP, 0x59);
  BEQ(L_A47F);
  // 04:A47A
  BLOCK(0xA47A, 8);
  LDA8(DP, 0xA9);
  STA8(ABSX, 0x0018);
L_A47F:  // 04:A47F
  BLOCK(0xA47F, 8);
  LDY16(IMM, 0x0000);
  LDA8(DP, 0x33);
  BNE(L_A488);
  // 04:A486
  BLOCK(0xA486, 4);
  LDY16(DP, 0xB6);
L_A488:  // 04:A488
  BLOCK(0xA488, 22);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(ABS, 0x1F1E);
  AND8(IMM, 0xFF);
  TAY16();
  LDA8(ABSY, 0xB3DB);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_A4C5(cpu, rf_);
  }
  // 04:A497
  BLOCK(0xA497, 4);
  CMP8(IMM, 0x02);
  BCC(L_A49F);
  // 04:A49B
  BLOCK(0xA49B, 6);
  STA8(DP, 0xB8);
  return tail_04_A4C5(cpu, rf_);
L_A49F:  // 04:A49F
  BLOCK(0xA49F, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x0A);
  BNE(L_A4A9);
  // 04:A4A5
  BLOCK(0xA4A5, 5);
  LDA8(IMM, 0x3C);
  BRA(L_A4AB);
L_A4A9:  // 04:A4A9
  BLOCK(0xA4A9, 2);
  LDA8(IMM, 0x10);
L_A4AB:  // 04:A4AB
  BLOCK(0xA4AB, 31);
  STA8(DP, 0x50);
  STZ8(DP, 0x6F);
  LDA8(ABS, 0x0000);
  ASL_A8();
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  LDA8(ABS, 0x0000);
  JSR_AT(0x04A4BC, 0xB8F4);
  // 04:A4BF
  return tail_04_A4C5(cpu, rf_);
}

// Type of the spawned record X: refusal tests, the type table, the mode charge and its override.
uint32_t body_04_A4CA_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A4CA
  BLOCK(0xA4CA, 7);
  LDA8(DP, 0x59);
  CMP8(IMM, 0x02);
  BCC(L_A4F7);
  // 04:A4D0
  BLOCK(0xA4D0, 5);
  LDA8(DP, 0x33);
  BEQ(L_A4F7);
  // 04:A4D4
  BLOCK(0xA4D4, 4);
  CMP8(IMM, 0x04);
  BEQ(L_A4F4);
  // 04:A4D8
  BLOCK(0xA4D8, 4);
  CMP8(IMM, 0x10);
  BEQ(L_A4F4);
  // 04:A4DC
  BLOCK(0xA4DC, 4);
  CMP8(IMM, 0x06);
  BEQ(L_A4E4);
  // 04:A4E0
  BLOCK(0xA4E0, 4);
  CMP8(IMM, 0x12);
  BNE(L_A4EA);
L_A4E4:  // 04:A4E4
  BLOCK(0xA4E4, 5);
  LDA8(DP, 0x3C);
  BNE(L_A4F4);
  // 04:A4E8
  BLOCK(0xA4E8, 3);
  BRA(L_A4F7);
L_A4EA:  // 04:A4EA
  BLOCK(0xA4EA, 5);
  LDA8(DP, 0x35);
  BNE(L_A4F4);
  // 04:A4EE
  BLOCK(0xA4EE, 8);
  LDA8(DP, 0x7D);
  ORA8(DP, 0xAA);
  BEQ(L_A4F7);
L_A4F4:  // 04:A4F4
  BLOCK(0xA4F4, 8);
  LDA8(IMM, 0x00);
  RTS(0x04A4F6);
L_A4F7:  // 04:A4F7
  BLOCK(0xA4F7, 38);
  TXY16();
  LDA8(DP, 0xB6);
  ASL_A8();
  ASL_A8();
  STA8(ABS, 0x0006);
  LDA8(DP, 0x59);
  LSR_A8();
  CLC();
  ADC8(ABS, 0x0006);
  TAX16();
  LDA8(ABSX, 0xB336);
  STA8(ABSY, 0x000A);
  BNE(L_A51C);
  // 04:A50F
  BLOCK(0xA50F, 5);
  LDA8(DP, 0x55);
  BEQ(L_A51C);
  // 04:A513
  BLOCK(0xA513, 5);
  LDA8(DP, 0x63);
  BNE(L_A51C);
  // 04:A517
  BLOCK(0xA517, 7);
  LDA8(IMM, 0x06);
  STA8(ABSY, 0x000A);
L_A51C:  // 04:A51C
  BLOCK(0xA51C, 12);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0012);
  LDA8(DP, 0x33);
  BEQ(L_A548);
  // 04:A525
  BLOCK(0xA525, 10);
  SEP(0x20);
  LDA8(DP, 0xAC);
  BIT8(IMM, 0x08);
  BNE(L_A534);
  // 04:A52D
  BLOCK(0xA52D, 9);
  LDA8(DP, 0x59);
  JSR(0x04A52F, 0xA55A, kRoutine04A55A);
  // 04:A532
  BLOCK(0xA532, 2);
  BCS(L_A551);
L_A534:  // 04:A534
  BLOCK(0xA534, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BEQ(L_A548);
  // 04:A53A
  BLOCK(0xA53A, 17);
  LSR_A8();
  CLC();
  ADC8(ABS, 0x0004);
  TAX16();
  LDA8(ABSX, 0xB38B);
  BMI(L_A551);
  // 04:A545
  BLOCK(0xA545, 5);
  STA8(ABSY, 0x000A);
L_A548:  // 04:A548
  BLOCK(0xA548, 14);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0012);
  LDA8(ABSY, 0x000A);
  TYX16();
L_A551:  // 04:A551
  BLOCK(0xA551, 9);
  SEP(0x20);
  RTS(0x04A553);
}

// Long entry of the mode charge.
uint32_t body_04_A556_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A556
  BLOCK(0xA556, 6);
  JSR(0x04A556, 0xA55A, kRoutine04A55A);
  // 04:A559
  BLOCK(0xA559, 6);
  RTL(0x04A559);
}

// Charges the current mode's counter by the level in A; carry and Z set when it is empty.
uint32_t body_04_A55A_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A55A
  BLOCK(0xA55A, 27);
  PHY16();
  PHP();
  REP(0x20);
  SEP(0x10);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0006);
  LDX8(ABS, 0x0A0B);
  BEQ(L_A5CE);
  // 04:A56B
  BLOCK(0xA56B, 23);
  LDA16(ABSX, 0xB352);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1FD1);
  AND16(IMM, 0x0005);
  CMP16(IMM, 0x0005);
  BNE(L_A57F);
  // 04:A57C
  BLOCK(0xA57C, 8);
  LSR16(ABS, 0x0002);
L_A57F:  // 04:A57F
  BLOCK(0xA57F, 10);
  LDA16(ABSX, 0x1FB9);
  AND16(IMM, 0x3FFF);
  BEQ(L_A5D2);
  // 04:A587
  BLOCK(0xA587, 9);
  SEC();
  SBC16(ABS, 0x0002);
  BPL(L_A590);
  // 04:A58D
  BLOCK(0xA58D, 3);
  LDA16(IMM, 0x0000);
L_A590:  // 04:A590
  BLOCK(0xA590, 27);
  ORA16(IMM, 0xC000);
  STA16(ABSX, 0x1FB9);
  STZ16(ABS, 0x0004);
  LDA16(ABS, 0x0006);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0004);
  BNE(L_A5CE);
  // 04:A5A4
  BLOCK(0xA5A4, 19);
  LDA16(ABSX, 0xB368);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1FD1);
  LSR_A16();
  BCC(L_A5B3);
  // 04:A5B0
  BLOCK(0xA5B0, 8);
  LSR16(ABS, 0x0002);
L_A5B3:  // 04:A5B3
  BLOCK(0xA5B3, 17);
  LDA16(ABSX, 0x1FB9);
  AND16(IMM, 0x3FFF);
  SEC();
  SBC16(ABS, 0x0002);
  BPL(L_A5C2);
  // 04:A5BF
  BLOCK(0xA5BF, 3);
  LDA16(IMM, 0x0000);
L_A5C2:  // 04:A5C2
  BLOCK(0xA5C2, 17);
  ORA16(IMM, 0xC000);
  STA16(ABSX, 0x1FB9);
  LDA16(IMM, 0x000B);
  STA16(ABS, 0x0004);
L_A5CE:  // 04:A5CE
  BLOCK(0xA5CE, 17);
  PLP();
  PLY16();
  CLC();
  RTS(0x04A5D1);
L_A5D2:  // 04:A5D2
  BLOCK(0xA5D2, 18);
  PLP();
  PLY16();
  SEP(0x03);
  RTS(0x04A5D6);
}

// Charges the current mode's counter by the level in A; carry and Z set when it is empty.
uint32_t body_04_A55A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A55A
  BLOCK(0xA55A, 26);
  PHY8();
  PHP();
  REP(0x20);
  SEP(0x10);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0006);
  LDX8(ABS, 0x0A0B);
  BEQ(L_A5CE);
  // 04:A56B
  BLOCK(0xA56B, 23);
  LDA16(ABSX, 0xB352);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1FD1);
  AND16(IMM, 0x0005);
  CMP16(IMM, 0x0005);
  BNE(L_A57F);
  // 04:A57C
  BLOCK(0xA57C, 8);
  LSR16(ABS, 0x0002);
L_A57F:  // 04:A57F
  BLOCK(0xA57F, 10);
  LDA16(ABSX, 0x1FB9);
  AND16(IMM, 0x3FFF);
  BEQ(L_A5D2);
  // 04:A587
  BLOCK(0xA587, 9);
  SEC();
  SBC16(ABS, 0x0002);
  BPL(L_A590);
  // 04:A58D
  BLOCK(0xA58D, 3);
  LDA16(IMM, 0x0000);
L_A590:  // 04:A590
  BLOCK(0xA590, 27);
  ORA16(IMM, 0xC000);
  STA16(ABSX, 0x1FB9);
  STZ16(ABS, 0x0004);
  LDA16(ABS, 0x0006);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0004);
  BNE(L_A5CE);
  // 04:A5A4
  BLOCK(0xA5A4, 19);
  LDA16(ABSX, 0xB368);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1FD1);
  LSR_A16();
  BCC(L_A5B3);
  // 04:A5B0
  BLOCK(0xA5B0, 8);
  LSR16(ABS, 0x0002);
L_A5B3:  // 04:A5B3
  BLOCK(0xA5B3, 17);
  LDA16(ABSX, 0x1FB9);
  AND16(IMM, 0x3FFF);
  SEC();
  SBC16(ABS, 0x0002);
  BPL(L_A5C2);
  // 04:A5BF
  BLOCK(0xA5BF, 3);
  LDA16(IMM, 0x0000);
L_A5C2:  // 04:A5C2
  BLOCK(0xA5C2, 17);
  ORA16(IMM, 0xC000);
  STA16(ABSX, 0x1FB9);
  LDA16(IMM, 0x000B);
  STA16(ABS, 0x0004);
L_A5CE:  // 04:A5CE
  BLOCK(0xA5CE, 16);
  PLP();
  PLY8();
  CLC();
  RTS(0x04A5D1);
L_A5D2:  // 04:A5D2
  BLOCK(0xA5D2, 17);
  PLP();
  PLY8();
  SEP(0x03);
  RTS(0x04A5D6);
}

// Countdown +$50: when it runs out the animation A + the frame's low bits restarts (+$13 kept, +$6F = $50); the
// animation stepped.
uint32_t body_04_A5D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A5D9
  BLOCK(0xA5D9, 9);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x50);
  BMI(L_A5FD);
  // 04:A5E0
  BLOCK(0xA5E0, 7);
  DEC8(DP, 0x50);
  BPL(L_A5FD);
  // 04:A5E4
  BLOCK(0xA5E4, 29);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  LDA8(DP, 0x13);
  STA8(ABS, 0x0001);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(ABS, 0x0000);
  JSR_AT(0x04A5F5, 0xB8F4);
  // 04:A5F8
  BLOCK(0xA5F8, 7);
  LDA8(ABS, 0x0001);
  STA8(DP, 0x13);
L_A5FD:  // 04:A5FD
  BLOCK(0xA5FD, 3);
  JMP_AT(0x04A5FD, 0xB8FB);
}

// Facing +$69 from +$37: bit 1 gives $00, else bit 0 gives $40.
uint32_t body_04_A62A_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A62A
  BLOCK(0xA62A, 7);
  LDA8(DP, 0x37);
  BIT8(IMM, 0x02);
  BNE(L_A63B);
  // 04:A630
  BLOCK(0xA630, 4);
  BIT8(IMM, 0x01);
  BEQ(L_A63A);
  // 04:A634
  BLOCK(0xA634, 8);
  LDA8(IMM, 0x40);
  STA8(DP, 0x69);
  LDA8(DP, 0x37);
L_A63A:  // 04:A63A
  BLOCK(0xA63A, 6);
  RTS(0x04A63A);
L_A63B:  // 04:A63B
  BLOCK(0xA63B, 9);
  STZ8(DP, 0x69);
  RTS(0x04A63D);
}

// First appearance set by +$B6: the pair +$31/+$32, the animation set and the three list records.
uint32_t body_04_A63C_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A63C
  BLOCK(0xA63C, 8);
  SEP(0x30);
  LDA8(DP, 0xB6);
  BEQ(L_A65C);
  // 04:A642
  BLOCK(0xA642, 39);
  LDA8(ABS, 0xB26A);
  STA8(DP, 0x31);
  LDA8(ABS, 0xB26B);
  STA8(DP, 0x32);
  LDA8(IMM, 0x4A);
  STA8(DP, 0x16);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0AE9);
  STA8(ABS, 0x0B09);
  STA8(ABS, 0x0B29);
  RTS(0x04A65B);
L_A65C:  // 04:A65C
  BLOCK(0xA65C, 14);
  LDA8(ABS, 0xB268);
  STA8(DP, 0x31);
  LDA8(ABS, 0xB269);
  STA8(DP, 0x32);
  return tail_04_A666(cpu, rf_);
}

// Deferred action 10, entered inside $04:A65F: +$32 from A AND (+$AD),Y + $B2, then the first set's list reset.
uint32_t body_04_A660_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A660
  BLOCK(0xA660, 10);
  AND8(DPINDY, 0xAD);
  ADC8(IMM, 0xB2);
  STA8(DP, 0x32);
  return tail_04_A666(cpu, rf_);
}

// Deferred action 10 with 16-bit index registers: the same bytes read from $04:A668 on as another instruction stream.
uint32_t body_04_A660_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A660
  BLOCK(0xA660, 27);
  AND8(DPINDY, 0xAD);
  ADC8(IMM, 0xB2);
  STA8(DP, 0x32);
  SEP(0x20);
  LDX16(IMM, 0xAD00);
  CMP8(DPINDY, 0x1F);
  BIT8(IMM, 0x01);
  BEQ(L_A673);
  // 04:A671
  BLOCK(0xA671, 16);
  LDX16(IMM, 0x8618);
  ASL8(DPX, 0xA9);
  EOR8(ABSX, 0xF88D);
  ASL_A8();
L_A67A:  // 04:A67A
  BLOCK(0xA67A, 26);
  STA8(ABS, 0x0B18);
  STA8(ABS, 0x0B38);
  STZ8(ABS, 0x0AE9);
  STZ8(ABS, 0x0B09);
  STZ8(ABS, 0x0B29);
  RTS(0x04A689);
L_A673:  // 04:A673
  BLOCK(0xA673, 10);
  STX16(DP, 0x16);
  LDA8(IMM, 0x5D);
  STA8(ABS, 0x0AF8);
  JMP_LOCAL(L_A67A);
}

// Second appearance set by +$B6.
uint32_t body_04_A68A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A68A
  BLOCK(0xA68A, 5);
  LDA8(DP, 0xB6);
  BEQ(L_A6A8);
  // 04:A68E
  BLOCK(0xA68E, 39);
  LDA8(ABS, 0xB26E);
  STA8(DP, 0x31);
  LDA8(ABS, 0xB26F);
  STA8(DP, 0x32);
  LDA8(IMM, 0x4B);
  STA8(DP, 0x16);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0AE9);
  STA8(ABS, 0x0B09);
  STA8(ABS, 0x0B29);
  RTS(0x04A6A7);
L_A6A8:  // 04:A6A8
  BLOCK(0xA6A8, 24);
  LDA8(ABS, 0xB26C);
  STA8(DP, 0x31);
  LDA8(ABS, 0xB26D);
  STA8(DP, 0x32);
  LDX8(IMM, 0x33);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BEQ(L_A6BD);
  // 04:A6BB
  BLOCK(0xA6BB, 2);
  LDX8(IMM, 0x34);
L_A6BD:  // 04:A6BD
  BLOCK(0xA6BD, 35);
  STX8(DP, 0x16);
  LDA8(IMM, 0x35);
  STA8(ABS, 0x0AF8);
  STA8(ABS, 0x0B18);
  STA8(ABS, 0x0B38);
  STZ8(ABS, 0x0AE9);
  STZ8(ABS, 0x0B09);
  STZ8(ABS, 0x0B29);
  RTS(0x04A6D3);
}

// May an action request be taken now: Z set in state $0C, or in state $58 unless +$A3 = $8C.
uint32_t body_04_A6D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A6D4
  BLOCK(0xA6D4, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x0C);
  BEQ(L_A6E9);
  // 04:A6DA
  BLOCK(0xA6DA, 4);
  CMP8(IMM, 0x58);
  BNE(L_A6E9);
  // 04:A6DE
  BLOCK(0xA6DE, 7);
  LDA8(DP, 0xA3);
  CMP8(IMM, 0x8C);
  BNE(L_A6E7);
  // 04:A6E4
  BLOCK(0xA6E4, 8);
  LDA8(IMM, 0x01);
  RTS(0x04A6E6);
L_A6E7:  // 04:A6E7
  BLOCK(0xA6E7, 2);
  LDA8(IMM, 0x00);
L_A6E9:  // 04:A6E9
  BLOCK(0xA6E9, 6);
  RTS(0x04A6E9);
}

// Base state 0: +$55, +$2F, +$02 and +$03 cleared.
uint32_t body_04_A6EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A6EA
  BLOCK(0xA6EA, 21);
  SEP(0x30);
  STZ8(DP, 0x55);
  STZ8(DP, 0x2F);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x04A6F4);
}

// State $04 with +$55 cleared.
uint32_t body_04_A6F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A6F5
  BLOCK(0xA6F5, 11);
  SEP(0x30);
  STZ8(DP, 0x55);
  LDA8(IMM, 0x04);
  JMP_AT(0x04A6F5, 0xB900);
}

// State $06 with its motion: the X speed kept from state $04 at two known values, else the speed table.
uint32_t body_04_A6FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A6FE
  BLOCK(0xA6FE, 15);
  SEP(0x30);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x04);
  BEQ(L_A72A);
  // 04:A70A
  BLOCK(0xA70A, 5);
  LDA8(DP, 0x55);
  BEQ(L_A71F);
  // 04:A70E
  BLOCK(0xA70E, 8);
  LDA8(IMM, 0x06);
  JSR_AT(0x04A710, 0xB900);
  // 04:A713
  BLOCK(0xA713, 16);
  REP(0x20);
  LDA16(IMM, 0x0375);
  STA16(DP, 0x5C);
  SEP(0x20);
  JMP_AT(0x04A713, 0xAF67);
L_A71F:  // 04:A71F
  BLOCK(0xA71F, 8);
  LDA8(IMM, 0x06);
  JSR_AT(0x04A721, 0xB900);
  // 04:A724
  BLOCK(0xA724, 6);
  JSR_AT(0x04A724, 0xAF67);
  // 04:A727
  BLOCK(0xA727, 3);
  JMP_AT(0x04A727, 0xB905);
L_A72A:  // 04:A72A
  BLOCK(0xA72A, 8);
  LDA8(IMM, 0x06);
  JSR_AT(0x04A72C, 0xB900);
  // 04:A72F
  BLOCK(0xA72F, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BPL(L_A739);
  // 04:A735
  BLOCK(0xA735, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_A739:  // 04:A739
  BLOCK(0xA739, 9);
  STA16(DP, 0x5C);
  CMP16(IMM, 0x01C8);
  BNE(L_A745);
  // 04:A740
  BLOCK(0xA740, 6);
  LDA16(IMM, 0x0621);
  BRA(L_A74D);
L_A745:  // 04:A745
  BLOCK(0xA745, 5);
  CMP16(IMM, 0x0198);
  BNE(L_A756);
  // 04:A74A
  BLOCK(0xA74A, 3);
  LDA16(IMM, 0x05C9);
L_A74D:  // 04:A74D
  BLOCK(0xA74D, 18);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  RTS(0x04A755);
L_A756:  // 04:A756
  BLOCK(0xA756, 6);
  SEP(0x20);
  JMP_AT(0x04A756, 0xAF67);
}

// State $08, then +$2F = 8.
uint32_t body_04_A75B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A75B
  BLOCK(0xA75B, 11);
  SEP(0x30);
  LDA8(IMM, 0x08);
  JSR_AT(0x04A75F, 0xB900);
  // 04:A762
  BLOCK(0xA762, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2F);
  RTS(0x04A766);
}

// State $0A with +$55, +$6C and +$2F cleared.
uint32_t body_04_A767_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A767
  BLOCK(0xA767, 17);
  SEP(0x30);
  STZ8(DP, 0x55);
  STZ8(DP, 0x6C);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x0A);
  JMP_AT(0x04A767, 0xB900);
}

// State $12 with +$55, +$2F and +$6C cleared.
uint32_t body_04_A78D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A78D
  BLOCK(0xA78D, 17);
  SEP(0x30);
  STZ8(DP, 0x55);
  STZ8(DP, 0x2F);
  STZ8(DP, 0x6C);
  LDA8(IMM, 0x12);
  JMP_AT(0x04A78D, 0xB900);
}

// Sound 3; a stopped countdown restarts with the appearance and the animation less the offset +$6F.
uint32_t body_04_A7D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A7D0
  BLOCK(0xA7D0, 10);
  LDA8(IMM, 0x03);
  JSL(0x04A7D2, 0x01802B, kRoutine01802B);
  // 04:A7D6
  BLOCK(0xA7D6, 5);
  LDA8(DP, 0x50);
  BPL(L_A7EB);
  // 04:A7DA
  BLOCK(0xA7DA, 11);
  LDA8(IMM, 0x10);
  STA8(DP, 0x50);
  JSR(0x04A7DE, 0xA63C, kRoutine04A63C);
  // 04:A7E1
  BLOCK(0xA7E1, 14);
  LDA8(DP, 0xAD);
  SEC();
  SBC8(DP, 0x6F);
  JSR_AT(0x04A7E6, 0xB8F4);
  // 04:A7E9
  BLOCK(0xA7E9, 3);
  STZ8(DP, 0x6F);
L_A7EB:  // 04:A7EB
  BLOCK(0xA7EB, 6);
  RTS(0x04A7EB);
}

// Deferred state $6E.
uint32_t body_04_A7ED_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A7ED
  BLOCK(0xA7ED, 11);
  SEP(0x30);
  LDA8(IMM, 0x6E);
  JSR_AT(0x04A7F1, 0xB900);
  // 04:A7F4
  BLOCK(0xA7F4, 6);
  RTS(0x04A7F4);
}

// Deferred state $70.
uint32_t body_04_A7F5_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A7F5
  BLOCK(0xA7F5, 11);
  SEP(0x30);
  LDA8(IMM, 0x70);
  JSR_AT(0x04A7F9, 0xB900);
  // 04:A7FC
  BLOCK(0xA7FC, 6);
  RTS(0x04A7FC);
}

// Deferred state $72.
uint32_t body_04_A7FD_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:A7FD
  BLOCK(0xA7FD, 11);
  SEP(0x30);
  LDA8(IMM, 0x72);
  JSR_AT(0x04A801, 0xB900);
  // 04:A804
  BLOCK(0xA804, 6);
  RTS(0x04A804);
}
