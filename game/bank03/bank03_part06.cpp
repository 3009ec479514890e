// Translated routines of $03:B000-$03:B7FF: the sub-state routines of the states 8,
// $0A, $0C, $0E, $10 and $12 of the type-1 form of the fixed object record at
// $7E:0CC8 (scripted scenes of waits, walks, falls, bursts of effect objects and
// player requests). The root $03:A822 reaches them through the state routines' tables.
#include "game/bank03_part06.h"

#include "game/bank03_part05.h"
#include "game/bank03_part07.h"
#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;

static uint32_t tail_03_B15A(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_B5B9(CpuState *cpu, const RecompFrame &rf_);

static const RecompRoutine *const kTableB025[] = {&kRoutine03B043, &kRoutine03B068, &kRoutine03B091, &kRoutine03B0AD,
                                                  &kRoutine03BAD1, &kRoutine03B0AD, &kRoutine03BAD1, &kRoutine03B0AD,
                                                  &kRoutine03BAD1, &kRoutine03B0AD, &kRoutine03BAD1, &kRoutine03B0BE,
                                                  &kRoutine03A9CF, &kRoutine03A9EE, &kRoutine03A9FF};
static const RecompRoutine *const kTableB0E1[] = {&kRoutine03B0FB, &kRoutine03B068, &kRoutine03B122, &kRoutine03BAD1,
                                                  &kRoutine03B144, &kRoutine03B15A, &kRoutine03B185, &kRoutine03B1CC,
                                                  &kRoutine03BAD1, &kRoutine03B1FD, &kRoutine03A9CF, &kRoutine03A9EE,
                                                  &kRoutine03B20F};
static const RecompRoutine *const kTableB229[] = {&kRoutine03B23B, &kRoutine03B297, &kRoutine03B2A7,
                                                  &kRoutine03B318, &kRoutine03BAD1, &kRoutine03B1FD,
                                                  &kRoutine03A9CF, &kRoutine03A9EE, &kRoutine03B33D};
static const RecompRoutine *const kTableB378[] = {&kRoutine03B38E, &kRoutine03B3D0, &kRoutine03B405, &kRoutine03BAD1,
                                                  &kRoutine03B41D, &kRoutine03B3D0, &kRoutine03B443, &kRoutine03B458,
                                                  &kRoutine03B4B7, &kRoutine03B4C7, &kRoutine03B4E0};
static const RecompRoutine *const kTableB542[] = {
    &kRoutine03B570, &kRoutine03B590, &kRoutine03B5DB, &kRoutine03B625, &kRoutine03B645, &kRoutine03B6A5,
    &kRoutine03BAD1, &kRoutine03B6D1, &kRoutine03B6EC, &kRoutine03B700, &kRoutine03A9CF, &kRoutine03B741,
    &kRoutine03B747, &kRoutine03B76D, &kRoutine03B786, &kRoutine03B7AA, &kRoutine03B7BA, &kRoutine03B7E5,
    &kRoutine03B7FB, &kRoutine03B816, &kRoutine03B83B, &kRoutine03B84E, &kRoutine03B863};

// ---- State 8 --------------------------------------------------------------------------------
// Once bit 7 of $1F3F is set, the next sub-state.
uint32_t body_03_B00E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B00E
  BLOCK(0xB00E, 8);
  LDA8(ABS, 0x1F3F);
  AND8(IMM, 0x80);
  BEQ(L_B019);
  // 03:B015
  BLOCK(0xB015, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B019:  // 03:B019
  BLOCK(0xB019, 4);
  JML_AT(0x03B019, 0x02D636);
}

// The animation step, frame graphics and on-screen test every frame.
uint32_t body_03_B01D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B01D
  BLOCK(0xB01D, 3);
  JMP(0x03B01D, 0xBB11, kRoutine03BB11);
}

// ---- State $0A ------------------------------------------------------------------------------
uint32_t body_03_B020_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B020
  BLOCK(0xB020, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03B022, 0xB025, kTableB025);
}

// Ends at once under bit 6 of $1FB2; enters beside the player once its sub-state is $22.
uint32_t body_03_B043_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B043
  BLOCK(0xB043, 8);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x40);
  BEQ(L_B04D);
  // 03:B04A
  BLOCK(0xB04A, 3);
  JMP(0x03B04A, 0xA9FF, kRoutine03A9FF);
L_B04D:  // 03:B04D
  BLOCK(0xB04D, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x22);
  BEQ(L_B055);
  // 03:B054
  BLOCK(0xB054, 6);
  RTL(0x03B054);
L_B055:  // 03:B055
  BLOCK(0xB055, 29);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CLC();
  ADC16(IMM, 0xFFE0);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  JMP_AT(0x03B055, 0xAF49);
}

// Move down until terrain contact below camera Y + $80 (also state $0C).
uint32_t body_03_B068_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B068
  BLOCK(0xB068, 8);
  JSL_AT(0x03B068, 0x02D78E);
  // 03:B06C
  BLOCK(0xB06C, 19);
  REP(0x20);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0080);
  CMP16(DP, 0x08);
  BPL(L_B08E);
  // 03:B079
  BLOCK(0xB079, 11);
  SEP(0x20);
  JSL_AT(0x03B07B, 0x04C0F7);
  // 03:B07F
  BLOCK(0xB07F, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_B08E);
  // 03:B085
  BLOCK(0xB085, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x7E);
  JMP(0x03B085, 0xBB04, kRoutine03BB04);
  // 03:B08E
L_B08E:  // 03:B08E
  BLOCK(0xB08E, 3);
  JMP(0x03B08E, 0xBB11, kRoutine03BB11);
}

// Face right and wait for the landing animation's end mark.
uint32_t body_03_B091_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B091
  BLOCK(0xB091, 12);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  LDA8(DP, 0x0F);
  BMI(L_B09C);
  // 03:B099
  BLOCK(0xB099, 3);
  JMP(0x03B099, 0xBB11, kRoutine03BB11);
L_B09C:  // 03:B09C
  BLOCK(0xB09C, 25);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x50);
  JMP(0x03B09C, 0xBB04, kRoutine03BB04);
}

// Wait for bit 7 of $1F3F to be set.
uint32_t body_03_B0AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B0AD
  BLOCK(0xB0AD, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_B0B5);
  // 03:B0B2
  BLOCK(0xB0B2, 3);
  JMP(0x03B0B2, 0xBB11, kRoutine03BB11);
L_B0B5:  // 03:B0B5
  BLOCK(0xB0B5, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x87);
  JMP(0x03B0B5, 0xBB04, kRoutine03BB04);
}

// Wait for the player's sub-state $34, then request $11 and animation $7F.
uint32_t body_03_B0BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B0BE
  BLOCK(0xB0BE, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x34);
  BEQ(L_B0CD);
  // 03:B0C5
  BLOCK(0xB0C5, 8);
  JSL_AT(0x03B0C5, 0x04B94A);
  // 03:B0C9
  BLOCK(0xB0C9, 4);
  JML_AT(0x03B0C9, 0x02D636);
L_B0CD:  // 03:B0CD
  BLOCK(0xB0CD, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x11);
  JSL_AT(0x03B0D3, 0x01802B);
  // 03:B0D7
  BLOCK(0xB0D7, 5);
  LDA8(IMM, 0x7F);
  JMP(0x03B0D7, 0xBB04, kRoutine03BB04);
}

// ---- State $0C ------------------------------------------------------------------------------
uint32_t body_03_B0DC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B0DC
  BLOCK(0xB0DC, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03B0DE, 0xB0E1, kTableB0E1);
}

// Enter at the top of the view, camera X + $C0.
uint32_t body_03_B0FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B0FB
  BLOCK(0xB0FB, 61);
  INC8(ABS, 0x1F27);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x00C0);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0708);
  STA16(DP, 0x3C);
  INC16(ABS, 0x1F4F);
  INC16(ABS, 0x1F45);
  JSR(0x03B119, 0xBB37, kRoutine03BB37);
  // 03:B11C
  BLOCK(0xB11C, 6);
  JSR(0x03B11C, 0xBAA9, kRoutine03BAA9);
  // 03:B11F
  BLOCK(0xB11F, 3);
  JMP_AT(0x03B11F, 0xAF51);
}

// Landing animation; then the type-$2A object with parameter $48.
uint32_t body_03_B122_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B122
  BLOCK(0xB122, 12);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(DP, 0x0F);
  BMI(L_B12D);
  // 03:B12A
  BLOCK(0xB12A, 3);
  JMP(0x03B12A, 0xBB11, kRoutine03BB11);
L_B12D:  // 03:B12D
  BLOCK(0xB12D, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x48);
  JSL_AT(0x03B133, 0x02FCB1);
  // 03:B137
  BLOCK(0xB137, 15);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x87);
  JMP(0x03B137, 0xBB04, kRoutine03BB04);
}

// Start the walk to the right, then walk in the same frame.
uint32_t body_03_B144_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B144
  BLOCK(0xB144, 37);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x78);
  STA8(DP, 0x1A);
  LDA8(IMM, 0x01);
  STA8(DP, 0x1B);
  LDA8(IMM, 0x5C);
  JSL(0x03B156, 0x03BB04, kRoutine03BB04);
  return tail_03_B15A(cpu, rf_);
}

uint32_t body_03_B15A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_B15A(cpu, rf_);
}

// Walk until off screen; then the player request and X = $0BB8.
static uint32_t tail_03_B15A(CpuState *cpu, const RecompFrame &rf_) {
  // 03:B15A
  BLOCK(0xB15A, 8);
  JSL_AT(0x03B15A, 0x02D7F3);
  // 03:B15E
  BLOCK(0xB15E, 5);
  LDA8(DP, 0x0E);
  BEQ(L_B165);
  // 03:B162
  BLOCK(0xB162, 3);
  JMP(0x03B162, 0xBB11, kRoutine03BB11);
L_B165:  // 03:B165
  BLOCK(0xB165, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B169, 0xBB88, kRoutine03BB88);
  // 03:B16C
  BLOCK(0xB16C, 20);
  DEC8(ABS, 0x1F4F);
  DEC8(ABS, 0x1F45);
  JSL_AT(0x03B172, 0x04D1EF);
  // 03:B176
  BLOCK(0xB176, 27);
  STZ8(ABS, 0x1F27);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  REP(0x20);
  LDA16(IMM, 0x0BB8);
  STA16(DP, 0x05);
  RTL(0x03B184);
}

// Count the word +$3C down; wait until the linked record is free, then the list clear
// and the player request towards X - $30.
uint32_t body_03_B185_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B185
  BLOCK(0xB185, 9);
  REP(0x30);
  LDA16(DP, 0x3C);
  BEQ(L_B196);
  // 03:B18B
  BLOCK(0xB18B, 9);
  DEC16(DP, 0x3C);
  BNE(L_B196);
  // 03:B18F
  BLOCK(0xB18F, 9);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x1F5F);
L_B196:  // 03:B196
  BLOCK(0xB196, 13);
  SEP(0x20);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0000);
  BEQ(L_B1A0);
  // 03:B19F
  BLOCK(0xB19F, 6);
  RTL(0x03B19F);
L_B1A0:  // 03:B1A0
  BLOCK(0xB1A0, 24);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x1F5F);
  JSL_AT(0x03B1A9, 0x04D4BF);
  // 03:B1AD
  BLOCK(0xB1AD, 10);
  LDA8(IMM, 0x50);
  JSL_AT(0x03B1AF, 0x04B967);
  // 03:B1B3
  BLOCK(0xB1B3, 8);
  JSL_AT(0x03B1B3, 0x04BCA2);
  // 03:B1B7
  BLOCK(0xB1B7, 20);
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0xFFD0);
  JSL_AT(0x03B1BF, 0x04D24B);
  // 03:B1C3
  BLOCK(0xB1C3, 15);
  INC16(ABS, 0x1F45);
  SEP(0x30);
  JML_AT(0x03B1C3, 0x02D636);
}

// Send the player each frame until its sub-state is $66 at step 8.
uint32_t body_03_B1CC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B1CC
  BLOCK(0xB1CC, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x66);
  BEQ(L_B1E2);
  // 03:B1D3
  BLOCK(0xB1D3, 20);
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0xFFD0);
  JSL_AT(0x03B1DB, 0x04D24B);
  // 03:B1DF
  BLOCK(0xB1DF, 3);
  JMP(0x03B1DF, 0xBB11, kRoutine03BB11);
L_B1E2:  // 03:B1E2
  BLOCK(0xB1E2, 11);
  SEP(0x20);
  LDA8(ABS, 0x09DB);
  CMP8(IMM, 0x08);
  BEQ(L_B1EE);
  // 03:B1EB
  BLOCK(0xB1EB, 3);
  JMP(0x03B1EB, 0xBB11, kRoutine03BB11);
L_B1EE:  // 03:B1EE
  BLOCK(0xB1EE, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x49);
  JSL_AT(0x03B1F4, 0x02FCB1);
  // 03:B1F8
  BLOCK(0xB1F8, 5);
  LDA8(IMM, 0x87);
  JMP(0x03B1F8, 0xBB04, kRoutine03BB04);
}

// Leave: request $11 and animation $7F (also state $0E).
uint32_t body_03_B1FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B1FD
  BLOCK(0xB1FD, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B201, 0xBB37, kRoutine03BB37);
  // 03:B204
  BLOCK(0xB204, 10);
  LDA8(IMM, 0x11);
  JSL_AT(0x03B206, 0x01802B);
  // 03:B20A
  BLOCK(0xB20A, 5);
  LDA8(IMM, 0x7F);
  JMP(0x03B20A, 0xBB04, kRoutine03BB04);
}

// Free the record; the last player request.
uint32_t body_03_B20F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B20F
  BLOCK(0xB20F, 15);
  STZ8(DP, 0x00);
  DEC8(ABS, 0x1F45);
  JSR(0x03B214, 0xBB88, kRoutine03BB88);
  // 03:B217
  BLOCK(0xB217, 8);
  JSL_AT(0x03B217, 0x04D169);
  // 03:B21B
  BLOCK(0xB21B, 6);
  RTL(0x03B21B);
}

// ---- State $0E ------------------------------------------------------------------------------
uint32_t body_03_B21C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B21C
  BLOCK(0xB21C, 19);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x1F4F);
  STA8(ABS, 0x1F45);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03B226, 0xB229, kTableB229);
}

// Take the player's place, find the companion of type $5B, face the view's middle.
uint32_t body_03_B23B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B23B
  BLOCK(0xB23B, 39);
  STZ8(ABS, 0x09E6);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x78);
  STA8(DP, 0x3C);
  JSR(0x03B250, 0xBB49, kRoutine03BB49);
  // 03:B253
  BLOCK(0xB253, 6);
  JSR(0x03B253, 0xBAA9, kRoutine03BAA9);
  // 03:B256
  BLOCK(0xB256, 13);
  LDA8(IMM, 0x5B);
  STA8(DP, 0x0A);
  JSL_AT(0x03B25A, 0x04D3B3);
  // 03:B25E
  BLOCK(0xB25E, 41);
  LDA8(ABS, 0x0000);
  STA8(DP, 0x1E);
  LDA8(ABS, 0x0001);
  STA8(DP, 0x1F);
  LDA8(IMM, 0x01);
  STA8(DP, 0x0A);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsObjWinAdd(0x0080));
  CMP16(DP, 0x05);
  SEP(0x20);
  BMI(L_B281);
  // 03:B27B
  BLOCK(0xB27B, 10);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  BRA(L_B285);
L_B281:  // 03:B281
  BLOCK(0xB281, 7);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
L_B285:  // 03:B285
  BLOCK(0xB285, 8);
  JSL_AT(0x03B285, 0x048E81);
  // 03:B289
  BLOCK(0xB289, 16);
  INC8(ABS, 0x0A54);
  LDA8(IMM, 0x0D);
  JSL_AT(0x03B28E, 0x01802B);
  // 03:B292
  BLOCK(0xB292, 5);
  LDA8(IMM, 0x1D);
  JMP(0x03B292, 0xBB04, kRoutine03BB04);
}

// Wait for the end mark of the first animation.
uint32_t body_03_B297_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B297
  BLOCK(0xB297, 5);
  BIT8(DP, 0x0F);
  BMI(L_B29E);
  // 03:B29B
  BLOCK(0xB29B, 3);
  JMP(0x03B29B, 0xBB11, kRoutine03BB11);
L_B29E:  // 03:B29E
  BLOCK(0xB29E, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1C);
  JMP(0x03B29E, 0xBB04, kRoutine03BB04);
}

// 120 frames of the companion's bit 7 of +$34, then the player placed beside the object.
uint32_t body_03_B2A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B2A7
  BLOCK(0xB2A7, 13);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0034);
  BPL(L_B315);
  // 03:B2B0
  BLOCK(0xB2B0, 10);
  SEP(0x10);
  DEC8(DP, 0x3C);
  BNE(L_B315);
  // 03:B2B6
  BLOCK(0xB2B6, 38);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(ABS, 0x1F27);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x03B2C2, 0x00E5CC);
  // 03:B2C6
  BLOCK(0xB2C6, 24);
  PLD();
  REP(0x30);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsObjWinAdd(0x0080));
  CMP16(DP, 0x05);
  BMI(L_B2D9);
  // 03:B2D4
  BLOCK(0xB2D4, 6);
  LDA16(IMM, 0x0030);
  BRA(L_B2DC);
L_B2D9:  // 03:B2D9
  BLOCK(0xB2D9, 3);
  LDA16(IMM, 0xFFD0);
L_B2DC:  // 03:B2DC
  BLOCK(0xB2DC, 48);
  TAX16();
  CLC();
  ADC16(DP, 0x05);
  STA16(ABS, 0x09DD);
  LDA16(ABS, 0x1E60);
  STA16(ABS, 0x09E0);
  SEP(0x30);
  XBA();
  STA8(DP, 0x33);
  STZ8(ABS, 0x0A8E);
  STZ8(ABS, 0x1FFF);
  JSL_AT(0x03B2F4, 0x04B6D0);
  // 03:B2F8
  BLOCK(0xB2F8, 8);
  JSL_AT(0x03B2F8, 0x048E49);
  // 03:B2FC
  BLOCK(0xB2FC, 36);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  TSB8(ABS, 0x0A9B);
  LDA8(IMM, 0xA2);
  STA8(ABS, 0x0A7B);
  INC8(ABS, 0x09E6);
  LDA8(IMM, 0x1C);
  STA8(DP, 0x43);
  LDA8(IMM, 0x1F);
  JMP(0x03B2FC, 0xBB04, kRoutine03BB04);
L_B315:  // 03:B315
  BLOCK(0xB315, 3);
  JMP(0x03B315, 0xBB11, kRoutine03BB11);
}

// Once the player's sub-state is 0: its byte $0A41, the request and the type-$2A object.
uint32_t body_03_B318_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B318
  BLOCK(0xB318, 6);
  LDA8(ABS, 0x09DA);
  BNE(L_B339);
  // 03:B31D
  BLOCK(0xB31D, 29);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A41);
  LDA8(DP, 0x11);
  AND8(IMM, 0x40);
  EOR8(IMM, 0x40);
  TSB8(ABS, 0x0A41);
  JSL_AT(0x03B32B, 0x04D1CA);
  // 03:B32F
  BLOCK(0xB32F, 10);
  LDA8(IMM, 0x4D);
  JSL_AT(0x03B331, 0x02FCB1);
  // 03:B335
  BLOCK(0xB335, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B339:  // 03:B339
  BLOCK(0xB339, 4);
  JML_AT(0x03B339, 0x02D636);
}

// Restore the player's hit points and the counters, sound upload, free the record.
uint32_t body_03_B33D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B33D
  BLOCK(0xB33D, 8);
  JSL_AT(0x03B33D, 0x04DBA6);
  // 03:B341
  BLOCK(0xB341, 18);
  LDA8(ABS, 0x0A95);
  STA8(ABS, 0x09FF);
  LDY8(IMM, 0x5A);
  JSL_AT(0x03B349, 0x00872F);
  // 03:B34D
  BLOCK(0xB34D, 37);
  LDA8(IMM, 0xC0);
  TSB8(ABS, 0x1FB2);
  STZ8(ABS, 0x1F27);
  STZ8(DP, 0x00);
  DEC8(ABS, 0x0A54);
  LDX8(ABS, 0x1FAE);
  LDA8(ABSX, 0x890B);
  JSL_AT(0x03B360, 0x0084BC);
  // 03:B364
  BLOCK(0xB364, 20);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x1F5F);
  STZ8(ABS, 0x1F4F);
  STZ8(ABS, 0x1F45);
  JML_AT(0x03B364, 0x04D1EF);
}

// ---- State $10 ------------------------------------------------------------------------------
uint32_t body_03_B373_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B373
  BLOCK(0xB373, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03B375, 0xB378, kTableB378);
}

// Wait for the player's sub-state pair $66/$08, then place at the camera and walk.
uint32_t body_03_B38E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B38E
  BLOCK(0xB38E, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x66);
  BNE(L_B39C);
  // 03:B395
  BLOCK(0xB395, 8);
  LDA8(ABS, 0x09DB);
  CMP8(IMM, 0x08);
  BEQ(L_B39D);
L_B39C:  // 03:B39C
  BLOCK(0xB39C, 6);
  RTL(0x03B39C);
L_B39D:  // 03:B39D
  BLOCK(0xB39D, 6);
  JSR(0x03B39D, 0xBB37, kRoutine03BB37);
  // 03:B3A0
  BLOCK(0xB3A0, 6);
  JSR(0x03B3A0, 0xBA9D, kRoutine03BA9D);
  // 03:B3A3
  BLOCK(0xB3A3, 71);
  INC8(ABS, 0x1F45);
  INC8(ABS, 0x1F4F);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0097);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x5C);
  JMP(0x03B3A3, 0xBB04, kRoutine03BB04);
}

// Walk right to the target +$0C, or begin a fall.
uint32_t body_03_B3D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B3D0
  BLOCK(0xB3D0, 13);
  REP(0x20);
  LDA16(DP, 0x0C);
  CMP16(DP, 0x05);
  BPL(L_B3E5);
  // 03:B3D8
  BLOCK(0xB3D8, 22);
  STA16(DP, 0x05);
  SEP(0x20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x50);
  JMP(0x03B3D8, 0xBB04, kRoutine03BB04);
L_B3E5:  // 03:B3E5
  BLOCK(0xB3E5, 11);
  SEP(0x20);
  JSL_AT(0x03B3E7, 0x02D78E);
  // 03:B3EB
  BLOCK(0xB3EB, 8);
  JSL_AT(0x03B3EB, 0x04C0F7);
  // 03:B3EF
  BLOCK(0xB3EF, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_B3F8);
  // 03:B3F5
  BLOCK(0xB3F5, 3);
  JMP(0x03B3F5, 0xBB11, kRoutine03BB11);
L_B3F8:  // 03:B3F8
  BLOCK(0xB3F8, 16);
  LDA8(DP, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x14);
  STA8(DP, 0x02);
  LDA8(IMM, 0x51);
  JMP(0x03B3F8, 0xBB04, kRoutine03BB04);
}

// The type-$2A object with parameter $4F.
uint32_t body_03_B405_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B405
  BLOCK(0xB405, 28);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A41);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x4F);
  JSL_AT(0x03B410, 0x02FCB1);
  // 03:B414
  BLOCK(0xB414, 10);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x87);
  JMP(0x03B414, 0xBB04, kRoutine03BB04);
}

// The second walk, to camera X + $C8.
uint32_t body_03_B41D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B41D
  BLOCK(0xB41D, 58);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x00C8);
  STA16(DP, 0x0C);
  LDA16(IMM, 0x003C);
  STA16(DP, 0x3C);
  LDA16(IMM, 0x005C);
  JMP(0x03B41D, 0xBB04, kRoutine03BB04);
}

// Hold for 60 frames.
uint32_t body_03_B443_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B443
  BLOCK(0xB443, 7);
  DEC8(DP, 0x3C);
  BEQ(L_B44A);
  // 03:B447
  BLOCK(0xB447, 3);
  JMP(0x03B447, 0xBB11, kRoutine03BB11);
L_B44A:  // 03:B44A
  BLOCK(0xB44A, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B44E, 0xBB49, kRoutine03BB49);
  // 03:B451
  BLOCK(0xB451, 5);
  LDA8(IMM, 0x00);
  JMP(0x03B451, 0xBB04, kRoutine03BB04);
}

// The animation with its effects: bursts at frame 6, children on bit 6, the run at bit 7.
uint32_t body_03_B458_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B458
  BLOCK(0xB458, 7);
  LDA8(DP, 0x0F);
  CMP8(IMM, 0x06);
  BNE(L_B463);
  // 03:B45E
  BLOCK(0xB45E, 6);
  JSR(0x03B45E, 0xB508, kRoutine03B508);
  // 03:B461
  BLOCK(0xB461, 3);
  BRA(L_B4B2);
L_B463:  // 03:B463
  BLOCK(0xB463, 5);
  LDA8(DP, 0x0F);
  BPL(L_B482);
  // 03:B467
  BLOCK(0xB467, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B46B, 0xBB37, kRoutine03BB37);
  // 03:B46E
  BLOCK(0xB46E, 23);
  REP(0x20);
  LDA16(IMM, 0x0375);
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  JSL_AT(0x03B479, 0x01802B);
  // 03:B47D
  BLOCK(0xB47D, 5);
  LDA8(IMM, 0x66);
  JMP(0x03B47D, 0xBB04, kRoutine03BB04);
L_B482:  // 03:B482
  BLOCK(0xB482, 5);
  BIT8(DP, 0x0F);
  BVC(L_B4B2);
  // 03:B486
  BLOCK(0xB486, 8);
  JSL_AT(0x03B486, 0x02D8C4);
  // 03:B48A
  BLOCK(0xB48A, 2);
  BNE(L_B4B2);
  // 03:B48C
  BLOCK(0xB48C, 56);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x28);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x0E);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  STZ8(ABSX, 0x0012);
L_B4B2:  // 03:B4B2
  BLOCK(0xB4B2, 6);
  SEP(0x30);
  JMP(0x03B4B2, 0xBB11, kRoutine03BB11);
}

// Run right until off screen.
uint32_t body_03_B4B7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B4B7
  BLOCK(0xB4B7, 8);
  JSL_AT(0x03B4B7, 0x02D7F3);
  // 03:B4BB
  BLOCK(0xB4BB, 5);
  LDA8(DP, 0x0E);
  BEQ(L_B4C2);
  // 03:B4BF
  BLOCK(0xB4BF, 3);
  JMP(0x03B4BF, 0xBB11, kRoutine03BB11);
L_B4C2:  // 03:B4C2
  BLOCK(0xB4C2, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  RTL(0x03B4C6);
}

// Lower the counters, the player request, free the record.
uint32_t body_03_B4C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B4C7
  BLOCK(0xB4C7, 18);
  DEC8(ABS, 0x1F45);
  DEC8(ABS, 0x1F4F);
  JSR(0x03B4CD, 0xBB88, kRoutine03BB88);
  // 03:B4D0
  BLOCK(0xB4D0, 8);
  JSL_AT(0x03B4D0, 0x04D169);
  // 03:B4D4
  BLOCK(0xB4D4, 23);
  STZ8(DP, 0x00);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1FE0);
  REP(0x20);
  SEP(0x20);
  RTL(0x03B4DF);
}

// Fall until bit 2 of +$2B, then back to sub-state $04.
uint32_t body_03_B4E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B4E0
  BLOCK(0xB4E0, 6);
  JSR(0x03B4E0, 0xBAF6, kRoutine03BAF6);
  // 03:B4E3
  BLOCK(0xB4E3, 8);
  JSL_AT(0x03B4E3, 0x02D6F8);
  // 03:B4E7
  BLOCK(0xB4E7, 8);
  JSL_AT(0x03B4E7, 0x04C0F7);
  // 03:B4EB
  BLOCK(0xB4EB, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_B4F4);
  // 03:B4F1
  BLOCK(0xB4F1, 3);
  JMP(0x03B4F1, 0xBB11, kRoutine03BB11);
L_B4F4:  // 03:B4F4
  BLOCK(0xB4F4, 27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x5C);
  JMP(0x03B4F4, 0xBB04, kRoutine03BB04);
}

// Frame 6: terrain pattern 0 once, then eight calls of the effect spawner.
uint32_t body_03_B508_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B508
  BLOCK(0xB508, 5);
  LDA8(DP, 0x3C);
  BNE(L_B512);
  // 03:B50C
  BLOCK(0xB50C, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x03B50E, 0x02C400);
L_B512:  // 03:B512
  BLOCK(0xB512, 47);
  INC8(DP, 0x3C);
  REP(0x20);
  LDA16(IMM, 0x001E);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0xFFE8);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x000F);
  STA16(ABS, 0x0004);
  LDA16(IMM, 0x003F);
  STA16(ABS, 0x0006);
  STZ16(ABS, 0x0008);
  LDY8(IMM, 0x08);
L_B533:  // 03:B533
  BLOCK(0xB533, 8);
  JSL_AT(0x03B533, 0x04D6FB);
  // 03:B537
  BLOCK(0xB537, 4);
  DEY8();
  BNE(L_B533);
  // 03:B53A
  BLOCK(0xB53A, 9);
  SEP(0x30);
  RTS(0x03B53C);
}

// ---- State $12 ------------------------------------------------------------------------------
uint32_t body_03_B53D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B53D
  BLOCK(0xB53D, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03B53F, 0xB542, kTableB542);
}

// Counter 60, the player's bits 4-5 of $0A41, and the sound set by bit 6 of $1FB2.
uint32_t body_03_B570_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B570
  BLOCK(0xB570, 34);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x30);
  TSB8(ABS, 0x0A41);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x40);
  BEQ(L_B58A);
  // 03:B586
  BLOCK(0xB586, 5);
  LDA8(IMM, 0x22);
  BRA(L_B58C);
L_B58A:  // 03:B58A
  BLOCK(0xB58A, 2);
  LDA8(IMM, 0x31);
L_B58C:  // 03:B58C
  BLOCK(0xB58C, 4);
  JML_AT(0x03B58C, 0x0084BC);
}

// Wait 60 frames; terrain pattern 1, placement at X $0A70, the first burst.
uint32_t body_03_B590_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B590
  BLOCK(0xB590, 7);
  DEC8(DP, 0x3C);
  BEQ(L_B595);
  // 03:B594
  BLOCK(0xB594, 6);
  RTL(0x03B594);
L_B595:  // 03:B595
  BLOCK(0xB595, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x03B59B, 0x02C400);
  // 03:B59F
  BLOCK(0xB59F, 42);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1F5D);
  REP(0x20);
  LDA16(IMM, 0x0A70);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  STA16(DP, 0x08);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  return tail_03_B5B9(cpu, rf_);
}

uint32_t body_03_B5B9_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_B5B9(cpu, rf_);
}

// Effect burst: 16 calls of the effect spawner from the scratch words set once.
static uint32_t tail_03_B5B9(CpuState *cpu, const RecompFrame &rf_) {
  // 03:B5B9
  BLOCK(0xB5B9, 36);
  STZ16(ABS, 0x0000);
  LDA16(IMM, 0xFFF0);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x001F);
  STA16(ABS, 0x0004);
  LDA16(IMM, 0x003F);
  STA16(ABS, 0x0006);
  STZ16(ABS, 0x0008);
  LDY8(IMM, 0x10);
L_B5D3:  // 03:B5D3
  BLOCK(0xB5D3, 8);
  JSL_AT(0x03B5D3, 0x04D6FB);
  // 03:B5D7
  BLOCK(0xB5D7, 4);
  DEY8();
  BNE(L_B5D3);
  // 03:B5DA
  BLOCK(0xB5DA, 6);
  RTL(0x03B5DA);
}

// Second burst; the branch by bit 6 of $1FB2.
uint32_t body_03_B5DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B5DB
  BLOCK(0xB5DB, 11);
  REP(0x20);
  JSL(0x03B5DD, 0x03B5B9, kRoutine03B5B9);
  // 03:B5E1
  BLOCK(0xB5E1, 11);
  SEP(0x20);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x40);
  BNE(L_B5F9);
  // 03:B5EA
  BLOCK(0xB5EA, 6);
  JSR(0x03B5EA, 0xBB37, kRoutine03BB37);
  // 03:B5ED
  BLOCK(0xB5ED, 6);
  JSR(0x03B5ED, 0xBA9D, kRoutine03BA9D);
  // 03:B5F0
  BLOCK(0xB5F0, 12);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  LDA8(IMM, 0x57);
  JMP(0x03B5F0, 0xBB04, kRoutine03BB04);
L_B5F9:  // 03:B5F9
  BLOCK(0xB5F9, 53);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x02);
  LDA8(LONG, 0x7F82D9);
  STA8(DP, 0x18);
  LDA8(LONG, 0x7F83D9);
  ORA8(IMM, 0x40);
  STA8(DP, 0x11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x4D);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB5);
  STA8(DP, 0x21);
  LDA8(IMM, 0xBA);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x03B61D, 0x04B967);
  // 03:B621
  BLOCK(0xB621, 4);
  JML_AT(0x03B621, 0x02D636);
}

// Fall until terrain contact.
uint32_t body_03_B625_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B625
  BLOCK(0xB625, 6);
  JSR(0x03B625, 0xBAF6, kRoutine03BAF6);
  // 03:B628
  BLOCK(0xB628, 8);
  JSL_AT(0x03B628, 0x02D6F8);
  // 03:B62C
  BLOCK(0xB62C, 8);
  JSL_AT(0x03B62C, 0x04C0F7);
  // 03:B630
  BLOCK(0xB630, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_B639);
  // 03:B636
  BLOCK(0xB636, 3);
  JMP(0x03B636, 0xBB11, kRoutine03BB11);
L_B639:  // 03:B639
  BLOCK(0xB639, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B63D, 0xBB49, kRoutine03BB49);
  // 03:B640
  BLOCK(0xB640, 5);
  LDA8(IMM, 0x00);
  JMP(0x03B640, 0xBB04, kRoutine03BB04);
}

// Landing animation: bit 1 of $1F53 at frame 6, children on bit 6, the leap at bit 7.
uint32_t body_03_B645_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B645
  BLOCK(0xB645, 7);
  LDA8(DP, 0x0F);
  CMP8(IMM, 0x06);
  BNE(L_B652);
  // 03:B64B
  BLOCK(0xB64B, 11);
  LDA8(IMM, 0x02);
  TRB8(ABS, 0x1F53);
  BRA(L_B686);
L_B652:  // 03:B652
  BLOCK(0xB652, 5);
  LDA8(DP, 0x0F);
  BMI(L_B68B);
  // 03:B656
  BLOCK(0xB656, 5);
  BIT8(DP, 0x0F);
  BVC(L_B686);
  // 03:B65A
  BLOCK(0xB65A, 8);
  JSL_AT(0x03B65A, 0x02D8C4);
  // 03:B65E
  BLOCK(0xB65E, 2);
  BNE(L_B686);
  // 03:B660
  BLOCK(0xB660, 56);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x28);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x0E);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  STA8(ABSX, 0x0012);
L_B686:  // 03:B686
  BLOCK(0xB686, 6);
  SEP(0x30);
  JMP(0x03B686, 0xBB11, kRoutine03BB11);
L_B68B:  // 03:B68B
  BLOCK(0xB68B, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03B68F, 0xBB37, kRoutine03BB37);
  // 03:B692
  BLOCK(0xB692, 25);
  REP(0x20);
  LDA16(IMM, 0xFE88);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0553);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x51);
  JMP(0x03B692, 0xBB04, kRoutine03BB04);
}

// Leap until terrain contact; then the type-$2A object with parameter 0.
uint32_t body_03_B6A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B6A5
  BLOCK(0xB6A5, 8);
  JSL_AT(0x03B6A5, 0x02D6F8);
  // 03:B6A9
  BLOCK(0xB6A9, 6);
  JSR(0x03B6A9, 0xBAF6, kRoutine03BAF6);
  // 03:B6AC
  BLOCK(0xB6AC, 8);
  JSL_AT(0x03B6AC, 0x04C0F7);
  // 03:B6B0
  BLOCK(0xB6B0, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_B6B9);
  // 03:B6B6
  BLOCK(0xB6B6, 3);
  JMP(0x03B6B6, 0xBB11, kRoutine03BB11);
L_B6B9:  // 03:B6B9
  BLOCK(0xB6B9, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL(0x03B6BF, 0x03AFBA, kRoutine03AFBA);
  // 03:B6C3
  BLOCK(0xB6C3, 18);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x1F53);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x87);
  JMP(0x03B6C3, 0xBB04, kRoutine03BB04);
}

// Wait for bit 0 of $1F53; then 30 frames and the walk speed.
uint32_t body_03_B6D1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B6D1
  BLOCK(0xB6D1, 8);
  LDA8(ABS, 0x1F53);
  BIT8(IMM, 0x01);
  BEQ(L_B6E9);
  // 03:B6D8
  BLOCK(0xB6D8, 28);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x3C);
  REP(0x20);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x1A);
  SEP(0x20);
L_B6E9:  // 03:B6E9
  BLOCK(0xB6E9, 3);
  JMP(0x03B6E9, 0xBB11, kRoutine03BB11);
}

// Wait 30 frames; then animation $5C.
uint32_t body_03_B6EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B6EC
  BLOCK(0xB6EC, 7);
  DEC8(DP, 0x3C);
  BEQ(L_B6F3);
  // 03:B6F0
  BLOCK(0xB6F0, 3);
  JMP(0x03B6F0, 0xBB11, kRoutine03BB11);
L_B6F3:  // 03:B6F3
  BLOCK(0xB6F3, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x5C);
  JMP(0x03B6F3, 0xBB04, kRoutine03BB04);
}

// Walk right; the player request once after 30 frames; leap past X $0A70.
uint32_t body_03_B700_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B700
  BLOCK(0xB700, 19);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A41);
  TRB8(ABS, 0x09E9);
  LDA8(DP, 0x3C);
  BEQ(L_B719);
  // 03:B70C
  BLOCK(0xB70C, 7);
  DEC8(DP, 0x3C);
  BNE(L_B719);
  // 03:B710
  BLOCK(0xB710, 14);
  REP(0x20);
  LDA16(IMM, 0x0A70);
  JSL_AT(0x03B715, 0x04D24B);
L_B719:  // 03:B719
  BLOCK(0xB719, 11);
  REP(0x20);
  JSL_AT(0x03B71B, 0x02D7F3);
  // 03:B71F
  BLOCK(0xB71F, 9);
  LDA16(IMM, 0x0A70);
  CMP16(DP, 0x05);
  BMI(L_B729);
  // 03:B726
  BLOCK(0xB726, 3);
  JMP(0x03B726, 0xBB11, kRoutine03BB11);
L_B729:  // 03:B729
  BLOCK(0xB729, 34);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  SEP(0x20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x11);
  JSL_AT(0x03B738, 0x01802B);
  // 03:B73C
  BLOCK(0xB73C, 5);
  LDA8(IMM, 0x7F);
  JMP(0x03B73C, 0xBB04, kRoutine03BB04);
}

// Player hold, then rise out of view.
uint32_t body_03_B741_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B741
  BLOCK(0xB741, 6);
  JSR(0x03B741, 0xB74D, kRoutine03B74D);
  // 03:B744
  BLOCK(0xB744, 3);
  JMP(0x03B744, 0xA9EE, kRoutine03A9EE);
}

// Player hold, then the window-mask step behind the on-screen test of $03:B863.
uint32_t body_03_B747_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B747
  BLOCK(0xB747, 6);
  JSR(0x03B747, 0xB74D, kRoutine03B74D);
  // 03:B74A
  BLOCK(0xB74A, 3);
  JMP_AT(0x03B74A, 0xB867);
}

// Player hold: the player's facing bits cleared; request $B4 at its sub-state pair $66/$08.
uint32_t body_03_B74D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B74D
  BLOCK(0xB74D, 22);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A41);
  TRB8(ABS, 0x09E9);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x66);
  BNE(L_B76C);
  // 03:B75C
  BLOCK(0xB75C, 8);
  LDA8(ABS, 0x09DB);
  CMP8(IMM, 0x08);
  BNE(L_B76C);
  // 03:B763
  BLOCK(0xB763, 16);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x1F5F);
  JSL_AT(0x03B768, 0x04D2D6);
L_B76C:  // 03:B76C
  BLOCK(0xB76C, 6);
  RTS(0x03B76C);
}

// ---- State $12, second branch ---------------------------------------------------------------
// Fall until terrain contact.
uint32_t body_03_B76D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B76D
  BLOCK(0xB76D, 6);
  JSR(0x03B76D, 0xBAF6, kRoutine03BAF6);
  // 03:B770
  BLOCK(0xB770, 8);
  JSL_AT(0x03B770, 0x02D6F8);
  // 03:B774
  BLOCK(0xB774, 8);
  JSL_AT(0x03B774, 0x04C0F7);
  // 03:B778
  BLOCK(0xB778, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_B782);
  // 03:B77E
  BLOCK(0xB77E, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B782:  // 03:B782
  BLOCK(0xB782, 4);
  JML_AT(0x03B782, 0x02D636);
}

// Landing animation; at its end mark animation 1 and the leap's speeds.
uint32_t body_03_B786_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B786
  BLOCK(0xB786, 5);
  LDA8(DP, 0x0F);
  BPL(L_B7A2);
  // 03:B78A
  BLOCK(0xB78A, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x03B790, 0x04B967);
  // 03:B794
  BLOCK(0xB794, 20);
  REP(0x20);
  LDA16(IMM, 0x0178);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0553);
  STA16(DP, 0x1C);
  SEP(0x20);
L_B7A2:  // 03:B7A2
  BLOCK(0xB7A2, 8);
  JSL_AT(0x03B7A2, 0x04B94A);
  // 03:B7A6
  BLOCK(0xB7A6, 4);
  JML_AT(0x03B7A6, 0x02D636);
}

// Animation 1 on the spot until its end mark.
uint32_t body_03_B7AA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B7AA
  BLOCK(0xB7AA, 5);
  LDA8(DP, 0x0F);
  BPL(L_B7B2);
  // 03:B7AE
  BLOCK(0xB7AE, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B7B2:  // 03:B7B2
  BLOCK(0xB7B2, 8);
  JSL_AT(0x03B7B2, 0x04B94A);
  // 03:B7B6
  BLOCK(0xB7B6, 4);
  JML_AT(0x03B7B6, 0x02D636);
}

// Leap until contact with the linked record.
uint32_t body_03_B7BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B7BA
  BLOCK(0xB7BA, 8);
  JSL_AT(0x03B7BA, 0x02D6F8);
  // 03:B7BE
  BLOCK(0xB7BE, 15);
  REP(0x10);
  LDX16(DP, 0x0C);
  JSL_AT(0x03B7C2, 0x04CC5C);
  // 03:B7C6
  BLOCK(0xB7C6, 5);
  SEP(0x30);
  BCC(L_B7E1);
  // 03:B7CA
  BLOCK(0xB7CA, 40);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  TRB8(ABS, 0x1F53);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0x03);
  JSL_AT(0x03B7DD, 0x04B967);
L_B7E1:  // 03:B7E1
  BLOCK(0xB7E1, 4);
  JML_AT(0x03B7E1, 0x02D636);
}

// Fall until terrain contact.
uint32_t body_03_B7E5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B7E5
  BLOCK(0xB7E5, 8);
  JSL_AT(0x03B7E5, 0x02D6F8);
  // 03:B7E9
  BLOCK(0xB7E9, 8);
  JSL_AT(0x03B7E9, 0x04C0F7);
  // 03:B7ED
  BLOCK(0xB7ED, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_B7F7);
  // 03:B7F3
  BLOCK(0xB7F3, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_B7F7:  // 03:B7F7
  BLOCK(0xB7F7, 4);
  JML_AT(0x03B7F7, 0x02D636);
}

// Landing animation; at its end mark the type-$2A object with parameter 1.
uint32_t body_03_B7FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B7FB
  BLOCK(0xB7FB, 5);
  LDA8(DP, 0x0F);
  BPL(L_B80E);
  // 03:B7FF
  BLOCK(0xB7FF, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL(0x03B805, 0x03AFBA, kRoutine03AFBA);
  // 03:B809
  BLOCK(0xB809, 8);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x1F53);
L_B80E:  // 03:B80E
  BLOCK(0xB80E, 8);
  JSL_AT(0x03B80E, 0x04B94A);
  // 03:B812
  BLOCK(0xB812, 4);
  JML_AT(0x03B812, 0x02D636);
}
