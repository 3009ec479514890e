// Translated routines of $01:F800-$01:FFFF: handler trees of the small object list and
// of slot 16 of handler table T3a, and the last state routine of the type-$14 tree.
#include "game/bank01_part0f.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableF80F[] = {&kRoutine01F815, &kRoutine01F84A, &kRoutine01F861};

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
