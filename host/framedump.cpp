// Frame dumps (least form, see framedump.h). Called by the presentation and the frame runner.
#include "host/framedump.h"

void FrameDump_Present(uint32_t, const uint32_t *, uint32_t, uint32_t, uint32_t) {}
void FrameDump_Ppu(uint32_t, const Ppu *) {}

FrameDumpCallback g_framedump_callback = nullptr;
