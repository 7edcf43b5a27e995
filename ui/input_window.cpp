// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input_window.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCharFormat>

#include "catalogue/validation.h"
#include "core/convert.h"
#include "core/run.h"
#include "core/sidereal.h"
#include "core/state.h"
#include "settings/settings.h"
#include "toolkit/calendar.h"
#include "toolkit/controls.h"
#include "toolkit/effects.h"
#include "toolkit/geometry.h"
#include "ui/about_window.h"
#include "ui/hint_window.h"
#include "ui/results_window.h"
#include "ui/settings_bridge.h"
#include "ui/windows.h"
#include "update/msgbox_pos.h"
#include "update/update_check.h"

namespace {

// Upper case one character at a time, so that the length stays what was
// typed (QString::toUpper maps "ß" to "SS", which would let five characters
// pass as a six-character locator).
std::string UpperCase(const QString& text) {
  QString upper = text;
  for (QChar& c : upper) c = c.toUpper();
  return upper.toStdString();
}

using tk::kRed;
using tk::kTeal;
using tk::kYellow;

// The system colour of a text field's background.
std::uint32_t WindowBackground() { return tk::ToBgr(QApplication::palette().color(QPalette::Base)); }

QFont SansBold(double points) { return tk::DesignFont("MS Sans Serif", points, true); }
QFont CourierBold(double points) { return tk::DesignFont("Courier New", points, true); }
// The fields and the shower list, whose 46-character lines fill it.
QFont FieldFont() { return tk::WholePixelAdvances(CourierBold(9)); }

// A field's caption on the window's teal. Its text lies where a borderless
// line edit puts its text (2 px in, centred as a line edit centres a line),
// the look the captions were designed with.
QLabel* Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height) {
  auto* caption = new QLabel(QString::fromLatin1(text), parent);
  caption->setObjectName(name);
  caption->setTextFormat(Qt::PlainText);
  caption->setFont(SansBold(8.25));
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tk::SetBackColor(caption, kTeal);
  tk::PlaceTwips(caption, left, top, width, height);
  const int line = QFontMetrics(caption->font()).height();
  caption->setContentsMargins(2, (caption->height() - line + 1) / 2, 2, 0);
  return caption;
}

tk::TextBox* InputField(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* field = new tk::TextBox(parent);
  field->setObjectName(name);
  field->setFont(FieldFont());
  field->SetBackColor(WindowBackground());
  tk::PlaceTwips(field, left, top, width, height);
  return field;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* box = new QGroupBox(parent);
  box->setObjectName(name);
  tk::SetBackColor(box, kTeal);
  tk::PlaceTwips(box, left, top, width, height);
  return box;
}

std::string Text(const tk::TextBox* field) { return field->text().toStdString(); }

}  // namespace

Form3::Form3() {
  setObjectName("Form3");
  BuildLayout();
  ConnectHandlers();
}

void Form3::BuildLayout() {
  // The menu bar first: the client area is sized below it.
  About = menuBar()->addAction("&About");
  About->setObjectName("About");
  SetClientSizeTwips(7215, 5925);
  SetBackColor(kTeal);
  SetShowInTaskbar(false);
  QWidget* c = Client();

  Calendar1 = new tk::MonthCalendar(c);
  Calendar1->setObjectName("Calendar1");
  Calendar1->SetBackColor(kTeal);
  tk::PlaceTwips(Calendar1, 0, 120, 7215, 2895);
  QCalendarWidget* grid = Calendar1->Widget();
  grid->setFont(tk::DesignFont("Arial", 8.25, false));  // the days
  QTextCharFormat dayNames;
  dayNames.setFont(tk::DesignFont("Arial", 8.25, true));
  grid->setHeaderTextFormat(dayNames);
  if (auto* title = grid->findChild<QWidget*>("qt_calendar_navigationbar"))
    title->setFont(tk::DesignFont("Arial", 12, true));

  Frame1 = GroupBox(c, "Frame1", 160, 3000, 6855, 735);
  // Each caption reaches a pixel under its field, which lies over it.
  Text2 = Caption(Frame1, "Text2", "Home Locator", 120, 280, 1335, 285);
  LocatorHome_TextBox = InputField(Frame1, "LocatorHome_TextBox", 1440, 240, 855, 285);
  Text3 = Caption(Frame1, "Text3", "DX Locator", 2400, 280, 1095, 285);
  LocatorDX_TextBox = InputField(Frame1, "LocatorDX_TextBox", 3480, 240, 855, 285);
  // Only the tick square shows, left of the update button drawn over it.
  CheckBox_AutoUpdate = new tk::CheckBox("&Check for Updates", Frame1);
  CheckBox_AutoUpdate->setObjectName("CheckBox_AutoUpdate");
  CheckBox_AutoUpdate->setFont(SansBold(8.25));
  tk::SetBackColor(CheckBox_AutoUpdate, kTeal);
  tk::PlaceTwips(CheckBox_AutoUpdate, 4560, 240, 1945, 285);
  // Its caption is hidden under the button; it is named for what it does.
  CheckBox_AutoUpdate->setAccessibleName("Check for updates at start");
  CommandButton_Check_for_Updates = tk::MakeButton(Frame1, "CommandButton_Check_for_Updates", "&Check for Updates",
                                                   CourierBold(8.25), 4800, 240, 1935, 285);
  CommandButton_Check_for_Updates->raise();

  Frame2 = GroupBox(c, "Frame2", 160, 3840, 6855, 1215);
  Text1 = Caption(Frame2, "Text1", "Meteorshower", 120, 315, 1215, 375);
  MeteorShower_ComboBox = new tk::DropDownList(Frame2);
  MeteorShower_ComboBox->setObjectName("MeteorShower_ComboBox");
  MeteorShower_ComboBox->setFont(FieldFont());
  tk::PlaceTwips(MeteorShower_ComboBox, 1440, 240, 5295, 360);
  Text5 = Caption(Frame2, "Text5", "Right Ascension (hh:mm)", 1440, 760, 2175, 315);
  Rektaszension_TextBox = InputField(Frame2, "Rektaszension_TextBox", 3720, 720, 615, 285);
  Text7 = Caption(Frame2, "Text7", "Declination (deg)", 4440, 760, 1455, 315);
  Deklination_TextBox = InputField(Frame2, "Deklination_TextBox", 6120, 720, 615, 285);

  Frame3 = new QFrame(c);
  Frame3->setObjectName("Frame3");
  Frame3->setFrameShape(QFrame::NoFrame);
  tk::SetBackColor(Frame3, kTeal);
  tk::PlaceTwips(Frame3, 120, 3840, 6975, 2055);
  Label1 = new QLabel("    Please select the day", Frame3);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFont(SansBold(15));
  tk::SetForeColor(Label1, kRed);
  tk::SetBackColor(Label1, kTeal);
  tk::PlaceTwips(Label1, 840, 720, 4935, 495);

  Command1 = tk::MakeButton(c, "Command1", "&Start Calculation", SansBold(9.75), 150, 5280, 6919, 495);
  tk::SetBackColor(Command1, tk::kLightGrey);

  // A screen reader names each field by the caption tied to it.
  Text2->setBuddy(LocatorHome_TextBox);
  Text3->setBuddy(LocatorDX_TextBox);
  Text1->setBuddy(MeteorShower_ComboBox);
  Text5->setBuddy(Rektaszension_TextBox);
  Text7->setBuddy(Deklination_TextBox);

  QWidget::setTabOrder(Calendar1->Widget(), Command1);
  QWidget::setTabOrder(Command1, LocatorHome_TextBox);
  QWidget::setTabOrder(LocatorHome_TextBox, LocatorDX_TextBox);
  QWidget::setTabOrder(LocatorDX_TextBox, MeteorShower_ComboBox);
  QWidget::setTabOrder(MeteorShower_ComboBox, Rektaszension_TextBox);
  QWidget::setTabOrder(Rektaszension_TextBox, Deklination_TextBox);
  QWidget::setTabOrder(Deklination_TextBox, CheckBox_AutoUpdate);
  QWidget::setTabOrder(CheckBox_AutoUpdate, CommandButton_Check_for_Updates);

  // Enter anywhere in the window presses the Start button; the controls
  // would otherwise take the key.
  SetDefaultButton(Command1);
}

void Form3::ConnectHandlers() {
  connect(Calendar1, &tk::MonthCalendar::Click, this, &Form3::Calendar1_Click);
  connect(Calendar1, &tk::MonthCalendar::NewMonth, this, &Form3::Calendar1_NewMonthOrYear);
  connect(Calendar1, &tk::MonthCalendar::NewYear, this, &Form3::Calendar1_NewMonthOrYear);
  connect(MeteorShower_ComboBox, &tk::DropDownList::Click, this, &Form3::MeteorShower_ComboBox_Click);
  connect(Rektaszension_TextBox, &QLineEdit::textChanged, this, &Form3::ShowerField_Change);
  connect(Deklination_TextBox, &QLineEdit::textChanged, this, &Form3::ShowerField_Change);
  connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
  connect(About, &QAction::triggered, this, &Form3::About_Click);
  connect(CheckBox_AutoUpdate, &tk::CheckBox::Click, this, &Form3::CheckBox_AutoUpdate_Click);
  connect(CommandButton_Check_for_Updates, &QPushButton::clicked, this, &Form3::CommandButton_Check_for_Updates_Click);
  connect(this, &tk::Window::QueryUnload, this, &Form3::Form_QueryUnload);
}

// ---- What the start-up and the other windows ask ----

void Form3::FillFields(const QString& home, const QString& dx, const QString& ra, const QString& declination) {
  LocatorHome_TextBox->setText(home);
  LocatorDX_TextBox->setText(dx);
  Rektaszension_TextBox->setText(ra);
  Deklination_TextBox->setText(declination);
}

void Form3::SetCalendarValue(const QDate& date) { Calendar1->SetValue(date); }

RunHost::Date Form3::CalendarDate() const { return {Calendar1->Year(), Calendar1->Month(), Calendar1->Day()}; }

void Form3::ShowInputPanel(bool focus_start) {
  Frame1->show();
  Frame2->show();
  Command1->show();
  if (focus_start) Command1->setFocus();
  Frame3->hide();
  Label1->hide();
}

QString Form3::RightAscensionText() const { return Rektaszension_TextBox->text(); }

QString Form3::DeclinationText() const { return Deklination_TextBox->text(); }

bool Form3::AutoUpdateTicked() const { return CheckBox_AutoUpdate->Value() != 0; }

void Form3::SetAutoUpdateTicked(bool ticked) { CheckBox_AutoUpdate->SetValue(ticked ? 1 : 0); }

// ---- The shower list as the catalogue sees it ----

void Form3::ClearShowers() { MeteorShower_ComboBox->Clear(); }

void Form3::AppendShower(const std::string& text) { MeteorShower_ComboBox->AddItem(QString::fromStdString(text)); }

void Form3::SetShowerIndex(int index) { MeteorShower_ComboBox->SetListIndex(index); }

int Form3::CalendarMonth() { return Calendar1->Month(); }

// ---- Handlers ----

void Form3::Form_Load() {
  const QSize screen = tk::Fx().ScreenSizeTwips();
  MoveTwips((screen.width() - WidthTwips()) / 2, (screen.height() - HeightTwips()) / 2);
}

// The calendar's value in the short date form; empty while no day is
// selected (after a change of month or year).
void Form3::ReadDate() {
  const QDate value = Calendar1->Value();
  State.DateText = value.isValid() ? FormatShortDate(value.year(), value.month(), value.day()) : std::string();
  State.SelYear = static_cast<Integer>(Calendar1->Year());
  State.SelMonth = static_cast<Integer>(Calendar1->Month());
  State.SelDay = static_cast<Integer>(Calendar1->Day());
}

void Form3::Calendar1_Click() {
  Frame1->show();
  Frame2->show();
  Command1->show();
  Frame3->hide();
  Label1->show();  // for the next time Frame3 shows
  ReadDate();
  State.ShowerIndex = static_cast<Integer>(MeteorShower_ComboBox->ListIndex());
  if (!OwnShowerSelected()) PreselectShower(*this);
}

// The first catalogue entry and the own shower keep the window as it is.
void Form3::Calendar1_NewMonthOrYear() {
  if (State.ShowerIndex == 0 || OwnShowerSelected()) return;
  Frame2->hide();
  Command1->hide();
  Frame3->show();
  Label1->show();
  ReadDate();
  State.ShowerIndex = static_cast<Integer>(MeteorShower_ComboBox->ListIndex());
  if (!OwnShowerSelected() && State.ShowerIndex != -1) PreselectShower(*this);
}

void Form3::MeteorShower_ComboBox_Click() {
  State.ShowerIndex = static_cast<Integer>(MeteorShower_ComboBox->ListIndex());
  const int row = SelectedShowerRow();
  // Each assignment raises the field's Change when it alters the text.
  Rektaszension_TextBox->setText(QString::fromStdString(State.ShowerRA(row)));
  Deklination_TextBox->setText(QString::fromStdString(SystemNumber(State.ShowerDec(row))));
  tk::DoEvents();  // other handlers may run here
  const bool own = OwnShowerSelected();
  for (tk::TextBox* field : {Rektaszension_TextBox, Deklination_TextBox}) {
    field->setEnabled(own);
    field->SetBackColor(own ? kYellow : WindowBackground());
  }
  if (!own) return;
  tk::ErrorBeep();
  ShowHintWindowOver(*this);  // lets pending events run
}

// Every keystroke in either field stores both values of the own shower. A
// declination that is not (yet) a number leaves Declination as it was.
void Form3::ShowerField_Change() {
  if (!OwnShowerSelected()) return;
  State.RAText = Text(Rektaszension_TextBox);
  double declination = 0;
  if (StrictNumber(Text(Deklination_TextBox), declination)) State.Declination = declination;
  SaveOwnShower();
}

void Form3::Reject(tk::TextBox* field, std::string_view message) {
  tk::ErrorBeep();
  if (field) field->SetBackColor(kYellow);
  CenterNextMsgBox();
  tk::MsgBox(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), QString());
}

tk::TextBox* Form3::FieldFor(CheckedInput field) const {
  switch (field) {
    case CheckedInput::kHomeLocator:
      return LocatorHome_TextBox;
    case CheckedInput::kDXLocator:
      return LocatorDX_TextBox;
    case CheckedInput::kRightAscension:
      return Rektaszension_TextBox;
    case CheckedInput::kDeclination:
      return Deklination_TextBox;
    case CheckedInput::kDay:
      break;
  }
  return nullptr;
}

void Form3::Command1_Click() {
  TheForm4().HideBestDirection();
  HideHintWindow();
  tk::DoEvents();  // other handlers may run here

  // The checks in their one order. Each text goes into the state when its
  // check is reached; a field that passes gets the window background.
  class Typed : public InputSource {
   public:
    explicit Typed(Form3& form) : f_(form) {}
    bool DaySelected() override { return f_.Calendar1->Day() != 0; }
    std::string HomeLocator() override { return State.HomeLocator = UpperCase(f_.LocatorHome_TextBox->text()); }
    std::string DXLocator() override { return State.DXLocator = UpperCase(f_.LocatorDX_TextBox->text()); }
    std::string RightAscension() override {
      // The own shower's row takes the typed values before they are checked.
      if (OwnShowerSelected()) {
        const int own = State.ShowerText.UBound();
        State.ShowerRA(own) = Text(f_.Rektaszension_TextBox);
        State.ShowerDec(own) = LeadingNumber(Text(f_.Deklination_TextBox));
      }
      return Text(f_.Rektaszension_TextBox);
    }
    std::string Declination() override { return Text(f_.Deklination_TextBox); }
    void Passed(CheckedInput field) override {
      if (tk::TextBox* b = f_.FieldFor(field)) b->SetBackColor(WindowBackground());
    }

   private:
    Form3& f_;
  } typed(*this);
  if (const auto failed = FirstFailedInput(typed)) {
    if (*failed == CheckedInput::kRightAscension) Deklination_TextBox->SetBackColor(WindowBackground());
    return Reject(FieldFor(*failed), InputMessageFor(*failed));
  }

  SaveLocators();
  if (OwnShowerSelected()) {
    // Row 14 took the declination by its leading number, which stops at a
    // decimal comma ("32,2" gave 32); the run reads row 14, so it gets the
    // checked value now, and RAText and Declination with it.
    TakeOwnShower(Text(Rektaszension_TextBox), Text(Deklination_TextBox));
    SaveOwnShower();
  }

  hide();
  StartCalculation(TheForm4());
}

void Form3::About_Click() { ShowAboutWindowOver(*this); }

void Form3::CheckBox_AutoUpdate_Click() { settings_bridge::AutoUpdateClicked(); }

void Form3::CommandButton_Check_for_Updates_Click() { CheckForUpdatesClicked(); }

// Ends the program at once; nothing is saved at this moment.
void Form3::Form_QueryUnload(bool& accept_close) {
  accept_close = true;
  QCoreApplication::exit(0);
}
