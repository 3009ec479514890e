// Translated routines of $03:C800-$03:CFFF: the camera-window test and spawn of the T3b
// slot 1 object, and the state handlers of one large 64-byte object (entrance, attack
// steps on +$03, closing) with the spawn, removal and window set-up routines they share.
#include "game/bank03_part09.h"

#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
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
  JSL(0x03C839, 0x02D8A7, kRoutine02D8A7);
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
