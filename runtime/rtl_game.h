// The running game as the host sees it: the game's record of hooks and settings
// (RtlGameInfo) and its registration, console start-up from a ROM image, reset, the
// frame runner that drives one console frame per host call, and the pads. The
// desktop host, tools that run cartridges and the test suite call these.
#pragma once

#include <cstddef>
#include <cstdint>

struct serializer;
struct Snes;

// The game's record: 20 pointer-sized slots (slot 11 holds the two ints). Every hook
// is optional except run_frame.
struct RtlGameInfo {
  const char *id;
  void (*on_rom_loaded)(const char *build_digest);
  void (*run_frame)();
  void (*draw_ppu_frame)();
  const void *reserved;
  const char *save_prefix;
  void (*snapshot_extra_save)(serializer *s);
  void (*snapshot_extra_load)(serializer *s, int version);
  void (*after_load)(int version);
  void (*driver_reset)();
  void (*on_reset)();
  int coverage_default;
  int min_snapshot_version;
  size_t (*rollback_extra_size)();
  size_t (*rollback_extra_save)(void *dst, size_t capacity);
  bool (*rollback_extra_load)(const void *src, size_t size);
  const char *(*guard_identity)();
  bool (*snapshot_pre_load)(const void *payload, size_t length);
  // Called with the snapshot call's first two arguments (buffer and size, or the path).
  bool (*snapshot_permission)(const void *first, size_t second);
  bool (*frame_begin)(uint32_t *input_word);
  void (*frame_end)();
};
static_assert(sizeof(RtlGameInfo) == 20 * sizeof(void *), "RtlGameInfo is 20 pointer-sized slots");

extern const RtlGameInfo *g_rtl_game_info;
// The console's 128 KiB of work RAM (bank $7E at 0, $7F at $10000).
extern uint8_t g_ram[0x20000];

void RtlRegisterGame(const RtlGameInfo *info);
// The registered id, or "unknown".
const char *rtl_game_title();
void rtl_write_tier2_coverage_manifest();

// Creates the console over g_ram, loads the image (size 0: no cartridge) and resets it.
// Null when the image is refused (the loader says why). A second call replaces the
// console of the first.
Snes *SnesInit(const uint8_t *rom, uint32_t size);
void SnesEnterNativeMode();
// Reset of the running console; bit 0 of flags keeps battery RAM. The game restarts
// from its reset vector on its next frame.
void RtlReset(uint32_t flags);
void rtl_reset_host_pacing();
// Counts replacements of the emulation state (resets and snapshot loads).
uint64_t RtlStateGeneration();
void rtl_state_generation_bump();

// One console frame: pad 1 in bits 0-11 of input, pad 2 in bits 12-23. Returns 0.
int RtlRunFrame(uint32_t input);
void RtlSetPadState(int pad, uint16_t buttons);
uint16_t RtlGetPadState(int pad);
void RtlSetPadConnected(int pad, bool connected);
bool RtlGetPadConnected(int pad);
void RtlSetMultitap(int port, bool on);
bool RtlGetMultitap(int port);
int RtlPlayerCount();
