// The save/load stream that every unit's _saveload takes: one symmetric function
// per unit copies its bytes in whichever direction the stream runs. Three forms:
// memory (also a size query with a null buffer), file, and check (walks a snapshot
// without touching anything). Also holds the process-wide layout version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct serializer;
typedef void (*serializer_copy_fn)(serializer *s, void *data, size_t length);
typedef bool (*serializer_peek_fn)(serializer *s, size_t offset, void *out, size_t length);

// The two members every form starts with.
struct serializer {
  serializer_copy_fn copy;
  serializer_peek_fn peek;  // may be null
};

// Memory form. With a null buffer, saving only counts bytes and loading fails.
struct memory_serializer {
  serializer base;
  uint8_t *buffer;
  size_t capacity;
  size_t position;
  uint8_t saving;
  uint8_t failed;
  // Optional watch: when a copy names exactly (watch_data, watch_length), the
  // position before it is stored through watch_out.
  const void *watch_data;
  size_t watch_length;
  size_t *watch_out;
};

// File form: fwrite/fread, failed on a short count.
struct file_serializer {
  serializer base;
  FILE *file;
  uint8_t saving;
  uint8_t failed;
};

void memory_sli_func(serializer *s, void *data, size_t length);
bool memory_sli_peek(serializer *s, size_t offset, void *out, size_t length);
void file_sli_func(serializer *s, void *data, size_t length);
void snapshot_check_func(serializer *s, void *data, size_t length);

// Ready-made forms. The check form walks `buffer` in load mode, copying nothing.
memory_serializer memory_serializer_make(uint8_t *buffer, size_t capacity, bool saving);
memory_serializer snapshot_check_make(const uint8_t *buffer, size_t size);
file_serializer file_serializer_make(FILE *file, bool saving);

// Marks a memory, check or file stream as failed (a unit found bytes it cannot read);
// other forms and null are left alone.
void serializer_fail(serializer *s);
// Whether a stream of any form has failed, and whether it is saving.
bool serializer_failed(const serializer *s);
bool serializer_saving(const serializer *s);

// Typed convenience for unit save/load functions.
template <typename T>
inline void sl(serializer *s, T &value) {
  s->copy(s, &value, sizeof(T));
}
inline void sl_bytes(serializer *s, void *data, size_t length) { s->copy(s, data, length); }

// Process-wide layout version: written 10, readable 6-10; 0 means 10.
enum { kSaveloadVersionCurrent = 10, kSaveloadVersionOldest = 6 };
void snes_saveload_set_version(int version);
int snes_saveload_get_version();
