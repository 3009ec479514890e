// Register-write log of the picture unit (see ppu_wlog.h). The ring is static, so a
// row costs a few stores and never allocates.
#include "console/ppu_wlog.h"

#include <cstring>

uint8_t g_ppu_wlog_src = 0;

static PpuWlogEntry s_wlog[kPpuWlogRows];
static uint32_t s_wlog_head;  // rows ever written
static uint16_t s_wlog_line;
static uint32_t s_wlog_line_frame;
static const uint32_t *s_frame_source;

static uint32_t current_frame() { return s_frame_source ? *s_frame_source : 0; }

void ppu_wlog_set_frame_source(const uint32_t *frame_counter) { s_frame_source = frame_counter; }

uint32_t ppu_wlog_position(uint32_t *frame, int16_t *line) {
  uint32_t f = current_frame();
  if (frame) *frame = f;
  if (line) *line = s_wlog_line_frame == f ? (int16_t)s_wlog_line : 0;
  return f;
}

void ppu_wlog_note_reg(uint16_t reg, uint8_t value) {
  PpuWlogEntry &e = s_wlog[s_wlog_head % kPpuWlogRows];
  ppu_wlog_position(&e.frame, &e.line);
  e.reg = reg;
  e.value = value;
  e.source = g_ppu_wlog_src;
  s_wlog_head++;
}

void ppu_wlog_stamp_line(uint16_t line) {
  s_wlog_line = line;
  s_wlog_line_frame = current_frame();
}

// A row of the previous frame's vertical blank (after line 224).
static bool in_previous_blank(const PpuWlogEntry &e, uint32_t frame) { return e.frame == frame - 1 && e.line > 224; }

int ppu_wlog_collect(uint32_t frame, PpuWlogEntry *out, int max, int *overwritten) {
  uint32_t count = s_wlog_head < kPpuWlogRows ? s_wlog_head : kPpuWlogRows;
  uint32_t first = s_wlog_head - count;
  if (overwritten) {
    *overwritten = 0;
    if (s_wlog_head > kPpuWlogRows) {
      const PpuWlogEntry &old = s_wlog[first % kPpuWlogRows];
      // Frame numbers compared as distances so that frame 0 has no "previous frame".
      int32_t d = (int32_t)(old.frame - (frame - 1));
      if (d > 0 || (d == 0 && old.line > 224)) *overwritten = 1;
    }
  }
  int n = 0;
  for (uint32_t i = 0; i < count && n < max; i++) {
    const PpuWlogEntry &e = s_wlog[(first + i) % kPpuWlogRows];
    if (in_previous_blank(e, frame)) {
      out[n] = e;
      out[n].frame = frame;
      out[n].line = -1;
      n++;
    } else if (e.frame == frame && e.line <= 224) {
      out[n++] = e;
    }
  }
  return n;
}

void ppu_wlog_reset_for_test() {
  std::memset(s_wlog, 0, sizeof s_wlog);
  s_wlog_head = 0;
  s_wlog_line = 0;
  s_wlog_line_frame = 0;
  g_ppu_wlog_src = 0;
}
