// Translated routines of $01:F800-$01:FFFF: handler trees of the small object list and
// of slot 16 of handler table T3a, and the last state routine of the type-$14 tree.
#include "game/bank01_part0f.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableF80F[] = {&kRoutine01F815, &kRoutine01F84A, &kRoutine01F861};
static const RecompRoutine *const kTableF9E1[] = {&kRoutine01F9E7, &kRoutine01FA25, &kRoutine01FA5A};
static const RecompRoutine *const kTableFAB4[] = {&kRoutine01FABA, &kRoutine01FAC4, &kRoutine01FAEC};
static const RecompRoutine *const kTableFB6D[] = {&kRoutine01FB73, &kRoutine01FC47, &kRoutine01FC53};
static const RecompRoutine *const kTableFB7D[] = {&kRoutine01FB83, &kRoutine01FBA4, &kRoutine01FBF0};
static const RecompRoutine *const kTableFC4D[] = {&kRoutine01FC58, &kRoutine01FC93, &kRoutine01FCA6};
static const RecompRoutine *const kTableFD34[] = {&kRoutine01FD38, &kRoutine01FD71};
static const RecompRoutine *const kTableFD3D[] = {&kRoutine01FD3F};
static const RecompRoutine *const kTableFA52[] = {&kRoutine01FA61, &kRoutine01FA6E, &kRoutine01FA9C, &kRoutine01FAA1};

// ---- Type $14, state 4 --------------------------------------------------------------------------

// The record is deleted; back to the type-$14 root.
uint32_t body_01_F805_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F805
  BLOCK(0xF805, 8);
  JSL_AT(0x01F805, 0x02D928);
  // 01:F809
  BLOCK(0xF809, 6);
  RTS(0x01F809);
}

// ---- Small-object type $17 ----------------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F80A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F80A
  BLOCK(0xF80A, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01F80C, 0xF80F, kTableF80F);
}

// State 0: animation $2B with the sub-type's stream, attributes $25; state 2 for sub-type
// 0, else state 4 rising one pixel a frame; the on-screen test.
uint32_t body_01_F815_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F815
  BLOCK(0xF815, 36);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x2B);
  STA8(DP, 0x16);
  LDA8(LONG, 0x7F8229);
  STA8(DP, 0x18);
  LDA8(IMM, 0x25);
  TSB8(DP, 0x11);
  LDA8(DP, 0x0B);
  JSL_AT(0x01F829, 0x04B967);
  // 01:F82D
  BLOCK(0xF82D, 5);
  LDA8(DP, 0x0B);
  BNE(L_F839);
  // 01:F831
  BLOCK(0xF831, 9);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JML_AT(0x01F835, 0x02D636);
L_F839:  // 01:F839
  BLOCK(0xF839, 22);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0x0100);
  STA16(DP, 0x1C);
  SEP(0x20);
  JML_AT(0x01F846, 0x02D636);
}

// State 2: deleted once byte +$03 of the linked record is 0; else animated and tested.
uint32_t body_01_F84A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F84A
  BLOCK(0xF84A, 17);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0003);
  SEP(0x10);
  BNE(L_F859);
  // 01:F855
  BLOCK(0xF855, 4);
  JML_AT(0x01F855, 0x02D928);
L_F859:  // 01:F859
  BLOCK(0xF859, 8);
  JSL_AT(0x01F859, 0x04B94A);
  // 01:F85D
  BLOCK(0xF85D, 4);
  JML_AT(0x01F85D, 0x02D636);
}

// State 4: rises while the terrain 18 pixels above is of attribute $0D or $0E and the
// record stays on screen; deleted otherwise.
uint32_t body_01_F861_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F861
  BLOCK(0xF861, 8);
  JSL_AT(0x01F861, 0x02D812);
  // 01:F865
  BLOCK(0xF865, 6);
  JSR(0x01F865, 0xF881, kRoutine01F881);
  // 01:F868
  BLOCK(0xF868, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_F870);
  // 01:F86C
  BLOCK(0xF86C, 4);
  CMP8(IMM, 0x0D);
  BNE(L_F87D);
L_F870:  // 01:F870
  BLOCK(0xF870, 8);
  JSL_AT(0x01F870, 0x04B94A);
  // 01:F874
  BLOCK(0xF874, 8);
  JSL_AT(0x01F874, 0x02D636);
  // 01:F878
  BLOCK(0xF878, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F87D);
  // 01:F87C
  BLOCK(0xF87C, 6);
  RTL(0x01F87C);
L_F87D:  // 01:F87D
  BLOCK(0xF87D, 4);
  JML_AT(0x01F87D, 0x02D928);
}

// A = the terrain attribute at the record's X and its Y - 18; Y = the block word's low
// byte; D kept.
uint32_t body_01_F881_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F881
  BLOCK(0xF881, 43);
  REP(0x30);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0012);
  STA16(ABS, 0x0002);
  PHD();
  LDA16(IMM, 0x0000);
  TCD();
  JSL_AT(0x01F896, 0x04BF1B);
  // 01:F89A
  BLOCK(0xF89A, 47);
  LDA16(LONGX, 0x7E2800);
  TAY16();
  LDA16(ABS, 0x09C2);
  STA16(DP, 0x10);
  LDA16(ABS, 0x09C4);
  STA16(DP, 0x12);
  LDA16(DPINDLY, 0x10);
  SEP(0x30);
  PLD();
  RTS(0x01F8AE);
}

// ---- Small-object type $18 ----------------------------------------------------------------------

// Root: one record at a time; follows the player and, over terrain of attribute $0E,
// shows the animation of the player's sub-state and drops a type-$0C record every fourth
// frame while the sub-state $02, $04 or $14 is held.
uint32_t body_01_F8B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F8B5
  BLOCK(0xF8B5, 5);
  LDA8(DP, 0x01);
  BNE(L_F8DD);
  // 01:F8B9
  BLOCK(0xF8B9, 8);
  JSL_AT(0x01F8B9, 0x04D452);
  // 01:F8BD
  BLOCK(0xF8BD, 4);
  TYA8();
  BEQ(L_F8C4);
  // 01:F8C0
  BLOCK(0xF8C0, 4);
  JML_AT(0x01F8C0, 0x02D928);
L_F8C4:  // 01:F8C4
  BLOCK(0xF8C4, 36);
  INC8(DP, 0x01);
  LDA8(LONG, 0x7F8229);
  STA8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x1F);
  LDA8(IMM, 0x2B);
  STA8(DP, 0x16);
  LDA8(IMM, 0x03);
  JSL_AT(0x01F8D8, 0x04B967);
  // 01:F8DC
  BLOCK(0xF8DC, 6);
  RTL(0x01F8DC);
L_F8DD:  // 01:F8DD
  BLOCK(0xF8DD, 50);
  REP(0x21);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  ADC16(IMM, 0x0008);
  AND16(IMM, 0xFFF0);
  STA16(DP, 0x08);
  LDA16(DP, 0x29);
  PHA16();
  LDA16(IMM, 0x0800);
  STA16(DP, 0x29);
  JSL_AT(0x01F8F7, 0x04BE4F);
  // 01:F8FB
  BLOCK(0xF8FB, 18);
  TAX8();
  PLA16();
  STA16(DP, 0x29);
  SEP(0x20);
  CPX8(IMM, 0x0E);
  BEQ(L_F908);
  // 01:F905
  BLOCK(0xF905, 3);
  JMP_LOCAL(L_F995);
L_F908:  // 01:F908
  BLOCK(0xF908, 8);
  LDA8(IMM, 0x04);
  CMP8(ABS, 0x09DA);
  BNE(L_F915);
  // 01:F90F
  BLOCK(0xF90F, 5);
  CMP8(DP, 0x1F);
  BEQ(L_F96A);
  // 01:F913
  BLOCK(0xF913, 3);
  BRA(L_F97A);
L_F915:  // 01:F915
  BLOCK(0xF915, 8);
  LDA8(IMM, 0x02);
  CMP8(ABS, 0x09DA);
  BNE(L_F922);
  // 01:F91C
  BLOCK(0xF91C, 5);
  CMP8(DP, 0x1F);
  BEQ(L_F96A);
  // 01:F920
  BLOCK(0xF920, 3);
  BRA(L_F97A);
L_F922:  // 01:F922
  BLOCK(0xF922, 8);
  LDA8(IMM, 0x14);
  CMP8(ABS, 0x09DA);
  BNE(L_F92F);
  // 01:F929
  BLOCK(0xF929, 5);
  CMP8(DP, 0x1F);
  BEQ(L_F96A);
  // 01:F92D
  BLOCK(0xF92D, 3);
  BRA(L_F97A);
L_F92F:  // 01:F92F
  BLOCK(0xF92F, 6);
  LDA8(ABS, 0x09DA);
  BNE(L_F995);
  // 01:F934
  BLOCK(0xF934, 5);
  LDA8(DP, 0x1F);
  BEQ(L_F946);
  // 01:F938
  BLOCK(0xF938, 20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  INC8(DP, 0x03);
  LDA8(IMM, 0x05);
  JSL_AT(0x01F940, 0x04B967);
  // 01:F944
  BLOCK(0xF944, 3);
  BRA(L_F986);
L_F946:  // 01:F946
  BLOCK(0xF946, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x04);
  BNE(L_F95A);
  // 01:F94C
  BLOCK(0xF94C, 5);
  LDA8(DP, 0x0F);
  BPL(L_F954);
  // 01:F950
  BLOCK(0xF950, 6);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
L_F954:  // 01:F954
  BLOCK(0xF954, 8);
  JSL_AT(0x01F954, 0x04B94A);
  // 01:F958
  BLOCK(0xF958, 3);
  BRA(L_F986);
L_F95A:  // 01:F95A
  BLOCK(0xF95A, 5);
  LDX8(DP, 0x03);
  BNE(L_F954);
  // 01:F95E
  BLOCK(0xF95E, 18);
  STZ8(DP, 0x02);
  INC8(DP, 0x03);
  LDA8(IMM, 0x04);
  JSL_AT(0x01F964, 0x04B967);
  // 01:F968
  BLOCK(0xF968, 3);
  BRA(L_F986);
L_F96A:  // 01:F96A
  BLOCK(0xF96A, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_F974);
  // 01:F971
  BLOCK(0xF971, 6);
  JSR(0x01F971, 0xF9A2, kRoutine01F9A2);
L_F974:  // 01:F974
  BLOCK(0xF974, 8);
  JSL_AT(0x01F974, 0x04B94A);
  // 01:F978
  BLOCK(0xF978, 3);
  BRA(L_F986);
L_F97A:  // 01:F97A
  BLOCK(0xF97A, 20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  INC8(DP, 0x03);
  LDA8(IMM, 0x03);
  JSL_AT(0x01F982, 0x04B967);
L_F986:  // 01:F986
  BLOCK(0xF986, 8);
  LDA8(IMM, 0x25);
  BIT8(ABS, 0x09E9);
  BVC(L_F98F);
  // 01:F98D
  BLOCK(0xF98D, 2);
  LDA8(IMM, 0x65);
L_F98F:  // 01:F98F
  BLOCK(0xF98F, 11);
  STA8(DP, 0x11);
  JSL_AT(0x01F991, 0x02D636);
L_F995:  // 01:F995
  BLOCK(0xF995, 13);
  LDA8(ABS, 0x09DA);
  STA8(DP, 0x1F);
  RTL(0x01F99A);
}

// A free small-object record becomes type $0C, sub-type $83, 16 pixels below this one
// and 8 pixels left to 7 right of it at random.
uint32_t body_01_F9A2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F9A2
  BLOCK(0xF9A2, 8);
  JSL_AT(0x01F9A2, 0x02D859);
  // 01:F9A6
  BLOCK(0xF9A6, 2);
  BNE(L_F9D8);
  // 01:F9A8
  BLOCK(0xF9A8, 45);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x83);
  STA8(ABSX, 0x000B);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x0010);
  STA16(ABSX, 0x0008);
  JSL_AT(0x01F9BF, 0x04BE35);
  // 01:F9C3
  BLOCK(0xF9C3, 33);
  AND16(IMM, 0x000F);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0008);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABSX, 0x0005);
  SEP(0x20);
L_F9D8:  // 01:F9D8
  BLOCK(0xF9D8, 9);
  SEP(0x10);
  RTS(0x01F9DA);
}

// ---- Small-object type $24 ----------------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_F9DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F9DB
  BLOCK(0xF9DB, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01F9DD, 0xF9E1, kTableF9E1);
  // 01:F9E0
  BLOCK(0xF9E0, 6);
  RTL(0x01F9E0);
}

// State 0: deleted while the partner is in sub-state 6; else the outward flight time
// ($18, or $0E with bit 7 of +$0B), class 4 and stream $0D, or class 6 and stream $0E
// with bit 0.
uint32_t body_01_F9E7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:F9E7
  BLOCK(0xF9E7, 19);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0002);
  SEP(0x10);
  CMP8(IMM, 0x06);
  BNE(L_F9F9);
  // 01:F9F4
  BLOCK(0xF9F4, 8);
  JSL_AT(0x01F9F4, 0x02D928);
  // 01:F9F8
  BLOCK(0xF9F8, 6);
  RTS(0x01F9F8);
L_F9F9:  // 01:F9F9
  BLOCK(0xF9F9, 20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDX8(IMM, 0x18);
  LDA8(DP, 0x0B);
  BPL(L_FA0B);
  // 01:FA09
  BLOCK(0xFA09, 2);
  LDX8(IMM, 0x0E);
L_FA0B:  // 01:FA0B
  BLOCK(0xFA0B, 10);
  STX8(DP, 0x19);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x01);
  BNE(L_FA1A);
  // 01:FA13
  BLOCK(0xFA13, 10);
  LDA8(IMM, 0x0D);
  JSL_AT(0x01FA15, 0x04B967);
  // 01:FA19
  BLOCK(0xFA19, 6);
  RTS(0x01FA19);
L_FA1A:  // 01:FA1A
  BLOCK(0xFA1A, 20);
  INC8(DP, 0x12);
  INC8(DP, 0x12);
  LDA8(IMM, 0x0E);
  JSL_AT(0x01FA20, 0x04B967);
  // 01:FA24
  BLOCK(0xFA24, 6);
  RTS(0x01FA24);
}

// State 2: falls from the partner's sub-state 8 on; deleted with a freed partner or one
// in state 4; the on-screen test, then the sub-state routine by +$02.
uint32_t body_01_FA25_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FA25
  BLOCK(0xFA25, 16);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x08);
  BNE(L_FA3A);
  // 01:FA30
  BLOCK(0xFA30, 13);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  BRA(L_FA46);
L_FA3A:  // 01:FA3A
  BLOCK(0xFA3A, 7);
  LDA8(ABSX, 0x0000);
  BEQ_TAIL(0x01FA3D, 0xFA5A, kRoutine01FA5A);
  // 01:FA3F
  BLOCK(0xFA3F, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ_TAIL(0x01FA44, 0xFA5A, kRoutine01FA5A);
L_FA46:  // 01:FA46
  BLOCK(0xFA46, 11);
  SEP(0x10);
  JSL_AT(0x01FA48, 0x02D636);
  // 01:FA4C
  BLOCK(0xFA4C, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01FA4E, 0xFA52, kTableFA52);
  // 01:FA51
  BLOCK(0xFA51, 6);
  RTS(0x01FA51);
}

// State 4: the record is deleted.
uint32_t body_01_FA5A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FA5A
  BLOCK(0xFA5A, 11);
  SEP(0x10);
  JSL_AT(0x01FA5C, 0x02D928);
  // 01:FA60
  BLOCK(0xFA60, 6);
  RTS(0x01FA60);
}

// Sub-state 0: flies by its speeds; waits once +$19 runs out.
uint32_t body_01_FA61_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FA61
  BLOCK(0xFA61, 8);
  JSL_AT(0x01FA61, 0x02D78E);
  // 01:FA65
  BLOCK(0xFA65, 7);
  DEC8(DP, 0x19);
  BNE(L_FA6D);
  // 01:FA69
  BLOCK(0xFA69, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_FA6D:  // 01:FA6D
  BLOCK(0xFA6D, 6);
  RTS(0x01FA6D);
}

// Sub-state 2: once the partner is in sub-state 4, both speeds reversed and halved.
uint32_t body_01_FA6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FA6E
  BLOCK(0xFA6E, 16);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x04);
  BNE(L_FA99);
  // 01:FA79
  BLOCK(0xFA79, 21);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CLC();
  BPL(L_FA89);
  // 01:FA88
  BLOCK(0xFA88, 2);
  SEC();
L_FA89:  // 01:FA89
  BLOCK(0xFA89, 19);
  ROR_A16();
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CLC();
  BPL(L_FA96);
  // 01:FA95
  BLOCK(0xFA95, 2);
  SEC();
L_FA96:  // 01:FA96
  BLOCK(0xFA96, 6);
  ROR_A16();
  STA16(DP, 0x1C);
L_FA99:  // 01:FA99
  BLOCK(0xFA99, 9);
  SEP(0x30);
  RTS(0x01FA9B);
}

// Sub-state 4: flies back by its speeds.
uint32_t body_01_FA9C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FA9C
  BLOCK(0xFA9C, 8);
  JSL_AT(0x01FA9C, 0x02D78E);
  // 01:FAA0
  BLOCK(0xFAA0, 6);
  RTS(0x01FAA0);
}

// Sub-state 6: falls while on screen; off screen, state 4.
uint32_t body_01_FAA1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FAA1
  BLOCK(0xFAA1, 5);
  LDA8(DP, 0x0E);
  BEQ(L_FAAA);
  // 01:FAA5
  BLOCK(0xFAA5, 8);
  JSL_AT(0x01FAA5, 0x02D7C2);
  // 01:FAA9
  BLOCK(0xFAA9, 6);
  RTS(0x01FAA9);
L_FAAA:  // 01:FAAA
  BLOCK(0xFAAA, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01FAAE);
}

// ---- Small-object type $26 ----------------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_FAAF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FAAF
  BLOCK(0xFAAF, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01FAB1, 0xFAB4, kTableFAB4);
}

// State 0: state 2 and stream 7.
uint32_t body_01_FABA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FABA
  BLOCK(0xFABA, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x07);
  JML_AT(0x01FAC0, 0x04B967);
}

// State 2: state 4 once the partner is in state 4; the partner's attributes and
// position, the on-screen test and the animation step.
uint32_t body_01_FAC4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FAC4
  BLOCK(0xFAC4, 16);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_FAD1);
  // 01:FACF
  BLOCK(0xFACF, 3);
  STA8(DP, 0x01);
L_FAD1:  // 01:FAD1
  BLOCK(0xFAD1, 42);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  JSL_AT(0x01FAE4, 0x02D636);
  // 01:FAE8
  BLOCK(0xFAE8, 4);
  JML_AT(0x01FAE8, 0x04B94A);
}

// State 4: the partner's position and attributes; deleted with bit 7 of the partner's
// +$34, frozen while it is otherwise non-zero; the animation steps while the partner's
// +$3B - 8 is not negative.
uint32_t body_01_FAEC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FAEC
  BLOCK(0xFAEC, 57);
  REP(0x30);
  LDX16(DP, 0x1A);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  LDA8(ABSX, 0x003B);
  STA8(ABS, 0x0000);
  LDA8(ABSX, 0x0034);
  SEP(0x10);
  BMI(L_FB20);
  // 01:FB0E
  BLOCK(0xFB0E, 2);
  BEQ(L_FB11);
  // 01:FB10
  BLOCK(0xFB10, 6);
  RTL(0x01FB10);
L_FB11:  // 01:FB11
  BLOCK(0xFB11, 8);
  LDA8(ABS, 0x0000);
  CMP8(IMM, 0x08);
  BMI(L_FB1C);
  // 01:FB18
  BLOCK(0xFB18, 8);
  JSL_AT(0x01FB18, 0x04B94A);
L_FB1C:  // 01:FB1C
  BLOCK(0xFB1C, 4);
  JML_AT(0x01FB1C, 0x02D636);
L_FB20:  // 01:FB20
  BLOCK(0xFB20, 4);
  JML_AT(0x01FB20, 0x02D928);
}

// ---- Small-object type $2C ----------------------------------------------------------------------

// A one-shot animation $3D with the sub-type's stream, riding along with the linked
// record if any; deleted once the frame number has bit 7 set.
uint32_t body_01_FB24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FB24
  BLOCK(0xFB24, 5);
  LDA8(DP, 0x01);
  BNE(L_FB45);
  // 01:FB28
  BLOCK(0xFB28, 21);
  INC8(DP, 0x01);
  LDA8(LONG, 0x7F8225);
  STA8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(DP, 0x0B);
  BEQ(L_FB3B);
  // 01:FB36
  BLOCK(0xFB36, 7);
  LDA8(ABS, 0x0CDA);
  STA8(DP, 0x12);
L_FB3B:  // 01:FB3B
  BLOCK(0xFB3B, 12);
  LDA8(IMM, 0x3D);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  JML_AT(0x01FB41, 0x04B967);
L_FB45:  // 01:FB45
  BLOCK(0xFB45, 9);
  REP(0x30);
  LDX16(DP, 0x0C);
  BEQ(L_FB55);
  // 01:FB4B
  BLOCK(0xFB4B, 20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
L_FB55:  // 01:FB55
  BLOCK(0xFB55, 8);
  SEP(0x30);
  LDA8(DP, 0x0F);
  BPL(L_FB5F);
  // 01:FB5B
  BLOCK(0xFB5B, 4);
  JML_AT(0x01FB5B, 0x02D928);
L_FB5F:  // 01:FB5F
  BLOCK(0xFB5F, 8);
  JSL_AT(0x01FB5F, 0x04B94A);
  // 01:FB63
  BLOCK(0xFB63, 4);
  JML_AT(0x01FB63, 0x02D636);
}

// ---- Small-object type $2D: root, set-up and end ------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_FB67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FB67
  BLOCK(0xFB67, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01FB69, 0xFB6D, kTableFB6D);
  // 01:FB6C
  BLOCK(0xFB6C, 6);
  RTL(0x01FB6C);
}

// State 0: state 2, then the set-up variant by +$03.
uint32_t body_01_FB73_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FB73
  BLOCK(0xFB73, 16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDX8(DP, 0x03);
  JSR_TABLE(0x01FB79, 0xFB7D, kTableFB7D);
  // 01:FB7C
  BLOCK(0xFB7C, 6);
  RTS(0x01FB7C);
}

// Variant 0: class 4, stream $0D, $0E or $0F by the sub-type's number; sub-state 0.
uint32_t body_01_FB83_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FB83
  BLOCK(0xFB83, 12);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_FB99);
  // 01:FB8D
  BLOCK(0xFB8D, 4);
  CMP8(IMM, 0x01);
  BEQ(L_FB95);
  // 01:FB91
  BLOCK(0xFB91, 5);
  LDA8(IMM, 0x0F);
  BRA(L_FB9B);
L_FB95:  // 01:FB95
  BLOCK(0xFB95, 5);
  LDA8(IMM, 0x0E);
  BRA(L_FB9B);
L_FB99:  // 01:FB99
  BLOCK(0xFB99, 2);
  LDA8(IMM, 0x0D);
L_FB9B:  // 01:FB9B
  BLOCK(0xFB9B, 8);
  JSL_AT(0x01FB9B, 0x04B967);
  // 01:FB9F
  BLOCK(0xFB9F, 12);
  STZ8(DP, 0x1D);
  STZ8(DP, 0x02);
  RTS(0x01FBA3);
}

// Variant 2: class 4, $20 frames, stream 2, sub-state 2; moved once by the offsets of
// row +$1B - $0E and column +$1C.
uint32_t body_01_FBA4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FBA4
  BLOCK(0xFBA4, 20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1A);
  LDA8(IMM, 0x02);
  JSL_AT(0x01FBAE, 0x04B967);
  // 01:FBB2
  BLOCK(0xFBB2, 70);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(DP, 0x1C);
  ASL_A8();
  STA8(ABS, 0x0000);
  LDA8(DP, 0x1B);
  SEC();
  SBC8(IMM, 0x0E);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAY8();
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(ABSY, 0xDB2B);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(DP, 0x1C);
  ASL_A8();
  TAY8();
  LDA8(DP, 0x0B);
  BPL(L_FBE3);
  // 01:FBDE
  BLOCK(0xFBDE, 8);
  TYA8();
  CLC();
  ADC8(IMM, 0x10);
  TAY8();
L_FBE3:  // 01:FBE3
  BLOCK(0xFBE3, 27);
  REP(0x20);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABSY, 0xDB7B);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x01FBEF);
}

// Variant 4: class 2, bits 4 and 5 of the attributes cleared, $30 frames, stream 3,
// sub-state 4; moved once by the offsets of the sub-type.
uint32_t body_01_FBF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FBF0
  BLOCK(0xFBF0, 25);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x30);
  TRB8(DP, 0x11);
  STA8(DP, 0x1A);
  LDA8(IMM, 0x03);
  JSL_AT(0x01FBFC, 0x04B967);
  // 01:FC00
  BLOCK(0xFC00, 71);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  TAY8();
  LDA8(ABSY, 0xDB10);
  ASL_A8();
  STA8(ABS, 0x0000);
  LDA8(DP, 0x1B);
  SEC();
  SBC8(IMM, 0x0E);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAY8();
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(ABSY, 0xDB2B);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BPL(L_FC33);
  // 01:FC2E
  BLOCK(0xFC2E, 6);
  AND8(IMM, 0x7F);
  CLC();
  ADC8(IMM, 0x03);
L_FC33:  // 01:FC33
  BLOCK(0xFC33, 31);
  ASL_A8();
  TAY8();
  REP(0x20);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABSY, 0xDB9B);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x01FC41);
}

// State 4: the record is deleted.
uint32_t body_01_FC53_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FC53
  BLOCK(0xFC53, 8);
  JSL_AT(0x01FC53, 0x02D928);
  // 01:FC57
  BLOCK(0xFC57, 6);
  RTS(0x01FC57);
}

// ---- Small-object type $2D: active state --------------------------------------------------------

// State 2: the sub-state routine by +$02.
uint32_t body_01_FC47_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FC47
  BLOCK(0xFC47, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01FC49, 0xFC4D, kTableFC4D);
  // 01:FC4C
  BLOCK(0xFC4C, 6);
  RTS(0x01FC4C);
}

// Sub-state 0: ends with a freed partner or one in state 4; else the stream of the
// partner's sub-state, the on-screen test on odd frames and the animation step unless
// the partner is in sub-state $0E.
uint32_t body_01_FC58_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FC58
  BLOCK(0xFC58, 14);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0000);
  BEQ(L_FC8A);
  // 01:FC61
  BLOCK(0xFC61, 12);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BEQ(L_FC8A);
  // 01:FC6A
  BLOCK(0xFC6A, 6);
  JSR(0x01FC6A, 0xFCB5, kRoutine01FCB5);
  // 01:FC6D
  BLOCK(0xFC6D, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BEQ(L_FC78);
  // 01:FC74
  BLOCK(0xFC74, 8);
  JSL_AT(0x01FC74, 0x02D636);
L_FC78:  // 01:FC78
  BLOCK(0xFC78, 19);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0002);
  SEP(0x10);
  CMP8(IMM, 0x0E);
  BEQ(L_FC89);
  // 01:FC85
  BLOCK(0xFC85, 8);
  JSL_AT(0x01FC85, 0x04B94A);
L_FC89:  // 01:FC89
  BLOCK(0xFC89, 6);
  RTS(0x01FC89);
L_FC8A:  // 01:FC8A
  BLOCK(0xFC8A, 17);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x01FC92);
}

// Sub-state 2: on-screen test and animation step for +$1A frames.
uint32_t body_01_FC93_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FC93
  BLOCK(0xFC93, 8);
  JSL_AT(0x01FC93, 0x02D636);
  // 01:FC97
  BLOCK(0xFC97, 8);
  JSL_AT(0x01FC97, 0x04B94A);
  // 01:FC9B
  BLOCK(0xFC9B, 7);
  DEC8(DP, 0x1A);
  BNE(L_FCA5);
  // 01:FC9F
  BLOCK(0xFC9F, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
L_FCA5:  // 01:FCA5
  BLOCK(0xFCA5, 6);
  RTS(0x01FCA5);
}

// Sub-state 4: on-screen test for +$1A frames, the animation standing still.
uint32_t body_01_FCA6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FCA6
  BLOCK(0xFCA6, 8);
  JSL_AT(0x01FCA6, 0x02D636);
  // 01:FCAA
  BLOCK(0xFCAA, 7);
  DEC8(DP, 0x1A);
  BNE(L_FCB4);
  // 01:FCAE
  BLOCK(0xFCAE, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
L_FCB4:  // 01:FCB4
  BLOCK(0xFCB4, 6);
  RTS(0x01FCB4);
}

// A new stream when the partner's sub-state changed: from $DB13 by the sub-state and the
// sub-type's row below $0F (8 and $0E also toggle the flip), from $DBA7 by the partner's
// +$35 for $0F and $10; from $11 on class $0C and no flip.
uint32_t body_01_FCB5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FCB5
  BLOCK(0xFCB5, 20);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0002);
  SEP(0x10);
  CMP8(DP, 0x1D);
  BEQ(L_FCD6);
  // 01:FCC2
  BLOCK(0xFCC2, 7);
  STA8(DP, 0x1D);
  CMP8(IMM, 0x0F);
  BMI(L_FCD7);
  // 01:FCC8
  BLOCK(0xFCC8, 4);
  CMP8(IMM, 0x11);
  BMI(L_FD08);
  // 01:FCCC
  BLOCK(0xFCCC, 17);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  TRB8(DP, 0x10);
L_FCD6:  // 01:FCD6
  BLOCK(0xFCD6, 6);
  RTS(0x01FCD6);
L_FCD7:  // 01:FCD7
  BLOCK(0xFCD7, 4);
  CMP8(IMM, 0x08);
  BEQ(L_FCE1);
  // 01:FCDB
  BLOCK(0xFCDB, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_FCE1);
  // 01:FCDF
  BLOCK(0xFCDF, 3);
  BRA(L_FCEB);
L_FCE1:  // 01:FCE1
  BLOCK(0xFCE1, 18);
  PHA8();
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  STA8(DP, 0x10);
  PLA8();
L_FCEB:  // 01:FCEB
  BLOCK(0xFCEB, 11);
  LSR_A8();
  TAY8();
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  BEQ(L_FD03);
  // 01:FCF3
  BLOCK(0xFCF3, 4);
  CMP8(IMM, 0x01);
  BEQ(L_FCFE);
  // 01:FCF7
  BLOCK(0xFCF7, 11);
  TYA8();
  CLC();
  ADC8(IMM, 0x10);
  TAY8();
  BRA(L_FD03);
L_FCFE:  // 01:FCFE
  BLOCK(0xFCFE, 8);
  TYA8();
  CLC();
  ADC8(IMM, 0x08);
  TAY8();
L_FD03:  // 01:FD03
  BLOCK(0xFD03, 7);
  LDA8(ABSY, 0xDB13);
  BRA(L_FD24);
L_FD08:  // 01:FD08
  BLOCK(0xFD08, 44);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  STA8(ABS, 0x0000);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0035);
  SEP(0x10);
  SEC();
  SBC8(IMM, 0x0E);
  CLC();
  ADC8(ABS, 0x0000);
  TAY8();
  LDA8(ABSY, 0xDBA7);
L_FD24:  // 01:FD24
  BLOCK(0xFD24, 8);
  JSL_AT(0x01FD24, 0x04B967);
  // 01:FD28
  BLOCK(0xFD28, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  RTS(0x01FD2C);
}

// ---- Small-object type $2E ----------------------------------------------------------------------

// Root: the state routine by +$01.
uint32_t body_01_FD2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FD2F
  BLOCK(0xFD2F, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01FD31, 0xFD34, kTableFD34);
}

// State 0: the set-up by the sub-type +$0B.
uint32_t body_01_FD38_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FD38
  BLOCK(0xFD38, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x01FD3A, 0xFD3D, kTableFD3D);
}

// The active state: travel by the flip, X speed wobbling between -$0100 and +$0100, Y speed
// swinging between the pair of bounds picked by +$03, class by the vertical direction;
// deleted once the partner at +$1E is in state 4.
static uint32_t tail_01_FD71(CpuState *cpu, const RecompFrame &rf_) {
  // 01:FD71
  BLOCK(0xFD71, 12);
  REP(0x30);
  LDA16(DP, 0x11);
  BIT16(IMM, 0x0040);
  BEQ(L_FD7D);
  // 01:FD78
  BLOCK(0xFD78, 6);
  LDA16(IMM, 0x0004);
  BRA(L_FD80);
L_FD7D:  // 01:FD7D
  BLOCK(0xFD7D, 3);
  LDA16(IMM, 0xFFFC);
L_FD80:  // 01:FD80
  BLOCK(0xFD80, 29);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  SEP(0x20);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BNE(L_FD96);
  // 01:FD92
  BLOCK(0xFD92, 4);
  JML_AT(0x01FD92, 0x02D928);
L_FD96:  // 01:FD96
  BLOCK(0xFD96, 8);
  JSL_AT(0x01FD96, 0x02D78E);
  // 01:FD9A
  BLOCK(0xFD9A, 10);
  LDA8(DP, 0x02);
  BIT8(IMM, 0x01);
  REP(0x20);
  BNE(L_FDBD);
  // 01:FDA2
  BLOCK(0xFDA2, 9);
  LDA16(DP, 0x1A);
  CMP16(IMM, 0xFF00);
  BNE(L_FDB1);
  // 01:FDA9
  BLOCK(0xFDA9, 13);
  SEP(0x20);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x02);
  BRA(L_FDD6);
L_FDB1:  // 01:FDB1
  BLOCK(0xFDB1, 19);
  LDA16(IMM, 0xFFE0);
  CLC();
  ADC16(DP, 0x1A);
  STA16(DP, 0x1A);
  SEP(0x20);
  BRA(L_FDD6);
L_FDBD:  // 01:FDBD
  BLOCK(0xFDBD, 9);
  LDA16(DP, 0x1A);
  CMP16(IMM, 0x0100);
  BNE(L_FDCC);
  // 01:FDC4
  BLOCK(0xFDC4, 13);
  SEP(0x20);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x02);
  BRA(L_FDD6);
L_FDCC:  // 01:FDCC
  BLOCK(0xFDCC, 16);
  LDA16(IMM, 0x0020);
  CLC();
  ADC16(DP, 0x1A);
  STA16(DP, 0x1A);
  SEP(0x20);
L_FDD6:  // 01:FDD6
  BLOCK(0xFDD6, 19);
  LDA8(DP, 0x03);
  AND8(IMM, 0x1E);
  ASL_A8();
  TAX8();
  LDA8(DP, 0x02);
  BIT8(IMM, 0x02);
  REP(0x20);
  BNE(L_FDFF);
  // 01:FDE4
  BLOCK(0xFDE4, 11);
  LDA16(DP, 0x1C);
  CMP16(ABSX, 0xDBC1);
  BNE(L_FDF3);
  // 01:FDEB
  BLOCK(0xFDEB, 13);
  SEP(0x20);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x02);
  BRA(L_FE18);
L_FDF3:  // 01:FDF3
  BLOCK(0xFDF3, 21);
  LDA16(ABSX, 0xDBD1);
  CLC();
  ADC16(DP, 0x1C);
  STA16(DP, 0x1C);
  SEP(0x20);
  BRA(L_FE18);
L_FDFF:  // 01:FDFF
  BLOCK(0xFDFF, 11);
  LDA16(DP, 0x1C);
  CMP16(ABSX, 0xDBC3);
  BNE(L_FE0E);
  // 01:FE06
  BLOCK(0xFE06, 13);
  SEP(0x20);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x02);
  BRA(L_FE18);
L_FE0E:  // 01:FE0E
  BLOCK(0xFE0E, 18);
  LDA16(ABSX, 0xDBD3);
  CLC();
  ADC16(DP, 0x1C);
  STA16(DP, 0x1C);
  SEP(0x20);
L_FE18:  // 01:FE18
  BLOCK(0xFE18, 5);
  LDA8(DP, 0x1D);
  BPL(L_FE21);
  // 01:FE1C
  BLOCK(0xFE1C, 5);
  LDA8(IMM, 0x02);
  BRA(L_FE23);
L_FE21:  // 01:FE21
  BLOCK(0xFE21, 2);
  LDA8(IMM, 0x08);
L_FE23:  // 01:FE23
  BLOCK(0xFE23, 11);
  STA8(DP, 0x12);
  JSL_AT(0x01FE25, 0x02D636);
  // 01:FE29
  BLOCK(0xFE29, 4);
  JML_AT(0x01FE29, 0x04B94A);
}

// Sub-type 0: direction bits and Y speed from +$03, 8 pixels aside against the first Y
// motion, state 2 with stream 8 of the animation +$16; then the active state's frame.
uint32_t body_01_FD3F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FD3F
  BLOCK(0xFD3F, 39);
  LDA8(DP, 0x03);
  AND8(IMM, 0x01);
  TAX8();
  LDA8(ABSX, 0xDBBF);
  STA8(DP, 0x02);
  LDA8(DP, 0x03);
  ASL_A8();
  TAX8();
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(ABSX, 0xDBC1);
  STA16(DP, 0x1C);
  BPL(L_FD5D);
  // 01:FD58
  BLOCK(0xFD58, 6);
  LDA16(IMM, 0x0008);
  BRA(L_FD60);
L_FD5D:  // 01:FD5D
  BLOCK(0xFD5D, 3);
  LDA16(IMM, 0xFFF8);
L_FD60:  // 01:FD60
  BLOCK(0xFD60, 28);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x08);
  JSL_AT(0x01FD6D, 0x04B967);
  return tail_01_FD71(cpu, rf_);
}

// State 2.
uint32_t body_01_FD71_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_FD71(cpu, rf_);
}

// ---- Small-object type $31 ----------------------------------------------------------------------

// Animation $17 with the sub-type's stream and a gravity of $10 ($08 for a non-zero
// sub-type); moves until the frame number has bit 7 set, then deleted.
uint32_t body_01_FE20_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FE20
  BLOCK(0xFE20, 5);
  LDA8(DP, 0x01);
  BNE(L_FE50);
  // 01:FE24
  BLOCK(0xFE24, 40);
  INC8(DP, 0x01);
  STZ8(DP, 0x18);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0010);
  LDX8(DP, 0x0B);
  BEQ(L_FE42);
  // 01:FE3F
  BLOCK(0xFE3F, 3);
  LDA16(IMM, 0x0008);
L_FE42:  // 01:FE42
  BLOCK(0xFE42, 19);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x17);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  JML_AT(0x01FE4C, 0x04B967);
L_FE50:  // 01:FE50
  BLOCK(0xFE50, 5);
  LDA8(DP, 0x0F);
  BPL(L_FE58);
  // 01:FE54
  BLOCK(0xFE54, 4);
  JML_AT(0x01FE54, 0x02D928);
L_FE58:  // 01:FE58
  BLOCK(0xFE58, 8);
  JSL_AT(0x01FE58, 0x04B94A);
  // 01:FE5C
  BLOCK(0xFE5C, 8);
  JSL_AT(0x01FE5C, 0x02D736);
  // 01:FE60
  BLOCK(0xFE60, 4);
  JML_AT(0x01FE60, 0x02D636);
}

// ---- Handler table T3a, slot 16 -----------------------------------------------------------------

// One instance at a time (claim byte $1F3F); every frame the screen edges of the world
// columns $0900 and $0B60 from the camera X into $0000/$0002, then the row table.
uint32_t body_01_FE64_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FE64
  BLOCK(0xFE64, 5);
  LDA8(DP, 0x01);
  BNE(L_FE7A);
  // 01:FE68
  BLOCK(0xFE68, 11);
  INC8(DP, 0x01);
  LDA8(ABS, 0x1F3F);
  BEQ(L_FE73);
  // 01:FE6F
  BLOCK(0xFE6F, 4);
  JML_AT(0x01FE6F, 0x02D917);
L_FE73:  // 01:FE73
  BLOCK(0xFE73, 11);
  INC8(ABS, 0x1F3F);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x00);
L_FE7A:  // 01:FE7A
  BLOCK(0xFE7A, 15);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, 0x0900);
  BPL(L_FE9A);
  // 01:FE85
  BLOCK(0xFE85, 10);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CMP16(IMM, 0x0100);
  BPL(L_FEBB);
  // 01:FE8E
  BLOCK(0xFE8E, 16);
  SEP(0x20);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0002);
  BRA(L_FEC5);
L_FE9A:  // 01:FE9A
  BLOCK(0xFE9A, 17);
  STZ16(ABS, 0x0000);
  LDA16(IMM, 0x0B60);
  SEC();
  SBC16(ABS, 0x1E5D);
  BMI(L_FEBB);
  // 01:FEA6
  BLOCK(0xFEA6, 2);
  BEQ(L_FEBB);
  // 01:FEA8
  BLOCK(0xFEA8, 8);
  CMP16(IMM, 0x0100);
  SEP(0x20);
  BPL(L_FEB4);
  // 01:FEAF
  BLOCK(0xFEAF, 7);
  STA8(ABS, 0x0002);
  BRA(L_FEC5);
L_FEB4:  // 01:FEB4
  BLOCK(0xFEB4, 9);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0002);
  BRA(L_FEC5);
L_FEBB:  // 01:FEBB
  BLOCK(0xFEBB, 13);
  SEP(0x20);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0002);
L_FEC5:  // 01:FEC5
  BLOCK(0xFEC5, 6);
  JSR(0x01FEC5, 0xFEC9, kRoutine01FEC9);
  // 01:FEC8
  BLOCK(0xFEC8, 6);
  RTL(0x01FEC8);
}

// The rows at $0952 split at the screen line of the world row $0160, the edge values to
// $0960/$0961 and one 6-byte entry appended to the list at $08D1.
uint32_t body_01_FEC9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:FEC9
  BLOCK(0xFEC9, 20);
  REP(0x20);
  LDA16(IMM, 0x0160);
  SEC();
  SBC16(ABS, 0x1E60);
  SEP(0x20);
  CMP8(IMM, 0x80);
  BCC(L_FF02);
  // 01:FED8
  BLOCK(0xFED8, 57);
  SEC();
  SBC8(IMM, 0x80);
  STA8(ABS, 0x0955);
  LDA8(IMM, 0x60);
  SEC();
  SBC8(ABS, 0x0955);
  STA8(ABS, 0x0958);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x0952);
  STZ8(ABS, 0x095B);
  REP(0x20);
  LDA16(IMM, 0x090E);
  STA16(ABS, 0x0953);
  STA16(ABS, 0x0956);
  LDA16(IMM, 0x0910);
  STA16(ABS, 0x0959);
  BRA(L_FF3F);
L_FF02:  // 01:FF02
  BLOCK(0xFF02, 12);
  DEC_A8();
  STA8(ABS, 0x0952);
  CLC();
  ADC8(IMM, 0x7F);
  BCS(L_FF22);
  // 01:FF0B
  BLOCK(0xFF0B, 4);
  CMP8(IMM, 0xE0);
  BCS(L_FF22);
  // 01:FF0F
  BLOCK(0xFF0F, 25);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x0955);
  LDA8(IMM, 0x60);
  SEC();
  SBC8(ABS, 0x0952);
  STA8(ABS, 0x0958);
  STZ8(ABS, 0x095B);
  BRA(L_FF2E);
L_FF22:  // 01:FF22
  BLOCK(0xFF22, 16);
  LDA8(IMM, 0xE0);
  SEC();
  SBC8(ABS, 0x0952);
  STA8(ABS, 0x0955);
  STZ8(ABS, 0x0958);
L_FF2E:  // 01:FF2E
  BLOCK(0xFF2E, 24);
  REP(0x20);
  LDA16(IMM, 0x090E);
  STA16(ABS, 0x0953);
  LDA16(IMM, 0x0910);
  STA16(ABS, 0x0956);
  STA16(ABS, 0x0959);
L_FF3F:  // 01:FF3F
  BLOCK(0xFF3F, 84);
  STZ16(ABS, 0x095E);
  SEP(0x20);
  LDA8(ABS, 0x0000);
  STA8(ABS, 0x0960);
  LDA8(ABS, 0x0002);
  STA8(ABS, 0x0961);
  LDX8(ABS, 0x08D0);
  LDA8(IMM, 0x41);
  STA8(ABSX, 0x08D1);
  LDA8(IMM, 0x26);
  STA8(ABSX, 0x08D2);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x08D3);
  LDA8(IMM, 0x09);
  STA8(ABSX, 0x08D4);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x08D5);
  STA8(ABSX, 0x08D6);
  TXA8();
  CLC();
  ADC8(IMM, 0x06);
  STA8(ABS, 0x08D0);
  RTS(0x01FF76);
}
