// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit on Windows: the tone through kernel32's Beep, the Liberation
// faces from the program's folder.
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QString>

#include "toolkit/system.h"

namespace tk::sys {

// kernel32's Beep returns when the tone has ended: the box comes after it.
bool PlayTone(int hertz, int milliseconds) {
  if (hertz < 37 || hertz > 32767 || milliseconds <= 0) return false;
  return ::Beep(static_cast<DWORD>(hertz), static_cast<DWORD>(milliseconds)) != 0;
}

// Windows has Arial and Courier New, but the windows and pictures are laid
// out in the Liberation faces, whose hinting and widths at the design sizes
// differ. The program comes with them, as files in "fonts" beside it (GPL 2
// with the font exception: shipped beside the program, not inside it).
// Fonts can only be added once the application exists; without the files
// the system's faces stand in.
void EnsureDesignFaces() {
  static bool added = false;
  if (added || QCoreApplication::instance() == nullptr) return;
  added = true;
  const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : folder.entryList({QStringLiteral("Liberation*.ttf")}, QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(folder.filePath(file));
}

}  // namespace tk::sys
