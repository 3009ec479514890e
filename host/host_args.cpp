// The command line (see host_args.h). All output goes to standard error.
#include "host/host_args.h"

#include <cstdio>
#include <cstring>

#include "host/exe_paths.h"
#include "runtime/tier2_capture.h"

static const char *const kUsageLines[] = {
    "  <rom>                 ROM to run. Optional: the launcher or a",
    "                        cached rom.cfg supplies one otherwise.",
    "  --rom <path>          the same thing under a flag, for callers",
    "                        that build a command line programmatically.",
    "  --no-launcher         boot straight into the game.",
    "  --launcher            force the launcher even with a ROM given.",
    "  --config <path>       use this config.ini instead of anchoring to",
    "                        the executable's directory.",
    "  --expose-coverage-mod show the optional Coverage Capture mod.",
    "  --coverage-capture=on|off override capture for this run.",
    "  --paused              start paused.",
    "  --script <path>       run an input script.",
    "  --framedump <dir>     write frames to this directory.",
    "  --resume-state <path> load this save state before the first frame,",
    "                        then delete it (the in-game launcher's restart).",
    "  --help, -h            this message.",
};

void halyard_host_args_usage(const char *program, const char *extra) {
  std::fprintf(stderr, "usage: %s [options] [<rom>]\n\n", (program && *program) ? program : "<game>");
  for (const char *line : kUsageLines) std::fprintf(stderr, "%s\n", line);
  if (extra && *extra) std::fputs(extra, stderr);
}

// The path's absolute form in its buffer, or the text itself when that fails.
static const char *absolute_or_given(const char *path, char *buf) {
  if (!path) return nullptr;
  return halyard_abspath(path, buf, 1024) ? buf : path;
}

bool halyard_host_args_parse(int *argc, char ***argv, HostArgs *out) {
  if (!argc || !argv || !out) return false;
  std::memset(out, 0, sizeof *out);
  out->coverage_capture = -1;
  int n = *argc;
  char **v = *argv;
  const char *program = (n > 0 && v && v[0] && v[0][0]) ? v[0] : "<game>";
  struct PathOption {
    const char *name;
    const char **slot;
  } path_options[] = {{"--rom", &out->rom_path},
                      {"--config", &out->config_path},
                      {"--script", &out->script_path},
                      {"--framedump", &out->framedump_dir},
                      {"--resume-state", &out->resume_state_path}};
  const char *positional = nullptr;
  int kept = 1;
  for (int i = 1; v && i < n; i++) {
    const char *a = v[i];
    if (!a) continue;
    if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
      out->help = 1;
      continue;
    }
    if (std::strcmp(a, "--no-launcher") == 0) {
      out->no_launcher = 1;
      continue;
    }
    if (std::strcmp(a, "--launcher") == 0) {
      out->launcher = 1;
      continue;
    }
    if (std::strcmp(a, "--paused") == 0) {
      out->paused = 1;
      continue;
    }
    if (std::strcmp(a, "--expose-coverage-mod") == 0) {
      out->expose_coverage_mod = 1;
      continue;
    }
    if (std::strncmp(a, "--coverage-capture=", 19) == 0) {
      const char *value = a + 19;
      if (std::strcmp(value, "on") == 0) {
        out->coverage_capture = 1;
      } else if (std::strcmp(value, "off") == 0) {
        out->coverage_capture = 0;
      } else {
        std::fprintf(stderr, "--coverage-capture requires on or off\n");
        return false;
      }
      continue;
    }
    bool was_path_option = false;
    for (PathOption &o : path_options) {
      if (std::strcmp(a, o.name) != 0) continue;
      if (i + 1 >= n || !v[i + 1]) {
        std::fprintf(stderr, "%s requires a path\n\n", o.name);
        halyard_host_args_usage(program, nullptr);
        return false;
      }
      *o.slot = v[++i];
      was_path_option = true;
      break;
    }
    if (was_path_option) continue;
    if (a[0] == '-' || a[0] == '\0' || positional) {
      v[kept++] = v[i];
    } else {
      positional = a;
    }
  }
  if (v && n > 0) {
    v[kept] = nullptr;
    *argc = kept;
  }
  if (out->help) return true;
  if (out->launcher && out->no_launcher) {
    std::fprintf(stderr, "--launcher and --no-launcher are mutually exclusive\n\n");
    halyard_host_args_usage(program, nullptr);
    return false;
  }
  if (out->rom_path && positional && std::strcmp(out->rom_path, positional) != 0)
    std::fprintf(stderr, "note: --rom %s overrides the positional ROM %s\n", out->rom_path, positional);
  out->rom_path = absolute_or_given(out->rom_path ? out->rom_path : positional, out->rom_path_buf);
  out->config_path = absolute_or_given(out->config_path, out->config_path_buf);
  out->script_path = absolute_or_given(out->script_path, out->script_path_buf);
  out->framedump_dir = absolute_or_given(out->framedump_dir, out->framedump_dir_buf);
  out->resume_state_path = absolute_or_given(out->resume_state_path, out->resume_state_path_buf);
  tier2_capture_configure(out->expose_coverage_mod != 0, -1, out->coverage_capture);
  return true;
}

bool halyard_host_args_reject_unknown(int argc, char **argv, const char *program, const char *extra) {
  if (argc < 2 || !argv) return true;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (!a || a[0] != '-' || a[1] == '\0') continue;
    std::fprintf(stderr, "unknown option: %s\n\n", a);
    const char *name = (program && *program) ? program : (argv[0] && argv[0][0]) ? argv[0] : "<game>";
    halyard_host_args_usage(name, extra);
    return false;
  }
  return true;
}
