// Digests against published vectors (FIPS 180 examples, the CRC-32 check value),
// the padding boundaries, and piecewise CRC updates.
#include "base/digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string hex(const uint8_t *d, size_t n) {
  static const char *k = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; i++) {
    s += k[d[i] >> 4];
    s += k[d[i] & 15];
  }
  return s;
}

std::string sha1_hex(const std::string &m) {
  uint8_t d[20];
  snes_sha1_compute(m.data(), m.size(), d);
  return hex(d, 20);
}

std::string sha256_hex(const std::string &m) {
  uint8_t d[32];
  sha256_compute(m.data(), m.size(), d);
  return hex(d, 32);
}

TEST(Digest, PublishedVectors) {
  const std::string two_block = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  EXPECT_EQ(sha1_hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sha1_hex(two_block), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(sha256_hex(two_block), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(sha256_hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_EQ(crc32_compute("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(crc32_compute("", 0), 0u);
}

TEST(Digest, PaddingBoundaries) {
  // Lengths around the 56-byte boundary where padding needs a second block.
  struct Case {
    size_t length;
    const char *sha256;
  } cases[] = {
      {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {65, "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(sha256_hex(std::string(c.length, 'a')), c.sha256);
  }
}

TEST(Digest, CrcInPiecesMatchesWhole) {
  std::vector<uint8_t> buf(1000);
  for (size_t i = 0; i < buf.size(); i++) buf[i] = (uint8_t)(i * 131 + 7);
  uint32_t whole = crc32_update(0xFFFFFFFFu, buf.data(), buf.size());
  for (size_t piece : {1u, 7u, 8u}) {
    SCOPED_TRACE(piece);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t at = 0; at < buf.size(); at += piece)
      crc = crc32_update(crc, buf.data() + at, std::min(piece, buf.size() - at));
    EXPECT_EQ(crc, whole);
  }
}

}  // namespace
