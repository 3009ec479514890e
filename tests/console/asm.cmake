# 65816 test programs of the console tests: one cartridge per coprocessor.
krv_asm(sa1_counter asm/sa1_counter.s asm/pad_echo.cfg)
krv_asm(dsp1_ports asm/dsp1_ports.s asm/pad_echo.cfg)
krv_asm(sdd1_dma asm/sdd1_dma.s asm/sdd1_dma.cfg)
