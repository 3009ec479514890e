// Translated routines of $03:F800-$03:FFFF: the last 20 value handlers of the variant
// dispatcher at $03:C4A3, and the T3a slot 21 object that keeps the slot at $08D1 and
// the row table at $0952 up to date.
#include "game/bank03_part0f.h"

#include "game/bank03/bank03_value_forms.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Value handlers ----------------------------------------------------------------------------

// $1EA2 = $0280, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F804_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF804, 0x0280, 0x0000, 0x02); }

// $1EA2 = $FA00, $1EA4 = $FF80, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F818_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF818, 0xFA00, 0xFF80, 0x10); }

// $1EA2 = $0180, $1EA4 = $0000, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F82C_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF82C, 0x0180, 0x0000, 0x0E); }

// $1EA2 = $F300, $1EA4 = $0000, $1E99 = $04; returns with an 8-bit accumulator.
uint32_t body_03_F840_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF840, 0xF300, 0x0000, 0x04); }

// $1EA2 = $0080, $1EA4 = $0380, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F854_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF854, 0x0080, 0x0380, 0x02); }

// $1EA2 = $FD00, $1EA4 = $0100, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F868_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF868, 0xFD00, 0x0100, 0x10); }

// $1EA2 = $FF80, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F87C_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF87C, 0xFF80, 0x0000, 0x02); }

// $1EA2 = $0100, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F890_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF890, 0x0100, 0x0000, 0x02); }

// $1EA2 = $FD00, $1EA4 = $0200, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F8A4_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8A4, 0xFD00, 0x0200, 0x10); }

// $1EA2 = $0480, $1EA4 = $0200, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F8B8_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8B8, 0x0480, 0x0200, 0x02); }

// $1EA2 = $0080, $1EA4 = $0400.
uint32_t body_03_F8CC_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8CC, 0x0080, 0x0400); }

// $1EA2 = $0180, $1EA4 = $0300.
uint32_t body_03_F8D9_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8D9, 0x0180, 0x0300); }

// $1EA2 = $0180, $1EA4 = $0380.
uint32_t body_03_F8E6_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8E6, 0x0180, 0x0380); }

// $1EA2 = $F900, $1EA4 = $0380, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F8F3_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8F3, 0xF900, 0x0380, 0x10); }

// $1EA2 = $F900, $1EA4 = $0200, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F907_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF907, 0xF900, 0x0200, 0x10); }

// $1EA2 = $0080, $1EA4 = $FF00.
uint32_t body_03_F91B_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF91B, 0x0080, 0xFF00); }

// $1EA2 = $0180, $1EA4 = $FF80.
uint32_t body_03_F928_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF928, 0x0180, 0xFF80); }

// $1EA2 = $0180, $1EA4 = $FF00.
uint32_t body_03_F935_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF935, 0x0180, 0xFF00); }

// $1EA2 = $0180, $1EA4 = $0000.
uint32_t body_03_F942_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF942, 0x0180, 0x0000); }

// $1EA2 = $0080, $1EA4 = $0000.
uint32_t body_03_F94F_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF94F, 0x0080, 0x0000); }

// ---- T3a slot 21 object: slot at $08D1 and the row table at $0952 -------------------------------

static const RecompRoutine *const kTableF961[] = {&kRoutine03F967, &kRoutine03F991, &kRoutine03F988};

// Delete with link (shared by states 0 and 4).
static uint32_t tail_03_F98D(CpuState *cpu, const RecompFrame &rf_) {
  // 03:F98D
  BLOCK(0xF98D, 4);
  JML_AT(0x03F98D, 0x02D917);
}

// Root: the state routine by +$01.
uint32_t body_03_F95C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F95C
  BLOCK(0xF95C, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03F95E, 0xF961, kTableF961);
}

// State 0: deleted when another record of the type is in use; else state 2, +$03 = 1,
// the offsets and the position cleared, and a slot taken; returns with a 16-bit
// accumulator.
uint32_t body_03_F967_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F967
  BLOCK(0xF967, 8);
  JSL_AT(0x03F967, 0x04D3E8);
  // 03:F96B
  BLOCK(0xF96B, 4);
  TYA8();
  BNE(L_F98D);
  // 03:F96E
  BLOCK(0xF96E, 40);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x01);
  STA8(DP, 0x03);
  REP(0x20);
  STZ16(ABS, 0x00BF);
  STZ16(ABS, 0x00BD);
  STZ16(DP, 0x05);
  STZ16(DP, 0x08);
  SEP(0x20);
  JSR(0x03F984, 0xFA34, kRoutine03FA34);
  // 03:F987
  BLOCK(0xF987, 6);
  RTS(0x03F987);
L_F98D:
  return tail_03_F98D(cpu, rf_);
}

// State 4: the slot freed; deleted with link.
uint32_t body_03_F988_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F988
  BLOCK(0xF988, 8);
  LDX8(DP, 0x02);
  STZ8(ABSX, 0x08D1);
  return tail_03_F98D(cpu, rf_);
}

// State 2: inside the camera-X window [$0B00, $1680) the row table is written; outside,
// state 4.
uint32_t body_03_F991_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F991
  BLOCK(0xF991, 13);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x0B00);
  BCC(L_F9A0);
  // 03:F99B
  BLOCK(0xF99B, 5);
  CMP16(IMM, 0x1680);
  BCC(L_F9A7);
L_F9A0:  // 03:F9A0
  BLOCK(0xF9A0, 14);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x03F9A6);
L_F9A7:  // 03:F9A7
  BLOCK(0xF9A7, 9);
  SEP(0x20);
  JSR(0x03F9A9, 0xF9AD, kRoutine03F9AD);
  // 03:F9AC
  BLOCK(0xF9AC, 6);
  RTS(0x03F9AC);
}

// The object moves left by one; the four rows at $0952 from its X, H = (camera X -
// $0B00) / 2 (also into $00BD) and V = (camera Y - $0400) / 16, then the terminator.
uint32_t body_03_F9AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F9AD
  BLOCK(0xF9AD, 222);
  REP(0x30);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0xFFFF);
  STA16(DP, 0x05);
  TAY16();
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, 0x0B00);
  LSR_A16();
  STA16(ABS, 0x00BD);
  STA16(ABS, 0x0002);
  STA16(ABS, 0x0962);
  TYA16();
  LSR_A16();
  TAY16();
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABS, 0x0953);
  TYA16();
  LSR_A16();
  TAY16();
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABS, 0x0958);
  TYA16();
  LSR_A16();
  TAY16();
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABS, 0x095D);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0400);
  STA16(ABS, 0x0000);
  CLC();
  ADC16(IMM, 0xFE58);
  STA16(ABS, 0x0964);
  LDA16(ABS, 0x0000);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(ABS, 0x0000);
  LSR_A16();
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  STA16(ABS, 0x0955);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x095A);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x095F);
  SEP(0x30);
  LDA8(IMM, 0x20);
  SEC();
  SBC8(ABS, 0x0000);
  STA8(ABS, 0x0952);
  STA8(ABS, 0x0957);
  STA8(ABS, 0x095C);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0961);
  STZ8(ABS, 0x0966);
  RTS(0x03FA33);
}

// Takes the first free 7-byte slot of $08D1 (its offset into +$02) and fills it with
// 1, $03, $11, $02, $09, 0, 0; the rows' words cleared. Returns with a 16-bit
// accumulator.
uint32_t body_03_FA34_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:FA34
  BLOCK(0xFA34, 2);
  LDX8(IMM, 0x00);
L_FA36:  // 03:FA36
  BLOCK(0xFA36, 6);
  LDA8(ABSX, 0x08D1);
  BEQ(L_FA42);
  // 03:FA3B
  BLOCK(0xFA3B, 11);
  TXA8();
  CLC();
  ADC8(IMM, 0x07);
  TAX8();
  BRA(L_FA36);
L_FA42:  // 03:FA42
  BLOCK(0xFA42, 81);
  STX8(DP, 0x02);
  LDA8(IMM, 0x03);
  STA8(ABSX, 0x08D2);
  LDA8(IMM, 0x11);
  STA8(ABSX, 0x08D3);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x08D4);
  LDA8(IMM, 0x09);
  STA8(ABSX, 0x08D5);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x08D6);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x08D7);
  INC8(ABSX, 0x08D1);
  REP(0x20);
  STZ16(ABS, 0x0955);
  STZ16(ABS, 0x095A);
  STZ16(ABS, 0x095F);
  STZ16(ABS, 0x0964);
  RTS(0x03FA73);
}
