// Tests of the execution-mode policy: resolution from the environment (each case in
// a child process, since the mode is resolved once per process), the predicates and
// the optimization and fallback counters.
#include "runtime/execution_mode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(ExecutionModeTest, ResolvesFromTheEnvironmentOnce) {
  struct Case {
    const char *name;
    const char *mode;   // HALYARD_EXECUTION_MODE, null = unset
    const char *floor;  // HALYARD_FORCE_FLOOR, null = unset
    uint32_t build_default;
    int want;
    const char *message;
  } cases[] = {
      {"build default", nullptr, nullptr, 4, 4, "policy=auto \\(default auto, from build default\\)"},
      {"any letter case", "Verify", nullptr, 1, 3, "policy=verify .* optimized=allowed publishes=floor"},
      {"hle alias", "hle", nullptr, 0, 1, "from HALYARD_EXECUTION_MODE"},
      {"unknown name keeps the default", "fast", nullptr, 2, 2, "ignoring HALYARD_EXECUTION_MODE='fast'"},
      {"floor switch off by 0", "on", "0", 0, 1, "policy=on"},
      {"floor switch wins", "on", "1", 1, 0, "policy=off .* from HALYARD_FORCE_FLOOR\\) .* optimized=blocked"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          if (c.mode)
            setenv("HALYARD_EXECUTION_MODE", c.mode, 1);
          else
            unsetenv("HALYARD_EXECUTION_MODE");
          if (c.floor)
            setenv("HALYARD_FORCE_FLOOR", c.floor, 1);
          else
            unsetenv("HALYARD_FORCE_FLOOR");
          uint32_t mode = halyard_execution_mode(c.build_default);
          unsetenv("HALYARD_EXECUTION_MODE");
          exit(halyard_execution_mode(0) == mode ? (int)mode : 99);
        },
        testing::ExitedWithCode(c.want), c.message);
  }
}

TEST(ExecutionModeTest, NamesAndPredicates) {
  EXPECT_STREQ(halyard_execution_mode_name(3), "verify");
  EXPECT_STREQ(halyard_execution_mode_name(9), "off");
  EXPECT_FALSE(halyard_execution_optimized_allowed(kExecutionModeOff));
  EXPECT_TRUE(halyard_execution_optimized_allowed(kExecutionModeVerify));
  EXPECT_TRUE(halyard_execution_publishes_floor(kExecutionModeVerify));
  EXPECT_FALSE(halyard_execution_publishes_floor(kExecutionModeOn));
  EXPECT_TRUE(halyard_execution_fallback_is_failure(kExecutionModeForce));
}

TEST(ExecutionModeTest, OptimizationsPastThe32ndAreCountedNotListed) {
  EXPECT_EXIT(
      {
        static char names[33][8];
        for (int i = 0; i < 33; i++) {
          snprintf(names[i], sizeof names[i], "opt%d", i);
          halyard_execution_register_optimization(names[i]);
        }
        halyard_execution_register_optimization("");
        halyard_execution_mode(1);
        exit((int)halyard_execution_optimization_count());
      },
      testing::ExitedWithCode(33), "registered optimization: opt32\n(.|\n)*optimization\\[31\\]=opt31\n$");
}

TEST(ExecutionModeTest, FallbacksAreCountedAndReportedSparsely) {
  testing::internal::CaptureStderr();
  uint32_t start = halyard_execution_fallback_count();
  for (int i = 0; i < 300; i++) halyard_execution_note_fallback(i == 0 ? nullptr : "site");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(halyard_execution_fallback_count(), start + 300);
  if (start == 0) {
    EXPECT_NE(err.find("[execution_mode] FALLBACK to floor: (unnamed) (total 1)\n"), std::string::npos);
    EXPECT_NE(err.find("(total 8)\n"), std::string::npos);
    EXPECT_EQ(err.find("(total 9)\n"), std::string::npos);
    EXPECT_NE(err.find("(total 256)\n"), std::string::npos);
  }
}

}  // namespace
