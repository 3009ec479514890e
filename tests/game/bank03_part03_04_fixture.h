// Fixture of the tests of the translated routines of $03:9800-$03:A7FF (the type-0 form
// of the fixed object at $0CC8): bank 01's fixture with the routines' bank set to $03, D
// on the record at $0CC8 and DB = $03, a recording stand-in at every routine of another
// unit that they call (each running the effect a test gives it), the free-slot finders
// of the small object list and of the main list's second part, and the random source.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03TypeZeroTest : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x0CC8;
  static constexpr uint32_t kCallees[] = {0x02D6F8, 0x02D719, 0x02D7F3, 0x02D928, 0x02D9C0, 0x02D58A,
                                          0x02DF16, 0x04B967, 0x04B94A, 0x04B6D0, 0x04D5A2, 0x04D6E0,
                                          0x04D6FB, 0x04D23A, 0x01802B, 0x018000, 0x00872F};

  std::map<uint32_t, std::function<void(CpuState *)>> effects;
  // The values the random generator $04:BE35 hands out in turn (then 0).
  std::deque<uint16_t> randoms;

  Bank03TypeZeroTest() { bank = 0x03; }

  void SetUp() override {
    Bank01Test::SetUp();
    for (uint32_t pc : kCallees)
      stub(pc, 3, [this, pc](CpuState *cpu) {
        auto it = effects.find(pc);
        if (it != effects.end()) it->second(cpu);
      });
    stub(0x02D859, 3, finder(0x1818, 40, 0x20));
    stub(0x02D8C4, 3, finder(0x10D8, 9, 0x40));
    stub(0x04BE35, 3, [this](CpuState *cpu) {
      uint16_t v = 0;
      if (!randoms.empty()) {
        v = randoms.front();
        randoms.pop_front();
      }
      cpu->A = cpu->m ? (uint16_t)((cpu->A & 0xFF00) | (v & 0xFF)) : v;
    });
    object(kRecord);
    g_cpu.DB = 0x03;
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
  // Runs a routine with 8-bit registers as the object's per-frame routine does: by JSR.
  uint32_t run(RecompEntryFn fn) {
    widths(1, 1);
    return jsr(fn);
  }
  // The animation stand-ins write the frame byte +$0F a test gives them.
  void frame_byte_after_step(uint8_t v) {
    effects[0x04B94A] = [v](CpuState *cpu) { cpu->wram[kRecord + 0x0F] = v; };
  }
  void frame_byte_after_start(uint8_t v) {
    effects[0x04B967] = [v](CpuState *cpu) { cpu->wram[kRecord + 0x0F] = v; };
  }
};

}  // namespace krvtest
