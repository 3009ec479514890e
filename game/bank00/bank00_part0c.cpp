// Translated routines of $00:E000-$00:E7FF: the camera record's states, scroll steps
// and limit update, the layer record's scroll driver and coordinate routines, the start
// positions and the camera and layer position set-up.
#include "game/bank00_part0c.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Camera states and follow step ------------------------------------------------------

// Initial step: previous position and limit targets from the record, limit speed 2, follow step 8, state $02.
uint32_t body_00_E004_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E004
  BLOCK(0xE004, 73);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
  LDA16(DP, 0x10);
  STA16(DP, 0x18);
  LDA16(DP, 0x0E);
  STA16(DP, 0x16);
  LDA16(DP, 0x14);
  STA16(DP, 0x26);
  LDA16(DP, 0x12);
  STA16(DP, 0x20);
  LDA16(IMM, 0x0002);
  STA16(DP, 0x0A);
  LDA16(IMM, 0x0008);
  STA16(DP, 0x0C);
  LDX8(IMM, 0x02);
  STX8(DP, 0x01);
  RTS(0x00E02A);
}

// Idle state.
uint32_t body_00_E02A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E02A
  BLOCK(0xE02A, 6);
  RTS(0x00E02A);
}

// Follow step: the view toward the player within the band and the follow step, then the four limits;
// the side limits push the player back inside the view, the bottom limit may apply the fall damage.
uint32_t body_00_E02B_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E02B
  BLOCK(0xE02B, 35);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
  LDA16(DP, 0x0C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  JSR(0x00E03B, 0xE0A7, kRoutine00E0A7);
  // 00:E03E
  BLOCK(0xE03E, 6);
  JSR(0x00E03E, 0xE088, kRoutine00E088);
  // 00:E041
  BLOCK(0xE041, 6);
  JSR(0x00E041, 0xE069, kRoutine00E069);
  // 00:E044
  BLOCK(0xE044, 6);
  JSR(0x00E044, 0xE04A, kRoutine00E04A);
  // 00:E047
  BLOCK(0xE047, 3);
  JMP_LOCAL(L_E2A2);
  // The routine goes on at $E2A2, after the code of $E04A-$E2A1.
L_E2A2:  // 00:E2A2
  BLOCK(0xE2A2, 10);
  LDA16(DP, 0x10);
  CMP16(DP, 0x05);
  BPL(L_E2C6);
  // 00:E2A8
  BLOCK(0xE2A8, 31);
  STA16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x09DD);
  CLC();
  ADC16(IMM, 0x0008);
  CMP16(ABS, 0x0000);
  BMI(L_E2C6);
  // 00:E2BD
  BLOCK(0xE2BD, 14);
  LDA16(DP, 0x10);
  CLC();
  ADC16(IMM, 0x00F8);
  STA16(ABS, 0x09DD);
L_E2C6:  // 00:E2C6
  BLOCK(0xE2C6, 10);
  LDA16(DP, 0x0E);
  CMP16(DP, 0x05);
  BMI(L_E2E2);
  // 00:E2CC
  BLOCK(0xE2CC, 20);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(IMM, 0x0008);
  CMP16(DP, 0x0E);
  BPL(L_E2E2);
  // 00:E2D9
  BLOCK(0xE2D9, 14);
  LDA16(DP, 0x0E);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(ABS, 0x09DD);
L_E2E2:  // 00:E2E2
  BLOCK(0xE2E2, 10);
  LDA16(DP, 0x14);
  CMP16(DP, 0x08);
  BPL(L_E30E);
  // 00:E2E8
  BLOCK(0xE2E8, 31);
  STA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x00E0);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x09E0);
  CLC();
  ADC16(IMM, 0xFFE0);
  CMP16(ABS, 0x0000);
  BMI(L_E316);
  // 00:E2FD
  BLOCK(0xE2FD, 10);
  LDA16(ABS, 0x09FF);
  AND16(IMM, 0x007F);
  BEQ(L_E316);
  // 00:E305
  BLOCK(0xE305, 14);
  LDX8(IMM, 0x7F);
  STX8(ABS, 0x09FE);
  JSL_AT(0x00E30A, 0x04D06A);
L_E30E:  // 00:E30E
  BLOCK(0xE30E, 10);
  LDA16(DP, 0x12);
  CMP16(DP, 0x08);
  BMI(L_E316);
  // 00:E314
  BLOCK(0xE314, 4);
  STA16(DP, 0x08);
L_E316:  // 00:E316
  BLOCK(0xE316, 6);
  RTS(0x00E316);
}

// Vertical step limit: the change of camera Y since the follow step began cut to the follow step.
uint32_t body_00_E04A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E04A
  BLOCK(0xE04A, 12);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x24);
  BMI(L_E05D);
  // 00:E051
  BLOCK(0xE051, 6);
  CMP16(DP, 0x0C);
  BMI(L_E057);
  // 00:E055
  BLOCK(0xE055, 4);
  LDA16(DP, 0x0C);
L_E057:  // 00:E057
  BLOCK(0xE057, 16);
  CLC();
  ADC16(DP, 0x24);
  STA16(DP, 0x08);
  RTS(0x00E05C);
L_E05D:  // 00:E05D
  BLOCK(0xE05D, 6);
  CMP16(DP, 0x1A);
  BPL(L_E063);
  // 00:E061
  BLOCK(0xE061, 4);
  LDA16(DP, 0x1A);
L_E063:  // 00:E063
  BLOCK(0xE063, 16);
  CLC();
  ADC16(DP, 0x24);
  STA16(DP, 0x08);
  RTS(0x00E068);
}

// Horizontal step limit: the change of camera X since the follow step began cut to the follow step.
uint32_t body_00_E069_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E069
  BLOCK(0xE069, 12);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x22);
  BMI(L_E07C);
  // 00:E070
  BLOCK(0xE070, 6);
  CMP16(DP, 0x0C);
  BMI(L_E076);
  // 00:E074
  BLOCK(0xE074, 4);
  LDA16(DP, 0x0C);
L_E076:  // 00:E076
  BLOCK(0xE076, 16);
  CLC();
  ADC16(DP, 0x22);
  STA16(DP, 0x05);
  RTS(0x00E07B);
L_E07C:  // 00:E07C
  BLOCK(0xE07C, 6);
  CMP16(DP, 0x1A);
  BPL(L_E082);
  // 00:E080
  BLOCK(0xE080, 4);
  LDA16(DP, 0x1A);
L_E082:  // 00:E082
  BLOCK(0xE082, 16);
  CLC();
  ADC16(DP, 0x22);
  STA16(DP, 0x05);
  RTS(0x00E087);
}

// Horizontal follow: camera X to the player minus the band edge when the player leaves the band.
uint32_t body_00_E088_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E088
  BLOCK(0xE088, 19);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  SEC();
  SBC16(DP, 0x2C);
  BMI(L_E0A1);
  // 00:E093
  BLOCK(0xE093, 19);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  SEC();
  SBC16(DP, 0x2E);
  BEQ(L_E0A0);
  // 00:E09E
  BLOCK(0xE09E, 2);
  BPL(L_E0A1);
L_E0A0:  // 00:E0A0
  BLOCK(0xE0A0, 6);
  RTS(0x00E0A0);
L_E0A1:  // 00:E0A1
  BLOCK(0xE0A1, 16);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  RTS(0x00E0A6);
}

// Vertical follow: camera Y to the player minus the band edge when the player leaves the band.
uint32_t body_00_E0A7_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E0A7
  BLOCK(0xE0A7, 19);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x08);
  SEC();
  SBC16(DP, 0x28);
  BMI(L_E0C0);
  // 00:E0B2
  BLOCK(0xE0B2, 19);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x08);
  SEC();
  SBC16(DP, 0x2A);
  BEQ(L_E0BF);
  // 00:E0BD
  BLOCK(0xE0BD, 2);
  BPL(L_E0C0);
L_E0BF:  // 00:E0BF
  BLOCK(0xE0BF, 6);
  RTS(0x00E0BF);
L_E0C0:  // 00:E0C0
  BLOCK(0xE0C0, 16);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  RTS(0x00E0C5);
}

// ---- Scroll steps and limit update -----------------------------------------------------------

// Horizontal scroll step: counts down, alternates moving and resting phases, adds the step size to
// camera X while moving; ends by clearing its flag bit.
uint32_t body_00_E317_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E317
  BLOCK(0xE317, 10);
  SEP(0x20);
  DEC8(DP, 0x31);
  BEQ(L_E341);
  // 00:E31D
  BLOCK(0xE31D, 7);
  DEC8(DP, 0x38);
  BNE(L_E32B);
  // 00:E321
  BLOCK(0xE321, 14);
  LDA8(DP, 0x3C);
  EOR8(IMM, 0x80);
  STA8(DP, 0x3C);
  LDA8(DP, 0x36);
  STA8(DP, 0x38);
L_E32B:  // 00:E32B
  BLOCK(0xE32B, 5);
  LDA8(DP, 0x3C);
  BMI(L_E345);
  // 00:E32F
  BLOCK(0xE32F, 33);
  LDA8(DP, 0x3A);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  REP(0x21);
  LDA16(DP, 0x05);
  ADC16(ABS, 0x0000);
  STA16(DP, 0x05);
  RTS(0x00E340);
L_E341:  // 00:E341
  BLOCK(0xE341, 7);
  LDA8(IMM, 0x01);
  TRB8(DP, 0x30);
L_E345:  // 00:E345
  BLOCK(0xE345, 9);
  REP(0x20);
  RTS(0x00E347);
}

// Vertical scroll step: counts down, alternates moving and resting phases, adds the step size to
// camera Y while moving; ends by clearing its flag bit.
uint32_t body_00_E348_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E348
  BLOCK(0xE348, 10);
  SEP(0x20);
  DEC8(DP, 0x32);
  BEQ(L_E372);
  // 00:E34E
  BLOCK(0xE34E, 7);
  DEC8(DP, 0x39);
  BNE(L_E35C);
  // 00:E352
  BLOCK(0xE352, 14);
  LDA8(DP, 0x3D);
  EOR8(IMM, 0x80);
  STA8(DP, 0x3D);
  LDA8(DP, 0x37);
  STA8(DP, 0x39);
L_E35C:  // 00:E35C
  BLOCK(0xE35C, 5);
  LDA8(DP, 0x3D);
  BMI(L_E376);
  // 00:E360
  BLOCK(0xE360, 33);
  LDA8(DP, 0x3B);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(ABS, 0x0000);
  STA16(DP, 0x08);
  RTS(0x00E371);
L_E372:  // 00:E372
  BLOCK(0xE372, 7);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x30);
L_E376:  // 00:E376
  BLOCK(0xE376, 9);
  REP(0x20);
  RTS(0x00E378);
}

// Limit update: each limit toward its target, closing at the limit speed beyond the view or
// opening with the view and the player.
uint32_t body_00_E379_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E379
  BLOCK(0xE379, 10);
  LDA16(DP, 0x16);
  CMP16(DP, 0x0E);
  BEQ(L_E3B9);
  // 00:E37F
  BLOCK(0xE37F, 6);
  CMP16(DP, 0x05);
  BMI(L_E38E);
  // 00:E383
  BLOCK(0xE383, 16);
  LDA16(DP, 0x05);
  CLC();
  ADC16(DP, 0x0A);
  CMP16(DP, 0x16);
  BMI(L_E3B7);
  // 00:E38C
  BLOCK(0xE38C, 3);
  BRA(L_E3B5);
L_E38E:  // 00:E38E
  BLOCK(0xE38E, 25);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  SEC();
  SBC16(DP, 0x2C);
  ADC16(IMM, 0x0002);
  CMP16(IMM, 0x0004);
  BCC(L_E3B5);
  // 00:E39F
  BLOCK(0xE39F, 14);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(ABS, 0x09FA);
  BMI(L_E3AB);
  // 00:E3A8
  BLOCK(0xE3A8, 3);
  LDA16(IMM, 0x0000);
L_E3AB:  // 00:E3AB
  BLOCK(0xE3AB, 18);
  CLC();
  ADC16(DP, 0x05);
  SEC();
  SBC16(DP, 0x0A);
  CMP16(DP, 0x16);
  BPL(L_E3B7);
L_E3B5:  // 00:E3B5
  BLOCK(0xE3B5, 4);
  LDA16(DP, 0x16);
L_E3B7:  // 00:E3B7
  BLOCK(0xE3B7, 4);
  STA16(DP, 0x0E);
L_E3B9:  // 00:E3B9
  BLOCK(0xE3B9, 10);
  LDA16(DP, 0x18);
  CMP16(DP, 0x10);
  BEQ(L_E3F9);
  // 00:E3BF
  BLOCK(0xE3BF, 6);
  CMP16(DP, 0x05);
  BPL(L_E3CE);
  // 00:E3C3
  BLOCK(0xE3C3, 16);
  LDA16(DP, 0x05);
  SEC();
  SBC16(DP, 0x0A);
  CMP16(DP, 0x18);
  BPL(L_E3F7);
  // 00:E3CC
  BLOCK(0xE3CC, 3);
  BRA(L_E3F5);
L_E3CE:  // 00:E3CE
  BLOCK(0xE3CE, 25);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  SEC();
  SBC16(DP, 0x2E);
  ADC16(IMM, 0x0002);
  CMP16(IMM, 0x0004);
  BCC(L_E3F5);
  // 00:E3DF
  BLOCK(0xE3DF, 14);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(ABS, 0x09FA);
  BPL(L_E3EB);
  // 00:E3E8
  BLOCK(0xE3E8, 3);
  LDA16(IMM, 0x0000);
L_E3EB:  // 00:E3EB
  BLOCK(0xE3EB, 18);
  CLC();
  ADC16(DP, 0x05);
  CLC();
  ADC16(DP, 0x0A);
  CMP16(DP, 0x18);
  BMI(L_E3F7);
L_E3F5:  // 00:E3F5
  BLOCK(0xE3F5, 4);
  LDA16(DP, 0x18);
L_E3F7:  // 00:E3F7
  BLOCK(0xE3F7, 4);
  STA16(DP, 0x10);
L_E3F9:  // 00:E3F9
  BLOCK(0xE3F9, 10);
  LDA16(DP, 0x20);
  CMP16(DP, 0x12);
  BEQ(L_E43C);
  // 00:E3FF
  BLOCK(0xE3FF, 6);
  CMP16(DP, 0x08);
  BMI(L_E40E);
  // 00:E403
  BLOCK(0xE403, 16);
  LDA16(DP, 0x08);
  CLC();
  ADC16(DP, 0x0A);
  CMP16(DP, 0x20);
  BMI(L_E43A);
  // 00:E40C
  BLOCK(0xE40C, 3);
  BRA(L_E438);
L_E40E:  // 00:E40E
  BLOCK(0xE40E, 30);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x08);
  SEC();
  SBC16(DP, 0x28);
  STA16(ABS, 0x0000);
  ADC16(IMM, 0x0002);
  CMP16(IMM, 0x0004);
  BCC(L_E438);
  // 00:E422
  BLOCK(0xE422, 14);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(ABS, 0x09FC);
  BMI(L_E42E);
  // 00:E42B
  BLOCK(0xE42B, 3);
  LDA16(IMM, 0x0000);
L_E42E:  // 00:E42E
  BLOCK(0xE42E, 18);
  CLC();
  ADC16(DP, 0x08);
  SEC();
  SBC16(DP, 0x0A);
  CMP16(DP, 0x20);
  BPL(L_E43A);
L_E438:  // 00:E438
  BLOCK(0xE438, 4);
  LDA16(DP, 0x20);
L_E43A:  // 00:E43A
  BLOCK(0xE43A, 4);
  STA16(DP, 0x12);
L_E43C:  // 00:E43C
  BLOCK(0xE43C, 10);
  LDA16(DP, 0x26);
  CMP16(DP, 0x14);
  BEQ(L_E47F);
  // 00:E442
  BLOCK(0xE442, 6);
  CMP16(DP, 0x08);
  BPL(L_E451);
  // 00:E446
  BLOCK(0xE446, 16);
  LDA16(DP, 0x08);
  SEC();
  SBC16(DP, 0x0A);
  CMP16(DP, 0x26);
  BPL(L_E47D);
  // 00:E44F
  BLOCK(0xE44F, 3);
  BRA(L_E47B);
L_E451:  // 00:E451
  BLOCK(0xE451, 30);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x08);
  SEC();
  SBC16(DP, 0x2A);
  STA16(ABS, 0x0000);
  ADC16(IMM, 0x0002);
  CMP16(IMM, 0x0004);
  BCC(L_E47B);
  // 00:E465
  BLOCK(0xE465, 14);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(ABS, 0x09FC);
  BPL(L_E471);
  // 00:E46E
  BLOCK(0xE46E, 3);
  LDA16(IMM, 0x0000);
L_E471:  // 00:E471
  BLOCK(0xE471, 18);
  CLC();
  ADC16(DP, 0x08);
  CLC();
  ADC16(DP, 0x0A);
  CMP16(DP, 0x26);
  BMI(L_E47D);
L_E47B:  // 00:E47B
  BLOCK(0xE47B, 4);
  LDA16(DP, 0x26);
L_E47D:  // 00:E47D
  BLOCK(0xE47D, 4);
  STA16(DP, 0x14);
L_E47F:  // 00:E47F
  BLOCK(0xE47F, 6);
  RTS(0x00E47F);
}

// ---- Layer coordinate routines ------------------------------------------------------

// Layer X = half the camera X plus the X offset.
uint32_t body_00_E28E_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E28E
  BLOCK(0xE28E, 23);
  LDA16(ABS, 0x1E5D);
  LSR_A16();
  CLC();
  ADC16(DP, 0x0A);
  STA16(DP, 0x05);
  RTS(0x00E297);
}

// Layer Y = half the camera Y plus the Y offset.
uint32_t body_00_E298_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E298
  BLOCK(0xE298, 23);
  LDA16(ABS, 0x1E60);
  LSR_A16();
  CLC();
  ADC16(DP, 0x0C);
  STA16(DP, 0x08);
  RTS(0x00E2A1);
}

// The step limiter at $E118-$E1A2, the shared tail of the mode routines: layer X and then
// layer Y kept within $10 of the previous position (or moved $100 toward it when far).
static uint32_t tail_00_E118(CpuState *cpu, const RecompFrame &rf_) {
  // 00:E118
  BLOCK(0xE118, 12);
  SEC();
  LDA16(DP, 0x05);
  SBC16(DP, 0x22);
  BMI(L_E13D);
  // 00:E11F
  BLOCK(0xE11F, 5);
  CMP16(IMM, 0x0010);
  BMI(L_E15D);
  // 00:E124
  BLOCK(0xE124, 5);
  CMP16(IMM, 0x0108);
  BMI(L_E133);
  // 00:E129
  BLOCK(0xE129, 16);
  SEC();
  LDA16(DP, 0x05);
  SBC16(IMM, 0x0100);
  STA16(DP, 0x05);
  BRA(L_E15D);
L_E133:  // 00:E133
  BLOCK(0xE133, 16);
  CLC();
  LDA16(DP, 0x22);
  ADC16(IMM, 0x0010);
  STA16(DP, 0x05);
  BRA(L_E15D);
L_E13D:  // 00:E13D
  BLOCK(0xE13D, 10);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CMP16(IMM, 0x0010);
  BMI(L_E15D);
  // 00:E146
  BLOCK(0xE146, 5);
  CMP16(IMM, 0x0108);
  BMI(L_E155);
  // 00:E14B
  BLOCK(0xE14B, 16);
  CLC();
  LDA16(DP, 0x05);
  ADC16(IMM, 0x0100);
  STA16(DP, 0x05);
  BRA(L_E15D);
L_E155:  // 00:E155
  BLOCK(0xE155, 13);
  SEC();
  LDA16(DP, 0x22);
  SBC16(IMM, 0x0010);
  STA16(DP, 0x05);
L_E15D:  // 00:E15D
  BLOCK(0xE15D, 12);
  SEC();
  LDA16(DP, 0x08);
  SBC16(DP, 0x24);
  BMI(L_E182);
  // 00:E164
  BLOCK(0xE164, 5);
  CMP16(IMM, 0x0010);
  BMI(L_E1A2);
  // 00:E169
  BLOCK(0xE169, 5);
  CMP16(IMM, 0x0108);
  BMI(L_E178);
  // 00:E16E
  BLOCK(0xE16E, 16);
  SEC();
  LDA16(DP, 0x08);
  SBC16(IMM, 0x0100);
  STA16(DP, 0x08);
  BRA(L_E1A2);
L_E178:  // 00:E178
  BLOCK(0xE178, 16);
  CLC();
  LDA16(DP, 0x24);
  ADC16(IMM, 0x0010);
  STA16(DP, 0x08);
  BRA(L_E1A2);
L_E182:  // 00:E182
  BLOCK(0xE182, 10);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CMP16(IMM, 0x0010);
  BMI(L_E1A2);
  // 00:E18B
  BLOCK(0xE18B, 5);
  CMP16(IMM, 0x0108);
  BMI(L_E19A);
  // 00:E190
  BLOCK(0xE190, 16);
  CLC();
  LDA16(DP, 0x08);
  ADC16(IMM, 0x0100);
  STA16(DP, 0x08);
  BRA(L_E1A2);
L_E19A:  // 00:E19A
  BLOCK(0xE19A, 13);
  SEC();
  LDA16(DP, 0x24);
  SBC16(IMM, 0x0010);
  STA16(DP, 0x08);
L_E1A2:  // 00:E1A2
  BLOCK(0xE1A2, 6);
  RTS(0x00E1A2);
}

// Layer Y = camera Y + Y offset, then the step limiter: the way on of mode $0E at $E1AB.
static uint32_t tail_00_E1AB(CpuState *cpu, const RecompFrame &rf_) {
  // 00:E1AB
  BLOCK(0xE1AB, 18);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(DP, 0x0C);
  STA16(DP, 0x08);
  return tail_00_E118(cpu, rf_);  // JMP $E118 at $E1B3
}

// Mode $02: half the camera position plus the offsets, Y first, then the step limiter.
uint32_t body_00_E112_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E112
  BLOCK(0xE112, 6);
  JSR(0x00E112, 0xE298, kRoutine00E298);
  // 00:E115
  BLOCK(0xE115, 6);
  JSR(0x00E115, 0xE28E, kRoutine00E28E);
  return tail_00_E118(cpu, rf_);
}

// Mode $04: the camera position plus the offsets, then the step limiter.
uint32_t body_00_E1A3_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1A3
  BLOCK(0xE1A3, 33);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(DP, 0x0A);
  STA16(DP, 0x05);
  // 00:E1AB (no block start on this path)
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(DP, 0x0C);
  STA16(DP, 0x08);
  return tail_00_E118(cpu, rf_);  // JMP $E118 at $E1B3
}

// Mode $0E: half the camera X plus the X offset, the camera Y plus the Y offset.
uint32_t body_00_E1B6_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1B6
  BLOCK(0xE1B6, 6);
  JSR(0x00E1B6, 0xE28E, kRoutine00E28E);
  // 00:E1B9
  BLOCK(0xE1B9, 3);
  return tail_00_E1AB(cpu, rf_);  // BRA $E1AB
}

// Mode $10: the camera X plus the X offset, half the camera Y plus the Y offset.
uint32_t body_00_E1BB_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1BB
  BLOCK(0xE1BB, 21);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(DP, 0x0A);
  STA16(DP, 0x05);
  JSR(0x00E1C3, 0xE298, kRoutine00E298);
  // 00:E1C6
  BLOCK(0xE1C6, 3);
  return tail_00_E118(cpu, rf_);  // JMP $E118
}

// Mode $12: the saved position, then the step limiter (the two compares only cost cycles).
uint32_t body_00_E1C9_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1C9
  BLOCK(0xE1C9, 10);
  LDA16(DP, 0x22);
  CMP16(DP, 0x0E);
  BNE(L_E1D5);
  // 00:E1CF
  BLOCK(0xE1CF, 10);
  LDA16(DP, 0x24);
  CMP16(DP, 0x10);
  BNE(L_E1D5);
L_E1D5:  // 00:E1D5
  BLOCK(0xE1D5, 21);
  LDA16(DP, 0x0E);
  STA16(ABS, 0x1E9D);
  LDA16(DP, 0x10);
  STA16(ABS, 0x1EA0);
  return tail_00_E118(cpu, rf_);  // JMP $E118 at $E1DF
}

// Mode $14: layer Y = $0100, half the camera X plus the X offset, then the step limiter.
uint32_t body_00_E1E2_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1E2
  BLOCK(0xE1E2, 14);
  LDA16(IMM, 0x0100);
  STA16(ABS, 0x1EA0);
  JSR(0x00E1E8, 0xE28E, kRoutine00E28E);
  // 00:E1EB
  BLOCK(0xE1EB, 3);
  return tail_00_E118(cpu, rf_);  // JMP $E118
}

// Mode $0A: the step limiter alone.
uint32_t body_00_E28B_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E28B
  BLOCK(0xE28B, 3);
  return tail_00_E118(cpu, rf_);  // JMP $E118
}

// ---- Background scroll driver and its modes ----------------------------------------------

static const RecompRoutine *const kTableE0F3[] = {
    &kRoutine00E109, &kRoutine00E112, &kRoutine00E1A3, &kRoutine00E1EE, &kRoutine00E24A, &kRoutine00E28B,
    &kRoutine00E111, &kRoutine00E1B6, &kRoutine00E1BB, &kRoutine00E1C9, &kRoutine00E1E2,
};
static const RecompRoutine *const kTableE1F3[] = {&kRoutine00E1F7, &kRoutine00E206};
static const RecompRoutine *const kTableE24F[] = {&kRoutine00E253, &kRoutine00E262};

// The layer record: previous position, the mode routine, the background update; layer X and Y
// published in $00B9 and $00BB.
uint32_t body_00_E0C6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E0C6
  BLOCK(0xE0C6, 20);
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x1E98);
  TCD();
  LDX8(DP, 0x12);
  BNE(L_E0DA);
  // 00:E0D2
  BLOCK(0xE0D2, 16);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
L_E0DA:  // 00:E0DA
  BLOCK(0xE0DA, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x00E0DC, 0xE0F3, kTableE0F3);
  // 00:E0DF
  BLOCK(0xE0DF, 5);
  LDX8(DP, 0x00);
  BEQ(L_E0E6);
  // 00:E0E3
  BLOCK(0xE0E3, 6);
  JSR_AT(0x00E0E3, 0xB889);
L_E0E6:  // 00:E0E6
  BLOCK(0xE0E6, 33);
  LDA16(DP, 0x05);
  STA16(ABS, 0x00B9);
  LDA16(DP, 0x08);
  STA16(ABS, 0x00BB);
  PLD();
  PLP();
  RTS(0x00E0F2);
}

// Mode $00: becomes mode $02.
uint32_t body_00_E109_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E109
  BLOCK(0xE109, 17);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  REP(0x20);
  RTS(0x00E111);
}

// Mode $0C: nothing.
uint32_t body_00_E111_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E111
  BLOCK(0xE111, 6);
  RTS(0x00E111);
}

// Mode $06: its phase routine.
uint32_t body_00_E1EE_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1EE
  BLOCK(0xE1EE, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x00E1F0, 0xE1F3, kTableE1F3);
}

// Mode $06, first run: layer Y + $0100, the old Y kept in +$1C, phase 2.
uint32_t body_00_E1F7_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E1F7
  BLOCK(0xE1F7, 28);
  LDA16(DP, 0x08);
  STA16(DP, 0x1C);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x08);
  LDX8(IMM, 0x02);
  STX8(DP, 0x02);
  RTS(0x00E205);
}

// Mode $06, later runs: layer Y - $10; back at +$1C the next mode takes over.
uint32_t body_00_E206_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E206
  BLOCK(0xE206, 19);
  SEC();
  LDA16(DP, 0x08);
  SBC16(IMM, 0x0010);
  STA16(DP, 0x08);
  CMP16(DP, 0x1C);
  BNE(L_E21B);
  // 00:E212
  BLOCK(0xE212, 15);
  LDX8(DP, 0x03);
  STX8(DP, 0x01);
  STZ16(DP, 0x02);
  STZ16(ABS, 0x1F3A);
L_E21B:  // 00:E21B
  BLOCK(0xE21B, 6);
  RTS(0x00E21B);
}

// Mode $08: its phase routine.
uint32_t body_00_E24A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E24A
  BLOCK(0xE24A, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x00E24C, 0xE24F, kTableE24F);
}

// Mode $08, first run: the position saved in +$0E/+$10, counter 0, phase 2.
uint32_t body_00_E253_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E253
  BLOCK(0xE253, 31);
  STZ16(DP, 0x1C);
  LDA16(DP, 0x05);
  STA16(DP, 0x0E);
  LDA16(DP, 0x08);
  STA16(DP, 0x10);
  LDX8(IMM, 0x02);
  STX8(DP, 0x02);
  RTS(0x00E261);
}

// Mode $08, later runs: the background update from the saved position and the counter, the next
// mode's routine, the counter up by $10; at $0100 the next mode takes over.
uint32_t body_00_E262_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E262
  BLOCK(0xE262, 30);
  LDA16(DP, 0x0E);
  STA16(ABS, 0x0000);
  CLC();
  LDA16(DP, 0x10);
  ADC16(DP, 0x1C);
  STA16(ABS, 0x0002);
  JSR_AT(0x00E26F, 0xB855);
  // 00:E272
  BLOCK(0xE272, 11);
  LDX8(DP, 0x03);
  JSR_TABLE(0x00E274, 0xE0F3, kTableE0F3);
  // 00:E277
  BLOCK(0xE277, 18);
  CLC();
  LDA16(DP, 0x1C);
  ADC16(IMM, 0x0010);
  STA16(DP, 0x1C);
  CMP16(IMM, 0x0100);
  BMI(L_E28A);
  // 00:E284
  BLOCK(0xE284, 10);
  LDX8(DP, 0x03);
  STX8(DP, 0x01);
  STZ16(DP, 0x02);
L_E28A:  // 00:E28A
  BLOCK(0xE28A, 6);
  RTS(0x00E28A);
}

// ---- Layer anchor registration -----------------------------------------------------------

// Unless $1F3A is set: the layer position becomes its previous position and the caller's record
// (D) is registered in $1F42.
uint32_t body_00_E480_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E480
  BLOCK(0xE480, 12);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x1F3A);
  BNE(L_E49C);
  // 00:E488
  BLOCK(0xE488, 33);
  REP(0x20);
  LDA16(ABS, 0x1E9D);
  STA16(ABS, 0x1EBA);
  LDA16(ABS, 0x1EA0);
  STA16(ABS, 0x1EBC);
  TDC();
  STA16(ABS, 0x1F42);
  SEP(0x20);
L_E49C:  // 00:E49C
  BLOCK(0xE49C, 10);
  PLP();
  RTL(0x00E49D);
}

// ---- Input word remapping ------------------------------------------------------------------

// The mapped input word $0A0E from the source bytes D+$A8/D+$A9; the previous word in $0A10 and
// the newly set bits in $0A12.
uint32_t body_00_E49E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E49E
  BLOCK(0xE49E, 71);
  REP(0x20);
  LDA16(ABS, 0x0A0E);
  STA16(ABS, 0x0A10);
  SEP(0x30);
  LDA8(DP, 0xA8);
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x3C);
  STA8(DP, 0x02);
  LDA8(DP, 0xA9);
  AND8(IMM, 0xC0);
  TSB8(DP, 0x02);
  LDA8(DP, 0xA9);
  LSR_A8();
  LSR_A8();
  LSR_A8();
  LSR_A8();
  AND8(IMM, 0x03);
  TSB8(DP, 0x02);
  LDA8(DP, 0xA9);
  AND8(IMM, 0x0F);
  STA8(ABS, 0x0A0F);
  JSR(0x00E4C7, 0xE4DB, kRoutine00E4DB);
  // 00:E4CA
  BLOCK(0xE4CA, 30);
  REP(0x20);
  LDA16(ABS, 0x0A10);
  EOR16(IMM, 0xFFFF);
  AND16(ABS, 0x0A0E);
  STA16(ABS, 0x0A12);
  SEP(0x20);
  RTS(0x00E4DA);
}

// The six mask bits of the mapped input word: a bit is set when its mask at $7E:FFC0-$FFC5 is not
// zero and all its bits are in the packed byte D+$02.
uint32_t body_00_E4DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E4DB
  BLOCK(0xE4DB, 13);
  STZ8(DP, 0x00);
  STZ8(DP, 0x01);
  LDA8(LONG, 0x7EFFC4);
  BNE(L_E4E8);
  // 00:E4E5
  BLOCK(0xE4E5, 5);
  CLC();
  BRA(L_E4EE);
L_E4E8:  // 00:E4E8
  BLOCK(0xE4E8, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC4);
L_E4EE:  // 00:E4EE
  BLOCK(0xE4EE, 12);
  ROR8(DP, 0x00);
  LDA8(LONG, 0x7EFFC3);
  BNE(L_E4F9);
  // 00:E4F6
  BLOCK(0xE4F6, 5);
  CLC();
  BRA(L_E4FF);
L_E4F9:  // 00:E4F9
  BLOCK(0xE4F9, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC3);
L_E4FF:  // 00:E4FF
  BLOCK(0xE4FF, 17);
  ROR8(DP, 0x00);
  LSR8(DP, 0x00);
  LDA8(LONG, 0x7EFFC2);
  BNE(L_E50C);
  // 00:E509
  BLOCK(0xE509, 5);
  CLC();
  BRA(L_E512);
L_E50C:  // 00:E50C
  BLOCK(0xE50C, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC2);
L_E512:  // 00:E512
  BLOCK(0xE512, 16);
  LDA8(DP, 0x00);
  ROR_A8();
  STA8(ABS, 0x0A0E);
  LDA8(LONG, 0x7EFFC5);
  BNE(L_E521);
  // 00:E51E
  BLOCK(0xE51E, 5);
  CLC();
  BRA(L_E527);
L_E521:  // 00:E521
  BLOCK(0xE521, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC5);
L_E527:  // 00:E527
  BLOCK(0xE527, 17);
  ROR8(DP, 0x01);
  LSR8(DP, 0x01);
  LDA8(LONG, 0x7EFFC0);
  BNE(L_E534);
  // 00:E531
  BLOCK(0xE531, 5);
  CLC();
  BRA(L_E53A);
L_E534:  // 00:E534
  BLOCK(0xE534, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC0);
L_E53A:  // 00:E53A
  BLOCK(0xE53A, 12);
  ROR8(DP, 0x01);
  LDA8(LONG, 0x7EFFC1);
  BNE(L_E545);
  // 00:E542
  BLOCK(0xE542, 5);
  CLC();
  BRA(L_E54B);
L_E545:  // 00:E545
  BLOCK(0xE545, 8);
  AND8(DP, 0x02);
  CMP8(LONG, 0x7EFFC1);
L_E54B:  // 00:E54B
  BLOCK(0xE54B, 17);
  LDA8(DP, 0x01);
  ROR_A8();
  TSB8(ABS, 0x0A0F);
  RTS(0x00E551);
}

// ---- Camera and layer position set-up ---------------------------------------------------------

// Camera, limits, layer and published words from the start row; then $01:827C with the row's byte
// at +$18.
uint32_t body_00_E552_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E552
  BLOCK(0xE552, 15);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSR(0x00E557, 0xE601, kRoutine00E601);
  // 00:E55A
  BLOCK(0xE55A, 195);
  LDA8(ABSX, 0xA903);
  STA8(ABS, 0x1E99);
  REP(0x20);
  LDA16(ABSX, 0xA8EC);
  STA16(ABS, 0x1E5D);
  STA16(ABS, 0x1E7A);
  STA16(ABS, 0x00B5);
  LDA16(ABSX, 0xA8EE);
  STA16(ABS, 0x1E60);
  STA16(ABS, 0x1E7C);
  STA16(ABS, 0x00B7);
  STA16(ABS, 0x1E6A);
  STA16(ABS, 0x1E78);
  LDA16(ABSX, 0xA8F0);
  STA16(ABS, 0x1E9D);
  STA16(ABS, 0x1EBA);
  STA16(ABS, 0x00B9);
  LDA16(ABSX, 0xA8F2);
  STA16(ABS, 0x1EA0);
  STA16(ABS, 0x1EBC);
  STA16(ABS, 0x00BB);
  LDA16(ABSX, 0xA8F4);
  STA16(ABS, 0x1E66);
  STA16(ABS, 0x1E6E);
  LDA16(ABSX, 0xA8F6);
  STA16(ABS, 0x1E68);
  STA16(ABS, 0x1E70);
  LDA16(ABSX, 0xA8FA);
  STA16(ABS, 0x1E6C);
  STA16(ABS, 0x1E7E);
  LDA16(ABSX, 0xA8FC);
  STA16(ABS, 0x1EA2);
  LDA16(ABSX, 0xA8FE);
  STA16(ABS, 0x1EA4);
  LDA16(ABSX, 0xA900);
  AND16(IMM, 0x00FF);
  TAY16();
  JSL_AT(0x00E5C6, 0x01827C);
  // 00:E5CA
  BLOCK(0xE5CA, 10);
  PLP();
  RTS(0x00E5CB);
}

// ---- Start positions -------------------------------------------------------------------------------

// The record at D placed at the start row's position; its +$64 and +$69 from the row.
uint32_t body_00_E5CC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E5CC
  BLOCK(0xE5CC, 15);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSR(0x00E5D1, 0xE601, kRoutine00E601);
  // 00:E5D4
  BLOCK(0xE5D4, 49);
  LDA8(ABSX, 0xA901);
  STA8(DP, 0x64);
  LDA8(ABSX, 0xA902);
  STA8(DP, 0x69);
  REP(0x20);
  LDA16(ABSX, 0xA8E8);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xA8EA);
  STA16(DP, 0x08);
  PLP();
  RTL(0x00E5EB);
}

// The camera's top limit and its target from the start row.
uint32_t body_00_E5EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E5EC
  BLOCK(0xE5EC, 15);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSR(0x00E5F1, 0xE601, kRoutine00E601);
  // 00:E5F4
  BLOCK(0xE5F4, 29);
  REP(0x20);
  LDA16(ABSX, 0xA8F8);
  STA16(ABS, 0x1E6A);
  STA16(ABS, 0x1E78);
  PLP();
  RTL(0x00E600);
}

// X = the offset of the start row of stage $1FAE, start point $1FB5.
uint32_t body_00_E601_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E601
  BLOCK(0xE601, 62);
  REP(0x20);
  LDA16(ABS, 0x1FB5);
  AND16(IMM, 0x00FF);
  ASL_A16();
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xA8E4);
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  LDA16(ABSX, 0xA8E4);
  TAX16();
  SEP(0x20);
  RTS(0x00E623);
}
