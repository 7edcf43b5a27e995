// SPDX-License-Identifier: GPL-3.0-or-later
// Test support for the update tests: certificates made with the openssl
// command-line tool (test_pki.sh), a small HTTPS server on 127.0.0.1 that runs in
// the test's own thread (the client's wait loop serves it), a server that
// accepts and never answers, and the recording effects with the real HTTPS
// client as page fetcher.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <map>
#include <memory>

#ifdef RADEFF_TLS_FRONT_BASE
#include <windows.h>
#include <wincrypt.h>
#endif

#include "tests/common/fake_effects.h"
#include "update/https_fetch.h"

namespace testing_https {

// A byte string literal with its embedded NULs, without the final one.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N]) {
  return QByteArray(text, N - 1);
}

// A test CA that the client is told to trust, a second CA that it is not,
// and server certificates issued by them. Valid from now for two days.
class TestPki {
 public:
  // Returns an empty text on success, else what went wrong.
  QString Make() {
#ifdef RADEFF_TEST_PKI_DIR
    // Made by the build (under Wine no Linux program can be waited for).
    folder_ = QStringLiteral(RADEFF_TEST_PKI_DIR);
#else
    if (!dir_.isValid()) return QStringLiteral("no temporary folder");
    folder_ = dir_.path();
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("sh"), {QStringLiteral(RADEFF_TEST_PKI_SCRIPT), folder_});
    if (!script.waitForFinished(30000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
      return "test_pki.sh: " + script.errorString() + " " + QString::fromLocal8Bit(script.readAll());
#endif
    ca = Certificate("ca.crt");
    local = Certificate("local.crt");
    otherHost = Certificate("other.crt");
    stranger = Certificate("stranger.crt");
    QFile keyFile(QDir(folder_).filePath("server.key"));
    if (keyFile.open(QIODevice::ReadOnly)) key = QSslKey(keyFile.readAll(), QSsl::Ec);
    if (ca.isNull() || local.isNull() || otherHost.isNull() || stranger.isNull() || key.isNull())
      return QStringLiteral("cannot read the certificates back");
    return {};
  }

  QSslCertificate ca;         // the CA the client trusts
  QSslCertificate local;      // 127.0.0.1, issued by ca
  QSslCertificate otherHost;  // other.example, issued by ca
  QSslCertificate stranger;   // 127.0.0.1, issued by a CA the client does not know
  QSslKey key;                // of all three server certificates

 private:
  QSslCertificate Certificate(const QString& name) {
    const QList<QSslCertificate> found = QSslCertificate::fromPath(QDir(folder_).filePath(name));
    return found.isEmpty() ? QSslCertificate() : found.first();
  }

  QTemporaryDir dir_;
  QString folder_;
};

// Answers every request with one fixed HTTP response, then closes. Or, as a
// hostile server: sends the response and then header lines without end
// (Flood), or one byte of it at a time every few milliseconds (Trickle).
// Built with RADEFF_TLS_FRONT_BASE (under Wine) it speaks plain HTTP behind
// the test's TLS front (tls_front.py, a Linux program that ctest starts),
// whose ports follow from the certificate: local.crt, other.crt and
// stranger.crt are routes 0, 1 and 2, each a front port and this server's
// port after it.
class LocalHttpsServer {
 public:
  bool Start(const QSslCertificate& certificate, const QSslKey& key) {
#ifdef RADEFF_TLS_FRONT_BASE
    (void)key;
    int route = 0;
    for (const char* name : {"local.crt", "other.crt", "stranger.crt"}) {
      const QList<QSslCertificate> file = QSslCertificate::fromPath(QDir(QStringLiteral(RADEFF_TEST_PKI_DIR)).filePath(name));
      if (!file.isEmpty() && file.first() == certificate) break;
      ++route;
    }
    if (route == 3) return false;
    front_port_ = quint16(RADEFF_TLS_FRONT_BASE + 2 * route);
    QObject::connect(&plain_, &QTcpServer::pendingConnectionAvailable, &plain_, [this] { Accept(); });
    return plain_.listen(QHostAddress::LocalHost, front_port_ + 1);
#else
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, &server_, [this] { Accept(); });
    front_port_ = 0;
    if (!server_.listen(QHostAddress::LocalHost, 0)) return false;
    front_port_ = server_.serverPort();
    return true;
#endif
  }

  QString Address() const { return QStringLiteral("https://127.0.0.1:%1/xy0abc/radeff.htm").arg(front_port_); }

  void SetPage(const QByteArray& body, int status = 200) {
    by_path_.clear();
    response_ = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
                "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
  }

  // The exact bytes of the response; for one path only with SetResponseFor.
  void SetResponse(const QByteArray& raw) {
    response_ = raw;
    by_path_.clear();
  }
  void SetResponseFor(const QByteArray& path, const QByteArray& raw) { by_path_[path] = raw; }
  enum class Mode { kWhole, kFlood, kTrickle };
  void SetMode(Mode mode) { mode_ = mode; }

  int requests = 0;  // complete requests that reached the server
  QByteArray lastRequestLine;
  QByteArray lastRequest;  // its whole head
  qint64 flooded = 0;      // bytes of endless header lines sent

 private:
  void Accept() {
    while (Listening().hasPendingConnections()) {
      QTcpSocket* socket = Listening().nextPendingConnection();
      if (!socket) continue;
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, request] {
        if (request->contains("\r\n\r\n")) return;
        *request += socket->readAll();
        if (!request->contains("\r\n\r\n")) return;
        ++requests;
        lastRequestLine = request->left(request->indexOf("\r\n"));
        lastRequest = *request;
        const QList<QByteArray> parts = lastRequestLine.split(' ');
        const QByteArray& response = parts.size() > 1 && by_path_.count(parts[1]) ? by_path_[parts[1]] : response_;
        switch (mode_) {
          case Mode::kWhole:
            socket->write(response);
            socket->disconnectFromHost();  // after the response has been sent
            break;
          case Mode::kFlood:
            socket->write(response_);
            Flood(socket);
            break;
          case Mode::kTrickle:
            Trickle(socket, 0);
            break;
        }
      });
    }
  }

  // Keeps about 256 KiB on its way; more whenever some has gone, up to
  // 1 GiB, as long as the client takes it.
  void Flood(QTcpSocket* socket) {
    static const QByteArray kLines = QByteArray("X-Flood: ").append(QByteArray(1000, 'a')).append("\r\n").repeated(64);
    auto* tls = qobject_cast<QSslSocket*>(socket);
    const auto more = [this, socket, tls] {
      while (socket->state() == QAbstractSocket::ConnectedState &&
             (tls ? tls->encryptedBytesToWrite() : 0) + socket->bytesToWrite() < 256 * 1024 &&
             flooded < (qint64(1) << 30)) {
        socket->write(kLines);
        flooded += kLines.size();
      }
    };
    if (tls)
      QObject::connect(tls, &QSslSocket::encryptedBytesWritten, tls, more);
    else
      QObject::connect(socket, &QIODevice::bytesWritten, socket, more);
    socket->write(kLines);
    flooded += kLines.size();
  }
  void Trickle(QTcpSocket* socket, qsizetype next) {
    if (next >= response_.size() || socket->state() != QAbstractSocket::ConnectedState) return;
    socket->write(response_.mid(next, 1));
    QTimer::singleShot(20, socket, [this, socket, next] { Trickle(socket, next + 1); });
  }

  QTcpServer& Listening() {
#ifdef RADEFF_TLS_FRONT_BASE
    return plain_;
#else
    return server_;
#endif
  }

#ifdef RADEFF_TLS_FRONT_BASE
  QTcpServer plain_;
#else
  QSslServer server_;
#endif
  quint16 front_port_ = 0;
  QByteArray response_;
  std::map<QByteArray, QByteArray> by_path_;
  Mode mode_ = Mode::kWhole;
};

// Accepts connections and never says a word.
class SilentServer {
 public:
  bool Start() { return server_.listen(QHostAddress::LocalHost, 0); }
  QString Address() const { return QStringLiteral("https://127.0.0.1:%1/xy0abc/radeff.htm").arg(server_.serverPort()); }

 private:
  QTcpServer server_;
};

// The client is told to trust the test CA. Under Wine the CA goes into the
// user's root store for the run, and the client trusts it as it trusts a
// system's CA (what the program itself does): Wine's certificate chains
// take no list of roots of the caller's own. `ca` null: trusted no more.
inline bool TrustTestCa(const QSslCertificate& ca) {
#ifdef RADEFF_TLS_FRONT_BASE
  static QByteArray added;
  HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
  if (store == nullptr) return false;
  bool done = false;
  if (!ca.isNull()) {
    added = ca.toDer();
    done = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING,
                                            reinterpret_cast<const BYTE*>(added.constData()), DWORD(added.size()),
                                            CERT_STORE_ADD_REPLACE_EXISTING, nullptr) != FALSE;
  } else if (!added.isEmpty()) {
    PCCERT_CONTEXT found = CertCreateCertificateContext(
        X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(added.constData()), DWORD(added.size()));
    PCCERT_CONTEXT stored =
        found ? CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, found, nullptr) : nullptr;
    done = stored != nullptr && CertDeleteCertificateFromStore(stored) != FALSE;  // frees `stored`
    if (found) CertFreeCertificateContext(found);
    added.clear();
  }
  CertCloseStore(store, 0);
  return done;
#else
  SetExtraCaCertificates(ca.isNull() ? QList<QSslCertificate>{} : QList<QSslCertificate>{ca});
  return true;
#endif
}

// An https address on 127.0.0.1 where nothing listens.
inline QString ClosedPortAddress() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return {};
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("https://127.0.0.1:%1/xy0abc/radeff.htm").arg(port);
}

// The toolkit's recording fake, but pages come from the real HTTPS client.
class HttpsFakeEffects : public tk::FakeEffects {
 public:
  bool FetchPage(const QString& address, QByteArray& body, std::optional<tk::FetchDeadline> deadline) override {
    fetched.append(address);
    const QCursor* cursor = QGuiApplication::overrideCursor();
    cursorAtFetch.append(cursor ? int(cursor->shape()) : -1);
    return FetchUrlOverHttps(address, body, deadline);
  }

  QList<int> cursorAtFetch;  // the override cursor's shape per fetch; -1: none

  // Beeps, boxes and opened addresses in order, each box with its title,
  // buttons, icon and centring.
  QStringList Events() const {
    static const char* const kIcons[] = {"", " question", " stop"};
    QStringList events;
    qsizetype next_box = 0;
    for (const QString& entry : log) {
      if (!entry.startsWith(QLatin1String("box "))) {
        events << entry;
        continue;
      }
      const tk::RecordedBox& box = boxes.at(next_box++);
      events << QStringLiteral("%1box %2%3 \"%4\": %5")
                    .arg(box.centred ? "centred " : "", box.buttons == tk::MsgButtons::Ok ? "Ok" : "YesNo",
                         kIcons[static_cast<int>(box.icon)], box.title, box.text);
    }
    return events;
  }
};

}  // namespace testing_https
