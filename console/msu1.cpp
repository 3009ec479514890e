// MSU-1 in its least form: not enabled, reads 0, writes ignored.
#include "console/msu1.h"

bool msu1_enabled() { return false; }
uint8_t msu1_read(uint16_t) { return 0; }
void msu1_write(uint16_t, uint8_t) {}
