// Translated routines of $01:C000-$01:C7FF: the collision-set selection and contact spawn,
// the followers of the slot-0CC8 object, the slot-29 tree (parent, children, trail rings),
// the slot-31 tree and the first states of the slot-32 tree.
#include "game/bank01_part08.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<0>;

static const RecompRoutine *const kTableC257[] = {&kRoutine01C263, &kRoutine01C2FB, &kRoutine01C36D,
                                                  &kRoutine01C2F5, &kRoutine01C240, &kRoutine01C38E};
static const RecompRoutine *const kTableC09A[] = {&kRoutine01C0A4, &kRoutine01C0AF, &kRoutine01C0AF, &kRoutine01C0AF,
                                                  &kRoutine01C0AF};
static const RecompRoutine *const kTableC0F4[] = {&kRoutine01C100, &kRoutine01C18F, &kRoutine01C21C,
                                                  &kRoutine01C189, &kRoutine01C21C, &kRoutine01C248};
static const RecompRoutine *const kTableC312[] = {&kRoutine01C316, &kRoutine01C368};
static const RecompRoutine *const kTableC553[] = {&kRoutine01C55F, &kRoutine01C610, &kRoutine01C666,
                                                  &kRoutine01C60A, &kRoutine01C666, &kRoutine01C6A8};
static const RecompRoutine *const kTableC652[] = {&kRoutine01C656, &kRoutine01C663};
static const RecompRoutine *const kTableC66B[] = {&kRoutine01C66F, &kRoutine01C68A};
static const RecompRoutine *const kTableC6AD[] = {&kRoutine01C6B1, &kRoutine01C6BA};
static const RecompRoutine *const kTableC768[] = {&kRoutine01C772, &kRoutine01C7BD, &kRoutine01C7B3, &kRoutine01C7B3,
                                                  &kRoutine01C7B3};
static const uint16_t kTableC7C7[] = {0xC7D3, 0xC7F0, 0xC803, 0xC818, 0xC836, 0xC845};

static uint32_t tail_01_C0AF(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_C18F(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_C252(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_C2FB(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_C610(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_C6A0(CpuState *cpu, const RecompFrame &rf_);

static uint32_t tail_01_C252(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C252
  BLOCK(0xC252, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C254, 0xC257, kTableC257);
}

static uint32_t tail_01_C6A0(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C6A0
  BLOCK(0xC6A0, 5);
  LDA8(DP, 0x0B);
  BEQ(L_C6A7);
  // 01:C6A4
  BLOCK(0xC6A4, 6);
  JSR_AT(0x01C6A4, 0xA369);
L_C6A7:  // 01:C6A7
  BLOCK(0xC6A7, 6);
  RTS(0x01C6A7);
}

// ---- Collision-set selection and contact spawn --------------------------------------------------

// Collision set $BAEE + 4 x ((+$17 AND $7F) - $0C).
uint32_t body_01_C030_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C030
  BLOCK(0xC030, 37);
  REP(0x20);
  LDA16(DP, 0x17);
  AND16(IMM, 0x007F);
  SEC();
  SBC16(IMM, 0x000C);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(IMM, 0xBAEE);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x01C045);
}

// Contact spawn: a type-$10 small record 4 pixels ahead and up, with sound $45.
uint32_t body_01_C046_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C046
  BLOCK(0xC046, 17);
  PHP();
  SEP(0x20);
  REP(0x10);
  JSL_AT(0x01C04B, 0x02D859);
  // 01:C04F
  BLOCK(0xC04F, 2);
  BNE(L_C093_M1X0);
  // 01:C051
  BLOCK(0xC051, 65);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0B);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  ORA8(IMM, 0x30);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0001);
  STZ8(ABSX, 0x0002);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  REP(0x20);
  LDA16(IMM, 0x0004);
  JSL_AT(0x01C079, 0x018CA4);
  // 01:C07D
  BLOCK(0xC07D, 38);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0xFFFC);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0x0045);
  JSL_AT(0x01C08F, 0x01802B);
  // 01:C093
  BLOCK(0xC093, 4);
  PLP();
  goto L_C094;
L_C093_M1X0:  // 01:C093
  BLOCK(0xC093, 4);
  PLP();
L_C094:  // 01:C094
  BLOCK(0xC094, 6);
  RTS(0x01C094);
}

// ---- Slots 25 and 26: follower of the slot-0CC8 object ------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_C095_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C095
  BLOCK(0xC095, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C097, 0xC09A, kTableC09A);
}

// Set-up: state 2, on screen, no X speed; then the follow in the same frame.
uint32_t body_01_C0A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C0A4
  BLOCK(0xC0A4, 16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  DEC_A8();
  STA8(DP, 0x0E);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  return tail_01_C0AF(cpu, rf_);
}

static uint32_t tail_01_C0AF(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C0AF
  BLOCK(0xC0AF, 11);
  STX8(DP, 0x30);
  LDA8(ABS, 0x0CD7);
  BIT8(IMM, 0x40);
  BNE(L_C0BC);
  // 01:C0B8
  BLOCK(0xC0B8, 4);
  JML(0x01C0B8, 0x02D933, recomp_routine_at(cpu, 0x02D933));
L_C0BC:  // 01:C0BC
  BLOCK(0xC0BC, 4);
  BIT8(IMM, 0x08);
  BEQ(L_C0C4);
  // 01:C0C0
  BLOCK(0xC0C0, 5);
  LDA8(IMM, 0x1A);
  STA8(DP, 0x0A);
L_C0C4:  // 01:C0C4
  BLOCK(0xC0C4, 61);
  STZ8(DP, 0x30);
  LDA8(ABS, 0x0CD9);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x0CD7);
  AND16(IMM, 0x0030);
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(IMM, 0xBB0A);
  STA16(DP, 0x20);
  LDA16(ABS, 0x0CCD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x0CD0);
  STA16(DP, 0x08);
  SEP(0x20);
  RTL(0x01C0E7);
}

// Follow: ends with the slot-0CC8 object; takes its place, facing and collision set.
uint32_t body_01_C0AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_C0AF(cpu, rf_);
}

// ---- Slot-29 object -----------------------------------------------------------------------------

// Root: the parent's or the children's state table by the sub-type.
uint32_t body_01_C0E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C0E8
  BLOCK(0xC0E8, 5);
  LDA8(DP, 0x0B);
  BEQ(L_C0EF);
  // 01:C0EC
  BLOCK(0xC0EC, 3);
  return tail_01_C252(cpu, rf_);
L_C0EF:  // 01:C0EF
  BLOCK(0xC0EF, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C0F1, 0xC0F4, kTableC0F4);
}

// Parent start: counter charge, placed at the player, half-pixel drift, three children.
uint32_t body_01_C100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C100
  BLOCK(0xC100, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x01C102, 0x04A556);
  // 01:C106
  BLOCK(0xC106, 48);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  INC8(ABS, 0x0A55);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x10);
  STA8(DP, 0x38);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL_AT(0x01C124, 0x018B99);
  // 01:C128
  BLOCK(0xC128, 12);
  REP(0x20);
  LDA16(IMM, 0xFF80);
  BIT16(DP, 0x10);
  BVC(L_C134);
  // 01:C131
  BLOCK(0xC131, 3);
  LDA16(IMM, 0x0080);
L_C134:  // 01:C134
  BLOCK(0xC134, 38);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0x0800);
  STA16(DP, 0x1E);
  LDA16(IMM, 0xBB1A);
  STA16(DP, 0x20);
  LDA16(IMM, 0xDCF0);
  STA16(DP, 0x31);
  SEP(0x20);
  REP(0x10);
  LDY16(IMM, 0x0003);
L_C14E:  // 01:C14E
  BLOCK(0xC14E, 8);
  JSL_AT(0x01C14E, 0x02D8C4);
  // 01:C152
  BLOCK(0xC152, 2);
  BNE(L_C17F);
  // 01:C154
  BLOCK(0xC154, 75);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x1D);
  STA8(ABSX, 0x000A);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  DEY16();
  BNE(L_C14E);
L_C17F:  // 01:C17F
  BLOCK(0xC17F, 12);
  SEP(0x10);
  LDA8(IMM, 0x3A);
  STA8(DP, 0x16);
  JML(0x01C185, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Parent state 6: back to state 2, run at once.
uint32_t body_01_C189_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C189
  BLOCK(0xC189, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  return tail_01_C18F(cpu, rf_);
}

static uint32_t tail_01_C18F(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C18F
  BLOCK(0xC18F, 5);
  LDA8(DP, 0x02);
  BNE(L_C1F9);
  // 01:C193
  BLOCK(0xC193, 6);
  JSR(0x01C193, 0xC42F, kRoutine01C42F);
  // 01:C196
  BLOCK(0xC196, 2);
  BCC(L_C1BC);
  // 01:C198
  BLOCK(0xC198, 43);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  STZ8(DP, 0x18);
  INC8(DP, 0x30);
  LDA8(IMM, 0x54);
  STA8(DP, 0x16);
  LDA8(IMM, 0x2D);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDD);
  STA8(DP, 0x32);
  LDA8(IMM, 0x00);
  JSL_AT(0x01C1B0, 0x04B967);
  // 01:C1B4
  BLOCK(0xC1B4, 8);
  JSL_AT(0x01C1B4, 0x04BCA2);
  // 01:C1B8
  BLOCK(0xC1B8, 4);
  JML(0x01C1B8, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_C1BC:  // 01:C1BC
  BLOCK(0xC1BC, 5);
  LDA8(DP, 0x0E);
  BNE(L_C1C5);
  // 01:C1C0
  BLOCK(0xC1C0, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  RTL(0x01C1C4);
L_C1C5:  // 01:C1C5
  BLOCK(0xC1C5, 5);
  LDA8(DP, 0x38);
  BEQ(L_C1D1);
  // 01:C1C9
  BLOCK(0xC1C9, 7);
  DEC8(DP, 0x38);
  BNE(L_C1D1);
  // 01:C1CD
  BLOCK(0xC1CD, 5);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1F);
L_C1D1:  // 01:C1D1
  BLOCK(0xC1D1, 5);
  BIT8(DP, 0x11);
  BVS(L_C1E6);
  // 01:C1D5
  BLOCK(0xC1D5, 8);
  JSL_AT(0x01C1D5, 0x02D6F8);
  // 01:C1D9
  BLOCK(0xC1D9, 12);
  REP(0x20);
  LDA16(IMM, 0xFB00);
  CMP16(DP, 0x1A);
  BMI(L_C1F5);
  // 01:C1E2
  BLOCK(0xC1E2, 7);
  STA16(DP, 0x1A);
  BRA(L_C1F5);
L_C1E6:  // 01:C1E6
  BLOCK(0xC1E6, 8);
  JSL_AT(0x01C1E6, 0x02D719);
  // 01:C1EA
  BLOCK(0xC1EA, 12);
  REP(0x20);
  LDA16(IMM, 0x0500);
  CMP16(DP, 0x1A);
  BPL(L_C1F5);
  // 01:C1F3
  BLOCK(0xC1F3, 4);
  STA16(DP, 0x1A);
L_C1F5:  // 01:C1F5
  BLOCK(0xC1F5, 4);
  JML(0x01C1F5, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_C1F9:  // 01:C1F9
  BLOCK(0xC1F9, 5);
  LDA8(DP, 0x0E);
  BEQ(L_C201);
  // 01:C1FD
  BLOCK(0xC1FD, 5);
  LDA8(DP, 0x0F);
  BPL(L_C209);
L_C201:  // 01:C201
  BLOCK(0xC201, 9);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JML(0x01C205, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_C209:  // 01:C209
  BLOCK(0xC209, 2);
  BEQ(L_C214);
  // 01:C20B
  BLOCK(0xC20B, 5);
  LDA8(DP, 0x03);
  BNE(L_C214);
  // 01:C20F
  BLOCK(0xC20F, 11);
  INC8(DP, 0x03);
  JSR(0x01C211, 0xC49D, kRoutine01C49D);
L_C214:  // 01:C214
  BLOCK(0xC214, 8);
  JSL_AT(0x01C214, 0x04B94A);
  // 01:C218
  BLOCK(0xC218, 4);
  JML(0x01C218, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Parent state 2: drifts until a type-3 contact, then plays animation $54 and spawns five records.
uint32_t body_01_C18F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_C18F(cpu, rf_);
}

// Parent states 4 and 8: stream 2 once, state $0A at its marked frame.
uint32_t body_01_C21C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C21C
  BLOCK(0xC21C, 5);
  LDA8(DP, 0x02);
  BNE(L_C22C);
  // 01:C220
  BLOCK(0xC220, 20);
  INC8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  JSL_AT(0x01C228, 0x04B967);
L_C22C:  // 01:C22C
  BLOCK(0xC22C, 5);
  LDA8(DP, 0x0F);
  BPL(L_C234);
  // 01:C230
  BLOCK(0xC230, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
L_C234:  // 01:C234
  BLOCK(0xC234, 8);
  JSL_AT(0x01C234, 0x04B94A);
  // 01:C238
  BLOCK(0xC238, 8);
  JSL_AT(0x01C238, 0x04BCA2);
  // 01:C23C
  BLOCK(0xC23C, 4);
  JML(0x01C23C, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Child state 8: state $0A and the effect record.
uint32_t body_01_C240_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C240
  BLOCK(0xC240, 9);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  JML(0x01C244, 0x04D757, recomp_routine_at(cpu, 0x04D757));
}

// Parent state $0A: counters down, record deleted.
uint32_t body_01_C248_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C248
  BLOCK(0xC248, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x01C24E, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Child start: its motion script, offsets from the parent, trail ring and followers.
uint32_t body_01_C263_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C263
  BLOCK(0xC263, 83);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  INC8(ABS, 0x0A0D);
  INC8(ABS, 0x0A55);
  INC8(DP, 0x30);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xBB28);
  STA8(DP, 0x37);
  LDA8(IMM, 0x01);
  STA8(DP, 0x38);
  LDA8(DP, 0x11);
  AND8(IMM, 0xF1);
  ORA8(ABSX, 0xBB2C);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  DEC_A16();
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xBB22);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_C29F_D);
  // 01:C29C
  BLOCK(0xC29C, 3);
  ORA16(IMM, 0xFF00);
L_C29F_D:  // 01:C29F
  BLOCK(0xC29F, 23);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xBB23);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_C2B2_D);
  // 01:C2AF
  BLOCK(0xC2AF, 3);
  ORA16(IMM, 0xFF00);
L_C2B2_D:  // 01:C2B2
  BLOCK(0xC2B2, 54);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  LDA16(IMM, 0xBB1E);
  STA16(DP, 0x20);
  LDA16(IMM, 0xDCF0);
  STA16(DP, 0x31);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  DEC_A16();
  XBA();
  CLC();
  ADC16(IMM, 0xB800);
  STA16(DP, 0x39);
  SEP(0x20);
  JSR(0x01C2D0, 0xC528, kRoutine01C528);
  // 01:C2D3
  BLOCK(0xC2D3, 6);
  JSR(0x01C2D3, 0xC4F2, kRoutine01C4F2);
  // 01:C2D6
  BLOCK(0xC2D6, 9);
  STZ8(DP, 0x3D);
  JSR(0x01C2D8, 0xC3BE, kRoutine01C3BE);
  // 01:C2DB
  BLOCK(0xC2DB, 15);
  LDA8(IMM, 0x3A);
  STA8(DP, 0x16);
  LDA8(IMM, 0x03);
  JSL_AT(0x01C2E1, 0x04B967);
  // 01:C2E5
  BLOCK(0xC2E5, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x01);
  BNE(L_C2EF_D);
  // 01:C2EB
  BLOCK(0xC2EB, 8);
  JSL_AT(0x01C2EB, 0x04BCA2);
L_C2EF_D:  // 01:C2EF
  BLOCK(0xC2EF, 4);
  JML(0x01C2EF, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Child state 6: back to state 2, run at once.
uint32_t body_01_C2F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C2F5
  BLOCK(0xC2F5, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  return tail_01_C2FB(cpu, rf_);
}

static uint32_t tail_01_C2FB(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C2FB
  BLOCK(0xC2FB, 5);
  LDA8(DP, 0x0E);
  BNE(L_C306);
  // 01:C2FF
  BLOCK(0xC2FF, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x01C305);
L_C306:  // 01:C306
  BLOCK(0xC306, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01C308, 0xC312, kTableC312);
  // 01:C30B
  BLOCK(0xC30B, 6);
  JSR(0x01C30B, 0xC4D0, kRoutine01C4D0);
  // 01:C30E
  BLOCK(0xC30E, 4);
  JML(0x01C30E, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Child state 2: its sub-state step, a trail entry, the on-screen test; state $0A off screen.
uint32_t body_01_C2FB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_C2FB(cpu, rf_);
}

// First phase: follows the parent's drift by its script; launched or ended by the parent test.
uint32_t body_01_C316_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C316
  BLOCK(0xC316, 6);
  JSR(0x01C316, 0xC3FD, kRoutine01C3FD);
  // 01:C319
  BLOCK(0xC319, 2);
  BCS(L_C33E_D);
  // 01:C31B
  BLOCK(0xC31B, 2);
  BNE(L_C337_D);
  // 01:C31D
  BLOCK(0xC31D, 6);
  JSR(0x01C31D, 0xC3BE, kRoutine01C3BE);
  // 01:C320
  BLOCK(0xC320, 8);
  JSL_AT(0x01C320, 0x02D78E);
  // 01:C324
  BLOCK(0xC324, 40);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(ABSX, 0x0022);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  SEP(0x30);
  RTS(0x01C336);
L_C337_D:  // 01:C337
  BLOCK(0xC337, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x01C33D);
L_C33E_D:  // 01:C33E
  BLOCK(0xC33E, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x01);
  BEQ(L_C337_D);
  // 01:C344
  BLOCK(0xC344, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x20);
  JSL_AT(0x01C34C, 0x018CA4);
  // 01:C350
  BLOCK(0xC350, 51);
  STA8(DP, 0x1F);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xBB2E);
  STA8(DP, 0x1E);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0200);
  JSL_AT(0x01C36A, 0x018CA4);
  // 01:C36E
  BLOCK(0xC36E, 17);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x30);
  RTS(0x01C374);
}

// Launched flight: the accelerated motion step.
uint32_t body_01_C368_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C368
  BLOCK(0xC368, 8);
  JSL_AT(0x01C368, 0x02D7C2);
  // 01:C36C
  BLOCK(0xC36C, 6);
  RTS(0x01C36C);
}

// Child state 4: stream 5 once, state $0A at its marked frame, trail entries.
uint32_t body_01_C36D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C36D
  BLOCK(0xC36D, 5);
  LDA8(DP, 0x02);
  BNE(L_C379);
  // 01:C371
  BLOCK(0xC371, 15);
  INC8(DP, 0x02);
  LDA8(IMM, 0x05);
  JSL_AT(0x01C375, 0x04B967);
L_C379:  // 01:C379
  BLOCK(0xC379, 5);
  LDA8(DP, 0x0F);
  BPL(L_C383);
  // 01:C37D
  BLOCK(0xC37D, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_C383:  // 01:C383
  BLOCK(0xC383, 8);
  JSL_AT(0x01C383, 0x04B94A);
  // 01:C387
  BLOCK(0xC387, 6);
  JSR(0x01C387, 0xC4D0, kRoutine01C4D0);
  // 01:C38A
  BLOCK(0xC38A, 4);
  JML(0x01C38A, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Child removal: ends its trail, then is deleted after 30 frames.
uint32_t body_01_C38E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C38E
  BLOCK(0xC38E, 5);
  LDA8(DP, 0x02);
  BNE(L_C3A9);
  // 01:C392
  BLOCK(0xC392, 42);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x38);
  REP(0x20);
  PEA(0x067F);
  PLB();
  LDY8(DP, 0x3D);
  LDA16(IMM, 0xFFFF);
  STA16(DPINDY, 0x39);
  PLB();
  SEP(0x20);
L_C3A8:  // 01:C3A8
  BLOCK(0xC3A8, 6);
  RTL(0x01C3A8);
L_C3A9:  // 01:C3A9
  BLOCK(0xC3A9, 17);
  LDA8(DP, 0x3D);
  CLC();
  ADC8(IMM, 0x08);
  STA8(DP, 0x3D);
  DEC8(DP, 0x38);
  BNE(L_C3A8);
  // 01:C3B4
  BLOCK(0xC3B4, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x01C3BA, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// Motion-script step: the next row of the script when +$38 runs out.
uint32_t body_01_C3BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C3BE
  BLOCK(0xC3BE, 7);
  DEC8(DP, 0x38);
  BNE(L_C3E9);
L_C3C2:  // 01:C3C2
  BLOCK(0xC3C2, 9);
  LDX8(DP, 0x37);
  LDA8(ABSX, 0xBB37);
  BNE(L_C3CD);
  // 01:C3C9
  BLOCK(0xC3C9, 6);
  STZ8(DP, 0x37);
  BRA(L_C3C2);
L_C3CD:  // 01:C3CD
  BLOCK(0xC3CD, 44);
  STA8(DP, 0x38);
  LDA8(ABSX, 0xBB38);
  STA8(DP, 0x12);
  REP(0x20);
  LDA16(ABSX, 0xBB39);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xBB3B);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(DP, 0x37);
  CLC();
  ADC8(IMM, 0x06);
  STA8(DP, 0x37);
L_C3E9:  // 01:C3E9
  BLOCK(0xC3E9, 6);
  RTS(0x01C3E9);
}

// Parent test: present (Z set), launch (carry set) or gone.
uint32_t body_01_C3FD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C3FD
  BLOCK(0xC3FD, 14);
  REP(0x10);
  LDX16(DP, 0x0C);
  LDA8(ABSX, 0x0000);
  BEQ(L_C429);
  // 01:C406
  BLOCK(0xC406, 10);
  LDA8(ABSX, 0x000A);
  CMP8(DP, 0x0A);
  BNE(L_C429);
  // 01:C40D
  BLOCK(0xC40D, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_C423);
  // 01:C414
  BLOCK(0xC414, 4);
  CMP8(IMM, 0x08);
  BEQ(L_C423);
  // 01:C418
  BLOCK(0xC418, 7);
  LDA8(ABSX, 0x0002);
  BNE(L_C429);
  // 01:C41D
  BLOCK(0xC41D, 13);
  SEP(0x10);
  LDA8(IMM, 0x00);
  CLC();
  RTS(0x01C422);
L_C423:  // 01:C423
  BLOCK(0xC423, 13);
  SEP(0x10);
  LDA8(IMM, 0x01);
  SEC();
  RTS(0x01C428);
L_C429:  // 01:C429
  BLOCK(0xC429, 13);
  SEP(0x10);
  LDA8(IMM, 0x01);
  CLC();
  RTS(0x01C42E);
}

// Type-3 contact test: the first in-use type-3 record, when reaching and touched, takes the parent and is moved by the
// camera.
uint32_t body_01_C42F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C42F
  BLOCK(0xC42F, 6);
  REP(0x30);
  LDX16(IMM, 0x10D8);
L_C434:  // 01:C434
  BLOCK(0xC434, 11);
  LDA16(ABSX, 0x0000);
  AND16(IMM, 0x00FF);
  BEQ(L_C447);
  // 01:C43C
  BLOCK(0xC43C, 14);
  LDA16(ABSX, 0x000A);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0003);
  BEQ(L_C454);
L_C447:  // 01:C447
  BLOCK(0xC447, 14);
  TXA16();
  CLC();
  ADC16(IMM, 0x0040);
  TAX16();
  CPX16(IMM, 0x1318);
  BCC(L_C434);
  // 01:C452
  BLOCK(0xC452, 3);
  BRA(L_C499);
L_C454:  // 01:C454
  BLOCK(0xC454, 12);
  SEP(0x20);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x02);
  BEQ(L_C461);
  // 01:C45D
  BLOCK(0xC45D, 4);
  CMP8(IMM, 0x06);
  BNE(L_C499);
L_C461:  // 01:C461
  BLOCK(0xC461, 9);
  LDA8(ABSX, 0x0002);
  CMP8(IMM, 0x02);
  BNE(L_C499);
  // 01:C468
  BLOCK(0xC468, 8);
  JSL_AT(0x01C468, 0x04CC5C);
  // 01:C46C
  BLOCK(0xC46C, 2);
  BCC(L_C499);
  // 01:C46E
  BLOCK(0xC46E, 34);
  REP(0x20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0011);
  AND16(IMM, 0x0040);
  BEQ(L_C48B);
  // 01:C482
  BLOCK(0xC482, 13);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, 0x0080);
  BRA(L_C492);
L_C48B:  // 01:C48B
  BLOCK(0xC48B, 10);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0180);
L_C492:  // 01:C492
  BLOCK(0xC492, 17);
  STA16(ABSX, 0x0005);
  SEP(0x30);
  SEC();
  RTS(0x01C498);
L_C499:  // 01:C499
  BLOCK(0xC499, 11);
  SEP(0x30);
  CLC();
  RTS(0x01C49C);
}

// Five records of the types at $BB32, sub-types 4 to 0, at the parent's position.
uint32_t body_01_C49D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C49D
  BLOCK(0xC49D, 6);
  REP(0x10);
  LDY16(IMM, 0x0004);
L_C4A2_D:  // 01:C4A2
  BLOCK(0xC4A2, 8);
  JSL_AT(0x01C4A2, 0x02D8C4);
  // 01:C4A6
  BLOCK(0xC4A6, 2);
  BNE(L_C4CB_D);
  // 01:C4A8
  BLOCK(0xC4A8, 62);
  INC8(ABSX, 0x0000);
  LDA8(ABSY, 0xBB32);
  STA8(ABSX, 0x000A);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  DEY16();
  BPL(L_C4A2_D);
L_C4CB_D:  // 01:C4CB
  BLOCK(0xC4CB, 9);
  SEP(0x10);
  RTS(0x01C4CD);
}

// Trail append: position and class at the ring offset +$3D, which moves by 8.
uint32_t body_01_C4D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C4D0
  BLOCK(0xC4D0, 76);
  REP(0x20);
  PEA(0x067F);
  PLB();
  LDY8(DP, 0x3D);
  LDA16(DP, 0x05);
  STA16(DPINDY, 0x39);
  INY8();
  INY8();
  LDA16(DP, 0x08);
  STA16(DPINDY, 0x39);
  INY8();
  INY8();
  SEP(0x20);
  LDA8(DP, 0x12);
  STA8(DPINDY, 0x39);
  PLB();
  TYA8();
  CLC();
  ADC8(IMM, 0x04);
  STA8(DP, 0x3D);
  RTS(0x01C4F1);
}

// Two followers of type $32 linked to the child and its ring.
uint32_t body_01_C4F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C4F2
  BLOCK(0xC4F2, 6);
  REP(0x10);
  LDY16(IMM, 0x0001);
L_C4F7:  // 01:C4F7
  BLOCK(0xC4F7, 8);
  JSL_AT(0x01C4F7, 0x02D859);
  // 01:C4FB
  BLOCK(0xC4FB, 2);
  BNE(L_C525);
  // 01:C4FD
  BLOCK(0xC4FD, 65);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x32);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  TYA8();
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x39);
  STA16(ABSX, 0x001A);
  SEP(0x20);
  DEY16();
  BPL(L_C4F7);
L_C525:  // 01:C525
  BLOCK(0xC525, 9);
  SEP(0x10);
  RTS(0x01C527);
}

// Trail ring fill: entries of X = Y = $7F00 and zeros.
uint32_t body_01_C528_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C528
  BLOCK(0xC528, 15);
  REP(0x30);
  PEA(0x067F);
  PLB();
  LDY16(IMM, 0x00FE);
L_C531:  // 01:C531
  BLOCK(0xC531, 52);
  LDA16(IMM, 0x0000);
  STA16(DPINDY, 0x39);
  DEY16();
  DEY16();
  STA16(DPINDY, 0x39);
  DEY16();
  DEY16();
  LDA16(IMM, 0x7F00);
  STA16(DPINDY, 0x39);
  DEY16();
  DEY16();
  STA16(DPINDY, 0x39);
  DEY16();
  DEY16();
  BPL(L_C531);
  // 01:C549
  BLOCK(0xC549, 13);
  PLB();
  SEP(0x30);
  RTS(0x01C54C);
}

// ---- Slot-31 object -----------------------------------------------------------------------------

// Root: calls the state routine, then returns to the stub.
uint32_t body_01_C54D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C54D
  BLOCK(0xC54D, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01C54F, 0xC553, kTableC553);
  // 01:C552
  BLOCK(0xC552, 6);
  RTL(0x01C552);
}

// Start: look, accelerations and speeds of its index and sub-type; a trail ring and followers for sub-types 1 and up.
uint32_t body_01_C55F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C55F
  BLOCK(0xC55F, 91);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x12);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x14);
  STA8(DP, 0x3C);
  LDA8(DP, 0x0A);
  SEC();
  SBC8(IMM, 0x1F);
  STA8(DP, 0x38);
  TAX8();
  ASL_A8();
  STA8(DP, 0x02);
  ASL_A8();
  TAY8();
  LDA8(ABSX, 0xBBC8);
  STA8(DP, 0x18);
  LDA8(ABSY, 0xBBCA);
  STA8(DP, 0x16);
  LDA8(ABSY, 0xBBCC);
  STA8(DP, 0x31);
  LDA8(ABSY, 0xBBCD);
  STA8(DP, 0x32);
  LDA8(ABSY, 0xBBCB);
  JSL_AT(0x01C598, 0x04B967);
  // 01:C59C
  BLOCK(0xC59C, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x02);
  BPL(L_C5A6_D);
  // 01:C5A2
  BLOCK(0xC5A2, 8);
  JSL_AT(0x01C5A2, 0x04BCA2);
L_C5A6_D:  // 01:C5A6
  BLOCK(0xC5A6, 23);
  LDA8(DP, 0x0B);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TAX8();
  LDA8(ABSX, 0xBBA0);
  JSL_AT(0x01C5AF, 0x018CA4);
  // 01:C5B3
  BLOCK(0xC5B3, 15);
  STA8(DP, 0x1E);
  LDA8(ABSX, 0xBBA1);
  JSL_AT(0x01C5B8, 0x018CA4);
  // 01:C5BC
  BLOCK(0xC5BC, 37);
  STA8(DP, 0x1F);
  LDA8(ABSX, 0xBBA6);
  STA8(DP, 0x3B);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(DP, 0x3B);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(ABSX, 0xBBA2);
  JSL_AT(0x01C5D0, 0x018CA4);
  // 01:C5D4
  BLOCK(0xC5D4, 41);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xBBA4);
  STA16(DP, 0x1C);
  LDA16(DP, 0x38);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(IMM, 0xBB98);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BEQ(L_C60A_D_M1X1);
  // 01:C5EE
  BLOCK(0xC5EE, 41);
  STZ8(DP, 0x3D);
  STZ8(DP, 0x3E);
  STZ8(DP, 0x3F);
  REP(0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  DEC_A16();
  XBA();
  LSR_A16();
  CLC();
  ADC16(IMM, 0xB800);
  STA16(DP, 0x39);
  JSR_AT(0x01C604, 0xA3B7);
  // 01:C607
  BLOCK(0xC607, 6);
  JSR(0x01C607, 0xC70D, kRoutine01C70D);
  // 01:C60A
  BLOCK(0xC60A, 6);
  RTS(0x01C60A);
L_C60A_D_M1X1:  // 01:C60A
  BLOCK(0xC60A, 6);
  RTS(0x01C60A);
}

// State 6: back to state 2, run at once.
uint32_t body_01_C60A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C60A
  BLOCK(0xC60A, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  return tail_01_C610(cpu, rf_);
}

static uint32_t tail_01_C610(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C610
  BLOCK(0xC610, 9);
  REP(0x20);
  BIT16(DP, 0x10);
  BVS(L_C621_D);
  // 01:C616
  BLOCK(0xC616, 9);
  LDA16(IMM, 0xF800);
  CMP16(DP, 0x1A);
  BMI(L_C62A_D);
  // 01:C61D
  BLOCK(0xC61D, 7);
  STA16(DP, 0x1A);
  BRA(L_C62A_D);
L_C621_D:  // 01:C621
  BLOCK(0xC621, 9);
  LDA16(IMM, 0x0800);
  CMP16(DP, 0x1A);
  BPL(L_C62A_D);
  // 01:C628
  BLOCK(0xC628, 4);
  STA16(DP, 0x1A);
L_C62A_D:  // 01:C62A
  BLOCK(0xC62A, 11);
  SEP(0x20);
  JSL_AT(0x01C62C, 0x02D7C2);
  // 01:C630
  BLOCK(0xC630, 8);
  JSL_AT(0x01C630, 0x04B94A);
  // 01:C634
  BLOCK(0xC634, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x02);
  BPL(L_C63E_D);
  // 01:C63A
  BLOCK(0xC63A, 8);
  JSL_AT(0x01C63A, 0x04BCA2);
L_C63E_D:  // 01:C63E
  BLOCK(0xC63E, 8);
  JSL_AT(0x01C63E, 0x02D636);
  // 01:C642
  BLOCK(0xC642, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01C644, 0xC652, kTableC652);
  // 01:C647
  BLOCK(0xC647, 5);
  LDA8(DP, 0x0E);
  BNE(L_C653_D);
  // 01:C64B
  BLOCK(0xC64B, 11);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STA8(DP, 0x30);
L_C653_D:  // 01:C653
  BLOCK(0xC653, 6);
  RTS(0x01C653);
}

// State 2: the speed limit, motion, animation, the on-screen test and the sub-state step.
uint32_t body_01_C610_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_C610(cpu, rf_);
}

// Drop step: a drop on every fourth frame, counting +$37.
uint32_t body_01_C656_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C656
  BLOCK(0xC656, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x03);
  BNE(L_C662_M1X1);
  // 01:C65D
  BLOCK(0xC65D, 6);
  JSR(0x01C65D, 0xC6CD, kRoutine01C6CD);
  // 01:C660
  BLOCK(0xC660, 11);
  INC8(DP, 0x37);
  RTS(0x01C662);
L_C662_M1X1:  // 01:C662
  BLOCK(0xC662, 6);
  RTS(0x01C662);
}

// Record step: the position appended to the trail ring.
uint32_t body_01_C663_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C663
  BLOCK(0xC663, 3);
  JMP_AT(0x01C663, 0xA34B);
}

// States 4 and 8: jump to the step.
uint32_t body_01_C666_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C666
  BLOCK(0xC666, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01C668, 0xC66B, kTableC66B);
}

// Pin step: back at the saved position, the finishing look, the trail end.
uint32_t body_01_C66F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C66F
  BLOCK(0xC66F, 40);
  REP(0x30);
  LDA16(DP, 0x33);
  STA16(DP, 0x05);
  LDA16(DP, 0x35);
  STA16(DP, 0x08);
  SEP(0x30);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  JSL_AT(0x01C681, 0x02D636);
  // 01:C685
  BLOCK(0xC685, 6);
  JSR(0x01C685, 0xC743, kRoutine01C743);
  // 01:C688
  BLOCK(0xC688, 3);
  return tail_01_C6A0(cpu, rf_);
}

// Finish step: state $0A at the marked frame; animation and the trail end.
uint32_t body_01_C68A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C68A
  BLOCK(0xC68A, 5);
  LDA8(DP, 0x0F);
  BPL(L_C694);
  // 01:C68E
  BLOCK(0xC68E, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_C694:  // 01:C694
  BLOCK(0xC694, 8);
  JSL_AT(0x01C694, 0x02D636);
  // 01:C698
  BLOCK(0xC698, 8);
  JSL_AT(0x01C698, 0x04B94A);
  // 01:C69C
  BLOCK(0xC69C, 8);
  JSL_AT(0x01C69C, 0x04BCA2);
  return tail_01_C6A0(cpu, rf_);
}

// State $0A: jump to the closing step.
uint32_t body_01_C6A8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C6A8
  BLOCK(0xC6A8, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x01C6AA, 0xC6AD, kTableC6AD);
}

// Closing set-up: ten frames of wait.
uint32_t body_01_C6B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C6B1
  BLOCK(0xC6B1, 21);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x37);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  RTS(0x01C6B9);
}

// Closing wait: trail end entries, then the record deleted.
uint32_t body_01_C6BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C6BA
  BLOCK(0xC6BA, 5);
  LDA8(DP, 0x0B);
  BEQ(L_C6C1);
  // 01:C6BE
  BLOCK(0xC6BE, 6);
  JSR_AT(0x01C6BE, 0xA369);
L_C6C1:  // 01:C6C1
  BLOCK(0xC6C1, 7);
  DEC8(DP, 0x37);
  BNE(L_C6CC);
  // 01:C6C5
  BLOCK(0xC6C5, 14);
  DEC8(ABS, 0x0A55);
  JSL_AT(0x01C6C8, 0x02D933);
L_C6CC:  // 01:C6CC
  BLOCK(0xC6CC, 6);
  RTS(0x01C6CC);
}

// Drop: a type-$34 small record while $0A82 - $10 is negative; returns with 16-bit index registers.
uint32_t body_01_C6CD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C6CD
  BLOCK(0xC6CD, 14);
  REP(0x10);
  SEP(0x20);
  LDA8(ABS, 0x0A82);
  CMP8(IMM, 0x10);
  BPL(L_C70A_M1X0);
  // 01:C6D8
  BLOCK(0xC6D8, 8);
  JSL_AT(0x01C6D8, 0x02D859);
  // 01:C6DC
  BLOCK(0xC6DC, 2);
  BNE(L_C70A_M1X0);
  // 01:C6DE
  BLOCK(0xC6DE, 79);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x34);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x37);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0010);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  goto L_C70C;
L_C70A_M1X0:  // 01:C70A
  BLOCK(0xC70A, 3);
  SEP(0x20);
L_C70C:  // 01:C70C
  BLOCK(0xC70C, 6);
  RTS(0x01C70C);
}

// Two followers of type $0F with sub-types $11 and $10.
uint32_t body_01_C70D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C70D
  BLOCK(0xC70D, 6);
  REP(0x10);
  LDY16(IMM, 0x0001);
L_C712:  // 01:C712
  BLOCK(0xC712, 8);
  JSL_AT(0x01C712, 0x02D859);
  // 01:C716
  BLOCK(0xC716, 2);
  BNE(L_C740);
  // 01:C718
  BLOCK(0xC718, 67);
  LDA8(IMM, 0x0F);
  STA8(ABSX, 0x000A);
  INC8(ABSX, 0x0000);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  TYA8();
  ORA8(IMM, 0x10);
  STA8(ABSX, 0x000B);
  REP(0x20);
  TDC();
  STA16(ABSX, 0x000C);
  LDA16(DP, 0x39);
  STA16(ABSX, 0x001A);
  SEP(0x20);
  DEY16();
  BPL(L_C712);
L_C740:  // 01:C740
  BLOCK(0xC740, 9);
  SEP(0x10);
  RTS(0x01C742);
}

// Finishing look: animation and frame graphics of the index +$38.
uint32_t body_01_C743_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C743
  BLOCK(0xC743, 42);
  LDA8(DP, 0x38);
  ASL_A8();
  ASL_A8();
  TAY8();
  LDA8(ABSY, 0xBBD2);
  STA8(DP, 0x16);
  LDA8(ABSY, 0xBBD4);
  STA8(DP, 0x31);
  LDA8(ABSY, 0xBBD5);
  STA8(DP, 0x32);
  LDA8(ABSY, 0xBBD3);
  JSL_AT(0x01C75A, 0x04B967);
  // 01:C75E
  BLOCK(0xC75E, 8);
  JSL_AT(0x01C75E, 0x04BCA2);
  // 01:C762
  BLOCK(0xC762, 6);
  RTS(0x01C762);
}

// ---- Slot-32 object -----------------------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_C763_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C763
  BLOCK(0xC763, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C765, 0xC768, kTableC768);
}

// Start: the parent makes its partner record; the child starts growing; then the run state.
uint32_t body_01_C772_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C772
  BLOCK(0xC772, 29);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x3D);
  STA8(DP, 0x16);
  LDA8(ABS, 0x0CE0);
  STA8(DP, 0x18);
  LDA8(ABS, 0x0CDA);
  STA8(DP, 0x12);
  LDA8(DP, 0x0B);
  BNE(L_C7A7);
  // 01:C788
  BLOCK(0xC788, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x01C78A, 0x04B967);
  // 01:C78E
  BLOCK(0xC78E, 14);
  STZ8(DP, 0x39);
  STZ8(DP, 0x30);
  JSL_AT(0x01C792, 0x02D8C4);
  // 01:C796
  BLOCK(0xC796, 2);
  BNE(L_C7A3);
  // 01:C798
  BLOCK(0xC798, 22);
  INC8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  INC8(ABSX, 0x000B);
L_C7A3:  // 01:C7A3
  BLOCK(0xC7A3, 6);
  SEP(0x10);
  JMP(0x01C7A5, 0xC7BD, kRoutine01C7BD);
L_C7A7:  // 01:C7A7
  BLOCK(0xC7A7, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x09);
  STA8(DP, 0x17);
  JMP(0x01C7B1, 0xC7BD, kRoutine01C7BD);
}

// Resume: back to state 2 with the saved sub-state.
uint32_t body_01_C7B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C7B3
  BLOCK(0xC7B3, 30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x38);
  STA8(DP, 0x02);
  STZ8(DP, 0x30);
  LDA8(ABS, 0x0CD9);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JMP_TABLE_AT(0x01C7C4, 0xC7C7, kTableC7C7);
}

// Run: facing of the slot-0CC8 object, then the sub-state.
uint32_t body_01_C7BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C7BD
  BLOCK(0xC7BD, 16);
  LDA8(ABS, 0x0CD9);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JMP_TABLE_AT(0x01C7C4, 0xC7C7, kTableC7C7);
}

// Reach out: 8 pixels further per frame up to 7, then the hold.
uint32_t body_01_C7D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C7D3
  BLOCK(0xC7D3, 7);
  LDA8(DP, 0x39);
  CMP8(IMM, 0x07);
  BPL(L_C7DD);
  // 01:C7D9
  BLOCK(0xC7D9, 8);
  INC8(DP, 0x39);
  BRA(L_C7E5);
L_C7DD:  // 01:C7DD
  BLOCK(0xC7DD, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1C);
  STA8(DP, 0x37);
L_C7E5:  // 01:C7E5
  BLOCK(0xC7E5, 8);
  JSL_AT(0x01C7E5, 0x04B94A);
  // 01:C7E9
  BLOCK(0xC7E9, 6);
  JSR_AT(0x01C7E9, 0xC85A);
  // 01:C7EC
  BLOCK(0xC7EC, 4);
  JML(0x01C7EC, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Hold: 28 frames, then the draw-back.
uint32_t body_01_C7F0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C7F0
  BLOCK(0xC7F0, 7);
  DEC8(DP, 0x37);
  BNE(L_C7F8);
  // 01:C7F4
  BLOCK(0xC7F4, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_C7F8:  // 01:C7F8
  BLOCK(0xC7F8, 8);
  JSL_AT(0x01C7F8, 0x04B94A);
  // 01:C7FC
  BLOCK(0xC7FC, 6);
  JSR_AT(0x01C7FC, 0xC85A);
  // 01:C7FF
  BLOCK(0xC7FF, 4);
  JML(0x01C7FF, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}
