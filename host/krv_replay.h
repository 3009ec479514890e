// Input replays of this game. Every run is recorded, unless KRV_REPLAY_RECORD begins
// with '0', as a series of segments (600 frames each) of the input word per frame,
// machine checkpoints at each segment start and discontinuity, and per-frame digests of
// the console's memories; the replay writer thread does all file work. A recorded
// segment is played back with `--replay-diagnostic`, which feeds the recorded input,
// loads the checkpoints (through the snapshot loader's checks) and reports the first
// frame whose memories differ from the recording. Called by the game's entry, its
// descriptor hooks and the game's record of hooks.
#pragma once

#include <cstdint>

// The --config path of this run (stored with a recording).
void KrvReplaySetConfigPath(const char *path);
// Starts or stops recording explicitly.
void KrvReplayEnable(bool on);
// Arms playback of a replay segment; false (with one message) when it is refused.
bool KrvReplayPlayback(const char *path);
// Ends the recording's segment (the writer finishes it in the background).
void KrvReplayClose();
// Ends recording and playback and the writer (the descriptor's shutdown hook and exit).
void KrvReplayShutdown();
// The current segment path ("" when none).
const char *KrvReplayPath();
bool KrvReplayPlaying();
bool KrvReplayFinished();
bool KrvReplayFailed();
// During playback, replaces the frame width with the recorded one and reports the
// extra columns per side (either pointer may be null).
void KrvReplayViewport(int *frame_width, int *extra = nullptr);

// The game record's replay hooks: the ROM was loaded (with the build digest), a frame
// begins (may replace the input word; false skips the frame), a frame ended.
void KrvReplayRomLoaded(const char *build_digest);
bool KrvReplayBegin(uint32_t *input_word);
void KrvReplayEnd();
// A snapshot was loaded (the after-load hook).
void KrvReplayStateLoaded();

// Tests: ends everything and forgets all state and the environment switches.
void KrvReplayResetForTest();
// Tests: waits until the writer has consumed everything queued.
void KrvReplayWaitForWriterForTest();
