// Executable paths (see exe_paths.h). The program's own path comes from
// /proc/self/exe; the anchoring proves the directory writable with a probe file.
#include "host/exe_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const char *s_test_module_path;

// The module path in a 1,024-byte buffer; its length, or 0 on failure (also for 1,024 or more).
static size_t module_path(char buf[1024]) {
  size_t n;
  if (s_test_module_path) {
    n = std::strlen(s_test_module_path);
    if (n >= 1024) return 0;
    std::memcpy(buf, s_test_module_path, n + 1);
    return n;
  }
  ssize_t r = readlink("/proc/self/exe", buf, 1024);
  if (r <= 0 || r >= 1024) return 0;
  buf[r] = '\0';
  return (size_t)r;
}

void halyard_exe_paths_set_module_path_for_test(const char *path) { s_test_module_path = path; }

static bool copy_fit(const char *text, char *out, size_t size) {
  size_t n = std::strlen(text);
  if (n >= size) return false;
  std::memcpy(out, text, n + 1);
  return true;
}

static bool is_sep(char c) { return c == '/' || c == '\\'; }

bool halyard_abspath(const char *path, char *out, size_t size) {
  if (!path || !*path || !out || size == 0) return false;
  std::string full;
  if (path[0] != '/') {
    char cwd[1024];
    if (!getcwd(cwd, sizeof cwd)) return false;
    full = cwd;
    full += '/';
  }
  full += path;
  // Lexical normalisation: drop empty and "." parts, let ".." remove its parent.
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < full.size()) {
    size_t j = full.find('/', i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string result;
  for (const std::string &p : parts) result += "/" + p;
  if (result.empty()) result = "/";
  if (result.size() >= 1024) return false;
  return copy_fit(result.c_str(), out, size);
}

bool halyard_exe_path(char *out, size_t size) {
  if (!out || size == 0) return false;
  out[0] = '\0';
  char buf[1024];
  size_t n = module_path(buf);
  if (n == 0 || n >= size) return false;
  std::memcpy(out, buf, n + 1);
  return true;
}

bool halyard_exe_basename(char *out, size_t size) {
  if (!out || size == 0) return false;
  char buf[1024];
  if (module_path(buf) == 0) return false;
  const char *name = buf;
  for (const char *p = buf; *p; p++)
    if (is_sep(*p)) name = p + 1;
  size_t n = std::strlen(name);
  if (n > 4 && strcasecmp(name + n - 4, ".exe") == 0) n -= 4;
  if (n == 0 || n >= size) return false;
  std::memcpy(out, name, n);
  out[n] = '\0';
  return true;
}

// The program's directory with its trailing separator; "./" when it cannot be had.
// Returns false for that fallback or any other relative directory.
static bool exe_dir(char dir[1024]) {
  char buf[1024];
  size_t n = module_path(buf);
  size_t cut = 0;
  for (size_t i = 0; i < n; i++)
    if (is_sep(buf[i])) cut = i + 1;
  if (n == 0 || cut == 0) {
    std::strcpy(dir, "./");
  } else {
    std::memcpy(dir, buf, cut);
    dir[cut] = '\0';
  }
  return !(dir[0] == '.' && (dir[1] == '/' || dir[1] == '\\' || dir[1] == '\0'));
}

bool halyard_exe_dir_path(const char *name, char *out, size_t size) {
  if (!name || !out || size == 0) return false;
  char dir[1024];
  if (!exe_dir(dir)) return false;
  int n = std::snprintf(out, size, "%s%s", dir, name);
  return n >= 0 && (size_t)n < size;
}

bool halyard_anchor_to_exe_dir() {
  char dir[1024];
  if (!exe_dir(dir)) return false;
  char probe[1024];
  int n = std::snprintf(probe, sizeof probe, "%s.halyard_write_probe", dir);
  if (n >= 0 && (size_t)n < sizeof probe) {
    // Never follow a link planted under the probe's name.
    int fd = open(probe, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      close(fd);
      unlink(probe);
      if (chdir(dir) != 0) {
        std::fprintf(stderr, "[Launcher] Could not change directory to '%s'.\n", dir);
        return false;
      }
      std::fprintf(stderr, "[Launcher] Config/saves anchored to '%s'.\n", dir);
      return true;
    }
  }
  std::fprintf(stderr,
               "[Launcher] Executable directory '%s' is not writable; config and saves stay in the current "
               "directory.\n",
               dir);
  return false;
}

bool halyard_private_temp_dir(const char *name, char *out, size_t size) {
  if (!name || !*name || std::strchr(name, '/') || !out || size == 0) return false;
  const char *base = std::getenv("TMPDIR");
  if (!base || base[0] != '/') base = "/tmp";
  char path[1024];
  int n = std::snprintf(path, sizeof path, "%s/%s-%u", base, name, (unsigned)getuid());
  if (n < 0 || (size_t)n >= sizeof path || (size_t)n >= size) return false;
  if (mkdir(path, 0700) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "[paths] Cannot create the private folder '%s': %s\n", path, std::strerror(errno));
    return false;
  }
  // Someone else may have made the name first: use it only when it is ours and closed.
  struct stat st;
  if (lstat(path, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0) {
    std::fprintf(stderr, "[paths] '%s' is not a private folder of this user; not using it\n", path);
    return false;
  }
  std::memcpy(out, path, (size_t)n + 1);
  return true;
}
