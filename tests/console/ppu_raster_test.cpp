// Raster capture: recording register writes of the console's picture unit per
// field, replaying them line by line, handing HDMAEN to the driver, restoring the
// live state, and the JSON dump.
#include "console/ppu_raster.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/ppu.h"
#include "console/snes.h"

namespace {

class PpuRaster : public testing::Test {
 protected:
  std::vector<uint8_t> wram = std::vector<uint8_t>(0x20000, 0);
  Snes *snes = nullptr;
  Snes *saved = nullptr;
  Ppu *p = nullptr;
  void SetUp() override {
    snes = snes_init(wram.data());
    saved = g_snes;
    g_snes = snes;
    p = snes->ppu;
    ppu_rasterReset();
  }
  void TearDown() override {
    ppu_rasterReset();
    g_snes = saved;
    snes_free(snes);
  }
  void write_at(int line, uint8_t port, uint8_t value) {
    snes->vpos = (uint16_t)line;
    ppu_write(p, port, value);
  }
  std::string dump() {
    std::vector<char> buf(1 << 16);
    int n = ppu_rasterDebugDump(buf.data(), (int)buf.size());
    return std::string(buf.data(), (size_t)n);
  }
};

TEST_F(PpuRaster, DisarmedRecordsNothing) {
  write_at(10, 0x2C, 0x01);
  EXPECT_EQ(dump(), std::string("{\"armed\":0,\"have_completed\":0,\"completed\":{\"count\":0,\"dropped\":0,"
                                "\"base\":{\"inidisp\":\"0x00\",\"tm\":\"0x00\",\"tmw\":\"0x00\",\"cgadsub\":\"0x00\","
                                "\"bg1h\":0,\"bg1v\":0},\"entries\":[]},\"recording\":{\"count\":0,\"dropped\":0,"
                                "\"base\":{\"inidisp\":\"0x00\",\"tm\":\"0x00\",\"tmw\":\"0x00\",\"cgadsub\":\"0x00\","
                                "\"bg1h\":0,\"bg1v\":0},\"entries\":[]}}"));
  EXPECT_EQ(ppu_rasterFieldBoundary(), 0u);
}

TEST_F(PpuRaster, RecordsOnlyRegisterWritesWithTheirLines) {
  p->inidisp = 0x0F;
  ppu_rasterBegin(p);
  write_at(5, 0x02, 0x40);  // OAM address: recorded
  write_at(6, 0x18, 0x11);  // VRAM data: never recorded
  write_at(7, 0x21, 0x00);  // CGRAM address: never recorded
  write_at(10, 0x2C, 0x01);
  ppu_rasterRecord(0x420C, 12, 0x05);
  std::string d = dump();
  EXPECT_NE(d.find("\"recording\":{\"count\":3,\"dropped\":0,\"base\":{\"inidisp\":\"0x0F\""), std::string::npos) << d;
  EXPECT_NE(d.find("\"entries\":[{\"l\":5,\"r\":\"0x2102\",\"v\":\"0x40\"},{\"l\":10,\"r\":\"0x212C\",\"v\":\"0x01\"},"
                   "{\"l\":12,\"r\":\"0x420C\",\"v\":\"0x05\"}]"),
            std::string::npos)
      << d;
}

TEST_F(PpuRaster, ReplayFollowsTheLinesOfTheField) {
  ppu_rasterBegin(p);
  write_at(10, 0x2C, 0x01);
  write_at(11, 0x2C, 0x03);
  ppu_rasterRecord(0x420C, 12, 0x05);
  write_at(20, 0x02, 0x40);  // moves the OAM port during the replay
  ppu_write(p, 0x04, 0);     // data writes (not recorded) leave the live port at $41
  ppu_write(p, 0x04, 0);
  EXPECT_EQ(p->tm, 0x03);

  ppu_rasterRenderBegin(p);  // no completed field: the field being recorded
  EXPECT_EQ(p->tm, 0x00);
  ppu_rasterApplyLine(p, 10);
  EXPECT_EQ(p->tm, 0x01);  // line 10 applied, line 11 not
  uint8_t hdmaen = 0;
  EXPECT_EQ(ppu_rasterTakeHdmaen(&hdmaen), 0);
  ppu_rasterApplyLine(p, 12);
  EXPECT_EQ(p->tm, 0x03);
  EXPECT_EQ(ppu_rasterTakeHdmaen(&hdmaen), 1);  // handed out once
  EXPECT_EQ(hdmaen, 0x05);
  EXPECT_EQ(ppu_rasterTakeHdmaen(&hdmaen), 0);
  ppu_rasterApplyLine(p, 20);
  EXPECT_EQ(p->oam_address, 0x40);
  write_at(21, 0x2C, 0x1F);  // writes while rendering are not recorded
  ppu_rasterRenderEnd(p);
  EXPECT_EQ(p->oam_address, 0x41);
  EXPECT_NE(dump().find("\"recording\":{\"count\":4,"), std::string::npos);
}

TEST_F(PpuRaster, FieldBoundaryRebasesLinesAndRestoresLiveState) {
  ppu_rasterBegin(p);
  write_at(100, 0x2C, 0x01);
  snes->vpos = 225;
  p->bgofs_latch = 0x12;
  EXPECT_EQ(ppu_rasterFieldBoundary() & 0xFF, 0x12u);
  // The next field: line 225 is its first line (0), line 0 comes 37 lines later, line 224 last.
  write_at(225, 0x2C, 0x02);
  write_at(0, 0x2C, 0x04);
  write_at(224, 0x2C, 0x08);
  EXPECT_EQ(p->tm, 0x08);
  std::string d = dump();
  EXPECT_NE(d.find("\"have_completed\":1"), std::string::npos);
  EXPECT_NE(d.find("\"completed\":{\"count\":1,"), std::string::npos);
  EXPECT_NE(d.find("\"recording\":{\"count\":3,\"dropped\":0,\"base\":{\"inidisp\":\"0x00\",\"tm\":\"0x01\""),
            std::string::npos)
      << d;

  // Drawing replays the completed field, then the live writes are applied again.
  ppu_rasterRenderBegin(p);
  EXPECT_EQ(p->tm, 0x00);
  ppu_rasterApplyLine(p, 99);
  EXPECT_EQ(p->tm, 0x00);
  ppu_rasterApplyLine(p, 224);
  EXPECT_EQ(p->tm, 0x01);
  ppu_rasterRenderEnd(p);
  EXPECT_EQ(p->tm, 0x08);

  // After another boundary the field above is the completed one: its writes apply in rebased order.
  ppu_rasterFieldBoundary();
  ppu_rasterRenderBegin(p);
  EXPECT_EQ(p->tm, 0x01);
  ppu_rasterApplyLine(p, 225);
  EXPECT_EQ(p->tm, 0x02);
  ppu_rasterApplyLine(p, 0);
  EXPECT_EQ(p->tm, 0x04);
  ppu_rasterApplyLine(p, 223);
  EXPECT_EQ(p->tm, 0x04);
  ppu_rasterApplyLine(p, 224);
  EXPECT_EQ(p->tm, 0x08);
  ppu_rasterRenderEnd(p);
}

TEST_F(PpuRaster, FullFieldCountsDroppedWrites) {
  ppu_rasterBegin(p);
  for (int i = 0; i < kPpuRasterMaxEntries + 1; i++) write_at(i % 200, 0x2C, (uint8_t)i);
  std::string d = dump();
  EXPECT_NE(d.find("\"recording\":{\"count\":4096,\"dropped\":1,"), std::string::npos);
  // A small buffer keeps the text bounded and terminated.
  char small[100];
  int n = ppu_rasterDebugDump(small, sizeof(small));
  EXPECT_LT(n, (int)sizeof(small));
  EXPECT_EQ((int)strlen(small), n);
}

TEST_F(PpuRaster, OtherPictureUnitsAreNotRecorded) {
  ppu_rasterBegin(p);
  Ppu *other = ppu_init();
  ppu_write(other, 0x2C, 0x01);
  ppu_free(other);
  EXPECT_NE(dump().find("\"recording\":{\"count\":0,"), std::string::npos);
}

}  // namespace
