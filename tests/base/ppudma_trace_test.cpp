// PPU and DMA trace entry points: empty answers and the crash report's three lines.
#include "base/ppudma_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(PpuDmaTrace, DisabledRecorder) {
  ppudma_record_dma(0, 0x18, 0x7E, 0x2000, 0x800);
  ppudma_frame_snapshot(12);
  ppudma_note_interrupt();
  EXPECT_EQ(ppudma_frame_count(), 0u);
  EXPECT_EQ(ppudma_dma_at(0), nullptr);
  int count = 5;
  EXPECT_EQ(ppudma_dma_collect(12, nullptr, 0, &count), 0);
  EXPECT_EQ(count, 0);

  char *buf = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&buf, &len);
  ppudma_dump_json(f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, len),
            "  \"ppu_frames\": {\"disabled\":true,\"snaps\":[]},\n"
            "  \"wram_probes\": {\"disabled\":true},\n"
            "  \"dma_events\": {\"disabled\":true,\"events\":[]},\n");
  std::free(buf);
}

}  // namespace
