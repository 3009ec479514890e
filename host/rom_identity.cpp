// ROM identity (see rom_identity.h). Nothing in the check itself prints: every
// failure is a status with a sentence, cut silently at the caller's buffer size.
#include "host/rom_identity.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/digest.h"

static const uint32_t kBases[] = {0x7FC0, 0xFFC0, 0x40FFC0, 0x407FC0};
static const char *const kRegions[] = {"Japan",   "North America", "Europe",      "Sweden",      "Finland",
                                       "Denmark", "France",        "Netherlands", "Spain",       "Germany",
                                       "Italy",   "China",         "Indonesia",   "South Korea", "International",
                                       "Canada",  "Brazil",        "Australia"};

static RomWarningBoxFn s_warning_box;

void halyard_rom_set_warning_box(RomWarningBoxFn fn) { s_warning_box = fn; }

void halyard_rom_warning_box(const char *caption, const char *text) {
  if (s_warning_box) {
    s_warning_box(caption, text);
    return;
  }
  std::fprintf(stderr, "[Launcher] %s\n%s\n", caption, text);
}

int appendf(char *buf, size_t size, const char *format, ...) {
  size_t len = std::strlen(buf);
  if (len + 1 >= size) return (int)len;
  va_list ap;
  va_start(ap, format);
  int r = std::vsnprintf(buf + len, size - len, format, ap);
  va_end(ap);
  return r;
}

static bool nonempty(const char *s) { return s && *s; }

static bool hex_equal(const char *a, const char *b) { return a && b && strcasecmp(a, b) == 0; }

const char *snes_rom_identity_status_label(int status) {
  switch (status) {
    case kRomIdentityWrongRom: return "Wrong ROM";
    case kRomIdentityNotRecognized: return "ROM not recognized";
    case kRomIdentityArchive: return "Archive, not a ROM";
    case kRomIdentityUnreadable: return "ROM unreadable";
    default: return "";
  }
}

bool snes_rom_revision_matches(const SnesRomRevision *row, const char *sha256_hex, const char *sha1_hex,
                               const char *crc32_hex) {
  if (!row) return false;
  bool any = false;
  const struct {
    const char *given, *computed;
  } tests[] = {{row->sha256, sha256_hex}, {row->sha1, sha1_hex}, {row->crc32, crc32_hex}};
  for (const auto &t : tests) {
    if (!nonempty(t.given)) continue;
    if (!hex_equal(t.given, t.computed)) return false;
    any = true;
  }
  return any;
}

int snes_rom_revision_find_sha256(const SnesRomRevision *revisions, int count, const char *sha256_hex) {
  if (!revisions || count <= 0 || !nonempty(sha256_hex)) return -1;
  for (int i = 0; i < count; i++)
    if (nonempty(revisions[i].sha256) && hex_equal(revisions[i].sha256, sha256_hex)) return i;
  return -1;
}

static void to_hex(const uint8_t *bytes, size_t n, char *out) {
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < n; i++) {
    out[i * 2] = kHex[bytes[i] >> 4];
    out[i * 2 + 1] = kHex[bytes[i] & 15];
  }
  out[n * 2] = '\0';
}

static void strip_copier_header(const uint8_t **image, size_t *size) {
  const size_t header = rom_copier_header_bytes(*size);
  *image += header;
  *size -= header;
}

static const char *archive_kind(const uint8_t *p, size_t size) {
  if (size >= 4 && p[0] == 'P' && p[1] == 'K' &&
      ((p[2] == 3 && p[3] == 4) || (p[2] == 5 && p[3] == 6) || (p[2] == 7 && p[3] == 8)))
    return "ZIP";
  static const uint8_t k7z[] = {0x37, 0x7A, 0xBC, 0xAF, 0x27, 0x1C};
  if (size >= 6 && std::memcmp(p, k7z, 6) == 0) return "7-Zip";
  if (size >= 6 && std::memcmp(p, "Rar!\x1a\x07", 6) == 0) return "RAR";
  if (size >= 2 && p[0] == 0x1F && p[1] == 0x8B) return "gzip";
  return nullptr;
}

static uint16_t le16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

static int header_score(const uint8_t *image, uint32_t base) {
  const uint8_t *h = image + base;
  int score = 0;
  if ((le16(h + 0x1C) ^ le16(h + 0x1E)) == 0xFFFF) score += 4;
  uint8_t map = h[0x15];
  if ((map & 0xE0) == 0x20) {
    uint8_t low = map & 0x0F;
    bool fits = (base & 0xFFFF) == 0xFFC0 ? (map & 0x0B) == 1 : (low == 0 || low == 2 || low == 3);
    if (fits) score += 2;
  }
  int printable = 0;
  for (int i = 0; i < 21; i++)
    if ((h[i] >= 0x20 && h[i] <= 0x7E) || (h[i] >= 0xA0 && h[i] <= 0xDF)) printable++;
  if (printable >= 19) score += 2;
  if (le16(h + 0x3C) >= 0x8000) score += 1;
  return score;
}

static bool checksum_matches(const uint8_t *image, size_t size, const uint8_t *h) {
  if ((le16(h + 0x1C) ^ le16(h + 0x1E)) != 0xFFFF) return false;
  size_t n = 1;
  while (n * 2 <= size) n *= 2;
  uint32_t sum = 0;
  for (size_t i = 0; i < n; i++) sum += image[i];
  if (size > n) {
    size_t rest = size - n;
    for (size_t j = 0; j < n; j++) sum += image[n + j % rest];
  }
  return (uint16_t)sum == le16(h + 0x1E);
}

bool describe_header(const uint8_t *image, size_t size, bool short_form, char *out, size_t out_size) {
  if (!out || out_size == 0) return false;
  out[0] = '\0';
  if (!image) return false;
  int best = -1;
  uint32_t best_base = 0;
  for (uint32_t base : kBases) {
    if (size < (size_t)base + 64) continue;
    int s = header_score(image, base);
    if (s > best) {
      best = s;
      best_base = base;
    }
  }
  if (best <= 5) return false;
  const uint8_t *h = image + best_base;
  char title[22];
  for (int i = 0; i < 21; i++) {
    uint8_t c = h[i];
    title[i] = (c < 0x20 || c > 0x7E || c == '"') ? ' ' : (char)c;
  }
  int len = 21;
  while (len > 0 && title[len - 1] == ' ') len--;
  title[len] = '\0';
  uint8_t code = h[0x19];
  const char *region = code <= 17 ? kRegions[code] : nullptr;
  unsigned version = h[0x1B];
  bool sum_ok = checksum_matches(image, size, h);
  if (short_form) {
    appendf(out, out_size, "header \"%s\" v1.%u", title, version);
    if (region) appendf(out, out_size, ", %s", region);
    if (!sum_ok) appendf(out, out_size, ", checksum mismatch");
  } else {
    appendf(out, out_size, "Its header reads \"%s\" v1.%u", title, version);
    if (region) appendf(out, out_size, " (%s)", region);
    appendf(out, out_size, "%s",
            sum_ok ? "." : ", but its checksum no longer matches, so it has been patched or is a bad dump.");
  }
  return true;
}

bool snes_rom_describe_header(const uint8_t *image, size_t size, char *out, size_t out_size) {
  return describe_header(image, size, false, out, out_size);
}

static void clear_result(SnesRomIdentityResult *r) {
  std::memset(r, 0, sizeof *r);
  r->revision_index = -1;
}

int snes_rom_identity_check_image(const uint8_t *image, size_t size, const SnesRomRevision *revisions,
                                  int revision_count, const char *expected_sha256, const char *title, const char *hint,
                                  SnesRomIdentityResult *result, char *message, size_t message_size) {
  SnesRomIdentityResult local;
  SnesRomIdentityResult *r = result ? result : &local;
  clear_result(r);
  bool has_message = message && message_size > 0;
  if (has_message) message[0] = '\0';
  bool long_style = title != nullptr;
  if (!image || size == 0) {
    r->status = kRomIdentityUnreadable;
    if (has_message)
      appendf(message, message_size, "%s", long_style ? "This file is empty." : "Cannot read this file (it is empty).");
    return r->status;
  }
  const uint8_t *raw = image;
  size_t raw_size = size;
  strip_copier_header(&image, &size);

  uint8_t sha256[32], sha1[20];
  sha256_compute(image, size, sha256);
  snes_sha1_compute(image, size, sha1);
  to_hex(sha256, 32, r->sha256_hex);
  to_hex(sha1, 20, r->sha1_hex);
  std::snprintf(r->crc32_hex, sizeof r->crc32_hex, "%08X", crc32_compute(image, size));

  if (!revisions) revision_count = 0;
  for (int i = 0; i < revision_count; i++) {
    if (!snes_rom_revision_matches(&revisions[i], r->sha256_hex, r->sha1_hex, r->crc32_hex)) continue;
    if (r->revision_index < 0 ||
        (nonempty(revisions[i].sha256) && nonempty(expected_sha256) && hex_equal(revisions[i].sha256, expected_sha256)))
      r->revision_index = i;
  }

  if (!nonempty(expected_sha256) || hex_equal(r->sha256_hex, expected_sha256)) {
    r->status = kRomIdentityOk;
    return r->status;
  }
  if (r->revision_index < 0) {
    const char *kind = archive_kind(raw, raw_size);
    if (kind) {
      r->archive_kind = kind;
      r->status = kRomIdentityArchive;
      if (has_message) {
        if (long_style)
          appendf(message, message_size,
                  "This is a %s archive, not a ROM. Extract it first, then select the .sfc or .smc file that was "
                  "inside.",
                  kind);
        else
          appendf(message, message_size, "This is a %s archive: extract the ROM from it first.", kind);
      }
      return r->status;
    }
    r->status = kRomIdentityNotRecognized;
  } else {
    r->status = kRomIdentityWrongRom;
  }
  if (!has_message) return r->status;

  char wanted[256] = "";
  int want_row = snes_rom_revision_find_sha256(revisions, revision_count, expected_sha256);
  const char *want_label =
      (want_row >= 0 && nonempty(revisions[want_row].label)) ? revisions[want_row].label : "the original ROM";
  appendf(wanted, sizeof wanted, "%s (SHA-256 %s)", want_label, expected_sha256);

  if (r->status == kRomIdentityWrongRom) {
    const SnesRomRevision &row = revisions[r->revision_index];
    const char *label = nonempty(row.label) ? row.label : "a different ROM";
    if (long_style) {
      appendf(message, message_size, "This is %s. %s needs %s.", label, title, wanted);
      if (nonempty(row.advice)) appendf(message, message_size, " %s", row.advice);
    } else {
      appendf(message, message_size, "Wrong ROM: this is %s. Select %s.", label, wanted);
    }
  } else {
    char desc[320];
    bool described = describe_header(image, size, !long_style, desc, sizeof desc);
    if (long_style) {
      if (described) appendf(message, message_size, "%s ", desc);
      appendf(message, message_size,
              "This file does not match any known dump (its SHA-256 is %s). It may be another revision or region, a "
              "hack, a translation or a bad dump. %s needs %s.",
              r->sha256_hex, title, wanted);
    } else {
      appendf(message, message_size, "Not a known dump");
      if (described) appendf(message, message_size, " (%s)", desc);
      appendf(message, message_size, ". Select %s.", wanted);
    }
  }
  if (long_style && nonempty(hint)) appendf(message, message_size, " %s", hint);
  return r->status;
}

// Size of an open regular file; -1 for a folder or anything that cannot be sized.
static long file_size_of(FILE *f) {
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return (long)st.st_size;
}

// Reads a whole file; null on any failure to open, size, allocate or read in full.
// A file of size 0 gives a non-null buffer and size 0.
static uint8_t *read_file(const char *path, size_t *size, bool *opened) {
  *size = 0;
  *opened = false;
  FILE *f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return nullptr;
  *opened = true;
  long n = file_size_of(f);
  if (n < 0) {
    std::fclose(f);
    return nullptr;
  }
  uint8_t *buf = (uint8_t *)std::malloc(n > 0 ? (size_t)n : 1);
  if (!buf || std::fread(buf, 1, (size_t)n, f) != (size_t)n) {
    std::free(buf);
    std::fclose(f);
    return nullptr;
  }
  std::fclose(f);
  *size = (size_t)n;
  return buf;
}

int snes_rom_identity_check_file(const char *path, const SnesRomRevision *revisions, int revision_count,
                                 const char *expected_sha256, const char *title, const char *hint,
                                 SnesRomIdentityResult *result, char *message, size_t message_size) {
  SnesRomIdentityResult local;
  SnesRomIdentityResult *r = result ? result : &local;
  bool has_message = message && message_size > 0;
  if (!nonempty(expected_sha256)) {
    clear_result(r);
    if (has_message) message[0] = '\0';
    return kRomIdentityOk;
  }
  size_t size;
  bool opened;
  uint8_t *buf = read_file(path, &size, &opened);
  if (!buf) {
    clear_result(r);
    r->status = kRomIdentityUnreadable;
    if (has_message) {
      message[0] = '\0';
      appendf(message, message_size, "%s",
              title ? "This file could not be read. It may have been moved or deleted." : "Cannot read this file.");
    }
    return r->status;
  }
  int status = snes_rom_identity_check_image(size ? buf : nullptr, size, revisions, revision_count, expected_sha256,
                                             title, hint, r, message, message_size);
  std::free(buf);
  return status;
}

bool rom_image_load(const char *path, RomImage *out) {
  if (!out) return false;
  std::memset(out, 0, sizeof *out);
  size_t size;
  bool opened;
  uint8_t *buf = read_file(path, &size, &opened);
  if (!opened) std::fprintf(stderr, "[Launcher] Cannot open '%s'\n", path ? path : "(null)");
  if (!buf || size == 0) {
    std::free(buf);
    return false;
  }
  out->buffer = buf;
  out->image = buf;
  out->size = size;
  strip_copier_header(&out->image, &out->size);
  return true;
}

bool halyard_rom_is_readable(const char *path) {
  FILE *f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  std::fclose(f);
  return true;
}

static void show_mismatch(const char *text) {
  std::fprintf(stderr, "[Launcher] %s\n", text);
  halyard_rom_warning_box("Wrong ROM", text);
}

bool halyard_rom_verify_crc32(const char *path, uint32_t expected) {
  if (expected == 0) return true;
  RomImage rom;
  if (!rom_image_load(path, &rom)) return false;
  uint32_t got = crc32_compute(rom.image, rom.size);
  std::free(rom.buffer);
  if (got == expected) return true;
  char text[256];
  std::snprintf(text, sizeof text,
                "ROM CRC32 mismatch.\n\nExpected: %08X\nGot:      %08X\n\nPlease select the correct ROM file.",
                expected, got);
  show_mismatch(text);
  return false;
}

bool halyard_rom_verify_sha256(const char *path, const uint8_t expected[32]) {
  if (!expected) return true;
  RomImage rom;
  if (!rom_image_load(path, &rom)) return false;
  uint8_t got[32];
  sha256_compute(rom.image, rom.size, got);
  std::free(rom.buffer);
  if (std::memcmp(got, expected, 32) == 0) return true;
  char want_hex[65], got_hex[65], text[512];
  to_hex(expected, 32, want_hex);
  to_hex(got, 32, got_hex);
  std::snprintf(text, sizeof text,
                "ROM SHA-256 mismatch.\n\nExpected:\n%s\n\nGot:\n%s\n\nPlease select the correct ROM file.", want_hex,
                got_hex);
  show_mismatch(text);
  return false;
}

int halyard_rom_match_sha256(const char *path, const uint8_t (*digests)[32], size_t count) {
  RomImage rom;
  if (!rom_image_load(path, &rom)) return -1;
  uint8_t got[32];
  sha256_compute(rom.image, rom.size, got);
  std::free(rom.buffer);
  for (size_t i = 0; digests && i < count; i++)
    if (std::memcmp(got, digests[i], 32) == 0) return (int)i;
  char hex[65];
  to_hex(got, 32, hex);
  std::fprintf(stderr, "[Launcher] ROM SHA-256 %s matches no known hash.\n", hex);
  return -1;
}
