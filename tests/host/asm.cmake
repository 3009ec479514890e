# 65816 test programs of the host tests.
krv_asm(pad_echo asm/pad_echo.s asm/pad_echo.cfg)
