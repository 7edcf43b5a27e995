// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: decodes one size of the program's icon from its PNG file into
// the pixels a window icon is made of (premultiplied ARGB32, the machine's
// byte order, row after row without padding), so that the program does not
// decode PNG files at every start.
//   radeff-icon-pixels <icon.png> <size> <out>
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: radeff-icon-pixels <icon.png> <size> <out>\n");
    return 2;
  }
  const QString in = QString::fromLocal8Bit(argv[1]);
  const int size = QByteArray(argv[2]).toInt();
  QImage image(in, "PNG");
  if (image.isNull() || image.width() != size || image.height() != size) {
    std::fprintf(stderr, "radeff-icon-pixels: %s is no %dx%d PNG image\n", argv[1], size, size);
    return 1;
  }
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "radeff-icon-pixels: cannot write %s\n", argv[3]);
    return 1;
  }
  for (int y = 0; y < size; ++y) {
    const auto row = reinterpret_cast<const char*>(image.constScanLine(y));
    if (out.write(row, qint64{size} * 4) != qint64{size} * 4) return 1;
  }
  return out.flush() ? 0 : 1;
}
