// Weak stand-ins for runtime services not yet in the tree (see runtime_pending.h).
// Each refuses or does nothing and says so where a player would notice.
#include "host/runtime_pending.h"

#include <cstdio>

#include "host/present.h"

#define KRV_PENDING __attribute__((weak))

KRV_PENDING void RtlRegisterGame(const RtlGameInfo *info) { g_rtl_game_info = info; }

KRV_PENDING Snes *SnesInit(const uint8_t *, uint32_t) {
  std::fprintf(stderr, "[runtime] console start-up is not in this build\n");
  return nullptr;
}

KRV_PENDING void RtlReset(uint32_t) {}

KRV_PENDING int RtlRunFrame(uint32_t) {
  if (g_rtl_game_info && g_rtl_game_info->run_frame) g_rtl_game_info->run_frame();
  snes_frame_counter++;
  return 0;
}

KRV_PENDING void RtlSetPadState(int, uint16_t) {}
KRV_PENDING int RtlPlayerCount() { return 2; }
KRV_PENDING uint64_t RtlStateGeneration() { return 0; }

KRV_PENDING void RunOneFrameOfGame() {}

KRV_PENDING extern const RtlGameInfo kK3GameInfo = {
    "k3",    nullptr, RunOneFrameOfGame, K3DrawPpuFrame, nullptr, "save", nullptr, nullptr, nullptr, nullptr, nullptr, 0,
    0,       nullptr, nullptr,           nullptr,        nullptr, nullptr, nullptr, nullptr, nullptr};

KRV_PENDING bool RtlSaveSnapshot(const char *path) {
  std::fprintf(stderr, "Failed fopen for save: %s\n", path ? path : "");
  return false;
}

KRV_PENDING bool RtlLoadSnapshot(const char *) { return false; }

KRV_PENDING bool RtlSaveLoad(int save, int slot) {
  std::fprintf(stderr, "*** %s slot %d: %s\n", save == 1 ? "Saving" : "Loading", slot, "save states are not in this build");
  return false;
}

KRV_PENDING void RtlReadSram() {}
KRV_PENDING bool RtlWriteSram() { return true; }
