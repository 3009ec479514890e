// Fixture of the tests of the translated routines of $03:8000-$03:97FF: bank 01's
// console and calls over a synthetic Cx4 LoROM image, with every routine of another unit
// that these windows call replaced by a recording stand-in whose effect a test may set.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03LowTest : public Bank01Test {
 public:
  // Long calls (return by RTL) and the bank-03 routines of other windows (return by RTS).
  static constexpr uint32_t kFar[] = {0x01802B, 0x04B967, 0x04B94A, 0x02D636, 0x02D78E, 0x00868D, 0x00E97B,
                                      0x02D928, 0x04C0F7, 0x02D611, 0x01804A, 0x04BCA2, 0x04CC5C, 0x02D7F3};
  static constexpr uint32_t kNear[] = {0x03A5EC, 0x03A678, 0x03A272, 0x03A3B2, 0x03A419, 0x03A74D, 0x03A7BF, 0x03A7D9,
                                       0x03A554, 0x03A39E, 0x03A4A3, 0x03A4B7, 0x03A4D0, 0x03A7B2, 0x03A149, 0x03A267,
                                       0x03A25C, 0x03A389, 0x03A2F7, 0x03A338, 0x03A5D4, 0x03A144, 0x03A301};

  std::map<uint32_t, std::function<void(CpuState *)>> effects;
  // The values the random generator $04:BE35 hands out in turn (then 0).
  std::deque<uint8_t> randoms;

  Bank03LowTest() {
    bank = 0x03;
    rom = cx4_rom(0x80000);
    put_program();
  }
  void SetUp() override { fresh(); }

  // A fresh console with the stand-ins; 8-bit registers, D = 0, DB = $03 (low work RAM
  // and the Cx4 RAM through it; its ROM tables in bank 03).
  void fresh() {
    boot();
    for (uint32_t pc : kFar) put_stub(pc, 3);
    for (uint32_t pc : kNear) put_stub(pc, 2);
    stub(0x04BE35, 3, [this](CpuState *cpu) {
      uint8_t v = 0;
      if (!randoms.empty()) {
        v = randoms.front();
        randoms.pop_front();
      }
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    });
    stub(0x02D859, 3, [](CpuState *cpu) {
      free_slot_finder(0x1818, 40, 0x20, true)(cpu);
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (cpu->z ? 0 : 1));
    });
    g_cpu.DB = 0x03;
  }
  void put_stub(uint32_t pc, int size) {
    stub(pc, size, [this, pc](CpuState *cpu) {
      auto it = effects.find(pc);
      if (it != effects.end()) it->second(cpu);
    });
  }

  // Enters fn with D = d and the widths given, as a JSR from $03:9000 (size 2) or a JSL
  // from $00:F000 (size 3) does.
  uint32_t enter(RecompEntryFn fn, uint16_t d, int size, int m = 1, int x = 1) {
    g_cpu.D = d;
    widths(m, x);
    return size == 2 ? jsr(fn) : jsl(fn);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  // The low bytes of A of the calls that reached pc, in order.
  std::vector<uint8_t> args(uint32_t pc) const {
    std::vector<uint8_t> out;
    for (const StubCall &c : calls_to(pc)) out.push_back((uint8_t)c.a);
    return out;
  }
  uint8_t cx4(uint16_t addr) { return cpu_read8(&g_cpu, 0x00, addr); }
  void set_cx4(uint16_t addr, uint8_t v) { cpu_write8(&g_cpu, 0x00, addr, v); }
  static void set_a8(CpuState *cpu, uint8_t v) {
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    cpu->z = v == 0;
    cpu->n = v >> 7;
  }
};

}  // namespace krvtest
