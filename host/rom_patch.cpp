// ROM patches (see rom_patch.h): IPS records copied or filled into a growing copy of
// the ROM, and BPS actions run into a buffer of the target's size, each checked
// against the patch's bounds and the caller's size limit.
#include "host/rom_patch.h"

#include <cstdlib>
#include <cstring>

#include "base/digest.h"

namespace {

constexpr size_t kFirstCapacity = 32768;

// 32 KiB doubled until it holds `need`, never above `max_size`.
size_t capacity_for(size_t need, size_t max_size) {
  size_t cap = kFirstCapacity;
  while (cap < need && cap < max_size) cap *= 2;
  return cap < max_size ? cap : max_size;
}

uint32_t be(const uint8_t *p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; i++) v = v << 8 | p[i];
  return v;
}

uint32_t le32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }

// The work buffer; freed unless handed out.
struct Work {
  uint8_t *data = nullptr;
  size_t cap = 0;
  ~Work() { std::free(data); }
  bool grow(size_t need, size_t max_size) {
    size_t cap2 = cap;
    while (cap2 < need) cap2 = cap2 * 2 < max_size ? cap2 * 2 : max_size;
    auto *bigger = static_cast<uint8_t *>(std::realloc(data, cap2));
    if (!bigger) return false;
    std::memset(bigger + cap, 0, cap2 - cap);
    data = bigger;
    cap = cap2;
    return true;
  }
};

int apply_ips(const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t size, size_t max_size, Work *w,
              size_t *length) {
  if (max_size < (rom_size ? rom_size : 1)) return kRomPatchTooLarge;
  w->cap = capacity_for(rom_size, max_size);
  w->data = static_cast<uint8_t *>(std::calloc(w->cap, 1));
  if (!w->data) return kRomPatchOutOfMemory;
  if (rom_size) std::memcpy(w->data, rom, rom_size);
  size_t len = rom_size, pos = 5;
  for (;;) {
    if (size - pos < 3) return kRomPatchInvalid;
    if (std::memcmp(patch + pos, "EOF", 3) == 0) {
      size_t rest = size - pos - 3;
      if (rest == 3) {
        size_t cut = be(patch + pos + 3, 3);
        if (cut < len) len = cut;
      } else if (rest != 0) {
        return kRomPatchInvalid;
      }
      *length = len;
      return kRomPatchOk;
    }
    if (size - pos < 5) return kRomPatchInvalid;
    size_t offset = be(patch + pos, 3), count = be(patch + pos + 3, 2);
    pos += 5;
    bool run = count == 0;
    if (run) {
      if (size - pos < 3) return kRomPatchInvalid;
      count = be(patch + pos, 2);
      if (count == 0) return kRomPatchInvalid;
    } else if (size - pos < count) {
      return kRomPatchInvalid;
    }
    size_t end = offset + count;
    if (end > max_size) return kRomPatchTooLarge;
    if (end > w->cap && !w->grow(end, max_size)) return kRomPatchOutOfMemory;
    if (run) {
      std::memset(w->data + offset, patch[pos + 2], count);
      pos += 3;
    } else {
      std::memcpy(w->data + offset, patch + pos, count);
      pos += count;
    }
    if (end > len) len = end;
  }
}

// A BPS number at *pos that ends before `limit`; false when it does not or is too long.
bool bps_number(const uint8_t *p, size_t *pos, size_t limit, uint64_t *out) {
  uint64_t value = 0, weight = 1;
  for (int i = 0; i < 9; i++) {
    if (*pos >= limit) return false;
    uint8_t b = p[(*pos)++];
    value += (b & 0x7F) * weight;
    if (b & 0x80) {
      *out = value;
      return true;
    }
    weight <<= 7;
    value += weight;
  }
  return false;
}

// A signed offset applied to a cursor; false when it would move below 0.
bool bps_move(const uint8_t *p, size_t *pos, size_t limit, uint64_t *cursor) {
  uint64_t n;
  if (!bps_number(p, pos, limit, &n)) return false;
  uint64_t magnitude = n >> 1;
  if (n & 1) {
    if (magnitude > *cursor) return false;
    *cursor -= magnitude;
  } else {
    *cursor += magnitude;
  }
  return true;
}

int bps_actions(const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t pos, size_t footer, uint64_t target,
                uint8_t *out) {
  uint64_t at = 0, source = 0, copy = 0;
  while (pos < footer) {
    uint64_t n;
    if (!bps_number(patch, &pos, footer, &n)) return kRomPatchInvalid;
    uint64_t len = (n >> 2) + 1;
    if (len > target - at) return kRomPatchInvalid;
    switch (n & 3) {
      case 0:
        if (at + len > rom_size) return kRomPatchInvalid;
        std::memcpy(out + at, rom + at, len);
        break;
      case 1:
        if (len > footer - pos) return kRomPatchInvalid;
        std::memcpy(out + at, patch + pos, len);
        pos += len;
        break;
      case 2:
        if (!bps_move(patch, &pos, footer, &source) || source > rom_size || len > rom_size - source)
          return kRomPatchInvalid;
        std::memcpy(out + at, rom + source, len);
        source += len;
        break;
      default:
        if (!bps_move(patch, &pos, footer, &copy) || copy >= at) return kRomPatchInvalid;
        for (uint64_t i = 0; i < len; i++) out[at + i] = out[copy + i];
        copy += len;
        break;
    }
    at += len;
  }
  return at == target ? kRomPatchOk : kRomPatchInvalid;
}

int apply_bps(const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t size, size_t max_size, Work *w,
              size_t *length) {
  if (size <= 16 || crc32_compute(patch, size - 4) != le32(patch + size - 4)) return kRomPatchInvalid;
  size_t footer = size - 12, pos = 4;
  uint64_t source_size, target_size, meta;
  if (!bps_number(patch, &pos, footer, &source_size) || !bps_number(patch, &pos, footer, &target_size) ||
      !bps_number(patch, &pos, footer, &meta) || meta > footer - pos)
    return kRomPatchInvalid;
  pos += meta;
  if (source_size != rom_size || crc32_compute(rom, rom_size) != le32(patch + footer)) return kRomPatchWrongSource;
  if (target_size > max_size) return kRomPatchTooLarge;
  w->cap = capacity_for(target_size ? target_size : 1, max_size);
  w->data = static_cast<uint8_t *>(std::calloc(w->cap, 1));
  if (!w->data) return kRomPatchOutOfMemory;
  int status = bps_actions(rom, rom_size, patch, pos, footer, target_size, w->data);
  if (status != kRomPatchOk) return status;
  if (crc32_compute(w->data, target_size) != le32(patch + footer + 4)) return kRomPatchBadResult;
  *length = target_size;
  return kRomPatchOk;
}

}  // namespace

int snes_rom_patch_detect(const uint8_t *patch, size_t size) {
  if (!patch) return 0;
  if (size >= 8 && std::memcmp(patch, "PATCH", 5) == 0) return 1;
  if (size >= 16 && std::memcmp(patch, "BPS1", 4) == 0) return 2;
  return 0;
}

int snes_rom_patch_apply(const uint8_t *rom, size_t rom_size, const uint8_t *patch, size_t patch_size, size_t max_size,
                         uint8_t **out, size_t *out_size) {
  if (out) *out = nullptr;
  if (!out_size) return kRomPatchInvalid;
  *out_size = 0;
  if (!rom || !patch || !out || max_size == 0 || patch_size <= 7) return kRomPatchInvalid;
  Work work;
  size_t length = 0;
  int status;
  switch (snes_rom_patch_detect(patch, patch_size)) {
    case 1: status = apply_ips(rom, rom_size, patch, patch_size, max_size, &work, &length); break;
    case 2: status = apply_bps(rom, rom_size, patch, patch_size, max_size, &work, &length); break;
    default: return kRomPatchInvalid;
  }
  if (status != kRomPatchOk) return status;
  *out = work.data;
  *out_size = length;
  work.data = nullptr;
  return kRomPatchOk;
}

const char *snes_rom_patch_status_text(int status) {
  switch (status) {
    case kRomPatchOk: return "ok";
    case kRomPatchInvalid: return "patch is not a valid IPS or BPS file";
    case kRomPatchWrongSource: return "patch was made for a different source ROM";
    case kRomPatchBadResult: return "patched result failed its own checksum";
    case kRomPatchTooLarge: return "patched result exceeds the size limit";
    case kRomPatchOutOfMemory: return "out of memory";
    default: return "unknown patch error";
  }
}
