// Translated routines of $03:F800-$03:FFFF: the last 20 value handlers of the variant
// dispatcher at $03:C4A3, and the T3a slot 21 object that keeps the slot at $08D1 and
// the row table at $0952 up to date.
#include "game/bank03_part0f.h"

#include "game/bank03/bank03_value_forms.h"
#include "runtime/recomp_calls.h"

// Jump tables choose by X / 2; block moves yield between bytes.
using RecompPolicy = RecompPolicyOf<kRecompPageCrossCycle | kRecompBlockMoveYields>;

// ---- Value handlers ----------------------------------------------------------------------------

// $1EA2 = $0280, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F804_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF804, 0x0280, 0x0000, 0x02); }

// $1EA2 = $FA00, $1EA4 = $FF80, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F818_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF818, 0xFA00, 0xFF80, 0x10); }

// $1EA2 = $0180, $1EA4 = $0000, $1E99 = $0E; returns with an 8-bit accumulator.
uint32_t body_03_F82C_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF82C, 0x0180, 0x0000, 0x0E); }

// $1EA2 = $F300, $1EA4 = $0000, $1E99 = $04; returns with an 8-bit accumulator.
uint32_t body_03_F840_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF840, 0xF300, 0x0000, 0x04); }

// $1EA2 = $0080, $1EA4 = $0380, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F854_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF854, 0x0080, 0x0380, 0x02); }

// $1EA2 = $FD00, $1EA4 = $0100, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F868_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF868, 0xFD00, 0x0100, 0x10); }

// $1EA2 = $FF80, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F87C_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF87C, 0xFF80, 0x0000, 0x02); }

// $1EA2 = $0100, $1EA4 = $0000, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F890_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF890, 0x0100, 0x0000, 0x02); }

// $1EA2 = $FD00, $1EA4 = $0200, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F8A4_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8A4, 0xFD00, 0x0200, 0x10); }

// $1EA2 = $0480, $1EA4 = $0200, $1E99 = $02; returns with an 8-bit accumulator.
uint32_t body_03_F8B8_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8B8, 0x0480, 0x0200, 0x02); }

// $1EA2 = $0080, $1EA4 = $0400.
uint32_t body_03_F8CC_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8CC, 0x0080, 0x0400); }

// $1EA2 = $0180, $1EA4 = $0300.
uint32_t body_03_F8D9_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8D9, 0x0180, 0x0300); }

// $1EA2 = $0180, $1EA4 = $0380.
uint32_t body_03_F8E6_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF8E6, 0x0180, 0x0380); }

// $1EA2 = $F900, $1EA4 = $0380, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F8F3_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF8F3, 0xF900, 0x0380, 0x10); }

// $1EA2 = $F900, $1EA4 = $0200, $1E99 = $10; returns with an 8-bit accumulator.
uint32_t body_03_F907_M0X1(CpuState *cpu) { return bank03_value_long_form(cpu, 0xF907, 0xF900, 0x0200, 0x10); }

// $1EA2 = $0080, $1EA4 = $FF00.
uint32_t body_03_F91B_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF91B, 0x0080, 0xFF00); }

// $1EA2 = $0180, $1EA4 = $FF80.
uint32_t body_03_F928_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF928, 0x0180, 0xFF80); }

// $1EA2 = $0180, $1EA4 = $FF00.
uint32_t body_03_F935_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF935, 0x0180, 0xFF00); }

// $1EA2 = $0180, $1EA4 = $0000.
uint32_t body_03_F942_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF942, 0x0180, 0x0000); }

// $1EA2 = $0080, $1EA4 = $0000.
uint32_t body_03_F94F_M0X1(CpuState *cpu) { return bank03_value_short_form(cpu, 0xF94F, 0x0080, 0x0000); }
