// ROM identity: judges whether a user's file is the cartridge dump this build was
// made for. Computes the image's SHA-256, SHA-1 and CRC-32, matches them against a
// table of known dumps, recognises archives picked in error, reads the cartridge
// header to say what the file claims to be, and gives one status and one sentence.
// Also the ROM-file helpers of the resolvers (whole-file load, verify helpers).
// Used by ROM resolution, the start-up and the mod runtime.
#pragma once

#include <cstddef>
#include <cstdint>

// One known dump. Any digest may be null or empty (not given).
struct SnesRomRevision {
  const char *label;
  const char *sha256;  // 64 hex digits, of the headerless image
  const char *sha1;    // 40 hex digits
  const char *crc32;   // 8 hex digits
  const char *advice;  // appended when the file is this dump but another one is wanted
};

// What a candidate file is checked against.
struct SnesRomIdentitySpec {
  const char *expected_sha256;  // empty or null: any file is accepted
  const SnesRomRevision *revisions;
  int revision_count;
  const char *title;  // the game's name in messages
  const char *hint;   // appended to the long messages
};

enum SnesRomIdentityStatus : int32_t {
  kRomIdentityOk = 0,
  kRomIdentityWrongRom = 1,
  kRomIdentityNotRecognized = 2,
  kRomIdentityArchive = 3,
  kRomIdentityUnreadable = 4,
};

struct SnesRomIdentityResult {
  int32_t status;
  const char *archive_kind;  // "ZIP", "gzip", "7-Zip" or "RAR" for status 3
  int32_t revision_index;    // matching row, -1 when none
  char sha256_hex[65];       // lowercase
  char sha1_hex[41];         // lowercase
  char crc32_hex[9];         // uppercase
};

// A whole file in memory with any copier header skipped; `buffer` is freed with free().
struct RomImage {
  uint8_t *buffer;
  const uint8_t *image;
  size_t size;
};

// The check itself. A null title selects the short message style. With a message
// buffer, `message` is always set (at least to the empty text).
int snes_rom_identity_check_image(const uint8_t *image, size_t size, const SnesRomRevision *revisions,
                                  int revision_count, const char *expected_sha256, const char *title, const char *hint,
                                  SnesRomIdentityResult *result, char *message, size_t message_size);
// Reads the whole file and checks it; without an expectation returns 0 without opening it.
int snes_rom_identity_check_file(const char *path, const SnesRomRevision *revisions, int revision_count,
                                 const char *expected_sha256, const char *title, const char *hint,
                                 SnesRomIdentityResult *result, char *message, size_t message_size);
bool snes_rom_revision_matches(const SnesRomRevision *row, const char *sha256_hex, const char *sha1_hex,
                               const char *crc32_hex);
int snes_rom_revision_find_sha256(const SnesRomRevision *revisions, int count, const char *sha256_hex);
// The label that ROM resolution shows for a status (empty for 0).
const char *snes_rom_identity_status_label(int status);

bool describe_header(const uint8_t *image, size_t size, bool short_form, char *out, size_t out_size);
bool snes_rom_describe_header(const uint8_t *image, size_t size, char *out, size_t out_size);
// Appends formatted text when there is room for at least one more character.
int appendf(char *buf, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));

bool rom_image_load(const char *path, RomImage *out);
bool halyard_rom_is_readable(const char *path);
bool halyard_rom_verify_crc32(const char *path, uint32_t expected);
bool halyard_rom_verify_sha256(const char *path, const uint8_t expected[32]);
int halyard_rom_match_sha256(const char *path, const uint8_t (*digests)[32], size_t count);

// The modal warning box for ROM problems. The desktop host installs the platform's
// box; without one the caption and text go to standard error.
typedef void (*RomWarningBoxFn)(const char *caption, const char *text);
void halyard_rom_set_warning_box(RomWarningBoxFn fn);
void halyard_rom_warning_box(const char *caption, const char *text);
