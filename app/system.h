// SPDX-License-Identifier: GPL-3.0-or-later
// What the window program does its own way on each system, one file a
// system: system_posix.cpp (Linux), system_windows.cpp (one static program
// with no console).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "toolkit/effects.h"

// Fetches address into body under the time limits in force; false, with body
// empty, when the page could not be fetched or there is no client.
bool FetchPage(const QString& address, QByteArray& body, std::optional<tk::FetchDeadline> deadline);

// Sends the settings file's notices (a file left alone) where the user sees
// them.
void RouteSettingsNotices();
