// Process entry of the desktop program korvane3. The desktop host is not in this
// build yet, so the program only explains itself.
#include <cstdio>

int main(int argc, char **argv) {
  (void)argv;
  std::fprintf(stderr,
               "korvane3: the desktop host is not built yet; this build carries the console model and tests only.\n"
               "usage: korvane3 [options] [<rom>]  (you supply your own Korvane 3 cartridge image)\n");
  return argc > 1 ? 1 : 0;
}
