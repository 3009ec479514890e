# 65816 test programs of the runtime tests.
krv_asm(interp816_program asm/interp816_program.s asm/interp816_program.cfg)
krv_asm(frame_program asm/frame_program.s asm/frame_program.cfg)
krv_asm(ppu_latches asm/ppu_latches.s asm/ppu_latches.cfg)
krv_asm(dma_stall asm/dma_stall.s asm/dma_stall.cfg)
krv_asm(wlog_writes asm/wlog_writes.s asm/ppu_latches.cfg)
