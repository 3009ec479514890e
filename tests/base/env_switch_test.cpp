// Environment switches: the two "on" rules and the read-once cache.
#include "base/env_switch.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvSwitch, RulesDecideOn) {
  struct Case {
    const char *name;
    const char *value;
    EnvRule rule;
    bool on;
  } cases[] = {
      {"absent present-rule", nullptr, EnvRule::kPresent, false},
      {"empty present-rule", "", EnvRule::kPresent, true},
      {"zero present-rule", "0", EnvRule::kPresent, true},
      {"absent value-rule", nullptr, EnvRule::kValue, false},
      {"empty value-rule", "", EnvRule::kValue, false},
      {"zero value-rule", "0", EnvRule::kValue, false},
      {"zero-prefixed value-rule", "0x1", EnvRule::kValue, false},
      {"one value-rule", "1", EnvRule::kValue, true},
      {"word value-rule", "yes", EnvRule::kValue, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(env_rule_on(c.value, c.rule), c.on);
  }
}

TEST(EnvSwitch, ReadsOnceAndCaches) {
  unsetenv("KRV_TEST_SWITCH");
  static EnvSwitch s("KRV_TEST_SWITCH", EnvRule::kValue);
  EXPECT_FALSE(s.on());
  setenv("KRV_TEST_SWITCH", "1", 1);
  EXPECT_FALSE(s.on());  // cached
  s.reset();
  EXPECT_TRUE(s.on());
  EXPECT_STREQ(s.value(), "1");
  unsetenv("KRV_TEST_SWITCH");
}

TEST(EnvSwitch, LongValues) {
  setenv("KRV_TEST_LONG", "0x20", 1);
  EXPECT_EQ(env_long("KRV_TEST_LONG", 5), 32);
  setenv("KRV_TEST_LONG", "12abc", 1);
  EXPECT_EQ(env_long("KRV_TEST_LONG", 5), 5);
  unsetenv("KRV_TEST_LONG");
  EXPECT_EQ(env_long("KRV_TEST_LONG", 5), 5);
}

}  // namespace
