// SPDX-License-Identifier: GPL-3.0-or-later
// Picture box: a drawing surface with a user coordinate scale, solid dots of
// a draw width, and a persistent backing image that the box repaints itself
// from and that single pixels can be read back from. Colours are 0x00BBGGRR.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace tk {

// What GetPixel gives for a position outside the image: not black, and no
// colour a pixel can have.
constexpr std::uint32_t kInvalidColour = 0xFFFFFFFF;

namespace detail {

// 0x??BBGGRR to 0x00RRGGBB and back: red and blue change places, the top
// byte is dropped.
inline std::uint32_t SwapRedBlue(std::uint32_t colour) {
  return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

// n words of `value` from `at`: dots are a few pixels wide, too few for a
// general loop to pay for its set-up.
inline void FillWords(std::uint32_t* at, int n, std::uint32_t value) {
  switch (n) {
    case 4:
      at[3] = value;
      [[fallthrough]];
    case 3:
      at[2] = value;
      [[fallthrough]];
    case 2:
      at[1] = value;
      [[fallthrough]];
    case 1:
      at[0] = value;
      [[fallthrough]];
    case 0:
      return;
    default:
      std::fill_n(at, n, value);
  }
}

}  // namespace detail

class PictureBox : public QFrame {
  Q_OBJECT
 public:
  class Dots;

  explicit PictureBox(QWidget* parent = nullptr);

  // A sunken 2-pixel border; the drawing area is the box less the border.
  void SetBorder(bool border);

  // User scale: (left, top) is the top-left corner of the drawing area and
  // (right, bottom) its bottom-right corner, in user units. Default: pixels.
  void SetScale(double left, double top, double right, double bottom);

  // Width in pixels of the dots that PSet draws (at least 1).
  void SetDrawWidth(int pixels);
  int DrawWidth() const { return draw_width_; }

  // Fills the image with the background colour (the palette's Window role).
  void Cls();

  // A solid square dot DrawWidth pixels wide at the user point (x, y). Its
  // centre pixel is the point's PixelPosition; an even width takes one pixel
  // more above and left of it. Clipped to the image. It goes straight into
  // the image; the screen shows it after the next Refresh (or any repaint of
  // the box), so that a caller drawing many dots asks for one repaint.
  void PSet(double x, double y, std::uint32_t bgr);

  // Asks for one repaint of the part of the box that PSet has drawn on since
  // the last Refresh; it happens at the next pass of the event queue.
  void Refresh();

  // Nearest whole pixel, halves to the even neighbour (the current rounding
  // mode); a value that is no number lands far outside any image.
  static int RoundPixel(double v) {
    constexpr double kFarOutside = 1e6;  // a dot's corners stay in int range
    if (std::isnan(v)) return static_cast<int>(kFarOutside);
    v = std::clamp(v, -kFarOutside, kFarOutside);
    // As std::nearbyint, without its library call: beyond 2^52 a double has
    // no fraction, so adding 2^52 (towards the value's side) and taking it
    // away again rounds in the current mode, and the rest is exact.
    constexpr double kNoFraction = 4503599627370496.0;  // 2^52
    const double rounded = v >= 0 ? (v + kNoFraction) - kNoFraction : (v - kNoFraction) + kNoFraction;
    return static_cast<int>(rounded);
  }

  // Distances of the user scale in pixels of the drawing area, unrounded.
  double ScaleX(double distance) const;
  double ScaleY(double distance) const;
  // Position of a user point in pixels from the drawing area's top-left,
  // rounded to the nearest pixel, halves to the even neighbour.
  QPoint PixelPosition(double x, double y) const;

  // Colour of the image's pixel at (x, y) from the drawing area's top-left,
  // as 0x00BBGGRR (black is 0); kInvalidColour outside the image.
  std::uint32_t GetPixel(int x, int y) const;

  // The persistent image, the size of the drawing area.
  const QImage& Image() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Sizes the image to the drawing area. A hidden widget gets its resize
  // event only when shown, so every use of the image calls this first.
  // Returns the drawing area in the box's own pixels.
  QRect FitImage() const;
  // The drawing area, fitting the image first when the box has changed size.
  QRect Area() const;

  mutable QImage image_;
  // The box's size and drawing area when the image was last fitted.
  mutable QSize fitted_box_;
  mutable QRect fitted_area_;
  double scale_left_ = 0, scale_top_ = 0;
  // User units per drawing area; 0 means "pixels" (the area's own size).
  double scale_width_ = 0, scale_height_ = 0;
  int draw_width_ = 1;
  // Image pixels drawn on since the last Refresh.
  QRect dirty_;
};

// Many dots in a row, as PSet draws them, with the image's memory, the
// drawing area and the scale looked up once instead of for every dot. While
// one lives, nothing else may use the box; the dots join the part to be
// repainted at the next Refresh when it goes.
class PictureBox::Dots {
 public:
  explicit Dots(PictureBox& box);
  ~Dots();
  Dots(const Dots&) = delete;
  Dots& operator=(const Dots&) = delete;

  // The same dot, bit for bit, as PictureBox::PSet.
  void PSet(double x, double y, std::uint32_t bgr) {
    const int cx = PixelX(x), cy = PixelY(y);
    const int l = std::max(cx - half_, 0), r = std::min(cx - half_ + width_, image_width_);
    const int t = std::max(cy - half_, 0), b = std::min(cy - half_ + width_, image_height_);
    if (l >= r || t >= b) return;
    const std::uint32_t rgb = Rgb(bgr);
    for (int row = t; row < b; ++row)
      detail::FillWords(reinterpret_cast<std::uint32_t*>(bits_ + row * stride_) + l, r - l, rgb);
    Drawn(l, t, r, b);
  }

  // Dots at one x, dot i at (x, ys[i]) in bgrs[i], each over the ones
  // before it: the same pixels as PSet for each in turn. All of them share
  // the same columns of the image, so each row is worked out once and then
  // written across the dot's width.
  void Column(double x, std::span<const double> ys, std::span<const std::uint32_t> bgrs);

 private:
  // The pixel (before the dot's offset) of a user coordinate.
  int PixelX(double x) const {
    const double dx = x - left_;
    return RoundPixel(scale_width_ == 0 ? dx : dx * area_width_ / scale_width_);
  }
  int PixelY(double y) const {
    const double dy = y - top_;
    return RoundPixel(scale_height_ == 0 ? dy : dy * area_height_ / scale_height_);
  }
  // 0x00BBGGRR to the image's 0xFFRRGGBB.
  static std::uint32_t Rgb(std::uint32_t bgr) { return 0xFF000000u | detail::SwapRedBlue(bgr); }
  void Drawn(int l, int t, int r, int b) {
    drawn_left_ = std::min(drawn_left_, l);
    drawn_top_ = std::min(drawn_top_, t);
    drawn_right_ = std::max(drawn_right_, r);
    drawn_bottom_ = std::max(drawn_bottom_, b);
  }

  PictureBox& box_;
  uchar* bits_;
  qsizetype stride_;
  int image_width_, image_height_;
  double left_, top_, scale_width_, scale_height_, area_width_, area_height_;
  int width_, half_;
  int drawn_left_, drawn_top_, drawn_right_ = 0, drawn_bottom_ = 0;
  // Column's colour for each row of the image; 0 (no colour a dot has: they
  // are opaque) for a row no dot covers.
  std::vector<std::uint32_t> rows_;
};

}  // namespace tk
