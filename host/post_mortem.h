// Crash handling and the post-mortem report: what the process leaves behind when it
// ends abnormally (last_run_report.json with the machine state, a dump). Least form
// until crash reporting is built: an abort prints one line and ends the process as
// it would have ended anyway; nothing is written at exit.
#pragma once

// The abort-signal handler that the start-up installs.
void crash_handler(int signal_number);
// Registered with atexit by the start-up.
void post_mortem_atexit();
