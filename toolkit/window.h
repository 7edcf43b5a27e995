// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window of the program: the application's icon, fixed border
// without minimise and maximise buttons, geometry of the OUTER frame in twips as the windows were
// designed, background colour, and the load / query-unload events.
#pragma once

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <cstdint>

class QPushButton;

namespace tk {

// The program's icon, in the sizes a window's icon is drawn in (16 to 128
// pixels; larger ones come from the installed icon theme). The program sets it once
// as the application's icon (QApplication::setWindowIcon), so that windows
// and message boxes carry it and a process that never sets it (the picture
// tool) never decodes it.
QIcon ProgramIcon();

// Without an icon theme of the desktop's, Qt names "hicolor", which holds
// programs' own icons only: every look-up of a standard icon there (the
// calendar's arrows, a message box's sign) fails, after reading the theme's
// index of some 3,800 lines, and ends with the style's own icon. Then this
// stops the look-ups, for the same icons at once; under any other theme it
// does nothing. Call once, after the application is made.
void SkipIconLookUpsThatCannotSucceed();

class Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);

  // Outer frame (title bar and borders included), twips. Before the window
  // has been shown, and on platforms without decorations (offscreen), the
  // frame is taken as a fixed nominal border and title bar, so that the
  // client area keeps the designed size. The client area is the designed
  // outer size less that nominal frame also where the desktop's real frame
  // is thicker: the outer size then grows rather than the controls being
  // clipped, and the getters report the real outer frame.
  void SetOuterTwips(int left, int top, int width, int height);
  // A shown window, and a hidden one when it shows, is kept with its whole
  // frame on the area of its screen that windows may take (the top-left
  // corner first, when the window is larger than that area).
  void MoveTwips(int left, int top);
  // Sets the client area size in twips (windows designed by client size); a
  // menu bar comes on top of it, as the windows were designed.
  void SetClientSizeTwips(int width, int height);
  int LeftTwips() const;
  int TopTwips() const;
  int WidthTwips() const;   // outer
  int HeightTwips() const;  // outer

  void SetBackColor(std::uint32_t bgr);
  // In the task bar or not (a tool window when not).
  void SetShowInTaskbar(bool show);
  // With or without a title bar (caption, close box); the border stays.
  void SetTitleBar(bool shown);
  // With a minimise button beside the close box; never a maximise button.
  void SetMinimizeButton(bool shown);

  // The widget that holds the controls, placed in twips from its top-left.
  QWidget* Client() const { return client_; }

  // The button that Enter presses anywhere in the window, as a dialog's
  // default button does, except on another push button with the keyboard
  // focus, which takes the Enter itself; while the button Enter would press
  // is hidden or disabled Enter does nothing.
  // The Enter that closes an open drop-down list belongs to the list: it
  // makes the choice and presses nothing. Call it once the controls exist.
  void SetDefaultButton(QPushButton* button);

 signals:
  // The user closes the window (close box or system command). The handler
  // decides; the window is not closed by the toolkit itself unless
  // `accept_close` stays true.
  void QueryUnload(bool& accept_close);
  // The pointer moves over the client area where no control lies; position
  // in twips from the client area's top-left.
  void MouseMove(int x_twips, int y_twips);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins Frame() const;
  void KeepOnScreen();
  void ApplyFlags();
  void ApplySize();

  QWidget* client_;
  QPointer<QPushButton> default_button_;
  // The item views of the window's drop-down lists, and whether the Enter
  // being delivered has just closed one of them.
  QList<QPointer<QWidget>> list_views_;
  bool enter_closed_list_ = false;
  bool in_taskbar_ = true;
  bool title_bar_ = true;
  bool minimize_button_ = false;
  // The designed size in twips, and whether it is the outer size (else the
  // client area's). 0 until set.
  int design_width_ = 0, design_height_ = 0;
  bool design_outer_ = true;
};

}  // namespace tk
