// radeff-report-graph: draws the picture itself.
#include "cli/graph_picture.h"

#include <png.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "core/state.h"
#include "ui/efficiency_graph.h"
#include "ui/graph_window.h"

namespace {

// Qt's notes about the environment (no runtime folder, say) are no concern
// of a picture file; only its critical and fatal messages reach stderr.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Writes an RGB32 image as an 8-bit RGB PNG. Every row takes the "up" filter
// and zlib works at level 3: a quarter of the time of an adaptive filter at
// level 6, for a file about a fifth larger (54 KB instead of 45 for the
// worked case); the pixels are the same. Returns an empty text or the reason
// of the failure.
std::string WritePng(const QImage& image, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return std::strerror(errno);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    // libpng has printed its reason.
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return "the PNG writer failed";
  }
  png_init_io(png, file);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // RGB32 rows are 0xFFRRGGBB words: B, G, R, 0xFF in memory.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (std::ferror(file) != 0) {
    std::fclose(file);
    return "write error";
  }
  if (std::fclose(file) != 0) return std::strerror(errno);
  return {};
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
  const std::string failure = WritePng(image, path.c_str());
  if (!failure.empty()) {
    error = "cannot write '" + path + "': " + failure;
    return false;
  }
  return true;
}
