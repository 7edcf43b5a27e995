// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch's time limits, apart from the client itself: the update check
// sets them without linking the network code, which the program loads only
// when it first fetches a page.
#include "update/https_fetch.h"

namespace {

std::chrono::milliseconds g_attempt_timeout{5000};
std::optional<std::chrono::steady_clock::time_point> g_deadline;

}  // namespace

std::chrono::milliseconds HttpsAttemptTimeout() { return g_attempt_timeout; }

void SetHttpsAttemptTimeout(std::chrono::milliseconds timeout) { g_attempt_timeout = timeout; }

void SetHttpsFetchDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) { g_deadline = deadline; }

std::optional<std::chrono::steady_clock::time_point> HttpsFetchDeadline() { return g_deadline; }
