// The SA-1's processor core: the runtime's 65816 interpreter handed to the console's
// SA-1 through its processor operations. Start-up installs it before a cartridge loads.
#pragma once

void sa1_processor_install();
