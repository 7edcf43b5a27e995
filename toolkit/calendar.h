// SPDX-License-Identifier: GPL-3.0-or-later
// Month calendar with the members the input window relies on: Value (the
// selected date), Year, Month (1-12) and Day (1-31, 0 when no day is
// selected), and the events Click (a day was clicked), NewMonth and NewYear
// (the displayed month or year changed). After the user moves to another
// month or year, Day is 0 until a day is clicked; Year and Month follow the
// displayed page, and no day shows highlighted. Moving the highlight to a day
// with the keyboard chooses it as a click does; that Click comes on the next
// pass of the event loop. No week numbers; the day names take the
// background colour too.
#pragma once

#include <QDate>
#include <QWidget>
#include <cstdint>

class QCalendarWidget;
class QItemSelectionModel;

namespace tk {

class MonthCalendar : public QWidget {
  Q_OBJECT
 public:
  explicit MonthCalendar(QWidget* parent = nullptr);

  // The selected date; a null QDate while Day is 0.
  QDate Value() const;
  // Selects the date and shows its month. Raises no event.
  void SetValue(const QDate& date);
  int Year() const;
  int Month() const;
  int Day() const;

  void SetBackColor(std::uint32_t bgr);

  // For tests and keyboard users: the same paths a mouse takes.
  void ClickDay(const QDate& date);    // selects and raises Click
  void ShowPage(int year, int month);  // raises NewYear and/or NewMonth

  QCalendarWidget* Widget() const { return calendar_; }

 signals:
  void Click();
  void NewMonth();
  void NewYear();

 private:
  // Highlights the chosen day again after a page change hid it.
  void ShowChosenDay();

  QCalendarWidget* calendar_;
  // The day grid's selection, which is what shows the highlight.
  QItemSelectionModel* selection_ = nullptr;
  int year_ = 0, month_ = 0, day_ = 0;
  bool keyboard_choice_pending_ = false;
};

}  // namespace tk
