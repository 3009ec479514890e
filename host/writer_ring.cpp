// Helpers of the background file writers (see writer_ring.h).
#include "host/writer_ring.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>

void writer_thread_set_name(const char *name) {
  // The system keeps 15 characters of a thread's name.
  char shown[16];
  std::snprintf(shown, sizeof shown, "%s", name);
  pthread_setname_np(pthread_self(), shown);
}

uint64_t writer_clock_ms() {
  using namespace std::chrono;
  return (uint64_t)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FILE *writer_create_file(const char *path, bool exclusive) {
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
  int fd = open(path, flags, 0644);
  if (fd < 0) return nullptr;
  FILE *f = fdopen(fd, "wb");
  if (!f) close(fd);
  return f;
}
