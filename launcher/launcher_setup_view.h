// The first-run setup dialog of a game descriptor that asks for one (toolchain, BIOS,
// game media, a disc preparation step, a rebuild for another BIOS), the progress
// dialog that replaces it while a setup job runs, and the verdict block of a disc
// medium. All state lives in the launcher model; the page switch draws the wizard
// every frame.
#pragma once

#include <cstddef>

#include "launcher/launcher_gl.h"
#include "launcher/launcher_theme.h"

struct LauncherModel;

enum SetupConsoleKind { kSetupPlayStation, kSetupGameBoyAdvance, kSetupSuperNintendo, kSetupOther };

// Pictures of the verdict line (id 0: not loaded, a tick or cross is drawn instead).
extern LauncherTexture g_verdict_none, g_verdict_ok, g_verdict_warn, g_verdict_bad;

void draw_setup_wizard_modal(LauncherModel *model, const LauncherTheme &theme);
void draw_setup_progress_modal(LauncherModel *model, const LauncherTheme &theme);
void draw_verdict_block(LauncherModel *model, const LauncherTheme &theme, float width);

// The console kind of a system name (case-insensitive substrings, first match wins).
SetupConsoleKind setup_console_kind(const char *system_name);
// The longest start of text that, followed by an ellipsis, fits `lines` lines of
// wrap_width; never cut inside a UTF-8 character. Needs a current ImGui font.
void setup_shorten_status(const char *text, float wrap_width, float budget_height, char *out, size_t size);
