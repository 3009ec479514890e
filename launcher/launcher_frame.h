// The launcher window's frame layer over Dear ImGui: starts ImGui on the platform's
// window (fonts from the desktop's font packages, ImGui's own font without them),
// opens each frame with the window's events and closes it by drawing. The shell's
// frame loop calls begin, builds its pages, calls end, steps the scripted driver and
// presents.
#pragma once

struct LauncherPlatform;

bool launcher_frame_init(LauncherPlatform *p);
// Pumps the window's events into ImGui and starts a frame; false once the window was
// asked to close (no frame is started then).
bool launcher_frame_begin(LauncherPlatform *p);
// Renders the frame into the back buffer (present separately).
void launcher_frame_end(LauncherPlatform *p);
void launcher_frame_shutdown();
struct ImFont;
// The large font for titles; null when only ImGui's own font is loaded.
ImFont *launcher_frame_title_font();
// The sans font file the launcher uses, or null when none of the known ones is installed.
const char *launcher_frame_font_path();
