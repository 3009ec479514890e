// The game's minimal sound player: creation over the console's S-DSP, the register
// defaults of initialise, and the block-list upload. Created by the desktop start-up
// through the game descriptor's sound-player factory.
#include "runtime/k3_spc_player.h"

#include <cstdlib>
#include <cstring>

#include "console/dsp.h"

namespace {

// Written from the last pair to the first.
const uint8_t kDefDspRegs[12] = {0x0C, 0x1C, 0x2C, 0x3C, 0x6C, 0x0D, 0x2D, 0x3D, 0x4D, 0x5D, 0x6D, 0x7D};
const uint8_t kDefDspValues[12] = {0x7F, 0x7F, 0x00, 0x00, 0x2F, 0x60, 0x00, 0x00, 0x00, 0x80, 0x60, 0x02};

constexpr uint8_t kDspFlg = 0x6C;
constexpr uint8_t kDspKof = 0x5C;

uint16_t ReadWord(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

}  // namespace

// The game's sound player, null when the game has none; the console reset initialises it.
SpcPlayer *g_spc_player;

SpcPlayer *SpcPlayer_Create() {
  SpcPlayer *player = static_cast<SpcPlayer *>(std::calloc(1, sizeof(SpcPlayer)));
  if (!player) return nullptr;
  player->dsp = dsp_init(player->ram);
  player->initialize = SpcPlayer_Initialize;
  player->upload = SpcPlayer_Upload;
  return player;
}

void SpcPlayer_Destroy(SpcPlayer *player) {
  if (!player) return;
  dsp_free(player->dsp);
  std::free(player);
}

void SpcPlayer_Initialize(SpcPlayer *player) {
  if (player->dsp) dsp_reset(player->dsp);
  std::memset(player->ram, 0, 1280);
  player->state_a = 0;
  if (!player->dsp) return;
  for (int i = 11; i >= 0; i--) dsp_write(player->dsp, kDefDspRegs[i], kDefDspValues[i]);
}

void SpcPlayer_Upload(SpcPlayer *player, const uint16_t *blocks) {
  if (player->dsp) {
    dsp_write(player->dsp, kDspFlg, 0x60);  // mute, echo writes off
    dsp_write(player->dsp, kDspKof, 0xFF);  // key off every voice
  }
  // The list is a byte stream: a block's data need not end on a word boundary.
  const uint8_t *p = reinterpret_cast<const uint8_t *>(blocks);
  for (;;) {
    uint16_t length = ReadWord(p);
    if (length == 0) break;
    uint16_t address = ReadWord(p + 2);
    p += 4;
    for (uint16_t i = 0; i < length; i++) player->ram[(uint16_t)(address + i)] = p[i];
    p += length;
  }
  player->state_a = 0;
  player->state_b = 0;
  if (player->dsp) dsp_write(player->dsp, kDspFlg, 0x20);  // echo writes off, sound on
}
