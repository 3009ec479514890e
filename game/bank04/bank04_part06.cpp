// Translated routines of $04:B000-$04:B7FF, the player object's fourth part (D = the player
// record $09D8 where a routine uses the direct page): the low hit-point latch, the colour
// brighten pass with its far entry and the player colour set with its far entry.
#include "game/bank04_part06.h"

#include "game/bank04_part04.h"
#include "game/bank04_part05.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-cross
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Level line, Y acceleration and direction tests ----

// Y acceleration +$1E: $20 below a level line, else $40.
uint32_t body_04_B162_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B162
  BLOCK(0xB162, 11);
  REP(0x20);
  LDX8(IMM, 0x40);
  JSR(0x04B166, 0xB174, kRoutine04B174);
  // 04:B169
  BLOCK(0xB169, 2);
  BEQ(L_B16F);
  // 04:B16B
  BLOCK(0xB16B, 2);
  BCS(L_B16F);
  // 04:B16D
  BLOCK(0xB16D, 2);
  LDX8(IMM, 0x20);
L_B16F:  // 04:B16F
  BLOCK(0xB16F, 3);
  STX8(DP, 0x1E);
  // 04:B171
  BLOCK(0xB171, 9);
  SEP(0x20);
  RTS(0x04B173);
}

// Level line $1F40 against the player's Y: Z when none or equal, else carry when the line is
// at or below the Y (unsigned).
uint32_t body_04_B174_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B174
  BLOCK(0xB174, 10);
  REP(0x20);
  LDA16(ABS, 0x1F40);
  BEQ(L_B17D);
  // 04:B17B
  BLOCK(0xB17B, 4);
  CMP16(DP, 0x08);
L_B17D:  // 04:B17D
  BLOCK(0xB17D, 9);
  SEP(0x20);
  RTS(0x04B17F);
}

// Shared test of $04:B55A and $04:B563: the direction bit of the side the player does not
// face clear and bit 7 of +$36 set (Z clear, A = $80); the bit set gives A = 0, Z set.
static uint32_t tail_04_B572(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B572
  BLOCK(0xB572, 7);
  LDA8(IMM, 0x02);
  BIT8(DP, 0x69);
  BVS(L_B57A);
  // 04:B578
  BLOCK(0xB578, 2);
  LDA8(IMM, 0x01);
L_B57A:  // 04:B57A
  BLOCK(0xB57A, 5);
  BIT8(DP, 0x37);
  BNE(L_B583);
  // 04:B57E
  BLOCK(0xB57E, 11);
  LDA8(IMM, 0x80);
  BIT8(DP, 0x36);
  RTS(0x04B582);
L_B583:  // 04:B583
  BLOCK(0xB583, 8);
  LDA8(IMM, 0x00);
  RTS(0x04B585);
}

// Bit 3 of +$37 (Z clear when set), or the shared test while bit 6 of +$7E is set.
uint32_t body_04_B55A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B55A
  BLOCK(0xB55A, 5);
  BIT8(DP, 0x7E);
  BVS(L_B572);
  // 04:B55E
  BLOCK(0xB55E, 11);
  LDA8(IMM, 0x08);
  BIT8(DP, 0x37);
  RTS(0x04B562);
L_B572:
  return tail_04_B572(cpu, rf_);
}

// The direction bit of the facing side in +$37 (Z clear when set), or the shared test while
// bit 6 of +$7E is set.
uint32_t body_04_B563_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B563
  BLOCK(0xB563, 5);
  BIT8(DP, 0x7E);
  BVS(L_B572);
  // 04:B567
  BLOCK(0xB567, 7);
  LDA8(IMM, 0x01);
  BIT8(DP, 0x69);
  BVS(L_B56F);
  // 04:B56D
  BLOCK(0xB56D, 2);
  LDA8(IMM, 0x02);
L_B56F:  // 04:B56F
  BLOCK(0xB56F, 9);
  BIT8(DP, 0x37);
  RTS(0x04B571);
L_B572:
  return tail_04_B572(cpu, rf_);
}

// ---- Transfer spawner and level-line crossing ----

// Transfer entries of descriptor $16, then a type-$10 record (sub-type $22) at the player
// with its attribute bits 4-6, and $7F:839B = $30, $7F:829B = $10.
uint32_t body_04_B127_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B127
  BLOCK(0xB127, 10);
  LDY8(IMM, 0x16);
  JSL_AT(0x04B129, 0x00872F);
  // 04:B12D
  BLOCK(0xB12D, 8);
  JSL_AT(0x04B12D, 0x02D859);
  // 04:B131
  BLOCK(0xB131, 2);
  BNE(L_B15F);
  // 04:B133
  BLOCK(0xB133, 68);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x22);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x30);
  STA8(LONG, 0x7F839B);
  LDA8(IMM, 0x10);
  STA8(LONG, 0x7F829B);
  REP(0x21);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
L_B15F:  // 04:B15F
  BLOCK(0xB15F, 3);
  SEP(0x30);
  // 04:B161
  BLOCK(0xB161, 6);
  RTS(0x04B161);
}

// Level line $1F40 crossed since the saved Y +$24: a type-$0C record at the player's X and
// the line, sub-type 0 downward (with +$74 = $20) or 1 upward, and request $14.
uint32_t body_04_B180_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B180
  BLOCK(0xB180, 10);
  REP(0x20);
  LDA16(ABS, 0x1F40);
  BEQ(L_B1A5);
  // 04:B187
  BLOCK(0xB187, 6);
  CMP16(DP, 0x08);
  BCS(L_B19A);
  // 04:B18B
  BLOCK(0xB18B, 6);
  CMP16(DP, 0x24);
  BCC(L_B1A5);
  // 04:B18F
  BLOCK(0xB18F, 13);
  SEP(0x20);
  LDA8(IMM, 0x20);
  STA8(DP, 0x74);
  LDA8(IMM, 0x00);
  JMP_LOCAL(L_B305);
L_B19A:  // 04:B19A
  BLOCK(0xB19A, 6);
  CMP16(DP, 0x24);
  BCS(L_B1A5);
  // 04:B19E
  BLOCK(0xB19E, 8);
  SEP(0x20);
  LDA8(IMM, 0x01);
  JMP_LOCAL(L_B305);
L_B1A5:  // 04:B1A5
  BLOCK(0xB1A5, 9);
  SEP(0x20);
  RTS(0x04B1A7);
L_B305:  // 04:B305
  BLOCK(0xB305, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x04B308, 0x02D859);
  // 04:B30C
  BLOCK(0xB30C, 2);
  BNE(L_B32F);
  // 04:B30E
  BLOCK(0xB30E, 10);
  LDA8(IMM, 0x14);
  JSL_AT(0x04B310, 0x01802B);
  // 04:B314
  BLOCK(0xB314, 47);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  REP(0x21);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x1F40);
  STA16(ABSX, 0x0008);
L_B32F:  // 04:B32F
  BLOCK(0xB32F, 3);
  SEP(0x30);
  // 04:B331
  BLOCK(0xB331, 6);
  RTS(0x04B331);
}

// ---- Terrain contact spawners ----

// Exit of the contact spawners: 8-bit registers, return.
static uint32_t tail_04_B206(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B206
  BLOCK(0xB206, 3);
  SEP(0x30);
  // 04:B208
  BLOCK(0xB208, 6);
  RTS(0x04B208);
}

// Contact with terrain $0E under the player begins: a type-$0C record (sub-type 1 while the
// player is above its saved Y +$24, else 0 with +$74 = $20) and request $14.
uint32_t body_04_B1A8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B1A8
  BLOCK(0xB1A8, 19);
  ASL8(DP, 0x72);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2A);
  JSR(0x04B1B0, 0xB5AD, kRoutine04B5AD);
  // 04:B1B3
  BLOCK(0xB1B3, 4);
  CMP8(IMM, 0x0E);
  BNE(L_B206);
  // 04:B1B7
  BLOCK(0xB1B7, 5);
  LDA8(DP, 0x27);
  BEQ(L_B206);
  // 04:B1BB
  BLOCK(0xB1BB, 14);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x72);
  LDA8(IMM, 0x02);
  BIT8(DP, 0x72);
  BNE(L_B206);
  // 04:B1C5
  BLOCK(0xB1C5, 8);
  JSL_AT(0x04B1C5, 0x02D859);
  // 04:B1C9
  BLOCK(0xB1C9, 2);
  BNE(L_B206);
  // 04:B1CB
  BLOCK(0xB1CB, 10);
  LDA8(IMM, 0x14);
  JSL_AT(0x04B1CD, 0x01802B);
  // 04:B1D1
  BLOCK(0xB1D1, 35);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDY16(IMM, 0x0001);
  REP(0x20);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x24);
  SEP(0x20);
  BEQ(L_B1E9);
  // 04:B1E7
  BLOCK(0xB1E7, 2);
  BMI(L_B1EE);
L_B1E9:  // 04:B1E9
  BLOCK(0xB1E9, 7);
  LDA8(IMM, 0x20);
  STA8(DP, 0x74);
  DEY16();
L_B1EE:  // 04:B1EE
  BLOCK(0xB1EE, 40);
  TYA8();
  STA8(ABSX, 0x000B);
  REP(0x21);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x2A);
  AND16(IMM, 0x00FF);
  ADC16(DP, 0x08);
  AND16(IMM, 0xFFF0);
  STA16(ABSX, 0x0008);
L_B206:
  return tail_04_B206(cpu, rf_);
}

// Contact with terrain $30 under the player begins: a type-$10 record, sub-type $12, and
// request $14.
uint32_t body_04_B209_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B209
  BLOCK(0xB209, 19);
  ASL8(DP, 0xAE);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2A);
  JSR(0x04B211, 0xB5AD, kRoutine04B5AD);
  // 04:B214
  BLOCK(0xB214, 4);
  CMP8(IMM, 0x30);
  BNE(L_B261);
  // 04:B218
  BLOCK(0xB218, 5);
  LDA8(DP, 0x27);
  BEQ(L_B261);
  // 04:B21C
  BLOCK(0xB21C, 14);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xAE);
  LDA8(IMM, 0x02);
  BIT8(DP, 0xAE);
  BNE(L_B261);
  // 04:B226
  BLOCK(0xB226, 11);
  REP(0x10);
  JSL_AT(0x04B228, 0x02D859);
  // 04:B22C
  BLOCK(0xB22C, 2);
  BNE(L_B261);
  // 04:B22E
  BLOCK(0xB22E, 80);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x12);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0x30);
  STA8(ABSX, 0x0011);
  REP(0x21);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x2A);
  AND16(IMM, 0x00FF);
  ADC16(DP, 0x08);
  AND16(IMM, 0xFFF0);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0x0014);
  JSL_AT(0x04B25D, 0x01802B);
L_B261:  // 04:B261
  BLOCK(0xB261, 3);
  SEP(0x30);
  // 04:B263
  BLOCK(0xB263, 6);
  RTS(0x04B263);
}

// Contact with terrain $31 above the player begins or ends: a type-$10 record, sub-type $14,
// at X AND $FFF0 (+$10 by the second probe), H-flipped when the second probe finds $31.
uint32_t body_04_B264_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B264
  BLOCK(0xB264, 19);
  ASL8(DP, 0xAF);
  STZ8(DP, 0x29);
  LDA8(IMM, 0xF8);
  STA8(DP, 0x2A);
  JSR(0x04B26C, 0xB5AD, kRoutine04B5AD);
  // 04:B26F
  BLOCK(0xB26F, 4);
  CMP8(IMM, 0x31);
  BEQ(L_B27F);
  // 04:B273
  BLOCK(0xB273, 7);
  LDA8(IMM, 0x02);
  BIT8(DP, 0xAF);
  BEQ(L_B206);
  // 04:B279
  BLOCK(0xB279, 5);
  LDA8(DP, 0x27);
  BEQ(L_B206);
  // 04:B27D
  BLOCK(0xB27D, 3);
  BRA(L_B293);
L_B27F:  // 04:B27F
  BLOCK(0xB27F, 5);
  LDA8(DP, 0x27);
  BNE(L_B286);
  // 04:B283
  BLOCK(0xB283, 3);
  JMP_LOCAL(L_B302);
L_B286:  // 04:B286
  BLOCK(0xB286, 14);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xAF);
  LDA8(IMM, 0x02);
  BIT8(DP, 0xAF);
  BEQ(L_B293);
  // 04:B290
  BLOCK(0xB290, 3);
  JMP_LOCAL(L_B302);
L_B293:  // 04:B293
  BLOCK(0xB293, 11);
  REP(0x10);
  JSL_AT(0x04B295, 0x02D859);
  // 04:B299
  BLOCK(0xB299, 2);
  BNE(L_B302);
  // 04:B29B
  BLOCK(0xB29B, 85);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x14);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0x30);
  STA8(ABSX, 0x0011);
  REP(0x21);
  LDA16(DP, 0x05);
  AND16(IMM, 0xFFF0);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  ADC16(IMM, 0xFFF8);
  STA16(ABSX, 0x0008);
  PHX16();
  SEP(0x20);
  LDA8(DP, 0x05);
  AND8(IMM, 0x07);
  CLC();
  ADC8(IMM, 0x08);
  STA8(DP, 0x29);
  JSR(0x04B2CD, 0xB5AD, kRoutine04B5AD);
  // 04:B2D0
  BLOCK(0xB2D0, 9);
  PLX16();
  CMP8(IMM, 0x31);
  BNE(L_B2E5);
  // 04:B2D5
  BLOCK(0xB2D5, 19);
  LDA8(ABSX, 0x0011);
  ORA8(IMM, 0x40);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x01);
  BIT8(DP, 0xAF);
  BNE(L_B2FC);
  // 04:B2E3
  BLOCK(0xB2E3, 3);
  BRA(L_B2EB);
L_B2E5:  // 04:B2E5
  BLOCK(0xB2E5, 7);
  LDA8(IMM, 0x01);
  BIT8(DP, 0xAF);
  BEQ(L_B2FC);
L_B2EB:  // 04:B2EB
  BLOCK(0xB2EB, 26);
  CLC();
  LDA8(IMM, 0x10);
  ADC8(ABSX, 0x0005);
  STA8(ABSX, 0x0005);
  LDA8(ABSX, 0x0006);
  ADC8(IMM, 0x00);
  STA8(ABSX, 0x0006);
L_B2FC:  // 04:B2FC
  BLOCK(0xB2FC, 10);
  LDA8(IMM, 0x14);
  JSL_AT(0x04B2FE, 0x01802B);
L_B302:  // 04:B302
  BLOCK(0xB302, 3);
  SEP(0x30);
  // 04:B304
  BLOCK(0xB304, 6);
  RTS(0x04B304);
L_B206:
  return tail_04_B206(cpu, rf_);
}

// ---- Timed spawners ----

// Count +$74 run down; each call leaving it a multiple of 4 spawns up to three type-$0C
// records (sub-type 2) at random points of a 16 x 8 box below the player.
uint32_t body_04_B332_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B332
  BLOCK(0xB332, 8);
  REP(0x10);
  LDA8(DP, 0x74);
  BEQ(L_B37D);
  // 04:B338
  BLOCK(0xB338, 9);
  DEC_A8();
  STA8(DP, 0x74);
  AND8(IMM, 0x03);
  BNE(L_B37D);
  // 04:B33F
  BLOCK(0xB33F, 3);
  LDY16(IMM, 0x0003);
L_B342:  // 04:B342
  BLOCK(0xB342, 8);
  JSL_AT(0x04B342, 0x02D859);
  // 04:B346
  BLOCK(0xB346, 2);
  BNE(L_B37D);
  // 04:B348
  BLOCK(0xB348, 32);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000B);
  REP(0x21);
  JSL_AT(0x04B357, 0x04BE35);
  // 04:B35B
  BLOCK(0xB35B, 26);
  AND16(IMM, 0x000F);
  ADC16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(ABSX, 0x0005);
  JSL_AT(0x04B367, 0x04BE35);
  // 04:B36B
  BLOCK(0xB36B, 27);
  AND16(IMM, 0x0007);
  CLC();
  ADC16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  DEY16();
  BNE(L_B342);
L_B37D:  // 04:B37D
  BLOCK(0xB37D, 9);
  SEP(0x30);
  RTS(0x04B37F);
}

// Every 60th call counted while +$70 and +$27 are set: a type-$0C record (sub-type 3) 7
// pixels to the facing side and 5 or 6 above the player; the count cleared.
static uint32_t tail_04_B380(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B380
  BLOCK(0xB380, 5);
  LDA8(DP, 0x70);
  BEQ(L_B3C1);
  // 04:B384
  BLOCK(0xB384, 5);
  LDA8(DP, 0x27);
  BEQ(L_B3C1);
  // 04:B388
  BLOCK(0xB388, 12);
  INC8(DP, 0x71);
  LDA8(DP, 0x71);
  CMP8(IMM, 0x3C);
  BCC(L_B3C1);
  // 04:B390
  BLOCK(0xB390, 8);
  JSL_AT(0x04B390, 0x02D859);
  // 04:B394
  BLOCK(0xB394, 2);
  BNE(L_B3BD);
  // 04:B396
  BLOCK(0xB396, 33);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x03);
  STA8(ABSX, 0x000B);
  REP(0x21);
  LDA16(IMM, 0x0007);
  BIT16(DP, 0x68);
  BVS(L_B3AF);
  // 04:B3AC
  BLOCK(0xB3AC, 3);
  LDA16(IMM, 0xFFF9);
L_B3AF:  // 04:B3AF
  BLOCK(0xB3AF, 25);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  ADC16(IMM, 0xFFFA);
  STA16(ABSX, 0x0008);
L_B3BD:  // 04:B3BD
  BLOCK(0xB3BD, 3);
  SEP(0x20);
  // 04:B3BF
  BLOCK(0xB3BF, 3);
  STZ8(DP, 0x71);
L_B3C1:  // 04:B3C1
  BLOCK(0xB3C1, 3);
  SEP(0x30);
  // 04:B3C3
  BLOCK(0xB3C3, 6);
  RTS(0x04B3C3);
}

uint32_t body_04_B380_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_04_B380(cpu, rf_);
}

uint32_t body_04_B380_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_04_B380(cpu, rf_);
}

// ---- Leaving selection $12 and the flash set-up ----

// Far entry of $04:B0A5 on the player record; the caller's D restored.
uint32_t body_04_B097_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B097
  BLOCK(0xB097, 21);
  REP(0x20);
  PHD();
  LDA16(IMM, 0x09D8);
  TCD();
  SEP(0x30);
  JSR(0x04B0A0, 0xB0A5, kRoutine04B0A5);
  // 04:B0A3
  BLOCK(0xB0A3, 11);
  PLD();
  RTL(0x04B0A4);
}

// Leaving selection $12: mode 0, bits 7, 2, 1 of +$AC cleared, the counters and the hold and
// flash fields cleared, the hold effects ended.
uint32_t body_04_B0A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B0A5
  BLOCK(0xB0A5, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x12);
  BNE(L_B0C4);
  // 04:B0AB
  BLOCK(0xB0AB, 31);
  STZ8(DP, 0xBE);
  LDA8(IMM, 0x86);
  TRB8(DP, 0xAC);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  STZ8(DP, 0x58);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x57);
  // 04:B0BF
  BLOCK(0xB0BF, 6);
  JSR(0x04B0BF, 0xAD76, kRoutine04AD76);
  // 04:B0C2
  BLOCK(0xB0C2, 3);
  BRA(L_B0C4);
L_B0C4:  // 04:B0C4
  BLOCK(0xB0C4, 6);
  RTS(0x04B0C4);
}

// Flash fields of the new selection: $12 clears them; other non-zero selections +$82 = $0C,
// +$B7 = 0; selection 0 caps +$57 at $C9 and then picks +$82 (and +$B7) by $1FB2 and $1FD1.
uint32_t body_04_B0C5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B0C5
  BLOCK(0xB0C5, 5);
  LDA8(DP, 0x33);
  BEQ(L_B0D5);
  // 04:B0C9
  BLOCK(0xB0C9, 4);
  CMP8(IMM, 0x12);
  BEQ(L_B0FB);
  // 04:B0CD
  BLOCK(0xB0CD, 11);
  STZ8(DP, 0xB7);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x82);
  BRA(L_B103);
L_B0D5:  // 04:B0D5
  BLOCK(0xB0D5, 7);
  LDA8(DP, 0x57);
  CMP8(IMM, 0xC9);
  BCC(L_B103);
  // 04:B0DB
  BLOCK(0xB0DB, 11);
  LDA8(IMM, 0xC9);
  STA8(DP, 0x57);
  LDA8(ABS, 0x1FB2);
  BMI(L_B0F1);
  // 04:B0E4
  BLOCK(0xB0E4, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x02);
  BEQ(L_B103);
  // 04:B0EB
  BLOCK(0xB0EB, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x82);
  BRA(L_B103);
L_B0F1:  // 04:B0F1
  BLOCK(0xB0F1, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x82);
  LDA8(IMM, 0x02);
  STA8(DP, 0xB7);
  BRA(L_B103);
L_B0FB:  // 04:B0FB
  BLOCK(0xB0FB, 12);
  STZ8(DP, 0x58);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  STZ8(DP, 0x82);
L_B103:  // 04:B103
  BLOCK(0xB103, 6);
  RTS(0x04B103);
}

// ---- Low hit-point latch ----

// Latch +$73 = $25 while the hit points are at most a quarter of the limit; released
// (cleared) above it, the step reset in state 0 or in state $18 with +$6A zero.
uint32_t body_04_B104_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B104
  BLOCK(0xB104, 13);
  LDA8(ABS, 0x1FD2);
  LSR_A8();
  LSR_A8();
  CMP8(DP, 0x27);
  BCC(L_B112);
  // 04:B10D
  BLOCK(0xB10D, 11);
  LDA8(IMM, 0x25);
  STA8(DP, 0x73);
  RTS(0x04B111);
L_B112:  // 04:B112
  BLOCK(0xB112, 5);
  LDA8(DP, 0x73);
  BEQ(L_B126);
  // 04:B116
  BLOCK(0xB116, 5);
  LDA8(DP, 0x02);
  BEQ(L_B122);
  // 04:B11A
  BLOCK(0xB11A, 4);
  CMP8(IMM, 0x18);
  BNE(L_B124);
  // 04:B11E
  BLOCK(0xB11E, 5);
  LDA8(DP, 0x6A);
  BNE(L_B124);
L_B122:  // 04:B122
  BLOCK(0xB122, 3);
  STZ8(DP, 0x03);
L_B124:  // 04:B124
  BLOCK(0xB124, 3);
  STZ8(DP, 0x73);
L_B126:  // 04:B126
  BLOCK(0xB126, 6);
  RTS(0x04B126);
}

// ---- Small-object spawners ----

// Type $31 below the player: every fourth frame, at most six until +$75 is cleared, not with
// bit 0 of +$70 or +$AE, not below the level line, not over terrain $11.
uint32_t body_04_B42F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B42F
  BLOCK(0xB42F, 7);
  LDA8(DP, 0x70);
  BIT8(IMM, 0x01);
  BNE(L_B47B);
  // 04:B435
  BLOCK(0xB435, 7);
  LDA8(DP, 0xAE);
  BIT8(IMM, 0x01);
  BNE(L_B47B);
  // 04:B43B
  BLOCK(0xB43B, 7);
  LDA8(DP, 0x75);
  CMP8(IMM, 0x06);
  BCS(L_B47B);
  // 04:B441
  BLOCK(0xB441, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_B47B);
  // 04:B448
  BLOCK(0xB448, 6);
  JSR(0x04B448, 0xB174, kRoutine04B174);
  // 04:B44B
  BLOCK(0xB44B, 2);
  BEQ(L_B44F);
  // 04:B44D
  BLOCK(0xB44D, 2);
  BCC(L_B47B);
L_B44F:  // 04:B44F
  BLOCK(0xB44F, 6);
  JSR(0x04B44F, 0xB47E, kRoutine04B47E);
  // 04:B452
  BLOCK(0xB452, 2);
  BEQ(L_B47B);
  // 04:B454
  BLOCK(0xB454, 8);
  JSL_AT(0x04B454, 0x02D859);
  // 04:B458
  BLOCK(0xB458, 2);
  BNE(L_B47B);
  // 04:B45A
  BLOCK(0xB45A, 58);
  INC8(DP, 0x75);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x31);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x000F);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
L_B47B:  // 04:B47B
  BLOCK(0xB47B, 3);
  SEP(0x30);
  // 04:B47D
  BLOCK(0xB47D, 6);
  RTS(0x04B47D);
}

// Z set when terrain $11 lies 34 or 16 pixels below the player.
uint32_t body_04_B47E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B47E
  BLOCK(0xB47E, 16);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x22);
  STA8(DP, 0x2A);
  JSL_AT(0x04B484, 0x04BE4F);
  // 04:B488
  BLOCK(0xB488, 4);
  CMP8(IMM, 0x11);
  BEQ(L_B496);
  // 04:B48C
  BLOCK(0xB48C, 13);
  LDA8(IMM, 0x10);
  STA8(DP, 0x2A);
  JSL_AT(0x04B490, 0x04BE4F);
  // 04:B494
  BLOCK(0xB494, 2);
  CMP8(IMM, 0x11);
L_B496:  // 04:B496
  BLOCK(0xB496, 6);
  RTS(0x04B496);
}

// Type $0B with the sub-type in A and the attribute +$A2 OR +$69 (not with +$B6 set).
uint32_t body_04_B497_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B497
  BLOCK(0xB497, 5);
  LDY8(DP, 0xB6);
  BNE(L_B4B9);
  // 04:B49B
  BLOCK(0xB49B, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x04B49E, 0x02D859);
  // 04:B4A2
  BLOCK(0xB4A2, 2);
  BNE(L_B4B9);
  // 04:B4A4
  BLOCK(0xB4A4, 34);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0B);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0xA2);
  ORA8(DP, 0x69);
  STA8(ABSX, 0x0011);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
L_B4B9:  // 04:B4B9
  BLOCK(0xB4B9, 3);
  SEP(0x10);
  // 04:B4BB
  BLOCK(0xB4BB, 6);
  RTS(0x04B4BB);
}

// ---- Colour brighten ----

// Far entry of the brighten pass.
uint32_t body_04_B4BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B4BC
  BLOCK(0xB4BC, 6);
  JSR(0x04B4BC, 0xB4C0, kRoutine04B4C0);
  // 04:B4BF
  BLOCK(0xB4BF, 6);
  RTL(0x04B4BF);
}

// Every colour of the buffer $0300-$04FF one step brighter (each 5-bit component up by one,
// 31 kept), last to first; then $00A1 counted up.
uint32_t body_04_B4C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B4C0
  BLOCK(0xB4C0, 6);
  REP(0x30);
  LDX16(IMM, 0x01FE);
L_B4C5:  // 04:B4C5
  BLOCK(0xB4C5, 24);
  LDA16(ABSX, 0x0300);
  STA16(ABS, 0x0000);
  STZ16(ABS, 0x0002);
  AND16(IMM, 0x001F);
  CMP16(IMM, 0x001F);
  BEQ(L_B4D7);
  // 04:B4D6
  BLOCK(0xB4D6, 2);
  INC_A16();
L_B4D7:  // 04:B4D7
  BLOCK(0xB4D7, 18);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x03E0);
  CMP16(IMM, 0x03E0);
  BEQ(L_B4E9);
  // 04:B4E5
  BLOCK(0xB4E5, 5);
  CLC();
  ADC16(IMM, 0x0020);
L_B4E9:  // 04:B4E9
  BLOCK(0xB4E9, 21);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x7C00);
  CMP16(IMM, 0x7C00);
  BEQ(L_B4FB);
  // 04:B4F7
  BLOCK(0xB4F7, 5);
  CLC();
  ADC16(IMM, 0x0400);
L_B4FB:  // 04:B4FB
  BLOCK(0xB4FB, 25);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x0300);
  DEX16();
  DEX16();
  BPL(L_B4C5);
  // 04:B508
  BLOCK(0xB508, 15);
  SEP(0x30);
  INC8(ABS, 0x00A1);
  RTS(0x04B50D);
}

// ---- Player X step and collision sets ----

// X position +$04/+$05/+$06 plus the signed speed +$79 and the incoming carry.
uint32_t body_04_B540_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B540
  BLOCK(0xB540, 14);
  REP(0x20);
  STZ16(ABS, 0x0000);
  LDA16(DP, 0x79);
  BPL(L_B54C);
  // 04:B549
  BLOCK(0xB549, 8);
  DEC16(ABS, 0x0000);
L_B54C:  // 04:B54C
  BLOCK(0xB54C, 27);
  ADC16(DP, 0x04);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(DP, 0x06);
  ADC8(ABS, 0x0000);
  STA8(DP, 0x06);
  RTS(0x04B559);
}

// Collision set +$20: $B404 without an appearance set, else $B40E.
uint32_t body_04_B645_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B645
  BLOCK(0xB645, 8);
  REP(0x20);
  LDY8(DP, 0xB6);
  BEQ(L_B650);
  // 04:B64B
  BLOCK(0xB64B, 6);
  LDA16(IMM, 0xB40E);
  BRA(L_B653);
L_B650:  // 04:B650
  BLOCK(0xB650, 3);
  LDA16(IMM, 0xB404);
L_B653:  // 04:B653
  BLOCK(0xB653, 13);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x04B657);
}

// Collision set +$20: $B418 without an appearance set, else $B422.
uint32_t body_04_B658_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B658
  BLOCK(0xB658, 8);
  REP(0x20);
  LDY8(DP, 0xB6);
  BEQ(L_B663);
  // 04:B65E
  BLOCK(0xB65E, 6);
  LDA16(IMM, 0xB422);
  BRA(L_B666);
L_B663:  // 04:B663
  BLOCK(0xB663, 3);
  LDA16(IMM, 0xB418);
L_B666:  // 04:B666
  BLOCK(0xB666, 13);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x04B66A);
}

// ---- Spawner of type $10 beside the player ----

// Type $10, sub-type $0E, 14 pixels to the facing side, at the Y offset of the table $B3B1
// indexed by +$81.
uint32_t body_04_B5FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B5FB
  BLOCK(0xB5FB, 8);
  JSL_AT(0x04B5FB, 0x02D859);
  // 04:B5FF
  BLOCK(0xB5FF, 2);
  BNE(L_B642);
  // 04:B601
  BLOCK(0xB601, 45);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0E);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0xF1);
  ORA8(IMM, 0x04);
  STA8(ABSX, 0x0011);
  REP(0x21);
  LDA16(IMM, 0xFFF2);
  BIT16(DP, 0x68);
  BVC(L_B623);
  // 04:B620
  BLOCK(0xB620, 3);
  LDA16(IMM, 0x000E);
L_B623:  // 04:B623
  BLOCK(0xB623, 33);
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x81);
  AND16(IMM, 0x00FF);
  TAY16();
  LDA16(ABSY, 0xB3B1);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_B63C);
  // 04:B639
  BLOCK(0xB639, 3);
  ORA16(IMM, 0xFF00);
L_B63C:  // 04:B63C
  BLOCK(0xB63C, 12);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABSX, 0x0008);
L_B642:  // 04:B642
  BLOCK(0xB642, 3);
  SEP(0x30);
  // 04:B644
  BLOCK(0xB644, 6);
  RTS(0x04B644);
}

// ---- Spawns of type-7 records ----

// The record found in object list 0B48 (Z set, X = the record) gets +$00 = $FF, type $07 and
// the sub-type of $0000; 8-bit index registers after.
static uint32_t tail_04_B6B0(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B6B0
  BLOCK(0xB6B0, 2);
  BNE(L_B6C0);
  // 04:B6B2
  BLOCK(0xB6B2, 23);
  DEC8(ABSX, 0x0000);
  LDA8(IMM, 0x07);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
L_B6C0:  // 04:B6C0
  BLOCK(0xB6C0, 9);
  SEP(0x10);
  RTS(0x04B6C2);
}

// A record of type $07, sub-type $00, in object list 0B48 when one is free.
uint32_t body_04_B6A2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B6A2
  BLOCK(0xB6A2, 7);
  STZ8(ABS, 0x0000);
  BRA(L_B6AC);
L_B6AC:  // 04:B6AC
  BLOCK(0xB6AC, 8);
  JSL_AT(0x04B6AC, 0x02D873);
  return tail_04_B6B0(cpu, rf_);
}

// A record of type $07, sub-type $01, in object list 0B48 when one is free.
uint32_t body_04_B6A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B6A7
  BLOCK(0xB6A7, 14);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0000);
  JSL_AT(0x04B6AC, 0x02D873);
  return tail_04_B6B0(cpu, rf_);
}

// ---- Terrain probes ----

// Probe at the collision-box edge on the side of bit 6 of +$4F; the code compared with $3C.
uint32_t body_04_B513_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B513
  BLOCK(0xB513, 22);
  REP(0x11);
  SEP(0x20);
  LDX16(DP, 0x20);
  LDA8(ABSX, 0x0007);
  ADC8(IMM, 0x08);
  BIT8(DP, 0x4F);
  BVS(L_B525);
  // 04:B522
  BLOCK(0xB522, 4);
  EOR8(IMM, 0xFF);
  INC_A8();
L_B525:  // 04:B525
  BLOCK(0xB525, 38);
  CLC();
  ADC8(ABSX, 0x0005);
  STA8(DP, 0x29);
  LDA8(ABSX, 0x0006);
  CLC();
  ADC8(ABSX, 0x0008);
  SEC();
  SBC8(ABSX, 0x0009);
  STA8(DP, 0x2A);
  JSR(0x04B538, 0xB5AD, kRoutine04B5AD);
  // 04:B53B
  BLOCK(0xB53B, 11);
  SEP(0x10);
  CMP8(IMM, 0x3C);
  RTS(0x04B53F);
}

// Collision of the player record with the terrain (unless +$64), then 16 pixels down while
// Y + 16 is above the limit $1E6A (bit 15 of the difference); the caller's D restored.
uint32_t body_04_B58A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B58A
  BLOCK(0xB58A, 20);
  PHD();
  REP(0x20);
  LDA16(IMM, 0x09D8);
  TCD();
  SEP(0x20);
  LDA8(DP, 0x64);
  BNE(L_B5AB);
  // 04:B597
  BLOCK(0xB597, 8);
  JSL_AT(0x04B597, 0x04C0F7);
  // 04:B59B
  BLOCK(0xB59B, 17);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x0010);
  CMP16(ABS, 0x1E6A);
  BPL(L_B5A9);
  // 04:B5A7
  BLOCK(0xB5A7, 4);
  STA16(DP, 0x08);
L_B5A9:  // 04:B5A9
  BLOCK(0xB5A9, 3);
  SEP(0x20);
L_B5AB:  // 04:B5AB
  BLOCK(0xB5AB, 11);
  PLD();
  RTL(0x04B5AC);
}

// Terrain code at (X + (+$29), Y + (+$2A)); 0 while bit 4 of +$7E is set.
uint32_t body_04_B5AD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B5AD
  BLOCK(0xB5AD, 7);
  LDA8(DP, 0x7E);
  BIT8(IMM, 0x10);
  BNE(L_B5B8);
  // 04:B5B3
  BLOCK(0xB5B3, 8);
  JSL_AT(0x04B5B3, 0x04BE4F);
  // 04:B5B7
  BLOCK(0xB5B7, 6);
  RTS(0x04B5B7);
L_B5B8:  // 04:B5B8
  BLOCK(0xB5B8, 8);
  LDA8(IMM, 0x00);
  RTS(0x04B5BA);
}

// Row probe at X offsets 0, +8, -8 (Y offset 4 with +$B6, else 0) until a code $12; the last
// offset in +$86 and A, Z from the last comparison.
uint32_t body_04_B723_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B723
  BLOCK(0xB723, 5);
  LDA8(DP, 0xB6);
  BEQ(L_B72D);
  // 04:B727
  BLOCK(0xB727, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x2A);
  BRA(L_B72F);
L_B72D:  // 04:B72D
  BLOCK(0xB72D, 3);
  STZ8(DP, 0x2A);
L_B72F:  // 04:B72F
  BLOCK(0xB72F, 9);
  STZ8(DP, 0x29);
  JSR(0x04B731, 0xB5AD, kRoutine04B5AD);
  // 04:B734
  BLOCK(0xB734, 4);
  CMP8(IMM, 0x12);
  BEQ(L_B74C);
  // 04:B738
  BLOCK(0xB738, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x29);
  JSR(0x04B73C, 0xB5AD, kRoutine04B5AD);
  // 04:B73F
  BLOCK(0xB73F, 4);
  CMP8(IMM, 0x12);
  BEQ(L_B74C);
  // 04:B743
  BLOCK(0xB743, 11);
  LDA8(IMM, 0xF8);
  STA8(DP, 0x29);
  JSR(0x04B747, 0xB5AD, kRoutine04B5AD);
  // 04:B74A
  BLOCK(0xB74A, 2);
  CMP8(IMM, 0x12);
L_B74C:  // 04:B74C
  BLOCK(0xB74C, 19);
  PHP();
  LDA8(DP, 0x29);
  STA8(DP, 0x86);
  PLP();
  RTS(0x04B752);
}

// ---- Player colour set ----

// Far entry of the colour set: the caller's status kept around it.
uint32_t body_04_B6D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B6D0
  BLOCK(0xB6D0, 9);
  PHP();
  JSR(0x04B6D1, 0xB6D6, kRoutine04B6D6);
  // 04:B6D4
  BLOCK(0xB6D4, 10);
  PLP();
  RTL(0x04B6D5);
}

// The player's colour lists through the loader $01:805B: $00D0 when +$B6 is set, else
// $0100 + (+$33) and, for selections 0 and $12 with $1FD7 at $F0 or above, $01B8 too.
uint32_t body_04_B6D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B6D6
  BLOCK(0xB6D6, 20);
  SEP(0x20);
  REP(0x10);
  LDA8(ABS, 0x0A0B);
  STA8(ABS, 0x0004);
  LDA8(ABS, 0x0A8E);
  BEQ(L_B6EE);
  // 04:B6E5
  BLOCK(0xB6E5, 11);
  LDY16(IMM, 0x00D0);
  JSL_AT(0x04B6E8, 0x01805B);
  // 04:B6EC
  BLOCK(0xB6EC, 3);
  BRA(L_B71A);
L_B6EE:  // 04:B6EE
  BLOCK(0xB6EE, 26);
  REP(0x20);
  LDA16(ABS, 0x0004);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(IMM, 0x0100);
  TAY16();
  JSL_AT(0x04B6FB, 0x01805B);
  // 04:B6FF
  BLOCK(0xB6FF, 9);
  SEP(0x20);
  LDA8(ABS, 0x0004);
  BEQ(L_B70A);
  // 04:B706
  BLOCK(0xB706, 4);
  CMP8(IMM, 0x12);
  BNE(L_B71A);
L_B70A:  // 04:B70A
  BLOCK(0xB70A, 10);
  LDA8(ABS, 0x1FD7);
  AND8(IMM, 0xF0);
  CMP8(IMM, 0xF0);
  BNE(L_B71A);
  // 04:B713
  BLOCK(0xB713, 11);
  LDY16(IMM, 0x01B8);
  JSL_AT(0x04B716, 0x01805B);
L_B71A:  // 04:B71A
  BLOCK(0xB71A, 19);
  SEP(0x30);
  STZ8(ABS, 0x00A1);
  INC8(ABS, 0x00A2);
  RTS(0x04B722);
}

// ---- Spawns of selections 4 and $10 ----

// Closing steps of both spawns and of their cancel: counters, hold stage and flash fields
// cleared, the colours reloaded.
static uint32_t tail_04_B7B6(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B7B6
  BLOCK(0xB7B6, 18);
  STZ8(DP, 0x8E);
  STZ8(DP, 0x8F);
  STZ8(DP, 0xB7);
  STZ8(DP, 0x58);
  STZ8(DP, 0x5B);
  STZ8(DP, 0x5A);
  // 04:B7C2
  BLOCK(0xB7C2, 3);
  JMP(0x04B7C2, 0xB6D6, kRoutine04B6D6);
}

// Selection 4 in a hold with flash mode 1: up to four type-$11 records (sub-types 0-3) in
// the main list's second part, request $03, then the closing steps.
uint32_t body_04_B753_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B753
  BLOCK(0xB753, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BEQ(L_B7B5);
  // 04:B75A
  BLOCK(0xB75A, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x04);
  BNE(L_B7B5);
  // 04:B760
  BLOCK(0xB760, 5);
  LDA8(DP, 0x58);
  BEQ(L_B7B5);
  // 04:B764
  BLOCK(0xB764, 7);
  LDA8(DP, 0x5B);
  CMP8(IMM, 0x01);
  BNE(L_B7B5);
  // 04:B76A
  BLOCK(0xB76A, 5);
  BIT8(DP, 0x37);
  BNE(L_B773);
  // 04:B76E
  BLOCK(0xB76E, 6);
  LDA8(ABS, 0x1F71);
  BNE(L_B7B6);
L_B773:  // 04:B773
  BLOCK(0xB773, 5);
  LDA8(DP, 0x89);
  BEQ(L_B77D);
  // 04:B777
  BLOCK(0xB777, 8);
  JSL_AT(0x04B777, 0x01B163);
  // 04:B77B
  BLOCK(0xB77B, 2);
  BEQ(L_B7B5);
L_B77D:  // 04:B77D
  BLOCK(0xB77D, 5);
  LDA8(DP, 0x89);
  BNE(L_B7B5);
  // 04:B781
  BLOCK(0xB781, 8);
  LDA8(ABS, 0x1FBE);
  AND8(IMM, 0x3F);
  BEQ(L_B7B5);
  // 04:B788
  BLOCK(0xB788, 6);
  REP(0x10);
  LDY16(IMM, 0x0000);
L_B78D:  // 04:B78D
  BLOCK(0xB78D, 8);
  JSL_AT(0x04B78D, 0x02D8C4);
  // 04:B791
  BLOCK(0xB791, 2);
  BNE(L_B7AB);
  // 04:B793
  BLOCK(0xB793, 43);
  INC8(DP, 0x35);
  INC8(DP, 0x89);
  INC8(DP, 0x7D);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x11);
  STA8(ABSX, 0x000A);
  TYA8();
  STA8(ABSX, 0x000B);
  INY16();
  CPY16(IMM, 0x0004);
  BMI(L_B78D);
L_B7AB:  // 04:B7AB
  BLOCK(0xB7AB, 13);
  SEP(0x10);
  LDA8(IMM, 0x03);
  JSL_AT(0x04B7AF, 0x01802B);
  // 04:B7B3
  BLOCK(0xB7B3, 3);
  BRA(L_B7B6);
L_B7B5:  // 04:B7B5
  BLOCK(0xB7B5, 6);
  RTS(0x04B7B5);
L_B7B6:
  return tail_04_B7B6(cpu, rf_);
}

// Selection $10 in a hold with flash mode 1: state 8 from $68/$6A, one type-$17 record,
// $04:A7D0, then the closing steps.
uint32_t body_04_B7C5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:B7C5
  BLOCK(0xB7C5, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x2C);
  BEQ(L_B828);
  // 04:B7CB
  BLOCK(0xB7CB, 7);
  LDA8(DP, 0x33);
  CMP8(IMM, 0x10);
  BNE(L_B828);
  // 04:B7D1
  BLOCK(0xB7D1, 5);
  LDA8(DP, 0x35);
  BNE(L_B828);
  // 04:B7D5
  BLOCK(0xB7D5, 5);
  LDA8(DP, 0x58);
  BEQ(L_B828);
  // 04:B7D9
  BLOCK(0xB7D9, 7);
  LDA8(DP, 0x5B);
  CMP8(IMM, 0x01);
  BNE(L_B828);
  // 04:B7DF
  BLOCK(0xB7DF, 5);
  BIT8(DP, 0x37);
  BNE(L_B7E8);
  // 04:B7E3
  BLOCK(0xB7E3, 6);
  LDA8(ABS, 0x1F71);
  BNE(L_B7B6);
L_B7E8:  // 04:B7E8
  BLOCK(0xB7E8, 5);
  LDA8(DP, 0xC4);
  BEQ(L_B7F2);
  // 04:B7EC
  BLOCK(0xB7EC, 8);
  JSL_AT(0x04B7EC, 0x01B163);
  // 04:B7F0
  BLOCK(0xB7F0, 2);
  BEQ(L_B828);
L_B7F2:  // 04:B7F2
  BLOCK(0xB7F2, 5);
  LDA8(DP, 0xC4);
  BNE(L_B828);
  // 04:B7F6
  BLOCK(0xB7F6, 8);
  LDA8(ABS, 0x1FCA);
  AND8(IMM, 0x3F);
  BEQ(L_B828);
  // 04:B7FD
  BLOCK(0xB7FD, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x68);
  BEQ(L_B807);
  // 04:B803
  BLOCK(0xB803, 4);
  CMP8(IMM, 0x6A);
  BNE(L_B80A);
L_B807:  // 04:B807
  BLOCK(0xB807, 6);
  JSR(0x04B807, 0xA75B, kRoutine04A75B);
L_B80A:  // 04:B80A
  BLOCK(0xB80A, 11);
  REP(0x10);
  JSL_AT(0x04B80C, 0x02D8C4);
  // 04:B810
  BLOCK(0xB810, 2);
  BNE(L_B821);
  // 04:B812
  BLOCK(0xB812, 29);
  INC8(DP, 0x35);
  INC8(DP, 0xC4);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
L_B821:  // 04:B821
  BLOCK(0xB821, 9);
  SEP(0x10);
  JSR(0x04B823, 0xA7D0, kRoutine04A7D0);
  // 04:B826
  BLOCK(0xB826, 3);
  BRA(L_B7B6);
L_B828:  // 04:B828
  BLOCK(0xB828, 6);
  RTS(0x04B828);
L_B7B6:
  return tail_04_B7B6(cpu, rf_);
}
