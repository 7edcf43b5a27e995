// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QShowEvent>
#include <algorithm>
#include <utility>

#include "toolkit/effects.h"
#include "toolkit/geometry.h"

namespace tk {

namespace {

// The frame the windows were designed with (a fixed single border of 3 px and
// a 19 px caption), in pixels. The designed outer sizes minus this frame are
// the client areas the controls were laid out in.
constexpr int kNominalBorder = 3;
constexpr int kNominalCaption = 19;

// Whether a window system draws the frames. The headless platforms report
// made-up frame margins, which would make sizes depend on the platform.
bool HasDecorations() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

QIcon ProgramIcon() {
  // Built once. The program sets it as the application's icon, which every
  // window and message box shows.
  static const QIcon icon = [] {
    QIcon sizes;
    for (int n : {16, 32, 48, 64, 128}) {
      // n x n premultiplied ARGB32 pixels, stored uncompressed: used in place.
      const QResource pixels(QStringLiteral(":/icons/%1x%1/apps/radeff.argb").arg(n));
      if (pixels.size() != qint64{n} * n * 4 || pixels.compressionAlgorithm() != QResource::NoCompression) continue;
      sizes.addPixmap(QPixmap::fromImage(QImage(pixels.data(), n, n, QImage::Format_ARGB32_Premultiplied)));
    }
    return sizes;
  }();
  return icon;
}

void SkipIconLookUpsThatCannotSucceed() {
  // Qt's own resources are all that is left to search: they hold no theme.
  if (QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

Window::Window(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
  setCentralWidget(client_);
  client_->setMouseTracking(true);
  client_->installEventFilter(this);
  ApplyFlags();
}

QMargins Window::Frame() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  if (outer != inner && HasDecorations()) {
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
  }
  const int top = kNominalBorder + (title_bar_ ? kNominalCaption : 0);
  return QMargins(kNominalBorder, top, kNominalBorder, kNominalBorder);
}

void Window::ApplyFlags() {
  Qt::WindowFlags flags =
      (in_taskbar_ ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if (title_bar_) {
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize_button_) flags |= Qt::WindowMinimizeButtonHint;
  }
  // Changing the flags of a shown window hides it.
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) show();
}

void Window::ApplySize() {
  if (design_width_ <= 0 || design_height_ <= 0) return;
  // The client area keeps its designed size whatever frame the desktop adds:
  // a thicker real frame grows the outer size rather than clipping controls.
  QSize inner;
  if (design_outer_) {
    const int top = kNominalBorder + (title_bar_ ? kNominalCaption : 0);
    inner = QSize(Px(design_width_) - 2 * kNominalBorder, Px(design_height_) - top - kNominalBorder);
  } else {
    // A menu bar sits inside the Qt window but outside the designed client area.
    const QWidget* menu = menuWidget();
    const int menu_height = menu != nullptr && menu->isVisibleTo(this) ? menu->sizeHint().height() : 0;
    inner = QSize(Px(design_width_), Px(design_height_) + menu_height);
  }
  setFixedSize(inner.expandedTo(QSize(1, 1)));
  // Lays out the client area now, so that its size holds before showing too.
  layout()->activate();
}

void Window::SetOuterTwips(int left, int top, int width, int height) {
  design_width_ = width;
  design_height_ = height;
  design_outer_ = true;
  ApplySize();
  MoveTwips(left, top);
}

void Window::MoveTwips(int left, int top) {
  const QMargins frame = Frame();
  setGeometry(QRect(QPoint(Px(left) + frame.left(), Px(top) + frame.top()), size()));
  if (isVisible()) KeepOnScreen();
}

void Window::KeepOnScreen() {
  const QMargins frame = Frame();
  const QRect outer = geometry().marginsAdded(frame);
  const QRect area_twips = Fx().AvailableAreaTwips(QPoint(Twips(outer.center().x()), Twips(outer.center().y())));
  if (area_twips.isEmpty()) return;
  const QRect area = PxRect(area_twips.x(), area_twips.y(), area_twips.width(), area_twips.height());
  // The right and bottom edges first, so that the top-left corner (the
  // caption) wins where the window is larger than the area.
  const int x = std::max(area.left(), std::min(outer.left(), area.left() + area.width() - outer.width()));
  const int y = std::max(area.top(), std::min(outer.top(), area.top() + area.height() - outer.height()));
  if (x == outer.left() && y == outer.top()) return;
  setGeometry(QRect(QPoint(x + frame.left(), y + frame.top()), size()));
}

void Window::SetClientSizeTwips(int width, int height) {
  design_width_ = width;
  design_height_ = height;
  design_outer_ = false;
  ApplySize();
}

int Window::LeftTwips() const { return Twips(geometry().x() - Frame().left()); }

int Window::TopTwips() const { return Twips(geometry().y() - Frame().top()); }

int Window::WidthTwips() const {
  const QMargins frame = Frame();
  return Twips(width() + frame.left() + frame.right());
}

int Window::HeightTwips() const {
  const QMargins frame = Frame();
  return Twips(height() + frame.top() + frame.bottom());
}

void Window::SetBackColor(std::uint32_t bgr) {
  tk::SetBackColor(this, bgr);
  tk::SetBackColor(client_, bgr);
}

void Window::SetShowInTaskbar(bool show) {
  in_taskbar_ = show;
  ApplyFlags();
}

void Window::SetTitleBar(bool shown) {
  title_bar_ = shown;
  ApplyFlags();
  ApplySize();
}

void Window::SetMinimizeButton(bool shown) {
  minimize_button_ = shown;
  ApplyFlags();
}

void Window::closeEvent(QCloseEvent* event) {
  bool accept_close = true;
  emit QueryUnload(accept_close);
  if (accept_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

void Window::showEvent(QShowEvent* event) {
  // A menu bar added after the size was set changes the Qt window's size.
  ApplySize();
  // Before the window reaches the screen, so that it never shows elsewhere.
  KeepOnScreen();
  QMainWindow::showEvent(event);
}

void Window::SetDefaultButton(QPushButton* button) {
  default_button_ = button;
  for (QWidget* w : findChildren<QWidget*>()) {
    w->installEventFilter(this);
    // The list's view sees the keys while the list is open.
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      list->view()->installEventFilter(this);
      list_views_.append(list->view());
    }
  }
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  const int code = key ? static_cast<QKeyEvent*>(event)->key() : 0;
  if (default_button_ && (code == Qt::Key_Return || code == Qt::Key_Enter)) {
    const bool popup = QApplication::activePopupWidget() != nullptr;
    if (event->type() == QEvent::ShortcutOverride) {
      // An open list closes on this event and takes its choice; the key
      // press that follows then reaches the list itself, no popup open.
      if (popup && list_views_.contains(qobject_cast<QWidget*>(watched))) enter_closed_list_ = true;
    } else if (popup) {
      enter_closed_list_ = false;  // a popup that takes the key press itself
    } else {
      // A push button with the focus takes the key itself; the default
      // button takes it from every other control.
      auto* focused = qobject_cast<QPushButton*>(watched);
      QPushButton* pressed = focused != nullptr && focused->hasFocus() ? focused : default_button_.data();
      if (!std::exchange(enter_closed_list_, false) && pressed->isVisible() && pressed->isEnabled()) pressed->click();
      return true;
    }
  }
  if (watched == client_ && event->type() == QEvent::MouseMove) {
    // Moves over controls that do not track the pointer bubble up to the
    // client area; only the bare client area counts as the window's.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (client_->childAt(at) == nullptr) emit MouseMove(Twips(at.x()), Twips(at.y()));
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tk
