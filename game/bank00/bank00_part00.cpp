// Translated routines of $00:8000-$00:87FF: the reset routine with the cooperative
// task scheduler and its task interface (sleep, start, stop), the Cx4 set-up, the
// sound-processor upload and the sound request writers, the PPU set-up, the tile-map
// queue writer, the colour tiles, the transfer-list writer and the task starters of
// slot 4. The dispatch table and the other translated units enter them.
#include "game/bank00_part00.h"

#include "runtime/recomp_calls.h"
#include "runtime/recomp_frame.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- The scheduler loop ($00:80FB-$00:8159) ------------------------------------------
// It lies inside the reset routine; the sleep routines jump back into it. Each routine
// runs it as its own continuation, with its own frame.

enum SchedulerEntry {
  kSchedNewPass,   // $80FB: reset S, wait for the frame flag, pass over the slots
  kSchedNextSlot,  // $811B: go on with the slot after X
};

static uint32_t scheduler_loop(CpuState *cpu, const RecompFrame &rf_, SchedulerEntry from) {
  if (from == kSchedNextSlot) goto L_811B;
L_80FB:  // 00:80FB
  BLOCK(0x80FB, 11);
  REP(0x10);
  LDX16(IMM, 0x02FF);
  TXS();
  SEP(0x30);
L_8103:  // 00:8103
  BLOCK(0x8103, 6);
  LDA8(ABS, 0x09CE);
  BEQ(L_8103);
  // 00:8108
  BLOCK(0x8108, 8);
  INC8(ABS, 0x09CB);
  LDX8(IMM, 0x00);
L_810D:  // 00:810D
  BLOCK(0x810D, 8);
  LDA8(DPX, 0x30);
  CMP8(IMM, 0x01);
  BEQ(L_813C);
  // 00:8113
  BLOCK(0x8113, 4);
  CMP8(IMM, 0x02);
  BNE(L_811B);
  // 00:8117
  BLOCK(0x8117, 8);
  DEC8(DPX, 0x31);
  BEQ(L_814B);
L_811B:  // 00:811B
  BLOCK(0x811B, 12);
  TXA8();
  CLC();
  ADC8(IMM, 0x10);
  TAX8();
  CPX8(IMM, 0x60);
  BEQ(L_812E);
  // 00:8124
  BLOCK(0x8124, 4);
  CPX8(IMM, 0x70);
  BNE(L_810D);
  // 00:8128
  BLOCK(0x8128, 7);
  STZ8(ABS, 0x09CE);
  JMP_LOCAL(L_80FB);
L_812E:  // 00:812E
  BLOCK(0x812E, 12);
  STZ8(ABS, 0x09CE);
  LDA8(DPX, 0x30);
  CMP8(IMM, 0x01);
  BEQ(L_813C);
  // 00:8137
  BLOCK(0x8137, 2);
  BCS(L_814B);
  // 00:8139
  BLOCK(0x8139, 3);
  JMP_LOCAL(L_8103);
L_813C:  // 00:813C
  BLOCK(0x813C, 28);
  STX8(DP, 0xA0);
  LDA8(IMM, 0x03);
  STA8(DPX, 0x30);
  LDA8(DPX, 0x37);
  XBA();
  LDA8(DPX, 0x36);
  TCS();
  JMP_DYNAMIC(0x8148);
L_814B:  // 00:814B
  BLOCK(0x814B, 37);
  STX8(DP, 0xA0);
  LDA8(IMM, 0x03);
  STA8(DPX, 0x30);
  REP(0x30);
  LDA16(DPX, 0x34);
  TCS();
  PLP();
  if (cpu->x) {
    PLY8();
    PLX8();
  } else {
    recomp_charge_extra(cpu);  // the 16-bit pulls take a cycle more each
    recomp_charge_extra(cpu);
    PLY16();
    PLX16();
  }
  RTS(0x008159);
}

// ---- Reset ----------------------------------------------------------------------------

uint32_t body_00_8000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8000
  BLOCK(0x8000, 33);
  SEI();
  CLC();
  XCE();
  STZ8(ABS, 0x4200);
  STZ8(ABS, 0x420C);
  STZ8(ABS, 0x420B);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7EFFFF);
  JSL(0x008012, 0x0080C1, kRoutine0080C1);
  // 00:8016
  BLOCK(0x8016, 8);
  JSL_AT(0x008016, 0x00D8BF);
  // 00:801A
  BLOCK(0x801A, 25);
  LDA8(IMM, 0x08);
  PHA8();
  PLB();
  REP(0x30);
  LDA16(IMM, 0x0622);
  TAX16();
  SEC();
  CLV();
L_802B:  // 00:802B
  BLOCK(0x802B, 18);
  LDA16(ABSX, 0x8000);
  STA16(LONGX, 0x7E2000);
  DEX16();
  DEX16();
  BPL(L_802B);
  // 00:8036
  BLOCK(0x8036, 14);
  SEP(0x30);
  LDA8(IMM, 0x06);
  PHA8();
  PLB();
  LDX8(IMM, 0x0B);
L_803E:  // 00:803E
  BLOCK(0x803E, 13);
  LDA8(ABSX, 0x8075);
  STA8(ABSX, 0x1FF3);
  DEX8();
  BPL(L_803E);
  // 00:8047
  BLOCK(0x8047, 6);
  REP(0x10);
  LDX16(IMM, 0x8000);
L_804C:  // 00:804C
  BLOCK(0x804C, 7);
  LDA8(ABSX, 0x0000);
  BEQ(L_807A);
  // 00:8051
  BLOCK(0x8051, 27);
  LSR_A8();
  STA8(DP, 0x00);
  INX16();
  LDA8(ABSX, 0x0000);
  STA8(DP, 0x10);
  INX16();
  LDA8(ABSX, 0x0000);
  STA8(DP, 0x11);
  INX16();
L_8061:  // 00:8061
  BLOCK(0x8061, 14);
  LDA8(ABSX, 0x0000);
  STA8(DPIND, 0x10);
  INX16();
  BCC(L_806F);
  // 00:8069
  BLOCK(0x8069, 12);
  LDA8(ABSX, 0x0000);
  STA8(DPIND, 0x10);
  INX16();
L_806F:  // 00:806F
  BLOCK(0x806F, 17);
  LDY16(DP, 0x10);
  INY16();
  STY16(DP, 0x10);
  DEC8(DP, 0x00);
  BNE(L_8061);
  // 00:8078
  BLOCK(0x8078, 3);
  BRA(L_804C);
L_807A:  // 00:807A
  BLOCK(0x807A, 6);
  REP(0x30);
  LDX16(IMM, 0x1FE0);
L_807F:  // 00:807F
  BLOCK(0x807F, 11);
  STZ16(DPX, 0x00);
  DEX16();
  DEX16();
  BPL(L_807F);
  // 00:8085
  BLOCK(0x8085, 17);
  STZ16(ABS, 0x1FFE);
  LDX16(IMM, 0x02FF);
  TXS();
  SEP(0x10);
  LDX8(IMM, 0x00);
  TXY8();
L_8091:  // 00:8091
  BLOCK(0x8091, 27);
  LDA16(ABSY, 0x8067);
  STA16(DPX, 0x36);
  INY8();
  INY8();
  TXA16();
  CLC();
  ADC16(IMM, 0x0010);
  TAX8();
  CPX8(IMM, 0x70);
  BNE(L_8091);
  // 00:80A2
  BLOCK(0x80A2, 19);
  LDA16(IMM, 0x0D37);
  STA16(ABS, 0x09D6);
  LDX8(IMM, 0x00);
  LDA16(IMM, 0x81DA);
  JSR(0x0080AD, 0x81A3, kRoutine0081A3);
  // 00:80B0
  BLOCK(0x80B0, 6);
  JSR(0x0080B0, 0x8590, kRoutine008590);
  // 00:80B3
  BLOCK(0x80B3, 17);
  LDA8(IMM, 0x80);
  STA8(DP, 0xB4);
  LDA8(IMM, 0xB1);
  STA8(DP, 0xC3);
  STA8(ABS, 0x4200);
  return scheduler_loop(cpu, rf_, kSchedNewPass);
}

// ---- Cx4 set-up ---------------------------------------------------------------------

uint32_t body_00_80C1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:80C1
  BLOCK(0x80C1, 68);
  STZ8(ABS, 0x7F52);
  LDA8(IMM, 0xF7);
  STA8(ABS, 0x7F6E);
  LDA8(IMM, 0x1F);
  STA8(ABS, 0x7F6F);
  LDA8(IMM, 0xF3);
  STA8(ABS, 0x7F6A);
  LDA8(IMM, 0x1F);
  STA8(ABS, 0x7F6B);
  LDA8(IMM, 0x44);
  STA8(ABS, 0x7F50);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x7F51);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x7F49);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x7F4A);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x7F4B);
  STZ8(ABS, 0x7F4C);
  RTL(0x0080F4);
}

// ---- Task interface -------------------------------------------------------------------

// The common tail of the sleep routines: the slot's state word and saved S, then on
// with the scheduler's pass at the next slot.
static uint32_t sleep_tail(CpuState *cpu, const RecompFrame &rf_) {
  // 00:8178
  BLOCK(0x8178, 21);
  LDX8(DP, 0xA0);
  STA16(DPX, 0x30);
  TSC();
  STA16(DPX, 0x34);
  SEP(0x30);
  return scheduler_loop(cpu, rf_, kSchedNextSlot);
}

uint32_t body_00_8162_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8162
  BLOCK(0x8162, 23);
  PHX16();
  PHY16();
  PHP();
  REP(0x20);
  SEP(0x10);
  LDA16(IMM, 0x0102);
  return sleep_tail(cpu, rf_);
}

uint32_t body_00_8162_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8162
  BLOCK(0x8162, 21);
  PHX8();
  PHY8();
  PHP();
  REP(0x20);
  SEP(0x10);
  LDA16(IMM, 0x0102);
  return sleep_tail(cpu, rf_);
}

uint32_t body_00_816E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:816E (one block with the tail at $8178)
  BLOCK(0x816E, 41);
  PHX8();
  PHY8();
  PHP();
  XBA();
  LDA8(IMM, 0x02);
  REP(0x20);
  LDX8(DP, 0xA0);
  STA16(DPX, 0x30);
  TSC();
  STA16(DPX, 0x34);
  SEP(0x30);
  return scheduler_loop(cpu, rf_, kSchedNextSlot);
}

uint32_t body_00_8187_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8187
  BLOCK(0x8187, 9);
  SEP(0x20);
  BIT8(ABS, 0x09CE);
  BMI(L_818F);
  // 00:818E
  BLOCK(0x818E, 6);
  RTS(0x00818E);
L_818F:  // 00:818F
  BLOCK(0x818F, 38);
  PHX16();
  PHY16();
  PHP();
  REP(0x20);
  SEP(0x10);
  LDX8(DP, 0xA0);
  LDA16(IMM, 0x0102);
  STA16(DPX, 0x30);
  TSC();
  STA16(DPX, 0x34);
  return scheduler_loop(cpu, rf_, kSchedNewPass);
}

uint32_t body_00_81A3_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:81A3
  BLOCK(0x81A3, 29);
  PHP();
  REP(0x20);
  STA16(DPX, 0x32);
  LDA16(IMM, 0x0101);
  STA16(DPX, 0x30);
  PLP();
  RTS(0x0081AE);
}

uint32_t body_00_81AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:81AF
  BLOCK(0x81AF, 20);
  PHD();
  PEA(0x0000);
  PLD();
  JSR(0x0081B4, 0x81A3, kRoutine0081A3);
  // 00:81B7
  BLOCK(0x81B7, 11);
  PLD();
  RTL(0x0081B8);
}

uint32_t body_00_81C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:81C0
  BLOCK(0x81C0, 9);
  PHP();
  REP(0x30);
  LDX16(IMM, 0x0000);
L_81C6:  // 00:81C6
  BLOCK(0x81C6, 4);
  LSR_A16();
  BCC(L_81CB);
  // 00:81C9
  BLOCK(0x81C9, 5);
  STZ16(DPX, 0x30);
L_81CB:  // 00:81CB
  BLOCK(0x81CB, 23);
  PHA16();
  TXA16();
  CLC();
  ADC16(IMM, 0x0010);
  TAX16();
  PLA16();
  CPX16(IMM, 0x0070);
  BCC(L_81C6);
  // 00:81D8
  BLOCK(0x81D8, 10);
  PLP();
  RTS(0x0081D9);
}

// ---- Sound-processor upload -------------------------------------------------------------

uint32_t body_00_83BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:83BD
  BLOCK(0x83BD, 6);
  LDA8(ABS, 0x1FAE);
  BNE(L_83D4);
  // 00:83C2
  BLOCK(0x83C2, 12);
  LDA8(ABS, 0x00A8);
  ORA8(ABS, 0x00A9);
  AND8(IMM, 0xF0);
  BEQ(L_83D4);
  // 00:83CC
  BLOCK(0x83CC, 10);
  STA8(ABS, 0x1FAE);
  JSR(0x0083CF, 0x8567, kRoutine008567);
  // 00:83D2
  BLOCK(0x83D2, 2);
  LDA8(IMM, 0x01);
L_83D4:  // 00:83D4
  BLOCK(0x83D4, 6);
  RTS(0x0083D4);
}

// One upload through the boot ROM's port protocol. The header and data loops are
// rebuilt from their effects, so the whole routine runs with the deadline deferred.
uint32_t body_00_83D5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:83D5
  BLOCK(0x83D5, 58);
  STY8(DP, 0x02);
  REP(0x30);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x00);
  ASL_A16();
  ADC16(DP, 0x00);
  TAX16();
  LDA16(LONGX, 0x098000);
  AND16(IMM, 0x7FFF);
  TAY16();
  LDA16(IMM, 0x8000);
  STA16(DP, 0x10);
  SEP(0x20);
  LDA8(LONGX, 0x098002);
  ADC8(IMM, 0x09);
  STA8(DP, 0x12);
  LDX16(DP, 0x00);
  BEQ(L_8425);
  // 00:83FD
  BLOCK(0x83FD, 3);
  LDX16(IMM, 0x001F);
L_8400:  // 00:8400
  BLOCK(0x8400, 9);
  STZ8(ABSX, 0x09A2);
  DEX16();
  BPL(L_8400);
  // 00:8406
  BLOCK(0x8406, 13);
  STZ8(ABS, 0x09D3);
  STZ8(ABS, 0x09D4);
  LDA8(LONG, 0x7EFFFE);
L_8410:  // 00:8410
  BLOCK(0x8410, 6);
  CMP8(ABS, 0x2142);
  BNE(L_8410);
  // 00:8415
  BLOCK(0x8415, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0xF9);
  BEQ(L_8422);
  // 00:841B
  BLOCK(0x841B, 4);
  CMP8(IMM, 0xFA);
  BEQ(L_8422);
  // 00:841F
  BLOCK(0x841F, 3);
  // A dead end without a row of its own: the interpreter spins there.
  JMP_AT(0x00841F, 0x80F5);
L_8422:  // 00:8422
  BLOCK(0x8422, 4);
  STA8(ABS, 0x2140);
L_8425:  // 00:8425
  BLOCK(0x8425, 16);
  REP(0x20);
  LDA16(IMM, 0xBBAA);
  CMP16(ABS, 0x2140);
  BNE(L_8425);
  SEP(0x20);
  // 00:8431
  BLOCK(0x8431, 5);
  LDA8(IMM, 0xCC);
  BRA(L_8469);
L_8435:  // 00:8435
  BLOCK(0x8435, 10);
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_843F);
  // 00:843A
  BLOCK(0x843A, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_843F:  // 00:843F
  BLOCK(0x843F, 8);
  XBA();
  LDA8(IMM, 0x00);
  BRA(L_8456);
L_8444:  // 00:8444
  BLOCK(0x8444, 13);
  XBA();
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_844F);
  // 00:844A
  BLOCK(0x844A, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_844F:  // 00:844F
  BLOCK(0x844F, 3);
  XBA();
L_8450:  // 00:8450
  BLOCK(0x8450, 6);
  CMP8(ABS, 0x2140);
  BNE(L_8450);
  // 00:8455
  BLOCK(0x8455, 2);
  INC_A8();
L_8456:  // 00:8456
  BLOCK(0x8456, 15);
  REP(0x20);
  STA16(ABS, 0x2140);
  SEP(0x20);
  DEX16();
  BNE(L_8444);
L_8460:  // 00:8460
  BLOCK(0x8460, 6);
  CMP8(ABS, 0x2140);
  BNE(L_8460);
L_8465:  // 00:8465
  BLOCK(0x8465, 4);
  ADC8(IMM, 0x03);
  BEQ(L_8465);
L_8469:  // 00:8469
  BLOCK(0x8469, 13);
  PHA8();
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_8474);
  // 00:846F
  BLOCK(0x846F, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_8474:  // 00:8474
  BLOCK(0x8474, 13);
  XBA();
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_847F);
  // 00:847A
  BLOCK(0x847A, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_847F:  // 00:847F
  BLOCK(0x847F, 15);
  XBA();
  TAX16();
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_848B);
  // 00:8486
  BLOCK(0x8486, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_848B:  // 00:848B
  BLOCK(0x848B, 13);
  XBA();
  LDA8(DPINDLY, 0x10);
  INY16();
  BPL(L_8496);
  // 00:8491
  BLOCK(0x8491, 8);
  LDY16(IMM, 0x0000);
  INC8(DP, 0x12);
L_8496:  // 00:8496
  BLOCK(0x8496, 32);
  STA8(ABS, 0x2143);
  XBA();
  STA8(ABS, 0x2142);
  CPX16(IMM, 0x0001);
  LDA8(IMM, 0x00);
  ROL_A8();
  STA8(ABS, 0x2141);
  ADC8(IMM, 0x7F);
  PLA8();
  STA8(ABS, 0x2140);
L_84AC:  // 00:84AC
  BLOCK(0x84AC, 6);
  CMP8(ABS, 0x2140);
  BNE(L_84AC);
  // 00:84B1
  BLOCK(0x84B1, 2);
  BVS(L_8435);
  // 00:84B3
  BLOCK(0x84B3, 16);
  SEP(0x30);
  LDA8(IMM, 0x01);
  STA8(LONG, 0x7EFFFE);
  RTS(0x0084BB);
}

// The far entry of $84CA, rebuilt from its effects.
uint32_t body_00_84BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:84BC
  BLOCK(0x84BC, 26);
  PHP();
  REP(0x20);
  PHD();
  PEA(0x0000);
  PLD();
  JSR(0x0084C4, 0x84CA, kRoutine0084CA);
  // 00:84C7
  BLOCK(0x84C7, 15);
  PLD();
  PLP();
  RTL(0x0084C9);
}

uint32_t body_00_84CA_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:84CA
  BLOCK(0x84CA, 14);
  SEP(0x20);
  PHA8();
  LDA8(IMM, 0x03);
  BIT8(ABS, 0x1FB2);
  BEQ(L_84D6);
  // 00:84D4
  BLOCK(0x84D4, 10);
  PLA8();
  RTS(0x0084D5);
L_84D6:  // 00:84D6
  BLOCK(0x84D6, 21);
  PLA8();
  if (cpu->x)
    TAY8();
  else
    TAY16();
  SEP(0x10);
  LDA8(ABSY, 0x8077);
  TAY8();
  LDA8(ABSY, 0x8087);
  BEQ(L_84F1);
  // 00:84E3
  BLOCK(0x84E3, 9);
  PHA8();
  JSR(0x0084E4, 0x84FD, kRoutine0084FD);
  // 00:84E7
  BLOCK(0x84E7, 4);
  PLA8();
L_84E8:  // 00:84E8
  BLOCK(0x84E8, 10);
  STA8(LONG, 0x7EFFFD);
  LDY8(IMM, 0xFA);
  JMP(0x0084EE, 0x83D5, kRoutine0083D5);
L_84F1:  // 00:84F1
  BLOCK(0x84F1, 9);
  TXA8();
  CMP8(LONG, 0x7EFFFD);
  BNE(L_84E8);
  // 00:84F8
  BLOCK(0x84F8, 5);
  LDA8(IMM, 0xFB);
  JMP(0x0084FA, 0x8579, kRoutine008579);
}

uint32_t body_00_84FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
L_84FD:  // 00:84FD
  BLOCK(0x84FD, 8);
  LDA8(ABSY, 0x8088);
  CMP8(IMM, 0xFF);
  BEQ(L_850E);
  // 00:8504
  BLOCK(0x8504, 11);
  PHY8();
  LDY8(IMM, 0xF9);
  JSR(0x008507, 0x83D5, kRoutine0083D5);
  // 00:850A
  BLOCK(0x850A, 9);
  PLY8();
  INY8();
  BRA(L_84FD);
L_850E:  // 00:850E
  BLOCK(0x850E, 6);
  RTS(0x00850E);
}

uint32_t body_00_850F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:850F
  BLOCK(0x850F, 22);
  PHD();
  PEA(0x0000);
  PLD();
  LDY8(IMM, 0xF9);
  JSR(0x008516, 0x83D5, kRoutine0083D5);
  // 00:8519
  BLOCK(0x8519, 11);
  PLD();
  RTL(0x00851A);
}

// ---- Sound requests -----------------------------------------------------------------------

uint32_t body_00_8555_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8555
  BLOCK(0x8555, 8);
  SEP(0x30);
  LDA8(IMM, 0xFF);
  BRA_TAIL(0x008559, 0x857D, kRoutine00857D);
}

uint32_t body_00_855B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:855B
  BLOCK(0x855B, 8);
  SEP(0x30);
  LDA8(IMM, 0xFE);
  BRA_TAIL(0x00855F, 0x857D, kRoutine00857D);
}

uint32_t body_00_8561_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8561
  BLOCK(0x8561, 8);
  SEP(0x30);
  LDA8(IMM, 0xF6);
  BRA_TAIL(0x008565, 0x857D, kRoutine00857D);
}

uint32_t body_00_8567_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8567
  BLOCK(0x8567, 8);
  SEP(0x30);
  LDA8(IMM, 0xF0);
  BRA_TAIL(0x00856B, 0x857D, kRoutine00857D);
}

uint32_t body_00_856D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:856D
  BLOCK(0x856D, 20);
  PHX16();
  PHY16();
  PHP();
  SEP(0x30);
  JSR(0x008572, 0x857D, kRoutine00857D);
  // 00:8575
  BLOCK(0x8575, 20);
  PLP();
  PLY16();
  PLX16();
  RTL(0x008578);
}

uint32_t body_00_856D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:856D
  BLOCK(0x856D, 18);
  PHX8();
  PHY8();
  PHP();
  SEP(0x30);
  JSR(0x008572, 0x857D, kRoutine00857D);
  // 00:8575
  BLOCK(0x8575, 18);
  PLP();
  PLY8();
  PLX8();
  RTL(0x008578);
}

uint32_t body_00_8579_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8579 (with the writer's instructions of $857D)
  BLOCK(0x8579, 39);
  SEP(0x30);
  LDY8(IMM, 0x00);
  LDX8(ABS, 0x09D3);
  STA8(ABSX, 0x09A2);
  TYA8();
  STA8(ABSX, 0x09A3);
  INX8();
  INX8();
  TXA8();
  AND8(IMM, 0x1E);
  STA8(ABS, 0x09D3);
  RTS(0x00858F);
}

uint32_t body_00_857D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:857D
  BLOCK(0x857D, 34);
  LDX8(ABS, 0x09D3);
  STA8(ABSX, 0x09A2);
  TYA8();
  STA8(ABSX, 0x09A3);
  INX8();
  INX8();
  TXA8();
  AND8(IMM, 0x1E);
  STA8(ABS, 0x09D3);
  RTS(0x00858F);
}

// ---- PPU set-up ---------------------------------------------------------------------------

uint32_t body_00_8590_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8590
  BLOCK(0x8590, 80);
  REP(0x20);
  STZ16(DP, 0xB5);
  STZ16(DP, 0xB7);
  STZ16(DP, 0xB9);
  STZ16(DP, 0xBB);
  STZ16(DP, 0xBD);
  STZ16(DP, 0xBF);
  SEP(0x30);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x00CF);
  LDA8(IMM, 0x51);
  STA8(ABS, 0x2107);
  LDA8(IMM, 0x59);
  STA8(ABS, 0x2108);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x2109);
  STA8(ABS, 0x00CE);
  LDA8(IMM, 0x11);
  STA8(ABS, 0x210B);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x210C);
  STA8(ABS, 0x00C7);
  RTS(0x0085C4);
}

uint32_t body_00_85C5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:85C5
  BLOCK(0x85C5, 131);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x2105);
  STZ8(ABS, 0x2106);
  REP(0x20);
  STZ16(DP, 0xB5);
  STZ16(DP, 0xB7);
  STZ16(DP, 0xB9);
  STZ16(DP, 0xBB);
  STZ16(DP, 0xBD);
  STZ16(DP, 0xBF);
  SEP(0x20);
  STZ8(ABS, 0x2123);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x2124);
  STZ8(ABS, 0x00C6);
  STZ8(DP, 0xC2);
  STZ8(ABS, 0x212E);
  STZ8(ABS, 0x1FA9);
  STZ8(ABS, 0x212F);
  STZ8(ABS, 0x1FAA);
  STZ8(ABS, 0x00C9);
  STZ8(ABS, 0x00CA);
  LDA8(IMM, 0xE0);
  STA8(ABS, 0x2132);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x212C);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x212D);
  STZ8(ABS, 0x00C2);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x00CE);
  RTS(0x00861E);
}

// ---- Task starters of slot 4, tile-map queue writer -------------------------------------

uint32_t body_00_8669_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8669
  BLOCK(0x8669, 15);
  REP(0x30);
  LDA16(IMM, 0x8675);
  LDX16(IMM, 0x0040);
  SEP(0x30);
  JMP(0x008673, 0x81A3, kRoutine0081A3);
}

uint32_t body_00_867B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:867B
  BLOCK(0x867B, 15);
  REP(0x30);
  LDA16(IMM, 0x8687);
  LDX16(IMM, 0x0040);
  SEP(0x30);
  JMP(0x008685, 0x81A3, kRoutine0081A3);
}

uint32_t body_00_868D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:868D
  BLOCK(0x868D, 6);
  JSR(0x00868D, 0x8691, kRoutine008691);
  // 00:8690
  BLOCK(0x8690, 6);
  RTL(0x008690);
}

uint32_t body_00_8691_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8691
  BLOCK(0x8691, 31);
  SEP(0x30);
  STA8(DP, 0x02);
  AND8(IMM, 0x7F);
  ASL_A8();
  TAY8();
  LDA8(ABSY, 0x8D9A);
  STA8(DP, 0x10);
  LDA8(ABSY, 0x8D9B);
  STA8(DP, 0x11);
  LDX8(DP, 0xA5);
  LDY8(IMM, 0x00);
L_86A7:  // 00:86A7
  BLOCK(0x86A7, 7);
  LDA8(DPINDY, 0x10);
  BEQ(L_86F2);
  // 00:86AB
  BLOCK(0x86AB, 66);
  STA8(DP, 0x00);
  ASL_A8();
  STA8(ABSX, 0x0603);
  INY8();
  LDA8(DPINDY, 0x10);
  STA8(DP, 0x01);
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
  LDA8(DP, 0x02);
  BMI(L_86E3);
L_86D0:  // 00:86D0
  BLOCK(0x86D0, 31);
  LDA8(DPINDY, 0x10);
  STA8(ABSX, 0x0600);
  INY8();
  INX8();
  LDA8(DP, 0x01);
  STA8(ABSX, 0x0600);
  INX8();
  DEC8(DP, 0x00);
  BNE(L_86D0);
  // 00:86E1
  BLOCK(0x86E1, 3);
  BRA(L_86A7);
L_86E3:  // 00:86E3
  BLOCK(0x86E3, 23);
  STZ8(ABSX, 0x0600);
  INX8();
  INY8();
  STZ8(ABSX, 0x0600);
  INX8();
  DEC8(DP, 0x00);
  BNE(L_86E3);
  // 00:86F0
  BLOCK(0x86F0, 3);
  BRA(L_86A7);
L_86F2:  // 00:86F2
  BLOCK(0x86F2, 9);
  STX8(DP, 0xA5);
  RTS(0x0086F4);
}

// ---- Sprite table clear and the task yield ---------------------------------------------------

uint32_t body_00_86F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:86F5
  BLOCK(0x86F5, 6);
  JSR(0x0086F5, 0x8703, kRoutine008703);
  // 00:86F8
  BLOCK(0x86F8, 10);
  LDA8(IMM, 0x07);
  TSB8(DP, 0xA3);
  JMP(0x0086FC, 0x8162, kRoutine008162);
}

uint32_t body_00_8703_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8703
  BLOCK(0x8703, 4);
  LDX8(IMM, 0x00);
  LDA8(IMM, 0xE0);
L_8707:  // 00:8707
  BLOCK(0x8707, 20);
  STA8(ABSX, 0x6001);
  STA8(ABSX, 0x6101);
  DEX8();
  DEX8();
  DEX8();
  DEX8();
  BNE(L_8707);
  // 00:8713
  BLOCK(0x8713, 2);
  LDX8(IMM, 0x1F);
L_8715:  // 00:8715
  BLOCK(0x8715, 9);
  STZ8(ABSX, 0x6200);
  DEX8();
  BPL(L_8715);
  // 00:871B
  BLOCK(0x871B, 12);
  STZ8(DP, 0xE4);
  STZ8(DP, 0xE6);
  RTS(0x00871F);
}

// ---- Transfer list -----------------------------------------------------------------------------

uint32_t body_00_872F_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:872F
  BLOCK(0x872F, 18);
  REP(0x20);
  PHD();
  LDA16(IMM, 0x0000);
  TCD();
  JSR(0x008736, 0x873B, kRoutine00873B);
  // 00:8739
  BLOCK(0x8739, 11);
  PLD();
  RTL(0x00873A);
}

uint32_t body_00_873B_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:873B (its last instruction, at $8746, is also the loop's target)
  BLOCK(0x873B, 20);
  REP(0x20);
  LDA16(ABSY, 0x97AD);
  STA16(DP, 0x10);
  LDY8(IMM, 0x00);
  LDX8(DP, 0xA4);
  REP(0x21);
  goto L_8748;
L_8746:  // 00:8746
  BLOCK(0x8746, 3);
  REP(0x21);
L_8748:  // 00:8748
  BLOCK(0x8748, 11);
  LDA16(DPINDY, 0x10);
  BIT16(IMM, 0x0001);
  BNE(L_8799);
  // 00:874F
  BLOCK(0x874F, 6);
  JSR(0x00874F, 0x879E, kRoutine00879E);
  // 00:8752
  BLOCK(0x8752, 50);
  LDA16(DP, 0x00);
  STA16(ABSX, 0x0503);
  LDA16(DP, 0x14);
  STA16(ABSX, 0x0501);
  LDA16(DP, 0x18);
  STA16(ABSX, 0x0505);
  SEP(0x20);
  LDA8(DP, 0x1A);
  STA8(ABSX, 0x0507);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0500);
  BCC(L_8793);
  // 00:876F
  BLOCK(0x876F, 60);
  TXA8();
  CLC();
  ADC8(IMM, 0x08);
  TAX8();
  REP(0x21);
  LDA16(DP, 0x02);
  STA16(ABSX, 0x0503);
  LDA16(DP, 0x1C);
  STA16(ABSX, 0x0501);
  LDA16(IMM, 0x8000);
  STA16(ABSX, 0x0505);
  SEP(0x20);
  LDA8(DP, 0x1A);
  INC_A8();
  STA8(ABSX, 0x0507);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x0500);
L_8793:  // 00:8793
  BLOCK(0x8793, 8);
  TXA8();
  ADC8(IMM, 0x08);
  TAX8();
  BCC(L_8746);
L_8799:  // 00:8799
  BLOCK(0x8799, 3);
  SEP(0x30);
  // 00:879B
  BLOCK(0x879B, 9);
  STX8(DP, 0xA4);
  RTS(0x00879D);
}

uint32_t body_00_879E_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:879E
  BLOCK(0x879E, 58);
  STA16(DP, 0x00);
  INY8();
  INY8();
  LDA16(DPINDY, 0x10);
  STA16(DP, 0x14);
  INY8();
  INY8();
  LDA16(DPINDY, 0x10);
  STA16(DP, 0x18);
  INY8();
  INY8();
  LDA16(DPINDY, 0x10);
  STA16(DP, 0x1A);
  INY8();
  LDA16(DP, 0x18);
  ADC16(DP, 0x00);
  BCC(L_87CB);
  // 00:87B9
  BLOCK(0x87B9, 2);
  BEQ(L_87CB);
  // 00:87BB
  BLOCK(0x87BB, 33);
  STA16(DP, 0x02);
  EOR16(IMM, 0xFFFF);
  ADC16(DP, 0x00);
  STA16(DP, 0x00);
  LSR_A16();
  ADC16(DP, 0x14);
  STA16(DP, 0x1C);
  SEC();
  RTS(0x0087CA);
L_87CB:  // 00:87CB
  BLOCK(0x87CB, 8);
  CLC();
  RTS(0x0087CC);
}

// ---- Colour tiles ------------------------------------------------------------------------------

uint32_t body_00_87D7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:87D7
  BLOCK(0x87D7, 8);
  JSL_AT(0x0087D7, 0x04DA74);
  // 00:87DB
  BLOCK(0x87DB, 12);
  STZ8(ABS, 0x420C);
  JSL_AT(0x0087DE, 0x04DA51);
  // 00:87E2
  BLOCK(0x87E2, 20);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x2115);
  STZ8(ABS, 0x2116);
  LDA8(ABSX, 0x817C);
  STA8(ABS, 0x2117);
  LDA8(IMM, 0x00);
L_87F2:  // 00:87F2
  BLOCK(0x87F2, 8);
  PHA8();
  STA8(DP, 0x02);
  LDY8(IMM, 0x02);
L_87F7:  // 00:87F7
  BLOCK(0x87F7, 9);
  LDA8(IMM, 0x00);
  LSR8(DP, 0x02);
  BCC(L_87FE);
  // 00:87FD
  BLOCK(0x87FD, 2);
  DEC_A8();
L_87FE:  // 00:87FE
  BLOCK(0x87FE, 12);
  XBA();
  LDA8(IMM, 0x00);
  LSR8(DP, 0x02);
  BCC(L_8806);
  // 00:8805
  BLOCK(0x8805, 2);
  DEC_A8();
L_8806:  // 00:8806
  BLOCK(0x8806, 8);
  XBA();
  LDX8(IMM, 0x07);
  REP(0x20);
L_880B:  // 00:880B
  BLOCK(0x880B, 9);
  STA16(ABS, 0x2118);
  DEX8();
  BPL(L_880B);
  // 00:8811
  BLOCK(0x8811, 7);
  SEP(0x20);
  DEY8();
  BNE(L_87F7);
  // 00:8816
  BLOCK(0x8816, 10);
  PLA8();
  INC_A8();
  CMP8(IMM, 0x10);
  BCC(L_87F2);
  // 00:881C
  BLOCK(0x881C, 12);
  STZ8(ABS, 0x00B4);
  JSL_AT(0x00881F, 0x04DA6B);
  // 00:8823
  BLOCK(0x8823, 6);
  RTS(0x008823);
}
