// Effects of the routine of $01:C800-$01:CFFF known only by its effects, checked case by case
// against its description by a second reader: the trigger of handler table T6 slot 8.
#include <gtest/gtest.h>

#include <vector>

#include "game/bank01_part09.h"
#include "tests/game/bank01_fixture.h"

namespace {

using krvtest::Bank01Test;

class Bank01Part09Effects : public Bank01Test {
 public:
  static constexpr uint16_t kRecord = 0x1B38;
};

TEST_F(Bank01Part09Effects, TriggerFiresOrWatchesByItsVariant) {
  struct Case {
    const char *name;
    uint8_t first;       // +$01
    uint8_t watch, sub;  // +$02, +$0B
    bool touch;
    uint8_t look;    // $0A8E
    uint8_t player;  // $09DA
    bool removed;
    uint8_t flags_after;  // $1F5D from $C3
  };
  const Case cases[] = {
      {"trigger, no contact", 0, 0, 0, false, 1, 0x00, false, 0xC3},
      {"trigger, contact while $0A8E = 0", 0, 0, 0, true, 0, 0x00, false, 0xC3},
      {"trigger fires", 1, 0, 0, true, 2, 0x1E, true, 0xE3},
      {"contact watch, player in $1E stays", 0, 0, 1, true, 0, 0x1E, false, 0xC3},
      {"contact watch removed", 0, 0, 1, true, 0, 0x1C + 1, true, 0x43},
      {"contact watch, no contact", 0, 0, 1, false, 0, 0x00, false, 0xC3},
      {"watch, player in $1C stays", 0, 1, 0, true, 0, 0x1C, false, 0xC3},
      {"watch removed at once", 0, 1, 0, false, 0, 0x00, true, 0x43},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    object(kRecord);
    std::vector<uint16_t> tested;
    stub(0x04CC5C, 3, [&](CpuState *cpu) {
      tested.push_back(cpu->X);
      cpu->c = c.touch;
    });
    stub(0x02D917, 3, [](CpuState *cpu) {
      cpu->wram[(uint16_t)(cpu->D)] = 0;
      cpu->wram[(uint16_t)(cpu->D + 1)] = 0;
    });
    g_cpu.DB = 0;
    field(0x00) = 0x48;
    field(0x01) = c.first;
    field(0x02) = c.watch;
    field(0x0B) = c.sub;
    set_field_word(0x20, 0x1234);
    ram(0x0A8E) = c.look;
    ram(0x09DA) = c.player;
    ram(0x1F5D) = 0xC3;
    ASSERT_EQ(jsl(bank_01_CEDE_M1X1), 0u);
    EXPECT_EQ(field(0x01), c.removed ? 0 : 1);  // the delete clears the word +$00/+$01
    EXPECT_EQ(field_word(0x20), c.first ? 0x1234 : 0xD82D);
    ASSERT_EQ(tested.size(), c.watch ? 0u : 1u);
    if (!c.watch) {
      EXPECT_EQ(tested[0], 0x09D8);
      EXPECT_EQ(calls_to(0x04CC5C)[0].x_flag, 0);
      EXPECT_EQ(calls_to(0x04CC5C)[0].m, 1);
    }
    EXPECT_EQ(calls_to(0x02D917).size(), c.removed ? 1u : 0u);
    EXPECT_EQ(field(0x00), c.removed ? 0 : 0x48);
    EXPECT_EQ(ram(0x1F5D), c.flags_after);
    // Without contact the test leaves the index registers 16 bits wide.
    EXPECT_EQ(g_cpu.x, !c.watch && !c.touch ? 0 : 1);
  }
}

}  // namespace
