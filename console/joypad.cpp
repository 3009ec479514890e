// The joypad unit: pad words, connections and multitap wiring; the serial ports
// $4016/$4017 (latch, then one bit per read per data line), the automatic read at
// the start of vertical blanking and its registers $4218-$421F, and the 58-byte
// save/load record. The runtime sets the pads; the console's registers and beam call it.
#include "console/joypad.h"

#include <cstring>

#include "base/serializer.h"
#include "console/snes.h"

Joypad g_jp;

static bool any_multitap() { return g_jp.multitap[0] || g_jp.multitap[1]; }

int joypad_player_count() { return 2 + 3 * (g_jp.multitap[0] != 0) + 3 * (g_jp.multitap[1] != 0); }

static void mark_connected_for_configuration() {
  int n = joypad_player_count();
  for (int i = 0; i < n; i++) g_jp.connected[i] = 1;
}

void joypad_reset_state() {
  uint8_t mt0 = g_jp.multitap[0], mt1 = g_jp.multitap[1];
  memset(&g_jp, 0, sizeof(g_jp));
  g_jp.multitap[0] = mt0;
  g_jp.multitap[1] = mt1;
  mark_connected_for_configuration();
}

void joypad_set_pad(int pad, uint16_t word) {
  if (pad >= 0 && pad < 8) g_jp.pad[pad] = word & 0x0FFF;
}
uint16_t joypad_get_pad(int pad) { return (pad >= 0 && pad < 8) ? g_jp.pad[pad] : 0; }

void joypad_set_connected(int pad, bool connected) {
  if (pad >= 0 && pad < 8) g_jp.connected[pad] = connected;
}
bool joypad_get_connected(int pad) { return pad >= 0 && pad < 8 && g_jp.connected[pad]; }

void joypad_set_multitap(int port, bool on) {
  if (port < 0 || port > 1) return;
  if ((g_jp.multitap[port] != 0) == on) return;
  g_jp.multitap[port] = on;
  mark_connected_for_configuration();
}
bool joypad_get_multitap(int port) { return port >= 0 && port <= 1 && g_jp.multitap[port]; }

void joypad_write_iobit(Snes *, uint8_t value) {
  g_jp.io_bit7 = (value >> 7) & 1;
  g_jp.io_bit6 = (value >> 6) & 1;
}
uint8_t joypad_read_iobit() { return (uint8_t)(g_jp.io_bit7 << 7 | g_jp.io_bit6 << 6); }

uint16_t joypad_auto_read_word(uint16_t word) {
  uint16_t out = 0;
  for (int i = 0; i < 16; i++)
    if (word & (1u << i)) out |= (uint16_t)(1u << (15 - i));
  return out;
}

uint16_t SwapInputBits(uint16_t word) { return joypad_auto_read_word(word); }

// Select state of a port: WRIO bit 6 for port 0, bit 7 for port 1.
static int port_select(int port) { return port == 0 ? g_jp.io_bit6 : g_jp.io_bit7; }

// The pad wired to a data line of a port, or -1.
static int wired_pad(int port, int line) {
  int sel = port_select(port);
  if (port == 0) {
    if (!g_jp.multitap[0]) return line == 0 ? 0 : -1;
    return sel ? line : 2 + line;
  }
  if (!g_jp.multitap[1]) {
    if (line) return -1;
    return g_jp.multitap[0] ? 4 : 1;
  }
  int base = g_jp.multitap[0] ? 4 : 1;
  return sel ? base + line : base + 2 + line;
}

// Serial counter of a port in its current select state.
static uint8_t &port_counter(int port) {
  int index = port * 2;
  if (g_jp.multitap[port] && !port_select(port)) index++;
  return g_jp.read_count[index];
}

static void latch_pads(Snes *snes) {
  if (!any_multitap()) {
    g_jp.pad[0] = snes->pad_word[0] & 0x0FFF;
    g_jp.pad[1] = snes->pad_word[1] & 0x0FFF;
  }
  memcpy(g_jp.latched, g_jp.pad, sizeof(g_jp.latched));
  memset(g_jp.read_count, 0, sizeof(g_jp.read_count));
  snes->pad_shift[0] = g_jp.latched[0];
  snes->pad_shift[1] = g_jp.latched[1];
  snes->pad_read_count[0] = snes->pad_read_count[1] = 0;
}

void joypad_write_strobe(Snes *snes, uint8_t value) {
  if (!snes) return;
  if ((value & 1) || snes->pad_strobe) latch_pads(snes);
  snes->pad_strobe = value & 1;
}

// One bit of a line at counter k (before it advances).
static uint8_t line_bit(int pad, uint8_t k, bool multitap_line) {
  if (pad < 0) return 0;
  if (k < 16) return (g_jp.latched[pad] >> k) & 1;
  if (k == 16 && multitap_line) return g_jp.connected[pad] ? 1 : 0;
  return 1;
}

uint8_t joypad_read_port(Snes *snes, int port) {
  if (!snes || port < 0 || port > 1) return 1;
  bool mt = g_jp.multitap[port] != 0;
  if (snes->pad_strobe) {
    if (mt) return 2;
    int pad = wired_pad(port, 0);
    uint16_t live = any_multitap() ? g_jp.pad[pad] : snes->pad_word[port];
    return live & 1;
  }
  uint8_t &k = port_counter(port);
  uint8_t d0 = line_bit(wired_pad(port, 0), k, mt);
  uint8_t d1 = mt ? line_bit(wired_pad(port, 1), k, true) : 0;
  if (k < 255) k++;
  if (!mt && snes->pad_read_count[port] < 16) snes->pad_read_count[port]++;
  return (uint8_t)(d0 | d1 << 1);
}

void joypad_auto_read(Snes *snes) {
  if (!snes) return;
  latch_pads(snes);
  auto reversed = [](int pad) { return pad < 0 ? (uint16_t)0 : joypad_auto_read_word(g_jp.latched[pad]); };
  g_jp.joy[0] = reversed(wired_pad(0, 0));
  g_jp.joy[2] = reversed(wired_pad(0, 1));
  g_jp.joy[1] = reversed(wired_pad(1, 0));
  g_jp.joy[3] = reversed(wired_pad(1, 1));
  port_counter(0) = 16;
  port_counter(1) = 16;
  snes->pad_read_count[0] = snes->pad_read_count[1] = 16;
  g_jp.autoread_valid = 1;
}

uint8_t joypad_auto_read_reg_addr(Snes *snes, uint16_t address) {
  if (address < 0x4218 || address > 0x421F) return 0;
  int reg = (address - 0x4218) >> 1;
  bool high = address & 1;
  uint16_t word;
  if (any_multitap()) {
    if (!g_jp.autoread_valid) return 0;
    word = g_jp.joy[reg];
  } else {
    if (reg > 1 || !snes) return 0;
    word = joypad_auto_read_word(snes->pad_word[reg] & 0x0FFF);
  }
  return high ? (uint8_t)(word >> 8) : (uint8_t)word;
}

void joypad_saveload(serializer *s) {
  if (s) sl_bytes(s, &g_jp, sizeof(g_jp));
}

const void *joypad_state_blob(uint64_t *size) {
  if (size) *size = sizeof(g_jp);
  return &g_jp;
}
