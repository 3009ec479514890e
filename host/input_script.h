// The input script (--script): a small text file that drives an unattended run. It
// presses pad buttons for a number of frames, waits, loads or saves a slot, resets,
// writes bytes into work RAM (once, for some frames, or around every frame), waits
// until work RAM holds a value, dumps the console state, toggles turbo or the
// renderer, and quits. LoadScript reads the file once at start-up; TickScript runs
// once per simulated frame, just before it, and returns the pad bits of the frame.
// Whether every wait succeeded decides the process's exit code.
#pragma once

#include <cstdint>

// One command line of the script.
struct ScriptEntry {
  uint32_t kind;     // kind flags below, or for a press the pad mask
  int32_t frames;    // frames the entry stays active
  int32_t wait;      // frames to wait before it starts
  uint32_t address;  // work-RAM offset (poke, forcepoke, until)
  uint8_t *bytes;    // bytes to write, owned by the entry
  int32_t length;
  uint8_t width;      // 1 or 2 bytes compared (until)
  uint8_t not_equal;  // until waits for inequality
  uint16_t value;     // value compared (until)
  int32_t timeout;    // frames an until may wait
  int32_t elapsed;    // frames an until has waited so far
  char *name;         // dump name, owned by the entry
  int32_t command;    // host command (command entries; 0 = turbo)
  uint8_t save;       // 1 savestate, 0 loadstate
};

enum : uint32_t {
  kScriptSlot = 0x80000000u,  // | slot in the low 4 bits
  kScriptPoke = 0x40000000u,
  kScriptForcePoke = 0x20000000u,
  kScriptReset = 0x10000000u,
  kScriptUntil = 0x08000000u,
  kScriptDump = 0x04000000u,
  kScriptQuit = 0x02000000u,
  kScriptCommand = 0x01000000u,  // bit 0 = on for the turbo command
};

struct ForcePoke {
  uint32_t address;
  uint8_t *bytes;
  int32_t length;
};

struct InputScript {
  ScriptEntry *entries;
  int32_t count, capacity;
  int32_t index;  // current entry
  int32_t phase;  // 1 counting the entry's wait, 0 the entry is active
  int32_t counter;
  int32_t quit;          // the run should end before the next frame
  int32_t failed;        // an until timed out or a line asked for something impossible
  uint32_t controllers;  // bit 0: the script presses player 1's buttons, bit 1: player 2's
  ForcePoke *force_pokes;
  int32_t force_poke_count, force_poke_cap;
};
extern InputScript g_script;

// Parses the file. False, with one line on standard error and nothing loaded, when it
// cannot be opened or is not a regular file of at most 1 MiB. Counts above 100,000,000
// frames, or waits adding up to more, are bad lines (reported and dropped).
bool LoadScript(const char *path);
// Pad bits of this frame (0 for everything but presses); runs the due entries.
uint32_t TickScript();
// Writes every force poke into work RAM (before and after each frame).
void ScriptApplyForcePokes();
// Frees the entries and pokes and clears the state.
void ScriptFree();
