// SPDX-License-Identifier: GPL-3.0-or-later
// The graph on screen: the results window's "&Efficiency Graph" and
// "&Show Best Direction" buttons and the drawing that lets events run
// between its columns. Kept apart from the drawing itself, which the picture
// tool links without the other windows.
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "toolkit/geometry.h"
#include "ui/efficiency_graph.h"
#include "ui/graph_window.h"
#include "ui/results_window.h"
#include "ui/windows.h"

namespace {

// The latest drawing started. A drawing that lets events run finds it
// changed when the button was pressed again meanwhile.
int g_latest_drawing = 0;

// Lets pending events run in the middle of a drawing; other handlers may run
// here, among them this button's Click again and the closing of either
// window. Tells why the drawing must stop, or nothing when it may go on.
std::optional<GraphDrawing> LetEventsRun(const QPointer<Form2>& graph, int drawing) {
  tk::DoEvents();
  if (drawing != g_latest_drawing) return GraphDrawing::kSuperseded;
  if (!graph || !Form2Loaded() || &TheForm2() != graph.data()) return GraphDrawing::kWindowGone;
  return std::nullopt;
}

}  // namespace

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
  std::optional<GraphDrawing> stop;
  if (!DrawColumns(graph, [&] { return !(stop = LetEventsRun(window, drawing)); })) return *stop;
  TheForm4().ShowNewCalculation();  // other handlers may run here
  return GraphDrawing::kDone;
}

// ---- The results window's buttons ----

// "&Efficiency Graph". The drawing lets events run, so this window may be
// closed, or the button pressed again, before it returns.
void Form4::Command4_Click() {
  const QPointer<Form4> self(this);
  Form2& graph = TheForm2();
  graph.PlaceBesideResults();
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
    // The graph window took the activation as it opened; the keys (Alt+S,
    // Alt+N) belong to this window, the graph staying open beside it. On
    // top, so that where the screen made them overlap this window is whole.
    raise();
    activateWindow();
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
