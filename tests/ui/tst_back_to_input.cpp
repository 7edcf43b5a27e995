// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the results window, by "&New Calculation" or by closing it, runs
// the start-up again: the input window returns with today's date and the
// month's shower. Closing the input window ends the program.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/state.h"
#include "tests/ui/program.h"

namespace {

using test::Input;

}  // namespace

class BackToInputTest : public QObject {
  Q_OBJECT
  tk::InstalledFakeEffects fx_;

 private slots:
  void init() {
    fx_.Fresh();
    fx_.today = QDate(2025, 4, 21);  // Lyrids
  }
  void cleanupTestCase() { UnloadAllWindows(); }

  void backToInput_data() {
    QTest::addColumn<bool>("close");
    QTest::newRow("New Calculation") << false;
    QTest::newRow("closing the results window") << true;
  }
  void backToInput() {
    QFETCH(bool, close);
    test::StartProgram();
    Input().Calendar1->ClickDay(QDate(2025, 8, 12));  // Perseids
    QCOMPARE(Input().MeteorShower_ComboBox->ListIndex(), 7);
    test::ClickStart();
    QPointer<Form4> used = &TheForm4();
    QPointer<Form2> graph = &TheForm2();
    QVERIFY(used->isVisible());
    used->Command3->show();  // as a drawn graph leaves it

    if (close)
      QVERIFY(used->close());
    else
      QTest::mouseClick(used->Command1, Qt::LeftButton);

    QVERIFY(Input().isVisible());
    QCOMPARE(Input().Calendar1->Value(), fx_.today);
    QCOMPARE(Input().MeteorShower_ComboBox->ListIndex(), 3);
    QVERIFY(!Input().Frame2->isHidden());
    QVERIFY(!Input().Command1->isHidden());
    QVERIFY(Input().Frame3->isHidden());

    Form4& results = TheForm4();
    QVERIFY(!results.isVisible());
    QCOMPARE(results.RichTextBox1->Text(), QString());
    QVERIFY(results.Label1->isHidden());
    QVERIFY(results.Command1->isHidden());
    QVERIFY(results.Command3->isHidden());
    QVERIFY(!TheForm2().isVisible());

    // Closing leaves a new results window and a new graph window; the old
    // ones are gone once the event loop has run.
    QCOMPARE(&results != used.data(), close);
    QCOMPARE(&TheForm2() != graph.data(), close);
    if (close) {
      QTest::qWait(0);
      QVERIFY(used.isNull());
      QVERIFY(graph.isNull());
    } else {
      QVERIFY(!results.Command3->isEnabled());
    }
  }

  // A run after a return starts from the fresh catalogue and an empty report.
  void secondRunAfterReturn() {
    test::StartProgram();
    test::ClickStart();
    const QString first = TheForm4().RichTextBox1->Text();
    QTest::mouseClick(TheForm4().Command1, Qt::LeftButton);
    test::ClickStart();
    QCOMPARE(TheForm4().RichTextBox1->Text(), first);
  }

  // Closed by the user, the graph window goes with the results window's
  // "&Show Best Direction"; the next touch makes a new one beside the
  // results window.
  void closingTheGraphWindowDiscardsIt() {
    test::StartProgram();
    test::ClickStart();
    QPointer<Form2> graph = &TheForm2();
    graph->show();
    TheForm4().Command3->show();

    QVERIFY(graph->close());

    QVERIFY(TheForm4().Command3->isHidden());
    QVERIFY(!Form2Loaded());
    QTest::qWait(0);
    QVERIFY(graph.isNull());
    Form2& again = TheForm2();
    QVERIFY(qAbs(again.LeftTwips() - (TheForm4().LeftTwips() + TheForm4().WidthTwips())) <= 15);
    QVERIFY(qAbs(again.TopTwips() - TheForm4().TopTwips()) <= 15);
  }

  void closingTheInputWindowEndsTheProgram() {
    test::StartProgram();
    QTimer::singleShot(0, [] { Input().close(); });
    QTimer guard;  // in case nothing ends the event loop
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Input().isVisible());
    QVERIFY(fx_.log.isEmpty());
  }
};

QTEST_MAIN(BackToInputTest)
#include "tst_back_to_input.moc"
