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

void PictureBox::PSet(double x, double y, std::uint32_t bgr) {
  FitImage();
  const QPoint centre = PixelPosition(x, y);
  const int half = draw_width_ / 2;
  const QRect dot = QRect(centre.x() - half, centre.y() - half, draw_width_, draw_width_) & image_.rect();
  if (dot.isEmpty()) return;
  const QRgb rgb = Bgr(bgr).rgb();
  for (int row = dot.top(); row <= dot.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line + dot.left(), line + dot.right() + 1, rgb);
  }
  update(dot.translated(contentsRect().topLeft()));
}

std::uint32_t PictureBox::GetPixel(int x, int y) const {
  FitImage();
  if (!image_.valid(x, y)) return kInvalidColour;
  return ToBgr(QColor(image_.pixel(x, y)));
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
void PictureBox::FitImage() const {
  const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
  if (image_.size() == size) return;
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(palette().color(QPalette::Window));
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(0, 0, image_);
  }
  image_ = fitted;
}

}  // namespace tk
