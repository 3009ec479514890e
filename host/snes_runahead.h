// Run-ahead of the host services (least form until run-ahead is built: never
// active). Queried by the runtime's sound glue when it paces the sound unit.
#pragma once

// True when run-ahead is configured for more than 0 frames and a console exists.
bool snes_runahead_active();
