// The S-DD1: the memory controller's windows, the register file, and the decoder
// against streams made by a small encoder written here from the published scheme
// (the same context model and probability evolution, runs coded as Golomb codewords
// placed where the decoder starts each run), through the host-buffer entry, an armed
// DMA channel (count 0 meaning 65,536) and CPU reads of an armed address.
#include "console/sdd1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/serializer.h"

namespace {

// ---- Encoder ------------------------------------------------------------------------------

struct Evolution {
  uint8_t code, mps, lps;
};
const Evolution kEvo[33] = {
    {0, 25, 25}, {0, 2, 1},   {0, 3, 1},   {0, 4, 2},   {0, 5, 3},   {1, 6, 4},   {1, 7, 5},   {1, 8, 6},   {1, 9, 7},
    {2, 10, 8},  {2, 11, 9},  {2, 12, 10}, {2, 13, 11}, {3, 14, 12}, {3, 15, 13}, {3, 16, 14}, {3, 17, 15}, {4, 18, 16},
    {4, 19, 17}, {5, 20, 18}, {5, 21, 19}, {6, 22, 20}, {6, 23, 21}, {7, 24, 22}, {7, 24, 23}, {0, 26, 1},  {1, 27, 2},
    {2, 28, 4},  {3, 29, 8},  {4, 30, 12}, {5, 31, 16}, {6, 32, 18}, {7, 24, 22},
};

struct Codeword {
  uint32_t bits;
  int length;
};

// Encodes `data` under a header byte (bit-plane type | context type).
std::vector<uint8_t> encode(const std::vector<uint8_t> &data, uint8_t header) {
  // The bit sequence in the order the decoder produces it.
  std::vector<int> bits;
  if ((header & 0xC0) == 0xC0) {
    for (uint8_t b : data)
      for (int k = 0; k < 8; k++) bits.push_back((b >> k) & 1);
  } else {
    for (size_t i = 0; i < data.size(); i += 2) {
      uint8_t b1 = data[i], b2 = i + 1 < data.size() ? data[i + 1] : 0;
      for (int m = 7; m >= 0; m--) {
        bits.push_back((b1 >> m) & 1);
        bits.push_back((b2 >> m) & 1);
      }
    }
  }
  std::vector<Codeword> words;
  int open_slot[8], run[8];
  for (int n = 0; n < 8; n++) open_slot[n] = -1, run[n] = 0;
  uint8_t state[32] = {}, mps[32] = {};
  uint16_t history[8] = {};
  const int start[4] = {1, 7, 3, 0};
  int plane = start[header >> 6];
  for (size_t i = 0; i < bits.size(); i++) {
    switch (header & 0xC0) {
      case 0x00: plane ^= 1; break;
      case 0x40:
        plane ^= 1;
        if (!(i & 0x7F)) plane = (plane + 2) & 7;
        break;
      case 0x80:
        plane ^= 1;
        if (!(i & 0x7F)) plane ^= 2;
        break;
      default: plane = (int)(i & 7); break;
    }
    unsigned h = history[plane], c;
    switch (header & 0x30) {
      case 0x00: c = ((h & 0x1C0) >> 5) | (h & 1); break;
      case 0x10: c = ((h & 0x180) >> 5) | (h & 1); break;
      case 0x20: c = ((h & 0xC0) >> 5) | (h & 1); break;
      default: c = ((h & 0x180) >> 5) | (h & 3); break;
    }
    unsigned ctx = (unsigned)(plane & 1) << 4 | c;
    unsigned st = state[ctx], n = kEvo[st].code;
    int lps = bits[i] ^ mps[ctx];
    if (open_slot[n] < 0) {
      open_slot[n] = (int)words.size();
      words.push_back({0, 1});  // a full run of most probable symbols unless it ends early
      run[n] = 0;
    }
    bool end = false;
    if (!lps) {
      if (++run[n] == (1 << n)) end = true;
    } else {
      // "1" then n bits whose reverse is 2^n - 1 - (symbols before the LPS).
      unsigned want = (1u << n) - 1 - (unsigned)run[n], low = 0;
      for (unsigned b = 0; b < n; b++) low |= ((want >> b) & 1) << (n - 1 - b);
      words[(size_t)open_slot[n]] = {(1u << n) | low, (int)n + 1};
      end = true;
    }
    if (end) {
      open_slot[n] = -1;
      if (lps) {
        if (st < 2) mps[ctx] ^= 1;
        state[ctx] = kEvo[st].lps;
      } else {
        state[ctx] = kEvo[st].mps;
      }
    }
    history[plane] = (uint16_t)(h << 1 | (unsigned)bits[i]);
  }
  std::vector<uint8_t> out;
  uint32_t acc = header >> 4;
  int have = 4;
  auto put = [&](uint32_t v, int len) {
    for (int b = len - 1; b >= 0; b--) {
      acc = acc << 1 | ((v >> b) & 1);
      if (++have == 8) {
        out.push_back((uint8_t)acc);
        acc = 0;
        have = 0;
      }
    }
  };
  for (const Codeword &w : words) put(w.bits, w.length);
  if (have) put(0, 8 - have);
  out.push_back(0);
  out.push_back(0);
  return out;
}

std::vector<uint8_t> sample(size_t len, uint32_t seed) {
  std::vector<uint8_t> v(len);
  for (size_t i = 0; i < len; i++) {
    seed = seed * 1103515245u + 12345u;
    // Mostly structured (a gradient with runs), some noise.
    v[i] = (seed >> 28) < 3 ? (uint8_t)(seed >> 16) : (uint8_t)((i / 7) & 0x3F);
  }
  return v;
}

// ---- Decoder ------------------------------------------------------------------------------

TEST(Sdd1Decoder, StreamsFromTheEncoderDecodeByteForByte) {
  for (uint8_t planes : {0x00, 0x40, 0x80, 0xC0}) {
    for (uint8_t contexts : {0x00, 0x10, 0x20, 0x30}) {
      for (size_t len : {1u, 2u, 37u, 300u, 4096u}) {
        uint8_t header = planes | contexts;
        SCOPED_TRACE(testing::Message() << "header " << (int)header << " length " << len);
        std::vector<uint8_t> data = sample(len, header * 31u + (uint32_t)len);
        std::vector<uint8_t> stream = encode(data, header);
        std::vector<uint8_t> out(len, 0xAA);
        sdd1_decompress_to_buf(stream.data(), stream.size(), out.data(), out.size());
        ASSERT_EQ(out, data);
      }
    }
  }
}

TEST(Sdd1Decoder, AllZeroInputGivesZeroBits) {
  std::vector<uint8_t> stream(64, 0);
  stream[0] = 0xC0;
  std::vector<uint8_t> out(32, 0xAA);
  sdd1_decompress_to_buf(stream.data(), stream.size(), out.data(), out.size());
  EXPECT_EQ(out, std::vector<uint8_t>(32, 0));
}

// ---- Chip ---------------------------------------------------------------------------------

struct Chip {
  std::vector<uint8_t> rom = std::vector<uint8_t>(4u << 20, 0);
  Sdd1 *s;
  Chip() {
    for (int w = 0; w < 4; w++) rom[(size_t)w << 20] = (uint8_t)(0x10 + w);
    s = sdd1_create(rom.data(), (uint32_t)rom.size(), nullptr, 0);
  }
  ~Chip() { sdd1_destroy(s); }
};

TEST(Sdd1, WindowsAfterResetAndAfterAWindowRegisterWrite) {
  Chip c;
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xC00000), 0x10);
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xD00000), 0x11);
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xE00000), 0x12);
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xF00000), 0x13);
  sdd1_write(c.s, 0x4804, 0xFF);
  EXPECT_EQ(sdd1_read(c.s, 0x4804), 0x8F);
  EXPECT_EQ(sdd1_mmc_offset(c.s, 0xC00000), kSdd1NoOffset) << "the 16th window lies beyond a 4 MiB ROM";
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xC00000), 0);
  sdd1_write(c.s, 0x4804, 0x03);
  EXPECT_EQ(sdd1_mmc_read(c.s, 0xC00000), 0x13);
  EXPECT_EQ(sdd1_read(c.s, 0x480C), 0) << "bit 3 set";
  // LoROM window: banks $A0-$BF fold onto the first 1 MiB with $4807 bit 7.
  EXPECT_EQ(sdd1_lorom_window_offset(c.s, 0xA0, 0x8000), 0x100000u);
  sdd1_write(c.s, 0x4807, 0x80);
  EXPECT_EQ(sdd1_lorom_window_offset(c.s, 0xA0, 0x8000), 0u);
}

TEST(Sdd1, ArmedDmaDecompressesAndCountZeroMeans65536) {
  Chip c;
  std::vector<uint8_t> data = sample(65536, 7);
  std::vector<uint8_t> stream = encode(data, 0x00);
  ASSERT_LT(stream.size(), (size_t)0x100000);
  memcpy(&c.rom[0x200000], stream.data(), stream.size());  // $E0:0000
  sdd1_write(c.s, 0x4800, 0x04);
  sdd1_write(c.s, 0x4801, 0x04);
  sdd1_dma_init(c.s, 2, 0xE00000, 0);
  ASSERT_TRUE(sdd1_dma_active(c.s, 2));
  std::vector<uint8_t> out;
  while (sdd1_dma_active(c.s, 2)) out.push_back(sdd1_dma_get_byte(c.s, 2));
  EXPECT_EQ(out.size(), 65536u);
  EXPECT_EQ(out, data);
  EXPECT_EQ(sdd1_read(c.s, 0x4801), 0) << "the channel's bit clears when its transfer ends";
  // Not allowed by $4800: nothing starts.
  sdd1_dma_init(c.s, 3, 0xE00000, 16);
  EXPECT_FALSE(sdd1_dma_active(c.s, 3));
}

TEST(Sdd1, CpuReadsOfAnArmedAddressDecompress) {
  Chip c;
  std::vector<uint8_t> data = sample(40, 9);
  std::vector<uint8_t> stream = encode(data, 0xC0);
  memcpy(&c.rom[0x100000 + 0x8000], stream.data(), stream.size());  // $D0:8000
  for (uint16_t reg : {0x4312, 0x4313, 0x4314, 0x4315, 0x4316}) {
    static const uint8_t v[] = {0x00, 0x80, 0xD0, 40, 0};
    sdd1_dma_channel_write(c.s, reg, v[reg - 0x4312]);
  }
  sdd1_write(c.s, 0x4800, 0x02);
  sdd1_write(c.s, 0x4801, 0x02);
  uint8_t b = 0;
  EXPECT_FALSE(sdd1_cpu_read(c.s, 0xD08001, &b));
  std::vector<uint8_t> out;
  for (int i = 0; i < 40; i++) {
    ASSERT_TRUE(sdd1_cpu_read(c.s, 0xD08000, &b));
    out.push_back(b);
  }
  EXPECT_EQ(out, data);
  EXPECT_FALSE(sdd1_cpu_read(c.s, 0xD08000, &b)) << "disarmed after the last byte";
}

TEST(Sdd1, SaveBodyIs118Bytes) {
  Chip c;
  sdd1_write(c.s, 0x4805, 0x82);
  memory_serializer size = memory_serializer_make(nullptr, 0, true);
  sdd1_saveload(c.s, &size.base);
  ASSERT_EQ(size.position, (size_t)kSdd1SaveSize);
  std::vector<uint8_t> buf(kSdd1SaveSize);
  memory_serializer save = memory_serializer_make(buf.data(), buf.size(), true);
  sdd1_saveload(c.s, &save.base);
  Chip d;
  memory_serializer load = memory_serializer_make(buf.data(), buf.size(), false);
  sdd1_saveload(d.s, &load.base);
  EXPECT_EQ(sdd1_read(d.s, 0x4805), 0x82);
}

}  // namespace
