// Mod sets: the canonical text of the features that can change the simulation (what
// an input replay records and peers compare), its check against another side's text
// and adoption, the cosmetic allow-list that exempts presentation-only packages, and
// small catalogue queries (installed rows, whether a package is installed, its folder).
#include <cstdio>
#include <cstring>

#include "mods/mod_runtime.h"
#include "mods/mod_runtime_internal.h"

namespace Halyard {

namespace {

enum class Counted { No, Yes, Exempt };

// How the effective set treats one feature of a selected package.
Counted classify(Runtime &rt, const Package &p, const Feature &f) {
  if (p.engine_owned) return feature_enabled(rt, p, f) ? Counted::Exempt : Counted::No;
  if (!feature_enabled(rt, p, f)) return Counted::No;
  if (claim_admissible(rt, p, f) && cosmetic_allowed(rt, p)) return Counted::Exempt;
  return Counted::Yes;
}

// Package ids with a selection entry and a selected package, in key order.
std::vector<std::pair<std::string, const Package *>> selected_entries(Runtime &rt) {
  std::vector<std::string> ids;
  for (const auto &entry : rt.selections) ids.push_back(entry.first);
  std::vector<std::pair<std::string, const Package *>> out;
  for (const std::string &id : ids)
    if (const Package *p = selected_package(rt, id)) out.emplace_back(id, p);
  return out;
}

std::string effective_set(Runtime &rt) {
  std::string text;
  for (const auto &[id, p] : selected_entries(rt)) {
    for (const Feature &f : p->features) {
      if (classify(rt, *p, f) != Counted::Yes) continue;
      text += id + "@" + rt.selections[id].version + "/" + f.id;
      std::map<std::string, std::string> values;
      const FeatureSelection &fs = rt.selections[id].features[f.id];
      for (const Option &o : p->options) {
        if (o.feature != f.id) continue;
        auto v = fs.values.find(o.id);
        values[o.id] = v != fs.values.end() ? v->second : o.default_value;
      }
      for (const auto &[option, value] : values) text += " " + option + "=" + value;
      text += "\n";
    }
  }
  return text.empty() ? "(none)\n" : text;
}

// One line of a set text: package id, version, feature id and the text after it.
struct SetLine {
  std::string id, version, feature, rest;
};

std::vector<SetLine> set_lines(const std::string &text) {
  std::vector<SetLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line == "(none)") continue;
    const size_t at = line.find('@');
    if (at == std::string::npos) continue;
    const size_t slash = line.find('/', at + 1);
    if (slash == std::string::npos) continue;
    SetLine l{line.substr(0, at), line.substr(at + 1, slash - at - 1), line.substr(slash + 1), ""};
    const size_t blank = l.feature.find(' ');
    if (blank != std::string::npos) l.rest = l.feature.substr(blank + 1), l.feature.resize(blank);
    lines.push_back(std::move(l));
  }
  return lines;
}

// The blank-separated tokens that hold '='.
std::vector<std::pair<std::string, std::string>> option_tokens(const std::string &rest) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find(' ', start);
    if (end == std::string::npos) end = rest.size();
    const std::string token = rest.substr(start, end - start);
    const size_t eq = token.find('=');
    if (eq != std::string::npos) out.emplace_back(token.substr(0, eq), token.substr(eq + 1));
    start = end + 1;
  }
  return out;
}

unsigned check_set(Runtime &rt, const char *text, std::string &message) {
  if (!text) return message = "no set supplied", 3;
  const std::string local = effective_set(rt);
  if (local.size() > 4095) return message = "local mod set too large to compare", 4;
  if (local == text) return message.clear(), 0;
  for (const SetLine &l : set_lines(text)) {
    auto pkg = rt.packages.find(l.id);
    if (pkg == rt.packages.end() || pkg->second.empty()) return message = "missing mod: " + l.id, 1;
    auto ver = pkg->second.find(l.version);
    if (ver == pkg->second.end()) return message = l.id + " needs version " + l.version, 2;
    if (!find_feature(ver->second, l.feature)) return message = l.id + " has no feature " + l.feature, 3;
    for (const auto &[option, value] : option_tokens(l.rest)) {
      const Option *o = find_option(ver->second, l.feature, option);
      if (!o) return message = l.id + " has no option " + option, 3;
      if (!validate_option_value(*o, value, nullptr)) return message = option + "=" + value + " not available here", 3;
    }
  }
  return message = "your selection differs; match the host's", 3;
}

// Fills a row: false when the id or version does not fit (the row is not used).
bool fill_row(ModPackageRow &row, const std::string &id, const std::string &version, const Package &p) {
  std::memset(&row, 0, sizeof row);
  if (id.size() >= sizeof row.id || version.size() >= sizeof row.version) return false;
  std::memcpy(row.id, id.data(), id.size());
  std::memcpy(row.version, version.data(), version.size());
  const std::string &name = p.name.empty() ? id : p.name;
  if (name.size() < sizeof row.name) std::memcpy(row.name, name.data(), name.size());
  return true;
}

}  // namespace

bool cosmetic_allowed(Runtime &rt, const Package &p) {
  if (rt.cosmetic_allow.empty() || p.id.empty() || p.version.empty()) return false;
  const std::string key = p.id + "@" + p.version;
  size_t start = 0;
  const std::string &list = rt.cosmetic_allow;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = trim(list.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    const size_t hash = entry.find('#');
    const std::string entry_key = trim(entry.substr(0, hash));
    const std::string pinned = hash == std::string::npos ? "" : trim(entry.substr(hash + 1));
    if (entry_key != key) continue;
    if (pinned.empty()) return true;
    std::string digest;
    if (!package_digest(rt, p.id, p.version, digest)) return false;
    if (digest.size() == pinned.size() && strncasecmp(digest.c_str(), pinned.c_str(), digest.size()) == 0) return true;
  }
  return false;
}

}  // namespace Halyard

using namespace Halyard;

int snes_mod_runtime_effective_set_c(char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_effective_set_c", 0, [&] {
    const std::string text = effective_set(state());
    put_text(out, out_cap, text);
    return (int)text.size();
  });
}

unsigned snes_mod_runtime_check_set_c(const char *set_text, char *error_out, int error_cap) {
  return mod_entry("snes_mod_runtime_check_set_c", 0u, [&] {
    std::string message;
    const unsigned code = check_set(state(), set_text, message);
    if (error_cap > 0) put_text(error_out, (size_t)error_cap, message);
    return code;
  });
}

unsigned snes_mod_runtime_adopt_set_c(const char *set_text, char *error_out, unsigned error_cap) {
  return mod_entry("snes_mod_runtime_adopt_set_c", 0u, [&] {
    auto result = [&](unsigned code, const std::string &m) {
      put_text(error_out, error_cap, m);
      return code;
    };
    if (!set_text) return result(3, "no set supplied");
    Runtime &rt = state();
    std::string message;
    const unsigned code = check_set(rt, set_text, message);
    if (message.size() > 95) message.resize(95);
    if (code != 3) return result(code, message);
    for (const auto &[id, p] : selected_entries(rt)) {
      if (p->engine_owned) continue;
      for (const Feature &f : p->features)
        if (!(claim_admissible(rt, *p, f) && cosmetic_allowed(rt, *p)))
          provider_feature_enable(nullptr, id.c_str(), f.id.c_str(), 0);
    }
    for (const SetLine &l : set_lines(set_text)) {
      auto pkg = rt.packages.find(l.id);
      if (pkg != rt.packages.end() && pkg->second.count(l.version)) rt.selections[l.id].version = l.version;
      if (!provider_feature_enable(nullptr, l.id.c_str(), l.feature.c_str(), 1))
        return result(3, "could not enable " + l.id + "/" + l.feature);
      for (const auto &[option, value] : option_tokens(l.rest))
        if (!provider_feature_set_option(nullptr, l.id.c_str(), l.feature.c_str(), option.c_str(), value.c_str()))
          return result(3, "could not set " + option + "=" + value);
    }
    if (!save_state(rt, &rt.last_error))
      return result(3, rt.last_error.empty() ? "could not save the adopted settings" : rt.last_error);
    return result(0, "");
  });
}

int snes_mod_runtime_plan_rows_c(ModPackageRow *rows, int row_count) {
  int filled = 0;
  mod_entry("snes_mod_runtime_plan_rows_c", 0, [&] {
    Runtime &rt = state();
    if (!rows || row_count <= 0 || !rt.initialized) return 0;
    for (const auto &[id, p] : selected_entries(rt)) {
      if (filled >= row_count) break;
      std::string features;
      for (const Feature &f : p->features)
        if (classify(rt, *p, f) == Counted::Yes) features += (features.empty() ? "" : ",") + f.id;
      if (features.empty()) continue;
      ModPackageRow &row = rows[filled];
      if (!fill_row(row, id, rt.selections[id].version, *p)) continue;
      std::memcpy(row.features, features.data(), std::min(features.size(), sizeof row.features - 1));
      filled++;
    }
    return 0;
  });
  return filled;
}

unsigned snes_mod_runtime_exempted_packages_c(char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_exempted_packages_c", 0u, [&] {
    Runtime &rt = state();
    std::string text;
    if (rt.initialized) {
      for (const auto &[id, p] : selected_entries(rt)) {
        bool exempt = false;
        for (const Feature &f : p->features)
          if (classify(rt, *p, f) == Counted::Exempt) {
            exempt = true;
            break;
          }
        if (!exempt) continue;
        std::string digest;
        package_digest(rt, p->id, p->version, digest);
        text += p->id + "@" + p->version + "#" + digest + "\n";
      }
    }
    put_text(out, out_cap, text);
    return (unsigned)text.size();
  });
}

void snes_mod_runtime_set_cosmetic_allow_c(const char *text) {
  mod_entry("snes_mod_runtime_set_cosmetic_allow_c", 0, [&] {
    const std::string list = text ? text : "";
    Runtime &rt = state();
    if (list == rt.cosmetic_allow) return 0;
    rt.cosmetic_allow = list;
    std::fprintf(stderr, "mods: cosmetic allowlist = %s\n", list.empty() ? "(nothing exempt)" : list.c_str());
    return 0;
  });
}

uint64_t snes_mod_runtime_get_cosmetic_allow_c(char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_get_cosmetic_allow_c", (uint64_t)0, [&] {
    put_text(out, out_cap, state().cosmetic_allow);
    return (uint64_t)state().cosmetic_allow.size();
  });
}

unsigned snes_mod_runtime_unapproved_cosmetics_c(char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_unapproved_cosmetics_c", 0u, [&] {
    Runtime &rt = state();
    std::string text;
    if (rt.initialized) {
      for (const auto &[id, p] : selected_entries(rt))
        for (const Feature &f : p->features)
          if (feature_enabled(rt, *p, f) && claim_admissible(rt, *p, f) && !cosmetic_allowed(rt, *p))
            text += id + "@" + rt.selections[id].version + "/" + f.id + "\n";
    }
    put_text(out, out_cap, text);
    return (unsigned)text.size();
  });
}

int snes_mod_runtime_installed_rows_c(ModPackageRow *rows, int row_count) {
  return mod_entry("snes_mod_runtime_installed_rows_c", 0, [&] {
    Runtime &rt = state();
    if (!rows || row_count <= 0 || !rt.initialized) return 0;
    int filled = 0;
    for (const auto &[id, versions] : rt.packages)
      for (const auto &[version, p] : versions) {
        if (p.engine_owned || filled >= row_count) continue;
        if (fill_row(rows[filled], id, version, p)) filled++;
      }
    return filled;
  });
}

int snes_mod_runtime_have_package_c(const char *package_id, const char *version, char *name_out, unsigned name_cap) {
  return mod_entry("snes_mod_runtime_have_package_c", 0, [&] {
    put_text(name_out, name_cap, "");
    Runtime &rt = state();
    if (!package_id) return -1;
    auto pkg = rt.packages.find(package_id);
    if (pkg == rt.packages.end() || pkg->second.empty()) return -1;
    const Package &first = pkg->second.begin()->second;
    put_text(name_out, name_cap, first.name.empty() ? std::string(package_id) : first.name);
    if (!version || !*version) return 1;
    return pkg->second.count(version) ? 1 : 0;
  });
}

int snes_mod_runtime_package_root_c(const char *package_id, const char *version, char *out, unsigned out_cap) {
  return mod_entry("snes_mod_runtime_package_root_c", 0, [&] {
    put_text(out, out_cap, "");
    Runtime &rt = state();
    if (!out || !out_cap || !package_id || !rt.initialized) return 0;
    const Package *p = nullptr;
    if (version && *version) {
      auto pkg = rt.packages.find(package_id);
      if (pkg != rt.packages.end()) {
        auto ver = pkg->second.find(version);
        if (ver != pkg->second.end()) p = &ver->second;
      }
    } else {
      p = selected_package(rt, package_id);
    }
    if (!p) return 0;
    const std::string path = p->path.string();
    if (path.size() + 1 > out_cap) return 0;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return 1;
  });
}
