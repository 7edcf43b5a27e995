// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "tests/common/fake_effects.h"
#include "toolkit/effects.h"
#include "toolkit/window.h"

class TestEffects : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void CentredPosition_data();
  void CentredPosition();
  void ArmedCentringServesOneBox();
  void FakeAnswersFromQueue();
  void ScopedEffectsRestoresPrevious();
  void PageFetcherInstalledByProgram();
  void RealBoxCentredOnActiveWindowOnce();
  void RealBoxAnswers();
  void RealBoxRightAfterAnotherCentredOnItsWindow();
  void RealBoxWithoutTitleShowsNoName();
};

namespace {

struct ShownBox {
  QPoint position;
  QSize size;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits (without blocking the test) for the next modal message box, records
// it and presses the button `press` finds in it.
void AnswerNextBox(ShownBox& shown, std::function<QAbstractButton*(QMessageBox&)> press) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    shown = {box->frameGeometry().topLeft(), box->frameGeometry().size(), box->windowTitle(), box->text(), box->icon()};
    press(*box)->click();
    poll->deleteLater();
  });
  poll->start();
}

QAbstractButton* Ok(QMessageBox& box) { return box.button(QMessageBox::Ok); }

}  // namespace

// The program sets its icon once, for the whole application.
void TestEffects::initTestCase() { QApplication::setWindowIcon(tk::ProgramIcon()); }

void TestEffects::CentredPosition_data() {
  QTest::addColumn<QRect>("active");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<QPoint>("position");
  QTest::newRow("301 wide at 100: 150.5 rounds to even 150")
      << QRect(100, 100, 301, 200) << QSize(200, 100) << QPoint(150, 150);
  QTest::newRow("303 wide at 100: 151.5 rounds to even 152")
      << QRect(100, 100, 303, 200) << QSize(200, 100) << QPoint(152, 150);
  QTest::newRow("odd height: 250.5 rounds to 250") << QRect(0, 100, 200, 301) << QSize(100, 100) << QPoint(50, 200);
  QTest::newRow("box wider than window extends past both sides")
      << QRect(100, 100, 200, 100) << QSize(400, 50) << QPoint(0, 125);
  QTest::newRow("box larger than window near the screen edge")
      << QRect(0, 0, 100, 60) << QSize(300, 120) << QPoint(-100, -30);
  QTest::newRow("window left of the screen") << QRect(-500, 10, 300, 300) << QSize(101, 101) << QPoint(-400, 110);
}

void TestEffects::CentredPosition() {
  QFETCH(QRect, active);
  QFETCH(QSize, box);
  QFETCH(QPoint, position);
  QCOMPARE(tk::CentredPosition(active, box), position);
}

void TestEffects::ArmedCentringServesOneBox() {
  tk::FakeEffects fx;
  tk::ScopedEffects install(fx);
  tk::ArmCentring();
  tk::ArmCentring();  // twice before one box
  QVERIFY(tk::CentringArmed());
  tk::MsgBox("first", "");
  QVERIFY(!tk::CentringArmed());
  tk::MsgBox("second", "", tk::MsgButtons::YesNo, tk::MsgIcon::Question);
  QCOMPARE(fx.boxes.size(), 2);
  QVERIFY(fx.boxes[0].centred);
  QVERIFY(!fx.boxes[1].centred);
  QCOMPARE(fx.boxes[1].buttons, tk::MsgButtons::YesNo);
  QCOMPARE(fx.boxes[1].icon, tk::MsgIcon::Question);
}

void TestEffects::FakeAnswersFromQueue() {
  tk::FakeEffects fx;
  tk::ScopedEffects install(fx);
  fx.answers = {tk::MsgResult::Yes};
  QCOMPARE(tk::MsgBox("q", "", tk::MsgButtons::YesNo), tk::MsgResult::Yes);
  QCOMPARE(tk::MsgBox("q", "", tk::MsgButtons::YesNo), tk::MsgResult::No);
  QCOMPARE(tk::MsgBox("i", ""), tk::MsgResult::Ok);
  tk::Fx().Beep(800, 200);
  QCOMPARE(fx.log, (QStringList{"box q", "box q", "box i", "beep 800 200"}));
}

void TestEffects::ScopedEffectsRestoresPrevious() {
  QVERIFY(tk::InstalledEffects() == nullptr);
  tk::FakeEffects outer_fx, inner_fx;
  {
    tk::ScopedEffects outer(outer_fx);
    {
      tk::ScopedEffects inner(inner_fx);
      QCOMPARE(&tk::Fx(), &inner_fx);
    }
    QCOMPARE(&tk::Fx(), &outer_fx);
  }
  QVERIFY(tk::InstalledEffects() == nullptr);
}

void TestEffects::PageFetcherInstalledByProgram() {
  QByteArray body;
  QVERIFY(!tk::Fx().FetchPage("https://www.xy0abc.example/", body, std::nullopt));
  QString asked;
  std::optional<tk::FetchDeadline> handed;
  tk::SetPageFetcher([&](const QString& address, QByteArray& page, std::optional<tk::FetchDeadline> deadline) {
    asked = address;
    handed = deadline;
    page = ">RADEFF V1.62<";
    return true;
  });
  // The caller's deadline reaches the fetcher as it was given.
  const tk::FetchDeadline by = std::chrono::steady_clock::now() + std::chrono::seconds(7);
  QVERIFY(tk::Fx().FetchPage("https://www.xy0abc.example/", body, by));
  QCOMPARE(asked, QString("https://www.xy0abc.example/"));
  QCOMPARE(body, QByteArray(">RADEFF V1.62<"));
  QVERIFY(handed == by);
  QVERIFY(tk::Fx().FetchPage("https://www.xy0abc.example/", body, std::nullopt));
  QVERIFY(!handed.has_value());
  tk::SetPageFetcher({});
  QVERIFY(!tk::Fx().FetchPage("https://www.xy0abc.example/", body, std::nullopt));
}

// The real box, answered by a timer: the armed one is centred on the active
// window, the next one opens at the default place.
void TestEffects::RealBoxCentredOnActiveWindowOnce() {
  tk::Window window;
  // Off the screen's centre, and with room around it: a headless screen
  // keeps new windows on it.
  window.SetOuterTwips(3000, 1500, 7500, 6000);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  ShownBox first;
  AnswerNextBox(first, Ok);
  tk::ArmCentring();
  QCOMPARE(tk::MsgBox("There was an error when trying to open the default browser", "Error", tk::MsgButtons::Ok,
                      tk::MsgIcon::Stop),
           tk::MsgResult::Ok);
  QCOMPARE(first.title, QString("Error"));
  QCOMPARE(first.icon, QMessageBox::Critical);
  QCOMPARE(first.position, tk::CentredPosition(window.frameGeometry(), first.size));

  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  ShownBox second;
  AnswerNextBox(second, Ok);
  tk::MsgBox("No updates available. You have the latest version !", "UpdateCheck");
  QVERIFY(!second.size.isEmpty());
  QVERIFY(second.position != tk::CentredPosition(window.frameGeometry(), second.size));
}

void TestEffects::RealBoxAnswers() {
  ShownBox shown;
  AnswerNextBox(shown, [](QMessageBox& box) { return box.button(QMessageBox::No); });
  QCOMPARE(tk::MsgBox("Open the page?", "UpdateCheck", tk::MsgButtons::YesNo, tk::MsgIcon::Question),
           tk::MsgResult::No);
  QCOMPARE(shown.icon, QMessageBox::Question);
  AnswerNextBox(shown, [](QMessageBox& box) { return box.button(QMessageBox::Yes); });
  QCOMPARE(tk::MsgBox("Open the page?", "UpdateCheck", tk::MsgButtons::YesNo, tk::MsgIcon::Question),
           tk::MsgResult::Yes);
  QCOMPARE(shown.text, QString("Open the page?"));
}

// A box that follows another at once opens while no window is active yet,
// the focus being on its way back from the closed box: it is centred on the
// window that was active before.
void TestEffects::RealBoxRightAfterAnotherCentredOnItsWindow() {
  tk::Window window;
  window.SetOuterTwips(3000, 1500, 7500, 6000);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  ShownBox first;
  AnswerNextBox(first, Ok);
  tk::MsgBox("Can't connect.", "Update check is not possible");
  QApplication::setActiveWindow(nullptr);
  QVERIFY(!QApplication::activeWindow());

  ShownBox second;
  AnswerNextBox(second, Ok);
  tk::ArmCentring();
  tk::MsgBox("No updates available. You have the latest version !", "UpdateCheck");
  QVERIFY(!second.size.isEmpty());
  QCOMPARE(second.position, tk::CentredPosition(window.frameGeometry(), second.size));
}

// The window system puts the program's name where a title is empty.
void TestEffects::RealBoxWithoutTitleShowsNoName() {
  ShownBox shown;
  QIcon icon;
  AnswerNextBox(shown, [&icon](QMessageBox& box) {
    icon = box.windowIcon();
    return box.button(QMessageBox::Ok);
  });
  tk::MsgBox("Please select the day", QString());
  QCOMPARE(shown.text, QString("Please select the day"));
  QVERIFY(!shown.title.isEmpty());
  QCOMPARE(shown.title.trimmed(), QString());
  QCOMPARE(icon.availableSizes(), tk::ProgramIcon().availableSizes());
  QVERIFY(!icon.pixmap(32).isNull());
}

QTEST_MAIN(TestEffects)
#include "tst_effects.moc"
