// Battery RAM files and save paths (see sram_file.h). Paths are formatted into
// fixed buffers and a name that does not fit is refused, never cut; the
// battery-RAM write is temporary file, flush to disk, rotate, publish.
#include "runtime/sram_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/host_report.h"
#include "console/snes.h"
#include "base/safe_file.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_game.h"
#include "runtime/snapshot.h"

enum { kPathChars = 4096 };

static char s_save_root[kPathChars] = "saves";
static char s_quick_save_root[kPathChars] = "";

// ---- Roots ----------------------------------------------------------------------------

static void set_root(char *root, const char *dir, const char *empty_value, const char *what) {
  if (!dir || !*dir) {
    snprintf(root, kPathChars, "%s", empty_value);
    return;
  }
  size_t length = strlen(dir);
  if (length >= kPathChars - 32) {
    fprintf(stderr, "[saves] %s name is too long (%zu characters); keeping %s\n", what, length,
            *root ? root : "the save directory");
    return;
  }
  memcpy(root, dir, length + 1);
  while (length > 1 && (root[length - 1] == '/' || root[length - 1] == '\\')) root[--length] = 0;
}

void RtlSetSaveRoot(const char *dir) { set_root(s_save_root, dir, "saves", "save directory"); }
void RtlSetQuickSaveRoot(const char *dir) { set_root(s_quick_save_root, dir, "", "quick-save directory"); }
const char *RtlSaveRoot() { return s_save_root; }

static void make_dir(const char *path) {
  if (mkdir(path, 0777) != 0 && errno != EEXIST)
    fprintf(stderr, "[saves] cannot create %s: %s\n", path, strerror(errno));
}

static void ensure_dir(const char *root) {
  if (strncmp(root, "saves/", 6) == 0 || strncmp(root, "saves\\", 6) == 0) make_dir("saves");
  make_dir(root);
}

void RtlEnsureSaveDir() {
  ensure_dir(s_save_root);
  if (s_quick_save_root[0] && strcmp(s_quick_save_root, s_save_root) != 0) ensure_dir(s_quick_save_root);
}

// ---- Slot names -----------------------------------------------------------------------

int RtlSaveSlotPath(int slot, char *buffer, size_t size) {
  const RtlGameInfo *g = g_rtl_game_info;
  const char *prefix = g ? g->save_prefix : nullptr;
  const char *id = g ? g->id : nullptr;
  if (slot == kSaveSlotQuick) {
    const char *dir = s_quick_save_root[0] ? s_quick_save_root : s_save_root;
    if (prefix) return snprintf(buffer, size, "%s/%squick.sav", dir, prefix);
    if (id) return snprintf(buffer, size, "%s/%s_quick.sav", dir, id);
    return snprintf(buffer, size, "%s/quick.sav", dir);
  }
  if (prefix) return snprintf(buffer, size, "%s/%s%d.sav", s_save_root, prefix, slot);
  if (id) return snprintf(buffer, size, "%s/%s_save%d.sav", s_save_root, id, slot);
  return snprintf(buffer, size, "%s/save%d.sav", s_save_root, slot);
}

bool RtlSaveLoad(int save, int slot) {
  RtlEnsureSaveDir();
  char path[kPathChars + 64];
  int n = RtlSaveSlotPath(slot, path, sizeof(path));
  if (n < 0 || (size_t)n >= sizeof(path)) {
    fprintf(stderr, "[saves] the file name of slot %d is too long\n", slot);
    return false;
  }
  bool saving = save == 1;
  printf("*** %s slot %d: %s\n", saving ? "Saving" : "Loading", slot, path);
  host_report_breadcrumb("savestate %s: %s", saving ? "save" : "load", path);
  return saving ? RtlSaveSnapshot(path) : RtlLoadSnapshot(path);
}

// ---- Battery RAM --------------------------------------------------------------------

// The cartridge's own battery-RAM file name ("<digest>.srm"), empty until the host
// names the cartridge; s_own_file: the cartridge keeps its battery RAM there.
static char s_own_name[80] = "";
static bool s_own_file = false;
static bool s_sram_refused = false;  // a mismatched file and no file of its own: nothing is written

void RtlSetCartridgeDigest(const uint8_t digest[32], bool supported_game) {
  s_own_name[0] = '\0';
  s_own_file = false;
  s_sram_refused = false;
  if (!digest) return;
  for (int i = 0; i < 32; i++) snprintf(s_own_name + 2 * i, 3, "%02x", digest[i]);
  strcat(s_own_name, ".srm");
  s_own_file = !supported_game;
}

int RtlSramFilePath(char *buffer, size_t size) {
  return snprintf(buffer, size, "%s/%s", s_save_root, s_own_file ? s_own_name : "save.srm");
}

// The battery-RAM path, or false when it does not fit.
static bool sram_path(char *buffer, size_t size) {
  int n = RtlSramFilePath(buffer, size);
  if (n >= 0 && (size_t)n < size) return true;
  fprintf(stderr, "[saves] the battery-RAM file name is too long\n");
  return false;
}

// Size of a file, or -1 when there is none.
static long file_size(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 ? (long)st.st_size : -1;
}

// Whether the battery-RAM file (or its backup) belongs to a cartridge with another
// battery-RAM size: a longer main file, or a main file or backup of another size
// with no backup of the right size to recover from.
static bool belongs_to_another_cartridge(const char *path, const char *backup) {
  long main = file_size(path), bak = file_size(backup), want = (long)g_sram_size;
  if (main > want) return true;
  if (bak == want) return false;
  return main >= 0 ? main != want : bak >= 0;
}

// Reads up to `length` bytes of a file; the count read, or -1 when it does not open.
static long read_up_to(const char *path, void *data, size_t length) {
  FILE *f = fopen(path, "rb");
  if (!f) return -1;
  size_t got = fread(data, 1, length, f);
  fclose(f);
  return (long)got;
}

void RtlMigrateLegacySram(const char *id) {
  if (!id || !*id || strcmp(s_save_root, "saves") != 0) return;
  char path[kPathChars + 16], legacy[kPathChars];
  if (!sram_path(path, sizeof(path))) return;
  if (FILE *f = fopen(path, "rb")) {
    fclose(f);
    return;
  }
  int n = snprintf(legacy, sizeof(legacy), "saves/%s.srm", id);
  if (n < 0 || (size_t)n >= sizeof(legacy) || strcmp(legacy, path) == 0) return;
  FILE *in = fopen(legacy, "rb");
  if (!in) return;
  // The copy goes through the crash-safe writer, so a cut copy is never taken for the file.
  size_t cap = 4096, used = 0;
  uint8_t *data = static_cast<uint8_t *>(malloc(cap));
  bool ok = data != nullptr;
  while (ok) {
    if (used == cap) {
      uint8_t *grown = cap < (64u << 20) ? static_cast<uint8_t *>(realloc(data, cap * 2)) : nullptr;
      if (!grown) {
        ok = false;
        break;
      }
      data = grown;
      cap *= 2;
    }
    size_t got = fread(data + used, 1, cap - used < 4096 ? cap - used : 4096, in);
    used += got;
    if (got == 0) {
      ok = !ferror(in);
      break;
    }
  }
  fclose(in);
  if (ok) {
    make_dir("saves");
    ok = RtlWriteSramImage(path, data, used);
  }
  free(data);
  if (ok) fprintf(stderr, "[saves] migrated legacy %s -> %s\n", legacy, path);
}

void RtlReadSram() {
  if (!g_sram || (int32_t)g_sram_size <= 0) return;
  const RtlGameInfo *g = g_rtl_game_info;
  if (g && !s_own_file) RtlMigrateLegacySram(g->id);
  char path[kPathChars + 96], backup[kPathChars + 128];
  if (!sram_path(path, sizeof(path))) return;
  snprintf(backup, sizeof(backup), "%s.bak", path);
  if (belongs_to_another_cartridge(path, backup)) {
    long size = file_size(path) >= 0 ? file_size(path) : file_size(backup);
    if (s_own_file || !s_own_name[0]) {
      fprintf(stderr,
              "[saves] %s holds %ld bytes, not the %u of this cartridge's battery RAM: it is kept as it is, and "
              "this run's battery RAM is not saved\n",
              path, size, (unsigned)g_sram_size);
      s_sram_refused = true;
      return;
    }
    s_own_file = true;
    char own[kPathChars + 96];
    if (!sram_path(own, sizeof(own))) return;
    fprintf(stderr,
            "[saves] %s holds %ld bytes, not the %u of this cartridge's battery RAM: it is kept as it is, and this "
            "cartridge uses %s\n",
            path, size, (unsigned)g_sram_size, own);
    RtlReadSram();
    return;
  }
  // The main file's bytes, then the backup's.
  uint8_t *image = static_cast<uint8_t *>(malloc(2 * (size_t)g_sram_size));
  if (!image) {
    fprintf(stderr, "[saves] out of memory reading %s\n", path);
    return;
  }
  long got = read_up_to(path, image, g_sram_size);
  if (got == (long)g_sram_size) {
    memcpy(g_sram, image, g_sram_size);
  } else {
    if (got >= 0) fprintf(stderr, "Error reading %s\n", path);
    if (read_up_to(backup, image + g_sram_size, g_sram_size) == (long)g_sram_size) {
      memcpy(g_sram, image + g_sram_size, g_sram_size);
      fprintf(stderr, "[saves] %s is %s; read the backup %s\n", path, got < 0 ? "missing" : "short", backup);
    } else if (got > 0) {
      memcpy(g_sram, image, (size_t)got);
    }
  }
  free(image);
}

bool RtlWriteSramImage(const char *given, const void *data, size_t length) {
  if (!given || !*given || (!data && length)) return false;
  // A link is followed: its target (in its own folder) is what gets replaced.
  std::string target;
  if (!safe_file_target(given, &target)) return false;
  const char *path = target.c_str();
  if (strlen(path) >= kPathChars) {
    fprintf(stderr, "[saves] the file name is too long: %s\n", path);
    return false;
  }
  char tmp[kPathChars + 8], backup[kPathChars + 8];
  snprintf(tmp, sizeof(tmp), "%s.tmp", path);
  snprintf(backup, sizeof(backup), "%s.bak", path);

  FILE *f = fopen(tmp, "wb");
  bool ok = f != nullptr;
  if (ok && length) ok = fwrite(data, 1, length, f) == length;
  if (ok) ok = fflush(f) == 0 && fsync(fileno(f)) == 0;
  if (f && fclose(f) != 0) ok = false;
  if (!ok) {
    fprintf(stderr, "Unable to write %s\n", tmp);
    remove(tmp);
    return false;
  }
  // The backup is replaced only when there is a file to rotate into it: after a
  // crash between rotation and publication it is the only copy left.
  if (access(path, F_OK) == 0) {
    remove(backup);
    if (rename(path, backup) != 0) {
      fprintf(stderr, "Unable to rotate %s to %s\n", path, backup);
      remove(tmp);
      return false;
    }
  }
  if (rename(tmp, path) != 0) {
    fprintf(stderr, "Unable to publish %s\n", path);
    rename(backup, path);
    remove(tmp);
    return false;
  }
  safe_file_sync_folder(target);
  return true;
}

bool RtlWriteSram() {
  RtlEnsureSaveDir();
  if (!g_sram || (int32_t)g_sram_size < 1) return true;
  if (s_sram_refused) return false;  // said at start-up
  char path[kPathChars + 96], backup[kPathChars + 128];
  if (!sram_path(path, sizeof(path))) return false;
  snprintf(backup, sizeof(backup), "%s.bak", path);
  // A file that appeared since the start with another size is not this cartridge's.
  if (belongs_to_another_cartridge(path, backup)) {
    fprintf(stderr, "[saves] %s is not this cartridge's battery RAM (another size); it is kept, and not replaced\n",
            path);
    return false;
  }
  return RtlWriteSramImage(path, g_sram, g_sram_size);
}

bool RtlTryWriteSram() { return RtlWriteSram(); }
