// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/effects.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <cmath>
#include <utility>

#include "core/program.h"
#include "toolkit/geometry.h"
#include "toolkit/system.h"

namespace tk {

namespace {

// The program's window that was active when a box was last asked for. A box
// that follows another at once opens while the focus is still on its way
// back from the closed one, with no window of the program active.
QPointer<QWidget> g_last_active;

// The program's active window, or the one that is about to be active again.
QWidget* ProgramActiveWindow() {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && qobject_cast<QMessageBox*>(active) == nullptr) return active;
  if (active == nullptr && g_last_active && g_last_active->isVisible()) return g_last_active;
  return nullptr;
}

// The standard box, moved in its show event (after it has taken its final
// size, before it reaches the screen) so that it never appears elsewhere first.
class CentringMessageBox : public QMessageBox {
 public:
  explicit CentringMessageBox(bool centred) : centred_(centred) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!centred_) return;
    centred_ = false;
    // Without an active window of the program the box stays where it is.
    const QWidget* active = ProgramActiveWindow();
    if (active == nullptr) return;
    // The box's frame may not be known before it first reaches the screen;
    // it will then get the frame the active window has. Placing the client
    // area leaves no doubt about where the frame goes.
    QRect frame = frameGeometry();
    QRect client = geometry();
    if (frame == client) {
      frame = client.marginsAdded(QMargins(active->geometry().left() - active->frameGeometry().left(),
                                           active->geometry().top() - active->frameGeometry().top(),
                                           active->frameGeometry().right() - active->geometry().right(),
                                           active->frameGeometry().bottom() - active->geometry().bottom()));
    }
    const QPoint outer = CentredPosition(active->frameGeometry(), frame.size());
    setGeometry(QRect(outer + (client.topLeft() - frame.topLeft()), client.size()));
  }

 private:
  bool centred_;
};

class RealEffects final : public Effects {
 public:
  MsgResult MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                       bool centred) override {
    if (QWidget* active = ProgramActiveWindow()) g_last_active = active;
    // The box shows the application's icon, which the program sets.
    CentringMessageBox box(centred);
    // An empty title would show the program's file name instead.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
      case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
      case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
      case MsgIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == MsgButtons::YesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    return pressed == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
  }

  void Beep(int hertz, int milliseconds) override {
    if (sys::PlayTone(hertz, milliseconds)) return;
    QApplication::beep();
  }

  bool OpenUrl(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }

  bool FetchPage(const QString& address, QByteArray& body, std::optional<FetchDeadline> deadline) override {
    return fetcher ? fetcher(address, body, deadline) : false;
  }

  QDate Today() override { return QDate::currentDate(); }

  QSize ScreenSizeTwips() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QSize pixels = screen->size();
    return {Twips(pixels.width()), Twips(pixels.height())};
  }

  QRect AvailableAreaTwips(const QPoint& at) override {
    // The headless platforms make up a screen no one sees.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
    const QScreen* screen = QGuiApplication::screenAt(QPoint(Px(at.x()), Px(at.y())));
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {Twips(area.x()), Twips(area.y()), Twips(area.width()), Twips(area.height())};
  }

  PageFetcher fetcher;
};

RealEffects& Real() {
  static RealEffects real;
  return real;
}

Effects* g_installed = nullptr;
bool g_centring_armed = false;

// Nearest integer, halves to the even neighbour (150.5 gives 150, 151.5 152).
double RoundHalfEven(double value) {
  if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
  return std::round(value);
}

}  // namespace

Effects& Fx() { return g_installed != nullptr ? *g_installed : Real(); }

void SetEffects(Effects* effects) { g_installed = effects; }

void ErrorBeep() { Fx().Beep(program::kBeepHertz, program::kBeepMilliseconds); }

Effects* InstalledEffects() { return g_installed; }

void SetPageFetcher(PageFetcher fetcher) { Real().fetcher = std::move(fetcher); }

MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) {
  const bool centred = g_centring_armed;
  g_centring_armed = false;
  return Fx().MessageBox(text, title, buttons, icon, centred);
}

// A second arming before a box is shown changes nothing: one box is centred.
void ArmCentring() { g_centring_armed = true; }

bool CentringArmed() { return g_centring_armed; }

QPoint CentredPosition(const QRect& active, const QSize& box) {
  const double x = active.left() + active.width() / 2.0 - box.width() / 2.0;
  const double y = active.top() + active.height() / 2.0 - box.height() / 2.0;
  return {static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y))};
}

}  // namespace tk
