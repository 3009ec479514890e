// Translated routines of $03:C000-$03:C7FF: the step helpers of the T6 slot 13 object,
// the player-position triggers of small-object type $30, the screen-effect controllers
// of T3a slots 18, 20 and 23, the variant dispatcher at $03:C4A3 and the group spawner
// of T3b slot 1.
#include "game/bank03_part08.h"

#include "game/bank03_part09.h"
#include "game/bank03_part0e.h"
#include "game/bank03_part0f.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Step helpers of the T6 slot 13 object ------------------------------------------------------

static uint32_t tail_03_C085(CpuState *cpu, const RecompFrame &rf_);

// Step 8: +$2D counts down; at 0 the speeds' high bytes are negated, step 10, and a
// child of sub-type +$0B + $1C spawns at the object's position; then the common tail.
uint32_t body_03_C001_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C001
  BLOCK(0xC001, 7);
  DEC8(DP, 0x2D);
  BNE(L_C022);
  // 03:C005
  BLOCK(0xC005, 47);
  LDA8(DP, 0x1B);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(DP, 0x1B);
  LDA8(DP, 0x1D);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(DP, 0x1D);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(DP, 0x0B);
  CLC();
  ADC8(IMM, 0x1C);
  STA8(ABS, 0x0000);
  JSR(0x03C01F, 0xC079, kRoutine03C079);
L_C022:  // 03:C022
  BLOCK(0xC022, 3);
  JMP(0x03C022, 0xC0D4, kRoutine03C0D4);
}

// Step 10: the object and its last child move; off screen the object clears +$2E and
// is deleted; else the child's +$03 = bit 0 of $09CB, and the on-screen test on odd
// frames.
uint32_t body_03_C025_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C025
  BLOCK(0xC025, 11);
  REP(0x30);
  JSL_AT(0x03C027, 0x02D78E);
  // 03:C02B
  BLOCK(0xC02B, 18);
  PHD();
  LDA16(DP, 0x1E);
  TCD();
  JSL_AT(0x03C02F, 0x02D78E);
  // 03:C033
  BLOCK(0xC033, 13);
  PLD();
  SEP(0x20);
  LDA8(DP, 0x0E);
  BNE(L_C040);
  // 03:C03A
  BLOCK(0xC03A, 7);
  STZ8(DP, 0x2E);
  JML_AT(0x03C03C, 0x02D928);
L_C040:  // 03:C040
  BLOCK(0xC040, 23);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x01);
  STA8(ABSX, 0x0003);
  BEQ(L_C054);
  // 03:C050
  BLOCK(0xC050, 4);
  JML_AT(0x03C050, 0x02D636);
L_C054:  // 03:C054
  BLOCK(0xC054, 6);
  RTL(0x03C054);
}

// Spawn 512 pixels left of the object (entered with a 16-bit accumulator).
uint32_t body_03_C055_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C055
  BLOCK(0xC055, 29);
  REP(0x30);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0xFE00);
  STA16(ABS, 0x0002);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0004);
  BRA(L_C085);
L_C085:
  return tail_03_C085(cpu, rf_);
}

// Spawn 512 pixels below the object (entered with a 16-bit accumulator).
uint32_t body_03_C067_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C067
  BLOCK(0xC067, 29);
  REP(0x30);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0002);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0200);
  STA16(ABS, 0x0004);
  BRA(L_C085);
L_C085:
  return tail_03_C085(cpu, rf_);
}

// Spawn at the object's position.
uint32_t body_03_C079_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C079
  BLOCK(0xC079, 21);
  REP(0x30);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0002);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0004);
  return tail_03_C085(cpu, rf_);
}

// A free small-object record becomes type $10 (sub-type $0000) at ($0002, $0004) with
// the negated speeds, linked to this record's child counter +$2E; +$1E names it.
static uint32_t tail_03_C085(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C085
  BLOCK(0xC085, 11);
  SEP(0x20);
  JSL_AT(0x03C087, 0x02D859);
  // 03:C08B
  BLOCK(0xC08B, 2);
  BNE(L_C0D1);
  // 03:C08D
  BLOCK(0xC08D, 115);
  INC8(DP, 0x2E);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x1E);
  STA8(ABSX, 0x0002);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x20);
  TDC();
  CLC();
  ADC16(IMM, 0x002E);
  STA16(ABSX, 0x000C);
  STX16(DP, 0x1E);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(ABSX, 0x001A);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(ABSX, 0x001C);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x0004);
  STA16(ABSX, 0x0008);
L_C0D1:  // 03:C0D1
  BLOCK(0xC0D1, 9);
  SEP(0x30);
  RTS(0x03C0D3);
}

// Common tail of the steps: the animation advances when +$0F is set, or when $1F51 is
// clear and $1F50 equals the byte of $03:C0F2 for +$0B; then the on-screen test.
uint32_t body_03_C0D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C0D4
  BLOCK(0xC0D4, 9);
  SEP(0x30);
  LDA8(ABS, 0x1F51);
  BNE(L_C0E6);
  // 03:C0DB
  BLOCK(0xC0DB, 14);
  LDX8(DP, 0x0B);
  LDA8(ABS, 0x1F50);
  CMP8(LONGX, 0x03C0F2);
  BEQ(L_C0EA);
L_C0E6:  // 03:C0E6
  BLOCK(0xC0E6, 5);
  LDA8(DP, 0x0F);
  BEQ(L_C0EE);
L_C0EA:  // 03:C0EA
  BLOCK(0xC0EA, 8);
  JSL_AT(0x03C0EA, 0x04B94A);
L_C0EE:  // 03:C0EE
  BLOCK(0xC0EE, 4);
  JML_AT(0x03C0EE, 0x02D636);
}

// ---- Small-object type $30: player-position triggers --------------------------------------------

static const RecompRoutine *const kTableC0FB[] = {&kRoutine03C101, &kRoutine03C101, &kRoutine03C142};

// Root: the trigger by the variant +$0B.
uint32_t body_03_C0F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C0F6
  BLOCK(0xC0F6, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x03C0F8, 0xC0FB, kTableC0FB);
}

// Variants 0 and 2: deleted at once while $1FB2 bit 6 is set, after the terrain-map
// writer while $1FE0 bit 0 is set; else, once the player's X reaches the object's,
// $0CD4 = X, the player request towards X + $40, the fixed object's state $10, the
// list clear, and the delete.
uint32_t body_03_C101_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C101
  BLOCK(0xC101, 13);
  REP(0x30);
  LDA16(ABS, 0x1FB2);
  BIT16(IMM, 0x0040);
  BNE(L_C134);
  // 03:C10B
  BLOCK(0xC10B, 10);
  LDA16(ABS, 0x1FE0);
  BIT16(IMM, 0x0001);
  BNE(L_C138);
  // 03:C113
  BLOCK(0xC113, 11);
  LDA16(ABS, 0x09DD);
  CMP16(DP, 0x05);
  BPL(L_C11B);
  // 03:C11A
  BLOCK(0xC11A, 6);
  RTS(0x03C11A);
L_C11B:  // 03:C11B
  BLOCK(0xC11B, 22);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0CD4);
  CLC();
  ADC16(IMM, 0x0040);
  JSL_AT(0x03C124, 0x04D24B);
  // 03:C128
  BLOCK(0xC128, 13);
  SEP(0x20);
  LDA8(IMM, 0x10);
  JSL_AT(0x03C12C, 0x04DC97);
  // 03:C130
  BLOCK(0xC130, 8);
  JSL_AT(0x03C130, 0x04D4C9);
L_C134:  // 03:C134
  BLOCK(0xC134, 4);
  JML_AT(0x03C134, 0x02D917);
L_C138:  // 03:C138
  BLOCK(0xC138, 13);
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x03C13C, 0x02C400);
  // 03:C140
  BLOCK(0xC140, 3);
  BRA(L_C134);
}

// Variant 4: once the player's X reaches $07F0, the player request towards $0ADB, one
// main-list record of type $64 at ($07B0, $0640), and the delete.
uint32_t body_03_C142_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C142
  BLOCK(0xC142, 13);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x07F0);
  BPL(L_C14D);
  // 03:C14C
  BLOCK(0xC14C, 6);
  RTS(0x03C14C);
L_C14D:  // 03:C14D
  BLOCK(0xC14D, 11);
  LDA16(IMM, 0x0ADB);
  JSL_AT(0x03C150, 0x04D24B);
  // 03:C154
  BLOCK(0xC154, 11);
  SEP(0x20);
  JSL_AT(0x03C156, 0x02D8A7);
  // 03:C15A
  BLOCK(0xC15A, 2);
  BNE(L_C175);
  // 03:C15C
  BLOCK(0xC15C, 40);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x64);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
  REP(0x20);
  LDA16(IMM, 0x07B0);
  STA16(ABSX, 0x0005);
  LDA16(IMM, 0x0640);
  STA16(ABSX, 0x0008);
L_C175:  // 03:C175
  BLOCK(0xC175, 7);
  SEP(0x30);
  JML_AT(0x03C177, 0x02D917);
}

// ---- T3a slot 18 object: root and states ------------------------------------------------------

static const RecompRoutine *const kTableC180[] = {&kRoutine03C186, &kRoutine03C205, &kRoutine03C1C9};
static const RecompRoutine *const kTableC20B[] = {&kRoutine03C21D, &kRoutine03C260, &kRoutine03C278,
                                                  &kRoutine03C278, &kRoutine03C292, &kRoutine03C2D4,
                                                  &kRoutine03C2E3, &kRoutine03C2FD, &kRoutine03C339};

// Delete with link (shared by states 0 and 4).
static uint32_t tail_03_C1FD(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C1FD
  BLOCK(0xC1FD, 4);
  JML_AT(0x03C1FD, 0x02D917);
}

// Root: the state routine by +$01.
uint32_t body_03_C17B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C17B
  BLOCK(0xC17B, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03C17D, 0xC180, kTableC180);
}

// State 0: deleted when another record of the type is in use; else TM $13, TS $04,
// BG3SC $08, the offsets and colour 0 cleared, the three faded colours $0421; state 2.
uint32_t body_03_C186_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C186
  BLOCK(0xC186, 8);
  JSL_AT(0x03C186, 0x04D3E8);
  // 03:C18A
  BLOCK(0xC18A, 4);
  TYA8();
  BNE(L_C1FD);
  // 03:C18D
  BLOCK(0xC18D, 88);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00C2);
  STA8(ABS, 0x212D);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x00CE);
  STA8(ABS, 0x2109);
  LDA8(IMM, 0x01);
  STA8(DP, 0x03);
  REP(0x20);
  STZ16(ABS, 0x00BF);
  STZ16(ABS, 0x00BD);
  STZ16(ABS, 0x0300);
  LDA16(IMM, 0x0421);
  STA16(ABS, 0x030A);
  STA16(ABS, 0x030C);
  STA16(ABS, 0x030E);
  SEP(0x20);
  RTL(0x03C1C8);
L_C1FD:
  return tail_03_C1FD(cpu, rf_);
}

// State 4: the screen restored (TM $13, TS 0, BG3SC $0A, colour math off, fixed colour
// $E0), $1F60 cleared; deleted with link, or without it while $1F53 bit 0 is set.
uint32_t body_03_C1C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C1C9
  BLOCK(0xC1C9, 66);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x212D);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00CE);
  STA8(ABS, 0x2109);
  STZ8(ABS, 0x2130);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x2131);
  STZ8(ABS, 0x00CA);
  LDA8(IMM, 0xE0);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x2132);
  STZ8(ABS, 0x1F60);
  LDA8(ABS, 0x1F53);
  BIT8(IMM, 0x01);
  BNE(L_C201);
  return tail_03_C1FD(cpu, rf_);
L_C201:  // 03:C201
  BLOCK(0xC201, 4);
  JML_AT(0x03C201, 0x02D928);
}

// State 2: the sub-state routine by +$02.
uint32_t body_03_C205_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C205
  BLOCK(0xC205, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x03C207, 0xC20B, kTableC20B);
  // 03:C20A
  BLOCK(0xC20A, 6);
  RTL(0x03C20A);
}

// ---- T3a slot 18 object: the effect sequence ----------------------------------------------------

// Sub-state 0: state 4 on the end request or outside the outer box; inside the start box
// +$03 counts down, and at 0 colour math subtracts the fixed colour $E0: sub-state 2.
uint32_t body_03_C21D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C21D
  BLOCK(0xC21D, 8);
  LDA8(ABS, 0x1F53);
  BIT8(IMM, 0x01);
  BNE(L_C25B);
  // 03:C224
  BLOCK(0xC224, 8);
  LDX8(IMM, 0x10);
  JSR(0x03C226, 0xC392, kRoutine03C392);
  // 03:C229
  BLOCK(0xC229, 2);
  BCC(L_C230);
  // 03:C22B
  BLOCK(0xC22B, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x03C22F);
L_C230:  // 03:C230
  BLOCK(0xC230, 8);
  LDX8(IMM, 0x00);
  JSR(0x03C232, 0xC392, kRoutine03C392);
  // 03:C235
  BLOCK(0xC235, 2);
  BCS(L_C25F);
  // 03:C237
  BLOCK(0xC237, 7);
  DEC8(DP, 0x03);
  BNE(L_C25F);
  // 03:C23B
  BLOCK(0xC23B, 41);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0xE0);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x2132);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x00C9);
  STA8(ABS, 0x2130);
  LDA8(IMM, 0xBF);
  STA8(ABS, 0x00CA);
  STA8(ABS, 0x2131);
  STZ8(DP, 0x03);
  BRA(L_C25F);
L_C25B:  // 03:C25B
  BLOCK(0xC25B, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_C25F:  // 03:C25F
  BLOCK(0xC25F, 6);
  RTS(0x03C25F);
}

// Sub-state 2: once task slot 1 is free, the task starts with $1F19 = 1; $1F60 = $3C.
uint32_t body_03_C260_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C260
  BLOCK(0xC260, 6);
  LDA8(ABS, 0x0040);
  BNE(L_C277);
  // 03:C265
  BLOCK(0xC265, 14);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F19);
  JSL_AT(0x03C26A, 0x00B5A5);
  // 03:C26E
  BLOCK(0xC26E, 11);
  LDA8(IMM, 0x3C);
  STA8(ABS, 0x1F60);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_C277:  // 03:C277
  BLOCK(0xC277, 6);
  RTS(0x03C277);
}

// Sub-states 4 and 6: once the task has ended, the next sub-state, and the task again
// while $1F19 stays below 4.
uint32_t body_03_C278_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C278
  BLOCK(0xC278, 8);
  LDA8(ABS, 0x1F5D);
  BIT8(IMM, 0x04);
  BNE(L_C291);
  // 03:C27F
  BLOCK(0xC27F, 24);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(ABS, 0x1F19);
  LDA8(ABS, 0x1F19);
  CMP8(IMM, 0x04);
  BCS(L_C291);
  // 03:C28D
  BLOCK(0xC28D, 8);
  JSL_AT(0x03C28D, 0x00B5A5);
L_C291:  // 03:C291
  BLOCK(0xC291, 6);
  RTS(0x03C291);
}

// Sub-state 8: the fixed colour ramps up over 64 runs; then BG3 alone on the main
// screen, added and halved: sub-state $0A for 30 runs.
uint32_t body_03_C292_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C292
  BLOCK(0xC292, 20);
  INC8(DP, 0x03);
  LDA8(DP, 0x03);
  LSR_A8();
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x08);
  BCS(L_C2AB);
  // 03:C29F
  BLOCK(0xC29F, 20);
  AND8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  RTS(0x03C2AA);
L_C2AB:  // 03:C2AB
  BLOCK(0xC2AB, 56);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C9);
  STA8(ABS, 0x2130);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x00CA);
  STA8(ABS, 0x2131);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C2);
  STA8(ABS, 0x212D);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x03);
  RTS(0x03C2D3);
}

// Sub-state $0A: drift and fade up; after 30 runs sub-state $0C.
uint32_t body_03_C2D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C2D4
  BLOCK(0xC2D4, 6);
  JSR(0x03C2D4, 0xC35D, kRoutine03C35D);
  // 03:C2D7
  BLOCK(0xC2D7, 6);
  JSR(0x03C2D7, 0xC3BF, kRoutine03C3BF);
  // 03:C2DA
  BLOCK(0xC2DA, 7);
  DEC8(DP, 0x03);
  BNE(L_C2E2);
  // 03:C2DE
  BLOCK(0xC2DE, 5);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
L_C2E2:  // 03:C2E2
  BLOCK(0xC2E2, 6);
  RTS(0x03C2E2);
}

// Sub-state $0C: drift; on the end request or outside the inner box, sub-state $0E for
// 30 runs.
uint32_t body_03_C2E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C2E3
  BLOCK(0xC2E3, 6);
  JSR(0x03C2E3, 0xC35D, kRoutine03C35D);
  // 03:C2E6
  BLOCK(0xC2E6, 8);
  LDA8(ABS, 0x1F53);
  BIT8(IMM, 0x01);
  BNE(L_C2F4);
  // 03:C2ED
  BLOCK(0xC2ED, 8);
  LDX8(IMM, 0x08);
  JSR(0x03C2EF, 0xC392, kRoutine03C392);
  // 03:C2F2
  BLOCK(0xC2F2, 2);
  BCC(L_C2FC);
L_C2F4:  // 03:C2F4
  BLOCK(0xC2F4, 10);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x02);
L_C2FC:  // 03:C2FC
  BLOCK(0xC2FC, 6);
  RTS(0x03C2FC);
}

// Sub-state $0E: drift and fade down; after 30 runs the fixed colour 7, colour math
// subtracts from BG1/BG2, TM $13, TS 0: sub-state $10 for 64 runs.
uint32_t body_03_C2FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C2FD
  BLOCK(0xC2FD, 6);
  JSR(0x03C2FD, 0xC35D, kRoutine03C35D);
  // 03:C300
  BLOCK(0xC300, 6);
  JSR(0x03C300, 0xC419, kRoutine03C419);
  // 03:C303
  BLOCK(0xC303, 7);
  DEC8(DP, 0x03);
  BNE(L_C338);
  // 03:C307
  BLOCK(0xC307, 62);
  LDA8(IMM, 0x10);
  STA8(DP, 0x02);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x00C9);
  STA8(ABS, 0x2130);
  LDA8(IMM, 0x83);
  STA8(ABS, 0x00CA);
  STA8(ABS, 0x2131);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x212C);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x212D);
  LDA8(IMM, 0x3F);
  STA8(DP, 0x03);
L_C338:  // 03:C338
  BLOCK(0xC338, 6);
  RTS(0x03C338);
}

// Sub-state $10: the fixed colour ramps down over 64 runs; then colour math off and
// sub-state 0 with +$03 = 60.
uint32_t body_03_C339_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C339
  BLOCK(0xC339, 7);
  DEC8(DP, 0x03);
  BMI(L_C34E);
  // 03:C33D
  BLOCK(0xC33D, 29);
  LDA8(DP, 0x03);
  LSR_A8();
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  RTS(0x03C34D);
L_C34E:  // 03:C34E
  BLOCK(0xC34E, 24);
  LDA8(IMM, 0x00);
  STA8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x03);
  STZ8(ABS, 0x00CA);
  STZ8(ABS, 0x2131);
  RTS(0x03C35C);
}

// ---- T3a slot 18 object: subroutines ------------------------------------------------------------

// Layer drift: $00BD follows the camera's X motion plus 1, $00BF its Y motion minus 1.
uint32_t body_03_C35D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C35D
  BLOCK(0xC35D, 90);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(ABS, 0x1E7A);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x00BD);
  CLC();
  ADC16(IMM, 0x0001);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x00BD);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(ABS, 0x1E7C);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x00BF);
  SEC();
  SBC16(IMM, 0x0001);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x00BF);
  SEP(0x20);
  RTS(0x03C391);
}

// Camera box test: carry clear when the camera lies strictly inside box X of $DF70.
uint32_t body_03_C392_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C392
  BLOCK(0xC392, 17);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(ABSX, 0xDF70);
  BCS(L_C3BB);
  // 03:C39D
  BLOCK(0xC39D, 14);
  LDA16(ABSX, 0xDF72);
  SEC();
  SBC16(ABS, 0x1E5D);
  BCS(L_C3BB);
  // 03:C3A6
  BLOCK(0xC3A6, 14);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(ABSX, 0xDF74);
  BCS(L_C3BB);
  // 03:C3AF
  BLOCK(0xC3AF, 14);
  LDA16(ABSX, 0xDF76);
  SEC();
  SBC16(ABS, 0x1E60);
  BCS(L_C3BB);
  // 03:C3B8
  BLOCK(0xC3B8, 9);
  SEP(0x20);
  RTS(0x03C3BA);
L_C3BB:  // 03:C3BB
  BLOCK(0xC3BB, 9);
  SEP(0x20);
  RTS(0x03C3BD);
}

// Colour fade-up step: each masked component of colour entries 5-7 ($030A-$030E)
// that has not reached its target of $DF88 receives its step of $DFAC.
uint32_t body_03_C3BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C3BF
  BLOCK(0xC3BF, 8);
  REP(0x20);
  SEP(0x10);
  LDX8(IMM, 0x00);
L_C3C5:  // 03:C3C5
  BLOCK(0xC3C5, 17);
  LDA16(ABS, 0x030A);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDF88);
  BEQ(L_C3DA);
  // 03:C3D0
  BLOCK(0xC3D0, 17);
  LDA16(ABS, 0x030A);
  CLC();
  ADC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030A);
L_C3DA:  // 03:C3DA
  BLOCK(0xC3DA, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x06);
  BNE(L_C3C5);
L_C3E0:  // 03:C3E0
  BLOCK(0xC3E0, 17);
  LDA16(ABS, 0x030C);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDF88);
  BEQ(L_C3F5);
  // 03:C3EB
  BLOCK(0xC3EB, 17);
  LDA16(ABS, 0x030C);
  CLC();
  ADC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030C);
L_C3F5:  // 03:C3F5
  BLOCK(0xC3F5, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x0C);
  BNE(L_C3E0);
L_C3FB:  // 03:C3FB
  BLOCK(0xC3FB, 17);
  LDA16(ABS, 0x030E);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDF88);
  BEQ(L_C410);
  // 03:C406
  BLOCK(0xC406, 17);
  LDA16(ABS, 0x030E);
  CLC();
  ADC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030E);
L_C410:  // 03:C410
  BLOCK(0xC410, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x12);
  BNE(L_C3FB);
  // 03:C416
  BLOCK(0xC416, 9);
  SEP(0x20);
  RTS(0x03C418);
}

// Colour fade-down step: each masked component of colour entries 5-7 that does not
// equal its step of $DFAC loses that step.
uint32_t body_03_C419_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C419
  BLOCK(0xC419, 8);
  REP(0x20);
  SEP(0x10);
  LDX8(IMM, 0x00);
L_C41F:  // 03:C41F
  BLOCK(0xC41F, 17);
  LDA16(ABS, 0x030A);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDFAC);
  BEQ(L_C434);
  // 03:C42A
  BLOCK(0xC42A, 17);
  LDA16(ABS, 0x030A);
  SEC();
  SBC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030A);
L_C434:  // 03:C434
  BLOCK(0xC434, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x06);
  BNE(L_C41F);
L_C43A:  // 03:C43A
  BLOCK(0xC43A, 17);
  LDA16(ABS, 0x030C);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDFAC);
  BEQ(L_C44F);
  // 03:C445
  BLOCK(0xC445, 17);
  LDA16(ABS, 0x030C);
  SEC();
  SBC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030C);
L_C44F:  // 03:C44F
  BLOCK(0xC44F, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x0C);
  BNE(L_C43A);
L_C455:  // 03:C455
  BLOCK(0xC455, 17);
  LDA16(ABS, 0x030E);
  AND16(ABSX, 0xDF9A);
  CMP16(ABSX, 0xDFAC);
  BEQ(L_C46A);
  // 03:C460
  BLOCK(0xC460, 17);
  LDA16(ABS, 0x030E);
  SEC();
  SBC16(ABSX, 0xDFAC);
  STA16(ABS, 0x030E);
L_C46A:  // 03:C46A
  BLOCK(0xC46A, 8);
  INX8();
  INX8();
  CPX8(IMM, 0x12);
  BNE(L_C455);
  // 03:C470
  BLOCK(0xC470, 9);
  SEP(0x20);
  RTS(0x03C472);
}

// ---- Variant dispatcher --------------------------------------------------------------------------

// The value handlers by the variant number +$0B (its low seven bits).
static const RecompRoutine *const kTableF50C[] = {
    &kRoutine03F5C0, &kRoutine03F5E8, &kRoutine03F5E8, &kRoutine03F610, &kRoutine03F61D, &kRoutine03F637,
    &kRoutine03F637, &kRoutine03F651, &kRoutine03F65E, &kRoutine03F67F, &kRoutine03F67F, &kRoutine03F6A0,
    &kRoutine03F6AD, &kRoutine03F6BA, &kRoutine03F6D4, &kRoutine03F6E1, &kRoutine03F6FD, &kRoutine03F70A,
    &kRoutine03F71E, &kRoutine03F732, &kRoutine03F75A, &kRoutine03F767, &kRoutine03F774, &kRoutine03F78E,
    &kRoutine03F79B, &kRoutine03F7A8, &kRoutine03F7B5, &kRoutine03F7CF, &kRoutine03F804, &kRoutine03F818,
    &kRoutine03F82C, &kRoutine03F854, &kRoutine03F868, &kRoutine03F87C, &kRoutine03F890, &kRoutine03F8CC,
    &kRoutine03F8D9, &kRoutine03F8E6, &kRoutine03F8E6, &kRoutine03F91B, &kRoutine03F8A4, &kRoutine03F804,
    &kRoutine03F7E3, &kRoutine03F935, &kRoutine03F942, &kRoutine03F5D4, &kRoutine03F5D4, &kRoutine03F5FC,
    &kRoutine03F61D, &kRoutine03F62A, &kRoutine03F62A, &kRoutine03F644, &kRoutine03F65E, &kRoutine03F66B,
    &kRoutine03F66B, &kRoutine03F693, &kRoutine03F6AD, &kRoutine03F6BA, &kRoutine03F6C7, &kRoutine03F6E1,
    &kRoutine03F6F5, &kRoutine03F70A, &kRoutine03F71E, &kRoutine03F732, &kRoutine03F746, &kRoutine03F767,
    &kRoutine03F774, &kRoutine03F781, &kRoutine03F79B, &kRoutine03F7A8, &kRoutine03F7B5, &kRoutine03F7C2,
    &kRoutine03F7E3, &kRoutine03F7F0, &kRoutine03F82C, &kRoutine03F840, &kRoutine03F868, &kRoutine03F87C,
    &kRoutine03F890, &kRoutine03F8A4, &kRoutine03F8D9, &kRoutine03F8E6, &kRoutine03F8F3, &kRoutine03F907,
    &kRoutine03F928, &kRoutine03F8B8, &kRoutine03F818, &kRoutine03F7F0, &kRoutine03F942, &kRoutine03F94F,
};

// When the player's field minus the record's (the field selected by +$0B through
// $DFBE) is negative: +$02 = 2 and the value handler of +$0B runs.
uint32_t body_03_C4A3_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C4A3
  BLOCK(0xC4A3, 6);
  JSR(0x03C4A3, 0xC4C3, kRoutine03C4C3);
  // 03:C4A6
  BLOCK(0xC4A6, 2);
  BPL(L_C4B3);
  // 03:C4A8
  BLOCK(0xC4A8, 21);
  LDX8(IMM, 0x02);
  STX8(DP, 0x02);
  LDA16(DP, 0x0B);
  ASL_A16();
  TAX8();
  JSR_TABLE(0x03C4B0, 0xF50C, kTableF50C);
L_C4B3:  // 03:C4B3
  BLOCK(0xC4B3, 6);
  RTS(0x03C4B3);
}

// Compares the player's word at offset $DFBE[+$0B] with the record's word there.
uint32_t body_03_C4C3_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C4C3
  BLOCK(0xC4C3, 26);
  LDX8(DP, 0x0B);
  LDA16(ABSX, 0xDFBE);
  TAX8();
  LDA16(ABSX, 0x09D8);
  CMP16(DPX, 0x00);
  RTS(0x03C4CE);
}

// ---- T3a slot 20 object: task sequence and background drift -----------------------------------

static const RecompRoutine *const kTableC4D4[] = {&kRoutine03C4DA, &kRoutine03C519, &kRoutine03C512};
static const RecompRoutine *const kTableC51E[] = {&kRoutine03C526, &kRoutine03C548, &kRoutine03C556, &kRoutine03C566};

// Delete with link (shared by states 0 and 4).
static uint32_t tail_03_C515(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C515
  BLOCK(0xC515, 4);
  JML_AT(0x03C515, 0x02D917);
}

// Root: the state routine by +$01.
uint32_t body_03_C4CF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C4CF
  BLOCK(0xC4CF, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03C4D1, 0xC4D4, kTableC4D4);
}

// State 0: waits until the player's X reaches $0A00; deleted when another record of the
// type is in use; else $1E99 = $0C, bit 7 of +$00, the scroll and position words
// cleared: state 2.
uint32_t body_03_C4DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C4DA
  BLOCK(0xC4DA, 16);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x0A00);
  SEP(0x20);
  BCS(L_C4E7);
  // 03:C4E6
  BLOCK(0xC4E6, 6);
  RTL(0x03C4E6);
L_C4E7:  // 03:C4E7
  BLOCK(0xC4E7, 8);
  JSL_AT(0x03C4E7, 0x04D3E8);
  // 03:C4EB
  BLOCK(0xC4EB, 4);
  TYA8();
  BNE(L_C515);
  // 03:C4EE
  BLOCK(0xC4EE, 61);
  LDA8(IMM, 0x0C);
  STA8(ABS, 0x1E99);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  REP(0x20);
  STZ16(ABS, 0x00BB);
  STZ16(ABS, 0x00B9);
  STZ16(DP, 0x05);
  STZ16(DP, 0x08);
  STZ16(ABS, 0x1E9D);
  STZ16(ABS, 0x1EA0);
  SEP(0x20);
  RTL(0x03C511);
L_C515:
  return tail_03_C515(cpu, rf_);
}

// State 4: $1F61 cleared; deleted with link.
uint32_t body_03_C512_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C512
  BLOCK(0xC512, 4);
  STZ8(ABS, 0x1F61);
  return tail_03_C515(cpu, rf_);
}

// State 2: the sub-state routine by +$02.
uint32_t body_03_C519_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C519
  BLOCK(0xC519, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03C51B, 0xC51E, kTableC51E);
}

// Sub-state 0: once task slot 1 is free, +$03 keeps $1F18, the slot-1 task starts with
// $1F18 = $13, $1F19 = 1; $1F61 = $68; sub-state 2.
uint32_t body_03_C526_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C526
  BLOCK(0xC526, 6);
  LDA8(ABS, 0x0040);
  BNE(L_C547);
  // 03:C52B
  BLOCK(0xC52B, 27);
  LDA8(ABS, 0x1F18);
  STA8(DP, 0x03);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x1F18);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F19);
  JSL_AT(0x03C53A, 0x00B1DC);
  // 03:C53E
  BLOCK(0xC53E, 11);
  LDA8(IMM, 0x68);
  STA8(ABS, 0x1F61);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_C547:  // 03:C547
  BLOCK(0xC547, 6);
  RTL(0x03C547);
}

// Sub-state 2: once the slot-1 task has ended, the slot-2 task starts; sub-state 4.
uint32_t body_03_C548_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C548
  BLOCK(0xC548, 6);
  LDA8(ABS, 0x0040);
  BNE(L_C555);
  // 03:C54D
  BLOCK(0xC54D, 8);
  JSL_AT(0x03C54D, 0x00B5A5);
  // 03:C551
  BLOCK(0xC551, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_C555:  // 03:C555
  BLOCK(0xC555, 6);
  RTL(0x03C555);
}

// Sub-state 4: once the slot-2 task has ended, bit 7 of +$00 cleared; sub-state 6.
uint32_t body_03_C556_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C556
  BLOCK(0xC556, 8);
  LDA8(ABS, 0x1F5D);
  BIT8(IMM, 0x04);
  BNE(L_C565);
  // 03:C55D
  BLOCK(0xC55D, 12);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x00);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_C565:  // 03:C565
  BLOCK(0xC565, 6);
  RTL(0x03C565);
}

// Sub-state 6: the background drift step on every run.
uint32_t body_03_C566_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C566
  BLOCK(0xC566, 9);
  SEP(0x20);
  JSR(0x03C568, 0xC56D, kRoutine03C56D);
  // 03:C56B
  BLOCK(0xC56B, 6);
  RTL(0x03C56B);
}

// Background drift: $1E9D moves by the camera's X motion, one pixel less on runs with
// bit 0 of $09CC set; $0002 receives the new value; A = X.
uint32_t body_03_C56D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C56D
  BLOCK(0xC56D, 18);
  REP(0x30);
  STZ16(ABS, 0x0000);
  LDA16(ABS, 0x09CC);
  AND16(IMM, 0x0001);
  BEQ(L_C580);
  // 03:C57A
  BLOCK(0xC57A, 8);
  LDA16(IMM, 0x0001);
  STA16(ABS, 0x0000);
L_C580:  // 03:C580
  BLOCK(0xC580, 57);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(ABS, 0x1E7A);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1E9D);
  SEC();
  SBC16(ABS, 0x0000);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABS, 0x1E9D);
  STA16(ABS, 0x0002);
  TXA16();
  SEP(0x30);
  RTS(0x03C5A3);
}

// ---- T3a slot 23 object: root and states ------------------------------------------------------

static const RecompRoutine *const kTableC5AA[] = {&kRoutine03C5B0, &kRoutine03C61F, &kRoutine03C600};
static const RecompRoutine *const kTableC625[] = {&kRoutine03C637, &kRoutine03C668, &kRoutine03C680,
                                                  &kRoutine03C680, &kRoutine03C69A, &kRoutine03C6D3,
                                                  &kRoutine03C6E1, &kRoutine03C6F4, &kRoutine03C720};

// Delete with link (shared by states 0 and 4).
static uint32_t tail_03_C61B(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C61B
  BLOCK(0xC61B, 4);
  JML_AT(0x03C61B, 0x02D917);
}

// Root: the state routine by +$01.
uint32_t body_03_C5A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C5A5
  BLOCK(0xC5A5, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03C5A7, 0xC5AA, kTableC5AA);
}

// State 0: deleted when another record of the type is in use; else TM $17, BG3SC $0A,
// fixed colour 0, the offset mode +$0B from $1FC0 bit 6, offsets $0000/$0100, colours
// 0-3 reset; state 2.
uint32_t body_03_C5B0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C5B0
  BLOCK(0xC5B0, 8);
  JSL_AT(0x03C5B0, 0x04D3E8);
  // 03:C5B4
  BLOCK(0xC5B4, 4);
  TYA8();
  BNE(L_C61B);
  // 03:C5B7
  BLOCK(0xC5B7, 23);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x00C1);
  STZ8(DP, 0x0B);
  BIT8(ABS, 0x1FC0);
  BVS(L_C5CB);
  // 03:C5C9
  BLOCK(0xC5C9, 5);
  INC8(DP, 0x0B);
L_C5CB:  // 03:C5CB
  BLOCK(0xC5CB, 77);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00CE);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  LDA8(IMM, 0x01);
  STA8(DP, 0x03);
  REP(0x20);
  LDA16(IMM, 0x0100);
  STA16(ABS, 0x00BF);
  STZ16(ABS, 0x00BD);
  STZ16(ABS, 0x0300);
  LDA16(IMM, 0x39CE);
  STA16(ABS, 0x0302);
  LDA16(IMM, 0x318C);
  STA16(ABS, 0x0304);
  LDA16(IMM, 0x294A);
  STA16(ABS, 0x0306);
  SEP(0x20);
  RTL(0x03C5FF);
L_C61B:
  return tail_03_C61B(cpu, rf_);
}

// State 4: end values into the shadows ($1F60 = 0, TM $13, TS 0, BG3SC $0A, colour math
// off, $00CB = $E0); deleted with link.
uint32_t body_03_C600_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C600
  BLOCK(0xC600, 34);
  STZ8(ABS, 0x1F60);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C2);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00CE);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CA);
  LDA8(IMM, 0xE0);
  STA8(ABS, 0x00CB);
  return tail_03_C61B(cpu, rf_);
}

// State 2: the sub-state routine by +$02.
uint32_t body_03_C61F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C61F
  BLOCK(0xC61F, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x03C621, 0xC625, kTableC625);
  // 03:C624
  BLOCK(0xC624, 6);
  RTL(0x03C624);
}

// ---- T3a slot 23 object: sub-states -------------------------------------------------------------

// Sub-state 0: state 4 outside the outer box; inside the start box +$03 counts down, and
// at 0 colour math subtracts the fixed colour and colours 0-3 are reset: sub-state 2.
uint32_t body_03_C637_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C637
  BLOCK(0xC637, 8);
  LDX8(IMM, 0x10);
  JSR(0x03C639, 0xC76C, kRoutine03C76C);
  // 03:C63C
  BLOCK(0xC63C, 2);
  BCC(L_C643);
  // 03:C63E
  BLOCK(0xC63E, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x03C642);
L_C643:  // 03:C643
  BLOCK(0xC643, 8);
  LDX8(IMM, 0x00);
  JSR(0x03C645, 0xC76C, kRoutine03C76C);
  // 03:C648
  BLOCK(0xC648, 2);
  BCS(L_C667);
  // 03:C64A
  BLOCK(0xC64A, 7);
  DEC8(DP, 0x03);
  BNE(L_C667);
  // 03:C64E
  BLOCK(0xC64E, 31);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x00C9);
  STA8(ABS, 0x2130);
  LDA8(IMM, 0xBF);
  STA8(ABS, 0x00CA);
  STA8(ABS, 0x2131);
  JSR(0x03C662, 0xC799, kRoutine03C799);
  // 03:C665
  BLOCK(0xC665, 3);
  STZ8(DP, 0x03);
L_C667:  // 03:C667
  BLOCK(0xC667, 6);
  RTS(0x03C667);
}

// Sub-state 2: once task slot 1 is free, task slot 2 starts with $1F19 = 1; $1F60 = $3A.
uint32_t body_03_C668_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C668
  BLOCK(0xC668, 6);
  LDA8(ABS, 0x0040);
  BNE(L_C67F);
  // 03:C66D
  BLOCK(0xC66D, 14);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F19);
  JSL_AT(0x03C672, 0x00B5A5);
  // 03:C676
  BLOCK(0xC676, 11);
  LDA8(IMM, 0x3A);
  STA8(ABS, 0x1F60);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_C67F:  // 03:C67F
  BLOCK(0xC67F, 6);
  RTS(0x03C67F);
}

// Sub-states 4 and 6: once the task has ended, the next sub-state, and the task again
// while $1F19 stays below 3.
uint32_t body_03_C680_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C680
  BLOCK(0xC680, 8);
  LDA8(ABS, 0x1F5D);
  BIT8(IMM, 0x04);
  BNE(L_C699);
  // 03:C687
  BLOCK(0xC687, 24);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(ABS, 0x1F19);
  LDA8(ABS, 0x1F19);
  CMP8(IMM, 0x03);
  BCS(L_C699);
  // 03:C695
  BLOCK(0xC695, 8);
  JSL_AT(0x03C695, 0x00B5A5);
L_C699:  // 03:C699
  BLOCK(0xC699, 6);
  RTS(0x03C699);
}

// Sub-state 8: offsets; the fixed colour ramps up over 64 passes, then BG3 and sprites
// on the main screen, added and halved: sub-state $0A for 30 passes.
uint32_t body_03_C69A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C69A
  BLOCK(0xC69A, 6);
  JSR(0x03C69A, 0xC741, kRoutine03C741);
  // 03:C69D
  BLOCK(0xC69D, 20);
  INC8(DP, 0x03);
  LDA8(DP, 0x03);
  LSR_A8();
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x08);
  BCS(L_C6B6);
  // 03:C6AA
  BLOCK(0xC6AA, 20);
  AND8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  RTS(0x03C6B5);
L_C6B6:  // 03:C6B6
  BLOCK(0xC6B6, 40);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x14);
  STA8(ABS, 0x00C1);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C2);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x03);
  RTS(0x03C6D2);
}

// Sub-state $0A: offsets; after 30 passes sub-state $0C.
uint32_t body_03_C6D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C6D3
  BLOCK(0xC6D3, 6);
  JSR(0x03C6D3, 0xC741, kRoutine03C741);
  // 03:C6D6
  BLOCK(0xC6D6, 7);
  DEC8(DP, 0x03);
  BEQ(L_C6DC);
  // 03:C6DA
  BLOCK(0xC6DA, 3);
  BRA(L_C6E0);
L_C6DC:  // 03:C6DC
  BLOCK(0xC6DC, 5);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
L_C6E0:  // 03:C6E0
  BLOCK(0xC6E0, 6);
  RTS(0x03C6E0);
}

// Sub-state $0C: offsets; outside the inner box, sub-state $0E for 30 passes.
uint32_t body_03_C6E1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C6E1
  BLOCK(0xC6E1, 6);
  JSR(0x03C6E1, 0xC741, kRoutine03C741);
  // 03:C6E4
  BLOCK(0xC6E4, 8);
  LDX8(IMM, 0x08);
  JSR(0x03C6E6, 0xC76C, kRoutine03C76C);
  // 03:C6E9
  BLOCK(0xC6E9, 2);
  BCC(L_C6F3);
  // 03:C6EB
  BLOCK(0xC6EB, 10);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x03);
L_C6F3:  // 03:C6F3
  BLOCK(0xC6F3, 6);
  RTS(0x03C6F3);
}

// Sub-state $0E: after 30 passes the fixed colour 7, colour math subtracts from BG1/BG2,
// TM $13, TS 0: sub-state $10 for 64 passes.
uint32_t body_03_C6F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C6F4
  BLOCK(0xC6F4, 7);
  DEC8(DP, 0x03);
  BEQ(L_C6FA);
  // 03:C6F8
  BLOCK(0xC6F8, 3);
  BRA(L_C71F);
L_C6FA:  // 03:C6FA
  BLOCK(0xC6FA, 46);
  LDA8(IMM, 0x10);
  STA8(DP, 0x02);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x83);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C2);
  LDA8(IMM, 0x3F);
  STA8(DP, 0x03);
L_C71F:  // 03:C71F
  BLOCK(0xC71F, 6);
  RTS(0x03C71F);
}

// Sub-state $10: the fixed colour ramps down over 64 passes; then colour math off and
// sub-state 0 with +$03 = 60.
uint32_t body_03_C720_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C720
  BLOCK(0xC720, 7);
  DEC8(DP, 0x03);
  BMI(L_C735);
  // 03:C724
  BLOCK(0xC724, 29);
  LDA8(DP, 0x03);
  LSR_A8();
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x07);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  RTS(0x03C734);
L_C735:  // 03:C735
  BLOCK(0xC735, 20);
  LDA8(IMM, 0x00);
  STA8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x03);
  STZ8(ABS, 0x00CA);
  RTS(0x03C740);
}

// ---- T3a slot 23 object: subroutines ------------------------------------------------------------

// Offset update: with +$0B = 0 the offsets follow the camera ($00BD = X - $0C00, $00BF
// = Y), else $0000/$0100.
uint32_t body_03_C741_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C741
  BLOCK(0xC741, 12);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  BNE(L_C760);
  // 03:C74A
  BLOCK(0xC74A, 33);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0xF400);
  STA16(ABS, 0x00BD);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0000);
  STA16(ABS, 0x00BF);
  BRA(L_C769);
L_C760:  // 03:C760
  BLOCK(0xC760, 13);
  STZ16(ABS, 0x00BD);
  LDA16(IMM, 0x0100);
  STA16(ABS, 0x00BF);
L_C769:  // 03:C769
  BLOCK(0xC769, 9);
  SEP(0x20);
  RTS(0x03C76B);
}

// Camera box test: carry clear when the camera lies strictly inside box X of $E013.
uint32_t body_03_C76C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C76C
  BLOCK(0xC76C, 17);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(ABSX, 0xE013);
  BCS(L_C795);
  // 03:C777
  BLOCK(0xC777, 14);
  LDA16(ABSX, 0xE015);
  SEC();
  SBC16(ABS, 0x1E5D);
  BCS(L_C795);
  // 03:C780
  BLOCK(0xC780, 14);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(ABSX, 0xE017);
  BCS(L_C795);
  // 03:C789
  BLOCK(0xC789, 14);
  LDA16(ABSX, 0xE019);
  SEC();
  SBC16(ABS, 0x1E60);
  BCS(L_C795);
  // 03:C792
  BLOCK(0xC792, 9);
  SEP(0x20);
  RTS(0x03C794);
L_C795:  // 03:C795
  BLOCK(0xC795, 9);
  SEP(0x20);
  RTS(0x03C797);
}

// Colour reset: colour buffer entries 0-3 = $0000, $39CE, $318C, $294A.
uint32_t body_03_C799_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C799
  BLOCK(0xC799, 41);
  REP(0x20);
  STZ16(ABS, 0x0300);
  LDA16(IMM, 0x39CE);
  STA16(ABS, 0x0302);
  LDA16(IMM, 0x318C);
  STA16(ABS, 0x0304);
  LDA16(IMM, 0x294A);
  STA16(ABS, 0x0306);
  SEP(0x20);
  RTS(0x03C7B2);
}

// ---- T3b slot 1 object: group spawner with a camera-X window ---------------------------------

static const RecompRoutine *const kTableC7B8[] = {&kRoutine03C7BE, &kRoutine03C81A, &kRoutine03C7E7};
static const RecompRoutine *const kTableC7C3[] = {&kRoutine03C7C7, &kRoutine03C7D9};

// One spawn with the decremented counter; state 2 once it reaches 0.
static uint32_t tail_03_C7D9(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C7D9
  BLOCK(0xC7D9, 11);
  DEC8(DP, 0x0E);
  JSR(0x03C7DB, 0xC837, kRoutine03C837);
  // 03:C7DE
  BLOCK(0xC7DE, 5);
  LDA8(DP, 0x0E);
  BNE(L_C7E6);
  // 03:C7E2
  BLOCK(0xC7E2, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
L_C7E6:  // 03:C7E6
  BLOCK(0xC7E6, 6);
  RTS(0x03C7E6);
}

// Delete with link (shared by the first frame and the removal).
static uint32_t tail_03_C816(CpuState *cpu, const RecompFrame &rf_) {
  // 03:C816
  BLOCK(0xC816, 4);
  JML_AT(0x03C816, 0x02D917);
}

// Root: the state routine by +$01.
uint32_t body_03_C7B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C7B3
  BLOCK(0xC7B3, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03C7B5, 0xC7B8, kTableC7B8);
}

// State 0: the sub-state routine by +$02.
uint32_t body_03_C7BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C7BE
  BLOCK(0xC7BE, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03C7C0, 0xC7C3, kTableC7C3);
}

// First frame: deleted when another record of the type is in use; else sub-state 2,
// the counter from $E033 of the variant, and the first spawn.
uint32_t body_03_C7C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C7C7
  BLOCK(0xC7C7, 8);
  JSL_AT(0x03C7C7, 0x04D3E8);
  // 03:C7CB
  BLOCK(0xC7CB, 4);
  TYA8();
  BNE(L_C816);
  // 03:C7CE
  BLOCK(0xC7CE, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xE033);
  STA8(DP, 0x0E);
  return tail_03_C7D9(cpu, rf_);
L_C816:
  return tail_03_C816(cpu, rf_);
}

// Sub-state 2: one further spawn.
uint32_t body_03_C7D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_C7D9(cpu, rf_);
}

// State 4: every record of the removal type $E063 of the variant in the main list's
// first part is cleared; then the object deletes itself with +$0A = $0C.
uint32_t body_03_C7E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:C7E7
  BLOCK(0xC7E7, 18);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xE063);
  STA8(DP, 0x0A);
  JSL_AT(0x03C7EE, 0x04D3B3);
  // 03:C7F2
  BLOCK(0xC7F2, 21);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x0A);
  STY8(ABS, 0x002C);
  STZ8(ABS, 0x002D);
  REP(0x30);
  LDY16(ABS, 0x002C);
L_C801:  // 03:C801
  BLOCK(0xC801, 6);
  DEY16();
  DEY16();
  BMI(L_C814);
  // 03:C805
  BLOCK(0xC805, 29);
  LDA16(ABSY, 0x0000);  // x16
  TAX16();
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  BRA(L_C801);
L_C814:  // 03:C814
  BLOCK(0xC814, 3);
  SEP(0x30);
  return tail_03_C816(cpu, rf_);
}
