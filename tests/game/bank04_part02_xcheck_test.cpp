// Effects tests of the darkened-screen sequence's small-object spawners of $04:9000-$04:97FF:
// one record beside the player, and the stage's marker records placed from the camera.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank04_part02.h"
#include "tests/game/bank04_part02_04_fixture.h"

namespace {

class Bank04Part02XcheckTest : public krvtest::Bank04Part0204Test {
 public:
  static constexpr uint16_t kList = 0x1818;
  static constexpr int kRecords = 40;
  void SetUp() override {
    krvtest::Bank04Part0204Test::SetUp();
    std::fill(console->wram.begin(), console->wram.end(), 0);
    g_cpu.DB = 0x7E;
  }
  uint16_t record(int i) const { return (uint16_t)(kList + 32 * i); }
  void fill_list(int used) {
    for (int i = 0; i < kRecords; i++) ram(record(i)) = i < used ? 1 : 0;
  }
};

TEST_F(Bank04Part02XcheckTest, RecordBesideThePlayer) {
  struct Case {
    const char *name;
    int used;  // records in use before the call
    uint8_t subtype;
    uint16_t link, x, y;
    uint8_t attributes;
  };
  const Case cases[] = {
      {"first free record", 0, 8, 0x0A93, 0x0100, 0x0080, 0xFF},
      {"after used ones", 5, 7, 0x0A94, 0x0010, 0x0005, 0x41},
      {"Y wraps below zero", 0, 9, 0x0A93, 0xFFFA, 0x0000, 0x00},
      {"list full", kRecords, 8, 0x0A93, 0x0100, 0x0080, 0x70},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill_list(c.used);
    field(0x11) = c.attributes;
    set_field_word(0x05, c.x);
    set_field_word(0x08, c.y);
    if (c.used < kRecords) ram(record(c.used) + 0x1F) = 0x5A;  // kept
    widths(1, 0);
    g_cpu.A = c.subtype;
    g_cpu.Y = c.link;
    EXPECT_EQ(jsr(bank_04_909A_M1X0), 0u);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram_word(0x0002), c.link);
    EXPECT_EQ(ram(0x0000), c.subtype);
    if (c.used == kRecords) {
      for (int i = 0; i < kRecords; i++) EXPECT_EQ(ram(record(i)), 1);
      continue;
    }
    uint16_t r = record(c.used);
    EXPECT_EQ(ram(r), 1);
    EXPECT_EQ(ram(r + 0x01), 0);
    EXPECT_EQ(ram(r + 0x02), 0x1E);
    EXPECT_EQ(ram(r + 0x03), 0x1E);
    EXPECT_EQ(ram_word(r + 0x05), (uint16_t)(c.x + 10));
    EXPECT_EQ(ram_word(r + 0x08), (uint16_t)(c.y - 13));
    EXPECT_EQ(ram(r + 0x0A), 0x10);
    EXPECT_EQ(ram(r + 0x0B), c.subtype);
    EXPECT_EQ(ram_word(r + 0x0C), c.link);
    EXPECT_EQ(ram(r + 0x11), c.attributes & 0x70);
    EXPECT_EQ(ram(r + 0x18), 0x30);
    EXPECT_EQ(ram(r + 0x1F), 0x5A);
    EXPECT_EQ(ram(record(c.used + 1)), 0);  // one record only
  }
}

TEST_F(Bank04Part02XcheckTest, StageMarkersFromTheCamera) {
  struct Entry {
    uint8_t x, y, subtype;
    uint16_t flag;
    uint8_t mask;
  };
  struct Case {
    const char *name;
    uint8_t stage, mark_a, mark_b;
    std::vector<Entry> entries;
    uint8_t flag_value;     // the byte at every entry's flag address
    int used;               // records in use before the call
    std::vector<int> made;  // the entries that get a record, in order
    uint8_t same_stage;     // $000E afterwards
  };
  const Case cases[] = {
      {"empty list", 2, 0, 0, {}, 0x00, 0, {}, 0},
      {"mask 0 always made", 2, 0, 0, {{0x10, 0x20, 3, 0x1F90, 0x00}}, 0xFF, 0, {0}, 0},
      {"flag bit set: skipped, walk goes on",
       2,
       0,
       0,
       {{0x10, 0x20, 3, 0x1F90, 0x04}, {0x30, 0x40, 4, 0x1F91, 0x01}},
       0x04,
       0,
       {1},
       0},
      {"at the camera position", 2, 0, 0, {{0x00, 0x00, 5, 0x1F90, 0x02}}, 0x00, 0, {0}, 0},
      {"largest offsets", 2, 0, 0, {{0xFE, 0xFF, 6, 0x1F90, 0x80}}, 0x7F, 0, {0}, 0},
      {"stage equals $1FD8", 2, 2, 0, {}, 0x00, 0, {}, 1},
      {"stage equals $1FD9", 2, 9, 2, {}, 0x00, 0, {}, 1},
      {"list full: nothing, walk ends", 2, 0, 0, {{1, 2, 3, 0x1F90, 0}, {4, 5, 6, 0x1F90, 0}}, 0, kRecords, {}, 0},
      {"one free record for two", 2, 0, 0, {{1, 2, 3, 0x1F90, 0}, {4, 5, 6, 0x1F90, 0}}, 0, kRecords - 1, {0}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fill_list(c.used);
    ram(0x1FAE) = c.stage, ram(0x1FD8) = c.mark_a, ram(0x1FD9) = c.mark_b;
    const uint16_t offset = 0x0030;
    set_ram_word(0xB00A + 2 * c.stage, offset);
    uint16_t e = 0xB00C + offset;
    for (const Entry &en : c.entries) {
      ram(e) = en.x, ram(e + 1) = en.y, ram(e + 2) = en.subtype;
      set_ram_word(e + 3, en.flag);
      ram(e + 5) = en.mask;
      ram(en.flag) = c.flag_value;
      e += 6;
    }
    ram(e) = 0xFF;
    set_ram_word(0x1E5D, 0x0200);
    set_ram_word(0x1E60, 0x0100);
    field(0x11) = 0xC7;
    widths(1, 1);
    EXPECT_EQ(jsr(bank_04_9036_M1X1), 0u);
    EXPECT_EQ(g_cpu.D, 0x09D8);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(g_cpu.x, 1);
    EXPECT_EQ(ram(0x000C), 0xFF);
    EXPECT_EQ(ram(0x000E), c.same_stage);
    EXPECT_EQ(ram_word(0x0002), 0x0A93);
    for (size_t k = 0; k < c.made.size(); k++) {
      const Entry &en = c.entries[c.made[k]];
      uint16_t r = record(c.used + (int)k);
      SCOPED_TRACE(k);
      EXPECT_EQ(ram(r), 1);
      EXPECT_EQ(ram(r + 0x02), 0x1E);
      EXPECT_EQ(ram(r + 0x03), 0x1E);
      EXPECT_EQ(ram_word(r + 0x05), 0x0200 + en.x);
      EXPECT_EQ(ram_word(r + 0x08), 0x0100 + en.y);
      EXPECT_EQ(ram(r + 0x0A), 0x10);
      EXPECT_EQ(ram(r + 0x0B), en.subtype);
      EXPECT_EQ(ram_word(r + 0x0C), 0x0A93);
      EXPECT_EQ(ram(r + 0x11), 0x40);
      EXPECT_EQ(ram(r + 0x18), 0x30);
    }
    if (c.used + (int)c.made.size() < kRecords) {
      EXPECT_EQ(ram(record(c.used + (int)c.made.size())), 0);  // nothing more made
    }
  }
}

}  // namespace
