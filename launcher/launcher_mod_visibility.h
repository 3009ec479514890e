// Which mod packages and features reach the launcher's lists: a provider may conceal
// developer features, and a developer feature stays listed only while it is enabled
// so that it can be switched off. Plain functions over the provider table; the Mods
// page, the page switch and the lobby's mod views call them.
#pragma once

struct RecompLauncherCModProvider;
struct RecompLauncherCModFeature;
struct RecompLauncherCModPackage;

// 1 when the feature is a developer feature and the provider conceals those.
int launcher_mod_feature_concealed(const RecompLauncherCModProvider *provider,
                                   const RecompLauncherCModFeature *feature);
// 1 when the feature's row is shown.
int launcher_mod_feature_listed(const RecompLauncherCModProvider *provider, const RecompLauncherCModFeature *feature);
// 1 when the package's row is shown: hidden only when every feature it owns is concealed.
int launcher_mod_package_listed(const RecompLauncherCModProvider *provider, const RecompLauncherCModPackage *package);
// How many features launcher_mod_feature_listed would show.
int launcher_mod_listed_feature_count(const RecompLauncherCModProvider *provider);
