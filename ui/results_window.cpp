// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "catalogue/catalogue.h"
#include "core/convert.h"
#include "core/state.h"
#include "report/report_writer.h"
#include "settings/settings.h"
#include "toolkit/controls.h"
#include "toolkit/geometry.h"
#include "ui/about_window.h"
#include "ui/graph_window.h"
#include "ui/input_window.h"
#include "ui/report_box.h"
#include "ui/settings_bridge.h"
#include "ui/startup.h"
#include "ui/windows.h"

namespace {

using tk::kRed;
using tk::kWhite;

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height) {
  return tk::MakeButton(parent, name, caption, tk::DesignFont("MS Sans Serif", 9.75, true), left, top, width, height);
}

}  // namespace

Form4::Form4() {
  setObjectName("Form4");
  BuildLayout();
  connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
  connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
  connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
  connect(About, &QAction::triggered, this, &Form4::About_Click);
  connect(this, &tk::Window::QueryUnload, this, &Form4::Form_QueryUnload);
}

void Form4::BuildLayout() {
  // The menu bar first: the client area is sized below it. The designed
  // 7425 x 9345 twips hold the buttons and the notice only as a client area.
  About = menuBar()->addAction("&About");
  About->setObjectName("About");
  SetClientSizeTwips(7425, 9345);
  MoveTwips(9015, 6480);
  SetBackColor(kWhite);
  QWidget* c = Client();

  // One fixed-pitch font for the whole report keeps its columns aligned.
  RichTextBox1 = new ReportBox(c);
  RichTextBox1->setObjectName("RichTextBox1");
  RichTextBox1->setFont(tk::DesignFont("Courier New", 9.75, true));
  tk::PlaceTwips(RichTextBox1, 0, 0, 7575, 8535);

  Command4 = Button(c, "Command4", "&Efficiency Graph", 240, 8520, 2055, 375);
  tk::SetBackColor(Command4, tk::kLightGrey);  // the other two keep the standard colour
  Command3 = Button(c, "Command3", "&Show Best Direction", 2520, 8520, 2295, 375);
  Command1 = Button(c, "Command1", "&New Calculation", 5040, 8520, 2175, 375);

  Label1 = new QLabel(c);
  Label1->setObjectName("Label1");
  // Centred across, on the top line: the bottom of the label lies below the
  // window's edge.
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFont(tk::DesignFont("MS Sans Serif", 13.5, true));
  tk::SetForeColor(Label1, kRed);
  tk::SetBackColor(Label1, kWhite);
  tk::PlaceTwips(Label1, 240, 9020, 6855, 720);
  Label1->hide();
}

void Form4::Form_Load() { StartUp(); }

// ---- The calculation run's view of the windows ----

RunHost::Date Form4::ReadCalendar() { return TheForm3().CalendarDate(); }

void Form4::ShowResults() {
  show();
  tk::DoEvents();  // other handlers may run here
}

void Form4::WriteHeading() {
  WritePathHeader(*RichTextBox1);
  WriteShowerHeader(*RichTextBox1);
  WriteTableHeader(*RichTextBox1);
}

void Form4::WriteHourRow(double hour, double azimuth, double elevation) {
  ::WriteHourRow(*RichTextBox1, hour, azimuth, elevation);
}

void Form4::ShowNotActive(const std::string& caption) {
  Label1->setText(QString::fromStdString(caption));
  Label1->show();
}

void Form4::HideNotActive() { Label1->hide(); }

void Form4::ShowNewCalculation() {
  Command1->show();
  tk::DoEvents();  // other handlers may run here
}

// ---- What the start-up and the other windows ask ----

void Form4::ClearResults(std::uint32_t back) {
  hide();
  SetBackColor(back);
  RichTextBox1->SetBackColor(back);
  tk::SetBackColor(Label1, back);
  RichTextBox1->SetText(QString());
  Label1->hide();
  Command1->hide();
  HideBestDirection();
}

void Form4::HideBestDirection() { Command3->hide(); }

// ---- Handlers ----

void Form4::Command1_Click() {
  TheForm2().HideNotices();
  TheForm3().ShowInputPanel();
  HideBestDirection();
  Command3->setEnabled(false);
  StartUp();
}

void Form4::About_Click() { ShowAboutWindowOver(*this); }

// Closing is never cancelled: the settings are saved, this window and the
// graph window are discarded, and a new results window runs the start-up.
void Form4::Form_QueryUnload(bool& accept_close) {
  accept_close = true;
  settings_bridge::Save();
  if (OwnShowerSelected()) {
    const Form3& input = TheForm3();
    State.RAText = input.RightAscensionText().toStdString();
    double declination = 0;
    if (StrictNumber(input.DeclinationText().toStdString(), declination)) State.Declination = declination;
    SaveOwnShower();
  }
  UnloadForm2();
  DiscardForm4();
  TheForm4();
}
