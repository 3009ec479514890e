// Crash handling and the post-mortem report: whenever the process ends, by a fatal
// signal or by an exit, it leaves "last_run_report.json" in the working directory:
// why it ended, the host report's sections, the emulated CPU, a few work-RAM windows,
// the translated-routine call stack, the runtime's diagnostic sections and a stack
// walk. A crash also prints a summary to standard error and keeps a time-stamped
// copy of the report in the host report's output folder.
//
// The signal path is signal-safe: everything it needs (buffers, the alternate stack,
// the host sections that do not change, the module table, the unwinder) is prepared
// by post_mortem_install; inside the handler only write(2), open(2) and friends run.
// It therefore leaves out the sections that other units format with stdio (stack
// balance, unresolved returns, dispatch log, PPU/DMA trace, coverage); an exit
// writes them. The execution share it writes by hand.
#pragma once

#include <cstdio>

// Installs the fatal-signal handlers (segmentation fault, bus error, illegal
// instruction, arithmetic fault, abort) on an alternate stack and post_mortem_atexit
// as an exit handler, after preparing what the handler needs. Call once, early.
void post_mortem_install();

// The fatal-signal handler: prints the summary, writes the report with reason
// "signal", keeps the crash copy and ends the process with code 128 + signal.
void crash_handler(int signal_number);
// The exit handler: the report with reason "atexit" (and the coverage manifest).
void post_mortem_atexit();

// Writes the report (normal context; reason "unknown" when null).
void recomp_post_mortem_dump(const char *reason);
// An optional game-specific section, written in normal context only.
typedef void (*PostMortemGameSection)(FILE *out);
void recomp_post_mortem_set_game_section(PostMortemGameSection fn);
