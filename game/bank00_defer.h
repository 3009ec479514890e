// Names under which the bank 00 units mark routines whose block addresses are not all
// known; the frame library's deferred-deadline entry forms do the work.
#pragma once

#include "runtime/recomp_frame.h"

#define RECOMP_ENTRY_NODEADLINE(name, addr, body) RECOMP_ENTRY_DEFERRED(name, addr, body)
#define RECOMP_ENTRY_NODEADLINE_SCHEDULER_YIELD(name, addr, body) RECOMP_ENTRY_DEFERRED_SCHEDULER_YIELD(name, addr, body)
#define DBLOCK(addr, cycles) BLOCK(addr, cycles)
