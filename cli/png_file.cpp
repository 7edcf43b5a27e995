// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/png_file.h"

#include <png.h>

#include <QImage>
#include <QSaveFile>
#include <csetjmp>

namespace {

// libpng's output: the temporary file. A short write is kept and reported
// after the picture, since libpng has no use for it.
struct Sink {
  QSaveFile* file;
  bool failed = false;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  if (!sink->failed && sink->file->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
                           static_cast<qint64>(length))
    sink->failed = true;
}

void Flush(png_structp) {}

// Every row takes the "up" filter and zlib works at level 3: a quarter of the
// time of an adaptive filter at level 6, for a file about a fifth larger; the
// pixels are the same.
bool Encode(const QImage& rgb32, Sink& sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, WriteBytes, Flush);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb32.width()), static_cast<png_uint_32>(rgb32.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // RGB32 rows are 0xFFRRGGBB words: B, G, R, 0xFF in memory.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  for (int y = 0; y < rgb32.height(); ++y) png_write_row(png, rgb32.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string WritePngFile(const QImage& image, const std::string& path) {
  const std::string failed = "cannot write '" + path + "': ";
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return failed + file.errorString().toStdString();
  Sink sink{&file};
  const QImage rgb32 = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  if (!Encode(rgb32, sink)) return failed + "the PNG writer failed";  // the temporary goes with `file`
  if (sink.failed || !file.commit()) return failed + file.errorString().toStdString();
  return {};
}
