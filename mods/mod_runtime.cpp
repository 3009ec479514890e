// The mod runtime: the one model of installed packages and the user's choices among
// them. Scans the mods root into a catalogue, keeps the selection in state.toml,
// answers which version, feature, option value and file is in use, validates the
// selection against the running game and commits it before the console boots.
// The host calls the flat `_c` functions, on the main thread.
#include "mods/mod_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <system_error>

#include "base/digest.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime_internal.h"

ModHostServices g_mod_host_services;

namespace fs = std::filesystem;

namespace Halyard {

static const SnesRomRevision *g_rom_catalog = nullptr;
static int g_rom_catalog_count = 0;
static uint32_t g_rom_catalog_generation = 0;

static const char kCoverageId[] = "halyard.diagnostics.coverage";

Runtime &state() {
  static Runtime runtime;
  return runtime;
}

void mod_boundary_exception(const char *entry, const char *text) {
  std::fprintf(stderr, "mods: %s failed: %s\n", entry, text);
  state().last_error = std::string("Mods are unavailable: ") + text;
}

static std::string hex_of(const uint8_t *bytes, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  std::string s(n * 2, '0');
  for (size_t i = 0; i < n; i++) s[i * 2] = kHex[bytes[i] >> 4], s[i * 2 + 1] = kHex[bytes[i] & 15];
  return s;
}

static bool capture_enabled() { return g_mod_host_services.capture_enabled && g_mod_host_services.capture_enabled(); }
static void capture_set_selection(bool on) {
  if (g_mod_host_services.capture_set_selection) g_mod_host_services.capture_set_selection(on);
}

// ---- Files and catalogue ---------------------------------------------------------------------------

bool read_file(const fs::path &path, std::vector<uint8_t> &bytes, std::string *error) {
  auto fail = [&](const std::string &m) {
    if (error) *error = m;
    return false;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot open " + path.string());
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return fail("cannot read " + path.string());
  if (size > 268435456) return fail("archive is too large");
  in.seekg(0, std::ios::beg);
  bytes.resize((size_t)size);
  if (size && !in.read(reinterpret_cast<char *>(bytes.data()), size)) return fail("cannot read " + path.string());
  return true;
}

bool sha256_file(const fs::path &path, std::string &hex, std::string *error) {
  std::vector<uint8_t> bytes;
  if (!read_file(path, bytes, error)) return false;
  size_t skip = rom_copier_header_bytes(bytes.size());
  uint8_t digest[32];
  sha256_compute(bytes.data() + skip, bytes.size() - skip, digest);
  hex = hex_of(digest, 32);
  return true;
}

static Package coverage_package(const Runtime &rt) {
  Package p;
  p.engine_owned = true;
  p.id = kCoverageId;
  p.version = "1.0.0";
  p.name = "Developer diagnostics";
  p.author = "halyard";
  p.description = "Local diagnostics shared by every SNES game.";
  p.targets.push_back({rt.game_id, rt.expected_rom_sha256});
  Feature f;
  f.id = "capture";
  f.name = "Coverage Capture";
  f.group = "Developer";
  f.description =
      "Record interpreted code and AOT candidates to local files. Checkpoints are saved automatically during play "
      "and on exit.";
  p.features.push_back(f);
  return p;
}

// A package that cannot be loaded is left out with one message; the others load.
static void skip_package(Runtime &rt, const std::string &why) {
  std::fprintf(stderr, "mods: package skipped: %s\n", why.c_str());
  rt.skipped_packages.push_back(why);
}

bool scan(Runtime &rt, std::string *error) {
  rt.packages.clear();
  rt.skipped_packages.clear();
  std::error_code ec;
  const fs::path packages = rt.root / "packages";
  fs::create_directories(packages, ec);
  if (ec) {
    *error = "cannot create mods directory: " + ec.message();
    return false;
  }
  auto scan_error = [&](const std::error_code &e) {
    *error = "cannot scan mods directory: " + e.message();
    return false;
  };
  fs::directory_iterator outer(packages, ec), end;
  if (ec) return scan_error(ec);
  for (; outer != end; outer.increment(ec)) {
    if (ec) return scan_error(ec);
    std::error_code type_ec;
    if (!outer->is_directory(type_ec)) continue;
    fs::directory_iterator inner(outer->path(), ec);
    if (ec) return scan_error(ec);
    for (; inner != end; inner.increment(ec)) {
      if (ec) return scan_error(ec);
      if (!inner->is_directory(type_ec)) continue;
      const fs::path manifest = inner->path() / "manifest.toml";
      if (!fs::is_regular_file(manifest, type_ec)) continue;
      Package p;
      std::string why;
      if (!read_manifest(manifest, p, &why)) {
        skip_package(rt, why);
        continue;
      }
      if (p.id != outer->path().filename().string() || p.version != inner->path().filename().string()) {
        skip_package(rt, "package directory does not match manifest: " + manifest.string());
        continue;
      }
      if (p.id == kCoverageId) {
        skip_package(rt, "Coverage Capture is an engine-owned mod; it cannot be replaced by a package.");
        continue;
      }
      p.path = inner->path();
      std::string id = p.id, version = p.version;
      rt.packages[id][version] = std::move(p);
    }
    if (ec) return scan_error(ec);
  }
  if (ec) return scan_error(ec);
  Package builtin = coverage_package(rt);
  rt.packages[builtin.id][builtin.version] = std::move(builtin);
  return true;
}

// ---- Resource files ------------------------------------------------------------------------------

namespace {
struct HashMemo {
  int64_t size = 0;
  int64_t mtime = 0;
  std::string sha256, checked_against, message;
  uint32_t generation = 0;
};
}  // namespace

bool validate_resource_file(const Resource &r, const std::string &path, std::string *status) {
  static std::map<std::string, HashMemo> memo;
  auto result = [&](bool ok, const std::string &text) {
    if (status) *status = text;
    return ok;
  };
  if (path.empty()) {
    if (!r.required) return result(true, "Not selected");
    return result(false, resource_is_directory(r) ? "Required: select a folder" : "Required: select a file");
  }
  std::error_code ec;
  if (resource_is_directory(r)) {
    if (!fs::is_directory(path, ec)) return result(false, "Folder not found");
  } else if (!fs::is_regular_file(path, ec)) {
    return result(false, "File not found");
  }
  if (!resource_is_directory(r) && r.size != 0) {
    uintmax_t size = fs::file_size(path, ec);
    if (ec || (int64_t)size != r.size) return result(false, "File size does not match");
  }
  if (r.normalized_sha256.empty())
    return result(true, r.normalized_sha1.empty() ? "Selected" : "Selected; identity verified at launch");
  uintmax_t size = fs::file_size(path, ec);
  if (ec || size > 67108864) return result(false, "ROM size is invalid");
  fs::file_time_type when = fs::last_write_time(path, ec);
  if (ec) return result(false, "Cannot read ROM");
  const int64_t mtime = (int64_t)when.time_since_epoch().count();
  HashMemo &m = memo[path];
  if (!(m.size == (int64_t)size && m.mtime == mtime && !m.sha256.empty())) {
    std::string hex;
    if (!sha256_file(path, hex, nullptr)) {
      memo.erase(path);
      return result(false, "Cannot read ROM");
    }
    m = HashMemo{(int64_t)size, mtime, hex, "", "", 0};
  }
  if (m.sha256 == r.normalized_sha256) return result(true, "ROM verified");
  if (!status) return false;
  if (!(m.checked_against == r.normalized_sha256 && m.generation == g_rom_catalog_generation && !m.message.empty())) {
    char text[256] = "";
    int code = 0;
    if (g_mod_host_services.rom_identity_check_file)
      code = g_mod_host_services.rom_identity_check_file(path.c_str(), g_rom_catalog, g_rom_catalog_count,
                                                         r.normalized_sha256.c_str(), text, sizeof text);
    m.message = (code != 0 && text[0]) ? text : "Wrong ROM: select the original supported version";
    m.checked_against = r.normalized_sha256;
    m.generation = g_rom_catalog_generation;
  }
  return result(false, m.message);
}

// ---- Selection rules --------------------------------------------------------------------------------

const Package *selected_package(Runtime &rt, const std::string &id) {
  auto it = rt.packages.find(id);
  if (it == rt.packages.end() || it->second.empty()) return nullptr;
  auto sel = rt.selections.find(id);
  if (sel != rt.selections.end() && !sel->second.version.empty()) {
    auto v = it->second.find(sel->second.version);
    if (v != it->second.end()) return &v->second;
  }
  return &it->second.rbegin()->second;
}

std::vector<const Package *> selected_packages(Runtime &rt) {
  std::vector<const Package *> out;
  for (const auto &entry : rt.packages)
    if (const Package *p = selected_package(rt, entry.first)) out.push_back(p);
  return out;
}

std::vector<std::pair<const Package *, const Feature *>> selected_features(Runtime &rt) {
  std::vector<std::pair<const Package *, const Feature *>> out;
  for (const Package *p : selected_packages(rt))
    for (const Feature &f : p->features) out.emplace_back(p, &f);
  return out;
}

std::vector<const Package *> visible_packages(Runtime &rt) {
  std::vector<const Package *> out;
  const bool show_coverage =
      (g_mod_host_services.capture_exposed && g_mod_host_services.capture_exposed()) || capture_enabled();
  for (const Package *p : selected_packages(rt))
    if (!p->engine_owned || show_coverage) out.push_back(p);
  return out;
}

PackageSelection &pin(Runtime &rt, const Package &p) {
  PackageSelection &s = rt.selections[p.id];
  if (s.version.empty()) s.version = p.version;
  return s;
}

bool feature_enabled(Runtime &rt, const Package &p, const Feature &f) {
  FeatureSelection &fs = pin(rt, p).features[f.id];
  if (!fs.has_enabled) fs.enabled = f.default_enabled;
  if (!p.engine_owned) return fs.enabled;
  capture_set_selection(fs.enabled);
  return capture_enabled();
}

void deselect_plugin_rivals(Runtime &rt, const Package &p, const Feature &f) {
  for (const Package *other : selected_packages(rt)) {
    for (const Feature &g : other->features) {
      if (other->id == p.id && g.id == f.id) continue;
      bool rival = false;
      for (const std::string &id : g.plugins) {
        for (const std::string &mine : f.plugins) rival = rival || id == mine;
        if (rival) break;
      }
      if (!rival || !feature_enabled(rt, *other, g)) continue;
      FeatureSelection &fs = pin(rt, *other).features[g.id];
      fs.enabled = false;
      fs.has_enabled = true;
      if (other->engine_owned) capture_set_selection(false);
    }
  }
}

std::string resource_path(Runtime &rt, const Package &p, const Feature &f, const Resource &r) {
  if (!r.shared_key.empty()) {
    auto shared = rt.shared_resources.find(r.shared_key);
    if (shared != rt.shared_resources.end()) return shared->second;
    for (const Package *other : selected_packages(rt)) {
      for (const Resource &o : other->resources) {
        if (o.shared_key != r.shared_key) continue;
        FeatureSelection &fs = pin(rt, *other).features[o.feature];
        auto it = fs.resources.find(o.id);
        if (it != fs.resources.end() && !it->second.empty()) {
          rt.shared_resources[r.shared_key] = it->second;
          return it->second;
        }
      }
    }
    return "";
  }
  FeatureSelection &fs = pin(rt, p).features[f.id];
  auto it = fs.resources.find(r.id);
  return it == fs.resources.end() ? "" : it->second;
}

bool claim_admissible(Runtime &rt, const Package &p, const Feature &f) {
  if (!f.presentation_only) return false;
  for (const std::string &id : f.plugins) {
    bool presentation = false;
    if (!registered_plugin(id, &presentation) || !presentation) {
      std::fprintf(stderr,
                   "mods: %s/%s claims presentation_only, but this build does not classify plugin '%s' as "
                   "presentation -- the claim is refused and the feature is treated as simulation-affecting\n",
                   p.id.c_str(), f.id.c_str(), id.c_str());
      return false;
    }
  }
  const std::string key = p.id + "@" + p.version;
  auto memo = rt.claim_memo.find(key);
  bool stands;
  if (memo != rt.claim_memo.end()) {
    stands = memo->second;
  } else {
    stands = true;
    std::error_code ec;
    fs::recursive_directory_iterator it(p.path, fs::directory_options::none, ec), end;
    if (ec) stands = false;
    for (; stands && it != end; it.increment(ec)) {
      if (ec) {
        stands = false;
        break;
      }
      std::error_code type_ec;
      if (fs::is_regular_file(it->path(), type_ec) && it->path().filename() != "manifest.toml") stands = false;
    }
    if (ec) stands = false;
    rt.claim_memo[key] = stands;
  }
  if (!stands)
    std::fprintf(stderr,
                 "mods: %s claims presentation_only but ships files beyond its manifest -- the claim is refused\n",
                 p.id.c_str());
  return stands;
}

// ---- Validation -------------------------------------------------------------------------------------

Validation validate(Runtime &rt) {
  Validation v;
  std::map<std::string, ResolvedPlugin> claims;
  auto raise = [&](Diagnostic d) {
    v.diagnostics.push_back(std::move(d));
    v.valid = false;
  };
  for (const Package *p : selected_packages(rt)) {
    for (const Feature &f : p->features) {
      if (!feature_enabled(rt, *p, f)) continue;
      bool target = false;
      for (const Target &t : p->targets)
        target = target || (t.game_id == rt.game_id && t.rom_sha256 == rt.expected_rom_sha256);
      if (!target) {
        raise({p->id, f.id, "", "", "target:" + rt.game_id, "This feature does not support the selected stock ROM."});
        continue;
      }
      for (const Resource &r : p->resources) {
        if (r.feature != f.id || !r.required) continue;
        std::string status;
        if (!validate_resource_file(r, resource_path(rt, *p, f, r), &status))
          raise({p->id, f.id, "", "", "resource:" + r.id, status});
      }
      for (const std::string &id : f.plugins) {
        void (*fn)(void) = registered_plugin(id, nullptr);
        if (!fn) {
          raise({p->id, f.id, "", "", "plugin:" + id, "The executable does not provide this trusted plugin."});
          continue;
        }
        auto claimed = claims.find(id);
        if (claimed != claims.end()) {
          const ResolvedPlugin &c = claimed->second;
          const std::string detail = "Two enabled features claim the same trusted plugin.";
          raise({p->id, f.id, c.package_id, c.feature_id, "plugin:" + id, detail});
          raise({c.package_id, c.feature_id, p->id, f.id, "plugin:" + id, detail});
          continue;
        }
        claims[id] = ResolvedPlugin{id, p->id, f.id, fn};
      }
    }
  }
  for (auto &c : claims) v.plugins.push_back(c.second);
  return v;
}

void refresh_validation() {
  Runtime &rt = state();
  rt.validation = validate(rt);
}

// ---- State file ---------------------------------------------------------------------------------

std::string quote_toml(const std::string &text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

namespace {

enum class StateSection { None, Package, Feature, Values, Resource, Shared };

void read_state(Runtime &rt, std::istream &in) {
  StateSection section = StateSection::None;
  std::string package_id, feature_id, record_id, raw;
  auto package_sel = [&]() -> PackageSelection & { return rt.selections[package_id]; };
  while (std::getline(in, raw)) {
    std::string line = trim(strip_comment(raw));
    if (line.empty()) continue;
    if (line == "[[shared_resource]]") {
      section = StateSection::Shared, record_id.clear();
      continue;
    }
    if (line == "[[package]]" || line == "[[feature]]" || line == "[[resource]]") {
      section = line == "[[package]]"   ? StateSection::Package
                : line == "[[feature]]" ? StateSection::Feature
                                        : StateSection::Resource;
      package_id.clear(), feature_id.clear(), record_id.clear();
      continue;
    }
    if (line == "[feature.values]") {
      section = StateSection::Values;
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq)), text = trim(line.substr(eq + 1));
    if (section == StateSection::Feature && key == "enabled") {
      bool on;
      if (!package_id.empty() && !feature_id.empty() && parse_bool(text, on)) {
        FeatureSelection &fs = package_sel().features[feature_id];
        fs.enabled = on, fs.has_enabled = true;
      }
      continue;
    }
    std::string value;
    if (!parse_string(text, value)) continue;
    switch (section) {
      case StateSection::None: break;
      case StateSection::Package:
        if (key == "id") {
          package_id = value;
          package_sel();
        } else if (key == "version" && !package_id.empty()) {
          package_sel().version = value;
        }
        break;
      case StateSection::Feature:
        if (key == "package_id") {
          package_id = value;
          package_sel();
        } else if (key == "id") {
          feature_id = value;
          if (!package_id.empty()) package_sel().features[feature_id];
        }
        break;
      case StateSection::Values:
        if (!package_id.empty() && !feature_id.empty()) package_sel().features[feature_id].values[key] = value;
        break;
      case StateSection::Resource:
        if (key == "package_id") {
          package_id = value;
          package_sel();
        } else if (key == "feature_id") {
          feature_id = value;
          if (!package_id.empty()) package_sel().features[feature_id];
        } else if (key == "id") {
          record_id = value;
          if (package_id.empty()) break;
          if (!feature_id.empty()) {
            package_sel().features[feature_id].resources[record_id];
          } else if (const Package *p = selected_package(rt, package_id)) {
            for (const Feature &f : p->features)
              if (find_resource(*p, f.id, record_id)) {
                feature_id = f.id;
                package_sel().features[feature_id].resources[record_id];
                break;
              }
          }
        } else if (key == "path" && !package_id.empty() && !feature_id.empty() && !record_id.empty()) {
          package_sel().features[feature_id].resources[record_id] = value;
        }
        break;
      case StateSection::Shared:
        if (key == "id") {
          record_id = value;
        } else if (key == "path" && !record_id.empty()) {
          rt.shared_resources[record_id] = value;
        }
        break;
    }
  }
}

// The resource choices of `live` laid over `into` (the user's selection while a
// temporary one is active).
void merge_resources(Selections &into, const Selections &live) {
  for (const auto &p : live)
    for (const auto &f : p.second.features) into[p.first].features[f.first].resources = f.second.resources;
}

}  // namespace

bool save_state(Runtime &rt, std::string *error) {
  auto fail = [&](const std::string &m) {
    if (error) *error = m;
    return false;
  };
  Selections sel = rt.selections;
  if (rt.temporary_active) {
    sel = rt.saved_selections;
    merge_resources(sel, rt.selections);
  }
  std::error_code ec;
  fs::create_directories(rt.root, ec);
  const fs::path tmp = rt.root / "state.toml.tmp", final_path = rt.root / "state.toml";
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  if (!out) return fail("cannot write mod state");
  out << "format_version = 1\n";
  for (const auto &s : rt.shared_resources)
    out << "\n[[shared_resource]]\nid = " << quote_toml(s.first) << "\npath = " << quote_toml(s.second) << "\n";
  for (const auto &p : sel)
    out << "\n[[package]]\nid = " << quote_toml(p.first) << "\nversion = " << quote_toml(p.second.version) << "\n";
  for (const auto &p : sel) {
    for (const auto &f : p.second.features) {
      out << "\n[[feature]]\npackage_id = " << quote_toml(p.first) << "\nid = " << quote_toml(f.first) << "\n";
      // A feature that only follows its default is not written as a choice.
      if (f.second.has_enabled) out << "enabled = " << (f.second.enabled ? "true" : "false") << "\n";
      if (!f.second.values.empty()) {
        out << "\n[feature.values]\n";
        for (const auto &v : f.second.values) out << v.first << " = " << quote_toml(v.second) << "\n";
      }
      for (const auto &r : f.second.resources) {
        if (r.second.empty()) continue;
        out << "\n[[resource]]\npackage_id = " << quote_toml(p.first) << "\nfeature_id = " << quote_toml(f.first)
            << "\nid = " << quote_toml(r.first) << "\npath = " << quote_toml(r.second) << "\n";
      }
    }
  }
  out.close();
  if (!out) return fail("cannot finish writing mod state");
  fs::rename(tmp, final_path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(final_path, ignored);
    fs::rename(tmp, final_path, ec);
    if (ec) return fail("cannot publish mod state: " + ec.message());
  }
  return true;
}

// ---- Initialisation ----------------------------------------------------------------------------------

bool mod_runtime_initialize(const fs::path &root, const std::string &game_id, const std::string &expected_sha256,
                            std::string *error) {
  Runtime &rt = state();
  rt = Runtime();
  rt.root = root;
  rt.game_id = game_id;
  rt.expected_rom_sha256 = expected_sha256;
  auto fail = [&](const std::string &m) {
    rt.last_error = m;
    if (error) *error = m;
    return false;
  };
  bool hex = expected_sha256.size() == 64;
  for (char c : expected_sha256) hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
  if (game_id.empty() || !hex) return fail("invalid SNES mod target identity");
  std::string why;
  if (!scan(rt, &why)) return fail(why);
  rt.selections.clear();
  rt.shared_resources.clear();
  const fs::path state_file = root / "state.toml";
  std::error_code ec;
  if (fs::exists(fs::symlink_status(state_file, ec))) {
    std::ifstream in(state_file, std::ios::binary);
    // A folder of that name opens on some systems but reads nothing: refuse it too.
    if (!in || fs::is_directory(state_file, ec)) return fail("cannot read mod state");
    read_state(rt, in);
  }
  rt.validation = validate(rt);
  publish_variants(rt);
  rt.initialized = true;
  rt.last_error.clear();
  return true;
}

// ---- Commit ----------------------------------------------------------------------------------------

void put_text(char *buffer, size_t size, const std::string &text) {
  if (buffer && size) std::snprintf(buffer, size, "%s", text.c_str());
}

// 64 hex digits (either case) into 32 bytes; false at the first other character.
static bool decode_sha256(const std::string &hex, uint8_t out[32]) {
  if (hex.size() != 64) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (int i = 0; i < 32; i++) {
    int hi = nibble(hex[i * 2]), lo = nibble(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = (uint8_t)(hi << 4 | lo);
  }
  return true;
}

// Whether path, with every link followed, lies inside the package folder.
static bool inside_package(const fs::path &root, const fs::path &path) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path full = fs::weakly_canonical(path, ec);
  if (ec) return false;
  auto b = base.begin(), f = full.begin();
  for (; b != base.end(); ++b, ++f)
    if (f == full.end() || *b != *f) return false;
  return f != full.end();
}

void publish_variants(Runtime &rt) {
  if (!g_mod_host_services.variant_clear_declared || !g_mod_host_services.variant_register_declared) return;
  g_mod_host_services.variant_clear_declared();
  for (const Package *p : selected_packages(rt)) {
    for (const Variant &v : p->variants) {
      DeclaredVariant d;
      std::memset(&d, 0, sizeof d);
      put_text(d.id, sizeof d.id, v.id);
      put_text(d.label, sizeof d.label, v.display_name);
      put_text(d.module_id, sizeof d.module_id, v.module);
      put_text(d.save_namespace, sizeof d.save_namespace, v.save_namespace);
      put_text(d.selector_group, sizeof d.selector_group, v.selector_group);
      d.selector_order = (int32_t)(uint32_t)v.selector_order;
      d.has_selector_wram = v.has_selector_wram;
      d.selector_wram_address = v.selector_wram_address;
      d.selector_wram_value = v.selector_wram_value;
      put_text(d.package_id, sizeof d.package_id, p->id);
      put_text(d.feature_id, sizeof d.feature_id, v.feature);
      put_text(d.source_resource_id, sizeof d.source_resource_id, v.source_rom);
      if (!v.source_rom.empty())
        if (const Resource *r = find_resource(*p, v.feature, v.source_rom))
          d.has_source_sha256 = decode_sha256(r->sha256, d.source_sha256);
      bool outside = false;
      if (!v.patch.empty()) {
        for (const LegacyPatch &lp : p->patches) {
          if (lp.feature != v.feature || lp.id != v.patch) continue;
          outside = !inside_package(p->path, p->path / lp.file);
          put_text(d.patch_path, sizeof d.patch_path, (p->path / lp.file).string());
          d.has_patched_sha256 = decode_sha256(lp.target_sha256, d.patched_sha256);
          break;
        }
      }
      if (outside) {
        std::fprintf(stderr,
                     "mods: %s: the patch of variant '%s' lies outside the package; the variant is not offered\n",
                     p->id.c_str(), v.id.c_str());
        continue;
      }
      for (size_t i = 0; i < v.boot_pokes.size() && i < 8; i++)
        d.boot_pokes[i].address = v.boot_pokes[i].address, d.boot_pokes[i].value = v.boot_pokes[i].value;
      d.boot_poke_count = (int32_t)std::min<size_t>(v.boot_pokes.size(), 8);
      d.boot_entry = v.boot_entry;
      g_mod_host_services.variant_register_declared(&d);
    }
  }
}

bool mod_runtime_commit(const fs::path &rom_path, std::string *error) {
  Runtime &rt = state();
  if (!rt.initialized) return true;
  auto fail = [&]() {
    if (error) *error = rt.last_error;
    return false;
  };
  if (!rom_path.empty()) {
    std::string hex;
    if (!sha256_file(rom_path, hex, &rt.last_error)) return fail();
    if (hex != rt.expected_rom_sha256) {
      rt.last_error = "The selected ROM does not match this mod catalog target.";
      return fail();
    }
  }
  rt.validation = validate(rt);
  if (!rt.validation.valid) {
    rt.last_error = "Resolve the highlighted mod conflicts before Play.";
    return fail();
  }
  if (!save_state(rt, &rt.last_error)) return fail();
  rt.committed = rt.validation;
  std::string pack;
  for (const Package *p : selected_packages(rt)) {
    for (const Feature &f : p->features) {
      if (!feature_enabled(rt, *p, f)) continue;
      for (const Resource &r : p->resources) {
        if (r.feature != f.id || r.identity != "snes.msu1.pack") continue;
        const std::string path = resource_path(rt, *p, f, r);
        std::string status;
        if (!validate_resource_file(r, path, &status)) {
          rt.last_error = status;
          return fail();
        }
        if (pack.empty()) pack = path;
      }
    }
  }
  if (!pack.empty()) {
    if (setenv("HALYARD_MSU1", pack.c_str(), 1) != 0) {
      rt.last_error = "cannot set MSU-1 resource environment";
      return fail();
    }
  } else if (unsetenv("HALYARD_MSU1") != 0) {
    rt.last_error = "cannot clear MSU-1 resource environment";
    return fail();
  }
  publish_variants(rt);
  rt.last_error.clear();
  return true;
}

}  // namespace Halyard

using namespace Halyard;

// ---- Flat entries ------------------------------------------------------------------------------------

void snes_mod_runtime_set_rom_catalog_c(const SnesRomRevision *rows, int count) {
  g_rom_catalog_generation++;
  g_rom_catalog = count > 0 ? rows : nullptr;
  g_rom_catalog_count = (count > 0 && rows) ? count : 0;
}

int snes_mod_runtime_initialize_c(const char *mods_root, const char *game_id, const char *expected_sha256) {
  return mod_entry("snes_mod_runtime_initialize_c", 0, [&] {
    return mod_runtime_initialize(mods_root ? mods_root : "mods", game_id ? game_id : "",
                                  expected_sha256 ? expected_sha256 : "", nullptr)
               ? 1
               : 0;
  });
}

int snes_mod_runtime_commit_c(const char *rom_path) {
  return mod_entry("snes_mod_runtime_commit_c", 0,
                   [&] { return mod_runtime_commit(rom_path ? rom_path : "", nullptr) ? 1 : 0; });
}

const char *snes_mod_runtime_last_error_c() { return state().last_error.c_str(); }

RecompLauncherCModProvider *snes_mod_runtime_launcher_provider_c() {
  return state().initialized ? mod_runtime_launcher_provider() : nullptr;
}

int snes_mod_runtime_feature_enabled_c(const char *package_id, const char *feature_id) {
  return mod_entry("snes_mod_runtime_feature_enabled_c", 0, [&] {
    Runtime &rt = state();
    if (!package_id || !feature_id || !rt.initialized) return 0;
    const Package *p = selected_package(rt, package_id);
    const Feature *f = p ? find_feature(*p, feature_id) : nullptr;
    return f && feature_enabled(rt, *p, *f) ? 1 : 0;
  });
}

int snes_mod_runtime_feature_option_value_c(const char *package_id, const char *feature_id, const char *option_id,
                                            char *out, unsigned out_size) {
  return mod_entry("snes_mod_runtime_feature_option_value_c", 0, [&] {
    Runtime &rt = state();
    if (!package_id || !feature_id || !option_id || !out || !out_size || !rt.initialized) return 0;
    const Package *p = selected_package(rt, package_id);
    const Feature *f = p ? find_feature(*p, feature_id) : nullptr;
    const Option *o = f ? find_option(*p, feature_id, option_id) : nullptr;
    if (!o) return 0;
    FeatureSelection &fs = pin(rt, *p).features[feature_id];
    auto it = fs.values.find(option_id);
    put_text(out, out_size, it != fs.values.end() ? it->second : o->default_value);
    return 1;
  });
}

int snes_mod_runtime_resource_path_c(const char *package_id, const char *feature_id, const char *resource_id, char *out,
                                     unsigned out_size) {
  return mod_entry("snes_mod_runtime_resource_path_c", 0, [&] {
    if (out && out_size) out[0] = '\0';
    Runtime &rt = state();
    if (!package_id || !feature_id || !resource_id || !out || !out_size || !rt.initialized) return 0;
    const Package *p = selected_package(rt, package_id);
    const Feature *f = p ? find_feature(*p, feature_id) : nullptr;
    const Resource *r = f ? find_resource(*p, feature_id, resource_id) : nullptr;
    if (!r) return 0;
    const std::string path = resource_path(rt, *p, *f, *r);
    if (path.empty() || path.size() >= out_size) return 0;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return 1;
  });
}

int snes_mod_runtime_missing_files_c(const char *package_id, char *out, unsigned out_size) {
  return mod_entry("snes_mod_runtime_missing_files_c", 0, [&] {
    if (out && out_size) out[0] = '\0';
    Runtime &rt = state();
    const Package *p = package_id ? selected_package(rt, package_id) : nullptr;
    if (!p || p->resources.empty()) return 0;
    int count = 0;
    size_t used = 0;
    for (const Feature &f : p->features) {
      for (const Resource &r : p->resources) {
        if (r.feature != f.id || !r.required || validate_resource_file(r, resource_path(rt, *p, f, r), nullptr))
          continue;
        if (out && out_size) {
          const size_t extra = (count ? 1 : 0) + f.id.size();
          if (used + extra + 1 <= out_size) {
            if (count) out[used++] = ',';
            std::memcpy(out + used, f.id.c_str(), f.id.size() + 1);
            used += f.id.size();
          }
        }
        count++;
        break;
      }
    }
    return count;
  });
}

int snes_mod_runtime_begin_temporary_c() {
  return mod_entry("snes_mod_runtime_begin_temporary_c", 0, [&] {
    Runtime &rt = state();
    if (!rt.initialized) return 0;
    if (!rt.temporary_active) {
      rt.saved_selections = rt.selections;
      rt.temporary_active = true;
    }
    return 1;
  });
}

void snes_mod_runtime_end_temporary_c() {
  mod_entry("snes_mod_runtime_end_temporary_c", 0, [&] {
    Runtime &rt = state();
    if (!rt.temporary_active) return 0;
    merge_resources(rt.saved_selections, rt.selections);
    rt.selections = std::move(rt.saved_selections);
    rt.saved_selections.clear();
    rt.temporary_active = false;
    rt.committed = Validation();
    rt.cosmetic_allow.clear();
    refresh_validation();
    return 0;
  });
}
