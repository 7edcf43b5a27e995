#include "ui/efficiency_graph.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/convert.h"
#include "core/graph.h"
#include "core/radiant.h"
#include "core/run.h"
#include "core/state.h"
#include "ui/graph_window.h"
#include "ui/results_window.h"
#include "toolkit/geometry.h"
#include "toolkit/picture_box.h"
#include "ui/windows.h"

namespace {

constexpr std::uint32_t kBlack = 0;
using tk::kWhite;

// The latest drawing started. A drawing that lets events run finds it
// changed when the button was pressed again meanwhile.
int g_latest_drawing = 0;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// "Perseids  " from a catalogue line: up to one character past its first
// double blank.
std::string ShowerNameOf(const std::string& line) {
  const std::size_t p = line.find("  ") + 1;  // 1-based; 0 when there is none
  return line.substr(0, p + 1);
}

// Steps up to the colour scale's captions, common to screen and file.
void StartDrawing(Form2& graph) {
  tk::PictureBox& picture = *graph.Picture1;
  picture.SetScale(0, 0, 24, 180);
  picture.Cls();
  graph.Picture_Rainbow->SetScale(0, 0, 100, 100);
  FillRainbowColors();
}

// The colour scale: 11 rows of 500 one-pixel dots. x accumulates 0.2 and
// stops at 99.8, so the bands run from 0 to 15.
void DrawColourScale(Form2& graph) {
  tk::PictureBox& rainbow = *graph.Picture_Rainbow;
  for (Single r = 0; r <= 100; r += 10) {
    for (double x = 0; x <= 100; x += 0.2) {
      rainbow.PSet(x, r, BandColour(ScaleBand(x)));
    }
  }
  rainbow.Refresh();
  graph.Label_Rainbow->setText(" 0%" + QString(18, ' ') + "20%" + QString(18, ' ') + "40%" + QString(18, ' ') +
                               "60%" + QString(18, ' ') + "80%" + QString(18, ' ') + "100%");
}

// Hour axis and the shower-inactive notice.
void DrawCaptions(Form2& graph) {
  QString axis;
  for (int i = 0; i <= 23; ++i) axis += Q(Format00(i)) + "    ";
  graph.Label2->setText(axis + "24 (GMT)");
  if (State.ShowerInactive == kTrue) {
    graph.Label5->setText(Q(NotActiveCaption()));
    graph.Label5->show();
  } else {
    graph.Label5->hide();
  }
}

// Lets pending events run in the middle of a drawing; other handlers may run
// here, among them this button's Click again and the closing of either
// window. Tells why the drawing must stop, or nothing when it may go on.
std::optional<GraphDrawing> LetEventsRun(const QPointer<Form2>& graph, int drawing) {
  tk::DoEvents();
  if (drawing != g_latest_drawing) return GraphDrawing::kSuperseded;
  if (!graph || !Form2Loaded() || &TheForm2() != graph.data()) return GraphDrawing::kWindowGone;
  return std::nullopt;
}

// The graph's columns; `between` runs after each and may stop the drawing.
template <typename Between>
std::optional<GraphDrawing> DrawColumns(Form2& graph, Between between) {
  std::optional<GraphDrawing> stop;
  ForEachGraphColumn([&](double hour) {
    DrawGraphColumn(*graph.Picture1, hour);
    stop = between();
    return !stop;
  });
  if (stop) return stop;
  if (State.RadiantUpFlag != kTrue) graph.Label1->show();
  return std::nullopt;
}

}  // namespace

void PrepareGraph(Form2& graph) {
  const auto back = static_cast<std::uint32_t>(State.BackColor);
  graph.SetBackColor(back);
  for (QWidget* w : {static_cast<QWidget*>(graph.Label2), static_cast<QWidget*>(graph.Label3),
                     static_cast<QWidget*>(graph.Picture1), static_cast<QWidget*>(graph.Label_Rainbow),
                     static_cast<QWidget*>(graph.Label10[1]), static_cast<QWidget*>(graph.Label10[2]),
                     static_cast<QWidget*>(graph.Label10[3]), static_cast<QWidget*>(graph.Label10[4])})
    tk::SetBackColor(w, back);
  graph.Label1->hide();
  graph.Label5->hide();
  graph.Label6->hide();

  std::string name;
  if (State.ShowerName == "MyShower") {
    name = "MyShower";
    State.ShowerInactive = kFalse;
  } else {
    name = ShowerNameOf(State.ShowerName);
  }
  graph.Label3->setText(Q("Efficiency  " + name + "  (R.A. = " + State.RAText + " DEC = " +
                          SystemNumber(State.Declination) + ")  for location  " + State.HomeLocator + "  on  " +
                          SelectedDateText()));
}

void DrawGraphColumn(tk::PictureBox& Picture1, double hour) {
  GraphColumnBands bands;
  ComputeGraphColumn(bands);
  for (int i = 0; i < kGraphDirections; ++i)
    Picture1.PSet(hour, GraphDirection(i), BandColour(bands[static_cast<std::size_t>(i)]));
  Picture1.Refresh();  // one repaint for the column
}

GraphDrawing DrawEfficiencyGraph() {
  const int drawing = ++g_latest_drawing;
  Form2& graph = TheForm2();
  const QPointer<Form2> window(&graph);
  StartDrawing(graph);
  graph.show();
  DrawColourScale(graph);
  if (const auto stop = LetEventsRun(window, drawing)) return *stop;
  DrawCaptions(graph);
  // The graph grows on screen column by column.
  if (const auto stop = DrawColumns(graph, [&] { return LetEventsRun(window, drawing); })) return *stop;
  TheForm4().Command1->show();
  tk::DoEvents();  // other handlers may run here
  return GraphDrawing::kDone;
}

void DrawEfficiencyGraphOffScreen(Form2& graph) {
  StartDrawing(graph);
  DrawColourScale(graph);
  DrawCaptions(graph);
  DrawColumns(graph, [] { return std::optional<GraphDrawing>(); });
}

void ShowBestDirection(Form2& graph) {
  graph.Label6->show();
  tk::PictureBox& picture = *graph.Picture1;
  ForEachBestDirectionStep([&](double hour, int best) {
    // The line is drawn only where the graph is not black: where the radiant
    // is up and gives some efficiency, or where the line already is. Past
    // the right edge (from about 23.98 h) the pixel reads as no colour; a dot
    // there would show only its clipped edge, painted over whatever lies at
    // the picture's edge, black included, so it is left out.
    const int x = static_cast<int>(std::nearbyint(picture.ScaleX(hour)));
    const int y = static_cast<int>(std::nearbyint(picture.ScaleY(best)));
    const std::uint32_t under = picture.GetPixel(x, y);
    if (under != kBlack && under != tk::kInvalidColour) picture.PSet(hour, best, kWhite);
  });
  picture.Refresh();
}

// ---- The results window's buttons ----

// "&Efficiency Graph". The drawing lets events run, so this window may be
// closed, or the button pressed again, before it returns.
void Form4::Command4_Click() {
  const QPointer<Form4> self(this);
  Form2& graph = TheForm2();
  graph.MoveTwips(LeftTwips() + WidthTwips(), TopTwips());
  PrepareGraph(graph);
  Command3->setEnabled(false);
  Command1->setEnabled(false);
  const GraphDrawing outcome = DrawEfficiencyGraph();
  // A later press has drawn the graph anew and set the buttons itself.
  if (outcome == GraphDrawing::kSuperseded || !self) return;
  Command1->setEnabled(true);
  Command3->setEnabled(true);
  if (outcome == GraphDrawing::kDone && Form2Loaded() && TheForm2().isVisible()) {
    Command3->show();
    Command3->setFocus();
  }
}

// "&Show Best Direction".
void Form4::Command3_Click() {
  ShowBestDirection(TheForm2());
  activateWindow();
  Command1->show();
  Command1->setFocus();
}
