// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "toolkit/calendar.h"
#include "toolkit/geometry.h"

class TestCalendar : public QObject {
  Q_OBJECT
 private slots:
  void SetValueRaisesNoEvent();
  void PageChangeLeavesNoDay_data();
  void PageChangeLeavesNoDay();
  void NavigationButtonTurnsPage();
  void ClickedDayIsSelected();
  void DayOfAnotherPageTurnsPageFirst();
  void MouseClickOnDay();
  void KeyboardChoosesDay();
  void HighlightOnlyWhileADayIsChosen_data();
  void HighlightOnlyWhileADayIsChosen();
  void DayNamesInBackColourWithoutWeekNumbers();
};

namespace {

// Records the events in order, with the Day each handler finds.
struct Events {
  QStringList seen;
  explicit Events(tk::MonthCalendar& calendar) {
    QObject::connect(&calendar, &tk::MonthCalendar::Click, &calendar,
                     [this, &calendar] { seen << QString("Click %1").arg(calendar.Day()); });
    QObject::connect(&calendar, &tk::MonthCalendar::NewMonth, &calendar,
                     [this, &calendar] { seen << QString("NewMonth %1").arg(calendar.Day()); });
    QObject::connect(&calendar, &tk::MonthCalendar::NewYear, &calendar,
                     [this, &calendar] { seen << QString("NewYear %1").arg(calendar.Day()); });
  }
};

// The day numbers that the grid shows highlighted.
QStringList Highlighted(const tk::MonthCalendar& calendar) {
  const auto* view = calendar.Widget()->findChild<QTableView*>("qt_calendar_calendarview");
  QStringList days;
  if (view == nullptr) return {"no grid"};
  for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) days << index.data().toString();
  return days;
}

}  // namespace

void TestCalendar::SetValueRaisesNoEvent() {
  tk::MonthCalendar calendar;
  Events events(calendar);
  calendar.SetValue(QDate(2025, 4, 21));
  calendar.SetValue(QDate(2026, 1, 5));  // another month and year
  QVERIFY(events.seen.isEmpty());
  QCOMPARE(calendar.Value(), QDate(2026, 1, 5));
  QCOMPARE(calendar.Year(), 2026);
  QCOMPARE(calendar.Month(), 1);
  QCOMPARE(calendar.Day(), 5);
  QCOMPARE(calendar.Widget()->yearShown(), 2026);
  QCOMPARE(calendar.Widget()->monthShown(), 1);
}

void TestCalendar::PageChangeLeavesNoDay_data() {
  QTest::addColumn<QDate>("from");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<QStringList>("events");
  QTest::newRow("next month") << QDate(2025, 4, 21) << 2025 << 5 << QStringList{"NewMonth 0"};
  QTest::newRow("same month next year") << QDate(2025, 4, 21) << 2026 << 4 << QStringList{"NewYear 0"};
  QTest::newRow("December to January") << QDate(2025, 12, 31) << 2026 << 1 << QStringList{"NewYear 0", "NewMonth 0"};
}

void TestCalendar::PageChangeLeavesNoDay() {
  QFETCH(QDate, from);
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(QStringList, events);
  tk::MonthCalendar calendar;
  calendar.SetValue(from);
  Events seen(calendar);
  calendar.ShowPage(year, month);
  QCOMPARE(seen.seen, events);
  QCOMPARE(calendar.Year(), year);
  QCOMPARE(calendar.Month(), month);
  QCOMPARE(calendar.Day(), 0);
  QVERIFY(calendar.Value().isNull());
  // Back to the first page: still no day until one is clicked.
  calendar.ShowPage(from.year(), from.month());
  QCOMPARE(calendar.Day(), 0);
}

void TestCalendar::NavigationButtonTurnsPage() {
  tk::MonthCalendar calendar;
  calendar.SetValue(QDate(2025, 4, 21));
  calendar.show();
  Events events(calendar);
  auto* next = calendar.Widget()->findChild<QToolButton*>("qt_calendar_nextmonth");
  QVERIFY(next);
  next->click();
  QCOMPARE(events.seen, QStringList{"NewMonth 0"});
  QCOMPARE(calendar.Month(), 5);
  QCOMPARE(calendar.Day(), 0);
}

void TestCalendar::ClickedDayIsSelected() {
  tk::MonthCalendar calendar;
  calendar.SetValue(QDate(2025, 4, 21));
  calendar.ShowPage(2025, 5);
  Events events(calendar);
  calendar.ClickDay(QDate(2025, 5, 13));
  QCOMPARE(events.seen, QStringList{"Click 13"});
  QCOMPARE(calendar.Value(), QDate(2025, 5, 13));
  // Clicking the day already selected is a Click too.
  calendar.ClickDay(QDate(2025, 5, 13));
  QCOMPARE(events.seen.size(), 2);
}

void TestCalendar::DayOfAnotherPageTurnsPageFirst() {
  tk::MonthCalendar calendar;
  calendar.SetValue(QDate(2025, 4, 21));
  Events events(calendar);
  calendar.ClickDay(QDate(2025, 3, 31));
  QCOMPARE(events.seen, (QStringList{"NewMonth 0", "Click 31"}));
  QCOMPARE(calendar.Value(), QDate(2025, 3, 31));
}

void TestCalendar::MouseClickOnDay() {
  tk::MonthCalendar calendar;
  calendar.resize(481, 193);
  calendar.Widget()->setFirstDayOfWeek(Qt::Monday);
  calendar.SetValue(QDate(2025, 4, 21));
  calendar.ShowPage(2025, 5);
  calendar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&calendar));
  auto* view = calendar.Widget()->findChild<QTableView*>("qt_calendar_calendarview");
  QVERIFY(view);
  // The cell showing a day number in the given rows (row 0 holds the day names).
  const auto cell = [view](const QString& day, int first_row, int last_row) {
    for (int row = first_row; row <= last_row; ++row) {
      for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QModelIndex index = view->model()->index(row, column);
        if (view->model()->data(index).toString() == day) return view->visualRect(index);
      }
    }
    return QRect();
  };
  Events events(calendar);
  const QRect may15 = cell("15", 2, 4);  // only May's 15th lies in the middle rows
  QVERIFY(!may15.isNull());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, may15.center());
  QCoreApplication::processEvents();  // nothing more follows the click
  QCOMPARE(events.seen, QStringList{"Click 15"});
  QCOMPARE(calendar.Value(), QDate(2025, 5, 15));

  // 1 May 2025 is a Thursday: the first row starts with April's last days.
  const QRect april30 = cell("30", 1, 1);
  QVERIFY(!april30.isNull());
  events.seen.clear();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, april30.center());
  QCoreApplication::processEvents();
  QCOMPARE(events.seen, (QStringList{"NewMonth 0", "Click 30"}));
  QCOMPARE(calendar.Value(), QDate(2025, 4, 30));
}

void TestCalendar::KeyboardChoosesDay() {
  tk::MonthCalendar calendar;
  calendar.SetValue(QDate(2025, 4, 21));
  calendar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&calendar));
  auto* view = calendar.Widget()->findChild<QTableView*>("qt_calendar_calendarview");
  QVERIFY(view);
  Events events(calendar);
  QTest::keyClick(view, Qt::Key_Right);
  QCoreApplication::processEvents();
  QCOMPARE(events.seen, QStringList{"Click 22"});
  QCOMPARE(calendar.Value(), QDate(2025, 4, 22));

  events.seen.clear();
  calendar.SetValue(QDate(2025, 4, 28));
  QTest::keyClick(view, Qt::Key_Down);  // a week on: into May
  QCoreApplication::processEvents();
  QCOMPARE(events.seen, (QStringList{"NewMonth 0", "Click 5"}));
  QCOMPARE(calendar.Value(), QDate(2025, 5, 5));
}

// The widget would keep its own last date highlighted where a page shows it.
void TestCalendar::HighlightOnlyWhileADayIsChosen_data() {
  QTest::addColumn<int>("month");  // of 2025, shown after the 28 April was chosen
  QTest::newRow("next page shows the 28 April") << 5;
  QTest::newRow("back on the page of the 28 April") << 4;
}

void TestCalendar::HighlightOnlyWhileADayIsChosen() {
  QFETCH(int, month);
  tk::MonthCalendar calendar;
  calendar.Widget()->setFirstDayOfWeek(Qt::Monday);  // so that May's page begins in April
  calendar.SetValue(QDate(2025, 4, 28));
  calendar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&calendar));
  QCOMPARE(Highlighted(calendar), QStringList{"28"});

  calendar.ShowPage(2025, 5);
  if (month == 4) calendar.ShowPage(2025, 4);
  QCoreApplication::processEvents();
  QCOMPARE(calendar.Day(), 0);
  QCOMPARE(Highlighted(calendar), QStringList());

  // The same day clicked again, and another day, show highlighted.
  calendar.ClickDay(QDate(2025, 4, 28));
  QCOMPARE(Highlighted(calendar), QStringList{"28"});
  calendar.ClickDay(QDate(2025, 4, 29));
  QCOMPARE(Highlighted(calendar), QStringList{"29"});
  // And a day set from code after a page change.
  calendar.ShowPage(2025, 6);
  calendar.SetValue(QDate(2025, 4, 29));
  QCOMPARE(Highlighted(calendar), QStringList{"29"});
}

void TestCalendar::DayNamesInBackColourWithoutWeekNumbers() {
  tk::MonthCalendar calendar;
  calendar.Widget()->setFirstDayOfWeek(Qt::Monday);
  const std::uint32_t teal = 0xC0C000;
  calendar.SetBackColor(teal);
  calendar.SetValue(QDate(2025, 4, 21));
  QCOMPARE(calendar.Widget()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
  const auto* view = calendar.Widget()->findChild<QTableView*>("qt_calendar_calendarview");
  QVERIFY(view);
  QCOMPARE(view->model()->columnCount(), 7);
  for (int row : {0, 3}) {  // day names, days
    for (int column = 0; column < 7; ++column) {
      const QVariant brush = view->model()->index(row, column).data(Qt::BackgroundRole);
      QCOMPARE(tk::ToBgr(brush.value<QBrush>().color()), teal);
    }
  }
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
