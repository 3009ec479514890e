// Translated routines of $00:D800-$00:DFFF: the boot copy of a ROM table, the runners
// of the fixed record $0CC8, of the small object list and of the object lists 0B48
// and 0AE8, the layer anchor, the spawn table clear and build, the spawn stream with
// its column scan, and the camera runner. The long-call stubs $00:DA75 and $00:DA7A
// are generated from the rows.
#include "game/bank00_part0b.h"

#include "game/bank00_part0c.h"
#include "game/bank00_part0e.h"
#include "game/bank00_part0f.h"
#include "game/widescreen_hooks.h"
#include "runtime/recomp_calls.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle>;

// ---- Boot copy ---------------------------------------------------------------------------

// $00:D770-$00:D8BE to $7E:26A0-$7E:27EE, the last byte first.
uint32_t body_00_D8BF_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D8BF
  BLOCK(0xD8BF, 6);
  REP(0x10);
  LDX16(IMM, 0x014E);
L_D8C4:  // 00:D8C4
  BLOCK(0xD8C4, 14);
  LDA8(LONGX, 0x00D770);
  STA8(LONGX, 0x7E26A0);
  DEX16();
  BPL(L_D8C4);
  // 00:D8CF
  BLOCK(0xD8CF, 9);
  SEP(0x10);
  RTL(0x00D8D1);
}

// ---- Fixed record $0CC8 ----------------------------------------------------------------------

static const RecompRoutine *const kTableDA71[] = {&kRoutine00DA75, &kRoutine00DA7A};

// The record's handler by its type, whenever the record is in use.
uint32_t body_00_DA3B_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DA3B
  BLOCK(0xDA3B, 6);
  LDA8(ABS, 0x0CC8);
  BEQ(L_DA4D);
  // 00:DA40
  BLOCK(0xDA40, 25);
  PEA(0x0CC8);
  PLD();
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x00DA48, 0xDA71, kTableDA71);
  // 00:DA4B
  BLOCK(0xDA4B, 3);
  SEP(0x30);
L_DA4D:  // 00:DA4D
  BLOCK(0xDA4D, 6);
  RTS(0x00DA4D);
}

// The handler when bit 7 of +$00 is set; otherwise the on-screen test unless bit 2
// of +$0B is set.
uint32_t body_00_DA4E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DA4E
  BLOCK(0xDA4E, 6);
  LDA8(ABS, 0x0CC8);
  BEQ(L_DA4D);
  // 00:DA53
  BLOCK(0xDA53, 15);
  PEA(0x0CC8);
  PLD();
  LDA8(DP, 0x00);
  BMI(L_DA67);
  // 00:DA5B
  BLOCK(0xDA5B, 8);
  LDA8(ABS, 0x0CD3);
  BIT8(IMM, 0x04);
  BNE(L_DA66);
  // 00:DA62
  BLOCK(0xDA62, 8);
  JSL_AT(0x00DA62, 0x02D636);
L_DA66:  // 00:DA66
  BLOCK(0xDA66, 6);
  RTS(0x00DA66);
L_DA67:  // 00:DA67
  BLOCK(0xDA67, 15);
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x00DA6B, 0xDA71, kTableDA71);
  // 00:DA6E
  BLOCK(0xDA6E, 3);
  SEP(0x30);
  // 00:DA70
  BLOCK(0xDA70, 6);
  RTS(0x00DA70);
L_DA4D:  // 00:DA4D
  BLOCK(0xDA4D, 6);
  RTS(0x00DA4D);
}

// ---- Object list 0AE8 -----------------------------------------------------------------------------

static const RecompRoutine *const kTableF6C8[] = {&kRoutine00F6CA};

// Each record in use of $0AE8-$0B28 runs its handler by its type.
uint32_t body_00_DA7F_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DA7F
  BLOCK(0xDA7F, 6);
  REP(0x20);
  LDA16(IMM, 0x0AE8);
L_DA84:  // 00:DA84
  BLOCK(0xDA84, 10);
  TCD();
  SEP(0x30);
  LDA8(DP, 0x00);
  BEQ(L_DA92);
  // 00:DA8B
  BLOCK(0xDA8B, 15);
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x00DA8F, 0xF6C8, kTableF6C8);
L_DA92:  // 00:DA92
  BLOCK(0xDA92, 3);
  REP(0x21);
  // 00:DA94
  BLOCK(0xDA94, 10);
  TDC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x0B48);
  BCC(L_DA84);
  // 00:DA9D
  BLOCK(0xDA9D, 9);
  SEP(0x30);
  RTS(0x00DA9F);
}

// ---- Small object list ------------------------------------------------------------------------------

static const RecompRoutine *const kTableF527[] = {
    &kRoutine00F5B3, &kRoutine00F5B4, &kRoutine00F5B9, &kRoutine00F5BE, &kRoutine00F5C3, &kRoutine00F5C8,
    &kRoutine00F5CD, &kRoutine00F5D2, &kRoutine00F5D7, &kRoutine00F5DC, &kRoutine00F5E1, &kRoutine00F5E6,
    &kRoutine00F5EB, &kRoutine00F5F0, &kRoutine00F5F5, &kRoutine00F5FA, &kRoutine00F5FF, &kRoutine00F604,
    &kRoutine00F609, &kRoutine00F60E, &kRoutine00F613, &kRoutine00F618, &kRoutine00F61D, &kRoutine00F622,
    &kRoutine00F627, &kRoutine00F62C, &kRoutine00F631, &kRoutine00F636, &kRoutine00F636, &kRoutine00F63B,
    &kRoutine00F640, &kRoutine00F645, &kRoutine00F64A, &kRoutine00F64F, &kRoutine00F654, &kRoutine00F659,
    &kRoutine00F65E, &kRoutine00F663, &kRoutine00F668, &kRoutine00F66D, &kRoutine00F672, &kRoutine00F672,
    &kRoutine00F677, &kRoutine00F67C, &kRoutine00F681, &kRoutine00F686, &kRoutine00F68B, &kRoutine00F690,
    &kRoutine00F695, &kRoutine00F69A, &kRoutine00F69F, &kRoutine00F6A4, &kRoutine00F6A9, &kRoutine00F6AE,
    &kRoutine00F6B3, &kRoutine00F6B3, &kRoutine00F6B8, &kRoutine00F6BD, &kRoutine00F6C2, &kRoutine00F6C2,
    &kRoutine00F6C2, &kRoutine00F6C2, &kRoutine00F6C2, &kRoutine00F6C2, &kRoutine00F6C2, &kRoutine00F6C7,
    &kRoutine00F6C7, &kRoutine00F6C7, &kRoutine00F6C7, &kRoutine00F6C7,
};

// Every record in use of $1818-$1CF8: on-screen bit 7 cleared, then its handler.
uint32_t body_00_DB07_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DB07
  BLOCK(0xDB07, 6);
  REP(0x20);
  LDA16(IMM, 0x1818);
L_DB0C:  // 00:DB0C
  BLOCK(0xDB0C, 5);
  TCD();
  SEP(0x30);
  // 00:DB0F
  BLOCK(0xDB0F, 5);
  LDA8(DP, 0x00);
  BEQ(L_DB1E);
  // 00:DB13
  BLOCK(0xDB13, 22);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x0E);
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x00DB1B, 0xF527, kTableF527);
L_DB1E:  // 00:DB1E
  BLOCK(0xDB1E, 3);
  REP(0x21);
  // 00:DB20
  BLOCK(0xDB20, 10);
  TDC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x1D18);
  BCC(L_DB0C);
  // 00:DB29
  BLOCK(0xDB29, 3);
  SEP(0x30);
  // 00:DB2B
  BLOCK(0xDB2B, 6);
  RTS(0x00DB2B);
}

// The records with bit 7 of +$00 set run their handler; the others in use renew their
// on-screen byte when its bit 7 is set.
uint32_t body_00_DB2C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DB2C
  BLOCK(0xDB2C, 6);
  REP(0x20);
  LDA16(IMM, 0x1818);
L_DB31:  // 00:DB31
  BLOCK(0xDB31, 5);
  TCD();
  SEP(0x30);
  // 00:DB34
  BLOCK(0xDB34, 5);
  LDA8(DP, 0x00);
  BEQ(L_DB4F);
  // 00:DB38
  BLOCK(0xDB38, 2);
  BPL(L_DB47);
  // 00:DB3A
  BLOCK(0xDB3A, 22);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x0E);
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JSR_TABLE(0x00DB42, 0xF527, kTableF527);
  // 00:DB45
  BLOCK(0xDB45, 3);
  BRA(L_DB4F);
L_DB47:  // 00:DB47
  BLOCK(0xDB47, 5);
  LDA8(DP, 0x0E);
  BPL(L_DB4F);
  // 00:DB4B
  BLOCK(0xDB4B, 8);
  JSL_AT(0x00DB4B, 0x02D636);
L_DB4F:  // 00:DB4F
  BLOCK(0xDB4F, 3);
  REP(0x21);
  // 00:DB51
  BLOCK(0xDB51, 10);
  TDC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x1D18);
  BCC(L_DB31);
  // 00:DB5A
  BLOCK(0xDB5A, 3);
  SEP(0x30);
  // 00:DB5C
  BLOCK(0xDB5C, 6);
  RTS(0x00DB5C);
}

// ---- Object list 0B48 ---------------------------------------------------------------------------------

// Every record in use of $0B48-$0CA8 through the dispatcher $00:DC4C.
uint32_t body_00_DC06_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DC06
  BLOCK(0xDC06, 6);
  REP(0x20);
  LDA16(IMM, 0x0B48);
L_DC0B:  // 00:DC0B
  BLOCK(0xDC0B, 5);
  TCD();
  SEP(0x30);
  // 00:DC0E
  BLOCK(0xDC0E, 5);
  LDA8(DP, 0x00);
  BEQ(L_DC15);
  // 00:DC12
  BLOCK(0xDC12, 6);
  JSR(0x00DC12, 0xDC4C, kRoutine00DC4C);
L_DC15:  // 00:DC15
  BLOCK(0xDC15, 13);
  REP(0x21);
  TDC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x0CC8);
  BCC(L_DC0B);
  // 00:DC20
  BLOCK(0xDC20, 3);
  SEP(0x30);
  // 00:DC22
  BLOCK(0xDC22, 6);
  RTS(0x00DC22);
}

// The records with bit 7 of +$00 set through the dispatcher; the others in use renew
// their on-screen byte when its bit 7 is set.
uint32_t body_00_DC23_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DC23
  BLOCK(0xDC23, 6);
  REP(0x20);
  LDA16(IMM, 0x0B48);
L_DC28:  // 00:DC28
  BLOCK(0xDC28, 5);
  TCD();
  SEP(0x30);
  // 00:DC2B
  BLOCK(0xDC2B, 5);
  LDA8(DP, 0x00);
  BEQ(L_DC3E);
  // 00:DC2F
  BLOCK(0xDC2F, 2);
  BPL(L_DC36);
  // 00:DC31
  BLOCK(0xDC31, 6);
  JSR(0x00DC31, 0xDC4C, kRoutine00DC4C);
  // 00:DC34
  BLOCK(0xDC34, 3);
  BRA(L_DC3E);
L_DC36:  // 00:DC36
  BLOCK(0xDC36, 5);
  LDA8(DP, 0x0E);
  BPL(L_DC3E);
  // 00:DC3A
  BLOCK(0xDC3A, 8);
  JSL_AT(0x00DC3A, 0x02D636);
L_DC3E:  // 00:DC3E
  BLOCK(0xDC3E, 13);
  REP(0x21);
  TDC();
  ADC16(IMM, 0x0020);
  CMP16(IMM, 0x0CC8);
  BCC(L_DC28);
  // 00:DC49
  BLOCK(0xDC49, 3);
  SEP(0x30);
  // 00:DC4B
  BLOCK(0xDC4B, 6);
  RTS(0x00DC4B);
}

static const RecompRoutine *const kTableF8A4[] = {
    &kRoutine00F8BA, &kRoutine00F8BF, &kRoutine00F8C4, &kRoutine00F8C4, &kRoutine00F8C9, &kRoutine00F8CE,
    &kRoutine00F8CE, &kRoutine00F8CE, &kRoutine00F8D3, &kRoutine00F8D3, &kRoutine00F8D3,
};

// On-screen bit 7 cleared, then a jump to the record's T4 stub by its type.
uint32_t body_00_DC4C_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DC4C
  BLOCK(0xDC4C, 23);
  SEP(0x20);
  LDA8(IMM, 0x80);
  TRB8(DP, 0x0E);
  LDA8(DP, 0x0A);
  ASL_A8();
  TAX8();
  JMP_TABLE(0x00DC56, 0xF8A4, kTableF8A4);
}

// ---- Layer anchor and spawn table ----------------------------------------------------------------

// The layer position from the record registered in $1F42 and the camera; the
// registration is cleared.
uint32_t body_00_DD27_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DD27
  BLOCK(0xDD27, 10);
  REP(0x31);
  LDX16(ABS, 0x1F42);
  BEQ(L_DD4C);
  // 00:DD2E
  BLOCK(0xDD2E, 55);
  LDA16(ABSX, 0x0012);
  ADC16(ABS, 0x1E5D);
  SEC();
  SBC16(ABSX, 0x0005);
  STA16(ABS, 0x1E9D);
  LDA16(ABSX, 0x0014);
  CLC();
  ADC16(ABS, 0x1E60);
  SEC();
  SBC16(ABSX, 0x0008);
  STA16(ABS, 0x1EA0);
  STZ16(ABS, 0x1F42);
L_DD4C:  // 00:DD4C
  BLOCK(0xDD4C, 9);
  SEP(0x30);
  RTS(0x00DD4E);
}

// The spawn entries $7E:FA02-$7E:FE01 cleared.
uint32_t body_00_DD5E_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DD5E
  BLOCK(0xDD5E, 22);
  PHB();
  PHD();
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x30);
  LDX16(IMM, 0x03FE);
L_DD69:  // 00:DD69
  BLOCK(0xDD69, 12);
  STZ16(ABSX, 0xFA02);
  DEX16();
  DEX16();
  BPL(L_DD69);
  // 00:DD70
  BLOCK(0xDD70, 18);
  SEP(0x30);
  PLD();
  PLB();
  RTS(0x00DD74);
}

// The spawn table of stage $1FAE from its placement list in bank $3C: one entry per
// placement (created flag kept when $87) and the column index over them.
uint32_t body_00_DD75_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DD75
  BLOCK(0xDD75, 78);
  PHB();
  PHD();
  PHP();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  SEP(0x30);
  LDA8(IMM, 0x3C);
  PHA8();
  PLB();
  LDA8(ABS, 0x1FAE);
  ASL_A8();
  TAX8();
  REP(0x20);
  LDA16(ABSX, 0xCE4B);
  STA16(DP, 0x10);
  LDA16(IMM, 0xF800);
  STA16(DP, 0x14);
  LDA16(IMM, 0xFA02);
  STA16(DP, 0x18);
  STZ16(DP, 0x00);
  DEC16(DP, 0x00);
  REP(0x30);
L_DDA0:  // 00:DDA0
  BLOCK(0xDDA0, 26);
  LDA16(DPIND, 0x10);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x02);
  INC16(DP, 0x10);
  CMP16(DP, 0x00);
  BEQ(L_DE1B);
  // 00:DDAD
  BLOCK(0xDDAD, 15);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
L_DDB5:  // 00:DDB5
  BLOCK(0xDDB5, 41);
  LDA16(DP, 0x18);
  STA16(DPIND, 0x14);
  INC16(DP, 0x14);
  INC16(DP, 0x14);
  INC16(DP, 0x00);
  LDA16(DP, 0x00);
  CMP16(DP, 0x02);
  BNE(L_DDB5);
  // 00:DDC5
  BLOCK(0xDDC5, 15);
  SEP(0x20);
  LDA8(IMM, 0x3C);
  PHA8();
  PLB();
  REP(0x20);
L_DDCD:  // 00:DDCD
  BLOCK(0xDDCD, 80);
  LDX16(DP, 0x10);
  LDA16(DPIND, 0x10);
  AND16(IMM, 0x00FF);
  STA16(DP, 0x04);
  INC16(DP, 0x10);
  LDA16(DPIND, 0x10);
  STA16(DP, 0x06);
  INC16(DP, 0x10);
  INC16(DP, 0x10);
  PHB();
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x18);
  AND16(IMM, 0x00FF);
  CMP16(IMM, 0x0087);
  BEQ(L_DDF8);
  // 00:DDF3
  BLOCK(0xDDF3, 9);
  LDA16(IMM, 0x0000);
  STA16(DPIND, 0x18);
L_DDF8:  // 00:DDF8
  BLOCK(0xDDF8, 96);
  INC16(DP, 0x18);
  LDA16(DP, 0x06);
  STA16(DPIND, 0x18);
  INC16(DP, 0x18);
  INC16(DP, 0x18);
  TXA16();
  STA16(DPIND, 0x18);
  INC16(DP, 0x18);
  INC16(DP, 0x18);
  PLB();
  INC16(DP, 0x10);
  INC16(DP, 0x10);
  INC16(DP, 0x10);
  LDA16(DPIND, 0x10);
  INC16(DP, 0x10);
  AND16(IMM, 0x0080);
  BEQ(L_DDCD);
  // 00:DE19
  BLOCK(0xDE19, 3);
  BRA(L_DDA0);
L_DE1B:  // 00:DE1B
  BLOCK(0xDE1B, 19);
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DP, 0x00);
L_DE25:  // 00:DE25
  BLOCK(0xDE25, 40);
  LDA16(DP, 0x18);
  STA16(DPIND, 0x14);
  INC16(DP, 0x14);
  INC16(DP, 0x14);
  INC16(DP, 0x00);
  LDA16(DP, 0x00);
  CMP16(IMM, 0x0100);
  BNE(L_DE25);
  // 00:DE36
  BLOCK(0xDE36, 19);
  PLP();
  PLD();
  PLB();
  RTS(0x00DE39);
}

// ---- Spawn stream --------------------------------------------------------------------------------

// The column that came into range when the camera changed column, and the row above or
// below the view when its Y changed.
uint32_t body_00_DE3A_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DE3A
  BLOCK(0xDE3A, 30);
  PHB();
  PHD();
  PHP();
  REP(0x30);
  LDA16(IMM, 0x0000);
  TCD();
  LDA16(ABS, 0x1E7A);
  CMP16(ABS, 0x1E5D);
  BMI(L_DE61);
  // 00:DE4B
  BLOCK(0xDE4B, 21);
  AND16(IMM, 0xFFE0);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1E5D);
  AND16(IMM, 0xFFE0);
  CMP16(DP, 0x00);
  BEQ(L_DE8A);
  // 00:DE5A
  BLOCK(0xDE5A, 12);
  LDA16(IMM, K3WsSpawnStreamLeft(RECOMP_RD16_ABS(0x1E5D)));  // LDA $1E5D through the hook
  STA16(DP, 0x00);
  BRA(L_DE79);
L_DE61:  // 00:DE61
  BLOCK(0xDE61, 21);
  AND16(IMM, 0xFFE0);
  STA16(DP, 0x00);
  LDA16(ABS, 0x1E5D);
  AND16(IMM, 0xFFE0);
  CMP16(DP, 0x00);
  BEQ(L_DE8A);
  // 00:DE70
  BLOCK(0xDE70, 14);
  LDA16(ABS, 0x1E5D);
  CLC();
  ADC16(IMM, K3WsSpawnStreamRightAdd(0x0100));
  STA16(DP, 0x00);
L_DE79:  // 00:DE79
  BLOCK(0xDE79, 27);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0020);
  STA16(DP, 0x02);
  LDA16(IMM, 0x0120);
  STA16(DP, 0x04);
  JSR(0x00DE87, 0xDED3, kRoutine00DED3);
L_DE8A:  // 00:DE8A
  BLOCK(0xDE8A, 12);
  LDA16(ABS, 0x1E60);
  CMP16(ABS, 0x1E7C);
  BEQ(L_DECF);
  // 00:DE92
  BLOCK(0xDE92, 2);
  BPL(L_DEA4);
  // 00:DE94
  BLOCK(0xDE94, 24);
  LDA16(ABS, 0x1E60);
  SEC();
  SBC16(IMM, 0x0020);
  STA16(DP, 0x02);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x04);
  BRA(L_DEB2);
L_DEA4:  // 00:DEA4
  BLOCK(0xDEA4, 21);
  LDA16(ABS, 0x1E60);
  CLC();
  ADC16(IMM, 0x00F0);
  STA16(DP, 0x02);
  LDA16(IMM, 0x0020);
  STA16(DP, 0x04);
L_DEB2:  // 00:DEB2
  BLOCK(0xDEB2, 21);
  LDA16(ABS, 0x1E5D);
  SEC();
  SBC16(IMM, K3WsSpawnStreamGridPad(0x0020));
  STA16(DP, 0x00);
  LDA16(IMM, K3WsSpawnStreamColumns(0x000A));
  STA16(DP, 0x06);
L_DEC0:  // 00:DEC0
  BLOCK(0xDEC0, 6);
  JSR(0x00DEC0, 0xDED3, kRoutine00DED3);
  // 00:DEC3
  BLOCK(0xDEC3, 22);
  LDA16(DP, 0x00);
  CLC();
  ADC16(IMM, 0x0020);
  STA16(DP, 0x00);
  DEC16(DP, 0x06);
  BNE(L_DEC0);
L_DECF:  // 00:DECF
  BLOCK(0xDECF, 19);
  PLP();
  PLD();
  PLB();
  RTS(0x00DED2);
}

// Column $00 over the band $02..$02 + $04: each entry in the band whose created flag
// is 0 creates its object in the list of its kind.
uint32_t body_00_DED3_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DED3
  BLOCK(0xDED3, 30);
  PHB();
  SEP(0x20);
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DP, 0x00);
  AND16(IMM, 0xFFE0);
  BIT16(IMM, 0xE000);
  BEQ(L_DEE9);
  // 00:DEE6
  BLOCK(0xDEE6, 3);
  JMP_LOCAL(L_DF9D);
L_DEE9:  // 00:DEE9
  BLOCK(0xDEE9, 58);
  LSR_A16();
  LSR_A16();
  LSR_A16();
  LSR_A16();
  CLC();
  ADC16(IMM, 0xF800);
  STA16(DP, 0x10);
  LDA16(DPIND, 0x10);
  STA16(DP, 0x14);
  INC16(DP, 0x10);
  INC16(DP, 0x10);
  LDA16(DPIND, 0x10);
  STA16(DP, 0x10);
  LDY16(IMM, 0x0001);
  LDA16(DP, 0x14);
L_DF04:  // 00:DF04
  BLOCK(0xDF04, 6);
  CMP16(DP, 0x10);
  BNE(L_DF0B);
  // 00:DF08
  BLOCK(0xDF08, 3);
  JMP_LOCAL(L_DF9D);
L_DF0B:  // 00:DF0B
  BLOCK(0xDF0B, 19);
  LDA16(DPINDY, 0x14);
  SEC();
  SBC16(DP, 0x02);
  CMP16(DP, 0x04);
  BCC(L_DF1E);
  // 00:DF14
  BLOCK(0xDF14, 16);
  LDA16(DP, 0x14);
  CLC();
  ADC16(IMM, 0x0005);
  STA16(DP, 0x14);
  BRA(L_DF04);
L_DF1E:  // 00:DF1E
  BLOCK(0xDF1E, 11);
  LDA16(DPIND, 0x14);
  AND16(IMM, 0x00FF);
  BNE(L_DF82);
  // 00:DF25
  BLOCK(0xDF25, 54);
  INY16();
  INY16();
  LDA16(DPINDY, 0x14);
  STA16(DP, 0x18);
  PHB();
  SEP(0x20);
  LDA8(IMM, 0x3C);
  PHA8();
  PLB();
  REP(0x20);
  LDA16(DPIND, 0x18);
  AND16(IMM, 0x000F);
  ASL_A16();
  TAX16();
  JSL_AT(0x00DF3B, 0x02D832);
  // 00:DF3F
  BLOCK(0xDF3F, 2);
  BNE(L_DF7F);
  // 00:DF41
  // The block runs on through the REP at $DF7F.
  BLOCK(0xDF41, 130);
  SEP(0x20);
  PHB();
  LDA8(IMM, 0x7E);
  PHA8();
  PLB();
  LDA8(IMM, 0x01);
  STA8(DPIND, 0x14);
  PLB();
  LDY16(IMM, 0x0001);
  LDA8(DPINDY, 0x18);
  INY16();
  STA8(ABSX, 0x0008);
  LDA8(DPINDY, 0x18);
  INY16();
  STA8(ABSX, 0x0009);
  LDA8(DPINDY, 0x18);
  INY16();
  STA8(ABSX, 0x000A);
  LDA8(DPINDY, 0x18);
  INY16();
  STA8(ABSX, 0x000B);
  LDA8(DPINDY, 0x18);
  INY16();
  STA8(ABSX, 0x0005);
  LDA8(DPINDY, 0x18);
  AND8(IMM, 0x1F);
  STA8(ABSX, 0x0006);
  INC8(ABSX, 0x0000);
  REP(0x20);
  LDA16(DP, 0x14);
  STA16(ABSX, 0x000C);
  REP(0x20);
  goto L_DF81;
L_DF7F:  // 00:DF7F
  BLOCK(0xDF7F, 3);
  REP(0x20);
L_DF81:  // 00:DF81
  BLOCK(0xDF81, 4);
  PLB();
L_DF82:  // 00:DF82
  BLOCK(0xDF82, 19);
  LDA16(DP, 0x14);
  CLC();
  ADC16(IMM, 0x0005);
  STA16(DP, 0x14);
  CMP16(DP, 0x10);
  BEQ(L_DF9D);
  // 00:DF8E
  BLOCK(0xDF8E, 22);
  LDY16(IMM, 0x0001);
  LDA16(DPINDY, 0x14);
  SEC();
  SBC16(DP, 0x02);
  CMP16(DP, 0x04);
  BCS(L_DF9D);
  // 00:DF9A
  BLOCK(0xDF9A, 3);
  JMP_LOCAL(L_DF1E);
L_DF9D:  // 00:DF9D
  BLOCK(0xDF9D, 10);
  PLB();
  RTS(0x00DF9E);
}

// ---- Camera runner ---------------------------------------------------------------------------------------

static const RecompRoutine *const kTableDFFE[] = {&kRoutine00E004, &kRoutine00E02B, &kRoutine00E02A};

// Loads the word at D + offset as the copy block of $00:DFC6 is laid out: for a 16-bit
// accumulator; with an 8-bit one only the low byte of A is replaced.
static void load_word_as_laid_out(CpuState *cpu, uint8_t offset) {
  if (cpu->m)
    LDA8(DP, offset);
  else
    LDA16(DP, offset);
}
#define LDA16_LAID_OUT(mode, offset) load_word_as_laid_out(cpu, (offset))

// The camera record's state, scroll steps, limits and background update; camera X and
// Y published in $00B5 and $00B7.
uint32_t body_00_DFC6_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:DFC6
  BLOCK(0xDFC6, 26);
  PHP();
  PHD();
  REP(0x20);
  LDA16(IMM, 0x1E58);
  TCD();
  LDX8(DP, 0x01);
  JSR_TABLE(0x00DFD0, 0xDFFE, kTableDFFE);
  // 00:DFD3
  BLOCK(0xDFD3, 9);
  LDA16(DP, 0x30);
  BIT16(IMM, 0x0001);
  BEQ(L_DFDD);
  // 00:DFDA
  BLOCK(0xDFDA, 6);
  JSR_AT(0x00DFDA, 0xE317);
L_DFDD:  // 00:DFDD
  BLOCK(0xDFDD, 9);
  LDA16(DP, 0x30);
  BIT16(IMM, 0x0002);
  BEQ(L_DFE7);
  // 00:DFE4
  BLOCK(0xDFE4, 6);
  JSR_AT(0x00DFE4, 0xE348);
L_DFE7:  // 00:DFE7
  BLOCK(0xDFE7, 6);
  JSR_AT(0x00DFE7, 0xE379);
  // 00:DFEA
  BLOCK(0xDFEA, 5);
  LDX8(DP, 0x00);
  BEQ(L_DFF1);
  // 00:DFEE
  BLOCK(0xDFEE, 6);
  JSR_AT(0x00DFEE, 0xB87B);
L_DFF1:  // 00:DFF1
  BLOCK(0xDFF1, 33);
  LDA16_LAID_OUT(DP, 0x05);
  STA16(ABS, 0x00B5);
  LDA16_LAID_OUT(DP, 0x08);
  STA16(ABS, 0x00B7);
  PLD();
  PLP();
  RTS(0x00DFFD);
}
