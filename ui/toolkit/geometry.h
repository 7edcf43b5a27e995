// Window geometry in twips (1440 to the inch) at 15 twips to the pixel, in
// Qt's logical pixels so that it scales on HiDPI screens; colours given as
// 0x00BBGGRR values; fonts by the names the windows were designed with.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace tk {

constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel; and back.
int Px(double twips);
int Twips(int pixels);
QRect PxRect(int left, int top, int width, int height);  // arguments in twips

// Places a child control: left, top, width, height in twips relative to its
// container's client area.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// 0x00BBGGRR (blue in the high byte) to QColor and back.
QColor Bgr(std::uint32_t value);
std::uint32_t ToBgr(const QColor& colour);
// Background colour of a widget (palette Window and Base roles), as 0x00BBGGRR.
void SetBackColor(QWidget* widget, std::uint32_t bgr);
std::uint32_t BackColor(const QWidget* widget);
void SetForeColor(QWidget* widget, std::uint32_t bgr);

// A font by its design name: "Courier New" resolves to Liberation Mono,
// "Arial" and "MS Sans Serif" to Liberation Sans (metric-compatible), at the
// given size in points.
QFont DesignFont(const QString& family, double points, bool bold, bool underline = false);

// One pass of the event queue from inside a handler: other handlers may run.
void DoEvents();

}  // namespace tk
