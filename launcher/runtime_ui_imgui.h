// The in-game settings menu (recomp_runtime_ui.h) drawn with Dear ImGui, for a host
// that runs an ImGui frame over its game: a section list and the entries of the
// current page in one or two panes, the status line, Resume and the toast, worked by
// mouse or touch. Call once per frame between the host's new-frame and render calls.
#pragma once

struct RecompRuntimeUi;

void recomp_runtime_ui_render_imgui(RecompRuntimeUi *ui);
