// Crash-safe file replacement (see safe_file.h): mkstemp beside the target, write,
// fsync, keep the target's permissions, rename.
#include "base/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

static bool write_all(int fd, const char *p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= (size_t)w;
  }
  return true;
}

bool safe_file_replace(const char *path, const void *data, size_t size) {
  if (!path || !*path) return false;
  std::string tmp = std::string(path) + ".tmp.XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  // A replaced file keeps its permissions; a new one gets the usual ones for the user's umask.
  struct stat st;
  mode_t mode;
  if (stat(path, &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = fchmod(fd, mode) == 0 && write_all(fd, (const char *)data, size) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok && rename(tmp.c_str(), path) == 0) return true;
  unlink(tmp.c_str());
  return false;
}
