// The main loop's gesture rule: a held gesture fires once per hold, needs every one of
// its buttons and stick clicks, and rearms when released.
#include "host/host_loop.h"

#include <gtest/gtest.h>

namespace {

TEST(HostLoop, GestureFiresOncePerHold) {
  PadGesture g = {};
  g.buttons = 0x4;         // Select
  g.stick_clicks = 0x100;  // right stick click
  g.enabled = 1;
  struct Step {
    uint32_t pad, clicks;
    bool fires;
  } steps[] = {
      {0x4, 0, false},        // Select alone
      {0x4, 0x100, true},     // Select + R3
      {0x4, 0x100, false},    // still held: once
      {0x804, 0x100, false},  // more buttons, same hold
      {0x0, 0x100, false},    // released
      {0x4, 0x100, true},     // a new hold fires again
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << s.pad << "/" << s.clicks);
    EXPECT_EQ(PadGestureFires(&g, s.pad, s.clicks), s.fires);
  }
  g.enabled = 0;
  g.latched = 0;
  EXPECT_FALSE(PadGestureFires(&g, 0x4, 0x100));
}

}  // namespace
