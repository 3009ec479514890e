// Translated routines of $00:B000-$00:B7FF (unit bank00_part06): the entry function of
// each register width, the alias and the call-site descriptor of every routine. Used by
// the translated units of bank 00 that call them, by the dispatch table and by the tests.
#pragma once

#include "runtime/recomp_frame.h"

uint32_t bank_00_B00F_M1X1(CpuState *cpu);
uint32_t bank_00_B00F(CpuState *cpu);
uint32_t bank_00_B03F_M1X1(CpuState *cpu);
uint32_t bank_00_B03F(CpuState *cpu);
uint32_t bank_00_B050_M1X1(CpuState *cpu);
uint32_t bank_00_B050(CpuState *cpu);
uint32_t bank_00_B0CA_M1X1(CpuState *cpu);
uint32_t bank_00_B0CA(CpuState *cpu);
uint32_t bank_00_B0EC_M1X1(CpuState *cpu);
uint32_t bank_00_B0EC(CpuState *cpu);
uint32_t bank_00_B0F6_M1X1(CpuState *cpu);
uint32_t bank_00_B0F6(CpuState *cpu);
uint32_t bank_00_B100_M1X1(CpuState *cpu);
uint32_t bank_00_B100(CpuState *cpu);
uint32_t bank_00_B112_M1X1(CpuState *cpu);
uint32_t bank_00_B112(CpuState *cpu);
uint32_t bank_00_B11C_M1X1(CpuState *cpu);
uint32_t bank_00_B11C(CpuState *cpu);
uint32_t bank_00_B12E_M1X1(CpuState *cpu);
uint32_t bank_00_B12E(CpuState *cpu);
uint32_t bank_00_B15D_M0X1(CpuState *cpu);
uint32_t bank_00_B15D_M1X1(CpuState *cpu);
uint32_t bank_00_B15D(CpuState *cpu);
uint32_t bank_00_B1A9_M1X1(CpuState *cpu);
uint32_t bank_00_B1A9(CpuState *cpu);
uint32_t bank_00_B1DC_M1X1(CpuState *cpu);
uint32_t bank_00_B1DC(CpuState *cpu);
uint32_t bank_00_B1E0_M1X1(CpuState *cpu);
uint32_t bank_00_B1E0(CpuState *cpu);
uint32_t bank_00_B297_M1X1(CpuState *cpu);
uint32_t bank_00_B297(CpuState *cpu);
uint32_t bank_00_B4FF_M1X1(CpuState *cpu);
uint32_t bank_00_B4FF(CpuState *cpu);
uint32_t bank_00_B503_M1X1(CpuState *cpu);
uint32_t bank_00_B503(CpuState *cpu);
uint32_t bank_00_B5A5_M1X1(CpuState *cpu);
uint32_t bank_00_B5A5(CpuState *cpu);
uint32_t bank_00_B5A9_M1X1(CpuState *cpu);
uint32_t bank_00_B5A9(CpuState *cpu);
uint32_t bank_00_B67A_M1X1(CpuState *cpu);
uint32_t bank_00_B67A(CpuState *cpu);
uint32_t bank_00_B684_M1X1(CpuState *cpu);
uint32_t bank_00_B684(CpuState *cpu);
uint32_t bank_00_B711_M0X1(CpuState *cpu);
uint32_t bank_00_B711_M1X0(CpuState *cpu);
uint32_t bank_00_B711(CpuState *cpu);

constexpr RecompRoutine kRoutine00B00F = {0x00B00F, {nullptr, nullptr, nullptr, bank_00_B00F_M1X1}};
constexpr RecompRoutine kRoutine00B03F = {0x00B03F, {nullptr, nullptr, nullptr, bank_00_B03F_M1X1}};
constexpr RecompRoutine kRoutine00B050 = {0x00B050, {nullptr, nullptr, nullptr, bank_00_B050_M1X1}};
constexpr RecompRoutine kRoutine00B0CA = {0x00B0CA, {nullptr, nullptr, nullptr, bank_00_B0CA_M1X1}};
constexpr RecompRoutine kRoutine00B0EC = {0x00B0EC, {nullptr, nullptr, nullptr, bank_00_B0EC_M1X1}};
constexpr RecompRoutine kRoutine00B0F6 = {0x00B0F6, {nullptr, nullptr, nullptr, bank_00_B0F6_M1X1}};
constexpr RecompRoutine kRoutine00B100 = {0x00B100, {nullptr, nullptr, nullptr, bank_00_B100_M1X1}};
constexpr RecompRoutine kRoutine00B112 = {0x00B112, {nullptr, nullptr, nullptr, bank_00_B112_M1X1}};
constexpr RecompRoutine kRoutine00B11C = {0x00B11C, {nullptr, nullptr, nullptr, bank_00_B11C_M1X1}};
constexpr RecompRoutine kRoutine00B12E = {0x00B12E, {nullptr, nullptr, nullptr, bank_00_B12E_M1X1}};
constexpr RecompRoutine kRoutine00B15D = {0x00B15D, {nullptr, bank_00_B15D_M0X1, nullptr, bank_00_B15D_M1X1}};
constexpr RecompRoutine kRoutine00B1A9 = {0x00B1A9, {nullptr, nullptr, nullptr, bank_00_B1A9_M1X1}};
constexpr RecompRoutine kRoutine00B1DC = {0x00B1DC, {nullptr, nullptr, nullptr, bank_00_B1DC_M1X1}};
constexpr RecompRoutine kRoutine00B1E0 = {0x00B1E0, {nullptr, nullptr, nullptr, bank_00_B1E0_M1X1}};
constexpr RecompRoutine kRoutine00B297 = {0x00B297, {nullptr, nullptr, nullptr, bank_00_B297_M1X1}};
constexpr RecompRoutine kRoutine00B4FF = {0x00B4FF, {nullptr, nullptr, nullptr, bank_00_B4FF_M1X1}};
constexpr RecompRoutine kRoutine00B503 = {0x00B503, {nullptr, nullptr, nullptr, bank_00_B503_M1X1}};
constexpr RecompRoutine kRoutine00B5A5 = {0x00B5A5, {nullptr, nullptr, nullptr, bank_00_B5A5_M1X1}};
constexpr RecompRoutine kRoutine00B5A9 = {0x00B5A9, {nullptr, nullptr, nullptr, bank_00_B5A9_M1X1}};
constexpr RecompRoutine kRoutine00B67A = {0x00B67A, {nullptr, nullptr, nullptr, bank_00_B67A_M1X1}};
constexpr RecompRoutine kRoutine00B684 = {0x00B684, {nullptr, nullptr, nullptr, bank_00_B684_M1X1}};
constexpr RecompRoutine kRoutine00B711 = {0x00B711, {nullptr, bank_00_B711_M0X1, bank_00_B711_M1X0, nullptr}};
