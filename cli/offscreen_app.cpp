// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/offscreen_app.h"

#include <QApplication>
#include <cstdio>

namespace {

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

OffscreenApp::OffscreenApp() {
  qInstallMessageHandler(QuietMessages);
  app_ = std::make_unique<QApplication>(argc_, argv_);
}

OffscreenApp::~OffscreenApp() = default;
