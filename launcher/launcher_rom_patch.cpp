// The launcher model's ROM patch operations (see launcher_rom_patch.h). The appliers
// live in ips_patch; this unit reads the inputs, names the cache file after the ROM's
// and the patch's SHA-1 and writes every output through a temporary file and rename.
#include "launcher/launcher_rom_patch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/safe_file.h"
#include "launcher/ips_patch.h"
#include "launcher/launcher_hashes.h"

namespace {

void set_message(LauncherModel *m, const char *text) { safe_copy(m->patch_message, sizeof m->patch_message, text); }

// Both files read whole; frees whatever was read when either fails.
bool read_pair(const char *a, const char *b, void **da, size_t *na, void **db, size_t *nb) {
  if (!lm_read_whole_file(a, da, na)) return false;
  if (lm_read_whole_file(b, db, nb)) return true;
  std::free(*da);
  return false;
}

// Extension of the media file name, dot included; ".rom" when it has none or a long one.
const char *cache_extension(const char *path) {
  const char *name = path;
  for (const char *c = path; *c; c++)
    if (*c == '/' || *c == '\\') name = c + 1;
  const char *dot = std::strrchr(name, '.');
  return dot && std::strlen(dot) <= 12 ? dot : ".rom";
}

int prepare(LauncherModel *m, const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t patch_size) {
  uint8_t *image = nullptr;
  size_t image_size = 0;
  if (!rom_patch_apply(rom, rom_size, patch, patch_size, &image, &image_size)) {
    set_message(m, "Patch rejected: wrong source, invalid data, or checksum failure.");
    return 0;
  }
  uint8_t digest[20];
  char patch_sha1[41], image_sha1[41];
  vesperui_sha1_compute(patch, patch_size, digest);
  vesperui_sha1_hex(digest, patch_sha1);
  vesperui_sha1_compute(image, image_size, digest);
  vesperui_sha1_hex(digest, image_sha1);
  int ok = 0;
  char path[600];
  const char *dir = m->patch_cache_dir;
  size_t dir_len = std::strlen(dir);
  const char *sep = dir[dir_len - 1] == '/' || dir[dir_len - 1] == '\\' ? "" : "/";
  int n = std::snprintf(path, sizeof path, "%s%s%s-%s%s", dir, sep, m->rom_sha1_text, patch_sha1,
                        cache_extension(m->rom_path));
  if (m->patched_sha1 && *m->patched_sha1 && std::strcmp(m->patched_sha1, image_sha1) != 0) {
    set_message(m, "This executable was built for a different patch release.");
    std::free(image);
    return 0;
  }
  std::snprintf(m->settings.rom_patch_crc, sizeof m->settings.rom_patch_crc, "%08x",
                (unsigned)vesperui_crc32_compute(image, image_size));
  if (n < 0 || n > 511) {
    set_message(m, "The patched-ROM cache path is too long.");
  } else if (!safe_file_replace(path, image, image_size)) {
    set_message(m, "Could not write the patched-ROM cache.");
  } else {
    safe_copy(m->patched_rom_path, sizeof m->patched_rom_path, path);
    safe_copy(m->patched_rom_sha1, sizeof m->patched_rom_sha1, image_sha1);
    safe_copy(m->settings.rom_patch_hash, sizeof m->settings.rom_patch_hash, image_sha1);
    safe_copy(m->settings.rom_patch_source, sizeof m->settings.rom_patch_source, m->rom_path);
    set_message(m, "Patch prepared and checksum-verified.");
    ok = 1;
  }
  std::free(image);
  return ok;
}

}  // namespace

void launcher_model_set_rom_patch(LauncherModel *model, const char *path) {
  if (!model || !model->rom_patch_offered) return;
  LauncherSettings &s = model->settings;
  safe_copy(s.rom_patch_path, sizeof s.rom_patch_path, path);
  s.rom_patch_enabled = s.rom_patch_path[0] != 0;
  model->patched_rom_path[0] = model->patched_rom_sha1[0] = model->patch_message[0] = 0;
}

void launcher_model_clear_rom_patch(LauncherModel *model) {
  if (!model) return;
  LauncherSettings &s = model->settings;
  s.rom_patch_enabled = 0;
  s.rom_patch_path[0] = s.rom_patch_source[0] = s.rom_patch_hash[0] = s.rom_patch_crc[0] = 0;
  model->patched_rom_path[0] = model->patched_rom_sha1[0] = model->patch_message[0] = 0;
}

void launcher_model_toggle_rom_patch(LauncherModel *model) {
  if (!model || !model->rom_patch_offered) return;
  LauncherSettings &s = model->settings;
  if (!s.rom_patch_path[0]) {
    set_message(model, "Select a patch file first.");
    s.rom_patch_enabled = 0;
    return;
  }
  model->patched_rom_path[0] = model->patched_rom_sha1[0] = 0;
  s.rom_patch_enabled = !s.rom_patch_enabled;
}

int launcher_model_prepare_rom_patch(LauncherModel *model) {
  if (!model) return 1;
  LauncherModel *m = model;
  LauncherSettings &s = m->settings;
  if (!m->rom_patch_offered || !s.rom_patch_enabled) {
    m->patched_rom_path[0] = m->patched_rom_sha1[0] = 0;
    safe_copy(s.rom_patch_source, sizeof s.rom_patch_source, m->rom_path);
    s.rom_patch_hash[0] = s.rom_patch_crc[0] = 0;
    return 1;
  }
  if (!launcher_model_rom_verified(m) || !m->rom_sha1_text[0]) {
    set_message(m, "The source ROM must verify before applying a patch.");
    return 0;
  }
  if (!s.rom_patch_path[0] || !m->patch_cache_dir || !*m->patch_cache_dir) {
    set_message(m, "Patch file or cache directory is unavailable.");
    return 0;
  }
  void *rom = nullptr, *patch = nullptr;
  size_t rom_size = 0, patch_size = 0;
  if (!read_pair(m->rom_path, s.rom_patch_path, &rom, &rom_size, &patch, &patch_size)) {
    set_message(m, "Could not read the source ROM or patch file.");
    return 0;
  }
  int ok = prepare(m, (const uint8_t *)rom, rom_size, (const uint8_t *)patch, patch_size);
  std::free(rom);
  std::free(patch);
  return ok;
}

void launcher_model_apply_msu1_patch(LauncherModel *model) {
  if (!model || !model->msu1_patch_offer || !model->media_loaded || !model->msu1_patch_path || !*model->msu1_patch_path)
    return;
  LauncherModel *m = model;
  void *rom = nullptr, *patch = nullptr;
  size_t rom_size = 0, patch_size = 0;
  if (!read_pair(m->rom_path, m->msu1_patch_path, &rom, &rom_size, &patch, &patch_size)) return;
  uint8_t *image = nullptr;
  size_t image_size = 0;
  int applied = ips_apply((const uint8_t *)rom, rom_size, (const uint8_t *)patch, patch_size, &image, &image_size);
  std::free(rom);
  std::free(patch);
  if (!applied) {
    std::fprintf(stderr, "launcher: IPS patch failed (%s)\n", m->msu1_patch_path);
    return;
  }
  const char *path = m->rom_path;
  const char *name = path;
  for (const char *c = path; *c; c++)
    if (*c == '/' || *c == '\\') name = c + 1;
  const char *dot = std::strrchr(name, '.');
  int stem = dot ? (int)(dot - name) : (int)std::strlen(name);
  char out[600];
  std::snprintf(out, sizeof out, "%.*s%.*s.msu1%s", (int)(name - path), path, stem, name, dot ? dot : "");
  // Written through a temporary name: a cut copy would be loaded as the game next time.
  if (!safe_file_replace(out, image, image_size)) {
    std::fprintf(stderr, "launcher: cannot write %s\n", out);
  } else {
    std::fprintf(stderr, "launcher: wrote MSU-1 patched ROM: %s\n", out);
    m->msu1_patch_done = 1;
    launcher_model_set_rom(m, out);
  }
  std::free(image);
}

void launcher_model_skip_msu1_patch(LauncherModel *model) {
  if (!model || !model->msu1_patch_offer) return;
  model->msu1_patch_offer = 0;
  model->msu1_patch_done = 1;
}
