// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit on Linux: the tone through the sound module, loaded with the
// first beep; the faces through the system's font configuration.
#include "toolkit/module.h"
#include "toolkit/sound/tone.h"
#include "toolkit/system.h"

namespace tk::sys {

bool PlayTone(int hertz, int milliseconds) {
  static const auto play =
      reinterpret_cast<sound::PlayToneFunction>(ModuleFunction(QStringLiteral("radeff-sound"), sound::kPlayToneName));
  return play != nullptr && play(hertz, milliseconds);
}

// fonts-liberation is a dependency of the package: fontconfig knows them.
void EnsureDesignFaces() {}

}  // namespace tk::sys
