// The few frame details in which the game's translated units differ, as one small
// per-unit policy. A translated unit picks its policy once, after including
// runtime/recomp_frame.h:
//
//   using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;
//
// and every macro of the frame that depends on a detail reads it from there.
#pragma once

enum : unsigned {
  // JMP/JSR (abs,X) with an odd X inside the table runs the interpreter at the word
  // read there; without the flag an odd X selects the same entry as X - 1.
  kRecompOddIndexInterprets = 1u << 0,
  // abs,X and abs,Y reads with 8-bit index registers pay one cycle more when the
  // indexed address leaves the page of the base address.
  kRecompPageCrossCycle = 1u << 1,
  // MVN/MVP test the frame deadline before every byte after the first and yield at
  // the move instruction; without the flag a move runs to its end.
  kRecompBlockMoveYields = 1u << 2,
  // With kRecompPageCrossCycle: reads with 16-bit index registers pay the page-cross
  // cycle too, only when they cross (their block constants hold no index-width cycle).
  kRecompPageCrossAnyIndexWidth = 1u << 3,
};

template <unsigned Flags>
struct RecompPolicyOf {
  static constexpr bool kOddIndexInterprets = (Flags & kRecompOddIndexInterprets) != 0;
  static constexpr bool kPageCrossCycle = (Flags & kRecompPageCrossCycle) != 0;
  static constexpr bool kBlockMoveYields = (Flags & kRecompBlockMoveYields) != 0;
  static constexpr bool kPageCrossAnyIndexWidth = (Flags & kRecompPageCrossAnyIndexWidth) != 0;
};
