// The translated routines of $00:D800-$00:DFFF (boot copy, object-list runners, layer
// anchor, spawn table and stream, camera runner) against their 65816 code
// (tests/asm/bank00_part0b.s): native, interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Part0bDiffTest : public Bank00DiffTest {
 public:
  Part0bDiffTest() : Bank00DiffTest({{"bank00_part0a", 0xD0A5, 0xD7FF}, {"bank00_part0b", 0xD800, 0xE003}}) {}
};

// A handler root that counts its calls in the record's byte +$01: INC $01, RTL.
void counting_root(T &t, uint32_t pc24) { t.callee(pc24, {0xE6, 0x01, 0x6B}); }
// A long-call stub: JSL root, RTS.
void long_stub(T &t, uint16_t at, uint32_t root) {
  t.set_rom(at, {0x22, (uint8_t)root, (uint8_t)(root >> 8), (uint8_t)(root >> 16), 0x60});
  counting_root(t, root);
}
// The on-screen test: +$0E = $81, RTL.
void onscreen_test(T &t) { t.callee(0x02D636, {0xA9, 0x81, 0x85, 0x0E, 0x6B}); }

// Records of a list: in-use byte, type and on-screen byte from small tables.
void list(T &t, uint16_t first, int count, std::initializer_list<uint8_t> use, std::initializer_list<uint8_t> types) {
  std::vector<uint8_t> u(use), ty(types);
  for (int i = 0; i < count; i++) {
    uint16_t r = (uint16_t)(first + 0x20 * i);
    t.ram(r) = u[i % u.size()];
    t.ram(r + 0x0A) = ty[i % ty.size()];
  }
}

// Handler table T0 with the stubs that the chosen types reach.
void table_t0(T &t) {
  t.set_rom_word(0x00F527, 0xF5B3);
  for (int type = 1; type <= 0x45; type++) t.set_rom_word(0x00F527 + 2 * type, 0xF6C7);
  t.set_rom_word(0x00F527 + 2, 0xF5B4);
  t.set_rom_word(0x00F527 + 2 * 0x3A, 0xF6C2);
  t.set_rom(0x00F5B3, {0x60});
  t.set_rom(0x00F6C7, {0x60});
  long_stub(t, 0xF5B4, 0x01F2BB);
  long_stub(t, 0xF6C2, 0x01ED50);
  onscreen_test(t);
}

// Handler table T4.
void table_t4(T &t) {
  const uint16_t slot[] = {0xF8BA, 0xF8BF, 0xF8C4, 0xF8C4, 0xF8C9, 0xF8CE, 0xF8CE, 0xF8CE, 0xF8D3, 0xF8D3, 0xF8D3};
  for (int i = 0; i < 11; i++) t.set_rom_word(0x00F8A4 + 2 * i, slot[i]);
  const uint32_t root[] = {0x0183A0, 0x0184C1, 0x0185FC, 0x018671, 0x018851, 0x02F263};
  for (int i = 0; i < 6; i++) long_stub(t, (uint16_t)(0xF8BA + 5 * i), root[i]);
  onscreen_test(t);
}

// A free-slot finder: the first record from `first` in steps of `step` below `end`
// whose word +$00 is 0 (Z set, A = 0), else X = end with A = 1 and Z clear.
void finder(T &t, uint32_t pc24, uint16_t first, uint8_t step, uint16_t end) {
  t.callee(
      pc24,
      {0xC2, 0x30, 0xA2, (uint8_t)first, (uint8_t)(first >> 8), 0xBD, 0x00, 0x00, 0xF0, 0x10, 0x8A, 0x18, 0x69, step,
       0x00, 0xAA, 0xE0, (uint8_t)end,   (uint8_t)(end >> 8),   0x90, 0xF0, 0xE2, 0x20, 0xA9, 0x01, 0x6B, 0xE2, 0x22,
       0x6B});
}
void finders(T &t) {
  t.callee(0x02D832, {0xC2, 0x30, 0x7C, 0x37, 0xD8});
  t.set_rom_word(0x02D837, 0xD83F);
  t.set_rom_word(0x02D839, 0xD859);
  t.set_rom_word(0x02D83B, 0xD88D);
  t.set_rom_word(0x02D83D, 0xD8A7);
  finder(t, 0x02D83F, 0x1518, 0x30, 0x1818);
  finder(t, 0x02D859, 0x1818, 0x20, 0x1D18);
  finder(t, 0x02D88D, 0x1D18, 0x10, 0x1E18);
  finder(t, 0x02D8A7, 0x0D18, 0x40, 0x10D8);
  // Lists with some free records.
  for (uint16_t r = 0x1518; r < 0x1818; r += 0x30) t.set_ram_word(r, r % 0x90 == 0 ? 0 : 0x0101);
  for (uint16_t r = 0x1818; r < 0x1D18; r += 0x20) t.set_ram_word(r, r >= 0x1C00 ? 0 : 0x0001);
  for (uint16_t r = 0x1D18; r < 0x1E18; r += 0x10) t.set_ram_word(r, r == 0x1D88 ? 0 : 0x0100);
  for (uint16_t r = 0x0D18; r < 0x10D8; r += 0x40) t.set_ram_word(r, r == 0x0F18 ? 0 : 0x0080);
}

// A spawn table over columns 0-255: column c holds (c % 3) entries of rising Y with
// created flags 0, 1 and 0, placement records in bank $3C of kinds 0-3.
void spawn_table(T &t) {
  uint16_t entry = 0xFA02;
  uint16_t placement = 0x9000;
  for (int c = 0; c <= 256; c++) {
    t.set_ram_word(0xF800 + 2 * c, entry);
    if (c == 256) break;
    for (int k = 0; k < c % 3; k++) {
      uint16_t y = (uint16_t)(0x0100 + 0x60 * k + c);
      t.ram(entry) = (uint8_t)(k == 1 ? 1 : 0);
      t.set_ram_word(entry + 1u, y);
      t.set_ram_word(entry + 3u, placement);
      t.set_rom(0x3C0000 + placement, {(uint8_t)((c + k) & 3), (uint8_t)y, (uint8_t)(y >> 8), (uint8_t)(0x10 + k),
                                       (uint8_t)c, (uint8_t)(c * 32), (uint8_t)(0x80 | (c >> 3))});
      entry = (uint16_t)(entry + 5);
      placement = (uint16_t)(placement + 7);
    }
  }
}

void camera(T &t, uint16_t x, uint16_t y, uint16_t px, uint16_t py) {
  t.set_ram_word(0x1E5D, x);
  t.set_ram_word(0x1E60, y);
  t.set_ram_word(0x1E7A, px);
  t.set_ram_word(0x1E7C, py);
}

// A placement list for stage 3: groups at columns 2, 5 and 9, then the end.
void placement_list(T &t, uint8_t stage) {
  t.ram(0x1FAE) = stage;
  t.set_rom_word(0x3CCE4B + ((2 * stage) & 0xFF), 0xA000);
  t.set_rom(0x3CA000, {0x02, 0x01, 0x30, 0x00, 0x07, 0x00, 0x40, 0x00, 0x02, 0x50, 0x00, 0x08, 0x01, 0x41, 0x80, 0x05,
                       0x03, 0x20, 0x01, 0x09, 0x02, 0xA0, 0x80, 0x09, 0x00, 0x10, 0x00, 0x0A, 0x00, 0x20, 0x81, 0x09});
  t.ram(0xFA02) = 0x87;
  t.ram(0xFA07) = 0x01;
}

std::vector<DiffScenario> scenarios() {
  return {
      {"D8BF", 0xD8BF, 1, 1, true, 0, {}},
      {"DA3B free", 0xDA3B, 1, 1, false, 0, [](T &t) { t.ram(0x0CC8) = 0; }},
      {"DA3B type 0", 0xDA3B, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0CC8) = 0x01, t.ram(0x0CD2) = 0;
         counting_root(t, 0x0393ED);
       }},
      {"DA3B type 1", 0xDA3B, 1, 1, false, 0x0100,
       [](T &t) {
         t.ram(0x0CC8) = 0x81, t.ram(0x0CD2) = 0x81;
         counting_root(t, 0x03A822);
       }},
      {"DA4E handler", 0xDA4E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0CC8) = 0x80, t.ram(0x0CD2) = 1;
         counting_root(t, 0x03A822);
       }},
      {"DA4E on-screen test", 0xDA4E, 1, 1, false, 0,
       [](T &t) {
         t.ram(0x0CC8) = 0x01, t.ram(0x0CD3) = 0xFB;
         onscreen_test(t);
       }},
      {"DA4E nothing", 0xDA4E, 1, 1, false, 0, [](T &t) { t.ram(0x0CC8) = 0x7F, t.ram(0x0CD3) = 0x04; }},
      {"DA7F", 0xDA7F, 1, 1, false, 0,
       [](T &t) {
         list(t, 0x0AE8, 3, {0x01, 0x00, 0x80}, {0x00, 0x00, 0x80});
         t.set_rom_word(0x00F6C8, 0xF6CA);
         long_stub(t, 0xF6CA, 0x01836B);
       }},
      {"DB07", 0xDB07, 1, 1, false, 0,
       [](T &t) {
         table_t0(t);
         list(t, 0x1818, 40, {0x01, 0x00, 0x80, 0x41, 0x00}, {0x00, 0x01, 0x3A, 0x41, 0x81, 0xBA});
       }},
      {"DB2C", 0xDB2C, 1, 1, false, 0,
       [](T &t) {
         table_t0(t);
         list(t, 0x1818, 40, {0x01, 0x00, 0x80, 0x41, 0x00, 0xC0}, {0x00, 0x01, 0x3A, 0x41, 0x81});
       }},
      {"DC06", 0xDC06, 1, 1, false, 0,
       [](T &t) {
         table_t4(t);
         list(t, 0x0B48, 12, {0x01, 0x00, 0x80, 0x41}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x80, 0x85});
       }},
      {"DC23", 0xDC23, 1, 1, false, 0,
       [](T &t) {
         table_t4(t);
         list(t, 0x0B48, 12, {0x01, 0x00, 0x80, 0x41, 0xFF}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
       }},
      {"DC4C", 0xDC4C, 1, 1, false, 0x0B68,
       [](T &t) {
         table_t4(t);
         t.ram(0x0B68 + 0x0A) = 0x09;
       }},
      {"DD27", 0xDD27, 1, 1, false, 0,
       [](T &t) {
         t.set_ram_word(0x1F42, 0x0D58);
         t.set_ram_word(0x0D58 + 0x05, 0x0100), t.set_ram_word(0x0D58 + 0x08, 0x0080);
         t.set_ram_word(0x0D58 + 0x12, 0x0040), t.set_ram_word(0x0D58 + 0x14, 0x0010);
       }},
      {"DD27 none", 0xDD27, 1, 1, false, 0, [](T &t) { t.set_ram_word(0x1F42, 0); }},
      {"DD5E", 0xDD5E, 1, 1, false, 0x1234, {}},
      {"DD75", 0xDD75, 1, 1, false, 0x0D58, [](T &t) { placement_list(t, 3); }},
      {"DD75 stage bit 7", 0xDD75, 1, 1, false, 0, [](T &t) { placement_list(t, 0xDB); }},
      {"DE3A right and down", 0xDE3A, 1, 1, false, 0x0D58,
       [](T &t) {
         finders(t);
         spawn_table(t);
         camera(t, 0x0240, 0x0100, 0x0238, 0x00F8);
       }},
      {"DE3A left and up", 0xDE3A, 1, 1, false, 0,
       [](T &t) {
         finders(t);
         spawn_table(t);
         camera(t, 0x0010, 0x0120, 0x0021, 0x0124);
       }},
      {"DE3A still", 0xDE3A, 1, 1, false, 0, [](T &t) { camera(t, 0x0400, 0x0100, 0x0410, 0x0100); }},
      {"DED3", 0xDED3, 0, 0, false, 0,
       [](T &t) {
         finders(t);
         spawn_table(t);
         t.set_ram_word(0x0000, 0x0A50), t.set_ram_word(0x0002, 0x0050), t.set_ram_word(0x0004, 0x0120);
       }},
  };
}

TEST_F(Part0bDiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
