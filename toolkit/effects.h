// SPDX-License-Identifier: GPL-3.0-or-later
// Every outside effect of the windows goes through one seam: message boxes,
// the beep, opening a link, fetching a page, today's date, the screen's size
// and the area windows may take on it.
// The program uses the real one; tests install a recording one that answers
// message boxes, so that no test blocks, makes a sound, touches the network
// or depends on the date.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace tk {

enum class MsgButtons { Ok, YesNo };
// A moment on the monotonic clock by which a fetch ends.
using FetchDeadline = std::chrono::steady_clock::time_point;
enum class MsgIcon { None, Question, Stop };
enum class MsgResult { Ok, Yes, No };

class Effects {
 public:
  virtual ~Effects() = default;

  // A modal message box with the program's icon; an empty title shows as
  // none. `centred`: armed with CenterNextMsgBox, so it opens centred, frame
  // included, on the program's active window, or on the one about to be
  // active again when the focus is still coming back from a box just closed.
  virtual MsgResult MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                               bool centred) = 0;
  // A tone; every use is 800 Hz for 200 ms. Never blocks, never fails.
  virtual void Beep(int hertz, int milliseconds) = 0;
  // Opens a web or mailto: address with the desktop's handler; false when
  // it could not be opened.
  virtual bool OpenUrl(const QString& address) = 0;
  // Fetches a page over HTTPS; false when it could not be fetched. A
  // deadline, when given, ends the fetch by that moment whatever its own
  // time limit, and a fetch asked for after it fails at once.
  virtual bool FetchPage(const QString& address, QByteArray& body, std::optional<FetchDeadline> deadline) = 0;
  virtual QDate Today() = 0;
  // Screen width and height in twips.
  virtual QSize ScreenSizeTwips() = 0;
  // Where windows may lie on the screen that holds the point (or the main
  // screen), panels and docks left out, twips; empty where no screen is
  // seen (a headless platform), and windows then stay where they are put.
  virtual QRect AvailableAreaTwips(const QPoint& at) = 0;
};

// The tone before an error message, through the seam in force.
void ErrorBeep();

// The seam in force. SetEffects(nullptr) puts the real one back.
Effects& Fx();
void SetEffects(Effects* effects);
// The one set with SetEffects, nullptr while the real one is in force.
Effects* InstalledEffects();

// The real FetchPage calls the fetcher that the program installs (its HTTPS
// client); while none is installed every fetch fails.
using PageFetcher =
    std::function<bool(const QString& address, QByteArray& body, std::optional<FetchDeadline> deadline)>;
void SetPageFetcher(PageFetcher fetcher);

// Message boxes as the windows show them: consumes the one-shot centring
// armed by ArmCentring() (CenterNextMsgBox) and passes it on to the seam.
MsgResult MsgBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None);
void ArmCentring();
bool CentringArmed();

// Top-left corner (pixels) that centres a box of the given outer size on the
// active window's outer rectangle: computed in floating point, rounded half
// to even (301 wide at 100 with a 200-wide box gives x 150).
QPoint CentredPosition(const QRect& active, const QSize& box);

}  // namespace tk
