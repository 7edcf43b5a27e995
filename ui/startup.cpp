#include "ui/startup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/convert.h"
#include "core/program.h"
#include "core/state.h"
#include "ui/graph_window.h"
#include "ui/input_window.h"
#include "catalogue/catalogue.h"
#include "ui/report_box.h"
#include "ui/results_window.h"
#include "ui/settings_bridge.h"
#include "toolkit/calendar.h"
#include "toolkit/controls.h"
#include "toolkit/effects.h"
#include "toolkit/geometry.h"
#include "ui/windows.h"

namespace {

// A saved edge of the results window, in twips; 0, also for a text that is
// not a number, means that none was saved.
double SavedEdge(const std::string& text) {
  double edge = 0;
  return StrictNumber(text, edge) ? edge : 0;
}

void SetFixedValuesAndDefaults() {
  State.AppVersion = program::kVersion;
  State.AppDate = program::kDate;
  const QString caption = ProgramCaption();
  TheForm2().setWindowTitle(caption);
  TheForm3().setWindowTitle(caption);
  TheForm4().setWindowTitle(caption);
  State.HomeLocator = program::kHomeLocator;
  State.DXLocator = program::kDXLocator;
  State.RAText = program::kOwnShowerRA;
  State.Declination = program::kOwnShowerDeclination;
  State.UpdateCheck = program::kUpdateCheck;
  State.IniFileName = program::kIniFileName;
  State.IniPath = settings_bridge::IniPath(State.IniFileName);
}

// Hidden, with its fixed texts and white backgrounds.
void PrepareGraphWindow(std::uint32_t back) {
  Form2& graph = TheForm2();
  graph.hide();
  graph.Label1->setText(QString::fromUtf8(kRadiantNeverUpNotice));
  graph.Label1->hide();
  graph.SetBackColor(back);
  const std::initializer_list<QWidget*> backed = {
      graph.Label2,     graph.Label3,     graph.Label5,     graph.Label6,   graph.Label10[1],
      graph.Label10[2], graph.Label10[3], graph.Label10[4], graph.Picture1, graph.Label_Rainbow};
  for (QWidget* w : backed) tk::SetBackColor(w, back);
  graph.Label5->hide();
  graph.Label6->hide();
  graph.Label6->setText(QString::fromUtf8(kBestDirectionNote));
  graph.Picture1->SetDrawWidth(4);
}

void ShowInputWindow() {
  Form3& input = TheForm3();
  input.LocatorHome_TextBox->setText(QString::fromStdString(State.HomeLocator));
  input.LocatorDX_TextBox->setText(QString::fromStdString(State.DXLocator));
  input.Rektaszension_TextBox->setText(QString::fromStdString(State.RAText));
  input.Deklination_TextBox->setText(QString::fromStdString(SystemNumber(State.Declination)));
  input.show();
  input.Calendar1->SetValue(tk::Fx().Today());
  input.ClearShowers();
  input.Frame1->show();
  input.Frame2->show();
  input.Command1->show();
  input.Command1->setFocus();
  input.Frame3->hide();
  input.Label1->hide();
}

// At the saved position; without one (0), its edges move to where those of a
// graph window centred on it would lie.
void PlaceResultsWindow() {
  Form4& results = TheForm4();
  const double graphWidth = TheForm2().WidthTwips();
  const double graphHeight = TheForm2().HeightTwips();
  double left = SavedEdge(State.SavedLeft);
  if (left == 0) left = results.LeftTwips() + results.WidthTwips() / 2.0 - graphWidth / 2;
  double top = SavedEdge(State.SavedTop);
  if (top == 0) top = results.TopTwips() + results.HeightTwips() / 2.0 - graphHeight / 2;
  results.MoveTwips(qRound(left), qRound(top));
}

void ClearResultsWindow(std::uint32_t back) {
  Form4& results = TheForm4();
  results.hide();
  results.SetBackColor(back);
  results.RichTextBox1->SetBackColor(back);
  tk::SetBackColor(results.Label1, back);
  results.RichTextBox1->SetText(QString());
  results.Label1->hide();
  results.Command1->hide();
  results.Command3->hide();
}

}  // namespace

QString ProgramCaption() {
  return QString::fromStdString(program::Caption(State.AppVersion));
}

void StartUp() {
  SetFixedValuesAndDefaults();
  settings_bridge::Load();
  State.BackColor = 0xFFFFFF;
  const auto back = static_cast<std::uint32_t>(State.BackColor);
  PrepareGraphWindow(back);
  ShowInputWindow();
  PlaceResultsWindow();
  ClearResultsWindow(back);
  State.LeapYear = 0;
  LoadCatalogue(TheForm3());
}
