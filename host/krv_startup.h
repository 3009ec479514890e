// Start-up logging of the game process: decides where standard output and standard
// error go before anything else runs. With "Console" = 1 in section [Logging] of
// logging.ini beside the program, the streams stay on the terminal; otherwise every
// stream that goes nowhere visible (not a terminal, file or pipe, as when the game
// is started from a desktop) is written to a per-run log file,
// logs/krv3-YYYYMMDD-HHMMSS-PID.log beside the program (or in a private temporary
// folder when that is not writable). Called once by the game's entry.
#pragma once

#include <cstddef>

void KrvStartupLogging();

// The "Console" integer of [Logging] in the logging.ini of dir (0 when missing).
int krv_logging_console_setting(const char *dir);
// Whether the descriptor's output is visible where it goes: a terminal, a file or a pipe.
bool krv_stream_kept(int fd);
// Creates dir/logs and, exclusively, the run's log file in it; its descriptor (path in
// path_out) or -1. Never opens an existing file.
int krv_open_log(const char *dir, char *path_out, size_t size);
