// radeff-report-graph: draws the picture itself.
#include "cli/graph_picture.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <cstdio>
#include <cstring>

#include "cli/png_file.h"
#include "core/state.h"
#include "ui/efficiency_graph.h"
#include "ui/graph_window.h"

namespace {

// Qt's notes about the environment (no runtime folder, say) are no concern
// of a picture file; only its critical and fatal messages reach stderr.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

std::string HandOverPictureRequest(char**) { return {}; }

bool WriteGraphPicture(const std::string& path, bool best_direction, std::string& error) {
  // Qt starts only here, on the offscreen platform: the text report needs
  // neither Qt nor a display.
  int argc = 3;
  char program[] = "radeff-report";
  char platform_option[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {program, platform_option, platform, nullptr};
  qInstallMessageHandler(QuietMessages);
  QApplication app(argc, argv);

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
  const std::string failure = WritePngFile(image, path);
  if (!failure.empty()) {
    error = failure;
    return false;
  }
  return true;
}
