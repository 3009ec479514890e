// The desktop host's main function and fatal-error exit. Only Die is here so far:
// it reports on standard error and exits; the message box and the host report's
// fatal record come with the desktop host.
#include "host/host_main.h"

#include <cstdio>
#include <cstdlib>

void Die(const char *message) {
  std::fprintf(stderr, "Error: %s\n", message ? message : "");
  std::fflush(stderr);
  std::exit(1);
}
