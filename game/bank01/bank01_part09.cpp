// Translated routines of $01:C800-$01:CFFF: the last sub-states of the slot-32 tree, the flyers of
// handler table T5 slots 33 and 34 (with the heading control and target choice of the second),
// the lifting platform (type $37), the breakable terrain (types $3A and $3C), the one-shot terrain
// switch (type $3B), the contact trigger of T6 slot 8, the falling object (small type $0D) and the
// root and overlay of small types $1B/$1C.
#include "game/bank01_part09.h"

#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets | kRecompPageCrossCycle>;

static const RecompRoutine *const kTableC8B4[] = {&kRoutine01C8BE, &kRoutine01C952, &kRoutine01C969, &kRoutine01C96F,
                                                  &kRoutine01C96F};
static const RecompRoutine *const kTableC97F[] = {&kRoutine01C989, &kRoutine01C9F2, &kRoutine01CAA7, &kRoutine01CAAD,
                                                  &kRoutine01CAAD};
static const RecompRoutine *const kTableCBAF[] = {&kRoutine01CBBB, &kRoutine01CC5A, &kRoutine01CC6E,
                                                  &kRoutine01CBE7, &kRoutine01CC24, &kRoutine01CC55};
static const RecompRoutine *const kTableCC6A[] = {&kRoutine01CC73, &kRoutine01CC81};
static const RecompRoutine *const kTableCCCA[] = {&kRoutine01CCD6, &kRoutine01CD0A, &kRoutine01CD18,
                                                  &kRoutine01CCF2, &kRoutine01CCFF, &kRoutine01CD05};
static const RecompRoutine *const kTableCD14[] = {&kRoutine01CD1D, &kRoutine01CD36};
static const RecompRoutine *const kTableCDA1[] = {&kRoutine01CDAD, &kRoutine01CDAD, &kRoutine01CDC7,
                                                  &kRoutine01CDAD, &kRoutine01CDAD, &kRoutine01CDAD};
static const RecompRoutine *const kTableCDFB[] = {&kRoutine01CE07, &kRoutine01CE3E, &kRoutine01CE4C,
                                                  &kRoutine01CE29, &kRoutine01CE31, &kRoutine01CE37};
static const RecompRoutine *const kTableCE48[] = {&kRoutine01CE51, &kRoutine01CE67};
static const RecompRoutine *const kTableCF2D[] = {&kRoutine01CF39, &kRoutine01CF56, &kRoutine01CFB3,
                                                  &kRoutine01CF56, &kRoutine01CF56, &kRoutine01CF56};
static const RecompRoutine *const kTableCF76[] = {&kRoutine01CF7A, &kRoutine01CFA7};
static const uint16_t kTableCFBC[] = {0xCFC2, 0xD025, 0xD077};

static uint32_t tail_01_C973(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_CA54(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_CA73(CpuState *cpu, const RecompFrame &rf_);
static uint32_t tail_01_CAB1(CpuState *cpu, const RecompFrame &rf_);

// ---- Slot-32 sub-states: closing in and holding beside the slot-0CC8 object ----------------------

// Sub-state 4: close in by 8 pixels a frame; deleted once the distance counter is 0.
uint32_t body_01_C803_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C803
  BLOCK(0xC803, 5);
  LDA8(DP, 0x39);
  BNE(L_C80B);
  // 01:C807
  BLOCK(0xC807, 4);
  JML_AT(0x01C807, 0x02D933);
L_C80B:  // 01:C80B
  BLOCK(0xC80B, 13);
  DEC8(DP, 0x39);
  JSL_AT(0x01C80D, 0x04B94A);
  // 01:C811
  BLOCK(0xC811, 6);
  JSR(0x01C811, 0xC85A, kRoutine01C85A);
  // 01:C814
  BLOCK(0xC814, 4);
  JML_AT(0x01C814, 0x02D636);
}

// Sub-state 6: count +$17 up to 15 in its low seven bits, then hold for 30 frames.
uint32_t body_01_C818_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C818
  BLOCK(0xC818, 13);
  LDA8(DP, 0x17);
  AND8(IMM, 0x7F);
  SEC();
  SBC8(IMM, 0x09);
  CMP8(IMM, 0x06);
  BPL(L_C827);
  // 01:C823
  BLOCK(0xC823, 8);
  INC8(DP, 0x17);
  BRA(L_C82F);
L_C827:  // 01:C827
  BLOCK(0xC827, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x37);
L_C82F:  // 01:C82F
  BLOCK(0xC82F, 6);
  JSR(0x01C82F, 0xC894, kRoutine01C894);
  // 01:C832
  BLOCK(0xC832, 4);
  JML_AT(0x01C832, 0x02D611);
}

// Sub-state 8: hold while the wait timer runs.
uint32_t body_01_C836_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C836
  BLOCK(0xC836, 7);
  DEC8(DP, 0x37);
  BNE(L_C83E);
  // 01:C83A
  BLOCK(0xC83A, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_C83E:  // 01:C83E
  BLOCK(0xC83E, 6);
  JSR(0x01C83E, 0xC894, kRoutine01C894);
  // 01:C841
  BLOCK(0xC841, 4);
  JML_AT(0x01C841, 0x02D611);
}

// Sub-state 10: count +$17 back; deleted when it falls to 9.
uint32_t body_01_C845_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C845
  BLOCK(0xC845, 12);
  DEC8(DP, 0x17);
  LDA8(DP, 0x17);
  CMP8(IMM, 0x09);
  BEQ(L_C856);
  // 01:C84D
  BLOCK(0xC84D, 2);
  BMI(L_C856);
  // 01:C84F
  BLOCK(0xC84F, 6);
  JSR(0x01C84F, 0xC894, kRoutine01C894);
  // 01:C852
  BLOCK(0xC852, 4);
  JML_AT(0x01C852, 0x02D611);
L_C856:  // 01:C856
  BLOCK(0xC856, 4);
  JML_AT(0x01C856, 0x02D933);
}

// Place at 44 + 8 x +$39 pixels on the facing side of the slot-0CC8 object; +$38 = +$02.
uint32_t body_01_C85A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C85A
  BLOCK(0xC85A, 22);
  REP(0x20);
  LDA16(DP, 0x39);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  BIT16(DP, 0x10);
  BVS(L_C86C);
  // 01:C868
  BLOCK(0xC868, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_C86C:  // 01:C86C
  BLOCK(0xC86C, 14);
  STA16(ABS, 0x0000);
  LDA16(IMM, 0xFFD4);
  BIT16(DP, 0x10);
  BVC(L_C87A);
  // 01:C876
  BLOCK(0xC876, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_C87A:  // 01:C87A
  BLOCK(0xC87A, 47);
  CLC();
  ADC16(ABS, 0x0CCD);
  CLC();
  ADC16(ABS, 0x0000);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0005);
  CLC();
  ADC16(ABS, 0x0CD0);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(DP, 0x02);
  STA8(DP, 0x38);
  RTS(0x01C893);
}

// Place 108 pixels beside the slot-0CC8 object, 6 pixels below it.
uint32_t body_01_C894_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C894
  BLOCK(0xC894, 14);
  REP(0x20);
  LDA16(IMM, 0xFF94);
  JSL_AT(0x01C899, 0x018CA4);
  // 01:C89D
  BLOCK(0xC89D, 34);
  CLC();
  ADC16(ABS, 0x0CCD);
  STA16(DP, 0x05);
  LDA16(IMM, 0x0006);
  CLC();
  ADC16(ABS, 0x0CD0);
  STA16(DP, 0x08);
  SEP(0x20);
  RTS(0x01C8AE);
}

// ---- Slot 33: the straight flyer ----------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_C8AF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C8AF
  BLOCK(0xC8AF, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C8B1, 0xC8B4, kTableC8B4);
}

// State 0: start at the slot-0CC8 object, speed 6 against the facing, sound $51, one companion.
uint32_t body_01_C8BE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C8BE
  BLOCK(0xC8BE, 30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x3D);
  STA8(DP, 0x16);
  LDA8(ABS, 0x0CE0);
  STA8(DP, 0x18);
  STZ8(DP, 0x12);
  LDA8(IMM, 0x03);
  JSL_AT(0x01C8CF, 0x04B967);
  // 01:C8D3
  BLOCK(0xC8D3, 51);
  STZ8(DP, 0x30);
  REP(0x20);
  LDA16(IMM, 0xBBEA);
  STA16(DP, 0x20);
  LDA16(ABS, 0x0CD0);
  CLC();
  ADC16(IMM, 0x0002);
  STA16(DP, 0x08);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xBBEE);
  JSL_AT(0x01C8EF, 0x018CA4);
  // 01:C8F3
  BLOCK(0xC8F3, 22);
  CLC();
  ADC16(ABS, 0x0CCD);
  STA16(DP, 0x05);
  LDA16(IMM, 0xFA00);
  JSL_AT(0x01C8FC, 0x018CA4);
  // 01:C900
  BLOCK(0xC900, 19);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0x0051);
  JSL_AT(0x01C907, 0x01802B);
  // 01:C90B
  BLOCK(0xC90B, 11);
  SEP(0x20);
  JSL_AT(0x01C90D, 0x02D859);
  // 01:C911
  BLOCK(0xC911, 2);
  BNE(L_C94C);
  // 01:C913
  BLOCK(0xC913, 57);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x0D);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x0002);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  STA8(ABSX, 0x0011);
  STZ8(ABSX, 0x0018);
  REP(0x20);
  LDA16(IMM, 0x0008);
  JSL_AT(0x01C934, 0x018CA4);
  // 01:C938
  BLOCK(0xC938, 37);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  STZ16(ABSX, 0x001A);
  LDA16(IMM, 0x0100);
  STA16(ABSX, 0x001C);
L_C94C:  // 01:C94C
  BLOCK(0xC94C, 7);
  SEP(0x20);
  JML_AT(0x01C94E, 0x02D636);
}

// State 2: fly until off screen.
uint32_t body_01_C952_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C952
  BLOCK(0xC952, 5);
  LDA8(DP, 0x0E);
  BNE(L_C95D);
  // 01:C956
  BLOCK(0xC956, 10);
  DEC8(ABS, 0x0D15);
  JML_AT(0x01C959, 0x02D933);
L_C95D:  // 01:C95D
  BLOCK(0xC95D, 8);
  JSL_AT(0x01C95D, 0x02D7F3);
  // 01:C961
  BLOCK(0xC961, 8);
  JSL_AT(0x01C961, 0x04B94A);
  // 01:C965
  BLOCK(0xC965, 4);
  JML_AT(0x01C965, 0x02D636);
}

// State 4: effect, then the common end.
uint32_t body_01_C969_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C969
  BLOCK(0xC969, 8);
  JSL_AT(0x01C969, 0x04D6E0);
  // 01:C96D
  BLOCK(0xC96D, 3);
  return tail_01_C973(cpu, rf_);
}

// States 6 and 8: linked record, then the common end.
uint32_t body_01_C96F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C96F
  BLOCK(0xC96F, 8);
  JSL_AT(0x01C96F, 0x04D757);
  return tail_01_C973(cpu, rf_);
}

static uint32_t tail_01_C973(CpuState *cpu, const RecompFrame &rf_) {
  // 01:C973
  BLOCK(0xC973, 10);
  DEC8(ABS, 0x0D15);
  JML_AT(0x01C976, 0x02D933);
}

// ---- Slot 34: the steered flyer ----------------------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_C97A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C97A
  BLOCK(0xC97A, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01C97C, 0xC97F, kTableC97F);
}

// State 0: start at the slot-0CC8 object, speed 4 against the facing, sound $50, facing cleared.
uint32_t body_01_C989_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C989
  BLOCK(0xC989, 35);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  LDA8(IMM, 0x3D);
  STA8(DP, 0x16);
  LDA8(ABS, 0x0CE0);
  STA8(DP, 0x18);
  STZ8(DP, 0x12);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x10);
  STA8(DP, 0x3D);
  LDA8(IMM, 0x22);
  BIT8(DP, 0x11);
  BVS(L_C9A7);
  // 01:C9A4
  BLOCK(0xC9A4, 4);
  CLC();
  ADC8(IMM, 0x08);
L_C9A7:  // 01:C9A7
  BLOCK(0xC9A7, 61);
  STA8(DP, 0x17);
  STZ8(DP, 0x37);
  REP(0x20);
  LDA16(IMM, 0x012C);
  STA16(DP, 0x38);
  LDA16(IMM, 0xBBF2);
  STA16(DP, 0x20);
  LDA16(ABS, 0x0CD0);
  CLC();
  ADC16(IMM, 0xFFFE);
  STA16(DP, 0x08);
  LDA16(DP, 0x0B);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX8();
  LDA16(ABSX, 0xBBF6);
  JSL_AT(0x01C9CA, 0x018CA4);
  // 01:C9CE
  BLOCK(0xC9CE, 22);
  CLC();
  ADC16(ABS, 0x0CCD);
  STA16(DP, 0x05);
  LDA16(IMM, 0xFC00);
  JSL_AT(0x01C9D7, 0x018CA4);
  // 01:C9DB
  BLOCK(0xC9DB, 23);
  STA16(DP, 0x1A);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1E);
  LDA16(IMM, 0x0050);
  JSL_AT(0x01C9E4, 0x01802B);
  // 01:C9E8
  BLOCK(0xC9E8, 14);
  SEP(0x20);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  JML_AT(0x01C9EE, 0x02D636);
}

// State 2: count the frame, home in or drift, move until off screen.
uint32_t body_01_C9F2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:C9F2
  BLOCK(0xC9F2, 10);
  INC8(DP, 0x37);
  LDA8(DP, 0x0E);
  BNE(L_C9FF);
  // 01:C9F8
  BLOCK(0xC9F8, 10);
  DEC8(ABS, 0x0D15);
  JML_AT(0x01C9FB, 0x02D933);
L_C9FF:  // 01:C9FF
  BLOCK(0xC9FF, 5);
  LDA8(DP, 0x38);
  BEQ(L_CA05);
  // 01:CA03
  BLOCK(0xCA03, 5);
  DEC8(DP, 0x38);
L_CA05:  // 01:CA05
  BLOCK(0xCA05, 15);
  REP(0x20);
  LDA16(DP, 0x08);
  JSL_AT(0x01CA09, 0x02DF16);
  // 01:CA0D
  BLOCK(0xCA0D, 5);
  SEP(0x20);
  BCC(L_CA16);
  // 01:CA11
  BLOCK(0xCA11, 6);
  JSR(0x01CA11, 0xCA23, kRoutine01CA23);
  // 01:CA14
  BLOCK(0xCA14, 3);
  BRA(L_CA19);
L_CA16:  // 01:CA16
  BLOCK(0xCA16, 6);
  JSR(0x01CA16, 0xCA76, kRoutine01CA76);
L_CA19:  // 01:CA19
  BLOCK(0xCA19, 11);
  SEP(0x20);
  JSL_AT(0x01CA1B, 0x02D78E);
  // 01:CA1F
  BLOCK(0xCA1F, 4);
  JML_AT(0x01CA1F, 0x02D636);
}

// Homing step: search and aim while the timer runs, turn toward +$3A every 4th frame.
uint32_t body_01_CA23_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CA23
  BLOCK(0xCA23, 5);
  LDA8(DP, 0x38);
  BEQ(L_CA3D);
  // 01:CA27
  BLOCK(0xCA27, 5);
  LDA8(DP, 0x3D);
  BEQ(L_CA2F);
  // 01:CA2B
  BLOCK(0xCA2B, 8);
  DEC8(DP, 0x3D);
  return tail_01_CA73(cpu, rf_);
L_CA2F:  // 01:CA2F
  BLOCK(0xCA2F, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x0F);
  BNE(L_CA3D);
  // 01:CA35
  BLOCK(0xCA35, 6);
  JSR(0x01CA35, 0xCAE0, kRoutine01CAE0);
  // 01:CA38
  BLOCK(0xCA38, 2);
  if (!cpu->c) {
    recomp_charge_extra(cpu);
    return tail_01_CA73(cpu, rf_);
  }
  // 01:CA3A
  BLOCK(0xCA3A, 6);
  JSR(0x01CA3A, 0xCAB8, kRoutine01CAB8);
L_CA3D:  // 01:CA3D
  BLOCK(0xCA3D, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x03);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_CA73(cpu, rf_);
  }
  // 01:CA43
  BLOCK(0xCA43, 14);
  LDA8(DP, 0x17);
  AND8(IMM, 0x3F);
  SEC();
  SBC8(IMM, 0x1E);
  CMP8(DP, 0x3A);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_01_CA54(cpu, rf_);
  }
  // 01:CA4E
  BLOCK(0xCA4E, 2);
  BPL(L_CA53);
  // 01:CA50
  BLOCK(0xCA50, 5);
  INC_A8();
  return tail_01_CA54(cpu, rf_);
L_CA53:  // 01:CA53
  BLOCK(0xCA53, 2);
  DEC_A8();
  return tail_01_CA54(cpu, rf_);
}

// Drift step: every 8th frame turn toward heading 8 by the sign of the X speed.
uint32_t body_01_CA76_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CA76
  BLOCK(0xCA76, 5);
  LDA8(DP, 0x3D);
  BEQ(L_CA7E);
  // 01:CA7A
  BLOCK(0xCA7A, 8);
  DEC8(DP, 0x3D);
  BRA(L_CAA6);
L_CA7E:  // 01:CA7E
  BLOCK(0xCA7E, 7);
  LDA8(DP, 0x37);
  AND8(IMM, 0x07);
  BNE(L_CAA6);
  // 01:CA84
  BLOCK(0xCA84, 17);
  LDA8(DP, 0x17);
  AND8(IMM, 0x3F);
  SEC();
  SBC8(IMM, 0x1E);
  STA8(ABS, 0x0000);
  CMP8(IMM, 0x08);
  BEQ(L_CAA6);
  // 01:CA92
  BLOCK(0xCA92, 5);
  LDA8(DP, 0x1B);
  BMI(L_CA9E);
  // 01:CA96
  BLOCK(0xCA96, 13);
  INC8(ABS, 0x0000);
  LDA8(ABS, 0x0000);
  return tail_01_CA54(cpu, rf_);
L_CA9E:  // 01:CA9E
  BLOCK(0xCA9E, 13);
  DEC8(ABS, 0x0000);
  LDA8(ABS, 0x0000);
  return tail_01_CA54(cpu, rf_);
L_CAA6:  // 01:CAA6
  BLOCK(0xCAA6, 6);
  RTS(0x01CAA6);
}

static uint32_t tail_01_CA54(CpuState *cpu, const RecompFrame &rf_) {
  // 01:CA54
  BLOCK(0xCA54, 48);
  AND8(IMM, 0x0F);
  STA8(ABS, 0x0000);
  CLC();
  ADC8(IMM, 0x1E);
  STA8(DP, 0x17);
  LDA8(ABS, 0x0000);
  ASL_A8();
  ASL_A8();
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(LONGX, 0x06E18E);
  STA16(DP, 0x1A);
  LDA16(LONGX, 0x06E190);
  STA16(DP, 0x1C);
  return tail_01_CA73(cpu, rf_);
}

static uint32_t tail_01_CA73(CpuState *cpu, const RecompFrame &rf_) {
  // 01:CA73
  BLOCK(0xCA73, 9);
  SEP(0x20);
  RTS(0x01CA75);
}

// State 4: effect, then the common end.
uint32_t body_01_CAA7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CAA7
  BLOCK(0xCAA7, 8);
  JSL_AT(0x01CAA7, 0x04D6E0);
  // 01:CAAB
  BLOCK(0xCAAB, 3);
  return tail_01_CAB1(cpu, rf_);
}

// States 6 and 8: linked record, then the common end.
uint32_t body_01_CAAD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CAAD
  BLOCK(0xCAAD, 8);
  JSL_AT(0x01CAAD, 0x04D757);
  return tail_01_CAB1(cpu, rf_);
}

static uint32_t tail_01_CAB1(CpuState *cpu, const RecompFrame &rf_) {
  // 01:CAB1
  BLOCK(0xCAB1, 10);
  DEC8(ABS, 0x0D15);
  JML_AT(0x01CAB4, 0x02D933);
}

// Aim: target heading from the direction to the record in +$0C.
uint32_t body_01_CAB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CAB8
  BLOCK(0xCAB8, 58);
  PHP();
  REP(0x30);
  LDX16(DP, 0x0C);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(ABSX, 0x0005);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  STA16(ABS, 0x0006);
  JSL_AT(0x01CAD3, 0x04D323);
  // 01:CAD7
  BLOCK(0xCAD7, 20);
  SEP(0x20);
  LSR_A8();
  AND8(IMM, 0x0F);
  STA8(DP, 0x3A);
  PLP();
  RTS(0x01CADF);
}

// Target choice: list the damageable main objects in state 2 on screen; carry = found.
uint32_t body_01_CAE0_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CAE0
  BLOCK(0xCAE0, 28);
  PHP();
  REP(0x30);
  LDX16(IMM, 0x0000);
  STX16(DP, 0x3B);
  LDA16(DP, 0x0A);
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  LDY16(IMM, 0x0D18);
L_CAF3:  // 01:CAF3
  BLOCK(0xCAF3, 10);
  SEP(0x20);
  LDA8(ABSY, 0x0000);
  BEQ(L_CB2D);
  // 01:CAFA
  BLOCK(0xCAFA, 7);
  LDA8(ABSY, 0x000E);
  BEQ(L_CB2D);
  // 01:CAFF
  BLOCK(0xCAFF, 9);
  LDA8(ABSY, 0x0001);
  CMP8(IMM, 0x02);
  BNE(L_CB2D);
  // 01:CB06
  BLOCK(0xCB06, 42);
  REP(0x20);
  LDA16(ABSY, 0x0028);
  AND16(IMM, 0x00FF);
  ASL_A16();
  TAX16();
  LDA16(LONGX, 0x06E4A5);
  CLC();
  ADC16(ABS, 0x0000);
  TAX16();
  LDA16(LONGX, 0x06E4A5);
  AND16(IMM, 0x00FF);
  BEQ(L_CB2D);
  // 01:CB22
  BLOCK(0xCB22, 26);
  LDX16(DP, 0x3B);
  TYA16();
  STA16(LONGX, 0x7FB808);
  INC16(DP, 0x3B);
  INC16(DP, 0x3B);
L_CB2D:  // 01:CB2D
  BLOCK(0xCB2D, 15);
  REP(0x20);
  TYA16();
  CLC();
  ADC16(IMM, 0x0040);
  CMP16(IMM, 0x10D8);
  BCS(L_CB3C);
  // 01:CB39
  BLOCK(0xCB39, 5);
  TAY16();
  BRA(L_CAF3);
L_CB3C:  // 01:CB3C
  BLOCK(0xCB3C, 6);
  LDA16(DP, 0x3B);
  BNE(L_CB43);
  // 01:CB40
  BLOCK(0xCB40, 12);
  PLP();
  CLC();
  RTS(0x01CB42);
L_CB43:  // 01:CB43
  BLOCK(0xCB43, 24);
  LDX16(IMM, 0x0000);
  LDY16(IMM, 0x0000);
  STZ16(ABS, 0x0010);
  LDA16(IMM, 0x7FFF);
  STA16(ABS, 0x0000);
  STA16(ABS, 0x0002);
L_CB55:  // 01:CB55
  BLOCK(0xCB55, 22);
  LDA16(LONGX, 0x7FB808);
  TAX16();
  LDA16(ABSX, 0x0005);
  SEC();
  SBC16(DP, 0x05);
  BPL(L_CB66);
  // 01:CB62
  BLOCK(0xCB62, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CB66:  // 01:CB66
  BLOCK(0xCB66, 19);
  STA16(ABS, 0x0004);
  LDA16(ABSX, 0x0008);
  SEC();
  SBC16(DP, 0x08);
  BPL(L_CB75);
  // 01:CB71
  BLOCK(0xCB71, 5);
  EOR16(IMM, 0xFFFF);
  INC_A16();
L_CB75:  // 01:CB75
  BLOCK(0xCB75, 17);
  STA16(ABS, 0x0006);
  LDA16(ABS, 0x0004);
  CMP16(ABS, 0x0000);
  BMI(L_CB92);
  // 01:CB80
  BLOCK(0xCB80, 12);
  LDA16(ABS, 0x0006);
  CMP16(ABS, 0x0002);
  BMI(L_CB92);
  // 01:CB88
  BLOCK(0xCB88, 17);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x0004);
  STA16(ABS, 0x0000);
  TXY16();
L_CB92:  // 01:CB92
  BLOCK(0xCB92, 27);
  INC16(ABS, 0x0010);
  INC16(ABS, 0x0010);
  LDX16(ABS, 0x0010);
  CPX16(DP, 0x3B);
  BMI(L_CB55);
  // 01:CB9F
  BLOCK(0xCB9F, 24);
  TYX16();
  LDA16(LONGX, 0x7FB808);
  STA16(DP, 0x0C);
  PLP();
  SEC();
  RTS(0x01CBA8);
}

// ---- Main-object type $37: the lifting platform -----------------------------------------------

// Root: call the state routine.
uint32_t body_01_CBA9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CBA9
  BLOCK(0xCBA9, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01CBAB, 0xCBAF, kTableCBAF);
  // 01:CBAE
  BLOCK(0xCBAE, 6);
  RTL(0x01CBAE);
}

// State 0: parameter row, class 6, start height, collision set, animation stream 0.
uint32_t body_01_CBBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CBBB
  BLOCK(0xCBBB, 8);
  JSL_AT(0x01CBBB, 0x02E15C);
  // 01:CBBF
  BLOCK(0xCBBF, 61);
  LDA8(IMM, 0x06);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(DP, 0x08);
  STA16(DP, 0x36);
  LDA16(IMM, 0xC5D4);
  STA16(DP, 0x20);
  SEP(0x20);
  STZ8(DP, 0x1F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x35);
  LDA8(IMM, 0x00);
  JSL_AT(0x01CBE2, 0x04B967);
  // 01:CBE6
  BLOCK(0xCBE6, 6);
  RTS(0x01CBE6);
}

// State 6: set-up frame, then rise with the player on board until 192 pixels up.
uint32_t body_01_CBE7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CBE7
  BLOCK(0xCBE7, 8);
  JSL_AT(0x01CBE7, 0x02D636);
  // 01:CBEB
  BLOCK(0xCBEB, 8);
  JSL_AT(0x01CBEB, 0x04B94A);
  // 01:CBEF
  BLOCK(0xCBEF, 8);
  JSL_AT(0x01CBEF, 0x02DB3F);
  // 01:CBF3
  BLOCK(0xCBF3, 5);
  LDA8(DP, 0x35);
  BNE(L_CC0D);
  // 01:CBF7
  BLOCK(0xCBF7, 10);
  LDA8(IMM, 0x01);
  JSL_AT(0x01CBF9, 0x04B967);
  // 01:CBFD
  BLOCK(0xCBFD, 29);
  REP(0x20);
  LDA16(IMM, 0x00C0);
  STA16(DP, 0x1C);
  SEP(0x20);
  INC8(DP, 0x35);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x34);
  RTS(0x01CC0C);
L_CC0D:  // 01:CC0D
  BLOCK(0xCC0D, 6);
  JSR(0x01CC0D, 0xCCBB, kRoutine01CCBB);
  // 01:CC10
  BLOCK(0xCC10, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x01);
  BEQ(L_CC1A);
  // 01:CC16
  BLOCK(0xCC16, 8);
  JSL_AT(0x01CC16, 0x04C07F);
L_CC1A:  // 01:CC1A
  BLOCK(0xCC1A, 6);
  JSR(0x01CC1A, 0xCC9F, kRoutine01CC9F);
  // 01:CC1D
  BLOCK(0xCC1D, 2);
  BNE(L_CC23);
  // 01:CC1F
  BLOCK(0xCC1F, 8);
  JSL_AT(0x01CC1F, 0x02D78E);
L_CC23:  // 01:CC23
  BLOCK(0xCC23, 6);
  RTS(0x01CC23);
}

// State 8: wait at the top, then sink.
uint32_t body_01_CC24_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC24
  BLOCK(0xCC24, 8);
  JSL_AT(0x01CC24, 0x02D636);
  // 01:CC28
  BLOCK(0xCC28, 8);
  JSL_AT(0x01CC28, 0x04B94A);
  // 01:CC2C
  BLOCK(0xCC2C, 6);
  JSR(0x01CC2C, 0xCCBB, kRoutine01CCBB);
  // 01:CC2F
  BLOCK(0xCC2F, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x01);
  BEQ(L_CC39);
  // 01:CC35
  BLOCK(0xCC35, 8);
  JSL_AT(0x01CC35, 0x04C07F);
L_CC39:  // 01:CC39
  BLOCK(0xCC39, 10);
  STZ8(DP, 0x30);
  DEC8(DP, 0x34);
  BNE(L_CC54);
  // 01:CC3F
  BLOCK(0xCC3F, 10);
  LDA8(IMM, 0x00);
  JSL_AT(0x01CC41, 0x04B967);
  // 01:CC45
  BLOCK(0xCC45, 21);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STA8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0xFF20);
  STA16(DP, 0x1C);
  SEP(0x20);
L_CC54:  // 01:CC54
  BLOCK(0xCC54, 6);
  RTS(0x01CC54);
}

// State $0A: the shared per-frame routine.
uint32_t body_01_CC55_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC55
  BLOCK(0xCC55, 8);
  JSL_AT(0x01CC55, 0x02DDF6);
  // 01:CC59
  BLOCK(0xCC59, 6);
  RTS(0x01CC59);
}

// State 2: on-screen test, animation, then the sub-state.
uint32_t body_01_CC5A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC5A
  BLOCK(0xCC5A, 8);
  JSL_AT(0x01CC5A, 0x02D636);
  // 01:CC5E
  BLOCK(0xCC5E, 8);
  JSL_AT(0x01CC5E, 0x04B94A);
  // 01:CC62
  BLOCK(0xCC62, 14);
  STZ8(DP, 0x35);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01CC66, 0xCC6A, kTableCC6A);
  // 01:CC69
  BLOCK(0xCC69, 6);
  RTS(0x01CC69);
}

// State 4: delete with link.
uint32_t body_01_CC6E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC6E
  BLOCK(0xCC6E, 8);
  JSL_AT(0x01CC6E, 0x02D917);
  // 01:CC72
  BLOCK(0xCC72, 6);
  RTS(0x01CC72);
}

// Sub-state 0: rest, carrying the player when it stands on the platform.
uint32_t body_01_CC73_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC73
  BLOCK(0xCC73, 6);
  JSR(0x01CC73, 0xCCBB, kRoutine01CCBB);
  // 01:CC76
  BLOCK(0xCC76, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x01);
  BEQ(L_CC80);
  // 01:CC7C
  BLOCK(0xCC7C, 8);
  JSL_AT(0x01CC7C, 0x04C07F);
L_CC80:  // 01:CC80
  BLOCK(0xCC80, 6);
  RTS(0x01CC80);
}

// Sub-state 2: sink until the terrain stops it.
uint32_t body_01_CC81_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC81
  BLOCK(0xCC81, 6);
  JSR(0x01CC81, 0xCCBB, kRoutine01CCBB);
  // 01:CC84
  BLOCK(0xCC84, 8);
  JSL_AT(0x01CC84, 0x02D78E);
  // 01:CC88
  BLOCK(0xCC88, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x01);
  BEQ(L_CC92);
  // 01:CC8E
  BLOCK(0xCC8E, 8);
  JSL_AT(0x01CC8E, 0x04C07F);
L_CC92:  // 01:CC92
  BLOCK(0xCC92, 8);
  JSL_AT(0x01CC92, 0x04C0F7);
  // 01:CC96
  BLOCK(0xCC96, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_CC9E);
  // 01:CC9C
  BLOCK(0xCC9C, 3);
  STZ8(DP, 0x02);
L_CC9E:  // 01:CC9E
  BLOCK(0xCC9E, 6);
  RTS(0x01CC9E);
}

// Rise test: Z set while below 192 pixels above the start height (+$33 bit 6 set).
uint32_t body_01_CC9F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CC9F
  BLOCK(0xCC9F, 21);
  REP(0x20);
  LDA16(DP, 0x36);
  SEC();
  SBC16(DP, 0x08);
  CMP16(IMM, 0x00C0);
  SEP(0x20);
  BPL(L_CCB4);
  // 01:CCAD
  BLOCK(0xCCAD, 15);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x33);
  LDA8(IMM, 0x00);
  RTS(0x01CCB3);
L_CCB4:  // 01:CCB4
  BLOCK(0xCCB4, 15);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x33);
  LDA8(IMM, 0x01);
  RTS(0x01CCBA);
}

// Solid test: contact byte preset to $80, then the solid-object test against the player.
uint32_t body_01_CCBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CCBB
  BLOCK(0xCCBB, 13);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSL_AT(0x01CCBF, 0x04BFAE);
  // 01:CCC3
  BLOCK(0xCCC3, 6);
  RTS(0x01CCC3);
}

// ---- Main-object type $3A: terrain that breaks under the slot-0CC8 object -----------------------

// Root: call the state routine.
uint32_t body_01_CCC4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CCC4
  BLOCK(0xCCC4, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01CCC6, 0xCCCA, kTableCCCA);
  // 01:CCC9
  BLOCK(0xCCC9, 6);
  RTL(0x01CCC9);
}

// State 0: parameter row, class $0C, state-6 timer 1, collision set.
uint32_t body_01_CCD6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CCD6
  BLOCK(0xCCD6, 8);
  JSL_AT(0x01CCD6, 0x02E15C);
  // 01:CCDA
  BLOCK(0xCCDA, 37);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(IMM, 0x01);
  STA8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0xC616);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x01CCF1);
}

// State 6: run state 2 while the timer counts, then the interaction dispatcher.
uint32_t body_01_CCF2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CCF2
  BLOCK(0xCCF2, 5);
  LDA8(DP, 0x33);
  BMI(L_CCFA);
  // 01:CCF6
  BLOCK(0xCCF6, 7);
  DEC8(DP, 0x30);
  BNE_TAIL(0x01CCF8, 0xCD0A, kRoutine01CD0A);
L_CCFA:  // 01:CCFA
  BLOCK(0xCCFA, 8);
  JSL_AT(0x01CCFA, 0x02DB3F);
  // 01:CCFE
  BLOCK(0xCCFE, 6);
  RTS(0x01CCFE);
}

// State 8: back to state 2.
uint32_t body_01_CCFF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CCFF
  BLOCK(0xCCFF, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x01CD03, 0xCD0A, kRoutine01CD0A);
}

// State $0A: the shared per-frame routine.
uint32_t body_01_CD05_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD05
  BLOCK(0xCD05, 8);
  JSL_AT(0x01CD05, 0x02DDF6);
  // 01:CD09
  BLOCK(0xCD09, 6);
  RTS(0x01CD09);
}

// State 2: on-screen test, then the sub-state.
uint32_t body_01_CD0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD0A
  BLOCK(0xCD0A, 8);
  JSL_AT(0x01CD0A, 0x02D636);
  // 01:CD0E
  BLOCK(0xCD0E, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01CD10, 0xCD14, kTableCD14);
  // 01:CD13
  BLOCK(0xCD13, 6);
  RTS(0x01CD13);
}

// State 4: delete.
uint32_t body_01_CD18_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD18
  BLOCK(0xCD18, 8);
  JSL_AT(0x01CD18, 0x02D928);
  // 01:CD1C
  BLOCK(0xCD1C, 6);
  RTS(0x01CD1C);
}

// Sub-state 0: wait until the slot-0CC8 object stands on the terrain.
uint32_t body_01_CD1D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD1D
  BLOCK(0xCD1D, 13);
  LDA8(IMM, 0x80);
  STA8(DP, 0x2C);
  JSL_AT(0x01CD21, 0x04BF72);
  // 01:CD25
  BLOCK(0xCD25, 7);
  LDA8(DP, 0x2C);
  AND8(IMM, 0x01);
  BEQ(L_CD35);
  // 01:CD2B
  BLOCK(0xCD2B, 13);
  STZ8(DP, 0x35);
  LDA8(IMM, 0x20);
  STA8(DP, 0x34);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_CD35:  // 01:CD35
  BLOCK(0xCD35, 6);
  RTS(0x01CD35);
}

// Sub-state 2: two pieces at each multiple of 16 of the countdown; state 4 after four.
uint32_t body_01_CD36_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD36
  BLOCK(0xCD36, 5);
  LDA8(DP, 0x34);
  BEQ(L_CD57);
  // 01:CD3A
  BLOCK(0xCD3A, 4);
  AND8(IMM, 0x0F);
  BNE(L_CD54);
  // 01:CD3E
  BLOCK(0xCD3E, 6);
  JSR(0x01CD3E, 0xCD83, kRoutine01CD83);
  // 01:CD41
  BLOCK(0xCD41, 6);
  JSR(0x01CD41, 0xCD5C, kRoutine01CD5C);
  // 01:CD44
  BLOCK(0xCD44, 11);
  INC8(DP, 0x35);
  JSR(0x01CD46, 0xCD83, kRoutine01CD83);
  // 01:CD49
  BLOCK(0xCD49, 6);
  JSR(0x01CD49, 0xCD5C, kRoutine01CD5C);
  // 01:CD4C
  BLOCK(0xCD4C, 12);
  INC8(DP, 0x35);
  LDA8(DP, 0x35);
  CMP8(IMM, 0x04);
  BEQ(L_CD57);
L_CD54:  // 01:CD54
  BLOCK(0xCD54, 11);
  DEC8(DP, 0x34);
  RTS(0x01CD56);
L_CD57:  // 01:CD57
  BLOCK(0xCD57, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01CD5B);
}

// Piece terrain: pattern 0 over piece +$35 (offset added to the low byte of X only), 8 up.
uint32_t body_01_CD5C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD5C
  BLOCK(0xCD5C, 59);
  LDA8(DP, 0x35);
  TAY8();
  REP(0x21);
  LDA16(DP, 0x05);
  SEP(0x20);
  CLC();
  ADC8(ABSY, 0xC620);
  REP(0x20);
  STA16(LONG, 0x00002C);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(LONG, 0x00002E);
  LDA16(IMM, 0x0000);
  SEP(0x20);
  JSL_AT(0x01CD7E, 0x02C411);
  // 01:CD82
  BLOCK(0xCD82, 6);
  RTS(0x01CD82);
}

// Piece effects: two effects at the piece's X offset, at Y and 16 pixels lower.
uint32_t body_01_CD83_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD83
  BLOCK(0xCD83, 22);
  LDA8(DP, 0x35);
  TAY8();
  LDA8(IMM, 0x00);
  XBA();
  LDA8(ABSY, 0xC620);
  JSL_AT(0x01CD8C, 0x02DED5);
  // 01:CD90
  BLOCK(0xCD90, 17);
  LDA8(IMM, 0x10);
  XBA();
  LDA8(ABSY, 0xC620);
  JSL_AT(0x01CD96, 0x02DED5);
  // 01:CD9A
  BLOCK(0xCD9A, 6);
  RTS(0x01CD9A);
}

// ---- Main-object type $3B: the one-shot terrain switch ------------------------------------------

// Root: call the state routine.
uint32_t body_01_CD9B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CD9B
  BLOCK(0xCD9B, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01CD9D, 0xCDA1, kTableCDA1);
  // 01:CDA0
  BLOCK(0xCDA0, 6);
  RTL(0x01CDA0);
}

// Decision: stamp pattern 7 unless two to seven gauges are present without $1FD8 bits 4-5.
uint32_t body_01_CDAD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CDAD
  BLOCK(0xCDAD, 6);
  JSR(0x01CDAD, 0xCDCC, kRoutine01CDCC);
  // 01:CDB0
  BLOCK(0xCDB0, 4);
  CMP8(IMM, 0x02);
  BMI(L_CDBF);
  // 01:CDB4
  BLOCK(0xCDB4, 4);
  CMP8(IMM, 0x08);
  BEQ(L_CDBF);
  // 01:CDB8
  BLOCK(0xCDB8, 8);
  LDA8(ABS, 0x1FD8);
  AND8(IMM, 0x30);
  BEQ(L_CDC2);
L_CDBF:  // 01:CDBF
  BLOCK(0xCDBF, 6);
  JSR(0x01CDBF, 0xCDDB, kRoutine01CDDB);
L_CDC2:  // 01:CDC2
  BLOCK(0xCDC2, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01CDC6);
}

// State 4: delete.
uint32_t body_01_CDC7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CDC7
  BLOCK(0xCDC7, 8);
  JSL_AT(0x01CDC7, 0x02D928);
  // 01:CDCB
  BLOCK(0xCDCB, 6);
  RTS(0x01CDCB);
}

// Count the present gauges (bit 6 of the high bytes $1FBC-$1FCA).
uint32_t body_01_CDCC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CDCC
  BLOCK(0xCDCC, 4);
  LDA8(IMM, 0x00);
  LDX8(IMM, 0x0E);
L_CDD0:  // 01:CDD0
  BLOCK(0xCDD0, 6);
  BIT8(ABSX, 0x1FBC);
  BVC(L_CDD6);
  // 01:CDD5
  BLOCK(0xCDD5, 2);
  INC_A8();
L_CDD6:  // 01:CDD6
  BLOCK(0xCDD6, 6);
  DEX8();
  DEX8();
  BPL(L_CDD0);
  // 01:CDDA
  BLOCK(0xCDDA, 6);
  RTS(0x01CDDA);
}

// Stamp terrain pattern 7 at $0C68/$06C8.
uint32_t body_01_CDDB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CDDB
  BLOCK(0xCDDB, 35);
  REP(0x20);
  LDA16(IMM, 0x0C68);
  STA16(LONG, 0x00002C);
  LDA16(IMM, 0x06C8);
  STA16(LONG, 0x00002E);
  LDA16(IMM, 0x0007);
  SEP(0x20);
  JSL_AT(0x01CDF0, 0x02C411);
  // 01:CDF4
  BLOCK(0xCDF4, 6);
  RTS(0x01CDF4);
}

// ---- Main-object type $3C: the block that a type-$12 shot breaks ---------------------------------

// Root: call the state routine.
uint32_t body_01_CDF5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CDF5
  BLOCK(0xCDF5, 11);
  LDX8(DP, 0x01);
  JSR_TABLE(0x01CDF7, 0xCDFB, kTableCDFB);
  // 01:CDFA
  BLOCK(0xCDFA, 6);
  RTL(0x01CDFA);
}

// State 0: parameter row, class $0C, speeds cleared, collision set.
uint32_t body_01_CE07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE07
  BLOCK(0xCE07, 8);
  JSL_AT(0x01CE07, 0x02E15C);
  // 01:CE0B
  BLOCK(0xCE0B, 49);
  LDA8(IMM, 0x0C);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  STZ8(DP, 0x2F);
  STZ8(DP, 0x1E);
  STZ8(DP, 0x1F);
  REP(0x20);
  STZ16(DP, 0x1C);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xC624);
  STA16(DP, 0x20);
  SEP(0x20);
  RTS(0x01CE28);
}

// State 6: back to state 2 with the timer cleared.
uint32_t body_01_CE29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE29
  BLOCK(0xCE29, 11);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  BRA_TAIL(0x01CE2F, 0xCE3E, kRoutine01CE3E);
}

// State 8: back to state 2.
uint32_t body_01_CE31_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE31
  BLOCK(0xCE31, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA_TAIL(0x01CE35, 0xCE3E, kRoutine01CE3E);
}

// State $0A: back to state 2.
uint32_t body_01_CE37_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE37
  BLOCK(0xCE37, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  JMP(0x01CE3B, 0xCE3E, kRoutine01CE3E);
}

// State 2: on-screen test, then the sub-state.
uint32_t body_01_CE3E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE3E
  BLOCK(0xCE3E, 8);
  JSL_AT(0x01CE3E, 0x02D636);
  // 01:CE42
  BLOCK(0xCE42, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01CE44, 0xCE48, kTableCE48);
  // 01:CE47
  BLOCK(0xCE47, 6);
  RTS(0x01CE47);
}

// State 4: delete.
uint32_t body_01_CE4C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE4C
  BLOCK(0xCE4C, 8);
  JSL_AT(0x01CE4C, 0x02D928);
  // 01:CE50
  BLOCK(0xCE50, 6);
  RTS(0x01CE50);
}

// Sub-state 0: a hit by a type-$12 shot starts the countdown.
uint32_t body_01_CE51_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE51
  BLOCK(0xCE51, 8);
  JSL_AT(0x01CE51, 0x04CB74);
  // 01:CE55
  BLOCK(0xCE55, 2);
  BEQ(L_CE66);
  // 01:CE57
  BLOCK(0xCE57, 8);
  LDA8(ABS, 0x1F2F);
  CMP8(IMM, 0x12);
  BNE(L_CE66);
  // 01:CE5E
  BLOCK(0xCE5E, 10);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x34);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
L_CE66:  // 01:CE66
  BLOCK(0xCE66, 6);
  RTS(0x01CE66);
}

// Sub-state 2: bursts of effects on each multiple of 16, terrain stamp and state 4 at 0.
uint32_t body_01_CE67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE67
  BLOCK(0xCE67, 7);
  DEC8(DP, 0x34);
  BEQ(L_CE75);
  // 01:CE6B
  BLOCK(0xCE6B, 7);
  LDA8(DP, 0x34);
  AND8(IMM, 0x0F);
  BNE(L_CE74);
  // 01:CE71
  BLOCK(0xCE71, 6);
  JSR(0x01CE71, 0xCE9D, kRoutine01CE9D);
L_CE74:  // 01:CE74
  BLOCK(0xCE74, 6);
  RTS(0x01CE74);
L_CE75:  // 01:CE75
  BLOCK(0xCE75, 6);
  JSR(0x01CE75, 0xCE7D, kRoutine01CE7D);
  // 01:CE78
  BLOCK(0xCE78, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTS(0x01CE7C);
}

// Terrain stamp: pattern 5 at X - 16, Y - 8.
uint32_t body_01_CE7D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE7D
  BLOCK(0xCE7D, 48);
  REP(0x20);
  CLC();
  LDA16(DP, 0x05);
  SEC();
  SBC16(IMM, 0x0010);
  STA16(LONG, 0x00002C);
  LDA16(DP, 0x08);
  SEC();
  SBC16(IMM, 0x0008);
  STA16(LONG, 0x00002E);
  SEP(0x20);
  LDA8(IMM, 0x05);
  JSL_AT(0x01CE98, 0x02C411);
  // 01:CE9C
  BLOCK(0xCE9C, 6);
  RTS(0x01CE9C);
}

// Burst: effects at X - 16, X and X + 16 in the two rows of the table at $C62E.
uint32_t body_01_CE9D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CE9D
  BLOCK(0xCE9D, 19);
  LDY8(IMM, 0x00);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0xF0);
  JSL_AT(0x01CEA5, 0x02DED5);
  // 01:CEA9
  BLOCK(0xCEA9, 17);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0x00);
  JSL_AT(0x01CEAF, 0x02DED5);
  // 01:CEB3
  BLOCK(0xCEB3, 17);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0x10);
  JSL_AT(0x01CEB9, 0x02DED5);
  // 01:CEBD
  BLOCK(0xCEBD, 19);
  LDY8(IMM, 0x01);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0xF0);
  JSL_AT(0x01CEC5, 0x02DED5);
  // 01:CEC9
  BLOCK(0xCEC9, 17);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0x00);
  JSL_AT(0x01CECF, 0x02DED5);
  // 01:CED3
  BLOCK(0xCED3, 17);
  LDA8(ABSY, 0xC62E);
  XBA();
  LDA8(IMM, 0x10);
  JSL_AT(0x01CED9, 0x02DED5);
  // 01:CEDD
  BLOCK(0xCEDD, 6);
  RTS(0x01CEDD);
}

// ---- Handler table T6 slot 8: the contact trigger and the watches -------------------------------

// Contact trigger (sets $1F5D bit 5 while $0A8E is non-zero) or watch (clears bit 7 unless the
// player's sub-state is $1C or $1E); either removes itself with its link.
uint32_t body_01_CEDE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CEDE
  BLOCK(0xCEDE, 5);
  LDA8(DP, 0x01);
  BNE(L_CEEC_D);
  // 01:CEE2
  BLOCK(0xCEE2, 15);
  INC8(DP, 0x01);
  LDA8(IMM, 0x2D);
  STA8(DP, 0x20);
  LDA8(IMM, 0xD8);
  STA8(DP, 0x21);
L_CEEC_D:  // 01:CEEC
  BLOCK(0xCEEC, 5);
  LDA8(DP, 0x02);
  BNE(L_CF13_D);
  // 01:CEF0
  BLOCK(0xCEF0, 14);
  REP(0x10);
  LDX16(IMM, 0x09D8);
  JSL_AT(0x01CEF5, 0x04CC5C);
  // 01:CEF9
  BLOCK(0xCEF9, 2);
  BCS(L_CEFC_D);
  // 01:CEFB
  BLOCK(0xCEFB, 6);
  RTL(0x01CEFB);
L_CEFC_D:  // 01:CEFC
  BLOCK(0xCEFC, 8);
  SEP(0x10);
  LDA8(DP, 0x0B);
  BNE(L_CF13_D);
  // 01:CF02
  BLOCK(0xCF02, 6);
  LDA8(ABS, 0x0A8E);
  BNE(L_CF08_D);
  // 01:CF07
  BLOCK(0xCF07, 6);
  RTL(0x01CF07);
L_CF08_D:  // 01:CF08
  BLOCK(0xCF08, 12);
  LDA8(IMM, 0x20);
  TSB8(ABS, 0x1F5D);
  JML_AT(0x01CF0F, 0x02D917);
L_CF13_D:  // 01:CF13
  BLOCK(0xCF13, 8);
  LDA8(ABS, 0x09DA);
  CMP8(IMM, 0x1C);
  BEQ(L_CF1E_D);
  // 01:CF1A
  BLOCK(0xCF1A, 4);
  CMP8(IMM, 0x1E);
  BNE(L_CF1F_D);
L_CF1E_D:  // 01:CF1E
  BLOCK(0xCF1E, 6);
  RTL(0x01CF1E);
L_CF1F_D:  // 01:CF1F
  BLOCK(0xCF1F, 12);
  LDA8(IMM, 0x80);
  TRB8(ABS, 0x1F5D);
  JML_AT(0x01CF24, 0x02D917);
}

// ---- Small-object type $0D: drops onto its target ------------------------------------------------

// Root: jump to the state routine.
uint32_t body_01_CF28_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CF28
  BLOCK(0xCF28, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x01CF2A, 0xCF2D, kTableCF2D);
}

// State 0: class 4, $30 above the camera, animation stream 6.
uint32_t body_01_CF39_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CF39
  BLOCK(0xCF39, 39);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  STZ8(DP, 0x18);
  REP(0x20);
  SEC();
  LDA16(ABS, 0x1E60);
  SBC16(IMM, 0x0030);
  STA16(DP, 0x08);
  SEP(0x20);
  LDA8(IMM, 0x06);
  JML_AT(0x01CF52, 0x04B967);
}

// State 2: ends on $1F54 = 4 or $1F55 = $0A; else the sub-state, on-screen test, animation.
uint32_t body_01_CF56_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CF56
  BLOCK(0xCF56, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BEQ(L_CF64);
  // 01:CF5D
  BLOCK(0xCF5D, 8);
  LDA8(ABS, 0x1F55);
  CMP8(IMM, 0x0A);
  BNE(L_CF69);
L_CF64:  // 01:CF64
  BLOCK(0xCF64, 11);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  RTL(0x01CF68);
L_CF69:  // 01:CF69
  BLOCK(0xCF69, 11);
  LDX8(DP, 0x02);
  JSR_TABLE(0x01CF6B, 0xCF76, kTableCF76);
  // 01:CF6E
  BLOCK(0xCF6E, 8);
  JSL_AT(0x01CF6E, 0x02D636);
  // 01:CF72
  BLOCK(0xCF72, 4);
  JML_AT(0x01CF72, 0x04B94A);
}

// Sub-state 0: drop 8 pixels a frame; land on the target's Y within $30 of it.
uint32_t body_01_CF7A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CF7A
  BLOCK(0xCF7A, 24);
  REP(0x30);
  LDX16(DP, 0x1E);
  SEC();
  LDA16(ABSX, 0x0008);
  SBC16(DP, 0x08);
  CMP16(IMM, 0x0030);
  BMI(L_CF93);
  // 01:CF89
  BLOCK(0xCF89, 16);
  CLC();
  LDA16(DP, 0x08);
  ADC16(IMM, 0x0008);
  STA16(DP, 0x08);
  BRA(L_CFA4);
L_CF93:  // 01:CF93
  BLOCK(0xCF93, 28);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x02);
  LDA8(IMM, 0x0E);
  JSL_AT(0x01CFA0, 0x04B967);
L_CFA4:  // 01:CFA4
  BLOCK(0xCFA4, 9);
  SEP(0x30);
  RTS(0x01CFA6);
}

// Sub-state 2: landed; ends when $1F56 = $0E.
uint32_t body_01_CFA7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CFA7
  BLOCK(0xCFA7, 8);
  LDA8(ABS, 0x1F56);
  CMP8(IMM, 0x0E);
  BNE(L_CFB2);
  // 01:CFAE
  BLOCK(0xCFAE, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_CFB2:  // 01:CFB2
  BLOCK(0xCFB2, 6);
  RTS(0x01CFB2);
}

// State 4: delete.
uint32_t body_01_CFB3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CFB3
  BLOCK(0xCFB3, 4);
  JML_AT(0x01CFB3, 0x02D928);
}

// ---- Small-object types $1B/$1C: root and the overlay of sub-type 0 ------------------------------

// Root: jump to the sub-type handler.
uint32_t body_01_CFB7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CFB7
  BLOCK(0xCFB7, 9);
  LDX8(DP, 0x0B);
  JMP_TABLE_AT(0x01CFB9, 0xCFBC, kTableCFBC);
}

// Sub-type 0: overlay shown while the parent's +$3D has bits 0-1; stream 2 on each change.
uint32_t body_01_CFC2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CFC2
  BLOCK(0xCFC2, 8);
  LDA8(ABS, 0x1F54);
  CMP8(IMM, 0x04);
  BEQ(L_CFF0);
  // 01:CFC9
  BLOCK(0xCFC9, 19);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x003D);
  SEP(0x10);
  AND8(IMM, 0x03);
  BEQ(L_CFED);
  // 01:CFD6
  BLOCK(0xCFD6, 5);
  CMP8(DP, 0x1C);
  BEQ(L_CFE2);
  // 01:CFDA
  BLOCK(0xCFDA, 13);
  STA8(DP, 0x1C);
  LDA8(IMM, 0x02);
  JSL_AT(0x01CFDE, 0x04B967);
L_CFE2:  // 01:CFE2
  BLOCK(0xCFE2, 6);
  JSR(0x01CFE2, 0xCFF4, kRoutine01CFF4);
  // 01:CFE5
  BLOCK(0xCFE5, 8);
  JSL_AT(0x01CFE5, 0x02D636);
  // 01:CFE9
  BLOCK(0xCFE9, 4);
  JML_AT(0x01CFE9, 0x04B94A);
L_CFED:  // 01:CFED
  BLOCK(0xCFED, 9);
  STZ8(DP, 0x1C);
  RTL(0x01CFEF);
L_CFF0:  // 01:CFF0
  BLOCK(0xCFF0, 4);
  JML_AT(0x01CFF0, 0x02D928);
}

// Placement: the parent's attribute byte + 2 and its position plus the offsets at $D9FA-$D9FF.
uint32_t body_01_CFF4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:CFF4
  BLOCK(0xCFF4, 26);
  REP(0x10);
  LDX16(DP, 0x1A);
  LDA8(ABSX, 0x0011);
  INC_A8();
  INC_A8();
  STA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_D010);
  // 01:D005
  BLOCK(0xD005, 20);
  LDA16(ABS, 0xD9FA);
  CLC();
  ADC16(ABSX, 0x0005);
  STA16(DP, 0x05);
  BRA(L_D019);
L_D010:  // 01:D010
  BLOCK(0xD010, 17);
  LDA16(ABS, 0xD9FC);
  CLC();
  ADC16(ABSX, 0x0005);
  STA16(DP, 0x05);
L_D019:  // 01:D019
  BLOCK(0xD019, 26);
  LDA16(ABS, 0xD9FE);
  CLC();
  ADC16(ABSX, 0x0008);
  STA16(DP, 0x08);
  SEP(0x30);
  RTS(0x01D024);
}
