// Translated routines of $02:E000-$02:E7FF: the colour-buffer fades, the timed sequence,
// record set-up from the type's parameter row and facing, the small shared spawn and
// test routines, the handlers of main-object types $01 and $33 and of small-object type
// $1D, and the root of the wait step and eight-part set-up. Handler trees of every bank
// call them by JSL; interpreted bank-02 code enters the rest through the dispatch table.
#include "game/bank02_part0c.h"

#include "game/bank02_part0d.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;

static const RecompRoutine *const kTableE291[] = {&kRoutine02E29D, &kRoutine02E30D, &kRoutine02E35B,
                                                  &kRoutine02E2E7, &kRoutine02E2FE, &kRoutine02E304};
static const RecompRoutine *const kTableE34D[] = {&kRoutine02E367, &kRoutine02E408, &kRoutine02E482, &kRoutine02E4D4,
                                                  &kRoutine02E4E2, &kRoutine02E514, &kRoutine02E549};
static const RecompRoutine *const kTableE774[] = {&kRoutine02E77A, &kRoutine02E78A, &kRoutine02E7B5};
static const RecompRoutine *const kTableE7F0[] = {&kRoutine02E7F4, &kRoutine02E81B};

// ---- Colour buffer steps --------------------------------------------------------------------------

// Moves the $0008 colours from $0300 + X one unit per component toward the targets at
// $7F:C940 + X; carry clear when all of them already matched. The two index widths
// differ only in the width of X and Y.
static uint32_t colour_step(CpuState *cpu, const RecompFrame &rf_, bool index16) {
  // 02:E016
  BLOCK(0xE016, index16 ? 16 : 15);
  PHP();
  REP(0x20);
  STZ16(ABS, 0x000A);
  index16 ? LDY16(ABS, 0x0008) : LDY8(ABS, 0x0008);
L_E01F:  // 02:E01F
  BLOCK(0xE01F, index16 ? 19 : 18);
  STZ16(ABS, 0x0000);
  LDA16(LONGX, 0x7FC940);
  CMP16(ABSX, 0x0300);
  BNE(L_E031);
  // 02:E02B
  BLOCK(0xE02B, 11);
  INC16(ABS, 0x000A);
  JMP_LOCAL(L_E09D);
L_E031:  // 02:E031
  BLOCK(0xE031, index16 ? 34 : 33);
  STA16(ABS, 0x0002);
  AND16(IMM, 0x001F);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0300);
  STA16(ABS, 0x0006);
  AND16(IMM, 0x001F);
  CMP16(ABS, 0x0004);
  BEQ(L_E04E);
  // 02:E048
  BLOCK(0xE048, 2);
  BCC(L_E04D);
  // 02:E04A
  BLOCK(0xE04A, 5);
  DEC_A16();
  BRA(L_E04E);
L_E04D:  // 02:E04D
  BLOCK(0xE04D, 2);
  INC_A16();
L_E04E:  // 02:E04E
  BLOCK(0xE04E, 33);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x0002);
  AND16(IMM, 0x03E0);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x0006);
  AND16(IMM, 0x03E0);
  CMP16(ABS, 0x0004);
  BEQ(L_E071);
  // 02:E065
  BLOCK(0xE065, 2);
  BCC(L_E06D);
  // 02:E067
  BLOCK(0xE067, 8);
  SEC();
  SBC16(IMM, 0x0020);
  BRA(L_E071);
L_E06D:  // 02:E06D
  BLOCK(0xE06D, 5);
  CLC();
  ADC16(IMM, 0x0020);
L_E071:  // 02:E071
  BLOCK(0xE071, 38);
  ORA16(ABS, 0x0000);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x0002);
  AND16(IMM, 0x7C00);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x0006);
  AND16(IMM, 0x7C00);
  CMP16(ABS, 0x0004);
  BEQ(L_E097);
  // 02:E08B
  BLOCK(0xE08B, 2);
  BCC(L_E093);
  // 02:E08D
  BLOCK(0xE08D, 8);
  SEC();
  SBC16(IMM, 0x0400);
  BRA(L_E097);
L_E093:  // 02:E093
  BLOCK(0xE093, 5);
  CLC();
  ADC16(IMM, 0x0400);
L_E097:  // 02:E097
  BLOCK(0xE097, 11);
  ORA16(ABS, 0x0000);
  STA16(ABSX, 0x0300);
L_E09D:  // 02:E09D
  BLOCK(0xE09D, 8);
  index16 ? INX16() : INX8();
  index16 ? INX16() : INX8();
  index16 ? DEY16() : DEY8();
  BEQ(L_E0A5);
  // 02:E0A2
  BLOCK(0xE0A2, 3);
  JMP_LOCAL(L_E01F);
L_E0A5:  // 02:E0A5
  BLOCK(0xE0A5, 19);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  LDA8(ABS, 0x0008);
  CMP8(ABS, 0x000A);
  BNE(L_E0B7);
  // 02:E0B4
  BLOCK(0xE0B4, 12);
  PLP();
  CLC();
  RTL(0x02E0B6);
L_E0B7:  // 02:E0B7
  BLOCK(0xE0B7, 12);
  PLP();
  SEC();
  RTL(0x02E0B9);
}

uint32_t body_02_E016_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return colour_step(cpu, rf_, true);
}

uint32_t body_02_E016_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return colour_step(cpu, rf_, false);
}

// ---- Timed sequence ---------------------------------------------------------------------------------

static uint32_t tail_02_E0E2(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E0E2
  BLOCK(0xE0E2, 4);
  JML_AT(0x02E0E2, 0x02D636);
}

// Start: shadows and $1F1F/$1F20 cleared, wait 60, phase + 2, player request, $1F4F = $7F,
// the bits of +$38 set in +$11; then the on-screen test.
uint32_t body_02_E0BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E0BA
  BLOCK(0xE0BA, 49);
  SEP(0x30);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  STZ8(DP, 0x34);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  STZ8(ABS, 0x1F1F);
  STZ8(ABS, 0x1F20);
  JSL_AT(0x02E0D5, 0x04D1CA);
  // 02:E0D9
  BLOCK(0xE0D9, 14);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x1F4F);
  LDA8(DP, 0x38);
  TSB8(DP, 0x11);
  return tail_02_E0E2(cpu, rf_);
}

// Step: the wait with the on-screen test, then the closing sequence until +$34 bit 7.
uint32_t body_02_E0E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E0E6
  BLOCK(0xE0E6, 5);
  LDA8(DP, 0x39);
  BEQ(L_E0EE);
  // 02:E0EA
  BLOCK(0xE0EA, 8);
  DEC8(DP, 0x39);
  return tail_02_E0E2(cpu, rf_);
L_E0EE:  // 02:E0EE
  BLOCK(0xE0EE, 8);
  JSL_AT(0x02E0EE, 0x3FE1C9);
  // 02:E0F2
  BLOCK(0xE0F2, 5);
  LDA8(DP, 0x34);
  BPL(L_E0FA);
  // 02:E0F6
  BLOCK(0xE0F6, 10);
  INC8(DP, 0x3A);
  INC8(DP, 0x3A);
L_E0FA:  // 02:E0FA
  BLOCK(0xE0FA, 6);
  RTL(0x02E0FA);
}

// ---- Small shared routines ----------------------------------------------------------------------------

// A = Y = the number of the eight byte pairs at $1FBB-$1FCA with a non-zero byte.
uint32_t body_02_E0FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E0FB
  BLOCK(0xE0FB, 4);
  LDX8(IMM, 0x0E);
  LDY8(IMM, 0x00);
L_E0FF:  // 02:E0FF
  BLOCK(0xE0FF, 10);
  LDA8(ABSX, 0x1FBB);
  ORA8(ABSX, 0x1FBC);
  BEQ(L_E108);
  // 02:E107
  BLOCK(0xE107, 2);
  INY8();
L_E108:  // 02:E108
  BLOCK(0xE108, 6);
  DEX8();
  DEX8();
  BPL(L_E0FF);
  // 02:E10C
  BLOCK(0xE10C, 8);
  TYA8();
  RTL(0x02E10D);
}

// Main-object type $01: a player request while task slot 1 runs; once it is free, the
// other request and the record is deleted.
uint32_t body_02_E10E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E10E
  BLOCK(0xE10E, 6);
  LDA8(ABS, 0x0040);
  BNE(L_E11B);
  // 02:E113
  BLOCK(0xE113, 8);
  JSL_AT(0x02E113, 0x04D1EF);
  // 02:E117
  BLOCK(0xE117, 4);
  JML_AT(0x02E117, 0x02D928);
L_E11B:  // 02:E11B
  BLOCK(0xE11B, 4);
  JML_AT(0x02E11B, 0x04D1CA);
}

// One step of the value $0002 toward $0000 on a circle of 32; P kept.
uint32_t body_02_E11F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E11F
  BLOCK(0xE11F, 20);
  PHP();
  SEP(0x20);
  LDA8(ABS, 0x0000);
  SEC();
  SBC8(ABS, 0x0002);
  BIT8(IMM, 0x0F);
  BEQ(L_E131);
  // 02:E12D
  BLOCK(0xE12D, 4);
  BIT8(IMM, 0x10);
  BNE(L_E137);
L_E131:  // 02:E131
  BLOCK(0xE131, 9);
  LDA8(ABS, 0x0002);
  INC_A8();
  BRA(L_E13B);
L_E137:  // 02:E137
  BLOCK(0xE137, 6);
  LDA8(ABS, 0x0002);
  DEC_A8();
L_E13B:  // 02:E13B
  BLOCK(0xE13B, 12);
  AND8(IMM, 0x1F);
  PLP();
  RTL(0x02E13E);
}

// ---- Record set-up and facing --------------------------------------------------------------------------

// Facing: bit 6 of +$11 set when the player is at or right of the object; P kept.
uint32_t body_02_E13F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E13F
  BLOCK(0xE13F, 22);
  PHP();
  REP(0x20);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  SEP(0x20);
  BMI(L_E152);
  // 02:E14C
  BLOCK(0xE14C, 17);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  PLP();
  RTL(0x02E151);
L_E152:  // 02:E152
  BLOCK(0xE152, 17);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  PLP();
  RTL(0x02E157);
}

// The row fields: +$26-+$28 and +$16 from the row at X, +$18 and +$11 from the work-RAM
// tables by the row's byte 1, +$10 cleared; 8-bit registers.
static uint32_t tail_02_E17F(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E17F
  BLOCK(0xE17F, 75);
  LDA8(ABSX, 0xE290);
  STA8(DP, 0x26);
  LDA8(ABSX, 0xE291);
  STA8(DP, 0x27);
  LDA8(ABSX, 0xE292);
  STA8(DP, 0x28);
  LDA8(ABSX, 0xE28E);
  STA8(DP, 0x16);
  LDA8(ABSX, 0xE28F);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  TAX16();
  LDA8(LONGX, 0x7F8200);
  STA8(DP, 0x18);
  LDA8(LONGX, 0x7F8300);
  STA8(DP, 0x11);
  STZ8(DP, 0x10);
  SEP(0x30);
  RTL(0x02E1AB);
}

// The row offset 5 x (type - 1) from the type in A, speeds and accelerations cleared, state 2.
static uint32_t tail_02_E162(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E162
  BLOCK(0xE162, 48);
  AND16(IMM, 0x00FF);
  DEC_A16();
  STA16(ABS, 0x0000);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x0000);
  TAX16();
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  return tail_02_E17F(cpu, rf_);
}

// Set-up with the type in A: +$30/+$31 kept.
uint32_t body_02_E158_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E158
  BLOCK(0xE158, 6);
  REP(0x30);
  return tail_02_E162(cpu, rf_);
}

// Set-up with the type of the record: the timer word +$30 cleared first.
uint32_t body_02_E15C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E15C
  BLOCK(0xE15C, 11);
  REP(0x30);
  STZ16(DP, 0x30);
  LDA16(DP, 0x0A);
  return tail_02_E162(cpu, rf_);
}

// Row fields only, from the row offset in X.
uint32_t body_02_E17F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_E17F(cpu, rf_);
}

// ---- Spawn, colour driver, animation switch, selected flag ------------------------------------------------

// A small record of type $10 at the caller's position plus the words $0000/$0002, animation 0 of set $17.
uint32_t body_02_E1B6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E1B6
  BLOCK(0xE1B6, 11);
  REP(0x10);
  JSL_AT(0x02E1B8, 0x02D859);
  // 02:E1BC
  BLOCK(0xE1BC, 2);
  BNE(L_E1FA);
  // 02:E1BE
  BLOCK(0xE1BE, 101);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0001);
  STA8(ABSX, 0x0012);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0016);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0018);
  REP(0x21);
  LDA16(DP, 0x05);
  ADC16(ABS, 0x0000);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABSX, 0x0008);
  PHD();
  TXA16();
  TCD();
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x02E1F5, 0x04B967);
  // 02:E1F9
  BLOCK(0xE1F9, 5);
  PLD();
L_E1FA:  // 02:E1FA
  BLOCK(0xE1FA, 9);
  SEP(0x30);
  RTL(0x02E1FC);
}

// Every eighth frame: the fade of colours 16-127, then that of 192-223, until each has arrived.
uint32_t body_02_E1FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E1FD
  BLOCK(0xE1FD, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x07);
  BNE(L_E218);
  // 02:E204
  BLOCK(0xE204, 8);
  LDA8(ABS, 0x1F57);
  AND8(IMM, 0x01);
  BNE(L_E20E);
  // 02:E20B
  BLOCK(0xE20B, 6);
  JSR(0x02E20B, 0xE219, kRoutine02E219);
L_E20E:  // 02:E20E
  BLOCK(0xE20E, 8);
  LDA8(ABS, 0x1F57);
  AND8(IMM, 0x02);
  BNE(L_E218);
  // 02:E215
  BLOCK(0xE215, 6);
  JSR(0x02E215, 0xE232, kRoutine02E232);
L_E218:  // 02:E218
  BLOCK(0xE218, 6);
  RTL(0x02E218);
}

// One step of the fade of colours 16-127; bit 0 of $1F57 once it has arrived.
uint32_t body_02_E219_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E219
  BLOCK(0xE219, 22);
  REP(0x30);
  LDA16(IMM, 0x0070);
  STA16(ABS, 0x0008);
  LDX16(IMM, 0x0020);
  JSL(0x02E224, 0x02E016, kRoutine02E016);
  // 02:E228
  BLOCK(0xE228, 5);
  SEP(0x30);
  BCS(L_E231);
  // 02:E22C
  BLOCK(0xE22C, 8);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1F57);
L_E231:  // 02:E231
  BLOCK(0xE231, 6);
  RTS(0x02E231);
}

// One step of the fade of colours 192-223; bit 1 of $1F57 once it has arrived.
uint32_t body_02_E232_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E232
  BLOCK(0xE232, 22);
  REP(0x30);
  LDA16(IMM, 0x0020);
  STA16(ABS, 0x0008);
  LDX16(IMM, 0x0180);
  JSL(0x02E23D, 0x02E016, kRoutine02E016);
  // 02:E241
  BLOCK(0xE241, 5);
  SEP(0x30);
  BCS(L_E24A);
  // 02:E245
  BLOCK(0xE245, 8);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x1F57);
L_E24A:  // 02:E24A
  BLOCK(0xE24A, 6);
  RTS(0x02E24A);
}

// A new value of $1F51 (with $0060 = 2 and $1F50 = $0002) is noted in $1F56 and starts
// animation $0000 (first time) or $0001.
uint32_t body_02_E24B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E24B
  BLOCK(0xE24B, 8);
  LDA8(ABS, 0x0060);
  CMP8(IMM, 0x02);
  BNE(L_E27A);
  // 02:E252
  BLOCK(0xE252, 10);
  LDA8(ABS, 0x1F50);
  CMP8(ABS, 0x0002);
  BNE(L_E27A);
  // 02:E25A
  BLOCK(0xE25A, 10);
  LDA8(ABS, 0x1F51);
  CMP8(ABS, 0x1F56);
  BEQ(L_E27A);
  // 02:E262
  BLOCK(0xE262, 8);
  TAX8();
  LDA8(ABS, 0x1F56);
  BNE(L_E270);
  // 02:E268
  BLOCK(0xE268, 11);
  STX8(ABS, 0x1F56);
  LDA8(ABS, 0x0000);
  BRA(L_E276);
L_E270:  // 02:E270
  BLOCK(0xE270, 8);
  STX8(ABS, 0x1F56);
  LDA8(ABS, 0x0001);
L_E276:  // 02:E276
  BLOCK(0xE276, 4);
  JML_AT(0x02E276, 0x04B967);
L_E27A:  // 02:E27A
  BLOCK(0xE27A, 6);
  RTL(0x02E27A);
}

// Carry = the byte of $1FBB that the table $BC4D selects for $1FAE is non-zero.
uint32_t body_02_E27B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E27B
  BLOCK(0xE27B, 16);
  LDX8(ABS, 0x1FAE);
  LDA8(ABSX, 0xBC4D);
  TAX8();
  LDA8(ABSX, 0x1FBB);
  BNE(L_E289);
  // 02:E287
  BLOCK(0xE287, 8);
  CLC();
  RTL(0x02E288);
L_E289:  // 02:E289
  BLOCK(0xE289, 8);
  SEC();
  RTL(0x02E28A);
}

// ---- Main-object type $33: root and states -----------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_02_E28B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E28B
  BLOCK(0xE28B, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02E28D, 0xE291, kTableE291);
  // 02:E290
  BLOCK(0xE290, 6);
  RTL(0x02E290);
}

// State 0: the parameter row, class, damage column, start position, collision set and
// animation 1; sub-state 6, or $0C for sub-types with bit 7.
uint32_t body_02_E29D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E29D
  BLOCK(0xE29D, 8);
  JSL(0x02E29D, 0x02E15C, kRoutine02E15C);
  // 02:E2A1
  BLOCK(0xE2A1, 34);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x28);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x3B);
  LDA8(DP, 0x0B);
  BPL(L_E2C7);
  // 02:E2BB
  BLOCK(0xE2BB, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
L_E2C7:  // 02:E2C7
  BLOCK(0xE2C7, 53);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1F);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(DP, 0x08);
  STA16(DP, 0x37);
  LDA16(DP, 0x05);
  STA16(DP, 0x39);
  LDA16(IMM, 0xC540);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x01);
  JSL_AT(0x02E2E2, 0x04B967);
  // 02:E2E6
  BLOCK(0xE2E6, 6);
  RTS(0x02E2E6);
}

// State 6: counts +$30 down with active frames until the interaction has started; then
// the wide on-screen test and the interaction dispatcher.
uint32_t body_02_E2E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E2E7
  BLOCK(0xE2E7, 5);
  LDA8(DP, 0x33);
  BMI(L_E2EF);
  // 02:E2EB
  BLOCK(0xE2EB, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x02E2ED, 0xE30D, kRoutine02E30D);
L_E2EF:  // 02:E2EF
  BLOCK(0xE2EF, 8);
  JSL_AT(0x02E2EF, 0x02D58A);
  // 02:E2F3
  BLOCK(0xE2F3, 2);
  BCS(L_E2F9);
  // 02:E2F5
  BLOCK(0xE2F5, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0E);
L_E2F9:  // 02:E2F9
  BLOCK(0xE2F9, 8);
  JSL_AT(0x02E2F9, 0x02DB3F);
  // 02:E2FD
  BLOCK(0xE2FD, 6);
  RTS(0x02E2FD);
}

// State 8: back to state 2, whose frame runs now.
uint32_t body_02_E2FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E2FE
  BLOCK(0xE2FE, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x02E302, 0xE30D, kRoutine02E30D);
}

static uint32_t tail_02_E344(CpuState *cpu, const RecompFrame &rf_);

// State $0A: the large-object step; off screen afterwards, the leave step.
uint32_t body_02_E304_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E304
  BLOCK(0xE304, 8);
  JSL_AT(0x02E304, 0x02DDF6);
  // 02:E308
  BLOCK(0xE308, 5);
  LDA8(DP, 0x0E);
  BEQ(L_E344);
  // 02:E30C
  BLOCK(0xE30C, 6);
  RTS(0x02E30C);
L_E344:
  return tail_02_E344(cpu, rf_);
}

// ---- Main-object type $33: active state ---------------------------------------------------------------------

static uint32_t tail_02_E348(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E348
  BLOCK(0xE348, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02E34C);
}

// Leave step: sub-state 2, state 4.
static uint32_t tail_02_E344(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E344
  BLOCK(0xE344, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  return tail_02_E348(cpu, rf_);
}

// State 2: saved attributes back, on-screen and start-distance tests (not in sub-state
// $0A), the sub-state routine, then shot check, animation and player contact.
uint32_t body_02_E30D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E30D
  BLOCK(0xE30D, 15);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x0A);
  BEQ(L_E320);
  // 02:E317
  BLOCK(0xE317, 8);
  JSL_AT(0x02E317, 0x02D636);
  // 02:E31B
  BLOCK(0xE31B, 6);
  JSR(0x02E31B, 0xE6C8, kRoutine02E6C8);
  // 02:E31E
  BLOCK(0xE31E, 2);
  BNE(L_E344);
L_E320:  // 02:E320
  BLOCK(0xE320, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02E322, 0xE34D, kTableE34D);
  // 02:E325
  BLOCK(0xE325, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x0A);
  BEQ(L_E33F);
  // 02:E32B
  BLOCK(0xE32B, 8);
  JSL_AT(0x02E32B, 0x04CB74);
  // 02:E32F
  BLOCK(0xE32F, 2);
  BEQ(L_E337);
  // 02:E331
  BLOCK(0xE331, 2);
  BMI(L_E340);
  // 02:E333
  BLOCK(0xE333, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_E337:  // 02:E337
  BLOCK(0xE337, 8);
  JSL_AT(0x02E337, 0x04B94A);
  // 02:E33B
  BLOCK(0xE33B, 8);
  JSL_AT(0x02E33B, 0x04CB31);
L_E33F:  // 02:E33F
  BLOCK(0xE33F, 6);
  RTS(0x02E33F);
L_E340:  // 02:E340
  BLOCK(0xE340, 6);
  STZ8(DP, 0x02);
  return tail_02_E348(cpu, rf_);
L_E344:
  return tail_02_E344(cpu, rf_);
}

// State 4: the spawn burst when the sub-state is 0, then deleted.
uint32_t body_02_E35B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E35B
  BLOCK(0xE35B, 5);
  LDA8(DP, 0x02);
  BNE(L_E362);
  // 02:E35F
  BLOCK(0xE35F, 6);
  JSR(0x02E35F, 0xE6F4, kRoutine02E6F4);
L_E362:  // 02:E362
  BLOCK(0xE362, 8);
  JSL_AT(0x02E362, 0x02D928);
  // 02:E366
  BLOCK(0xE366, 6);
  RTS(0x02E366);
}

// ---- Main-object type $33: fall, rebound and ground motion ---------------------------------------------------

// Rebound on horizontal contact: request $49, camera bytes, X acceleration and speed
// complemented, a type-$10 spawn on the new side, facing toggled and its animation.
static uint32_t tail_02_E3D7(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E3D7
  BLOCK(0xE3D7, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x02E3D9, 0x01802B);
  // 02:E3DD
  BLOCK(0xE3DD, 10);
  LDA8(IMM, 0x20);
  JSL_AT(0x02E3DF, 0x04D577);
  // 02:E3E3
  BLOCK(0xE3E3, 5);
  LDA8(DP, 0x1F);
  BEQ(L_E3EB);
  // 02:E3E7
  BLOCK(0xE3E7, 5);
  EOR8(IMM, 0xFF);
  STA8(DP, 0x1F);
L_E3EB:  // 02:E3EB
  BLOCK(0xE3EB, 21);
  LDY8(IMM, 0x00);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  STA16(DP, 0x1A);
  SEP(0x20);
  BMI(L_E3FB);
  // 02:E3FA
  BLOCK(0xE3FA, 2);
  INY8();
L_E3FB:  // 02:E3FB
  BLOCK(0xE3FB, 6);
  JSR(0x02E3FB, 0xE572, kRoutine02E572);
  // 02:E3FE
  BLOCK(0xE3FE, 14);
  LDA8(DP, 0x35);
  EOR8(IMM, 0x01);
  STA8(DP, 0x35);
  JSR(0x02E404, 0xE6B9, kRoutine02E6B9);
  // 02:E407
  BLOCK(0xE407, 6);
  RTS(0x02E407);
}

// Sub-state 0, the fall: motion and terrain collision; contact below dissolves (block
// kind $3F) or lands (sub-state 2); horizontal contact rebounds; else speeds limited.
uint32_t body_02_E367_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E367
  BLOCK(0xE367, 8);
  JSL_AT(0x02E367, 0x02D7C2);
  // 02:E36B
  BLOCK(0xE36B, 8);
  JSL_AT(0x02E36B, 0x04C0F7);
  // 02:E36F
  BLOCK(0xE36F, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_E398);
  // 02:E375
  BLOCK(0xE375, 4);
  BIT8(IMM, 0x03);
  BNE(L_E3D7);
  // 02:E379
  BLOCK(0xE379, 14);
  REP(0x20);
  LDA16(DP, 0x1C);
  SEC();
  SBC16(IMM, 0xFC00);
  BPL(L_E388);
  // 02:E383
  BLOCK(0xE383, 7);
  LDA16(IMM, 0xFC00);
  STA16(DP, 0x1C);
L_E388:  // 02:E388
  BLOCK(0xE388, 11);
  LDA16(DP, 0x1A);
  SEC();
  SBC16(IMM, 0x0280);
  BMI(L_E395);
  // 02:E390
  BLOCK(0xE390, 7);
  LDA16(IMM, 0x0280);
  STA16(DP, 0x1A);
L_E395:  // 02:E395
  BLOCK(0xE395, 9);
  SEP(0x20);
  RTS(0x02E397);
L_E398:  // 02:E398
  BLOCK(0xE398, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x02E39A, 0x01802B);
  // 02:E39E
  BLOCK(0xE39E, 16);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x2A);
  STZ8(DP, 0x29);
  JSL_AT(0x02E3A4, 0x04BE4F);
  // 02:E3A8
  BLOCK(0xE3A8, 6);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x3F);
  BNE(L_E3C3);
  // 02:E3AE
  BLOCK(0xE3AE, 34);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x1E);
  LDA8(IMM, 0x40);
  STA8(DP, 0x36);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  RTS(0x02E3C2);
L_E3C3:  // 02:E3C3
  BLOCK(0xE3C3, 10);
  LDA8(IMM, 0x20);
  JSL_AT(0x02E3C5, 0x04D599);
  // 02:E3C9
  BLOCK(0xE3C9, 16);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  JSR(0x02E3CF, 0xE6F4, kRoutine02E6F4);
  // 02:E3D2
  BLOCK(0xE3D2, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x02E3D6);
L_E3D7:
  return tail_02_E3D7(cpu, rf_);
}

// Sub-state 2, ground motion: rebound on horizontal contact; contact below lost: the
// fall starts; block kind $3F: dissolve; else the X speed is held within +-$0280.
uint32_t body_02_E408_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E408
  BLOCK(0xE408, 8);
  JSL_AT(0x02E408, 0x02D7C2);
  // 02:E40C
  BLOCK(0xE40C, 8);
  JSL_AT(0x02E40C, 0x04C0F7);
  // 02:E410
  BLOCK(0xE410, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BNE(L_E3D7);
  // 02:E416
  BLOCK(0xE416, 4);
  BIT8(IMM, 0x04);
  BNE(L_E42E);
  // 02:E41A
  BLOCK(0xE41A, 34);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  REP(0x20);
  LDA16(IMM, 0xFF80);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x02);
  RTS(0x02E42D);
L_E42E:  // 02:E42E
  BLOCK(0xE42E, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x02E430, 0x01802B);
  // 02:E434
  BLOCK(0xE434, 16);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x2A);
  STZ8(DP, 0x29);
  JSL_AT(0x02E43A, 0x04BE4F);
  // 02:E43E
  BLOCK(0xE43E, 6);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x3F);
  BNE(L_E459);
  // 02:E444
  BLOCK(0xE444, 34);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x1E);
  LDA8(IMM, 0x40);
  STA8(DP, 0x36);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  RTS(0x02E458);
L_E459:  // 02:E459
  BLOCK(0xE459, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BMI(L_E46F);
  // 02:E45F
  BLOCK(0xE45F, 7);
  SEC();
  SBC16(IMM, 0x0280);
  BMI(L_E47F);
  // 02:E465
  BLOCK(0xE465, 19);
  LDA16(IMM, 0x0280);
  STA16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x1F);
  RTS(0x02E46E);
L_E46F:  // 02:E46F
  BLOCK(0xE46F, 7);
  CLC();
  ADC16(IMM, 0x0280);
  BPL(L_E47F);
  // 02:E475
  BLOCK(0xE475, 19);
  LDA16(IMM, 0xFD80);
  STA16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x1F);
  RTS(0x02E47E);
L_E47F:  // 02:E47F
  BLOCK(0xE47F, 9);
  SEP(0x20);
  RTS(0x02E481);
L_E3D7:
  return tail_02_E3D7(cpu, rf_);
}

// Sub-state 4, the drop: on contact below it dissolves (sub-type bit 7 or block kind $3F)
// or lands: camera bytes, direction choice, spawn burst, sub-state 2.
uint32_t body_02_E482_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E482
  BLOCK(0xE482, 8);
  JSL_AT(0x02E482, 0x02D7C2);
  // 02:E486
  BLOCK(0xE486, 8);
  JSL_AT(0x02E486, 0x04C0F7);
  // 02:E48A
  BLOCK(0xE48A, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_E4BA);
  // 02:E490
  BLOCK(0xE490, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x02E492, 0x01802B);
  // 02:E496
  BLOCK(0xE496, 5);
  LDA8(DP, 0x0B);
  BMI(L_E4AA);
  // 02:E49A
  BLOCK(0xE49A, 16);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x2A);
  STZ8(DP, 0x29);
  JSL_AT(0x02E4A0, 0x04BE4F);
  // 02:E4A4
  BLOCK(0xE4A4, 6);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x3F);
  BNE(L_E4BB);
L_E4AA:  // 02:E4AA
  BLOCK(0xE4AA, 23);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x1E);
  LDA8(IMM, 0x40);
  STA8(DP, 0x36);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
L_E4BA:  // 02:E4BA
  BLOCK(0xE4BA, 6);
  RTS(0x02E4BA);
L_E4BB:  // 02:E4BB
  BLOCK(0xE4BB, 10);
  LDA8(IMM, 0x20);
  JSL_AT(0x02E4BD, 0x04D599);
  // 02:E4C1
  BLOCK(0xE4C1, 19);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x1E);
  JSR(0x02E4C9, 0xE5D2, kRoutine02E5D2);
  // 02:E4CC
  BLOCK(0xE4CC, 6);
  JSR(0x02E4CC, 0xE6F4, kRoutine02E6F4);
  // 02:E4CF
  BLOCK(0xE4CF, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x02E4D3);
}

// Sub-state 6: once the player is in range, countdown $18 and sub-state 8.
uint32_t body_02_E4D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E4D4
  BLOCK(0xE4D4, 6);
  JSR(0x02E4D4, 0xE624, kRoutine02E624);
  // 02:E4D7
  BLOCK(0xE4D7, 2);
  BEQ(L_E4E1);
  // 02:E4D9
  BLOCK(0xE4D9, 10);
  LDA8(IMM, 0x18);
  STA8(DP, 0x36);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_E4E1:  // 02:E4E1
  BLOCK(0xE4E1, 6);
  RTS(0x02E4E1);
}

// Sub-state 8, the release: every fourth frame two spawns at random offsets; on the last
// frame the terrain stamp, damage column 2, the first motion and the next sub-state.
uint32_t body_02_E4E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E4E2
  BLOCK(0xE4E2, 7);
  LDA8(DP, 0x36);
  AND8(IMM, 0x03);
  BNE(L_E502);
  // 02:E4E8
  BLOCK(0xE4E8, 8);
  JSL_AT(0x02E4E8, 0x04BE35);
  // 02:E4EC
  BLOCK(0xE4EC, 14);
  LDA8(ABS, 0x09D7);
  AND8(IMM, 0x0F);
  TAY8();
  JSR(0x02E4F2, 0xE572, kRoutine02E572);
  // 02:E4F5
  BLOCK(0xE4F5, 8);
  JSL_AT(0x02E4F5, 0x04BE35);
  // 02:E4F9
  BLOCK(0xE4F9, 14);
  LDA8(ABS, 0x09D7);
  AND8(IMM, 0x0F);
  TAY8();
  JSR(0x02E4FF, 0xE72F, kRoutine02E72F);
L_E502:  // 02:E502
  BLOCK(0xE502, 7);
  DEC8(DP, 0x36);
  BNE(L_E513);
  // 02:E506
  BLOCK(0xE506, 6);
  JSR(0x02E506, 0xE63A, kRoutine02E63A);
  // 02:E509
  BLOCK(0xE509, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  JSR(0x02E50D, 0xE65E, kRoutine02E65E);
  // 02:E510
  BLOCK(0xE510, 6);
  JSR(0x02E510, 0xE693, kRoutine02E693);
L_E513:  // 02:E513
  BLOCK(0xE513, 6);
  RTS(0x02E513);
}

// Sub-state $0A, the dissolve: bursts at $40 and $20, on-screen tests ever rarer; at 0
// state 4 and sub-state 4.
uint32_t body_02_E514_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E514
  BLOCK(0xE514, 5);
  LDA8(DP, 0x36);
  BNE(L_E51F);
  // 02:E518
  BLOCK(0xE518, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x02E51E);
L_E51F:  // 02:E51F
  BLOCK(0xE51F, 4);
  AND8(IMM, 0x1F);
  BNE(L_E526);
  // 02:E523
  BLOCK(0xE523, 6);
  JSR(0x02E523, 0xE6F4, kRoutine02E6F4);
L_E526:  // 02:E526
  BLOCK(0xE526, 7);
  LDA8(DP, 0x36);
  CMP8(IMM, 0x20);
  BPL(L_E538);
  // 02:E52C
  BLOCK(0xE52C, 4);
  CMP8(IMM, 0x10);
  BPL(L_E534);
  // 02:E530
  BLOCK(0xE530, 5);
  AND8(IMM, 0x07);
  BRA(L_E53A);
L_E534:  // 02:E534
  BLOCK(0xE534, 5);
  AND8(IMM, 0x03);
  BRA(L_E53A);
L_E538:  // 02:E538
  BLOCK(0xE538, 2);
  AND8(IMM, 0x01);
L_E53A:  // 02:E53A
  BLOCK(0xE53A, 2);
  BNE(L_E540);
  // 02:E53C
  BLOCK(0xE53C, 8);
  JSL_AT(0x02E53C, 0x02D636);
L_E540:  // 02:E540
  BLOCK(0xE540, 11);
  DEC8(DP, 0x36);
  RTS(0x02E542);
}

// Sub-state $0C: waits on the linked record (+$3E) and the release flag +$3B.
uint32_t body_02_E549_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E549
  BLOCK(0xE549, 16);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_E562);
  // 02:E554
  BLOCK(0xE554, 7);
  LDA8(ABSX, 0x0002);
  BEQ(L_E566);
  // 02:E559
  BLOCK(0xE559, 17);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x02E561);
L_E562:  // 02:E562
  BLOCK(0xE562, 5);
  LDA8(DP, 0x3B);
  BEQ(L_E56D);
L_E566:  // 02:E566
  BLOCK(0xE566, 6);
  JSR(0x02E566, 0xE65E, kRoutine02E65E);
  // 02:E569
  BLOCK(0xE569, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_E56D:  // 02:E56D
  BLOCK(0xE56D, 9);
  SEP(0x10);
  RTS(0x02E56F);
}

// A small record of type $10 (state 1, sub-state $10) at the offset entry Y of $C54A.
uint32_t body_02_E572_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E572
  BLOCK(0xE572, 11);
  REP(0x10);
  JSL_AT(0x02E574, 0x02D859);
  // 02:E578
  BLOCK(0xE578, 2);
  BNE(L_E5CC);
  // 02:E57A
  BLOCK(0xE57A, 142);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0001);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  STZ8(ABSX, 0x0018);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0016);
  LDA8(IMM, 0x24);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x001E);
  STZ8(ABSX, 0x001F);
  TYA8();
  ASL_A8();
  ASL_A8();
  TAY16();
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(ABSY, 0xC54A);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABSY, 0xC54C);
  STA16(ABSX, 0x0008);
  STZ16(ABSX, 0x001C);
  STZ16(ABSX, 0x001A);
  PHD();
  TXA16();
  TCD();
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x02E5C7, 0x04B967);
  // 02:E5CB
  BLOCK(0xE5CB, 5);
  PLD();
L_E5CC:  // 02:E5CC
  BLOCK(0xE5CC, 9);
  SEP(0x30);
  RTS(0x02E5CE);
}

// Direction choice on landing: slope blocks left ($05-$08) or right ($09-$0C) below,
// else the player's side; facing, X acceleration and the facing animation.
uint32_t body_02_E5D2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E5D2
  BLOCK(0xE5D2, 18);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x2A);
  LDA8(IMM, 0xF5);
  STA8(DP, 0x29);
  JSL_AT(0x02E5DA, 0x04BE4F);
  // 02:E5DE
  BLOCK(0xE5DE, 6);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x05);
  BEQ(L_E612);
  // 02:E5E4
  BLOCK(0xE5E4, 4);
  CMP8(IMM, 0x06);
  BEQ(L_E612);
  // 02:E5E8
  BLOCK(0xE5E8, 4);
  CMP8(IMM, 0x07);
  BEQ(L_E612);
  // 02:E5EC
  BLOCK(0xE5EC, 4);
  CMP8(IMM, 0x08);
  BEQ(L_E612);
  // 02:E5F0
  BLOCK(0xE5F0, 13);
  LDA8(IMM, 0x11);
  STA8(DP, 0x29);
  JSL_AT(0x02E5F4, 0x04BE4F);
  // 02:E5F8
  BLOCK(0xE5F8, 6);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x09);
  BEQ(L_E618);
  // 02:E5FE
  BLOCK(0xE5FE, 4);
  CMP8(IMM, 0x0A);
  BEQ(L_E618);
  // 02:E602
  BLOCK(0xE602, 4);
  CMP8(IMM, 0x0B);
  BEQ(L_E618);
  // 02:E606
  BLOCK(0xE606, 4);
  CMP8(IMM, 0x0C);
  BEQ(L_E618);
  // 02:E60A
  BLOCK(0xE60A, 8);
  JSL_AT(0x02E60A, 0x04D308);
  // 02:E60E
  BLOCK(0xE60E, 4);
  CMP8(IMM, 0x10);
  BCC(L_E618);
L_E612:  // 02:E612
  BLOCK(0xE612, 8);
  STZ8(DP, 0x35);
  LDA8(IMM, 0x05);
  BRA(L_E61E);
L_E618:  // 02:E618
  BLOCK(0xE618, 7);
  LDA8(IMM, 0x01);
  STA8(DP, 0x35);
  LDA8(IMM, 0xFB);
L_E61E:  // 02:E61E
  BLOCK(0xE61E, 9);
  STA8(DP, 0x1F);
  JSR(0x02E620, 0xE6B9, kRoutine02E6B9);
  // 02:E623
  BLOCK(0xE623, 6);
  RTS(0x02E623);
}

// A = 1 (Z clear) when the player is within $70 of the record in X or in Y, else 0.
uint32_t body_02_E624_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E624
  BLOCK(0xE624, 10);
  LDY8(IMM, 0x70);
  JSL_AT(0x02E626, 0x02DA99);
  // 02:E62A
  BLOCK(0xE62A, 2);
  BCC(L_E637);
  // 02:E62C
  BLOCK(0xE62C, 10);
  LDY8(IMM, 0x70);
  JSL_AT(0x02E62E, 0x02DAB8);
  // 02:E632
  BLOCK(0xE632, 2);
  BCC(L_E637);
  // 02:E634
  BLOCK(0xE634, 8);
  LDA8(IMM, 0x00);
  RTS(0x02E636);
L_E637:  // 02:E637
  BLOCK(0xE637, 8);
  LDA8(IMM, 0x01);
  RTS(0x02E639);
}

// ---- Main-object type $33: release helpers ---------------------------------------------------------------------

// Block pattern 0 stamped at the record's position less 16 pixels; class $06.
uint32_t body_02_E63A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E63A
  BLOCK(0xE63A, 45);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x002C);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x002E);
  LDA16(IMM, 0x0000);
  SEP(0x20);
  JSL_AT(0x02E653, 0x02C411);
  // 02:E657
  BLOCK(0xE657, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  RTS(0x02E65B);
}

// First motion by the sub-type: 2 falls (+$1E = $20); 0 moves left, others right.
uint32_t body_02_E65E_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E65E
  BLOCK(0xE65E, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x02);
  BNE(L_E66B);
  // 02:E666
  BLOCK(0xE666, 11);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  RTS(0x02E66A);
L_E66B:  // 02:E66B
  BLOCK(0xE66B, 25);
  LDA8(IMM, 0x05);
  STA8(DP, 0x1F);
  REP(0x20);
  LDA16(IMM, 0xFFF0);
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_E691);
  // 02:E67E
  BLOCK(0xE67E, 29);
  LDA8(DP, 0x1F);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(DP, 0x1F);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  SEP(0x20);
L_E691:  // 02:E691
  BLOCK(0xE691, 6);
  RTS(0x02E691);
}

// The animation and the next sub-state by the sub-type: 2 entry 1 and sub-state 4;
// otherwise entry 2 (sub-type 1) or 5 and sub-state 2.
uint32_t body_02_E693_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E693
  BLOCK(0xE693, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x02);
  BNE(L_E6A6);
  // 02:E69B
  BLOCK(0xE69B, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x02E6A1, 0x04B967);
  // 02:E6A5
  BLOCK(0xE6A5, 6);
  RTS(0x02E6A5);
L_E6A6:  // 02:E6A6
  BLOCK(0xE6A6, 4);
  CMP8(IMM, 0x01);
  BNE(L_E6AE);
  // 02:E6AA
  BLOCK(0xE6AA, 5);
  LDA8(IMM, 0x02);
  BRA(L_E6B0);
L_E6AE:  // 02:E6AE
  BLOCK(0xE6AE, 2);
  LDA8(IMM, 0x05);
L_E6B0:  // 02:E6B0
  BLOCK(0xE6B0, 8);
  JSL_AT(0x02E6B0, 0x04B967);
  // 02:E6B4
  BLOCK(0xE6B4, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x02E6B8);
}

// Facing animation: entry 2 when +$35 is set, else entry 5.
uint32_t body_02_E6B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E6B9
  BLOCK(0xE6B9, 5);
  LDA8(DP, 0x35);
  BEQ(L_E6C1);
  // 02:E6BD
  BLOCK(0xE6BD, 5);
  LDA8(IMM, 0x02);
  BRA(L_E6C3);
L_E6C1:  // 02:E6C1
  BLOCK(0xE6C1, 2);
  LDA8(IMM, 0x05);
L_E6C3:  // 02:E6C3
  BLOCK(0xE6C3, 8);
  JSL_AT(0x02E6C3, 0x04B967);
  // 02:E6C7
  BLOCK(0xE6C7, 6);
  RTS(0x02E6C7);
}

// Start distance: A = 1 when X or Y lies $250 or more from the start position.
uint32_t body_02_E6C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E6C8
  BLOCK(0xE6C8, 15);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x39);
  BPL(L_E6D5);
  // 02:E6D1
  BLOCK(0xE6D1, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_E6D5:  // 02:E6D5
  BLOCK(0xE6D5, 5);
  CMP16(IMM, 0x0250);
  BPL(L_E6EF);
  // 02:E6DA
  BLOCK(0xE6DA, 12);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x37);
  BPL(L_E6E5);
  // 02:E6E1
  BLOCK(0xE6E1, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_E6E5:  // 02:E6E5
  BLOCK(0xE6E5, 5);
  CMP16(IMM, 0x0250);
  BPL(L_E6EF);
  // 02:E6EA
  BLOCK(0xE6EA, 11);
  SEP(0x20);
  LDA8(IMM, 0x00);
  RTS(0x02E6EE);
L_E6EF:  // 02:E6EF
  BLOCK(0xE6EF, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x02E6F3);
}

// Spawn burst: entries 0-3 of the type's spawn-table row, twice each.
uint32_t body_02_E6F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E6F4
  BLOCK(0xE6F4, 22);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x00);
  JSL_AT(0x02E700, 0x02D96D);
  // 02:E704
  BLOCK(0xE704, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x02E706, 0x02D96D);
  // 02:E70A
  BLOCK(0xE70A, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x02E70C, 0x02D96D);
  // 02:E710
  BLOCK(0xE710, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x02E712, 0x02D96D);
  // 02:E716
  BLOCK(0xE716, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x02E718, 0x02D96D);
  // 02:E71C
  BLOCK(0xE71C, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x02E71E, 0x02D96D);
  // 02:E722
  BLOCK(0xE722, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x02E724, 0x02D96D);
  // 02:E728
  BLOCK(0xE728, 10);
  LDA8(IMM, 0x03);
  JSL_AT(0x02E72A, 0x02D96D);
  // 02:E72E
  BLOCK(0xE72E, 6);
  RTS(0x02E72E);
}

// A small record of type $14 at the offset entry Y of $C54A, sub-type from $C58A + Y.
uint32_t body_02_E72F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E72F
  BLOCK(0xE72F, 11);
  REP(0x10);
  JSL_AT(0x02E731, 0x02D859);
  // 02:E735
  BLOCK(0xE735, 2);
  BNE(L_E76C);
  // 02:E737
  BLOCK(0xE737, 95);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x14);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(ABSY, 0xC58A);
  STA8(ABSX, 0x000B);
  TYA8();
  ASL_A8();
  ASL_A8();
  TAY16();
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(ABSY, 0xC54A);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABSY, 0xC54C);
  STA16(ABSX, 0x0008);
L_E76C:  // 02:E76C
  BLOCK(0xE76C, 9);
  SEP(0x30);
  RTS(0x02E76E);
}

// ---- Small-object type $1D ------------------------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_02_E76F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E76F
  BLOCK(0xE76F, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02E771, 0xE774, kTableE774);
}

// State 0: class 8, animation set $52 and its animation 2; state 2.
uint32_t body_02_E77A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E77A
  BLOCK(0xE77A, 19);
  LDA8(IMM, 0x08);
  STA8(DP, 0x12);
  LDA8(IMM, 0x52);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JML_AT(0x02E786, 0x04B967);
}

static uint32_t tail_02_E7A9(CpuState *cpu, const RecompFrame &rf_) {
  // 02:E7A9
  BLOCK(0xE7A9, 4);
  JML_AT(0x02E7A9, 0x02D636);
}

// State 2: follows the linked record; with $1F54 = 4, animation 3 and state 4.
uint32_t body_02_E78A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E78A
  BLOCK(0xE78A, 13);
  REP(0x10);
  LDX16(DP, 0x1E);
  JSR(0x02E78E, 0xE7D1, kRoutine02E7D1);
  // 02:E791
  BLOCK(0xE791, 22);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  SEP(0x10);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BNE(L_E7AD);
  // 02:E7A1
  BLOCK(0xE7A1, 13);
  STA8(DP, 0x01);
  LDA8(IMM, 0x03);
  JSL_AT(0x02E7A5, 0x04B967);
  return tail_02_E7A9(cpu, rf_);
L_E7AD:  // 02:E7AD
  BLOCK(0xE7AD, 8);
  JSL_AT(0x02E7AD, 0x02D636);
  // 02:E7B1
  BLOCK(0xE7B1, 4);
  JML_AT(0x02E7B1, 0x04B94A);
}

// State 4: follows the linked record until its +$34 is set: negative deletes, positive
// holds without the on-screen test.
uint32_t body_02_E7B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E7B5
  BLOCK(0xE7B5, 13);
  REP(0x10);
  LDX16(DP, 0x1E);
  JSR(0x02E7B9, 0xE7D1, kRoutine02E7D1);
  // 02:E7BC
  BLOCK(0xE7BC, 21);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  LDA8(ABSX, 0x0034);
  SEP(0x30);
  BEQ(L_E7A9);
  // 02:E7CA
  BLOCK(0xE7CA, 2);
  BMI(L_E7CD);
  // 02:E7CC
  BLOCK(0xE7CC, 6);
  RTL(0x02E7CC);
L_E7CD:  // 02:E7CD
  BLOCK(0xE7CD, 4);
  JML_AT(0x02E7CD, 0x02D928);
L_E7A9:
  return tail_02_E7A9(cpu, rf_);
}

// The position words of the record at X; returns with 16-bit registers.
uint32_t body_02_E7D1_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E7D1
  BLOCK(0xE7D1, 29);
  REP(0x30);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  RTS(0x02E7DD);
}

// ---- Wait step and eight-part set-up ---------------------------------------------------------------------------

// Root: the sub-state routine by +$02.
uint32_t body_02_E7EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E7EB
  BLOCK(0xE7EB, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02E7ED, 0xE7F0, kTableE7F0);
}

// Sub-state 0: waits for $1F18 = 6; then deleted ($1FD3 set) or a player request, the
// sound set $27 when $1F39 is set, and sub-state 2.
uint32_t body_02_E7F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E7F4
  BLOCK(0xE7F4, 8);
  LDA8(ABS, 0x1F18);
  CMP8(IMM, 0x06);
  BNE(L_E81A);
  // 02:E7FB
  BLOCK(0xE7FB, 6);
  LDA8(ABS, 0x1FD3);
  BEQ(L_E807);
  // 02:E800
  BLOCK(0xE800, 10);
  INC8(ABS, 0x1F36);
  JML_AT(0x02E803, 0x02D928);
L_E807:  // 02:E807
  BLOCK(0xE807, 8);
  JSL_AT(0x02E807, 0x04D1CA);
  // 02:E80B
  BLOCK(0xE80B, 6);
  LDA8(ABS, 0x1F39);
  BEQ(L_E816);
  // 02:E810
  BLOCK(0xE810, 10);
  LDA8(IMM, 0x27);
  JSL_AT(0x02E812, 0x0084BC);
L_E816:  // 02:E816
  BLOCK(0xE816, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_E81A:  // 02:E81A
  BLOCK(0xE81A, 6);
  RTL(0x02E81A);
}
