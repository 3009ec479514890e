// Frame dumps: presented pictures and picture-unit state written per frame for
// diagnostics, and the per-frame callback that receives the frame number and the work
// RAM after each game frame. Least form until the host services are built: nothing is
// written, the callback stays null, and arming the dump (--framedump) says so once.
// The start-up, the presentation and the frame runner call it.
#pragma once

#include <cstdint>

#include "runtime/runtime_hooks.h"

struct Ppu;

void FrameDump_Init(const char *dir);
void FrameDump_Present(uint32_t frame, const uint32_t *pixels, uint32_t pitch_bytes, uint32_t width, uint32_t height);
void FrameDump_Ppu(uint32_t frame, const Ppu *ppu);
