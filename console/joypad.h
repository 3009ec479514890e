// The joypad unit: button words of up to eight pads, which are connected, and the
// multitap adapters on either port. Answers the serial ports $4016/$4017 and the
// automatic joypad read whose results appear at $4218-$421F. The runtime sets the
// pads; the console's register routines and the beam call the rest.
#pragma once

#include <cstdint>

struct serializer;
struct Snes;

// Pad words: bit 0 B, 1 Y, 2 Select, 3 Start, 4 Up, 5 Down, 6 Left, 7 Right, 8 A, 9 X, 10 L, 11 R.
struct Joypad {
  uint16_t pad[8];
  uint8_t connected[8];
  uint8_t multitap[2];
  uint8_t io_bit6;  // multitap line select of port 0
  uint8_t io_bit7;  // multitap line select of port 1
  uint16_t latched[8];
  uint8_t read_count[4];  // port 0 select 1, port 0 select 0, port 1 select 1, port 1 select 0
  uint16_t joy[4];        // automatic-read results JOY1-JOY4 (bit-reversed words)
  uint8_t autoread_valid;
  uint8_t reserved;
};
static_assert(sizeof(Joypad) == 58, "joypad record is saved as 58 bytes");

extern Joypad g_jp;

void joypad_reset_state();
int joypad_player_count();
void joypad_set_pad(int pad, uint16_t word);
uint16_t joypad_get_pad(int pad);
void joypad_set_connected(int pad, bool connected);
bool joypad_get_connected(int pad);
void joypad_set_multitap(int port, bool on);
bool joypad_get_multitap(int port);

void joypad_write_iobit(Snes *snes, uint8_t value);
uint8_t joypad_read_iobit();
void joypad_write_strobe(Snes *snes, uint8_t value);
uint8_t joypad_read_port(Snes *snes, int port);
void joypad_auto_read(Snes *snes);
uint8_t joypad_auto_read_reg_addr(Snes *snes, uint16_t address);
uint16_t joypad_auto_read_word(uint16_t word);

void joypad_saveload(serializer *s);
const void *joypad_state_blob(uint64_t *size);
