// Translated routines of $01:8800-$01:8FFF (so far): the handler of object list 0B48 types 5-7,
// the player's shots of handler table T5 slots 0 and 6, the placements relative to the player (by its offset tables or
// a fixed offset) and the mirroring by the flip bits.
#include "game/bank01_part01.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Object list 0B48 types 5 to 7 --------------------------------------------------------------

// On the player's position with its bits 4-7 of $09E9; sub-type 0 lives on bit 2 of $0A84 and
// $0A0B = $12, the others play their animation once; the player's end conditions delete it.
uint32_t body_01_8851_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8851
  BLOCK(0x8851, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_88CC);
  // 01:8856
  BLOCK(0x8856, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BEQ(L_88CC);
  // 01:885D
  BLOCK(0x885D, 4);
  CMP8(IMM, 0x76);
  BEQ(L_88CC);
  // 01:8861
  BLOCK(0x8861, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_88CC);
  // 01:8868
  BLOCK(0x8868, 5);
  LDA8(DP, 0x01);
  BNE(L_888E);
  // 01:886C
  BLOCK(0x886C, 47);
  INC8(DP, 0x01);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  STZ8(DP, 0x18);
  LDA8(DP, 0x0B);
  CLC();
  ADC8(IMM, 0x63);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JML(0x01888A, 0x04B967, recomp_routine_at(cpu, 0x04B967));
L_888E:  // 01:888E
  BLOCK(0x888E, 45);
  LDA8(IMM, 0xF0);
  TRB8(DP, 0x11);
  AND8(ABS, 0x09E9);
  TSB8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BEQ(L_88AF);
  // 01:88A9
  BLOCK(0x88A9, 5);
  LDA8(DP, 0x0F);
  BMI(L_88CC);
  // 01:88AD
  BLOCK(0x88AD, 3);
  BRA(L_88C4);
L_88AF:  // 01:88AF
  BLOCK(0x88AF, 8);
  LDA8(ABS, 0x0A84);
  AND8(IMM, 0x04);
  BEQ(L_88CC);
  // 01:88B6
  BLOCK(0x88B6, 8);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x12);
  BEQ(L_88C4);
  // 01:88BD
  BLOCK(0x88BD, 8);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A84);
  BRA(L_88CC);
L_88C4:  // 01:88C4
  BLOCK(0x88C4, 8);
  JSL_AT(0x0188C4, 0x04B94A);
  // 01:88C8
  BLOCK(0x88C8, 4);
  JML(0x0188C8, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_88CC:  // 01:88CC
  BLOCK(0x88CC, 4);
  JML(0x0188CC, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Handler table T5 slot 0 ---------------------------------------------------------------------

static const RecompRoutine *const kTable88D8[] = {&kRoutine0188E2, &kRoutine018913, &kRoutine018948, &kRoutine018966,
                                                  &kRoutine018966};

// Root: the state routine by +$01.
uint32_t body_01_88D2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:88D2
  BLOCK(0x88D2, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x0188D4, 0x88D8, kTable88D8);
  // 01:88D7
  BLOCK(0x88D7, 6);
  RTL(0x0188D7);
}

// State 0: placed at the player, 4 pixels per frame towards its facing, acceleration $40, collision
// set $B7FB, animation 8 stream 4.
uint32_t body_01_88E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:88E2
  BLOCK(0x88E2, 6);
  JSR(0x0188E2, 0x8B6B, kRoutine018B6B);
  // 01:88E5
  BLOCK(0x88E5, 15);
  REP(0x20);
  LDA16(IMM, 0x0400);
  BIT16(DP, 0x10);
  BVS(L_88F1);
  // 01:88EE
  BLOCK(0x88EE, 3);
  LDA16(IMM, 0xFC00);
L_88F1:  // 01:88F1
  BLOCK(0x88F1, 38);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB7FB);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  JSL_AT(0x018904, 0x02D636);
  // 01:8908
  BLOCK(0x8908, 18);
  LDA8(IMM, 0x08);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x01890E, 0x04B967);
  // 01:8912
  BLOCK(0x8912, 6);
  RTS(0x018912);
}

// State 2: accelerate towards the facing side, held at 6 pixels per frame on that side; move,
// on-screen test; outside the window it is deleted ($0A0D counted down).
uint32_t body_01_8913_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8913
  BLOCK(0x8913, 6);
  BIT8(DP, 0x11);
  BVS(L_892A);
  // 01:8917
  BLOCK(0x8917, 8);
  JSL_AT(0x018917, 0x02D6F8);
  // 01:891B
  BLOCK(0x891B, 12);
  REP(0x20);
  LDA16(IMM, 0xFA00);
  CMP16(DP, 0x1A);
  BPL(L_8926);
  // 01:8924
  BLOCK(0x8924, 3);
  BRA(L_8939);
L_8926:  // 01:8926
  BLOCK(0x8926, 7);
  STA16(DP, 0x1A);
  BRA(L_8939);
L_892A:  // 01:892A
  BLOCK(0x892A, 8);
  JSL_AT(0x01892A, 0x02D719);
  // 01:892E
  BLOCK(0x892E, 12);
  REP(0x20);
  LDA16(IMM, 0x0600);
  CMP16(DP, 0x1A);
  BPL(L_8939);
  // 01:8937
  BLOCK(0x8937, 4);
  STA16(DP, 0x1A);
L_8939:  // 01:8939
  BLOCK(0x8939, 11);
  SEP(0x20);
  JSL_AT(0x01893B, 0x02D636);
  // 01:893F
  BLOCK(0x893F, 5);
  LDA8(DP, 0x0E);
  BEQ(L_896C);
  // 01:8943
  BLOCK(0x8943, 8);
  JSL_AT(0x018943, 0x04B94A);
  // 01:8947
  BLOCK(0x8947, 6);
  RTS(0x018947);
L_896C:  // 01:896C
  BLOCK(0x896C, 14);
  DEC8(ABS, 0x0A0D);
  JSL_AT(0x01896F, 0x02D933);
  // 01:8973
  BLOCK(0x8973, 6);
  RTS(0x018973);
}

// State 4: X speed reversed, 3 pixels per frame upward, no acceleration; no further hits.
uint32_t body_01_8948_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8948
  BLOCK(0x8948, 29);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1E);
  SEP(0x20);
  JSL_AT(0x01895B, 0x02D636);
  // 01:895F
  BLOCK(0x895F, 16);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x018965);
}

// States 6 and 8: the effect at the contact point, then deleted ($0A0D counted down).
uint32_t body_01_8966_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8966
  BLOCK(0x8966, 13);
  INC8(DP, 0x30);
  JSL_AT(0x018968, 0x04D757);
  // 01:896C
  BLOCK(0x896C, 14);
  DEC8(ABS, 0x0A0D);
  JSL_AT(0x01896F, 0x02D933);
  // 01:8973
  BLOCK(0x8973, 6);
  RTS(0x018973);
}

// ---- Handler table T5 slot 6 ---------------------------------------------------------------------

static const RecompRoutine *const kTable8AEF[] = {&kRoutine018AF9, &kRoutine018B29, &kRoutine018B3A, &kRoutine018B5A,
                                                  &kRoutine018B5A};

// Root: the state routine by +$01.
uint32_t body_01_8AE9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AE9
  BLOCK(0x8AE9, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x018AEB, 0x8AEF, kTable8AEF);
  // 01:8AEE
  BLOCK(0x8AEE, 6);
  RTL(0x018AEE);
}

// State 0: placed at the player's offset point, 6 pixels per frame towards its facing, counted in $0A3B.
uint32_t body_01_8AF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AF9
  BLOCK(0x8AF9, 6);
  JSR(0x018AF9, 0x8B6B, kRoutine018B6B);
  // 01:8AFC
  BLOCK(0x8AFC, 18);
  INC8(ABS, 0x0A3B);
  REP(0x20);
  LDA16(IMM, 0x0600);
  BIT16(DP, 0x10);
  BVS(L_8B0B);
  // 01:8B08
  BLOCK(0x8B08, 3);
  LDA16(IMM, 0xFA00);
L_8B0B:  // 01:8B0B
  BLOCK(0x8B0B, 32);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB7FB);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  JSL_AT(0x018B1A, 0x02D636);
  // 01:8B1E
  BLOCK(0x8B1E, 15);
  LDA8(IMM, 0x08);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x018B24, 0x04B967);
  // 01:8B28
  BLOCK(0x8B28, 6);
  RTS(0x018B28);
}

// State 2: a motion step and the on-screen test; off screen the record is deleted ($0A0D, $0A3B
// counted down).
uint32_t body_01_8B29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B29
  BLOCK(0x8B29, 8);
  JSL_AT(0x018B29, 0x02D6F8);
  // 01:8B2D
  BLOCK(0x8B2D, 8);
  JSL_AT(0x018B2D, 0x02D636);
  // 01:8B31
  BLOCK(0x8B31, 5);
  LDA8(DP, 0x0E);
  BEQ(L_8B60);
  // 01:8B35
  BLOCK(0x8B35, 8);
  JSL_AT(0x018B35, 0x04B94A);
  // 01:8B39
  BLOCK(0x8B39, 6);
  RTS(0x018B39);
L_8B60:  // 01:8B60
  BLOCK(0x8B60, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A3B);
  JSL_AT(0x018B66, 0x02D933);
  // 01:8B6A
  BLOCK(0x8B6A, 6);
  RTS(0x018B6A);
}

// State 4: the X speed reversed, 3 pixels per frame upward with a pull of $40; no further hits.
uint32_t body_01_8B3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B3A
  BLOCK(0x8B3A, 39);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  JSL_AT(0x018B4F, 0x02D636);
  // 01:8B53
  BLOCK(0x8B53, 16);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x018B59);
}

// States 6 and 8: a small object of type 9 left at the contact point; counted down and deleted.
uint32_t body_01_8B5A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B5A
  BLOCK(0x8B5A, 13);
  INC8(DP, 0x30);
  JSL_AT(0x018B5C, 0x04D757);
  // 01:8B60
  BLOCK(0x8B60, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A3B);
  JSL_AT(0x018B66, 0x02D933);
  // 01:8B6A
  BLOCK(0x8B6A, 6);
  RTS(0x018B6A);
}

// ---- Placement from the player offset tables ---------------------------------------------------

// The code at $8B8B: Y-skip flag $0004 set for a record of type 1, then the placement.
static uint32_t tail_01_8B8B(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8B8B
  BLOCK(0x8B8B, 11);
  STZ8(ABS, 0x0004);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x01);
  BNE(L_8B97);
  // 01:8B94
  BLOCK(0x8B94, 6);
  DEC8(ABS, 0x0004);
L_8B97:  // 01:8B97
  BLOCK(0x8B97, 3);
  BRA_TAIL(0x018B97, 0x8BA0, kRoutine018BA0);
}

// Initialise and place: state 2, the player's facing bits with 4 (6 for type 1), timer 0.
uint32_t body_01_8B6B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B6B
  BLOCK(0x8B6B, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x01);
  BNE(L_8B7F);
  // 01:8B7A
  BLOCK(0x8B7A, 6);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x0000);
L_8B7F:  // 01:8B7F
  BLOCK(0x8B7F, 15);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(ABS, 0x0000);
  STA8(DP, 0x11);
  STZ8(DP, 0x30);
  return tail_01_8B8B(cpu, rf_);  // runs on into $8B8B
}

// Near entry: the placement, the Y position kept for a record of type 1.
uint32_t body_01_8B8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8B8B(cpu, rf_);
}

// Far entry: the placement with both offsets.
uint32_t body_01_8B99_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B99
  BLOCK(0x8B99, 10);
  STZ8(ABS, 0x0004);
  JSR(0x018B9C, 0x8BA0, kRoutine018BA0);
  // 01:8B9F
  BLOCK(0x8B9F, 6);
  RTL(0x018B9F);
}

// The record (kept in X, D = 0) at the player's position plus the offset pair of the player's
// animation entry, from set 0 or set 1 by $0A8E; the X offset mirrored by the record's flip.
uint32_t body_01_8BA0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8BA0
  BLOCK(0x8BA0, 20);
  PHD();
  REP(0x30);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(ABS, 0x0A8E);
  AND16(IMM, 0x00FF);
  BNE(L_8BC4);
  // 01:8BB1
  BLOCK(0x8BB1, 23);
  LDA16(IMM, 0x0039);
  STA16(DP, 0x12);
  STA16(DP, 0x16);
  LDA16(IMM, 0x9000);
  STA16(DP, 0x10);
  LDA16(IMM, 0x9064);
  STA16(DP, 0x14);
  BRA(L_8BD5);
L_8BC4:  // 01:8BC4
  BLOCK(0x8BC4, 20);
  LDA16(IMM, 0x0039);
  STA16(DP, 0x12);
  STA16(DP, 0x16);
  LDA16(IMM, 0x9161);
  STA16(DP, 0x10);
  LDA16(IMM, 0x91D9);
  STA16(DP, 0x14);
L_8BD5:  // 01:8BD5
  BLOCK(0x8BD5, 24);
  LDA16(ABS, 0x09EF);
  AND16(IMM, 0x007F);
  TAY16();
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  TAY16();
  BNE(L_8BE6);
  // 01:8BE3
  BLOCK(0x8BE3, 5);
  SEC();
  BRA(L_8C20);
L_8BE6:  // 01:8BE6
  BLOCK(0x8BE6, 13);
  LDA16(DPINDLY, 0x14);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8BF4);
  // 01:8BF1
  BLOCK(0x8BF1, 3);
  ORA16(IMM, 0xFF00);
L_8BF4:  // 01:8BF4
  BLOCK(0x8BF4, 10);
  STA16(DP, 0x02);
  BIT16(DP, 0x03);
  BMI(L_8C01);
  // 01:8BFA
  BLOCK(0x8BFA, 13);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(ABSX, 0x0008);
L_8C01:  // 01:8C01
  BLOCK(0x8C01, 17);
  INY16();
  LDA16(DPINDLY, 0x14);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C0F);
  // 01:8C0C
  BLOCK(0x8C0C, 3);
  ORA16(IMM, 0xFF00);
L_8C0F:  // 01:8C0F
  BLOCK(0x8C0F, 8);
  BIT16(ABSX, 0x0010);
  BVC(L_8C18);
  // 01:8C14
  BLOCK(0x8C14, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8C18:  // 01:8C18
  BLOCK(0x8C18, 15);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(ABSX, 0x0005);
  CLC();
L_8C20:  // 01:8C20
  BLOCK(0x8C20, 14);
  SEP(0x30);
  PLD();
  RTS(0x018C23);
}

// ---- Placement and mirroring services ----------------------------------------------------------

// The code at $8C2F: the record at the player's position plus the offset pair that the player's
// frame selects (X mirrored by the player's flip); carry set when the frame has none.
static uint32_t tail_01_8C2F(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8C2F
  BLOCK(0x8C2F, 26);
  REP(0x30);
  LDA16(ABS, 0x09EF);
  AND16(IMM, 0x007F);
  TAX16();
  LDA16(LONGX, 0x399000);
  AND16(IMM, 0x00FF);
  TAX16();
  BNE(L_8C44);
  // 01:8C41
  BLOCK(0x8C41, 5);
  SEC();
  BRA(L_8C79);
L_8C44:  // 01:8C44
  BLOCK(0x8C44, 14);
  LDA16(LONGX, 0x399064);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C54);
  // 01:8C51
  BLOCK(0x8C51, 3);
  ORA16(IMM, 0xFF00);
L_8C54:  // 01:8C54
  BLOCK(0x8C54, 25);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  LDA16(LONGX, 0x399065);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C69);
  // 01:8C66
  BLOCK(0x8C66, 3);
  ORA16(IMM, 0xFF00);
L_8C69:  // 01:8C69
  BLOCK(0x8C69, 7);
  BIT16(ABS, 0x09E8);
  BVC(L_8C72);
  // 01:8C6E
  BLOCK(0x8C6E, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8C72:  // 01:8C72
  BLOCK(0x8C72, 13);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  CLC();
L_8C79:  // 01:8C79
  BLOCK(0x8C79, 9);
  SEP(0x30);
  RTS(0x018C7B);
}

// Placement from the offset tables (the entry at $8C2F).
uint32_t body_01_8C2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8C2F(cpu, rf_);
}

// The player's facing (bit 6 of $09E9) into +$11, then the placement at $8C2F.
uint32_t body_01_8C24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8C24
  BLOCK(0x8C24, 19);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  AND8(ABS, 0x09E9);
  TSB8(DP, 0x11);
  return tail_01_8C2F(cpu, rf_);
}

// The record 2 pixels beside the player (mirrored by its own flip) and 36 or 44 above.
uint32_t body_01_8C7C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8C7C
  BLOCK(0x8C7C, 14);
  REP(0x20);
  LDA16(IMM, 0x0002);
  JSL(0x018C81, 0x018CA4, kRoutine018CA4);
  // 01:8C85
  BLOCK(0x8C85, 21);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1FD1);
  BIT16(IMM, 0x0002);
  BEQ(L_8C98);
  // 01:8C93
  BLOCK(0x8C93, 6);
  LDA16(IMM, 0xFFD4);
  BRA(L_8C9B);
L_8C98:  // 01:8C98
  BLOCK(0x8C98, 3);
  LDA16(IMM, 0xFFDC);
L_8C9B:  // 01:8C9B
  BLOCK(0x8C9B, 20);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  RTL(0x018CA3);
}

// The 16-bit B:A negated when the record's horizontal flip (bit 6 of +$11) is set; P kept.
uint32_t body_01_8CA4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CA4
  BLOCK(0x8CA4, 12);
  PHP();
  REP(0x20);
  BIT16(DP, 0x10);
  BVS(L_8CAD);
  // 01:8CAB
  BLOCK(0x8CAB, 3);
  BRA(L_8CB1);
L_8CAD:  // 01:8CAD
  BLOCK(0x8CAD, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8CB1:  // 01:8CB1
  BLOCK(0x8CB1, 10);
  PLP();
  RTL(0x018CB2);
}

// The 16-bit B:A negated when the record's vertical flip (bit 7 of +$11) is set; P kept.
uint32_t body_01_8CB3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CB3
  BLOCK(0x8CB3, 12);
  PHP();
  REP(0x20);
  BIT16(DP, 0x10);
  BMI(L_8CBC);
  // 01:8CBA
  BLOCK(0x8CBA, 3);
  BRA(L_8CC0);
L_8CBC:  // 01:8CBC
  BLOCK(0x8CBC, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8CC0:  // 01:8CC0
  BLOCK(0x8CC0, 10);
  PLP();
  RTL(0x018CC1);
}
