// Translated routines of $04:D000-$04:D7FF, the middle of the shared object library: the
// link handler of the shot check, the entries of the player damage, the two groups of player requests, the direction to
// the player, the same-type record lists, the object-list clearing with the player reset, the camera shake starts, the
// weighted random creation of list-1518 records with its outcome entries, the effect spawners and the contact point.
// Routines whose block addresses are not known run without a yield inside.
#include "game/bank04_part0a.h"

#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads with 8-bit index registers pay the page-crossing
// cycle; block moves test the deadline before every byte.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Shot-versus-object check: link handler ----

// Link handler of the special damage entries 2, 4 and 6: the shot set to state 6, sub-state
// $FF and step = the entry's offset; the object to state $0A with the shot's address in
// +$33/+$34, the object's address in the shot's +$38/+$39; no damage.
uint32_t body_04_D00E_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D00E
  BLOCK(0xD00E, 68);
  TXY16();
  LDX16(ABS, 0x0000);
  LDA8(IMM, 0x06);
  STA8(ABSX, 0x0001);
  LDA8(IMM, 0xFF);
  STA8(ABSX, 0x0002);
  TYA8();
  STA8(ABSX, 0x0003);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  REP(0x20);
  TXA16();
  STA16(DP, 0x33);
  TDC();
  STA16(ABSX, 0x0038);
  SEP(0x20);
  STZ8(ABS, 0x0004);
  RTS(0x04D033);
}

// ---- Player damage ----

// Contact damage entry for callers with 16-bit index registers: the contact damage of the
// object at D, in the interpreter or its translation.
uint32_t body_04_D062_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D062
  BLOCK(0xD062, 3);
  JMP_AT(0x04D062, 0xCD6A);
}

static uint32_t tail_04_D072(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_D084(CpuState *cpu, const RecompFrame &rf_);

// Hit points only: the damage in $09FE, reduced, taken from the player's hit points ($8C
// requested when they run out), the hit mark set and sound $0D requested otherwise.
uint32_t body_04_D065_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D065
  BLOCK(0xD065, 9);
  PHP();
  SEP(0x30);
  return tail_04_D084(cpu, rf_);
}

// Player request with damage for callers with 16-bit A.
uint32_t body_04_D06A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D06A
  BLOCK(0xD06A, 9);
  PHP();
  SEP(0x30);
  return tail_04_D072(cpu, rf_);
}

// Player request with damage: request $8E with $0A08 counted and $0A07 = 8, then the hit
// points part. The caller's P comes back.
uint32_t body_04_D06F_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D06F
  BLOCK(0xD06F, 6);
  PHP();
  SEP(0x30);
  return tail_04_D072(cpu, rf_);
}

static uint32_t tail_04_D072(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D072
  BLOCK(0xD072, 26);
  LDA8(IMM, 0x8E);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  INC8(ABS, 0x0A08);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x0A07);
  return tail_04_D084(cpu, rf_);
}

static uint32_t tail_04_D084(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D084
  BLOCK(0xD084, 6);
  LDA8(ABS, 0x09FE);
  BEQ(L_D0B3);
  // 04:D089
  BLOCK(0xD089, 10);
  STA8(ABS, 0x0000);
  JSR_AT(0x04D08C, 0xCE3C);
  // 04:D08F
  BLOCK(0xD08F, 18);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  SEC();
  SBC8(ABS, 0x0000);
  STA8(ABS, 0x09FF);
  BEQ(L_D09F);
  // 04:D09D
  BLOCK(0xD09D, 2);
  BPL(L_D0B3);
L_D09F:  // 04:D09F
  BLOCK(0xD09F, 36);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x09FF);
  LDA8(IMM, 0x8C);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  TSB8(ABS, 0x09FF);
  PLP();
  RTL(0x04D0B2);
L_D0B3:  // 04:D0B3
  BLOCK(0xD0B3, 18);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x09FF);
  LDA8(IMM, 0x0D);
  JSL_AT(0x04D0BA, 0x01802B);
  // 04:D0BE
  BLOCK(0xD0BE, 10);
  PLP();
  RTL(0x04D0BF);
}

// ---- Player requests, first group ----

// Request $96 with the counters $0A07 and $0A08 at 8 and the guard $0A60 cleared.
uint32_t body_04_D034_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D034
  BLOCK(0xD034, 44);
  PHP();
  SEP(0x30);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x0A07);
  STA8(ABS, 0x0A08);
  STZ8(ABS, 0x0A60);
  LDA8(IMM, 0x96);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  PLP();
  RTL(0x04D04D);
}

// Request $88 and $0A08 cleared, unless requests are held off.
uint32_t body_04_D0C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D0C0
  BLOCK(0xD0C0, 14);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x0A7D);
  AND8(IMM, 0x10);
  BNE(L_D0D7);
  // 04:D0CA
  BLOCK(0xD0CA, 18);
  STZ8(ABS, 0x0A08);
  LDA8(IMM, 0x88);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
L_D0D7:  // 04:D0D7
  BLOCK(0xD0D7, 10);
  PLP();
  RTL(0x04D0D8);
}

// Request $98 with the return point saved in $0A42/$0A7E; in action $18 only the pending
// bit of the request is dropped.
uint32_t body_04_D0E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D0E8
  BLOCK(0xD0E8, 14);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x18);
  BNE(L_D0F9);
  // 04:D0F2
  BLOCK(0xD0F2, 11);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7B);
  BRA(L_D12E);
L_D0F9:  // 04:D0F9
  BLOCK(0xD0F9, 4);
  CMP8(IMM, 0x5C);
  BEQ(L_D101);
  // 04:D0FD
  BLOCK(0xD0FD, 4);
  CMP8(IMM, 0x5E);
  BNE(L_D109);
L_D101:  // 04:D101
  BLOCK(0xD101, 11);
  STZ8(ABS, 0x0A42);
  STZ8(ABS, 0x0A7E);
  BRA(L_D11F);
L_D109:  // 04:D109
  BLOCK(0xD109, 6);
  LDX8(ABS, 0x0A7B);
  BPL(L_D116);
  // 04:D10E
  BLOCK(0xD10E, 11);
  STZ8(ABS, 0x0A7E);
  STX8(ABS, 0x0A42);
  BRA(L_D11F);
L_D116:  // 04:D116
  BLOCK(0xD116, 12);
  STA8(ABS, 0x0A42);
  LDA8(ABS, 0x09DB);
  STA8(ABS, 0x0A7E);
L_D11F:  // 04:D11F
  BLOCK(0xD11F, 20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0A46);
  LDA8(IMM, 0x98);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
L_D12E:  // 04:D12E
  BLOCK(0xD12E, 10);
  PLP();
  RTL(0x04D12F);
}

// Request of the saved return point, with its step for actions up to $54 and $56.
uint32_t body_04_D130_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D130
  BLOCK(0xD130, 22);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x0A42);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x0A7B);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x55);
  BCC(L_D14C);
  // 04:D141
  BLOCK(0xD141, 4);
  CMP8(IMM, 0x56);
  BEQ(L_D14C);
  // 04:D145
  BLOCK(0xD145, 11);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  BRA(L_D151);
L_D14C:  // 04:D14C
  BLOCK(0xD14C, 8);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x0A7D);
L_D151:  // 04:D151
  BLOCK(0xD151, 18);
  STZ8(ABS, 0x0A46);
  STZ8(ABS, 0x1F4F);
  PLP();
  RTL(0x04D158);
}

// Request of action 0 with the parameter counters undone, or the slot-0CC8 object back to
// sub-state 2 when the parameter request went to it.
uint32_t body_04_D169_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D169
  BLOCK(0xD169, 12);
  PHP();
  SEP(0x30);
  BIT8(ABS, 0x0CD3);
  BVC(L_D187);
  // 04:D171
  BLOCK(0xD171, 31);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0CCA);
  STZ8(ABS, 0x0CCB);
  STZ8(ABS, 0x0A46);
  DEC8(ABS, 0x1F4F);
  STZ8(ABS, 0x0CF8);
  STZ8(ABS, 0x1F1D);
  BRA(L_D198);
L_D187:  // 04:D187
  BLOCK(0xD187, 26);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x0A7B);
  TRB8(ABS, 0x0A7D);
  STZ8(ABS, 0x0A46);
  DEC8(ABS, 0x1F4F);
  STZ8(ABS, 0x1F1D);
L_D198:  // 04:D198
  BLOCK(0xD198, 10);
  PLP();
  RTL(0x04D199);
}

// ---- Player requests, second group ----

// Action $1C, the current action saved in $0A45 and $0A46; nothing while already in it.
uint32_t body_04_D19E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D19E
  BLOCK(0xD19E, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1C);
  BEQ(L_D1B8);
  // 04:D1A5
  BLOCK(0xD1A5, 26);
  STA8(ABS, 0x0A45);
  STA8(ABS, 0x0A46);
  STZ8(ABS, 0x0A60);
  LDA8(IMM, 0x9C);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
L_D1B8:  // 04:D1B8
  BLOCK(0xD1B8, 6);
  RTL(0x04D1B8);
}

// Request of the action saved by the action-$1C request.
uint32_t body_04_D1B9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D1B9
  BLOCK(0xD1B9, 28);
  LDA8(ABS, 0x0A45);
  ORA8(IMM, 0x80);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  STZ8(ABS, 0x0A46);
  RTL(0x04D1C9);
}

// Action $1E while the player has hit points; held off: bit 5 of $0A7D instead.
uint32_t body_04_D1CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D1CA
  BLOCK(0xD1CA, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_D1EE);
  // 04:D1D1
  BLOCK(0xD1D1, 8);
  LDA8(ABS, 0x0A7D);
  AND8(IMM, 0x10);
  BEQ(L_D1DE);
  // 04:D1D8
  BLOCK(0xD1D8, 14);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x0A7D);
  RTL(0x04D1DD);
L_D1DE:  // 04:D1DE
  BLOCK(0xD1DE, 22);
  LDA8(IMM, 0x9E);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  STA8(ABS, 0x0A46);
  STZ8(ABS, 0x0A08);
L_D1EE:  // 04:D1EE
  BLOCK(0xD1EE, 6);
  RTL(0x04D1EE);
}

// End of action $1E: action 0; held off: bit 6 of $0A84 instead.
uint32_t body_04_D1EF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D1EF
  BLOCK(0xD1EF, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1E);
  BNE(L_D213);
  // 04:D1F6
  BLOCK(0xD1F6, 8);
  LDA8(ABS, 0x0A7D);
  AND8(IMM, 0x10);
  BEQ(L_D203);
  // 04:D1FD
  BLOCK(0xD1FD, 14);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x0A84);
  RTL(0x04D202);
L_D203:  // 04:D203
  BLOCK(0xD203, 24);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x0A7B);
  TRB8(ABS, 0x0A7D);
  STZ8(ABS, 0x0A46);
  LDA8(IMM, 0x20);
  TRB8(ABS, 0x0A7D);
L_D213:  // 04:D213
  BLOCK(0xD213, 6);
  RTL(0x04D213);
}

// Action $38.
uint32_t body_04_D217_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D217
  BLOCK(0xD217, 20);
  LDA8(IMM, 0xB8);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  RTL(0x04D221);
}

// The parameter request from word $0000: action $66 with the parameter, or the parameter
// handed to the slot-0CC8 object; nothing while requests are held off.
static uint32_t tail_04_D24C(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D24C
  BLOCK(0xD24C, 19);
  REP(0x20);
  STA16(ABS, 0x0000);
  SEP(0x30);
  LDA8(ABS, 0x0A7D);
  BIT8(IMM, 0x10);
  BNE(L_D2A3);
  // 04:D25A
  BLOCK(0xD25A, 6);
  BIT8(ABS, 0x0CD3);
  BVC(L_D27B);
  // 04:D25F
  BLOCK(0xD25F, 41);
  INC8(ABS, 0x0CF8);
  LDA8(IMM, 0x26);
  STA8(ABS, 0x0CCA);
  STZ8(ABS, 0x0CCB);
  LDA8(ABS, 0x0000);
  STA8(ABS, 0x0D04);
  LDA8(ABS, 0x0001);
  STA8(ABS, 0x0D05);
  INC8(ABS, 0x1F4F);
  BRA(L_D2A3);
L_D27B:  // 04:D27B
  BLOCK(0xD27B, 58);
  LDA8(IMM, 0xE6);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  STA8(ABS, 0x0A46);
  STZ8(ABS, 0x0A60);
  INC8(ABS, 0x1F1D);
  STZ8(ABS, 0x0A08);
  STZ8(ABS, 0x0A62);
  LDA8(ABS, 0x0000);
  STA8(ABS, 0x0A88);
  LDA8(ABS, 0x0001);
  STA8(ABS, 0x0A89);
  INC8(ABS, 0x1F4F);
L_D2A3:  // 04:D2A3
  BLOCK(0xD2A3, 10);
  PLP();
  RTL(0x04D2A4);
}

// Parameter request of the slot-0CC8 object itself: its own counters reset first.
uint32_t body_04_D23A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D23A
  BLOCK(0xD23A, 27);
  PHP();
  SEP(0x20);
  STZ8(ABS, 0x0A46);
  DEC8(ABS, 0x1F4F);
  STZ8(ABS, 0x0CF8);
  STZ8(ABS, 0x1F1D);
  return tail_04_D24C(cpu, rf_);
}

// Parameter request, 16-bit A = the parameter.
uint32_t body_04_D24B_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D24B
  BLOCK(0xD24B, 3);
  PHP();
  return tail_04_D24C(cpu, rf_);
}

// Request $EC unless held off, in action $0C or $0E, with $0A8B = $34 or a request pending;
// carry clear when made.
uint32_t body_04_D2A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D2A5
  BLOCK(0xD2A5, 22);
  PHP();
  REP(0x20);
  STA16(ABS, 0x0000);
  SEP(0x30);
  LDA8(ABS, 0x0A7D);
  BIT8(IMM, 0x10);
  BNE(L_D2D3);
  // 04:D2B4
  BLOCK(0xD2B4, 8);
  LDA8(ABS, 0x0A8B);
  CMP8(IMM, 0x34);
  BEQ(L_D2D3);
  // 04:D2BB
  BLOCK(0xD2BB, 6);
  LDA8(ABS, 0x0A7B);
  BMI(L_D2D3);
  // 04:D2C0
  BLOCK(0xD2C0, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x0C);
  BEQ(L_D2D3);
  // 04:D2C7
  BLOCK(0xD2C7, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_D2D3);
  // 04:D2CB
  BLOCK(0xD2CB, 18);
  LDA8(IMM, 0xEC);
  STA8(ABS, 0x0A7B);
  PLP();
  CLC();
  RTL(0x04D2D2);
L_D2D3:  // 04:D2D3
  BLOCK(0xD2D3, 12);
  PLP();
  SEC();
  RTL(0x04D2D5);
}

// Action $34.
uint32_t body_04_D2D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D2D6
  BLOCK(0xD2D6, 20);
  LDA8(IMM, 0xB4);
  STA8(ABS, 0x0A7B);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x0A7D);
  RTL(0x04D2E0);
}

// ---- Direction to the player ----

// Octant table byte for the offset from point $0000/$0002 to point $0004/$0006: X = the
// octant index, Y = 4 - the step inside the octant.
static uint32_t tail_04_D326(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D326
  BLOCK(0xD326, 19);
  SEP(0x10);
  PHD();
  PEA(0x0000);
  PLD();
  LDX8(IMM, 0x00);
  // 04:D32F
  BLOCK(0xD32F, 16);
  LDA16(DP, 0x04);
  SEC();
  SBC16(DP, 0x00);
  STA16(DP, 0x08);
  BPL(L_D340);
  // 04:D338
  BLOCK(0xD338, 11);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x08);
  LDX8(IMM, 0x20);
L_D340:  // 04:D340
  BLOCK(0xD340, 16);
  LDA16(DP, 0x02);
  SEC();
  SBC16(DP, 0x06);
  STA16(DP, 0x0A);
  BPL(L_D354);
  // 04:D349
  BLOCK(0xD349, 16);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x0A);
  TXA16();
  ORA16(IMM, 0x0010);
  TAX8();
L_D354:  // 04:D354
  BLOCK(0xD354, 10);
  LDA16(DP, 0x0A);
  CMP16(DP, 0x08);
  BCS(L_D368);
  // 04:D35A
  BLOCK(0xD35A, 30);
  PEI(0x0A);
  LDA16(DP, 0x08);
  STA16(DP, 0x0A);
  PLA16();
  STA16(DP, 0x08);
  TXA16();
  ORA16(IMM, 0x0008);
  TAX8();
L_D368:  // 04:D368
  BLOCK(0xD368, 33);
  ASL16(DP, 0x08);
  ASL16(DP, 0x08);
  ASL16(DP, 0x08);
  LDA16(DP, 0x0A);
  ASL_A16();
  STA16(DP, 0x0C);
  LDY8(IMM, 0x04);
L_D375:  // 04:D375
  BLOCK(0xD375, 10);
  LDA16(DP, 0x0A);
  CMP16(DP, 0x08);
  BCS(L_D384);
  // 04:D37B
  BLOCK(0xD37B, 16);
  CLC();
  ADC16(DP, 0x0C);
  STA16(DP, 0x0A);
  INX8();
  DEY8();
  BNE(L_D375);
L_D384:  // 04:D384
  BLOCK(0xD384, 22);
  PLD();
  SEP(0x20);
  LDA8(ABSX, 0xB42C);
  PLP();
  RTL(0x04D38B);
}

// Direction from the object at D to the player.
uint32_t body_04_D308_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D308
  BLOCK(0xD308, 47);
  PHP();
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x09DD);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x09E0);
  STA16(ABS, 0x0006);
  return tail_04_D326(cpu, rf_);
}

// Direction from point $0000/$0002 to point $0004/$0006.
uint32_t body_04_D323_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D323
  BLOCK(0xD323, 6);
  PHP();
  REP(0x20);
  return tail_04_D326(cpu, rf_);
}

// ---- Object-list clearing and player reset ----

// Every record of the main list's first part freed, hit points included.
uint32_t body_04_D394_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D394
  BLOCK(0xD394, 6);
  REP(0x30);
  LDX16(IMM, 0x0D18);
L_D399:  // 04:D399
  BLOCK(0xD399, 38);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x0027);
  STZ16(ABSX, 0x000E);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CPX16(IMM, 0x10D8);
  BCC(L_D399);
  // 04:D3B0
  BLOCK(0xD3B0, 9);
  SEP(0x30);
  RTL(0x04D3B2);
}

// ---- Same-type record lists ----

// The other in-use records of the main list's first part with the type of the record at D:
// their addresses from $0000, Y = twice their count.
uint32_t body_04_D3B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D3B3
  BLOCK(0xD3B3, 9);
  REP(0x30);
  LDY16(IMM, 0x0000);
  LDX16(IMM, 0x0D18);
L_D3BB:  // 04:D3BB
  BLOCK(0xD3BB, 8);
  LDA16(ABSX, 0x0000);
  BEQ(L_D3DA);
  // 04:D3C0
  BLOCK(0xD3C0, 16);
  SEP(0x20);
  LDA8(ABSX, 0x000A);
  CMP8(DP, 0x0A);
  REP(0x20);
  BNE(L_D3DA);
  // 04:D3CB
  BLOCK(0xD3CB, 22);
  TXA16();
  STA16(ABSY, 0x0000);
  TDC();
  STA16(ABS, 0x002C);
  CPX16(ABS, 0x002C);
  BEQ(L_D3DA);
  // 04:D3D8
  BLOCK(0xD3D8, 4);
  INY16();
  INY16();
L_D3DA:  // 04:D3DA
  BLOCK(0xD3DA, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CPX16(IMM, 0x10D8);
  BCC(L_D3BB);
  // 04:D3E5
  BLOCK(0xD3E5, 9);
  SEP(0x30);
  RTL(0x04D3E7);
}

// As the main-list scan, over object list 1D18.
uint32_t body_04_D3E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D3E8
  BLOCK(0xD3E8, 9);
  REP(0x30);
  LDY16(IMM, 0x0000);
  LDX16(IMM, 0x1D18);
L_D3F0:  // 04:D3F0
  BLOCK(0xD3F0, 8);
  LDA16(ABSX, 0x0000);
  BEQ(L_D40F);
  // 04:D3F5
  BLOCK(0xD3F5, 16);
  SEP(0x20);
  LDA8(ABSX, 0x000A);
  CMP8(DP, 0x0A);
  REP(0x20);
  BNE(L_D40F);
  // 04:D400
  BLOCK(0xD400, 22);
  TXA16();
  STA16(ABSY, 0x0000);
  TDC();
  STA16(ABS, 0x002C);
  CPX16(ABS, 0x002C);
  BEQ(L_D40F);
  // 04:D40D
  BLOCK(0xD40D, 4);
  INY16();
  INY16();
L_D40F:  // 04:D40F
  BLOCK(0xD40F, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0010);
  TAX16();
  CPX16(IMM, 0x1E18);
  BCC(L_D3F0);
  // 04:D41A
  BLOCK(0xD41A, 9);
  SEP(0x30);
  RTL(0x04D41C);
}

// As the main-list scan, over the small object list.
uint32_t body_04_D452_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D452
  BLOCK(0xD452, 9);
  REP(0x30);
  LDY16(IMM, 0x0000);
  LDX16(IMM, 0x1818);
L_D45A:  // 04:D45A
  BLOCK(0xD45A, 8);
  LDA16(ABSX, 0x0000);
  BEQ(L_D479);
  // 04:D45F
  BLOCK(0xD45F, 16);
  SEP(0x20);
  LDA8(ABSX, 0x000A);
  CMP8(DP, 0x0A);
  REP(0x20);
  BNE(L_D479);
  // 04:D46A
  BLOCK(0xD46A, 22);
  TXA16();
  STA16(ABSY, 0x0000);
  TDC();
  STA16(ABS, 0x002C);
  CPX16(ABS, 0x002C);
  BEQ(L_D479);
  // 04:D477
  BLOCK(0xD477, 4);
  INY16();
  INY16();
L_D479:  // 04:D479
  BLOCK(0xD479, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  CPX16(IMM, 0x1D18);
  BCC(L_D45A);
  // 04:D484
  BLOCK(0xD484, 9);
  SEP(0x30);
  RTL(0x04D486);
}

// ---- Object-list clearing and player reset, continued ----

// Every record of object list 1518 freed.
uint32_t body_04_D487_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D487
  BLOCK(0xD487, 6);
  REP(0x30);
  LDX16(IMM, 0x1518);
L_D48C:  // 04:D48C
  BLOCK(0xD48C, 32);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  TXA16();
  CLC();
  ADC16(IMM, 0x0030);
  TAX16();
  CPX16(IMM, 0x1818);
  BCC(L_D48C);
  // 04:D4A0
  BLOCK(0xD4A0, 9);
  SEP(0x30);
  RTL(0x04D4A2);
}

// Every record of the main list's third part freed.
uint32_t body_04_D4A3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D4A3
  BLOCK(0xD4A3, 6);
  REP(0x30);
  LDX16(IMM, 0x1318);
L_D4A8:  // 04:D4A8
  BLOCK(0xD4A8, 32);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CPX16(IMM, 0x1518);
  BCC(L_D4A8);
  // 04:D4BC
  BLOCK(0xD4BC, 9);
  SEP(0x30);
  RTL(0x04D4BE);
}

// The second part of the main list, object list 0B48 but for types 1, 7 and 4 and the
// small-list records marked $88 freed; then the player's transient fields reset ($1F45
// only when the entry flag $0000 is 0).
static uint32_t tail_04_D4CE(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D4CE
  BLOCK(0xD4CE, 3);
  LDX16(IMM, 0x10D8);
L_D4D1:  // 04:D4D1
  BLOCK(0xD4D1, 32);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CPX16(IMM, 0x1318);
  BCC(L_D4D1);
  // 04:D4E8
  BLOCK(0xD4E8, 3);
  LDX16(IMM, 0x0B48);
L_D4EB:  // 04:D4EB
  BLOCK(0xD4EB, 14);
  LDA16(ABSX, 0x000A);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0001);
  BEQ(L_D507);
  // 04:D4F5
  BLOCK(0xD4F5, 5);
  CMP16(IMM, 0x0007);
  BEQ(L_D507);
  // 04:D4FA
  BLOCK(0xD4FA, 5);
  CMP16(IMM, 0x0004);
  BEQ(L_D507);
  // 04:D4FE
  BLOCK(0xD4FE, 18);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
L_D507:  // 04:D507
  BLOCK(0xD507, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  CPX16(IMM, 0x0CC8);
  BCC(L_D4EB);
  // 04:D512
  BLOCK(0xD512, 3);
  LDX16(IMM, 0x1818);
L_D515:  // 04:D515
  BLOCK(0xD515, 14);
  LDA16(ABSX, 0x0000);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0088);
  BNE(L_D533);
  // 04:D520
  BLOCK(0xD520, 34);
  STZ16(ABSX, 0x0000);
  STZ16(ABSX, 0x0002);
  STZ16(ABSX, 0x000E);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0180);
  STA16(ABSX, 0x0005);
L_D533:  // 04:D533
  BLOCK(0xD533, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0020);
  TAX16();
  CPX16(IMM, 0x1D18);
  BCC(L_D515);
  // 04:D53E
  BLOCK(0xD53E, 66);
  SEP(0x30);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x1F5F);
  PHD();
  PEA(0x09D8);
  PLD();
  LDA8(DP, 0x33);
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB380);
  STA8(DP, 0x67);
  STZ8(DP, 0x63);
  STZ8(DP, 0x35);
  STZ8(DP, 0x7D);
  STZ8(DP, 0x8D);
  STZ8(DP, 0xAA);
  STZ8(DP, 0x89);
  STZ8(DP, 0xC4);
  LDA8(ABS, 0x0000);
  BNE(L_D569);
  // 04:D566
  BLOCK(0xD566, 4);
  STZ8(ABS, 0x1F45);
L_D569:  // 04:D569
  BLOCK(0xD569, 30);
  STZ8(ABS, 0x1F32);
  STZ8(ABS, 0x1F64);
  STZ8(ABS, 0x1F35);
  LDA8(IMM, 0x04);
  TRB8(DP, 0xA5);
  PLD();
  RTL(0x04D576);
}

// List clearing and player reset keeping $1F45 (entry flag 1).
uint32_t body_04_D4BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D4BF
  BLOCK(0xD4BF, 14);
  REP(0x30);
  LDA16(IMM, 0x0001);
  STA16(ABS, 0x0000);
  return tail_04_D4CE(cpu, rf_);
}

// List clearing and player reset with $1F45 cleared (entry flag 0).
uint32_t body_04_D4C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D4C9
  BLOCK(0xD4C9, 8);
  REP(0x30);
  STZ16(ABS, 0x0000);
  return tail_04_D4CE(cpu, rf_);
}

// ---- Camera shake start ----

// Shake bytes of the horizontal axis: duration A, offset X, half-period Y; enable bit 0.
static uint32_t tail_04_D583(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D583
  BLOCK(0xD583, 38);
  STA8(ABS, 0x1E89);
  STX8(ABS, 0x1E92);
  STY8(ABS, 0x1E8E);
  STY8(ABS, 0x1E90);
  STZ8(ABS, 0x1E94);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1E88);
  PLP();
  RTL(0x04D598);
}

// Shake bytes of the vertical axis: duration A, offset X, half-period Y; enable bit 1.
static uint32_t tail_04_D5A5(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D5A5
  BLOCK(0xD5A5, 38);
  STA8(ABS, 0x1E8A);
  STX8(ABS, 0x1E93);
  STY8(ABS, 0x1E8F);
  STY8(ABS, 0x1E91);
  STZ8(ABS, 0x1E95);
  LDA8(IMM, 0x02);
  TSB8(ABS, 0x1E88);
  PLP();
  RTL(0x04D5BA);
}

// Horizontal shake with offset 3 and half-period 1, duration A.
uint32_t body_04_D577_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D577
  BLOCK(0xD577, 13);
  PHP();
  SEP(0x30);
  LDX8(IMM, 0x03);
  LDY8(IMM, 0x01);
  return tail_04_D583(cpu, rf_);
}

// Horizontal shake: duration A, offset X, half-period Y.
uint32_t body_04_D580_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D580
  BLOCK(0xD580, 6);
  PHP();
  SEP(0x30);
  return tail_04_D583(cpu, rf_);
}

// Vertical shake with offset 3 and half-period 1, duration A.
uint32_t body_04_D599_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D599
  BLOCK(0xD599, 13);
  PHP();
  SEP(0x30);
  LDX8(IMM, 0x03);
  LDY8(IMM, 0x01);
  return tail_04_D5A5(cpu, rf_);
}

// Vertical shake: duration A, offset X, half-period Y.
uint32_t body_04_D5A2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D5A2
  BLOCK(0xD5A2, 6);
  PHP();
  SEP(0x30);
  return tail_04_D5A5(cpu, rf_);
}

// ---- Weighted random record creation ----

// Creation of a type-1 record of list 1518 at the caller's position, sub-type A.
static uint32_t tail_04_D5BB(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D5BB
  BLOCK(0xD5BB, 15);
  REP(0x10);
  STA8(ABS, 0x0000);
  JSL_AT(0x04D5C3, 0x02D83F);
  // 04:D5C4
  BLOCK(0xD5C4, 2);
  BNE(L_D5E2);
  // 04:D5C6
  BLOCK(0xD5C6, 49);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
L_D5E2:  // 04:D5E2
  BLOCK(0xD5E2, 9);
  SEP(0x10);
  RTL(0x04D5E4);
}

// Creation of a type-2 record of list 1518 at the caller's position, sub-type A.
static uint32_t tail_04_D626(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D626
  BLOCK(0xD626, 15);
  REP(0x10);
  STA8(ABS, 0x0000);
  JSL_AT(0x04D62E, 0x02D83F);
  // 04:D62F
  BLOCK(0xD62F, 2);
  BNE(L_D64D);
  // 04:D631
  BLOCK(0xD631, 49);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
L_D64D:  // 04:D64D
  BLOCK(0xD64D, 9);
  SEP(0x10);
  RTL(0x04D64F);
}

// Creation of a type-4 record of list 1518 at the caller's position.
static uint32_t tail_04_D650(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D650
  BLOCK(0xD650, 8);
  JSL_AT(0x04D653, 0x02D83F);
  // 04:D654
  BLOCK(0xD654, 2);
  BNE(L_D66C);
  // 04:D656
  BLOCK(0xD656, 40);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x000A);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
L_D66C:  // 04:D66C
  BLOCK(0xD66C, 9);
  SEP(0x10);
  RTL(0x04D66E);
}

// Creation of a type-5 record of list 1518 at the caller's position, sub-type 0.
static uint32_t tail_04_D66F(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D66F
  BLOCK(0xD66F, 8);
  JSL_AT(0x04D672, 0x02D83F);
  // 04:D673
  BLOCK(0xD673, 2);
  BNE(L_D68E);
  // 04:D675
  BLOCK(0xD675, 45);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x05);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
L_D68E:  // 04:D68E
  BLOCK(0xD68E, 9);
  SEP(0x10);
  RTL(0x04D690);
}

// Type-1 outcomes: sub-type in A.
static uint32_t tail_04_D613(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D613
  BLOCK(0xD613, 3);
  return tail_04_D5BB(cpu, rf_);
}

// Type-2 outcomes: sub-type in A.
static uint32_t tail_04_D61C(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D61C
  BLOCK(0xD61C, 3);
  return tail_04_D626(cpu, rf_);
}

static const RecompRoutine *const kTableD5FD[] = {&kRoutine04D625, &kRoutine04D61A, &kRoutine04D616, &kRoutine04D611,
                                                  &kRoutine04D60D, &kRoutine04D61F, &kRoutine04D622, &kRoutine04D625};

// One record of list 1518 at the caller's position, of a kind drawn with the weights of
// row A at $B473.
uint32_t body_04_D5E5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D5E5
  BLOCK(0xD5E5, 18);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  DEC_A8();
  TAX8();
  JSL_AT(0x04D5EE, 0x04BE35);
L_D5EF:  // 04:D5EF
  BLOCK(0xD5EF, 10);
  INX8();
  SEC();
  SBC8(ABSX, 0xB473);
  BCS(L_D5EF);
  // 04:D5F6
  BLOCK(0xD5F6, 14);
  TXA8();
  AND8(IMM, 0x07);
  ASL_A8();
  TAX8();
  JMP_TABLE(0x04D5FA, 0xD5FD, kTableD5FD);
}

// Outcome 4: type 1, sub-type 0.
uint32_t body_04_D60D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D60D
  BLOCK(0xD60D, 5);
  LDA8(IMM, 0x00);
  return tail_04_D613(cpu, rf_);
}

// Outcome 3: type 1, sub-type 1.
uint32_t body_04_D611_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D611
  BLOCK(0xD611, 2);
  LDA8(IMM, 0x01);
  return tail_04_D613(cpu, rf_);
}

// Outcome 2: type 2, sub-type 0.
uint32_t body_04_D616_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D616
  BLOCK(0xD616, 5);
  LDA8(IMM, 0x00);
  return tail_04_D61C(cpu, rf_);
}

// Outcome 1: type 2, sub-type 2.
uint32_t body_04_D61A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D61A
  BLOCK(0xD61A, 2);
  LDA8(IMM, 0x02);
  return tail_04_D61C(cpu, rf_);
}

// Outcome 5: type 4.
uint32_t body_04_D61F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D61F
  BLOCK(0xD61F, 3);
  return tail_04_D650(cpu, rf_);
}

// Outcome 6: type 5, sub-type 0.
uint32_t body_04_D622_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D622
  BLOCK(0xD622, 3);
  return tail_04_D66F(cpu, rf_);
}

// Outcomes 0 and 7: nothing.
uint32_t body_04_D625_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D625
  BLOCK(0xD625, 6);
  RTL(0x04D625);
}

// ---- Effect spawners ----

// A type-$02 small object at word $0000/$0002 with +$16 = byte $0004, +$0B = byte $0005.
static uint32_t tail_04_D6AF(CpuState *cpu, const RecompFrame &rf_) {
  // 04:D6AF
  BLOCK(0xD6AF, 14);
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x04D6B6, 0x02D859);
  // 04:D6B7
  BLOCK(0xD6B7, 2);
  BNE(L_D6DE);
  // 04:D6B9
  BLOCK(0xD6B9, 62);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0004);
  STA8(ABSX, 0x0016);
  LDA8(ABS, 0x0005);
  STA8(ABSX, 0x000B);
  STZ8(ABSX, 0x0018);
  REP(0x20);
  LDA16(ABS, 0x0000);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x0008);
L_D6DE:  // 04:D6DE
  BLOCK(0xD6DE, 10);
  PLP();
  RTL(0x04D6DF);
}

// Type-$02 small object from the scratch words, in any widths.
uint32_t body_04_D6AE_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D6AE
  BLOCK(0xD6AE, 3);
  PHP();
  return tail_04_D6AF(cpu, rf_);
}

// Standard effect: sound $23 and a type-$02 object (animation $05) at the object.
uint32_t body_04_D6E0_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D6E0
  BLOCK(0xD6E0, 13);
  PHP();
  LDA8(IMM, 0x23);
  JSL_AT(0x04D6E6, 0x018000);
  // 04:D6E7
  BLOCK(0xD6E7, 32);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x0508);
  STA16(ABS, 0x0004);
  return tail_04_D6AF(cpu, rf_);
}

// Periodic effect: a sound of two every 16 frames, an object at a random offset on the
// frames that the mask $0008 lets through.
uint32_t body_04_D6FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D6FB
  BLOCK(0xD6FB, 14);
  PHP();
  SEP(0x30);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x0F);
  BNE(L_D713);
  // 04:D705
  BLOCK(0xD705, 8);
  JSL_AT(0x04D708, 0x04BE35);
  // 04:D709
  BLOCK(0xD709, 16);
  AND8(IMM, 0x01);
  TAX8();
  LDA8(ABSX, 0xB471);
  JSL_AT(0x04D712, 0x018000);
L_D713:  // 04:D713
  BLOCK(0xD713, 10);
  LDA8(ABS, 0x09CC);
  BIT8(ABS, 0x0008);
  BNE(L_D755);
  // 04:D71B
  BLOCK(0xD71B, 11);
  REP(0x20);
  JSL_AT(0x04D720, 0x04BE35);
  // 04:D721
  BLOCK(0xD721, 41);
  AND16(ABS, 0x0004);
  STA16(ABS, 0x0004);
  LDA16(DP, 0x05);
  CLC();
  ADC16(ABS, 0x0000);
  CLC();
  ADC16(ABS, 0x0004);
  STA16(ABS, 0x0000);
  JSL_AT(0x04D737, 0x04BE35);
  // 04:D738
  BLOCK(0xD738, 49);
  AND16(ABS, 0x0006);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x08);
  CLC();
  ADC16(ABS, 0x0002);
  CLC();
  ADC16(ABS, 0x0006);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x0508);
  STA16(ABS, 0x0004);
  JSL(0x04D754, 0x04D6AE, kRoutine04D6AE);
L_D755:  // 04:D755
  BLOCK(0xD755, 10);
  PLP();
  RTL(0x04D756);
}

// A type-$09 small object at the position words +$33/+$35, linked to the record at D.
uint32_t body_04_D757_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D757
  BLOCK(0xD757, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x04D75F, 0x02D859);
  // 04:D760
  BLOCK(0xD760, 2);
  BNE(L_D77F);
  // 04:D762
  BLOCK(0xD762, 52);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x09);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x33);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x35);
  STA16(ABSX, 0x0008);
  TDC();
  STA16(ABSX, 0x001A);
L_D77F:  // 04:D77F
  BLOCK(0xD77F, 10);
  PLP();
  RTL(0x04D780);
}

// ---- Contact point ----

// One axis of the contact point (16-bit A, X = the object's collision set, Y = the shot's):
// the shot's own position word when its half-size is below the depth's low byte, else the
// object's box centre (offset mirrored by +$11 bit 6 on the horizontal axis only) moved to
// the inside of its near or far edge by half the depth, as the push-out's sign says.
static void contact_axis(CpuState *cpu, bool vertical) {
  const uint8_t half = vertical ? 3 : 2, offset = vertical ? 1 : 0, pos = vertical ? 0x08 : 0x05;
  const uint16_t push = vertical ? 0x0002 : 0x0000, depth = vertical ? 0x0006 : 0x0004;
  SEP(0x20);
  LDA8(ABSY, half);
  CMP8(ABS, depth);
  if (!cpu->c) {
    recomp_charge_block(cpu, 30);
    REP(0x20);
    PHX16();
    LDX16(ABS, 0x0010);
    LDA16(ABSX, pos);
    STA16(ABS, push);
    PLX16();
    return;
  }
  recomp_charge_block(cpu, 35);
  REP(0x20);
  LSR16(ABS, depth);
  SEP(0x20);
  LDA8(ABSX, offset);
  if (!vertical) {
    BIT8(DP, 0x11);
    if (cpu->v) {
      recomp_charge_block(cpu, 4);
      EOR8(IMM, 0xFF);
      INC_A8();
    }
  }
  recomp_charge_block(cpu, 45);
  REP(0x20);
  AND16(IMM, 0x00FF);
  EOR16(IMM, 0x0080);
  SEC();
  SBC16(IMM, 0x0080);
  CLC();
  ADC16(DP, pos);
  STA16(ABS, 0x0008);
  LDA16(ABSX, half);
  AND16(IMM, 0x00FF);
  BIT16(ABS, push);
  if (cpu->n) {
    recomp_charge_block(cpu, 18);
    EOR16(IMM, 0xFFFF);
    INC_A16();
    CLC();
    ADC16(ABS, 0x0008);
    CLC();
    ADC16(ABS, depth);
  } else {
    recomp_charge_block(cpu, 14);
    CLC();
    ADC16(ABS, 0x0008);
    SEC();
    SBC16(ABS, depth);
  }
  STA16(ABS, push);
}

// Contact point of the shot record at X and the object at D: the box test again, then the
// contact X in $0000 and the contact Y in $0002. The caller's P comes back.
uint32_t body_04_D781_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:D781
  BLOCK(0xD781, 14);
  PHP();
  SEP(0x20);
  JSL_AT(0x04D784, 0x04CC5C);
  // 04:D788
  BLOCK(0xD788, 15);
  STX16(ABS, 0x0010);
  LDY16(ABSX, 0x0020);
  LDX16(DP, 0x20);
  contact_axis(cpu, false);
  contact_axis(cpu, true);
  recomp_charge_block(cpu, 10);
  PLP();
  RTL(0x04D7FF);
}
