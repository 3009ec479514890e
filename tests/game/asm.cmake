# 65816 programs of the game tests: the code of bank 00 as the translated units read it.
krv_asm(bank00_part00_04 asm/bank00_part00_04.s asm/bank00_part00_04.cfg)
krv_asm(bank00_a800_cfff asm/bank00_a800_cfff.s asm/bank00_a800_cfff.cfg)
krv_asm(bank00_part0a asm/bank00_part0a.s asm/bank00.cfg)
krv_asm(bank00_part0b asm/bank00_part0b.s asm/bank00.cfg)
krv_asm(bank00_part0c asm/bank00_part0c.s asm/bank00.cfg)
krv_asm(bank00_part0d asm/bank00_part0d.s asm/bank00.cfg)
krv_asm(bank01_part00 asm/bank01_part00.s asm/bank01.cfg)
krv_asm(bank00_part0e asm/bank00_part0e.s asm/bank00.cfg)
