// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTPS client as a module of its own, loaded with the first fetch
// (app/main.cpp), so that the program does not load Qt Network and its
// libraries at every start. The module keeps its own copy of the attempt
// timeout; the caller hands over the one in force, and the fetch's deadline.
#include <type_traits>

#include "update/https_fetch.h"

// FetchUrlOverHttps under the caller's attempt timeout and deadline.
extern "C" Q_DECL_EXPORT bool RadeffFetchOverHttps(const QString& address, QByteArray& body,
                                                   std::chrono::milliseconds attempt_timeout,
                                                   std::optional<std::chrono::steady_clock::time_point> deadline) {
  SetHttpsAttemptTimeout(attempt_timeout);
  return FetchUrlOverHttps(address, body, deadline);
}

static_assert(std::is_same_v<decltype(&RadeffFetchOverHttps), ModuleFetchFunction>,
              "the program calls the module's fetch as a ModuleFetchFunction");
