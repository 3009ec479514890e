// The game's entry into the desktop host: the descriptor of Korvane 3 (names, expected
// ROM, frame geometry, hooks), its two frame hooks, and KrvDiagnosticDesktopMain,
// which starts the run's logging, takes the replay options out of the command line,
// hands a diagnostic copy of the descriptor to halyard_desktop_main and turns a failed
// replay into exit code 2. Called by the program's main.
#pragma once

#include "host/desktop_game.h"

int KrvDiagnosticDesktopMain(int argc, char **argv);

// The game's descriptor as the game supplies it (before the diagnostic copy).
const DesktopGameDescriptor *KrvGameDescriptor();
// Frame-size hook: the frame width for the drawable (224 high); returns the width.
int KrvPrepareFrame(int drawable_w, int drawable_h, int *frame_w, int *frame_h);
// Begin-frame hook: the widescreen HUD and background margins of the frame.
void KrvBeginFrame(uint32_t frame);
// Takes "--replay-diagnostic <file>" out of the vector; false (exit code 2) when the
// option has no file or playback refuses it. Also passes a --config path to the replay.
bool KrvTakeReplayOptions(int *argc, char **argv);
