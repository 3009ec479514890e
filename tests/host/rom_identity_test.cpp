// ROM identity on synthetic images: the status table (expected dump, another known
// dump, unknown dump, archive, empty or unreadable file) with the sentences the user
// sees, copier headers, row matching, the header description and the verify helpers.
#include "host/rom_identity.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/digest.h"
#include "support/test_support.h"

namespace {

std::string hex(const uint8_t *p, size_t n) {
  std::string s;
  char b[3];
  for (size_t i = 0; i < n; i++) {
    std::snprintf(b, sizeof b, "%02x", p[i]);
    s += b;
  }
  return s;
}

std::string sha256_of(const std::vector<uint8_t> &v) {
  uint8_t d[32];
  sha256_compute(v.data(), v.size(), d);
  return hex(d, 32);
}

// A LoROM image with a convincing header at $7FC0: title, map mode $20, region,
// version, reset vector $8000, and a correct checksum unless `break_sum`.
std::vector<uint8_t> make_rom(size_t size, uint8_t fill, const char *title, uint8_t region, bool break_sum = false) {
  std::vector<uint8_t> rom(size);
  for (size_t i = 0; i < size; i++) rom[i] = (uint8_t)(fill + i * 7);
  uint8_t *h = rom.data() + 0x7FC0;
  std::memset(h, ' ', 21);
  std::memcpy(h, title, std::strlen(title));
  h[0x15] = 0x20;
  h[0x19] = region;
  h[0x1B] = 1;
  h[0x3C] = 0x00;
  h[0x3D] = 0x80;
  // Complement + checksum bytes add 0x1FE whatever the checksum, so sum the rest first.
  h[0x1C] = h[0x1D] = h[0x1E] = h[0x1F] = 0;
  uint32_t sum = 0x1FE;
  for (uint8_t b : rom) sum += b;
  uint16_t c = (uint16_t)sum;
  if (break_sum) c ^= 0x1234;
  h[0x1E] = (uint8_t)c;
  h[0x1F] = (uint8_t)(c >> 8);
  h[0x1C] = (uint8_t)~c;
  h[0x1D] = (uint8_t)(~c >> 8);
  return rom;
}

struct RomIdentityTest : ::testing::Test {
  std::vector<uint8_t> wanted = make_rom(0x100000, 1, "KORVANE 3", 1);
  std::vector<uint8_t> other = make_rom(0x100000, 9, "KORVANE 3", 0);
  std::vector<uint8_t> unknown = make_rom(0x100000, 5, "SOME \"HACK\"", 2, true);
  std::string wanted_sha = sha256_of(wanted);
  std::string other_sha = sha256_of(other);
  std::vector<SnesRomRevision> rows;
  void SetUp() override {
    rows = {{"North America", wanted_sha.c_str(), nullptr, nullptr, nullptr},
            {"Japan", other_sha.c_str(), nullptr, nullptr, "The Japanese release has other text."}};
  }
  int check(const std::vector<uint8_t> &img, const char *title, SnesRomIdentityResult *r, char *msg, size_t n) {
    return snes_rom_identity_check_image(img.empty() ? nullptr : img.data(), img.size(), rows.data(), (int)rows.size(),
                                         wanted_sha.c_str(), title, "Hint text.", r, msg, n);
  }
};

TEST_F(RomIdentityTest, StatusTableWithMessages) {
  std::vector<uint8_t> zip = {'P', 'K', 3, 4, 0, 0, 0, 0};
  const std::string want = "North America (SHA-256 " + wanted_sha + ")";
  struct Case {
    const char *name;
    std::vector<uint8_t> image;
    const char *title;
    int status;
    std::string message;
  } cases[] = {
      {"expected dump", wanted, "Korvane 3", 0, ""},
      {"other known dump, long", other, "Korvane 3", 1,
       "This is Japan. Korvane 3 needs " + want + ". The Japanese release has other text. Hint text."},
      {"other known dump, short", other, nullptr, 1, "Wrong ROM: this is Japan. Select " + want + "."},
      {"unknown dump, long", unknown, "Korvane 3", 2,
       "Its header reads \"SOME  HACK\" v1.1 (Europe), but its checksum no longer matches, so it has been patched "
       "or is a bad dump. This file does not match any known dump (its SHA-256 is " +
           sha256_of(unknown) +
           "). It may be another revision or region, a hack, a translation or a bad dump. Korvane 3 needs " + want +
           ". Hint text."},
      {"unknown dump, short", unknown, nullptr, 2,
       "Not a known dump (header \"SOME  HACK\" v1.1, Europe, checksum mismatch). Select " + want + "."},
      {"zip, long", zip, "Korvane 3", 3,
       "This is a ZIP archive, not a ROM. Extract it first, then select the .sfc or .smc file that was inside."},
      {"zip, short", zip, nullptr, 3, "This is a ZIP archive: extract the ROM from it first."},
      {"empty, long", {}, "Korvane 3", 4, "This file is empty."},
      {"empty, short", {}, nullptr, 4, "Cannot read this file (it is empty)."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SnesRomIdentityResult r;
    char msg[1536] = "junk";
    EXPECT_EQ(check(c.image, c.title, &r, msg, sizeof msg), c.status);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(std::string(msg), c.message);
    static const char *const kLabels[] = {"", "Wrong ROM", "ROM not recognized", "Archive, not a ROM",
                                          "ROM unreadable"};
    EXPECT_STREQ(snes_rom_identity_status_label(c.status), kLabels[c.status]);
  }
}

TEST_F(RomIdentityTest, CopierHeaderGivesTheSameVerdictAndDigests) {
  std::vector<uint8_t> headered(512, 0xEE);
  headered.insert(headered.end(), other.begin(), other.end());
  ASSERT_EQ(headered.size(), 1049088u);
  SnesRomIdentityResult a, b;
  char ma[1536], mb[1536];
  EXPECT_EQ(check(other, "Korvane 3", &a, ma, sizeof ma), 1);
  EXPECT_EQ(check(headered, "Korvane 3", &b, mb, sizeof mb), 1);
  EXPECT_STREQ(a.sha256_hex, b.sha256_hex);
  EXPECT_STREQ(a.sha1_hex, b.sha1_hex);
  EXPECT_STREQ(a.crc32_hex, b.crc32_hex);
  EXPECT_EQ(b.revision_index, 1);
  EXPECT_STREQ(ma, mb);
  // The digests are of the image: lowercase SHA texts, uppercase CRC.
  uint8_t sha1[20];
  snes_sha1_compute(other.data(), other.size(), sha1);
  EXPECT_EQ(std::string(b.sha1_hex), hex(sha1, 20));
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08X", crc32_compute(other.data(), other.size()));
  EXPECT_STREQ(b.crc32_hex, crc);
}

TEST_F(RomIdentityTest, ExpectationRules) {
  SnesRomIdentityResult r;
  std::string upper = wanted_sha;
  for (char &ch : upper) ch = (char)toupper(ch);
  EXPECT_EQ(snes_rom_identity_check_image(wanted.data(), wanted.size(), nullptr, 0, upper.c_str(), "K", nullptr, &r,
                                          nullptr, 0),
            0);
  // No expectation: anything goes, no message.
  char msg[64] = "junk";
  EXPECT_EQ(
      snes_rom_identity_check_image(unknown.data(), unknown.size(), nullptr, 0, "", "K", nullptr, &r, msg, sizeof msg),
      0);
  EXPECT_STREQ(msg, "");
  // A message buffer of size 0 is left alone; the status still comes back.
  char untouched[8] = "keep";
  EXPECT_EQ(check(other, "K", nullptr, untouched, 0), 1);
  EXPECT_STREQ(untouched, "keep");
  // Messages are cut at the buffer's size.
  char small[16];
  EXPECT_EQ(check(other, "Korvane 3", nullptr, small, sizeof small), 1);
  EXPECT_STREQ(small, "This is Japan. ");
}

TEST(RomIdentity, RowMatching) {
  const char *sha = "aa", *sha1 = "bb", *crc = "0A0B0C0D";
  SnesRomRevision crc_only = {"c", nullptr, "", "0a0b0c0d", nullptr};
  SnesRomRevision nothing = {"n", nullptr, nullptr, nullptr, nullptr};
  SnesRomRevision sha_wrong = {"w", "ab", nullptr, "0A0B0C0D", nullptr};
  SnesRomRevision all = {"a", "AA", "BB", "0A0B0C0D", nullptr};
  SnesRomRevision prefix = {"p", "a", nullptr, nullptr, nullptr};
  EXPECT_TRUE(snes_rom_revision_matches(&crc_only, sha, sha1, crc));
  EXPECT_FALSE(snes_rom_revision_matches(&nothing, sha, sha1, crc));
  EXPECT_FALSE(snes_rom_revision_matches(&sha_wrong, sha, sha1, crc));
  EXPECT_TRUE(snes_rom_revision_matches(&all, sha, sha1, crc));
  EXPECT_FALSE(snes_rom_revision_matches(&prefix, sha, sha1, crc));
  EXPECT_FALSE(snes_rom_revision_matches(nullptr, sha, sha1, crc));

  SnesRomRevision rows[] = {{"x", "", nullptr, nullptr, nullptr}, {"y", "CC", nullptr, nullptr, nullptr}};
  EXPECT_EQ(snes_rom_revision_find_sha256(rows, 2, "cc"), 1);
  EXPECT_EQ(snes_rom_revision_find_sha256(rows, 2, ""), -1);
  EXPECT_EQ(snes_rom_revision_find_sha256(nullptr, 2, "cc"), -1);
}

TEST(RomIdentity, LaterRowNamingTheExpectedDumpWins) {
  std::vector<uint8_t> img = make_rom(0x10000, 3, "X", 1);
  uint32_t crc = crc32_compute(img.data(), img.size());
  char crc_hex[9];
  std::snprintf(crc_hex, sizeof crc_hex, "%08X", crc);
  std::string sha = sha256_of(img);
  SnesRomRevision rows[] = {{"by crc", nullptr, nullptr, crc_hex, nullptr},
                            {"by sha", sha.c_str(), nullptr, nullptr, nullptr}};
  SnesRomIdentityResult r;
  snes_rom_identity_check_image(img.data(), img.size(), rows, 2, sha.c_str(), nullptr, nullptr, &r, nullptr, 0);
  EXPECT_EQ(r.revision_index, 1);
  snes_rom_identity_check_image(img.data(), img.size(), rows, 2, "ff", nullptr, nullptr, &r, nullptr, 0);
  EXPECT_EQ(r.revision_index, 0);
}

TEST(RomIdentity, Archives) {
  struct Case {
    const char *name;
    std::vector<uint8_t> bytes;
    const char *kind;
  } cases[] = {
      {"zip end record", {'P', 'K', 5, 6}, "ZIP"},
      {"zip spanned", {'P', 'K', 7, 8, 1}, "ZIP"},
      {"PK but not zip", {'P', 'K', 1, 2}, nullptr},
      {"7-zip", {0x37, 0x7A, 0xBC, 0xAF, 0x27, 0x1C}, "7-Zip"},
      {"rar", {'R', 'a', 'r', '!', 0x1A, 0x07, 0}, "RAR"},
      {"gzip of two bytes", {0x1F, 0x8B}, "gzip"},
      {"one byte", {0x1F}, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SnesRomIdentityResult r;
    int status = snes_rom_identity_check_image(c.bytes.data(), c.bytes.size(), nullptr, 0, "ff", nullptr, nullptr, &r,
                                               nullptr, 0);
    EXPECT_EQ(status, c.kind ? 3 : 2);
    if (c.kind)
      EXPECT_STREQ(r.archive_kind, c.kind);
    else
      EXPECT_EQ(r.archive_kind, nullptr);
  }
}

TEST(RomIdentity, HeaderDescription) {
  char out[320];
  std::vector<uint8_t> good = make_rom(0x100000, 2, "KORVANE 3", 1);
  EXPECT_TRUE(describe_header(good.data(), good.size(), false, out, sizeof out));
  EXPECT_STREQ(out, "Its header reads \"KORVANE 3\" v1.1 (North America).");
  EXPECT_TRUE(describe_header(good.data(), good.size(), true, out, sizeof out));
  EXPECT_STREQ(out, "header \"KORVANE 3\" v1.1, North America");

  // Region code above 17, title byte 0xB1 printable for the score but shown as a blank.
  std::vector<uint8_t> odd = make_rom(0x100000, 2, "AB", 18);
  odd[0x7FC0 + 2] = 0xB1;
  odd[0x7FC0 + 3] = 'C';
  EXPECT_TRUE(describe_header(odd.data(), odd.size(), true, out, sizeof out));
  EXPECT_STREQ(out, "header \"AB C\" v1.1, checksum mismatch");

  // A score of exactly 5 (checksum pair 4 + reset vector 1) describes nothing.
  std::vector<uint8_t> five = make_rom(0x10000, 2, "", 1);
  uint8_t *h = five.data() + 0x7FC0;
  for (int i = 0; i < 21; i++) h[i] = 0x01;
  h[0x15] = 0x00;
  std::strcpy(out, "junk");
  EXPECT_FALSE(describe_header(five.data(), five.size(), false, out, sizeof out));
  EXPECT_STREQ(out, "");
  std::strcpy(out, "keep");
  EXPECT_FALSE(describe_header(good.data(), good.size(), false, out, 0));
  EXPECT_STREQ(out, "keep");
  // Too small for any base.
  EXPECT_FALSE(describe_header(good.data(), 0x7FC0 + 63, false, out, sizeof out));
}

TEST(RomIdentity, ChecksumOfImageLargerThanAPowerOfTwo) {
  // 3 MiB: the first 2 MiB, then the last 1 MiB twice.
  std::vector<uint8_t> rom = make_rom(0x300000, 4, "BIG", 1);
  uint8_t *h = rom.data() + 0x7FC0;
  h[0x1C] = h[0x1D] = h[0x1E] = h[0x1F] = 0;
  uint32_t sum = 0x1FE;
  for (size_t i = 0; i < 0x200000; i++) sum += rom[i];
  for (size_t i = 0x200000; i < 0x300000; i++) sum += 2u * rom[i];
  uint16_t c = (uint16_t)sum;
  h[0x1E] = (uint8_t)c;
  h[0x1F] = (uint8_t)(c >> 8);
  h[0x1C] = (uint8_t)~c;
  h[0x1D] = (uint8_t)(~c >> 8);
  char out[320];
  EXPECT_TRUE(describe_header(rom.data(), rom.size(), true, out, sizeof out));
  EXPECT_STREQ(out, "header \"BIG\" v1.1, North America");
}

TEST_F(RomIdentityTest, FileCheck) {
  krvtest::ScratchDir dir;
  std::string path = dir.file("k3.sfc");
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(other.data(), 1, other.size(), f);
  std::fclose(f);
  std::string empty = dir.file("empty.sfc");
  std::fclose(std::fopen(empty.c_str(), "wb"));

  SnesRomIdentityResult r;
  char msg[1536];
  EXPECT_EQ(snes_rom_identity_check_file(path.c_str(), rows.data(), 2, wanted_sha.c_str(), nullptr, nullptr, &r, msg,
                                         sizeof msg),
            1);
  EXPECT_EQ(r.revision_index, 1);
  EXPECT_EQ(snes_rom_identity_check_file(dir.file("gone.sfc").c_str(), rows.data(), 2, wanted_sha.c_str(), "K", nullptr,
                                         &r, msg, sizeof msg),
            4);
  EXPECT_STREQ(msg, "This file could not be read. It may have been moved or deleted.");
  EXPECT_EQ(snes_rom_identity_check_file(dir.path().c_str(), rows.data(), 2, wanted_sha.c_str(), nullptr, nullptr, &r,
                                         msg, sizeof msg),
            4);  // a folder opens but cannot be read
  EXPECT_STREQ(msg, "Cannot read this file.");
  EXPECT_EQ(snes_rom_identity_check_file(empty.c_str(), rows.data(), 2, wanted_sha.c_str(), "K", nullptr, &r, msg,
                                         sizeof msg),
            4);
  EXPECT_STREQ(msg, "This file is empty.");
  // No expectation: the file is not even opened.
  EXPECT_EQ(snes_rom_identity_check_file(dir.file("gone.sfc").c_str(), rows.data(), 2, nullptr, "K", nullptr, &r, msg,
                                         sizeof msg),
            0);
  EXPECT_EQ(r.revision_index, -1);
}

std::vector<std::pair<std::string, std::string>> s_boxes;
void record_box(const char *caption, const char *text) { s_boxes.push_back({caption, text}); }

TEST(RomIdentity, LoadAndVerifyHelpers) {
  krvtest::ScratchDir dir;
  std::vector<uint8_t> img(0x8000, 0x42);
  std::vector<uint8_t> file(512, 0);
  file.insert(file.end(), img.begin(), img.end());
  std::string path = dir.file("h.smc");
  FILE *f = std::fopen(path.c_str(), "wb");
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);

  RomImage rom;
  ASSERT_TRUE(rom_image_load(path.c_str(), &rom));
  EXPECT_EQ(rom.size, img.size());
  EXPECT_EQ(rom.image, rom.buffer + 512);
  std::free(rom.buffer);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(rom_image_load(dir.file("none").c_str(), &rom));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Launcher] Cannot open '" + dir.file("none") + "'\n");
  EXPECT_EQ(rom.buffer, nullptr);

  halyard_rom_set_warning_box(record_box);
  s_boxes.clear();
  uint32_t crc = crc32_compute(img.data(), img.size());
  EXPECT_TRUE(halyard_rom_verify_crc32(path.c_str(), crc));
  EXPECT_TRUE(halyard_rom_verify_crc32(dir.file("none").c_str(), 0));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_rom_verify_crc32(path.c_str(), 0x12345678));
  char want[200];
  std::snprintf(want, sizeof want,
                "ROM CRC32 mismatch.\n\nExpected: 12345678\nGot:      %08X\n\nPlease select the correct ROM file.",
                crc);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("[Launcher] ") + want + "\n");
  ASSERT_EQ(s_boxes.size(), 1u);
  EXPECT_EQ(s_boxes[0].first, "Wrong ROM");
  EXPECT_EQ(s_boxes[0].second, want);

  uint8_t digests[2][32];
  std::memset(digests[0], 0, 32);
  sha256_compute(img.data(), img.size(), digests[1]);
  EXPECT_TRUE(halyard_rom_verify_sha256(path.c_str(), digests[1]));
  EXPECT_EQ(halyard_rom_match_sha256(path.c_str(), digests, 2), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(halyard_rom_match_sha256(path.c_str(), digests, 1), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[Launcher] ROM SHA-256 " + hex(digests[1], 32) + " matches no known hash.\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(halyard_rom_verify_sha256(path.c_str(), digests[0]));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(s_boxes.size(), 2u);
  halyard_rom_set_warning_box(nullptr);
}

}  // namespace
