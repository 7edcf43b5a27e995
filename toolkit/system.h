// SPDX-License-Identifier: GPL-3.0-or-later
// What the toolkit asks of the operating system itself, one file a system
// (toolkit/system/): the tone of a beep, and the faces the design fonts are
// set in.
#pragma once

namespace tk::sys {

// Sounds a tone of hertz Hz for milliseconds ms. False when it cannot, so
// that the desktop's own beep stands in.
bool PlayTone(int hertz, int milliseconds);

// Makes the Liberation faces (the design faces' metrics) known to Qt where
// the system does not have them. Called before any design font is made;
// cheap after the first call.
void EnsureDesignFaces();

}  // namespace tk::sys
