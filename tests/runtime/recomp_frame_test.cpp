// Tests of the translated-routine frame: small routines written the way the game's
// translated units are (one line per 65816 instruction through the frame library),
// driven directly and through a hand-made dispatch table.
#include "runtime/recomp_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/snes.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// The routines here borrow the game's naming; a namespace keeps them apart from the
// game's own translated routines of the same addresses.
namespace frame_test {

// ---- Routines of the worked call example --------------------------------------------

uint32_t bank_00_8FFE_M1X1(CpuState *cpu);
uint32_t bank_00_9100_M1X1(CpuState *cpu);
uint32_t bank_00_A000_M1X1(CpuState *cpu);
uint32_t bank_00_A100_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine00A000 = {0x00A000, {nullptr, nullptr, nullptr, bank_00_A000_M1X1}};
constexpr RecompRoutine kRoutine00A100 = {0x00A100, {nullptr, nullptr, nullptr, bank_00_A100_M1X1}};
constexpr RecompRoutine kRoutine008FFE = {0x008FFE, {nullptr, nullptr, nullptr, bank_00_8FFE_M1X1}};

// A: calls B, then marks $0300.
static uint32_t body_00_8FFE_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:8FFE
  BLOCK(0x8FFE, 8);
  LDA8(IMM, 0x11);
  JSR(0x009000, 0xA000, kRoutine00A000);
  // 00:9003
  BLOCK(0x9003, 10);
  STA8(ABS, 0x0300);
  RTS(0x009006);
}

// The same caller of B2, which drops its own return address.
static uint32_t body_00_9100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9100
  BLOCK(0x9100, 6);
  JSR(0x009100, 0xA100, kRoutine00A100);
  // 00:9103
  BLOCK(0x9103, 10);
  STA8(ABS, 0x0300);
  RTS(0x009106);
}

// B: returns.
static uint32_t body_00_A000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A000
  BLOCK(0xA000, 6);
  RTS(0x00A000);
}

// B2: pulls its own return address and returns through its caller's.
static uint32_t body_00_A100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:A100
  BLOCK(0xA100, 14);
  PLA8();
  PLA8();
  RTS(0x00A102);
}

RECOMP_ENTRY(bank_00_8FFE_M1X1, 0x8FFE, body_00_8FFE_M1X1)
RECOMP_ENTRY(bank_00_9100_M1X1, 0x9100, body_00_9100_M1X1)
RECOMP_ENTRY(bank_00_A000_M1X1, 0xA000, body_00_A000_M1X1)
RECOMP_ENTRY(bank_00_A100_M1X1, 0xA100, body_00_A100_M1X1)
RECOMP_ALIAS(bank_00_8FFE, kRoutine008FFE)

// ---- A loop, for a yield inside a routine ------------------------------------------------

static uint32_t body_00_B000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B000
  BLOCK(0xB000, 2);
  LDX8(IMM, 0x03);
L_B002:  // 00:B002
  BLOCK(0xB002, 9);
  INC8(DP, 0x10);
  DEX8();
  BNE(L_B002);
  // 00:B007
  BLOCK(0xB007, 6);
  RTS(0x00B007);
}
RECOMP_ENTRY(bank_00_B000_M1X1, 0xB000, body_00_B000_M1X1)

// The same loop in a routine whose blocks are not known points, and a caller of it.
static uint32_t body_00_B100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B100
  BLOCK(0xB100, 2);
  LDX8(IMM, 0x03);
L_B102:  // 00:B102
  BLOCK(0xB102, 9);
  INC8(DP, 0x10);
  DEX8();
  BNE(L_B102);
  // 00:B107
  BLOCK(0xB107, 6);
  RTS(0x00B107);
}
RECOMP_ENTRY_DEFERRED(bank_00_B100_M1X1, 0xB100, body_00_B100_M1X1)
constexpr RecompRoutine kRoutine00B100 = {0x00B100, {nullptr, nullptr, nullptr, bank_00_B100_M1X1}};

static uint32_t body_00_B200_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:B200
  BLOCK(0xB200, 6);
  JSR(0x00B200, 0xB100, kRoutine00B100);
  // 00:B203
  BLOCK(0xB203, 6);
  RTS(0x00B203);
}
RECOMP_ENTRY(bank_00_B200_M1X1, 0xB200, body_00_B200_M1X1)

// ---- Three callers above a callee that answers 3 -----------------------------------------

static uint32_t answers_three(CpuState *) {
  RecompStackPush("answers_three");
  RecompStackPop();
  return 3;
}
uint32_t bank_00_C100_M1X1(CpuState *cpu);
uint32_t bank_00_C200_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine00C100 = {0x00C100, {nullptr, nullptr, nullptr, bank_00_C100_M1X1}};
constexpr RecompRoutine kRoutine00C200 = {0x00C200, {nullptr, nullptr, nullptr, bank_00_C200_M1X1}};
constexpr RecompRoutine kRoutine00C300 = {0x00C300, {nullptr, nullptr, nullptr, answers_three}};

static uint32_t body_00_C000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C000
  BLOCK(0xC000, 6);
  JSR(0x00C000, 0xC100, kRoutine00C100);
  // 00:C003
  BLOCK(0xC003, 10);
  STA8(ABS, 0x0301);
  RTS(0x00C006);
}
static uint32_t body_00_C100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C100
  BLOCK(0xC100, 6);
  JSR(0x00C100, 0xC200, kRoutine00C200);
  // 00:C103
  BLOCK(0xC103, 10);
  STA8(ABS, 0x0302);
  RTS(0x00C106);
}
static uint32_t body_00_C200_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:C200
  BLOCK(0xC200, 6);
  JSR(0x00C200, 0xC300, kRoutine00C300);
  // 00:C203
  BLOCK(0xC203, 10);
  STA8(ABS, 0x0303);
  RTS(0x00C206);
}
RECOMP_ENTRY(bank_00_C000_M1X1, 0xC000, body_00_C000_M1X1)
RECOMP_ENTRY(bank_00_C100_M1X1, 0xC100, body_00_C100_M1X1)
RECOMP_ENTRY(bank_00_C200_M1X1, 0xC200, body_00_C200_M1X1)

// ---- A routine translated for M1X1 only, and a 16-bit caller -------------------------------

uint32_t bank_00_D000_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine00D000 = {0x00D000, {nullptr, nullptr, nullptr, bank_00_D000_M1X1}};

static uint32_t body_00_D000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D000
  BLOCK(0xD000, 10);
  STA8(ABS, 0x0305);
  RTS(0x00D003);
}
static uint32_t body_00_D100_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:D100
  BLOCK(0xD100, 6);
  JSR(0x00D100, 0xD000, kRoutine00D000);
  // 00:D103
  BLOCK(0xD103, 11);
  STA16(ABS, 0x0306);
  RTS(0x00D106);
}
RECOMP_ENTRY(bank_00_D000_M1X1, 0xD000, body_00_D000_M1X1)
RECOMP_ENTRY(bank_00_D100_M0X0, 0xD100, body_00_D100_M0X0)
RECOMP_ALIAS(bank_00_D000, kRoutine00D000)

// ---- Return-ladder subjects -------------------------------------------------------------------

// Marks $0310 and returns: the target of rewritten and dispatched returns.
static uint32_t body_00_E400_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E400
  BLOCK(0xE400, 12);
  INC8(ABS, 0x0310);
  RTS(0x00E403);
}
static uint32_t body_00_E000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E000
  BLOCK(0xE000, 6);
  RTS(0x00E000);
}
static uint32_t body_00_E100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E100
  BLOCK(0xE100, 14);
  PLA8();
  PLA8();
  RTS(0x00E102);
}
static uint32_t body_00_E200_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E200
  BLOCK(0xE200, 9);
  PHA8();
  RTS(0x00E201);
}
static uint32_t body_00_E300_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E300
  BLOCK(0xE300, 12);
  PHA8();
  PHX8();
  RTS(0x00E302);
}
// Rewrites its own return address to the value in A:X, then returns.
static uint32_t body_00_E500_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:E500
  BLOCK(0xE500, 14);
  STX8(DP, 0x00);
  LDA8(DP, 0x00);
  STA8(SR, 1);
  TYA8();
  STA8(SR, 2);
  RTS(0x00E508);
}
RECOMP_ENTRY(bank_00_E000_M1X1, 0xE000, body_00_E000_M1X1)
RECOMP_ENTRY(bank_00_E100_M1X1, 0xE100, body_00_E100_M1X1)
RECOMP_ENTRY(bank_00_E200_M1X1, 0xE200, body_00_E200_M1X1)
RECOMP_ENTRY(bank_00_E300_M1X1, 0xE300, body_00_E300_M1X1)
RECOMP_ENTRY(bank_00_E400_M1X1, 0xE400, body_00_E400_M1X1)
RECOMP_ENTRY(bank_00_E500_M1X1, 0xE500, body_00_E500_M1X1)

// ---- Tail jump and jump tables --------------------------------------------------------------------

static int s_probe_top = -1;
static int s_probe_tail = -1;
static uint16_t s_probe_entry_s = 0;

uint32_t bank_00_F100_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine00F100 = {0x00F100, {nullptr, nullptr, nullptr, bank_00_F100_M1X1}};

static uint32_t body_00_F000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F000
  BLOCK(0xF000, 3);
  JMP(0x00F000, 0xF100, kRoutine00F100);
}
static uint32_t body_00_F100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  s_probe_top = g_recomp_stack_top;
  s_probe_tail = g_cpu_entry_tailcall[g_recomp_stack_top - 1];
  s_probe_entry_s = g_cpu_entry_s[g_recomp_stack_top - 1];
  // 00:F100
  BLOCK(0xF100, 6);
  RTS(0x00F100);
}
RECOMP_ENTRY(bank_00_F000_M1X1, 0xF000, body_00_F000_M1X1)
RECOMP_ENTRY(bank_00_F100_M1X1, 0xF100, body_00_F100_M1X1)

static uint32_t body_00_F500_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F500
  BLOCK(0xF500, 10);
  INC8(ABS, 0x0320);
  RTS(0x00F503);
}
static uint32_t body_00_F600_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F600
  BLOCK(0xF600, 10);
  INC8(ABS, 0x0321);
  RTS(0x00F603);
}
RECOMP_ENTRY(bank_00_F500_M1X1, 0xF500, body_00_F500_M1X1)
RECOMP_ENTRY(bank_00_F600_M1X1, 0xF600, body_00_F600_M1X1)
constexpr RecompRoutine kRoutine00F500 = {0x00F500, {nullptr, nullptr, nullptr, bank_00_F500_M1X1}};
constexpr RecompRoutine kRoutine00F600 = {0x00F600, {nullptr, nullptr, nullptr, bank_00_F600_M1X1}};
constexpr const RecompRoutine *kTableF200[] = {&kRoutine00F500, &kRoutine00F600};

// JMP ($1000,X) and JSR ($1000,X) over two known entries, under both table policies.
namespace odd_interprets {
using RecompPolicy = RecompPolicyOf<kRecompOddIndexInterprets>;
static uint32_t body_00_F200_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F200
  BLOCK(0xF200, 6);
  JMP_TABLE(0x00F200, 0x1000, kTableF200);
}
}  // namespace odd_interprets
namespace odd_takes_even {
static uint32_t body_00_F200_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F200
  BLOCK(0xF200, 6);
  JMP_TABLE(0x00F200, 0x1000, kTableF200);
}
static uint32_t body_00_F280_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F280
  BLOCK(0xF280, 8);
  JSR_TABLE(0x00F280, 0x1000, kTableF200);
  // 00:F283
  BLOCK(0xF283, 10);
  INC8(ABS, 0x0322);
  RTS(0x00F286);
}
}  // namespace odd_takes_even
namespace odd_interprets {
RECOMP_ENTRY(bank_00_F200_M1X1, 0xF200, body_00_F200_M1X1)
}
namespace odd_takes_even {
RECOMP_ENTRY(bank_00_F200_M1X1, 0xF200, body_00_F200_M1X1)
RECOMP_ENTRY(bank_00_F280_M1X1, 0xF280, body_00_F280_M1X1)
}  // namespace odd_takes_even

// ---- Block move and cycle extras ---------------------------------------------------------------------

namespace move_yields {
static uint32_t body_00_F300_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F300
  BLOCK(0xF300, 13);
  MVN(0xF300, 0x7E, 0x7E);
  RTS(0x00F303);
}
RECOMP_ENTRY(bank_00_F300_M0X0, 0xF300, body_00_F300_M0X0)
}  // namespace move_yields
namespace move_runs_through {
using RecompPolicy = RecompPolicyOf<0>;
static uint32_t body_00_F300_M0X0(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F300
  BLOCK(0xF300, 13);
  MVN(0xF300, 0x7E, 0x7E);
  RTS(0x00F303);
}
RECOMP_ENTRY(bank_00_F300_M0X0, 0xF300, body_00_F300_M0X0)
static uint32_t body_00_F310_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F310
  BLOCK(0xF310, 13);
  MVP(0xF310, 0x7F, 0x7E);
  RTS(0x00F313);
}
RECOMP_ENTRY(bank_00_F310_M1X1, 0xF310, body_00_F310_M1X1)
}  // namespace move_runs_through

// LDA $10 ; LDA $891D,X ; BEQ +0 ; RTS  (3 + 4 + 2 + 6 cycles before the extras)
namespace page_cross_counted {
static uint32_t body_00_F400_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F400
  BLOCK(0xF400, 9);
  LDA8(DP, 0x10);
  LDA8(ABSX, 0x891D);
  BEQ(L_F407);
L_F407:  // 00:F407
  BLOCK(0xF407, 6);
  RTS(0x00F407);
}
RECOMP_ENTRY(bank_00_F400_M1X1, 0xF400, body_00_F400_M1X1)
}  // namespace page_cross_counted
namespace page_cross_free {
using RecompPolicy = RecompPolicyOf<0>;
static uint32_t body_00_F400_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F400
  BLOCK(0xF400, 9);
  LDA8(DP, 0x10);
  LDA8(ABSX, 0x891D);
  BEQ(L_F407);
L_F407:  // 00:F407
  BLOCK(0xF407, 6);
  RTS(0x00F407);
}
RECOMP_ENTRY(bank_00_F400_M1X1, 0xF400, body_00_F400_M1X1)
}  // namespace page_cross_free

// ---- A long-call stub and its callee in bank $01 -------------------------------------------

uint32_t bank_01_8000_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine018000 = {0x018000, {nullptr, nullptr, nullptr, bank_01_8000_M1X1}};

static uint32_t body_00_F803_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:F803
  BLOCK(0xF803, 8);
  JSL(0x00F803, 0x018000, kRoutine018000);
  // 00:F807
  BLOCK(0xF807, 6);
  RTS(0x00F807);
}
// Stores its program bank at $0330 and returns long.
static uint32_t body_01_8000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 01:8000
  BLOCK(0x8000, 17);
  PHK();
  PLA8();
  STA8(ABS, 0x0330);
  RTL(0x018005);
}
RECOMP_ENTRY(bank_00_F803_M1X1, 0xF803, body_00_F803_M1X1)
RECOMP_ENTRY(bank_01_8000_M1X1, 0x8000, body_01_8000_M1X1)

// ---- The dispatch table of these routines --------------------------------------------------------------

// Native code that runs A through its alias.
static uint32_t calls_alias_of_8ffe(CpuState *cpu) { return bank_00_8FFE(cpu); }

static const DispatchEntry kTable[] = {
    {0x008F00, {nullptr, nullptr, nullptr, calls_alias_of_8ffe}, 0},
    {0x008FFE, {nullptr, nullptr, nullptr, bank_00_8FFE_M1X1}, 0},
    {0x00A000, {nullptr, nullptr, nullptr, bank_00_A000_M1X1}, 0},
    {0x00B000, {nullptr, nullptr, nullptr, bank_00_B000_M1X1}, 0},
    {0x00B200, {nullptr, nullptr, nullptr, bank_00_B200_M1X1}, 0},
    {0x00D000, {nullptr, nullptr, nullptr, bank_00_D000_M1X1}, 0},
    {0x00E000, {nullptr, nullptr, nullptr, bank_00_E000_M1X1}, 0},
    {0x00E400, {nullptr, nullptr, nullptr, bank_00_E400_M1X1}, 0},
    {0x00E600, {nullptr, nullptr, nullptr, nullptr}, 0},
    {0x00F300, {move_yields::bank_00_F300_M0X0, nullptr, nullptr, nullptr}, 0},
};

class FrameTest : public ::testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000);

  void SetUp() override {
    std::fill(wram.begin(), wram.end(), 0);
    cpu_state_init(&g_cpu, wram.data());
    g_cpu.e = 0;
    g_memsel = 0;
    snes_frame_counter = 0;
    WatchdogFrameStart();
    snes_refresh_state_set(0, 0);
    interp_bridge_set_master_deadline(0);
    cpu_select_program(kTable, sizeof kTable / sizeof kTable[0], nullptr, 0);
    s_probe_top = s_probe_tail = -1;
    g_rom = s_rts_everywhere;
  }
  void TearDown() override {
    interp_bridge_set_master_deadline(0);
    cpu_select_program(nullptr, 0, nullptr, 0);
    g_rom = nullptr;
  }
  // Without a console every ROM address reads the image's first byte: RTS here, so guest
  // code that the interpreter is asked to run returns at once.
  static inline uint8_t s_rts_everywhere[1] = {0x60};

  // Calls target24 the way the frame scheduler reaches translated code: a JSR (opcode
  // $20) or JSL ($22) at $00:0800, in the work-RAM mirror, runs in a scheduler slice and
  // bounces into the native routine; a branch to itself follows the call. The slice's
  // deadline falls `after` master clocks past the call instruction (JSR 46, JSL 62).
  int slice_call(uint8_t opcode, uint32_t target24, uint64_t after) {
    int n = 0;
    wram[0x0800 + n++] = opcode;
    wram[0x0800 + n++] = (uint8_t)target24;
    wram[0x0800 + n++] = (uint8_t)(target24 >> 8);
    if (opcode == 0x22) wram[0x0800 + n++] = (uint8_t)(target24 >> 16);
    wram[0x0800 + n++] = 0x80;
    wram[0x0800 + n++] = 0xFE;
    uint64_t call = opcode == 0x22 ? 62 : 46;
    interp_bridge_set_master_deadline(g_cpu.master_cycles + call + after);
    int r = interp_bridge_run_until_quiescent(&g_cpu, 0x000800);
    interp_bridge_set_master_deadline(0);
    return r;
  }
  // Places a return frame as a JSR (2 bytes) or JSL (3 bytes) to a routine would,
  // with S below it and hrv set: `ret` is the last byte of the call instruction.
  void push_return(uint32_t ret, uint8_t kind) {
    if (kind == 3) wram[g_cpu.S--] = (uint8_t)(ret >> 16);
    wram[g_cpu.S--] = (uint8_t)(ret >> 8);
    wram[g_cpu.S--] = (uint8_t)ret;
    g_cpu.hrv = kind;
  }
  void set_widths(uint8_t m, uint8_t x) { cpu_unpack_p(&g_cpu, (uint8_t)((g_cpu.P & ~0x30) | m << 5 | x << 4)); }
};

TEST_F(FrameTest, WorkedCallExampleReturnsToTheCaller) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);  // A entered by a JSR at $00:8000
  ASSERT_EQ(g_cpu.S, 0x01FF);
  EXPECT_EQ(bank_00_8FFE_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x01FF], 0x90);  // A's JSR at $9000 pushed $9002
  EXPECT_EQ(wram[0x01FE], 0x02);
  EXPECT_EQ(wram[0x0300], 0x11);  // A continued after its call
  EXPECT_EQ(g_cpu.S, 0x0201);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.cpu_cycles, 8u + 6u + 10u);
  EXPECT_EQ(g_cpu.master_cycles, 24u * 8u);
}

TEST_F(FrameTest, CalleeReturningThroughItsCallersFrameUnwindsTheCaller) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  EXPECT_EQ(bank_00_9100_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0300], 0x00);  // nothing after A's call ran
  EXPECT_EQ(g_cpu.S, 0x0201);     // A's own return address was taken
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(FrameTest, DeadlineAtTheWrapperRunsNothing) {
  g_cpu.S = 0x01FF;
  g_cpu.master_cycles = 1000;
  EXPECT_EQ(slice_call(0x20, 0x008FFE, 0), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x008FFEu);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.cpu_cycles, 6u);  // the interpreted JSR only
  EXPECT_EQ(g_cpu.master_cycles, 1046u);
  EXPECT_EQ(g_cpu.S, 0x01FD);     // the JSR's return frame stays for the routine
  EXPECT_EQ(wram[0x0300], 0x00);  // nothing of A ran
}

TEST_F(FrameTest, DeadlineInsideALoopYieldsAtTheLoopHeadUncharged) {
  g_cpu.S = 0x01FF;
  // Block $B000 costs 16 clocks, the first pass of the loop 72 + 8 for the taken branch.
  EXPECT_EQ(slice_call(0x20, 0x00B000, 90), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00B002u);
  EXPECT_EQ(wram[0x0010], 1);  // one pass ran
  EXPECT_EQ(g_cpu.X, 2);
  EXPECT_EQ(g_cpu.cpu_cycles, 6u + 2u + 9u + 1u);  // the second pass was not charged
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(FrameTest, DeferredRoutineRunsToItsEndAndTheCallerYieldsAfterIt) {
  g_cpu.S = 0x01FF;
  // The deadline passes in the callee's first loop pass; the callee finishes, and
  // its caller yields at the next block, where the interpreter can resume.
  EXPECT_EQ(slice_call(0x20, 0x00B200, 90), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00B203u);
  EXPECT_EQ(wram[0x0010], 3);  // every pass ran
  EXPECT_EQ(g_cpu.X, 0);
  EXPECT_EQ(g_cpu.S, 0x01FD);  // the callee's return frame is gone, the caller's stays
  EXPECT_EQ(g_recomp_deadline_defer, 0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(FrameTest, YieldInACalleeReachesTheCallerReducedByOne) {
  g_cpu.S = 0x01FF;
  EXPECT_EQ(slice_call(0x20, 0x008FFE, 64), 1);  // block $8FFE (8 cycles) reaches it; B's wrapper yields
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00A000u);
  EXPECT_EQ(wram[0x0300], 0x00);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_cpu.S, 0x01FB);  // A's and B's return frames stay for the interpreter's RTS
}

TEST_F(FrameTest, LongCallStubChargesItsTwoBlocksAndRestoresTheBank) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  EXPECT_EQ(bank_00_F803_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0330], 0x01);  // the callee ran in bank $01
  EXPECT_EQ(wram[0x01FF], 0x00);  // JSL pushed PB, then $F806
  EXPECT_EQ(wram[0x01FE], 0xF8);
  EXPECT_EQ(wram[0x01FD], 0x06);
  EXPECT_EQ(g_cpu.PB, 0x00);
  EXPECT_EQ(g_cpu.S, 0x0201);
  EXPECT_EQ(g_cpu.cpu_cycles, 8u + 6u + 17u);
  EXPECT_EQ(g_cpu.master_cycles, (8u + 6u + 17u) * 8u);
}

TEST_F(FrameTest, SkipCountOfThreeEndsThreeCallers) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  EXPECT_EQ(bank_00_C000_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0301], 0);
  EXPECT_EQ(wram[0x0302], 0);
  EXPECT_EQ(wram[0x0303], 0);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(FrameTest, CallWithoutAVariantForTheWidthsRunsInTheInterpreter) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  set_widths(0, 0);
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(bank_00_D100_M0X0(&g_cpu), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
  EXPECT_EQ(wram[0x0305], 0);  // the M1X1 body did not run
  EXPECT_EQ(wram[0x0306], 0);  // A was 0; the caller went on after the call
  EXPECT_EQ(g_cpu.S, 0x0201);
  // The table agrees: no native entry for 16-bit widths, so the interpreter keeps the call.
  EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x00D000), 0);
  set_widths(1, 1);
  EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, 0x00D000), 1);
}

TEST_F(FrameTest, AliasRunsTheVariantOrTheInterpreter) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  EXPECT_EQ(bank_00_D000(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0305], 0);  // A is 0; the variant stored it at $0305 (it was 0 already)
  EXPECT_EQ(g_cpu.S, 0x0201);
  set_widths(1, 0);
  uint32_t hits = interp_tier_hit_count();
  EXPECT_EQ(bank_00_D000(&g_cpu), 0u);
  EXPECT_EQ(interp_tier_hit_count(), hits + 1);
}

TEST_F(FrameTest, AliasAbortsOnALeakedSkipCount) {
  g_cpu.S = 0x01FF;
  EXPECT_DEATH(slice_call(0x20, 0x008F00, 0),
               "\\[recomp\\] non-local-return SKIP_1073741824 leaked past void alias bank_00_8FFE");
}

TEST_F(FrameTest, MirrorBankEntryKeepsBank80AndChargesFastRom) {
  struct Case {
    const char *name;
    uint32_t pc24;
    uint8_t memsel;
    uint64_t master;
  } cases[] = {
      {"bank $00, FastROM on", 0x00E000, 1, 6 * 8},
      {"bank $80, FastROM off", 0x80E000, 0, 6 * 8},
      {"bank $80, FastROM on", 0x80E000, 1, 6 * 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_memsel = c.memsel;
    g_cpu.S = 0x01FD;  // entered from a return: the stacked address leads nowhere known
    EXPECT_EQ(cpu_dispatch_has_entry(&g_cpu, c.pc24), 1);
    EXPECT_EQ(cpu_dispatch_pc_from(&g_cpu, c.pc24, 0x01FF, 0x00FFFF), 0u);
    EXPECT_EQ(g_cpu.master_cycles, c.master);
  }
  // A yield in the mirror bank records bank $80.
  SetUp();
  g_cpu.S = 0x01FF;
  EXPECT_EQ(slice_call(0x22, 0x80E000, 0), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x80E000u);
}

TEST_F(FrameTest, ReturnLadder) {
  // The stack holds, from $01FF down, two further bytes ("above") and the routine's
  // return frame; the entry S is $01FB ($01FA under a JSL frame). $00:E400 is native
  // and marks $0310; $00:E600 has a row without entries; $00:F000/$00:F100 have none.
  // Interpreted ROM code is a lone RTS (the fixture's ROM).
  struct Case {
    const char *name;
    RecompEntryFn routine;
    uint8_t kind;      // call kind at entry (0: entered from the dispatcher)
    uint16_t stacked;  // the return frame's address bytes (a JSL frame adds bank 0)
    uint16_t above;
    uint16_t a, x, y;  // E300 pushes A then X; E500 rewrites its return to Y:X
    uint16_t s_after;
    uint8_t e400_runs;
    uint32_t interp;  // tier entries used
    uint32_t result;  // 1: interpreted code returned through the frame above the routine's
  } cases[] = {
      {"ordinary return", bank_00_E000_M1X1, 2, 0x8002, 0, 0, 0, 0, 0x01FD, 0, 0, 0},
      {"rewritten to a native routine", bank_00_E500_M1X1, 2, 0x8002, 0xFFFE, 0, 0xFF, 0xE3, 0x01FF, 1, 0, 0},
      {"rewritten to code without an entry", bank_00_E500_M1X1, 2, 0x8002, 0, 0, 0xFF, 0xF0, 0x01FF, 0, 1, 1},
      {"entered by JSL, returns by RTS", bank_00_E000_M1X1, 3, 0xE3FF, 0xFFFE, 0, 0, 0, 0x01FE, 1, 0, 0},
      {"entered by the dispatcher", bank_00_E000_M1X1, 0, 0xE3FF, 0xFFFE, 0, 0, 0, 0x01FF, 1, 0, 0},
      {"nothing known at the target", bank_00_E000_M1X1, 0, 0xEFFF, 0, 0, 0, 0, 0x01FD, 0, 0, 0},
      {"target row without entries", bank_00_E000_M1X1, 0, 0xE5FF, 0, 0, 0, 0, 0x01FF, 0, 1, 0},
      {"above the entry, expected address", bank_00_E100_M1X1, 2, 0x8002, 0x8002, 0, 0, 0, 0x01FF, 0, 0, 0},
      {"above the entry, other address", bank_00_E100_M1X1, 2, 0x8002, 0xE3FF, 0, 0, 0, 0x0201, 1, 0, 0},
      {"below the entry, S ends above it", bank_00_E200_M1X1, 2, 0x80FE, 0, 0, 0, 0, 0x01FE, 0, 1, 1},
      {"below the entry, balanced, native target", bank_00_E300_M1X1, 2, 0x8002, 0, 0xE3, 0xFF, 0, 0x01FD, 1, 0, 0},
      {"below the entry, balanced, no entry", bank_00_E300_M1X1, 2, 0x8002, 0, 0xF0, 0xFF, 0, 0x01FD, 0, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    wram[0x01FF] = (uint8_t)(c.above >> 8);
    wram[0x01FE] = (uint8_t)c.above;
    g_cpu.S = 0x01FD;
    if (c.kind == 3)
      push_return(c.stacked, 3);
    else
      push_return(c.stacked, 2);
    g_cpu.hrv = c.kind;
    g_cpu.A = c.a;
    g_cpu.X = c.x;
    g_cpu.Y = c.y;
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(c.routine(&g_cpu), c.result);
    EXPECT_EQ(g_cpu.S, c.s_after);
    EXPECT_EQ(wram[0x0310], c.e400_runs);
    EXPECT_EQ(interp_tier_hit_count() - hits, c.interp);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(FrameTest, TailJumpedRoutineReturnsForTheJumper) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  EXPECT_EQ(bank_00_F000_M1X1(&g_cpu), 0u);
  EXPECT_EQ(s_probe_top, 2);
  EXPECT_EQ(s_probe_tail, 1);
  EXPECT_EQ(s_probe_entry_s, 0x01FF);  // the jumper's entry S
  EXPECT_EQ(g_cpu.S, 0x0201);
  EXPECT_EQ(g_recomp_stack_top, 0);
  EXPECT_EQ(g_tailcall_context_valid, 0);
}

TEST_F(FrameTest, JumpTablesSelectEntriesByPolicy) {
  struct Case {
    const char *name;
    RecompEntryFn routine;
    uint16_t x;
    uint8_t f500, f600;
    uint32_t interp;
  } cases[] = {
      {"X = 0", odd_interprets::bank_00_F200_M1X1, 0, 1, 0, 0},
      {"X = 2", odd_interprets::bank_00_F200_M1X1, 2, 0, 1, 0},
      {"odd X, interpreted", odd_interprets::bank_00_F200_M1X1, 1, 0, 0, 1},
      {"odd X, entry of X - 1", odd_takes_even::bank_00_F200_M1X1, 3, 0, 1, 0},
      {"X past the table", odd_takes_even::bank_00_F200_M1X1, 4, 0, 0, 1},
      {"JSR, X = 2", odd_takes_even::bank_00_F280_M1X1, 2, 0, 1, 0},
      {"JSR, X past the table", odd_takes_even::bank_00_F280_M1X1, 6, 0, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    wram[0x0000] = 0x60;  // the table words are 0: interpreted targets return at once
    g_cpu.S = 0x0201;
    push_return(0x008002, 2);
    g_cpu.X = c.x;
    uint32_t hits = interp_tier_hit_count();
    EXPECT_EQ(c.routine(&g_cpu), 0u);
    EXPECT_EQ(wram[0x0320], c.f500);
    EXPECT_EQ(wram[0x0321], c.f600);
    EXPECT_EQ(interp_tier_hit_count() - hits, c.interp);
    EXPECT_EQ(g_cpu.S, 0x0201);
    EXPECT_EQ(g_recomp_stack_top, 0);
  }
}

TEST_F(FrameTest, JsrThroughATableContinuesAfterTheCall) {
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  g_cpu.X = 0;
  EXPECT_EQ(odd_takes_even::bank_00_F280_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0320], 1);
  EXPECT_EQ(wram[0x0322], 1);
}

TEST_F(FrameTest, BlockMoveYieldsWithTheBytesMovedSoFar) {
  for (int i = 0; i < 10; i++) wram[0x0400 + i] = (uint8_t)(0xA0 + i);
  g_cpu.S = 0x01FF;
  set_widths(0, 0);
  g_cpu.A = 9;  // ten bytes
  g_cpu.X = 0x0400;
  g_cpu.Y = 0x0500;
  // The block charges 104 clocks and each further byte 56: a deadline 200 clocks after
  // the call lets three bytes through and stops before the fourth.
  EXPECT_EQ(slice_call(0x20, 0x00F300, 200), 1);
  EXPECT_EQ(interp_bridge_lle_resume_pc(), 0x00F300u);
  EXPECT_EQ(g_cpu.A, 6);
  EXPECT_EQ(g_cpu.X, 0x0403);
  EXPECT_EQ(g_cpu.Y, 0x0503);
  EXPECT_EQ(g_cpu.DB, 0x7E);
  EXPECT_EQ(wram[0x0502], 0xA2);
  EXPECT_EQ(wram[0x0503], 0x00);
  EXPECT_EQ(g_cpu.cpu_cycles, 6u + 13u + 2 * 7u);
  EXPECT_EQ(g_recomp_stack_top, 0);
}

TEST_F(FrameTest, BlockMoveWithoutYieldsRunsToTheEnd) {
  for (int i = 0; i < 10; i++) wram[0x0400 + i] = (uint8_t)(0xA0 + i);
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  set_widths(0, 0);
  g_cpu.A = 9;
  g_cpu.X = 0x0400;
  g_cpu.Y = 0x0500;
  interp_bridge_set_master_deadline(200);
  EXPECT_EQ(move_runs_through::bank_00_F300_M0X0(&g_cpu), 0u);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.X, 0x040A);
  EXPECT_EQ(g_cpu.Y, 0x050A);
  EXPECT_EQ(wram[0x0509], 0xA9);
  EXPECT_EQ(g_cpu.cpu_cycles, 13u + 9 * 7u);
}

TEST_F(FrameTest, BlockMoveDownwardWithByteIndexRegisters) {
  wram[0x10010] = 0x11;
  wram[0x10011] = 0x22;
  g_cpu.S = 0x0201;
  push_return(0x008002, 2);
  g_cpu.A = 1;  // two bytes, the count is 16 bits even with an 8-bit accumulator
  g_cpu.X = 0x11;
  g_cpu.Y = 0x21;
  EXPECT_EQ(move_runs_through::bank_00_F310_M1X1(&g_cpu), 0u);
  EXPECT_EQ(wram[0x0020], 0x11);
  EXPECT_EQ(wram[0x0021], 0x22);
  EXPECT_EQ(g_cpu.X, 0x0F);
  EXPECT_EQ(g_cpu.Y, 0x1F);
  EXPECT_EQ(g_cpu.A, 0xFFFF);
  EXPECT_EQ(g_cpu.DB, 0x7E);
}

TEST_F(FrameTest, RunTimeCycleExtras) {
  struct Case {
    const char *name;
    RecompEntryFn routine;
    uint16_t d, x;
    uint8_t value;  // the byte LDA $891D,X loads (0 takes the branch)
    uint64_t cycles;
  } cases[] = {
      {"no extras", page_cross_counted::bank_00_F400_M1X1, 0x0000, 0xE2, 1, 15},
      {"direct page off a page boundary", page_cross_counted::bank_00_F400_M1X1, 0x0101, 0xE2, 1, 16},
      {"indexed read crosses a page", page_cross_counted::bank_00_F400_M1X1, 0x0000, 0xE3, 1, 16},
      {"page crossing not counted by the policy", page_cross_free::bank_00_F400_M1X1, 0x0000, 0xE3, 1, 15},
      {"taken branch", page_cross_counted::bank_00_F400_M1X1, 0x0000, 0xE2, 0, 16},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_cpu.S = 0x0201;
    push_return(0x008002, 2);
    g_cpu.D = c.d;
    g_cpu.X = c.x;
    g_cpu.DB = 0x7E;
    wram[0x891D + c.x] = c.value;
    EXPECT_EQ(c.routine(&g_cpu), 0u);
    EXPECT_EQ(g_cpu.cpu_cycles, c.cycles);
    EXPECT_EQ(g_cpu.master_cycles, c.cycles * 8);
  }
}

// ---- Instruction semantics ----------------------------------------------------------------------------

class InsnTest : public FrameTest {};

TEST_F(InsnTest, EveryInstructionKeepsPInStepWithTheFlagBytes) {
  CpuState *cpu = &g_cpu;
  cpu_unpack_p(cpu, 0x30);
  wram[0x0040] = 0x80;
  wram[0x0041] = 0x7F;
  struct Step {
    const char *name;
    void (*run)(CpuState *cpu);
  } steps[] = {
      {"LDA #$00", [](CpuState *cpu) { LDA8(IMM, 0x00); }},
      {"SEC", [](CpuState *cpu) { SEC(); }},
      {"ADC #$7F", [](CpuState *cpu) { ADC8(IMM, 0x7F); }},
      {"CMP $40", [](CpuState *cpu) { CMP8(DP, 0x40); }},
      {"BIT $40", [](CpuState *cpu) { BIT8(DP, 0x40); }},
      {"BIT #$01", [](CpuState *cpu) { BIT8(IMM, 0x01); }},
      {"ROL $41", [](CpuState *cpu) { ROL8(DP, 0x41); }},
      {"SED", [](CpuState *cpu) { SED(); }},
      {"SBC #$01 (decimal)", [](CpuState *cpu) { SBC8(IMM, 0x01); }},
      {"CLD", [](CpuState *cpu) { CLD(); }},
      {"REP #$30", [](CpuState *cpu) { REP(0x30); }},
      {"LDX #$1234", [](CpuState *cpu) { LDX16(IMM, 0x1234); }},
      {"TSB $40", [](CpuState *cpu) { TSB16(DP, 0x40); }},
      {"DEX", [](CpuState *cpu) { DEX16(); }},
      {"CLV", [](CpuState *cpu) { CLV(); }},
      {"PHP", [](CpuState *cpu) { PHP(); }},
      {"SEP #$30", [](CpuState *cpu) { SEP(0x30); }},
      {"PLP", [](CpuState *cpu) { PLP(); }},
      {"XBA", [](CpuState *cpu) { XBA(); }},
      {"TAY", [](CpuState *cpu) { TAY16(); }},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.name);
    s.run(cpu);
    EXPECT_EQ(cpu->P, cpu_pack_p(cpu));
  }
}

TEST_F(InsnTest, WidthsAndRegisterBytes) {
  CpuState *cpu = &g_cpu;
  cpu_unpack_p(cpu, 0x00);  // 16-bit accumulator and index
  cpu->A = 0x1234;
  cpu->X = 0xABCD;
  SEP(0x30);
  EXPECT_EQ(cpu->X, 0x00CD);  // 8-bit index registers lose their high bytes
  LDA8(IMM, 0x56);
  EXPECT_EQ(cpu->A, 0x1256);  // the hidden B stays
  REP(0x10);
  TAX16();
  EXPECT_EQ(cpu->X, 0x1256);  // a 16-bit index takes all of A whatever m says
  TXA8();
  EXPECT_EQ(cpu->A, 0x1256);
  XBA();
  EXPECT_EQ(cpu->A, 0x5612);
  EXPECT_EQ(cpu->n, 0);
  PHA8();
  PLB();
  EXPECT_EQ(cpu->DB, 0x12);
  EXPECT_EQ(cpu->S, 0x01FF);
  LDA8(IMM, 0x80);
  SEC();
  ADC8(IMM, 0x80);  // $80 + $80 + 1 overflows
  EXPECT_EQ(cpu->A & 0xFF, 0x01);
  EXPECT_EQ(cpu->c, 1);
  EXPECT_EQ(cpu->v, 1);
  wram[0x0020] = 0x34;
  wram[0x0021] = 0x12;
  PEI(0x20);
  PLX16();
  EXPECT_EQ(cpu->X, 0x1234);
}

TEST_F(InsnTest, AddressingModesFormTheProcessorsAddresses) {
  CpuState *cpu = &g_cpu;
  cpu_unpack_p(cpu, 0x30);
  cpu->D = 0x0100;
  // [$05],Y through the long pointer $7E:FFF8 with Y = $10 reaches $7F:0008.
  wram[0x0105] = 0xF8;
  wram[0x0106] = 0xFF;
  wram[0x0107] = 0x7E;
  wram[0x10008] = 0x22;
  cpu->Y = 0x10;
  LDA8(DPINDLY, 0x05);
  EXPECT_EQ(cpu->A & 0xFF, 0x22);
  // ($05),Y with DB = $7E carries into bank $7F the same way.
  cpu->DB = 0x7E;
  LDA8(IMM, 0);
  LDA8(DPINDY, 0x05);
  EXPECT_EQ(cpu->A & 0xFF, 0x22);
  // $7E:FFF8,X too.
  cpu->X = 0x10;
  LDA8(IMM, 0);
  LDA8(LONGX, 0x7EFFF8);
  EXPECT_EQ(cpu->A & 0xFF, 0x22);
  // Direct page indexed wraps within bank 0.
  cpu->D = 0xFFF0;
  cpu->X = 0x20;
  wram[0x0015] = 0x77;
  LDA8(DPX, 0x05);
  EXPECT_EQ(cpu->A & 0xFF, 0x77);
  // Stack relative.
  cpu->S = 0x01F0;
  wram[0x01F3] = 0x66;
  LDA8(SR, 3);
  EXPECT_EQ(cpu->A & 0xFF, 0x66);
}

TEST_F(InsnTest, SixteenBitAccessAtTheEndOfABankGoesOnInTheNextBank) {
  CpuState *cpu = &g_cpu;
  cpu_unpack_p(cpu, 0x10);  // 16-bit A
  cpu->DB = 0x7E;
  wram[0x0FFFF] = 0x34;  // $7E:FFFF
  wram[0x10000] = 0x12;  // $7F:0000
  wram[0x00000] = 0xEE;  // $7E:0000, which a wrap inside the bank would read
  cpu->D = 0;
  wram[0x0010] = 0xFF, wram[0x0011] = 0xFF;  // pointer $FFFF at direct page $10
  LDA16(DPIND, 0x10);
  EXPECT_EQ(cpu->A, 0x1234);
  LDA16(ABS, 0xFFFF);
  EXPECT_EQ(cpu->A, 0x1234);
  LDA16(LONG, 0x7EFFFF);
  EXPECT_EQ(cpu->A, 0x1234);
  LDA16(IMM, 0xBEEF);
  STA16(ABS, 0xFFFF);
  EXPECT_EQ(wram[0x0FFFF], 0xEF);
  EXPECT_EQ(wram[0x10000], 0xBE);
  EXPECT_EQ(wram[0x00000], 0xEE);
  INC16(ABS, 0xFFFF);  // read-modify-write crosses the same way
  EXPECT_EQ(wram[0x0FFFF], 0xF0);
  EXPECT_EQ(wram[0x10000], 0xBE);
  // Direct page at $FFFF wraps to $0000 of bank $00 (the next bank mirrors it).
  cpu->D = 0xFF00;
  wram[0x0000] = 0x56;
  wram[0xFFFF] = 0x78;  // bank $00 $FFFF is not work RAM: the word is read from ROM
  cpu->DB = 0x00;
  LDA16(DP, 0xFF);
  EXPECT_EQ(cpu->A >> 8, 0x56);
}

}  // namespace frame_test
