// Translated routines of $03:A800-$03:AFFF: the root of the type-1 form of the fixed
// object record at $7E:0CC8 with its state table, and the sub-state routines of its
// states 0, 2, 4, 6 and 8 (with the common sub-states that later states reuse). The
// fixed-slot stub $00:DA7A reaches the root by a long call every frame.
#include "game/bank03_part05.h"

#include "game/bank03_part06.h"
#include "game/bank03_part07.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;

static uint32_t tail_03_AA6F(CpuState *cpu, const RecompFrame &rf_);

static const RecompRoutine *const kTableA827[] = {&kRoutine03A83F, &kRoutine03AA02, &kRoutine03AD0F, &kRoutine03AEF9,
                                                  &kRoutine03AFD5, &kRoutine03B020, &kRoutine03B0DC, &kRoutine03B21C,
                                                  &kRoutine03B373, &kRoutine03B53D, &kRoutine03BA33, &kRoutine03BA5E};
static const RecompRoutine *const kTableA844[] = {&kRoutine03A85C, &kRoutine03A8B1, &kRoutine03A8D6, &kRoutine03A90B,
                                                  &kRoutine03A926, &kRoutine03A970, &kRoutine03A991, &kRoutine03BAD1,
                                                  &kRoutine03A9B4, &kRoutine03A9CF, &kRoutine03A9EE, &kRoutine03A9FF};
static const RecompRoutine *const kTableAA07[] = {
    &kRoutine03AA29, &kRoutine03AA6F, &kRoutine03AAE9, &kRoutine03AAFD, &kRoutine03AB59, &kRoutine03AB8D,
    &kRoutine03ABBB, &kRoutine03ABDA, &kRoutine03ABF2, &kRoutine03ABD1, &kRoutine03AC2D, &kRoutine03ABD1,
    &kRoutine03AC57, &kRoutine03ACB6, &kRoutine03ACC9, &kRoutine03ABD1, &kRoutine03ACDC};
static const RecompRoutine *const kTableAD14[] = {&kRoutine03AD26, &kRoutine03AD60, &kRoutine03AD70,
                                                  &kRoutine03AD9C, &kRoutine03ADC6, &kRoutine03ADD3,
                                                  &kRoutine03AE56, &kRoutine03AE85, &kRoutine03AEB6};
static const RecompRoutine *const kTableAEFE[] = {&kRoutine03AF0E, &kRoutine03AF67, &kRoutine03AF89, &kRoutine03BAD1,
                                                  &kRoutine03A9B4, &kRoutine03A9CF, &kRoutine03A9EE, &kRoutine03AFB3};
static const RecompRoutine *const kTableAFDA[] = {&kRoutine03AFE2, &kRoutine03B00E, &kRoutine03BAD1, &kRoutine03B01D};

// ---- Root -----------------------------------------------------------------------------------
// The state byte +$01 chooses the scene; every entry keeps the root's return context.
uint32_t body_03_A822_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A822
  BLOCK(0xA822, 9);
  LDX8(DP, 0x01);
  JMP_TABLE(0x03A824, 0xA827, kTableA827);
}

// ---- State 0 --------------------------------------------------------------------------------
uint32_t body_03_A83F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A83F
  BLOCK(0xA83F, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03A841, 0xA844, kTableA844);
}

// Set-up: animation set $4A, colours, placement at the view's lower right, arc speeds.
uint32_t body_03_A85C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A85C
  BLOCK(0xA85C, 21);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x30);
  STA8(DP, 0x18);
  JSR(0x03A864, 0xBB37, kRoutine03BB37);
  // 03:A867
  BLOCK(0xA867, 10);
  LDA8(IMM, 0x52);
  JSL_AT(0x03A869, 0x04B967);
  // 03:A86D
  BLOCK(0xA86D, 8);
  JSL_AT(0x03A86D, 0x04BCA2);
  // 03:A871
  BLOCK(0xA871, 22);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x11);
  REP(0x10);
  LDX16(IMM, 0x0050);
  LDY16(IMM, 0x00D0);
  JSL_AT(0x03A87D, 0x01804A);
  // 03:A881
  BLOCK(0xA881, 14);
  LDX16(IMM, 0x0070);
  LDY16(IMM, 0x00D2);
  JSL_AT(0x03A887, 0x01804A);
  // 03:A88B
  BLOCK(0xA88B, 61);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00E0);
  STA16(DP, 0x08);
  LDA16(IMM, 0x0700);
  STA16(DP, 0x1C);
  LDA16(IMM, 0xFF00);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0040);
  STA16(DP, 0x1E);
  SEP(0x30);
  RTL(0x03A8B0);
}

// First arc: once falling at Y >= $0178, animation $6F.
uint32_t body_03_A8B1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A8B1
  BLOCK(0xA8B1, 8);
  JSL_AT(0x03A8B1, 0x02D6F8);
  // 03:A8B5
  BLOCK(0xA8B5, 5);
  BIT8(DP, 0x1D);
  BPL(L_A8D2);
  // 03:A8B9
  BLOCK(0xA8B9, 15);
  REP(0x20);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x0178);
  SEP(0x20);
  BMI(L_A8D2);
  // 03:A8C4
  BLOCK(0xA8C4, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x6F);
  JSL_AT(0x03A8CA, 0x04B967);
  // 03:A8CE
  BLOCK(0xA8CE, 8);
  JSL_AT(0x03A8CE, 0x04BCA2);
L_A8D2:  // 03:A8D2
  BLOCK(0xA8D2, 4);
  JML_AT(0x03A8D2, 0x02D636);
}

// Follow the record at [$1F57] until the camera's X reaches $09D0, then jump off.
uint32_t body_03_A8D6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A8D6
  BLOCK(0xA8D6, 41);
  REP(0x30);
  LDX16(ABS, 0x1F57);
  LDA16(ABSX, 0x0005);
  CLC();
  ADC16(IMM, 0x0018);
  STA16(DP, 0x05);
  LDA16(ABSX, 0x0008);
  STA16(DP, 0x08);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x09D0);
  BPL(L_A8F6);
  // 03:A8F1
  BLOCK(0xA8F1, 6);
  SEP(0x30);
  JMP(0x03A8F1, 0xBB11, kRoutine03BB11);
L_A8F6:  // 03:A8F6
  BLOCK(0xA8F6, 32);
  LDA16(IMM, 0x0600);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0380);
  STA16(DP, 0x1C);
  SEP(0x30);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x72);
  JMP(0x03A8F6, 0xBB04, kRoutine03BB04);
}

// Jump until the animation's end mark, then animation set $4B.
uint32_t body_03_A90B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A90B
  BLOCK(0xA90B, 8);
  JSL_AT(0x03A90B, 0x02D6F8);
  // 03:A90F
  BLOCK(0xA90F, 5);
  BIT8(DP, 0x0F);
  BMI(L_A916);
  // 03:A913
  BLOCK(0xA913, 3);
  JMP(0x03A913, 0xBB11, kRoutine03BB11);
L_A916:  // 03:A916
  BLOCK(0xA916, 22);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  JSR(0x03A91E, 0xBB49, kRoutine03BB49);
  // 03:A921
  BLOCK(0xA921, 5);
  LDA8(IMM, 0x0E);
  JMP(0x03A921, 0xBB04, kRoutine03BB04);
}

// Fall; each frame marked by bit 6 of +$0F starts a type-2 record of the main list.
uint32_t body_03_A926_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A926
  BLOCK(0xA926, 8);
  JSL_AT(0x03A926, 0x02D6F8);
  // 03:A92A
  BLOCK(0xA92A, 6);
  JSR(0x03A92A, 0xBAF6, kRoutine03BAF6);
  // 03:A92D
  BLOCK(0xA92D, 5);
  BIT8(DP, 0x0F);
  BMI(L_A964);
  // 03:A931
  BLOCK(0xA931, 2);
  BVC(L_A95F);
  // 03:A933
  BLOCK(0xA933, 8);
  JSL_AT(0x03A933, 0x02D8C4);
  // 03:A937
  BLOCK(0xA937, 2);
  BNE(L_A95F);
  // 03:A939
  BLOCK(0xA939, 56);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x82);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x28);
  STA8(ABSX, 0x0018);
  LDA8(DP, 0x11);
  AND8(IMM, 0x70);
  ORA8(IMM, 0x0E);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x07);
  STA8(ABSX, 0x003C);
  STA8(ABS, 0x1F44);
  STZ8(ABSX, 0x0012);
L_A95F:  // 03:A95F
  BLOCK(0xA95F, 6);
  SEP(0x30);
  JMP(0x03A95F, 0xBB11, kRoutine03BB11);
L_A964:  // 03:A964
  BLOCK(0xA964, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03A968, 0xBB37, kRoutine03BB37);
  // 03:A96B
  BLOCK(0xA96B, 5);
  LDA8(IMM, 0x55);
  JMP(0x03A96B, 0xBB04, kRoutine03BB04);
}

// Fall with terrain collision until standing.
uint32_t body_03_A970_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A970
  BLOCK(0xA970, 6);
  JSR(0x03A970, 0xBAF6, kRoutine03BAF6);
  // 03:A973
  BLOCK(0xA973, 8);
  JSL_AT(0x03A973, 0x02D6F8);
  // 03:A977
  BLOCK(0xA977, 8);
  JSL_AT(0x03A977, 0x04C0F7);
  // 03:A97B
  BLOCK(0xA97B, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_A984);
  // 03:A981
  BLOCK(0xA981, 3);
  JMP(0x03A981, 0xBB11, kRoutine03BB11);
L_A984:  // 03:A984
  BLOCK(0xA984, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x50);
  JMP(0x03A984, 0xBB04, kRoutine03BB04);
}

// Stand for +$3C frames, then start the type-$2A object.
uint32_t body_03_A991_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A991
  BLOCK(0xA991, 7);
  DEC8(DP, 0x3C);
  BEQ(L_A99D);
  // 03:A995
  BLOCK(0xA995, 8);
  JSL_AT(0x03A995, 0x04B94A);
  // 03:A999
  BLOCK(0xA999, 4);
  JML_AT(0x03A999, 0x02D636);
L_A99D:  // 03:A99D
  BLOCK(0xA99D, 25);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x30);
  JSL_AT(0x03A9A7, 0x02FCB1);
  // 03:A9AB
  BLOCK(0xA9AB, 10);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x87);
  JMP(0x03A9AB, 0xBB04, kRoutine03BB04);
}

// ---- Common sub-states ----------------------------------------------------------------------
// Count +$3C down; at 0 sound request $11 and animation $7F.
uint32_t body_03_A9B4_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A9B4
  BLOCK(0xA9B4, 7);
  DEC8(DP, 0x3C);
  BEQ(L_A9C0);
  // 03:A9B8
  BLOCK(0xA9B8, 8);
  JSL_AT(0x03A9B8, 0x04B94A);
  // 03:A9BC
  BLOCK(0xA9BC, 4);
  JML_AT(0x03A9BC, 0x02D636);
L_A9C0:  // 03:A9C0
  BLOCK(0xA9C0, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x11);
  JSL_AT(0x03A9C6, 0x01802B);
  // 03:A9CA
  BLOCK(0xA9CA, 5);
  LDA8(IMM, 0x7F);
  JMP(0x03A9CA, 0xBB04, kRoutine03BB04);
}

// Wait for the end mark, then take off upwards with sound request $10.
uint32_t body_03_A9CF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A9CF
  BLOCK(0xA9CF, 5);
  BIT8(DP, 0x0F);
  BMI(L_A9D6);
  // 03:A9D3
  BLOCK(0xA9D3, 3);
  JMP(0x03A9D3, 0xBB11, kRoutine03BB11);
L_A9D6:  // 03:A9D6
  BLOCK(0xA9D6, 33);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x10);
  JSL_AT(0x03A9E5, 0x01802B);
  // 03:A9E9
  BLOCK(0xA9E9, 5);
  LDA8(IMM, 0x7D);
  JMP(0x03A9E9, 0xBB04, kRoutine03BB04);
}

// Rise until the last on-screen test found the object outside the view.
uint32_t body_03_A9EE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A9EE
  BLOCK(0xA9EE, 8);
  JSL_AT(0x03A9EE, 0x02D812);
  // 03:A9F2
  BLOCK(0xA9F2, 5);
  LDA8(DP, 0x0E);
  BEQ(L_A9FA);
  // 03:A9F6
  BLOCK(0xA9F6, 4);
  JML_AT(0x03A9F6, 0x02D636);
L_A9FA:  // 03:A9FA
  BLOCK(0xA9FA, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  RTL(0x03A9FE);
}

// Free the record.
uint32_t body_03_A9FF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:A9FF
  BLOCK(0xA9FF, 9);
  STZ8(DP, 0x00);
  RTL(0x03AA01);
}

// ---- State 2 --------------------------------------------------------------------------------
uint32_t body_03_AA02_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AA02
  BLOCK(0xAA02, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03AA04, 0xAA07, kTableAA07);
}

// Set-up from the player's record, then the contact test in the same frame.
uint32_t body_03_AA29_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AA29
  BLOCK(0xAA29, 26);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x30);
  STA8(DP, 0x18);
  LDA8(IMM, 0x04);
  STA8(DP, 0x12);
  JSR(0x03AA35, 0xBB66, kRoutine03BB66);
  // 03:AA38
  BLOCK(0xAA38, 92);
  INC8(ABS, 0x1F45);
  INC8(ABS, 0x1F4F);
  INC8(ABS, 0x1F1D);
  STZ8(ABS, 0x09E6);
  STZ8(ABS, 0x0A43);
  INC8(DP, 0x30);
  LDA8(ABS, 0x09E9);
  STA8(DP, 0x11);
  REP(0x20);
  LDA16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x09E0);
  STA16(DP, 0x08);
  LDA16(ABS, 0x09F8);
  STA16(DP, 0x20);
  SEP(0x20);
  LDA8(IMM, 0x03);
  STA8(DP, 0x43);
  LDA8(IMM, 0x50);
  CLC();
  ADC8(ABS, 0x0A4B);
  JSL_AT(0x03AA6B, 0x04B967);
  return tail_03_AA6F(cpu, rf_);
}

uint32_t body_03_AA6F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_03_AA6F(cpu, rf_);
}

// Contact with the linked record: requests, the player reset and the first small record.
static uint32_t tail_03_AA6F(CpuState *cpu, const RecompFrame &rf_) {
  // 03:AA6F
  BLOCK(0xAA6F, 15);
  REP(0x10);
  LDX16(DP, 0x0C);
  JSL_AT(0x03AA73, 0x04CC5C);
  // 03:AA77
  BLOCK(0xAA77, 2);
  BCC(L_AAE6);
  // 03:AA79
  BLOCK(0xAA79, 10);
  LDA8(IMM, 0x0D);
  JSL_AT(0x03AA7B, 0x01802B);
  // 03:AA7F
  BLOCK(0xAA7F, 15);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0001);
  JSL_AT(0x03AA84, 0x048E81);
  // 03:AA88
  BLOCK(0xAA88, 8);
  JSL_AT(0x03AA88, 0x04B6D0);
  // 03:AA8C
  BLOCK(0xAA8C, 34);
  INC8(ABS, 0x0A54);
  LDA8(IMM, 0x04);
  STA8(ABSX, 0x0001);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x78);
  STA8(DP, 0x3C);
  JSR(0x03AA9C, 0xBB75, kRoutine03BB75);
  // 03:AA9F
  BLOCK(0xAA9F, 10);
  LDA8(IMM, 0x1C);
  JSL_AT(0x03AAA1, 0x04B967);
  // 03:AAA5
  BLOCK(0xAAA5, 18);
  INC8(DP, 0x3D);
  INC8(DP, 0x3E);
  JSL_AT(0x03AAA9, 0x02D859);
  // 03:AAAD
  BLOCK(0xAAAD, 2);
  BNE(L_AAE6);
  // 03:AAAF
  BLOCK(0xAAAF, 90);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x1E);
  STA8(ABSX, 0x0002);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0003);
  LDA8(IMM, 0x1C);
  STA8(ABSX, 0x000B);
  LDY16(DP, 0x1E);
  LDA8(ABSY, 0x0011);
  CLC();
  ADC8(IMM, 0x02);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0x0D05);
  STA16(ABSX, 0x000C);
  TXA16();
  STA16(DP, 0x3F);
L_AAE6:  // 03:AAE6
  BLOCK(0xAAE6, 3);
  JMP(0x03AAE6, 0xBB11, kRoutine03BB11);
}

// Flicker; count down, then the type-$2A object with parameter $31.
uint32_t body_03_AAE9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AAE9
  BLOCK(0xAAE9, 6);
  JSR(0x03AAE9, 0xACF8, kRoutine03ACF8);
  // 03:AAEC
  BLOCK(0xAAEC, 7);
  DEC8(DP, 0x3C);
  BNE(L_AAFA);
  // 03:AAF0
  BLOCK(0xAAF0, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x31);
  JSL_AT(0x03AAF6, 0x02FCB1);
L_AAFA:  // 03:AAFA
  BLOCK(0xAAFA, 3);
  JMP(0x03AAFA, 0xBB11, kRoutine03BB11);
}

// Flicker; once bit 7 of $1F3F is clear, the second small record.
uint32_t body_03_AAFD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AAFD
  BLOCK(0xAAFD, 6);
  JSR(0x03AAFD, 0xACF8, kRoutine03ACF8);
  // 03:AB00
  BLOCK(0xAB00, 6);
  LDA8(ABS, 0x1F3F);
  BMI(L_AB56);
  // 03:AB05
  BLOCK(0xAB05, 18);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSL_AT(0x03AB09, 0x02D859);
  // 03:AB0D
  BLOCK(0xAB0D, 2);
  BNE(L_AB54);
  // 03:AB0F
  BLOCK(0xAB0F, 108);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x1E);
  STA8(ABSX, 0x0002);
  STA8(ABSX, 0x0003);
  LDA8(IMM, 0x1A);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x21);
  STA8(ABSX, 0x0011);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0100);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x0040);
  STA16(ABSX, 0x0008);
  LDA16(IMM, 0xFC00);
  STA16(ABSX, 0x001A);
  LDA16(IMM, 0xFF00);
  STA16(ABSX, 0x001C);
  LDA16(IMM, 0x0D06);
  STA16(ABSX, 0x000C);
  TXA16();
  STA16(DP, 0x41);
L_AB54:  // 03:AB54
  BLOCK(0xAB54, 3);
  SEP(0x30);
L_AB56:  // 03:AB56
  BLOCK(0xAB56, 3);
  JMP(0x03AB56, 0xBB11, kRoutine03BB11);
}

// Flicker; move the second record (as the direct page) down to Y $068F.
uint32_t body_03_AB59_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AB59
  BLOCK(0xAB59, 6);
  JSR(0x03AB59, 0xACF8, kRoutine03ACF8);
  // 03:AB5C
  BLOCK(0xAB5C, 21);
  REP(0x20);
  PHD();
  LDA16(DP, 0x41);
  TCD();
  JSL_AT(0x03AB62, 0x02D78E);
  // 03:AB66
  BLOCK(0xAB66, 11);
  LDA16(ABS, 0x0CCD);
  CMP16(DP, 0x05);
  BMI(L_AB6F);
  // 03:AB6D
  BLOCK(0xAB6D, 4);
  STZ16(DP, 0x1A);
L_AB6F:  // 03:AB6F
  BLOCK(0xAB6F, 9);
  LDA16(DP, 0x08);
  CMP16(IMM, 0x068F);
  BPL(L_AB7A);
  // 03:AB76
  BLOCK(0xAB76, 8);
  PLD();
  JMP(0x03AB76, 0xBB11, kRoutine03BB11);
L_AB7A:  // 03:AB7A
  BLOCK(0xAB7A, 33);
  LDA16(IMM, 0x068F);
  STA16(DP, 0x08);
  PLD();
  SEP(0x20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  JMP(0x03AB7A, 0xBB11, kRoutine03BB11);
}

// Flicker; count down, then own speeds and the second record's animation request.
uint32_t body_03_AB8D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AB8D
  BLOCK(0xAB8D, 6);
  JSR(0x03AB8D, 0xACF8, kRoutine03ACF8);
  // 03:AB90
  BLOCK(0xAB90, 7);
  DEC8(DP, 0x3C);
  BNE(L_ABB8);
  // 03:AB94
  BLOCK(0xAB94, 55);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x1F22);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  STZ8(DP, 0x3D);
  REP(0x10);
  LDX16(DP, 0x41);
  LDA8(IMM, 0x80);
  STA8(ABSX, 0x000B);
  LDA8(IMM, 0x78);
  STA8(DP, 0x3C);
  REP(0x20);
  LDA16(IMM, 0x0300);
  STA16(DP, 0x1A);
  LDA16(IMM, 0x0200);
  STA16(DP, 0x1C);
L_ABB8:  // 03:ABB8
  BLOCK(0xABB8, 3);
  JMP(0x03ABB8, 0xBB11, kRoutine03BB11);
}

// Flicker; count down, then animation $7B of animation set 0.
uint32_t body_03_ABBB_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ABBB
  BLOCK(0xABBB, 6);
  JSR(0x03ABBB, 0xACF8, kRoutine03ACF8);
  // 03:ABBE
  BLOCK(0xABBE, 7);
  DEC8(DP, 0x3C);
  BEQ(L_ABC5);
  // 03:ABC2
  BLOCK(0xABC2, 3);
  JMP(0x03ABC2, 0xBB11, kRoutine03BB11);
L_ABC5:  // 03:ABC5
  BLOCK(0xABC5, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  JSR(0x03ABC9, 0xBB66, kRoutine03BB66);
  // 03:ABCC
  BLOCK(0xABCC, 5);
  LDA8(IMM, 0x7B);
  JMP(0x03ABCC, 0xBB04, kRoutine03BB04);
}

// Count +$3C down; at 0 the next sub-state.
uint32_t body_03_ABD1_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ABD1
  BLOCK(0xABD1, 7);
  DEC8(DP, 0x3C);
  BNE(L_ABD9);
  // 03:ABD5
  BLOCK(0xABD5, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_ABD9:  // 03:ABD9
  BLOCK(0xABD9, 6);
  RTL(0x03ABD9);
}

// A record of type $20 in the first part of the main object list.
uint32_t body_03_AC2D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AC2D
  BLOCK(0xAC2D, 23);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x9E);
  STA8(DP, 0x3C);
  JSL_AT(0x03AC35, 0x02D8A7);
  // 03:AC39
  BLOCK(0xAC39, 2);
  BNE(L_AC56);
  // 03:AC3B
  BLOCK(0xAC3B, 42);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x20);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x000B);
  REP(0x20);
  LDA16(IMM, 0x1170);
  STA16(ABSX, 0x0005);
  LDA16(IMM, 0x0606);
  STA16(ABSX, 0x0008);
L_AC56:  // 03:AC56
  BLOCK(0xAC56, 6);
  RTL(0x03AC56);
}

// The player placed, restored and handed over through player requests.
uint32_t body_03_AC57_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AC57
  BLOCK(0xAC57, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDY8(IMM, 0x5C);
  JSL_AT(0x03AC5D, 0x00872F);
  // 03:AC61
  BLOCK(0xAC61, 10);
  LDY8(IMM, 0xD0);
  JSL_AT(0x03AC63, 0x01805B);
  // 03:AC67
  BLOCK(0xAC67, 103);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  STZ8(ABS, 0x1F1D);
  INC8(ABS, 0x09E6);
  DEC8(ABS, 0x0A54);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0A8E);
  TSB8(ABS, 0x1FFF);
  LDA8(IMM, 0x04);
  STA8(ABS, 0x09DA);
  STZ8(ABS, 0x09DB);
  LDA8(IMM, 0x1C);
  STA8(ABS, 0x1FD2);
  STA8(ABS, 0x09FF);
  STZ8(ABS, 0x1F22);
  REP(0x20);
  LDA16(IMM, 0x1170);
  STA16(ABS, 0x09DD);
  LDA16(IMM, 0x05E0);
  STA16(ABS, 0x09E0);
  LDA16(IMM, 0xB40E);
  STA16(ABS, 0x09F8);
  SEP(0x20);
  LDA8(IMM, 0x04);
  TRB8(ABS, 0x0A03);
  JSL_AT(0x03ACAA, 0x048E49);
  // 03:ACAE
  BLOCK(0xACAE, 8);
  JSL_AT(0x03ACAE, 0x04D169);
  // 03:ACB2
  BLOCK(0xACB2, 4);
  JML_AT(0x03ACB2, 0x04D1CA);
}

// Task slot 1.
uint32_t body_03_ACB6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ACB6
  BLOCK(0xACB6, 21);
  LDA8(ABS, 0x1F18);
  STA8(DP, 0x43);
  LDA8(IMM, 0x0F);
  STA8(ABS, 0x1F18);
  JSL_AT(0x03ACC0, 0x00B1DC);
  // 03:ACC4
  BLOCK(0xACC4, 16);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  RTL(0x03ACC8);
}

// Once task slot 1 is free, task slot 2.
uint32_t body_03_ACC9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ACC9
  BLOCK(0xACC9, 6);
  LDA8(ABS, 0x0040);
  BNE(L_ACDB);
  // 03:ACCE
  BLOCK(0xACCE, 24);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x01);
  STA8(ABS, 0x1F19);
  JSL_AT(0x03ACD7, 0x00B5A5);
L_ACDB:  // 03:ACDB
  BLOCK(0xACDB, 6);
  RTL(0x03ACDB);
}

// Once the player stands, the counters and $1F18 put back and the record freed.
uint32_t body_03_ACDC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ACDC
  BLOCK(0xACDC, 8);
  LDA8(ABS, 0x0A03);
  BIT8(IMM, 0x04);
  BEQ(L_ACF7);
  // 03:ACE3
  BLOCK(0xACE3, 31);
  DEC8(ABS, 0x1F45);
  DEC8(ABS, 0x1F4F);
  LDA8(DP, 0x43);
  STA8(ABS, 0x1F18);
  STZ8(ABS, 0x1F19);
  JSL_AT(0x03ACF1, 0x04D1EF);
  // 03:ACF5
  BLOCK(0xACF5, 3);
  STZ8(DP, 0x00);
L_ACF7:  // 03:ACF7
  BLOCK(0xACF7, 6);
  RTL(0x03ACF7);
}

// Flicker step: every third call flips bit 0 of the first small record's +$03.
uint32_t body_03_ACF8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ACF8
  BLOCK(0xACF8, 10);
  REP(0x10);
  DEC8(DP, 0x43);
  BNE(L_AD0C);
  // 03:ACFE
  BLOCK(0xACFE, 20);
  LDA8(IMM, 0x03);
  STA8(DP, 0x43);
  LDX16(DP, 0x3F);
  LDA8(ABSX, 0x0003);
  EOR8(IMM, 0x01);
  STA8(ABSX, 0x0003);
L_AD0C:  // 03:AD0C
  BLOCK(0xAD0C, 9);
  SEP(0x10);
  RTS(0x03AD0E);
}

// ---- State 4 --------------------------------------------------------------------------------
uint32_t body_03_AD0F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AD0F
  BLOCK(0xAD0F, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03AD11, 0xAD14, kTableAD14);
}

// Set-up: attributes from the player, collision set $B404, gravity, animation $7B.
uint32_t body_03_AD26_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AD26
  BLOCK(0xAD26, 35);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x20);
  STA8(DP, 0x18);
  LDA8(ABS, 0x09E9);
  AND8(IMM, 0x30);
  ORA8(IMM, 0x01);
  ORA8(DP, 0x11);
  STA8(DP, 0x11);
  JSR(0x03AD39, 0xBB66, kRoutine03BB66);
  // 03:AD3C
  BLOCK(0xAD3C, 40);
  STZ8(DP, 0x1A);
  STZ8(DP, 0x1B);
  STZ8(DP, 0x1C);
  STZ8(DP, 0x1D);
  LDA8(IMM, 0x40);
  STA8(DP, 0x1E);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0x04);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x21);
  LDA8(IMM, 0x7B);
  JSL_AT(0x03AD54, 0x04B967);
  // 03:AD58
  BLOCK(0xAD58, 8);
  JSL_AT(0x03AD58, 0x04BC95);
  // 03:AD5C
  BLOCK(0xAD5C, 4);
  JML_AT(0x03AD5C, 0x02D636);
}

// Animate until the end mark; another object moves the sub-state on.
uint32_t body_03_AD60_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AD60
  BLOCK(0xAD60, 5);
  BIT8(DP, 0x0F);
  BMI(L_AD6C);
  // 03:AD64
  BLOCK(0xAD64, 8);
  JSL_AT(0x03AD64, 0x04B94A);
  // 03:AD68
  BLOCK(0xAD68, 8);
  JSL_AT(0x03AD68, 0x04BC95);
L_AD6C:  // 03:AD6C
  BLOCK(0xAD6C, 4);
  JML_AT(0x03AD6C, 0x02D636);
}

// Player request $E6 towards camera X + $50.
uint32_t body_03_AD70_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AD70
  BLOCK(0xAD70, 21);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0050);
  JSL_AT(0x03AD79, 0x04D24B);
  // 03:AD7D
  BLOCK(0xAD7D, 11);
  SEP(0x20);
  JSL_AT(0x03AD7F, 0x048E81);
  // 03:AD83
  BLOCK(0xAD83, 8);
  JSL_AT(0x03AD83, 0x04B6D0);
  // 03:AD87
  BLOCK(0xAD87, 26);
  INC8(ABS, 0x0A54);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x57);
  JSL_AT(0x03AD90, 0x04B967);
  // 03:AD94
  BLOCK(0xAD94, 8);
  JSL_AT(0x03AD94, 0x04BC95);
  // 03:AD98
  BLOCK(0xAD98, 4);
  JML_AT(0x03AD98, 0x02D636);
}

// Fall until terrain contact.
uint32_t body_03_AD9C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AD9C
  BLOCK(0xAD9C, 8);
  JSL_AT(0x03AD9C, 0x02D6F8);
  // 03:ADA0
  BLOCK(0xADA0, 6);
  JSR(0x03ADA0, 0xBAF6, kRoutine03BAF6);
  // 03:ADA3
  BLOCK(0xADA3, 8);
  JSL_AT(0x03ADA3, 0x04C0F7);
  // 03:ADA7
  BLOCK(0xADA7, 6);
  JSR(0x03ADA7, 0xAEE2, kRoutine03AEE2);
  // 03:ADAA
  BLOCK(0xADAA, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BNE(L_ADB4);
  // 03:ADB0
  BLOCK(0xADB0, 4);
  JML_AT(0x03ADB0, 0x02D636);
L_ADB4:  // 03:ADB4
  BLOCK(0xADB4, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x50);
  JSL_AT(0x03ADBA, 0x04B967);
  // 03:ADBE
  BLOCK(0xADBE, 8);
  JSL_AT(0x03ADBE, 0x04BC95);
  // 03:ADC2
  BLOCK(0xADC2, 4);
  JML_AT(0x03ADC2, 0x02D636);
}

// Wait for the player.
uint32_t body_03_ADC6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ADC6
  BLOCK(0xADC6, 6);
  JSR(0x03ADC6, 0xAEE2, kRoutine03AEE2);
  // 03:ADC9
  BLOCK(0xADC9, 2);
  BCC(L_ADCF);
  // 03:ADCB
  BLOCK(0xADCB, 10);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
L_ADCF:  // 03:ADCF
  BLOCK(0xADCF, 4);
  JML_AT(0x03ADCF, 0x02D636);
}

// Trade places with the player; the player takes this object's look; type-$2A object.
uint32_t body_03_ADD3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:ADD3
  BLOCK(0xADD3, 96);
  REP(0x30);
  LDA16(ABS, 0x09DD);
  LDX16(DP, 0x05);
  STA16(DP, 0x05);
  STX16(ABS, 0x09DD);
  LDA16(ABS, 0x09E0);
  LDX16(DP, 0x08);
  STA16(DP, 0x08);
  STX16(ABS, 0x09E0);
  SEP(0x20);
  PHD();
  PEA(0x09D8);
  PLD();
  STZ8(DP, 0xB6);
  STZ8(ABS, 0x1FFF);
  LDA8(IMM, 0x04);
  STA8(DP, 0x20);
  LDA8(IMM, 0xB4);
  STA8(DP, 0x21);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x11);
  TRB8(DP, 0x69);
  LDY16(IMM, 0x0100);
  JSL_AT(0x03AE06, 0x01805B);
  // 03:AE0A
  BLOCK(0xAE0A, 6);
  JSR(0x03AE0A, 0xBB66, kRoutine03BB66);
  // 03:AE0D
  BLOCK(0xAE0D, 10);
  LDA8(IMM, 0x50);
  JSL_AT(0x03AE0F, 0x04B967);
  // 03:AE13
  BLOCK(0xAE13, 8);
  JSL_AT(0x03AE13, 0x04BCA2);
  // 03:AE17
  BLOCK(0xAE17, 42);
  REP(0x30);
  PLD();
  LDA16(DP, 0x11);
  AND16(IMM, 0x000E);
  SEC();
  SBC16(IMM, 0x0002);
  ASL_A16();
  ASL_A16();
  ASL_A16();
  AND16(IMM, 0x0070);
  TAX16();
  LDY16(IMM, 0x00D0);
  JSL_AT(0x03AE2D, 0x01804A);
  // 03:AE31
  BLOCK(0xAE31, 16);
  SEP(0x30);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x11);
  JSR(0x03AE37, 0xBB37, kRoutine03BB37);
  // 03:AE3A
  BLOCK(0xAE3A, 10);
  LDA8(IMM, 0x87);
  JSL_AT(0x03AE3C, 0x04B967);
  // 03:AE40
  BLOCK(0xAE40, 8);
  JSL_AT(0x03AE40, 0x04BC95);
  // 03:AE44
  BLOCK(0xAE44, 20);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x3B);
  JSL_AT(0x03AE4A, 0x02FCB1);
  // 03:AE4E
  BLOCK(0xAE4E, 9);
  LDA8(IMM, 0x7F);
  STA8(DP, 0x43);
  JML_AT(0x03AE4E, 0x02D636);
}

// Wait while bit 7 of $1F3F is set, stepping the animation as $1F50/$1F51 or +$0F allow.
uint32_t body_03_AE56_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AE56
  BLOCK(0xAE56, 6);
  LDA8(ABS, 0x1F3F);
  BPL(L_AE73);
  // 03:AE5B
  BLOCK(0xAE5B, 6);
  LDA8(ABS, 0x1F51);
  BNE(L_AE67);
  // 03:AE60
  BLOCK(0xAE60, 8);
  LDA8(ABS, 0x1F50);
  CMP8(IMM, 0x01);
  BEQ(L_AE6B);
L_AE67:  // 03:AE67
  BLOCK(0xAE67, 5);
  LDA8(DP, 0x0F);
  BEQ(L_AE6F);
L_AE6B:  // 03:AE6B
  BLOCK(0xAE6B, 8);
  JSL_AT(0x03AE6B, 0x04B94A);
L_AE6F:  // 03:AE6F
  BLOCK(0xAE6F, 4);
  JML_AT(0x03AE6F, 0x02D636);
L_AE73:  // 03:AE73
  BLOCK(0xAE73, 21);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(DP, 0x43);
  JSL_AT(0x03AE79, 0x04B967);
  // 03:AE7D
  BLOCK(0xAE7D, 8);
  JSL_AT(0x03AE7D, 0x04BC95);
  // 03:AE81
  BLOCK(0xAE81, 4);
  JML_AT(0x03AE81, 0x02D636);
}

// Wait for the end mark, then jump upwards with request $10.
uint32_t body_03_AE85_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AE85
  BLOCK(0xAE85, 5);
  BIT8(DP, 0x0F);
  BMI(L_AE95);
  // 03:AE89
  BLOCK(0xAE89, 8);
  JSL_AT(0x03AE89, 0x04B94A);
  // 03:AE8D
  BLOCK(0xAE8D, 8);
  JSL_AT(0x03AE8D, 0x04BC95);
  // 03:AE91
  BLOCK(0xAE91, 4);
  JML_AT(0x03AE91, 0x02D636);
L_AE95:  // 03:AE95
  BLOCK(0xAE95, 33);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  REP(0x20);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x10);
  JSL_AT(0x03AEA4, 0x01802B);
  // 03:AEA8
  BLOCK(0xAEA8, 10);
  LDA8(IMM, 0x7D);
  JSL_AT(0x03AEAA, 0x04B967);
  // 03:AEAE
  BLOCK(0xAEAE, 8);
  JSL_AT(0x03AEAE, 0x04BC95);
  // 03:AEB2
  BLOCK(0xAEB2, 4);
  JML_AT(0x03AEB2, 0x02D636);
}

// Rise out of view; then the player's hit points and colours, free, sound upload $12.
uint32_t body_03_AEB6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AEB6
  BLOCK(0xAEB6, 8);
  JSL_AT(0x03AEB6, 0x02D812);
  // 03:AEBA
  BLOCK(0xAEBA, 5);
  LDA8(DP, 0x0E);
  BEQ(L_AEC2);
  // 03:AEBE
  BLOCK(0xAEBE, 4);
  JML_AT(0x03AEBE, 0x02D636);
L_AEC2:  // 03:AEC2
  BLOCK(0xAEC2, 8);
  JSL_AT(0x03AEC2, 0x04DBA6);
  // 03:AEC6
  BLOCK(0xAEC6, 18);
  LDA8(ABS, 0x1FD2);
  STA8(ABS, 0x09FF);
  LDY8(IMM, 0x5A);
  JSL_AT(0x03AECE, 0x00872F);
  // 03:AED2
  BLOCK(0xAED2, 14);
  DEC8(ABS, 0x0A54);
  JSL_AT(0x03AED5, 0x048E49);
  // 03:AED9
  BLOCK(0xAED9, 9);
  STZ8(DP, 0x00);
  LDA8(IMM, 0x12);
  JML_AT(0x03AED9, 0x0084BC);
}

// Player check: carry set (and the player's facing bit set) once the player stands in sub-step 8.
uint32_t body_03_AEE2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AEE2
  BLOCK(0xAEE2, 8);
  LDA8(ABS, 0x0A03);
  BIT8(IMM, 0x04);
  BEQ(L_AEF7);
  // 03:AEE9
  BLOCK(0xAEE9, 8);
  LDA8(ABS, 0x09DB);
  CMP8(IMM, 0x08);
  BNE(L_AEF7);
  // 03:AEF0
  BLOCK(0xAEF0, 16);
  LDA8(IMM, 0x40);
  TSB8(ABS, 0x09E9);
  SEC();
  RTS(0x03AEF6);
L_AEF7:  // 03:AEF7
  BLOCK(0xAEF7, 8);
  CLC();
  RTS(0x03AEF8);
}

// ---- States 6 and 8 -------------------------------------------------------------------------
uint32_t body_03_AEF9_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AEF9
  BLOCK(0xAEF9, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03AEFB, 0xAEFE, kTableAEFE);
}

// Placement $30 beside the player towards the view's middle, falling in from above;
// $AF49 and $AF51 are the entries that states $0A and $0C jump to.
uint32_t body_03_AF0E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AF0E
  BLOCK(0xAF0E, 6);
  JSR(0x03AF0E, 0xBB37, kRoutine03BB37);
  // 03:AF11
  BLOCK(0xAF11, 6);
  JSR(0x03AF11, 0xBA9D, kRoutine03BA9D);
  // 03:AF14
  BLOCK(0xAF14, 35);
  LDA8(IMM, 0x07);
  STA8(DP, 0x3C);
  REP(0x20);
  LDA16(IMM, 0x0040);
  TRB16(DP, 0x11);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(ABS, 0x1E5D);
  CMP16(IMM, 0x0080);
  BMI(L_AF35);
  // 03:AF2B
  BLOCK(0xAF2B, 16);
  LDA16(IMM, 0x0040);
  TSB16(DP, 0x11);
  LDA16(IMM, 0xFFD0);
  BRA(L_AF38);
L_AF35:  // 03:AF35
  BLOCK(0xAF35, 3);
  LDA16(IMM, 0x0030);
L_AF38:  // 03:AF38
  BLOCK(0xAF38, 28);
  CLC();
  ADC16(ABS, 0x09DD);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0xFFE0);
  STA16(DP, 0x08);
  BRA(L_AF51);
  // 03:AF49
  BLOCK(0xAF49, 9);
  SEP(0x30);
  JSR(0x03AF4B, 0xBB37, kRoutine03BB37);
  // 03:AF4E
  BLOCK(0xAF4E, 6);
  JSR(0x03AF4E, 0xBA9D, kRoutine03BA9D);
L_AF51:  // 03:AF51
  BLOCK(0xAF51, 27);
  REP(0x20);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0xF55A);
  STA16(DP, 0x1C);
  SEP(0x20);
  LDA8(IMM, 0x10);
  JSL_AT(0x03AF5E, 0x01802B);
  // 03:AF62
  BLOCK(0xAF62, 5);
  LDA8(IMM, 0x7D);
  JMP(0x03AF62, 0xBB04, kRoutine03BB04);
}

// Fall at constant speed; after 7 frames, until terrain contact.
uint32_t body_03_AF67_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AF67
  BLOCK(0xAF67, 8);
  JSL_AT(0x03AF67, 0x02D78E);
  // 03:AF6B
  BLOCK(0xAF6B, 5);
  LDA8(DP, 0x3C);
  BEQ(L_AF73);
  // 03:AF6F
  BLOCK(0xAF6F, 8);
  DEC8(DP, 0x3C);
  BRA(L_AF86);
L_AF73:  // 03:AF73
  BLOCK(0xAF73, 8);
  JSL_AT(0x03AF73, 0x04C0F7);
  // 03:AF77
  BLOCK(0xAF77, 7);
  LDA8(DP, 0x2B);
  BIT8(IMM, 0x04);
  BEQ(L_AF86);
  // 03:AF7D
  BLOCK(0xAF7D, 15);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x7E);
  JMP(0x03AF7D, 0xBB04, kRoutine03BB04);
L_AF86:  // 03:AF86
  BLOCK(0xAF86, 3);
  JMP(0x03AF86, 0xBB11, kRoutine03BB11);
}

// Landing: the player's facing byte, then the type-$2A object with parameter $3C.
uint32_t body_03_AF89_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AF89
  BLOCK(0xAF89, 5);
  BIT8(DP, 0x0F);
  BMI(L_AF90);
  // 03:AF8D
  BLOCK(0xAF8D, 3);
  JMP(0x03AF8D, 0xBB11, kRoutine03BB11);
L_AF90:  // 03:AF90
  BLOCK(0xAF90, 49);
  INC8(DP, 0x02);
  INC8(DP, 0x02);
  LDA8(IMM, 0x40);
  TRB8(ABS, 0x0A41);
  AND8(DP, 0x11);
  EOR8(IMM, 0x40);
  TSB8(ABS, 0x0A41);
  LDA8(IMM, 0x50);
  STA8(DP, 0x43);
  LDA8(IMM, 0x3C);
  STA8(DP, 0x3C);
  LDA8(IMM, 0x3C);
  JSL(0x03AFAA, 0x03AFBA, kRoutine03AFBA);
  // 03:AFAE
  BLOCK(0xAFAE, 5);
  LDA8(IMM, 0x87);
  JMP(0x03AFAE, 0xBB04, kRoutine03BB04);
}

// End: free the record.
uint32_t body_03_AFB3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AFB3
  BLOCK(0xAFB3, 16);
  STZ8(ABS, 0x0CC8);
  INC8(ABS, 0x1F36);
  RTL(0x03AFB9);
}

// Start a type-$2A small object with parameter A and the placement bytes $80/$30/$60/$20.
uint32_t body_03_AFBA_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AFBA
  BLOCK(0xAFBA, 32);
  STA8(ABS, 0x0008);
  LDA8(IMM, 0x80);
  STA8(ABS, 0x0000);
  LDA8(IMM, 0x30);
  STA8(ABS, 0x0002);
  LDA8(IMM, 0x60);
  STA8(ABS, 0x0004);
  LDA8(IMM, 0x20);
  STA8(ABS, 0x0006);
  JML_AT(0x03AFBA, 0x02FCC8);
}

uint32_t body_03_AFD5_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AFD5
  BLOCK(0xAFD5, 9);
  LDX8(DP, 0x02);
  JMP_TABLE(0x03AFD7, 0xAFDA, kTableAFDA);
}

// Placement at camera + ($90, $A7).
uint32_t body_03_AFE2_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:AFE2
  BLOCK(0xAFE2, 51);
  REP(0x20);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, 0x0090);
  STA16(DP, 0x05);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00A7);
  STA16(DP, 0x08);
  STZ16(DP, 0x1A);
  LDA16(IMM, 0x0AA6);
  STA16(DP, 0x1C);
  SEP(0x30);
  JSR(0x03AFFF, 0xBB49, kRoutine03BB49);
  // 03:B002
  BLOCK(0xB002, 6);
  JSR(0x03B002, 0xBA9D, kRoutine03BA9D);
  // 03:B005
  BLOCK(0xB005, 10);
  LDA8(IMM, 0x1C);
  STA8(DP, 0x43);
  LDA8(IMM, 0x1F);
  JMP(0x03B005, 0xBB04, kRoutine03BB04);
}
