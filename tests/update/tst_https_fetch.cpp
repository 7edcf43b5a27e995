// The HTTPS client against servers of its own on 127.0.0.1: what counts as a
// fetched page, the certificate check, the time limit and the size bound.
#include <QElapsedTimer>
#include <QtTest>

#include "tests/update/local_https.h"
#include "update/https_fetch.h"

using namespace std::chrono_literals;
using testing_https::LocalHttpsServer;

class HttpsFetchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    default_timeout_ = HttpsAttemptTimeout();
    const QString failure = pki_.Make();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(trusted_.Start(pki_.local, pki_.key));
    QVERIFY(other_host_.Start(pki_.otherHost, pki_.key));
    QVERIFY(stranger_.Start(pki_.stranger, pki_.key));
    SetExtraCaCertificates({pki_.ca});
    SetHttpsAttemptTimeout(3s);  // a failing row must not stall the run
  }
  void cleanupTestCase() {
    SetExtraCaCertificates({});
    SetHttpsAttemptTimeout(default_timeout_);
  }

  void fetch_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");  // that reached the server

    const QByteArray page = testing_https::Bytes("<b>RADEFF V1.61</b>\0\xff\x80\r\n<");
    QTest::newRow("verified page, every byte kept")
        << trusted_.Address() << 200 << page << true << page << 1;
    QTest::newRow("empty page is a page") << trusted_.Address() << 200 << QByteArray() << true
                                          << QByteArray() << 1;
    QTest::newRow("error status page is still a page")
        << trusted_.Address() << 404 << QByteArray("gone") << true << QByteArray("gone") << 1;
    QTest::newRow("issuer not trusted: no request sent")
        << stranger_.Address() << 200 << page << false << QByteArray() << 0;
    QTest::newRow("certificate of another host: no request sent")
        << other_host_.Address() << 200 << page << false << QByteArray() << 0;
    QTest::newRow("closed port") << testing_https::ClosedPortAddress() << 200 << page << false
                                 << QByteArray() << 0;
  }
  void fetch() {
    QFETCH(QString, address);
    QFETCH(int, status);
    QFETCH(QByteArray, sent);
    QFETCH(bool, fetched);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    LocalHttpsServer* servers[] = {&trusted_, &other_host_, &stranger_};
    int before = 0;
    for (LocalHttpsServer* server : servers) {
      server->SetPage(sent, status);
      before += server->requests;
    }

    QByteArray received("left over");
    QCOMPARE(FetchUrlOverHttps(address, received), fetched);
    QCOMPARE(received, body);
    int after = 0;
    for (LocalHttpsServer* server : servers) after += server->requests;
    QCOMPARE(after - before, requests);
    if (requests > 0) QCOMPARE(trusted_.lastRequestLine, QByteArray("GET /xy0abc/radeff.htm HTTP/1.1"));
  }

  void serverThatNeverAnswersIsGivenUp() {
    // The update check makes up to 11 attempts; with the default limit they
    // must all end within a minute.
    QVERIFY(default_timeout_ * 11 < 1min);

    testing_https::SilentServer silent;
    QVERIFY(silent.Start());
    SetHttpsAttemptTimeout(200ms);
    QElapsedTimer clock;
    clock.start();
    QByteArray body;
    const bool fetched = FetchUrlOverHttps(silent.Address(), body);
    const qint64 elapsed = clock.elapsed();
    SetHttpsAttemptTimeout(3s);
    QVERIFY(!fetched);
    QVERIFY(body.isEmpty());
    QVERIFY2(elapsed >= 150 && elapsed < 2000, qPrintable(QString::number(elapsed)));
  }

  void hugePageIsCutAtTheBound() {
    QByteArray sent;
    sent.reserve(4 * kMaxPageBytes);
    for (int i = 0; sent.size() < 4 * kMaxPageBytes; ++i) sent += QByteArray::number(i) + ' ';
    trusted_.SetPage(sent);
    QByteArray body;
    QVERIFY(FetchUrlOverHttps(trusted_.Address(), body));
    QCOMPARE(body.size(), kMaxPageBytes);
    QVERIFY(body == sent.left(kMaxPageBytes));
  }

 private:
  testing_https::TestPki pki_;
  LocalHttpsServer trusted_;
  LocalHttpsServer other_host_;
  LocalHttpsServer stranger_;
  std::chrono::milliseconds default_timeout_{};
};

QTEST_MAIN(HttpsFetchTest)
#include "tst_https_fetch.moc"
