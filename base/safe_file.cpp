// Crash-safe file replacement (see safe_file.h): resolve a link to its target, remove
// the target's stale temporaries, mkstemp beside the target, write, fsync, keep the
// target's permissions, rename, sync the folder.
#include "base/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

static std::string folder_of(const std::string &path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

static std::string name_of(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool safe_file_target(const char *path, std::string *target) {
  std::string at = path;
  // A chain of links is followed link by link (at most 16, as the system does).
  for (int hops = 0; hops <= 16; hops++) {
    struct stat st;
    if (lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        std::fprintf(stderr, "[safe_file] cannot use '%s': %s\n", path, std::strerror(errno));
        return false;
      }
      *target = at;  // a new file (or a link to a file yet to be made)
      return true;
    }
    if (S_ISREG(st.st_mode)) {
      *target = at;
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      std::fprintf(stderr, "[safe_file] '%s' is not a regular file; it is left as it is and nothing is written\n",
                   path);
      return false;
    }
    char link[PATH_MAX];
    ssize_t n = readlink(at.c_str(), link, sizeof link - 1);
    if (n < 0) {
      std::fprintf(stderr, "[safe_file] cannot follow the link '%s': %s\n", path, std::strerror(errno));
      return false;
    }
    link[n] = '\0';
    at = link[0] == '/' ? std::string(link) : folder_of(at) + "/" + link;
  }
  std::fprintf(stderr, "[safe_file] '%s' is a chain of too many links; nothing is written\n", path);
  return false;
}

void safe_file_sync_folder(const std::string &path) {
  int fd = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Removes "<name>.tmp.XXXXXX" files beside the target: what a write killed between
// making its temporary and renaming it left behind.
static void remove_stale_temporaries(const std::string &target) {
  std::string folder = folder_of(target), prefix = name_of(target) + ".tmp.";
  DIR *d = opendir(folder.c_str());
  if (!d) return;
  while (struct dirent *e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string stale = folder + "/" + name;
    struct stat st;
    if (lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(stale.c_str());
  }
  closedir(d);
}

bool safe_file_replace(const char *path, const void *data, size_t size) {
  if (!path || !*path) return false;
  std::string target;
  if (!safe_file_target(path, &target)) return false;
  remove_stale_temporaries(target);
  std::string tmp = target + ".tmp.XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  // A replaced file keeps its permissions; a new one gets the usual ones for the user's umask.
  struct stat st;
  mode_t mode;
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = fchmod(fd, mode) == 0 && write_all(fd, (const char *)data, size) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok && rename(tmp.c_str(), target.c_str()) == 0) {
    safe_file_sync_folder(target);
    return true;
  }
  unlink(tmp.c_str());
  return false;
}
