// The desktop host's main function halyard_desktop_main: the whole life of the game
// process after the game's entry hands over its descriptor (descriptor check, crash
// handling, command line, configuration, ROM resolution, console, window, renderer
// and audio, the main loop, shut-down and relaunch), the process-wide state that its
// start-up sets, and the fatal-error exit Die.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/desktop_game.h"
#include "host/host_control.h"

struct SDL_Window;
struct SnesRomRevision;

struct HostArgs;

// How start-up finds the ROM: the launcher window, the resolver, or the resolver when
// SkipLauncher names a remembered ROM that still opens (else the launcher).
enum HostLauncherChoice { kHostResolver, kHostLauncher, kHostLauncherUnlessRemembered };
// Never the launcher for scripted, frame-dump or paused runs, the "dummy" video driver,
// --no-launcher or a non-empty HALYARD_NO_LAUNCHER; always with --launcher; otherwise
// the resolver for a ROM argument, and without one the launcher unless SkipLauncher is
// set (then the remembered ROM first).
HostLauncherChoice host_launcher_choice(const HostArgs &args, const char *video_driver, const char *no_launcher_env,
                                        bool skip_launcher);

// The host window; null before the start-up creates it.
extern SDL_Window *g_window;
// Window flags: 0x1 fullscreen, 0x2 OpenGL, 0x10 borderless, 0x20 resizable.
extern uint32_t g_win_flags;
// Console frames per second: the descriptor's rate, else 60.098811862.
extern double g_simulation_hz;
// The configuration file the host reads and rewrites (null: "config.ini").
extern const char *g_active_config_file;
// argv[0] as given (null when there was none).
extern const char *g_program_path;
extern char g_window_title[128];
extern char g_launcher_title[160];
// The known ROM revisions (the descriptor's, plus one row for its expected dump).
extern SnesRomRevision *g_rom_catalog;
extern int g_rom_catalog_count;
// The descriptor's expected digests in binary; g_rom_identity_ok when both were valid.
extern uint8_t g_rom_sha256[32];
extern uint32_t g_rom_crc32;
extern int g_rom_identity_ok;
extern int g_mods_ready;
extern char g_mod_state_path[1100];
// The resolved ROM path (null before resolution).
extern const char *g_rom_path;
// RtlStateGeneration as the main loop last saw it.
extern uint64_t g_state_generation;

// Exit codes: 0 normal end, --help or quit from the launcher; 1 start-up failure or
// failed relaunch; 2 bad descriptor or command line; 3 a failed input script.
int halyard_desktop_main(const DesktopGameDescriptor *game, int argc, char **argv);

// Whether a file can be a cartridge image: it exists, is a readable file of 32 KiB
// to 16 MiB, and is no archive or text file. False with the reason for the player.
bool HostCartridgeImageUsable(const char *path, char *why, size_t size);
// Whether path is the program's own resume snapshot (saves/resume.sav in the
// working directory), the only --resume-state file the program deletes after loading.
bool HostIsOwnResumeFile(const char *path);

// Ends the process for a condition the host cannot survive: records the message in
// the host report, shows it in a message box titled with the window title, prints
// "Error: <message>" on standard error and exits with code 1.
[[noreturn]] void Die(const char *message);
