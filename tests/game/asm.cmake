# 65816 programs of the game tests.
krv_asm(bank00_a800_cfff asm/bank00_a800_cfff.s asm/bank00_a800_cfff.cfg)
