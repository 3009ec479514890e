// Relaunch: after the in-game launcher asked for a restart, the shut-down starts a
// fresh copy of this program with a rebuilt argument list and then ends. The new
// process is started directly from an argument array (no shell, no quoting), with
// this process's environment and working directory. Called by the shut-down.
#pragma once

#include <cstdint>

// The request the in-game launcher fills.
struct HostRelaunch {
  uint8_t requested;        // a restart is wanted
  uint8_t resume;           // a resume snapshot was written for the new process
  uint8_t reopen_launcher;  // the new process opens the launcher first
  char rom_path[1024];      // ROM for the new process
  char resume_path[1024];   // the snapshot for --resume-state (saves/resume.sav)
};
extern HostRelaunch g_relaunch;

constexpr int kRelaunchMaxArgs = 7;
// The arguments for the new process (without the program itself): "--launcher" or
// "--no-launcher"; "--config" and config_path when given; "--resume-state" and the
// resume path when resume; "--rom" and the ROM path. Returns the count (3, 5 or 7).
int halyard_relaunch_args(const HostRelaunch *request, const char *config_path, const char *out[kRelaunchMaxArgs]);
// Starts this program with the arguments; false (one line on standard error) when
// its path is unknown or the process could not be started.
bool halyard_host_relaunch(int argc, const char *const *argv);
// Creates a directory (mode 0755); 0 on success, -1 otherwise.
int MkDir(const char *path);

// Shut-down's last step: when a restart was requested, starts this program with the
// rebuilt arguments and notes the outcome in the host report. 1 when the restart
// failed (the process exit code), else 0.
int halyard_relaunch_if_requested(const char *config_path);

// Tests: start this program instead of the running one (null restores it).
void halyard_relaunch_set_program_for_test(const char *path);
// Tests: the function that starts the process (program path, argument vector ending
// in null; true when started); null restores posix_spawn.
typedef bool (*RelaunchSpawnFn)(const char *program, char *const *argv);
void halyard_relaunch_set_spawner(RelaunchSpawnFn fn);
