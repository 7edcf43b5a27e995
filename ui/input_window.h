// SPDX-License-Identifier: GPL-3.0-or-later
// Form3, the input window: the day in a month calendar, the home and DX
// locators, the meteor shower (a catalogue entry or the own shower with a
// typed radiant) and the update option. "&Start Calculation" checks the
// input, stores it and starts the run; closing the window ends the program.
#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/validation.h"
#include "core/run.h"
#include "toolkit/window.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tk {
class CheckBox;
class DropDownList;
class MonthCalendar;
class TextBox;
}  // namespace tk

class Form3 : public tk::Window, public ShowerListHost {
  Q_OBJECT
 public:
  Form3();

  // Load: centres the window on the screen.
  void Form_Load();

  tk::MonthCalendar* Calendar1;

  QGroupBox* Frame1;
  QLabel* Text2;  // caption "Home Locator", tied to the field below
  tk::TextBox* LocatorHome_TextBox;
  QLabel* Text3;  // caption "DX Locator", tied to the field below
  tk::TextBox* LocatorDX_TextBox;
  tk::CheckBox* CheckBox_AutoUpdate;
  QPushButton* CommandButton_Check_for_Updates;

  QGroupBox* Frame2;
  QLabel* Text1;  // caption "Meteorshower", tied to the field below
  tk::DropDownList* MeteorShower_ComboBox;
  QLabel* Text5;  // caption "Right Ascension (hh:mm)", tied to the field below
  tk::TextBox* Rektaszension_TextBox;
  QLabel* Text7;  // caption "Declination (deg)", tied to the field below
  tk::TextBox* Deklination_TextBox;

  // Lies over Frame2 and the Start button while a day is to be picked.
  QFrame* Frame3;
  QLabel* Label1;  // "    Please select the day"

  QPushButton* Command1;  // "&Start Calculation"; Enter anywhere presses it
  QAction* About;

  // What the start-up and the other windows ask of this one.
  // The four fields as the start-up fills them.
  void FillFields(const QString& home, const QString& dx, const QString& ra, const QString& declination);
  void SetCalendarValue(const QDate& date);
  // The calendar's year, month and day (0 while no day is chosen).
  RunHost::Date CalendarDate() const;
  // Frame1, Frame2 and the Start button shown, Frame3 and its hint hidden;
  // with `focus_start` the Start button takes the focus as it shows.
  void ShowInputPanel(bool focus_start = false);
  QString RightAscensionText() const;
  QString DeclinationText() const;
  bool AutoUpdateTicked() const;
  // A change raises the box's Click before returning.
  void SetAutoUpdateTicked(bool ticked);

  // The shower list, as the catalogue loads and preselects it.
  void ClearShowers() override;
  void AppendShower(const std::string& text) override;
  void SetShowerIndex(int index) override;
  int CalendarMonth() override;

 private:
  void BuildLayout();
  void ConnectHandlers();

  void Calendar1_Click();
  void Calendar1_NewMonthOrYear();
  void MeteorShower_ComboBox_Click();
  void ShowerField_Change();
  void Command1_Click();
  void About_Click();
  void CheckBox_AutoUpdate_Click();
  void CommandButton_Check_for_Updates_Click();
  void Form_QueryUnload(bool& accept_close);

  void ReadDate();
  // The text box a check reads; none for the day.
  tk::TextBox* FieldFor(CheckedInput field) const;
  // A failed check: beep, the yellow field if any, the centred message.
  void Reject(tk::TextBox* field, std::string_view message);
};
