// Translated routines of $00:8000-$00:87FF (game/bank00_part00.cpp): one entry
// function per register width the dispatch table lists, named after the routine's
// address and widths, and one alias per routine that runs whatever widths the CPU
// holds. The dispatch table and the game's other translated units call these.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t I_RESET_M1X1(CpuState *cpu);
uint32_t bank_00_80C1_M1X1(CpuState *cpu);
uint32_t bank_00_8162_M0X0(CpuState *cpu);
uint32_t bank_00_8162_M0X1(CpuState *cpu);
uint32_t bank_00_8162_M1X0(CpuState *cpu);
uint32_t bank_00_8162_M1X1(CpuState *cpu);
uint32_t bank_00_816E_M1X1(CpuState *cpu);
uint32_t bank_00_8187_M0X0(CpuState *cpu);
uint32_t bank_00_8187_M1X0(CpuState *cpu);
uint32_t bank_00_81A3_M0X1(CpuState *cpu);
uint32_t bank_00_81A3_M1X1(CpuState *cpu);
uint32_t bank_00_81AF_M1X1(CpuState *cpu);
uint32_t bank_00_81C0_M1X1(CpuState *cpu);
uint32_t bank_00_83BD_M1X1(CpuState *cpu);
uint32_t bank_00_83D5_M1X1(CpuState *cpu);
uint32_t bank_00_84BC_M1X1(CpuState *cpu);
uint32_t bank_00_84CA_M0X1(CpuState *cpu);
uint32_t bank_00_84CA_M1X0(CpuState *cpu);
uint32_t bank_00_84CA_M1X1(CpuState *cpu);
uint32_t bank_00_84FD_M1X1(CpuState *cpu);
uint32_t bank_00_850F_M1X1(CpuState *cpu);
uint32_t bank_00_8555_M1X1(CpuState *cpu);
uint32_t bank_00_855B_M1X1(CpuState *cpu);
uint32_t bank_00_8561_M1X1(CpuState *cpu);
uint32_t bank_00_8567_M1X1(CpuState *cpu);
uint32_t bank_00_856D_M1X0(CpuState *cpu);
uint32_t bank_00_856D_M1X1(CpuState *cpu);
uint32_t bank_00_8579_M1X1(CpuState *cpu);
uint32_t bank_00_857D_M1X1(CpuState *cpu);
uint32_t bank_00_8590_M0X1(CpuState *cpu);
uint32_t bank_00_8590_M1X1(CpuState *cpu);
uint32_t bank_00_85C5_M1X1(CpuState *cpu);
uint32_t bank_00_8669_M1X1(CpuState *cpu);
uint32_t bank_00_867B_M1X1(CpuState *cpu);
uint32_t bank_00_868D_M1X1(CpuState *cpu);
uint32_t bank_00_8691_M1X1(CpuState *cpu);
uint32_t bank_00_86F5_M1X1(CpuState *cpu);
uint32_t bank_00_8703_M1X1(CpuState *cpu);
uint32_t bank_00_872F_M0X1(CpuState *cpu);
uint32_t bank_00_872F_M1X1(CpuState *cpu);
uint32_t bank_00_873B_M0X1(CpuState *cpu);
uint32_t bank_00_873B_M1X1(CpuState *cpu);
uint32_t bank_00_879E_M0X1(CpuState *cpu);
uint32_t bank_00_87D7_M1X1(CpuState *cpu);

uint32_t I_RESET(CpuState *cpu);
uint32_t bank_00_80C1(CpuState *cpu);
uint32_t bank_00_8162(CpuState *cpu);
uint32_t bank_00_816E(CpuState *cpu);
uint32_t bank_00_8187(CpuState *cpu);
uint32_t bank_00_81A3(CpuState *cpu);
uint32_t bank_00_81AF(CpuState *cpu);
uint32_t bank_00_81C0(CpuState *cpu);
uint32_t bank_00_83BD(CpuState *cpu);
uint32_t bank_00_83D5(CpuState *cpu);
uint32_t bank_00_84BC(CpuState *cpu);
uint32_t bank_00_84CA(CpuState *cpu);
uint32_t bank_00_84FD(CpuState *cpu);
uint32_t bank_00_850F(CpuState *cpu);
uint32_t bank_00_8555(CpuState *cpu);
uint32_t bank_00_855B(CpuState *cpu);
uint32_t bank_00_8561(CpuState *cpu);
uint32_t bank_00_8567(CpuState *cpu);
uint32_t bank_00_856D(CpuState *cpu);
uint32_t bank_00_8579(CpuState *cpu);
uint32_t bank_00_857D(CpuState *cpu);
uint32_t bank_00_8590(CpuState *cpu);
uint32_t bank_00_85C5(CpuState *cpu);
uint32_t bank_00_8669(CpuState *cpu);
uint32_t bank_00_867B(CpuState *cpu);
uint32_t bank_00_868D(CpuState *cpu);
uint32_t bank_00_8691(CpuState *cpu);
uint32_t bank_00_86F5(CpuState *cpu);
uint32_t bank_00_8703(CpuState *cpu);
uint32_t bank_00_872F(CpuState *cpu);
uint32_t bank_00_873B(CpuState *cpu);
uint32_t bank_00_879E(CpuState *cpu);
uint32_t bank_00_87D7(CpuState *cpu);
