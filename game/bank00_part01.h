// Translated routines of $00:8800-$00:8FFF (game/bank00_part01.cpp): one entry
// function per register width the dispatch table lists, named after the routine's
// address and widths, and one alias per routine that runs whatever widths the CPU
// holds. The dispatch table and the game's other translated units call these.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t bank_00_8824_M1X1(CpuState *cpu);
uint32_t bank_00_8841_M1X1(CpuState *cpu);
uint32_t bank_00_88E9_M1X1(CpuState *cpu);
uint32_t bank_00_8A40_M1X1(CpuState *cpu);
uint32_t bank_00_8A79_M1X1(CpuState *cpu);
uint32_t bank_00_8A84_M1X1(CpuState *cpu);
uint32_t bank_00_8A9B_M1X1(CpuState *cpu);
uint32_t bank_00_8ACA_M1X1(CpuState *cpu);
uint32_t bank_00_8AD1_M1X1(CpuState *cpu);
uint32_t bank_00_8AF7_M1X1(CpuState *cpu);
uint32_t bank_00_8B56_M1X1(CpuState *cpu);
uint32_t bank_00_8B73_M1X1(CpuState *cpu);
uint32_t bank_00_8BA5_M1X1(CpuState *cpu);
uint32_t bank_00_8BB8_M1X1(CpuState *cpu);

uint32_t bank_00_8824(CpuState *cpu);
uint32_t bank_00_8841(CpuState *cpu);
uint32_t bank_00_88E9(CpuState *cpu);
uint32_t bank_00_8A40(CpuState *cpu);
uint32_t bank_00_8A79(CpuState *cpu);
uint32_t bank_00_8A84(CpuState *cpu);
uint32_t bank_00_8A9B(CpuState *cpu);
uint32_t bank_00_8ACA(CpuState *cpu);
uint32_t bank_00_8AD1(CpuState *cpu);
uint32_t bank_00_8AF7(CpuState *cpu);
uint32_t bank_00_8B56(CpuState *cpu);
uint32_t bank_00_8B73(CpuState *cpu);
uint32_t bank_00_8BA5(CpuState *cpu);
uint32_t bank_00_8BB8(CpuState *cpu);
