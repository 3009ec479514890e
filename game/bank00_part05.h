// Translated routines of $00:A800-$00:AFFF (unit bank00_part05): the entry function of
// each register width, the alias and the call-site descriptor of every routine. Used by
// the translated units of bank 00 that call them, by the dispatch table and by the tests.
#pragma once

#include "runtime/recomp_frame.h"

uint32_t bank_00_AC70_M1X1(CpuState *cpu);
uint32_t bank_00_AC70(CpuState *cpu);
uint32_t bank_00_AC79_M1X1(CpuState *cpu);
uint32_t bank_00_AC79(CpuState *cpu);
uint32_t bank_00_AC9F_M1X1(CpuState *cpu);
uint32_t bank_00_AC9F(CpuState *cpu);
uint32_t bank_00_ACB8_M1X1(CpuState *cpu);
uint32_t bank_00_ACB8(CpuState *cpu);
uint32_t bank_00_AD57_M1X1(CpuState *cpu);
uint32_t bank_00_AD57(CpuState *cpu);
uint32_t bank_00_AD73_M1X1(CpuState *cpu);
uint32_t bank_00_AD73(CpuState *cpu);
uint32_t bank_00_AEF4_M1X1(CpuState *cpu);
uint32_t bank_00_AEF4(CpuState *cpu);
uint32_t bank_00_AF1D_M0X1(CpuState *cpu);
uint32_t bank_00_AF1D(CpuState *cpu);
uint32_t bank_00_AF4A_M1X1(CpuState *cpu);
uint32_t bank_00_AF4A(CpuState *cpu);
uint32_t bank_00_AF91_M1X1(CpuState *cpu);
uint32_t bank_00_AF91(CpuState *cpu);
uint32_t bank_00_AFA9_M1X1(CpuState *cpu);
uint32_t bank_00_AFA9(CpuState *cpu);
uint32_t bank_00_AFD0_M1X1(CpuState *cpu);
uint32_t bank_00_AFD0(CpuState *cpu);
uint32_t bank_00_AFE3_M1X1(CpuState *cpu);
uint32_t bank_00_AFE3(CpuState *cpu);

constexpr RecompRoutine kRoutine00AC70 = {0x00AC70, {nullptr, nullptr, nullptr, bank_00_AC70_M1X1}};
constexpr RecompRoutine kRoutine00AC79 = {0x00AC79, {nullptr, nullptr, nullptr, bank_00_AC79_M1X1}};
constexpr RecompRoutine kRoutine00AC9F = {0x00AC9F, {nullptr, nullptr, nullptr, bank_00_AC9F_M1X1}};
constexpr RecompRoutine kRoutine00ACB8 = {0x00ACB8, {nullptr, nullptr, nullptr, bank_00_ACB8_M1X1}};
constexpr RecompRoutine kRoutine00AD57 = {0x00AD57, {nullptr, nullptr, nullptr, bank_00_AD57_M1X1}};
constexpr RecompRoutine kRoutine00AD73 = {0x00AD73, {nullptr, nullptr, nullptr, bank_00_AD73_M1X1}};
constexpr RecompRoutine kRoutine00AEF4 = {0x00AEF4, {nullptr, nullptr, nullptr, bank_00_AEF4_M1X1}};
constexpr RecompRoutine kRoutine00AF1D = {0x00AF1D, {nullptr, bank_00_AF1D_M0X1, nullptr, nullptr}};
constexpr RecompRoutine kRoutine00AF4A = {0x00AF4A, {nullptr, nullptr, nullptr, bank_00_AF4A_M1X1}};
constexpr RecompRoutine kRoutine00AF91 = {0x00AF91, {nullptr, nullptr, nullptr, bank_00_AF91_M1X1}};
constexpr RecompRoutine kRoutine00AFA9 = {0x00AFA9, {nullptr, nullptr, nullptr, bank_00_AFA9_M1X1}};
constexpr RecompRoutine kRoutine00AFD0 = {0x00AFD0, {nullptr, nullptr, nullptr, bank_00_AFD0_M1X1}};
constexpr RecompRoutine kRoutine00AFE3 = {0x00AFE3, {nullptr, nullptr, nullptr, bank_00_AFE3_M1X1}};
