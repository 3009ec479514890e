# 65816 test programs of the host tests.
krv_asm(pad_echo asm/pad_echo.s asm/pad_echo.cfg)
krv_asm(field_echo asm/field_echo.s asm/pad_echo.cfg)
