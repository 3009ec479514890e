// Frame dumps, armed by --framedump <dir>: for every frame in HALYARD_FRAMEDUMP_START
// .. _END, the work RAM and its CRC-32 (through the runtime's per-frame callback), and,
// with HALYARD_FRAMEDUMP_PIXELS=1, the presented picture as a top-down 32-bit BMP and,
// with HALYARD_FRAMEDUMP_VIDEO=1 too, the picture unit's memories and registers. Files
// that cannot be opened are skipped; the game never stops. Called by the start-up, the
// presentation and the frame runner.
#pragma once

#include <cstdint>

#include "runtime/runtime_hooks.h"

struct Ppu;

// Reads the settings, creates dir, installs the callback and says what it writes.
void FrameDump_Init(const char *dir);
// The runtime's per-frame callback: JSON and work-RAM files of frames in range.
void framedump_callback(uint32_t frame, const uint8_t *work_ram);
void FrameDump_Present(uint32_t frame, const uint32_t *pixels, uint32_t pitch_bytes, uint32_t width, uint32_t height);
void FrameDump_Ppu(uint32_t frame, const Ppu *ppu);

// Tests: disarms the dump (callback removed, settings forgotten).
void FrameDump_Reset();
