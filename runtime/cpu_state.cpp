// The runtime's CPU state and bus globals in their least form: the shared register
// record and the FastROM switch, so the register shims can be built and tested
// before the bus itself is in place.
#include "runtime/cpu_state.h"

CpuState g_cpu;
uint8_t g_memsel;
