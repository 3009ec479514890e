// The launcher's view of the mod runtime: the provider table whose slots list
// packages, versions, features, options, resources and diagnostics into the
// launcher's fixed records, and the commands that change the selection, install or
// remove package versions and commit. Every slot works on the runtime singleton.
#include <cstdio>
#include <cstring>

#include "base/launcher_mod_provider.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"

namespace Halyard {

namespace {

template <size_t N>
void copy(char (&dst)[N], const std::string &src) {
  std::snprintf(dst, N, "%s", src.c_str());
}

// A command that succeeded: revalidate and clear the last error.
int done() {
  refresh_validation();
  state().last_error.clear();
  return 1;
}

int failed(const std::string &message) {
  state().last_error = message;
  return 0;
}

bool has_diagnostic(const Runtime &rt, const std::string &package_id, const std::string *feature_id) {
  for (const Diagnostic &d : rt.validation.diagnostics)
    if (d.package_id == package_id && (!feature_id || d.feature_id == *feature_id)) return true;
  return false;
}

int options_of(const Package &p, const std::string &feature_id) {
  int n = 0;
  for (const Option &o : p.options) n += o.feature == feature_id;
  return n;
}

// The selected version of a package and one of its features, or null.
const Feature *lookup(Runtime &rt, const char *package_id, const char *feature_id, const Package **package) {
  if (!package_id || !feature_id) return nullptr;
  const Package *p = selected_package(rt, package_id);
  *package = p;
  return p ? find_feature(*p, feature_id) : nullptr;
}

template <typename T>
std::vector<const T *> of_feature(const std::vector<T> &list, const std::string &feature_id) {
  std::vector<const T *> out;
  for (const T &item : list)
    if (item.feature == feature_id) out.push_back(&item);
  return out;
}

int provider_package_count(void *) {
  return mod_entry("provider_package_count", 0, [] { return (int)visible_packages(state()).size(); });
}

int provider_package_get(void *, int index, RecompLauncherCModPackage *out) {
  return mod_entry("provider_package_get", 0, [&] {
    Runtime &rt = state();
    std::vector<const Package *> list = visible_packages(rt);
    if (!out || index < 0 || index >= (int)list.size()) return 0;
    const Package &p = *list[index];
    std::memset(out, 0, sizeof *out);
    copy(out->id, p.id), copy(out->version, p.version), copy(out->name, p.name), copy(out->author, p.author);
    copy(out->description, p.description), copy(out->license, p.license);
    for (const Feature &f : p.features) {
      out->enabled |= feature_enabled(rt, p, f) ? 1 : 0;
      out->option_count += options_of(p, f.id);
    }
    out->removable = p.engine_owned ? 0 : 1;
    out->needs_attention = has_diagnostic(rt, p.id, nullptr) ? 1 : 0;
    copy(out->status, out->needs_attention ? "Needs attention" : out->enabled ? "Enabled" : "Installed");
    return 1;
  });
}

int provider_option_get(void *, const char *, int, RecompLauncherCModOption *) { return 0; }
int provider_choice_get(void *, const char *, const char *, int, RecompLauncherCModChoice *) { return 0; }

int provider_version_count(void *, const char *package_id) {
  return mod_entry("provider_version_count", 0, [&] {
    if (!package_id) return 0;
    auto it = state().packages.find(package_id);
    return it == state().packages.end() ? 0 : (int)it->second.size();
  });
}

int provider_version_get(void *, const char *package_id, int index, RecompLauncherCModVersion *out) {
  return mod_entry("provider_version_get", 0, [&] {
    Runtime &rt = state();
    if (!package_id || !out || index < 0) return 0;
    auto it = rt.packages.find(package_id);
    if (it == rt.packages.end() || index >= (int)it->second.size()) return 0;
    auto ver = std::next(it->second.begin(), index);
    const Package *in_use = selected_package(rt, package_id);
    std::memset(out, 0, sizeof *out);
    copy(out->version, ver->first);
    out->selected = in_use && in_use->version == ver->first;
    out->removable = 1;
    if (out->selected)
      for (const Feature &f : in_use->features)
        if (feature_enabled(rt, *in_use, f)) out->removable = 0;
    return 1;
  });
}

int provider_install(void *, const char *archive_path) {
  return mod_entry("provider_install", 0, [&] {
    if (!archive_path) return 0;
    Runtime &rt = state();
    std::string id, version, why;
    if (!install_archive(rt, archive_path, &id, &version, &why, false)) return failed(why);
    if (!scan(rt, &why)) return failed(why);
    rt.selections[id].version = version;
    return done();
  });
}

int provider_remove(void *, const char *package_id, const char *version) {
  return mod_entry("provider_remove", 0, [&] {
    Runtime &rt = state();
    if (!package_id || !version) return failed("Cannot remove package version.");
    auto it = rt.packages.find(package_id);
    if (it == rt.packages.end() || !it->second.count(version)) return failed("Cannot remove package version.");
    const Package &p = it->second.at(version);
    if (p.engine_owned) return 0;
    const Package *in_use = selected_package(rt, package_id);
    if (in_use == &p)
      for (const Feature &f : p.features)
        if (feature_enabled(rt, p, f)) return failed("Disable this package's features before removing it.");
    // The folder is named from the catalogue's own id and version (both checked when read).
    if (!valid_id(package_id) || !valid_version(version)) return failed("Cannot remove package version.");
    const std::filesystem::path folder = rt.root / "packages" / package_id / version;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return failed("Cannot remove package version.");
    std::filesystem::remove_all(folder, ec);
    if (ec) return failed("Cannot remove package version.");
    rt.digest_cache.erase(std::string(package_id) + "@" + version);
    std::string why;
    if (!scan(rt, &why)) return failed(why);
    return done();
  });
}

int provider_enable(void *, const char *package_id, int on) {
  return mod_entry("provider_enable", 0, [&] {
    Runtime &rt = state();
    const Package *p = package_id ? selected_package(rt, package_id) : nullptr;
    if (!p) return 0;
    for (const Feature &f : p->features) {
      PackageSelection &sel = pin(rt, *p);
      FeatureSelection &fs = sel.features[f.id];
      fs.enabled = on != 0, fs.has_enabled = true;
      if (on) deselect_plugin_rivals(rt, *p, f);
    }
    return done();
  });
}

int provider_select(void *, const char *package_id, const char *version) {
  return mod_entry("provider_select", 0, [&] {
    Runtime &rt = state();
    auto it = package_id ? rt.packages.find(package_id) : rt.packages.end();
    if (it == rt.packages.end() || !version || !it->second.count(version)) return failed("Unknown package version.");
    rt.selections[package_id].version = version;
    return done();
  });
}

int provider_set_option(void *, const char *, const char *, const char *) {
  return failed("Package-level options are not used; edit the feature.");
}

int provider_commit(void *, const char *rom_path) {
  return mod_entry("provider_commit", 0, [&] { return mod_runtime_commit(rom_path ? rom_path : "", nullptr) ? 1 : 0; });
}

const char *provider_error(void *) { return state().last_error.c_str(); }

int provider_feature_count(void *) {
  return mod_entry("provider_feature_count", 0, [] { return (int)selected_features(state()).size(); });
}

int provider_feature_get(void *, int index, RecompLauncherCModFeature *out) {
  return mod_entry("provider_feature_get", 0, [&] {
    Runtime &rt = state();
    auto list = selected_features(rt);
    if (!out || index < 0 || index >= (int)list.size()) return 0;
    const Package &p = *list[index].first;
    const Feature &f = *list[index].second;
    std::memset(out, 0, sizeof *out);
    copy(out->id, f.id), copy(out->name, f.name), copy(out->description, f.description), copy(out->group, f.group);
    copy(out->package_id, p.id), copy(out->package_version, p.version), copy(out->package_name, p.name);
    copy(out->package_author, p.author);
    out->enabled = feature_enabled(rt, p, f) ? 1 : 0;
    out->option_count = options_of(p, f.id);
    out->needs_attention = has_diagnostic(rt, p.id, &f.id) ? 1 : 0;
    copy(out->status, out->needs_attention ? "Needs attention" : out->enabled ? "Enabled" : "Disabled");
    if (p.engine_owned) {
      const ModHostServices &host = g_mod_host_services;
      out->hidden = !(host.capture_exposed && host.capture_exposed());
      const char *source = host.capture_setting_source ? host.capture_setting_source() : "default";
      copy(out->status, std::string(out->enabled ? "Capturing" : "Disabled") + " (" + source + ")");
    }
    return 1;
  });
}

int provider_feature_option_get(void *, const char *package_id, const char *feature_id, int index,
                                RecompLauncherCModOption *out) {
  return mod_entry("provider_feature_option_get", 0, [&] {
    Runtime &rt = state();
    const Package *p = nullptr;
    const Feature *f = lookup(rt, package_id, feature_id, &p);
    if (!f || !out || index < 0) return 0;
    auto list = of_feature(p->options, f->id);
    if (index >= (int)list.size()) return 0;
    const Option &o = *list[index];
    std::memset(out, 0, sizeof *out);
    copy(out->id, o.id), copy(out->label, o.label), copy(out->description, o.description), copy(out->group, o.group);
    copy(out->default_value, o.default_value);
    out->min = o.min, out->max = o.max, out->step = o.step;
    out->choice_count = (int32_t)o.choices.size();
    out->type = o.type == OptionType::Boolean ? 0 : o.type == OptionType::Choice ? 1 : 2;
    PackageSelection &sel = pin(rt, *p);
    const FeatureSelection &fs = sel.features[f->id];
    auto v = fs.values.find(o.id);
    copy(out->value, v != fs.values.end() ? v->second : o.default_value);
    return 1;
  });
}

int provider_feature_choice_get(void *, const char *package_id, const char *feature_id, const char *option_id,
                                int index, RecompLauncherCModChoice *out) {
  return mod_entry("provider_feature_choice_get", 0, [&] {
    Runtime &rt = state();
    const Package *p = package_id ? selected_package(rt, package_id) : nullptr;
    const Option *o = p && feature_id && option_id ? find_option(*p, feature_id, option_id) : nullptr;
    if (!o || !out || index < 0 || index >= (int)o->choices.size()) return 0;
    std::memset(out, 0, sizeof *out);
    copy(out->value, o->choices[index].value), copy(out->label, o->choices[index].label);
    return 1;
  });
}

std::vector<const Diagnostic *> diagnostics_of(const char *package_id, const char *feature_id) {
  std::vector<const Diagnostic *> out;
  if (!package_id || !feature_id) return out;
  for (const Diagnostic &d : state().validation.diagnostics)
    if (d.package_id == package_id && d.feature_id == feature_id) out.push_back(&d);
  return out;
}

int provider_diagnostic_count(void *, const char *package_id, const char *feature_id) {
  return mod_entry("provider_diagnostic_count", 0, [&] { return (int)diagnostics_of(package_id, feature_id).size(); });
}

int provider_diagnostic_get(void *, const char *package_id, const char *feature_id, int index,
                            RecompLauncherCModDiagnostic *out) {
  return mod_entry("provider_diagnostic_get", 0, [&] {
    auto list = diagnostics_of(package_id, feature_id);
    if (!out || index < 0 || index >= (int)list.size()) return 0;
    const Diagnostic &d = *list[index];
    std::memset(out, 0, sizeof *out);
    out->severity = 2;
    copy(out->message, d.message), copy(out->detail, d.detail);
    copy(out->related_package_id, d.related_package_id), copy(out->related_feature_id, d.related_feature_id);
    return 1;
  });
}

int provider_feature_resource_count(void *, const char *package_id, const char *feature_id) {
  return mod_entry("provider_feature_resource_count", 0, [&] {
    const Package *p = nullptr;
    const Feature *f = lookup(state(), package_id, feature_id, &p);
    return f ? (int)of_feature(p->resources, f->id).size() : 0;
  });
}

int provider_feature_resource_get(void *, const char *package_id, const char *feature_id, int index,
                                  RecompLauncherCModResource *out) {
  return mod_entry("provider_feature_resource_get", 0, [&] {
    Runtime &rt = state();
    const Package *p = nullptr;
    const Feature *f = lookup(rt, package_id, feature_id, &p);
    if (!f || !out || index < 0) return 0;
    auto list = of_feature(p->resources, f->id);
    if (index >= (int)list.size()) return 0;
    const Resource &r = *list[index];
    const std::string path = resource_path(rt, *p, *f, r);
    std::string status;
    const bool valid = validate_resource_file(r, path, &status);
    std::memset(out, 0, sizeof *out);
    copy(out->id, r.id), copy(out->label, r.label), copy(out->description, r.description);
    copy(out->file_patterns, r.file_patterns), copy(out->file_description, r.file_description);
    copy(out->format, r.format), copy(out->path, path), copy(out->status, status);
    out->required = r.required, out->valid = valid;
    return 1;
  });
}

int provider_feature_resource_set_path(void *, const char *package_id, const char *feature_id, const char *resource_id,
                                       const char *path) {
  return mod_entry("provider_feature_resource_set_path", 0, [&] {
    Runtime &rt = state();
    const Package *p = nullptr;
    const Feature *f = lookup(rt, package_id, feature_id, &p);
    const Resource *r = f && resource_id ? find_resource(*p, f->id, resource_id) : nullptr;
    if (!r || !path) return 0;
    if (!r->shared_key.empty()) {
      rt.shared_resources[r->shared_key] = path;
    } else {
      PackageSelection &sel = pin(rt, *p);
      sel.features[f->id].resources[r->id] = path;
    }
    return done();
  });
}

// Packages the scan left out, so the launcher can say why a package is missing.
int provider_broken_package_count(void *) { return (int)state().skipped_packages.size(); }

int provider_broken_package_get(void *, int index, RecompLauncherCModDiagnostic *out) {
  const auto &list = state().skipped_packages;
  if (!out || index < 0 || index >= (int)list.size()) return 0;
  std::memset(out, 0, sizeof *out);
  out->severity = 2;
  copy(out->message, "package");
  copy(out->detail, list[index]);
  return 1;
}

RecompLauncherCModProvider s_provider = {
    nullptr,
    provider_package_count,
    provider_package_get,
    provider_option_get,
    provider_choice_get,
    provider_version_count,
    provider_version_get,
    provider_install,
    provider_remove,
    provider_enable,
    provider_select,
    provider_set_option,
    provider_commit,
    provider_error,
    provider_feature_count,
    provider_feature_get,
    provider_feature_option_get,
    provider_feature_choice_get,
    provider_feature_enable,
    provider_feature_set_option,
    provider_diagnostic_count,
    provider_diagnostic_get,
    ".snesmod",
    "Halyard mod package (.snesmod)",
    nullptr,
    provider_feature_resource_count,
    provider_feature_resource_get,
    provider_feature_resource_set_path,
    provider_broken_package_count,
    provider_broken_package_get,
    0,
    0,
    nullptr,
    nullptr,
};

}  // namespace

int provider_feature_enable(void *, const char *package_id, const char *feature_id, int on) {
  return mod_entry("provider_feature_enable", 0, [&] {
    Runtime &rt = state();
    const Package *p = nullptr;
    const Feature *f = lookup(rt, package_id, feature_id, &p);
    if (!f) return 0;
    PackageSelection &sel = pin(rt, *p);
    FeatureSelection &fs = sel.features[f->id];
    fs.has_enabled = true, fs.enabled = on != 0;
    if (p->engine_owned && g_mod_host_services.capture_set_selection)
      g_mod_host_services.capture_set_selection(fs.enabled);
    if (on) deselect_plugin_rivals(rt, *p, *f);
    return done();
  });
}

int provider_feature_set_option(void *, const char *package_id, const char *feature_id, const char *option_id,
                                const char *value) {
  return mod_entry("provider_feature_set_option", 0, [&] {
    Runtime &rt = state();
    const Package *p = nullptr;
    const Feature *f = lookup(rt, package_id, feature_id, &p);
    const Option *o = f && option_id ? find_option(*p, f->id, option_id) : nullptr;
    if (!o || !value) return 0;
    std::string why;
    if (!validate_option_value(*o, value, &why)) return failed(why);
    PackageSelection &sel = pin(rt, *p);
    sel.features[f->id].values[o->id] = value;
    return done();
  });
}

RecompLauncherCModProvider *mod_runtime_launcher_provider() { return &s_provider; }

}  // namespace Halyard
