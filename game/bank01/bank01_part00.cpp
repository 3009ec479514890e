// Translated routines of $01:8000-$01:87FF: the request ring writers (the common sound
// request and the positional one), the colour list loaders and the fixed palette copies.
#include "game/bank01_part00.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Request ring ------------------------------------------------------------------------

// The code at $8032: the entry (code A, parameter Y) at the write index, the index
// advanced by 2 within $00-$1E; P, Y and X pulled, RTL.
static uint32_t tail_01_8032(CpuState *cpu, const RecompFrame &rf_) {
  SEP(0x31);
  LDX8(ABS, 0x09D3);
  STA8(ABSX, 0x09A2);
  TYA8();
  STA8(ABSX, 0x09A3);
  INX8();
  INX8();
  TXA8();
  AND8(IMM, 0x1E);
  STA8(ABS, 0x09D3);
  PLP();
  if (cpu->x) {
    PLY8();
    PLX8();
  } else {
    PLY16();
    PLX16();
  }
  RTL(0x018049);
}

// Request A with parameter 0; X, Y and P kept. One body per index width (the pushes).
static uint32_t request_802B(CpuState *cpu, const RecompFrame &rf_, bool wide_index) {
  // 01:802B
  BLOCK(0x802B, wide_index ? 67 : 63);
  if (wide_index) {
    PHX16();
    PHY16();
  } else {
    PHX8();
    PHY8();
  }
  PHP();
  SEP(0x30);
  LDY8(IMM, 0x00);
  return tail_01_8032(cpu, rf_);
}
uint32_t body_01_802B_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return request_802B(cpu, rf_, true);
}
uint32_t body_01_802B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return request_802B(cpu, rf_, false);
}

// Request A with the stereo position of the object at D: half its X distance to the
// player, clamped to -127..+127. Runs into the code at $8032.
static uint32_t request_8000(CpuState *cpu, const RecompFrame &rf_, bool wide_index) {
  // 01:8000
  BLOCK(0x8000, wide_index ? 34 : 32);
  if (wide_index) {
    PHX16();
    PHY16();
  } else {
    PHX8();
    PHY8();
  }
  PHP();
  REP(0x20);
  SEP(0x10);
  PHA16();
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x09DD);
  BPL(L_801E);
  // 01:8010
  BLOCK(0x8010, 10);
  LSR_A16();
  ORA16(IMM, 0x8000);
  CMP16(IMM, 0xFF81);
  BPL(L_8027);
  // 01:8019
  BLOCK(0x8019, 6);
  LDA16(IMM, 0xFF81);
  BRA(L_8027);
L_801E:  // 01:801E
  BLOCK(0x801E, 7);
  LSR_A16();
  CMP16(IMM, 0x007F);
  BMI(L_8027);
  // 01:8024
  BLOCK(0x8024, 3);
  LDA16(IMM, 0x007F);
L_8027:  // 01:8027
  BLOCK(0x8027, 10);
  TAY8();
  PLA16();
  // 01:8032
  BLOCK(0x8032, wide_index ? 51 : 49);
  return tail_01_8032(cpu, rf_);
}
uint32_t body_01_8000_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return request_8000(cpu, rf_, true);
}
uint32_t body_01_8000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return request_8000(cpu, rf_, false);
}

// ---- Colour list loaders ----------------------------------------------------------------------

// The code at $8067: list Y of the directory at $8180, its runs of colour words from bank
// $0C copied to the colour buffer at $0300 + base offset; upload flag $00A1 = 1.
static uint32_t tail_01_8067(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8067
  BLOCK(0x8067, 34);
  PEA(0x0000);
  PLD();
  LDA8(ABSY, 0x8180);
  STA8(DP, 0x10);
  LDA8(ABSY, 0x8181);
  STA8(DP, 0x11);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x16);
  STZ8(DP, 0x01);
L_807B:  // 01:807B
  BLOCK(0x807B, 12);
  SEP(0x30);
  LDY8(IMM, 0x00);
  LDA8(DPINDY, 0x10);
  BEQ(L_80B0);
  // 01:8083
  BLOCK(0x8083, 55);
  STA8(DP, 0x00);
  INY8();
  REP(0x31);
  LDA16(DPINDY, 0x10);
  STA16(DP, 0x14);
  INY16();
  INY16();
  LDA16(DPINDY, 0x10);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ADC16(DP, 0x02);
  TAX16();
  LDA16(DP, 0x10);
  ADC16(IMM, 0x0004);
  STA16(DP, 0x10);
  LDY16(IMM, 0x0000);
L_80A1:  // 01:80A1
  BLOCK(0x80A1, 32);
  LDA16(DPINDLY, 0x14);
  STA16(ABSX, 0x0300);
  INY16();
  INY16();
  INX16();
  INX16();
  DEC16(DP, 0x00);
  BNE(L_80A1);
  // 01:80AE
  BLOCK(0x80AE, 3);
  BRA(L_807B);
L_80B0:  // 01:80B0
  BLOCK(0x80B0, 20);
  LDA8(IMM, 0x01);
  STA8(DP, 0xA1);
  PLD();
  PLP();
  RTL(0x0180B6);
}

// Colour list Y at base colour X (bits 0-6).
uint32_t body_01_804A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:804A
  BLOCK(0x804A, 31);
  PHP();
  PHD();
  SEP(0x20);
  REP(0x10);
  STX16(ABS, 0x0002);
  STZ8(ABS, 0x0003);
  ASL8(ABS, 0x0002);
  return tail_01_8067(cpu, rf_);  // BRA $8067
}

// Colour list Y at base colour 0.
uint32_t body_01_805B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:805B
  BLOCK(0x805B, 21);
  PHP();
  PHD();
  SEP(0x20);
  REP(0x10);
  STZ8(ABS, 0x0002);
  STZ8(ABS, 0x0003);
  return tail_01_8067(cpu, rf_);
}

// ---- Fixed palette copies ------------------------------------------------------------------------

// Colours $10-$1F from $0C:B180; upload flag raised.
uint32_t body_01_81A6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:81A6
  BLOCK(0x81A6, 41);
  PHB();
  REP(0x30);
  LDX16(IMM, 0xB180);
  LDY16(IMM, 0x0320);
  LDA16(IMM, 0x001F);
  MVN(0x81B2, 0x0C, 0x00);
  SEP(0x30);
  PLB();
  INC8(ABS, 0x00A1);
  RTL(0x0181BB);
}

// Colours $20-$2F from $0C:B1A0; upload flag raised.
uint32_t body_01_81BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:81BC
  BLOCK(0x81BC, 41);
  PHB();
  REP(0x30);
  LDX16(IMM, 0xB1A0);
  LDY16(IMM, 0x0340);
  LDA16(IMM, 0x001F);
  MVN(0x81C8, 0x0C, 0x00);
  SEP(0x30);
  PLB();
  INC8(ABS, 0x00A1);
  RTL(0x0181D1);
}

// ---- Record services for bank 00 ------------------------------------------------------------

// The byte-pair table at $0952 from the record's runs +$29 (decremented) and +$2A (up by 2).
uint32_t body_01_80B8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:80B8
  BLOCK(0x80B8, 14);
  LDX8(IMM, 0x00);
  DEC8(DP, 0x29);
  LDA8(DP, 0x29);
  CMP8(IMM, 0x80);
  BCC(L_80CA);
  // 01:80C2
  BLOCK(0x80C2, 12);
  LDY8(IMM, 0x17);
  STY8(ABS, 0x0000);
  JSR(0x0180C7, 0x8114, kRoutine018114);
L_80CA:  // 01:80CA
  BLOCK(0x80CA, 33);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  INC8(DP, 0x2A);
  INC8(DP, 0x2A);
  LDA8(DP, 0x2A);
  CMP8(IMM, 0x80);
  BCC(L_80E6);
  // 01:80DE
  BLOCK(0x80DE, 12);
  LDY8(IMM, 0x16);
  STY8(ABS, 0x0000);
  JSR(0x0180E3, 0x8114, kRoutine018114);
L_80E6:  // 01:80E6
  BLOCK(0x80E6, 32);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0x16);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  LDA8(IMM, 0xE0);
  SEC();
  SBC8(DP, 0x29);
  SEC();
  SBC8(DP, 0x2A);
  CMP8(IMM, 0x80);
  BCC(L_8104);
  // 01:80FC
  BLOCK(0x80FC, 12);
  LDY8(IMM, 0x17);
  STY8(ABS, 0x0000);
  JSR(0x018101, 0x8114, kRoutine018114);
L_8104:  // 01:8104
  BLOCK(0x8104, 30);
  LDA8(DP, 0x29);
  STA8(ABSX, 0x0952);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  STZ8(ABSX, 0x0952);
  RTL(0x018113);
}

// One pair {$7F, byte $0000} at $0952 + X; A - $7F.
uint32_t body_01_8114_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8114
  BLOCK(0x8114, 37);
  PHA8();
  LDA8(IMM, 0x7F);
  STA8(ABSX, 0x0952);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x0953);
  INX8();
  INX8();
  PLA8();
  SEC();
  SBC8(IMM, 0x7F);
  RTS(0x018126);
}

// Main-object records of type $69 with sub-types byte $0001 - 1 down to byte $0000.
uint32_t body_01_8129_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8129
  BLOCK(0x8129, 6);
  SEP(0x20);
  REP(0x10);
L_812D:  // 01:812D
  BLOCK(0x812D, 14);
  DEC8(ABS, 0x0001);
  JSL_AT(0x018130, 0x02D8A7);
  // 01:8134
  BLOCK(0x8134, 48);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x69);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0001);
  STA8(ABSX, 0x000B);
  STZ8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  LDA8(ABS, 0x0001);
  CMP8(ABS, 0x0000);
  BNE(L_812D);
  // 01:8153
  BLOCK(0x8153, 9);
  SEP(0x10);
  RTL(0x018155);
}

// A small-object record of type $1D at the caller's position, the two linked by +$1E.
uint32_t body_01_8156_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8156
  BLOCK(0x8156, 14);
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01815A, 0x02D859);
  // 01:815E
  BLOCK(0x815E, 83);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x1D);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  AND8(IMM, 0x31);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  TDC();
  STA16(ABSX, 0x001E);
  SEP(0x20);
  STX16(DP, 0x1E);
  RTL(0x01818A);
}

// The record's +$35 into $00CB, $00CC and $00CD.
uint32_t body_01_819A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:819A
  BLOCK(0x819A, 21);
  LDA8(DP, 0x35);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  RTL(0x0181A5);
}

// The record at the right ($00FF, A not 0) or left edge, the player X at $0080, and the
// positional request $2B.
uint32_t body_01_81D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:81D3
  BLOCK(0x81D3, 8);
  REP(0x20);
  AND16(IMM, 0x00FF);
  BEQ(L_81DD);
  // 01:81DA
  BLOCK(0x81DA, 3);
  LDA16(IMM, 0x00FF);
L_81DD:  // 01:81DD
  BLOCK(0x81DD, 20);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0080);
  STA16(ABS, 0x09DD);
  SEP(0x20);
  LDA8(IMM, 0x2B);
  JMP(0x0181E9, 0x8000, kRoutine018000);
}

// ---- Main-object type $69 ------------------------------------------------------------------------

static const RecompRoutine *const kTable81FA[] = {&kRoutine0181FE, &kRoutine018239};
static const RecompRoutine *const kTable823E[] = {&kRoutine018244, &kRoutine01825E, &kRoutine01826F};

// Root: the state routine by +$01, then the on-screen test, which returns to the stub.
uint32_t body_01_81F1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:81F1
  BLOCK(0x81F1, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x0181F3, 0x81FA, kTable81FA);
  // 01:81F6
  BLOCK(0x81F6, 4);
  JML(0x0181F6, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// State 0: position, speeds and lengths from the sub-type's rows; animation set $A9.
uint32_t body_01_81FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:81FE
  BLOCK(0x81FE, 86);
  LDA8(IMM, 0x30);
  STA8(DP, 0x11);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0x9B71);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x9B73);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x9B95);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0x9B97);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0xA9);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0x9BB9);
  STA8(DP, 0x34);
  LDA8(DP, 0x0B);
  JSL_AT(0x01822E, 0x04B967);
  // 01:8232
  BLOCK(0x8232, 14);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x018238);
}

// State 2: the sub-state routine by +$02.
uint32_t body_01_8239_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8239
  BLOCK(0x8239, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01823B, 0x823E, kTable823E);
}

// Wait: +$34 counted down with the animation stepping; at 0 the movement length and move.
uint32_t body_01_8244_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8244
  BLOCK(0x8244, 5);
  LDA8(DP, 0x34);
  BEQ(L_8250);
  // 01:8248
  BLOCK(0x8248, 13);
  DEC_A8();
  STA8(DP, 0x34);
  JSL_AT(0x01824B, 0x04B94A);
  // 01:824F
  BLOCK(0x824F, 6);
  RTS(0x01824F);
L_8250:  // 01:8250
  BLOCK(0x8250, 25);
  LDA8(DP, 0x0B);
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0x9BBA);
  STA8(DP, 0x34);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x01825D);
}

// Move: one motion step and one animation step; after +$34 frames, finish.
uint32_t body_01_825E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:825E
  BLOCK(0x825E, 8);
  JSL_AT(0x01825E, 0x02D78E);
  // 01:8262
  BLOCK(0x8262, 8);
  JSL_AT(0x018262, 0x04B94A);
  // 01:8266
  BLOCK(0x8266, 7);
  DEC8(DP, 0x34);
  BNE(L_826E);
  // 01:826A
  BLOCK(0x826A, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_826E:  // 01:826E
  BLOCK(0x826E, 6);
  RTS(0x01826E);
}

// Finish: speeds cleared, the record deleted.
uint32_t body_01_826F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:826F
  BLOCK(0x826F, 22);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  JSL_AT(0x018277, 0x02D928);
  // 01:827B
  BLOCK(0x827B, 6);
  RTS(0x01827B);
}

// ---- Object list 0AE8 ------------------------------------------------------------------------------

// The record follows the player: position, on-screen byte, attributes and two animation
// bytes; state 0 sets its animation set up first; a negative state only hides it.
uint32_t body_01_836B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:836B
  BLOCK(0x836B, 5);
  LDX8(DP, 0x01);
  BPL(L_8372);
  // 01:836F
  BLOCK(0x836F, 9);
  STZ8(DP, 0x0E);
  RTL(0x018371);
L_8372:  // 01:8372
  BLOCK(0x8372, 2);
  BNE(L_837F);
  // 01:8374
  BLOCK(0x8374, 19);
  INC8(DP, 0x01);
  STZ8(DP, 0x18);
  CLC();
  LDA8(DP, 0x0B);
  ADC8(DP, 0x10);
  STA8(DP, 0x16);
L_837F:  // 01:837F
  BLOCK(0x837F, 55);
  LDA8(ABS, 0x09E6);
  STA8(DP, 0x0E);
  LDA8(ABS, 0x09EF);
  STA8(DP, 0x17);
  LDA8(ABS, 0x09E9);
  STA8(DP, 0x11);
  LDA8(ABS, 0x09F1);
  STA8(DP, 0x19);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  RTL(0x01839F);
}

// ---- Object list 0B48 type 0 ------------------------------------------------------------------

static const RecompRoutine *const kTable83AC[] = {&kRoutine0183B2, &kRoutine0183D8, &kRoutine01841E};
static const RecompRoutine *const kTable83EB[] = {&kRoutine0183F1, &kRoutine0183FE, &kRoutine018411};
static const RecompRoutine *const kTable8427[] = {&kRoutine01842D, &kRoutine01847D, &kRoutine01841E};

// The code at $8422: the free form's state routine by +$01.
static uint32_t tail_01_8422(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8422
  BLOCK(0x8422, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x018424, 0x8427, kTable8427);
}

// Root: the player-relative form (sub-type bit 7 clear) or the free form, by state.
uint32_t body_01_83A0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:83A0
  BLOCK(0x83A0, 5);
  LDA8(DP, 0x0B);
  BPL(L_83A7);
  // 01:83A4
  BLOCK(0x83A4, 3);
  return tail_01_8422(cpu, rf_);  // JMP $8422
L_83A7:                           // 01:83A7
  BLOCK(0x83A7, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x0183A9, 0x83AC, kTable83AC);
}

// Player-relative form, set-up: shown under both runners, attributes, placement, 52 frames
// of sequence 0 of set $83.
uint32_t body_01_83B2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:83B2
  BLOCK(0x83B2, 47);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xB7C6);
  ORA8(IMM, 0x36);
  STA8(DP, 0x11);
  JSR(0x0183C7, 0x848D, kRoutine01848D);
  // 01:83CA
  BLOCK(0x83CA, 16);
  LDA8(IMM, 0x34);
  STA8(DP, 0x10);
  LDA8(IMM, 0x83);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JML(0x0183D4, 0x04B967, recomp_routine_at(cpu, 0x04B967));
}

// Player-relative form, active: the sub-state step, the placement, and the wide on-screen
// test on frames with bit 0 of $09CC set.
uint32_t body_01_83D8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:83D8
  BLOCK(0x83D8, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x0183DA, 0x83EB, kTable83EB);
  // 01:83DD
  BLOCK(0x83DD, 6);
  JSR(0x0183DD, 0x848D, kRoutine01848D);
  // 01:83E0
  BLOCK(0x83E0, 8);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCS(L_83E7);
  // 01:83E6
  BLOCK(0x83E6, 6);
  RTL(0x0183E6);
L_83E7:  // 01:83E7
  BLOCK(0x83E7, 4);
  JML(0x0183E7, 0x02D611, recomp_routine_at(cpu, 0x02D611));
}

// Sub-state 0: 52 frames counted; the animation steps.
uint32_t body_01_83F1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:83F1
  BLOCK(0x83F1, 7);
  DEC8(DP, 0x10);
  BNE(L_83F9);
  // 01:83F5
  BLOCK(0x83F5, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_83F9:  // 01:83F9
  BLOCK(0x83F9, 8);
  JSL_AT(0x0183F9, 0x04B94A);
  // 01:83FD
  BLOCK(0x83FD, 6);
  RTS(0x0183FD);
}

// Sub-state 2: at the end of sequence 0, sequence 1; the animation steps.
uint32_t body_01_83FE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:83FE
  BLOCK(0x83FE, 5);
  LDA8(DP, 0x0F);
  BPL(L_840C);
  // 01:8402
  BLOCK(0x8402, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x018408, 0x04B967);
L_840C:  // 01:840C
  BLOCK(0x840C, 8);
  JSL_AT(0x01840C, 0x04B94A);
  // 01:8410
  BLOCK(0x8410, 6);
  RTS(0x018410);
}

// Sub-state 4: at the end of sequence 1, state 4; the animation steps.
uint32_t body_01_8411_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8411
  BLOCK(0x8411, 5);
  LDA8(DP, 0x0F);
  BPL(L_8419);
  // 01:8415
  BLOCK(0x8415, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_8419:  // 01:8419
  BLOCK(0x8419, 8);
  JSL_AT(0x018419, 0x04B94A);
  // 01:841D
  BLOCK(0x841D, 6);
  RTS(0x01841D);
}

// State 4 of both forms: the record deleted.
uint32_t body_01_841E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:841E
  BLOCK(0x841E, 4);
  JML(0x01841E, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// Free form, set-up: a random point of the 256 x 256 square at the camera, the speed of
// its row, sequence (sub-type & $7F) + 2; then the on-screen test.
uint32_t body_01_842D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:842D
  BLOCK(0x842D, 54);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x12);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x36);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xB7D2);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x1E);
  JSL_AT(0x01844E, 0x04BE35);
  // 01:8452
  BLOCK(0x8452, 23);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(ABS, 0x1E5D);
  STA16(DP, 0x05);
  JSL_AT(0x01845B, 0x04BE35);
  // 01:845F
  BLOCK(0x845F, 15);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(ABS, 0x1E60);
  STA16(DP, 0x08);
  // 01:8468
  BLOCK(0x8468, 25);
  SEP(0x20);
  LDA8(IMM, 0x83);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x7F);
  CLC();
  ADC8(IMM, 0x02);
  JSL_AT(0x018475, 0x04B967);
  // 01:8479
  BLOCK(0x8479, 4);
  JML(0x018479, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Free form, active: state 4 once outside the window; a motion step; the on-screen test.
uint32_t body_01_847D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:847D
  BLOCK(0x847D, 5);
  LDA8(DP, 0x0E);
  BNE(L_8485);
  // 01:8481
  BLOCK(0x8481, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_8485:  // 01:8485
  BLOCK(0x8485, 8);
  JSL_AT(0x018485, 0x02D736);
  // 01:8489
  BLOCK(0x8489, 4);
  JML(0x018489, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// The record at the player's position plus the signed offsets of its row.
uint32_t body_01_848D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:848D
  BLOCK(0x848D, 24);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xB7CA);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_84A4);
  // 01:84A1
  BLOCK(0x84A1, 3);
  ORA16(IMM, 0xFF00);
L_84A4:  // 01:84A4
  BLOCK(0x84A4, 22);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xB7CB);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_84B8);
  // 01:84B5
  BLOCK(0x84B5, 3);
  ORA16(IMM, 0xFF00);
L_84B8:  // 01:84B8
  BLOCK(0x84B8, 19);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x0184C0);
}

// ---- Object list 0B48 type 1 -------------------------------------------------------------------

// Bound to the player: its position and facing every frame, the animation set and attribute
// bits by the level byte from $0A2F; released (and bit 0 of $0A7D cleared) by the player's
// hit points, $0A0B = $12 or $0A30.
uint32_t body_01_84C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:84C1
  BLOCK(0x84C1, 5);
  LDA8(DP, 0x01);
  BNE(L_84E0);
  // 01:84C5
  BLOCK(0x84C5, 41);
  INC8(DP, 0x01);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(ABS, 0x0A0B);
  STA8(DP, 0x33);
  LDA8(IMM, 0x6F);
  STA8(DP, 0x16);
  STZ8(DP, 0x11);
  STZ8(DP, 0x10);
  LDA8(IMM, 0x00);
  JSL_AT(0x0184DC, 0x04B967);
L_84E0:  // 01:84E0
  BLOCK(0x84E0, 15);
  LDA8(ABS, 0x0A2F);
  STA8(DP, 0x1E);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_856F);
  // 01:84EC
  BLOCK(0x84EC, 8);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x12);
  BEQ(L_856F);
  // 01:84F3
  BLOCK(0x84F3, 5);
  CMP8(DP, 0x1F);
  BEQ(L_8507);
  // 01:84F7
  BLOCK(0x84F7, 5);
  ORA8(DP, 0x00);
  BEQ(L_8507);
  // 01:84FB
  BLOCK(0x84FB, 7);
  LDA8(DP, 0x1E);
  CMP8(IMM, 0x8C);
  BCC(L_8509);
  // 01:8501
  BLOCK(0x8501, 8);
  LDA8(IMM, 0x8C);
  STA8(DP, 0x1E);
  BRA(L_8509);
L_8507:  // 01:8507
  BLOCK(0x8507, 5);
  DEC8(DP, 0x1E);
L_8509:  // 01:8509
  BLOCK(0x8509, 8);
  LDA8(ABS, 0x0A30);
  CMP8(IMM, 0x0C);
  BEQ(L_856F);
  // 01:8510
  BLOCK(0x8510, 4);
  CMP8(IMM, 0x04);
  BCC(L_856F);
  // 01:8514
  BLOCK(0x8514, 7);
  LDA8(DP, 0x1E);
  CMP8(IMM, 0x50);
  BNE(L_8524);
  // 01:851A
  BLOCK(0x851A, 13);
  LDA8(IMM, 0x70);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x10);
  BRA(L_854B);
L_8524:  // 01:8524
  BLOCK(0x8524, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_8530);
  // 01:8529
  BLOCK(0x8529, 8);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x02);
  BEQ(L_854B);
L_8530:  // 01:8530
  BLOCK(0x8530, 7);
  LDA8(DP, 0x1E);
  CMP8(IMM, 0x8C);
  BNE(L_8540);
  // 01:8536
  BLOCK(0x8536, 13);
  LDA8(IMM, 0x71);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x10);
  BRA(L_854B);
L_8540:  // 01:8540
  BLOCK(0x8540, 4);
  CMP8(IMM, 0xC8);
  BNE(L_854B);
  // 01:8544
  BLOCK(0x8544, 6);
  LDA8(ABS, 0x0A8F);
  BEQ(L_854B);
  // 01:8549
  BLOCK(0x8549, 3);
  STZ8(DP, 0x10);
L_854B:  // 01:854B
  BLOCK(0x854B, 51);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(ABS, 0x0A0B);
  STA8(DP, 0x1F);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(DP, 0x10);
  STA8(DP, 0x11);
  JSL_AT(0x018567, 0x04B94A);
  // 01:856B
  BLOCK(0x856B, 4);
  JML(0x01856B, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_856F:  // 01:856F
  BLOCK(0x856F, 12);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x0A7D);
  JML(0x018574, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Small-object type $0F ---------------------------------------------------------------------

// Follows a path in bank $7F at the offset the linked record's +$3D gives; at the $FFFF
// entry the record is deleted and $0A82 counted down.
uint32_t body_01_8578_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8578
  BLOCK(0x8578, 5);
  LDA8(DP, 0x01);
  BNE(L_85B7);
  // 01:857C
  BLOCK(0x857C, 35);
  LDA8(IMM, 0x88);
  STA8(DP, 0x00);
  INC8(DP, 0x01);
  INC8(ABS, 0x0A82);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0xF0);
  BNE(L_85A4);
  // 01:8593
  BLOCK(0x8593, 23);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  CLC();
  ADC8(IMM, 0x04);
  JSL_AT(0x01859E, 0x04B967);
  // 01:85A2
  BLOCK(0x85A2, 3);
  BRA(L_85B7);
L_85A4:  // 01:85A4
  BLOCK(0x85A4, 22);
  LDA8(IMM, 0x3A);
  STA8(DP, 0x16);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(IMM, 0x03);
  JSL_AT(0x0185AF, 0x04B967);
  // 01:85B3
  BLOCK(0x85B3, 7);
  LDA8(IMM, 0xF0);
  TRB8(DP, 0x0B);
L_85B7:  // 01:85B7
  BLOCK(0x85B7, 72);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x003D);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(ABSY, 0xB7DA);
  AND16(IMM, 0x007F);
  TAY16();
  PEA(0x067F);
  PLB();
  LDA16(DPINDY, 0x1A);
  CMP16(IMM, 0xFFFF);
  BEQ(L_85EE);
  // 01:85DB
  BLOCK(0x85DB, 46);
  STA16(DP, 0x05);
  INY16();
  INY16();
  LDA16(DPINDY, 0x1A);
  STA16(DP, 0x08);
  PLB();
  SEP(0x30);
  JSL_AT(0x0185E6, 0x04B94A);
  // 01:85EA
  BLOCK(0x85EA, 4);
  JML(0x0185EA, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_85EE:  // 01:85EE
  BLOCK(0x85EE, 17);
  PLB();
  SEP(0x20);
  DEC8(ABS, 0x0A82);
  JML(0x0185F4, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Data-bank write scripts ----------------------------------------------------------------

// Far entry of the write script runner.
uint32_t body_01_827C_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:827C
  BLOCK(0x827C, 6);
  JSR(0x01827C, 0x8280, kRoutine018280);
  // 01:827F
  BLOCK(0x827F, 6);
  RTL(0x01827F);
}

// Script Y of the directory at $A842: groups of runs of bytes stored at data-bank
// addresses. D and P kept.
uint32_t body_01_8280_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8280
  BLOCK(0x8280, 15);
  PHD();
  PHP();
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x30);
  // 01:8288
  BLOCK(0x8288, 16);
  LDA8(ABSY, 0xA842);
  STA8(DP, 0x10);
  LDA8(ABSY, 0xA843);
  STA8(DP, 0x11);
  LDY8(IMM, 0x00);
L_8294:  // 01:8294
  BLOCK(0x8294, 7);
  LDA8(DPINDY, 0x10);
  BEQ(L_82C2);
  // 01:8298
  BLOCK(0x8298, 15);
  INY8();
  STA8(DP, 0x00);
  LDA8(DPINDY, 0x10);
  INY8();
  STA8(DP, 0x02);
L_82A0:  // 01:82A0
  BLOCK(0x82A0, 23);
  LDA8(DPINDY, 0x10);
  INY8();
  STA8(DP, 0x14);
  LDA8(DPINDY, 0x10);
  INY8();
  STA8(DP, 0x15);
  LDX8(DP, 0x02);
L_82AC:  // 01:82AC
  BLOCK(0x82AC, 16);
  LDA8(DPINDY, 0x10);
  INY8();
  STA8(DPIND, 0x14);
  DEX8();
  BEQ(L_82BC);
  // 01:82B4
  BLOCK(0x82B4, 16);
  REP(0x20);
  INC16(DP, 0x14);
  SEP(0x20);
  BRA(L_82AC);
L_82BC:  // 01:82BC
  BLOCK(0x82BC, 7);
  DEC8(DP, 0x00);
  BNE(L_82A0);
  // 01:82C0
  BLOCK(0x82C0, 3);
  BRA(L_8294);
L_82C2:  // 01:82C2
  BLOCK(0x82C2, 15);
  PLP();
  PLD();
  RTS(0x0182C4);
}

// ---- Object list 0B48 types 2 and 3 ------------------------------------------------------------

// Attached to the parent record at the link word: display bytes from the parent at the
// start, the parent's position every frame; deleted with the parent (freed, state $0A or
// off screen). Sub-type 4 switches once to stream 7 when the parent's +$37 is below 60.
uint32_t body_01_85FC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:85FC
  BLOCK(0x85FC, 8);
  REP(0x10);
  LDA8(DP, 0x01);
  BNE(L_8627);
  // 01:8602
  BLOCK(0x8602, 61);
  INC8(DP, 0x01);
  STZ8(DP, 0x02);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0018);
  STA8(DP, 0x18);
  LDA8(ABSX, 0x0016);
  STA8(DP, 0x16);
  STZ8(DP, 0x12);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(ABSX, 0x0011);
  STA8(DP, 0x11);
  LDA8(DP, 0x0B);
  LSR_A8();
  CLC();
  ADC8(IMM, 0x02);
  JSL_AT(0x018623, 0x04B967);
L_8627:  // 01:8627
  BLOCK(0x8627, 11);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0000);
  BEQ(L_866B);
  // 01:862E
  BLOCK(0x862E, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x0A);
  BEQ(L_866B);
  // 01:8635
  BLOCK(0x8635, 7);
  LDA8(ABSX, 0x000E);
  BEQ(L_866B);
  // 01:863A
  BLOCK(0x863A, 33);
  REP(0x20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x04);
  BNE(L_8663);
  // 01:864E
  BLOCK(0x864E, 5);
  LDA8(DP, 0x02);
  BNE(L_8663);
  // 01:8652
  BLOCK(0x8652, 9);
  LDA8(ABSX, 0x0037);
  CMP8(IMM, 0x3C);
  BCS(L_8663);
  // 01:8659
  BLOCK(0x8659, 15);
  INC8(DP, 0x02);
  LDA8(IMM, 0x07);
  JSL_AT(0x01865D, 0x04B967);
  // 01:8661
  BLOCK(0x8661, 3);
  BRA(L_8667);
L_8663:  // 01:8663
  BLOCK(0x8663, 8);
  JSL_AT(0x018663, 0x04B94A);
L_8667:  // 01:8667
  BLOCK(0x8667, 4);
  JML(0x018667, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_866B:  // 01:866B
  BLOCK(0x866B, 4);
  JML(0x01866B, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Object list 0B48 type 4 --------------------------------------------------------------

static const RecompRoutine *const kTable86CA[] = {&kRoutine0186D0, &kRoutine0186F8, &kRoutine018717};

// Root: set-up, the end conditions (appearance, sub-state, hit points), then the mode by +$02.
uint32_t body_01_8671_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8671
  BLOCK(0x8671, 5);
  LDA8(DP, 0x01);
  BNE(L_86A9);
  // 01:8675
  BLOCK(0x8675, 60);
  INC8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x38);
  STA8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x03);
  STA8(DP, 0x1C);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(IMM, 0x012C);
  STA16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x65);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JSL_AT(0x01869B, 0x04B967);
  // 01:869F
  BLOCK(0x869F, 16);
  LDA8(DP, 0x0F);
  STA8(DP, 0x10);
  LDY8(IMM, 0x26);
  JSL_AT(0x0186A5, 0x00872F);
L_86A9:  // 01:86A9
  BLOCK(0x86A9, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_8721);
  // 01:86AE
  BLOCK(0x86AE, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BEQ(L_8721);
  // 01:86B5
  BLOCK(0x86B5, 4);
  CMP8(IMM, 0x76);
  BEQ(L_8721);
  // 01:86B9
  BLOCK(0x86B9, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_8721);
  // 01:86C0
  BLOCK(0x86C0, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x0186C2, 0x86CA, kTable86CA);
L_8721:  // 01:8721
  BLOCK(0x8721, 12);
  LDA8(IMM, 0xF0);
  TRB8(ABS, 0x1FFF);
  JML(0x018726, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// Opening: at the end of the opening stream, the mode that bits 4-5 of $1FFF choose.
uint32_t body_01_86D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:86D0
  BLOCK(0x86D0, 5);
  LDA8(DP, 0x0F);
  BPL(L_86F1);
  // 01:86D4
  BLOCK(0x86D4, 8);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0x30);
  BNE(L_86E7);
  // 01:86DB
  BLOCK(0x86DB, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  JSL_AT(0x0186E1, 0x04B967);
  // 01:86E5
  BLOCK(0x86E5, 3);
  BRA(L_86F1);
L_86E7:  // 01:86E7
  BLOCK(0x86E7, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  JSL_AT(0x0186ED, 0x04B967);
L_86F1:  // 01:86F1
  BLOCK(0x86F1, 6);
  JSR(0x0186F1, 0x872C, kRoutine01872C);
  // 01:86F4
  BLOCK(0x86F4, 4);
  JML(0x0186F4, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// First mode: the life counter and bit 7 of $1FFF keep it; the on-screen test every third frame.
uint32_t body_01_86F8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:86F8
  BLOCK(0x86F8, 16);
  REP(0x20);
  DEC16(DP, 0x1A);
  SEP(0x20);
  BEQ(L_8721);
  // 01:8700
  BLOCK(0x8700, 6);
  LDA8(ABS, 0x1FFF);
  BMI(L_8707);
  // 01:8705
  BLOCK(0x8705, 3);
  BRA(L_8721);
L_8707:  // 01:8707
  BLOCK(0x8707, 6);
  JSR(0x018707, 0x872C, kRoutine01872C);
  // 01:870A
  BLOCK(0x870A, 7);
  DEC8(DP, 0x1C);
  BEQ(L_870F);
  // 01:870E
  BLOCK(0x870E, 6);
  RTL(0x01870E);
L_870F:  // 01:870F
  BLOCK(0x870F, 9);
  LDA8(IMM, 0x03);
  STA8(DP, 0x1C);
  JML(0x018713, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_8721:  // 01:8721
  BLOCK(0x8721, 12);
  LDA8(IMM, 0xF0);
  TRB8(ABS, 0x1FFF);
  JML(0x018726, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// Second mode: as the first without the $1FFF test (it runs on in the first mode's code at $8707).
uint32_t body_01_8717_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8717
  BLOCK(0x8717, 16);
  REP(0x20);
  DEC16(DP, 0x1A);
  SEP(0x20);
  BEQ(L_8721);
  // 01:871F
  BLOCK(0x871F, 3);
  BRA(L_8707);
L_8707:  // 01:8707
  BLOCK(0x8707, 6);
  JSR(0x018707, 0x872C, kRoutine01872C);
  // 01:870A
  BLOCK(0x870A, 7);
  DEC8(DP, 0x1C);
  BEQ(L_870F);
  // 01:870E
  BLOCK(0x870E, 6);
  RTL(0x01870E);
L_870F:  // 01:870F
  BLOCK(0x870F, 9);
  LDA8(IMM, 0x03);
  STA8(DP, 0x1C);
  JML(0x018713, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_8721:  // 01:8721
  BLOCK(0x8721, 12);
  LDA8(IMM, 0xF0);
  TRB8(ABS, 0x1FFF);
  JML(0x018726, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// Follows the player, steps the animation, and queues the graphics of a new frame.
uint32_t body_01_872C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:872C
  BLOCK(0x872C, 29);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  JSL_AT(0x018738, 0x04B94A);
  // 01:873C
  BLOCK(0x873C, 8);
  SEP(0x20);
  LDA8(DP, 0x17);
  BPL(L_8755);
  // 01:8742
  BLOCK(0x8742, 11);
  LDA8(DP, 0x0F);
  CMP8(DP, 0x10);
  STA8(DP, 0x10);
  BEQ(L_8755);
  // 01:874A
  BLOCK(0x874A, 18);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(IMM, 0x13);
  ASL_A8();
  TAY8();
  JSL_AT(0x018751, 0x00872F);
L_8755:  // 01:8755
  BLOCK(0x8755, 6);
  RTS(0x018755);
}

// ---- Small-object type $32 -------------------------------------------------------------------

// Follows a path of 5-byte points in bank $7F (position and class) at the offset the linked record's
// +$3D gives; deleted at the path's end ($0A82 counted down) or whenever bit 6 of $1F5F is set.
uint32_t body_01_8756_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8756
  BLOCK(0x8756, 6);
  BIT8(ABS, 0x1F5F);
  BVC(L_875F);
  // 01:875B
  BLOCK(0x875B, 4);
  JML(0x01875B, 0x02D928, recomp_routine_at(cpu, 0x02D928));
L_875F:  // 01:875F
  BLOCK(0x875F, 5);
  LDA8(DP, 0x01);
  BNE(L_8776);
  // 01:8763
  BLOCK(0x8763, 28);
  LDA8(IMM, 0x88);
  STA8(DP, 0x00);
  INC8(ABS, 0x0A82);
  INC8(DP, 0x01);
  LDA8(IMM, 0x3A);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x018772, 0x04B967);
L_8776:  // 01:8776
  BLOCK(0x8776, 63);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x003D);
  CLC();
  ADC16(ABSY, 0xB7DE);
  AND16(IMM, 0x00FF);
  TAY16();
  PEA(0x067F);
  PLB();
  LDA16(DPINDY, 0x1A);
  CMP16(IMM, 0xFFFF);
  BEQ(L_87AE);
  // 01:8797
  BLOCK(0x8797, 43);
  STA16(DP, 0x05);
  INY16();
  INY16();
  LDA16(DPINDY, 0x1A);
  STA16(DP, 0x08);
  INY16();
  INY16();
  SEP(0x20);
  LDA8(DPINDY, 0x1A);
  STA8(DP, 0x12);
  PLB();
  SEP(0x10);
  JML(0x0187AA, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_87AE:  // 01:87AE
  BLOCK(0x87AE, 17);
  PLB();
  SEP(0x20);
  DEC8(ABS, 0x0A82);
  JML(0x0187B4, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Small-object type $34 -------------------------------------------------------------------

// Starts beside its linked record (16 pixels out, mirrored by its flip, the sub-type's vertical
// offset, the speed its +$10 selects), moves with a horizontal acceleration and animates; deleted
// when it is back at the linked record's X or its frame byte has bit 7 set.
uint32_t body_01_87B8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:87B8
  BLOCK(0x87B8, 5);
  LDA8(DP, 0x01);
  BNE(L_8821);
  // 01:87BC
  BLOCK(0x87BC, 33);
  LDA8(IMM, 0x88);
  STA8(DP, 0x00);
  INC8(DP, 0x01);
  INC8(ABS, 0x0A82);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x9E);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x0187CF, 0x04B967);
  // 01:87D3
  BLOCK(0x87D3, 10);
  LDA8(IMM, 0xD8);
  JSL_AT(0x0187D5, 0x018CA4);
  // 01:87D9
  BLOCK(0x87D9, 14);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  JSL_AT(0x0187DD, 0x04BE35);
  // 01:87E1
  BLOCK(0x87E1, 29);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  REP(0x30);
  LDA16(DP, 0x10);
  AND16(IMM, 0x00FF);
  TAX16();
  LDA16(ABSX, 0xB7F7);
  JSL_AT(0x0187F2, 0x018CA4);
  // 01:87F6
  BLOCK(0x87F6, 16);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0010);
  JSL_AT(0x0187FD, 0x018CA4);
  // 01:8801
  BLOCK(0x8801, 10);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x000F);
  TAX16();
  LDA16(ABSX, 0xB7E7);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_881A);
  // 01:8817
  BLOCK(0x8817, 3);
  ORA16(IMM, 0xFF00);
L_881A:  // 01:881A
  BLOCK(0x881A, 16);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  SEP(0x30);
L_8821:  // 01:8821
  BLOCK(0x8821, 5);
  LDA8(DP, 0x0F);
  BMI(L_884A);
  // 01:8825
  BLOCK(0x8825, 22);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  BIT16(DP, 0x10);
  BVS(L_8837);
  // 01:8830
  BLOCK(0x8830, 7);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_884A);
  // 01:8835
  BLOCK(0x8835, 3);
  BRA(L_883C);
L_8837:  // 01:8837
  BLOCK(0x8837, 7);
  SEC();
  SBC16(DP, 0x05);
  BMI(L_884A);
L_883C:  // 01:883C
  BLOCK(0x883C, 11);
  SEP(0x30);
  JSL_AT(0x01883E, 0x02D7C2);
  // 01:8842
  BLOCK(0x8842, 8);
  JSL_AT(0x018842, 0x04B94A);
  // 01:8846
  BLOCK(0x8846, 4);
  JML(0x018846, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_884A:  // 01:884A
  BLOCK(0x884A, 13);
  SEP(0x20);
  DEC8(ABS, 0x0A82);
  JML(0x01884F, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}
