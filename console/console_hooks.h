// What the console calls in the layers above it. The console knows these only as
// function pointers in one record: the runtime fills the sound-port glue at start-up
// (rtl_install_console_hooks, which SnesInit calls), the host fills the mod services.
// An empty entry keeps the console's own behaviour, given with each entry.
#pragma once

#include <cstdint>

struct ConsoleHooks {
  // A CPU write to a sound port ($2140-$217F, `address` the full B-bus address).
  // Empty: the byte goes straight into the port latch.
  void (*apu_port_write)(uint16_t address, uint8_t value);
  // Before a CPU read of a sound port, with the audio lock held: brings the sound unit
  // up to the CPU's time. Empty: nothing.
  void (*apu_sync_locked)();
  // The value a CPU read of a sound port returns, after the port observers saw it.
  // Empty: the latch value.
  uint8_t (*apu_port_read)(uint16_t address, uint8_t value);
  // A VRAM word was written (text translation). Empty: nothing.
  void (*vram_word_written)(uint16_t vram_word_address);
  // Battery RAM the committed mod selection asks for, in bytes. Empty: 0.
  int (*synthetic_sram_size)();
};

extern ConsoleHooks g_console_hooks;
