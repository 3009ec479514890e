// Translated routines of $00:C000-$00:C7FF: steps of the record-driven screen
// sequences (fixed-colour fades, timed steps with spawns, the sequence record and its
// animation list, the five-step sequence with scroll jitter, brightness ramps and the
// exit test, colour-math flashes), the sub-state interrupt on a player flag, the empty
// routine and the row routine of attribute set A of the list redraw.
#include "game/bank00_part08.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Fixed-colour fades and timed steps of the sequence record (D = the record) --------

// Fade; at its end +$35 = $FF and phase $0A.
uint32_t body_00_C052_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C052
  BLOCK(0xC052, 5);
  LDA8(DP, 0x35);
  BMI(L_C05D);
  // 00:C056
  BLOCK(0xC056, 8);
  JSL_AT(0x00C056, 0x01819A);
  // 00:C05A
  BLOCK(0xC05A, 11);
  DEC8(DP, 0x35);
  RTS(0x00C05C);
L_C05D:  // 00:C05D
  BLOCK(0xC05D, 22);
  LDA8(IMM, 0x30);
  STA8(DP, 0x35);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x35);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00D3);
  RTS(0x00C06A);
}

// Countdown: three records of type $69 and request $2B at $18; at 0 the fade set-up,
// 16 colours, the positioned request $2B and phase $0C.
uint32_t body_00_C06B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C06B
  BLOCK(0xC06B, 7);
  DEC8(DP, 0x35);
  BEQ(L_C08B);
  // 00:C06F
  BLOCK(0xC06F, 7);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x18);
  BNE(L_C0A7);
  // 00:C075
  BLOCK(0xC075, 20);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x03);
  STA8(ABS, 0x0001);
  JSL_AT(0x00C07F, 0x018129);
  // 00:C083
  BLOCK(0xC083, 10);
  LDA8(IMM, 0x2B);
  JSL_AT(0x00C085, 0x01802B);
  // 00:C089
  BLOCK(0xC089, 3);
  BRA(L_C0A7);
L_C08B:  // 00:C08B
  BLOCK(0xC08B, 19);
  LDA8(IMM, 0x3F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x1F);
  STA8(DP, 0x35);
  JSL_AT(0x00C094, 0x01819A);
  // 00:C098
  BLOCK(0xC098, 8);
  JSL_AT(0x00C098, 0x0181BC);
  // 00:C09C
  BLOCK(0xC09C, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x00C09E, 0x0181D3);
  // 00:C0A2
  BLOCK(0xC0A2, 6);
  LDA8(IMM, 0x0C);
  STA8(ABS, 0x00D3);
L_C0A7:  // 00:C0A7
  BLOCK(0xC0A7, 6);
  RTS(0x00C0A7);
}

// Fade; at its end phase $0E.
uint32_t body_00_C0A8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C0A8
  BLOCK(0xC0A8, 5);
  LDA8(DP, 0x35);
  BMI(L_C0B3);
  // 00:C0AC
  BLOCK(0xC0AC, 8);
  JSL_AT(0x00C0AC, 0x01819A);
  // 00:C0B0
  BLOCK(0xC0B0, 11);
  DEC8(DP, 0x35);
  RTS(0x00C0B2);
L_C0B3:  // 00:C0B3
  BLOCK(0xC0B3, 12);
  LDA8(IMM, 0x0E);
  STA8(ABS, 0x00D3);
  RTS(0x00C0B8);
}

// Sets the record up from the entry tables of $1F18 and starts its animation list.
uint32_t body_00_C0C7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C0C7
  BLOCK(0xC0C7, 87);
  STZ8(DP, 0x18);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x39);
  STA8(DP, 0x11);
  LDA8(ABS, 0x1F18);
  TAX8();
  LDA8(ABSX, 0x9BDB);
  STA8(DP, 0x16);
  LDA8(ABS, 0x1F18);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0x9BCB);
  STA16(DP, 0x31);
  LDA16(ABSX, 0x9BE3);
  STA16(DP, 0x0C);
  LDA16(IMM, 0x0080);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0070);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DPIND, 0x0C);
  AND8(IMM, 0x3F);
  JSL_AT(0x00C0FB, 0x04B967);
  // 00:C0FF
  BLOCK(0xC0FF, 8);
  LDA8(DP, 0x31);
  ORA8(DP, 0x32);
  BEQ(L_C109);
  // 00:C105
  BLOCK(0xC105, 8);
  JSL_AT(0x00C105, 0x04BCA2);
L_C109:  // 00:C109
  BLOCK(0xC109, 34);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C9);
  LDA8(IMM, 0x90);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x1F);
  STA8(DP, 0x35);
  JSL_AT(0x00C11E, 0x01819A);
  // 00:C122
  BLOCK(0xC122, 12);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x00D4);
  LDA8(ABS, 0x1F18);
  BNE(L_C130);
  // 00:C12C
  BLOCK(0xC12C, 8);
  JSL_AT(0x00C12C, 0x018156);
L_C130:  // 00:C130
  BLOCK(0xC130, 6);
  RTS(0x00C130);
}

// Fade with the on-screen test; at its end $00CA = $3F and step 4.
uint32_t body_00_C131_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C131
  BLOCK(0xC131, 5);
  LDA8(DP, 0x35);
  BMI(L_C13D);
  // 00:C135
  BLOCK(0xC135, 8);
  JSL_AT(0x00C135, 0x01819A);
  // 00:C139
  BLOCK(0xC139, 8);
  DEC8(DP, 0x35);
  BRA(L_C147);
L_C13D:  // 00:C13D
  BLOCK(0xC13D, 12);
  LDA8(IMM, 0x3F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x00D4);
L_C147:  // 00:C147
  BLOCK(0xC147, 8);
  JSL_AT(0x00C147, 0x02D636);
  // 00:C14B
  BLOCK(0xC14B, 6);
  RTS(0x00C14B);
}

// Animation list: the next stream when the current one has reached its jump entry,
// or at the end mark +$35 = $14 and step 6; otherwise the animation runs on.
uint32_t body_00_C14C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C14C
  BLOCK(0xC14C, 5);
  LDA8(DP, 0x0F);
  BPL(L_C162);
  // 00:C150
  BLOCK(0xC150, 20);
  REP(0x20);
  INC16(DP, 0x0C);
  SEP(0x20);
  LDA8(DPIND, 0x0C);
  BMI(L_C175);
  // 00:C15A
  BLOCK(0xC15A, 15);
  LDA8(DPIND, 0x0C);
  AND8(IMM, 0x3F);
  JSL_AT(0x00C15E, 0x04B967);
L_C162:  // 00:C162
  BLOCK(0xC162, 8);
  JSL_AT(0x00C162, 0x02D636);
  // 00:C166
  BLOCK(0xC166, 8);
  JSL_AT(0x00C166, 0x04B94A);
  // 00:C16A
  BLOCK(0xC16A, 8);
  LDA8(DP, 0x31);
  ORA8(DP, 0x32);
  BEQ(L_C174);
  // 00:C170
  BLOCK(0xC170, 8);
  JSL_AT(0x00C170, 0x04BCA2);
L_C174:  // 00:C174
  BLOCK(0xC174, 6);
  RTS(0x00C174);
L_C175:  // 00:C175
  BLOCK(0xC175, 19);
  LDA8(IMM, 0x14);
  STA8(DP, 0x35);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x00D4);
  JSL_AT(0x00C17E, 0x02D636);
  // 00:C182
  BLOCK(0xC182, 6);
  RTS(0x00C182);
}

// Fade with the on-screen test; at its end +$35 = $5A and phase $12.
uint32_t body_00_C1BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C1BC
  BLOCK(0xC1BC, 5);
  LDA8(DP, 0x35);
  BMI(L_C1C8);
  // 00:C1C0
  BLOCK(0xC1C0, 8);
  JSL_AT(0x00C1C0, 0x01819A);
  // 00:C1C4
  BLOCK(0xC1C4, 8);
  DEC8(DP, 0x35);
  BRA(L_C1D1);
L_C1C8:  // 00:C1C8
  BLOCK(0xC1C8, 11);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x35);
  LDA8(IMM, 0x12);
  STA8(ABS, 0x00D3);
L_C1D1:  // 00:C1D1
  BLOCK(0xC1D1, 8);
  JSL_AT(0x00C1D1, 0x02D636);
  // 00:C1D5
  BLOCK(0xC1D5, 6);
  RTS(0x00C1D5);
}

// ---- Brightness ramps, the exit test and the five-step sequence (D = the caller's) ------

// Transfer-table entry 0 queued unless $2C is below 8 or the exit test holds; sub-state 2.
uint32_t body_00_C304_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C304
  BLOCK(0xC304, 7);
  LDA8(DP, 0x2C);
  CMP8(IMM, 0x08);
  BCC(L_C315);
  // 00:C30A
  BLOCK(0xC30A, 6);
  JSR(0x00C30A, 0xC41D, kRoutine00C41D);
  // 00:C30D
  BLOCK(0xC30D, 2);
  BCS(L_C315);
  // 00:C30F
  BLOCK(0xC30F, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x00C311, 0x03807D);
L_C315:  // 00:C315
  BLOCK(0xC315, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x00C319);
}

// Dispatcher of the ramp up by the sub-state $02.
uint32_t body_00_C343_M1X1(CpuState *cpu) {
  static const RecompRoutine *const kTable[] = {&kRoutine00C34C, &kRoutine00C359};
  RECOMP_PROLOGUE();
  // 00:C343
  BLOCK(0xC343, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x00C345, 0xC348, kTable);
}

// Ramp up start: brightness counter 1, call counter 2, sub-state 2.
uint32_t body_00_C34C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C34C
  BLOCK(0xC34C, 21);
  LDA8(IMM, 0x01);
  STA8(DP, 0x28);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x00C358);
}

// Ramp up: one brightness step every second call; after 15 the exit test picks the state.
uint32_t body_00_C359_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C359
  BLOCK(0xC359, 7);
  DEC8(DP, 0x26);
  BEQ(L_C35E);
  // 00:C35D
  BLOCK(0xC35D, 6);
  RTS(0x00C35D);
L_C35E:  // 00:C35E
  BLOCK(0xC35E, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(DP, 0x28);
  STA8(ABS, 0x00B4);
  INC_A8();
  STA8(DP, 0x28);
  CMP8(IMM, 0x10);
  BCS(L_C36F);
  // 00:C36E
  BLOCK(0xC36E, 6);
  RTS(0x00C36E);
L_C36F:  // 00:C36F
  BLOCK(0xC36F, 36);
  PHD();
  PEA(0x0D98);
  PLD();
  STZ8(DP, 0x34);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x35);
  PLD();
  STZ8(DP, 0x26);
  JSR(0x00C37D, 0xC41D, kRoutine00C41D);
  // 00:C380
  BLOCK(0xC380, 2);
  BCC(L_C386);
  // 00:C382
  BLOCK(0xC382, 5);
  LDA8(IMM, 0x06);
  BRA(L_C388);
L_C386:  // 00:C386
  BLOCK(0xC386, 2);
  LDA8(IMM, 0x0A);
L_C388:  // 00:C388
  BLOCK(0xC388, 15);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x00C38E);
}

// Dispatcher of the five-step sequence by the step number $02.
uint32_t body_00_C38F_M1X1(CpuState *cpu) {
  static const RecompRoutine *const kTable[] = {&kRoutine00C39E, &kRoutine00C3AC, &kRoutine00C3BF, &kRoutine00C3F7,
                                                &kRoutine00C410};
  RECOMP_PROLOGUE();
  // 00:C38F
  BLOCK(0xC38F, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x00C391, 0xC394, kTable);
}

// Step 0: bit 5 of $1FB2 raised, count $50, step 2.
uint32_t body_00_C39E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C39E
  BLOCK(0xC39E, 24);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x1FB2);
  LDA8(IMM, 0x50);
  STA8(DP, 0x26);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x00C3AB);
}

// Step 2: a wait, then request $48, count $3C, step 4.
uint32_t body_00_C3AC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C3AC
  BLOCK(0xC3AC, 7);
  DEC8(DP, 0x26);
  BNE(L_C3BE);
  // 00:C3B0
  BLOCK(0xC3B0, 10);
  LDA8(IMM, 0x48);
  JSL_AT(0x00C3B2, 0x01802B);
  // 00:C3B6
  BLOCK(0xC3B6, 10);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x26);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_C3BE:  // 00:C3BE
  BLOCK(0xC3BE, 6);
  RTS(0x00C3BE);
}

// Step 4: scroll jitter of $00B7/$00BB; request $23 and a spawn on even counts.
uint32_t body_00_C3BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C3BF
  BLOCK(0xC3BF, 10);
  LDA8(DP, 0x26);
  BIT8(IMM, 0x02);
  REP(0x20);
  BEQ(L_C3D2);
  // 00:C3C7
  BLOCK(0xC3C7, 16);
  LDA16(IMM, 0x0002);
  STA16(ABS, 0x00B7);
  STA16(ABS, 0x00BB);
  BRA(L_C3D8);
L_C3D2:  // 00:C3D2
  BLOCK(0xC3D2, 10);
  STZ16(ABS, 0x00B7);
  STZ16(ABS, 0x00BB);
L_C3D8:  // 00:C3D8
  BLOCK(0xC3D8, 10);
  SEP(0x20);
  LDA8(DP, 0x26);
  AND8(IMM, 0x01);
  BNE(L_C3EA);
  // 00:C3E0
  BLOCK(0xC3E0, 10);
  LDA8(IMM, 0x23);
  JSL_AT(0x00C3E2, 0x01802B);
  // 00:C3E6
  BLOCK(0xC3E6, 8);
  JSL_AT(0x00C3E6, 0x0386E9);
L_C3EA:  // 00:C3EA
  BLOCK(0xC3EA, 7);
  DEC8(DP, 0x26);
  BNE(L_C3F6);
  // 00:C3EE
  BLOCK(0xC3EE, 10);
  LDA8(IMM, 0x78);
  STA8(DP, 0x26);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
L_C3F6:  // 00:C3F6
  BLOCK(0xC3F6, 6);
  RTS(0x00C3F6);
}

// Step 6: a wait with transfer-table entry 0 queued at count $74.
uint32_t body_00_C3F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C3F7
  BLOCK(0xC3F7, 7);
  LDA8(DP, 0x26);
  CMP8(IMM, 0x74);
  BNE(L_C403);
  // 00:C3FD
  BLOCK(0xC3FD, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x00C3FF, 0x03807D);
L_C403:  // 00:C403
  BLOCK(0xC403, 7);
  DEC8(DP, 0x26);
  BNE(L_C40F);
  // 00:C407
  BLOCK(0xC407, 10);
  LDA8(IMM, 0x50);
  STA8(DP, 0x26);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_C40F:  // 00:C40F
  BLOCK(0xC40F, 6);
  RTS(0x00C40F);
}

// Step 8: a wait, then state $0A and the step bytes cleared.
uint32_t body_00_C410_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C410
  BLOCK(0xC410, 7);
  DEC8(DP, 0x26);
  BNE(L_C41C);
  // 00:C414
  BLOCK(0xC414, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
L_C41C:  // 00:C41C
  BLOCK(0xC41C, 6);
  RTS(0x00C41C);
}

// Exit test: carry set when $2C is 8, $1FAF is 0 and bit 5 of $1FB2 is clear.
uint32_t body_00_C41D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C41D
  BLOCK(0xC41D, 7);
  LDA8(DP, 0x2C);
  CMP8(IMM, 0x08);
  BNE(L_C431);
  // 00:C423
  BLOCK(0xC423, 6);
  LDA8(ABS, 0x1FAF);
  BNE(L_C431);
  // 00:C428
  BLOCK(0xC428, 8);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x20);
  BNE(L_C431);
  // 00:C42F
  BLOCK(0xC42F, 8);
  SEC();
  RTS(0x00C430);
L_C431:  // 00:C431
  BLOCK(0xC431, 8);
  CLC();
  RTS(0x00C432);
}

// The empty routine.
uint32_t body_00_C433_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C433
  BLOCK(0xC433, 6);
  RTS(0x00C433);
}

// ---- Colour-math flash steps and the ramp down ----------------------------------------------

// Flash set-up: main screen BG1-3 + OBJ, fixed-colour addition, count 8, sub-state 2.
uint32_t body_00_C52D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C52D
  BLOCK(0xC52D, 48);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x28);
  LDA8(IMM, 0x08);
  STA8(DP, 0x27);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C9);
  LDA8(IMM, 0x3F);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x00C54E);
}

// Flash on: full fixed colour, sub-state 4.
uint32_t body_00_C54F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C54F
  BLOCK(0xC54F, 25);
  LDA8(IMM, 0x1F);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x00C55E);
}

// Flash off; after the last flash colour math off, task slot 3 stopped, request $F6
// (parameter 4) and camera sub-state 6.
uint32_t body_00_C55F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C55F
  BLOCK(0xC55F, 19);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  DEC8(DP, 0x27);
  BEQ(L_C571);
  // 00:C56C
  BLOCK(0xC56C, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x00C570);
L_C571:  // 00:C571
  BLOCK(0xC571, 26);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CA);
  PEA(0x0000);
  PLD();
  LDA8(IMM, 0x08);
  JSR_AT(0x00C57D, 0x81C0);
  // 00:C580
  BLOCK(0xC580, 18);
  PEA(0x1E58);
  PLD();
  LDY8(IMM, 0x04);
  JSR_AT(0x00C586, 0x8561);
  // 00:C589
  BLOCK(0xC589, 11);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  RTS(0x00C58D);
}

// Ramp down: one brightness step every second call; after 0 the screen indexes move on
// and BG1SC = $51.
uint32_t body_00_C58E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C58E
  BLOCK(0xC58E, 7);
  DEC8(DP, 0x26);
  BEQ(L_C593);
  // 00:C592
  BLOCK(0xC592, 6);
  RTS(0x00C592);
L_C593:  // 00:C593
  BLOCK(0xC593, 19);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(DP, 0x28);
  STA8(ABS, 0x00B4);
  DEC_A8();
  STA8(DP, 0x28);
  BMI(L_C5A2);
  // 00:C5A1
  BLOCK(0xC5A1, 6);
  RTS(0x00C5A1);
L_C5A2:  // 00:C5A2
  BLOCK(0xC5A2, 43);
  SEP(0x30);
  INC8(ABS, 0x00D1);
  INC8(ABS, 0x00D1);
  STZ8(ABS, 0x00D2);
  STZ8(ABS, 0x00D3);
  STZ8(ABS, 0x00D4);
  STZ8(ABS, 0x00D5);
  LDA8(IMM, 0x51);
  STA8(ABS, 0x2107);
  RTS(0x00C5BB);
}

// ---- Sub-state interrupt on a player flag ------------------------------------------------------

// Bit 4 of $0A12 below sub-state 6 parks the state and switches to 6; bit 5 in
// sub-state 8 switches to $0E.
uint32_t body_00_C72B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C72B
  BLOCK(0xC72B, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x06);
  BPL(L_C74A);
  // 00:C731
  BLOCK(0xC731, 8);
  LDA8(ABS, 0x0A12);
  BIT8(IMM, 0x10);
  BEQ(L_C74A);
  // 00:C738
  BLOCK(0xC738, 28);
  LDA8(DP, 0x02);
  STA8(DP, 0x37);
  LDA8(DP, 0x03);
  STA8(DP, 0x38);
  INC8(DP, 0x34);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  BRA(L_C75D);
L_C74A:  // 00:C74A
  BLOCK(0xC74A, 4);
  CMP8(IMM, 0x08);
  BNE(L_C75D);
  // 00:C74E
  BLOCK(0xC74E, 8);
  LDA8(ABS, 0x0A12);
  BIT8(IMM, 0x20);
  BEQ(L_C75D);
  // 00:C755
  BLOCK(0xC755, 13);
  INC8(DP, 0x34);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
L_C75D:  // 00:C75D
  BLOCK(0xC75D, 6);
  RTS(0x00C75D);
}

// ---- Row routine of the list redraw, attribute set A ---------------------------------------------

// The end of the first block (BNE $C7F3) and the blocks from $C7EF on: the fill and
// row index of entry n = X (v in Y), then the gauge row, the text string and the
// 2 x 2 block of the row.
static uint32_t tail_00_C7EF(CpuState *cpu, const RecompFrame &rf_) {
  BNE(L_C7F3);
  // 00:C7EF
  BLOCK(0xC7EF, 5);
  LDY8(IMM, 0x1C);
  BRA(L_C7F9);
L_C7F3:  // 00:C7F3
  BLOCK(0xC7F3, 8);
  LDA8(ABSY, 0x1FBA);
  AND8(IMM, 0x1F);
  TAY8();
L_C7F9:  // 00:C7F9
  BLOCK(0xC7F9, 14);
  LDA8(ABSX, 0x9F65);
  TAX8();
  LDA8(IMM, 0x3C);
  JSR_AT(0x00C7FF, 0xD2D7);
  // 00:C802
  BLOCK(0xC802, 8);
  LDA8(IMM, 0x3C);
  JSR_AT(0x00C804, 0xD373);
  // 00:C807
  BLOCK(0xC807, 5);
  LDA8(IMM, 0x34);
  JMP_AT(0x00C809, 0xD3C9);
}

// v in DP $36.
uint32_t body_00_C7E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C7E8
  BLOCK(0xC7E8, 11);
  LDA8(DP, 0x36);
  TAY8();
  LSR_A8();
  TAX8();
  return tail_00_C7EF(cpu, rf_);
}

// v in A.
uint32_t body_00_C7EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C7EA
  BLOCK(0xC7EA, 8);
  TAY8();
  LSR_A8();
  TAX8();
  return tail_00_C7EF(cpu, rf_);
}
