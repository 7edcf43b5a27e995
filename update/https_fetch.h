// SPDX-License-Identifier: GPL-3.0-or-later
// The program's HTTPS client: fetches one page with the server's certificate
// verified, blocking the caller the way the update check expects. The
// application installs FetchUrlOverHttps as the seam's page fetcher.
//
// A small HTTP/1.1 client of its own over a TLS socket, so that everything a
// server sends is bounded: the response head to kMaxHeadBytes, the body to
// kMaxPageBytes, and the time to the attempt's limit and the deadline.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <chrono>
#include <optional>

#include "update/https_limits.h"

// Most bytes of a page that are kept: 1 MiB. The update check only looks at
// the first 32767 characters; a longer page is cut here and the download
// stopped, so a hostile server cannot fill the memory.
inline constexpr qsizetype kMaxPageBytes = 1 << 20;

// Most bytes of a response's status line and header lines together (and of a
// chunked body's trailer): 32 KiB. A longer head ends the attempt as failed.
inline constexpr qsizetype kMaxHeadBytes = 32 * 1024;

// Redirects followed in one fetch, each to an https: address only.
inline constexpr int kMaxRedirects = 5;

// Fetches address (an https: address) into body.
// Returns: true when the server answered with an HTTP response over a verified
// connection; body then holds its body (also of an error status such as 404),
// cut to kMaxPageBytes. False, with body empty, when the connection, the
// certificate check or the request failed, the response broke the protocol
// or its bounds, or the attempt ran out of time.
// Notes: asks for the page uncompressed ("Accept-Encoding: identity") and
// keeps the bytes as they come. The first error ends the attempt. Runs a
// local event loop that excludes user input, so windows are repainted and
// timers run while it waits, but no click or key reaches a window. Redirects
// to a less safe scheme are not followed. Reads in pieces of 2048 bytes.
// A deadline, when given, ends the fetch by that moment whatever its own time
// limit; a fetch begun after it fails at once.
bool FetchUrlOverHttps(const QString& address, QByteArray& body,
                       std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

// Certificates trusted in addition to the system's, for tests that run their
// own server. Verification itself cannot be turned off.
void SetExtraCaCertificates(const QList<QSslCertificate>& certificates);
