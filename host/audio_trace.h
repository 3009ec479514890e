// The audio trace hooks the console model calls. (Least form: nothing recorded.)
#pragma once

#include <cstdint>

void audio_trace_set_producer(int tag);
void audio_trace_on_cpu_port_read(uint8_t port, uint8_t value);
