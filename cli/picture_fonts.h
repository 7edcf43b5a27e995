// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the pictures, one file a system: set up before Qt starts.
#pragma once

// Makes the pictures' text come out in the Liberation faces, greyscale
// antialiased, the same on every machine of the system.
void UsePictureFonts();
