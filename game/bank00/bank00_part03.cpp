// Translated routines of $00:9800-$00:9FFF: colour buffer save and restore through
// bank $7F, colour buffer range add and subtract with their per-component steps, the
// screen set-up step, the mode and phase steps and the camera descent step. The
// dispatch table and the other translated units enter them.
#include "game/bank00_part03.h"

#include "runtime/recomp_calls.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Colour buffer save and restore ----------------------------------------------------

uint32_t body_00_982F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:982F (one block with both moves)
  BLOCK(0x982F, 51);
  REP(0x30);
  PHB();
  LDY16(IMM, 0xA600);
  LDX16(IMM, 0x0300);
  LDA16(IMM, 0x00FF);
  MVN(0x983B, 0x00, 0x7F);
  LDY16(IMM, 0xA700);
  LDX16(IMM, 0x0480);
  LDA16(IMM, 0x007F);
  MVN(0x9847, 0x00, 0x7F);
  PLB();
  SEP(0x30);
  RTS(0x00984D);
}

uint32_t body_00_984E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:984E
  BLOCK(0x984E, 41);
  REP(0x30);
  PHB();
  LDX16(IMM, 0xA600);
  LDY16(IMM, 0x0300);
  LDA16(IMM, 0x00FF);
  MVN(0x985A, 0x7F, 0x00);
  LDX16(IMM, 0xA700);
  LDY16(IMM, 0x0480);
  LDA16(IMM, 0x007F);
  MVN(0x9866, 0x7F, 0x00);
  BRA(L_9886);
L_9886:  // 00:9886 (the tail of $986B)
  BLOCK(0x9886, 19);
  PLB();
  SEP(0x30);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  RTS(0x00988E);
}

uint32_t body_00_986B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:986B (one block with both moves)
  BLOCK(0x986B, 57);
  REP(0x30);
  PHB();
  LDX16(IMM, 0xA400);
  LDY16(IMM, 0x0300);
  LDA16(IMM, 0x00FF);
  MVN(0x9877, 0x7F, 0x00);
  LDX16(IMM, 0xA500);
  LDY16(IMM, 0x0480);
  LDA16(IMM, 0x007F);
  MVN(0x9883, 0x7F, 0x00);
  PLB();
  SEP(0x30);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  RTS(0x00988E);
}

// ---- Colour buffer range add and subtract ------------------------------------------------

uint32_t body_00_9893_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9893
  BLOCK(0x9893, 17);
  STY16(ABS, 0x0008);
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
L_989D:  // 00:989D
  BLOCK(0x989D, 26);
  LDA16(ABSX, 0x0300);
  STA16(ABS, 0x0002);
  STZ16(ABSX, 0x0300);
  LDA16(IMM, 0x001F);
  JSR(0x0098A9, 0x98C8, kRoutine0098C8);
  // 00:98AC
  BLOCK(0x98AC, 9);
  LDA16(IMM, 0x03E0);
  JSR(0x0098AF, 0x98C8, kRoutine0098C8);
  // 00:98B2
  BLOCK(0x98B2, 9);
  LDA16(IMM, 0x7C00);
  JSR(0x0098B5, 0x98C8, kRoutine0098C8);
  // 00:98B8
  BLOCK(0x98B8, 11);
  INX16();
  INX16();
  CPX16(ABS, 0x0008);
  BNE(L_989D);
  // 00:98BF
  BLOCK(0x98BF, 20);
  SEP(0x20);
  PLD();
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  RTS(0x0098C7);
}

uint32_t body_00_98C8_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:98C8
  BLOCK(0x98C8, 44);
  STA16(ABS, 0x0006);
  LDA16(ABS, 0x0002);
  AND16(ABS, 0x0006);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x0000);
  AND16(ABS, 0x0006);
  CLC();
  ADC16(ABS, 0x0004);
  CMP16(ABS, 0x0006);
  BCC(L_98E6);
  // 00:98E3
  BLOCK(0x98E3, 5);
  LDA16(ABS, 0x0006);
L_98E6:  // 00:98E6
  BLOCK(0x98E6, 18);
  ORA16(ABSX, 0x0300);
  STA16(ABSX, 0x0300);
  RTS(0x0098EC);
}

uint32_t body_00_98F1_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:98F1
  BLOCK(0x98F1, 17);
  STY16(ABS, 0x0008);
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
L_98FB:  // 00:98FB
  BLOCK(0x98FB, 26);
  LDA16(ABSX, 0x0300);
  STA16(ABS, 0x0002);
  STZ16(ABSX, 0x0300);
  LDA16(IMM, 0x001F);
  JSR(0x009907, 0x9926, kRoutine009926);
  // 00:990A
  BLOCK(0x990A, 9);
  LDA16(IMM, 0x03E0);
  JSR(0x00990D, 0x9926, kRoutine009926);
  // 00:9910
  BLOCK(0x9910, 9);
  LDA16(IMM, 0x7C00);
  JSR(0x009913, 0x9926, kRoutine009926);
  // 00:9916
  BLOCK(0x9916, 11);
  INX16();
  INX16();
  CPX16(ABS, 0x0008);
  BNE(L_98FB);
  // 00:991D
  BLOCK(0x991D, 20);
  SEP(0x20);
  PLD();
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  RTS(0x009925);
}

uint32_t body_00_9926_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9926
  BLOCK(0x9926, 39);
  STA16(ABS, 0x0006);
  LDA16(ABS, 0x0000);
  AND16(ABS, 0x0006);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x0002);
  AND16(ABS, 0x0006);
  SEC();
  SBC16(ABS, 0x0004);
  BPL(L_9941);
  // 00:993E
  BLOCK(0x993E, 3);
  LDA16(IMM, 0x0000);
L_9941:  // 00:9941
  BLOCK(0x9941, 18);
  ORA16(ABSX, 0x0300);
  STA16(ABSX, 0x0300);
  RTS(0x009947);
}

// ---- Screen set-up step -------------------------------------------------------------------------

uint32_t body_00_9995_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9995
  BLOCK(0x9995, 90);
  STZ8(ABS, 0x1FAE);
  STZ8(ABS, 0x1FAF);
  STZ8(ABS, 0x1FB0);
  STZ8(ABS, 0x1FB1);
  STZ8(ABS, 0x1FB2);
  STZ8(ABS, 0x1FB3);
  STZ8(ABS, 0x1FD6);
  STZ8(ABS, 0x1FD7);
  STZ8(ABS, 0x1FDA);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x1FB4);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x1FD2);
  STZ8(ABS, 0x1FD1);
  STZ8(ABS, 0x1FD3);
  STZ8(ABS, 0x1FB6);
  STZ8(ABS, 0x1FD4);
  STZ8(ABS, 0x1FD7);
  REP(0x20);
  STZ16(ABS, 0x1FB7);
  STZ16(ABS, 0x1FB9);
  SEP(0x20);
  JSR_AT(0x0099D3, 0xA3AE);
  // 00:99D6
  BLOCK(0x99D6, 25);
  LDA8(IMM, 0x40);
  STA8(ABS, 0x1FD0);
  LDA8(IMM, 0x02);
  STA8(DP, 0xD0);
  STZ8(DP, 0xD1);
  STZ8(DP, 0xD2);
  LDX8(IMM, 0x00);
  JSR_AT(0x0099E5, 0x87D7);
  // 00:99E8
  BLOCK(0x99E8, 8);
  LDX8(IMM, 0x01);
  JSR_AT(0x0099EA, 0x87D7);
  // 00:99ED
  BLOCK(0x99ED, 6);
  JSR_AT(0x0099ED, 0x85C5);
  // 00:99F0
  BLOCK(0x99F0, 6);
  JSR_AT(0x0099F0, 0x8841);
  // 00:99F3
  BLOCK(0x99F3, 6);
  JSR_AT(0x0099F3, 0x8824);
  // 00:99F6
  BLOCK(0x99F6, 3);
  JMP_AT(0x0099F6, 0x86F5);
}

// ---- Mode and phase steps ----------------------------------------------------------------------

uint32_t body_00_9A4B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9A4B
  BLOCK(0x9A4B, 10);
  STZ8(ABS, 0x1FD5);
  LDX8(ABS, 0x1FAE);
  BNE(L_9A5D);
L_9A53:  // 00:9A53
  BLOCK(0x9A53, 17);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1FD5);
  LDA8(IMM, 0x04);
  STA8(DP, 0xD2);
  RTS(0x009A5C);
L_9A5D:  // 00:9A5D
  BLOCK(0x9A5D, 6);
  LDA8(ABSX, 0x891D);
  BEQ(L_9A53);
  // 00:9A62
  BLOCK(0x9A62, 6);
  JSR_AT(0x009A62, 0xA49D);
  // 00:9A65
  BLOCK(0x9A65, 10);
  LDX8(ABS, 0x1FAE);
  AND8(ABSX, 0x892C);
  BNE(L_9A53);
  // 00:9A6D
  BLOCK(0x9A6D, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0xD2);
  RTS(0x009A71);
}

uint32_t body_00_9DA2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9DA2
  BLOCK(0x9DA2, 17);
  STZ8(ABS, 0x1FB6);
  LDA8(IMM, 0x02);
  STA8(DP, 0xD3);
  LDY8(IMM, 0x02);
  JSR_AT(0x009DAB, 0x8561);
  // 00:9DAE
  BLOCK(0x9DAE, 11);
  LDA8(IMM, 0x3C);
  STA8(DP, 0xD6);
  RTS(0x009DB2);
}

// ---- Camera descent step --------------------------------------------------------------------------

uint32_t body_00_9E6C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9E6C
  BLOCK(0x9E6C, 22);
  REP(0x21);
  LDA16(ABS, 0x1E60);
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x1E60);
  CMP16(DP, 0xD6);
  BEQ(L_9E7D);
  // 00:9E7B
  BLOCK(0x9E7B, 2);
  BPL(L_9E82);
L_9E7D:  // 00:9E7D
  BLOCK(0x9E7D, 6);
  SEP(0x20);
  JMP_AT(0x009E7F, 0xDE3A);
L_9E82:  // 00:9E82
  BLOCK(0x9E82, 39);
  LDA16(DP, 0xD6);
  STA16(ABS, 0x1E60);
  STA16(ABS, 0x1E7C);
  SEP(0x20);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x009E91, 0x00E5CC);
  // 00:9E95
  BLOCK(0x9E95, 47);
  PLD();
  REP(0x20);
  STZ16(ABS, 0x1E80);
  LDA16(IMM, 0x00E0);
  STA16(ABS, 0x1E82);
  STZ16(ABS, 0x1E84);
  STA16(ABS, 0x1E86);
  SEP(0x20);
  INC8(DP, 0xD3);
  INC8(DP, 0xD3);
  JMP_AT(0x009EAD, 0x8669);
}
