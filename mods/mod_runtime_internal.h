// The mod runtime's model, as the mod units share it (the runtime, the launcher's
// provider, the archive code) and its tests read it: the catalogue records a package
// manifest becomes, the user's selection, the validation result, the text parsers of
// the manifest and selection files, and the operations on them. Everything outside
// the mods folder goes through the flat functions of mods/mod_runtime.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct RecompLauncherCModProvider;

namespace Halyard {

struct Target {
  std::string game_id;
  std::string rom_sha256;
};

struct Feature {
  std::string id, name, description;
  std::string group = "General";
  bool default_enabled = false;
  bool presentation_only = false;
  std::vector<std::string> plugins;
};

enum class OptionType : int { Boolean = 0, Choice = 1, Integer = 2 };

struct Choice {
  std::string value, label;
};

struct Option {
  std::string feature, id, label, description, group;
  OptionType type = OptionType::Boolean;
  std::string default_value = "false";
  int64_t min = 0, max = 1, step = 1;
  std::vector<Choice> choices;
};

struct Resource {
  std::string feature, id, label, description, format, identity, normalized_sha1, normalized_sha256, shared_key,
      file_patterns, file_description;
  int64_t size = 0;
  bool required = true;
  std::string sha256;
};

struct BootPoke {
  uint32_t address = 0;
  uint8_t value = 0;
};

struct Variant {
  std::string feature, id, display_name, module, save_namespace, selector_group;
  int64_t selector_order = 0;
  bool has_selector_wram = false;
  uint32_t selector_wram_address = 0;
  uint8_t selector_wram_value = 0;
  std::string source_rom, patch;
  std::vector<BootPoke> boot_pokes;
  uint32_t boot_entry = 0;
};

struct LegacyPatch {
  std::string feature, id, file, target_sha256;
};

struct Package {
  bool engine_owned = false;
  int32_t format_version = 0;
  std::string id, version, name, author, description, license;
  std::filesystem::path path;
  std::vector<Target> targets;
  std::vector<Feature> features;
  std::vector<Option> options;
  std::vector<Resource> resources;
  std::vector<Variant> variants;
  std::vector<LegacyPatch> patches;
};

struct Diagnostic {
  std::string package_id, feature_id, related_package_id, related_feature_id, message, detail;
};

// A trusted plugin bound to an enabled feature for this run.
struct ResolvedPlugin {
  std::string plugin_id, package_id, feature_id;
  void (*fn)(void) = nullptr;
};

struct Validation {
  bool valid = true;
  std::vector<Diagnostic> diagnostics;
  std::vector<ResolvedPlugin> plugins;  // by plugin id
};

struct FeatureSelection {
  bool enabled = false;
  // Set by a user action, the state file or the rival rule; clear while `enabled`
  // only mirrors the feature's default.
  bool has_enabled = false;
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> resources;
};

struct PackageSelection {
  std::string version;  // empty: none chosen yet
  std::map<std::string, FeatureSelection> features;
};

using Selections = std::map<std::string, PackageSelection>;

struct Runtime {
  std::filesystem::path root;
  std::string game_id;
  std::string expected_rom_sha256;
  std::map<std::string, std::map<std::string, Package>> packages;
  Selections selections;
  Selections saved_selections;
  bool temporary_active = false;
  std::map<std::string, std::string> shared_resources;
  Validation validation;
  Validation committed;
  std::string last_error;
  bool initialized = false;
  std::string cosmetic_allow;
  std::map<std::string, std::string> digest_cache;
  std::map<std::string, bool> claim_memo;
  // Packages the last scan left out, one message each (a bad manifest, a folder that
  // does not match its manifest); the other packages load.
  std::vector<std::string> skipped_packages;
};

// ---- Model and text values ---------------------------------------------------------------------

Runtime &state();
bool valid_id(const std::string &id);
// A package version names its folder: one path component, no separators, no "." or
// "..", no ':' or control bytes, at most 64 bytes.
bool valid_version(const std::string &version);
const Feature *find_feature(const Package &package, const std::string &feature_id);
const Option *find_option(const Package &package, const std::string &feature_id, const std::string &option_id);
const Resource *find_resource(const Package &package, const std::string &feature_id, const std::string &resource_id);
std::string trim(std::string text);
// The line up to its first '#' outside a double-quoted string (a backslash inside quotes
// escapes the next character): the comment rule of manifests, state.toml and tables.
std::string strip_comment(const std::string &line);
bool resource_is_directory(const Resource &resource);
bool parse_int(const std::string &text, int64_t &out);
bool parse_bool(const std::string &text, bool &out);
bool parse_string(const std::string &text, std::string &out);
bool parse_hex_u32(const std::string &text, uint32_t &out);
bool validate_option_value(const Option &option, const std::string &value, std::string *error);
void mod_boundary_exception(const char *entry, const char *text);
// Copies text into a caller's buffer, cut to its size and terminated; a null buffer or
// a size of 0 is left alone.
void put_text(char *buffer, size_t size, const std::string &text);

// Runs `body` as the entry function `entry`: an exception becomes one line on standard
// error and the last error, and the entry returns `failed`.
template <typename R, typename F>
R mod_entry(const char *entry, R failed, F &&body) {
  try {
    return body();
  } catch (const std::exception &e) {
    mod_boundary_exception(entry, e.what());
  } catch (...) {
    mod_boundary_exception(entry, "unknown exception");
  }
  return failed;
}

// ---- Manifest, catalogue and validation --------------------------------------------------------

bool read_manifest(const std::filesystem::path &path, Package &package, std::string *error);
bool scan(Runtime &runtime, std::string *error);
bool read_file(const std::filesystem::path &path, std::vector<uint8_t> &bytes, std::string *error);
bool sha256_file(const std::filesystem::path &path, std::string &hex, std::string *error);
bool validate_resource_file(const Resource &resource, const std::string &path, std::string *status);
Validation validate(Runtime &runtime);

// ---- Initialisation, state file and selection rules ---------------------------------------------

bool mod_runtime_initialize(const std::filesystem::path &root, const std::string &game_id,
                            const std::string &expected_sha256, std::string *error);
void refresh_validation();
bool save_state(Runtime &runtime, std::string *error);
std::string quote_toml(const std::string &text);

const Package *selected_package(Runtime &runtime, const std::string &id);
// The package's selection entry, its version set to the package's when none was chosen.
PackageSelection &pin(Runtime &runtime, const Package &package);
std::vector<const Package *> selected_packages(Runtime &runtime);
std::vector<std::pair<const Package *, const Feature *>> selected_features(Runtime &runtime);
std::vector<const Package *> visible_packages(Runtime &runtime);
bool feature_enabled(Runtime &runtime, const Package &package, const Feature &feature);
void deselect_plugin_rivals(Runtime &runtime, const Package &package, const Feature &feature);
std::string resource_path(Runtime &runtime, const Package &package, const Feature &feature, const Resource &resource);
bool claim_admissible(Runtime &runtime, const Package &package, const Feature &feature);

// ---- Archives, digests, mod sets ---------------------------------------------------------------

std::string hex32(const uint8_t digest[32]);
bool safe_archive_name(const std::string &name);
// One raw DEFLATE stream into exactly `expected` bytes.
bool inflate_deflate(const uint8_t *data, size_t size, size_t expected, std::vector<uint8_t> &out);
bool install_archive(Runtime &runtime, const std::filesystem::path &archive, std::string *id, std::string *version,
                     std::string *error, bool replace);
bool zip_store_tree(const std::filesystem::path &dir, std::vector<uint8_t> &out, std::string *error);
bool package_digest(Runtime &runtime, const std::string &id, const std::string &version, std::string &out);
bool cosmetic_allowed(Runtime &runtime, const Package &package);

// The launcher provider's feature switches, which the mod-set adoption also uses.
int provider_feature_enable(void *ctx, const char *package_id, const char *feature_id, int on);
int provider_feature_set_option(void *ctx, const char *package_id, const char *feature_id, const char *option_id,
                                const char *value);
// The provider table, whether or not the runtime is initialised.
RecompLauncherCModProvider *mod_runtime_launcher_provider();

// ---- Commit and plugins ------------------------------------------------------------------------

bool mod_runtime_commit(const std::filesystem::path &rom_path, std::string *error);
void publish_variants(Runtime &runtime);
void mod_runtime_activate_plugins();
// The registered plugin function for an id (null when none) and its presentation mark.
void (*registered_plugin(const std::string &plugin_id, bool *presentation))(void);

}  // namespace Halyard
