// Fixture of the tests of the translated routines of $03:C000-$03:CFFF and
// $03:F000-$03:FFFF: bank 01's console with the routines' bank set to $03, every
// routine of another unit that these windows call replaced by a recording stand-in,
// an object record at $0D18 and calls that enter a routine as the handler stubs (JSL)
// or the roots and step trees (JSR) do.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

// The routines of other units that the windows call, each replaced by a recording
// stand-in whose effect a test may set.
constexpr uint32_t kBank03HighCallees[] = {
    0x0084BC, 0x00850F, 0x00B1DC, 0x00B5A5, 0x018000, 0x01802B, 0x02C400, 0x02D636, 0x02D78E,
    0x02D859, 0x02D8A7, 0x02D8DE, 0x02D917, 0x02D928, 0x02DF8A, 0x02E0BA, 0x02E0E6, 0x02E13F,
    0x02E15C, 0x04B94A, 0x04B967, 0x04BCA2, 0x04C0F7, 0x04CC5C, 0x04D034, 0x04D0C0, 0x04D1CA,
    0x04D1EF, 0x04D24B, 0x04D3B3, 0x04D3E8, 0x04D4C9, 0x04D580, 0x04D8CF, 0x04D8E1, 0x04DC97};

class Bank03HighTest : public Bank01Test {
 public:
  static constexpr uint16_t kRec = 0x0D18;
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  Bank03HighTest() { bank = 0x03; }
  void SetUp() override { fresh(); }

  // A fresh console with every callee stubbed and work RAM cleared.
  void fresh() {
    boot();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    for (uint32_t pc : kBank03HighCallees)
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
  }

  uint8_t &rec(uint8_t off) { return ram(kRec + off); }
  uint16_t rec_word(uint8_t off) { return ram_word(kRec + off); }
  void set_rec_word(uint8_t off, uint16_t v) { set_ram_word(kRec + off, v); }

  // Enters fn with D = the record and the given widths, as a handler's long-call stub
  // (size 3, from $00:F6xx) or a JSR from bank 03 (size 2) does.
  uint32_t enter(RecompEntryFn fn, int size = 3, int m = 1, int x = 1) {
    g_cpu.D = kRec;
    widths(m, x);
    g_cpu.S -= (uint16_t)size;
    ram(g_cpu.S + 1) = 0x02;
    ram(g_cpu.S + 2) = 0xF6;
    if (size == 3) ram(g_cpu.S + 3) = 0x00;
    g_cpu.hrv = (uint8_t)size;
    g_cpu.PB = 0x03;
    return fn(&g_cpu);
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }

  // Stand-in effects used by several tests.
  static void set_y(CpuState *cpu, uint16_t y) { cpu->Y = y; }
  static void found(CpuState *cpu, uint16_t x) {
    cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) & ~0x10));
    cpu->X = x;
    cpu->z = 1;
  }
  static void not_found(CpuState *cpu) { cpu->z = 0; }
};

}  // namespace krvtest
