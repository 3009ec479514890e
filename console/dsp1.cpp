// The DSP-1: firmware loading (search order, size and byte-order checks), the
// instruction interpreter of the µPD77C25 family, its catch-up to the master clock,
// the main CPU's data and status ports, the timing trace and save/load. The cartridge
// creates it at load, syncs it before its accesses and saves it with its body.
#include "console/dsp1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/serializer.h"
#include "base/env_switch.h"

static EnvSwitch s_rom_env("HALYARD_DSP1_ROM");
static EnvSwitch s_timing_trace("HALYARD_DSP1_TIMING_TRACE");
static uint32_t s_guard_reported;

static const uint64_t kDsp1Hz = 7600000;
static const uint64_t kMasterHz = 21477272;

// ---- Lifecycle ------------------------------------------------------------------------------

Dsp1 *dsp1_create() { return static_cast<Dsp1 *>(calloc(1, sizeof(Dsp1))); }

void dsp1_destroy(Dsp1 *d) { free(d); }

// The processor state as a reset leaves it; firmware, data RAM and counters stay.
static void clear_processor(Dsp1 *d) {
  memset(d->dsp_stack, 0, sizeof(d->dsp_stack));
  d->pc = d->rom_pointer = d->data_pointer = d->stack_pointer = 0;
  d->serial_in = d->serial_out = 0;
  d->mul_k = d->mul_l = d->mul_m = d->mul_n = 0;
  d->acc_a = d->acc_b = 0;
  d->temp_reg = d->temp_reg_b = d->data_reg = 0;
  d->p0 = d->p1 = d->int_enable = d->serial_in_control = d->serial_out_control = 0;
  d->data_reg_8bit = d->dma_enable = d->data_reg_half = d->user_flag0 = d->user_flag1 = 0;
  d->request = d->serial_in_ack = d->serial_out_ack = 0;
  d->flags_a = Dsp1Flags{};
  d->flags_b = Dsp1Flags{};
  d->cycle_budget = 0;
  d->clock_remainder = 0;
  d->last_master = 0;
  d->anchored = 0;
}

void dsp1_reset(Dsp1 *d) {
  if (!d) return;
  clear_processor(d);
  dsp1_hle_state_reset(&d->hle);
}

// ---- Firmware -------------------------------------------------------------------------------

int dsp1_load_firmware_file(Dsp1 *d, const char *path) {
  if (!d || !path) return 0;
  FILE *f = fopen(path, "rb");
  if (!f) return 0;
  static uint8_t image[kDsp1FirmwareSize];
  size_t got = fread(image, 1, sizeof(image), f);
  bool more = fgetc(f) != EOF;
  fclose(f);
  if (got != kDsp1FirmwareSize || more) {
    fprintf(stderr, "[dsp1] %s is %u bytes, expected 8192 - ignoring\n", path, (unsigned)(got + (more ? 1 : 0)));
    return 0;
  }
  uint32_t le = image[0] | image[1] << 8 | (uint32_t)image[2] << 16;
  uint32_t be = image[2] | image[1] << 8 | (uint32_t)image[0] << 16;
  bool little = le == 0x97C000    ? true
                : be == 0x97C000  ? false
                : (le >> 22) == 3 ? true
                : (be >> 22) == 3 ? false
                                  : true;
  for (int i = 0; i < 2048; i++) {
    const uint8_t *p = image + 3 * i;
    d->program_rom[i] = little ? (p[0] | p[1] << 8 | (uint32_t)p[2] << 16) : (p[2] | p[1] << 8 | (uint32_t)p[0] << 16);
  }
  for (int i = 0; i < 1024; i++) {
    const uint8_t *p = image + 6144 + 2 * i;
    d->data_rom[i] = (uint16_t)(little ? (p[0] | p[1] << 8) : (p[1] | p[0] << 8));
  }
  d->firmware_loaded = 1;
  clear_processor(d);
  dsp1_hle_state_reset(&d->hle);
  fprintf(stderr, "[dsp1] loaded %s (%s firmware byte order)\n", path, little ? "ares" : "reversed");
  return 1;
}

int dsp1_load_firmware(Dsp1 *d, const char *rom_path) {
  if (!d) return 0;
  d->firmware_loaded = 0;
  fprintf(stderr, "[dsp1] implementation=%s (build-fixed)\n", dsp1_build_implementation());
  const char *env = s_rom_env.value();
  if (env && *env && dsp1_load_firmware_file(d, env)) return 1;
  static const char *const kFixed[] = {"dsp1b.rom",          "dsp1.rom",          "dsp1.bin",
                                       "firmware/dsp1b.rom", "firmware/dsp1.rom", "firmware/dsp1.bin"};
  for (const char *name : kFixed)
    if (dsp1_load_firmware_file(d, name)) return 1;
  std::string dir;
  if (rom_path && *rom_path && strlen(rom_path) < 1004) {
    dir = rom_path;
    size_t cut = dir.find_last_of("/\\");
    dir = cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
    static const char *const kBeside[] = {"dsp1b.rom", "dsp1.rom", "dsp1.bin"};
    for (const char *name : kBeside)
      if (dsp1_load_firmware_file(d, (dir + name).c_str())) return 1;
  }
  clear_processor(d);
  fprintf(stderr,
          "[dsp1] LLE build requires an 8192-byte DSP-1 firmware image. Set HALYARD_DSP1_ROM or place "
          "dsp1b.rom/dsp1.rom nearby. DSP-1 will not execute without firmware.\n");
  fprintf(stderr, "[dsp1] looked for dsp1b.rom, dsp1.rom and dsp1.bin in the working directory, in firmware/%s%s\n",
          dir.empty() ? "" : " and beside the cartridge in ", dir.empty() ? "" : dir.c_str());
  return 0;
}

// ---- Status word ----------------------------------------------------------------------------

static uint16_t status_word(const Dsp1 *d) {
  return (uint16_t)(d->p0 | d->p1 << 1 | d->int_enable << 7 | d->serial_in_control << 8 | d->serial_out_control << 9 |
                    d->data_reg_8bit << 10 | d->dma_enable << 11 | (d->data_reg_half && !d->data_reg_8bit) << 12 |
                    d->user_flag0 << 13 | d->user_flag1 << 14 | d->request << 15);
}

static void set_status(Dsp1 *d, uint16_t v) {
  d->p0 = v & 1;
  d->p1 = (v >> 1) & 1;
  d->int_enable = (v >> 7) & 1;
  d->serial_in_control = (v >> 8) & 1;
  d->serial_out_control = (v >> 9) & 1;
  d->data_reg_8bit = (v >> 10) & 1;
  d->dma_enable = (v >> 11) & 1;
  d->user_flag0 = (v >> 13) & 1;
  d->user_flag1 = (v >> 14) & 1;
}

// ---- Instructions ---------------------------------------------------------------------------

static uint16_t source_value(Dsp1 *d, unsigned src) {
  switch (src) {
    case 0: return d->temp_reg_b;
    case 1: return d->acc_a;
    case 2: return d->acc_b;
    case 3: return d->temp_reg;
    case 4: return d->data_pointer;
    case 5: return d->rom_pointer;
    case 6: return d->data_rom[d->rom_pointer & 0x3FF];
    case 7: return (uint16_t)(0x8000 - d->flags_a.sign1);
    case 8: d->request = 1; return d->data_reg;
    case 9: return d->data_reg;
    case 10: return status_word(d);
    case 11:
    case 12: return d->serial_in;
    case 13: return d->mul_k;
    case 14: return d->mul_l;
    default: return d->data_ram[d->data_pointer & 0xFF];
  }
}

static void store_destination(Dsp1 *d, unsigned dst, uint16_t v) {
  switch (dst) {
    case 1: d->acc_a = v; break;
    case 2: d->acc_b = v; break;
    case 3: d->temp_reg = v; break;
    case 4: d->data_pointer = v & 0xFF; break;
    case 5: d->rom_pointer = v & 0x3FF; break;
    case 6:
      d->data_reg = v;
      d->request = 1;
      break;
    case 7: set_status(d, v); break;
    case 8:
    case 9: d->serial_out = v; break;
    case 10: d->mul_k = v; break;
    case 11:
      d->mul_k = v;
      d->mul_l = d->data_rom[d->rom_pointer & 0x3FF];
      break;
    case 12:
      d->mul_k = d->data_ram[(d->data_pointer | 0x40) & 0xFF];
      d->mul_l = v;
      break;
    case 13: d->mul_l = v; break;
    case 14: d->temp_reg_b = v; break;
    case 15: d->data_ram[d->data_pointer & 0xFF] = v; break;
    default: break;
  }
}

static void alu(Dsp1 *d, uint32_t op, uint16_t v) {
  unsigned f = (op >> 16) & 15;
  uint16_t p;
  switch ((op >> 20) & 3) {
    case 0: p = d->data_ram[d->data_pointer & 0xFF]; break;
    case 1: p = v; break;
    case 2: p = d->mul_m; break;
    default: p = d->mul_n; break;
  }
  bool use_b = (op >> 15) & 1;
  uint16_t &acc = use_b ? d->acc_b : d->acc_a;
  Dsp1Flags &fl = use_b ? d->flags_b : d->flags_a;
  unsigned ci = (use_b ? d->flags_a : d->flags_b).carry;
  uint32_t q = acc, r = 0;
  if (f == 8 || f == 9) p = 1;
  switch (f) {
    case 1: r = q | p; break;
    case 2: r = q & p; break;
    case 3: r = q ^ p; break;
    case 4: r = q - p; break;
    case 5: r = q + p; break;
    case 6: r = q - p - ci; break;
    case 7: r = q + p + ci; break;
    case 8: r = q - 1; break;
    case 9: r = q + 1; break;
    case 10: r = ~q; break;
    case 11: r = (q >> 1) | (q & 0x8000); break;
    case 12: r = (q << 1) | ci; break;
    case 13: r = (q << 2) | 3; break;
    case 14: r = (q << 4) | 15; break;
    default: r = (q >> 8) | (q << 8); break;
  }
  r &= 0xFFFF;
  uint8_t old_ov1 = fl.ov1, old_sign1 = fl.sign1;
  fl.sign0 = (uint8_t)(r >> 15);
  fl.zero = (f == 13 || f == 14) ? 0 : (uint8_t)(r == 0);
  if (!old_ov1) fl.sign1 = fl.sign0;
  if (f >= 4 && f <= 9) {
    bool add = f == 5 || f == 7 || f == 9;
    uint32_t e = add ? ((q ^ r) & (p ^ r)) : ((q ^ p) & (q ^ r));
    fl.ov0 = (uint8_t)((e >> 15) & 1);
    fl.carry = (uint8_t)(((e ^ q ^ p ^ r) >> 15) & 1);
    if (!old_ov1)
      fl.ov1 = fl.ov0;
    else if (fl.ov0)
      fl.ov1 = (uint8_t)(old_sign1 == fl.sign0);
  } else {
    fl.carry = f == 11 ? (uint8_t)(q & 1) : f == 12 ? (uint8_t)((q >> 15) & 1) : 0;
    fl.ov0 = fl.ov1 = 0;
  }
  acc = (uint16_t)r;
}

static void operation(Dsp1 *d, uint32_t op) {
  unsigned dst = op & 15;
  uint16_t v = source_value(d, (op >> 4) & 15);
  if ((op >> 16) & 15) alu(d, op, v);
  store_destination(d, dst, v);
  if (dst != 4) {
    uint16_t dp = d->data_pointer;
    uint16_t low = dp & 15;
    switch ((op >> 13) & 3) {
      case 1: low = (low + 1) & 15; break;
      case 2: low = (low - 1) & 15; break;
      case 3: low = 0; break;
      default: break;
    }
    d->data_pointer = (uint16_t)(((dp & 0xF0) ^ (((op >> 9) & 15) << 4)) | low);
  }
  if (dst != 5 && ((op >> 8) & 1)) d->rom_pointer = (d->rom_pointer - 1) & 0x3FF;
}

static bool jump_taken(const Dsp1 *d, unsigned code, unsigned request_before) {
  const Dsp1Flags &a = d->flags_a, &b = d->flags_b;
  if (code >= 0x080 && code <= 0x0AF) {
    // Four codes per flag: A clear, A set, B clear, B set (odd codes never jump).
    if (code & 1) return false;
    static const uint8_t Dsp1Flags::*const kFlag[6] = {&Dsp1Flags::carry, &Dsp1Flags::zero,  &Dsp1Flags::ov0,
                                                       &Dsp1Flags::ov1,   &Dsp1Flags::sign0, &Dsp1Flags::sign1};
    unsigned index = (code - 0x080) >> 2;
    const Dsp1Flags &fl = (index & 1) ? b : a;
    bool set = fl.*kFlag[index >> 1] != 0;
    return ((code >> 1) & 1) ? set : !set;
  }
  switch (code) {
    case 0x0B0: return (d->data_pointer & 15) == 0;
    case 0x0B1: return (d->data_pointer & 15) != 0;
    case 0x0B2: return (d->data_pointer & 15) == 15;
    case 0x0B3: return (d->data_pointer & 15) != 15;
    case 0x0B4: return !d->serial_in_ack;
    case 0x0B6: return d->serial_in_ack;
    case 0x0B8: return !d->serial_out_ack;
    case 0x0BA: return d->serial_out_ack;
    case 0x0BC: return !request_before;
    case 0x0BE: return request_before;
    case 0x100:
    case 0x101:
    case 0x140:
    case 0x141: return true;
    default: return false;
  }
}

static void trace_raised(Dsp1 *d) {
  unsigned long long cycles = (unsigned long long)(d->instructions - d->trace_mark);
  fprintf(stderr, "[dsp1-timing] command=%02x stage=%u dsp_cycles=%llu\n", d->trace_command, d->trace_stage, cycles);
  uint8_t inputs = 0;
  if (dsp1_hle_command_shape(d->trace_command, &inputs, nullptr) && d->trace_stage == inputs + 1u) {
    fprintf(stderr, "[dsp1-compute] command=%02x input=", d->trace_command);
    for (unsigned i = 0; i < d->trace_input_count; i++) fprintf(stderr, "%s%04x", i ? "," : "", d->trace_inputs[i]);
    fprintf(stderr, " dsp_cycles=%llu\n", cycles);
  }
}

void dsp1_step(Dsp1 *d) {
  unsigned request_before = d->request;
  uint32_t op = d->program_rom[d->pc & 0x7FF];
  d->pc = (d->pc + 1) & 0x7FF;
  switch (op >> 22) {
    case 0: operation(d, op); break;
    case 1:
      operation(d, op);
      d->stack_pointer = (d->stack_pointer - 1) & 15;
      d->pc = d->dsp_stack[d->stack_pointer] & 0x7FF;
      break;
    case 2: {
      unsigned code = (op >> 13) & 0x1FF;
      uint16_t target = (op >> 2) & 0x7FF;
      if (code == 0x000) {
        d->pc = d->serial_out & 0x7FF;
      } else if (jump_taken(d, code, request_before)) {
        if (code == 0x140 || code == 0x141) {
          d->dsp_stack[d->stack_pointer] = d->pc;
          d->stack_pointer = (d->stack_pointer + 1) & 15;
        }
        d->pc = target;
      }
      break;
    }
    default: store_destination(d, op & 15, (uint16_t)((op >> 6) & 0xFFFF)); break;
  }
  d->instructions++;
  int32_t product = (int32_t)(int16_t)d->mul_k * (int16_t)d->mul_l;
  d->mul_m = (uint16_t)(product >> 15);
  d->mul_n = (uint16_t)((uint32_t)product << 1);
  if (!request_before && d->request && s_timing_trace.value() && s_timing_trace.value()[0] == '1') trace_raised(d);
}

// ---- Catch-up -------------------------------------------------------------------------------

void dsp1_sync(Dsp1 *d, uint64_t master) {
  if (!d || d->in_sync) return;
  if (!d->anchored || master <= d->last_master) {
    d->anchored = 1;
    d->last_master = master;
    return;
  }
  // A long gap times the clock ratio overflows 64 bits: the product is taken in 128.
  unsigned __int128 x = (unsigned __int128)(master - d->last_master) * kDsp1Hz + d->clock_remainder;
  d->cycle_budget += (int64_t)(x / kMasterHz);
  d->clock_remainder = (uint32_t)(x % kMasterHz);
  d->last_master = master;
  if (d->cycle_budget <= 0) return;
  d->in_sync = 1;
  int64_t allowed = d->cycle_budget + 4096;
  for (int64_t it = 1;; it++) {
    if (!d->firmware_loaded) {
      if (d->firmware_missing_notices++ == 0)
        fprintf(stderr,
                "[dsp1] firmware missing; DSP-1 will not execute. Set HALYARD_DSP1_ROM or place dsp1b.rom/dsp1.rom "
                "nearby.\n");
      d->cycle_budget = 0;
    } else {
      dsp1_step(d);
      d->cycle_budget--;
    }
    if (it >= allowed) {
      if (s_guard_reported++ == 0) fprintf(stderr, "[dsp1] sync guard tripped; DSP is not converging\n");
      d->cycle_budget = 0;
      break;
    }
    if (d->cycle_budget <= 0) break;
  }
  d->in_sync = 0;
}

// ---- Main-CPU ports -------------------------------------------------------------------------

static void trace_access(Dsp1 *d) {
  d->trace_stage++;
  d->trace_mark = d->instructions;
}

uint8_t dsp1_read(Dsp1 *d, uint16_t addr) {
  if (!d) return 0;
  d->host_reads++;
  if (addr & 1) return (uint8_t)(status_word(d) >> 8);
  if (d->data_reg_8bit) {
    d->request = 0;
    return (uint8_t)d->data_reg;
  }
  if (!d->data_reg_half) {
    d->data_reg_half = 1;
    return (uint8_t)d->data_reg;
  }
  d->request = 0;
  d->data_reg_half = 0;
  trace_access(d);
  return (uint8_t)(d->data_reg >> 8);
}

void dsp1_write(Dsp1 *d, uint16_t addr, uint8_t value) {
  if (!d || (addr & 1)) return;
  d->host_writes++;
  if (d->data_reg_8bit) {
    if (d->request) {
      d->commands[value]++;
      d->trace_command = value;
      d->trace_stage = 0;
      d->trace_input_count = 0;
    }
    d->request = 0;
    d->data_reg = (uint16_t)((d->data_reg & 0xFF00) | value);
    trace_access(d);
    return;
  }
  if (!d->data_reg_half) {
    d->data_reg_half = 1;
    d->data_reg = (uint16_t)((d->data_reg & 0xFF00) | value);
    return;
  }
  d->request = 0;
  d->data_reg_half = 0;
  d->data_reg = (uint16_t)((d->data_reg & 0x00FF) | value << 8);
  if (d->trace_input_count < 7) d->trace_inputs[d->trace_input_count++] = d->data_reg;
  trace_access(d);
}

// ---- Save/load ------------------------------------------------------------------------------

void dsp1_saveload(Dsp1 *d, serializer *s) {
  if (!d || !s) return;
  sl_bytes(s, d->data_ram, sizeof(d->data_ram));
  sl_bytes(s, d->dsp_stack, sizeof(d->dsp_stack));
  uint16_t *regs[15] = {&d->pc,         &d->rom_pointer, &d->data_pointer, &d->stack_pointer, &d->serial_in,
                        &d->serial_out, &d->mul_k,       &d->mul_l,        &d->mul_m,         &d->mul_n,
                        &d->acc_a,      &d->acc_b,       &d->temp_reg,     &d->temp_reg_b,    &d->data_reg};
  for (uint16_t *r : regs) sl(s, *r);
  uint8_t *status[13] = {&d->p0,
                         &d->p1,
                         &d->int_enable,
                         &d->serial_in_control,
                         &d->serial_out_control,
                         &d->data_reg_8bit,
                         &d->dma_enable,
                         &d->data_reg_half,
                         &d->user_flag0,
                         &d->user_flag1,
                         &d->request,
                         &d->serial_in_ack,
                         &d->serial_out_ack};
  for (uint8_t *b : status) sl(s, *b);
  uint8_t zero = 0;
  sl(s, zero);
  sl_bytes(s, &d->flags_a, sizeof(d->flags_a));
  sl_bytes(s, &d->flags_b, sizeof(d->flags_b));
  sl(s, d->cycle_budget);
  sl(s, d->clock_remainder);
  sl_bytes(s, &d->hle, sizeof(d->hle));
  if (!serializer_saving(s)) d->anchored = 0;
}

// ---- Diagnostics ----------------------------------------------------------------------------

uint8_t dsp1_read_data_ram(const Dsp1 *d, uint16_t addr) {
  return d ? (uint8_t)(d->data_ram[(addr >> 1) & 255] >> ((addr & 1) * 8)) : 0;
}

void dsp1_write_data_ram(Dsp1 *d, uint16_t addr, uint8_t value) {
  if (!d) return;
  uint16_t &w = d->data_ram[(addr >> 1) & 255];
  w = (addr & 1) ? (uint16_t)((w & 0x00FF) | value << 8) : (uint16_t)((w & 0xFF00) | value);
}

uint32_t dsp1_firmware_loaded(const Dsp1 *d) { return d ? d->firmware_loaded : 0; }
uint32_t dsp1_hle_active(const Dsp1 *d) { return d ? d->hle_active : 0; }
uint32_t dsp1_hle_failed(const Dsp1 *) { return 0; }
uint32_t dsp1_hle_failed_command(const Dsp1 *) { return 0; }
uint64_t dsp1_instructions_executed(const Dsp1 *d) { return d ? d->instructions : 0; }
uint64_t dsp1_host_reads(const Dsp1 *d) { return d ? d->host_reads : 0; }
uint64_t dsp1_host_writes(const Dsp1 *d) { return d ? d->host_writes : 0; }
uint64_t dsp1_command_count(const Dsp1 *d, uint8_t command) { return d ? d->commands[command] : 0; }
const char *dsp1_build_implementation() { return "LLE"; }
