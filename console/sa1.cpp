// The SA-1 processor side: the record, the CPU's and the SA-1's memory maps, both
// register files, interrupt delivery, the timer, the catch-up against the master clock
// and save/load. The data units live in sa1_units.cpp. The cartridge calls the CPU
// entry points and the sync; the processor core comes from the runtime's ops.
#include "console/sa1.h"

#include <cstdlib>
#include <cstring>

#include "console/sa1_internal.h"
#include "base/serializer.h"

static const Sa1ProcessorOps *s_ops;

void sa1_set_processor_ops(const Sa1ProcessorOps *ops) { s_ops = ops; }
const Sa1ProcessorOps *sa1_processor_ops() { return s_ops; }

// ---- Lifecycle ---------------------------------------------------------------------------

Sa1 *sa1_create(const uint8_t *rom, uint32_t rom_size, uint8_t *bwram, uint32_t bwram_size) {
  if (!s_ops) return nullptr;
  Sa1 *s = static_cast<Sa1 *>(calloc(1, sizeof(Sa1)));
  if (!s) return nullptr;
  s->rom = rom;
  s->rom_size = rom_size;
  s->bwram = bwram;
  s->bwram_size = bwram ? bwram_size : 0;
  s->cpu = s_ops->create(s, sa1_bus_read, sa1_bus_write);
  if (!s->cpu) {
    free(s);
    return nullptr;
  }
  sa1_reset(s);
  return s;
}

void sa1_reset(Sa1 *s) {
  if (!s) return;
  memset(&s->r, 0, sizeof(s->r));
  memset(s->iram, 0, sizeof(s->iram));
  s->vector_override = 0;
  s->open_bus = 0xFF;
  s->r.sa1_reset = 1;
  for (int i = 0; i < 4; i++) s->r.rom_block_bank[i] = (uint8_t)i;
  s->r.bwram_protect = 15;
  s->r.vbr_bits = 16;
  if (s->cpu && s_ops) s_ops->reset(s->cpu);
  s->open_bus = 0xFF;
  s->hcounter = 0;
  s->vcounter = 0;
  s->brf_row = 0;
  s->chconv_active = 0;
  s->extra_cycles = 0;
  s->cpu_bus_address = 0;
  s->clock = 0;
  s->instructions = 0;
}

void sa1_destroy(Sa1 *s) {
  if (!s) return;
  if (s->cpu && s_ops) s_ops->destroy(s->cpu);
  free(s);
}

void sa1_set_cpu_bus_address(Sa1 *s, uint32_t addr24) {
  if (s) s->cpu_bus_address = addr24 & 0xFFFFFF;
}

// ---- Register helpers --------------------------------------------------------------------

static inline void clear_pending(Sa1 *s, uint8_t *flag, uint8_t delivered_bit) {
  *flag = 0;
  s->r.delivered &= (uint8_t)~delivered_bit;
}

static inline void set_word_byte(uint16_t *field, bool high, uint8_t value) {
  if (high)
    *field = (uint16_t)((*field & 0x00FF) | value << 8);
  else
    *field = (uint16_t)((*field & 0xFF00) | value);
}

// ---- CPU side ----------------------------------------------------------------------------

static uint8_t cpu_status(const Sa1 *s) {
  return (uint8_t)(s->r.msg_to_cpu | s->r.cpu_nmi_vector_on << 4 | s->r.chconv_irq_pending << 5 |
                   s->r.cpu_irq_vector_on << 6 | s->r.cpu_irq_pending << 7);
}

uint8_t sa1_cpu_read(Sa1 *s, uint8_t bank, uint16_t addr, uint8_t open_bus_in) {
  if (!s) return open_bus_in;
  s->open_bus = open_bus_in;
  uint32_t bw;
  if (!(bank & 0x40)) {
    if (addr >= 0x2200 && addr <= 0x23FF) return addr == 0x2300 ? cpu_status(s) : open_bus_in;
    if (addr >= 0x3000 && addr <= 0x37FF) return s->iram[addr & 0x7FF];
    if (addr < 0x6000 || addr >= 0x8000) return sa1_mapped_rom_read(s, bank, addr, open_bus_in);
    bw = (uint32_t)s->r.cpu_bwram_block << 13 | (addr & 0x1FFF);
  } else if (bank <= 0x4F) {
    bw = (uint32_t)(bank & 0x0F) << 16 | addr;
  } else {
    return sa1_mapped_rom_read(s, bank, addr, open_bus_in);
  }
  return s->chconv_active ? sa1_chconv1_read(s, bw) : sa1_bwram_read(s, bw);
}

static void cpu_register_write(Sa1 *s, uint16_t addr, uint8_t v) {
  Sa1Regs &r = s->r;
  switch (addr) {
    case 0x2200:
      if (r.sa1_reset && !(v & 0x20)) {
        if (s->cpu) s_ops->start(s->cpu, r.sa1_reset_vector);
        r.sa1_iram_write = 0;
      }
      r.cpu_ctrl_bit7 = v >> 7;
      r.sa1_wait = (v >> 6) & 1;
      r.sa1_reset = (v >> 5) & 1;
      r.cpu_ctrl_bit4 = (v >> 4) & 1;
      r.msg_to_sa1 = v & 15;
      if (v & 0x80) sa1_raise(s, &r.irq_from_cpu_pending, kSa1DeliveredCpuIrq);
      if (v & 0x10) sa1_raise(s, &r.nmi_from_cpu_pending, kSa1DeliveredNmi);
      return;
    case 0x2201:
      r.cpu_irq_enable = v >> 7;
      r.chconv_irq_enable = (v >> 5) & 1;
      return;
    case 0x2202:
      if (v & 0x20) r.chconv_irq_pending = 0;
      if (v & 0x80) r.cpu_irq_pending = 0;
      return;
    case 0x2203:
    case 0x2204: set_word_byte(&r.sa1_reset_vector, addr == 0x2204, v); return;
    case 0x2205:
    case 0x2206: set_word_byte(&r.sa1_nmi_vector, addr == 0x2206, v); return;
    case 0x2207:
    case 0x2208: set_word_byte(&r.sa1_irq_vector, addr == 0x2208, v); return;
    case 0x2220:
    case 0x2221:
    case 0x2222:
    case 0x2223:
      r.rom_block_follows[addr & 3] = v >> 7;
      r.rom_block_bank[addr & 3] = v & 7;
      return;
    case 0x2224: r.cpu_bwram_block = v & 0x1F; return;
    case 0x2226: r.cpu_bwram_write = v >> 7; return;
    case 0x2228: r.bwram_protect = v & 15; return;
    case 0x2229: r.cpu_iram_write = v; return;
    default:
      if (addr >= 0x2231 && addr <= 0x2237) sa1_unit_write(s, addr, v, false);
      return;
  }
}

void sa1_cpu_write(Sa1 *s, uint8_t bank, uint16_t addr, uint8_t value) {
  if (!s) return;
  s->open_bus = value;
  if (!(bank & 0x40)) {
    if (addr >= 0x2200 && addr <= 0x23FF) {
      cpu_register_write(s, addr, value);
    } else if (addr >= 0x3000 && addr <= 0x37FF) {
      if (s->r.cpu_iram_write >> ((addr >> 8) & 7) & 1) s->iram[addr & 0x7FF] = value;
    } else if (addr >= 0x6000 && addr < 0x8000) {
      sa1_bwram_write(s, (uint32_t)s->r.cpu_bwram_block << 13 | (addr & 0x1FFF), value);
    }
  } else if (bank <= 0x4F) {
    sa1_bwram_write(s, (uint32_t)(bank & 0x0F) << 16 | addr, value);
  }
}

uint8_t *sa1_cpu_memory_ptr(Sa1 *s, uint8_t bank, uint16_t addr) {
  if (!s) return nullptr;
  if ((bank == 0x00 || bank == 0x80) &&
      (((addr | 1) == 0xFFEB && s->r.cpu_nmi_vector_on) || ((addr | 1) == 0xFFEF && s->r.cpu_irq_vector_on)))
    return nullptr;
  bool have_bw = s->bwram && s->bwram_size;
  if (!(bank & 0x40)) {
    if (addr >= 0x3000 && addr <= 0x37FF) return s->iram + (addr & 0x7FF);
    if (addr >= 0x6000 && addr < 0x8000)
      return have_bw ? s->bwram + sa1_bwram_index(s, (uint32_t)s->r.cpu_bwram_block << 13 | (addr & 0x1FFF)) : nullptr;
  } else if (bank <= 0x4F) {
    return have_bw ? s->bwram + sa1_bwram_index(s, (uint32_t)(bank & 0x0F) << 16 | addr) : nullptr;
  }
  int32_t off = sa1_rom_offset(s, bank, addr);
  return off < 0 ? nullptr : const_cast<uint8_t *>(s->rom + off);
}

bool sa1_cpu_irq_pending(const Sa1 *s) {
  return s && ((s->r.cpu_irq_enable && s->r.cpu_irq_pending) || (s->r.chconv_irq_enable && s->r.chconv_irq_pending));
}

// ---- SA-1 side ---------------------------------------------------------------------------

static uint8_t sa1_register_read(Sa1 *s, uint16_t addr) {
  Sa1Regs &r = s->r;
  switch (addr) {
    case 0x2301:
      return (uint8_t)(r.msg_to_sa1 | r.nmi_from_cpu_pending << 4 | r.dma_irq_pending << 5 | r.timer_irq_pending << 6 |
                       r.irq_from_cpu_pending << 7);
    case 0x2302:
      r.latched_h = (uint16_t)(s->hcounter >> 2);
      r.latched_v = s->vcounter;
      return (uint8_t)r.latched_h;
    case 0x2303: return (uint8_t)(r.latched_h >> 8);
    case 0x2304: return (uint8_t)r.latched_v;
    case 0x2305: return (uint8_t)(r.latched_v >> 8);
    case 0x2306:
    case 0x2307:
    case 0x2308:
    case 0x2309:
    case 0x230A: return (uint8_t)(r.math_result >> ((addr - 0x2306) * 8));
    case 0x230B: return (uint8_t)(r.math_overflow << 7);
    case 0x230C: return (uint8_t)sa1_vbr_data(s);
    case 0x230D: {
      uint8_t v = (uint8_t)(sa1_vbr_data(s) >> 8);
      if (r.vbr_auto) sa1_vbr_advance(s);
      return v;
    }
    default: return 0xFF;
  }
}

static void sa1_register_write(Sa1 *s, uint16_t addr, uint8_t v) {
  Sa1Regs &r = s->r;
  switch (addr) {
    case 0x2209:
      r.sa1_ctrl_bit7 = v >> 7;
      r.cpu_irq_vector_on = (v >> 6) & 1;
      r.cpu_nmi_vector_on = (v >> 4) & 1;
      r.msg_to_cpu = v & 15;
      if (v & 0x80) r.cpu_irq_pending = 1;
      return;
    case 0x220A:
      r.irq_from_cpu_enable = v >> 7;
      r.timer_irq_enable = (v >> 6) & 1;
      r.dma_irq_enable = (v >> 5) & 1;
      r.nmi_from_cpu_enable = (v >> 4) & 1;
      return;
    case 0x220B:
      if (v & 0x10) clear_pending(s, &r.nmi_from_cpu_pending, kSa1DeliveredNmi);
      if (v & 0x20) clear_pending(s, &r.dma_irq_pending, kSa1DeliveredDmaIrq);
      if (v & 0x40) clear_pending(s, &r.timer_irq_pending, kSa1DeliveredTimerIrq);
      if (v & 0x80) clear_pending(s, &r.irq_from_cpu_pending, kSa1DeliveredCpuIrq);
      return;
    case 0x220C:
    case 0x220D: set_word_byte(&r.cpu_nmi_vector, addr & 1, v); return;
    case 0x220E:
    case 0x220F: set_word_byte(&r.cpu_irq_vector, addr & 1, v); return;
    case 0x2210:
      r.timer_linear = v >> 7;
      r.timer_v_irq = (v >> 1) & 1;
      r.timer_h_irq = v & 1;
      return;
    case 0x2211:
      s->hcounter = 0;
      s->vcounter = 0;
      return;
    case 0x2212:
    case 0x2213: set_word_byte(&r.h_compare, addr & 1, v); return;
    case 0x2214:
    case 0x2215: set_word_byte(&r.v_compare, addr & 1, v); return;
    case 0x2225:
      r.sa1_bwram_bitmap = v >> 7;
      r.sa1_bwram_block = v & 0x7F;
      return;
    case 0x2227: r.sa1_bwram_write = v >> 7; return;
    case 0x222A: r.sa1_iram_write = v; return;
    default:
      if (addr >= 0x2230 && addr <= 0x225B) sa1_unit_write(s, addr, v, true);
      return;
  }
}

static inline bool sa1_vector_address(uint16_t addr) {
  return addr == 0xFFEA || addr == 0xFFEB || addr == 0xFFEE || addr == 0xFFEF || addr == 0xFFFA || addr == 0xFFFB ||
         addr == 0xFFFE || addr == 0xFFFF;
}

// Every access that goes to the ROM mapping from the SA-1 waits for the CPU when the
// CPU is on the ROM too.
uint8_t sa1_bus_read(void *user, uint32_t addr24) {
  Sa1 *s = static_cast<Sa1 *>(user);
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t addr = (uint16_t)addr24;
  uint8_t v;
  if (bank == 0x00 && s->vector_override && sa1_vector_address(addr)) {
    uint16_t vec = s->vector_override == 1 ? s->r.sa1_nmi_vector : s->r.sa1_irq_vector;
    v = (uint8_t)(vec >> ((addr & 1) * 8));
  } else if (!(bank & 0x40) && (addr < 0x0800 || (addr >= 0x3000 && addr <= 0x37FF))) {
    v = s->iram[addr & 0x7FF];
  } else if (!(bank & 0x40) && addr >= 0x2200 && addr <= 0x23FF) {
    v = sa1_register_read(s, addr);
  } else if (!(bank & 0x40) && addr >= 0x6000 && addr < 0x8000) {
    s->extra_cycles++;
    uint32_t index = (uint32_t)s->r.sa1_bwram_block << 13 | (addr & 0x1FFF);
    v = s->r.sa1_bwram_bitmap ? sa1_bitmap_read(s, index) : sa1_bwram_read(s, index);
  } else if (bank >= 0x40 && bank <= 0x5F) {
    s->extra_cycles++;
    v = sa1_bwram_read(s, (uint32_t)(bank - 0x40) << 16 | addr);
  } else if (bank >= 0x60 && bank <= 0x6F) {
    s->extra_cycles++;
    v = sa1_bitmap_read(s, (uint32_t)(bank - 0x60) << 16 | addr);
  } else {
    if (sa1_is_rom_address(s->cpu_bus_address)) s->extra_cycles++;
    v = sa1_mapped_rom_read(s, bank, addr, s->open_bus);
  }
  s->open_bus = v;
  return v;
}

void sa1_bus_write(void *user, uint32_t addr24, uint8_t value) {
  Sa1 *s = static_cast<Sa1 *>(user);
  uint8_t bank = (uint8_t)(addr24 >> 16);
  uint16_t addr = (uint16_t)addr24;
  s->open_bus = value;
  if (!(bank & 0x40) && (addr < 0x0800 || (addr >= 0x3000 && addr <= 0x37FF))) {
    if (s->r.sa1_iram_write >> ((addr >> 8) & 7) & 1) s->iram[addr & 0x7FF] = value;
  } else if (!(bank & 0x40) && addr >= 0x2200 && addr <= 0x23FF) {
    sa1_register_write(s, addr, value);
  } else if (!(bank & 0x40) && addr >= 0x6000 && addr < 0x8000) {
    s->extra_cycles++;
    uint32_t index = (uint32_t)s->r.sa1_bwram_block << 13 | (addr & 0x1FFF);
    if (s->r.sa1_bwram_bitmap)
      sa1_bitmap_write(s, index, value);
    else
      sa1_bwram_write(s, index, value);
  } else if (bank >= 0x40 && bank <= 0x5F) {
    s->extra_cycles++;
    sa1_bwram_write(s, (uint32_t)(bank - 0x40) << 16 | addr, value);
  } else if (bank >= 0x60 && bank <= 0x6F) {
    s->extra_cycles++;
    sa1_bitmap_write(s, (uint32_t)(bank - 0x60) << 16 | addr, value);
  } else if (sa1_is_rom_address(addr24) && sa1_is_rom_address(s->cpu_bus_address)) {
    s->extra_cycles++;
  }
}

// ---- Timer -------------------------------------------------------------------------------

static void timer_tick(Sa1 *s) {
  Sa1Regs &r = s->r;
  bool wrapped = false;
  s->hcounter++;
  if (r.timer_linear) {
    if (s->hcounter == 2048) {
      s->hcounter = 0;
      s->vcounter = (uint16_t)((s->vcounter + 1) & 0x1FF);
      wrapped = true;
    }
  } else if (s->hcounter == 1364) {
    s->hcounter = 0;
    s->vcounter = s->vcounter >= 262 ? 0 : (uint16_t)(s->vcounter + 1);
    wrapped = true;
  }
  bool hit;
  if (r.timer_h_irq && r.timer_v_irq)
    hit = s->hcounter == 4u * r.h_compare && s->vcounter == r.v_compare;
  else if (r.timer_h_irq)
    hit = s->hcounter == 4u * r.h_compare;
  else
    hit = wrapped && s->vcounter == r.v_compare;
  if (hit) sa1_raise(s, &r.timer_irq_pending, kSa1DeliveredTimerIrq);
}

static void timer_advance(Sa1 *s, uint64_t ticks) {
  if (s->r.timer_h_irq || s->r.timer_v_irq) {
    for (uint64_t i = 0; i < ticks; i++) timer_tick(s);
    return;
  }
  // No compare is armed: move the counters in one go.
  uint32_t line = s->r.timer_linear ? 2048 : 1364;
  uint32_t lines = s->r.timer_linear ? 512 : 263;
  uint64_t total = s->hcounter + ticks;
  s->hcounter = (uint32_t)(total % line);
  s->vcounter = (uint16_t)((s->vcounter + total / line) % lines);
}

// ---- Interrupt delivery and the catch-up ---------------------------------------------------

// Each pending source is offered to the processor until it has been delivered once; a
// request the processor did not take is withdrawn after the step, so a source that the
// SA-1 acknowledges while masked is never taken later through another vector.
static uint8_t pending_irq_sources(const Sa1 *s) {
  const Sa1Regs &r = s->r;
  uint8_t m = 0;
  if (r.timer_irq_enable && r.timer_irq_pending) m |= kSa1DeliveredTimerIrq;
  if (r.dma_irq_enable && r.dma_irq_pending) m |= kSa1DeliveredDmaIrq;
  if (r.irq_from_cpu_enable && r.irq_from_cpu_pending) m |= kSa1DeliveredCpuIrq;
  return (uint8_t)(m & ~r.delivered);
}

static bool observer_hit(const Sa1 *s, uint32_t pc24) {
  for (uint64_t i = 0; i < s->observer_count; i++)
    if (s->observer_pcs[i] == pc24) return true;
  return false;
}

static void notify_observer(Sa1 *s, const Sa1ProcessorView &v, bool nmi, bool irq) {
  if (v.stopped) return;
  bool runs = v.waiting ? (!nmi && irq && v.i) : (!nmi && (v.i || !irq));
  if (!runs || !observer_hit(s, v.pc24)) return;
  Sa1Observation o = {v.pc24, s->clock, s->iram, s->bwram, kSa1IramSize, s->bwram_size, v.X};
  s->observer(s->observer_context, &o);
}

static void step(Sa1 *s) {
  const Sa1ProcessorOps *ops = s_ops;
  Sa1ProcessorView v;
  ops->view(s->cpu, &v);
  bool nmi = s->r.nmi_from_cpu_enable && s->r.nmi_from_cpu_pending && !(s->r.delivered & kSa1DeliveredNmi);
  uint8_t irqs = nmi ? 0 : pending_irq_sources(s);
  s->vector_override = nmi ? 1 : (irqs && !v.i) ? 2 : 0;
  if (nmi || irqs) ops->set_requests(s->cpu, nmi, irqs != 0);
  s->extra_cycles = 0;
  if (s->observer) notify_observer(s, v, nmi, irqs != 0);
  int cycles = ops->step(s->cpu);
  if (cycles < 1) cycles = 1;
  if (nmi || irqs) {
    Sa1ProcessorView after;
    ops->view(s->cpu, &after);
    if (nmi && !after.nmi_wanted) s->r.delivered |= kSa1DeliveredNmi;
    if (irqs && !after.irq_wanted) s->r.delivered |= irqs;
    ops->set_requests(s->cpu, false, false);
  }
  uint64_t spent = 2 * ((uint64_t)cycles + s->extra_cycles);
  s->clock += spent;
  timer_advance(s, spent);
  s->instructions++;
  s->vector_override = 0;
}

void sa1_sync(Sa1 *s, uint64_t end) {
  if (!s || !s->cpu || !s_ops) return;
  while (s->clock < end) {
    if (s->r.sa1_reset || s->r.sa1_wait) {
      uint64_t ticks = ((end - s->clock + 1) / 2) * 2;
      s->clock += ticks;
      timer_advance(s, ticks);
      return;
    }
    step(s);
  }
}

// ---- Save/load, observer, counters -----------------------------------------------------------

void sa1_saveload(Sa1 *s, serializer *ser) {
  if (!s || !ser) return;
  if (s->cpu && s_ops) {
    s_ops->saveload(s->cpu, ser);
  } else {
    uint8_t none[28] = {};
    sl_bytes(ser, none, sizeof(none));
  }
  sl_bytes(ser, &s->r, sizeof(s->r));
  sl_bytes(ser, s->iram, sizeof(s->iram));
  sl(ser, s->clock);
  sl(ser, s->instructions);
  sl(ser, s->hcounter);
  sl(ser, s->vcounter);
  sl(ser, s->brf_row);
  sl(ser, s->chconv_active);
  sl(ser, s->open_bus);
  sl(ser, s->vector_override);
  sl(ser, s->extra_cycles);
  sl(ser, s->cpu_bus_address);
}

bool sa1_set_observer(Sa1 *s, const uint32_t *pcs, size_t count, Sa1Observer fn, void *context) {
  if (!s || count > 4) return false;
  if (!fn) {
    s->observer = nullptr;
    s->observer_context = nullptr;
    s->observer_count = 0;
    return true;
  }
  if (!pcs || count < 1) return false;
  for (size_t i = 0; i < count; i++)
    if (pcs[i] > 0xFFFFFF) return false;
  memcpy(s->observer_pcs, pcs, count * sizeof(uint32_t));
  s->observer_count = count;
  s->observer = fn;
  s->observer_context = context;
  return true;
}

uint64_t sa1_instructions_executed(const Sa1 *s) { return s ? s->instructions : 0; }
uint64_t sa1_master_clock(const Sa1 *s) { return s ? s->clock : 0; }
