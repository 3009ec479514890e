// Translated routines of $03:B800-$03:BFFF: the last sub-states of state $12 of the
// type-1 object at $7E:0CC8, its window-mask effect and the window table writer that
// banks 00 and 07 call too, the routines that all its states share (finishers, waits,
// animation sets, colours), its states $14 and $16, and the objects of handler table T6
// slots 14 ($BB98) and 13 ($BD80) that the runner of object list 1518 reaches.
#include "game/bank03_part07.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;

static uint32_t tail_03_BAA9(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BB04(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BB59(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BDBF(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BEC5(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BF8E(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_03_BFB8(CpuState *cpu, const RecompFrame &rf_);

static const RecompRoutine *const kTableB86F[] = {&kRoutine03B877, &kRoutine03B916, &kRoutine03B93C, &kRoutine03B965};
static const RecompRoutine *const kTableBB9D[] = {&kRoutine03BBA3, &kRoutine03BBC5, &kRoutine03BD7C};
static const RecompRoutine *const kTableBBCA[] = {&kRoutine03BBDC, &kRoutine03BC06, &kRoutine03BC53,
                                                  &kRoutine03BC6D, &kRoutine03BC7E, &kRoutine03BC9D,
                                                  &kRoutine03BCB2, &kRoutine03BCC9, &kRoutine03BCE3};
static const RecompRoutine *const kTableBD85[] = {&kRoutine03BD8D, &kRoutine03BDBF};
static const RecompRoutine *const kTableBDC4[] = {&kRoutine03BDCC, &kRoutine03BEDF, &kRoutine03BEF0, &kRoutine03BF01};
static const RecompRoutine *const kTableBDD1[] = {&kRoutine03BDE7, &kRoutine03BE10, &kRoutine03BE27, &kRoutine03BE3A,
                                                  &kRoutine03BE4C, &kRoutine03BE5D, &kRoutine03BE6D, &kRoutine03BE7B,
                                                  &kRoutine03BE8B, &kRoutine03BE9C, &kRoutine03BEAD};
static const uint16_t kTableBEE4[] = {0xBF76, 0xBFB8, 0xBFE5, 0xBFF1, 0xC001, 0xC025};
static const uint16_t kTableBEF5[] = {0xBF5C, 0xBFB8, 0xBFE5, 0xBFF1, 0xC001, 0xC025};
static const uint16_t kTableBF06[] = {0xBF12, 0xBFB8, 0xBFE5, 0xBFF1, 0xC001, 0xC025};

// ---- State $12, second branch ---------------------------------------------------------------
// Animate while bit 7 of $1F3F is set (always when $1F51 = 0 and $1F50 = 3, else while +$0F is not 0).
uint32_t body_03_B816_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B816
  BLOCK(0xB816, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_B823);
  // 03:B81B
  BLOCK(0xB81B, 14);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JML_AT(0x03B81B, 0x02D636);
L_B823:  // 03:B823
  BLOCK(0xB823, 6);
  LDA8(ABS, 0x1F51);
  BNE(L_B82F);
  // 03:B828
  BLOCK(0xB828, 8);
  LDA8(ABS, 0x1F50);
  CMP8(IMM, 0x03);
  BEQ(L_B833);
L_B82F:  // 03:B82F
  BLOCK(0xB82F, 5);
  LDA8(DP, 0x0F);
  BEQ(L_B837);
L_B833:  // 03:B833
  BLOCK(0xB833, 8);
  JSL_AT(0x03B833, 0x04B94A);
L_B837:  // 03:B837
  BLOCK(0xB837, 4);
  JML_AT(0x03B837, 0x02D636);
}

// Once bit 0 of $1F53 is clear, a count of 240 frames.
uint32_t body_03_B83B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B83B
  BLOCK(0xB83B, 8);
  LDA8(ABS, 0x1F53);
  BIT8(IMM, 0x01);
  BNE(L_B84A);
  // 03:B842
  BLOCK(0xB842, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x3C);
L_B84A:  // 03:B84A
  BLOCK(0xB84A, 4);
  JML_AT(0x03B84A, 0x02D636);
}

// Count 240 frames; then bit 5 of $1F5F and the player request $04:D2D6.
uint32_t body_03_B84E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B84E
  BLOCK(0xB84E, 7);
  DEC8(DP, 0x3C);
  BNE(L_B85F);
  // 03:B852
  BLOCK(0xB852, 26);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x1F5F);
  JSL_AT(0x03B85B, 0x04D2D6);
L_B85F:  // 03:B85F
  BLOCK(0xB85F, 4);
  JML_AT(0x03B85F, 0x02D636);
}

// ---- Window-mask effect ---------------------------------------------------------------------
// The on-screen test, then the step of the effect by +$03 ($B867 is the entry of sub-state $18).
uint32_t body_03_B863_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B863
  BLOCK(0xB863, 8);
  JSL_AT(0x03B863, 0x02D636);
  // 03:B867
  BLOCK(0xB867, 13);
  STZ8(ABS, 0x1F36);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03B86C, 0xB86F, kTableB86F);
}

// Step 0: HDMA record, shadows, colour math in a window, a type-$64 object, the first table.
uint32_t body_03_B877_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B877
  BLOCK(0xB877, 37);
  PHB();
  REP(0x30);
  LDX16(IMM, 0xB557);
  LDY16(IMM, 0x08D1);
  LDA16(IMM, 0x0006);
  MVN(0xB883, 0x06, 0x00);
  PLB();
  SEP(0x20);
  JSL_AT(0x03B889, 0x048C86);
  // 03:B88D
  BLOCK(0xB88D, 122);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  STZ8(ABS, 0x00C2);
  STZ8(ABS, 0x212E);
  STZ8(ABS, 0x212F);
  STZ8(ABS, 0x00C5);
  STZ8(ABS, 0x00C6);
  LDA8(IMM, 0x20);
  STA8(ABS, 0x00C8);
  LDA8(IMM, 0x10);
  STA8(ABS, 0x00C9);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00CA);
  LDA8(IMM, 0x0F);
  STA8(ABS, 0x00CB);
  STA8(ABS, 0x00CC);
  STA8(ABS, 0x00CD);
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(ABSX, 0x0005);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x3D);
  INC_A16();
  STA16(DP, 0x3F);
  LDA16(ABSX, 0x0008);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x43);
  DEC_A16();
  STA16(DP, 0x41);
  SEP(0x20);
  JSL_AT(0x03B8DB, 0x02D8A7);
  // 03:B8DF
  BLOCK(0xB8DF, 2);
  BNE(L_B908);
  // 03:B8E1
  BLOCK(0xB8E1, 69);
  LDY16(DP, 0x0C);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x64);
  STA8(ABSX, 0x000A);
  INC8(ABSX, 0x000B);
  LDA8(ABSY, 0x0011);
  AND8(IMM, 0x31);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(ABSY, 0x0005);
  STA16(ABSX, 0x0005);
  LDA16(ABSY, 0x0008);
  STA16(ABSX, 0x0008);
  TYA16();
  STA16(ABSX, 0x000C);
L_B908:  // 03:B908
  BLOCK(0xB908, 26);
  REP(0x20);
  SEP(0x10);
  PHD();
  PEA(0x0D05);
  PLD();
  JSR(0x03B911, 0xB984, kRoutine03B984);
  // 03:B914
  BLOCK(0xB914, 11);
  PLD();
  RTL(0x03B915);
}

// Step 2: widen by 4 pixels a side until fewer than three edges are inside the screen.
uint32_t body_03_B916_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B916
  BLOCK(0xB916, 49);
  REP(0x20);
  LDA16(DP, 0x3D);
  SEC();
  SBC16(IMM, 0x0004);
  STA16(DP, 0x3D);
  LDA16(DP, 0x3F);
  CLC();
  ADC16(IMM, 0x0004);
  STA16(DP, 0x3F);
  PHD();
  PEA(0x0D05);
  PLD();
  JSR(0x03B92D, 0xB984, kRoutine03B984);
  // 03:B930
  BLOCK(0xB930, 12);
  PLD();
  SEP(0x20);
  CMP8(IMM, 0x03);
  BPL(L_B93B);
  // 03:B937
  BLOCK(0xB937, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_B93B:  // 03:B93B
  BLOCK(0xB93B, 6);
  RTL(0x03B93B);
}

// Step 4: heighten by 4 lines a side until all four edges are clamped.
uint32_t body_03_B93C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B93C
  BLOCK(0xB93C, 49);
  REP(0x20);
  LDA16(DP, 0x41);
  SEC();
  SBC16(IMM, 0x0004);
  STA16(DP, 0x41);
  LDA16(DP, 0x43);
  CLC();
  ADC16(IMM, 0x0004);
  STA16(DP, 0x43);
  PHD();
  PEA(0x0D05);
  PLD();
  JSR(0x03B953, 0xB984, kRoutine03B984);
  // 03:B956
  BLOCK(0xB956, 12);
  PLD();
  SEP(0x30);
  TXA8();
  BNE(L_B964);
  // 03:B95C
  BLOCK(0xB95C, 15);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0xF0);
  STA8(DP, 0x3C);
L_B964:  // 03:B964
  BLOCK(0xB964, 6);
  RTL(0x03B964);
}

// Step 6: countdown of 240 frames and a fade step toward white every frame.
uint32_t body_03_B965_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B965
  BLOCK(0xB965, 15);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1F5F);
  DEC8(DP, 0x3C);
  BNE(L_B978);
  // 03:B96E
  BLOCK(0xB96E, 12);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F36);
  LDA8(IMM, 0x05);
  STA8(ABS, 0x1FAF);
L_B978:  // 03:B978
  BLOCK(0xB978, 4);
  JML_AT(0x03B978, 0x04B4BC);
}

// ---- Window table writer --------------------------------------------------------------------
// Long entry: the caller's P comes back.
uint32_t body_03_B97C_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B97C
  BLOCK(0xB97C, 12);
  PHP();
  SEP(0x10);
  JSR(0x03B97F, 0xB984, kRoutine03B984);
  // 03:B982
  BLOCK(0xB982, 10);
  PLP();
  RTL(0x03B983);
}

// Clamp the rectangle at D, rebuild the window table at $0952; A = X = edges not clamped.
uint32_t body_03_B984_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:B984
  BLOCK(0xB984, 13);
  LDX8(IMM, 0x04);
  LDY8(IMM, 0x03);
  REP(0x20);
  LDA16(DP, 0x00);
  BEQ(L_B990);
  // 03:B98E
  BLOCK(0xB98E, 2);
  BPL(L_B993);
L_B990:  // 03:B990
  BLOCK(0xB990, 6);
  DEX8();
  STZ16(DP, 0x00);
L_B993:  // 03:B993
  BLOCK(0xB993, 9);
  LDA16(DP, 0x02);
  CMP16(IMM, 0x00FF);
  BMI(L_B9A0);
  // 03:B99A
  BLOCK(0xB99A, 9);
  LDA16(IMM, 0x00FF);
  STA16(DP, 0x02);
  DEX8();
L_B9A0:  // 03:B9A0
  BLOCK(0xB9A0, 6);
  LDA16(DP, 0x04);
  BEQ(L_B9A6);
  // 03:B9A4
  BLOCK(0xB9A4, 2);
  BPL(L_B9A9);
L_B9A6:  // 03:B9A6
  BLOCK(0xB9A6, 6);
  DEX8();
  STZ16(DP, 0x04);
L_B9A9:  // 03:B9A9
  BLOCK(0xB9A9, 9);
  LDA16(DP, 0x06);
  CMP16(IMM, 0x00FF);
  BMI(L_B9B6);
  // 03:B9B0
  BLOCK(0xB9B0, 9);
  LDA16(IMM, 0x00FF);
  STA16(DP, 0x06);
  DEX8();
L_B9B6:  // 03:B9B6
  BLOCK(0xB9B6, 8);
  SEP(0x20);
  LDA8(DP, 0x04);
  BNE(L_B9C0);
  // 03:B9BC
  BLOCK(0xB9BC, 5);
  LDY8(IMM, 0x00);
  BRA(L_B9E0);
L_B9C0:  // 03:B9C0
  BLOCK(0xB9C0, 4);
  CMP8(IMM, 0x7F);
  BCC(L_B9D5);
  // 03:B9C4
  BLOCK(0xB9C4, 20);
  SBC8(IMM, 0x7F);
  STA8(ABS, 0x0955);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0956);
  STZ8(ABS, 0x0957);
  LDY8(IMM, 0x06);
  LDA8(IMM, 0x7F);
L_B9D5:  // 03:B9D5
  BLOCK(0xB9D5, 14);
  STA8(ABS, 0x0952);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x0953);
  STZ8(ABS, 0x0954);
L_B9E0:  // 03:B9E0
  BLOCK(0xB9E0, 12);
  LDA8(DP, 0x06);
  SEC();
  SBC8(DP, 0x04);
  STA8(ABS, 0x0000);
L_B9E8:  // 03:B9E8
  BLOCK(0xB9E8, 24);
  LDA8(DP, 0x00);
  STA8(ABSY, 0x0953);
  LDA8(DP, 0x02);
  STA8(ABSY, 0x0954);
  LDA8(ABS, 0x0000);
  CMP8(IMM, 0x80);
  BCC(L_BA0C);
  // 03:B9F9
  BLOCK(0xB9F9, 28);
  LDA8(IMM, 0x7F);
  STA8(ABSY, 0x0952);
  LDA8(ABS, 0x0000);
  SEC();
  SBC8(IMM, 0x7F);
  STA8(ABS, 0x0000);
  INY8();
  INY8();
  INY8();
  BRA(L_B9E8);
L_BA0C:  // 03:BA0C
  BLOCK(0xBA0C, 12);
  STA8(ABSY, 0x0952);
  LDA8(DP, 0x06);
  CMP8(IMM, 0xFF);
  BEQ(L_BA27);
  // 03:BA15
  BLOCK(0xBA15, 27);
  INY8();
  INY8();
  INY8();
  LDA8(IMM, 0x01);
  STA8(ABSY, 0x0952);
  LDA8(IMM, 0xFF);
  STA8(ABSY, 0x0953);
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0954);
L_BA27:  // 03:BA27
  BLOCK(0xBA27, 21);
  INY8();
  INY8();
  INY8();
  LDA8(IMM, 0x00);
  STA8(ABSY, 0x0952);
  TXA8();
  RTS(0x03BA30);
}

// ---- States $14 and $16 ---------------------------------------------------------------------
// State $14: stand with animation $50.
uint32_t body_03_BA33_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BA33
  BLOCK(0xBA33, 8);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x40);
  BEQ(L_BA3B);
  // 03:BA3A
  BLOCK(0xBA3A, 6);
  RTL(0x03BA3A);
L_BA3B:  // 03:BA3B
  BLOCK(0xBA3B, 5);
  LDA8(DP, 0x02);
  BNE(L_BA4D);
  // 03:BA3F
  BLOCK(0xBA3F, 11);
  INC8(DP, 0x02);
  JSR(0x03BA41, 0xBB37, kRoutine03BB37);
  // 03:BA44
  BLOCK(0xBA44, 6);
  JSR(0x03BA44, 0xBAA9, kRoutine03BAA9);
  // 03:BA47
  BLOCK(0xBA47, 10);
  LDA8(IMM, 0x50);
  JSL_AT(0x03BA49, 0x04B967);
L_BA4D:  // 03:BA4D
  BLOCK(0xBA4D, 6);
  LDA8(ABS, 0x1F38);
  BNE(L_BA5A);
  // 03:BA52
  BLOCK(0xBA52, 8);
  JSL_AT(0x03BA52, 0x04B94A);
  // 03:BA56
  BLOCK(0xBA56, 8);
  JSL_AT(0x03BA56, 0x04BCA2);
L_BA5A:  // 03:BA5A
  BLOCK(0xBA5A, 4);
  JML_AT(0x03BA5A, 0x02D636);
}

// State $16: stand with animation $5C after a second colour load.
uint32_t body_03_BA5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BA5E
  BLOCK(0xBA5E, 8);
  LDA8(ABS, 0x1FB2);
  BIT8(IMM, 0x40);
  BEQ(L_BA66);
  // 03:BA65
  BLOCK(0xBA65, 6);
  RTL(0x03BA65);
L_BA66:  // 03:BA66
  BLOCK(0xBA66, 5);
  LDA8(DP, 0x02);
  BNE(L_BA8C);
  // 03:BA6A
  BLOCK(0xBA6A, 11);
  INC8(DP, 0x02);
  JSR(0x03BA6C, 0xBB37, kRoutine03BB37);
  // 03:BA6F
  BLOCK(0xBA6F, 6);
  JSR(0x03BA6F, 0xBAA9, kRoutine03BAA9);
  // 03:BA72
  BLOCK(0xBA72, 17);
  REP(0x10);
  LDX16(IMM, 0x0020);
  LDY16(IMM, 0x00D0);
  JSL_AT(0x03BA7A, 0x01804A);
  // 03:BA7E
  BLOCK(0xBA7E, 18);
  SEP(0x20);
  LDA8(IMM, 0x26);
  STA8(DP, 0x11);
  LDA8(IMM, 0x5C);
  JSL_AT(0x03BA86, 0x04B967);
  // 03:BA8A
  BLOCK(0xBA8A, 3);
  BRA(L_BA91);
L_BA8C:  // 03:BA8C
  BLOCK(0xBA8C, 6);
  LDA8(ABS, 0x1F38);
  BNE(L_BA99);
L_BA91:  // 03:BA91
  BLOCK(0xBA91, 8);
  JSL_AT(0x03BA91, 0x04B94A);
  // 03:BA95
  BLOCK(0xBA95, 8);
  JSL_AT(0x03BA95, 0x04BCA2);
L_BA99:  // 03:BA99
  BLOCK(0xBA99, 4);
  JML_AT(0x03BA99, 0x02D636);
}

// ---- Shared routines ------------------------------------------------------------------------
// Colours of directory entry $D2 from colour $70, then the reset of $03:BAA9.
uint32_t body_03_BA9D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BA9D
  BLOCK(0xBA9D, 17);
  REP(0x10);
  LDX16(IMM, 0x0070);
  LDY16(IMM, 0x00D2);
  JSL_AT(0x03BAA5, 0x01804A);
  return tail_03_BAA9(cpu, rf_);
}

uint32_t body_03_BAA9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_BAA9(cpu, rf_);
}

// Colours of directory entry $D0 from colour $50, collision set $B40E, graphics reset.
static uint32_t tail_03_BAA9(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BAA9
  BLOCK(0xBAA9, 17);
  REP(0x10);
  LDX16(IMM, 0x0050);
  LDY16(IMM, 0x00D0);
  JSL_AT(0x03BAB1, 0x01804A);
  // 03:BAB5
  BLOCK(0xBAB5, 47);
  REP(0x20);
  LDA16(IMM, 0xB40E);
  STA16(DP, 0x20);
  SEP(0x30);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x45);
  STZ8(DP, 0x44);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x30);
  STA8(DP, 0x18);
  LDA8(IMM, 0x2C);
  STA8(DP, 0x11);
  RTS(0x03BAD0);
}

// Waiting sub-state: while bit 7 of $1F3F is set, step the animation as $1F50/$1F51 or +$0F
// allow; once it is clear, the next sub-state with animation +$43.
uint32_t body_03_BAD1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BAD1
  BLOCK(0xBAD1, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BADE);
  // 03:BAD6
  BLOCK(0xBAD6, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(DP, 0x43);
  return tail_03_BB04(cpu, rf_);
L_BADE:  // 03:BADE
  BLOCK(0xBADE, 6);
  LDA8(ABS, 0x1F51);
  BNE(L_BAEA);
  // 03:BAE3
  BLOCK(0xBAE3, 8);
  LDA8(ABS, 0x1F50);
  CMP8(IMM, 0x01);
  BEQ(L_BAEE);
L_BAEA:  // 03:BAEA
  BLOCK(0xBAEA, 5);
  LDA8(DP, 0x0F);
  BEQ(L_BAF2);
L_BAEE:  // 03:BAEE
  BLOCK(0xBAEE, 8);
  JSL_AT(0x03BAEE, 0x04B94A);
L_BAF2:  // 03:BAF2
  BLOCK(0xBAF2, 4);
  JML_AT(0x03BAF2, 0x02D636);
}

// Lower limit $FA80 of the Y speed.
uint32_t body_03_BAF6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BAF6
  BLOCK(0xBAF6, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_BB01);
  // 03:BAFF
  BLOCK(0xBAFF, 4);
  STA16(DP, 0x1C);
L_BB01:  // 03:BB01
  BLOCK(0xBB01, 9);
  SEP(0x20);
  RTS(0x03BB03);
}

uint32_t body_03_BB04_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_BB04(cpu, rf_);
}

// Start animation A, refresh the frame graphics, on-screen test.
static uint32_t tail_03_BB04(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BB04
  BLOCK(0xBB04, 11);
  SEP(0x30);
  JSL_AT(0x03BB06, 0x04B967);
  // 03:BB0A
  BLOCK(0xBB0A, 6);
  JSR(0x03BB0A, 0xBB1E, kRoutine03BB1E);
  // 03:BB0D
  BLOCK(0xBB0D, 4);
  JML_AT(0x03BB0D, 0x02D636);
}

// Step the animation, refresh the frame graphics, on-screen test.
uint32_t body_03_BB11_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB11
  BLOCK(0xBB11, 11);
  SEP(0x30);
  JSL_AT(0x03BB13, 0x04B94A);
  // 03:BB17
  BLOCK(0xBB17, 6);
  JSR(0x03BB17, 0xBB1E, kRoutine03BB1E);
  // 03:BB1A
  BLOCK(0xBB1A, 4);
  JML_AT(0x03BB1A, 0x02D636);
}

// Graphics refresh: queue the frame graphics when the frame index or the frame table changed.
uint32_t body_03_BB1E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB1E
  BLOCK(0xBB1E, 13);
  LDA8(DP, 0x17);
  AND8(IMM, 0x7F);
  CMP8(DP, 0x45);
  STA8(DP, 0x45);
  BNE(L_BB2E);
  // 03:BB28
  BLOCK(0xBB28, 8);
  LDA8(DP, 0x31);
  CMP8(DP, 0x44);
  BEQ(L_BB32);
L_BB2E:  // 03:BB2E
  BLOCK(0xBB2E, 8);
  JSL_AT(0x03BB2E, 0x04BCA2);
L_BB32:  // 03:BB32
  BLOCK(0xBB32, 12);
  LDA8(DP, 0x31);
  STA8(DP, 0x44);
  RTS(0x03BB36);
}

// Animation set $4A with its frame table $D6A8, graphic $FF and collision set $B40E.
uint32_t body_03_BB37_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB37
  BLOCK(0xBB37, 24);
  SEP(0x30);
  LDA8(IMM, 0x4A);
  STA8(DP, 0x16);
  LDA8(IMM, 0xA8);
  STA8(DP, 0x31);
  STA8(DP, 0x44);
  LDA8(IMM, 0xD6);
  STA8(DP, 0x32);
  return tail_03_BB59(cpu, rf_);
}

// Animation set $4B with its frame table $DB47, graphic $FF and collision set $B40E.
uint32_t body_03_BB49_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB49
  BLOCK(0xBB49, 21);
  SEP(0x30);
  LDA8(IMM, 0x4B);
  STA8(DP, 0x16);
  LDA8(IMM, 0x47);
  STA8(DP, 0x31);
  STA8(DP, 0x44);
  LDA8(IMM, 0xDB);
  STA8(DP, 0x32);
  return tail_03_BB59(cpu, rf_);
}

static uint32_t tail_03_BB59(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BB59
  BLOCK(0xBB59, 21);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x21);
  RTS(0x03BB65);
}

// Animation set 0 with its frame table $CE45.
uint32_t body_03_BB66_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB66
  BLOCK(0xBB66, 24);
  SEP(0x30);
  LDA8(IMM, 0x00);
  STA8(DP, 0x16);
  LDA8(IMM, 0x45);
  STA8(DP, 0x31);
  LDA8(IMM, 0xCE);
  STA8(DP, 0x32);
  RTS(0x03BB74);
}

// Animation set $33 with its frame table $D334.
uint32_t body_03_BB75_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB75
  BLOCK(0xBB75, 24);
  SEP(0x30);
  LDA8(IMM, 0x33);
  STA8(DP, 0x16);
  LDA8(IMM, 0x34);
  STA8(DP, 0x31);
  LDA8(IMM, 0xD3);
  STA8(DP, 0x32);
  RTS(0x03BB83);
}

// Long entry of $03:BB88.
uint32_t body_03_BB84_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB84
  BLOCK(0xBB84, 6);
  JSR(0x03BB84, 0xBB88, kRoutine03BB88);
  // 03:BB87
  BLOCK(0xBB87, 6);
  RTL(0x03BB87);
}

// Transfer-list entries of descriptor $0A0B + $3E when the player byte $0A0B is not 0.
uint32_t body_03_BB88_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB88
  BLOCK(0xBB88, 9);
  SEP(0x30);
  LDA8(ABS, 0x0A0B);
  BEQ(L_BB97);
  // 03:BB8F
  BLOCK(0xBB8F, 14);
  CLC();
  ADC8(IMM, 0x3E);
  TAY8();
  JSL_AT(0x03BB93, 0x00872F);
L_BB97:  // 03:BB97
  BLOCK(0xBB97, 6);
  RTS(0x03BB97);
}

// ---- Handler table T6 slot 14 object --------------------------------------------------------
uint32_t body_03_BB98_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BB98
  BLOCK(0xBB98, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03BB9A, 0xBB9D, kTableBB9D);
}

// State 0: parameter row $4C, fixed place ($1880, $0230), animation 0.
uint32_t body_03_BBA3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BBA3
  BLOCK(0xBBA3, 17);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x4C);
  JSL_AT(0x03BBA9, 0x02E158);
  // 03:BBAD
  BLOCK(0xBBAD, 30);
  REP(0x20);
  LDA16(IMM, 0x1880);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0230);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x00);
  JSL_AT(0x03BBBD, 0x04B967);
  // 03:BBC1
  BLOCK(0xBBC1, 4);
  JML_AT(0x03BBC1, 0x02D636);
}

uint32_t body_03_BBC5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BBC5
  BLOCK(0xBBC5, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03BBC7, 0xBBCA, kTableBBCA);
}

// Wait for the player in the area while $1F28 is set.
uint32_t body_03_BBDC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BBDC
  BLOCK(0xBBDC, 13);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  CMP16(IMM, 0x17DE);
  BMI(L_BBF9);
  // 03:BBE6
  BLOCK(0xBBE6, 10);
  LDA16(ABS, 0x09E0);
  CMP16(IMM, 0x02C0);
  BPL(L_BBF9);
  // 03:BBEE
  BLOCK(0xBBEE, 9);
  SEP(0x20);
  LDA8(ABS, 0x1F28);
  BEQ(L_BBF9);
  // 03:BBF5
  BLOCK(0xBBF5, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_BBF9:  // 03:BBF9
  BLOCK(0xBBF9, 9);
  SEP(0x20);
  JSR(0x03BBFB, 0xBD07, kRoutine03BD07);
  // 03:BBFE
  BLOCK(0xBBFE, 8);
  JSL_AT(0x03BBFE, 0x04B94A);
  // 03:BC02
  BLOCK(0xBC02, 4);
  JML_AT(0x03BC02, 0x02D636);
}

// Start the type-1 object in state 4 next to this object, with its palette and colours.
uint32_t body_03_BC06_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BC06
  BLOCK(0xBC06, 110);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x31);
  STA8(ABS, 0x0CD9);
  DEC8(ABS, 0x0CC8);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x0CC9);
  STZ8(ABS, 0x0CCA);
  STZ8(ABS, 0x0CCB);
  REP(0x30);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0CCD);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(ABS, 0x0CD0);
  LDA16(DP, 0x11);
  AND16(IMM, 0x000E);
  CLC();
  ADC16(IMM, 0x0002);
  TSB16(ABS, 0x0CD9);
  SEC();
  SBC16(IMM, 0x0002);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  TAX16();
  LDY16(IMM, 0x0100);
  JSL_AT(0x03BC47, 0x01804A);
  // 03:BC4B
  BLOCK(0xBC4B, 8);
  JSL_AT(0x03BC4B, 0x04B94A);
  // 03:BC4F
  BLOCK(0xBC4F, 4);
  JML_AT(0x03BC4F, 0x02D636);
}

// Once $1F28 is clear: bit 0 of $1F5F and the first player request.
uint32_t body_03_BC53_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BC53
  BLOCK(0xBC53, 6);
  LDA8(ABS, 0x1F28);
  BNE(L_BC65);
  // 03:BC58
  BLOCK(0xBC58, 26);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1F5F);
  JSL_AT(0x03BC61, 0x04D0E8);
L_BC65:  // 03:BC65
  BLOCK(0xBC65, 8);
  JSL_AT(0x03BC65, 0x04B94A);
  // 03:BC69
  BLOCK(0xBC69, 4);
  JML_AT(0x03BC69, 0x02D636);
}

// Wait for task slot 1 to start.
uint32_t body_03_BC6D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BC6D
  BLOCK(0xBC6D, 6);
  LDA8(ABS, 0x0040);
  BEQ(L_BC76);
  // 03:BC72
  BLOCK(0xBC72, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_BC76:  // 03:BC76
  BLOCK(0xBC76, 8);
  JSL_AT(0x03BC76, 0x04B94A);
  // 03:BC7A
  BLOCK(0xBC7A, 4);
  JML_AT(0x03BC7A, 0x02D636);
}

// Wait for task slot 1 to end, then start it with $1F18 = $0D.
uint32_t body_03_BC7E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BC7E
  BLOCK(0xBC7E, 6);
  LDA8(ABS, 0x0040);
  BNE(L_BC95);
  // 03:BC83
  BLOCK(0xBC83, 31);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(ABS, 0x1F18);
  STA8(DP, 0x26);
  LDA8(IMM, 0x0D);
  STA8(ABS, 0x1F18);
  JSL_AT(0x03BC91, 0x00B1DC);
L_BC95:  // 03:BC95
  BLOCK(0xBC95, 8);
  JSL_AT(0x03BC95, 0x04B94A);
  // 03:BC99
  BLOCK(0xBC99, 4);
  JML_AT(0x03BC99, 0x02D636);
}

// Wait for task slot 1 to end; then 60 frames.
uint32_t body_03_BC9D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BC9D
  BLOCK(0xBC9D, 6);
  LDA8(ABS, 0x0040);
  BNE(L_BCAA);
  // 03:BCA2
  BLOCK(0xBCA2, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x2B);
L_BCAA:  // 03:BCAA
  BLOCK(0xBCAA, 8);
  JSL_AT(0x03BCAA, 0x04B94A);
  // 03:BCAE
  BLOCK(0xBCAE, 4);
  JML_AT(0x03BCAE, 0x02D636);
}

// After 60 frames the objects of types $62 and $4C.
uint32_t body_03_BCB2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BCB2
  BLOCK(0xBCB2, 7);
  DEC8(DP, 0x2B);
  BEQ(L_BCBE);
  // 03:BCB6
  BLOCK(0xBCB6, 8);
  JSL_AT(0x03BCB6, 0x04B94A);
  // 03:BCBA
  BLOCK(0xBCBA, 4);
  JML_AT(0x03BCBA, 0x02D636);
L_BCBE:  // 03:BCBE
  BLOCK(0xBCBE, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03BCC2, 0xBD21, kRoutine03BD21);
  // 03:BCC5
  BLOCK(0xBCC5, 6);
  JSR(0x03BCC5, 0xBD51, kRoutine03BD51);
  // 03:BCC8
  BLOCK(0xBCC8, 6);
  RTL(0x03BCC8);
}

// Once the type-$4C object has gone, the type-1 object goes on.
uint32_t body_03_BCC9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BCC9
  BLOCK(0xBCC9, 13);
  REP(0x10);
  LDX16(DP, 0x29);
  LDA8(ABSX, 0x0000);
  BNE(L_BCE2);
  // 03:BCD2
  BLOCK(0xBCD2, 34);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  INC8(ABS, 0x0CCA);
  INC8(ABS, 0x0CCA);
  INC8(ABS, 0x1F45);
  INC8(ABS, 0x1F4F);
L_BCE2:  // 03:BCE2
  BLOCK(0xBCE2, 6);
  RTL(0x03BCE2);
}

// Once the type-1 object has freed its record: $1F18 back, the task again, the second request.
uint32_t body_03_BCE3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BCE3
  BLOCK(0xBCE3, 6);
  LDA8(ABS, 0x0CC8);
  BNE(L_BD06);
  // 03:BCE8
  BLOCK(0xBCE8, 23);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(DP, 0x26);
  STA8(ABS, 0x1F18);
  JSL_AT(0x03BCF3, 0x00B1DC);
  // 03:BCF7
  BLOCK(0xBCF7, 20);
  DEC8(ABS, 0x1F45);
  DEC8(ABS, 0x1F4F);
  JSL_AT(0x03BCFD, 0x04D169);
  // 03:BD01
  BLOCK(0xBD01, 8);
  LDA8(IMM, 0x01);
  TRB8(ABS, 0x1F5F);
L_BD06:  // 03:BD06
  BLOCK(0xBD06, 6);
  RTL(0x03BD06);
}

// Reload parameter row $4C.
uint32_t body_03_BD07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD07
  BLOCK(0xBD07, 40);
  REP(0x30);
  LDA16(IMM, 0x004C);
  AND16(IMM, 0x00FF);
  DEC_A16();
  STA16(ABS, 0x0000);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  SEP(0x20);
  JSL_AT(0x03BD1C, 0x02E17F);
  // 03:BD20
  BLOCK(0xBD20, 6);
  RTS(0x03BD20);
}

// An object of type $62 at camera + ($B0, $50).
uint32_t body_03_BD21_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD21
  BLOCK(0xBD21, 11);
  SEP(0x30);
  JSL_AT(0x03BD23, 0x02D8A7);
  // 03:BD27
  BLOCK(0xBD27, 2);
  BNE(L_BD4E);
  // 03:BD29
  BLOCK(0xBD29, 60);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x62);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x00B0);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0050);
  STA16(ABSX, 0x0008);
  STX16(DP, 0x27);
L_BD4E:  // 03:BD4E
  BLOCK(0xBD4E, 9);
  SEP(0x30);
  RTS(0x03BD50);
}

// An object of type $4C at this object's place, linked to the type-$62 object.
uint32_t body_03_BD51_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD51
  BLOCK(0xBD51, 11);
  SEP(0x30);
  JSL_AT(0x03BD53, 0x02D8A7);
  // 03:BD57
  BLOCK(0xBD57, 2);
  BNE(L_BD79);
  // 03:BD59
  BLOCK(0xBD59, 58);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x4C);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x27);
  STA16(ABSX, 0x000C);
  STX16(DP, 0x29);
L_BD79:  // 03:BD79
  BLOCK(0xBD79, 9);
  SEP(0x30);
  RTS(0x03BD7B);
}

// State 4: delete the record.
uint32_t body_03_BD7C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD7C
  BLOCK(0xBD7C, 4);
  JML_AT(0x03BD7C, 0x02D928);
}

// ---- Handler table T6 slot 13 object --------------------------------------------------------
uint32_t body_03_BD80_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD80
  BLOCK(0xBD80, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03BD82, 0xBD85, kTableBD85);
}

// State 0: display and attribute bytes by sub-type, animation set $AC, then state 2 at once.
uint32_t body_03_BD8D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BD8D
  BLOCK(0xBD8D, 71);
  LDA8(LONG, 0x7F82D5);
  STA8(DP, 0x18);
  LDX8(DP, 0x0B);
  LDA8(LONGX, 0x03BD89);
  CLC();
  ADC8(LONG, 0x7F83D5);
  STA8(DP, 0x11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  REP(0x30);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  TAX16();
  SEP(0x30);
  LDA8(IMM, 0xAC);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(DP, 0x0B);
  ASL_A8();
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  return tail_03_BDBF(cpu, rf_);
}

uint32_t body_03_BDBF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_BDBF(cpu, rf_);
}

static uint32_t tail_03_BDBF(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BDBF
  BLOCK(0xBDBF, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03BDC1, 0xBDC4, kTableBDC4);
}

uint32_t body_03_BDCC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BDCC
  BLOCK(0xBDCC, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03BDCE, 0xBDD1, kTableBDD1);
}

// Step 0: placement at camera + ($C0, $A0), animation 0.
uint32_t body_03_BDE7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BDE7
  BLOCK(0xBDE7, 32);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x2D);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(IMM, 0x00);
  JSL_AT(0x03BDF5, 0x04B967);
  // 03:BDF9
  BLOCK(0xBDF9, 34);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x00C0);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00A0);
  STA16(DP, 0x08);
  JMP_AT(0x03BDF9, 0xC0D4);
}

// Timed: the type-$2A object with $3F, animation 1.
uint32_t body_03_BE10_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE10
  BLOCK(0xBE10, 7);
  DEC8(DP, 0x2D);
  BNE(L_BE24);
  // 03:BE14
  BLOCK(0xBE14, 20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x3F);
  JSL_AT(0x03BE1A, 0x02FCB1);
  // 03:BE1E
  BLOCK(0xBE1E, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x03BE20, 0x04B967);
L_BE24:  // 03:BE24
  BLOCK(0xBE24, 3);
  JMP_AT(0x03BE24, 0xC0D4);
}

// Wait: slider 1.
uint32_t body_03_BE27_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE27
  BLOCK(0xBE27, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BE37);
  // 03:BE2C
  BLOCK(0xBE2C, 21);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x2D);
  JSR(0x03BE34, 0xBEB9, kRoutine03BEB9);
L_BE37:  // 03:BE37
  BLOCK(0xBE37, 3);
  JMP_AT(0x03BE37, 0xC0D4);
}

// Timed: slider 2.
uint32_t body_03_BE3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE3A
  BLOCK(0xBE3A, 7);
  DEC8(DP, 0x2D);
  BNE(L_BE49);
  // 03:BE3E
  BLOCK(0xBE3E, 21);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x2D);
  JSR(0x03BE46, 0xBEBD, kRoutine03BEBD);
L_BE49:  // 03:BE49
  BLOCK(0xBE49, 3);
  JMP_AT(0x03BE49, 0xC0D4);
}

// Timed: the type-$2A object with $0F.
uint32_t body_03_BE4C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE4C
  BLOCK(0xBE4C, 7);
  DEC8(DP, 0x2D);
  BNE(L_BE5A);
  // 03:BE50
  BLOCK(0xBE50, 20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x0F);
  JSL_AT(0x03BE56, 0x02FCB1);
L_BE5A:  // 03:BE5A
  BLOCK(0xBE5A, 3);
  JMP_AT(0x03BE5A, 0xC0D4);
}

// Wait: timer $78.
uint32_t body_03_BE5D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE5D
  BLOCK(0xBE5D, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BE6A);
  // 03:BE62
  BLOCK(0xBE62, 15);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x78);
  STA8(DP, 0x2D);
L_BE6A:  // 03:BE6A
  BLOCK(0xBE6A, 3);
  JMP_AT(0x03BE6A, 0xC0D4);
}

// Timed: slider 3.
uint32_t body_03_BE6D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE6D
  BLOCK(0xBE6D, 7);
  DEC8(DP, 0x2D);
  BNE(L_BE78);
  // 03:BE71
  BLOCK(0xBE71, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x03BE75, 0xBEC1, kRoutine03BEC1);
L_BE78:  // 03:BE78
  BLOCK(0xBE78, 3);
  JMP_AT(0x03BE78, 0xC0D4);
}

// Wait: timer $78.
uint32_t body_03_BE7B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE7B
  BLOCK(0xBE7B, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BE88);
  // 03:BE80
  BLOCK(0xBE80, 15);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x78);
  STA8(DP, 0x2D);
L_BE88:  // 03:BE88
  BLOCK(0xBE88, 3);
  JMP_AT(0x03BE88, 0xC0D4);
}

// Timed: the type-$2A object with $11.
uint32_t body_03_BE8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE8B
  BLOCK(0xBE8B, 7);
  DEC8(DP, 0x2D);
  BNE(L_BE99);
  // 03:BE8F
  BLOCK(0xBE8F, 20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x11);
  JSL_AT(0x03BE95, 0x02FCB1);
L_BE99:  // 03:BE99
  BLOCK(0xBE99, 3);
  JMP_AT(0x03BE99, 0xC0D4);
}

// Wait: timer $78.
uint32_t body_03_BE9C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BE9C
  BLOCK(0xBE9C, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BEA9);
  // 03:BEA1
  BLOCK(0xBEA1, 15);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x78);
  STA8(DP, 0x2D);
L_BEA9:  // 03:BEA9
  BLOCK(0xBEA9, 4);
  JML_AT(0x03BEA9, 0x03C0D4);
}

// Timed, final: $1F36 = $FF.
uint32_t body_03_BEAD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEAD
  BLOCK(0xBEAD, 7);
  DEC8(DP, 0x2D);
  BNE(L_BEB6);
  // 03:BEB1
  BLOCK(0xBEB1, 6);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1F36);
L_BEB6:  // 03:BEB6
  BLOCK(0xBEB6, 3);
  JMP_AT(0x03BEB6, 0xC0D4);
}

// Create slider 1.
uint32_t body_03_BEB9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEB9
  BLOCK(0xBEB9, 5);
  LDA8(IMM, 0x01);
  return tail_03_BEC5(cpu, rf_);
}

// Create slider 2.
uint32_t body_03_BEBD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEBD
  BLOCK(0xBEBD, 5);
  LDA8(IMM, 0x02);
  return tail_03_BEC5(cpu, rf_);
}

// Create slider 3.
uint32_t body_03_BEC1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEC1
  BLOCK(0xBEC1, 5);
  LDA8(IMM, 0x03);
  return tail_03_BEC5(cpu, rf_);
}

// A new record of object list 1518 with this object's type and the sub-type in A.
static uint32_t tail_03_BEC5(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BEC5
  BLOCK(0xBEC5, 12);
  STA8(ABS, 0x0000);
  JSL_AT(0x03BEC8, 0x02D83F);
  // 03:BECC
  BLOCK(0xBECC, 2);
  BNE(L_BEDC);
  // 03:BECE
  BLOCK(0xBECE, 24);
  INC8(ABSX, 0x0000);
  LDA8(DP, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
L_BEDC:  // 03:BEDC
  BLOCK(0xBEDC, 9);
  SEP(0x20);
  RTS(0x03BEDE);
}

// ---- Handler table T6 slot 13 object: sliders -----------------------------------------------
uint32_t body_03_BEDF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEDF
  BLOCK(0xBEDF, 9);
  LDX8(DP, 0x03);
  JMP_TABLE_AT(0x03BEE1, 0xBEE4, kTableBEE4);
}

uint32_t body_03_BEF0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BEF0
  BLOCK(0xBEF0, 9);
  LDX8(DP, 0x03);
  JMP_TABLE_AT(0x03BEF2, 0xBEF5, kTableBEF5);
}

uint32_t body_03_BF01_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BF01
  BLOCK(0xBF01, 9);
  LDX8(DP, 0x03);
  JMP_TABLE_AT(0x03BF03, 0xBF06, kTableBF06);
}

// Set-up of slider 3: the type-$2A object with $10, start below the view, partner $0200 lower.
uint32_t body_03_BF12_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BF12
  BLOCK(0xBF12, 10);
  LDA8(IMM, 0x10);
  JSL_AT(0x03BF14, 0x02FCB1);
  // 03:BF18
  BLOCK(0xBF18, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x03BF1A, 0x04B967);
  // 03:BF1E
  BLOCK(0xBF1E, 78);
  REP(0x20);
  LDA16(IMM, 0xF800);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00A0);
  STA16(DP, 0x2B);
  CLC();
  ADC16(IMM, 0xFF00);
  STA16(DP, 0x08);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0060);
  STA16(DP, 0x05);
  STA16(DP, 0x20);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(IMM, 0x001C);
  STA16(ABS, 0x0000);
  JSR_AT(0x03BF4D, 0xC067);
  // 03:BF50
  BLOCK(0xBF50, 23);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  return tail_03_BFB8(cpu, rf_);
}

// Set-up of slider 2: target camera X + $30.
uint32_t body_03_BF5C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BF5C
  BLOCK(0xBF5C, 10);
  LDA8(IMM, 0x06);
  JSL_AT(0x03BF5E, 0x04B967);
  // 03:BF62
  BLOCK(0xBF62, 31);
  REP(0x20);
  LDA16(IMM, 0xF800);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0030);
  STA16(DP, 0x20);
  return tail_03_BF8E(cpu, rf_);
}

// Set-up of slider 1: target camera X + $70.
uint32_t body_03_BF76_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BF76
  BLOCK(0xBF76, 10);
  LDA8(IMM, 0x04);
  JSL_AT(0x03BF78, 0x04B967);
  // 03:BF7C
  BLOCK(0xBF7C, 28);
  REP(0x20);
  LDA16(IMM, 0xF800);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0070);
  STA16(DP, 0x20);
  return tail_03_BF8E(cpu, rf_);
}

// Start $0100 right of the target, partner $0200 left of the start.
static uint32_t tail_03_BF8E(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BF8E
  BLOCK(0xBF8E, 50);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00A0);
  STA16(DP, 0x08);
  STA16(DP, 0x2B);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(IMM, 0x001C);
  STA16(ABS, 0x0000);
  JSR_AT(0x03BFAB, 0xC055);
  // 03:BFAE
  BLOCK(0xBFAE, 20);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  return tail_03_BFB8(cpu, rf_);
}

uint32_t body_03_BFB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_BFB8(cpu, rf_);
}

// Move the slider and its partner; arrive on the target point.
static uint32_t tail_03_BFB8(CpuState *cpu, const RecompFrame &rf_) {
  // 03:BFB8
  BLOCK(0xBFB8, 11);
  REP(0x30);
  JSL_AT(0x03BFBA, 0x02D78E);
  // 03:BFBE
  BLOCK(0xBFBE, 18);
  PHD();
  LDA16(DP, 0x1E);
  TCD();
  JSL_AT(0x03BFC2, 0x02D78E);
  // 03:BFC6
  BLOCK(0xBFC6, 15);
  PLD();
  LDA16(DP, 0x20);
  CMP16(DP, 0x05);
  BEQ(L_BFD1);
  // 03:BFCD
  BLOCK(0xBFCD, 2);
  BMI(L_BFE3);
  // 03:BFCF
  BLOCK(0xBFCF, 4);
  STA16(DP, 0x05);
L_BFD1:  // 03:BFD1
  BLOCK(0xBFD1, 10);
  LDA16(DP, 0x2B);
  CMP16(DP, 0x08);
  BEQ(L_BFDB);
  // 03:BFD7
  BLOCK(0xBFD7, 2);
  BPL(L_BFE3);
  // 03:BFD9
  BLOCK(0xBFD9, 4);
  STA16(DP, 0x08);
L_BFDB:  // 03:BFDB
  BLOCK(0xBFDB, 16);
  SEP(0x20);
  STZ8(DP, 0x2E);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_BFE3:  // 03:BFE3
  BLOCK(0xBFE3, 3);
  BRA_TAIL(0x03BFE3, 0xC040, recomp_routine_at(cpu, 0x03C040));
}

// Wait until bit 7 of $1F3F is set.
uint32_t body_03_BFE5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BFE5
  BLOCK(0xBFE5, 6);
  LDA8(ABS, 0x1F3F);
  BPL(L_BFEE);
  // 03:BFEA
  BLOCK(0xBFEA, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_BFEE:  // 03:BFEE
  BLOCK(0xBFEE, 3);
  JMP_AT(0x03BFEE, 0xC0D4);
}

// Wait until bit 7 of $1F3F is clear; then a pause of 60 frames.
uint32_t body_03_BFF1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:BFF1
  BLOCK(0xBFF1, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_BFFE);
  // 03:BFF6
  BLOCK(0xBFF6, 15);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x2D);
L_BFFE:  // 03:BFFE
  BLOCK(0xBFFE, 3);
  JMP_AT(0x03BFFE, 0xC0D4);
}
