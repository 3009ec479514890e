// The desktop host's main function and fatal-error exit. Only Die is here so far:
// it records the fatal message in the host report, prints it and exits; the message
// box comes with the desktop host.
#include "host/host_main.h"

#include "host/host_report.h"

#include <cstdio>
#include <cstdlib>

void Die(const char *message) {
  host_report_fatal(message ? message : "");
  std::fprintf(stderr, "Error: %s\n", message ? message : "");
  std::fflush(stderr);
  std::exit(1);
}
