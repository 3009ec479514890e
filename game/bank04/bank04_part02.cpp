// Translated routines of $04:9000-$04:97FF: the player's second part (D = the player
// record $09D8): the last steps, colour steps and record spawners of the darkened-screen
// state, the descent, the defeat sequence, the pose and drop-and-land states, the attack
// actions $4A, $4C and $5C and the scripted start sequence of state $5A. They are built
// from what they do (their block addresses are not known, so none yields inside its body),
// except the attack actions, which keep their known call sites and blocks.
#include "game/bank04_part02.h"

#include "game/bank00_part00.h"
#include "game/bank00_part06.h"
#include "game/bank00_part0c.h"
#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "game/bank04_part03.h"
#include "game/bank04_part04.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

#include "game/bank04/bank04_player_tails.h"

static const RecompRoutine *const kTable91E7[] = {&kRoutine0491ED, &kRoutine049216, &kRoutine049230};
static const RecompRoutine *const kTable9250[] = {&kRoutine049258, &kRoutine049299, &kRoutine04931B, &kRoutine049352};
static const RecompRoutine *const kTable9373[] = {&kRoutine049379, &kRoutine0493A4, &kRoutine0493C8};
static const RecompRoutine *const kTable9411[] = {&kRoutine049417, &kRoutine04942C, &kRoutine049480};
static const RecompRoutine *const kTable9486[] = {&kRoutine04948C, &kRoutine0494A9, &kRoutine0494E9};
static const RecompRoutine *const kTable94EF[] = {&kRoutine0494F5, &kRoutine04950C, &kRoutine04956A};
static const RecompRoutine *const kTable9570[] = {
    &kRoutine049592, &kRoutine04979C, &kRoutine0495EC, &kRoutine049610, &kRoutine04979C, &kRoutine049633,
    &kRoutine04964E, &kRoutine049672, &kRoutine049699, &kRoutine0496A7, &kRoutine0496D0, &kRoutine04971C,
    &kRoutine04979C, &kRoutine04974D, &kRoutine04976A, &kRoutine04979C, &kRoutine0497A5};
static uint32_t tail_04_A888(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_A896(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_94DC(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_04_96AF(CpuState *cpu, const RecompFrame &rf_);

// Exit to state $4E, step 0.
static uint32_t tail_04_A888(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A888
  BLOCK(0xA888, 8);
  SEP(0x30);
  LDA8(IMM, 0x4E);
  JMP_AT(0x04A888, 0xB900);
}

// Exit to state $5E, step 0.
static uint32_t tail_04_A896(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A896
  BLOCK(0xA896, 8);
  SEP(0x30);
  LDA8(IMM, 0x5E);
  JMP_AT(0x04A896, 0xB900);
}

// Last frame of the attack: state 0; else the animation step.
static uint32_t tail_04_94DC(CpuState *cpu, const RecompFrame &rf_) {
  // 04:94DC
  BLOCK(0x94DC, 5);
  LDA8(DP, 0x0F);
  BPL(L_94E6);
  // 04:94E0
  BLOCK(0x94E0, 6);
  JSR(0x0494E0, 0x9CF7, kRoutine049CF7);
  // 04:94E3
  BLOCK(0x94E3, 3);
  JMP(0x0494E3, 0xA6EA, kRoutine04A6EA);
L_94E6:  // 04:94E6
  BLOCK(0x94E6, 3);
  JMP_AT(0x0494E6, 0xB8FB);
}

// Ride block: the player 32 pixels left of and 16 lines above the carrier, the animation step and the ambient effects.
static uint32_t tail_04_96AF(CpuState *cpu, const RecompFrame &rf_) {
  // 04:96AF
  BLOCK(0x96AF, 49);
  REP(0x30);
  LDX16(ABS, 0x1F57);
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(IMM, 0x0020);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(DP, 0x08);
  SEP(0x20);
  JSL_AT(0x0496C8, 0x04B94A);
  // 04:96CC
  BLOCK(0x96CC, 6);
  JSR(0x0496CC, 0x97C6, kRoutine0497C6);
  // 04:96CF
  BLOCK(0x96CF, 6);
  RTS(0x0496CF);
}

// Step $22 of the darkened-screen state: the fixed-colour shadows lowered one unit; at 0 the mode byte reset, the
// colour list $A0, the 30-frame count and the stage task.
uint32_t body_04_9000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9000
  BLOCK(0x9000, 24);
  DEC8(ABS, 0x00CB);
  DEC8(ABS, 0x00CC);
  DEC8(ABS, 0x00CD);
  LDA8(ABS, 0x00CB);
  BNE(L_9025);
  // 04:900E
  BLOCK(0x900E, 26);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x1F22);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDY8(IMM, 0xA0);
  JSL(0x049019, 0x01805B, kRoutine01805B);
  // 04:901D
  BLOCK(0x901D, 13);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x4E);
  JSL_AT(0x049021, 0x04DCAB);
L_9025:  // 04:9025
  BLOCK(0x9025, 6);
  RTS(0x049025);
}

// Step $24: ends the state (state 0) on a non-zero count.
uint32_t body_04_9026_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9026
  BLOCK(0x9026, 7);
  DEC8(DP, 0x4E);
  BNE(L_902B);
  // 04:902A
  BLOCK(0x902A, 6);
  RTS(0x04902A);
L_902B:  // 04:902B
  BLOCK(0x902B, 14);
  STZ8(ABS, 0x1F45);
  STZ8(ABS, 0x1F4F);
  STZ8(DP, 0x7D);
  JMP(0x04902B, 0xA6EA, kRoutine04A6EA);
}

// The stage's marker records of type $10 at camera-relative positions, one per entry whose flag bit is clear.
uint32_t body_04_9036_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9036
  BLOCK(0x9036, 31);
  REP(0x10);
  LDY16(IMM, 0x0A93);
  STY16(ABS, 0x0002);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x000C);
  STZ8(ABS, 0x000E);
  LDA8(ABS, 0x1FAE);
  CMP8(ABS, 0x1FD8);
  BEQ(L_9053);
  // 04:904E
  BLOCK(0x904E, 6);
  CMP8(ABS, 0x1FD9);
  BNE(L_9056);
L_9053:  // 04:9053
  BLOCK(0x9053, 6);
  INC8(ABS, 0x000E);
L_9056:  // 04:9056
  BLOCK(0x9056, 32);
  PHD();
  REP(0x20);
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAY16();
  LDA16(ABSY, 0xB00A);
  TAY16();
L_9069:  // 04:9069
  BLOCK(0x9069, 26);
  REP(0x20);
  LDA16(ABSY, 0xB00F);
  STA16(ABS, 0x0010);
  SEP(0x20);
  LDA8(ABSY, 0xB00C);
  CMP8(IMM, 0xFF);
  BEQ(L_9096);
  // 04:907A
  BLOCK(0x907A, 20);
  LDA8(ABSY, 0xB011);
  STA8(ABS, 0x000A);
  LDA8(DPIND, 0x10);
  AND8(ABS, 0x000A);
  BNE(L_908A);
  // 04:9087
  BLOCK(0x9087, 6);
  JSR(0x049087, 0x90E5, kRoutine0490E5);
L_908A:  // 04:908A
  BLOCK(0x908A, 18);
  REP(0x20);
  TYA16();
  CLC();
  ADC16(IMM, 0x0006);
  TAY16();
  SEP(0x20);
  BRA(L_9069);
L_9096:  // 04:9096
  BLOCK(0x9096, 14);
  PLD();
  SEP(0x30);
  RTS(0x049099);
}

// A type-$10 record of sub-type A beside the player (X + 10, Y - 13), linked to the field at Y.
uint32_t body_04_909A_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:909A
  BLOCK(0x909A, 17);
  STY16(ABS, 0x0002);
  STA8(ABS, 0x0000);
  JSL(0x0490A0, 0x02D859, kRoutine02D859);
  // 04:90A4
  BLOCK(0x90A4, 2);
  BNE(L_90E2);
  // 04:90A6
  BLOCK(0x90A6, 96);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x30);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x1E);
  STA8(ABSX, 0x0002);
  STA8(ABSX, 0x0003);
  REP(0x20);
  CLC();
  LDA16(IMM, 0x000A);
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  CLC();
  LDA16(IMM, 0xFFF3);
  ADC16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x000C);
L_90E2:  // 04:90E2
  BLOCK(0x90E2, 9);
  SEP(0x30);
  RTS(0x0490E4);
}

// One marker record of type $10 at the camera position plus the entry's offsets (D = 0).
uint32_t body_04_90E5_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:90E5
  BLOCK(0x90E5, 8);
  JSL(0x0490E5, 0x02D859, kRoutine02D859);
  // 04:90E9
  BLOCK(0x90E9, 2);
  BNE(L_9130);
  // 04:90EB
  BLOCK(0x90EB, 112);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(ABSY, 0xB00E);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x30);
  STA8(ABSX, 0x0018);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x1E);
  STA8(ABSX, 0x0002);
  STA8(ABSX, 0x0003);
  REP(0x20);
  LDA16(ABSY, 0xB00C);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(ABS, 0x1E5D);
  STA16(ABSX, 0x0005);
  LDA16(ABSY, 0xB00D);
  AND16(IMM, 0x00FF);
  CLC();
  ADC16(ABS, 0x1E60);
  STA16(ABSX, 0x0008);
  LDA16(ABS, 0x0002);
  STA16(ABSX, 0x000C);
L_9130:  // 04:9130
  BLOCK(0x9130, 9);
  SEP(0x20);
  RTS(0x049132);
}

// Colour 1 one step toward +$9A, field by field; A = X = the number of fields changed.
uint32_t body_04_9133_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9133
  BLOCK(0x9133, 71);
  LDX8(IMM, 0x00);
  REP(0x30);
  LDA16(DP, 0x9A);
  AND16(IMM, 0x001F);
  STA16(ABS, 0x0004);
  LDA16(DP, 0x9A);
  AND16(IMM, 0x03E0);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x9A);
  AND16(IMM, 0x7C00);
  STA16(ABS, 0x0008);
  LDA16(ABS, 0x0302);
  STA16(ABS, 0x0000);
  STZ16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x001F);
  CMP16(ABS, 0x0004);
  BEQ(L_9165);
  // 04:9163
  BLOCK(0x9163, 4);
  INX16();
  INC_A16();
L_9165:  // 04:9165
  BLOCK(0x9165, 20);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x03E0);
  CMP16(ABS, 0x0006);
  BEQ(L_9178);
  // 04:9173
  BLOCK(0x9173, 7);
  INX16();
  CLC();
  ADC16(IMM, 0x0020);
L_9178:  // 04:9178
  BLOCK(0x9178, 23);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x7C00);
  CMP16(ABS, 0x0008);
  BEQ(L_918B);
  // 04:9186
  BLOCK(0x9186, 7);
  INX16();
  CLC();
  ADC16(IMM, 0x0400);
L_918B:  // 04:918B
  BLOCK(0x918B, 35);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0002);
  STA16(ABS, 0x0302);
  SEP(0x30);
  INC8(ABS, 0x00A1);
  TXA8();
  RTS(0x04919A);
}

// Colour 1 one step toward black; A = X = the number of fields lowered.
uint32_t body_04_919B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:919B
  BLOCK(0x919B, 30);
  LDX8(IMM, 0x00);
  REP(0x30);
  LDA16(ABS, 0x0302);
  STA16(ABS, 0x0000);
  STZ16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x001F);
  BEQ(L_91B2);
  // 04:91B0
  BLOCK(0x91B0, 4);
  INX16();
  DEC_A16();
L_91B2:  // 04:91B2
  BLOCK(0x91B2, 15);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x03E0);
  BEQ(L_91C2);
  // 04:91BD
  BLOCK(0x91BD, 7);
  INX16();
  SEC();
  SBC16(IMM, 0x0020);
L_91C2:  // 04:91C2
  BLOCK(0x91C2, 18);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0000);
  AND16(IMM, 0x7C00);
  BEQ(L_91D2);
  // 04:91CD
  BLOCK(0x91CD, 7);
  INX16();
  SEC();
  SBC16(IMM, 0x0400);
L_91D2:  // 04:91D2
  BLOCK(0x91D2, 35);
  TSB16(ABS, 0x0002);
  LDA16(ABS, 0x0002);
  STA16(ABS, 0x0302);
  SEP(0x30);
  INC8(ABS, 0x00A1);
  TXA8();
  RTS(0x0491E1);
}

// State $22, the descent: the step routine by +$03.
uint32_t body_04_91E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:91E2
  BLOCK(0x91E2, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0491E4, 0x91E7, kTable91E7);
}

// Descent step 0: contacts cleared, appearance and collision set, straight down at 8 pixels a frame, sound $10 unless
// $1FB3, animation $7D.
uint32_t body_04_91ED_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:91ED
  BLOCK(0x91ED, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  STZ8(DP, 0x2B);
  STZ8(DP, 0x2C);
  JSR(0x0491F5, 0xA63C, kRoutine04A63C);
  // 04:91F8
  BLOCK(0x91F8, 6);
  JSR_AT(0x0491F8, 0xB645);
  // 04:91FB
  BLOCK(0x91FB, 23);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xF800);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(ABS, 0x1FB3);
  BNE(L_9211);
  // 04:920B
  BLOCK(0x920B, 10);
  LDA8(IMM, 0x10);
  JSL(0x04920D, 0x01802B, kRoutine01802B);
L_9211:  // 04:9211
  BLOCK(0x9211, 5);
  LDA8(IMM, 0x7D);
  JMP_AT(0x049211, 0xB8F4);
}

// Descent step 2: +$64 counted down; on the ground step 4 with the landing animation $7E, else the motion step.
uint32_t body_04_9216_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9216
  BLOCK(0x9216, 5);
  LDA8(DP, 0x64);
  BEQ(L_921C);
  // 04:921A
  BLOCK(0x921A, 5);
  DEC8(DP, 0x64);
L_921C:  // 04:921C
  BLOCK(0x921C, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_922D);
  // 04:9222
  BLOCK(0x9222, 13);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  STZ8(DP, 0x64);
  LDA8(IMM, 0x7E);
  JMP_AT(0x049222, 0xB8F4);
L_922D:  // 04:922D
  BLOCK(0x922D, 3);
  JMP_AT(0x04922D, 0xB871);
}

// Descent step 4: the landing animation to its end, then animation $50 (bit 7 of +$C3) or the camera start words, and
// the end of the action.
uint32_t body_04_9230_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9230
  BLOCK(0x9230, 5);
  LDA8(DP, 0x0F);
  BMI(L_9237);
  // 04:9234
  BLOCK(0x9234, 3);
  JMP_AT(0x049234, 0xB8FB);
L_9237:  // 04:9237
  BLOCK(0x9237, 9);
  LDA8(IMM, 0x80);
  TRB8(DP, 0xC3);
  BEQ(L_9244);
  // 04:923D
  BLOCK(0x923D, 8);
  LDA8(IMM, 0x50);
  JSR_AT(0x04923F, 0xB8F4);
  // 04:9242
  BLOCK(0x9242, 3);
  BRA(L_9248);
L_9244:  // 04:9244
  BLOCK(0x9244, 8);
  JSL(0x049244, 0x00E5EC, kRoutine00E5EC);
L_9248:  // 04:9248
  BLOCK(0x9248, 3);
  JMP_AT(0x049248, 0xA81C);
}

// State $0C, the defeat: the step routine by +$03.
uint32_t body_04_924B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:924B
  BLOCK(0x924B, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04924D, 0x9250, kTable9250);
}

// Defeat step 0: the seven bytes $1F25-$1F2B = 1, the player's colours, timers of 30 frames and the pose animation.
uint32_t body_04_9258_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9258
  BLOCK(0x9258, 46);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  INC8(DP, 0x6E);
  REP(0x20);
  LDA16(IMM, 0x0101);
  STA16(ABS, 0x1F25);
  STA16(ABS, 0x1F27);
  STA16(ABS, 0x1F29);
  SEP(0x20);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F2B);
  JSR_AT(0x049273, 0xB6D6);
  // 04:9276
  BLOCK(0x9276, 22);
  STZ8(DP, 0x6B);
  STZ8(DP, 0x58);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x8B);
  STA8(DP, 0x64);
  STA8(DP, 0x0E);
  LDA8(DP, 0xB6);
  BNE(L_9290);
  // 04:9286
  BLOCK(0x9286, 6);
  JSR(0x049286, 0xA63C, kRoutine04A63C);
  // 04:9289
  BLOCK(0x9289, 8);
  LDA8(IMM, 0x7A);
  JSR_AT(0x04928B, 0xB8F4);
  // 04:928E
  BLOCK(0x928E, 3);
  BRA(L_9298);
L_9290:  // 04:9290
  BLOCK(0x9290, 6);
  JSR(0x049290, 0xA68A, kRoutine04A68A);
  // 04:9293
  BLOCK(0x9293, 8);
  LDA8(IMM, 0x1D);
  JSR_AT(0x049295, 0xB8F4);
L_9298:  // 04:9298
  BLOCK(0x9298, 6);
  RTS(0x049298);
}

// Defeat step 2: the pose for 30 frames; then the player hidden, sound $0F, $1F25-$1F2B released and the first burst.
uint32_t body_04_9299_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9299
  BLOCK(0x9299, 7);
  LDA8(DP, 0x8B);
  CMP8(IMM, 0x02);
  BNE(L_92A3);
  // 04:929F
  BLOCK(0x929F, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_92A3:  // 04:92A3
  BLOCK(0x92A3, 7);
  DEC8(DP, 0x8B);
  BNE(L_9298);
  // 04:92A7
  BLOCK(0x92A7, 10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(DP, 0xB6);
  BNE(L_92C2);
  // 04:92AF
  BLOCK(0x92AF, 10);
  LDY8(IMM, 0x04);
  JSL(0x0492B1, 0x00872F, kRoutine00872F);
  // 04:92B5
  BLOCK(0x92B5, 18);
  STZ8(DP, 0x19);
  STZ8(DP, 0x0E);
  STZ8(ABS, 0x0AE8);
  STZ8(ABS, 0x0B08);
  STZ8(ABS, 0x0B28);
L_92C2:  // 04:92C2
  BLOCK(0x92C2, 10);
  LDA8(IMM, 0x0F);
  JSL(0x0492C4, 0x01802B, kRoutine01802B);
  // 04:92C8
  BLOCK(0x92C8, 42);
  STZ8(ABS, 0x1F25);
  STZ8(ABS, 0x1F26);
  STZ8(ABS, 0x1F27);
  STZ8(ABS, 0x1F28);
  STZ8(ABS, 0x1F29);
  STZ8(ABS, 0x1F2A);
  STZ8(ABS, 0x1F2B);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4F);
  LDA8(IMM, 0xA0);
  STA8(DP, 0x8B);
  STZ8(ABS, 0x0000);
  JMP(0x0492C8, 0x92E8, kRoutine0492E8);
L_9298:  // 04:9298
  BLOCK(0x9298, 6);
  RTS(0x049298);
}

// Burst: up to eight type-$0E records at the player's position, sub-types $0000+7 down to $0000+0 (none with +$B6 set).
uint32_t body_04_92E8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:92E8
  BLOCK(0x92E8, 8);
  REP(0x10);
  LDA8(DP, 0xB6);
  BNE(L_9318);
  // 04:92EE
  BLOCK(0x92EE, 3);
  LDY16(IMM, 0x0007);
L_92F1:  // 04:92F1
  BLOCK(0x92F1, 8);
  JSL(0x0492F1, 0x02D859, kRoutine02D859);
  // 04:92F5
  BLOCK(0x92F5, 2);
  BNE(L_9318);
  // 04:92F7
  BLOCK(0x92F7, 57);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0E);
  STA8(ABSX, 0x000A);
  TYA8();
  CLC();
  ADC8(ABS, 0x0000);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  DEY16();
  BPL(L_92F1);
L_9318:  // 04:9318
  BLOCK(0x9318, 9);
  SEP(0x10);
  RTS(0x04931A);
}

// Defeat step 4: a colour step every 3 frames after 60, a burst every 32 frames, and after 160 frames step 6 and the
// end signal in $1F1C.
uint32_t body_04_931B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:931B
  BLOCK(0x931B, 7);
  DEC8(DP, 0x4F);
  BNE(L_9326);
  // 04:931F
  BLOCK(0x931F, 11);
  LDA8(IMM, 0x03);
  STA8(DP, 0x4F);
  JSR_AT(0x049323, 0xB4C0);
L_9326:  // 04:9326
  BLOCK(0x9326, 5);
  LDA8(DP, 0x8B);
  BEQ(L_9336);
  // 04:932A
  BLOCK(0x932A, 4);
  AND8(IMM, 0x1F);
  BNE(L_9336);
  // 04:932E
  BLOCK(0x932E, 12);
  LDA8(IMM, 0x08);
  STA8(ABS, 0x0000);
  JSR(0x049333, 0x92E8, kRoutine0492E8);
L_9336:  // 04:9336
  BLOCK(0x9336, 7);
  DEC8(DP, 0x8B);
  BEQ(L_933B);
  // 04:933A
  BLOCK(0x933A, 6);
  RTS(0x04933A);
L_933B:  // 04:933B
  BLOCK(0x933B, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  INC8(ABS, 0x1F1C);
  LDA8(DP, 0xB6);
  BEQ(L_934B);
  // 04:9346
  BLOCK(0x9346, 8);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1F1C);
L_934B:  // 04:934B
  BLOCK(0x934B, 11);
  REP(0x20);
  STZ16(ABS, 0x1F1F);
  SEP(0x20);
  // 04:9352
  BLOCK(0x9352, 6);
  RTS(0x049352);
}

// Defeat step 6: nothing.
uint32_t body_04_9352_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9352
  BLOCK(0x9352, 6);
  RTS(0x049352);
}

// State $16: appearance and animation $7B on the first frame, then the animation step.
uint32_t body_04_9353_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9353
  BLOCK(0x9353, 5);
  LDA8(DP, 0x03);
  BEQ(L_935A);
  // 04:9357
  BLOCK(0x9357, 3);
  JMP_AT(0x049357, 0xB8FB);
L_935A:  // 04:935A
  BLOCK(0x935A, 11);
  INC8(DP, 0x03);
  JSR(0x04935C, 0xA63C, kRoutine04A63C);
  // 04:935F
  BLOCK(0x935F, 5);
  LDA8(IMM, 0x7B);
  JMP_AT(0x04935F, 0xB8F4);
}

// State $18: nothing.
uint32_t body_04_9364_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9364
  BLOCK(0x9364, 6);
  RTS(0x049364);
}

// State $1C: the animation step unless +$2F holds it.
uint32_t body_04_9365_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9365
  BLOCK(0x9365, 5);
  LDA8(DP, 0x2F);
  BNE_TAIL(0x049365, 0x9364, kRoutine049364);
  // 04:9369
  BLOCK(0x9369, 8);
  JSL_AT(0x049369, 0x04B94A);
  // 04:936D
  BLOCK(0x936D, 6);
  RTS(0x04936D);
}

// States $1E and $46, drop and land: the step routine by +$03.
uint32_t body_04_936E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:936E
  BLOCK(0x936E, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x049370, 0x9373, kTable9373);
}

// Drop step 0: base animation $50, appearance and collision set; standing at once on the ground, else the fall
// animation $57 and the state's speeds.
uint32_t body_04_9379_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9379
  BLOCK(0x9379, 14);
  LDA8(IMM, 0x50);
  STA8(DP, 0x6F);
  STZ8(DP, 0x64);
  JSR(0x04937F, 0xA63C, kRoutine04A63C);
  // 04:9382
  BLOCK(0x9382, 6);
  JSR_AT(0x049382, 0xB645);
  // 04:9385
  BLOCK(0x9385, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_9398);
  // 04:938B
  BLOCK(0x938B, 16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  STZ8(DP, 0x2F);
  STZ8(DP, 0x55);
  LDA8(IMM, 0x50);
  JMP_AT(0x04938B, 0xB8F4);
L_9398:  // 04:9398
  BLOCK(0x9398, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x57);
  JSR_AT(0x04939E, 0xB8F4);
  // 04:93A1
  BLOCK(0x93A1, 3);
  JMP_AT(0x0493A1, 0xAF67);
}

// Drop step 2: the fall with gravity and the speed limit +$5F until ground contact (animation $50).
uint32_t body_04_93A4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:93A4
  BLOCK(0x93A4, 6);
  JSR_AT(0x0493A4, 0xB8FB);
  // 04:93A7
  BLOCK(0x93A7, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_93B8);
  // 04:93AD
  BLOCK(0x93AD, 13);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x50);
  JMP_AT(0x0493AD, 0xB8F4);
L_93B8:  // 04:93B8
  BLOCK(0x93B8, 6);
  JSR_AT(0x0493B8, 0xB86C);
  // 04:93BB
  BLOCK(0x93BB, 13);
  REP(0x20);
  LDA16(DP, 0x5F);
  CMP16(DP, 0x1C);
  BMI(L_93C5);
  // 04:93C3
  BLOCK(0x93C3, 4);
  STA16(DP, 0x1C);
L_93C5:  // 04:93C5
  BLOCK(0x93C5, 9);
  SEP(0x20);
  RTS(0x0493C7);
}

// Drop step 4: state $1E falls again when the ground is lost; the standing pose.
uint32_t body_04_93C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:93C8
  BLOCK(0x93C8, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x46);
  BEQ(L_93D6);
  // 04:93CE
  BLOCK(0x93CE, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_93D6);
  // 04:93D4
  BLOCK(0x93D4, 3);
  STZ8(DP, 0x03);
L_93D6:  // 04:93D6
  BLOCK(0x93D6, 3);
  return tail_04_B90F(cpu, rf_);
}

// State $48: bit 0 of +$C2, animation +$6F + $0A; in the second frame state 6.
uint32_t body_04_93D9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:93D9
  BLOCK(0x93D9, 5);
  LDA8(DP, 0x03);
  BNE(L_93F2);
  // 04:93DD
  BLOCK(0x93DD, 23);
  INC8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xC2);
  LDA8(IMM, 0x02);
  STA8(DP, 0x4E);
  JSR(0x0493E7, 0xA63C, kRoutine04A63C);
  // 04:93EA
  BLOCK(0x93EA, 13);
  LDA8(IMM, 0x0A);
  CLC();
  ADC8(DP, 0x6F);
  JSR_AT(0x0493EF, 0xB8F4);
L_93F2:  // 04:93F2
  BLOCK(0x93F2, 7);
  DEC8(DP, 0x4E);
  BNE(L_93FB);
  // 04:93F6
  BLOCK(0x93F6, 6);
  STZ8(DP, 0x55);
  JMP(0x0493F6, 0xA6FE, kRoutine04A6FE);
L_93FB:  // 04:93FB
  BLOCK(0x93FB, 6);
  RTS(0x0493FB);
}

// Action $4A: the chain request latched, then the step routine by +$03.
uint32_t body_04_93FC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:93FC
  BLOCK(0x93FC, 7);
  LDA8(DP, 0xAC);
  AND8(IMM, 0x01);
  BNE(L_940C);
  // 04:9402
  BLOCK(0x9402, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_940C);
  // 04:9408
  BLOCK(0x9408, 7);
  LDA8(IMM, 0x02);
  TSB8(DP, 0x87);
L_940C:  // 04:940C
  BLOCK(0x940C, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04940E, 0x9411, kTable9411);
}

// Action $4A step 0: appearance and animation $30 + +$90, then step 2 at once.
uint32_t body_04_9417_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9417
  BLOCK(0x9417, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x7E);
  JSR(0x04941F, 0xA63C, kRoutine04A63C);
  // 04:9422
  BLOCK(0x9422, 13);
  LDA8(IMM, 0x30);
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x049427, 0xB8F4);
  // 04:942A
  BLOCK(0x942A, 3);
  STZ8(DP, 0x90);
  JMP(0x04942A, 0x942C, kRoutine04942C);
}

// Action $4A step 2: jump and fall exits, the attack object, the chain to action $4C, the last frame and the animation
// step.
uint32_t body_04_942C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:942C
  BLOCK(0x942C, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_9438);
  // 04:9432
  BLOCK(0x9432, 6);
  JSR(0x049432, 0x986B, kRoutine04986B);
  // 04:9435
  BLOCK(0x9435, 3);
  return tail_04_A888(cpu, rf_);
L_9438:  // 04:9438
  BLOCK(0x9438, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_9448);
  // 04:943E
  BLOCK(0x943E, 6);
  JSR(0x04943E, 0x986B, kRoutine04986B);
  // 04:9441
  BLOCK(0x9441, 10);
  REP(0x20);
  STZ16(DP, 0x1C);
  return tail_04_A888(cpu, rf_);
L_9448:  // 04:9448
  BLOCK(0x9448, 5);
  BIT8(DP, 0x0F);
  BVC(L_945F);
  // 04:944C
  BLOCK(0x944C, 8);
  JSL(0x04944C, 0x02D8C4, kRoutine02D8C4);
  // 04:9450
  BLOCK(0x9450, 2);
  BNE(L_945F);
  // 04:9452
  BLOCK(0x9452, 6);
  JSR(0x049452, 0x9C86, kRoutine049C86);
  // 04:9455
  BLOCK(0x9455, 14);
  LDA8(IMM, 0x60);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_945F:  // 04:945F
  BLOCK(0x945F, 7);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x10);
  BEQ(L_9473);
  // 04:9465
  BLOCK(0x9465, 7);
  LDA8(DP, 0x87);
  AND8(IMM, 0x02);
  BEQ(L_9473);
  // 04:946B
  BLOCK(0x946B, 6);
  JSR(0x04946B, 0xA62A, kRoutine04A62A);
  // 04:946E
  BLOCK(0x946E, 6);
  STZ8(DP, 0x90);
  return tail_04_A87A(cpu, rf_);
L_9473:  // 04:9473
  BLOCK(0x9473, 5);
  LDA8(DP, 0x0F);
  BPL(L_947D);
  // 04:9477
  BLOCK(0x9477, 6);
  JSR(0x049477, 0x9CF7, kRoutine049CF7);
  // 04:947A
  BLOCK(0x947A, 3);
  JMP(0x04947A, 0xA6EA, kRoutine04A6EA);
L_947D:  // 04:947D
  BLOCK(0x947D, 3);
  JMP_AT(0x04947D, 0xB8FB);
}

// Action $4A step 4: nothing.
uint32_t body_04_9480_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9480
  BLOCK(0x9480, 6);
  RTS(0x049480);
}

// Action $4C: the step routine by +$03.
uint32_t body_04_9481_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9481
  BLOCK(0x9481, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x049483, 0x9486, kTable9486);
}

// Action $4C step 0: animation $36 + +$90, or $2A + +$90 taking a chain request; then step 2 at once.
uint32_t body_04_948C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:948C
  BLOCK(0x948C, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x7E);
  LDA8(IMM, 0x02);
  TRB8(DP, 0x87);
  BEQ(L_949E);
  // 04:949A
  BLOCK(0x949A, 5);
  LDX8(IMM, 0x2A);
  BRA(L_94A0);
L_949E:  // 04:949E
  BLOCK(0x949E, 2);
  LDX8(IMM, 0x36);
L_94A0:  // 04:94A0
  BLOCK(0x94A0, 13);
  TXA8();
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x0494A4, 0xB8F4);
  // 04:94A7
  BLOCK(0x94A7, 3);
  STZ8(DP, 0x90);
  JMP(0x0494A7, 0x94A9, kRoutine0494A9);
}

// Action $4C step 2: jump and fall exits, the attack object, the last frame and the animation step.
uint32_t body_04_94A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:94A9
  BLOCK(0x94A9, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_94B5);
  // 04:94AF
  BLOCK(0x94AF, 6);
  JSR(0x0494AF, 0x986B, kRoutine04986B);
  // 04:94B2
  BLOCK(0x94B2, 3);
  return tail_04_A88F(cpu, rf_);
L_94B5:  // 04:94B5
  BLOCK(0x94B5, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_94C5);
  // 04:94BB
  BLOCK(0x94BB, 6);
  JSR(0x0494BB, 0x986B, kRoutine04986B);
  // 04:94BE
  BLOCK(0x94BE, 10);
  REP(0x20);
  STZ16(DP, 0x1C);
  return tail_04_A88F(cpu, rf_);
L_94C5:  // 04:94C5
  BLOCK(0x94C5, 5);
  BIT8(DP, 0x0F);
  BVC(L_94DC);
  // 04:94C9
  BLOCK(0x94C9, 8);
  JSL(0x0494C9, 0x02D8C4, kRoutine02D8C4);
  // 04:94CD
  BLOCK(0x94CD, 2);
  BNE(L_94DC);
  // 04:94CF
  BLOCK(0x94CF, 6);
  JSR(0x0494CF, 0x9CA6, kRoutine049CA6);
  // 04:94D2
  BLOCK(0x94D2, 14);
  LDA8(IMM, 0x6C);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_94DC:  // 04:94DC
  return tail_04_94DC(cpu, rf_);
}

// Action $4C step 4: nothing.
uint32_t body_04_94E9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:94E9
  BLOCK(0x94E9, 6);
  RTS(0x0494E9);
}

// Action $5C: the step routine by +$03.
uint32_t body_04_94EA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:94EA
  BLOCK(0x94EA, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x0494EC, 0x94EF, kTable94EF);
}

// Action $5C step 0: appearance, collision set and animation +$90; $1F44 cleared; then step 2 at once.
uint32_t body_04_94F5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:94F5
  BLOCK(0x94F5, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSR(0x0494F9, 0xA68A, kRoutine04A68A);
  // 04:94FC
  BLOCK(0x94FC, 6);
  JSR_AT(0x0494FC, 0xB645);
  // 04:94FF
  BLOCK(0x94FF, 13);
  LDA8(IMM, 0x00);
  CLC();
  ADC8(DP, 0x90);
  JSR_AT(0x049504, 0xB8F4);
  // 04:9507
  BLOCK(0x9507, 7);
  STZ8(DP, 0x90);
  STZ8(ABS, 0x1F44);
  JMP(0x049507, 0x950C, kRoutine04950C);
}

// Action $5C step 2: the last frame, the jump and fall exits by +$33, the attack object and the animation step.
uint32_t body_04_950C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:950C
  BLOCK(0x950C, 5);
  LDA8(DP, 0x0F);
  BPL(L_9513);
  // 04:9510
  BLOCK(0x9510, 3);
  JMP(0x049510, 0xA6EA, kRoutine04A6EA);
L_9513:  // 04:9513
  BLOCK(0x9513, 5);
  LDA8(DP, 0x3B);
  BMI(L_952E);
  // 04:9517
  BLOCK(0x9517, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_9545);
  // 04:951D
  BLOCK(0x951D, 15);
  REP(0x20);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(DP, 0x33);
  BEQ(L_952E);
  // 04:9527
  BLOCK(0x9527, 4);
  CMP8(IMM, 0x12);
  BEQ(L_952E);
  // 04:952B
  BLOCK(0x952B, 3);
  JMP(0x04952B, 0xA75B, kRoutine04A75B);
L_952E:  // 04:952E
  BLOCK(0x952E, 5);
  LDA8(DP, 0x33);
  BEQ(L_9539);
  // 04:9532
  BLOCK(0x9532, 4);
  CMP8(IMM, 0x12);
  BEQ(L_9539);
  // 04:9536
  BLOCK(0x9536, 3);
  JMP(0x049536, 0xA6FE, kRoutine04A6FE);
L_9539:  // 04:9539
  BLOCK(0x9539, 14);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  STA8(DP, 0x90);
  JSR(0x04953F, 0x9871, kRoutine049871);
  // 04:9542
  BLOCK(0x9542, 3);
  return tail_04_A896(cpu, rf_);
L_9545:  // 04:9545
  BLOCK(0x9545, 5);
  LDA8(DP, 0x33);
  BEQ(L_9550);
  // 04:9549
  BLOCK(0x9549, 4);
  CMP8(IMM, 0x12);
  BEQ(L_9550);
  // 04:954D
  BLOCK(0x954D, 3);
  JMP(0x04954D, 0xA6EA, kRoutine04A6EA);
L_9550:  // 04:9550
  BLOCK(0x9550, 5);
  BIT8(DP, 0x0F);
  if (!cpu->v) {
    recomp_charge_extra(cpu);
    return tail_04_94DC(cpu, rf_);
  }
  // 04:9554
  BLOCK(0x9554, 8);
  JSL(0x049554, 0x02D8C4, kRoutine02D8C4);
  // 04:9558
  BLOCK(0x9558, 2);
  BNE(L_9567);
  // 04:955A
  BLOCK(0x955A, 6);
  JSR(0x04955A, 0x9CDC, kRoutine049CDC);
  // 04:955D
  BLOCK(0x955D, 14);
  LDA8(IMM, 0x00);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  SEP(0x10);
L_9567:  // 04:9567
  BLOCK(0x9567, 3);
  JMP_AT(0x049567, 0xB8FB);
}

// Action $5C step 4: nothing.
uint32_t body_04_956A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:956A
  BLOCK(0x956A, 6);
  RTS(0x04956A);
}

// State $5A, the scripted start: the step routine by +$03.
uint32_t body_04_956B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:956B
  BLOCK(0x956B, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04956D, 0x9570, kTable9570);
}

// Start step $00: the player hidden and guarded, the seed fixed, placed at camera + ($20, $C0) with launch speeds, task
// $0A, 60 frames, animation $03 + +$6F.
uint32_t body_04_9592_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9592
  BLOCK(0x9592, 122);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0x0E);
  INC8(DP, 0x30);
  INC8(DP, 0x64);
  INC8(DP, 0x7D);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x69);
  REP(0x20);
  LDA16(ABS, 0x09D6);
  STA16(ABS, 0x1F54);
  LDA16(IMM, 0x0D37);
  STA16(ABS, 0x09D6);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00C0);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0800);
  STA16(DP, 0x1C);
  LDA16(IMM, 0x0280);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  SEP(0x20);
  LDA8(IMM, 0x0A);
  STA8(ABS, 0x1F18);
  JSL(0x0495D8, 0x00B1DC, kRoutine00B1DC);
  // 04:95DC
  BLOCK(0x95DC, 18);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x03);
  CLC();
  ADC8(DP, 0x6F);
  JSR_AT(0x0495E5, 0xB8F4);
  // 04:95E8
  BLOCK(0x95E8, 6);
  JSR(0x0495E8, 0x97C6, kRoutine0497C6);
  // 04:95EB
  BLOCK(0x95EB, 6);
  RTS(0x0495EB);
}

// Start step $04: up to four type-$14 objects, sub-types 3 down to 0.
uint32_t body_04_95EC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:95EC
  BLOCK(0x95EC, 6);
  REP(0x10);
  LDY16(IMM, 0x0003);
L_95F1:  // 04:95F1
  BLOCK(0x95F1, 8);
  JSL(0x0495F1, 0x02D8A7, kRoutine02D8A7);
  // 04:95F5
  BLOCK(0x95F5, 2);
  BNE(L_9606);
  // 04:95F7
  BLOCK(0x95F7, 25);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x14);
  STA8(ABSX, 0x000A);
  TYA8();
  STA8(ABSX, 0x000B);
  DEY16();
  BPL(L_95F1);
L_9606:  // 04:9606
  BLOCK(0x9606, 19);
  SEP(0x20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x04960C, 0x97C6, kRoutine0497C6);
  // 04:960F
  BLOCK(0x960F, 6);
  RTS(0x04960F);
}

// Start step $06: waits for camera X $0660, then 60 frames and task $0B.
uint32_t body_04_9610_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9610
  BLOCK(0x9610, 13);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x0660);
  BMI(L_962D);
  // 04:961A
  BLOCK(0x961A, 32);
  SEP(0x20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x0B);
  STA8(ABS, 0x1F18);
  JSL(0x049629, 0x00B1DC, kRoutine00B1DC);
L_962D:  // 04:962D
  BLOCK(0x962D, 9);
  SEP(0x20);
  JSR(0x04962F, 0x97C6, kRoutine0497C6);
  // 04:9632
  BLOCK(0x9632, 6);
  RTS(0x049632);
}

// Start step $0A: the carrier (type $17), its record into $1F57.
uint32_t body_04_9633_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9633
  BLOCK(0x9633, 8);
  JSL(0x049633, 0x02D8A7, kRoutine02D8A7);
  // 04:9637
  BLOCK(0x9637, 2);
  BNE(L_9644);
  // 04:9639
  BLOCK(0x9639, 19);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x000A);
  STX16(ABS, 0x1F57);
L_9644:  // 04:9644
  BLOCK(0x9644, 19);
  SEP(0x20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR(0x04964A, 0x97C6, kRoutine0497C6);
  // 04:964D
  BLOCK(0x964D, 6);
  RTS(0x04964D);
}

// Start step $0C: waits for the carrier at X $0840, then the player at camera X + $20 and shown.
uint32_t body_04_964E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:964E
  BLOCK(0x964E, 19);
  REP(0x30);
  LDX16(ABS, 0x1F57);
  LDA16(ABSX, 0x0005);
  CMP16(IMM, 0x0840);
  BMI(L_966C);
  // 04:965B
  BLOCK(0x965B, 32);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DP, 0x05);
  SEP(0x20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  INC8(DP, 0x0E);
L_966C:  // 04:966C
  BLOCK(0x966C, 9);
  SEP(0x20);
  JSR(0x04966E, 0x97C6, kRoutine0497C6);
  // 04:9671
  BLOCK(0x9671, 6);
  RTS(0x049671);
}

// Start step $0E: the jump, until falling at Y $0170 or more (landing animation $1F + +$6F).
uint32_t body_04_9672_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9672
  BLOCK(0x9672, 8);
  JSL(0x049672, 0x02D6F8, kRoutine02D6F8);
  // 04:9676
  BLOCK(0x9676, 5);
  BIT8(DP, 0x1D);
  BPL(L_9695);
  // 04:967A
  BLOCK(0x967A, 15);
  REP(0x20);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x0170);
  SEP(0x20);
  BMI(L_9695);
  // 04:9685
  BLOCK(0x9685, 20);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x69);
  LDA8(IMM, 0x1F);
  CLC();
  ADC8(DP, 0x6F);
  JSR_AT(0x04968E, 0xB8F4);
  // 04:9691
  BLOCK(0x9691, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_9695:  // 04:9695
  BLOCK(0x9695, 6);
  JSR(0x049695, 0x97C6, kRoutine0497C6);
  // 04:9698
  BLOCK(0x9698, 6);
  RTS(0x049698);
}

// Start step $10: rides until the landing animation ends, then 60 frames.
uint32_t body_04_9699_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:9699
  BLOCK(0x9699, 5);
  LDA8(DP, 0x0F);
  if (!cpu->n) {
    recomp_charge_extra(cpu);
    return tail_04_96AF(cpu, rf_);
  }
  // 04:969D
  BLOCK(0x969D, 18);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4E);
  return tail_04_96AF(cpu, rf_);
}

// Start step $12: rides for 60 frames.
uint32_t body_04_96A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:96A7
  BLOCK(0x96A7, 7);
  DEC8(DP, 0x4E);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_04_96AF(cpu, rf_);
  }
  // 04:96AB
  BLOCK(0x96AB, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  return tail_04_96AF(cpu, rf_);
}

// Start step $14: rides and fires every 8th frame; arms $0CC8 at camera X $0920; at $0A00 the speeds cleared and
// animation $1806 + +$6F.
uint32_t body_04_96D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:96D0
  BLOCK(0x96D0, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x07);
  BNE(L_96DC);
  // 04:96D7
  BLOCK(0x96D7, 8);
  LDA8(IMM, 0x21);
  JSR(0x0496D9, 0xA407, kRoutine04A407);
L_96DC:  // 04:96DC
  BLOCK(0x96DC, 13);
  REP(0x30);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x0920);
  BNE(L_96FB);
  // 04:96E6
  BLOCK(0x96E6, 30);
  SEP(0x30);
  INC8(ABS, 0x0CC8);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x0CD2);
  STZ8(ABS, 0x0CC9);
  STZ8(ABS, 0x0CCA);
  STZ8(ABS, 0x0CCB);
  return tail_04_96AF(cpu, rf_);
L_96FB:  // 04:96FB
  BLOCK(0x96FB, 5);
  CMP16(IMM, 0x0A00);
  BEQ(L_9702);
  // 04:9700
  BLOCK(0x9700, 2);
  if (cpu->n) {
    recomp_charge_extra(cpu);
    return tail_04_96AF(cpu, rf_);
  }
L_9702:  // 04:9702
  BLOCK(0x9702, 47);
  INC16(DP, 0x03);
  INC16(DP, 0x03);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1B);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1D);
  STZ16(DP, 0x64);
  LDA16(IMM, 0x1805);
  ADC16(DP, 0x6F);
  JSR_AT(0x049715, 0xB8F4);
  // 04:9718
  BLOCK(0x9718, 3);
  return tail_04_96AF(cpu, rf_);
}

// Start step $16: falls with the speed limit $FA80 until ground contact, then animation +$6F and 60 frames.
uint32_t body_04_971C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:971C
  BLOCK(0x971C, 8);
  LDA8(IMM, 0x55);
  JSR(0x04971E, 0xA5D9, kRoutine04A5D9);
  // 04:9721
  BLOCK(0x9721, 8);
  JSL(0x049721, 0x02D6F8, kRoutine02D6F8);
  // 04:9725
  BLOCK(0x9725, 12);
  REP(0x20);
  LDA16(IMM, 0xFA80);
  CMP16(DP, 0x1C);
  BMI(L_9730);
  // 04:972E
  BLOCK(0x972E, 4);
  STA16(DP, 0x1C);
L_9730:  // 04:9730
  BLOCK(0x9730, 10);
  SEP(0x20);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_9748);
  // 04:9738
  BLOCK(0x9738, 23);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x00);
  CLC();
  ADC8(DP, 0x6F);
  JSR_AT(0x049741, 0xB8F4);
  // 04:9744
  BLOCK(0x9744, 5);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4E);
L_9748:  // 04:9748
  BLOCK(0x9748, 8);
  JSL_AT(0x049748, 0x04B94A);
  // 04:974C
  BLOCK(0x974C, 6);
  RTS(0x04974C);
}

// Start step $1A: waits for the $0CC8 object to end, then 20 frames and the task at $00:B51D.
uint32_t body_04_974D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:974D
  BLOCK(0x974D, 6);
  LDA8(ABS, 0x0CC8);
  BNE(L_9769);
  // 04:9752
  BLOCK(0x9752, 43);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDA8(IMM, 0x14);
  STA8(DP, 0x4E);
  LDA8(IMM, 0xDC);
  STA8(ABS, 0x00F2);
  PHD();
  PEA(0x0000);
  PLD();
  JSL(0x049764, 0x00B4FF, kRoutine00B4FF);
  // 04:9768
  BLOCK(0x9768, 5);
  PLD();
L_9769:  // 04:9769
  BLOCK(0x9769, 6);
  RTS(0x049769);
}

// Start step $1C: after the count a small type-$0A object, 220 frames, task 0 and the colour list $AE.
uint32_t body_04_976A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:976A
  BLOCK(0x976A, 7);
  DEC8(DP, 0x4E);
  BNE(L_979B);
  // 04:976E
  BLOCK(0x976E, 8);
  JSL(0x04976E, 0x02D859, kRoutine02D859);
  // 04:9772
  BLOCK(0x9772, 2);
  BNE(L_9781);
  // 04:9774
  BLOCK(0x9774, 21);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000B);
L_9781:  // 04:9781
  BLOCK(0x9781, 24);
  SEP(0x10);
  LDA8(IMM, 0xDC);
  STA8(DP, 0x4E);
  STZ8(ABS, 0x1F22);
  STZ8(ABS, 0x1F18);
  JSL(0x04978D, 0x00B1DC, kRoutine00B1DC);
  // 04:9791
  BLOCK(0x9791, 20);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  LDY8(IMM, 0xAE);
  JSL(0x049797, 0x01805B, kRoutine01805B);
L_979B:  // 04:979B
  BLOCK(0x979B, 6);
  RTS(0x04979B);
}

// Timer step: +$03 moves on when +$4E runs out.
uint32_t body_04_979C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:979C
  BLOCK(0x979C, 7);
  DEC8(DP, 0x4E);
  BNE(L_97A4);
  // 04:97A0
  BLOCK(0x97A0, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_97A4:  // 04:97A4
  BLOCK(0x97A4, 6);
  RTS(0x0497A4);
}

// Start step $20: waits for task slot 1, undoes the set-up, restores the seed and hands back to state 0.
uint32_t body_04_97A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:97A5
  BLOCK(0x97A5, 6);
  LDA8(ABS, 0x0040);
  BNE(L_97C5);
  // 04:97AA
  BLOCK(0x97AA, 36);
  STZ8(DP, 0x30);
  STZ8(DP, 0x64);
  STZ8(DP, 0x7D);
  STZ8(ABS, 0x1F4F);
  STZ8(ABS, 0x1F45);
  LDA8(ABS, 0x1F54);
  STA8(ABS, 0x09D6);
  LDA8(ABS, 0x1F55);
  STA8(ABS, 0x09D7);
  JMP(0x0497AA, 0xA6EA, kRoutine04A6EA);
L_97C5:  // 04:97C5
  BLOCK(0x97C5, 6);
  RTS(0x0497C5);
}

// Ambient effects: the effects spawner, a random byte and sound $23 when its bits $17 are clear.
uint32_t body_04_97C6_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:97C6
  BLOCK(0x97C6, 8);
  JSL_AT(0x0497C6, 0x07FD20);
  // 04:97CA
  BLOCK(0x97CA, 8);
  JSL_AT(0x0497CA, 0x04BE35);
  // 04:97CE
  BLOCK(0x97CE, 4);
  AND8(IMM, 0x17);
  BNE(L_97D8);
  // 04:97D2
  BLOCK(0x97D2, 10);
  LDA8(IMM, 0x23);
  JSL(0x0497D4, 0x018000, kRoutine018000);
L_97D8:  // 04:97D8
  BLOCK(0x97D8, 6);
  RTS(0x0497D8);
}
