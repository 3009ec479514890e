// Battery RAM files and save paths: the save directory and the optional quick-save
// directory, the names of the save-state slots, and the battery-RAM file
// "save.srm", read at start-up (falling back to its backup) and written crash-safely
// through ".tmp" and ".bak". The host calls these at start-up, shut-down and on
// key-map commands; the save-state menu uses the slot paths.
#pragma once

#include <cstddef>
#include <cstdint>

enum {
  kSaveSlotCount = 12,  // slots 0-11 are numbered save states
  kSaveSlotQuick = 12,  // slot 12 is the quick slot
};

// Null or empty restores "saves"; trailing "/" and "\" are dropped (never the
// first character). A name too long for a path is refused and the root kept.
void RtlSetSaveRoot(const char *dir);
// The same for the quick-save directory; null or empty switches it off.
void RtlSetQuickSaveRoot(const char *dir);
const char *RtlSaveRoot();
// Creates the save directory (and "saves" first for "saves/..."), then the
// quick-save directory when it is set and differs. Existing ones are fine.
void RtlEnsureSaveDir();

// Formats the slot's file name; the result is the formatter's (>= size: cut short).
int RtlSaveSlotPath(int slot, char *buffer, size_t size);
// save = 1 saves the slot, anything else loads it; the result of the snapshot call.
bool RtlSaveLoad(int save, int slot);

// Names the cartridge by the SHA-256 of its image. A cartridge that is not the
// supported game keeps its battery RAM in "<root>/<digest>.srm", never in the game's
// "save.srm"; the digest also names the file of its own that a cartridge uses when
// the battery-RAM file holds another size (that file is kept, never cut).
void RtlSetCartridgeDigest(const uint8_t digest[32], bool supported_game);
// Formats the battery-RAM file name ("<root>/save.srm" or "<root>/<digest>.srm").
int RtlSramFilePath(char *buffer, size_t size);
// Copies "saves/<id>.srm" of older builds to the battery-RAM file once.
void RtlMigrateLegacySram(const char *id);
// Reads the battery-RAM file into the cartridge's battery RAM; a missing or short
// file falls back to a backup of the right size; with neither the RAM is left as it
// is. A file (or backup) of another size is left alone: the cartridge switches to its
// own file, or without a digest its battery RAM is not saved this run (said once).
void RtlReadSram();
// Writes the cartridge's battery RAM to its file (true when there is none).
bool RtlWriteSram();
bool RtlTryWriteSram();
// Writes the bytes to "<path>.tmp", flushes them to disk, keeps the old file as
// "<path>.bak" and moves the new one into place. False (one line on standard
// error) leaves the previous file in place, as itself or as the backup.
bool RtlWriteSramImage(const char *path, const void *data, size_t length);
