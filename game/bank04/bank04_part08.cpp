// Translated routines of $04:C000-$04:C7FF, the shared object library's terrain side: the
// carry-along of the player and of the fixed slot's record by a moving object. The terrain
// collision driver, its reactions and block handlers run in the interpreter for now.
#include "game/bank04_part08.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-cross
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Carry-along by a moving object ---------------------------------------------------------

// The object's movement since +$22/+$24 added to the position words at `x_word` and the Y
// word after it (16-bit A on return).
static void carry_by_movement(CpuState *cpu, uint16_t x_word) {
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x22);
  CLC();
  ADC16(ABS, x_word);
  STA16(ABS, x_word);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x24);
  CLC();
  ADC16(ABS, (uint16_t)(x_word + 3));
  STA16(ABS, (uint16_t)(x_word + 3));
}

// The player carried along.
uint32_t body_04_C07F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C07F
  BLOCK(0xC07F, 63);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x09DD);
  SEP(0x20);
  PLP();
  RTL(0x04C09D);
}

// The fixed slot's record carried along.
uint32_t body_04_C09E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C09E
  BLOCK(0xC09E, 63);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x0CCD);
  SEP(0x20);
  PLP();
  RTL(0x04C0BC);
}

// The fixed slot's record carried along, then its terrain collision.
uint32_t body_04_C0BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0BD
  BLOCK(0xC0BD, 72);
  PHP();
  REP(0x20);
  carry_by_movement(cpu, 0x0CCD);
  PHD();
  PEA(0x0CC8);
  PLD();
  JSL_AT(0x04C0DD, 0x04C0F7);
  // 04:C0E1
  BLOCK(0xC0E1, 18);
  PLD();
  SEP(0x20);
  PLP();
  RTL(0x04C0E5);
}
