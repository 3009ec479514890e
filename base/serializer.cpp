// Save/load stream forms and the layout version (see serializer.h). The failed
// flag is sticky: once set every later copy does nothing, so unit functions never
// test it halfway and their callers test it once at the end.
#include "base/serializer.h"

#include <cstring>

static int s_saveload_version = kSaveloadVersionCurrent;

void memory_sli_func(serializer *s, void *data, size_t length) {
  memory_serializer *m = reinterpret_cast<memory_serializer *>(s);
  if (m->failed) return;
  size_t end = m->position + length;
  if (end < m->position) {
    m->failed = 1;
    return;
  }
  if (m->buffer) {
    if (end > m->capacity) {
      m->failed = 1;
      return;
    }
    if (length) {
      if (m->saving)
        std::memcpy(m->buffer + m->position, data, length);
      else
        std::memcpy(data, m->buffer + m->position, length);
    }
  } else if (!m->saving) {
    m->failed = 1;
    return;
  }
  if (m->watch_out && data == m->watch_data && length == m->watch_length) *m->watch_out = m->position;
  m->position = end;
}

bool memory_sli_peek(serializer *s, size_t offset, void *out, size_t length) {
  memory_serializer *m = reinterpret_cast<memory_serializer *>(s);
  if (m->saving || m->failed || !m->buffer) return false;
  if (m->position > m->capacity) return false;
  size_t left = m->capacity - m->position;
  if (offset > left || length > left - offset) return false;
  std::memcpy(out, m->buffer + m->position + offset, length);
  return true;
}

void file_sli_func(serializer *s, void *data, size_t length) {
  file_serializer *f = reinterpret_cast<file_serializer *>(s);
  if (f->failed || length == 0) return;
  size_t done = f->saving ? std::fwrite(data, 1, length, f->file) : std::fread(data, 1, length, f->file);
  if (done != length) f->failed = 1;
}

void snapshot_check_func(serializer *s, void *data, size_t length) {
  (void)data;
  memory_serializer *m = reinterpret_cast<memory_serializer *>(s);
  if (m->failed) return;
  if (m->position > m->capacity || length > m->capacity - m->position) {
    m->failed = 1;
    return;
  }
  m->position += length;
}

memory_serializer memory_serializer_make(uint8_t *buffer, size_t capacity, bool saving) {
  memory_serializer m{};
  m.base.copy = memory_sli_func;
  m.base.peek = memory_sli_peek;
  m.buffer = buffer;
  m.capacity = capacity;
  m.saving = saving ? 1 : 0;
  return m;
}

memory_serializer snapshot_check_make(const uint8_t *buffer, size_t size) {
  memory_serializer m = memory_serializer_make(const_cast<uint8_t *>(buffer), size, false);
  m.base.copy = snapshot_check_func;
  return m;
}

file_serializer file_serializer_make(FILE *file, bool saving) {
  file_serializer f{};
  f.base.copy = file_sli_func;
  f.base.peek = nullptr;
  f.file = file;
  f.saving = saving ? 1 : 0;
  return f;
}

void serializer_fail(serializer *s) {
  if (!s) return;
  if (s->copy == memory_sli_func || s->copy == snapshot_check_func)
    reinterpret_cast<memory_serializer *>(s)->failed = 1;
  else if (s->copy == file_sli_func)
    reinterpret_cast<file_serializer *>(s)->failed = 1;
}

bool serializer_failed(const serializer *s) {
  if (s->copy == file_sli_func) return reinterpret_cast<const file_serializer *>(s)->failed != 0;
  return reinterpret_cast<const memory_serializer *>(s)->failed != 0;
}

bool serializer_saving(const serializer *s) {
  if (s->copy == file_sli_func) return reinterpret_cast<const file_serializer *>(s)->saving != 0;
  if (s->copy == snapshot_check_func) return false;
  return reinterpret_cast<const memory_serializer *>(s)->saving != 0;
}

void snes_saveload_set_version(int version) { s_saveload_version = version == 0 ? kSaveloadVersionCurrent : version; }

int snes_saveload_get_version() { return s_saveload_version; }
