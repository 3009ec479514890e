// Boot timing: which switch values turn the marks on.
#include "launcher/launcher_boot_timing.h"

#include <gtest/gtest.h>

namespace {

TEST(LauncherBootTiming, SwitchValues) {
  struct Case {
    const char *psx, *zav;
    bool want;
  } cases[] = {{nullptr, nullptr, false}, {nullptr, "yes", true}, {nullptr, "0", false},
               {nullptr, "0yes", false},  {nullptr, "", false},   {"1", "0", true},
               {"0", "yes", false},       {"", "yes", true},      {"off", nullptr, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.psx ? c.psx : "(unset)") + " / " + (c.zav ? c.zav : "(unset)"));
    EXPECT_EQ(launcher_boot_timing_wanted(c.psx, c.zav), c.want);
  }
}

}  // namespace
