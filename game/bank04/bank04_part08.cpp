// Translated routines of $04:C000-$04:C7FF, the shared object library's terrain side: the
// carry-along of the player and of the fixed slot's record by a moving object, the terrain
// collision driver with its probe-only entry and side pass, the position restore, the
// no-contact handler and the quarter slopes. The vertical pass, the reactions, the
// dispatchers and the other block handlers run in the interpreter.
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

// Side pass: when the record moved sideways, its three side points (the box's leading edge
// at the centre row, then below and above it) probed until one makes contact.
uint32_t body_04_C1E5_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C1E5
  BLOCK(0xC1E5, 24);
  REP(0x30);
  LDA16(DPX, 0x05);
  SEC();
  SBC16(DPX, 0x22);
  STA16(DP, 0x00);
  SEP(0x20);
  BEQ(L_C23E);
  // 04:C1F2
  BLOCK(0xC1F2, 16);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0005);
  BIT8(DPX, 0x11);
  BVC(L_C1FE);
  // 04:C1FB
  BLOCK(0xC1FB, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_C1FE:  // 04:C1FE
  BLOCK(0xC1FE, 5);
  BIT8(DP, 0x00);
  BPL(L_C208);
  // 04:C202
  BLOCK(0xC202, 10);
  SEC();
  SBC8(ABSY, 0x0007);
  BRA(L_C20C);
L_C208:  // 04:C208
  BLOCK(0xC208, 7);
  CLC();
  ADC8(ABSY, 0x0007);
L_C20C:  // 04:C20C
  BLOCK(0xC20C, 19);
  STA8(DPX, 0x29);
  LDA8(ABSY, 0x0006);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C213, 0xC24E);
  // 04:C216
  BLOCK(0xC216, 2);
  BNE(L_C23E);
  // 04:C218
  BLOCK(0xC218, 34);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  SEC();
  SBC8(ABSY, 0x0008);
  CLC();
  ADC8(ABSY, 0x0009);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C227, 0xC24E);
  // 04:C22A
  BLOCK(0xC22A, 2);
  BNE(L_C23E);
  // 04:C22C
  BLOCK(0xC22C, 34);
  LDY16(DPX, 0x20);
  LDA8(ABSY, 0x0006);
  CLC();
  ADC8(ABSY, 0x0008);
  SEC();
  SBC8(ABSY, 0x0009);
  STA8(DPX, 0x2A);
  JSR_AT(0x04C23B, 0xC24E);
L_C23E:  // 04:C23E
  BLOCK(0xC23E, 9);
  REP(0x30);
  RTS(0x04C240);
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

// ---- Quarter slopes ------------------------------------------------------------------------

static uint32_t tail_04_C727(CpuState *cpu, const RecompFrame &rf_, bool own_block);
static uint32_t tail_04_C79B(CpuState *cpu, const RecompFrame &rf_, bool own_block);

// Rising quarter slope (surface one pixel higher every four to the right), slope base
// $10, $0C, $08 or $04 by the entry.
uint32_t body_04_C719_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C719
  BLOCK(0xC719, 5);
  LDA8(IMM, 0x10);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C71D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C71D
  BLOCK(0xC71D, 5);
  LDA8(IMM, 0x0C);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C721_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C721
  BLOCK(0xC721, 5);
  LDA8(IMM, 0x08);
  return tail_04_C727(cpu, rf_, true);
}
uint32_t body_04_C725_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C725
  BLOCK(0xC725, 13);
  LDA8(IMM, 0x04);
  return tail_04_C727(cpu, rf_, false);
}

// Rising family with slope base A: on the primary floor probe at or below the surface, the
// record set onto the row above it, the player's adjust words reset (sliding downhill
// when the slide bit is set) and, with the push bit, one pixel left and a new side pass.
static uint32_t tail_04_C727(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C727
    BLOCK(0xC727, 11);
  }
  STA8(DP, 0x06);
  STZ8(DP, 0x07);
  LDA8(DP, 0x08);
  BPL_TAIL(0x04C72D, 0xC716, kRoutine04C716);
  // 04:C72F
  BLOCK(0xC72F, 23);
  LDA8(DP, 0x0C);
  LSR_A8();
  LSR_A8();
  STA8(DP, 0x00);
  LDA8(DP, 0x06);
  SEC();
  SBC8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS_TAIL(0x04C73C, 0xC716, kRoutine04C716);
  // 04:C73E
  BLOCK(0xC73E, 40);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(DP, 0x06);
  SBC16(DP, 0x00);
  SEC();
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C771);
  // 04:C755
  BLOCK(0xC755, 6);
  BIT16(DP, 0x17);
  BPL(L_C76D);
  // 04:C759
  BLOCK(0xC759, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0xFC00);
  CMP16(IMM, 0xFC00);
  BPL(L_C767);
  // 04:C764
  BLOCK(0xC764, 3);
  LDA16(IMM, 0xFC00);
L_C767:  // 04:C767
  BLOCK(0xC767, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C771);
L_C76D:  // 04:C76D
  BLOCK(0xC76D, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C771:  // 04:C771
  BLOCK(0xC771, 6);
  BIT16(DP, 0x17);
  BVC(L_C788);
  // 04:C775
  BLOCK(0xC775, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0xFF00);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  SBC8(IMM, 0x00);
  STA8(DPX, 0x06);
  JSR_AT(0x04C785, 0xC1E5);
L_C788:  // 04:C788
  BLOCK(0xC788, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C78C);
}

// Falling quarter slope (surface one pixel lower every four to the right), slope base
// $0C, $08, $04 or $00 by the entry.
uint32_t body_04_C78D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C78D
  BLOCK(0xC78D, 5);
  LDA8(IMM, 0x0C);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C791_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C791
  BLOCK(0xC791, 5);
  LDA8(IMM, 0x08);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C795_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C795
  BLOCK(0xC795, 5);
  LDA8(IMM, 0x04);
  return tail_04_C79B(cpu, rf_, true);
}
uint32_t body_04_C799_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:C799
  BLOCK(0xC799, 13);
  LDA8(IMM, 0x00);
  return tail_04_C79B(cpu, rf_, false);
}

// Falling family with slope base A: as the rising family, with the slide toward the right
// and the push one pixel right.
static uint32_t tail_04_C79B(CpuState *cpu, const RecompFrame &rf_, bool own_block) {
  if (own_block) {
    // 04:C79B
    BLOCK(0xC79B, 11);
  }
  STA8(DP, 0x06);
  STZ8(DP, 0x07);
  LDA8(DP, 0x08);
  BPL(L_C7FC);
  // 04:C7A3
  BLOCK(0xC7A3, 20);
  LDA8(DP, 0x0C);
  LSR_A8();
  LSR_A8();
  CLC();
  ADC8(DP, 0x06);
  STA8(DP, 0x00);
  CMP8(DP, 0x0E);
  BCS(L_C7FC);
  // 04:C7B0
  BLOCK(0xC7B0, 34);
  REP(0x21);
  LDX16(DP, 0x2C);
  LDA16(DP, 0x0A);
  ADC16(DP, 0x00);
  SBC16(DP, 0x02);
  STA16(DPX, 0x08);
  LDA16(ABS, 0x1F2E);
  AND16(IMM, 0x00FF);
  BEQ(L_C7E0);
  // 04:C7C4
  BLOCK(0xC7C4, 6);
  BIT16(DP, 0x17);
  BPL(L_C7DC);
  // 04:C7C8
  BLOCK(0xC7C8, 15);
  LDA16(DPX, 0xA7);
  CLC();
  ADC16(IMM, 0x0400);
  CMP16(IMM, 0x0400);
  BMI(L_C7D6);
  // 04:C7D3
  BLOCK(0xC7D3, 3);
  LDA16(IMM, 0x0400);
L_C7D6:  // 04:C7D6
  BLOCK(0xC7D6, 13);
  STA16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
  BRA(L_C7E0);
L_C7DC:  // 04:C7DC
  BLOCK(0xC7DC, 10);
  STZ16(DPX, 0xA7);
  STZ16(DPX, 0xB4);
L_C7E0:  // 04:C7E0
  BLOCK(0xC7E0, 6);
  BIT16(DP, 0x17);
  BVC(L_C7F7);
  // 04:C7E4
  BLOCK(0xC7E4, 34);
  LDA16(DPX, 0x04);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DPX, 0x04);
  SEP(0x20);
  LDA8(DPX, 0x06);
  ADC8(IMM, 0x00);
  STA8(DPX, 0x06);
  JSR_AT(0x04C7F4, 0xC1E5);
L_C7F7:  // 04:C7F7
  BLOCK(0xC7F7, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTS(0x04C7FB);
L_C7FC:  // 04:C7FC
  BLOCK(0xC7FC, 8);
  LDA8(IMM, 0x00);
  RTS(0x04C7FE);
}
