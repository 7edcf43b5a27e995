#include "update/https_fetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

std::chrono::milliseconds g_attempt_timeout{5000};

// Empty: the configuration's own (the system's) trust store is used as is.
// Otherwise the system's certificates plus the extra ones, gathered once:
// adding to a configuration would stop Qt from loading the system's
// certificates on demand.
QList<QSslCertificate> g_trusted;

constexpr qint64 kReadPiece = 2048;

// Any HTTP answer is the page, as a browser would show it (a 404 page has no
// version marker); a failure beneath HTTP (connection, TLS, proxy, redirect
// loop or a redirect to plain HTTP) is not.
bool IsHttpAnswer(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  if (error == QNetworkReply::NoError) return true;
  if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
  return error > QNetworkReply::UnknownProxyError && error != QNetworkReply::ProtocolFailure;
}

}  // namespace

std::chrono::milliseconds HttpsAttemptTimeout() { return g_attempt_timeout; }

void SetHttpsAttemptTimeout(std::chrono::milliseconds timeout) { g_attempt_timeout = timeout; }

void SetExtraCaCertificates(const QList<QSslCertificate>& certificates) {
  g_trusted.clear();
  if (!certificates.isEmpty()) g_trusted = QSslConfiguration::systemCaCertificates() + certificates;
}

bool FetchUrlOverHttps(const QString& address, QByteArray& body) {
  body.clear();
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;

  QNetworkRequest request(url);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!g_trusted.isEmpty()) tls.setCaCertificates(g_trusted);
  request.setSslConfiguration(tls);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("RADEFF"));

  QNetworkAccessManager manager;
  QNetworkReply* reply = manager.get(request);  // owned by manager
  // Backpressure: the network thread stops reading once this much waits.
  reply->setReadBufferSize(64 * 1024);

  QEventLoop loop;
  bool full = false;
  auto take = [&] {
    char piece[kReadPiece];
    while (!full) {
      const qint64 count = reply->read(piece, kReadPiece);
      if (count <= 0) break;
      body.append(piece, std::min<qsizetype>(count, kMaxPageBytes - body.size()));
      full = body.size() >= kMaxPageBytes;
    }
  };
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    take();
    if (full) loop.quit();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(g_attempt_timeout);

  // Re-entrancy point: paint events, timers and network events of other
  // objects run here; clicks and keys wait until the fetch is over.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  bool fetched = false;
  if (reply->isFinished()) {
    take();
    fetched = full || IsHttpAnswer(*reply);
  } else {
    fetched = full;  // else out of time
  }
  QObject::disconnect(reply, nullptr, &loop, nullptr);
  if (!reply->isFinished()) reply->abort();
  if (!fetched) body.clear();
  return fetched;
}
