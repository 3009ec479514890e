// Translated routines of $02:F800-$02:FFFF: the handler trees of the small-object types
// $1F (its state 4), $20, $21, $25, $27, $2A (the rectangle window effect with its line
// tables), $2B/$36/$37, $2F, $33 and $35, and the type-$2A spawn service that banks 03 to
// 3C call.
#include "game/bank02_part0f.h"

#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; 8-bit indexed reads pay the page-cross cycle; block moves
// run to their end.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Small-object type $1F: state 4 ---------------------------------------------------------

// State 4: delete.
uint32_t body_02_F820_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F820
  BLOCK(0xF820, 8);
  JSL(0x02F820, 0x02D928, kRoutine02D928);
  // 02:F824
  BLOCK(0xF824, 6);
  RTS(0x02F824);
}

// ---- Small-object type $20: a random upward throw -------------------------------------------

static const RecompRoutine *const kTableF82B[] = {&kRoutine02F831, &kRoutine02F855, &kRoutine02F86E};

// Root: the state routine by +$01, called.
uint32_t body_02_F825_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F825
  BLOCK(0xF825, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F827, 0xF82B, kTableF82B);
  // 02:F82A
  BLOCK(0xF82A, 6);
  RTL(0x02F82A);
}

// State 0: accelerations $30/0, class 4, a random Y speed below $0400, the stream of +$19.
uint32_t body_02_F831_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F831
  BLOCK(0xF831, 27);
  SEP(0x30);
  LDA8(IMM, 0x30);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  REP(0x20);
  JSL_AT(0x02F83F, 0x04BE35);
  // 02:F843
  BLOCK(0xF843, 26);
  AND16(IMM, 0x03FF);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x19);
  JSL_AT(0x02F850, 0x04B967);
  // 02:F854
  BLOCK(0xF854, 6);
  RTS(0x02F854);
}

// State 2: motion step; on even frames the standard test, and off screen: state 4.
uint32_t body_02_F855_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F855
  BLOCK(0xF855, 8);
  JSL(0x02F855, 0x02D7C2, kRoutine02D7C2);
  // 02:F859
  BLOCK(0xF859, 8);
  LDA8(ABS, 0x09CB);
  BIT8(IMM, 0x01);
  BNE(L_F868);
  // 02:F860
  BLOCK(0xF860, 8);
  JSL(0x02F860, 0x02D636, kRoutine02D636);
  // 02:F864
  BLOCK(0xF864, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F869);
L_F868:  // 02:F868
  BLOCK(0xF868, 6);
  RTS(0x02F868);
L_F869:  // 02:F869
  BLOCK(0xF869, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F86D);
}

// State 4: delete.
uint32_t body_02_F86E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F86E
  BLOCK(0xF86E, 8);
  JSL(0x02F86E, 0x02D928, kRoutine02D928);
  // 02:F872
  BLOCK(0xF872, 6);
  RTS(0x02F872);
}

// ---- Small-object type $21: a vertical mover ------------------------------------------------

static const RecompRoutine *const kTableF879[] = {&kRoutine02F87F, &kRoutine02F89A, &kRoutine02F8B4};

// Root: the state routine by +$01, called.
uint32_t body_02_F873_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F873
  BLOCK(0xF873, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02F875, 0xF879, kTableF879);
  // 02:F878
  BLOCK(0xF878, 6);
  RTL(0x02F878);
}

// State 0: class 2, the stream of +$1E; X speed and both accelerations 0.
uint32_t body_02_F87F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F87F
  BLOCK(0xF87F, 24);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x1E);
  JSL_AT(0x02F88B, 0x04B967);
  // 02:F88F
  BLOCK(0xF88F, 22);
  REP(0x20);
  STZ16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  RTS(0x02F899);
}

// State 2: motion step, standard test; off screen or a frame byte with bit 7: state 4.
uint32_t body_02_F89A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F89A
  BLOCK(0xF89A, 8);
  JSL(0x02F89A, 0x02D7C2, kRoutine02D7C2);
  // 02:F89E
  BLOCK(0xF89E, 8);
  JSL(0x02F89E, 0x02D636, kRoutine02D636);
  // 02:F8A2
  BLOCK(0xF8A2, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F8AF);
  // 02:F8A6
  BLOCK(0xF8A6, 8);
  JSL_AT(0x02F8A6, 0x04B94A);
  // 02:F8AA
  BLOCK(0xF8AA, 5);
  LDA8(DP, 0x0F);
  BMI(L_F8AF);
  // 02:F8AE
  BLOCK(0xF8AE, 6);
  RTS(0x02F8AE);
L_F8AF:  // 02:F8AF
  BLOCK(0xF8AF, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x02F8B3);
}

// State 4: delete.
uint32_t body_02_F8B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F8B4
  BLOCK(0xF8B4, 8);
  JSL(0x02F8B4, 0x02D928, kRoutine02D928);
  // 02:F8B8
  BLOCK(0xF8B8, 6);
  RTS(0x02F8B8);
}

// ---- Small-object type $25: placed from a table, shown by its flag byte ---------------------

static const RecompRoutine *const kTableF8BE[] = {&kRoutine02F8C2, &kRoutine02F8F6};

// Root: the state routine by +$01.
uint32_t body_02_F8B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F8B9
  BLOCK(0xF8B9, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02F8BB, 0xF8BE, kTableF8BE);
}

// State 0: attributes, class 2, animation 1 at entry +$0B + 1, the position of the
// sub-type's row; the shared counter $1F53 cleared.
uint32_t body_02_F8C2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F8C2
  BLOCK(0xF8C2, 31);
  SEP(0x30);
  LDA8(IMM, 0x70);
  STA8(DP, 0x18);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x11);
  LDA8(IMM, 0x01);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  INC_A8();
  JSL_AT(0x02F8D3, 0x04B967);
  // 02:F8D7
  BLOCK(0xF8D7, 53);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xDAA0);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xDAA2);
  STA16(DP, 0x08);
  SEP(0x20);
  STZ8(ABS, 0x1F53);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x02F8F5);
}

// State 2: sub-type 0 steps $1F53 (0, 1, 2); with $1E81 matching and $1F58 set, only a set
// bit 6 of the flag byte lets it animate and test.
uint32_t body_02_F8F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F8F6
  BLOCK(0xF8F6, 5);
  LDA8(DP, 0x0B);
  BNE(L_F907);
  // 02:F8FA
  BLOCK(0xF8FA, 10);
  LDA8(ABS, 0x1F53);
  INC_A8();
  CMP8(IMM, 0x03);
  BCC(L_F904);
  // 02:F902
  BLOCK(0xF902, 2);
  LDA8(IMM, 0x00);
L_F904:  // 02:F904
  BLOCK(0xF904, 4);
  STA8(ABS, 0x1F53);
L_F907:  // 02:F907
  BLOCK(0xF907, 13);
  LDA8(ABS, 0x1E81);
  LDX8(DP, 0x0B);
  CMP8(ABSX, 0xDAC0);
  BNE(L_F91C);
  // 02:F911
  BLOCK(0xF911, 6);
  LDA8(ABS, 0x1F58);
  BEQ(L_F91C);
  // 02:F916
  BLOCK(0xF916, 6);
  JSR(0x02F916, 0xF92A, kRoutine02F92A);
  // 02:F919
  BLOCK(0xF919, 2);
  BVS(L_F921);
  // 02:F91B
  BLOCK(0xF91B, 6);
  RTL(0x02F91B);
L_F91C:  // 02:F91C
  BLOCK(0xF91C, 6);
  JSR(0x02F91C, 0xF92A, kRoutine02F92A);
  // 02:F91F
  BLOCK(0xF91F, 2);
  BVS(L_F921);
L_F921:  // 02:F921
  BLOCK(0xF921, 8);
  JSL_AT(0x02F921, 0x04B94A);
  // 02:F925
  BLOCK(0xF925, 4);
  JML(0x02F925, 0x02D636, kRoutine02D636);
}

// The flag byte chosen by +$02 through the table at $DAC8: V = its bit 6.
uint32_t body_02_F92A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F92A
  BLOCK(0xF92A, 25);
  LDA8(DP, 0x02);
  DEC_A8();
  TAX8();
  LDA8(ABSX, 0xDAC8);
  TAX8();
  LDA8(IMM, 0xFF);
  BIT8(ABSX, 0x1FBC);
  RTS(0x02F937);
}

// ---- Small-object type $27: follows its watched record in three modes -----------------------

static const RecompRoutine *const kTableF93F[] = {&kRoutine02F945, &kRoutine02F957, &kRoutine02F9DF};

// Root: the state routine by +$01.
uint32_t body_02_F938_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F938
  BLOCK(0xF938, 12);
  SEP(0x30);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02F93C, 0xF93F, kTableF93F);
}

// State 0: class 6, stream 1, standard test.
uint32_t body_02_F945_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F945
  BLOCK(0xF945, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  JSL_AT(0x02F94B, 0x04B967);
  // 02:F94F
  BLOCK(0xF94F, 9);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JML(0x02F953, 0x02D636, kRoutine02D636);
}

static const RecompRoutine *const kTableF98C[] = {&kRoutine02F992, &kRoutine02F9A4, &kRoutine02F9B4};

// State 2: the mode routine, the watched record's position, its end or state 4; animate
// unless frozen; standard test.
uint32_t body_02_F957_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F957
  BLOCK(0xF957, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02F959, 0xF98C, kTableF98C);
  // 02:F95C
  BLOCK(0xF95C, 37);
  REP(0x30);
  LDX16(DP, 0x1A);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(ABSX, 0x0000);
  BEQ_TAIL(0x02F95C, 0xF9DF, kRoutine02F9DF);
  // 02:F971
  BLOCK(0xF971, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_F97C);
  // 02:F978
  BLOCK(0xF978, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F97C:  // 02:F97C
  BLOCK(0xF97C, 10);
  SEP(0x10);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x04);
  BEQ(L_F988);
  // 02:F984
  BLOCK(0xF984, 8);
  JSL_AT(0x02F984, 0x04B94A);
L_F988:  // 02:F988
  BLOCK(0xF988, 4);
  JML(0x02F988, 0x02D636, kRoutine02D636);
}

// Mode 1: entry 0 of the animation, sub-state 2.
static uint32_t tail_02_F9CF(CpuState *cpu, const RecompFrame &rf_) {
  // 02:F9CF
  BLOCK(0xF9CF, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x02F9D1, 0x04B967);
  // 02:F9D5
  BLOCK(0xF9D5, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x02F9D9);
}

// Mode 2: sub-state 4 (the animation stands).
static uint32_t tail_02_F9DA(CpuState *cpu, const RecompFrame &rf_) {
  // 02:F9DA
  BLOCK(0xF9DA, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x02F9DE);
}

// Sub-state 0: mode 1 shows entry 0, mode 2 freezes.
uint32_t body_02_F992_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F992
  BLOCK(0xF992, 19);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x001F);
  SEP(0x10);
  CMP8(IMM, 0x01);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9CF(cpu, rf_);
  }
  // 02:F99F
  BLOCK(0xF99F, 4);
  CMP8(IMM, 0x02);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9DA(cpu, rf_);
  }
  // 02:F9A3
  BLOCK(0xF9A3, 6);
  RTS(0x02F9A3);
}

// Mode 0: entry 1 of the animation, sub-state 0.
static uint32_t tail_02_F9C4(CpuState *cpu, const RecompFrame &rf_) {
  // 02:F9C4
  BLOCK(0xF9C4, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x02F9C6, 0x04B967);
  // 02:F9CA
  BLOCK(0xF9CA, 11);
  LDA8(IMM, 0x00);
  STA8(DP, 0x02);
  RTS(0x02F9CE);
}

// Sub-state 2: mode 0 shows entry 1, mode 2 freezes.
uint32_t body_02_F9A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F9A4
  BLOCK(0xF9A4, 17);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x001F);
  SEP(0x10);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9C4(cpu, rf_);
  }
  // 02:F9AF
  BLOCK(0xF9AF, 4);
  CMP8(IMM, 0x02);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9DA(cpu, rf_);
  }
  // 02:F9B3
  BLOCK(0xF9B3, 6);
  RTS(0x02F9B3);
}

// Sub-state 4: mode 0 shows entry 1, mode 1 entry 0.
uint32_t body_02_F9B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F9B4
  BLOCK(0xF9B4, 17);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x001F);
  SEP(0x10);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9C4(cpu, rf_);
  }
  // 02:F9BF
  BLOCK(0xF9BF, 4);
  CMP8(IMM, 0x01);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_F9CF(cpu, rf_);
  }
  // 02:F9C3
  BLOCK(0xF9C3, 6);
  RTS(0x02F9C3);
}

// State 4: delete.
uint32_t body_02_F9DF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F9DF
  BLOCK(0xF9DF, 4);
  JML(0x02F9DF, 0x02D928, kRoutine02D928);
}

// ---- Small-object type $2A: the rectangle window effect -------------------------------------

static const RecompRoutine *const kTableF9EF[] = {&kRoutine02F9F5, &kRoutine02FA0D, &kRoutine02FA2E};

static const RecompRoutine *const kTableFAE8[] = {&kRoutine02FAF0, &kRoutine02FB1C, &kRoutine02FB26, &kRoutine02FB9D};

// Root: phase +$01 0 (set-up) or running, then the sub-state routine by +$02.
uint32_t body_02_F9E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F9E3
  BLOCK(0xF9E3, 5);
  LDX8(DP, 0x01);
  BEQ(L_F9EA);
  // 02:F9E7
  BLOCK(0xF9E7, 3);
  JMP_LOCAL(L_FAE3);
L_F9EA:  // 02:F9EA
  BLOCK(0xF9EA, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02F9EC, 0xF9EF, kTableF9EF);
L_FAE3:  // 02:FAE3
  BLOCK(0xFAE3, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x02FAE5, 0xFAE8, kTableFAE8);
}

// Set-up 0: once the piece counter is 0, queue transfer descriptor $0E (and clear $00C8
// unless bit 3 of $1F5F is set).
uint32_t body_02_F9F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:F9F5
  BLOCK(0xF9F5, 6);
  LDA8(ABS, 0x1F38);
  BNE(L_FA0C);
  // 02:F9FA
  BLOCK(0xF9FA, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDY8(IMM, 0x0E);
  JSL_AT(0x02FA00, 0x00872F);
  // 02:FA04
  BLOCK(0xFA04, 6);
  JSR(0x02FA04, 0xFD18, kRoutine02FD18);
  // 02:FA07
  BLOCK(0xFA07, 2);
  BNE(L_FA0C);
  // 02:FA09
  BLOCK(0xFA09, 4);
  STZ8(ABS, 0x00C8);
L_FA0C:  // 02:FA0C
  BLOCK(0xFA0C, 6);
  RTL(0x02FA0C);
}

// Set-up 2: once the piece counter is 0, colour words 0-15 saved at 7F:BC00.
uint32_t body_02_FA0D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FA0D
  BLOCK(0xFA0D, 6);
  LDA8(ABS, 0x1F38);
  BNE(L_FA2D);
  // 02:FA12
  BLOCK(0xFA12, 28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x00A3);
  PHB();
  REP(0x30);
  LDX16(IMM, 0x0300);
  LDY16(IMM, 0xBC00);
  LDA16(IMM, 0x001F);
  // 02:FA27
  BLOCK(0xFA27, 14);
  MVN(0xFA27, 0x00, 0x7F);
  PLB();
  SEP(0x30);
L_FA2D:  // 02:FA2D
  BLOCK(0xFA2D, 6);
  RTL(0x02FA2D);
}

// Set-up 4: colours, BG mode 1, window and colour-math shadows, the rectangle's start
// size, the two seven-byte blocks at $08D1 and the line tables; phase 1 from the next frame.
uint32_t body_02_FA2E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FA2E
  BLOCK(0xFA2E, 16);
  INC8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(ABS, 0x1F3F);
  LSR_A8();
  BCS(L_FA45);
  // 02:FA38
  BLOCK(0xFA38, 14);
  REP(0x10);
  LDY16(IMM, 0x011C);
  JSL_AT(0x02FA3D, 0x01805B);
  // 02:FA41
  BLOCK(0xFA41, 6);
  SEP(0x10);
  BRA(L_FA59);
L_FA45:  // 02:FA45
  BLOCK(0xFA45, 5);
  REP(0x20);
  LDX8(IMM, 0x06);
L_FA49:  // 02:FA49
  BLOCK(0xFA49, 18);
  LDA16(LONGX, 0x0CACA0);
  STA16(ABSX, 0x0300);
  DEX8();
  DEX8();
  BPL(L_FA49);
  // 02:FA54
  BLOCK(0xFA54, 9);
  SEP(0x20);
  INC8(ABS, 0x00A1);
L_FA59:  // 02:FA59
  BLOCK(0xFA59, 14);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x2105);
  JSL_AT(0x02FA5E, 0x048C86);
  // 02:FA62
  BLOCK(0xFA62, 86);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x00C1);
  LDA8(IMM, 0x22);
  STA8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C8);
  STZ8(ABS, 0x212A);
  STZ8(ABS, 0x1FAB);
  STZ8(ABS, 0x212B);
  STZ8(ABS, 0x1FAC);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x212E);
  STA8(ABS, 0x1FA9);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0xA0);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x3F);
  STA8(ABS, 0x00CB);
  LDA8(IMM, 0x5F);
  STA8(ABS, 0x00CC);
  LDA8(IMM, 0x9F);
  STA8(ABS, 0x00CD);
  JSR(0x02FAA1, 0xFD18, kRoutine02FD18);
  // 02:FAA4
  BLOCK(0xFAA4, 2);
  BNE(L_FAB0);
  // 02:FAA6
  BLOCK(0xFAA6, 13);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2126);
  STZ8(ABS, 0x2127);
  BRA(L_FABA);
L_FAB0:  // 02:FAB0
  BLOCK(0xFAB0, 15);
  LDA8(DP, 0x07);
  STA8(DP, 0x1A);
  LDA8(DP, 0x08);
  STA8(DP, 0x1B);
  BRA(L_FABE);
L_FABA:  // 02:FABA
  BLOCK(0xFABA, 6);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
L_FABE:  // 02:FABE
  BLOCK(0xFABE, 10);
  LDA8(ABS, 0x1FAE);
  ORA8(ABS, 0x1FB5);
  BEQ(L_FACA);
  // 02:FAC6
  BLOCK(0xFAC6, 8);
  JSL_AT(0x02FAC6, 0x04D4BF);
L_FACA:  // 02:FACA
  BLOCK(0xFACA, 21);
  INC8(ABS, 0x1F45);
  PHB();
  REP(0x30);
  LDY16(IMM, 0x08D1);
  LDX16(IMM, 0xDAD8);
  LDA16(IMM, 0x000D);
  // 02:FAD9
  BLOCK(0xFAD9, 20);
  MVN(0xFAD9, 0x06, 0x00);
  SEP(0x30);
  PLB();
  JSR(0x02FADF, 0xFBDD, kRoutine02FBDD);
  // 02:FAE2
  BLOCK(0xFAE2, 6);
  RTL(0x02FAE2);
}

// Opening: +$1A and +$1B grow by one towards +$07 and +$08; when neither moves, the task
// of $00:E97B starts with the code byte +$06.
uint32_t body_02_FAF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FAF0
  BLOCK(0xFAF0, 12);
  STZ8(ABS, 0x0000);
  LDA8(DP, 0x07);
  CMP8(DP, 0x1A);
  BEQ(L_FAFE);
  // 02:FAF9
  BLOCK(0xFAF9, 11);
  INC8(ABS, 0x0000);
  INC8(DP, 0x1A);
L_FAFE:  // 02:FAFE
  BLOCK(0xFAFE, 8);
  LDA8(DP, 0x08);
  CMP8(DP, 0x1B);
  BEQ(L_FB09);
  // 02:FB04
  BLOCK(0xFB04, 11);
  INC8(ABS, 0x0000);
  INC8(DP, 0x1B);
L_FB09:  // 02:FB09
  BLOCK(0xFB09, 6);
  LDA8(ABS, 0x0000);
  BNE(L_FB18);
  // 02:FB0E
  BLOCK(0xFB0E, 11);
  LDA8(DP, 0x06);
  JSL_AT(0x02FB10, 0x00E97B);
  // 02:FB14
  BLOCK(0xFB14, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_FB18:  // 02:FB18
  BLOCK(0xFB18, 6);
  JSR(0x02FB18, 0xFBDD, kRoutine02FBDD);
  // 02:FB1B
  BLOCK(0xFB1B, 6);
  RTL(0x02FB1B);
}

// Waiting: until the task slot at $0060 is free.
uint32_t body_02_FB1C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FB1C
  BLOCK(0xFB1C, 6);
  LDA8(ABS, 0x0060);
  BNE(L_FB25);
  // 02:FB21
  BLOCK(0xFB21, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_FB25:  // 02:FB25
  BLOCK(0xFB25, 6);
  RTL(0x02FB25);
}

// Closing: +$1A and +$1B shrink; a frame with exactly one move (or bit 2 of $1F5F) ends
// it once the piece counter is 0.
uint32_t body_02_FB26_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FB26
  BLOCK(0xFB26, 6);
  JSR(0x02FB26, 0xFD10, kRoutine02FD10);
  // 02:FB29
  BLOCK(0xFB29, 2);
  BEQ(L_FB47);
  // 02:FB2B
  BLOCK(0xFB2B, 9);
  STZ8(ABS, 0x0000);
  LDA8(DP, 0x1A);
  BEQ(L_FB37);
  // 02:FB32
  BLOCK(0xFB32, 11);
  INC8(ABS, 0x0000);
  DEC8(DP, 0x1A);
L_FB37:  // 02:FB37
  BLOCK(0xFB37, 5);
  LDA8(DP, 0x1B);
  BEQ(L_FB40);
  // 02:FB3B
  BLOCK(0xFB3B, 11);
  INC8(ABS, 0x0000);
  DEC8(DP, 0x1B);
L_FB40:  // 02:FB40
  BLOCK(0xFB40, 8);
  LDA8(ABS, 0x0000);
  CMP8(IMM, 0x01);
  BNE(L_FB99);
L_FB47:  // 02:FB47
  BLOCK(0xFB47, 6);
  LDA8(ABS, 0x1F38);
  BNE(L_FB9C);
  // 02:FB4C
  BLOCK(0xFB4C, 33);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F3F);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x2105);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x00A3);
  JSR(0x02FB5F, 0xFD10, kRoutine02FD10);
  // 02:FB62
  BLOCK(0xFB62, 2);
  BEQ(L_FB92);
  // 02:FB64
  BLOCK(0xFB64, 58);
  STZ8(ABS, 0x2123);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CA);
  LDA8(IMM, 0xE0);
  STA8(ABS, 0x2132);
  LDA8(IMM, 0x20);
  STA8(ABS, 0x00CB);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x00CC);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x00CD);
  STZ8(ABS, 0x08D1);
  STZ8(ABS, 0x08D8);
  LDA8(ABS, 0x1FAE);
  ORA8(ABS, 0x1FB5);
  BEQ(L_FB98);
L_FB92:  // 02:FB92
  BLOCK(0xFB92, 12);
  DEC8(ABS, 0x1F4F);
  DEC8(ABS, 0x1F45);
L_FB98:  // 02:FB98
  BLOCK(0xFB98, 6);
  RTL(0x02FB98);
L_FB99:  // 02:FB99
  BLOCK(0xFB99, 6);
  JSR(0x02FB99, 0xFBDD, kRoutine02FBDD);
L_FB9C:  // 02:FB9C
  BLOCK(0xFB9C, 6);
  RTL(0x02FB9C);
}

// End: colours and window shadows restored (bit 2 of $1F5F clear), bits of $1F5F set or
// cleared, delete.
uint32_t body_02_FB9D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FB9D
  BLOCK(0xFB9D, 6);
  JSR(0x02FB9D, 0xFD10, kRoutine02FD10);
  // 02:FBA0
  BLOCK(0xFBA0, 2);
  BEQ(L_FBC3);
  // 02:FBA2
  BLOCK(0xFBA2, 27);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  STZ8(ABS, 0x1F2C);
  PHB();
  REP(0x30);
  LDX16(IMM, 0xBC00);
  LDY16(IMM, 0x0300);
  LDA16(IMM, 0x001F);
  // 02:FBB6
  BLOCK(0xFBB6, 28);
  MVN(0xFBB6, 0x7F, 0x00);
  SEP(0x30);
  PLB();
  INC8(ABS, 0x00A1);
  JSL_AT(0x02FBBF, 0x048CD4);
L_FBC3:  // 02:FBC3
  BLOCK(0xFBC3, 6);
  JSR(0x02FBC3, 0xFD10, kRoutine02FD10);
  // 02:FBC6
  BLOCK(0xFBC6, 2);
  BEQ(L_FBD4);
  // 02:FBC8
  BLOCK(0xFBC8, 19);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  LDA8(IMM, 0x0C);
  TRB8(ABS, 0x1F5F);
  BRA(L_FBD9);
L_FBD4:  // 02:FBD4
  BLOCK(0xFBD4, 8);
  LDA8(IMM, 0x08);
  TSB8(ABS, 0x1F5F);
L_FBD9:  // 02:FBD9
  BLOCK(0xFBD9, 4);
  JML(0x02FBD9, 0x02D928, kRoutine02D928);
}

// ---- Window line tables of the rectangle ----------------------------------------------------

// The two (count, value) tables at $0952 for the rectangle of centre +$04/+$05 and half
// sizes +$1A/+$1B, and the second table's address in $08DB.
uint32_t body_02_FBDD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FBDD
  BLOCK(0xFBDD, 14);
  LDX8(IMM, 0x00);
  LDA8(DP, 0x05);
  SEC();
  SBC8(DP, 0x1B);
  CMP8(IMM, 0x80);
  BCC(L_FBF0);
  // 02:FBE8
  BLOCK(0xFBE8, 12);
  LDY8(IMM, 0xFF);
  STY8(ABS, 0x0000);
  JSR(0x02FBED, 0xFC9E, kRoutine02FC9E);
L_FBF0:  // 02:FBF0
  BLOCK(0xFBF0, 25);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0xFF);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  LDA8(DP, 0x1B);
  ASL_A8();
  CMP8(IMM, 0x80);
  BCC(L_FC09);
  // 02:FC01
  BLOCK(0xFC01, 12);
  LDY8(IMM, 0xFF);
  STY8(ABS, 0x0000);
  JSR(0x02FC06, 0xFC9E, kRoutine02FC9E);
L_FC09:  // 02:FC09
  BLOCK(0xFC09, 15);
  STA8(ABSX, 0x0952);
  LDA8(DP, 0x04);
  SEC();
  SBC8(DP, 0x1A);
  BPL(L_FC15);
  // 02:FC13
  BLOCK(0xFC13, 2);
  LDA8(IMM, 0x00);
L_FC15:  // 02:FC15
  BLOCK(0xFC15, 25);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  LDA8(IMM, 0xE0);
  SEC();
  SBC8(DP, 0x05);
  SEC();
  SBC8(DP, 0x1B);
  CMP8(IMM, 0x80);
  BCC(L_FC2E);
  // 02:FC26
  BLOCK(0xFC26, 12);
  LDY8(IMM, 0xFF);
  STY8(ABS, 0x0000);
  JSR(0x02FC2B, 0xFC9E, kRoutine02FC9E);
L_FC2E:  // 02:FC2E
  BLOCK(0xFC2E, 51);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0xFF);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  STZ8(ABSX, 0x0952);
  INX8();
  REP(0x21);
  TXA16();
  ADC16(IMM, 0x0902);
  STA16(ABS, 0x08DB);
  SEP(0x20);
  LDA8(DP, 0x05);
  SEC();
  SBC8(DP, 0x1B);
  CMP8(IMM, 0x80);
  BCC(L_FC56);
  // 02:FC50
  BLOCK(0xFC50, 10);
  STZ8(ABS, 0x0000);
  JSR(0x02FC53, 0xFC9E, kRoutine02FC9E);
L_FC56:  // 02:FC56
  BLOCK(0xFC56, 25);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  LDA8(DP, 0x1B);
  ASL_A8();
  CMP8(IMM, 0x80);
  BCC(L_FC6D);
  // 02:FC67
  BLOCK(0xFC67, 10);
  STZ8(ABS, 0x0000);
  JSR(0x02FC6A, 0xFC9E, kRoutine02FC9E);
L_FC6D:  // 02:FC6D
  BLOCK(0xFC6D, 15);
  STA8(ABSX, 0x0952);
  LDA8(DP, 0x04);
  CLC();
  ADC8(DP, 0x1A);
  BMI(L_FC79);
  // 02:FC77
  BLOCK(0xFC77, 2);
  LDA8(IMM, 0xFF);
L_FC79:  // 02:FC79
  BLOCK(0xFC79, 25);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  LDA8(IMM, 0xE0);
  SEC();
  SBC8(DP, 0x05);
  SEC();
  SBC8(DP, 0x1B);
  CMP8(IMM, 0x80);
  BCC(L_FC90);
  // 02:FC8A
  BLOCK(0xFC8A, 10);
  STZ8(ABS, 0x0000);
  JSR(0x02FC8D, 0xFC9E, kRoutine02FC9E);
L_FC90:  // 02:FC90
  BLOCK(0xFC90, 27);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  STZ8(ABSX, 0x0952);
  RTS(0x02FC9D);
}

// A count of $80 or more: an entry ($7F, fill $0000) at X, X += 2, A -= $7F.
uint32_t body_02_FC9E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FC9E
  BLOCK(0xFC9E, 37);
  PHA8();
  LDA8(IMM, 0x7F);
  STA8(ABSX, 0x0952);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  PLA8();
  SEC();
  SBC8(IMM, 0x7F);
  RTS(0x02FCB0);
}

// ---- Type-$2A spawn service -----------------------------------------------------------------

// The service from its long call on, which $FCB1 runs on into.
static uint32_t tail_02_FCC8(CpuState *cpu, const RecompFrame &rf_) {
  // 02:FCC8
  BLOCK(0xFCC8, 8);
  JSL(0x02FCC8, 0x02D859, kRoutine02D859);
  // 02:FCCC
  BLOCK(0xFCCC, 2);
  BNE(L_FD08);
  // 02:FCCE
  BLOCK(0xFCCE, 90);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x2A);
  STA8(ABSX, 0x000A);
  INC8(ABS, 0x1F4F);
  LDA8(ABS, 0x00C1);
  STA8(LONG, 0x7FCD4B);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1F3F);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x0004);
  LDA8(ABS, 0x0002);
  STA8(ABSX, 0x0005);
  LDA8(ABS, 0x0004);
  STA8(ABSX, 0x0007);
  LDA8(ABS, 0x0006);
  STA8(ABSX, 0x0008);
  LDA8(ABS, 0x0008);
  STA8(ABSX, 0x0006);
L_FD08:  // 02:FD08
  BLOCK(0xFD08, 17);
  SEP(0x10);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x1F3F);
  RTL(0x02FD0F);
}

// A type-$2A record with the standard rectangle ($80, $50, $58, $30) and the code byte A.
uint32_t body_02_FCB1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FCB1
  BLOCK(0xFCB1, 28);
  STA8(ABS, 0x0008);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x50);
  STA8(ABS, 0x0002);
  LDA8(IMM, 0x58);
  STA8(ABS, 0x0004);
  LDA8(IMM, 0x30);
  STA8(ABS, 0x0006);
  return tail_02_FCC8(cpu, rf_);
}

// The same with the parameters already in $0000-$0008: the first free record of the small
// object list, window shadow $00C1 saved at 7F:CD4B.
uint32_t body_02_FCC8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_FCC8(cpu, rf_);
}

// ---- Type-$2A flag tests --------------------------------------------------------------------

// Z set when bit 2 of $1F5F is set.
uint32_t body_02_FD10_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FD10
  BLOCK(0xFD10, 14);
  LDA8(ABS, 0x1F5F);
  EOR8(IMM, 0x04);
  BIT8(IMM, 0x04);
  RTS(0x02FD17);
}

// Z set when bit 3 of $1F5F is clear.
uint32_t body_02_FD18_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FD18
  BLOCK(0xFD18, 12);
  LDA8(ABS, 0x1F5F);
  BIT8(IMM, 0x08);
  RTS(0x02FD1D);
}

// ---- Small-object types $2B, $36 and $37: thrown, bouncing once -----------------------------

// Type $37 leaving, or types $36/$37 removed: the object counter $0A82 counts down.
static uint32_t tail_02_FDD2(CpuState *cpu, const RecompFrame &rf_) {
  // 02:FDD2
  BLOCK(0xFDD2, 10);
  DEC8(ABS, 0x0A82);
  JML(0x02FDD5, 0x02D928, kRoutine02D928);
}

// Types $36 and $37: removed at once while bit 6 of $1F5F is set.
uint32_t body_02_FD23_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FD23
  BLOCK(0xFD23, 6);
  BIT8(ABS, 0x1F5F);
  BVC_TAIL(0x02FD23, 0xFD2B, kRoutine02FD2B);
  // 02:FD28
  BLOCK(0xFD28, 3);
  return tail_02_FDD2(cpu, rf_);
}

// Type $2B (and $36/$37): the first call starts the animation and, unless +$0B bit 7 keeps
// the creator's motion, a random launch; later calls bounce once on the floor line +$0C,
// move, animate and test on every second frame.
uint32_t body_02_FD2B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FD2B
  BLOCK(0xFD2B, 5);
  LDA8(DP, 0x01);
  BNE(L_FD91);
  // 02:FD2F
  BLOCK(0xFD2F, 12);
  INC8(DP, 0x01);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x37);
  BNE(L_FD3B);
  // 02:FD37
  BLOCK(0xFD37, 5);
  LDA8(IMM, 0x88);
  STA8(DP, 0x00);
L_FD3B:  // 02:FD3B
  BLOCK(0xFD3B, 24);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x007F);
  TAY16();
  SEP(0x20);
  LDA8(IMM, 0x00);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x0F);
  BNE(L_FD59);
  // 02:FD4D
  BLOCK(0xFD4D, 17);
  AND8(IMM, 0x71);
  STA8(DP, 0x11);
  LDA8(LONGX, 0x7F8300);
  AND8(IMM, 0x0F);
  TSB8(DP, 0x11);
L_FD59:  // 02:FD59
  BLOCK(0xFD59, 10);
  TYA8();
  JSL_AT(0x02FD5A, 0x04B967);
  // 02:FD5E
  BLOCK(0xFD5E, 12);
  STZ8(DP, 0x10);
  REP(0x20);
  BIT16(DP, 0x0A);
  BMI(L_FD85);
  // 02:FD66
  BLOCK(0xFD66, 15);
  LDA16(IMM, 0x0030);
  STA16(DP, 0x1E);
  JSL_AT(0x02FD6B, 0x04BE35);
  // 02:FD6F
  BLOCK(0xFD6F, 23);
  AND16(IMM, 0x000E);
  TAX16();
  LDA16(ABSX, 0xDAE6);
  STA16(DP, 0x1A);
  JSL_AT(0x02FD78, 0x04BE35);
  // 02:FD7C
  BLOCK(0xFD7C, 15);
  AND16(IMM, 0x000E);
  TAX16();
  LDA16(ABSX, 0xDAF6);
  STA16(DP, 0x1C);
L_FD85:  // 02:FD85
  BLOCK(0xFD85, 21);
  TDC();
  SEC();
  SBC16(IMM, 0x1818);
  SEP(0x20);
  AND8(IMM, 0x20);
  STA8(DP, 0x0B);
  RTL(0x02FD90);
L_FD91:  // 02:FD91
  BLOCK(0xFD91, 5);
  LDA8(DP, 0x1E);
  BEQ(L_FD9D);
  // 02:FD95
  BLOCK(0xFD95, 5);
  LDA8(DP, 0x1D);
  BMI(L_FD9D);
  // 02:FD99
  BLOCK(0xFD99, 5);
  ORA8(DP, 0x1C);
  BNE(L_FDA7);
L_FD9D:  // 02:FD9D
  BLOCK(0xFD9D, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x37);
  BEQ(L_FDA7);
  // 02:FDA3
  BLOCK(0xFDA3, 7);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x00);
L_FDA7:  // 02:FDA7
  BLOCK(0xFDA7, 9);
  REP(0x20);
  LDA16(DP, 0x0C);
  BEQ(L_FDBE);
  // 02:FDAD
  BLOCK(0xFDAD, 6);
  CMP16(DP, 0x08);
  BCS(L_FDBE);
  // 02:FDB1
  BLOCK(0xFDB1, 23);
  STA16(DP, 0x08);
  STZ16(DP, 0x0C);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  LSR_A16();
  STA16(DP, 0x1C);
L_FDBE:  // 02:FDBE
  BLOCK(0xFDBE, 16);
  SEP(0x20);
  INC8(DP, 0x10);
  JSL(0x02FDC2, 0x02D58A, kRoutine02D58A);
  // 02:FDC6
  BLOCK(0xFDC6, 2);
  BCC(L_FDD9);
  // 02:FDC8
  BLOCK(0xFDC8, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x37);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_FDD2(cpu, rf_);
  }
  // 02:FDCE
  BLOCK(0xFDCE, 4);
  JML(0x02FDCE, 0x02D928, kRoutine02D928);
L_FDD9:  // 02:FDD9
  BLOCK(0xFDD9, 8);
  JSL(0x02FDD9, 0x02D6F8, kRoutine02D6F8);
  // 02:FDDD
  BLOCK(0xFDDD, 8);
  JSL_AT(0x02FDDD, 0x04B94A);
  // 02:FDE1
  BLOCK(0xFDE1, 10);
  LDA8(DP, 0x10);
  LSR_A8();
  LDX8(DP, 0x0B);
  BEQ(L_FDEC);
  // 02:FDE8
  BLOCK(0xFDE8, 2);
  BCS(L_FDF2);
  // 02:FDEA
  BLOCK(0xFDEA, 3);
  BRA(L_FDEE);
L_FDEC:  // 02:FDEC
  BLOCK(0xFDEC, 2);
  BCC(L_FDF2);
L_FDEE:  // 02:FDEE
  BLOCK(0xFDEE, 4);
  JML(0x02FDEE, 0x02D636, kRoutine02D636);
L_FDF2:  // 02:FDF2
  BLOCK(0xFDF2, 6);
  RTL(0x02FDF2);
}

// ---- Small-object type $2F: attached to the record at +$1C ----------------------------------

static const RecompRoutine *const kTableFDF9[] = {&kRoutine02FDFF, &kRoutine02FE13, &kRoutine02FE37};

// Root: the state routine by +$01, called.
uint32_t body_02_FDF3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FDF3
  BLOCK(0xFDF3, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02FDF5, 0xFDF9, kTableFDF9);
  // 02:FDF8
  BLOCK(0xFDF8, 6);
  RTL(0x02FDF8);
}

// State 0: class 2, the stream of +$1F, sub-state 2 x sub-type.
uint32_t body_02_FDFF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FDFF
  BLOCK(0xFDFF, 16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(DP, 0x1F);
  JSL_AT(0x02FE05, 0x04B967);
  // 02:FE09
  BLOCK(0xFE09, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x0B);
  ASL_A8();
  STA8(DP, 0x02);
  RTS(0x02FE12);
}

static const RecompRoutine *const kTableFE33[] = {&kRoutine02FE3C, &kRoutine02FE45};

// State 2: the watched record free or in state 4 ends the object; else the sub-type's
// routine, animation and standard test.
uint32_t body_02_FE13_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE13
  BLOCK(0xFE13, 14);
  REP(0x10);
  LDX16(DP, 0x1C);
  LDA8(ABSX, 0x0000);
  BEQ_TAIL(0x02FE13, 0xFE37, kRoutine02FE37);
  // 02:FE1C
  BLOCK(0xFE1C, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ_TAIL(0x02FE1C, 0xFE37, kRoutine02FE37);
  // 02:FE23
  BLOCK(0xFE23, 14);
  SEP(0x10);
  LDX8(DP, 0x02);
  JSR_TABLE(0x02FE27, 0xFE33, kTableFE33);
  // 02:FE2A
  BLOCK(0xFE2A, 8);
  JSL_AT(0x02FE2A, 0x04B94A);
  // 02:FE2E
  BLOCK(0xFE2E, 8);
  JSL(0x02FE2E, 0x02D636, kRoutine02D636);
  // 02:FE32
  BLOCK(0xFE32, 6);
  RTS(0x02FE32);
}

// State 4: delete.
uint32_t body_02_FE37_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE37
  BLOCK(0xFE37, 8);
  JSL(0x02FE37, 0x02D928, kRoutine02D928);
  // 02:FE3B
  BLOCK(0xFE3B, 6);
  RTS(0x02FE3B);
}

// Sub-type 0: deleted at a frame byte with bit 7.
uint32_t body_02_FE3C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE3C
  BLOCK(0xFE3C, 5);
  LDA8(DP, 0x0F);
  BPL(L_FE44);
  // 02:FE40
  BLOCK(0xFE40, 8);
  JSL(0x02FE40, 0x02D928, kRoutine02D928);
L_FE44:  // 02:FE44
  BLOCK(0xFE44, 6);
  RTS(0x02FE44);
}

// Sub-type 1: Y = camera Y - word 7F:CD9A + $0200; deleted once 7F:CD97 is set.
uint32_t body_02_FE45_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE45
  BLOCK(0xFE45, 50);
  REP(0x20);
  LDA16(LONG, 0x7FCD9A);
  SEC();
  SBC16(IMM, 0x0138);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00C8);
  SEC();
  SBC16(ABS, 0x0000);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(LONG, 0x7FCD97);
  BEQ(L_FE6B);
  // 02:FE67
  BLOCK(0xFE67, 8);
  JSL(0x02FE67, 0x02D928, kRoutine02D928);
L_FE6B:  // 02:FE6B
  BLOCK(0xFE6B, 6);
  RTS(0x02FE6B);
}

// ---- Small-object type $33: a palette animation triggered by the player ---------------------

static const RecompRoutine *const kTableFE71[] = {&kRoutine02FE77, &kRoutine02FED1, &kRoutine02FEE1};

// Root: the state routine by +$01 (with 16-bit index registers, by the word +$01/+$02).
uint32_t body_02_FE6C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE6C
  BLOCK(0xFE6C, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x02FE6E, 0xFE71, kTableFE71);
}

uint32_t body_02_FE6C_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE6C
  BLOCK(0xFE6C, 10);
  LDX16(DP, 0x01);
  JMP_TABLE(0x02FE6E, 0xFE71, kTableFE71);
}

// State 0: excluded sub-types (by $1FAE and $1FC0) and duplicates of type and sub-type
// delete themselves; else +$00 bit 7 and state 2.
uint32_t body_02_FE77_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FE77
  BLOCK(0xFE77, 11);
  SEP(0x30);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x02);
  BNE(L_FE9D);
  // 02:FE80
  BLOCK(0xFE80, 9);
  LDA8(DP, 0x0B);
  BIT8(ABS, 0x1FC0);
  BVS(L_FE95);
  // 02:FE87
  BLOCK(0xFE87, 4);
  CMP8(IMM, 0x11);
  BCC(L_FE9D);
  // 02:FE8B
  BLOCK(0xFE8B, 4);
  CMP8(IMM, 0x58);
  BCS(L_FE99);
  // 02:FE8F
  BLOCK(0xFE8F, 4);
  CMP8(IMM, 0x20);
  BCS(L_FE9D);
  // 02:FE93
  BLOCK(0xFE93, 3);
  BRA(L_FE99);
L_FE95:  // 02:FE95
  BLOCK(0xFE95, 4);
  CMP8(IMM, 0x11);
  BCS(L_FE9D);
L_FE99:  // 02:FE99
  BLOCK(0xFE99, 4);
  JML(0x02FE99, 0x02D902, kRoutine02D902);
L_FE9D:  // 02:FE9D
  BLOCK(0xFE9D, 6);
  REP(0x30);
  LDX16(IMM, 0x1818);
L_FEA2:  // 02:FEA2
  BLOCK(0xFEA2, 8);
  LDA16(ABSX, 0x0000);
  BEQ(L_FEBB);
  // 02:FEA7
  BLOCK(0xFEA7, 14);
  TDC();
  STA16(ABS, 0x0000);
  CPX16(ABS, 0x0000);
  BEQ(L_FEBB);
  // 02:FEB0
  BLOCK(0xFEB0, 12);
  LDA16(ABSX, 0x000A);
  CMP16(DP, 0x0A);
  BNE(L_FEBB);
  // 02:FEB7
  BLOCK(0xFEB7, 4);
  JML(0x02FEB7, 0x02D917, kRoutine02D917);
L_FEBB:  // 02:FEBB
  BLOCK(0xFEBB, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  CPX16(IMM, 0x1D18);
  BCC(L_FEA2);
  // 02:FEC6
  BLOCK(0xFEC6, 21);
  SEP(0x30);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x02FED0);
}

// State 2: on the first trigger, state 4 and the palette animation of the sub-type starts.
uint32_t body_02_FED1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FED1
  BLOCK(0xFED1, 6);
  JSR(0x02FED1, 0xFEEF, kRoutine02FEEF);
  // 02:FED4
  BLOCK(0xFED4, 2);
  BCC(L_FEE0);
  // 02:FED6
  BLOCK(0xFED6, 12);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(DP, 0x0B);
  JML_AT(0x02FEDC, 0x04BC2D);
L_FEE0:  // 02:FEE0
  BLOCK(0xFEE0, 6);
  RTL(0x02FEE0);
}

// State 4: the palette animation steps while the trigger holds.
uint32_t body_02_FEE1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FEE1
  BLOCK(0xFEE1, 6);
  JSR(0x02FEE1, 0xFEEF, kRoutine02FEEF);
  // 02:FEE4
  BLOCK(0xFEE4, 2);
  BCC(L_FEEA);
  // 02:FEE6
  BLOCK(0xFEE6, 4);
  JML_AT(0x02FEE6, 0x04BC02);
L_FEEA:  // 02:FEEA
  BLOCK(0xFEEA, 6);
  RTL(0x02FEEA);
}

// Carry set when the player stands in the sub-type's rectangle of the table at $DBE1 (and
// $09FF bits 0-6 are set and bit 7 of $1F5F is clear); 8-bit registers.
uint32_t body_02_FEEF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FEEF
  BLOCK(0xFEEF, 11);
  SEP(0x20);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_FF25);
  // 02:FEF8
  BLOCK(0xFEF8, 6);
  BIT8(ABS, 0x1F5F);
  BMI(L_FF25);
  // 02:FEFD
  BLOCK(0xFEFD, 31);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(ABS, 0x09DD);
  CMP16(ABSX, 0xDBE1);
  BCC(L_FF25);
  // 02:FF10
  BLOCK(0xFF10, 8);
  CMP16(ABSX, 0xDBE3);
  BCS(L_FF25);
  // 02:FF15
  BLOCK(0xFF15, 13);
  LDA16(ABS, 0x09E0);
  CMP16(ABSX, 0xDBE5);
  BCC(L_FF25);
  // 02:FF1D
  BLOCK(0xFF1D, 8);
  CMP16(ABSX, 0xDBE7);
  BCS(L_FF25);
  // 02:FF22
  BLOCK(0xFF22, 9);
  SEP(0x31);
  RTS(0x02FF24);
L_FF25:  // 02:FF25
  BLOCK(0xFF25, 12);
  SEP(0x30);
  REP(0x01);
  RTS(0x02FF29);
}

// ---- Small-object type $35: its class by a byte of the handler flag block -------------------

static const RecompRoutine *const kTableFF30[] = {&kRoutine02FF36, &kRoutine02FF47, &kRoutine02FF6E};

// Root: the state routine by +$01, called.
uint32_t body_02_FF2A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FF2A
  BLOCK(0xFF2A, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x02FF2C, 0xFF30, kTableFF30);
  // 02:FF2F
  BLOCK(0xFF2F, 6);
  RTL(0x02FF2F);
}

// State 0: the stream of +$03; the class kept in +$1E.
uint32_t body_02_FF36_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FF36
  BLOCK(0xFF36, 19);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x03);
  JSL_AT(0x02FF3E, 0x04B967);
  // 02:FF42
  BLOCK(0xFF42, 12);
  LDA8(DP, 0x12);
  STA8(DP, 0x1E);
  RTS(0x02FF46);
}

// State 2: standard test, then the flag byte 7F:CDA0 + +$02: 0 keeps the class, 1
// deletes, any other value sets class $0C.
uint32_t body_02_FF47_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FF47
  BLOCK(0xFF47, 11);
  SEP(0x20);
  JSL(0x02FF49, 0x02D636, kRoutine02D636);
  // 02:FF4D
  BLOCK(0xFF4D, 26);
  REP(0x30);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00FF);
  TAX16();
  LDA16(LONGX, 0x7FCDA0);
  AND16(IMM, 0x00FF);
  SEP(0x30);
  BEQ(L_FF69);
  // 02:FF60
  BLOCK(0xFF60, 4);
  CMP8(IMM, 0x01);
  BEQ_TAIL(0x02FF60, 0xFF6E, kRoutine02FF6E);
  // 02:FF64
  BLOCK(0xFF64, 11);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  RTS(0x02FF68);
L_FF69:  // 02:FF69
  BLOCK(0xFF69, 12);
  LDA8(DP, 0x1E);
  STA8(DP, 0x12);
  RTS(0x02FF6D);
}

// State 4: delete.
uint32_t body_02_FF6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:FF6E
  BLOCK(0xFF6E, 8);
  JSL(0x02FF6E, 0x02D928, kRoutine02D928);
  // 02:FF72
  BLOCK(0xFF72, 6);
  RTS(0x02FF72);
}
