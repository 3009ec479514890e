// The runtime's hooks below and above it (see runtime_hooks.h).
#include "runtime/runtime_hooks.h"

#include "base/audio_trace.h"
#include "console/console_hooks.h"
#include "console/ppu_wlog.h"
#include "runtime/common_rtl.h"
#include "runtime/rtl_audio.h"

RtlHostHooks g_rtl_host_hooks;
FrameDumpCallback g_framedump_callback = nullptr;

void rtl_install_console_hooks() {
  g_console_hooks.apu_port_write = RtlApuWrite;
  g_console_hooks.apu_sync_locked = rtl_sync_apu_to_cpu_locked;
  g_console_hooks.apu_port_read = rtl_apu_port_observers_read;
  audio_trace_set_frame_source(&snes_frame_counter);
  ppu_wlog_set_frame_source(&snes_frame_counter);
}
