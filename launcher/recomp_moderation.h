// The moderation list: netplay accounts whose chat is hidden ("ignored", level 1) or
// who are hidden everywhere and not to be matched ("blocked", level 2), keyed by the
// lobby server's opaque account id and kept in moderation.ini, which the user may also
// edit while the launcher is closed. Launcher main thread only.
#pragma once

#include <cstddef>

// Forgets all entries and reads "<directory>/moderation.ini" ("." when none).
int recomp_moderation_load(const char *directory);
// Rewrites the file of the last load; -1 before any load or when it cannot be written.
int recomp_moderation_save();
int recomp_moderation_level(const char *account_id);
int recomp_moderation_is_ignored(const char *account_id);
int recomp_moderation_is_blocked(const char *account_id);
// Level 0 removes the entry; every change is saved at once. An id that could not be
// read back as one key (line breaks, '=', over 39 bytes) is refused; a label has its
// control characters turned into blanks.
void recomp_moderation_set(const char *account_id, const char *label, int level);
int recomp_moderation_count();
int recomp_moderation_get(int index, char *id, size_t id_size, char *label, size_t label_size, int *level);
// The blocked ids joined by ';'; returns the full length the list needs.
size_t recomp_moderation_blocked_list(char *buffer, size_t size);
