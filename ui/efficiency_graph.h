// SPDX-License-Identifier: GPL-3.0-or-later
// The efficiency graph of the last calculation run and the best-direction
// line over it, drawn on the graph window Form2. The results window's
// "&Efficiency Graph" and "&Show Best Direction" buttons lead here (their
// Click handlers are in efficiency_graph_buttons.cpp, with the drawing on
// screen); radeff-report uses the same drawing for a picture file and links
// only efficiency_graph.cpp and the graph window's layout.
#pragma once

#include <functional>

class Form2;

namespace tk {
class PictureBox;
}

// The outcome of a drawing on screen, which lets window events run between
// its columns.
enum class GraphDrawing {
  kDone,        // all of it drawn
  kSuperseded,  // a new drawing started meanwhile and has finished
  kWindowGone,  // the graph window was closed or discarded meanwhile
};

// Draws the whole graph window from the calculation state: creates and shows
// the window, the colour scale, hour axis, inactive notice, the 480 columns
// (letting events run after each), the never-up notice, and makes
// "&New Calculation" visible. After kSuperseded or kWindowGone nothing more
// was drawn and the window drawn on may no longer exist.
GraphDrawing DrawEfficiencyGraph();

// What the button does to the window before a drawing: backgrounds, the
// notices hidden, and the title "Efficiency  <name>  (R.A. = ...". For the
// own shower the name is "MyShower" and ShowerInactive is cleared.
void PrepareGraph(Form2& graph);

// The drawing's steps, in this order; on screen events run between them.
// StartDrawing: both scales, Picture1 cleared, the palette filled.
void StartDrawing(Form2& graph);
// The colour scale (11 rows of 500 one-pixel dots) and its captions.
void DrawColourScale(Form2& graph);
// The hour axis and the shower-inactive notice.
void DrawCaptions(Form2& graph);
// The 480 columns; go_on runs after each and returns false to stop there.
// When all are drawn and the radiant never rose, shows the never-up notice.
// Returns: true when all columns were drawn.
bool DrawColumns(Form2& graph, const std::function<bool()>& go_on);

// The same drawing on a window that is not shown, all at once, for a
// picture file. The caller has prepared the window with PrepareGraph.
void DrawEfficiencyGraphOffScreen(Form2& graph);

// One column of the graph at `hour` (GMT hours) from the current RadiantEl
// and RadiantAz: 361 dots for antenna azimuths 0° to 180°, every 0.5°,
// coloured by efficiency band; stores each efficiency in Efficiency.
void DrawGraphColumn(tk::PictureBox& Picture1, double hour);

// The white best-direction line over the graph as drawn so far, every
// 0.002 h, and the note that explains it.
void ShowBestDirection(Form2& graph);
