// Tests of the translated routines of $04:F000-$04:F7FF: the handler of T1 slot 7's last
// states, the roots of slots 8 to 11, every state of slots 8 to 10 (the projectile and
// attached part, the surface crawler, the projectile with a trail) and slot 11's set-up.
#include "game/bank04_part0e.h"

#include <gtest/gtest.h>

#include "tests/game/bank04_part0c_0f_fixture.h"

namespace {

using Bank04Part0ETest = krvtest::Bank04Part0C0FTest;

TEST_F(Bank04Part0ETest, StatesSixAndTenOfTheCallFormTrees) {
  struct Case {
    const char *name;
    uint8_t state, mode, timer;
    uint32_t callee;
    uint8_t want_timer;
  };
  const Case cases[] = {
      {"state 6 reaching zero", 6, 0x00, 1, 0x02DB3F, 0},
      {"state 7 acts as 6", 7, 0x00, 1, 0x02DB3F, 0},
      {"state 6 with mode bit 7", 6, 0x80, 0, 0x02DB3F, 0},
      {"state $0A", 0x0A, 0x00, 5, 0x02DDF6, 5},
  };
  for (RecompEntryFn root : {bank_04_F242_M1X1, bank_04_F62B_M1X1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      for (uint32_t pc : {0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
      field(0x01) = c.state;
      field(0x33) = c.mode;
      field(0x30) = c.timer;
      const uint16_t s = g_cpu.S;
      EXPECT_EQ(jsl(root), 0u);
      EXPECT_EQ(g_cpu.S, s);
      EXPECT_EQ(calls_to(c.callee).size(), 1u);
      EXPECT_EQ(field(0x30), c.want_timer);
      EXPECT_EQ(field(0x01), c.state);
    }
  }
}

TEST_F(Bank04Part0ETest, SlotEightStateTenLeavesAtStateFour) {
  struct Case {
    const char *name;
    uint8_t flag3d, shared_sets;
    uint8_t want_state, want_sub, want_36, want_3d;
    bool forced_before;
  };
  const Case cases[] = {
      {"flag set, shared routine keeps $0A", 1, 0x0A, 0x0A, 0x07, 0x11, 1, false},
      {"flag clear: state 4 first", 0, 0xFF, 4, 0, 0x30, 0, true},
      {"flag clear, shared routine sets 2", 0, 0x02, 2, 0x07, 0x11, 0, true},
      {"flag set, shared routine sets 4", 1, 0x04, 4, 0, 0x30, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    uint8_t seen = 0;
    stub(0x02DDF6, 3, [this, &seen, v = c.shared_sets](CpuState *) {
      seen = field(0x01);
      if (v != 0xFF) field(0x01) = v;
    });
    field(0x01) = 0x0A;
    field(0x02) = 0x07;
    field(0x10) = 0x0E;
    field(0x11) = 0x31;
    field(0x36) = 0x11;
    field(0x3D) = c.flag3d;
    EXPECT_EQ(jsl(bank_04_F02E_M1X1), 0u);
    EXPECT_EQ(seen, c.forced_before ? 4 : 0x0A);
    EXPECT_EQ(field(0x11), 0x3F);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x36), c.want_36);
    EXPECT_EQ(field(0x3D), c.want_3d);
  }
}

TEST_F(Bank04Part0ETest, JumpFormRootHandsTheStubsReturnToItsStates) {
  struct Case {
    const char *name;
    uint8_t state, sub, mode, timer;
    uint32_t callee;
  };
  const Case cases[] = {
      {"state 6 at zero jumps to the dispatcher", 6, 1, 0x00, 1, 0x02DB3F},
      {"state 6 with mode bit 7", 6, 1, 0x80, 9, 0x02DB3F},
      {"state $0A jumps to the shared routine", 0x0A, 0, 0, 0, 0x02DDF6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (uint32_t pc : {0x02DB3Fu, 0x02DDF6u}) stub(pc, 3);
    field(0x01) = c.state;
    field(0x02) = c.sub;
    field(0x33) = c.mode;
    field(0x30) = c.timer;
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F7CA_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    auto calls = calls_to(c.callee);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].s, (uint16_t)(s - 3));  // entered on the stub's own return bytes
  }
}

TEST_F(Bank04Part0ETest, SlotSevenTerrainCheckKeepsTheCallersStatus) {
  struct Case {
    uint8_t contact;
    bool ends;
  };
  const Case cases[] = {{0x00, false}, {0x10, false}, {0xF0, false}, {0x01, true},
                        {0x02, true},  {0x04, true},  {0x08, true},  {0x1F, true}};
  for (int m : {0, 1}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "m=" << m << " +$2B=" << int(c.contact));
      SetUp();
      stub(0x04C0F7, 3, [this, v = c.contact](CpuState *) { field(0x2B) = v; });
      field(0x01) = 2;
      field(0x02) = 2;
      field(0x03) = 0x77;
      widths(m, 1);
      g_cpu.c = true;
      g_cpu.v = true;
      EXPECT_EQ(jsr(m ? bank_04_F015_M1X1 : bank_04_F015_M0X1), 0u);
      EXPECT_EQ(calls_to(0x04C0F7).at(0).m, 1);
      EXPECT_EQ(g_cpu.m, m);
      EXPECT_TRUE(g_cpu.c);
      EXPECT_TRUE(g_cpu.v);
      EXPECT_EQ(field(0x01), c.ends ? 4 : 2);
      EXPECT_EQ(field(0x02), c.ends ? 0 : 2);
      EXPECT_EQ(field(0x03), 0x77);
    }
  }
}

TEST_F(Bank04Part0ETest, SlotSevenEndEffectThenDeletion) {
  stub(0x04D6E0, 3);
  stub(0x02D933, 3);
  field(0x02) = 0;
  EXPECT_EQ(jsr(bank_04_F004_M1X1), 0u);
  EXPECT_EQ(field(0x02), 1);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
  EXPECT_EQ(calls_to(0x02D933).size(), 0u);
  EXPECT_EQ(jsr(bank_04_F004_M1X1), 0u);
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  EXPECT_EQ(calls_to(0x04D6E0).size(), 1u);
}

// Stand-ins of the surface crawler's callees. The terrain collision answers the results of
// `terrain` in call order (0 once they are used), the terrain probe the attributes of
// `attributes` (0 once used) and records the probe offsets; the on-screen test sets +$0E to
// `on_screen`.
class Bank04CrawlerTest : public krvtest::Bank04Part0C0FTest {
 public:
  std::vector<uint8_t> terrain, attributes;
  std::vector<std::pair<int8_t, int8_t>> probes;
  uint8_t on_screen = 0x81, direction = 0;
  size_t collisions = 0;
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    terrain.clear(), attributes.clear(), probes.clear();
    on_screen = 0x81, direction = 0, collisions = 0;
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x04CB31u, 0x02D933u, 0x02D78Eu, 0x02D7F3u, 0x02D812u}) stub(pc, 3);
    stub(0x04C0F7, 3, [this](CpuState *) {
      field(0x2B) = collisions < terrain.size() ? terrain[collisions] : 0;
      collisions++;
    });
    stub(0x04BE4F, 3, [this](CpuState *cpu) {
      probes.push_back({(int8_t)field(0x29), (int8_t)field(0x2A)});
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | (probes.size() <= attributes.size() ? attributes[probes.size() - 1] : 0));
    });
    stub(0x02D636, 3, [this](CpuState *cpu) { ram((uint16_t)(cpu->D + 0x0E)) = on_screen; });
    stub(0x04D308, 3, [this](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | direction); });
    stub(0x02D8DE, 3, krvtest::free_slot_finder(0x1318, 8, 0x40, true));
    field(0x0B) = 0;
    set_ram_word(0x1E60, 0x0000);
  }
  void frame() {
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(bank_04_F242_M1X1), 0u);
    EXPECT_EQ(g_cpu.S, s);
    EXPECT_EQ(g_cpu.x, 1);
  }
  // One frame of the main state with the life timer clear of its last 48 frames.
  void crawl(uint8_t sub) {
    field(0x01) = 2, field(0x02) = sub, field(0x37) = 0x60;
    set_field_word(0x08, 0x0080);
    frame();
  }
};

TEST_F(Bank04CrawlerTest, InitialisationOfANewCrawlerAndOfATwin) {
  for (uint8_t twin : {0, 1}) {
    SCOPED_TRACE(twin);
    SetUp();
    field(0x01) = 0, field(0x38) = twin;
    field(0x02) = 4, field(0x34) = 0x05, field(0x37) = 0x44;
    field(0x1E) = 9, field(0x1F) = 9, field(0x2F) = 9, field(0x30) = 9;
    frame();
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x12), 4);
    EXPECT_EQ(field(0x26), 2);
    EXPECT_EQ(field(0x27), 3);
    EXPECT_EQ(field(0x28), 1);
    EXPECT_EQ(field(0x1E) | field(0x1F) | field(0x2F) | field(0x30), 0);
    EXPECT_EQ(field_word(0x20), 0xD211);
    EXPECT_EQ(calls_to(0x04B967).at(0).a & 0xFF, 7);
    EXPECT_EQ(field(0x02), twin ? 4 : 6);
    EXPECT_EQ(field(0x34), twin ? 0x05 : 0);
    EXPECT_EQ(field(0x37), twin ? 0x44 : 0x1E);
    EXPECT_EQ(field(0x38), twin);
  }
}

TEST_F(Bank04CrawlerTest, LaunchDelay) {
  struct Case {
    const char *name;
    uint8_t parent_use, parent_state, timer, direction;
    uint8_t want_state, want_sub, want_timer;
    uint16_t want_x_speed, want_y_speed;
  };
  const Case cases[] = {
      {"waiting", 1, 2, 5, 0, 2, 6, 4, 0x1111, 0x2222},
      {"launch", 1, 2, 1, 3, 2, 0, 0x77, 0x1514, 0x1716},
      {"direction $41 wraps to 1", 1, 2, 1, 0x41, 2, 0, 0x77, 0x0D0C, 0x0F0E},
      {"parent free", 0, 2, 5, 0, 4, 4, 0x2F, 0x1111, 0x2222},
      {"parent in state 4", 1, 4, 5, 0, 4, 4, 0x2F, 0x1111, 0x2222},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int i = 0; i < 0x100; i++) ram(0xE18E + i) = (uint8_t)(i + 8);
    ram(0x1300) = c.parent_use;
    ram(0x1301) = c.parent_state;
    set_field_word(0x3E, 0x1300);
    direction = c.direction;
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, 0x2222);
    field(0x01) = 2, field(0x02) = 6, field(0x37) = c.timer;
    set_field_word(0x08, 0x0080);
    frame();
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x37), c.want_timer);
    // A parent lost: the life timer's first fading frame takes the table row 0 speeds.
    if (c.want_sub == 4) {
      EXPECT_EQ(field_word(0x1A), ram_word(0xD225));
    } else {
      EXPECT_EQ(field_word(0x1A), c.want_x_speed);
      EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    }
  }
}

TEST_F(Bank04CrawlerTest, FirstContactAttachesAndMakesOneTwin) {
  struct Case {
    const char *name;
    uint8_t contact;
    uint16_t x_speed, y_speed;
    uint8_t want_cling, want_sub;
    uint16_t want_x, want_y, want_x_speed, want_y_speed;
  };
  const Case cases[] = {
      {"wall to the right", 0x01, 0x0180, 0xFF00, 0x01, 4, 0x0101, 0x0200, 0, 0xFE00},
      {"wall to the left", 0x02, 0xFE80, 0x0000, 0x02, 4, 0x00FF, 0x0200, 0, 0x0200},
      {"side beats floor", 0x06, 0xFE80, 0x0100, 0x02, 4, 0x00FF, 0x0200, 0, 0x0200},
      {"floor", 0x04, 0xFE80, 0xFF00, 0x04, 2, 0x0100, 0x0201, 0xFE00, 0},
      {"ceiling", 0x08, 0x0000, 0x0100, 0x08, 2, 0x0100, 0x01FF, 0x0200, 0},
      {"high bits only count as a ceiling", 0x30, 0x0100, 0x0100, 0x08, 2, 0x0100, 0x01FF, 0x0200, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    terrain = {c.contact, 0x00};
    field(0x02) = 0, field(0x34) = 0xF0, field(0x38) = 0;
    field(0x11) = 0x40, field(0x16) = 0x16, field(0x18) = 0x18, field(0x37) = 0x50;
    set_field_word(0x05, 0x0100);
    set_field_word(0x08, 0x0200);
    set_field_word(0x1A, c.x_speed);
    set_field_word(0x1C, c.y_speed);
    EXPECT_EQ(jsr(bank_04_F2EB_M1X1), 0u);
    EXPECT_EQ(collisions, 2u);
    EXPECT_EQ(field(0x34), c.want_cling);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field_word(0x05), c.want_x);
    EXPECT_EQ(field_word(0x08), c.want_y);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(field_word(c.want_sub == 4 ? 0x22 : 0x24), c.want_sub == 4 ? 0x0100 : 0x0200);
    EXPECT_EQ(field(0x38), 1);
    EXPECT_EQ(g_cpu.D, 0x1000);
    EXPECT_EQ(g_cpu.x, 1);
    const uint16_t t = 0x1318;
    EXPECT_EQ(ram(t + 0x00), 1);
    EXPECT_EQ(ram(t + 0x01), 0);
    EXPECT_EQ(ram(t + 0x0A), 0x0A);
    EXPECT_EQ(ram(t + 0x0B), 0);
    EXPECT_EQ(ram(t + 0x02), c.want_sub);
    EXPECT_EQ(ram(t + 0x34), c.want_cling);
    EXPECT_EQ(ram(t + 0x37), 0x50);
    EXPECT_EQ(ram(t + 0x38), 1);
    EXPECT_EQ(ram(t + 0x11), 0x40);
    EXPECT_EQ(ram(t + 0x16), 0x16);
    EXPECT_EQ(ram(t + 0x18), 0x18);
    EXPECT_EQ(ram_word(t + 0x05), c.want_x);
    EXPECT_EQ(ram_word(t + 0x22), c.want_x);
    EXPECT_EQ(ram_word(t + 0x08), c.want_y);
    EXPECT_EQ(ram_word(t + 0x24), c.want_y);
    EXPECT_EQ(ram_word(t + 0x1A), (uint16_t)-c.want_x_speed);
    EXPECT_EQ(ram_word(t + 0x1C), (uint16_t)-c.want_y_speed);
    EXPECT_EQ(ram(t + 0x0E), 0x81);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d, t);
    EXPECT_EQ(starts[0].a & 0xFF, 7);
  }
  // No contact: nothing; a crawler that has made its twin, or a full list: no (more) twin.
  SetUp();
  field(0x02) = 0;
  EXPECT_EQ(jsr(bank_04_F2EB_M1X1), 0u);
  EXPECT_EQ(collisions, 1u);
  EXPECT_EQ(field(0x38), 0);
  for (bool full : {false, true}) {
    SetUp();
    terrain = {0x04};
    field(0x38) = full ? 0 : 1;
    for (int i = 0; i < 8; i++) ram(0x1318 + 0x40 * i) = full ? 1 : 0;
    EXPECT_EQ(jsr(bank_04_F2EB_M1X1), 0u);
    EXPECT_EQ(field(0x38), 1);
    EXPECT_EQ(calls_to(0x02D8DE).size(), full ? 1u : 0u);
    EXPECT_EQ(ram(0x1318 + 0x0A), 0);
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04CrawlerTest, CrawlAlongAFloorOrCeiling) {
  struct Case {
    const char *name;
    uint8_t screen, cling, contact;
    std::vector<uint8_t> attributes;
    uint16_t x_speed;
    uint8_t want_state, want_sub, want_cling;
    uint16_t want_y_speed;
    size_t want_probes;
  };
  const Case cases[] = {
      {"off screen", 0, 0x04, 0x04, {}, 0x0200, 4, 4, 0x04, 0x1234, 0},
      {"still on the floor", 0x81, 0x04, 0x04, {}, 0x0200, 2, 2, 0x04, 0x1234, 0},
      {"wall right from the floor", 0x81, 0x04, 0x01, {}, 0x0200, 2, 4, 0x01, 0x0200, 0},
      {"both sides: the right", 0x81, 0x08, 0x03, {}, 0x0200, 2, 4, 0x01, 0xFE00, 0},
      {"wall left from the ceiling", 0x81, 0x08, 0x02, {}, 0x0200, 2, 4, 0x02, 0xFE00, 0},
      {"floor edge moving right", 0x81, 0x04, 0x00, {}, 0x0200, 2, 4, 0x02, 0xFE00, 0},
      {"floor edge moving left", 0x81, 0x04, 0x00, {}, 0xFE00, 2, 4, 0x01, 0xFE00, 0},
      {"ceiling edge, first probe finds $33", 0x81, 0x08, 0x00, {0x33}, 0x0200, 2, 2, 0x08, 0x1234, 1},
      {"ceiling edge, second probe finds", 0x81, 0x08, 0x00, {0x32, 0x40}, 0x0200, 2, 2, 0x08, 0x1234, 2},
      {"ceiling edge, nothing found", 0x81, 0x08, 0x00, {0x32, 0x32}, 0xFE00, 2, 4, 0x01, 0x0200, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    terrain = {c.contact};
    attributes = c.attributes;
    field(0x0E) = c.screen, field(0x34) = c.cling;
    set_field_word(0x1A, c.x_speed);
    set_field_word(0x1C, 0x1234);
    crawl(2);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x34), c.want_cling);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(field_word(0x1A), c.x_speed);
    EXPECT_EQ(probes.size(), c.want_probes);
    EXPECT_EQ(calls_to(0x02D7F3).size(), c.screen ? 1u : 0u);
  }
}

TEST_F(Bank04CrawlerTest, CrawlAlongAWall) {
  struct Case {
    const char *name;
    uint8_t cling, contact;
    std::vector<uint8_t> attributes;
    uint16_t y_speed;
    uint8_t want_sub, want_cling;
    uint16_t want_x_speed, want_y_speed;
    std::vector<std::pair<int8_t, int8_t>> want_probes;
  };
  const Case cases[] = {
      {"still on the wall", 0x01, 0x01, {}, 0x0200, 4, 0x01, 0x1111, 0x0200, {}},
      {"ceiling from a right wall", 0x01, 0x08, {}, 0x0200, 2, 0x08, 0xFE00, 0x0200, {}},
      {"floor from a left wall", 0x02, 0x04, {}, 0xFE00, 2, 0x04, 0x0200, 0xFE00, {}},
      {"speed 0 takes the ceiling", 0x02, 0x04, {}, 0x0000, 2, 0x08, 0x0200, 0x0000, {}},
      {"right wall ends, probe finds", 0x01, 0x00, {0x33}, 0x0200, 4, 0x01, 0x1111, 0x0200, {{14, 8}}},
      {"left wall ends, second probe finds",
       0x02,
       0x00,
       {0, 0x33},
       0x0200,
       4,
       0x02,
       0x1111,
       0x0200,
       {{-14, 8}, {-14, -8}}},
      {"right wall ends: leap", 0x01, 0x00, {}, 0x0200, 0, 0x01, 0x0200, 0xFE00, {{14, 8}, {14, -8}}},
      {"left wall ends: leap", 0x02, 0x00, {}, 0xFE80, 0, 0x02, 0xFE00, 0x0180, {{-14, 8}, {-14, -8}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    terrain = {c.contact};
    attributes = c.attributes;
    field(0x0E) = 0x81, field(0x34) = c.cling;
    set_field_word(0x1A, 0x1111);
    set_field_word(0x1C, c.y_speed);
    crawl(4);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x34), c.want_cling);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(probes, c.want_probes);
    EXPECT_EQ(calls_to(0x02D812).size(), 1u);
  }
  SetUp();
  field(0x0E) = 0;
  crawl(4);
  EXPECT_EQ(field(0x01), 4);
  EXPECT_EQ(field(0x02), 4);
  EXPECT_EQ(calls_to(0x02D812).size(), 0u);
}

TEST_F(Bank04CrawlerTest, UpperProbesAndTheirThreshold) {
  field(0x29) = 0x55, field(0x2A) = 0x66;
  attributes = {0x33, 0x32};
  EXPECT_EQ(jsr(bank_04_F577_M1X1), 0u);
  EXPECT_TRUE(g_cpu.c);
  EXPECT_EQ(jsr(bank_04_F588_M1X1), 0u);
  EXPECT_FALSE(g_cpu.c);
  std::vector<std::pair<int8_t, int8_t>> want = {{8, -14}, {-10, -14}};
  EXPECT_EQ(probes, want);
}

TEST_F(Bank04CrawlerTest, LifeTimerFadesSpeedsAndOnScreenTest) {
  struct Case {
    uint8_t timer, sub;
    bool on_screen_test;
    int row;  // crawl speed row taken, -1 none
  };
  const Case cases[] = {
      {0x79, 2, true, -1}, {0x31, 2, true, -1}, {0x30, 2, false, 0},  {0x21, 4, true, 0},
      {0x20, 2, false, 4}, {0x15, 2, true, 4},  {0x11, 2, true, 4},   {0x10, 2, false, 8},
      {0x09, 2, true, 8},  {0x01, 2, true, 8},  {0x30, 0, false, -1}, {0x05, 6, true, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "+$37=" << int(c.timer) << " +$02=" << int(c.sub));
    SetUp();
    for (int i = 0; i < 12; i++) ram(0xD225 + i) = (uint8_t)(0xA0 + i);
    on_screen = 0x81;
    field(0x0E) = 0x44;
    field(0x02) = c.sub, field(0x37) = c.timer;
    set_field_word(0x1A, 0x0200);
    set_field_word(0x1C, 0xFE00);
    EXPECT_EQ(jsr(bank_04_F5AE_M1X1), 0u);
    EXPECT_EQ(field(0x37), c.sub == 6 ? c.timer : c.timer - 1);
    EXPECT_EQ(field(0x0E), c.on_screen_test ? 0x81 : 0x44);
    if (c.row < 0) {
      EXPECT_EQ(field_word(0x1A), 0x0200);
      EXPECT_EQ(field_word(0x1C), 0xFE00);
    } else {
      EXPECT_EQ(field_word(0x1A), ram_word(0xD225 + c.row));
      EXPECT_EQ(field_word(0x1C), ram_word(0xD227 + c.row));
    }
    EXPECT_EQ(g_cpu.m, 1);
  }
}

TEST_F(Bank04CrawlerTest, LifeEndAndTopOfTheView) {
  struct Case {
    const char *name;
    uint8_t timer;
    uint16_t y, camera;
    uint8_t want_state, want_sub;
  };
  const Case cases[] = {
      {"life runs out", 0x01, 0x0000, 0x0100, 4, 0},
      {"8 below the top", 0x60, 0x0108, 0x0100, 2, 2},
      {"7 below the top", 0x60, 0x0107, 0x0100, 4, 4},
      {"at the top", 0x60, 0x0100, 0x0100, 4, 4},
      {"above", 0x60, 0x00F0, 0x0100, 4, 4},
      {"difference $8008 counts as negative", 0x60, 0x8008, 0x0000, 4, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    terrain = {0x04};
    field(0x01) = 2, field(0x02) = 2, field(0x34) = 0x04, field(0x0E) = 0x81;
    field(0x37) = c.timer;
    set_field_word(0x08, c.y);
    set_ram_word(0x1E60, c.camera);
    frame();
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(calls_to(0x04B94A).size(), 1u);
    EXPECT_EQ(calls_to(0x04CB31).size(), 1u);
  }
  SetUp();
  field(0x01) = 4, field(0x02) = 3;
  frame();
  EXPECT_EQ(calls_to(0x02D933).size(), 1u);
}

// Stand-ins of the callees of slots 8, 10 and 11: the shot check answers `shot` in A and N/Z,
// the contact check `contact` in Z (true = no contact), the terrain probe `attribute`; the
// on-screen test sets +$0E to `on_screen`.
class Bank04ShotTest : public krvtest::Bank04Part0C0FTest {
 public:
  uint8_t shot = 0, attribute = 0, on_screen = 0x81, direction = 0, terrain = 0;
  bool contact = false;
  void SetUp() override {
    krvtest::Bank04Part0C0FTest::SetUp();
    shot = 0, attribute = 0, on_screen = 0x81, direction = 0, terrain = 0, contact = false;
    for (uint32_t pc : {0x04B967u, 0x04B94Au, 0x02D933u, 0x02D6F8u, 0x04D6E0u}) stub(pc, 3);
    stub(0x04CB74, 3, [this](CpuState *cpu) {
      cpu->A = (uint16_t)((cpu->A & 0xFF00) | shot);
      cpu->n = shot >> 7;
      cpu->z = shot == 0;
    });
    stub(0x04CB31, 3, [this](CpuState *cpu) { cpu->z = !contact; });
    stub(0x04BE4F, 3, [this](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | attribute); });
    stub(0x02D636, 3, [this](CpuState *cpu) { ram((uint16_t)(cpu->D + 0x0E)) = on_screen; });
    stub(0x04D308, 3, [this](CpuState *cpu) { cpu->A = (uint16_t)((cpu->A & 0xFF00) | direction); });
    stub(0x04C0F7, 3, [this](CpuState *) { field(0x2B) = terrain; });
    stub(0x02D859, 3, krvtest::free_slot_finder(0x1818, 40, 0x20));
  }
  void frame(RecompEntryFn root) {
    const uint16_t s = g_cpu.S;
    EXPECT_EQ(jsl(root), 0u);
    EXPECT_EQ(g_cpu.S, s);
  }
  uint8_t stream() {
    auto calls = calls_to(0x04B967);
    return calls.empty() ? 0xEE : (uint8_t)calls.back().a;
  }
};

TEST_F(Bank04ShotTest, SlotEightSetUpOfBothForms) {
  struct Case {
    const char *name;
    uint8_t sub_type, direction_index, k;
    uint8_t want_sub;
  };
  const Case cases[] = {
      {"projectile", 0x00, 2, 5, 0},
      {"projectile, pair number 65 wraps", 0x80, 3, 65, 0},
      {"attached part", 0x01, 0, 0, 2},
      {"sub-type $81 is an attached part", 0x81, 0, 0, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ram(0xD20D + c.direction_index) = c.k;
    set_ram_word(0xE18E + ((4 * c.k) & 0xFF), 0x0123);
    set_ram_word(0xE190 + ((4 * c.k) & 0xFF), 0xFF45);
    field(0x01) = 0, field(0x0B) = c.sub_type, field(0x38) = c.direction_index;
    field(0x00) = 0x01, field(0x11) = 0x25, field(0x2F) = 9, field(0x30) = 9;
    field(0x1E) = 9, field(0x1F) = 9, field(0x29) = 9, field(0x2A) = 9;
    frame(bank_04_F02E_M1X1);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x12), 4);
    EXPECT_EQ(field(0x2F), 0);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(field(0x26), 3);
    if (c.want_sub == 0) {
      EXPECT_EQ(field(0x27), 3);
      EXPECT_EQ(field(0x28), 1);
      EXPECT_EQ(field(0x3C), 0x60);
      EXPECT_EQ(field(0x1E) | field(0x1F) | field(0x29) | field(0x2A), 0);
      EXPECT_EQ(field_word(0x1A), 0x0123);
      EXPECT_EQ(field_word(0x1C), 0xFF45);
      EXPECT_EQ(field_word(0x20), 0xD1F9);
      EXPECT_EQ(stream(), 3);
    } else {
      EXPECT_EQ(field(0x00), 0x41);
      EXPECT_EQ(field(0x27), 8);
      EXPECT_EQ(field(0x28), 2);
      EXPECT_EQ(field(0x10), 0x25);
      EXPECT_EQ(field(0x38), 1);
      EXPECT_EQ(field(0x3D), 1);
      EXPECT_EQ(field_word(0x20), 0xD203);
      EXPECT_EQ(stream(), 0x0E);
    }
  }
}

TEST_F(Bank04ShotTest, SlotEightFlightAndFade) {
  struct Case {
    const char *name;
    uint8_t sub, timer, attribute;
    uint8_t want_state, want_sub, want_timer;
    bool shown, shot_checked;
  };
  const Case cases[] = {
      {"flying", 0, 5, 0xF0, 2, 0, 4, true, false},
      {"flight hits terrain", 0, 5, 0x08, 4, 4, 5, false, false},
      {"flight over: fade", 0, 1, 0x00, 2, 4, 0x30, true, false},
      {"fade $30 -> $2F: odd, shot check", 4, 0x30, 0, 2, 4, 0x2F, false, true},
      {"fade $2F -> $2E: even, shown", 4, 0x2F, 0, 2, 4, 0x2E, true, false},
      {"fade $21 -> $20: even, shown", 4, 0x21, 0, 2, 4, 0x20, true, false},
      {"fade $20 -> $1F: hidden", 4, 0x20, 0, 2, 4, 0x1F, false, false},
      {"fade $11 -> $10: shown", 4, 0x11, 0, 2, 4, 0x10, true, false},
      {"fade $0D -> $0C: hidden", 4, 0x0D, 0, 2, 4, 0x0C, false, false},
      {"fade $09 -> $08: shown", 4, 0x09, 0, 2, 4, 0x08, true, false},
      {"fade hits terrain", 4, 0x20, 0x01, 4, 4, 0x1F, false, false},
      {"fade over", 4, 0x01, 0, 4, 4, 0x00, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    attribute = c.attribute;
    field(0x01) = 2, field(0x02) = c.sub, field(0x3C) = c.timer;
    field(0x0E) = 0x44, field(0x27) = 3;
    frame(bank_04_F02E_M1X1);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x3C), c.want_timer);
    EXPECT_EQ(field(0x0E), c.shown ? 0x81 : 0x44);
    EXPECT_EQ(calls_to(0x04CB74).size(), c.shot_checked ? 1u : 0u);
    EXPECT_EQ(field(0x27), c.shot_checked ? 0x10 : 3);
    EXPECT_EQ(calls_to(0x04CB31).size(), c.sub == 0 && c.want_state == 2 ? 1u : 0u);
  }
}

TEST_F(Bank04ShotTest, SlotEightAttachedPart) {
  struct Case {
    const char *name;
    uint8_t parent_use, parent_state, shot, frame_counter, parent_38;
    uint8_t want_state, want_attr, want_stream;
    bool shown;
  };
  const Case cases[] = {
      {"follows", 1, 2, 0x00, 0, 2, 2, 0x2F, 0xEE, true},
      {"flash on a hit", 1, 2, 0x01, 0, 2, 2, 0x21, 0xEE, true},
      {"destroyed", 1, 2, 0x80, 0, 2, 4, 0x2F, 0xEE, false},
      {"fourth frame restarts stream $0E", 1, 2, 0x00, 7, 2, 2, 0x2F, 0x0E, false},
      {"fourth frame, +$38 = 3: stream $0F", 1, 2, 0x00, 3, 3, 2, 0x2F, 0x0F, false},
      {"parent free", 0, 2, 0x00, 0, 2, 4, 0x2F, 0xEE, false},
      {"parent in state 4", 1, 4, 0x00, 0, 2, 4, 0x2F, 0xEE, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    shot = c.shot;
    ram(0x09CC) = c.frame_counter;
    const uint16_t parent = 0x1300;
    ram(parent + 0x00) = c.parent_use;
    ram(parent + 0x01) = c.parent_state;
    ram(parent + 0x38) = c.parent_38;
    set_ram_word(parent + 0x05, 0x0234);
    set_ram_word(parent + 0x08, 0x0156);
    set_field_word(0x3E, parent);
    field(0x01) = 2, field(0x02) = 2, field(0x3D) = 0, field(0x36) = 0;
    field(0x10) = 0x25, field(0x11) = 0x0A, field(0x0E) = 0x44, field(0x38) = 1;
    set_field_word(0x04, 0x7700);
    set_field_word(0x07, 0x8800);
    frame(bank_04_F02E_M1X1);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x11), c.want_attr);
    EXPECT_EQ(stream(), c.want_stream);
    EXPECT_EQ(field(0x0E), c.shown ? 0x81 : 0x44);
    const bool lost = c.parent_use == 0 || c.parent_state == 4;
    EXPECT_EQ(g_cpu.x, lost ? 0 : 1);
    if (c.want_state == 4) {
      EXPECT_EQ(field(0x02), 0);
      EXPECT_EQ(field(0x3D), lost ? 1 : 0);
      EXPECT_EQ(field(0x36), lost ? 0 : 0x30);
    }
    if (!lost) {
      EXPECT_EQ(field_word(0x05), 0x0234);
      EXPECT_EQ(field_word(0x08), 0x0156);
      EXPECT_EQ(field(0x04), 0x00);
      EXPECT_EQ(field(0x07), 0x00);
      EXPECT_EQ(field(0x38), c.parent_38);
    } else {
      EXPECT_EQ(field_word(0x05), 0x0077);
      EXPECT_EQ(calls_to(0x04CB31).size(), 0u);
    }
  }
}

TEST_F(Bank04ShotTest, SlotEightLeaveAndDyingPhase) {
  struct Case {
    const char *name;
    uint8_t sub, quick, timer;
    bool deleted, shown;
  };
  const Case cases[] = {
      {"sub-state set", 4, 0, 0x10, true, false},
      {"quick-delete flag", 0, 1, 0x10, true, false},
      {"dying, $30 -> $2F hidden", 0, 0, 0x30, false, false},
      {"dying, $2F -> $2E shown", 0, 0, 0x2F, false, true},
      {"dying, $15 -> $14 shown", 0, 0, 0x15, false, true},
      {"dying, $0A -> $09 hidden", 0, 0, 0x0A, false, false},
      {"dying, 1 -> 0 shown", 0, 0, 0x01, false, true},
      {"dying over", 0, 0, 0x00, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const uint16_t parent = 0x1300;
    set_ram_word(parent + 0x05, 0x0345);
    set_ram_word(parent + 0x08, 0x0999);
    set_ram(parent + 0x36, {0x77, 0x77, 0x77, 0x77, 0x77, 0x77});
    set_field_word(0x3E, parent);
    field(0x01) = 4, field(0x02) = c.sub, field(0x3D) = c.quick, field(0x36) = c.timer;
    field(0x27) = 5, field(0x0E) = 0x44;
    set_field_word(0x08, 0x0111);
    frame(bank_04_F02E_M1X1);
    EXPECT_EQ(calls_to(0x02D933).size(), c.deleted ? 1u : 0u);
    EXPECT_EQ(field(0x0E), c.shown ? 0x81 : 0x44);
    const bool dying = c.sub == 0 && c.quick == 0;
    const bool over = dying && c.deleted;
    EXPECT_EQ(ram(parent + 0x36), over ? 0x01 : 0x77);
    EXPECT_EQ(ram(parent + 0x38), over ? 0x00 : 0x77);
    EXPECT_EQ(ram(parent + 0x39), over ? 0x06 : 0x77);
    EXPECT_EQ(ram(parent + 0x3B), over ? 0x00 : 0x77);
    EXPECT_EQ(ram(parent + 0x37), 0x77);
    if (dying && !c.deleted) {
      EXPECT_EQ(field_word(0x05), 0x0345);
      EXPECT_EQ(field_word(0x08), 0x0111);
      EXPECT_EQ(field(0x27), 0x10);
      EXPECT_EQ(calls_to(0x04CB74).size(), 1u);
    } else {
      EXPECT_EQ(calls_to(0x04CB74).size(), 0u);
    }
    EXPECT_EQ(g_cpu.x, 1);
  }
}

TEST_F(Bank04ShotTest, SlotTenSetUpOfBothForms) {
  struct Case {
    const char *name;
    uint8_t sub_type, attr, fast;
    uint16_t want_x_speed, want_y_speed, want_set;
    uint8_t want_sub, want_stream, want_gravity;
  };
  const Case cases[] = {
      {"straight, right", 0, 0x40, 0, 0x0270, 0x1234, 0xD231, 0, 7, 0},
      {"straight, right, fast", 0, 0x40, 1, 0x0370, 0x1234, 0xD231, 0, 7, 0},
      {"straight, left", 0, 0x00, 0, 0xFD90, 0x1234, 0xD231, 0, 7, 0},
      {"straight, left, fast", 0, 0x00, 5, 0xFC90, 0x1234, 0xD231, 0, 7, 0},
      {"lobbed", 3, 0x40, 1, 0x5555, 0x0500, 0xD23B, 2, 8, 0x5A},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    field(0x01) = 0, field(0x0B) = c.sub_type, field(0x11) = c.attr, field(0x38) = c.fast;
    set_field_word(0x1A, 0x5555);
    set_field_word(0x1C, 0x1234);
    field(0x37) = 9, field(0x1E) = 9, field(0x1F) = 9;
    frame(bank_04_F62B_M1X1);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x12), 4);
    EXPECT_EQ(field(0x26), 1);
    EXPECT_EQ(field(0x27), 1);
    EXPECT_EQ(field(0x28), 2);
    EXPECT_EQ(field(0x2F), 1);
    EXPECT_EQ(field(0x34), 0x0A);
    EXPECT_EQ(field(0x37), 0);
    EXPECT_EQ(field(0x39), 5);
    EXPECT_EQ(field(0x3A), 0x30);
    EXPECT_EQ(field(0x1F), 0);
    EXPECT_EQ(field(0x1E), c.want_gravity);
    EXPECT_EQ(field(0x38), c.fast);
    EXPECT_EQ(field_word(0x1A), c.want_x_speed);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(field_word(0x20), c.want_set);
    EXPECT_EQ(stream(), c.want_stream);
  }
}

TEST_F(Bank04ShotTest, SlotTenFrameEnds) {
  struct Case {
    const char *name;
    uint8_t on_screen, terrain, shot, life;
    bool contact;
    uint8_t want_state, want_sub, want_life;
  };
  const Case cases[] = {
      {"flies on", 0x81, 0x08, 0x01, 5, false, 2, 2, 4},
      {"leaves the window", 0, 0x01, 0x00, 5, false, 4, 1, 5},
      {"wall", 0x81, 0x02, 0x00, 5, false, 4, 0, 5},
      {"floor", 0x81, 0x04, 0x00, 5, false, 4, 0, 5},
      {"destroying shot", 0x81, 0x00, 0x80, 5, false, 4, 0, 5},
      {"contact", 0x81, 0x00, 0x00, 5, true, 4, 0, 5},
      {"life over", 0x81, 0x00, 0x00, 1, false, 4, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    on_screen = c.on_screen, terrain = c.terrain, shot = c.shot, contact = c.contact;
    field(0x01) = 2, field(0x02) = 2, field(0x0B) = 1, field(0x3A) = c.life, field(0x39) = 3;
    frame(bank_04_F62B_M1X1);
    EXPECT_EQ(field(0x01), c.want_state);
    EXPECT_EQ(field(0x02), c.want_sub);
    EXPECT_EQ(field(0x3A), c.want_life);
    EXPECT_EQ(field(0x39), c.on_screen && !(c.terrain & 7) ? 2 : 3);
  }
  // State 4: the burst only from sub-state 0.
  for (uint8_t sub : {0, 1, 2}) {
    SetUp();
    field(0x01) = 4, field(0x02) = sub;
    frame(bank_04_F62B_M1X1);
    EXPECT_EQ(calls_to(0x04D6E0).size(), sub == 0 ? 1u : 0u);
    EXPECT_EQ(calls_to(0x02D933).size(), 1u);
  }
}

TEST_F(Bank04ShotTest, SlotTenHoming) {
  struct Case {
    const char *name;
    uint8_t sub_type, fast, delay, corrections, direction;
    uint16_t x_speed, y_speed, table_x, table_y;
    uint16_t want_y_speed;
    uint8_t want_delay, want_corrections, want_fast;
  };
  const Case cases[] = {
      {"waits", 0, 1, 5, 0, 3, 0x0370, 0x0000, 0x0100, 0x0200, 0x0000, 4, 0, 1},
      {"first correction", 0, 1, 1, 0, 3, 0x0370, 0x0000, 0x0100, 0xFE00, 0xFE00, 1, 1, 1},
      {"table X of the other sign refused", 0, 1, 1, 0, 3, 0x0370, 0x0000, 0xFF00, 0x0200, 0x0000, 1, 0, 1},
      {"later correction of the same Y sign", 0, 1, 1, 4, 3, 0x0370, 0x0100, 0x0100, 0x0300, 0x0300, 1, 5, 1},
      {"later correction of the other Y sign refused", 0, 1, 1, 4, 3, 0x0370, 0x0100, 0x0100, 0xFD00, 0x0100, 1, 4, 1},
      {"count carries into +$38", 0, 1, 1, 0xFF, 3, 0x0370, 0x0100, 0x0100, 0x0300, 0x0300, 1, 0, 2},
      {"direction 0 ignored", 0, 1, 1, 0, 0, 0x0370, 0x0000, 0x0100, 0x0200, 0x0000, 1, 0, 1},
      {"direction $10 ignored", 0, 1, 1, 0, 0x10, 0x0370, 0x0000, 0x0100, 0x0200, 0x0000, 1, 0, 1},
      {"slow form never homes", 0, 0, 1, 0, 3, 0x0270, 0x0000, 0x0100, 0x0200, 0x0000, 1, 0, 0},
      {"lobbed form never homes", 1, 1, 1, 0, 3, 0x0270, 0x0000, 0x0100, 0x0200, 0x0000, 1, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    direction = c.direction;
    set_ram_word(0xE18E + 4 * c.direction, c.table_x);
    set_ram_word(0xE190 + 4 * c.direction, c.table_y);
    field(0x01) = 2, field(0x0B) = c.sub_type, field(0x38) = c.fast, field(0x34) = c.delay;
    field(0x37) = c.corrections, field(0x3A) = 9, field(0x39) = 9;
    set_field_word(0x1A, c.x_speed);
    set_field_word(0x1C, c.y_speed);
    frame(bank_04_F62B_M1X1);
    EXPECT_EQ(field_word(0x1C), c.want_y_speed);
    EXPECT_EQ(field(0x34), c.want_delay);
    EXPECT_EQ(field(0x37), c.want_corrections);
    EXPECT_EQ(field(0x38), c.want_fast);
    EXPECT_EQ(g_cpu.m, 1);
    EXPECT_EQ(field(0x01), 2);
  }
}

TEST_F(Bank04ShotTest, SlotTenTrailEveryFifthFrame) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right);
    SetUp();
    set_ram_word(0xD245, 0xFFF0);
    set_ram_word(0xD247, 0x0010);
    ram(0x1818) = 1;  // the first record is taken
    field(0x01) = 2, field(0x0B) = 1, field(0x3A) = 0x30, field(0x39) = 1;
    field(0x11) = right ? 0x40 : 0x00;
    set_field_word(0x05, 0x0200);
    set_field_word(0x08, 0x0120);
    frame(bank_04_F62B_M1X1);
    EXPECT_EQ(field(0x39), 5);
    const uint16_t t = 0x1838;
    EXPECT_EQ(ram(t + 0x00), 1);
    EXPECT_EQ(ram(t + 0x01), 1);
    EXPECT_EQ(ram(t + 0x02), 0x10);
    EXPECT_EQ(ram(t + 0x03), 0);
    EXPECT_EQ(ram(t + 0x0A), 0x10);
    EXPECT_EQ(ram(t + 0x11), 0x24);
    EXPECT_EQ(ram(t + 0x12), 2);
    EXPECT_EQ(ram(t + 0x16), 0x17);
    EXPECT_EQ(ram(t + 0x18), 0);
    EXPECT_EQ(ram_word(t + 0x05), right ? 0x0210 : 0x01F0);
    EXPECT_EQ(ram_word(t + 0x08), 0x0120);
    EXPECT_EQ(ram_word(t + 0x1A), 0);
    EXPECT_EQ(ram_word(t + 0x1C), 0x0050);
    auto starts = calls_to(0x04B967);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d, t);
    EXPECT_EQ(starts[0].a & 0xFF, 0);
    EXPECT_EQ(g_cpu.D, 0x1000);
    EXPECT_EQ(g_cpu.x, 1);
  }
  // A full list: no record, the timer still starts again.
  SetUp();
  for (int i = 0; i < 40; i++) ram(0x1818 + 0x20 * i) = 1;
  field(0x01) = 2, field(0x0B) = 1, field(0x3A) = 0x30, field(0x39) = 1;
  frame(bank_04_F62B_M1X1);
  EXPECT_EQ(field(0x39), 5);
  EXPECT_EQ(calls_to(0x04B967).size(), 0u);
  EXPECT_EQ(g_cpu.x, 1);
}

TEST_F(Bank04ShotTest, SlotElevenSetUp) {
  for (uint8_t bits : {0x00, 0x06}) {
    SCOPED_TRACE(bits);
    SetUp();
    ram(0x1F822B) = 0x5A;
    ram(0x1F832B) = 0x41;
    ram(0x1F54) = 0x81;
    ram(0x1300 + 0x1F) = bits;
    set_field_word(0x1A, 0x1300);
    field(0x01) = 0, field(0x28) = 7, field(0x30) = 9;
    frame(bank_04_F7CA_M1X1);
    EXPECT_EQ(field(0x01), 2);
    EXPECT_EQ(field(0x30), 0);
    EXPECT_EQ(field(0x18), 0x5A);
    EXPECT_EQ(field(0x11), 0x71);
    EXPECT_EQ(field(0x10), 0x71);
    EXPECT_EQ(field(0x2F), 0x71);
    EXPECT_EQ(field(0x37), 7);
    EXPECT_EQ(field(0x28), 0);
    EXPECT_EQ(field(0x16), 0x2C);
    EXPECT_EQ(field_word(0x20), 0xD253);
    EXPECT_EQ(field(0x1F), bits);
    EXPECT_EQ(ram(0x1F54), 0x81 | bits);
    EXPECT_EQ(stream(), 2);
    EXPECT_EQ(g_cpu.x, 0);
  }
}

}  // namespace
