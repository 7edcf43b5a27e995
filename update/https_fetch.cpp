// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/https_fetch.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// Empty: the configuration's own (the system's) trust store is used as is.
// Otherwise the system's certificates plus the extra ones, gathered once:
// adding to a configuration would stop Qt from loading the system's
// certificates on demand.
QList<QSslCertificate> g_trusted;

constexpr qint64 kReadPiece = 2048;
constexpr qsizetype kMaxChunkLine = 1024;  // a chunk's size line
// Unread bytes the socket holds before it stops reading from the network.
constexpr qint64 kSocketBuffer = 64 * 1024;

bool SameName(const QByteArray& a, const char* b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One HTTP/1.x response, parsed as its bytes arrive, within the bounds.
class ResponseReader {
 public:
  // Takes the next bytes; false at the first fault (the reader then stays
  // failed). Bytes after the end of the response are ignored.
  bool Feed(const char* data, qsizetype size) {
    in_.append(data, size);
    while (!failed_ && stage_ != Stage::kDone) {
      const qsizetype before = in_.size();
      const Stage was = stage_;
      Step();
      if (stage_ == was && in_.size() == before) break;  // needs more bytes
    }
    return !failed_;
  }

  // The connection has ended: true when the response is complete (a body
  // without a length ends with the connection).
  bool Close() {
    if (stage_ == Stage::kBody && remaining_ < 0) stage_ = Stage::kDone;
    return !failed_ && stage_ == Stage::kDone;
  }

  bool Done() const { return stage_ == Stage::kDone; }
  int Status() const { return status_; }
  const QByteArray& Location() const { return location_; }
  QByteArray& Body() { return body_; }

 private:
  enum class Stage { kHead, kBody, kChunkSize, kChunkData, kChunkEnd, kTrailer, kDone };

  bool Fail() {
    failed_ = true;
    return false;
  }

  // The next line of in_ without its line end; false when it is not complete.
  // Bounded by `limit` bytes, also while incomplete.
  bool TakeLine(QByteArray& line, qsizetype limit) {
    const qsizetype nl = in_.indexOf('\n');
    if (nl < 0) {
      if (in_.size() > limit) Fail();
      return false;
    }
    if (nl + 1 > limit) return Fail();
    line = in_.left(nl);
    if (line.endsWith('\r')) line.chop(1);
    in_.remove(0, nl + 1);
    return true;
  }

  void Step() {
    switch (stage_) {
      case Stage::kHead:
      case Stage::kTrailer:
        HeadLine();
        return;
      case Stage::kBody:
      case Stage::kChunkData:
        BodyBytes();
        return;
      case Stage::kChunkSize:
        ChunkSize();
        return;
      case Stage::kChunkEnd: {
        QByteArray line;
        if (!TakeLine(line, 2)) return;
        if (!line.isEmpty()) Fail();
        stage_ = Stage::kChunkSize;
        return;
      }
      case Stage::kDone:
        return;
    }
  }

  void HeadLine() {
    QByteArray line;
    if (!TakeLine(line, kMaxHeadBytes - head_bytes_)) return;
    head_bytes_ += line.size() + 2;
    if (stage_ == Stage::kTrailer) {
      if (line.isEmpty()) stage_ = Stage::kDone;
      return;
    }
    if (status_ == 0) {
      StatusLine(line);
      return;
    }
    if (!line.isEmpty()) {
      HeaderLine(line);
      return;
    }
    // The end of the head.
    if (status_ >= 100 && status_ < 200) {  // an interim answer: the real one follows
      status_ = 0;
      return;
    }
    if (status_ == 204 || status_ == 304) {
      stage_ = Stage::kDone;
    } else if (chunked_) {
      stage_ = Stage::kChunkSize;
    } else {
      remaining_ = length_;
      stage_ = remaining_ == 0 ? Stage::kDone : Stage::kBody;
    }
  }

  void StatusLine(const QByteArray& line) {
    // "HTTP/1.1 200 OK"
    if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ') {
      Fail();
      return;
    }
    int status = 0;
    for (int i = 9; i < 12; ++i) {
      if (line[i] < '0' || line[i] > '9') {
        Fail();
        return;
      }
      status = status * 10 + (line[i] - '0');
    }
    status_ = status;
  }

  void HeaderLine(const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) return;  // a folded or malformed line: nothing we use
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (SameName(name, "Content-Length")) {
      if (value.isEmpty() || value.size() > 15) {
        Fail();
        return;
      }
      qint64 length = 0;
      for (const char c : value) {
        if (c < '0' || c > '9') {
          Fail();
          return;
        }
        length = length * 10 + (c - '0');
      }
      if (length_ >= 0 && length_ != length) Fail();  // two lengths: which body?
      length_ = length;
    } else if (SameName(name, "Transfer-Encoding")) {
      chunked_ = value.toLower().contains("chunked");
    } else if (SameName(name, "Location")) {
      location_ = value;
    }
  }

  void ChunkSize() {
    QByteArray line;
    if (!TakeLine(line, kMaxChunkLine)) return;
    const qsizetype semicolon = line.indexOf(';');
    const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
    bool ok = false;
    const qint64 size = digits.size() <= 15 ? digits.toLongLong(&ok, 16) : -1;
    if (!ok || size < 0) {
      Fail();
      return;
    }
    if (size == 0) {
      stage_ = Stage::kTrailer;
    } else {
      remaining_ = size;
      stage_ = Stage::kChunkData;
    }
  }

  // Body bytes of a length (or chunk) or up to the end of the connection;
  // beyond kMaxPageBytes the page is cut and complete.
  void BodyBytes() {
    qsizetype take = in_.size();
    if (remaining_ >= 0) take = std::min<qint64>(take, remaining_);
    body_.append(in_.constData(), std::min<qsizetype>(take, kMaxPageBytes - body_.size()));
    in_.remove(0, take);
    if (remaining_ >= 0) remaining_ -= take;
    if (body_.size() >= kMaxPageBytes) {
      stage_ = Stage::kDone;
    } else if (remaining_ == 0) {
      stage_ = stage_ == Stage::kChunkData ? Stage::kChunkEnd : Stage::kDone;
    }
  }

  Stage stage_ = Stage::kHead;
  QByteArray in_;  // received, not yet parsed
  qsizetype head_bytes_ = 0;
  int status_ = 0;
  qint64 length_ = -1;     // Content-Length; -1: none
  qint64 remaining_ = -1;  // of the body or chunk; -1: up to the end
  bool chunked_ = false;
  bool failed_ = false;
  QByteArray location_;
  QByteArray body_;
};

enum class Outcome { kPage, kRedirect, kFailed };

QByteArray RequestFor(const QUrl& url) {
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = '[' + host + ']';
  if (url.port() != -1 && url.port() != 443) host += ':' + QByteArray::number(url.port());
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  return "GET " + target + " HTTP/1.1\r\nHost: " + host +
         "\r\nUser-Agent: RADEFF\r\nAccept: */*\r\nAccept-Encoding: identity\r\n"
         "Connection: close\r\n\r\n";
}

// One request on one connection, ended at the first error or at the deadline.
Outcome GetOnce(const QUrl& url, const QDeadlineTimer& deadline, QByteArray& body, QUrl& next) {
  QSslSocket socket;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!g_trusted.isEmpty()) tls.setCaCertificates(g_trusted);
  socket.setSslConfiguration(tls);
  // Backpressure: the socket stops reading once this much waits.
  socket.setReadBufferSize(kSocketBuffer);

  ResponseReader reader;
  bool failed = false;
  QEventLoop loop;
  auto take = [&] {
    char piece[kReadPiece];
    while (!failed && !reader.Done()) {
      const qint64 count = socket.read(piece, kReadPiece);
      if (count <= 0) break;
      if (!reader.Feed(piece, count)) failed = true;
    }
    if (failed || reader.Done()) loop.quit();
  };
  auto ended = [&] {
    take();
    if (!reader.Done() && !reader.Close()) failed = true;
    loop.quit();
  };
  QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] { socket.write(RequestFor(url)); });
  QObject::connect(&socket, &QIODevice::readyRead, &loop, take);
  QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, ended);
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError) {
      ended();
    } else {
      failed = true;  // connection, certificate or TLS fault
      loop.quit();
    }
  });
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);  // a coarse one may end it 5 % early
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    failed = true;
    loop.quit();
  });
  timer.start(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, 1 << 30)));
  socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
  // Re-entrancy point: paint events, timers and network events of other
  // objects run here; clicks and keys wait until the fetch is over.
  if (!failed && !reader.Done()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  QObject::disconnect(&socket, nullptr, &loop, nullptr);
  socket.abort();
  if (failed || !reader.Done()) return Outcome::kFailed;

  const int status = reader.Status();
  const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  if (redirect && !reader.Location().isEmpty()) {
    next = url.resolved(QUrl::fromEncoded(reader.Location(), QUrl::StrictMode));
    return Outcome::kRedirect;
  }
  body = std::move(reader.Body());
  return Outcome::kPage;
}

}  // namespace

void SetExtraCaCertificates(const QList<QSslCertificate>& certificates) {
  g_trusted.clear();
  if (!certificates.isEmpty()) g_trusted = QSslConfiguration::systemCaCertificates() + certificates;
}

bool FetchUrlOverHttps(const QString& address, QByteArray& body,
                       std::optional<std::chrono::steady_clock::time_point> deadline_at) {
  body.clear();
  QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return false;

  qint64 allowed = HttpsAttemptTimeout().count();
  if (const auto end = deadline_at) {
    // Rounded up, so that the attempt ends at the deadline, not just before.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*end - std::chrono::steady_clock::now());
    allowed = std::min<qint64>(allowed, left.count());
  }
  if (allowed <= 0) return false;
  const QDeadlineTimer deadline(allowed);

  for (int redirects = 0;; ++redirects) {
    QUrl next;
    switch (GetOnce(url, deadline, body, next)) {
      case Outcome::kPage:
        return true;
      case Outcome::kFailed:
        body.clear();
        return false;
      case Outcome::kRedirect:
        break;
    }
    // Never to plain HTTP or anything else less safe; a loop ends here too.
    if (redirects == kMaxRedirects || !next.isValid() || next.scheme() != QLatin1String("https") ||
        next.host().isEmpty())
      return false;
    url = next;
  }
}
