// Translated routines of $03:8000-$03:87FF: the two-row position step and the flag count,
// the VRAM transfer queue appender and the small-object spawner of the bank-00 screen
// code, the two table-positioned objects of the first main-list records, the slide of the
// second camera record, the set-up, change watch and move-to-target step of one object
// kind, and the entry display sequencer in the record at $0DD8.
#include "game/bank03_part00.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycles; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTable80D6[] = {&kRoutine0380DA, &kRoutine0380F1};
static const RecompRoutine *const kTable811E[] = {&kRoutine038122, &kRoutine038139};
static const RecompRoutine *const kTable817A[] = {&kRoutine038184, &kRoutine0381A8, &kRoutine0381B5, &kRoutine0381E2,
                                                  &kRoutine038213};
static const RecompRoutine *const kTable84C4[] = {&kRoutine0384CC, &kRoutine0384F6, &kRoutine038518, &kRoutine03853A};

// ---- Two-row position step and flag count ----------------------------------------------------

// Steps the position byte +$29 over two rows of five values on the trigger bits of $00AD
// (request $1C per move); Z clear when a stop bit made it return at once.
uint32_t body_03_8000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8000
  BLOCK(0x8000, 8);
  LDA8(ABS, 0x00AD);
  BIT8(IMM, 0xD0);
  BEQ(L_8008);
  // 03:8007
  BLOCK(0x8007, 6);
  RTL(0x038007);
L_8008:  // 03:8008
  BLOCK(0x8008, 8);
  LDA8(ABS, 0x00AD);
  BIT8(IMM, 0x08);
  BNE(L_801D);
  // 03:800F
  BLOCK(0x800F, 4);
  BIT8(IMM, 0x04);
  BNE(L_8029);
  // 03:8013
  BLOCK(0x8013, 4);
  BIT8(IMM, 0x02);
  BNE(L_8036);
  // 03:8017
  BLOCK(0x8017, 4);
  BIT8(IMM, 0x01);
  BNE(L_804B);
  // 03:801B
  BLOCK(0x801B, 3);
  BRA(L_8068);
L_801D:  // 03:801D
  BLOCK(0x801D, 9);
  LDA8(DP, 0x29);
  SEC();
  SBC8(IMM, 0x2D);
  BPL(L_8060);
  // 03:8024
  BLOCK(0x8024, 7);
  CLC();
  ADC8(IMM, 0x5A);
  BRA(L_8060);
L_8029:  // 03:8029
  BLOCK(0x8029, 11);
  LDA8(DP, 0x29);
  CLC();
  ADC8(IMM, 0x2D);
  CMP8(IMM, 0x5A);
  BCC(L_8060);
  // 03:8032
  BLOCK(0x8032, 5);
  SBC8(IMM, 0x5A);
  BRA(L_8060);
L_8036:  // 03:8036
  BLOCK(0x8036, 5);
  LDA8(DP, 0x29);
  BNE(L_803E);
  // 03:803A
  BLOCK(0x803A, 5);
  LDA8(IMM, 0x24);
  BRA(L_8060);
L_803E:  // 03:803E
  BLOCK(0x803E, 4);
  CMP8(IMM, 0x2D);
  BNE(L_8046);
  // 03:8042
  BLOCK(0x8042, 5);
  LDA8(IMM, 0x51);
  BRA(L_8060);
L_8046:  // 03:8046
  BLOCK(0x8046, 7);
  SEC();
  SBC8(IMM, 0x09);
  BRA(L_8060);
L_804B:  // 03:804B
  BLOCK(0x804B, 7);
  LDA8(DP, 0x29);
  CMP8(IMM, 0x24);
  BNE(L_8055);
  // 03:8051
  BLOCK(0x8051, 5);
  LDA8(IMM, 0x00);
  BRA(L_8060);
L_8055:  // 03:8055
  BLOCK(0x8055, 4);
  CMP8(IMM, 0x51);
  BNE(L_805D);
  // 03:8059
  BLOCK(0x8059, 5);
  LDA8(IMM, 0x2D);
  BRA(L_8060);
L_805D:  // 03:805D
  BLOCK(0x805D, 4);
  CLC();
  ADC8(IMM, 0x09);
L_8060:  // 03:8060
  BLOCK(0x8060, 13);
  STA8(DP, 0x29);
  LDA8(IMM, 0x1C);
  JSL_AT(0x038064, 0x01802B);
L_8068:  // 03:8068
  BLOCK(0x8068, 9);
  SEP(0x02);
  RTL(0x03806A);
}

// Counts the flag bytes $1FBC, $1FBE ... $1FCA with bit 6 set into +$2C; compares with 8.
uint32_t body_03_8063_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8063
  BLOCK(0x8063, 7);
  SEP(0x30);
  LDA8(IMM, 0x00);
  LDX8(IMM, 0x0E);
L_8069:  // 03:8069
  BLOCK(0x8069, 6);
  BIT8(ABSX, 0x1FBC);
  BVC(L_806F);
  // 03:806E
  BLOCK(0x806E, 2);
  INC_A8();
L_806F:  // 03:806F
  BLOCK(0x806F, 6);
  DEX8();
  DEX8();
  BPL(L_8069);
  // 03:8073
  BLOCK(0x8073, 11);
  STA8(DP, 0x2C);
  CMP8(IMM, 0x08);
  RTL(0x038077);
}

// ---- VRAM transfer queue appender -------------------------------------------------------------

// Appends the VRAM list A (bits 0-6) of the pointer table DB:$9CB2 to the queue at DB:$0600
// from the write offset $00A5: one entry $80, h0, h1, n and n data bytes per list entry.
uint32_t body_03_807D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:807D
  BLOCK(0x807D, 45);
  SEP(0x30);
  PHD();
  PEA(0x0000);
  PLD();
  STA8(DP, 0x02);
  AND8(IMM, 0x7F);
  ASL_A8();
  TAY8();
  LDA8(ABSY, 0x9CB2);
  STA8(DP, 0x10);
  LDA8(ABSY, 0x9CB3);
  STA8(DP, 0x11);
  LDX8(DP, 0xA5);
  LDY8(IMM, 0x00);
L_8098:  // 03:8098
  BLOCK(0x8098, 7);
  LDA8(DPINDY, 0x10);
  BEQ(L_80C4);
  // 03:809C
  BLOCK(0x809C, 49);
  STA8(DP, 0x00);
  STA8(ABSX, 0x0603);
  INY8();
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0600);
  INX8();
  LDA8(DPINDY, 0x10);
  STA8(ABSX, 0x0600);
  INY8();
  INX8();
  LDA8(DPINDY, 0x10);
  STA8(ABSX, 0x0600);
  INY8();
  INX8();
  INX8();
L_80B7:  // 03:80B7
  BLOCK(0x80B7, 21);
  LDA8(DPINDY, 0x10);
  STA8(ABSX, 0x0600);
  INY8();
  INX8();
  DEC8(DP, 0x00);
  BNE(L_80B7);
  // 03:80C2
  BLOCK(0x80C2, 3);
  BRA(L_8098);
L_80C4:  // 03:80C4
  BLOCK(0x80C4, 14);
  STX8(DP, 0xA5);
  PLD();
  RTL(0x0380C7);
}

// ---- Two table-positioned objects -------------------------------------------------------------

// The object in record $0D18: its state routine by +$01.
uint32_t body_03_80C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:80C8
  BLOCK(0x80C8, 28);
  SEP(0x30);
  PHD();
  PEA(0x0D18);
  PLD();
  LDX8(DP, 0x01);
  JSR_TABLE(0x0380D1, 0x80D6, kTable80D6);
  // 03:80D4
  BLOCK(0x80D4, 11);
  PLD();
  RTL(0x0380D5);
}

// State 0: attributes and animation $56 at its sequence 2; state 2.
uint32_t body_03_80DA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:80DA
  BLOCK(0x80DA, 23);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x38);
  STA8(DP, 0x11);
  LDA8(IMM, 0x56);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  JSL_AT(0x0380E6, 0x04B967);
  // 03:80EA
  BLOCK(0x80EA, 14);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x0380F0);
}

// State 2: the position from row $1E81 of the table DB:$9C04, animation step, on-screen test.
uint32_t body_03_80F1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:80F1
  BLOCK(0x80F1, 36);
  LDX8(ABS, 0x1E81);
  REP(0x20);
  LDA16(ABSX, 0x9C04);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x9C06);
  STA16(DP, 0x08);
  SEP(0x20);
  JSL_AT(0x038102, 0x04B94A);
  // 03:8106
  BLOCK(0x8106, 8);
  JSL_AT(0x038106, 0x02D636);
  // 03:810A
  BLOCK(0x810A, 6);
  RTS(0x03810A);
}

// The object in record $0D58, only while $1EBF is not 0: its state routine by +$01.
uint32_t body_03_810B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:810B
  BLOCK(0x810B, 23);
  SEP(0x30);
  PHD();
  PEA(0x0D58);
  PLD();
  LDA8(ABS, 0x1EBF);
  BEQ(L_811C);
  // 03:8117
  BLOCK(0x8117, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x038119, 0x811E, kTable811E);
L_811C:  // 03:811C
  BLOCK(0x811C, 11);
  PLD();
  RTL(0x03811D);
}

// State 0: attributes and animation $56 at its sequence 1; state 2.
uint32_t body_03_8122_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8122
  BLOCK(0x8122, 23);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x38);
  STA8(DP, 0x11);
  LDA8(IMM, 0x56);
  STA8(DP, 0x16);
  LDA8(IMM, 0x01);
  JSL_AT(0x03812E, 0x04B967);
  // 03:8132
  BLOCK(0x8132, 14);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x038138);
}

// State 2: held by the marker $80 of the row; else the position from the words at +4 and +6
// of row $1E81, animation step, on-screen test.
uint32_t body_03_8139_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8139
  BLOCK(0x8139, 12);
  LDX8(ABS, 0x1E81);
  LDA8(ABSX, 0x9C0C);
  CMP8(IMM, 0x80);
  BEQ(L_8159);
  // 03:8143
  BLOCK(0x8143, 32);
  REP(0x20);
  LDA16(ABSX, 0x9C08);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x9C0A);
  STA16(DP, 0x08);
  SEP(0x20);
  JSL_AT(0x038151, 0x04B94A);
  // 03:8155
  BLOCK(0x8155, 8);
  JSL_AT(0x038155, 0x02D636);
L_8159:  // 03:8159
  BLOCK(0x8159, 6);
  RTS(0x038159);
}

// ---- Second camera record Y slide -----------------------------------------------------------

// Runs the state of the record at $1E98 (8 while the hold flag +$27 is set) and copies the
// low nine bits of its Y word to $00B7.
uint32_t body_03_815A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:815A
  BLOCK(0x815A, 19);
  PHD();
  PEA(0x1E98);
  PLD();
  LDA8(DP, 0x27);
  BEQ(L_8167);
  // 03:8163
  BLOCK(0x8163, 5);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
L_8167:  // 03:8167
  BLOCK(0x8167, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x038169, 0x817A, kTable817A);
  // 03:816C
  BLOCK(0x816C, 29);
  REP(0x20);
  LDA16(DP, 0x08);
  AND16(IMM, 0x01FF);
  STA16(ABS, 0x00B7);
  SEP(0x20);
  PLD();
  RTL(0x038179);
}

// State 0: X 0, Y $0200, hold flag 1, the other bytes 0; state 2.
uint32_t body_03_8184_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8184
  BLOCK(0x8184, 47);
  REP(0x20);
  STZ16(ABS, 0x00B7);
  STZ16(DP, 0x05);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(DP, 0x27);
  STZ8(DP, 0x29);
  STZ8(DP, 0x2A);
  STZ8(DP, 0x2B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x0381A0);
}

// State 2: waits for $1E81 = $3F, then state 4.
uint32_t body_03_81A8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:81A8
  BLOCK(0x81A8, 8);
  LDA8(ABS, 0x1E81);
  CMP8(IMM, 0x3F);
  BNE(L_81B3);
  // 03:81AF
  BLOCK(0x81AF, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_81B3:  // 03:81B3
  BLOCK(0x81B3, 6);
  RTS(0x0381B3);
}

// State 4: Y down by 2 toward $0100 while $1E81 = $3F (else state 6); at $0100 hold flag $FF.
uint32_t body_03_81B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:81B5
  BLOCK(0x81B5, 19);
  LDA8(IMM, 0x01);
  STA8(DP, 0x29);
  LDA8(DP, 0x2A);
  STA8(DP, 0x2B);
  LDA8(ABS, 0x1E81);
  CMP8(IMM, 0x3F);
  BEQ(L_81C9);
  // 03:81C4
  BLOCK(0x81C4, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  RTS(0x0381C8);
L_81C9:  // 03:81C9
  BLOCK(0x81C9, 12);
  REP(0x20);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x0100);
  BEQ(L_81DB);
  // 03:81D2
  BLOCK(0x81D2, 18);
  SEC();
  SBC16(IMM, 0x0002);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x0381DA);
L_81DB:  // 03:81DB
  BLOCK(0x81DB, 17);
  SEP(0x20);
  STZ8(DP, 0x29);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x27);
  RTS(0x0381E3);
}

// State 6: Y up by 2 toward $0200 while $1E81 is not $3F (else state 4); at $0200 hold
// flag 1 and state 2.
uint32_t body_03_81E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:81E2
  BLOCK(0x81E2, 19);
  LDA8(IMM, 0x01);
  STA8(DP, 0x29);
  LDA8(DP, 0x2A);
  STA8(DP, 0x2B);
  LDA8(ABS, 0x1E81);
  CMP8(IMM, 0x3F);
  BNE(L_81F6);
  // 03:81F1
  BLOCK(0x81F1, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x0381F5);
L_81F6:  // 03:81F6
  BLOCK(0x81F6, 12);
  REP(0x20);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x0200);
  BEQ(L_8208);
  // 03:81FF
  BLOCK(0x81FF, 18);
  CLC();
  ADC16(IMM, 0x0002);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x038207);
L_8208:  // 03:8208
  BLOCK(0x8208, 22);
  SEP(0x20);
  STZ8(DP, 0x29);
  LDA8(IMM, 0x01);
  STA8(DP, 0x27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x038214);
}

// State 8: Y held at $0100 while bit 7 of +$27 is set, else at $0200.
uint32_t body_03_8213_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8213
  BLOCK(0x8213, 10);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x2B);
  LDA8(DP, 0x27);
  BMI(L_8222);
  // 03:821B
  BLOCK(0x821B, 9);
  REP(0x20);
  LDA16(IMM, 0x0200);
  BRA(L_8227);
L_8222:  // 03:8222
  BLOCK(0x8222, 6);
  REP(0x20);
  LDA16(IMM, 0x0100);
L_8227:  // 03:8227
  BLOCK(0x8227, 13);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x03822B);
}

// ---- Set-up, change watch and move-to-target step ----------------------------------------------

// Set-up: attributes, animation number $57 (not started), the private bytes, +$35 = +$34;
// state 2.
uint32_t body_03_8251_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8251
  BLOCK(0x8251, 64);
  STZ8(DP, 0x18);
  LDA8(IMM, 0x3B);
  STA8(DP, 0x11);
  STZ8(DP, 0x12);
  STZ8(DP, 0x3E);
  REP(0x20);
  LDA16(IMM, 0xF6EA);
  STA16(DP, 0x31);
  LDA16(IMM, 0x7FFF);
  STA16(DP, 0x3A);
  SEP(0x20);
  LDA8(IMM, 0x57);
  STA8(DP, 0x16);
  STZ8(DP, 0x3F);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3E);
  LDA8(DP, 0x34);
  STA8(DP, 0x35);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x03827B);
}

// Move-to-target step: motion unless paused, the +$34/+$35 watch (state 2), the floor of
// +$3A, animation step, and on arrival the target position, a pause of 6 and state 6.
uint32_t body_03_837E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:837E
  BLOCK(0x837E, 5);
  LDA8(DP, 0x3E);
  BEQ(L_8387);
  // 03:8382
  BLOCK(0x8382, 8);
  DEC_A8();
  STA8(DP, 0x3E);
  BRA(L_838F);
L_8387:  // 03:8387
  BLOCK(0x8387, 8);
  JSL_AT(0x038387, 0x02D78E);
  // 03:838B
  BLOCK(0x838B, 8);
  JSL_AT(0x03838B, 0x02D636);
L_838F:  // 03:838F
  BLOCK(0x838F, 8);
  LDA8(DP, 0x34);
  CMP8(DP, 0x35);
  BEQ(L_83A4);
  // 03:8395
  BLOCK(0x8395, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x10);
  STA8(DP, 0x3B);
  STZ8(DP, 0x3F);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x0383A3);
L_83A4:  // 03:83A4
  BLOCK(0x83A4, 5);
  LDA8(DP, 0x3F);
  BNE(L_83BB);
  // 03:83A8
  BLOCK(0x83A8, 18);
  REP(0x20);
  LDA16(DP, 0x3A);
  SEC();
  SBC16(DP, 0x3C);
  CMP16(IMM, 0x1002);
  BCS(L_83B7);
  // 03:83B4
  BLOCK(0x83B4, 3);
  LDA16(IMM, 0x1002);
L_83B7:  // 03:83B7
  BLOCK(0x83B7, 7);
  STA16(DP, 0x3A);
  SEP(0x20);
L_83BB:  // 03:83BB
  BLOCK(0x83BB, 8);
  JSL_AT(0x0383BB, 0x04B94A);
  // 03:83BF
  BLOCK(0x83BF, 22);
  LDA8(IMM, 0x04);
  STA8(DP, 0x27);
  STZ8(DP, 0x28);
  LDA8(IMM, 0x01);
  STA8(DP, 0x29);
  STZ8(DP, 0x2A);
  JSR(0x0383CB, 0x840F, kRoutine03840F);
  // 03:83CE
  BLOCK(0x83CE, 2);
  BEQ(L_83D1);
  // 03:83D0
  BLOCK(0x83D0, 6);
  RTS(0x0383D0);
L_83D1:  // 03:83D1
  BLOCK(0x83D1, 45);
  REP(0x20);
  LDA16(DP, 0x36);
  STA16(DP, 0x05);
  LDA16(DP, 0x38);
  STA16(DP, 0x08);
  LDA16(IMM, 0x1002);
  STA16(DP, 0x3A);
  SEP(0x20);
  LDA8(IMM, 0x06);
  STA8(DP, 0x3E);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  RTS(0x0383EA);
}

// Change watch: the timer +$3E down; a change of +$34 below $80 re-arms +$3A/+$3B/+$3F and
// sets state 2; the on-screen test unless +$34 changed to $80 or above.
uint32_t body_03_83EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:83EB
  BLOCK(0x83EB, 5);
  LDA8(DP, 0x3E);
  BEQ(L_83F1);
  // 03:83EF
  BLOCK(0x83EF, 5);
  DEC8(DP, 0x3E);
L_83F1:  // 03:83F1
  BLOCK(0x83F1, 8);
  LDA8(DP, 0x34);
  CMP8(DP, 0x35);
  BEQ(L_8409);
  // 03:83F7
  BLOCK(0x83F7, 5);
  LDA8(DP, 0x34);
  BMI(L_840D);
  // 03:83FB
  BLOCK(0x83FB, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x10);
  STA8(DP, 0x3B);
  STZ8(DP, 0x3F);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
L_8409:  // 03:8409
  BLOCK(0x8409, 8);
  JSL_AT(0x038409, 0x02D636);
L_840D:  // 03:840D
  BLOCK(0x840D, 6);
  RTS(0x03840D);
}

// Arrival test: Z set when |X - target X| < +$27 and |Y - target Y| < +$29.
uint32_t body_03_840F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:840F
  BLOCK(0x840F, 15);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x36);
  BPL(L_841C);
  // 03:8418
  BLOCK(0x8418, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_841C:  // 03:841C
  BLOCK(0x841C, 6);
  CMP16(DP, 0x27);
  BCS(L_8432);
  // 03:8420
  BLOCK(0x8420, 12);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x38);
  BPL(L_842B);
  // 03:8427
  BLOCK(0x8427, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_842B:  // 03:842B
  BLOCK(0x842B, 6);
  CMP16(DP, 0x29);
  BCS(L_8432);
  // 03:842F
  BLOCK(0x842F, 9);
  SEP(0x22);
  RTS(0x038431);
L_8432:  // 03:8432
  BLOCK(0x8432, 12);
  SEP(0x20);
  REP(0x02);
  RTS(0x038436);
}

// ---- Entry display sequencer ----------------------------------------------------------------

// One step of the sequencer in record $0DD8 while bit 0 of $1FD1 is set.
uint32_t body_03_84B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:84B1
  BLOCK(0x84B1, 8);
  LDA8(ABS, 0x1FD1);
  BIT8(IMM, 0x01);
  BEQ(L_84C3);
  // 03:84B8
  BLOCK(0x84B8, 25);
  PHD();
  PEA(0x0DD8);
  PLD();
  LDX8(DP, 0x01);
  JSR_TABLE(0x0384BF, 0x84C4, kTable84C4);
  // 03:84C2
  BLOCK(0x84C2, 5);
  PLD();
L_84C3:  // 03:84C3
  BLOCK(0x84C3, 6);
  RTL(0x0384C3);
}

// Set-up: entry numbers, colours 1-3 white and greys with their upload; state 2.
uint32_t body_03_84CC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:84CC
  BLOCK(0x84CC, 61);
  STZ8(DP, 0x36);
  STZ8(DP, 0x38);
  STZ8(DP, 0x39);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x37);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0x7FFF);
  STA16(ABS, 0x0302);
  LDA16(IMM, 0x6318);
  STA16(ABS, 0x0304);
  LDA16(IMM, 0x4210);
  STA16(ABS, 0x0306);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x00A1);
  RTS(0x0384F5);
}

// Wait: a new entry number starts the drawing (state 4); else the step delay toward state 6.
uint32_t body_03_84F6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:84F6
  BLOCK(0x84F6, 8);
  LDA8(DP, 0x36);
  CMP8(DP, 0x37);
  BNE(L_8509);
  // 03:84FC
  BLOCK(0x84FC, 5);
  LDA8(DP, 0x38);
  BEQ(L_8508);
  // 03:8500
  BLOCK(0x8500, 7);
  DEC8(DP, 0x39);
  BNE(L_8508);
  // 03:8504
  BLOCK(0x8504, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
L_8508:  // 03:8508
  BLOCK(0x8508, 6);
  RTS(0x038508);
L_8509:  // 03:8509
  BLOCK(0x8509, 25);
  STA8(DP, 0x37);
  STZ8(DP, 0x38);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x03);
  STA8(DP, 0x27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x038517);
}

// Draw: frees task slot 3 and queues the VRAM list $44 + the counter +$27; state 6 after
// the fourth.
uint32_t body_03_8518_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:8518
  BLOCK(0x8518, 48);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x1F5E);
  STZ8(ABS, 0x0060);
  LDA8(DP, 0x27);
  PHD();
  PHA8();
  PEA(0x0000);
  PLD();
  PLA8();
  CLC();
  ADC8(IMM, 0x44);
  JSL_AT(0x03852C, 0x00868D);
  // 03:8530
  BLOCK(0x8530, 12);
  PLD();
  DEC8(DP, 0x27);
  BPL(L_8539);
  // 03:8535
  BLOCK(0x8535, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
L_8539:  // 03:8539
  BLOCK(0x8539, 6);
  RTS(0x038539);
}

// Step: held while $1EC1 is set; a new entry restarts the drawing; else the step +$38 of
// the entry's group starts its task through $00:E97B with the base parameter (+1 when
// the step's flag is clear); state 2.
uint32_t body_03_853A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:853A
  BLOCK(0x853A, 6);
  LDA8(ABS, 0x1EC1);
  BEQ(L_8547);
  // 03:853F
  BLOCK(0x853F, 11);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x1F5E);
  JMP_LOCAL(L_85CC);
L_8547:  // 03:8547
  BLOCK(0x8547, 8);
  LDX8(DP, 0x36);
  CPX8(DP, 0x37);
  BEQ(L_855D);
  // 03:854D
  BLOCK(0x854D, 22);
  STX8(DP, 0x37);
  STZ8(DP, 0x38);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x03);
  STA8(DP, 0x27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  BRA(L_85C7);
L_855D:  // 03:855D
  BLOCK(0x855D, 6);
  LDA8(ABSX, 0x9C0C);
  BPL(L_8568);
  // 03:8562
  BLOCK(0x8562, 4);
  CMP8(IMM, 0xFF);
  BEQ(L_85C3);
  // 03:8566
  BLOCK(0x8566, 3);
  BRA(L_85C7);
L_8568:  // 03:8568
  BLOCK(0x8568, 33);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x1F5E);
  LDA8(ABSX, 0x9C0C);
  ASL_A8();
  CLC();
  ADC8(ABSX, 0x9C0C);
  SEC();
  SBC8(IMM, 0x03);
  TAY8();
  LDA8(DP, 0x38);
  CMP8(IMM, 0x02);
  BEQ(L_85AE);
  // 03:857F
  BLOCK(0x857F, 4);
  CMP8(IMM, 0x01);
  BEQ(L_859A);
  // 03:8583
  BLOCK(0x8583, 10);
  LDA8(ABSY, 0x9C7E);
  JSR(0x038586, 0x85D2, kRoutine0385D2);
  // 03:8589
  BLOCK(0x8589, 10);
  ORA8(IMM, 0x80);
  JSL_AT(0x03858B, 0x00E97B);
  // 03:858F
  BLOCK(0x858F, 6);
  JSR(0x03858F, 0x85D0, kRoutine0385D0);
  // 03:8592
  BLOCK(0x8592, 13);
  INC8(DP, 0x38);
  LDA8(IMM, 0x10);
  STA8(DP, 0x39);
  BRA(L_85BE);
L_859A:  // 03:859A
  BLOCK(0x859A, 10);
  LDA8(ABSY, 0x9C7F);
  JSR(0x03859D, 0x862F, kRoutine03862F);
  // 03:85A0
  BLOCK(0x85A0, 10);
  ORA8(IMM, 0x80);
  JSL_AT(0x0385A2, 0x00E97B);
  // 03:85A6
  BLOCK(0x85A6, 13);
  INC8(DP, 0x38);
  LDA8(IMM, 0x10);
  STA8(DP, 0x39);
  BRA(L_85BE);
L_85AE:  // 03:85AE
  BLOCK(0x85AE, 10);
  LDA8(ABSY, 0x9C80);
  JSR(0x0385B1, 0x868C, kRoutine03868C);
  // 03:85B4
  BLOCK(0x85B4, 10);
  ORA8(IMM, 0x80);
  JSL_AT(0x0385B6, 0x00E97B);
  // 03:85BA
  BLOCK(0x85BA, 6);
  STZ8(DP, 0x38);
  STZ8(DP, 0x39);
L_85BE:  // 03:85BE
  BLOCK(0x85BE, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x0385C2);
L_85C3:  // 03:85C3
  BLOCK(0x85C3, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
L_85C7:  // 03:85C7
  BLOCK(0x85C7, 8);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x1F5E);
L_85CC:  // 03:85CC
  BLOCK(0x85CC, 6);
  JSR(0x0385CC, 0x85D1, kRoutine0385D1);
  // 03:85CF
  BLOCK(0x85CF, 6);
  RTS(0x0385CF);
}

// Two empty routines.
uint32_t body_03_85D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:85D0
  BLOCK(0x85D0, 6);
  RTS(0x0385D0);
}

uint32_t body_03_85D1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:85D1
  BLOCK(0x85D1, 6);
  RTS(0x0385D1);
}

// The flag selectors: A + 1 when the step flag of the entry's group (the byte DB:$9C0C + X)
// is clear. One routine in three copies that differ only in their flag rows, for the
// groups 8, 7, 6, 5, 4, 3, 2 and every other value.
struct FlagRow {
  uint16_t addr;
  uint8_t mask;
};
static uint32_t flag_select(CpuState *cpu, const RecompFrame &rf_, uint16_t at, const FlagRow (&rows)[8]) {
  BLOCK(at, 11);
  PHA8();
  LDA8(ABSX, 0x9C0C);
  CMP8(IMM, 0x08);
  BEQ(L_r8);
  BLOCK(at + 0x08, 4);
  CMP8(IMM, 0x07);
  BEQ(L_r7);
  BLOCK(at + 0x0C, 4);
  CMP8(IMM, 0x06);
  BEQ(L_r6);
  BLOCK(at + 0x10, 4);
  CMP8(IMM, 0x05);
  BEQ(L_r5);
  BLOCK(at + 0x14, 4);
  CMP8(IMM, 0x04);
  BEQ(L_r4);
  BLOCK(at + 0x18, 4);
  CMP8(IMM, 0x03);
  BEQ(L_r3);
  BLOCK(at + 0x1C, 4);
  CMP8(IMM, 0x02);
  BEQ(L_r2);
  BLOCK(at + 0x20, 9);
  LDA8(ABS, rows[7].addr);
  BIT8(IMM, rows[7].mask);
  BRA(L_done);
L_r8:
  BLOCK(at + 0x27, 9);
  LDA8(ABS, rows[0].addr);
  BIT8(IMM, rows[0].mask);
  BRA(L_done);
L_r7:
  BLOCK(at + 0x2E, 9);
  LDA8(ABS, rows[1].addr);
  BIT8(IMM, rows[1].mask);
  BRA(L_done);
L_r6:
  BLOCK(at + 0x35, 9);
  LDA8(ABS, rows[2].addr);
  BIT8(IMM, rows[2].mask);
  BRA(L_done);
L_r5:
  BLOCK(at + 0x3C, 9);
  LDA8(ABS, rows[3].addr);
  BIT8(IMM, rows[3].mask);
  BRA(L_done);
L_r4:
  BLOCK(at + 0x43, 9);
  LDA8(ABS, rows[4].addr);
  BIT8(IMM, rows[4].mask);
  BRA(L_done);
L_r3:
  BLOCK(at + 0x4A, 9);
  LDA8(ABS, rows[5].addr);
  BIT8(IMM, rows[5].mask);
  BRA(L_done);
L_r2:
  BLOCK(at + 0x51, 6);
  LDA8(ABS, rows[6].addr);
  BIT8(IMM, rows[6].mask);
L_done:
  BLOCK(at + 0x56, 2);
  BEQ(L_clear);
  BLOCK(at + 0x58, 10);
  PLA8();
  RTS(0x030000 | (uint16_t)(at + 0x59));
L_clear:
  BLOCK(at + 0x5A, 12);
  PLA8();
  INC_A8();
  RTS(0x030000 | (uint16_t)(at + 0x5C));
}

// Step 0: the flags of $1FD4.
uint32_t body_03_85D2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  static const FlagRow kRows[8] = {{0x1FD4, 0x80}, {0x1FD4, 0x40}, {0x1FD4, 0x20}, {0x1FD4, 0x10},
                                   {0x1FD4, 0x08}, {0x1FD4, 0x04}, {0x1FD4, 0x02}, {0x1FD4, 0x01}};
  return flag_select(cpu, rf_, 0x85D2, kRows);
}

// Step 1: flags of $1FD1 and $1FD7.
uint32_t body_03_862F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  static const FlagRow kRows[8] = {{0x1FD1, 0x80}, {0x1FD1, 0x40}, {0x1FD7, 0x04}, {0x1FD1, 0x20},
                                   {0x1FD7, 0x02}, {0x1FD7, 0x08}, {0x1FD1, 0x10}, {0x1FD7, 0x01}};
  return flag_select(cpu, rf_, 0x862F, kRows);
}

// Step 2: flags of $1FD1 and $1FD7.
uint32_t body_03_868C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  static const FlagRow kRows[8] = {{0x1FD1, 0x02}, {0x1FD1, 0x01}, {0x1FD7, 0x40}, {0x1FD1, 0x04},
                                   {0x1FD7, 0x80}, {0x1FD7, 0x20}, {0x1FD1, 0x08}, {0x1FD7, 0x10}};
  return flag_select(cpu, rf_, 0x868C, kRows);
}

// ---- Small-object spawner ---------------------------------------------------------------------

// A free record of the small object list becomes type $10 at a random place in a square of
// 32 pixels, with animation $17 started; nothing when the list is full.
uint32_t body_03_86E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:86E9
  BLOCK(0x86E9, 6);
  SEP(0x20);
  REP(0x10);
  // 03:86ED
  BLOCK(0x86ED, 8);
  JSL_AT(0x0386ED, 0x02D859);
  // 03:86F1
  BLOCK(0x86F1, 2);
  BNE(L_8749);
  // 03:86F3
  BLOCK(0x86F3, 74);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x0018);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x0D);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0016);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0012);
  STZ8(ABSX, 0x0006);
  STZ8(ABSX, 0x0009);
  // 03:8723
  BLOCK(0x8723, 8);
  JSL_AT(0x038723, 0x04BE35);
  // 03:8727
  BLOCK(0x8727, 11);
  AND8(IMM, 0x1F);
  CLC();
  ADC8(IMM, 0x68);
  STA8(ABSX, 0x0005);
  // 03:872F
  BLOCK(0x872F, 8);
  JSL_AT(0x03872F, 0x04BE35);
  // 03:8733
  BLOCK(0x8733, 11);
  AND8(IMM, 0x1F);
  CLC();
  ADC8(IMM, 0x60);
  STA8(ABSX, 0x0008);
  // 03:873B
  BLOCK(0x873B, 16);
  REP(0x20);
  PHD();
  TXA16();
  TCD();
  SEP(0x30);
  LDA8(IMM, 0x00);
  // 03:8744
  BLOCK(0x8744, 8);
  JSL_AT(0x038744, 0x04B967);
  // 03:8748
  BLOCK(0x8748, 5);
  PLD();
L_8749:  // 03:8749
  BLOCK(0x8749, 9);
  SEP(0x30);
  RTL(0x03874B);
}
