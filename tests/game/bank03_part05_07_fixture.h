// Fixture of the tests of the translated routines of $03:A800-$03:BFFF: the fixture of
// $02:E000-$02:EFFF (effects, finders, call records) with the routines' bank set to $03,
// the type-1 record at $0CC8 as the direct page, a recording stand-in at every routine
// of another unit that they call and the free-slot finders of the object lists. Jumps
// that the interpreter takes run marker programs that count their runs.
#pragma once

#include "tests/game/bank02_part0c_0d_fixture.h"

namespace krvtest {

class Bank03Part05Test : public Bank02HighTest {
 public:
  static constexpr uint16_t kRecord = 0x0CC8;
  static constexpr uint32_t kOwnCallees[] = {
      0x02D636, 0x04B967, 0x04B94A, 0x04BCA2, 0x04BC95, 0x04C0F7, 0x02D6F8, 0x02D812, 0x02D78E, 0x02D7F3,
      0x01802B, 0x01804A, 0x01805B, 0x02FCB1, 0x02FCC8, 0x04CC5C, 0x048E81, 0x04B6D0, 0x048E49, 0x04D169,
      0x04D1CA, 0x04D1EF, 0x04D24B, 0x04D2D6, 0x04D3B3, 0x04D4BF, 0x04D6FB, 0x04D0E8, 0x04DBA6, 0x00872F,
      0x0084BC, 0x00B1DC, 0x00B5A5, 0x00E5CC, 0x02C400, 0x02E158, 0x02E17F, 0x02D928, 0x048C86, 0x04B4BC};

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
  // A fresh console with the stand-ins; the effects stay (hides the base's list).
  void install() {
    boot();
    for (uint32_t pc : kOwnCallees) stub(pc, 3, [this, pc](CpuState *cpu) { run_effect(pc, cpu); });
    // Targets in other windows of this bank, reached by JSR or by jump.
    for (uint32_t pc : {0x03C055u, 0x03C067u}) stub(pc, 2, [this, pc](CpuState *cpu) { run_effect(pc, cpu); });
    // Code that the interpreter runs (no native entry for the widths of the jump): a
    // marker program INC $1Fxx; RTL at each, counting its runs in a byte of its own.
    // (Targets of other units built since keep to the interpreter here.)
    for (const Marker &m : kMarkers) {
      set_rom(m.pc24, {0xEE, (uint8_t)m.counter, (uint8_t)(m.counter >> 8), 0x6B});
      stub_interpreted(m.pc24);
    }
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
  // Fills every record of a list so that its finder finds none free.
  void fill_list(uint16_t base, int count, uint16_t size) {
    for (int i = 0; i < count; i++) ram((uint16_t)(base + i * size)) = 1;
  }
};

}  // namespace krvtest
