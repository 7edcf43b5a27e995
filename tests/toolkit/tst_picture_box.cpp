// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box: user scale, dots of a draw width, the persistent image
// and reading pixels back from it.
#include <QPaintEvent>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/picture_box.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;

// A box inside a window, so that it takes exactly the size given (a window
// of its own may be held to a minimum size).
struct Boxed {
  QWidget window;
  tk::PictureBox& box = *new tk::PictureBox(&window);
  explicit Boxed(int width, int height, std::uint32_t back = kWhite) {
    box.resize(width, height);
    tk::SetBackColor(&box, back);
    box.Cls();
  }
};

// The pixels of the image that are not white, as a set of positions.
QList<QPoint> Painted(const tk::PictureBox& box) {
  QList<QPoint> points;
  for (int y = 0; y < box.Image().height(); ++y)
    for (int x = 0; x < box.Image().width(); ++x)
      if (box.GetPixel(x, y) != kWhite) points.append(QPoint(x, y));
  return points;
}

// A box that notes which of its parts repaint.
class WatchedBox : public tk::PictureBox {
 public:
  using tk::PictureBox::PictureBox;
  QRegion repainted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    repainted += event->region();
    tk::PictureBox::paintEvent(event);
  }
};

QList<QPoint> Square(int left, int top, int right, int bottom) {
  QList<QPoint> points;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) points.append(QPoint(x, y));
  return points;
}

}  // namespace

class TestPictureBox : public QObject {
  Q_OBJECT
 private slots:
  void UserScaleToPixels_data();
  void UserScaleToPixels();
  void Dots_data();
  void Dots();
  void RoundsAsNearbyint();
  void ColumnIsPSetInTurn_data();
  void ColumnIsPSetInTurn();
  void ColoursAndReadBack();
  void ClsTakesTheBackgroundColour();
  void BorderLeavesASmallerDrawingArea();
  void RepaintsFromTheImage();
  void RefreshRepaintsWhatWasDrawn();
};

// A 721 x 529 box scaled (0, 0)-(24, 180), as the graph uses it.
void TestPictureBox::UserScaleToPixels_data() {
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  QTest::addColumn<QPoint>("pixel");
  QTest::newRow("top-left corner") << 0.0 << 0.0 << QPoint(0, 0);
  QTest::newRow("bottom-right corner lies just outside") << 24.0 << 180.0 << QPoint(721, 529);
  QTest::newRow("middle: halves to even") << 12.0 << 90.0 << QPoint(360, 264);  // 360.5, 264.5
  QTest::newRow("last graph column, 23.95 h") << 23.95 << 179.5 << QPoint(719, 528);
  QTest::newRow("left of the area") << -1.0 << 0.0 << QPoint(-30, 0);  // -30.04
}

void TestPictureBox::UserScaleToPixels() {
  QFETCH(double, x);
  QFETCH(double, y);
  QFETCH(QPoint, pixel);
  Boxed b(721, 529);
  tk::PictureBox& box = b.box;
  box.SetScale(0, 0, 24, 180);
  QCOMPARE(box.PixelPosition(x, y), pixel);
  QCOMPARE(box.ScaleX(24), 721.0);
  QCOMPARE(box.ScaleY(90), 264.5);
}

// A 10 x 10 box scaled (0, 0)-(20, 20): one pixel is two user units, so odd
// units fall on half pixels.
void TestPictureBox::Dots_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<double>("x");
  QTest::addColumn<double>("y");
  QTest::addColumn<QList<QPoint>>("pixels");
  QTest::newRow("width 1 is one pixel") << 1 << 8.0 << 4.0 << QList<QPoint>{QPoint(4, 2)};
  QTest::newRow("half pixels round to even") << 1 << 3.0 << 5.0 << QList<QPoint>{QPoint(2, 2)};
  QTest::newRow("width 4 centred, one more up and left") << 4 << 10.0 << 10.0 << Square(3, 3, 6, 6);
  QTest::newRow("width 3 centred") << 3 << 10.0 << 10.0 << Square(4, 4, 6, 6);
  QTest::newRow("clipped at the top-left") << 4 << 0.0 << 0.0 << Square(0, 0, 1, 1);
  QTest::newRow("clipped at the bottom-right") << 4 << 20.0 << 20.0 << Square(8, 8, 9, 9);
  QTest::newRow("wholly outside draws nothing") << 4 << 30.0 << 10.0 << QList<QPoint>{};
  QTest::newRow("far outside draws nothing") << 4 << -1e300 << 1e300 << QList<QPoint>{};
  QTest::newRow("no number draws nothing") << 4 << qQNaN() << 10.0 << QList<QPoint>{};
}

void TestPictureBox::Dots() {
  QFETCH(int, width);
  QFETCH(double, x);
  QFETCH(double, y);
  QFETCH(QList<QPoint>, pixels);
  Boxed b(10, 10);
  tk::PictureBox& box = b.box;
  box.SetScale(0, 0, 20, 20);
  box.SetDrawWidth(width);
  box.PSet(x, y, kRed);
  QCOMPARE(Painted(box), pixels);
}

// Halves go to the even neighbour, as std::nearbyint takes them; the
// clamping keeps values far out within int range.
void TestPictureBox::RoundsAsNearbyint() {
  const double values[] = {0.0,  -0.0,     0.5,        1.5,         2.5,     -0.5,       -1.5, -2.5, 0.49999999999999994,
                           -0.49999999999999994, 360.5, 264.5, 721.4999999, 1e-300, -1e-300, 999999.5, -999999.5,
                           1e6,  2e6,      -3e9,       4503599627370497.0, 1e300,   -1e300};
  for (const double v : values) {
    const int library = static_cast<int>(std::nearbyint(std::clamp(v, -1e6, 1e6)));
    if (tk::PictureBox::RoundPixel(v) != library) qWarning() << "value" << v;
    QCOMPARE(tk::PictureBox::RoundPixel(v), library);
  }
}

// Dots drawn a column at a time give the same pixels as the same dots drawn
// one after another: the later over the earlier, clipped at every edge, none
// for a position that is no number.
void TestPictureBox::ColumnIsPSetInTurn_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<double>("x");
  QTest::newRow("width 4, inside") << 4 << 7.0;
  QTest::newRow("width 3, half pixel") << 3 << 9.0;
  QTest::newRow("width 1") << 1 << 11.0;
  QTest::newRow("width 5, clipped at the left") << 5 << 0.0;
  QTest::newRow("width 4, clipped at the right") << 4 << 40.0;
  QTest::newRow("wholly outside") << 4 << 60.0;
}

void TestPictureBox::ColumnIsPSetInTurn() {
  QFETCH(int, width);
  QFETCH(double, x);
  // Overlapping dots, some partly or wholly outside, one repeated, one NaN.
  const std::vector<double> ys = {3, 4, 5, 4.5, 12, 12.5, 13, -1, 0, 30, 31, 33, 50, qQNaN(), 20, 3};
  std::vector<std::uint32_t> colours;
  for (std::size_t i = 0; i < ys.size(); ++i) colours.push_back(0x010203u * static_cast<std::uint32_t>(i + 1));

  Boxed one_by_one(20, 15), column(20, 15);
  for (Boxed* b : {&one_by_one, &column}) {
    b->box.SetScale(0, 0, 40, 30);  // two user units a pixel
    b->box.SetDrawWidth(width);
  }
  {
    tk::PictureBox::Dots dots(one_by_one.box);
    for (std::size_t i = 0; i < ys.size(); ++i) dots.PSet(x, ys[i], colours[i]);
  }
  {
    tk::PictureBox::Dots dots(column.box);
    dots.Column(x, ys, colours);
  }
  QCOMPARE(column.box.Image(), one_by_one.box.Image());
}

void TestPictureBox::ColoursAndReadBack() {
  Boxed b(10, 10);
  tk::PictureBox& box = b.box;
  box.PSet(1, 1, kBlue);
  box.PSet(2, 2, 0);
  box.PSet(3, 3, 0x123456);
  QCOMPARE(box.GetPixel(1, 1), kBlue);
  QCOMPARE(box.Image().pixelColor(1, 1), QColor(0, 0, 255));
  QCOMPARE(box.GetPixel(2, 2), 0u);  // black reads as 0
  QCOMPARE(box.GetPixel(3, 3), 0x123456u);
  QCOMPARE(box.GetPixel(0, 0), kWhite);
  // Outside the image: never 0, so never taken for black.
  for (const QPoint& p : {QPoint(-1, 0), QPoint(0, -1), QPoint(10, 0), QPoint(0, 10)})
    QCOMPARE(box.GetPixel(p.x(), p.y()), tk::kInvalidColour);
}

void TestPictureBox::ClsTakesTheBackgroundColour() {
  Boxed b(6, 4, kRed);
  tk::PictureBox& box = b.box;
  box.SetDrawWidth(2);
  box.PSet(3, 2, 0);
  QVERIFY(!Painted(box).isEmpty());
  tk::SetBackColor(&box, kWhite);
  box.Cls();
  QCOMPARE(Painted(box), QList<QPoint>{});
}

// The border takes 2 pixels on every side; the scale spans what is left.
void TestPictureBox::BorderLeavesASmallerDrawingArea() {
  Boxed b(373, 13);
  tk::PictureBox& box = b.box;
  box.SetBorder(true);
  QCOMPARE(box.Image().size(), QSize(369, 9));
  box.SetScale(0, 0, 100, 100);
  QCOMPARE(box.PixelPosition(99.8, 90), QPoint(368, 8));
  QCOMPARE(box.PixelPosition(100, 100), QPoint(369, 9));
  box.SetBorder(false);
  QCOMPARE(box.Image().size(), QSize(373, 13));
}

// What the box shows on screen is its image, also after it was covered.
void TestPictureBox::RepaintsFromTheImage() {
  Boxed b(20, 20);
  tk::PictureBox& box = b.box;
  box.SetBorder(true);
  box.Cls();
  box.SetScale(0, 0, 16, 16);
  box.SetDrawWidth(4);
  box.PSet(8, 8, kBlue);
  const QImage shown = box.grab().toImage();
  QCOMPARE(shown.pixelColor(2 + 8, 2 + 8), QColor(0, 0, 255));  // inside the border
  QCOMPARE(shown.pixelColor(2 + 8, 2 + 6), QColor(0, 0, 255));
  QCOMPARE(shown.pixelColor(2 + 8, 2 + 5), QColor(255, 255, 255));
  QVERIFY(shown.pixelColor(0, 0) != QColor(255, 255, 255));  // the border
}

// Dots go into the image at once and reach the screen with one repaint of
// the part drawn on, at Refresh; nothing repaints for a Refresh without dots.
void TestPictureBox::RefreshRepaintsWhatWasDrawn() {
  QWidget window;
  auto& box = *new WatchedBox(&window);
  box.setGeometry(0, 0, 40, 40);
  box.SetBorder(true);  // drawing area 36 x 36 from (2, 2)
  box.Cls();
  box.SetScale(0, 0, 36, 36);
  box.SetDrawWidth(4);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  box.repainted = QRegion();

  box.PSet(10, 10, kRed);
  box.PSet(20, 12, kBlue);
  QCOMPARE(box.GetPixel(10, 10), kRed);
  QCoreApplication::processEvents();
  QCOMPARE(box.repainted, QRegion());

  box.Refresh();
  QCoreApplication::processEvents();
  // Both dots (8..11 and 18..21 across, 8..13 down), inside the border.
  QCOMPARE(box.repainted.boundingRect(), QRect(2 + 8, 2 + 8, 14, 6));

  box.repainted = QRegion();
  box.Refresh();
  QCoreApplication::processEvents();
  QCOMPARE(box.repainted, QRegion());
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
