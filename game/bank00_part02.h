// Translated routines of $00:9000-$00:97FF (game/bank00_part02.cpp): one entry
// function per register width the dispatch table lists, named after the routine's
// address and widths, and one alias per routine that runs whatever widths the CPU
// holds. The dispatch table and the game's other translated units call these.
#pragma once

#include <cstdint>

struct CpuState;

uint32_t bank_00_90B6_M1X0(CpuState *cpu);
uint32_t bank_00_90DE_M1X1(CpuState *cpu);
uint32_t bank_00_90ED_M1X1(CpuState *cpu);
uint32_t bank_00_9101_M1X1(CpuState *cpu);
uint32_t bank_00_9170_M1X1(CpuState *cpu);
uint32_t bank_00_9186_M1X1(CpuState *cpu);
uint32_t bank_00_91D2_M1X1(CpuState *cpu);
uint32_t bank_00_9254_M1X1(CpuState *cpu);
uint32_t bank_00_926B_M1X1(CpuState *cpu);
uint32_t bank_00_92C1_M1X1(CpuState *cpu);
uint32_t bank_00_92DC_M1X1(CpuState *cpu);
uint32_t bank_00_92E6_M1X1(CpuState *cpu);
uint32_t bank_00_935B_M1X1(CpuState *cpu);
uint32_t bank_00_9374_M1X1(CpuState *cpu);
uint32_t bank_00_9383_M1X1(CpuState *cpu);
uint32_t bank_00_9391_M1X1(CpuState *cpu);
uint32_t bank_00_9415_M1X1(CpuState *cpu);
uint32_t bank_00_947B_M1X1(CpuState *cpu);
uint32_t bank_00_9532_M1X1(CpuState *cpu);
uint32_t bank_00_9571_M1X1(CpuState *cpu);
uint32_t bank_00_95BD_M1X1(CpuState *cpu);
uint32_t bank_00_95DC_M0X1(CpuState *cpu);
uint32_t bank_00_95ED_M1X1(CpuState *cpu);
uint32_t bank_00_9619_M1X1(CpuState *cpu);
uint32_t bank_00_9637_M1X1(CpuState *cpu);

uint32_t bank_00_90B6(CpuState *cpu);
uint32_t bank_00_90DE(CpuState *cpu);
uint32_t bank_00_90ED(CpuState *cpu);
uint32_t bank_00_9101(CpuState *cpu);
uint32_t bank_00_9170(CpuState *cpu);
uint32_t bank_00_9186(CpuState *cpu);
uint32_t bank_00_91D2(CpuState *cpu);
uint32_t bank_00_9254(CpuState *cpu);
uint32_t bank_00_926B(CpuState *cpu);
uint32_t bank_00_92C1(CpuState *cpu);
uint32_t bank_00_92DC(CpuState *cpu);
uint32_t bank_00_92E6(CpuState *cpu);
uint32_t bank_00_935B(CpuState *cpu);
uint32_t bank_00_9374(CpuState *cpu);
uint32_t bank_00_9383(CpuState *cpu);
uint32_t bank_00_9391(CpuState *cpu);
uint32_t bank_00_9415(CpuState *cpu);
uint32_t bank_00_947B(CpuState *cpu);
uint32_t bank_00_9532(CpuState *cpu);
uint32_t bank_00_9571(CpuState *cpu);
uint32_t bank_00_95BD(CpuState *cpu);
uint32_t bank_00_95DC(CpuState *cpu);
uint32_t bank_00_95ED(CpuState *cpu);
uint32_t bank_00_9619(CpuState *cpu);
uint32_t bank_00_9637(CpuState *cpu);
uint32_t bank_00_96F6(CpuState *cpu);
