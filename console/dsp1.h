// The DSP-1 of DSP-1 cartridges (a µPD77C25-family fixed-point processor): the record
// with its firmware, an interpreter of that firmware caught up to the master clock,
// and the main CPU's data and status ports. The firmware comes from a file the user
// supplies; without one the chip stays inert. The cartridge creates, syncs and saves it.
#pragma once

#include <cstdint>

#include "console/dsp1_hle.h"

struct serializer;

struct Dsp1Flags {
  uint8_t ov0, ov1, zero, carry, sign0, sign1;
};

struct Dsp1 {
  uint32_t program_rom[2048];  // 24-bit words
  uint16_t data_rom[1024];
  uint16_t data_ram[256];
  uint16_t dsp_stack[16];
  uint16_t pc, rom_pointer, data_pointer, stack_pointer;
  uint16_t serial_in, serial_out;
  uint16_t mul_k, mul_l, mul_m, mul_n;
  uint16_t acc_a, acc_b;
  uint16_t temp_reg, temp_reg_b, data_reg;
  uint8_t p0, p1, int_enable, serial_in_control, serial_out_control, data_reg_8bit, dma_enable, data_reg_half,
      user_flag0, user_flag1, request, serial_in_ack, serial_out_ack;
  Dsp1Flags flags_a, flags_b;
  uint32_t firmware_loaded;
  uint32_t hle_active;  // always 0: the firmware always runs
  uint32_t firmware_missing_notices;
  uint32_t in_sync;
  uint64_t last_master;
  // last_master is a real clock reading (not saved: the first sync after creation,
  // reset or a load only anchors it, so a fresh process never owes the whole run).
  uint8_t anchored;
  uint32_t clock_remainder;
  int64_t cycle_budget;  // instructions owed
  uint64_t instructions;
  uint64_t host_reads, host_writes;
  uint64_t commands[256];
  // Timing trace.
  uint64_t trace_mark;  // instruction count at the last host access
  uint8_t trace_command;
  uint16_t trace_stage;
  uint16_t trace_inputs[7];
  uint8_t trace_input_count;
  Dsp1HleState hle;  // executor state carried in the snapshot (unused by the interpreter)
};

enum : uint32_t { kDsp1FirmwareSize = 8192, kDsp1SaveSize = 716 };

Dsp1 *dsp1_create();
void dsp1_destroy(Dsp1 *d);
// Looks for the firmware (HALYARD_DSP1_ROM, fixed names, then beside the cartridge at
// rom_path); 1 when one loaded.
int dsp1_load_firmware(Dsp1 *d, const char *rom_path);
// One firmware file of exactly 8,192 bytes in either byte order; 1 when loaded.
int dsp1_load_firmware_file(Dsp1 *d, const char *path);
void dsp1_reset(Dsp1 *d);
void dsp1_sync(Dsp1 *d, uint64_t master);
uint8_t dsp1_read(Dsp1 *d, uint16_t addr);
void dsp1_write(Dsp1 *d, uint16_t addr, uint8_t value);
void dsp1_saveload(Dsp1 *d, serializer *s);
// One firmware instruction (the catch-up's step).
void dsp1_step(Dsp1 *d);

uint8_t dsp1_read_data_ram(const Dsp1 *d, uint16_t addr);
void dsp1_write_data_ram(Dsp1 *d, uint16_t addr, uint8_t value);
uint32_t dsp1_firmware_loaded(const Dsp1 *d);
uint32_t dsp1_hle_active(const Dsp1 *d);
uint32_t dsp1_hle_failed(const Dsp1 *d);
uint32_t dsp1_hle_failed_command(const Dsp1 *d);
uint64_t dsp1_instructions_executed(const Dsp1 *d);
uint64_t dsp1_host_reads(const Dsp1 *d);
uint64_t dsp1_host_writes(const Dsp1 *d);
uint64_t dsp1_command_count(const Dsp1 *d, uint8_t command);
const char *dsp1_build_implementation();
