// Translated routines of $03:8800-$03:8FFF: the builder of the Cx4 object table (one
// 16-byte entry per on-screen object of the visible-object lists, the object list at $0AE8
// and the player) and the root of the hit-point bar in the Cx4 sprite table.
#include "game/bank03_part01.h"

#include "game/bank03_part02.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycles; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTable8FF7[] = {&kRoutine039005, &kRoutine03904E, &kRoutine039181, &kRoutine039194,
                                                  &kRoutine03919E, &kRoutine039109, &kRoutine039155};

// ---- Cx4 object table ----------------------------------------------------------------------

// The records of the visible-object lists $0700, $0740 and $0780.
uint32_t body_03_8EB3_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8EB3
  BLOCK(0x8EB3, 3);
  STZ8(DP, 0x0E);
L_8EB5:  // 03:8EB5
  BLOCK(0x8EB5, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xE8);
  BCS(L_8ED0);
  // 03:8EBB
  BLOCK(0x8EBB, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x0700);
  JSR(0x038EC9, 0x8F70, kRoutine038F70);
  // 03:8ECC
  BLOCK(0x8ECC, 8);
  INC8(DP, 0x0E);
  BRA(L_8EB5);
L_8ED0:  // 03:8ED0
  BLOCK(0x8ED0, 3);
  STZ8(DP, 0x0E);
L_8ED2:  // 03:8ED2
  BLOCK(0x8ED2, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xE9);
  BCS(L_8EED);
  // 03:8ED8
  BLOCK(0x8ED8, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x0740);
  JSR(0x038EE6, 0x8F70, kRoutine038F70);
  // 03:8EE9
  BLOCK(0x8EE9, 8);
  INC8(DP, 0x0E);
  BRA(L_8ED2);
L_8EED:  // 03:8EED
  BLOCK(0x8EED, 3);
  STZ8(DP, 0x0E);
L_8EEF:  // 03:8EEF
  BLOCK(0x8EEF, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xEA);
  BCS(L_8F0A);
  // 03:8EF5
  BLOCK(0x8EF5, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x0780);
  JSR(0x038F03, 0x8F70, kRoutine038F70);
  // 03:8F06
  BLOCK(0x8F06, 8);
  INC8(DP, 0x0E);
  BRA(L_8EEF);
L_8F0A:  // 03:8F0A
  BLOCK(0x8F0A, 6);
  RTS(0x038F0A);
}

// The records of the visible-object lists $07C0, $0800 and $0840.
uint32_t body_03_8EF9_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8EF9
  BLOCK(0x8EF9, 3);
  STZ8(DP, 0x0E);
L_8EFB:  // 03:8EFB
  BLOCK(0x8EFB, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xEB);
  BCS(L_8F16);
  // 03:8F01
  BLOCK(0x8F01, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x07C0);
  JSR(0x038F0F, 0x8F70, kRoutine038F70);
  // 03:8F12
  BLOCK(0x8F12, 8);
  INC8(DP, 0x0E);
  BRA(L_8EFB);
L_8F16:  // 03:8F16
  BLOCK(0x8F16, 3);
  STZ8(DP, 0x0E);
L_8F18:  // 03:8F18
  BLOCK(0x8F18, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xEC);
  BCS(L_8F33);
  // 03:8F1E
  BLOCK(0x8F1E, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x0800);
  JSR(0x038F2C, 0x8F70, kRoutine038F70);
  // 03:8F2F
  BLOCK(0x8F2F, 8);
  INC8(DP, 0x0E);
  BRA(L_8F18);
L_8F33:  // 03:8F33
  BLOCK(0x8F33, 3);
  STZ8(DP, 0x0E);
L_8F35:  // 03:8F35
  BLOCK(0x8F35, 8);
  LDA8(DP, 0x0E);
  CMP8(DP, 0xED);
  BCS(L_8F50);
  // 03:8F3B
  BLOCK(0x8F3B, 29);
  REP(0x20);
  LDA16(DP, 0x0E);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDX16(ABSY, 0x0840);
  JSR(0x038F49, 0x8F70, kRoutine038F70);
  // 03:8F4C
  BLOCK(0x8F4C, 8);
  INC8(DP, 0x0E);
  BRA(L_8F35);
L_8F50:  // 03:8F50
  BLOCK(0x8F50, 6);
  RTS(0x038F50);
}

// The in-use and on-screen records of the object list at $0AE8: $0B08, $0B28, $0AE8.
uint32_t body_03_8F3F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8F3F
  BLOCK(0x8F3F, 6);
  LDA8(ABS, 0x0B08);
  BEQ(L_8F4F);
  // 03:8F44
  BLOCK(0x8F44, 6);
  LDA8(ABS, 0x0B16);
  BEQ(L_8F4F);
  // 03:8F49
  BLOCK(0x8F49, 9);
  LDX16(IMM, 0x0B08);
  JSR(0x038F4C, 0x8F70, kRoutine038F70);
L_8F4F:  // 03:8F4F
  BLOCK(0x8F4F, 6);
  LDA8(ABS, 0x0B28);
  BEQ(L_8F5F);
  // 03:8F54
  BLOCK(0x8F54, 6);
  LDA8(ABS, 0x0B36);
  BEQ(L_8F5F);
  // 03:8F59
  BLOCK(0x8F59, 9);
  LDX16(IMM, 0x0B28);
  JSR(0x038F5C, 0x8F70, kRoutine038F70);
L_8F5F:  // 03:8F5F
  BLOCK(0x8F5F, 6);
  LDA8(ABS, 0x0AE8);
  BEQ(L_8F6F);
  // 03:8F64
  BLOCK(0x8F64, 6);
  LDA8(ABS, 0x0AF6);
  BEQ(L_8F6F);
  // 03:8F69
  BLOCK(0x8F69, 9);
  LDX16(IMM, 0x0AE8);
  JSR(0x038F6C, 0x8F70, kRoutine038F70);
L_8F6F:  // 03:8F6F
  BLOCK(0x8F6F, 6);
  RTS(0x038F6F);
}

// One entry for the record at X: position, attribute bits, +$18 and the three bytes of
// its frame entry from the frame table $0D:8000; the entry count $6620 advances.
uint32_t body_03_8F70_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8F70
  BLOCK(0x8F70, 220);
  LDA8(ABS, 0x6620);
  INC8(ABS, 0x6620);
  REP(0x20);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAY16();
  SEP(0x20);
  LDA8(DPX, 0x11);
  AND8(IMM, 0xC0);
  STA8(ABSY, 0x6226);
  LDA8(DPX, 0x11);
  AND8(IMM, 0x3F);
  STA8(ABSY, 0x6224);
  LDA8(DPX, 0x18);
  STA8(ABSY, 0x6225);
  REP(0x20);
  LDA16(DPX, 0x05);
  STA16(ABSY, 0x6220);
  LDA16(DPX, 0x08);
  STA16(ABSY, 0x6222);
  PHX16();
  LDA16(DPX, 0x16);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x14);
  ASL_A16();
  CLC();
  ADC16(DP, 0x14);
  TAX16();
  LDA16(LONGX, 0x0D8000);
  STA16(DP, 0x1C);
  LDA16(LONGX, 0x0D8002);
  STA16(DP, 0x1E);
  PLX16();
  PHY16();
  LDA16(DPX, 0x17);
  AND16(IMM, 0x007F);
  STA16(DP, 0x14);
  ASL_A16();
  CLC();
  ADC16(DP, 0x14);
  TAY16();
  LDA16(DPINDLY, 0x1C);
  STA16(DP, 0x18);
  INY16();
  LDA16(DPINDLY, 0x1C);
  STA16(DP, 0x19);
  PLY16();
  LDA16(DP, 0x18);
  STA16(ABSY, 0x6227);
  LDA16(DP, 0x19);
  STA16(ABSY, 0x6228);
  SEP(0x20);
  RTS(0x038FE1);
}

// The player record $09D8 while it is on screen.
uint32_t body_03_8FE2_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8FE2
  BLOCK(0x8FE2, 9);
  LDX16(IMM, 0x09D8);
  LDA8(DPX, 0x0E);
  BEQ(L_8FEC);
  // 03:8FE9
  BLOCK(0x8FE9, 6);
  JSR(0x038FE9, 0x8F70, kRoutine038F70);
L_8FEC:  // 03:8FEC
  BLOCK(0x8FEC, 6);
  RTS(0x038FEC);
}

// ---- Hit-point bar --------------------------------------------------------------------------

// The action of the hit-point bar state $1F22.
uint32_t body_03_8FED_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8FED
  BLOCK(0x8FED, 17);
  LDA8(IMM, 0x00);
  XBA();
  LDA8(ABS, 0x1F22);
  TAX16();
  JMP_TABLE(0x038FF4, 0x8FF7, kTable8FF7);
}
