// Widescreen game hooks and ROM patches of this game: the census and rewrite of the
// interpreter's viewport immediates, the spawn-stream patch and the landing-camera
// hooks, each guarded by a byte signature of the supported ROM. Least form until
// widescreen is built: nothing is scanned or patched, so the game keeps its native
// view in both execution paths. Called once per game frame by the frame function.
#pragma once

// Run at the start of each game frame: the one-time scans, then the per-frame rewrites.
void K3WsRomPatchesFrame();
