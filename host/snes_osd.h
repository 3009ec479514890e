// The on-screen display: the text panel (frame rate, turbo, toasts) and the volume
// indicator that the host composes over each present. Least form until the host
// services are built: nothing is ever shown.
#pragma once

#include <cstdint>

// The text image (1) or nothing (0 with a null image and zero sizes); any output may be null.
int snes_osd_image(const uint32_t **pixels, int *width, int *height);
// The volume image (1) or nothing (0, null, 0, 0).
int snes_osd_volume_image(const uint32_t **pixels, int *width, int *height);
// The host presented.
void snes_osd_present_done();
