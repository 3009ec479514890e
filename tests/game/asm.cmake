# 65816 code of the game tests: bank 00 $8000-$A7FF as the translated units read it.
krv_asm(bank00_part00_04 asm/bank00_part00_04.s asm/bank00_part00_04.cfg)
