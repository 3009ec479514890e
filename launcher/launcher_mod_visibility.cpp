// Listing rules of the mod catalogue (see launcher_mod_visibility.h). A feature's
// `hidden` word marks a developer feature; the provider's `conceal_hidden` word asks
// that such features leave every list.
#include "launcher/launcher_mod_visibility.h"

#include <cstring>

#include "base/launcher_mod_provider.h"

namespace {

bool Conceals(const RecompLauncherCModProvider *p) { return p && p->conceal_hidden; }

bool CanList(const RecompLauncherCModProvider *p) { return p && p->feature_count && p->feature_get; }

}  // namespace

int launcher_mod_feature_concealed(const RecompLauncherCModProvider *provider,
                                   const RecompLauncherCModFeature *feature) {
  return feature && feature->hidden && Conceals(provider) ? 1 : 0;
}

int launcher_mod_feature_listed(const RecompLauncherCModProvider *provider, const RecompLauncherCModFeature *feature) {
  if (!feature) return 0;
  if (!feature->hidden) return 1;
  if (Conceals(provider)) return 0;
  return feature->enabled ? 1 : 0;
}

int launcher_mod_package_listed(const RecompLauncherCModProvider *provider, const RecompLauncherCModPackage *package) {
  if (!CanList(provider) || !package || !Conceals(provider)) return 1;
  bool concealed = false;
  int n = provider->feature_count(provider->context);
  for (int i = 0; i < n; i++) {
    RecompLauncherCModFeature f{};
    if (!provider->feature_get(provider->context, i, &f)) continue;
    if (std::strcmp(f.package_id, package->id) != 0) continue;
    if (!f.hidden) return 1;
    concealed = true;
  }
  return concealed ? 0 : 1;
}

int launcher_mod_listed_feature_count(const RecompLauncherCModProvider *provider) {
  if (!CanList(provider)) return 0;
  int n = provider->feature_count(provider->context), listed = 0;
  for (int i = 0; i < n; i++) {
    RecompLauncherCModFeature f{};
    if (provider->feature_get(provider->context, i, &f) && launcher_mod_feature_listed(provider, &f)) listed++;
  }
  return listed;
}
