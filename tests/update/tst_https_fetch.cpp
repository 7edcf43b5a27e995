// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTPS client against servers of its own on 127.0.0.1: what counts as a
// fetched page, the certificate check, the time limit and the size bound.
#include <QElapsedTimer>
#include <QtTest>

#include "tests/update/local_https.h"
#include "update/https_fetch.h"

using namespace std::chrono_literals;
using testing_https::LocalHttpsServer;

namespace {

// Pairs a fetch's result with its duration, so a test can check both the outcome and that it ended
// within a time window.
struct Timed {
  bool fetched;
  qint64 elapsed;  // ms
};

// One fetch of `address` into `body`, and the milliseconds it took.
Timed TimedFetch(const QString& address, QByteArray& body,
                 std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) {
  // The clock starts right before the call, so the elapsed time covers only FetchUrlOverHttps and
  // not the caller's setup.
  QElapsedTimer clock;
  clock.start();
  const bool fetched = FetchUrlOverHttps(address, body, deadline);
  return {fetched, clock.elapsed()};
}

}  // namespace

class HttpsFetchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Read before any test changes it, so cleanupTestCase can put it back and
    // serverThatNeverAnswersIsGivenUp judges the real default rather than the 3 s set below.
    default_timeout_ = HttpsAttemptTimeout();
    const QString failure = pki_.Make();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Start needs the certificates and key that Make reads back, so Make has to succeed first.
    QVERIFY(trusted_.Start(pki_.local, pki_.key));
    QVERIFY(other_host_.Start(pki_.otherHost, pki_.key));
    QVERIFY(stranger_.Start(pki_.stranger, pki_.key));
    QVERIFY(testing_https::TrustTestCa(pki_.ca));
    SetHttpsAttemptTimeout(3s);  // a failing row must not stall the run
  }
  void cleanupTestCase() {
    // A null certificate withdraws the trust again; in the front build this removes the CA from
    // the user's root store, which would otherwise stay there after the run.
    testing_https::TrustTestCa(QSslCertificate());
    SetHttpsAttemptTimeout(default_timeout_);
  }

  void fetch_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QByteArray>("body");
    // Summed over all three servers, so a request that reaches a server other than the intended
    // one is still counted.
    QTest::addColumn<int>("requests");  // that reached the server

    // Bytes keeps the embedded NUL and the non-ASCII bytes, so the row shows the body comes back
    // byte for byte and is not cut at a NUL.
    const QByteArray page = testing_https::Bytes("<b>RADEFF V1.61</b>\0\xff\x80\r\n<");
    QTest::newRow("verified page, every byte kept") << trusted_.Address() << 200 << page << true << page << 1;
    QTest::newRow("empty page is a page") << trusted_.Address() << 200 << QByteArray() << true << QByteArray() << 1;
    QTest::newRow("error status page is still a page")
        << trusted_.Address() << 404 << QByteArray("gone") << true << QByteArray("gone") << 1;
    // Zero requests means the handshake failed before a complete request head reached any server,
    // since a server counts a request only once it sees the blank line.
    QTest::newRow("issuer not trusted: no request sent")
        << stranger_.Address() << 200 << page << false << QByteArray() << 0;
    QTest::newRow("certificate of another host: no request sent")
        << other_host_.Address() << 200 << page << false << QByteArray() << 0;
    // The port was free a moment before, so the connection is refused and no server counts a
    // request.
    QTest::newRow("closed port") << testing_https::ClosedPortAddress() << 200 << page << false << QByteArray() << 0;
  }
  void fetch() {
    QFETCH(QString, address);
    QFETCH(int, status);
    QFETCH(QByteArray, sent);
    QFETCH(bool, fetched);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    // Every server gets the same page, so whichever one is reached answers the same way and the
    // before/after sums catch a request on any of them.
    LocalHttpsServer* servers[] = {&trusted_, &other_host_, &stranger_};
    int before = 0;
    for (LocalHttpsServer* server : servers) {
      server->SetPage(sent, status);
      before += server->requests;
    }

    // Starting from a non-empty buffer shows the body is replaced rather than appended to, and
    // comes back empty on failure.
    QByteArray received("left over");
    QCOMPARE(FetchUrlOverHttps(address, received), fetched);
    QCOMPARE(received, body);
    int after = 0;
    for (LocalHttpsServer* server : servers) after += server->requests;
    QCOMPARE(after - before, requests);
    // Only rows aimed at trusted_ expect requests, so its last request line is the one this row
    // sent; the path comes from Address.
    if (requests > 0) QCOMPARE(trusted_.lastRequestLine, QByteArray("GET /xy0abc/radeff.htm HTTP/1.1"));
  }

  void serverThatNeverAnswersIsGivenUp() {
    // The update check makes up to 11 attempts; with the default limit they
    // must all end within a minute.
    QVERIFY(default_timeout_ * 11 < 1min);

    testing_https::SilentServer silent;
    QVERIFY(silent.Start());
    // With a 200 ms limit, the 150 ms floor below shows the fetch actually waited for an answer
    // instead of failing at once.
    SetHttpsAttemptTimeout(200ms);
    QByteArray body;
    const auto [fetched, elapsed] = TimedFetch(silent.Address(), body);
    // Restored before the checks, because a failing QVERIFY returns from the slot and would
    // otherwise leave 200 ms for the tests that follow.
    SetHttpsAttemptTimeout(3s);
    QVERIFY(!fetched);
    QVERIFY(body.isEmpty());
    QVERIFY2(elapsed >= 150 && elapsed < 2000, qPrintable(QString::number(elapsed)));
  }

  // Responses as a careless or hostile server sends them: each one is read
  // within its bounds or ends the attempt at its first fault.
  void protocol_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");

    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // The chunk sizes are hex 4 and 5, the ";x=y" extension is skipped and the "X: 1" trailer
    // after the zero chunk is dropped, giving the 9 bytes "RADE" + "FF V1".
    QTest::newRow("chunked body assembled")
        << ok + "Transfer-Encoding: chunked\r\n\r\n4\r\nRADE\r\n5;x=y\r\nFF V1\r\n0\r\nX: 1\r\n\r\n"
        << true << QByteArray("RADEFF V1") << 1;
    // With neither a length nor chunking, the body is everything until the server closes, which
    // kWhole mode does after writing.
    QTest::newRow("body up to the end of the connection") << ok + "\r\nhello" << true << QByteArray("hello") << 1;
    QTest::newRow("interim answer skipped")
        << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nok" << true << QByteArray("ok") << 1;
    QTest::newRow("LF-only head") << QByteArray("HTTP/1.0 200 OK\nContent-Length: 2\n\nok") << true << QByteArray("ok")
                                  << 1;
    const QByteArray gzip = testing_https::Bytes("\x1f\x8b\x08\0\0\0\0\0\0\x03\xed\xc1\x01\r\0\0\0");
    // The bytes must come back unchanged: the client passes them through as they were sent.
    QTest::newRow("compressed anyway: kept as sent, never unpacked")
        << ok + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzip.size()) + "\r\n\r\n" + gzip
        << true << gzip << 1;
    // The relative Location is answered by the SetResponseFor entry in protocol(), so it takes 2
    // requests in all.
    QTest::newRow("redirect followed within https")
        << QByteArray("HTTP/1.1 301 Moved\r\nLocation: /moved.htm\r\nContent-Length: 0\r\n\r\n") << true
        << QByteArray("moved") << 2;
    QTest::newRow("redirect to plain HTTP refused")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/\r\nContent-Length: 0\r\n\r\n") << false
        << QByteArray() << 1;
    // Location names the same path, so every answer is the same 302: one first request plus
    // kMaxRedirects followed ones.
    QTest::newRow("redirect loop ends after 5")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /xy0abc/radeff.htm\r\nContent-Length: 0\r\n\r\n") << false
        << QByteArray() << 1 + kMaxRedirects;
    // Only 5 of the 10 announced bytes arrive before the server closes.
    QTest::newRow("body shorter than its length")
        << ok + "Content-Length: 10\r\n\r\nshort" << false << QByteArray() << 1;
    QTest::newRow("two different lengths")
        << ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nok" << false << QByteArray() << 1;
    QTest::newRow("length not a number") << ok + "Content-Length: 2x\r\n\r\nok" << false << QByteArray() << 1;
    QTest::newRow("chunk size not a number") << ok + "Transfer-Encoding: chunked\r\n\r\nzz\r\nok\r\n0\r\n\r\n"
                                             << false << QByteArray() << 1;
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n") << false << QByteArray() << 1;
    QTest::newRow("head longer than its bound")
        << ok + "X-Long: " + QByteArray(kMaxHeadBytes, 'a') + "\r\nContent-Length: 2\r\n\r\nok" << false << QByteArray()
        << 1;
    // The fixed parts come to 43 bytes (17 status line, 3 "X: ", 2 CRLF, 19 length line, 2 blank
    // line), so the head is kMaxHeadBytes - 4 bytes in all, just inside the bound.
    QTest::newRow("head just within its bound")
        << ok + "X: " + QByteArray(kMaxHeadBytes - 47, 'a') + "\r\nContent-Length: 2\r\n\r\nok" << true
        << QByteArray("ok") << 1;
  }
  void protocol() {
    QFETCH(QByteArray, response);
    QFETCH(bool, fetched);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    // SetResponse clears the per-path answers, so SetResponseFor has to follow it.
    trusted_.SetResponse(response);
    trusted_.SetResponseFor("/moved.htm", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nmoved");
    const int before = trusted_.requests;
    QByteArray received("left over");
    QCOMPARE(FetchUrlOverHttps(trusted_.Address(), received), fetched);
    QCOMPARE(received, body);
    QCOMPARE(trusted_.requests - before, requests);
    // lastRequest holds the last head sent; for the redirect rows that is the followed request,
    // which must also ask for no encoding.
    QVERIFY(trusted_.lastRequest.contains("\r\nAccept-Encoding: identity\r\n"));
  }

  // Header lines without end: the attempt stops at the bound, long before
  // its time is up, and the server is left with the rest.
  void headerFloodIsCut() {
    // In flood mode only this status line is sent, followed by endless X-Flood header lines.
    trusted_.SetResponse("HTTP/1.1 200 OK\r\n");
    trusted_.SetMode(LocalHttpsServer::Mode::kFlood);
    // With 60 s allowed, only the head bound can end the attempt within the 30 s checked below.
    SetHttpsAttemptTimeout(60s);
    QByteArray body;
    const auto [fetched, elapsed] = TimedFetch(trusted_.Address(), body);
    // Reset before the checks, so a failing check does not leave the server flooding in later
    // tests.
    trusted_.SetMode(LocalHttpsServer::Mode::kWhole);
    SetHttpsAttemptTimeout(3s);
    QVERIFY(!fetched);
    QVERIFY(body.isEmpty());
    QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    // Staying under the server's 1 GiB cap shows the flood ended because the client closed the
    // connection.
    QVERIFY2(trusted_.flooded < (qint64(1) << 30), qPrintable(QString::number(trusted_.flooded)));
  }

  // A byte now and then: the deadline ends it, as it ends every fetch.
  void tricklingServerEndsAtTheDeadline() {
    // At one byte every 20 ms, a 2000-byte body alone would take about 40 s, far past the 300 ms
    // deadline.
    trusted_.SetPage(QByteArray(2000, 'x'));
    trusted_.SetMode(LocalHttpsServer::Mode::kTrickle);
    const auto deadline = std::chrono::steady_clock::now() + 300ms;
    QByteArray body;
    const auto [fetched, elapsed] = TimedFetch(trusted_.Address(), body, deadline);
    // Past the deadline no fetch starts.
    const int before = trusted_.requests;
    // The first fetch took at least 250 ms, so the deadline has passed, and an unchanged request
    // count shows this call connected to nothing.
    QVERIFY(!FetchUrlOverHttps(trusted_.Address(), body, deadline));
    QCOMPARE(trusted_.requests, before);
    // Set back to kWhole before the checks that follow.
    trusted_.SetMode(LocalHttpsServer::Mode::kWhole);
    QVERIFY(!fetched);
    QVERIFY2(elapsed >= 250 && elapsed < 2500, qPrintable(QString::number(elapsed)));
  }

  void hugePageIsCutAtTheBound() {
    QByteArray sent;
    sent.reserve(4 * kMaxPageBytes);
    // Numbers separated by spaces make every stretch of the page distinct, so the prefix
    // comparison below would catch skipped or reordered bytes.
    for (int i = 0; sent.size() < 4 * kMaxPageBytes; ++i) sent += QByteArray::number(i) + ' ';
    trusted_.SetPage(sent);
    QByteArray body;
    // An oversized page still counts as fetched; it is only cut at kMaxPageBytes.
    QVERIFY(FetchUrlOverHttps(trusted_.Address(), body));
    QCOMPARE(body.size(), kMaxPageBytes);
    QVERIFY(body == sent.left(kMaxPageBytes));
  }

 private:
  // Make must fill this before any server starts.
  testing_https::TestPki pki_;
  LocalHttpsServer trusted_;
  LocalHttpsServer other_host_;
  LocalHttpsServer stranger_;
  std::chrono::milliseconds default_timeout_{};
};

QTEST_MAIN(HttpsFetchTest)
#include "tst_https_fetch.moc"
