// Crash handling (least form, see post_mortem.h). Installed by the desktop start-up.
#include "host/post_mortem.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

void crash_handler(int signal_number) {
  static const char kLine[] = "[crash] the program aborted; no crash report is written in this build\n";
  ssize_t ignored = write(2, kLine, sizeof kLine - 1);
  (void)ignored;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void post_mortem_atexit() {}
