// The launcher's identity digests against published check values, with inputs that pad
// into one or two final blocks.
#include "launcher/launcher_hashes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string sha1_of(const std::string &s) {
  uint8_t d[20];
  vesperui_sha1_compute(s.data(), s.size(), d);
  char hex[41];
  vesperui_sha1_hex(d, hex);
  return hex;
}

TEST(LauncherHashes, CheckValues) {
  EXPECT_EQ(vesperui_crc32_compute("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(vesperui_crc32_compute("", 0), 0u);
  EXPECT_EQ(sha1_of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // 56 bytes: the padding needs a second block.
  EXPECT_EQ(sha1_of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  uint8_t d[32];
  vesperui_sha256_compute("abc", 3, d);
  EXPECT_EQ(d[0], 0xba);
  EXPECT_EQ(d[31], 0xad);
}

}  // namespace
