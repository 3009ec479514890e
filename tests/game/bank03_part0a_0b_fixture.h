// Fixture of the tests of the translated routines of $03:D000-$03:DFFF: bank 01's fixture
// with the routines' bank set to $03, cleared work RAM, and recording stand-ins at every
// bank-04 routine that the handler trees call (their effects set per test).
#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03D000Test : public Bank01Test {
 public:
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  Bank03D000Test() { bank = 0x03; }

  void SetUp() override {
    Bank01Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    for (uint32_t pc :
         {0x04D8CFu, 0x04D1CAu, 0x04B94Au, 0x04BCA2u, 0x04B967u, 0x04C0F7u, 0x04D1EFu, 0x04D8D5u, 0x04CB74u,
          0x04CB31u, 0x04D0C0u, 0x04CC5Cu, 0x04D034u, 0x04CD6Au, 0x04BE35u, 0x04D8E1u, 0x04BFAEu, 0x04CA30u,
          0x04BF72u, 0x04D24Bu, 0x04D4C9u, 0x048E81u, 0x04B6D0u, 0x048C7Fu, 0x048CD4u, 0x04D169u})
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    // The visible path of the on-screen tests, which the interpreter runs (it is entered
    // with a 16-bit accumulator): +$0E = $81, then back with 8-bit registers.
    set_rom(0x02D65B, {0xE2, 0x20, 0xA9, 0x81, 0x85, 0x0E, 0xE2, 0x30, 0x18, 0x6B});
    widths(1, 1);
    g_cpu.S = 0x01F0;
  }

  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  // The animation numbers started through $04:B967, in order.
  std::vector<uint8_t> animations() const {
    std::vector<uint8_t> out;
    for (const StubCall &c : calls_to(0x04B967)) out.push_back((uint8_t)c.a);
    return out;
  }
  uint8_t &rec(uint16_t d, int off) { return ram((uint16_t)(d + off)); }
  uint16_t rec_word(uint16_t d, int off) { return ram_word((uint16_t)(d + off)); }

  // A routine entered as a handler stub's long call does; the stack must balance.
  uint32_t handler(RecompEntryFn fn) {
    g_cpu.S = 0x01F0;
    widths(1, 1);
    uint32_t r = jsl(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  // A routine entered by a JSR, in the widths given.
  uint32_t near_call(RecompEntryFn fn, int x = 1) {
    g_cpu.S = 0x01F0;
    widths(1, x);
    uint32_t r = jsr(fn);
    EXPECT_EQ(g_cpu.S, 0x01F0);
    return r;
  }
  // A stand-in's result: A and the N and Z flags of an 8-bit load.
  static void result8(CpuState *cpu, uint8_t v) {
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    cpu->n = v >> 7;
    cpu->z = v == 0;
  }
};

}  // namespace krvtest
