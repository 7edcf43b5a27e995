// SPDX-License-Identifier: GPL-3.0-or-later
// Form2's ties to the other windows: where it opens and what its closing
// does. Apart from its layout, which the picture tool uses on a window of
// its own.
#include <QPoint>
#include <QRect>

#include "toolkit/effects.h"
#include "toolkit/geometry.h"
#include "ui/graph_window.h"
#include "ui/results_window.h"
#include "ui/startup.h"
#include "ui/windows.h"

void Form2::Form_Load() {
  connect(this, &tk::Window::QueryUnload, this, [this](bool&) {
    Form_QueryUnload();
    DiscardForm2();
  });
  // A window created anew after it was closed has its caption again.
  setWindowTitle(ProgramCaption());
  PlaceBesideResults();
}

void Form2::PlaceBesideResults() {
  const Form4& results = TheForm4();
  const QRect area = tk::Fx().AvailableAreaTwips(
      QPoint(results.LeftTwips() + results.WidthTwips() / 2, results.TopTwips() + results.HeightTwips() / 2));
  MoveTwips(tk::BesideLeftTwips(area, results.LeftTwips(), results.WidthTwips(), WidthTwips()), results.TopTwips());
}

void Form2::Form_QueryUnload() { TheForm4().HideBestDirection(); }
