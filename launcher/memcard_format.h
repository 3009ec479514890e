// The blank PlayStation memory card image the launcher writes when the user makes a
// new card: 131,072 bytes, formatted and empty, in the common raw layout.
#pragma once

// 0 when the whole image was written to path (through a temporary file), -1 otherwise.
int vesperui_memcard_format_file(const char *path);
