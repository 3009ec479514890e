// Small value helpers the launcher model's operations share: clamping, looking a
// value up in a fixed list and stepping to the list's next value.
#pragma once

#include <cstddef>
#include <cstdint>

inline int32_t lm_clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// Index of v in a list of count values, -1 when absent.
inline int lm_index_of(const int32_t *list, int32_t count, int32_t v) {
  for (int32_t i = 0; list && i < count; i++)
    if (list[i] == v) return (int)i;
  return -1;
}

template <size_t N>
int lm_index_of(const int32_t (&list)[N], int32_t v) {
  return lm_index_of(list, (int32_t)N, v);
}

// The value after v in the list, wrapping; a value not in the list gives fallback.
template <size_t N>
int32_t lm_cycle(const int32_t (&list)[N], int32_t v, int32_t fallback) {
  int i = lm_index_of(list, v);
  return i < 0 ? fallback : list[(i + 1) % N];
}
