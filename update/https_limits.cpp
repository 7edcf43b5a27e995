// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch's time limits, apart from the client itself: the update check
// sets them without linking the network code, which the program loads only
// when it first fetches a page.
#include "update/https_limits.h"

namespace {

std::chrono::milliseconds g_attempt_timeout{5000};

}  // namespace

std::chrono::milliseconds HttpsAttemptTimeout() { return g_attempt_timeout; }

void SetHttpsAttemptTimeout(std::chrono::milliseconds timeout) { g_attempt_timeout = timeout; }
