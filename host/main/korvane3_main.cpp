// Process entry of the desktop program korvane3: sets the state-menu key defaults of
// the configuration and enters the game's entry, which runs the desktop host.
#include "host/keymap.h"
#include "host/krv_entry.h"

int main(int argc, char **argv) {
  ConfigUseStateMenuDefaults();
  return KrvDiagnosticDesktopMain(argc, argv);
}
