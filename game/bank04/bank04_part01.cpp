// Translated routines of $04:8800-$04:8FFF: the player's wall kick, wall slide, dash
// and air dash, the follow-through poses, the ascent move, the appearance switch and
// the darkened-screen sequence (states $10-$78 reached from the state dispatcher), and
// services other objects long-call: the window and colour shadow save and restore,
// the player's colour load by appearance and its weapon byte reset.
#include "game/bank04_part01.h"

#include "game/bank00_part00.h"
#include "game/bank00_part06.h"
#include "game/bank01_part00.h"
#include "game/bank02_part0b.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; indexed reads pay the page-crossing cycle.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

#include "game/bank04/bank04_player_tails.h"

// Step tables of the state handlers.
static const RecompRoutine *const kTable883C[] = {&kRoutine048844, &kRoutine04887E, &kRoutine0488C9, &kRoutine048948};
static const RecompRoutine *const kTable895D[] = {&kRoutine048961, &kRoutine048992};
static const RecompRoutine *const kTable8D72[] = {&kRoutine048D7A, &kRoutine048DB2, &kRoutine048DF9, &kRoutine048E4D};
// Steps of state $78; the last two lie in the next window.
static const uint16_t kTable8EA4[] = {0x8ECA, 0x8F0A, 0x8F13, 0x8F0A, 0x8F2B, 0x8F0A, 0x8F43, 0x8F0A, 0x8F60, 0x8F84,
                                      0x8F0A, 0x8F8F, 0x8FA3, 0x8FB0, 0x8FDB, 0x8FEB, 0x8F0A, 0x9000, 0x9026};

// ---- State $10: wall kick -----------------------------------------------------------------------

uint32_t body_04_8837_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8837
  BLOCK(0x8837, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x048839, 0x883C, kTable883C);
}

// Step 2 of the kick: four frames in place (fire and the shooting pose go on), then the
// launch away from the faced side with the kick speed, fast after a held dash.
static uint32_t tail_04_887E(CpuState *cpu, const RecompFrame &rf_) {
  // 04:887E
  BLOCK(0x887E, 7);
  DEC8(DP, 0x4E);
  BMI(L_8896);
  // 04:8882
  BLOCK(0x8882, 5);
  LDA8(DP, 0x59);
  BNE(L_888C);
  // 04:8886
  BLOCK(0x8886, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8891);
L_888C:  // 04:888C
  BLOCK(0x888C, 8);
  LDA8(IMM, 0x22);
  JSR_AT(0x04888E, 0xA407);
L_8891:  // 04:8891
  BLOCK(0x8891, 5);
  LDA8(IMM, 0x72);
  return tail_04_A617(cpu, rf_);
L_8896:  // 04:8896
  BLOCK(0x8896, 16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x08);
  STA8(DP, 0x4E);
  JSR(0x04889E, 0x8951, kRoutine048951);
  // 04:88A1
  BLOCK(0x88A1, 6);
  JSR_AT(0x0488A1, 0xAF67);
  // 04:88A4
  BLOCK(0x88A4, 11);
  REP(0x20);
  LDA16(IMM, 0x0178);
  LDX8(DP, 0x56);
  BEQ(L_88B8);
  // 04:88AD
  BLOCK(0x88AD, 5);
  LDX8(DP, 0x6C);
  BNE(L_88B8);
  // 04:88B1
  BLOCK(0x88B1, 8);
  LDX8(IMM, 0x10);
  STX8(DP, 0x55);
  LDA16(IMM, 0x0375);
L_88B8:  // 04:88B8
  BLOCK(0x88B8, 10);
  STA16(DP, 0x5C);
  BIT16(DP, 0x68);
  BVS(L_88C2);
  // 04:88BE
  BLOCK(0x88BE, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_88C2:  // 04:88C2
  BLOCK(0x88C2, 10);
  STA16(DP, 0x1A);
  SEP(0x20);
  JMP(0x0488C6, 0x8951, kRoutine048951);
}

// Step 0: face the kick side, sound, kick effect and kick animation; then step 2.
uint32_t body_04_8844_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8844
  BLOCK(0x8844, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xC2);
  LDA8(IMM, 0x04);
  STA8(DP, 0x4E);
  LDA8(IMM, 0x08);
  JSL(0x048852, 0x01802B, kRoutine01802B);
  // 04:8856
  BLOCK(0x8856, 13);
  LDA8(DP, 0x4F);
  STA8(DP, 0x69);
  LDA8(DP, 0x36);
  AND8(IMM, 0x80);
  BEQ(L_8864);
  // 04:8860
  BLOCK(0x8860, 5);
  LDA8(IMM, 0x10);
  STA8(DP, 0x56);
L_8864:  // 04:8864
  BLOCK(0x8864, 12);
  STZ8(DP, 0x79);
  STZ8(DP, 0x7A);
  JSR_AT(0x048868, 0xA63C);
  // 04:886B
  BLOCK(0x886B, 17);
  LDA8(DP, 0x11);
  AND8(IMM, 0x3F);
  ORA8(DP, 0x69);
  STA8(DP, 0x11);
  JSR_AT(0x048873, 0xB5FB);
  // 04:8876
  BLOCK(0x8876, 13);
  CLC();
  LDA8(IMM, 0x22);
  ADC8(DP, 0x6F);
  JSR_AT(0x04887B, 0xB8F4);
  return tail_04_887E(cpu, rf_);
}

uint32_t body_04_887E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_04_887E(cpu, rf_);
}

// Step 4: fire, ceiling, a new kick off an object contact or a side block (hazard codes
// hurt or are fatal), then eight moves with gravity; at the end a rise while the jump
// control is held, else the fall.
uint32_t body_04_88C9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:88C9
  BLOCK(0x88C9, 5);
  LDA8(DP, 0x59);
  BNE(L_88D3);
  // 04:88CD
  BLOCK(0x88CD, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_88D8);
L_88D3:  // 04:88D3
  BLOCK(0x88D3, 8);
  LDA8(IMM, 0x22);
  JSR_AT(0x0488D5, 0xA32F);
L_88D8:  // 04:88D8
  BLOCK(0x88D8, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x08);
  BEQ(L_88E1);
  // 04:88DE
  BLOCK(0x88DE, 3);
  JMP_AT(0x0488DE, 0xA75B);
L_88E1:  // 04:88E1
  BLOCK(0x88E1, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_8922);
  // 04:88E7
  BLOCK(0x88E7, 5);
  LDA8(DP, 0x2C);
  BPL(L_88F5);
  // 04:88EB
  BLOCK(0x88EB, 15);
  AND8(IMM, 0x40);
  TAY8();
  STZ8(DP, 0x81);
  INC8(DP, 0x81);
  return tail_04_A77D(cpu, rf_);
L_88F5:  // 04:88F5
  BLOCK(0x88F5, 8);
  JSL_AT(0x0488F5, 0x04C988);
  // 04:88F9
  BLOCK(0x88F9, 2);
  BCS(L_8922);
  // 04:88FB
  BLOCK(0x88FB, 8);
  JSL_AT(0x0488FB, 0x04CA52);
  // 04:88FF
  BLOCK(0x88FF, 2);
  BCC(L_8922);
  // 04:8901
  BLOCK(0x8901, 4);
  CMP8(IMM, 0x3E);
  BEQ(L_890E);
  // 04:8905
  BLOCK(0x8905, 4);
  CMP8(IMM, 0x3F);
  BNE(L_890B);
  // 04:8909
  BLOCK(0x8909, 3);
  BRA(L_891B);
L_890B:  // 04:890B
  BLOCK(0x890B, 3);
  return tail_04_A77D(cpu, rf_);
L_890E:  // 04:890E
  BLOCK(0x890E, 5);
  LDX8(DP, 0x8A);
  BNE(L_890B);
  // 04:8912
  BLOCK(0x8912, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x048916, 0x04D06F);
  // 04:891A
  BLOCK(0x891A, 6);
  RTS(0x04891A);
L_891B:  // 04:891B
  BLOCK(0x891B, 5);
  LDX8(DP, 0x8A);
  BNE(L_890B);
  // 04:891F
  BLOCK(0x891F, 3);
  return tail_04_A85D(cpu, rf_);
L_8922:  // 04:8922
  BLOCK(0x8922, 7);
  DEC8(DP, 0x4E);
  BNE(L_8940);
  // 04:8926
  BLOCK(0x8926, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x80);
  BEQ(L_893D);
  // 04:892C
  BLOCK(0x892C, 23);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  CLC();
  LDA8(IMM, 0x03);
  ADC8(DP, 0x6F);
  JSR_AT(0x048939, 0xB8F4);
  // 04:893C
  BLOCK(0x893C, 6);
  RTS(0x04893C);
L_893D:  // 04:893D
  BLOCK(0x893D, 3);
  JMP_AT(0x04893D, 0xA75B);
L_8940:  // 04:8940
  BLOCK(0x8940, 6);
  JSR_AT(0x048940, 0xB86C);
  // 04:8943
  BLOCK(0x8943, 5);
  LDA8(IMM, 0x72);
  JMP_AT(0x048945, 0xA5D9);
}

// Step 6: a pause of +$84 frames, then step 4.
uint32_t body_04_8948_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8948
  BLOCK(0x8948, 7);
  DEC8(DP, 0x84);
  BNE(L_8950);
  // 04:894C
  BLOCK(0x894C, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
L_8950:  // 04:8950
  BLOCK(0x8950, 6);
  RTS(0x048950);
}

// The facing turned round.
uint32_t body_04_8951_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8951
  BLOCK(0x8951, 14);
  LDA8(DP, 0x69);
  EOR8(IMM, 0x40);
  STA8(DP, 0x69);
  RTS(0x048957);
}

// ---- State $12: wall slide ----------------------------------------------------------------------

uint32_t body_04_8958_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8958
  BLOCK(0x8958, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x04895A, 0x895D, kTable895D);
}

// Wall dust: a type-$10 record at the feet on the facing side every fourth frame once
// the cling is over, unless the player's flags, the line $1F40 or a full list forbid it.
static uint32_t tail_04_B3C4(CpuState *cpu, const RecompFrame &rf_) {
  // 04:B3C4
  BLOCK(0xB3C4, 7);
  LDA8(DP, 0x70);
  AND8(IMM, 0x01);
  BNE(L_B42E);
  // 04:B3CA
  BLOCK(0xB3CA, 7);
  LDA8(DP, 0xAC);
  AND8(IMM, 0x08);
  BNE(L_B42E);
  // 04:B3D0
  BLOCK(0xB3D0, 7);
  LDA8(DP, 0xAF);
  AND8(IMM, 0x01);
  BNE(L_B42E);
  // 04:B3D6
  BLOCK(0xB3D6, 5);
  LDA8(DP, 0x77);
  BNE(L_B42E);
  // 04:B3DA
  BLOCK(0xB3DA, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  BNE(L_B42E);
  // 04:B3E1
  BLOCK(0xB3E1, 6);
  JSR_AT(0x04B3E1, 0xB174);
  // 04:B3E4
  BLOCK(0xB3E4, 2);
  BEQ(L_B3E8);
  // 04:B3E6
  BLOCK(0xB3E6, 2);
  BCC(L_B42E);
L_B3E8:  // 04:B3E8
  BLOCK(0xB3E8, 8);
  JSL(0x04B3E8, 0x02D859, kRoutine02D859);
  // 04:B3EC
  BLOCK(0xB3EC, 2);
  BNE(L_B42C);
  // 04:B3EE
  BLOCK(0xB3EE, 57);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0D);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  AND8(IMM, 0xF1);
  ORA8(IMM, 0x04);
  STA8(ABSX, 0x0011);
  REP(0x21);
  LDA16(DP, 0x08);
  ADC16(IMM, 0x000C);
  STA16(ABSX, 0x0008);
  JSL_AT(0x04B40E, 0x04BE35);
  // 04:B412
  BLOCK(0xB412, 17);
  AND16(IMM, 0x0003);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0x000C);
  BIT16(DP, 0x4D);
  BVS(L_B422);
  // 04:B41F
  BLOCK(0xB41F, 3);
  LDA16(IMM, 0xFFF4);
L_B422:  // 04:B422
  BLOCK(0xB422, 19);
  CLC();
  ADC16(ABS, 0x0000);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
L_B42C:  // 04:B42C
  BLOCK(0xB42C, 3);
  SEP(0x30);
L_B42E:  // 04:B42E
  BLOCK(0xB42E, 6);
  RTS(0x04B42E);
}

// Step 2 of the slide: fire and pose, facing by the frame's flip bit, then the exits
// (jump: wall kick; ground; direction released or +$2D = $36: fall), the side terrain
// ($3E hurts, $3F is fatal), the slide speed after the cling, motion and wall dust.
static uint32_t tail_04_8992(CpuState *cpu, const RecompFrame &rf_) {
  // 04:8992
  BLOCK(0x8992, 5);
  LDA8(DP, 0x59);
  BNE(L_899C);
  // 04:8996
  BLOCK(0x8996, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_89A1);
L_899C:  // 04:899C
  BLOCK(0x899C, 8);
  LDA8(IMM, 0x1F);
  JSR_AT(0x04899E, 0xA32F);
L_89A1:  // 04:89A1
  BLOCK(0x89A1, 8);
  LDA8(IMM, 0x6F);
  JSR_AT(0x0489A3, 0xA5D9);
  // 04:89A6
  BLOCK(0x89A6, 37);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x40);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x4E);
  EOR8(ABS, 0x0000);
  STA8(DP, 0x69);
  LDA8(DP, 0x11);
  AND8(IMM, 0x3F);
  ORA8(DP, 0x69);
  STA8(DP, 0x11);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_89DC);
  // 04:89C2
  BLOCK(0x89C2, 14);
  LDA8(DP, 0x4E);
  STA8(DP, 0x4F);
  JSL_AT(0x0489C6, 0x04CA52);
  // 04:89CA
  BLOCK(0x89CA, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x03);
  BEQ(L_89D4);
  // 04:89D0
  BLOCK(0x89D0, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x81);
L_89D4:  // 04:89D4
  BLOCK(0x89D4, 10);
  LDA8(DP, 0x4E);
  EOR8(IMM, 0x40);
  TAY8();
  return tail_04_A77D(cpu, rf_);
L_89DC:  // 04:89DC
  BLOCK(0x89DC, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_89E5);
  // 04:89E2
  BLOCK(0x89E2, 3);
  JMP_AT(0x0489E2, 0xA6EA);
L_89E5:  // 04:89E5
  BLOCK(0x89E5, 10);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  AND8(DP, 0x5E);
  BEQ(L_89F3);
  // 04:89ED
  BLOCK(0x89ED, 7);
  LDA8(DP, 0x2D);
  CMP8(IMM, 0x36);
  BNE(L_89F6);
L_89F3:  // 04:89F3
  BLOCK(0x89F3, 3);
  JMP_AT(0x0489F3, 0xA75B);
L_89F6:  // 04:89F6
  BLOCK(0x89F6, 5);
  LDA8(DP, 0x8A);
  BNE(L_8A11);
  // 04:89FA
  BLOCK(0x89FA, 6);
  JSR_AT(0x0489FA, 0xB513);
  // 04:89FD
  BLOCK(0x89FD, 4);
  CMP8(IMM, 0x3E);
  BNE(L_8A0A);
  // 04:8A01
  BLOCK(0x8A01, 13);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  JSL_AT(0x048A05, 0x04D06F);
  // 04:8A09
  BLOCK(0x8A09, 6);
  RTS(0x048A09);
L_8A0A:  // 04:8A0A
  BLOCK(0x8A0A, 4);
  CMP8(IMM, 0x3F);
  BNE(L_8A11);
  // 04:8A0E
  BLOCK(0x8A0E, 3);
  return tail_04_A85D(cpu, rf_);
L_8A11:  // 04:8A11
  BLOCK(0x8A11, 17);
  LDA8(DP, 0x61);
  STA8(DP, 0x1C);
  LDA8(DP, 0x62);
  STA8(DP, 0x1D);
  LDA8(DP, 0x77);
  BEQ(L_8A23);
  // 04:8A1D
  BLOCK(0x8A1D, 11);
  DEC8(DP, 0x77);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
L_8A23:  // 04:8A23
  BLOCK(0x8A23, 6);
  JSR_AT(0x048A23, 0xB871);
  // 04:8A26
  BLOCK(0x8A26, 3);
  return tail_04_B3C4(cpu, rf_);
}

// Step 0 of the slide: sound, the speeds of state $12 (the Y speed kept as the slide
// speed), an 8-frame cling, the facing kept, appearance and animation; then step 2.
uint32_t body_04_8961_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8961
  BLOCK(0x8961, 22);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  LDA8(IMM, 0x01);
  TSB8(DP, 0xC2);
  LDA8(IMM, 0x12);
  JSL(0x04896B, 0x01802B, kRoutine01802B);
  // 04:896F
  BLOCK(0x896F, 6);
  JSR_AT(0x04896F, 0xAF67);
  // 04:8972
  BLOCK(0x8972, 17);
  LDA8(IMM, 0x08);
  STA8(DP, 0x77);
  LDA8(DP, 0x69);
  STA8(DP, 0x4E);
  JSR_AT(0x04897A, 0xB905);
  // 04:897D
  BLOCK(0x897D, 24);
  REP(0x20);
  LDA16(DP, 0x1C);
  STA16(DP, 0x61);
  STZ16(DP, 0x79);
  SEP(0x20);
  JSR_AT(0x048987, 0xA63C);
  // 04:898A
  BLOCK(0x898A, 13);
  CLC();
  LDA8(IMM, 0x1F);
  ADC8(DP, 0x6F);
  JSR_AT(0x04898F, 0xB8F4);
  return tail_04_8992(cpu, rf_);
}

uint32_t body_04_8992_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_04_8992(cpu, rf_);
}

// ---- States $14 and $54: dash and air dash --------------------------------------------------------

// End of a dash move: state $20.
static uint32_t tail_04_A7A8(CpuState *cpu, const RecompFrame &rf_) {
  // 04:A7A8
  BLOCK(0xA7A8, 8);
  SEP(0x30);
  LDA8(IMM, 0x20);
  JMP_AT(0x04A7AC, 0xB900);
}

// Dash: the speeds of state $14, sound, animation, fast take-off and the second
// collision set on the first call; then the trail, fire, jump, ground, the facing
// contact and the hold test, the move and its count (33 at most), effect frames.
uint32_t body_04_8A29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8A29
  BLOCK(0x8A29, 5);
  LDA8(DP, 0x03);
  BNE(L_8A5D);
  // 04:8A2D
  BLOCK(0x8A2D, 19);
  INC8(DP, 0x03);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x1D);
  STZ8(DP, 0x75);
  JSR_AT(0x048A35, 0xAF67);
  // 04:8A38
  BLOCK(0x8A38, 10);
  LDA8(IMM, 0x0A);
  JSL(0x048A3A, 0x01802B, kRoutine01802B);
  // 04:8A3E
  BLOCK(0x8A3E, 6);
  JSR_AT(0x048A3E, 0xA63C);
  // 04:8A41
  BLOCK(0x8A41, 13);
  CLC();
  LDA8(IMM, 0x16);
  ADC8(DP, 0x6F);
  JSR_AT(0x048A46, 0xB8F4);
  // 04:8A49
  BLOCK(0x8A49, 21);
  LDA8(IMM, 0x10);
  STA8(DP, 0x55);
  REP(0x20);
  LDA16(IMM, 0x0375);
  STA16(DP, 0x5C);
  JSR_AT(0x048A54, 0xB658);
  // 04:8A57
  BLOCK(0x8A57, 8);
  SEP(0x20);
  LDA8(IMM, 0x20);
  STA8(DP, 0x52);
L_8A5D:  // 04:8A5D
  BLOCK(0x8A5D, 6);
  JSR_AT(0x048A5D, 0xB42F);
  // 04:8A60
  BLOCK(0x8A60, 5);
  LDA8(DP, 0x59);
  BNE(L_8A6A);
  // 04:8A64
  BLOCK(0x8A64, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8A6F);
L_8A6A:  // 04:8A6A
  BLOCK(0x8A6A, 8);
  LDA8(IMM, 0x16);
  JSR_AT(0x048A6C, 0xA32F);
L_8A6F:  // 04:8A6F
  BLOCK(0x8A6F, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x80);
  BEQ(L_8A81);
  // 04:8A75
  BLOCK(0x8A75, 8);
  JSL_AT(0x048A75, 0x04C988);
  // 04:8A79
  BLOCK(0x8A79, 2);
  BCS(L_8A81);
  // 04:8A7B
  BLOCK(0x8A7B, 6);
  JSR_AT(0x048A7B, 0xB645);
  // 04:8A7E
  BLOCK(0x8A7E, 3);
  JMP_AT(0x048A7E, 0xA6FE);
L_8A81:  // 04:8A81
  BLOCK(0x8A81, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_8A8D);
  // 04:8A87
  BLOCK(0x8A87, 6);
  JSR_AT(0x048A87, 0xB645);
  // 04:8A8A
  BLOCK(0x8A8A, 3);
  JMP_AT(0x048A8A, 0xA75B);
L_8A8D:  // 04:8A8D
  BLOCK(0x8A8D, 7);
  LDA8(IMM, 0x01);
  BIT8(DP, 0x69);
  BVS(L_8A95);
  // 04:8A93
  BLOCK(0x8A93, 2);
  LDA8(IMM, 0x02);
L_8A95:  // 04:8A95
  BLOCK(0x8A95, 5);
  AND8(DP, 0x5E);
  BNE(L_8A9E);
  // 04:8A99
  BLOCK(0x8A99, 6);
  JSR_AT(0x048A99, 0xB563);
  // 04:8A9C
  BLOCK(0x8A9C, 2);
  BNE(L_8AA1);
L_8A9E:  // 04:8A9E
  BLOCK(0x8A9E, 3);
  return tail_04_A7A8(cpu, rf_);
L_8AA1:  // 04:8AA1
  BLOCK(0x8AA1, 6);
  JSR_AT(0x048AA1, 0xB862);
  // 04:8AA4
  BLOCK(0x8AA4, 7);
  DEC8(DP, 0x52);
  BMI(L_8A9E);
  // 04:8AA8
  BLOCK(0x8AA8, 5);
  BIT8(DP, 0x0F);
  BVC(L_8AB1);
  // 04:8AAC
  BLOCK(0x8AAC, 8);
  LDA8(IMM, 0x01);
  JSR_AT(0x048AAE, 0xB497);
L_8AB1:  // 04:8AB1
  BLOCK(0x8AB1, 5);
  LDA8(IMM, 0x66);
  JMP_AT(0x048AB3, 0xA5D9);
}

// Air dash: sound, animation, fast take-off, +-$0375 by the facing and the second
// collision set on the first call; then +$2F, fire, the facing contact and the hold
// test, the move and its count (17 at most), effect frames; the end is state $20 on
// the ground, else $56.
uint32_t body_04_8AB6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8AB6
  BLOCK(0x8AB6, 5);
  LDA8(DP, 0x03);
  BNE(L_8AF0);
  // 04:8ABA
  BLOCK(0x8ABA, 23);
  INC8(DP, 0x03);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x1D);
  STZ8(DP, 0x75);
  LDA8(IMM, 0x0A);
  JSL(0x048AC4, 0x01802B, kRoutine01802B);
  // 04:8AC8
  BLOCK(0x8AC8, 6);
  JSR_AT(0x048AC8, 0xA63C);
  // 04:8ACB
  BLOCK(0x8ACB, 13);
  CLC();
  LDA8(IMM, 0x16);
  ADC8(DP, 0x6F);
  JSR_AT(0x048AD0, 0xB8F4);
  // 04:8AD3
  BLOCK(0x8AD3, 26);
  LDA8(IMM, 0x40);
  STA8(DP, 0x55);
  LDA8(IMM, 0x10);
  STA8(DP, 0x52);
  REP(0x20);
  LDA16(IMM, 0x0375);
  STA16(DP, 0x5C);
  BIT16(DP, 0x68);
  BVS(L_8AE9);
  // 04:8AE6
  BLOCK(0x8AE6, 3);
  LDA16(IMM, 0xFC8B);
L_8AE9:  // 04:8AE9
  BLOCK(0x8AE9, 10);
  STA16(DP, 0x1A);
  JSR_AT(0x048AEB, 0xB658);
  // 04:8AEE
  BLOCK(0x8AEE, 3);
  SEP(0x20);
L_8AF0:  // 04:8AF0
  BLOCK(0x8AF0, 8);
  LDA8(DP, 0x5E);
  BIT8(DP, 0x04);
  BEQ(L_8AF8);
  // 04:8AF6
  BLOCK(0x8AF6, 3);
  STZ8(DP, 0x2F);
L_8AF8:  // 04:8AF8
  BLOCK(0x8AF8, 5);
  LDA8(DP, 0x59);
  BNE(L_8B02);
  // 04:8AFC
  BLOCK(0x8AFC, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8B07);
L_8B02:  // 04:8B02
  BLOCK(0x8B02, 8);
  LDA8(IMM, 0x16);
  JSR_AT(0x048B04, 0xA32F);
L_8B07:  // 04:8B07
  BLOCK(0x8B07, 7);
  LDA8(IMM, 0x01);
  BIT8(DP, 0x69);
  BVS(L_8B0F);
  // 04:8B0D
  BLOCK(0x8B0D, 2);
  LDA8(IMM, 0x02);
L_8B0F:  // 04:8B0F
  BLOCK(0x8B0F, 5);
  AND8(DP, 0x5E);
  BNE(L_8B18);
  // 04:8B13
  BLOCK(0x8B13, 6);
  JSR_AT(0x048B13, 0xB563);
  // 04:8B16
  BLOCK(0x8B16, 2);
  BNE(L_8B1B);
L_8B18:  // 04:8B18
  BLOCK(0x8B18, 3);
  JMP_LOCAL(L_A7AF);
L_8B1B:  // 04:8B1B
  BLOCK(0x8B1B, 6);
  JSR_AT(0x048B1B, 0xB862);
  // 04:8B1E
  BLOCK(0x8B1E, 7);
  DEC8(DP, 0x52);
  BMI(L_8B18);
  // 04:8B22
  BLOCK(0x8B22, 5);
  BIT8(DP, 0x0F);
  BVC(L_8B2B);
  // 04:8B26
  BLOCK(0x8B26, 8);
  LDA8(IMM, 0x02);
  JSR_AT(0x048B28, 0xB497);
L_8B2B:  // 04:8B2B
  BLOCK(0x8B2B, 5);
  LDA8(IMM, 0x66);
  JMP_AT(0x048B2D, 0xA5D9);
L_A7AF:  // 04:A7AF
  BLOCK(0xA7AF, 10);
  SEP(0x30);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_A7A8);
  // 04:A7B7
  BLOCK(0xA7B7, 5);
  LDA8(IMM, 0x56);
  JMP_AT(0x04A7B9, 0xB900);
L_A7A8:
  return tail_04_A7A8(cpu, rf_);
}

// ---- States $20, $56 and $6A: follow-through poses -------------------------------------------------

// Ground follow-through: eight frames of the end pose with fire; a jump, a held
// direction or the end of the count hands the player back (jump, walk, standing).
uint32_t body_04_8B30_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8B30
  BLOCK(0x8B30, 5);
  LDA8(DP, 0x03);
  BNE(L_8B4B);
  // 04:8B34
  BLOCK(0x8B34, 11);
  INC8(DP, 0x03);
  JSR_AT(0x048B36, 0xB905);
  // 04:8B39
  BLOCK(0x8B39, 6);
  JSR_AT(0x048B39, 0xB645);
  // 04:8B3C
  BLOCK(0x8B3C, 11);
  LDA8(IMM, 0x08);
  STA8(DP, 0x4E);
  JSR_AT(0x048B40, 0xA63C);
  // 04:8B43
  BLOCK(0x8B43, 13);
  CLC();
  LDA8(IMM, 0x1E);
  ADC8(DP, 0x6F);
  JSR_AT(0x048B48, 0xB8F4);
L_8B4B:  // 04:8B4B
  BLOCK(0x8B4B, 5);
  LDA8(DP, 0x59);
  BNE(L_8B55);
  // 04:8B4F
  BLOCK(0x8B4F, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8B5A);
L_8B55:  // 04:8B55
  BLOCK(0x8B55, 8);
  LDA8(IMM, 0x1E);
  JSR_AT(0x048B57, 0xA407);
L_8B5A:  // 04:8B5A
  BLOCK(0x8B5A, 7);
  DEC8(DP, 0x4E);
  BNE(L_8B63);
  // 04:8B5E
  BLOCK(0x8B5E, 6);
  STZ8(DP, 0x4F);
  JMP_AT(0x048B60, 0xA6EA);
L_8B63:  // 04:8B63
  BLOCK(0x8B63, 5);
  LDA8(DP, 0x3B);
  BPL(L_8B6A);
  // 04:8B67
  BLOCK(0x8B67, 3);
  JMP_AT(0x048B67, 0xA6FE);
L_8B6A:  // 04:8B6A
  BLOCK(0x8B6A, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BEQ(L_8B73);
  // 04:8B70
  BLOCK(0x8B70, 3);
  JMP_AT(0x048B70, 0xA6F5);
L_8B73:  // 04:8B73
  BLOCK(0x8B73, 2);
  LDA8(IMM, 0x5A);
  return tail_04_A617(cpu, rf_);
}

// Air follow-through: speeds cleared, gravity $40, eight frames of the end pose with
// fire and motion; the count or a held direction drops the player into the fall.
uint32_t body_04_8B7A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8B7A
  BLOCK(0x8B7A, 5);
  LDA8(DP, 0x03);
  BNE(L_8BA0);
  // 04:8B7E
  BLOCK(0x8B7E, 25);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  JSR_AT(0x048B88, 0xB645);
  // 04:8B8B
  BLOCK(0x8B8B, 21);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x08);
  STA8(DP, 0x4E);
  JSR_AT(0x048B95, 0xA63C);
  // 04:8B98
  BLOCK(0x8B98, 13);
  CLC();
  LDA8(IMM, 0x1E);
  ADC8(DP, 0x6F);
  JSR_AT(0x048B9D, 0xB8F4);
L_8BA0:  // 04:8BA0
  BLOCK(0x8BA0, 5);
  LDA8(DP, 0x59);
  BNE(L_8BAA);
  // 04:8BA4
  BLOCK(0x8BA4, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8BAF);
L_8BAA:  // 04:8BAA
  BLOCK(0x8BAA, 8);
  LDA8(IMM, 0x1E);
  JSR_AT(0x048BAC, 0xA407);
L_8BAF:  // 04:8BAF
  BLOCK(0x8BAF, 7);
  DEC8(DP, 0x4E);
  BEQ(L_8BB9);
  // 04:8BB3
  BLOCK(0x8BB3, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BEQ(L_8BC2);
L_8BB9:  // 04:8BB9
  BLOCK(0x8BB9, 13);
  STZ8(DP, 0x4F);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x87);
  JMP_AT(0x048BBF, 0xA75B);
L_8BC2:  // 04:8BC2
  BLOCK(0x8BC2, 6);
  JSR_AT(0x048BC2, 0xB86C);
  // 04:8BC5
  BLOCK(0x8BC5, 2);
  LDA8(IMM, 0x5A);
  return tail_04_A617(cpu, rf_);
}

// Ascent follow-through: speeds cleared, eight frames of its pose with motion; the count
// or a held direction drops the player into the fall.
uint32_t body_04_8BCA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8BCA
  BLOCK(0x8BCA, 5);
  LDA8(DP, 0x03);
  BNE(L_8BEC);
  // 04:8BCE
  BLOCK(0x8BCE, 25);
  INC8(DP, 0x03);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  JSR_AT(0x048BD8, 0xB645);
  // 04:8BDB
  BLOCK(0x8BDB, 14);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x08);
  STA8(DP, 0x4E);
  JSR_AT(0x048BE1, 0xA68A);
  // 04:8BE4
  BLOCK(0x8BE4, 13);
  CLC();
  LDA8(IMM, 0x21);
  ADC8(DP, 0xB2);
  JSR_AT(0x048BE9, 0xB8F4);
L_8BEC:  // 04:8BEC
  BLOCK(0x8BEC, 7);
  DEC8(DP, 0x4E);
  BEQ(L_8BF6);
  // 04:8BF0
  BLOCK(0x8BF0, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  BEQ(L_8BFF);
L_8BF6:  // 04:8BF6
  BLOCK(0x8BF6, 13);
  STZ8(DP, 0x4F);
  LDA8(IMM, 0x04);
  TSB8(DP, 0x87);
  JMP_AT(0x048BFC, 0xA75B);
L_8BFF:  // 04:8BFF
  BLOCK(0x8BFF, 6);
  JSR_AT(0x048BFF, 0xB86C);
  // 04:8C02
  BLOCK(0x8C02, 3);
  JMP_AT(0x048C02, 0xB8FB);
}

// ---- State $68: ascent move; state $58 ----------------------------------------------------------

// Ascent: on the first call the pose, fast take-off, 33 moves and the second collision
// set; every call +$2F, the ceiling and the hold test, the Y speed of the frame from the
// table $B346, the vertical move and its count, effect frames, the animation step. The
// end is state $20 on the ground, else $6A.
uint32_t body_04_8C05_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8C05
  BLOCK(0x8C05, 5);
  LDA8(DP, 0x03);
  BNE(L_8C35);
  // 04:8C09
  BLOCK(0x8C09, 19);
  INC8(DP, 0x03);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x1D);
  STZ8(DP, 0x75);
  JSR_AT(0x048C11, 0xA68A);
  // 04:8C14
  BLOCK(0x8C14, 13);
  CLC();
  LDA8(IMM, 0x20);
  ADC8(DP, 0xB2);
  JSR_AT(0x048C19, 0xB8F4);
  // 04:8C1C
  BLOCK(0x8C1C, 31);
  LDA8(IMM, 0x40);
  STA8(DP, 0x55);
  LDA8(IMM, 0x20);
  STA8(DP, 0x52);
  REP(0x20);
  LDA16(IMM, 0x0375);
  STA16(DP, 0x5C);
  LDA16(IMM, 0xD434);
  STA16(DP, 0x31);
  JSR_AT(0x048C30, 0xB658);
  // 04:8C33
  BLOCK(0x8C33, 3);
  SEP(0x20);
L_8C35:  // 04:8C35
  BLOCK(0x8C35, 8);
  LDA8(DP, 0x5E);
  BIT8(DP, 0x04);
  BEQ(L_8C3D);
  // 04:8C3B
  BLOCK(0x8C3B, 3);
  STZ8(DP, 0x2F);
L_8C3D:  // 04:8C3D
  BLOCK(0x8C3D, 7);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x08);
  BNE(L_8C70);
  // 04:8C43
  BLOCK(0x8C43, 6);
  JSR_AT(0x048C43, 0xB55A);
  // 04:8C46
  BLOCK(0x8C46, 2);
  BEQ(L_8C70);
  // 04:8C48
  BLOCK(0x8C48, 32);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xB346);
  STA16(DP, 0x1C);
  SEP(0x20);
  JSR_AT(0x048C57, 0xB867);
  // 04:8C5A
  BLOCK(0x8C5A, 7);
  DEC8(DP, 0x52);
  BMI(L_8C70);
  // 04:8C5E
  BLOCK(0x8C5E, 5);
  BIT8(DP, 0x0F);
  BVC(L_8C6D);
  // 04:8C62
  BLOCK(0x8C62, 10);
  LDA8(IMM, 0x0A);
  JSL(0x048C64, 0x01802B, kRoutine01802B);
  // 04:8C68
  BLOCK(0x8C68, 8);
  LDA8(IMM, 0x03);
  JSR_AT(0x048C6A, 0xB497);
L_8C6D:  // 04:8C6D
  BLOCK(0x8C6D, 3);
  JMP_AT(0x048C6D, 0xB8FB);
L_8C70:  // 04:A7C3
  BLOCK(0xA7C3, 10);
  SEP(0x30);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BNE(L_A7A8);
  // 04:A7CB
  BLOCK(0xA7CB, 5);
  LDA8(IMM, 0x6A);
  JMP_AT(0x04A7CD, 0xB900);
L_A7A8:
  return tail_04_A7A8(cpu, rf_);
}

// Empty state $58.
uint32_t body_04_8C73_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8C73
  BLOCK(0x8C73, 6);
  RTS(0x048C73);
}

// ---- Window and colour shadow save and restore ------------------------------------------------

// The eleven window and colour shadows other than TM into the save area at 7F:CD40.
static void save_04_8C86(CpuState *cpu) {
  LDA8(ABS, 0x00C8);
  STA8(LONG, 0x7FCD40);
  LDA8(ABS, 0x00C5);
  STA8(LONG, 0x7FCD41);
  LDA8(ABS, 0x00C6);
  STA8(LONG, 0x7FCD4A);
  LDA8(ABS, 0x00C2);
  STA8(LONG, 0x7FCD49);
  LDA8(ABS, 0x1FA9);
  STA8(LONG, 0x7FCD42);
  LDA8(ABS, 0x00C9);
  STA8(LONG, 0x7FCD43);
  LDA8(ABS, 0x00CA);
  STA8(LONG, 0x7FCD44);
  LDA8(ABS, 0x00CB);
  STA8(LONG, 0x7FCD45);
  LDA8(ABS, 0x00CC);
  STA8(LONG, 0x7FCD46);
  LDA8(ABS, 0x00CD);
  STA8(LONG, 0x7FCD47);
  LDA8(ABS, 0x1FAC);
  STA8(LONG, 0x7FCD48);
}

// Saves TM's shadow too, then the other eleven.
uint32_t body_04_8C7F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8C7F
  BLOCK(0x8C7F, 114);
  LDA8(ABS, 0x00C1);
  STA8(LONG, 0x7FCD4B);
  save_04_8C86(cpu);
  RTL(0x048CD3);
}

// Saves the eleven shadows other than TM's (with either index width).
uint32_t body_04_8C86_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8C86
  BLOCK(0x8C86, 105);
  save_04_8C86(cpu);
  RTL(0x048CD3);
}

// Restores the twelve shadows and writes the restored TMW and WOBJSEL bytes to the
// registers.
uint32_t body_04_8CD4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8CD4
  BLOCK(0x8CD4, 122);
  LDA8(LONG, 0x7FCD40);
  STA8(ABS, 0x00C8);
  LDA8(LONG, 0x7FCD41);
  STA8(ABS, 0x00C5);
  LDA8(LONG, 0x7FCD4A);
  STA8(ABS, 0x00C6);
  LDA8(LONG, 0x7FCD43);
  STA8(ABS, 0x00C9);
  LDA8(LONG, 0x7FCD44);
  STA8(ABS, 0x00CA);
  LDA8(LONG, 0x7FCD45);
  STA8(ABS, 0x00CB);
  LDA8(LONG, 0x7FCD46);
  STA8(ABS, 0x00CC);
  LDA8(LONG, 0x7FCD47);
  STA8(ABS, 0x00CD);
  LDA8(LONG, 0x7FCD4B);
  STA8(ABS, 0x00C1);
  LDA8(LONG, 0x7FCD49);
  STA8(ABS, 0x00C2);
  LDA8(LONG, 0x7FCD42);
  STA8(ABS, 0x1FA9);
  STA8(ABS, 0x212E);
  LDA8(LONG, 0x7FCD48);
  STA8(ABS, 0x1FAC);
  STA8(ABS, 0x212B);
  RTL(0x048D2E);
}

// ---- State $76: appearance switch --------------------------------------------------------------

uint32_t body_04_8D6D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8D6D
  BLOCK(0x8D6D, 9);
  LDX8(DP, 0x03);
  JMP_TABLE(0x048D6F, 0x8D72, kTable8D72);
}

// Step 0: counters raised, other objects and the player's transient state cleared,
// colours, appearance and the first animation.
uint32_t body_04_8D7A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8D7A
  BLOCK(0x8D7A, 27);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  INC8(ABS, 0x1F4F);
  INC8(ABS, 0x1F45);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  JSL_AT(0x048D89, 0x04D4BF);
  // 04:8D8D
  BLOCK(0x8D8D, 8);
  JSL(0x048D8D, 0x048E81, kRoutine048E81);
  // 04:8D91
  BLOCK(0x8D91, 6);
  JSR_AT(0x048D91, 0xB6D6);
  // 04:8D94
  BLOCK(0x8D94, 52);
  INC8(DP, 0x7C);
  INC8(DP, 0x6E);
  INC8(ABS, 0x1F26);
  INC8(ABS, 0x1F27);
  INC8(ABS, 0x1F28);
  INC8(ABS, 0x1F29);
  INC8(ABS, 0x1F2A);
  INC8(ABS, 0x1F2B);
  JSR_AT(0x048DAA, 0xA63C);
  // 04:8DAD
  BLOCK(0x8DAD, 5);
  LDA8(IMM, 0x7F);
  JMP_AT(0x048DAF, 0xB8F4);
}

// Step 2: at the end of the first animation the appearance that bit 1 of $1FFF selects,
// its graphics and its hit points.
uint32_t body_04_8DB2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8DB2
  BLOCK(0x8DB2, 6);
  JSR_AT(0x048DB2, 0xB8FB);
  // 04:8DB5
  BLOCK(0x8DB5, 5);
  LDA8(DP, 0x0F);
  BMI(L_8DBA);
  // 04:8DB9
  BLOCK(0x8DB9, 6);
  RTS(0x048DB9);
L_8DBA:  // 04:8DBA
  BLOCK(0x8DBA, 44);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  STZ8(DP, 0x0E);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x4E);
  LDA8(DP, 0xB6);
  AND8(IMM, 0xFD);
  STA8(DP, 0xB6);
  LDA8(ABS, 0x1FFF);
  AND8(IMM, 0x02);
  ORA8(DP, 0xB6);
  STA8(DP, 0xB6);
  CLC();
  ADC8(IMM, 0x5A);
  TAY8();
  JSL(0x048DD5, 0x00872F, kRoutine00872F);
  // 04:8DD9
  BLOCK(0x8DD9, 5);
  LDA8(DP, 0xB6);
  BNE(L_8DE6);
  // 04:8DDD
  BLOCK(0x8DDD, 14);
  LDA8(DP, 0xBD);
  STA8(DP, 0x27);
  JSL_AT(0x048DE1, 0x04DBA6);
  // 04:8DE5
  BLOCK(0x8DE5, 6);
  RTS(0x048DE5);
L_8DE6:  // 04:8DE6
  BLOCK(0x8DE6, 27);
  LDA8(DP, 0x27);
  STA8(DP, 0xBD);
  LDA8(IMM, 0x1C);
  STA8(ABS, 0x1FD2);
  STA8(DP, 0x27);
  LDA8(IMM, 0x01);
  TSB8(ABS, 0x1FE1);
  RTS(0x048DF8);
}

// Step 4: after 30 frames the appearance, colours, collision set and the second
// animation, the player 4 pixels up or down, sound $10; then the colour list.
uint32_t body_04_8DF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8DF9
  BLOCK(0x8DF9, 7);
  DEC8(DP, 0x4E);
  BEQ(L_8DFE);
  // 04:8DFD
  BLOCK(0x8DFD, 6);
  RTS(0x048DFD);
L_8DFE:  // 04:8DFE
  BLOCK(0x8DFE, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  INC8(DP, 0x0E);
  STZ8(DP, 0x33);
  JSR_AT(0x048E06, 0xA63C);
  // 04:8E09
  BLOCK(0x8E09, 6);
  JSR_AT(0x048E09, 0xB6D6);
  // 04:8E0C
  BLOCK(0x8E0C, 6);
  JSR_AT(0x048E0C, 0xB645);
  // 04:8E0F
  BLOCK(0x8E0F, 8);
  LDA8(IMM, 0x7E);
  JSR_AT(0x048E11, 0xB8F4);
  // 04:8E14
  BLOCK(0x8E14, 12);
  REP(0x20);
  LDA16(IMM, 0x0002);
  AND16(DP, 0xB6);
  BEQ(L_8E22);
  // 04:8E1D
  BLOCK(0x8E1D, 6);
  LDA16(IMM, 0xFFFC);
  BRA(L_8E25);
L_8E22:  // 04:8E22
  BLOCK(0x8E22, 3);
  LDA16(IMM, 0x0004);
L_8E25:  // 04:8E25
  BLOCK(0x8E25, 35);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  DEC_A16();
  STA16(DP, 0x24);
  SEP(0x20);
  STZ8(DP, 0x64);
  STZ8(ABS, 0x1F22);
  LDA8(IMM, 0x10);
  JSL(0x048E36, 0x01802B, kRoutine01802B);
  JMP(0x048E3A, 0x8E3A, kRoutine048E3A);
}

// ---- Colour load by appearance and weapon byte reset -------------------------------------------

// The colour list of the appearance (the byte at $B270 + +$B6 / 2) from colour $30.
uint32_t body_04_8E3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8E3A
  BLOCK(0x8E3A, 22);
  LDA8(ABS, 0x0A8E);
  LSR_A8();
  TAX8();
  LDY8(ABSX, 0xB270);
  LDX8(IMM, 0x30);
  JSL(0x048E44, 0x01804A, kRoutine01804A);
  // 04:8E48
  BLOCK(0x8E48, 6);
  RTS(0x048E48);
}

// Long entry of the colour load.
uint32_t body_04_8E49_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8E49
  BLOCK(0x8E49, 6);
  JSR(0x048E49, 0x8E3A, kRoutine048E3A);
  // 04:8E4C
  BLOCK(0x8E4C, 6);
  RTL(0x048E4C);
}

// Step 6 of state $76: at the end of the second animation the counters lowered; then
// standing on the ground, else falling.
uint32_t body_04_8E4D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8E4D
  BLOCK(0x8E4D, 6);
  JSR_AT(0x048E4D, 0xB8FB);
  // 04:8E50
  BLOCK(0x8E50, 5);
  LDA8(DP, 0x0F);
  BMI(L_8E55);
  // 04:8E54
  BLOCK(0x8E54, 6);
  RTS(0x048E54);
L_8E55:  // 04:8E55
  BLOCK(0x8E55, 59);
  DEC8(DP, 0x7C);
  DEC8(ABS, 0x1F45);
  DEC8(ABS, 0x1F4F);
  DEC8(ABS, 0x1F26);
  DEC8(ABS, 0x1F27);
  DEC8(ABS, 0x1F28);
  DEC8(ABS, 0x1F29);
  DEC8(ABS, 0x1F2A);
  DEC8(ABS, 0x1F2B);
  STZ8(DP, 0x30);
  STZ8(DP, 0x6E);
  LDA8(DP, 0x5E);
  AND8(IMM, 0x04);
  BEQ(L_8E7E);
  // 04:8E7B
  BLOCK(0x8E7B, 3);
  JMP_AT(0x048E7B, 0xA6EA);
L_8E7E:  // 04:8E7E
  BLOCK(0x8E7E, 3);
  JMP_AT(0x048E7E, 0xA75B);
}

// The weapon bytes +$58-+$5B, +$8E, +$8F and +$B7 cleared, sound request 3; returns
// with 8-bit registers whatever the caller's index width.
uint32_t body_04_8E81_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8E81
  BLOCK(0x8E81, 41);
  SEP(0x30);
  STZ8(ABS, 0x0A30);
  STZ8(ABS, 0x0A33);
  STZ8(ABS, 0x0A32);
  STZ8(ABS, 0x0A66);
  STZ8(ABS, 0x0A67);
  STZ8(ABS, 0x0A8F);
  STZ8(ABS, 0x0A31);
  LDA8(IMM, 0x03);
  JSL(0x048E9A, 0x01802B, kRoutine01802B);
  // 04:8E9E
  BLOCK(0x8E9E, 6);
  RTL(0x048E9E);
}

// ---- State $78: darkened-screen sequence -------------------------------------------------------

uint32_t body_04_8E9F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8E9F
  BLOCK(0x8E9F, 9);
  LDX8(DP, 0x03);
  JMP_TABLE_AT(0x048EA1, 0x8EA4, kTable8EA4);
}

// Step $00: animation $50, colour math subtracting the fixed colour (from black), the
// colours loaded, colour 1 kept (and halved) and set to black.
uint32_t body_04_8ECA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8ECA
  BLOCK(0x8ECA, 13);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x69);
  LDA8(IMM, 0x50);
  JSR_AT(0x048ECE, 0xB8F4);
  // 04:8ED1
  BLOCK(0x8ED1, 35);
  LDA8(IMM, 0x93);
  STA8(ABS, 0x00CA);
  STZ8(ABS, 0x00CB);
  STZ8(ABS, 0x00CC);
  STZ8(ABS, 0x00CD);
  LDA8(IMM, 0x14);
  STA8(DP, 0x4E);
  REP(0x10);
  LDY16(IMM, 0x0130);
  JSL(0x048EE7, 0x01805B, kRoutine01805B);
  // 04:8EEB
  BLOCK(0x8EEB, 46);
  REP(0x20);
  STZ16(ABS, 0x00BF);
  LDA16(IMM, 0x0101);
  STA16(DP, 0xBB);
  LDA16(ABS, 0x0302);
  STA16(DP, 0x9A);
  LSR_A16();
  STA16(DP, 0x8B);
  STZ16(ABS, 0x0302);
  SEP(0x30);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x048F09);
}

// Wait steps: +$4E frames, then the next step.
uint32_t body_04_8F0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F0A
  BLOCK(0x8F0A, 7);
  DEC8(DP, 0x4E);
  BNE(L_8F12);
  // 04:8F0E
  BLOCK(0x8F0E, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_8F12:  // 04:8F12
  BLOCK(0x8F12, 6);
  RTS(0x048F12);
}

// Steps $04 and $08: the task of scheduler slot 1 with the parameter $00F2.
static uint32_t start_task_04_8F13(CpuState *cpu, const RecompFrame &rf_, uint16_t addr, uint8_t parameter) {
  BLOCK(addr, 31);
  LDA8(IMM, 0x14);
  STA8(DP, 0x4E);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  PHD();
  PEA(0x0000);
  PLD();
  LDA8(IMM, parameter);
  STA8(ABS, 0x00F2);
  JSL(0x040000 | (uint16_t)(addr + 0x12), 0x00B4FF, kRoutine00B4FF);
  BLOCK(addr + 0x16, 11);
  PLD();
  RTS(0x040000 | (uint16_t)(addr + 0x17));
}

uint32_t body_04_8F13_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F13
  return start_task_04_8F13(cpu, rf_, 0x8F13, 0x98);
}

uint32_t body_04_8F2B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F2B
  return start_task_04_8F13(cpu, rf_, 0x8F2B, 0xCE);
}

// Step $0C: records with sub-types 8 and 7 linked to +$BB and +$BC.
uint32_t body_04_8F43_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F43
  BLOCK(0x8F43, 13);
  REP(0x10);
  LDA8(IMM, 0x08);
  LDY16(IMM, 0x0A93);
  JSR_AT(0x048F4A, 0x909A);
  // 04:8F4D
  BLOCK(0x8F4D, 13);
  REP(0x10);
  LDA8(IMM, 0x07);
  LDY16(IMM, 0x0A94);
  JSR_AT(0x048F54, 0x909A);
  // 04:8F57
  BLOCK(0x8F57, 21);
  LDA8(IMM, 0x30);
  STA8(DP, 0x4E);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x048F5F);
}

// Step $10: the fixed colour one unit darker a frame up to the stage's limit.
uint32_t body_04_8F60_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F60
  BLOCK(0x8F60, 37);
  LDY8(ABS, 0x1FAE);
  LDA8(ABSY, 0xB0B3);
  STA8(ABS, 0x0000);
  INC8(ABS, 0x00CB);
  INC8(ABS, 0x00CC);
  INC8(ABS, 0x00CD);
  LDA8(ABS, 0x00CB);
  CMP8(ABS, 0x0000);
  BMI(L_8F83);
  // 04:8F78
  BLOCK(0x8F78, 16);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_8F83:  // 04:8F83
  BLOCK(0x8F83, 6);
  RTS(0x048F83);
}

// Step $12: link +$BC cleared, 60 frames.
uint32_t body_04_8F84_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F84
  BLOCK(0x8F84, 21);
  STZ8(DP, 0xBC);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x4E);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x048F8E);
}

// Step $16: the record with sub-type 9 linked to +$BB; background 3 on the main screen.
uint32_t body_04_8F8F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8F8F
  BLOCK(0x8F8F, 13);
  REP(0x10);
  LDA8(IMM, 0x09);
  LDY16(IMM, 0x0A93);
  JSR_AT(0x048F96, 0x909A);
  // 04:8F99
  BLOCK(0x8F99, 24);
  LDA8(IMM, 0x04);
  TSB8(ABS, 0x00C1);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  RTS(0x048FA2);
}

// Step $18: colour 1 fades in; once it is there, the stage's markers.
uint32_t body_04_8FA3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8FA3
  BLOCK(0x8FA3, 6);
  JSR_AT(0x048FA3, 0x9133);
  // 04:8FA6
  BLOCK(0x8FA6, 2);
  BNE(L_8FAF);
  // 04:8FA8
  BLOCK(0x8FA8, 16);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  JSR_AT(0x048FAC, 0x9036);
L_8FAF:  // 04:8FAF
  BLOCK(0x8FAF, 6);
  RTS(0x048FAF);
}

// Step $1A: colour 1 flickers between the target and its halved form until a press.
uint32_t body_04_8FB0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8FB0
  BLOCK(0x8FB0, 7);
  LDA8(DP, 0x3B);
  AND8(IMM, 0x40);
  BEQ(L_8FBA);
  // 04:8FB6
  BLOCK(0x8FB6, 10);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_8FBA:  // 04:8FBA
  BLOCK(0x8FBA, 8);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x01);
  BNE(L_8FCD);
  // 04:8FC1
  BLOCK(0x8FC1, 17);
  LDA8(DP, 0x9A);
  STA8(ABS, 0x0302);
  LDA8(DP, 0x9B);
  STA8(ABS, 0x0303);
  BRA(L_8FD7);
L_8FCD:  // 04:8FCD
  BLOCK(0x8FCD, 14);
  LDA8(DP, 0x8B);
  STA8(ABS, 0x0302);
  LDA8(DP, 0x8C);
  STA8(ABS, 0x0303);
L_8FD7:  // 04:8FD7
  BLOCK(0x8FD7, 12);
  INC8(ABS, 0x00A1);
  RTS(0x048FDA);
}

// Step $1C: colour 1 back at the target, link +$BB cleared; then the fade-out.
uint32_t body_04_8FDB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8FDB
  BLOCK(0x8FDB, 27);
  LDA8(DP, 0x9A);
  STA8(ABS, 0x0302);
  LDA8(DP, 0x9B);
  STA8(ABS, 0x0303);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
  STZ8(DP, 0xBB);
  JMP(0x048FEB, 0x8FEB, kRoutine048FEB);
}

// Step $1E: colour 1 fades out; once black, background 3 off, link +$BC cleared, 30 frames.
uint32_t body_04_8FEB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:8FEB
  BLOCK(0x8FEB, 6);
  JSR_AT(0x048FEB, 0x919B);
  // 04:8FEE
  BLOCK(0x8FEE, 2);
  BNE(L_8FFF);
  // 04:8FF0
  BLOCK(0x8FF0, 29);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x00C1);
  STZ8(DP, 0xBC);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x4E);
  INC8(DP, 0x03);
  INC8(DP, 0x03);
L_8FFF:  // 04:8FFF
  BLOCK(0x8FFF, 6);
  RTS(0x048FFF);
}
