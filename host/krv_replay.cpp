// Input replays (least form, see krv_replay.h).
#include "host/krv_replay.h"

#include <cstdio>

void KrvReplaySetConfigPath(const char *) {}

bool KrvReplayPlayback(const char *path) {
  std::fprintf(stderr, "[krv3-replay] replay playback is not in this build; cannot play '%s'\n", path ? path : "");
  return false;
}

void KrvReplayShutdown() {}
bool KrvReplayPlaying() { return false; }
bool KrvReplayFinished() { return false; }
bool KrvReplayFailed() { return false; }
void KrvReplayViewport(int *) {}

void KrvReplayRomLoaded(const char *) {}
bool KrvReplayBegin(uint32_t *) { return true; }
void KrvReplayEnd() {}
void KrvReplayStateLoaded() {}
