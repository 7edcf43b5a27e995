// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace tk {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::NoFrame);
  // The image covers the whole drawing area, so nothing behind it shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Fits the image at once, so that Image, GetPixel and PSet find one of at least 1 by 1 pixels
  // before the first resize event.
  FitImage();
}

void PictureBox::SetBorder(bool border) {
  if (border) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  // The border changes contentsRect, so the image is fitted again; what was drawn keeps its
  // top-left corner.
  FitImage();
  update();
}

void PictureBox::SetScale(double left, double top, double right, double bottom) {
  scale_left_ = left;
  scale_top_ = top;
  // Spans, not corners, are kept: SetScale(0, 0, 100, 50) on a 200 by 100 area gives 2 pixels a
  // unit each way, and a span of 0 falls back to pixels.
  scale_width_ = right - left;
  scale_height_ = bottom - top;
}

void PictureBox::SetDrawWidth(int pixels) { draw_width_ = std::max(1, pixels); }

void PictureBox::Cls() {
  FitImage();
  // Fitted first, so the fill covers the current area; the whole box is repainted, so no dirty
  // part is left.
  image_.fill(palette().color(QPalette::Window));
  dirty_ = QRect();
  update();
}

// The drawing area changes only with the box's size or border (SetBorder
// fits the image again).
QRect PictureBox::Area() const { return size() == fitted_box_ ? fitted_area_ : FitImage(); }

double PictureBox::ScaleX(double distance) const {
  const double area = Area().width();
  // With an area 200 wide and a span of 100, a distance of 10 is 20 pixels.
  return scale_width_ == 0 ? distance : distance * area / scale_width_;
}

double PictureBox::ScaleY(double distance) const {
  const double area = Area().height();
  return scale_height_ == 0 ? distance : distance * area / scale_height_;
}

QPoint PictureBox::PixelPosition(double x, double y) const {
  return {RoundPixel(ScaleX(x - scale_left_)), RoundPixel(ScaleY(y - scale_top_))};
}

// A Dots made for one dot: its destructor adds the dot to dirty_, so both paths draw the same
// pixels.
void PictureBox::PSet(double x, double y, std::uint32_t bgr) { Dots(*this).PSet(x, y, bgr); }

PictureBox::Dots::Dots(PictureBox& box)
    : box_(box),
      left_(box.scale_left_),
      top_(box.scale_top_),
      scale_width_(box.scale_width_),
      scale_height_(box.scale_height_),
      width_(box.draw_width_),
      half_(box.draw_width_ / 2) {
  const QRect area = box.Area();
  area_width_ = area.width();
  area_height_ = area.height();
  bits_ = box.image_.bits();  // detaches, if the image is shared
  stride_ = box.image_.bytesPerLine();
  image_width_ = box.image_.width();
  image_height_ = box.image_.height();
  // Left and top start past the image and right and bottom at 0, an empty box that the destructor
  // skips until a dot is drawn.
  drawn_left_ = image_width_;
  drawn_top_ = image_height_;
}

PictureBox::Dots::~Dots() {
  if (drawn_left_ < drawn_right_)
    box_.dirty_ |= QRect(QPoint(drawn_left_, drawn_top_), QPoint(drawn_right_ - 1, drawn_bottom_ - 1));
}

void PictureBox::Dots::Column(double x, std::span<const double> ys, std::span<const std::uint32_t> bgrs) {
  const int cx = PixelX(x);
  // Width 3 (half 1) at pixel 5 covers columns 4 to 6; width 4 (half 2) covers 3 to 6, the extra
  // pixel on the left.
  const int l = std::max(cx - half_, 0), r = std::min(cx - half_ + width_, image_width_);
  if (l >= r) return;
  rows_.resize(static_cast<std::size_t>(image_height_));
  std::uint32_t* const rows = rows_.data();
  int top = image_height_, bottom = 0;
  const std::size_t n = std::min(ys.size(), bgrs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int cy = PixelY(ys[i]);
    const int t = std::max(cy - half_, 0), b = std::min(cy - half_ + width_, image_height_);
    if (t >= b) continue;
    // A later dot overwrites an earlier one's rows, so the last colour wins, as with PSet in turn.
    detail::FillWords(rows + t, b - t, Rgb(bgrs[i]));
    top = std::min(top, t);
    bottom = std::max(bottom, b);
  }
  for (int row = top; row < bottom; ++row) {
    if (rows[row] == 0) continue;
    detail::FillWords(reinterpret_cast<std::uint32_t*>(bits_ + row * stride_) + l, r - l, rows[row]);
    // Reset as it is written, so rows_ is all zero again for the next Column.
    rows[row] = 0;
  }
  if (top < bottom) Drawn(l, top, r, bottom);
}

void PictureBox::Refresh() {
  if (dirty_.isEmpty()) return;
  // dirty_ is in image pixels; the border's offset turns it into the box's own pixels.
  update(dirty_.translated(contentsRect().topLeft()));
  dirty_ = QRect();
}

std::uint32_t PictureBox::GetPixel(int x, int y) const {
  FitImage();
  if (!image_.valid(x, y)) return kInvalidColour;
  // The image is always RGB32: 0xFFRRGGBB.
  const QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  return detail::SwapRedBlue(p);
}

const QImage& PictureBox::Image() const {
  FitImage();
  return image_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
  FitImage();
  QPainter painter(this);
  const QRect area = contentsRect();
  // Clipped to the contents so the frame is left to drawFrame; the source rectangle goes back to
  // image pixels.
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
  // An empty area still gets a 1 by 1 image, so bits() and the stride stay usable.
  const QSize size = area.size().expandedTo(QSize(1, 1));
  if (image_.size() == size) return area;
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(palette().color(QPalette::Window));
  if (!image_.isNull()) {
    QPainter painter(&fitted);
    // Drawn at the origin: a larger old image is cut at the new size, a smaller one leaves the
    // background showing right and below.
    painter.drawImage(0, 0, image_);
  }
  image_ = fitted;
  return area;
}

}  // namespace tk
