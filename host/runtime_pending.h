// Runtime services the desktop host calls whose units are being built elsewhere (the
// game's registration, console start-up and reset, the frame runner and pads, the
// game's frame function and record; the snapshot files, save slots and battery RAM). LEAST FORM: weak stand-ins so the host
// builds and its tests run before those units land; the real definitions replace them
// at link time, and this file goes once their headers are in the tree.
#pragma once

#include <cstdint>

#include "runtime/common_rtl.h"

struct Snes;

// Game registration, console start-up, reset, frames and pads.
void RtlRegisterGame(const RtlGameInfo *info);
Snes *SnesInit(const uint8_t *rom, uint32_t size);
void RtlReset(uint32_t flags);
int RtlRunFrame(uint32_t input);
void RtlSetPadState(int pad, uint16_t buttons);
int RtlPlayerCount();
uint64_t RtlStateGeneration();

// The game's frame function and its record of hooks.
extern const RtlGameInfo kK3GameInfo;
void RunOneFrameOfGame();

// Snapshots, save slots and battery RAM.
bool RtlSaveSnapshot(const char *path);
bool RtlLoadSnapshot(const char *path);
bool RtlSaveLoad(int save, int slot);
void RtlReadSram();
bool RtlWriteSram();
