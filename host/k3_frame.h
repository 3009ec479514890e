// The game's frame function and its record of hooks: boots the game from its reset
// vector, then each host frame delivers the NMI and runs the game's program through the
// interpreter bridge in scheduler slices, with IRQs between them, until the frame's
// master-clock deadline, a WAI or the slice cap. The desktop host registers kK3GameInfo;
// RtlRunFrame calls RunOneFrameOfGame. The snapshot extras that carry the game's
// execution position are not in the record yet, so a loaded snapshot resumes from
// the boot state this process has.
#pragma once

#include <cstdint>

struct RtlGameInfo;

extern RtlGameInfo kK3GameInfo;

void RunOneFrameOfGame();
// Forgets the boot: the next frame starts the game from its reset vector.
void K3ResetExecution();
// The snapshot guard's identity: "k3:" and the start of the program module's identity.
const char *K3SnapshotIdentity();
