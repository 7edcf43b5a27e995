// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' fonts on Windows: the offscreen platform sets text with
// FreeType in the faces the program carries (toolkit/system/windows.cpp),
// greyscale antialiased; there is nothing of the system's to set up.
#include "cli/picture_fonts.h"

void UsePictureFonts() {}
