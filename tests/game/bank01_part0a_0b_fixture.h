// Fixture of the tests of the translated routines of $01:D000-$01:DFFF: the console of
// the bank-00 fixture with every routine of another unit that these windows call
// replaced by a recording stand-in, an object record at $1838 and calls that enter a
// routine as the handler stubs (JSL) or the roots (JSR) do.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "tests/game/bank00_part05_09_fixture.h"

namespace krvtest {

// The routines of other units that the window calls, each replaced by a recording
// stand-in whose effect a test may set.
constexpr uint32_t kBank01HighCallees[] = {
    0x00856D, 0x00BB6C, 0x01802B, 0x02D58A, 0x02D636, 0x02D6F8, 0x02D78E, 0x02D859, 0x02D917, 0x02D928,
    0x02D9C0, 0x04B94A, 0x04B967, 0x04BE35, 0x04C0F7, 0x04CC5C, 0x04D0E8, 0x04D130, 0x04D1CA, 0x04D1EF,
    0x04D323, 0x04D6E0, 0x02D812, 0x04B6D0, 0x04BEC0, 0x04D394, 0x04D487, 0x04D4A3, 0x04D4C9};

class Bank01HighTest : public krvtest::Bank00HighTest {
 public:
  static constexpr uint16_t kRec = 0x1838;
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  void SetUp() override { fresh(); }

  // A fresh console with every callee stubbed; D = the record, 8-bit registers.
  void fresh() {
    boot();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    for (uint32_t pc : kBank01HighCallees)
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
  }

  uint8_t &rec(uint8_t off) { return ram(kRec + off); }
  uint16_t rec_word(uint8_t off) { return ram_word(kRec + off); }
  void set_rec_word(uint8_t off, uint16_t v) { set_ram_word(kRec + off, v); }
  uint8_t &far(uint32_t addr) { return ram(addr - 0x7E0000); }
  uint16_t far_word(uint32_t addr) { return ram_word(addr - 0x7E0000); }

  // Enters fn from bank 01 code with D = the record and 8-bit registers, as the
  // handler's long-call stub (size 3) or the root's JSR (size 2) does.
  uint32_t enter(RecompEntryFn fn, int size = 3) {
    g_cpu.D = kRec;
    widths(1, 1);
    g_cpu.S -= (uint16_t)size;
    ram(g_cpu.S + 1) = 0x02;
    ram(g_cpu.S + 2) = 0xF6;
    if (size == 3) ram(g_cpu.S + 3) = 0x00;
    g_cpu.hrv = (uint8_t)size;
    g_cpu.PB = 0x01;
    return fn(&g_cpu);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
};

}  // namespace krvtest
