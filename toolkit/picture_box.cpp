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

// The drawing area changes only with the box's size or border (SetBorder
// fits the image again).
QRect PictureBox::Area() const { return size() == fitted_box_ ? fitted_area_ : FitImage(); }

double PictureBox::ScaleX(double distance) const {
  const double area = Area().width();
  return scale_width_ == 0 ? distance : distance * area / scale_width_;
}

double PictureBox::ScaleY(double distance) const {
  const double area = Area().height();
  return scale_height_ == 0 ? distance : distance * area / scale_height_;
}

QPoint PictureBox::PixelPosition(double x, double y) const {
  return {RoundPixel(ScaleX(x - scale_left_)), RoundPixel(ScaleY(y - scale_top_))};
}

// The graph draws some 185,000 dots a picture, so a dot is a few stores into
// the image: the scale is worked out here with the same operations as ScaleX
// and ScaleY (same bits), and the repaint waits for Refresh.
void PictureBox::PSet(double x, double y, std::uint32_t bgr) {
  const QRect area = Area();
  const double dx = x - scale_left_, dy = y - scale_top_;
  const double w = area.width(), h = area.height();
  const QPoint centre(RoundPixel(scale_width_ == 0 ? dx : dx * w / scale_width_),
                      RoundPixel(scale_height_ == 0 ? dy : dy * h / scale_height_));
  // The dot's square clipped to the image, in plain integers.
  const int half = draw_width_ / 2;
  const int left = std::max(centre.x() - half, 0), top = std::max(centre.y() - half, 0);
  const int right = std::min(centre.x() - half + draw_width_, image_.width());  // past the last
  const int bottom = std::min(centre.y() - half + draw_width_, image_.height());
  if (left >= right || top >= bottom) return;
  // 0x00BBGGRR to the image's 0xFFRRGGBB.
  const QRgb rgb = 0xFF000000u | (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
  const qsizetype stride = image_.bytesPerLine();
  uchar* bits = image_.bits();  // detaches, if the image is shared
  for (int row = top; row < bottom; ++row) {
    auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
    for (int col = left; col < right; ++col) line[col] = rgb;
  }
  if (dirty_.isEmpty()) {
    dirty_.setCoords(left, top, right - 1, bottom - 1);
  } else {
    dirty_.setCoords(std::min(dirty_.left(), left), std::min(dirty_.top(), top), std::max(dirty_.right(), right - 1),
                     std::max(dirty_.bottom(), bottom - 1));
  }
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
  fitted_box_ = size();
  fitted_area_ = area;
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
