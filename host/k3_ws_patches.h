// Widescreen game hooks and ROM patches of this game: the widening amounts that the
// translated routines ask for through the game's hook record (object windows, the
// spawn stream, the landing camera), and the same widening of the interpreted code:
// the census and per-frame rewrite of the viewport immediates, the spawn-stream patch
// and the pre-opcode hooks, each guarded by a byte signature of the supported ROM.
// The frame function calls K3WsRomPatchesFrame at the start of every game frame.
#pragma once

#include <cstdint>

struct CpuState;

// Run at the start of each game frame: the one-time scans, then the per-frame rewrites.
void K3WsRomPatchesFrame();
// Fills the game's hook record (done once at start-up; repeated calls are harmless).
void K3WsInstallGameHooks();

// The game hooks K3WsObjWinAdd, K3WsObjWinLimit and K3HunterLandingCameraY (u16 in,
// u16 out); the object record is the one at g_cpu.D.
uint16_t k3_ws_obj_win_add(uint16_t v);
uint16_t k3_ws_obj_win_limit(uint16_t v);
uint16_t k3_hunter_landing_camera_y(uint16_t y);
// The spawn stream's widening P (0 when the stream is not widened).
int k3_ws_spawn_stream_left_extra();
// The margin widening E (the extra width per side plus 32; 0 without widescreen).
int k3_ws_margin_extra();

// Pre-opcode hooks of the interpreted code.
void k3_ws_activation_hook(CpuState *cpu, uint32_t pc24);
void k3_hunter_landing_hook(CpuState *cpu, uint32_t pc24);

// The census result: recorded immediates (-1 before the scan) and whether they are patched.
int k3_ws_rom_imm_count();
bool k3_ws_rom_valid();
bool k3_ws_stream_valid();
// Tests: forget the scans so that the next frame scans the image again.
void k3_ws_patches_reset_for_test();
