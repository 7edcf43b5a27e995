// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "app/system.h"
#include "settings/platform.h"
#include "update/https_fetch.h"

// The HTTPS client linked into the program: a static Qt has no room for a
// module of its own (it would carry a second copy of Qt), and the program's
// one file loads no shared libraries to delay.
bool FetchPage(const QString& address, QByteArray& body, std::optional<tk::FetchDeadline> deadline) {
  return FetchUrlOverHttps(address, body, deadline);
}

// A window program on Windows has no error output anyone sees: a settings
// file that another program holds open would go unsaved without a word.
void RouteSettingsNotices() {
  settings_fs::SetNoticeHandler([](const std::string& line) {
    tk::MsgBox(QString::fromStdString(line), QString(), tk::MsgButtons::Ok, tk::MsgIcon::Stop);
  });
}
