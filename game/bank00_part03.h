// Translated routines of $00:9800-$00:9FFF (game/bank00_part03.cpp): one entry
// function per register width the dispatch table lists, named after the routine's
// address and widths, and one alias per routine that runs whatever widths the CPU
// holds. The dispatch table and the game's other translated units call these.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t bank_00_982F_M1X1(CpuState *cpu);
uint32_t bank_00_984E_M1X1(CpuState *cpu);
uint32_t bank_00_986B_M1X1(CpuState *cpu);
uint32_t bank_00_9893_M1X0(CpuState *cpu);
uint32_t bank_00_98C8_M0X0(CpuState *cpu);
uint32_t bank_00_98F1_M1X0(CpuState *cpu);
uint32_t bank_00_9926_M0X0(CpuState *cpu);
uint32_t bank_00_9995_M1X1(CpuState *cpu);
uint32_t bank_00_9A4B_M1X1(CpuState *cpu);
uint32_t bank_00_9DA2_M1X1(CpuState *cpu);
uint32_t bank_00_9E6C_M1X1(CpuState *cpu);

uint32_t bank_00_982F(CpuState *cpu);
uint32_t bank_00_984E(CpuState *cpu);
uint32_t bank_00_986B(CpuState *cpu);
uint32_t bank_00_9893(CpuState *cpu);
uint32_t bank_00_98C8(CpuState *cpu);
uint32_t bank_00_98F1(CpuState *cpu);
uint32_t bank_00_9926(CpuState *cpu);
uint32_t bank_00_9995(CpuState *cpu);
uint32_t bank_00_9A4B(CpuState *cpu);
uint32_t bank_00_9DA2(CpuState *cpu);
uint32_t bank_00_9E6C(CpuState *cpu);
