// The game's frame function and its record of hooks: boots the game from its reset
// vector, then each host frame delivers the NMI and runs the game's program through the
// interpreter bridge in scheduler slices, with IRQs between them, until the frame's
// master-clock deadline, a WAI or the slice cap. The desktop host registers kK3GameInfo;
// RtlRunFrame calls RunOneFrameOfGame. The snapshot extras (k3_snapshot) carry the
// execution position, so a loaded snapshot resumes where it was saved.
#pragma once

#include <cstdint>

struct RtlGameInfo;

extern RtlGameInfo kK3GameInfo;

// Where the game's program stands: booted (false: the next frame boots from the reset
// vector), the resume address of its main program and the frames run since boot.
struct K3Execution {
  bool did_reset;
  uint32_t resume_pc;
  uint32_t host_frames;
};
K3Execution *k3_execution();

void RunOneFrameOfGame();
// Forgets the boot: the next frame starts the game from its reset vector.
void K3ResetExecution();
// The snapshot guard's identity: "k3:" and the start of the program module's identity.
const char *K3SnapshotIdentity();
