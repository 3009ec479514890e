// Translated routines of $03:F000-$03:F7FF: the first 38 value handlers of the variant
// dispatcher at $03:C4A3. Each stores constants into the words $1EA2/$1EA4 and the byte
// $1E99 (all three, the two words, or the byte alone).
#include "game/bank03_part0e.h"

#include "game/bank03/bank03_value_forms.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Value handlers ----------------------------------------------------------------------------

// $1EA2 = $0080, $1EA4 = $0180, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F5C0_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF5C0, 0x0080, 0x0180, 0x02); }

// $1EA2 = $0200, $1EA4 = $FF00, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F5D4_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF5D4, 0x0200, 0xFF00, 0x0E); }

// $1EA2 = $FE00, $1EA4 = $0500, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F5E8_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF5E8, 0xFE00, 0x0500, 0x0E); }

// $1EA2 = $0100, $1EA4 = $FF00, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F5FC_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF5FC, 0x0100, 0xFF00, 0x02); }

// $1EA2 = $0300, $1EA4 = $0000.
uint32_t body_03_F610_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF610, 0x0300, 0x0000); }

// $1EA2 = $0180, $1EA4 = $0080.
uint32_t body_03_F61D_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF61D, 0x0180, 0x0080); }

// $1EA2 = $FC00, $1EA4 = $0180.
uint32_t body_03_F62A_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF62A, 0xFC00, 0x0180); }

// $1EA2 = $0080, $1EA4 = $0380.
uint32_t body_03_F637_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF637, 0x0080, 0x0380); }

// $1EA2 = $F580, $1EA4 = $0580.
uint32_t body_03_F644_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF644, 0xF580, 0x0580); }

// $1EA2 = $FE00, $1EA4 = $0000.
uint32_t body_03_F651_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF651, 0xFE00, 0x0000); }

// $1EA2 = $FF00, $1EA4 = $FD00.
uint32_t body_03_F65E_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF65E, 0xFF00, 0xFD00); }

// $1EA2 = $FE00, $1EA4 = $FE00, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F66B_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF66B, 0xFE00, 0xFE00, 0x0E); }

// $1EA2 = $FF80, $1EA4 = $0180, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F67F_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF67F, 0xFF80, 0x0180, 0x02); }

// $1EA2 = $0080, $1EA4 = $0180.
uint32_t body_03_F693_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF693, 0x0080, 0x0180); }

// $1EA2 = $FD80, $1EA4 = $0000.
uint32_t body_03_F6A0_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6A0, 0xFD80, 0x0000); }

// $1EA2 = $FE00, $1EA4 = $FFE0.
uint32_t body_03_F6AD_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6AD, 0xFE00, 0xFFE0); }

// $1EA2 = $F480, $1EA4 = $FE80.
uint32_t body_03_F6BA_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6BA, 0xF480, 0xFE80); }

// $1EA2 = $F200, $1EA4 = $FDA0.
uint32_t body_03_F6C7_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6C7, 0xF200, 0xFDA0); }

// $1EA2 = $0080, $1EA4 = $FB80.
uint32_t body_03_F6D4_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6D4, 0x0080, 0xFB80); }

// $1EA2 = $0100, $1EA4 = $FB80, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F6E1_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF6E1, 0x0100, 0xFB80, 0x02); }

// $1E99 = $0C alone; returns with an 8-bit accumulator.
uint32_t body_03_F6F5_M0X1(CpuState *cpu) {
  RECOMP_PROLOGUE();
  // 03:F6F5
  BLOCK(0xF6F5, 15);
  SEP(0x20);
  LDA8(IMM, 0x0C);
  STA8(ABS, 0x1E99);
  RTS(0x03F6FC);
}

// $1EA2 = $FF80, $1EA4 = $FC00.
uint32_t body_03_F6FD_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF6FD, 0xFF80, 0xFC00); }

// $1EA2 = $0280, $1EA4 = $FD00, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F70A_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF70A, 0x0280, 0xFD00, 0x0E); }

// $1EA2 = $0480, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F71E_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF71E, 0x0480, 0x0000, 0x02); }

// $1EA2 = $0680, $1EA4 = $F600, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F732_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF732, 0x0680, 0xF600, 0x0E); }

// $1EA2 = $0680, $1EA4 = $F900, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F746_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF746, 0x0680, 0xF900, 0x0E); }

// $1EA2 = $0080, $1EA4 = $0000.
uint32_t body_03_F75A_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF75A, 0x0080, 0x0000); }

// $1EA2 = $0280, $1EA4 = $FD00.
uint32_t body_03_F767_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF767, 0x0280, 0xFD00); }

// $1EA2 = $0080, $1EA4 = $0000.
uint32_t body_03_F774_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF774, 0x0080, 0x0000); }

// $1EA2 = $F600, $1EA4 = $0200.
uint32_t body_03_F781_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF781, 0xF600, 0x0200); }

// $1EA2 = $0080, $1EA4 = $0180.
uint32_t body_03_F78E_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF78E, 0x0080, 0x0180); }

// $1EA2 = $0100, $1EA4 = $0100.
uint32_t body_03_F79B_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF79B, 0x0100, 0x0100); }

// $1EA2 = $FD00, $1EA4 = $0300.
uint32_t body_03_F7A8_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF7A8, 0xFD00, 0x0300); }

// $1EA2 = $FC80, $1EA4 = $0280.
uint32_t body_03_F7B5_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF7B5, 0xFC80, 0x0280); }

// $1EA2 = $FD80, $1EA4 = $FC00.
uint32_t body_03_F7C2_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF7C2, 0xFD80, 0xFC00); }

// $1EA2 = $0180, $1EA4 = $FA00, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F7CF_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF7CF, 0x0180, 0xFA00, 0x0E); }

// $1EA2 = $0280, $1EA4 = $FD00.
uint32_t body_03_F7E3_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF7E3, 0x0280, 0xFD00); }

// $1EA2 = $0080, $1EA4 = $FC00, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F7F0_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF7F0, 0x0080, 0xFC00, 0x0E); }
