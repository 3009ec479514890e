// Native and interpreted runs of the routines of bank 02 $C400-$C7FF agree: the
// block-pattern stamper and its tile upload run natively and in the interpreter on
// tests/asm/bank02_part08.s from the same noisy work RAM and the same seeded patterns in
// bank $05. They are built from their effects, so only what those give is compared:
// work RAM, the stack, the data bank, the direct page and the register widths.
#include "tests/game/bank02_fixture.h"

namespace {

using krvtest::Bank01DiffTest;
using krvtest::Bank02Case;
using krvtest::Bank02DiffTest;

// Point to entry of layer 0 and layer 1, as stand-ins: A = X = an entry offset made
// from ($0000, $0002), Y = a page number, and scratch in $0004-$0012.
const std::initializer_list<krvtest::Bank02Callee> kCallees = {
    {0x04BF1B, {0xA5, 0x00, 0x45, 0x02, 0x0A, 0x85, 0x04, 0xAA, 0xA4, 0x02, 0x6B}},
    {0x04BF1F, {0xA5, 0x02, 0x0A, 0x45, 0x00, 0x85, 0x06, 0x85, 0x10, 0xAA, 0xA4, 0x00, 0x6B}},
};

class Bank02Part08Diff : public Bank02DiffTest {
 public:
  Bank02Part08Diff() : Bank02DiffTest({"bank02_part08"}, kCallees) {}
};

template <typename T>
auto pick(std::initializer_list<T> values) {
  return [v = std::vector<T>(values)](std::mt19937 &r) { return v[r() % v.size()]; };
}
uint16_t word(Bank01DiffTest &t, uint16_t a) { return t.ram_word(a); }

constexpr uint32_t kPool = 0x058000;  // eight patterns, $800 bytes apart

// Eight seeded patterns in bank $05 and the pattern sets that name them; the layers'
// scroll words, the definition tables in banks $7E/$7F and the buffer's write offset.
void patterns(Bank01DiffTest &t, std::mt19937 &r) {
  for (int s = 0; s < 256; s++) t.set_rom_word(0x05E739 + 2 * s, (uint16_t)(0x0200 + (s & 3) * 0x100));
  for (int k = 0; k < 4 * 128; k++) t.set_rom_word(0x05E939 + 2 * k, (uint16_t)(kPool + (r() % 8) * 0x800));
  for (int p = 0; p < 8; p++) {
    const uint32_t at = kPool + p * 0x800;
    for (uint32_t a = at; a < at + 0x800; a++) t.rom_at(a) = (uint8_t)r();
    t.rom_at(at) = pick<uint8_t>({0x00, 0x01, 0x02, 0x81, 0x80, 0xFE})(r);
    const int rows = (int)(r() % 4);
    for (int k = 0; k < rows; k++) {
      const uint32_t row = at + 1 + 7 * k;
      const int count = r() % 2 ? (int)(r() % 12) + 1 : (int)(r() % 63) + 1;
      t.rom_at(row) = (uint8_t)(count << 1 | (r() & 1) | (r() & 0x80));
      t.set_rom_word(row + 1, (uint16_t)(r() % 0x140));
      t.set_rom_word(row + 3, (uint16_t)(r() % 0x100));
      t.set_rom_word(row + 5, (uint16_t)(0x0100 + k * 0x80));
    }
    t.rom_at(at + 1 + 7 * rows) = r() & 0x80;  // the end mark
  }
  // The empty pattern: first two bytes zero.
  t.rom_at(kPool + 7 * 0x800) = 0, t.rom_at(kPool + 7 * 0x800 + 1) = 0;
  t.ram(0x1FAE) = (uint8_t)r();
  for (uint16_t scroll : {0x1E5D, 0x1E60, 0x1E9D, 0x1EA0}) t.set_ram_word(scroll, (uint16_t)(r() % 0x400));
  t.set_ram_word(0x002C, (uint16_t)(word(t, 0x1E5D) + r() % 0x180 - 0x80));
  t.set_ram_word(0x002E, (uint16_t)(word(t, 0x1E60) + r() % 0x140 - 0x60));
  if (r() % 4 == 0) t.set_ram_word(0x002C, (uint16_t)(word(t, 0x1E9D) + r() % 0x180 - 0x80));
  t.ram(0x09C7) = pick<uint8_t>({0x7E, 0x7F})(r);
  t.ram(0x09CA) = pick<uint8_t>({0x7E, 0x7F})(r);
  t.set_ram_word(0x00A6, (uint16_t)r());
}

// A block at ($0000, $0002) near the edges of the visible window of the layer $0028
// (the helpers run with D = $0000 and the data bank $05).
void block(Bank01DiffTest &t, std::mt19937 &r) {
  patterns(t, r);
  g_cpu.D = 0x0000, g_cpu.DB = 0x05;
  const bool layer1 = r() & 1;
  t.set_ram_word(0x0028, layer1 ? 0x7E00 : 0x0000);
  t.set_ram_word(0x1FE2, layer1 ? 0x5800 : 0x5000);
  const uint16_t sx = word(t, layer1 ? 0x1E9D : 0x1E5D), sy = word(t, layer1 ? 0x1EA0 : 0x1E60);
  const uint16_t dx = pick<uint16_t>({0xFFD0, 0xFFE0, 0xFFE8, 0x0100, 0x010F, 0x0110, 0x0120, 0x0050})(r);
  const uint16_t dy = pick<uint16_t>({0xFFE0, 0xFFF0, 0x00D0, 0x00E0, 0x00E8, 0x00F0, 0x0040})(r);
  t.set_ram_word(0x0000, (uint16_t)(sx + dx + (r() & 0x0F)));
  t.set_ram_word(0x0002, (uint16_t)(sy + dy + (r() & 0x0F)));
  t.set_ram_word(0x0024, (uint16_t)(kPool + 0x100 + 2 * (r() % 8)));
  t.set_ram_word(0x1FE6, pick<uint16_t>({0, 0, 1})(r));
  t.set_ram_word(0x1FE4, (uint16_t)(r() % 4));
}

// A run of visible blocks of one row, across or down, anywhere in the layer's tilemap.
void stamped_run(Bank01DiffTest &t, std::mt19937 &r) {
  patterns(t, r);
  g_cpu.D = 0x0000, g_cpu.DB = 0x05;
  const bool layer1 = r() & 1, down = r() & 1;
  t.set_ram_word(0x0028, layer1 ? 0x7E00 : 0x0000);
  t.set_ram_word(0x1FEE, (uint16_t)r());
  t.set_ram_word(0x0008, down ? 0x0001 : 0x0020);
  t.set_ram_word(0x1FEA, down ? 0x0002 : 0x0000);
  t.set_ram_word(0x1FE8, (uint16_t)(r() & 0x81));
  const uint16_t base = layer1 ? 0x5800 : 0x5000;
  const uint16_t tile_row = pick<uint16_t>({0, 2, 28, 30, (uint16_t)(r() % 16 * 2)})(r);
  const uint16_t tile_col = pick<uint16_t>({0, 2, 26, 28, 30, (uint16_t)(r() % 16 * 2)})(r);
  t.set_ram_word(0x000C, (uint16_t)(base + (r() & 1) * 0x400 + tile_row * 32 + tile_col));
  t.set_ram_word(0x1FE4, (uint16_t)(pick<int>({1, 2, 3, 4, 8, 16, 20})(r)));
  t.set_ram_word(0x001C, (uint16_t)(kPool + 0x100 + 2 * (r() % 16)));
}

// The record pointers and the definition of one block for the copies.
void copy(Bank01DiffTest &t, std::mt19937 &r) {
  stamped_run(t, r);
  g_cpu.DB = t.ram(0x09C7);
  g_cpu.Y = (uint16_t)(4 + 4 * (r() % 8));
  t.set_ram(0x0014, {(uint8_t)r(), (uint8_t)(0xF0 + r() % 7), 0x7E});
  t.set_ram(0x0018, {(uint8_t)r(), (uint8_t)(0xF0 + r() % 7), 0x7E});
}

TEST_F(Bank02Part08Diff, StamperAgrees) {
  auto number = [](Bank01DiffTest &t, std::mt19937 &r) {
    patterns(t, r);
    g_cpu.A = (uint16_t)(r() & 0xFF00 | pick<uint8_t>({0x00, 0x05, 0x85, 0x7F, 0xFF, (uint8_t)r()})(r));
  };
  run_all({{"C411 M0X1", 0xC411, false, number, 0, 1, false},
           {"C411 M1X0", 0xC411, false, number, 1, 0, false},
           {"C411 M1X1", 0xC411, false, number, 1, 1, false},
           {"C400 M1X0", 0xC400, false, number, 1, 0, false},
           {"C400 M1X1", 0xC400, false, number, 1, 1, false}},
          64);
}

TEST_F(Bank02Part08Diff, VisibilityAndTileAddressAgree) {
  run_all({{"C4EF count", 0xC4EF, true, block, 0, 0, false},
           {"C509 visibility", 0xC509, true, block, 0, 0, false},
           {"C719 tile address", 0xC719, true, block, 0, 0, false}},
          48);
}

TEST_F(Bank02Part08Diff, TileUploadAgrees) {
  run_all({{"C55A queue row", 0xC55A, true, stamped_run, 0, 0, false},
           {"C584 split across", 0xC584, true, stamped_run, 0, 0, false},
           {"C5E9 split down", 0xC5E9, true, stamped_run, 0, 0, false},
           {"C643 queue run", 0xC643, true, stamped_run, 0, 0, false},
           {"C6CB block across", 0xC6CB, true, copy, 0, 0, false},
           {"C6F4 block down", 0xC6F4, true, copy, 0, 0, false}},
          48);
}

}  // namespace
