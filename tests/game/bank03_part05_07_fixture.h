// Fixture of the tests of the translated routines of $03:A800-$03:BFFF: bank 01's fixture
// with the routines' bank set to $03, the type-1 record at $0CC8 as the direct page, a
// recording stand-in at every routine of another unit that they call (each running the
// effect a test gives it) and the free-slot finders of the object lists. The finishers
// $03:BB11 (16-bit widths only) and the jumps into other windows reach stand-ins too.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "tests/game/bank01_fixture.h"

namespace krvtest {

class Bank03Part05Test : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x0CC8;
  static constexpr uint32_t kCallees[] = {
      0x02D636, 0x04B967, 0x04B94A, 0x04BCA2, 0x04BC95, 0x04C0F7, 0x02D6F8, 0x02D812, 0x02D78E, 0x02D7F3,
      0x01802B, 0x01804A, 0x01805B, 0x02FCB1, 0x02FCC8, 0x04CC5C, 0x048E81, 0x04B6D0, 0x048E49, 0x04D169,
      0x04D1CA, 0x04D1EF, 0x04D24B, 0x04D2D6, 0x04D3B3, 0x04D4BF, 0x04D6FB, 0x04D0E8, 0x04DBA6, 0x00872F,
      0x0084BC, 0x00B1DC, 0x00B5A5, 0x00E5CC, 0x02C400, 0x02E158, 0x02E17F, 0x02D928, 0x048C86, 0x04B4BC};

  std::map<uint32_t, std::function<void(CpuState *)>> effects;

  struct Marker {
    uint32_t pc24;
    uint16_t counter;
  };
  static constexpr Marker kMarkers[] = {{0x03BB11, 0x1FF0}, {0x03C0D4, 0x1FF1}, {0x03C040, 0x1FF2}, {0x03AF49, 0x1FF3},
                                        {0x03AF51, 0x1FF4}, {0x03B867, 0x1FF5}, {0x03BB04, 0x1FF6}};
  // How often the interpreter ran the code at pc24 (one of kMarkers).
  int runs(uint32_t pc24) {
    for (const Marker &m : kMarkers)
      if (m.pc24 == pc24) return ram(m.counter);
    return -1;
  }

  Bank03Part05Test() { bank = 0x03; }
  void SetUp() override {
    Bank01Test::SetUp();
    install();
  }
  // A fresh console with the stand-ins; the effects stay.
  void install() {
    boot();
    for (uint32_t pc : kCallees) stub(pc, 3, [this, pc](CpuState *cpu) { run_effect(pc, cpu); });
    // Targets in other windows of this bank, reached by JSR or by jump.
    for (uint32_t pc : {0x03C055u, 0x03C067u}) stub(pc, 2, [this, pc](CpuState *cpu) { run_effect(pc, cpu); });
    // Code that the interpreter runs (no native entry for the widths of the jump): a
    // marker program INC $1Fxx; RTL at each, counting its runs in a byte of its own.
    for (const Marker &m : kMarkers) set_rom(m.pc24, {0xEE, (uint8_t)m.counter, (uint8_t)(m.counter >> 8), 0x6B});
    stub(0x02D859, 3, finder(0x1818, 40, 0x20));
    stub(0x02D8A7, 3, finder(0x0D18, 15, 0x40));
    stub(0x02D8C4, 3, finder(0x10D8, 9, 0x40));
    stub(0x02D83F, 3, finder(0x1518, 16, 0x30));
    object(kRecord);
    g_cpu.DB = 0x7E;
  }
  void run_effect(uint32_t pc, CpuState *cpu) {
    auto it = effects.find(pc);
    if (it != effects.end()) it->second(cpu);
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
  // Fills every record of a list so that its finder finds none free.
  void fill_list(uint16_t base, int count, uint16_t size) {
    for (int i = 0; i < count; i++) ram((uint16_t)(base + i * size)) = 1;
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
  // Runs a routine with 8-bit registers as its caller does: JSL (`far_call`, the stub of
  // the fixed slot or of a handler table) or JSR.
  uint32_t run(RecompEntryFn fn, bool far_call = true) {
    widths(1, 1);
    return far_call ? jsl(fn) : jsr(fn);
  }
};

}  // namespace krvtest
