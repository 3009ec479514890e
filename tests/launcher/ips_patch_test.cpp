// ROM patches: the IPS, IPS32 and BPS tables of cases, format detection and the 64 MiB
// cap that keeps a tiny patch from growing a huge image.
#include "launcher/ips_patch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/digest.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes(const std::string &s) { return Bytes(s.begin(), s.end()); }

struct Result {
  int ok;
  Bytes out;
};

Result apply(int (*fn)(const uint8_t *, size_t, const uint8_t *, size_t, uint8_t **, size_t *), const Bytes &src,
             const Bytes &patch) {
  uint8_t *out = nullptr;
  size_t n = 0;
  Result r{fn(src.data(), src.size(), patch.data(), patch.size(), &out, &n), {}};
  if (r.ok) r.out.assign(out, out + n);
  std::free(out);
  return r;
}

TEST(RomPatch, IpsCases) {
  const Bytes src(8, 0x11);
  const Bytes rec = {0x00, 0x00, 0x10, 0x00, 0x02, 0xAA, 0xBB};
  Bytes ips = bytes("PATCH");
  ips.insert(ips.end(), rec.begin(), rec.end());
  Bytes with_eof = ips;
  with_eof.insert(with_eof.end(), {'E', 'O', 'F', 0x99});  // bytes after the marker are ignored
  Bytes expect = src;
  expect.resize(16, 0);
  expect.push_back(0xAA), expect.push_back(0xBB);
  EXPECT_EQ(apply(ips_apply, src, with_eof).out, expect);
  EXPECT_EQ(apply(ips_apply, src, ips).out, expect);  // no end marker
  Bytes cut = ips;
  cut.pop_back();
  EXPECT_EQ(apply(ips_apply, src, cut).ok, 0);
  Bytes run = bytes("PATCH");
  run.insert(run.end(), {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x7F, 'E', 'O', 'F'});
  EXPECT_EQ(apply(ips_apply, Bytes{1, 2, 3, 4}, run).out, (Bytes{1, 2, 0x7F, 0x7F, 0x7F}));
  Bytes ips32 = bytes("IPS32");
  ips32.insert(ips32.end(), {0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x55, 'E', 'E', 'O', 'F'});
  EXPECT_EQ(apply(rom_patch_apply, Bytes{0, 0}, ips32).out, (Bytes{0, 0x55}));
  // A run far out: an IPS32 record at 2 GiB stays within the cap only if refused.
  Bytes far = bytes("IPS32");
  far.insert(far.end(), {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 'E', 'E', 'O', 'F'});
  EXPECT_EQ(apply(ips_apply, Bytes{1}, far).ok, 0);
  EXPECT_EQ(ips_detect_format(bytes("BPS1").data(), 4), 3);
  EXPECT_EQ(ips_detect_format(bytes("PATC").data(), 4), 0);
  EXPECT_EQ(ips_detect_format(bytes("PATCH").data(), 5), 1);
}

// A BPS patch of the given commands (already encoded) between header and footer.
Bytes bps(const Bytes &src, const Bytes &target, const Bytes &commands, uint64_t src_size, bool bad_crc = false) {
  Bytes p = bytes("BPS1");
  auto num = [&](uint64_t v) {
    for (;;) {
      const uint8_t x = v & 0x7F;
      v >>= 7;
      if (!v) {
        p.push_back(0x80 | x);
        break;
      }
      p.push_back(x);
      v--;
    }
  };
  num(src_size), num(target.size()), num(0);
  p.insert(p.end(), commands.begin(), commands.end());
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; i++) p.push_back((uint8_t)(v >> (8 * i)));
  };
  put32(crc32_compute(src.data(), src.size()));
  put32(crc32_compute(target.data(), target.size()));
  put32(crc32_compute(p.data(), p.size()) ^ (bad_crc ? 1u : 0u));
  return p;
}

TEST(RomPatch, BpsCases) {
  const Bytes src = {1, 2, 3, 4};
  const Bytes target = {1, 2, 9, 9, 3, 4};
  // source read 2 (cmd ((2-1)<<2)|0 = 4), target read 2 bytes, source copy 2 from offset +2.
  Bytes cmds = {0x80 | 4, 0x80 | ((1 << 2) | 1), 9, 9, 0x80 | ((1 << 2) | 2), 0x80 | (2 << 1)};
  EXPECT_EQ(apply(bps_apply, src, bps(src, target, cmds, 4)).out, target);
  EXPECT_EQ(apply(rom_patch_apply, src, bps(src, target, cmds, 4)).out, target);
  EXPECT_EQ(apply(bps_apply, src, bps(src, target, cmds, 4, true)).ok, 0);          // patch CRC
  EXPECT_EQ(apply(bps_apply, src, bps(src, target, cmds, 5)).ok, 0);                // source size
  EXPECT_EQ(apply(bps_apply, Bytes{1, 2, 3, 5}, bps(src, target, cmds, 4)).ok, 0);  // source CRC
  // A target copy reading ahead of what was written fails.
  Bytes ahead = {0x80 | ((5 << 2) | 3), 0x80 | (1 << 1)};
  EXPECT_EQ(apply(bps_apply, src, bps(src, target, ahead, 4)).ok, 0);
  // An empty target is a valid patch.
  EXPECT_EQ(apply(bps_apply, src, bps(src, Bytes(), Bytes(), 4)).ok, 1);
}

}  // namespace
