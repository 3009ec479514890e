// Translated routines of $04:F800-$04:FFFF: the handlers of T1 slots 11 to 13 (a breakable
// part bound to its creator, a thrown timed charge, and an object with two projectile forms
// and an attached part): their states after the set-up of slot 11, and the roots of slots 12
// and 13 with all their states.
#include "game/bank04_part0f.h"

#include "game/bank04_part0e.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Handler table T1 slot 11: the breakable part ----

// State 6: sub-state 0 runs state 8 at once; else +$30 counts down while the main state
// runs, and the interaction dispatcher ends the count (or runs at once with bit 7 of +$33).
uint32_t body_04_F818_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F818
  BLOCK(0xF818, 5);
  LDA8(DP, 0x02);
  BEQ_TAIL(0x04F81A, 0xF828, kRoutine04F828);
  // 04:F81C
  BLOCK(0xF81C, 5);
  LDA8(DP, 0x33);
  BMI(L_F824);
  // 04:F820
  BLOCK(0xF820, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F822, 0xF834, kRoutine04F834);
L_F824:  // 04:F824
  BLOCK(0xF824, 4);
  JML_AT(0x04F824, 0x02DB3F);
}

// State 8: state 2 with the timer cleared, run at once.
uint32_t body_04_F828_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F828
  BLOCK(0xF828, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  BRA_TAIL(0x04F82E, 0xF834, kRoutine04F834);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F830_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F830
  BLOCK(0xF830, 4);
  JML_AT(0x04F830, 0x02DDF6);
}

static const RecompRoutine *const kTableF83D[] = {&kRoutine04F841, &kRoutine04F866};

// State 2: the attribute byte back from +$10 (ends a hit's flash), then the sub-state.
uint32_t body_04_F834_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F834
  BLOCK(0xF834, 15);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  LDX8(DP, 0x02);
  JMP_TABLE(0x04F83A, 0xF83D, kTableF83D);
}

// Sub-state 0, bound: the creator's +$35 releases the part (bit 5), bursts it (bit 6 or 7)
// or makes it vanish (bit 0); unless burst or vanished it runs as released this frame.
// Leaves 16-bit index registers.
uint32_t body_04_F841_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F841
  BLOCK(0xF841, 16);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x0035);
  BIT8(IMM, 0x20);
  BNE(L_F862);
  // 04:F84C
  BLOCK(0xF84C, 4);
  BIT8(IMM, 0xC0);
  BNE(L_F85B);
  // 04:F850
  BLOCK(0xF850, 4);
  BIT8(IMM, 0x01);
  BEQ_TAIL(0x04F852, 0xF866, kRoutine04F866);
  // 04:F854
  BLOCK(0xF854, 16);
  INC8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04F85A);
L_F85B:  // 04:F85B
  BLOCK(0xF85B, 14);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04F861);
L_F862:  // 04:F862
  BLOCK(0xF862, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JMP(0x04F866, 0xF866, kRoutine04F866);  // runs on into $F866
}

// Sub-state 2: contact and shots; destroyed it leaves for the burst, else it flashes on a
// hit and goes through the on-screen test.
uint32_t body_04_F866_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F866
  BLOCK(0xF866, 11);
  SEP(0x20);
  JSL_AT(0x04F868, 0x04CB31);
  // 04:F86C
  BLOCK(0xF86C, 8);
  JSL_AT(0x04F86C, 0x04CB74);
  // 04:F870
  BLOCK(0xF870, 2);
  BEQ(L_F87A);
  // 04:F872
  BLOCK(0xF872, 2);
  BVS(L_F87E);
  // 04:F874
  BLOCK(0xF874, 2);
  BMI(L_F87E);
  // 04:F876
  BLOCK(0xF876, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_F87A:  // 04:F87A
  BLOCK(0xF87A, 4);
  JML_AT(0x04F87A, 0x02D636);
L_F87E:  // 04:F87E
  BLOCK(0xF87E, 14);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x04F884);
}

// State 4: +$02 not 0 deletes the record (its bits out of $1F54); 0 bursts it: random
// outcome, standard effect, sound $23 and six pieces (sub-types 3 and 4), then +$02 = 1.
uint32_t body_04_F89B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F89B
  BLOCK(0xF89B, 5);
  LDA8(DP, 0x02);
  BEQ(L_F8A8);
  // 04:F89F
  BLOCK(0xF89F, 13);
  LDA8(DP, 0x1F);
  TRB8(ABS, 0x1F54);
  JML_AT(0x04F8A4, 0x02D933);
L_F8A8:  // 04:F8A8
  BLOCK(0xF8A8, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x04F8AA, 0x04D5E5);
  // 04:F8AE
  BLOCK(0xF8AE, 8);
  JSL_AT(0x04F8AE, 0x04D6E0);
  // 04:F8B2
  BLOCK(0xF8B2, 10);
  LDA8(IMM, 0x23);
  JSL_AT(0x04F8B4, 0x018000);
  // 04:F8B8
  BLOCK(0xF8B8, 21);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  STZ8(ABS, 0x0001);
  LDA8(IMM, 0x03);
  JSL_AT(0x04F8C2, 0x02D9C0);
  // 04:F8C6
  BLOCK(0xF8C6, 8);
  JSL_AT(0x04F8C6, 0x02D9C0);
  // 04:F8CA
  BLOCK(0xF8CA, 8);
  JSL_AT(0x04F8CA, 0x02D9C0);
  // 04:F8CE
  BLOCK(0xF8CE, 10);
  INC_A8();
  JSL_AT(0x04F8CF, 0x02D9C0);
  // 04:F8D3
  BLOCK(0xF8D3, 8);
  JSL_AT(0x04F8D3, 0x02D9C0);
  // 04:F8D7
  BLOCK(0xF8D7, 8);
  JSL_AT(0x04F8D7, 0x02D9C0);
  // 04:F8DB
  BLOCK(0xF8DB, 11);
  INC8(DP, 0x02);
  RTL(0x04F8DD);
}

// ---- Handler table T1 slot 12: the thrown timed charge ----

static const RecompRoutine *const kTableF8E4[] = {&kRoutine04F8F0, &kRoutine04F99C, &kRoutine04F970,
                                                  &kRoutine04F958, &kRoutine04F965, &kRoutine04F96B};

uint32_t body_04_F8DE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F8DE
  BLOCK(0xF8DE, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F8E0, 0xF8E4, kTableF8E4);
  // 04:F8E3
  BLOCK(0xF8E3, 6);
  RTL(0x04F8E3);
}

// State 0: one more charge on the parent's count; the charge's values, the X speed from
// the table by sub-type (its one's complement facing left), and the rising pose.
uint32_t body_04_F8F0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F8F0
  BLOCK(0xF8F0, 99);
  REP(0x10);
  LDX16(DP, 0x3E);
  INC8(ABSX, 0x003C);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x07);
  STA8(DP, 0x28);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x03);
  STZ8(DP, 0x30);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(IMM, 0x04);
  STA8(DP, 0x27);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x35);
  STZ8(DP, 0x39);
  LDA8(IMM, 0xFF);
  STA8(DP, 0x3A);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  LDA8(DP, 0x0B);
  DEC_A8();
  ASL_A8();
  TAY8();
  REP(0x20);
  LDA16(DP, 0x11);
  AND16(IMM, 0x0040);
  BEQ(L_F93A);
  // 04:F935
  BLOCK(0xF935, 8);
  LDA16(ABSY, 0xD28F);
  BRA(L_F940);
L_F93A:  // 04:F93A
  BLOCK(0xF93A, 8);
  LDA16(ABSY, 0xD28F);
  EOR16(IMM, 0xFFFF);
L_F940:  // 04:F940
  BLOCK(0xF940, 31);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0500);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xD25D);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x07);
  JSL_AT(0x04F950, 0x04B967);
  // 04:F954
  BLOCK(0xF954, 6);
  RTS(0x04F954);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F958_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F958
  BLOCK(0xF958, 5);
  LDA8(DP, 0x33);
  BMI(L_F960);
  // 04:F95C
  BLOCK(0xF95C, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F95E, 0xF99C, kRoutine04F99C);
L_F960:  // 04:F960
  BLOCK(0xF960, 8);
  JSL_AT(0x04F960, 0x02DB3F);
  // 04:F964
  BLOCK(0xF964, 6);
  RTS(0x04F964);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F965_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F965
  BLOCK(0xF965, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F969, 0xF99C, kRoutine04F99C);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F96B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F96B
  BLOCK(0xF96B, 8);
  JSL_AT(0x04F96B, 0x02DDF6);
  // 04:F96F
  BLOCK(0xF96F, 6);
  RTS(0x04F96F);
}

// State 4: one charge less on the parent's count; +$02 = 0 bursts (two debris records and
// the standard effect); the record is deleted either way.
uint32_t body_04_F970_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F970
  BLOCK(0xF970, 22);
  REP(0x10);
  LDX16(DP, 0x3E);
  DEC8(ABSX, 0x003C);
  SEP(0x10);
  LDA8(DP, 0x02);
  BNE(L_F997);
  // 04:F97D
  BLOCK(0xF97D, 22);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2D);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x0B);
  JSL_AT(0x04F989, 0x02D9C0);
  // 04:F98D
  BLOCK(0xF98D, 10);
  LDA8(IMM, 0x0C);
  JSL_AT(0x04F98F, 0x02D9C0);
  // 04:F993
  BLOCK(0xF993, 8);
  JSL_AT(0x04F993, 0x04D6E0);
L_F997:  // 04:F997
  BLOCK(0xF997, 8);
  JSL_AT(0x04F997, 0x02D933);
  // 04:F99B
  BLOCK(0xF99B, 6);
  RTS(0x04F99B);
}

static const RecompRoutine *const kTableF9FE[] = {&kRoutine04FA06, &kRoutine04FA8D, &kRoutine04FAA6, &kRoutine04FB0C};

// State 2: a parent in state 4 bursts the charge; the palette back, motion and the
// on-screen test (outside: vanish); the step; then shots (a hit by shot type $1B, $09, $0F
// or $12 marks a charge on the ground instead of flashing it), contact and animation.
uint32_t body_04_F99C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F99C
  BLOCK(0xF99C, 19);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0001);
  SEP(0x10);
  CMP8(IMM, 0x04);
  BEQ(L_F9F1);
  // 04:F9A9
  BLOCK(0xF9A9, 16);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  JSL_AT(0x04F9AD, 0x02D7C2);
  // 04:F9B1
  BLOCK(0xF9B1, 8);
  JSL_AT(0x04F9B1, 0x02D636);
  // 04:F9B5
  BLOCK(0xF9B5, 5);
  LDA8(DP, 0x0E);
  BEQ(L_F9F5);
  // 04:F9B9
  BLOCK(0xF9B9, 11);
  LDX8(DP, 0x03);
  JSR_TABLE(0x04F9BB, 0xF9FE, kTableF9FE);
  // 04:F9BE
  BLOCK(0xF9BE, 8);
  JSL_AT(0x04F9BE, 0x04CB74);
  // 04:F9C2
  BLOCK(0xF9C2, 2);
  BEQ(L_F9DD);
  // 04:F9C4
  BLOCK(0xF9C4, 2);
  BMI(L_F9F1);
  // 04:F9C6
  BLOCK(0xF9C6, 8);
  LDA8(ABS, 0x1F2F);
  CMP8(IMM, 0x1B);
  BEQ(L_F9E6);
  // 04:F9CD
  BLOCK(0xF9CD, 4);
  CMP8(IMM, 0x09);
  BEQ(L_F9E6);
  // 04:F9D1
  BLOCK(0xF9D1, 4);
  CMP8(IMM, 0x0F);
  BEQ(L_F9E6);
  // 04:F9D5
  BLOCK(0xF9D5, 4);
  CMP8(IMM, 0x12);
  BEQ(L_F9E6);
  // 04:F9D9
  BLOCK(0xF9D9, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_F9DD:  // 04:F9DD
  BLOCK(0xF9DD, 8);
  JSL_AT(0x04F9DD, 0x04CB31);
  // 04:F9E1
  BLOCK(0xF9E1, 8);
  JSL_AT(0x04F9E1, 0x04B94A);
  // 04:F9E5
  BLOCK(0xF9E5, 6);
  RTS(0x04F9E5);
L_F9E6:  // 04:F9E6
  BLOCK(0xF9E6, 7);
  LDA8(DP, 0x03);
  CMP8(IMM, 0x04);
  BNE(L_F9DD);
  // 04:F9EC
  BLOCK(0xF9EC, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  RTS(0x04F9F0);
L_F9F1:  // 04:F9F1
  BLOCK(0xF9F1, 6);
  STZ8(DP, 0x02);
  BRA(L_F9F9);
L_F9F5:  // 04:F9F5
  BLOCK(0xF9F5, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x02);
L_F9F9:  // 04:F9F9
  BLOCK(0xF9F9, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x04F9FD);
}

// Step 0, flight: a wall or ceiling bursts the charge, the floor lands it (stopped, 8
// pixels down); in the air the Y speed chooses pose and collision set, and the facing
// flips once on the way down.
uint32_t body_04_FA06_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FA06
  BLOCK(0xFA06, 8);
  JSL_AT(0x04FA06, 0x04C0F7);
  // 04:FA0A
  BLOCK(0xFA0A, 5);
  LDA8(DP, 0x2B);
  BEQ(L_FA3A);
  // 04:FA0E
  BLOCK(0xFA0E, 4);
  BIT8(IMM, 0x04);
  BNE(L_FA19);
  // 04:FA12
  BLOCK(0xFA12, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04FA18);
L_FA19:  // 04:FA19
  BLOCK(0xFA19, 50);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x0008);
  STA16(DP, 0x08);
  LDA16(IMM, 0xD27B);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  LDA8(IMM, 0x11);
  BRA(L_FA86);
L_FA3A:  // 04:FA3A
  BLOCK(0xFA3A, 12);
  REP(0x20);
  LDA16(DP, 0x1C);
  CMP16(IMM, 0x0180);
  BMI(L_FA46);
  // 04:FA43
  BLOCK(0xFA43, 9);
  SEP(0x20);
  RTS(0x04FA45);
L_FA46:  // 04:FA46
  BLOCK(0xFA46, 5);
  CMP16(IMM, 0xFE80);
  BMI(L_FA59);
  // 04:FA4B
  BLOCK(0xFA4B, 18);
  SEP(0x20);
  LDA8(IMM, 0x85);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD2);
  STA8(DP, 0x21);
  LDA8(IMM, 0x08);
  BRA(L_FA86);
L_FA59:  // 04:FA59
  BLOCK(0xFA59, 5);
  CMP16(IMM, 0xFB00);
  BMI(L_FA7A);
  // 04:FA5E
  BLOCK(0xFA5E, 8);
  SEP(0x20);
  LDA8(DP, 0x35);
  BNE(L_FA6E);
  // 04:FA64
  BLOCK(0xFA64, 16);
  LDA8(DP, 0x11);
  EOR8(IMM, 0x40);
  STA8(DP, 0x11);
  STA8(DP, 0x10);
  INC8(DP, 0x35);
L_FA6E:  // 04:FA6E
  BLOCK(0xFA6E, 15);
  LDA8(IMM, 0x5D);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD2);
  STA8(DP, 0x21);
  LDA8(IMM, 0x07);
  BRA(L_FA86);
L_FA7A:  // 04:FA7A
  BLOCK(0xFA7A, 15);
  SEP(0x20);
  LDA8(IMM, 0x67);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD2);
  STA8(DP, 0x21);
  LDA8(IMM, 0x09);
L_FA86:  // 04:FA86
  BLOCK(0xFA86, 8);
  JSL_AT(0x04FA86, 0x04B967);
  // 04:FA8A
  BLOCK(0xFA8A, 6);
  RTS(0x04FA8A);
}

// Step 2, marked: bit 0 of +$39, its collision set and animation, then the ground again.
uint32_t body_04_FA8D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FA8D
  BLOCK(0xFA8D, 28);
  LDA8(DP, 0x39);
  ORA8(IMM, 0x01);
  STA8(DP, 0x39);
  LDA8(IMM, 0x71);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD2);
  STA8(DP, 0x21);
  LDA8(IMM, 0x0A);
  JSL_AT(0x04FA9D, 0x04B967);
  // 04:FAA1
  BLOCK(0xFAA1, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x03);
  RTS(0x04FAA5);
}

// Step 4, on the ground: the fuse runs while the parent's +$36 is 0 (127 frames, then the
// blink); the parent within 16 pixels on both axes takes +$39 and the charge bursts.
uint32_t body_04_FAA6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FAA6
  BLOCK(0xFAA6, 17);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0036);
  SEP(0x10);
  BNE(L_FAC8);
  // 04:FAB1
  BLOCK(0xFAB1, 7);
  LDA8(DP, 0x3A);
  CMP8(IMM, 0xFF);
  BNE(L_FABB);
  // 04:FAB7
  BLOCK(0xFAB7, 5);
  LDA8(IMM, 0x7F);
  STA8(DP, 0x3A);
L_FABB:  // 04:FABB
  BLOCK(0xFABB, 7);
  DEC8(DP, 0x3A);
  BNE(L_FAC8);
  // 04:FABF
  BLOCK(0xFABF, 16);
  LDA8(IMM, 0x06);
  STA8(DP, 0x03);
  LDA8(IMM, 0x10);
  STA8(DP, 0x3A);
  RTS(0x04FAC7);
L_FAC8:  // 04:FAC8
  BLOCK(0xFAC8, 28);
  REP(0x30);
  LDA16(IMM, 0xD267);
  STA16(DP, 0x20);
  LDX16(DP, 0x3E);
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_FADD);
  // 04:FAD9
  BLOCK(0xFAD9, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_FADD:  // 04:FADD
  BLOCK(0xFADD, 5);
  AND16(IMM, 0xFFF0);
  BNE(L_FB05);
  // 04:FAE2
  BLOCK(0xFAE2, 14);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(DP, 0x08);
  BPL(L_FAEE);
  // 04:FAEA
  BLOCK(0xFAEA, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_FAEE:  // 04:FAEE
  BLOCK(0xFAEE, 5);
  AND16(IMM, 0xFFF0);
  BNE(L_FB05);
  // 04:FAF3
  BLOCK(0xFAF3, 32);
  SEP(0x20);
  LDX16(DP, 0x3E);
  LDA8(DP, 0x39);
  STA8(ABSX, 0x0039);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04FB04);
L_FB05:  // 04:FB05
  BLOCK(0xFB05, 9);
  SEP(0x30);
  RTS(0x04FB07);
}

// Step 6, blinking: +$3A counts down to the burst; the palette is cleared on every other
// frame.
uint32_t body_04_FB0C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB0C
  BLOCK(0xFB0C, 10);
  SEP(0x20);
  DEC8(DP, 0x3A);
  BNE(L_FB19);
  // 04:FB12
  BLOCK(0xFB12, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04FB18);
L_FB19:  // 04:FB19
  BLOCK(0xFB19, 7);
  LDA8(DP, 0x3A);
  AND8(IMM, 0x01);
  BNE(L_FB23);
  // 04:FB1F
  BLOCK(0xFB1F, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_FB23:  // 04:FB23
  BLOCK(0xFB23, 6);
  RTS(0x04FB23);
}

// ---- Handler table T1 slot 13: two projectile forms and the attached part ----

static const RecompRoutine *const kTableFB2A[] = {&kRoutine04FB36, &kRoutine04FC22, &kRoutine04FC45,
                                                  &kRoutine04FC0A, &kRoutine04FC17, &kRoutine04FC1D};

uint32_t body_04_FB24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB24
  BLOCK(0xFB24, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04FB26, 0xFB2A, kTableFB2A);
  // 04:FB29
  BLOCK(0xFB29, 6);
  RTL(0x04FB29);
}

static const RecompRoutine *const kTableFB50[] = {&kRoutine04FB56, &kRoutine04FB81, &kRoutine04FBE4};

// State 0: the common values, then the set-up of the form by sub-type.
uint32_t body_04_FB36_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB36
  BLOCK(0xFB36, 39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x03);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1F);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  LDX8(DP, 0x0B);
  JSR_TABLE(0x04FB4C, 0xFB50, kTableFB50);
  // 04:FB4F
  BLOCK(0xFB4F, 6);
  RTS(0x04FB4F);
}

// Set-up of the lobbed projectile: 4 pixels a frame upward under gravity $40.
uint32_t body_04_FB56_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB56
  BLOCK(0xFB56, 58);
  LDA8(IMM, 0x06);
  STA8(DP, 0x26);
  LDA8(IMM, 0x09);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x0D);
  STA8(DP, 0x28);
  REP(0x20);
  LDA16(IMM, 0x0400);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xD295);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  LDA8(IMM, 0x1A);
  JSL_AT(0x04FB7C, 0x04B967);
  // 04:FB80
  BLOCK(0xFB80, 6);
  RTS(0x04FB80);
}

// Set-up of the straight projectile: 3 pixels a frame toward its facing (4 with +$37),
// a life of $60 frames ($50 with +$37).
uint32_t body_04_FB81_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FB81
  BLOCK(0xFB81, 31);
  LDA8(IMM, 0x04);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  STA8(DP, 0x30);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  STA8(DP, 0x28);
  REP(0x20);
  LDA16(DP, 0x11);
  AND16(IMM, 0x0040);
  BEQ(L_FBA4);
  // 04:FB98
  BLOCK(0xFB98, 8);
  LDA16(IMM, 0x0300);
  LDX8(DP, 0x37);
  BEQ(L_FBAE);
  // 04:FB9F
  BLOCK(0xFB9F, 6);
  LDA16(IMM, 0x0400);
  BRA(L_FBAE);
L_FBA4:  // 04:FBA4
  BLOCK(0xFBA4, 8);
  LDA16(IMM, 0xFD00);
  LDX8(DP, 0x37);
  BEQ(L_FBAE);
  // 04:FBAB
  BLOCK(0xFBAB, 3);
  LDA16(IMM, 0xFC00);
L_FBAE:  // 04:FBAE
  BLOCK(0xFBAE, 25);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  LDA16(IMM, 0xD29F);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x60);
  LDX8(DP, 0x37);
  BEQ(L_FBC2);
  // 04:FBBF
  BLOCK(0xFBBF, 4);
  SEC();
  SBC8(IMM, 0x10);
L_FBC2:  // 04:FBC2
  BLOCK(0xFBC2, 13);
  STA8(DP, 0x36);
  LDA8(IMM, 0x19);
  JSL_AT(0x04FBC6, 0x04B967);
  // 04:FBCA
  BLOCK(0xFBCA, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x04FBCE);
}

// Set-up of the attached part: 10 hit points, class $0C, sub-state 4.
uint32_t body_04_FBE4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FBE4
  BLOCK(0xFBE4, 58);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x27);
  STA8(DP, 0x26);
  STZ8(DP, 0x30);
  STZ8(DP, 0x2F);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x00);
  STZ8(DP, 0x3A);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  REP(0x20);
  LDA16(IMM, 0xD2A9);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x04FC09);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_FC0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC0A
  BLOCK(0xFC0A, 5);
  LDA8(DP, 0x33);
  BMI(L_FC12);
  // 04:FC0E
  BLOCK(0xFC0E, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04FC10, 0xFC22, kRoutine04FC22);
L_FC12:  // 04:FC12
  BLOCK(0xFC12, 8);
  JSL_AT(0x04FC12, 0x02DB3F);
  // 04:FC16
  BLOCK(0xFC16, 6);
  RTS(0x04FC16);
}

// State 8: back to state 2, run at once.
uint32_t body_04_FC17_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC17
  BLOCK(0xFC17, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04FC1B, 0xFC22, kRoutine04FC22);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_FC1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC1D
  BLOCK(0xFC1D, 8);
  JSL_AT(0x04FC1D, 0x02DDF6);
  // 04:FC21
  BLOCK(0xFC21, 6);
  RTS(0x04FC21);
}

static const RecompRoutine *const kTableFC3F[] = {&kRoutine04FC67, &kRoutine04FC91, &kRoutine04FCA1};

// State 2: the window tests (not for the straight projectile; outside the wide window the
// record goes without a burst), then the form's sub-state.
uint32_t body_04_FC22_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC22
  BLOCK(0xFC22, 7);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x02);
  BEQ(L_FC39);
  // 04:FC28
  BLOCK(0xFC28, 8);
  JSL_AT(0x04FC28, 0x02D636);
  // 04:FC2C
  BLOCK(0xFC2C, 8);
  JSL_AT(0x04FC2C, 0x02D58A);
  // 04:FC30
  BLOCK(0xFC30, 2);
  BCC(L_FC39);
  // 04:FC32
  BLOCK(0xFC32, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04FC38);
L_FC39:  // 04:FC39
  BLOCK(0xFC39, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04FC3B, 0xFC3F, kTableFC3F);
  // 04:FC3E
  BLOCK(0xFC3E, 6);
  RTS(0x04FC3E);
}

// State 4: +$02 not 0 deletes the record; else the attached part starts its dying phase
// and a projectile bursts (standard effect) and is deleted.
uint32_t body_04_FC45_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC45
  BLOCK(0xFC45, 5);
  LDA8(DP, 0x02);
  BNE(L_FC62);
  // 04:FC49
  BLOCK(0xFC49, 7);
  LDA8(DP, 0x0B);
  CMP8(IMM, 0x04);
  BNE(L_FC5E);
  // 04:FC4F
  BLOCK(0xFC4F, 24);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x03);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  LDA8(IMM, 0x60);
  STA8(DP, 0x35);
  RTS(0x04FC5D);
L_FC5E:  // 04:FC5E
  BLOCK(0xFC5E, 8);
  JSL_AT(0x04FC5E, 0x04D6E0);
L_FC62:  // 04:FC62
  BLOCK(0xFC62, 8);
  JSL_AT(0x04FC62, 0x02D933);
  // 04:FC66
  BLOCK(0xFC66, 6);
  RTS(0x04FC66);
}

// Sub-state 0, the lobbed projectile: palette back, motion; terrain, the player or shots
// that use up its hit points end it with a burst; a surviving hit flashes it.
uint32_t body_04_FC67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC67
  BLOCK(0xFC67, 16);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  JSL_AT(0x04FC6B, 0x02D7C2);
  // 04:FC6F
  BLOCK(0xFC6F, 8);
  JSL_AT(0x04FC6F, 0x04C0F7);
  // 04:FC73
  BLOCK(0xFC73, 5);
  LDA8(DP, 0x2B);
  BNE(L_FC8A);
  // 04:FC77
  BLOCK(0xFC77, 8);
  JSL_AT(0x04FC77, 0x04CB31);
  // 04:FC7B
  BLOCK(0xFC7B, 2);
  BNE(L_FC8A);
  // 04:FC7D
  BLOCK(0xFC7D, 8);
  JSL_AT(0x04FC7D, 0x04CB74);
  // 04:FC81
  BLOCK(0xFC81, 2);
  BEQ(L_FC89);
  // 04:FC83
  BLOCK(0xFC83, 2);
  BMI(L_FC8A);
  // 04:FC85
  BLOCK(0xFC85, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_FC89:  // 04:FC89
  BLOCK(0xFC89, 6);
  RTS(0x04FC89);
L_FC8A:  // 04:FC8A
  BLOCK(0xFC8A, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04FC90);
}

// Sub-state 2, the straight projectile: motion, contact, animation and its life timer.
uint32_t body_04_FC91_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FC91
  BLOCK(0xFC91, 8);
  JSL_AT(0x04FC91, 0x02D7C2);
  // 04:FC95
  BLOCK(0xFC95, 8);
  JSL_AT(0x04FC95, 0x04CB31);
  // 04:FC99
  BLOCK(0xFC99, 8);
  JSL_AT(0x04FC99, 0x04B94A);
  // 04:FC9D
  BLOCK(0xFC9D, 6);
  JSR(0x04FC9D, 0xFD2F, kRoutine04FD2F);
  // 04:FCA0
  BLOCK(0xFCA0, 6);
  RTS(0x04FCA0);
}

static const RecompRoutine *const kTableFCC4[] = {&kRoutine04FCC8, &kRoutine04FCDE};

// Sub-state 4, the attached part: gone with its parent (freed or in state 4); else its
// step.
uint32_t body_04_FCA1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FCA1
  BLOCK(0xFCA1, 17);
  STZ8(DP, 0x3A);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0000);
  BEQ(L_FCBB);
  // 04:FCAC
  BLOCK(0xFCAC, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_FCBB);
  // 04:FCB3
  BLOCK(0xFCB3, 14);
  SEP(0x10);
  LDX8(DP, 0x03);
  JSR_TABLE(0x04FCB7, 0xFCC4, kTableFCC4);
  // 04:FCBA
  BLOCK(0xFCBA, 6);
  RTS(0x04FCBA);
L_FCBB:  // 04:FCBB
  BLOCK(0xFCBB, 17);
  SEP(0x10);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04FCC3);
}

// Step 0, whole: shots; used-up hit points start the dying phase, a surviving hit sets
// the hit flag +$3A.
uint32_t body_04_FCC8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FCC8
  BLOCK(0xFCC8, 8);
  JSL_AT(0x04FCC8, 0x04CB74);
  // 04:FCCC
  BLOCK(0xFCCC, 2);
  BEQ(L_FCD4);
  // 04:FCCE
  BLOCK(0xFCCE, 2);
  BMI(L_FCD5);
  // 04:FCD0
  BLOCK(0xFCD0, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3A);
L_FCD4:  // 04:FCD4
  BLOCK(0xFCD4, 6);
  RTS(0x04FCD4);
L_FCD5:  // 04:FCD5
  BLOCK(0xFCD5, 16);
  LDA8(IMM, 0x60);
  STA8(DP, 0x35);
  LDA8(IMM, 0x02);
  STA8(DP, 0x03);
  RTS(0x04FCDD);
}

// Step 2, dying phase: bursts around the part, a debris record when +$35 AND $1F is $10,
// and at the end the parent's sub-type and state cleared and the part removed.
uint32_t body_04_FCDE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FCDE
  BLOCK(0xFCDE, 49);
  REP(0x20);
  LDA16(IMM, 0xFFF8);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0xFFF0);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x0011);
  STA16(ABS, 0x0004);
  STA16(ABS, 0x0006);
  SEP(0x20);
  LDA8(IMM, 0x07);
  STA8(ABS, 0x0008);
  JSL_AT(0x04FCFC, 0x04D6FB);
  // 04:FD00
  BLOCK(0xFD00, 9);
  LDA8(DP, 0x35);
  AND8(IMM, 0x1F);
  CMP8(IMM, 0x10);
  BNE(L_FD18);
  // 04:FD08
  BLOCK(0xFD08, 22);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0001);
  LDA8(IMM, 0x1B);
  JSL_AT(0x04FD14, 0x02D9C0);
L_FD18:  // 04:FD18
  BLOCK(0xFD18, 7);
  DEC8(DP, 0x35);
  BNE(L_FD2E);
  // 04:FD1C
  BLOCK(0xFD1C, 28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  REP(0x10);
  LDX16(DP, 0x3E);
  STZ8(ABSX, 0x000B);
  STZ8(ABSX, 0x0001);
  SEP(0x10);
L_FD2E:  // 04:FD2E
  BLOCK(0xFD2E, 6);
  RTS(0x04FD2E);
}

// Life timer of the straight projectile: the end at 0; shown every frame from $30 on,
// every second frame from $20, then every fourth or eighth by the attribute copy +$10.
uint32_t body_04_FD2F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:FD2F
  BLOCK(0xFD2F, 7);
  DEC8(DP, 0x36);
  BNE(L_FD3A);
  // 04:FD33
  BLOCK(0xFD33, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04FD39);
L_FD3A:  // 04:FD3A
  BLOCK(0xFD3A, 7);
  LDA8(DP, 0x36);
  CMP8(IMM, 0x30);
  BPL(L_FD54);
  // 04:FD40
  BLOCK(0xFD40, 4);
  CMP8(IMM, 0x20);
  BPL(L_FD50);
  // 04:FD44
  BLOCK(0xFD44, 5);
  CMP8(DP, 0x10);
  BPL(L_FD4C);
  // 04:FD48
  BLOCK(0xFD48, 5);
  AND8(IMM, 0x07);
  BRA(L_FD52);
L_FD4C:  // 04:FD4C
  BLOCK(0xFD4C, 5);
  AND8(IMM, 0x03);
  BRA(L_FD52);
L_FD50:  // 04:FD50
  BLOCK(0xFD50, 2);
  AND8(IMM, 0x01);
L_FD52:  // 04:FD52
  BLOCK(0xFD52, 2);
  BNE(L_FD58);
L_FD54:  // 04:FD54
  BLOCK(0xFD54, 8);
  JSL_AT(0x04FD54, 0x02D636);
L_FD58:  // 04:FD58
  BLOCK(0xFD58, 6);
  RTS(0x04FD58);
}
