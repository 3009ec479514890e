// Call-site records of routines that live in other source units: each is resolved
// once from the generated dispatch table, so a call takes the callee's native
// variant for the widths in force as soon as that unit has built it, and runs the
// callee in the interpreter until then. Used by the game units of bank 00.
#pragma once

#include <cstdint>

#include "runtime/recomp_frame.h"

// The routine at pc24 as the dispatch table has it (all entries null when the table
// has no row for it or the row has no native entry).
RecompRoutine bank00_link(uint32_t pc24);
