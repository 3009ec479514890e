// Input replays of this game: every run recorded as a replay with checkpoints, and a
// recorded replay played back with a divergence check (--replay-diagnostic). Least
// form until replays are built: nothing is recorded and playback is refused.
// Called by the game's entry and its descriptor hooks.
#pragma once

#include <cstdint>

// The --config path of this run (stored with a recording).
void KrvReplaySetConfigPath(const char *path);
// Arms playback of a replay file; false (with one message) when it is refused.
bool KrvReplayPlayback(const char *path);
// Ends recording and playback (the descriptor's shutdown hook and the game's entry).
void KrvReplayShutdown();
bool KrvReplayPlaying();
bool KrvReplayFinished();
bool KrvReplayFailed();
// During playback, replaces the frame width with the recorded one.
void KrvReplayViewport(int *frame_width);

// The game record's replay hooks: the ROM was loaded (with the build digest), a frame
// begins (may replace the input word; false skips the frame), a frame ended.
void KrvReplayRomLoaded(const char *build_digest);
bool KrvReplayBegin(uint32_t *input_word);
void KrvReplayEnd();
// A snapshot was loaded (the after-load hook).
void KrvReplayStateLoaded();
