// Frame dumps of the host services: the per-frame callback that receives the frame
// number and the work RAM after each game frame. LEAST FORM until the frame and state
// dumps are built: the callback stays null, so nothing is written. The frame runner
// calls it when set.
#pragma once

#include <cstdint>

typedef void (*FrameDumpCallback)(uint32_t frame, const uint8_t *work_ram);
// Null unless the host armed the frame dump.
extern FrameDumpCallback g_framedump_callback;
