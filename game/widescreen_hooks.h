// Hooks by which the host widens the spawn stream of $00:DE3A with a widened picture.
// Each takes a 16-bit value (zero-extended); the caller uses the low 16 bits of the
// result. The game library holds their least form, which returns the value unchanged
// (no widening); the host that widens the picture defines them.
#pragma once

// Left edge of the column scan when the camera moves left: the camera X.
int K3WsSpawnStreamLeft(int x);
// Added to the camera X for the column scan when the camera moves right: $0100.
int K3WsSpawnStreamRightAdd(int x);
// Subtracted from the camera X for the first column of a row scan: $0020.
int K3WsSpawnStreamGridPad(int x);
// Columns of a row scan: $000A.
int K3WsSpawnStreamColumns(int x);
