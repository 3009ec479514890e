// Text and buffer helpers: in-place tokenisers over text read from
// files (each call writes a zero byte into the text and advances a cursor; a null
// cursor means the text is used up), ASCII case-insensitive comparisons, whole-file
// reading, a growable byte buffer, a boolean parser, and readers of packed data.
#pragma once

#include <cstddef>
#include <cstdint>

char *NextDelim(char **cursor, int delimiter);
char *NextLineStripComments(char **cursor);
char *NextPossiblyQuotedString(char **cursor);
char *SplitKeyValue(char *line);
const char *SkipPrefix(const char *text, const char *prefix);
const char *StringStartsWithNoCase(const char *text, const char *prefix);
bool StringEqualsNoCase(const char *a, const char *b);
// Recognises "0", "1", false/no/off/on/true/yes in any case. Without `out` it returns the value.
bool ParseBool(const char *text, bool *out);
void StrSet(char **slot, const char *value);
char *ReplaceFilenameWithNewPath(const char *path, const char *name);
// The file's bytes with a zero byte appended (heap; free()); null when it can't be opened or sized.
char *ReadWholeFile(const char *path, size_t *length);

struct ByteArray {
  uint8_t *data;
  size_t size;
  size_t capacity;
};
void ByteArray_Resize(ByteArray *array, size_t new_size);
void ByteArray_AppendData(ByteArray *array, const void *bytes, size_t length);
void ByteArray_Destroy(ByteArray *array);

struct MemBlk {
  const uint8_t *ptr;
  size_t size;
};
MemBlk FindIndexInMemblk(const MemBlk *blk, size_t index);
const uint8_t *FindAddrInMemblk(const MemBlk *blk, uint32_t address);
// Applies a BPS patch; a new heap buffer of the target size, or null on any failure.
uint8_t *ApplyBps(const uint8_t *source, size_t source_size, const uint8_t *patch, size_t patch_size, size_t *out_size);
