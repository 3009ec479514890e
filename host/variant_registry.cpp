// Content variants (see variant_registry.h): the registry array, the check of a
// declared variant (feature, module, source, digests, patch, module image), the
// preparation that switches module, game info and save folder, and the last-selection
// file.
#include "host/variant_registry.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/digest.h"
#include "host/rom_patch.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "runtime/generic_frame_driver.h"
#include "runtime/program_module.h"
#include "runtime/rtl_game.h"
#include "runtime/sram_file.h"

namespace {

constexpr size_t kPatchLimit = 0x1000000;

struct Binding {
  char module_id[64];
  RtlGameInfo *info;
};

SnesVariant s_variants[kVariantMax];
int s_count;
SnesVariant *s_active;
int s_active_profile = 1;
char s_base_root[96];
Binding s_bound[16];
int s_bound_count;

void put(char *out, size_t size, const char *text) {
  size_t n = text ? strnlen(text, size - 1) : 0;
  if (n) std::memcpy(out, text, n);
  out[n] = '\0';
}

int clamp_profile(int profile) { return profile < 1 ? 1 : profile > 3 ? 3 : profile; }

SnesVariant *find(const char *id) {
  for (int i = 0; id && i < s_count; i++)
    if (std::strcmp(s_variants[i].id, id) == 0) return &s_variants[i];
  return nullptr;
}

SnesVariant *append(const char *id) {
  if (s_count == kVariantMax) {
    std::fprintf(stderr, "[variant] registry full (%u); '%s' dropped\n", (unsigned)kVariantMax, id);
    return nullptr;
  }
  SnesVariant *v = &s_variants[s_count++];
  std::memset(v, 0, sizeof *v);
  return v;
}

void set_status(SnesVariant *v, const char *format, const char *arg = nullptr) {
  std::snprintf(v->status, sizeof v->status, format, arg);
}

// Creates every missing folder of path (split at '/' and '\').
void make_folders(const char *path) {
  char part[1024];
  put(part, sizeof part, path);
  for (char *p = part + 1; *p; p++) {
    if (*p != '/' && *p != '\\') continue;
    char keep = *p;
    *p = '\0';
    mkdir(part, 0755);
    *p = keep;
  }
  mkdir(part, 0755);
}

bool read_file(const char *path, uint8_t **data, size_t *size) {
  *data = nullptr;
  *size = 0;
  FILE *f = std::fopen(path, "rb");
  if (!f) return false;
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  long n = ok ? std::ftell(f) : -1;
  ok = n >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
  uint8_t *buffer = ok ? static_cast<uint8_t *>(std::malloc(n ? (size_t)n : 1)) : nullptr;
  ok = buffer && std::fread(buffer, 1, (size_t)n, f) == (size_t)n;
  std::fclose(f);
  if (!ok) {
    std::free(buffer);
    return false;
  }
  *data = buffer;
  *size = (size_t)n;
  return true;
}

bool digest_is(const uint8_t *data, size_t size, const uint8_t expected[32]) {
  uint8_t digest[32];
  sha256_compute(data, size, digest);
  return std::memcmp(digest, expected, 32) == 0;
}

// The source and the image built from it; 0 with v's status on failure.
int build_image(SnesVariant *v, const uint8_t *source, size_t source_len, uint8_t **image, size_t *image_len) {
  if (v->source_sha256_present && !digest_is(source, source_len, v->source_sha256)) {
    set_status(v, "ROM does not match the required image");
    return 0;
  }
  if (!v->patch_path[0]) {
    *image = static_cast<uint8_t *>(std::malloc(source_len));
    if (!*image) {
      set_status(v, "out of memory");
      return 0;
    }
    std::memcpy(*image, source, source_len);
    *image_len = source_len;
    return 1;
  }
  uint8_t *patch;
  size_t patch_len;
  if (!read_file(v->patch_path, &patch, &patch_len)) {
    set_status(v, "patch file missing");
    return 0;
  }
  int status = snes_rom_patch_apply(source, source_len, patch, patch_len, kPatchLimit, image, image_len);
  std::free(patch);
  if (status != kRomPatchOk) {
    set_status(v, "%s", snes_rom_patch_status_text(status));
    return 0;
  }
  if (v->patched_sha256_present && !digest_is(*image, *image_len, v->patched_sha256)) {
    std::free(*image);
    *image = nullptr;
    set_status(v, "patched ROM does not match its declared digest");
    return 0;
  }
  return 1;
}

int check_declared(SnesVariant *v, const uint8_t *rom, size_t rom_len, uint8_t **out_image, size_t *out_len) {
  v->module_ptr = snes_program_module_find(v->module);
  if (out_image) *out_image = nullptr;
  if (!snes_mod_runtime_feature_enabled_c(v->package_id, v->feature_id)) {
    set_status(v, "enable it in Mods");
    return 0;
  }
  if (!v->module_ptr) {
    set_status(v, "module '%s' is not part of this build", v->module);
    return 0;
  }
  uint8_t *file = nullptr;
  const uint8_t *source = rom;
  size_t source_len = rom_len;
  if (v->source_resource[0]) {
    char path[1024];
    if (!snes_mod_runtime_resource_path_c(v->package_id, v->feature_id, v->source_resource, path, sizeof path) ||
        !path[0]) {
      set_status(v, "select the required ROM in Mods");
      return 0;
    }
    if (!read_file(path, &file, &source_len)) {
      set_status(v, "ROM file not found");
      return 0;
    }
    size_t header = source_len % 1024 == 512 ? 512 : 0;
    source = file + header;
    source_len -= header;
  }
  if (!source || source_len == 0) {
    std::free(file);
    set_status(v, "no source ROM");
    return 0;
  }
  uint8_t *image = nullptr;
  size_t image_len = 0;
  int ok = build_image(v, source, source_len, &image, &image_len);
  std::free(file);
  if (!ok) return 0;
  if (!snes_program_module_rom_matches(v->module_ptr, image, image_len)) {
    std::free(image);
    set_status(v, "image does not match module '%s'", v->module);
    return 0;
  }
  v->status[0] = '\0';
  if (out_image) {
    *out_image = image;
    *out_len = image_len;
  } else {
    std::free(image);
  }
  return 1;
}

void copy_error(char *error, size_t size, const char *text) {
  if (error && size) put(error, size, text);
}

// The variant's save folder under base; the base itself for a builtin's profile 1.
void folder_for(const SnesVariant *v, int profile, const char *base, char *out, size_t size) {
  if (!v || (v->builtin && profile < 2)) {
    put(out, size, base);
  } else {
    int n = std::snprintf(out, size, "%s/variants/%s/p%d", base, v->save_namespace, clamp_profile(profile));
    if (n >= (int)size) std::fprintf(stderr, "[variant] the save folder of '%s' is cut to '%s'\n", v->id, out);
  }
}

}  // namespace

bool snes_variant_namespace_ok(const char *text) {
  if (!text || !*text || *text == '.' || std::strlen(text) > 63 || std::strstr(text, "..")) return false;
  for (const char *p = text; *p; p++) {
    char c = *p;
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

SnesVariant *snes_variant_register_builtin(const char *id, const char *label, const char *module,
                                           const char *selector_group, int selector_order, int wram_test,
                                           int wram_address, int wram_value) {
  if (!id || !*id) return nullptr;
  if (find(id)) {
    std::fprintf(stderr, "[variant] duplicate builtin id '%s'\n", id);
    return nullptr;
  }
  SnesVariant *v = append(id);
  if (!v) return nullptr;
  put(v->id, sizeof v->id, id);
  put(v->label, sizeof v->label, label && *label ? label : id);
  put(v->module, sizeof v->module, module && *module ? module : "main");
  put(v->save_namespace, sizeof v->save_namespace, id);
  put(v->selector_group, sizeof v->selector_group, selector_group && *selector_group ? selector_group : "default");
  v->selector_order = selector_order;
  v->selector_wram_test = wram_test;
  v->selector_wram_address = (uint32_t)wram_address;
  v->selector_wram_value = (uint8_t)wram_value;
  v->builtin = 1;
  v->available = 1;
  if (!s_active) s_active = v;
  return v;
}

const char *snes_variant_register_declared(const SnesVariant *d) {
  if (!d || !d->id[0]) return nullptr;
  SnesVariant *v = find(d->id);
  if (v && v->builtin) {
    std::fprintf(stderr, "[variant] package variant '%s' collides with the title's builtin variant; ignored\n", d->id);
    return nullptr;
  }
  // The namespace names a folder under saves/variants: it must stay one plain name.
  const char *space = d->save_namespace[0] ? d->save_namespace : d->id;
  if (!snes_variant_namespace_ok(space)) {
    std::fprintf(stderr,
                 "[variant] package variant '%s' has the save namespace '%s', which is not a plain name (letters, "
                 "digits, '-', '_', '.'); ignored\n",
                 d->id, space);
    return nullptr;
  }
  if (!v && !(v = append(d->id))) return nullptr;
  *v = SnesVariant{};
  std::memcpy(v, d, offsetof(SnesVariant, builtin));
  if (!v->label[0]) put(v->label, sizeof v->label, v->id);
  if (!v->save_namespace[0]) put(v->save_namespace, sizeof v->save_namespace, v->id);
  if (!v->selector_group[0]) put(v->selector_group, sizeof v->selector_group, "default");
  if (v->boot_poke_count > 8) v->boot_poke_count = 8;
  put(v->status, sizeof v->status, "not yet checked");
  return v->id;
}

void snes_variant_clear_declared() {
  const char *active_id = s_active ? s_active->id : nullptr;
  char keep_active[64] = "";
  if (active_id) put(keep_active, sizeof keep_active, active_id);
  bool active_kept = false;
  int n = 0;
  for (int i = 0; i < s_count; i++) {
    if (!s_variants[i].builtin) continue;
    if (n != i) s_variants[n] = s_variants[i];
    if (s_active && std::strcmp(s_variants[n].id, keep_active) == 0) active_kept = true;
    n++;
  }
  s_count = n;
  if (s_active) s_active = active_kept ? find(keep_active) : (s_count ? &s_variants[0] : nullptr);
}

int snes_variant_count() { return s_count; }
SnesVariant *snes_variant_at(int index) { return index >= 0 && index < s_count ? &s_variants[index] : nullptr; }
const char *snes_variant_find(const char *id) {
  SnesVariant *v = find(id);
  return v ? v->id : nullptr;
}
SnesVariant *snes_variant_active() { return s_active; }
int snes_variant_active_profile() { return s_active_profile; }

void snes_variant_bind_game_info(const char *module_id, RtlGameInfo *info) {
  if (!module_id || !*module_id) return;
  for (int i = 0; i < s_bound_count; i++) {
    if (std::strcmp(s_bound[i].module_id, module_id) == 0) {
      s_bound[i].info = info;
      return;
    }
  }
  if (s_bound_count == 16) return;
  put(s_bound[s_bound_count].module_id, sizeof s_bound[0].module_id, module_id);
  s_bound[s_bound_count++].info = info;
}

RtlGameInfo *snes_variant_game_info_for(const SnesVariant *v) {
  if (!v) return nullptr;
  for (int i = 0; i < s_bound_count; i++)
    if (s_bound[i].info && std::strcmp(s_bound[i].module_id, v->module) == 0) return s_bound[i].info;
  return snes_generic_frame_driver_game_info(v->id);
}

void snes_variant_refresh(const uint8_t *rom, size_t rom_len) {
  for (int i = 0; i < s_count; i++) {
    SnesVariant *v = &s_variants[i];
    if (v->builtin) {
      v->available = 1;
      v->module_ptr = snes_program_module_find(v->module);
      v->status[0] = '\0';
    } else {
      v->available = check_declared(v, rom, rom_len, nullptr, nullptr);
    }
  }
}

void snes_variant_save_root(const SnesVariant *v, int profile, const char *root, char *out, size_t out_size) {
  if (!out || !out_size) return;
  folder_for(v, profile, root && *root ? root : "saves", out, out_size);
}

int snes_variant_load_last_selection(const char *root, char *out_id, size_t out_size, int *out_profile) {
  char path[1200];
  std::snprintf(path, sizeof path, "%s/variants/last-selection.txt", root && *root ? root : "saves");
  FILE *f = std::fopen(path, "r");
  if (!f) return 0;
  char line[128] = "", second[32] = "";
  bool have = std::fgets(line, sizeof line, f) != nullptr;
  size_t n = std::strlen(line);
  while (n && (line[n - 1] == '\r' || line[n - 1] == '\n')) line[--n] = '\0';
  bool have_second = have && n && std::fgets(second, sizeof second, f);
  std::fclose(f);
  if (!n) return 0;
  if (out_id && out_size) put(out_id, out_size, line);
  char *end = nullptr;
  long profile = have_second ? std::strtol(second, &end, 10) : 0;
  if (out_profile) *out_profile = have_second && end != second && profile >= 1 && profile <= 3 ? (int)profile : 1;
  return out_id && find(line) ? 1 : 0;
}

int snes_variant_store_last_selection(const char *root, const SnesVariant *v, int profile) {
  char folder[1100], path[1200];
  std::snprintf(folder, sizeof folder, "%s/variants", root && *root ? root : "saves");
  make_folders(folder);
  std::snprintf(path, sizeof path, "%s/last-selection.txt", folder);
  FILE *f = std::fopen(path, "w");
  if (!f) return 0;
  std::fprintf(f, "%s\n%d\n", v ? v->id : "", profile);
  std::fclose(f);
  return 1;
}

int snes_variant_prepare(const char *id, int profile, const uint8_t *rom, size_t rom_len, const uint8_t **out_image,
                         size_t *out_len, int *out_owned, char *error, size_t error_size) {
  copy_error(error, error_size, "");
  if (!id || !out_image || !out_len || !out_owned) {
    copy_error(error, error_size, "invalid variant request");
    return 0;
  }
  SnesVariant *v = find(id);
  if (!v) {
    copy_error(error, error_size, "unknown variant");
    return 0;
  }
  const uint8_t *image = rom;
  size_t image_len = rom_len;
  int owned = 0;
  if (v->builtin) {
    v->module_ptr = snes_program_module_find(v->module);
    if (!rom || rom_len == 0) {
      copy_error(error, error_size, "no launched ROM");
      return 0;
    }
  } else {
    uint8_t *built = nullptr;
    if (!check_declared(v, rom, rom_len, &built, &image_len)) {
      v->available = 0;
      copy_error(error, error_size, v->status);
      return 0;
    }
    image = built;
    owned = 1;
  }
  v->available = 1;
  profile = clamp_profile(profile);
  snes_program_module_select(v->module_ptr);
  BootPolicy policy = {};
  for (uint32_t i = 0; i < v->boot_poke_count && i < 8; i++)
    policy.pokes[i] = BootPoke{v->boot_pokes[i].address & 0xFFFFFF, v->boot_pokes[i].value};
  policy.count = v->boot_poke_count;
  policy.entry_pc = v->boot_entry & 0xFFFFFF;
  snes_generic_frame_driver_set_boot_policy(v->builtin ? nullptr : &policy);
  snes_generic_frame_driver_reset();
  RtlGameInfo *info = snes_variant_game_info_for(v);
  RtlRegisterGame(info);
  if (info && info->driver_reset) info->driver_reset();
  if (!s_base_root[0]) put(s_base_root, sizeof s_base_root, RtlSaveRoot());
  const char *base = s_base_root[0] ? s_base_root : "saves";
  char folder[96];
  folder_for(v, profile, base, folder, sizeof folder);
  make_folders(folder);
  RtlSetSaveRoot(folder);
  RtlEnsureSaveDir();
  s_active = v;
  s_active_profile = profile;
  snes_variant_store_last_selection(base, v, profile);
  std::printf("[variant] active '%s' (module %s) profile %d saves=%s\n", v->id,
              v->module_ptr ? v->module_ptr->id : "default", profile, folder);
  *out_image = image;
  *out_len = image_len;
  *out_owned = owned;
  return 1;
}

const char *snes_variant_register_mod_declared(const DeclaredVariant *d) {
  if (!d) return nullptr;
  static_assert(offsetof(SnesVariant, builtin) == sizeof(DeclaredVariant), "declared fields line up");
  static_assert(offsetof(SnesVariant, patch_path) == offsetof(DeclaredVariant, patch_path), "declared fields line up");
  static_assert(offsetof(SnesVariant, boot_pokes) == offsetof(DeclaredVariant, boot_pokes), "declared fields line up");
  SnesVariant v = {};
  std::memcpy(&v, d, sizeof *d);
  return snes_variant_register_declared(&v);
}

void snes_variant_reset_for_test() {
  s_count = 0;
  s_active = nullptr;
  s_active_profile = 1;
  s_base_root[0] = '\0';
  s_bound_count = 0;
}
