// Bus write logs (least form): the settings are never read, no scope opens and no
// write is recorded, so the hot paths see both logs off. The real logs replace
// these functions in place.
#include "runtime/wlog.h"

int g_wlog_configured = 0;
int g_wlog_active = 0;
int g_wlog_aot_slot = -1;
int g_wlog_addr_enabled = 0;

int wlog_scope_available() { return 0; }

void wlog_scope_enter(const char *tag) { (void)tag; }

void wlog_scope_exit() {}

const char *wlog_scope_prefix() { return "vram_payload_handler_M"; }

void wlog_note_cpu_write(uint8_t bank, uint16_t addr, uint16_t value, int size) {
  (void)bank;
  (void)addr;
  (void)value;
  (void)size;
}

void wlog_addr_note_direct(uint32_t wram_offset, uint8_t value, const char *source) {
  (void)wram_offset;
  (void)value;
  (void)source;
}
