#include "toolkit/picture_box.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "toolkit/geometry.h"

namespace tk {

namespace {

// Far enough outside any image that a dot there draws nothing, and small
// enough that a dot's corners stay in int range.
constexpr double kFarOutside = 1e6;

// Nearest whole pixel, halves to the even neighbour (the current rounding
// mode); a value that is no number lands far outside.
int RoundPixel(double v) {
  if (std::isnan(v)) return static_cast<int>(kFarOutside);
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFarOutside, kFarOutside)));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::NoFrame);
  // The image covers the whole drawing area, so nothing behind it shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FitImage();
}

void PictureBox::SetBorder(bool border) {
  if (border) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  FitImage();
  update();
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
  scale_left_ = left;
  scale_top_ = top;
  scale_width_ = right - left;
  scale_height_ = bottom - top;
}

void PictureBox::SetDrawWidth(int pixels) { draw_width_ = std::max(1, pixels); }

void PictureBox::Cls() {
  FitImage();
  image_.fill(palette().color(QPalette::Window));
  dirty_ = QRect();
  update();
}

double PictureBox::ScaleX(double distance) const {
  const double area = contentsRect().width();
  return scale_width_ == 0 ? distance : distance * area / scale_width_;
}

double PictureBox::ScaleY(double distance) const {
  const double area = contentsRect().height();
  return scale_height_ == 0 ? distance : distance * area / scale_height_;
}

QPoint PictureBox::PixelPosition(double x, double y) const {
  return {RoundPixel(ScaleX(x - scale_left_)), RoundPixel(ScaleY(y - scale_top_))};
}

// The graph draws some 185,000 dots a picture, so a dot is a few stores into
// the image: the scale is worked out here with the same operations as ScaleX
// and ScaleY (same bits), and the repaint waits for Refresh.
void PictureBox::PSet(double x, double y, std::uint32_t bgr) {
  const QRect area = FitImage();
  const double dx = x - scale_left_, dy = y - scale_top_;
  const double w = area.width(), h = area.height();
  const QPoint centre(RoundPixel(scale_width_ == 0 ? dx : dx * w / scale_width_),
                      RoundPixel(scale_height_ == 0 ? dy : dy * h / scale_height_));
  const int half = draw_width_ / 2;
  const QRect dot = QRect(centre.x() - half, centre.y() - half, draw_width_, draw_width_) & image_.rect();
  if (dot.isEmpty()) return;
  // 0x00BBGGRR to the image's 0xFFRRGGBB.
  const QRgb rgb = 0xFF000000u | (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
  const qsizetype stride = image_.bytesPerLine();
  uchar* bits = image_.bits();  // detaches once, if the image is shared
  for (int row = dot.top(); row <= dot.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
    std::fill(line + dot.left(), line + dot.right() + 1, rgb);
  }
  dirty_ |= dot;
}

void PictureBox::Refresh() {
  if (dirty_.isEmpty()) return;
  update(dirty_.translated(contentsRect().topLeft()));
  dirty_ = QRect();
}

std::uint32_t PictureBox::GetPixel(int x, int y) const {
  FitImage();
  if (!image_.valid(x, y)) return kInvalidColour;
  // The image is always RGB32: 0xFFRRGGBB.
  const QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  return (p >> 16 & 0xFFu) | (p & 0xFF00u) | (p & 0xFFu) << 16;
}

const QImage& PictureBox::Image() const {
  FitImage();
  return image_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  FitImage();
  QPainter painter(this);
  const QRect area = contentsRect();
  const QRect dirty = event->rect() & area;
  if (!dirty.isEmpty()) painter.drawImage(dirty.topLeft(), image_, dirty.translated(-area.topLeft()));
  drawFrame(&painter);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitImage();
}

// The image follows the drawing area's size, keeping what was drawn where it
// still fits; new parts take the background colour.
QRect PictureBox::FitImage() const {
  const QRect area = contentsRect();
  const QSize size = area.size().expandedTo(QSize(1, 1));
  if (image_.size() == size) return area;
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(palette().color(QPalette::Window));
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(0, 0, image_);
  }
  image_ = fitted;
  return area;
}

}  // namespace tk
