// Translated routines of $02:C400-$02:C7FF: the block-pattern stamper, which writes the
// rows of a pattern of bank $05 into a layer of the terrain map, counts the stamped
// blocks that lie near the screen and queues their tiles into the tilemap update buffer
// at $7E:F000, split where a run crosses the edge of the layer's tilemap. Object
// handlers of many banks reach it by long calls; the rest are its near helpers.
#include "game/bank02_part08.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Block-pattern stamper ------------------------------------------------------------------

// The stamper from its third instruction: pattern A of the set $1FAE, its rows placed
// relative to the origin $002C/$002E, with DB = $05 and D = 0 until it returns.
static uint32_t tail_02_C414(CpuState *cpu, const RecompFrame &rf_) {
  // 02:C414
  BLOCK(0xC414, 94);
  ASL_A8();
  TAY8();
  PHD();
  PHB();
  LDA8(IMM, 0x05);
  PHA8();
  PLB();
  PEA(0x0000);
  PLD();
  REP(0x31);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  TYA16();
  ADC16(ABSX, 0xE739);
  TAX16();
  LDA16(ABSX, 0xE739);
  STA16(DP, 0x20);
  LDA16(IMM, 0x5000);
  STA16(ABS, 0x1FE2);
  LDA16(ABS, 0x09C5);
  STA16(ABS, 0x1FEE);
  LDX16(IMM, 0x0000);
  LDA16(DPIND, 0x20);
  BNE(L_C44A);
  // 02:C447
  BLOCK(0xC447, 3);
  JMP_LOCAL(L_C4E7);
L_C44A:  // 02:C44A
  BLOCK(0xC44A, 5);
  BIT16(IMM, 0x0001);
  BNE(L_C45E);
  // 02:C44F
  BLOCK(0xC44F, 21);
  LDA16(IMM, 0x5800);
  STA16(ABS, 0x1FE2);
  LDA16(ABS, 0x09C8);
  STA16(ABS, 0x1FEE);
  LDX16(IMM, 0x7E00);
L_C45E:  // 02:C45E
  BLOCK(0xC45E, 7);
  STX16(DP, 0x28);
  LDY16(IMM, 0x0001);
L_C463:  // 02:C463
  BLOCK(0xC463, 30);
  STZ16(ABS, 0x1FE6);
  STZ16(ABS, 0x1FE4);
  STZ16(ABS, 0x1FEA);
  LDX16(IMM, 0x0020);
  LDA16(DPINDY, 0x20);
  AND16(IMM, 0x007F);
  BEQ(L_C4E7);
  // 02:C476
  BLOCK(0xC476, 4);
  LSR_A16();
  BCC(L_C482);
  // 02:C479
  BLOCK(0xC479, 11);
  LDX16(IMM, 0x0002);
  STX16(ABS, 0x1FEA);
  LDX16(IMM, 0x0001);
L_C482:  // 02:C482
  BLOCK(0xC482, 88);
  STX16(DP, 0x08);
  STA16(DP, 0x0A);
  LDA16(DPINDY, 0x20);
  AND16(IMM, 0x0081);
  STA16(ABS, 0x1FE8);
  INY16();
  LDA16(DPINDY, 0x20);
  CLC();
  ADC16(DP, 0x2C);
  STA16(DP, 0x00);
  INY16();
  INY16();
  LDA16(DPINDY, 0x20);
  CLC();
  ADC16(DP, 0x2E);
  STA16(DP, 0x02);
  INY16();
  INY16();
  LDA16(DPINDY, 0x20);
  CLC();
  ADC16(DP, 0x20);
  STA16(DP, 0x24);
  INY16();
  INY16();
L_C4AA:  // 02:C4AA
  BLOCK(0xC4AA, 10);
  PHY16();
  LDA16(DP, 0x28);
  BNE(L_C4B5);
  // 02:C4AF
  BLOCK(0xC4AF, 8);
  JSL_AT(0x02C4AF, 0x04BF1B);
  // 02:C4B3
  BLOCK(0xC4B3, 3);
  BRA(L_C4B9);
L_C4B5:  // 02:C4B5
  BLOCK(0xC4B5, 8);
  JSL_AT(0x02C4B5, 0x04BF1F);
L_C4B9:  // 02:C4B9
  BLOCK(0xC4B9, 31);
  PLY16();
  CLC();
  ADC16(DP, 0x28);
  TAX16();
  LDA16(DPIND, 0x24);
  STA16(LONGX, 0x7E2800);
  JSR(0x02C4C4, 0xC4EF, kRoutine02C4EF);
  // 02:C4C7
  BLOCK(0xC4C7, 52);
  INC16(DP, 0x24);
  INC16(DP, 0x24);
  PHX16();
  LDX16(ABS, 0x1FEA);
  LDA16(DPX, 0x00);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DPX, 0x00);
  PLX16();
  DEC16(DP, 0x0A);
  BNE(L_C4AA);
  // 02:C4DC
  BLOCK(0xC4DC, 7);
  LDA16(ABS, 0x1FE4);
  BEQ(L_C4E4);
  // 02:C4E1
  BLOCK(0xC4E1, 6);
  JSR(0x02C4E1, 0xC55A, kRoutine02C55A);
L_C4E4:  // 02:C4E4
  BLOCK(0xC4E4, 3);
  JMP_LOCAL(L_C463);
L_C4E7:  // 02:C4E7
  BLOCK(0xC4E7, 19);
  PLB();
  PLD();
  PLP();
  RTL(0x02C4EA);
}

// Stamps pattern A at its own coordinates: the origin $002C-$002F cleared first
// (through the caller's data bank).
uint32_t body_02_C400_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C400
  BLOCK(0xC400, 25);
  PHP();
  SEP(0x30);
  STZ8(ABS, 0x002C);
  STZ8(ABS, 0x002D);
  STZ8(ABS, 0x002E);
  STZ8(ABS, 0x002F);
  BRA(L_C414);
L_C414:
  return tail_02_C414(cpu, rf_);
}

// Stamps pattern A relative to the origin $002C/$002E.
uint32_t body_02_C411_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C411
  BLOCK(0xC411, 6);
  PHP();
  SEP(0x30);
  return tail_02_C414(cpu, rf_);
}

// Counts the block just stamped at ($0000, $0002) when it is visible; the first visible
// block of the row gives the run its block-list address $001C and tilemap address $000C.
uint32_t body_02_C4EF_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C4EF
  BLOCK(0xC4EF, 6);
  JSR(0x02C4EF, 0xC509, kRoutine02C509);
  // 02:C4F2
  BLOCK(0xC4F2, 2);
  BEQ(L_C4F6);
  // 02:C4F4
  BLOCK(0xC4F4, 2);
  BCS(L_C508);
L_C4F6:  // 02:C4F6
  BLOCK(0xC4F6, 15);
  INC16(ABS, 0x1FE4);
  LDA16(ABS, 0x1FE6);
  BNE(L_C508);
  // 02:C4FE
  BLOCK(0xC4FE, 22);
  INC16(ABS, 0x1FE6);
  LDA16(DP, 0x24);
  STA16(DP, 0x1C);
  JSR(0x02C505, 0xC719, kRoutine02C719);
L_C508:  // 02:C508
  BLOCK(0xC508, 6);
  RTS(0x02C508);
}

// Visibility of the block at ($0000, $0002) against the scroll words of its layer
// (the camera's for layer 0, $1E9D/$1EA0 for layer 1): carry clear when near the
// screen; the horizontal test ends it early, with Z set exactly at the value $0130.
uint32_t body_02_C509_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C509
  BLOCK(0xC509, 20);
  LDA16(IMM, 0x1E5D);
  STA16(DP, 0x14);
  LDA16(IMM, 0x1E60);
  STA16(DP, 0x18);
  LDA16(DP, 0x28);
  BEQ(L_C521);
  // 02:C517
  BLOCK(0xC517, 14);
  LDA16(IMM, 0x1E9D);
  STA16(DP, 0x14);
  LDA16(IMM, 0x1EA0);
  STA16(DP, 0x18);
L_C521:  // 02:C521
  BLOCK(0xC521, 43);
  LDA16(DPIND, 0x14);
  CLC();
  ADC16(IMM, 0x0080);
  STA16(DP, 0x22);
  LDA16(DP, 0x00);
  AND16(IMM, 0xFFF0);
  CLC();
  ADC16(IMM, 0x0008);
  SEC();
  SBC16(DP, 0x22);
  CLC();
  ADC16(IMM, 0x0098);
  CMP16(IMM, 0x0130);
  BCS(L_C559);
  // 02:C53E
  BLOCK(0xC53E, 41);
  LDA16(DPIND, 0x18);
  CLC();
  ADC16(IMM, 0x0070);
  STA16(DP, 0x22);
  LDA16(DP, 0x02);
  AND16(IMM, 0xFFF0);
  CLC();
  ADC16(IMM, 0x0008);
  SEC();
  SBC16(DP, 0x22);
  CLC();
  ADC16(IMM, 0x0078);
  CMP16(IMM, 0x00F0);
L_C559:  // 02:C559
  BLOCK(0xC559, 6);
  RTS(0x02C559);
}

// ---- Tile upload of stamped rows ---------------------------------------------------------------

// Queues the visible run of the row ($1FE4 blocks from $001C, drawn at $000C): split at
// the tilemap's edge when it crosses it, the part beyond the edge first; Y kept.
uint32_t body_02_C55A_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C55A
  BLOCK(0xC55A, 12);
  PHY16();
  LDA16(DP, 0x08);
  LSR_A16();
  BCS(L_C565);
  // 02:C560
  BLOCK(0xC560, 6);
  JSR(0x02C560, 0xC584, kRoutine02C584);
  // 02:C563
  BLOCK(0xC563, 3);
  BRA(L_C568);
L_C565:  // 02:C565
  BLOCK(0xC565, 6);
  JSR(0x02C565, 0xC5E9, kRoutine02C5E9);
L_C568:  // 02:C568
  BLOCK(0xC568, 2);
  BCS(L_C57F);
  // 02:C56A
  BLOCK(0xC56A, 6);
  JSR(0x02C56A, 0xC643, kRoutine02C643);
  // 02:C56D
  BLOCK(0xC56D, 30);
  LDA16(ABS, 0x0012);
  STA16(ABS, 0x000C);
  LDA16(ABS, 0x001E);
  STA16(ABS, 0x001C);
  LDA16(ABS, 0x0026);
  STA16(ABS, 0x1FE4);
L_C57F:  // 02:C57F
  BLOCK(0xC57F, 6);
  JSR(0x02C57F, 0xC643, kRoutine02C643);
  // 02:C582
  BLOCK(0xC582, 11);
  PLY16();
  RTS(0x02C583);
}

// A split keeps the run as it stands for its first part: $0012 = $000C, $001E = $001C,
// $0026 = $1FE4.
static inline void keep_first_part(CpuState *cpu) {
  LDA16(DP, 0x0C);
  STA16(DP, 0x12);
  LDA16(DP, 0x1C);
  STA16(DP, 0x1E);
  LDA16(ABS, 0x1FE4);
  STA16(DP, 0x26);
}

// The part beyond the edge leaves out the $0026 blocks of the first part: $1FE4 -= $0026,
// $001C += 2 x $0026.
static inline void pass_first_part(CpuState *cpu) {
  LDA16(ABS, 0x1FE4);
  SEC();
  SBC16(DP, 0x26);
  STA16(ABS, 0x1FE4);
  LDA16(DP, 0x26);
  ASL_A16();
  CLC();
  ADC16(DP, 0x1C);
  STA16(DP, 0x1C);
}

// A run to the right that passes the end of its 32-tile line: carry clear with the
// first part kept in $0012/$001E/$0026 and the rest moved to the other 32 x 32 screen.
uint32_t body_02_C584_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C584
  BLOCK(0xC584, 32);
  LDA16(ABS, 0x1FE4);
  ASL_A16();
  CLC();
  ADC16(DP, 0x0C);
  DEC_A16();
  STA16(DP, 0x22);
  LDA16(DP, 0x0C);
  ORA16(IMM, 0x001F);
  CMP16(DP, 0x22);
  BCS(L_C5E1);
  // 02:C597
  BLOCK(0xC597, 87);
  keep_first_part(cpu);
  LDA16(DP, 0x0C);
  ORA16(IMM, 0x001F);
  INC_A16();
  SEC();
  SBC16(DP, 0x0C);
  LSR_A16();
  STA16(DP, 0x26);
  pass_first_part(cpu);
  LDA16(IMM, 0x5800);
  LDX16(DP, 0x28);
  BEQ(L_C5CB);
  // 02:C5C8
  BLOCK(0xC5C8, 3);
  LDA16(IMM, 0x6000);
L_C5CB:  // 02:C5CB
  BLOCK(0xC5CB, 22);
  STA16(DP, 0x22);
  LDA16(DP, 0x0C);
  AND16(IMM, 0xFFE0);
  CLC();
  ADC16(IMM, 0x0400);
  CMP16(DP, 0x22);
  BCC(L_C5DE);
  // 02:C5DA
  BLOCK(0xC5DA, 5);
  SEC();
  SBC16(IMM, 0x0800);
L_C5DE:  // 02:C5DE
  BLOCK(0xC5DE, 6);
  STA16(DP, 0x0C);
  CLC();
L_C5E1:  // 02:C5E1
  BLOCK(0xC5E1, 6);
  RTS(0x02C5E1);
}

// A run downwards that passes the bottom of the tilemap: carry clear with the first
// part kept in $0012/$001E/$0026 and the rest moved to tile row 0 of the same column.
uint32_t body_02_C5E9_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C5E9
  BLOCK(0xC5E9, 42);
  LDA16(ABS, 0x1FE4);
  DEC_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(DP, 0x0C);
  STA16(DP, 0x22);
  LDA16(DP, 0x0C);
  ORA16(IMM, 0x03E0);
  CMP16(DP, 0x22);
  BCS(L_C63B);
  // 02:C601
  BLOCK(0xC601, 104);
  keep_first_part(cpu);
  LDA16(DP, 0x0C);
  ORA16(IMM, 0x03E0);
  CLC();
  ADC16(IMM, 0x0020);
  SEC();
  SBC16(DP, 0x0C);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(DP, 0x26);
  pass_first_part(cpu);
  LDA16(DP, 0x0C);
  AND16(IMM, 0xFC1F);
  STA16(DP, 0x0C);
  CLC();
L_C63B:  // 02:C63B
  BLOCK(0xC63B, 6);
  RTS(0x02C63B);
}

// Appends one record pair to the buffer at $7E:F000 + ($00A6 AND $07FF): the first and
// second tile line of $1FE4 blocks, each block's tiles from its definition in the layer's
// definition bank; $00A6 advanced past the pair.
uint32_t body_02_C643_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C643
  BLOCK(0xC643, 130);
  LDA16(ABS, 0x00A6);
  AND16(IMM, 0x07FF);
  CLC();
  ADC16(IMM, 0xF000);
  STA16(DP, 0x14);
  LDA16(ABS, 0x1FE4);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(DP, 0x14);
  CLC();
  ADC16(IMM, 0x0004);
  STA16(DP, 0x18);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  STA8(DP, 0x16);
  STA8(DP, 0x1A);
  LDA8(ABS, 0x1FE8);
  STA8(DPINDL, 0x14);
  STA8(DPINDL, 0x18);
  LDY16(IMM, 0x0001);
  REP(0x20);
  LDA16(DP, 0x0C);
  STA16(DPINDLY, 0x14);
  CLC();
  ADC16(DP, 0x08);
  STA16(DPINDLY, 0x18);
  INY16();
  INY16();
  SEP(0x20);
  LDA8(ABS, 0x1FE4);
  ASL_A8();
  ASL_A8();
  STA8(DPINDLY, 0x14);
  STA8(DPINDLY, 0x18);
  INY16();
  REP(0x20);
L_C68A:  // 02:C68A
  BLOCK(0xC68A, 43);
  LDA16(DPIND, 0x1C);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x1FEE);
  STA16(DP, 0x24);
  PHB();
  PHX16();
  SEP(0x20);
  LDA8(ABS, 0x09C7);
  LDX16(DP, 0x28);
  BEQ(L_C6A3);
  // 02:C6A0
  BLOCK(0xC6A0, 4);
  LDA8(ABS, 0x09CA);
L_C6A3:  // 02:C6A3
  BLOCK(0xC6A3, 22);
  PHA8();
  PLB();
  REP(0x20);
  PLX16();
  LDA16(ABS, 0x1FEA);
  BNE(L_C6B2);
  // 02:C6AD
  BLOCK(0xC6AD, 6);
  JSR(0x02C6AD, 0xC6CB, kRoutine02C6CB);
  // 02:C6B0
  BLOCK(0xC6B0, 3);
  BRA(L_C6B5);
L_C6B2:  // 02:C6B2
  BLOCK(0xC6B2, 6);
  JSR(0x02C6B2, 0xC6F4, kRoutine02C6F4);
L_C6B5:  // 02:C6B5
  BLOCK(0xC6B5, 28);
  PLB();
  INC16(DP, 0x1C);
  INC16(DP, 0x1C);
  DEC16(ABS, 0x1FE4);
  BNE(L_C68A);
  // 02:C6BF
  BLOCK(0xC6BF, 24);
  TYA16();
  CLC();
  ADC16(DP, 0x18);
  SEC();
  SBC16(IMM, 0xF000);
  STA16(ABS, 0x00A6);
  RTS(0x02C6CA);
}

// One tilemap entry of the definition at $0024 into the record at `record` (+ Y); the
// definition pointer steps to the next entry.
static inline void copy_tile(CpuState *cpu, uint8_t record) {
  LDA16(DPIND, 0x24);
  STA16(DPINDLY, record);
  INC16(DP, 0x24);
  INC16(DP, 0x24);
}

// One block of a row to the right: its top tiles into the first record, its bottom
// tiles into the second; Y += 4.
uint32_t body_02_C6CB_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C6CB
  BLOCK(0xC6CB, 130);
  copy_tile(cpu, 0x14);
  INY16();
  INY16();
  copy_tile(cpu, 0x14);
  DEY16();
  DEY16();
  copy_tile(cpu, 0x18);
  INY16();
  INY16();
  copy_tile(cpu, 0x18);
  INY16();
  INY16();
  RTS(0x02C6F3);
}

// One block of a row downwards: its left tiles into the first record, its right tiles
// into the second; Y += 4.
uint32_t body_02_C6F4_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C6F4
  BLOCK(0xC6F4, 122);
  copy_tile(cpu, 0x14);
  copy_tile(cpu, 0x18);
  INY16();
  INY16();
  copy_tile(cpu, 0x14);
  copy_tile(cpu, 0x18);
  INY16();
  INY16();
  RTS(0x02C718);
}

// $000C = the word address of the top-left tile of the block at ($0000, $0002) in the
// layer's 64 x 32 tilemap at $1FE2.
uint32_t body_02_C719_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:C719
  BLOCK(0xC719, 70);
  LDA16(DP, 0x00);
  AND16(IMM, 0x0100);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x1FE2);
  STA16(DP, 0x0C);
  LDA16(DP, 0x00);
  AND16(IMM, 0x00F0);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  STA16(DP, 0x0E);
  LDA16(DP, 0x02);
  AND16(IMM, 0x00F0);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(DP, 0x0E);
  ADC16(DP, 0x0C);
  STA16(DP, 0x0C);
  RTS(0x02C73E);
}
