// The translated routines of $01:8000-$01:82C6 (request ring writers, colour list
// loaders, fixed palette copies, data-bank write scripts) against their 65816 code
// (tests/asm/bank01_part00.s): native, interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Bank01Part00DiffTest : public Bank00DiffTest {
 public:
  Bank01Part00DiffTest() : Bank00DiffTest({{"bank01_part00", 0x8000, 0x82C6, 0x01}}) {}
};

// The object record at $0D58 lies `d` pixels right of the player.
void object_at(T &t, int16_t d, uint8_t index) {
  t.set_ram_word(0x0D58 + 0x05, (uint16_t)(0x0400 + d));
  t.set_ram_word(0x09DD, 0x0400);
  t.ram(0x09D3) = index;
  g_cpu.A = (uint16_t)((g_cpu.A & 0xFF00) | 0x2C);
}

// List 3 of the directory at $00:8180: two entries, {2, $0C:9000, colour 3} and
// {1, $0C:9010, colour $7F}, then the end.
void colour_list(T &t) {
  t.set_rom_word(0x008180 + 6, 0x1C00);
  t.set_ram(0x1C00, {0x02, 0x00, 0x90, 0x03, 0x01, 0x10, 0x90, 0x7F, 0x00});
  for (int i = 0; i < 0x20; i++) t.rom_at(0x0C9000 + i) = (uint8_t)(0xA0 + i);
  g_cpu.Y = 6;
  g_cpu.X = 0x50;
}

std::vector<DiffScenario> scenarios() {
  std::vector<DiffScenario> v;
  const struct {
    const char *name;
    int16_t d;
    std::vector<uint16_t> blocks;
  } positions[] = {{"8000 far right", 300, {0x801E, 0x8024, 0x8027, 0x8032}},
                   {"8000 far left", -300, {0x8010, 0x8019, 0x8027, 0x8032}},
                   {"8000 one left", -1, {0x8010, 0x8027, 0x8032}},
                   {"8000 three right", 3, {0x801E, 0x8027, 0x8032}}};
  for (const auto &p : positions)
    for (int x : {1, 0}) {
      int16_t d = p.d;
      v.push_back({p.name, 0x8000, 1, x, true, 0x0D58, [d](T &t) { object_at(t, d, 0x1E); }, true, 0x01, p.blocks});
    }
  for (int m : {0, 1})
    for (int x : {0, 1})
      v.push_back(
          {"802B", 0x802B, m, x, true, 0, [](T &t) { t.ram(0x09D3) = (uint8_t)(t.ram(0x09D3) & 0x1E); }, true, 0x01});
  for (auto [m, x] : {std::pair{1, 1}, {1, 0}, {0, 0}}) {
    v.push_back({"804A", 0x804A, m, x, true, 0x0D58, [](T &t) { colour_list(t); }, false, 0x01});
    v.push_back({"805B", 0x805B, m, x, true, 0, [](T &t) { colour_list(t); }, false, 0x01});
  }
  v.push_back({"804A empty", 0x804A, 1, 1, true, 0,
               [](T &t) {
                 colour_list(t);
                 t.ram(0x1C00) = 0;
               },
               true, 0x01});
  v.push_back({"81A6", 0x81A6, 1, 1, true, 0x0D58, [](T &t) { t.ram(0x00A1) = 1; }, false, 0x01});
  v.push_back({"81BC", 0x81BC, 1, 1, true, 0, {}, false, 0x01});
  const struct {
    const char *name;
    uint16_t y;
    std::initializer_list<uint8_t> script;
  } scripts[] = {
      {"827C empty script", 4, {0x00}},
      {"827C one run of two", 2, {0x01, 0x02, 0x34, 0x12, 0xAA, 0xBB, 0x00}},
      {"827C two runs of one", 0x0104, {0x02, 0x01, 0x00, 0x10, 0x11, 0x02, 0x10, 0x22, 0x00}},
      {"827C two groups", 6, {0x01, 0x03, 0xFE, 0x10, 1, 2, 3, 0x02, 0x01, 0x00, 0x11, 4, 0x50, 0x11, 5, 0x00}},
      {"827C colour port", 0, {0x01, 0x01, 0x21, 0x21, 0x10, 0x02, 0x01, 0x22, 0x21, 0xAB, 0x22, 0x21, 0x4D, 0x00}}};
  for (const auto &s : scripts) {
    std::vector<uint8_t> bytes(s.script);
    uint16_t y = s.y;
    v.push_back({s.name,
                 0x827C,
                 0,
                 0,
                 true,
                 0x0D58,
                 [bytes, y](T &t) {
                   t.set_rom_word(0x00A842 + (y & 0xFF), 0x1C00);
                   for (size_t i = 0; i < bytes.size(); i++) t.ram(0x1C00 + i) = bytes[i];
                   g_cpu.Y = y;
                 },
                 true,
                 0x01,
                 {0x827F}});
  }
  // A run of length 0 stores 256 bytes; its data wrap to the start of the script, whose
  // byte 4 (the first data byte) then ends it.
  v.push_back({"827C run of 256", 0x827C, 0, 0, true, 0,
               [](T &t) {
                 t.set_rom_word(0x00A842 + 8, 0x1C00);
                 t.set_ram(0x1C00, {0x01, 0x00, 0x00, 0x13, 0x00});
                 g_cpu.Y = 8;
               },
               true, 0x01});
  return v;
}

TEST_F(Bank01Part00DiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
