// The game's minimal sound player: an S-DSP with its own 64 KiB of sound RAM that the
// host can reset to fixed register values and fill with data blocks, without running
// the sound CPU. The game descriptor names SpcPlayer_Create as its sound-player
// factory; the desktop start-up creates and initialises one.
#pragma once

#include <cstdint>

struct Dsp;

struct SpcPlayer {
  Dsp *dsp;  // over `ram`; null when it could not be created
  // Two words of player state: both cleared by an upload, the first also by
  // initialise; nothing in the host reads them.
  uint32_t state_a;
  uint32_t state_b;
  void (*initialize)(SpcPlayer *player);
  void (*upload)(SpcPlayer *player, const uint16_t *blocks);
  uint8_t ram[65536];
};

// The running game's player (null when it has none): made at start-up, initialised
// again by every console reset.
extern SpcPlayer *g_spc_player;

// A zeroed player with its DSP and both operations filled; null when out of memory.
SpcPlayer *SpcPlayer_Create();
void SpcPlayer_Destroy(SpcPlayer *player);
// DSP reset, the first 1,280 bytes of sound RAM and the first state word cleared, then
// the twelve default registers written.
void SpcPlayer_Initialize(SpcPlayer *player);
// Copies a block list into sound RAM with the voices muted and keyed off: blocks of
// u16 length, u16 address, then that many bytes; a length of 0 ends the list. An
// address past $FFFF wraps to $0000.
void SpcPlayer_Upload(SpcPlayer *player, const uint16_t *blocks);
