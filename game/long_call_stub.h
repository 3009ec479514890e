// The shared form of the long-call stubs of bank 00: a JSL to a handler root in another
// bank followed by an RTS, and the bare returns among them (a lone RTS). The generated
// entry sources of the units that hold stubs run these with each stub's own address and
// target, as the unit's row file gives them.
#pragma once

#include <cstdint>

#include "runtime/recomp_calls.h"

// One stub of a unit's table: its address and its long-call target (0: a bare return).
struct LongCallStub {
  uint32_t pc24;
  uint32_t target24;
};

// JSL target24 at pc24 (8 cycles), then the RTS at pc24 + 4 (6 cycles). The root is
// entered natively when its row has an entry for the current widths, otherwise in the
// interpreter.
inline uint32_t long_call_stub(CpuState *cpu, uint32_t pc24, uint32_t target24) {
  RECOMP_PROLOGUE();
  BLOCK(pc24, 8);
  JSL_AT(pc24, target24);
  BLOCK(pc24 + 4, 6);
  RTS(pc24 + 4);
}

// A lone RTS at pc24 (6 cycles).
inline uint32_t bare_return(CpuState *cpu, uint32_t pc24) {
  RECOMP_PROLOGUE();
  BLOCK(pc24, 6);
  RTS(pc24);
}
