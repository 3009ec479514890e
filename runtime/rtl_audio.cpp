// Sound glue in its least form: a port write lands in the sound unit's input port
// at once, the sync does nothing and no read observer is registered.
#include "runtime/rtl_audio.h"

#include "console/apu.h"
#include "console/snes.h"

int g_interp_apu_driving;

void RtlApuWrite(uint16_t address, uint8_t value) {
  if (g_snes && g_snes->apu) g_snes->apu->cpu_to_spc[address & 3] = value;
}

void rtl_sync_apu_to_cpu_locked() {}

uint8_t rtl_apu_port_observers_read(uint16_t, uint8_t value) { return value; }
