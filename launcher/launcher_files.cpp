// The launcher's file pickers (see launcher_files.h). A dialog program is started
// with posix_spawn and an argument array (never a shell); its answer is the path it
// prints on standard output, its exit status 0 meaning "chosen".
#include "launcher/launcher_files.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

enum Tool { kNone, kZenity, kKdialog };
enum Kind { kOpen, kSave, kFolder };

const char kRefusedText[] =
    "That file type is not allowed for this picker.\n"
    "Please choose a file matching the filter (for PlayStation discs, select the .cue sheet).";

// The first of zenity and kdialog found in an absolute folder of the PATH.
Tool FindTool(std::string *program) {
  const char *path = std::getenv("PATH");
  if (!path || !*path) return kNone;
  static const struct {
    const char *name;
    Tool tool;
  } kTools[] = {{"zenity", kZenity}, {"kdialog", kKdialog}};
  for (const auto &t : kTools) {
    const char *p = path;
    while (*p) {
      const char *end = std::strchr(p, ':');
      size_t len = end ? (size_t)(end - p) : std::strlen(p);
      if (len > 0 && p[0] == '/') {
        std::string candidate = std::string(p, len) + "/" + t.name;
        if (access(candidate.c_str(), X_OK) == 0) {
          *program = candidate;
          return t.tool;
        }
      }
      p += len;
      if (*p == ':') p++;
    }
  }
  return kNone;
}

// Runs the program; its standard output (up to 64 KiB) goes to answer. The exit
// status, or -1 when it could not start.
int Run(const std::vector<std::string> &args, std::string *answer) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;  // the dup2 below gives the child its own copy
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char *> argv;
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    std::fprintf(stderr, "[launcher] cannot start %s: %s\n", argv[0], std::strerror(rc));
    return -1;
  }
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0 && answer->size() < 65536) answer->append(buf, (size_t)n);
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Joined(const char *const *patterns, int count, const char *sep) {
  std::string s;
  for (int i = 0; patterns && i < count; i++) {
    if (!patterns[i] || !*patterns[i]) continue;
    if (!s.empty()) s += sep;
    s += patterns[i];
  }
  return s;
}

std::vector<std::string> DialogArgs(Tool tool, const std::string &program, Kind kind, const char *title,
                                    const char *const *patterns, int count, const char *description) {
  std::string filter = Joined(patterns, count, " ");
  std::string label = description && *description ? description : "Files";
  std::vector<std::string> a{program};
  if (tool == kZenity) {
    a.push_back("--file-selection");
    a.push_back(std::string("--title=") + title);
    if (kind == kSave) a.insert(a.end(), {"--save", "--confirm-overwrite"});
    if (kind == kFolder) a.push_back("--directory");
    if (kind != kFolder && !filter.empty()) a.push_back("--file-filter=" + label + " | " + filter);
    return a;
  }
  a.insert(a.end(), {"--title", title});
  a.push_back(kind == kOpen ? "--getopenfilename" : kind == kSave ? "--getsavefilename" : "--getexistingdirectory");
  a.push_back(".");
  if (kind != kFolder && !filter.empty()) a.push_back(filter + "|" + label);
  return a;
}

void ShowRefusal(const char *title) {
  std::string program;
  Tool tool = FindTool(&program);
  const char *t = title && *title ? title : "Select file";
  std::vector<std::string> a{program};
  if (tool == kZenity) {
    a.insert(a.end(), {"--warning", std::string("--title=") + t, std::string("--text=") + kRefusedText});
  } else if (tool == kKdialog) {
    a.insert(a.end(), {"--title", t, "--sorry", kRefusedText});
  } else {
    std::fprintf(stderr, "[launcher] %s\n", kRefusedText);
    return;
  }
  std::string ignored;
  Run(a, &ignored);
}

// 1 chosen, 0 cancelled or no dialog, -1 bad buffer.
int Pick(Kind kind, const char *title, const char *const *patterns, int count, const char *description, char *out,
         size_t size) {
  if (!out || size == 0) return -1;
  out[0] = '\0';
  if (count < 0) count = 0;
  std::string program;
  Tool tool = FindTool(&program);
  if (tool == kNone) return 0;
  std::string answer;
  int status = Run(DialogArgs(tool, program, kind, title, patterns, count, description), &answer);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  if (status != 0 || answer.empty()) return 0;
  if (kind == kOpen && count > 0 && patterns && !launcher_file_matches_patterns(answer.c_str(), patterns, count)) {
    ShowRefusal(title);
    return 0;
  }
  std::snprintf(out, size, "%s", answer.c_str());
  return 1;
}

}  // namespace

bool launcher_native_file_picker_available() {
  std::string program;
  return FindTool(&program) != kNone;
}

bool launcher_file_matches_patterns(const char *path, const char *const *patterns, int count) {
  if (!patterns || count <= 0) return true;
  const char *name = path ? path : "";
  for (const char *p = name; *p; p++)
    if (*p == '/' || *p == '\\') name = p + 1;
  const char *dot = std::strrchr(name, '.');
  for (int i = 0; i < count; i++) {
    const char *pat = patterns[i];
    if (!pat || !*pat) continue;
    if (!std::strcmp(pat, "*") || !std::strcmp(pat, "*.*")) return true;
    if (pat[0] == '*' && pat[1] == '.' && pat[2] && dot && !strcasecmp(dot, pat + 1)) return true;
  }
  return false;
}

bool launcher_pick_rom(char *out, size_t size) {
  return Pick(kOpen, "Select game file", nullptr, 0, nullptr, out, size) == 1;
}

int launcher_try_pick_folder(const char *title, char *out, size_t size) {
  return Pick(kFolder, title ? title : "Select folder", nullptr, 0, nullptr, out, size);
}

bool launcher_pick_folder(const char *title, char *out, size_t size) {
  return launcher_try_pick_folder(title, out, size) == 1;
}

int launcher_try_pick_file(const char *title, const char *const *patterns, int count, const char *description,
                           char *out, size_t size) {
  return Pick(kOpen, title ? title : "Select file", patterns, count, description, out, size);
}

bool launcher_pick_file(const char *title, const char *const *patterns, int count, const char *description, char *out,
                        size_t size) {
  return launcher_try_pick_file(title, patterns, count, description, out, size) == 1;
}

int launcher_try_pick_save_file(const char *title, const char *const *patterns, int count, const char *description,
                                char *out, size_t size) {
  return Pick(kSave, title ? title : "Save file", patterns, count, description, out, size);
}

bool launcher_pick_save_file(const char *title, const char *const *patterns, int count, const char *description,
                             char *out, size_t size) {
  return launcher_try_pick_save_file(title, patterns, count, description, out, size) == 1;
}

bool launcher_file_picker_selftest_wanted(const char *value) {
  return value && *value && std::strcmp(value, "0") != 0 && std::strcmp(value, "false") != 0;
}

bool launcher_file_picker_selftest() {
  if (!launcher_file_picker_selftest_wanted(std::getenv("VESPER_UI_PICKER_SELFTEST"))) return false;
  bool native = launcher_native_file_picker_available();
  std::printf("[picker-selftest] native_available=%d\n", native ? 1 : 0);
  char path[1024];
  bool chosen = launcher_pick_rom(path, sizeof path);
  std::printf("[picker-selftest] result=%d path=[%s]\n", chosen ? 1 : 0, chosen ? path : "");
  std::printf("[picker-selftest] builtin_fallback=%s\n", native ? "no" : "yes");
  std::fflush(stdout);
  return true;
}
