// Relaunch (see host_relaunch.h): posix_spawn with an argument array.
#include "host/host_relaunch.h"

#include <spawn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/exe_paths.h"

extern char **environ;

HostRelaunch g_relaunch;

static const char *s_test_program;

void halyard_relaunch_set_program_for_test(const char *path) { s_test_program = path; }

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
  pid_t pid;
  int err = posix_spawn(&pid, exe, nullptr, nullptr, list, environ);
  if (err != 0) {
    std::fprintf(stderr, "[relaunch] cannot start %s: %s\n", exe, std::strerror(err));
    return false;
  }
  return true;
}

int MkDir(const char *path) { return path && mkdir(path, 0755) == 0 ? 0 : -1; }
