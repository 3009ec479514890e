// The translated routines of $00:E000-$00:E7FF (camera states, follow step, scroll
// steps and limits, layer driver and modes) against their 65816 code
// (tests/asm/bank00_part0c.s): native, interpreted and resumed at every block.
#include <gtest/gtest.h>

#include "tests/game/bank00_diff.h"

namespace {

using krvtest::Bank00DiffTest;
using krvtest::DiffScenario;
using T = Bank00DiffTest;

class Part0cDiffTest : public Bank00DiffTest {
 public:
  Part0cDiffTest()
      : Bank00DiffTest(
            {{"bank00_part0a", 0xD0A5, 0xD7FF}, {"bank00_part0b", 0xD800, 0xE003}, {"bank00_part0c", 0xE004, 0xE623}}) {
  }
};

constexpr uint16_t kCam = 0x1E58, kLayer = 0x1E98;

void words(T &t, uint16_t base, std::initializer_list<std::pair<uint8_t, uint16_t>> fields) {
  for (auto [off, v] : fields) t.set_ram_word(base + off, v);
}

// A camera near the player with limits around it; `dx`, `dy` move the player.
void camera(T &t, int16_t dx, int16_t dy) {
  words(t, kCam,
        {{0x05, 0x0400},
         {0x08, 0x0200},
         {0x0E, 0x0300},
         {0x10, 0x0500},
         {0x12, 0x0180},
         {0x14, 0x0280},
         {0x16, 0x0310},
         {0x18, 0x04F0},
         {0x20, 0x0170},
         {0x26, 0x0290},
         {0x0A, 0x0002},
         {0x0C, 0x0008},
         {0x28, 0x0060},
         {0x2A, 0x0080},
         {0x2C, 0x0070},
         {0x2E, 0x0090}});
  t.set_ram_word(0x09DD, (uint16_t)(0x0480 + dx));
  t.set_ram_word(0x09E0, (uint16_t)(0x0270 + dy));
  t.set_ram_word(0x09FA, (uint16_t)(0x0478 + dx));
  t.set_ram_word(0x09FC, (uint16_t)(0x0272 + dy));
  t.set_ram_word(0x09FF, 0x0005);
  t.rtl_at(0x04D06A);
}

// A layer record in mode `mode` and phase `phase`, its background update switch off.
void layer(T &t, uint8_t mode, uint8_t phase, uint8_t update) {
  words(t, kLayer,
        {{0x05, 0x0123},
         {0x08, 0x0456},
         {0x0A, 0x0010},
         {0x0C, 0xFFF0},
         {0x0E, 0x0200},
         {0x10, 0x0300},
         {0x1C, 0x00F0},
         {0x22, 0x0100},
         {0x24, 0x0400}});
  t.ram(kLayer) = update, t.ram(kLayer + 1) = mode, t.ram(kLayer + 2) = phase, t.ram(kLayer + 3) = 0x04;
  t.ram(kLayer + 0x12) = 1;
  t.set_ram_word(0x1E5D, 0x0300), t.set_ram_word(0x1E60, 0x0520);
}

// The stage start table: stage 1, start point 2 selects the row at $A8E4 + $24.
void start_row(T &t) {
  t.ram(0x1FAE) = 1, t.ram(0x1FB5) = 2;
  t.set_rom_word(0x00A8E6, 0x0020);
  t.set_rom_word(0x00A8E4 + 0x24, 0x0030);
  for (int i = 0; i < 0x20; i++) t.rom_at(0x00A8E8 + 0x30 + i) = (uint8_t)(0x11 * i + 3);
  t.rtl_at(0x01827C);
}

std::vector<DiffScenario> scenarios() {
  std::vector<DiffScenario> v = {
      {"E004", 0xE004, 0, 1, false, kCam, [](T &t) { camera(t, 0, 0); }},
      {"E02A", 0xE02A, 0, 1, false, kCam, {}},
      {"E02B still", 0xE02B, 0, 1, false, kCam, [](T &t) { camera(t, 0, 0); }},
      {"E02B right and down", 0xE02B, 0, 1, false, kCam, [](T &t) { camera(t, 0x60, 0x50); }},
      {"E02B left and up", 0xE02B, 0, 1, false, kCam, [](T &t) { camera(t, -0x200, -0x100); }},
      {"E02B clamps", 0xE02B, 0, 1, false, kCam,
       [](T &t) {
         camera(t, 0x300, 0x200);
         t.set_ram_word(kCam + 0x0C, 0x0400);
       }},
      {"E02B fall damage", 0xE02B, 0, 1, false, kCam,
       [](T &t) {
         camera(t, 0, 0x180);
         t.set_ram_word(kCam + 0x0C, 0x0200), t.set_ram_word(kCam + 0x2A, 0x0010);
       }},
      {"E04A", 0xE04A, 0, 1, false, kCam, [](T &t) { camera(t, 0, 0), t.set_ram_word(kCam + 0x24, 0x0209); }},
      {"E069", 0xE069, 0, 1, false, kCam,
       [](T &t) {
         camera(t, 0, 0);
         t.set_ram_word(kCam + 0x22, 0x0409), t.set_ram_word(kCam + 0x1A, 0xFFF8);
       }},
      {"E088", 0xE088, 0, 1, false, kCam, [](T &t) { camera(t, 0x20, 0); }},
      {"E0A7", 0xE0A7, 0, 1, false, kCam, [](T &t) { camera(t, 0, -0x40); }},
  };
  for (uint8_t ph : {1, 2}) {
    v.push_back({ph == 1 ? "E317 moving" : "E317 resting", 0xE317, 0, 1, false, kCam, [ph](T &t) {
                   t.set_ram(kCam + 0x30, {0x03, 0x05, 0x03, 0, 0, 0, 0x04, 0x02, ph, ph, 0x06, 0x03,
                                           (uint8_t)(ph == 1 ? 0 : 0x80), 0x80});
                 }});
    v.push_back({ph == 1 ? "E348 ends" : "E348 flips", 0xE348, 0, 1, false, kCam, [ph](T &t) {
                   t.set_ram(kCam + 0x30, {0x03, 0x05, ph, 0, 0, 0, 0x04, 0x02, 0x01, 0x01, 0x06, 0x03, 0x00, 0x80});
                 }});
  }
  // The camera runner over the state routines, scroll steps, limit update and the
  // background update of the camera record.
  v.push_back({"DFC6 follow", 0xDFC6, 1, 1, false, 0x0D58, [](T &t) {
                 camera(t, 0x60, 0x50);
                 t.ram(kCam) = 1, t.ram(kCam + 1) = 2;
                 t.set_ram(kCam + 0x30, {0x03, 0x05, 0x03, 0, 0, 0, 0x04, 0x02, 2, 2, 0x06, 0x03, 0, 0});
               }});
  v.push_back({"DFC6 initial", 0xDFC6, 1, 1, false, 0, [](T &t) {
                 camera(t, 0, 0);
                 t.ram(kCam) = 0, t.ram(kCam + 1) = 0, t.ram(kCam + 0x30) = 0xFC;
               }});
  v.push_back({"DFC6 idle", 0xDFC6, 1, 1, false, 0, [](T &t) {
                 camera(t, 0, 0);
                 t.ram(kCam) = 0, t.ram(kCam + 1) = 4, t.ram(kCam + 0x30) = 0;
               }});
  v.push_back({"E480", 0xE480, 1, 1, true, 0x1234, [](T &t) { t.ram(0x1F3A) = 0; }});
  v.push_back({"E480 blocked", 0xE480, 1, 1, true, 0x1234, [](T &t) { t.ram(0x1F3A) = 1; }});
  for (uint8_t k : {0, 1, 2})
    v.push_back({"E49E", 0xE49E, 1, 1, false, (uint16_t)(k ? 0x0D00 : 0), [k](T &t) {
                   t.set_ram(0xFFC0, {0x10, 0x20, 0x40, 0x80, (uint8_t)(k == 2 ? 0 : 0x04), 0x08});
                   uint16_t d = k ? 0x0D00 : 0;
                   t.ram(d + 0xA8) = (uint8_t)(0x5A + 0x41 * k), t.ram(d + 0xA9) = (uint8_t)(0xC3 - 0x22 * k);
                 }});
  v.push_back({"E4DB", 0xE4DB, 1, 1, false, 0x0010, [](T &t) {
                 t.set_ram(0xFFC0, {0x10, 0x00, 0x40, 0x80, 0x04, 0x08});
                 t.ram(0x0012) = 0xDC;
               }});
  v.push_back({"E552", 0xE552, 1, 1, false, 0, [](T &t) { start_row(t); }});
  v.push_back({"E5CC 8-bit", 0xE5CC, 1, 1, true, 0x09D8, [](T &t) { start_row(t); }});
  v.push_back({"E5CC 16-bit", 0xE5CC, 0, 1, true, 0x09D8, [](T &t) { start_row(t); }});
  v.push_back({"E5EC", 0xE5EC, 1, 1, true, 0, [](T &t) { start_row(t); }});
  v.push_back({"E601", 0xE601, 1, 0, false, 0, [](T &t) { start_row(t); }});
  v.push_back({"E379 closing", 0xE379, 0, 1, false, kCam, [](T &t) { camera(t, 0, 0); }});
  v.push_back({"E379 opening", 0xE379, 0, 1, false, kCam, [](T &t) {
                 camera(t, -0x10, 0x30);
                 words(t, kCam, {{0x16, 0x0100}, {0x18, 0x0700}, {0x20, 0x0000}, {0x26, 0x0400}});
               }});
  v.push_back({"E379 jump", 0xE379, 0, 1, false, kCam, [](T &t) {
                 camera(t, 0, 0);
                 words(t, kCam, {{0x16, 0x0100}, {0x18, 0x0700}, {0x2C, 0x0080}, {0x2E, 0x0080}});
               }});
  for (uint8_t mode : {0x00, 0x02, 0x04, 0x0A, 0x0C, 0x0E, 0x10, 0x12, 0x14})
    v.push_back({"E0C6 mode", 0xE0C6, 1, 1, false, 0x0D00, [mode](T &t) { layer(t, mode, 0, 0); }});
  v.push_back({"E0C6 mode 6 first", 0xE0C6, 1, 1, false, 0, [](T &t) { layer(t, 0x06, 0, 0); }});
  v.push_back({"E0C6 mode 6 later", 0xE0C6, 1, 1, false, 0, [](T &t) {
                 layer(t, 0x06, 2, 0);
                 t.set_ram_word(kLayer + 0x1C, 0x0446);
               }});
  v.push_back({"E0C6 mode 8 first", 0xE0C6, 1, 1, false, 0, [](T &t) { layer(t, 0x08, 0, 0); }});
  v.push_back({"E0C6 mode 8 later", 0xE0C6, 1, 1, false, 0, [](T &t) { layer(t, 0x08, 2, 0); }});
  v.push_back({"E0C6 update", 0xE0C6, 1, 1, false, 0, [](T &t) {
                 layer(t, 0x04, 0, 1);
                 t.ram(kLayer + 0x12) = 0;
               }});
  for (uint16_t e : {0xE112, 0xE1A3, 0xE1B6, 0xE1BB, 0xE1C9, 0xE1E2, 0xE28B, 0xE28E, 0xE298})
    v.push_back({"layer mode routine", e, 0, 1, false, kLayer, [](T &t) { layer(t, 2, 0, 0); }});
  return v;
}

TEST_F(Part0cDiffTest, EveryRoutineEndsAsItsCodeWhetherNativeInterpretedOrResumed) { run_all(scenarios()); }

}  // namespace
