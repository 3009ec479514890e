// Fixture of the tests of the translated routines of $02:E000-$02:EFFF: bank 02's
// fixture with a recording stand-in at every routine of another unit that they call,
// each running the effect a test gives it, and the free-slot finders of the small object
// list and of the first part of the main object list.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "tests/game/bank02_fixture.h"

namespace krvtest {

class Bank02HighTest : public Bank02Test {
 public:
  static constexpr uint16_t kRecord = 0x1118;
  static constexpr uint32_t kCallees[] = {
      0x04D1CA, 0x02D636, 0x3FE1C9, 0x04D1EF, 0x02D928, 0x04B967, 0x02D58A, 0x02DB3F, 0x02DDF6, 0x04CB74, 0x04B94A,
      0x04CB31, 0x02D7C2, 0x04C0F7, 0x01802B, 0x04BE4F, 0x04D599, 0x04D577, 0x02D96D, 0x04D308, 0x02DA99, 0x02DAB8,
      0x02C411, 0x0084BC, 0x04D24B, 0x04D5A2, 0x04D169, 0x04D323, 0x02D812, 0x02D78E, 0x04BEF3, 0x04BEC0, 0x00BB6C};

  std::map<uint32_t, std::function<void(CpuState *)>> effects;
  // The values the random generator $04:BE35 hands out in turn (then 0).
  std::deque<uint16_t> randoms;

  void SetUp() override {
    Bank02Test::SetUp();
    install();
  }
  // A fresh console with the stand-ins; the effects and random values stay.
  void install() {
    boot();
    for (uint32_t pc : kCallees)
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    stub(0x02F02D, 2);
    stub(0x02D859, 3, finder(0x1818, 40, 0x20));
    stub(0x02D8A7, 3, finder(0x0D18, 15, 0x40));
    stub(0x04BE35, 3, [this](CpuState *cpu) {
      uint16_t v = 0;
      if (!randoms.empty()) {
        v = randoms.front();
        randoms.pop_front();
      }
      cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | (v & 0xFF)) : v;
      cpu->wram[0x09D7] = (uint8_t)v;
    });
    object(kRecord);
    g_cpu.DB = 0x7E;
  }
  // A free-slot finder as the game's: 8-bit A = 0 (Z set) and X = the record, or A = 1 (Z
  // clear); 16-bit index registers either way.
  static std::function<void(CpuState *)> finder(uint16_t base, int count, uint16_t size) {
    auto find = free_slot_finder(base, count, size, true);
    return [find](CpuState *cpu) {
      find(cpu);
      cpu_unpack_p(cpu, (uint8_t)(cpu_pack_p(cpu) | 0x20));
      cpu->A = cpu->z ? 0x0000 : 0x0001;
    };
  }
  static void set_a8(CpuState *cpu, uint8_t v) {
    cpu->A = (uint16_t)((cpu->A & 0xFF00) | v);
    cpu->z = v == 0;
    cpu->n = v >> 7;
  }
  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  // The low bytes of A of the calls that reached pc, in order.
  std::vector<uint8_t> args(uint32_t pc) const {
    std::vector<uint8_t> out;
    for (const StubCall &c : calls_to(pc)) out.push_back((uint8_t)c.a);
    return out;
  }
  uint8_t &rec(int offset) { return field(offset); }
  uint16_t rec_word(int offset) { return field_word(offset); }
  void set_rec_word(int offset, uint16_t v) { set_field_word(offset, v); }
  uint8_t &far(uint32_t addr24) { return ram(addr24 - 0x7E0000); }
  uint16_t far_word(uint32_t addr24) { return ram_word(addr24 - 0x7E0000); }
  void set_far_word(uint32_t addr24, uint16_t v) { set_ram_word(addr24 - 0x7E0000, v); }
  // Runs a routine with 8-bit registers as its caller does: JSL (`far_call`) or JSR.
  uint32_t run(RecompEntryFn fn, bool far_call = true) {
    widths(1, 1);
    return far_call ? jsl(fn) : jsr(fn);
  }
};

}  // namespace krvtest
