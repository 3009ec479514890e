// Start-up logging (see krv_startup.h).
#include "host/krv_startup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/text_util.h"
#include "host/exe_paths.h"

int krv_logging_console_setting(const char *dir) {
  char path[1100];
  std::snprintf(path, sizeof path, "%s/logging.ini", dir ? dir : ".");
  size_t length = 0;
  char *text = ReadWholeFile(path, &length);
  if (!text) return 0;
  int value = 0;
  bool in_section = false;
  char *cursor = text;
  while (char *line = NextLineStripComments(&cursor)) {
    if (line[0] == ';') continue;
    if (line[0] == '[') {
      in_section = StringEqualsNoCase(line, "[Logging]");
      continue;
    }
    char *v = SplitKeyValue(line);
    if (in_section && v && StringEqualsNoCase(line, "Console")) value = std::atoi(v);
  }
  std::free(text);
  return value;
}

bool krv_stream_kept(int fd) {
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return false;
  return isatty(fd) || S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode);
}

int krv_open_log(const char *dir, char *path_out, size_t size) {
  char logs[1100];
  if (std::snprintf(logs, sizeof logs, "%s/logs", dir) >= (int)sizeof logs) return -1;
  if (mkdir(logs, 0755) != 0 && errno != EEXIST) return -1;
  time_t now = time(nullptr);
  struct tm t;
  if (!localtime_r(&now, &t)) return -1;
  int n = std::snprintf(path_out, size, "%s/krv3-%04u%02u%02u-%02u%02u%02u-%lu.log", logs, (unsigned)t.tm_year + 1900,
                        (unsigned)t.tm_mon + 1, (unsigned)t.tm_mday, (unsigned)t.tm_hour, (unsigned)t.tm_min,
                        (unsigned)t.tm_sec, (unsigned long)getpid());
  if (n < 0 || (size_t)n >= size) return -1;
  return open(path_out, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

void KrvStartupLogging() {
  char dir[1024];
  bool have_dir = halyard_exe_path(dir, sizeof dir);
  char *slash = have_dir ? std::strrchr(dir, '/') : nullptr;
  int console = 0;
  if (slash) {
    *slash = '\0';
    console = krv_logging_console_setting(dir);
  }
  bool out_kept = krv_stream_kept(STDOUT_FILENO);
  bool err_kept = krv_stream_kept(STDERR_FILENO);
  bool terminal = false;
  if (console) {
    int tty = open("/dev/tty", O_WRONLY | O_CLOEXEC);
    terminal = tty >= 0;
    if (terminal) {
      // Streams that go nowhere visible are put on the terminal.
      if (!out_kept) dup2(tty, STDOUT_FILENO);
      if (!err_kept) dup2(tty, STDERR_FILENO);
      close(tty);
    }
  }
  if (slash && !terminal && !(out_kept && err_kept)) {
    char path[1200];
    int fd = krv_open_log(dir, path, sizeof path);
    if (fd < 0) {
      char temp[1024];
      if (halyard_private_temp_dir("Korvane3Halyard", temp, sizeof temp)) fd = krv_open_log(temp, path, sizeof path);
    }
    if (fd >= 0) {
      std::fflush(nullptr);
      if (!out_kept) dup2(fd, STDOUT_FILENO);
      if (!err_kept) dup2(fd, STDERR_FILENO);
      close(fd);
    }
  }
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  std::fprintf(stderr, "[krv3] session pid=%lu; console=%s\n", (unsigned long)getpid(), console ? "enabled" : "off");
}
