# 65816 programs of the game tests: the code of bank 00 as the translated units read it.
krv_asm(bank00_part00_04 asm/bank00_part00_04.s asm/bank00_part00_04.cfg)
krv_asm(bank00_a800_cfff asm/bank00_a800_cfff.s asm/bank00_a800_cfff.cfg)
krv_asm(bank01_part02 asm/bank01_part02.s asm/bank01.cfg)
krv_asm(bank01_part03 asm/bank01_part03.s asm/bank01.cfg)
