// The runtime's sound glue as the console model and register shims reach it: port
// writes, the sync of the sound unit to the CPU, the port read observers and the
// interpreter's timing flag. (Least form until the sound glue lands.)
#pragma once

#include <cstdint>

extern int g_interp_apu_driving;

void RtlApuWrite(uint16_t address, uint8_t value);
void rtl_sync_apu_to_cpu_locked();
uint8_t rtl_apu_port_observers_read(uint16_t address, uint8_t value);
