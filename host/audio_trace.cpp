// Audio trace in its least form: the hooks record nothing.
#include "host/audio_trace.h"

void audio_trace_set_producer(int) {}
void audio_trace_on_cpu_port_read(uint8_t, uint8_t) {}
