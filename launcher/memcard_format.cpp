// The blank memory card image (see memcard_format.h): block 0 holds the header frame,
// 15 free directory frames, 20 broken-sector frames and a copy of the header in its
// last frame; blocks 1-15 are erased (0xFF).
#include "launcher/memcard_format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/safe_file.h"

namespace {

enum { kCardSize = 131072, kFrame = 128, kBlock = 8192 };

void seal_frame(uint8_t *frame) {
  uint8_t x = 0;
  for (int i = 0; i < kFrame - 1; i++) x ^= frame[i];
  frame[kFrame - 1] = x;
}

}  // namespace

int vesperui_memcard_format_file(const char *path) {
  if (!path || !*path) return -1;
  std::vector<uint8_t> card(kCardSize, 0);
  std::memset(card.data() + kBlock, 0xFF, kCardSize - kBlock);
  uint8_t *frame0 = card.data();
  frame0[0] = 'M';
  frame0[1] = 'C';
  seal_frame(frame0);
  for (int f = 1; f <= 15; f++) {
    uint8_t *d = card.data() + f * kFrame;
    d[0] = 0xA0;
    d[8] = d[9] = 0xFF;
    seal_frame(d);
  }
  for (int f = 16; f <= 35; f++) {
    uint8_t *d = card.data() + f * kFrame;
    d[0] = d[1] = d[2] = d[3] = 0xFF;
    d[8] = d[9] = 0xFF;
    seal_frame(d);
  }
  std::memcpy(card.data() + 63 * kFrame, frame0, kFrame);
  if (!safe_file_replace(path, card.data(), card.size())) {
    std::fprintf(stderr, "[launcher] cannot write the memory card %s\n", path);
    return -1;
  }
  return 0;
}
