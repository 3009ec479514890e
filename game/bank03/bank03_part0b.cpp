// Translated routines of $03:D800-$03:DFFF: the rest of the main-object type $2F tree (the
// selection column and its window line table, the selection, the cancel and re-arm steps,
// the confirm sequence and its window helpers, children, removal), the handler tree of
// small-object type $06 and the zone trigger of handler table T3a slot 15. All of them are
// built from what they do: their block addresses are not known, so none yields inside.
#include "game/bank03_part0b.h"

#include "game/bank00_part06.h"
#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "game/bank03_part0a.h"
#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycle; block moves run to their end.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Type $2F: selection column ---------------------------------------------------------------

// The closing on-screen test of every sub-state, which returns to the stub.
static uint32_t tail_03_DAA4(CpuState *cpu, const RecompFrame &rf_) {
  // 03:DAA4
  BLOCK(0xDAA4, 4);
  JML(0x03DAA4, 0x02D611, kRoutine02D611);
}

// Line writer: word +$38 at the lines +$36 and +$37 of the window line table, then the
// closing on-screen test.
static uint32_t tail_03_D890(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D890
  BLOCK(0xD890, 41);
  REP(0x30);
  LDA16(DP, 0x36);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(DP, 0x38);
  STA16(LONGX, 0x7FB800);
  LDA16(DP, 0x37);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(DP, 0x38);
  STA16(LONGX, 0x7FB800);
  SEP(0x30);
  return tail_03_DAA4(cpu, rf_);
}

// Sub-state $04: saves the window shadows, clears the line table, sets up window 1 and the
// transfer blocks, and draws the first line of a column $20 pixels wide at the object's
// screen X (plus the signed offset of the stage's table byte), $24 pixels above its Y.
uint32_t body_03_D821_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D821
  BLOCK(0xD821, 18);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSL_AT(0x03D825, 0x048C7F);
  // 03:D829
  BLOCK(0xD829, 6);
  JSR(0x03D829, 0xDB5E, kRoutine03DB5E);
  // 03:D82C
  BLOCK(0xD82C, 6);
  JSR(0x03D82C, 0xDAE7, kRoutine03DAE7);
  // 03:D82F
  BLOCK(0xD82F, 6);
  JSR(0x03D82F, 0xDB3D, kRoutine03DB3D);
  // 03:D832
  BLOCK(0xD832, 30);
  INC8(ABS, 0x08D1);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  DEC_A16();
  TAX8();
  LDA16(ABSX, 0xB0F4);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_D84C);
  // 03:D849
  BLOCK(0xD849, 3);
  ORA16(IMM, 0xFF00);
L_D84C:  // 03:D84C
  BLOCK(0xD84C, 62);
  CLC();
  ADC16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  STA16(ABS, 0x0000);
  CLC();
  ADC16(IMM, 0x0020);
  XBA();
  ORA16(ABS, 0x0000);
  STA16(DP, 0x38);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0024);
  SEC();
  SBC16(ABS, 0x1E60);
  SEP(0x20);
  STA8(DP, 0x36);
  STA8(DP, 0x37);
  LDA8(IMM, 0x34);
  STA8(DP, 0x35);
  STZ8(DP, 0x34);
  return tail_03_D890(cpu, rf_);
}

// Sub-state $06: grows the column a line up and a line down a frame; after $33 frames the
// column is open (+$3A counts it) and the selection follows.
uint32_t body_03_D87F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D87F
  BLOCK(0xD87F, 7);
  DEC8(DP, 0x35);
  BNE(L_D88C);
  // 03:D883
  BLOCK(0xD883, 18);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(DP, 0x3A);
  return tail_03_DAA4(cpu, rf_);
L_D88C:  // 03:D88C
  BLOCK(0xD88C, 10);
  DEC8(DP, 0x36);
  INC8(DP, 0x37);
  return tail_03_D890(cpu, rf_);
}

// Sub-state $08: the selection among the enabled entries; bit 6 of $0A13 (request $11)
// chooses the column sequence, bit 7 the release step; either erases the column's ends
// and starts its closing.
uint32_t body_03_D8B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D8B1
  BLOCK(0xD8B1, 7);
  LDA8(ABS, 0x0A13);
  BIT8(IMM, 0x40);
  BEQ(L_D8C4);
  // 03:D8B8
  BLOCK(0xD8B8, 13);
  LDA8(IMM, 0x10);
  STA8(DP, 0x03);
  LDA8(IMM, 0x11);
  JSL(0x03D8BE, 0x01802B, kRoutine01802B);
  // 03:D8C2
  BLOCK(0xD8C2, 3);
  BRA(L_D907);
L_D8C4:  // 03:D8C4
  BLOCK(0xD8C4, 4);
  BIT8(IMM, 0x80);
  BEQ(L_D8D0);
  // 03:D8C8
  BLOCK(0xD8C8, 8);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x03);
  BRA(L_D907);
L_D8D0:  // 03:D8D0
  BLOCK(0xD8D0, 4);
  BIT8(IMM, 0x08);
  BEQ(L_D8E4);
  // 03:D8D4
  BLOCK(0xD8D4, 3);
  LDX8(DP, 0x34);
L_D8D6:  // 03:D8D6
  BLOCK(0xD8D6, 4);
  CPX8(IMM, 0x00);
  BEQ(L_D904);
  // 03:D8DA
  BLOCK(0xD8DA, 12);
  DEX8();
  LDA8(ABSX, 0xC46D);
  AND8(ABS, 0x1FD7);
  BEQ(L_D8D6);
  // 03:D8E2
  BLOCK(0xD8E2, 6);
  STX8(DP, 0x34);
  BRA(L_D8F8);
L_D8E4:  // 03:D8E4
  BLOCK(0xD8E4, 4);
  BIT8(IMM, 0x04);
  BEQ(L_D904);
  // 03:D8E8
  BLOCK(0xD8E8, 3);
  LDX8(DP, 0x34);
L_D8EA:  // 03:D8EA
  BLOCK(0xD8EA, 4);
  CPX8(IMM, 0x03);
  BPL(L_D904);
  // 03:D8EE
  BLOCK(0xD8EE, 12);
  INX8();
  LDA8(ABSX, 0xC46D);
  AND8(ABS, 0x1FD7);
  BEQ(L_D8EA);
  // 03:D8F6
  BLOCK(0xD8F6, 3);
  STX8(DP, 0x34);
L_D8F8:  // 03:D8F8
  BLOCK(0xD8F8, 15);
  LDA8(IMM, 0xFC);
  TRB8(DP, 0x34);
  LDA8(IMM, 0x1C);
  JSL(0x03D8FE, 0x01802B, kRoutine01802B);
L_D904:  // 03:D904
  BLOCK(0xD904, 3);
  return tail_03_DAA4(cpu, rf_);
L_D907:  // 03:D907
  BLOCK(0xD907, 26);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x3A);
  LDA8(IMM, 0x34);
  STA8(DP, 0x35);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x38);
  STZ8(DP, 0x39);
  return tail_03_D890(cpu, rf_);
}

// Sub-state $0A: shrinks the column a line from each end a frame; then restores the
// window shadows, clears the line table and takes the sub-state kept in +$03.
uint32_t body_03_D91E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D91E
  BLOCK(0xD91E, 7);
  DEC8(DP, 0x35);
  BNE(L_D931);
  // 03:D922
  BLOCK(0xD922, 14);
  LDA8(DP, 0x03);
  STA8(DP, 0x02);
  JSL_AT(0x03D926, 0x048CD4);
  // 03:D92A
  BLOCK(0xD92A, 6);
  JSR(0x03D92A, 0xDB5E, kRoutine03DB5E);
  // 03:D92D
  BLOCK(0xD92D, 3);
  return tail_03_DAA4(cpu, rf_);
L_D931:  // 03:D931
  BLOCK(0xD931, 10);
  INC8(DP, 0x36);
  DEC8(DP, 0x37);
  return tail_03_D890(cpu, rf_);
}

// ---- Type $2F: cancel and re-arm ----------------------------------------------------------------

// Sub-state $0C: the player request, undoes the counters and flags of the opening steps,
// restores the camera limit target.
uint32_t body_03_D937_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D937
  BLOCK(0xD937, 8);
  JSL_AT(0x03D937, 0x04D169);
  // 03:D93B
  BLOCK(0xD93B, 6);
  LDA8(ABS, 0x0A54);
  BEQ(L_D943);
  // 03:D940
  BLOCK(0xD940, 6);
  DEC8(ABS, 0x0A54);
L_D943:  // 03:D943
  BLOCK(0xD943, 26);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F3F);
  STZ8(ABS, 0x08D1);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03D94F, 0xDAA8, kRoutine03DAA8);
  // 03:D952
  BLOCK(0xD952, 3);
  return tail_03_DAA4(cpu, rf_);
}

// Sub-state $0E: without a contact and with the player outside $48 pixels right and $26
// pixels left of the object, back to sub-state $00.
uint32_t body_03_D955_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D955
  BLOCK(0xD955, 10);
  REP(0x20);
  LDA16(DP, 0x2C);
  AND16(IMM, 0x0003);
  BNE(L_D973);
  // 03:D95E
  BLOCK(0xD95E, 13);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x09DD);
  ADC16(IMM, 0x0048);
  BMI(L_D96F);
  // 03:D96A
  BLOCK(0xD96A, 5);
  CMP16(IMM, 0x0070);
  BCC(L_D973);
L_D96F:  // 03:D96F
  BLOCK(0xD96F, 6);
  SEP(0x20);
  STZ8(DP, 0x02);
L_D973:  // 03:D973
  BLOCK(0xD973, 6);
  SEP(0x20);
  return tail_03_DAA4(cpu, rf_);
}

// ---- Type $2F: confirm sequence -----------------------------------------------------------------

// Sub-state $10: saves and installs the window shadows, a column window one pixel to each
// side of the object's screen X at its screen line (8 above its Y), request $4D.
uint32_t body_03_D979_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D979
  BLOCK(0xD979, 8);
  JSL_AT(0x03D979, 0x048C7F);
  // 03:D97D
  BLOCK(0xD97D, 6);
  JSR(0x03D97D, 0xDB11, kRoutine03DB11);
  // 03:D980
  BLOCK(0xD980, 66);
  INC8(ABS, 0x08D1);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x1E5D);
  INC_A16();
  XBA();
  STA16(ABS, 0x0000);
  XBA();
  DEC_A16();
  DEC_A16();
  ORA16(ABS, 0x0000);
  STA16(DP, 0x38);
  LDA16(DP, 0x08);
  SEC();
  SBC16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0008);
  SEP(0x20);
  STA8(DP, 0x36);
  STA8(DP, 0x37);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x4D);
  JSL(0x03D9AE, 0x01802B, kRoutine01802B);
  // 03:D9B2
  BLOCK(0xD9B2, 3);
  return tail_03_DAA4(cpu, rf_);
}

// Sub-state $12: draws the column window upward two lines a frame to line 0; then timer $1D.
uint32_t body_03_D9B5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D9B5
  BLOCK(0xD9B5, 7);
  LDA8(DP, 0x36);
  AND8(IMM, 0xFE);
  BNE(L_D9C8);
  // 03:D9BB
  BLOCK(0xD9BB, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1D);
  STA8(DP, 0x35);
  STZ8(DP, 0x36);
  return tail_03_DAA4(cpu, rf_);
L_D9C8:  // 03:D9C8
  BLOCK(0xD9C8, 19);
  REP(0x30);
  LDA16(DP, 0x36);
  AND16(IMM, 0x00FF);
  ASL_A16();
  DEC_A16();
  DEC_A16();
  BMI(L_D9E2);
  // 03:D9D4
  BLOCK(0xD9D4, 17);
  TAX16();
  LDA16(DP, 0x38);
  STA16(LONGX, 0x7FB800);
  DEX16();
  DEX16();
  BMI(L_D9E2);
  // 03:D9DE
  BLOCK(0xD9DE, 6);
  STA16(LONGX, 0x7FB800);
L_D9E2:  // 03:D9E2
  BLOCK(0xD9E2, 19);
  SEP(0x30);
  DEC8(DP, 0x36);
  DEC8(DP, 0x36);
  return tail_03_DAA4(cpu, rf_);
}

// Fixed-colour step and the closing on-screen test.
static uint32_t tail_03_DA76(CpuState *cpu, const RecompFrame &rf_) {
  // 03:DA76
  BLOCK(0xDA76, 6);
  JSR(0x03DA76, 0xDB75, kRoutine03DB75);
  // 03:DA79
  BLOCK(0xDA79, 3);
  return tail_03_DAA4(cpu, rf_);
}

// Sub-state $14: widens the column a pixel to each side a frame; the frame that finds the
// timer at 0 still widens and moves on.
uint32_t body_03_D9EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D9EB
  BLOCK(0xD9EB, 5);
  LDA8(DP, 0x35);
  BNE(L_D9F3);
  // 03:D9EF
  BLOCK(0xD9EF, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_D9F3:  // 03:D9F3
  BLOCK(0xD9F3, 21);
  DEC8(DP, 0x35);
  DEC8(DP, 0x38);
  INC8(DP, 0x39);
  JSR(0x03D9F9, 0xDB86, kRoutine03DB86);
  return tail_03_DA76(cpu, rf_);
}

// Sub-state $16: frees the slot-0CC8 record.
uint32_t body_03_DA02_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DA02
  BLOCK(0xDA02, 17);
  STZ8(ABS, 0x0CC8);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_03_DA76(cpu, rf_);
}

// Sub-state $18: starts the task of $00:B51D with $00F2 = (entry + $68) x 2; timer $78.
uint32_t body_03_DA0F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DA0F
  BLOCK(0xDA0F, 32);
  LDA8(DP, 0x34);
  CLC();
  ADC8(IMM, 0x68);
  ASL_A8();
  STA8(ABS, 0x00F2);
  PHD();
  PEA(0x0000);
  PLD();
  JSL(0x03DA1E, 0x00B4FF, kRoutine00B4FF);
  // 03:DA22
  BLOCK(0xDA22, 20);
  PLD();
  LDA8(IMM, 0x78);
  STA8(DP, 0x35);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  return tail_03_DA76(cpu, rf_);
}

// Sub-state $1C: after 30 frames brings up the slot-0CC8 record in its type-0 form 39
// pixels above the object with the selected entry; timer $3C.
uint32_t body_03_DA30_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DA30
  BLOCK(0xDA30, 7);
  DEC8(DP, 0x35);
  BNE(L_DA67);
  // 03:DA34
  BLOCK(0xDA34, 85);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x35);
  INC8(ABS, 0x0CC8);
  STZ8(ABS, 0x0CD2);
  STZ8(ABS, 0x0CFC);
  LDA8(DP, 0x34);
  STA8(ABS, 0x0D13);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0CCD);
  LDA16(DP, 0x08);
  CLC();
  SBC16(IMM, 0x0026);
  STA16(ABS, 0x0CD0);
  LDA16(IMM, 0x2A00);
  STA16(ABS, 0x0CC9);
  STZ16(ABS, 0x0CCB);
  SEP(0x20);
L_DA67:  // 03:DA67
  BLOCK(0xDA67, 3);
  return tail_03_DA76(cpu, rf_);
}

// Sub-state $1A: holds until the timer runs out; then timer $1E.
uint32_t body_03_DA6A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DA6A
  BLOCK(0xDA6A, 7);
  DEC8(DP, 0x35);
  BNE(L_DA76);
  // 03:DA6E
  BLOCK(0xDA6E, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x35);
L_DA76:
  return tail_03_DA76(cpu, rf_);
}

// Sub-state $1E: narrows the column a pixel from each side a frame while the timer lasts;
// then restores the shadows, the player request, the camera limit target, sub-state $0E.
uint32_t body_03_DA7B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DA7B
  BLOCK(0xDA7B, 5);
  LDA8(DP, 0x35);
  BMI(L_DA8A);
  // 03:DA7F
  BLOCK(0xDA7F, 21);
  DEC8(DP, 0x35);
  INC8(DP, 0x38);
  DEC8(DP, 0x39);
  JSR(0x03DA85, 0xDB86, kRoutine03DB86);
  return tail_03_DA76(cpu, rf_);
L_DA8A:  // 03:DA8A
  BLOCK(0xDA8A, 19);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F3F);
  STZ8(ABS, 0x08D1);
  JSL_AT(0x03DA92, 0x048CD4);
  // 03:DA96
  BLOCK(0xDA96, 13);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x02);
  JSL_AT(0x03DA9A, 0x04D169);
  // 03:DA9E
  BLOCK(0xDA9E, 6);
  JSR(0x03DA9E, 0xDAA8, kRoutine03DAA8);
  return tail_03_DAA4(cpu, rf_);
}

// Camera restore: the camera limit target from +$3D.
uint32_t body_03_DAA8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DAA8
  BLOCK(0xDAA8, 21);
  REP(0x20);
  LDA16(DP, 0x3D);
  STA16(ABS, 0x1E78);
  SEP(0x20);
  RTS(0x03DAB1);
}

// ---- Type $2F: children, window helpers, removal ------------------------------------------------

// Five small-object type-$11 children numbered 4 to 0, with bit 7 of the stage's table
// byte, linked to this record; stops at the first full list.
uint32_t body_03_DAB2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DAB2
  BLOCK(0xDAB2, 24);
  LDX8(ABS, 0x1FAE);
  DEX8();
  LDA8(ABSX, 0xB0F4);
  AND8(IMM, 0x80);
  STA8(ABS, 0x0000);
  REP(0x10);
  LDY16(IMM, 0x0004);
L_DAC3:  // 03:DAC3
  BLOCK(0xDAC3, 8);
  JSL(0x03DAC3, 0x02D859, kRoutine02D859);
  // 03:DAC7
  BLOCK(0xDAC7, 2);
  BNE(L_DAE4);
  // 03:DAC9
  BLOCK(0xDAC9, 40);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x11);
  STA8(ABSX, 0x000A);
  TYA8();
  ORA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  SEP(0x20);
  DEY16();
  BPL(L_DAC3);
L_DAE4:  // 03:DAE4
  BLOCK(0xDAE4, 9);
  SEP(0x30);
  RTS(0x03DAE6);
}

// Window set-up of the selection column: window 1 on all four layers, layers 1, 2 and
// objects on both screens, window 1 empty, the main-screen window mask $17.
uint32_t body_03_DAE7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DAE7
  BLOCK(0xDAE7, 50);
  LDA8(IMM, 0x22);
  STA8(ABS, 0x00C5);
  STA8(ABS, 0x00C6);
  STZ8(ABS, 0x00C8);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STA8(ABS, 0x00C2);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x2126);
  STZ8(ABS, 0x2127);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x1FA9);
  STA8(ABS, 0x212E);
  RTS(0x03DB0A);
}

// Window and colour-math shadows of the confirm column; leaves A = 0.
uint32_t body_03_DB11_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DB11
  BLOCK(0xDB11, 56);
  LDA8(IMM, 0x22);
  STA8(ABS, 0x00C5);
  STA8(ABS, 0x00C8);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x1FA9);
  STA8(ABS, 0x212E);
  LDA8(IMM, 0x90);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x7F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x18);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x00CD);
  RTS(0x03DB3C);
}

// The two parameter blocks of the column: 7 bytes of $06:C471 to $08D1, 10 bytes of
// $06:C478 to $0952.
uint32_t body_03_DB3D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DB3D
  BLOCK(0xDB3D, 32);
  PHB();
  PHD();
  REP(0x30);
  LDX16(IMM, 0xC471);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x0006);
  MVN(0xDB4A, 0x06, 0x00);
  // 03:DB4D
  BLOCK(0xDB4D, 23);
  LDX16(IMM, 0xC478);
  LDY16(IMM, 0x0952);
  LDA16(IMM, 0x0009);
  MVN(0xDB56, 0x06, 0x00);
  // 03:DB59
  BLOCK(0xDB59, 16);
  PLD();
  PLB();
  SEP(0x30);
  RTS(0x03DB5D);
}

// Clears the window line table to $FFFF; leaves the data bank at $06.
uint32_t body_03_DB5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DB5E
  BLOCK(0xDB5E, 18);
  REP(0x30);
  PEA(0x067F);
  PLB();
  LDA16(IMM, 0xFFFF);
  LDX16(IMM, 0x01FE);
L_DB69:  // 03:DB69
  BLOCK(0xDB69, 10);
  STA16(ABSX, 0xB800);
  DEX16();
  DEX16();
  BPL(L_DB69);
  // 03:DB70
  BLOCK(0xDB70, 13);
  PLB();
  SEP(0x30);
  RTS(0x03DB73);
}

// Fixed-colour step: the low three bits of $00CC follow the frame counter.
uint32_t body_03_DB75_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DB75
  BLOCK(0xDB75, 26);
  LDA8(IMM, 0x07);
  TRB8(ABS, 0x00CC);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x07);
  ORA8(ABS, 0x00CC);
  STA8(ABS, 0x00CC);
  RTS(0x03DB85);
}

// Column fill: the window word +$38 into the lines +$37 down to +$36 (at least +$37).
uint32_t body_03_DB86_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DB86
  BLOCK(0xDB86, 40);
  REP(0x30);
  LDA16(DP, 0x36);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(LONG, 0x7FCD90);
  LDA16(DP, 0x37);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(DP, 0x38);
  PEA(0x067F);
  PLB();
L_DBA1:  // 03:DBA1
  BLOCK(0xDBA1, 14);
  STA16(ABSX, 0xB800);
  DEX16();
  DEX16();
  CPX16(ABS, 0xCD90);
  BPL(L_DBA1);
  // 03:DBAB
  BLOCK(0xDBAB, 14);
  PLB();
  SEP(0x30);
  RTS(0x03DBAE);
}

// States 4 to $0A: the first frame clears the window line table, the next frees $1F3F and
// $08D1 and deletes the record.
uint32_t body_03_DBAF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DBAF
  BLOCK(0xDBAF, 5);
  LDA8(DP, 0x02);
  BNE(L_DBBA);
  // 03:DBB3
  BLOCK(0xDBB3, 11);
  INC8(DP, 0x02);
  JSR(0x03DBB5, 0xDB5E, kRoutine03DB5E);
  // 03:DBB8
  BLOCK(0xDBB8, 6);
  RTL(0x03DBB8);
L_DBBA:  // 03:DBBA
  BLOCK(0xDBBA, 12);
  STZ8(ABS, 0x1F3F);
  STZ8(ABS, 0x08D1);
  JML(0x03DBC0, 0x02D917, kRoutine02D917);
}

// Resets the state of the records of type 8 in object list 1D18.
uint32_t body_03_DBC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DBC5
  BLOCK(0xDBC5, 6);
  REP(0x10);
  LDX16(IMM, 0x1D18);
L_DBCA:  // 03:DBCA
  BLOCK(0xDBCA, 6);
  LDA8(ABSX, 0x0000);
  BEQ(L_DBD8);
  // 03:DBCF
  BLOCK(0xDBCF, 7);
  LDA8(ABSX, 0x000A);
  CMP8(IMM, 0x08);
  BNE(L_DBD8);
  // 03:DBD5
  BLOCK(0xDBD5, 6);
  STZ8(ABSX, 0x0001);
L_DBD8:  // 03:DBD8
  BLOCK(0xDBD8, 20);
  REP(0x20);
  TXA16();
  CLC();
  ADC16(IMM, 0x0010);
  TAX16();
  SEP(0x20);
  CPX16(IMM, 0x1E18);
  BMI(L_DBCA);
  // 03:DBE6
  BLOCK(0xDBE6, 9);
  SEP(0x30);
  RTS(0x03DBE8);
}

// ---- Small-object type $06 --------------------------------------------------------------------

static const RecompRoutine *const kTableDBF2[] = {&kRoutine03DBF8, &kRoutine03DC5C, &kRoutine03DD72};

// Root: the state routine by +$01.
uint32_t body_03_DBEB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DBEB
  BLOCK(0xDBEB, 12);
  SEP(0x30);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03DBEF, 0xDBF2, kTableDBF2);
}

static const RecompRoutine *const kTableDBFD[] = {&kRoutine03DC03, &kRoutine03DC27, &kRoutine03DC46};

// State 0: the set-up of the sub-type +$0B.
uint32_t body_03_DBF8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DBF8
  BLOCK(0xDBF8, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x03DBFA, 0xDBFD, kTableDBFD);
}

// Set-up of sub-type 0: class 4, a 16-frame countdown, speeds $FF00 / $0200, Y
// acceleration $20, animation sequence 3.
uint32_t body_03_DC03_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC03
  BLOCK(0xDC03, 39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x10);
  STA8(DP, 0x03);
  REP(0x20);
  LDA16(IMM, 0xFF00);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x20);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x03);
  JML_AT(0x03DC23, 0x04B967);
}

// Set-up of sub-type 2: class 4, the next animation and attributes, $20 higher, step 0,
// animation sequence $0F.
uint32_t body_03_DC27_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC27
  BLOCK(0xDC27, 46);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  INC8(DP, 0x16);
  INC8(DP, 0x11);
  INC8(DP, 0x11);
  LDA8(DP, 0x08);
  SEC();
  SBC8(IMM, 0x20);
  STA8(DP, 0x08);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  LDA8(IMM, 0x0F);
  JML_AT(0x03DC42, 0x04B967);
}

// Set-up of sub-type 4: class 6, the next animation and attributes, animation sequence 7.
uint32_t body_03_DC46_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC46
  BLOCK(0xDC46, 34);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  INC8(DP, 0x16);
  INC8(DP, 0x11);
  INC8(DP, 0x11);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x07);
  JML_AT(0x03DC58, 0x04B967);
}

static const RecompRoutine *const kTableDC61[] = {&kRoutine03DC67, &kRoutine03DC93, &kRoutine03DD06};

// State 2: the frame routine of the sub-type +$0B.
uint32_t body_03_DC5C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC5C
  BLOCK(0xDC5C, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE(0x03DC5E, 0xDC61, kTableDC61);
}

// Frame of sub-type 0: moves with its accelerations; after the countdown the X speed
// rises by $20 a frame and the piece leaves when it reaches 0; the on-screen test on the
// countdown's frames and on even frames after it.
uint32_t body_03_DC67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC67
  BLOCK(0xDC67, 8);
  JSL(0x03DC67, 0x02D6F8, kRoutine02D6F8);
  // 03:DC6B
  BLOCK(0xDC6B, 5);
  LDA8(DP, 0x03);
  BEQ(L_DC73);
  // 03:DC6F
  BLOCK(0xDC6F, 8);
  DEC8(DP, 0x03);
  BRA(L_DC8F);
L_DC73:  // 03:DC73
  BLOCK(0xDC73, 17);
  REP(0x20);
  LDA16(DP, 0x1A);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DP, 0x1A);
  BNE(L_DC86);
  // 03:DC7F
  BLOCK(0xDC7F, 14);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x03DC85);
L_DC86:  // 03:DC86
  BLOCK(0xDC86, 10);
  SEP(0x20);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  BCC(L_DC8F);
  // 03:DC8E
  BLOCK(0xDC8E, 6);
  RTL(0x03DC8E);
L_DC8F:  // 03:DC8F
  BLOCK(0xDC8F, 4);
  JML(0x03DC8F, 0x02D636, kRoutine02D636);
}

static const RecompRoutine *const kTableDCAA[] = {&kRoutine03DCB0, &kRoutine03DCBF, &kRoutine03DCFD};

// Frame of sub-type 2: leaves when the mirrored state is 4; otherwise the sub-state by
// +$02, the on-screen test and the animation step.
uint32_t body_03_DC93_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DC93
  BLOCK(0xDC93, 6);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BEQ(L_DCA5);
  // 03:DC9A
  BLOCK(0xDC9A, 9);
  LDX8(DP, 0x02);
  JSR_TABLE(0x03DC9A, 0xDCAA, kTableDCAA);
  // 03:DC9D
  BLOCK(0xDC9D, 8);
  JSL(0x03DC9D, 0x02D636, kRoutine02D636);
  // 03:DCA1
  BLOCK(0xDCA1, 4);
  JML_AT(0x03DCA1, 0x04B94A);
L_DCA5:  // 03:DCA5
  BLOCK(0xDCA5, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x03DCA9);
}

// Sub-state 0: at the start animation's end, sequence $10 and the ride.
uint32_t body_03_DCB0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DCB0
  BLOCK(0xDCB0, 5);
  LDA8(DP, 0x0F);
  BPL(L_DCBE);
  // 03:DCB4
  BLOCK(0xDCB4, 15);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x10);
  JSL_AT(0x03DCBA, 0x04B967);
L_DCBE:  // 03:DCBE
  BLOCK(0xDCBE, 6);
  RTS(0x03DCBE);
}

// Sub-state 2: rides on the partner's Y plus the offset table, one word a frame; with the
// mirrored step 8, $20 above the partner with sequence $11 and the end.
uint32_t body_03_DCBF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DCBF
  BLOCK(0xDCBF, 14);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABS, 0x1F56);
  CMP8(IMM, 0x08);
  BNE(L_DCDF);
  // 03:DCCA
  BLOCK(0xDCCA, 30);
  REP(0x20);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(IMM, 0x0020);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x11);
  JSL_AT(0x03DCDB, 0x04B967);
  // 03:DCDF
  BLOCK(0xDCDF, 3);
  BRA(L_DCF7);
L_DCDF:  // 03:DCDF
  BLOCK(0xDCDF, 34);
  REP(0x20);
  LDY16(DP, 0x1A);
  LDA16(ABSX, 0x0008);
  CLC();
  ADC16(ABSY, 0xD8BF);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x1A);
  CLC();
  ADC8(IMM, 0x02);
  AND8(IMM, 0x06);
  STA8(DP, 0x1A);
L_DCF7:  // 03:DCF7
  BLOCK(0xDCF7, 9);
  SEP(0x10);
  RTS(0x03DCF9);
}

// Sub-state 4: at the animation's end, the piece leaves.
uint32_t body_03_DCFD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DCFD
  BLOCK(0xDCFD, 5);
  LDA8(DP, 0x0F);
  BPL(L_DD05);
  // 03:DD01
  BLOCK(0xDD01, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_DD05:  // 03:DD05
  BLOCK(0xDD05, 6);
  RTS(0x03DD05);
}

// Frame of sub-type 4: follows the partner's step: below it in step 8, its animation once
// in step $0A, beside it in step $0C, leaves in step $0E or with the partner's state 4.
uint32_t body_03_DD06_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DD06
  BLOCK(0xDD06, 12);
  REP(0x10);
  LDX16(DP, 0x1E);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_DD66);
  // 03:DD11
  BLOCK(0xDD11, 22);
  LDA8(ABSX, 0x0003);
  CMP8(IMM, 0x08);
  BEQ(L_DD28);
  CMP8(IMM, 0x0A);
  BEQ(L_DD32);
  CMP8(IMM, 0x0C);
  BEQ(L_DD3E);
  CMP8(IMM, 0x0E);
  BEQ(L_DD66);
  // 03:DD26
  BLOCK(0xDD26, 3);
  BRA(L_DD6A);
L_DD28:  // 03:DD28
  BLOCK(0xDD28, 15);
  LDA8(ABSX, 0x0008);
  CLC();
  ADC8(IMM, 0x20);
  STA8(DP, 0x08);
  BRA(L_DD5A);
L_DD32:  // 03:DD32
  BLOCK(0xDD32, 5);
  LDA8(DP, 0x03);
  BNE(L_DD6A);
  // 03:DD36
  BLOCK(0xDD36, 15);
  INC8(DP, 0x03);
  SEP(0x10);
  LDA8(IMM, 0x08);
  JML_AT(0x03DD3C, 0x04B967);
L_DD3E:  // 03:DD3E
  BLOCK(0xDD3E, 14);
  LDA8(ABSX, 0x0008);
  CLC();
  ADC8(IMM, 0x12);
  STA8(DP, 0x08);
  BIT8(DP, 0x11);
  BVC(L_DD51);
  // 03:DD4A
  BLOCK(0xDD4A, 11);
  LDA8(ABSX, 0x0005);
  SEC();
  SBC8(IMM, 0x10);
  BRA(L_DD57);
L_DD51:  // 03:DD51
  BLOCK(0xDD51, 8);
  LDA8(ABSX, 0x0005);
  CLC();
  ADC8(IMM, 0x10);
L_DD57:  // 03:DD57
  BLOCK(0xDD57, 3);
  STA8(DP, 0x05);
L_DD5A:  // 03:DD5A
  BLOCK(0xDD5A, 11);
  SEP(0x10);
  JSL(0x03DD5C, 0x02D636, kRoutine02D636);
  // 03:DD60
  BLOCK(0xDD60, 4);
  JML_AT(0x03DD60, 0x04B94A);
L_DD66:  // 03:DD66
  BLOCK(0xDD66, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_DD6A:  // 03:DD6A
  BLOCK(0xDD6A, 9);
  SEP(0x10);
  RTL(0x03DD6C);
}

// State 4: the record is deleted.
uint32_t body_03_DD72_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DD72
  BLOCK(0xDD72, 4);
  JML(0x03DD72, 0x02D928, kRoutine02D928);
}

// ---- T3a slot 15: zone trigger -----------------------------------------------------------------

static const RecompRoutine *const kTableDD85[] = {&kRoutine03DD89, &kRoutine03DDAD};

// Root: with data bank $03, the state routine by +$01 and the view check, every frame.
uint32_t body_03_DD76_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DD76
  BLOCK(0xDD76, 22);
  PHB();
  LDA8(IMM, 0x03);
  PHA8();
  PLB();
  LDX8(DP, 0x01);
  JSR_TABLE(0x03DD7C, 0xDD85, kTableDD85);
  // 03:DD7F
  BLOCK(0xDD7F, 6);
  JSR(0x03DD7F, 0xDDF3, kRoutine03DDF3);
  // 03:DD82
  BLOCK(0xDD82, 10);
  PLB();
  RTL(0x03DD83);
}

// Inside test: while the player stands in the zone's rectangle, the camera word $1E62 = 2
// and the zone's list of preset words is stored, every frame.
static uint32_t tail_03_DDAD(CpuState *cpu, const RecompFrame &rf_) {
  // 03:DDAD
  BLOCK(0xDDAD, 38);
  REP(0x30);
  LDX16(DP, 0x04);
  LDA16(ABS, 0x09DD);
  CMP16(ABSX, 0x0000);
  BCS(L_DDF0);
  CMP16(ABSX, 0x0002);
  BCC(L_DDF0);
  LDA16(ABS, 0x09E0);
  CMP16(ABSX, 0x0004);
  BCS(L_DDF0);
  CMP16(ABSX, 0x0006);
  BCC(L_DDF0);
  // 03:DDC9
  BLOCK(0xDDC9, 8);
  LDA16(IMM, 0x0002);
  STA16(ABS, 0x1E62);
L_DDCF:  // 03:DDCF
  BLOCK(0xDDCF, 11);
  SEP(0x20);
  LDA8(ABSX, 0x0008);
  BEQ(L_DDF0);
  // 03:DDD6
  BLOCK(0xDDD6, 47);
  PHX16();
  REP(0x20);
  AND16(IMM, 0x00FF);
  DEC_A16();
  ASL_A16();
  ASL_A16();
  TAY16();
  LDA16(ABSY, 0xF2CC);
  TAX16();
  LDA16(ABSY, 0xF2CE);
  STA16(ABSX, 0x0000);
  PLX16();
  INX16();
  BRA(L_DDCF);
L_DDF0:  // 03:DDF0
  BLOCK(0xDDF0, 9);
  SEP(0x30);
  RTS(0x03DDF2);
}

// State 0: state 2 and the zone record of the stage's list by the sub-type, then the
// inside test in the same frame.
uint32_t body_03_DD89_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DD89
  BLOCK(0xDD89, 62);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xDE43);
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  LDA16(ABSX, 0x0000);
  STA16(DP, 0x04);
  return tail_03_DDAD(cpu, rf_);
}

// State 2: the inside test.
uint32_t body_03_DDAD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_DDAD(cpu, rf_);
}

// View check: the zone is deleted once it lies wholly outside the view around the camera
// (widened horizontally by the host's hooks).
uint32_t body_03_DDF3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:DDF3
  BLOCK(0xDDF3, 56);
  REP(0x30);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, K3WsObjWinAdd(0x0040));
  STA16(DP, 0x08);
  CLC();
  ADC16(IMM, K3WsObjWinLimit(0x0180));
  STA16(DP, 0x06);
  LDX16(DP, 0x04);
  LDA16(ABSX, 0x0000);
  SEC();
  SBC16(DP, 0x08);
  BMI(L_DE3A);
  // 03:DE0D
  BLOCK(0xDE0D, 11);
  LDA16(ABSX, 0x0000);
  SEC();
  SBC16(DP, 0x06);
  BMI(L_DE1C);
  // 03:DE14
  BLOCK(0xDE14, 11);
  LDA16(ABSX, 0x0002);
  SEC();
  SBC16(DP, 0x06);
  BPL(L_DE3A);
L_DE1C:  // 03:DE1C
  BLOCK(0xDE1C, 62);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0040);
  STA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0180);
  STA16(DP, 0x06);
  LDA16(ABSX, 0x0004);
  SEC();
  SBC16(DP, 0x08);
  BMI(L_DE3A);
  LDA16(ABSX, 0x0004);
  SEC();
  SBC16(DP, 0x06);
  BMI(L_DE36);
  LDA16(ABSX, 0x0006);
  SEC();
  SBC16(DP, 0x06);
  BPL(L_DE3A);
L_DE36:  // 03:DE36
  BLOCK(0xDE36, 9);
  SEP(0x30);
  RTS(0x03DE38);
L_DE3A:  // 03:DE3A
  BLOCK(0xDE3A, 11);
  SEP(0x30);
  JSL(0x03DE3C, 0x02D917, kRoutine02D917);
  // 03:DE40
  BLOCK(0xDE40, 6);
  RTS(0x03DE40);
}
