// Translated routines of $04:F000-$04:F7FF: state 4 and the terrain check of handler table
// T1 slot 7, and the roots and states of slots 8 to 10 with state 0 of slot 11: the
// projectile and attached part (slot 8), the surface crawler (slot 9), the projectile with
// a trail (slot 10) and the breakable part's set-up (slot 11).
#include "game/bank04_part0e.h"

#include "game/bank04_part0f.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2 (an odd index takes the even entry below); no page-crossing
// cycle; no block moves.
using RecompPolicy = RecompPolicyOf<0>;

// ---- Handler table T1 slot 7: state 4 and the terrain check ----

// State 4: the standard effect on the first call (+$02 0 -> 1), then the record is deleted.
uint32_t body_04_F004_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F004
  BLOCK(0xF004, 5);
  LDA8(DP, 0x02);
  BNE(L_F010);
  // 04:F008
  BLOCK(0xF008, 8);
  JSL_AT(0x04F008, 0x04D6E0);
  // 04:F00C
  BLOCK(0xF00C, 8);
  INC8(DP, 0x02);
  BRA(L_F014);
L_F010:  // 04:F010
  BLOCK(0xF010, 8);
  JSL_AT(0x04F010, 0x02D933);
L_F014:  // 04:F014
  BLOCK(0xF014, 6);
  RTS(0x04F014);
}

// Terrain contact (any of bits 0-3 of +$2B after the collision) ends the object: state 4,
// sub-state 0. Entered with either accumulator width; P is kept.
uint32_t body_04_F015_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F015
  BLOCK(0xF015, 6);
  PHP();
  SEP(0x20);
  // 04:F018
  BLOCK(0xF018, 8);
  JSL_AT(0x04F018, 0x04C0F7);
  // 04:F01C
  BLOCK(0xF01C, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x0C);
  BNE(L_F026);
  // 04:F022
  BLOCK(0xF022, 4);
  BIT8(IMM, 0x03);
  BEQ(L_F02C);
L_F026:  // 04:F026
  BLOCK(0xF026, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_F02C:  // 04:F02C
  BLOCK(0xF02C, 10);
  PLP();
  RTS(0x04F02D);
}

// ---- Handler table T1 slot 8: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF034[] = {&kRoutine04F040, &kRoutine04F0F2, &kRoutine04F1E3,
                                                  &kRoutine04F0C0, &kRoutine04F0CD, &kRoutine04F0D3};

uint32_t body_04_F02E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F02E
  BLOCK(0xF02E, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F030, 0xF034, kTableF034);
  // 04:F033
  BLOCK(0xF033, 6);
  RTL(0x04F033);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F0C0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0C0
  BLOCK(0xF0C0, 5);
  LDA8(DP, 0x33);
  BMI(L_F0C8);
  // 04:F0C4
  BLOCK(0xF0C4, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F0C6, 0xF0F2, kRoutine04F0F2);
L_F0C8:  // 04:F0C8
  BLOCK(0xF0C8, 8);
  JSL_AT(0x04F0C8, 0x02DB3F);
  // 04:F0CC
  BLOCK(0xF0CC, 6);
  RTS(0x04F0CC);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F0CD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0CD
  BLOCK(0xF0CD, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F0D1, 0xF0F2, kRoutine04F0F2);
}

// State $0A: the saved attribute bits back in +$11; state 4 first while +$3D is 0; the
// shared per-frame routine; an object left in state 4 starts it at sub-state 0 with +$36
// = $30 and +$3D cleared.
uint32_t body_04_F0D3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0D3
  BLOCK(0xF0D3, 13);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  LDA8(DP, 0x3D);
  BNE(L_F0DF);
  // 04:F0DB
  BLOCK(0xF0DB, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F0DF:  // 04:F0DF
  BLOCK(0xF0DF, 8);
  JSL_AT(0x04F0DF, 0x02DDF6);
  // 04:F0E3
  BLOCK(0xF0E3, 7);
  LDA8(DP, 0x01);
  CMP8(IMM, 0x04);
  BNE(L_F0F1);
  // 04:F0E9
  BLOCK(0xF0E9, 11);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x30);
  STA8(DP, 0x36);
  STZ8(DP, 0x3D);
L_F0F1:  // 04:F0F1
  BLOCK(0xF0F1, 6);
  RTS(0x04F0F1);
}

// ---- Handler table T1 slot 8: states 0, 2 and 4 ----
// Built from what they do: their block addresses are not known (no yield inside them).

static const RecompRoutine *const kTableF054[] = {&kRoutine04F058, &kRoutine04F094};
static const RecompRoutine *const kTableF0FA[] = {&kRoutine04F100, &kRoutine04F12D, &kRoutine04F1A9};

// The shot check with $10 hit points, whose result is not looked at: the end of the fade's
// odd frames and of every dying frame.
static uint32_t tail_04_F239(CpuState *cpu, const RecompFrame &rf_) {
  // 04:F239
  BLOCK(0xF239, 13);
  LDA8(IMM, 0x10);
  STA8(DP, 0x27);
  JSL_AT(0x04F23D, 0x04CB74);
  // 04:F241
  BLOCK(0xF241, 6);
  RTS(0x04F241);
}

// State 0: class 4, state 2 at sub-state 2, the sub-type's set-up.
uint32_t body_04_F040_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F040
  BLOCK(0xF040, 31);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  STZ8(DP, 0x2F);
  LDA8(DP, 0x0B);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x04F050, 0xF054, kTableF054);
  // 04:F053
  BLOCK(0xF053, 6);
  RTS(0x04F053);
}

// The projectile: damage and hit points 3, column 1, flight time $60, the speed pair of
// its direction, collision set $D1F9, animation stream 3; sub-state 0.
uint32_t body_04_F058_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F058
  BLOCK(0xF058, 90);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  STZ8(DP, 0x02);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x29);
  STZ8(DP, 0x2A);
  LDA8(IMM, 0x01);
  STA8(DP, 0x28);
  LDA8(IMM, 0x60);
  STA8(DP, 0x3C);
  LDX8(DP, 0x38);
  LDA8(ABSX, 0xD20D);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xD1F9);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x03);
  JSL_AT(0x04F08F, 0x04B967);
  // 04:F093
  BLOCK(0xF093, 6);
  RTS(0x04F093);
}

// The attached part: bit 6 of +$00, damage 3, 8 hit points, the attributes kept in +$10,
// collision set $D203, column 2, quick-delete flag, animation stream $0E.
uint32_t body_04_F094_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F094
  BLOCK(0xF094, 64);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x00);
  LDA8(IMM, 0x03);
  STA8(DP, 0x26);
  LDA8(IMM, 0x08);
  STA8(DP, 0x27);
  LDA8(DP, 0x11);
  STA8(DP, 0x10);
  REP(0x20);
  LDA16(IMM, 0xD203);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x01);
  STA8(DP, 0x38);
  STA8(DP, 0x3D);
  LDA8(IMM, 0x0E);
  JSL_AT(0x04F0BB, 0x04B967);
  // 04:F0BF
  BLOCK(0xF0BF, 6);
  RTS(0x04F0BF);
}

// State 2: the sub-state.
uint32_t body_04_F0F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F0F2
  BLOCK(0xF0F2, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04F0F4, 0xF0FA, kTableF0FA);
  // 04:F0F7
  BLOCK(0xF0F7, 6);
  RTS(0x04F0F7);
}

// Sub-state 0, flight: terrain (bits 0-3) ends it at once; after $60 frames the fade.
uint32_t body_04_F100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F100
  BLOCK(0xF100, 8);
  JSL_AT(0x04F100, 0x02D6F8);
  // 04:F104
  BLOCK(0xF104, 8);
  JSL_AT(0x04F104, 0x04BE4F);
  // 04:F108
  BLOCK(0xF108, 4);
  AND8(IMM, 0x0F);
  BEQ(L_F113);
  // 04:F10C
  BLOCK(0xF10C, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04F112);
L_F113:  // 04:F113
  BLOCK(0xF113, 8);
  JSL_AT(0x04F113, 0x04CB31);
  // 04:F117
  BLOCK(0xF117, 8);
  JSL_AT(0x04F117, 0x04B94A);
  // 04:F11B
  BLOCK(0xF11B, 8);
  JSL_AT(0x04F11B, 0x02D636);
  // 04:F11F
  BLOCK(0xF11F, 7);
  DEC8(DP, 0x3C);
  BNE(L_F12B);
  // 04:F123
  BLOCK(0xF123, 10);
  LDA8(IMM, 0x30);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_F12B:  // 04:F12B
  BLOCK(0xF12B, 6);
  RTS(0x04F12B);
}

// Sub-state 2, attached: the parent's +$38 and position; the parent free or in state 4
// ends the part quietly (index registers left 16 bits wide); the shot check's negative
// result starts the dying phase, another hit flashes; every fourth frame the stream
// restarts instead of the on-screen test.
uint32_t body_04_F12D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F12D
  BLOCK(0xF12D, 22);
  REP(0x10);
  LDA8(DP, 0x10);
  TSB8(DP, 0x11);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0000);
  BEQ(L_F141);
  // 04:F13A
  BLOCK(0xF13A, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BNE(L_F14C);
L_F141:  // 04:F141
  BLOCK(0xF141, 19);
  LDA8(IMM, 0x01);
  STA8(DP, 0x3D);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04F14B);
L_F14C:  // 04:F14C
  BLOCK(0xF14C, 42);
  LDA8(ABSX, 0x0038);
  STA8(DP, 0x38);
  REP(0x20);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x30);
  JSL_AT(0x04F159, 0x04CB31);
  // 04:F15D
  BLOCK(0xF15D, 8);
  JSL_AT(0x04F15D, 0x04CB74);
  // 04:F161
  BLOCK(0xF161, 2);
  BEQ(L_F176);
  // 04:F163
  BLOCK(0xF163, 2);
  BPL(L_F172);
  // 04:F165
  BLOCK(0xF165, 22);
  LDA8(IMM, 0x30);
  STA8(DP, 0x36);
  STZ8(DP, 0x3D);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04F171);
L_F172:  // 04:F172
  BLOCK(0xF172, 7);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
L_F176:  // 04:F176
  BLOCK(0xF176, 8);
  JSL_AT(0x04F176, 0x04B94A);
  // 04:F17A
  BLOCK(0xF17A, 10);
  LDA8(ABS, 0x09CC);
  AND8(IMM, 0x03);
  CMP8(IMM, 0x03);
  BNE(L_F195);
  // 04:F183
  BLOCK(0xF183, 12);
  LDA8(IMM, 0x0F);
  XBA();
  LDA8(DP, 0x38);
  CMP8(IMM, 0x03);
  BEQ(L_F18F);
  // 04:F18C
  BLOCK(0xF18C, 5);
  LDA8(IMM, 0x0E);
  XBA();
L_F18F:  // 04:F18F
  BLOCK(0xF18F, 11);
  XBA();
  JSL_AT(0x04F190, 0x04B967);
  // 04:F194
  BLOCK(0xF194, 6);
  RTS(0x04F194);
L_F195:  // 04:F195
  BLOCK(0xF195, 8);
  JSL_AT(0x04F195, 0x02D636);
  // 04:F199
  BLOCK(0xF199, 6);
  RTS(0x04F199);
}

// Sub-state 4, fade: ends when +$3C runs out or on terrain; shown on fewer and fewer
// frames, shot-checked on the odd counts from $2F to $21.
uint32_t body_04_F1A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F1A9
  BLOCK(0xF1A9, 7);
  DEC8(DP, 0x3C);
  BEQ(L_F1DA);
  // 04:F1AD
  BLOCK(0xF1AD, 8);
  JSL_AT(0x04F1AD, 0x02D6F8);
  // 04:F1B1
  BLOCK(0xF1B1, 8);
  JSL_AT(0x04F1B1, 0x04BE4F);
  // 04:F1B5
  BLOCK(0xF1B5, 4);
  AND8(IMM, 0x0F);
  BNE(L_F1DA);
  // 04:F1B9
  BLOCK(0xF1B9, 8);
  JSL_AT(0x04F1B9, 0x04B94A);
  // 04:F1BD
  BLOCK(0xF1BD, 7);
  LDA8(DP, 0x3C);
  CMP8(IMM, 0x20);
  BMI(L_F1C9);
  // 04:F1C3
  BLOCK(0xF1C3, 4);
  AND8(IMM, 0x01);
  BNE(L_F239);
  // 04:F1C7
  BLOCK(0xF1C7, 3);
  BRA(L_F1D5);
L_F1C9:  // 04:F1C9
  BLOCK(0xF1C9, 4);
  CMP8(IMM, 0x10);
  BMI(L_F1D1);
  // 04:F1CD
  BLOCK(0xF1CD, 5);
  AND8(IMM, 0x03);
  BRA(L_F1D3);
L_F1D1:  // 04:F1D1
  BLOCK(0xF1D1, 2);
  AND8(IMM, 0x07);
L_F1D3:  // 04:F1D3
  BLOCK(0xF1D3, 2);
  BNE(L_F1D9);
L_F1D5:  // 04:F1D5
  BLOCK(0xF1D5, 8);
  JSL_AT(0x04F1D5, 0x02D636);
L_F1D9:  // 04:F1D9
  BLOCK(0xF1D9, 6);
  RTS(0x04F1D9);
L_F1DA:  // 04:F1DA
  BLOCK(0xF1DA, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04F1E0);
L_F239:
  return tail_04_F239(cpu, rf_);
}

// State 4: deleted at once unless a destroyed attached part (+$02 and +$3D both 0) dies: 48
// frames following the parent's X, blinking and absorbing shots, then four bytes written
// into the parent and the record deleted.
uint32_t body_04_F1E3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F1E3
  BLOCK(0xF1E3, 8);
  LDA8(DP, 0x02);
  ORA8(DP, 0x3D);
  BEQ(L_F1EE);
  // 04:F1E9
  BLOCK(0xF1E9, 8);
  JSL_AT(0x04F1E9, 0x02D933);
  // 04:F1ED
  BLOCK(0xF1ED, 6);
  RTS(0x04F1ED);
L_F1EE:  // 04:F1EE
  BLOCK(0xF1EE, 10);
  STZ8(DP, 0x27);
  DEC8(DP, 0x36);
  BPL(L_F20F);
  // 04:F1F4
  BLOCK(0xF1F4, 42);
  REP(0x10);
  LDX16(DP, 0x3E);
  STZ8(ABSX, 0x0038);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0036);
  LDA8(IMM, 0x06);
  STA8(ABSX, 0x0039);
  STZ8(ABSX, 0x003B);
  SEP(0x10);
  JSL_AT(0x04F20A, 0x02D933);
  // 04:F20E
  BLOCK(0xF20E, 6);
  RTS(0x04F20E);
L_F20F:  // 04:F20F
  BLOCK(0xF20F, 28);
  REP(0x30);
  LDX16(DP, 0x3E);
  LDA16(ABSX, 0x0005);
  STA16(DP, 0x05);
  SEP(0x30);
  JSL_AT(0x04F21A, 0x04B94A);
  // 04:F21E
  BLOCK(0xF21E, 7);
  LDA8(DP, 0x36);
  CMP8(IMM, 0x20);
  BPL(L_F230);
  // 04:F224
  BLOCK(0xF224, 4);
  CMP8(IMM, 0x10);
  BPL(L_F22C);
  // 04:F228
  BLOCK(0xF228, 5);
  AND8(IMM, 0x07);
  BRA(L_F232);
L_F22C:  // 04:F22C
  BLOCK(0xF22C, 5);
  AND8(IMM, 0x03);
  BRA(L_F232);
L_F230:  // 04:F230
  BLOCK(0xF230, 2);
  AND8(IMM, 0x01);
L_F232:  // 04:F232
  BLOCK(0xF232, 2);
  BNE(L_F239);
  // 04:F234
  BLOCK(0xF234, 8);
  JSL_AT(0x04F234, 0x02D636);
L_F239:
  return tail_04_F239(cpu, rf_);
}

// ---- Handler table T1 slot 9: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF248[] = {&kRoutine04F254, &kRoutine04F2B4, &kRoutine04F2E2,
                                                  &kRoutine04F29C, &kRoutine04F2A9, &kRoutine04F2AF};

uint32_t body_04_F242_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F242
  BLOCK(0xF242, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F244, 0xF248, kTableF248);
  // 04:F247
  BLOCK(0xF247, 6);
  RTL(0x04F247);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F29C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F29C
  BLOCK(0xF29C, 5);
  LDA8(DP, 0x33);
  BMI(L_F2A4);
  // 04:F2A0
  BLOCK(0xF2A0, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F2A2, 0xF2B4, kRoutine04F2B4);
L_F2A4:  // 04:F2A4
  BLOCK(0xF2A4, 8);
  JSL_AT(0x04F2A4, 0x02DB3F);
  // 04:F2A8
  BLOCK(0xF2A8, 6);
  RTS(0x04F2A8);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F2A9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2A9
  BLOCK(0xF2A9, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F2AD, 0xF2B4, kRoutine04F2B4);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F2AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2AF
  BLOCK(0xF2AF, 8);
  JSL_AT(0x04F2AF, 0x02DDF6);
  // 04:F2B3
  BLOCK(0xF2B3, 6);
  RTS(0x04F2B3);
}

// ---- Handler table T1 slot 9: the surface crawler ----

static const RecompRoutine *const kTableF264[] = {&kRoutine04F266};
static const RecompRoutine *const kTableF2DA[] = {&kRoutine04F2EB, &kRoutine04F304, &kRoutine04F388, &kRoutine04F40F};

// State 0: state 2 from the next frame, accelerations and +$2F cleared, the sub-type's
// initialisation.
uint32_t body_04_F254_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F254
  BLOCK(0xF254, 25);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x2F);
  LDX8(DP, 0x0B);
  JSR_TABLE(0x04F260, 0xF264, kTableF264);
  // 04:F263
  BLOCK(0xF263, 6);
  RTS(0x04F263);
}

// Sub-type 0: class 4, damage 2, three hit points, column 1; a new crawler (not a twin)
// waits 30 frames in sub-state 6; collision set $D211, animation stream 7.
uint32_t body_04_F266_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F266
  BLOCK(0xF266, 28);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x26);
  LDA8(IMM, 0x03);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x01);
  STA8(DP, 0x28);
  LDA8(DP, 0x38);
  BNE(L_F28C);
  // 04:F27C
  BLOCK(0xF27C, 22);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x37);
  STZ8(DP, 0x34);
  STZ8(DP, 0x38);
  LDA8(IMM, 0x06);
  STA8(DP, 0x02);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
L_F28C:  // 04:F28C
  BLOCK(0xF28C, 23);
  REP(0x20);
  LDA16(IMM, 0xD211);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x07);
  JSL_AT(0x04F297, 0x04B967);
  // 04:F29B
  BLOCK(0xF29B, 6);
  RTS(0x04F29B);
}

// State 2: the sub-state, the animation step, the contact check, the life timer; state 4 when
// the life is over, else the top-of-view check.
uint32_t body_04_F2B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2B4
  BLOCK(0xF2B4, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x04F2B6, 0xF2DA, kTableF2DA);
  // 04:F2B9
  BLOCK(0xF2B9, 8);
  JSL_AT(0x04F2B9, 0x04B94A);
  // 04:F2BD
  BLOCK(0xF2BD, 8);
  JSL_AT(0x04F2BD, 0x04CB31);
  // 04:F2C1
  BLOCK(0xF2C1, 6);
  JSR(0x04F2C1, 0xF5AE, kRoutine04F5AE);
  // 04:F2C4
  BLOCK(0xF2C4, 5);
  LDA8(DP, 0x37);
  BEQ(L_F2CC);
  // 04:F2C8
  BLOCK(0xF2C8, 6);
  JSR(0x04F2C8, 0xF5F0, kRoutine04F5F0);
  // 04:F2CB
  BLOCK(0xF2CB, 6);
  RTS(0x04F2CB);
L_F2CC:  // 04:F2CC
  BLOCK(0xF2CC, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  RTS(0x04F2D2);
}

// State 4: the record is deleted whatever the sub-state.
uint32_t body_04_F2E2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2E2
  BLOCK(0xF2E2, 5);
  LDA8(DP, 0x02);
  BNE(L_F2E6);  // both ways lead on
L_F2E6:         // 04:F2E6
  BLOCK(0xF2E6, 8);
  JSL_AT(0x04F2E6, 0x02D933);
  // 04:F2EA
  BLOCK(0xF2EA, 6);
  RTS(0x04F2EA);
}

// Sub-state 0, free flight: both speeds, the terrain collision; the first contact attaches
// the crawler and, once in its life, creates the twin.
uint32_t body_04_F2EB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F2EB
  BLOCK(0xF2EB, 8);
  JSL_AT(0x04F2EB, 0x02D78E);
  // 04:F2EF
  BLOCK(0xF2EF, 8);
  JSL_AT(0x04F2EF, 0x04C0F7);
  // 04:F2F3
  BLOCK(0xF2F3, 5);
  LDA8(DP, 0x2B);
  BEQ(L_F303);
  // 04:F2F7
  BLOCK(0xF2F7, 6);
  JSR(0x04F2F7, 0xF4BB, kRoutine04F4BB);
  // 04:F2FA
  BLOCK(0xF2FA, 5);
  LDA8(DP, 0x38);
  BNE(L_F303);
  // 04:F2FE
  BLOCK(0xF2FE, 6);
  JSR(0x04F2FE, 0xF44E, kRoutine04F44E);
  // 04:F301
  BLOCK(0xF301, 5);
  INC8(DP, 0x38);
L_F303:  // 04:F303
  BLOCK(0xF303, 6);
  RTS(0x04F303);
}

// Sub-state 2, along a floor or ceiling: off screen ends it; a wall ahead turns onto the
// wall; at an edge it goes round the corner unless a probe finds attribute $33 or more.
uint32_t body_04_F304_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F304
  BLOCK(0xF304, 5);
  LDA8(DP, 0x0E);
  BNE(L_F30F);
  // 04:F308
  BLOCK(0xF308, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04F30E);
L_F30F:  // 04:F30F
  BLOCK(0xF30F, 8);
  JSL_AT(0x04F30F, 0x02D7F3);
  // 04:F313
  BLOCK(0xF313, 8);
  JSL_AT(0x04F313, 0x04C0F7);
  // 04:F317
  BLOCK(0xF317, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BNE(L_F352);
  // 04:F31D
  BLOCK(0xF31D, 5);
  AND8(DP, 0x34);
  BEQ(L_F322);
  // 04:F321
  BLOCK(0xF321, 6);
  RTS(0x04F321);
L_F322:  // 04:F322
  BLOCK(0xF322, 7);
  LDA8(DP, 0x34);
  BIT8(IMM, 0x04);
  BEQ(L_F331);
  // 04:F328
  BLOCK(0xF328, 13);
  REP(0x20);
  LDA16(IMM, 0xFE00);
  STA16(DP, 0x1C);
  BRA(L_F342);
L_F331:  // 04:F331
  BLOCK(0xF331, 6);
  JSR(0x04F331, 0xF577, kRoutine04F577);
  // 04:F334
  BLOCK(0xF334, 2);
  BCS(L_F380);
  // 04:F336
  BLOCK(0xF336, 6);
  JSR(0x04F336, 0xF588, kRoutine04F588);
  // 04:F339
  BLOCK(0xF339, 2);
  BCS(L_F380);
  // 04:F33B
  BLOCK(0xF33B, 10);
  REP(0x20);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x1C);
L_F342:  // 04:F342
  BLOCK(0xF342, 6);
  LDA16(DP, 0x1A);
  BMI(L_F34B);
  // 04:F346
  BLOCK(0xF346, 6);
  LDA16(IMM, 0x0002);
  BRA(L_F34E);
L_F34B:  // 04:F34B
  BLOCK(0xF34B, 3);
  LDA16(IMM, 0x0001);
L_F34E:  // 04:F34E
  BLOCK(0xF34E, 6);
  SEP(0x20);
  BRA(L_F376);
L_F352:  // 04:F352
  BLOCK(0xF352, 12);
  REP(0x20);
  LDA16(DP, 0x34);
  AND16(IMM, 0x0004);
  BEQ(L_F360);
  // 04:F35B
  BLOCK(0xF35B, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F363);
L_F360:  // 04:F360
  BLOCK(0xF360, 3);
  LDA16(IMM, 0xFE00);
L_F363:  // 04:F363
  BLOCK(0xF363, 13);
  STA16(DP, 0x1C);
  LDA16(DP, 0x2B);
  AND16(IMM, 0x0001);
  BEQ(L_F371);
  // 04:F36C
  BLOCK(0xF36C, 6);
  LDA16(IMM, 0x0001);
  BRA(L_F374);
L_F371:  // 04:F371
  BLOCK(0xF371, 3);
  LDA16(IMM, 0x0002);
L_F374:  // 04:F374
  BLOCK(0xF374, 3);
  SEP(0x20);
L_F376:  // 04:F376
  BLOCK(0xF376, 17);
  TSB8(DP, 0x34);
  LDA8(IMM, 0x0C);
  TRB8(DP, 0x34);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
L_F380:  // 04:F380
  BLOCK(0xF380, 6);
  RTS(0x04F380);
}

// Sub-state 4, along a wall: off screen ends it; a floor or ceiling ahead turns onto it; at
// the wall's end it leaps off into free flight unless a probe finds attribute $33 or more.
uint32_t body_04_F388_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F388
  BLOCK(0xF388, 5);
  LDA8(DP, 0x0E);
  BNE(L_F393);
  // 04:F38C
  BLOCK(0xF38C, 14);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04F392);
L_F393:  // 04:F393
  BLOCK(0xF393, 8);
  JSL_AT(0x04F393, 0x02D812);
  // 04:F397
  BLOCK(0xF397, 8);
  JSL_AT(0x04F397, 0x04C0F7);
  // 04:F39B
  BLOCK(0xF39B, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x0C);
  BNE(L_F3DD);
  // 04:F3A1
  BLOCK(0xF3A1, 5);
  AND8(DP, 0x34);
  BEQ(L_F3A6);
  // 04:F3A5
  BLOCK(0xF3A5, 6);
  RTS(0x04F3A5);
L_F3A6:  // 04:F3A6
  BLOCK(0xF3A6, 7);
  LDA8(DP, 0x34);
  BIT8(IMM, 0x02);
  BNE(L_F3B3);
  // 04:F3AC
  BLOCK(0xF3AC, 6);
  JSR(0x04F3AC, 0xF545, kRoutine04F545);
  // 04:F3AF
  BLOCK(0xF3AF, 2);
  BCS(L_F408);
  // 04:F3B1
  BLOCK(0xF3B1, 3);
  BRA(L_F3B8);
L_F3B3:  // 04:F3B3
  BLOCK(0xF3B3, 6);
  JSR(0x04F3B3, 0xF556, kRoutine04F556);
  // 04:F3B6
  BLOCK(0xF3B6, 2);
  BCS(L_F408);
L_F3B8:  // 04:F3B8
  BLOCK(0xF3B8, 6);
  JSR(0x04F3B8, 0xF567, kRoutine04F567);
  // 04:F3BB
  BLOCK(0xF3BB, 2);
  BCS(L_F408);
  // 04:F3BD
  BLOCK(0xF3BD, 25);
  REP(0x20);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(DP, 0x1C);
  LDA16(DP, 0x34);
  AND16(IMM, 0x0002);
  BNE(L_F3D3);
  // 04:F3CE
  BLOCK(0xF3CE, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F3D6);
L_F3D3:  // 04:F3D3
  BLOCK(0xF3D3, 3);
  LDA16(IMM, 0xFE00);
L_F3D6:  // 04:F3D6
  BLOCK(0xF3D6, 16);
  STA16(DP, 0x1A);
  SEP(0x20);
  STZ8(DP, 0x02);
  RTS(0x04F3DC);
L_F3DD:  // 04:F3DD
  BLOCK(0xF3DD, 12);
  REP(0x20);
  LDA16(DP, 0x34);
  AND16(IMM, 0x0002);
  BEQ(L_F3EB);
  // 04:F3E6
  BLOCK(0xF3E6, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F3EE);
L_F3EB:  // 04:F3EB
  BLOCK(0xF3EB, 3);
  LDA16(IMM, 0xFE00);
L_F3EE:  // 04:F3EE
  BLOCK(0xF3EE, 10);
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  BMI(L_F3F9);
  // 04:F3F4
  BLOCK(0xF3F4, 6);
  LDA16(IMM, 0x0008);
  BRA(L_F3FC);
L_F3F9:  // 04:F3F9
  BLOCK(0xF3F9, 3);
  LDA16(IMM, 0x0004);
L_F3FC:  // 04:F3FC
  BLOCK(0xF3FC, 20);
  SEP(0x20);
  TSB8(DP, 0x34);
  LDA8(IMM, 0x03);
  TRB8(DP, 0x34);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_F408:  // 04:F408
  BLOCK(0xF408, 6);
  RTS(0x04F408);
}

// Sub-state 6, launch delay: the parent free or in its state 4 ends the crawler; else +$37
// counts down, and at 0 it launches toward the player with 120 frames of life.
uint32_t body_04_F40F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F40F
  BLOCK(0xF40F, 14);
  REP(0x10);
  LDX16(DP, 0x3E);
  LDA8(ABSX, 0x0000);
  BEQ(L_F441);
  // 04:F418
  BLOCK(0xF418, 9);
  LDA8(ABSX, 0x0001);
  CMP8(IMM, 0x04);
  BEQ(L_F441);
  // 04:F41F
  BLOCK(0xF41F, 10);
  SEP(0x10);
  DEC8(DP, 0x37);
  BNE(L_F440);
  // 04:F425
  BLOCK(0xF425, 16);
  LDA8(IMM, 0x78);
  STA8(DP, 0x37);
  STZ8(DP, 0x02);
  JSL_AT(0x04F42B, 0x04D308);
  // 04:F42F
  BLOCK(0xF42F, 30);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xE18E);
  STA16(DP, 0x1A);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
  SEP(0x20);
L_F440:  // 04:F440
  BLOCK(0xF440, 6);
  RTS(0x04F440);
L_F441:  // 04:F441
  BLOCK(0xF441, 22);
  SEP(0x10);
  LDA8(IMM, 0x30);
  STA8(DP, 0x37);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  RTS(0x04F44D);
}

// The twin: a free record of the main list's third part at this crawler's point with its
// sub-state, cling bits and life and both speeds negated; its stream 7 and on-screen test
// run with D at the twin.
uint32_t body_04_F44E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F44E
  BLOCK(0xF44E, 11);
  REP(0x10);
  JSL_AT(0x04F450, 0x02D8DE);
  // 04:F454
  BLOCK(0xF454, 2);
  BNE(L_F4B8);
  // 04:F456
  BLOCK(0xF456, 160);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x0A);
  STA8(ABSX, 0x000A);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x11);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x000B);
  LDA8(DP, 0x37);
  STA8(ABSX, 0x0037);
  LDA8(DP, 0x02);
  STA8(ABSX, 0x0002);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0038);
  LDA8(DP, 0x34);
  STA8(ABSX, 0x0034);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0022);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0024);
  STA16(ABSX, 0x0008);
  LDA16(DP, 0x1C);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(ABSX, 0x001C);
  LDA16(DP, 0x1A);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  STA16(ABSX, 0x001A);
  PHD();
  TXA16();
  TCD();
  SEP(0x30);
  LDA8(IMM, 0x07);
  JSL_AT(0x04F4AF, 0x04B967);
  // 04:F4B3
  BLOCK(0xF4B3, 8);
  JSL_AT(0x04F4B3, 0x02D636);
  // 04:F4B7
  BLOCK(0xF4B7, 5);
  PLD();
L_F4B8:  // 04:F4B8
  BLOCK(0xF4B8, 9);
  SEP(0x10);
  RTS(0x04F4BA);
}

// Attach: a side contact (bits 0-1) clings to the wall, one pixel toward it, and crawls up
// or down by the Y speed's sign; any other contact clings to the floor (bit 2) or ceiling
// and crawls right or left by the X speed's sign.
uint32_t body_04_F4BB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F4BB
  BLOCK(0xF4BB, 13);
  SEP(0x20);
  STZ8(DP, 0x34);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x03);
  BEQ(L_F505);
  // 04:F4C5
  BLOCK(0xF4C5, 20);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(DP, 0x22);
  LDA16(DP, 0x2B);
  AND16(IMM, 0x0002);
  BEQ(L_F4DC);
  // 04:F4D2
  BLOCK(0xF4D2, 16);
  LDA16(DP, 0x05);
  DEC_A16();
  STA16(DP, 0x05);
  LDA16(IMM, 0x0002);
  BRA(L_F4E4);
L_F4DC:  // 04:F4DC
  BLOCK(0xF4DC, 13);
  LDA16(DP, 0x05);
  INC_A16();
  STA16(DP, 0x05);
  LDA16(IMM, 0x0001);
L_F4E4:  // 04:F4E4
  BLOCK(0xF4E4, 16);
  SEP(0x20);
  TSB8(DP, 0x34);
  JSL_AT(0x04F4E8, 0x04C0F7);
  // 04:F4EC
  BLOCK(0xF4EC, 9);
  REP(0x20);
  LDA16(DP, 0x1C);
  BMI(L_F4F7);
  // 04:F4F2
  BLOCK(0xF4F2, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F4FA);
L_F4F7:  // 04:F4F7
  BLOCK(0xF4F7, 3);
  LDA16(IMM, 0xFE00);
L_F4FA:  // 04:F4FA
  BLOCK(0xF4FA, 22);
  STA16(DP, 0x1C);
  STZ16(DP, 0x1A);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x02);
  RTS(0x04F504);
L_F505:  // 04:F505
  BLOCK(0xF505, 20);
  REP(0x20);
  LDA16(DP, 0x08);
  STA16(DP, 0x24);
  LDA16(DP, 0x2B);
  AND16(IMM, 0x0004);
  BEQ(L_F51C);
  // 04:F512
  BLOCK(0xF512, 16);
  LDA16(DP, 0x08);
  INC_A16();
  STA16(DP, 0x08);
  LDA16(IMM, 0x0004);
  BRA(L_F524);
L_F51C:  // 04:F51C
  BLOCK(0xF51C, 13);
  LDA16(DP, 0x08);
  DEC_A16();
  STA16(DP, 0x08);
  LDA16(IMM, 0x0008);
L_F524:  // 04:F524
  BLOCK(0xF524, 16);
  SEP(0x20);
  TSB8(DP, 0x34);
  JSL_AT(0x04F528, 0x04C0F7);
  // 04:F52C
  BLOCK(0xF52C, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BMI(L_F537);
  // 04:F532
  BLOCK(0xF532, 6);
  LDA16(IMM, 0x0200);
  BRA(L_F53A);
L_F537:  // 04:F537
  BLOCK(0xF537, 3);
  LDA16(IMM, 0xFE00);
L_F53A:  // 04:F53A
  BLOCK(0xF53A, 22);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  RTS(0x04F544);
}

// The probes: each sets the probe offsets +$29/+$2A, reads the terrain attribute there and
// answers carry set for $33 or more.

// (+14, +8).
uint32_t body_04_F545_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F545
  BLOCK(0xF545, 21);
  SEP(0x20);
  LDA8(IMM, 0x0E);
  STA8(DP, 0x29);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2A);
  JSL_AT(0x04F54F, 0x04BE4F);
  // 04:F553
  BLOCK(0xF553, 8);
  CMP8(IMM, 0x33);
  RTS(0x04F555);
}

// (-14, +8).
uint32_t body_04_F556_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F556
  BLOCK(0xF556, 21);
  SEP(0x20);
  LDA8(IMM, 0xF2);
  STA8(DP, 0x29);
  LDA8(IMM, 0x08);
  STA8(DP, 0x2A);
  JSL_AT(0x04F560, 0x04BE4F);
  // 04:F564
  BLOCK(0xF564, 8);
  CMP8(IMM, 0x33);
  RTS(0x04F566);
}

// The vertical offset negated.
uint32_t body_04_F567_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F567
  BLOCK(0xF567, 21);
  SEP(0x20);
  LDA8(DP, 0x2A);
  EOR8(IMM, 0xFF);
  INC_A8();
  STA8(DP, 0x2A);
  JSL_AT(0x04F570, 0x04BE4F);
  // 04:F574
  BLOCK(0xF574, 8);
  CMP8(IMM, 0x33);
  RTS(0x04F576);
}

// (+8, -14).
uint32_t body_04_F577_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F577
  BLOCK(0xF577, 21);
  SEP(0x20);
  LDA8(IMM, 0xF2);
  STA8(DP, 0x2A);
  LDA8(IMM, 0x08);
  STA8(DP, 0x29);
  JSL_AT(0x04F581, 0x04BE4F);
  // 04:F585
  BLOCK(0xF585, 8);
  CMP8(IMM, 0x33);
  RTS(0x04F587);
}

// The horizontal offset complemented and less one (+8 becomes -10).
uint32_t body_04_F588_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F588
  BLOCK(0xF588, 21);
  SEP(0x20);
  LDA8(DP, 0x29);
  EOR8(IMM, 0xFF);
  DEC_A8();
  STA8(DP, 0x29);
  JSL_AT(0x04F591, 0x04BE4F);
  // 04:F595
  BLOCK(0xF595, 8);
  CMP8(IMM, 0x33);
  RTS(0x04F597);
}

// Life timer (not in the launch delay): in the last 48 frames the crawl speeds of the table
// row and the on-screen test only on every second, fourth or eighth frame.
uint32_t body_04_F5AE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F5AE
  BLOCK(0xF5AE, 10);
  SEP(0x20);
  LDA8(DP, 0x02);
  CMP8(IMM, 0x06);
  BEQ(L_F5EB);
  // 04:F5B6
  BLOCK(0xF5B6, 12);
  DEC8(DP, 0x37);
  LDA8(DP, 0x37);
  CMP8(IMM, 0x30);
  BPL(L_F5EB);
  // 04:F5BE
  BLOCK(0xF5BE, 4);
  CMP8(IMM, 0x20);
  BMI(L_F5CF);
  // 04:F5C2
  BLOCK(0xF5C2, 11);
  PHA8();
  LDY8(IMM, 0x00);
  JSR(0x04F5C5, 0xF606, kRoutine04F606);
  // 04:F5C8
  BLOCK(0xF5C8, 8);
  PLA8();
  AND8(IMM, 0x01);
  BNE(L_F5EF);
  // 04:F5CD
  BLOCK(0xF5CD, 3);
  BRA(L_F5EB);
L_F5CF:  // 04:F5CF
  BLOCK(0xF5CF, 4);
  CMP8(IMM, 0x10);
  BMI(L_F5E0);
  // 04:F5D3
  BLOCK(0xF5D3, 11);
  PHA8();
  LDY8(IMM, 0x04);
  JSR(0x04F5D6, 0xF606, kRoutine04F606);
  // 04:F5D9
  BLOCK(0xF5D9, 8);
  PLA8();
  AND8(IMM, 0x03);
  BNE(L_F5EF);
  // 04:F5DE
  BLOCK(0xF5DE, 3);
  BRA(L_F5EB);
L_F5E0:  // 04:F5E0
  BLOCK(0xF5E0, 11);
  PHA8();
  LDY8(IMM, 0x08);
  JSR(0x04F5E3, 0xF606, kRoutine04F606);
  // 04:F5E6
  BLOCK(0xF5E6, 8);
  PLA8();
  AND8(IMM, 0x07);
  BNE(L_F5EF);
L_F5EB:  // 04:F5EB
  BLOCK(0xF5EB, 8);
  JSL_AT(0x04F5EB, 0x02D636);
L_F5EF:  // 04:F5EF
  BLOCK(0xF5EF, 6);
  RTS(0x04F5EF);
}

// Top of the view: less than 8 pixels below the camera's Y (or above it) ends the crawler.
uint32_t body_04_F5F0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F5F0
  BLOCK(0xF5F0, 22);
  REP(0x20);
  LDA16(DP, 0x08);
  SEC();
  SBC16(ABS, 0x1E60);
  CMP16(IMM, 0x0008);
  SEP(0x20);
  BPL(L_F605);
  // 04:F5FF
  BLOCK(0xF5FF, 8);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
L_F605:  // 04:F605
  BLOCK(0xF605, 6);
  RTS(0x04F605);
}

// Crawl speeds of the table row Y (not in free flight): each speed by its sign.
uint32_t body_04_F606_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F606
  BLOCK(0xF606, 5);
  LDA8(DP, 0x02);
  BEQ(L_F62A);
  // 04:F60A
  BLOCK(0xF60A, 9);
  REP(0x20);
  LDA16(DP, 0x1A);
  BMI(L_F615);
  // 04:F610
  BLOCK(0xF610, 8);
  LDA16(ABSY, 0xD225);
  BRA(L_F618);
L_F615:  // 04:F615
  BLOCK(0xF615, 5);
  LDA16(ABSY, 0xD227);
L_F618:  // 04:F618
  BLOCK(0xF618, 10);
  STA16(DP, 0x1A);
  LDA16(DP, 0x1C);
  BMI(L_F623);
  // 04:F61E
  BLOCK(0xF61E, 8);
  LDA16(ABSY, 0xD225);
  BRA(L_F626);
L_F623:  // 04:F623
  BLOCK(0xF623, 5);
  LDA16(ABSY, 0xD227);
L_F626:  // 04:F626
  BLOCK(0xF626, 7);
  STA16(DP, 0x1C);
  SEP(0x20);
L_F62A:  // 04:F62A
  BLOCK(0xF62A, 6);
  RTS(0x04F62A);
}

// ---- Handler table T1 slot 10: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF631[] = {&kRoutine04F63D, &kRoutine04F6D5, &kRoutine04F75B,
                                                  &kRoutine04F6BD, &kRoutine04F6CA, &kRoutine04F6D0};

uint32_t body_04_F62B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F62B
  BLOCK(0xF62B, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x04F62D, 0xF631, kTableF631);
  // 04:F630
  BLOCK(0xF630, 6);
  RTL(0x04F630);
}

// State 6: +$30 counts down while the main state runs; the interaction dispatcher at zero,
// or at once when bit 7 of +$33 is set.
uint32_t body_04_F6BD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6BD
  BLOCK(0xF6BD, 5);
  LDA8(DP, 0x33);
  BMI(L_F6C5);
  // 04:F6C1
  BLOCK(0xF6C1, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x04F6C3, 0xF6D5, kRoutine04F6D5);
L_F6C5:  // 04:F6C5
  BLOCK(0xF6C5, 8);
  JSL_AT(0x04F6C5, 0x02DB3F);
  // 04:F6C9
  BLOCK(0xF6C9, 6);
  RTS(0x04F6C9);
}

// State 8: back to state 2, run at once.
uint32_t body_04_F6CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6CA
  BLOCK(0xF6CA, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x04F6CE, 0xF6D5, kRoutine04F6D5);
}

// State $0A: the shared per-frame routine.
uint32_t body_04_F6D0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6D0
  BLOCK(0xF6D0, 8);
  JSL_AT(0x04F6D0, 0x02DDF6);
  // 04:F6D4
  BLOCK(0xF6D4, 6);
  RTS(0x04F6D4);
}

// ---- Handler table T1 slot 10: states 0, 2 and 4 ----
// Built from what they do: their block addresses are not known (no yield inside them).

// State 0: class 4, damage and hit point 1, column 2, homing delay $0A, trail timer 5, life
// $30; the straight form flies at $0270 (or $0370 when +$38 is set) toward its facing with
// collision set $D231 and stream 7, the lobbed form rises at $0500 under gravity $5A with
// collision set $D23B and stream 8 (sub-state 2).
uint32_t body_04_F63D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F63D
  BLOCK(0xF63D, 63);
  SEP(0x20);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  STA8(DP, 0x26);
  STA8(DP, 0x27);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x28);
  STZ8(DP, 0x37);
  LDA8(IMM, 0x01);
  STA8(DP, 0x2F);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  LDA8(IMM, 0x0A);
  STA8(DP, 0x34);
  LDA8(IMM, 0x05);
  STA8(DP, 0x39);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x30);
  STA8(DP, 0x3A);
  LDA8(DP, 0x0B);
  BNE(L_F69F);
  // 04:F66D
  BLOCK(0xF66D, 14);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x35);
  STZ8(DP, 0x36);
  LDA8(DP, 0x38);
  BEQ(L_F67B);
  // 04:F677
  BLOCK(0xF677, 5);
  LDA8(IMM, 0x01);
  STA8(DP, 0x36);
L_F67B:  // 04:F67B
  BLOCK(0xF67B, 12);
  REP(0x20);
  LDA16(DP, 0x11);
  AND16(IMM, 0x0040);
  BEQ(L_F68C);
  // 04:F684
  BLOCK(0xF684, 12);
  LDA16(IMM, 0x0270);
  CLC();
  ADC16(DP, 0x35);
  BRA(L_F692);
L_F68C:  // 04:F68C
  BLOCK(0xF68C, 9);
  LDA16(IMM, 0xFD90);
  SEC();
  SBC16(DP, 0x35);
L_F692:  // 04:F692
  BLOCK(0xF692, 19);
  STA16(DP, 0x1A);
  LDA16(IMM, 0xD231);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x07);
  BRA(L_F6B7);
L_F69F:  // 04:F69F
  BLOCK(0xF69F, 32);
  LDA8(IMM, 0x5A);
  STA8(DP, 0x1E);
  REP(0x20);
  LDA16(IMM, 0x0500);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xD23B);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x08);
L_F6B7:  // 04:F6B7
  BLOCK(0xF6B7, 8);
  JSL_AT(0x04F6B7, 0x04B967);
  // 04:F6BB
  BLOCK(0xF6BB, 6);
  RTS(0x04F6BB);
}

// State 2: motion, on-screen test (outside: vanish), terrain bits 0-2, homing of the fast
// straight form, the trail every fifth frame, the shot and contact checks, the animation
// step and the life; every end but leaving the window is a burst.
uint32_t body_04_F6D5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F6D5
  BLOCK(0xF6D5, 8);
  JSL_AT(0x04F6D5, 0x02D6F8);
  // 04:F6D9
  BLOCK(0xF6D9, 8);
  JSL_AT(0x04F6D9, 0x02D636);
  // 04:F6DD
  BLOCK(0xF6DD, 5);
  LDA8(DP, 0x0E);
  BNE(L_F6E5);
  // 04:F6E1
  BLOCK(0xF6E1, 5);
  LDA8(IMM, 0x01);
  BRA(L_F74D);
L_F6E5:  // 04:F6E5
  BLOCK(0xF6E5, 8);
  JSL_AT(0x04F6E5, 0x04C0F7);
  // 04:F6E9
  BLOCK(0xF6E9, 7);
  LDA8(DP, 0x2B);
  AND8(IMM, 0x07);
  BNE(L_F74B);
  // 04:F6EF
  BLOCK(0xF6EF, 5);
  LDA8(DP, 0x0B);
  BNE(L_F72C);
  // 04:F6F3
  BLOCK(0xF6F3, 5);
  LDA8(DP, 0x38);
  BEQ(L_F72C);
  // 04:F6F7
  BLOCK(0xF6F7, 7);
  DEC8(DP, 0x34);
  BNE(L_F72C);
  // 04:F6FB
  BLOCK(0xF6FB, 13);
  INC8(DP, 0x34);
  JSL_AT(0x04F6FD, 0x04D308);
  // 04:F701
  BLOCK(0xF701, 4);
  CMP8(IMM, 0x00);
  BEQ(L_F72C);
  // 04:F705
  BLOCK(0xF705, 4);
  CMP8(IMM, 0x10);
  BEQ(L_F72C);
  // 04:F709
  BLOCK(0xF709, 20);
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(DP, 0x1A);
  EOR16(ABSX, 0xE18E);
  BMI(L_F72A);
  // 04:F715
  BLOCK(0xF715, 9);
  LDA16(DP, 0x37);
  AND16(IMM, 0x00FF);
  BEQ(L_F723);
  // 04:F71C
  BLOCK(0xF71C, 11);
  LDA16(ABSX, 0xE190);
  EOR16(DP, 0x1C);
  BMI(L_F72A);
L_F723:  // 04:F723
  BLOCK(0xF723, 16);
  INC16(DP, 0x37);
  LDA16(ABSX, 0xE190);
  STA16(DP, 0x1C);
L_F72A:  // 04:F72A
  BLOCK(0xF72A, 3);
  SEP(0x20);
L_F72C:  // 04:F72C
  BLOCK(0xF72C, 7);
  DEC8(DP, 0x39);
  BNE(L_F737);
  // 04:F730
  BLOCK(0xF730, 6);
  JSR(0x04F730, 0xF768, kRoutine04F768);
  // 04:F733
  BLOCK(0xF733, 5);
  LDA8(IMM, 0x05);
  STA8(DP, 0x39);
L_F737:  // 04:F737
  BLOCK(0xF737, 8);
  JSL_AT(0x04F737, 0x04CB74);
  // 04:F73B
  BLOCK(0xF73B, 2);
  BMI(L_F74B);
  // 04:F73D
  BLOCK(0xF73D, 8);
  JSL_AT(0x04F73D, 0x04CB31);
  // 04:F741
  BLOCK(0xF741, 2);
  BNE(L_F74B);
  // 04:F743
  BLOCK(0xF743, 8);
  JSL_AT(0x04F743, 0x04B94A);
  // 04:F747
  BLOCK(0xF747, 7);
  DEC8(DP, 0x3A);
  BNE(L_F753);
L_F74B:  // 04:F74B
  BLOCK(0xF74B, 2);
  LDA8(IMM, 0x00);
L_F74D:  // 04:F74D
  BLOCK(0xF74D, 8);
  STA8(DP, 0x02);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_F753:  // 04:F753
  BLOCK(0xF753, 6);
  RTS(0x04F753);
}

// State 4: the standard effect when +$02 is 0, then the record is deleted.
uint32_t body_04_F75B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F75B
  BLOCK(0xF75B, 5);
  LDA8(DP, 0x02);
  BNE(L_F763);
  // 04:F75F
  BLOCK(0xF75F, 8);
  JSL_AT(0x04F75F, 0x04D6E0);
L_F763:  // 04:F763
  BLOCK(0xF763, 8);
  JSL_AT(0x04F763, 0x02D933);
  // 04:F767
  BLOCK(0xF767, 6);
  RTS(0x04F767);
}

// The trail: a small-object record of type $10 beside the projectile (offset $D245 by the
// facing), falling at $0050, animation 0 of set $17; none when the list is full.
uint32_t body_04_F768_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F768
  BLOCK(0xF768, 14);
  PHP();
  REP(0x10);
  JSL_AT(0x04F76B, 0x02D859);
  // 04:F76F
  BLOCK(0xF76F, 2);
  BEQ(L_F773);
  // 04:F771
  BLOCK(0xF771, 10);
  PLP();
  RTS(0x04F772);
L_F773:  // 04:F773
  BLOCK(0xF773, 67);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  STA8(ABSX, 0x0002);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0001);
  STZ8(ABSX, 0x0003);
  STZ8(ABSX, 0x0018);
  LDA8(IMM, 0x24);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0016);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0012);
  LDY16(IMM, 0x0000);
  LDA8(DP, 0x11);
  AND8(IMM, 0x40);
  BEQ(L_F7A3);
  // 04:F7A1
  BLOCK(0xF7A1, 4);
  INY16();
  INY16();
L_F7A3:  // 04:F7A3
  BLOCK(0xF7A3, 67);
  REP(0x20);
  CLC();
  LDA16(DP, 0x05);
  ADC16(ABSY, 0xD245);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0x0050);
  STA16(ABSX, 0x001C);
  STZ16(ABSX, 0x001A);
  PHD();
  TXA16();
  TCD();
  SEP(0x30);
  LDA8(IMM, 0x00);
  JSL_AT(0x04F7C3, 0x04B967);
  // 04:F7C7
  BLOCK(0xF7C7, 15);
  PLD();
  PLP();
  RTS(0x04F7C9);
}

// ---- Handler table T1 slot 11: root and states 6, 8 and $0A ----

static const RecompRoutine *const kTableF7CF[] = {&kRoutine04F7DB, &kRoutine04F834, &kRoutine04F89B,
                                                  &kRoutine04F818, &kRoutine04F828, &kRoutine04F830};

uint32_t body_04_F7CA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F7CA
  BLOCK(0xF7CA, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x04F7CC, 0xF7CF, kTableF7CF);
}

// ---- Handler table T1 slot 11: state 0 ----
// Built from what it does: its block addresses are not known (no yield inside it).

// State 0: state 2, attributes from 7F:832B OR $30 (kept in +$10 and +$2F), +$18 from
// 7F:822B, column saved in +$37 and cleared, animation $2C stream 2, collision set $D253;
// the creator's +$1F bits set in $1F54. The index registers are left 16 bits wide.
uint32_t body_04_F7DB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 04:F7DB
  BLOCK(0xF7DB, 59);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
  STZ8(DP, 0x30);
  LDA8(LONG, 0x7F822B);
  STA8(DP, 0x18);
  LDA8(LONG, 0x7F832B);
  ORA8(IMM, 0x30);
  STA8(DP, 0x11);
  STA8(DP, 0x10);
  STA8(DP, 0x2F);
  LDA8(DP, 0x28);
  STA8(DP, 0x37);
  STZ8(DP, 0x28);
  LDA8(IMM, 0x2C);
  STA8(DP, 0x16);
  LDA8(IMM, 0x02);
  JSL_AT(0x04F7FF, 0x04B967);
  // 04:F803
  BLOCK(0xF803, 31);
  LDA8(IMM, 0x53);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD2);
  STA8(DP, 0x21);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x001F);
  STA8(DP, 0x1F);
  TSB8(ABS, 0x1F54);
  // 04:F817
  BLOCK(0xF817, 6);
  RTL(0x04F817);
}
