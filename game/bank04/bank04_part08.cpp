// Translated routines of $04:C000-$04:C7FF, the shared object library's terrain side: the
// carry-along of the player and of the fixed slot's record by a moving object, the terrain
// collision driver with its probe-only entry, the position restore and the no-contact
// handler. The passes, reactions and the other block handlers run in the interpreter.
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

// ---- Terrain collision driver ---------------------------------------------------------------

static uint32_t tail_04_C107(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_C114(CpuState *cpu, const RecompFrame &rf_);

// Probe-only collision: the passes run with $14 = 1, so every reaction's move is put back.
uint32_t body_04_C0E6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0E6
  BLOCK(0xC0E6, 29);
  PHP();
  PHD();
  REP(0x30);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(IMM, 0x0001);
  STA16(DP, 0x14);
  return tail_04_C107(cpu, rf_);
}

// Terrain collision of the record at D (none without a collision set): +$2B cleared, then
// the side pass and the vertical pass build it up.
uint32_t body_04_C0F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C0F7
  BLOCK(0xC0F7, 16);
  PHP();
  PHD();
  REP(0x30);
  LDA16(DP, 0x20);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_C114(cpu, rf_);
  }
  // 04:C0FF
  BLOCK(0xC0FF, 13);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  STZ16(DP, 0x14);
  return tail_04_C107(cpu, rf_);
}

// Result bits cleared, both passes, then D and P back.
static uint32_t tail_04_C107(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C107
  BLOCK(0xC107, 19);
  LDA16(DPX, 0x2B);
  AND16(IMM, 0xFF00);
  STA16(DPX, 0x2B);
  JSR_AT(0x04C10E, 0xC1E5);
  // 04:C111
  BLOCK(0xC111, 6);
  JSR_AT(0x04C111, 0xC126);
  return tail_04_C114(cpu, rf_);
}

static uint32_t tail_04_C114(CpuState *cpu, const RecompFrame &rf_) {
  // 04:C114
  BLOCK(0xC114, 15);
  PLD();
  PLP();
  RTL(0x04C116);
}

// Position restore after a reaction in probe-only mode: +$05/+$08 = $10/$12.
uint32_t body_04_C241_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C241
  BLOCK(0xC241, 5);
  LDA8(DP, 0x14);
  BEQ(L_C24D);
  // 04:C245
  BLOCK(0xC245, 18);
  LDY16(DP, 0x10);
  STY16(DPX, 0x05);
  LDY16(DP, 0x12);
  STY16(DPX, 0x08);
L_C24D:  // 04:C24D
  BLOCK(0xC24D, 6);
  RTS(0x04C24D);
}

// ---- Block handlers -------------------------------------------------------------------------

// No contact: A = 0, Z set.
uint32_t body_04_C716_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C716
  BLOCK(0xC716, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C718);
}
