// The beam-timed frame driver: runs a program frame by frame with its interrupts timed
// by the console's beam. A frame runs from the start of vertical blank (line 225, where
// the NMI is taken) to the next; IRQs are taken at their beam positions; a program
// waiting in WAI lets the beam move on. The picture is drawn from the raster capture
// of the field with HDMA replayed line by line. Tools that run foreign cartridges use it.
#pragma once

struct Ppu;

void snes_beam_frame_driver_run_frame();
void snes_beam_frame_driver_draw_ppu_frame();
// The same, calling `line_callback` (ppu, line, user) after each line is drawn.
void snes_beam_frame_driver_draw_ppu_frame_observed(void (*line_callback)(Ppu *ppu, int line, void *user), void *user);
// The next frame boots from the reset vector.
void snes_beam_frame_driver_reset();
// Line mode (off by default): each visible line is drawn as the beam reaches it, with
// the registers, palette and HDMA as they stand at that moment, so effects that change
// the picture mid-frame by IRQ or DMA show; the draw hook then has nothing left to do.
// Lines (and frame ends) the beam passes while a general DMA stalls the CPU are drawn
// at their time too, with what the transfer has written so far.
void snes_beam_frame_driver_set_line_render(bool on);

struct serializer;
// The driver's own state between frames (where the program resumes, whether it waits
// in WAI), for snapshots that must continue exactly: 5 bytes.
void snes_beam_frame_driver_saveload(serializer *s);
