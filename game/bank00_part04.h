// Translated routines of $00:A000-$00:A7FF (game/bank00_part04.cpp): one entry
// function per register width the dispatch table lists, named after the routine's
// address and widths, and one alias per routine that runs whatever widths the CPU
// holds. The dispatch table and the game's other translated units call these.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t bank_00_A0B4_M1X1(CpuState *cpu);
uint32_t bank_00_A0E6_M1X1(CpuState *cpu);
uint32_t bank_00_A17B_M1X1(CpuState *cpu);
uint32_t bank_00_A370_M1X1(CpuState *cpu);
uint32_t bank_00_A38F_M1X1(CpuState *cpu);
uint32_t bank_00_A3AE_M1X1(CpuState *cpu);
uint32_t bank_00_A3BC_M1X1(CpuState *cpu);
uint32_t bank_00_A493_M1X1(CpuState *cpu);
uint32_t bank_00_A49D_M1X1(CpuState *cpu);
uint32_t bank_00_A4BD_M1X1(CpuState *cpu);
uint32_t bank_00_A4FD_M1X1(CpuState *cpu);

uint32_t bank_00_A0B4(CpuState *cpu);
uint32_t bank_00_A0E6(CpuState *cpu);
uint32_t bank_00_A17B(CpuState *cpu);
uint32_t bank_00_A370(CpuState *cpu);
uint32_t bank_00_A38F(CpuState *cpu);
uint32_t bank_00_A3AE(CpuState *cpu);
uint32_t bank_00_A3BC(CpuState *cpu);
uint32_t bank_00_A493(CpuState *cpu);
uint32_t bank_00_A49D(CpuState *cpu);
uint32_t bank_00_A4BD(CpuState *cpu);
uint32_t bank_00_A4FD(CpuState *cpu);
