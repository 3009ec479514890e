// A mod catalogue held in memory behind the provider table, for the Mods page tests:
// packages with features, each feature with options and resources; every operation
// can be made to fail, and every call is counted.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/launcher_mod_provider.h"

struct FakeMods {
  struct Resource {
    std::string id, label, path, kind = "file";
    bool required = true;
  };
  struct Feature {
    std::string pkg, id, name, group;
    bool enabled = false, hidden = false;
    int maturity = 0;
    std::vector<Resource> resources;
  };
  std::vector<std::string> packages;  // ids; name = id
  std::vector<Feature> features;
  std::string error;
  int enable_fails_at = -1;  // the feature_enable call (0-based) that fails
  int enable_calls = 0, get_calls = 0;
  bool refuse_paths = false;
  std::vector<std::string> installed;
  // What an archive brings: path -> (package, feature).
  std::string archive_package = "snowfall", archive_feature = "drift";
  RecompLauncherCModProvider table{};

  FakeMods() {
    table.context = this;
    table.package_count = [](void *c) { return (int)Self(c).packages.size(); };
    table.package_get = [](void *c, int i, RecompLauncherCModPackage *out) {
      FakeMods &f = Self(c);
      if (i < 0 || i >= (int)f.packages.size()) return 0;
      Copy(out->id, f.packages[i]);
      Copy(out->name, f.packages[i]);
      Copy(out->version, "1.0.0");
      return 1;
    };
    table.install = [](void *c, const char *path) {
      FakeMods &f = Self(c);
      f.installed.push_back(path);
      if (std::strstr(path, ".snesmod") == nullptr) {
        f.error = "Not a mod package.";
        return 0;
      }
      f.packages.push_back(f.archive_package);
      f.features.push_back({f.archive_package, f.archive_feature, "Drifting snow", "Weather"});
      return 1;
    };
    table.commit = [](void *, const char *) { return 1; };
    table.error = [](void *c) { return Self(c).error.c_str(); };
    table.feature_count = [](void *c) { return (int)Self(c).features.size(); };
    table.feature_get = [](void *c, int i, RecompLauncherCModFeature *out) {
      FakeMods &f = Self(c);
      f.get_calls++;
      if (i < 0 || i >= (int)f.features.size()) return 0;
      const Feature &x = f.features[i];
      Copy(out->id, x.id);
      Copy(out->package_id, x.pkg);
      Copy(out->package_name, x.pkg);
      Copy(out->name, x.name);
      Copy(out->group, x.group);
      out->enabled = x.enabled;
      out->hidden = x.hidden;
      out->maturity = x.maturity;
      return 1;
    };
    table.feature_option_get = [](void *, const char *, const char *, int, RecompLauncherCModOption *) { return 0; };
    table.feature_enable = [](void *c, const char *pkg, const char *id, int on) {
      FakeMods &f = Self(c);
      if (f.enable_calls++ == f.enable_fails_at) {
        f.error = "The feature is locked.";
        return 0;
      }
      Feature *x = f.Find(pkg, id);
      if (!x) return 0;
      x->enabled = on != 0;
      return 1;
    };
    table.feature_set_option = [](void *, const char *, const char *, const char *, const char *) { return 0; };
    table.archive_extension = ".snesmod";
    table.archive_filter_label = "Halyard mod package (.snesmod)";
    table.feature_resource_count = [](void *c, const char *pkg, const char *id) {
      Feature *x = Self(c).Find(pkg, id);
      return x ? (int)x->resources.size() : 0;
    };
    table.feature_resource_get = [](void *c, const char *pkg, const char *id, int i, RecompLauncherCModResource *out) {
      Feature *x = Self(c).Find(pkg, id);
      if (!x || i < 0 || i >= (int)x->resources.size()) return 0;
      const Resource &r = x->resources[i];
      Copy(out->id, r.id);
      Copy(out->label, r.label);
      Copy(out->path, r.path);
      Copy(out->format, r.kind);
      out->required = r.required;
      return 1;
    };
    table.feature_resource_set_path = [](void *c, const char *pkg, const char *id, const char *res, const char *path) {
      FakeMods &f = Self(c);
      Feature *x = f.Find(pkg, id);
      if (!x || f.refuse_paths) {
        f.error = "Wrong file.";
        return 0;
      }
      for (Resource &r : x->resources)
        if (r.id == res) r.path = path;
      return 1;
    };
  }
  Feature *Find(const char *pkg, const char *id) {
    for (Feature &x : features)
      if (x.pkg == pkg && x.id == id) return &x;
    return nullptr;
  }
  static FakeMods &Self(void *c) { return *static_cast<FakeMods *>(c); }
  template <size_t N>
  static void Copy(char (&out)[N], const std::string &s) {
    std::snprintf(out, N, "%s", s.c_str());
  }
};
