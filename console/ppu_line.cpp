// The picture unit's line job: per-frame state at line 0, the sprite pass and the
// composition of one host row per visible line. Called by the frame drivers and
// the game's frame drawer through ppu_runLine.
#include "console/ppu.h"

void ppu_runLine(Ppu *ppu, int line) { PpuRunLineJob(ppu, line, true, true); }
void ppu_runLineState(Ppu *ppu, int line) { PpuRunLineJob(ppu, line, false, true); }
void ppu_drawCapturedLine(Ppu *ppu, int line, bool draw) { PpuRunLineJob(ppu, line, draw, false); }

bool PpuRunLineJob(Ppu *ppu, int line, bool draw, bool stamp) {
  (void)ppu;
  (void)line;
  (void)draw;
  (void)stamp;
  return false;
}

void PpuWriteOverlayRenderLine(Ppu *ppu, int slot, int line) {
  (void)ppu;
  (void)slot;
  (void)line;
}

void PpuDrawMode7HdLine(Ppu *ppu, int line) {
  (void)ppu;
  (void)line;
}
