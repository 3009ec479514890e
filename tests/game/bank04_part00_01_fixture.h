// Fixture of the tests of the player's translated routines of $04:8000-$04:8FFF: bank
// 01's fixture with the routines' bank set to $04, the player record at D = $09D8, and
// recording stand-ins for the player services of the other bank-04 windows, the state
// changes among them doing what their callers rely on.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank04PlayerTest : public Bank01Test {
 public:
  static constexpr uint16_t kPlayer = 0x09D8;
  // Stand-ins' extra effects by address (set by a test before the call).
  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  Bank04PlayerTest() { bank = 0x04; }

  void SetUp() override { fresh(); }

  // A fresh console, cleared work RAM, D = the player, DB = $7E, 8-bit registers, the
  // common services stubbed.
  void fresh() {
    boot();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    effects.clear();
    object(kPlayer);
    g_cpu.DB = 0x7E;
    widths(1, 1);
    stub_near({0xB8F4, 0xB8FB, 0xB900, 0xA6EA, 0xA75B, 0xA6FE, 0xA6F5, 0xA767, 0xA78D, 0xA62A, 0xA63C, 0xAF67,
               0xB905, 0xB645, 0xB862, 0xB86C, 0xB540, 0xA32F, 0xA407, 0xA5D9, 0xB723, 0xAFA6, 0xA30F, 0xAF8E});
    stub_far({0x04C988, 0x04CA52, 0x04D06F});
    effects[0x04B8F4] = [this](CpuState *cpu) { field(0xAD) = (uint8_t)cpu->A; };
    effects[0x04B900] = [this](CpuState *cpu) { set_state((uint8_t)cpu->A); };
    effects[0x04A6EA] = [this](CpuState *) {
      field(0x55) = field(0x2F) = 0;
      set_state(0);
    };
    effects[0x04A75B] = [this](CpuState *) {
      set_state(8);
      field(0x2F) = 8;
    };
    effects[0x04A6FE] = [this](CpuState *) { set_state(6); };
    effects[0x04A6F5] = [this](CpuState *) {
      field(0x55) = 0;
      set_state(4);
    };
    effects[0x04A767] = [this](CpuState *) { set_state(0x0A); };
    effects[0x04A78D] = [this](CpuState *) { set_state(0x12); };
    effects[0x04B905] = [this](CpuState *) { set_field_word(0x5C, 0x0178); };
    // Left sets the facing 0, else Right $40; Z set when neither is held.
    effects[0x04A62A] = [this](CpuState *cpu) {
      uint8_t held = field(0x37) & 3;
      if (held & 2)
        field(0x69) = 0;
      else if (held & 1)
        field(0x69) = 0x40;
      cpu->z = held == 0;
    };
  }

  void set_state(uint8_t s) {
    field(0x02) = s;
    field(0x03) = 0;
  }

  // Recording stand-ins, near (RTS) routines of bank 04 and long (RTL) routines.
  void stub_near(std::initializer_list<uint16_t> list) {
    for (uint16_t a : list) put(0x040000 | a, 2);
  }
  void stub_far(std::initializer_list<uint32_t> list) {
    for (uint32_t a : list) put(a, 3);
  }
  void put(uint32_t pc, int size) {
    stub(pc, size, [this, pc](CpuState *cpu) {
      auto it = effects.find(pc);
      if (it != effects.end()) it->second(cpu);
    });
  }
  // A probe stand-in that answers in the carry (and A).
  void answer_carry(uint32_t pc, bool carry, uint8_t a = 0) {
    effects[pc] = [carry, a](CpuState *cpu) {
      cpu->c = carry;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | a);
    };
  }
  // A probe stand-in that answers in Z (and A).
  void answer_z(uint32_t pc, bool z, uint8_t a = 0) {
    effects[pc] = [z, a](CpuState *cpu) {
      cpu->z = z;
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | a);
    };
  }

  size_t count(uint32_t pc) const { return calls_to(pc).size(); }
  // The order of the calls to the given routines.
  std::vector<uint32_t> order(std::initializer_list<uint32_t> of) const {
    std::vector<uint32_t> out;
    for (const StubCall &c : g_stub_calls)
      for (uint32_t pc : of)
        if (c.pc24 == pc) out.push_back(pc);
    return out;
  }

  // Enters fn with 8-bit registers and D = the player, as the state dispatcher's JSR does.
  uint32_t run(RecompEntryFn fn) {
    object(kPlayer);
    widths(1, 1);
    g_cpu.S = 0x01F0;
    return jsr(fn);
  }
  // Enters fn as another bank's long call does.
  uint32_t run_long(RecompEntryFn fn, int m = 1, int x = 1) {
    widths(m, x);
    g_cpu.S = 0x01F0;
    return jsl(fn);
  }
};

}  // namespace krvtest
