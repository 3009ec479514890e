// Package manifests: the text values shared by the manifest and the selection file
// (identifiers, basic strings, integers, booleans, numbers in any base) and the
// reader of manifest.toml, a line-oriented subset of TOML with top-level keys and
// [[section]] records, checked as a whole once the file is read.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "mods/mod_runtime_internal.h"

namespace Halyard {

// ---- Text values ---------------------------------------------------------------------------------

bool valid_id(const std::string &id) {
  if (id.empty() || id.size() > 96 || id.front() == '.' || id.back() == '.') return false;
  for (unsigned char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_')) return false;
  return true;
}

bool valid_version(const std::string &version) {
  if (version.empty() || version.size() > 64 || version == "." || version == "..") return false;
  for (unsigned char c : version)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

std::string trim(std::string text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  size_t b = 0, e = text.size();
  while (b < e && space(text[b])) b++;
  while (e > b && space(text[e - 1])) e--;
  return text.substr(b, e - b);
}

// Cuts the line at its first '#' outside a double-quoted string.
std::string strip_comment(const std::string &line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (quoted && c == '\\') {
      i++;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

bool parse_int(const std::string &text, int64_t &out) {
  std::string t = trim(text);
  if (t.empty()) return false;
  errno = 0;
  char *end = nullptr;
  long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno || end != t.c_str() + t.size()) return false;
  out = v;
  return true;
}

bool parse_bool(const std::string &text, bool &out) {
  std::string t = trim(text);
  if (t == "true") return out = true, true;
  if (t == "false") return out = false, true;
  return false;
}

bool parse_string(const std::string &text, std::string &out) {
  std::string t = trim(text);
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  out.clear();
  for (size_t i = 1; i + 1 < t.size(); i++) {
    char c = t[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i + 2 >= t.size()) return false;  // a backslash right before the closing quote
    switch (t[++i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
  }
  return true;
}

bool parse_hex_u32(const std::string &text, uint32_t &out) {
  std::string t = trim(text);
  if (t.size() > 1 && (t.front() == '"' || t.front() == '\'')) {
    std::string inner;
    if (!parse_string(t, inner)) return false;
    t = trim(inner);
  }
  if (t.empty()) return false;
  unsigned long long v;
  size_t used = 0;
  try {
    v = std::stoull(t, &used, 0);
  } catch (const std::invalid_argument &) {
    return false;
  } catch (const std::out_of_range &) {
    return false;
  }
  if (used != t.size() || v >= (1ull << 32)) return false;
  out = (uint32_t)v;
  return true;
}

bool resource_is_directory(const Resource &resource) {
  return resource.format == "directory" || resource.format == "folder";
}

const Feature *find_feature(const Package &package, const std::string &feature_id) {
  for (const Feature &f : package.features)
    if (f.id == feature_id) return &f;
  return nullptr;
}

const Option *find_option(const Package &package, const std::string &feature_id, const std::string &option_id) {
  for (const Option &o : package.options)
    if (o.feature == feature_id && o.id == option_id) return &o;
  return nullptr;
}

const Resource *find_resource(const Package &package, const std::string &feature_id, const std::string &resource_id) {
  for (const Resource &r : package.resources)
    if (r.feature == feature_id && r.id == resource_id) return &r;
  return nullptr;
}

bool validate_option_value(const Option &option, const std::string &value, std::string *error) {
  std::string why;
  switch (option.type) {
    case OptionType::Boolean:
      if (value == "true" || value == "false") return true;
      why = option.label + " must be true or false";
      break;
    case OptionType::Choice:
      for (const Choice &c : option.choices)
        if (c.value == value) return true;
      why = option.label + " has an unknown choice";
      break;
    default: {
      int64_t n;
      // n - min is taken in unsigned arithmetic: min and n may lie far apart.
      if (parse_int(value, n) && n >= option.min && n <= option.max && option.step > 0 &&
          ((uint64_t)n - (uint64_t)option.min) % (uint64_t)option.step == 0)
        return true;
      why = option.label + " is outside its allowed range";
    }
  }
  if (error) *error = why;
  return false;
}

// ---- Manifest ------------------------------------------------------------------------------------

namespace {

bool lower_hex(const std::string &s, size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// ADDRESS=VALUE with both sides numbers within the limits.
bool parse_poke(const std::string &text, uint32_t max_address, uint32_t &address, uint8_t &value) {
  size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  uint32_t a, v;
  if (!parse_hex_u32(trim(text.substr(0, eq)), a) || !parse_hex_u32(trim(text.substr(eq + 1)), v)) return false;
  if (a > max_address || v > 0xFF) return false;
  address = a, value = (uint8_t)v;
  return true;
}

enum class Section { Top, Target, Feature, Option, Choice, Plugin, Resource, Variant, Patch };

class ManifestReader {
 public:
  explicit ManifestReader(Package &package) : p_(package) {}

  bool read(std::istream &in, std::string &error) {
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
      line_no++;
      std::string line = trim(strip_comment(raw));
      if (line.empty()) continue;
      if (line.size() > 3 && line.compare(0, 2, "[[") == 0 && line.compare(line.size() - 2, 2, "]]") == 0) {
        if (!header(trim(line.substr(2, line.size() - 4)), error)) return false;
        continue;
      }
      size_t eq = line.find('=');
      if (eq == std::string::npos) {
        error = "invalid manifest line " + std::to_string(line_no);
        return false;
      }
      std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
      if (!field(key, value)) {
        error = "invalid or unsupported manifest field '" + key + "' on line " + std::to_string(line_no);
        return false;
      }
    }
    if (section_ == Section::Plugin && !apply_plugin(error)) return false;
    return end_rules(error);
  }

 private:
  bool header(const std::string &name, std::string &error) {
    if (section_ == Section::Plugin && !apply_plugin(error)) return false;
    if (name == "target") {
      p_.targets.emplace_back(), section_ = Section::Target;
    } else if (name == "feature") {
      p_.features.emplace_back(), section_ = Section::Feature;
    } else if (name == "option") {
      p_.options.emplace_back(), section_ = Section::Option;
    } else if (name == "option.choice") {
      if (p_.options.empty()) {
        error = "option.choice appears before option";
        return false;
      }
      p_.options.back().choices.emplace_back(), section_ = Section::Choice;
    } else if (name == "plugin") {
      plugin_feature_.clear(), plugin_id_.clear(), section_ = Section::Plugin;
    } else if (name == "resource" || name == "external_rom") {
      p_.resources.emplace_back(), section_ = Section::Resource;
    } else if (name == "variant") {
      p_.variants.emplace_back(), section_ = Section::Variant;
    } else if (name == "patch") {
      p_.patches.emplace_back(), section_ = Section::Patch;
    } else {
      error = "unsupported manifest section [[" + name + "]]";
      return false;
    }
    return true;
  }

  bool apply_plugin(std::string &error) {
    if (plugin_feature_.empty() && plugin_id_.empty()) return true;
    for (Feature &f : p_.features)
      if (f.id == plugin_feature_ && valid_id(plugin_id_)) {
        f.plugins.push_back(plugin_id_);
        plugin_feature_.clear(), plugin_id_.clear();
        return true;
      }
    error = "plugin has an invalid feature or id";
    return false;
  }

  static bool str(const std::string &value, std::string &out) {
    std::string s;
    if (!parse_string(value, s)) return false;
    out = s;
    return true;
  }

  bool field(const std::string &key, const std::string &v) {
    switch (section_) {
      case Section::Top: return top_field(key, v);
      case Section::Target: {
        Target &t = p_.targets.back();
        if (key == "game_id") return str(v, t.game_id);
        if (key == "rom_sha256") return str(v, t.rom_sha256);
        return false;
      }
      case Section::Feature: {
        Feature &f = p_.features.back();
        if (key == "id") return str(v, f.id);
        if (key == "name") return str(v, f.name);
        if (key == "description") return str(v, f.description);
        if (key == "group") return str(v, f.group);
        if (key == "default_enabled") return parse_bool(v, f.default_enabled);
        if (key == "presentation_only") return parse_bool(v, f.presentation_only);
        return false;
      }
      case Section::Option: return option_field(p_.options.back(), key, v);
      case Section::Choice: {
        Choice &c = p_.options.back().choices.back();
        if (key == "value") return str(v, c.value);
        if (key == "label") return str(v, c.label);
        return false;
      }
      case Section::Plugin:
        if (key == "feature") return str(v, plugin_feature_);
        if (key == "id") return str(v, plugin_id_);
        return false;
      case Section::Resource: return resource_field(p_.resources.back(), key, v);
      case Section::Variant: return variant_field(p_.variants.back(), key, v);
      case Section::Patch: {
        LegacyPatch &lp = p_.patches.back();
        if (key == "feature") return str(v, lp.feature);
        if (key == "id") return str(v, lp.id);
        if (key == "file") return str(v, lp.file);
        if (key == "target_sha256") return str(v, lp.target_sha256);
        return false;
      }
    }
    return false;
  }

  bool top_field(const std::string &key, const std::string &v) {
    if (key == "format_version") {
      int64_t n;
      if (!parse_int(v, n) || n != 1) return false;
      p_.format_version = 1;
      return true;
    }
    if (key == "id") return str(v, p_.id);
    if (key == "version") return str(v, p_.version);
    if (key == "name") return str(v, p_.name);
    if (key == "author") return str(v, p_.author);
    if (key == "description") return str(v, p_.description);
    if (key == "license") return str(v, p_.license);
    std::string s;
    if (key == "resolver") return parse_string(v, s) && s == "declarative";
    if (key == "save_compatibility") return parse_string(v, s);
    return false;
  }

  static bool option_field(Option &o, const std::string &key, const std::string &v) {
    if (key == "feature") return str(v, o.feature);
    if (key == "id") return str(v, o.id);
    if (key == "label") return str(v, o.label);
    if (key == "description") return str(v, o.description);
    if (key == "group") return str(v, o.group);
    if (key == "type") {
      std::string t;
      if (!parse_string(v, t)) return false;
      if (t == "boolean") return o.type = OptionType::Boolean, true;
      if (t == "choice") return o.type = OptionType::Choice, true;
      if (t == "integer") return o.type = OptionType::Integer, true;
      return false;
    }
    if (key == "default") {
      std::string s;
      bool b;
      int64_t n;
      if (parse_string(v, s)) return o.default_value = s, true;
      if (parse_bool(v, b)) return o.default_value = b ? "true" : "false", true;
      if (parse_int(v, n)) return o.default_value = std::to_string(n), true;
      return false;
    }
    if (key == "min") return parse_int(v, o.min);
    if (key == "max") return parse_int(v, o.max);
    if (key == "step") return parse_int(v, o.step);
    return false;
  }

  static bool resource_field(Resource &r, const std::string &key, const std::string &v) {
    static const std::map<std::string, std::string Resource::*> kText = {
        {"feature", &Resource::feature},
        {"id", &Resource::id},
        {"label", &Resource::label},
        {"description", &Resource::description},
        {"format", &Resource::format},
        {"identity", &Resource::identity},
        {"normalized_sha1", &Resource::normalized_sha1},
        {"sha256", &Resource::sha256},
        {"normalized_sha256", &Resource::normalized_sha256},
        {"shared_key", &Resource::shared_key},
        {"file_patterns", &Resource::file_patterns},
        {"file_description", &Resource::file_description},
    };
    if (auto it = kText.find(key); it != kText.end()) return str(v, r.*(it->second));
    if (key == "size") {
      int64_t n;
      if (!parse_int(v, n) || n <= 0) return false;
      r.size = n;
      return true;
    }
    if (key == "required") return parse_bool(v, r.required);
    return false;
  }

  static bool variant_field(Variant &var, const std::string &key, const std::string &v) {
    static const std::map<std::string, std::string Variant::*> kText = {
        {"feature", &Variant::feature},
        {"id", &Variant::id},
        {"display_name", &Variant::display_name},
        {"module", &Variant::module},
        {"save_namespace", &Variant::save_namespace},
        {"selector_group", &Variant::selector_group},
        {"source_rom", &Variant::source_rom},
        {"patch", &Variant::patch},
    };
    if (auto it = kText.find(key); it != kText.end()) return str(v, var.*(it->second));
    if (key == "selector_order") return parse_int(v, var.selector_order);
    if (key == "selector_wram") {
      std::string s;
      if (!parse_string(v, s) || !parse_poke(s, 0x1FFFF, var.selector_wram_address, var.selector_wram_value))
        return false;
      var.has_selector_wram = true;
      return true;
    }
    if (key == "boot_pokes") {
      std::string s;
      if (!parse_string(v, s)) return false;
      var.boot_pokes.clear();
      size_t start = 0;
      while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string piece = trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!piece.empty()) {
          BootPoke bp;
          if (var.boot_pokes.size() == 8 || !parse_poke(piece, 0xFFFFFF, bp.address, bp.value)) return false;
          var.boot_pokes.push_back(bp);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      return true;
    }
    if (key == "boot_entry") {
      uint32_t n;
      if (!parse_hex_u32(v, n) || n > 0xFFFFFF) return false;
      var.boot_entry = n;
      return true;
    }
    return false;
  }

  bool has_feature(const std::string &id) const { return find_feature(p_, id) != nullptr; }

  bool end_rules(std::string &error) {
    auto fail = [&](const std::string &message) {
      error = message;
      return false;
    };
    if (p_.format_version != 1 || !valid_id(p_.id) || p_.version.empty() || p_.name.empty() || p_.targets.empty() ||
        p_.features.empty())
      return fail("manifest is missing required package fields");
    // The version names the package's folder, so it must be one safe folder name.
    if (!valid_version(p_.version)) return fail("manifest version is not a valid folder name");
    for (const Target &t : p_.targets)
      if (t.game_id.empty() || !lower_hex(t.rom_sha256, 64)) return fail("manifest has an invalid target");
    for (size_t i = 0; i < p_.features.size(); i++) {
      const Feature &f = p_.features[i];
      if (!valid_id(f.id) || f.name.empty() || find_feature(p_, f.id) != &f)
        return fail("manifest has an invalid or duplicate feature");
    }
    for (const Option &o : p_.options) {
      if (!has_feature(o.feature) || !valid_id(o.id) || o.label.empty() || find_option(p_, o.feature, o.id) != &o)
        return fail("manifest has an invalid option");
      std::string why;
      if (!validate_option_value(o, o.default_value, &why)) return fail(why);
      if (o.type == OptionType::Choice) {
        bool ok = !o.choices.empty();
        for (const Choice &c : o.choices) ok = ok && !c.value.empty() && !c.label.empty();
        if (!ok) return fail("choice option has no valid choices");
      }
    }
    for (Resource &r : p_.resources) {
      if ((!r.shared_key.empty() && !valid_id(r.shared_key)) ||
          (!r.normalized_sha256.empty() && !lower_hex(r.normalized_sha256, 64)))
        return fail("manifest has an invalid shared resource key or sha256");
      if (!has_feature(r.feature) || !valid_id(r.id) || r.label.empty() || find_resource(p_, r.feature, r.id) != &r)
        return fail("manifest has an invalid resource");
      if (!r.normalized_sha1.empty() && !lower_hex(r.normalized_sha1, 40))
        return fail("manifest has an invalid resource sha1");
      if (!r.sha256.empty() && !lower_hex(r.sha256, 64)) return fail("manifest has an invalid resource sha256");
      if (r.format == "n64") {
        if (r.file_patterns.empty()) r.file_patterns = "*.z64,*.v64,*.n64";
        if (r.file_description.empty()) r.file_description = "Nintendo 64 ROM";
      }
      if (!resource_is_directory(r)) {
        if (r.file_patterns.empty()) r.file_patterns = "*";
        if (r.file_description.empty()) r.file_description = "Owner resource";
      }
    }
    for (size_t i = 0; i < p_.patches.size(); i++) {
      const LegacyPatch &lp = p_.patches[i];
      bool first = true;
      for (size_t j = 0; j < i; j++)
        first = first && !(p_.patches[j].feature == lp.feature && p_.patches[j].id == lp.id);
      if (lp.file.empty() || lp.file.find("..") != std::string::npos || lp.file[0] == '/' || lp.file[0] == '\\' ||
          lp.file.find(':') != std::string::npos || !has_feature(lp.feature) || !valid_id(lp.id) || !first)
        return fail("manifest has an invalid patch");
      if (!lp.target_sha256.empty() && !lower_hex(lp.target_sha256, 64))
        return fail("manifest has an invalid patch target_sha256");
    }
    for (size_t i = 0; i < p_.variants.size(); i++) {
      Variant &v = p_.variants[i];
      bool first = true;
      for (size_t j = 0; j < i; j++) first = first && p_.variants[j].id != v.id;
      if (!has_feature(v.feature) || !valid_id(v.id) || v.module.empty() || !first)
        return fail("manifest has an invalid or duplicate variant");
      if (v.display_name.empty()) v.display_name = v.id;
      if (v.save_namespace.empty()) v.save_namespace = v.id;
      if (!v.source_rom.empty() && !find_resource(p_, v.feature, v.source_rom))
        return fail("variant '" + v.id + "' names a source_rom that is not an external_rom of its feature");
      if (!v.patch.empty()) {
        bool found = false;
        for (const LegacyPatch &lp : p_.patches) found = found || (lp.feature == v.feature && lp.id == v.patch);
        if (!found) return fail("variant '" + v.id + "' names a patch that is not declared by its feature");
      }
    }
    if (!p_.patches.empty())
      std::fprintf(stderr,
                   "halyard: package '%s': [[patch]] patched-ROM recompilation is deprecated; reimplement ROM-hack "
                   "behavior as stock-ROM mods. Legacy manifest accepted for compatibility.\n",
                   p_.id.c_str());
    return true;
  }

  Package &p_;
  Section section_ = Section::Top;
  std::string plugin_feature_, plugin_id_;
};

}  // namespace

bool read_manifest(const std::filesystem::path &path, Package &package, std::string *error) {
  std::ifstream in(path, std::ios::binary);
  std::string message;
  bool ok;
  if (!in) {
    message = "cannot open manifest: " + path.string();
    ok = false;
  } else {
    ok = ManifestReader(package).read(in, message);
  }
  if (!ok && error) *error = message;
  return ok;
}

}  // namespace Halyard
