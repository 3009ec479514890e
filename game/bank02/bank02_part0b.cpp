// Translated routines of $02:D800-$02:DFFF: the shared object routines that handler trees
// of every bank call with D = a record: the vertical motion step, the free-slot finders,
// deletion and creation, the range and level tests, the attribute helpers, the
// interaction dispatcher with its mode routines, the large-object per-frame routine and
// the colour buffer save.
#include "game/bank02_part0b.h"

#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Vertical motion step --------------------------------------------------------------------

// Y (+$07-+$09) -= the Y speed +$1C/+$1D, sign-extended; P kept.
uint32_t body_02_D812_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D812
  BLOCK(0xD812, 28);
  PHP();
  REP(0x20);
  SEC();
  LDA16(DP, 0x07);
  SBC16(DP, 0x1C);
  STA16(DP, 0x07);
  SEP(0x20);
  BIT8(DP, 0x1D);
  BMI(L_D82A);
  // 02:D822
  BLOCK(0xD822, 18);
  LDA8(DP, 0x09);
  SBC8(IMM, 0x00);
  STA8(DP, 0x09);
  PLP();
  RTL(0x02D829);
L_D82A:  // 02:D82A
  BLOCK(0xD82A, 18);
  LDA8(DP, 0x09);
  SBC8(IMM, 0xFF);
  STA8(DP, 0x09);
  PLP();
  RTL(0x02D831);
}

// ---- Free-slot finders --------------------------------------------------------------------------

static const RecompRoutine *const kTableD837[] = {&kRoutine02D83F, &kRoutine02D859, &kRoutine02D88D, &kRoutine02D8A7};

// The finder chosen by X (0 object list 1518, 2 small objects, 4 list 1D18, 6 main list part 1).
uint32_t body_02_D832_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D832
  BLOCK(0xD832, 9);
  REP(0x30);
  JMP_TABLE(0x02D834, 0xD837, kTableD837);
}

// The found path that the finders share (the one of $D8A7): 8-bit A, Z set.
static uint32_t tail_02_D8C1(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D8C1
  BLOCK(0xD8C1, 9);
  SEP(0x22);
  RTL(0x02D8C3);
}

// The scan of the finder at `at`: X = the first record of the list whose word +$00 is 0,
// on to `found`; else X = `end`, A = $01 with 8-bit A and Z clear.
static uint32_t scan_list(CpuState *cpu, const RecompFrame &rf_, uint16_t at, uint16_t first, uint16_t stride,
                          uint16_t end, uint32_t (*found)(CpuState *, const RecompFrame &)) {
  BLOCK(at, 6);
  REP(0x30);
  LDX16(IMM, first);
L_next:
  BLOCK(at + 5, 8);
  LDA16(ABSX, 0x0000);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return found(cpu, rf_);
  }
  BLOCK(at + 10, 14);
  TXA16();
  CLC();
  ADC16(IMM, stride);
  TAX16();
  CPX16(IMM, end);
  BCC(L_next);
  BLOCK(at + 21, 11);
  SEP(0x20);
  LDA8(IMM, 0x01);
  RTL(0x020000 | (uint16_t)(at + 25));
}

// Object list 1518.
uint32_t body_02_D83F_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD83F, 0x1518, 0x0030, 0x1818, tail_02_D8C1);
}

// The small object list.
uint32_t body_02_D859_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD859, 0x1818, 0x0020, 0x1D18, tail_02_D8C1);
}

// Object list 0B48.
uint32_t body_02_D873_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD873, 0x0B48, 0x0020, 0x0CC8, tail_02_D8C1);
}

// Object list 1D18.
uint32_t body_02_D88D_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD88D, 0x1D18, 0x0010, 0x1E18, tail_02_D8C1);
}

// The first part of the main object list.
uint32_t body_02_D8A7_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD8A7, 0x0D18, 0x0040, 0x10D8, tail_02_D8C1);
}

// The second part of the main object list.
uint32_t body_02_D8C4_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD8C4, 0x10D8, 0x0040, 0x1318, tail_02_D8C1);
}

// The found path of $D8DE: the record's damage-table column +$28 = 3.
static uint32_t found_02_D8F8(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D8F8
  BLOCK(0xD8F8, 19);
  SEP(0x20);
  LDA8(IMM, 0x03);
  STA8(ABSX, 0x0028);
  SEP(0x22);
  RTL(0x02D901);
}

// The third part of the main object list.
uint32_t body_02_D8DE_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return scan_list(cpu, rf_, 0xD8DE, 0x1318, 0x0040, 0x1518, found_02_D8F8);
}

// ---- Deletion -----------------------------------------------------------------------------------

// The plain deletion: words +$00, +$02 and +$0E = 0; 8-bit A.
static uint32_t tail_02_D928(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D928
  BLOCK(0xD928, 24);
  REP(0x20);
  STZ16(DP, 0x00);
  STZ16(DP, 0x02);
  STZ16(DP, 0x0E);
  SEP(0x20);
  RTL(0x02D932);
}

// Deletion that first sets the byte the link word +$0C addresses to $87.
uint32_t body_02_D902_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D902
  BLOCK(0xD902, 12);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x0C);
  BEQ_TAIL(0x02D908, 0xD928, kRoutine02D928);
  // 02:D90A
  BLOCK(0xD90A, 26);
  PHB();
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  LDA8(IMM, 0x87);
  STA8(ABSX, 0x0000);
  PLB();
  BRA_TAIL(0x02D915, 0xD928, kRoutine02D928);
}

// Deletion that first clears the byte the link word +$0C addresses.
uint32_t body_02_D917_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D917
  BLOCK(0xD917, 12);
  SEP(0x20);
  REP(0x10);
  LDX16(DP, 0x0C);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_D928(cpu, rf_);
  }
  // 02:D91F
  BLOCK(0xD91F, 21);
  PHB();
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  STZ8(ABSX, 0x0000);
  PLB();
  return tail_02_D928(cpu, rf_);  // runs on into $D928
}

uint32_t body_02_D928_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_D928(cpu, rf_);
}

// Deletion of a 64-byte record: also the word +$2C.
uint32_t body_02_D933_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D933
  BLOCK(0xD933, 28);
  REP(0x20);
  STZ16(DP, 0x00);
  STZ16(DP, 0x02);
  STZ16(DP, 0x0E);
  STZ16(DP, 0x2C);
  SEP(0x20);
  RTL(0x02D93F);
}

// ---- Creation in the small object list -----------------------------------------------------------

// List full: P restored, carry set.
static uint32_t tail_02_DA18(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DA18
  BLOCK(0xDA18, 12);
  PLP();
  SEC();
  RTL(0x02DA1A);
}

// The new record at X from the creator at D: type $0003, sub-type $0002, class $0000, the
// creator's animation bytes, attribute byte (flips of $0001 toggled) and position; word
// $0002 = the record; P restored, carry clear.
static uint32_t tail_02_D9D3(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D9D3
  BLOCK(0xD9D3, 116);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0000);
  LDA8(DP, 0x16);
  STA8(ABSX, 0x0016);
  LDA8(DP, 0x18);
  STA8(ABSX, 0x0018);
  LDA8(ABS, 0x0000);
  STA8(ABSX, 0x0012);
  LDA8(ABS, 0x0003);
  STA8(ABSX, 0x000A);
  LDA8(ABS, 0x0002);
  STA8(ABSX, 0x000B);
  LDA8(ABS, 0x0001);
  AND8(IMM, 0xC0);
  EOR8(DP, 0x11);
  STA8(ABSX, 0x0011);
  REP(0x20);
  STZ16(ABS, 0x000C);
  LDA16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(DP, 0x08);
  STA16(ABSX, 0x0008);
  SEP(0x20);
  LDA8(ABS, 0x0002);
  STX16(ABS, 0x0002);
  PLP();
  CLC();
  RTL(0x02DA17);
}

// Sub-type A, type $2B; a free small record filled by $D9D3.
static uint32_t tail_02_D9C1(CpuState *cpu, const RecompFrame &rf_) {
  // 02:D9C1
  BLOCK(0xD9C1, 24);
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0002);
  LDA8(IMM, 0x2B);
  STA8(ABS, 0x0003);
  JSL(0x02D9CD, 0x02D859, kRoutine02D859);
  // 02:D9D1
  BLOCK(0xD9D1, 2);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_DA18(cpu, rf_);
  }
  return tail_02_D9D3(cpu, rf_);
}

// A type-$2B object whose sub-type the creator's type row of the choice table at $06:A69F
// picks by A bits 0-1 (bit 7 of A added); random flips; an entry with bit 7 set creates nothing.
uint32_t body_02_D96D_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D96D
  BLOCK(0xD96D, 64);
  PHP();
  REP(0x30);
  TAX16();
  AND16(IMM, 0x0080);
  STA16(ABS, 0x0004);
  TXA16();
  AND16(IMM, 0x0003);
  STA16(ABS, 0x0002);
  LDA16(DP, 0x0A);
  AND16(IMM, 0x00FF);
  ASL_A16();
  ASL_A16();
  CLC();
  ADC16(ABS, 0x0002);
  TAX16();
  SEP(0x20);
  LDA8(DP, 0x12);
  STA8(ABS, 0x0000);
  JSL_AT(0x02D991, 0x04BE35);
  // 02:D995
  BLOCK(0xD995, 13);
  AND8(IMM, 0xC0);
  STA8(ABS, 0x0001);
  LDA8(LONGX, 0x06A69F);
  BPL(L_D9A3);
  // 02:D9A0
  BLOCK(0xD9A0, 12);
  PLP();
  SEC();
  RTL(0x02D9A2);
L_D9A3:  // 02:D9A3
  BLOCK(0xD9A3, 7);
  ORA8(ABS, 0x0004);
  return tail_02_D9C1(cpu, rf_);  // BRA $D9C1
}

// A type-$37 object (sub-type A) that counts itself in $0A82.
uint32_t body_02_D9A8_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D9A8
  BLOCK(0xD9A8, 27);
  PHP();
  SEP(0x20);
  REP(0x10);
  STA8(ABS, 0x0002);
  LDA8(IMM, 0x37);
  STA8(ABS, 0x0003);
  JSL(0x02D9B5, 0x02D859, kRoutine02D859);
  // 02:D9B9
  BLOCK(0xD9B9, 2);
  if (!cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_DA18(cpu, rf_);
  }
  // 02:D9BB
  BLOCK(0xD9BB, 9);
  INC8(ABS, 0x0A82);
  return tail_02_D9D3(cpu, rf_);  // BRA $D9D3
}

// A type-$2B object with sub-type A at the creator's position.
uint32_t body_02_D9C0_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:D9C0
  BLOCK(0xD9C0, 3);
  PHP();
  return tail_02_D9C1(cpu, rf_);
}

// ---- Range tests against the player ---------------------------------------------------------------

// In range: P restored, carry clear.
static uint32_t tail_02_DAD5(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DAD5
  BLOCK(0xDAD5, 12);
  PLP();
  CLC();
  RTL(0x02DAD7);
}

// Out of range: P restored, carry set.
static uint32_t tail_02_DAD8(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DAD8
  BLOCK(0xDAD8, 12);
  PLP();
  SEC();
  RTL(0x02DADA);
}

// Whether the player's X lies from Y pixels left of X to Y - 1 right of it ($0000 = Y, $0002 = 2Y).
uint32_t body_02_DA99_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DA99
  BLOCK(0xDA99, 48);
  PHP();
  REP(0x20);
  TYA16();
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  ASL_A16();
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x09DD);
  SEC();
  SBC16(DP, 0x05);
  CLC();
  ADC16(ABS, 0x0000);
  CMP16(ABS, 0x0002);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_02_DAD8(cpu, rf_);
  }
  // 02:DAB6
  BLOCK(0xDAB6, 3);
  return tail_02_DAD5(cpu, rf_);  // BRA $DAD5
}

// The same for the player's Y.
uint32_t body_02_DAB8_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DAB8
  BLOCK(0xDAB8, 48);
  PHP();
  REP(0x20);
  TYA16();
  AND16(IMM, 0x00FF);
  STA16(ABS, 0x0000);
  ASL_A16();
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x09E0);
  SEC();
  SBC16(DP, 0x08);
  CLC();
  ADC16(ABS, 0x0000);
  CMP16(ABS, 0x0002);
  if (cpu->c) {
    recomp_charge_extra(cpu);
    return tail_02_DAD8(cpu, rf_);
  }
  return tail_02_DAD5(cpu, rf_);  // runs on into $DAD5
}

// ---- Layer placement test ----------------------------------------------------------------------------

// Inside the window around the camera (horizontally widened with the picture): $00BD/$00BF =
// the camera's offsets from the object + $30, layer 3 on in $00C1; outside: layer 3 off.
uint32_t body_02_DAE7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DAE7
  BLOCK(0xDAE7, 27);
  REP(0x21);
  LDA16(ABS, 0x1E5D);
  ADC16(IMM, (uint16_t)K3WsObjWinAdd(0x0080));
  SEC();
  SBC16(DP, 0x05);
  CLC();
  ADC16(IMM, 0x00E0);
  CMP16(IMM, (uint16_t)K3WsObjWinLimit(0x01C0));
  BCS(L_DB37);
  // 02:DAFB
  BLOCK(0xDAFB, 24);
  LDA16(ABS, 0x1E60);
  ADC16(IMM, 0x0080);
  SEC();
  SBC16(DP, 0x08);
  CLC();
  ADC16(IMM, 0x00E0);
  CMP16(IMM, 0x01C0);
  BCS(L_DB37);
  // 02:DB0D
  BLOCK(0xDB0D, 67);
  SEC();
  LDA16(DP, 0x05);
  SBC16(ABS, 0x1E5D);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CLC();
  ADC16(IMM, 0x0030);
  STA16(ABS, 0x00BD);
  SEC();
  LDA16(DP, 0x08);
  SBC16(ABS, 0x1E60);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  CLC();
  ADC16(IMM, 0x0030);
  STA16(ABS, 0x00BF);
  SEP(0x30);
  LDA8(IMM, 0x17);
  STA8(ABS, 0x00C1);
  RTL(0x02DB36);
L_DB37:  // 02:DB37
  BLOCK(0xDB37, 15);
  SEP(0x30);
  LDA8(IMM, 0x13);
  STA8(ABS, 0x00C1);
  RTL(0x02DB3E);
}

// ---- Interaction dispatcher and mode routines ---------------------------------------------------------

static const RecompRoutine *const kTableDB6C[] = {&kRoutine02DB76, &kRoutine02DC83, &kRoutine02DD0A, &kRoutine02DD20,
                                                  &kRoutine02DD4F};
static const RecompRoutine *const kTableDB7C[] = {&kRoutine02DB82, &kRoutine02DB92, &kRoutine02DBCD};
static const RecompRoutine *const kTableDC89[] = {&kRoutine02DB82, &kRoutine02DC8F, &kRoutine02DCFC};
static const RecompRoutine *const kTableDD10[] = {&kRoutine02DB82, &kRoutine02DD14};
static const RecompRoutine *const kTableDD26[] = {&kRoutine02DD2C, &kRoutine02DC8F, &kRoutine02DD41};

// The mode routine of +$33 bits 0-2 with 2 x the sub-mode (bits 3-4) in $0000; its carry
// asks for the standard on-screen test; outside the wide window state 4 and bit 6 of +$33 cleared.
uint32_t body_02_DB3F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DB3F
  BLOCK(0xDB3F, 35);
  LDA8(DP, 0x33);
  AND8(IMM, 0x07);
  DEC_A8();
  ASL_A8();
  TAX8();
  LDA8(DP, 0x33);
  AND8(IMM, 0x18);
  LSR_A8();
  LSR_A8();
  STA8(ABS, 0x0000);
  PHP();
  JSR_TABLE(0x02DB50, 0xDB6C, kTableDB6C);
  // 02:DB53
  BLOCK(0xDB53, 2);
  BCC(L_DB5C);
  // 02:DB55
  BLOCK(0xDB55, 12);
  PLP();
  JSL_AT(0x02DB56, 0x02D636);
  // 02:DB5A
  BLOCK(0xDB5A, 3);
  BRA(L_DB5D);
L_DB5C:  // 02:DB5C
  BLOCK(0xDB5C, 4);
  PLP();
L_DB5D:  // 02:DB5D
  BLOCK(0xDB5D, 8);
  JSL_AT(0x02DB5D, 0x02D58A);
  // 02:DB61
  BLOCK(0xDB61, 2);
  BCC(L_DB6B);
  // 02:DB63
  BLOCK(0xDB63, 12);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x33);
L_DB6B:  // 02:DB6B
  BLOCK(0xDB6B, 6);
  RTL(0x02DB6B);
}

// Mode 1: start, approach, run by the sub-mode.
uint32_t body_02_DB76_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DB76
  BLOCK(0xDB76, 10);
  LDX8(ABS, 0x0000);
  JMP_TABLE(0x02DB79, 0xDB7C, kTableDB7C);
}

// Start: timer 30, sub-mode 1, bit 7 of +$33 set; carry set.
uint32_t body_02_DB82_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DB82
  BLOCK(0xDB82, 28);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x30);
  LDA8(IMM, 0x18);
  TRB8(DP, 0x33);
  LDA8(IMM, 0x88);
  ORA8(DP, 0x33);
  STA8(DP, 0x33);
  SEC();
  RTS(0x02DB91);
}

// Partner lost: state 8, timer 0, carry set.
static uint32_t tail_02_DB97(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DB97
  BLOCK(0xDB97, 16);
  LDA8(IMM, 0x08);
  STA8(DP, 0x01);
  STZ8(DP, 0x30);
  SEC();
  RTS(0x02DB9E);
}

// Approach: with the partner usable, the timer counted down (sub-mode 2 and 30 when it runs
// out) and a quarter of the aim vector toward the partner moved; carry set.
uint32_t body_02_DB92_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DB92
  BLOCK(0xDB92, 6);
  JSR(0x02DB92, 0xDDD3, kRoutine02DDD3);
  // 02:DB95
  BLOCK(0xDB95, 2);
  BCS(L_DB9F);
  return tail_02_DB97(cpu, rf_);
L_DB9F:  // 02:DB9F
  BLOCK(0xDB9F, 7);
  DEC8(DP, 0x30);
  BNE(L_DBB1);
  // 02:DBA3
  BLOCK(0xDBA3, 20);
  LDA8(IMM, 0x18);
  TRB8(DP, 0x33);
  LDA8(IMM, 0x10);
  ORA8(DP, 0x33);
  STA8(DP, 0x33);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x30);
L_DBB1:  // 02:DBB1
  BLOCK(0xDBB1, 9);
  REP(0x30);
  JSR(0x02DBB3, 0xDD5C, kRoutine02DD5C);
  // 02:DBB6
  BLOCK(0xDBB6, 36);
  LDA16(LONGX, 0x06E10E);
  LSR_A16();
  LSR_A16();
  STA16(ABS, 0x0004);
  LDA16(LONGX, 0x06E110);
  LSR_A16();
  LSR_A16();
  STA16(ABS, 0x0006);
  JSR(0x02DBC8, 0xDD7D, kRoutine02DD7D);
  // 02:DBCB
  BLOCK(0xDBCB, 8);
  SEC();
  RTS(0x02DBCC);
}

// Countdown over: state 4, sub-state 0, carry clear.
static uint32_t tail_02_DBD1(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DBD1
  BLOCK(0xDBD1, 16);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
  CLC();
  RTS(0x02DBD8);
}

// The flash: on an odd timer the attribute refresh, on an even one the palette bits cleared;
// carry set.
static uint32_t tail_02_DC3A(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DC3A
  BLOCK(0xDC3A, 10);
  SEP(0x20);
  LDA8(DP, 0x30);
  AND8(IMM, 0x01);
  BEQ(L_DC47);
  // 02:DC42
  BLOCK(0xDC42, 6);
  JSR(0x02DC42, 0xDEA7, kRoutine02DEA7);
  // 02:DC45
  BLOCK(0xDC45, 8);
  SEC();
  RTS(0x02DC46);
L_DC47:  // 02:DC47
  BLOCK(0xDC47, 15);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
  SEC();
  RTS(0x02DC4C);
}

// Partner-directed run: the timer counted down; a move by the aim vector's pair of $06:E10E,
// then $06:E18E, then twice $06:E18E; spawns at $16 and $0E; the flash. State 4 at 0.
uint32_t body_02_DBCD_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DBCD
  BLOCK(0xDBCD, 7);
  DEC8(DP, 0x30);
  BNE(L_DBD9);
  return tail_02_DBD1(cpu, rf_);
L_DBD9:  // 02:DBD9
  BLOCK(0xDBD9, 9);
  REP(0x30);
  JSR(0x02DBDB, 0xDD5C, kRoutine02DD5C);
  // 02:DBDE
  BLOCK(0xDBDE, 19);
  TXY16();
  STZ16(ABS, 0x0008);
  LDA16(DP, 0x30);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0016);
  BPL(L_DC18);
  // 02:DBEC
  BLOCK(0xDBEC, 5);
  CMP16(IMM, 0x000E);
  BPL(L_DC03);
  // 02:DBF1
  BLOCK(0xDBF1, 29);
  LDA16(LONGX, 0x06E18E);
  ASL_A16();
  STA16(ABS, 0x0004);
  LDA16(LONGX, 0x06E190);
  ASL_A16();
  STA16(ABS, 0x0006);
  BRA(L_DC2E);
L_DC03:  // 02:DC03
  BLOCK(0xDC03, 2);
  BNE(L_DC08);
  // 02:DC05
  BLOCK(0xDC05, 8);
  INC16(ABS, 0x0008);
L_DC08:  // 02:DC08
  BLOCK(0xDC08, 25);
  LDA16(LONGX, 0x06E18E);
  STA16(ABS, 0x0004);
  LDA16(LONGX, 0x06E190);
  STA16(ABS, 0x0006);
  BRA(L_DC2E);
L_DC18:  // 02:DC18
  BLOCK(0xDC18, 2);
  BNE(L_DC20);
  // 02:DC1A
  BLOCK(0xDC1A, 8);
  LDA16(IMM, 0x0002);
  STA16(ABS, 0x0008);
L_DC20:  // 02:DC20
  BLOCK(0xDC20, 22);
  LDA16(LONGX, 0x06E10E);
  STA16(ABS, 0x0004);
  LDA16(LONGX, 0x06E110);
  STA16(ABS, 0x0006);
L_DC2E:  // 02:DC2E
  BLOCK(0xDC2E, 8);
  TYX16();
  JSR(0x02DC2F, 0xDD7D, kRoutine02DD7D);
  // 02:DC32
  BLOCK(0xDC32, 7);
  LDA16(ABS, 0x0008);
  if (cpu->z) {
    recomp_charge_extra(cpu);
    return tail_02_DC3A(cpu, rf_);
  }
  // 02:DC37
  BLOCK(0xDC37, 6);
  JSR(0x02DC37, 0xDC4D, kRoutine02DC4D);
  return tail_02_DC3A(cpu, rf_);  // runs on into $DC3A
}

uint32_t body_02_DC3A_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_DC3A(cpu, rf_);
}

// The aimed spawn: below $1318 a type-$2B object through $D96D (parameter $80 | $0008) that
// gets twice the aim vector toward the partner as its speeds and no acceleration.
static uint32_t aimed_spawn_DC4D(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DC4D
  BLOCK(0xDC4D, 10);
  REP(0x20);
  TDC();
  CMP16(IMM, 0x1318);
  BPL(L_DC82);
  // 02:DC55
  BLOCK(0xDC55, 17);
  SEP(0x20);
  LDA8(ABS, 0x0008);
  ORA8(IMM, 0x80);
  JSL(0x02DC5C, 0x02D96D, kRoutine02D96D);
  // 02:DC60
  BLOCK(0xDC60, 2);
  BCS(L_DC82);
  // 02:DC62
  BLOCK(0xDC62, 18);
  REP(0x30);
  LDX16(ABS, 0x0002);
  PHX16();
  JSR(0x02DC68, 0xDD5C, kRoutine02DD5C);
  // 02:DC6B
  BLOCK(0xDC6B, 42);
  PLY16();
  LDA16(LONGX, 0x06E10E);
  ASL_A16();
  STA16(ABSY, 0x001A);
  LDA16(LONGX, 0x06E110);
  ASL_A16();
  STA16(ABSY, 0x001C);
  LDA16(IMM, 0x0000);
  STA16(ABSY, 0x001E);
L_DC82:  // 02:DC82
  BLOCK(0xDC82, 6);
  RTS(0x02DC82);
}
uint32_t body_02_DC4D_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return aimed_spawn_DC4D(cpu, rf_);
}
uint32_t body_02_DC4D_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return aimed_spawn_DC4D(cpu, rf_);
}

// Mode 2: start, partner countdown, shake and flash by the sub-mode.
uint32_t body_02_DC83_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DC83
  BLOCK(0xDC83, 10);
  LDX8(ABS, 0x0000);
  JMP_TABLE(0x02DC86, 0xDC89, kTableDC89);
}

// The shake: the word at $BC06 + 2 x ($09CC AND 3) added to X (+$33 bit 5 clear) or Y (set);
// 16-bit A and index, carry set.
static uint32_t tail_02_DCCE(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DCCE
  BLOCK(0xDCCE, 7);
  LDA8(DP, 0x33);
  BIT8(IMM, 0x20);
  BNE(L_DCE8);
  // 02:DCD4
  BLOCK(0xDCD4, 39);
  REP(0x30);
  LDA16(ABS, 0x09CC);
  AND16(IMM, 0x0003);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xBC06);
  CLC();
  ADC16(DP, 0x05);
  STA16(DP, 0x05);
  SEC();
  RTS(0x02DCE7);
L_DCE8:  // 02:DCE8
  BLOCK(0xDCE8, 39);
  REP(0x30);
  LDA16(ABS, 0x09CC);
  AND16(IMM, 0x0003);
  ASL_A16();
  TAX16();
  LDA16(ABSX, 0xBC06);
  CLC();
  ADC16(DP, 0x08);
  STA16(DP, 0x08);
  SEC();
  RTS(0x02DCFB);
}

// Partner countdown: with the partner usable, the timer counted down with spawns at $16
// (selector 1) and $0E (selector 2), sub-mode 2 and 30 when it runs out; the shake.
uint32_t body_02_DC8F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DC8F
  BLOCK(0xDC8F, 6);
  JSR(0x02DC8F, 0xDDD3, kRoutine02DDD3);
  // 02:DC92
  BLOCK(0xDC92, 2);
  BCS(L_DC97);
  // 02:DC94
  BLOCK(0xDC94, 3);
  return tail_02_DB97(cpu, rf_);  // JMP $DB97
L_DC97:                           // 02:DC97
  BLOCK(0xDC97, 7);
  DEC8(DP, 0x30);
  BEQ(L_DCC0);
  // 02:DC9B
  BLOCK(0xDC9B, 17);
  LDA8(IMM, 0x00);
  STA8(ABS, 0x0008);
  STA8(ABS, 0x0009);
  LDA8(DP, 0x30);
  CMP8(IMM, 0x16);
  BEQ(L_DCAF);
  // 02:DCA9
  BLOCK(0xDCA9, 4);
  CMP8(IMM, 0x0E);
  BEQ(L_DCB4);
  // 02:DCAD
  BLOCK(0xDCAD, 3);
  return tail_02_DCCE(cpu, rf_);  // BRA $DCCE
L_DCAF:                           // 02:DCAF
  BLOCK(0xDCAF, 9);
  INC8(ABS, 0x0008);
  BRA(L_DCB9);
L_DCB4:  // 02:DCB4
  BLOCK(0xDCB4, 6);
  LDA8(IMM, 0x02);
  STA8(ABS, 0x0008);
L_DCB9:  // 02:DCB9
  BLOCK(0xDCB9, 9);
  PHP();
  JSR(0x02DCBA, 0xDC4D, kRoutine02DC4D);
  // 02:DCBD
  BLOCK(0xDCBD, 7);
  PLP();
  return tail_02_DCCE(cpu, rf_);  // BRA $DCCE
L_DCC0:                           // 02:DCC0
  BLOCK(0xDCC0, 20);
  LDA8(IMM, 0x18);
  TRB8(DP, 0x33);
  LDA8(IMM, 0x10);
  ORA8(DP, 0x33);
  STA8(DP, 0x33);
  LDA8(IMM, 0x1E);
  STA8(DP, 0x30);
  return tail_02_DCCE(cpu, rf_);  // runs on into $DCCE
}

uint32_t body_02_DCCE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return tail_02_DCCE(cpu, rf_);
}

// Shake and flash while the timer runs; at 0 state 4, sub-state 0, carry clear.
uint32_t body_02_DCFC_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DCFC
  BLOCK(0xDCFC, 7);
  DEC8(DP, 0x30);
  BNE(L_DD03);
  // 02:DD00
  BLOCK(0xDD00, 3);
  return tail_02_DBD1(cpu, rf_);  // JMP $DBD1
L_DD03:                           // 02:DD03
  BLOCK(0xDD03, 6);
  JSR(0x02DD03, 0xDCCE, kRoutine02DCCE);
  // 02:DD06
  BLOCK(0xDD06, 6);
  JSR(0x02DD06, 0xDC3A, kRoutine02DC3A);
  // 02:DD09
  BLOCK(0xDD09, 6);
  RTS(0x02DD09);
}

// Mode 3: start or shake while anchored, by the sub-mode.
uint32_t body_02_DD0A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD0A
  BLOCK(0xDD0A, 10);
  LDX8(ABS, 0x0000);
  JMP_TABLE(0x02DD0D, 0xDD10, kTableDD10);
}

// Shake while the partner stays usable.
uint32_t body_02_DD14_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD14
  BLOCK(0xDD14, 6);
  JSR(0x02DD14, 0xDDD3, kRoutine02DDD3);
  // 02:DD17
  BLOCK(0xDD17, 2);
  BCS(L_DD1C);
  // 02:DD19
  BLOCK(0xDD19, 3);
  return tail_02_DB97(cpu, rf_);  // JMP $DB97
L_DD1C:                           // 02:DD1C
  BLOCK(0xDD1C, 6);
  JSR(0x02DD1C, 0xDCCE, kRoutine02DCCE);
  // 02:DD1F
  BLOCK(0xDD1F, 6);
  RTS(0x02DD1F);
}

// Mode 4: rise start, partner countdown, rise by the sub-mode.
uint32_t body_02_DD20_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD20
  BLOCK(0xDD20, 10);
  LDX8(ABS, 0x0000);
  JMP_TABLE(0x02DD23, 0xDD26, kTableDD26);
}

// Rise start: bit 6 of +$33, accelerations $C0 (Y) and 0 (X), speeds 0; then the start.
uint32_t body_02_DD2C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD2C
  BLOCK(0xDD2C, 32);
  LDA8(IMM, 0x40);
  TSB8(DP, 0x33);
  STZ8(DP, 0x1F);
  LDA8(IMM, 0xC0);
  STA8(DP, 0x1E);
  REP(0x20);
  STZ16(DP, 0x1A);
  STZ16(DP, 0x1C);
  SEP(0x20);
  JMP(0x02DD3E, 0xDB82, kRoutine02DB82);
}

// Rise: inside the wide window the motion step with accelerations, carry set; outside carry clear.
uint32_t body_02_DD41_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD41
  BLOCK(0xDD41, 8);
  JSL_AT(0x02DD41, 0x02D58A);
  // 02:DD45
  BLOCK(0xDD45, 2);
  BCC(L_DD49);
  // 02:DD47
  BLOCK(0xDD47, 8);
  CLC();
  RTS(0x02DD48);
L_DD49:  // 02:DD49
  BLOCK(0xDD49, 8);
  JSL_AT(0x02DD49, 0x02D7C2);
  // 02:DD4D
  BLOCK(0xDD4D, 8);
  SEC();
  RTS(0x02DD4E);
}

// Mode 5: without a usable partner the state advances by 2; returns to the dispatcher's caller.
uint32_t body_02_DD4F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD4F
  BLOCK(0xDD4F, 6);
  JSR(0x02DD4F, 0xDDD3, kRoutine02DDD3);
  // 02:DD52
  BLOCK(0xDD52, 2);
  BCS(L_DD58);
  // 02:DD54
  BLOCK(0xDD54, 10);
  INC8(DP, 0x01);
  INC8(DP, 0x01);
L_DD58:  // 02:DD58
  BLOCK(0xDD58, 18);
  PLA8();
  PLA8();
  PLA8();
  RTL(0x02DD5B);
}

// ---- Interaction helpers ---------------------------------------------------------------------------

// X = A = 4 x the direction from the object to the partner record at $10D8 (0-$7C).
uint32_t body_02_DD5C_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD5C
  BLOCK(0xDD5C, 46);
  LDA16(ABS, 0x10DD);
  STA16(ABS, 0x0004);
  LDA16(ABS, 0x10E0);
  STA16(ABS, 0x0006);
  LDA16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(DP, 0x08);
  STA16(ABS, 0x0002);
  JSL_AT(0x02DD72, 0x04D323);
  // 02:DD76
  BLOCK(0xDD76, 15);
  ASL_A16();
  ASL_A16();
  AND16(IMM, 0x007C);
  TAX16();
  RTS(0x02DD7C);
}

// X (+$04-+$06) += the step in $0004 and Y (+$07-+$09) -= the one in $0006, each first made
// negative when any of its bits 13-15 is set; $0000 = the sign byte of the Y step; P kept.
uint32_t body_02_DD7D_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DD7D
  BLOCK(0xDD7D, 16);
  PHP();
  REP(0x20);
  LDA16(ABS, 0x0004);
  BIT16(IMM, 0xE000);
  BEQ(L_DD8E);
  // 02:DD88
  BLOCK(0xDD88, 8);
  ORA16(IMM, 0xC000);
  STA16(ABS, 0x0004);
L_DD8E:  // 02:DD8E
  BLOCK(0xDD8E, 10);
  LDA16(ABS, 0x0006);
  BIT16(IMM, 0xE000);
  BEQ(L_DD9C);
  // 02:DD96
  BLOCK(0xDD96, 8);
  ORA16(IMM, 0xC000);
  STA16(ABS, 0x0006);
L_DD9C:  // 02:DD9C
  BLOCK(0xDD9C, 26);
  CLC();
  LDA16(DP, 0x04);
  ADC16(ABS, 0x0004);
  STA16(DP, 0x04);
  SEP(0x20);
  LDA8(IMM, 0x00);
  BIT8(ABS, 0x0005);
  BPL(L_DDAF);
  // 02:DDAD
  BLOCK(0xDDAD, 2);
  LDA8(IMM, 0xFF);
L_DDAF:  // 02:DDAF
  BLOCK(0xDDAF, 37);
  ADC8(DP, 0x06);
  STA8(DP, 0x06);
  REP(0x20);
  SEC();
  LDA16(DP, 0x07);
  SBC16(ABS, 0x0006);
  STA16(DP, 0x07);
  SEP(0x20);
  STZ8(ABS, 0x0000);
  BIT8(ABS, 0x0007);
  BPL(L_DDCA);
  // 02:DDC7
  BLOCK(0xDDC7, 6);
  DEC8(ABS, 0x0000);
L_DDCA:  // 02:DDCA
  BLOCK(0xDDCA, 20);
  LDA8(DP, 0x09);
  SBC8(ABS, 0x0000);
  STA8(DP, 0x09);
  PLP();
  RTS(0x02DDD2);
}

// Carry set when the partner record at $10D8 is in use, its timer +$30 is 0 and its type is
// $15, or $0C while on screen; P kept otherwise.
uint32_t body_02_DDD3_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DDD3
  BLOCK(0xDDD3, 14);
  PHP();
  SEP(0x20);
  LDA8(ABS, 0x10E2);
  CMP8(IMM, 0x15);
  BEQ(L_DDE6);
  // 02:DDDD
  BLOCK(0xDDDD, 4);
  CMP8(IMM, 0x0C);
  BNE(L_DDF3);
  // 02:DDE1
  BLOCK(0xDDE1, 6);
  LDA8(ABS, 0x10E6);
  BEQ(L_DDF3);
L_DDE6:  // 02:DDE6
  BLOCK(0xDDE6, 6);
  LDA8(ABS, 0x10D8);
  BEQ(L_DDF3);
  // 02:DDEB
  BLOCK(0xDDEB, 6);
  LDA8(ABS, 0x1108);
  BNE(L_DDF3);
  // 02:DDF0
  BLOCK(0xDDF0, 12);
  PLP();
  SEC();
  RTS(0x02DDF2);
L_DDF3:  // 02:DDF3
  BLOCK(0xDDF3, 12);
  PLP();
  CLC();
  RTS(0x02DDF5);
}

// ---- Large-object per-frame routine ---------------------------------------------------------------

// The steps after the entry: attribute refresh; by the player's +$33 ($0A0B) the shot check,
// the linked record or the pending damage; state 2 or 4; the closing on-screen tests unless
// $7F:CFE0 says to skip them.
static uint32_t tail_02_DE04(CpuState *cpu, const RecompFrame &rf_) {
  // 02:DE04
  BLOCK(0xDE04, 6);
  JSR(0x02DE04, 0xDEA7, kRoutine02DEA7);
  // 02:DE07
  BLOCK(0xDE07, 8);
  LDA8(ABS, 0x0A0B);
  CMP8(IMM, 0x10);
  BEQ(L_DE3B);
  // 02:DE0E
  BLOCK(0xDE0E, 4);
  CMP8(IMM, 0x04);
  BEQ(L_DE63);
  // 02:DE12
  BLOCK(0xDE12, 5);
  BIT8(DP, 0x27);
  BVS(L_DE1C);
  // 02:DE16
  BLOCK(0xDE16, 7);
  DEC8(DP, 0x30);
  BMI(L_DE2F);
  // 02:DE1A
  BLOCK(0xDE1A, 3);
  BRA(L_DE88);
L_DE1C:  // 02:DE1C
  BLOCK(0xDE1C, 15);
  LDA8(DP, 0x27);
  AND8(IMM, 0x3F);
  SEC();
  SBC8(DP, 0x33);
  STA8(DP, 0x27);
  BEQ(L_DE59);
  // 02:DE27
  BLOCK(0xDE27, 2);
  BMI(L_DE59);
  // 02:DE29
  BLOCK(0xDE29, 8);
  LDA8(IMM, 0x20);
  STA8(DP, 0x30);
  BRA(L_DE53);
L_DE2F:  // 02:DE2F
  BLOCK(0xDE2F, 18);
  LDA8(IMM, 0x40);
  TRB8(DP, 0x27);
  STZ8(DP, 0x30);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA(L_DE88);
L_DE3B:  // 02:DE3B
  BLOCK(0xDE3B, 7);
  DEC8(DP, 0x30);
  BNE(L_DE49);
  // 02:DE3F
  BLOCK(0xDE3F, 5);
  LDA8(DP, 0x27);
  BEQ(L_DE59);
  // 02:DE43
  BLOCK(0xDE43, 8);
  LDA8(IMM, 0x02);
  STA8(DP, 0x01);
  BRA(L_DE61);
L_DE49:  // 02:DE49
  BLOCK(0xDE49, 8);
  JSL_AT(0x02DE49, 0x04CB74);
  // 02:DE4D
  BLOCK(0xDE4D, 2);
  BEQ(L_DE61);
  // 02:DE4F
  BLOCK(0xDE4F, 2);
  BVS(L_DE61);
  // 02:DE51
  BLOCK(0xDE51, 2);
  BMI(L_DE59);
L_DE53:  // 02:DE53
  BLOCK(0xDE53, 10);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
  BRA(L_DE61);
L_DE59:  // 02:DE59
  BLOCK(0xDE59, 11);
  STZ8(DP, 0x27);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
  STZ8(DP, 0x02);
L_DE61:  // 02:DE61
  BLOCK(0xDE61, 3);
  BRA(L_DE88);
L_DE63:  // 02:DE63
  BLOCK(0xDE63, 5);
  LDA8(DP, 0x33);
  BEQ(L_DE2F);
  // 02:DE67
  BLOCK(0xDE67, 18);
  REP(0x30);
  LDX16(DP, 0x33);
  LDA16(ABSX, 0x0000);
  AND16(IMM, 0x0040);
  BNE(L_DE7E);
  // 02:DE73
  BLOCK(0xDE73, 15);
  SEP(0x20);
  LDA8(IMM, 0x00);
  EOR8(ABSX, 0x000E);
  STA8(DP, 0x02);
  BEQ(L_DE9C);
L_DE7E:  // 02:DE7E
  // The copy runs with the accumulator width of the path that reached it.
  if (cpu->m) {
    BLOCK(0xDE7E, 16);
    LDA8(ABSX, 0x0005);
    STA8(DP, 0x05);
    LDA8(ABSX, 0x0008);
    STA8(DP, 0x08);
  } else {
    BLOCK(0xDE7E, 20);
    LDA16(ABSX, 0x0005);
    STA16(DP, 0x05);
    LDA16(ABSX, 0x0008);
    STA16(DP, 0x08);
  }
L_DE88:  // 02:DE88
  BLOCK(0xDE88, 10);
  SEP(0x30);
  LDA8(LONG, 0x7FCFE0);
  BNE(L_DEA0);
  // 02:DE90
  BLOCK(0xDE90, 8);
  JSL_AT(0x02DE90, 0x02D636);
  // 02:DE94
  BLOCK(0xDE94, 8);
  JSL_AT(0x02DE94, 0x02D58A);
  // 02:DE98
  BLOCK(0xDE98, 2);
  BCC(L_DEA0);
  // 02:DE9A
  BLOCK(0xDE9A, 5);
  INC8(DP, 0x01);
L_DE9C:  // 02:DE9C
  BLOCK(0xDE9C, 5);
  LDA8(IMM, 0x04);
  STA8(DP, 0x01);
L_DEA0:  // 02:DEA0
  BLOCK(0xDEA0, 9);
  SEP(0x10);
  RTL(0x02DEA2);
}

// With the closing on-screen tests.
uint32_t body_02_DDF6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DDF6
  BLOCK(0xDDF6, 10);
  LDA8(IMM, 0x00);
  STA8(LONG, 0x7FCFE0);
  return tail_02_DE04(cpu, rf_);  // BRA $DE04
}

// Without them.
uint32_t body_02_DDFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DDFE
  BLOCK(0xDDFE, 7);
  LDA8(IMM, 0x01);
  STA8(LONG, 0x7FCFE0);
  return tail_02_DE04(cpu, rf_);  // runs on into $DE04
}

// ---- Attribute helpers -------------------------------------------------------------------------------

uint32_t body_02_DEA3_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DEA3
  BLOCK(0xDEA3, 6);
  JSR(0x02DEA3, 0xDEA7, kRoutine02DEA7);
  // 02:DEA6
  BLOCK(0xDEA6, 6);
  RTL(0x02DEA6);
}

// The attribute refresh: from $1318 up +$11 = +$10; below, bits 1-3 of the attribute table
// byte $7F:8300 that the type's row ($E28F + 5 x (type - 1)) selects ORed into +$11; P kept.
// With 16-bit index registers on entry the RTS after the PLP is a block of its own.
static uint32_t attribute_refresh_DEA7(CpuState *cpu, const RecompFrame &rf_, bool wide_index) {
  // 02:DEA7
  BLOCK(0xDEA7, 13);
  PHP();
  REP(0x20);
  TDC();
  CMP16(IMM, 0x1318);
  BCC(L_DEB8);
  // 02:DEB0
  BLOCK(0xDEB0, 12);
  SEP(0x20);
  LDA8(DP, 0x10);
  STA8(DP, 0x11);
  BRA(L_DED3);
L_DEB8:  // 02:DEB8
  BLOCK(0xDEB8, 42);
  SEP(0x30);
  LDA8(DP, 0x0A);
  DEC_A8();
  STA8(ABS, 0x0000);
  ASL_A8();
  ASL_A8();
  CLC();
  ADC8(ABS, 0x0000);
  TAX8();
  LDA8(ABSX, 0xE28F);
  TAX8();
  LDA8(LONGX, 0x7F8300);
  AND8(IMM, 0x0E);
  TSB8(DP, 0x11);
L_DED3:  // 02:DED3
  if (wide_index) {
    BLOCK(0xDED3, 4);
    PLP();
    // 02:DED4
    BLOCK(0xDED4, 6);
  } else {
    BLOCK(0xDED3, 10);
    PLP();
  }
  RTS(0x02DED4);
}
uint32_t body_02_DEA7_M1X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return attribute_refresh_DEA7(cpu, rf_, true);
}
uint32_t body_02_DEA7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  return attribute_refresh_DEA7(cpu, rf_, false);
}

// ---- Effect creation --------------------------------------------------------------------------------

// The effect of $04:D6AE (animation $08, sub-type $05) at the signed offsets A (X) and B (Y)
// from the creator; sound $23 at the creator's position; P kept.
uint32_t body_02_DED5_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DED5
  BLOCK(0xDED5, 19);
  PHP();
  REP(0x20);
  STA16(ABS, 0x0004);
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_DEE6);
  // 02:DEE3
  BLOCK(0xDEE3, 3);
  ORA16(IMM, 0xFF00);
L_DEE6:  // 02:DEE6
  BLOCK(0xDEE6, 27);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABS, 0x0000);
  LDA16(ABS, 0x0004);
  XBA();
  AND16(IMM, 0x00FF);
  BIT16(IMM, 0x0080);
  BEQ(L_DEFB);
  // 02:DEF8
  BLOCK(0xDEF8, 3);
  ORA16(IMM, 0xFF00);
L_DEFB:  // 02:DEFB
  BLOCK(0xDEFB, 27);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABS, 0x0002);
  LDA16(IMM, 0x0508);
  STA16(ABS, 0x0004);
  JSL_AT(0x02DF07, 0x04D6AE);
  // 02:DF0B
  BLOCK(0xDF0B, 13);
  SEP(0x20);
  LDA8(IMM, 0x23);
  JSL_AT(0x02DF0F, 0x018000);
  // 02:DF13
  BLOCK(0xDF13, 10);
  PLP();
  RTL(0x02DF14);
}

// ---- Level line test -----------------------------------------------------------------------------------

// Carry set when v (16-bit A) lies at or below the line of $1FAE (4: $03C0; $0B: $0830 left
// of camera X $1000, $0200 from there) while bit 0 of $1F53 is set; P kept otherwise.
uint32_t body_02_DF16_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DF16
  BLOCK(0xDF16, 24);
  PHP();
  REP(0x20);
  STA16(ABS, 0x0002);
  LDA16(ABS, 0x1FAE);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0004);
  BNE(L_DF2F);
  // 02:DF27
  BLOCK(0xDF27, 11);
  LDA16(IMM, 0x03C0);
  STA16(ABS, 0x0000);
  BRA(L_DF4E);
L_DF2F:  // 02:DF2F
  BLOCK(0xDF2F, 5);
  CMP16(IMM, 0x000B);
  BNE(L_DF4C);
  // 02:DF34
  BLOCK(0xDF34, 10);
  LDA16(ABS, 0x1E5D);
  CMP16(IMM, 0x1000);
  BCS(L_DF44);
  // 02:DF3C
  BLOCK(0xDF3C, 11);
  LDA16(IMM, 0x0830);
  STA16(ABS, 0x0000);
  BRA(L_DF4E);
L_DF44:  // 02:DF44
  BLOCK(0xDF44, 11);
  LDA16(IMM, 0x0200);
  STA16(ABS, 0x0000);
  BRA(L_DF4E);
L_DF4C:  // 02:DF4C
  BLOCK(0xDF4C, 3);
  BRA(L_DF61);
L_DF4E:  // 02:DF4E
  BLOCK(0xDF4E, 10);
  LDA16(ABS, 0x1F53);
  BIT16(IMM, 0x0001);
  BEQ(L_DF61);
  // 02:DF56
  BLOCK(0xDF56, 12);
  LDA16(ABS, 0x0002);
  CMP16(ABS, 0x0000);
  BMI(L_DF61);
  // 02:DF5E
  BLOCK(0xDF5E, 12);
  PLP();
  SEC();
  RTL(0x02DF60);
L_DF61:  // 02:DF61
  BLOCK(0xDF61, 12);
  PLP();
  CLC();
  RTL(0x02DF63);
}

// ---- Attribute blink step -------------------------------------------------------------------------------

// While the countdown +$37 runs: bits 1-3 of +$11 cleared, +$38 put back on frames with bit 1
// of $09CC; at its end +$38 back and +$28 = $1F57. With +$37 at 0 only +$38 is ORed in.
uint32_t body_02_DF64_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DF64
  BLOCK(0xDF64, 5);
  LDA8(DP, 0x37);
  BNE(L_DF6D);
  // 02:DF68
  BLOCK(0xDF68, 8);
  LDA8(DP, 0x38);
  TSB8(DP, 0x11);
L_DF6C:  // 02:DF6C
  BLOCK(0xDF6C, 6);
  RTL(0x02DF6C);
L_DF6D:  // 02:DF6D
  BLOCK(0xDF6D, 17);
  LDA8(IMM, 0x0E);
  TRB8(DP, 0x11);
  LDA8(ABS, 0x09CC);
  LSR_A8();
  LSR_A8();
  BCC(L_DF7C);
  // 02:DF78
  BLOCK(0xDF78, 8);
  LDA8(DP, 0x38);
  TSB8(DP, 0x11);
L_DF7C:  // 02:DF7C
  BLOCK(0xDF7C, 7);
  DEC8(DP, 0x37);
  BNE(L_DF6C);
  // 02:DF80
  BLOCK(0xDF80, 21);
  LDA8(DP, 0x38);
  TSB8(DP, 0x11);
  LDA8(ABS, 0x1F57);
  STA8(DP, 0x28);
  RTL(0x02DF89);
}

// ---- Type-$10 creation --------------------------------------------------------------------------------

// A type-$10 object (state 1, sub-state $10) at the creator's position plus the offsets of
// $0000/$0002 (X mirrored when the creator is flipped), speeds $0004/$0006, animation $17
// started; returns with 8-bit A and index registers.
uint32_t body_02_DF8A_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DF8A
  BLOCK(0xDF8A, 11);
  REP(0x10);
  JSL(0x02DF8C, 0x02D859, kRoutine02D859);
  // 02:DF90
  BLOCK(0xDF90, 2);
  BNE(L_DFF4);
  // 02:DF92
  BLOCK(0xDF92, 69);
  INC8(ABSX, 0x0000);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x000A);
  LDA8(IMM, 0x01);
  STA8(ABSX, 0x0001);
  LDA8(IMM, 0x10);
  STA8(ABSX, 0x0002);
  STZ8(ABSX, 0x0003);
  LDA8(IMM, 0x24);
  STA8(ABSX, 0x0011);
  LDA8(IMM, 0x17);
  STA8(ABSX, 0x0016);
  LDA8(IMM, 0x02);
  STA8(ABSX, 0x0012);
  STZ8(ABSX, 0x0018);
  LDA8(DP, 0x11);
  BIT8(IMM, 0x40);
  REP(0x20);
  BEQ(L_DFCA);
  // 02:DFC1
  BLOCK(0xDFC1, 13);
  LDA16(ABS, 0x0000);
  EOR16(IMM, 0xFFFF);
  INC_A16();
  BRA(L_DFCD);
L_DFCA:  // 02:DFCA
  BLOCK(0xDFCA, 5);
  LDA16(ABS, 0x0000);
L_DFCD:  // 02:DFCD
  BLOCK(0xDFCD, 72);
  CLC();
  ADC16(DP, 0x05);
  STA16(ABSX, 0x0005);
  LDA16(ABS, 0x0002);
  CLC();
  ADC16(DP, 0x08);
  STA16(ABSX, 0x0008);
  LDA16(ABS, 0x0004);
  STA16(ABSX, 0x001A);
  LDA16(ABS, 0x0006);
  STA16(ABSX, 0x001C);
  PHD();
  TXA16();
  TCD();
  SEP(0x30);
  LDA8(IMM, 0x00);
  JSL_AT(0x02DFEF, 0x04B967);
  // 02:DFF3
  BLOCK(0xDFF3, 5);
  PLD();
L_DFF4:  // 02:DFF4
  BLOCK(0xDFF4, 9);
  SEP(0x10);
  RTL(0x02DFF6);
}

// ---- Colour buffer save -----------------------------------------------------------------------------------

// Colour words 16-127 and 192-223 of the buffer at $0300 into the save area at $7F:CB40.
uint32_t body_02_DFF7_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 02:DFF7
  BLOCK(0xDFF7, 55);
  PHP();
  REP(0x30);
  PHB();
  LDY16(IMM, 0xCB60);
  LDX16(IMM, 0x0320);
  LDA16(IMM, 0x00DF);
  MVN(0xE004, 0x00, 0x7F);
  LDY16(IMM, 0xCCC0);
  LDX16(IMM, 0x0480);
  LDA16(IMM, 0x003F);
  MVN(0xE010, 0x00, 0x7F);
  PLB();
  PLP();
  RTL(0x02E015);
}
