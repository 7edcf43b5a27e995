// SPDX-License-Identifier: GPL-3.0-or-later
// radeff-report-graph: draws the picture itself.
#include "cli/graph_picture.h"

#include <QImage>
#include <QLayout>

#include "cli/offscreen_app.h"
#include "cli/png_file.h"
#include "core/state.h"
#include "ui/efficiency_graph.h"
#include "ui/graph_window.h"

std::string HandOverPictureRequest(const std::vector<std::string>&, char**) { return {}; }

bool WriteGraphPicture(const std::string& path, bool best_direction, std::string& error) {
  const OffscreenApp app;

  State.BackColor = 0xFFFFFF;
  // A window of its own, never shown: the program's windows (and with them
  // the settings file and the update check) stay out of it.
  Form2 graph;
  PrepareGraph(graph);
  DrawEfficiencyGraphOffScreen(graph);
  if (best_direction) ShowBestDirection(graph);

  // A window never shown lays out its client area only when asked.
  graph.layout()->activate();
  // One image pixel per logical pixel, whatever scaling the environment asks.
  QWidget& client = *graph.Client();
  QImage image(client.size(), QImage::Format_RGB32);
  client.render(&image);
  error = WritePngFile(image, path);
  return error.empty();
}
