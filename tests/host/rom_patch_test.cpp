// ROM patches: IPS records, run records, growth and truncation; BPS actions, source
// and result checks; the size limit and the status texts.
#include "host/rom_patch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/digest.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string &s) { return Bytes(s.begin(), s.end()); }
void Add(Bytes *b, const Bytes &more) { b->insert(b->end(), more.begin(), more.end()); }
void Be(Bytes *b, uint32_t v, int n) {
  for (int i = n - 1; i >= 0; i--) b->push_back((uint8_t)(v >> (8 * i)));
}
void Le32(Bytes *b, uint32_t v) {
  for (int i = 0; i < 4; i++) b->push_back((uint8_t)(v >> (8 * i)));
}
void Number(Bytes *b, uint64_t v) {
  for (;;) {
    uint8_t x = v & 0x7F;
    v >>= 7;
    if (v == 0) {
      b->push_back(x | 0x80);
      return;
    }
    b->push_back(x);
    v--;
  }
}

struct Result {
  int status;
  Bytes image;
};

Result Apply(const Bytes &rom, const Bytes &patch, size_t max_size = 0x1000000) {
  uint8_t *out = reinterpret_cast<uint8_t *>(1);
  size_t size = 99;
  int status = snes_rom_patch_apply(rom.data(), rom.size(), patch.data(), patch.size(), max_size, &out, &size);
  Result r{status, {}};
  if (status == 0) {
    r.image.assign(out, out + size);
    std::free(out);
  } else {
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(size, 0u);
  }
  return r;
}

Bytes Ips(const std::vector<Bytes> &records, const Bytes &tail = Text("EOF")) {
  Bytes p = Text("PATCH");
  for (const Bytes &r : records) Add(&p, r);
  Add(&p, tail);
  return p;
}
Bytes Record(uint32_t offset, const Bytes &data) {
  Bytes r;
  Be(&r, offset, 3);
  Be(&r, (uint32_t)data.size(), 2);
  Add(&r, data);
  return r;
}
Bytes RunRecord(uint32_t offset, uint16_t count, uint8_t value) {
  Bytes r;
  Be(&r, offset, 3);
  Be(&r, 0, 2);
  Be(&r, count, 2);
  r.push_back(value);
  return r;
}

Bytes Rom(size_t n) {
  Bytes rom(n);
  for (size_t i = 0; i < n; i++) rom[i] = (uint8_t)(i * 3 + 1);
  return rom;
}

TEST(RomPatch, Ips) {
  const Bytes rom = Rom(0x80);
  Bytes grown = rom;
  grown.resize(0x100, 0);
  Add(&grown, {9, 8, 7, 6});
  Bytes filled = rom;
  for (int i = 0x10; i < 0x18; i++) filled[i] = 0xAA;
  Bytes cut(rom.begin(), rom.begin() + 0x40);
  Bytes trunc_big, trunc_small, two_extra;
  Be(&(trunc_big = Text("EOF")), 0x200, 3);
  Be(&(trunc_small = Text("EOF")), 0x40, 3);
  Be(&(two_extra = Text("EOF")), 0x40, 2);
  struct Case {
    const char *name;
    Bytes patch;
    size_t max_size;
    int status;
    Bytes image;
  } const kCases[] = {
      {"empty patch copies the ROM", Ips({}), 0x1000000, 0, rom},
      {"record past the end grows with zeros", Ips({Record(0x100, {9, 8, 7, 6})}), 0x1000000, 0, grown},
      {"run record fills", Ips({RunRecord(0x10, 8, 0xAA)}), 0x1000000, 0, filled},
      {"larger truncation keeps the length", Ips({}, trunc_big), 0x1000000, 0, rom},
      {"smaller truncation cuts", Ips({}, trunc_small), 0x1000000, 0, cut},
      {"two bytes after EOF", Ips({}, two_extra), 0x1000000, 1, {}},
      {"run length 0", Ips({RunRecord(0x10, 0, 1)}), 0x1000000, 1, {}},
      {"record data beyond the patch", Text("PATCH\x00\x00\x10\x00\x08\x01\x02"), 0x1000000, 1, {}},
      {"no end marker", Ips({Record(0, {1})}, {}), 0x1000000, 1, {}},
      {"record beyond the limit", Ips({Record(0x100, {1, 2, 3, 4})}), 0x102, 4, {}},
      {"limit below the ROM", Ips({}), 0x7F, 4, {}},
      {"not a patch", Text("PATCHED?"), 0x1000000, 1, {}},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    Result r = Apply(rom, c.patch, c.max_size);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.image, c.image);
  }
}

// A BPS patch of rom to target built from explicit actions; the footer's CRCs are
// computed unless one is given.
Bytes Bps(const Bytes &rom, size_t target_size, const Bytes &actions, uint32_t target_crc, const Bytes &meta = {}) {
  Bytes p = Text("BPS1");
  Number(&p, rom.size());
  Number(&p, target_size);
  Number(&p, meta.size());
  Add(&p, meta);
  Add(&p, actions);
  Le32(&p, crc32_compute(rom.data(), rom.size()));
  Le32(&p, target_crc);
  Le32(&p, crc32_compute(p.data(), p.size()));
  return p;
}
uint32_t Crc(const Bytes &b) { return crc32_compute(b.data(), b.size()); }

TEST(RomPatch, Bps) {
  const Bytes rom = Rom(16);
  // SourceRead 4, TargetRead 2 {0xEE, 0xDD}, SourceCopy 3 from 10, TargetCopy 5 from one byte back.
  Bytes actions;
  Number(&actions, (3 << 2) | 0);
  Number(&actions, (1 << 2) | 1);
  Add(&actions, {0xEE, 0xDD});
  Number(&actions, (2 << 2) | 2);
  Number(&actions, 10 << 1);
  Number(&actions, (4 << 2) | 3);
  Number(&actions, 8 << 1);
  Bytes target = {rom[0], rom[1], rom[2], rom[3], 0xEE, 0xDD, rom[10], rom[11], rom[12]};
  for (int i = 0; i < 5; i++) target.push_back(rom[12]);
  const Bytes good = Bps(rom, target.size(), actions, Crc(target), Text("meta"));
  EXPECT_EQ(snes_rom_patch_detect(good.data(), good.size()), 2);

  Bytes other = rom;
  other[0] ^= 1;
  Bytes altered = good;
  altered.back() ^= 1;
  Bytes copy_at_start;
  Number(&copy_at_start, (0 << 2) | 3);
  Number(&copy_at_start, 0);
  Bytes short_actions;
  Number(&short_actions, (3 << 2) | 0);
  struct Case {
    const char *name;
    Bytes rom, patch;
    size_t max_size;
    int status;
  } const kCases[] = {
      {"applies", rom, good, 0x1000000, 0},
      {"another ROM of the same size", other, good, 0x1000000, 2},
      {"last byte altered", rom, altered, 0x1000000, 1},
      {"target checksum altered", rom, Bps(rom, target.size(), actions, Crc(target) ^ 1), 0x1000000, 3},
      {"target copy at the output's start", rom, Bps(rom, 1, copy_at_start, 0), 0x1000000, 1},
      {"actions end short of the target", rom, Bps(rom, 8, short_actions, 0), 0x1000000, 1},
      {"limit below the target", rom, good, target.size() - 1, 4},
      {"exactly sixteen bytes", rom, Text("BPS1............"), 0x1000000, 1},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    Result r = Apply(c.rom, c.patch, c.max_size);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(r.image, target);
    }
  }
}

TEST(RomPatch, DetectionAndTexts) {
  EXPECT_EQ(snes_rom_patch_detect(nullptr, 100), 0);
  const Bytes ips = Text("PATCHEOF");
  EXPECT_EQ(snes_rom_patch_detect(ips.data(), 7), 0);
  EXPECT_EQ(snes_rom_patch_detect(ips.data(), 8), 1);
  uint8_t *out = nullptr;
  EXPECT_EQ(snes_rom_patch_apply(ips.data(), 8, ips.data(), 8, 16, &out, nullptr), 1);
  size_t size = 5;
  EXPECT_EQ(snes_rom_patch_apply(ips.data(), 8, ips.data(), 8, 0, &out, &size), 1);
  EXPECT_EQ(size, 0u);
  struct Case {
    int status;
    const char *text;
  } const kTexts[] = {{0, "ok"},
                      {1, "patch is not a valid IPS or BPS file"},
                      {2, "patch was made for a different source ROM"},
                      {3, "patched result failed its own checksum"},
                      {4, "patched result exceeds the size limit"},
                      {5, "out of memory"},
                      {6, "unknown patch error"},
                      {-1, "unknown patch error"}};
  for (const Case &c : kTexts) EXPECT_STREQ(snes_rom_patch_status_text(c.status), c.text);
}

}  // namespace
