// The audio lock shared by the emulation thread and the audio thread. (Least form:
// one recursive mutex with a per-thread nesting count.)
#pragma once

void RtlApuLock();
void RtlApuUnlock();
