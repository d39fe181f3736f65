// The program's embedded pictures and help file (resources/kovaline.qrc).
#pragma once

// Registers them; safe to call more than once. The library is static, so nothing registers
// them unless called.
void initKovalineResources();
