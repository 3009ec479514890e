// The host's hook installation (see host_hooks.h).
#include "host/host_hooks.h"

#include "base/host_report.h"
#include "console/cart.h"
#include "console/console_hooks.h"
#include "console/ppu.h"
#include "console/snes.h"
#include "host/host_main.h"
#include "host/rom_identity.h"
#include "host/snes_runahead.h"
#include "host/variant_registry.h"
#include "mods/mod_audio.h"
#include "mods/mod_host.h"
#include "mods/mod_runtime.h"
#include "mods/snes_text_xlate.h"
#include "runtime/runtime_hooks.h"
#include "runtime/tier2_capture.h"

// The ROM check as the mod runtime asks it: no title, no hint, no result record.
// The console's memories for the text patcher.
static void mod_console_memory(ModConsoleMemory *out) {
  *out = ModConsoleMemory{};
  if (!g_snes) return;
  out->console = true;
  if (g_snes->cart && g_snes->cart->rom) out->rom = g_snes->cart->rom, out->rom_size = g_snes->cart->rom_size;
  out->wram = g_snes->wram;
  if (g_snes->ppu) out->vram = g_snes->ppu->vram;
}

static int mod_rom_identity_check(const char *path, const SnesRomRevision *rows, int row_count, const char *expected,
                                  char *message, size_t message_size) {
  return snes_rom_identity_check_file(path, rows, row_count, expected, nullptr, nullptr, nullptr, message,
                                      message_size);
}

void host_install_hooks() {
  host_report_set_die(Die);
  g_console_hooks.vram_word_written = snes_text_xlate_on_vram_write_c;
  g_console_hooks.synthetic_sram_size = snes_mod_runtime_synthetic_sram_size_c;
  g_rtl_host_hooks.runahead_active = snes_runahead_active;
  g_rtl_host_hooks.mod_audio_mix = snes_mod_audio_mix;
  g_rtl_host_hooks.mod_audio_stop_all = snes_mod_audio_stop_all;
  g_rtl_host_hooks.mod_frame_tick = snes_mod_runtime_frame_tick_c;
  g_rtl_host_hooks.mod_filter_apu_write = snes_mod_runtime_filter_apu_write_c;
  g_mod_host_services.rom_identity_check_file = mod_rom_identity_check;
  g_mod_host_services.capture_set_selection = tier2_capture_set_selection;
  g_mod_host_services.capture_exposed = tier2_capture_exposed;
  g_mod_host_services.capture_enabled = tier2_capture_enabled;
  g_mod_host_services.capture_setting_source = tier2_capture_setting_source;
  g_mod_host_services.console_memory = mod_console_memory;
  g_mod_host_services.variant_clear_declared = snes_variant_clear_declared;
  g_mod_host_services.variant_register_declared = snes_variant_register_mod_declared;
}
