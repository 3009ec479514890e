// Shared between the SuperFX's core, instruction set and enhancement files.
#pragma once

#include "console/superfx.h"

// One step: one instruction, a hook redirect, or 6 idle clocks while stopped.
void superfx_run_one(SuperFx *sfx);
// Moves the buffers and the budget on by n master clocks.
void superfx_clock(SuperFx *sfx, uint32_t n);
uint8_t superfx_bus_read(const SuperFx *sfx, uint32_t addr24);
void superfx_invalidate_cache(SuperFx *sfx);
// Writes both pixel caches out (secondary first), as a read-pixel does.
void superfx_flush_pixel_caches(SuperFx *sfx);
// Colour of pixel (x, y) as it stands in RAM, by the tile address rule; no clocks.
uint8_t superfx_pixel_in_ram(const SuperFx *sfx, uint8_t x, uint8_t y);
// Closes the newest job-log entry when this record started it.
void superfx_job_note_stop(SuperFx *sfx);

// Enhancement modes: the start-write triggers, the stop hooks, the work after each
// step of a catch-up, and freeing what a record owns.
void superfx_enhance_on_start(SuperFx *sfx);
void superfx_enhance_on_stop(SuperFx *sfx);
void superfx_enhance_after_step(SuperFx *sfx);
void superfx_enhance_free(SuperFx *sfx);
// Copies the live record into `out` as a private working copy: the saved state and
// the ROM/RAM view, but none of the buffers, records or hooks the live one owns.
void superfx_copy_detached(SuperFx *out, const SuperFx *live, uint8_t *ram);
// Runs a copy while its go bit stays set, at most `limit` steps. True when it stopped.
bool superfx_run_until_stop(SuperFx *sfx, uint64_t limit);
