// Every control of the five windows lies inside its container, and so inside
// its window's client area, but for the few the windows were designed with
// reaching past an edge.
#include <QTest>

#include "tests/ui/program.h"
#include "ui/about_window.h"
#include "ui/hint_window.h"

namespace {

// The controls of a window: its named widgets, without the parts Qt makes
// inside its own widgets.
QList<QWidget*> Controls(const tk::Window& window) {
  QList<QWidget*> controls;
  for (QWidget* w : window.Client()->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) controls << w;
  }
  return controls;
}

tk::Window* Window(const QString& name) {
  if (name == "Form2") return &TheForm2();
  if (name == "Form3") return &TheForm3();
  if (name == "Form4") return &TheForm4();
  if (name == "frmInfo") {
    ShowAboutWindowOver(TheForm3());
    return AboutWindow();
  }
  ShowHintWindowOver(TheForm3());
  return HintWindow();
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT
  tk::FakeEffects fx_;
  tk::ScopedEffects install_{fx_};

 private slots:
  void cleanupTestCase() { UnloadAllWindows(); }

  void controlsInsideTheClientArea_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("controls");
    QTest::addColumn<QStringList>("overhanging");
    QTest::newRow("input window") << "Form3" << 18 << QStringList();
    // The report is wider than the window; the notice's box reaches below
    // its bottom edge, its one line of text does not.
    QTest::newRow("results window") << "Form4" << 5 << QStringList{"RichTextBox1", "Label1"};
    QTest::newRow("graph window") << "Form2" << 14 << QStringList();
    // The about text's box and the hint's link label are wider than their
    // windows; their texts end inside.
    QTest::newRow("about window") << "frmInfo" << 5 << QStringList{"Text1"};
    QTest::newRow("hint window") << "frmIbo" << 3 << QStringList{"lblHyperlink"};
  }
  void controlsInsideTheClientArea() {
    QFETCH(QString, window);
    QFETCH(int, controls);
    QFETCH(QStringList, overhanging);
    test::StartProgram();
    tk::Window* w = Window(window);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), window);
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(w->Client()->geometry()));

    const QList<QWidget*> all = Controls(*w);
    QCOMPARE(all.size(), controls);
    for (const QWidget* control : all) {
      const QRect container(QPoint(0, 0), control->parentWidget()->size());
      const bool inside = container.contains(control->geometry());
      const QString where = QString("%1 at %2,%3 %4x%5 in %6x%7")
                                .arg(control->objectName())
                                .arg(control->x())
                                .arg(control->y())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(container.width())
                                .arg(container.height());
      QVERIFY2(inside != overhanging.contains(control->objectName()), qPrintable(where));
    }
  }

  // Only the graph window can be minimised; none can be maximised.
  void titleBarButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("input window") << "Form3" << false;
    QTest::newRow("results window") << "Form4" << false;
    QTest::newRow("graph window") << "Form2" << true;
    QTest::newRow("about window") << "frmInfo" << false;
    QTest::newRow("hint window") << "frmIbo" << false;
  }
  void titleBarButtons() {
    QFETCH(QString, window);
    QFETCH(bool, minimise);
    test::StartProgram();
    const tk::Window* w = Window(window);
    QVERIFY(w);
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->minimumSize(), w->maximumSize());
  }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
