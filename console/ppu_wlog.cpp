// Register-write log in its least form: the writer tag is kept, rows are not stored.
#include "console/ppu_wlog.h"

uint8_t g_ppu_wlog_src;

void ppu_wlog_note_reg(uint16_t, uint8_t) {}
