// SPDX-License-Identifier: GPL-3.0-or-later
// How the program reaches its HTTPS client, one file a system: through the
// module loaded with the first fetch on Linux (fetch_module.cpp), linked into
// the one static program on Windows (fetch_linked.cpp).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "toolkit/effects.h"

// Fetches address into body under the time limits in force; false, with body
// empty, when the page could not be fetched or there is no client.
bool FetchPage(const QString& address, QByteArray& body, std::optional<tk::FetchDeadline> deadline);
