// The generic frame driver: a ready-made pair of game hooks (run one frame, draw the
// picture) for content without a frame function of its own. It boots the program from
// its reset vector (after an optional boot policy of pokes and entry), runs it in the
// interpreter bridge under one frame's master-clock deadline, delivers NMI and IRQ, and
// draws with software HDMA. The content-variant layer registers its record.
#pragma once

#include <cstdint>

struct RtlGameInfo;

struct BootPoke {
  uint32_t addr24;
  uint8_t value;
};

struct BootPolicy {
  BootPoke pokes[8];
  uint32_t count;     // 0-8
  uint32_t entry_pc;  // 24-bit; 0 = the reset vector
};

// Clears the driver's record and fills it with the driver's hooks; a non-empty title
// (at most 63 characters kept) becomes its id.
RtlGameInfo *snes_generic_frame_driver_game_info(const char *title);
// The next frame boots again.
void snes_generic_frame_driver_reset();
// Copies the policy (count limited to 8); null clears it.
void snes_generic_frame_driver_set_boot_policy(const BootPolicy *policy);
BootPolicy snes_generic_frame_driver_boot_policy();
void snes_generic_frame_driver_run_frame();
void snes_generic_frame_driver_draw_ppu_frame();

// The 16-bit vector at $00:addr (read through the console's memory map).
uint32_t frame_driver_vector(uint16_t addr);
// Interrupt entry for the frame drivers: pushes the frame of resume_pc (PB only in
// native mode, then PC and P) and runs the handler at the vector until its RTI. Returns
// the bridge's resume address when it is set, else resume_pc.
uint32_t frame_driver_take_interrupt(uint16_t vector_addr, uint32_t resume_pc);
