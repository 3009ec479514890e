// Relaunch (see host_relaunch.h): posix_spawn with an argument array.
#include "host/host_relaunch.h"

#include <spawn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/host_report.h"
#include "host/exe_paths.h"

extern char **environ;

HostRelaunch g_relaunch;

static const char *s_test_program;

static bool spawn(const char *program, char *const *argv) {
  pid_t pid;
  int err = posix_spawn(&pid, program, nullptr, nullptr, argv, environ);
  if (err == 0) return true;
  std::fprintf(stderr, "[relaunch] cannot start %s: %s\n", program, std::strerror(err));
  return false;
}

static RelaunchSpawnFn s_spawn = spawn;

void halyard_relaunch_set_program_for_test(const char *path) { s_test_program = path; }
void halyard_relaunch_set_spawner(RelaunchSpawnFn fn) { s_spawn = fn ? fn : spawn; }

int halyard_relaunch_args(const HostRelaunch *r, const char *config_path, const char *out[kRelaunchMaxArgs]) {
  int n = 0;
  out[n++] = r->reopen_launcher ? "--launcher" : "--no-launcher";
  if (config_path && *config_path) {
    out[n++] = "--config";
    out[n++] = config_path;
  }
  if (r->resume) {
    out[n++] = "--resume-state";
    out[n++] = r->resume_path;
  }
  out[n++] = "--rom";
  out[n++] = r->rom_path;
  return n;
}

bool halyard_host_relaunch(int argc, const char *const *argv) {
  char exe[1024];
  if (s_test_program) {
    std::snprintf(exe, sizeof exe, "%s", s_test_program);
  } else if (!halyard_exe_path(exe, sizeof exe)) {
    std::fprintf(stderr, "[relaunch] cannot determine this executable's path\n");
    return false;
  }
  if (argc < 0 || argc > 64) return false;
  char *list[66];
  list[0] = exe;
  for (int i = 0; i < argc; i++) {
    if (!argv[i]) return false;
    list[i + 1] = const_cast<char *>(argv[i]);
  }
  list[argc + 1] = nullptr;
  return s_spawn(exe, list);
}

int halyard_relaunch_if_requested(const char *config_path) {
  if (!g_relaunch.requested) return 0;
  const char *list[kRelaunchMaxArgs];
  int n = halyard_relaunch_args(&g_relaunch, config_path, list);
  std::fflush(nullptr);
  if (!halyard_host_relaunch(n, list)) {
    host_report_breadcrumb("in-game launcher: restart FAILED; start the game again");
    return 1;
  }
  host_report_breadcrumb("in-game launcher: restarted");
  return 0;
}

int MkDir(const char *path) { return path && mkdir(path, 0755) == 0 ? 0 : -1; }
