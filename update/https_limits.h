// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch's time limits and the HTTPS module's entry point, apart from the
// client itself: the window program sets the limits and calls the module
// without linking Qt Network.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

// Time allowed for one fetch, from the request to the last byte. The default,
// 5 s; a fetch's deadline may end it sooner.
std::chrono::milliseconds HttpsAttemptTimeout();
void SetHttpsAttemptTimeout(std::chrono::milliseconds timeout);

// The module's RadeffFetchOverHttps: fetches address into body under the
// given attempt timeout and, when given, by the deadline.
using ModuleFetchFunction = bool (*)(const QString& address, QByteArray& body,
                                     std::chrono::milliseconds attempt_timeout,
                                     std::optional<std::chrono::steady_clock::time_point> deadline);
