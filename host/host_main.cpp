// The desktop host's main function, its process-wide state, the host control
// interface and the fatal-error exit. So far: the state, the frame-size queries, the
// widescreen setter and Die (which records the fatal message in the host report,
// prints it and exits; the message box comes with the desktop main).
#include "host/host_main.h"

#include <cstdio>
#include <cstdlib>

#include "host/config.h"
#include "host/config_writer.h"
#include "host/host_clock.h"
#include "host/host_report.h"
#include "host/present.h"

void Die(const char *message) {
  host_report_fatal(message ? message : "");
  std::fprintf(stderr, "Error: %s\n", message ? message : "");
  std::fflush(stderr);
  std::exit(1);
}

const DesktopGameDescriptor *g_game = nullptr;
SDL_Window *g_window = nullptr;
double g_simulation_hz = kSnesDefaultSimulationHz;
const char *g_active_config_file = nullptr;

int halyard_desktop_frame_width() { return g_snes_width > 0 ? g_snes_width : 256; }
int halyard_desktop_frame_height() { return g_snes_height > 0 ? g_snes_height : 224; }

void halyard_desktop_set_widescreen(int on) {
  g_config.widescreen = on != 0;
  WriteConfigFile(g_active_config_file);
}
