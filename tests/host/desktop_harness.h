// The harness the desktop program's tests run it through: a scratch folder holding a
// copy of the program (so its configuration, key bindings and ROM cache stay there),
// a start with a chosen environment (under xvfb-run when asked) and its log.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

extern char **environ;

namespace desktop_harness {

inline constexpr char kXvfbRun[] = "/usr/bin/xvfb-run";

inline std::string ReadText(const std::string &path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void WriteText(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

// A scratch folder holding a copy of the program.
struct Sandbox {
  krvtest::ScratchDir dir;
  std::string program = dir.file("korvane3");
  Sandbox() {
    std::ifstream in(std::string(KRV_BUILD_DIR) + "/korvane3", std::ios::binary);
    std::ofstream(program, std::ios::binary) << in.rdbuf();
    chmod(program.c_str(), 0755);
  }
};

// Starts the program (under xvfb-run when asked) in the sandbox with extra environment
// entries; standard output and error go to the log file. Returns the process id.
inline pid_t Start(const Sandbox &box, const std::vector<std::string> &args, const std::vector<std::string> &env,
            const std::string &log, bool xvfb) {
  std::vector<std::string> argv;
  if (xvfb) argv = {kXvfbRun, "-a"};
  argv.push_back(box.program);
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envs;
  for (char **e = environ; *e; e++) {
    std::string entry = *e;
    // No display of the caller's: a refusal's message box must never wait for a click.
    if (entry.rfind("HALYARD_", 0) == 0 || entry.rfind("SDL_", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 ||
        entry.rfind("WAYLAND_DISPLAY=", 0) == 0)
      continue;
    envs.push_back(entry);
  }
  envs.insert(envs.end(), env.begin(), env.end());
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(box.dir.path().c_str()) != 0) _exit(126);
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char *> av, ev;
    for (std::string &a : argv) av.push_back(a.data());
    av.push_back(nullptr);
    for (std::string &e : envs) ev.push_back(e.data());
    ev.push_back(nullptr);
    execve(av[0], av.data(), ev.data());
    _exit(127);
  }
  return pid;
}

inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunProgram(const Sandbox &box, const std::vector<std::string> &args, const std::vector<std::string> &env,
               std::string *output) {
  std::string log = box.dir.file("run.log");
  int rc = Wait(Start(box, args, env, log, false));
  *output = ReadText(log);
  return rc;
}

inline std::string Rom(const std::string &relative) { return krvtest::testroms_dir() + "/" + relative; }

}  // namespace desktop_harness
