// The MSU-1 media chip as the register shims reach it. (Least form: never enabled.)
#pragma once

#include <cstdint>

bool msu1_enabled();
uint8_t msu1_read(uint16_t address);
void msu1_write(uint16_t address, uint8_t value);
