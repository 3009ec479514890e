// Translated routines of $03:C800-$03:CFFF: the camera-window test and spawn of the T3b
// slot 1 object, and the state handlers of one large 64-byte object (entrance, attack
// steps on +$03, closing) with the spawn, removal and window set-up routines they share.
#include "game/bank03_part09.h"

#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- T3b slot 1 object: window test and spawn ---------------------------------------------------

// State 2: state 4 once the camera X leaves [$E043, $E045) of the variant (4v in 8 bits).
uint32_t body_03_C81A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C81A
  BLOCK(0xC81A, 24);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(ABSX, 0xE043);
  BCC(L_C830);
  // 03:C829
  BLOCK(0xC829, 10);
  CMP16(ABSX, 0xE045);
  SEP(0x20);
  BCC(L_C836);
L_C830:  // 03:C830
  BLOCK(0xC830, 8);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_C836:  // 03:C836
  BLOCK(0xC836, 6);
  RTS(0x03C836);
}

// Spawn one record: a free record of the main list's first part gets type $E02B and
// sub-type $E03B + the counter +$0E of the variant, state 0.
uint32_t body_03_C837_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C837
  BLOCK(0xC837, 11);
  REP(0x10);
  JSL_AT(0x03C839, 0x02D8A7);
  // 03:C83D
  BLOCK(0xC83D, 2);
  BNE(L_C85E);
  // 03:C83F
  BLOCK(0xC83F, 52);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  TAY16();
  SEP(0x20);
  INC8(ABSX, 0x0000);
  STZ8(ABSX, 0x0001);
  LDA8(ABSY, 0xE02B);  // x16
  STA8(ABSX, 0x000A);
  LDA8(ABSY, 0xE03B);  // x16
  CLC();
  ADC8(DP, 0x0E);
  STA8(ABSX, 0x000B);
L_C85E:  // 03:C85E
  BLOCK(0xC85E, 9);
  SEP(0x30);
  RTS(0x03C860);
}

// ---- Entrance handler: root and set-up ----------------------------------------------------------

static const RecompRoutine *const kTableC89B[] = {&kRoutine03C8A1, &kRoutine03C8F0, &kRoutine03C95A};

// The entrance handler's common return.
static uint32_t tail_03_C8EF(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C8EF
  BLOCK(0xC8EF, 6);
  RTL(0x03C8EF);
}

// Root: the sub-state routine by +$02.
uint32_t body_03_C896_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C896
  BLOCK(0xC896, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03C898, 0xC89B, kTableC89B);
}

// Sub-state 0: removal when $1FAE is not $0C and $1FC8 bit 6 is set; waits while
// $1FAE is $0C and the player's sub-state is not 0; else the player request, sound
// block $5F (and set $27 while $1F39 is set), the windows, and with $1FAE = $0C task
// slot 1 with $1F18 = 5; sub-state 2.
uint32_t body_03_C8A1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C8A1
  BLOCK(0xC8A1, 8);
  JSL_AT(0x03C8A1, 0x04D8CF);
  // 03:C8A5
  BLOCK(0xC8A5, 2);
  BEQ(L_C8AF);
  // 03:C8A7
  BLOCK(0xC8A7, 6);
  BIT8(ABS, 0x1FC8);
  BVC(L_C8B4);
  // 03:C8AC
  BLOCK(0xC8AC, 3);
  JMP(0x03C8AC, 0xCD8F, kRoutine03CD8F);
L_C8AF:  // 03:C8AF
  BLOCK(0xC8AF, 6);
  LDA8(ABS, 0x09DA);
  BNE(L_C8EF);
L_C8B4:  // 03:C8B4
  BLOCK(0xC8B4, 8);
  JSL_AT(0x03C8B4, 0x04D1CA);
  // 03:C8B8
  BLOCK(0xC8B8, 34);
  STZ8(ABS, 0x1F54);
  STZ8(ABS, 0x1F55);
  STZ8(ABS, 0x1F56);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCD90);
  LDA8(IMM, 0x5F);
  JSL_AT(0x03C8CD, 0x00850F);
  // 03:C8D1
  BLOCK(0xC8D1, 7);
  LDA8(LONG, 0x001F39);
  BEQ(L_C8DD);
  // 03:C8D7
  BLOCK(0xC8D7, 10);
  LDA8(IMM, 0x27);
  JSL_AT(0x03C8D9, 0x0084BC);
L_C8DD:  // 03:C8DD
  BLOCK(0xC8DD, 6);
  JSR(0x03C8DD, 0xCFD9, kRoutine03CFD9);
  // 03:C8E0
  BLOCK(0xC8E0, 8);
  JSL_AT(0x03C8E0, 0x04D8CF);
  // 03:C8E4
  BLOCK(0xC8E4, 2);
  BNE(L_C8EF);
  // 03:C8E6
  BLOCK(0xC8E6, 14);
  LDA8(IMM, 0x05);
  STA8(ABS, 0x1F18);
  JSL_AT(0x03C8EB, 0x00B1DC);
L_C8EF:
  return tail_03_C8EF(cpu, rf_);
}

// Sub-state 2: once task slot 1 is free, the record is initialised from its parameter
// row, faces the player and stands 64 pixels beyond the view's right edge moving left;
// $1F1F = D; sub-state 4, state 0; stream 5 of its animation.
uint32_t body_03_C8F0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C8F0
  BLOCK(0xC8F0, 6);
  LDA8(ABS, 0x0040);
  BNE(L_C8EF);
  // 03:C8F5
  BLOCK(0xC8F5, 8);
  JSL_AT(0x03C8F5, 0x02E15C);
  // 03:C8F9
  BLOCK(0xC8F9, 41);
  LDA8(DP, 0x28);
  STA8(ABS, 0x1F57);
  STZ8(DP, 0x27);
  STZ8(DP, 0x3B);
  STZ8(DP, 0x3D);
  STZ8(DP, 0x35);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(DP, 0x11);
  STA8(DP, 0x38);
  JSL_AT(0x03C910, 0x02E13F);
  // 03:C914
  BLOCK(0xC914, 8);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  BEQ(L_C921);
  // 03:C91B
  BLOCK(0xC91B, 8);
  LDA8(IMM, 0x8F);
  STA8(DP, 0x08);
  BRA(L_C925);
L_C921:  // 03:C921
  BLOCK(0xC921, 5);
  LDA8(IMM, 0x9F);
  STA8(DP, 0x08);
L_C925:  // 03:C925
  BLOCK(0xC925, 74);
  LDA8(ABS, 0x1E61);
  STA8(DP, 0x09);
  REP(0x21);
  LDA16(IMM, 0x0140);
  ADC16(ABS, 0x1E5D);
  STA16(DP, 0x05);
  LDA16(IMM, 0xFE00);
  STA16(DP, 0x1A);
  LDA16(IMM, 0xF0DD);
  STA16(DP, 0x31);
  LDA16(IMM, 0xEA8D);
  STA16(DP, 0x20);
  TDC();
  STA16(ABS, 0x1F1F);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STA8(ABS, 0x1F55);
  STZ8(DP, 0x03);
  STZ8(DP, 0x01);
  LDA8(IMM, 0x05);
  JML_AT(0x03C956, 0x04B967);
L_C8EF:
  return tail_03_C8EF(cpu, rf_);
}

// ---- Entrance handler: walk-in and hit-point fill ------------------------------------------------

static const RecompRoutine *const kTableC96B[] = {&kRoutine03C975, &kRoutine03C980, &kRoutine03C9A2, &kRoutine03C9B1,
                                                  &kRoutine03C9BE};

static uint32_t tail_03_CDB1(CpuState *cpu, const RecompFrame &rf_);

// Sub-state 4: the step by +$03, then the on-screen test, the animation step and the
// frame graphics.
uint32_t body_03_C95A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C95A
  BLOCK(0xC95A, 11);
  LDX8(DP, 0x03);
  JSR_TABLE(0x03C95C, 0xC96B, kTableC96B);
  // 03:C95F
  BLOCK(0xC95F, 8);
  JSL_AT(0x03C95F, 0x02D636);
  // 03:C963
  BLOCK(0xC963, 8);
  JSL_AT(0x03C963, 0x04B94A);
  // 03:C967
  BLOCK(0xC967, 4);
  JML_AT(0x03C967, 0x04BCA2);
}

// Step 0: +$3D bit 1, step 2, and the companion (type $1C) linked to this record.
uint32_t body_03_C975_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C975
  BLOCK(0xC975, 15);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x3D);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JMP_LOCAL(L_CDB1);
L_CDB1:
  return tail_03_CDB1(cpu, rf_);
}

// Step 2: the walk-in with the spawn pacer until X <= camera X + v (v widened by the
// host's window hook); then stream 6 and step 4.
uint32_t body_03_C980_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C980
  BLOCK(0xC980, 8);
  JSL_AT(0x03C980, 0x02D78E);
  // 03:C984
  BLOCK(0xC984, 6);
  JSR(0x03C984, 0xCDE0, kRoutine03CDE0);
  // 03:C987
  BLOCK(0xC987, 20);
  REP(0x21);
  LDA16(ABS, 0x1E5D);
  ADC16(IMM, K3WsObjWinAdd(0x00C0));
  CMP16(DP, 0x05);
  SEP(0x20);
  BMI(L_C9A1);
  // 03:C995
  BLOCK(0xC995, 18);
  STZ8(DP, 0x3D);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x06);
  JSL_AT(0x03C99D, 0x04B967);
L_C9A1:  // 03:C9A1
  BLOCK(0xC9A1, 6);
  RTS(0x03C9A1);
}

// Step 4: at the stream's end, stream $0E and step 6.
uint32_t body_03_C9A2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C9A2
  BLOCK(0xC9A2, 5);
  LDA8(DP, 0x0F);
  BPL(L_C9B0);
  // 03:C9A6
  BLOCK(0xC9A6, 10);
  LDA8(IMM, 0x0E);
  JSL_AT(0x03C9A8, 0x04B967);
  // 03:C9AC
  BLOCK(0xC9AC, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
L_C9B0:  // 03:C9B0
  BLOCK(0xC9B0, 6);
  RTS(0x03C9B0);
}

// Step 6: at the stream's end, step 8 with +$39 = 2.
uint32_t body_03_C9B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C9B1
  BLOCK(0xC9B1, 5);
  LDA8(DP, 0x0F);
  BPL(L_C9BD);
  // 03:C9B5
  BLOCK(0xC9B5, 10);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
L_C9BD:  // 03:C9BD
  BLOCK(0xC9BD, 6);
  RTS(0x03C9BD);
}

// Step 8: every second frame one hit point with request $15 until +$27 holds $20; then
// state 2, sub-state 2, the player released and sound set $1A while $1F39 is set.
uint32_t body_03_C9BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C9BE
  BLOCK(0xC9BE, 7);
  DEC8(DP, 0x39);
  BNE(L_C9F6);
  // 03:C9C2
  BLOCK(0xC9C2, 14);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(DP, 0x27);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x20);
  BEQ(L_C9DA);
  // 03:C9CE
  BLOCK(0xC9CE, 17);
  INC_A8();
  ORA8(IMM, 0x80);
  STA8(DP, 0x27);
  LDA8(IMM, 0x15);
  JSL_AT(0x03C9D5, 0x01802B);
  // 03:C9D9
  BLOCK(0xC9D9, 6);
  RTS(0x03C9D9);
L_C9DA:  // 03:C9DA
  BLOCK(0xC9DA, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  JSL_AT(0x03C9E6, 0x04D1EF);
  // 03:C9EA
  BLOCK(0xC9EA, 7);
  LDA8(LONG, 0x001F39);
  BEQ(L_C9F6);
  // 03:C9F0
  BLOCK(0xC9F0, 10);
  LDA8(IMM, 0x1A);
  JSL_AT(0x03C9F2, 0x0084BC);
L_C9F6:  // 03:C9F6
  BLOCK(0xC9F6, 6);
  RTS(0x03C9F6);
}

// ---- Single-routine sub-state handler $03:CAF9 -----------------------------------------------

// While the player's sub-state is $74: stream $0E with contact damage 0, then stream 0;
// otherwise +$39 counts down and at 0 the damage 3 and sub-state 0. Faces the player.
uint32_t body_03_CAF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CAF9
  BLOCK(0xCAF9, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x74);
  BNE(L_CB1D);
  // 03:CB00
  BLOCK(0xCB00, 5);
  LDA8(DP, 0x03);
  BEQ(L_CB11);
  // 03:CB04
  BLOCK(0xCB04, 4);
  DEC_A8();
  BNE(L_CB29);
  // 03:CB07
  BLOCK(0xCB07, 15);
  INC8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03CB0B, 0x04B967);
  // 03:CB0F
  BLOCK(0xCB0F, 3);
  BRA(L_CB29);
L_CB11:  // 03:CB11
  BLOCK(0xCB11, 18);
  INC8(DP, 0x03);
  STZ8(DP, 0x26);
  LDA8(IMM, 0x0E);
  JSL_AT(0x03CB17, 0x04B967);
  // 03:CB1B
  BLOCK(0xCB1B, 3);
  BRA(L_CB29);
L_CB1D:  // 03:CB1D
  BLOCK(0xCB1D, 7);
  DEC8(DP, 0x39);
  BNE(L_CB29);
  // 03:CB21
  BLOCK(0xCB21, 11);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
L_CB29:  // 03:CB29
  BLOCK(0xCB29, 8);
  JSL_AT(0x03CB29, 0x02E13F);
  // 03:CB2D
  BLOCK(0xCB2D, 6);
  RTS(0x03CB2D);
}

// ---- Step tree $03:CB2E: moving phase ended by terrain contact ----------------------------------

static const RecompRoutine *const kTableCB33[] = {&kRoutine03CB3B, &kRoutine03CB52, &kRoutine03CB8F, &kRoutine03CBA2};

// The return of step 4 (also taken by step 6 while its stream runs).
static uint32_t tail_03_CBA1(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CBA1
  BLOCK(0xCBA1, 6);
  RTS(0x03CBA1);
}

// Exit sequence of the step trees: +$39 = 30, stream 0, contact damage 3, sub-state 2,
// step 0.
static uint32_t tail_03_CBA6(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CBA6
  BLOCK(0xCBA6, 15);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x00);
  JSL_AT(0x03CBAC, 0x04B967);
  // 03:CBB0
  BLOCK(0xCBB0, 19);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x03CBBA);
}

// Root: the step by +$03.
uint32_t body_03_CB2E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CB2E
  BLOCK(0xCB2E, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03CB30, 0xCB33, kTableCB33);
}

// Step 0: at the stream's end, step 2, +$3D bit 1, contact damage 5, stream 5.
uint32_t body_03_CB3B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CB3B
  BLOCK(0xCB3B, 5);
  LDA8(DP, 0x0F);
  BPL(L_CB51);
  // 03:CB3F
  BLOCK(0xCB3F, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x3D);
  LDA8(IMM, 0x05);
  STA8(DP, 0x26);
  LDA8(IMM, 0x05);
  JSL_AT(0x03CB4D, 0x04B967);
L_CB51:  // 03:CB51
  BLOCK(0xCB51, 6);
  RTS(0x03CB51);
}

// Step 2: motion, spawn pacer and terrain test; on contact the camera bytes, sound $49,
// +$39 = 60 and step 4; in sub-state 4 a count of +$39 to 0 also ends the phase.
uint32_t body_03_CB52_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CB52
  BLOCK(0xCB52, 8);
  JSL_AT(0x03CB52, 0x02D78E);
  // 03:CB56
  BLOCK(0xCB56, 6);
  JSR(0x03CB56, 0xCDE0, kRoutine03CDE0);
  // 03:CB59
  BLOCK(0xCB59, 8);
  JSL_AT(0x03CB59, 0x04C0F7);
  // 03:CB5D
  BLOCK(0xCB5D, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BEQ(L_CB7C);
  // 03:CB63
  BLOCK(0xCB63, 24);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  LDA8(IMM, 0x28);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x03CB71, 0x04D580);
  // 03:CB75
  BLOCK(0xCB75, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x03CB77, 0x018000);
  // 03:CB7B
  BLOCK(0xCB7B, 6);
  RTS(0x03CB7B);
L_CB7C:  // 03:CB7C
  BLOCK(0xCB7C, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x04);
  BNE(L_CB8E);
  // 03:CB82
  BLOCK(0xCB82, 7);
  DEC8(DP, 0x39);
  BNE(L_CB8E);
  // 03:CB86
  BLOCK(0xCB86, 10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_CB8E:  // 03:CB8E
  BLOCK(0xCB8E, 6);
  RTS(0x03CB8E);
}

// Step 4: when +$39 runs out, step 6, +$3D bits 0-1 cleared, stream 6.
uint32_t body_03_CB8F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CB8F
  BLOCK(0xCB8F, 7);
  DEC8(DP, 0x39);
  BNE(L_CBA1);
  // 03:CB93
  BLOCK(0xCB93, 22);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x03);
  TRB8(DP, 0x3D);
  LDA8(IMM, 0x06);
  JSL_AT(0x03CB9D, 0x04B967);
L_CBA1:
  return tail_03_CBA1(cpu, rf_);
}

// Step 6: at the stream's end, the exit sequence.
uint32_t body_03_CBA2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CBA2
  BLOCK(0xCBA2, 5);
  LDA8(DP, 0x0F);
  BPL(L_CBA1);
  return tail_03_CBA6(cpu, rf_);
L_CBA1:
  return tail_03_CBA1(cpu, rf_);
}

// ---- Step tree $03:CBBB: three launched type-$20 objects -------------------------------------

static const RecompRoutine *const kTableCBC2[] = {&kRoutine03CBCA, &kRoutine03CBDF, &kRoutine03CBF5, &kRoutine03CC04};

// Root: the step by +$03.
uint32_t body_03_CBBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CBBB
  BLOCK(0xCBBB, 12);
  SEP(0x20);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03CBBF, 0xCBC2, kTableCBC2);
}

// Step 0: faces the player; three launches, +$39 = 3, stream $0A, step 2.
uint32_t body_03_CBCA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CBCA
  BLOCK(0xCBCA, 8);
  JSL_AT(0x03CBCA, 0x02E13F);
  // 03:CBCE
  BLOCK(0xCBCE, 23);
  LDA8(IMM, 0x03);
  STA8(DP, 0x3A);
  STA8(DP, 0x39);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0A);
  JSL_AT(0x03CBDA, 0x04B967);
  // 03:CBDE
  BLOCK(0xCBDE, 6);
  RTS(0x03CBDE);
}

// Step 2: on the launch frame (+$0F bit 6) one type-$20 object, one launch less,
// request $70, step 4.
uint32_t body_03_CBDF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CBDF
  BLOCK(0xCBDF, 7);
  LDA8(DP, 0x0F);
  BIT8(IMM, 0x40);
  BEQ(L_CBF4);
  // 03:CBE5
  BLOCK(0xCBE5, 6);
  JSR(0x03CBE5, 0xCE2F, kRoutine03CE2F);
  // 03:CBE8
  BLOCK(0xCBE8, 20);
  DEC8(DP, 0x3A);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x70);
  JSL_AT(0x03CBF0, 0x01802B);
L_CBF4:  // 03:CBF4
  BLOCK(0xCBF4, 6);
  RTS(0x03CBF4);
}

// Step 4: at the stream's end, stream $0C and step 6.
uint32_t body_03_CBF5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CBF5
  BLOCK(0xCBF5, 5);
  LDA8(DP, 0x0F);
  BPL(L_CC03);
  // 03:CBF9
  BLOCK(0xCBF9, 15);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0C);
  JSL_AT(0x03CBFF, 0x04B967);
L_CC03:  // 03:CC03
  BLOCK(0xCC03, 6);
  RTS(0x03CC03);
}

// Step 6: at the stream's end, faces the player; the next launch (stream $0A, step 2)
// or, after the third, the exit sequence.
uint32_t body_03_CC04_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CC04
  BLOCK(0xCC04, 5);
  LDA8(DP, 0x0F);
  BPL(L_CC1A);
  // 03:CC08
  BLOCK(0xCC08, 8);
  JSL_AT(0x03CC08, 0x02E13F);
  // 03:CC0C
  BLOCK(0xCC0C, 5);
  LDA8(DP, 0x3A);
  BEQ(L_CC1B);
  // 03:CC10
  BLOCK(0xCC10, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0A);
  JSL_AT(0x03CC16, 0x04B967);
L_CC1A:  // 03:CC1A
  BLOCK(0xCC1A, 6);
  RTS(0x03CC1A);
L_CC1B:  // 03:CC1B
  BLOCK(0xCC1B, 3);
  JMP_LOCAL(L_CBA6);
L_CBA6:
  return tail_03_CBA6(cpu, rf_);
}

// ---- Step tree $03:CC1E: player contact, carry and release ------------------------------------

static const RecompRoutine *const kTableCC23[] = {&kRoutine03CC2F, &kRoutine03CC42, &kRoutine03CC80,
                                                  &kRoutine03CCAC, &kRoutine03CCD4, &kRoutine03CCD9};

// The return of step 4 (also taken by step 6 while it moves).
static uint32_t tail_03_CCAB(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CCAB
  BLOCK(0xCCAB, 6);
  RTS(0x03CCAB);
}

// End of a move: step $0A, +$3D bits 0-1 cleared, stream 9. A block of its own only
// when step 8 branches here; step 6 runs into it within its terrain-stop block.
static uint32_t tail_03_CCC5(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) BLOCK(0xCCC5, 22);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  LDA8(IMM, 0x03);
  TRB8(DP, 0x3D);
  LDA8(IMM, 0x09);
  JSL_AT(0x03CCCF, 0x04B967);
  // 03:CCD3
  BLOCK(0xCCD3, 6);
  RTS(0x03CCD3);
}

// Root: the step by +$03.
uint32_t body_03_CC1E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CC1E
  BLOCK(0xCC1E, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03CC20, 0xCC23, kTableCC23);
}

// Step 0: at the stream's end, step 2, +$3D bit 1, stream 8.
uint32_t body_03_CC2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CC2F
  BLOCK(0xCC2F, 5);
  LDA8(DP, 0x0F);
  BPL(L_CC41);
  // 03:CC33
  BLOCK(0xCC33, 22);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x3D);
  LDA8(IMM, 0x08);
  JSL_AT(0x03CC3D, 0x04B967);
L_CC41:  // 03:CC41
  BLOCK(0xCC41, 6);
  RTS(0x03CC41);
}

// Step 2: motion and spawn pacer; while the player has hit points, contact with the
// player's hitbox takes hold of the player (request $96, turn at the boundary of
// $EAA1, placement, step 4); else a terrain stop ends the move (step $0A, stream 9).
uint32_t body_03_CC42_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CC42
  BLOCK(0xCC42, 8);
  JSL_AT(0x03CC42, 0x02D78E);
  // 03:CC46
  BLOCK(0xCC46, 6);
  JSR(0x03CC46, 0xCDE0, kRoutine03CDE0);
  // 03:CC49
  BLOCK(0xCC49, 6);
  LDA8(ABS, 0x09FF);
  BEQ(L_CC67);
  // 03:CC4E
  BLOCK(0xCC4E, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x03CC53, 0x04CC5C);
  // 03:CC57
  BLOCK(0xCC57, 5);
  SEP(0x10);
  BCC(L_CC67);
  // 03:CC5B
  BLOCK(0xCC5B, 15);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x3B);
  JSL_AT(0x03CC5F, 0x04D034);
  // 03:CC63
  BLOCK(0xCC63, 4);
  goto L_CF4D;  // JML $03:CF4D
L_CC67:         // 03:CC67
  BLOCK(0xCC67, 8);
  JSL_AT(0x03CC67, 0x04C0F7);
  // 03:CC6B
  BLOCK(0xCC6B, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BEQ(L_CC7F);
  // 03:CC71
  BLOCK(0xCC71, 22);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x03);
  LDA8(IMM, 0x03);
  TRB8(DP, 0x3D);
  LDA8(IMM, 0x09);
  JSL_AT(0x03CC7B, 0x04B967);
L_CC7F:  // 03:CC7F
  BLOCK(0xCC7F, 6);
  RTS(0x03CC7F);
L_CF4D:  // 03:CF4D
  BLOCK(0xCF4D, 10);
  LDX8(IMM, 0x00);
  LDA8(ABS, 0x1FAE);
  CMP8(IMM, 0x0C);
  BNE(L_CF58);
  // 03:CF56
  BLOCK(0xCF56, 2);
  LDX8(IMM, 0x02);
L_CF58:  // 03:CF58
  BLOCK(0xCF58, 10);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_CF69);
  // 03:CF60
  BLOCK(0xCF60, 11);
  LDA16(DP, 0x05);
  CMP16(ABSX, 0xEAA1);
  BPL(L_CF70);
  // 03:CF67
  BLOCK(0xCF67, 3);
  BRA(L_CF8A);
L_CF69:  // 03:CF69
  BLOCK(0xCF69, 11);
  LDA16(DP, 0x05);
  CMP16(ABSX, 0xEAA1);
  BPL(L_CF8A);
L_CF70:  // 03:CF70
  BLOCK(0xCF70, 40);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  LDA8(ABS, 0x09E9);
  EOR8(IMM, 0x40);
  STA8(ABS, 0x09E9);
  STZ8(DP, 0x39);
  SEP(0x20);
  goto L_CF8C;
L_CF8A:  // 03:CF8A
  BLOCK(0xCF8A, 3);
  SEP(0x20);
L_CF8C:  // 03:CF8C
  BLOCK(0xCF8C, 6);
  JSR(0x03CF8C, 0xCF94, kRoutine03CF94);
  // 03:CF8F
  BLOCK(0xCF8F, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  RTS(0x03CF93);
}

// Step 4: motion, spawn pacer, the player carried along and the release window; a
// terrain stop lets the player go (request $88) with damage 5 and a 4-frame pause.
uint32_t body_03_CC80_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CC80
  BLOCK(0xCC80, 8);
  JSL_AT(0x03CC80, 0x02D78E);
  // 03:CC84
  BLOCK(0xCC84, 6);
  JSR(0x03CC84, 0xCDE0, kRoutine03CDE0);
  // 03:CC87
  BLOCK(0xCC87, 6);
  JSR(0x03CC87, 0xCF94, kRoutine03CF94);
  // 03:CC8A
  BLOCK(0xCC8A, 6);
  JSR(0x03CC8A, 0xCFB4, kRoutine03CFB4);
  // 03:CC8D
  BLOCK(0xCC8D, 8);
  JSL_AT(0x03CC8D, 0x04C0F7);
  // 03:CC91
  BLOCK(0xCC91, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BEQ(L_CCAB);
  // 03:CC97
  BLOCK(0xCC97, 8);
  JSL_AT(0x03CC97, 0x04D0C0);
  // 03:CC9B
  BLOCK(0xCC9B, 22);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x3B);
  LDA8(IMM, 0x05);
  STA8(DP, 0x26);
  LDA8(IMM, 0x04);
  STA8(DP, 0x39);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
L_CCAB:
  return tail_03_CCAB(cpu, rf_);
}

// Step 6: motion and spawn pacer until a terrain stop (damage 3, step $0A, stream 9).
uint32_t body_03_CCAC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CCAC
  BLOCK(0xCCAC, 8);
  JSL_AT(0x03CCAC, 0x02D78E);
  // 03:CCB0
  BLOCK(0xCCB0, 6);
  JSR(0x03CCB0, 0xCDE0, kRoutine03CDE0);
  // 03:CCB3
  BLOCK(0xCCB3, 8);
  JSL_AT(0x03CCB3, 0x04C0F7);
  // 03:CCB7
  BLOCK(0xCCB7, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BEQ(L_CCAB);
  // 03:CCBD (runs on through $CCC5 to the call at $CCCF)
  BLOCK(0xCCBD, 34);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x3B);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  return tail_03_CCC5(cpu, rf_, false);
L_CCAB:
  return tail_03_CCAB(cpu, rf_);
}

// Step 8: when +$39 runs out, step $0A and stream 9.
uint32_t body_03_CCD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CCD4
  BLOCK(0xCCD4, 7);
  DEC8(DP, 0x39);
  BEQ(L_CCC5);
  // 03:CCD8
  BLOCK(0xCCD8, 6);
  RTS(0x03CCD8);
L_CCC5:
  return tail_03_CCC5(cpu, rf_, true);
}

// Step $0A: at the stream's end, stream 0, +$39 = 30, sub-state 2, step 0.
uint32_t body_03_CCD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CCD9
  BLOCK(0xCCD9, 5);
  LDA8(DP, 0x0F);
  BPL(L_CCED);
  // 03:CCDD
  BLOCK(0xCCDD, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x03CCDF, 0x04B967);
  // 03:CCE3
  BLOCK(0xCCE3, 13);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_CCED:  // 03:CCED
  BLOCK(0xCCED, 6);
  RTS(0x03CCED);
}

// ---- Step tree $03:CCEE and the type-$20 child ----------------------------------------------------

static const RecompRoutine *const kTableCCF3[] = {&kRoutine03CCF9, &kRoutine03CD16, &kRoutine03CD25};

// The return of step 0 (also taken by step 2 while it counts).
static uint32_t tail_03_CD15(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CD15
  BLOCK(0xCD15, 6);
  RTS(0x03CD15);
}

// Root: the step by +$03.
uint32_t body_03_CCEE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CCEE
  BLOCK(0xCCEE, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03CCF0, 0xCCF3, kTableCCF3);
}

// Step 0: at the stream's end, +$39 = 180, step 2, a type-$20 object beside this one,
// damage column $0D, stream 2.
uint32_t body_03_CCF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CCF9
  BLOCK(0xCCF9, 5);
  LDA8(DP, 0x0F);
  BPL(L_CD15);
  // 03:CCFD
  BLOCK(0xCCFD, 16);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x39);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR(0x03CD05, 0xCE08, kRoutine03CE08);
  // 03:CD08
  BLOCK(0xCD08, 19);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x28);
  STA8(ABS, 0x1F57);
  LDA8(IMM, 0x02);
  JSL_AT(0x03CD11, 0x04B967);
L_CD15:
  return tail_03_CD15(cpu, rf_);
}

// Step 2: when +$39 runs out, step 4 and stream 3.
uint32_t body_03_CD16_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD16
  BLOCK(0xCD16, 7);
  DEC8(DP, 0x39);
  BNE(L_CD15);
  // 03:CD1A
  BLOCK(0xCD1A, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x03);
  JSL_AT(0x03CD20, 0x04B967);
  // 03:CD24
  BLOCK(0xCD24, 6);
  RTS(0x03CD24);
L_CD15:
  return tail_03_CD15(cpu, rf_);
}

// Step 4: at the stream's end, +$3B cleared, damage column $13, the exit sequence.
uint32_t body_03_CD25_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD25
  BLOCK(0xCD25, 5);
  LDA8(DP, 0x0F);
  BPL(L_CD39);
  // 03:CD29
  BLOCK(0xCD29, 20);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  STZ8(DP, 0x3B);
  LDA8(IMM, 0x13);
  STA8(DP, 0x28);
  STA8(ABS, 0x1F57);
  JMP_LOCAL(L_CBA6);
L_CD39:  // 03:CD39
  BLOCK(0xCD39, 6);
  RTS(0x03CD39);
L_CBA6:
  return tail_03_CBA6(cpu, rf_);
}

// ---- Single-routine sub-state handler $03:CD3A -----------------------------------------------

// +$39 counts down; every eighth count a 4-pixel shift against the facing and the terrain
// test; at 0, +$39 = 30, +$37 = 90, sub-state 2, step 0, stream 0.
uint32_t body_03_CD3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD3A
  BLOCK(0xCD3A, 7);
  DEC8(DP, 0x39);
  BNE(L_CD53);
  // 03:CD3E
  BLOCK(0xCD3E, 28);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x37);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03CD4E, 0x04B967);
  // 03:CD52
  BLOCK(0xCD52, 6);
  RTS(0x03CD52);
L_CD53:  // 03:CD53
  BLOCK(0xCD53, 7);
  LDA8(DP, 0x39);
  AND8(IMM, 0x07);
  BNE(L_CD79);
  // 03:CD59
  BLOCK(0xCD59, 10);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_CD6B);
  // 03:CD61
  BLOCK(0xCD61, 16);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0004);
  STA16(DP, 0x05);
  BRA(L_CD73);
L_CD6B:  // 03:CD6B
  BLOCK(0xCD6B, 13);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0004);
  STA16(DP, 0x05);
L_CD73:  // 03:CD73
  BLOCK(0xCD73, 11);
  SEP(0x20);
  JSL_AT(0x03CD75, 0x04C0F7);
L_CD79:  // 03:CD79
  BLOCK(0xCD79, 6);
  RTS(0x03CD79);
}

// ---- Closing handler ----------------------------------------------------------------------------

static const RecompRoutine *const kTableCD7F[] = {&kRoutine03CD85, &kRoutine03CD8B, &kRoutine03CD8F};

// The count and closing sequence of 02:E0E6.
static uint32_t tail_03_CD8B(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CD8B
  BLOCK(0xCD8B, 4);
  JML_AT(0x03CD8B, 0x02E0E6);
}

// Root: the step by +$3A.
uint32_t body_03_CD7A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD7A
  BLOCK(0xCD7A, 9);
  LDX8(DP, 0x3A);
  JMP_TABLE(0x03CD7C, 0xCD7F, kTableCD7F);
}

// Step 0: +$0B cleared, the timed sequence started, and its first count.
uint32_t body_03_CD85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD85
  BLOCK(0xCD85, 11);
  STZ8(DP, 0x0B);
  JSL_AT(0x03CD87, 0x02E0BA);
  return tail_03_CD8B(cpu, rf_);
}

// Step 2: the count, then the closing sequence.
uint32_t body_03_CD8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_CD8B(cpu, rf_);
}

// ---- Shared removal, spawn pacer and window set-up ---------------------------------------------

// Removal: $1F3F bit 7 cleared; with $1FAE = $0C the sound set of DB:8917 and $1FDA bit
// 1, else $1FC8 = $FF and $1F36 + 1; the record deleted.
uint32_t body_03_CD8F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CD8F
  BLOCK(0xCD8F, 16);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F3F);
  JSL_AT(0x03CD94, 0x04D8CF);
  // 03:CD98
  BLOCK(0xCD98, 2);
  BEQ(L_CDA4);
  // 03:CD9A
  BLOCK(0xCD9A, 15);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1FC8);
  INC8(ABS, 0x1F36);
  BRA(L_CDAD);
L_CDA4:  // 03:CDA4
  BLOCK(0xCDA4, 8);
  JSL_AT(0x03CDA4, 0x04D8E1);
  // 03:CDA8
  BLOCK(0xCDA8, 8);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x1FDA);
L_CDAD:  // 03:CDAD
  BLOCK(0xCDAD, 4);
  JML_AT(0x03CDAD, 0x02D928);
}

// Spawn pacer: every fifth call a small-object record of type $10 at ($28, $20) from
// the caller, moving up.
uint32_t body_03_CDE0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CDE0
  BLOCK(0xCDE0, 12);
  INC8(DP, 0x35);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x05);
  BNE(L_CE07);
  // 03:CDE8
  BLOCK(0xCDE8, 46);
  STZ8(DP, 0x35);
  REP(0x20);
  LDA16(IMM, 0x0028);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0x0020);
  STA16(ABS, 0x0002);
  STZ16(ABS, 0x0004);
  LDA16(IMM, 0x00C0);
  STA16(ABS, 0x0006);
  REP(0x20);
  JSL_AT(0x03CE03, 0x02DF8A);
L_CE07:  // 03:CE07
  BLOCK(0xCE07, 6);
  RTS(0x03CE07);
}

// Companion of the entrance (step 0): a free small-object record becomes type $1C with
// animation +$16 + 1, +$18, class 4, linked to this record through its +$1A.
static uint32_t tail_03_CDB1(CpuState *cpu, const RecompFrame &rf_) {
  // 03:CDB1
  BLOCK(0xCDB1, 11);
  REP(0x10);
  JSL_AT(0x03CDB3, 0x02D859);
  // 03:CDB7
  BLOCK(0xCDB7, 2);
  BNE(L_CDDD);
  // 03:CDB9
  BLOCK(0xCDB9, 61);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x1C);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x16);
  INC_A8();
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0012);
  STZ8(ABSX, 0x000B);
  REP(0x20);
  STZ16(ABSX, 0x001C);
  TDC();
  STA16(ABSX, 0x001A);
L_CDDD:  // 03:CDDD
  BLOCK(0xCDDD, 3);
  SEP(0x30);
  // 03:CDDF
  BLOCK(0xCDDF, 6);
  RTS(0x03CDDF);
}

// Places a type-$20 object 26 pixels to the side this object faces (+$36 = 2).
uint32_t body_03_CE08_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CE08
  BLOCK(0xCE08, 11);
  REP(0x10);
  JSL_AT(0x03CE0A, 0x02D8DE);
  // 03:CE0E
  BLOCK(0xCE0E, 2);
  BNE(L_CE2C);
  // 03:CE10
  BLOCK(0xCE10, 6);
  JSR(0x03CE10, 0xCE6D, kRoutine03CE6D);
  // 03:CE13
  BLOCK(0xCE13, 17);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0036);
  LDY16(IMM, 0xFFE6);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_CE24);
  // 03:CE21
  BLOCK(0xCE21, 3);
  LDY16(IMM, 0x001A);
L_CE24:  // 03:CE24
  BLOCK(0xCE24, 15);
  REP(0x21);
  TYA16();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
L_CE2C:  // 03:CE2C
  BLOCK(0xCE2C, 3);
  SEP(0x30);
  // 03:CE2E
  BLOCK(0xCE2E, 6);
  RTS(0x03CE2E);
}

// Launches a type-$20 object 32 pixels ahead and 20 above, its X speed from $EA97 by the
// launches left; +$3B counts it.
uint32_t body_03_CE2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CE2F
  BLOCK(0xCE2F, 11);
  REP(0x10);
  JSL_AT(0x03CE31, 0x02D8DE);
  // 03:CE35
  BLOCK(0xCE35, 2);
  BNE(L_CE6A);
  // 03:CE37
  BLOCK(0xCE37, 6);
  JSR(0x03CE37, 0xCE6D, kRoutine03CE6D);
  // 03:CE3A
  BLOCK(0xCE3A, 20);
  STZ8(ABSX, 0x0036);
  INC8(DP, 0x3B);
  LDY16(IMM, 0xFFE0);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_CE4B);
  // 03:CE48
  BLOCK(0xCE48, 3);
  LDY16(IMM, 0x0020);
L_CE4B:  // 03:CE4B
  BLOCK(0xCE4B, 55);
  REP(0x21);
  TYA16();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0014);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x3A);
  DEC_A16();
  ASL_A16();
  AND16(IMM, 0x0006);
  TAY16();
  LDA16(ABSY, 0xEA97);  // x16
  STA16(ABSX, 0x001A);
L_CE6A:  // 03:CE6A
  BLOCK(0xCE6A, 3);
  SEP(0x30);
  // 03:CE6C
  BLOCK(0xCE6C, 6);
  RTS(0x03CE6C);
}

// Fills a new type-$20 record (X) from its creator: in use, state 0, attributes
// (+$11 | +$38) + 2, animation +$16 + 1, +$18, position, creator address in +$38.
uint32_t body_03_CE6D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CE6D
  BLOCK(0xCE6D, 95);
  REP(0x10);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x20);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x0001);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x16);
  INC_A8();
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  ORA8(DP, 0x38);
  CLC();
  ADC8(IMM, 0x02);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  TDC();
  STA16(ABSX, 0x0038);
  SEP(0x20);
  RTS(0x03CEA1);
}

// ---- Step tree $03:CC1E: player placement and release window -----------------------------------

// The player stands at the object's X plus $EA9D by facing, 6 above its Y.
uint32_t body_03_CF94_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CF94
  BLOCK(0xCF94, 9);
  LDY8(IMM, 0x00);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  BEQ(L_CF9E);
  // 03:CF9C
  BLOCK(0xCF9C, 2);
  LDY8(IMM, 0x02);
L_CF9E:  // 03:CF9E
  BLOCK(0xCF9E, 40);
  REP(0x21);
  LDA16(DP, 0x05);
  ADC16(ABSY, 0xEA9D);
  STA16(ABS, 0x09DD);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0006);
  STA16(ABS, 0x09E0);
  SEP(0x20);
  RTS(0x03CFB3);
}

// Release window: +$3A counts the calls with $0A13 bit 7 set, +$39 all calls; at 30
// calls, 5 or more flagged ones release the player (step 6, request $88), fewer start a
// new window.
uint32_t body_03_CFB4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CFB4
  BLOCK(0xCFB4, 8);
  LDA8(ABS, 0x0A13);
  AND8(IMM, 0x80);
  BEQ(L_CFBD);
  // 03:CFBB
  BLOCK(0xCFBB, 5);
  INC8(DP, 0x3A);
L_CFBD:  // 03:CFBD
  BLOCK(0xCFBD, 12);
  INC8(DP, 0x39);
  LDA8(DP, 0x39);
  CMP8(IMM, 0x1E);
  BMI(L_CFD8);
  // 03:CFC5
  BLOCK(0xCFC5, 7);
  LDA8(DP, 0x3A);
  CMP8(IMM, 0x05);
  BPL(L_CFD0);
  // 03:CFCB
  BLOCK(0xCFCB, 12);
  STZ8(DP, 0x39);
  STZ8(DP, 0x3A);
  RTS(0x03CFCF);
L_CFD0:  // 03:CFD0
  BLOCK(0xCFD0, 18);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSL_AT(0x03CFD4, 0x04D0C0);
L_CFD8:  // 03:CFD8
  BLOCK(0xCFD8, 6);
  RTS(0x03CFD8);
}

// Window set-up: both windows empty ($FF..$00), TMW = BG1 and BG2, $1F3F bit 7, two
// 14-byte blocks from $06:EAAB, the window tables at 7F:E100 ($FFFF) and 7F:E200 (0),
// colour 0 = $7FF7.
uint32_t body_03_CFD9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:CFD9
  BLOCK(0xCFD9, 95);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2126);
  STA8(ABS, 0x2128);
  STZ8(ABS, 0x2127);
  STZ8(ABS, 0x2129);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1F3F);
  LDA8(IMM, 0x22);
  STA8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  STZ8(ABS, 0x00C8);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x212E);
  STA8(ABS, 0x1FA9);
  REP(0x30);
  PHB();
  LDX16(IMM, 0xEAAB);
  LDY16(IMM, 0x08ED);
  LDA16(IMM, 0x000D);
  MVN(0xD00B, 0x06, 0x00);
  LDX16(IMM, 0xEAB9);
  LDY16(IMM, 0xE000);
  LDA16(IMM, 0x000D);
  MVN(0xD017, 0x06, 0x7F);
  PLB();
  LDX16(IMM, 0x00F0);
L_D01E:  // 03:D01E
  BLOCK(0xD01E, 23);
  LDA16(IMM, 0xFFFF);
  STA16(LONGX, 0x7FE100);
  INC_A16();
  STA16(LONGX, 0x7FE200);
  DEX16();
  DEX16();
  BPL(L_D01E);
  // 03:D02E
  BLOCK(0xD02E, 25);
  LDA16(IMM, 0x7FF7);
  STA16(ABS, 0x0300);
  SEP(0x30);
  STZ8(ABS, 0x08ED);
  STZ8(ABS, 0x08F4);
  RTS(0x03D03C);
}
