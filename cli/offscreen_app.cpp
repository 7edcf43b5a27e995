// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/offscreen_app.h"

#include <QApplication>
#include <cstdio>

#include "cli/picture_fonts.h"
#include "toolkit/geometry.h"

namespace {

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

OffscreenApp::OffscreenApp() {
  qInstallMessageHandler(QuietMessages);
  UsePictureFonts();
  // Slight hinting, as Debian's font settings give the faces on the screen,
  // asked for by every design font rather than left to the system.
  tk::SetDesignFontHinting(QFont::PreferVerticalHinting);
  app_ = std::make_unique<QApplication>(argc_, argv_);
}

OffscreenApp::~OffscreenApp() = default;
