// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTPS client linked into the program: a static Qt has no room for a
// module of its own (it would carry a second copy of Qt), and the program's
// one file loads no shared libraries to delay.
#include "app/page_fetch.h"
#include "update/https_fetch.h"

bool FetchPage(const QString& address, QByteArray& body, std::optional<tk::FetchDeadline> deadline) {
  return FetchUrlOverHttps(address, body, deadline);
}
