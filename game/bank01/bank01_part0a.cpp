// Translated routines of $01:D000-$01:D7FF: sub-types 2 and 4 of small-object types
// $1B/$1C (overlay and player grabber), the small-object type $23 handler (window-effect
// controller, flier and particle), the follower of types $28/$29, and the pickups of
// handler table T6 slots 0 and 1 with their shared terrain, contact and collision-set
// routines and the gauge fill. The interpreter enters them through the dispatch table.
#include "game/bank01_part0a.h"

#include "game/bank01_part0b.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableD07C[] = {&kRoutine01D082, &kRoutine01D09C, &kRoutine01D0B6};
static const RecompRoutine *const kTableD162[] = {&kRoutine01D168, &kRoutine01D266, &kRoutine01D30D};
static const RecompRoutine *const kTableD16D[] = {&kRoutine01D175, &kRoutine01D1F2, &kRoutine01D21B, &kRoutine01D231};
static const RecompRoutine *const kTableD26B[] = {&kRoutine01D271, &kRoutine01D2BC, &kRoutine01D309};
static const RecompRoutine *const kTableD312[] = {&kRoutine01D316, &kRoutine01D353};
static const RecompRoutine *const kTableD38C[] = {&kRoutine01D390, &kRoutine01D3A0};
static const RecompRoutine *const kTableD3F5[] = {&kRoutine01D3FB, &kRoutine01D426, &kRoutine01D60F};
static const RecompRoutine *const kTableD43F[] = {&kRoutine01D447, &kRoutine01D498, &kRoutine01D4EA, &kRoutine01D533};
static const RecompRoutine *const kTableD538[] = {&kRoutine01D53E, &kRoutine01D59D, &kRoutine01D5EA};
static const RecompRoutine *const kTableD6C6[] = {&kRoutine01D6CC, &kRoutine01D709, &kRoutine01D92E};
static const RecompRoutine *const kTableD722[] = {&kRoutine01D72A, &kRoutine01D777, &kRoutine01D7C7, &kRoutine01D820};

// ---- Small-object types $1B/$1C, sub-types 2 and 4 ------------------------------------

// Sub-type 2: the overlay beside its parent (6 pixels toward the parent's facing), with
// the parent's Y, flipped attribute and sub-state; shown while that sub-state is 2.
uint32_t body_01_D025_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D025
  BLOCK(0xD025, 18);
  REP(0x30);
  LDX16(DP, 0x1A);
  LDA16(ABSX, 0x0011);
  BIT16(IMM, 0x0040);
  BEQ(L_D036);
  // 01:D031
  BLOCK(0xD031, 6);
  LDA16(IMM, 0x0006);
  BRA(L_D039);
L_D036:  // 01:D036
  BLOCK(0xD036, 3);
  LDA16(IMM, 0xFFFA);
L_D039:  // 01:D039
  BLOCK(0xD039, 53);
  CLC();
  ADC16(ABSX, 0x001A);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  LDA8(ABSX, 0x0002);
  STA8(DP, 0x02);
  SEP(0x10);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x02);
  BNE(L_D06C);
  // 01:D05A
  BLOCK(0xD05A, 5);
  LDA8(DP, 0x03);
  BNE(L_D068);
  // 01:D05E
  BLOCK(0xD05E, 15);
  LDA8(IMM, 0x01);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0D);
  JSL_AT(0x01D064, 0x04B967);
L_D068:  // 01:D068
  BLOCK(0xD068, 4);
  JML_AT(0x01D068, 0x02D636);
L_D06C:  // 01:D06C
  BLOCK(0xD06C, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x04);
  BPL(L_D073);
  // 01:D072
  BLOCK(0xD072, 6);
  RTL(0x01D072);
L_D073:  // 01:D073
  BLOCK(0xD073, 4);
  JML_AT(0x01D073, 0x02D928);
}

// Sub-type 4: jump on the state +$02.
uint32_t body_01_D077_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D077
  BLOCK(0xD077, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01D079, 0xD07C, kTableD07C);
}

// The code at $D0C6: the grabber on the player's position, the on-screen test, then
// the animation step, whose RTL leaves the handler.
static uint32_t tail_01_D0C6(CpuState *cpu, const RecompFrame &rf_) {
  // 01:D0C6
  BLOCK(0xD0C6, 32);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  JSL_AT(0x01D0D4, 0x02D636);
  // 01:D0D8
  BLOCK(0xD0D8, 4);
  JML_AT(0x01D0D8, 0x04B94A);
}

// State 0: the player held in action $9E, the window bytes cleared, stream 4 started.
uint32_t body_01_D082_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D082
  BLOCK(0xD082, 8);
  JSL_AT(0x01D082, 0x04D1CA);
  // 01:D086
  BLOCK(0xD086, 27);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD91);
  STA8(LONG, 0x7FCD92);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x04);
  JSL_AT(0x01D096, 0x04B967);
  // 01:D09A
  BLOCK(0xD09A, 3);
  return tail_01_D0C6(cpu, rf_);
}

// State 2: holding starts at the stream frame whose frame byte has bit 7 set.
uint32_t body_01_D09C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D09C
  BLOCK(0xD09C, 5);
  LDA8(DP, 0x0F);
  BPL(L_D0B4);
  // 01:D0A0
  BLOCK(0xD0A0, 25);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(LONG, 0x7FCD91);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD92);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_D0B4:  // 01:D0B4
  BLOCK(0xD0B4, 3);
  return tail_01_D0C6(cpu, rf_);
}

// State 4: the hold goes on while the player's sub-state is $1E and $7F:CD90 is set;
// then five pieces of type $2B, sound $2C and the delete.
uint32_t body_01_D0B6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D0B6
  BLOCK(0xD0B6, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1E);
  BNE(L_D0DC);
  // 01:D0BD
  BLOCK(0xD0BD, 6);
  JSR(0x01D0BD, 0xD114, kRoutine01D114);
  // 01:D0C0
  BLOCK(0xD0C0, 7);
  LDA8(LONG, 0x7FCD90);
  BEQ(L_D0DC);
  return tail_01_D0C6(cpu, rf_);
L_D0DC:  // 01:D0DC
  BLOCK(0xD0DC, 29);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD90);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x0F);
  JSL_AT(0x01D0EE, 0x02D9C0);
  // 01:D0F2
  BLOCK(0xD0F2, 10);
  LDA8(IMM, 0x10);
  JSL_AT(0x01D0F4, 0x02D9C0);
  // 01:D0F8
  BLOCK(0xD0F8, 10);
  LDA8(IMM, 0x11);
  JSL_AT(0x01D0FA, 0x02D9C0);
  // 01:D0FE
  BLOCK(0xD0FE, 10);
  LDA8(IMM, 0x12);
  JSL_AT(0x01D100, 0x02D9C0);
  // 01:D104
  BLOCK(0xD104, 10);
  LDA8(IMM, 0x0E);
  JSL_AT(0x01D106, 0x02D9C0);
  // 01:D10A
  BLOCK(0xD10A, 10);
  LDA8(IMM, 0x2C);
  JSL_AT(0x01D10C, 0x01802B);
  // 01:D110
  BLOCK(0xD110, 4);
  JML_AT(0x01D110, 0x02D928);
}

// Hold window counter: frames with $00AC/$00AD non-zero counted in 30-frame windows;
// 8 or more release the player and clear $7F:CD90, as do the player's hit points.
uint32_t body_01_D114_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D114
  BLOCK(0xD114, 6);
  LDA8(ABS, 0x09FF);
  BMI(L_D11B);
  // 01:D119
  BLOCK(0xD119, 2);
  BNE(L_D122);
L_D11B:  // 01:D11B
  BLOCK(0xD11B, 13);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD90);
  RTS(0x01D121);
L_D122:  // 01:D122
  BLOCK(0xD122, 10);
  LDA8(ABS, 0x00AC);
  ORA8(ABS, 0x00AD);
  BEQ(L_D133);
  // 01:D12A
  BLOCK(0xD12A, 12);
  LDA8(LONG, 0x7FCD92);
  INC_A8();
  STA8(LONG, 0x7FCD92);
L_D133:  // 01:D133
  BLOCK(0xD133, 14);
  LDA8(LONG, 0x7FCD91);
  DEC_A8();
  STA8(LONG, 0x7FCD91);
  BNE(L_D15C);
  // 01:D13E
  BLOCK(0xD13E, 9);
  LDA8(LONG, 0x7FCD92);
  CMP8(IMM, 0x08);
  BMI(L_D150);
  // 01:D146
  BLOCK(0xD146, 15);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD90);
  JSL_AT(0x01D14C, 0x04D1EF);
L_D150:  // 01:D150
  BLOCK(0xD150, 14);
  LDA8(IMM, 0x1E);
  STA8(LONG, 0x7FCD91);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD92);
L_D15C:  // 01:D15C
  BLOCK(0xD15C, 6);
  RTS(0x01D15C);
}

// ---- Small-object type $23: root and the window-effect controller ------------------------

// Root: jump on the sub-type +$0B.
uint32_t body_01_D15D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D15D
  BLOCK(0xD15D, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x01D15F, 0xD162, kTableD162);
}

// Sub-type 0: jump on the sub-state +$02.
uint32_t body_01_D168_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D168
  BLOCK(0xD168, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01D16A, 0xD16D, kTableD16D);
}

// Set-up: edge tables emptied, the 53-line shape drawn around (+$05, +$08), colour word
// 0 cleared for upload, the window flags raised, 80 frames of opening, sound $71.
uint32_t body_01_D175_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D175
  BLOCK(0xD175, 5);
  REP(0x20);
  LDX8(IMM, 0x72);
L_D179:  // 01:D179
  BLOCK(0xD179, 23);
  LDA16(IMM, 0xFFFF);
  STA16(LONGX, 0x7FE100);
  INC_A16();
  STA16(LONGX, 0x7FE200);
  DEX8();
  DEX8();
  BPL(L_D179);
  // 01:D189
  BLOCK(0xD189, 19);
  STA16(ABS, 0x0300);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  LDX8(DP, 0x08);
  LDY8(IMM, 0x1B);
L_D197:  // 01:D197
  BLOCK(0xD197, 20);
  CLC();
  LDA8(DP, 0x05);
  ADC8(ABSY, 0xDA00);
  STA8(LONGX, 0x7FE100);
  DEX8();
  DEY8();
  BNE(L_D197);
  // 01:D1A5
  BLOCK(0xD1A5, 5);
  LDX8(DP, 0x08);
  LDY8(IMM, 0x1B);
L_D1A9:  // 01:D1A9
  BLOCK(0xD1A9, 20);
  CLC();
  LDA8(DP, 0x05);
  ADC8(ABSY, 0xDA00);
  STA8(LONGX, 0x7FE100);
  INX8();
  DEY8();
  BNE(L_D1A9);
  // 01:D1B7
  BLOCK(0xD1B7, 5);
  LDX8(DP, 0x08);
  LDY8(IMM, 0x1B);
L_D1BB:  // 01:D1BB
  BLOCK(0xD1BB, 20);
  SEC();
  LDA8(DP, 0x05);
  SBC8(ABSY, 0xDA00);
  STA8(LONGX, 0x7FE200);
  DEX8();
  DEY8();
  BNE(L_D1BB);
  // 01:D1C9
  BLOCK(0xD1C9, 5);
  LDX8(DP, 0x08);
  LDY8(IMM, 0x1B);
L_D1CD:  // 01:D1CD
  BLOCK(0xD1CD, 20);
  SEC();
  LDA8(DP, 0x05);
  SBC8(ABSY, 0xDA00);
  STA8(LONGX, 0x7FE200);
  INX8();
  DEY8();
  BNE(L_D1CD);
  // 01:D1DB
  BLOCK(0xD1DB, 25);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x08ED);
  STA8(ABS, 0x08F4);
  LDA8(IMM, 0x50);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x71);
  JSL_AT(0x01D1E9, 0x01802B);
  // 01:D1ED
  BLOCK(0xD1ED, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTL(0x01D1F1);
}

// Opening: lines 0-88 widened by one step per side; after 80 frames sub-state 4.
uint32_t body_01_D1F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D1F2
  BLOCK(0xD1F2, 7);
  DEC8(DP, 0x1E);
  BNE(L_D1FA);
  // 01:D1F6
  BLOCK(0xD1F6, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_D1FA:  // 01:D1FA
  BLOCK(0xD1FA, 4);
  LDX8(IMM, 0x00);
  LDY8(IMM, 0x58);
L_D1FE:  // 01:D1FE
  BLOCK(0xD1FE, 7);
  LDA8(LONGX, 0x7FE100);
  BEQ(L_D209);
  // 01:D204
  BLOCK(0xD204, 7);
  DEC_A8();
  STA8(LONGX, 0x7FE100);
L_D209:  // 01:D209
  BLOCK(0xD209, 9);
  LDA8(LONGX, 0x7FE200);
  CMP8(IMM, 0xFF);
  BEQ(L_D216);
  // 01:D211
  BLOCK(0xD211, 7);
  INC_A8();
  STA8(LONGX, 0x7FE200);
L_D216:  // 01:D216
  BLOCK(0xD216, 6);
  INX8();
  DEY8();
  BPL(L_D1FE);
  // 01:D21A
  BLOCK(0xD21A, 6);
  RTL(0x01D21A);
}

// Waiting: sub-state 6 once $1F54 is 4; a particle every fourth frame.
uint32_t body_01_D21B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D21B
  BLOCK(0xD21B, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_D226);
  // 01:D222
  BLOCK(0xD222, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_D226:  // 01:D226
  BLOCK(0xD226, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_D230);
  // 01:D22D
  BLOCK(0xD22D, 6);
  JSR(0x01D22D, 0xD367, kRoutine01D367);
L_D230:  // 01:D230
  BLOCK(0xD230, 6);
  RTL(0x01D230);
}

// Closing: lines 0-88 narrowed by one step per side; once the centre line's left edge
// reaches +$05 the window flags drop and the controller deletes itself.
uint32_t body_01_D231_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D231
  BLOCK(0xD231, 4);
  LDX8(IMM, 0x00);
  LDY8(IMM, 0x58);
L_D235:  // 01:D235
  BLOCK(0xD235, 9);
  LDA8(LONGX, 0x7FE100);
  CMP8(IMM, 0xFF);
  BEQ(L_D242);
  // 01:D23D
  BLOCK(0xD23D, 7);
  INC_A8();
  STA8(LONGX, 0x7FE100);
L_D242:  // 01:D242
  BLOCK(0xD242, 7);
  LDA8(LONGX, 0x7FE200);
  BEQ(L_D24D);
  // 01:D248
  BLOCK(0xD248, 7);
  DEC_A8();
  STA8(LONGX, 0x7FE200);
L_D24D:  // 01:D24D
  BLOCK(0xD24D, 6);
  INX8();
  DEY8();
  BPL(L_D235);
  // 01:D251
  BLOCK(0xD251, 13);
  LDX8(DP, 0x08);
  LDA8(LONGX, 0x7FE100);
  CMP8(DP, 0x05);
  BCC(L_D265);
  // 01:D25B
  BLOCK(0xD25B, 12);
  STZ8(ABS, 0x08ED);
  STZ8(ABS, 0x08F4);
  JML_AT(0x01D261, 0x02D928);
L_D265:  // 01:D265
  BLOCK(0xD265, 6);
  RTL(0x01D265);
}

// ---- Small-object type $23: the flier of sub-type 2 -------------------------------------

// Jump on the state +$01.
uint32_t body_01_D266_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D266
  BLOCK(0xD266, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01D268, 0xD26B, kTableD26B);
}

// Set-up: speed by the direction toward ($7F:CD92, $7F:CD94), one of four sub-streams.
uint32_t body_01_D271_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D271
  BLOCK(0xD271, 54);
  REP(0x20);
  LDA16(LONG, 0x7FCD92);
  STA16(ABS, 0x0004);
  LDA16(LONG, 0x7FCD94);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  SEP(0x20);
  JSL_AT(0x01D28D, 0x04D323);
  // 01:D291
  BLOCK(0xD291, 43);
  ASL_A8();
  ASL_A8();
  REP(0x20);
  TAX8();
  LDA16(ABSX, 0xE10E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE110);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JSL_AT(0x01D2A6, 0x04BE35);
  // 01:D2AA
  BLOCK(0xD2AA, 16);
  AND8(IMM, 0x03);
  TAY8();
  LDA8(ABSY, 0xDA1C);
  JSL_AT(0x01D2B0, 0x04B967);
  // 01:D2B4
  BLOCK(0xD2B4, 8);
  JSL_AT(0x01D2B4, 0x02D636);
  // 01:D2B8
  BLOCK(0xD2B8, 4);
  JML_AT(0x01D2B8, 0x04B94A);
}

// Flight: speeds up by a quarter every 16 frames; ends when $7F:CD94 >= its Y.
uint32_t body_01_D2BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D2BC
  BLOCK(0xD2BC, 8);
  JSL_AT(0x01D2BC, 0x02D78E);
  // 01:D2C0
  BLOCK(0xD2C0, 11);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x0F);
  REP(0x20);
  BNE(L_D2ED);
  // 01:D2C9
  BLOCK(0xD2C9, 6);
  LDA16(DP, 0x1A);
  BPL(L_D2D4);
  // 01:D2CD
  BLOCK(0xD2CD, 10);
  LSR_A16();
  LSR_A16();
  ORA16(IMM, 0xC000);
  BRA(L_D2D6);
L_D2D4:  // 01:D2D4
  BLOCK(0xD2D4, 4);
  LSR_A16();
  LSR_A16();
L_D2D6:  // 01:D2D6
  BLOCK(0xD2D6, 16);
  CLC();
  ADC16(DP, 0x1A);
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  BPL(L_D2E6);
  // 01:D2DF
  BLOCK(0xD2DF, 10);
  LSR_A16();
  LSR_A16();
  ORA16(IMM, 0xC000);
  BRA(L_D2E8);
L_D2E6:  // 01:D2E6
  BLOCK(0xD2E6, 4);
  LSR_A16();
  LSR_A16();
L_D2E8:  // 01:D2E8
  BLOCK(0xD2E8, 10);
  CLC();
  ADC16(DP, 0x1C);
  STA16(DP, 0x1C);
L_D2ED:  // 01:D2ED
  BLOCK(0xD2ED, 12);
  LDA16(LONG, 0x7FCD94);
  CMP16(DP, 0x08);
  BCC(L_D2FC);
  // 01:D2F5
  BLOCK(0xD2F5, 14);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x01D2FB);
L_D2FC:  // 01:D2FC
  BLOCK(0xD2FC, 11);
  SEP(0x20);
  LDA8(ABS, 0x09CB);
  LSR_A8();
  BCC(L_D308);
  // 01:D304
  BLOCK(0xD304, 4);
  JML_AT(0x01D304, 0x02D636);
L_D308:  // 01:D308
  BLOCK(0xD308, 6);
  RTL(0x01D308);
}

// End: the delete routine.
uint32_t body_01_D309_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D309
  BLOCK(0xD309, 4);
  JML_AT(0x01D309, 0x02D928);
}

// ---- Small-object type $23: the particle of sub-type 4 -----------------------------------

// Jump on the state +$01.
uint32_t body_01_D30D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D30D
  BLOCK(0xD30D, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01D30F, 0xD312, kTableD312);
}

// Set-up: one of 16 entries at random gives the offset from ($7F:CD92, $7F:CD94) and
// the speed; 12 frames of life; animation $5B at sub-stream $0E.
uint32_t body_01_D316_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D316
  BLOCK(0xD316, 13);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x1E);
  JSL_AT(0x01D31A, 0x04BE35);
  // 01:D31E
  BLOCK(0xD31E, 82);
  AND8(IMM, 0x0F);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  CLC();
  LDA16(ABSX, 0xDA20);
  ADC16(LONG, 0x7FCD92);
  STA16(DP, 0x05);
  CLC();
  LDA16(ABSX, 0xDA22);
  ADC16(LONG, 0x7FCD94);
  STA16(DP, 0x08);
  LDA16(ABSX, 0xDA60);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xDA62);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x5B);
  STA8(DP, 0x16);
  LDA8(IMM, 0x0E);
  JML_AT(0x01D34F, 0x04B967);
}

// Moving: the life counter down, deleted at 0; else motion, on-screen test, animation.
uint32_t body_01_D353_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D353
  BLOCK(0xD353, 7);
  DEC8(DP, 0x1E);
  BEQ(L_D363);
  // 01:D357
  BLOCK(0xD357, 8);
  JSL_AT(0x01D357, 0x02D78E);
  // 01:D35B
  BLOCK(0xD35B, 8);
  JSL_AT(0x01D35B, 0x02D636);
  // 01:D35F
  BLOCK(0xD35F, 4);
  JML_AT(0x01D35F, 0x04B94A);
L_D363:  // 01:D363
  BLOCK(0xD363, 4);
  JML_AT(0x01D363, 0x02D928);
}

// A particle (type $23, sub-type 4, attribute $29) in a free record of the small list.
uint32_t body_01_D367_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D367
  BLOCK(0xD367, 11);
  REP(0x10);
  JSL_AT(0x01D369, 0x02D859);
  // 01:D36D
  BLOCK(0xD36D, 2);
  BNE(L_D384);
  // 01:D36F
  BLOCK(0xD36F, 33);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x23);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x29);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0018);
L_D384:  // 01:D384
  BLOCK(0xD384, 9);
  SEP(0x10);
  RTS(0x01D386);
}

// ---- Small-object types $28/$29 ---------------------------------------------------------

// Root: jump on the state +$01.
uint32_t body_01_D387_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D387
  BLOCK(0xD387, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01D389, 0xD38C, kTableD38C);
}

// Set-up: animation $86 at sub-stream 5.
uint32_t body_01_D390_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D390
  BLOCK(0xD390, 19);
  LDA8(IMM, 0x86);
  STA8(DP, 0x16);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x05);
  JML_AT(0x01D39C, 0x04B967);
}

// Following: the parent's X, its Y plus the offset of its frame number's low bits and
// its attribute (next palette while $1F54 - 4 is negative); at $1F54 = 4 or $1F58 = 3
// the standard effect and the delete. Leaves with 16-bit index registers.
uint32_t body_01_D3A0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D3A0
  BLOCK(0xD3A0, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BEQ(L_D3E4);
  // 01:D3A7
  BLOCK(0xD3A7, 8);
  LDA8(ABS, 0x1F58);
  CMP8(IMM, 0x03);
  BEQ(L_D3E4);
  // 01:D3AE
  BLOCK(0xD3AE, 23);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BPL(L_D3C2);
  // 01:D3BE
  BLOCK(0xD3BE, 10);
  INC8(DP, 0x11);
  INC8(DP, 0x11);
L_D3C2:  // 01:D3C2
  BLOCK(0xD3C2, 55);
  REP(0x20);
  LDA16(ABSX, 0x000F);
  AND16(IMM, 0x0003);
  ASL_A16();
  TAY16();
  CLC();
  LDA16(ABSX, 0x0008);
  ADC16(ABSY, 0xDAD0);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x21);
  JSL_AT(0x01D3DC, 0x02D636);
  // 01:D3E0
  BLOCK(0xD3E0, 4);
  JML_AT(0x01D3E0, 0x04B94A);
L_D3E4:  // 01:D3E4
  BLOCK(0xD3E4, 8);
  JSL_AT(0x01D3E4, 0x04D6E0);
  // 01:D3E8
  BLOCK(0xD3E8, 4);
  JML_AT(0x01D3E8, 0x02D928);
}

// ---- Pickup of handler table T6 slot 0: root and states ---------------------------------

// Root: the state routine, then the collision-set selector.
uint32_t body_01_D3EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D3EC
  BLOCK(0xD3EC, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01D3EE, 0xD3F5, kTableD3F5);
  // 01:D3F1
  BLOCK(0xD3F1, 6);
  JSR(0x01D3F1, 0xD67B, kRoutine01D67B);
  // 01:D3F4
  BLOCK(0xD3F4, 6);
  RTL(0x01D3F4);
}

// State 0: attribute from the player's, life $FF, animation 7 at stream (+$0B & $7F) + 1.
uint32_t body_01_D3FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D3FB
  BLOCK(0xD3FB, 41);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  STZ8(DP, 0x28);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x26);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  STA8(DP, 0x2F);
  JSL_AT(0x01D414, 0x02D636);
  // 01:D418
  BLOCK(0xD418, 20);
  LDA8(IMM, 0x07);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  INC_A8();
  JSL_AT(0x01D421, 0x04B967);
  // 01:D425
  BLOCK(0xD425, 6);
  RTS(0x01D425);
}

// State 2: outside the wide window, state 4 (placed pickups: deleted with the link);
// else the sub-state routine.
uint32_t body_01_D426_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D426
  BLOCK(0xD426, 8);
  JSL_AT(0x01D426, 0x02D58A);
  // 01:D42A
  BLOCK(0xD42A, 2);
  BCC(L_D43A);
  // 01:D42C
  BLOCK(0xD42C, 5);
  LDA8(DP, 0x0B);
  BPL(L_D435);
  // 01:D430
  BLOCK(0xD430, 8);
  JSL_AT(0x01D430, 0x02D917);
  // 01:D434
  BLOCK(0xD434, 6);
  RTS(0x01D434);
L_D435:  // 01:D435
  BLOCK(0xD435, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D439);
L_D43A:  // 01:D43A
  BLOCK(0xD43A, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01D43C, 0xD43F, kTableD43F);
}

// Rise: the hop set up in its first frame; then up until the ceiling or the turn.
uint32_t body_01_D447_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D447
  BLOCK(0xD447, 5);
  LDA8(DP, 0x03);
  BNE(L_D465);
  // 01:D44B
  BLOCK(0xD44B, 24);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x02F5);
  STA16(DP, 0x1C);
  LDY8(DP, 0x0B);
  BPL(L_D45C);
  // 01:D45A
  BLOCK(0xD45A, 4);
  STZ16(DP, 0x1C);
L_D45C:  // 01:D45C
  BLOCK(0xD45C, 17);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTS(0x01D464);
L_D465:  // 01:D465
  BLOCK(0xD465, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_D477);
  // 01:D46B
  BLOCK(0xD46B, 8);
  JSL_AT(0x01D46B, 0x02D6F8);
  // 01:D46F
  BLOCK(0xD46F, 8);
  JSL_AT(0x01D46F, 0x02D636);
  // 01:D473
  BLOCK(0xD473, 5);
  LDA8(DP, 0x1D);
  BPL(L_D480);
L_D477:  // 01:D477
  BLOCK(0xD477, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01D47F);
L_D480:  // 01:D480
  BLOCK(0xD480, 8);
  JSL(0x01D480, 0x01D614, kRoutine01D614);
  // 01:D484
  BLOCK(0xD484, 8);
  JSL(0x01D484, 0x01D699, kRoutine01D699);
  // 01:D488
  BLOCK(0xD488, 2);
  BEQ(L_D493);
  // 01:D48A
  BLOCK(0xD48A, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP(0x01D490, 0xD533, kRoutine01D533);
L_D493:  // 01:D493
  BLOCK(0xD493, 8);
  JSL_AT(0x01D493, 0x04B94A);
  // 01:D497
  BLOCK(0xD497, 6);
  RTS(0x01D497);
}

// Fall: landing on a floor contact (life $F0 at the first landing); the downward speed
// limited to 5 pixels; the on-screen test skipped on even frames in the last 60.
uint32_t body_01_D498_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D498
  BLOCK(0xD498, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BEQ(L_D4AE);
  // 01:D49E
  BLOCK(0xD49E, 13);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(DP, 0x26);
  BPL(L_D4AC);
  // 01:D4A8
  BLOCK(0xD4A8, 5);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x26);
L_D4AC:  // 01:D4AC
  BLOCK(0xD4AC, 3);
  STZ8(DP, 0x27);
L_D4AE:  // 01:D4AE
  BLOCK(0xD4AE, 8);
  JSL_AT(0x01D4AE, 0x02D6F8);
  // 01:D4B2
  BLOCK(0xD4B2, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_D4C0);
  // 01:D4BB
  BLOCK(0xD4BB, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_D4C0:  // 01:D4C0
  BLOCK(0xD4C0, 10);
  SEP(0x20);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_D4CE);
  // 01:D4C8
  BLOCK(0xD4C8, 8);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCC(L_D4D2);
L_D4CE:  // 01:D4CE
  BLOCK(0xD4CE, 8);
  JSL_AT(0x01D4CE, 0x02D636);
L_D4D2:  // 01:D4D2
  BLOCK(0xD4D2, 8);
  JSL(0x01D4D2, 0x01D614, kRoutine01D614);
  // 01:D4D6
  BLOCK(0xD4D6, 8);
  JSL(0x01D4D6, 0x01D699, kRoutine01D699);
  // 01:D4DA
  BLOCK(0xD4DA, 2);
  BEQ(L_D4E5);
  // 01:D4DC
  BLOCK(0xD4DC, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP(0x01D4E2, 0xD533, kRoutine01D533);
L_D4E5:  // 01:D4E5
  BLOCK(0xD4E5, 8);
  JSL_AT(0x01D4E5, 0x04B94A);
  // 01:D4E9
  BLOCK(0xD4E9, 6);
  RTS(0x01D4E9);
}

// Rest: back to the fall without a floor; the life timer and blink counter run unless
// the pickup is fixed or placed; state 4 when the life is over.
uint32_t body_01_D4EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D4EA
  BLOCK(0xD4EA, 8);
  JSL(0x01D4EA, 0x01D614, kRoutine01D614);
  // 01:D4EE
  BLOCK(0xD4EE, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BNE(L_D4FD);
  // 01:D4F4
  BLOCK(0xD4F4, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01D4FC);
L_D4FD:  // 01:D4FD
  BLOCK(0xD4FD, 5);
  LDA8(DP, 0x28);
  BNE(L_D51C);
  // 01:D501
  BLOCK(0xD501, 5);
  LDA8(DP, 0x0B);
  BMI(L_D51C);
  // 01:D505
  BLOCK(0xD505, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_D50D);
  // 01:D50B
  BLOCK(0xD50B, 5);
  DEC8(DP, 0x27);
L_D50D:  // 01:D50D
  BLOCK(0xD50D, 7);
  DEC8(DP, 0x26);
  BNE(L_D516);
  // 01:D511
  BLOCK(0xD511, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D515);
L_D516:  // 01:D516
  BLOCK(0xD516, 7);
  LDA8(DP, 0x27);
  BIT8(IMM, 0x01);
  BNE(L_D520);
L_D51C:  // 01:D51C
  BLOCK(0xD51C, 8);
  JSL_AT(0x01D51C, 0x02D636);
L_D520:  // 01:D520
  BLOCK(0xD520, 8);
  JSL(0x01D520, 0x01D699, kRoutine01D699);
  // 01:D524
  BLOCK(0xD524, 2);
  BEQ(L_D52E);
  // 01:D526
  BLOCK(0xD526, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  BRA_TAIL(0x01D52C, 0xD533, kRoutine01D533);
L_D52E:  // 01:D52E
  BLOCK(0xD52E, 8);
  JSL_AT(0x01D52E, 0x04B94A);
  // 01:D532
  BLOCK(0xD532, 6);
  RTS(0x01D532);
}

// ---- Pickup of handler table T6 slot 0: collected pickup and gauge fill ---------------------

// Sub-state 6: jump on the step +$03.
uint32_t body_01_D533_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D533
  BLOCK(0xD533, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x01D535, 0xD538, kTableD538);
}

// Step 0: 8 units (size 0) or 2; spread at once when no gauge, an out-of-range one or
// a full one is selected; else the player held and the unit-by-unit transfer started.
uint32_t body_01_D53E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D53E
  BLOCK(0xD53E, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D55F);
  // 01:D545
  BLOCK(0xD545, 9);
  LDX8(IMM, 0x08);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_D54F);
  // 01:D54D
  BLOCK(0xD54D, 2);
  LDX8(IMM, 0x02);
L_D54F:  // 01:D54F
  BLOCK(0xD54F, 9);
  STX8(DP, 0x27);
  LDY8(ABS, 0x0A0B);
  BEQ(L_D55C);
  // 01:D556
  BLOCK(0xD556, 4);
  CPY8(IMM, 0x12);
  BCS(L_D55C);
  // 01:D55A
  BLOCK(0xD55A, 3);
  BRA(L_D564);
L_D55C:  // 01:D55C
  BLOCK(0xD55C, 6);
  JSR(0x01D55C, 0xD625, kRoutine01D625);
L_D55F:  // 01:D55F
  BLOCK(0xD55F, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D563);
L_D564:  // 01:D564
  BLOCK(0xD564, 10);
  LDA8(ABSY, 0x1FBA);
  AND8(IMM, 0x3F);
  CMP8(IMM, 0x1C);
  BEQ(L_D55C);
  // 01:D56D
  BLOCK(0xD56D, 65);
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
  JSL_AT(0x01D598, 0x04D0E8);
  // 01:D59C
  BLOCK(0xD59C, 6);
  RTS(0x01D59C);
}

// Step 2: one unit into the selected gauge every fourth frame, sound $15 each; a gauge
// filled before the amount is used passes the rest to the gauge fill.
uint32_t body_01_D59D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D59D
  BLOCK(0xD59D, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D5E5);
  // 01:D5A4
  BLOCK(0xD5A4, 7);
  DEC8(DP, 0x26);
  BNE(L_D5E9);
  // 01:D5A8
  BLOCK(0xD5A8, 28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  REP(0x21);
  LDY8(ABS, 0x0A0B);
  LDA16(ABSY, 0x1FB9);
  AND16(IMM, 0x3FFF);
  ADC16(IMM, 0x0100);
  CMP16(IMM, 0x1C00);
  BCC(L_D5D3);
  // 01:D5BF
  BLOCK(0xD5BF, 11);
  LDA16(DP, 0x27);
  AND16(IMM, 0x00FF);
  DEC_A16();
  BEQ(L_D5CC);
  // 01:D5C7
  BLOCK(0xD5C7, 10);
  STA16(DP, 0x27);
  JSR(0x01D5C9, 0xD625, kRoutine01D625);
L_D5CC:  // 01:D5CC
  BLOCK(0xD5CC, 8);
  LDX8(IMM, 0x04);
  STX8(DP, 0x03);
  LDA16(IMM, 0x1C00);
L_D5D3:  // 01:D5D3
  BLOCK(0xD5D3, 22);
  ORA16(IMM, 0xC000);
  STA16(ABSY, 0x1FB9);
  SEP(0x20);
  LDA8(IMM, 0x15);
  JSL_AT(0x01D5DD, 0x01802B);
  // 01:D5E1
  BLOCK(0xD5E1, 7);
  DEC8(DP, 0x27);
  BNE(L_D5E9);
L_D5E5:  // 01:D5E5
  BLOCK(0xD5E5, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_D5E9:  // 01:D5E9
  BLOCK(0xD5E9, 6);
  RTS(0x01D5E9);
}

// Step 4: the transfer flags cleared, state 4, the player released.
uint32_t body_01_D5EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D5EA
  BLOCK(0xD5EA, 52);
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
  JSL_AT(0x01D60A, 0x04D130);
  // 01:D60E
  BLOCK(0xD60E, 6);
  RTS(0x01D60E);
}

// State 4: the delete routine.
uint32_t body_01_D60F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D60F
  BLOCK(0xD60F, 8);
  JSL_AT(0x01D60F, 0x02D928);
  // 01:D613
  BLOCK(0xD613, 6);
  RTS(0x01D613);
}

// ---- Shared routines of the pickup family ------------------------------------------------

// Terrain collision of a pickup that is not fixed, with +$30 reading 0 meanwhile.
uint32_t body_01_D614_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D614
  BLOCK(0xD614, 5);
  LDA8(DP, 0x28);
  BNE(L_D624);
  // 01:D618
  BLOCK(0xD618, 17);
  LDA8(DP, 0x30);
  PHA8();
  STZ8(DP, 0x30);
  JSL_AT(0x01D61D, 0x04C0F7);
  // 01:D621
  BLOCK(0xD621, 7);
  PLA8();
  STA8(DP, 0x30);
L_D624:  // 01:D624
  BLOCK(0xD624, 6);
  RTL(0x01D624);
}

// Gauge fill: +$27 units spread over the present gauges that are not full, in index
// order 2-16, each written gauge with bits 14-15 set and sound $16. P is kept.
uint32_t body_01_D625_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D625
  BLOCK(0xD625, 28);
  PHP();
  REP(0x20);
  STZ16(ABS, 0x0002);
  LDA16(DP, 0x27);
  AND16(IMM, 0x00FF);
  XBA();
  STA16(ABS, 0x0000);
  LDX8(IMM, 0x02);
L_D636:  // 01:D636
  BLOCK(0xD636, 10);
  LDA16(ABSX, 0x1FB9);
  BIT16(IMM, 0x4000);
  BEQ(L_D66E);
  // 01:D63E
  BLOCK(0xD63E, 8);
  AND16(IMM, 0x3FFF);
  CMP16(IMM, 0x1C00);
  BCS(L_D66E);
  // 01:D646
  BLOCK(0xD646, 10);
  ADC16(ABS, 0x0000);
  CMP16(IMM, 0x1C00);
  BCC(L_D676);
  // 01:D64E
  BLOCK(0xD64E, 10);
  SBC16(IMM, 0x1C00);
  STA16(ABS, 0x0000);
  BEQ(L_D659);
  // 01:D656
  BLOCK(0xD656, 8);
  INC16(ABS, 0x0002);
L_D659:  // 01:D659
  BLOCK(0xD659, 3);
  LDA16(IMM, 0x1C00);
L_D65C:  // 01:D65C
  BLOCK(0xD65C, 20);
  ORA16(IMM, 0xC000);
  STA16(ABSX, 0x1FB9);
  LDA16(IMM, 0x0016);
  JSL_AT(0x01D665, 0x01802B);
  // 01:D669
  BLOCK(0xD669, 7);
  LDA16(ABS, 0x0002);
  BEQ(L_D674);
L_D66E:  // 01:D66E
  BLOCK(0xD66E, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x12);
  BNE(L_D636);
L_D674:  // 01:D674
  BLOCK(0xD674, 10);
  PLP();
  RTS(0x01D675);
L_D676:  // 01:D676
  BLOCK(0xD676, 8);
  STZ16(ABS, 0x0002);
  BRA(L_D65C);
}

// Collision-set selector: $D4DF when fixed, else $D4D5 (size 0) or $D4CB.
uint32_t body_01_D67B_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D67B
  BLOCK(0xD67B, 8);
  REP(0x10);
  LDA8(DP, 0x28);
  BEQ(L_D688);
  // 01:D681
  BLOCK(0xD681, 10);
  LDX16(IMM, 0xD4DF);
  STX16(DP, 0x20);
  BRA(L_D696);
L_D688:  // 01:D688
  BLOCK(0xD688, 10);
  LDX16(IMM, 0xD4D5);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_D694);
  // 01:D691
  BLOCK(0xD691, 3);
  LDX16(IMM, 0xD4CB);
L_D694:  // 01:D694
  BLOCK(0xD694, 4);
  STX16(DP, 0x20);
L_D696:  // 01:D696
  BLOCK(0xD696, 9);
  SEP(0x10);
  RTS(0x01D698);
}

// The code at $D69E: contact with the player's hitbox while the player has hit points
// and $1F1D is clear; A = 1 (Z clear) on contact, else A = 0 (Z set).
static uint32_t tail_01_D69E(CpuState *cpu, const RecompFrame &rf_) {
  // 01:D69E
  BLOCK(0xD69E, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D6BA);
  // 01:D6A5
  BLOCK(0xD6A5, 6);
  LDA8(ABS, 0x1F1D);
  BNE(L_D6BA);
  // 01:D6AA
  BLOCK(0xD6AA, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01D6AF, 0x04CC5C);
  // 01:D6B3
  BLOCK(0xD6B3, 5);
  SEP(0x10);
  BCC(L_D6BA);
  // 01:D6B7
  BLOCK(0xD6B7, 8);
  LDA8(IMM, 0x01);
  RTL(0x01D6B9);
L_D6BA:  // 01:D6BA
  BLOCK(0xD6BA, 8);
  LDA8(IMM, 0x00);
  RTL(0x01D6BC);
}

// Contact test, only while the player's appearance index is 0.
uint32_t body_01_D699_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D699
  BLOCK(0xD699, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_D6BA);
  return tail_01_D69E(cpu, rf_);
L_D6BA:  // 01:D6BA
  BLOCK(0xD6BA, 8);
  LDA8(IMM, 0x00);
  RTL(0x01D6BC);
}

uint32_t body_01_D69E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_D69E(cpu, rf_);
}

// ---- Pickup of handler table T6 slot 1: root, states, rise, fall and rest -----------------

// Root: the state routine, then the collision-set selector.
uint32_t body_01_D6BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D6BD
  BLOCK(0xD6BD, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01D6BF, 0xD6C6, kTableD6C6);
  // 01:D6C2
  BLOCK(0xD6C2, 6);
  JSR(0x01D6C2, 0xD67B, kRoutine01D67B);
  // 01:D6C5
  BLOCK(0xD6C5, 6);
  RTL(0x01D6C5);
}

// State 0: attribute from the player's, life $FF, collision set by size, animation $12
// at stream (+$0B & $7F) + 1.
uint32_t body_01_D6CC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D6CC
  BLOCK(0xD6CC, 46);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  STZ8(DP, 0x28);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x26);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  STA8(DP, 0x2F);
  REP(0x10);
  LDX16(IMM, 0xD4D5);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_D6F3);
  // 01:D6F0
  BLOCK(0xD6F0, 3);
  LDX16(IMM, 0xD4CB);
L_D6F3:  // 01:D6F3
  BLOCK(0xD6F3, 15);
  STX16(DP, 0x20);
  SEP(0x10);
  JSL_AT(0x01D6F7, 0x02D636);
  // 01:D6FB
  BLOCK(0xD6FB, 20);
  LDA8(IMM, 0x12);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  INC_A8();
  JSL_AT(0x01D704, 0x04B967);
  // 01:D708
  BLOCK(0xD708, 6);
  RTS(0x01D708);
}

// State 2: outside the wide window, state 4 (placed pickups: deleted with the link);
// else the sub-state routine.
uint32_t body_01_D709_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D709
  BLOCK(0xD709, 8);
  JSL_AT(0x01D709, 0x02D58A);
  // 01:D70D
  BLOCK(0xD70D, 2);
  BCC(L_D71D);
  // 01:D70F
  BLOCK(0xD70F, 5);
  LDA8(DP, 0x0B);
  BPL(L_D718);
  // 01:D713
  BLOCK(0xD713, 8);
  JSL_AT(0x01D713, 0x02D917);
  // 01:D717
  BLOCK(0xD717, 6);
  RTS(0x01D717);
L_D718:  // 01:D718
  BLOCK(0xD718, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D71C);
L_D71D:  // 01:D71D
  BLOCK(0xD71D, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01D71F, 0xD722, kTableD722);
}

// Rise: the hop set up in its first frame; then up until the ceiling or the turn.
uint32_t body_01_D72A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D72A
  BLOCK(0xD72A, 5);
  LDA8(DP, 0x03);
  BNE(L_D748);
  // 01:D72E
  BLOCK(0xD72E, 24);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x02F5);
  STA16(DP, 0x1C);
  LDY8(DP, 0x0B);
  BPL(L_D73F);
  // 01:D73D
  BLOCK(0xD73D, 4);
  STZ16(DP, 0x1C);
L_D73F:  // 01:D73F
  BLOCK(0xD73F, 17);
  SEP(0x20);
  LDA8(IMM, 0x37);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  RTS(0x01D747);
L_D748:  // 01:D748
  BLOCK(0xD748, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x08);
  BNE(L_D75A);
  // 01:D74E
  BLOCK(0xD74E, 8);
  JSL_AT(0x01D74E, 0x02D6F8);
  // 01:D752
  BLOCK(0xD752, 8);
  JSL_AT(0x01D752, 0x02D636);
  // 01:D756
  BLOCK(0xD756, 5);
  LDA8(DP, 0x1D);
  BPL(L_D763);
L_D75A:  // 01:D75A
  BLOCK(0xD75A, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01D762);
L_D763:  // 01:D763
  BLOCK(0xD763, 8);
  JSL(0x01D763, 0x01D614, kRoutine01D614);
  // 01:D767
  BLOCK(0xD767, 8);
  JSL(0x01D767, 0x01D69E, kRoutine01D69E);
  // 01:D76B
  BLOCK(0xD76B, 2);
  BEQ(L_D776);
  // 01:D76D
  BLOCK(0xD76D, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP(0x01D773, 0xD820, kRoutine01D820);
L_D776:  // 01:D776
  BLOCK(0xD776, 6);
  RTS(0x01D776);
}

// Fall: landing on a floor contact (life $F0 at the first landing); the downward speed
// limited to 5 pixels; the on-screen test skipped on even frames in the last 60.
uint32_t body_01_D777_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D777
  BLOCK(0xD777, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BEQ(L_D78F);
  // 01:D77D
  BLOCK(0xD77D, 16);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(DP, 0x26);
  BPL(L_D78D);
  // 01:D789
  BLOCK(0xD789, 5);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x26);
L_D78D:  // 01:D78D
  BLOCK(0xD78D, 3);
  STZ8(DP, 0x27);
L_D78F:  // 01:D78F
  BLOCK(0xD78F, 8);
  JSL_AT(0x01D78F, 0x02D6F8);
  // 01:D793
  BLOCK(0xD793, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0xFB00);
  BPL(L_D7A1);
  // 01:D79C
  BLOCK(0xD79C, 7);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
L_D7A1:  // 01:D7A1
  BLOCK(0xD7A1, 10);
  SEP(0x20);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_D7AF);
  // 01:D7A9
  BLOCK(0xD7A9, 8);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCC(L_D7B3);
L_D7AF:  // 01:D7AF
  BLOCK(0xD7AF, 8);
  JSL_AT(0x01D7AF, 0x02D636);
L_D7B3:  // 01:D7B3
  BLOCK(0xD7B3, 8);
  JSL(0x01D7B3, 0x01D614, kRoutine01D614);
  // 01:D7B7
  BLOCK(0xD7B7, 8);
  JSL(0x01D7B7, 0x01D69E, kRoutine01D69E);
  // 01:D7BB
  BLOCK(0xD7BB, 2);
  BEQ(L_D7C6);
  // 01:D7BD
  BLOCK(0xD7BD, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JMP(0x01D7C3, 0xD820, kRoutine01D820);
L_D7C6:  // 01:D7C6
  BLOCK(0xD7C6, 6);
  RTS(0x01D7C6);
}

// Rest: the resting stream started in its first frame; back to the fall without a
// floor; the life timer and blink counter run unless the pickup is fixed or placed.
uint32_t body_01_D7C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:D7C7
  BLOCK(0xD7C7, 5);
  LDA8(DP, 0x03);
  BNE(L_D7D7);
  // 01:D7CB
  BLOCK(0xD7CB, 22);
  INC8(DP, 0x03);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  INC_A8();
  INC_A8();
  JSL_AT(0x01D7D3, 0x04B967);
L_D7D7:  // 01:D7D7
  BLOCK(0xD7D7, 8);
  JSL(0x01D7D7, 0x01D614, kRoutine01D614);
  // 01:D7DB
  BLOCK(0xD7DB, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BNE(L_D7EA);
  // 01:D7E1
  BLOCK(0xD7E1, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  RTS(0x01D7E9);
L_D7EA:  // 01:D7EA
  BLOCK(0xD7EA, 5);
  LDA8(DP, 0x28);
  BNE(L_D809);
  // 01:D7EE
  BLOCK(0xD7EE, 5);
  LDA8(DP, 0x0B);
  BMI(L_D809);
  // 01:D7F2
  BLOCK(0xD7F2, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x3C);
  BCS(L_D7FA);
  // 01:D7F8
  BLOCK(0xD7F8, 5);
  DEC8(DP, 0x27);
L_D7FA:  // 01:D7FA
  BLOCK(0xD7FA, 7);
  DEC8(DP, 0x26);
  BNE(L_D803);
  // 01:D7FE
  BLOCK(0xD7FE, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01D802);
L_D803:  // 01:D803
  BLOCK(0xD803, 7);
  LDA8(DP, 0x27);
  BIT8(IMM, 0x01);
  BNE(L_D80D);
L_D809:  // 01:D809
  BLOCK(0xD809, 8);
  JSL_AT(0x01D809, 0x02D636);
L_D80D:  // 01:D80D
  BLOCK(0xD80D, 8);
  JSL(0x01D80D, 0x01D69E, kRoutine01D69E);
  // 01:D811
  BLOCK(0xD811, 2);
  BEQ(L_D81B);
  // 01:D813
  BLOCK(0xD813, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  BRA_TAIL(0x01D819, 0xD820, kRoutine01D820);
L_D81B:  // 01:D81B
  BLOCK(0xD81B, 8);
  JSL_AT(0x01D81B, 0x04B94A);
  // 01:D81F
  BLOCK(0xD81F, 6);
  RTS(0x01D81F);
}
