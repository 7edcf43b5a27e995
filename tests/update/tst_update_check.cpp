// SPDX-License-Identifier: GPL-3.0-or-later
// The update check end to end: the real HTTPS client against a page served on
// 127.0.0.1, with the boxes, beeps and links recorded by a fake seam.
#include <QElapsedTimer>
#include <QtTest>

#include "core/state.h"
#include "tests/update/local_https.h"
#include "update/https_fetch.h"
#include "update/update_check.h"

using namespace std::chrono_literals;

namespace {

// These strings follow HttpsFakeEffects::Events: an optional "centred ", the buttons, an icon word
// (none for the plain icon), the quoted title and the text.
const QString kFailureBox =
    "box Ok \"Update check is not possible\": Can't connect. Make sure host and port are correct "
    "or even if host exists and check your firewall settings.";
const QString kNoUpdatesBox = "centred box Ok \"UpdateCheck\": No updates available. You have the latest version !";
const QString kBeep = "beep 800 200";

QString OfferBox(const QString& version) {
  // The two blanks around the version and the CRLFs must match the update check's text exactly,
  // because Events is compared as whole strings.
  return "box YesNo question \"UpdateCheck\": Version  V" + version +
         "  is available !  \r\nDo you want to open the download page in your web browser ?\r\n";
}

// A page whose terminator "<" of the version 2.0 is the given 1-based character.
QByteArray TerminatorAt(int position) {
  // The tail is 13 characters, so position - 13 padding characters put its final "<" at the given
  // position; for 32767 that is 32754 'x's.
  const QByteArray tail(">RADEFF V2.0<");
  return QByteArray(position - tail.size(), 'x') + tail + "/b>";
}

}  // namespace

// One trusted server is shared by every test, while the fake effects are made new for each test.
class UpdateCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString failure = pki_.Make();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(server_.Start(pki_.local, pki_.key));
    QVERIFY(testing_https::TrustTestCa(pki_.ca));
    // Saved after trust is set up, so cleanup and silentServerHeldToTheDeadline can restore the
    // defaults.
    default_timeout_ = HttpsAttemptTimeout();
    default_deadline_ = UpdateCheckDeadline();
  }
  void cleanupTestCase() { testing_https::TrustTestCa(QSslCertificate()); }
  void init() {
    // A new fake for each test starts its fetches, log and boxes empty.
    fx_ = std::make_unique<testing_https::HttpsFakeEffects>();
    tk::SetEffects(fx_.get());
    // 1.61 is the installed version that every row below compares against.
    State.AppVersion = "1.61";
  }
  void cleanup() {
    // Removed before init replaces fx_, and the attempt limit is restored after tests that shorten
    // it.
    tk::SetEffects(nullptr);
    SetHttpsAttemptTimeout(default_timeout_);
  }

  void publishedVersion_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("version");  // as the offer names it

    QTest::newRow("1.61 is not newer") << QByteArray("<p><b>RADEFF V1.61</b></p>") << false << "";
    QTest::newRow("1.7 is newer than 1.61") << QByteArray("<b>RADEFF V1.7</b>") << true << "1.7";
    // As 1.1 this is older than 1.61, so nothing is offered.
    QTest::newRow("1.10 reads as 1.1") << QByteArray("<b>RADEFF V1.10</b>") << false << "";
    QTest::newRow("blanks around the version dropped") << QByteArray("<b>RADEFF V 1.62\r\n</b>") << true << "1.62";
    // Sixteen characters is the longest version accepted; the next row with seventeen gets no
    // offer.
    QTest::newRow("16 characters") << QByteArray("<b>RADEFF V2.00000000000000</b>") << true << "2.00000000000000";
    // Anything else is the server's words, never shown: no newer version.
    QTest::newRow("1.62 followed by letters") << QByteArray("<b>RADEFF V1.62beta</b>") << false << "";
    QTest::newRow("17 characters") << QByteArray("<b>RADEFF V2.000000000000000</b>") << false << "";
    QTest::newRow("a notice of the server's")
        << QByteArray("<b>RADEFF V9.0 SECURITY WARNING: your PC is infected, call +1 555 0100</b>") << false << "";
    QTest::newRow("points only") << QByteArray("<b>RADEFF V..</b>") << false << "";
    QTest::newRow("32 K characters") << QByteArray(">RADEFF V9" + QByteArray(32000, '9') + "<") << false << "";
    // Only the first marker counts, and 1.5 is older than 1.61.
    QTest::newRow("first of two markers counts") << QByteArray("<b>RADEFF V1.5</b><b>RADEFF V9.0</b>") << false << "";
    QTest::newRow("no marker") << QByteArray("<b>RADEFF 9.0</b>") << false << "";
    QTest::newRow("marker is case-sensitive") << QByteArray("<b>radeff v9.0</b>") << false << "";
    QTest::newRow("version not a number") << QByteArray("<b>RADEFF Vnext</b>") << false << "";
    QTest::newRow("marker without a later <") << QByteArray("<b>RADEFF V9.0") << false << "";
    QTest::newRow("empty page") << QByteArray() << false << "";
    // The terminator may lie at character 32767 at most; one character later, the version is no
    // longer read.
    QTest::newRow("terminator at character 32767") << TerminatorAt(32767) << true << "2.0";
    QTest::newRow("terminator at character 32768") << TerminatorAt(32768) << false << "";
    QTest::newRow("bytes that are not text around it")
        << testing_https::Bytes("\0\xff\x80\x1b<b>RADEFF V1.7</b>\0") << true << "1.7";
    QTest::newRow("control characters in it") << testing_https::Bytes("<b>RADEFF V1.7\0\x1b[2J\xfe</b>") << false << "";
    QByteArray huge("<b>RADEFF V1.7</b>");
    // The marker sits at the very start of a page six times kMaxPageBytes long, so the cut page
    // still names 1.7.
    huge += QByteArray(6 * kMaxPageBytes, '\xff');
    QTest::newRow("huge page naming 1.7 first") << huge << true << "1.7";
  }
  void publishedVersion() {
    QFETCH(QByteArray, page);
    QFETCH(bool, offered);
    QFETCH(QString, version);
    server_.SetPage(page);

    // The result is true only when an offer was made, and a page that is fetched is fetched once.
    QCOMPARE(CheckForUpdate(server_.Address()), offered);
    QCOMPARE(fx_->fetched.size(), 1);
    const QStringList expected = offered ? QStringList{OfferBox(version)} : QStringList{};
    QCOMPARE(fx_->Events(), expected);  // answered No: nothing opened
  }

  void answerToTheOffer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Yes opens our own page") << int(tk::MsgResult::Yes) << true;
    QTest::newRow("No opens nothing") << int(tk::MsgResult::No) << false;
  }
  void answerToTheOffer() {
    QFETCH(int, answer);
    QFETCH(bool, opens);
    // The page points elsewhere; only the address that was fetched may open.
    server_.SetPage(
        "<a href=\"https://elsewhere.example/\">https://elsewhere.example/</a>"
        "<b>RADEFF V2.0</b>");
    // The queued answer is what the fake returns for the offer box.
    fx_->answers.push_back(static_cast<tk::MsgResult>(answer));

    QVERIFY(CheckForUpdate(server_.Address()));  // true whatever the answer
    QStringList expected{OfferBox("2.0")};
    // The opened address is the one that was fetched, not the link on the page.
    if (opens) expected << "open " + server_.Address();
    QCOMPARE(fx_->Events(), expected);
  }

  void unreachableServerIsTriedElevenTimes() {
    // Each of the 11 attempts is refused, and only after the last one come the beep and the single
    // failure box.
    QCOMPARE(CheckForUpdateOutcome(testing_https::ClosedPortAddress()), UpdateOutcome::kNotFetched);
    QCOMPARE(fx_->fetched.size(), 11);
    QCOMPARE(fx_->Events(), (QStringList{kBeep, kFailureBox}));
  }

  void serverThatNeverAnswersStillEnds() {
    testing_https::SilentServer silent;
    QVERIFY(silent.Start());
    // Eleven attempts of 50 ms each make about 550 ms, well under the 5000 ms checked below.
    SetHttpsAttemptTimeout(50ms);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(CheckForUpdate(silent.Address()), false);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fx_->fetched.size(), 11);
    QCOMPARE(fx_->Events(), (QStringList{kBeep, kFailureBox}));
  }

  // A server that accepts and never answers holds the check for its
  // deadline in all, not for 11 attempts' time limits: the attempt under way
  // is cut short and no other starts.
  void silentServerHeldToTheDeadline() {
    testing_https::SilentServer silent;
    QVERIFY(silent.Start());
    // The default 5000 ms limit is far above the 300 ms deadline, so ending within 3000 ms can
    // only come from the deadline.
    QCOMPARE(HttpsAttemptTimeout(), std::chrono::milliseconds(5000));
    SetUpdateCheckDeadline(300ms);
    QElapsedTimer clock;
    clock.start();
    const bool offered = CheckForUpdate(silent.Address());
    const qint64 elapsed = clock.elapsed();
    // Restored before the checks, because a failing QVERIFY returns from the slot early.
    SetUpdateCheckDeadline(default_deadline_);
    QVERIFY(!offered);
    QVERIFY2(elapsed >= 250 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    // One fetch shows the attempt was cut short at the deadline and no other attempt was started.
    QCOMPARE(fx_->fetched.size(), 1);
    QCOMPARE(fx_->Events(), (QStringList{kBeep, kFailureBox}));
  }

  // The wait cursor while the check blocks, and not over the boxes.
  void busyCursorWhileFetching_data() {
    QTest::addColumn<bool>("reachable");
    QTest::newRow("page fetched") << true;
    QTest::newRow("unreachable: the failure box") << false;
  }
  void busyCursorWhileFetching() {
    QFETCH(bool, reachable);
    server_.SetPage("<b>RADEFF V1.7</b>");
    QList<bool> busyAtBox;
    // Records, for each box, whether an override cursor was set at the moment the box was shown.
    fx_->on_box = [&](const tk::RecordedBox&) { busyAtBox << (QGuiApplication::overrideCursor() != nullptr); };
    CheckForUpdate(reachable ? server_.Address() : testing_https::ClosedPortAddress());
    // Each fetch happens under the wait cursor: once when reachable, 11 times when not.
    QCOMPARE(fx_->cursorAtFetch, QList<int>(reachable ? 1 : 11, int(Qt::WaitCursor)));
    // Either way exactly one box is shown, either the offer or the failure box, and no override
    // cursor is set over it.
    QCOMPARE(busyAtBox, QList<bool>{false});
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  void checkButton_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("newer version: the offer only")
        << true << QByteArray("<b>RADEFF V1.7</b>") << QStringList{OfferBox("1.7")};
    QTest::newRow("same version: beep, centred No updates")
        << true << QByteArray("<b>RADEFF V1.61</b>") << QStringList{kBeep, kNoUpdatesBox};
    // A page that was fetched, though empty, names no newer version.
    QTest::newRow("empty page: beep, centred No updates") << true << QByteArray() << QStringList{kBeep, kNoUpdatesBox};
    // Not "You have the latest version" after a failure: nothing was learnt.
    QTest::newRow("unreachable: the failure box only") << false << QByteArray() << QStringList{kBeep, kFailureBox};
  }
  void checkButton() {
    QFETCH(bool, reachable);
    QFETCH(QByteArray, page);
    QFETCH(QStringList, events);
    server_.SetPage(page);
    CheckForUpdatesClicked(reachable ? server_.Address() : testing_https::ClosedPortAddress());
    QCOMPARE(fx_->Events(), events);
    QVERIFY(!tk::CentringArmed());  // the arming was used by its box
  }

  void pageAddressIsTheProgramsUpdatePage() {
    // The path matches the one the test servers use in Address, so the tests ask for the same page
    // as the program.
    const QUrl address(UpdatePageAddress());
    QCOMPARE(address.scheme(), QString("https"));
    QVERIFY(!address.host().isEmpty());
    QCOMPARE(address.path(), QString("/xy0abc/radeff.htm"));
  }

 private:
  testing_https::TestPki pki_;
  testing_https::LocalHttpsServer server_;
  std::unique_ptr<testing_https::HttpsFakeEffects> fx_;
  std::chrono::milliseconds default_timeout_{};
  std::chrono::milliseconds default_deadline_{};
};

QTEST_MAIN(UpdateCheckTest)
#include "tst_update_check.moc"
