// Text and buffer helpers (see text_util.h). Used by the configuration reader and
// writer, the shader-preset reader, the content variants and the host.
#include "base/text_util.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/digest.h"
#include "base/host_report.h"

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline char fold(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }
inline char *skip_blanks(char *p) {
  while (is_blank(*p)) p++;
  return p;
}
inline uint32_t load_le(const uint8_t *p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; i++) v |= (uint32_t)p[i] << (8 * i);
  return v;
}

}  // namespace

char *NextDelim(char **cursor, int delimiter) {
  char *p = *cursor;
  if (!p) return nullptr;
  p = skip_blanks(p);
  char *end = std::strchr(p, delimiter);
  if (end) {
    *end = 0;
    *cursor = end + 1;
  } else {
    *cursor = nullptr;
  }
  return p;
}

char *NextLineStripComments(char **cursor) {
  char *p = *cursor;
  if (!p) return nullptr;
  char *nl = std::strchr(p, '\n');
  if (nl) {
    *nl = 0;
    *cursor = nl + 1;
  } else {
    *cursor = nullptr;
  }
  char *hash = std::strchr(p, '#');
  if (hash) *hash = 0;
  size_t n = std::strlen(p);
  while (n && (p[n - 1] == '\t' || p[n - 1] == '\r' || p[n - 1] == ' ')) p[--n] = 0;
  return skip_blanks(p);
}

char *NextPossiblyQuotedString(char **cursor) {
  char *p = *cursor;
  if (!p) return nullptr;
  p = skip_blanks(p);
  char *token;
  char *end;
  if (*p == '"') {
    token = p + 1;
    end = std::strchr(token, '"');
    if (!end) end = token + std::strlen(token);
  } else {
    token = p;
    end = p;
    while (*end && !is_blank(*end)) end++;
  }
  char *after = *end ? end + 1 : end;
  *end = 0;
  *cursor = skip_blanks(after);
  return token;
}

char *SplitKeyValue(char *line) {
  char *eq = std::strchr(line, '=');
  if (!eq) return nullptr;
  char *k = eq;
  while (k > line && is_blank(k[-1])) k--;
  *k = 0;
  *eq = 0;
  return skip_blanks(eq + 1);
}

const char *SkipPrefix(const char *text, const char *prefix) {
  size_t n = std::strlen(prefix);
  return std::strncmp(text, prefix, n) == 0 ? text + n : nullptr;
}

const char *StringStartsWithNoCase(const char *text, const char *prefix) {
  for (; *prefix; text++, prefix++)
    if (fold(*text) != fold(*prefix)) return nullptr;
  return text;
}

bool StringEqualsNoCase(const char *a, const char *b) {
  for (; *a || *b; a++, b++)
    if (fold(*a) != fold(*b)) return false;
  return true;
}

bool ParseBool(const char *text, bool *out) {
  static const struct {
    const char *word;
    bool value;
  } kWords[] = {{"false", false}, {"no", false}, {"off", false}, {"on", true}, {"true", true}, {"yes", true}};
  bool value = false;
  bool known = false;
  if (text && (text[0] == '0' || text[0] == '1') && text[1] == 0) {
    value = text[0] == '1';
    known = true;
  } else if (text) {
    for (const auto &w : kWords) {
      if (StringEqualsNoCase(text, w.word)) {
        value = w.value;
        known = true;
        break;
      }
    }
  }
  if (!out) return value;
  if (known) *out = value;
  return known;
}

void StrSet(char **slot, const char *value) {
  char *copy = value ? strdup(value) : nullptr;
  std::free(*slot);
  *slot = copy;
}

char *ReplaceFilenameWithNewPath(const char *path, const char *name) {
  const char *slash = std::strrchr(path, '/');
  const char *back = std::strrchr(path, '\\');
  if (back > slash) slash = back;
  size_t dir = slash ? (size_t)(slash - path + 1) : 0;
  size_t n = std::strlen(name);
  char *out = static_cast<char *>(std::malloc(dir + n + 1));
  if (!out) host_report_die("malloc failed");
  std::memcpy(out, path, dir);
  std::memcpy(out + dir, name, n + 1);
  return out;
}

char *ReadWholeFile(const char *path, size_t *length) {
  FILE *f = std::fopen(path, "rb");
  if (!f) return nullptr;
  struct stat st;
  long size = (fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode)) ? (long)st.st_size : -1;
  if (size < 0) {
    std::fclose(f);
    return nullptr;
  }
  char *buf = static_cast<char *>(std::malloc((size_t)size + 1));
  if (!buf) host_report_die("malloc failed");
  if (std::fread(buf, 1, (size_t)size, f) != (size_t)size) host_report_die("fread failed");
  std::fclose(f);
  buf[size] = 0;
  if (length) *length = (size_t)size;
  return buf;
}

static void byte_array_grow(ByteArray *a, size_t need) {
  if (need <= a->capacity) return;
  size_t cap = a->capacity + a->capacity / 2 + 8;
  if (cap < need) cap = need;
  uint8_t *data = static_cast<uint8_t *>(std::realloc(a->data, cap));
  if (!data) host_report_die("memory allocation failed");
  a->data = data;
  a->capacity = cap;
}

void ByteArray_Resize(ByteArray *array, size_t new_size) {
  byte_array_grow(array, new_size);
  array->size = new_size;
}

void ByteArray_AppendData(ByteArray *array, const void *bytes, size_t length) {
  byte_array_grow(array, array->size + length);
  if (length) std::memcpy(array->data + array->size, bytes, length);
  array->size += length;
}

void ByteArray_Destroy(ByteArray *array) {
  std::free(array->data);
  array->data = nullptr;
}

MemBlk FindIndexInMemblk(const MemBlk *blk, size_t index) {
  const MemBlk empty = {nullptr, 0};
  if (!blk || !blk->ptr || blk->size < 2) return empty;
  const uint8_t *p = blk->ptr;
  size_t end = blk->size - 2;
  uint32_t trailer = load_le(p + end, 2);
  int offset_bytes = (trailer & 0x8000) ? 2 : 4;
  size_t count = trailer & 0xFFF;
  if (trailer & 0x4000) {
    if (index > count || end < 2) return empty;
    size_t blocks = load_le(p + end - 2, 2);
    size_t entry = blocks < 256 ? 1 : 2;
    size_t table = (count + 1) * entry;
    if (end - 2 < table) return empty;
    size_t remap_at = end - 2 - table;
    index = load_le(p + remap_at + index * entry, (int)entry);
    end = remap_at;
    count = blocks;
  }
  size_t table_size = count * (size_t)offset_bytes;
  if (index > count || table_size > end) return empty;
  size_t base = table_size;
  size_t start = index == 0 ? base : base + load_le(p + (index - 1) * offset_bytes, offset_bytes);
  size_t stop = index == count ? end : base + load_le(p + index * offset_bytes, offset_bytes);
  if (stop > end || stop < start) return empty;
  return MemBlk{p + start, stop - start};
}

const uint8_t *FindAddrInMemblk(const MemBlk *blk, uint32_t address) {
  if (!blk || !blk->ptr || blk->size < 2) return nullptr;
  const uint8_t *p = blk->ptr;
  size_t n = load_le(p, 2);
  if (n < 1 || blk->size < 6 * n + 2) return nullptr;
  const uint8_t *keys = p + 2;
  const uint8_t *values = keys + 3 * n;
  size_t lo = 0, hi = n;
  while (lo < hi) {  // first key not below the address
    size_t mid = lo + (hi - lo) / 2;
    if (load_le(keys + 3 * mid, 3) < address)
      lo = mid + 1;
    else
      hi = mid;
  }
  size_t i;
  if (lo < n && load_le(keys + 3 * lo, 3) == address)
    i = lo;
  else if (lo == 0)
    return nullptr;
  else
    i = lo - 1;
  size_t offset = load_le(values + 3 * i, 3) + (address - load_le(keys + 3 * i, 3));
  return offset < blk->size ? p + offset : nullptr;
}

namespace {

struct BpsReader {
  const uint8_t *p;
  size_t pos;
  size_t end;  // start of the footer
  bool ok = true;

  uint64_t number() {
    uint64_t value = 0, weight = 1;
    for (int i = 0; i < 9; i++) {
      if (pos >= end) break;
      uint8_t b = p[pos++];
      value += (uint64_t)(b & 0x7F) * weight;
      if (b & 0x80) return value;
      weight <<= 7;
      value += weight;
    }
    ok = false;
    return 0;
  }
};

}  // namespace

uint8_t *ApplyBps(const uint8_t *source, size_t source_size, const uint8_t *patch, size_t patch_size,
                  size_t *out_size) {
  if (out_size) *out_size = 0;
  if (!source || !patch || patch_size < 4 + 3 + 12 || std::memcmp(patch, "BPS1", 4) != 0) return nullptr;
  size_t footer = patch_size - 12;
  uint32_t src_crc = load_le(patch + footer, 4);
  uint32_t dst_crc = load_le(patch + footer + 4, 4);
  uint32_t patch_crc = load_le(patch + footer + 8, 4);
  if (crc32_compute(source, source_size) != src_crc || crc32_compute(patch, patch_size - 4) != patch_crc)
    return nullptr;
  BpsReader r{patch, 4, footer};
  uint64_t src_len = r.number(), dst_len = r.number(), meta = r.number();
  if (!r.ok || src_len != source_size || meta > footer - r.pos) return nullptr;
  r.pos += (size_t)meta;
  if (dst_len > ((size_t)1 << 40)) return nullptr;
  uint8_t *out = static_cast<uint8_t *>(std::malloc(dst_len ? (size_t)dst_len : 1));
  if (!out) return nullptr;
  size_t op = 0, src_cursor = 0, dst_cursor = 0;
  auto fail = [&]() -> uint8_t * {
    std::free(out);
    return nullptr;
  };
  while (r.pos < footer) {
    uint64_t action = r.number();
    if (!r.ok) return fail();
    uint64_t length = (action >> 2) + 1;
    if (length > dst_len - op) return fail();
    switch (action & 3) {
      case 0:  // SourceRead
        if (op + length > source_size) return fail();
        std::memcpy(out + op, source + op, (size_t)length);
        break;
      case 1:  // TargetRead
        if (length > footer - r.pos) return fail();
        std::memcpy(out + op, patch + r.pos, (size_t)length);
        r.pos += (size_t)length;
        break;
      case 2:
      case 3: {
        uint64_t raw = r.number();
        if (!r.ok) return fail();
        int64_t delta = (int64_t)(raw >> 1) * ((raw & 1) ? -1 : 1);
        size_t &cursor = (action & 3) == 2 ? src_cursor : dst_cursor;
        int64_t moved = (int64_t)cursor + delta;
        if (moved < 0) return fail();
        cursor = (size_t)moved;
        if ((action & 3) == 2) {
          if (cursor > source_size || length > source_size - cursor) return fail();
          std::memcpy(out + op, source + cursor, (size_t)length);
        } else {
          if (cursor >= op) return fail();  // must read bytes already written
          for (uint64_t i = 0; i < length; i++) out[op + i] = out[cursor + i];
        }
        cursor += (size_t)length;
        break;
      }
    }
    op += (size_t)length;
  }
  if (op != dst_len || crc32_compute(out, op) != dst_crc) return fail();
  if (out_size) *out_size = op;
  return out;
}
