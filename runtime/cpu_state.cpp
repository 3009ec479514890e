// The runtime's CPU state and bus globals in their least form: the shared register
// record, the FastROM switch, the register-access estimates and the frame counter,
// so the console and its register shims can be built and tested before the bus and
// the frame runner are in place.
#include "runtime/cpu_state.h"

CpuState g_cpu;
uint8_t g_memsel;
uint64_t g_main_cpu_cycles_estimate;
uint64_t g_apu_pace_cycles_estimate;
uint32_t snes_frame_counter;  // frames since reset; the frame runner keeps it
