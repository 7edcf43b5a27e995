// SPDX-License-Identifier: GPL-3.0-or-later
// What the beep's module exports, for the module and the one that loads it
// (toolkit/effects.cpp). Plain C++: the loader links no Qt Multimedia.
#pragma once

namespace tk::sound {

// Starts a tone of hertz Hz for milliseconds ms; false when it cannot play.
using PlayToneFunction = bool (*)(int hertz, int milliseconds);
// The exported C name of that function.
inline constexpr const char* kPlayToneName = "RadeffPlayTone";

}  // namespace tk::sound
