// The command line of the desktop host: recognises the host's options and at most
// one ROM path given without an option, makes every path absolute, compacts the
// argument vector to what it did not understand, rejects unknown options in a
// second pass, and prints the usage text. Called once by the start-up.
#pragma once

#include <cstdint>

struct HostArgs {
  const char *rom_path;
  const char *config_path;
  const char *script_path;
  const char *framedump_dir;
  const char *resume_state_path;
  int32_t paused;
  int32_t launcher;
  int32_t no_launcher;
  int32_t expose_coverage_mod;
  int32_t coverage_capture;  // -1 not given, 0 off, 1 on
  int32_t help;
  char rom_path_buf[1024];
  char config_path_buf[1024];
  char script_path_buf[1024];
  char framedump_dir_buf[1024];
  char resume_state_path_buf[1024];
};

// Parses and compacts the vector in place; false after printing the reason.
bool halyard_host_args_parse(int *argc, char ***argv, HostArgs *out);
// On the compacted vector: false after reporting the first unknown option.
bool halyard_host_args_reject_unknown(int argc, char **argv, const char *program, const char *extra);
// Prints the usage text (and `extra` when present) to standard error.
void halyard_host_args_usage(const char *program, const char *extra);
