// Translated routines of $01:F000-$01:F7FF: the companion spawn and entry count of the
// T6 slot-10/16 objects, the item of T6 slot 15 (rises, falls, rests and, once taken,
// holds the player for 16 frames) and handlers of the small object list.
#include "game/bank01_part0e.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableF0FB[] = {&kRoutine01F101, &kRoutine01F161, &kRoutine01F29E};
static const RecompRoutine *const kTableF175[] = {&kRoutine01F17D, &kRoutine01F1C4, &kRoutine01F203, &kRoutine01F231};
static const RecompRoutine *const kTableF237[] = {&kRoutine01F23D, &kRoutine01F273, &kRoutine01F27C};
static const RecompRoutine *const kTableF2C0[] = {&kRoutine01F2C6, &kRoutine01F2F4, &kRoutine01F316};
static const RecompRoutine *const kTableF35B[] = {&kRoutine01F361, &kRoutine01F3A2, &kRoutine01F3D6};

// ---- Companion spawn and entry count ------------------------------------------------------------

// A free record of the third part of the main object list becomes type $19 at this
// record's position; P kept.
uint32_t body_01_F0C5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F0C5
  BLOCK(0xF0C5, 11);
  PHP();
  JSL_AT(0x01F0C6, 0x02D8DE);
  // 01:F0CA
  BLOCK(0xF0CA, 2);
  BNE(L_F0E4);
  // 01:F0CC
  BLOCK(0xF0CC, 43);
  REP(0x10);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x19);
  STA8(ABSX, 0x000A);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x30);
L_F0E4:  // 01:F0E4
  BLOCK(0xF0E4, 10);
  PLP();
  RTS(0x01F0E5);
}

// A = the number of the eight entries of $1FBC with bit 6 set.
uint32_t body_01_F0E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F0E6
  BLOCK(0xF0E6, 4);
  LDA8(IMM, 0x00);
  LDX8(IMM, 0x0E);
L_F0EA:  // 01:F0EA
  BLOCK(0xF0EA, 6);
  BIT8(ABSX, 0x1FBC);
  BVC(L_F0F0);
  // 01:F0EF
  BLOCK(0xF0EF, 2);
  INC_A8();
L_F0F0:  // 01:F0F0
  BLOCK(0xF0F0, 6);
  DEX8();
  DEX8();
  BPL(L_F0EA);
  // 01:F0F4
  BLOCK(0xF0F4, 6);
  RTS(0x01F0F4);
}

// ---- Item of handler table T6 slot 15 ---------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F0F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F0F5
  BLOCK(0xF0F5, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01F0F7, 0xF0FB, kTableF0FB);
  // 01:F0FA
  BLOCK(0xF0FA, 6);
  RTL(0x01F0FA);
}

// State 0: deleted when its bit is already in $1FD7; else the attributes, collision set
// $D8A2, the on-screen test and animation $3E with the stream of the sub-type; state 2.
uint32_t body_01_F101_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F101
  BLOCK(0xF101, 9);
  LDA8(DP, 0x0B);
  BIT8(ABS, 0x1FD7);
  BEQ(L_F10D);
  // 01:F108
  BLOCK(0xF108, 8);
  JSL_AT(0x01F108, 0x02D928);
  // 01:F10C
  BLOCK(0xF10C, 6);
  RTS(0x01F10C);
L_F10D:  // 01:F10D
  BLOCK(0xF10D, 67);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x28);
  LDA8(LONG, 0x7F823B);
  STA8(DP, 0x18);
  LDX8(ABS, 0x1FAE);
  LDA8(ABSX, 0xB3A2);
  STA8(ABS, 0x0000);
  LDA8(LONG, 0x7F833B);
  ORA8(ABS, 0x0000);
  STA8(DP, 0x11);
  STA8(DP, 0x2F);
  REP(0x20);
  LDA16(IMM, 0xD8A2);
  STA16(DP, 0x20);
  SEP(0x20);
  JSL_AT(0x01F138, 0x02D636);
  // 01:F13C
  BLOCK(0xF13C, 12);
  LDA8(IMM, 0x3E);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x01);
  BEQ(L_F152);
  // 01:F146
  BLOCK(0xF146, 4);
  CMP8(IMM, 0x02);
  BEQ(L_F156);
  // 01:F14A
  BLOCK(0xF14A, 4);
  CMP8(IMM, 0x04);
  BEQ(L_F15A);
  // 01:F14E
  BLOCK(0xF14E, 5);
  LDA8(IMM, 0x07);
  BRA(L_F15C);
L_F152:  // 01:F152
  BLOCK(0xF152, 5);
  LDA8(IMM, 0x00);
  BRA(L_F15C);
L_F156:  // 01:F156
  BLOCK(0xF156, 5);
  LDA8(IMM, 0x05);
  BRA(L_F15C);
L_F15A:  // 01:F15A
  BLOCK(0xF15A, 2);
  LDA8(IMM, 0x06);
L_F15C:  // 01:F15C
  BLOCK(0xF15C, 8);
  JSL_AT(0x01F15C, 0x04B967);
  // 01:F160
  BLOCK(0xF160, 6);
  RTS(0x01F160);
}

// State 2: outside the wide window deleted with the link; the collision set, then the
// sub-state routine by +$02.
uint32_t body_01_F161_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F161
  BLOCK(0xF161, 8);
  JSL_AT(0x01F161, 0x02D58A);
  // 01:F165
  BLOCK(0xF165, 2);
  BCC(L_F16C);
  // 01:F167
  BLOCK(0xF167, 8);
  JSL_AT(0x01F167, 0x02D917);
  // 01:F16B
  BLOCK(0xF16B, 6);
  RTS(0x01F16B);
L_F16C:  // 01:F16C
  BLOCK(0xF16C, 6);
  JSR(0x01F16C, 0xF2A6, kRoutine01F2A6);
  // 01:F16F
  BLOCK(0xF16F, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01F171, 0xF175, kTableF175);
  // 01:F174
  BLOCK(0xF174, 6);
  RTS(0x01F174);
}

// Rising: the first run stops the item and sets the gravity; later the motion step until
// the ceiling or a downward speed (fall start), the terrain and the pick-up test.
uint32_t body_01_F17D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F17D
  BLOCK(0xF17D, 5);
  LDA8(DP, 0x03);
  BNE(L_F192);
  // 01:F181
  BLOCK(0xF181, 33);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTS(0x01F191);
L_F192:  // 01:F192
  BLOCK(0xF192, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_F1A4);
  // 01:F198
  BLOCK(0xF198, 8);
  JSL_AT(0x01F198, 0x02D6F8);
  // 01:F19C
  BLOCK(0xF19C, 8);
  JSL_AT(0x01F19C, 0x02D636);
  // 01:F1A0
  BLOCK(0xF1A0, 5);
  LDA8(DP, 0x1D);
  BPL(L_F1AD);
L_F1A4:  // 01:F1A4
  BLOCK(0xF1A4, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01F1AC);
L_F1AD:  // 01:F1AD
  BLOCK(0xF1AD, 8);
  JSL_AT(0x01F1AD, 0x01D614);
  // 01:F1B1
  BLOCK(0xF1B1, 8);
  JSL_AT(0x01F1B1, 0x01D69E);
  // 01:F1B5
  BLOCK(0xF1B5, 2);
  BEQ(L_F1C3);
  // 01:F1B7
  BLOCK(0xF1B7, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JSR(0x01F1C0, 0xF231, kRoutine01F231);
L_F1C3:  // 01:F1C3
  BLOCK(0xF1C3, 6);
  RTS(0x01F1C3);
}

// Falling: resting once the last terrain test found ground; the motion step with the fall
// speed held at $FB00, the terrain, the pick-up test and the animation.
uint32_t body_01_F1C4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F1C4
  BLOCK(0xF1C4, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_F1D0);
  // 01:F1CA
  BLOCK(0xF1CA, 8);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_F1D0:  // 01:F1D0
  BLOCK(0xF1D0, 8);
  JSL_AT(0x01F1D0, 0x02D6F8);
  // 01:F1D4
  BLOCK(0xF1D4, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_F1E2);
  // 01:F1DD
  BLOCK(0xF1DD, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_F1E2:  // 01:F1E2
  BLOCK(0xF1E2, 11);
  SEP(0x20);
  JSL_AT(0x01F1E4, 0x02D636);
  // 01:F1E8
  BLOCK(0xF1E8, 8);
  JSL_AT(0x01F1E8, 0x01D614);
  // 01:F1EC
  BLOCK(0xF1EC, 8);
  JSL_AT(0x01F1EC, 0x01D69E);
  // 01:F1F0
  BLOCK(0xF1F0, 2);
  BEQ(L_F1FE);
  // 01:F1F2
  BLOCK(0xF1F2, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JSR(0x01F1FB, 0xF231, kRoutine01F231);
L_F1FE:  // 01:F1FE
  BLOCK(0xF1FE, 8);
  JSL_AT(0x01F1FE, 0x04B94A);
  // 01:F202
  BLOCK(0xF202, 6);
  RTS(0x01F202);
}

// Resting: the terrain first; without ground a fall start; the pick-up test and the
// animation.
uint32_t body_01_F203_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F203
  BLOCK(0xF203, 8);
  JSL_AT(0x01F203, 0x01D614);
  // 01:F207
  BLOCK(0xF207, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_F216);
  // 01:F20D
  BLOCK(0xF20D, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01F215);
L_F216:  // 01:F216
  BLOCK(0xF216, 8);
  JSL_AT(0x01F216, 0x02D636);
  // 01:F21A
  BLOCK(0xF21A, 8);
  JSL_AT(0x01F21A, 0x01D69E);
  // 01:F21E
  BLOCK(0xF21E, 2);
  BEQ(L_F22C);
  // 01:F220
  BLOCK(0xF220, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STA8(ABS, 0x1F4F);
  JSR(0x01F229, 0xF231, kRoutine01F231);
L_F22C:  // 01:F22C
  BLOCK(0xF22C, 8);
  JSL_AT(0x01F22C, 0x04B94A);
  // 01:F230
  BLOCK(0xF230, 6);
  RTS(0x01F230);
}

// Collected: the step routine by +$03.
uint32_t body_01_F231_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F231
  BLOCK(0xF231, 11);
  LDX8(DP, 0x03);
  JSR_TABLE(0x01F233, 0xF237, kTableF237);
  // 01:F236
  BLOCK(0xF236, 6);
  RTS(0x01F236);
}

// Step 0: the item's bit in $1FD7, the flags, bit 7 of +$00, the player request, sound
// $19 and a wait of 16 frames.
uint32_t body_01_F23D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F23D
  BLOCK(0xF23D, 63);
  LDA8(DP, 0x0B);
  TSB8(ABS, 0x1FD7);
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
  JSL_AT(0x01F264, 0x04D0E8);
  // 01:F268
  BLOCK(0xF268, 10);
  LDA8(IMM, 0x19);
  JSL_AT(0x01F26A, 0x01802B);
  // 01:F26E
  BLOCK(0xF26E, 11);
  LDA8(IMM, 0x10);
  STA8(DP, 0x26);
  RTS(0x01F272);
}

// Step 2: 16 frames; then step 4.
uint32_t body_01_F273_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F273
  BLOCK(0xF273, 7);
  DEC8(DP, 0x26);
  BNE(L_F27B);
  // 01:F277
  BLOCK(0xF277, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_F27B:  // 01:F27B
  BLOCK(0xF27B, 6);
  RTS(0x01F27B);
}

// Step 4: the flags and bit 7 of +$00 cleared, state 4, the player's request ended.
uint32_t body_01_F27C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F27C
  BLOCK(0xF27C, 48);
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
  JSL_AT(0x01F299, 0x04D130);
  // 01:F29D
  BLOCK(0xF29D, 6);
  RTS(0x01F29D);
}

// State 4: $1F4F cleared, deleted.
uint32_t body_01_F29E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F29E
  BLOCK(0xF29E, 12);
  STZ8(ABS, 0x1F4F);
  JSL_AT(0x01F2A1, 0x02D928);
  // 01:F2A5
  BLOCK(0xF2A5, 6);
  RTS(0x01F2A5);
}

// Collision set: $D4DF while +$28 is set, else $D8A2.
uint32_t body_01_F2A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F2A6
  BLOCK(0xF2A6, 8);
  REP(0x10);
  LDA8(DP, 0x28);
  BEQ(L_F2B3);
  // 01:F2AC
  BLOCK(0xF2AC, 6);
  LDX16(IMM, 0xD4DF);
  BRA(L_F2B6);
L_F2B3:  // 01:F2B3
  BLOCK(0xF2B3, 3);
  LDX16(IMM, 0xD8A2);
L_F2B6:  // 01:F2B6
  BLOCK(0xF2B6, 13);
  STX16(DP, 0x20);
  SEP(0x10);
  RTS(0x01F2BA);
}

// ---- Small-object type $01: the animation below a parent ---------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F2BB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F2BB
  BLOCK(0xF2BB, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01F2BD, 0xF2C0, kTableF2C0);
}

// State 0: deleted once the parent's state loses bit 1; waits while the parent's +$2F is
// set; else placed at the parent's X and Y + $12, stream 5 started, state 2.
uint32_t body_01_F2C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F2C6
  BLOCK(0xF2C6, 16);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x0001);
  BIT8(IMM, 0x02);
  BEQ_TAIL(0x01F2C6, 0xF316, kRoutine01F316);
  // 01:F2D1
  BLOCK(0xF2D1, 7);
  LDA8(ABSX, 0x002F);
  BNE(L_F2F1);
  // 01:F2D6
  BLOCK(0xF2D6, 40);
  REP(0x21);
  LDA16(ABSX, 0x0008);
  ADC16(IMM, 0x0012);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x05);
  JML_AT(0x01F2ED, 0x04B967);
L_F2F1:  // 01:F2F1
  BLOCK(0xF2F1, 9);
  SEP(0x10);
  RTL(0x01F2F3);
}

// State 2: deleted outside the wide window or once the parent's state loses bit 1; at
// the stream's end state 0; else the on-screen test and the animation step.
uint32_t body_01_F2F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F2F4
  BLOCK(0xF2F4, 8);
  JSL_AT(0x01F2F4, 0x02D58A);
  // 01:F2F8
  BLOCK(0xF2F8, 2);
  BCS_TAIL(0x01F2F8, 0xF316, kRoutine01F316);
  // 01:F2FA
  BLOCK(0xF2FA, 16);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x0001);
  BIT8(IMM, 0x02);
  BEQ_TAIL(0x01F2FA, 0xF316, kRoutine01F316);
  // 01:F305
  BLOCK(0xF305, 8);
  SEP(0x10);
  LDA8(DP, 0x0F);
  BMI(L_F313);
  // 01:F30B
  BLOCK(0xF30B, 8);
  JSL_AT(0x01F30B, 0x02D636);
  // 01:F30F
  BLOCK(0xF30F, 4);
  JML_AT(0x01F30F, 0x04B94A);
L_F313:  // 01:F313
  BLOCK(0xF313, 9);
  STZ8(DP, 0x01);
  RTL(0x01F315);
}

// Delete.
uint32_t body_01_F316_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F316
  BLOCK(0xF316, 7);
  SEP(0x30);
  JML_AT(0x01F318, 0x02D928);
}

// ---- Small-object type $02: a one-shot effect ------------------------------------------------

// First frame: the attributes ($34 with bit 0 of $1F5D, else the player's bits 4-5 and
// 4), the stream +$0B started, the on-screen test. Later: deleted when off screen at the
// last test or at the stream's end; else the animation step and the on-screen test.
uint32_t body_01_F31C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F31C
  BLOCK(0xF31C, 5);
  LDA8(DP, 0x01);
  BNE(L_F342);
  // 01:F320
  BLOCK(0xF320, 13);
  INC8(DP, 0x01);
  LDA8(ABS, 0x1F5D);
  BIT8(IMM, 0x01);
  BEQ(L_F32D);
  // 01:F329
  BLOCK(0xF329, 5);
  LDA8(IMM, 0x34);
  BRA(L_F334);
L_F32D:  // 01:F32D
  BLOCK(0xF32D, 8);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
L_F334:  // 01:F334
  BLOCK(0xF334, 17);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  LDA8(DP, 0x0B);
  JSL_AT(0x01F33A, 0x04B967);
  // 01:F33E
  BLOCK(0xF33E, 4);
  JML_AT(0x01F33E, 0x02D636);
L_F342:  // 01:F342
  BLOCK(0xF342, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F352);
  // 01:F346
  BLOCK(0xF346, 8);
  JSL_AT(0x01F346, 0x04B94A);
  // 01:F34A
  BLOCK(0xF34A, 5);
  LDA8(DP, 0x0F);
  BMI(L_F352);
  // 01:F34E
  BLOCK(0xF34E, 4);
  JML_AT(0x01F34E, 0x02D636);
L_F352:  // 01:F352
  BLOCK(0xF352, 4);
  JML_AT(0x01F352, 0x02D928);
}

// ---- Small-object type $03: the band tables from the camera X ---------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F356_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F356
  BLOCK(0xF356, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01F358, 0xF35B, kTableF35B);
}

// State 0: deleted when another type-$03 record is in use; else state 2, the counter 0,
// the descriptor $08DF-$08E5 from $06:D8AC and both buffers opened.
uint32_t body_01_F361_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F361
  BLOCK(0xF361, 8);
  JSL_AT(0x01F361, 0x04D452);
  // 01:F365
  BLOCK(0xF365, 4);
  TYA8();
  BEQ(L_F36C);
  // 01:F368
  BLOCK(0xF368, 4);
  JML_AT(0x01F368, 0x02D928);
L_F36C:  // 01:F36C
  BLOCK(0xF36C, 30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x10);
  PHB();
  REP(0x30);
  LDX16(IMM, 0xD8AC);
  LDY16(IMM, 0x08DF);
  LDA16(IMM, 0x0006);
  MVN(0xF37E, 0x06, 0x00);
  // 01:F381
  BLOCK(0xF381, 52);
  PLB();
  LDA16(IMM, 0x0000);
  STA16(LONG, 0x7FD001);
  STA16(LONG, 0x7FD201);
  STA16(LONG, 0x7FD003);
  STA16(LONG, 0x7FD203);
  SEP(0x30);
  LDA8(IMM, 0x01);
  STA8(LONG, 0x7FD000);
  STA8(LONG, 0x7FD200);
  RTL(0x01F3A1);
}

// State 2: the enable byte cleared; deleted when $1FB3 is 0 and the player is above Y
// $0480; enabled by $1FB3 or a player X in $0B80-$15FF; the buffer chosen and built.
uint32_t body_01_F3A2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F3A2
  BLOCK(0xF3A2, 17);
  STZ8(ABS, 0x08DF);
  REP(0x30);
  LDA16(ABS, 0x1FB3);
  AND16(IMM, 0x00FF);
  BNE(L_F3C8);
  // 01:F3AF
  BLOCK(0xF3AF, 10);
  LDA16(ABS, 0x09E0);
  CMP16(IMM, 0x0480);
  BCS(L_F3BB);
  // 01:F3B7
  BLOCK(0xF3B7, 4);
  JML_AT(0x01F3B7, 0x02D928);
L_F3BB:  // 01:F3BB
  BLOCK(0xF3BB, 10);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x0B80);
  BCC(L_F3CB);
  // 01:F3C3
  BLOCK(0xF3C3, 5);
  CMP16(IMM, 0x1600);
  BCS(L_F3CB);
L_F3C8:  // 01:F3C8
  BLOCK(0xF3C8, 8);
  INC16(ABS, 0x08DF);
L_F3CB:  // 01:F3CB
  BLOCK(0xF3CB, 6);
  JSR(0x01F3CB, 0xF3DA, kRoutine01F3DA);
  // 01:F3CE
  BLOCK(0xF3CE, 6);
  JSR(0x01F3CE, 0xF3EB, kRoutine01F3EB);
  // 01:F3D1
  BLOCK(0xF3D1, 14);
  SEP(0x30);
  INC8(DP, 0x10);
  RTL(0x01F3D5);
}

// State 4: deleted.
uint32_t body_01_F3D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F3D6
  BLOCK(0xF3D6, 4);
  JML_AT(0x01F3D6, 0x02D928);
}

// The buffer of this frame: $D000 on odd counts, else $D200; into +$14 and $08E2.
uint32_t body_01_F3DA_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F3DA
  BLOCK(0xF3DA, 11);
  LDX16(IMM, 0xD000);
  LDA16(DP, 0x10);
  LSR_A16();
  BCS(L_F3E5);
  // 01:F3E2
  BLOCK(0xF3E2, 3);
  LDX16(IMM, 0xD200);
L_F3E5:  // 01:F3E5
  BLOCK(0xF3E5, 15);
  STX16(DP, 0x14);
  STX16(ABS, 0x08E2);
  RTS(0x01F3EA);
}

// The band table at $7F:+$14: entries 0-6 from the camera X / 4 down to / 256, entries
// 11-7 from / 2 up to / 32, each after its count byte of $06:D8B3; a zero word closes it.
// The data bank is left at $06.
uint32_t body_01_F3EB_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F3EB
  BLOCK(0xF3EB, 28);
  PEA(0x067F);
  PLB();
  SEP(0x10);
  LDA16(LONG, 0x001E5D);
  LSR_A16();
  STA16(DP, 0x1C);
  LDX8(IMM, 0x00);
  TXY8();
L_F3FB:  // 01:F3FB
  BLOCK(0xF3FB, 45);
  LDA16(LONGX, 0x06D8B3);
  AND16(IMM, 0x00FF);
  STA16(DPINDY, 0x14);
  INY8();
  LDA16(DP, 0x1C);
  LSR_A16();
  STA16(DP, 0x1C);
  STA16(DPINDY, 0x14);
  INX8();
  INY8();
  INY8();
  CPX8(IMM, 0x07);
  BNE(L_F3FB);
  // 01:F413
  BLOCK(0xF413, 14);
  LDA16(LONG, 0x001E5D);
  STA16(DP, 0x1C);
  LDX8(IMM, 0x04);
  LDY8(IMM, 0x21);
L_F41D:  // 01:F41D
  BLOCK(0xF41D, 48);
  LDA16(LONGX, 0x06D8BA);
  AND16(IMM, 0x00FF);
  STA16(DPINDY, 0x14);
  INY8();
  LDA16(DP, 0x1C);
  LSR_A16();
  STA16(DP, 0x1C);
  STA16(DPINDY, 0x14);
  TYA16();
  SEC();
  SBC16(IMM, 0x0004);
  TAY8();
  DEX8();
  BPL(L_F41D);
  // 01:F437
  BLOCK(0xF437, 25);
  LDA16(IMM, 0x0000);
  LDY8(IMM, 0x24);
  STA16(DPINDY, 0x14);
  REP(0x10);
  PLB();
  RTS(0x01F441);
}
