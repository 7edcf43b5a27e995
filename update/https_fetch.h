// The program's HTTPS client: fetches one page with the server's certificate
// verified, blocking the caller the way the update check expects. The
// application installs FetchUrlOverHttps as the seam's page fetcher.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <chrono>

// Most bytes of a page that are kept: 1 MiB. The update check only looks at
// the first 32767 characters; a longer page is cut here and the download
// stopped, so a hostile server cannot fill the memory.
inline constexpr qsizetype kMaxPageBytes = 1 << 20;

// Fetches address (an https: address) into body.
// Returns: true when the server answered with an HTTP response over a verified
// connection; body then holds its body (also of an error status such as 404),
// cut to kMaxPageBytes. False, with body empty, when the connection, the
// certificate check or the request failed, or the attempt ran out of time.
// Notes: runs a local event loop that excludes user input, so windows are
// repainted and timers run while it waits, but no click or key reaches a
// window. Redirects to a less safe scheme are not followed. Read in pieces of
// 2048 bytes as they arrive.
bool FetchUrlOverHttps(const QString& address, QByteArray& body);

// Time allowed for one fetch, from the request to the last byte. The default,
// 5 s, keeps the update check's 11 attempts within a minute when the server
// never answers.
std::chrono::milliseconds HttpsAttemptTimeout();
void SetHttpsAttemptTimeout(std::chrono::milliseconds timeout);

// Certificates trusted in addition to the system's, for tests that run their
// own server. Verification itself cannot be turned off.
void SetExtraCaCertificates(const QList<QSslCertificate>& certificates);
