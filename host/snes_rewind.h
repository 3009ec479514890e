// Rewind and its filmstrip drawn over the frozen game. Least form until the host
// services are built: the filmstrip never opens.
#pragma once

#include <cstdint>

// The filmstrip while open (1, the image, its size); otherwise 0, null, 0, 0.
int snes_rewind_overlay_image(const uint32_t **pixels, int *width, int *height);
