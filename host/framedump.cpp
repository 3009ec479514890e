// Frame dumps (least form, see framedump.h). Called by the start-up, the presentation and
// the frame runner.
#include "host/framedump.h"

#include <cstdio>

void FrameDump_Init(const char *dir) {
  std::fprintf(stderr, "framedump: frame dumps are not in this build; nothing is written to '%s'\n", dir ? dir : "");
}
void FrameDump_Present(uint32_t, const uint32_t *, uint32_t, uint32_t, uint32_t) {}
void FrameDump_Ppu(uint32_t, const Ppu *) {}
