// Translated routines of $01:E000-$01:E7FF: the trees of handler table T6 slots 5/12 and
// 6 (the triggers that walk the player to the next camera stretch) with their block
// writers, and the window-effect routines that only the dispatch table reaches (start,
// open, oscillator, delayed colour window, reset and the window shape copy).
#include "game/bank01_part0c.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

static const RecompRoutine *const kTableE057[] = {&kRoutine01E065, &kRoutine01E0AE, &kRoutine01E167, &kRoutine01E1BC,
                                                  &kRoutine01E202, &kRoutine01E053, &kRoutine01E268};
static const RecompRoutine *const kTableE453[] = {&kRoutine01E463, &kRoutine01E47A, &kRoutine01E4F4, &kRoutine01E517,
                                                  &kRoutine01E546, &kRoutine01E44F, &kRoutine01E59E, &kRoutine01E5BF};

// ---- Trigger of handler table T6 slots 5 and 12 ---------------------------------------------

// Root: the state routine; state $0A deletes; outside the wide window (unless sub-type
// $87) deleted with the link.
uint32_t body_01_E037_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E037
  BLOCK(0xE037, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01E039, 0xE057, kTableE057);
  // 01:E03C
  BLOCK(0xE03C, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x0A);
  BEQ_TAIL(0x01E03C, 0xE053, kRoutine01E053);
  // 01:E042
  BLOCK(0xE042, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x87);
  BEQ(L_E052);
  // 01:E048
  BLOCK(0xE048, 8);
  JSL_AT(0x01E048, 0x02D58A);
  // 01:E04C
  BLOCK(0xE04C, 2);
  BCC(L_E052);
  // 01:E04E
  BLOCK(0xE04E, 4);
  JML_AT(0x01E04E, 0x02D917);
L_E052:  // 01:E052
  BLOCK(0xE052, 6);
  RTL(0x01E052);
}

// State $0A: the delete routine.
uint32_t body_01_E053_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E053
  BLOCK(0xE053, 4);
  JML_AT(0x01E053, 0x02D928);
}

// State 0: animation and attributes by type (7: $1B and row $19, else $4C and row $56),
// home X, collision set by sub-type, stream 0.
uint32_t body_01_E065_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E065
  BLOCK(0xE065, 16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDX8(IMM, 0x19);
  LDY8(IMM, 0x1B);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x07);
  BEQ(L_E077);
  // 01:E073
  BLOCK(0xE073, 4);
  LDX8(IMM, 0x56);
  LDY8(IMM, 0x4C);
L_E077:  // 01:E077
  BLOCK(0xE077, 49);
  STY8(DP, 0x16);
  LDA8(LONGX, 0x7F8200);
  STA8(DP, 0x18);
  LDA8(LONGX, 0x7F8300);
  ORA8(IMM, 0x20);
  STA8(DP, 0x11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(DP, 0x1A);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0011);
  BNE(L_E0A0);
  // 01:E09B
  BLOCK(0xE09B, 6);
  LDA16(IMM, 0xD59B);
  BRA(L_E0A3);
L_E0A0:  // 01:E0A0
  BLOCK(0xE0A0, 3);
  LDA16(IMM, 0xD597);
L_E0A3:  // 01:E0A3
  BLOCK(0xE0A3, 17);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x01E0A9, 0x04B967);
  // 01:E0AD
  BLOCK(0xE0AD, 6);
  RTS(0x01E0AD);
}

// State 2: contact from above while the player can be taken over: the player held, its X
// speed saved, the flags set, the object lists cleared, the record kept, the sub-type
// blocks (not with bit 6), the sounds.
uint32_t body_01_E0AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E0AE
  BLOCK(0xE0AE, 8);
  LDA8(ABS, 0x1F5F);
  BIT8(IMM, 0x01);
  BNE(L_E0F0);
  // 01:E0B5
  BLOCK(0xE0B5, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x58);
  BEQ(L_E0F0);
  // 01:E0BC
  BLOCK(0xE0BC, 4);
  CMP8(IMM, 0x12);
  BEQ(L_E0F0);
  // 01:E0C0
  BLOCK(0xE0C0, 8);
  LDA8(ABS, 0x0A7D);
  BIT8(IMM, 0x10);
  BNE(L_E0F0);
  // 01:E0C7
  BLOCK(0xE0C7, 6);
  LDA8(ABS, 0x0A08);
  BEQ(L_E0D1);
  // 01:E0CC
  BLOCK(0xE0CC, 6);
  LDA8(ABS, 0x0A43);
  BEQ(L_E0F0);
L_E0D1:  // 01:E0D1
  BLOCK(0xE0D1, 19);
  REP(0x20);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0008);
  CMP16(ABS, 0x09E0);
  BMI(L_E0E1);
  // 01:E0DE
  BLOCK(0xE0DE, 9);
  SEP(0x20);
  RTS(0x01E0E0);
L_E0E1:  // 01:E0E1
  BLOCK(0xE0E1, 17);
  SEP(0x20);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01E0E8, 0x04CC5C);
  // 01:E0EC
  BLOCK(0xE0EC, 5);
  SEP(0x10);
  BCS(L_E0F1);
L_E0F0:  // 01:E0F0
  BLOCK(0xE0F0, 6);
  RTS(0x01E0F0);
L_E0F1:  // 01:E0F1
  BLOCK(0xE0F1, 8);
  JSL_AT(0x01E0F1, 0x04D0E8);
  // 01:E0F5
  BLOCK(0xE0F5, 31);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1F5D);
  REP(0x20);
  LDA16(ABS, 0x09F2);
  STA16(DP, 0x1C);
  REP(0x30);
  JSL_AT(0x01E103, 0x04B6D0);
  // 01:E107
  BLOCK(0xE107, 37);
  SEP(0x30);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x09E6);
  STA8(ABS, 0x1F25);
  STA8(ABS, 0x1F26);
  STA8(ABS, 0x1F28);
  STA8(ABS, 0x1F29);
  STA8(ABS, 0x1F2A);
  JSR(0x01E11D, 0xE3DD, kRoutine01E3DD);
  // 01:E120
  BLOCK(0xE120, 2);
  BEQ(L_E125);
  // 01:E122
  BLOCK(0xE122, 4);
  STA8(ABS, 0x1F27);
L_E125:  // 01:E125
  BLOCK(0xE125, 8);
  JSL_AT(0x01E125, 0x04D394);
  // 01:E129
  BLOCK(0xE129, 8);
  JSL_AT(0x01E129, 0x04D4A3);
  // 01:E12D
  BLOCK(0xE12D, 8);
  JSL_AT(0x01E12D, 0x04D4C9);
  // 01:E131
  BLOCK(0xE131, 17);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x00);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x40);
  BNE(L_E14E);
  // 01:E13F
  BLOCK(0xE13F, 6);
  JSR(0x01E13F, 0xE317, kRoutine01E317);
  // 01:E142
  BLOCK(0xE142, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x11);
  BEQ(L_E14E);
  // 01:E14A
  BLOCK(0xE14A, 8);
  JSL_AT(0x01E14A, 0x02D636);
L_E14E:  // 01:E14E
  BLOCK(0xE14E, 5);
  LDA8(DP, 0x0B);
  BPL(L_E160);
  // 01:E152
  BLOCK(0xE152, 12);
  LDY8(IMM, 0x01);
  LDA8(IMM, 0xF6);
  JSL_AT(0x01E156, 0x00856D);
  // 01:E15A
  BLOCK(0xE15A, 10);
  LDA8(IMM, 0xF1);
  JSL_AT(0x01E15C, 0x00856D);
L_E160:  // 01:E160
  BLOCK(0xE160, 10);
  LDA8(IMM, 0x36);
  JSL_AT(0x01E162, 0x01802B);
  // 01:E166
  BLOCK(0xE166, 6);
  RTS(0x01E166);
}

// State 4: the first animation to its marked frame (none with bit 6); then the player
// requests, the sub-type blocks, the player's walk speed and the camera limits.
uint32_t body_01_E167_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E167
  BLOCK(0xE167, 7);
  LDA8(DP, 0x0B);
  BIT8(IMM, 0x40);
  BNE(L_E182);
  // 01:E16D
  BLOCK(0xE16D, 8);
  JSL_AT(0x01E16D, 0x04B94A);
  // 01:E171
  BLOCK(0xE171, 5);
  LDA8(DP, 0x0F);
  BMI(L_E182);
  // 01:E175
  BLOCK(0xE175, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x11);
  BEQ(L_E181);
  // 01:E17D
  BLOCK(0xE17D, 8);
  JSL_AT(0x01E17D, 0x02D636);
L_E181:  // 01:E181
  BLOCK(0xE181, 6);
  RTS(0x01E181);
L_E182:  // 01:E182
  BLOCK(0xE182, 8);
  JSL_AT(0x01E182, 0x04D130);
  // 01:E186
  BLOCK(0xE186, 8);
  JSL_AT(0x01E186, 0x04D19E);
  // 01:E18A
  BLOCK(0xE18A, 6);
  JSR(0x01E18A, 0xE317, kRoutine01E317);
  // 01:E18D
  BLOCK(0xE18D, 44);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0x0074);
  STA16(ABS, 0x09F2);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABS, 0x1E70);
  STA16(ABS, 0x1E6E);
  SEP(0x20);
  JSR(0x01E1A7, 0xE3DD, kRoutine01E3DD);
  // 01:E1AA
  BLOCK(0xE1AA, 2);
  BNE(L_E1BB);
  // 01:E1AC
  BLOCK(0xE1AC, 17);
  LDX8(IMM, 0x50);
  LDA8(IMM, 0x96);
  XBA();
  LDA8(IMM, 0xBF);
  JSL_AT(0x01E1B3, 0x0081AF);
  // 01:E1B7
  BLOCK(0xE1B7, 8);
  JSL(0x01E1B7, 0x01E3E0, kRoutine01E3E0);
L_E1BB:  // 01:E1BB
  BLOCK(0xE1BB, 6);
  RTS(0x01E1BB);
}

// State 6: the player moved by its X speed until the camera X reaches $1E70; then the
// second animation, the object at home X + $10, the player requests and a sound.
uint32_t body_01_E1BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E1BC
  BLOCK(0xE1BC, 22);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x01E1C1, 0x02D7F3);
  // 01:E1C5
  BLOCK(0xE1C5, 23);
  PLD();
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(ABS, 0x1E70);
  SEP(0x20);
  BNE(L_E1FA);
  // 01:E1D2
  BLOCK(0xE1D2, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x01E1D4, 0x04B967);
  // 01:E1D8
  BLOCK(0xE1D8, 32);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DP, 0x05);
  SEP(0x20);
  JSL_AT(0x01E1E8, 0x04D1B9);
  // 01:E1EC
  BLOCK(0xE1EC, 8);
  JSL_AT(0x01E1EC, 0x04D1CA);
  // 01:E1F0
  BLOCK(0xE1F0, 5);
  LDA8(DP, 0x0B);
  BPL(L_E1FB);
  // 01:E1F4
  BLOCK(0xE1F4, 10);
  LDA8(IMM, 0x37);
  JSL_AT(0x01E1F6, 0x01802B);
L_E1FA:  // 01:E1FA
  BLOCK(0xE1FA, 6);
  RTS(0x01E1FA);
L_E1FB:  // 01:E1FB
  BLOCK(0xE1FB, 10);
  LDA8(IMM, 0x36);
  JSL_AT(0x01E1FD, 0x01802B);
  // 01:E201
  BLOCK(0xE201, 6);
  RTS(0x01E201);
}

// State 8: the second animation to its marked frame; then the stage blocks, the player
// handed back with its saved X speed, the flags cleared, the object moved away, state $0A.
uint32_t body_01_E202_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E202
  BLOCK(0xE202, 8);
  JSL_AT(0x01E202, 0x04B94A);
  // 01:E206
  BLOCK(0xE206, 5);
  LDA8(DP, 0x0F);
  BMI(L_E217);
  // 01:E20A
  BLOCK(0xE20A, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x11);
  BEQ(L_E216);
  // 01:E212
  BLOCK(0xE212, 8);
  JSL_AT(0x01E212, 0x02D636);
L_E216:  // 01:E216
  BLOCK(0xE216, 6);
  RTS(0x01E216);
L_E217:  // 01:E217
  BLOCK(0xE217, 9);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x11);
  BEQ(L_E22E);
  // 01:E21F
  BLOCK(0xE21F, 6);
  JSR(0x01E21F, 0xE269, kRoutine01E269);
  // 01:E222
  BLOCK(0xE222, 7);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x11);
  BNE(L_E22E);
  // 01:E228
  BLOCK(0xE228, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x0A);
  BEQ(L_E23B);
L_E22E:  // 01:E22E
  BLOCK(0xE22E, 8);
  JSL_AT(0x01E22E, 0x04D1EF);
  // 01:E232
  BLOCK(0xE232, 12);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
L_E23B:  // 01:E23B
  BLOCK(0xE23B, 71);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F2A);
  REP(0x20);
  LDA16(DP, 0x1C);
  STA16(ABS, 0x09F2);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0400);
  STA16(DP, 0x05);
  SEP(0x20);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F64);
  STZ8(ABS, 0x1F35);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A7D);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTS(0x01E267);
}

// State $0C: nothing.
uint32_t body_01_E268_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E268
  BLOCK(0xE268, 6);
  RTS(0x01E268);
}

// ---- Block writers of the slot-5/12 trigger ------------------------------------------------

// The 2 x 3 block area from row $1FAE of $D59F (type 7) or $D5F9: one word per row of
// the area, each cell into the terrain map and the tile buffer.
uint32_t body_01_E269_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E269
  BLOCK(0xE269, 13);
  REP(0x20);
  LDA16(IMM, 0xD59F);
  LDX8(DP, 0x0A);
  CPX8(IMM, 0x07);
  BEQ(L_E277);
  // 01:E274
  BLOCK(0xE274, 3);
  LDA16(IMM, 0xD5F9);
L_E277:  // 01:E277
  BLOCK(0xE277, 78);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(DP, 0x27);
  ASL_A16();
  ADC16(DP, 0x27);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E29F, 0x04BEC0);
  // 01:E2A3
  BLOCK(0xE2A3, 8);
  JSL_AT(0x01E2A3, 0x00BB6C);
  // 01:E2A7
  BLOCK(0xE2A7, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  JSL_AT(0x01E2B0, 0x04BEC0);
  // 01:E2B4
  BLOCK(0xE2B4, 8);
  JSL_AT(0x01E2B4, 0x00BB6C);
  // 01:E2B8
  BLOCK(0xE2B8, 51);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01E2CB, 0x04BEC0);
  // 01:E2CF
  BLOCK(0xE2CF, 8);
  JSL_AT(0x01E2CF, 0x00BB6C);
  // 01:E2D3
  BLOCK(0xE2D3, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  JSL_AT(0x01E2DC, 0x04BEC0);
  // 01:E2E0
  BLOCK(0xE2E0, 8);
  JSL_AT(0x01E2E0, 0x00BB6C);
  // 01:E2E4
  BLOCK(0xE2E4, 56);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  JSL_AT(0x01E2FB, 0x04BEC0);
  // 01:E2FF
  BLOCK(0xE2FF, 8);
  JSL_AT(0x01E2FF, 0x00BB6C);
  // 01:E303
  BLOCK(0xE303, 22);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  JSL_AT(0x01E30C, 0x04BEC0);
  // 01:E310
  BLOCK(0xE310, 8);
  JSL_AT(0x01E310, 0x00BB6C);
  // 01:E314
  BLOCK(0xE314, 9);
  SEP(0x20);
  RTS(0x01E316);
}

// The 2 x 3 block area from row +$0B & $3F of $D653 (type 7) or $D737: six words, left
// column top to bottom, then the right column.
uint32_t body_01_E317_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E317
  BLOCK(0xE317, 13);
  REP(0x20);
  LDA16(IMM, 0xD653);
  LDX8(DP, 0x0A);
  CPX8(IMM, 0x07);
  BEQ(L_E325);
  // 01:E322
  BLOCK(0xE322, 3);
  LDA16(IMM, 0xD737);
L_E325:  // 01:E325
  BLOCK(0xE325, 81);
  STA16(ABS, 0x0002);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x003F);
  ASL_A16();
  ASL_A16();
  STA16(ABS, 0x0000);
  ASL_A16();
  ADC16(ABS, 0x0000);
  CLC();
  ADC16(ABS, 0x0002);
  STA16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x1A);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E34F, 0x04BEC0);
  // 01:E353
  BLOCK(0xE353, 8);
  JSL_AT(0x01E353, 0x00BB6C);
  // 01:E357
  BLOCK(0xE357, 42);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E365, 0x04BEC0);
  // 01:E369
  BLOCK(0xE369, 8);
  JSL_AT(0x01E369, 0x00BB6C);
  // 01:E36D
  BLOCK(0xE36D, 47);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E37F, 0x04BEC0);
  // 01:E383
  BLOCK(0xE383, 8);
  JSL_AT(0x01E383, 0x00BB6C);
  // 01:E387
  BLOCK(0xE387, 61);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E3A2, 0x04BEC0);
  // 01:E3A6
  BLOCK(0xE3A6, 8);
  JSL_AT(0x01E3A6, 0x00BB6C);
  // 01:E3AA
  BLOCK(0xE3AA, 42);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E3B8, 0x04BEC0);
  // 01:E3BC
  BLOCK(0xE3BC, 8);
  JSL_AT(0x01E3BC, 0x00BB6C);
  // 01:E3C0
  BLOCK(0xE3C0, 47);
  INC16(DP, 0x27);
  INC16(DP, 0x27);
  LDA16(DPIND, 0x27);
  STA16(ABS, 0x0008);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(ABS, 0x0002);
  JSL_AT(0x01E3D2, 0x04BEC0);
  // 01:E3D6
  BLOCK(0xE3D6, 8);
  JSL_AT(0x01E3D6, 0x00BB6C);
  // 01:E3DA
  BLOCK(0xE3DA, 9);
  SEP(0x20);
  RTS(0x01E3DC);
}

// Always A = 1.
uint32_t body_01_E3DD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E3DD
  BLOCK(0xE3DD, 8);
  LDA8(IMM, 0x01);
  RTS(0x01E3DF);
}

// $6B00-$6B7F cleared, the 32 bytes at $2F:9FE0 to $6A00, $1F6A/$1F6D/$1F6E set and
// $1F6C counted.
uint32_t body_01_E3E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E3E0
  BLOCK(0xE3E0, 12);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F6A);
  REP(0x10);
  LDX16(IMM, 0x007F);
L_E3EA:  // 01:E3EA
  BLOCK(0xE3EA, 9);
  STZ8(ABSX, 0x6B00);
  DEX16();
  BPL(L_E3EA);
  // 01:E3F0
  BLOCK(0xE3F0, 5);
  SEP(0x10);
  LDX8(IMM, 0x1F);
L_E3F4:  // 01:E3F4
  BLOCK(0xE3F4, 14);
  LDA8(LONGX, 0x2F9FE0);
  STA8(ABSX, 0x6A00);
  DEX8();
  BPL(L_E3F4);
  // 01:E3FE
  BLOCK(0xE3FE, 20);
  STZ8(ABS, 0x1F6D);
  STZ8(ABS, 0x1F6E);
  INC8(ABS, 0x1F6C);
  RTL(0x01E407);
}

// ---- Trigger of handler table T6 slot 6 -------------------------------------------------------

// Root: the state routine; state $0A deletes; outside the wide window deleted with the link.
uint32_t body_01_E439_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E439
  BLOCK(0xE439, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01E43B, 0xE453, kTableE453);
  // 01:E43E
  BLOCK(0xE43E, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x0A);
  BEQ_TAIL(0x01E43E, 0xE44F, kRoutine01E44F);
  // 01:E444
  BLOCK(0xE444, 8);
  JSL_AT(0x01E444, 0x02D58A);
  // 01:E448
  BLOCK(0xE448, 2);
  BCC(L_E44E);
  // 01:E44A
  BLOCK(0xE44A, 4);
  JML_AT(0x01E44A, 0x02D917);
L_E44E:  // 01:E44E
  BLOCK(0xE44E, 6);
  RTL(0x01E44E);
}

// State $0A: the delete routine.
uint32_t body_01_E44F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E44F
  BLOCK(0xE44F, 4);
  JML_AT(0x01E44F, 0x02D928);
}

// State 0: home X, collision set $D7F7, a wait of $B4 frames; state $0E.
uint32_t body_01_E463_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E463
  BLOCK(0xE463, 39);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(DP, 0x1A);
  LDA16(IMM, 0xD7F7);
  STA16(DP, 0x20);
  LDA16(IMM, 0x00B4);
  STA16(DP, 0x1E);
  SEP(0x20);
  RTS(0x01E479);
}

// State 2: contact while the player can be taken over: the player held, its X speed
// saved, the colour set of gauge $0A0B loaded, the flags set, the lists cleared.
uint32_t body_01_E47A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E47A
  BLOCK(0xE47A, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x58);
  BEQ(L_E49F);
  // 01:E481
  BLOCK(0xE481, 8);
  LDA8(ABS, 0x0A7D);
  BIT8(IMM, 0x10);
  BNE(L_E49F);
  // 01:E488
  BLOCK(0xE488, 6);
  LDA8(ABS, 0x0A08);
  BEQ(L_E492);
  // 01:E48D
  BLOCK(0xE48D, 6);
  LDA8(ABS, 0x0A43);
  BEQ(L_E49F);
L_E492:  // 01:E492
  BLOCK(0xE492, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01E497, 0x04CC5C);
  // 01:E49B
  BLOCK(0xE49B, 5);
  SEP(0x10);
  BCS(L_E4A0);
L_E49F:  // 01:E49F
  BLOCK(0xE49F, 6);
  RTS(0x01E49F);
L_E4A0:  // 01:E4A0
  BLOCK(0xE4A0, 8);
  JSL_AT(0x01E4A0, 0x04D0E8);
  // 01:E4A4
  BLOCK(0xE4A4, 35);
  REP(0x20);
  LDA16(ABS, 0x09F2);
  STA16(DP, 0x1C);
  REP(0x10);
  LDA16(ABS, 0x0A0B);
  CLC();
  ADC16(IMM, 0x0100);
  TAY16();
  JSL_AT(0x01E4B5, 0x01805B);
  // 01:E4B9
  BLOCK(0xE4B9, 43);
  SEP(0x30);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x09E6);
  STA8(ABS, 0x1F25);
  STA8(ABS, 0x1F26);
  STA8(ABS, 0x1F28);
  STA8(ABS, 0x1F29);
  STA8(ABS, 0x1F2A);
  STA8(ABS, 0x1F27);
  JSL_AT(0x01E4D2, 0x04D394);
  // 01:E4D6
  BLOCK(0xE4D6, 8);
  JSL_AT(0x01E4D6, 0x04D4A3);
  // 01:E4DA
  BLOCK(0xE4DA, 8);
  JSL_AT(0x01E4DA, 0x04D4C9);
  // 01:E4DE
  BLOCK(0xE4DE, 8);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x06);
  BNE(L_E4EB);
  // 01:E4E5
  BLOCK(0xE4E5, 8);
  STZ8(ABS, 0x0A30);
  STZ8(ABS, 0x0A33);
L_E4EB:  // 01:E4EB
  BLOCK(0xE4EB, 16);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x00);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01E4F3);
}

// State 4: the player requests, its walk speed $0074 and the camera limits home X + 8.
uint32_t body_01_E4F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E4F4
  BLOCK(0xE4F4, 8);
  JSL_AT(0x01E4F4, 0x04D130);
  // 01:E4F8
  BLOCK(0xE4F8, 8);
  JSL_AT(0x01E4F8, 0x04D19E);
  // 01:E4FC
  BLOCK(0xE4FC, 44);
  LDA8(IMM, 0x06);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(IMM, 0x0074);
  STA16(ABS, 0x09F2);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABS, 0x1E70);
  STA16(ABS, 0x1E6E);
  SEP(0x20);
  RTS(0x01E516);
}

// State 6: the player moved by its X speed until the camera X reaches $1E70; then the
// object at home X + $10 and the player requests.
uint32_t body_01_E517_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E517
  BLOCK(0xE517, 22);
  PHD();
  PEA(0x09D8);
  PLD();
  JSL_AT(0x01E51C, 0x02D7F3);
  // 01:E520
  BLOCK(0xE520, 23);
  PLD();
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(ABS, 0x1E70);
  SEP(0x20);
  BNE(L_E545);
  // 01:E52D
  BLOCK(0xE52D, 32);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0010);
  STA16(DP, 0x05);
  SEP(0x20);
  JSL_AT(0x01E53D, 0x04D1B9);
  // 01:E541
  BLOCK(0xE541, 8);
  JSL_AT(0x01E541, 0x04D1CA);
L_E545:  // 01:E545
  BLOCK(0xE545, 6);
  RTS(0x01E545);
}

// State 8: the player handed back with its saved X speed and the flags cleared; the next
// step of the sub-type ($0100 further, state 2) or, at sub-type 0, the end ($1F53).
uint32_t body_01_E546_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E546
  BLOCK(0xE546, 8);
  JSL_AT(0x01E546, 0x04D1EF);
  // 01:E54A
  BLOCK(0xE54A, 77);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F2A);
  REP(0x20);
  LDA16(DP, 0x1C);
  STA16(ABS, 0x09F2);
  LDA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0400);
  STA16(DP, 0x05);
  SEP(0x20);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F64);
  STZ8(ABS, 0x1F35);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A7D);
  LDA8(DP, 0x0B);
  BNE(L_E594);
  // 01:E57F
  BLOCK(0xE57F, 39);
  INC8(DP, 0x0B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  REP(0x20);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x1A);
  STA16(DP, 0x05);
  SEP(0x20);
  RTS(0x01E593);
L_E594:  // 01:E594
  BLOCK(0xE594, 17);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F53);
  RTS(0x01E59D);
}

// State $0C: the wait counted down; at 0 the player's animation $52, its release, state 4.
uint32_t body_01_E59E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E59E
  BLOCK(0xE59E, 15);
  REP(0x20);
  DEC16(DP, 0x1E);
  SEP(0x20);
  BNE(L_E5BE);
  // 01:E5A6
  BLOCK(0xE5A6, 24);
  PHD();
  PEA(0x09D8);
  PLD();
  LDA8(IMM, 0x52);
  JSL_AT(0x01E5AD, 0x04B967);
  // 01:E5B1
  BLOCK(0xE5B1, 20);
  PLD();
  LDA8(IMM, 0x04);
  STA8(ABS, 0x0A42);
  STZ8(ABS, 0x0A7D);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_E5BE:  // 01:E5BE
  BLOCK(0xE5BE, 6);
  RTS(0x01E5BE);
}

// State $0E: once the camera X reaches $1400, $1F53 set and state $0A.
uint32_t body_01_E5BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E5BF
  BLOCK(0xE5BF, 16);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x1400);
  SEP(0x20);
  BCC(L_E5D4);
  // 01:E5CB
  BLOCK(0xE5CB, 11);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F53);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
L_E5D4:  // 01:E5D4
  BLOCK(0xE5D4, 6);
  RTS(0x01E5D4);
}

// ---- Window-effect routines -------------------------------------------------------------------

// Start: once only ($1F56); the window registers' shadow block from $06:D7FB, all four
// edge tables emptied, the shape's parameters from the row +$0B of $D825.
uint32_t body_01_E5E0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E5E0
  BLOCK(0xE5E0, 6);
  LDA8(ABS, 0x1F56);
  BEQ(L_E5E9);
  // 01:E5E5
  BLOCK(0xE5E5, 4);
  JML_AT(0x01E5E5, 0x02D917);
L_E5E9:  // 01:E5E9
  BLOCK(0xE5E9, 31);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F56);
  STZ8(DP, 0x2F);
  REP(0x30);
  PHB();
  LDX16(IMM, 0xD7FB);
  LDY16(IMM, 0x08ED);
  LDA16(IMM, 0x000D);
  MVN(0xE5FC, 0x06, 0x00);
  // 01:E5FF
  BLOCK(0xE5FF, 7);
  PLB();
  LDX16(IMM, 0x00FE);
L_E603:  // 01:E603
  BLOCK(0xE603, 36);
  LDA16(IMM, 0xFFFF);
  STA16(LONGX, 0x7FE000);
  STA16(LONGX, 0x7FE200);
  LDA16(IMM, 0x0000);
  STA16(LONGX, 0x7FE100);
  STA16(LONGX, 0x7FE300);
  DEX16();
  DEX16();
  BPL(L_E603);
  // 01:E61D
  BLOCK(0xE61D, 73);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xD825);
  STA16(DP, 0x28);
  LDA16(ABSX, 0xD827);
  STA16(DP, 0x2A);
  SEC();
  SBC16(ABS, 0x1EA0);
  STA16(DP, 0x2D);
  LDA16(IMM, 0x4FDE);
  STA16(ABS, 0x0300);
  SEP(0x30);
  LDA8(ABS, 0x1F18);
  STA8(DP, 0x2C);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTL(0x01E646);
}

// Open window: the window flags dropped, window 1 over the whole line on the main screen.
uint32_t body_01_E647_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E647
  BLOCK(0xE647, 47);
  STZ8(ABS, 0x08ED);
  STZ8(ABS, 0x08F4);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x212E);
  STA8(ABS, 0x1FA9);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2126);
  STZ8(ABS, 0x2127);
  STZ8(DP, 0x26);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x01E667);
}

// Oscillator: +$26 swings by the step +$27 between $9F and $00, turning at the ends.
uint32_t body_01_E69D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E69D
  BLOCK(0xE69D, 11);
  SEP(0x20);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_E6C4);
  // 01:E6A6
  BLOCK(0xE6A6, 18);
  LDA8(DP, 0x26);
  CLC();
  ADC8(DP, 0x27);
  STA8(DP, 0x26);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x80);
  BCC(L_E6B9);
  // 01:E6B3
  BLOCK(0xE6B3, 4);
  CMP8(IMM, 0xA0);
  BCS(L_E6C4);
  // 01:E6B7
  BLOCK(0xE6B7, 3);
  BRA(L_E6BD);
L_E6B9:  // 01:E6B9
  BLOCK(0xE6B9, 4);
  CMP8(IMM, 0x60);
  BPL(L_E6C4);
L_E6BD:  // 01:E6BD
  BLOCK(0xE6BD, 10);
  LDA8(DP, 0x27);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(DP, 0x27);
L_E6C4:  // 01:E6C4
  BLOCK(0xE6C4, 6);
  RTS(0x01E6C4);
}

// Delayed colour window: from the fourth call on, the colour-window shadows $00C5-$00CA.
uint32_t body_01_E6C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E6C9
  BLOCK(0xE6C9, 7);
  LDA8(DP, 0x2F);
  CMP8(IMM, 0x03);
  BEQ(L_E6D2);
  // 01:E6CF
  BLOCK(0xE6CF, 11);
  INC8(DP, 0x2F);
  RTS(0x01E6D1);
L_E6D2:  // 01:E6D2
  BLOCK(0xE6D2, 42);
  LDA8(IMM, 0x20);
  STA8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  STZ8(ABS, 0x00C8);
  LDA8(ABS, 0x00C9);
  AND8(IMM, 0x03);
  ORA8(IMM, 0x82);
  STA8(ABS, 0x00C9);
  LDA8(ABS, 0x00CA);
  ORA8(IMM, 0x23);
  STA8(ABS, 0x00CA);
  RTS(0x01E6EF);
}

// Window reset, long entry.
uint32_t body_01_E73F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E73F
  BLOCK(0xE73F, 6);
  JSR(0x01E73F, 0xE743, kRoutine01E743);
  // 01:E742
  BLOCK(0xE742, 6);
  RTL(0x01E742);
}

// Window reset: the window flags, the colour-window shadows and the window registers
// back to their defaults; bit 7 of $1F3F cleared.
uint32_t body_01_E743_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E743
  BLOCK(0xE743, 72);
  STZ8(ABS, 0x08ED);
  STZ8(ABS, 0x08F4);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  STZ8(ABS, 0x00C8);
  LDA8(IMM, 0xF0);
  TRB8(ABS, 0x00C9);
  STZ8(ABS, 0x2127);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2126);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x212E);
  STA8(ABS, 0x1FA9);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x212F);
  STA8(ABS, 0x1FAA);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F3F);
  RTS(0x01E774);
}

// Window shape copy: on even frames the main-screen shadow block and edge tables $E000/
// $E100, on odd frames the sub-screen ones $E200/$E300, from $6800/$6900 read backwards.
uint32_t body_01_E7D8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:E7D8
  BLOCK(0xE7D8, 21);
  PHP();
  PHB();
  LDA8(IMM, 0x00);
  REP(0x30);
  LDA16(ABS, 0x09CC);
  BIT16(IMM, 0x0001);
  BNE(L_E810);
  // 01:E7E6
  BLOCK(0xE7E6, 16);
  LDX16(IMM, 0xD809);
  LDY16(IMM, 0x095C);
  LDA16(IMM, 0x000D);
  MVN(0xE7EF, 0x06, 0x00);
  // 01:E7F2
  BLOCK(0xE7F2, 12);
  SEP(0x30);
  LDA8(DP, 0x2D);
  ASL_A8();
  TAY8();
  LDX8(IMM, 0x00);
L_E7FA:  // 01:E7FA
  BLOCK(0xE7FA, 27);
  LDA8(ABSY, 0x6800);
  STA8(LONGX, 0x7FE000);
  LDA8(ABSY, 0x6900);
  STA8(LONGX, 0x7FE100);
  INX8();
  DEY8();
  CPX8(DP, 0x2D);
  BNE(L_E7FA);
  // 01:E80E
  BLOCK(0xE80E, 3);
  BRA(L_E83A);
L_E810:  // 01:E810
  BLOCK(0xE810, 19);
  REP(0x30);
  LDX16(IMM, 0xD817);
  LDY16(IMM, 0x095C);
  LDA16(IMM, 0x0007);
  MVN(0xE81B, 0x06, 0x00);
  // 01:E81E
  BLOCK(0xE81E, 12);
  SEP(0x30);
  LDA8(DP, 0x2D);
  ASL_A8();
  TAY8();
  LDX8(IMM, 0x00);
L_E826:  // 01:E826
  BLOCK(0xE826, 27);
  LDA8(ABSY, 0x6800);
  STA8(LONGX, 0x7FE200);
  LDA8(ABSY, 0x6900);
  STA8(LONGX, 0x7FE300);
  INX8();
  DEY8();
  CPX8(DP, 0x2D);
  BNE(L_E826);
L_E83A:  // 01:E83A
  BLOCK(0xE83A, 14);
  PLB();
  PLP();
  RTS(0x01E83C);
}
