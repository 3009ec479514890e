// Translated routines of $02:F000-$02:F7FF: the four-object spawner of $02:EC68 and the
// handler trees of the small-object types $05, $07, $08, $10 (which also runs object list
// 0B48 and main-object type $66), $11, $12, $13, $15, $16, $1E and $1F, entered through
// handler table T0 with D = the record.
#include "game/bank02_part0e.h"

#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "game/bank02_part0f.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; 8-bit indexed reads pay the page-cross cycle; block moves
// run to their end.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Four-object spawner --------------------------------------------------------------------

// Four type-$2B records of sub-types 6 to 9 at the caller's position; carry set when the
// list ran out of free records.
uint32_t body_02_F02D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F02D
  BLOCK(0xF02D, 16);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x06);
  JSL(0x02F034, 0x02D9C0, kRoutine02D9C0);
  // 02:F038
  BLOCK(0xF038, 2);
  BCS(L_F05E);
  // 02:F03A
  BLOCK(0xF03A, 6);
  JSR(0x02F03A, 0xF05F, kRoutine02F05F);
  // 02:F03D
  BLOCK(0xF03D, 10);
  LDA8(IMM, 0x07);
  JSL(0x02F03F, 0x02D9C0, kRoutine02D9C0);
  // 02:F043
  BLOCK(0xF043, 2);
  BCS(L_F05E);
  // 02:F045
  BLOCK(0xF045, 6);
  JSR(0x02F045, 0xF05F, kRoutine02F05F);
  // 02:F048
  BLOCK(0xF048, 10);
  LDA8(IMM, 0x08);
  JSL(0x02F04A, 0x02D9C0, kRoutine02D9C0);
  // 02:F04E
  BLOCK(0xF04E, 2);
  BCS(L_F05E);
  // 02:F050
  BLOCK(0xF050, 6);
  JSR(0x02F050, 0xF05F, kRoutine02F05F);
  // 02:F053
  BLOCK(0xF053, 10);
  LDA8(IMM, 0x09);
  JSL(0x02F055, 0x02D9C0, kRoutine02D9C0);
  // 02:F059
  BLOCK(0xF059, 2);
  BCS(L_F05E);
  // 02:F05B
  BLOCK(0xF05B, 6);
  JSR(0x02F05B, 0xF05F, kRoutine02F05F);
L_F05E:  // 02:F05E
  BLOCK(0xF05E, 6);
  RTS(0x02F05E);
}

// The record just made (address in $0002): 16 pixels lower, attribute byte |= +$38 | $30.
uint32_t body_02_F05F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F05F
  BLOCK(0xF05F, 50);
  REP(0x31);
  LDX16(ABS, 0x0002);
  LDA16(ABSX, 0x0008);
  ADC16(IMM, 0x0010);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  ORA8(DP, 0x38);
  ORA8(IMM, 0x30);
  STA8(ABSX, 0x0011);
  SEP(0x10);
  RTS(0x02F07B);
}

// ---- Small-object type $05: a rider on the record at +$1A -----------------------------------

static const RecompRoutine *const kTableF083[] = {&kRoutine02F089, &kRoutine02F09B, &kRoutine02F0C5};

// Root: the state routine by +$01.
uint32_t body_02_F07C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F07C
  BLOCK(0xF07C, 12);
  SEP(0x30);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02F080, 0xF083, kTableF083);
}

// State 0: class 2, animation stream 1, on-screen test.
uint32_t body_02_F089_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F089
  BLOCK(0xF089, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  JSL_AT(0x02F08F, 0x04B967);
  // 02:F093
  BLOCK(0xF093, 9);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JML(0x02F097, 0x02D636, kRoutine02D636);
}

// State 2: the watched record's position; its state 4 ends this one next time, a free
// watched record at once.
uint32_t body_02_F09B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F09B
  BLOCK(0xF09B, 37);
  REP(0x30);
  LDX16(DP, 0x1A);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(ABSX, 0x0000);
  BEQ_TAIL(0x02F09B, 0xF0C5, kRoutine02F0C5);
  // 02:F0B0
  BLOCK(0xF0B0, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_F0BB);
  // 02:F0B7
  BLOCK(0xF0B7, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F0BB:  // 02:F0BB
  BLOCK(0xF0BB, 11);
  SEP(0x10);
  JSL_AT(0x02F0BD, 0x04B94A);
  // 02:F0C1
  BLOCK(0xF0C1, 4);
  JML(0x02F0C1, 0x02D636, kRoutine02D636);
}

// State 4: delete.
uint32_t body_02_F0C5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F0C5
  BLOCK(0xF0C5, 4);
  JML(0x02F0C5, 0x02D928, kRoutine02D928);
}

// ---- Small-object type $07: homing on record $10D8 ------------------------------------------

static const RecompRoutine *const kTableF0EE[] = {&kRoutine02F0F2, &kRoutine02F0F2};

// Root: first call initialises and aims; then the per-frame routine by +$02.
uint32_t body_02_F0C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F0C9
  BLOCK(0xF0C9, 5);
  LDA8(DP, 0x01);
  BEQ(L_F0D0);
  // 02:F0CD
  BLOCK(0xF0CD, 3);
  JMP_LOCAL(L_F0E9);
L_F0D0:  // 02:F0D0
  BLOCK(0xF0D0, 20);
  INC8(DP, 0x01);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x88);
  STA8(DP, 0x00);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x0C);
  BNE(L_F0DE);
L_F0DE:  // 02:F0DE
  BLOCK(0xF0DE, 17);
  LDA8(IMM, 0x00);
  STA8(DP, 0x02);
  STA8(DP, 0x1F);
  STA8(DP, 0x1E);
  JSR(0x02F0E6, 0xF15C, kRoutine02F15C);
L_F0E9:  // 02:F0E9
  BLOCK(0xF0E9, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02F0EB, 0xF0EE, kTableF0EE);
}

// Per frame: homing (re-aim) or released (falling); deleted on reaching record $10D8's X
// or leaving the wide window.
uint32_t body_02_F0F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F0F2
  BLOCK(0xF0F2, 5);
  LDA8(DP, 0x03);
  BNE(L_F126);
  // 02:F0F6
  BLOCK(0xF0F6, 6);
  LDA8(ABS, 0x10D8);
  BEQ(L_F10C);
  // 02:F0FB
  BLOCK(0xF0FB, 6);
  LDA8(ABS, 0x1108);
  BNE(L_F10C);
  // 02:F100
  BLOCK(0xF100, 8);
  LDA8(ABS, 0x10E2);
  CMP8(IMM, 0x15);
  BEQ(L_F11C);
  // 02:F107
  BLOCK(0xF107, 6);
  LDA8(ABS, 0x10E6);
  BNE(L_F11C);
L_F10C:  // 02:F10C
  BLOCK(0xF10C, 25);
  INC8(DP, 0x03);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  BRA(L_F126);
L_F11C:  // 02:F11C
  BLOCK(0xF11C, 9);
  LDA8(ABS, 0x09CC);
  AND8(DP, 0x03);
  BNE(L_F126);
  // 02:F123
  BLOCK(0xF123, 6);
  JSR(0x02F123, 0xF15C, kRoutine02F15C);
L_F126:  // 02:F126
  BLOCK(0xF126, 8);
  JSL(0x02F126, 0x02D6F8, kRoutine02D6F8);
  // 02:F12A
  BLOCK(0xF12A, 19);
  REP(0x20);
  LDA16(DP, 0x05);
  AND16(IMM, 0xFFFF);
  SEC();
  SBC16(ABS, 0x10DD);
  BMI(L_F13E);
  // 02:F137
  BLOCK(0xF137, 5);
  CMP16(IMM, 0x0020);
  BEQ(L_F158);
  // 02:F13C
  BLOCK(0xF13C, 2);
  BCC(L_F158);
L_F13E:  // 02:F13E
  BLOCK(0xF13E, 8);
  JSL(0x02F13E, 0x02D58A, kRoutine02D58A);
  // 02:F142
  BLOCK(0xF142, 2);
  BCS(L_F158);
  // 02:F144
  BLOCK(0xF144, 10);
  SEP(0x20);
  LDA8(DP, 0x10);
  CMP8(IMM, 0x2B);
  BNE(L_F153);
  // 02:F14C
  BLOCK(0xF14C, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BNE(L_F157);
L_F153:  // 02:F153
  BLOCK(0xF153, 8);
  JSL(0x02F153, 0x02D636, kRoutine02D636);
L_F157:  // 02:F157
  BLOCK(0xF157, 6);
  RTL(0x02F157);
L_F158:  // 02:F158
  BLOCK(0xF158, 4);
  JML(0x02F158, 0x02D928, kRoutine02D928);
}

// Speed toward record $10D8 from the 32-direction table at $06:E18E (entry 0 for
// sub-type $15); P kept.
uint32_t body_02_F15C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F15C
  BLOCK(0xF15C, 18);
  PHP();
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0015);
  BNE(L_F16E);
  // 02:F169
  BLOCK(0xF169, 6);
  LDX16(IMM, 0x0000);
  BRA(L_F18E);
L_F16E:  // 02:F16E
  BLOCK(0xF16E, 46);
  LDA16(ABS, 0x10DD);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x10E0);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  JSL_AT(0x02F184, 0x04D323);
  // 02:F188
  BLOCK(0xF188, 9);
  ASL_A16();
  ASL_A16();
  AND16(IMM, 0x007C);
  TAX16();
L_F18E:  // 02:F18E
  BLOCK(0xF18E, 34);
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  STA16(DP, 0x1C);
  PLP();
  RTS(0x02F19D);
}

// ---- Small-object type $08: a rider launched when its record reaches state 4 ----------------

static const RecompRoutine *const kTableF1A5[] = {&kRoutine02F1AB, &kRoutine02F1D3, &kRoutine02F232};

// Root: the state routine by +$01.
uint32_t body_02_F19E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F19E
  BLOCK(0xF19E, 12);
  SEP(0x30);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02F1A2, 0xF1A5, kTableF1A5);
}

// State 0: class and stream by the sub-type, speeds 0, on-screen test.
uint32_t body_02_F1AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F1AB
  BLOCK(0xF1AB, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x04);
  BCS(L_F1B9);
  // 02:F1B1
  BLOCK(0xF1B1, 10);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x09);
  BRA(L_F1BF);
L_F1B9:  // 02:F1B9
  BLOCK(0xF1B9, 7);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
L_F1BF:  // 02:F1BF
  BLOCK(0xF1BF, 8);
  JSL_AT(0x02F1BF, 0x04B967);
  // 02:F1C3
  BLOCK(0xF1C3, 23);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JML(0x02F1CF, 0x02D636, kRoutine02D636);
}

static const RecompRoutine *const kTableF1D8[] = {&kRoutine02F1DC, &kRoutine02F204};

// State 2: the sub-state routine by +$02.
uint32_t body_02_F1D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F1D3
  BLOCK(0xF1D3, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02F1D5, 0xF1D8, kTableF1D8);
}

// Riding: the watched record's position; its state 4 launches.
uint32_t body_02_F1DC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F1DC
  BLOCK(0xF1DC, 39);
  REP(0x30);
  LDX16(DP, 0x1E);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_F1FA);
  // 02:F1F3
  BLOCK(0xF1F3, 6);
  JSR(0x02F1F3, 0xF236, kRoutine02F236);
  // 02:F1F6
  BLOCK(0xF1F6, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_F1FA:  // 02:F1FA
  BLOCK(0xF1FA, 11);
  SEP(0x10);
  JSL_AT(0x02F1FC, 0x04B94A);
  // 02:F200
  BLOCK(0xF200, 4);
  JML(0x02F200, 0x02D636, kRoutine02D636);
}

// Falling under an acceleration of $40 (the watched address in +$1E/+$1F kept on the
// stack); off screen on an even frame: state 4.
uint32_t body_02_F204_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F204
  BLOCK(0xF204, 28);
  LDA8(DP, 0x1E);
  PHA8();
  LDA8(DP, 0x1F);
  PHA8();
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  JSL(0x02F210, 0x02D6F8, kRoutine02D6F8);
  // 02:F214
  BLOCK(0xF214, 22);
  PLA8();
  STA8(DP, 0x1F);
  PLA8();
  STA8(DP, 0x1E);
  JSL_AT(0x02F21A, 0x04B94A);
  // 02:F21E
  BLOCK(0xF21E, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BNE(L_F231);
  // 02:F225
  BLOCK(0xF225, 8);
  JSL(0x02F225, 0x02D636, kRoutine02D636);
  // 02:F229
  BLOCK(0xF229, 5);
  LDA8(DP, 0x0E);
  BNE(L_F231);
  // 02:F22D
  BLOCK(0xF22D, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F231:  // 02:F231
  BLOCK(0xF231, 6);
  RTL(0x02F231);
}

// State 4: delete.
uint32_t body_02_F232_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F232
  BLOCK(0xF232, 4);
  JML(0x02F232, 0x02D928, kRoutine02D928);
}

// Launch speeds: X = word $E282 - $0100, Y = word $E284 + $0280 (+ $0180 for sub-type
// bit 2); P kept.
uint32_t body_02_F236_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F236
  BLOCK(0xF236, 54);
  PHP();
  // 16-bit A, 8-bit index registers, X = $74, carry clear
  REP(0x21);
  SEP(0x10);
  LDA16(IMM, 0x7400);
  XBA();
  TAX8();
  LDA16(ABS, 0xE282);
  SEC();
  SBC16(IMM, 0x0100);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE210);
  CLC();
  ADC16(IMM, 0x0280);
  STA16(DP, 0x1C);
  LDA16(DP, 0x0B);
  BIT16(IMM, 0x0004);
  BEQ(L_F261);
  // 02:F259
  BLOCK(0xF259, 13);
  LDA16(DP, 0x1C);
  CLC();
  ADC16(IMM, 0x0180);
  STA16(DP, 0x1C);
L_F261:  // 02:F261
  BLOCK(0xF261, 10);
  PLP();
  RTS(0x02F262);
}

// ---- Small-object type $10 (also list 0B48 and main-object type $66) ------------------------

static const RecompRoutine *const kTableF2AC[] = {
    &kRoutine02F2CE, &kRoutine02F2DE, &kRoutine02F2EA, &kRoutine02F2F2, &kRoutine02F2FE, &kRoutine02F31A,
    &kRoutine02F330, &kRoutine02F34B, &kRoutine02F35B, &kRoutine02F36F, &kRoutine02F38F, &kRoutine02F3BD,
    &kRoutine02F3DD, &kRoutine02F3F6, &kRoutine02F414, &kRoutine02F42A, &kRoutine02F456};

// Root: the first call initialises from the row of the sub-type and starts the animation;
// later calls run the behaviour that +$02 selects.
uint32_t body_02_F263_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F263
  BLOCK(0xF263, 5);
  LDA8(DP, 0x01);
  BNE(L_F2A7);
  // 02:F267
  BLOCK(0xF267, 25);
  INC8(DP, 0x01);
  LDA8(DP, 0x0B);
  STZ8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAY8();
  LDA8(ABSY, 0xD8DE);
  CMP8(IMM, 0xFF);
  BEQ(L_F296);
  // 02:F277
  BLOCK(0xF277, 24);
  TAX8();
  LDA8(IMM, 0x02);
  STA8(LONG, 0x7F82FE);
  LDA8(LONGX, 0x7F8200);
  STA8(DP, 0x18);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x0E);
  BNE(L_F296);
  // 02:F28A
  BLOCK(0xF28A, 17);
  AND8(IMM, 0x70);
  STA8(DP, 0x11);
  LDA8(LONGX, 0x7F8300);
  AND8(IMM, 0x0F);
  TSB8(DP, 0x11);
L_F296:  // 02:F296
  BLOCK(0xF296, 22);
  LDA8(ABSY, 0xD8E1);
  STA8(DP, 0x12);
  LDA8(ABSY, 0xD8DF);
  STA8(DP, 0x16);
  LDA8(ABSY, 0xD8E0);
  JML_AT(0x02F2A3, 0x04B967);
L_F2A7:  // 02:F2A7
  BLOCK(0xF2A7, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02F2A9, 0xF2AC, kTableF2AC);
}

// $00: frame byte bit 7 deletes; else animate, standard test.
uint32_t body_02_F2CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F2CE
  BLOCK(0xF2CE, 5);
  LDA8(DP, 0x0F);
  BPL(L_F2D6);
  // 02:F2D2
  BLOCK(0xF2D2, 4);
  JML(0x02F2D2, 0x02D928, kRoutine02D928);
L_F2D6:  // 02:F2D6
  BLOCK(0xF2D6, 8);
  JSL_AT(0x02F2D6, 0x04B94A);
  // 02:F2DA
  BLOCK(0xF2DA, 4);
  JML(0x02F2DA, 0x02D636, kRoutine02D636);
}

// $02: animate unless the frame byte has bit 7; standard test.
uint32_t body_02_F2DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F2DE
  BLOCK(0xF2DE, 5);
  LDA8(DP, 0x0F);
  BMI(L_F2E6);
  // 02:F2E2
  BLOCK(0xF2E2, 8);
  JSL_AT(0x02F2E2, 0x04B94A);
L_F2E6:  // 02:F2E6
  BLOCK(0xF2E6, 4);
  JML(0x02F2E6, 0x02D636, kRoutine02D636);
}

// $04: animate; standard test.
uint32_t body_02_F2EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F2EA
  BLOCK(0xF2EA, 8);
  JSL_AT(0x02F2EA, 0x04B94A);
  // 02:F2EE
  BLOCK(0xF2EE, 4);
  JML(0x02F2EE, 0x02D636, kRoutine02D636);
}

// $06: animate unless the frame byte has bit 7; widest test.
uint32_t body_02_F2F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F2F2
  BLOCK(0xF2F2, 5);
  LDA8(DP, 0x0F);
  BMI(L_F2FA);
  // 02:F2F6
  BLOCK(0xF2F6, 8);
  JSL_AT(0x02F2F6, 0x04B94A);
L_F2FA:  // 02:F2FA
  BLOCK(0xF2FA, 4);
  JML(0x02F2FA, 0x02D611, kRoutine02D611);
}

// $08: lifetime +$03 and the wide window; motion with signed accelerations.
uint32_t body_02_F2FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F2FE
  BLOCK(0xF2FE, 8);
  JSL(0x02F2FE, 0x02D58A, kRoutine02D58A);
  // 02:F302
  BLOCK(0xF302, 2);
  BCS(L_F308);
  // 02:F304
  BLOCK(0xF304, 5);
  LDA8(DP, 0x03);
  BNE(L_F30C);
L_F308:  // 02:F308
  BLOCK(0xF308, 4);
  JML(0x02F308, 0x02D928, kRoutine02D928);
L_F30C:  // 02:F30C
  BLOCK(0xF30C, 13);
  DEC8(DP, 0x03);
  JSL_AT(0x02F30E, 0x04B94A);
  // 02:F312
  BLOCK(0xF312, 8);
  JSL(0x02F312, 0x02D7C2, kRoutine02D7C2);
  // 02:F316
  BLOCK(0xF316, 4);
  JML(0x02F316, 0x02D636, kRoutine02D636);
}

// $0A: the wide window; motion with unsigned accelerations.
uint32_t body_02_F31A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F31A
  BLOCK(0xF31A, 8);
  JSL(0x02F31A, 0x02D58A, kRoutine02D58A);
  // 02:F31E
  BLOCK(0xF31E, 2);
  BCC(L_F324);
  // 02:F320
  BLOCK(0xF320, 4);
  JML(0x02F320, 0x02D928, kRoutine02D928);
L_F324:  // 02:F324
  BLOCK(0xF324, 8);
  JSL_AT(0x02F324, 0x04B94A);
  // 02:F328
  BLOCK(0xF328, 8);
  JSL(0x02F328, 0x02D6F8, kRoutine02D6F8);
  // 02:F32C
  BLOCK(0xF32C, 4);
  JML(0x02F32C, 0x02D636, kRoutine02D636);
}

// $0C: a stream request in +$0B, else animate; the standard test only while +$03 is set.
uint32_t body_02_F330_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F330
  BLOCK(0xF330, 5);
  LDA8(DP, 0x0B);
  BEQ(L_F33E);
  // 02:F334
  BLOCK(0xF334, 10);
  AND8(IMM, 0x7F);
  JSL_AT(0x02F336, 0x04B967);
  // 02:F33A
  BLOCK(0xF33A, 6);
  STZ8(DP, 0x0B);
  BRA(L_F342);
L_F33E:  // 02:F33E
  BLOCK(0xF33E, 8);
  JSL_AT(0x02F33E, 0x04B94A);
L_F342:  // 02:F342
  BLOCK(0xF342, 5);
  LDA8(DP, 0x03);
  BNE(L_F347);
  // 02:F346
  BLOCK(0xF346, 6);
  RTL(0x02F346);
L_F347:  // 02:F347
  BLOCK(0xF347, 4);
  JML(0x02F347, 0x02D636, kRoutine02D636);
}

// $0E: frame timer +$1F.
uint32_t body_02_F34B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F34B
  BLOCK(0xF34B, 7);
  DEC8(DP, 0x1F);
  BNE(L_F353);
  // 02:F34F
  BLOCK(0xF34F, 4);
  JML(0x02F34F, 0x02D928, kRoutine02D928);
L_F353:  // 02:F353
  BLOCK(0xF353, 8);
  JSL_AT(0x02F353, 0x04B94A);
  // 02:F357
  BLOCK(0xF357, 4);
  JML(0x02F357, 0x02D636, kRoutine02D636);
}

// $10: frame byte bit 7 deletes; else animate, motion step, standard test.
uint32_t body_02_F35B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F35B
  BLOCK(0xF35B, 5);
  LDA8(DP, 0x0F);
  BPL(L_F363);
  // 02:F35F
  BLOCK(0xF35F, 4);
  JML(0x02F35F, 0x02D928, kRoutine02D928);
L_F363:  // 02:F363
  BLOCK(0xF363, 8);
  JSL_AT(0x02F363, 0x04B94A);
  // 02:F367
  BLOCK(0xF367, 8);
  JSL(0x02F367, 0x02D78E, kRoutine02D78E);
  // 02:F36B
  BLOCK(0xF36B, 4);
  JML(0x02F36B, 0x02D636, kRoutine02D636);
}

// $12: the watched record's position; test, then animate.
uint32_t body_02_F36F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F36F
  BLOCK(0xF36F, 35);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(DP, 0x0F);
  BPL(L_F387);
  // 02:F383
  BLOCK(0xF383, 4);
  JML(0x02F383, 0x02D928, kRoutine02D928);
L_F387:  // 02:F387
  BLOCK(0xF387, 8);
  JSL(0x02F387, 0x02D636, kRoutine02D636);
  // 02:F38B
  BLOCK(0xF38B, 4);
  JML_AT(0x02F38B, 0x04B94A);
}

// $14: moved by the watched record's position less its words +$22/+$24.
uint32_t body_02_F38F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F38F
  BLOCK(0xF38F, 63);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(ABSX, 0x0022);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(ABSX, 0x0024);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(DP, 0x0F);
  BPL(L_F3B5);
  // 02:F3B1
  BLOCK(0xF3B1, 4);
  JML(0x02F3B1, 0x02D928, kRoutine02D928);
L_F3B5:  // 02:F3B5
  BLOCK(0xF3B5, 8);
  JSL(0x02F3B5, 0x02D636, kRoutine02D636);
  // 02:F3B9
  BLOCK(0xF3B9, 4);
  JML_AT(0x02F3B9, 0x04B94A);
}

// $16: a delete request in +$03; else the watched record's position.
uint32_t body_02_F3BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F3BD
  BLOCK(0xF3BD, 5);
  LDA8(DP, 0x03);
  BNE(L_F3D9);
  // 02:F3C1
  BLOCK(0xF3C1, 38);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  JSL_AT(0x02F3D1, 0x04B94A);
  // 02:F3D5
  BLOCK(0xF3D5, 4);
  JML(0x02F3D5, 0x02D636, kRoutine02D636);
L_F3D9:  // 02:F3D9
  BLOCK(0xF3D9, 4);
  JML(0x02F3D9, 0x02D928, kRoutine02D928);
}

// $18: frame byte bit 7: the watched record's +$36 counts down, then delete.
uint32_t body_02_F3DD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F3DD
  BLOCK(0xF3DD, 5);
  LDA8(DP, 0x0F);
  BPL(L_F3EE);
  // 02:F3E1
  BLOCK(0xF3E1, 21);
  REP(0x10);
  LDX16(DP, 0x0C);
  DEC8(ABSX, 0x0036);
  SEP(0x10);
  JML(0x02F3EA, 0x02D928, kRoutine02D928);
L_F3EE:  // 02:F3EE
  BLOCK(0xF3EE, 8);
  JSL_AT(0x02F3EE, 0x04B94A);
  // 02:F3F2
  BLOCK(0xF3F2, 4);
  JML(0x02F3F2, 0x02D636, kRoutine02D636);
}

// $1A: the player's position.
uint32_t body_02_F3F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F3F6
  BLOCK(0xF3F6, 5);
  LDA8(DP, 0x0F);
  BPL(L_F3FE);
  // 02:F3FA
  BLOCK(0xF3FA, 4);
  JML(0x02F3FA, 0x02D928, kRoutine02D928);
L_F3FE:  // 02:F3FE
  BLOCK(0xF3FE, 32);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  JSL_AT(0x02F40C, 0x04B94A);
  // 02:F410
  BLOCK(0xF410, 4);
  JML(0x02F410, 0x02D636, kRoutine02D636);
}

// $1C: the wide window; motion step.
uint32_t body_02_F414_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F414
  BLOCK(0xF414, 8);
  JSL(0x02F414, 0x02D58A, kRoutine02D58A);
  // 02:F418
  BLOCK(0xF418, 2);
  BCC(L_F41E);
  // 02:F41A
  BLOCK(0xF41A, 4);
  JML(0x02F41A, 0x02D928, kRoutine02D928);
L_F41E:  // 02:F41E
  BLOCK(0xF41E, 8);
  JSL_AT(0x02F41E, 0x04B94A);
  // 02:F422
  BLOCK(0xF422, 8);
  JSL(0x02F422, 0x02D78E, kRoutine02D78E);
  // 02:F426
  BLOCK(0xF426, 4);
  JML(0x02F426, 0x02D636, kRoutine02D636);
}

// $1E: as $0C while the watched record is in use.
uint32_t body_02_F42A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F42A
  BLOCK(0xF42A, 17);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0000);
  BNE(L_F439);
  // 02:F435
  BLOCK(0xF435, 4);
  JML(0x02F435, 0x02D928, kRoutine02D928);
L_F439:  // 02:F439
  BLOCK(0xF439, 8);
  SEP(0x10);
  LDA8(DP, 0x0B);
  BEQ(L_F449);
  // 02:F43F
  BLOCK(0xF43F, 10);
  AND8(IMM, 0x7F);
  JSL_AT(0x02F441, 0x04B967);
  // 02:F445
  BLOCK(0xF445, 6);
  STZ8(DP, 0x0B);
  BRA(L_F44D);
L_F449:  // 02:F449
  BLOCK(0xF449, 8);
  JSL_AT(0x02F449, 0x04B94A);
L_F44D:  // 02:F44D
  BLOCK(0xF44D, 5);
  LDA8(DP, 0x03);
  BNE(L_F452);
  // 02:F451
  BLOCK(0xF451, 6);
  RTL(0x02F451);
L_F452:  // 02:F452
  BLOCK(0xF452, 4);
  JML(0x02F452, 0x02D636, kRoutine02D636);
}

// $20: queues the frame graphics once, when the piece counter is 0.
uint32_t body_02_F456_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F456
  BLOCK(0xF456, 17);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0000);
  BNE(L_F465);
  // 02:F461
  BLOCK(0xF461, 4);
  JML(0x02F461, 0x02D928, kRoutine02D928);
L_F465:  // 02:F465
  BLOCK(0xF465, 11);
  SEP(0x10);
  LDA8(DP, 0x31);
  ORA8(DP, 0x32);
  BEQ(L_F47D);
  // 02:F46D
  BLOCK(0xF46D, 5);
  LDA8(DP, 0x03);
  BNE(L_F47D);
  // 02:F471
  BLOCK(0xF471, 6);
  LDA8(ABS, 0x1F38);
  BEQ(L_F477);
  // 02:F476
  BLOCK(0xF476, 6);
  RTL(0x02F476);
L_F477:  // 02:F477
  BLOCK(0xF477, 8);
  JSL_AT(0x02F477, 0x04BCA2);
  // 02:F47B
  BLOCK(0xF47B, 5);
  INC8(DP, 0x03);
L_F47D:  // 02:F47D
  BLOCK(0xF47D, 4);
  JML(0x02F47D, 0x02D636, kRoutine02D636);
}

// ---- Small-object type $11: an attachment of the record at +$0C -----------------------------

static const RecompRoutine *const kTableF4A7[] = {&kRoutine02F4AB, &kRoutine02F4F0};

// Root: ends with the watched record leaving state 2; the state routine's carry and the
// watched record's +$3A decide the standard test.
uint32_t body_02_F481_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F481
  BLOCK(0xF481, 16);
  REP(0x10);
  LDY16(DP, 0x0C);
  LDA8(ABSY, 0x0001);
  CMP8(IMM, 0x02);
  BEQ(L_F490);
  // 02:F48C
  BLOCK(0xF48C, 4);
  JML(0x02F48C, 0x02D928, kRoutine02D928);
L_F490:  // 02:F490
  BLOCK(0xF490, 14);
  SEP(0x10);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F494, 0xF4A7, kTableF4A7);
  // 02:F497
  BLOCK(0xF497, 5);
  REP(0x10);
  BCC(L_F4A2);
  // 02:F49B
  BLOCK(0xF49B, 11);
  LDY16(DP, 0x0C);
  LDA8(ABSY, 0x003A);
  BNE(L_F4A3);
L_F4A2:  // 02:F4A2
  BLOCK(0xF4A2, 6);
  RTL(0x02F4A2);
L_F4A3:  // 02:F4A3
  BLOCK(0xF4A3, 4);
  JML(0x02F4A3, 0x02D636, kRoutine02D636);
}

static const RecompRoutine *const kTableF4F9[] = {&kRoutine02F503, &kRoutine02F503, &kRoutine02F503, &kRoutine02F503,
                                                  &kRoutine02F514};

// State 2's code, which state 0 ($F4AB) runs on into.
static uint32_t tail_02_F4F0(CpuState *cpu, const RecompFrame &rf_) {
  // 02:F4F0
  BLOCK(0xF4F0, 6);
  JSR(0x02F4F0, 0xF54F, kRoutine02F54F);
  // 02:F4F3
  BLOCK(0xF4F3, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02F4F5, 0xF4F9, kTableF4F9);
  // 02:F4F8
  BLOCK(0xF4F8, 6);
  RTS(0x02F4F8);
}

// State 0: class 4, animation $3E, placed beside the watched record; runs on into state 2.
uint32_t body_02_F4AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F4AB
  BLOCK(0xF4AB, 44);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x3E);
  STA8(DP, 0x16);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x03);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  TAX8();
  ASL_A8();
  STA8(DP, 0x02);
  LDA8(ABSX, 0xD9E4);
  JSL_AT(0x02F4C6, 0x04B967);
  // 02:F4CA
  BLOCK(0xF4CA, 45);
  REP(0x30);
  LDY16(DP, 0x0C);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x007F);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xD9DA);
  CLC();
  ADC16(ABSY, 0x0008);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0048);
  BIT16(DP, 0x0A);
  BPL(L_F4E8);
  // 02:F4E5
  BLOCK(0xF4E5, 3);
  LDA16(IMM, 0xFFB8);
L_F4E8:  // 02:F4E8
  BLOCK(0xF4E8, 15);
  CLC();
  ADC16(ABSY, 0x0005);
  STA16(DP, 0x05);
  SEP(0x30);
  return tail_02_F4F0(cpu, rf_);
}

// State 2: +$18 and +$11 from 7F:823B/7F:833B, then the variant's routine (carry set: test).
uint32_t body_02_F4F0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_F4F0(cpu, rf_);
}

// Variants 0-3: carry set when the variant's mask meets $1FD7.
uint32_t body_02_F503_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F503
  BLOCK(0xF503, 17);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  TAX8();
  LDA8(ABSX, 0xD9E8);
  BIT8(ABS, 0x1FD7);
  BEQ(L_F512);
  // 02:F510
  BLOCK(0xF510, 8);
  SEC();
  RTS(0x02F511);
L_F512:  // 02:F512
  BLOCK(0xF512, 8);
  CLC();
  RTS(0x02F513);
}

// Variant 4: follows the watched record vertically; its +$34 picks the stream and offset.
uint32_t body_02_F514_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F514
  BLOCK(0xF514, 17);
  REP(0x10);
  LDY16(DP, 0x0C);
  LDA8(ABSY, 0x0034);
  CMP8(DP, 0x03);
  BEQ(L_F52B);
  // 02:F51F
  BLOCK(0xF51F, 23);
  XBA();
  LDA8(IMM, 0x00);
  XBA();
  TAX16();
  LDA8(ABSX, 0xD9EC);
  JSL_AT(0x02F527, 0x04B967);
L_F52B:  // 02:F52B
  BLOCK(0xF52B, 60);
  REP(0x30);
  LDY16(DP, 0x0C);
  LDA16(ABSY, 0x0034);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xD9DA);
  CLC();
  ADC16(ABSY, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSY, 0x0034);
  STA8(DP, 0x03);
  SEP(0x10);
  JSL_AT(0x02F549, 0x04B94A);
  // 02:F54D
  BLOCK(0xF54D, 8);
  SEC();
  RTS(0x02F54E);
}

// +$18 and +$11 from the work-RAM bytes 7F:823B and 7F:833B.
uint32_t body_02_F54F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F54F
  BLOCK(0xF54F, 22);
  LDA8(LONG, 0x7F823B);
  STA8(DP, 0x18);
  LDA8(LONG, 0x7F833B);
  STA8(DP, 0x11);
  RTS(0x02F55B);
}

// ---- Small-object type $12: a timed window and camera-limit change --------------------------

// First call: the set-up (task slot 1, shadows, colour list $B0); every call: $1E6E += 2
// and $00BD += $0C until $1E6E reaches $0A00, which ends the effect.
uint32_t body_02_F55C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F55C
  BLOCK(0xF55C, 5);
  LDX8(DP, 0x01);
  BNE(L_F59A);
  // 02:F560
  BLOCK(0xF560, 45);
  LDA8(IMM, 0x0C);
  STA8(ABS, 0x1D0A);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  INC8(DP, 0x01);
  PHD();
  PEA(0x0000);
  PLD();
  LDA8(IMM, 0x64);
  STA8(ABS, 0x00F2);
  JSL_AT(0x02F576, 0x00B4FF);
  // 02:F57A
  BLOCK(0xF57A, 45);
  PLD();
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00C2);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x00CE);
  LDY8(IMM, 0xB0);
  JSL_AT(0x02F596, 0x01805B);
L_F59A:  // 02:F59A
  BLOCK(0xF59A, 23);
  REP(0x20);
  LDA16(ABS, 0x1E6E);
  CLC();
  ADC16(IMM, 0x0002);
  STA16(ABS, 0x1E6E);
  CMP16(IMM, 0x0A00);
  BMI(L_F5D7);
  // 02:F5AB
  BLOCK(0xF5AB, 57);
  LDA16(IMM, 0x0A00);
  STA16(ABS, 0x1E6E);
  LDA16(IMM, 0x0400);
  STA16(ABS, 0x1E7E);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00CE);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CA);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x00BD);
  STZ8(ABS, 0x00BE);
  STZ8(ABS, 0x00BF);
  STZ8(ABS, 0x00C0);
  JML(0x02F5D3, 0x02D917, kRoutine02D917);
L_F5D7:  // 02:F5D7
  BLOCK(0xF5D7, 21);
  LDA16(ABS, 0x00BD);
  CLC();
  ADC16(IMM, 0x000C);
  STA16(ABS, 0x00BD);
  RTL(0x02F5E1);
}

// ---- Small-object type $13: a rider that lets go and rises ----------------------------------

static const RecompRoutine *const kTableF5E7[] = {&kRoutine02F5EF, &kRoutine02F5FE, &kRoutine02F652, &kRoutine02F657};

// Root: the state routine by +$01.
uint32_t body_02_F5E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F5E2
  BLOCK(0xF5E2, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02F5E4, 0xF5E7, kTableF5E7);
}

// State 0: class 4, animation stream 0.
uint32_t body_02_F5EF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F5EF
  BLOCK(0xF5EF, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x00);
  JSL_AT(0x02F5F5, 0x04B967);
  // 02:F5F9
  BLOCK(0xF5F9, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x02F5FD);
}

// State 2: rides on the watched record until its sub-state is 2, then rises 4 pixels a
// call; once off screen: state 4.
uint32_t body_02_F5FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F5FE
  BLOCK(0xF5FE, 12);
  REP(0x30);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00FF);
  BNE(L_F634);
  // 02:F607
  BLOCK(0xF607, 36);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x02);
  BNE(L_F627);
  // 02:F61C
  BLOCK(0xF61C, 18);
  INC8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1C);
  SEP(0x20);
L_F627:  // 02:F627
  BLOCK(0xF627, 16);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  JSL_AT(0x02F62C, 0x04B94A);
  // 02:F630
  BLOCK(0xF630, 4);
  JML(0x02F630, 0x02D636, kRoutine02D636);
L_F634:  // 02:F634
  BLOCK(0xF634, 23);
  SEP(0x20);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  JSL(0x02F63D, 0x02D812, kRoutine02D812);
  // 02:F641
  BLOCK(0xF641, 8);
  JSL_AT(0x02F641, 0x04B94A);
  // 02:F645
  BLOCK(0xF645, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F64D);
  // 02:F649
  BLOCK(0xF649, 4);
  JML(0x02F649, 0x02D636, kRoutine02D636);
L_F64D:  // 02:F64D
  BLOCK(0xF64D, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x02F651);
}

// State 4: state 6 next time.
uint32_t body_02_F652_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F652
  BLOCK(0xF652, 16);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
  RTL(0x02F656);
}

// State 6: delete.
uint32_t body_02_F657_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F657
  BLOCK(0xF657, 4);
  JML(0x02F657, 0x02D928, kRoutine02D928);
}

// ---- Small-object type $15: waits, shakes and falls with its watched record -----------------

static const RecompRoutine *const kTableF661[] = {&kRoutine02F667, &kRoutine02F682, &kRoutine02F6F1};

// Root: the state routine by +$01, called.
uint32_t body_02_F65B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F65B
  BLOCK(0xF65B, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F65D, 0xF661, kTableF661);
  // 02:F660
  BLOCK(0xF660, 6);
  RTL(0x02F660);
}

// State 0: class 2, the stream of +$19, speeds 0, Y acceleration $40.
uint32_t body_02_F667_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F667
  BLOCK(0xF667, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(DP, 0x19);
  JSL_AT(0x02F671, 0x04B967);
  // 02:F675
  BLOCK(0xF675, 25);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  RTS(0x02F681);
}

static const RecompRoutine *const kTableF6AA[] = {&kRoutine02F6AE, &kRoutine02F6D9};

// State 2: the watched record (from the handler flag block) in use, then the sub-state
// routine and the wide test; state 4 when either fails.
uint32_t body_02_F682_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F682
  BLOCK(0xF682, 35);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x7FCD90);
  TAX16();
  SEP(0x20);
  LDA8(ABSX, 0x0000);
  SEP(0x10);
  BEQ(L_F6A5);
  // 02:F699
  BLOCK(0xF699, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02F69B, 0xF6AA, kTableF6AA);
  // 02:F69E
  BLOCK(0xF69E, 8);
  JSL(0x02F69E, 0x02D58A, kRoutine02D58A);
  // 02:F6A2
  BLOCK(0xF6A2, 2);
  BCS(L_F6A5);
  // 02:F6A4
  BLOCK(0xF6A4, 6);
  RTS(0x02F6A4);
L_F6A5:  // 02:F6A5
  BLOCK(0xF6A5, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F6A9);
}

// Sub-state 0: standard test; shakes while the watched sub-state is 2, falls once it is
// anything else but 0.
uint32_t body_02_F6AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F6AE
  BLOCK(0xF6AE, 8);
  JSL(0x02F6AE, 0x02D636, kRoutine02D636);
  // 02:F6B2
  BLOCK(0xF6B2, 35);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x7FCD90);
  TAX16();
  SEP(0x20);
  LDA8(ABSX, 0x0002);
  SEP(0x10);
  BEQ(L_F6D1);
  // 02:F6C9
  BLOCK(0xF6C9, 4);
  CMP8(IMM, 0x02);
  BEQ(L_F6D2);
  // 02:F6CD
  BLOCK(0xF6CD, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_F6D1:  // 02:F6D1
  BLOCK(0xF6D1, 6);
  RTS(0x02F6D1);
L_F6D2:  // 02:F6D2
  BLOCK(0xF6D2, 14);
  LDA8(DP, 0x08);
  EOR8(IMM, 0x02);
  STA8(DP, 0x08);
  RTS(0x02F6D8);
}

// Sub-state 2: counts +$03 down (0: state 4); standard test on even counts; motion step.
uint32_t body_02_F6D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F6D9
  BLOCK(0xF6D9, 7);
  DEC8(DP, 0x03);
  BNE(L_F6E2);
  // 02:F6DD
  BLOCK(0xF6DD, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F6E1);
L_F6E2:  // 02:F6E2
  BLOCK(0xF6E2, 7);
  LDA8(DP, 0x03);
  AND8(IMM, 0x01);
  BNE(L_F6EC);
  // 02:F6E8
  BLOCK(0xF6E8, 8);
  JSL(0x02F6E8, 0x02D636, kRoutine02D636);
L_F6EC:  // 02:F6EC
  BLOCK(0xF6EC, 8);
  JSL(0x02F6EC, 0x02D7C2, kRoutine02D7C2);
  // 02:F6F0
  BLOCK(0xF6F0, 6);
  RTS(0x02F6F0);
}

// State 4: delete.
uint32_t body_02_F6F1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F6F1
  BLOCK(0xF6F1, 8);
  JSL(0x02F6F1, 0x02D928, kRoutine02D928);
  // 02:F6F5
  BLOCK(0xF6F5, 6);
  RTS(0x02F6F5);
}

// ---- Small-object type $16: a still frame until its watched record's +$3B is 2 --------------

static const RecompRoutine *const kTableF6FC[] = {&kRoutine02F702, &kRoutine02F717, &kRoutine02F72B};

// Root: the state routine by +$01, called.
uint32_t body_02_F6F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F6F6
  BLOCK(0xF6F6, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F6F8, 0xF6FC, kTableF6FC);
  // 02:F6FB
  BLOCK(0xF6FB, 6);
  RTL(0x02F6FB);
}

// State 0: class 0, attribute bits 4-5 cleared, the stream of the sub-type.
uint32_t body_02_F702_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F702
  BLOCK(0xF702, 30);
  SEP(0x30);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x11);
  AND8(IMM, 0xCF);
  STA8(DP, 0x11);
  LDA8(DP, 0x0B);
  JSL_AT(0x02F712, 0x04B967);
  // 02:F716
  BLOCK(0xF716, 6);
  RTS(0x02F716);
}

// State 2: standard test; the watched record's +$3B = 2 deletes.
uint32_t body_02_F717_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F717
  BLOCK(0xF717, 11);
  SEP(0x20);
  JSL(0x02F719, 0x02D636, kRoutine02D636);
  // 02:F71D
  BLOCK(0xF71D, 19);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x003B);
  SEP(0x10);
  CMP8(IMM, 0x02);
  BEQ_TAIL(0x02F71D, 0xF72B, kRoutine02F72B);
  // 02:F72A
  BLOCK(0xF72A, 6);
  RTS(0x02F72A);
}

// State 4: delete.
uint32_t body_02_F72B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F72B
  BLOCK(0xF72B, 8);
  JSL(0x02F72B, 0x02D928, kRoutine02D928);
  // 02:F72F
  BLOCK(0xF72F, 6);
  RTS(0x02F72F);
}

// ---- Small-object type $1E: follows its watched record until launched -----------------------

static const RecompRoutine *const kTableF736[] = {&kRoutine02F73C, &kRoutine02F763, &kRoutine02F7C2};

// Root: the state routine by +$01, called.
uint32_t body_02_F730_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F730
  BLOCK(0xF730, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F732, 0xF736, kTableF736);
  // 02:F735
  BLOCK(0xF735, 6);
  RTL(0x02F735);
}

// The end of states 0 and 2 when the watched record is gone or its +$3E is 0: state 4.
static uint32_t tail_02_F781(CpuState *cpu, const RecompFrame &rf_) {
  // 02:F781
  BLOCK(0xF781, 3);
  SEP(0x10);
  // 02:F783
  BLOCK(0xF783, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F787);
}

// State 0: with the watched record (address in +$1B) in use and its +$3E set: state 2,
// the stream of +$1E, the address moved to +$1E.
uint32_t body_02_F73C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F73C
  BLOCK(0xF73C, 17);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x1B);
  LDA8(ABSX, 0x0000);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F781(cpu, rf_);
  }
  // 02:F747
  BLOCK(0xF747, 10);
  LDA8(ABSX, 0x003E);
  SEP(0x10);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F781(cpu, rf_);
  }
  // 02:F74E
  BLOCK(0xF74E, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(DP, 0x1E);
  JSL_AT(0x02F756, 0x04B967);
  // 02:F75A
  BLOCK(0xF75A, 20);
  REP(0x20);
  LDA16(DP, 0x1B);
  STA16(DP, 0x1E);
  SEP(0x20);
  RTS(0x02F762);
}

static const RecompRoutine *const kTableF788[] = {&kRoutine02F78C, &kRoutine02F7BD};

// State 2: the watched record in use with +$3E set; test, animate, the sub-state routine.
uint32_t body_02_F763_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F763
  BLOCK(0xF763, 14);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0000);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F781(cpu, rf_);
  }
  // 02:F76C
  BLOCK(0xF76C, 10);
  LDA8(ABSX, 0x003E);
  SEP(0x10);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F781(cpu, rf_);
  }
  // 02:F773
  BLOCK(0xF773, 8);
  JSL(0x02F773, 0x02D636, kRoutine02D636);
  // 02:F777
  BLOCK(0xF777, 8);
  JSL_AT(0x02F777, 0x04B94A);
  // 02:F77B
  BLOCK(0xF77B, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02F77D, 0xF788, kTableF788);
  // 02:F780
  BLOCK(0xF780, 6);
  RTS(0x02F780);
}

// Sub-state 0: the watched record's position and attributes, or the launch when its +$3E
// is 1.
uint32_t body_02_F78C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F78C
  BLOCK(0xF78C, 21);
  REP(0x30);
  LDX16(DP, 0x1E);
  LDA16(ABSX, 0x003E);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0001);
  BEQ(L_F7AF);
  // 02:F79B
  BLOCK(0xF79B, 40);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  SEP(0x10);
  RTS(0x02F7AE);
L_F7AF:  // 02:F7AF
  BLOCK(0xF7AF, 25);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x02F7BC);
}

// Sub-state 2: motion step.
uint32_t body_02_F7BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F7BD
  BLOCK(0xF7BD, 8);
  JSL(0x02F7BD, 0x02D78E, kRoutine02D78E);
  // 02:F7C1
  BLOCK(0xF7C1, 6);
  RTS(0x02F7C1);
}

// State 4: delete.
uint32_t body_02_F7C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F7C2
  BLOCK(0xF7C2, 8);
  JSL(0x02F7C2, 0x02D928, kRoutine02D928);
  // 02:F7C6
  BLOCK(0xF7C6, 6);
  RTS(0x02F7C6);
}

// ---- Small-object type $1F: rises until off the top or its watched record ends --------------

static const RecompRoutine *const kTableF7CD[] = {&kRoutine02F7D3, &kRoutine02F7EF, &kRoutine02F820};

// Root: the state routine by +$01, called.
uint32_t body_02_F7C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F7C7
  BLOCK(0xF7C7, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F7C9, 0xF7CD, kTableF7CD);
  // 02:F7CC
  BLOCK(0xF7CC, 6);
  RTL(0x02F7CC);
}

// State 0: class 4, stream 1, Y speed $1000.
uint32_t body_02_F7D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F7D3
  BLOCK(0xF7D3, 23);
  SEP(0x30);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x01);
  JSL_AT(0x02F7DF, 0x04B967);
  // 02:F7E3
  BLOCK(0xF7E3, 23);
  REP(0x20);
  LDA16(IMM, 0x1000);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  RTS(0x02F7EE);
}

// State 2: test, animate, move; above the line $01F8 or with the watched record free or
// in state 4 it ends (the bytes at $F819 read by the accumulator width they are met with).
uint32_t body_02_F7EF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F7EF
  BLOCK(0xF7EF, 8);
  JSL(0x02F7EF, 0x02D636, kRoutine02D636);
  // 02:F7F3
  BLOCK(0xF7F3, 8);
  JSL_AT(0x02F7F3, 0x04B94A);
  // 02:F7F7
  BLOCK(0xF7F7, 8);
  JSL(0x02F7F7, 0x02D78E, kRoutine02D78E);
  // 02:F7FB
  BLOCK(0xF7FB, 12);
  REP(0x20);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x01F8);
  BMI(L_F819_wide);
  // 02:F804
  BLOCK(0xF804, 17);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0000);
  BEQ(L_F819);
  // 02:F80F
  BLOCK(0xF80F, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_F819);
  // 02:F816
  BLOCK(0xF816, 9);
  SEP(0x10);
  RTS(0x02F818);
L_F819:  // 02:F819
  BLOCK(0xF819, 14);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F81F);
// The same bytes met with 16-bit A: SEP #$10 ; LDA #$8504 ; ORA ($60,X), then on into
// the code of $F820.
L_F819_wide:  // 02:F819
  BLOCK(0xF819, 13);
  SEP(0x10);
  LDA16(IMM, 0x8504);
  ORA16(DPINDX, 0x60);
  // 02:F820
  BLOCK(0xF820, 8);
  JSL(0x02F820, 0x02D928, kRoutine02D928);
  // 02:F824
  BLOCK(0xF824, 6);
  RTS(0x02F824);
}
