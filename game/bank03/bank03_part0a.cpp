// Translated routines of $03:D000-$03:D7FF: the handler tree of main-object type $54 (its
// root, entrance, combat frame with the hit response, the combat sub-states and their
// child spawners, and the defeat sequence) and the root, set-up, per-frame dispatch and
// first two sub-states of main-object type $2F. All of them are built from what they do:
// their block addresses are not known, so none yields inside its body.
#include "game/bank03_part0a.h"

#include "game/bank00_part00.h"
#include "game/bank00_part06.h"
#include "game/bank01_part00.h"
#include "game/bank02_part0a.h"
#include "game/bank02_part0b.h"
#include "game/bank02_part0c.h"
#include "game/bank03_part0b.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; no page-crossing cycle; block moves run to their end.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Type $54: root and the states 6, 8 and $0A ---------------------------------------------

static const RecompRoutine *const kTableD042[] = {&kRoutine03D077, &kRoutine03D1E2, &kRoutine03D596,
                                                  &kRoutine03D04E, &kRoutine03D060, &kRoutine03D066};

// Root: the state routine by +$01.
uint32_t body_03_D03D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D03D
  BLOCK(0xD03D, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03D03F, 0xD042, kTableD042);
}

// The combat routine, jumped to by the state check of states 6 and $0A and by state 8.
static uint32_t tail_03_D073(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D073
  BLOCK(0xD073, 3);
  JMP(0x03D073, 0xD1E2, kRoutine03D1E2);
}

static uint32_t tail_03_D244(CpuState *cpu, const RecompFrame &rf_);

// State check: +$01 = 4 goes to the state-4 entry, anything else to the combat routine.
static uint32_t tail_03_D06A(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D06A
  BLOCK(0xD06A, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x04);
  BNE(L_D073);
  // 03:D070
  BLOCK(0xD070, 3);
  return tail_03_D244(cpu, rf_);
L_D073:
  return tail_03_D073(cpu, rf_);
}

// State 6: the interaction when bit 7 of +$33 is set or +$30 runs out; then sub-state 8.
uint32_t body_03_D04E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D04E
  BLOCK(0xD04E, 5);
  LDA8(DP, 0x33);
  BMI(L_D056);
  // 03:D052
  BLOCK(0xD052, 9);
  DEC8(DP, 0x30);
  BNE(L_D05E);
L_D056:  // 03:D056
  BLOCK(0xD056, 8);
  JSL(0x03D056, 0x02DB3F, kRoutine02DB3F);
  // 03:D05A
  BLOCK(0xD05A, 5);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
L_D05E:  // 03:D05E
  BLOCK(0xD05E, 3);
  return tail_03_D06A(cpu, rf_);
}

// State 8: state 2 and the combat routine in the same frame.
uint32_t body_03_D060_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D060
  BLOCK(0xD060, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  return tail_03_D073(cpu, rf_);
}

// State $0A: the shared per-frame routine of large objects, then the state check.
uint32_t body_03_D066_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D066
  BLOCK(0xD066, 8);
  JSL(0x03D066, 0x02DDFE, kRoutine02DDFE);
  return tail_03_D06A(cpu, rf_);
}

// ---- Type $54 state 0: appearance and entrance ----------------------------------------------

static const RecompRoutine *const kTableD07C[] = {&kRoutine03D082, &kRoutine03D0D4, &kRoutine03D13C};

// State 0: the phase routine by +$02.
uint32_t body_03_D077_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D077
  BLOCK(0xD077, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03D079, 0xD07C, kTableD07C);
}

// Appearance check: a defeated object is recorded again and deleted; on stage $0C the
// object needs $1FE0 = 9 and waits for the player's state 0; entering play requests the
// player's action, uploads sound block $5B and starts the stage-$0C task.
uint32_t body_03_D082_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D082
  BLOCK(0xD082, 8);
  JSL_AT(0x03D082, 0x04D8CF);
  // 03:D086
  BLOCK(0xD086, 2);
  BEQ(L_D092);
  // 03:D088
  BLOCK(0xD088, 7);
  LDA8(ABS, 0x1FC2);
  BIT8(IMM, 0x40);
  BEQ(L_D0A3);
  // 03:D08F
  BLOCK(0xD08F, 3);
  JMP(0x03D08F, 0xD5AB, kRoutine03D5AB);
L_D092:  // 03:D092
  BLOCK(0xD092, 8);
  LDA8(ABS, 0x1FE0);
  CMP8(IMM, 0x09);
  BEQ(L_D09D);
  // 03:D099
  BLOCK(0xD099, 4);
  JML(0x03D099, 0x02D928, kRoutine02D928);
L_D09D:  // 03:D09D
  BLOCK(0xD09D, 6);
  LDA8(ABS, 0x09DA);
  BEQ(L_D0A3);
L_D0A2:  // 03:D0A2
  BLOCK(0xD0A2, 6);
  RTL(0x03D0A2);
L_D0A3:  // 03:D0A3
  BLOCK(0xD0A3, 8);
  JSL_AT(0x03D0A3, 0x04D1CA);
  // 03:D0A7
  BLOCK(0xD0A7, 27);
  STZ8(ABS, 0x1F54);
  STZ8(ABS, 0x1F55);
  STZ8(ABS, 0x1F56);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x5B);
  JSL(0x03D0B6, 0x00850F, kRoutine00850F);
  // 03:D0BA
  BLOCK(0xD0BA, 6);
  LDA8(ABS, 0x1F39);
  BEQ(L_D0C5);
  // 03:D0BF
  BLOCK(0xD0BF, 10);
  LDA8(IMM, 0x27);
  JSL(0x03D0C1, 0x0084BC, kRoutine0084BC);
L_D0C5:  // 03:D0C5
  BLOCK(0xD0C5, 8);
  JSL_AT(0x03D0C5, 0x04D8CF);
  // 03:D0C9
  BLOCK(0xD0C9, 2);
  BNE(L_D0A2);
  // 03:D0CB
  BLOCK(0xD0CB, 10);
  LDA8(IMM, 0x09);
  STA8(ABS, 0x1F18);
  JML(0x03D0D0, 0x00B1DC, kRoutine00B1DC);
}

static const RecompRoutine *const kTableD14D[] = {&kRoutine03D157, &kRoutine03D162, &kRoutine03D189, &kRoutine03D198,
                                                  &kRoutine03D1A5};

// Sub-state 4: the entrance step by +$03, then the on-screen test, the animation step and
// the frame graphics.
static uint32_t tail_03_D13C(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D13C
  BLOCK(0xD13C, 9);
  LDX8(DP, 0x03);
  JSR_TABLE(0x03D13E, 0xD14D, kTableD14D);
  // 03:D141
  BLOCK(0xD141, 8);
  JSL(0x03D141, 0x02D636, kRoutine02D636);
  // 03:D145
  BLOCK(0xD145, 8);
  JSL_AT(0x03D145, 0x04B94A);
  // 03:D149
  BLOCK(0xD149, 4);
  JML_AT(0x03D149, 0x04BCA2);
}

// Sub-state 2: waits for task slot 1 and the player's collision bit 2, then places the
// object above the camera with its fall speed and runs the first entrance step.
uint32_t body_03_D0D4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D0D4
  BLOCK(0xD0D4, 5);
  LDA8(ABS, 0x0040);
  BNE(L_D0DF);
  // 03:D0D9
  BLOCK(0xD0D9, 7);
  LDA8(ABS, 0x0A03);
  BIT8(IMM, 0x04);
  BNE(L_D0E0);
L_D0DF:  // 03:D0DF
  BLOCK(0xD0DF, 6);
  RTL(0x03D0DF);
L_D0E0:  // 03:D0E0
  BLOCK(0xD0E0, 8);
  JSL(0x03D0E0, 0x02E15C, kRoutine02E15C);
  // 03:D0E4
  BLOCK(0xD0E4, 45);
  LDA8(DP, 0x28);
  STA8(ABS, 0x1F57);
  STZ8(DP, 0x27);
  STZ8(DP, 0x3B);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3D);
  LDA8(IMM, 0x80);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x29);
  STA8(DP, 0x11);
  STA8(DP, 0x38);
  JSL(0x03D103, 0x02E13F, kRoutine02E13F);
  // 03:D107
  BLOCK(0xD107, 80);
  REP(0x20);
  LDA16(IMM, 0x00C0);
  CLC();
  ADC16(ABS, 0x1E5D);
  STA16(DP, 0x05);
  LDA16(IMM, 0xFFE0);
  CLC();
  ADC16(ABS, 0x1E60);
  STA16(DP, 0x08);
  LDA16(IMM, 0xFD00);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xF128);
  STA16(DP, 0x31);
  LDA16(IMM, 0xEC65);
  STA16(DP, 0x20);
  TDC();
  STA16(ABS, 0x1F1F);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STA8(ABS, 0x1F55);
  STZ8(DP, 0x03);
  STZ8(DP, 0x01);
  return tail_03_D13C(cpu, rf_);
}

// Sub-state 4: the entrance steps.
uint32_t body_03_D13C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_D13C(cpu, rf_);
}

// Step 0: animation 0, then the fall.
uint32_t body_03_D157_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D157
  BLOCK(0xD157, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D159, 0x04B967);
  // 03:D15D
  BLOCK(0xD15D, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  RTS(0x03D161);
}

// Step 2: falls; more than 152 pixels below the camera Y, a terrain contact in bit 2 ends
// the fall with animation 0.
uint32_t body_03_D162_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D162
  BLOCK(0xD162, 8);
  JSL(0x03D162, 0x02D78E, kRoutine02D78E);
  // 03:D166
  BLOCK(0xD166, 22);
  REP(0x20);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0098);
  SEC();
  SBC16(DP, 0x08);
  SEP(0x20);
  BPL(L_D188);
  // 03:D176
  BLOCK(0xD176, 8);
  JSL_AT(0x03D176, 0x04C0F7);
  // 03:D17A
  BLOCK(0xD17A, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x04);
  BEQ(L_D188);
  // 03:D180
  BLOCK(0xD180, 13);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D184, 0x04B967);
L_D188:  // 03:D188
  BLOCK(0xD188, 6);
  RTS(0x03D188);
}

// Step 4: at the stream's end, animation 4 and step 6.
uint32_t body_03_D189_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D189
  BLOCK(0xD189, 5);
  LDA8(DP, 0x0F);
  BPL(L_D197);
  // 03:D18D
  BLOCK(0xD18D, 15);
  LDA8(IMM, 0x04);
  JSL_AT(0x03D18F, 0x04B967);
  // 03:D193
  BLOCK(0xD193, 5);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
L_D197:  // 03:D197
  BLOCK(0xD197, 6);
  RTS(0x03D197);
}

// Step 6: at the stream's end, the hit-point fill with its 2-frame timer.
uint32_t body_03_D198_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D198
  BLOCK(0xD198, 5);
  LDA8(DP, 0x0F);
  BPL(L_D1A4);
  // 03:D19C
  BLOCK(0xD19C, 10);
  LDA8(IMM, 0x08);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
L_D1A4:  // 03:D1A4
  BLOCK(0xD1A4, 6);
  RTS(0x03D1A4);
}

// Step 8: one hit point and request $15 every second frame up to 32; then combat.
uint32_t body_03_D1A5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D1A5
  BLOCK(0xD1A5, 7);
  DEC8(DP, 0x39);
  BNE(L_D1E1);
  // 03:D1A9
  BLOCK(0xD1A9, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x39);
  LDA8(DP, 0x27);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x20);
  BEQ(L_D1C0);
  // 03:D1B5
  BLOCK(0xD1B5, 14);
  INC_A8();
  ORA8(IMM, 0x80);
  STA8(DP, 0x27);
  LDA8(IMM, 0x15);
  JSL(0x03D1BB, 0x01802B, kRoutine01802B);
  // 03:D1BF
  BLOCK(0xD1BF, 6);
  RTS(0x03D1BF);
L_D1C0:  // 03:D1C0
  BLOCK(0xD1C0, 8);
  JSL(0x03D1C0, 0x02E13F, kRoutine02E13F);
  // 03:D1C4
  BLOCK(0xD1C4, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  JSL_AT(0x03D1D0, 0x04D1EF);
  // 03:D1D4
  BLOCK(0xD1D4, 6);
  LDA8(ABS, 0x1F39);
  BEQ(L_D1E1);
  // 03:D1D9
  BLOCK(0xD1D9, 10);
  LDA8(IMM, 0x1A);
  JSL(0x03D1DB, 0x0084BC, kRoutine0084BC);
L_D1E1:  // 03:D1E1
  BLOCK(0xD1E1, 6);
  RTS(0x03D1E1);
}

// ---- Type $54 combat frame, hit response, state-4 entry -------------------------------------

static const RecompRoutine *const kTableD2A3[] = {&kRoutine03D2B1, &kRoutine03D3B0, &kRoutine03D439, &kRoutine03D49A,
                                                  &kRoutine03D4FF, &kRoutine03D553, &kRoutine03D55C};

// Frame tail: the state mirror, the on-screen test, the animation step and the graphics.
static uint32_t tail_03_D25C(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D25C
  BLOCK(0xD25C, 34);
  LDA8(DP, 0x01);
  STA8(ABS, 0x1F54);
  LDA8(DP, 0x02);
  STA8(ABS, 0x1F55);
  LDA8(DP, 0x03);
  STA8(ABS, 0x1F56);
  JSL(0x03D26B, 0x02D636, kRoutine02D636);
  // 03:D26F
  BLOCK(0xD26F, 8);
  JSL_AT(0x03D26F, 0x04B94A);
  // 03:D273
  BLOCK(0xD273, 4);
  JML_AT(0x03D273, 0x04BCA2);
}

// State-4 entry: state 4 with its phase 0 and the reaction animation ($0C or $0D by bit 7
// of +$3C), then the frame tail.
static uint32_t tail_03_D244(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D244
  BLOCK(0xD244, 28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  STZ8(DP, 0x3A);
  LDA8(IMM, 0x0C);
  BIT8(DP, 0x3C);
  BMI(L_D255);
  // 03:D254
  BLOCK(0xD254, 2);
  INC_A8();
L_D255:  // 03:D255
  BLOCK(0xD255, 8);
  JSL_AT(0x03D255, 0x04B967);
  return tail_03_D25C(cpu, rf_);
}

// Combat frame: the sub-state's routine, then the shot check with defeat, hit response or
// the contact check against the player.
uint32_t body_03_D1E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D1E2
  BLOCK(0xD1E2, 8);
  JSL_AT(0x03D1E2, 0x04D8D5);
  // 03:D1E6
  BLOCK(0xD1E6, 8);
  JSL(0x03D1E6, 0x02DF64, kRoutine02DF64);
  // 03:D1EA
  BLOCK(0xD1EA, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x03D1EC, 0xD2A3, kTableD2A3);
  // 03:D1EF
  BLOCK(0xD1EF, 8);
  JSL_AT(0x03D1EF, 0x04CB74);
  // 03:D1F3
  BLOCK(0xD1F3, 4);
  BMI(L_D244);
  BNE(L_D211);
  // 03:D1F7
  BLOCK(0xD1F7, 5);
  LDA8(DP, 0x27);
  BEQ(L_D244);
  // 03:D1FB
  BLOCK(0xD1FB, 5);
  LDA8(DP, 0x3D);
  BMI(L_D25C);
  // 03:D1FF
  BLOCK(0xD1FF, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x74);
  BEQ(L_D25C);
  // 03:D206
  BLOCK(0xD206, 6);
  LDA8(ABS, 0x0A43);
  BNE(L_D25C);
  // 03:D20B
  BLOCK(0xD20B, 8);
  JSL_AT(0x03D20B, 0x04CB31);
  // 03:D20F
  BLOCK(0xD20F, 3);
  BRA(L_D25C);
L_D211:  // 03:D211
  BLOCK(0xD211, 5);
  LDA8(DP, 0x37);
  BNE(L_D25C);
  // 03:D215
  BLOCK(0xD215, 6);
  JSR(0x03D215, 0xD277, kRoutine03D277);
  // 03:D218
  BLOCK(0xD218, 2);
  BCC(L_D22B);
  // 03:D21A
  BLOCK(0xD21A, 7);
  LDA8(IMM, 0x0C);
  BIT8(DP, 0x3C);
  BMI(L_D221);
  // 03:D220
  BLOCK(0xD220, 2);
  INC_A8();
L_D221:  // 03:D221
  BLOCK(0xD221, 8);
  JSL_AT(0x03D221, 0x04B967);
  // 03:D225
  BLOCK(0xD225, 5);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
L_D22B:  // 03:D22B
  BLOCK(0xD22B, 10);
  LDA8(IMM, 0x21);
  JSL(0x03D22D, 0x018000, kRoutine018000);
  // 03:D231
  BLOCK(0xD231, 19);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x37);
  LDA8(IMM, 0x01);
  STA8(DP, 0x28);
  LDA8(DP, 0x11);
  AND8(IMM, 0xF1);
  STA8(DP, 0x11);
  BRA(L_D25C);
L_D244:
  return tail_03_D244(cpu, rf_);
L_D25C:
  return tail_03_D25C(cpu, rf_);
}

// Heavy-hit choice: shot kind $12 gives sub-state $0C, $09/$0F/$1B give $0A, and the
// player in state $16 is released; carry set when the sub-state changed.
uint32_t body_03_D277_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D277
  BLOCK(0xD277, 7);
  LDA8(ABS, 0x1F2F);
  CMP8(IMM, 0x12);
  BNE(L_D284);
  // 03:D27E
  BLOCK(0xD27E, 8);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x02);
  BRA(L_D295);
L_D284:  // 03:D284
  BLOCK(0xD284, 12);
  CMP8(IMM, 0x09);
  BEQ(L_D291);
  CMP8(IMM, 0x0F);
  BEQ(L_D291);
  CMP8(IMM, 0x1B);
  BEQ(L_D291);
  // 03:D28E
  BLOCK(0xD28E, 8);
  CLC();
  RTS(0x03D28F);
L_D291:  // 03:D291
  BLOCK(0xD291, 5);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x02);
L_D295:  // 03:D295
  BLOCK(0xD295, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x16);
  BNE(L_D2A0);
  // 03:D29C
  BLOCK(0xD29C, 8);
  JSL_AT(0x03D29C, 0x04D0C0);
L_D2A0:  // 03:D2A0
  BLOCK(0xD2A0, 8);
  SEC();
  RTS(0x03D2A1);
}

// ---- Type $54 combat sub-state 0: dash, grab and hold ---------------------------------------

static const RecompRoutine *const kTableD2B6[] = {&kRoutine03D2BC, &kRoutine03D2F9, &kRoutine03D352};

// Sub-state 0: the step routine by +$03.
uint32_t body_03_D2B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D2B1
  BLOCK(0xD2B1, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03D2B3, 0xD2B6, kTableD2B6);
}

// Step 0: faces the player, turns back near the end it faces, sets the dash speed of 3
// pixels a frame and starts the wind-up (animation 1).
uint32_t body_03_D2BC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D2BC
  BLOCK(0xD2BC, 8);
  JSL(0x03D2BC, 0x02E13F, kRoutine02E13F);
  // 03:D2C0
  BLOCK(0xD2C0, 5);
  BIT8(DP, 0x11);
  BVC(L_D2CC);
  // 03:D2C4
  BLOCK(0xD2C4, 7);
  LDA8(DP, 0x05);
  CMP8(IMM, 0xC0);
  BCC(L_D2D8);
  // 03:D2CA
  BLOCK(0xD2CA, 3);
  BRA(L_D2D2);
L_D2CC:  // 03:D2CC
  BLOCK(0xD2CC, 7);
  LDA8(DP, 0x05);
  CMP8(IMM, 0x40);
  BCS(L_D2D8);
L_D2D2:  // 03:D2D2
  BLOCK(0xD2D2, 8);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
L_D2D8:  // 03:D2D8
  BLOCK(0xD2D8, 8);
  STZ8(DP, 0x1A);
  BIT8(DP, 0x11);
  BVC(L_D2E2);
  // 03:D2DE
  BLOCK(0xD2DE, 5);
  LDA8(IMM, 0x03);
  BRA(L_D2E4);
L_D2E2:  // 03:D2E2
  BLOCK(0xD2E2, 2);
  LDA8(IMM, 0xFD);
L_D2E4:  // 03:D2E4
  BLOCK(0xD2E4, 24);
  STA8(DP, 0x1B);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  JSL_AT(0x03D2F0, 0x04B967);
  // 03:D2F4
  BLOCK(0xD2F4, 6);
  RTS(0x03D2F4);
}

// Step 2: once the wind-up has played, dashes for up to 29 frames with puffs; grabs the
// player on overlap (while the player has hit points), stops at the timer's end or on a
// terrain contact in bit 0 or 1.
uint32_t body_03_D2F9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D2F9
  BLOCK(0xD2F9, 5);
  LDA8(DP, 0x0F);
  BPL(L_D351);
  // 03:D2FD
  BLOCK(0xD2FD, 7);
  DEC8(DP, 0x39);
  BEQ(L_D340);
  // 03:D301
  BLOCK(0xD301, 8);
  JSL(0x03D301, 0x02D7F3, kRoutine02D7F3);
  // 03:D305
  BLOCK(0xD305, 6);
  JSR(0x03D305, 0xD5C8, kRoutine03D5C8);
  // 03:D308
  BLOCK(0xD308, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x03D30D, 0x04CC5C);
  // 03:D311
  BLOCK(0xD311, 5);
  SEP(0x10);
  BCC(L_D334);
  // 03:D315
  BLOCK(0xD315, 6);
  LDA8(ABS, 0x09FF);
  BEQ(L_D334);
  // 03:D31A
  BLOCK(0xD31A, 8);
  JSL_AT(0x03D31A, 0x04D034);
  // 03:D31E
  BLOCK(0xD31E, 31);
  LDA8(IMM, 0x01);
  STA8(DP, 0x26);
  LDA8(IMM, 0xBF);
  STA8(DP, 0x39);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x3A);
  STZ8(DP, 0x36);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x05);
  JSL_AT(0x03D32F, 0x04B967);
  // 03:D333
  BLOCK(0xD333, 6);
  RTS(0x03D333);
L_D334:  // 03:D334
  BLOCK(0xD334, 8);
  JSL_AT(0x03D334, 0x04C0F7);
  // 03:D338
  BLOCK(0xD338, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BEQ(L_D351);
L_D340:  // 03:D340
  BLOCK(0xD340, 21);
  LDA8(IMM, 0x28);
  STA8(DP, 0x39);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D34D, 0x04B967);
L_D351:  // 03:D351
  BLOCK(0xD351, 6);
  RTS(0x03D351);
}

// Step 4: carries the player at the offsets of the frame's bits 0-1, hurts it every 32
// frames, request $71 at 16; releases at the timer's end or on an escape.
uint32_t body_03_D352_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D352
  BLOCK(0xD352, 17);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x03);
  ASL_A8();
  TAY8();
  BIT8(DP, 0x11);
  REP(0x20);
  BVC(L_D363);
  // 03:D35E
  BLOCK(0xD35E, 8);
  LDA16(ABSY, 0xEC6F);
  BRA(L_D366);
L_D363:  // 03:D363
  BLOCK(0xD363, 5);
  LDA16(ABSY, 0xEC77);
L_D366:  // 03:D366
  BLOCK(0xD366, 39);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABS, 0x09DD);
  LDA16(ABSY, 0xEC7F);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABS, 0x09E0);
  SEP(0x20);
  DEC8(DP, 0x39);
  BEQ(L_D39C);
  // 03:D37C
  BLOCK(0xD37C, 6);
  JSR(0x03D37C, 0xD695, kRoutine03D695);
  // 03:D37F
  BLOCK(0xD37F, 2);
  BCS(L_D39C);
  // 03:D381
  BLOCK(0xD381, 7);
  LDA8(DP, 0x39);
  CMP8(IMM, 0x10);
  BNE(L_D38D);
  // 03:D387
  BLOCK(0xD387, 10);
  LDA8(IMM, 0x71);
  JSL(0x03D389, 0x01802B, kRoutine01802B);
L_D38D:  // 03:D38D
  BLOCK(0xD38D, 7);
  LDA8(DP, 0x39);
  AND8(IMM, 0x1F);
  BNE(L_D397);
  // 03:D393
  BLOCK(0xD393, 8);
  JSL_AT(0x03D393, 0x04CD6A);
L_D397:  // 03:D397
  BLOCK(0xD397, 6);
  RTS(0x03D397);
L_D39C:  // 03:D39C
  BLOCK(0xD39C, 8);
  JSL_AT(0x03D39C, 0x04D0C0);
  // 03:D3A0
  BLOCK(0xD3A0, 21);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x39);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D3AA, 0x04B967);
  // 03:D3AE
  BLOCK(0xD3AE, 6);
  RTS(0x03D3AE);
}

// ---- Type $54 combat sub-state 2: horizontal run --------------------------------------------

static const RecompRoutine *const kTableD3B5[] = {&kRoutine03D3BB, &kRoutine03D3DD, &kRoutine03D426};

// Sub-state 2: the step routine by +$03.
uint32_t body_03_D3B0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D3B0
  BLOCK(0xD3B0, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03D3B2, 0xD3B5, kTableD3B5);
}

// Step 0: counts +$39 down, then sets the run speed of 5 pixels a frame (left when bit 6
// of +$11 is set) and starts animation 2.
uint32_t body_03_D3BB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D3BB
  BLOCK(0xD3BB, 5);
  LDA8(DP, 0x39);
  BEQ(L_D3C2);
  // 03:D3BF
  BLOCK(0xD3BF, 11);
  DEC8(DP, 0x39);
  RTS(0x03D3C1);
L_D3C2:  // 03:D3C2
  BLOCK(0xD3C2, 8);
  STZ8(DP, 0x1A);
  BIT8(DP, 0x11);
  BVC(L_D3CC);
  // 03:D3C8
  BLOCK(0xD3C8, 5);
  LDA8(IMM, 0xFB);
  BRA(L_D3CE);
L_D3CC:  // 03:D3CC
  BLOCK(0xD3CC, 2);
  LDA8(IMM, 0x05);
L_D3CE:  // 03:D3CE
  BLOCK(0xD3CE, 16);
  STA8(DP, 0x1B);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x02);
  JSL_AT(0x03D3D6, 0x04B967);
  // 03:D3DA
  BLOCK(0xD3DA, 6);
  RTS(0x03D3DA);
}

// Step 2: runs once animation 2 has played, with puffs; touching the player spawns a child
// at the player and holds 120 frames (animation 5), a wall turns to the player and holds
// 60 frames (animation 0).
uint32_t body_03_D3DD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D3DD
  BLOCK(0xD3DD, 5);
  LDA8(DP, 0x0F);
  BPL(L_D425);
  // 03:D3E1
  BLOCK(0xD3E1, 8);
  JSL(0x03D3E1, 0x02D7F3, kRoutine02D7F3);
  // 03:D3E5
  BLOCK(0xD3E5, 6);
  JSR(0x03D3E5, 0xD5CF, kRoutine03D5CF);
  // 03:D3E8
  BLOCK(0xD3E8, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x03D3ED, 0x04CC5C);
  // 03:D3F1
  BLOCK(0xD3F1, 5);
  SEP(0x10);
  BCC(L_D407);
  // 03:D3F5
  BLOCK(0xD3F5, 6);
  JSR(0x03D3F5, 0xD642, kRoutine03D642);
  // 03:D3F8
  BLOCK(0xD3F8, 18);
  LDA8(IMM, 0x78);
  STA8(DP, 0x39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x05);
  JSL_AT(0x03D402, 0x04B967);
  // 03:D406
  BLOCK(0xD406, 6);
  RTS(0x03D406);
L_D407:  // 03:D407
  BLOCK(0xD407, 8);
  JSL_AT(0x03D407, 0x04C0F7);
  // 03:D40B
  BLOCK(0xD40B, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x03);
  BEQ(L_D425);
  // 03:D411
  BLOCK(0xD411, 8);
  JSL(0x03D411, 0x02E13F, kRoutine02E13F);
  // 03:D415
  BLOCK(0xD415, 18);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D41F, 0x04B967);
L_D425:  // 03:D425
  BLOCK(0xD425, 6);
  RTS(0x03D425);
}

// Step 4: at the timer's end, sub-state 8 after a wait of 20 with animation 0.
uint32_t body_03_D426_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D426
  BLOCK(0xD426, 7);
  DEC8(DP, 0x39);
  BNE(L_D438);
  // 03:D42A
  BLOCK(0xD42A, 18);
  LDA8(IMM, 0x14);
  STA8(DP, 0x39);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D434, 0x04B967);
L_D438:  // 03:D438
  BLOCK(0xD438, 6);
  RTS(0x03D438);
}

// ---- Type $54 combat sub-state 4: aimed throw -----------------------------------------------

static const RecompRoutine *const kTableD43E[] = {&kRoutine03D444, &kRoutine03D45E, &kRoutine03D47C};

// Sub-state 4: the step routine by +$03.
uint32_t body_03_D439_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D439
  BLOCK(0xD439, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03D43B, 0xD43E, kTableD43E);
}

// Step 0: faces the player, notes in +$35 whether the player stands high (2) or not (0),
// starts the throw animation 2.
uint32_t body_03_D444_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D444
  BLOCK(0xD444, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  JSL(0x03D448, 0x02E13F, kRoutine02E13F);
  // 03:D44C
  BLOCK(0xD44C, 9);
  STZ8(DP, 0x35);
  LDA8(ABS, 0x09E0);
  BMI(L_D457);
  // 03:D453
  BLOCK(0xD453, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x35);
L_D457:  // 03:D457
  BLOCK(0xD457, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x03D459, 0x04B967);
  // 03:D45D
  BLOCK(0xD45D, 6);
  RTS(0x03D45D);
}

// Step 2: on the marked frame, throws the child, clears bit 7 of +$3C, request $70,
// animation 6 and the wait.
uint32_t body_03_D45E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D45E
  BLOCK(0xD45E, 5);
  BIT8(DP, 0x0F);
  BVC(L_D47B);
  // 03:D462
  BLOCK(0xD462, 6);
  JSR(0x03D462, 0xD5F4, kRoutine03D5F4);
  // 03:D465
  BLOCK(0xD465, 17);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x3C);
  LDA8(IMM, 0x70);
  JSL(0x03D46B, 0x01802B, kRoutine01802B);
  // 03:D46F
  BLOCK(0xD46F, 15);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x06);
  JSL_AT(0x03D475, 0x04B967);
L_D47B:  // 03:D47B
  BLOCK(0xD47B, 6);
  RTS(0x03D47B);
}

// Step 4: marks the wait in bit 0 of +$3D; once the child's run has set bit 7 of +$3C,
// sub-state 8 after a wait of 30 with animation 0.
uint32_t body_03_D47C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D47C
  BLOCK(0xD47C, 12);
  LDA8(IMM, 0x01);
  TSB8(DP, 0x3D);
  LDA8(DP, 0x3C);
  BPL(L_D499);
  // 03:D486
  BLOCK(0xD486, 23);
  STZ8(DP, 0x3D);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D492, 0x04B967);
L_D499:  // 03:D499
  BLOCK(0xD499, 6);
  RTS(0x03D499);
}

// ---- Type $54 combat sub-state 6: two release passes ----------------------------------------

static const RecompRoutine *const kTableD49F[] = {&kRoutine03D4A7, &kRoutine03D4BA, &kRoutine03D4CE, &kRoutine03D4E1};

// Sub-state 6: the step routine by +$03.
uint32_t body_03_D49A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D49A
  BLOCK(0xD49A, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x03D49C, 0xD49F, kTableD49F);
}

// Step 0: faces the player, two passes, animation $0B.
uint32_t body_03_D4A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D4A7
  BLOCK(0xD4A7, 8);
  JSL(0x03D4A7, 0x02E13F, kRoutine02E13F);
  // 03:D4AB
  BLOCK(0xD4AB, 18);
  LDA8(IMM, 0x02);
  STA8(DP, 0x3A);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0B);
  JSL_AT(0x03D4B3, 0x04B967);
  // 03:D4B7
  BLOCK(0xD4B7, 6);
  RTS(0x03D4B7);
}

// Step 2: on the marked frame, one child and request $72.
uint32_t body_03_D4BA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D4BA
  BLOCK(0xD4BA, 5);
  BIT8(DP, 0x0F);
  BVC(L_D4CD);
  // 03:D4BE
  BLOCK(0xD4BE, 6);
  JSR(0x03D4BE, 0xD61A, kRoutine03D61A);
  // 03:D4C1
  BLOCK(0xD4C1, 10);
  LDA8(IMM, 0x72);
  JSL(0x03D4C3, 0x01802B, kRoutine01802B);
  // 03:D4C7
  BLOCK(0xD4C7, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_D4CD:  // 03:D4CD
  BLOCK(0xD4CD, 6);
  RTS(0x03D4CD);
}

// Step 4: at the animation's end, the 30-frame pause with animation 0.
uint32_t body_03_D4CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D4CE
  BLOCK(0xD4CE, 5);
  LDA8(DP, 0x0F);
  BPL(L_D4E0);
  // 03:D4D2
  BLOCK(0xD4D2, 18);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x39);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D4DA, 0x04B967);
L_D4E0:  // 03:D4E0
  BLOCK(0xD4E0, 6);
  RTS(0x03D4E0);
}

// Step 6: after the pause, the second pass or sub-state 8.
uint32_t body_03_D4E1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D4E1
  BLOCK(0xD4E1, 7);
  DEC8(DP, 0x39);
  BNE(L_D4FE);
  // 03:D4E5
  BLOCK(0xD4E5, 7);
  DEC8(DP, 0x3A);
  BNE(L_D4F0);
  // 03:D4E9
  BLOCK(0xD4E9, 14);
  STZ8(DP, 0x39);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  RTS(0x03D4EF);
L_D4F0:  // 03:D4F0
  BLOCK(0xD4F0, 8);
  JSL(0x03D4F0, 0x02E13F, kRoutine02E13F);
  // 03:D4F4
  BLOCK(0xD4F4, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x0B);
  JSL_AT(0x03D4FA, 0x04B967);
L_D4FE:  // 03:D4FE
  BLOCK(0xD4FE, 6);
  RTS(0x03D4FE);
}

// ---- Type $54 combat sub-state 8: the chooser -----------------------------------------------

// In state 2 only: counts the wait down, then picks the throw and the release passes in
// turn while the player stands high, else the dash, or the run by a random bit when the
// hit points are below 16.
uint32_t body_03_D4FF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D4FF
  BLOCK(0xD4FF, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x02);
  BNE(L_D552);
  // 03:D505
  BLOCK(0xD505, 5);
  LDA8(DP, 0x39);
  BEQ(L_D50C);
  // 03:D509
  BLOCK(0xD509, 11);
  DEC8(DP, 0x39);
  RTS(0x03D50B);
L_D50C:  // 03:D50C
  BLOCK(0xD50C, 7);
  LDA8(ABS, 0x09E0);
  CMP8(IMM, 0x90);
  BCS(L_D525);
  // 03:D513
  BLOCK(0xD513, 12);
  LDA8(DP, 0x3B);
  EOR8(IMM, 0x02);
  STA8(DP, 0x3B);
  AND8(IMM, 0x02);
  BEQ(L_D51F);
  // 03:D51B
  BLOCK(0xD51B, 5);
  LDA8(IMM, 0x04);
  BRA(L_D521);
L_D51F:  // 03:D51F
  BLOCK(0xD51F, 2);
  LDA8(IMM, 0x06);
L_D521:  // 03:D521
  BLOCK(0xD521, 12);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x03D524);
L_D525:  // 03:D525
  BLOCK(0xD525, 9);
  LDA8(DP, 0x27);
  SEC();
  SBC8(IMM, 0x10);
  BMI(L_D531);
L_D52C:  // 03:D52C
  BLOCK(0xD52C, 12);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  RTS(0x03D530);
L_D531:  // 03:D531
  BLOCK(0xD531, 8);
  JSL_AT(0x03D531, 0x04BE35);
  // 03:D535
  BLOCK(0xD535, 4);
  LSR_A8();
  BCC(L_D52C);
  // 03:D538
  BLOCK(0xD538, 16);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x39);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  JSL(0x03D542, 0x02E13F, kRoutine02E13F);
  // 03:D546
  BLOCK(0xD546, 8);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
L_D552:  // 03:D552
  BLOCK(0xD552, 6);
  RTS(0x03D552);
}

// ---- Type $54 reaction sub-states $0A and $0C -----------------------------------------------

// Child check: with bit 7 and bit 6 of +$3C set, bit 6 is cleared and animation $0C restarts.
static uint32_t tail_03_D583(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D583
  BLOCK(0xD583, 9);
  LDA8(DP, 0x3C);
  BPL(L_D595);
  // 03:D587
  BLOCK(0xD587, 4);
  AND8(IMM, 0x40);
  BEQ(L_D595);
  // 03:D58B
  BLOCK(0xD58B, 15);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x3C);
  LDA8(IMM, 0x0C);
  JSL_AT(0x03D591, 0x04B967);
L_D595:  // 03:D595
  BLOCK(0xD595, 6);
  RTS(0x03D595);
}

// End test: once bit 7 of +$3C is set, the chooser after a wait of 10, with a 90-frame
// hit flash and animation 0.
static uint32_t tail_03_D566(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D566
  BLOCK(0xD566, 5);
  LDA8(DP, 0x3C);
  BPL(L_D583);
  // 03:D56A
  BLOCK(0xD56A, 36);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x39);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x37);
  STZ8(DP, 0x3E);
  STZ8(DP, 0x3D);
  LDA8(IMM, 0x08);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D57E, 0x04B967);
  // 03:D582
  BLOCK(0xD582, 6);
  RTS(0x03D582);
L_D583:
  return tail_03_D583(cpu, rf_);
}

// Sub-state $0A: counts +$39 down (no end test on those frames), then the end test.
uint32_t body_03_D553_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D553
  BLOCK(0xD553, 5);
  LDA8(DP, 0x39);
  BEQ(L_D566);
  // 03:D557
  BLOCK(0xD557, 8);
  DEC8(DP, 0x39);
  return tail_03_D583(cpu, rf_);
L_D566:
  return tail_03_D566(cpu, rf_);
}

// Sub-state $0C: counts +$39 down; the frame that reaches 0 clears +$30 and tests the end.
uint32_t body_03_D55C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D55C
  BLOCK(0xD55C, 5);
  LDA8(DP, 0x39);
  BEQ(L_D566);
  // 03:D560
  BLOCK(0xD560, 7);
  DEC8(DP, 0x39);
  BNE(L_D583);
  // 03:D564
  BLOCK(0xD564, 3);
  STZ8(DP, 0x30);
L_D566:
  return tail_03_D566(cpu, rf_);
L_D583:
  return tail_03_D583(cpu, rf_);
}

// ---- Type $54 state 4: defeat ---------------------------------------------------------------

static const RecompRoutine *const kTableD59B[] = {&kRoutine03D5A1, &kRoutine03D5A7, &kRoutine03D5AB};

// State 4: the defeat phase by +$3A.
uint32_t body_03_D596_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D596
  BLOCK(0xD596, 9);
  LDX8(DP, 0x3A);
  JMP_TABLE(0x03D598, 0xD59B, kTableD59B);
}

// Phase 0: sub-type 0, then the start of the shared timed sequence.
uint32_t body_03_D5A1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5A1
  BLOCK(0xD5A1, 7);
  STZ8(DP, 0x0B);
  JML(0x03D5A3, 0x02E0BA, kRoutine02E0BA);
}

// Phase 2: the sequence's countdown and closing sequence.
uint32_t body_03_D5A7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5A7
  BLOCK(0xD5A7, 4);
  JML(0x03D5A7, 0x02E0E6, kRoutine02E0E6);
}

// Phase 4, defeat record: on an ordinary stage $1FC2 = $FF and $1F36 counts; on stage $0C
// the stage record and bit 7 of $1FDA. Then the record is deleted.
uint32_t body_03_D5AB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5AB
  BLOCK(0xD5AB, 8);
  JSL_AT(0x03D5AB, 0x04D8CF);
  // 03:D5AF
  BLOCK(0xD5AF, 2);
  BEQ(L_D5BD);
  // 03:D5B1
  BLOCK(0xD5B1, 15);
  LDA8(IMM, 0xFF);
  STA8(ABS, 0x1FC2);
  INC8(ABS, 0x1F36);
  BRA(L_D5C4);
L_D5BD:  // 03:D5BD
  BLOCK(0xD5BD, 8);
  JSL_AT(0x03D5BD, 0x04D8E1);
  // 03:D5C1
  BLOCK(0xD5C1, 8);
  LDA8(IMM, 0x80);
  TSB8(ABS, 0x1FDA);
L_D5C4:  // 03:D5C4
  BLOCK(0xD5C4, 4);
  JML(0x03D5C4, 0x02D928, kRoutine02D928);
}

// ---- Type $54 puffs and child records -------------------------------------------------------

// The puff's scratch words from the X offset in A: Y offset 24, no X speed, Y speed $00C0;
// created every fourth frame.
static uint32_t tail_03_D5D4(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D5D4
  BLOCK(0xD5D4, 27);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0x0018);
  STA16(ABS, 0x0002);
  STZ16(ABS, 0x0004);
  LDA16(IMM, 0x00C0);
  STA16(ABS, 0x0006);
  SEP(0x20);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_D5F1);
  // 03:D5ED
  BLOCK(0xD5ED, 8);
  JSL(0x03D5ED, 0x02DF8A, kRoutine02DF8A);
L_D5F1:  // 03:D5F1
  BLOCK(0xD5F1, 6);
  RTS(0x03D5F1);
}

// Puff of the dash: 24 pixels behind the object.
uint32_t body_03_D5C8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5C8
  BLOCK(0xD5C8, 9);
  REP(0x20);
  LDA16(IMM, 0x0018);
  return tail_03_D5D4(cpu, rf_);
}

// Puff of the run: offset $FFF0.
uint32_t body_03_D5CF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5CF
  BLOCK(0xD5CF, 6);
  REP(0x20);
  LDA16(IMM, 0xFFF0);
  return tail_03_D5D4(cpu, rf_);
}

// Closing code of the spawners: 8-bit registers, return.
static uint32_t tail_03_D617(CpuState *cpu, const RecompFrame &rf_) {
  // 03:D617
  BLOCK(0xD617, 9);
  SEP(0x30);
  RTS(0x03D619);
}

// Spawner of the thrown child (variant 0): the parent's set, attributes and graphics word.
uint32_t body_03_D5F4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D5F4
  BLOCK(0xD5F4, 11);
  REP(0x10);
  JSL(0x03D5F6, 0x02D8DE, kRoutine02D8DE);
  // 03:D5FA
  BLOCK(0xD5FA, 2);
  BNE(L_D617);
  // 03:D5FC
  BLOCK(0xD5FC, 6);
  JSR(0x03D5FC, 0xD664, kRoutine03D664);
  // 03:D5FF
  BLOCK(0xD5FF, 37);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  ORA8(DP, 0x38);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x31);
  STA16(ABSX, 0x0031);
  SEP(0x20);
  STZ8(ABSX, 0x0037);
L_D617:
  return tail_03_D617(cpu, rf_);
}

// Spawner of variant 2 at the parent: the parent's +$3C counts the child.
uint32_t body_03_D61A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D61A
  BLOCK(0xD61A, 11);
  REP(0x10);
  JSL(0x03D61C, 0x02D8DE, kRoutine02D8DE);
  // 03:D620
  BLOCK(0xD620, 2);
  BNE(L_D617);
  // 03:D622
  BLOCK(0xD622, 6);
  JSR(0x03D622, 0xD664, kRoutine03D664);
  // 03:D625
  BLOCK(0xD625, 14);
  INC8(DP, 0x3C);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0037);
L_D617:
  return tail_03_D617(cpu, rf_);
}

// Spawner of variant 6 at the player's position.
uint32_t body_03_D642_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D642
  BLOCK(0xD642, 11);
  REP(0x10);
  JSL(0x03D644, 0x02D8DE, kRoutine02D8DE);
  // 03:D648
  BLOCK(0xD648, 2);
  BNE(L_D617);
  // 03:D64A
  BLOCK(0xD64A, 6);
  JSR(0x03D64A, 0xD664, kRoutine03D664);
  // 03:D64D
  BLOCK(0xD64D, 36);
  LDA8(IMM, 0x06);
  STA8(ABSX, 0x0037);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x09E0);
  STA16(ABSX, 0x0008);
  SEP(0x20);
L_D617:
  return tail_03_D617(cpu, rf_);
}

// Child initialiser (X = the child record): in use, type $24, state 0, the parent's +$18,
// set, attributes OR saved attributes, position and the parent link.
uint32_t body_03_D664_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D664
  BLOCK(0xD664, 93);
  REP(0x10);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x24);
  STA8(ABSX, 0x000A);
  STZ8(ABSX, 0x0001);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  ORA8(DP, 0x38);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  TDC();
  STA16(ABSX, 0x0038);
  SEP(0x20);
  RTS(0x03D694);
}

// Escape check: counts the frames with a button down; at the end of each 30-frame window
// 8 or more frames free the player (carry set), otherwise the window starts again.
uint32_t body_03_D695_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D695
  BLOCK(0xD695, 10);
  LDA8(ABS, 0x00AC);
  ORA8(ABS, 0x00AD);
  BEQ(L_D69F);
  // 03:D69D
  BLOCK(0xD69D, 5);
  INC8(DP, 0x36);
L_D69F:  // 03:D69F
  BLOCK(0xD69F, 7);
  DEC8(DP, 0x3A);
  BNE(L_D6B0);
  // 03:D6A3
  BLOCK(0xD6A3, 9);
  LDA8(DP, 0x36);
  SEC();
  SBC8(IMM, 0x08);
  BPL(L_D6B2);
  // 03:D6AA
  BLOCK(0xD6AA, 9);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x3A);
  STZ8(DP, 0x36);
L_D6B0:  // 03:D6B0
  BLOCK(0xD6B0, 8);
  CLC();
  RTS(0x03D6B1);
L_D6B2:  // 03:D6B2
  BLOCK(0xD6B2, 8);
  SEC();
  RTS(0x03D6B3);
}

// ---- Type $2F: root, set-up, per-frame dispatch ----------------------------------------------

static const RecompRoutine *const kTableD6B8[] = {&kRoutine03D6C4, &kRoutine03D711, &kRoutine03DBAF,
                                                  &kRoutine03DBAF, &kRoutine03DBAF, &kRoutine03DBAF};

// Root: the state routine by +$01.
uint32_t body_03_D6B3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D6B3
  BLOCK(0xD6B3, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03D6B5, 0xD6B8, kTableD6B8);
}

// State 0: the parameter row, the position from the table of $1FAE, collision set $C463,
// the selected entry of the slot-0CC8 record, and the five children.
uint32_t body_03_D6C4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D6C4
  BLOCK(0xD6C4, 8);
  JSL(0x03D6C4, 0x02E15C, kRoutine02E15C);
  // 03:D6C8
  BLOCK(0xD6C8, 46);
  STZ8(DP, 0x02);
  LDA8(ABS, 0x0000);
  STA8(DP, 0x3B);
  LDA8(ABS, 0x0001);
  STA8(DP, 0x3C);
  INC8(DP, 0x30);
  STZ8(DP, 0x12);
  STZ8(DP, 0x2C);
  STZ8(DP, 0x34);
  STZ8(DP, 0x3A);
  LDA8(ABS, 0x0CC8);
  BEQ(L_D6E8);
  // 03:D6E3
  BLOCK(0xD6E3, 7);
  LDA8(ABS, 0x0D13);
  STA8(DP, 0x34);
L_D6E8:  // 03:D6E8
  BLOCK(0xD6E8, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x03D6EA, 0x04B967);
  // 03:D6EE
  BLOCK(0xD6EE, 51);
  REP(0x20);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  DEC_A16();
  ASL_A16();
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xB0BC);
  STA16(DP, 0x05);
  LDA16(ABSX, 0xB0BE);
  STA16(DP, 0x08);
  LDA16(IMM, 0xC463);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x35);
  JSR(0x03D70C, 0xDAB2, kRoutine03DAB2);
  // 03:D70F
  BLOCK(0xD70F, 6);
  RTL(0x03D70F);
}

static const RecompRoutine *const kTableD73C[] = {&kRoutine03D75C, &kRoutine03D7CE, &kRoutine03D821, &kRoutine03D87F,
                                                  &kRoutine03D8B1, &kRoutine03D91E, &kRoutine03D937, &kRoutine03D955,
                                                  &kRoutine03D979, &kRoutine03D9B5, &kRoutine03D9EB, &kRoutine03DA02,
                                                  &kRoutine03DA0F, &kRoutine03DA6A, &kRoutine03DA30, &kRoutine03DA7B};

// State 2: reloads the parameter row, shifts the contact history in +$2C and adds this
// frame's player test (while on screen) and slot-0CC8 test; then the sub-state by +$02.
uint32_t body_03_D711_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D711
  BLOCK(0xD711, 15);
  REP(0x10);
  LDX16(DP, 0x3B);
  JSL(0x03D715, 0x02E17F, kRoutine02E17F);
  // 03:D719
  BLOCK(0xD719, 16);
  SEP(0x30);
  ASL8(DP, 0x2C);
  LDA8(DP, 0x0E);
  BEQ(L_D72D);
  // 03:D721
  BLOCK(0xD721, 15);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x2C);
  JSL_AT(0x03D725, 0x04BFAE);
  // 03:D729
  BLOCK(0xD729, 8);
  JSL_AT(0x03D729, 0x04CA30);
L_D72D:  // 03:D72D
  BLOCK(0xD72D, 20);
  ASL8(DP, 0x2C);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x2C);
  JSL_AT(0x03D733, 0x04BF72);
  // 03:D737
  BLOCK(0xD737, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03D739, 0xD73C, kTableD73C);
}

// The closing on-screen test of every sub-state, which returns to the stub.
static uint32_t tail_03_DAA4(CpuState *cpu, const RecompFrame &rf_) {
  // 03:DAA4
  BLOCK(0xDAA4, 4);
  JML(0x03DAA4, 0x02D611, kRoutine02D611);
}

// Sub-state $00: waits for a contact that may start the sequence (the slot-0CC8 record's
// with bit 6 of $0CD3, or the player's while no slot-0CC8 record is in use), then walks the
// player to the object, resets list records and the player's state, arms the timer.
uint32_t body_03_D75C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D75C
  BLOCK(0xD75C, 7);
  LDA8(ABS, 0x1FD7);
  AND8(IMM, 0x01);
  BEQ(L_D7CB);
  // 03:D763
  BLOCK(0xD763, 7);
  LDA8(ABS, 0x1FE1);
  AND8(IMM, 0x04);
  BNE(L_D7CB);
  // 03:D76A
  BLOCK(0xD76A, 7);
  LDA8(DP, 0x2C);
  LSR_A8();
  BCC(L_D778);
  // 03:D76F
  BLOCK(0xD76F, 10);
  LDA8(ABS, 0x0CD3);
  AND8(IMM, 0x40);
  BEQ(L_D7CB);
  // 03:D776
  BLOCK(0xD776, 3);
  BRA(L_D78B);
L_D778:  // 03:D778
  BLOCK(0xD778, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_D7CB);
  // 03:D77D
  BLOCK(0xD77D, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x02);
  BEQ(L_D7CB);
  // 03:D783
  BLOCK(0xD783, 6);
  LDA8(ABS, 0x0CC8);
  BNE(L_D7CB);
L_D78B:  // 03:D78B
  BLOCK(0xD78B, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03D78F, 0xDBC5, kRoutine03DBC5);
  // 03:D792
  BLOCK(0xD792, 19);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x1F3F);
  STZ8(ABS, 0x00C8);
  REP(0x20);
  LDA16(DP, 0x05);
  JSL_AT(0x03D79E, 0x04D24B);
  // 03:D7A2
  BLOCK(0xD7A2, 8);
  JSL_AT(0x03D7A2, 0x04D4C9);
  // 03:D7A6
  BLOCK(0xD7A6, 9);
  SEP(0x20);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x12);
  BEQ(L_D7BC);
  // 03:D7AF
  BLOCK(0xD7AF, 14);
  INC8(ABS, 0x0A54);
  JSL_AT(0x03D7B2, 0x048E81);
  // 03:D7B6
  BLOCK(0xD7B6, 8);
  JSL_AT(0x03D7B6, 0x04B6D0);
L_D7BC:  // 03:D7BC
  BLOCK(0xD7BC, 21);
  STZ8(ABS, 0x0300);
  STZ8(ABS, 0x0301);
  STZ8(ABS, 0x0302);
  STZ8(ABS, 0x0303);
  LDA8(IMM, 0x14);
  STA8(DP, 0x35);
L_D7CB:  // 03:D7CB
  BLOCK(0xD7CB, 3);
  return tail_03_DAA4(cpu, rf_);
}

// Sub-state $02: once the player stands still within one pixel of the object's X (and,
// with a slot-0CC8 record of bit 6, that record is settled), fixes the camera limit target
// at the camera Y, saving the old one in +$3D.
uint32_t body_03_D7CE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:D7CE
  BLOCK(0xD7CE, 13);
  REP(0x20);
  LDA16(DP, 0x05);
  SEC();
  SBC16(ABS, 0x09DD);
  BPL(L_D7DB);
  // 03:D7D7
  BLOCK(0xD7D7, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_D7DB:  // 03:D7DB
  BLOCK(0xD7DB, 5);
  CMP16(IMM, 0x0002);
  BCS(L_D81C);
  // 03:D7E0
  BLOCK(0xD7E0, 12);
  LDA16(ABS, 0x09DD);
  CMP16(ABS, 0x09FA);
  BNE(L_D81C);
  // 03:D7E8
  BLOCK(0xD7E8, 9);
  SEP(0x20);
  LDA8(ABS, 0x0CC8);
  BEQ(L_D80A);
  // 03:D7EF
  BLOCK(0xD7EF, 7);
  LDA8(ABS, 0x0CD3);
  AND8(IMM, 0x40);
  BEQ(L_D80A);
  // 03:D7F6
  BLOCK(0xD7F6, 7);
  LDA8(ABS, 0x0CF4);
  AND8(IMM, 0x04);
  BEQ(L_D81F);
  // 03:D7FD
  BLOCK(0xD7FD, 5);
  LDA8(DP, 0x35);
  BEQ(L_D805);
  // 03:D801
  BLOCK(0xD801, 8);
  DEC8(DP, 0x35);
  BRA(L_D81F);
L_D805:  // 03:D805
  BLOCK(0xD805, 6);
  LDA8(ABS, 0x1E88);
  BNE(L_D81F);
L_D80A:  // 03:D80A
  BLOCK(0xD80A, 38);
  REP(0x20);
  LDA16(ABS, 0x1E78);
  STA16(DP, 0x3D);
  LDA16(ABS, 0x1E60);
  STA16(ABS, 0x1E78);
  SEP(0x20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  BRA(L_D81F);
L_D81C:  // 03:D81C
  BLOCK(0xD81C, 3);
  SEP(0x20);
L_D81F:  // 03:D81F
  BLOCK(0xD81F, 3);
  return tail_03_DAA4(cpu, rf_);
}
