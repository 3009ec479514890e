// IPS, IPS32 and BPS patch appliers (see ips_patch.h).
#include "launcher/ips_patch.h"

#include <cstdlib>
#include <cstring>

#include "base/digest.h"

namespace {

bool starts(const uint8_t *d, size_t n, const char *magic) {
  const size_t m = std::strlen(magic);
  return d && n >= m && std::memcmp(d, magic, m) == 0;
}

// A growable output that never passes the cap.
struct Out {
  uint8_t *data = nullptr;
  size_t size = 0, capacity = 0;
  bool reserve(size_t need) {
    if (need > kRomPatchMaxOutput) return false;
    if (need <= capacity) return true;
    size_t cap = capacity ? capacity : 4096;
    while (cap < need) cap *= 2;
    if (cap > kRomPatchMaxOutput) cap = kRomPatchMaxOutput;
    uint8_t *p = static_cast<uint8_t *>(std::realloc(data, cap));
    if (!p) return false;
    data = p, capacity = cap;
    return true;
  }
  // Makes [at, at + n) writable, zero-filling any gap past the current size.
  bool span(size_t at, size_t n) {
    const size_t end = at + n;
    if (end < at || !reserve(end)) return false;
    if (end > size) {
      std::memset(data + size, 0, end - size);
      size = end;
    }
    return true;
  }
};

uint32_t read_be(const uint8_t *p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; i++) v = v << 8 | p[i];
  return v;
}

}  // namespace

int ips_detect_format(const uint8_t *data, size_t length) {
  if (!data || length < 4) return 0;
  if (length > 4 && starts(data, length, "PATCH")) return 1;
  if (length > 4 && starts(data, length, "IPS32")) return 2;
  if (starts(data, length, "BPS1")) return 3;
  return 0;
}

int ips_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length, uint8_t **out,
              size_t *out_length) {
  if (!out || !out_length || !patch || (!source && source_length)) return 0;
  const int kind = patch_length > 4 ? ips_detect_format(patch, patch_length) : 0;
  if (kind != 1 && kind != 2) return 0;
  const size_t L = kind == 1 ? 3 : 4;
  const char *end_marker = kind == 1 ? "EOF" : "EEOF";
  if (patch_length < 5 + L) return 0;
  Out o;
  if (!o.reserve(source_length ? source_length : 4096)) {
    std::free(o.data);
    return 0;
  }
  if (source_length) std::memcpy(o.data, source, source_length);
  o.size = source_length;
  auto fail = [&]() {
    std::free(o.data);
    return 0;
  };
  size_t p = 5;
  while (p + L <= patch_length) {
    if (std::memcmp(patch + p, end_marker, L) == 0) break;
    if (p + L + 2 > patch_length) return fail();
    const size_t offset = read_be(patch + p, (int)L);
    const size_t size = read_be(patch + p + L, 2);
    p += L + 2;
    if (size) {
      if (p + size > patch_length || !o.span(offset, size)) return fail();
      std::memcpy(o.data + offset, patch + p, size);
      p += size;
    } else {
      if (p + 3 > patch_length) return fail();
      const size_t run = read_be(patch + p, 2);
      const uint8_t value = patch[p + 2];
      p += 3;
      if (!o.span(offset, run)) return fail();
      std::memset(o.data + offset, value, run);
    }
  }
  *out = o.data, *out_length = o.size;
  return 1;
}

int bps_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length, uint8_t **out,
              size_t *out_length) {
  if (!out || !out_length || !patch || (!source && source_length)) return 0;
  if (patch_length < 19 || !starts(patch, patch_length, "BPS1")) return 0;
  auto le32 = [&](size_t at) {
    return (uint32_t)patch[at] | (uint32_t)patch[at + 1] << 8 | (uint32_t)patch[at + 2] << 16 |
           (uint32_t)patch[at + 3] << 24;
  };
  const size_t footer = patch_length - 12;
  const uint32_t source_crc = le32(footer), target_crc = le32(footer + 4), patch_crc = le32(footer + 8);
  if (crc32_compute(patch, patch_length - 4) != patch_crc) return 0;
  if (crc32_compute(source, source_length) != source_crc) return 0;
  size_t p = 4;
  bool bad = false;
  auto number = [&]() -> uint64_t {
    uint64_t value = 0, shift = 1;
    for (int i = 0; i < 10; i++) {
      if (p >= footer) break;
      const uint8_t x = patch[p++];
      const uint64_t add = (uint64_t)(x & 0x7F) * shift;
      if ((x & 0x7F) && (shift > UINT64_MAX / (x & 0x7F) || value > UINT64_MAX - add)) break;
      value += add;
      if (x & 0x80) return value;
      if (shift > (UINT64_MAX >> 7)) break;
      shift <<= 7;
      if (value > UINT64_MAX - shift) break;
      value += shift;
    }
    bad = true;
    return 0;
  };
  const uint64_t src_size = number(), dst_size = number(), meta = number();
  if (bad || src_size != source_length || meta > footer - p) return 0;
  p += (size_t)meta;
  if (dst_size > kRomPatchMaxOutput) return 0;
  uint8_t *target = static_cast<uint8_t *>(std::malloc(dst_size ? (size_t)dst_size : 1));
  if (!target) return 0;
  auto fail = [&]() {
    std::free(target);
    return 0;
  };
  size_t at = 0;
  int64_t source_cursor = 0, target_cursor = 0;
  while (at < dst_size) {
    const uint64_t cmd = number();
    if (bad) return fail();
    const uint64_t length = (cmd >> 2) + 1;
    if (length > dst_size - at) return fail();
    switch (cmd & 3) {
      case 0:
        if (at + length > source_length) return fail();
        std::memcpy(target + at, source + at, (size_t)length);
        break;
      case 1:
        if (length > footer - p) return fail();
        std::memcpy(target + at, patch + p, (size_t)length);
        p += (size_t)length;
        break;
      default: {
        const uint64_t rel = number();
        if (bad) return fail();
        const int64_t magnitude = (int64_t)(rel >> 1);
        if ((rel >> 1) > (uint64_t)INT64_MAX / 2) return fail();
        int64_t &cursor = (cmd & 3) == 2 ? source_cursor : target_cursor;
        cursor += (rel & 1) ? -magnitude : magnitude;
        if (cursor < 0) return fail();
        for (uint64_t i = 0; i < length; i++, cursor++) {
          if ((cmd & 3) == 2) {
            if ((uint64_t)cursor >= source_length) return fail();
            target[at + i] = source[cursor];
          } else {
            if ((uint64_t)cursor >= at + i) return fail();
            target[at + i] = target[cursor];
          }
        }
      }
    }
    at += (size_t)length;
  }
  if (p != footer || crc32_compute(target, (size_t)dst_size) != target_crc) return fail();
  *out = target, *out_length = (size_t)dst_size;
  return 1;
}

int rom_patch_apply(const uint8_t *source, size_t source_length, const uint8_t *patch, size_t patch_length,
                    uint8_t **out, size_t *out_length) {
  const int kind = ips_detect_format(patch, patch_length);
  if ((kind == 1 || kind == 2) && patch_length > 4)
    return ips_apply(source, source_length, patch, patch_length, out, out_length);
  if (kind == 3) return bps_apply(source, source_length, patch, patch_length, out, out_length);
  return 0;
}
