// Runtime services the desktop host calls whose units are being built elsewhere: the
// snapshot files, save slots and battery RAM. LEAST FORM: weak stand-ins so the host
// builds and its tests run before those units land; the real definitions replace them
// at link time, and this file goes once their headers are in the tree.
#pragma once

bool RtlSaveSnapshot(const char *path);
bool RtlLoadSnapshot(const char *path);
// save = 1 saves the slot, anything else loads it.
bool RtlSaveLoad(int save, int slot);
void RtlReadSram();
bool RtlWriteSram();
