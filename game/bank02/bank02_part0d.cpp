// Translated routines of $02:E800-$02:EFFF: the eight-part set-up with its creation loops,
// the sub-state steps, random move choice and hover, the closing hand-over and drop-in
// handler tree, the move-and-impact step, the countdown with its terrain block rewrite
// and the linked-record steps. Interpreted bank-02 code enters them through the dispatch
// table.
#include "game/bank02_part0d.h"

#include "game/bank02_part0c.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;

static const RecompRoutine *const kTableEACF[] = {&kRoutine02EADB, &kRoutine02EAF5, &kRoutine02EB08,
                                                  &kRoutine02EB26, &kRoutine02EB85, &kRoutine02EBB4};

// ---- Eight-part set-up ------------------------------------------------------------------------------

// Sub-state 2: the parameter row with fixed attributes, class and place, the request tied
// to $1B00, parts 1, 0 and 2-7, state 2 and animation 2.
uint32_t body_02_E81B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E81B
  BLOCK(0xE81B, 8);
  JSL(0x02E81B, 0x02E15C, kRoutine02E15C);
  // 02:E81F
  BLOCK(0xE81F, 83);
  LDA8(DP, 0x28);
  STA8(ABS, 0x1F57);
  LDA8(IMM, 0x29);
  STA8(DP, 0x11);
  STA8(DP, 0x38);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  STZ8(DP, 0x18);
  STZ8(DP, 0x39);
  STZ8(DP, 0x27);
  STZ8(DP, 0x37);
  STZ8(ABS, 0x1F56);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x1B00);
  STA16(DP, 0x05);
  STA16(DP, 0x3C);
  LDA16(IMM, 0x01D8);
  STA16(DP, 0x08);
  LDA16(IMM, 0xCE05);
  STA16(DP, 0x20);
  LDA16(IMM, 0x1B00);
  JSL_AT(0x02E853, 0x04D24B);
  // 02:E857
  BLOCK(0xE857, 14);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(DP, 0x39);
  JSR(0x02E85D, 0xEF5C, kRoutine02EF5C);
  // 02:E860
  BLOCK(0xE860, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  JSR(0x02E864, 0xEF75, kRoutine02EF75);
  // 02:E867
  BLOCK(0xE867, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x3B);
  LDA8(IMM, 0x02);
  JSL_AT(0x02E871, 0x04B967);
  // 02:E875
  BLOCK(0xE875, 6);
  RTL(0x02E875);
}

// ---- Sub-state steps ------------------------------------------------------------------------------------

// Player X at $1AFE or beyond (sign of the difference) with the flag $7F:CDA0 set: the
// record's address in $1F1F, sub-state 2 and the camera bytes.
uint32_t body_02_E923_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E923
  BLOCK(0xE923, 13);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x1AFE);
  BMI(L_E94A);
  // 02:E92D
  BLOCK(0xE92D, 11);
  LDA16(LONG, 0x7FCDA0);
  AND16(IMM, 0x00FF);
  BEQ(L_E94A);
  // 02:E936
  BLOCK(0xE936, 29);
  TDC();
  STA16(ABS, 0x1F1F);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x80);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x02E946, 0x04D5A2);
L_E94A:  // 02:E94A
  BLOCK(0xE94A, 6);
  RTS(0x02E94A);
}

// Rises a pixel a call (request $48 every 32 frames) until Y is below $013C; then +$39 = 2,
// sub-state 4 and animation 3.
uint32_t body_02_E94B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E94B
  BLOCK(0xE94B, 13);
  REP(0x20);
  LDA16(ABS, 0x09CC);
  AND16(IMM, 0x001F);
  BNE(L_E95C);
  // 02:E955
  BLOCK(0xE955, 11);
  LDA16(IMM, 0x0048);
  JSL_AT(0x02E958, 0x01802B);
L_E95C:  // 02:E95C
  BLOCK(0xE95C, 9);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x013C);
  BMI(L_E969);
  // 02:E963
  BLOCK(0xE963, 21);
  DEC16(DP, 0x08);
  INC16(ABS, 0x1EA4);
  RTS(0x02E968);
L_E969:  // 02:E969
  BLOCK(0xE969, 23);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x03);
  JSL_AT(0x02E975, 0x04B967);
  // 02:E979
  BLOCK(0xE979, 6);
  RTS(0x02E979);
}

// Every second call: hit points up to $20 with request $15; at $20 the sound $1A,
// animations 0 and 4, sub-state 6, damage column from $1F57 and the request of $04:D169.
uint32_t body_02_E97A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E97A
  BLOCK(0xE97A, 7);
  DEC8(DP, 0x39);
  BNE(L_E991);
  // 02:E97E
  BLOCK(0xE97E, 12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(DP, 0x27);
  CMP8(IMM, 0x20);
  BEQ(L_E992);
  // 02:E988
  BLOCK(0xE988, 15);
  INC_A8();
  STA8(DP, 0x27);
  LDA8(IMM, 0x15);
  JSL_AT(0x02E98D, 0x01802B);
L_E991:  // 02:E991
  BLOCK(0xE991, 6);
  RTS(0x02E991);
L_E992:  // 02:E992
  BLOCK(0xE992, 10);
  LDA8(IMM, 0x1A);
  JSL_AT(0x02E994, 0x0084BC);
  // 02:E998
  BLOCK(0xE998, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x02E99A, 0x04B967);
  // 02:E99E
  BLOCK(0xE99E, 20);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(ABS, 0x1F57);
  STA8(DP, 0x28);
  JSL_AT(0x02E9A7, 0x04D169);
  // 02:E9AB
  BLOCK(0xE9AB, 10);
  LDA8(IMM, 0x04);
  JSL_AT(0x02E9AD, 0x04B967);
  // 02:E9B1
  BLOCK(0xE9B1, 6);
  RTS(0x02E9B1);
}

// ---- Random move choice and hover -------------------------------------------------------------------------

// Next move at random: hover ($0C, at most two in a row), rise (8) or a move aimed at
// the player ($0A).
uint32_t body_02_E9B2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:E9B2
  BLOCK(0xE9B2, 8);
  JSL_AT(0x02E9B2, 0x04BE35);
  // 02:E9B6
  BLOCK(0xE9B6, 4);
  AND8(IMM, 0x01);
  BNE(L_E9D5);
  // 02:E9BA
  BLOCK(0xE9BA, 8);
  LDA8(ABS, 0x1F56);
  CMP8(IMM, 0x02);
  BEQ(L_E9D5);
  // 02:E9C1
  BLOCK(0xE9C1, 33);
  INC8(ABS, 0x1F56);
  LDA8(IMM, 0x60);
  STA8(DP, 0x39);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0x10);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  RTS(0x02E9D4);
L_E9D5:  // 02:E9D5
  BLOCK(0xE9D5, 12);
  STZ8(ABS, 0x1F56);
  JSL_AT(0x02E9D8, 0x04BE35);
  // 02:E9DC
  BLOCK(0xE9DC, 4);
  AND8(IMM, 0x01);
  BEQ(L_E9FC);
  // 02:E9E0
  BLOCK(0xE9E0, 30);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  JSL_AT(0x02E9EF, 0x04BE35);
  // 02:E9F3
  BLOCK(0xE9F3, 16);
  AND8(IMM, 0x01);
  ORA8(IMM, 0x80);
  STA8(DP, 0x0B);
  STZ8(DP, 0x03);
  RTS(0x02E9FB);
L_E9FC:  // 02:E9FC
  BLOCK(0xE9FC, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
  JSR(0x02EA00, 0xEA50, kRoutine02EA50);
  // 02:EA03
  BLOCK(0xEA03, 81);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x01);
  ASL_A8();
  TAY8();
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABSY, 0xCE19);
  CLC();
  ADC16(LONG, 0x7FCDA2);
  SEC();
  SBC16(LONG, 0x7FCDA4);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x09DD);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x09E0);
  STA16(ABS, 0x0006);
  JSL_AT(0x02EA2F, 0x04D323);
  // 02:EA33
  BLOCK(0xEA33, 32);
  REP(0x20);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xE18E);
  ASL_A16();
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  ASL_A16();
  BPL(L_EA4B);
  // 02:EA47
  BLOCK(0xEA47, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_EA4B:  // 02:EA4B
  BLOCK(0xEA4B, 13);
  STA16(DP, 0x1C);
  SEP(0x20);
  RTS(0x02EA4F);
}

// Side byte: $81 when player X - $1B80 is negative as a word, else $80.
uint32_t body_02_EA50_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EA50
  BLOCK(0xEA50, 16);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x1B80);
  SEP(0x20);
  BMI(L_EA60);
  // 02:EA5C
  BLOCK(0xEA5C, 5);
  LDA8(IMM, 0x00);
  BRA(L_EA62);
L_EA60:  // 02:EA60
  BLOCK(0xEA60, 2);
  LDA8(IMM, 0x01);
L_EA62:  // 02:EA62
  BLOCK(0xEA62, 11);
  ORA8(IMM, 0x80);
  STA8(DP, 0x0B);
  RTS(0x02EA66);
}

// Sub-state 6 once the sub-type is 0.
uint32_t body_02_EA68_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EA68
  BLOCK(0xEA68, 5);
  LDA8(DP, 0x0B);
  BNE(L_EA70);
  // 02:EA6C
  BLOCK(0xEA6C, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_EA70:  // 02:EA70
  BLOCK(0xEA70, 6);
  RTS(0x02EA70);
}

// Hover: the Y speed swings by the acceleration +$1E, flipped at a speed of $0100; $1EA4
// follows +$24 - Y; after +$39 frames, at Y low byte $3B, sub-state 6.
uint32_t body_02_EA71_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EA71
  BLOCK(0xEA71, 9);
  REP(0x20);
  LDA16(DP, 0x1C);
  BPL(L_EA7B);
  // 02:EA77
  BLOCK(0xEA77, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_EA7B:  // 02:EA7B
  BLOCK(0xEA7B, 5);
  CMP16(IMM, 0x0100);
  BCC(L_EA87);
  // 02:EA80
  BLOCK(0xEA80, 11);
  LDA16(DP, 0x1E);
  EOR16(IMM, 0x00E0);
  STA16(DP, 0x1E);
L_EA87:  // 02:EA87
  BLOCK(0xEA87, 12);
  LDA16(DP, 0x1E);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_EA94);
  // 02:EA91
  BLOCK(0xEA91, 3);
  ORA16(IMM, 0xFF00);
L_EA94:  // 02:EA94
  BLOCK(0xEA94, 21);
  CLC();
  ADC16(DP, 0x1C);
  STA16(DP, 0x1C);
  SEP(0x20);
  JSL_AT(0x02EA9B, 0x02D812);
  // 02:EA9F
  BLOCK(0xEA9F, 23);
  LDA8(DP, 0x24);
  SEC();
  SBC8(DP, 0x08);
  CLC();
  ADC8(ABS, 0x1EA4);
  STA8(ABS, 0x1EA4);
  LDA8(DP, 0x39);
  BEQ(L_EAB2);
  // 02:EAAF
  BLOCK(0xEAAF, 5);
  DEC8(DP, 0x39);
L_EAB1:  // 02:EAB1
  BLOCK(0xEAB1, 6);
  RTS(0x02EAB1);
L_EAB2:  // 02:EAB2
  BLOCK(0xEAB2, 7);
  LDA8(DP, 0x08);
  CMP8(IMM, 0x3B);
  BNE(L_EAB1);
  // 02:EAB8
  BLOCK(0xEAB8, 20);
  STA8(DP, 0x08);
  LDA8(IMM, 0x8D);
  STA8(ABS, 0x1EA4);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  RTS(0x02EAC3);
}

uint32_t body_02_EAC4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EAC4
  BLOCK(0xEAC4, 6);
  RTS(0x02EAC4);
}

// ---- Closing hand-over and drop-in ----------------------------------------------------------------------

// Root: $1E6E = $80, then the state routine by +$3B.
uint32_t body_02_EAC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EAC5
  BLOCK(0xEAC5, 15);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1E6E);
  LDX8(DP, 0x3B);
  JMP_TABLE(0x02EACC, 0xEACF, kTableEACF);
}

// State 0: shadows, sub-type and $1F1F/$1F20 cleared; state 2; on-screen test.
uint32_t body_02_EADB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EADB
  BLOCK(0xEADB, 36);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  STZ8(DP, 0x0B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3B);
  STZ8(ABS, 0x1F1F);
  STZ8(ABS, 0x1F20);
  JSL_AT(0x02EAF0, 0x02D636);
  // 02:EAF4
  BLOCK(0xEAF4, 6);
  RTL(0x02EAF4);
}

// State 2: one step of the closing sequence; once it is done, state 4 with +$39 = 250.
uint32_t body_02_EAF5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EAF5
  BLOCK(0xEAF5, 8);
  JSL_AT(0x02EAF5, 0x3FE1C9);
  // 02:EAF9
  BLOCK(0xEAF9, 5);
  LDA8(DP, 0x34);
  BPL(L_EB05);
  // 02:EAFD
  BLOCK(0xEAFD, 10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x3B);
  LDA8(IMM, 0xFA);
  STA8(DP, 0x39);
L_EB05:  // 02:EB05
  BLOCK(0xEB05, 6);
  RTL(0x02EB05);
}

// State 4: after 250 frames the record at $0CC8 becomes type 1 in state 6, $1FD3 = 1,
// and this record is deleted.
uint32_t body_02_EB08_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EB08
  BLOCK(0xEB08, 7);
  DEC8(DP, 0x39);
  BNE(L_EB25);
  // 02:EB0C
  BLOCK(0xEB0C, 32);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1FD3);
  DEC8(ABS, 0x0CC8);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0CD2);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x0CC9);
  STZ8(ABS, 0x0CCA);
  JML_AT(0x02EB21, 0x02D928);
L_EB25:  // 02:EB25
  BLOCK(0xEB25, 6);
  RTL(0x02EB25);
}

// State 6: waits for the linked record's +$34; then placed above the camera at a random
// X, falling at 5 pixels a frame after the variant's delay; state 8 and its animation.
uint32_t body_02_EB26_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EB26
  BLOCK(0xEB26, 17);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0034);
  SEP(0x10);
  BNE(L_EB43);
  // 02:EB31
  BLOCK(0xEB31, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x14);
  BNE(L_EB3E);
  // 02:EB37
  BLOCK(0xEB37, 7);
  LDA8(DP, 0x03);
  CMP8(IMM, 0x02);
  BNE(L_EB3E);
  // 02:EB3D
  BLOCK(0xEB3D, 6);
  RTL(0x02EB3D);
L_EB3E:  // 02:EB3E
  BLOCK(0xEB3E, 8);
  JSL_AT(0x02EB3E, 0x02D636);
  // 02:EB42
  BLOCK(0xEB42, 6);
  RTL(0x02EB42);
L_EB43:  // 02:EB43
  BLOCK(0xEB43, 36);
  REP(0x20);
  LDA16(IMM, 0xFB00);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0030);
  STA16(DP, 0x08);
  JSL_AT(0x02EB55, 0x04BE35);
  // 02:EB59
  BLOCK(0xEB59, 64);
  ASL_A16();
  AND16(IMM, 0x007E);
  CLC();
  ADC16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0040);
  STA16(DP, 0x05);
  SEP(0x20);
  LDA8(IMM, 0x08);
  STA8(DP, 0x3B);
  STZ8(DP, 0x39);
  LDA8(DP, 0x38);
  TSB8(DP, 0x11);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0xCE45);
  STA8(DP, 0x3A);
  LDA8(ABSX, 0xCE46);
  JML_AT(0x02EB81, 0x04B967);
}

// State 8: the delay, then falling; every second frame on-screen test, animation step
// and, past camera Y + $100, state $0A.
uint32_t body_02_EB85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EB85
  BLOCK(0xEB85, 5);
  LDA8(DP, 0x3A);
  BEQ(L_EB8C);
  // 02:EB89
  BLOCK(0xEB89, 11);
  DEC8(DP, 0x3A);
  RTL(0x02EB8B);
L_EB8C:  // 02:EB8C
  BLOCK(0xEB8C, 8);
  JSL_AT(0x02EB8C, 0x02D78E);
  // 02:EB90
  BLOCK(0xEB90, 12);
  DEC8(DP, 0x39);
  LDA8(DP, 0x39);
  AND8(IMM, 0x01);
  BEQ(L_EBB3);
  // 02:EB98
  BLOCK(0xEB98, 8);
  JSL_AT(0x02EB98, 0x02D636);
  // 02:EB9C
  BLOCK(0xEB9C, 8);
  JSL_AT(0x02EB9C, 0x04B94A);
  // 02:EBA0
  BLOCK(0xEBA0, 22);
  REP(0x20);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0100);
  CMP16(DP, 0x08);
  SEP(0x20);
  BCS(L_EBB3);
  // 02:EBAF
  BLOCK(0xEBAF, 10);
  INC8(DP, 0x3B);
  INC8(DP, 0x3B);
L_EBB3:  // 02:EBB3
  BLOCK(0xEBB3, 6);
  RTL(0x02EBB3);
}

// State $0A: deleted.
uint32_t body_02_EBB4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EBB4
  BLOCK(0xEBB4, 4);
  JML_AT(0x02EBB4, 0x02D928);
}

// ---- Move-and-impact step -------------------------------------------------------------------------------

// Moves, then tests the corrected X and Y: outside the region or after an impact (request
// $49, camera bytes, up to four spawns) the step ends; the moved X is kept.
uint32_t body_02_EC68_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EC68
  BLOCK(0xEC68, 16);
  SEP(0x30);
  INC8(DP, 0x39);
  JSL_AT(0x02EC6C, 0x02D78E);
  // 02:EC70
  BLOCK(0xEC70, 38);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(LONG, 0x7FCDA6);
  CLC();
  ADC16(LONG, 0x7FCDA2);
  SEC();
  SBC16(LONG, 0x7FCDA4);
  STA16(DP, 0x05);
  CMP16(IMM, 0x1C00);
  BPL(L_ECB2);
  // 02:EC89
  BLOCK(0xEC89, 9);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x0100);
  BMI(L_ECB2);
  // 02:EC90
  BLOCK(0xEC90, 8);
  CMP16(IMM, 0x0184);
  SEP(0x20);
  BPL(L_EC9F);
  // 02:EC97
  BLOCK(0xEC97, 8);
  JSL_AT(0x02EC97, 0x04C0F7);
  // 02:EC9B
  BLOCK(0xEC9B, 5);
  LDA8(DP, 0x2B);
  BEQ(L_ECC7);
L_EC9F:  // 02:EC9F
  BLOCK(0xEC9F, 10);
  LDA8(IMM, 0x49);
  JSL_AT(0x02ECA1, 0x01802B);
  // 02:ECA5
  BLOCK(0xECA5, 14);
  LDA8(IMM, 0x1E);
  LDX8(IMM, 0x02);
  LDY8(IMM, 0x01);
  JSL_AT(0x02ECAB, 0x04D5A2);
  // 02:ECAF
  BLOCK(0xECAF, 6);
  JSR_AT(0x02ECAF, 0xF02D);
L_ECB2:  // 02:ECB2
  BLOCK(0xECB2, 30);
  SEP(0x20);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3A);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0003);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  SEP(0x10);
L_ECC7:  // 02:ECC7
  BLOCK(0xECC7, 22);
  LDA8(LONG, 0x7FCDA6);
  STA8(DP, 0x05);
  LDA8(LONG, 0x7FCDA7);
  STA8(DP, 0x06);
  RTS(0x02ECD3);
}

// ---- Countdown with terrain block rewrite -------------------------------------------------------------------

// Counts +$3A down; at $3C (Y low byte below $82, contact below) the block rewrite; at 0
// linked step 2, own step 8 and both speeds reversed.
uint32_t body_02_ECD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:ECD4
  BLOCK(0xECD4, 7);
  LDA8(DP, 0x3A);
  CMP8(IMM, 0x3C);
  BNE(L_ECE9);
  // 02:ECDA
  BLOCK(0xECDA, 7);
  LDA8(DP, 0x08);
  CMP8(IMM, 0x82);
  BCS(L_ECE9);
  // 02:ECE0
  BLOCK(0xECE0, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_ECE9);
  // 02:ECE6
  BLOCK(0xECE6, 6);
  JSR(0x02ECE6, 0xEDBC, kRoutine02EDBC);
L_ECE9:  // 02:ECE9
  BLOCK(0xECE9, 7);
  DEC8(DP, 0x3A);
  BNE(L_ED0C);
  // 02:ECED
  BLOCK(0xECED, 48);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0003);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1C);
L_ED0C:  // 02:ED0C
  BLOCK(0xED0C, 9);
  SEP(0x30);
  RTS(0x02ED0E);
}

// ---- Linked-record steps ------------------------------------------------------------------------------------

// Moves; when +$39 runs out, the linked step and sub-type 0 and own step 2.
uint32_t body_02_ED0F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:ED0F
  BLOCK(0xED0F, 8);
  JSL_AT(0x02ED0F, 0x02D78E);
  // 02:ED13
  BLOCK(0xED13, 7);
  DEC8(DP, 0x39);
  BNE(L_ED29);
  // 02:ED17
  BLOCK(0xED17, 27);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x0003);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  SEP(0x10);
L_ED29:  // 02:ED29
  BLOCK(0xED29, 6);
  RTS(0x02ED29);
}

// Moves; own step 6 once the linked step is not 0.
uint32_t body_02_ED70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:ED70
  BLOCK(0xED70, 8);
  JSL_AT(0x02ED70, 0x02D78E);
  // 02:ED74
  BLOCK(0xED74, 14);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0003);
  BEQ(L_ED81);
  // 02:ED7D
  BLOCK(0xED7D, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
L_ED81:  // 02:ED81
  BLOCK(0xED81, 9);
  SEP(0x10);
  RTS(0x02ED83);
}

// With the linked step at 2: own step 8 and both speeds reversed.
uint32_t body_02_ED84_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:ED84
  BLOCK(0xED84, 16);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0003);
  CMP8(IMM, 0x02);
  BNE(L_EDA5);
  // 02:ED8F
  BLOCK(0xED8F, 34);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1C);
L_EDA5:  // 02:EDA5
  BLOCK(0xEDA5, 9);
  SEP(0x30);
  RTS(0x02EDA7);
}

// Moves; own step 2 once the linked step is 0.
uint32_t body_02_EDA8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EDA8
  BLOCK(0xEDA8, 8);
  JSL_AT(0x02EDA8, 0x02D78E);
  // 02:EDAC
  BLOCK(0xEDAC, 14);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0003);
  BNE(L_EDB9);
  // 02:EDB5
  BLOCK(0xEDB5, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
L_EDB9:  // 02:EDB9
  BLOCK(0xEDB9, 9);
  SEP(0x10);
  RTS(0x02EDBB);
}

// ---- Terrain block rewrite -----------------------------------------------------------------------------------

// Ten blocks around the record read into $7F:CDB0, rewritten by the rules, eleven written back.
uint32_t body_02_EDBC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EDBC
  BLOCK(0xEDBC, 16);
  REP(0x20);
  SEP(0x10);
  LDX8(IMM, 0x00);
  STX8(DP, 0x35);
  STX8(DP, 0x36);
  LDY8(IMM, 0x00);
L_EDC8:  // 02:EDC8
  BLOCK(0xEDC8, 26);
  LDA16(ABSY, 0xCE1D);
  STA16(ABS, 0x0000);
  LDA16(ABSY, 0xCE1F);
  STA16(ABS, 0x0002);
  JSR(0x02EDD4, 0xEDEC, kRoutine02EDEC);
  // 02:EDD7
  BLOCK(0xEDD7, 18);
  LDY8(DP, 0x36);
  INY8();
  INY8();
  INY8();
  INY8();
  STY8(DP, 0x36);
  CPY8(IMM, 0x28);
  BMI(L_EDC8);
  // 02:EDE3
  BLOCK(0xEDE3, 6);
  JSR(0x02EDE3, 0xEE1D, kRoutine02EE1D);
  // 02:EDE6
  BLOCK(0xEDE6, 6);
  JSR(0x02EDE6, 0xEF14, kRoutine02EF14);
  // 02:EDE9
  BLOCK(0xEDE9, 9);
  SEP(0x20);
  RTS(0x02EDEB);
}

// The block word at the point (record + corrections + $0000, record Y + $0002) into the
// buffer and its copy at +$35.
uint32_t body_02_EDEC_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EDEC
  BLOCK(0xEDEC, 59);
  REP(0x20);
  LDA16(DP, 0x05);
  CLC();
  ADC16(LONG, 0x7FCDA2);
  SEC();
  SBC16(LONG, 0x7FCDA4);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(ABS, 0x0002);
  JSL_AT(0x02EE0A, 0x04BEF3);
  // 02:EE0E
  BLOCK(0xEE0E, 28);
  LDX8(DP, 0x35);
  STA16(LONGX, 0x7FCDB0);
  STA16(LONGX, 0x7FCDD0);
  INX8();
  INX8();
  STX8(DP, 0x35);
  RTS(0x02EE1C);
}

// Rule pass: $0123/$0124 cleared in B5-B9, then B1 and B3 by their neighbours and B2 by
// the word found in B2.
uint32_t body_02_EE1D_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EE1D
  BLOCK(0xEE1D, 5);
  REP(0x20);
  LDX8(IMM, 0x12);
L_EE21:  // 02:EE21
  BLOCK(0xEE21, 8);
  LDA16(LONGX, 0x7FCDB0);
  BEQ(L_EE38);
  // 02:EE27
  BLOCK(0xEE27, 5);
  CMP16(IMM, 0x0123);
  BEQ(L_EE31);
  // 02:EE2C
  BLOCK(0xEE2C, 5);
  CMP16(IMM, 0x0124);
  BNE(L_EE38);
L_EE31:  // 02:EE31
  BLOCK(0xEE31, 9);
  LDA16(IMM, 0x0000);
  STA16(LONGX, 0x7FCDB0);
L_EE38:  // 02:EE38
  BLOCK(0xEE38, 8);
  DEX8();
  DEX8();
  CPX8(IMM, 0x0A);
  BPL(L_EE21);
  // 02:EE3E
  BLOCK(0xEE3E, 8);
  LDA16(LONG, 0x7FCDB4);
  BEQ(L_EF04);
  // 02:EE44
  BLOCK(0xEE44, 5);
  CMP16(IMM, 0x00F0);
  BEQ(L_EF04);
  // 02:EE49
  BLOCK(0xEE49, 5);
  CMP16(IMM, 0x00F1);
  BEQ(L_EF04);
  // 02:EE4E
  BLOCK(0xEE4E, 5);
  CMP16(IMM, 0x0127);
  BEQ(L_EE60);
  // 02:EE53
  BLOCK(0xEE53, 5);
  CMP16(IMM, 0x0019);
  BEQ(L_EE60);
  // 02:EE58
  BLOCK(0xEE58, 5);
  CMP16(IMM, 0x00B0);
  BEQ(L_EE60);
  // 02:EE5D
  BLOCK(0xEE5D, 3);
  JMP_LOCAL(L_EEB2);
L_EE60:  // 02:EE60
  BLOCK(0xEE60, 8);
  LDA16(LONG, 0x7FCDB2);
  BEQ(L_EE85);
  // 02:EE66
  BLOCK(0xEE66, 5);
  CMP16(IMM, 0x00F0);
  BEQ(L_EE85);
  // 02:EE6B
  BLOCK(0xEE6B, 5);
  CMP16(IMM, 0x00F1);
  BEQ(L_EE85);
  // 02:EE70
  BLOCK(0xEE70, 11);
  LDA16(LONG, 0x7FCDB0);
  CMP16(IMM, 0x00F0);
  BNE(L_EE7E);
  // 02:EE79
  BLOCK(0xEE79, 6);
  LDA16(IMM, 0x004D);
  BRA(L_EE81);
L_EE7E:  // 02:EE7E
  BLOCK(0xEE7E, 3);
  LDA16(IMM, 0x0018);
L_EE81:  // 02:EE81
  BLOCK(0xEE81, 6);
  STA16(LONG, 0x7FCDB2);
L_EE85:  // 02:EE85
  BLOCK(0xEE85, 8);
  LDA16(LONG, 0x7FCDB6);
  BEQ(L_EEAA);
  // 02:EE8B
  BLOCK(0xEE8B, 5);
  CMP16(IMM, 0x00F0);
  BEQ(L_EEAA);
  // 02:EE90
  BLOCK(0xEE90, 5);
  CMP16(IMM, 0x00F1);
  BEQ(L_EEAA);
  // 02:EE95
  BLOCK(0xEE95, 11);
  LDA16(LONG, 0x7FCDB8);
  CMP16(IMM, 0x00F0);
  BNE(L_EEA3);
  // 02:EE9E
  BLOCK(0xEE9E, 6);
  LDA16(IMM, 0x004D);
  BRA(L_EEA6);
L_EEA3:  // 02:EEA3
  BLOCK(0xEEA3, 3);
  LDA16(IMM, 0x00AF);
L_EEA6:  // 02:EEA6
  BLOCK(0xEEA6, 6);
  STA16(LONG, 0x7FCDB6);
L_EEAA:  // 02:EEAA
  BLOCK(0xEEAA, 15);
  LDA16(IMM, 0x00F0);
  STA16(LONG, 0x7FCDB4);
  RTS(0x02EEB1);
L_EEB2:  // 02:EEB2
  BLOCK(0xEEB2, 8);
  LDA16(LONG, 0x7FCDB2);
  BEQ(L_EED7);
  // 02:EEB8
  BLOCK(0xEEB8, 5);
  CMP16(IMM, 0x00F0);
  BEQ(L_EED7);
  // 02:EEBD
  BLOCK(0xEEBD, 5);
  CMP16(IMM, 0x00F1);
  BEQ(L_EED7);
  // 02:EEC2
  BLOCK(0xEEC2, 11);
  LDA16(LONG, 0x7FCDB0);
  CMP16(IMM, 0x00F1);
  BNE(L_EED0);
  // 02:EECB
  BLOCK(0xEECB, 6);
  LDA16(IMM, 0x004D);
  BRA(L_EED3);
L_EED0:  // 02:EED0
  BLOCK(0xEED0, 3);
  LDA16(IMM, 0x00B0);
L_EED3:  // 02:EED3
  BLOCK(0xEED3, 6);
  STA16(LONG, 0x7FCDB2);
L_EED7:  // 02:EED7
  BLOCK(0xEED7, 8);
  LDA16(LONG, 0x7FCDB6);
  BEQ(L_EEFC);
  // 02:EEDD
  BLOCK(0xEEDD, 5);
  CMP16(IMM, 0x00F0);
  BEQ(L_EEFC);
  // 02:EEE2
  BLOCK(0xEEE2, 5);
  CMP16(IMM, 0x00F1);
  BEQ(L_EEFC);
  // 02:EEE7
  BLOCK(0xEEE7, 11);
  LDA16(LONG, 0x7FCDB8);
  CMP16(IMM, 0x00F1);
  BNE(L_EEF5);
  // 02:EEF0
  BLOCK(0xEEF0, 6);
  LDA16(IMM, 0x004D);
  BRA(L_EEF8);
L_EEF5:  // 02:EEF5
  BLOCK(0xEEF5, 3);
  LDA16(IMM, 0x0019);
L_EEF8:  // 02:EEF8
  BLOCK(0xEEF8, 6);
  STA16(LONG, 0x7FCDB6);
L_EEFC:  // 02:EEFC
  BLOCK(0xEEFC, 15);
  LDA16(IMM, 0x00F1);
  STA16(LONG, 0x7FCDB4);
  RTS(0x02EF03);
L_EF04:  // 02:EF04
  BLOCK(0xEF04, 6);
  RTS(0x02EF04);
}

// Eleven points written back from the buffer and offered for redrawing.
uint32_t body_02_EF14_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EF14
  BLOCK(0xEF14, 13);
  REP(0x20);
  LDX8(IMM, 0x00);
  LDY8(IMM, 0x00);
  STX8(DP, 0x35);
  STX8(DP, 0x36);
L_EF1E:  // 02:EF1E
  BLOCK(0xEF1E, 67);
  LDA16(ABSY, 0xCE1D);
  CLC();
  ADC16(DP, 0x05);
  CLC();
  ADC16(LONG, 0x7FCDA2);
  SEC();
  SBC16(LONG, 0x7FCDA4);
  STA16(ABS, 0x0000);
  LDA16(ABSY, 0xCE1F);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(LONGX, 0x7FCDB0);
  STA16(ABS, 0x0008);
  JSL_AT(0x02EF41, 0x04BEC0);
  // 02:EF45
  BLOCK(0xEF45, 8);
  JSL_AT(0x02EF45, 0x00BB6C);
  // 02:EF49
  BLOCK(0xEF49, 28);
  LDY8(DP, 0x36);
  INY8();
  INY8();
  INY8();
  INY8();
  STY8(DP, 0x36);
  LDX8(DP, 0x35);
  INX8();
  INX8();
  STX8(DP, 0x35);
  CPX8(IMM, 0x16);
  BMI(L_EF1E);
  // 02:EF5B
  BLOCK(0xEF5B, 6);
  RTS(0x02EF5B);
}

// ---- Part creation ----------------------------------------------------------------------------------------

// Parts +$39, +$39 - 1 ... 0 (sub-state $12) while free records last.
uint32_t body_02_EF5C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
L_EF5C:  // 02:EF5C
  BLOCK(0xEF5C, 14);
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x02EF60, 0x02D8A7);
  // 02:EF64
  BLOCK(0xEF64, 2);
  BNE(L_EF72);
  // 02:EF66
  BLOCK(0xEF66, 6);
  JSR(0x02EF66, 0xEF92, kRoutine02EF92);
  // 02:EF69
  BLOCK(0xEF69, 14);
  LDA8(IMM, 0x12);
  STA8(ABSX, 0x0002);
  DEC8(DP, 0x39);
  BPL(L_EF5C);
L_EF72:  // 02:EF72
  BLOCK(0xEF72, 9);
  SEP(0x30);
  RTS(0x02EF74);
}

// Parts +$39 ... 7 (sub-state $14) while free records last; +$39 = 0 after part 7.
uint32_t body_02_EF75_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
L_EF75:  // 02:EF75
  BLOCK(0xEF75, 11);
  REP(0x10);
  JSL_AT(0x02EF77, 0x02D8A7);
  // 02:EF7B
  BLOCK(0xEF7B, 2);
  BNE(L_EF8F);
  // 02:EF7D
  BLOCK(0xEF7D, 6);
  JSR(0x02EF7D, 0xEF92, kRoutine02EF92);
  // 02:EF80
  BLOCK(0xEF80, 19);
  LDA8(IMM, 0x14);
  STA8(ABSX, 0x0002);
  INC8(DP, 0x39);
  LDA8(DP, 0x39);
  CMP8(IMM, 0x08);
  BNE(L_EF75);
  // 02:EF8D
  BLOCK(0xEF8D, 3);
  STZ8(DP, 0x39);
L_EF8F:  // 02:EF8F
  BLOCK(0xEF8F, 9);
  SEP(0x30);
  RTS(0x02EF91);
}

// Part record at X: type $50, state 2, number +$39, X $1B00 + the offset of its parity,
// the creator's Y, collision set $CE0F and the creator's address.
uint32_t body_02_EF92_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:EF92
  BLOCK(0xEF92, 115);
  REP(0x10);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x50);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x0018);
  LDA8(DP, 0x39);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0001);
  STZ8(ABSX, 0x0003);
  REP(0x20);
  LDA16(DP, 0x39);
  ASL_A16();
  AND16(IMM, 0x0002);
  TAY16();
  LDA16(IMM, 0x1B00);
  CLC();
  ADC16(ABSY, 0xCE19);
  STA16(ABSX, 0x0005);
  STA16(ABSX, 0x003C);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0xCE0F);
  STA16(ABSX, 0x0020);
  TDC();
  STA16(ABSX, 0x003E);
  SEP(0x20);
  RTS(0x02EFD3);
}
