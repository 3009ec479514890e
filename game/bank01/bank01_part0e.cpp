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
static const RecompRoutine *const kTableF447[] = {&kRoutine01F44F, &kRoutine01F45E, &kRoutine01F48A, &kRoutine01F48F};
static const RecompRoutine *const kTableF498[] = {&kRoutine01F49C, &kRoutine01F4A6};
static const RecompRoutine *const kTableF723[] = {&kRoutine01F727, &kRoutine01F76E};
// State 4 ($F805) lies in the next window.
static const uint16_t kTableF7B1[] = {0xF7B7, 0xF7EC, 0xF805};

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

// ---- Small-object type $04: the follower of another record -----------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F442_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F442
  BLOCK(0xF442, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01F444, 0xF447, kTableF447);
}

// State 0: class 4, stream 0 of the creator's animation; state 2.
uint32_t body_01_F44F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F44F
  BLOCK(0xF44F, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x00);
  JSL_AT(0x01F455, 0x04B967);
  // 01:F459
  BLOCK(0xF459, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x01F45D);
}

// State 2: X, Y and attributes of the followed record +$1A (its state 4: state 4 here),
// the animation step and the on-screen test; returns with 16-bit index registers.
uint32_t body_01_F45E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F45E
  BLOCK(0xF45E, 44);
  REP(0x30);
  LDX16(DP, 0x1A);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  CLC();
  ADC16(IMM, 0x0000);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_F47D);
  // 01:F479
  BLOCK(0xF479, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F47D:  // 01:F47D
  BLOCK(0xF47D, 16);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  JSL_AT(0x01F482, 0x04B94A);
  // 01:F486
  BLOCK(0xF486, 4);
  JML_AT(0x01F486, 0x02D636);
}

// State 4: state 6.
uint32_t body_01_F48A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F48A
  BLOCK(0xF48A, 16);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
  RTL(0x01F48E);
}

// State 6: deleted.
uint32_t body_01_F48F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F48F
  BLOCK(0xF48F, 4);
  JML_AT(0x01F48F, 0x02D928);
}

// ---- Small-object type $1A: hung below another record ----------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F493_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F493
  BLOCK(0xF493, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01F495, 0xF498, kTableF498);
}

// State 0: state 2, stream $0E of the animation.
uint32_t body_01_F49C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F49C
  BLOCK(0xF49C, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x0E);
  JML_AT(0x01F4A2, 0x04B967);
}

// State 2: at the followed record +$1E plus the sub-type's X offset of $D9F4 and $3C
// down; deleted when $1F54 is 4 or $1F56 lies in $0A-$89; else on-screen test and
// animation step.
uint32_t body_01_F4A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F4A6
  BLOCK(0xF4A6, 60);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  TAY16();
  LDX16(DP, 0x1E);
  LDA16(ABSX, 0x0005);
  CLC();
  ADC16(ABSY, 0xD9F4);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  CLC();
  ADC16(IMM, 0x003C);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BEQ(L_F4DA);
  // 01:F4CB
  BLOCK(0xF4CB, 8);
  LDA8(ABS, 0x1F56);
  CMP8(IMM, 0x0A);
  BPL(L_F4DA);
  // 01:F4D2
  BLOCK(0xF4D2, 8);
  JSL_AT(0x01F4D2, 0x02D636);
  // 01:F4D6
  BLOCK(0xF4D6, 4);
  JML_AT(0x01F4D6, 0x04B94A);
L_F4DA:  // 01:F4DA
  BLOCK(0xF4DA, 4);
  JML_AT(0x01F4DA, 0x02D928);
}

// ---- Small-object type $09: a sparkle, in place or drifting -----------------------------------

// First frame: attributes, animation $17 with the sub-type's stream; the moving kind (bit
// 7) faces by +$0C with X speed -/+ $C0 and Y speed $0200. Every frame the animation
// step; in place deleted at the end of the stream, moving deleted when the X speed,
// brought 6 nearer to 0, would change sign; the on-screen test.
uint32_t body_01_F4DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F4DE
  BLOCK(0xF4DE, 5);
  LDA8(DP, 0x01);
  BNE(L_F528);
  // 01:F4E2
  BLOCK(0xF4E2, 47);
  INC8(DP, 0x01);
  STZ8(DP, 0x18);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  LDA8(IMM, 0x17);
  STA8(DP, 0x16);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x12);
  LDA8(IMM, 0x78);
  STA8(DP, 0x1E);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  JSL_AT(0x01F4FF, 0x04B967);
  // 01:F503
  BLOCK(0xF503, 5);
  LDA8(DP, 0x0B);
  BPL(L_F528);
  // 01:F507
  BLOCK(0xF507, 5);
  LDA8(DP, 0x0C);
  BEQ(L_F516);
  // 01:F50B
  BLOCK(0xF50B, 16);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  REP(0x20);
  LDA16(IMM, 0xFF40);
  BRA(L_F51F);
L_F516:  // 01:F516
  BLOCK(0xF516, 13);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  REP(0x20);
  LDA16(IMM, 0x00C0);
L_F51F:  // 01:F51F
  BLOCK(0xF51F, 14);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x1C);
  SEP(0x20);
L_F528:  // 01:F528
  BLOCK(0xF528, 8);
  JSL_AT(0x01F528, 0x04B94A);
  // 01:F52C
  BLOCK(0xF52C, 5);
  LDA8(DP, 0x0B);
  BMI(L_F548);
  // 01:F530
  BLOCK(0xF530, 5);
  LDA8(DP, 0x0F);
  BPL(L_F544);
  // 01:F534
  BLOCK(0xF534, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BEQ(L_F540);
  // 01:F53A
  BLOCK(0xF53A, 3);
  JMP_LOCAL(L_F544);  // JMP $F544
L_F540:               // 01:F540
  BLOCK(0xF540, 4);
  JML_AT(0x01F540, 0x02D928);
L_F544:  // 01:F544
  BLOCK(0xF544, 4);
  JML_AT(0x01F544, 0x02D636);
L_F548:  // 01:F548
  BLOCK(0xF548, 8);
  JSL_AT(0x01F548, 0x02D78E);
  // 01:F54C
  BLOCK(0xF54C, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BMI(L_F55A);
  // 01:F552
  BLOCK(0xF552, 7);
  SEC();
  SBC16(IMM, 0x0006);
  BMI(L_F568);
  // 01:F558
  BLOCK(0xF558, 3);
  BRA(L_F560);
L_F55A:  // 01:F55A
  BLOCK(0xF55A, 7);
  CLC();
  ADC16(IMM, 0x0006);
  BPL(L_F568);
L_F560:  // 01:F560
  BLOCK(0xF560, 11);
  STA16(DP, 0x1A);
  SEP(0x20);
  JML_AT(0x01F564, 0x02D636);
L_F568:  // 01:F568
  BLOCK(0xF568, 7);
  SEP(0x20);
  JML_AT(0x01F56A, 0x02D928);
}

// ---- Small-object type $0A: the banner at the centre of the view ------------------------------

// First frame: attributes $32, +$18 by the sub-type, at the camera + ($80, $70), a wait
// of 32 frames, animation $19. Later the wait, then deleted at the end of the stream;
// else the animation step and the on-screen test.
uint32_t body_01_F56E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F56E
  BLOCK(0xF56E, 5);
  LDA8(DP, 0x01);
  BNE(L_F5A5);
  // 01:F572
  BLOCK(0xF572, 17);
  INC8(DP, 0x01);
  LDA8(IMM, 0x32);
  STA8(DP, 0x11);
  LDA8(IMM, 0x00);
  LDX8(DP, 0x0B);
  BEQ(L_F580);
  // 01:F57E
  BLOCK(0xF57E, 2);
  LDA8(IMM, 0x60);
L_F580:  // 01:F580
  BLOCK(0xF580, 51);
  STA8(DP, 0x18);
  REP(0x21);
  LDA16(ABS, 0x1E5D);
  ADC16(IMM, 0x0080);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0070);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x20);
  STA8(DP, 0x0C);
  LDA8(IMM, 0x19);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JML_AT(0x01F5A1, 0x04B967);
L_F5A5:  // 01:F5A5
  BLOCK(0xF5A5, 5);
  LDA8(DP, 0x0C);
  BEQ(L_F5AC);
  // 01:F5A9
  BLOCK(0xF5A9, 11);
  DEC8(DP, 0x0C);
  RTL(0x01F5AB);
L_F5AC:  // 01:F5AC
  BLOCK(0xF5AC, 5);
  LDA8(DP, 0x0F);
  BPL(L_F5B4);
  // 01:F5B0
  BLOCK(0xF5B0, 4);
  JML_AT(0x01F5B0, 0x02D928);
L_F5B4:  // 01:F5B4
  BLOCK(0xF5B4, 8);
  JSL_AT(0x01F5B4, 0x04B94A);
  // 01:F5B8
  BLOCK(0xF5B8, 4);
  JML_AT(0x01F5B8, 0x02D636);
}

// ---- Small-object type $0B: the player's companion effect --------------------------------------

// First frame: marked for the second runner, class 2, attributes, at the player;
// animation $39 (sub-type 3, then the running work) or $60 with the stream of $D8C7.
// Running: sub-type 0 follows the player; deleted when the player's sub-state is not
// the sub-type's entry of $D8CA or at the stream's end; else on-screen test and step.
uint32_t body_01_F5BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F5BC
  BLOCK(0xF5BC, 5);
  LDA8(DP, 0x01);
  BNE(L_F601);
  // 01:F5C0
  BLOCK(0xF5C0, 61);
  INC8(DP, 0x01);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x02);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x03);
  BNE(L_F5F4);
  // 01:F5E8
  BLOCK(0xF5E8, 15);
  LDA8(IMM, 0x39);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01F5EE, 0x04B967);
  // 01:F5F2
  BLOCK(0xF5F2, 3);
  BRA(L_F601);
L_F5F4:  // 01:F5F4
  BLOCK(0xF5F4, 16);
  LDA8(IMM, 0x60);
  STA8(DP, 0x16);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xD8C7);
  JML_AT(0x01F5FD, 0x04B967);
L_F601:  // 01:F601
  BLOCK(0xF601, 5);
  LDX8(DP, 0x0B);
  BNE(L_F613);
  // 01:F605
  BLOCK(0xF605, 24);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
L_F613:  // 01:F613
  BLOCK(0xF613, 10);
  LDA8(ABS, 0x09DA);
  CMP8(ABSX, 0xD8CA);
  BNE(L_F61F);
  // 01:F61B
  BLOCK(0xF61B, 5);
  LDA8(DP, 0x0F);
  BPL(L_F623);
L_F61F:  // 01:F61F
  BLOCK(0xF61F, 4);
  JML_AT(0x01F61F, 0x02D928);
L_F623:  // 01:F623
  BLOCK(0xF623, 8);
  JSL_AT(0x01F623, 0x02D636);
  // 01:F627
  BLOCK(0xF627, 4);
  JML_AT(0x01F627, 0x04B94A);
}

// ---- Small-object type $0C: the bubble ---------------------------------------------------------

// First frame: +$18/+$11 from $7F:8218/$7F:8318, animation $1A with stream +$0B & $0F;
// the rising kind (bit 1) takes its Y speed from bits 0 and 7 (bit 6: the creator's).
// Stationary: on the surface line, deleted at the stream's end. Rising: the motion step,
// the Y speed held at $0200, a small X speed stopped; deleted at the surface line unless
// the block above is $0D or $0E. Both: deleted off screen.
uint32_t body_01_F62B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F62B
  BLOCK(0xF62B, 5);
  LDA8(DP, 0x01);
  BNE(L_F677);
  // 01:F62F
  BLOCK(0xF62F, 39);
  INC8(DP, 0x01);
  LDA8(LONG, 0x7F8218);
  STA8(DP, 0x18);
  LDA8(LONG, 0x7F8318);
  STA8(DP, 0x11);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  JSL_AT(0x01F645, 0x04B967);
  // 01:F649
  BLOCK(0xF649, 10);
  STZ8(DP, 0x12);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BEQ(L_F677);
  // 01:F651
  BLOCK(0xF651, 5);
  BIT8(DP, 0x0B);
  BVS(L_F696);
  // 01:F655
  BLOCK(0xF655, 2);
  BMI(L_F666);
  // 01:F657
  BLOCK(0xF657, 7);
  LSR_A8();
  REP(0x20);
  BCC(L_F661);
  // 01:F65C
  BLOCK(0xF65C, 6);
  LDA16(IMM, 0x0140);
  BRA(L_F66B);
L_F661:  // 01:F661
  BLOCK(0xF661, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F66B);
L_F666:  // 01:F666
  BLOCK(0xF666, 6);
  REP(0x20);
  LDA16(IMM, 0x00C0);
L_F66B:  // 01:F66B
  BLOCK(0xF66B, 20);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  BRA(L_F696);
L_F677:  // 01:F677
  BLOCK(0xF677, 8);
  JSL_AT(0x01F677, 0x04B94A);
  // 01:F67B
  BLOCK(0xF67B, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x02);
  BNE(L_F696);
  // 01:F681
  BLOCK(0xF681, 10);
  REP(0x20);
  LDA16(ABS, 0x1F40);
  BEQ(L_F68A);
  // 01:F688
  BLOCK(0xF688, 4);
  STA16(DP, 0x08);
L_F68A:  // 01:F68A
  BLOCK(0xF68A, 8);
  SEP(0x20);
  LDA8(DP, 0x0F);
  BPL(L_F6D4);
  // 01:F690
  BLOCK(0xF690, 7);
  STZ8(DP, 0x19);
  JML_AT(0x01F692, 0x02D928);
L_F696:  // 01:F696
  BLOCK(0xF696, 8);
  JSL_AT(0x01F696, 0x02D7C2);
  // 01:F69A
  BLOCK(0xF69A, 7);
  LDA8(IMM, 0x02);
  CMP8(DP, 0x1D);
  BEQ(L_F6A6);
  // 01:F6A0
  BLOCK(0xF6A0, 2);
  BPL(L_F6A8);
  // 01:F6A2
  BLOCK(0xF6A2, 6);
  STA8(DP, 0x1D);
  STZ8(DP, 0x1C);
L_F6A6:  // 01:F6A6
  BLOCK(0xF6A6, 3);
  STZ8(DP, 0x1E);
L_F6A8:  // 01:F6A8
  BLOCK(0xF6A8, 10);
  LDA8(DP, 0x1A);
  AND8(IMM, 0xF0);
  ORA8(DP, 0x1B);
  BNE(L_F6B6);
  // 01:F6B0
  BLOCK(0xF6B0, 9);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1F);
L_F6B6:  // 01:F6B6
  BLOCK(0xF6B6, 6);
  JSR(0x01F6B6, 0xF6DD, kRoutine01F6DD);
  // 01:F6B9
  BLOCK(0xF6B9, 4);
  CMP8(IMM, 0x0D);
  BEQ(L_F6D4);
  // 01:F6BD
  BLOCK(0xF6BD, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_F6D4);
  // 01:F6C1
  BLOCK(0xF6C1, 10);
  REP(0x20);
  LDA16(ABS, 0x1F40);
  BEQ(L_F6CA);
  // 01:F6C8
  BLOCK(0xF6C8, 4);
  CMP16(DP, 0x08);
L_F6CA:  // 01:F6CA
  BLOCK(0xF6CA, 5);
  SEP(0x20);
  BEQ(L_F6D0);
  // 01:F6CE
  BLOCK(0xF6CE, 2);
  BCC(L_F6D4);
L_F6D0:  // 01:F6D0
  BLOCK(0xF6D0, 4);
  JML_AT(0x01F6D0, 0x02D928);
L_F6D4:  // 01:F6D4
  BLOCK(0xF6D4, 8);
  JSL_AT(0x01F6D4, 0x02D636);
  // 01:F6D8
  BLOCK(0xF6D8, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F6D0);
  // 01:F6DC
  BLOCK(0xF6DC, 6);
  RTL(0x01F6DC);
}

// A = the attribute of the terrain block at (X, Y - 3); 8-bit registers on return.
uint32_t body_01_F6DD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F6DD
  BLOCK(0xF6DD, 43);
  REP(0x30);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0003);
  STA16(ABS, 0x0002);
  PHD();
  LDA16(IMM, 0x0000);
  TCD();
  JSL_AT(0x01F6F2, 0x04BF1B);
  // 01:F6F6
  BLOCK(0xF6F6, 55);
  LDA16(LONGX, 0x7E2800);
  TAY16();
  LDA16(ABS, 0x09C2);
  STA16(DP, 0x10);
  LDA16(ABS, 0x09C4);
  LDA16(ABS, 0x09C4);
  STA16(DP, 0x12);
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  SEP(0x30);
  PLD();
  RTS(0x01F710);
}

// ---- Small-object type $0E: the spiral spark ----------------------------------------------------

// Root: the state routine by +$01, then the on-screen test; deleted off screen.
uint32_t body_01_F711_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F711
  BLOCK(0xF711, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01F713, 0xF723, kTableF723);
  // 01:F716
  BLOCK(0xF716, 8);
  JSL_AT(0x01F716, 0x02D636);
  // 01:F71A
  BLOCK(0xF71A, 5);
  LDA8(DP, 0x0E);
  BNE(L_F722);
  // 01:F71E
  BLOCK(0xF71E, 4);
  JML_AT(0x01F71E, 0x02D928);
L_F722:  // 01:F722
  BLOCK(0xF722, 6);
  RTL(0x01F722);
}

// State 0: state 2, the first segment of one frame, a life of $40 frames, the direction
// from $D8CE by the sub-type and its speeds (X doubled), animation $1D.
uint32_t body_01_F727_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F727
  BLOCK(0xF727, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0C);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x08);
  BRA(L_F73F);
L_F73F:  // 01:F73F
  BLOCK(0xF73F, 73);
  LDA8(IMM, 0x40);
  STA8(DP, 0x0D);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xD8CE);
  STA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  ASL_A16();
  STA16(DP, 0x1A);
  ASL_A16();
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x32);
  STA8(DP, 0x11);
  LDA8(IMM, 0x1D);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01F769, 0x04B967);
  // 01:F76D
  BLOCK(0xF76D, 6);
  RTS(0x01F76D);
}

// State 2: the motion step and two animation steps; at the segment's end a turn (the
// direction index + 2, the next segment one frame longer); deleted when the life ends.
uint32_t body_01_F76E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F76E
  BLOCK(0xF76E, 8);
  JSL_AT(0x01F76E, 0x02D78E);
  // 01:F772
  BLOCK(0xF772, 8);
  JSL_AT(0x01F772, 0x04B94A);
  // 01:F776
  BLOCK(0xF776, 13);
  LDA8(DP, 0x03);
  INC_A8();
  STA8(DP, 0x03);
  CMP8(DP, 0x0C);
  BCC(L_F79E);
  // 01:F77F
  BLOCK(0xF77F, 57);
  INC8(DP, 0x0C);
  STZ8(DP, 0x03);
  INC8(DP, 0x0B);
  INC8(DP, 0x0B);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x1F);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  ASL_A16();
  STA16(DP, 0x1C);
  SEP(0x20);
L_F79E:  // 01:F79E
  BLOCK(0xF79E, 8);
  JSL_AT(0x01F79E, 0x04B94A);
  // 01:F7A2
  BLOCK(0xF7A2, 7);
  DEC8(DP, 0x0D);
  BNE(L_F7AA);
  // 01:F7A6
  BLOCK(0xF7A6, 8);
  JSL_AT(0x01F7A6, 0x02D928);
L_F7AA:  // 01:F7AA
  BLOCK(0xF7AA, 6);
  RTS(0x01F7AA);
}

// ---- Small-object type $14: the thrown chip ------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F7AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F7AB
  BLOCK(0xF7AB, 11);
  LDX8(DP, 0x01);
  JSR_TABLE_AT(0x01F7AD, 0xF7B1, kTableF7B1);
  // 01:F7B0
  BLOCK(0xF7B0, 6);
  RTL(0x01F7B0);
}

// State 0: state 2, class 4, a life of $30 frames, random X and Y speeds from $DAE6 and
// $DAF6, the Y acceleration $30, the sub-type's stream.
uint32_t body_01_F7B7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F7B7
  BLOCK(0xF7B7, 26);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x30);
  STA8(DP, 0x19);
  REP(0x20);
  JSL_AT(0x01F7C5, 0x04BE35);
  // 01:F7C9
  BLOCK(0xF7C9, 22);
  AND16(IMM, 0x000E);
  TAX8();
  LDA16(ABSX, 0xDAE6);
  STA16(DP, 0x1A);
  JSL_AT(0x01F7D2, 0x04BE35);
  // 01:F7D6
  BLOCK(0xF7D6, 33);
  AND16(IMM, 0x000E);
  TAX8();
  LDA16(ABSX, 0xDAF6);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x30);
  STA8(DP, 0x1E);
  LDA8(DP, 0x0B);
  JSL_AT(0x01F7E7, 0x04B967);
  // 01:F7EB
  BLOCK(0xF7EB, 6);
  RTS(0x01F7EB);
}

// State 2: the life counted down (state 4 at 0); the on-screen test on even frames, the
// motion step.
uint32_t body_01_F7EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F7EC
  BLOCK(0xF7EC, 7);
  DEC8(DP, 0x19);
  BEQ(L_F800);
  // 01:F7F0
  BLOCK(0xF7F0, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BNE(L_F7FB);
  // 01:F7F7
  BLOCK(0xF7F7, 8);
  JSL_AT(0x01F7F7, 0x02D636);
L_F7FB:  // 01:F7FB
  BLOCK(0xF7FB, 8);
  JSL_AT(0x01F7FB, 0x02D7C2);
  // 01:F7FF
  BLOCK(0xF7FF, 6);
  RTS(0x01F7FF);
L_F800:  // 01:F800
  BLOCK(0xF800, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01F804);
}
