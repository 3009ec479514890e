// Translated routines of $01:8800-$01:8FFF: the handler of object list 0B48 types 5-7, the
// player's shots and their companions of handler table T5 slots 0 to 6, the placements relative
// to the player (by its offset tables or a fixed offset) and the mirroring by the flip bits.
#include "game/bank01_part01.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Object list 0B48 types 5 to 7 --------------------------------------------------------------

// On the player's position with its bits 4-7 of $09E9; sub-type 0 lives on bit 2 of $0A84 and
// $0A0B = $12, the others play their animation once; the player's end conditions delete it.
uint32_t body_01_8851_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8851
  BLOCK(0x8851, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_88CC);
  // 01:8856
  BLOCK(0x8856, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x2C);
  BEQ(L_88CC);
  // 01:885D
  BLOCK(0x885D, 4);
  CMP8(IMM, 0x76);
  BEQ(L_88CC);
  // 01:8861
  BLOCK(0x8861, 8);
  LDA8(ABS, 0x09FF);
  AND8(IMM, 0x7F);
  BEQ(L_88CC);
  // 01:8868
  BLOCK(0x8868, 5);
  LDA8(DP, 0x01);
  BNE(L_888E);
  // 01:886C
  BLOCK(0x886C, 47);
  INC8(DP, 0x01);
  LDA8(IMM, 0x80);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x02);
  STA8(DP, 0x12);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x04);
  STA8(DP, 0x11);
  STZ8(DP, 0x18);
  LDA8(DP, 0x0B);
  CLC();
  ADC8(IMM, 0x63);
  STA8(DP, 0x16);
  LDA8(IMM, 0x00);
  JML(0x01888A, 0x04B967, recomp_routine_at(cpu, 0x04B967));
L_888E:  // 01:888E
  BLOCK(0x888E, 45);
  LDA8(IMM, 0xF0);
  TRB8(DP, 0x11);
  AND8(ABS, 0x09E9);
  TSB8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x0B);
  BEQ(L_88AF);
  // 01:88A9
  BLOCK(0x88A9, 5);
  LDA8(DP, 0x0F);
  BMI(L_88CC);
  // 01:88AD
  BLOCK(0x88AD, 3);
  BRA(L_88C4);
L_88AF:  // 01:88AF
  BLOCK(0x88AF, 8);
  LDA8(ABS, 0x0A84);
  AND8(IMM, 0x04);
  BEQ(L_88CC);
  // 01:88B6
  BLOCK(0x88B6, 8);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x12);
  BEQ(L_88C4);
  // 01:88BD
  BLOCK(0x88BD, 8);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A84);
  BRA(L_88CC);
L_88C4:  // 01:88C4
  BLOCK(0x88C4, 8);
  JSL_AT(0x0188C4, 0x04B94A);
  // 01:88C8
  BLOCK(0x88C8, 4);
  JML(0x0188C8, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_88CC:  // 01:88CC
  BLOCK(0x88CC, 4);
  JML(0x0188CC, 0x02D928, recomp_routine_at(cpu, 0x02D928));
}

// ---- Handler table T5 slot 0 ---------------------------------------------------------------------

static const RecompRoutine *const kTable88D8[] = {&kRoutine0188E2, &kRoutine018913, &kRoutine018948, &kRoutine018966,
                                                  &kRoutine018966};

// Root: the state routine by +$01.
uint32_t body_01_88D2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:88D2
  BLOCK(0x88D2, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x0188D4, 0x88D8, kTable88D8);
  // 01:88D7
  BLOCK(0x88D7, 6);
  RTL(0x0188D7);
}

// State 0: placed at the player, 4 pixels per frame towards its facing, acceleration $40, collision
// set $B7FB, animation 8 stream 4.
uint32_t body_01_88E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:88E2
  BLOCK(0x88E2, 6);
  JSR(0x0188E2, 0x8B6B, kRoutine018B6B);
  // 01:88E5
  BLOCK(0x88E5, 15);
  REP(0x20);
  LDA16(IMM, 0x0400);
  BIT16(DP, 0x10);
  BVS(L_88F1);
  // 01:88EE
  BLOCK(0x88EE, 3);
  LDA16(IMM, 0xFC00);
L_88F1:  // 01:88F1
  BLOCK(0x88F1, 38);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB7FB);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1F);
  STZ8(DP, 0x1E);
  JSL_AT(0x018904, 0x02D636);
  // 01:8908
  BLOCK(0x8908, 18);
  LDA8(IMM, 0x08);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x01890E, 0x04B967);
  // 01:8912
  BLOCK(0x8912, 6);
  RTS(0x018912);
}

// State 2: accelerate towards the facing side, held at 6 pixels per frame on that side; move,
// on-screen test; outside the window it is deleted ($0A0D counted down).
uint32_t body_01_8913_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8913
  BLOCK(0x8913, 6);
  BIT8(DP, 0x11);
  BVS(L_892A);
  // 01:8917
  BLOCK(0x8917, 8);
  JSL_AT(0x018917, 0x02D6F8);
  // 01:891B
  BLOCK(0x891B, 12);
  REP(0x20);
  LDA16(IMM, 0xFA00);
  CMP16(DP, 0x1A);
  BPL(L_8926);
  // 01:8924
  BLOCK(0x8924, 3);
  BRA(L_8939);
L_8926:  // 01:8926
  BLOCK(0x8926, 7);
  STA16(DP, 0x1A);
  BRA(L_8939);
L_892A:  // 01:892A
  BLOCK(0x892A, 8);
  JSL_AT(0x01892A, 0x02D719);
  // 01:892E
  BLOCK(0x892E, 12);
  REP(0x20);
  LDA16(IMM, 0x0600);
  CMP16(DP, 0x1A);
  BPL(L_8939);
  // 01:8937
  BLOCK(0x8937, 4);
  STA16(DP, 0x1A);
L_8939:  // 01:8939
  BLOCK(0x8939, 11);
  SEP(0x20);
  JSL_AT(0x01893B, 0x02D636);
  // 01:893F
  BLOCK(0x893F, 5);
  LDA8(DP, 0x0E);
  BEQ(L_896C);
  // 01:8943
  BLOCK(0x8943, 8);
  JSL_AT(0x018943, 0x04B94A);
  // 01:8947
  BLOCK(0x8947, 6);
  RTS(0x018947);
L_896C:  // 01:896C
  BLOCK(0x896C, 14);
  DEC8(ABS, 0x0A0D);
  JSL_AT(0x01896F, 0x02D933);
  // 01:8973
  BLOCK(0x8973, 6);
  RTS(0x018973);
}

// State 4: X speed reversed, 3 pixels per frame upward, no acceleration; no further hits.
uint32_t body_01_8948_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8948
  BLOCK(0x8948, 29);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1E);
  SEP(0x20);
  JSL_AT(0x01895B, 0x02D636);
  // 01:895F
  BLOCK(0x895F, 16);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x018965);
}

// States 6 and 8: the effect at the contact point, then deleted ($0A0D counted down).
uint32_t body_01_8966_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8966
  BLOCK(0x8966, 13);
  INC8(DP, 0x30);
  JSL_AT(0x018968, 0x04D757);
  // 01:896C
  BLOCK(0x896C, 14);
  DEC8(ABS, 0x0A0D);
  JSL_AT(0x01896F, 0x02D933);
  // 01:8973
  BLOCK(0x8973, 6);
  RTS(0x018973);
}

// ---- Handler table T5 slot 1 ---------------------------------------------------------------------

static const RecompRoutine *const kTable897E[] = {&kRoutine018988, &kRoutine0189DB, &kRoutine018A6C, &kRoutine0189D7,
                                                  &kRoutine018AA5};

// Root: the state routine by +$01, then the frame graphics queued in every state.
uint32_t body_01_8974_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8974
  BLOCK(0x8974, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x018976, 0x897E, kTable897E);
  // 01:8979
  BLOCK(0x8979, 8);
  JSL_AT(0x018979, 0x04BCA2);
  // 01:897D
  BLOCK(0x897D, 6);
  RTL(0x01897D);
}

// State 0: X at the player's offset point, Y the player's plus the pose's Y offset, 6 pixels per
// frame towards the facing; frame piece table and animation by the sub-type, stream 0.
uint32_t body_01_8988_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8988
  BLOCK(0x8988, 6);
  JSR(0x018988, 0x8B6B, kRoutine018B6B);
  // 01:898B
  BLOCK(0x898B, 37);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  REP(0x21);
  LDA16(ABS, 0x09E0);
  ADC16(ABS, 0x0002);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0600);
  BIT16(DP, 0x10);
  BVS(L_89A6);
  // 01:89A3
  BLOCK(0x89A3, 3);
  LDA16(IMM, 0xFA00);
L_89A6:  // 01:89A6
  BLOCK(0x89A6, 22);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  STZ8(DP, 0x30);
  JSL_AT(0x0189AE, 0x02D636);
  // 01:89B2
  BLOCK(0x89B2, 5);
  LDA8(DP, 0x0B);
  BNE(L_89C4);
  // 01:89B6
  BLOCK(0x89B6, 18);
  LDA8(IMM, 0x19);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDC);
  STA8(DP, 0x32);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x16);
  BRA(L_89D0);
L_89C4:  // 01:89C4
  BLOCK(0x89C4, 15);
  LDA8(IMM, 0x84);
  STA8(DP, 0x31);
  LDA8(IMM, 0xDD);
  STA8(DP, 0x32);
  LDA8(IMM, 0x4D);
  STA8(DP, 0x16);
L_89D0:  // 01:89D0
  BLOCK(0x89D0, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x0189D2, 0x04B967);
  // 01:89D6
  BLOCK(0x89D6, 6);
  RTS(0x0189D6);
}

static const RecompRoutine *const kTable89F3[] = {&kRoutine0189F7, &kRoutine018A4E};

// The code at $89DB: the sub-state routine, the on-screen test; outside the window the record
// is deleted in the next frame (state 8, sub-state 4, hit lock 4).
static uint32_t tail_01_89DB(CpuState *cpu, const RecompFrame &rf_) {
  // 01:89DB
  BLOCK(0x89DB, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x0189DD, 0x89F3, kTable89F3);
  // 01:89E0
  BLOCK(0x89E0, 8);
  JSL_AT(0x0189E0, 0x02D636);
  // 01:89E4
  BLOCK(0x89E4, 5);
  LDA8(DP, 0x0E);
  BNE(L_89F2);
  // 01:89E8
  BLOCK(0x89E8, 13);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STA8(DP, 0x30);
L_89F2:  // 01:89F2
  BLOCK(0x89F2, 6);
  RTS(0x0189F2);
}

// State 6: back to state 2, whose work runs in the same frame.
uint32_t body_01_89D7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:89D7
  BLOCK(0x89D7, 5);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  return tail_01_89DB(cpu, rf_);  // runs on into $89DB
}

// State 2: charge at the player or flight, by +$02.
uint32_t body_01_89DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_89DB(cpu, rf_);
}

// Sub-state 0, the charge: the animation from stream 0; at the marked frame the flight is armed;
// X follows the player, Y only in pose $55 of a changed appearance; collision set by the frame.
uint32_t body_01_89F7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:89F7
  BLOCK(0x89F7, 5);
  LDA8(DP, 0x03);
  BNE(L_8A03);
  // 01:89FB
  BLOCK(0x89FB, 15);
  INC8(DP, 0x03);
  LDA8(IMM, 0x00);
  JSL_AT(0x0189FF, 0x04B967);
L_8A03:  // 01:8A03
  BLOCK(0x8A03, 5);
  LDA8(DP, 0x0F);
  BPL(L_8A1F);
  // 01:8A07
  BLOCK(0x8A07, 23);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  STZ8(DP, 0x03);
  STZ8(DP, 0x30);
  REP(0x20);
  LDA16(IMM, 0x0600);
  BIT16(DP, 0x10);
  BVS(L_8A1B);
  // 01:8A18
  BLOCK(0x8A18, 3);
  LDA16(IMM, 0xFA00);
L_8A1B:  // 01:8A1B
  BLOCK(0x8A1B, 7);
  STA16(DP, 0x1A);
  SEP(0x20);
L_8A1F:  // 01:8A1F
  BLOCK(0x8A1F, 8);
  JSL_AT(0x018A1F, 0x04B94A);
  // 01:8A23
  BLOCK(0x8A23, 6);
  JSR(0x018A23, 0x8B8B, kRoutine018B8B);
  // 01:8A26
  BLOCK(0x8A26, 6);
  LDA8(ABS, 0x0A8E);
  BEQ(L_8A3E);
  // 01:8A2B
  BLOCK(0x8A2B, 10);
  LDA8(ABS, 0x09EF);
  AND8(IMM, 0x7F);
  CMP8(IMM, 0x55);
  BNE(L_8A3E);
  // 01:8A34
  BLOCK(0x8A34, 18);
  REP(0x20);
  CLC();
  LDA16(DP, 0x08);
  ADC16(ABS, 0x0002);
  STA16(DP, 0x08);
L_8A3E:  // 01:8A3E
  BLOCK(0x8A3E, 28);
  REP(0x20);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x007F);
  CLC();
  ADC16(IMM, 0xB7FF);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x018A4D);
}

// Sub-state 2, the flight: collision set $B80F and stream 1 on the first frame, then the motion
// step and the animation.
uint32_t body_01_8A4E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8A4E
  BLOCK(0x8A4E, 5);
  LDA8(DP, 0x03);
  BNE(L_8A63);
  // 01:8A52
  BLOCK(0x8A52, 28);
  INC8(DP, 0x03);
  REP(0x20);
  LDA16(IMM, 0xB80F);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x01);
  JSL_AT(0x018A5F, 0x04B967);
L_8A63:  // 01:8A63
  BLOCK(0x8A63, 8);
  JSL_AT(0x018A63, 0x02D78E);
  // 01:8A67
  BLOCK(0x8A67, 8);
  JSL_AT(0x018A67, 0x04B94A);
  // 01:8A6B
  BLOCK(0x8A6B, 6);
  RTS(0x018A6B);
}

static const RecompRoutine *const kTable8A76[] = {&kRoutine018A7A, &kRoutine018A93};

// State 4: the sub-state routine, then the on-screen test.
uint32_t body_01_8A6C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8A6C
  BLOCK(0x8A6C, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x018A6E, 0x8A76, kTable8A76);
  // 01:8A71
  BLOCK(0x8A71, 8);
  JSL_AT(0x018A71, 0x02D636);
  // 01:8A75
  BLOCK(0x8A75, 6);
  RTS(0x018A75);
}

// State 4 sub-state 0: to the contact point, hit lock counted, stream 3.
uint32_t body_01_8A7A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8A7A
  BLOCK(0x8A7A, 42);
  REP(0x30);
  LDA16(DP, 0x33);
  STA16(DP, 0x05);
  LDA16(DP, 0x35);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  INC8(DP, 0x30);
  LDA8(IMM, 0x03);
  JSL_AT(0x018A8E, 0x04B967);
  // 01:8A92
  BLOCK(0x8A92, 6);
  RTS(0x018A92);
}

// State 4 sub-state 2: the impact animation; at its mark the deletion follows next frame.
uint32_t body_01_8A93_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8A93
  BLOCK(0x8A93, 5);
  LDA8(DP, 0x0F);
  BPL(L_8AA0);
  // 01:8A97
  BLOCK(0x8A97, 16);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x018A9F);
L_8AA0:  // 01:8AA0
  BLOCK(0x8AA0, 8);
  JSL_AT(0x018AA0, 0x04B94A);
  // 01:8AA4
  BLOCK(0x8AA4, 6);
  RTS(0x018AA4);
}

static const RecompRoutine *const kTable8AAA[] = {&kRoutine018AB0, &kRoutine018ACD, &kRoutine018ADE};

// State 8: the sub-state routine by a tail jump; it returns to the root.
uint32_t body_01_8AA5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AA5
  BLOCK(0x8AA5, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x018AA7, 0x8AAA, kTable8AAA);
}

// State 8 sub-state 0: to the contact point, hit lock counted, on-screen test, stream 2.
uint32_t body_01_8AB0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AB0
  BLOCK(0x8AB0, 40);
  REP(0x30);
  LDA16(DP, 0x33);
  STA16(DP, 0x05);
  LDA16(DP, 0x35);
  STA16(DP, 0x08);
  SEP(0x30);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  JSL_AT(0x018AC2, 0x02D636);
  // 01:8AC6
  BLOCK(0x8AC6, 10);
  LDA8(IMM, 0x02);
  JSL_AT(0x018AC8, 0x04B967);
  // 01:8ACC
  BLOCK(0x8ACC, 6);
  RTS(0x018ACC);
}

// State 8 sub-state 2: the impact animation; at its mark sub-state 4 follows.
uint32_t body_01_8ACD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8ACD
  BLOCK(0x8ACD, 5);
  LDA8(DP, 0x0F);
  BPL(L_8AD5);
  // 01:8AD1
  BLOCK(0x8AD1, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_8AD5:  // 01:8AD5
  BLOCK(0x8AD5, 8);
  JSL_AT(0x018AD5, 0x02D636);
  // 01:8AD9
  BLOCK(0x8AD9, 8);
  JSL_AT(0x018AD9, 0x04B94A);
  // 01:8ADD
  BLOCK(0x8ADD, 6);
  RTS(0x018ADD);
}

// State 8 sub-state 4: $0A0D and $0A55 counted down, the record deleted.
uint32_t body_01_8ADE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8ADE
  BLOCK(0x8ADE, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JSL_AT(0x018AE4, 0x02D933);
  // 01:8AE8
  BLOCK(0x8AE8, 6);
  RTS(0x018AE8);
}

// ---- Handler table T5 slot 6 ---------------------------------------------------------------------

static const RecompRoutine *const kTable8AEF[] = {&kRoutine018AF9, &kRoutine018B29, &kRoutine018B3A, &kRoutine018B5A,
                                                  &kRoutine018B5A};

// Root: the state routine by +$01.
uint32_t body_01_8AE9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AE9
  BLOCK(0x8AE9, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x018AEB, 0x8AEF, kTable8AEF);
  // 01:8AEE
  BLOCK(0x8AEE, 6);
  RTL(0x018AEE);
}

// State 0: placed at the player's offset point, 6 pixels per frame towards its facing, counted in $0A3B.
uint32_t body_01_8AF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8AF9
  BLOCK(0x8AF9, 6);
  JSR(0x018AF9, 0x8B6B, kRoutine018B6B);
  // 01:8AFC
  BLOCK(0x8AFC, 18);
  INC8(ABS, 0x0A3B);
  REP(0x20);
  LDA16(IMM, 0x0600);
  BIT16(DP, 0x10);
  BVS(L_8B0B);
  // 01:8B08
  BLOCK(0x8B08, 3);
  LDA16(IMM, 0xFA00);
L_8B0B:  // 01:8B0B
  BLOCK(0x8B0B, 32);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xB7FB);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  JSL_AT(0x018B1A, 0x02D636);
  // 01:8B1E
  BLOCK(0x8B1E, 15);
  LDA8(IMM, 0x08);
  STA8(DP, 0x16);
  LDA8(IMM, 0x04);
  JSL_AT(0x018B24, 0x04B967);
  // 01:8B28
  BLOCK(0x8B28, 6);
  RTS(0x018B28);
}

// State 2: a motion step and the on-screen test; off screen the record is deleted ($0A0D, $0A3B
// counted down).
uint32_t body_01_8B29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B29
  BLOCK(0x8B29, 8);
  JSL_AT(0x018B29, 0x02D6F8);
  // 01:8B2D
  BLOCK(0x8B2D, 8);
  JSL_AT(0x018B2D, 0x02D636);
  // 01:8B31
  BLOCK(0x8B31, 5);
  LDA8(DP, 0x0E);
  BEQ(L_8B60);
  // 01:8B35
  BLOCK(0x8B35, 8);
  JSL_AT(0x018B35, 0x04B94A);
  // 01:8B39
  BLOCK(0x8B39, 6);
  RTS(0x018B39);
L_8B60:  // 01:8B60
  BLOCK(0x8B60, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A3B);
  JSL_AT(0x018B66, 0x02D933);
  // 01:8B6A
  BLOCK(0x8B6A, 6);
  RTS(0x018B6A);
}

// State 4: the X speed reversed, 3 pixels per frame upward with a pull of $40; no further hits.
uint32_t body_01_8B3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B3A
  BLOCK(0x8B3A, 39);
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  JSL_AT(0x018B4F, 0x02D636);
  // 01:8B53
  BLOCK(0x8B53, 16);
  INC8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  RTS(0x018B59);
}

// States 6 and 8: a small object of type 9 left at the contact point; counted down and deleted.
uint32_t body_01_8B5A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B5A
  BLOCK(0x8B5A, 13);
  INC8(DP, 0x30);
  JSL_AT(0x018B5C, 0x04D757);
  // 01:8B60
  BLOCK(0x8B60, 20);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A3B);
  JSL_AT(0x018B66, 0x02D933);
  // 01:8B6A
  BLOCK(0x8B6A, 6);
  RTS(0x018B6A);
}

// ---- Placement from the player offset tables ---------------------------------------------------

// The code at $8B8B: Y-skip flag $0004 set for a record of type 1, then the placement.
static uint32_t tail_01_8B8B(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8B8B
  BLOCK(0x8B8B, 11);
  STZ8(ABS, 0x0004);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x01);
  BNE(L_8B97);
  // 01:8B94
  BLOCK(0x8B94, 6);
  DEC8(ABS, 0x0004);
L_8B97:  // 01:8B97
  BLOCK(0x8B97, 3);
  BRA_TAIL(0x018B97, 0x8BA0, kRoutine018BA0);
}

// Initialise and place: state 2, the player's facing bits with 4 (6 for type 1), timer 0.
uint32_t body_01_8B6B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B6B
  BLOCK(0x8B6B, 17);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x0000);
  LDA8(DP, 0x0A);
  CMP8(IMM, 0x01);
  BNE(L_8B7F);
  // 01:8B7A
  BLOCK(0x8B7A, 6);
  LDA8(IMM, 0x06);
  STA8(ABS, 0x0000);
L_8B7F:  // 01:8B7F
  BLOCK(0x8B7F, 15);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(ABS, 0x0000);
  STA8(DP, 0x11);
  STZ8(DP, 0x30);
  return tail_01_8B8B(cpu, rf_);  // runs on into $8B8B
}

// Near entry: the placement, the Y position kept for a record of type 1.
uint32_t body_01_8B8B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8B8B(cpu, rf_);
}

// Far entry: the placement with both offsets.
uint32_t body_01_8B99_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8B99
  BLOCK(0x8B99, 10);
  STZ8(ABS, 0x0004);
  JSR(0x018B9C, 0x8BA0, kRoutine018BA0);
  // 01:8B9F
  BLOCK(0x8B9F, 6);
  RTL(0x018B9F);
}

// The record (kept in X, D = 0) at the player's position plus the offset pair of the player's
// animation entry, from set 0 or set 1 by $0A8E; the X offset mirrored by the record's flip.
uint32_t body_01_8BA0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8BA0
  BLOCK(0x8BA0, 20);
  PHD();
  REP(0x30);
  TDC();
  TAX16();
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(ABS, 0x0A8E);
  AND16(IMM, 0x00FF);
  BNE(L_8BC4);
  // 01:8BB1
  BLOCK(0x8BB1, 23);
  LDA16(IMM, 0x0039);
  STA16(DP, 0x12);
  STA16(DP, 0x16);
  LDA16(IMM, 0x9000);
  STA16(DP, 0x10);
  LDA16(IMM, 0x9064);
  STA16(DP, 0x14);
  BRA(L_8BD5);
L_8BC4:  // 01:8BC4
  BLOCK(0x8BC4, 20);
  LDA16(IMM, 0x0039);
  STA16(DP, 0x12);
  STA16(DP, 0x16);
  LDA16(IMM, 0x9161);
  STA16(DP, 0x10);
  LDA16(IMM, 0x91D9);
  STA16(DP, 0x14);
L_8BD5:  // 01:8BD5
  BLOCK(0x8BD5, 24);
  LDA16(ABS, 0x09EF);
  AND16(IMM, 0x007F);
  TAY16();
  LDA16(DPINDLY, 0x10);
  AND16(IMM, 0x00FF);
  TAY16();
  BNE(L_8BE6);
  // 01:8BE3
  BLOCK(0x8BE3, 5);
  SEC();
  BRA(L_8C20);
L_8BE6:  // 01:8BE6
  BLOCK(0x8BE6, 13);
  LDA16(DPINDLY, 0x14);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8BF4);
  // 01:8BF1
  BLOCK(0x8BF1, 3);
  ORA16(IMM, 0xFF00);
L_8BF4:  // 01:8BF4
  BLOCK(0x8BF4, 10);
  STA16(DP, 0x02);
  BIT16(DP, 0x03);
  BMI(L_8C01);
  // 01:8BFA
  BLOCK(0x8BFA, 13);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(ABSX, 0x0008);
L_8C01:  // 01:8C01
  BLOCK(0x8C01, 17);
  INY16();
  LDA16(DPINDLY, 0x14);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C0F);
  // 01:8C0C
  BLOCK(0x8C0C, 3);
  ORA16(IMM, 0xFF00);
L_8C0F:  // 01:8C0F
  BLOCK(0x8C0F, 8);
  BIT16(ABSX, 0x0010);
  BVC(L_8C18);
  // 01:8C14
  BLOCK(0x8C14, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8C18:  // 01:8C18
  BLOCK(0x8C18, 15);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(ABSX, 0x0005);
  CLC();
L_8C20:  // 01:8C20
  BLOCK(0x8C20, 14);
  SEP(0x30);
  PLD();
  RTS(0x018C23);
}

// ---- Placement and mirroring services ----------------------------------------------------------

// The code at $8C2F: the record at the player's position plus the offset pair that the player's
// frame selects (X mirrored by the player's flip); carry set when the frame has none.
static uint32_t tail_01_8C2F(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8C2F
  BLOCK(0x8C2F, 26);
  REP(0x30);
  LDA16(ABS, 0x09EF);
  AND16(IMM, 0x007F);
  TAX16();
  LDA16(LONGX, 0x399000);
  AND16(IMM, 0x00FF);
  TAX16();
  BNE(L_8C44);
  // 01:8C41
  BLOCK(0x8C41, 5);
  SEC();
  BRA(L_8C79);
L_8C44:  // 01:8C44
  BLOCK(0x8C44, 14);
  LDA16(LONGX, 0x399064);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C54);
  // 01:8C51
  BLOCK(0x8C51, 3);
  ORA16(IMM, 0xFF00);
L_8C54:  // 01:8C54
  BLOCK(0x8C54, 25);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  LDA16(LONGX, 0x399065);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_8C69);
  // 01:8C66
  BLOCK(0x8C66, 3);
  ORA16(IMM, 0xFF00);
L_8C69:  // 01:8C69
  BLOCK(0x8C69, 7);
  BIT16(ABS, 0x09E8);
  BVC(L_8C72);
  // 01:8C6E
  BLOCK(0x8C6E, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8C72:  // 01:8C72
  BLOCK(0x8C72, 13);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  CLC();
L_8C79:  // 01:8C79
  BLOCK(0x8C79, 9);
  SEP(0x30);
  RTS(0x018C7B);
}

// Placement from the offset tables (the entry at $8C2F).
uint32_t body_01_8C2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8C2F(cpu, rf_);
}

// The player's facing (bit 6 of $09E9) into +$11, then the placement at $8C2F.
uint32_t body_01_8C24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8C24
  BLOCK(0x8C24, 19);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  AND8(ABS, 0x09E9);
  TSB8(DP, 0x11);
  return tail_01_8C2F(cpu, rf_);
}

// The record 2 pixels beside the player (mirrored by its own flip) and 36 or 44 above.
uint32_t body_01_8C7C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8C7C
  BLOCK(0x8C7C, 14);
  REP(0x20);
  LDA16(IMM, 0x0002);
  JSL(0x018C81, 0x018CA4, kRoutine018CA4);
  // 01:8C85
  BLOCK(0x8C85, 21);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1FD1);
  BIT16(IMM, 0x0002);
  BEQ(L_8C98);
  // 01:8C93
  BLOCK(0x8C93, 6);
  LDA16(IMM, 0xFFD4);
  BRA(L_8C9B);
L_8C98:  // 01:8C98
  BLOCK(0x8C98, 3);
  LDA16(IMM, 0xFFDC);
L_8C9B:  // 01:8C9B
  BLOCK(0x8C9B, 20);
  CLC();
  ADC16(ABS, 0x09E0);
  STA16(DP, 0x08);
  SEP(0x20);
  RTL(0x018CA3);
}

// The 16-bit B:A negated when the record's horizontal flip (bit 6 of +$11) is set; P kept.
uint32_t body_01_8CA4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CA4
  BLOCK(0x8CA4, 12);
  PHP();
  REP(0x20);
  BIT16(DP, 0x10);
  BVS(L_8CAD);
  // 01:8CAB
  BLOCK(0x8CAB, 3);
  BRA(L_8CB1);
L_8CAD:  // 01:8CAD
  BLOCK(0x8CAD, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8CB1:  // 01:8CB1
  BLOCK(0x8CB1, 10);
  PLP();
  RTL(0x018CB2);
}

// The 16-bit B:A negated when the record's vertical flip (bit 7 of +$11) is set; P kept.
uint32_t body_01_8CB3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CB3
  BLOCK(0x8CB3, 12);
  PHP();
  REP(0x20);
  BIT16(DP, 0x10);
  BMI(L_8CBC);
  // 01:8CBA
  BLOCK(0x8CBA, 3);
  BRA(L_8CC0);
L_8CBC:  // 01:8CBC
  BLOCK(0x8CBC, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8CC0:  // 01:8CC0
  BLOCK(0x8CC0, 10);
  PLP();
  RTL(0x018CC1);
}

// ---- Handler table T5 slot 2 ---------------------------------------------------------------------

static const RecompRoutine *const kTable8CC7[] = {&kRoutine018CD3, &kRoutine018D30, &kRoutine018D2A,
                                                  &kRoutine018D2A, &kRoutine018D2A, &kRoutine018DB4};

// Root: a tail jump into the state routine by +$01.
uint32_t body_01_8CC2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CC2
  BLOCK(0x8CC2, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x018CC4, 0x8CC7, kTable8CC7);
}

// State 0: graphics word and animation by the sub-type's low four bits, the animation from the
// stream in +$3C; a player-owned record sends sound $46, counts itself in $0A55 and takes the
// player's attribute bits; then the state-2 work in the same frame.
uint32_t body_01_8CD3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8CD3
  BLOCK(0x8CD3, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3A);
  LDA8(DP, 0x0B);
  BMI(L_8CE7);
  // 01:8CE5
  BLOCK(0x8CE5, 3);
  STZ8(DP, 0x18);
L_8CE7:  // 01:8CE7
  BLOCK(0x8CE7, 43);
  LDA8(DP, 0x0B);
  AND8(IMM, 0x0F);
  TAX8();
  LDA8(ABSX, 0xB863);
  STA8(DP, 0x31);
  LDA8(ABSX, 0xB864);
  STA8(DP, 0x32);
  TXA8();
  LSR_A8();
  CLC();
  ADC8(IMM, 0x4F);
  STA8(DP, 0x16);
  LDA8(DP, 0x3C);
  JSL_AT(0x018D00, 0x04B967);
  // 01:8D04
  BLOCK(0x8D04, 8);
  JSL_AT(0x018D04, 0x04BCA2);
  // 01:8D08
  BLOCK(0x8D08, 11);
  LDA8(DP, 0x0F);
  STA8(DP, 0x3B);
  LDA8(DP, 0x0B);
  BMI_TAIL(0x018D0E, 0x8D30, kRoutine018D30);
  // 01:8D10
  BLOCK(0x8D10, 10);
  LDA8(IMM, 0x46);
  JSL_AT(0x018D12, 0x01802B);
  // 01:8D16
  BLOCK(0x8D16, 27);
  INC8(ABS, 0x0A55);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  LDA8(IMM, 0x00);
  JSL_AT(0x018D24, 0x04A556);
  // 01:8D28
  BLOCK(0x8D28, 3);
  BRA_TAIL(0x018D28, 0x8D30, kRoutine018D30);
}

// The code at $8D30: the end tests, the companion at a new marked frame, the stream taken over
// from $1F44, the animation, collision set and the owner's position; then the on-screen test.
static uint32_t tail_01_8D30(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8D30
  BLOCK(0x8D30, 5);
  LDA8(DP, 0x0B);
  BMI(L_8D4A);
  // 01:8D34
  BLOCK(0x8D34, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x5C);
  BEQ(L_8D4A);
  // 01:8D3B
  BLOCK(0x8D3B, 4);
  CMP8(IMM, 0x5E);
  BNE(L_8DAD);
  // 01:8D3F
  BLOCK(0x8D3F, 18);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x40);
  TSB8(DP, 0x11);
L_8D4A:  // 01:8D4A
  BLOCK(0x8D4A, 5);
  LDA8(DP, 0x0F);
  BPL(L_8D54);
  // 01:8D4E
  BLOCK(0x8D4E, 7);
  LDA8(DP, 0x13);
  CMP8(IMM, 0x01);
  BEQ(L_8DAD);
L_8D54:  // 01:8D54
  BLOCK(0x8D54, 11);
  LDA8(DP, 0x0F);
  CMP8(DP, 0x3B);
  STA8(DP, 0x3B);
  BEQ(L_8D6C);
  // 01:8D5C
  BLOCK(0x8D5C, 4);
  AND8(IMM, 0x40);
  BEQ(L_8D6C);
  // 01:8D60
  BLOCK(0x8D60, 8);
  LDA8(ABS, 0x1FD1);
  AND8(IMM, 0x02);
  BEQ(L_8D6C);
  // 01:8D67
  BLOCK(0x8D67, 6);
  JSR(0x018D67, 0x8E07, kRoutine018E07);
  // 01:8D6A
  BLOCK(0x8D6A, 5);
  INC8(DP, 0x3A);
L_8D6C:  // 01:8D6C
  BLOCK(0x8D6C, 5);
  LDA8(DP, 0x0B);
  BMI(L_8D84);
  // 01:8D70
  BLOCK(0x8D70, 9);
  LDA8(ABS, 0x1F44);
  CMP8(DP, 0x3C);
  BEQ(L_8D84);
  // 01:8D77
  BLOCK(0x8D77, 21);
  STA8(DP, 0x3C);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x0F);
  CLC();
  ADC8(DP, 0x3C);
  JSL_AT(0x018D80, 0x04B967);
L_8D84:  // 01:8D84
  BLOCK(0x8D84, 8);
  JSL_AT(0x018D84, 0x04B94A);
  // 01:8D88
  BLOCK(0x8D88, 8);
  JSL_AT(0x018D88, 0x04BCA2);
  // 01:8D8C
  BLOCK(0x8D8C, 6);
  JSR(0x018D8C, 0x8DC2, kRoutine018DC2);
  // 01:8D8F
  BLOCK(0x8D8F, 8);
  LDA8(DP, 0x0B);
  REP(0x30);
  BMI(L_8D9A);
  // 01:8D95
  BLOCK(0x8D95, 6);
  LDX16(IMM, 0x09D8);
  BRA(L_8D9D);
L_8D9A:  // 01:8D9A
  BLOCK(0x8D9A, 3);
  LDX16(IMM, 0x0CC8);
L_8D9D:  // 01:8D9D
  BLOCK(0x8D9D, 27);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  JML(0x018DA9, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_8DAD:  // 01:8DAD
  BLOCK(0x8DAD, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STA8(DP, 0x30);
  RTL(0x018DB3);
}

// States 4, 6 and 8: back to state 2 with the hit lock cleared, whose work runs in the same frame.
uint32_t body_01_8D2A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8D2A
  BLOCK(0x8D2A, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  return tail_01_8D30(cpu, rf_);  // runs on into $8D30
}

// State 2: follow the owner (the player, or the record at $0CC8 by bit 7 of the sub-type).
uint32_t body_01_8D30_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8D30(cpu, rf_);
}

// State $0A: a player-owned record counted down in $0A0D and $0A55; the record deleted.
uint32_t body_01_8DB4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8DB4
  BLOCK(0x8DB4, 5);
  LDA8(DP, 0x0B);
  BMI(L_8DBE);
  // 01:8DB8
  BLOCK(0x8DB8, 12);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
L_8DBE:  // 01:8DBE
  BLOCK(0x8DBE, 4);
  JML(0x018DBE, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// The collision-set pointer: kept while bit 4 of the frame byte is set (+$30 = that bit), else the
// base by the type byte and the word $1F44 plus 4 per step of the frame byte's low four bits.
uint32_t body_01_8DC2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8DC2
  BLOCK(0x8DC2, 10);
  LDA8(DP, 0x0F);
  AND8(IMM, 0x10);
  STA8(DP, 0x30);
  BEQ(L_8DCB);
  // 01:8DCA
  BLOCK(0x8DCA, 6);
  RTS(0x018DCA);
L_8DCB:  // 01:8DCB
  BLOCK(0x8DCB, 28);
  REP(0x20);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x000F);
  ASL_A16();
  ASL_A16();
  STA16(ABS, 0x0000);
  LDA16(DP, 0x0A);
  AND16(IMM, 0x00FF);
  BNE(L_8DED);
  // 01:8DDE
  BLOCK(0x8DDE, 7);
  LDA16(ABS, 0x1F44);
  BNE(L_8DE8);
  // 01:8DE3
  BLOCK(0x8DE3, 6);
  LDA16(IMM, 0xB817);
  BRA(L_8DFA);
L_8DE8:  // 01:8DE8
  BLOCK(0x8DE8, 6);
  LDA16(IMM, 0xB827);
  BRA(L_8DFA);
L_8DED:  // 01:8DED
  BLOCK(0x8DED, 7);
  LDA16(ABS, 0x1F44);
  BNE(L_8DF7);
  // 01:8DF2
  BLOCK(0x8DF2, 6);
  LDA16(IMM, 0xB837);
  BRA(L_8DFA);
L_8DF7:  // 01:8DF7
  BLOCK(0x8DF7, 3);
  LDA16(IMM, 0xB84B);
L_8DFA:  // 01:8DFA
  BLOCK(0x8DFA, 20);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x018E02);
}

// The companion: a record of type 4 in a free slot of the list's second part, with this record's
// attribute and class bytes, 32 pixels beside it on its facing side, at its Y.
uint32_t body_01_8E07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8E07
  BLOCK(0x8E07, 8);
  JSL_AT(0x018E07, 0x02D8C4);
  // 01:8E0B
  BLOCK(0x8E0B, 2);
  BNE(L_8E37);
  // 01:8E0D
  BLOCK(0x8E0D, 42);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  LDA8(DP, 0x12);
  STA8(ABSX, 0x0012);
  REP(0x20);
  LDA16(IMM, 0xFFE0);
  BIT16(DP, 0x10);
  BVC(L_8E2C);
  // 01:8E28
  BLOCK(0x8E28, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_8E2C:  // 01:8E2C
  BLOCK(0x8E2C, 22);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
L_8E37:  // 01:8E37
  BLOCK(0x8E37, 9);
  SEP(0x30);
  RTS(0x018E39);
}

// ---- Handler table T5 slots 4 and 5 --------------------------------------------------------------

static const RecompRoutine *const kTable8E3F[] = {&kRoutine018E4B, &kRoutine018E90, &kRoutine018F5E,
                                                  &kRoutine018E8E, &kRoutine018F44, &kRoutine018F98};

// Root: a tail jump into the state routine by +$01.
uint32_t body_01_8E3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8E3A
  BLOCK(0x8E3A, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x018E3C, 0x8E3F, kTable8E3F);
}

// State 0: counted in $0A0D and $0A55; 8 pixels per frame mirrored by the flip, collision set
// $B85F, piece table $E5EE, animation $4F stream $0E; the first frame queued and tested at once.
uint32_t body_01_8E4B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8E4B
  BLOCK(0x8E4B, 55);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  INC8(ABS, 0x0A0D);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x18);
  STZ8(DP, 0x37);
  STZ8(DP, 0x3A);
  REP(0x20);
  LDA16(IMM, 0xE5EE);
  STA16(DP, 0x31);
  LDA16(IMM, 0xF800);
  JSL(0x018E6B, 0x018CA4, kRoutine018CA4);
  // 01:8E6F
  BLOCK(0x8E6F, 37);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0xB85F);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x4F);
  STA8(DP, 0x16);
  LDA8(IMM, 0x0E);
  JSL_AT(0x018E82, 0x04B967);
  // 01:8E86
  BLOCK(0x8E86, 8);
  JSL_AT(0x018E86, 0x04BCA2);
  // 01:8E8A
  BLOCK(0x8E8A, 4);
  JML(0x018E8A, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

static const RecompRoutine *const kTable8E95[] = {&kRoutine018E9B, &kRoutine018EB6, &kRoutine018EC3};

// The code at $8E90: a tail jump into the sub-state routine by +$02.
static uint32_t tail_01_8E90(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8E90
  BLOCK(0x8E90, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x018E92, 0x8E95, kTable8E95);
}

// State 6: the hit lock cleared, then state 2 in the same call.
uint32_t body_01_8E8E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8E8E
  BLOCK(0x8E8E, 3);
  STZ8(DP, 0x30);
  return tail_01_8E90(cpu, rf_);  // runs on into $8E90
}

// State 2: moving, pausing or following, by +$02.
uint32_t body_01_8E90_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8E90(cpu, rf_);
}

// Sub-state 0: off screen it ends (state $0A), else the move, the animation, the frame graphics
// and the on-screen test.
uint32_t body_01_8E9B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8E9B
  BLOCK(0x8E9B, 5);
  LDA8(DP, 0x0E);
  BNE(L_8EA6);
  // 01:8E9F
  BLOCK(0x8E9F, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x018EA5);
L_8EA6:  // 01:8EA6
  BLOCK(0x8EA6, 8);
  JSL_AT(0x018EA6, 0x02D7F3);
  // 01:8EAA
  BLOCK(0x8EAA, 8);
  JSL_AT(0x018EAA, 0x04B94A);
  // 01:8EAE
  BLOCK(0x8EAE, 8);
  JSL_AT(0x018EAE, 0x04BCA2);
  // 01:8EB2
  BLOCK(0x8EB2, 4);
  JML(0x018EB2, 0x02D636, recomp_routine_at(cpu, 0x02D636));
}

// Sub-state 2: the pause counted down in +$37; at 0 sub-state 4 with +$37 = 4.
uint32_t body_01_8EB6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8EB6
  BLOCK(0x8EB6, 7);
  DEC8(DP, 0x37);
  BNE(L_8EC2);
  // 01:8EBA
  BLOCK(0x8EBA, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x37);
L_8EC2:  // 01:8EC2
  BLOCK(0x8EC2, 6);
  RTL(0x018EC2);
}

// Sub-state 4 (16-bit index registers to the end): on the linked record (+$38) while it lives,
// with the flip toggled while the frame byte's bit 7 counts +$37 down; the end at 0.
uint32_t body_01_8EC3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8EC3
  BLOCK(0x8EC3, 14);
  REP(0x10);
  LDX16(DP, 0x38);
  LDA8(ABSX, 0x0000);
  BEQ(L_8F33);
  // 01:8ECC
  BLOCK(0x8ECC, 7);
  LDA8(ABSX, 0x0027);
  BEQ(L_8F33);
  // 01:8ED1
  BLOCK(0x8ED1, 7);
  LDA8(ABSX, 0x000E);
  BEQ(L_8F33);
  // 01:8ED6
  BLOCK(0x8ED6, 8);
  JSL_AT(0x018ED6, 0x04B94A);
  // 01:8EDA
  BLOCK(0x8EDA, 8);
  JSL_AT(0x018EDA, 0x04BCA2);
  // 01:8EDE
  BLOCK(0x8EDE, 9);
  LDX16(DP, 0x38);
  BIT8(DP, 0x0F);
  BVC(L_8EF8);
  // 01:8EE4
  BLOCK(0x8EE4, 7);
  LDA8(ABSX, 0x0000);
  BEQ(L_8F33);
  // 01:8EE9
  BLOCK(0x8EE9, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x0A);
  BNE(L_8EF8);
  // 01:8EF0
  BLOCK(0x8EF0, 12);
  LDA8(ABSX, 0x0027);
  ORA8(IMM, 0x40);
  STA8(ABSX, 0x0027);
L_8EF8:  // 01:8EF8
  BLOCK(0x8EF8, 31);
  REP(0x20);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x0F);
  BPL(L_8F2F);
  // 01:8F0A
  BLOCK(0x8F0A, 7);
  DEC8(DP, 0x37);
  BNE(L_8F19);
  // 01:8F0E
  BLOCK(0x8F0E, 16);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(ABSX, 0x0033);
  BRA(L_8F2F);
L_8F19:  // 01:8F19
  BLOCK(0x8F19, 7);
  LDA8(DP, 0x37);
  CMP8(IMM, 0x02);
  BNE(L_8F29);
  // 01:8F1F
  BLOCK(0x8F1F, 13);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  ORA8(IMM, 0x80);
  STA8(DP, 0x11);
  BRA(L_8F2F);
L_8F29:  // 01:8F29
  BLOCK(0x8F29, 8);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
L_8F2F:  // 01:8F2F
  BLOCK(0x8F2F, 4);
  JML(0x018F2F, 0x02D636, recomp_routine_at(cpu, 0x02D636));
L_8F33:  // 01:8F33
  BLOCK(0x8F33, 14);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTL(0x018F39);
}

// The code at $8F64: a small object of type $10 at the contact point (+$33, +$35) with this
// record's attribute byte and the transfer-list entries of descriptor $24; none when the list is full.
static uint32_t tail_01_8F64(CpuState *cpu, const RecompFrame &rf_) {
  // 01:8F64
  BLOCK(0x8F64, 8);
  JSL_AT(0x018F64, 0x02D859);
  // 01:8F68
  BLOCK(0x8F68, 2);
  BNE(L_8F95);
  // 01:8F6A
  BLOCK(0x8F6A, 70);
  LDA8(IMM, 0x88);
  STA8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000B);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0018);
  REP(0x20);
  LDA16(DP, 0x33);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x35);
  STA16(ABSX, 0x0008);
  SEP(0x10);
  LDY8(IMM, 0x24);
  JSL_AT(0x018F91, 0x00872F);
L_8F95:  // 01:8F95
  BLOCK(0x8F95, 9);
  SEP(0x20);
  RTL(0x018F97);
}

// State 8: the next type, the pause of 14 frames, stream $10, and the small object.
uint32_t body_01_8F44_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8F44
  BLOCK(0x8F44, 33);
  INC8(DP, 0x0A);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x37);
  INC8(DP, 0x30);
  LDA8(IMM, 0x10);
  JSL_AT(0x018F54, 0x04B967);
  // 01:8F58
  BLOCK(0x8F58, 8);
  JSL_AT(0x018F58, 0x04BCA2);
  // 01:8F5C
  BLOCK(0x8F5C, 3);
  return tail_01_8F64(cpu, rf_);  // BRA $8F64
}

// State 4: the end (state $0A) and the small object.
uint32_t body_01_8F5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8F5E
  BLOCK(0x8F5E, 8);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  return tail_01_8F64(cpu, rf_);  // runs on into $8F64
}

// State $0A: $0A0D and $0A55 counted down, the record deleted.
uint32_t body_01_8F98_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8F98
  BLOCK(0x8F98, 16);
  DEC8(ABS, 0x0A0D);
  DEC8(ABS, 0x0A55);
  JML(0x018F9E, 0x02D933, recomp_routine_at(cpu, 0x02D933));
}

// ---- Handler table T5 slot 3 ---------------------------------------------------------------------

// Root: the state routine by +$01 (states 4 and 8 lie in $01:9000-$01:97FF).
uint32_t body_01_8FA2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  const RecompRoutine state4 = recomp_routine_at(cpu, 0x0190B4), state8 = recomp_routine_at(cpu, 0x019068);
  const RecompRoutine *const table[] = {&kRoutine018FB2, &kRoutine018FEF, &state4, &kRoutine018FE9, &state8};
  // 01:8FA2
  BLOCK(0x8FA2, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x018FA4, 0x8FA8, table);
  // 01:8FA7
  BLOCK(0x8FA7, 6);
  RTL(0x018FA7);
}

// State 0: the player's counter update, counted in $0A55, the player's attribute bits, placed at
// the player's offset point; piece table and animation number from ROM by the sub-type.
uint32_t body_01_8FB2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8FB2
  BLOCK(0x8FB2, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x018FB4, 0x04A556);
  // 01:8FB8
  BLOCK(0x8FB8, 41);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x30);
  INC8(ABS, 0x0A55);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x10);
  STZ8(DP, 0x37);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x06);
  STA8(DP, 0x11);
  JSL(0x018FD0, 0x018B99, kRoutine018B99);
  // 01:8FD4
  BLOCK(0x8FD4, 36);
  LDX8(DP, 0x0B);
  LDA8(ABSX, 0xB86F);
  STA8(DP, 0x31);
  LDA8(ABSX, 0xB870);
  STA8(DP, 0x32);
  TXA8();
  LSR_A8();
  TAX8();
  LDA8(ABSX, 0xB873);
  STA8(DP, 0x16);
  RTS(0x018FE8);
}

// The code at $8FEF: the sub-state routine, the frame graphics and the on-screen test; a visible
// object leaves a small object every fourth frame, an invisible one is deleted next frame; the
// collision set by the frame byte (the code at $90F1).
static uint32_t tail_01_8FEF(CpuState *cpu, const RecompFrame &rf_) {
  const RecompRoutine held = recomp_routine_at(cpu, 0x01901F), flying = recomp_routine_at(cpu, 0x019040);
  const RecompRoutine *const table[] = {&held, &flying};
  // 01:8FEF
  BLOCK(0x8FEF, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x018FF1, 0x901B, table);
  // 01:8FF4
  BLOCK(0x8FF4, 8);
  JSL_AT(0x018FF4, 0x04BCA2);
  // 01:8FF8
  BLOCK(0x8FF8, 8);
  JSL_AT(0x018FF8, 0x02D636);
  // 01:8FFC
  BLOCK(0x8FFC, 5);
  LDA8(DP, 0x0E);
  BEQ(L_900F);
  // 01:9000
  BLOCK(0x9000, 8);
  LDA8(ABS, 0x09CB);
  AND8(IMM, 0x03);
  BNE(L_900C);
  // 01:9007
  BLOCK(0x9007, 6);
  JSR_AT(0x019007, 0x9105);
  // 01:900A
  BLOCK(0x900A, 5);
  INC8(DP, 0x37);
L_900C:  // 01:900C
  BLOCK(0x900C, 3);
  JMP_LOCAL(L_90F1);
L_900F:  // 01:900F
  BLOCK(0x900F, 16);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  STA8(DP, 0x30);
  BRA(L_900C);
L_90F1:  // 01:90F1
  BLOCK(0x90F1, 30);
  REP(0x20);
  LDA16(DP, 0x0F);
  AND16(IMM, 0x000F);
  ASL_A16();
  ASL_A16();
  ADC16(IMM, 0xB867);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x019101);
}

// State 6: back to state 2 with the hit lock cleared, in the same call.
uint32_t body_01_8FE9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8FE9
  BLOCK(0x8FE9, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  return tail_01_8FEF(cpu, rf_);  // runs on into $8FEF
}

// State 2: held at the player, then flying, by +$02.
uint32_t body_01_8FEF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_01_8FEF(cpu, rf_);
}
