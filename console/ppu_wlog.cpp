// Register-write log (least form): keeps the writer and line tags that its callers
// set; the ring of rows and its collector come with the diagnostics.
#include "console/ppu_wlog.h"

uint8_t g_ppu_wlog_src = 0;
static uint16_t s_wlog_line = 0;

void ppu_wlog_note_reg(uint16_t reg, uint8_t value) {
  (void)reg;
  (void)value;
}

void ppu_wlog_stamp_line(uint16_t line) { s_wlog_line = line; }
