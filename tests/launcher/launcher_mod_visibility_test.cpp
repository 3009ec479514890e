// Which features and packages reach the Mods lists: developer features stay listed
// only while enabled, and vanish entirely when the provider conceals them.
#include "launcher/launcher_mod_visibility.h"

#include <gtest/gtest.h>

#include "fake_mod_provider.h"

namespace {

RecompLauncherCModFeature Feature(bool developer, bool enabled) {
  RecompLauncherCModFeature f{};
  f.hidden = developer;
  f.enabled = enabled;
  return f;
}

TEST(LauncherModVisibility, FeatureRules) {
  FakeMods open, concealing;
  concealing.table.conceal_hidden = 1;
  struct Case {
    const char *name;
    const RecompLauncherCModProvider *provider;
    bool developer, enabled;
    int listed, concealed;
  } cases[] = {
      {"ordinary, no provider", nullptr, false, false, 1, 0},
      {"developer on, no provider", nullptr, true, true, 1, 0},
      {"developer off, no provider", nullptr, true, false, 0, 0},
      {"developer on, provider shows", &open.table, true, true, 1, 0},
      {"developer off, provider shows", &open.table, true, false, 0, 0},
      {"developer on, provider conceals", &concealing.table, true, true, 0, 1},
      {"ordinary, provider conceals", &concealing.table, false, true, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RecompLauncherCModFeature f = Feature(c.developer, c.enabled);
    EXPECT_EQ(launcher_mod_feature_listed(c.provider, &f), c.listed);
    EXPECT_EQ(launcher_mod_feature_concealed(c.provider, &f), c.concealed);
  }
  EXPECT_EQ(launcher_mod_feature_listed(&concealing.table, nullptr), 0);
  EXPECT_EQ(launcher_mod_feature_concealed(&concealing.table, nullptr), 0);
}

TEST(LauncherModVisibility, PackagesHideOnlyWhenEveryFeatureIsConcealed) {
  FakeMods mods;
  mods.features = {{"tools", "probe", "Probe"}, {"mixed", "probe2", "Probe 2"}, {"mixed", "hud", "HUD"}};
  mods.features[0].hidden = mods.features[1].hidden = true;
  mods.features[0].enabled = true;
  RecompLauncherCModPackage tools{}, mixed{}, empty{};
  std::snprintf(tools.id, sizeof tools.id, "tools");
  std::snprintf(mixed.id, sizeof mixed.id, "mixed");
  std::snprintf(empty.id, sizeof empty.id, "empty");

  // Not concealing: listed without asking the provider.
  EXPECT_EQ(launcher_mod_package_listed(&mods.table, &tools), 1);
  EXPECT_EQ(mods.get_calls, 0);
  EXPECT_EQ(launcher_mod_listed_feature_count(&mods.table), 2);  // the enabled developer feature and HUD

  mods.table.conceal_hidden = 1;
  EXPECT_EQ(launcher_mod_package_listed(&mods.table, &tools), 0);
  EXPECT_EQ(launcher_mod_package_listed(&mods.table, &mixed), 1);
  EXPECT_EQ(launcher_mod_package_listed(&mods.table, &empty), 1);
  EXPECT_EQ(launcher_mod_package_listed(nullptr, &tools), 1);
  EXPECT_EQ(launcher_mod_listed_feature_count(&mods.table), 1);
  EXPECT_EQ(launcher_mod_listed_feature_count(nullptr), 0);
}

}  // namespace
