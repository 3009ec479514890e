// Benchmark of the translated-routine frame: a routine written the way the game's
// translated units are, with a counted loop whose body calls a small routine by JSR,
// so that every block start, cycle charge, call, prologue and return ladder runs.
// Prints million translated blocks per second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "console/snes.h"
#include "runtime/recomp_frame.h"
#include "runtime/runtime_hooks.h"

using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

uint32_t bank_00_9100_M1X1(CpuState *cpu);
constexpr RecompRoutine kRoutine009100 = {0x009100, {nullptr, nullptr, nullptr, bank_00_9100_M1X1}};

// Adds the table byte at X to $10.
static uint32_t body_00_9100_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9100
  BLOCK(0x9100, 15);
  LDA8(ABSX, 0x0400);
  CLC();
  ADC8(DP, 0x10);
  STA8(DP, 0x10);
  RTS(0x009107);
}

// Runs the loop 256 times (X counts down from $FF) and returns.
static uint32_t body_00_9000_M1X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 00:9000
  BLOCK(0x9000, 2);
  LDX8(IMM, 0xFF);
L_9002:  // 00:9002
  BLOCK(0x9002, 6);
  JSR(0x009002, 0x9100, kRoutine009100);
  // 00:9005
  BLOCK(0x9005, 9);
  INC8(ABSX, 0x0500);
  DEX8();
  BNE(L_9002);
  // 00:900B
  BLOCK(0x900B, 6);
  RTS(0x00900B);
}

RECOMP_ENTRY(bank_00_9000_M1X1, 0x9000, body_00_9000_M1X1)
RECOMP_ENTRY(bank_00_9100_M1X1, 0x9100, body_00_9100_M1X1)

int main() {
  std::vector<uint8_t> wram(0x20000);
  rtl_install_console_hooks();  // the runtime's sound-port glue, as SnesInit installs it
  Snes *snes = snes_init(wram.data());
  g_snes = snes;
  cpu_state_init(&g_cpu, wram.data());
  g_cpu.e = 0;
  const int kCalls = 40000;
  const double kBlocksPerCall = 2 + 255.0 * 3 + 1;  // entry and exit blocks, three per pass
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; i++) {
    g_cpu.S = 0x01FD;
    wram[0x01FE] = 0x02;
    wram[0x01FF] = 0x80;
    g_cpu.hrv = 2;
    bank_00_9000_M1X1(&g_cpu);
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  printf("recomp frame: %.1f million translated blocks per second (%.1f M calls/s)\n",
         kCalls * kBlocksPerCall / s / 1e6, kCalls * 255.0 / s / 1e6);
  g_snes = nullptr;
  snes_free(snes);
  return 0;
}
