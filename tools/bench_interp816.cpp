// Benchmark of the 65816 interpreter's step: runs a fixed native-mode program (a loop
// of indexed loads, 16-bit arithmetic, stores, a subroutine call, 8-bit increments and
// branches) over a flat memory bus and prints interpreted instructions per second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "runtime/interp816.h"

namespace {

std::vector<uint8_t> s_mem(1 << 24);

uint8_t bus_read(void *, uint32_t a) { return s_mem[a]; }
void bus_write(void *, uint32_t a, uint8_t v) { s_mem[a] = v; }

const uint8_t kProgram[] = {
    0x18,              // 8000 CLC
    0xFB,              // 8001 XCE
    0xC2, 0x30,        // 8002 REP #$30
    0xA9, 0x00, 0x00,  // 8004 LDA #$0000
    0x5B,              // 8007 TCD
    0xA2, 0xFF, 0x1F,  // 8008 LDX #$1FFF
    0x9A,              // 800B TXS
    0xA0, 0x20, 0x00,  // 800C LDY #$0020
    0xB9, 0x00, 0x90,  // 800F LDA $9000,Y
    0x18,              // 8012 CLC
    0x65, 0x10,        // 8013 ADC $10
    0x85, 0x10,        // 8015 STA $10
    0x20, 0x40, 0x80,  // 8017 JSR $8040
    0x88,              // 801A DEY
    0x88,              // 801B DEY
    0x10, 0xF1,        // 801C BPL $800F
    0xE2, 0x20,        // 801E SEP #$20
    0xE6, 0x12,        // 8020 INC $12
    0xC2, 0x20,        // 8022 REP #$20
    0x80, 0xE6,        // 8024 BRA $800C
};
const uint8_t kSubroutine[] = {
    0xA5, 0x14,        // 8040 LDA $14
    0x49, 0x55, 0xAA,  // 8042 EOR #$AA55
    0x0A,              // 8045 ASL A
    0x85, 0x14,        // 8046 STA $14
    0x60,              // 8048 RTS
};

}  // namespace

int main() {
  for (size_t i = 0; i < sizeof kProgram; i++) s_mem[0x8000 + i] = kProgram[i];
  for (size_t i = 0; i < sizeof kSubroutine; i++) s_mem[0x8040 + i] = kSubroutine[i];
  for (int i = 0; i < 0x40; i++) s_mem[0x9000 + i] = (uint8_t)(i * 13);
  s_mem[0xFFFC] = 0x00;
  s_mem[0xFFFD] = 0x80;

  Interp816 *cpu = interp816_init(nullptr, bus_read, bus_write);
  if (!cpu) return 1;
  interp816_reset(cpu);
  const uint64_t kSteps = 100000000;
  uint64_t cycles = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (uint64_t i = 0; i < kSteps; i++) cycles += (uint64_t)interp816_runOpcode(cpu);
  auto t1 = std::chrono::steady_clock::now();
  double secs = std::chrono::duration<double>(t1 - t0).count();
  if (cycles == 0 || secs <= 0) return 1;
  std::printf("%.0f interpreted instructions/s\n", (double)kSteps / secs);
  interp816_free(cpu);
  return 0;
}
