// Translated routines of $02:D000-$02:D7FF: the objects' on-screen tests against the
// camera (standard, widest, wide and with the caller's margin), the visible path that
// counts an object into its on-screen class list, and the motion steps that move a
// record by its speeds, with or without its accelerations. Handler trees of every bank
// reach them by long calls with D = the object record.
#include "game/bank02_part0a.h"

#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// Class lists by twice the class byte; class 12 records nothing.
static const RecompRoutine *const kTableD66C[] = {&kRoutine02D68F, &kRoutine02D6A4, &kRoutine02D6B9, &kRoutine02D6CE,
                                                  &kRoutine02D6E3, &kRoutine02D67A, &kRoutine02D68E};

// ---- On-screen tests ------------------------------------------------------------------------

// Wide test: carry clear when the record lies within $40 pixels of the view (the
// horizontal window widened with the picture); nothing written.
uint32_t body_02_D58A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D58A
  BLOCK(0xD58A, 24);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsObjWinAdd(0x0040));
  CMP16(IMM, K3WsObjWinLimit(0x0180));
  BCS(L_D5A8);
  // 02:D59B
  BLOCK(0xD59B, 19);
  SEC();
  LDA16(DP, 0x08);
  SBC16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0040);
  CMP16(IMM, 0x0160);
L_D5A8:  // 02:D5A8
  BLOCK(0xD5A8, 9);
  SEP(0x20);
  RTL(0x02D5A8);
}

// The failing path of the widest test and of the test with the caller's margin.
static uint32_t tail_02_D631(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D631
  BLOCK(0xD631, 12);
  SEP(0x20);
  STZ8(DP, 0x0E);
  RTL(0x02D635);
}

// Test with the caller's margin m (A): both axes from m pixels before the view to the
// limit 2m + $100, never widened; m, 2m + $E0 and the limit left in $0000/$0002/$0004.
uint32_t body_02_D5DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D5DA
  BLOCK(0xD5DA, 58);
  REP(0x20);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  ASL_A16();
  CLC();
  ADC16(IMM, 0x00E0);
  STA16(ABS, 0x0002);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x0004);
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x1E5D);
  CLC();
  ADC16(ABS, 0x0000);
  CMP16(ABS, 0x0004);
  BCS(L_D631);
  // 02:D600
  BLOCK(0xD600, 25);
  SEC();
  LDA16(DP, 0x08);
  SBC16(ABS, 0x1E60);
  CLC();
  ADC16(ABS, 0x0000);
  CMP16(ABS, 0x0004);
  BCC_TAIL(0x02D60D, 0xD65B, kRoutine02D65B);
  // 02:D60F
  BLOCK(0xD60F, 3);
L_D631:
  return tail_02_D631(cpu, rf_);
}

// Widest test: margins $60 across (widened) and $50 down; inside, the visible path.
uint32_t body_02_D611_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D611
  BLOCK(0xD611, 24);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsObjWinAdd(0x0060));
  CMP16(IMM, K3WsObjWinLimit(0x01C0));
  BCS(L_D631);
  // 02:D622
  BLOCK(0xD622, 21);
  SEC();
  LDA16(DP, 0x08);
  SBC16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0050);
  CMP16(IMM, 0x0180);
  BCC_TAIL(0x02D62F, 0xD65B, kRoutine02D65B);
L_D631:
  return tail_02_D631(cpu, rf_);
}

// Standard test: margins $20 on every side (widened across); outside, +$0E = 0; inside,
// the visible path (entered with a 16-bit accumulator, so in the interpreter).
uint32_t body_02_D636_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D636
  BLOCK(0xD636, 24);
  REP(0x20);
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsObjWinAdd(0x0020));
  CMP16(IMM, K3WsObjWinLimit(0x0140));
  BCS(L_D656);
  // 02:D647
  BLOCK(0xD647, 21);
  SEC();
  LDA16(DP, 0x08);
  SBC16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x0120);
  BCC_TAIL(0x02D654, 0xD65B, kRoutine02D65B);
L_D656:  // 02:D656
  BLOCK(0xD656, 12);
  SEP(0x20);
  STZ8(DP, 0x0E);
  RTL(0x02D65A);
}

// ---- Visible path and on-screen class lists --------------------------------------------------

// +$0E = $81; then the class list of +$12 (a negative class counts as 10).
uint32_t body_02_D65B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D65B
  BLOCK(0xD65B, 16);
  SEP(0x20);
  LDA8(IMM, 0x81);
  STA8(DP, 0x0E);
  SEP(0x30);
  LDX8(DP, 0x12);
  BPL(L_D669);
  // 02:D667
  BLOCK(0xD667, 2);
  LDX8(IMM, 0x0A);
L_D669:  // 02:D669
  BLOCK(0xD669, 6);
  JMP_TABLE(0x02D669, 0xD66C, kTableD66C);
}

// List at $0700 (count $00E8): D appended unless 32 entries are taken (carry set then).
uint32_t body_02_D67A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D67A
  BLOCK(0xD67A, 8);
  LDA8(ABS, 0x00E8);
  CMP8(IMM, 0x20);
  BCS_TAIL(0x02D67F, 0xD68E, kRoutine02D68E);
  // 02:D681
  BLOCK(0xD681, 24);
  ASL_A8();
  TAX8();
  REP(0x20);
  TDC();
  STA16(ABSX, 0x0700);
  SEP(0x20);
  INC8(ABS, 0x00E8);
  // 02:D68E
  BLOCK(0xD68E, 6);
  RTL(0x02D68E);
}

// Class 12: nothing recorded.
uint32_t body_02_D68E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D68E
  BLOCK(0xD68E, 6);
  RTL(0x02D68E);
}

// The other five lists: the routine at `entry` appends D to the table at `table` with
// the count byte at `count`; its RTL lies 20 bytes on.
static uint32_t class_list_append(CpuState *cpu, const RecompFrame &rf_, uint16_t entry, uint16_t count,
                                  uint16_t table) {
  BLOCK(entry, 8);
  LDA8(ABS, count);
  CMP8(IMM, 0x20);
  BCS(L_rtl);
  BLOCK(entry + 7, 24);
  ASL_A8();
  TAX8();
  REP(0x20);
  TDC();
  STA16(ABSX, table);
  SEP(0x20);
  INC8(ABS, count);
L_rtl:
  BLOCK(entry + 20, 6);
  RTL((uint32_t)cpu->PB << 16 | (uint16_t)(entry + 20));
}

// Class 0: list at $0740, count $00E9.
uint32_t body_02_D68F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return class_list_append(cpu, rf_, 0xD68F, 0x00E9, 0x0740);
}

// Class 2: list at $0780, count $00EA.
uint32_t body_02_D6A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return class_list_append(cpu, rf_, 0xD6A4, 0x00EA, 0x0780);
}

// Class 4: list at $07C0, count $00EB.
uint32_t body_02_D6B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return class_list_append(cpu, rf_, 0xD6B9, 0x00EB, 0x07C0);
}

// Class 6: list at $0800, count $00EC.
uint32_t body_02_D6CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return class_list_append(cpu, rf_, 0xD6CE, 0x00EC, 0x0800);
}

// Class 8: list at $0840, count $00ED.
uint32_t body_02_D6E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return class_list_append(cpu, rf_, 0xD6E3, 0x00ED, 0x0840);
}

// ---- Motion steps ----------------------------------------------------------------------------

// Speed word at `speed` minus the acceleration byte at `accel` (carry set before it):
// SEC; LDA accel; AND #$00FF; SBC speed; EOR #$FFFF; INC A; STA speed.
static inline void speed_less_accel(CpuState *cpu, uint8_t speed, uint8_t accel) {
  SEC();
  LDA16(DP, accel);
  AND16(IMM, 0x00FF);
  SBC16(DP, speed);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, speed);
}

// Speed word plus the acceleration byte: CLC; LDA accel; AND #$00FF; ADC speed; STA speed.
static inline void speed_plus_accel(CpuState *cpu, uint8_t speed, uint8_t accel) {
  CLC();
  LDA16(DP, accel);
  AND16(IMM, 0x00FF);
  ADC16(DP, speed);
  STA16(DP, speed);
}

// The move that every step but the X-only and Y-only ones ends in: X (24 bits) += X
// speed, Y (24 bits) -= Y speed, the Y speed's sign byte in $0000; P restored.
static uint32_t tail_02_D78F(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D78F
  BLOCK(0xD78F, 25);
  REP(0x21);
  LDA16(DP, 0x04);
  ADC16(DP, 0x1A);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(IMM, 0x00);
  BIT8(DP, 0x1B);
  BPL(L_D7A0);
  // 02:D79F
  BLOCK(0xD79F, 2);
  DEC_A8();
L_D7A0:  // 02:D7A0
  BLOCK(0xD7A0, 35);
  ADC8(DP, 0x06);
  STA8(DP, 0x06);
  REP(0x20);
  SEC();
  LDA16(DP, 0x07);
  SBC16(DP, 0x1C);
  STA16(DP, 0x07);
  SEP(0x20);
  STZ8(ABS, 0x0000);
  BIT8(DP, 0x1D);
  BPL(L_D7B9);
  // 02:D7B6
  BLOCK(0xD7B6, 6);
  DEC8(ABS, 0x0000);
L_D7B9:  // 02:D7B9
  BLOCK(0xD7B9, 20);
  LDA8(DP, 0x09);
  SBC8(ABS, 0x0000);
  STA8(DP, 0x09);
  PLP();
  RTL(0x02D7C1);
}

// Y speed -= +$1E, X speed -= +$1F (unsigned), then the move.
uint32_t body_02_D6F8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D6F8
  BLOCK(0xD6F8, 53);
  PHP();
  REP(0x20);
  speed_less_accel(cpu, 0x1C, 0x1E);
  speed_less_accel(cpu, 0x1A, 0x1F);
  return tail_02_D78F(cpu, rf_);
}

// Y speed -= +$1E, X speed += +$1F, then the move.
uint32_t body_02_D719_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D719
  BLOCK(0xD719, 48);
  PHP();
  REP(0x20);
  speed_less_accel(cpu, 0x1C, 0x1E);
  speed_plus_accel(cpu, 0x1A, 0x1F);
  return tail_02_D78F(cpu, rf_);
}

// Y speed += +$1E, X speed -= +$1F, then the move.
uint32_t body_02_D736_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D736
  BLOCK(0xD736, 48);
  PHP();
  REP(0x20);
  speed_plus_accel(cpu, 0x1C, 0x1E);
  speed_less_accel(cpu, 0x1A, 0x1F);
  return tail_02_D78F(cpu, rf_);
}

// Y speed += +$1E, X speed += +$1F, then the move.
uint32_t body_02_D753_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D753
  BLOCK(0xD753, 43);
  PHP();
  REP(0x20);
  speed_plus_accel(cpu, 0x1C, 0x1E);
  speed_plus_accel(cpu, 0x1A, 0x1F);
  return tail_02_D78F(cpu, rf_);
}

// Y speed -= +$1E, then the move.
uint32_t body_02_D76C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D76C
  BLOCK(0xD76C, 31);
  PHP();
  REP(0x20);
  speed_less_accel(cpu, 0x1C, 0x1E);
  return tail_02_D78F(cpu, rf_);
}

// The basic step: X += X speed, Y -= Y speed.
uint32_t body_02_D78E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D78E
  BLOCK(0xD78E, 3);
  PHP();
  return tail_02_D78F(cpu, rf_);
}

// Y speed -= +$1E and X speed -= +$1F, both sign-extended, then the move.
uint32_t body_02_D7C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D7C2
  BLOCK(0xD7C2, 20);
  PHP();
  REP(0x20);
  SEC();
  LDA16(DP, 0x1E);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_D7D3);
  // 02:D7D0
  BLOCK(0xD7D0, 3);
  ORA16(IMM, 0xFF00);
L_D7D3:  // 02:D7D3
  BLOCK(0xD7D3, 27);
  SBC16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1C);
  SEC();
  LDA16(DP, 0x1F);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_D7E9);
  // 02:D7E6
  BLOCK(0xD7E6, 3);
  ORA16(IMM, 0xFF00);
L_D7E9:  // 02:D7E9
  BLOCK(0xD7E9, 16);
  SBC16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  return tail_02_D78F(cpu, rf_);
}

// X only: X (24 bits) += X speed; P restored.
uint32_t body_02_D7F3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D7F3
  BLOCK(0xD7F3, 26);
  PHP();
  REP(0x21);
  LDA16(DP, 0x04);
  ADC16(DP, 0x1A);
  STA16(DP, 0x04);
  SEP(0x20);
  BIT8(DP, 0x1B);
  BMI(L_D80A);
  // 02:D802
  BLOCK(0xD802, 18);
  LDA8(DP, 0x06);
  ADC8(IMM, 0x00);
  STA8(DP, 0x06);
  PLP();
  RTL(0x02D809);
L_D80A:  // 02:D80A
  BLOCK(0xD80A, 18);
  LDA8(DP, 0x06);
  ADC8(IMM, 0xFF);
  STA8(DP, 0x06);
  PLP();
  RTL(0x02D811);
}
